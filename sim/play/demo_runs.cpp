/*
 * Builds the demo's runs: playDemoTicks drives a ScenePlay for kDemoTicks ticks, tapping F2 before
 * the scene ticks 10 and 250. sceneCallsToBodies replays those ticks with trace recording off and
 * everyPedAlive forced as asked, then reads the game's count of calls to corpses. The other
 * functions return session models and the settings scene.
 */
#include "sim/play/demo_runs.h"

#include "sim/script_host/keys.h"

namespace sim {

namespace {
// Each tick advances the scene by 33 milliseconds, about thirty frames a second.
constexpr uint32_t kFrameMs = 33;
}  // namespace

void playDemoTicks(ScriptHost& host, ScenePlay& play,
                   const std::function<void(int tick, bool tapped)>& afterTick) {
  for (int tick = 1; tick <= kDemoTicks; ++tick) {
    const bool tapped = tick == 10 || tick == 250;
    if (tapped) {
      host.tapKey(kKeyF2);
    }
    play.tick(tick, kFrameMs);
    afterTick(tick, tapped);
  }
}

std::vector<SessionModel> demoLongSessions() {
  std::vector<SessionModel> models;
  // Three models for each reuse order, six in all: defaults, the registry never forgetting, and
  // counters reset at each load.
  for (const SlotReuse reuse : {SlotReuse::FirstInFirstOut, SlotReuse::LastInFirstOut}) {
    models.push_back({.reuse = reuse});
    models.push_back({.reuse = reuse, .registryForgets = false});
    models.push_back({.reuse = reuse, .counters = CountersOnLoad::Reset});
  }
  return models;
}

uint64_t sceneCallsToBodies(ScriptHost& host, bool everyPedAlive) {
  host.game().setTraceRecording(false);
  host.game().world().forced().everyPedAlive = everyPedAlive;
  ScenePlay play(host);
  playDemoTicks(host, play, [](int, bool) {});
  return host.game().callsToCorpses();
}

SessionModel bodiesSession(bool everyPedAlive) {
  return {
      .handles = 200'000, .stretches = 1, .bodiesPerHundred = 10, .everyPedAlive = everyPedAlive};
}

std::vector<SceneEntry> settingsScene() {
  std::vector<SceneEntry> scene = defaultScene();
  scene.push_back({{.handle = 131,
                    .label = "Sean, in a mission with you",
                    .group = "REL_COMPANION_GROUP",
                    .carried = {"WEAPON_REVOLVER_CATTLEMAN"}},
                   30,
                   0});
  return scene;
}

SessionModel weightedSession() {
  return {.handles = 200'000, .stretches = 1};
}

}  // namespace sim
