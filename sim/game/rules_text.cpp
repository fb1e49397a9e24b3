// The natives that take a text: the name hash, and the objective line on
// which the plug-in shows its messages.
#include "sim/game/game_call.h"
#include "sim/game/name_hash.h"
#include "sim/game/rules.h"

namespace sim::rules {

uint64_t getHashKey(GameCall& call) {
  return gameNameHash(call.text());
}

// The objective line shows a set text once, when asked to print it.
uint64_t uilogSetCachedObjective(GameCall& call) {
  Screen& screen = call.world().screen();
  screen.objective = call.text();
  screen.displayed = false;
  return 0;
}

uint64_t uilogPrintCachedObjective(GameCall& call) {
  Screen& screen = call.world().screen();
  if (!screen.objective.empty() && !screen.displayed) {
    screen.messages.push_back(screen.objective);
    screen.displayed = true;
  }
  return 0;
}

uint64_t uilogClearHasDisplayedCachedObjective(GameCall& call) {
  call.world().screen().displayed = false;
  return 0;
}

uint64_t uilogClearCachedObjective(GameCall& call) {
  call.world().screen().objective.clear();
  return 0;
}

}  // namespace sim::rules
