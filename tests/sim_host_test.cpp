// The simulator's side of the host: the native call protocol and its faults,
// and the script host that runs the plug-in's script tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "host/host_api.h"
#include "host/native.h"
#include "sim/game.h"
#include "sim/name_hash.h"
#include "sim/script_host.h"
#include "tests/trace.h"

namespace {

// Checks the simulator's host: the name hash on fixed values and on letter case, the faults of the
// native call protocol, the ticking of scripts and the secure random stream. Every test but the
// hash test builds a sim::ScriptHost first, and the free functions callNative, nativeInit,
// nativeCall and readSecureRandom act on that host's game. Native faults throw sim::BadNativeCall
// and leave a message in failure(), which the tests search. The script tests share the globals
// passes and scriptToLoad, which testEntry reads when the host loads it, so each test sets them
// before load.
TEST(GameNameHash, IsJenkinsOneAtATimeOverLowerCase) {
  EXPECT_EQ(sim::gameNameHash(""), 0u);
  EXPECT_EQ(sim::gameNameHash("a"), 0xca2e9442u);
  EXPECT_EQ(sim::gameNameHash("weapon_pistol"), 0x1b06d571u);  // the game engine's own values
  EXPECT_EQ(sim::gameNameHash("ADDER"), 0xb779a091u);
  EXPECT_EQ(sim::gameNameHash("WEAPON_BOW"), sim::gameNameHash("weapon_bow"));
  EXPECT_NE(sim::gameNameHash("WEAPON_BOW"), sim::gameNameHash("WEAPON_BOW "));
}

TEST(Game, AnUnknownNativeIsRecordedAndFailsTheRun) {
  sim::ScriptHost host;
  EXPECT_THROW(callNative(0x0123456789abcdef, int32_t{7}), sim::BadNativeCall);
  ASSERT_EQ(host.game().trace().size(), 1u);
  EXPECT_EQ(host.game().trace()[0].hash, 0x0123456789abcdefu);
  // The int32_t 7 is recorded widened to a single 64-bit argument.
  EXPECT_EQ(host.game().trace()[0].args, std::vector<uint64_t>{7});
  EXPECT_NE(host.game().failure().find("unknown native 0x0123456789abcdef"), std::string::npos);
}

TEST(Game, AKnownNativeWithTheWrongArgumentsFailsTheRun) {
  sim::ScriptHost host;
  EXPECT_THROW(callNative(sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"), int32_t{1}),
               sim::BadNativeCall);
  EXPECT_NE(host.game().failure().find("wrong argument count"), std::string::npos);
}

TEST(Game, ACallOpenedInsideAnotherIsAFault) {
  sim::ScriptHost host;
  nativeInit(sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"));
  // This call is opened before the first one is made, and the game records that as a fault; only
  // the message is checked.
  nativeInit(sim::nativeHash("UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE"));
  nativeCall();
  EXPECT_NE(host.game().failure().find("inside the open call"), std::string::npos);
}

int passes = 0;
// Counts one pass each time the script resumes; scriptWait(0) hands control back to the host until
// the next tick, so the loop never ends on its own.
void countingScript() {
  for (;;) {
    ++passes;
    scriptWait(0);
  }
}
void failingScript() {
  scriptWait(0);
  // Reached only on the second tick, so the first tick completes normally.
  throw std::out_of_range("invalid random_device value");
}
ScriptMainFunction scriptToLoad = countingScript;
// scriptToLoad is read only at registration, so changing it after load does not change the loaded
// script.
int testEntry(void* module, uint32_t event) {
  if (event == 1) {
    scriptRegister(module, scriptToLoad);
  } else if (event == 0) {
    scriptUnregister(module);
  }
  return 1;
}

TEST(ScriptHost, RunsTheScriptOnePassPerTickAndRestartsItOnReload) {
  sim::ScriptHost host;
  passes = 0;
  scriptToLoad = countingScript;
  host.load(testEntry);
  EXPECT_EQ(passes, 0) << "nothing runs before the first tick";
  host.runTicks(3, 16);
  EXPECT_EQ(passes, 3);
  // The reload stops the script, and the next tick starts it again from the top; passes is not
  // reset, so it goes from 3 to 4.
  host.reloadScripts();
  EXPECT_FALSE(host.scriptRunning());
  host.tick();
  EXPECT_EQ(passes, 4);
  host.unload();
  EXPECT_EQ(host.scriptCount(), 0u);
}

TEST(ScriptHost, AnExceptionLeavingTheScriptReachesTheHostAndEndsIt) {
  sim::ScriptHost host;
  scriptToLoad = failingScript;
  host.load(testEntry);
  host.tick();
  try {
    host.tick();
    FAIL() << "the script's exception did not reach the host";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "invalid random_device value");
  }
  EXPECT_FALSE(host.scriptRunning());
  EXPECT_NO_THROW(host.tick()) << "an ended script is not run again";
  host.unload();
}

TEST(ScriptHost, SecureRandomReadsQueuedValuesThenItsOwnStream) {
  uint32_t first = 0;
  uint32_t second = 0;
  {
    sim::ScriptHost host;
    ASSERT_TRUE(readSecureRandom(first));
    ASSERT_TRUE(readSecureRandom(second));
    EXPECT_NE(first, second);
  }
  sim::ScriptHost host;
  host.queueSecureRandom(42);
  // The queued nullopt makes one read fail, and that failed read still counts toward
  // secureRandomReads.
  host.queueSecureRandom(std::nullopt);
  uint32_t value = 0;
  EXPECT_TRUE(readSecureRandom(value));
  EXPECT_EQ(value, 42u);
  EXPECT_FALSE(readSecureRandom(value));
  EXPECT_TRUE(readSecureRandom(value));
  EXPECT_EQ(value, first) << "the default stream is the same in every run";
  EXPECT_EQ(host.secureRandomReads(), 3u);
}

TEST(Game, ASignExtendedArgumentFailsTheRun) {
  sim::ScriptHost host;
  nativeInit(sim::nativeHash("PED::IS_PED_HUMAN"));
  // All 64 bits are set, as a sign-extended -1 would arrive, and the failure message shows that
  // the upper half must be zero.
  nativePush64(0xffffffffffffffff);
  EXPECT_THROW(nativeCall(), sim::BadNativeCall);
  EXPECT_NE(host.game().failure().find("not zero-extended"), std::string::npos);
}

}  // namespace
