// randomizer_noexplosive: the whole weapon pool, four ammunition choices
// without explosives or fire.
#include "variants/variant_profile.h"

const VariantProfile& variantProfile() {
  return kNoExplosiveProfile;
}
