// The peds near the player, listed by the game every switched-on pass, and
// the walk over them that deals once with each new one.
//
// Script thread only.
#pragma once

#include <cstdint>

// The game's script array for the census: 8-byte slots, the first a header
// holding how many entries follow. Entry i's handle is the low half of slot
// i + 1, word 2 + 2i. Only the header is ever written by the plug-in.
inline constexpr int32_t kPedBufferWords = 1000;
inline constexpr int32_t kCensusCapacity = kPedBufferWords / 2 - 1;
extern int32_t PedBuffer[kPedBufferWords];

// The census entry being handled.
extern int32_t pedIndex;

// One switched-on pass: the census, then for each listed entry a main
// weapon draw, the registry lookup, and for a ped not yet handled its
// verdict, rearming and record.
void rearmNearbyPeds();

// The handle of census entry `entry`, 0 <= entry < kCensusCapacity.
inline int32_t censusHandle(int32_t entry) {
  return PedBuffer[2 + 2 * entry];
}
