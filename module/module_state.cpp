// The plug-in's module-level objects that need construction. They live in
// this one translation unit so that the language fixes their order: built at
// load in the order written here (configFileName, then configState with its
// document, then randomizerState with its registry), destroyed at unload in
// reverse, after the host has withdrawn the script and the keyboard handler.
// Every starting value is written in the records' own definitions; keySlots,
// which the keyboard's thread writes, needs no construction and lives in
// host/keyboard.cpp.
#include <string>

#include "config/config_state.h"
#include "randomizer/randomizer_state.h"

const std::string configFileName = "Randomizer_Config.ini";
ConfigState configState;
RandomizerState randomizerState;
