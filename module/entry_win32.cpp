// The DLL entry point. The C runtime has built the module-level objects
// before it calls this on attach, and destroys them after it returns on
// detach.
#include <windows.h>

#include "module/entry.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  return moduleEntry(module, reason);
}
