#include <gtest/gtest.h>

#include "randomizer/ammo.h"
#include "randomizer/weapons.h"
#include "tests/support/ammo_expectations.h"
#include "tests/support/chosen_seeds.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/trace.h"

namespace {

constexpr int32_t kPed = 42;
class AmmoTest : public GameTest {
 protected:
  // Supplies ammunition to a fresh ped with the ammunition index forced.
  const sim::Ped& supply(const char* weapon, int32_t index) {
    host.game().clearTrace();
    world().addPed({.handle = kPed});
    queueDraws(host, {{5, index}});
    supplyAmmo(kPed, weapon);
    return *world().findPed(kPed);
  }
};

// One literal name per class, against a wrong derivation of the rows
// (tests/deliverables/ammo_rows_test.cpp derives every other).
TEST_F(AmmoTest, EachClassGetsItsRowAtTheDrawnIndex) {
  const struct {
    const char* weapon;
    int32_t index;
    const char* ammo;
  } anchors[] = {
      {"WEAPON_BOW", 1, "AMMO_ARROW_DYNAMITE"},
      {"WEAPON_REVOLVER_SCHOFIELD", 2, "AMMO_REVOLVER_EXPRESS_EXPLOSIVE"},
      {"WEAPON_PISTOL_M1899", 3, "AMMO_PISTOL_HIGH_VELOCITY"},
      {"WEAPON_REPEATER_HENRY", 4, "AMMO_REPEATER_SPLIT_POINT"},
      {"WEAPON_RIFLE_SPRINGFIELD", 0, "AMMO_RIFLE"},
      {"WEAPON_SHOTGUN_PUMP", 4, "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY"},
      // A sniper rifle is a rifle and of the second rifle class: the later row decides.
      {"WEAPON_SNIPERRIFLE_CARCANO", 1, "AMMO_RIFLE_EXPRESS"},
  };
  for (const auto& anchor : anchors) {
    EXPECT_EQ(supply(anchor.weapon, anchor.index).record.ammoTypeAsked, anchor.ammo)
        << anchor.weapon << " " << anchor.index;
    EXPECT_EQ(expectedAmmo(anchor.weapon, anchor.index), anchor.ammo) << "derived";
  }
}

// The pouch gets 100 added, then is set to 100: a ped that had 30 ends with
// 100, where adding alone would leave 130.
TEST_F(AmmoTest, TheAmmunitionIsAddedThenSet) {
  world().addPed({.handle = kPed, .record = {.pouch = {{"AMMO_REPEATER_EXPRESS", 30}}}});
  queueDraws(host, {{5, 1}});
  supplyAmmo(kPed, "WEAPON_REPEATER_HENRY");
  EXPECT_EQ(trace(),
            ammoCalls(kPed, "WEAPON_REPEATER_HENRY", "AMMO_REPEATER_EXPRESS", 0, nullptr).calls());
  EXPECT_EQ(world().findPed(kPed)->record.pouch.at("AMMO_REPEATER_EXPRESS"), 100u);
}

TEST_F(AmmoTest, TheLastMatchingClassWins) {
  world()
      .forced()
      .classTests[{sim::nativeHash("WEAPON::IS_WEAPON_PISTOL"), "WEAPON_REVOLVER_NAVY"}] = 1;
  EXPECT_EQ(supply("WEAPON_REVOLVER_NAVY", 3).record.ammoTypeAsked, "AMMO_PISTOL_HIGH_VELOCITY");
  world().forced().classTests[{sim::nativeHash("WEAPON::IS_WEAPON_BOW"), "WEAPON_SHOTGUN_PUMP"}] =
      1;
  EXPECT_EQ(supply("WEAPON_SHOTGUN_PUMP", 1).record.ammoTypeAsked,
            "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY");
  world().forced().classTests[{sim::nativeHash("WEAPON::IS_WEAPON_SHOTGUN"), "WEAPON_BOW"}] =
      7;  // any non-zero answer is yes
  EXPECT_EQ(supply("WEAPON_BOW", 2).record.ammoTypeAsked, "AMMO_SHOTGUN_SLUG");
}

TEST_F(AmmoTest, AWeaponOfNoClassGetsTheEmptyAmmunitionName) {
  supply("WEAPON_MELEE_MACHETE", 4);
  EXPECT_EQ(trace(), ammoCalls(kPed, "WEAPON_MELEE_MACHETE", "", 0, nullptr).calls());
  EXPECT_EQ(H(""), 0u);
  EXPECT_EQ(host.secureRandomReads(), 1u) << "the index is drawn all the same";
}

TEST_F(AmmoTest, FiveWeaponsGetTheirSpecialAmmunition) {
  const struct {
    const char* weapon;
    const char* classAmmo;  // at index 0
    const char* specialAmmo;
  } pairs[] = {
      {"WEAPON_RIFLE_VARMINT", "AMMO_RIFLE", "AMMO_22"},
      {"WEAPON_THROWN_TOMAHAWK", "", "AMMO_TOMAHAWK"},
      {"WEAPON_THROWN_THROWING_KNIVES", "", "AMMO_THROWING_KNIVES"},
      {"WEAPON_MELEE_CLEAVER", "", "AMMO_HATCHET_CLEAVER"},
      {"WEAPON_MELEE_HATCHET", "", "AMMO_HATCHET"},
  };
  for (int k = 1; k <= 5; ++k) {
    const auto& pair = pairs[k - 1];
    const sim::Ped& ped = supply(pair.weapon, 0);
    EXPECT_EQ(trace(), ammoCalls(kPed, pair.weapon, pair.classAmmo, k, pair.specialAmmo).calls())
        << k;
    EXPECT_EQ(ped.record.pouch.at(pair.specialAmmo), 100u);
  }
}

// The game sets only an ammunition type that the weapon fires. The Varmint
// rifle answers the rifle test, so it is sent a rifle row's type, which it
// does not fire: it keeps firing its own AMMO_22, and the rifle cartridges
// only fill the pouch. A Springfield takes the same types.
TEST_F(AmmoTest, TheVarmintRifleFiresItsOwnCartridgesWhateverTheRifleRowSends) {
  const char* rifleRow[] = {"AMMO_RIFLE", "AMMO_RIFLE_EXPRESS", "AMMO_RIFLE_EXPRESS_EXPLOSIVE",
                            "AMMO_RIFLE_HIGH_VELOCITY", "AMMO_RIFLE_SPLIT_POINT"};
  for (int32_t index = 0; index < 5; ++index) {
    for (const char* weapon : {"WEAPON_RIFLE_VARMINT", "WEAPON_RIFLE_SPRINGFIELD"}) {
      host.game().clearTrace();
      world().addPed({.handle = kPed, .carried = {"WEAPON_REVOLVER_CATTLEMAN"}});
      queueDraws(host, {{3, 0}, {5, index}});
      rearmPed(kPed, weapon);
      supplyAmmo(kPed, weapon);
      const sim::Ped& ped = *world().findPed(kPed);
      const bool varmint = std::string(weapon) == "WEAPON_RIFLE_VARMINT";
      EXPECT_EQ(ped.record.ammoTypeAsked, rifleRow[index]) << weapon;
      EXPECT_EQ(ped.firedAmmo(weapon), varmint ? "AMMO_22" : rifleRow[index]) << weapon;
      EXPECT_EQ(ped.record.pouch.at(rifleRow[index]), 100u) << weapon;
      EXPECT_EQ(ped.record.pouch.contains("AMMO_22"), varmint) << weapon;
      size_t notFired = 0;
      for (const sim::GameNote& note : host.game().notes()) {
        notFired += note.kind == sim::NoteKind::NotFired;
      }
      EXPECT_EQ(notFired, varmint ? 2u : 0u) << "enabling and setting the type do nothing";
    }
  }
}

}  // namespace
