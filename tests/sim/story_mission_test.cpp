// The game's own scripts without the plug-in: the scene loader row by row,
// and the moment that waits on a tool, which goes on only once the tool is
// in hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/game/game.h"
#include "sim/game/name_hash.h"
#include "sim/game/scripts/scene_loader.h"
#include "sim/game/scripts/story_mission.h"
#include "sim/game/scripts/weapon_grant.h"
#include "tests/support/habits_checker.h"
#include "tests/support/plugin_fixture.h"

namespace {

TEST(SceneLoader, GivesIntoTheHolsterAndEquipsOnlyWhereTheTableAsks) {
  const struct {
    const char* what;
    sim::Ped ped;
    sim::SceneRow row;
    sim::SceneLoad load;
    bool madeCurrent;
    std::string inHand;  // afterwards
    int32_t holster;     // where the weapon sits afterwards; -1: not given
  } cases[] = {
      {"lacks a rifle", {}, {0, "WEAPON_RIFLE_SPRINGFIELD"}, sim::SceneLoad::Given, false, "", 9},
      {"lacks a bow", {}, {0, "WEAPON_BOW"}, sim::SceneLoad::Given, false, "", 7},
      {"lacks a revolver",
       {},
       {0, "WEAPON_REVOLVER_CATTLEMAN"},
       sim::SceneLoad::Given,
       false,
       "",
       2},
      // One-handed, the game says: the pistol holster (fact 25).
      {"lacks a sawed-off",
       {},
       {0, "WEAPON_SHOTGUN_SAWEDOFF_CHARLES"},
       sim::SceneLoad::Given,
       false,
       "",
       2},
      {"listed a weapon the game lacks",
       {},
       {0, "WEAPON_REPEATER_LANCASTER", true},
       sim::SceneLoad::PassedOverUnarmed,
       false,
       "",
       -1},
      {"lacks it, equipped",
       {.carried = {"WEAPON_BOW"}, .currentWeapon = "WEAPON_BOW"},
       {0, "WEAPON_RIFLE_SPRINGFIELD", true},
       sim::SceneLoad::Given,
       true,
       "WEAPON_RIFLE_SPRINGFIELD",
       9},
      {"has it, in hand",
       {.carried = {"WEAPON_BOW"}, .currentWeapon = "WEAPON_BOW"},
       {0, "WEAPON_BOW", true},
       sim::SceneLoad::HadIt,
       false,
       "WEAPON_BOW",
       -1},
      {"dead",
       {.dead = true},
       {0, "WEAPON_BOW", true},
       sim::SceneLoad::PassedOverDead,
       false,
       "",
       -1},
      {"a horse",
       {.human = false, .model = "A_C_Horse_KentuckySaddle_Black"},
       {0, "WEAPON_BOW", true},
       sim::SceneLoad::PassedOverHorse,
       false,
       "",
       -1},
      {"listed unarmed",
       {},
       {0, "WEAPON_UNARMED", true},
       sim::SceneLoad::PassedOverUnarmed,
       false,
       "",
       -1},
  };
  for (const auto& c : cases) {
    sim::Game game;
    sim::Ped ped = c.ped;
    ped.handle = 7;
    game.world().addPed(ped);
    sim::SceneRow row = c.row;
    row.ped = 7;
    const sim::ScriptNatives natives(game, game.addCaller("loader"));
    const std::vector<sim::SceneLoadResult> results = sim::loadScene(natives, {&row, 1});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].load, c.load) << c.what;
    EXPECT_EQ(results[0].madeCurrent, c.madeCurrent) << c.what;
    const sim::Ped& after = *game.world().findPed(7);
    EXPECT_EQ(after.currentWeapon, c.inHand) << c.what;
    if (c.holster >= 0) {
      EXPECT_EQ(after.held.at(c.holster), row.weapon) << c.what;
    }
    EXPECT_EQ(game.failure(), "") << c.what;
  }
}

// The loader's grant, for each holster, is the whole call its 289 copies
// make, literal for literal: the rows of call-shapes.tsv whose example is
// the loader's own line (abigail2_1.c 76741, 76745 and 76749), not merely
// some shape another script's call fits.
TEST(SceneLoader, EachHolstersGrantIsTheLoadersOwnCall) {
  const struct {
    const char* weapon;
    const char* site;
  } cases[] = {
      {"WEAPON_BOW", "abigail2_1.c:76741"},
      {"WEAPON_RIFLE_SPRINGFIELD", "abigail2_1.c:76745"},
      {"WEAPON_REVOLVER_CATTLEMAN", "abigail2_1.c:76749"},
      {"WEAPON_SHOTGUN_SAWEDOFF_CHARLES", "abigail2_1.c:76749"},
  };
  for (const auto& c : cases) {
    sim::Game game;
    game.world().addPed({.handle = 7});
    const sim::SceneRow row{7, c.weapon};
    const sim::ScriptNatives natives(game, game.addCaller("loader"));
    sim::loadScene(natives, {&row, 1});
    const std::string shape = shapeOfSite(c.site);
    ASSERT_NE(shape, "") << "call-shapes.tsv has no row from " << c.site;
    int grants = 0;
    for (const sim::NativeCall& call : game.trace()) {
      if (call.hash == sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED")) {
        ++grants;
        std::string written;
        EXPECT_TRUE(fitsShape(call, shape, written))
            << c.weapon << ": the loader gave (" << written << "), its copies at " << c.site
            << " give (" << shape << ")";
      }
    }
    EXPECT_EQ(grants, 1) << c.weapon;
  }
}

