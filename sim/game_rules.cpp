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
  const GameWeapon* known = findWeapon(weapon);
  if (known == nullptr) {
    noteUnknown(weapon);
  }
  if (auto forced = world_.classTestOverride(test, known ? known->name : std::string_view())) {
    return *forced;
  }
  return known && classTestAccepts(test, known->group) ? 1 : 0;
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
// names no ped any more; a name the game does not have changes nothing.
void Game::applyToPed(const NativeCall& call) {
  const auto& args = call.args;
  Ped* ped = world_.findPed(asInt(args[0]));
  switch (call.hash) {
    case kSetPedMaxHealth:
      if (ped)
        ped->maxHealth = asHash(args[1]);
      break;
    case kAddArmourToPed:
      if (ped)
        ped->armour += asHash(args[1]);
      break;
    case kMakePedDropWeapon:
      if (ped)
        dropAt(*ped, asInt(args[2]));
      break;
    // Its parameter is named a weapon hash, but the game's one call of it
    // passes an ammunition type: either is a name the game has.
    case kEnableAmmoTypeForPed:
      if (!findWeapon(asHash(args[1])) && findAmmo(asHash(args[1])).empty()) {
        noteUnknown(asHash(args[1]));
      }
      break;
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
    case kEnableAmmoTypeForPedWeapon:
      knownWeapon(asHash(args[1]));
      knownAmmo(asHash(args[2]));
      break;
    case kSetAmmoTypeForPedWeapon: {
      const bool weapon = !knownWeapon(asHash(args[1])).empty();
      const std::string_view ammo = knownAmmo(asHash(args[2]));
      if (ped && weapon && !ammo.empty())
        ped->ammoType = ammo;
      break;
    }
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
  const GameWeapon* weapon = findWeapon(hash);
  if (weapon == nullptr) {
    noteUnknown(hash);
    return {};
  }
  return weapon->name;
}

std::string_view Game::knownAmmo(uint32_t hash) {
  if (hash == 0) {
    return {};
  }
  const std::string_view ammo = findAmmo(hash);
  if (ammo.empty()) {
    noteUnknown(hash);
  }
  return ammo;
}

void Game::noteUnknown(uint32_t hash) {
  if (!recordTrace_) {
    unknownNames_.push_back({SIZE_MAX, pending_.hash, hash, {}});
    return;
  }
  const size_t call = trace_.size() - 1;
  unknownNames_.push_back({call, pending_.hash, hash, hashedName(trace_, call, hash)});
}

}  // namespace sim
