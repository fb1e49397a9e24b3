// randomizer_bows' profile at work: a bow for every rearmed ped, with the
// five-choice ammunition of the full deliverable.
#include <gtest/gtest.h>

#include "randomizer/ammo.h"
#include "randomizer/weapons.h"
#include "tests/draws.h"
#include "tests/plugin_fixture.h"
#include "variants/variant_profile.h"

namespace {

namespace n = sim::natives;
constexpr int32_t kPed = 42;

// The pool's two entries are equal, yet each call still makes a draw; queueing index 0 and then
// index 1 shows that both entries name the bow.
TEST_F(GameTest, EveryDrawIsABow) {
  EXPECT_EQ(variantProfile().randomPool.size(), 2u);
  queueDraws(host, {{2, 0}, {2, 1}});
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_BOW");
  EXPECT_STREQ(drawMainWeapon(), "WEAPON_BOW");
  EXPECT_EQ(host.secureRandomReads(), 2u) << "the draw is made although both entries are equal";
}

TEST_F(GameTest, TheBowIsGivenWhicheverPathTheGameChooses) {
  const struct {
    const char* path;
    uint64_t forcedTest;
  } cases[] = {{"other weapon", 0}, {"gun", n::kIsWeaponAGun}, {"melee", n::kIsWeaponMeleeWeapon}};
  // A forcedTest of 0 leaves the class tests as the world answers them, while the other cases
  // force the gun or melee test true for the bow. Each named path is taken, and each must still
  // give the bow as both main and current weapon.
  for (const auto& c : cases) {
    world().addPed({.handle = kPed});
    if (c.forcedTest != 0) {
      world().overrideClassTest(c.forcedTest, "WEAPON_BOW", 1);
    }
    rearmPed(kPed, drawMainWeapon());
    EXPECT_EQ(world().findPed(kPed)->mainWeapon, "WEAPON_BOW") << c.path;
    EXPECT_EQ(world().findPed(kPed)->currentWeapon, "WEAPON_BOW") << c.path;
  }
}

TEST_F(GameTest, ArrowsComeFromTheFiveChoiceBowRow) {
  const char* arrows[] = {"AMMO_ARROW_SMALL_GAME", "AMMO_ARROW_DYNAMITE", "AMMO_ARROW_FIRE",
                          "AMMO_ARROW_IMPROVED", "AMMO_ARROW_POISON"};
  // Queues each of the five indexes in turn; the bow row lists its arrows in this order, so index
  // i must give arrows[i].
  for (int32_t index = 0; index < 5; ++index) {
    world().addPed({.handle = kPed});
    queueDraws(host, {{5, index}});
    supplyAmmo(kPed, "WEAPON_BOW");
    EXPECT_EQ(world().findPed(kPed)->ammoType, arrows[index]);
  }
}

}  // namespace
