/*
 * Works the ped, forced-answer and world lookups. A ped's fired ammunition falls back to the
 * weapon table unless its record changed it. The world keeps peds by handle beside a handle pool:
 * spawned peds take handles from the pool and deleted ones give them back, while added peds keep
 * their own.
 */
#include "sim/game/world.h"

#include <algorithm>

#include "sim/game/name_hash.h"
#include "sim/game/weapon_table.h"

namespace sim {

std::string_view Ped::firedAmmo(std::string_view weapon) const {
  auto changed = record.firing.find(weapon);
  // firing's std::less<> lets a string_view find a key without building a std::string.
  return changed != record.firing.end() ? std::string_view(changed->second) : plainAmmo(weapon);
}

bool Ped::carries(std::string_view weapon) const {
  return std::find(carried.begin(), carried.end(), weapon) != carried.end();
}

void Ped::carry(std::string_view weapon) {
  if (!carries(weapon)) {
    carried.emplace_back(weapon);
  }
}

bool Ped::canCharge() const {
  auto found = record.combatAttributes.find(kCanCharge);
  // A missing attribute counts as on; only an explicit false turns charging off.
  return found == record.combatAttributes.end() || found->second;
}

// Lookups copy the name, so the common case of nothing forced is kept cheap.
std::optional<uint32_t> ForcedAnswers::classTest(uint64_t test, std::string_view weapon) const {
  if (classTests.empty()) {
    return std::nullopt;
  }
  auto found = classTests.find({test, std::string(weapon)});
  return found == classTests.end() ? std::nullopt : std::optional(found->second);
}

std::optional<uint32_t> ForcedAnswers::carries(int32_t ped, std::string_view weapon) const {
  if (carrying.empty()) {
    return std::nullopt;
  }
  auto found = carrying.find({ped, std::string(weapon)});
  return found == carrying.end() ? std::nullopt : std::optional(found->second);
}

Ped& World::addPed(Ped ped) {
  const int32_t handle = ped.handle;
  // The handle is read first because the right side of the assignment, the move, is evaluated
  // before the subscript.
  return peds_[handle] = std::move(ped);
}

Ped* World::spawnPed(Ped ped) {
  ped.handle = handles_.take();
  // A handle of 0 means the pool had none left; then nothing is added.
  return ped.handle == 0 ? nullptr : &addPed(std::move(ped));
}

void World::deletePed(int32_t handle) {
  peds_.erase(handle);
  handles_.giveBack(handle);
}

void World::useHandlePool(HandlePool pool) {
  handles_ = std::move(pool);
  // The player ped takes the new pool's first handle.
  playerPed_ = handles_.take();
}

bool World::entityExists(int32_t handle) const {
  // Horses, wagons and props taken straight from the pool exist without any Ped.
  return peds_.contains(handle) || handles_.inUse(handle);
}

Ped* World::findPed(int32_t handle) {
  auto found = peds_.find(handle);
  return found == peds_.end() ? nullptr : &found->second;
}

void World::setModelDefaultGroup(std::string_view model, std::string group) {
  // Keyed by the model name's hash, so a model hash finds it; setting a model again replaces its
  // group.
  modelGroups_[gameNameHash(model)] = std::move(group);
}

uint32_t World::modelDefaultGroupHash(uint32_t modelHash) const {
  auto found = modelGroups_.find(modelHash);
  // The group name's hash is computed on each call.
  return found == modelGroups_.end() ? 0 : gameNameHash(found->second);
}

}  // namespace sim
