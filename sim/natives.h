// The natives the simulated game knows: one table with each native's hash,
// its name in the community's native database and how many arguments the
// game reads. The dispatcher, the trace printer, the tests and the fuzz
// targets all name natives through this table; a test checks it against
// sim/data/natives.tsv.
//
// Constant data: safe to read from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sim {

// What a native's one address argument points to, if it has one; every
// other argument is a 32-bit value.
enum class Address { None, Text, Buffer };

struct NativeInfo {
  uint64_t hash;
  std::string_view name;  // NAMESPACE::NAME
  size_t argc;
  Address address = Address::None;
  size_t addressArg = 0;  // position of the address argument
};

inline constexpr NativeInfo kNativeTable[] = {
    {0xac2767ed8bdfab15, "ENTITY::SET_ENTITY_HEALTH", 3},
    {0xfd340785adf8cfb7, "MISC::GET_HASH_KEY", 1, Address::Text, 0},
    {0x5ba652a0cd14df2f, "PED::ADD_ARMOUR_TO_PED", 2},
    {0x23f8f5fc7e8c4a6b, "PED::GET_PED_NEARBY_PEDS", 4, Address::Buffer, 1},
    {0x7dbdd04862d95f04, "PED::GET_PED_RELATIONSHIP_GROUP_HASH", 1},
    {0x12534c348c6cb68b, "PED::IS_PED_A_PLAYER", 1},
    {0xb980061da992779d, "PED::IS_PED_HUMAN", 1},
    {0x9f7794730795e019, "PED::SET_PED_COMBAT_ATTRIBUTES", 3},
    {0xf5f6378c4f3419d3, "PED::SET_PED_MAX_HEALTH", 2},
    {0x3cc4a718c258bdd0, "PED::_GET_DEFAULT_RELATIONSHIP_GROUP_HASH", 1},
    {0x096275889b8e0ee0, "PLAYER::PLAYER_PED_ID", 0},
    {0xdff0d417277b41f8, "UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE", 0},
    {0xa3108d6981a5cadb, "UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE", 0},
    {0xe9990552dec71600, "UILOG::_UILOG_PRINT_CACHED_OBJECTIVE", 0},
    {0xfa233f8fe190514c, "UILOG::_UILOG_SET_CACHED_OBJECTIVE", 1, Address::Text, 0},
    {0x5e3bddbcb83f3d84, "WEAPON::GIVE_WEAPON_TO_PED", 13},
    {0xcb690f680a3ea971, "WEAPON::IS_PED_ARMED", 2},
    {0xf29a186ed428b552, "WEAPON::IS_PED_CARRYING_WEAPON", 2},
    {0x705be297eebdb95d, "WEAPON::IS_WEAPON_A_GUN", 1},
    {0xc4dec3ca8c365a5d, "WEAPON::IS_WEAPON_BOW", 1},
    {0x959383dcd42040da, "WEAPON::IS_WEAPON_MELEE_WEAPON", 1},
    {0xddc64f5e31eedab6, "WEAPON::IS_WEAPON_PISTOL", 1},
    {0xddb2578e95ef7138, "WEAPON::IS_WEAPON_REPEATER", 1},
    {0xc212f1d05a8232bb, "WEAPON::IS_WEAPON_REVOLVER", 1},
    {0x0a82317b7ebfc420, "WEAPON::IS_WEAPON_RIFLE", 1},
    {0xc75386174ece95d5, "WEAPON::IS_WEAPON_SHOTGUN", 1},
    {0xcef4c65de502d367, "WEAPON::MAKE_PED_DROP_WEAPON", 5},
    {0xadf692b254977c0c, "WEAPON::SET_CURRENT_PED_WEAPON", 6},
    {0x5fd1e1f011e76d7e, "WEAPON::SET_PED_AMMO_BY_TYPE", 3},
    {0x106a811c6d3035f3, "WEAPON::_ADD_AMMO_TO_PED_BY_TYPE", 4},
    {0x3b7b7908b7adfb4b, "WEAPON::_ENABLE_AMMO_TYPE_FOR_PED", 2},
    {0x23fb9faca28779c1, "WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON", 3},
    {0xaa5a52204e077883, "WEAPON::_DISABLE_AMMO_TYPE_FOR_PED", 2},
    {0x6ad66548840472e5, "WEAPON::_IS_WEAPON_SNIPER", 1},
    {0x83b8d50eb9446bba, "WEAPON::_SET_ALLOW_DUAL_WIELD", 2},
    {0xcc9c4393523833e2, "WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON", 3},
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

// Short names for the code that dispatches and checks calls.
namespace natives {
inline constexpr uint64_t kSetEntityHealth = nativeHash("ENTITY::SET_ENTITY_HEALTH");
inline constexpr uint64_t kGetHashKey = nativeHash("MISC::GET_HASH_KEY");
inline constexpr uint64_t kAddArmourToPed = nativeHash("PED::ADD_ARMOUR_TO_PED");
inline constexpr uint64_t kGetPedNearbyPeds = nativeHash("PED::GET_PED_NEARBY_PEDS");
inline constexpr uint64_t kGetPedRelationshipGroupHash =
    nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH");
inline constexpr uint64_t kIsPedAPlayer = nativeHash("PED::IS_PED_A_PLAYER");
inline constexpr uint64_t kIsPedHuman = nativeHash("PED::IS_PED_HUMAN");
inline constexpr uint64_t kSetPedCombatAttributes = nativeHash("PED::SET_PED_COMBAT_ATTRIBUTES");
inline constexpr uint64_t kSetPedMaxHealth = nativeHash("PED::SET_PED_MAX_HEALTH");
inline constexpr uint64_t kGetDefaultRelationshipGroupHash =
    nativeHash("PED::_GET_DEFAULT_RELATIONSHIP_GROUP_HASH");
inline constexpr uint64_t kPlayerPedId = nativeHash("PLAYER::PLAYER_PED_ID");
inline constexpr uint64_t kUilogClearCachedObjective =
    nativeHash("UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE");
inline constexpr uint64_t kUilogClearHasDisplayedCachedObjective =
    nativeHash("UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE");
inline constexpr uint64_t kUilogPrintCachedObjective =
    nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE");
inline constexpr uint64_t kUilogSetCachedObjective =
    nativeHash("UILOG::_UILOG_SET_CACHED_OBJECTIVE");
inline constexpr uint64_t kGiveWeaponToPed = nativeHash("WEAPON::GIVE_WEAPON_TO_PED");
inline constexpr uint64_t kIsPedArmed = nativeHash("WEAPON::IS_PED_ARMED");
inline constexpr uint64_t kIsPedCarryingWeapon = nativeHash("WEAPON::IS_PED_CARRYING_WEAPON");
inline constexpr uint64_t kIsWeaponAGun = nativeHash("WEAPON::IS_WEAPON_A_GUN");
inline constexpr uint64_t kIsWeaponBow = nativeHash("WEAPON::IS_WEAPON_BOW");
inline constexpr uint64_t kIsWeaponMeleeWeapon = nativeHash("WEAPON::IS_WEAPON_MELEE_WEAPON");
inline constexpr uint64_t kIsWeaponPistol = nativeHash("WEAPON::IS_WEAPON_PISTOL");
inline constexpr uint64_t kIsWeaponRepeater = nativeHash("WEAPON::IS_WEAPON_REPEATER");
inline constexpr uint64_t kIsWeaponRevolver = nativeHash("WEAPON::IS_WEAPON_REVOLVER");
inline constexpr uint64_t kIsWeaponRifle = nativeHash("WEAPON::IS_WEAPON_RIFLE");
inline constexpr uint64_t kIsWeaponShotgun = nativeHash("WEAPON::IS_WEAPON_SHOTGUN");
inline constexpr uint64_t kMakePedDropWeapon = nativeHash("WEAPON::MAKE_PED_DROP_WEAPON");
inline constexpr uint64_t kSetCurrentPedWeapon = nativeHash("WEAPON::SET_CURRENT_PED_WEAPON");
inline constexpr uint64_t kSetPedAmmoByType = nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE");
inline constexpr uint64_t kAddAmmoToPedByType = nativeHash("WEAPON::_ADD_AMMO_TO_PED_BY_TYPE");
inline constexpr uint64_t kDisableAmmoTypeForPed = nativeHash("WEAPON::_DISABLE_AMMO_TYPE_FOR_PED");
inline constexpr uint64_t kEnableAmmoTypeForPed = nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED");
inline constexpr uint64_t kEnableAmmoTypeForPedWeapon =
    nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON");
inline constexpr uint64_t kIsWeaponSniper = nativeHash("WEAPON::_IS_WEAPON_SNIPER");
inline constexpr uint64_t kSetAllowDualWield = nativeHash("WEAPON::_SET_ALLOW_DUAL_WIELD");
inline constexpr uint64_t kSetAmmoTypeForPedWeapon =
    nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON");
}  // namespace natives

}  // namespace sim
