// The report of a session in a scene: each ped before and after, as people
// reading the demo see it.
//
// Plain functions: read the world between ticks.
#pragma once

#include <string>
#include <vector>

#include "sim/game/world.h"
#include "sim/play/mission.h"
#include "sim/play/scene.h"

namespace sim {

// A table of each ped before and after the session: health and cap, armour
// added, main weapon, off-hand revolver, what it fires with its main weapon
// and how many rounds of it it has, and what the plug-in did with it.
std::string describePeds(const World& world, const std::vector<SceneEntry>& scene);

// A table of each person of the mission: the weapon the mission assigns it,
// what the randomizer gave it, what it held as stage 2 was set up, what the
// set-up did, and what it holds at the end; then whether the moment that
// waits on a tool went on.
std::string describeMission(const World& world, const StoryMission& mission);

}  // namespace sim
