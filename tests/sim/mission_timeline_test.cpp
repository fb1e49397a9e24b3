// How long a person held the randomizer's weapon, counted on event lists
// made by hand: in ticks from the one the plug-in put it in hand, to the
// event that ended it, or to the last tick inclusive.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/game/trace.h"
#include "sim/play/mission_timeline.h"

namespace {

// Copies the plug-in's caller name into a std::string, so it can stand in an actor list beside
// other names and be joined into the expected takenBy text below.
const std::string kPlugin(sim::kPluginCallerName);

// Worked counts: given at tick 20 and never ended, with last tick 300, the hold is 300 - 20 + 1 =
// 281 ticks; ended at tick 50 it is 50 - 20 = 30, the ending tick not counted. Death takes
// "death", a change with no actor takes "?", two actors are joined with ", ", and an actor that
// leaves the hand unchanged ends nothing (100 - 20 + 1 = 81).
TEST(MissionTimeline, AHoldRunsFromTheGiveToWhatEndsItOrToTheLastTick) {
  using Events = std::vector<sim::HandEvent>;
  // Each case is a label for failures, a hand-made event list, the last tick, and the expected
  // hold, or nullopt when the plug-in never put a weapon in hand.
  const struct {
    const char* what;
    Events events;
    int lastTick;
    std::optional<sim::RandomizerHold> hold;
  } cases[] = {
      {"to the end, the last tick counted", Events{{20, {kPlugin}, "WEAPON_BOW"}}, 300,
       sim::RandomizerHold{"WEAPON_BOW", 20, 281, ""}},
      {"taken by a moment", Events{{20, {kPlugin}, "WEAPON_BOW"}, {50, {"mission put away"}, ""}},
       300, sim::RandomizerHold{"WEAPON_BOW", 20, 30, "mission put away"}},
      {"until death", Events{{20, {kPlugin}, "WEAPON_BOW"}, {80, {}, "WEAPON_BOW", true}}, 300,
       sim::RandomizerHold{"WEAPON_BOW", 20, 60, "death"}},
      {"the hand changed with nobody seen acting",
       Events{{20, {kPlugin}, "WEAPON_BOW"}, {40, {}, "WEAPON_LASSO"}}, 300,
       sim::RandomizerHold{"WEAPON_BOW", 20, 20, "?"}},
      {"two acting at once",
       Events{{20, {kPlugin}, "WEAPON_BOW"}, {40, {"mission lasso", kPlugin}, "WEAPON_LASSO"}}, 300,
       sim::RandomizerHold{"WEAPON_BOW", 20, 20, "mission lasso, " + kPlugin}},
      {"acted on, the hand unchanged: no end",
       Events{{20, {kPlugin}, "WEAPON_BOW"}, {30, {"mission scene load"}, "WEAPON_BOW"}}, 100,
       sim::RandomizerHold{"WEAPON_BOW", 20, 81, ""}},
      {"the first hold only",
       Events{{5, {"mission creation"}, ""},
              {20, {kPlugin}, "WEAPON_BOW"},
              {30, {"mission named weapon"}, "WEAPON_LASSO"},
              {40, {kPlugin}, "WEAPON_REPEATER_CARBINE"}},
       300, sim::RandomizerHold{"WEAPON_BOW", 20, 10, "mission named weapon"}},
      {"the plug-in never gave", Events{{5, {"mission creation"}, ""}}, 300, std::nullopt},
      {"the plug-in acted, the hand left empty", Events{{20, {kPlugin}, ""}}, 300, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto hold = sim::firstRandomizerHold(c.events, c.lastTick);
    // An ASSERT here stops the whole test at the first mismatch, so the later cases are not
    // checked; it also keeps c.hold from being dereferenced when it is empty.
    ASSERT_EQ(hold.has_value(), c.hold.has_value()) << c.what;
    if (hold) {
      EXPECT_EQ(hold->weapon, c.hold->weapon) << c.what;
      EXPECT_EQ(hold->from, c.hold->from) << c.what;
      EXPECT_EQ(hold->ticks, c.hold->ticks) << c.what;
      EXPECT_EQ(hold->takenBy, c.hold->takenBy) << c.what;
    }
  }
}

}  // namespace
