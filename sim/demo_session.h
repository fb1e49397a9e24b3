// The demo: with the plug-in loaded into the host, the player switches it on,
// the default scene comes and goes for a few hundred ticks, and the session
// ends with a table of who was rearmed with what. The same session runs on
// Linux and, with the real DLL, under Wine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sim/long_session.h"
#include "sim/script_host.h"

namespace sim {

// Plays the session with the plug-in already loaded; unload is called at its
// end. With showTrace, the game calls of the first ped rearmed are printed
// by name after the table. Returns 0, or 1 when the game saw a fault.
int playDemoSession(ScriptHost& host, const std::function<void()>& unload, bool showTrace);

// The long sessions the demo closes with: a million handles each, both
// reuse orders, the registry forgetting the gone and as it was before, and
// counters reset at each load. Each is played by a freshly loaded plug-in.
std::vector<SessionModel> demoLongSessions();
// Their totals, one line each, under a heading.
void printLongSessions(const std::vector<SessionFigures>& sessions);

// Every native the simulated game knows, with its rule and the evidence the
// rule rests on (sim/natives.h), one paragraph each.
std::string describeRules();

// The command line of both demo programs: [--trace].
bool demoShowsTrace(int argc, char** argv, int firstOption);

}  // namespace sim
