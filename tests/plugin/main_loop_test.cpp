/*
 * Drives the plug-in's main loop through the simulated script host. Keys are tapped or held and
 * ticks are run with a length in milliseconds. The native calls each pass leaves in the game's
 * trace are compared with expected traces. A toggle shows up as the four UILOG calls of its
 * message, and the pass that switches on follows them with the census calls.
 */
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "randomizer/census.h"
#include "randomizer/main_loop.h"
#include "sim/game/game.h"
#include "sim/script_host/keys.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/trace.h"

namespace {

using sim::NativeCall;

// Each screen message is expected as these four calls in this order, with the text carried by the
// first.
Trace message(const char* text) {
  return Trace()
      .text(sim::nativeHash("UILOG::_UILOG_SET_CACHED_OBJECTIVE"), text)
      .call(sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"))
      .call(sim::nativeHash("UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE"))
      .call(sim::nativeHash("UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE"));
}

std::vector<NativeCall> messageCalls(const char* text) {
  return message(text).calls();
}

// The pass that switches on also lists the peds; the one that switches off
// does nothing more.
std::vector<NativeCall> switchingOn() {
  // The message calls come first, so a pass that listed the peds before showing its message would
  // not match.
  return message(kEnabledMessage).append(censusCalls()).calls();
}

class MainLoopTest : public PluginTest {
 protected:
  // Releases the key and runs the pass that sees it; returns that pass's calls.
  std::vector<NativeCall> tapAndTick(uint32_t keyCode) {
    // Marks the trace before the tap so that only this pass's calls are returned; each tick here
    // lasts 16 ms.
    const size_t before = host.game().trace().size();
    host.tapKey(keyCode);
    host.runTicks(1, 16);
    return comparable(callsSince(before));
  }
};

TEST_F(MainLoopTest, EachReleaseTogglesAndShowsItsMessage) {
  host.tick();
  EXPECT_EQ(tapAndTick(sim::kKeyF2), switchingOn());
  EXPECT_EQ(tapAndTick(sim::kKeyF2), messageCalls(kDisabledMessage));
  EXPECT_EQ(tapAndTick(sim::kKeyF2), switchingOn());
  EXPECT_EQ(host.game().screenMessages(),
            (std::vector<std::string>{"Randomization mod ENABLED!", "Randomization mod DISABLED.",
                                      "Randomization mod ENABLED!"}));
}

TEST_F(MainLoopTest, SwitchedOffPassesCallNoNative) {
  host.runTicks(30, 16);
  EXPECT_TRUE(host.game().trace().empty());
  tapAndTick(sim::kKeyF2);
  tapAndTick(sim::kKeyF2);
  const size_t afterSwitchingOff = host.game().trace().size();
  host.runTicks(30, 16);
  EXPECT_EQ(host.game().trace().size(), afterSwitchingOff);
  EXPECT_TRUE(host.scriptRunning());
}

// A held key with auto-repeat does not toggle, nor does a tap of another key, nor a release first
// seen 100 ms late. A later fresh tap switches on once, and five more passes add no second
// message.
TEST_F(MainLoopTest, OnlyAFreshReleaseOfTheToggleKeyToggles) {
  host.tick();
  host.pressKey(sim::kKeyF2);
  host.runTicks(10, 16);  // held down, with auto-repeat below
  host.keyMessage(sim::kKeyF2, /*isUp=*/false, /*wasDown=*/true);
  host.runTicks(1, 16);
  host.tapKey(sim::kKeyF3);
  host.runTicks(1, 16);
  host.releaseKey(sim::kKeyF2);
  host.runTicks(1, 100);  // first examined 100 ms after the release: too late
  EXPECT_TRUE(host.game().screenMessages().empty());
  EXPECT_EQ(tapAndTick(sim::kKeyF2), switchingOn());
  host.runTicks(5, 16);
  EXPECT_EQ(host.game().screenMessages().size(), 1u) << "one release toggles once";
}

TEST_F(MainLoopTest, TheConfiguredKeyReplacesF2) {
  scratch.writeConfig("[RandomConfiguration]\ntoggleKey = 114\n");
  host.tick();
  EXPECT_TRUE(tapAndTick(sim::kKeyF2).empty());
  EXPECT_EQ(tapAndTick(sim::kKeyF3), switchingOn());
}

// Each value is stored in configState, and its code is tapped as well as F2; -5, for one, is
// tapped as code 4294967291. Nothing is ever called, so none of them switches on, and F2 no longer
// does either.
TEST_F(MainLoopTest, KeyCodesOutsideTheSlotsNeverToggle) {
  for (const char* value : {"255", "300", "-5", "2147483647"}) {
    scratch.writeConfig(std::string("[RandomConfiguration]\ntoggleKey = ") + value + "\n");
    host.reloadScripts();
    host.tick();
    tapAndTick(static_cast<uint32_t>(configState.toggleKeyCode));
    tapAndTick(sim::kKeyF2);
    host.runTicks(3, 16);
  }
  EXPECT_TRUE(host.game().trace().empty());
}

// The file changes under the running script, yet the key stays the default until a reload; the
// reloaded script starts switched off, so one F3 tap switches it on.
TEST_F(MainLoopTest, ARestartedScriptRereadsTheConfigurationAndBeginsOff) {
  host.tick();
  tapAndTick(sim::kKeyF2);
  scratch.writeConfig("[RandomConfiguration]\ntoggleKey = 114\n");
  host.runTicks(3, 16);
  EXPECT_EQ(configState.toggleKeyCode, kDefaultToggleKey)
      << "the running script read the file once";

  host.reloadScripts();
  host.tick();
  EXPECT_EQ(configState.toggleKeyCode, 114);
  EXPECT_EQ(tapAndTick(sim::kKeyF3), switchingOn()) << "a new start begins switched off";
}

}  // namespace
