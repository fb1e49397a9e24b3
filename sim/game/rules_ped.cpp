// The ped: who it is, whether it lives, its health and armour, and how it
// fights.
#include <algorithm>

#include "sim/game/game_call.h"
#include "sim/game/name_hash.h"
#include "sim/game/ped_models.h"
#include "sim/game/rules.h"

namespace sim::rules {

uint64_t isPedAPlayer(GameCall& call) {
  const Ped* ped = call.ped();
  return call.number(0) == call.world().playerPed() || (ped && ped->isPlayer) ? 1 : 0;
}

// The nearby-peds list holds the dead, and the game's scripts ask this
// before they use a ped they found there (facts 20, 21).
uint64_t isEntityDead(GameCall& call) {
  const Ped* ped = call.ped();
  const ForcedAnswers& forced = call.world().forced();
  return ped && ped->dead && !forced.everyPedAlive ? forced.deadAnswer : 0;
}

// A script that creates a ped for its own use makes it a mission entity
// (fact 22): story missions, camps, encounters and the law alike.
uint64_t isEntityAMissionEntity(GameCall& call) {
  const Ped* ped = call.ped();
  return ped && ped->missionEntity ? 1 : 0;
}

// A script that creates a ped takes it as its own.
uint64_t setEntityAsMissionEntity(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->missionEntity = true;
  }
  return 0;
}

uint64_t getEntityModel(GameCall& call) {
  const Ped* ped = call.ped();
  return ped && !ped->model.empty() ? gameNameHash(ped->model) : 0;
}

// Takes a model's hash.
uint64_t isThisModelAHorse(GameCall& call) {
  const PedModel* model = findPedModel(call.hash(0));
  return model && model->horse ? 1 : 0;
}

uint64_t isPedHuman(GameCall& call) {
  const Ped* ped = call.ped();
  return ped && ped->human ? 1 : 0;
}

uint64_t getPedRelationshipGroupHash(GameCall& call) {
  const Ped* ped = call.ped();
  return ped ? gameNameHash(ped->group) : 0;
}

// Takes a model hash: a ped handle names no model.
uint64_t getDefaultRelationshipGroupHash(GameCall& call) {
  return call.world().modelDefaultGroupHash(call.hash(0));
}

// Where the data is silent the simulator keeps the health at or below the
// cap: a lower cap lowers it, and a health above the cap is cut to it. The
// game's own scripts set the cap first and the health right after (42 of
// the 48 SET_PED_MAX_HEALTH sites).
uint64_t setPedMaxHealth(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->maxHealth = call.number(1);
    ped->health = std::min(ped->health, ped->maxHealth);
    ped->record.healthCapSet = true;
  }
  return 0;
}

uint64_t setEntityHealth(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->health = std::min(call.number(1), ped->maxHealth);
  }
  return 0;
}

uint64_t addArmourToPed(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->record.armour += call.amount(1);
  }
  return 0;
}

uint64_t setPedCombatAttributes(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->record.combatAttributes[call.number(1)] = call.flag(2);
    ++ped->record.combatAttributeChanges;
  }
  return 0;
}

}  // namespace sim::rules
