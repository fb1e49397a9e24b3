// Runs in a process of its own, so that it sees the module-level state as
// the loader leaves it, before anything has touched it.
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "host/entry.h"
#include "host/keyboard.h"
#include "randomizer/registry.h"
#include "tests/plugin_fixture.h"

namespace {

void expectStateAsLoaded() {
  EXPECT_EQ(toggleKeyCode, 113);
  EXPECT_EQ(configFileName, "Randomizer_Config.ini");
  EXPECT_TRUE(configDocument.sections().empty());
  EXPECT_TRUE(PedRegistry.empty());
  for (const KeySlot& slot : keySlots) {
    ASSERT_EQ(slot.tick + slot.withAlt + slot.wasDown + slot.isUp, 0u);
  }
}

TEST(LoadState, NothingIsReadBeforeTheScriptFirstRuns) {
  expectStateAsLoaded();
  ScratchDirectory scratch;
  scratch.writeConfig("[RandomConfiguration]\ntoggleKey = 114\n");
  sim::ScriptHost host;
  host.load(moduleEntry);
  expectStateAsLoaded();
  host.tick();
  EXPECT_EQ(toggleKeyCode, 114);
  EXPECT_EQ(configDocument.sections().size(), 1u);
  host.unload();
}

}  // namespace
