/*
 * Loads a plug-in DLL and patches two entries of its import address table. GetTickCount is pointed
 * at the host clock. GetProcAddress is pointed at a lookup that answers "rand_s" with the host's
 * random source and passes any other name to the real GetProcAddress. Construction fails unless
 * both imports were found, and in that case the module is unloaded first. Unloading makes the host
 * drop its scripts before the library is freed.
 */
#include "sim/script_host/plugin_win32.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sim {

namespace {

uint32_t WINAPI hostClock() {
  return ScriptHost::active().clock();
}

int __cdecl hostRandS(unsigned int* value) {
  uint32_t drawn = 0;
  // A failed host read returns EINVAL, as rand_s does on error, and leaves *value untouched.
  if (!ScriptHost::active().readSecureRandom(drawn)) {
    return EINVAL;
  }
  *value = drawn;
  return 0;
}

// MinGW's rand_s looks up the C runtime's on its first call: hand it ours.
FARPROC WINAPI lookUpProcedure(HMODULE module, LPCSTR name) {
  // A name pointer whose value fits in the low 16 bits is an ordinal, not a string, so it must not
  // reach strcmp.
  const bool byName = (reinterpret_cast<uintptr_t>(name) >> 16) != 0;
  if (byName && std::strcmp(name, "rand_s") == 0) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&hostRandS));
  }
  return GetProcAddress(module, name);
}

// Points the module's import of dll!function at replacement. False when the
// module does not import it.
bool replaceImport(HMODULE module, const char* dll, const char* function, void* replacement) {
  auto* base = reinterpret_cast<BYTE*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  auto* descriptor = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
  // The descriptor table ends with an entry whose Name is 0, and DLL names are compared without
  // regard to case.
  for (; descriptor->Name != 0; ++descriptor) {
    if (_stricmp(reinterpret_cast<const char*>(base + descriptor->Name), dll) != 0) {
      continue;
    }
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + descriptor->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + descriptor->FirstThunk);
    // OriginalFirstThunk lists the imported names and FirstThunk the matching address slots, so
    // the two are walked in step until a zero entry. Imports by ordinal have no name and are
    // skipped.
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
        continue;
      }
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) {
        continue;
      }
      DWORD protection = 0;
      // The slot may lie in read-only memory, so it is made writable for the write and its old
      // protection is put back.
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
      return true;
    }
  }
  return false;
}

}  // namespace

LoadedPlugin::LoadedPlugin(const std::string& path) {
  module_ = LoadLibraryA(path.c_str());
  if (module_ == nullptr) {
    throw std::runtime_error("cannot load " + path + " (error " + std::to_string(GetLastError()) +
                             ")");
  }
  // Patching happens after LoadLibraryA returns, so anything DllMain called reached the real
  // GetTickCount and GetProcAddress.
  const bool clockRouted =
      replaceImport(module_, "KERNEL32.dll", "GetTickCount", reinterpret_cast<void*>(&hostClock));
  const bool randomRouted = replaceImport(module_, "KERNEL32.dll", "GetProcAddress",
                                          reinterpret_cast<void*>(&lookUpProcedure));
  if (!clockRouted || !randomRouted) {
    unload();
    throw std::runtime_error(path + " does not import GetTickCount and GetProcAddress");
  }
}

LoadedPlugin::~LoadedPlugin() {
  unload();
}

void LoadedPlugin::unload() {
  if (module_ == nullptr) {
    return;
  }
  // The scripts' fibers are dropped while the module's code is still mapped.
  ScriptHost::active().reloadScripts();
  FreeLibrary(module_);
  module_ = nullptr;
}

}  // namespace sim
