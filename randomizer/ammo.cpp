#include "randomizer/ammo.h"

#include "host/native.h"
#include "host/natives.h"
#include "randomizer/catalogue.h"
#include "randomizer/random_source.h"
#include "variants/variant_profile.h"

namespace {

// What a weapon no class test accepts gets.
constexpr char kNoAmmo[] = "";
constexpr int32_t kAmmoAmount = 100;

const char* chooseAmmo(const char* mainWeapon, int32_t index) {
  const char* ammo = kNoAmmo;
  for (const AmmoRow& row : variantProfile().AmmoTable) {
    const uint32_t weapon = hashKey(mainWeapon);
    if (queryNative(row.classTest, weapon) != 0) {
      ammo = row.names[static_cast<size_t>(index)];
    }
  }
  return ammo;
}

void handOutAmmo(int32_t ped, const char* mainWeapon, const char* ammoName) {
  {
    const uint32_t weapon = hashKey(mainWeapon);
    callNative(native::kEnableAmmoTypeForPed, ped, weapon);
  }
  {
    const uint32_t weapon = hashKey(mainWeapon);
    const uint32_t ammo = hashKey(ammoName);
    callNative(native::kEnableAmmoTypeForPedWeapon, ped, weapon, ammo);
  }
  {
    const uint32_t ammo = hashKey(ammoName);
    callNative(native::kAddAmmoToPedByType, ped, ammo, kAmmoAmount, kWeaponGrantConstant);
  }
  {
    const uint32_t ammo = hashKey(ammoName);
    callNative(native::kSetPedAmmoByType, ped, ammo, kAmmoAmount);
  }
  {
    const uint32_t weapon = hashKey(mainWeapon);
    const uint32_t ammo = hashKey(ammoName);
    callNative(native::kSetAmmoTypeForPedWeapon, ped, weapon, ammo);
  }
}

void addSpecialAmmo(int32_t ped, const char* mainWeapon) {
  for (const SpecialAmmo& special : specialAmmo) {
    const uint32_t weapon = hashKey(mainWeapon);
    const uint32_t specialWeapon = hashKey(special.weapon);
    if (weapon == specialWeapon) {
      const uint32_t ammo = hashKey(special.ammo);
      callNative(native::kSetPedAmmoByType, ped, ammo, kAmmoAmount);
      return;
    }
  }
}

}  // namespace

void supplyAmmo(int32_t ped, const char* mainWeapon) {
  const int32_t index = RandomSource::drawIndex(variantProfile().ammoChoiceCount);
  const char* ammo = chooseAmmo(mainWeapon, index);
  handOutAmmo(ped, mainWeapon, ammo);
  addSpecialAmmo(ped, mainWeapon);
  callNative(native::kSetPedCombatAttributes, ped, 50, 0);
}
