#include "sim/game/scripts/scene_loader.h"

#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/game/scripts/weapon_grant.h"
#include "sim/game/weapon_table.h"

namespace sim {

namespace {

constexpr std::string_view kUnarmed = "WEAPON_UNARMED";

// The holster the weapon goes into: 7 for a bow, 9 for another two-handed
// weapon, 2 (a pistol holster) otherwise (abigail2_1.c 76739 to 76750). The
// script's own tests of the weapon (func_1550, and _IS_WEAPON_TWO_HANDED, a
// native the research's data does not cover) are read here from the
// weapon's kind in the game's table.
int32_t holsterFor(std::string_view weapon) {
  const GameWeapon* known = findWeapon(gameNameHash(weapon));
  if (known == nullptr) {
    return 2;
  }
  return known->group == WeaponGroup::Bow ? 7 : isTwoHanded(*known) ? 9 : 2;
}

SceneLoadResult loadRow(const ScriptNatives& natives, const SceneRow& row) {
  // Living, and not a horse (func_1365, 52527 to 52540).
  if (natives(nativeHash("ENTITY::IS_ENTITY_DEAD"), row.ped) != 0) {
    return {SceneLoad::PassedOverDead};
  }
  if (natives(nativeHash("ENTITY::DOES_ENTITY_EXIST"), row.ped) != 0) {
    const uint32_t model = natives(nativeHash("ENTITY::GET_ENTITY_MODEL"), row.ped);
    if (natives(nativeHash("PED::_IS_THIS_MODEL_A_HORSE"), model) != 0) {
      return {SceneLoad::PassedOverHorse};
    }
  }
  // A listed weapon, not unarmed (func_685).
  if (row.weapon.empty() || row.weapon == kUnarmed) {
    return {SceneLoad::PassedOverUnarmed};
  }
  const uint32_t weapon = gameNameHash(row.weapon);
  SceneLoadResult result{SceneLoad::HadIt};
  // Given only when the person lacks it, into the holster (76738 to 76751).
  if (natives(nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), row.ped, weapon, 0, false) == 0) {
    const int32_t holster = holsterFor(row.weapon);
    giveWeaponToPed(natives, {.ped = row.ped,
                              .weapon = weapon,
                              .ammoCount = 100,
                              .forceInHolster = true,
                              .attachPoint = holster,
                              .allowMultipleCopies = holster == 2});
    result.load = SceneLoad::Given;
  }
  // Made current only when the row asks and another is in hand
  // (76752 to 76757; func_790 reads the main hand).
  if (row.equip) {
    uint64_t current = 0;
    natives(nativeHash("WEAPON::GET_CURRENT_PED_WEAPON"), row.ped, &current, false, 0, false);
    if (static_cast<uint32_t>(current) != weapon) {
      natives(nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), row.ped, weapon, true, 0, false, false);
      result.madeCurrent = true;
    }
  }
  return result;
}

}  // namespace

std::vector<SceneLoadResult> loadScene(const ScriptNatives& natives,
                                       std::span<const SceneRow> table) {
  std::vector<SceneLoadResult> results;
  for (const SceneRow& row : table) {
    results.push_back(loadRow(natives, row));
  }
  return results;
}

}  // namespace sim
