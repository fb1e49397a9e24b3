// A ped's new weapons: the main weapon drawn for every census entry, and the
// rearming of a ped with it (plus, for pistols and revolvers, a chance of an
// off-hand revolver, even unless the settings say otherwise).
//
// Script thread only. Every weapon name is hashed by the game right before
// each call that takes it.
#pragma once

#include <cstdint>

// One draw from the main weapon pool in force: the deliverable's own, each
// entry alike, or the settings' weighted pool, one draw over its weight.
const char* drawMainWeapon();

// Grants and equips the main weapon on the path the game's class tests
// choose (gun, melee, anything else). The off-hand index is drawn for every
// ped; the coin only for pistols and revolvers.
void rearmPed(int32_t ped, const char* mainWeapon);

// The weapon-grant call with its 13 arguments, six of which vary.
void grantWeapon(int32_t ped, uint32_t weapon, int32_t ammoCount, int32_t attachPoint,
                 int32_t ignoreUnlocks, float permanentDegradation);
// Makes the ped drop what it holds at the attach point.
void dropWeaponAt(int32_t ped, int32_t attachPoint);
// Makes the weapon the ped's current one, in the main hand.
void equipWeapon(int32_t ped, uint32_t weapon);

// Attach points on a ped, numbered as the game numbers them (the community's
// native database: hand primary, hand secondary, right and left pistol).
inline constexpr int32_t kMainHand = 0;
inline constexpr int32_t kOffHand = 1;
inline constexpr int32_t kRightHolster = 2;
inline constexpr int32_t kLeftHolster = 3;
