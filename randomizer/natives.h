// The game functions the randomizer calls, by hash. Arguments and results
// are described where each is called.
#pragma once

#include <cstdint>

namespace native {

// The on-screen message of the toggle.
inline constexpr uint64_t kSetObjectiveText = 0xfa233f8fe190514c;
inline constexpr uint64_t kPrintObjective = 0xe9990552dec71600;
inline constexpr uint64_t kClearObjective = 0xa3108d6981a5cadb;
inline constexpr uint64_t kClearObjectiveShown = 0xdff0d417277b41f8;

// Census.
inline constexpr uint64_t kPlayerPed = 0x096275889b8e0ee0;
inline constexpr uint64_t kNearbyPeds = 0x23f8f5fc7e8c4a6b;

// Eligibility and reinforcement.
inline constexpr uint64_t kIsPlayer = 0x12534c348c6cb68b;
inline constexpr uint64_t kRelationshipGroup = 0x3cc4a718c258bdd0;
inline constexpr uint64_t kReinforceFirst = 0xf5f6378c4f3419d3;
inline constexpr uint64_t kReinforceSecond = 0x5ba652a0cd14df2f;
inline constexpr uint64_t kIsHuman = 0xb980061da992779d;
inline constexpr uint64_t kHasWeapon = 0xf29a186ed428b552;
inline constexpr uint64_t kIsArmed = 0xcb690f680a3ea971;

// Weapons.
inline constexpr uint64_t kAttachPoint = 0xcef4c65de502d367;
inline constexpr uint64_t kPerWeapon = 0x3b7b7908b7adfb4b;
inline constexpr uint64_t kIsGun = 0x705be297eebdb95d;
inline constexpr uint64_t kIsMelee = 0x959383dcd42040da;
inline constexpr uint64_t kIsPistol = 0xddc64f5e31eedab6;
inline constexpr uint64_t kIsRevolver = 0xc212f1d05a8232bb;
// The other weapon classes, asked for ammunition (with pistol and revolver).
inline constexpr uint64_t kIsBow = 0xc4dec3ca8c365a5d;
inline constexpr uint64_t kIsRepeater = 0xddb2578e95ef7138;
inline constexpr uint64_t kIsRifle = 0x0a82317b7ebfc420;
inline constexpr uint64_t kIsShotgun = 0xc75386174ece95d5;
inline constexpr uint64_t kIsSecondRifle = 0x6ad66548840472e5;
inline constexpr uint64_t kGrantWeapon = 0x5e3bddbcb83f3d84;
inline constexpr uint64_t kEquipWeapon = 0xadf692b254977c0c;
inline constexpr uint64_t kAllowDualWield = 0x83b8d50eb9446bba;

// Ammunition.
inline constexpr uint64_t kSetWeaponAmmoType = 0x23fb9faca28779c1;
inline constexpr uint64_t kAddAmmo = 0x106a811c6d3035f3;
inline constexpr uint64_t kSetAmmo = 0x5fd1e1f011e76d7e;
inline constexpr uint64_t kUseAmmoType = 0xcc9c4393523833e2;
inline constexpr uint64_t kFinishRearm = 0x9f7794730795e019;

}  // namespace native

// Passed with granted weapons and with added ammunition alike.
inline constexpr uint32_t kWeaponGrantConstant = 0x5c05c64d;
