#include "randomizer/census.h"

#include <algorithm>

#include "game_data/native_hashes.h"
#include "host/native_call.h"

int32_t takeCensus() {
  int32_t* const buffer = randomizerState.PedBuffer;
  buffer[0] = kCensusCapacity;
  const int32_t player = static_cast<int32_t>(queryNative(native::kPlayerPedId));
  const auto count = static_cast<int32_t>(
      queryNative(native::kGetPedNearbyPeds, player, static_cast<const void*>(buffer), -1, -1));
  // The game reports every ped it found; only those that fit were written.
  return std::min(count, kCensusCapacity);
}
