// The game's side of the native call protocol: it takes the calls the
// plug-in makes through the host, answers them from the world, applies their
// effects to the world, and keeps a trace of every call.
//
// A native the simulator does not know, one called with the wrong number of
// arguments or with a 32-bit argument that is not zero-extended (a crash in
// the real game), is recorded, marks the run as failed and raises
// BadNativeCall into the script. So does a weapon or ammunition hash the
// game has no weapon or ammunition for.
//
// Called on the script's thread while the host waits, and read by the host
// between ticks; the host's turn-taking orders the two.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sim/natives.h"
#include "sim/world.h"

namespace sim {

// One call as the game saw it. text holds the string an address argument
// pointed to, for the natives that take a name or a message.
struct NativeCall {
  uint64_t hash = 0;
  std::vector<uint64_t> args;
  std::string text;

  bool operator==(const NativeCall&) const = default;
};

// A readable name for a known native, or its hash in hex.
std::string nativeName(uint64_t hash);
// Whether the native's first argument is the address of a text.
bool takesText(uint64_t hash);
// One line: name(arg, arg, ...) with the text argument quoted.
std::string describe(const NativeCall& call);

// True while the game handles a native call on this thread: lets a test
// tell the plug-in's own allocations from the game's.
bool insideGameCall();

struct BadNativeCall : std::logic_error {
  using std::logic_error::logic_error;
};

class Game {
 public:
  // The three steps of the protocol, in the order the host receives them.
  void nativeInit(uint64_t hash);
  void nativePush64(uint64_t value);
  uint64_t* nativeCall();

  World& world() { return world_; }
  const World& world() const { return world_; }

  const std::vector<NativeCall>& trace() const { return trace_; }
  void clearTrace() { trace_.clear(); }
  // Off in benchmarks, so that only the plug-in's own work is measured.
  void setTraceRecording(bool on) { recordTrace_ = on; }
  uint64_t callCount() const { return callCount_; }

  // Messages shown to the player, oldest first.
  const std::vector<std::string>& screenMessages() const { return screenMessages_; }

  // The first protocol or dispatch fault of the run, or empty.
  const std::string& failure() const { return failure_; }

 private:
  // Empty when the call is well formed, else what is wrong with it.
  std::string checkForm(const NativeCall& call) const;
  uint64_t dispatch(const NativeCall& call, std::string_view text);
  uint64_t census(const NativeCall& call);
  uint64_t classTest(uint64_t test, uint32_t weapon) const;
  uint64_t hasWeapon(int32_t ped, uint32_t weapon);
  uint64_t isArmed(int32_t ped, uint32_t mask);
  void applyToPed(const NativeCall& call);
  std::string_view knownWeapon(uint64_t hash);
  std::string_view knownAmmo(uint64_t hash);
  [[noreturn]] void reject(const std::string& what);
  void fail(const std::string& what);

  NativeCall pending_;
  bool callOpen_ = false;
  uint64_t result_ = 0;
  bool recordTrace_ = true;
  uint64_t callCount_ = 0;
  std::vector<NativeCall> trace_;
  World world_;
  std::string objectiveText_;
  std::vector<std::string> screenMessages_;
  std::string failure_;
};

}  // namespace sim
