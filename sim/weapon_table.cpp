/*
 * Holds the game's weapons with their groups and the ammunition names as constant arrays, and
 * answers lookups over them. Hash lookups go through two maps keyed by gameNameHash, each built
 * once on first call in a function-local static. firedAmmoIndex groups the rows of
 * weaponAmmoPairs() by weapon name, keeping row order, so weaponFires searches one weapon's list
 * and plainAmmo takes its first entry. groupName and evidenceName index name arrays by enum value,
 * so those arrays must follow the enums' declaration order. Every name handed out views a string
 * literal, so it stays valid for the whole run.
 */
#include "sim/weapon_table.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "sim/name_hash.h"

namespace sim {

namespace {

using enum WeaponGroup;

// sim/data/weapons.tsv, name and group, in its order.
constexpr GameWeapon kWeapons[] = {
    {"WEAPON_BOW", Bow},
    {"WEAPON_BOW_CHARLES", Bow},
    {"WEAPON_BOW_IMPROVED", Bow},
    {"WEAPON_FISHINGROD", FishingRod},
    {"WEAPON_KIT_BINOCULARS", Held},
    {"WEAPON_KIT_BINOCULARS_IMPROVED", Held},
    {"WEAPON_KIT_CAMERA", Held},
    {"WEAPON_KIT_CAMERA_ADVANCED", Held},
    {"WEAPON_KIT_DETECTOR", Held},
    {"WEAPON_KIT_METAL_DETECTOR", Held},
    {"WEAPON_LASSO", Lasso},
    {"WEAPON_LASSO_REINFORCED", Lasso},
    {"WEAPON_MELEE_ANCIENT_HATCHET", Thrown},
    {"WEAPON_MELEE_BROKEN_SWORD", Melee},
    {"WEAPON_MELEE_CLEAVER", Thrown},
    {"WEAPON_MELEE_DAVY_LANTERN", Held},
    {"WEAPON_MELEE_HAMMER", Melee},
    {"WEAPON_MELEE_HATCHET", Thrown},
    {"WEAPON_MELEE_HATCHET_DOUBLE_BIT", Thrown},
    {"WEAPON_MELEE_HATCHET_DOUBLE_BIT_RUSTED", Thrown},
    {"WEAPON_MELEE_HATCHET_HEWING", Thrown},
    {"WEAPON_MELEE_HATCHET_HUNTER", Thrown},
    {"WEAPON_MELEE_HATCHET_HUNTER_RUSTED", Thrown},
    {"WEAPON_MELEE_HATCHET_MELEEONLY", Melee},
    {"WEAPON_MELEE_HATCHET_VIKING", Thrown},
    {"WEAPON_MELEE_KNIFE", Melee},
    {"WEAPON_MELEE_KNIFE_BEAR", Melee},
    {"WEAPON_MELEE_KNIFE_BILL", Melee},
    {"WEAPON_MELEE_KNIFE_CHARLES", Melee},
    {"WEAPON_MELEE_KNIFE_CIVIL_WAR", Melee},
    {"WEAPON_MELEE_KNIFE_DUTCH", Melee},
    {"WEAPON_MELEE_KNIFE_HORROR", Melee},
    {"WEAPON_MELEE_KNIFE_HOSEA", Melee},
    {"WEAPON_MELEE_KNIFE_JAVIER", Melee},
    {"WEAPON_MELEE_KNIFE_JAWBONE", Melee},
    {"WEAPON_MELEE_KNIFE_JOHN", Melee},
    {"WEAPON_MELEE_KNIFE_KIERAN", Melee},
    {"WEAPON_MELEE_KNIFE_LENNY", Melee},
    {"WEAPON_MELEE_KNIFE_MICAH", Melee},
    {"WEAPON_MELEE_KNIFE_MINER", Melee},
    {"WEAPON_MELEE_KNIFE_RUSTIC", Melee},
    {"WEAPON_MELEE_KNIFE_SADIE", Melee},
    {"WEAPON_MELEE_KNIFE_SEAN", Melee},
    {"WEAPON_MELEE_KNIFE_TRADER", Melee},
    {"WEAPON_MELEE_KNIFE_UNCLE", Melee},
    {"WEAPON_MELEE_KNIFE_VAMPIRE", Melee},
    {"WEAPON_MELEE_LANTERN", Held},
    {"WEAPON_MELEE_LANTERN_ELECTRIC", Held},
    {"WEAPON_MELEE_LANTERN_HALLOWEEN", Held},
    {"WEAPON_MELEE_MACHETE", Melee},
    {"WEAPON_MELEE_MACHETE_COLLECTOR", Melee},
    {"WEAPON_MELEE_MACHETE_HORROR", Melee},
    {"WEAPON_MELEE_TORCH", Melee},
    {"WEAPON_MELEE_TORCH_CROWD", Melee},
    {"WEAPON_MOONSHINEJUG_MP", PetrolCan},
    {"WEAPON_PISTOL_M1899", Pistol},
    {"WEAPON_PISTOL_MAUSER", Pistol},
    {"WEAPON_PISTOL_MAUSER_DRUNK", Pistol},
    {"WEAPON_PISTOL_SEMIAUTO", Pistol},
    {"WEAPON_PISTOL_VOLCANIC", Pistol},
    {"WEAPON_POISON", None},
    {"WEAPON_REPEATER_CARBINE", Repeater},
    {"WEAPON_REPEATER_CARBINE_SADIE", Repeater},
    {"WEAPON_REPEATER_EVANS", Repeater},
    {"WEAPON_REPEATER_HENRY", Repeater},
    {"WEAPON_REPEATER_WINCHESTER", Repeater},
    {"WEAPON_REPEATER_WINCHESTER_JOHN", Repeater},
    {"WEAPON_REVOLVER_CATTLEMAN", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_DUALWIELD", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_HOSEA", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_HOSEA_DUALWIELD", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_JOHN", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_KIERAN", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_LENNY", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_MEXICAN", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_PIG", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_SADIE", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_SADIE_DUALWIELD", Revolver},
    {"WEAPON_REVOLVER_CATTLEMAN_SEAN", Revolver},
    {"WEAPON_REVOLVER_DOUBLEACTION", Revolver},
    {"WEAPON_REVOLVER_DOUBLEACTION_DUALWIELD", Revolver},
    {"WEAPON_REVOLVER_DOUBLEACTION_EXOTIC", Revolver},
    {"WEAPON_REVOLVER_DOUBLEACTION_GAMBLER", Revolver},
    {"WEAPON_REVOLVER_DOUBLEACTION_JAVIER", Revolver},
    {"WEAPON_REVOLVER_DOUBLEACTION_MICAH", Revolver},
    {"WEAPON_REVOLVER_DOUBLEACTION_MICAH_DUALWIELD", Revolver},
    {"WEAPON_REVOLVER_LEMAT", Revolver},
    {"WEAPON_REVOLVER_NAVY", Revolver},
    {"WEAPON_REVOLVER_NAVY_CROSSOVER", Revolver},
    {"WEAPON_REVOLVER_SCHOFIELD", Revolver},
    {"WEAPON_REVOLVER_SCHOFIELD_BILL", Revolver},
    {"WEAPON_REVOLVER_SCHOFIELD_CALLOWAY", Revolver},
    {"WEAPON_REVOLVER_SCHOFIELD_DUALWIELD", Revolver},
    {"WEAPON_REVOLVER_SCHOFIELD_DUTCH", Revolver},
    {"WEAPON_REVOLVER_SCHOFIELD_DUTCH_DUALWIELD", Revolver},
    {"WEAPON_REVOLVER_SCHOFIELD_GOLDEN", Revolver},
    {"WEAPON_REVOLVER_SCHOFIELD_UNCLE", Revolver},
    {"WEAPON_RIFLE_BOLTACTION", Rifle},
    {"WEAPON_RIFLE_BOLTACTION_BILL", Rifle},
    {"WEAPON_RIFLE_ELEPHANT", Rifle},
    {"WEAPON_RIFLE_SPRINGFIELD", Rifle},
    {"WEAPON_RIFLE_VARMINT", Rifle},
    {"WEAPON_SHOTGUN_DOUBLEBARREL", Shotgun},
    {"WEAPON_SHOTGUN_DOUBLEBARREL_EXOTIC", Shotgun},
    {"WEAPON_SHOTGUN_DOUBLEBARREL_UNCLE", Shotgun},
    {"WEAPON_SHOTGUN_PUMP", Shotgun},
    {"WEAPON_SHOTGUN_REPEATING", Shotgun},
    {"WEAPON_SHOTGUN_SAWEDOFF", Shotgun},
    {"WEAPON_SHOTGUN_SAWEDOFF_CHARLES", Shotgun},
    {"WEAPON_SHOTGUN_SEMIAUTO", Shotgun},
    {"WEAPON_SHOTGUN_SEMIAUTO_HOSEA", Shotgun},
    {"WEAPON_SNIPERRIFLE_CARCANO", Sniper},
    {"WEAPON_SNIPERRIFLE_ROLLINGBLOCK", Sniper},
    {"WEAPON_SNIPERRIFLE_ROLLINGBLOCK_EXOTIC", Sniper},
    {"WEAPON_SNIPERRIFLE_ROLLINGBLOCK_LENNY", Sniper},
    {"WEAPON_THROWN_BOLAS", Thrown},
    {"WEAPON_THROWN_BOLAS_HAWKMOTH", Thrown},
    {"WEAPON_THROWN_BOLAS_INTERTWINED", Thrown},
    {"WEAPON_THROWN_BOLAS_IRONSPIKED", Thrown},
    {"WEAPON_THROWN_DYNAMITE", Thrown},
    {"WEAPON_THROWN_MOLOTOV", Thrown},
    {"WEAPON_THROWN_POISONBOTTLE", Thrown},
    {"WEAPON_THROWN_THROWING_KNIVES", Thrown},
    {"WEAPON_THROWN_THROWING_KNIVES_JAVIER", Thrown},
    {"WEAPON_THROWN_TOMAHAWK", Thrown},
    {"WEAPON_THROWN_TOMAHAWK_ANCIENT", Thrown},
};

// sim/data/ammo.tsv, in its order.
constexpr std::string_view kAmmo[] = {
    "AMMO_22",
    "AMMO_22_TRANQUILIZER",
    "AMMO_ARROW",
    "AMMO_ARROW_CONFUSION",
    "AMMO_ARROW_DISORIENT",
    "AMMO_ARROW_DRAIN",
    "AMMO_ARROW_DYNAMITE",
    "AMMO_ARROW_FIRE",
    "AMMO_ARROW_IMPROVED",
    "AMMO_ARROW_POISON",
    "AMMO_ARROW_SMALL_GAME",
    "AMMO_ARROW_TRACKING",
    "AMMO_ARROW_TRAIL",
    "AMMO_ARROW_WOUND",
    "AMMO_BOLAS",
    "AMMO_BOLAS_HAWKMOTH",
    "AMMO_BOLAS_INTERTWINED",
    "AMMO_BOLAS_IRONSPIKED",
    "AMMO_CANNON",
    "AMMO_DYNAMITE",
    "AMMO_DYNAMITE_VOLATILE",
    "AMMO_HATCHET",
    "AMMO_HATCHET_ANCIENT",
    "AMMO_HATCHET_CLEAVER",
    "AMMO_HATCHET_DOUBLE_BIT",
    "AMMO_HATCHET_DOUBLE_BIT_RUSTED",
    "AMMO_HATCHET_HEWING",
    "AMMO_HATCHET_HUNTER",
    "AMMO_HATCHET_HUNTER_RUSTED",
    "AMMO_HATCHET_VIKING",
    "AMMO_LASSO",
    "AMMO_LASSO_REINFORCED",
    "AMMO_MOLOTOV",
    "AMMO_MOLOTOV_VOLATILE",
    "AMMO_MOONSHINEJUG",
    "AMMO_MOONSHINEJUG_MP",
    "AMMO_PISTOL",
    "AMMO_PISTOL_EXPRESS",
    "AMMO_PISTOL_EXPRESS_EXPLOSIVE",
    "AMMO_PISTOL_HIGH_VELOCITY",
    "AMMO_PISTOL_SPLIT_POINT",
    "AMMO_POISONBOTTLE",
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
    "AMMO_RIFLE_ELEPHANT",
    "AMMO_RIFLE_EXPRESS",
    "AMMO_RIFLE_EXPRESS_EXPLOSIVE",
    "AMMO_RIFLE_HIGH_VELOCITY",
    "AMMO_RIFLE_SPLIT_POINT",
    "AMMO_SHOTGUN",
    "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY",
    "AMMO_SHOTGUN_SLUG",
    "AMMO_SHOTGUN_SLUG_EXPLOSIVE",
    "AMMO_THROWING_KNIVES",
    "AMMO_THROWING_KNIVES_CONFUSE",
    "AMMO_THROWING_KNIVES_DISORIENT",
    "AMMO_THROWING_KNIVES_DRAIN",
    "AMMO_THROWING_KNIVES_IMPROVED",
    "AMMO_THROWING_KNIVES_JAVIER",
    "AMMO_THROWING_KNIVES_POISON",
    "AMMO_THROWING_KNIVES_TRAIL",
    "AMMO_THROWING_KNIVES_WOUND",
    "AMMO_THROWN_ITEM",
    "AMMO_TOMAHAWK",
    "AMMO_TOMAHAWK_ANCIENT",
    "AMMO_TOMAHAWK_HOMING",
    "AMMO_TOMAHAWK_IMPROVED",
    "AMMO_TURRET",
};

// Indexed by the WeaponGroup value, so entries follow the enum's order: Revolver, value 0, gives
// "group_revolver", and None, value 13, gives "none". A new group needs its name inserted here at
// the same position.
constexpr std::string_view kGroupNames[] = {
    "group_revolver", "group_pistol",     "group_repeater",  "group_rifle",  "group_sniper",
    "group_shotgun",  "group_bow",        "group_melee",     "group_thrown", "group_lasso",
    "group_held",     "group_fishingrod", "group_petrolcan", "none",
};

// The static is initialized once, on first call, which the language makes safe under concurrent
// first calls. The stored pointers stay valid because kWeapons has static storage.
const std::unordered_map<uint32_t, const GameWeapon*>& weaponIndex() {
  static const auto index = [] {
    std::unordered_map<uint32_t, const GameWeapon*> byHash;
    for (const GameWeapon& weapon : kWeapons) {
      // emplace leaves an existing entry in place, so if two names share a hash, the one earlier
      // in kWeapons answers.
      byHash.emplace(gameNameHash(weapon.name), &weapon);
    }
    return byHash;
  }();
  return index;
}

// Built the same way as weaponIndex. Values are views of the literals in kAmmo, so findAmmo can
// return them without copying.
const std::unordered_map<uint32_t, std::string_view>& ammoIndex() {
  static const auto index = [] {
    std::unordered_map<uint32_t, std::string_view> byHash;
    for (std::string_view ammo : kAmmo) {
      byHash.emplace(gameNameHash(ammo), ammo);
    }
    return byHash;
  }();
  return index;
}

// Each gun and bow with the types it fires, in the data's order.
const std::unordered_map<std::string_view, std::vector<std::string_view>>& firedAmmoIndex() {
  // Built once from weaponAmmoPairs(), which supplies the data rows.
  static const auto index = [] {
    std::unordered_map<std::string_view, std::vector<std::string_view>> byWeapon;
    // operator[] creates a weapon's list on its first row, and push_back keeps the data's order.
    // Because a key exists only once a row adds to it, every list in the map holds at least one
    // name.
    for (const WeaponAmmo& pair : weaponAmmoPairs()) {
      byWeapon[pair.weapon].push_back(pair.ammo);
    }
    return byWeapon;
  }();
  return index;
}

// Ordered like AmmoEvidence: Weapon, value 0, gives "weapon", and Inferred, value 3, gives
// "inferred".
constexpr std::string_view kEvidenceNames[] = {"weapon", "label", "class", "inferred"};

}  // namespace

std::string_view evidenceName(AmmoEvidence evidence) {
  return kEvidenceNames[static_cast<size_t>(evidence)];
}

// An unknown weapon, or one with no rows, gives false. Otherwise the weapon's short list is
// searched linearly. The evidence level of the rows is not consulted, so any row counts.
bool weaponFires(std::string_view weapon, std::string_view ammo) {
  auto found = firedAmmoIndex().find(weapon);
  if (found == firedAmmoIndex().end()) {
    return false;
  }
  const auto& fired = found->second;
  return std::find(fired.begin(), fired.end(), ammo) != fired.end();
}

// front() is reached only for a weapon present in the map, and every present list is non-empty. A
// weapon with no rows gets a default-constructed empty view.
std::string_view plainAmmo(std::string_view weapon) {
  auto found = firedAmmoIndex().find(weapon);
  return found == firedAmmoIndex().end() ? std::string_view() : found->second.front();
}

// The span covers the whole array in its declared order, and the array converts to it implicitly.
std::span<const GameWeapon> gameWeapons() {
  return kWeapons;
}

std::span<const std::string_view> gameAmmoTypes() {
  return kAmmo;
}

std::string_view groupName(WeaponGroup group) {
  return kGroupNames[static_cast<size_t>(group)];
}

// Returns a pointer into kWeapons, or null when the hash names no weapon in the table.
const GameWeapon* findWeapon(uint32_t hash) {
  auto found = weaponIndex().find(hash);
  return found == weaponIndex().end() ? nullptr : found->second;
}

// Returns an empty view when the hash names no ammunition type in kAmmo.
std::string_view findAmmo(uint32_t hash) {
  auto found = ammoIndex().find(hash);
  return found == ammoIndex().end() ? std::string_view() : found->second;
}

}  // namespace sim
