// A story mission beside the plug-in, as the demo plays it and as the
// game's scripts arm their people: a scene load gives into the holster and
// equips only where its table asks, so a companion keeps the randomizer's
// weapon in hand through it; the mission's own moments give, put away, make
// current and take weapons, whatever the randomizer gave; its companions
// are rearmed but not reinforced; a person created without a collection is
// unarmed until the mission arms them; the moment that waits on a tool goes
// on with the randomizer on; the horse and the dead are passed over; and
// every call of the mission is one the game's scripts make. Linked into the
// test program of each deliverable.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "randomizer/registry.h"
#include "sim/play/demo_runs.h"
#include "sim/play/scene.h"
#include "tests/support/habits_checker.h"
#include "tests/support/plugin_fixture.h"

namespace {

// Places in the default mission's cast.
constexpr size_t kBill = 0, kHosea = 1, kShot = 2, kLenny = 4, kHorse = 5, kLookout = 6;

class MissionTest : public PluginTest {
 protected:
  // Plays the demo's ticks, keeping what each person held in hand after
  // each tick.
  void play() {
    sim::playDemoTicks(host, scene, [&](int tick, bool) {
      if (tick < plan().starts) {
        return;  // nobody created yet
      }
      for (size_t i = 0; i < plan().cast.size(); ++i) {
        inHand[i][tick] = person(i).currentWeapon;
      }
    });
    ASSERT_EQ(host.game().failure(), "");
  }
  const sim::MissionPlan& plan() const { return scene.mission().plan(); }
  const sim::Ped& person(size_t i) const {
    return host.game().world().peds().at(plan().cast[i].handle);
  }

