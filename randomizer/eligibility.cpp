#include "randomizer/eligibility.h"

#include "host/native.h"
#include "randomizer/catalogue.h"
#include "randomizer/natives.h"

namespace {

constexpr char kGangGroup[] = "REL_GANG_DUTCHS";
constexpr char kAllyGroup[] = "REL_PLAYER_ALLY";
constexpr int32_t allyHealth = 500;
constexpr int32_t armedTypeMask = 7;

// The group is asked afresh each time, and before the name is hashed.
bool isInGroup(int32_t ped, const char* group) {
  const uint32_t pedGroup = queryNative(native::kRelationshipGroup, ped);
  const uint32_t groupHash = hashKey(group);
  return pedGroup == groupHash;
}

// Counts the listed weapons the ped carries; every name is asked, and only
// an answer of exactly 1 counts.
int32_t countListedWeapons(int32_t ped) {
  int32_t count = 0;
  for (const char* name : armedCheckList) {
    const uint32_t weapon = hashKey(name);
    if (queryNative(native::kHasWeapon, ped, weapon) == 1) {
      ++count;
    }
  }
  return count;
}

}  // namespace

void reinforceAlly(int32_t ped) {
  callNative(native::kReinforceFirst, ped, allyHealth);
  callNative(native::kReinforceSecond, ped, allyHealth);
}

EligibilityVerdict checkEligibility(int32_t ped) {
  if (queryNative(native::kIsPlayer, ped) != 0) {
    return EligibilityVerdict::Skip;
  }
  if (isInGroup(ped, kGangGroup) || isInGroup(ped, kAllyGroup)) {
    reinforceAlly(ped);
  }
  if (queryNative(native::kIsHuman, ped) == 0) {
    return EligibilityVerdict::RecordOnly;
  }
  if (countListedWeapons(ped) > 0) {
    return EligibilityVerdict::Rearm;
  }
  return queryNative(native::kIsArmed, ped, armedTypeMask) != 0 ? EligibilityVerdict::Rearm
                                                                : EligibilityVerdict::RecordOnly;
}
