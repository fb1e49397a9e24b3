// The simulator stands in for the game in every other test, so its rules are
// tested against the game's own behaviour first: the census, the class
// tests, names the game does not have, groups, health, ammunition and the
// objective line, and the natives the game's missions arm their people with.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/native_call.h"
#include "randomizer/catalogue.h"
#include "sim/game/game.h"
#include "sim/game/name_hash.h"
#include "sim/script_host/script_host.h"
#include "tests/support/trace.h"

namespace {

// Each entry takes an eight-byte slot: buffer[0] holds the room and buffer[1] is left alone, then
// the handles 7 and -2 fill buffer[2..3] and buffer[4..5], the upper word of -2 reading -1 as a
// sign-extended 64-bit value. The third handle, 9, finds no room, so buffer[6..7] keep their 77s,
// yet the reply still counts all 3.
TEST(Rules, TheCensusFillsEightByteSlotsUpToTheAnnouncedRoom) {
  sim::ScriptHost host;
  sim::World& world = host.game().world();
  world.setNearby({7, -2, 9});
  // The 77s mark every word the native must leave untouched.
  int32_t buffer[10] = {3, 77, 77, 77, 77, 77, 77, 77, 77, 77};
  // Overrides the 3 the initializer put first, so only two slots are offered.
  buffer[0] = 2;  // room for two entries
  const uint32_t count = queryNative(sim::nativeHash("PED::GET_PED_NEARBY_PEDS"), int32_t{1},
                                     static_cast<const void*>(buffer), int32_t{-1}, int32_t{-1});
  EXPECT_EQ(count, 3u) << "the game reports all it found";
  EXPECT_EQ(std::vector<int32_t>(buffer, buffer + 8),
            (std::vector<int32_t>{2, 77, 7, 0, -2, -1, 77, 77}));
  // A forced count replaces the reply, and a negative one comes back as it is once the result is
  // read through int32_t.
  world.forced().censusCount = -4;
  EXPECT_EQ(
      static_cast<int32_t>(queryNative(sim::nativeHash("PED::GET_PED_NEARBY_PEDS"), int32_t{1},
                                       static_cast<const void*>(buffer), int32_t{-1}, int32_t{-1})),
      -4);
}

// Each weapon lists the class tests that must answer 1; every other class test in the native table
// must answer 0 for it.
TEST(Rules, ClassTestsAnswerFromTheWeaponsGroup) {
  sim::ScriptHost host;
  const uint64_t gun = sim::nativeHash("WEAPON::IS_WEAPON_A_GUN");
  const uint64_t valid = sim::nativeHash("WEAPON::IS_WEAPON_VALID");
  const uint64_t twoHanded = sim::nativeHash("WEAPON::_IS_WEAPON_TWO_HANDED");
  const struct {
    const char* weapon;
    std::vector<uint64_t> acceptedBy;
  } cases[] = {
      {"WEAPON_REVOLVER_LEMAT", {valid, gun, sim::nativeHash("WEAPON::IS_WEAPON_REVOLVER")}},
      {"WEAPON_PISTOL_MAUSER", {valid, gun, sim::nativeHash("WEAPON::IS_WEAPON_PISTOL")}},
      {"WEAPON_REPEATER_WINCHESTER",
       {valid, gun, twoHanded, sim::nativeHash("WEAPON::IS_WEAPON_REPEATER")}},
      {"WEAPON_RIFLE_VARMINT", {valid, gun, twoHanded, sim::nativeHash("WEAPON::IS_WEAPON_RIFLE")}},
      // A sniper rifle is a rifle too, as the game's scripts assume.
      {"WEAPON_SNIPERRIFLE_CARCANO",
       {valid, gun, twoHanded, sim::nativeHash("WEAPON::IS_WEAPON_RIFLE"),
        sim::nativeHash("WEAPON::_IS_WEAPON_SNIPER")}},
      {"WEAPON_SHOTGUN_PUMP",
       {valid, gun, twoHanded, sim::nativeHash("WEAPON::IS_WEAPON_SHOTGUN")}},
      // The sawed-off is held in one hand (fact 25).
      {"WEAPON_SHOTGUN_SAWEDOFF_CHARLES",
       {valid, gun, sim::nativeHash("WEAPON::IS_WEAPON_SHOTGUN")}},
      {"WEAPON_BOW",
       {valid, gun, twoHanded, sim::nativeHash("WEAPON::IS_WEAPON_BOW")}},  // bows count as guns
      {"WEAPON_MELEE_MACHETE", {valid, sim::nativeHash("WEAPON::IS_WEAPON_MELEE_WEAPON")}},
      {"WEAPON_MELEE_HATCHET", {valid}},  // a thrown hatchet
      {"WEAPON_THROWN_MOLOTOV", {valid}},
      {"WEAPON_LASSO", {valid}},
      {"WEAPON_KIT_CAMERA", {valid}},
      {"WEAPON_POISON", {valid}},
      {"WEAPON_FISHINGROD", {valid, twoHanded}},  // the scripts exclude it by name (fact 25)
      {"WEAPON_UNARMED", {valid}},                // the empty hand
      {"WEAPON_REPEATER_LANCASTER", {}},          // no weapon of the game
  };
  // Every test named above is one the table's filter finds, and so is asked.
  for (const auto& c : cases) {
    // Checks that each listed test passes isClassTest, because the loop below asks only those; a
    // listed test that failed the filter would otherwise never be asked and go unchecked.
    for (uint64_t test : c.acceptedBy) {
      EXPECT_TRUE(sim::isClassTest(*sim::findNative(test))) << sim::nativeName(test);
    }
  }
  for (const auto& c : cases) {
    // Walks the whole native table rather than the lists, so any class test added to the table is
    // asked of every weapon here and must answer 0 unless a case lists it.
    for (const sim::NativeInfo& native : sim::kNativeTable) {
      if (!sim::isClassTest(native)) {
        continue;
      }
      const uint64_t test = native.hash;
      const bool accepted =
          std::find(c.acceptedBy.begin(), c.acceptedBy.end(), test) != c.acceptedBy.end();
      // The weapon goes in as its game hash, and the reply is expected as exactly 1 or 0.
      EXPECT_EQ(queryNative(test, sim::gameNameHash(c.weapon)), accepted ? 1u : 0u)
          << c.weapon << " " << sim::nativeName(test);
    }
  }
}

// The weapon hash comes from hashKey and the ammunition hash from sim::gameNameHash; the notes
// expect the weapon's name to be recovered and the ammunition's to stay empty.
TEST(Rules, ANameTheGameDoesNotHaveChangesNothingAndIsNoted) {
  sim::ScriptHost host;
  sim::Game& game = host.game();
  game.world().addPed({.handle = 5, .carried = {"WEAPON_LASSO"}});
  const uint32_t lancaster = hashKey("WEAPON_REPEATER_LANCASTER");
  const uint32_t bogusAmmo = sim::gameNameHash("AMMO_REPEATER_LANCASTER");
  callNative(sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"), int32_t{5}, lancaster, 2, 1, 0, 0, 1,
             0.5f, 1.0f, uint32_t{kAddReasonDebug}, 1, 0.1f, 0);
  callNative(sim::nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), int32_t{5}, lancaster, 1, 0, 1, 1);
  callNative(sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"), int32_t{5}, bogusAmmo, 100);
  // A zero hash names no type, so this fourth call adds no note and the notes below number three.
  callNative(sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"), int32_t{5}, uint32_t{0},
             100);  // no type: no note

  EXPECT_EQ(game.failure(), "") << "the real game does not crash on it";
  const sim::Ped& ped = *game.world().findPed(5);
  EXPECT_EQ(ped.carried, std::vector<std::string>{"WEAPON_LASSO"});
  // None of the calls took effect: the lasso is still the only weapon carried, the hand is empty
  // and the pouch holds nothing.
  EXPECT_FALSE(ped.wasRearmed());
  EXPECT_EQ(ped.currentWeapon, "");
  EXPECT_TRUE(ped.record.pouch.empty());

  // Asserted first, because the indexing at 0 and 2 below would otherwise read past the end.
  ASSERT_EQ(game.unknownNames().size(), 3u);
  const sim::GameNote grant = game.unknownNames()[0];
  // The grant is expected as call 1 of the trace, not call 0.
  EXPECT_EQ(grant.call, 1u);
  EXPECT_EQ(grant.native, sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"));
  EXPECT_EQ(grant.name, "WEAPON_REPEATER_LANCASTER") << "found back from the hash call";
  EXPECT_EQ(game.unknownNames()[2].name, "") << "never hashed through the game";
  // Prints trace entries 0 to 2 with their notes; the grant appears under the caller label "the
  // plug-in", its second argument in hex.
  const std::string printed = sim::describeCalls(game.trace(), 0, 2, game.notes(), game.callers());
  EXPECT_NE(printed.find("the plug-in: WEAPON::GIVE_WEAPON_TO_PED(5, 0x"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("the game has no WEAPON_REPEATER_LANCASTER"), std::string::npos)
      << printed;
}

// The group natives as the game has them: the group a ped is in, and the
// default group of a ped model, which knows nothing of ped handles.
TEST(Rules, RelationshipGroupsOfPedsAndOfModels) {
  sim::ScriptHost host;
  sim::World& world = host.game().world();
  world.addPed({.handle = 101, .group = "REL_GANG_DUTCHS"});
  world.setModelDefaultGroup("A_M_M_VALTOWNFOLK_01", "REL_CIVMALE");
  EXPECT_EQ(queryNative(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH"), int32_t{101}),
            0x3d714f12u);
  // Handle 102 was never added, so the lookup answers 0.
  EXPECT_EQ(queryNative(sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH"), int32_t{102}), 0u)
      << "no such ped";
  // Handle 101 is read as a model hash, not a ped, so a live ped's handle finds no default group.
  EXPECT_EQ(queryNative(sim::nativeHash("PED::_GET_DEFAULT_RELATIONSHIP_GROUP_HASH"), int32_t{101}),
            0u)
      << "a ped handle is no model";
  // The model query answers with the game hash of the group set for that model.
  EXPECT_EQ(queryNative(sim::nativeHash("PED::_GET_DEFAULT_RELATIONSHIP_GROUP_HASH"),
                        sim::gameNameHash("A_M_M_VALTOWNFOLK_01")),
            sim::gameNameHash("REL_CIVMALE"));
}

TEST(Rules, PedNativesChangeThePedAsTheGameDoes) {
  sim::ScriptHost host;
  sim::Ped& ped =
      host.game().world().addPed({.handle = 7,
                                  .carried = {"WEAPON_REVOLVER_CATTLEMAN", "WEAPON_MELEE_KNIFE"},
                                  .held = {{1, "WEAPON_REVOLVER_CATTLEMAN"}}});
  // Armour adds up rather than being replaced: 500 + 20 = 520.
  callNative(sim::nativeHash("PED::ADD_ARMOUR_TO_PED"), int32_t{7}, 500);
  callNative(sim::nativeHash("PED::ADD_ARMOUR_TO_PED"), int32_t{7}, 20);
  EXPECT_EQ(ped.record.armour, 520u) << "armour is added";

  // Drops from attach point 1, which holds the revolver; the second drop names point 3, where
  // nothing sits.
  callNative(sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"), int32_t{7}, 1, 1, 1, 1);
  callNative(sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"), int32_t{7}, 1, 3, 1,
             1);  // nothing there
  // Every drop's attach point is recorded, even the one that dropped nothing.
  EXPECT_EQ(ped.record.dropAttachPoints, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(ped.record.dropped, std::vector<std::string>{"WEAPON_REVOLVER_CATTLEMAN"});
  EXPECT_EQ(ped.carried, std::vector<std::string>{"WEAPON_MELEE_KNIFE"});
  EXPECT_TRUE(ped.held.empty());

  // A drop at the main hand leaves it empty.
  ped.carry("WEAPON_MELEE_KNIFE");
  // Both the main-hand slot and currentWeapon are set, so the drop at point 0 must clear each of
  // them.
  ped.held[0] = ped.currentWeapon = "WEAPON_MELEE_KNIFE";
  callNative(sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"), int32_t{7}, 1, 0, 1, 1);
  EXPECT_EQ(ped.currentWeapon, "") << "the hand that dropped it is empty";
  EXPECT_FALSE(ped.held.contains(0));
  EXPECT_TRUE(ped.carried.empty());

  EXPECT_TRUE(ped.canCharge());
  // The third argument 0 turns the attribute off.
  callNative(sim::nativeHash("PED::SET_PED_COMBAT_ATTRIBUTES"), int32_t{7}, 50, 0);
  EXPECT_FALSE(ped.canCharge()) << "attribute 50 is CA_CAN_CHARGE";
}

// The health never stands above the cap: a lower cap lowers it, and a health
// above the cap is cut to it.
TEST(Rules, TheCapAndTheHealthAreSetApart) {
  // Trace from 150/200: a cap of 500 leaves health 150; health 400 fits under it; a cap of 300
  // pulls health down to 300; health 900 is cut to the cap of 300.
  sim::ScriptHost host;
  sim::Ped& ped = host.game().world().addPed({.handle = 7, .health = 150, .maxHealth = 200});
  const struct {
    uint64_t native;
    int32_t value;
    int32_t health, maxHealth;
  } steps[] = {
      {sim::nativeHash("PED::SET_PED_MAX_HEALTH"), 500, 150, 500},
      {sim::nativeHash("ENTITY::SET_ENTITY_HEALTH"), 400, 400, 500},
      {sim::nativeHash("PED::SET_PED_MAX_HEALTH"), 300, 300, 300},
      {sim::nativeHash("ENTITY::SET_ENTITY_HEALTH"), 900, 300, 300},
  };
  for (const auto& step : steps) {
    // SET_ENTITY_HEALTH takes one argument more, given here as 0.
    if (step.native == sim::nativeHash("ENTITY::SET_ENTITY_HEALTH")) {
      callNative(step.native, int32_t{7}, step.value, 0);
    } else {
      callNative(step.native, int32_t{7}, step.value);
    }
    EXPECT_EQ(ped.health, step.health) << sim::nativeName(step.native) << " " << step.value;
    EXPECT_EQ(ped.maxHealth, step.maxHealth) << sim::nativeName(step.native) << " " << step.value;
  }
}

// A weapon fires only its own ammunition types, and a hash of the wrong kind
// does nothing; each such call is noted, with what the game did instead.
TEST(Rules, AmmunitionCallsTakeOnlyWhatTheWeaponFires) {
  sim::ScriptHost host;
  const sim::Ped& ped = host.game().world().addPed({.handle = 7});
  const uint32_t varmint = sim::gameNameHash("WEAPON_RIFLE_VARMINT");
  const uint32_t lemat = sim::gameNameHash("WEAPON_REVOLVER_LEMAT");
  const uint32_t rifle = sim::gameNameHash("AMMO_RIFLE");
  const uint32_t buckshot = sim::gameNameHash("AMMO_SHOTGUN");
  const uint32_t tranquilizer = sim::gameNameHash("AMMO_22_TRANQUILIZER");
  // With nothing asked, a weapon fires its plain type, and a thrown weapon fires none.
  EXPECT_EQ(ped.firedAmmo("WEAPON_RIFLE_VARMINT"), "AMMO_22") << "its plain type";
  EXPECT_EQ(ped.firedAmmo("WEAPON_THROWN_TOMAHAWK"), "") << "fires no ammunition type";

  // The varmint rifle does not fire AMMO_RIFLE, so it keeps AMMO_22; the request is still recorded
  // as ammoTypeAsked and noted as NotFired.
  callNative(sim::nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON"), int32_t{7}, varmint, rifle);
  EXPECT_EQ(ped.firedAmmo("WEAPON_RIFLE_VARMINT"), "AMMO_22");
  EXPECT_EQ(ped.record.ammoTypeAsked, "AMMO_RIFLE");
  callNative(sim::nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON"), int32_t{7}, varmint,
             tranquilizer);
  EXPECT_EQ(ped.firedAmmo("WEAPON_RIFLE_VARMINT"), "AMMO_22_TRANQUILIZER");
  // The LeMat accepts buckshot, so its fired type changes.
  callNative(sim::nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON"), int32_t{7}, lemat,
             buckshot);  // its second barrel
  EXPECT_EQ(ped.firedAmmo("WEAPON_REVOLVER_LEMAT"), "AMMO_SHOTGUN");

  // The rifle type is refused and noted; only the tranquilizer pair lands in the set.
  callNative(sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON"), int32_t{7}, varmint,
             rifle);
  callNative(sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON"), int32_t{7}, varmint,
             tranquilizer);
  EXPECT_EQ(ped.record.enabledWeaponAmmo, (std::set<std::pair<std::string, std::string>>{
                                              {"WEAPON_RIFLE_VARMINT", "AMMO_22_TRANQUILIZER"}}));
  // A weapon hash given where an ammunition type is wanted changes nothing and is noted; buckshot
  // is enabled, and disabling AMMO_RIFLE, which was never enabled, leaves {AMMO_SHOTGUN} with no
  // note.
  callNative(sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED"), int32_t{7}, varmint);
  callNative(sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED"), int32_t{7}, buckshot);
  callNative(sim::nativeHash("WEAPON::_DISABLE_AMMO_TYPE_FOR_PED"), int32_t{7}, rifle);
  EXPECT_EQ(ped.record.enabledAmmo, (std::set<std::string, std::less<>>{"AMMO_SHOTGUN"}));
  callNative(sim::nativeHash("WEAPON::_DISABLE_AMMO_TYPE_FOR_PED"), int32_t{7}, buckshot);
  EXPECT_TRUE(ped.record.enabledAmmo.empty());
  // A weapon hash given as an ammunition type fills no pouch and is noted.
  callNative(sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"), int32_t{7}, lemat, 100);
  EXPECT_TRUE(ped.record.pouch.empty()) << "a weapon is no ammunition type";
  // An ammunition hash asked of a weapon test answers 0 and is noted.
  EXPECT_EQ(queryNative(sim::nativeHash("WEAPON::IS_WEAPON_RIFLE"), rifle), 0u);

  const auto& notes = host.game().notes();
  // Five notes in call order; the accepted calls and the disable of a type that was never enabled
  // add none.
  const std::vector<std::pair<sim::NoteKind, uint64_t>> expected = {
      {sim::NoteKind::NotFired, sim::nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON")},
      {sim::NoteKind::NotFired, sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON")},
      {sim::NoteKind::WeaponForAmmo, sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED")},
      {sim::NoteKind::WeaponForAmmo, sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE")},
      {sim::NoteKind::AmmoForWeapon, sim::nativeHash("WEAPON::IS_WEAPON_RIFLE")},
  };
  // Asserted first, so the loop never indexes past either vector.
  ASSERT_EQ(notes.size(), expected.size());
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].kind, expected[i].first) << i;
    EXPECT_EQ(notes[i].native, expected[i].second) << i;
  }
  EXPECT_TRUE(host.game().unknownNames().empty()) << "every name is one the game has";
  // Prints the whole trace; each note follows its call as a line starting with "^ ".
  const std::string printed = sim::describeCalls(host.game().trace(), 0, host.game().trace().size(),
                                                 notes, host.game().callers());
  for (const char* line :
       {"^ WEAPON_RIFLE_VARMINT does not fire AMMO_RIFLE: the game does nothing",
        "^ WEAPON_RIFLE_VARMINT is a weapon, and WEAPON::_ENABLE_AMMO_TYPE_FOR_PED takes an "
        "ammunition type: the game does nothing",
        "^ AMMO_RIFLE is an ammunition type, and WEAPON::IS_WEAPON_RIFLE takes a weapon"}) {
    EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
  }
}

// The second print shows nothing, since the text has been displayed already; after the text itself
// is cleared, the third print has nothing to show, so "hello" appears once.
TEST(Rules, TheObjectiveLineShowsEachSetTextOnce) {
  sim::ScriptHost host;
  const char text[] = "hello";
  // The text goes in as a pointer to its characters.
  callNative(sim::nativeHash("UILOG::_UILOG_SET_CACHED_OBJECTIVE"), static_cast<const void*>(text));
  callNative(sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"));
  callNative(sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"));
  callNative(sim::nativeHash("UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE"));
  callNative(sim::nativeHash("UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE"));
  callNative(sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"));
  EXPECT_EQ(host.game().screenMessages(), std::vector<std::string>{"hello"});
}

// The natives a mission arms its people with, called as a game script calls
// them: under its own caller, so that they change the ped and leave the
// record of the plug-in's work alone.
TEST(Rules, TheNativesMissionsArmWithChangeThePedAsTheGameDoes) {
  sim::ScriptHost host;
  sim::Game& game = host.game();
  sim::World& world = game.world();
  world.addPed({.handle = 5, .model = "CS_billwilliamson"});
  world.addPed({.handle = 6, .human = false, .model = "A_C_Horse_KentuckySaddle_Black"});
  // The added caller stands apart from the plug-in's, and every call made through natives is
  // traced under it.
  const sim::CallerId caller = game.addCaller("a test script");
  const sim::ScriptNatives natives(game, caller);
  auto hash = [](const char* name) { return sim::gameNameHash(name); };

  const uint32_t bill = natives(sim::nativeHash("ENTITY::GET_ENTITY_MODEL"), 5);
  const uint32_t horse = natives(sim::nativeHash("ENTITY::GET_ENTITY_MODEL"), 6);
  EXPECT_EQ(bill, hash("CS_billwilliamson"));
  EXPECT_EQ(natives(sim::nativeHash("PED::_IS_THIS_MODEL_A_HORSE"), bill), 0u);
  EXPECT_EQ(natives(sim::nativeHash("PED::_IS_THIS_MODEL_A_HORSE"), horse), 1u);
  // A horse model has no default collection, so the query answers 0.
  EXPECT_EQ(natives(sim::nativeHash("WEAPON::_GET_DEFAULT_PED_WEAPON_COLLECTION"), horse), 0u);
  const uint32_t collection =
      natives(sim::nativeHash("WEAPON::_GET_DEFAULT_PED_WEAPON_COLLECTION"), bill);
  // The collection adds both of Bill's weapons to carried and puts neither in hand.
  natives(sim::nativeHash("WEAPON::_GIVE_WEAPON_COLLECTION_TO_PED"), 5, collection);
  const sim::Ped& ped = *world.findPed(5);
  EXPECT_EQ(ped.carried, (std::vector<std::string>{"WEAPON_REVOLVER_SCHOFIELD_BILL",
                                                   "WEAPON_MELEE_KNIFE_BILL"}));
  EXPECT_EQ(ped.currentWeapon, "") << "a collection goes into the holsters";

  // GET_CURRENT_PED_WEAPON writes the weapon hash through the pointer and answers whether anything
  // sits at the attach point; when nothing does, it answers 0 and writes the hash of
  // WEAPON_UNARMED.
  auto inHand = [&](int32_t attachPoint) {
    uint64_t weapon = 0;
    const uint32_t any = natives(sim::nativeHash("WEAPON::GET_CURRENT_PED_WEAPON"), 5, &weapon,
                                 true, attachPoint, false);
    return std::pair(any, static_cast<uint32_t>(weapon));
  };
  EXPECT_EQ(inHand(0), std::pair(0u, hash("WEAPON_UNARMED")));
  const uint32_t lasso = hash("WEAPON_LASSO");
  EXPECT_EQ(natives(sim::nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), 5, lasso, 0, false), 0u);
  // The third argument asks for 1 round; inHandNow, inHolster and attachPoint fill the fourth to
  // sixth, and the reason is the ADD_REASON_DEFAULT hash.
  auto give = [&](uint32_t weapon, bool inHandNow, bool inHolster, int32_t attachPoint) {
    natives(sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"), 5, weapon, 1, inHandNow, inHolster,
            attachPoint, false, 0.5f, 1.0f, hash("ADD_REASON_DEFAULT"), false, 0.0f, false);
  };
  // Into holster 2 only: the lasso becomes carried while the hand stays empty.
  give(lasso, false, true, 2);
  EXPECT_EQ(natives(sim::nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), 5, lasso, 0, false), 1u);
  EXPECT_EQ(inHand(0).second, hash("WEAPON_UNARMED")) << "into the holster: the hand stays";
  EXPECT_EQ(inHand(2), std::pair(1u, lasso));
  give(hash("WEAPON_REVOLVER_SCHOFIELD_BILL"), true, false, 0);
  EXPECT_EQ(inHand(0), std::pair(1u, hash("WEAPON_REVOLVER_SCHOFIELD_BILL"))) << "in hand at once";
  // inHandFrom records which caller put the weapon in hand.
  EXPECT_EQ(ped.inHandFrom, caller);
  // wasRearmed follows only the plug-in's calls, so this caller's grant leaves it false.
  EXPECT_FALSE(ped.wasRearmed()) << "the record is of the plug-in's work";

  // Put away: the hand empty, the weapon still carried; then drawn again.
  const uint32_t schofield = hash("WEAPON_REVOLVER_SCHOFIELD_BILL");
  // Asking for WEAPON_UNARMED empties the hand but keeps the revolver among the weapons carried.
  natives(sim::nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), 5, hash("WEAPON_UNARMED"), true, 0,
          false, false);
  EXPECT_EQ(inHand(0), std::pair(0u, hash("WEAPON_UNARMED")));
  EXPECT_TRUE(ped.carries("WEAPON_REVOLVER_SCHOFIELD_BILL"));
  natives(sim::nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), 5, schofield, true, 0, false, false);
  EXPECT_EQ(inHand(0), std::pair(1u, schofield));
  give(hash("WEAPON_UNARMED"), true, false, 0);
  EXPECT_FALSE(ped.carries("WEAPON_UNARMED")) << "the empty hand is no weapon to give";

  // The most rounds: a gun's, a thrown weapon's, none for a tool.
  for (const auto& [weapon, most] :
       {std::pair("WEAPON_REPEATER_CARBINE", 100), std::pair("WEAPON_THROWN_DYNAMITE", 10),
        std::pair("WEAPON_LASSO", 0)}) {
    // Preset to a non-zero value, so the lasso's 0 proves the native wrote it; the reply is 1 only
    // when some rounds can be carried.
    uint64_t rounds = 0xffffffff;
    const uint32_t any = natives(sim::nativeHash("WEAPON::GET_MAX_AMMO"), 5, &rounds, hash(weapon));
    EXPECT_EQ(rounds, static_cast<uint64_t>(most)) << weapon;
    EXPECT_EQ(any, most > 0 ? 1u : 0u) << weapon;
  }

  // A remove-all empties the hand and every holster.
  give(hash("WEAPON_BOW"), false, true, 7);
  give(hash("WEAPON_RIFLE_SPRINGFIELD"), false, true, 9);
  // Point 0 still holds the revolver, since giving WEAPON_UNARMED added nothing, and points 2, 7
  // and 9 hold the lasso, bow and rifle.
  ASSERT_EQ(ped.held.size(), 4u) << "the hand and the holsters 2, 7 and 9 hold something";
  // Afterwards nothing may remain carried, in hand or at any attach point.
  natives(sim::nativeHash("WEAPON::REMOVE_ALL_PED_WEAPONS"), 5, true, true);
  EXPECT_TRUE(ped.carried.empty());
  EXPECT_EQ(ped.currentWeapon, "");
  for (const int32_t attachPoint : {0, 2, 7, 9}) {
    EXPECT_EQ(inHand(attachPoint), std::pair(0u, hash("WEAPON_UNARMED")))
        << "attach point " << attachPoint << " still holds a weapon";
  }
  EXPECT_TRUE(ped.held.empty());
  // Both calls leave their mark on the world: the ped becomes a mission entity and the mission
  // flag is raised.
  natives(sim::nativeHash("ENTITY::SET_ENTITY_AS_MISSION_ENTITY"), 5, true, true);
  EXPECT_TRUE(ped.missionEntity);
  natives(sim::nativeHash("MISC::SET_MISSION_FLAG"), true);
  EXPECT_TRUE(world.missionFlag());

  ASSERT_FALSE(game.trace().empty());
  // The last traced call belongs to the test script's caller.
  EXPECT_EQ(game.trace().back().caller, caller);
  // callCount counts the plug-in's calls only, so it stays at 0 here.
  EXPECT_EQ(game.callCount(), 0u) << "none of them the plug-in's";
  // The range from size - 1 to size prints only the last call, with the caller's label in front.
  const std::string printed = sim::describeCalls(game.trace(), game.trace().size() - 1,
                                                 game.trace().size(), game.notes(), game.callers());
  EXPECT_EQ(printed, "a test script: MISC::SET_MISSION_FLAG(1)\n");
}

}  // namespace
