// The default scene: a street with Dutch's gang, an ally, townsfolk armed and
// not, lawmen, animals, another player and the dead, who come and go over a
// session, and a story mission played beside it. The demo plays it, and
// tests use it as a realistic crowd.
#pragma once

#include <memory>
#include <vector>

#include "sim/game/world.h"
#include "sim/play/mission.h"
#include "sim/script_host/script_host.h"

namespace sim {

struct SceneEntry {
  Ped ped;
  int arrives;  // first tick the ped is near the player
  int leaves;   // first tick it is gone again; 0 for never
};

std::vector<SceneEntry> defaultScene();
// The mission of the default scene, over the demo's 300 ticks: four people
// of the mission come near, one is killed in stage 1, stage 2 is set up at
// tick 100, and Lenny's lasso is wanted from tick 150, ten ticks after he
// comes near.
MissionPlan defaultMission();

// Puts every ped of the scene into the world.
void populate(World& world, const std::vector<SceneEntry>& scene);
// The census lists the peds present at this tick, in scene order.
void updateNearby(World& world, const std::vector<SceneEntry>& scene, int tick);

// The default scene and its mission, played tick by tick in a host: the
// scene's peds are put in the world, and the mission runs as one of the
// game's own scripts. Drive from the host's thread.
class ScenePlay {
 public:
  explicit ScenePlay(ScriptHost& host);

  // One tick, the first being 1: the scene's peds present at it come near,
  // then the host runs a frame of msPerTick.
  void tick(int tick, uint32_t msPerTick);

  const std::vector<SceneEntry>& scene() const { return scene_; }
  const StoryMission& mission() const { return *mission_; }

 private:
  ScriptHost& host_;
  std::vector<SceneEntry> scene_;
  std::shared_ptr<StoryMission> mission_;  // shared with the host's game script
};

}  // namespace sim
