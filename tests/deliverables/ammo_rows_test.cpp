// Every gun and bow of the game gets the row of its class in this
// deliverable's table, at the drawn index, through the whole series of
// ammunition calls; and every name a row gives a weapon of the pool is one
// that weapon fires, the Varmint rifle aside (it fires its own AMMO_22,
// tests/plugin/ammo_test.cpp). The rows are derived from the profile and the game's
// data; each deliverable's tests keep literal anchors of their own. And any
// weapon a player's settings may add gets the grant of its kind and rounds
// it fires. Linked into the test program of each deliverable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/settings.h"
#include "game_data/game_names.h"
#include "randomizer/ammo.h"
#include "randomizer/catalogue.h"
#include "randomizer/choices.h"
#include "randomizer/randomizer_state.h"
#include "randomizer/weapons.h"
#include "sim/game/name_hash.h"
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

namespace {

// Any weapon a player's pool may add, rearmed at each ammunition index of
// either ammunition choice: it is granted and in hand, and a gun or bow
// holds the ammunition calls' 100 rounds of a type it fires (the Elephant
// rifle its own cartridges, as the Varmint its AMMO_22), beyond the few
// the grant gives; a thrown weapon holds some to throw.
TEST_F(AmmoRowsTest, EveryWeaponAPlayerMayAddGetsTheGrantOfItsKindAndRoundsItFires) {
  int checked = 0;
  for (const game::WeaponName& weapon : game::kWeapons) {
    const sim::GameWeapon* known = sim::findWeapon(sim::gameNameHash(weapon.name));
    ASSERT_NE(known, nullptr) << weapon.name;
    const bool sidearm =
        known->group == sim::WeaponGroup::Pistol || known->group == sim::WeaponGroup::Revolver;
    for (const bool explosive : {true, false}) {
      randomizerState.choices.ammo = explosive ? &kExplosiveAmmo : &kNoExplosiveAmmo;
      for (int32_t index = 0; index < ammoInForce().count; ++index) {
        const std::string label = std::string(weapon.name) + " index " + std::to_string(index) +
                                  (explosive ? "" : " (4)");
        world().addPed({.handle = kPed});
        if (sidearm) {
          queueDraws(host, {{3, 0}, {2, 1}, {ammoInForce().count, index}});
        } else {
          queueDraws(host, {{3, 0}, {ammoInForce().count, index}});
        }
        rearmPed(kPed, weapon.name);
        supplyAmmo(kPed, weapon.name);
        const sim::Ped& ped = *world().findPed(kPed);
        EXPECT_EQ(ped.record.mainWeapon, weapon.name) << label;
        EXPECT_EQ(ped.currentWeapon, weapon.name) << label;
        if (!sim::plainAmmo(weapon.name).empty()) {
          EXPECT_TRUE(std::any_of(ped.record.pouch.begin(), ped.record.pouch.end(),
                                  [&](const auto& rounds) {
                                    return rounds.second >= 100 &&
                                           sim::weaponFires(weapon.name, rounds.first);
                                  }))
              << label << " holds no round it fires";
        } else if (known->group == sim::WeaponGroup::Thrown) {
          EXPECT_GT(ped.record.thrownInHand.at(weapon.name), 0u) << label;
        }
      }
    }
    ++checked;
  }
  randomizerState.choices = Choices();
  EXPECT_EQ(checked, 111) << "the weapons of the nine classes";
}

}  // namespace
