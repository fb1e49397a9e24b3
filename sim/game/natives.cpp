/*
 * Renders each native of kNativeTable as a paragraph giving its argument count, what it does and
 * its evidence, in the table's own order.
 */
#include "sim/game/natives.h"

#include <string>

namespace sim {

std::string describeRules() {
  std::string text;
  for (const NativeInfo& native : kNativeTable) {
    text += std::string(native.name) + ", " + std::to_string(native.argc) +
            (native.argc == 1 ? " argument" : " arguments") +
            "\n  does:     " + std::string(native.does) +
            "\n  evidence: " + std::string(native.evidence) + "\n";
  }
  return text;
}

}  // namespace sim
