// The demo on Linux: the plug-in's code, linked in, plays the default scene
// beside a story mission, then the long sessions, then the dead, each with
// the verdict on what it claims; it exits 1 when a claim fails. Each run
// after the first starts the plug-in afresh, as a load of the DLL would; a
// long session runs its switched-on passes directly: on Linux each tick of
// the host costs a thread switch, more than the pass itself.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "module/entry.h"
#include "module/linked_plugin.h"
#include "sim/demo/demo_program.h"
#include "sim/game/handle_pool.h"
#include "sim/game/native_table.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--rules") {
    std::fputs((sim::describeRules() + "\n" + sim::describeHandlePool()).c_str(), stdout);
    return 0;
  }
  const std::string usage = "usage: randomizer_demo " + std::string(sim::kDemoOptionsUsage) +
                            "\n       randomizer_demo --rules   the simulated game's rules and "
                            "their evidence, and its handles\n" +
                            std::string(sim::kDemoOptionsHelp);
  const sim::LoadedPlugInRun loaded = [](const auto& play) {
    sim::ScriptHost host;
    host.load(moduleEntry);
    play(host, [&host] { host.unload(); });
  };
  // Each run after the demo's scene starts the plug-in afresh; a long
  // session calls its passes directly.
  const sim::FreshPlugin fresh{[](const std::function<void(sim::ScriptHost&)>& play) {
                                 sim::ScriptHost host;
                                 resetModuleState();
                                 host.load(moduleEntry);
                                 play(host);
                                 host.unload();
                               },
                               [](sim::ScriptHost& host) {
                                 // The script's first tick reads the settings file.
                                 host.tick();
                                 return sim::PluginPass(runSwitchedOnPass);
                               }};
  return sim::runDemoProgram("randomizer_demo", usage, sim::readDemoOptions(argc, argv, 1), loaded,
                             fresh);
}
