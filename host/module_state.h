// The plug-in's writable module-level state, as a fresh load finds it. On
// Windows each load of the DLL gives that state by itself; on Linux the
// plug-in is linked into the program that plays it (the tests, the demo, the
// benchmarks, the fuzz targets), so a fresh load is this reset. Built into
// the Linux programs only, never into a DLL.
//
// Call only while no script of the plug-in runs: between sessions, or from
// the thread that drives the host.
#pragma once

#include <string>
#include <vector>

// Puts every writable module-level object back as it is right after load.
void resetModuleState();

// The names of the objects resetModuleState puts back, as the linker names
// them: a test holds them against the objects the linker finds, so that a
// new object cannot be missed.
std::vector<std::string> moduleStateNames();
