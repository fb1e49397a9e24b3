// Sessions as long as players play: a million handles handed out by a pool
// of the game's size, in both orders in which it may take free slots again,
// with the registry as it was (never forgetting) and as it is (forgetting
// the gone). Prints the figures of each stretch; the README's reliability
// table quotes them.
#include <gtest/gtest.h>

#include <cstdio>

#include "host/module_state.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"
#include "sim/play/long_session.h"
#include "tests/support/plugin_fixture.h"

namespace {

class LongSessionTest : public PluginTest {
 protected:
  sim::SessionFigures play(const sim::SessionModel& model) {
    resetModuleState();
    sim::SessionFigures figures = sim::playLongSession(host, model, [] {
      rearmNearbyPeds();
      forgetGonePeds();
    });
    std::printf("%s\n", describeStretches(figures).c_str());
    return figures;
  }
};

constexpr sim::SlotReuse kOrders[] = {sim::SlotReuse::FirstInFirstOut,
                                      sim::SlotReuse::LastInFirstOut};

TEST_F(LongSessionTest, AMillionHandlesLeaveNoArmedNewcomerSkipped) {
  for (const sim::SlotReuse reuse : kOrders) {
    sim::SessionModel model{.reuse = reuse};
    const sim::SessionFigures mended = play(model);
    ASSERT_EQ(mended.failure, "");
    EXPECT_EQ(mended.total().skipped, 0u);
    EXPECT_EQ(mended.total().rearmed, mended.total().armedHumans);
    EXPECT_FALSE(mended.boundBroken);
    EXPECT_GE(mended.total().handlesOut, 1'000'000u);

    model.registryForgets = false;
    const sim::SessionFigures asBefore = play(model);
    EXPECT_GT(asBefore.total().skipped, 0u) << "handles came round";
    EXPECT_GT(asBefore.stretches.back().skipped, asBefore.stretches.front().skipped)
        << "more skipped as the registry grows";
  }
}

// Whether a load rebuilds the pool is not known: if it does, every counter
// starts again at 1 and the first handles after the load are the first of
// the session. The registry stays within its bound either way.
TEST_F(LongSessionTest, CountersResetOnLoad) {
  for (const sim::SlotReuse reuse : kOrders) {
    const sim::SessionFigures figures =
        play({.reuse = reuse, .counters = sim::CountersOnLoad::Reset});
    ASSERT_EQ(figures.failure, "");
    EXPECT_FALSE(figures.boundBroken);
    std::printf("skipped with counters reset: %llu of %llu\n\n",
                static_cast<unsigned long long>(figures.total().skipped),
                static_cast<unsigned long long>(figures.total().armedHumans));
  }
}

// With last-in first-out reuse, entities taken and given back within a pass
// (0 to 2c of them, c on average) cycle the slot of a ped that just went. A
// newcomer can get the ped's old handle before the next pass asks about it
// only in a pass that takes that slot 127 times: never while 2c < 126,
// whatever the registry asks. Raises c until a newcomer is first skipped.
TEST_F(LongSessionTest, TheChurnAtWhichALastInFirstOutNewcomerIsFirstSkipped) {
  int firstSkipping = 0;
  for (int churn = 8; churn <= 512 && firstSkipping == 0; churn *= 2) {
    sim::SessionModel model{.reuse = sim::SlotReuse::LastInFirstOut, .stretches = 1};
    model.flashesPerPass = churn;
    model.handles = static_cast<uint64_t>(100'000) * static_cast<uint64_t>(churn + 3);
    const sim::SessionFigures figures = play(model);
    ASSERT_EQ(figures.failure, "");
    EXPECT_FALSE(figures.boundBroken);
    if (2 * churn < 126) {
      EXPECT_EQ(figures.total().skipped, 0u) << churn;
    }
    if (figures.total().skipped > 0) {
      firstSkipping = churn;
    }
  }
  std::printf(
      "last in, first out: first newcomer skipped at %d handles taken and given back a "
      "pass on average\n",
      firstSkipping);
  EXPECT_NE(firstSkipping, 0) << "the session can show a skipped newcomer";
}

}  // namespace
