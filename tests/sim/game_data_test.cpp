// The simulator's knowledge of the game against the published data it was
// written from (game_data/), and every name the plug-in sends, in all three
// deliverables, against the game's weapons and ammunition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "randomizer/catalogue.h"
#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/game/weapon_table.h"
#include "tests/support/data_table.h"
#include "variants/variant_profile.h"

namespace {

using Row = DataRow;

uint64_t hexValue(const std::string& text) {
  return std::stoull(text, nullptr, 16);
}

TEST(GameData, TheNativeTableIsThePublishedOne) {
  const std::vector<Row> rows = readDataTable("natives.tsv");
  ASSERT_EQ(rows.size(), std::size(sim::kNativeTable));
  for (const Row& row : rows) {
    const sim::NativeInfo* native = sim::findNative(hexValue(row[0]));
    ASSERT_NE(native, nullptr) << row[1];
    EXPECT_EQ(native->name, row[1]);
    EXPECT_EQ(native->argc, std::stoul(row[2])) << row[1];
    const bool takesPointer = row[3].find('*') != std::string::npos;
    EXPECT_EQ(native->address != sim::Address::None, takesPointer) << row[1];
  }
}

// The tables are generated from the files; what is checked here is that the
// game finds each weapon and ammunition type by the hash the research
// publishes for it, which is the name hash of its name.
TEST(GameData, EveryWeaponAndAmmunitionIsFoundByItsPublishedHash) {
  const std::vector<Row> weapons = readDataTable("weapons.tsv");
  ASSERT_FALSE(weapons.empty());
  ASSERT_EQ(sim::gameWeapons().size(), weapons.size()) << "rebuild: the tables are generated";
  for (const Row& weapon : weapons) {
    const auto hash = static_cast<uint32_t>(hexValue(weapon[2]));
    EXPECT_EQ(sim::gameNameHash(weapon[0]), hash) << weapon[0];
    const sim::GameWeapon* found = sim::findWeapon(hash);
    ASSERT_NE(found, nullptr) << weapon[0];
    EXPECT_EQ(found->name, weapon[0]);
    EXPECT_EQ(sim::groupName(found->group), weapon[1]) << weapon[0];
  }

  const std::vector<Row> ammo = readDataTable("ammo.tsv");
  ASSERT_FALSE(ammo.empty());
  for (const Row& type : ammo) {
    const auto hash = static_cast<uint32_t>(hexValue(type[1]));
    EXPECT_EQ(sim::gameNameHash(type[0]), hash) << type[0];
    EXPECT_EQ(sim::findAmmo(hash), type[0]);
  }

  for (const Row& group : readDataTable("relationship-groups.tsv")) {
    EXPECT_EQ(sim::gameNameHash(group[0]), hexValue(group[1])) << group[0];
  }
}

// Every weapon and ammunition type a pairing names is one the game has, only
// guns and bows fire.
TEST(GameData, WhatEachWeaponFiresNamesTheGamesWeaponsAndAmmunition) {
  const auto pairs = sim::weaponAmmoPairs();
  ASSERT_FALSE(pairs.empty());
  for (const sim::WeaponAmmo& pair : pairs) {
    const sim::GameWeapon* weapon = sim::findWeapon(sim::gameNameHash(pair.weapon));
    ASSERT_NE(weapon, nullptr) << pair.weapon;
    using enum sim::WeaponGroup;
    const std::set<sim::WeaponGroup> gunsAndBows = {Revolver, Pistol,  Repeater, Rifle,
                                                    Sniper,   Shotgun, Bow};
    EXPECT_TRUE(gunsAndBows.contains(weapon->group)) << pair.weapon;
    EXPECT_FALSE(sim::findAmmo(sim::gameNameHash(pair.ammo)).empty()) << pair.ammo;
  }
  // One anchor per class for the plain type, and the exceptions of the data.
  const struct {
    const char* weapon;
    const char* plain;
  } anchors[] = {
      {"WEAPON_REVOLVER_LEMAT", "AMMO_REVOLVER"},
      {"WEAPON_PISTOL_VOLCANIC", "AMMO_PISTOL"},
      {"WEAPON_REPEATER_HENRY", "AMMO_REPEATER"},
      {"WEAPON_RIFLE_SPRINGFIELD", "AMMO_RIFLE"},
      {"WEAPON_SNIPERRIFLE_CARCANO", "AMMO_RIFLE"},
      {"WEAPON_SHOTGUN_PUMP", "AMMO_SHOTGUN"},
      {"WEAPON_BOW", "AMMO_ARROW"},
      {"WEAPON_RIFLE_VARMINT", "AMMO_22"},
      {"WEAPON_RIFLE_ELEPHANT", "AMMO_RIFLE_ELEPHANT"},
      {"WEAPON_THROWN_TOMAHAWK", ""},
  };
  for (const auto& anchor : anchors) {
    EXPECT_EQ(sim::plainAmmo(anchor.weapon), anchor.plain) << anchor.weapon;
  }
  EXPECT_FALSE(sim::weaponFires("WEAPON_RIFLE_VARMINT", "AMMO_RIFLE"));
  EXPECT_TRUE(sim::weaponFires("WEAPON_REVOLVER_LEMAT", "AMMO_SHOTGUN"));
}

// Every rule says where it comes from: facts and faults by number (which
// tests/checks/check_fact_citations.py finds in the data's README), data files, or
// a written choice with its reason.
// One item of a rule's evidence: "fact 4", "facts 16, 17", "fault 1", a data
// file such as "weapons.tsv", or "choice: " with a reason of some length.
bool isEvidenceItem(std::string_view item) {
  auto numbers = [](std::string_view list) {
    bool digit = false;
    for (size_t i = 0; i < list.size(); ++i) {
      if (std::isdigit(static_cast<unsigned char>(list[i]))) {
        digit = true;
      } else if (list.substr(i, 2) == ", " && digit) {
        digit = false;
        ++i;
      } else {
        return false;
      }
    }
    return digit;
  };
  if (item.starts_with("choice: ")) {
    return item.size() >= 28;
  }
  if (item.ends_with(".tsv")) {
    return item.find(' ') == std::string_view::npos;
  }
  for (std::string_view kind : {"fact ", "facts ", "fault "}) {
    if (item.starts_with(kind)) {
      return numbers(item.substr(kind.size()));
    }
  }
  return false;
}

TEST(GameData, EveryRuleHasItsEvidence) {
  for (const sim::NativeInfo& native : sim::kNativeTable) {
    EXPECT_FALSE(native.row->does.empty()) << native.name;
    ASSERT_FALSE(native.row->evidence.empty()) << native.name;
    std::string_view rest = native.row->evidence;
    while (!rest.empty()) {
      // A choice runs to the end: its reason may hold "; " of its own.
      const size_t end = rest.starts_with("choice: ") ? rest.npos : rest.find("; ");
      const std::string piece(rest.substr(0, end));
      EXPECT_TRUE(isEvidenceItem(piece)) << native.name << ": " << piece;
      if (piece.ends_with(".tsv")) {
        EXPECT_FALSE(readDataTable(piece.c_str()).empty()) << piece;
      }
      rest = end == rest.npos ? std::string_view() : rest.substr(end + 2);
    }
  }
}

// Whole calls of the game's scripts: each row names a native of the table
// and gives one token for each of its arguments, or "-" for a native the
// scripts never call.
TEST(GameData, TheCallShapesAreWholeCallsOfTheGamesNatives) {
  const std::vector<Row> rows = readDataTable("call-shapes.tsv");
  ASSERT_FALSE(rows.empty());
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 4u);
    const sim::NativeInfo* native = nullptr;
    for (const sim::NativeInfo& info : sim::kNativeTable) {
      native = info.name == row[0] ? &info : native;
    }
    ASSERT_NE(native, nullptr) << row[0];
    if (row[1] == "-") {
      EXPECT_EQ(row[2], "0") << row[0] << ": never called";
      continue;
    }
    const size_t commas = static_cast<size_t>(std::count(row[1].begin(), row[1].end(), ','));
    EXPECT_EQ(commas + 1, native->argc) << row[0] << ": " << row[1];
  }
}

