#include "randomizer/eligibility.h"

#include <algorithm>
#include <vector>

#include "game_data/native_hashes.h"
#include "host/native_call.h"
#include "randomizer/catalogue.h"
#include "randomizer/randomizer_state.h"

namespace {

// The new maximum health, the health itself, and the armour added.
constexpr int32_t kAllyHealth = 500;
// SET_ENTITY_HEALTH's entityKilledBy: nobody, as the game's scripts pass it.
constexpr int32_t kNoKiller = 0;
// Every bit of IS_PED_ARMED's weapon-type mask: armed with anything.
constexpr int32_t kArmedTypeMask = 7;

// The group the ped is in now (not its model's default group), asked afresh
// each time and before the name is hashed.
bool isInGroup(int32_t ped, const char* group) {
  const uint32_t pedGroup = queryNative(native::kGetPedRelationshipGroupHash, ped);
  const uint32_t groupHash = hashKey(group);
  return pedGroup == groupHash;
}

// Whether the ped is in one of the groups, asked in their order, each with a
// fresh group query.
bool isInAnyGroup(int32_t ped, const std::vector<const char*>& groups) {
  return std::any_of(groups.begin(), groups.end(),
                     [ped](const char* group) { return isInGroup(ped, group); });
}

// While a story mission runs (its flag, fact 22), whether a script owns the
// ped: the mission's people, and the camps', encounters' and law's alike.
bool isScriptOwnedInMission(int32_t ped) {
  return queryNative(native::kGetMissionFlag) != 0 &&
         queryNative(native::kIsEntityAMissionEntity, ped) != 0;
}

// Counts the listed weapons the ped carries; every name is asked, and only
// an answer of exactly 1 counts.
int32_t countListedWeapons(int32_t ped) {
  int32_t count = 0;
  for (const char* name : armedCheckList) {
    const uint32_t weapon = hashKey(name);
    if (queryNative(native::kIsPedCarryingWeapon, ped, weapon) == 1) {
      ++count;
    }
  }
  return count;
}

}  // namespace

// Raising the cap leaves the health where it was, so the health is set right
// after it, on the same ped, as the game's own scripts do.
void reinforceAlly(int32_t ped) {
  callNative(native::kSetPedMaxHealth, ped, kAllyHealth);
  callNative(native::kSetEntityHealth, ped, kAllyHealth, kNoKiller);
  callNative(native::kAddArmourToPed, ped, kAllyHealth);
}

EligibilityVerdict checkEligibility(int32_t ped) {
  if (queryNative(native::kIsPedAPlayer, ped) != 0) {
    return EligibilityVerdict::Skip;
  }
  // The census lists the dead too. A body is recorded as it lies: the game's
  // own scripts ask this before they give another ped a weapon, and what a
  // grant, a drop or a health of 500 does to a body is not known.
  if (queryNative(native::kIsEntityDead, ped) != 0) {
    return EligibilityVerdict::RecordOnly;
  }
  const Choices& choices = randomizerState.choices;
  // Asked only when the settings leave missions' people alone, so that by
  // default no call is made.
  if (choices.leaveMissionPeople && isScriptOwnedInMission(ped)) {
    return EligibilityVerdict::RecordOnly;
  }
  if (isInAnyGroup(ped, choices.reinforcedGroups)) {
    reinforceAlly(ped);
  }
  if (isInAnyGroup(ped, choices.neverRearmedGroups)) {
    return EligibilityVerdict::RecordOnly;
  }
  if (queryNative(native::kIsPedHuman, ped) == 0) {
    return EligibilityVerdict::RecordOnly;
  }
  if (countListedWeapons(ped) > 0) {
    return EligibilityVerdict::Rearm;
  }
  return queryNative(native::kIsPedArmed, ped, kArmedTypeMask) != 0
             ? EligibilityVerdict::Rearm
             : EligibilityVerdict::RecordOnly;
}
