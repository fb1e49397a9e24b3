// Each claim of the demo can fail: handed the fault that breaks it, the
// claim's function answers what broke, and on the demo's own run none does.
// A failed claim makes the report's status say so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "module/linked_plugin.h"
#include "sim/demo/demo_claims.h"
#include "sim/demo/report.h"
#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/play/demo_runs.h"
#include "sim/play/long_session.h"
#include "sim/play/scene.h"
#include "tests/support/plugin_fixture.h"

namespace {

// The demo's scene and mission played, and a copy of the world to break;
// public, for the faults of the tables to reach.
class DemoClaimsTest : public PluginTest {
 public:
  void SetUp() override {
    sim::playDemoTicks(host, play, [](int, bool) {});
    // SetUp stops here if the demo's own run recorded a failure, since every claim below would
    // then be judged on a broken game.
    ASSERT_EQ(host.game().failure(), "");
    // The world is copied so each fault edits this copy. The host's world stays as played, so a
    // later case can copy it again clean.
    world = host.game().world();
    run = sim::missionRun(play, host.game(), sim::kDemoTicks);
    // The mission run is built from the host's game and then pointed at the copy. The mission
    // claim then reads the peds a fault has edited, not the played originals.
    run.world = &world;
  }
  // Faults edit the ped in the copied world, the one the claims read, never the host's.
  sim::Ped& ped(int32_t handle) { return *world.findPed(handle); }
  // The handle of the mission's person at that place in the cast.
  int32_t cast(size_t person) const { return play.mission().plan().cast[person].handle; }

