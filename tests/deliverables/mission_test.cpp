// A story mission beside the plug-in, as the demo plays it: the randomizer's
// weapons last until the mission's next stage, which gives each living
// person of the mission its own weapon back, and the moment that waits on a
// person's tool goes on with the randomizer switched on. Linked into the
// test program of each deliverable.
#include <gtest/gtest.h>

#include "sim/play/demo_runs.h"
#include "sim/play/scene.h"
#include "tests/support/plugin_fixture.h"

namespace {

class MissionTest : public PluginTest {};

TEST_F(MissionTest, EachStageGivesBackWhatTheRandomizerTookAndTheToolMomentGoesOn) {
  sim::ScenePlay play(host);
  const sim::MissionPlan& plan = play.mission().plan();
  const sim::World& world = host.game().world();
  int checkedAtStage2 = 0;
  sim::playDemoTicks(host, play, [&](int tick, bool) {
    if (tick != plan.secondStage) {
      return;
    }
    for (const sim::MissionPed& member : plan.cast) {
      const sim::Ped& ped = world.peds().at(member.ped.handle);
      if (ped.dead || !ped.wasRearmed()) {
        continue;
      }
      EXPECT_EQ(ped.currentWeapon, member.assigned) << ped.label;
      EXPECT_NE(ped.record.mainWeapon, member.assigned) << ped.label << ": rearmed in stage 1";
      ++checkedAtStage2;
    }
  });
  ASSERT_EQ(host.game().failure(), "");
  EXPECT_GE(checkedAtStage2, 2) << "living mission peds rearmed in stage 1";

  const sim::Ped& holder = world.peds().at(plan.cast[plan.toolHolder].ped.handle);
  EXPECT_TRUE(holder.wasRearmed()) << "the randomizer met the tool holder before the moment";
  EXPECT_GE(play.mission().toolGivenAgain(), 1);
  EXPECT_NE(play.mission().toolMomentDoneAt(), 0) << "the moment went on";
  EXPECT_EQ(holder.currentWeapon, plan.cast[plan.toolHolder].assigned);

  const sim::MissionPedReport& killed = play.mission().reports()[1];
  EXPECT_TRUE(killed.skippedAsDead) << "the set-up gives only the living their weapons";
  EXPECT_FALSE(world.missionFlag()) << "the mission ended";
}

}  // namespace
