/*
 * Runs the randomizer's pass over peds placed in the simulated world, then checks what each pass
 * calls and what it leaves behind. A test adds peds, lists them as nearby, switches on with the
 * toggle key and queues the draws the pass will make. It then compares the calls since a trace
 * mark with traces built from censusCalls, existenceCalls and per-ped blocks, or reads the ped's
 * record and the registry. The registry maps a handle to the weapon hash recorded for it, or 0 for
 * a skipped player.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "randomizer/census.h"
#include "randomizer/registry.h"
#include "sim/script_host/keys.h"
#include "tests/support/chosen_seeds.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/trace.h"
#include "variants/variant_profile.h"

namespace {

class RearmPassTest : public PluginTest {
 protected:
  sim::World& world() { return host.game().world(); }
  // Dereferences findPed's result unchecked, so only handles added to the world may be passed.
  sim::Ped& ped(int32_t handle) { return *world().findPed(handle); }

  // Starts the script and switches the randomizer on; that pass lists the peds.
  void switchOn() {
    host.tick();
    host.tapKey(sim::kKeyF2);
    host.runTicks(1, 16);
  }
  void toggle() {
    host.tapKey(sim::kKeyF2);
    host.runTicks(1, 16);
  }
  // Starts the script, switches the randomizer on with the main weapon's draw
  // queued, and returns the calls of that first pass after the message.
  std::vector<sim::NativeCall> firstPass(int32_t poolIndex) {
    host.tick();
    host.tapKey(sim::kKeyF2);
    // Queued after the tap but before the pass that sees it; the pair is the main weapon's draw
    // over the pool's size, landing on poolIndex.
    queueDraws(host, {{static_cast<int32_t>(variantProfile().randomPool.size()), poolIndex}});
    std::vector<sim::NativeCall> calls = pass();
    // Drops the four UILOG calls of the enabled message, leaving the census and what follows it.
    calls.erase(calls.begin(), calls.begin() + 4);  // the message
    return calls;
  }
  // Runs one pass and returns its calls, text addresses blanked.
  std::vector<sim::NativeCall> pass() {
    const size_t before = host.game().trace().size();
    host.runTicks(1, 16);
    return comparable(callsSince(before));
  }
  // Counts over the whole trace since the host began, not since a mark, so totals include every
  // earlier pass.
  size_t countCalls(uint64_t native) const {
    size_t count = 0;
    for (const sim::NativeCall& call : host.game().trace()) {
      count += call.hash == native;
    }
    return count;
  }
  uint64_t poolHash(int32_t index) {
    return H(variantProfile().randomPool[static_cast<size_t>(index)]);
  }
};

TEST_F(RearmPassTest, TheQueryAnnouncesTheRoomOfFourHundredNinetyNineSlots) {
  world().addPed({.handle = 70, .human = false});
  world().addPed({.handle = 71, .human = false});
  world().setNearby({70, 71});
  switchOn();
  // The buffer's first word keeps 499, the room told to the query, and the listed handles come
  // after it.
  EXPECT_EQ(randomizerState.PedBuffer[0], 499);
  EXPECT_EQ(censusHandle(0), 70);
  EXPECT_EQ(censusHandle(1), 71);
  EXPECT_EQ(randomizerState.pedIndex, 2);
  EXPECT_EQ(randomizerState.PedRegistry.size(), 2u);
}

TEST_F(RearmPassTest, ARecordedPedIsNeverLookedAtAgainButStillDrawsAWeapon) {
  world().addPed({.handle = 70, .human = false, .group = "REL_PLAYER_ALLY"});
  world().setNearby({70});
  const std::vector<sim::NativeCall> calls = firstPass(7);
  Trace block = censusCalls();
  // Each group name is hashed by the game right after the ped's group is read, so the gang is
  // tried first and the ally second. After IS_PED_HUMAN, only the drawn weapon's name is hashed.
  block.call(sim::nativeHash("PED::IS_PED_A_PLAYER"), {70})
      .call(sim::nativeHash("ENTITY::IS_ENTITY_DEAD"), {70})
      .call(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH"), {70})
      .hash("REL_GANG_DUTCHS")
      .call(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH"), {70})
      .hash("REL_PLAYER_ALLY")
      .call(sim::nativeHash("PED::SET_PED_MAX_HEALTH"), {70, 500})
      .call(sim::nativeHash("ENTITY::SET_ENTITY_HEALTH"), {70, 500, 0})
      .call(sim::nativeHash("PED::ADD_ARMOUR_TO_PED"), {70, 500})
      .call(sim::nativeHash("PED::IS_PED_HUMAN"), {70})
      .hash("WEAPON_SHOTGUN_DOUBLEBARREL")
      .append(existenceCalls({70}));
  EXPECT_EQ(calls, block.calls());
  EXPECT_EQ(randomizerState.PedRegistry.at(70), poolHash(7))
      << "recorded with a weapon it never got";

  const uint64_t reads = host.secureRandomReads();
  EXPECT_EQ(pass(), censusCalls().append(existenceCalls({70})).calls());
  // A later pass still reads one seed for the recorded ped, though it asks nothing of it but
  // whether it exists.
  EXPECT_EQ(host.secureRandomReads(), reads + 1);
  EXPECT_FALSE(ped(70).wasRearmed());
}

// A body in the census: the player test, the dead test, and then nothing
// but the record's store, with the weapon it drew; never looked at again
// until the game clears it.
TEST_F(RearmPassTest, ABodyIsRecordedAsItLies) {
  world().addPed({.handle = 75,
                  .group = "REL_GANG_DUTCHS",
                  .dead = true,
                  .carried = {"WEAPON_REPEATER_CARBINE"}});
  world().setNearby({75});
  // The player and dead tests are the only questions; no group, health or weapon call follows, yet
  // the drawn weapon's name is still hashed for the record.
  EXPECT_EQ(firstPass(7), censusCalls()
                              .call(sim::nativeHash("PED::IS_PED_A_PLAYER"), {75})
                              .call(sim::nativeHash("ENTITY::IS_ENTITY_DEAD"), {75})
                              .hash("WEAPON_SHOTGUN_DOUBLEBARREL")
                              .append(existenceCalls({75}))
                              .calls());
  EXPECT_EQ(randomizerState.PedRegistry.at(75), poolHash(7));
  EXPECT_EQ(pass(), censusCalls().append(existenceCalls({75})).calls());
  EXPECT_EQ(ped(75).record.callsToCorpse, 0);
  EXPECT_EQ(ped(75).carried, std::vector<std::string>{"WEAPON_REPEATER_CARBINE"});
}

TEST_F(RearmPassTest, APlayerIsExaminedAgainEveryPassUntilItIsNot) {
  world().addPed({.handle = 80, .isPlayer = true, .carried = {"WEAPON_BOW"}});
  world().setNearby({80});
  switchOn();
  // The switch-on pass and two more each make the player test once, three in all, and no group
  // query is made.
  host.runTicks(2, 16);
  EXPECT_EQ(countCalls(sim::nativeHash("PED::IS_PED_A_PLAYER")), 3u);
  EXPECT_EQ(randomizerState.PedRegistry.at(80), 0u) << "a skipped ped holds 0";
  EXPECT_EQ(countCalls(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH")), 0u);

  ped(80).isPlayer = false;
  // Of the three passes after the change, only the first makes the player test, taking the count
  // to 4; once rearmed, the ped is recorded and not asked again.
  host.runTicks(3, 16);
  EXPECT_EQ(countCalls(sim::nativeHash("PED::IS_PED_A_PLAYER")), 4u);
  EXPECT_TRUE(ped(80).wasRearmed());
  EXPECT_EQ(randomizerState.PedRegistry.at(80), H(ped(80).record.mainWeapon.c_str()));
}

TEST_F(RearmPassTest, AnArmedHumanIsRearmedOnceForAsLongAsThePlugInIsLoaded) {
  world().addPed(
      {.handle = 90, .group = "REL_GANG_DUTCHS", .carried = {"WEAPON_REVOLVER_CATTLEMAN"}});
  world().setNearby({90, 90});  // listed twice in the same census
  host.tick();
  host.tapKey(sim::kKeyF2);
  // Main weapon for each listing; then the off-hand index and ammunition of the one rearming.
  queueDraws(host, {{31, 4}, {3, 1}, {5, 2}, {31, 0}});
  // The second listing's draw, pool entry 0, is made but neither grants a weapon nor replaces the
  // carbine's record: 2 listings plus 2 rearming draws make the 4 reads.
  host.runTicks(1, 16);
  const sim::Ped& rearmed = ped(90);
  EXPECT_EQ(rearmed.record.granted, std::vector<std::string>{"WEAPON_REPEATER_CARBINE"});
  EXPECT_EQ(rearmed.record.ammoTypeAsked, "AMMO_REPEATER_EXPRESS_EXPLOSIVE");
  EXPECT_EQ(rearmed.health, 500);
  EXPECT_EQ(randomizerState.PedRegistry.at(90), H("WEAPON_REPEATER_CARBINE"));
  EXPECT_EQ(host.secureRandomReads(), 4u) << "one draw per listing, two more for the rearming";

  // Switching off and on again, with passes in between, grants nothing more and changes combat
  // attributes no further.
  toggle();
  host.runTicks(5, 16);
  toggle();
  host.runTicks(5, 16);
  EXPECT_EQ(ped(90).record.granted.size(), 1u);
  EXPECT_EQ(ped(90).record.combatAttributeChanges, 1);
  EXPECT_EQ(randomizerState.PedRegistry.at(90), H("WEAPON_REPEATER_CARBINE"));
}

// The gang and the allies are found by the group each ped is in now; the
// Lancaster repeater, pool entry 13, goes out under the game's own name.
TEST_F(RearmPassTest, TheGangAndAnAllyAreReinforcedAndTheLancasterIsAWeaponOfTheGame) {
  world().addPed(
      {.handle = 90, .group = "REL_GANG_DUTCHS", .carried = {"WEAPON_REVOLVER_CATTLEMAN"}});
  world().addPed({.handle = 92, .group = "REL_PLAYER_ALLY", .carried = {"WEAPON_BOW"}});
  world().setNearby({90, 92});
  host.tick();
  host.tapKey(sim::kKeyF2);
  // Each ped draws pool entry 13 and off-hand 0; the ammunition draw, 0 for the gang member and 1
  // for the ally, picks plain or express repeater ammunition.
  queueDraws(host, {{31, 13}, {3, 0}, {5, 0}, {31, 13}, {3, 0}, {5, 1}});
  host.runTicks(1, 16);

  for (int32_t handle : {90, 92}) {
    EXPECT_EQ(ped(handle).health, 500) << handle;
    EXPECT_EQ(ped(handle).maxHealth, 500) << handle;
    EXPECT_EQ(ped(handle).record.armour, 500u) << handle;
    EXPECT_EQ(ped(handle).record.granted, std::vector<std::string>{"WEAPON_REPEATER_WINCHESTER"});
    EXPECT_EQ(ped(handle).currentWeapon, "WEAPON_REPEATER_WINCHESTER");
    EXPECT_FALSE(ped(handle).canCharge());
    EXPECT_EQ(randomizerState.PedRegistry.at(handle), H("WEAPON_REPEATER_WINCHESTER"));
  }
  EXPECT_EQ(ped(90).record.ammoTypeAsked, "AMMO_REPEATER");
  EXPECT_EQ(ped(92).record.ammoTypeAsked, "AMMO_REPEATER_EXPRESS");
  EXPECT_EQ(countCalls(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH")), 3u)
      << "one for the gang, two for the ally";
  EXPECT_EQ(countCalls(sim::nativeHash("PED::_GET_DEFAULT_RELATIONSHIP_GROUP_HASH")), 0u);
}

TEST_F(RearmPassTest, APistolOrRevolverRearmingDrawsFourTimes) {
  world().addPed({.handle = 91, .carried = {"WEAPON_BOW"}});
  world().setNearby({91});
  host.tick();
  host.tapKey(sim::kKeyF2);
  // A pistol main weapon, pool entry 11, adds a draw over two to the off-hand and ammunition
  // draws: four reads where the carbine rearming took three.
  queueDraws(host, {{31, 11}, {3, 2}, {2, 0}, {5, 0}});
  host.runTicks(1, 16);
  EXPECT_EQ(ped(91).record.mainWeapon, "WEAPON_PISTOL_MAUSER");
  EXPECT_EQ(ped(91).record.offHandWeapon, "WEAPON_REVOLVER_SCHOFIELD_DUALWIELD");
  EXPECT_EQ(ped(91).record.ammoTypeAsked, "AMMO_PISTOL");
  EXPECT_EQ(host.secureRandomReads(), 4u);
}

TEST_F(RearmPassTest, CountsAreTakenAsGivenUpToTheBuffersRoom) {
  std::vector<int32_t> handles;
  for (int32_t handle = 1000; handle < 1600; ++handle) {
    world().addPed({.handle = handle, .human = false});
    handles.push_back(handle);
  }
  world().setNearby(handles);

  // Forced counts of 0 on the switch-on pass and -3 on the next record nothing and leave pedIndex
  // at 0.
  world().forced().censusCount = 0;
  switchOn();
  world().forced().censusCount = -3;
  host.runTicks(1, 16);
  EXPECT_TRUE(randomizerState.PedRegistry.empty());
  EXPECT_EQ(randomizerState.pedIndex, 0);

  world().forced().censusCount = std::nullopt;  // all 600 reported, 499 fit
  host.runTicks(1, 16);
  EXPECT_EQ(randomizerState.PedRegistry.size(), 499u);
  // 499 of the 600 handles fit, so the highest recorded is 1000 + 498 = 1498, and handles 1499 to
  // 1599 are left out.
  EXPECT_EQ(randomizerState.PedRegistry.rbegin()->first, 1498);
  EXPECT_EQ(randomizerState.pedIndex, 499);
}

TEST_F(RearmPassTest, AFailingSecureReadEndsTheScriptAtTheHost) {
  world().addPed({.handle = 70, .human = false});
  world().setNearby({70});
  host.tick();
  host.tapKey(sim::kKeyF2);
  host.queueSecureRandom(std::nullopt);
  // The out_of_range from the failed read reaches the caller of runTicks, and the host no longer
  // runs the script.
  EXPECT_THROW(host.runTicks(1, 16), std::out_of_range);
  EXPECT_FALSE(host.scriptRunning());
  EXPECT_TRUE(randomizerState.PedRegistry.empty()) << "the pass ended before the lookup";
}

}  // namespace
