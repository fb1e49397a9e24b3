// The stand-in host's process: the game and the script host live in the
// stand-in ScriptHookRDR2.dll, which the plug-ins import from as from the
// real one.
//   standin_runner demo <plugin.asi> [--trace]   the demo with a real DLL
//   standin_runner ping                          starts and ends (Wine's prefix)
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "sim/demo/bodies.h"
#include "sim/demo/command_line.h"
#include "sim/demo/demo_session.h"
#include "sim/demo/long_sessions.h"
#include "sim/host/plugin_win32.h"
#include "sim/host/script_host.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "demo" && argc >= 3) {
      int status = 0;
      {
        sim::ScriptHost host;
        sim::LoadedPlugin plugin(argv[2]);
        status = sim::playDemoSession(
            host, [&plugin] { plugin.unload(); }, sim::demoShowsTrace(argc, argv, 3));
      }
      // Each long session loads the DLL afresh, with an empty registry.
      std::vector<sim::SessionFigures> sessions;
      for (const sim::SessionModel& model : sim::demoLongSessions()) {
        sim::ScriptHost host;
        sim::LoadedPlugin plugin(argv[2]);
        sessions.push_back(sim::playLongSession(host, model, sim::tickedPasses(host)));
        status = sessions.back().failure.empty() ? status : 1;
      }
      sim::printLongSessions(sessions);

      uint64_t sceneCalls[2] = {};
      sim::SessionFigures bodySessions[2];
      for (const bool alive : {false, true}) {
        {
          sim::ScriptHost host;
          sim::LoadedPlugin plugin(argv[2]);
          sceneCalls[alive] = sim::sceneCallsToBodies(host, alive);
        }
        sim::ScriptHost host;
        sim::LoadedPlugin plugin(argv[2]);
        bodySessions[alive] =
            sim::playLongSession(host, sim::bodiesSession(alive), sim::tickedPasses(host));
        status = bodySessions[alive].failure.empty() ? status : 1;
      }
      sim::printBodies(sceneCalls[0], sceneCalls[1], bodySessions[0], bodySessions[1]);
      return status;
    }
    if (command == "ping") {
      return 0;
    }
  } catch (const std::exception& error) {
    std::printf("error: %s\n", error.what());
    return 1;
  }
  std::printf("usage: standin_runner demo <plugin.asi> [--trace] | ping\n");
  return 2;
}
