// The natives the simulated game knows: one row each, with its hash, its
// name in the community's native database, how many arguments the game
// reads, the rule that answers it and changes the world (sim/rules.h), what
// that rule does and the evidence for it, and what its address argument
// points to. The dispatcher, the trace printer,
// the tests and the fuzz targets all name natives through this table, by
// nativeHash("NAMESPACE::NAME"); a test checks it against
// sim/data/natives.tsv.
//
// Adding a native is one row here and one rule in sim/rules.h. The health
// that reinforcement sets is
//   {0xac2767ed8bdfab15, "ENTITY::SET_ENTITY_HEALTH", 3, rules::setEntityHealth,
//    "sets the health, cut to the cap", "fact 4; choice: ..."},
// with rules::setEntityHealth written beside the ped's other rules.
//
// Constant data: safe to read from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sim/rules.h"

namespace sim {

// What a native's one address argument points to, if it has one; every
// other argument is a 32-bit value.
enum class Address { None, Text, Buffer };

struct NativeInfo {
  uint64_t hash;
  std::string_view name;  // NAMESPACE::NAME
  size_t argc;
  Rule rule;
  std::string_view does;  // the rule, in one line
  // Where the rule comes from, items apart by "; ": a fact or fault of
  // sim/data/README.md by number ("fact 4", "facts 16, 17", "fault 1"), a
  // data file ("weapons.tsv"), or, where the data leaves the game's
  // behaviour open, "choice: " and why.
  std::string_view evidence;
  Address address = Address::None;
  size_t addressArg = 0;  // position of the address argument
};

inline constexpr NativeInfo kNativeTable[] = {
    {0xd42bd6eb2e0f1677, "ENTITY::DOES_ENTITY_EXIST", 1, rules::doesEntityExist,
     "yes while the handle's slot is in use under the handle's reuse counter", "facts 16, 17"},
    {0xac2767ed8bdfab15, "ENTITY::SET_ENTITY_HEALTH", 3, rules::setEntityHealth,
     "sets the health, cut to the cap",
     "fact 4; choice: the health never stands above the cap, as a player sees it on the health "
     "bar"},
    {0xfd340785adf8cfb7, "MISC::GET_HASH_KEY", 1, rules::getHashKey,
     "Jenkins one-at-a-time over the lower-cased text", "weapons.tsv; ammo.tsv", Address::Text, 0},
    {0x5ba652a0cd14df2f, "PED::ADD_ARMOUR_TO_PED", 2, rules::addArmourToPed,
     "adds the amount to the ped's armour",
     "fact 5; choice: armour adds up without a cap, and nothing else reads it: no published fact "
     "tells the cap or what armour stops"},
    {0x23f8f5fc7e8c4a6b, "PED::GET_PED_NEARBY_PEDS", 4, rules::getPedNearbyPeds,
     "writes the peds near the player into the script array, as many as its header has room for, "
     "and answers how many it found",
     "fact 15; choice: the count is every ped found, written or not, so that a caller can tell it "
     "ran short of room",
     Address::Buffer, 1},
    {0x7dbdd04862d95f04, "PED::GET_PED_RELATIONSHIP_GROUP_HASH", 1,
     rules::getPedRelationshipGroupHash, "the hash of the group the ped is in",
     "fault 1; relationship-groups.tsv"},
    {0x12534c348c6cb68b, "PED::IS_PED_A_PLAYER", 1, rules::isPedAPlayer,
     "yes for the player's ped and for other players", "natives.tsv"},
    {0xb980061da992779d, "PED::IS_PED_HUMAN", 1, rules::isPedHuman,
     "yes for people, no for animals", "natives.tsv"},
    {0x9f7794730795e019, "PED::SET_PED_COMBAT_ATTRIBUTES", 3, rules::setPedCombatAttributes,
     "switches the combat attribute on or off (50: may charge)", "fact 15"},
    {0xf5f6378c4f3419d3, "PED::SET_PED_MAX_HEALTH", 2, rules::setPedMaxHealth,
     "sets the cap; a health above it comes down to it",
     "fact 4; choice: the health never stands above the cap, as a player sees it on the health "
     "bar"},
    {0x3cc4a718c258bdd0, "PED::_GET_DEFAULT_RELATIONSHIP_GROUP_HASH", 1,
     rules::getDefaultRelationshipGroupHash,
     "a ped model's default group; 0 for anything else, a ped handle included", "fault 1"},
    {0x096275889b8e0ee0, "PLAYER::PLAYER_PED_ID", 0, rules::playerPedId, "the player's ped",
     "natives.tsv"},
    {0xdff0d417277b41f8, "UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE", 0,
     rules::uilogClearCachedObjective, "clears the objective line's text", "natives.tsv"},
    {0xa3108d6981a5cadb, "UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE", 0,
     rules::uilogClearHasDisplayedCachedObjective, "lets the objective line show its text again",
     "natives.tsv"},
    {0xe9990552dec71600, "UILOG::_UILOG_PRINT_CACHED_OBJECTIVE", 0,
     rules::uilogPrintCachedObjective, "shows the objective line's text, once until cleared",
     "natives.tsv; choice: a text is shown once per setting, so that a message never repeats by "
     "itself"},
    {0xfa233f8fe190514c, "UILOG::_UILOG_SET_CACHED_OBJECTIVE", 1, rules::uilogSetCachedObjective,
     "sets the objective line's text", "natives.tsv", Address::Text, 0},
    {0x5e3bddbcb83f3d84, "WEAPON::GIVE_WEAPON_TO_PED", 13, rules::giveWeaponToPed,
     "the ped carries the weapon at the attach point, with ammoCount rounds of its plain "
     "ammunition in the pouch, or for a thrown weapon that many in hand",
     "fact 3; weapon-ammo.tsv; choice: an off-hand grant needs no dual-wield permission, since the "
     "game's scripts give second revolvers without asking for one; a negative count gives no "
     "rounds"},
    {0xcb690f680a3ea971, "WEAPON::IS_PED_ARMED", 2, rules::isPedArmed,
     "yes when something the ped carries, holstered or not, is of a kind the mask asks for: 1 "
     "melee, 2 thrown, 4 guns and bows",
     "fact 15; choice: the bits as the same engine's earlier game documents them, and a holstered "
     "weapon counts, as a player counts a holstered gun as armed"},
    {0xf29a186ed428b552, "WEAPON::IS_PED_CARRYING_WEAPON", 2, rules::isPedCarryingWeapon,
     "yes when the ped carries the weapon", "natives.tsv"},
    {0x705be297eebdb95d, "WEAPON::IS_WEAPON_A_GUN", 1, rules::isWeaponAGun,
     "yes for revolvers, pistols, repeaters, rifles, sniper rifles, shotguns and bows",
     "weapons.tsv; choice: bows count as guns, since the game's scripts write IS_WEAPON_A_GUN(w) "
     "&& !IS_WEAPON_BOW(w)"},
    {0xc4dec3ca8c365a5d, "WEAPON::IS_WEAPON_BOW", 1, rules::isWeaponBow, "yes for the bow group",
     "weapons.tsv"},
    {0x959383dcd42040da, "WEAPON::IS_WEAPON_MELEE_WEAPON", 1, rules::isWeaponMeleeWeapon,
     "yes for the melee group",
     "weapons.tsv; choice: the cleaver and the hatchets are in the thrown group, with ammunition "
     "of their own, so they are thrown weapons"},
    {0xddc64f5e31eedab6, "WEAPON::IS_WEAPON_PISTOL", 1, rules::isWeaponPistol,
     "yes for the pistol group", "weapons.tsv"},
    {0xddb2578e95ef7138, "WEAPON::IS_WEAPON_REPEATER", 1, rules::isWeaponRepeater,
     "yes for the repeater group", "weapons.tsv"},
    {0xc212f1d05a8232bb, "WEAPON::IS_WEAPON_REVOLVER", 1, rules::isWeaponRevolver,
     "yes for the revolver group", "weapons.tsv"},
    {0x0a82317b7ebfc420, "WEAPON::IS_WEAPON_RIFLE", 1, rules::isWeaponRifle,
     "yes for the rifle and sniper rifle groups", "weapons.tsv; fact 13"},
    {0xc75386174ece95d5, "WEAPON::IS_WEAPON_SHOTGUN", 1, rules::isWeaponShotgun,
     "yes for the shotgun group", "weapons.tsv"},
    {0xcef4c65de502d367, "WEAPON::MAKE_PED_DROP_WEAPON", 5, rules::makePedDropWeapon,
     "the ped lets go of what it holds at the attach point, which leaves what it carries",
     "fact 6"},
    {0xadf692b254977c0c, "WEAPON::SET_CURRENT_PED_WEAPON", 6, rules::setCurrentPedWeapon,
     "equips the weapon at the attach point, if the ped carries it",
     "fact 7; choice: a weapon the ped does not carry is not equipped, as a player cannot draw a "
     "gun they do not have"},
    {0x5fd1e1f011e76d7e, "WEAPON::SET_PED_AMMO_BY_TYPE", 3, rules::setPedAmmoByType,
     "sets the pouch's rounds of the type", "natives.tsv; ammo.tsv"},
    {0x106a811c6d3035f3, "WEAPON::_ADD_AMMO_TO_PED_BY_TYPE", 4, rules::addAmmoToPedByType,
     "adds rounds of the type to the pouch",
     "fact 3; ammo.tsv; choice: the pouch takes any type the game has, fired by a weapon the ped "
     "carries or not, as the player's satchel does"},
    {0x3b7b7908b7adfb4b, "WEAPON::_ENABLE_AMMO_TYPE_FOR_PED", 2, rules::enableAmmoTypeForPed,
     "enables an ammunition type for the ped; a weapon's hash does nothing", "fact 8"},
    {0x23fb9faca28779c1, "WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON", 3,
     rules::enableAmmoTypeForPedWeapon, "enables the type for the weapon, if the weapon fires it",
     "weapon-ammo.tsv; choice: the game's scripts never call it (fact 8), so it does what its name "
     "says, within what the weapon fires"},
    {0xaa5a52204e077883, "WEAPON::_DISABLE_AMMO_TYPE_FOR_PED", 2, rules::disableAmmoTypeForPed,
     "disables an ammunition type for the ped", "fact 8"},
    {0x6ad66548840472e5, "WEAPON::_IS_WEAPON_SNIPER", 1, rules::isWeaponSniper,
     "yes for the sniper rifle group", "weapons.tsv"},
    {0x83b8d50eb9446bba, "WEAPON::_SET_ALLOW_DUAL_WIELD", 2, rules::setAllowDualWield,
     "records whether the ped may hold a weapon in each hand",
     "choice: nothing else reads it, since no published fact says what the game does without it"},
    {0xcc9c4393523833e2, "WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON", 3, rules::setAmmoTypeForPedWeapon,
     "the weapon fires that type from then on, if it fires it at all", "fact 8; weapon-ammo.tsv"},
};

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

}  // namespace sim
