// randomizer_full: the whole weapon pool, all five ammunition choices.
#include "variants/variant_profile.h"

const VariantProfile& variantProfile() {
  return kFullProfile;
}
