// One native call as the game's rules see it (sim/game/native_rule.h): its arguments,
// the text its address argument pointed to, the world it acts on, and the
// notes the game keeps of what it did not do as asked.
//
// Made by the game for each call it takes, on the script's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sim/game/trace.h"
#include "sim/game/weapon_table.h"
#include "sim/game/world.h"

namespace sim {

class Game;

class GameCall {
 public:
  GameCall(Game& game, const NativeCall& call, std::string_view text)
      : game_(game), call_(call), text_(text) {}

  World& world() const;
  uint64_t native() const { return call_.hash; }
  // Who made the call: the plug-in, or one of the game's scripts. What the
  // game keeps of the plug-in's work alone (a ped's record) only the
  // plug-in's calls write.
  CallerId caller() const { return call_.caller; }
  bool byPlugin() const { return call_.caller == kPluginCaller; }

  // Argument i as the game reads it: a 32-bit number or handle, an amount
  // (armour, rounds), a hash, a flag, or an address.
  int32_t number(size_t i) const { return static_cast<int32_t>(hash(i)); }
  uint32_t amount(size_t i) const { return static_cast<uint32_t>(call_.args[i]); }
  uint32_t hash(size_t i) const { return static_cast<uint32_t>(call_.args[i]); }
  bool flag(size_t i) const { return call_.args[i] != 0; }
  void* address(size_t i) const { return reinterpret_cast<void*>(call_.args[i]); }
  // The text the address argument pointed to, for the natives that take one.
  std::string_view text() const { return text_; }

  // The ped whose handle is argument i, or null when there is none.
  Ped* ped(size_t i = 0) const;

  // The name of the weapon, or of the ammunition type, whose hash is
  // argument i; empty after noting a hash the game has nothing for, or one of
  // the other kind. The ammunition hash 0, the empty name, is "no type":
  // empty, and not noted.
  std::string_view weapon(size_t i);
  std::string_view ammo(size_t i);
  // The same weapon as the game knows it, with its group; null when noted.
  const GameWeapon* gameWeapon(size_t i);
  // Whether the weapon fires the ammunition type of argument ammoArg; noted
  // when both are names the game has and it does not.
  bool fires(std::string_view weapon, std::string_view ammo, size_t ammoArg);

 private:
  void note(NoteKind kind, uint32_t hash, std::string_view name, std::string_view weapon = {});

  Game& game_;
  const NativeCall& call_;
  std::string_view text_;
};

}  // namespace sim
