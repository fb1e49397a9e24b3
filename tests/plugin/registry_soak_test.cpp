// A million switched-on passes with peds coming and going and handles coming
// back: the registry ends with one entry per distinct handle and grows no
// further, and nobody is dealt with twice.
#include <gtest/gtest.h>

#include <vector>

#include "randomizer/census.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"
#include "tests/support/plugin_fixture.h"

namespace {

constexpr int32_t kDistinctHandles = 200;
constexpr int32_t kFirstHandle = 100;  // the player's own ped is 1
constexpr int kPasses = 1'000'000;

sim::Ped pedFor(int32_t handle) {
  switch (handle % 5) {
    case 0:
      return {.handle = handle, .carried = {"WEAPON_REPEATER_HENRY"}};
    case 1:
      return {.handle = handle, .group = "REL_GANG_DUTCHS", .carried = {"WEAPON_BOW"}};
    case 2:
      return {.handle = handle};  // unarmed
    case 3:
      return {.handle = handle, .human = false, .group = "REL_PLAYER_ALLY"};
    default:
      return {.handle = handle, .isPlayer = handle % 25 == 4};
  }
}

class RegistrySoakTest : public PluginTest {};

TEST_F(RegistrySoakTest, AMillionPassesKeepOneEntryPerHandle) {
  sim::World& world = host.game().world();
  host.game().setTraceRecording(false);
  for (int32_t handle = kFirstHandle; handle < kFirstHandle + kDistinctHandles; ++handle) {
    world.addPed(pedFor(handle));
  }
  std::vector<int32_t> nearby(3);
  size_t entriesHalfway = 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    // Three peds at a time, the group moving on every 10 passes and coming
    // round again every 2000.
    for (int32_t i = 0; i < 3; ++i) {
      nearby[static_cast<size_t>(i)] = kFirstHandle + (pass / 10 + i * 7) % kDistinctHandles;
    }
    world.setNearby(nearby);
    rearmNearbyPeds();
    if (pass == kPasses / 2) {
      entriesHalfway = randomizerState.PedRegistry.size();
    }
  }
  ASSERT_EQ(host.game().failure(), "");
  EXPECT_EQ(entriesHalfway, static_cast<size_t>(kDistinctHandles));
  EXPECT_EQ(randomizerState.PedRegistry.size(), static_cast<size_t>(kDistinctHandles));
  for (const auto& [handle, ped] : world.peds()) {
    EXPECT_EQ(randomizerState.PedRegistry.at(handle) == 0, ped.isPlayer) << handle;
    EXPECT_LE(ped.record.combatAttributeChanges, 1) << handle;
    EXPECT_EQ(ped.record.combatAttributeChanges == 1,
              ped.human && !ped.isPlayer && !ped.carried.empty())
        << handle;
  }
}

}  // namespace
