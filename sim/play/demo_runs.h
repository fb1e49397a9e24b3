// The runs the demo shows, which the tests play too: the demo's ticks of the
// default scene and its mission, the long sessions, and the runs that count
// the calls the plug-in makes to bodies, once with the game's true answer to
// IS_ENTITY_DEAD and once with the game saying that every ped lives, which is
// how the plug-in dealt with bodies before it asked.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "sim/play/long_session.h"
#include "sim/play/scene.h"
#include "sim/script_host/script_host.h"

namespace sim {

// The demo's ticks: the scene and its mission in the host, the player
// tapping F2 at ticks 10 and 250. `afterTick` is called after each tick with
// its number and whether F2 was tapped before it.
void playDemoTicks(ScriptHost& host, ScenePlay& play,
                   const std::function<void(int tick, bool tapped)>& afterTick);
// How many ticks playDemoTicks plays.
inline constexpr int kDemoTicks = 300;

// A million handles each: both reuse orders, the registry forgetting the
// gone and as it was before, and counters reset at each load.
std::vector<SessionModel> demoLongSessions();

// The demo's scene, played quietly by the plug-in already loaded into the
// host: the calls it made to bodies.
uint64_t sceneCallsToBodies(ScriptHost& host, bool everyPedAlive);

// A long session of 200,000 handles in which one in ten who come near lies
// dead already.
SessionModel bodiesSession(bool everyPedAlive);

}  // namespace sim
