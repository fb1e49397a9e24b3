// The game's own scripts, as the game runs them: each once a frame, before
// the plug-in's script, acting on the world only through natives, with the
// same table and rules as the plug-in's calls (sim/game/native_table.h). A
// script calls under a caller's name that the game registered for it, so
// that the trace says who made each call.
//
// Run by the game on the host's thread, between the plug-in's ticks.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "sim/game/trace.h"

namespace sim {

class Game;

class GameScript {
 public:
  virtual ~GameScript() = default;
  // One frame of the script.
  virtual void frame(Game& game) = 0;
};

// How a script's argument travels in a 64-bit slot, as the game's own
// script machine passes it: integers, handles, hashes and flags as 32 bits
// zero-extended, floats as their 32-bit pattern, a variable as its address.
inline uint64_t scriptArg(int32_t value) {
  return static_cast<uint32_t>(value);
}
inline uint64_t scriptArg(uint32_t value) {
  return value;
}
inline uint64_t scriptArg(bool value) {
  return value ? 1 : 0;
}
inline uint64_t scriptArg(float value) {
  return std::bit_cast<uint32_t>(value);
}
inline uint64_t scriptArg(uint64_t* variable) {
  return reinterpret_cast<uintptr_t>(variable);
}

// A game script's way to the natives: each call goes through the game's
// protocol under the script's caller, and answers the low 32 bits.
class ScriptNatives {
 public:
  ScriptNatives(Game& game, CallerId caller) : game_(game), caller_(caller) {}

  template <typename... Args>
  uint32_t operator()(uint64_t hash, Args... args) const {
    return call(hash, {scriptArg(args)...});
  }

 private:
  uint32_t call(uint64_t hash, std::initializer_list<uint64_t> args) const;

  Game& game_;
  CallerId caller_;
};

}  // namespace sim
