#include "sim/game.h"

#include <cstdio>

#include "sim/name_hash.h"

namespace sim {

namespace {

struct KnownNative {
  uint64_t hash;
  const char* name;
  size_t arity;    // number of arguments the game reads
  bool takesText;  // first argument is the address of a NUL-terminated text
};

constexpr KnownNative kKnownNatives[] = {
    {natives::kNameHash, "GET_HASH_KEY", 1, true},
    {natives::kSetObjectiveText, "UILOG_SET_CACHED_OBJECTIVE", 1, true},
    {natives::kPrintObjective, "UILOG_PRINT_CACHED_OBJECTIVE", 0, false},
    {natives::kClearObjective, "UILOG_CLEAR_CACHED_OBJECTIVE", 0, false},
    {natives::kClearObjectiveShown, "UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE", 0, false},
};

const KnownNative* findNative(uint64_t hash) {
  for (const KnownNative& known : kKnownNatives) {
    if (known.hash == hash) {
      return &known;
    }
  }
  return nullptr;
}

std::string hex(uint64_t value, int digits) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%0*llx", digits, static_cast<unsigned long long>(value));
  return buffer;
}

}  // namespace

std::string nativeName(uint64_t hash) {
  const KnownNative* known = findNative(hash);
  return known ? known->name : hex(hash, 16);
}

std::string describe(const NativeCall& call) {
  std::string line = nativeName(call.hash) + "(";
  const KnownNative* known = findNative(call.hash);
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (i > 0) {
      line += ", ";
    }
    line += (i == 0 && known && known->takesText) ? "\"" + call.text + "\"" : hex(call.args[i], 1);
  }
  return line + ")";
}

void Game::nativeInit(uint64_t hash) {
  if (callOpen_) {
    fail("nativeInit(" + hex(hash, 16) + ") inside the open call " + describe(pending_));
  }
  pending_.hash = hash;
  pending_.args.clear();
  pending_.text.clear();
  callOpen_ = true;
}

void Game::nativePush64(uint64_t value) {
  if (!callOpen_) {
    fail("nativePush64 outside a call");
  }
  pending_.args.push_back(value);
}

uint64_t* Game::nativeCall() {
  if (!callOpen_) {
    fail("nativeCall without nativeInit");
  }
  callOpen_ = false;
  const KnownNative* known = findNative(pending_.hash);
  const bool wellFormed = known && known->arity == pending_.args.size();
  if (wellFormed && known->takesText) {
    pending_.text = reinterpret_cast<const char*>(pending_.args[0]);
  }
  if (recordTrace_ || !wellFormed) {
    trace_.push_back(pending_);
  }
  if (!wellFormed) {
    fail((known ? "wrong argument count for " : "unknown native ") + describe(pending_));
    throw BadNativeCall(failure_);
  }
  result_ = dispatch(pending_);
  return &result_;
}

uint64_t Game::dispatch(const NativeCall& call) {
  switch (call.hash) {
    case natives::kNameHash:
      return gameNameHash(call.text);
    case natives::kSetObjectiveText:
      objectiveText_ = call.text;
      return 0;
    case natives::kPrintObjective:
      screenMessages_.push_back(objectiveText_);
      return 0;
    case natives::kClearObjective:
      objectiveText_.clear();
      return 0;
    default:
      return 0;
  }
}

void Game::fail(const std::string& what) {
  if (failure_.empty()) {
    failure_ = what;
  }
}

}  // namespace sim
