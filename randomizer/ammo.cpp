#include "randomizer/ammo.h"

#include "config/settings.h"
#include "game_data/native_hashes.h"
#include "host/native_call.h"
#include "randomizer/catalogue.h"
#include "randomizer/choices.h"
#include "randomizer/random_source.h"
#include "variants/variant_profile.h"

namespace {

// What a weapon no class test accepts gets.
constexpr char kNoAmmo[] = "";
constexpr int32_t kAmmoAmount = 100;
// The game's combat attribute CA_CAN_CHARGE, switched off to close the
// rearming: the ped keeps its distance and uses its new weapon.
constexpr int32_t kCanCharge = 50;

const char* chooseAmmo(const AmmoChoices& choices, const char* mainWeapon, int32_t index) {
  const char* ammo = kNoAmmo;
  for (const AmmoRow& row : choices.table) {
    if (queryNative(row.classTest, hashKey(mainWeapon)) != 0) {
      ammo = row.names[static_cast<size_t>(index)];
    }
  }
  return ammo;
}

// A call that takes the weapon's hash and then the ammunition's: the weapon
// is hashed first.
void callWithWeaponAndAmmo(uint64_t native, int32_t ped, const char* weaponName,
                           const char* ammoName) {
  const uint32_t weapon = hashKey(weaponName);
  const uint32_t ammo = hashKey(ammoName);
  callNative(native, ped, weapon, ammo);
}

void handOutAmmo(int32_t ped, const char* mainWeapon, const char* ammoName) {
  callNative(native::kEnableAmmoTypeForPed, ped, hashKey(mainWeapon));
  callWithWeaponAndAmmo(native::kEnableAmmoTypeForPedWeapon, ped, mainWeapon, ammoName);
  callNative(native::kAddAmmoToPedByType, ped, hashKey(ammoName), kAmmoAmount, kAddReasonDebug);
  callNative(native::kSetPedAmmoByType, ped, hashKey(ammoName), kAmmoAmount);
  callWithWeaponAndAmmo(native::kSetAmmoTypeForPedWeapon, ped, mainWeapon, ammoName);
}

void addSpecialAmmo(int32_t ped, const char* mainWeapon) {
  for (const SpecialAmmo& special : specialAmmo) {
    // The main weapon is hashed first.
    const uint32_t weapon = hashKey(mainWeapon);
    const uint32_t specialWeapon = hashKey(special.weapon);
    if (weapon == specialWeapon) {
      callNative(native::kSetPedAmmoByType, ped, hashKey(special.ammo), kAmmoAmount);
      return;
    }
  }
  // A weapon a player added that fires none of its class's ammunition (the
  // Elephant rifle) gets the ammunition it fires. No weapon of a
  // deliverable's own pool needs this, so its rearming makes no other call.
  const game::WeaponName* known = findGameWeapon(mainWeapon);
  if (known != nullptr && *known->ownAmmo != '\0') {
    callNative(native::kSetPedAmmoByType, ped, hashKey(known->ownAmmo), kAmmoAmount);
  }
}

}  // namespace

void supplyAmmo(int32_t ped, const char* mainWeapon) {
  const AmmoChoices choices = ammoInForce();
  const int32_t index = RandomSource::drawIndex(choices.count);
  const char* ammo = chooseAmmo(choices, mainWeapon, index);
  handOutAmmo(ped, mainWeapon, ammo);
  addSpecialAmmo(ped, mainWeapon);
  callNative(native::kSetPedCombatAttributes, ped, kCanCharge, 0);
}