  sim::ScenePlay play{host};
  sim::World world;
  sim::MissionRun run;
};

// Every claim function returns an empty string when its claim holds. The hold claim must also
// report what it measured.
TEST_F(DemoClaimsTest, TheDemosOwnRunHoldsEveryClaim) {
  EXPECT_EQ(sim::sceneFault(world, play.scene()), "");
  EXPECT_EQ(sim::missionFault(run), "");
  std::string measured;
  EXPECT_EQ(sim::holdFault(run, measured), "");
  EXPECT_NE(measured, "");
  EXPECT_EQ(sim::callsFault(host.game()), "");
}

// Each case breaks one ped of the scene and gives the exact message the scene claim must answer
// with.
TEST_F(DemoClaimsTest, TheSceneClaimFailsOnEachFault) {
  const struct {
    std::function<void(DemoClaimsTest&)> fault;
    std::string says;
  } cases[] = {
      {[](auto& t) { t.ped(106).record.granted.clear(); },
       "Gunslinger in town was not rearmed once"},
      {[](auto& t) { t.ped(109).record.granted = {"WEAPON_BOW"}; },
       "Shopkeeper, unarmed was rearmed"},
      {[](auto& t) { t.ped(113).record.granted = {"WEAPON_BOW"}; }, "Another player was rearmed"},
      {[](auto& t) { t.ped(101).record.combatAttributeChanges = 2; },
       "Javier, of Dutch's gang was not rearmed once"},
      {[](auto& t) {
         t.ped(101).record.healthCapSet = false;
         t.ped(101).record.armour = 0;
       },
       "Javier, of Dutch's gang was not reinforced"},
      {[](auto& t) { t.ped(106).record.armour = 500; }, "Gunslinger in town was reinforced"},
      {[](auto& t) { t.ped(114).record.callsToCorpse = 1; },
       "Outlaw, dead in the street lay dead and was called"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh copy. Without it, an earlier case's fault would still be
    // there, and the claim would report that fault instead of this one.
    world = host.game().world();
    c.fault(*this);
    EXPECT_EQ(sim::sceneFault(world, play.scene()), c.says) << "the scene claim missed its fault";
  }
}

// Some faults edit the mission run's figures and some edit a cast member's ped through its place
// in the cast. Each expects its own message from the mission claim.
TEST_F(DemoClaimsTest, TheMissionClaimFailsOnEachFault) {
  const sim::MissionPlan& plan = play.mission().plan();
  const struct {
    std::function<void(DemoClaimsTest&)> fault;
    std::string says;
  } cases[] = {
      {[](auto& t) { t.run.toolMomentDoneAt = 0; },
       "the moment that waits on the WEAPON_LASSO never went on"},
      {[](auto& t) { t.run.scriptCallsToCorpses = 1; }, "the mission called a body"},
      {[](auto& t) { t.ped(t.cast(5)).carried = {"WEAPON_BOW"}; }, "Bill's horse is armed"},
      // Bill's row does not ask for the equip: a load that put his rifle in
      // hand took the randomizer's weapon.
      {[&](auto& t) {
         // Only events of hands[0] at the plan's scene-load tick are rewritten. The fault is then
         // a scene load that put that rifle in hand when nothing asked for it.
         for (sim::HandEvent& event : t.run.hands[0]) {
           if (event.tick == plan.sceneLoads) {
             event.inHand = "WEAPON_RIFLE_BOLTACTION_BILL";
           }
         }
       },
       "the scene load took Bill, riding with you's weapon without being asked to"},
      {[](auto& t) { t.ped(t.cast(1)).record.armour = 500; },
       "Hosea, riding with you was not a companion rearmed and left as tough as it was"},
      {[](auto& t) { t.ped(t.cast(0)).group = "REL_GANG_DUTCHS"; },
       "Bill, riding with you was not a companion rearmed and left as tough as it was"},
      {[](auto& t) { t.ped(t.cast(6)).record.granted = {"WEAPON_BOW"}; },
       "Lookout, created unarmed was not unarmed until the mission armed them"},
      {[](auto& t) {
         // Only the first event that put something in hand is marked as done by the plug-in's
         // caller. The claim must catch even one such event.
         for (sim::HandEvent& event : t.run.hands[6]) {
           if (!event.inHand.empty()) {
             event.by = {std::string(sim::kPluginCallerName)};
             break;
           }
         }
       },
       "Lookout, created unarmed was not unarmed until the mission armed them"},
  };
  // Both the world and the run are rebuilt for every case, because a fault may edit either one.
  for (const auto& c : cases) {
    world = host.game().world();
    run = sim::missionRun(play, host.game(), sim::kDemoTicks);
    // missionRun returns a new run each time, so the run is pointed at the fresh copy again.
    run.world = &world;
    c.fault(*this);
    EXPECT_EQ(sim::missionFault(run), c.says) << "the mission claim missed its fault";
  }
}

// Hosea's hold ends at the put-away: whoever else ends it breaks the claim.
TEST_F(DemoClaimsTest, TheHoldClaimFailsWhenAnythingButTheMissionTakesTheWeapon) {
  const int putAway = play.mission().plan().tickOf(sim::MomentKind::PutAway, 1);
  // There are three takers: nobody, the plug-in alone, and the mission followed by the plug-in. In
  // each one the mission is not the last to take the weapon, so the hold claim must fail.
  for (const std::vector<std::string>& by :
       {std::vector<std::string>{}, std::vector<std::string>{std::string(sim::kPluginCallerName)},
        std::vector<std::string>{"mission put away", std::string(sim::kPluginCallerName)}}) {
    run = sim::missionRun(play, host.game(), sim::kDemoTicks);
    for (sim::HandEvent& event : run.hands[1]) {
      if (event.tick == putAway) {
        event.by = by;
      }
    }
    std::string measured;
    // Only the start of the message is checked, because the rest names whichever taker ended the
    // hold.
    EXPECT_TRUE(sim::holdFault(run, measured)
                    .starts_with("Hosea, riding with you's weapon was "
                                 "taken by "));
  }
  run = sim::missionRun(play, host.game(), sim::kDemoTicks);
  // Every hand event whose last taker is the plug-in is removed, across every cast member. That
  // leaves a run where the plug-in armed nobody.
  for (std::vector<sim::HandEvent>& events : run.hands) {
    std::erase_if(events, [](const sim::HandEvent& event) {
      return !event.by.empty() && event.by.back() == sim::kPluginCallerName;
    });
  }
  std::string measured;
  EXPECT_EQ(sim::holdFault(run, measured), "the plug-in put no weapon in a mission person's hand");
}

// The calls claim reads what the game recorded of the script calls made so far.
TEST(DemoClaims, TheCallsClaimFailsOnANameTheGameLacksAndOnABadlyFormedCall) {
  sim::Game game;
  const sim::ScriptNatives natives(game, game.addCaller("a test script"));
  EXPECT_EQ(sim::callsFault(game), "");
  // The arguments are a ped handle of 1, the name hash of a weapon the game lacks, 0 and false.
  natives(sim::nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), 1, sim::gameNameHash("WEAPON_NOPE"), 0,
          false);
  EXPECT_NE(sim::callsFault(game), "") << "a weapon the game lacks";

  // A second game is used so the first game's recorded fault does not mix with this one.
  sim::Game other;
  const sim::ScriptNatives badly(other, other.addCaller("a test script"));
  // The call is one argument short, so it throws, and callsFault must return the same failure the
  // game recorded.
  EXPECT_ANY_THROW(badly(sim::nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), 1));
  EXPECT_EQ(sim::callsFault(other), other.failure());
  EXPECT_NE(other.failure(), "") << "a call short of its arguments";
}

