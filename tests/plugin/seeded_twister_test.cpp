// SeededTwister gives exactly std::mt19937's outputs: the first output over
// ten million seeds spread across the whole range, and the first few outputs
// (across the point where it switches to a full engine) for many of them.
// A program of its own: it takes a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "randomizer/seeded_twister.h"

namespace {

constexpr uint64_t kSeeds = 10'000'000;

// Seeds from 0 to 2^32 - 1, both included, evenly spread.
uint32_t spreadSeed(uint64_t i) {
  return static_cast<uint32_t>(i * 0xffffffffull / (kSeeds - 1));
}

// Counts the seeds in [begin, end) whose outputs differ.
uint64_t mismatches(uint64_t begin, uint64_t end) {
  uint64_t wrong = 0;
  for (uint64_t i = begin; i < end; ++i) {
    const uint32_t seed = spreadSeed(i);
    std::mt19937 reference(seed);
    SeededTwister twister(seed);
    const int outputs = i % 1000 == 0 ? 8 : 1;
    for (int k = 0; k < outputs; ++k) {
      wrong += reference() != twister();
    }
  }
  return wrong;
}

TEST(SeededTwister, MatchesTheStandardEngineOverTenMillionSeeds) {
  EXPECT_EQ(spreadSeed(0), 0u);
  EXPECT_EQ(spreadSeed(kSeeds - 1), 0xffffffffu);
  const unsigned workers = std::max(2u, std::thread::hardware_concurrency());
  std::vector<uint64_t> wrong(workers);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&wrong, w, workers] {
      wrong[w] = mismatches(kSeeds * w / workers, kSeeds * (w + 1) / workers);
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  uint64_t total = 0;
  for (uint64_t count : wrong) {
    total += count;
  }
  EXPECT_EQ(total, 0u);
}

}  // namespace
