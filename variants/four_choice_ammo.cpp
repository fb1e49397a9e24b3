// The ammunition of the no-explosive deliverable: four choices per class, no
// explosive, incendiary, fire or dynamite ammunition. Where a class has
// fewer than four safe types (arrows: three, shotguns: two), a type repeats
// to fill its four indexes, which makes it likelier.
#include "game_data/native_hashes.h"
#include "variants/variant_profile.h"

const std::array<AmmoRow, kAmmoClasses> noExplosiveAmmoTable = {{
    {native::kIsWeaponBow,
     {"AMMO_ARROW_SMALL_GAME", "AMMO_ARROW_POISON", "AMMO_ARROW_IMPROVED", "AMMO_ARROW_POISON"}},
    {native::kIsWeaponRevolver,
     {"AMMO_REVOLVER", "AMMO_REVOLVER_EXPRESS", "AMMO_REVOLVER_HIGH_VELOCITY",
      "AMMO_REVOLVER_SPLIT_POINT"}},
    {native::kIsWeaponPistol,
     {"AMMO_PISTOL", "AMMO_PISTOL_EXPRESS", "AMMO_PISTOL_HIGH_VELOCITY",
      "AMMO_PISTOL_SPLIT_POINT"}},
    {native::kIsWeaponRepeater,
     {"AMMO_REPEATER", "AMMO_REPEATER_EXPRESS", "AMMO_REPEATER_HIGH_VELOCITY",
      "AMMO_REPEATER_SPLIT_POINT"}},
    {native::kIsWeaponRifle,
     {"AMMO_RIFLE", "AMMO_RIFLE_EXPRESS", "AMMO_RIFLE_HIGH_VELOCITY", "AMMO_RIFLE_SPLIT_POINT"}},
    {native::kIsWeaponShotgun,
     {"AMMO_SHOTGUN", "AMMO_SHOTGUN_SLUG", "AMMO_SHOTGUN", "AMMO_SHOTGUN_SLUG"}},
    {native::kIsWeaponSniper,
     {"AMMO_RIFLE", "AMMO_RIFLE_EXPRESS", "AMMO_RIFLE_HIGH_VELOCITY", "AMMO_RIFLE_SPLIT_POINT"}},
}};
