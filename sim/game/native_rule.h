// A native as the simulated game plays it: the rule that answers it and
// changes the world, and the row written beside the rule that says what it
// does and why. Each sim/game/rules_*.cpp defines, right after a rule, its
// row, rows::k<Name> (ENTITY::IS_ENTITY_DEAD's is rows::kIsEntityDead),
// which the generated sim/game/native_rows.h declares for every native of
// game_data/natives.tsv and joins to the native's hash, argument count and
// address argument. A row for a native the data does not have does not
// compile; a native of the data without its row does not link. A native
// whose first argument is a ped or entity has a PedNativeRule, which says
// what it does to a body; any other a NativeRule.
//
// Constant data: safe to read from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sim {

class GameCall;

// What a native answers; the low 32 bits are what the plug-in reads. Called
// by the game on the script's thread, one call at a time.
using Rule = uint64_t (*)(GameCall& call);

// What a native does when the ped it acts on lies dead.
enum class OnCorpse {
  NoPed,           // it acts on no ped
  Meets,           // asked of every ped met, dead or alive: not a call to a corpse
  Answers,         // answers as for the living; a call to a corpse
  LeavesAsItLies,  // changes nothing on a body; a call to a corpse
};

// The evidence of each way, the same for every native it applies to.
inline constexpr std::string_view kMet =
    "fact 20; choice: asked of every ped the census lists, dead or alive, as the game's scripts "
    "ask it before they use a ped";
inline constexpr std::string_view kAnsweredAsAlive =
    "fact 20; choice: a body keeps its group, its kind and what it carries, as the game's "
    "scripts assume when they ask it after the nearby-peds query";
inline constexpr std::string_view kLeftAsItLies =
    "fact 21; choice: what it does to a body is not published, and the game's scripts ask "
    "whether a ped is dead before they arm it, so the body is left as it lies and the call "
    "counted";

// A native's rule and what it rests on.
struct NativeRule {
  // `does` is the rule in one line; `evidence` where it comes from, items
  // apart by "; ": a fact or fault of game_data/README.md by number ("fact
  // 4", "facts 16, 17", "fault 1"), a data file ("weapons.tsv"), or, where
  // the data leaves the game's behaviour open, "choice: " and why.
  consteval NativeRule(Rule rule_, std::string_view does_, std::string_view evidence_)
      : rule(rule_), does(does_), evidence(evidence_) {}

  Rule rule;
  std::string_view does;
  std::string_view evidence;
  OnCorpse corpse = OnCorpse::NoPed;
  std::string_view corpseEvidence;
};

// The rule of a native that acts on a ped: what it does to a body, and why.
struct PedNativeRule : NativeRule {
  consteval PedNativeRule(Rule rule_, std::string_view does_, std::string_view evidence_,
                          OnCorpse corpse_, std::string_view corpseEvidence_)
      : NativeRule(rule_, does_, evidence_) {
    if (corpse_ == OnCorpse::NoPed || corpseEvidence_.empty()) {
      throw "a native that acts on a ped says what it does to a body, and why";
    }
    corpse = corpse_;
    corpseEvidence = corpseEvidence_;
  }
};

// What a native's one address argument points to, if it has one; every
// other argument is a 32-bit value.
enum class Address { None, Text, Buffer };

// A native as the game knows it: the data's facts and its rule's row.
struct NativeInfo {
  uint64_t hash;
  std::string_view name;  // NAMESPACE::NAME
  size_t argc;            // how many arguments the game reads
  Address address;
  size_t addressArg;  // position of the address argument
  const NativeRule* row;
};

}  // namespace sim
