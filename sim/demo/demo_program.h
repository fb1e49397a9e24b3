// What both demo programs do once they know how to load their plug-in (the
// code linked in on Linux, the real DLL under Wine): read the options, then
// draw the mission's timeline, or play the demo's session and its closing
// runs and close with the verdicts.
#pragma once

#include <functional>
#include <string_view>

#include "sim/demo/closing_runs.h"
#include "sim/demo/command_line.h"
#include "sim/script_host/script_host.h"

namespace sim {

// Calls `play` with a new host into which the plug-in is loaded, and the
// function that unloads it.
using LoadedPlugInRun =
    std::function<void(const std::function<void(ScriptHost&, const std::function<void()>&)>&)>;

// The program's status: 0 when every claim held, 1 when one failed, 2 for a
// wrong option (after the error and `usage` on standard error).
int runDemoProgram(std::string_view program, std::string_view usage, const DemoOptions& options,
                   const LoadedPlugInRun& loaded, const FreshPlugin& fresh);

}  // namespace sim
