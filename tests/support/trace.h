// Expected native call traces, written the way the game sees them: names
// that the plug-in hashes appear as name_hash("NAME") calls, and the game's
// hash of a name is H("NAME"). Text addresses are not compared; the texts are.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game_data/native_hashes.h"
#include "randomizer/census.h"
#include "sim/game/game.h"
#include "sim/game/name_hash.h"

inline uint64_t H(const char* name) {
  return sim::gameNameHash(name);
}
inline uint64_t F(float value) {
  return std::bit_cast<uint32_t>(value);
}
inline constexpr uint64_t kMinusOne = 0xffffffff;

class Trace {
 public:
  Trace& hash(const char* name) {
    calls_.push_back({sim::nativeHash("MISC::GET_HASH_KEY"), {0}, name});
    return *this;
  }
  // A native whose one argument is the address of a text.
  Trace& text(uint64_t native, const char* text) {
    calls_.push_back({native, {0}, text});
    return *this;
  }
  Trace& call(uint64_t native, std::initializer_list<uint64_t> args = {}) {
    calls_.push_back({native, args, {}});
    return *this;
  }
  // name_hash(name) followed by native(args..., H(name)) where the hash is
  // the last argument, as for class tests and per-weapon calls.
  Trace& hashThen(const char* name, uint64_t native, std::initializer_list<uint64_t> before = {}) {
    std::vector<uint64_t> args(before);
    args.push_back(H(name));
    hash(name);
    calls_.push_back({native, std::move(args), {}});
    return *this;
  }
  Trace& append(const Trace& more) {
    calls_.insert(calls_.end(), more.calls_.begin(), more.calls_.end());
    return *this;
  }
  const std::vector<sim::NativeCall>& calls() const { return calls_; }

 private:
  std::vector<sim::NativeCall> calls_;
};

// The trace with text addresses blanked, for comparison with a Trace.
inline std::vector<sim::NativeCall> comparable(std::vector<sim::NativeCall> calls) {
  for (sim::NativeCall& call : calls) {
    if (sim::takesText(call.hash)) {
      call.args[0] = 0;
    }
  }
  return calls;
}

// The two calls that open every switched-on pass.
inline Trace censusCalls() {
  return Trace()
      .call(sim::nativeHash("PLAYER::PLAYER_PED_ID"))
      .call(sim::nativeHash("PED::GET_PED_NEARBY_PEDS"),
            {1, reinterpret_cast<uintptr_t>(randomizerState.PedBuffer), kMinusOne, kMinusOne});
}

// The existence questions that close a pass, one per recorded handle asked
// about, each handle zero-extended.
inline Trace existenceCalls(std::initializer_list<int32_t> handles) {
  Trace trace;
  for (const int32_t handle : handles) {
    trace.call(sim::nativeHash("ENTITY::DOES_ENTITY_EXIST"), {static_cast<uint32_t>(handle)});
  }
  return trace;
}
