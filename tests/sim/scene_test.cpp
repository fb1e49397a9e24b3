// The default scene played through the plug-in, as the demo plays it, its
// mission beside it: what must hold for every random draw. The dead are
// left as they lie.
#include <gtest/gtest.h>

#include <algorithm>

#include "randomizer/registry.h"
#include "sim/game/name_hash.h"
#include "sim/game/weapon_table.h"
#include "sim/play/scene.h"
#include "sim/script_host/keys.h"
#include "tests/support/plugin_fixture.h"
#include "variants/variant_profile.h"

namespace {

// True only when the variant profile's random pool lists the weapon by exact name.
bool inPool(const std::string& weapon) {
  const auto pool = variantProfile().randomPool;
  return std::find(pool.begin(), pool.end(), weapon) != pool.end();
}

class SceneTest : public PluginTest {};

// After F2 is tapped, 300 ticks of 33 each are played; only living, non-player humans who were
// listed with weapons should end up rearmed.
TEST_F(SceneTest, EveryArmedHumanIsRearmedFromThePoolAndNobodyElse) {
  sim::ScenePlay play(host);
  const auto& scene = play.scene();
  sim::World& world = host.game().world();
  host.tapKey(sim::kKeyF2);
  for (int tick = 1; tick <= 300; ++tick) {
    play.tick(tick, 33);
  }
  ASSERT_EQ(host.game().failure(), "");
  EXPECT_TRUE(host.game().unknownNames().empty());

  for (const sim::SceneEntry& entry : scene) {
    const sim::Ped& ped = world.peds().at(entry.ped.handle);
    const bool armedHuman = ped.human && !ped.isPlayer && !ped.dead && !entry.ped.carried.empty();
    EXPECT_EQ(ped.wasRearmed(), armedHuman) << ped.label;
    // Every scene ped is registered: the player maps to 0, every other ped to a non-zero value,
    // and an armed ped to the hash of its main weapon.
    EXPECT_EQ(randomizerState.PedRegistry.contains(ped.handle), true) << ped.label;
    if (ped.isPlayer) {
      EXPECT_EQ(randomizerState.PedRegistry.at(ped.handle), 0u);
      continue;
    }
    EXPECT_NE(randomizerState.PedRegistry.at(ped.handle), 0u) << ped.label;
    EXPECT_EQ(ped.record.callsToCorpse, 0) << ped.label;
    // Living peds in these two groups are raised to 500 health and 500 armour; every other ped
    // keeps its scene health and gets no armour.
    const bool ally =
        !ped.dead && (ped.group == "REL_GANG_DUTCHS" || ped.group == "REL_PLAYER_ALLY");
    EXPECT_EQ(ped.health, ally ? 500 : entry.ped.health) << ped.label;
    EXPECT_EQ(ped.record.armour, ally ? 500u : 0u) << ped.label;
    if (!armedHuman) {
      continue;
    }
    EXPECT_TRUE(inPool(ped.record.mainWeapon)) << ped.label;
    EXPECT_EQ(ped.currentWeapon, ped.record.mainWeapon);
    EXPECT_EQ(randomizerState.PedRegistry.at(ped.handle), sim::gameNameHash(ped.record.mainWeapon));
    // The plug-in is expected to change combat attributes exactly once for each ped it rearms.
    EXPECT_EQ(ped.record.combatAttributeChanges, 1);
    // The ammunition matches the weapon's group, or there is none for it.
    const sim::GameWeapon* weapon = sim::findWeapon(sim::gameNameHash(ped.record.mainWeapon));
    ASSERT_NE(weapon, nullptr) << ped.label << " holds a weapon the game has";
    const std::string& ammo = ped.record.ammoTypeAsked;
    switch (weapon->group) {
      case sim::WeaponGroup::Melee:
      case sim::WeaponGroup::Thrown:
        EXPECT_EQ(ammo, "") << ped.label;
        break;
      case sim::WeaponGroup::Sniper:
        // rfind from position 0 matches only at the start, so this checks that the type begins
        // with AMMO_RIFLE.
        EXPECT_EQ(ammo.rfind("AMMO_RIFLE", 0), 0u) << ped.label << " " << ammo;
        break;
      // Every other group must have asked for some ammunition type.
      default:
        EXPECT_NE(ammo, "") << ped.label;
    }
  }
}

}  // namespace
