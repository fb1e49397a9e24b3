#include "sim/demo/demo_session.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// Every armed living human near the player rearmed once, the living of the
// gang and allies reinforced, and players and the dead left alone.
std::string sceneFault(const World& world, const std::vector<SceneEntry>& scene) {
  for (const SceneEntry& entry : scene) {
    const Ped& ped = world.peds().at(entry.ped.handle);
    const bool armedHuman = ped.human && !ped.isPlayer && !ped.dead && !entry.ped.carried.empty();
    const bool ally = !ped.dead && !ped.isPlayer &&
                      (ped.group == "REL_GANG_DUTCHS" || ped.group == "REL_PLAYER_ALLY");
    if (ped.wasRearmed() != armedHuman || ped.record.combatAttributeChanges > 1) {
      return ped.label + (armedHuman ? " was not rearmed once" : " was rearmed");
    }
    if (ped.wasReinforced() != ally) {
      return ped.label + (ally ? " was not reinforced" : " was reinforced");
    }
    if (ped.record.callsToCorpse != 0) {
      return ped.label + " lay dead and was called";
    }
  }
  return {};
}

// The mission went on beside the plug-in: the tool moment went on, the dead
// and the horse got nothing, no call of the mission reached a body, a scene
// load that does not ask for the equip left the randomizer's weapon in
// hand, the companions were rearmed and, under the default settings, not
// reinforced, and a person created without a collection was armed by the
// mission alone.
std::string missionFault(const Game& game, const ScenePlay& play) {
  const StoryMission& mission = play.mission();
  const MissionPlan& plan = mission.plan();
  if (mission.toolMomentDoneAt() == 0) {
    return "the moment that waits on the " + std::string(plan.tool.weapon) + " never went on";
  }
  if (game.scriptCallsToCorpses() != 0) {
    return "the mission called a body";
  }
  for (size_t row = 0; row < plan.scene.size(); ++row) {
    const MissionPerson& person = plan.cast[plan.scene[row].person];
    const Ped& ped = game.world().peds().at(person.handle);
    if (!person.human && (!ped.carried.empty() || !ped.currentWeapon.empty())) {
      return person.label + " is armed";
    }
    const auto hold = play.timeline().randomizerHold(plan.scene[row].person, kDemoTicks);
    if (!plan.scene[row].equip && hold && hold->from < plan.sceneLoads &&
        hold->takenBy == "mission scene load") {
      return "the scene load took " + person.label + "'s weapon without being asked to";
    }
  }
  for (size_t i = 0; i < plan.cast.size(); ++i) {
    const MissionPerson& person = plan.cast[i];
    const Ped& ped = game.world().peds().at(person.handle);
    if (person.joinsPlayer &&
        (ped.group != "REL_COMPANION_GROUP" || !ped.wasRearmed() || ped.wasReinforced())) {
      return person.label + " was not a companion rearmed and left as tough as it was";
    }
    const std::vector<HandEvent>& events = play.timeline().of(i);
    const auto armed = std::find_if(events.begin(), events.end(),
                                    [](const HandEvent& event) { return !event.inHand.empty(); });
    if (!person.collection && person.human &&
        (ped.wasRearmed() || armed == events.end() || armed->by.empty() ||
         !armed->by.back().starts_with("mission "))) {
      return person.label + " was not unarmed until the mission armed them";
    }
  }
  return {};
}

// How long each weapon the plug-in put in a mission person's hand stayed
// there, as "Bill 120, ..." in `measured`; a fault when a hold ended other
// than by a moment of the mission, the person's death or the session's end.
std::string holdFault(const ScenePlay& play, std::string& measured) {
  const MissionPlan& plan = play.mission().plan();
  std::string fault;
  int holds = 0;
  for (size_t i = 0; i < plan.cast.size(); ++i) {
    const auto hold = play.timeline().randomizerHold(i, kDemoTicks);
    if (!hold) {
      continue;
    }
    ++holds;
    const std::string& label = plan.cast[i].label;
    measured += (measured.empty() ? "" : ", ") + label.substr(0, label.find(',')) + " " +
                std::to_string(hold->ticks);
    const bool byTheMission =
        hold->takenBy.starts_with("mission ") && hold->takenBy.find(',') == std::string::npos;
    if (!hold->takenBy.empty() && hold->takenBy != "death" && !byTheMission && fault.empty()) {
      fault = label + "'s weapon was taken by " + hold->takenBy;
    }
  }
  return holds == 0 ? "the plug-in put no weapon in a mission person's hand" : fault;
}

}  // namespace

void playDemoSession(ScriptHost& host, const std::function<void()>& unload, bool showTrace,
                     Verdicts& verdicts) {
  World& world = host.game().world();
  ScenePlay play(host);
  std::string text = "Plug-in loaded: " + std::to_string(host.scriptCount()) + " script and " +
                     std::to_string(host.handlerCount()) + " keyboard handler registered.\n\n";
  size_t shownMessages = 0;
  playDemoTicks(host, play, [&](int tick, bool tapped) {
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
  const std::string mission = missionFault(game, play);
  verdicts.judge(
      "the mission went on beside the plug-in: its lasso moment went on, the dead and the horse "
      "got nothing, a scene load kept the randomizer's weapon in hand where it did not ask for "
      "the equip, its companions were rearmed but not reinforced, and the one it created "
      "without a collection was unarmed until it armed them",
      mission.empty(), mission);
  std::string measured;
  const std::string held = holdFault(play, measured);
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
  verdicts.judge(
      "every weapon and ammunition name sent is one the game has, and every call was well formed",
      game.unknownNames().empty() && game.failure().empty(),
      !game.failure().empty()        ? game.failure()
      : !game.unknownNames().empty() ? game.unknownNames().front().explain()
                                     : std::string());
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
  playDemoTicks(host, play, [](int, bool) {});
  unload();
  return drawTimelineSvg(play, kDemoTicks);
}

}  // namespace sim
