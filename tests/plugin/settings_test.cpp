// The player's settings: what each line reads as and each mistake's notice
// (readSettings), what they put in force (putChoicesInForce), and their
// effect on the calls a ped gets. The deliverable's own behaviour without
// them is held by the tests that always held it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/config_state.h"
#include "config/settings.h"
#include "module/linked_plugin.h"
#include "randomizer/ammo.h"
#include "randomizer/catalogue.h"
#include "randomizer/choices.h"
#include "randomizer/eligibility.h"
#include "randomizer/randomizer_state.h"
#include "randomizer/weapons.h"
#include "sim/script_host/keys.h"
#include "tests/support/chosen_seeds.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/trace.h"

namespace {

// Group names as text: the pointers to equal literals may differ.
std::vector<std::string> names(const std::vector<const char*>& groups) {
  return {groups.begin(), groups.end()};
}

IniDocument documentOf(std::string text) {
  IniDocument document;
  fillDocumentFromBytes(document, text);
  return document;
}

// A mistake expected: its line and a piece of its text.
struct Expected {
  uint32_t line;
  const char* says;
};

void expectMistakes(const std::vector<SettingsMistake>& found, const std::vector<Expected>& want,
                    const std::string& label) {
  ASSERT_EQ(found.size(), want.size()) << label;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(found[i].line, want[i].line) << label;
    EXPECT_NE(found[i].text.find(want[i].says), std::string::npos)
        << label << ": " << found[i].text;
  }
}

