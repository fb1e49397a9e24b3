// The natives the simulated game knows: one row each, with its name in the
// community's native database, the rule that answers it and changes the
// world (sim/game/rules.h), what that rule does and the evidence for it.
// Each native's hash, argument count and address argument come from
// sim/game/data/natives.tsv (sim/game/game_data.h, generated), joined to its
// row by name when this compiles: a row the data does not have, or a native
// of the data without a row, does not build. The dispatcher, the trace
// printer, the tests and the fuzz targets all name natives through this
// table, by nativeHash("NAMESPACE::NAME").
//
// A new native of the plug-in takes: its rows in the data files, copied from
// the research (natives.tsv, call-sites.tsv, call-shapes.tsv); its row here
// and its rule, declared in sim/game/rules.h and written in the
// sim/game/rules_*.cpp of what it touches; the plug-in's constant in
// host/native_hashes.h, under a line naming it, which every build ties to
// natives.tsv. A native whose first argument is a ped or entity also says
// what it does to a body (OnCorpse), or the table does not build. The health
// that reinforcement sets is
//   {"ENTITY::SET_ENTITY_HEALTH", rules::setEntityHealth,
//    "sets the health, cut to the cap", "fact 4; choice: ...",
//    OnCorpse::LeavesAsItLies, kLeftAsItLies},
//
// Constant data: safe to read from any thread.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/game/game_data.h"
#include "sim/game/rules.h"

