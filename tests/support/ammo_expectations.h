// What the ammunition step should give, derived from the deliverable's
// profile and the game's data rather than written out again: a weapon's
// group names the class whose row of the profile's table it gets.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/trace.h"
#include "variants/variant_profile.h"

// The row of the profile's table for the weapon's group, or null for a
// weapon of no class (melee, thrown, and weapons the game does not have).
const AmmoRow* ammoRowFor(const char* weapon);

// The ammunition name the weapon gets at the index: its row's name, or the
// empty name.
std::string expectedAmmo(const char* weapon, int32_t index);

// Everything supplyAmmo asks and does for a ped and a weapon given `ammo`,
// with the special ammunition of pair `special` (1 to 5, in the catalogue's
// order) or none (0), in which case a weapon that fires none of its class's
// ammunition gets its own.
Trace ammoCalls(int32_t ped, const char* weapon, const std::string& ammo, int special,
                const char* specialName);
