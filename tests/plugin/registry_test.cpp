// The registry forgets the peds that are gone: the game hands their handles
// out again, as other entities, once a slot has been taken 127 more times.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "module/linked_plugin.h"
#include "randomizer/registry.h"
#include "sim/script_host/keys.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/trace.h"

namespace {

class RegistryTest : public PluginTest {
 protected:
  sim::World& world() { return host.game().world(); }

  // The handles asked about in the trace from `from` on, in order.
  std::vector<int32_t> askedSince(size_t from) const {
    std::vector<int32_t> asked;
    for (const sim::NativeCall& call : callsSince(from)) {
      if (call.hash == sim::nativeHash("ENTITY::DOES_ENTITY_EXIST")) {
        asked.push_back(static_cast<int32_t>(call.args[0]));
      }
    }
    return asked;
  }
};

// Records of peds that all exist, asked about pass after pass: min(8, R) a
// pass, in ascending order, round and round, so that each is asked about
// again within ceil(R / 8) passes, and none is ever erased.
TEST_F(RegistryTest, EveryRecordIsAskedAboutWithinCeilROverEightPasses) {
  for (const int32_t records : {0, 1, 5, 8, 9, 30}) {
    resetModuleState();
    for (int32_t i = 0; i < records; ++i) {
      const int32_t handle = i % 2 == 0 ? 100 + i : -100 - i;  // negative ones travel widened
      world().addPed({.handle = handle});
      recordPed(handle, 1);
    }
    const int32_t window = (records + 7) / 8;
    const size_t before = host.game().trace().size();
    for (int pass = 0; pass < 3 * window + 1; ++pass) {
      forgetGonePeds();
    }
    const std::vector<int32_t> asked = askedSince(before);
    EXPECT_EQ(asked.size(), static_cast<size_t>(std::min(records, 8) * (3 * window + 1)));
    for (size_t i = 1; i < asked.size(); ++i) {
      if (i % static_cast<size_t>(records) != 0) {
        EXPECT_LT(asked[i - 1], asked[i]) << records << " records: ascending between wraps";
      }
    }
    for (size_t start = 0; start + static_cast<size_t>(8 * window) <= asked.size(); start += 8) {
      const std::set<int32_t> seen(asked.begin() + static_cast<std::ptrdiff_t>(start),
                                   asked.begin() + static_cast<std::ptrdiff_t>(start + 8 * window));
      EXPECT_EQ(seen.size(), static_cast<size_t>(records)) << records << " records";
    }
    EXPECT_EQ(randomizerState.PedRegistry.size(), static_cast<size_t>(records));
  }
  for (const sim::NativeCall& call : host.game().trace()) {
    EXPECT_LE(call.args[0], 0xffffffffu);
  }
}

TEST_F(RegistryTest, AGonePedIsForgottenAtItsQuestionAndOnlyThen) {
  for (int32_t handle : {10, 20, 30}) {
    world().addPed({.handle = handle});
    recordPed(handle, 1);
  }
  world().forced().everyEntityExists = false;
  randomizerState.PedRegistry[40] = 0;  // a player's entry, examined but never stored
  const size_t before = host.game().trace().size();
  forgetGonePeds();
  EXPECT_EQ(comparable(callsSince(before)), existenceCalls({10, 20, 30, 40}).calls());
  EXPECT_EQ(randomizerState.PedRegistry.size(), 3u) << "40 names nothing and is erased at once";
  EXPECT_FALSE(randomizerState.PedRegistry.contains(40));
}

// The whole road in the game: an armed man is rearmed and leaves the world;
// his handle's slot is taken again until the counter comes round, and the
// newcomer who gets the old value is rearmed too. Without the mend (every
// entity said to exist, so nothing is forgotten) the newcomer keeps his own
// weapon.
TEST_F(RegistryTest, ANewcomerUnderAnOldHandleIsRearmed) {
  for (const bool mended : {true, false}) {
    resetModuleState();
    host.reloadScripts();
    world().useHandlePool(sim::HandlePool(4, sim::SlotReuse::LastInFirstOut));
    world().forced().everyEntityExists = !mended;
    host.tick();
    host.tapKey(sim::kKeyF2);

    const int32_t first =
        world().spawnPed({.label = "first", .carried = {"WEAPON_REVOLVER_CATTLEMAN"}})->handle;
    world().setNearby({first});
    host.runTicks(1, 16);
    ASSERT_TRUE(world().findPed(first)->wasRearmed());

    world().deletePed(first);
    world().setNearby({});
    host.runTicks(1, 16);  // the pass that asks about him
    EXPECT_EQ(randomizerState.PedRegistry.contains(first), !mended);
    for (uint32_t i = 0; i + 1 < sim::HandlePool::kCounterMax;
         ++i) {  // props come and go through the same slot
      world().handles().giveBack(world().handles().take());
    }
    sim::Ped* newcomer =
        world().spawnPed({.label = "newcomer", .carried = {"WEAPON_SHOTGUN_PUMP"}});
    ASSERT_EQ(newcomer->handle, first) << "the slot's counter came round";
    world().setNearby({first});
    host.runTicks(1, 16);
    EXPECT_EQ(world().findPed(first)->wasRearmed(), mended) << (mended ? "mended" : "as before");
    world().deletePed(first);
  }
}

TEST_F(RegistryTest, SwitchedOffPassesStillForgetAndExistingPedsAreKept) {
  world().addPed({.handle = 50, .carried = {"WEAPON_BOW"}});
  const int32_t gone = world().spawnPed({.carried = {"WEAPON_BOW"}})->handle;
  world().setNearby({50, gone});
  host.tick();
  host.tapKey(sim::kKeyF2);
  host.runTicks(1, 16);
  host.tapKey(sim::kKeyF2);
  host.runTicks(1, 16);  // switched off
  world().deletePed(gone);
  world().setNearby({50});
  std::vector<std::set<int32_t>> asked;
  for (int pass = 0; pass < 3; ++pass) {
    const size_t before = host.game().trace().size();
    host.runTicks(1, 16);
    const std::vector<int32_t> calls = askedSince(before);
    asked.emplace_back(calls.begin(), calls.end());
  }
  EXPECT_EQ(asked, (std::vector<std::set<int32_t>>{{50, gone}, {50}, {50}}));
  EXPECT_FALSE(randomizerState.PedRegistry.contains(gone));
  host.tapKey(sim::kKeyF2);
  host.runTicks(5, 16);
  EXPECT_EQ(world().findPed(50)->record.granted.size(), 1u) << "dealt with once only";
}

}  // namespace
