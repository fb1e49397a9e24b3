// The game's script-handle pool: handles are a slot and a 7-bit reuse
// counter, and the game answers whether an old handle still names its
// entity by that counter.
#include <gtest/gtest.h>

#include "game_data/native_hashes.h"
#include "host/native_call.h"
#include "sim/game/handle_pool.h"
#include "sim/script_host/script_host.h"

namespace {

using sim::HandlePool;
using sim::SlotReuse;

// With one slot, handles are the counter alone. Counters run 1 to 127 and then come round to 1.
TEST(HandlePool, AHandleIsTheSlotAndACounterThatComesRoundAfter127Takings) {
  HandlePool pool(1);
  const int32_t first = pool.take();
  EXPECT_EQ(first, 0x001);
  // A full pool returns 0, which is never a handle.
  EXPECT_EQ(pool.take(), 0) << "full";
  for (int32_t counter = 2; counter <= 127; ++counter) {
    pool.giveBack(counter - 1);
    const int32_t handle = pool.take();
    EXPECT_EQ(handle, counter);
    EXPECT_FALSE(pool.inUse(first)) << "an old handle of a reused slot names nothing";
  }
  pool.giveBack(127);
  // Giving back 127 and taking again brings the counter round to 1, so the handle is 0x001 again.
  EXPECT_EQ(pool.take(), first) << "the 128th taking gives the first handle again";
  EXPECT_TRUE(pool.inUse(first));
}

TEST(HandlePool, FreeSlotsAreTakenAgainInTheChosenOrder) {
  struct Case {
    SlotReuse reuse;
    int32_t next;  // the handle taken after giving back slot 1, then slot 2
  };
  // Handles are the slot times 0x100 plus the counter. First-in-first-out takes never-used slot 3
  // as 0x301; last-in-first-out takes slot 2, given back last, with its counter at 2, as 0x202.
  for (const Case& c : {Case{SlotReuse::FirstInFirstOut, 0x301},    // slot 3: never used yet
                        Case{SlotReuse::LastInFirstOut, 0x202}}) {  // slot 2, given back last
    HandlePool pool(4, c.reuse);
    for (int32_t expected : {0x001, 0x101, 0x201}) {
      EXPECT_EQ(pool.take(), expected);
    }
    pool.giveBack(0x101);
    pool.giveBack(0x201);
    EXPECT_EQ(pool.take(), c.next);
    EXPECT_EQ(pool.slotsInUse(), 2u);
  }
}

TEST(HandlePool, OnlyAHandleInUseUnderItsCounterNamesAnEntity) {
  HandlePool pool(2);
  const int32_t handle = pool.take();
  EXPECT_TRUE(pool.inUse(handle));
  // These handles are 0, -1, the next counter of the same slot, the same counter in slot 1, and
  // one far out of range. None of them names an entity.
  for (int32_t other : {0, -1, handle + 1, handle | 0x100, 0x7fffff01}) {
    EXPECT_FALSE(pool.inUse(other)) << other;
  }
  pool.giveBack(handle);
  // A second give-back is ignored, so the slot count cannot go below 0.
  pool.giveBack(handle);  // twice: ignored
  EXPECT_FALSE(pool.inUse(handle));
  EXPECT_EQ(pool.slotsInUse(), 0u);
}

TEST(HandlePool, ARebuiltPoolHandsOutTheFirstHandlesAgain) {
  HandlePool pool(3, SlotReuse::LastInFirstOut);
  for (int i = 0; i < 10; ++i) {
    // Last-in-first-out reuses slot 0 each time, so its counter climbs to 10.
    pool.giveBack(pool.take());
  }
  const int32_t before = pool.take();
  // The eleventh taking is slot 0 with counter 11, which is 0x00b.
  EXPECT_EQ(before, 0x00b);
  // A rebuild resets the counters, so the old handle names nothing and takings start again at
  // 0x001 and 0x101.
  pool.rebuild();
  EXPECT_FALSE(pool.inUse(before));
  EXPECT_EQ(pool.take(), 0x001);
  EXPECT_EQ(pool.take(), 0x101);
}

TEST(DoesEntityExist, AnswersByTheHandlesCounterAsTheGameDoes) {
  sim::ScriptHost host;
  sim::World& world = host.game().world();
  world.useHandlePool(HandlePool(2));
  auto exists = [](int32_t handle) { return queryNative(native::kDoesEntityExist, handle) != 0; };
  // A ped added under its own handle of 70 exists by that handle.
  world.addPed({.handle = 70});  // a scene's ped, under the handle it names
  const int32_t ped = world.spawnPed({})->handle;
  EXPECT_TRUE(exists(70));
  EXPECT_TRUE(exists(ped));
  world.deletePed(ped);
  EXPECT_FALSE(exists(ped));
  EXPECT_EQ(world.findPed(ped), nullptr);
  // The loop cycles the deleted ped's slot until its counter is one short of coming round.
  for (uint32_t i = 0; i + 1 < sim::HandlePool::kCounterMax; ++i) {
    world.handles().giveBack(world.handles().take());
  }
  // Even after all those takings, the deleted ped's handle still names nothing until its slot's
  // counter comes round.
  EXPECT_FALSE(exists(ped));
  const int32_t horse = world.handles().take();
  EXPECT_EQ(horse, ped) << "the slot's 128th taking";
  EXPECT_TRUE(exists(ped)) << "the old value names the new entity";
  // The forced flag makes any handle exist, even one the pool never gave out.
  world.forced().everyEntityExists = true;
  EXPECT_TRUE(exists(12345));
}

}  // namespace
