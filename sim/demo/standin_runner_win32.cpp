// The stand-in host's process: the game and the script host live in the
// stand-in ScriptHookRDR2.dll, which the plug-ins import from as from the
// real one.
//   standin_runner demo <plugin.asi> [--trace] [--timeline-svg FILE]
//                                        the demo with a real DLL
//   standin_runner ping                  starts and ends (Wine's prefix)
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <string>

#include "sim/demo/closing_runs.h"
#include "sim/demo/command_line.h"
#include "sim/demo/demo_session.h"
#include "sim/demo/report.h"
#include "sim/script_host/plugin_win32.h"
#include "sim/script_host/script_host.h"

namespace {

void printUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: standin_runner demo <plugin.asi> %.*s\n"
               "       standin_runner ping\n%.*s",
               static_cast<int>(sim::kDemoOptionsUsage.size()), sim::kDemoOptionsUsage.data(),
               static_cast<int>(sim::kDemoOptionsHelp.size()), sim::kDemoOptionsHelp.data());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "demo" && argc >= 3) {
      const sim::DemoOptions options = sim::readDemoOptions(argc, argv, 3);
      if (!options.error.empty()) {
        std::fprintf(stderr, "standin_runner: %s\n", options.error.c_str());
        printUsage(stderr);
        return 2;
      }
      if (options.help) {
        printUsage(stdout);
        return 0;
      }
      if (!options.timelineSvg.empty()) {
        sim::ScriptHost host;
        sim::LoadedPlugin plugin(argv[2]);
        std::ofstream(options.timelineSvg, std::ios::binary)
            << sim::drawDemoTimeline(host, [&plugin] { plugin.unload(); });
        return 0;
      }
      sim::Verdicts verdicts;
      {
        sim::ScriptHost host;
        sim::LoadedPlugin plugin(argv[2]);
        sim::playDemoSession(
            host, [&plugin] { plugin.unload(); }, options.trace, verdicts);
      }
      // Each run after the demo's scene loads the DLL afresh.
      const std::string path = argv[2];
      const sim::FreshPlugin fresh{[&path](const std::function<void(sim::ScriptHost&)>& play) {
                                     sim::ScriptHost host;
                                     sim::LoadedPlugin plugin(path);
                                     play(host);
                                   },
                                   sim::tickedPasses};
      sim::playDemoRuns(fresh, verdicts);
      verdicts.printSummary();
      return verdicts.status();
    }
    if (command == "ping") {
      return 0;
    }
  } catch (const std::exception& error) {
    std::printf("error: %s\n", error.what());
    return 1;
  }
  printUsage(command == "--help" ? stdout : stderr);
  return command == "--help" ? 0 : 2;
}
