// The demo: with the plug-in loaded into the host, the player switches it on,
// the default scene comes and goes for a few hundred ticks beside a story
// mission, and the session ends with who was met and what the plug-in did,
// the mission's people tick by tick, and the calls the game took without
// doing what was asked, each claim with its verdict. The same session runs
// on Linux and, with the real DLL, under Wine.
#pragma once

#include <functional>
#include <string>

#include "sim/demo/report.h"
#include "sim/script_host/script_host.h"

namespace sim {

// Plays the session with the plug-in already loaded; unload is called at its
// end. With showTrace, the game calls of the first ped rearmed are printed
// by name after the table. The claims' verdicts go to `verdicts`.
void playDemoSession(ScriptHost& host, const std::function<void()>& unload, bool showTrace,
                     Verdicts& verdicts);

// The same session played quietly, then unloaded: the picture of its
// mission's timeline (sim/demo/timeline_svg.h).
std::string drawDemoTimeline(ScriptHost& host, const std::function<void()>& unload);

}  // namespace sim
