#include "sim/game/scripts/scene_loader.h"

#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/game/scripts/weapon_grant.h"

namespace sim {

namespace {

constexpr std::string_view kUnarmed = "WEAPON_UNARMED";

// A listed weapon the loader gives: valid, asked first, and not the empty
// hand (func_685; natives.tsv).
bool isListedWeapon(const ScriptNatives& natives, const SceneRow& row) {
  return natives(nativeHash("WEAPON::IS_WEAPON_VALID"), gameNameHash(row.weapon)) != 0 &&
         row.weapon != kUnarmed;
}

// The holster the weapon goes into: 7 for a bow (func_1550), 9 for another
// weapon the game calls two-handed, 2 (a pistol holster) otherwise, and
// there a second copy may be given (abigail2_1.c 76739 to 76750; fact 25).
int32_t holsterFor(const ScriptNatives& natives, uint32_t weapon) {
  if (natives(nativeHash("WEAPON::IS_WEAPON_BOW"), weapon) != 0) {
    return 7;
  }
  return natives(nativeHash("WEAPON::_IS_WEAPON_TWO_HANDED"), weapon) != 0 ? 9 : 2;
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
  if (!isListedWeapon(natives, row)) {
    return {SceneLoad::PassedOverUnarmed};
  }
  uint32_t weapon = gameNameHash(row.weapon);
  SceneLoadResult result{SceneLoad::HadIt};
  // Given only when the person lacks it, into the holster; the row keeps
  // what the grant answers, which the equip then compares (76738 to 76751).
  if (natives(nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), row.ped, weapon, 0, false) == 0) {
    const int32_t holster = holsterFor(natives, weapon);
    weapon = giveWeaponToPed(natives, {.ped = row.ped,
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
