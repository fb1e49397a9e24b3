// The demo on Linux: the plug-in's code, linked in, plays the default scene,
// then the long sessions, then the dead. Each run after the first starts the
// plug-in afresh, as a load of the DLL would; a long session runs its
// switched-on passes directly: on Linux each tick of the host costs a thread
// switch, more than the pass itself.
//   randomizer_demo [--trace]
//   randomizer_demo --rules     the game's rules and their evidence, alone
#include <cstdio>
#include <cstring>
#include <functional>

#include "module/entry.h"
#include "module/linked_plugin.h"
#include "sim/demo/closing_runs.h"
#include "sim/demo/command_line.h"
#include "sim/demo/demo_session.h"
#include "sim/game/native_table.h"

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
  status = sim::playDemoRuns(fresh) != 0 ? 1 : status;
  return status;
}
