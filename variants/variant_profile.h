// The data in which the deliverables differ: the main weapon pool and the
// ammunition choices. Each deliverable links exactly one profile, fixed when
// it is built; no deliverable holds another's data.
//
// Constant data: safe to read from any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Most ammunition choices any profile has per weapon class.
inline constexpr int32_t kMaxAmmoChoices = 5;

// The weapon classes whose ammunition a profile names, one row each, asked
// with the game's class test of each: bows, revolvers, pistols, repeaters,
// rifles, shotguns and sniper rifles.
inline constexpr size_t kAmmoClasses = 7;

// The entries of the main weapon pool of the full and no-explosive
// deliverables: 30 weapons, the Lancaster repeater twice.
inline constexpr size_t kStandardPoolEntries = 31;

// One weapon class: the game's class test (game_data/native_hashes.h) and the
// ammunition name for each ammunition index (the first ammoChoiceCount are
// used).
struct AmmoRow {
  uint64_t classTest;
  std::array<const char*, kMaxAmmoChoices> names;
};

struct VariantProfile {
  // Main weapons; the draw is uniform over all entries.
  std::span<const char* const> randomPool;
  // Ammunition indexes are drawn uniformly from [0, ammoChoiceCount).
  int32_t ammoChoiceCount;
  // Asked in order; the last class that matches names the ammunition.
  std::span<const AmmoRow, kAmmoClasses> AmmoTable;
};

// The profile of the deliverable this build makes: one of the three below.
const VariantProfile& variantProfile();

// The pieces profiles are made of, each in a file of its own so that a
// deliverable links only the pieces its profile uses.
extern const std::array<const char*, kStandardPoolEntries> standardRandomPool;  // full, noexpl.
extern const std::array<const char*, 2> bowRandomPool;                          // bows
extern const std::array<AmmoRow, kAmmoClasses> fiveChoiceAmmoTable;             // every deliverable
extern const std::array<AmmoRow, kAmmoClasses> noExplosiveAmmoTable;            // every deliverable

// The ammunition choices with and without explosive and fire ammunition.
// Every deliverable holds both, so that the settings file may choose either;
// its profile names the one it uses by default.
struct AmmoChoices {
  int32_t count;
  std::span<const AmmoRow, kAmmoClasses> table;
  bool explosive;
};
inline constexpr AmmoChoices kExplosiveAmmo = {5, fiveChoiceAmmoTable, true};
inline constexpr AmmoChoices kNoExplosiveAmmo = {4, noExplosiveAmmoTable, false};

// The three deliverables' profiles, each made of the pieces above. A
// deliverable returns its own; a profile that is not used links nothing.
inline constexpr VariantProfile kFullProfile = {standardRandomPool, 5, fiveChoiceAmmoTable};
inline constexpr VariantProfile kNoExplosiveProfile = {standardRandomPool, 4, noExplosiveAmmoTable};
inline constexpr VariantProfile kBowsProfile = {bowRandomPool, 5, fiveChoiceAmmoTable};
