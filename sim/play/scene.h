// The default scene: a street with Dutch's gang, an ally, townsfolk armed and
// not, lawmen, animals and another player, who come and go over a session.
// The demo plays it, and tests use it as a realistic crowd.
#pragma once

#include <vector>

#include "sim/game/world.h"

namespace sim {

struct SceneEntry {
  Ped ped;
  int arrives;  // first tick the ped is near the player
  int leaves;   // first tick it is gone again; 0 for never
};

std::vector<SceneEntry> defaultScene();

// Puts every ped of the scene into the world.
void populate(World& world, const std::vector<SceneEntry>& scene);
// The census lists the peds present at this tick, in scene order.
void updateNearby(World& world, const std::vector<SceneEntry>& scene, int tick);

}  // namespace sim
