/*
 * Plays the demo's session on a loaded host and turns it into report text and verdicts.
 * playDemoTicks drives the ticks while a callback logs key taps and new screen messages. After
 * unloading, it prints the scene table, the mission's timeline and the calls the game did not
 * carry out, each followed by its claims from demo_claims, judged into Verdicts. drawDemoTimeline
 * plays the same ticks silently and returns the mission's picture instead.
 */
#include "sim/demo/demo_session.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/demo/demo_claims.h"
#include "sim/demo/timeline_svg.h"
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
  // Finds the first combat attribute call, then walks back to the player test for the same ped; if
  // there is none, the walk stops at the start of the trace. The range is half-open, so end + 1
  // takes in the closing call.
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

// What the game did not do as asked: one line a kind of call, with how
// often, and the names it was asked with, each with its count.
std::string describeNotes(const Game& game) {
  // std::map keeps kinds and names sorted, so the text is the same from run to run. Two notes of
  // one kind for A and one for B print as "  3 x kind; for A 2, B 1".
  std::map<std::string, std::map<std::string, int>> kinds;
  for (const GameNote& note : game.notes()) {
    ++kinds[note.explainKind()][note.subject()];
  }
  std::string text;
  for (const auto& [kind, subjects] : kinds) {
    int total = 0;
    std::string names;
    for (const auto& [subject, count] : subjects) {
      total += count;
      names += (names.empty() ? "" : ", ") + subject + " " + std::to_string(count);
    }
    text += "  " + std::to_string(total) + " x " + kind + "; for " + names + "\n";
  }
  return text;
}

}  // namespace

void playDemoSession(ScriptHost& host, const std::function<void()>& unload, bool showTrace,
                     Verdicts& verdicts) {
  World& world = host.game().world();
  ScenePlay play(host);
  std::string text = "Plug-in loaded: " + std::to_string(host.scriptCount()) + " script and " +
                     std::to_string(host.handlerCount()) + " keyboard handler registered.\n\n";
  // This index is kept across ticks, so each screen message is printed once, at the tick it first
  // appears.
  size_t shownMessages = 0;
  playDemoTicks(host, play, [&](int tick, bool tapped) {
    // snprintf cuts a message that does not fit into the 128-byte line.
    char line[128];
    if (tapped) {
      std::snprintf(line, sizeof line, "[tick %3d] the player presses and releases F2\n", tick);
      text += line;
    }
    const auto& messages = host.game().screenMessages();
    for (; shownMessages < messages.size(); ++shownMessages) {
      std::snprintf(line, sizeof line, "[tick %3d] on screen: %s\n", tick,
                    messages[shownMessages].c_str());
      text += line;
    }
  });
  // Unloading before the counts are read makes them include the calls made while unloading.
  unload();
  const Game& game = host.game();

  text += "\nThe default scene after " + std::to_string(kDemoTicks) + " ticks (" +
          std::to_string(game.callCount()) + " calls of the plug-in, " +
          std::to_string(game.scriptCallCount()) + " of the game's own scripts):\n\n" +
          describePeds(world, play.scene());
  printReport(text);
  const std::string scene = sceneFault(world, play.scene());
  verdicts.judge(
      "every armed living human near the player was rearmed once, the living of the gang and "
      "allies reinforced, players and the dead left alone",
      scene.empty(), scene);

  printReport(
      "\nA story mission beside the plug-in, one of the game's own scripts: its people, each tick "
      "at which someone acted on them, who, and what they hold in hand afterwards:\n\n" +
      describeMission(play, kDemoTicks));
  const MissionRun run = missionRun(play, game, kDemoTicks);
  const std::string mission = missionFault(run);
  verdicts.judge(
      "the mission went on beside the plug-in: its lasso moment went on, the dead and the horse "
      "got nothing, a scene load kept the randomizer's weapon in hand where it did not ask for "
      "the equip, its companions were rearmed but not reinforced, and the one it created "
      "without a collection was unarmed until it armed them",
      mission.empty(), mission);
  std::string measured;
  const std::string held = holdFault(run, measured);
  verdicts.judge(
      "each weapon the randomizer put in a mission person's hand stayed there until a moment of "
      "the mission took it, the person died or the session ended; held, in ticks, measured: " +
          measured,
      held.empty(), held);

  const std::string notes = describeNotes(game);
  printReport(
      "\nCalls the game took without doing what was asked (the game's answers, not "
      "faults):\n" +
      (notes.empty() ? std::string("  none\n") : notes));
  const std::string calls = callsFault(game);
  verdicts.judge(
      "every weapon and ammunition name sent is one the game has, and every call was well formed",
      calls.empty(), calls);
  if (showTrace) {
    printReport("\nThe game calls of the first rearming, in order:\n\n" + firstRearm(game));
  }
  printReport(
      "\nValues the plug-in passes that the game's own scripts never pass there, and whole calls "
      "they never make (kept on purpose; what each does in the game is not known):\n" +
      describeKnownDifferences());
}

std::string drawDemoTimeline(ScriptHost& host, const std::function<void()>& unload) {
  ScenePlay play(host);
  // The callback ignores every tick, so nothing is printed while the session plays.
  playDemoTicks(host, play, [](int, bool) {});
  unload();
  return drawTimelineSvg(play, kDemoTicks);
}

}  // namespace sim
