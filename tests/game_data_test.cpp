// The simulator's knowledge of the game against the published data it was
// written from (sim/data/), and every name the plug-in sends, in all three
// deliverables, against the game's weapons and ammunition.
#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "randomizer/catalogue.h"
#include "sim/name_hash.h"
#include "sim/natives.h"
#include "sim/weapon_table.h"
#include "variants/variant_profile.h"

namespace {

using Row = std::vector<std::string>;

// The rows of a file of sim/data/, header dropped, split at tabs.
std::vector<Row> readTable(const char* file) {
  // GAME_DATA_DIR is supplied at build time and names the sim/data/ directory.
  std::ifstream in(std::string(GAME_DATA_DIR) + "/" + file);
  // A missing file fails the test but returns no rows, so the callers' size assertions then stop
  // it.
  EXPECT_TRUE(in) << file;
  std::vector<Row> rows;
  std::string line;
  // The first line is the header and is discarded.
  std::getline(in, line);
  while (std::getline(in, line)) {
    Row row;
    std::stringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) {
      row.push_back(field);
    }
    rows.push_back(row);
  }
  return rows;
}

uint64_t hexValue(const std::string& text) {
  // Base 16; stoull throws on text that starts with no hex digit, which ends the test with an
  // error.
  return std::stoull(text, nullptr, 16);
}

TEST(GameData, TheNativeTableIsThePublishedOne) {
  const std::vector<Row> rows = readTable("natives.tsv");
  // Together with each row being found by its hash below, the equal count leaves the table no
  // entry that the data lacks, as long as the published hashes are distinct.
  ASSERT_EQ(rows.size(), std::size(sim::kNativeTable));
  for (const Row& row : rows) {
    const sim::NativeInfo* native = sim::findNative(hexValue(row[0]));
    ASSERT_NE(native, nullptr) << row[1];
    EXPECT_EQ(native->name, row[1]);
    EXPECT_EQ(native->argc, std::stoul(row[2])) << row[1];
    // A native must have an address kind exactly when its published signature, in the fourth
    // column, contains a '*'.
    const bool takesPointer = row[3].find('*') != std::string::npos;
    EXPECT_EQ(native->address != sim::Address::None, takesPointer) << row[1];
  }
}

TEST(GameData, TheWeaponsAndAmmunitionAreThePublishedOnesWithTheirHashes) {
  const std::vector<Row> weapons = readTable("weapons.tsv");
  const auto known = sim::gameWeapons();
  // Both tables are compared row by row in order, so the counts must match first.
  ASSERT_EQ(weapons.size(), 126u);
  ASSERT_EQ(known.size(), weapons.size());
  for (size_t i = 0; i < weapons.size(); ++i) {
    EXPECT_EQ(known[i].name, weapons[i][0]);
    EXPECT_EQ(sim::groupName(known[i].group), weapons[i][1]) << weapons[i][0];
    EXPECT_EQ(sim::gameNameHash(weapons[i][0]), hexValue(weapons[i][2])) << weapons[i][0];
    // The lookup by hash must return this very entry, which catches two weapons sharing a hash.
    EXPECT_EQ(sim::findWeapon(static_cast<uint32_t>(hexValue(weapons[i][2]))), &known[i]);
  }

  const std::vector<Row> ammo = readTable("ammo.tsv");
  const auto ammoTypes = sim::gameAmmoTypes();
  ASSERT_EQ(ammo.size(), 77u);
  ASSERT_EQ(ammoTypes.size(), ammo.size());
  for (size_t i = 0; i < ammo.size(); ++i) {
    EXPECT_EQ(ammoTypes[i], ammo[i][0]);
    EXPECT_EQ(sim::gameNameHash(ammo[i][0]), hexValue(ammo[i][1])) << ammo[i][0];
  }

  // Only the hashes of relationship groups are checked; their count is not.
  for (const Row& group : readTable("relationship-groups.tsv")) {
    EXPECT_EQ(sim::gameNameHash(group[0]), hexValue(group[1])) << group[0];
  }
}

void expectWeapons(std::span<const char* const> names, const char* list) {
  for (const char* name : names) {
    EXPECT_NE(sim::findWeapon(sim::gameNameHash(name)), nullptr) << name << " in " << list;
  }
}

// The span fixes the table at seven rows; only the first `choices` names of a row are checked,
// since only those can be drawn.
void expectAmmo(std::span<const AmmoRow, 7> table, int32_t choices, const char* list) {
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
  // Each special pair is checked on both sides: the weapon and the ammunition it is given.
  for (const SpecialAmmo& special : specialAmmo) {
    EXPECT_NE(sim::findWeapon(sim::gameNameHash(special.weapon)), nullptr) << special.weapon;
    EXPECT_FALSE(sim::findAmmo(sim::gameNameHash(special.ammo)).empty()) << special.ammo;
  }
  expectAmmo(fiveChoiceAmmoTable, 5, "the five-choice table of full and bows");
  // The four-choice table is checked only at indexes 0 to 3.
  expectAmmo(noExplosiveAmmoTable, 4, "the four-choice table of noexplosive");
}

}  // namespace
