/*
 * Tests supplyAmmo, and once rearmPed, against the simulated game. Each case forces the plug-in's
 * draws with queueDraws, runs the call on a fresh ped with handle 42, and compares the game's
 * recorded call trace with one built by ammoCalls, then checks the ped's record. ammoCalls encodes
 * the expected order of calls: seven weapon class tests, enabling the ammunition, adding and then
 * setting 100 rounds, asking for the type, comparisons against the five special weapons, the
 * special ammunition when one matches, and switching combat attribute 50 off.
 */
#include <gtest/gtest.h>

#include "randomizer/ammo.h"
#include "randomizer/weapons.h"
#include "tests/draws.h"
#include "tests/plugin_fixture.h"
#include "tests/trace.h"

namespace {

constexpr int32_t kPed = 42;
// The expected trace asks the class tests in this order, and the later of two matching classes
// decides the row.
constexpr uint64_t kClassTests[] = {
    sim::nativeHash("WEAPON::IS_WEAPON_BOW"),    sim::nativeHash("WEAPON::IS_WEAPON_REVOLVER"),
    sim::nativeHash("WEAPON::IS_WEAPON_PISTOL"), sim::nativeHash("WEAPON::IS_WEAPON_REPEATER"),
    sim::nativeHash("WEAPON::IS_WEAPON_RIFLE"),  sim::nativeHash("WEAPON::IS_WEAPON_SHOTGUN"),
    sim::nativeHash("WEAPON::_IS_WEAPON_SNIPER")};
// Compared in this order; special pair k matches the entry at index k - 1.
constexpr const char* kSpecialWeapons[] = {"WEAPON_RIFLE_VARMINT", "WEAPON_THROWN_TOMAHAWK",
                                           "WEAPON_THROWN_THROWING_KNIVES", "WEAPON_MELEE_CLEAVER",
                                           "WEAPON_MELEE_HATCHET"};

// Everything supplyAmmo asks and does for a weapon given `ammo`, with the
// special ammunition of pair `special` (1 to 5) or none (0).
Trace ammoCalls(const char* weapon, const char* ammo, int special, const char* specialAmmo) {
  Trace trace;
  for (uint64_t test : kClassTests) {
    trace.hashThen(weapon, test);
  }
  trace.hashThen(weapon, sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED"), {kPed});
  trace.hash(weapon).hash(ammo).call(sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON"),
                                     {kPed, H(weapon), H(ammo)});
  trace.hash(ammo).call(sim::nativeHash("WEAPON::_ADD_AMMO_TO_PED_BY_TYPE"),
                        {kPed, H(ammo), 100, kAddReasonDebug});
  trace.hash(ammo).call(sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"), {kPed, H(ammo), 100});
  trace.hash(weapon).hash(ammo).call(sim::nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON"),
                                     {kPed, H(weapon), H(ammo)});
  // Without a match all five comparisons run; a match at pair k stops after k. Before the
  // comparisons the trace holds 26 entries, and each comparison adds two hashes. With no match
  // that gives 26 + 10 + 1 = 37 entries; with k = 2 it gives 26 + 4 + 2 + 1 = 31, which is 29 +
  // 2k.
  const int comparisons = special == 0 ? 5 : special;
  for (int pair = 0; pair < comparisons; ++pair) {
    trace.hash(weapon).hash(kSpecialWeapons[pair]);
  }
  if (special != 0) {
    trace.hash(specialAmmo)
        .call(sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"), {kPed, H(specialAmmo), 100});
  }
  return trace.call(sim::nativeHash("PED::SET_PED_COMBAT_ATTRIBUTES"), {kPed, 50, 0});
}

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

TEST_F(AmmoTest, EachClassGetsItsRowAtTheDrawnIndex) {
  const struct {
    const char* weapon;
    const char* ammo[5];
  } rows[] = {
      {"WEAPON_BOW",
       {"AMMO_ARROW_SMALL_GAME", "AMMO_ARROW_DYNAMITE", "AMMO_ARROW_FIRE", "AMMO_ARROW_IMPROVED",
        "AMMO_ARROW_POISON"}},
      {"WEAPON_REVOLVER_SCHOFIELD",
       {"AMMO_REVOLVER", "AMMO_REVOLVER_EXPRESS", "AMMO_REVOLVER_EXPRESS_EXPLOSIVE",
        "AMMO_REVOLVER_HIGH_VELOCITY", "AMMO_REVOLVER_SPLIT_POINT"}},
      {"WEAPON_PISTOL_M1899",
       {"AMMO_PISTOL", "AMMO_PISTOL_EXPRESS", "AMMO_PISTOL_EXPRESS_EXPLOSIVE",
        "AMMO_PISTOL_HIGH_VELOCITY", "AMMO_PISTOL_SPLIT_POINT"}},
      {"WEAPON_REPEATER_HENRY",
       {"AMMO_REPEATER", "AMMO_REPEATER_EXPRESS", "AMMO_REPEATER_EXPRESS_EXPLOSIVE",
        "AMMO_REPEATER_HIGH_VELOCITY", "AMMO_REPEATER_SPLIT_POINT"}},
      {"WEAPON_RIFLE_SPRINGFIELD",
       {"AMMO_RIFLE", "AMMO_RIFLE_EXPRESS", "AMMO_RIFLE_EXPRESS_EXPLOSIVE",
        "AMMO_RIFLE_HIGH_VELOCITY", "AMMO_RIFLE_SPLIT_POINT"}},
      {"WEAPON_SHOTGUN_PUMP",
       {"AMMO_SHOTGUN", "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY", "AMMO_SHOTGUN_SLUG",
        "AMMO_SHOTGUN_SLUG_EXPLOSIVE", "AMMO_SHOTGUN_BUCKSHOT_INCENDIARY"}},
      // A sniper rifle is a rifle and of the second rifle class: the later row decides.
      {"WEAPON_SNIPERRIFLE_CARCANO",
       {"AMMO_RIFLE", "AMMO_RIFLE_EXPRESS", "AMMO_RIFLE_EXPRESS_EXPLOSIVE",
        "AMMO_RIFLE_HIGH_VELOCITY", "AMMO_RIFLE_SPLIT_POINT"}},
  };
  for (const auto& row : rows) {
    for (int32_t index = 0; index < 5; ++index) {
      const sim::Ped& ped = supply(row.weapon, index);
      const char* ammo = row.ammo[index];
      EXPECT_EQ(trace(), ammoCalls(row.weapon, ammo, 0, nullptr).calls()) << row.weapon << index;
      EXPECT_EQ(trace().size(), 37u);
      EXPECT_EQ(ped.record.ammoTypeAsked, ammo);
      // supplyAmmo adds 100 and then sets the amount to 100, so the pouch holds 100 rather than
      // 200.
      EXPECT_EQ(ped.record.pouch.at(ammo), 100u) << "added 100, then set to 100";
      EXPECT_EQ(ped.record.combatAttributeChanges, 1);
    }
  }
}

// A forced non-zero answer makes a weapon answer a second class. For the Navy revolver the pistol
// test comes after the revolver test, so the pistol row at index 3 wins. For the pump shotgun and
// for the bow, the shotgun test comes after the bow test, so the shotgun row wins at index 1 and
// at index 2.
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

// A machete answers no class test, so its ammunition name is empty and hashes to 0. The index draw
// is still consumed.
TEST_F(AmmoTest, AWeaponOfNoClassGetsTheEmptyAmmunitionName) {
  supply("WEAPON_MELEE_MACHETE", 4);
  EXPECT_EQ(trace(), ammoCalls("WEAPON_MELEE_MACHETE", "", 0, nullptr).calls());
  EXPECT_EQ(H(""), 0u);
  EXPECT_EQ(host.secureRandomReads(), 1u) << "the index is drawn all the same";
}

// Pair k is matched at comparison k, and the four weapons other than the Varmint answer no class,
// so their class ammunition is empty. The Varmint answers the rifle test and gets AMMO_RIFLE at
// index 0.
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
    EXPECT_EQ(trace(), ammoCalls(pair.weapon, pair.classAmmo, k, pair.specialAmmo).calls()) << k;
    EXPECT_EQ(trace().size(), static_cast<size_t>(29 + 2 * k));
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
  // The first queued draw is read by rearmPed and the second, the index, by supplyAmmo.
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
      // The Varmint draws two NotFired notes, one for enabling the rifle type for the weapon and
      // one for setting it. The Springfield fires every rifle row type and draws none.
      size_t notFired = 0;
      for (const sim::GameNote& note : host.game().notes()) {
        notFired += note.kind == sim::NoteKind::NotFired;
      }
      EXPECT_EQ(notFired, varmint ? 2u : 0u) << "enabling and setting the type do nothing";
    }
  }
}

}  // namespace