namespace sim {

// What a native does when the ped it acts on lies dead.
enum class OnCorpse {
  NoPed,           // it acts on no ped
  Meets,           // asked of every ped met, dead or alive: not a call to a corpse
  Answers,         // answers as for the living; a call to a corpse
  LeavesAsItLies,  // changes nothing on a body; a call to a corpse
};

// The evidence of each way, the same for every native it applies to.
inline constexpr std::string_view kMet =
    "fact 20; choice: asked of every ped the census lists, dead or alive, as the game's scripts "
    "ask it before they use a ped";
inline constexpr std::string_view kAnsweredAsAlive =
    "fact 20; choice: a body keeps its group, its kind and what it carries, as the game's "
    "scripts assume when they ask it after the nearby-peds query";
inline constexpr std::string_view kLeftAsItLies =
    "fact 21; choice: what it does to a body is not published, and the game's scripts ask "
    "whether a ped is dead before they arm it, so the body is left as it lies and the call "
    "counted";

// A native's rule, as written here.
struct NativeRule {
  std::string_view name;  // NAMESPACE::NAME
  Rule rule;
  std::string_view does;  // the rule, in one line
  // Where the rule comes from, items apart by "; ": a fact or fault of
  // sim/game/data/README.md by number ("fact 4", "facts 16, 17", "fault 1"),
  // a data file ("weapons.tsv"), or, where the data leaves the game's
  // behaviour open, "choice: " and why.
  std::string_view evidence;
  // For a native that acts on a ped: what it does to a body, and why.
  OnCorpse corpse = OnCorpse::NoPed;
  std::string_view corpseEvidence = {};
};

inline constexpr NativeRule kNativeRules[] = {
    {"ENTITY::DOES_ENTITY_EXIST", rules::doesEntityExist,
     "yes while the handle's slot is in use under the handle's reuse counter", "facts 16, 17",
     OnCorpse::Meets, kMet},
    {"ENTITY::IS_ENTITY_DEAD", rules::isEntityDead, "yes for a dead or dying ped", "facts 20, 21",
     OnCorpse::Meets, kMet},
    {"ENTITY::GET_ENTITY_MODEL", rules::getEntityModel, "the hash of the ped's model",
     "natives.tsv", OnCorpse::Answers, kAnsweredAsAlive},
    {"ENTITY::IS_ENTITY_A_MISSION_ENTITY", rules::isEntityAMissionEntity,
     "yes for a ped a mission's script created and owns", "fact 22", OnCorpse::Meets, kMet},
    {"ENTITY::SET_ENTITY_AS_MISSION_ENTITY", rules::setEntityAsMissionEntity,
     "the calling script takes the ped as its own: a mission entity", "fact 22",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"ENTITY::SET_ENTITY_HEALTH", rules::setEntityHealth, "sets the health, cut to the cap",
     "fact 4; choice: the health never stands above the cap, as a player sees it on the health "
     "bar",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"MISC::GET_HASH_KEY", rules::getHashKey, "Jenkins one-at-a-time over the lower-cased text",
     "weapons.tsv; ammo.tsv"},
    {"MISC::GET_MISSION_FLAG", rules::getMissionFlag, "yes while a story mission runs", "fact 22"},
    {"MISC::SET_MISSION_FLAG", rules::setMissionFlag, "sets whether a mission runs", "fact 22"},
    {"PED::ADD_ARMOUR_TO_PED", rules::addArmourToPed, "adds the amount to the ped's armour",
     "fact 5; choice: armour adds up without a cap, and nothing else reads it: no published fact "
     "tells the cap or what armour stops",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"PED::GET_PED_NEARBY_PEDS", rules::getPedNearbyPeds,
     "writes the peds near the player into the script array, as many as its header has room for, "
     "and answers how many it found",
     "fact 15; choice: the count is every ped found, written or not, so that a caller can tell it "
     "ran short of room",
     OnCorpse::Meets, kMet},
    {"PED::GET_PED_RELATIONSHIP_GROUP_HASH", rules::getPedRelationshipGroupHash,
     "the hash of the group the ped is in", "fault 1; relationship-groups.tsv", OnCorpse::Answers,
     kAnsweredAsAlive},
    {"PED::IS_PED_A_PLAYER", rules::isPedAPlayer, "yes for the player's ped and for other players",
     "natives.tsv", OnCorpse::Meets, kMet},
    {"PED::IS_PED_HUMAN", rules::isPedHuman, "yes for people, no for animals", "natives.tsv",
     OnCorpse::Answers, kAnsweredAsAlive},
    {"PED::SET_PED_COMBAT_ATTRIBUTES", rules::setPedCombatAttributes,
     "switches the combat attribute on or off (50: may charge)", "fact 15",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"PED::SET_PED_MAX_HEALTH", rules::setPedMaxHealth,
     "sets the cap; a health above it comes down to it",
     "fact 4; choice: the health never stands above the cap, as a player sees it on the health "
     "bar",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"PED::_GET_DEFAULT_RELATIONSHIP_GROUP_HASH", rules::getDefaultRelationshipGroupHash,
     "a ped model's default group; 0 for anything else, a ped handle included", "fault 1"},
    {"PED::_IS_THIS_MODEL_A_HORSE", rules::isThisModelAHorse, "yes for a horse's model",
     "natives.tsv; fact 19; choice: the models are the simulator's own table "
     "(sim/game/ped_models.cpp), since the game's model data is not published"},
    {"PLAYER::PLAYER_PED_ID", rules::playerPedId, "the player's ped", "natives.tsv"},
    {"UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE", rules::uilogClearCachedObjective,
     "clears the objective line's text", "natives.tsv"},
    {"UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE",
     rules::uilogClearHasDisplayedCachedObjective, "lets the objective line show its text again",
     "natives.tsv"},
    {"UILOG::_UILOG_PRINT_CACHED_OBJECTIVE", rules::uilogPrintCachedObjective,
     "shows the objective line's text, once until cleared",
     "natives.tsv; choice: a text is shown once per setting, so that a message never repeats by "
     "itself"},
    {"UILOG::_UILOG_SET_CACHED_OBJECTIVE", rules::uilogSetCachedObjective,
     "sets the objective line's text", "natives.tsv"},
    {"WEAPON::GIVE_WEAPON_TO_PED", rules::giveWeaponToPed,
     "the ped carries the weapon at the attach point, with ammoCount rounds of its plain "
     "ammunition in the pouch, or for a thrown weapon that many in hand; forced into the hand at "
     "the main hand it is in hand at once",
     "fact 3; weapon-ammo.tsv; choice: an off-hand grant needs no dual-wield permission, since the "
     "game's scripts give second revolvers without asking for one; a negative count gives no "
     "rounds; choice: a weapon given into the holster (forceInHolster, fact 19) leaves what is "
     "in hand as it was, and one forced into the main hand is in hand at once, since grays1.c "
     "asks for the lasso as current right after it gives it in hand (fact 19)",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::GET_CURRENT_PED_WEAPON", rules::getCurrentPedWeapon,
     "writes the hash of the weapon at the attach point into the script's variable (at the main "
     "hand, the one in hand; WEAPON_UNARMED's for none) and answers whether there is one",
     "natives.tsv; fact 19; choice: an empty hand reads as WEAPON_UNARMED, which the scripts "
     "compare the answer with",
     OnCorpse::Answers, kAnsweredAsAlive},
    {"WEAPON::HAS_PED_GOT_WEAPON", rules::hasPedGotWeapon,
     "yes when the ped carries the weapon, in hand or not", "natives.tsv; fact 19",
     OnCorpse::Answers, kAnsweredAsAlive},
    {"WEAPON::IS_PED_ARMED", rules::isPedArmed,
     "yes when something the ped carries, holstered or not, is of a kind the mask asks for: 1 "
     "melee, 2 thrown, 4 guns and bows",
     "fact 15; choice: the bits as the same engine's earlier game documents them, and a holstered "
     "weapon counts, as a player counts a holstered gun as armed",
     OnCorpse::Answers, kAnsweredAsAlive},
    {"WEAPON::IS_PED_CARRYING_WEAPON", rules::isPedCarryingWeapon,
     "yes when the ped carries the weapon", "natives.tsv", OnCorpse::Answers, kAnsweredAsAlive},
    {"WEAPON::IS_WEAPON_A_GUN", rules::isWeaponAGun,
     "yes for revolvers, pistols, repeaters, rifles, sniper rifles, shotguns and bows",
     "weapons.tsv; choice: bows count as guns, since the game's scripts write IS_WEAPON_A_GUN(w) "
     "&& !IS_WEAPON_BOW(w)"},
    {"WEAPON::IS_WEAPON_BOW", rules::isWeaponBow, "yes for the bow group", "weapons.tsv"},
    {"WEAPON::IS_WEAPON_MELEE_WEAPON", rules::isWeaponMeleeWeapon, "yes for the melee group",
     "weapons.tsv; choice: the cleaver and the hatchets are in the thrown group, with ammunition "
     "of their own, so they are thrown weapons"},
    {"WEAPON::IS_WEAPON_PISTOL", rules::isWeaponPistol, "yes for the pistol group", "weapons.tsv"},
    {"WEAPON::IS_WEAPON_REPEATER", rules::isWeaponRepeater, "yes for the repeater group",
     "weapons.tsv"},
    {"WEAPON::IS_WEAPON_REVOLVER", rules::isWeaponRevolver, "yes for the revolver group",
     "weapons.tsv"},
    {"WEAPON::IS_WEAPON_RIFLE", rules::isWeaponRifle, "yes for the rifle and sniper rifle groups",
     "weapons.tsv; fact 13"},
    {"WEAPON::IS_WEAPON_SHOTGUN", rules::isWeaponShotgun, "yes for the shotgun group",
     "weapons.tsv"},
    {"WEAPON::MAKE_PED_DROP_WEAPON", rules::makePedDropWeapon,
     "the ped lets go of what it holds at the attach point, which leaves what it carries; a "
     "hand that held it is empty",
     "fact 6; choice: the weapon leaves the inventory and not only the hand, since the ped lets "
     "it fall to the ground and a weapon on the ground is no longer carried",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::REMOVE_ALL_PED_WEAPONS", rules::removeAllPedWeapons,
     "takes every weapon the ped carries, the one in hand with them",
     "natives.tsv; fact 23; choice: the pouch's rounds stay, since no published fact says they "
     "go with the weapons",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::SET_CURRENT_PED_WEAPON", rules::setCurrentPedWeapon,
     "equips the weapon at the attach point, if the ped carries it",
     "fact 7; choice: a weapon the ped does not carry is not equipped, as a player cannot draw a "
     "gun they do not have",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::SET_PED_AMMO_BY_TYPE", rules::setPedAmmoByType, "sets the pouch's rounds of the type",
     "natives.tsv; ammo.tsv", OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::_ADD_AMMO_TO_PED_BY_TYPE", rules::addAmmoToPedByType,
     "adds rounds of the type to the pouch",
     "fact 3; ammo.tsv; choice: the pouch takes any type the game has, fired by a weapon the ped "
     "carries or not, as the player's satchel does",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::_ENABLE_AMMO_TYPE_FOR_PED", rules::enableAmmoTypeForPed,
     "enables an ammunition type for the ped; a weapon's hash does nothing", "fact 8",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON", rules::enableAmmoTypeForPedWeapon,
     "enables the type for the weapon, if the weapon fires it",
     "weapon-ammo.tsv; choice: the game's scripts never call it (fact 8), so it does what its name "
     "says, within what the weapon fires",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::_DISABLE_AMMO_TYPE_FOR_PED", rules::disableAmmoTypeForPed,
     "disables an ammunition type for the ped", "fact 8", OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::_GET_DEFAULT_PED_WEAPON_COLLECTION", rules::getDefaultPedWeaponCollection,
     "the default weapon collection of a ped model; 0 for a model without one",
     "fact 23; choice: which model has which collection is the simulator's own table "
     "(sim/game/ped_models.cpp), since the game's data files are not published"},
    {"WEAPON::_GIVE_WEAPON_COLLECTION_TO_PED", rules::giveWeaponCollectionToPed,
     "the ped carries every weapon of the collection, holstered; what is in hand stays",
     "fact 23; choice: what a collection holds is not published: each of the simulator's holds "
     "the named sidearm and knife its person is known by, and a creation arms a ped with it "
     "before any script draws a weapon, so nothing is put in hand",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::_IS_WEAPON_SNIPER", rules::isWeaponSniper, "yes for the sniper rifle group",
     "weapons.tsv"},
    {"WEAPON::_SET_ALLOW_DUAL_WIELD", rules::setAllowDualWield,
     "records whether the ped may hold a weapon in each hand",
     "choice: nothing else reads it, since no published fact says what the game does without it",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
    {"WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON", rules::setAmmoTypeForPedWeapon,
     "the weapon fires that type from then on, if it fires it at all", "fact 8; weapon-ammo.tsv",
     OnCorpse::LeavesAsItLies, kLeftAsItLies},
};

// A native as the game knows it: the data's facts and the rule's row.
struct NativeInfo {
  uint64_t hash = 0;
  std::string_view name;  // NAMESPACE::NAME
  size_t argc = 0;
  Rule rule = nullptr;
  std::string_view does;
  std::string_view evidence;
  Address address = Address::None;
  size_t addressArg = 0;  // position of the address argument
  OnCorpse corpse = OnCorpse::NoPed;
  std::string_view corpseEvidence;
};

namespace detail {

// A native's name as a template argument, so that a compiler's message about
// a row names the native: NativeWithoutRow<NativeName<...>{"NS::NAME"}>.
template <size_t N>
struct NativeName {
  char text[N]{};
};
template <size_t N>
consteval NativeName<N + 1> nativeName(std::string_view name) {
  NativeName<N + 1> out;
  std::copy(name.begin(), name.end(), out.text);
  return out;
}
template <NativeName name>
struct NativeWithoutRow {
  static_assert(name.text[0] == '\0', "this native of natives.tsv has no row in kNativeRules");
  static constexpr bool kNamed = true;
};
template <NativeName name>
struct RowWithoutNative {
  static_assert(name.text[0] == '\0', "this row of kNativeRules names no native of natives.tsv");
  static constexpr bool kNamed = true;
};

// The first of `named` whose name none of `among` has, or named's size: a
// native of the data without a row, or a row without a native.
template <typename Named, typename Among>
consteval size_t firstNameMissing(const Named& named, const Among& among) {
  for (size_t k = 0; k < std::size(named); ++k) {
    bool found = false;
    for (const auto& other : among) {
      found = found || other.name == named[k].name;
    }
    if (!found) {
      return k;
    }
  }
  return std::size(named);
}
inline constexpr size_t kMissingRow = firstNameMissing(kGameNatives, kNativeRules);
inline constexpr size_t kMissingNative = firstNameMissing(kNativeRules, kGameNatives);
inline constexpr std::string_view kMissingRowName =
    kMissingRow < std::size(kGameNatives) ? kGameNatives[kMissingRow].name : "";
inline constexpr std::string_view kMissingNativeName =
    kMissingNative < std::size(kNativeRules) ? kNativeRules[kMissingNative].name : "";
static_assert(NativeWithoutRow<nativeName<kMissingRowName.size()>(kMissingRowName)>::kNamed);
static_assert(RowWithoutNative<nativeName<kMissingNativeName.size()>(kMissingNativeName)>::kNamed);

consteval std::array<NativeInfo, std::size(kNativeRules)> joinNatives() {
  static_assert(std::size(kGameNatives) == std::size(kNativeRules),
                "every native of natives.tsv has its row in kNativeRules, and no other");
  std::array<NativeInfo, std::size(kNativeRules)> table{};
  for (size_t i = 0; i < table.size(); ++i) {
    const NativeRule& row = kNativeRules[i];
    // By index, not by pointer: GCC's sanitizers make a pointer test
    // unfit for a constant expression.
    size_t found = std::size(kGameNatives);
    for (size_t k = 0; k < std::size(kGameNatives); ++k) {
      found = kGameNatives[k].name == row.name ? k : found;
    }
    if (found == std::size(kGameNatives)) {
      throw "a rule for a native that natives.tsv does not have";
    }
    const GameNative& data = kGameNatives[found];
    if (data.actsOnPed != (row.corpse != OnCorpse::NoPed)) {
      throw "a native that acts on a ped says what it does to a body, and only such a native";
    }
    for (size_t j = 0; j < i; ++j) {
      if (table[j].name == row.name) {
        throw "two rows for one native";
      }
    }
    table[i] = {data.hash,    row.name,     data.argc,       row.rule,   row.does,
                row.evidence, data.address, data.addressArg, row.corpse, row.corpseEvidence};
  }
  return table;
}
}  // namespace detail

// Every native the game knows, in the order of kNativeRules.
inline constexpr std::array<NativeInfo, std::size(kNativeRules)> kNativeTable =
    detail::joinNatives();

// The entry for a hash, or null when the game has no such native.
constexpr const NativeInfo* findNative(uint64_t hash) {
  for (const NativeInfo& native : kNativeTable) {
    if (native.hash == hash) {
      return &native;
    }
  }
  return nullptr;
}

// Whether a native is one of the game's class tests of a weapon
// (IS_WEAPON_*): each takes a weapon's hash and answers from its group.
constexpr bool isClassTest(const NativeInfo& native) {
  return native.name.starts_with("WEAPON::IS_WEAPON_") ||
         native.name.starts_with("WEAPON::_IS_WEAPON_");
}

// The hash of a native named in the table; a name that is not there does
// not compile.
consteval uint64_t nativeHash(std::string_view name) {
  for (const NativeInfo& native : kNativeTable) {
    if (native.name == name) {
      return native.hash;
    }
  }
  throw "no native of that name";
}

// Every native, with its rule and the evidence the rule rests on, one
// paragraph each: what randomizer_demo --rules prints.
std::string describeRules();

}  // namespace sim
