// Every value this deliverable sends the game, held against the values the
// game's own scripts send (tests/support/habits_checker.h). Linked into the test
// program of each deliverable.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/crowd.h"
#include "tests/support/habits_checker.h"
#include "tests/support/plugin_fixture.h"
#include "variants/variant_profile.h"

namespace {

class GameHabitsTest : public PluginTest {};

TEST_F(GameHabitsTest, EveryValueSentIsOneTheGamesScriptsPassOrAKnownDifference) {
  rearmACrowd(host);
  ASSERT_EQ(host.game().failure(), "");

  // The crowd took every path this profile has.
  const sim::World& world = host.game().world();
  auto someone = [&](auto&& predicate) {
    return std::any_of(world.peds().begin(), world.peds().end(),
                       [&](const auto& entry) { return predicate(entry.second); });
  };
  for (const char* weapon : variantProfile().randomPool) {
    EXPECT_TRUE(someone([&](const sim::Ped& ped) { return ped.record.mainWeapon == weapon; }))
        << weapon;
  }
  const bool pistols = someone([](const sim::Ped& ped) { return ped.record.dualWieldAllowed; });
  if (pistols) {
    EXPECT_TRUE(someone([](const sim::Ped& ped) { return !ped.record.offHandWeapon.empty(); }));
    EXPECT_TRUE(someone([](const sim::Ped& ped) {
      return ped.record.dualWieldAllowed && ped.record.offHandWeapon.empty();
    }));
  }
  EXPECT_TRUE(world.peds().at(500).wasReinforced() && world.peds().at(501).wasReinforced() &&
              world.peds().at(502).wasReinforced());

  const HabitCheck check = checkGameHabits(host.game().trace());
  for (const std::string& departure : check.departures) {
    ADD_FAILURE() << departure;
  }
  for (const std::string& departure : check.shapeDepartures) {
    ADD_FAILURE() << departure;
  }
}

}  // namespace
