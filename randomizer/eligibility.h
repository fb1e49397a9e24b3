// What happens to a ped the registry has not seen handled: nothing yet,
// recorded only, or rearmed. The player's gang and allies, or the groups the
// settings name, are reinforced on the way.
//
// Script thread only.
#pragma once

#include <cstdint>

enum class EligibilityVerdict {
  Skip,        // a player: store nothing, look again next pass
  RecordOnly,  // record the ped without rearming it
  Rearm,       // rearm, then record
};

// Asks the game in a fixed order: player test; dead test (a body is recorded
// only, asked nothing more); where the settings leave missions' people
// alone, the mission flag and whether a script owns the ped (recorded only);
// the reinforced groups in their order, by default the gang, then the
// allies (reinforcing the first that matches); the groups never rearmed
// (recorded only); human test; then how many listed weapons the ped
// carries, and the game's armed test only if none.
EligibilityVerdict checkEligibility(int32_t ped);

// Maximum health 500, then health 500, then 500 armour added.
void reinforceAlly(int32_t ped);