TEST(ReadSettings, EachSettingItsValuesAndItsMistakes) {
  using Check = std::function<bool(const Settings&)>;
  const Check defaults = [](const Settings& s) {
    return s.pool.empty() && s.offHandChance == 50 && !s.explosiveAmmo && !s.reinforcedGroups &&
           s.neverRearmedGroups.empty() && !s.leaveMissionPeople && s.reloadKeyCode == kNoReloadKey;
  };
  const struct {
    const char* file;
    Check holds;
    std::vector<Expected> mistakes;
  } cases[] = {
      // No section of its own: nothing read, nothing said, whatever else is there.
      {"", defaults, {}},
      {"[RandomConfiguration]\ntoggleKey = F2\nother = 1\n[Mine]\nx = y\n", defaults, {}},
      // The pool: weapons and classes with whole-number weights.
      {"[WeaponPool]\nWEAPON_REVOLVER_LEMAT = 5\nshotguns = 0\nWEAPON_BOW = 3 ; more bows\n",
       [](const Settings& s) {
         return s.pool.size() == 3 &&
                std::string(s.pool[0].weapon->name) == "WEAPON_REVOLVER_LEMAT" &&
                s.pool[0].weight == 5 && s.pool[0].line == 2 && s.pool[1].weapon == nullptr &&
                s.pool[1].weaponClass == game::WeaponClass::Shotgun && s.pool[1].weight == 0 &&
                s.pool[2].weight == 3;
       },
       {}},
      {"[WeaponPool]\nWEAPON_REVOLVR_LEMAT = 5\nWEAPON_LASSO = 1\nRevolvers = 1\n"
       "WEAPON_BOW = -1\nWEAPON_BOW = 1001\nWEAPON_BOW = 2.5\nWEAPON_MELEE_KNIFE = five\n"
       "WEAPON_PISTOL_MAUSER\n",
       [](const Settings& s) { return s.pool.empty(); },
       {{2, "\"WEAPON_REVOLVR_LEMAT\" is neither a weapon a pool can hold"},
        {3, "\"WEAPON_LASSO\" is neither"},
        {4, "\"Revolvers\" is neither"},
        // A repeated key keeps its first place and takes its last value and line.
        {7, "the weight of WEAPON_BOW is \"2.5\", not a whole number from 0 to 1000"},
        {8, "the weight of WEAPON_MELEE_KNIFE is \"five\""}}},
      // The off-hand chance, in percent.
      {"[WeaponChoices]\noffHandChance = 25\n",
       [](const Settings& s) { return s.offHandChance == 25; },
       {}},
      {"[WeaponChoices]\noffHandChance = 150\n",
       [](const Settings& s) { return s.offHandChance == 50; },
       {{2, "offHandChance is \"150\", not a whole number from 0 to 100; kept 50"}}},
      // Explosive and fire ammunition.
      {"[WeaponChoices]\nexplosiveAmmo = OFF\n",
       [](const Settings& s) { return s.explosiveAmmo == false; },
       {}},
      {"[WeaponChoices]\nexplosiveAmmo = maybe\nexplosive = off\n",
       [](const Settings& s) { return !s.explosiveAmmo; },
       {{2, "neither on nor off; kept what this build does"},
        {3, "\"explosive\" is not a setting of [WeaponChoices]"}}},
      // Who is dealt with: the groups, and missions' people.
      {"[People]\nreinforcedGroups = REL_GANG_DUTCHS, REL_COMPANION_GROUP\n"
       "neverRearmedGroups = REL_COP,REL_PINKERTONS\nmissionPeople = leave\n",
       [](const Settings& s) {
         return s.reinforcedGroups->size() == 2 &&
                std::string((*s.reinforcedGroups)[1]) == "REL_COMPANION_GROUP" &&
                s.neverRearmedGroups.size() == 2 && s.leaveMissionPeople;
       },
       {}},
      {"[People]\nreinforcedGroups =\nneverRearmedGroups = REL_COPS, REL_COP\nmissionPeople = no\n",
       [](const Settings& s) {
         return s.reinforcedGroups->empty() && s.neverRearmedGroups.size() == 1 &&
                !s.leaveMissionPeople;
       },
       {{3, "\"REL_COPS\" is not a relationship group of the game"},
        {4, "missionPeople is \"no\", neither rearm nor leave; kept rearm"}}},
      // The reload key: a key's code, not the toggle key.
      {"[Keys]\nreloadKey = 116\n", [](const Settings& s) { return s.reloadKeyCode == 116; }, {}},
      {"[Keys]\nreloadKey = 113\n",
       [](const Settings& s) { return s.reloadKeyCode == kNoReloadKey; },
       {{2, "reloadKey 113 is the toggle key; no reload key"}}},
      {"[Keys]\nreloadKey = F5\n",
       [](const Settings& s) { return s.reloadKeyCode == kNoReloadKey; },
       {{2, "reloadKey is \"F5\", not a key's code from 1 to 254"}}},
      // Mistakes come in file order, whatever their section.
      {"[Keys]\nreload = 1\n[WeaponPool]\nbows = x\n[Keys]\nreloadKey = 0\n",
       [](const Settings& s) { return s.reloadKeyCode == kNoReloadKey; },
       {{2, "\"reload\" is not a setting of [Keys]"},
        {4, "the weight of bows"},
        {6, "reloadKey is \"0\""}}},
  };
  for (const auto& c : cases) {
    const SettingsReading reading = readSettings(documentOf(c.file), kDefaultToggleKey);
    EXPECT_TRUE(c.holds(reading.settings)) << c.file;
    expectMistakes(reading.mistakes, c.mistakes, c.file);
  }
}

// The plug-in's own state, put in force from a file's text.
class ChoicesTest : public GameTest {
 protected:
  void SetUp() override { resetModuleState(); }
  void TearDown() override {
    resetModuleState();
    GameTest::TearDown();
  }
  std::vector<SettingsMistake> putInForce(std::string text) {
    configState.configDocument.clear();
    fillDocumentFromBytes(configState.configDocument, text);
    return putChoicesInForce();
  }
  const Choices& choices() const { return randomizerState.choices; }
  // The weapon drawn for an index of the pool in force.
  const char* drawnAt(int32_t index) {
    queueDraws(host, {{choices().pool.back().upTo, index}});
    return drawMainWeapon();
  }
};

