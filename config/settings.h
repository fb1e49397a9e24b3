// The player's choices beyond the toggle key, read from their own sections
// of the configuration document: the weapon pool with weights, the off-hand
// revolver's chance, explosive and fire ammunition, who is dealt with, and a
// reload key. Each section and key is optional; the sample file the release
// ships (packaging/Randomizer_Config.ini) documents them all.
//
// Reading is pure: it takes the parsed document and gives the choices and
// the mistakes it found, each a line that could not be used, what was wrong
// and what was kept instead. It never fails: every line it understands
// applies, whatever else the file holds. Section "RandomConfiguration" is
// not read here, and sections of other names are ignored without a word.
//
// Script thread only (configuration is loaded there).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ini.h"
#include "game_data/game_names.h"

// The sections the choices are read from.
inline constexpr char kPoolSection[] = "WeaponPool";
inline constexpr char kChoicesSection[] = "WeaponChoices";
inline constexpr char kPeopleSection[] = "People";
inline constexpr char kKeysSection[] = "Keys";

// The most a pool line may weigh: a pool of every allowed weapon at this
// weight stays far inside the draw's 32-bit range.
inline constexpr int32_t kMaxWeight = 1000;
// The off-hand revolver's chance when the file sets none: an even chance.
inline constexpr int32_t kDefaultOffHandChance = 50;
// No reload key.
inline constexpr int32_t kNoReloadKey = -1;

// One line of the pool section: a weapon of the game (weapon set) or a
// whole class (weapon null), and its weight; 0 takes it out.
struct PoolLine {
  const game::WeaponName* weapon = nullptr;
  game::WeaponClass weaponClass = game::WeaponClass::Revolver;
  int32_t weight = 1;
  uint32_t line = 0;
};

struct Settings {
  // In file order; a weapon's line outranks its class's.
  std::vector<PoolLine> pool;
  // Percent: the chance that a pistol or revolver brings an off-hand revolver.
  int32_t offHandChance = kDefaultOffHandChance;
  // Explosive and fire ammunition; unset, what the deliverable does.
  std::optional<bool> explosiveAmmo;
  // Relationship groups (names of game::kRelationshipGroups) reinforced, in
  // the order they are asked; unset, the plug-in's own two.
  std::optional<std::vector<const char*>> reinforcedGroups;
  // Relationship groups whose people are never rearmed, only recorded.
  std::vector<const char*> neverRearmedGroups;
  // While a story mission runs, the people a script owns are left alone.
  bool leaveMissionPeople = false;
  // The virtual-key code that reads the file again, or kNoReloadKey.
  int32_t reloadKeyCode = kNoReloadKey;
};

// A line that could not be used: what was wrong and what was kept instead.
struct SettingsMistake {
  uint32_t line = 0;
  std::string text;
};

struct SettingsReading {
  Settings settings;
  // In file order.
  std::vector<SettingsMistake> mistakes;
};

// Reads the choices from the document; toggleKeyCode is the toggle key in
// force, which the reload key may not be.
SettingsReading readSettings(const IniDocument& document, int32_t toggleKeyCode);

// The class a weapon of the game belongs to, and its name in the pool
// section ("revolvers", ..., "sniperRifles", "thrown").
const char* className(game::WeaponClass weaponClass);
// The weapon of the game of that name, or null.
const game::WeaponName* findGameWeapon(std::string_view name);
