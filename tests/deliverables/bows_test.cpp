// randomizer_bows' profile at work: a bow for every rearmed ped, with the
// five-choice ammunition of the full deliverable.
#include <gtest/gtest.h>

#include "randomizer/ammo.h"
#include "randomizer/weapons.h"
#include "tests/support/chosen_seeds.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/trace.h"
#include "variants/variant_profile.h"

namespace {

constexpr int32_t kPed = 42;

class BowsTest : public GameTest {
 protected:
  std::vector<sim::NativeCall> callsTo(uint64_t native) const {
    std::vector<sim::NativeCall> calls;
    for (const sim::NativeCall& call : host.game().trace()) {
      if (call.hash == native) {
        calls.push_back(call);
      }
    }
    return calls;
  }
};

TEST_F(BowsTest, EveryDrawIsABow) {
  EXPECT_EQ(variantProfile().randomPool.size(), 2u);
  queueDraws(host, {{2, 0}, {2, 1}});
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_BOW");
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_BOW");
  EXPECT_EQ(host.secureRandomReads(), 2u) << "the draw is made although both entries are equal";
}

// The game counts bows as guns; the two other paths are forced. Each case
// starts from a fresh world and shows the path by what the bow is given.
TEST_F(BowsTest, TheBowIsGivenWhicheverPathTheGameChooses) {
  const struct {
    const char* path;
    bool gun;
    bool melee;
    std::vector<int32_t> attachPoints;
    uint64_t count, ignoreUnlocks;
    float permanentDegradation;
  } cases[] = {
      {"gun", true, false, {1, 3}, 2, 1, 0.1f},
      {"melee", false, true, {1, 3, 0, 2}, 1, 1, 0.0f},
      {"other weapon", false, false, {1, 3}, 100, 0, 0.0f},
  };
  for (const auto& c : cases) {
    world() = sim::World();
    host.game().clearTrace();
    world().addPed({.handle = kPed});
    world().forced().classTests[{sim::nativeHash("WEAPON::IS_WEAPON_A_GUN"), "WEAPON_BOW"}] =
        c.gun ? 1 : 0;
    world().forced().classTests[{sim::nativeHash("WEAPON::IS_WEAPON_MELEE_WEAPON"), "WEAPON_BOW"}] =
        c.melee ? 1 : 0;
    rearmPed(kPed, drawMainWeapon());

    const sim::Ped& ped = *world().findPed(kPed);
    EXPECT_EQ(ped.record.dropAttachPoints, c.attachPoints) << c.path;
    const auto grants = callsTo(sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"));
    ASSERT_EQ(grants.size(), 1u) << c.path;
    EXPECT_EQ(grants[0].args[1], H("WEAPON_BOW")) << c.path;
    EXPECT_EQ(grants[0].args[2], c.count) << c.path;
    EXPECT_EQ(grants[0].args[10], c.ignoreUnlocks) << c.path;
    EXPECT_EQ(grants[0].args[11], F(c.permanentDegradation)) << c.path;
    EXPECT_EQ(ped.currentWeapon, "WEAPON_BOW") << c.path;
  }
}

// The arrows are the five-choice bow row's (tests/deliverables/ammo_rows_test.cpp); one
// literal anchor.
TEST_F(BowsTest, ArrowsComeFromTheFiveChoiceBowRow) {
  world().addPed({.handle = kPed});
  queueDraws(host, {{5, 2}});
  supplyAmmo(kPed, "WEAPON_BOW");
  EXPECT_EQ(world().findPed(kPed)->record.ammoTypeAsked, "AMMO_ARROW_FIRE");
}

}  // namespace
