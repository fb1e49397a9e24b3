/*
 * Tries seeds from 1 upward for one whose first MT19937 output, multiplied by n, has index as its
 * high 32 bits, caching each answer; queueDraws queues such seeds as secure random values.
 */
#include "tests/support/chosen_seeds.h"

#include <map>
#include <random>

uint32_t seedFor(int32_t n, int32_t index) {
  static std::map<std::pair<int32_t, int32_t>, uint32_t> found;
  auto cached = found.find({n, index});
  if (cached != found.end()) {
    return cached->second;
  }
  for (uint32_t seed = 1;; ++seed) {
    const uint64_t product = uint64_t{std::mt19937(seed)()} * static_cast<uint32_t>(n);
    // A low half of at least n can never fall below Lemire's rejection threshold, which is less
    // than n.
    if (static_cast<uint32_t>(product) >= static_cast<uint32_t>(n) &&
        static_cast<int32_t>(product >> 32) == index) {
      return found[{n, index}] = seed;
    }
  }
}

void queueDraws(sim::ScriptHost& host, std::initializer_list<std::pair<int32_t, int32_t>> draws) {
  for (const auto& [n, index] : draws) {
    host.queueSecureRandom(seedFor(n, index));
  }
}
