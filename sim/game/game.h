// The game's side of the native call protocol: it takes the calls the
// plug-in makes through the host, and those of its own scripts
// (sim/game/game_script.h), checks their form, keeps a trace of them with
// who made each, and answers and applies each by its rule
// (sim/game/native_table.h, sim/game/native_rule.h).
//
// A native the game does not have, one called with the wrong number of
// arguments or with a 32-bit argument that is not zero-extended (a crash in
// the real game), is recorded, marks the run as failed and raises
// BadNativeCall into the script. A weapon or ammunition name the game does
// not have is no fault: the game answers no and does nothing, as the real
// one does, and the simulator notes it (notes(), unknownNames()). So it does
// with a weapon's hash where a native takes an ammunition type, or the other
// way round, and with an ammunition type set for a weapon that does not
// fire it.
//
// Called on the script's thread while the host waits, and read by the host
// between ticks; the host's turn-taking orders the two.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sim/game/game_script.h"
#include "sim/game/native_table.h"
#include "sim/game/trace.h"
#include "sim/game/world.h"

namespace sim {

class GameCall;

// True while the game handles a native call on this thread: lets a test
// tell the plug-in's own allocations from the game's.
bool insideGameCall();

struct BadNativeCall : std::logic_error {
  using std::logic_error::logic_error;
};

class Game {
 public:
  Game();

  // The three steps of the protocol, in the order the host receives them.
  void nativeInit(uint64_t hash);
  void nativePush64(uint64_t value);
  uint64_t* nativeCall();

  // The game's own scripts: each added with the names it calls under, and
  // run once a frame, in the order added, before the plug-in's script.
  void addScript(std::unique_ptr<GameScript> script);
  void runScripts();
  // A name a script calls under, for the trace: returns its caller.
  CallerId addCaller(std::string name);
  // Every caller's name, by CallerId: kPluginCaller is the plug-in.
  const std::vector<std::string>& callers() const { return callers_; }
  // One call of a game script, through the same protocol as the plug-in's.
  uint32_t callAs(CallerId caller, uint64_t hash, std::initializer_list<uint64_t> args);

  World& world() { return world_; }
  const World& world() const { return world_; }

  const std::vector<NativeCall>& trace() const { return trace_; }
  // Drops the trace, and the notes that only explain it: unknown names stay,
  // without a position.
  void clearTrace();
  // Off in benchmarks, so that only the plug-in's own work is measured.
  void setTraceRecording(bool on) { recordTrace_ = on; }
  // The plug-in's calls so far, and the game scripts'.
  uint64_t callCount() const { return callCount_; }
  uint64_t scriptCallCount() const { return scriptCallCount_; }
  // Called with each well-formed call and the game's answer, after the rule
  // has applied it: lets a long session follow what the plug-in asks
  // without recording the trace.
  using CallWatcher = std::function<void(const NativeCall& call, uint64_t answer)>;
  void setCallWatcher(CallWatcher watcher) { watcher_ = std::move(watcher); }

  // Every call the game did not do as asked, in order, at its position in
  // the trace. Only unknown names are kept while the trace is off.
  const std::vector<GameNote>& notes() const { return notes_; }
  // The notes of hashes the game has nothing for: faults of the plug-in's.
  std::vector<GameNote> unknownNames() const;

  // Messages shown to the player, oldest first.
  const std::vector<std::string>& screenMessages() const { return world_.screen().messages; }

  // Calls the plug-in made to peds lying dead, beyond asking who they are:
  // the natives table's corpse column says which count. The game's scripts'
  // are counted apart.
  uint64_t callsToCorpses() const { return callsToCorpses_; }
  uint64_t scriptCallsToCorpses() const { return scriptCallsToCorpses_; }

  // The first protocol fault of the run, or empty.
  const std::string& failure() const { return failure_; }

 private:
  OnCorpse atCorpse(const NativeInfo& native, const GameCall& call);
  // Empty when the call is well formed, else what is wrong with it.
  std::string checkForm(const NativeCall& call) const;
  [[noreturn]] void reject(const std::string& what);
  void fail(const std::string& what);

  // The rules note through the call they are given.
  friend class GameCall;
  void note(NoteKind kind, uint32_t hash, std::string_view name, std::string_view weapon);
  void noteUnknown(uint32_t hash);

  NativeCall pending_;
  bool callOpen_ = false;
  uint64_t result_ = 0;
  bool recordTrace_ = true;
  CallerId caller_ = kPluginCaller;  // who makes the calls now
  uint64_t callCount_ = 0;
  uint64_t scriptCallCount_ = 0;
  uint64_t callsToCorpses_ = 0;
  uint64_t scriptCallsToCorpses_ = 0;
  std::vector<std::string> callers_;
  std::vector<std::unique_ptr<GameScript>> scripts_;
  std::vector<NativeCall> trace_;
  std::vector<GameNote> notes_;
  CallWatcher watcher_;
  World world_;
  std::string failure_;
};

}  // namespace sim
