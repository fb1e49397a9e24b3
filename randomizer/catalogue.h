// The weapon and ammunition names every deliverable shares. Names reach the game exactly as
// written and are hashed by the game at each use; the catalogue holds no
// classes: what a weapon is, the game is asked. The main weapon pool and the
// ammunition are the deliverable's own (variants/variant_profile.h).
//
// Constant data: safe to read from any thread.
#pragma once

#include <array>
#include <cstdint>

// Tested on every candidate ped, in this order, to count what it carries.
extern const std::array<const char*, 72> armedCheckList;

// The off-hand revolvers a ped with a pistol or a revolver may also get.
extern const std::array<const char*, 3> dualWieldPool;

// Weapons that also get an ammunition of their own; the first pair whose
// weapon is the main weapon applies.
struct SpecialAmmo {
  const char* weapon;
  const char* ammo;
};
extern const std::array<SpecialAmmo, 5> specialAmmo;

// The game's add reason ADD_REASON_DEBUG, the hash of its name: passed with
// granted weapons and with added ammunition alike.
inline constexpr uint32_t kAddReasonDebug = 0x5c05c64d;
