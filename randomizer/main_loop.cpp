#include "randomizer/main_loop.h"

#include <cstdint>

#include "config/configuration.h"
#include "game_data/native_hashes.h"
#include "host/host_api.h"
#include "host/keyboard.h"
#include "host/native_call.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"

namespace {

// The game's objective line: set the text, print it, then clear the cache
// and the displayed flag so that the next message shows again.
void showMessage(const char* text) {
  callNative(native::kUilogSetCachedObjective, static_cast<const void*>(text));
  callNative(native::kUilogPrintCachedObjective);
  callNative(native::kUilogClearHasDisplayedCachedObjective);
  callNative(native::kUilogClearCachedObjective);
}

}  // namespace

void scriptMain() {
  bool randomizerEnabled = false;
  loadConfiguration();
  for (;;) {
    if (consumeKeyRelease(static_cast<uint32_t>(configState.toggleKeyCode))) {
      randomizerEnabled = !randomizerEnabled;
      showMessage(randomizerEnabled ? kEnabledMessage : kDisabledMessage);
    }
    if (randomizerEnabled) {
      rearmNearbyPeds();
    }
    forgetGonePeds();
    scriptWait(0);
  }
}
