#include "randomizer/main_loop.h"

#include <cstdint>

#include "config/configuration.h"
#include "host/host_api.h"
#include "host/keyboard.h"
#include "host/native.h"
#include "randomizer/census.h"

namespace {

// The game's objective line: set the text, print it, clear the cache and the
// displayed flag so the next message shows again.
constexpr uint64_t kSetObjectiveText = 0xfa233f8fe190514c;
constexpr uint64_t kPrintObjective = 0xe9990552dec71600;
constexpr uint64_t kClearObjective = 0xa3108d6981a5cadb;
constexpr uint64_t kClearObjectiveShown = 0xdff0d417277b41f8;

void showMessage(const char* text) {
  callNative(kSetObjectiveText, static_cast<const void*>(text));
  callNative(kPrintObjective);
  callNative(kClearObjective);
  callNative(kClearObjectiveShown);
}

}  // namespace

void scriptMain() {
  bool randomizerEnabled = false;
  loadConfiguration();
  for (;;) {
    if (consumeKeyRelease(static_cast<uint32_t>(toggleKeyCode))) {
      randomizerEnabled = !randomizerEnabled;
      showMessage(randomizerEnabled ? kEnabledMessage : kDisabledMessage);
    }
    if (randomizerEnabled) {
      rearmNearbyPeds();
    }
    scriptWait(0);
  }
}
