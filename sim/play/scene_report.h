// The report of a session in a scene: each ped before and after, as people
// reading the demo see it.
//
// Plain functions: read the world between ticks.
#pragma once

#include <string>
#include <vector>

#include "sim/game/world.h"
#include "sim/play/scene.h"

namespace sim {

// A table of each ped before and after the session: health and cap, armour
// added, main weapon, off-hand revolver, what it fires with its main weapon
// and how many rounds of it it has, and what the plug-in did with it.
std::string describePeds(const World& world, const std::vector<SceneEntry>& scene);

// Each person of the mission: a line for each tick at which someone acted on
// the person, with who acted and what the person holds in hand afterwards;
// for a person the plug-in rearmed, how long its weapon stayed in hand and
// what took it away. Then whether the moment that waits on a tool went on.
// The session's last tick is lastTick.
std::string describeMission(const ScenePlay& play, int lastTick);

}  // namespace sim
