// Ammunition: the pouch, and the type each weapon fires.
#include "sim/game/game_call.h"
#include "sim/game/rules.h"

namespace sim::rules {

namespace {

// The pouch's rounds of a type, which the calling native now fills.
uint32_t& pouchAmount(Ped& ped, std::string_view ammo, const GameCall& call) {
  auto from = ped.record.roundsFrom.find(ammo);
  if (from == ped.record.roundsFrom.end()) {
    ped.record.roundsFrom.emplace(ammo, call.native());
  } else {
    from->second = call.native();
  }
  auto found = ped.record.pouch.find(ammo);
  return found != ped.record.pouch.end() ? found->second
                                         : ped.record.pouch.emplace(ammo, 0).first->second;
}

}  // namespace

// Both take an ammunition type, whatever the first one's parameter is
// named: its one call in the game's scripts passes one, and so do all 51 of
// its partner's.
uint64_t enableAmmoTypeForPed(GameCall& call) {
  const std::string_view ammo = call.ammo(1);
  if (Ped* ped = call.ped(); ped && !ammo.empty()) {
    ped->record.enabledAmmo.emplace(ammo);
  }
  return 0;
}

uint64_t disableAmmoTypeForPed(GameCall& call) {
  const std::string_view ammo = call.ammo(1);
  if (Ped* ped = call.ped(); ped && !ammo.empty()) {
    ped->record.enabledAmmo.erase(std::string(ammo));
  }
  return 0;
}

// Enabling or setting a type the weapon does not fire does nothing.
uint64_t enableAmmoTypeForPedWeapon(GameCall& call) {
  const std::string_view weapon = call.weapon(1);
  const std::string_view ammo = call.ammo(2);
  if (Ped* ped = call.ped(); ped && call.fires(weapon, ammo, 2)) {
    ped->record.enabledWeaponAmmo.emplace(weapon, ammo);
  }
  return 0;
}

uint64_t setAmmoTypeForPedWeapon(GameCall& call) {
  const std::string_view weapon = call.weapon(1);
  const std::string_view ammo = call.ammo(2);
  Ped* ped = call.ped();
  if (ped && !weapon.empty() && !ammo.empty()) {
    ped->record.ammoTypeAsked = ammo;
    if (call.fires(weapon, ammo, 2)) {
      ped->record.firing[std::string(weapon)] = ammo;
    }
  }
  return 0;
}

// The pouch takes any ammunition type the game has, fired by a weapon the
// ped carries or not.
uint64_t addAmmoToPedByType(GameCall& call) {
  const std::string_view ammo = call.ammo(1);
  if (Ped* ped = call.ped(); ped && !ammo.empty()) {
    pouchAmount(*ped, ammo, call) += call.amount(2);
  }
  return 0;
}

uint64_t setPedAmmoByType(GameCall& call) {
  const std::string_view ammo = call.ammo(1);
  if (Ped* ped = call.ped(); ped && !ammo.empty()) {
    pouchAmount(*ped, ammo, call) = call.amount(2);
  }
  return 0;
}

}  // namespace sim::rules
