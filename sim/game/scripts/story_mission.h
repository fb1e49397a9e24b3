// A story mission, one of the game's own scripts, changing its people's
// weapons as often as the game's 78 story missions do (facts 19 and 21 to
// 27). It sets the mission flag while it runs and creates its people as its
// own; a human gets its model's default weapon collection only where the
// creating call asks for it, so one created without it is unarmed until a
// moment arms it (fact 24). A gang member added to the player's group moves
// to REL_COMPANION_GROUP (fact 27). Then come the mission's moments, each at
// a tick of the plan and each of a kind fact 24 counts, in roughly its
// proportion: weapons given in hand through the give helper every mission
// carries; a weapon put away (WEAPON_UNARMED made current); a named weapon
// made current; every weapon taken and one given; a scene load through the
// loader (scene_loader.h); a cutscene's set-up that gives named weapons and
// makes them current; and a moment that waits on a tool, giving it again
// until it is current. So a person the plug-in rearmed holds its weapon
// only until the mission's next such moment (fact 24). Each moment passes
// the dead over, as the scripts ask before they arm (facts 21 and 24).
//
// Every call about weapons, ownership and the flag goes through the natives,
// each kind of moment under a caller of its own, so that the trace says
// which moment made it. What the engine does without a native the data
// covers (it creates a ped, moves a companion to its group, the people come
// near the player, one is shot, the hogtie task) the script does on the
// world directly.
//
// Run by the game once a frame, on the host's thread, before the plug-in's
// script.
#pragma once

#include <array>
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
  std::string group{};  // relationship group name at creation
  bool human = true;
  bool collection = true;    // the creating call asks for the default collection
  bool joinsPlayer = false;  // added to the player's group at creation
  int arrives = 0;           // the tick it comes near the player
  int dies = 0;              // the tick it is shot; 0: never
};

// The kinds of weapon moment the missions have, besides the scene load and
// the tool moment; each calls under a caller of its own (kMomentCallers).
enum class MomentKind {
  CutsceneSetUp,      // named weapons given in hand if lacking, made current
  GiveInHand,         // the give helper, forceInHand
  PutAway,            // WEAPON_UNARMED made current: the hand empty
  MakeCurrent,        // a named weapon the person has made current
  RemoveAllThenGive,  // every weapon taken, one given in hand
};
inline constexpr std::array<std::string_view, 5> kMomentCallers = {
    "mission cutscene set-up", "mission give in hand", "mission put away", "mission named weapon",
    "mission remove-all"};

// A moment of the mission: at a tick, to one person of the cast (by place),
// with a weapon (none for a put-away).
struct Moment {
  int tick = 0;
  MomentKind kind{};
  size_t person = 0;
  std::string_view weapon{};
};

// The scene's table, row by row, by place in the cast.
struct SceneListing {
  size_t person = 0;
  std::string_view weapon;
  bool equip = false;
};

// A weapon the mission names for one of its people, by its place in the cast.
struct NamedWeapon {
  size_t person = 0;
  std::string_view weapon;
};

// When things happen, in the game's frames from the mission's load, and to
// whom.
struct MissionPlan {
  int starts = 0;      // the flag set, the people created
  int sceneLoads = 0;  // the scene's table through the loader
  int toolFrom = 0;    // the tool moment's person reaches the target
  int ends = 0;        // the flag cleared
  std::vector<MissionPerson> cast{};
  std::vector<SceneListing> scene{};
  std::vector<Moment> moments{};
  NamedWeapon tool{};

  // The tick of the first moment of that kind to that person; 0 for none.
  int tickOf(MomentKind kind, size_t person) const;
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
  void loadTheScene();
  void play(const Moment& moment);
  void toolMoment();
  bool isDead(const ScriptNatives& natives, int32_t handle) const;
  void bringNear(World& world) const;

  MissionPlan plan_;
  ScriptNatives creation_;
  ScriptNatives sceneLoader_;
  ScriptNatives toolMomentCalls_;
  std::vector<ScriptNatives> moments_;  // by MomentKind
  int now_ = 0;
  std::vector<SceneLoadResult> sceneLoad_;
  int toolMomentDoneAt_ = 0;
  int toolGivenAgain_ = 0;
};

}  // namespace sim
