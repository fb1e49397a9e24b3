/*
 * Renders every native of kNativeTable as one paragraph, ordered by name rather than by the
 * table's hash order. Each paragraph gives the argument count, what its rule does and the evidence
 * for it. When the native's row has a corpse way, it also says how a call on a dead ped is
 * handled.
 */
#include "sim/game/native_table.h"

#include <algorithm>
#include <vector>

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
  // Pointers are sorted rather than the table, so kNativeTable keeps the hash order that
  // findNative's binary search needs.
  std::vector<const NativeInfo*> byName;
  for (const NativeInfo& native : kNativeTable) {
    byName.push_back(&native);
  }
  std::sort(byName.begin(), byName.end(),
            [](const NativeInfo* a, const NativeInfo* b) { return a->name < b->name; });
  std::string text;
  for (const NativeInfo* native : byName) {
    const NativeRule& row = *native->row;
    text += std::string(native->name) + ", " + std::to_string(native->argc) +
            (native->argc == 1 ? " argument" : " arguments") +
            "\n  does:     " + std::string(row.does) +
            "\n  evidence: " + std::string(row.evidence) + "\n";
    // The corpse way indexes kCorpseWays by its enum value, so that array must stay in the enum's
    // order.
    if (row.corpse != OnCorpse::NoPed) {
      text += "  a body:   " + std::string(kCorpseWays[static_cast<size_t>(row.corpse)]) +
              "\n            " + std::string(row.corpseEvidence) + "\n";
    }
  }
  return text;
}

}  // namespace sim
