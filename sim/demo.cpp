// A session in the simulated game: the plug-in is loaded, the player
// switches it on, people come and go for a few hundred ticks, and the demo
// shows who was rearmed with what.
#include <cstdio>
#include <string>

#include "host/entry.h"
#include "sim/scene.h"
#include "sim/script_host.h"

namespace {

constexpr uint32_t kToggleKey = 113;  // F2, unless Randomizer_Config.ini names another
constexpr uint32_t kFrameMs = 33;
constexpr int kTicks = 300;

}  // namespace

int main() {
  sim::ScriptHost host;
  sim::World& world = host.game().world();
  const std::vector<sim::SceneEntry> scene = sim::defaultScene();
  sim::populate(world, scene);

  host.load(moduleEntry);
  std::printf("Plug-in loaded: %zu script and %zu keyboard handler registered.\n\n",
              host.scriptCount(), host.handlerCount());

  size_t shownMessages = 0;
  for (int tick = 1; tick <= kTicks; ++tick) {
    if (tick == 10 || tick == 250) {
      std::printf("[tick %3d] the player presses and releases F2\n", tick);
      host.tapKey(kToggleKey);
    }
    sim::updateNearby(world, scene, tick);
    host.runTicks(1, kFrameMs);
    const auto& messages = host.game().screenMessages();
    for (; shownMessages < messages.size(); ++shownMessages) {
      std::printf("[tick %3d] on screen: %s\n", tick, messages[shownMessages].c_str());
    }
  }
  host.unload();

  std::printf("\nAfter %d ticks (%llu game calls):\n\n%s", kTicks,
              static_cast<unsigned long long>(host.game().callCount()),
              sim::describePeds(world, scene).c_str());
  if (!host.game().failure().empty()) {
    std::printf("\nSimulation fault: %s\n", host.game().failure().c_str());
    return 1;
  }
  return 0;
}
