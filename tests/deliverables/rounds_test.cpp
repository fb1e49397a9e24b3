// Every rearmed ped has something to fight with: rounds of the type it fires
// with its main weapon, or, for a thrown weapon, some in hand, or, for a
// melee weapon, the weapon itself. The game gives other peds their rounds
// with the weapon (GIVE_WEAPON_TO_PED's ammoCount) and through the
// ammunition calls; the message names the call that gave them. Linked into
// the test program of each deliverable.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/game/trace.h"
#include "sim/game/weapon_table.h"
#include "tests/support/crowd.h"
#include "tests/support/habits_checker.h"
#include "tests/support/plugin_fixture.h"

namespace {

std::string pouchOf(const sim::Ped& ped) {
  std::string text;
  for (const auto& [ammo, rounds] : ped.record.pouch) {
    auto from = ped.record.roundsFrom.find(ammo);
    text += " " + ammo + " x" + std::to_string(rounds) + " (from " +
            (from == ped.record.roundsFrom.end() ? "?" : sim::nativeName(from->second)) + ")";
  }
  return text.empty() ? " nothing" : text;
}

class RoundsTest : public PluginTest {};

TEST_F(RoundsTest, EveryRearmedPedHasRoundsOfWhatItFires) {
  rearmACrowd(host);
  ASSERT_EQ(host.game().failure(), "");
  size_t rearmed = 0;
  for (const auto& [handle, ped] : host.game().world().peds()) {
    if (!ped.wasRearmed()) {
      continue;
    }
    ++rearmed;
    const std::string& weapon = ped.record.mainWeapon;
    const sim::GameWeapon* known = sim::findWeapon(sim::gameNameHash(weapon));
    ASSERT_NE(known, nullptr) << weapon;
    const std::string what = "ped " + std::to_string(handle) + " with " + weapon + ", pouch:";
    if (known->group == sim::WeaponGroup::Thrown) {
      auto inHand = ped.record.thrownInHand.find(weapon);
      EXPECT_TRUE(inHand != ped.record.thrownInHand.end() && inHand->second > 0)
          << what << pouchOf(ped) << ": holds none to throw";
    } else if (known->group == sim::WeaponGroup::Melee) {
      EXPECT_NE(std::find(ped.carried.begin(), ped.carried.end(), weapon), ped.carried.end())
          << what << pouchOf(ped) << ": does not hold it";
    } else {
      const std::string fired(ped.firedAmmo(weapon));
      ASSERT_FALSE(fired.empty()) << what << pouchOf(ped) << ": fires nothing";
      auto rounds = ped.record.pouch.find(fired);
      EXPECT_TRUE(rounds != ped.record.pouch.end() && rounds->second > 0)
          << what << pouchOf(ped) << ": no rounds of " << fired << ", which it fires";
    }
  }
  EXPECT_GT(rearmed, 400u);
}

}  // namespace
