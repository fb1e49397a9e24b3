// The game's record of the calls it received: each call with its arguments
// and the text an address argument pointed to, and each call the game did
// not do as asked (a name it does not have, a hash of the wrong kind, an
// ammunition type the weapon does not fire). Printed in the game's own
// vocabulary, native names from sim/game/native_table.h.
//
// Plain data and functions: no shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Who made a call: the plug-in's script, or one of the game's own scripts,
// numbered as the game registered it (Game::callers()).
using CallerId = uint16_t;
inline constexpr CallerId kPluginCaller = 0;
inline constexpr std::string_view kPluginCallerName = "the plug-in";

// One call as the game saw it. text holds the string an address argument
// pointed to, for the natives that take a name or a message.
struct NativeCall {
  uint64_t hash = 0;
  std::vector<uint64_t> args{};
  std::string text{};
  CallerId caller = kPluginCaller;

  bool operator==(const NativeCall&) const = default;
};

// A call the game took without doing what the plug-in asked, and why. The
// real game says nothing in these cases; the simulator notes them.
enum class NoteKind {
  UnknownName,    // a weapon or ammunition hash the game has nothing for
  WeaponForAmmo,  // a weapon's hash where the native takes an ammunition type
  AmmoForWeapon,  // an ammunition type's hash where the native takes a weapon
  NotFired,       // an ammunition type the weapon does not fire
};

struct GameNote {
  NoteKind kind;
  size_t call;                // position of the call in the trace, SIZE_MAX when not recorded
  uint64_t native;            // the native it was passed to
  uint32_t hash;              // the hash itself
  std::string name;           // its name: the game's, or for an unknown hash the text the
                              // plug-in hashed to get it, if the trace shows it
  std::string_view weapon{};  // NotFired: the weapon that does not fire it

  // One line on what the game did instead.
  std::string explain() const;
  // The same for every note of its kind and native, the name left out.
  std::string explainKind() const;
  // What differs between notes of one kind and native: the name (and for
  // NotFired, the weapon).
  std::string subject() const;
};

// The native's name (NAMESPACE::NAME), or its hash in hex.
std::string nativeName(uint64_t hash);
// Whether the native's one address argument is a text.
bool takesText(uint64_t hash);
// One line: NAME(arg, arg, ...) with a text argument quoted.
std::string describe(const NativeCall& call);
// The text whose game hash is `hash`, found in the name-hash calls of the
// trace before position `before`; empty when there is none.
std::string hashedName(std::span<const NativeCall> trace, size_t before, uint32_t hash);
// Calls [from, to) of the trace, one per line, each after the name of its
// caller (callers[call.caller]); a call the game did not do as asked is
// followed by a line that says why.
std::string describeCalls(std::span<const NativeCall> trace, size_t from, size_t to,
                          std::span<const GameNote> notes, std::span<const std::string> callers);

}  // namespace sim
