#include "randomizer/census.h"

#include <algorithm>

#include "host/native.h"
#include "randomizer/ammo.h"
#include "randomizer/eligibility.h"
#include "randomizer/natives.h"
#include "randomizer/registry.h"
#include "randomizer/weapons.h"

int32_t PedBuffer[kPedBufferWords];
int32_t pedIndex;

namespace {

// Asks the game for the peds near the player; returns its count as given.
int32_t takeCensus() {
  PedBuffer[0] = kCensusCapacity;
  const int32_t player = static_cast<int32_t>(queryNative(native::kPlayerPedId));
  return static_cast<int32_t>(
      queryNative(native::kGetPedNearbyPeds, player, static_cast<const void*>(PedBuffer), -1, -1));
}

void handleEntry(int32_t ped) {
  const char* mainWeapon = drawMainWeapon();
  uint32_t& record = PedRegistry[ped];  // a new handle enters as 0: not handled
  if (record != 0) {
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
  record = hashKey(mainWeapon);
}

}  // namespace

void rearmNearbyPeds() {
  const int32_t count = takeCensus();
  // The game reports every ped it found; only those that fit were written.
  const int32_t listed = std::min(count, kCensusCapacity);
  for (pedIndex = 0; pedIndex < listed; ++pedIndex) {
    handleEntry(censusHandle(pedIndex));
  }
}
