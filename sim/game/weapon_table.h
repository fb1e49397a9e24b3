// The game's weapons and ammunition types as the simulator knows them: the
// weapons with their weapon group, the ammunition types, which ammunition
// each gun and bow fires, and the name behind a game hash. The tables are
// generated from game_data/weapons.tsv, ammo.tsv and weapon-ammo.tsv by
// sim/game/gen_game_tables.py when the simulator is built (sources in
// game_data/README.md), the weapon groups and evidence levels with them
// (sim/game/weapon_groups.h): group_held is what is carried and not fought
// with (lanterns, binoculars, cameras), none is WEAPON_POISON, a cause of
// damage that no ped carries; the evidence says how sure the research is
// that a weapon fires an ammunition type (a script names the two together,
// the ammunition's label names the weapon, the game pairs them by weapon
// class, or only their names suggest it). What kind of weapon a group is,
// beyond the group itself, is decided here alone: the game's rules and its
// scripts ask it of this file.
//
// Constant data, built on first use: safe to read from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sim/game/weapon_groups.h"

namespace sim {

struct GameWeapon {
  std::string_view name;
  WeaponGroup group;
};

struct WeaponAmmo {
  std::string_view weapon;
  std::string_view ammo;
  AmmoEvidence evidence;
};

// game_data/weapons.tsv, in its order (generated).
std::span<const GameWeapon> gameWeapons();
// game_data/weapon-ammo.tsv, in its order (generated).
std::span<const WeaponAmmo> weaponAmmoPairs();
// The evidence as the data writes it ("class" and so on).
std::string_view evidenceName(AmmoEvidence evidence);
// game_data/ammo.tsv, in its order (generated).
std::span<const std::string_view> gameAmmoTypes();
// The group as the game's data writes it: "group_revolver", ..., "none".
std::string_view groupName(WeaponGroup group);

// The weapon behind a game hash, or null when the game has none.
const GameWeapon* findWeapon(uint32_t hash);
// The ammunition name behind a game hash, or empty when the game has none.
std::string_view findAmmo(uint32_t hash);

// Whether the weapon fires the ammunition type. Every level of evidence
// counts: "class" rows are the only word on most weapons, and "inferred"
// ones the only word on the Elephant rifle's cartridges.
bool weaponFires(std::string_view weapon, std::string_view ammo);
// The type a weapon fires when a ped is given it: the first the data lists
// for it, which is its plain type (AMMO_REVOLVER, AMMO_22, AMMO_ARROW: the
// rows are sorted and the plain name sorts first). Empty for a weapon that
// fires none, such as a thrown or melee weapon.
std::string_view plainAmmo(std::string_view weapon);

// Whether the group's weapons are guns: revolvers, pistols, repeaters,
// rifles, sniper rifles, shotguns, and bows, which the game counts with
// them (its scripts write IS_WEAPON_A_GUN(w) && !IS_WEAPON_BOW(w)).
bool isGun(WeaponGroup group);
// Whether the weapon takes both hands: the repeaters, rifles, sniper rifles,
// shotguns and bows, and the fishing rod, which the game answers two-handed
// too; but the sawed-off shotguns are one-handed, held in the pistol
// holster (fact 25).
bool isTwoHanded(const GameWeapon& weapon);

}  // namespace sim
