#include "module/linked_plugin.h"

#include <memory>

#include "config/config_state.h"
#include "host/keyboard.h"
#include "randomizer/randomizer_state.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"

void resetModuleState() {
  configState = ConfigState{};
  randomizerState = RandomizerState{};
  // A slot's atomics are built as zero, as the loader leaves them.
  for (KeySlot& slot : keySlots) {
    std::construct_at(&slot);
  }
}

void runSwitchedOnPass() {
  rearmNearbyPeds();
  forgetGonePeds();
}