  sim::ScenePlay scene{host};
  std::map<size_t, std::map<int, std::string>> inHand;
};

TEST_F(MissionTest, AScenesTableEquipsOnlyWhereItAsks) {
  play();
  const int load = plan().sceneLoads;
  const std::vector<sim::SceneLoadResult>& loaded = scene.mission().sceneLoad();
  ASSERT_EQ(loaded.size(), plan().scene.size());

  // Bill's row lists his rifle without the equip: it goes into the holster,
  // and the randomizer's weapon stays in hand.
  const sim::Ped& bill = person(kBill);
  ASSERT_TRUE(bill.wasRearmed()) << "met by the randomizer before the scene loads";
  EXPECT_EQ(loaded[kBill].load, sim::SceneLoad::Given);
  EXPECT_FALSE(loaded[kBill].madeCurrent);
  EXPECT_EQ(inHand[kBill][load], bill.record.mainWeapon);
  EXPECT_EQ(bill.held.at(9), "WEAPON_RIFLE_BOLTACTION_BILL") << "the two-handed holster";

  // Hosea's row asks for the equip: his shotgun takes the place of the
  // revolver a moment made current.
  EXPECT_EQ(inHand[kHosea][load - 1], "WEAPON_REVOLVER_CATTLEMAN_HOSEA");
  EXPECT_TRUE(loaded[kHosea].madeCurrent);
  EXPECT_EQ(inHand[kHosea][load], "WEAPON_SHOTGUN_SEMIAUTO_HOSEA");
}

// Each moment, read from the plan: what the person holds in hand after it.
// A put-away empties the hand and leaves the weapon carried, in the
// timeline too; a remove-all leaves the one weapon given.
TEST_F(MissionTest, TheMissionsOwnMomentsChangeWhatIsInHand) {
  // The person just before and just after each moment's tick.
  std::map<std::pair<int, size_t>, sim::Ped> seen;
  sim::playDemoTicks(host, scene, [&](int tick, bool) {
    for (const sim::Moment& moment : plan().moments) {
      if (tick == moment.tick - 1 || tick == moment.tick) {
        seen[{tick, moment.person}] = person(moment.person);
      }
    }
  });
  ASSERT_EQ(host.game().failure(), "");
  for (const sim::Moment& moment : plan().moments) {
    const sim::Ped& was = seen.at({moment.tick - 1, moment.person});
    const sim::Ped& now = seen.at({moment.tick, moment.person});
    SCOPED_TRACE(plan().cast[moment.person].label + " at tick " + std::to_string(moment.tick));
    if (was.dead) {
      EXPECT_EQ(now.currentWeapon, was.currentWeapon) << "the dead are passed over";
      EXPECT_EQ(now.carried, was.carried);
      continue;
    }
    switch (moment.kind) {
      case sim::MomentKind::PutAway: {
        ASSERT_NE(was.currentWeapon, "") << "something in hand to put away";
        EXPECT_EQ(now.currentWeapon, "");
        EXPECT_TRUE(now.carries(was.currentWeapon)) << "put away, still carried";
        const std::vector<sim::HandEvent>& events = scene.timeline().of(moment.person);
        const auto shown = std::find_if(events.begin(), events.end(), [&](const auto& event) {
          return event.tick == moment.tick;
        });
        ASSERT_NE(shown, events.end());
        EXPECT_EQ(shown->inHand, "") << "the timeline shows the empty hand";
        EXPECT_EQ(shown->by, std::vector<std::string>{"mission put away"});
        break;
      }
      case sim::MomentKind::RemoveAllThenGive:
        EXPECT_EQ(now.currentWeapon, moment.weapon);
        EXPECT_EQ(now.carried, std::vector<std::string>{std::string(moment.weapon)})
            << "every other weapon taken, the randomizer's among them";
        break;
      default:
        EXPECT_EQ(now.currentWeapon, moment.weapon);
    }
  }
  const sim::Ped& bill = person(kBill);
  const int setUp = plan().tickOf(sim::MomentKind::CutsceneSetUp, kBill);
  ASSERT_TRUE(bill.wasRearmed());
  EXPECT_EQ(seen.at({setUp - 1, kBill}).currentWeapon, bill.record.mainWeapon)
      << "the randomizer's weapon in hand until the cutscene's set-up";
}

// Added to the player's group, Bill and Hosea are in the companions' group:
// rearmed, and not reinforced under the default settings; Lenny, in the
// gang's group, is both.
TEST_F(MissionTest, CompanionsAreRearmedButNotReinforcedByDefault) {
  play();
  for (const size_t companion : {kBill, kHosea}) {
    EXPECT_EQ(person(companion).group, "REL_COMPANION_GROUP");
    EXPECT_TRUE(person(companion).wasRearmed());
    EXPECT_FALSE(person(companion).wasReinforced());
  }
  EXPECT_EQ(person(kLenny).group, "REL_GANG_DUTCHS");
  EXPECT_TRUE(person(kLenny).wasReinforced());
}

// The lookout is created without his collection: the randomizer meets him
// unarmed and leaves him so, and he holds nothing until the mission gives.
TEST_F(MissionTest, APersonCreatedWithoutACollectionIsUnarmedUntilTheMissionArmsThem) {
  const int armed = plan().tickOf(sim::MomentKind::GiveInHand, kLookout);
  ASSERT_GT(armed, plan().cast[kLookout].arrives);
  bool emptyBefore = true;
  sim::playDemoTicks(host, scene, [&](int tick, bool) {
    if (tick >= plan().starts && tick < armed) {
      emptyBefore = emptyBefore && person(kLookout).carried.empty();
    }
  });
  EXPECT_TRUE(emptyBefore);
  EXPECT_FALSE(person(kLookout).wasRearmed());
  EXPECT_TRUE(randomizerState.PedRegistry.contains(person(kLookout).handle)) << "met";
  const std::vector<sim::HandEvent>& events = scene.timeline().of(kLookout);
  const auto first = std::find_if(events.begin(), events.end(),
                                  [](const auto& event) { return !event.inHand.empty(); });
  ASSERT_NE(first, events.end());
  EXPECT_EQ(first->tick, armed) << "the timeline shows him unarmed until then";
  EXPECT_EQ(first->by, std::vector<std::string>{"mission give in hand"});
}

// Lenny comes near ten ticks before the moment: the randomizer rearms him
// first, the mission gives the lasso again, and the hogtie goes on only
// once the lasso is in hand.
TEST_F(MissionTest, TheToolMomentGoesOnWithTheRandomizerOn) {
  play();
  const sim::Ped& lenny = person(kLenny);
  ASSERT_TRUE(lenny.wasRearmed());
  EXPECT_EQ(inHand[kLenny][plan().toolFrom - 1], lenny.record.mainWeapon);
  EXPECT_GE(scene.mission().toolGivenAgain(), 1);
  const int done = scene.mission().toolMomentDoneAt();
  ASSERT_NE(done, 0) << "the moment went on";
  EXPECT_EQ(inHand[kLenny][done], "WEAPON_LASSO");
  for (int tick = plan().toolFrom; tick < done; ++tick) {
    EXPECT_NE(inHand[kLenny][tick], "WEAPON_LASSO") << "tick " << tick;
  }
}

TEST_F(MissionTest, NeitherThePlugInNorTheMissionArmsTheHorse) {
  play();
  const sim::Ped& horse = person(kHorse);
  EXPECT_EQ(scene.mission().sceneLoad()[kHorse].load, sim::SceneLoad::PassedOverHorse);
  EXPECT_TRUE(horse.carried.empty());
  EXPECT_EQ(horse.currentWeapon, "");
  EXPECT_FALSE(horse.wasRearmed());
  EXPECT_TRUE(randomizerState.PedRegistry.contains(horse.handle)) << "recorded by the plug-in";
}

// After the O'Driscoll is shot, the mission only asks whether he is dead:
// the scene load and the named guns pass him over.
TEST_F(MissionTest, TheDeadGetNothingFromAnyMoment) {
  const int32_t shot = plan().cast[kShot].handle;
  const int dies = plan().cast[kShot].dies;
  size_t traceAtDeath = 0;
  sim::Ped atDeath;
  sim::playDemoTicks(host, scene, [&](int tick, bool) {
    if (tick == dies) {
      traceAtDeath = host.game().trace().size();
      atDeath = person(kShot);
    }
  });
  ASSERT_EQ(host.game().failure(), "");
  EXPECT_EQ(scene.mission().sceneLoad()[kShot].load, sim::SceneLoad::PassedOverDead);
  for (const sim::NativeCall& call : callsSince(traceAtDeath)) {
    if (call.caller != sim::kPluginCaller && !call.args.empty() &&
        static_cast<int32_t>(call.args[0]) == shot) {
      EXPECT_EQ(call.hash, sim::nativeHash("ENTITY::IS_ENTITY_DEAD")) << sim::describe(call);
    }
  }
  const sim::Ped& now = person(kShot);
  EXPECT_EQ(now.carried, atDeath.carried);
  EXPECT_EQ(now.currentWeapon, atDeath.currentWeapon);
  EXPECT_EQ(host.game().scriptCallsToCorpses(), 0u);
}

// The mission's calls against the game's own, whole: a computed argument
// fits where the scripts compute one, and the mission has no known
// difference to fall back on.
TEST_F(MissionTest, EveryCallOfTheMissionIsOneTheGamesScriptsMake) {
  play();
  std::vector<sim::NativeCall> missionCalls;
  for (const sim::NativeCall& call : host.game().trace()) {
    if (call.caller != sim::kPluginCaller) {
      missionCalls.push_back(call);
    }
  }
  ASSERT_GT(missionCalls.size(), 20u);
  for (const std::string& departure : callsOutsideShapes(missionCalls)) {
    ADD_FAILURE() << departure;
  }
}

}  // namespace
