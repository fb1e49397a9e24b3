// The ammunition of the full and bows deliverables: five choices per class.
// Shotguns have four types, buckshot incendiary twice; the sniper row repeats
// the rifle row, asked with the sniper test of its own.
#include "game_data/native_hashes.h"
#include "variants/variant_profile.h"

const std::array<AmmoRow, kAmmoClasses> fiveChoiceAmmoTable = {{
    {native::kIsWeaponBow,
     {"AMMO_ARROW_SMALL_GAME", "AMMO_ARROW_DYNAMITE", "AMMO_ARROW_FIRE", "AMMO_ARROW_IMPROVED",
      "AMMO_ARROW_POISON"}},
    {native::kIsWeaponRevolver,
     {"AMMO_REVOLVER", "AMMO_REVOLVER_EXPRESS", "AMMO_REVOLVER_EXPRESS_EXPLOSIVE",
      "AMMO_REVOLVER_HIGH_VELOCITY", "AMMO_REVOLVER_SPLIT_POINT"}},
    {native::kIsWeaponPistol,
     {"AMMO_PISTOL", "AMMO_PISTOL_EXPRESS", "AMMO_PISTOL_EXPRESS_EXPLOSIVE",
      "AMMO_PISTOL_HIGH_VELOCITY", "AMMO_PISTOL_SPLIT_POINT"}},
    {native::kIsWeaponRepeater,
     {"AMMO_REPEATER", "AMMO_REPEATER_EXPRESS", "AMMO_REPEATER_EXPRESS_EXPLOSIVE",
      "AMMO_REPEATER_HIGH_VELOCITY", "AMMO_REPEATER_SPLIT_POINT"}},
    {native::kIsWeaponRifle,
     {"AMMO_RIFLE", "AMMO_RIFLE_EXPRESS", "AMMO_RIFLE_EXPRESS_EXPLOSIVE",
      "AMMO_RIFLE_HIGH_VELOCITY", "AMMO_RIFLE_SPLIT_POINT"}},
    {native::kIsWeaponShotgun,
     {"AMMO_SHOTGUN", "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY", "AMMO_SHOTGUN_SLUG",
      "AMMO_SHOTGUN_SLUG_EXPLOSIVE", "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY"}},
    {native::kIsWeaponSniper,
     {"AMMO_RIFLE", "AMMO_RIFLE_EXPRESS", "AMMO_RIFLE_EXPRESS_EXPLOSIVE",
      "AMMO_RIFLE_HIGH_VELOCITY", "AMMO_RIFLE_SPLIT_POINT"}},
}};
