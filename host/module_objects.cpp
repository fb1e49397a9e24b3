// The plug-in's module-level objects that need construction. They live in
// this one translation unit so that the language fixes their order: built at
// load in the order written here, destroyed at unload in reverse, after the
// host has withdrawn the script and the keyboard handler.
#include <cstdint>
#include <map>
#include <string>

#include "config/ini_reader.h"
#include "randomizer/registry.h"

const std::string configFileName = "Randomizer_Config.ini";
IniDocument configDocument;
std::map<int32_t, uint32_t> PedRegistry;
