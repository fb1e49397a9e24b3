/*
 * Plays the demo session and prints its report. It places the default scene in the host's world
 * and plays 300 ticks of 33 ms, tapping F2 at ticks 10 and 250. Each tick it prints the screen
 * messages that are new. After that it unloads the plug-in and prints the ped table, the game's
 * notes, optionally the calls of the first rearming, and the known differences. The remaining
 * functions build the long-session models, print their results and format the native rule table.
 */
#include "sim/demo_session.h"

#include <cstdio>
#include <cstring>

#include <map>

#include "sim/keys.h"
#include "sim/known_differences.h"
#include "sim/scene.h"
#include "sim/scene_report.h"

namespace sim {

namespace {

constexpr uint32_t kFrameMs = 33;
constexpr int kTicks = 300;

// The calls of one ped's first rearming: from the player test that opened
// its block to the combat attribute call that closed it. Empty when no ped
// was rearmed.
std::string firstRearm(const Game& game) {
  // Finds the first combat-attribute call, then walks back to the player test on the same ped,
  // which opens the block. If there is no such test, the walk stops at index 0 and the description
  // starts at the trace's first call.
  const auto& trace = game.trace();
  for (size_t end = 0; end < trace.size(); ++end) {
    if (trace[end].hash != nativeHash("PED::SET_PED_COMBAT_ATTRIBUTES")) {
      continue;
    }
    const uint64_t ped = trace[end].args[0];
    size_t begin = end;
    while (begin > 0 && !(trace[begin].hash == nativeHash("PED::IS_PED_A_PLAYER") &&
                          trace[begin].args[0] == ped)) {
      --begin;
    }
    return describeCalls(trace, begin, end + 1, game.notes());
  }
  return {};
}

// What the game did not do as asked, each kind of call once, with how often.
void printNotes(const Game& game) {
  // The all-known sentence is printed only when no unknown name was noted; the per-kind counts
  // follow in either case.
  if (game.unknownNames().empty()) {
    std::printf("\nEvery weapon and ammunition name sent is one the game has.\n");
  }
  // Keyed by the explanation text, so identical explanations merge into one count and print in
  // sorted order, not in the order they were seen.
  std::map<std::string, int> counts;
  for (const GameNote& note : game.notes()) {
    ++counts[note.explain()];
  }
  if (!counts.empty()) {
    std::printf("\nCalls the game took without doing what was asked:\n");
  }
  for (const auto& [what, count] : counts) {
    std::printf("  %3d x %s\n", count, what.c_str());
  }
}

}  // namespace

std::string describeRules() {
  std::string text;
  for (const NativeInfo& native : kNativeTable) {
    text += std::string(native.name) + ", " + std::to_string(native.argc) +
            (native.argc == 1 ? " argument" : " arguments") +
            "\n  does:     " + std::string(native.does) +
            "\n  evidence: " + std::string(native.evidence) + "\n";
  }
  return text;
}

std::vector<SessionModel> demoLongSessions() {
  std::vector<SessionModel> models;
  // Three models for each reuse order, six in all: the defaults, the registry keeping the gone,
  // and counters reset at each load.
  for (const SlotReuse reuse : {SlotReuse::FirstInFirstOut, SlotReuse::LastInFirstOut}) {
    models.push_back({.reuse = reuse});
    models.push_back({.reuse = reuse, .registryForgets = false});
    models.push_back({.reuse = reuse, .counters = CountersOnLoad::Reset});
  }
  return models;
}

void printLongSessions(const std::vector<SessionFigures>& sessions) {
  std::printf(
      "\nLong sessions: people come near and go, other entities take handles and give them back,\n"
      "a load every 30,000 passes; the game hands its handles out again. Armed humans who came\n"
      "near, and how many kept their own weapons because their handle was taken as handled:\n\n%s",
      describeSessions(sessions).c_str());
  for (const SessionFigures& figures : sessions) {
    if (!figures.failure.empty()) {
      std::printf("Simulation fault: %s\n", figures.failure.c_str());
    }
  }
  std::fflush(stdout);
}

bool demoShowsTrace(int argc, char** argv, int firstOption) {
  // The flag is found at any position from firstOption on.
  for (int i = firstOption; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0) {
      return true;
    }
  }
  return false;
}

int playDemoSession(ScriptHost& host, const std::function<void()>& unload, bool showTrace) {
  World& world = host.game().world();
  const std::vector<SceneEntry> scene = defaultScene();
  populate(world, scene);
  std::printf("Plug-in loaded: %zu script and %zu keyboard handler registered.\n\n",
              host.scriptCount(), host.handlerCount());

  // Counts the messages already printed, so each one is printed once, on the tick it first
  // appears.
  size_t shownMessages = 0;
  for (int tick = 1; tick <= kTicks; ++tick) {
    if (tick == 10 || tick == 250) {
      std::printf("[tick %3d] the player presses and releases F2\n", tick);
      host.tapKey(kKeyF2);
    }
    // The scene is moved before the host's tick, so the plug-in sees this tick's people.
    updateNearby(world, scene, tick);
    host.runTicks(1, kFrameMs);
    const auto& messages = host.game().screenMessages();
    for (; shownMessages < messages.size(); ++shownMessages) {
      std::printf("[tick %3d] on screen: %s\n", tick, messages[shownMessages].c_str());
    }
  }
  // Unloading comes before any figures are read, so game calls made while unloading are in the
  // call count and the table.
  unload();

  const Game& game = host.game();
  std::printf("\nAfter %d ticks (%llu game calls):\n\n%s", kTicks,
              static_cast<unsigned long long>(game.callCount()),
              describePeds(world, scene).c_str());
  printNotes(game);
  if (showTrace) {
    std::printf("\nThe game calls of the first rearming, in order:\n\n%s",
                firstRearm(game).c_str());
  }
  std::printf(
      "\nValues the plug-in passes that the game's own scripts never pass there, and whole calls\n"
      "they never make (kept as the plug-in is specified; what each does in the game is not\n"
      "known):\n%s",
      describeKnownDifferences().c_str());
  std::fflush(stdout);
  // Everything is printed even after a fault; only the return code marks it.
  if (!game.failure().empty()) {
    std::printf("\nSimulation fault: %s\n", game.failure().c_str());
    return 1;
  }
  return 0;
}

}  // namespace sim
