/*
 * Two layers around the engine's weapon-giving native: giveWeaponToPed lays a ScriptGrant out as
 * the native's thirteen arguments, and missionGive checks death, settles the round count and the
 * unlock flag, then passes a ScriptGrant down to it; both answer what the native answers.
 */
#include "sim/game/scripts/weapon_grant.h"

#include <algorithm>

#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"

namespace sim {

uint32_t giveWeaponToPed(const ScriptNatives& natives, const ScriptGrant& grant) {
  constexpr float kP7 = 0.5f;
  constexpr float kP8 = 1.0f;
  constexpr bool kP12 = false;
  // A zero add reason means none was chosen, so the hash of ADD_REASON_DEFAULT goes in its place.
  const uint32_t addReason =
      grant.addReason != 0 ? grant.addReason : gameNameHash("ADD_REASON_DEFAULT");
  return natives(nativeHash("WEAPON::GIVE_WEAPON_TO_PED"), grant.ped, grant.weapon, grant.ammoCount,
                 grant.forceInHand, grant.forceInHolster, grant.attachPoint,
                 grant.allowMultipleCopies, kP7, kP8, addReason, grant.ignoreUnlocks,
                 grant.permanentDegradation, kP12);
}

uint32_t missionGive(const ScriptNatives& natives, const HelperGive& give) {
  // When evenIfDead is set the death test is never asked; otherwise a dead ped gets nothing and 0
  // comes back.
  if (!give.evenIfDead && natives(nativeHash("ENTITY::IS_ENTITY_DEAD"), give.ped) != 0) {
    return 0;
  }
  int32_t rounds = give.rounds;
  // Any negative count is replaced, not only -1; a maximum that turns negative in the 32-bit cast
  // is clamped to 0 rounds.
  if (rounds < 0) {
    // Choice: the helper's own test of the weapon before it asks (func_696)
    // is not published; it asks for every weapon here.
    uint64_t most = 0;
    natives(nativeHash("WEAPON::GET_MAX_AMMO"), give.ped, &most, give.weapon);
    rounds = std::max(static_cast<int32_t>(most), 0);
  }
  // A weapon the ped already holds is given with ignoreUnlocks set; a new one is given without it.
  const bool hasIt =
      natives(nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), give.ped, give.weapon, 0, false) != 0;
  return giveWeaponToPed(natives, {.ped = give.ped,
                                   .weapon = give.weapon,
                                   .ammoCount = rounds,
                                   .forceInHand = give.forceInHand,
                                   .forceInHolster = give.forceInHolster,
                                   .attachPoint = give.attachPoint,
                                   .allowMultipleCopies = give.allowMultipleCopies,
                                   .ignoreUnlocks = hasIt});
}

}  // namespace sim
