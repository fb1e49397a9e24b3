// The demo on Linux: the plug-in's code, linked in, plays the default scene,
// then the long sessions, then the dead. Each run after the first starts the
// plug-in afresh, as a load of the DLL would; a long session runs its
// switched-on passes directly: on Linux each tick of the host costs a thread
// switch, more than the pass itself.
//   randomizer_demo [--trace]
//   randomizer_demo --rules     the game's rules and their evidence, alone
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/entry.h"
#include "host/module_state.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"
#include "sim/demo/bodies.h"
#include "sim/demo/command_line.h"
#include "sim/demo/demo_session.h"
#include "sim/demo/long_sessions.h"
#include "sim/game/natives.h"

namespace {

void directPass() {
  rearmNearbyPeds();
  forgetGonePeds();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--rules") == 0) {
    std::fputs(sim::describeRules().c_str(), stdout);
    return 0;
  }
  int status = 0;
  {
    sim::ScriptHost host;
    host.load(moduleEntry);
    status = sim::playDemoSession(
        host, [&host] { host.unload(); }, sim::demoShowsTrace(argc, argv, 1));
  }
  std::vector<sim::SessionFigures> sessions;
  for (const sim::SessionModel& model : sim::demoLongSessions()) {
    sim::ScriptHost host;
    resetModuleState();
    sessions.push_back(sim::playLongSession(host, model, directPass));
    status = sessions.back().failure.empty() ? status : 1;
  }
  sim::printLongSessions(sessions);

  uint64_t sceneCalls[2] = {};
  sim::SessionFigures bodySessions[2];
  for (const bool alive : {false, true}) {
    {
      sim::ScriptHost host;
      resetModuleState();
      host.load(moduleEntry);
      sceneCalls[alive] = sim::sceneCallsToBodies(host, alive);
      host.unload();
    }
    sim::ScriptHost host;
    resetModuleState();
    bodySessions[alive] = sim::playLongSession(host, sim::bodiesSession(alive), directPass);
    status = bodySessions[alive].failure.empty() ? status : 1;
  }
  sim::printBodies(sceneCalls[0], sceneCalls[1], bodySessions[0], bodySessions[1]);
  return status;
}