// newcomerFault judges a list of session figures. The clean figures have one empty stretch and a
// forgetting registry.
TEST(DemoClaims, TheSessionClaimsFailOnEachFault) {
  sim::SessionFigures clean;
  clean.model.registryForgets = true;
  clean.stretches.push_back({});
  EXPECT_EQ(sim::newcomerFault({clean}), "");
  sim::SessionFigures skipped = clean;
  skipped.stretches.front().skipped = 3;
  // A stretch with 3 skipped fails, and its message counts them.
  EXPECT_NE(sim::newcomerFault({clean, skipped}).find("3 skipped"), std::string::npos);
  sim::SessionFigures broken = clean;
  broken.boundBroken = true;
  EXPECT_NE(sim::newcomerFault({broken}), "");
  sim::SessionFigures failed = clean;
  failed.failure = "the game stopped";
  EXPECT_EQ(sim::newcomerFault({failed}), "the game stopped");
  sim::SessionFigures neverForgets = skipped;
  neverForgets.model.registryForgets = false;
  // With a registry that does not forget, the same skipped stretch does not fail.
  EXPECT_EQ(sim::newcomerFault({neverForgets}), "") << "the claim is of the forgetting registry";

  // The first argument counts calls to bodies in the scene; the figures carry the long session's
  // count. A failure string in the figures is passed through before either count.
  EXPECT_EQ(sim::bodiesFault(0, clean), "");
  EXPECT_EQ(sim::bodiesFault(2, clean), "2 calls to bodies in the scene");
  sim::SessionFigures called = clean;
  called.callsToBodies = 1;
  EXPECT_EQ(sim::bodiesFault(0, called), "1 calls to bodies in the long session");
  EXPECT_EQ(sim::bodiesFault(0, failed), "the game stopped");
}

