/*
 * Walks the census in order: every entry draws a main weapon, and each ped not yet handled is
 * judged, rearmed if the verdict says so, and recorded.
 */
#include "randomizer/rearm_pass.h"

#include "host/native_call.h"
#include "randomizer/ammo.h"
#include "randomizer/census.h"
#include "randomizer/eligibility.h"
#include "randomizer/registry.h"
#include "randomizer/weapons.h"

namespace {

void handleEntry(int32_t ped) {
  // Drawn for every entry, handled or not.
  const char* mainWeapon = drawMainWeapon();
  if (isPedHandled(ped)) {
    return;
  }
  switch (checkEligibility(ped)) {
    case EligibilityVerdict::Skip:
      return;
    case EligibilityVerdict::Rearm:
      rearmPed(ped, mainWeapon);
      supplyAmmo(ped, mainWeapon);
      break;
    case EligibilityVerdict::RecordOnly:
      break;
  }
  // Rearmed and record-only peds both land here; a skipped ped keeps its 0 record and is judged
  // again on the next pass.
  recordPed(ped, hashKey(mainWeapon));
}

}  // namespace

void rearmNearbyPeds() {
  const int32_t listed = takeCensus();
  int32_t& entry = randomizerState.pedIndex;
  for (entry = 0; entry < listed; ++entry) {
    handleEntry(censusHandle(entry));
  }
}
