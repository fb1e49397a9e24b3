// The demo on Linux: the plug-in's code, linked in, plays the default scene
// beside a story mission, then the long sessions, then the dead, each with
// the verdict on what it claims; it exits 1 when a claim fails. Each run
// after the first starts the plug-in afresh, as a load of the DLL would; a
// long session runs its switched-on passes directly: on Linux each tick of
// the host costs a thread switch, more than the pass itself.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "module/entry.h"
#include "module/linked_plugin.h"
#include "sim/demo/closing_runs.h"
#include "sim/demo/command_line.h"
#include "sim/demo/demo_session.h"
#include "sim/demo/report.h"
#include "sim/game/native_table.h"

namespace {

void printUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: randomizer_demo %.*s\n"
               "       randomizer_demo --rules   the simulated game's rules and their evidence\n"
               "%.*s",
               static_cast<int>(sim::kDemoOptionsUsage.size()), sim::kDemoOptionsUsage.data(),
               static_cast<int>(sim::kDemoOptionsHelp.size()), sim::kDemoOptionsHelp.data());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--rules") {
    std::fputs(sim::describeRules().c_str(), stdout);
    return 0;
  }
  const sim::DemoOptions options = sim::readDemoOptions(argc, argv, 1);
  if (!options.error.empty()) {
    std::fprintf(stderr, "randomizer_demo: %s\n", options.error.c_str());
    printUsage(stderr);
    return 2;
  }
  if (options.help) {
    printUsage(stdout);
    return 0;
  }
  if (!options.timelineSvg.empty()) {
    sim::ScriptHost host;
    host.load(moduleEntry);
    std::ofstream(options.timelineSvg, std::ios::binary)
        << sim::drawDemoTimeline(host, [&host] { host.unload(); });
    return 0;
  }
  sim::Verdicts verdicts;
  {
    sim::ScriptHost host;
    host.load(moduleEntry);
    sim::playDemoSession(
        host, [&host] { host.unload(); }, options.trace, verdicts);
  }
  // Each run after the demo's scene starts the plug-in afresh; a long
  // session calls its passes directly.
  const sim::FreshPlugin fresh{[](const std::function<void(sim::ScriptHost&)>& play) {
                                 sim::ScriptHost host;
                                 resetModuleState();
                                 host.load(moduleEntry);
                                 play(host);
                                 host.unload();
                               },
                               [](sim::ScriptHost&) { return sim::PluginPass(runSwitchedOnPass); }};
  sim::playDemoRuns(fresh, verdicts);
  verdicts.printSummary();
  return verdicts.status();
}
