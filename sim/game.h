// The game's side of the native call protocol: it takes the calls the
// plug-in makes through the host, answers them from its own state, and keeps
// a trace of every call for tests and the demo.
//
// A native the simulator does not know, or one called with the wrong number
// of arguments (a crash in the real game), is recorded, marks the run as
// failed and raises BadNativeCall into the script.
//
// Called on the script's thread while the host waits, and read by the host
// between ticks; the host's turn-taking orders the two.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

// The natives the simulator knows, by their hashes.
namespace natives {
inline constexpr uint64_t kNameHash = 0xfd340785adf8cfb7;
inline constexpr uint64_t kSetObjectiveText = 0xfa233f8fe190514c;
inline constexpr uint64_t kPrintObjective = 0xe9990552dec71600;
inline constexpr uint64_t kClearObjective = 0xa3108d6981a5cadb;
inline constexpr uint64_t kClearObjectiveShown = 0xdff0d417277b41f8;
}  // namespace natives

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
// One line: name(arg, arg, ...) with the text argument quoted.
std::string describe(const NativeCall& call);

struct BadNativeCall : std::logic_error {
  using std::logic_error::logic_error;
};

class Game {
 public:
  // The three steps of the protocol, in the order the host receives them.
  void nativeInit(uint64_t hash);
  void nativePush64(uint64_t value);
  uint64_t* nativeCall();

  const std::vector<NativeCall>& trace() const { return trace_; }
  void clearTrace() { trace_.clear(); }
  // Off in benchmarks, so that only the plug-in's own work is measured.
  void setTraceRecording(bool on) { recordTrace_ = on; }

  // Messages shown to the player, oldest first.
  const std::vector<std::string>& screenMessages() const { return screenMessages_; }

  // The first protocol or dispatch fault of the run, or empty.
  const std::string& failure() const { return failure_; }

 private:
  uint64_t dispatch(const NativeCall& call);
  void fail(const std::string& what);

  NativeCall pending_;
  bool callOpen_ = false;
  uint64_t result_ = 0;
  bool recordTrace_ = true;
  std::vector<NativeCall> trace_;
  std::string objectiveText_;
  std::vector<std::string> screenMessages_;
  std::string failure_;
};

}  // namespace sim
