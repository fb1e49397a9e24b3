// Runs in a process of its own, so that it sees the module-level state as
// the loader leaves it, before anything has touched it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "host/entry.h"
#include "host/keyboard.h"
#include "host/linked_plugin.h"
#include "randomizer/census.h"
#include "randomizer/registry.h"
#include "sim/host/keys.h"
#include "tests/support/plugin_fixture.h"

namespace {

void expectStateAsLoaded() {
  EXPECT_EQ(toggleKeyCode, kDefaultToggleKey);
  EXPECT_EQ(kDefaultToggleKey, static_cast<int32_t>(sim::kKeyF2)) << "F2 unless configured";
  EXPECT_EQ(configFileName, "Randomizer_Config.ini");
  EXPECT_TRUE(configDocument.sections().empty());
  EXPECT_TRUE(PedRegistry.empty());
  for (const KeySlot& slot : keySlots) {
    ASSERT_EQ(slot.tick + slot.withAlt + slot.wasDown + slot.isUp, 0u);
  }
}

TEST(ModuleState, NothingIsReadBeforeTheScriptFirstRuns) {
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

// The reset the other tests start from covers every writable object that
// the linker finds in the plug-in's code: a new one cannot be forgotten.
TEST(ModuleState, TheResetCoversEveryObjectOfThePlugIn) {
  std::ifstream listed(PLUGIN_STATE_OBJECTS);
  ASSERT_TRUE(listed) << PLUGIN_STATE_OBJECTS;
  std::vector<std::string> objects;
  for (std::string name; std::getline(listed, name);) {
    objects.push_back(name);
  }
  std::vector<std::string> reset = moduleStateNames();
  std::sort(objects.begin(), objects.end());
  std::sort(reset.begin(), reset.end());
  EXPECT_EQ(reset, objects);
  EXPECT_FALSE(objects.empty());
}

TEST(ModuleState, TheResetGivesTheStateAsLoaded) {
  ScratchDirectory scratch;
  scratch.writeConfig("[RandomConfiguration]\ntoggleKey = 114\n");
  {
    sim::ScriptHost host;
    host.load(moduleEntry);
    host.game().world().addPed({.handle = 5, .human = false});
    host.game().world().setNearby({5});
    host.tick();
    host.tapKey(114);
    host.runTicks(2, 16);
    host.unload();
  }
  EXPECT_EQ(toggleKeyCode, 114);
  EXPECT_EQ(PedRegistry.size(), 1u);
  resetModuleState();
  expectStateAsLoaded();
  EXPECT_EQ(pedIndex, 0);
  EXPECT_TRUE(
      std::all_of(std::begin(PedBuffer), std::end(PedBuffer), [](int32_t w) { return w == 0; }));
}

}  // namespace
