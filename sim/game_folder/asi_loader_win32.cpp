// The ASI loader's stand-in: a dinput8.dll that does for the plug-in what
// ScriptHookRDR2's loader does. Loaded by the game with its other imports,
// it loads every .asi file of its own folder (the game folder) and answers
// DirectInput8Create, the one function the game calls in it. It also says
// how many it loaded (AsiFilesLoaded), which tells it from Wine's own
// dinput8: Wine may name its built-in one by the game folder's path.
//
// Windows only: runs in the loader's lock, on the game's main thread.
#include <windows.h>

#include <string>

namespace {

int loaded = 0;

std::string folderOf(HMODULE module) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
  const std::string full(path, length);
  return full.substr(0, full.find_last_of("\\/") + 1);
}

void loadAsiFiles(HMODULE self) {
  const std::string folder = folderOf(self);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "*.asi").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return;
  }
  do {
    loaded += LoadLibraryA((folder + found.cFileName).c_str()) != nullptr ? 1 : 0;
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

}  // namespace

// The game never gets DirectInput from the stand-in: it has no keyboard of
// its own to give. The host delivers the keyboard messages.
extern "C" HRESULT WINAPI DirectInput8Create(HINSTANCE, DWORD, REFIID, void** out, void*) {
  if (out != nullptr) {
    *out = nullptr;
  }
  return E_NOTIMPL;
}

extern "C" int AsiFilesLoaded() {
  return loaded;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    loadAsiFiles(instance);
  }
  return TRUE;
}
