// The natives that take a text: the name hash, and the objective line on
// which the plug-in shows its messages.
#include "sim/game/game_call.h"
#include "sim/game/name_hash.h"
#include "sim/game/native_rows.h"

namespace sim {

static uint64_t getHashKey(GameCall& call) {
  return gameNameHash(call.text());
}
const NativeRule rows::kGetHashKey{getHashKey, "Jenkins one-at-a-time over the lower-cased text",
                                   "weapons.tsv; ammo.tsv"};

// The objective line shows a set text once, when asked to print it.
static uint64_t uilogSetCachedObjective(GameCall& call) {
  Screen& screen = call.world().screen();
  screen.objective = call.text();
  screen.displayed = false;
  return 0;
}
const NativeRule rows::kUilogSetCachedObjective{uilogSetCachedObjective,
                                                "sets the objective line's text", "natives.tsv"};

static uint64_t uilogPrintCachedObjective(GameCall& call) {
  Screen& screen = call.world().screen();
  if (!screen.objective.empty() && !screen.displayed) {
    screen.messages.push_back(screen.objective);
    screen.displayed = true;
  }
  return 0;
}
const NativeRule rows::kUilogPrintCachedObjective{
    uilogPrintCachedObjective, "shows the objective line's text, once until cleared",
    "natives.tsv; choice: a text is shown once per setting, so that a message never repeats by "
    "itself"};

static uint64_t uilogClearHasDisplayedCachedObjective(GameCall& call) {
  call.world().screen().displayed = false;
  return 0;
}
const NativeRule rows::kUilogClearHasDisplayedCachedObjective{
    uilogClearHasDisplayedCachedObjective, "lets the objective line show its text again",
    "natives.tsv"};

static uint64_t uilogClearCachedObjective(GameCall& call) {
  call.world().screen().objective.clear();
  return 0;
}
const NativeRule rows::kUilogClearCachedObjective{
    uilogClearCachedObjective, "clears the objective line's text", "natives.tsv"};

}  // namespace sim
