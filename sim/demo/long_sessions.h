// The long sessions the demo closes with, and how it prints them. The same
// sessions run on Linux, with the plug-in's code linked in, and under Wine,
// with the real DLL.
#pragma once

#include <vector>

#include "sim/play/long_session.h"

namespace sim {

// A million handles each: both reuse orders, the registry forgetting the
// gone and as it was before, and counters reset at each load. Each is
// played by a freshly loaded plug-in.
std::vector<SessionModel> demoLongSessions();
// Their totals, one line each, under a heading.
void printLongSessions(const std::vector<SessionFigures>& sessions);

}  // namespace sim
