// The configuration's writable state: the document read from the file and
// the toggle key set from it, each member's starting value written here
// once. The one object, configState, is defined with the plug-in's other
// module-level objects in module/module_state.cpp, which fixes the order in
// which they are built at load.
//
// Script thread only.
#pragma once

#include <cstdint>
#include <string>

#include "config/ini.h"

// The toggle key at load, and without a usable setting: F2's virtual-key
// code.
inline constexpr int32_t kDefaultToggleKey = 113;

struct ConfigState {
  // The parsed configuration file; empty at load.
  IniDocument configDocument;
  // The toggle key's virtual-key code. Codes outside 0 to 254 are kept but
  // never match a key.
  int32_t toggleKeyCode = kDefaultToggleKey;
};

// "Randomizer_Config.ini", relative to the game's working directory. Built
// at load, before configState; never changed.
extern const std::string configFileName;
extern ConfigState configState;
