#include "sim/demo/demo_session.h"

#include <cstdio>

#include <map>

#include "sim/game/known_differences.h"
#include "sim/play/demo_runs.h"
#include "sim/play/scene.h"
#include "sim/play/scene_report.h"

namespace sim {

namespace {

// The calls of one ped's first rearming: from the player test that opened
// its block to the combat attribute call that closed it. Empty when no ped
// was rearmed.
std::string firstRearm(const Game& game) {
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
    return describeCalls(trace, begin, end + 1, game.notes(), game.callers());
  }
  return {};
}

// What the game did not do as asked, each kind of call once, with how often.
void printNotes(const Game& game) {
  if (game.unknownNames().empty()) {
    std::printf("\nEvery weapon and ammunition name sent is one the game has.\n");
  }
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

int playDemoSession(ScriptHost& host, const std::function<void()>& unload, bool showTrace) {
  World& world = host.game().world();
  ScenePlay play(host);
  std::printf("Plug-in loaded: %zu script and %zu keyboard handler registered.\n\n",
              host.scriptCount(), host.handlerCount());

  size_t shownMessages = 0;
  playDemoTicks(host, play, [&](int tick, bool tapped) {
    if (tapped) {
      std::printf("[tick %3d] the player presses and releases F2\n", tick);
    }
    const auto& messages = host.game().screenMessages();
    for (; shownMessages < messages.size(); ++shownMessages) {
      std::printf("[tick %3d] on screen: %s\n", tick, messages[shownMessages].c_str());
    }
  });
  unload();

  const Game& game = host.game();
  std::printf("\nAfter %d ticks (%llu calls of the plug-in, %llu of the game's scripts):\n\n%s",
              kDemoTicks, static_cast<unsigned long long>(game.callCount()),
              static_cast<unsigned long long>(game.scriptCallCount()),
              describePeds(world, play.scene()).c_str());
  std::printf(
      "\nA story mission beside the plug-in, one of the game's own scripts: its people, each tick\n"
      "at which someone acted on them, who, and what they hold in hand afterwards:\n\n%s",
      describeMission(play, kDemoTicks).c_str());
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
  if (!game.failure().empty()) {
    std::printf("\nSimulation fault: %s\n", game.failure().c_str());
    return 1;
  }
  return 0;
}

}  // namespace sim
