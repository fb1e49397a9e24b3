// splitmix64: the simulator's small, fixed, repeatable generator, behind the
// host's secure random read and the long sessions' comings and goings. Not
// the plug-in's: the plug-in draws from the host's secure read.
//
// A value type: each owner keeps its own.
#pragma once

#include <cstdint>

namespace sim {

class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

}  // namespace sim
