#include "sim/game/native_table.h"

#include <string>

namespace sim {

namespace {

// Each way of OnCorpse, in its order, as the listing says it.
constexpr std::string_view kCorpseWays[] = {
    "",
    "asked of every ped met, dead or alive",
    "answered as for the living; counted as a call to a corpse",
    "left as it lies; counted as a call to a corpse",
};

}  // namespace

std::string describeRules() {
  std::string text;
  for (const NativeInfo& native : kNativeTable) {
    text += std::string(native.name) + ", " + std::to_string(native.argc) +
            (native.argc == 1 ? " argument" : " arguments") +
            "\n  does:     " + std::string(native.does) +
            "\n  evidence: " + std::string(native.evidence) + "\n";
    if (native.corpse != OnCorpse::NoPed) {
      text += "  a body:   " + std::string(kCorpseWays[static_cast<size_t>(native.corpse)]) +
              "\n            " + std::string(native.corpseEvidence) + "\n";
    }
  }
  return text;
}

}  // namespace sim
