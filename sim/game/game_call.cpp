/*
 * Answers a rule's questions about one call's arguments by looking their hashes up in the weapon
 * tables, and sends what the game could not do to the game's notes, reaching the game's private
 * world and note functions as its friend.
 */
#include "sim/game/game_call.h"

#include "sim/game/game.h"

namespace sim {

World& GameCall::world() const {
  return game_.world_;
}

Ped* GameCall::ped(size_t i) const {
  return game_.world_.findPed(number(i));
}

const GameWeapon* GameCall::gameWeapon(size_t i) {
  const uint32_t hash = this->hash(i);
  if (const GameWeapon* weapon = findWeapon(hash)) {
    return weapon;
  }
  // A weapon argument that holds an ammunition hash is noted as that mix-up, not as a name the
  // game lacks.
  if (const std::string_view ammo = findAmmo(hash); !ammo.empty()) {
    note(NoteKind::AmmoForWeapon, hash, ammo);
  } else {
    game_.noteUnknown(hash);
  }
  return nullptr;
}

std::string_view GameCall::weapon(size_t i) {
  const GameWeapon* weapon = gameWeapon(i);
  return weapon ? weapon->name : std::string_view();
}

std::string_view GameCall::ammo(size_t i) {
  const uint32_t hash = this->hash(i);
  if (hash == 0) {
    return {};
  }
  if (const std::string_view ammo = findAmmo(hash); !ammo.empty()) {
    return ammo;
  }
  if (const GameWeapon* weapon = findWeapon(hash)) {
    note(NoteKind::WeaponForAmmo, hash, weapon->name);
  } else {
    game_.noteUnknown(hash);
  }
  return {};
}

bool GameCall::fires(std::string_view weapon, std::string_view ammo, size_t ammoArg) {
  // An empty name was already noted or is ammunition 0, "no type", so nothing more is noted here.
  if (weapon.empty() || ammo.empty()) {
    return false;
  }
  if (weaponFires(weapon, ammo)) {
    return true;
  }
  note(NoteKind::NotFired, hash(ammoArg), ammo, weapon);
  return false;
}

void GameCall::note(NoteKind kind, uint32_t hash, std::string_view name, std::string_view weapon) {
  game_.note(kind, hash, name, weapon);
}

}  // namespace sim