TEST_F(ChoicesTest, WithoutItsSectionsEveryDeliverableKeepsItsOwn) {
  for (const char* file : {"", "[RandomConfiguration]\ntoggleKey = 114\n"}) {
    EXPECT_TRUE(putInForce(file).empty());
    EXPECT_TRUE(choices().pool.empty()) << "the deliverable's pool, drawn as always";
    EXPECT_EQ(choices().offHandHits, 1);
    EXPECT_EQ(choices().offHandDraws, 2);
    EXPECT_EQ(choices().ammo, nullptr);
    EXPECT_EQ(names(choices().reinforcedGroups),
              (std::vector<std::string>{"REL_GANG_DUTCHS", "REL_PLAYER_ALLY"}));
    EXPECT_TRUE(choices().neverRearmedGroups.empty());
  }
  // Drawn as today: one draw of 31 for the full deliverable's pool.
  queueDraws(host, {{31, 20}});
  EXPECT_STREQ(drawMainWeapon(), standardRandomPool[20]);
}

// The pool starts from the deliverable's own, each entry weighing 1; a
// class's line weighs its weapons, a weapon's own line outranks it, and a
// weapon twice in the pool weighs as one once a line names it.
TEST_F(ChoicesTest, ThePoolIsWeighedFromTheDeliverablesOwn) {
  const struct {
    const char* lines;
    int32_t total;
    std::vector<std::pair<int32_t, const char*>> draws;  // index, weapon drawn
    std::vector<Expected> mistakes;
  } cases[] = {
      // The LeMat (entry 20) weighs 10: indexes 20 to 29; the next entry at 30.
      {"WEAPON_REVOLVER_LEMAT = 10\n",
       40,
       {{0, "WEAPON_REVOLVER_CATTLEMAN"},
        {20, "WEAPON_REVOLVER_LEMAT"},
        {29, "WEAPON_REVOLVER_LEMAT"},
        {30, "WEAPON_PISTOL_SEMIAUTO"}},
       {}},
      // The Lancaster, in the pool twice, weighs what its line says, in its first place.
      {"WEAPON_REPEATER_WINCHESTER = 1\n",
       30,
       {{13, "WEAPON_REPEATER_WINCHESTER"},
        {28, "WEAPON_PISTOL_VOLCANIC"},
        {29, "WEAPON_REVOLVER_SCHOFIELD"}},
       {}},
      // The five shotguns out, the four thrown weapons out but the tomahawk,
      // which weighs 2.
      {"shotguns = 0\nthrown = 0\nWEAPON_THROWN_TOMAHAWK = 2\n",
       31 - 5 - 4 + 2,
       {{3, "WEAPON_REPEATER_CARBINE"},
        {16, "WEAPON_THROWN_TOMAHAWK"},
        {17, "WEAPON_THROWN_TOMAHAWK"},
        {18, "WEAPON_REPEATER_HENRY"},
        {23, "WEAPON_REVOLVER_SCHOFIELD"}},
       {}},
      // A weapon of the game the pool lacks is added at the end; a class
      // line weighs it too.
      {"WEAPON_RIFLE_ELEPHANT = 1\nWEAPON_BOW_IMPROVED = 0\nbows = 4\n",
       31 + 1 + 3,
       {{1, "WEAPON_BOW"},
        {4, "WEAPON_BOW"},
        {5, "WEAPON_PISTOL_M1899"},
        {34, "WEAPON_RIFLE_ELEPHANT"}},
       {}},
      // Every class out: the deliverable's pool is kept, and the player told.
      {"revolvers=0\npistols=0\nrepeaters=0\nrifles=0\nsniperRifles=0\nshotguns=0\nbows=0\n"
       "melee=0\nthrown=0\n",
       0,
       {},
       {{10, "the pool is left with no weapon to draw; kept this build's own pool"}}},
  };
  for (const auto& c : cases) {
    expectMistakes(putInForce(std::string("[WeaponPool]\n") + c.lines), c.mistakes, c.lines);
    if (c.total == 0) {
      EXPECT_TRUE(choices().pool.empty()) << c.lines;
      continue;
    }
    ASSERT_FALSE(choices().pool.empty()) << c.lines;
    EXPECT_EQ(choices().pool.back().upTo, c.total) << c.lines;
    for (const auto& [index, weapon] : c.draws) {
      EXPECT_STREQ(drawnAt(index), weapon) << c.lines << " index " << index;
    }
  }
}

