#include "sim/demo_session.h"

#include <cstdio>

#include "sim/scene.h"

namespace sim {

namespace {
constexpr uint32_t kToggleKey = 113;  // F2, unless Randomizer_Config.ini names another
constexpr uint32_t kFrameMs = 33;
constexpr int kTicks = 300;
}  // namespace

int playDemoSession(ScriptHost& host, const std::function<void()>& unload) {
  World& world = host.game().world();
  const std::vector<SceneEntry> scene = defaultScene();
  populate(world, scene);
  std::printf("Plug-in loaded: %zu script and %zu keyboard handler registered.\n\n",
              host.scriptCount(), host.handlerCount());

  size_t shownMessages = 0;
  for (int tick = 1; tick <= kTicks; ++tick) {
    if (tick == 10 || tick == 250) {
      std::printf("[tick %3d] the player presses and releases F2\n", tick);
      host.tapKey(kToggleKey);
    }
    updateNearby(world, scene, tick);
    host.runTicks(1, kFrameMs);
    const auto& messages = host.game().screenMessages();
    for (; shownMessages < messages.size(); ++shownMessages) {
      std::printf("[tick %3d] on screen: %s\n", tick, messages[shownMessages].c_str());
    }
  }
  unload();

  std::printf("\nAfter %d ticks (%llu game calls):\n\n%s", kTicks,
              static_cast<unsigned long long>(host.game().callCount()),
              describePeds(world, scene).c_str());
  std::fflush(stdout);
  if (!host.game().failure().empty()) {
    std::printf("\nSimulation fault: %s\n", host.game().failure().c_str());
    return 1;
  }
  return 0;
}

}  // namespace sim
