// The stand-in host's process: the game and the script host live in the
// stand-in ScriptHookRDR2.dll, which the plug-ins import from as from the
// real one.
//   standin_runner demo <plugin.asi> [--trace]   the demo with a real DLL
//   standin_runner ping                          starts and ends (Wine's prefix)
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "sim/demo/closing_runs.h"
#include "sim/demo/command_line.h"
#include "sim/demo/demo_session.h"
#include "sim/script_host/plugin_win32.h"
#include "sim/script_host/script_host.h"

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
      // Each run after the demo's scene loads the DLL afresh.
      const std::string path = argv[2];
      const sim::FreshPlugin fresh{[&path](const std::function<void(sim::ScriptHost&)>& play) {
                                     sim::ScriptHost host;
                                     sim::LoadedPlugin plugin(path);
                                     play(host);
                                   },
                                   sim::tickedPasses};
      status = sim::playDemoRuns(fresh) != 0 ? 1 : status;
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
