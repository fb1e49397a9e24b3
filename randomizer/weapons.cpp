#include "randomizer/weapons.h"

#include "host/native.h"
#include "host/natives.h"
#include "randomizer/catalogue.h"
#include "randomizer/random_source.h"
#include "variants/variant_profile.h"

namespace {

bool classTest(uint64_t test, const char* weaponName) {
  return queryNative(test, hashKey(weaponName)) != 0;
}

void grantNamedWeapon(int32_t ped, const char* weaponName, int32_t ammoCount, int32_t attachPoint,
                      int32_t grantFlag, float grantLevel) {
  grantWeapon(ped, hashKey(weaponName), ammoCount, attachPoint, grantFlag, grantLevel);
}

void equipNamedWeapon(int32_t ped, const char* weaponName) {
  equipWeapon(ped, hashKey(weaponName));
}

// Pistols and revolvers may get an off-hand revolver: permission, then a coin.
void offerOffHandRevolver(int32_t ped, int32_t offHandIndex) {
  callNative(native::kSetAllowDualWield, ped, 1);
  if (RandomSource::drawIndex(2) == 1) {
    return;
  }
  grantNamedWeapon(ped, dualWieldPool[static_cast<size_t>(offHandIndex)], 100, kOffHand, 1, 0.1f);
}

}  // namespace

const char* drawMainWeapon() {
  const auto pool = variantProfile().randomPool;
  const int32_t index = RandomSource::drawIndex(static_cast<int32_t>(pool.size()));
  return pool[static_cast<size_t>(index)];
}

void grantWeapon(int32_t ped, uint32_t weapon, int32_t ammoCount, int32_t attachPoint,
                 int32_t grantFlag, float grantLevel) {
  callNative(native::kGiveWeaponToPed, ped, weapon, ammoCount, 1, 0, attachPoint, 1, 0.5f, 1.0f,
             kWeaponGrantConstant, grantFlag, grantLevel, 0);
}

void attachPointCall(int32_t ped, int32_t attachPoint) {
  callNative(native::kMakePedDropWeapon, ped, 1, attachPoint, 1, 1);
}

void equipWeapon(int32_t ped, uint32_t weapon) {
  callNative(native::kSetCurrentPedWeapon, ped, weapon, 1, 0, 1, 1);
}

void rearmPed(int32_t ped, const char* mainWeapon) {
  // Empties the off hand and the left holster (attach points 1 and 3 in the
  // game's numbering) before the new weapons come.
  attachPointCall(ped, kOffHand);
  attachPointCall(ped, kLeftHolster);
  callNative(native::kEnableAmmoTypeForPed, ped, hashKey(mainWeapon));
  const int32_t offHandIndex = RandomSource::drawIndex(static_cast<int32_t>(dualWieldPool.size()));

  if (classTest(native::kIsWeaponAGun, mainWeapon)) {
    grantNamedWeapon(ped, mainWeapon, 2, kMainHand, 1, 0.1f);
    equipNamedWeapon(ped, mainWeapon);
    if (classTest(native::kIsWeaponPistol, mainWeapon) ||
        classTest(native::kIsWeaponRevolver, mainWeapon)) {
      offerOffHandRevolver(ped, offHandIndex);
    }
    return;
  }
  if (classTest(native::kIsWeaponMeleeWeapon, mainWeapon)) {
    // A melee weapon also clears the main hand and the right holster.
    attachPointCall(ped, kMainHand);
    attachPointCall(ped, kRightHolster);
    grantNamedWeapon(ped, mainWeapon, 1, kMainHand, 1, 0.0f);
  } else {
    grantNamedWeapon(ped, mainWeapon, 100, kMainHand, 0, 0.0f);
  }
  equipNamedWeapon(ped, mainWeapon);
}
