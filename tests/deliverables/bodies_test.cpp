// The dead in the census are left as they lie: a body is asked whether it is
// a player and whether it is dead, and nothing else, whatever it carries and
// whichever group it is of. Linked into the test program of each
// deliverable.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/game/native_table.h"
#include "sim/script_host/keys.h"
#include "tests/support/plugin_fixture.h"

namespace {

class BodiesTest : public PluginTest {
 protected:
  // An armed body, a body of Dutch's gang, a dead ally's horse and, for
  // comparison, an armed man alive; the randomizer switched on for a few
  // passes.
  void meetThem(bool everyPedAlive) {
    sim::World& world = host.game().world();
    world.forced().everyPedAlive = everyPedAlive;
    world.addPed({.handle = 31,
                  .group = "REL_CIVMALE",
                  .dead = true,
                  .carried = {"WEAPON_REPEATER_CARBINE", "WEAPON_REVOLVER_CATTLEMAN"},
                  .health = 0});
    world.addPed({.handle = 32,
                  .group = "REL_GANG_DUTCHS",
                  .dead = true,
                  .carried = {"WEAPON_SHOTGUN_PUMP"},
                  .health = 0});
    world.addPed(
        {.handle = 33, .human = false, .group = "REL_PLAYER_ALLY", .dead = true, .health = 0});
    world.addPed({.handle = 34, .group = "REL_CIVMALE", .carried = {"WEAPON_PISTOL_VOLCANIC"}});
    world.setNearby({31, 32, 33, 34});
    host.tick();
    host.tapKey(sim::kKeyF2);
    host.runTicks(3, 16);
  }
};

constexpr int32_t kBodies[] = {31, 32, 33};

TEST_F(BodiesTest, ABodyIsAskedWhoItIsAndNothingMore) {
  meetThem(false);
  ASSERT_EQ(host.game().failure(), "");
  const std::set<uint64_t> whoItIs = {sim::nativeHash("PED::IS_PED_A_PLAYER"),
                                      sim::nativeHash("ENTITY::IS_ENTITY_DEAD"),
                                      sim::nativeHash("ENTITY::DOES_ENTITY_EXIST")};
  for (const sim::NativeCall& call : host.game().trace()) {
    const sim::NativeInfo& native = *sim::findNative(call.hash);
    if (native.row->corpse == sim::OnCorpse::NoPed) {
      continue;
    }
    for (const int32_t body : kBodies) {
      if (call.args[0] == static_cast<uint32_t>(body)) {
        EXPECT_TRUE(whoItIs.contains(call.hash)) << sim::describe(call);
      }
    }
  }
  for (const int32_t body : kBodies) {
    const sim::Ped& ped = *host.game().world().findPed(body);
    EXPECT_FALSE(ped.wasRearmed()) << ped.handle;
    EXPECT_FALSE(ped.wasReinforced()) << "a dead gang member or ally is not reinforced";
    EXPECT_EQ(ped.health, 0);
    EXPECT_EQ(ped.record.pouch.size(), 0u);
  }
  EXPECT_EQ(host.game().callsToCorpses(), 0u);
  EXPECT_TRUE(host.game().world().findPed(34)->wasRearmed()) << "the living are rearmed";
}

// The game made to say that every ped lives: the plug-in deals with bodies
// as it did before it asked, which the game counts, and which leaves each
// body as it lay: what it carried, no rounds, no health.
TEST_F(BodiesTest, AsBeforeTheDeadTestBodiesGetWeaponHealthAndAmmunitionCalls) {
  meetThem(true);
  ASSERT_EQ(host.game().failure(), "");
  EXPECT_GT(host.game().world().findPed(31)->record.callsToCorpse, 0);
  EXPECT_GT(host.game().world().findPed(32)->record.callsToCorpse, 0);
  size_t grants = 0;
  size_t health = 0;
  for (const sim::NativeCall& call : host.game().trace()) {
    if (call.args.empty() || (call.args[0] != 31 && call.args[0] != 32)) {
      continue;
    }
    grants += call.hash == sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED") ? 1 : 0;
    health += call.hash == sim::nativeHash("ENTITY::SET_ENTITY_HEALTH") ? 1 : 0;
  }
  EXPECT_EQ(grants, 2u) << "one rearming for each armed body";
  EXPECT_EQ(health, 1u) << "the dead gang member's health of 500";
  const std::map<int32_t, std::vector<std::string>> carriedAtDeath = {
      {31, {"WEAPON_REPEATER_CARBINE", "WEAPON_REVOLVER_CATTLEMAN"}},
      {32, {"WEAPON_SHOTGUN_PUMP"}},
      {33, {}}};
  for (const auto& [body, carried] : carriedAtDeath) {
    const sim::Ped& ped = *host.game().world().findPed(body);
    EXPECT_EQ(ped.carried, carried) << body;
    EXPECT_EQ(ped.currentWeapon, "") << body;
    EXPECT_FALSE(ped.wasRearmed()) << body;
    EXPECT_TRUE(ped.record.pouch.empty()) << body;
    EXPECT_EQ(ped.health, 0) << body;
    EXPECT_EQ(ped.maxHealth, 100) << body;
    EXPECT_EQ(ped.record.armour, 0u) << body;
  }
}

}  // namespace
