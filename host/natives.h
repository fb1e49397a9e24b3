// The game functions (natives) the plug-in calls, by hash, under their
// names in the community's native database with the parameters the game
// reads. What the plug-in passes and reads is told where each is called.
#pragma once

#include <cstdint>

namespace native {

// The game's hash of a name.
// (const char* string) -> Hash
inline constexpr uint64_t kGetHashKey = 0xfd340785adf8cfb7;

// The on-screen message of the toggle, through the game's objective line.
// (const char* text)
inline constexpr uint64_t kUilogSetCachedObjective = 0xfa233f8fe190514c;
// ()
inline constexpr uint64_t kUilogPrintCachedObjective = 0xe9990552dec71600;
// ()
inline constexpr uint64_t kUilogClearHasDisplayedCachedObjective = 0xa3108d6981a5cadb;
// ()
inline constexpr uint64_t kUilogClearCachedObjective = 0xdff0d417277b41f8;

// Census.
// () -> Ped
inline constexpr uint64_t kPlayerPedId = 0x096275889b8e0ee0;
// (Ped ped, Any* sizeAndPeds, int ignoredPedType, int p3) -> int
inline constexpr uint64_t kGetPedNearbyPeds = 0x23f8f5fc7e8c4a6b;

// The registry: whether the entity behind a handle still exists. False once
// it is gone, and for an old handle whose slot has been taken again.
// (Entity entity) -> BOOL
inline constexpr uint64_t kDoesEntityExist = 0xd42bd6eb2e0f1677;

// Eligibility and reinforcement.
// (Ped ped) -> BOOL
inline constexpr uint64_t kIsPedAPlayer = 0x12534c348c6cb68b;
// (Entity entity) -> BOOL: dead or dying. The nearby-peds list holds the
// dead, and the game's own scripts ask this before they arm another ped.
inline constexpr uint64_t kIsEntityDead = 0x7d5b1f88e7504bba;
// (Ped ped) -> Hash: the relationship group the ped is in now
inline constexpr uint64_t kGetPedRelationshipGroupHash = 0x7dbdd04862d95f04;
// (Ped ped, int value): the cap only; the health stays where it was.
inline constexpr uint64_t kSetPedMaxHealth = 0xf5f6378c4f3419d3;
// (Entity entity, int healthAmount, Entity entityKilledBy)
inline constexpr uint64_t kSetEntityHealth = 0xac2767ed8bdfab15;
// (Ped ped, int amount)
inline constexpr uint64_t kAddArmourToPed = 0x5ba652a0cd14df2f;
// (Ped ped) -> BOOL
inline constexpr uint64_t kIsPedHuman = 0xb980061da992779d;
// (Ped ped, Hash weaponHash) -> BOOL
inline constexpr uint64_t kIsPedCarryingWeapon = 0xf29a186ed428b552;
// (Ped ped, int flags) -> BOOL
inline constexpr uint64_t kIsPedArmed = 0xcb690f680a3ea971;

// Weapons.
// (Ped ped, BOOL p1, int attachPoint, BOOL p3, BOOL p4) -> Entity
inline constexpr uint64_t kMakePedDropWeapon = 0xcef4c65de502d367;
// (Ped ped, Hash weaponHash)
inline constexpr uint64_t kEnableAmmoTypeForPed = 0x3b7b7908b7adfb4b;
// Class tests, each (Hash weaponHash) -> BOOL.
inline constexpr uint64_t kIsWeaponAGun = 0x705be297eebdb95d;
inline constexpr uint64_t kIsWeaponMeleeWeapon = 0x959383dcd42040da;
inline constexpr uint64_t kIsWeaponPistol = 0xddc64f5e31eedab6;
inline constexpr uint64_t kIsWeaponRevolver = 0xc212f1d05a8232bb;
inline constexpr uint64_t kIsWeaponBow = 0xc4dec3ca8c365a5d;
inline constexpr uint64_t kIsWeaponRepeater = 0xddb2578e95ef7138;
inline constexpr uint64_t kIsWeaponRifle = 0x0a82317b7ebfc420;
inline constexpr uint64_t kIsWeaponShotgun = 0xc75386174ece95d5;
inline constexpr uint64_t kIsWeaponSniper = 0x6ad66548840472e5;
// (Ped ped, Hash weaponHash, int ammoCount, BOOL bForceInHand,
//  BOOL bForceInHolster, int attachPoint, BOOL bAllowMultipleCopies,
//  float p7, float p8, Hash addReason, BOOL bIgnoreUnlocks,
//  float permanentDegradation, BOOL p12) -> Hash
inline constexpr uint64_t kGiveWeaponToPed = 0x5e3bddbcb83f3d84;
// (Ped ped, Hash weaponHash, BOOL equipNow, int attachPoint, BOOL p4, BOOL p5)
inline constexpr uint64_t kSetCurrentPedWeapon = 0xadf692b254977c0c;
// (Ped ped, BOOL allow)
inline constexpr uint64_t kSetAllowDualWield = 0x83b8d50eb9446bba;

// Ammunition.
// (Ped ped, Hash weaponHash, Hash ammoHash)
inline constexpr uint64_t kEnableAmmoTypeForPedWeapon = 0x23fb9faca28779c1;
// (Ped ped, Hash ammoType, int amount, Hash addReason)
inline constexpr uint64_t kAddAmmoToPedByType = 0x106a811c6d3035f3;
// (Ped ped, Hash ammoType, int ammo)
inline constexpr uint64_t kSetPedAmmoByType = 0x5fd1e1f011e76d7e;
// (Ped ped, Hash weaponHash, Hash ammoHash)
inline constexpr uint64_t kSetAmmoTypeForPedWeapon = 0xcc9c4393523833e2;
// (Ped ped, int attributeIndex, BOOL enabled)
inline constexpr uint64_t kSetPedCombatAttributes = 0x9f7794730795e019;

}  // namespace native

// The game's add reason ADD_REASON_DEBUG, the hash of its name: passed with
// granted weapons and with added ammunition alike.
inline constexpr uint32_t kAddReasonDebug = 0x5c05c64d;