TEST_F(ChoicesTest, TheOffHandChanceIsTheSmallestFraction) {
  const struct {
    int32_t percent;
    int32_t hits, draws;
  } cases[] = {{50, 1, 2}, {25, 1, 4}, {33, 33, 100}, {0, 0, 1}, {100, 1, 1}};
  for (const auto& c : cases) {
    putInForce("[WeaponChoices]\noffHandChance = " + std::to_string(c.percent) + "\n");
    EXPECT_EQ(choices().offHandHits, c.hits) << c.percent;
    EXPECT_EQ(choices().offHandDraws, c.draws) << c.percent;
  }
}

TEST_F(ChoicesTest, AClassThePoolLacksIsAMistake) {
  expectMistakes(putInForce("[WeaponPool]\nWEAPON_BOW = 2\n\nmelee = 3\n"), {},
                 "melee in the full pool");
  expectMistakes(putInForce("[WeaponPool]\nshotguns = 1\nWEAPON_SHOTGUN_PUMP = 0\n"), {},
                 "a class with one weapon out");
  resetModuleState();
  // The full deliverable has no weapon of a class only after its weapons
  // are all named; then the class line weighs nothing.
  expectMistakes(putInForce("[WeaponPool]\nWEAPON_MELEE_KNIFE = 1\nWEAPON_MELEE_BROKEN_SWORD = 1\n"
                            "WEAPON_MELEE_MACHETE = 1\nmelee = 5\n"),
                 {{5, "the pool holds no weapon of the class melee"}}, "melee all named");
}

// The effects on a ped's calls.
class SettingsEffectTest : public ChoicesTest {};

constexpr int32_t kPed = 42;

