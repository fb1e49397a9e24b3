/*
 * Gives a freshly seeded MT19937's outputs: the first few from a short walk of the seeding chain,
 * later ones from a full engine built when first needed.
 */
#include "randomizer/seeded_twister.h"

namespace {

constexpr uint32_t kSeedingFactor = 1812433253;
constexpr uint32_t kMatrix = 0x9908b0df;
constexpr uint32_t kUpperBit = 0x80000000;
constexpr uint32_t kMiddle = 397;

// Seeding word i from word i - 1.
uint32_t nextSeedingWord(uint32_t previous, uint32_t i) {
  return kSeedingFactor * (previous ^ (previous >> 30)) + i;
}

uint32_t temper(uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680;
  y ^= (y << 15) & 0xefc60000;
  return y ^ (y >> 18);
}

}  // namespace

SeededTwister::SeededTwister(uint32_t seed) : seed_(seed) {
  uint32_t word = seed;
  low_[0] = word;
  uint32_t i = 1;
  for (; i <= kDirectOutputs; ++i) {
    word = nextSeedingWord(word, i);
    low_[i] = word;
  }
  // Words past kDirectOutputs up to 397 are only walked through; just word 397 is kept, as high_.
  for (; i <= kMiddle; ++i) {
    word = nextSeedingWord(word, i);
  }
  high_ = word;
}

uint32_t SeededTwister::operator()() {
  const int k = taken_++;
  if (k < kDirectOutputs) {
    if (k > 0) {
      // Output k needs seeding word 397 + k, so each later direct output steps high_ one word
      // along the chain.
      high_ = nextSeedingWord(high_, kMiddle + static_cast<uint32_t>(k));
    }
    // The twist of word k, as the first regeneration of the state makes it.
    const uint32_t y = (low_[k] & kUpperBit) | (low_[k + 1] & ~kUpperBit);
    return temper(high_ ^ (y >> 1) ^ ((y & 1) != 0 ? kMatrix : 0));
  }
  if (!full_) {
    full_.emplace(seed_);
    // The full engine is seeded alike and skips the outputs already given, so its next output is
    // output number kDirectOutputs.
    full_->discard(kDirectOutputs);
  }
  return static_cast<uint32_t>((*full_)());
}
