// Runs in a process of its own, so that it sees the module-level state as
// the loader leaves it, before anything has touched it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "config/config_state.h"
#include "host/keyboard.h"
#include "module/entry.h"
#include "module/linked_plugin.h"
#include "randomizer/randomizer_state.h"
#include "sim/script_host/keys.h"
#include "sim/script_host/script_host.h"
#include "tests/support/plugin_fixture.h"

namespace {

void expectStateAsLoaded() {
  EXPECT_EQ(configState.toggleKeyCode, kDefaultToggleKey);
  EXPECT_EQ(kDefaultToggleKey, static_cast<int32_t>(sim::kKeyF2)) << "F2 unless configured";
  EXPECT_EQ(configFileName, "Randomizer_Config.ini");
  EXPECT_TRUE(configState.configDocument.sections().empty());
  EXPECT_TRUE(randomizerState.PedRegistry.empty());
  EXPECT_EQ(randomizerState.pedIndex, 0);
  EXPECT_EQ(randomizerState.nextRecordAsked, std::numeric_limits<int32_t>::min());
  EXPECT_TRUE(std::all_of(std::begin(randomizerState.PedBuffer),
                          std::end(randomizerState.PedBuffer), [](int32_t w) { return w == 0; }));
  for (const KeySlot& slot : keySlots) {
    ASSERT_EQ(slot.tick + slot.withAlt + slot.wasDown + slot.isUp, 0u)
        << "key slot " << (&slot - keySlots);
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
  EXPECT_EQ(configState.toggleKeyCode, 114);
  EXPECT_EQ(configState.configDocument.sections().size(), 1u);
  host.unload();
}

// Every writable object the linker finds in the plug-in's code is one of the
// records the reset builds afresh, the key slots it empties, or the file
// name, which is never changed: a new object outside them cannot be missed.
TEST(ModuleState, EveryWritableObjectIsOneTheResetCovers) {
  std::ifstream listed(PLUGIN_STATE_OBJECTS);
  ASSERT_TRUE(listed) << PLUGIN_STATE_OBJECTS;
  std::vector<std::string> objects;
  for (std::string name; std::getline(listed, name);) {
    objects.push_back(name);
  }
  std::sort(objects.begin(), objects.end());
  EXPECT_EQ(objects, (std::vector<std::string>{"configFileName", "configState", "keySlots",
                                               "randomizerState"}));
}

// Everything a session changes, the key slots of keys the script never
// asks about included, comes back as loaded.
TEST(ModuleState, TheResetGivesTheStateAsLoaded) {
  ScratchDirectory scratch;
  scratch.writeConfig("[RandomConfiguration]\ntoggleKey = 114\n");
  {
    sim::ScriptHost host;
    host.load(moduleEntry);
    // More records than a pass asks about, so that the questions stop
    // part-way through them.
    std::vector<int32_t> nearby;
    for (int32_t handle = 5; handle < 15; ++handle) {
      host.game().world().addPed({.handle = handle, .human = false});
      nearby.push_back(handle);
    }
    host.game().world().setNearby(nearby);
    host.tick();
    host.tapKey(114);
    host.runTicks(2, 16);
    host.tapKey(sim::kKeyF2);  // not the configured key: its slot stays written
    host.unload();
  }
  EXPECT_EQ(configState.toggleKeyCode, 114);
  EXPECT_EQ(randomizerState.PedRegistry.size(), 10u);
  EXPECT_NE(randomizerState.PedBuffer[0], 0);
  EXPECT_NE(randomizerState.pedIndex, 0);
  EXPECT_NE(randomizerState.nextRecordAsked, std::numeric_limits<int32_t>::min());
  EXPECT_NE(keySlots[sim::kKeyF2].isUp.load(), 0u);
  resetModuleState();
  expectStateAsLoaded();
}

}  // namespace
