#include "sim/weapon_table.h"

#include <unordered_map>

#include "sim/name_hash.h"
#include "sim/natives.h"

namespace sim {

namespace {

// Every weapon the simulated game has.
constexpr const char* kWeapons[] = {
    "WEAPON_BOW",
    "WEAPON_BOW_CHARLES",
    "WEAPON_BOW_IMPROVED",
    "WEAPON_LASSO",
    "WEAPON_LASSO_REINFORCED",
    "WEAPON_MELEE_BROKEN_SWORD",
    "WEAPON_MELEE_CLEAVER",
    "WEAPON_MELEE_HAMMER",
    "WEAPON_MELEE_HATCHET",
    "WEAPON_MELEE_KNIFE",
    "WEAPON_MELEE_KNIFE_BILL",
    "WEAPON_MELEE_KNIFE_CHARLES",
    "WEAPON_MELEE_KNIFE_DUTCH",
    "WEAPON_MELEE_KNIFE_HOSEA",
    "WEAPON_MELEE_KNIFE_JAVIER",
    "WEAPON_MELEE_KNIFE_KIERAN",
    "WEAPON_MELEE_KNIFE_LENNY",
    "WEAPON_MELEE_KNIFE_MICAH",
    "WEAPON_MELEE_KNIFE_SADIE",
    "WEAPON_MELEE_KNIFE_SEAN",
    "WEAPON_MELEE_KNIFE_UNCLE",
    "WEAPON_MELEE_MACHETE",
    "WEAPON_PISTOL_M1899",
    "WEAPON_PISTOL_MAUSER",
    "WEAPON_PISTOL_MAUSER_DRUNK",
    "WEAPON_PISTOL_SEMIAUTO",
    "WEAPON_PISTOL_VOLCANIC",
    "WEAPON_POISON",
    "WEAPON_REPEATER_CARBINE",
    "WEAPON_REPEATER_CARBINE_SADIE",
    "WEAPON_REPEATER_EVANS",
    "WEAPON_REPEATER_HENRY",
    "WEAPON_REPEATER_LANCASTER",
    "WEAPON_REPEATER_WINCHESTER",
    "WEAPON_REPEATER_WINCHESTER_JOHN",
    "WEAPON_REVOLVER_CATTLEMAN",
    "WEAPON_REVOLVER_CATTLEMAN_DUALWIELD",
    "WEAPON_REVOLVER_CATTLEMAN_HOSEA",
    "WEAPON_REVOLVER_CATTLEMAN_HOSEA_DUALWIELD",
    "WEAPON_REVOLVER_CATTLEMAN_JOHN",
    "WEAPON_REVOLVER_CATTLEMAN_KIERAN",
    "WEAPON_REVOLVER_CATTLEMAN_LENNY",
    "WEAPON_REVOLVER_CATTLEMAN_MEXICAN",
    "WEAPON_REVOLVER_CATTLEMAN_PIG",
    "WEAPON_REVOLVER_CATTLEMAN_SADIE",
    "WEAPON_REVOLVER_CATTLEMAN_SADIE_DUALWIELD",
    "WEAPON_REVOLVER_CATTLEMAN_SEAN",
    "WEAPON_REVOLVER_DOUBLEACTION",
    "WEAPON_REVOLVER_DOUBLEACTION_DUALWIELD",
    "WEAPON_REVOLVER_DOUBLEACTION_EXOTIC",
    "WEAPON_REVOLVER_DOUBLEACTION_GAMBLER",
    "WEAPON_REVOLVER_DOUBLEACTION_JAVIER",
    "WEAPON_REVOLVER_DOUBLEACTION_MICAH",
    "WEAPON_REVOLVER_DOUBLEACTION_MICAH_DUALWIELD",
    "WEAPON_REVOLVER_LEMAT",
    "WEAPON_REVOLVER_NAVY",
    "WEAPON_REVOLVER_SCHOFIELD",
    "WEAPON_REVOLVER_SCHOFIELD_BILL",
    "WEAPON_REVOLVER_SCHOFIELD_CALLOWAY",
    "WEAPON_REVOLVER_SCHOFIELD_DUALWIELD",
    "WEAPON_REVOLVER_SCHOFIELD_DUTCH",
    "WEAPON_REVOLVER_SCHOFIELD_DUTCH_DUALWIELD",
    "WEAPON_REVOLVER_SCHOFIELD_GOLDEN",
    "WEAPON_REVOLVER_SCHOFIELD_UNCLE",
    "WEAPON_RIFLE_BOLTACTION",
    "WEAPON_RIFLE_BOLTACTION_BILL",
    "WEAPON_RIFLE_ELEPHANT",
    "WEAPON_RIFLE_SPRINGFIELD",
    "WEAPON_RIFLE_VARMINT",
    "WEAPON_SHOTGUN_DOUBLEBARREL",
    "WEAPON_SHOTGUN_DOUBLEBARREL_EXOTIC",
    "WEAPON_SHOTGUN_DOUBLEBARREL_UNCLE",
    "WEAPON_SHOTGUN_PUMP",
    "WEAPON_SHOTGUN_REPEATING",
    "WEAPON_SHOTGUN_SAWEDOFF",
    "WEAPON_SHOTGUN_SAWEDOFF_CHARLES",
    "WEAPON_SHOTGUN_SEMIAUTO",
    "WEAPON_SHOTGUN_SEMIAUTO_HOSEA",
    "WEAPON_SNIPERRIFLE_CARCANO",
    "WEAPON_SNIPERRIFLE_ROLLINGBLOCK",
    "WEAPON_SNIPERRIFLE_ROLLINGBLOCK_LENNY",
    "WEAPON_THROWN_BOLAS",
    "WEAPON_THROWN_DYNAMITE",
    "WEAPON_THROWN_MOLOTOV",
    "WEAPON_THROWN_THROWING_KNIVES",
    "WEAPON_THROWN_THROWING_KNIVES_JAVIER",
    "WEAPON_THROWN_TOMAHAWK",
};

// Every ammunition type the simulated game has.
constexpr const char* kAmmo[] = {
    "AMMO_22",
    "AMMO_ARROW_DYNAMITE",
    "AMMO_ARROW_FIRE",
    "AMMO_ARROW_IMPROVED",
    "AMMO_ARROW_POISON",
    "AMMO_ARROW_SMALL_GAME",
    "AMMO_HATCHET",
    "AMMO_HATCHET_CLEAVER",
    "AMMO_PISTOL",
    "AMMO_PISTOL_EXPRESS",
    "AMMO_PISTOL_EXPRESS_EXPLOSIVE",
    "AMMO_PISTOL_HIGH_VELOCITY",
    "AMMO_PISTOL_SPLIT_POINT",
    "AMMO_REPEATER",
    "AMMO_REPEATER_EXPRESS",
    "AMMO_REPEATER_EXPRESS_EXPLOSIVE",
    "AMMO_REPEATER_HIGH_VELOCITY",
    "AMMO_REPEATER_SPLIT_POINT",
    "AMMO_REVOLVER",
    "AMMO_REVOLVER_EXPRESS",
    "AMMO_REVOLVER_EXPRESS_EXPLOSIVE",
    "AMMO_REVOLVER_HIGH_VELOCITY",
    "AMMO_REVOLVER_SPLIT_POINT",
    "AMMO_RIFLE",
    "AMMO_RIFLE_EXPRESS",
    "AMMO_RIFLE_EXPRESS_EXPLOSIVE",
    "AMMO_RIFLE_HIGH_VELOCITY",
    "AMMO_RIFLE_SPLIT_POINT",
    "AMMO_SHOTGUN",
    "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY",
    "AMMO_SHOTGUN_SLUG",
    "AMMO_SHOTGUN_SLUG_EXPLOSIVE",
    "AMMO_THROWING_KNIVES",
    "AMMO_TOMAHAWK",
};

using NameIndex = std::unordered_map<uint32_t, std::string_view>;

template <size_t N>
NameIndex indexByHash(const char* const (&names)[N]) {
  NameIndex index;
  for (const char* name : names) {
    index.emplace(gameNameHash(name), name);
  }
  return index;
}

std::string_view lookUp(const NameIndex& index, uint32_t hash) {
  auto found = index.find(hash);
  return found == index.end() ? std::string_view() : found->second;
}

const NameIndex& weaponIndex() {
  static const NameIndex index = indexByHash(kWeapons);
  return index;
}

const NameIndex& ammoIndex() {
  static const NameIndex index = indexByHash(kAmmo);
  return index;
}

}  // namespace

WeaponClass weaponClass(std::string_view name) {
  constexpr std::pair<std::string_view, WeaponClass> kPrefixes[] = {
      {"WEAPON_REVOLVER_", WeaponClass::Revolver},
      {"WEAPON_PISTOL_", WeaponClass::Pistol},
      {"WEAPON_REPEATER_", WeaponClass::Repeater},
      {"WEAPON_RIFLE_", WeaponClass::Rifle},
      {"WEAPON_SNIPERRIFLE_", WeaponClass::SniperRifle},
      {"WEAPON_SHOTGUN_", WeaponClass::Shotgun},
      {"WEAPON_BOW", WeaponClass::Bow},
      {"WEAPON_MELEE_", WeaponClass::Melee},
      {"WEAPON_THROWN_", WeaponClass::Thrown},
      {"WEAPON_LASSO", WeaponClass::Lasso},
  };
  for (const auto& [prefix, c] : kPrefixes) {
    if (name.starts_with(prefix)) {
      return c;
    }
  }
  return WeaponClass::Other;
}

bool classTestAccepts(uint64_t test, WeaponClass c) {
  using enum WeaponClass;
  using namespace natives;
  switch (test) {
    case kIsGun:
      return c == Revolver || c == Pistol || c == Repeater || c == Rifle || c == SniperRifle ||
             c == Shotgun;
    case kIsMelee:
      return c == Melee;
    case kIsPistol:
      return c == Pistol;
    case kIsRevolver:
      return c == Revolver;
    case kIsBow:
      return c == Bow;
    case kIsRepeater:
      return c == Repeater;
    case kIsRifle:  // sniper rifles are rifles too
      return c == Rifle || c == SniperRifle;
    case kIsShotgun:
      return c == Shotgun;
    case kIsSecondRifle:
      return c == SniperRifle;
    default:
      return false;
  }
}

uint32_t armedTypeBits(WeaponClass c) {
  switch (c) {
    case WeaponClass::Melee:
      return 1;
    case WeaponClass::Thrown:
      return 2;
    case WeaponClass::Lasso:
    case WeaponClass::Other:
      return 0;
    default:
      return 4;
  }
}

std::string_view weaponName(uint32_t hash) {
  return lookUp(weaponIndex(), hash);
}

std::string_view ammoName(uint32_t hash) {
  return lookUp(ammoIndex(), hash);
}

bool isKnownAmmo(uint32_t hash) {
  return hash == 0 || ammoIndex().contains(hash);
}

}  // namespace sim
