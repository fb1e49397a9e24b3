// Every gun and bow of the game gets the row of its class in this
// deliverable's table, at the drawn index, through the whole series of
// ammunition calls; and every name a row gives a weapon of the pool is one
// that weapon fires, the Varmint rifle aside (it fires its own AMMO_22,
// tests/plugin/ammo_test.cpp). The rows are derived from the profile and the game's
// data; each deliverable's tests keep literal anchors of their own. Linked
// into the test program of each deliverable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "randomizer/ammo.h"
#include "randomizer/catalogue.h"
#include "sim/game/weapon_table.h"
#include "tests/support/ammo_expectations.h"
#include "tests/support/chosen_seeds.h"
#include "tests/support/plugin_fixture.h"

namespace {

constexpr int32_t kPed = 42;

// The special pair of the weapon, 1 to 5, or 0.
int specialPair(const std::string& weapon) {
  for (size_t k = 0; k < specialAmmo.size(); ++k) {
    if (weapon == specialAmmo[k].weapon) {
      return static_cast<int>(k + 1);
    }
  }
  return 0;
}

class AmmoRowsTest : public GameTest {};

TEST_F(AmmoRowsTest, EveryGunAndBowGetsItsClassRowAtTheDrawnIndex) {
  const int32_t choices = variantProfile().ammoChoiceCount;
  int checked = 0;
  for (const sim::GameWeapon& weapon : sim::gameWeapons()) {
    const std::string name(weapon.name);
    if (ammoRowFor(name.c_str()) == nullptr) {
      continue;
    }
    const int special = specialPair(name);
    const char* specialName = special == 0 ? nullptr : specialAmmo[special - 1].ammo;
    for (int32_t index = 0; index < choices; ++index) {
      host.game().clearTrace();
      world().addPed({.handle = kPed});
      queueDraws(host, {{choices, index}});
      supplyAmmo(kPed, name.c_str());
      const std::string ammo = expectedAmmo(name.c_str(), index);
      EXPECT_EQ(trace(), ammoCalls(kPed, name.c_str(), ammo, special, specialName).calls())
          << name << " " << index;
      EXPECT_EQ(world().findPed(kPed)->record.ammoTypeAsked, ammo) << name << " " << index;
      const auto pool = variantProfile().randomPool;
      const bool inPool =
          std::any_of(pool.begin(), pool.end(), [&](const char* entry) { return name == entry; });
      if (inPool && name != "WEAPON_RIFLE_VARMINT") {
        EXPECT_TRUE(sim::weaponFires(name, ammo)) << name << " does not fire " << ammo;
      }
    }
    ++checked;
  }
  EXPECT_EQ(checked, 62) << "the game's guns and bows";
}

}  // namespace
