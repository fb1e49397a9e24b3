// The game functions (natives) the plug-in calls, by hash. Above each, its
// name in the community's native database (NAMESPACE::NAME) and, where it
// helps, the parameters the game reads; what the plug-in passes and reads is
// told where each is called. Every build ties each constant to the hash of
// the native so named in sim/game/data/natives.tsv (cmake/tie_native_hashes.py)
// and stops on a constant that is not its native's.
//
// Constant data: any thread.
#pragma once

#include <cstdint>

namespace native {

// The game's hash of a name.
// MISC::GET_HASH_KEY (const char* string) -> Hash
inline constexpr uint64_t kGetHashKey = 0xfd340785adf8cfb7;

// The on-screen message of the toggle, through the game's objective line.
// UILOG::_UILOG_SET_CACHED_OBJECTIVE (const char* text)
inline constexpr uint64_t kUilogSetCachedObjective = 0xfa233f8fe190514c;
// UILOG::_UILOG_PRINT_CACHED_OBJECTIVE ()
inline constexpr uint64_t kUilogPrintCachedObjective = 0xe9990552dec71600;
// UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE ()
inline constexpr uint64_t kUilogClearHasDisplayedCachedObjective = 0xa3108d6981a5cadb;
// UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE ()
inline constexpr uint64_t kUilogClearCachedObjective = 0xdff0d417277b41f8;

// Census.
// PLAYER::PLAYER_PED_ID () -> Ped
inline constexpr uint64_t kPlayerPedId = 0x096275889b8e0ee0;
// PED::GET_PED_NEARBY_PEDS (Ped ped, Any* sizeAndPeds, int ignoredPedType, int p3) -> int
inline constexpr uint64_t kGetPedNearbyPeds = 0x23f8f5fc7e8c4a6b;

// The registry: whether the entity behind a handle still exists. False once
// it is gone, and for an old handle whose slot has been taken again.
// ENTITY::DOES_ENTITY_EXIST (Entity entity) -> BOOL
inline constexpr uint64_t kDoesEntityExist = 0xd42bd6eb2e0f1677;

// Eligibility and reinforcement.
// PED::IS_PED_A_PLAYER (Ped ped) -> BOOL
inline constexpr uint64_t kIsPedAPlayer = 0x12534c348c6cb68b;
// ENTITY::IS_ENTITY_DEAD (Entity entity) -> BOOL: dead or dying. The
// nearby-peds list holds the dead, and the game's own scripts ask this
// before they arm another ped.
inline constexpr uint64_t kIsEntityDead = 0x7d5b1f88e7504bba;
// PED::GET_PED_RELATIONSHIP_GROUP_HASH (Ped ped) -> Hash: the relationship
// group the ped is in now
inline constexpr uint64_t kGetPedRelationshipGroupHash = 0x7dbdd04862d95f04;
// PED::SET_PED_MAX_HEALTH (Ped ped, int value): the cap only; the health
// stays where it was.
inline constexpr uint64_t kSetPedMaxHealth = 0xf5f6378c4f3419d3;
// ENTITY::SET_ENTITY_HEALTH (Entity entity, int healthAmount, Entity entityKilledBy)
inline constexpr uint64_t kSetEntityHealth = 0xac2767ed8bdfab15;
// PED::ADD_ARMOUR_TO_PED (Ped ped, int amount)
inline constexpr uint64_t kAddArmourToPed = 0x5ba652a0cd14df2f;
// PED::IS_PED_HUMAN (Ped ped) -> BOOL
inline constexpr uint64_t kIsPedHuman = 0xb980061da992779d;
// WEAPON::IS_PED_CARRYING_WEAPON (Ped ped, Hash weaponHash) -> BOOL
inline constexpr uint64_t kIsPedCarryingWeapon = 0xf29a186ed428b552;
// WEAPON::IS_PED_ARMED (Ped ped, int flags) -> BOOL
inline constexpr uint64_t kIsPedArmed = 0xcb690f680a3ea971;

// Weapons.
// WEAPON::MAKE_PED_DROP_WEAPON (Ped ped, BOOL p1, int attachPoint, BOOL p3,
//   BOOL p4) -> Entity
inline constexpr uint64_t kMakePedDropWeapon = 0xcef4c65de502d367;
// WEAPON::_ENABLE_AMMO_TYPE_FOR_PED (Ped ped, Hash weaponHash)
inline constexpr uint64_t kEnableAmmoTypeForPed = 0x3b7b7908b7adfb4b;
// Class tests, each (Hash weaponHash) -> BOOL.
// WEAPON::IS_WEAPON_A_GUN
inline constexpr uint64_t kIsWeaponAGun = 0x705be297eebdb95d;
// WEAPON::IS_WEAPON_MELEE_WEAPON
inline constexpr uint64_t kIsWeaponMeleeWeapon = 0x959383dcd42040da;
// WEAPON::IS_WEAPON_PISTOL
inline constexpr uint64_t kIsWeaponPistol = 0xddc64f5e31eedab6;
// WEAPON::IS_WEAPON_REVOLVER
inline constexpr uint64_t kIsWeaponRevolver = 0xc212f1d05a8232bb;
// WEAPON::IS_WEAPON_BOW
inline constexpr uint64_t kIsWeaponBow = 0xc4dec3ca8c365a5d;
// WEAPON::IS_WEAPON_REPEATER
inline constexpr uint64_t kIsWeaponRepeater = 0xddb2578e95ef7138;
// WEAPON::IS_WEAPON_RIFLE
inline constexpr uint64_t kIsWeaponRifle = 0x0a82317b7ebfc420;
// WEAPON::IS_WEAPON_SHOTGUN
inline constexpr uint64_t kIsWeaponShotgun = 0xc75386174ece95d5;
// WEAPON::_IS_WEAPON_SNIPER
inline constexpr uint64_t kIsWeaponSniper = 0x6ad66548840472e5;
// WEAPON::GIVE_WEAPON_TO_PED (Ped ped, Hash weaponHash, int ammoCount,
//   BOOL bForceInHand, BOOL bForceInHolster, int attachPoint,
//   BOOL bAllowMultipleCopies, float p7, float p8, Hash addReason,
//   BOOL bIgnoreUnlocks, float permanentDegradation, BOOL p12) -> Hash
inline constexpr uint64_t kGiveWeaponToPed = 0x5e3bddbcb83f3d84;
// WEAPON::SET_CURRENT_PED_WEAPON (Ped ped, Hash weaponHash, BOOL equipNow,
//   int attachPoint, BOOL p4, BOOL p5)
inline constexpr uint64_t kSetCurrentPedWeapon = 0xadf692b254977c0c;
// WEAPON::_SET_ALLOW_DUAL_WIELD (Ped ped, BOOL allow)
inline constexpr uint64_t kSetAllowDualWield = 0x83b8d50eb9446bba;

// Ammunition.
// WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON (Ped ped, Hash weaponHash,
//   Hash ammoHash)
inline constexpr uint64_t kEnableAmmoTypeForPedWeapon = 0x23fb9faca28779c1;
// WEAPON::_ADD_AMMO_TO_PED_BY_TYPE (Ped ped, Hash ammoType, int amount,
//   Hash addReason)
inline constexpr uint64_t kAddAmmoToPedByType = 0x106a811c6d3035f3;
// WEAPON::SET_PED_AMMO_BY_TYPE (Ped ped, Hash ammoType, int ammo)
inline constexpr uint64_t kSetPedAmmoByType = 0x5fd1e1f011e76d7e;
// WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON (Ped ped, Hash weaponHash,
//   Hash ammoHash)
inline constexpr uint64_t kSetAmmoTypeForPedWeapon = 0xcc9c4393523833e2;
// PED::SET_PED_COMBAT_ATTRIBUTES (Ped ped, int attributeIndex, BOOL enabled)
inline constexpr uint64_t kSetPedCombatAttributes = 0x9f7794730795e019;

}  // namespace native

// The game's add reason ADD_REASON_DEBUG, the hash of its name: passed with
// granted weapons and with added ammunition alike.
inline constexpr uint32_t kAddReasonDebug = 0x5c05c64d;
