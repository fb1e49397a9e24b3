#include "randomizer/ammo.h"

#include "host/native.h"
#include "randomizer/natives.h"
#include "randomizer/random_source.h"
#include "variants/variant_profile.h"

namespace {

// Weapons that also get an ammunition of their own; the first match applies.
struct SpecialAmmo {
  const char* weapon;
  const char* ammo;
};
constexpr SpecialAmmo specialAmmo[] = {
    {"WEAPON_RIFLE_VARMINT", "AMMO_22"},
    {"WEAPON_THROWN_TOMAHAWK", "AMMO_TOMAHAWK"},
    {"WEAPON_THROWN_THROWING_KNIVES", "AMMO_THROWING_KNIVES"},
    {"WEAPON_MELEE_CLEAVER", "AMMO_HATCHET_CLEAVER"},
    {"WEAPON_MELEE_HATCHET", "AMMO_HATCHET"},
};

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
    callNative(native::kPerWeapon, ped, weapon);
  }
  {
    const uint32_t weapon = hashKey(mainWeapon);
    const uint32_t ammo = hashKey(ammoName);
    callNative(native::kSetWeaponAmmoType, ped, weapon, ammo);
  }
  {
    const uint32_t ammo = hashKey(ammoName);
    callNative(native::kAddAmmo, ped, ammo, kAmmoAmount, kWeaponGrantConstant);
  }
  {
    const uint32_t ammo = hashKey(ammoName);
    callNative(native::kSetAmmo, ped, ammo, kAmmoAmount);
  }
  {
    const uint32_t weapon = hashKey(mainWeapon);
    const uint32_t ammo = hashKey(ammoName);
    callNative(native::kUseAmmoType, ped, weapon, ammo);
  }
}

void addSpecialAmmo(int32_t ped, const char* mainWeapon) {
  for (const SpecialAmmo& special : specialAmmo) {
    const uint32_t weapon = hashKey(mainWeapon);
    const uint32_t specialWeapon = hashKey(special.weapon);
    if (weapon == specialWeapon) {
      const uint32_t ammo = hashKey(special.ammo);
      callNative(native::kSetAmmo, ped, ammo, kAmmoAmount);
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
  callNative(native::kFinishRearm, ped, 50, 0);
}