TEST_F(SettingsEffectTest, WhoIsDealtWith) {
  const Trace whoItIs = Trace()
                            .call(sim::nativeHash("PED::IS_PED_A_PLAYER"), {kPed})
                            .call(sim::nativeHash("ENTITY::IS_ENTITY_DEAD"), {kPed});
  auto groupCheck = [](const char* group) {
    return Trace()
        .call(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH"), {kPed})
        .hash(group);
  };
  const Trace reinforcement =
      Trace()
          .call(sim::nativeHash("PED::SET_PED_MAX_HEALTH"), {kPed, 500})
          .call(sim::nativeHash("ENTITY::SET_ENTITY_HEALTH"), {kPed, 500, 0})
          .call(sim::nativeHash("PED::ADD_ARMOUR_TO_PED"), {kPed, 500});
  const Trace missionQuestions =
      Trace()
          .call(sim::nativeHash("MISC::GET_MISSION_FLAG"))
          .call(sim::nativeHash("ENTITY::IS_ENTITY_A_MISSION_ENTITY"), {kPed});
  const Trace humanTest = Trace().call(sim::nativeHash("PED::IS_PED_HUMAN"), {kPed});
  const struct {
    const char* what;
    const char* settings;
    sim::Ped ped;
    bool missionRuns;
    EligibilityVerdict verdict;
    Trace calls;  // up to the human test, where the rest is as always
  } cases[] = {
      {"a companion, reinforced when the settings add its group",
       "reinforcedGroups = REL_GANG_DUTCHS, REL_PLAYER_ALLY, REL_COMPANION_GROUP",
       {.handle = kPed, .human = false, .group = "REL_COMPANION_GROUP"},
       false,
       EligibilityVerdict::RecordOnly,
       Trace(whoItIs)
           .append(groupCheck("REL_GANG_DUTCHS"))
           .append(groupCheck("REL_PLAYER_ALLY"))
           .append(groupCheck("REL_COMPANION_GROUP"))
           .append(reinforcement)
           .append(humanTest)},
      {"the gang, reinforced by no setting once the list leaves it out",
       "reinforcedGroups = REL_PLAYER_ALLY",
       {.handle = kPed, .human = false, .group = "REL_GANG_DUTCHS"},
       false,
       EligibilityVerdict::RecordOnly,
       Trace(whoItIs).append(groupCheck("REL_PLAYER_ALLY")).append(humanTest)},
      {"a lawman, never rearmed: recorded only, armed as he was",
       "neverRearmedGroups = REL_COP",
       {.handle = kPed, .group = "REL_COP", .carried = {"WEAPON_REPEATER_CARBINE"}},
       false,
       EligibilityVerdict::RecordOnly,
       Trace(whoItIs)
           .append(groupCheck("REL_GANG_DUTCHS"))
           .append(groupCheck("REL_PLAYER_ALLY"))
           .append(groupCheck("REL_COP"))},
      {"the gang, reinforced and never rearmed",
       "neverRearmedGroups = REL_GANG_DUTCHS",
       {.handle = kPed, .group = "REL_GANG_DUTCHS", .carried = {"WEAPON_BOW"}},
       false,
       EligibilityVerdict::RecordOnly,
       Trace(whoItIs)
           .append(groupCheck("REL_GANG_DUTCHS"))
           .append(reinforcement)
           .append(groupCheck("REL_GANG_DUTCHS"))},
      {"a mission's own person while the mission runs: left alone",
       "missionPeople = leave",
       {.handle = kPed, .group = "REL_GANG_DUTCHS", .missionEntity = true},
       true,
       EligibilityVerdict::RecordOnly,
       Trace(whoItIs).append(missionQuestions)},
      {"a script's person with no mission running: dealt with",
       "missionPeople = leave",
       {.handle = kPed, .human = false, .group = "REL_CIVMALE", .missionEntity = true},
       false,
       EligibilityVerdict::RecordOnly,
       Trace(whoItIs)
           .call(sim::nativeHash("MISC::GET_MISSION_FLAG"))
           .append(groupCheck("REL_GANG_DUTCHS"))
           .append(groupCheck("REL_PLAYER_ALLY"))
           .append(humanTest)},
  };
  for (const auto& c : cases) {
    resetModuleState();
    expectMistakes(putInForce(std::string("[People]\n") + c.settings + "\n"), {}, c.what);
    world().setMissionFlag(c.missionRuns);
    world().addPed(c.ped);
    host.game().clearTrace();
    EXPECT_EQ(checkEligibility(kPed), c.verdict) << c.what;
    EXPECT_EQ(trace(), c.calls.calls()) << c.what;
  }
}

// Explosive and fire ammunition off in the full deliverable: the
// no-explosive choices, drawn from four.
TEST_F(SettingsEffectTest, ExplosiveAmmunitionOffDrawsFromTheNoExplosiveChoices) {
  putInForce("[WeaponChoices]\nexplosiveAmmo = off\n");
  world().addPed({.handle = kPed});
  queueDraws(host, {{4, 2}});
  supplyAmmo(kPed, "WEAPON_REVOLVER_LEMAT");
  EXPECT_EQ(world().findPed(kPed)->record.ammoTypeAsked, "AMMO_REVOLVER_HIGH_VELOCITY");
  EXPECT_EQ(ammoInForce().count, 4);
  putInForce("[WeaponChoices]\nexplosiveAmmo = on\n");
  EXPECT_EQ(ammoInForce().count, 5);
}

// A revolver's off-hand revolver comes when a draw of the smallest
// fraction's denominator falls below its numerator.
TEST_F(SettingsEffectTest, TheOffHandChanceDecidesTheOffHandRevolver) {
  const struct {
    int32_t percent;
    std::pair<int32_t, int32_t> draw;
    bool offHand;
  } cases[] = {{25, {4, 0}, true}, {25, {4, 1}, false}, {100, {1, 0}, true}, {0, {1, 0}, false}};
  for (const auto& c : cases) {
    putInForce("[WeaponChoices]\noffHandChance = " + std::to_string(c.percent) + "\n");
    world().addPed({.handle = kPed});
    queueDraws(host, {{3, 0}, c.draw});
    rearmPed(kPed, "WEAPON_REVOLVER_LEMAT");
    EXPECT_EQ(world().findPed(kPed)->record.offHandWeapon,
              c.offHand ? dualWieldPool[0] : std::string())
        << c.percent << "% drawing " << c.draw.second;
  }
}

}  // namespace

// What the player sees: the first mistake on the script's first pass, and
// what is in force after each reload.
class SettingsOnScreenTest : public PluginTest {
 protected:
  std::vector<std::string> screen() const { return host.game().screenMessages(); }
};