// How the game's scripts call the natives: each row names a native of the
// table and one of its parameters, at its position.
TEST(GameData, TheCallSitesAreOfTheGamesNativesAndTheirParameters) {
  std::map<std::string, std::vector<NativeParam>> params;
  for (const Row& row : readDataTable("natives.tsv")) {
    params[row[1]] = parseParams(row[3]);
  }
  const std::vector<Row> rows = readDataTable("call-sites.tsv");
  std::set<std::string> natives;
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 6u);
    natives.insert(row[0]);
    const sim::NativeInfo* native = nullptr;
    for (const sim::NativeInfo& info : sim::kNativeTable) {
      native = info.name == row[0] ? &info : native;
    }
    ASSERT_NE(native, nullptr) << row[0];
    if (row[1] == "-") {
      continue;
    }
    const size_t position = std::stoul(row[1]);
    ASSERT_LT(position, native->argc) << row[0];
    EXPECT_EQ(params[row[0]][position].name, row[2]) << row[0] << " " << row[1];
  }
  EXPECT_EQ(natives.size(), std::size(sim::kNativeTable)) << "every native has its rows";
}

void expectWeapons(std::span<const char* const> names, const char* list) {
  for (const char* name : names) {
    EXPECT_NE(sim::findWeapon(sim::gameNameHash(name)), nullptr) << name << " in " << list;
  }
}

void expectAmmo(std::span<const AmmoRow, kAmmoClasses> table, int32_t choices, const char* list) {
  for (const AmmoRow& row : table) {
    for (int32_t i = 0; i < choices; ++i) {
      const char* name = row.names[static_cast<size_t>(i)];
      EXPECT_FALSE(sim::findAmmo(sim::gameNameHash(name)).empty()) << name << " in " << list;
    }
  }
}

TEST(GameData, EveryNameThePlugInSendsIsOneTheGameHas) {
  expectWeapons(armedCheckList, "the armed-check list");
  expectWeapons(dualWieldPool, "the off-hand revolvers");
  expectWeapons(standardRandomPool, "the pool of full and noexplosive");
  expectWeapons(bowRandomPool, "the pool of bows");
  for (const SpecialAmmo& special : specialAmmo) {
    EXPECT_NE(sim::findWeapon(sim::gameNameHash(special.weapon)), nullptr) << special.weapon;
    EXPECT_FALSE(sim::findAmmo(sim::gameNameHash(special.ammo)).empty()) << special.ammo;
  }
  expectAmmo(fiveChoiceAmmoTable, 5, "the five-choice table of full and bows");
  expectAmmo(noExplosiveAmmoTable, 4, "the four-choice table of noexplosive");
}

}  // namespace
