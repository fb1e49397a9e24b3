/*
 * Builds the default street scene and mission plan, and plays them in a host. ScenePlay's
 * constructor hands the mission to the game as one of its scripts and keeps only a pointer to it.
 * It then builds the hand timeline from the mission's plan and puts every scene ped into the
 * world. Each tick then follows a fixed order: set the census for that tick, run one host frame,
 * then let the timeline read the calls made during that frame.
 */
#include "sim/play/scene.h"

#include <memory>
#include <utility>

namespace sim {

// Each entry is a ped, its first tick near the player and its first tick gone (0: never). For
// example, the sheriff is near for ticks 1 to 149 and the farmer for ticks 90 to 199. The list
// holds two dead peds, two non-humans and one player, and handle 113 comes last, so the census
// lists it last.
std::vector<SceneEntry> defaultScene() {
  return {
      {{.handle = 101,
        .label = "Javier, of Dutch's gang",
        .group = "REL_GANG_DUTCHS",
        .carried = {"WEAPON_REVOLVER_CATTLEMAN", "WEAPON_MELEE_KNIFE_JAVIER"},
        .health = 200,
        .maxHealth = 250},
       1,
       0},
      {{.handle = 102,
        .label = "Charles, of Dutch's gang",
        .group = "REL_GANG_DUTCHS",
        .carried = {"WEAPON_BOW_CHARLES"},
        .health = 250,
        .maxHealth = 250},
       1,
       0},
      {{.handle = 103,
        .label = "Camp ally",
        .group = "REL_PLAYER_ALLY",
        .carried = {"WEAPON_REPEATER_CARBINE"},
        .health = 150,
        .maxHealth = 150},
       40,
       0},
      {{.handle = 104,
        .label = "Sheriff",
        .group = "REL_COP",
        .carried = {"WEAPON_REPEATER_WINCHESTER", "WEAPON_REVOLVER_SCHOFIELD"},
        .health = 200,
        .maxHealth = 200},
       1,
       150},
      {{.handle = 105,
        .label = "Deputy",
        .group = "REL_COP",
        .carried = {"WEAPON_SHOTGUN_PUMP"},
        .health = 150,
        .maxHealth = 150},
       60,
       0},
      {{.handle = 106,
        .label = "Gunslinger in town",
        .group = "REL_CIVMALE",
        .carried = {"WEAPON_PISTOL_VOLCANIC"},
        .health = 120,
        .maxHealth = 150},
       1,
       0},
      {{.handle = 107,
        .label = "Farmer with a shotgun",
        .group = "REL_CIVMALE",
        .carried = {"WEAPON_SHOTGUN_DOUBLEBARREL"},
        .health = 100,
        .maxHealth = 100},
       90,
       200},
      {{.handle = 108,
        .label = "Bounty hunter with dynamite",
        .group = "REL_CIVMALE",
        .carried = {"WEAPON_THROWN_DYNAMITE"},
        .health = 180,
        .maxHealth = 200},
       120,
       0},
      {{.handle = 109,
        .label = "Shopkeeper, unarmed",
        .group = "REL_CIVMALE",
        .health = 100,
        .maxHealth = 100},
       1,
       0},
      {{.handle = 110,
        .label = "Drunk, unarmed",
        .group = "REL_CIVMALE",
        .health = 60,
        .maxHealth = 100},
       30,
       80},
      {{.handle = 111,
        .label = "Horse",
        .human = false,
        .group = "REL_ANIMAL",
        .health = 400,
        .maxHealth = 400},
       1,
       0},
      {{.handle = 112,
        .label = "Dog, the camp's",
        .human = false,
        .group = "REL_PLAYER_ALLY",
        .health = 80,
        .maxHealth = 100},
       20,
       0},
      {{.handle = 114,
        .label = "Outlaw, dead in the street",
        .group = "REL_CIVMALE",
        .dead = true,
        .carried = {"WEAPON_REPEATER_CARBINE"},
        .health = 0,
        .maxHealth = 150},
       1,
       0},
      {{.handle = 115,
        .label = "Dutch's man, shot",
        .group = "REL_GANG_DUTCHS",
        .dead = true,
        .carried = {"WEAPON_REVOLVER_SCHOFIELD"},
        .health = 0,
        .maxHealth = 200},
       70,
       0},
      {{.handle = 113,
        .label = "Another player",
        .isPlayer = true,
        .group = "REL_PLAYER",
        .carried = {"WEAPON_RIFLE_SPRINGFIELD"},
        .health = 150,
        .maxHealth = 150},
       1,
       0},
  };
}

// The simulator's own mission (choice: the scene's table and the mission's
// moments are the game's data files and scripts, which are not published;
// the people and moments take each kind the scripts show, the moments in
// roughly the proportion fact 24 counts: five gives in hand, the lasso's
// among them, four put-aways, four named weapons made current, two
// remove-alls). The horse's row lists a weapon, so that only the loader's
// horse test passes it over.
MissionPlan defaultMission() {
  using enum MomentKind;
  // Moments, the scene's rows and the tool refer to people by their place in the cast, 0 to 6.
  // Place 6 is the lookout, created unarmed and later given a carbine at tick 110, and place 4
  // holds the lasso. Fourteen moments fall between ticks 45 and 225, two of them at tick 130.
  return {
      .starts = 5,
      .sceneLoads = 100,
      .toolFrom = 150,
      .ends = 240,
      .cast =
          {
              {.handle = 121,
               .label = "Bill, riding with you",
               .model = "CS_billwilliamson",
               .group = "REL_GANG_DUTCHS",
               .joinsPlayer = true,
               .arrives = 5},
              {.handle = 122,
               .label = "Hosea, riding with you",
               .model = "CS_hoseamatthews",
               .group = "REL_GANG_DUTCHS",
               .joinsPlayer = true,
               .arrives = 20},
              {.handle = 123,
               .label = "O'Driscoll, shot at tick 80",
               .model = "G_M_M_UniDuster_01",
               .group = "REL_PLAYER_ENEMY",
               .arrives = 20,
               .dies = 80},
              {.handle = 124,
               .label = "O'Driscoll rifleman",
               .model = "G_M_M_UniDuster_01",
               .group = "REL_PLAYER_ENEMY",
               .arrives = 20},
              {.handle = 125,
               .label = "Lenny, with the lasso",
               .model = "CS_lenny",
               .group = "REL_GANG_DUTCHS",
               .arrives = 140},
              {.handle = 126,
               .label = "Bill's horse",
               .model = "A_C_Horse_KentuckySaddle_Black",
               .group = "REL_ANIMAL",
               .human = false,
               .arrives = 5},
              {.handle = 127,
               .label = "Lookout, created unarmed",
               .model = "G_M_M_UniDuster_01",
               .group = "REL_PLAYER_ENEMY",
               .collection = false,
               .arrives = 20},
          },
      .scene =
          {
              {0, "WEAPON_RIFLE_BOLTACTION_BILL", false},
              {1, "WEAPON_SHOTGUN_SEMIAUTO_HOSEA", true},
              {2, "WEAPON_REPEATER_CARBINE", true},
              {3, "WEAPON_UNARMED", false},
              {4, "WEAPON_SNIPERRIFLE_ROLLINGBLOCK_LENNY", false},
              {5, "WEAPON_REPEATER_CARBINE", true},
          },
      .moments =
          {
              {45, PutAway, 1},
              {50, GiveInHand, 2, "WEAPON_REPEATER_CARBINE"},
              {70, MakeCurrent, 1, "WEAPON_REVOLVER_CATTLEMAN_HOSEA"},
              {90, GiveInHand, 3, "WEAPON_RIFLE_SPRINGFIELD"},
              {110, GiveInHand, 6, "WEAPON_REPEATER_CARBINE"},
              {120, PutAway, 3},
              {130, CutsceneSetUp, 0, "WEAPON_RIFLE_BOLTACTION_BILL"},
              {130, CutsceneSetUp, 2, "WEAPON_REVOLVER_CATTLEMAN"},
              {160, MakeCurrent, 3, "WEAPON_RIFLE_SPRINGFIELD"},
              {170, PutAway, 0},
              {180, RemoveAllThenGive, 1, "WEAPON_REVOLVER_CATTLEMAN_HOSEA"},
              {200, GiveInHand, 0, "WEAPON_REVOLVER_SCHOFIELD_BILL"},
              {210, PutAway, 4},
              {225, RemoveAllThenGive, 6, "WEAPON_REVOLVER_CATTLEMAN"},
          },
      .tool = {4, "WEAPON_LASSO"},
  };
}

// Every ped, the dead included, is added at once whatever its arrival tick; only updateNearby
// decides who is near.
void populate(World& world, const std::vector<SceneEntry>& scene) {
  for (const SceneEntry& entry : scene) {
    world.addPed(entry.ped);
  }
}

// The window is half-open: a ped that arrives at 30 and leaves at 80 is listed for ticks 30 to 79.
// The list is rebuilt from scratch each tick and replaces the previous one whole.
void updateNearby(World& world, const std::vector<SceneEntry>& scene, int tick) {
  std::vector<int32_t> handles;
  for (const SceneEntry& entry : scene) {
    if (tick >= entry.arrives && (entry.leaves == 0 || tick < entry.leaves)) {
      handles.push_back(entry.ped.handle);
    }
  }
  world.setNearby(std::move(handles));
}

ScenePlay::ScenePlay(ScriptHost& host, std::vector<SceneEntry> scene)
    : host_(host), scene_(std::move(scene)) {
  // The pointer is taken before ownership moves to the game; it stays usable only while the game
  // keeps the script.
  auto mission = std::make_unique<StoryMission>(host.game(), defaultMission());
  mission_ = mission.get();
  // The timeline is built from the plan the mission holds, so its handles follow the mission's
  // cast order.
  timeline_.emplace(mission_->plan());
  host.game().addScript(std::move(mission));
  populate(host.game().world(), scene_);
}

void ScenePlay::tick(int tick, uint32_t msPerTick) {
  // The census is set before the frame, so the scripts that run in that frame see this tick's
  // peds.
  updateNearby(host_.game().world(), scene_, tick);
  host_.runTicks(1, msPerTick);
  // The timeline reads only the calls traced since its last read, so it must follow every frame; a
  // missed tick would fold that frame's calls into the next tick's event.
  timeline_->afterTick(tick, host_.game());
}

}  // namespace sim
