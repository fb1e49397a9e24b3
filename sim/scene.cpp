/*
 * Defines the demo's default cast as scene entries, adds them all to a World, and on each tick
 * tells the world which of them are near. Each entry pairs a starting ped with its arrival and
 * leaving ticks. describePeds prints one wide row per entry, with carried weapons, toughness, main
 * and off-hand weapons, ammunition and a note.
 */
#include "sim/scene.h"

#include <cstdio>

namespace sim {

// The two numbers after each ped are its arrival and leaving ticks, and a leaving tick of 0 keeps
// it near to the end. The cast mixes humans and animals, a player, unarmed peds and one with
// thrown dynamite.
std::vector<SceneEntry> defaultScene() {
  return {
      {{.handle = 101,
        .label = "Javier, of Dutch's gang",
        .group = "REL_GANG_DUTCHS",
        .carried = {"WEAPON_REVOLVER_CATTLEMAN", "WEAPON_MELEE_KNIFE_JAVIER"}},
       1,
       0},
      {{.handle = 102,
        .label = "Charles, of Dutch's gang",
        .group = "REL_GANG_DUTCHS",
        .carried = {"WEAPON_BOW_CHARLES"}},
       1,
       0},
      {{.handle = 103,
        .label = "Camp ally",
        .group = "REL_PLAYER_ALLY",
        .carried = {"WEAPON_REPEATER_CARBINE"}},
       40,
       0},
      {{.handle = 104,
        .label = "Sheriff",
        .group = "REL_COP",
        .carried = {"WEAPON_REPEATER_WINCHESTER", "WEAPON_REVOLVER_SCHOFIELD"}},
       1,
       150},
      {{.handle = 105, .label = "Deputy", .group = "REL_COP", .carried = {"WEAPON_SHOTGUN_PUMP"}},
       60,
       0},
      {{.handle = 106,
        .label = "Gunslinger in town",
        .group = "REL_CIV",
        .carried = {"WEAPON_PISTOL_VOLCANIC"}},
       1,
       0},
      {{.handle = 107,
        .label = "Farmer with a shotgun",
        .group = "REL_CIV",
        .carried = {"WEAPON_SHOTGUN_DOUBLEBARREL"}},
       90,
       200},
      {{.handle = 108,
        .label = "Bounty hunter with dynamite",
        .group = "REL_CIV",
        .carried = {"WEAPON_THROWN_DYNAMITE"}},
       120,
       0},
      {{.handle = 109, .label = "Shopkeeper, unarmed", .group = "REL_CIV"}, 1, 0},
      {{.handle = 110, .label = "Drunk, unarmed", .group = "REL_CIV"}, 30, 80},
      {{.handle = 111, .label = "Horse", .human = false, .group = "REL_ANIMAL"}, 1, 0},
      {{.handle = 112, .label = "Dog, the camp's", .human = false, .group = "REL_PLAYER_ALLY"},
       20,
       0},
      {{.handle = 113,
        .label = "Another player",
        .isPlayer = true,
        .group = "REL_PLAYER",
        .carried = {"WEAPON_RIFLE_SPRINGFIELD"}},
       1,
       0},
  };
}

// Adds each entry's starting ped; the report later looks each one up by its handle.
void populate(World& world, const std::vector<SceneEntry>& scene) {
  for (const SceneEntry& entry : scene) {
    world.addPed(entry.ped);
  }
}

// Rebuilds the whole nearby list every tick: a ped is near from its arrival tick up to, but not
// including, its leaving tick. The Sheriff (1, 150) is near at ticks 1 to 149, and the Drunk (30,
// 80) at 30 to 79.
void updateNearby(World& world, const std::vector<SceneEntry>& scene, int tick) {
  std::vector<int32_t> handles;
  for (const SceneEntry& entry : scene) {
    if (tick >= entry.arrives && (entry.leaves == 0 || tick < entry.leaves)) {
      handles.push_back(entry.ped.handle);
    }
  }
  world.setNearby(std::move(handles));
}

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    text += (text.empty() ? "" : ", ") + name;
  }
  return text.empty() ? "-" : text;
}

std::string shortened(const std::string& name, const char* prefix) {
  return name.rfind(prefix, 0) == 0 ? name.substr(std::string(prefix).size()) : name;
}

// Players are passed over before any rearm check.
const char* note(const Ped& ped) {
  if (ped.isPlayer) {
    return "a player: passed over";
  }
  if (!ped.wasRearmed()) {
    return ped.wasReinforced() ? "reinforced, recorded" : "recorded, not rearmed";
  }
  return ped.wasReinforced() ? "reinforced, rearmed" : "rearmed";
}

// Maximum health and armour, where the plug-in changed them.
std::string toughness(const Ped& ped) {
  // maxHealth 200 with armour 50 gives "200, +50".
  if (!ped.wasReinforced()) {
    return "-";
  }
  return std::to_string(ped.maxHealth) + ", +" + std::to_string(ped.armour);
}

std::string orDash(const std::string& text) {
  return text.empty() ? "-" : text;
}

}  // namespace

// One row per entry, with seven columns padded by the same format as the header.
std::string describePeds(const World& world, const std::vector<SceneEntry>& scene) {
  std::string table;
  char line[512];
  // The last column is unpadded; it holds the note and is blank in the header.
  const char* format = "%-28s %-40s %-14s %-22s %-36s %-28s %s\n";
  std::snprintf(line, sizeof line, format, "ped", "carried before", "health, armour", "main weapon",
                "off hand", "ammunition", "");
  table += line;
  for (const SceneEntry& entry : scene) {
    const Ped& ped = world.peds().at(entry.ped.handle);
    std::vector<std::string> before;
    for (const std::string& weapon : entry.ped.carried) {
      before.push_back(shortened(weapon, "WEAPON_"));
    }
    std::string ammo = "-";
    if (ped.wasRearmed()) {
      // A rearmed ped with no ammo type reads "(none for its class)", while a ped that was not
      // rearmed reads "-".
      ammo = ped.ammoType.empty() ? "(none for its class)" : shortened(ped.ammoType, "AMMO_");
    }
    std::snprintf(line, sizeof line, format, ped.label.c_str(), joined(before).c_str(),
                  toughness(ped).c_str(), orDash(shortened(ped.mainWeapon, "WEAPON_")).c_str(),
                  orDash(shortened(ped.offHandWeapon, "WEAPON_")).c_str(), ammo.c_str(), note(ped));
    table += line;
  }
  return table;
}

}  // namespace sim
