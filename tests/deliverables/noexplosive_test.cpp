// randomizer_noexplosive's profile at work: the standard pool, four
// ammunition choices and no explosive, incendiary, fire or dynamite ammunition.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "randomizer/ammo.h"
#include "randomizer/weapons.h"
#include "tests/support/ammo_expectations.h"
#include "tests/support/chosen_seeds.h"
#include "tests/support/plugin_fixture.h"
#include "variants/variant_profile.h"

namespace {

// The handle of the only ped these tests use; ammoFor adds it to the world again on each call.
constexpr int32_t kPed = 42;
// The ammunition this deliverable never gives: explosive, incendiary, fire and
// dynamite.
const std::set<std::string> kExcludedAmmo = {
    "AMMO_ARROW_DYNAMITE",
    "AMMO_ARROW_FIRE",
    "AMMO_REVOLVER_EXPRESS_EXPLOSIVE",
    "AMMO_PISTOL_EXPRESS_EXPLOSIVE",
    "AMMO_REPEATER_EXPRESS_EXPLOSIVE",
    "AMMO_RIFLE_EXPRESS_EXPLOSIVE",
    "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY",
    "AMMO_SHOTGUN_SLUG_EXPLOSIVE",
};

class NoExplosiveTest : public GameTest {
 protected:
  // Supplies ammunition for `weapon` to ped kPed and returns the ammunition type the game was
  // asked for, as recorded on the ped; the index comes from whatever draws are queued, or from
  // unforced draws when none are.
  std::string ammoFor(const char* weapon) {
    world().addPed({.handle = kPed});
    supplyAmmo(kPed, weapon);
    return world().findPed(kPed)->record.ammoTypeAsked;
  }
};

TEST_F(NoExplosiveTest, DrawsFromTheSameThirtyOneWeaponsAsTheFullDeliverable) {
  const VariantProfile& profile = variantProfile();
  // Compares the arrays' addresses, not their contents: the profile must use the very
  // standardRandomPool array, not a copy with the same names.
  EXPECT_EQ(profile.randomPool.data(), standardRandomPool.data());
  EXPECT_EQ(profile.randomPool.size(), 31u);
  // Forces indexes 0 and 30, the first and last of 31, so the two draws below must return the
  // pool's first and last weapons.
  queueDraws(host, {{31, 0}, {31, 30}});
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_REVOLVER_CATTLEMAN");
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_REVOLVER_SCHOFIELD");
}

// Four choices per class (tests/deliverables/ammo_rows_test.cpp derives every row); one
// literal name per class, against a wrong derivation.
TEST_F(NoExplosiveTest, FourChoicesPerClass) {
  EXPECT_EQ(variantProfile().ammoChoiceCount, 4);
  const struct {
    const char* weapon;
    int32_t index;
    const char* ammo;
  } anchors[] = {
      {"WEAPON_BOW", 1, "AMMO_ARROW_POISON"},
      {"WEAPON_REVOLVER_LEMAT", 2, "AMMO_REVOLVER_HIGH_VELOCITY"},
      {"WEAPON_PISTOL_MAUSER", 3, "AMMO_PISTOL_SPLIT_POINT"},
      {"WEAPON_REPEATER_EVANS", 1, "AMMO_REPEATER_EXPRESS"},
      {"WEAPON_RIFLE_BOLTACTION", 0, "AMMO_RIFLE"},
      {"WEAPON_SHOTGUN_SAWEDOFF", 3, "AMMO_SHOTGUN_SLUG"},
      {"WEAPON_SNIPERRIFLE_ROLLINGBLOCK", 2, "AMMO_RIFLE_HIGH_VELOCITY"},
  };
  for (const auto& anchor : anchors) {
    // Forces the ammunition index, drawn out of the four choices, to the anchor's index.
    queueDraws(host, {{4, anchor.index}});
    EXPECT_EQ(ammoFor(anchor.weapon), anchor.ammo) << anchor.weapon << " " << anchor.index;
    // The shared derivation helper must give the same literal, so a fault in the helper cannot
    // hide behind a matching fault in the plug-in.
    EXPECT_EQ(expectedAmmo(anchor.weapon, anchor.index), anchor.ammo) << "derived";
  }
}

TEST_F(NoExplosiveTest, NoExcludedAmmunitionEverComesUp) {
  const std::set<std::string>& excluded = kExcludedAmmo;
  // Only the first ammoChoiceCount names of each row can be drawn, so only those are checked.
  for (const AmmoRow& row : variantProfile().AmmoTable) {
    for (int32_t index = 0; index < variantProfile().ammoChoiceCount; ++index) {
      EXPECT_FALSE(excluded.contains(row.names[static_cast<size_t>(index)]));
    }
  }
  // Over many draws a class gets exactly the names at indexes 0 to 3.
  const struct {
    const char* weapon;
    std::set<std::string> ammo;
  } cases[] = {
      {"WEAPON_BOW", {"AMMO_ARROW_SMALL_GAME", "AMMO_ARROW_POISON", "AMMO_ARROW_IMPROVED"}},
      {"WEAPON_SHOTGUN_PUMP", {"AMMO_SHOTGUN", "AMMO_SHOTGUN_SLUG"}},
      {"WEAPON_REVOLVER_NAVY",
       {"AMMO_REVOLVER", "AMMO_REVOLVER_EXPRESS", "AMMO_REVOLVER_HIGH_VELOCITY",
        "AMMO_REVOLVER_SPLIT_POINT"}},
  };
  for (const auto& c : cases) {
    std::set<std::string> seen;
    // No draws are queued here, so the 400 draws are the plug-in's own. The bow's and the pump
    // shotgun's expected sets have fewer than four names because their rows repeat names among the
    // four indexes.
    for (int i = 0; i < 400; ++i) {
      seen.insert(ammoFor(c.weapon));
    }
    // Set equality catches both a name never seen and an extra name outside indexes 0 to 3.
    EXPECT_EQ(seen, c.ammo) << c.weapon;
  }
}

}  // namespace
