// The game's stand-in for players on Steam Deck and Linux: a program that
// imports dinput8.dll as RDR2.exe does, so that the Windows loader (or
// Wine's) loads whichever dinput8 it picks before the game starts; then the
// stand-in script host runs the scripts registered meanwhile, and the
// player presses F2. Run from the game folder it is copied into:
//   RDR2.exe
// Prints which dinput8 ran, writes ScriptHookRDR2.log as the host does, and
// prints what shows on screen.
#include <windows.h>

#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "sim/script_host/keys.h"
#include "sim/script_host/script_host.h"

namespace {

std::string pathOf(HMODULE module) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
  return std::string(path, length);
}

std::string folderOf(const std::string& path) {
  return path.substr(0, path.find_last_of("\\/") + 1);
}

}  // namespace

int main() {
  const std::string gameFolder = folderOf(pathOf(nullptr));
  const HMODULE dinput = GetModuleHandleA("dinput8.dll");
  // Only the ASI loader's stand-in says how many .asi files it loaded.
  using Count = int (*)();
  const auto count = reinterpret_cast<Count>(
      reinterpret_cast<void (*)()>(GetProcAddress(dinput, "AsiFilesLoaded")));
  if (count != nullptr) {
    std::printf("dinput8.dll ran: the game folder's ASI loader, %d .asi loaded\n", count());
  } else {
    std::printf("dinput8.dll ran: Wine's or Windows' own, no .asi loaded (%s)\n",
                pathOf(dinput).c_str());
  }

  // As the game does at start.
  void* input = nullptr;
  const HRESULT created = DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION,
                                             IID_IDirectInput8A, &input, nullptr);
  if (SUCCEEDED(created) && input != nullptr) {
    static_cast<IDirectInput8A*>(input)->Release();
  }

  // The host starts: it takes over the scripts registered while the loader
  // loaded the .asi files, and logs them as ScriptHookRDR2 does.
  sim::ScriptHost host;
  std::ofstream log(gameFolder + "ScriptHookRDR2.log", std::ios::trunc);
  for (const sim::HostEvent& event : host.events()) {
    if (event.kind == sim::HostEvent::ScriptRegistered) {
      const std::string asi = pathOf(static_cast<HMODULE>(event.module));
      log << "INIT: Registering script '" << asi.substr(asi.find_last_of("\\/") + 1) << "'\n";
    }
  }
  log.close();
  std::printf("scripts registered: %zu\n", host.scriptCount());

  host.tick();
  host.tapKey(sim::kKeyF2);
  host.runTicks(2, 33);
  for (const std::string& message : host.game().screenMessages()) {
    std::printf("on screen: %s\n", message.c_str());
  }
  std::fflush(stdout);
  return host.game().failure().empty() ? 0 : 1;
}
