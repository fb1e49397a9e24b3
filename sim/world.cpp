/*
 * Implements the World and Ped members that need a lookup: peds by handle, model default groups
 * stored under the model name's hash, class-test overrides keyed by test and weapon name, and the
 * ammunition a ped fires, which falls back to the weapon table's plain type.
 */
#include "sim/world.h"

#include "sim/name_hash.h"
#include "sim/weapon_table.h"

namespace sim {

// Only weapons whose type a call changed appear in `firing`. Any other weapon fires the first type
// the data lists for it, which is empty when it fires none.
std::string_view Ped::firedAmmo(std::string_view weapon) const {
  auto changed = firing.find(weapon);
  return changed != firing.end() ? std::string_view(changed->second) : plainAmmo(weapon);
}

Ped& World::addPed(Ped ped) {
  const int32_t handle = ped.handle;
  // Assignment through the handle key replaces any ped already stored under that handle.
  return peds_[handle] = std::move(ped);
}

Ped* World::findPed(int32_t handle) {
  auto found = peds_.find(handle);
  return found == peds_.end() ? nullptr : &found->second;
}

void World::setModelDefaultGroup(std::string_view model, std::string group) {
  modelGroups_[gameNameHash(model)] = std::move(group);
}

// The group's name is stored and hashed on each read. A hash with no model entry, such as a ped
// handle, gives 0.
uint32_t World::modelDefaultGroupHash(uint32_t modelHash) const {
  auto found = modelGroups_.find(modelHash);
  return found == modelGroups_.end() ? 0 : gameNameHash(found->second);
}

void World::overrideClassTest(uint64_t test, const std::string& weapon, uint32_t answer) {
  classOverrides_[{test, weapon}] = answer;
}

std::optional<uint32_t> World::classTestOverride(uint64_t test, std::string_view weapon) const {
  // Returns early so that the common case with no overrides skips building a std::string key.
  if (classOverrides_.empty()) {
    return std::nullopt;
  }
  auto found = classOverrides_.find({test, std::string(weapon)});
  if (found == classOverrides_.end()) {
    return std::nullopt;
  }
  return found->second;
}

}  // namespace sim
