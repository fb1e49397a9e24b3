// The game's weapons and ammunition types as the simulator knows them: the
// weapons with their weapon group, the ammunition types, which ammunition
// each gun and bow fires, and the name behind a game hash. The tables are
// generated from sim/data/weapons.tsv, ammo.tsv and weapon-ammo.tsv by
// sim/gen_game_tables.py when the simulator is built (sources in
// sim/data/README.md); the class tests that answer from a weapon's group are
// rules of the game (sim/rules.h).
//
// Constant data, built on first use: safe to read from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sim {

// The game's weapon groups ("group_revolver" and so on).
enum class WeaponGroup {
  Revolver,
  Pistol,
  Repeater,
  Rifle,
  Sniper,
  Shotgun,
  Bow,
  Melee,
  Thrown,
  Lasso,
  Held,  // lanterns, binoculars, cameras: carried, not fought with
  FishingRod,
  PetrolCan,
  None,  // WEAPON_POISON: a cause of damage, not carried
};

struct GameWeapon {
  std::string_view name;
  WeaponGroup group;
};

// How sure the research is that a weapon fires an ammunition type: a script
// names the two together, the ammunition's label names the weapon, the game
// pairs them by weapon class, or only their names suggest it.
enum class AmmoEvidence { Weapon, Label, Class, Inferred };

struct WeaponAmmo {
  std::string_view weapon;
  std::string_view ammo;
  AmmoEvidence evidence;
};

// sim/data/weapons.tsv, in its order (generated).
std::span<const GameWeapon> gameWeapons();
// sim/data/weapon-ammo.tsv, in its order (generated).
std::span<const WeaponAmmo> weaponAmmoPairs();
// The evidence as the data writes it: "weapon", "label", "class", "inferred".
std::string_view evidenceName(AmmoEvidence evidence);
// sim/data/ammo.tsv, in its order (generated).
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

}  // namespace sim
