/*
 * Holds the simulator's own table of ped models and answers lookups by game name hash.
 * findPedModel matches a model's name, and findCollectionModel matches its default collection.
 * Both scan the table in order, hashing each name on every call, and return the first match or
 * null.
 */
#include "sim/game/ped_models.h"

#include "sim/game/name_hash.h"

namespace sim {

namespace {

// choice: the collections are named after the people who carry them, and
// hold the named sidearm and knife each is known by.
constexpr std::string_view kBill[] = {"WEAPON_REVOLVER_SCHOFIELD_BILL", "WEAPON_MELEE_KNIFE_BILL"};
constexpr std::string_view kHosea[] = {"WEAPON_REVOLVER_CATTLEMAN_HOSEA",
                                       "WEAPON_MELEE_KNIFE_HOSEA"};
constexpr std::string_view kLenny[] = {"WEAPON_REVOLVER_CATTLEMAN_LENNY",
                                       "WEAPON_MELEE_KNIFE_LENNY"};
// Collections may differ in length, since each is a span over its own array; this one holds a
// single weapon.
constexpr std::string_view kOdriscoll[] = {"WEAPON_REVOLVER_CATTLEMAN"};

// The horse has no collection, and its empty defaultCollection is skipped by findCollectionModel.
constexpr PedModel kModels[] = {
    {"CS_billwilliamson", false, "LO_BILL", kBill},
    {"CS_hoseamatthews", false, "LO_HOSEA", kHosea},
    {"CS_lenny", false, "LO_LENNY", kLenny},
    {"G_M_M_UniDuster_01", false, "LO_ODRISCOLL", kOdriscoll},
    {"A_C_Horse_KentuckySaddle_Black", true, "", {}},
};

}  // namespace

const PedModel* findPedModel(uint32_t hash) {
  for (const PedModel& model : kModels) {
    if (gameNameHash(model.name) == hash) {
      return &model;
    }
  }
  return nullptr;
}

const PedModel* findCollectionModel(uint32_t collectionHash) {
  for (const PedModel& model : kModels) {
    // Checking for an empty name first keeps models without a collection from matching any hash.
    if (!model.defaultCollection.empty() &&
        gameNameHash(model.defaultCollection) == collectionHash) {
      return &model;
    }
  }
  return nullptr;
}

}  // namespace sim
