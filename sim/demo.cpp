// A short session in the simulated game: the plug-in is loaded, the player
// presses and releases the toggle key twice, and the demo prints what the
// game saw.
#include <cstdio>
#include <string>

#include "host/entry.h"
#include "sim/script_host.h"

namespace {

constexpr uint32_t kToggleKey = 113;  // F2, unless Randomizer_Config.ini names another
constexpr uint32_t kFrameMs = 33;

size_t printNewCalls(const sim::ScriptHost& host, size_t from) {
  const auto& trace = host.game().trace();
  for (size_t i = from; i < trace.size(); ++i) {
    std::printf("    game call: %s\n", sim::describe(trace[i]).c_str());
  }
  return trace.size();
}

}  // namespace

int main() {
  sim::ScriptHost host;
  host.load(moduleEntry);
  std::printf("Plug-in loaded: %zu script and %zu keyboard handler registered.\n",
              host.scriptCount(), host.handlerCount());

  size_t shownCalls = 0;
  size_t shownMessages = 0;
  for (int tick = 1; tick <= 120; ++tick) {
    if (tick == 30 || tick == 90) {
      std::printf("[tick %3d] the player presses and releases F2\n", tick);
      host.tapKey(kToggleKey);
    }
    host.runTicks(1, kFrameMs);
    shownCalls = printNewCalls(host, shownCalls);
    const auto& messages = host.game().screenMessages();
    for (; shownMessages < messages.size(); ++shownMessages) {
      std::printf("[tick %3d] on screen: %s\n", tick, messages[shownMessages].c_str());
    }
  }

  host.unload();
  std::printf("Plug-in unloaded after 120 ticks; %zu game calls in all.\n",
              host.game().trace().size());
  if (!host.game().failure().empty()) {
    std::printf("Simulation fault: %s\n", host.game().failure().c_str());
    return 1;
  }
  return 0;
}
