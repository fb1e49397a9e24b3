#include "sim/demo/closing_runs.h"

#include <cstdio>
#include <string>
#include <vector>

#include "sim/play/demo_runs.h"

namespace sim {

namespace {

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

void printBodyCalls(uint64_t sceneAsked, uint64_t sceneAlive, const SessionFigures& sessionAsked,
                    const SessionFigures& sessionAlive) {
  std::printf(
      "\nThe dead: calls the plug-in made to bodies beyond asking who they are, asking the game\n"
      "whether each ped it meets is dead, and as before 1.4.0, when it dealt with bodies as\n"
      "with the living (the game made to say that every ped lives):\n\n");
  const char* format = "  %-44s %14s %14s\n";
  std::printf(format, "", "asks the game", "as before");
  std::printf(format, "the demo's scene and its mission", std::to_string(sceneAsked).c_str(),
              std::to_string(sceneAlive).c_str());
  const std::string session =
      "a long session, " + std::to_string(sessionAsked.bodies) + " bodies among those near";
  std::printf(format, session.c_str(), std::to_string(sessionAsked.callsToBodies).c_str(),
              std::to_string(sessionAlive.callsToBodies).c_str());
  for (const SessionFigures* figures : {&sessionAsked, &sessionAlive}) {
    if (!figures->failure.empty()) {
      std::printf("Simulation fault: %s\n", figures->failure.c_str());
    }
  }
  std::fflush(stdout);
}

}  // namespace

int playDemoRuns(const FreshPlugin& plugin) {
  int status = 0;
  auto session = [&](const SessionModel& model) {
    SessionFigures figures;
    plugin.run(
        [&](ScriptHost& host) { figures = playLongSession(host, model, plugin.passes(host)); });
    status = figures.failure.empty() ? status : 1;
    return figures;
  };
  std::vector<SessionFigures> sessions;
  for (const SessionModel& model : demoLongSessions()) {
    sessions.push_back(session(model));
  }
  printLongSessions(sessions);

  uint64_t sceneCalls[2] = {};
  SessionFigures bodySessions[2];
  for (const bool alive : {false, true}) {
    plugin.run([&](ScriptHost& host) { sceneCalls[alive] = sceneCallsToBodies(host, alive); });
    bodySessions[alive] = session(bodiesSession(alive));
  }
  printBodyCalls(sceneCalls[0], sceneCalls[1], bodySessions[0], bodySessions[1]);
  return status;
}

}  // namespace sim
