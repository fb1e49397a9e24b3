// The game's weapons and ammunition types as the simulator knows them: their
// names, found back from the game's hash, and the classes the game's weapon
// tests answer from.
#pragma once

#include <cstdint>
#include <string_view>

namespace sim {

enum class WeaponClass {
  Revolver,
  Pistol,
  Repeater,
  Rifle,
  SniperRifle,
  Shotgun,
  Bow,
  Melee,
  Thrown,
  Lasso,
  Other,
};

// The class a weapon belongs to, from its name ("WEAPON_PISTOL_..." and so on).
WeaponClass weaponClass(std::string_view weaponName);

// Whether the game's class test `test` accepts a weapon of class c; false
// for a hash that is not a class test.
bool classTestAccepts(uint64_t test, WeaponClass c);

// The game's armed test mask bits: 1 melee, 2 thrown, 4 guns and bows.
uint32_t armedTypeBits(WeaponClass c);

// The weapon or ammunition name behind a game hash, or empty when the game
// has no such weapon or ammunition. The empty ammunition name hashes to 0.
std::string_view weaponName(uint32_t hash);
std::string_view ammoName(uint32_t hash);
bool isKnownAmmo(uint32_t hash);

}  // namespace sim
