/*
 * Answers weapon and ammunition questions from the generated tables through three lookup maps,
 * each built on first use and kept for the rest of the run: weapon by name hash, ammunition name
 * by name hash, and the ammunition types each weapon fires. The hash finders return null or an
 * empty view for a hash the maps lack. The group tests decide from the group alone, with one
 * exception by name.
 */
#include "sim/game/weapon_table.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "sim/game/name_hash.h"

namespace sim {

namespace {

// The map holds pointers to gameWeapons()' entries, not copies; on a duplicate hash, emplace keeps
// the first weapon in the data's order.
const std::unordered_map<uint32_t, const GameWeapon*>& weaponIndex() {
  // The lambda runs once, on the first call; every later call returns the same map.
  static const auto index = [] {
    std::unordered_map<uint32_t, const GameWeapon*> byHash;
    for (const GameWeapon& weapon : gameWeapons()) {
      byHash.emplace(gameNameHash(weapon.name), &weapon);
    }
    return byHash;
  }();
  return index;
}

const std::unordered_map<uint32_t, std::string_view>& ammoIndex() {
  static const auto index = [] {
    std::unordered_map<uint32_t, std::string_view> byHash;
    // As with weapons, a repeated hash keeps the ammunition type listed first.
    for (std::string_view ammo : gameAmmoTypes()) {
      byHash.emplace(gameNameHash(ammo), ammo);
    }
    return byHash;
  }();
  return index;
}

// Each gun and bow with the types it fires, in the data's order.
const std::unordered_map<std::string_view, std::vector<std::string_view>>& firedAmmoIndex() {
  static const auto index = [] {
    std::unordered_map<std::string_view, std::vector<std::string_view>> byWeapon;
    for (const WeaponAmmo& pair : weaponAmmoPairs()) {
      // operator[] creates a weapon's list at its first row, so each list keeps the rows' order.
      byWeapon[pair.weapon].push_back(pair.ammo);
    }
    return byWeapon;
  }();
  return index;
}

}  // namespace

std::string_view evidenceName(AmmoEvidence evidence) {
  // The enum's underlying value is the index into the names array.
  return kAmmoEvidenceNames[static_cast<size_t>(evidence)];
}

bool weaponFires(std::string_view weapon, std::string_view ammo) {
  auto found = firedAmmoIndex().find(weapon);
  if (found == firedAmmoIndex().end()) {
    return false;
  }
  const auto& fired = found->second;
  // A linear search, over only the few types one weapon fires.
  return std::find(fired.begin(), fired.end(), ammo) != fired.end();
}

std::string_view plainAmmo(std::string_view weapon) {
  auto found = firedAmmoIndex().find(weapon);
  // front() cannot meet an empty list: an entry is only made by a push_back.
  return found == firedAmmoIndex().end() ? std::string_view() : found->second.front();
}

std::string_view groupName(WeaponGroup group) {
  return kWeaponGroupNames[static_cast<size_t>(group)];
}

const GameWeapon* findWeapon(uint32_t hash) {
  auto found = weaponIndex().find(hash);
  return found == weaponIndex().end() ? nullptr : found->second;
}

std::string_view findAmmo(uint32_t hash) {
  auto found = ammoIndex().find(hash);
  return found == ammoIndex().end() ? std::string_view() : found->second;
}

bool isGun(WeaponGroup group) {
  using enum WeaponGroup;
  return group == Revolver || group == Pistol || group == Repeater || group == Rifle ||
         group == Sniper || group == Shotgun || group == Bow;
}

bool isTwoHanded(const GameWeapon& weapon) {
  using enum WeaponGroup;
  // Sawed-off shotguns are in the Shotgun group, so the name test must come before the group test.
  if (weapon.name.starts_with("WEAPON_SHOTGUN_SAWEDOFF")) {
    return false;
  }
  return weapon.group == Repeater || weapon.group == Rifle || weapon.group == Sniper ||
         weapon.group == Shotgun || weapon.group == Bow || weapon.group == Fishingrod;
}

}  // namespace sim
