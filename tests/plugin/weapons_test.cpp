/*
 * Checks the weapon side of the randomizer against the simulated game. Each test queues the random
 * draws the plug-in will take, then draws a main weapon or rearms ped 42. It compares the native
 * calls the game recorded with a trace composed from the attach, grant, equip and opening helpers.
 * Beyond the trace, it checks what the ped record ends up holding and how many secure random reads
 * were taken.
 */
#include <gtest/gtest.h>

#include <map>

#include "randomizer/catalogue.h"
#include "randomizer/weapons.h"
#include "tests/support/chosen_seeds.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/trace.h"
#include "variants/variant_profile.h"

namespace {

// Every test works on this one handle: SetUp adds a ped under it carrying only the lasso, and each
// helper below puts it first in its call's arguments.
constexpr int32_t kPed = 42;

Trace attach(std::initializer_list<uint64_t> points) {
  Trace trace;
  for (uint64_t point : points) {
    trace.call(sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"), {kPed, 1, point, 1, 1});
  }
  return trace;
}

// The weapon's hash is expected before the grant call. The cases differ in count, attach point,
// flag and level: 2 and 0.1 for a gun's own grant, 100 with attach point 1 for the off-hand
// revolver.
Trace grant(const char* weapon, uint64_t count, uint64_t attachPoint, uint64_t flag, float level) {
  return Trace().hash(weapon).call(sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"),
                                   {kPed, H(weapon), count, 1, 0, attachPoint, 1, F(0.5f), F(1.0f),
                                    kAddReasonDebug, flag, F(level), 0});
}

Trace equip(const char* weapon) {
  return Trace().hash(weapon).call(sim::nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"),
                                   {kPed, H(weapon), 1, 0, 1, 1});
}

// Attach points 1 and 3, the per-weapon call and the gun test: every path starts so.
Trace opening(const char* weapon) {
  return attach({1, 3})
      .hashThen(weapon, sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED"), {kPed})
      .hashThen(weapon, sim::nativeHash("WEAPON::IS_WEAPON_A_GUN"));
}

class WeaponsTest : public GameTest {
 protected:
  void SetUp() override { world().addPed({.handle = kPed, .carried = {"WEAPON_LASSO"}}); }
  const sim::Ped& ped() { return *world().findPed(kPed); }
};

TEST_F(WeaponsTest, MainWeaponIsDrawnUniformlyFromThePool) {
  // Each pair queues one draw. The first number, 31, is the pool's entry count and the second
  // picks the entry, so 0 and 30 are the first and last, and 13 lands on the Winchester.
  queueDraws(host, {{31, 0}, {31, 30}, {31, 8}, {31, 13}});
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_REVOLVER_CATTLEMAN");
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_REVOLVER_SCHOFIELD");
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_MELEE_KNIFE");
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_REPEATER_WINCHESTER") << "the Lancaster, by its game name";
  EXPECT_TRUE(trace().empty()) << "drawing asks the game nothing";

  // Every one of the 31 entries comes up, evenly: a chi-square bound over a
  // fixed stream of seeds (29 degrees of freedom over the 30 names, the
  // Lancaster repeater twice as often; 58.3 is the 0.1% tail).
  std::map<std::string, int> counts;
  constexpr int kDraws = 31 * 1000;
  for (int i = 0; i < kDraws; ++i) {
    ++counts[drawMainWeapon()];
  }
  std::map<std::string, int> entries;
  for (const char* weapon : variantProfile().randomPool) {
    ++entries[weapon];
  }
  // The draws covered as many distinct names as the pool holds, so no name was missed before the
  // statistic is taken.
  ASSERT_EQ(counts.size(), entries.size());
  EXPECT_EQ(entries.size(), 30u);
  EXPECT_EQ(entries["WEAPON_REPEATER_WINCHESTER"], 2);
  double chiSquare = 0;
  for (const auto& [weapon, times] : entries) {
    // A name held twice expects twice the draws: 2000 for the Winchester against 1000 for each
    // other name, out of 31,000.
    const double expected = 1000.0 * times;
    const double deviation = counts[weapon] - expected;
    chiSquare += deviation * deviation / expected;
  }
  EXPECT_LT(chiSquare, 58.3);
}

// A gun is granted and equipped; then a pistol, or else a revolver, brings
// the dual-wield permission and the coin. The pistol test is asked first, and
// the revolver test only when it says no.
TEST_F(WeaponsTest, GunsAreGrantedAndPistolsAndRevolversMayGetAnOffHandRevolver) {
  const struct {
    const char* weapon;
    bool pistolForced;  // the test forces the pistol test to say yes
    bool pistol, revolver;
    int32_t offHand;
    int32_t coin;  // drawn for pistols and revolvers only
  } cases[] = {
      {"WEAPON_REPEATER_CARBINE", false, false, false, 2, -1},
      {"WEAPON_PISTOL_MAUSER", false, true, false, 0, 0},
      {"WEAPON_PISTOL_MAUSER", false, true, false, 1, 0},
      {"WEAPON_PISTOL_MAUSER", false, true, false, 2, 0},
      {"WEAPON_PISTOL_MAUSER", false, true, false, 2, 1},
      {"WEAPON_REVOLVER_LEMAT", false, false, true, 0, 0},
      {"WEAPON_REVOLVER_LEMAT", false, false, true, 1, 0},
      {"WEAPON_REVOLVER_LEMAT", false, false, true, 2, 0},
      {"WEAPON_REVOLVER_LEMAT", false, false, true, 0, 1},
      // The LeMat is only a revolver in the game; here the pistol test says yes too.
      {"WEAPON_REVOLVER_LEMAT", true, true, true, 1, 1},
  };
  // Each case clears the trace and the forced answers and adds the ped again, so one case's calls
  // and forcing do not carry into the next.
  for (const auto& c : cases) {
    host.game().clearTrace();
    world().addPed({.handle = kPed});
    world().forced() = {};
    if (c.pistolForced) {
      world().forced().classTests[{sim::nativeHash("WEAPON::IS_WEAPON_PISTOL"), c.weapon}] = 1;
    }
    // The host's read counter runs across all cases, so reads are measured as a difference.
    const uint64_t readsBefore = host.secureRandomReads();
    const bool dualWield = c.pistol || c.revolver;
    if (dualWield) {
      // Every gun draws the off-hand index, but only pistols and revolvers go on to draw the coin.
      // The carbine therefore takes one read and the others two, as checked below.
      queueDraws(host, {{3, c.offHand}, {2, c.coin}});
    } else {
      queueDraws(host, {{3, c.offHand}});
    }
    rearmPed(kPed, c.weapon);

    Trace expected =
        opening(c.weapon).append(grant(c.weapon, 2, 0, 1, 0.1f)).append(equip(c.weapon));
    expected.hashThen(c.weapon, sim::nativeHash("WEAPON::IS_WEAPON_PISTOL"));
    // The revolver test is expected only when the pistol test said no, so the forced LeMat case
    // shows none.
    if (!c.pistol) {
      expected.hashThen(c.weapon, sim::nativeHash("WEAPON::IS_WEAPON_REVOLVER"));
    }
    const char* offHand = dualWieldPool[static_cast<size_t>(c.offHand)];
    if (dualWield) {
      expected.call(sim::nativeHash("WEAPON::_SET_ALLOW_DUAL_WIELD"), {kPed, 1});
      // Coin 0 grants the off-hand weapon and 1 leaves only the permission; in neither case is it
      // equipped.
      if (c.coin == 0) {
        expected.append(grant(offHand, 100, 1, 1, 0.1f));
      }
    }
    const std::string label =
        std::string(c.weapon) + " k=" + std::to_string(c.offHand) + " c=" + std::to_string(c.coin);
    EXPECT_EQ(trace(), expected.calls()) << label;
    EXPECT_EQ(host.secureRandomReads() - readsBefore, dualWield ? 2u : 1u) << label;
    EXPECT_EQ(ped().record.offHandWeapon, c.coin == 0 ? offHand : "") << label;
    EXPECT_EQ(ped().currentWeapon, c.weapon) << "the off-hand revolver is not equipped";
  }
}

TEST_F(WeaponsTest, MeleeAndOtherWeaponsTakeTheirOwnGrants) {
  queueDraws(host, {{3, 0}, {3, 0}});
  rearmPed(kPed, "WEAPON_MELEE_MACHETE");
  Trace melee =
      opening("WEAPON_MELEE_MACHETE")
          .hashThen("WEAPON_MELEE_MACHETE", sim::nativeHash("WEAPON::IS_WEAPON_MELEE_WEAPON"))
          .append(attach({0, 2}))
          .append(grant("WEAPON_MELEE_MACHETE", 1, 0, 1, 0.0f))
          .append(equip("WEAPON_MELEE_MACHETE"));
  EXPECT_EQ(trace(), melee.calls());
  // The melee path records attach points 0 and 2 after the opening's 1 and 3, in call order.
  EXPECT_EQ(ped().record.dropAttachPoints, (std::vector<int32_t>{1, 3, 0, 2}));

  host.game().clearTrace();
  rearmPed(kPed, "WEAPON_THROWN_TOMAHAWK");
  Trace other =
      opening("WEAPON_THROWN_TOMAHAWK")
          .hashThen("WEAPON_THROWN_TOMAHAWK", sim::nativeHash("WEAPON::IS_WEAPON_MELEE_WEAPON"))
          .append(grant("WEAPON_THROWN_TOMAHAWK", 100, 0, 0, 0.0f))
          .append(equip("WEAPON_THROWN_TOMAHAWK"));
  EXPECT_EQ(trace(), other.calls());
  // One read per rearm, both taken from the draws queued at the start; neither path reaches a
  // coin.
  EXPECT_EQ(host.secureRandomReads(), 2u);
}

}  // namespace