TEST_F(SettingsOnScreenTest, TheFirstMistakeIsShownOnTheFirstPassAndTheRestApplies) {
  scratch.writeConfig(
      "[WeaponChoices]\noffHandChance = 25\nexplosiveAmmo = maybe\n[People]\n"
      "neverRearmedGroups = REL_COPS, REL_COP\n");
  host.tick();
  EXPECT_EQ(screen(), std::vector<std::string>{
                          "Randomizer_Config.ini line 3: explosiveAmmo is \"maybe\", neither on "
                          "nor off; kept what this build does (and 1 more)"});
  EXPECT_EQ(randomizerState.choices.offHandDraws, 4);
  EXPECT_EQ(names(randomizerState.choices.neverRearmedGroups), std::vector<std::string>{"REL_COP"});
  host.runTicks(10, 16);
  EXPECT_EQ(screen().size(), 1u) << "shown once";
}

TEST_F(SettingsOnScreenTest, AFileWithoutMistakesShowsNothingAndCallsNothing) {
  scratch.writeConfig(
      "[WeaponPool]\nWEAPON_REVOLVER_LEMAT = 5\n[People]\nmissionPeople = leave\n[Keys]\n"
      "reloadKey = 116\n");
  host.runTicks(10, 16);
  EXPECT_TRUE(screen().empty());
  EXPECT_TRUE(host.game().trace().empty());
}

TEST_F(SettingsOnScreenTest, TheReloadKeyReadsTheFileAgainAndSaysWhatIsInForce) {
  scratch.writeConfig("[Keys]\nreloadKey = 116\n");
  host.tick();
  sim::World& world = host.game().world();
  world.setNearby({world.spawnPed({.group = "REL_COP", .carried = {"WEAPON_BOW"}})->handle});
  host.tapKey(sim::kKeyF2);
  host.runTicks(1, 16);
  const std::map<int32_t, uint32_t> dealtWith = randomizerState.PedRegistry;
  ASSERT_EQ(dealtWith.size(), 1u);

  scratch.writeConfig(
      "[WeaponPool]\nthrown = 0\nWEAPON_REVOLVER_LEMAT = 3\n[WeaponChoices]\noffHandChance = 0\n"
      "explosiveAmmo = off\n[People]\nneverRearmedGroups = REL_COP\nmissionPeople = leave\n"
      "[Keys]\nreloadKey = 116\nmistake = 1\n");
  host.tapKey(116);
  host.runTicks(1, 16);
  EXPECT_EQ(screen().back(),
            "Settings reloaded: 26 weapons in the pool; off-hand revolver 0%; explosive "
            "ammunition off; reinforced: REL_GANG_DUTCHS, REL_PLAYER_ALLY; never rearmed: "
            "REL_COP; story missions' people left alone. Randomizer_Config.ini line 12: "
            "\"mistake\" is not "
            "a setting of [Keys]; left out");
  EXPECT_EQ(randomizerState.choices.offHandHits, 0);
  EXPECT_EQ(randomizerState.PedRegistry, dealtWith) << "those dealt with keep what they got";
  // The new reload key is the one in force: the old one does nothing now.
  scratch.writeConfig("[Keys]\nreloadKey = 117\n");
  host.tapKey(116);
  host.runTicks(1, 16);
  const size_t shown = screen().size();
  host.tapKey(116);
  host.runTicks(1, 16);
  EXPECT_EQ(screen().size(), shown) << "116 is no longer the reload key";
  host.tapKey(117);
  host.runTicks(1, 16);
  EXPECT_EQ(screen().size(), shown + 1);
}

// The sample file the release ships: each example and recipe, the lines
// that follow its paragraph ("; Example: ..." or "; Recipe: ..."), each a
// ';' with no space after it.
struct SampleBlock {
  std::string title;  // the paragraph's first line, up to its first '.'
  std::string lines;  // uncommented
};

