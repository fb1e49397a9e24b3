// The natives the simulated game knows, each with its rule and the row that
// says what the rule does and why (sim/game/native_rule.h), looked up by
// hash or by name. The table is generated from game_data/natives.tsv
// (sim/game/native_rows.h) and points at each native's row, which its
// rule's file defines beside the rule. The dispatcher, the trace printer,
// the tests and the fuzz targets all name natives through this table, by
// nativeHash("NAMESPACE::NAME").
//
// A new native takes: its rows in the data files, copied from the research
// (natives.tsv, call-sites.tsv, call-shapes.tsv); its rule and, right after
// it, its row, in the sim/game/rules_*.cpp of what it touches:
//   static uint64_t setEntityHealth(GameCall& call) { ... }
//   const PedNativeRule rows::kSetEntityHealth{setEntityHealth,
//       "sets the health, cut to the cap", "fact 4; choice: ...",
//       OnCorpse::LeavesAsItLies, kLeftAsItLies};
// and, when the plug-in calls it, its name in game_data/plugin-natives.txt.
//
// Constant data: safe to read from any thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "sim/game/native_rows.h"

namespace sim {

static_assert(std::is_sorted(std::begin(kNativeTable), std::end(kNativeTable),
                             [](const NativeInfo& a, const NativeInfo& b) {
                               return a.hash < b.hash;
                             }),
              "the natives are sorted by hash, for the search below");

// The entry for a hash, or null when the game has no such native.
constexpr const NativeInfo* findNative(uint64_t hash) {
  const NativeInfo* found = std::lower_bound(
      std::begin(kNativeTable), std::end(kNativeTable), hash,
      [](const NativeInfo& native, uint64_t wanted) { return native.hash < wanted; });
  return found != std::end(kNativeTable) && found->hash == hash ? found : nullptr;
}

// Whether a native is one of the game's class tests of a weapon
// (IS_WEAPON_*): each takes a weapon's hash and answers from its group.
constexpr bool isClassTest(const NativeInfo& native) {
  return native.name.starts_with("WEAPON::IS_WEAPON_") ||
         native.name.starts_with("WEAPON::_IS_WEAPON_");
}

// The hash of a native named in the table; a name that is not there does
// not compile.
consteval uint64_t nativeHash(std::string_view name) {
  for (const NativeInfo& native : kNativeTable) {
    if (native.name == name) {
      return native.hash;
    }
  }
  throw "no native of that name";
}

// Every native, with its rule and the evidence the rule rests on, one
// paragraph each, by name: what randomizer_demo --rules prints.
std::string describeRules();

}  // namespace sim
