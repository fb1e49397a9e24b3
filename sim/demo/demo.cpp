// The demo on Linux: the plug-in's code, linked in, plays the default scene,
// then the long sessions. Each long session starts the plug-in's registry
// afresh, as a load of the DLL would, and runs its switched-on passes
// directly: on Linux each tick of the host costs a thread switch, more than
// the pass itself.
//   randomizer_demo [--trace]
//   randomizer_demo --rules     the game's rules and their evidence, alone
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/entry.h"
#include "host/module_state.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"
#include "sim/demo/command_line.h"
#include "sim/demo/demo_session.h"
#include "sim/demo/long_sessions.h"
#include "sim/game/natives.h"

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
    sessions.push_back(sim::playLongSession(host, model, [] {
      rearmNearbyPeds();
      forgetGonePeds();
    }));
    status = sessions.back().failure.empty() ? status : 1;
  }
  sim::printLongSessions(sessions);
  return status;
}
