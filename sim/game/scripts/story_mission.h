// A story mission, one of the game's own scripts, as the game's 78 story
// missions arm their people (facts 19, 22 and 23). It sets the mission flag
// while it runs, creates its people as its own, and arms each human with its
// model's default weapon collection. Later come the mission's moments, each
// at a tick of the plan: a scene loads through the loader every mission
// carries (scene_loader.h); named weapons are given in hand and made current
// whatever the person holds; one person's weapons are all taken and one
// given; and a moment waits on a tool, giving it again until it is current.
// Each moment passes the dead over, as the scripts ask before they arm
// (fact 21). No fail reason of any mission names a weapon (fact 19), so
// nothing the plug-in gives can fail it.
//
// Every call about weapons, ownership and the flag goes through the natives,
// each moment under a caller of its own, so that the trace says which moment
// made it. What the engine does without a native the research covers (it
// creates a ped, the people move near the player, one is shot, the hogtie
// task) the script does on the world directly.
//
// Run by the game once a frame, on the host's thread, before the plug-in's
// script.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/game/game.h"
#include "sim/game/game_script.h"
#include "sim/game/scripts/scene_loader.h"

namespace sim {

// One person of the mission.
struct MissionPerson {
  int32_t handle = 0;
  std::string label{};
  std::string model{};  // the game's model name (sim/game/ped_models.h)
  std::string group{};  // relationship group name
  bool human = true;
  int arrives = 0;  // the tick it comes near the player
  int dies = 0;     // the tick it is shot; 0: never
};

// A weapon the mission names for one of its people, by its place in the cast.
struct NamedWeapon {
  size_t person = 0;
  std::string_view weapon;
};

// The scene's table, row by row, by place in the cast.
struct SceneListing {
  size_t person = 0;
  std::string_view weapon;
  bool equip = false;
};

// When things happen, in the game's frames from the mission's load, and to
// whom.
struct MissionPlan {
  int starts = 0;        // the flag set, the people created and armed
  int sceneLoads = 0;    // the scene's table through the loader
  int namedWeapons = 0;  // named weapons in hand, made current
  int removeAll = 0;     // one person's weapons taken, one given
  int toolFrom = 0;      // the tool moment's person reaches the target
  int ends = 0;          // the flag cleared
  std::vector<MissionPerson> cast{};
  std::vector<SceneListing> scene{};
  std::vector<NamedWeapon> named{};
  NamedWeapon removeAllThenGive{};
  NamedWeapon tool{};
};

class StoryMission : public GameScript {
 public:
  // Registers the mission's callers with the game.
  StoryMission(Game& game, MissionPlan plan);

  void frame(Game& game) override;

  const MissionPlan& plan() const { return plan_; }
  // The scene load's result for each row of the plan's scene; empty before.
  const std::vector<SceneLoadResult>& sceneLoad() const { return sceneLoad_; }
  // The tick the tool moment went on, once the tool was current; 0 before.
  int toolMomentDoneAt() const { return toolMomentDoneAt_; }
  // How many times the moment gave the tool again before it was current.
  int toolGivenAgain() const { return toolGivenAgain_; }

 private:
  void start(Game& game);
  void loadTheScene(Game& game);
  void giveNamedWeapons();
  void removeAllThenGive();
  void toolMoment();
  bool isDead(const ScriptNatives& natives, int32_t handle) const;
  void bringNear(World& world) const;

  MissionPlan plan_;
  ScriptNatives creation_;
  ScriptNatives sceneLoader_;
  ScriptNatives namedWeapons_;
  ScriptNatives removeAll_;
  ScriptNatives toolMomentCalls_;
  int now_ = 0;
  std::vector<SceneLoadResult> sceneLoad_;
  int toolMomentDoneAt_ = 0;
  int toolGivenAgain_ = 0;
};

}  // namespace sim
