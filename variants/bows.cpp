// randomizer_bows: a bow for every rearmed ped, all five ammunition choices.
#include "variants/variant_profile.h"

const VariantProfile& variantProfile() {
  static constexpr VariantProfile kProfile = {bowRandomPool, 5, fiveChoiceAmmoTable};
  return kProfile;
}
