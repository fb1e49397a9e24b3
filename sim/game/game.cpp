/*
 * Runs the native call protocol for both the plug-in and the game's own scripts. callAs tags a
 * call with a CallerId, and nativeCall counts it per caller, checks its form, traces it, applies
 * the table's corpse policy, runs the native's rule and hands the result to an optional watcher.
 * Notes record calls taken without doing what was asked. Because notes name trace positions,
 * clearTrace drops every note except unknown names and detaches those. Callers are indexed in the
 * order they were added, with the plug-in's name first.
 */
#include "sim/game/game.h"

#include <cstdio>

#include "sim/game/game_call.h"

namespace sim {

namespace {

thread_local bool handlingCall = false;

struct HandlingCall {
  HandlingCall() { handlingCall = true; }
  ~HandlingCall() { handlingCall = false; }
};

bool isAddress(const NativeInfo& native, size_t position) {
  return native.address != Address::None && native.addressArg == position;
}

}  // namespace

bool insideGameCall() {
  return handlingCall;
}

Game::Game() : callers_{std::string(kPluginCallerName)} {}

void Game::addScript(std::unique_ptr<GameScript> script) {
  scripts_.push_back(std::move(script));
}

void Game::runScripts() {
  for (const std::unique_ptr<GameScript>& script : scripts_) {
    script->frame(*this);
  }
}

CallerId Game::addCaller(std::string name) {
  callers_.push_back(std::move(name));
  // The id is the index in callers_, so names added later get higher ids.
  return static_cast<CallerId>(callers_.size() - 1);
}

// The Calling guard restores the plug-in as caller on every exit, a BadNativeCall throw included,
// so later plug-in calls are never billed to a script.
uint32_t Game::callAs(CallerId caller, uint64_t hash, std::initializer_list<uint64_t> args) {
  struct Calling {
    Game& game;
    ~Calling() { game.caller_ = kPluginCaller; }
  } calling{*this};
  caller_ = caller;
  nativeInit(hash);
  for (const uint64_t arg : args) {
    nativePush64(arg);
  }
  // Only the low 32 bits of the result reach the script.
  return static_cast<uint32_t>(*nativeCall());
}

uint32_t ScriptNatives::call(uint64_t hash, std::initializer_list<uint64_t> args) const {
  return game_.callAs(caller_, hash, args);
}

void Game::clearTrace() {
  trace_.clear();
  // Unknown-name notes survive the clear, with SIZE_MAX marking that they no longer point into the
  // trace.
  std::erase_if(notes_, [](const GameNote& note) { return note.kind != NoteKind::UnknownName; });
  for (GameNote& note : notes_) {
    note.call = SIZE_MAX;
  }
}

std::vector<GameNote> Game::unknownNames() const {
  std::vector<GameNote> unknown;
  for (const GameNote& note : notes_) {
    if (note.kind == NoteKind::UnknownName) {
      unknown.push_back(note);
    }
  }
  return unknown;
}

void Game::nativeInit(uint64_t hash) {
  if (callOpen_) {
    fail("nativeInit(" + nativeName(hash) + ") inside the open call " + describe(pending_));
  }
  pending_.hash = hash;
  pending_.args.clear();
  pending_.caller = caller_;
  callOpen_ = true;
}

void Game::nativePush64(uint64_t value) {
  if (!callOpen_) {
    fail("nativePush64 outside a call");
  }
  pending_.args.push_back(value);
}

uint64_t* Game::nativeCall() {
  const HandlingCall handling;
  if (!callOpen_) {
    fail("nativeCall without nativeInit");
  }
  callOpen_ = false;
  // Script calls are counted apart, so callCount_ stays the plug-in's own.
  ++(pending_.caller == kPluginCaller ? callCount_ : scriptCallCount_);
  const std::string fault = checkForm(pending_);
  std::string_view text;
  if (fault.empty() && takesText(pending_.hash)) {
    text = reinterpret_cast<const char*>(pending_.args[0]);
  }
  if (recordTrace_ || !fault.empty()) {
    trace_.push_back(pending_);
    trace_.back().text = text;
  }
  if (!fault.empty()) {
    reject(fault);
  }
  const NativeInfo& native = *findNative(pending_.hash);
  GameCall call(*this, pending_, text);
  // A call on a body the table marks LeavesAsItLies returns 0 without running its rule; every
  // other outcome runs the rule.
  result_ = atCorpse(native, call) == OnCorpse::LeavesAsItLies ? 0 : native.row->rule(call);
  if (watcher_) {
    watcher_(pending_, result_);
  }
  return &result_;
}

// A call whose ped lies dead: counted, unless it only asks who the ped is,
// and kept from changing the body where the table says so.
OnCorpse Game::atCorpse(const NativeInfo& native, const GameCall& call) {
  // The questions asked of every ped met, the player test and the
  // existence questions of each pass among them, need no look at the ped.
  if (native.row->corpse == OnCorpse::NoPed || native.row->corpse == OnCorpse::Meets) {
    return OnCorpse::NoPed;
  }
  Ped* ped = call.ped();
  if (ped == nullptr || !ped->dead) {
    return OnCorpse::NoPed;
  }
  // Only plug-in calls add to the ped's own record; script calls go to a separate total.
  if (call.byPlugin()) {
    ++callsToCorpses_;
    ++ped->record.callsToCorpse;
  } else {
    ++scriptCallsToCorpses_;
  }
  return native.row->corpse;
}

std::string Game::checkForm(const NativeCall& call) const {
  const NativeInfo* native = findNative(call.hash);
  if (native == nullptr) {
    return "unknown native " + describe(call);
  }
  if (native->argc != call.args.size()) {
    return "wrong argument count for " + describe(call);
  }
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (!isAddress(*native, i) && call.args[i] > 0xffffffffu) {
      return "argument " + std::to_string(i + 1) + " not zero-extended in " + describe(call);
    }
  }
  return {};
}

// Not the plug-in's fault: kept only while the trace is, whose positions it
// names, so that long runs do not grow.
void Game::note(NoteKind kind, uint32_t hash, std::string_view name, std::string_view weapon) {
  if (recordTrace_) {
    // trace_.size()-1 is the call being handled, because nativeCall traces it before its rule
    // runs.
    notes_.push_back({kind, trace_.size() - 1, pending_.hash, hash, std::string(name), weapon});
  }
}

// A fault of the plug-in's: always kept.
void Game::noteUnknown(uint32_t hash) {
  if (!recordTrace_) {
    // With tracing off there is no position, so SIZE_MAX stands for none and no name is derived.
    notes_.push_back({NoteKind::UnknownName, SIZE_MAX, pending_.hash, hash, {}});
    return;
  }
  const size_t call = trace_.size() - 1;
  notes_.push_back(
      {NoteKind::UnknownName, call, pending_.hash, hash, hashedName(trace_, call, hash)});
}

void Game::reject(const std::string& what) {
  fail(what);
  throw BadNativeCall(what);
}

void Game::fail(const std::string& what) {
  if (failure_.empty()) {
    failure_ = what;
  }
}

}  // namespace sim
