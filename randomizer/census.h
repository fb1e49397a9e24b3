// The peds near the player, as the game lists them at the start of every
// switched-on pass, and the walk position over that list.
//
// Script thread only.
#pragma once

#include <cstdint>

#include "randomizer/randomizer_state.h"

// The census fills randomizerState.PedBuffer, the game's script array: entry
// i's handle is the low half of slot i + 1, word 2 + 2i. Only the header is
// ever written by the plug-in. randomizerState.pedIndex is the entry being
// handled.

// Asks the game for the peds near the player's ped. Returns how many entries
// it wrote: its count, which may be 0 or negative, never more than the room
// the header announced.
int32_t takeCensus();

// The handle of census entry `entry`, 0 <= entry < kCensusCapacity.
inline int32_t censusHandle(int32_t entry) {
  return randomizerState.PedBuffer[2 + 2 * entry];
}
