/*
 * Turns a recorded trace of native calls into readable lines: each call becomes the native's name
 * and its arguments, and each note whose call index matches is printed under that call. Names come
 * from the native table, and an unknown hash falls back to sixteen hex digits. hashedName recovers
 * a string by scanning back for a GET_HASH_KEY call whose text hashes to the value.
 */
#include "sim/game/trace.h"

#include <cstdio>

#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"

namespace sim {

namespace {

// At least `digits` hex digits.
std::string hex(uint64_t value, int digits = 1) {
  char buffer[24];
  // The * width pads with zeros after the 0x, so hex(0x2a, 4) gives 0x002a; 24 bytes hold 0x,
  // sixteen digits and the terminator.
  std::snprintf(buffer, sizeof buffer, "0x%0*llx", digits, static_cast<unsigned long long>(value));
  return buffer;
}

// Small numbers (handles, counts, flags) in decimal; hashes, float bits and
// addresses in hex.
std::string argument(uint64_t value) {
  // The cut is at 0x10000: 65535 prints as 65535, and 65536 prints as 0x10000.
  return value < 0x10000 ? std::to_string(value) : hex(value);
}

}  // namespace

std::string nativeName(uint64_t hash) {
  const NativeInfo* native = findNative(hash);
  return native ? std::string(native->name) : hex(hash, 16);
}

bool takesText(uint64_t hash) {
  const NativeInfo* native = findNative(hash);
  return native != nullptr && native->address == Address::Text;
}

std::string describe(const NativeCall& call) {
  std::string line = nativeName(call.hash) + "(";
  const bool text = takesText(call.hash);
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (i > 0) {
      line += ", ";
    }
    // Only the first argument of a text-taking native is shown as the call's quoted text; its
    // later arguments still print as numbers.
    line += (i == 0 && text) ? "\"" + call.text + "\"" : argument(call.args[i]);
  }
  return line + ")";
}

std::string hashedName(std::span<const NativeCall> trace, size_t before, uint32_t hash) {
  // Only calls before index `before`, capped at the trace's size, are searched, latest first, so
  // the nearest matching GET_HASH_KEY wins; the result is empty when none matches.
  for (size_t i = std::min(before, trace.size()); i > 0; --i) {
    const NativeCall& call = trace[i - 1];
    if (call.hash == nativeHash("MISC::GET_HASH_KEY") && gameNameHash(call.text) == hash) {
      return call.text;
    }
  }
  return {};
}

std::string GameNote::explain() const {
  // An empty name falls back to the hash in hex.
  const std::string shown = name.empty() ? hex(hash) : name;
  switch (kind) {
    case NoteKind::UnknownName:
      return "the game has no " + shown + ": it answers no and does nothing";
    case NoteKind::WeaponForAmmo:
      return shown + " is a weapon, and " + nativeName(native) +
             " takes an ammunition type: the game does nothing";
    case NoteKind::AmmoForWeapon:
      return shown + " is an ammunition type, and " + nativeName(native) +
             " takes a weapon: the game does nothing";
    case NoteKind::NotFired:
      return std::string(weapon) + " does not fire " + shown + ": the game does nothing";
  }
  // A kind outside the four cases still yields the shown name.
  return shown;
}

std::string GameNote::explainKind() const {
  switch (kind) {
    case NoteKind::UnknownName:
      return "names the game does not have: it answers no and does nothing";
    case NoteKind::WeaponForAmmo:
      return "a weapon's hash where " + nativeName(native) +
             " takes an ammunition type: the game does nothing";
    case NoteKind::AmmoForWeapon:
      return "an ammunition type's hash where " + nativeName(native) +
             " takes a weapon: the game does nothing";
    case NoteKind::NotFired:
      return "an ammunition type the weapon does not fire, to " + nativeName(native) +
             ": the game does nothing";
  }
  return {};
}

std::string GameNote::subject() const {
  const std::string shown = name.empty() ? hex(hash) : name;
  // Only NotFired adds the weapon, as in "weapon with ammo".
  return kind == NoteKind::NotFired ? std::string(weapon) + " with " + shown : shown;
}

std::string describeCalls(std::span<const NativeCall> trace, size_t from, size_t to,
                          std::span<const GameNote> notes, std::span<const std::string> callers) {
  std::string text;
  // A `to` past the trace's end is capped there, and a `from` at or after `to` gives empty text.
  for (size_t i = from; i < to && i < trace.size(); ++i) {
    const CallerId caller = trace[i].caller;
    // A caller id with no registered name prints as "caller" followed by its number.
    text += (caller < callers.size() ? callers[caller] : "caller " + std::to_string(caller)) +
            ": " + describe(trace[i]) + "\n";
    // Every note is checked for each call, so several notes on one call all print, in the notes'
    // order.
    for (const GameNote& note : notes) {
      if (note.call == i) {
        text += "    ^ " + note.explain() + "\n";
      }
    }
  }
  return text;
}

}  // namespace sim
