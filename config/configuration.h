// The plug-in's one setting: the virtual-key code that switches the
// randomizer on and off, read from section "RandomConfiguration", key
// "toggleKey" of configFileName.
//
// Script thread only; loaded before the main loop's first pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/config_state.h"

// Re-reads the file into configState.configDocument and sets
// configState.toggleKeyCode from it. A file that cannot be opened changes
// nothing; an absent or unusable value leaves the toggle key as it was.
void loadConfiguration();

// Base-10 conversion of a setting: an optional sign directly followed by
// digits, stopping at the first non-digit. Empty when there is no digit or
// the number does not fit in 32 signed bits.
std::optional<int32_t> parseDecimalInt32(std::string_view text);