std::vector<SampleBlock> sampleBlocks(const std::string& file) {
  std::vector<SampleBlock> blocks;
  std::istringstream in(file);
  std::string line;
  std::string paragraph;
  bool inBlock = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    const bool example = line.size() > 1 && line[0] == ';' && line[1] != ' ';
    if (example && !inBlock) {
      blocks.push_back({paragraph.substr(0, paragraph.find('.')), ""});
    }
    if (example) {
      blocks.back().lines += line.substr(1) + "\n";
    } else if (line.rfind("; Example: ", 0) == 0 || line.rfind("; Recipe: ", 0) == 0) {
      paragraph = line.substr(2);
    }
    inBlock = example;
  }
  return blocks;
}

TEST_F(ChoicesTest, EveryExampleOfTheSampleFileIsCleanAndDoesWhatItSays) {
  std::ifstream in(SAMPLE_SETTINGS, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(file.empty());
  auto inPool = [this](const char* weapon) {
    return std::any_of(
        choices().pool.begin(), choices().pool.end(),
        [weapon](const PoolEntry& entry) { return std::string(entry.weapon) == weapon; });
  };
  auto weightOf = [this](const char* weapon) {
    int32_t from = 0;
    for (const PoolEntry& entry : choices().pool) {
      if (std::string(entry.weapon) == weapon) {
        return entry.upTo - from;
      }
      from = entry.upTo;
    }
    return 0;
  };
  using Groups = std::vector<std::string>;
  const std::map<std::string, std::function<bool()>> effects = {
      {"Example: the LeMat five times as often, no shotguns, and the Elephant rifle",
       [&] {
         return weightOf("WEAPON_REVOLVER_LEMAT") == 5 &&
                weightOf("WEAPON_REVOLVER_SCHOFIELD") == 1 && !inPool("WEAPON_SHOTGUN_PUMP") &&
                !inPool("WEAPON_SHOTGUN_SAWEDOFF") && weightOf("WEAPON_RIFLE_ELEPHANT") == 1;
       }},
      {"Example: an off-hand revolver one time in four",
       [&] { return choices().offHandHits == 1 && choices().offHandDraws == 4; }},
      {"Recipe: no explosives",
       [&] {
         return !ammoInForce().explosive && !inPool("WEAPON_THROWN_DYNAMITE") &&
                !inPool("WEAPON_THROWN_MOLOTOV") && inPool("WEAPON_THROWN_TOMAHAWK");
       }},
      {"Recipe: leave my gang's weapons alone",
       [&] {
         return names(choices().neverRearmedGroups) == Groups{"REL_GANG_DUTCHS"} &&
                names(choices().reinforcedGroups) == Groups{"REL_GANG_DUTCHS", "REL_PLAYER_ALLY"};
       }},
      {"Recipe: leave the law alone",
       [&] {
         return names(choices().neverRearmedGroups) ==
                Groups{"REL_COP", "REL_GUAMA_LAW", "REL_PINKERTONS"};
       }},
      {"Recipe: leave story missions alone", [&] { return choices().leaveMissionPeople; }},
      {"Recipe: reinforce my companions in missions",
       [&] {
         return names(choices().reinforcedGroups) ==
                Groups{"REL_GANG_DUTCHS", "REL_PLAYER_ALLY", "REL_COMPANION_GROUP"};
       }},
      {"Example: reload the settings with F5", [&] { return choices().reloadKeyCode == 116; }},
  };
  const std::vector<SampleBlock> blocks = sampleBlocks(file);
  EXPECT_EQ(blocks.size(), effects.size());
  for (const SampleBlock& block : blocks) {
    resetModuleState();
    expectMistakes(putInForce(block.lines), {}, block.title);
    const auto effect = effects.find(block.title);
    ASSERT_NE(effect, effects.end()) << "no effect known for \"" << block.title << "\"";
    EXPECT_TRUE(effect->second()) << block.title;
  }
  // As shipped, all of it commented out: the deliverable's own, and F2.
  resetModuleState();
  expectMistakes(putInForce(file), {}, "the sample as shipped");
  EXPECT_TRUE(choices().pool.empty());
  EXPECT_EQ(configState.configDocument.findSection("RandomConfiguration")->getValue("toggleKey"),
            "113");
}
