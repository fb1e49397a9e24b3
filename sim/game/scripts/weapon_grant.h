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

// What a mission asks of the give helper every story mission carries
// (grays1.c func_914, 41436 to 41606; fact 24), by its parameters' roles.
struct HelperGive {
  int32_t ped = 0;
  uint32_t weapon = 0;
  bool forceInHand = false;  // its third parameter
  int32_t attachPoint = 0;
  bool forceInHolster = false;
  int32_t rounds = -1;  // -1: as many as the ped may carry
  bool allowMultipleCopies = false;
  bool evenIfDead = false;  // unless told so, the dead are passed over
};

// The helper: passes the dead over (41450), turns -1 rounds into the most
// the ped may carry (GET_MAX_AMMO, 41561 to 41569), and gives with
// ignoreUnlocks only when the ped has the weapon already (41598). Answers
// what the grant answers, or 0 when it gave nothing.
uint32_t missionGive(const ScriptNatives& natives, const HelperGive& give);

}  // namespace sim
