// The plug-in linked into the Linux programs that play it (the tests, the
// demo, the benchmarks, the fuzz targets), where no loader stands between
// them: its writable module-level state as a fresh load finds it, and its
// switched-on pass called directly. On Windows each load of the DLL gives
// that state by itself, and the pass runs only inside the script; this is
// built into the Linux programs only, never into a DLL.
//
// Call only while no script of the plug-in runs: between sessions, or from
// the thread that drives the host, with no keyboard message on its way.
#pragma once

// Puts every writable module-level object back as it is right after load:
// the configuration's and the randomizer's records built afresh, and every
// key slot empty.
void resetModuleState();

// One switched-on pass as the main loop runs it between the toggle check
// and the yield: the peds near the player, then the questions that forget
// the gone. Where each tick of the host would cost more than the pass
// itself (the script's thread on Linux), long runs call this instead.
void runSwitchedOnPass();
