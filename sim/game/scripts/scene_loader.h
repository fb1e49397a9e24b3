// The loader of an in-mission scene, as 289 of the game's scripts carry it
// (all 78 story missions, the stranger missions, the intros; fact 19;
// abigail2_1.c func_2188, lines 76724 to 76758). It runs once, when a scene
// loads, over the scene's table of people, which comes from the scene's data
// file: for each living person who is not a horse and whose listed weapon
// is valid and not unarmed, it gives the weapon into the holster the game's
// bow and two-handed tests choose, only when the person lacks it, and makes
// the weapon the grant answers current only when the table asks and another
// is in hand. It removes nothing.
//
// Called from a game script's frame, on the host's thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "sim/game/game_script.h"

namespace sim {

// One row of a scene's table: the person, the weapon its data file lists
// (field 54; WEAPON_UNARMED where it lists none) and whether to equip it
// (field 55): abigail2_1.c 76174, 76326 to 76341.
struct SceneRow {
  int32_t ped = 0;
  std::string_view weapon;
  bool equip = false;
};

// What the loader did for one row.
enum class SceneLoad {
  PassedOverDead,
  PassedOverHorse,
  PassedOverUnarmed,
  HadIt,  // the person carried the weapon already: nothing given
  Given,  // given into the holster
};

struct SceneLoadResult {
  SceneLoad load = SceneLoad::PassedOverDead;
  bool madeCurrent = false;  // the row asked, and another weapon was in hand
};

// Loads the scene's table through the natives, one result a row.
std::vector<SceneLoadResult> loadScene(const ScriptNatives& natives,
                                       std::span<const SceneRow> table);

}  // namespace sim
