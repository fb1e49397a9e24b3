// Every ped the randomizer has dealt with, by handle, while that ped exists.
//
// A handle is a slot of the game's script-handle pool and a 7-bit reuse
// counter, so the game hands the same value out again, as another entity,
// once the slot has been taken 127 more times. A record therefore lives only
// as long as its ped: every pass asks the game about a few records, in turn,
// and forgets those whose ped is gone.
//
// Script thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "randomizer/randomizer_state.h"

// randomizerState.PedRegistry maps a ped handle to the hash of the main
// weapon stored for it. 0 means seen but not dealt with yet; any other value
// means handled, for as long as the ped exists. Records are asked about from
// randomizerState.nextRecordAsked in ascending order of handle, wrapping
// round at the end.

// Whether the ped has been dealt with. A handle seen for the first time
// enters the registry as 0, not handled. Inline: it runs for every census
// entry of every pass.
inline bool isPedHandled(int32_t ped) {
  return randomizerState.PedRegistry.try_emplace(ped, 0).first->second != 0;
}

// Marks the ped handled with the hash of its main weapon (never 0).
inline void recordPed(int32_t ped, uint32_t weaponHash) {
  randomizerState.PedRegistry[ped] = weaponHash;
}

// How many records one pass asks about, at most.
inline constexpr size_t kRecordsAskedPerPass = 8;

// Asks the game whether the ped of each of the next min(8, R) records still
// exists (R records) and erases at once each record whose ped is gone. Every
// record is asked about again within ceil(R / 8) passes, the pass after the
// last question counting as the first and R being the records held then and
// every record added since: the walk meets each at most once before it comes
// round. Asking changes nothing in the game, so it runs on every pass,
// switched on or off; with no record it calls nothing.
void forgetGonePeds();
