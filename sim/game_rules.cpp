// The game's rules: what each native answers and what it does to the world,
// as the real game does (sim/data/ and sim/weapon_table.cpp say where the
// simulator had to choose).
#include <algorithm>
#include <cstdint>

#include "sim/game.h"
#include "sim/name_hash.h"
#include "sim/weapon_table.h"

namespace sim {

namespace {

using namespace natives;

int32_t asInt(uint64_t arg) {
  return static_cast<int32_t>(static_cast<uint32_t>(arg));
}
uint32_t asHash(uint64_t arg) {
  return static_cast<uint32_t>(arg);
}

uint32_t& ammoAmount(Ped& ped, std::string_view ammo) {
  auto found = ped.ammo.find(ammo);
  return found != ped.ammo.end() ? found->second : ped.ammo.emplace(ammo, 0).first->second;
}

void carry(Ped& ped, std::string_view weapon) {
  if (std::find(ped.carried.begin(), ped.carried.end(), weapon) == ped.carried.end()) {
    ped.carried.emplace_back(weapon);
  }
}

// MAKE_PED_DROP_WEAPON: the ped lets go of what it holds at that attach
// point, which leaves its inventory.
void dropAt(Ped& ped, int32_t attachPoint) {
  ped.attachPointCalls.push_back(attachPoint);
  auto held = ped.held.find(attachPoint);
  if (held == ped.held.end()) {
    return;
  }
  auto carried = std::find(ped.carried.begin(), ped.carried.end(), held->second);
  if (carried != ped.carried.end()) {
    ped.carried.erase(carried);
  }
  ped.dropped.push_back(std::move(held->second));
  ped.held.erase(held);
}

}  // namespace

uint64_t Game::dispatch(const NativeCall& call, std::string_view text) {
  const auto& args = call.args;
  switch (call.hash) {
    case kGetHashKey:
      return gameNameHash(text);
    case kUilogSetCachedObjective:
      objectiveText_ = text;
      objectiveDisplayed_ = false;
      return 0;
    case kUilogPrintCachedObjective:
      if (!objectiveText_.empty() && !objectiveDisplayed_) {
        screenMessages_.push_back(objectiveText_);
        objectiveDisplayed_ = true;
      }
      return 0;
    case kUilogClearHasDisplayedCachedObjective:
      objectiveDisplayed_ = false;
      return 0;
    case kUilogClearCachedObjective:
      objectiveText_.clear();
      return 0;
    case kPlayerPedId:
      return static_cast<uint32_t>(world_.playerPed());
    case kGetPedNearbyPeds:
      return census(call);
    case kIsPedAPlayer: {
      const Ped* ped = world_.findPed(asInt(args[0]));
      return asInt(args[0]) == world_.playerPed() || (ped && ped->isPlayer) ? 1 : 0;
    }
    case kGetPedRelationshipGroupHash: {
      const Ped* ped = world_.findPed(asInt(args[0]));
      return ped ? gameNameHash(ped->group) : 0;
    }
    // Takes a model hash: a ped handle names no model.
    case kGetDefaultRelationshipGroupHash:
      return world_.modelDefaultGroupHash(asHash(args[0]));
    case kIsPedHuman: {
      const Ped* ped = world_.findPed(asInt(args[0]));
      return ped && ped->human ? 1 : 0;
    }
    case kIsPedCarryingWeapon:
      return isCarrying(asInt(args[0]), asHash(args[1]));
    case kIsPedArmed:
      return isArmed(asInt(args[0]), asHash(args[1]));
    case kIsWeaponAGun:
    case kIsWeaponMeleeWeapon:
    case kIsWeaponPistol:
    case kIsWeaponRevolver:
    case kIsWeaponBow:
    case kIsWeaponRepeater:
    case kIsWeaponRifle:
    case kIsWeaponShotgun:
    case kIsWeaponSniper:
      return classTest(call.hash, asHash(args[0]));
    default:
      applyToPed(call);
      return 0;
  }
}

// The game fills a script array: 8-byte slots, the first holding how many
// entries fit; it writes at most that many and reports all it found.
uint64_t Game::census(const NativeCall& call) {
  auto* slots = reinterpret_cast<int32_t*>(call.args[1]);
  const int64_t capacity = std::max(slots[0], 0);
  const auto& nearby = world_.nearby();
  const size_t written =
      static_cast<size_t>(std::min<int64_t>(capacity, static_cast<int64_t>(nearby.size())));
  for (size_t i = 0; i < written; ++i) {
    slots[2 + 2 * i] = nearby[i];
    slots[3 + 2 * i] = nearby[i] < 0 ? -1 : 0;
  }
  return static_cast<uint32_t>(world_.censusCount().value_or(static_cast<int32_t>(nearby.size())));
}

uint64_t Game::classTest(uint64_t test, uint32_t weapon) {
  const std::string_view name = knownWeapon(weapon);
  if (auto forced = world_.classTestOverride(test, name)) {
    return *forced;
  }
  return !name.empty() && classTestAccepts(test, findWeapon(weapon)->group) ? 1 : 0;
}

uint64_t Game::isCarrying(int32_t handle, uint32_t weapon) {
  const std::string_view name = knownWeapon(weapon);
  const Ped* ped = world_.findPed(handle);
  if (ped == nullptr) {
    return 0;
  }
  if (auto forced = ped->hasWeaponAnswers.find(name); forced != ped->hasWeaponAnswers.end()) {
    return forced->second;
  }
  return !name.empty() &&
                 std::find(ped->carried.begin(), ped->carried.end(), name) != ped->carried.end()
             ? 1
             : 0;
}

uint64_t Game::isArmed(int32_t handle, uint32_t mask) {
  const Ped* ped = world_.findPed(handle);
  if (ped == nullptr) {
    return 0;
  }
  if (ped->armedAnswer) {
    return *ped->armedAnswer;
  }
  for (const std::string& carried : ped->carried) {
    const GameWeapon* weapon = findWeapon(gameNameHash(carried));
    if (weapon && (armedTypeBits(weapon->group) & mask) != 0) {
      return 1;
    }
  }
  return 0;
}

// Natives called for their effect. Names are checked even for a handle that
// names no ped any more; a name the game does not have, or a hash of the
// wrong kind, changes nothing.
void Game::applyToPed(const NativeCall& call) {
  const auto& args = call.args;
  Ped* ped = world_.findPed(asInt(args[0]));
  switch (call.hash) {
    // Where the data is silent the simulator keeps the health at or below
    // the cap: a lower cap lowers the health, and a health above the cap is
    // cut to it. The game's own scripts set the cap first and the health
    // right after (42 of the 48 SET_PED_MAX_HEALTH sites).
    case kSetPedMaxHealth:
      if (ped) {
        ped->maxHealth = asInt(args[1]);
        ped->health = std::min(ped->health, ped->maxHealth);
        ped->healthCapSet = true;
      }
      break;
    case kSetEntityHealth:
      if (ped)
        ped->health = std::min(asInt(args[1]), ped->maxHealth);
      break;
    case kAddArmourToPed:
      if (ped)
        ped->armour += asHash(args[1]);
      break;
    case kMakePedDropWeapon:
      if (ped)
        dropAt(*ped, asInt(args[2]));
      break;
    // Both take an ammunition type, whatever the first one's parameter is
    // named: its one call in the game's scripts passes one, and so do all 51
    // of its partner's.
    case kEnableAmmoTypeForPed: {
      const std::string_view ammo = knownAmmo(asHash(args[1]));
      if (ped && !ammo.empty())
        ped->enabledAmmo.emplace(ammo);
      break;
    }
    case kDisableAmmoTypeForPed: {
      const std::string_view ammo = knownAmmo(asHash(args[1]));
      if (ped && !ammo.empty())
        ped->enabledAmmo.erase(std::string(ammo));
      break;
    }
    case kGiveWeaponToPed: {
      const std::string_view weapon = knownWeapon(asHash(args[1]));
      if (!ped || weapon.empty())
        break;
      const int32_t attachPoint = asInt(args[5]);
      carry(*ped, weapon);
      ped->held[attachPoint] = weapon;
      ped->granted.emplace_back(weapon);
      (attachPoint == 1 ? ped->offHandWeapon : ped->mainWeapon) = weapon;
      break;
    }
    case kSetCurrentPedWeapon: {
      const std::string_view weapon = knownWeapon(asHash(args[1]));
      if (!ped || weapon.empty())
        break;
      ped->currentWeapon = weapon;
      ped->held[asInt(args[3])] = weapon;
      break;
    }
    case kSetAllowDualWield:
      if (ped)
        ped->dualWieldAllowed = args[1] != 0;
      break;
    case kEnableAmmoTypeForPedWeapon: {
      const std::string_view weapon = knownWeapon(asHash(args[1]));
      const std::string_view ammo = knownAmmo(asHash(args[2]));
      if (ped && firedBy(weapon, ammo, asHash(args[2])))
        ped->enabledWeaponAmmo.emplace(weapon, ammo);
      break;
    }
    case kSetAmmoTypeForPedWeapon: {
      const std::string_view weapon = knownWeapon(asHash(args[1]));
      const std::string_view ammo = knownAmmo(asHash(args[2]));
      if (!ped || weapon.empty() || ammo.empty())
        break;
      ped->ammoTypeAsked = ammo;
      if (firedBy(weapon, ammo, asHash(args[2])))
        ped->firing[std::string(weapon)] = ammo;
      break;
    }
    // The pouch takes any ammunition type the game has, fired by a weapon
    // the ped carries or not.
    case kAddAmmoToPedByType: {
      const std::string_view ammo = knownAmmo(asHash(args[1]));
      if (ped && !ammo.empty())
        ammoAmount(*ped, ammo) += asHash(args[2]);
      break;
    }
    case kSetPedAmmoByType: {
      const std::string_view ammo = knownAmmo(asHash(args[1]));
      if (ped && !ammo.empty())
        ammoAmount(*ped, ammo) = asHash(args[2]);
      break;
    }
    case kSetPedCombatAttributes:
      if (ped) {
        ped->combatAttributes[asInt(args[1])] = args[2] != 0;
        ++ped->combatAttributeChanges;
      }
      break;
    default:
      break;
  }
}

std::string_view Game::knownWeapon(uint32_t hash) {
  if (const GameWeapon* weapon = findWeapon(hash)) {
    return weapon->name;
  }
  if (const std::string_view ammo = findAmmo(hash); !ammo.empty()) {
    note(NoteKind::AmmoForWeapon, hash, ammo);
  } else {
    noteUnknown(hash);
  }
  return {};
}

std::string_view Game::knownAmmo(uint32_t hash) {
  if (hash == 0) {
    return {};
  }
  if (const std::string_view ammo = findAmmo(hash); !ammo.empty()) {
    return ammo;
  }
  if (const GameWeapon* weapon = findWeapon(hash)) {
    note(NoteKind::WeaponForAmmo, hash, weapon->name);
  } else {
    noteUnknown(hash);
  }
  return {};
}

bool Game::firedBy(std::string_view weapon, std::string_view ammo, uint32_t ammoHash) {
  if (weapon.empty() || ammo.empty()) {
    return false;
  }
  if (weaponFires(weapon, ammo)) {
    return true;
  }
  note(NoteKind::NotFired, ammoHash, ammo, weapon);
  return false;
}

// Not the plug-in's fault: kept only while the trace is, whose positions it
// names, so that long runs do not grow.
void Game::note(NoteKind kind, uint32_t hash, std::string_view name, std::string_view weapon) {
  if (recordTrace_) {
    notes_.push_back({kind, trace_.size() - 1, pending_.hash, hash, std::string(name), weapon});
  }
}

// A fault of the plug-in's: always kept.
void Game::noteUnknown(uint32_t hash) {
  if (!recordTrace_) {
    notes_.push_back({NoteKind::UnknownName, SIZE_MAX, pending_.hash, hash, {}});
    return;
  }
  const size_t call = trace_.size() - 1;
  notes_.push_back(
      {NoteKind::UnknownName, call, pending_.hash, hash, hashedName(trace_, call, hash)});
}

}  // namespace sim
