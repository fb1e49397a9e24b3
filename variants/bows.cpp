// randomizer_bows: a bow for every rearmed ped, all five ammunition choices.
#include "variants/variant_profile.h"

const VariantProfile& variantProfile() {
  return kBowsProfile;
}
