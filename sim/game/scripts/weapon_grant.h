// GIVE_WEAPON_TO_PED as the game's scripts call it, its thirteen arguments
// spelled once, by the names the native database gives them. At every one
// of its 5203 call sites p7 is 0.5, p8 1.0 and p12 false (fact 1), so the
// call passes those; the add reason is ADD_REASON_DEFAULT unless a script
// says otherwise (fact 2).
//
// Called from a game script's frame, on the host's thread.
#pragma once

#include <cstdint>

#include "sim/game/game_script.h"

namespace sim {

struct ScriptGrant {
  int32_t ped = 0;
  uint32_t weapon = 0;  // the weapon's hash
  int32_t ammoCount = 0;
  bool forceInHand = false;
  bool forceInHolster = false;
  int32_t attachPoint = 0;
  bool allowMultipleCopies = false;
  bool ignoreUnlocks = false;
  float permanentDegradation = 0.0f;
  uint32_t addReason = 0;  // 0: ADD_REASON_DEFAULT
};

// Gives the weapon through the native; answers what the native answers.
uint32_t giveWeaponToPed(const ScriptNatives& natives, const ScriptGrant& grant);

}  // namespace sim
