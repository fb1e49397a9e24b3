// The outputs of a freshly seeded MT19937, without building its state.
//
// Seeding fills 624 words by a chain where each word depends on the one
// before, and the first output regenerates all of them; yet output k (for
// k < 227) depends only on seeding words k, k + 1 and k + 397. A draw needs
// one output, rarely two, so this walks the chain to word 397 and keeps the
// few words it needs: about 400 steps instead of 624 plus a full twist. The
// outputs are those of std::mt19937 with the same seed, every one of them:
// past the first few, it winds a full engine forward.
//
// A value of one draw: lives in automatic storage, allocates nothing, and is
// used by one thread at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

class SeededTwister {
 public:
  explicit SeededTwister(uint32_t seed);
  uint32_t operator()();

 private:
  static constexpr int kDirectOutputs = 4;

  uint32_t seed_;
  uint32_t low_[kDirectOutputs + 1];  // seeding words 0 to kDirectOutputs
  uint32_t high_;                     // seeding word 397 + taken_
  int taken_ = 0;
  std::optional<std::mt19937> full_;  // for outputs past kDirectOutputs
};
