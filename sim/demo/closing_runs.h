// The runs the demo closes with, and how it prints them: the long sessions,
// then the dead as the plug-in meets them (sim/play/demo_runs.h). The same
// runs are played on Linux, with the plug-in's code linked in, and under
// Wine, with the real DLL; each by a freshly loaded plug-in.
#pragma once

#include <functional>

#include "sim/demo/report.h"
#include "sim/play/long_session.h"
#include "sim/script_host/script_host.h"

namespace sim {

// How a demo program gives each run its plug-in: `play` is called with a new
// host into which the plug-in is freshly loaded, and the plug-in is unloaded
// after it. `passes` gives the plug-in's switched-on passes in such a host.
struct FreshPlugin {
  std::function<void(const std::function<void(ScriptHost& host)>& play)> run;
  std::function<PluginPass(ScriptHost& host)> passes;
};

// Plays and prints the long sessions, then the dead, each with its verdict;
// standard error hears how far they are.
void playDemoRuns(const FreshPlugin& plugin, Verdicts& verdicts);

}  // namespace sim
