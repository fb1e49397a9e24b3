// The stand-in host's process: the game and the script host live in the
// stand-in ScriptHookRDR2.dll, which the plug-ins import from as from the
// real one.
//   standin_runner demo <plugin.asi> [--trace] [--timeline-svg FILE]
//                                        the demo with a real DLL
//   standin_runner ping                  starts and ends (Wine's prefix)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "sim/demo/demo_program.h"
#include "sim/script_host/plugin_win32.h"
#include "sim/script_host/script_host.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  const std::string usage = "usage: standin_runner demo <plugin.asi> " +
                            std::string(sim::kDemoOptionsUsage) + "\n       standin_runner ping\n" +
                            std::string(sim::kDemoOptionsHelp);
  try {
    if (command == "demo" && argc >= 3) {
      // Absolute: some runs work in a folder of their own.
      const std::string path = std::filesystem::absolute(argv[2]).string();
      const sim::LoadedPlugInRun loaded = [&path](const auto& play) {
        sim::ScriptHost host;
        sim::LoadedPlugin plugin(path);
        play(host, [&plugin] { plugin.unload(); });
      };
      // Each run after the demo's scene loads the DLL afresh.
      const sim::FreshPlugin fresh{[&path](const std::function<void(sim::ScriptHost&)>& play) {
                                     sim::ScriptHost host;
                                     sim::LoadedPlugin plugin(path);
                                     play(host);
                                   },
                                   sim::tickedPasses};
      return sim::runDemoProgram("standin_runner", usage, sim::readDemoOptions(argc, argv, 3),
                                 loaded, fresh);
    }
    if (command == "ping") {
      return 0;
    }
  } catch (const std::exception& error) {
    std::printf("error: %s\n", error.what());
    return 1;
  }
  std::fputs(usage.c_str(), command == "--help" ? stdout : stderr);
  return command == "--help" ? 0 : 2;
}
