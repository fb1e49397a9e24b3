#include "sim/play/scene.h"

namespace sim {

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
        .group = "REL_CIV",
        .carried = {"WEAPON_PISTOL_VOLCANIC"},
        .health = 120,
        .maxHealth = 150},
       1,
       0},
      {{.handle = 107,
        .label = "Farmer with a shotgun",
        .group = "REL_CIV",
        .carried = {"WEAPON_SHOTGUN_DOUBLEBARREL"},
        .health = 100,
        .maxHealth = 100},
       90,
       200},
      {{.handle = 108,
        .label = "Bounty hunter with dynamite",
        .group = "REL_CIV",
        .carried = {"WEAPON_THROWN_DYNAMITE"},
        .health = 180,
        .maxHealth = 200},
       120,
       0},
      {{.handle = 109,
        .label = "Shopkeeper, unarmed",
        .group = "REL_CIV",
        .health = 100,
        .maxHealth = 100},
       1,
       0},
      {{.handle = 110,
        .label = "Drunk, unarmed",
        .group = "REL_CIV",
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
        .group = "REL_CIV",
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

MissionPlan defaultMission() {
  MissionPlan plan{
      .starts = 5,
      .secondStage = 100,
      .toolMomentFrom = 150,
      .ends = 240,
      .toolHolder = 3,
      .cast = {
          {{.handle = 121, .label = "Bill, on the job", .group = "REL_GANG_DUTCHS"},
           "WEAPON_SHOTGUN_PUMP",
           5},
          {{.handle = 122, .label = "O'Driscoll, shot in stage 1", .group = "REL_CIV"},
           "WEAPON_REVOLVER_CATTLEMAN",
           20,
           80},
          {{.handle = 123, .label = "O'Driscoll rifleman", .group = "REL_CIV"},
           "WEAPON_RIFLE_SPRINGFIELD",
           20},
          {{.handle = 124, .label = "Lenny, with the lasso", .group = "REL_GANG_DUTCHS"},
           "WEAPON_LASSO",
           140},
      }};
  return plan;
}

void populate(World& world, const std::vector<SceneEntry>& scene) {
  for (const SceneEntry& entry : scene) {
    world.addPed(entry.ped);
  }
}

void updateNearby(World& world, const std::vector<SceneEntry>& scene, int tick) {
  std::vector<int32_t> handles;
  for (const SceneEntry& entry : scene) {
    if (tick >= entry.arrives && (entry.leaves == 0 || tick < entry.leaves)) {
      handles.push_back(entry.ped.handle);
    }
  }
  world.setNearby(std::move(handles));
}

ScenePlay::ScenePlay(ScriptHost& host)
    : host_(host),
      scene_(defaultScene()),
      mission_(std::make_shared<StoryMission>(host.game().world(), defaultMission())) {
  populate(host.game().world(), scene_);
  host.runGameScript([mission = mission_] { (*mission)(); });
}

void ScenePlay::tick(int tick, uint32_t msPerTick) {
  updateNearby(host_.game().world(), scene_, tick);
  host_.runTicks(1, msPerTick);
}

}  // namespace sim
