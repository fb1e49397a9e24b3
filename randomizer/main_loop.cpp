#include "randomizer/main_loop.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "game_data/native_hashes.h"
#include "host/host_api.h"
#include "host/keyboard.h"
#include "host/native_call.h"
#include "randomizer/choices.h"
#include "randomizer/randomizer_state.h"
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

// The settings' first mistake and how many more, or "" for none.
std::string noticeOf(const std::vector<SettingsMistake>& mistakes) {
  if (mistakes.empty()) {
    return {};
  }
  std::string text = std::string(configFileName) + " line " +
                     std::to_string(mistakes.front().line) + ": " + mistakes.front().text;
  if (mistakes.size() > 1) {
    text += " (and " + std::to_string(mistakes.size() - 1) + " more)";
  }
  return text;
}

// Reads the file again and puts it in force; says what is in force now,
// and the first mistake if there is one.
void reloadSettings() {
  loadConfiguration();
  const std::string notice = noticeOf(putChoicesInForce());
  const std::string text =
      "Settings reloaded: " + describeChoices() + "." + (notice.empty() ? "" : " " + notice);
  showMessage(text.c_str());
}

}  // namespace

void scriptMain() {
  bool randomizerEnabled = false;
  loadConfiguration();
  // Shown on the first pass: the host starts the script once the game is
  // playable. A file without mistakes shows nothing.
  if (const std::string notice = noticeOf(putChoicesInForce()); !notice.empty()) {
    showMessage(notice.c_str());
  }
  for (;;) {
    if (consumeKeyRelease(static_cast<uint32_t>(configState.toggleKeyCode))) {
      randomizerEnabled = !randomizerEnabled;
      showMessage(randomizerEnabled ? kEnabledMessage : kDisabledMessage);
    }
    const int32_t reloadKey = randomizerState.choices.reloadKeyCode;
    if (reloadKey != kNoReloadKey && consumeKeyRelease(static_cast<uint32_t>(reloadKey))) {
      reloadSettings();
    }
    if (randomizerEnabled) {
      rearmNearbyPeds();
    }
    forgetGonePeds();
    scriptWait(0);
  }
}
