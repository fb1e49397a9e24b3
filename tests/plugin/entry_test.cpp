/*
 * Checks moduleEntry against a simulated script host. A process attach registers scriptMain and
 * onKeyboardMessage, and a process detach withdraws the same two, in the same order. Thread events
 * and unknown reasons register nothing, and every reason returns 1.
 */
#include <gtest/gtest.h>

#include "host/keyboard.h"
#include "module/entry.h"
#include "randomizer/main_loop.h"
#include "sim/script_host/script_host.h"

namespace {

using sim::HostEvent;

TEST(ModuleEntry, RegistersOnAttachAndWithdrawsTheSameOnDetach) {
  sim::ScriptHost host;
  host.load(moduleEntry);
  EXPECT_EQ(host.scriptCount(), 1u);
  EXPECT_EQ(host.handlerCount(), 1u);
  host.unload();
  EXPECT_EQ(host.scriptCount(), 0u);
  EXPECT_EQ(host.handlerCount(), 0u);

  void* const module = host.moduleHandle();
  const auto& events = host.events();
  // The order matters: the script is registered before the handler, and withdrawn in that same
  // order, against the same module handle.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, HostEvent::ScriptRegistered);
  EXPECT_EQ(events[0].module, module);
  EXPECT_EQ(events[0].script, &scriptMain);
  EXPECT_EQ(events[1].kind, HostEvent::HandlerRegistered);
  EXPECT_EQ(events[1].handler, &onKeyboardMessage);
  EXPECT_EQ(events[2].kind, HostEvent::ScriptUnregistered);
  EXPECT_EQ(events[2].module, module);
  EXPECT_EQ(events[3].kind, HostEvent::HandlerUnregistered);
  EXPECT_EQ(events[3].handler, &onKeyboardMessage);
}

TEST(ModuleEntry, ThreadEventsChangeNothingAndEveryEventSucceeds) {
  sim::ScriptHost host;
  void* const module = host.moduleHandle();
  // 7 stands for a reason moduleEntry does not handle; it still returns 1 and leaves no host
  // event.
  EXPECT_EQ(moduleEntry(module, kThreadAttach), 1);
  EXPECT_EQ(moduleEntry(module, kThreadDetach), 1);
  EXPECT_EQ(moduleEntry(module, 7), 1);
  EXPECT_TRUE(host.events().empty());
  EXPECT_EQ(moduleEntry(module, kProcessAttach), 1);
  EXPECT_EQ(moduleEntry(module, kProcessDetach), 1);
  EXPECT_EQ(host.events().size(), 4u);
}

}  // namespace
