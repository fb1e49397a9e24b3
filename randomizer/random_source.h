// Uniform random indexes for every choice the randomizer makes.
//
// Each draw stands alone: one fresh 32-bit value from the system's secure
// generator seeds a new MT19937, whose outputs become an index through
// Lemire's multiply-and-reject method. Nothing survives a draw.
//
// Script thread only.
#pragma once

#include <cstdint>

#include "randomizer/seeded_twister.h"

// The engine each draw seeds afresh: the standard 32-bit Mersenne Twister,
// computed only as far as the draw needs.
using DrawEngine = SeededTwister;

struct RandomSource {
  // An index uniform in [0, n), for n >= 1. A failing secure read raises
  // std::out_of_range("invalid random_device value"), which nothing catches.
  static int32_t drawIndex(int32_t n);
};

// Lemire's reduction of 32-bit outputs to [0, n): the high half of x * n,
// where an output whose low half falls below (2^32 - n) mod n, which would
// favour the smaller indexes, is replaced by the engine's next output.
template <typename Engine>
int32_t reduceToIndex(Engine& engine, uint32_t n) {
  uint64_t product = uint64_t{engine()} * n;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < n) {
    const uint32_t threshold = (0u - n) % n;
    while (low < threshold) {
      product = uint64_t{engine()} * n;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int32_t>(product >> 32);
}
