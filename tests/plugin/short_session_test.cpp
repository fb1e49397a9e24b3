// A short session in which handles come round many times: with a pool of
// 200 slots a handle comes back after at most 200 × 127 = 25,400 takings
// instead of the game's 1450 × 127 = 184,150. Whatever the order in which the game takes free slots
// again, a registry that forgets the gone leaves no armed newcomer with his own weapons; one that
// never forgets does, so the test cannot pass for the wrong reason.
#include <gtest/gtest.h>

#include "module/linked_plugin.h"
#include "randomizer/registry.h"
#include "sim/play/long_session.h"
#include "tests/support/plugin_fixture.h"

namespace {

class ShortSessionTest : public PluginTest {
 protected:
  sim::SessionFigures play(sim::SlotReuse reuse, bool forgets) {
    resetModuleState();
    return sim::playLongSession(host, sim::smallPoolSession(reuse, forgets), runSwitchedOnPass);
  }
};

TEST_F(ShortSessionTest, EveryArmedNewcomerIsRearmedOnlyWhenTheRegistryForgets) {
  ASSERT_EQ(sim::SessionModel{}.recordsAskedPerPass, kRecordsAskedPerPass)
      << "the session holds the plug-in to what it promises";
  for (const sim::SlotReuse reuse :
       {sim::SlotReuse::FirstInFirstOut, sim::SlotReuse::LastInFirstOut}) {
    const sim::SessionFigures mended = play(reuse, true);
    ASSERT_EQ(mended.failure, "");
    const sim::SessionStretch total = mended.total();
    EXPECT_GT(total.armedHumans, 1000u);
    EXPECT_EQ(total.skipped, 0u) << describeStretches(mended);
    EXPECT_EQ(total.rearmed, total.armedHumans);
    EXPECT_FALSE(mended.boundBroken) << describeStretches(mended);
    EXPECT_EQ(total.registryEnd, randomizerState.PedRegistry.size())
        << "the session follows the registry";
    EXPECT_LE(total.registryMax, 40u);

    const sim::SessionFigures asBefore = play(reuse, false);
    ASSERT_EQ(asBefore.failure, "");
    EXPECT_GT(asBefore.total().skipped, 0u) << describeStretches(asBefore);
    EXPECT_EQ(asBefore.total().registryEnd, randomizerState.PedRegistry.size());
  }
}

}  // namespace
