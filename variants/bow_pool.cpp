// The main weapon pool of the bows deliverable: every rearmed ped gets a bow.
#include "variants/variant_profile.h"

const std::array<const char*, 2> bowRandomPool = {"WEAPON_BOW", "WEAPON_BOW"};
