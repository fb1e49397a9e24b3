// The natives the simulated game knows: one row each, with its hash, its
// name in the community's native database, how many arguments the game
// reads, the rule that answers it and changes the world (sim/rules.h), and
// what its address argument points to. The dispatcher, the trace printer,
// the tests and the fuzz targets all name natives through this table, by
// nativeHash("NAMESPACE::NAME"); a test checks it against
// sim/data/natives.tsv.
//
// Adding a native is one row here and one rule in sim/rules.h. The health
// that reinforcement sets is
//   {0xac2767ed8bdfab15, "ENTITY::SET_ENTITY_HEALTH", 3, rules::setEntityHealth},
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
  Address address = Address::None;
  size_t addressArg = 0;  // position of the address argument
};

inline constexpr NativeInfo kNativeTable[] = {
    {0xd42bd6eb2e0f1677, "ENTITY::DOES_ENTITY_EXIST", 1, rules::doesEntityExist},
    {0xac2767ed8bdfab15, "ENTITY::SET_ENTITY_HEALTH", 3, rules::setEntityHealth},
    {0xfd340785adf8cfb7, "MISC::GET_HASH_KEY", 1, rules::getHashKey, Address::Text, 0},
    {0x5ba652a0cd14df2f, "PED::ADD_ARMOUR_TO_PED", 2, rules::addArmourToPed},
    {0x23f8f5fc7e8c4a6b, "PED::GET_PED_NEARBY_PEDS", 4, rules::getPedNearbyPeds, Address::Buffer,
     1},
    {0x7dbdd04862d95f04, "PED::GET_PED_RELATIONSHIP_GROUP_HASH", 1,
     rules::getPedRelationshipGroupHash},
    {0x12534c348c6cb68b, "PED::IS_PED_A_PLAYER", 1, rules::isPedAPlayer},
    {0xb980061da992779d, "PED::IS_PED_HUMAN", 1, rules::isPedHuman},
    {0x9f7794730795e019, "PED::SET_PED_COMBAT_ATTRIBUTES", 3, rules::setPedCombatAttributes},
    {0xf5f6378c4f3419d3, "PED::SET_PED_MAX_HEALTH", 2, rules::setPedMaxHealth},
    {0x3cc4a718c258bdd0, "PED::_GET_DEFAULT_RELATIONSHIP_GROUP_HASH", 1,
     rules::getDefaultRelationshipGroupHash},
    {0x096275889b8e0ee0, "PLAYER::PLAYER_PED_ID", 0, rules::playerPedId},
    {0xdff0d417277b41f8, "UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE", 0,
     rules::uilogClearCachedObjective},
    {0xa3108d6981a5cadb, "UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE", 0,
     rules::uilogClearHasDisplayedCachedObjective},
    {0xe9990552dec71600, "UILOG::_UILOG_PRINT_CACHED_OBJECTIVE", 0,
     rules::uilogPrintCachedObjective},
    {0xfa233f8fe190514c, "UILOG::_UILOG_SET_CACHED_OBJECTIVE", 1, rules::uilogSetCachedObjective,
     Address::Text, 0},
    {0x5e3bddbcb83f3d84, "WEAPON::GIVE_WEAPON_TO_PED", 13, rules::giveWeaponToPed},
    {0xcb690f680a3ea971, "WEAPON::IS_PED_ARMED", 2, rules::isPedArmed},
    {0xf29a186ed428b552, "WEAPON::IS_PED_CARRYING_WEAPON", 2, rules::isPedCarryingWeapon},
    {0x705be297eebdb95d, "WEAPON::IS_WEAPON_A_GUN", 1, rules::isWeaponAGun},
    {0xc4dec3ca8c365a5d, "WEAPON::IS_WEAPON_BOW", 1, rules::isWeaponBow},
    {0x959383dcd42040da, "WEAPON::IS_WEAPON_MELEE_WEAPON", 1, rules::isWeaponMeleeWeapon},
    {0xddc64f5e31eedab6, "WEAPON::IS_WEAPON_PISTOL", 1, rules::isWeaponPistol},
    {0xddb2578e95ef7138, "WEAPON::IS_WEAPON_REPEATER", 1, rules::isWeaponRepeater},
    {0xc212f1d05a8232bb, "WEAPON::IS_WEAPON_REVOLVER", 1, rules::isWeaponRevolver},
    {0x0a82317b7ebfc420, "WEAPON::IS_WEAPON_RIFLE", 1, rules::isWeaponRifle},
    {0xc75386174ece95d5, "WEAPON::IS_WEAPON_SHOTGUN", 1, rules::isWeaponShotgun},
    {0xcef4c65de502d367, "WEAPON::MAKE_PED_DROP_WEAPON", 5, rules::makePedDropWeapon},
    {0xadf692b254977c0c, "WEAPON::SET_CURRENT_PED_WEAPON", 6, rules::setCurrentPedWeapon},
    {0x5fd1e1f011e76d7e, "WEAPON::SET_PED_AMMO_BY_TYPE", 3, rules::setPedAmmoByType},
    {0x106a811c6d3035f3, "WEAPON::_ADD_AMMO_TO_PED_BY_TYPE", 4, rules::addAmmoToPedByType},
    {0x3b7b7908b7adfb4b, "WEAPON::_ENABLE_AMMO_TYPE_FOR_PED", 2, rules::enableAmmoTypeForPed},
    {0x23fb9faca28779c1, "WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON", 3,
     rules::enableAmmoTypeForPedWeapon},
    {0xaa5a52204e077883, "WEAPON::_DISABLE_AMMO_TYPE_FOR_PED", 2, rules::disableAmmoTypeForPed},
    {0x6ad66548840472e5, "WEAPON::_IS_WEAPON_SNIPER", 1, rules::isWeaponSniper},
    {0x83b8d50eb9446bba, "WEAPON::_SET_ALLOW_DUAL_WIELD", 2, rules::setAllowDualWield},
    {0xcc9c4393523833e2, "WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON", 3,
     rules::setAmmoTypeForPedWeapon},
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