// The demo's scene played with the demo's settings file; then each fault.
TEST_F(PluginTest, TheSettingsClaimFailsOnEachFault) {
  // The settings file is written before the scene is built, so the scene plays under the demo's
  // settings.
  scratch.writeConfig(sim::kDemoSettings);
  sim::ScenePlay play(host, sim::settingsScene());
  sim::playDemoTicks(host, play, [](int, bool) {});
  const std::vector<std::string>& screen = host.game().screenMessages();
  EXPECT_EQ(sim::settingsFault(host.game().world(), play.scene(), screen), "");
  // Empty screen messages fail the claim, because the player must first be shown the line with the
  // typo.
  EXPECT_EQ(sim::settingsFault(host.game().world(), play.scene(), {}),
            "the player was not shown the typo's line first");
  const struct {
    int32_t handle;
    std::function<void(sim::Ped&)> fault;
    std::string says;
  } cases[] = {
      {106, [](sim::Ped& p) { p.record.mainWeapon = "WEAPON_THROWN_DYNAMITE"; },
       "Gunslinger in town was given dynamite"},
      {104, [](sim::Ped& p) { p.record.granted = {"WEAPON_BOW"}; }, "Sheriff was rearmed"},
      {105, [](sim::Ped& p) { p.carried = {"WEAPON_BOW"}; }, "Deputy was rearmed"},
      {131, [](sim::Ped& p) { p.record.armour = 0, p.record.healthCapSet = false; },
       "Sean, in a mission with you was not reinforced and rearmed"},
  };
  // Each case takes a fresh copy of the played world and breaks one ped, found by its handle.
  for (const auto& c : cases) {
    sim::World world = host.game().world();
    c.fault(*world.findPed(c.handle));
    EXPECT_EQ(sim::settingsFault(world, play.scene(), screen), c.says)
        << "the settings claim missed its fault";
  }
}

// A short session under the demo's weighted pool; then each fault.
TEST_F(PluginTest, TheWeightedPoolClaimFailsOnEachFault) {
  // The long session runs 40'000 handles under the weighted pool.
  scratch.writeConfig(sim::kWeightedPool);
  sim::SessionModel model = sim::weightedSession();
  model.handles = 40'000;
  host.tick();  // the script's first tick reads the settings file
  const sim::SessionFigures figures = sim::playLongSession(host, model, runSwitchedOnPass);
  // ASSERT stops the test here if the clean figures fail, since the fault cases below start from
  // them.
  ASSERT_EQ(sim::weightedFault(figures), "");

  sim::SessionFigures fewer = figures;
  fewer.mainWeapons.erase(fewer.mainWeapons.begin());
  // Removing one distinct main weapon makes the claim count 26. So the clean session gave 27
  // different weapons.
  EXPECT_EQ(sim::weightedFault(fewer), "26 different weapons, not 27");
  sim::SessionFigures shotgun = figures;
  const uint64_t count = shotgun.mainWeapons.begin()->second;
  // The first weapon's count is moved to the pump shotgun. The claim must then name the shotgun
  // and that count.
  shotgun.mainWeapons.erase(shotgun.mainWeapons.begin());
  shotgun.mainWeapons["WEAPON_SHOTGUN_PUMP"] = count;
  EXPECT_EQ(sim::weightedFault(shotgun),
            "WEAPON_SHOTGUN_PUMP given " + std::to_string(count) + " times");
  sim::SessionFigures lemat = figures;
  // Halving LeMat's count upsets its share. Only the start of the message is checked, because the
  // count it prints depends on the session.
  lemat.mainWeapons["WEAPON_REVOLVER_LEMAT"] /= 2;
  EXPECT_TRUE(sim::weightedFault(lemat).starts_with("WEAPON_REVOLVER_LEMAT given "));
  sim::SessionFigures failed = figures;
  failed.failure = "the game stopped";
  EXPECT_EQ(sim::weightedFault(failed), "the game stopped");
}

// The report's status: 0 when every claim held, 1 once one failed.
TEST(DemoClaims, AFailedClaimMakesTheReportsStatusOne) {
  // A fresh Verdicts object has status 0. The status turns to 1 at the first failed claim and
  // stays there.
  sim::Verdicts verdicts;
  EXPECT_EQ(verdicts.status(), 0);
  verdicts.judge("a claim that holds", true);
  EXPECT_EQ(verdicts.status(), 0);
  verdicts.judge("a claim that fails", false, "its fault");
  EXPECT_EQ(verdicts.status(), 1) << "a failed claim left the report's status at 0";
  verdicts.judge("another that holds", true);
  EXPECT_EQ(verdicts.status(), 1) << "a later claim that holds does not undo a failed one";
}

}  // namespace
