/*
 * Derives a weapon's expected ammunition from the simulator's weapon table and the variant
 * profile's AmmoTable, and builds the exact trace of name hashes and native calls the ammunition
 * step should make for a ped. ammoRowFor maps a weapon to its group, maps the group to a class
 * test name through kGroupClasses, and then finds the profile row whose classTest hash names that
 * same native. expectedAmmo and ammoCalls both build on that lookup.
 */
#include "tests/support/ammo_expectations.h"

#include <string_view>

#include "config/settings.h"
#include "randomizer/catalogue.h"
#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/game/weapon_table.h"

namespace {

// The class test of each weapon group that has ammunition of its own.
struct GroupClass {
  sim::WeaponGroup group;
  std::string_view classTest;
};
constexpr GroupClass kGroupClasses[] = {
    {sim::WeaponGroup::Bow, "WEAPON::IS_WEAPON_BOW"},
    {sim::WeaponGroup::Revolver, "WEAPON::IS_WEAPON_REVOLVER"},
    {sim::WeaponGroup::Pistol, "WEAPON::IS_WEAPON_PISTOL"},
    {sim::WeaponGroup::Repeater, "WEAPON::IS_WEAPON_REPEATER"},
    {sim::WeaponGroup::Rifle, "WEAPON::IS_WEAPON_RIFLE"},
    {sim::WeaponGroup::Shotgun, "WEAPON::IS_WEAPON_SHOTGUN"},
    {sim::WeaponGroup::Sniper, "WEAPON::_IS_WEAPON_SNIPER"},
};

// The class tests, in the order the ammunition step asks them.
constexpr uint64_t kClassTests[] = {
    sim::nativeHash("WEAPON::IS_WEAPON_BOW"),    sim::nativeHash("WEAPON::IS_WEAPON_REVOLVER"),
    sim::nativeHash("WEAPON::IS_WEAPON_PISTOL"), sim::nativeHash("WEAPON::IS_WEAPON_REPEATER"),
    sim::nativeHash("WEAPON::IS_WEAPON_RIFLE"),  sim::nativeHash("WEAPON::IS_WEAPON_SHOTGUN"),
    sim::nativeHash("WEAPON::_IS_WEAPON_SNIPER")};

}  // namespace

const AmmoRow* ammoRowFor(const char* weapon) {
  const sim::GameWeapon* known = sim::findWeapon(sim::gameNameHash(weapon));
  if (known == nullptr) {
    return nullptr;
  }
  // A group missing from kGroupClasses, such as melee or thrown, finds no match and ends in null.
  for (const GroupClass& groupClass : kGroupClasses) {
    if (groupClass.group != known->group) {
      continue;
    }
    // Rows whose classTest is not a known native are skipped, and the first row that names the
    // group's test wins.
    for (const AmmoRow& row : variantProfile().AmmoTable) {
      if (sim::findNative(row.classTest) != nullptr &&
          sim::findNative(row.classTest)->name == groupClass.classTest) {
        return &row;
      }
    }
  }
  return nullptr;
}

std::string expectedAmmo(const char* weapon, int32_t index) {
  const AmmoRow* row = ammoRowFor(weapon);
  return row ? row->names[static_cast<size_t>(index)] : "";
}

Trace ammoCalls(int32_t ped, const char* weapon, const std::string& ammoName, int special,
                const char* specialName) {
  // The ped is zero-extended through uint32_t, so ped -1 becomes 0xffffffff rather than all 64
  // bits set.
  const uint64_t p = static_cast<uint32_t>(ped);
  const char* ammo = ammoName.c_str();
  Trace trace;
  // Each class test is expected after a hash of the weapon name, in the order of kClassTests.
  for (uint64_t test : kClassTests) {
    trace.hashThen(weapon, test);
  }
  trace.hashThen(weapon, sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED"), {p});
  trace.hash(weapon).hash(ammo).call(sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON"),
                                     {p, H(weapon), H(ammo)});
  trace.hash(ammo).call(sim::nativeHash("WEAPON::_ADD_AMMO_TO_PED_BY_TYPE"),
                        {p, H(ammo), 100, kAddReasonDebug});
  trace.hash(ammo).call(sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"), {p, H(ammo), 100});
  trace.hash(weapon).hash(ammo).call(sim::nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON"),
                                     {p, H(weapon), H(ammo)});
  // With no special pair, the weapon is compared against every pair; with pair k, the comparisons
  // stop at k, so special 2 gives two comparisons.
  const int comparisons = special == 0 ? static_cast<int>(specialAmmo.size()) : special;
  for (int pair = 0; pair < comparisons; ++pair) {
    trace.hash(weapon).hash(specialAmmo[static_cast<size_t>(pair)].weapon);
  }
  // Only the chosen special ammunition, or else the weapon's own ammunition, is set to 100 rounds.
  if (special != 0) {
    trace.hash(specialName)
        .call(sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"), {p, H(specialName), 100});
  } else if (const game::WeaponName* known = findGameWeapon(weapon); known && *known->ownAmmo) {
    // A weapon a player may add that fires none of its class's ammunition.
    trace.hash(known->ownAmmo)
        .call(sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"), {p, H(known->ownAmmo), 100});
  }
  // The trace always ends with the combat attributes call.
  return trace.call(sim::nativeHash("PED::SET_PED_COMBAT_ATTRIBUTES"), {p, 50, 0});
}
