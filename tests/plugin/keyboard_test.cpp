/*
 * Tests the key slot table through the simulated host. Each keyboard message overwrites its key's
 * slot with the clock tick and the message flags. consumeKeyRelease reports a slot that holds a
 * release less than 100 ms old, by the clock, and clears it once reported. Elapsed time is an
 * unsigned 32-bit difference, so it stays right across the clock's wrap. Codes of 255 and above
 * have no slot.
 */
#include <gtest/gtest.h>

#include "host/keyboard.h"
#include "sim/script_host/keys.h"
#include "tests/support/plugin_fixture.h"

namespace {

class KeyboardTest : public PluginTest {};

// Every field is overwritten by the latest message: withAlt drops back to 0 when the release
// arrives without Alt. The next key's slot stays untouched.
TEST_F(KeyboardTest, HandlerRecordsTheLatestMessageOfEachKey) {
  host.setClock(5000);
  host.keyMessage(sim::kKeyF2, /*isUp=*/false, /*wasDown=*/false, /*withAlt=*/true);
  const KeySlot& slot = keySlots[sim::kKeyF2];
  EXPECT_EQ(slot.tick, 5000u);
  EXPECT_EQ(slot.withAlt, 1u);
  EXPECT_EQ(slot.wasDown, 0u);
  EXPECT_EQ(slot.isUp, 0u);

  host.setClock(5040);
  host.keyMessage(sim::kKeyF2, /*isUp=*/true, /*wasDown=*/true);
  EXPECT_EQ(slot.tick, 5040u);
  EXPECT_EQ(slot.withAlt, 0u);
  EXPECT_EQ(slot.wasDown, 1u);
  EXPECT_EQ(slot.isUp, 1u);
  EXPECT_EQ(keySlots[sim::kKeyF2 + 1].tick, 0u);
}

TEST_F(KeyboardTest, HoldingTheKeyIsNotARelease) {
  host.pressKey(sim::kKeyF2);
  for (int repeat = 0; repeat < 5; ++repeat) {
    host.advanceClock(30);
    host.keyMessage(sim::kKeyF2, /*isUp=*/false, /*wasDown=*/true);
    EXPECT_FALSE(consumeKeyRelease(sim::kKeyF2));
  }
  host.releaseKey(sim::kKeyF2);
  EXPECT_TRUE(consumeKeyRelease(sim::kKeyF2));
}

// 99 ms is still in time. Reporting zeroes all four fields, so the same release cannot be reported
// twice.
TEST_F(KeyboardTest, AReleaseIsReportedOnceAndClearsTheSlot) {
  host.tapKey(sim::kKeyF2);
  host.advanceClock(99);
  EXPECT_TRUE(consumeKeyRelease(sim::kKeyF2));
  const KeySlot& slot = keySlots[sim::kKeyF2];
  EXPECT_EQ(slot.tick + slot.withAlt + slot.wasDown + slot.isUp, 0u);
  EXPECT_FALSE(consumeKeyRelease(sim::kKeyF2));
}

// At exactly 100 ms the release is too old and is not reported. The slot keeps isUp until a new
// message replaces it.
TEST_F(KeyboardTest, AReleaseExaminedTooLateGoesStale) {
  host.tapKey(sim::kKeyF2);
  host.advanceClock(100);
  EXPECT_FALSE(consumeKeyRelease(sim::kKeyF2));
  EXPECT_EQ(keySlots[sim::kKeyF2].isUp, 1u) << "a stale release stays until the next message";
  host.tapKey(sim::kKeyF2);
  EXPECT_TRUE(consumeKeyRelease(sim::kKeyF2));
}

// Elapsed time is now minus the release tick, modulo 2^32. For 0xffffffc0 to 0x10 that is 0x50, 80
// ms, so it counts; to 0x24 it is 0x64, exactly 100, so it does not. From 0x10 to 0x5 it is 2^32 -
// 11, stale.
TEST_F(KeyboardTest, ReleasesAroundTheClockWrapCountByElapsedTime) {
  const struct {
    uint32_t releasedAt;
    uint32_t examinedAt;
    bool counts;
  } cases[] = {
      {0xffffffc0, 0xffffffd0, true},   // within the last 100 ms before the wrap
      {0xffffffc0, 0x00000010, true},   // examined after the wrap, 80 ms later
      {0xffffffc0, 0x00000024, false},  // 100 ms later, across the wrap
      {0x00000010, 0x00000073, true},
      {0x00000010, 0x00000005, false},  // 2^32 - 11 ms ago: the clock came round, still stale
  };
  for (const auto& c : cases) {
    host.setClock(c.releasedAt);
    host.tapKey(sim::kKeyF2);
    host.setClock(c.examinedAt);
    EXPECT_EQ(consumeKeyRelease(sim::kKeyF2), c.counts)
        << std::hex << c.releasedAt << " -> " << c.examinedAt;
    host.keyMessage(sim::kKeyF2, false, false);  // leave the slot down for the next case
  }
}

// At clocks 0 to 99, the empty slot's tick of 0 would be less than 100 ms old. It still never
// counts, so the unset isUp flag rules it out before time is checked.
TEST_F(KeyboardTest, AnEmptySlotNeverCounts) {
  for (uint32_t now : {0u, 1u, 99u, 100u, 0xffffffffu}) {
    host.setClock(now);
    EXPECT_FALSE(consumeKeyRelease(sim::kKeyF2)) << now;
  }
}

// Taps of 255 and above leave every slot zero. 254 still has a slot of its own.
TEST_F(KeyboardTest, CodesFromTwoHundredFiftyFiveUpHaveNoSlot) {
  for (uint32_t code : {255u, 256u, 0xffffffffu}) {
    host.tapKey(code);
    EXPECT_FALSE(consumeKeyRelease(code)) << code;
  }
  for (const KeySlot& slot : keySlots) {
    ASSERT_EQ(slot.tick, 0u);
    ASSERT_EQ(slot.isUp, 0u);
  }
  host.tapKey(254);
  EXPECT_TRUE(consumeKeyRelease(254));
}

}  // namespace
