// The data in which the deliverables differ: the main weapon pool and the
// ammunition choices. Each deliverable links exactly one profile, fixed when
// it is built; no deliverable holds another's data.
//
// Constant data: safe to read from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// Most ammunition choices any profile has per weapon class.
inline constexpr int32_t kMaxAmmoChoices = 5;

// One weapon class: the game's class test (host/natives.h) and the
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
  std::span<const AmmoRow, 7> AmmoTable;
};

// The profile of the deliverable this build makes: one of the three below.
const VariantProfile& variantProfile();

// The pieces profiles are made of, each in a file of its own so that a
// deliverable links only the pieces its profile uses.
extern const std::array<const char*, 31> standardRandomPool;  // full, noexplosive
extern const std::array<const char*, 2> bowRandomPool;        // bows
extern const std::array<AmmoRow, 7> fiveChoiceAmmoTable;      // full, bows
extern const std::array<AmmoRow, 7> noExplosiveAmmoTable;     // noexplosive (4 choices)

// The three deliverables' profiles, each made of the pieces above. A
// deliverable returns its own; a profile that is not used links nothing.
inline constexpr VariantProfile kFullProfile = {standardRandomPool, 5, fiveChoiceAmmoTable};
inline constexpr VariantProfile kNoExplosiveProfile = {standardRandomPool, 4, noExplosiveAmmoTable};
inline constexpr VariantProfile kBowsProfile = {bowRandomPool, 5, fiveChoiceAmmoTable};
