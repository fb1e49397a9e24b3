// The main weapon pool of the bows deliverable: every rearmed ped gets a bow.
#include "variants/variant_profile.h"

// Two equal entries: the main weapon is still drawn for every census entry,
// as in the other deliverables, so the random draws follow the same pattern.
const std::array<const char*, 2> bowRandomPool = {"WEAPON_BOW", "WEAPON_BOW"};
