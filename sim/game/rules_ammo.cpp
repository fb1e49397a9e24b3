// Ammunition: the pouch, and the type each weapon fires.
#include "sim/game/game_call.h"
#include "sim/game/native_rows.h"

namespace sim {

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
static uint64_t enableAmmoTypeForPed(GameCall& call) {
  const std::string_view ammo = call.ammo(1);
  if (Ped* ped = call.ped(); ped && !ammo.empty()) {
    ped->record.enabledAmmo.emplace(ammo);
  }
  return 0;
}
const PedNativeRule rows::kEnableAmmoTypeForPed{
    enableAmmoTypeForPed, "enables an ammunition type for the ped; a weapon's hash does nothing",
    "fact 8", OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t disableAmmoTypeForPed(GameCall& call) {
  const std::string_view ammo = call.ammo(1);
  if (Ped* ped = call.ped(); ped && !ammo.empty()) {
    ped->record.enabledAmmo.erase(std::string(ammo));
  }
  return 0;
}
const PedNativeRule rows::kDisableAmmoTypeForPed{disableAmmoTypeForPed,
                                                 "disables an ammunition type for the ped",
                                                 "fact 8", OnCorpse::LeavesAsItLies, kLeftAsItLies};

// Enabling or setting a type the weapon does not fire does nothing.
static uint64_t enableAmmoTypeForPedWeapon(GameCall& call) {
  const std::string_view weapon = call.weapon(1);
  const std::string_view ammo = call.ammo(2);
  if (Ped* ped = call.ped(); ped && call.fires(weapon, ammo, 2)) {
    ped->record.enabledWeaponAmmo.emplace(weapon, ammo);
  }
  return 0;
}
const PedNativeRule rows::kEnableAmmoTypeForPedWeapon{
    enableAmmoTypeForPedWeapon, "enables the type for the weapon, if the weapon fires it",
    "weapon-ammo.tsv; choice: the game's scripts never call it (fact 8), so it does what its name "
    "says, within what the weapon fires",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t setAmmoTypeForPedWeapon(GameCall& call) {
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
const PedNativeRule rows::kSetAmmoTypeForPedWeapon{
    setAmmoTypeForPedWeapon, "the weapon fires that type from then on, if it fires it at all",
    "fact 8; weapon-ammo.tsv", OnCorpse::LeavesAsItLies, kLeftAsItLies};

// The pouch takes any ammunition type the game has, fired by a weapon the
// ped carries or not.
static uint64_t addAmmoToPedByType(GameCall& call) {
  const std::string_view ammo = call.ammo(1);
  if (Ped* ped = call.ped(); ped && !ammo.empty()) {
    pouchAmount(*ped, ammo, call) += call.amount(2);
  }
  return 0;
}
const PedNativeRule rows::kAddAmmoToPedByType{
    addAmmoToPedByType, "adds rounds of the type to the pouch",
    "fact 3; ammo.tsv; choice: the pouch takes any type the game has, fired by a weapon the ped "
    "carries or not, as the player's satchel does",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t setPedAmmoByType(GameCall& call) {
  const std::string_view ammo = call.ammo(1);
  if (Ped* ped = call.ped(); ped && !ammo.empty()) {
    pouchAmount(*ped, ammo, call) = call.amount(2);
  }
  return 0;
}
const PedNativeRule rows::kSetPedAmmoByType{setPedAmmoByType, "sets the pouch's rounds of the type",
                                            "natives.tsv; ammo.tsv", OnCorpse::LeavesAsItLies,
                                            kLeftAsItLies};

}  // namespace sim
