#include "randomizer/registry.h"

bool isPedHandled(int32_t ped) {
  return PedRegistry.try_emplace(ped, 0).first->second != 0;
}

void recordPed(int32_t ped, uint32_t weaponHash) {
  PedRegistry[ped] = weaponHash;
}
