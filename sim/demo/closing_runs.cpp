/*
 * Plays the demo's closing runs, each in a freshly loaded plug-in through FreshPlugin::run, and
 * prints each as a report followed by a verdict. The long sessions come first. Then come the dead,
 * scene and session, each once asking the game and once with every ped alive. The scene under a
 * settings file follows, and last a long session under a weighted pool. Progress notes name each
 * run as it starts, and Verdicts receives one pass or fault per printed section.
 */
#include "sim/demo/closing_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "sim/demo/demo_claims.h"
#include "sim/game/name_hash.h"
#include "sim/game/thousands.h"
#include "sim/game/weapon_table.h"
#include "sim/play/demo_runs.h"
#include "sim/play/scene_report.h"

namespace sim {

namespace {

// What the rearmed of a session were given: how many main weapons, the most
// given and the range of the others.
std::string describeMainWeapons(const SessionFigures& figures) {
  // An empty tally yields no line; max_element would return end on it, which the code below
  // dereferences.
  if (figures.mainWeapons.empty()) {
    return {};
  }
  // The weapon given most; on a tie max_element keeps the first in iteration order.
  const auto most = std::max_element(
      figures.mainWeapons.begin(), figures.mainWeapons.end(),
      [](const auto& one, const auto& other) { return one.second < other.second; });
  // fewest and others become the least and greatest counts among the remaining weapons; with only
  // one weapon they stay at UINT64_MAX and 0.
  uint64_t fewest = UINT64_MAX;
  uint64_t others = 0;
  for (const auto& [weapon, count] : figures.mainWeapons) {
    if (weapon != most->first) {
      fewest = std::min(fewest, count);
      others = std::max(others, count);
    }
  }
  // The shown name drops everything up to and including the first underscore, so A_B shows as B;
  // with no underscore find gives npos, npos + 1 wraps to 0 and the whole name stays.
  const std::string_view name = std::string_view(most->first).substr(most->first.find('_') + 1);
  return "The rearmed of the first session got " + std::to_string(figures.mainWeapons.size()) +
         " different main weapons: " + std::string(name) + " " + withThousands(most->second) +
         " times, each other " + withThousands(fewest) + " to " + withThousands(others) +
         " times.\n";
}

void printLongSessions(const std::vector<SessionFigures>& sessions, Verdicts& verdicts) {
  // The heading describes only the first session's model, and the weapon line is the first
  // session's too.
  printReport(
      "\nLong sessions: " + describeModelNumbers(sessions.front().model) +
      "; the game hands its handles out again. The handles taken and the passes played, armed "
      "humans who came near (armed), how many were rearmed and how many kept their own weapons "
      "because their handle was taken as handled (skipped), the most records the registry held "
      "(max) and the existence questions a pass (asked):\n\n" +
      describeSessions(sessions) + describeMainWeapons(sessions.front()));
  // An empty fault string means every session passed, and the verdict passes exactly then.
  const std::string fault = newcomerFault(sessions);
  verdicts.judge(
      "with the registry forgetting the gone, every armed newcomer is rearmed, in every reuse "
      "order, counters kept or reset",
      fault.empty(), fault);
}

void printBodyCalls(uint64_t sceneAsked, uint64_t sceneAlive, const SessionFigures& sessionAsked,
                    const SessionFigures& sessionAlive, Verdicts& verdicts) {
  std::string text =
      "\nThe dead: calls the plug-in made to bodies beyond asking who they are, asking the game "
      "whether each ped it meets is dead, and as before 1.4.0, when it dealt with bodies as with "
      "the living (the game made to say that every ped lives):\n\n";
  // Each row is formatted into a fixed buffer before it is appended; snprintf cuts a row longer
  // than 159 characters.
  char line[160];
  const char* format = "  %-44s %14s %14s\n";
  std::snprintf(line, sizeof line, format, "", "asks the game", "as before");
  text += line;
  std::snprintf(line, sizeof line, format, "the demo's scene and its mission",
                std::to_string(sceneAsked).c_str(), std::to_string(sceneAlive).c_str());
  text += line;
  const std::string session =
      "a long session, " + std::to_string(sessionAsked.bodies) + " bodies among those near";
  std::snprintf(line, sizeof line, format, session.c_str(),
                std::to_string(sessionAsked.callsToBodies).c_str(),
                std::to_string(sessionAlive.callsToBodies).c_str());
  text += line;
  printReport(text);
  // The failure of the all-alive run is taken only when the body check found nothing, so at most
  // one fault is reported.
  std::string fault = bodiesFault(sceneAsked, sessionAsked);
  if (fault.empty()) {
    fault = sessionAlive.failure;  // the game's, in the run beside it
  }
  verdicts.judge("asking the game, the plug-in makes no call to a body", fault.empty(), fault);
}

void playSettingsScene(const FreshPlugin& plugin, Verdicts& verdicts) {
  std::string text =
      "\nThe same scene, with a companion of a mission riding along, played with this "
      "Randomizer_Config.ini:\n\n" +
      std::string(kDemoSettings) + "\n";
  std::string fault;
  // The settings folder and the scene are built inside the run with this host, and the messages,
  // peds and fault are all read from it before the run ends.
  plugin.run([&](ScriptHost& host) {
    SettingsFolder folder(kDemoSettings);
    ScenePlay play(host, settingsScene());
    playDemoTicks(host, play, [](int, bool) {});
    for (const std::string& message : host.game().screenMessages()) {
      text += "on screen: " + message + "\n";
    }
    text += '\n';
    text += describePeds(host.game().world(), play.scene());
    fault = settingsFault(host.game().world(), play.scene(), host.game().screenMessages());
  });
  printReport(text);
  verdicts.judge(
      "the player saw the typo's line named, and the rest of the file applied: the lawmen kept "
      "their own weapons, the companion was reinforced and rearmed, nobody got dynamite",
      fault.empty(), fault);
}

// The weapons handed out under the weighted pool, each beside the share its
// weight gives it.
void printWeightedSession(const SessionFigures& figures, Verdicts& verdicts) {
  // given totals every main weapon handed out and is the denominator of each share.
  uint64_t given = 0;
  for (const auto& [weapon, count] : figures.mainWeapons) {
    given += count;
  }
  std::string text = "\nA long session of " + withThousands(weightedSession().handles) +
                     " handles with this pool:\n\n" + std::string(kWeightedPool) +
                     "\nThe main weapons of the " + withThousands(given) +
                     " rearmed, each beside the share its weight gives it:\n\n";
  char line[120];
  std::snprintf(line, sizeof line, "  %-40s %8s %8s %9s\n", "", "given", "share", "expected");
  text += line;
  for (const auto& [weapon, count] : figures.mainWeapons) {
    // With nothing given, every share reads 0 instead of dividing by zero.
    const double share = given == 0 ? 0 : static_cast<double>(count) / static_cast<double>(given);
    // Each row sets the observed share beside weightedShare, both as percentages; for example 250
    // of 1,000 given shows 25.00%.
    std::snprintf(line, sizeof line, "  %-40s %8s %7.2f%% %8.2f%%\n", weapon.c_str(),
                  withThousands(count).c_str(), 100 * share, 100 * weightedShare(weapon));
    text += line;
  }
  printReport(text);
  const std::string fault = weightedFault(figures);
  verdicts.judge(
      "under a weighted pool each weapon came as often as its weight says, within five standard "
      "deviations, and no shotgun came",
      fault.empty(), fault);
}

}  // namespace

void playDemoRuns(const FreshPlugin& plugin, Verdicts& verdicts) {
  Progress progress;
  // Plays one model in its own fresh plug-in, with that host's passes, and returns its figures
  // once a progress note has named it.
  auto session = [&](const SessionModel& model) {
    progress.note("a long session: " + describeModel(model));
    SessionFigures figures;
    plugin.run(
        [&](ScriptHost& host) { figures = playLongSession(host, model, plugin.passes(host)); });
    return figures;
  };
  std::vector<SessionFigures> sessions;
  for (const SessionModel& model : demoLongSessions()) {
    sessions.push_back(session(model));
  }
  printLongSessions(sessions, verdicts);

  // Both arrays are indexed by the alive flag, 0 asking the game and 1 with every ped alive,
  // matching the argument order of printBodyCalls.
  uint64_t sceneCalls[2] = {};
  SessionFigures bodySessions[2];
  // Each flag takes two fresh plug-ins: one for the scene and one for the body session.
  for (const bool alive : {false, true}) {
    progress.note(alive ? "the dead, as before 1.4.0" : "the dead, asking the game");
    plugin.run([&](ScriptHost& host) { sceneCalls[alive] = sceneCallsToBodies(host, alive); });
    bodySessions[alive] = session(bodiesSession(alive));
  }
  printBodyCalls(sceneCalls[0], sceneCalls[1], bodySessions[0], bodySessions[1], verdicts);
  progress.note("the scene with a settings file");
  playSettingsScene(plugin, verdicts);
  progress.note("a long session with a weighted pool");
  SessionFigures weighted;
  // The weighted pool's settings are put in place inside the run, before the session plays.
  plugin.run([&](ScriptHost& host) {
    SettingsFolder folder(kWeightedPool);
    weighted = playLongSession(host, weightedSession(), plugin.passes(host));
  });
  printWeightedSession(weighted, verdicts);
}

}  // namespace sim
