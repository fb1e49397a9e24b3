#include "sim/game/scripts/weapon_grant.h"

#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"

namespace sim {

uint32_t giveWeaponToPed(const ScriptNatives& natives, const ScriptGrant& grant) {
  constexpr float kP7 = 0.5f;
  constexpr float kP8 = 1.0f;
  constexpr bool kP12 = false;
  const uint32_t addReason =
      grant.addReason != 0 ? grant.addReason : gameNameHash("ADD_REASON_DEFAULT");
  return natives(nativeHash("WEAPON::GIVE_WEAPON_TO_PED"), grant.ped, grant.weapon, grant.ammoCount,
                 grant.forceInHand, grant.forceInHolster, grant.attachPoint,
                 grant.allowMultipleCopies, kP7, kP8, addReason, grant.ignoreUnlocks,
                 grant.permanentDegradation, kP12);
}

}  // namespace sim
