// The stand-in host's process: the game and the script host live in the
// stand-in ScriptHookRDR2.dll, which the plug-ins import from as from the
// real one.
//   standin_runner demo <plugin.asi> [--trace]   the demo with a real DLL
//   standin_runner ping                          starts and ends (Wine's prefix)
#include <cstdio>
#include <exception>
#include <string>

#include "sim/demo_session.h"
#include "sim/plugin_win32.h"
#include "sim/script_host.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "demo" && argc >= 3) {
      sim::ScriptHost host;
      sim::LoadedPlugin plugin(argv[2]);
      return sim::playDemoSession(
          host, [&plugin] { plugin.unload(); }, sim::demoShowsTrace(argc, argv, 3));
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
