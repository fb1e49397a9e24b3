// Windows virtual-key codes of the keys the simulated player presses.
//
// Constants: any thread.
#pragma once

#include <cstdint>

namespace sim {

inline constexpr uint32_t kKeyF2 = 113;  // the plug-in's toggle key unless configured
inline constexpr uint32_t kKeyF3 = 114;

}  // namespace sim
