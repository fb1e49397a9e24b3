/*
 * Checks checkEligibility and reinforceAlly against a simulated world. Each test compares the
 * verdict and also the exact sequence of native calls the trace recorded. The helpers build the
 * expected trace in the order the checks run: the player test, the dead test, the group tests with
 * any reinforcement, the human test, the listed-weapon questions, and finally the game's armed
 * test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/native_call.h"
#include "randomizer/catalogue.h"
#include "randomizer/eligibility.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/trace.h"

namespace {

using V = EligibilityVerdict;

// Every case uses this one handle, so each loop adds its ped again under it.
constexpr int32_t kPed = 42;

class EligibilityTest : public GameTest {};

// Who the ped is: a player, then a body.
Trace whoItIs() {
  // The shared opening of every trace that gets past the player test.
  return Trace()
      .call(sim::nativeHash("PED::IS_PED_A_PLAYER"), {kPed})
      .call(sim::nativeHash("ENTITY::IS_ENTITY_DEAD"), {kPed});
}

// Expected group calls. The group is read and compared with Dutch's gang; only if it differs is it
// read again and compared with the ally group. A match on either adds the three 500-point
// reinforcement calls. So "REL_COP" gives two reads and no reinforcement, while "REL_GANG_DUTCHS"
// gives one read followed by reinforcement.
Trace groupChecks(const char* groupOfPed) {
  Trace trace;
  trace.call(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH"), {kPed})
      .hash("REL_GANG_DUTCHS");
  if (std::string(groupOfPed) != "REL_GANG_DUTCHS") {
    trace.call(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH"), {kPed})
        .hash("REL_PLAYER_ALLY");
  }
  if (std::string(groupOfPed) == "REL_GANG_DUTCHS" ||
      std::string(groupOfPed) == "REL_PLAYER_ALLY") {
    trace.call(sim::nativeHash("PED::SET_PED_MAX_HEALTH"), {kPed, 500})
        .call(sim::nativeHash("ENTITY::SET_ENTITY_HEALTH"), {kPed, 500, 0})
        .call(sim::nativeHash("PED::ADD_ARMOUR_TO_PED"), {kPed, 500});
  }
  return trace;
}

// For each listed weapon, the trace expects the name's hash and then a carrying question. The
// whole list is expected even when an early weapon is carried, so no case stops the loop early.
Trace weaponCount() {
  Trace trace;
  for (const char* name : armedCheckList) {
    trace.hash(name).call(sim::nativeHash("WEAPON::IS_PED_CARRYING_WEAPON"), {kPed, H(name)});
  }
  return trace;
}

// Only the player question is asked, so even a ped in Dutch's gang is not reinforced.
TEST_F(EligibilityTest, APlayerIsSkippedWithoutAnotherQuestion) {
  world().addPed({.handle = kPed, .isPlayer = true, .group = "REL_GANG_DUTCHS"});
  EXPECT_EQ(checkEligibility(kPed), V::Skip);
  EXPECT_EQ(trace(), Trace().call(sim::nativeHash("PED::IS_PED_A_PLAYER"), {kPed}).calls());
  EXPECT_FALSE(world().findPed(kPed)->wasReinforced());
}

// A body is recorded as it lies, asked nothing after the dead test: no
// group, no reinforcement, no weapon question, whatever it carries, and
// whichever true value the game answers. A dead player is still a player,
// skipped before the dead test.
TEST_F(EligibilityTest, ABodyIsRecordedAfterTheDeadTestAlone) {
  const struct {
    const char* what;
    sim::Ped ped;
    V verdict;
    Trace calls;
    // The dead answer defaults to 1; the third case forces 2, showing that any non-zero answer
    // counts as dead.
    uint32_t deadAnswer = 1;
  } cases[] = {
      {"an armed body",
       {.handle = kPed, .group = "REL_CIVMALE", .dead = true, .carried = {"WEAPON_BOW"}},
       V::RecordOnly,
       whoItIs()},
      {"a body of Dutch's gang",
       {.handle = kPed, .group = "REL_GANG_DUTCHS", .dead = true, .carried = {"WEAPON_BOW"}},
       V::RecordOnly,
       whoItIs()},
      {"an armed body, the game's true being 2",
       {.handle = kPed, .group = "REL_GANG_DUTCHS", .dead = true, .carried = {"WEAPON_BOW"}},
       V::RecordOnly,
       whoItIs(),
       2},
      {"a dead player",
       {.handle = kPed, .isPlayer = true, .dead = true},
       V::Skip,
       Trace().call(sim::nativeHash("PED::IS_PED_A_PLAYER"), {kPed})},
  };
  for (const auto& c : cases) {
    host.game().clearTrace();
    world().addPed(c.ped);
    world().forced().deadAnswer = c.deadAnswer;
    EXPECT_EQ(checkEligibility(kPed), c.verdict) << c.what;
    EXPECT_EQ(trace(), c.calls.calls()) << c.what;
    EXPECT_FALSE(world().findPed(kPed)->wasReinforced()) << c.what;
    // The check leaves the body's record untouched; the verdict is all it returns.
    EXPECT_EQ(world().findPed(kPed)->record.callsToCorpse, 0) << c.what;
  }
}

// Reinforcement comes before the human test, so an animal in the gang or the ally group is still
// reinforced but gets only RecordOnly. A ped with a weapon still needs the human test to be
// rearmed.
TEST_F(EligibilityTest, GangAndAlliesAreReinforcedBeforeTheHumanTest) {
  const struct {
    const char* group;
    bool human;
    V verdict;
  } cases[] = {
      {"REL_GANG_DUTCHS", true, V::Rearm},       {"REL_PLAYER_ALLY", true, V::Rearm},
      {"REL_PLAYER_ALLY", false, V::RecordOnly}, {"REL_GANG_DUTCHS", false, V::RecordOnly},
      {"REL_COP", false, V::RecordOnly},
  };
  for (const auto& c : cases) {
    host.game().clearTrace();
    world().addPed({.handle = kPed, .human = c.human, .group = c.group, .carried = {"WEAPON_BOW"}});
    EXPECT_EQ(checkEligibility(kPed), c.verdict) << c.group;
    Trace expected = whoItIs().append(groupChecks(c.group));
    expected.call(sim::nativeHash("PED::IS_PED_HUMAN"), {kPed});
    if (c.human) {
      expected.append(weaponCount());  // one listed weapon: no armed test
    }
    EXPECT_EQ(trace(), expected.calls()) << c.group << (c.human ? " human" : " animal");
    // In this table only the cop is outside both groups; 100 is the health an unreinforced ped
    // keeps.
    const bool reinforced = std::string(c.group) != "REL_COP";
    const sim::Ped& ped = *world().findPed(kPed);
    EXPECT_EQ(ped.health, reinforced ? 500 : 100) << c.group;
    EXPECT_EQ(ped.maxHealth, reinforced ? 500 : 100) << c.group;
    EXPECT_EQ(ped.record.armour, reinforced ? 500u : 0u) << c.group;
  }
}

// The armed test with argument 7 is asked only when no listed weapon answered 1. A carrying answer
// of 2 counts as not carrying, unlike the dead test, which accepts any non-zero answer. An
// unlisted weapon reaches the armed test, and there the world's answer decides.
TEST_F(EligibilityTest, TheArmedTestDecidesOnlyWhenNoListedWeaponIsCarried) {
  const struct {
    const char* what;
    std::vector<std::string> carried;
    std::optional<uint32_t> armedAnswer;  // forced IS_PED_ARMED answer
    std::optional<uint32_t> bowAnswer;    // forced IS_PED_CARRYING_WEAPON answer for the bow
    bool armedTestAsked;
    V verdict;
  } cases[] = {
      {"carries the last listed weapon", {"WEAPON_BOW"}, {}, {}, false, V::Rearm},
      {"carries three listed weapons",
       {"WEAPON_LASSO", "WEAPON_REVOLVER_CATTLEMAN", "WEAPON_MELEE_HAMMER"},
       {},
       {},
       false,
       V::Rearm},
      {"unarmed", {}, {}, {}, true, V::RecordOnly},
      {"armed by the game's test alone", {}, 1, {}, true, V::Rearm},
      {"an unlisted weapon counts nothing", {"WEAPON_THROWN_DYNAMITE"}, {}, {}, true, V::Rearm},
      {"a has-weapon answer of 2 counts nothing", {}, 0, 2, true, V::RecordOnly},
  };
  for (const auto& c : cases) {
    host.game().clearTrace();
    world().addPed({.handle = kPed, .carried = c.carried});
    // Clears answers forced by the previous case before this case sets its own.
    world().forced() = {};
    if (c.armedAnswer) {
      world().forced().armed[kPed] = *c.armedAnswer;
    }
    if (c.bowAnswer) {
      world().forced().carrying[{kPed, "WEAPON_BOW"}] = *c.bowAnswer;
    }
    EXPECT_EQ(checkEligibility(kPed), c.verdict) << c.what;
    // An empty group matches neither group name, so both group reads are expected and no
    // reinforcement.
    Trace expected = whoItIs().append(groupChecks(""));
    expected.call(sim::nativeHash("PED::IS_PED_HUMAN"), {kPed}).append(weaponCount());
    if (c.armedTestAsked) {
      expected.call(sim::nativeHash("WEAPON::IS_PED_ARMED"), {kPed, 7});
    }
    EXPECT_EQ(trace(), expected.calls()) << c.what;
  }
}

// Raising the cap does not heal: a ped given only the cap and the armour
// keeps the health it had, as in the game. The plug-in sets the health too.
TEST_F(EligibilityTest, ReinforcementRaisesTheHealthAndNotOnlyTheCap) {
  const sim::Ped wounded = {.handle = kPed, .health = 150, .maxHealth = 200};
  const sim::Ped& ped = world().addPed(wounded);
  // Calling the natives directly shows the simulated game's behaviour without the plug-in: raising
  // the cap leaves the health at 150.
  callNative(sim::nativeHash("PED::SET_PED_MAX_HEALTH"), kPed, 500);
  callNative(sim::nativeHash("PED::ADD_ARMOUR_TO_PED"), kPed, 500);
  EXPECT_EQ(ped.health, 150) << "the cap and armour alone";
  EXPECT_EQ(ped.maxHealth, 500);

  world().addPed(wounded);
  // The same wounded ped again, now through the plug-in's helper, which sets the health to 500
  // along with the cap and the armour.
  reinforceAlly(kPed);
  EXPECT_EQ(ped.health, 500);
  EXPECT_EQ(ped.maxHealth, 500);
  EXPECT_EQ(ped.record.armour, 500u);
}

}  // namespace
