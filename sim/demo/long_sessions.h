// The runs the demo closes with, and how it prints them: the long sessions,
// then the dead as the plug-in meets them (sim/demo/bodies.h). The same runs
// are played on Linux, with the plug-in's code linked in, and under Wine,
// with the real DLL; each by a freshly loaded plug-in.
#pragma once

#include <functional>
#include <vector>

#include "sim/host/script_host.h"
#include "sim/play/long_session.h"

namespace sim {

// A million handles each: both reuse orders, the registry forgetting the
// gone and as it was before, and counters reset at each load.
std::vector<SessionModel> demoLongSessions();
// Their totals, one line each, under a heading.
void printLongSessions(const std::vector<SessionFigures>& sessions);

// How a demo program gives each run its plug-in: `play` is called with a new
// host into which the plug-in is freshly loaded, and the plug-in is unloaded
// after it. `passes` gives the plug-in's switched-on passes in such a host.
struct FreshPlugin {
  std::function<void(const std::function<void(ScriptHost& host)>& play)> run;
  std::function<PluginPass(ScriptHost& host)> passes;
};

// Plays and prints the long sessions, then the dead. Returns 0, or 1 when
// the game saw a fault.
int playDemoRuns(const FreshPlugin& plugin);

}  // namespace sim
