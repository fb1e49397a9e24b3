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

}  // namespace sim
