// The script host that runs the plug-in's script tick by tick, restarts it,
// and reads its secure random values.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "host/host_api.h"
#include "sim/script_host/script_host.h"

namespace {

// The counter lives outside the host, so each test resets it before loading.
int passes = 0;
// Each scriptWait(0) hands control back to the host, which makes each tick run exactly one pass of
// the loop.
void countingScript() {
  for (;;) {
    ++passes;
    scriptWait(0);
  }
}
// The first tick runs up to the wait; the throw comes on the second tick.
void failingScript() {
  scriptWait(0);
  throw std::out_of_range("invalid random_device value");
}
// testEntry registers whichever script this names on event 1 and unregisters on event 0, so a test
// sets it before load.
ScriptMainFunction scriptToLoad = countingScript;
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
  // A reload stops the script; the next tick starts it again from the top, so one more pass gives
  // 4.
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
  // Once the exception has ended the script, later ticks no longer enter it.
  EXPECT_NO_THROW(host.tick()) << "an ended script is not run again";
  host.unload();
}

// The first host's first read from the default stream is kept; the second host answers 42, then a
// failed read for the queued nullopt, then falls back to the same default stream, so it gives that
// first value again. All 3 reads count, the failed one included.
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
  host.queueSecureRandom(std::nullopt);
  uint32_t value = 0;
  EXPECT_TRUE(readSecureRandom(value));
  EXPECT_EQ(value, 42u);
  EXPECT_FALSE(readSecureRandom(value));
  EXPECT_TRUE(readSecureRandom(value));
  EXPECT_EQ(value, first) << "the default stream is the same in every run";
  EXPECT_EQ(host.secureRandomReads(), 3u);
}

}  // namespace
