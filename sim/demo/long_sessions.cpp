/*
 * Builds the six long-session models and the two body runs, plays each with its own freshly loaded
 * plug-in, and prints their figures. Any session whose figures carry a failure sets the returned
 * status to 1, and it stays 1 for all later sessions.
 */
#include "sim/demo/long_sessions.h"

#include <cstdio>

#include "sim/demo/bodies.h"

namespace sim {

std::vector<SessionModel> demoLongSessions() {
  std::vector<SessionModel> models;
  // Each reuse order gets three models: the defaults, the registry keeping the gone, and counters
  // reset at each load.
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
  // Indexing by the bool puts the dead at 0 and the living at 1. Each body scene and each body
  // session loads the plug-in afresh.
  for (const bool alive : {false, true}) {
    plugin.run([&](ScriptHost& host) { sceneCalls[alive] = sceneCallsToBodies(host, alive); });
    bodySessions[alive] = session(bodiesSession(alive));
  }
  printBodies(sceneCalls[0], sceneCalls[1], bodySessions[0], bodySessions[1]);
  return status;
}

}  // namespace sim
