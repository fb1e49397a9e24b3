// A plug-in DLL loaded into the stand-in host the way the game loads it:
// LoadLibrary runs its DllMain, which registers with the active ScriptHost
// through the host functions this DLL exports. Its clock (GetTickCount) and
// secure random source (the C runtime's rand_s) are routed to the host, so
// that sessions with the real DLL are as repeatable as on Linux.
//
// Windows only; host thread only.
#pragma once

#include <windows.h>

#include <string>

#include "sim/script_host/script_host.h"

namespace sim {

class LoadedPlugin {
 public:
  // Throws std::runtime_error when the DLL cannot be loaded.
  explicit LoadedPlugin(const std::string& path);
  ~LoadedPlugin();
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  // Drops the host's scripts, then unloads the DLL (its DllMain withdraws
  // the registrations). Once only.
  void unload();
  HMODULE module() const { return module_; }

 private:
  HMODULE module_ = nullptr;
};

}  // namespace sim
