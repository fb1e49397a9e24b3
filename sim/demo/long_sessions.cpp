#include "sim/demo/long_sessions.h"

#include <cstdio>

namespace sim {

std::vector<SessionModel> demoLongSessions() {
  std::vector<SessionModel> models;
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

}  // namespace sim
