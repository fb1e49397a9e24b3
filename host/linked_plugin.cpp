/*
 * Lists each writable module-level object with a lambda that restores its load-time value;
 * resetModuleState runs the lambdas in table order, and moduleStateNames returns the names in the
 * same order. runSwitchedOnPass rearms nearby peds and then forgets gone ones.
 */
#include "host/linked_plugin.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "host/keyboard.h"
#include "randomizer/census.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"

namespace {

// Every writable module-level object of the plug-in and how a fresh load
// finds it.
struct StateObject {
  const char* name;
  void (*reset)();
};
// A new module-level object needs an entry here, under the name the linker gives it, or the test
// comparing names reports it.
const StateObject kModuleState[] = {
    {"configFileName", [] {}},  // const: constructed at load, never changed
    {"configDocument", [] { configDocument.clear(); }},
    {"toggleKeyCode", [] { toggleKeyCode = kDefaultToggleKey; }},
    {"keySlots",
     [] {
       for (KeySlot& slot : keySlots) {
         // Chained assignment stores 0 in each atomic, right to left.
         slot.tick = slot.withAlt = slot.wasDown = slot.isUp = 0;
       }
     }},
    {"PedBuffer", [] { std::fill(std::begin(PedBuffer), std::end(PedBuffer), 0); }},
    {"pedIndex", [] { pedIndex = 0; }},
    {"PedRegistry", [] { PedRegistry.clear(); }},
    {"nextRecordAsked", [] { nextRecordAsked = std::numeric_limits<int32_t>::min(); }},
};

}  // namespace

void resetModuleState() {
  for (const StateObject& object : kModuleState) {
    object.reset();
  }
}

void runSwitchedOnPass() {
  rearmNearbyPeds();
  forgetGonePeds();
}

std::vector<std::string> moduleStateNames() {
  std::vector<std::string> names;
  for (const StateObject& object : kModuleState) {
    names.emplace_back(object.name);
  }
  return names;
}
