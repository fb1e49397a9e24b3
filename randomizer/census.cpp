#include "randomizer/census.h"

#include <algorithm>

#include "host/native.h"
#include "host/natives.h"

int32_t PedBuffer[kPedBufferWords];
int32_t pedIndex;

int32_t takeCensus() {
  PedBuffer[0] = kCensusCapacity;
  const int32_t player = static_cast<int32_t>(queryNative(native::kPlayerPedId));
  const auto count = static_cast<int32_t>(
      queryNative(native::kGetPedNearbyPeds, player, static_cast<const void*>(PedBuffer), -1, -1));
  // The game reports every ped it found; only those that fit were written.
  return std::min(count, kCensusCapacity);
}
