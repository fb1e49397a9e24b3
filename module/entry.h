// Load and unload of the plug-in: registration of the script and the
// keyboard handler with the host, and their withdrawal.
//
// Called by the operating system's loader (DllMain on Windows, the simulator
// on Linux), never concurrently with itself.
#pragma once

#include <cstdint>

// The reasons the loader passes, as Windows numbers them.
enum ModuleEvent : uint32_t {
  kProcessDetach = 0,
  kProcessAttach = 1,
  kThreadAttach = 2,
  kThreadDetach = 3,
};

// On attach registers scriptMain, then onKeyboardMessage; on detach withdraws
// the script, then the handler. Thread events change nothing. Always 1.
int moduleEntry(void* module, uint32_t event);
