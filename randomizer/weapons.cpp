#include "randomizer/weapons.h"

#include <vector>

#include "game_data/native_hashes.h"
#include "host/native_call.h"
#include "randomizer/catalogue.h"
#include "randomizer/random_source.h"
#include "randomizer/randomizer_state.h"
#include "variants/variant_profile.h"

namespace {

// How each kind of weapon is granted: the grant's ammunition count, attach
// point, and the game's bIgnoreUnlocks and permanentDegradation.
struct Grant {
  int32_t ammoCount;
  int32_t attachPoint;
  int32_t ignoreUnlocks;
  float permanentDegradation;
};
constexpr Grant kGunGrant = {2, kMainHand, 1, 0.1f};
constexpr Grant kOffHandGrant = {100, kOffHand, 1, 0.1f};
constexpr Grant kMeleeGrant = {1, kMainHand, 1, 0.0f};
constexpr Grant kOtherGrant = {100, kMainHand, 0, 0.0f};

// The grant's fixed arguments, in the game's parameter names.
constexpr int32_t kForceInHand = 1;
constexpr int32_t kForceInHolster = 0;
constexpr int32_t kAllowMultipleCopies = 1;
constexpr float kGrantP7 = 0.5f;
constexpr float kGrantP8 = 1.0f;
constexpr int32_t kGrantP12 = 0;

// The drop call's flags and the equip call's, as passed on every call.
constexpr int32_t kDropP1 = 1;
constexpr int32_t kDropP3 = 1;
constexpr int32_t kDropP4 = 1;
constexpr int32_t kEquipNow = 1;
constexpr int32_t kEquipP4 = 1;
constexpr int32_t kEquipP5 = 1;

// The dual-wield permission: allowed.
constexpr int32_t kAllowDualWield = 1;

bool classTest(uint64_t test, const char* weaponName) {
  return queryNative(test, hashKey(weaponName)) != 0;
}

void grantNamedWeapon(int32_t ped, const char* weaponName, const Grant& grant) {
  grantWeapon(ped, hashKey(weaponName), grant.ammoCount, grant.attachPoint, grant.ignoreUnlocks,
              grant.permanentDegradation);
}

void equipNamedWeapon(int32_t ped, const char* weaponName) {
  equipWeapon(ped, hashKey(weaponName));
}

// Pistols and revolvers may get an off-hand revolver: permission, then a
// draw, by default a coin.
void offerOffHandRevolver(int32_t ped, int32_t offHandIndex) {
  callNative(native::kSetAllowDualWield, ped, kAllowDualWield);
  const Choices& choices = randomizerState.choices;
  if (RandomSource::drawIndex(choices.offHandDraws) >= choices.offHandHits) {
    return;
  }
  grantNamedWeapon(ped, dualWieldPool[static_cast<size_t>(offHandIndex)], kOffHandGrant);
}

}  // namespace

const char* drawMainWeapon() {
  const std::vector<PoolEntry>& weighted = randomizerState.choices.pool;
  if (weighted.empty()) {
    const auto pool = variantProfile().randomPool;
    const int32_t index = RandomSource::drawIndex(static_cast<int32_t>(pool.size()));
    return pool[static_cast<size_t>(index)];
  }
  return weaponAt(randomizerState.choices, RandomSource::drawIndex(weighted.back().upTo));
}

void grantWeapon(int32_t ped, uint32_t weapon, int32_t ammoCount, int32_t attachPoint,
                 int32_t ignoreUnlocks, float permanentDegradation) {
  callNative(native::kGiveWeaponToPed, ped, weapon, ammoCount, kForceInHand, kForceInHolster,
             attachPoint, kAllowMultipleCopies, kGrantP7, kGrantP8, kAddReasonDebug, ignoreUnlocks,
             permanentDegradation, kGrantP12);
}

void dropWeaponAt(int32_t ped, int32_t attachPoint) {
  callNative(native::kMakePedDropWeapon, ped, kDropP1, attachPoint, kDropP3, kDropP4);
}

void equipWeapon(int32_t ped, uint32_t weapon) {
  callNative(native::kSetCurrentPedWeapon, ped, weapon, kEquipNow, kMainHand, kEquipP4, kEquipP5);
}

void rearmPed(int32_t ped, const char* mainWeapon) {
  // Empties the off hand and the left holster (attach points 1 and 3 in the
  // game's numbering) before the new weapons come.
  dropWeaponAt(ped, kOffHand);
  dropWeaponAt(ped, kLeftHolster);
  callNative(native::kEnableAmmoTypeForPed, ped, hashKey(mainWeapon));
  const int32_t offHandIndex = RandomSource::drawIndex(static_cast<int32_t>(dualWieldPool.size()));

  if (classTest(native::kIsWeaponAGun, mainWeapon)) {
    grantNamedWeapon(ped, mainWeapon, kGunGrant);
    equipNamedWeapon(ped, mainWeapon);
    if (classTest(native::kIsWeaponPistol, mainWeapon) ||
        classTest(native::kIsWeaponRevolver, mainWeapon)) {
      offerOffHandRevolver(ped, offHandIndex);
    }
    return;
  }
  if (classTest(native::kIsWeaponMeleeWeapon, mainWeapon)) {
    // A melee weapon also clears the main hand and the right holster.
    dropWeaponAt(ped, kMainHand);
    dropWeaponAt(ped, kRightHolster);
    grantNamedWeapon(ped, mainWeapon, kMeleeGrant);
  } else {
    grantNamedWeapon(ped, mainWeapon, kOtherGrant);
  }
  equipNamedWeapon(ped, mainWeapon);
}
