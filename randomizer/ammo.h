// Ammunition for a ped just rearmed: a type that suits its main weapon's
// class, drawn at random, and a weapon-specific extra for five weapons.
//
// Script thread only. Every weapon and ammunition name is hashed by the game
// at each use.
#pragma once

#include <cstdint>

// Draws the ammunition index, asks all seven class tests (the last match
// names the type; none leaves the empty name), hands the type out, adds the
// first matching special ammunition and closes the rearming.
void supplyAmmo(int32_t ped, const char* mainWeapon);
