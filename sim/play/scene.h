// The default scene: a street with Dutch's gang, an ally, townsfolk armed and
// not, lawmen, animals, another player and the dead, who come and go over a
// session, and a story mission played beside it. The demo plays it, and
// tests use it as a realistic crowd.
#pragma once

#include <optional>
#include <vector>

#include "sim/game/scripts/story_mission.h"
#include "sim/game/world.h"
#include "sim/play/mission_timeline.h"
#include "sim/script_host/script_host.h"

namespace sim {

struct SceneEntry {
  Ped ped;
  int arrives;  // first tick the ped is near the player
  int leaves;   // first tick it is gone again; 0 for never
};

std::vector<SceneEntry> defaultScene();
// The mission of the default scene, over the demo's 300 ticks: six people
// and a horse, created at tick 5, come near, two of them riding with the
// player in the companions' group and one created unarmed; an O'Driscoll is
// shot at tick 80; the scene loads at tick 100, Lenny reaches the man he
// must hogtie at 150 (ten ticks after he comes near), and fourteen moments
// between ticks 45 and 225 give, put away, make current and take weapons.
MissionPlan defaultMission();

// Puts every ped of the scene into the world.
void populate(World& world, const std::vector<SceneEntry>& scene);
// The census lists the peds present at this tick, in scene order.
void updateNearby(World& world, const std::vector<SceneEntry>& scene, int tick);

// The default scene and its mission, played tick by tick in a host: the
// scene's peds are put in the world, the mission is given to the game as
// one of its own scripts, and its people's hands are followed tick by tick.
// Drive from the host's thread.
class ScenePlay {
 public:
  explicit ScenePlay(ScriptHost& host, std::vector<SceneEntry> scene = defaultScene());

  // One tick, the first being 1: the scene's peds present at it come near,
  // then the host runs a frame of msPerTick.
  void tick(int tick, uint32_t msPerTick);

  const std::vector<SceneEntry>& scene() const { return scene_; }
  const StoryMission& mission() const { return *mission_; }
  const MissionTimeline& timeline() const { return *timeline_; }

 private:
  ScriptHost& host_;
  std::vector<SceneEntry> scene_;
  const StoryMission* mission_ = nullptr;  // the game owns it
  std::optional<MissionTimeline> timeline_;
};

}  // namespace sim