// Lenny must hold the tool before the hogtie: given in hand, it is; a
// tool the game has no such weapon for never comes, and the moment waits.
TEST(StoryMission, TheToolMomentGoesOnOnlyOnceTheToolIsInHand) {
  const struct {
    const char* tool;
    int doneAt;
    int givenAgain;
  } cases[] = {
      {"WEAPON_LASSO", 12, 1},
      {"WEAPON_LASSO_THAT_IS_NOT", 0, 8},  // given every tick from 12 to 19
  };
  for (const auto& c : cases) {
    sim::Game game;
    sim::MissionPlan plan{.starts = 1,
                          .toolFrom = 12,
                          .ends = 20,
                          .cast = {{50, "Lenny", "CS_lenny", "REL_GANG_DUTCHS"}},
                          .tool = {0, c.tool}};
    auto mission = std::make_unique<sim::StoryMission>(game, plan);
    const sim::StoryMission& played = *mission;
    game.addScript(std::move(mission));
    for (int frame = 1; frame <= 30; ++frame) {
      game.runScripts();
    }
    EXPECT_EQ(played.toolMomentDoneAt(), c.doneAt) << c.tool;
    EXPECT_EQ(played.toolGivenAgain(), c.givenAgain) << c.tool;
    EXPECT_FALSE(game.world().missionFlag()) << "the mission ended";
  }
}

// The missions' give helper, as fact 24 describes it: the dead passed over
// unless it is told otherwise, -1 rounds asked of GET_MAX_AMMO, ignoreUnlocks
// only for a weapon the ped has already.
TEST(GiveHelper, GivesAsTheMissionsHelperDoes) {
  const struct {
    const char* what;
    sim::Ped ped;
    sim::HelperGive give;
    bool given;
    uint64_t rounds;         // the grant's third argument
    uint64_t ignoreUnlocks;  // its eleventh
  } cases[] = {
      {"a gun, as many rounds as may be carried",
       {},
       {.weapon = sim::gameNameHash("WEAPON_REPEATER_CARBINE"), .forceInHand = true},
       true,
       100,
       0},
      {"one the ped has already",
       {.carried = {"WEAPON_REPEATER_CARBINE"}},
       {.weapon = sim::gameNameHash("WEAPON_REPEATER_CARBINE"), .rounds = 12},
       true,
       12,
       1},
      {"the lasso, which carries no rounds",
       {},
       {.weapon = sim::gameNameHash("WEAPON_LASSO"), .forceInHand = true},
       true,
       0,
       0},
      {"the dead", {.dead = true}, {.weapon = sim::gameNameHash("WEAPON_BOW")}, false, 0, 0},
      {"the dead, told to give anyway",
       {.dead = true},
       {.weapon = sim::gameNameHash("WEAPON_BOW"), .rounds = 5, .evenIfDead = true},
       true,
       5,
       0},
  };
  for (const auto& c : cases) {
    sim::Game game;
    sim::Ped ped = c.ped;
    ped.handle = 7;
    game.world().addPed(ped);
    sim::HelperGive give = c.give;
    give.ped = 7;
    const sim::ScriptNatives natives(game, game.addCaller("helper"));
    const uint32_t answered = sim::missionGive(natives, give);
    const sim::NativeCall* grant = nullptr;
    for (const sim::NativeCall& call : game.trace()) {
      grant = call.hash == sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED") ? &call : grant;
    }
    EXPECT_EQ(grant != nullptr, c.given) << c.what;
    // A grant to a body is made, and the game leaves the body as it lies.
    EXPECT_EQ(answered, c.given && !c.ped.dead ? give.weapon : 0u) << c.what;
    if (grant != nullptr) {
      EXPECT_EQ(grant->args[2], c.rounds) << c.what;
      EXPECT_EQ(grant->args[3], uint64_t{give.forceInHand}) << c.what;
      EXPECT_EQ(grant->args[10], c.ignoreUnlocks) << c.what;
    }
    EXPECT_EQ(game.failure(), "") << c.what;
  }
}

}  // namespace
