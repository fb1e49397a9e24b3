// The keyboard handler and the script share keySlots without a lock. Built
// with ThreadSanitizer: one thread plays the game window, sending messages
// for the toggle key and others, while the script asks for releases as
// fast as it can. Clean under the sanitizer, and no release is reported
// twice.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "host/keyboard.h"
#include "sim/script_host/keys.h"

namespace {
std::atomic<uint32_t> clockMs{1000};
}  // namespace

// This program's clock: the only platform function the keyboard state uses.
uint32_t hostTickCount() {
  return clockMs.load(std::memory_order_relaxed);
}

namespace {

constexpr uint32_t kToggle = sim::kKeyF2;

TEST(KeyboardRace, EachReleaseIsReportedAtMostOnce) {
  constexpr int kReleases = 20000;
  std::atomic<bool> windowDone{false};
  std::thread window([&windowDone] {
    for (int i = 0; i < kReleases; ++i) {
      clockMs.fetch_add(1, std::memory_order_relaxed);
      onKeyboardMessage(kToggle, 1, 60, 0, 0, 0, 0);      // press
      onKeyboardMessage(kToggle, 1, 60, 0, 0, 1, 0);      // auto-repeat
      onKeyboardMessage(65 + i % 26, 1, 30, 0, 0, 0, 0);  // a letter
      onKeyboardMessage(kToggle, 1, 60, 0, 0, 1, 1);      // release
      onKeyboardMessage(300, 1, 0, 0, 0, 0, 1);           // no slot
    }
    windowDone = true;
  });
  int reported = 0;
  while (!windowDone) {
    reported += consumeKeyRelease(kToggle) ? 1 : 0;
  }
  window.join();
  reported += consumeKeyRelease(kToggle) ? 1 : 0;
  EXPECT_LE(reported, kReleases);
  EXPECT_GT(reported, 0);
  EXPECT_FALSE(consumeKeyRelease(kToggle)) << "the last release was reported already";
}

TEST(KeyboardRace, OneReleaseIsReportedOnceAmongManyQuestions) {
  std::atomic<bool> released{false};
  std::thread window([&released] {
    onKeyboardMessage(kToggle, 1, 60, 0, 0, 0, 0);
    onKeyboardMessage(kToggle, 1, 60, 0, 0, 1, 1);
    released = true;
  });
  int reported = 0;
  for (int i = 0; i < 200000 || !released; ++i) {
    reported += consumeKeyRelease(kToggle) ? 1 : 0;
  }
  window.join();
  reported += consumeKeyRelease(kToggle) ? 1 : 0;
  EXPECT_EQ(reported, 1);
}

}  // namespace
