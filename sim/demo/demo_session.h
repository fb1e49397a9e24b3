// The demo: with the plug-in loaded into the host, the player switches it on,
// the default scene comes and goes for a few hundred ticks, and the session
// ends with a table of who was rearmed with what. The same session runs on
// Linux and, with the real DLL, under Wine.
#pragma once

#include <functional>

#include "sim/script_host/script_host.h"

namespace sim {

// Plays the session with the plug-in already loaded; unload is called at its
// end. With showTrace, the game calls of the first ped rearmed are printed
// by name after the table. Returns 0, or 1 when the game saw a fault.
int playDemoSession(ScriptHost& host, const std::function<void()>& unload, bool showTrace);

}  // namespace sim
