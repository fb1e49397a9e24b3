// The ped: who it is, whether it lives, its health and armour, and how it
// fights.
#include <algorithm>

#include "sim/game/game_call.h"
#include "sim/game/name_hash.h"
#include "sim/game/native_rows.h"
#include "sim/game/ped_models.h"

namespace sim {

static uint64_t isPedAPlayer(GameCall& call) {
  const Ped* ped = call.ped();
  return call.number(0) == call.world().playerPed() || (ped && ped->isPlayer) ? 1 : 0;
}
const PedNativeRule rows::kIsPedAPlayer{isPedAPlayer,
                                        "yes for the player's ped and for other players",
                                        "natives.tsv", OnCorpse::Meets, kMet};

// The nearby-peds list holds the dead, and the game's scripts ask this
// before they use a ped they found there (facts 20, 21).
static uint64_t isEntityDead(GameCall& call) {
  const Ped* ped = call.ped();
  const ForcedAnswers& forced = call.world().forced();
  return ped && ped->dead && !forced.everyPedAlive ? forced.deadAnswer : 0;
}
const PedNativeRule rows::kIsEntityDead{isEntityDead, "yes for a dead or dying ped", "facts 20, 21",
                                        OnCorpse::Meets, kMet};

// A script that creates a ped for its own use makes it a mission entity
// (fact 22): story missions, camps, encounters and the law alike.
static uint64_t isEntityAMissionEntity(GameCall& call) {
  const Ped* ped = call.ped();
  return ped && ped->missionEntity ? 1 : 0;
}
const PedNativeRule rows::kIsEntityAMissionEntity{
    isEntityAMissionEntity, "yes for a ped a mission's script created and owns", "fact 22",
    OnCorpse::Meets, kMet};

// A script that creates a ped takes it as its own.
static uint64_t setEntityAsMissionEntity(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->missionEntity = true;
  }
  return 0;
}
const PedNativeRule rows::kSetEntityAsMissionEntity{
    setEntityAsMissionEntity, "the calling script takes the ped as its own: a mission entity",
    "fact 22", OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t getEntityModel(GameCall& call) {
  const Ped* ped = call.ped();
  return ped && !ped->model.empty() ? gameNameHash(ped->model) : 0;
}
const PedNativeRule rows::kGetEntityModel{getEntityModel, "the hash of the ped's model",
                                          "natives.tsv", OnCorpse::Answers, kAnsweredAsAlive};

// Takes a model's hash.
static uint64_t isThisModelAHorse(GameCall& call) {
  const PedModel* model = findPedModel(call.hash(0));
  return model && model->horse ? 1 : 0;
}
const NativeRule rows::kIsThisModelAHorse{
    isThisModelAHorse, "yes for a horse's model",
    "natives.tsv; fact 19; choice: the models are the simulator's own table "
    "(sim/game/ped_models.cpp), since the game's model data is not published"};

static uint64_t isPedHuman(GameCall& call) {
  const Ped* ped = call.ped();
  return ped && ped->human ? 1 : 0;
}
const PedNativeRule rows::kIsPedHuman{isPedHuman, "yes for people, no for animals", "natives.tsv",
                                      OnCorpse::Answers, kAnsweredAsAlive};

static uint64_t getPedRelationshipGroupHash(GameCall& call) {
  const Ped* ped = call.ped();
  return ped ? gameNameHash(ped->group) : 0;
}
const PedNativeRule rows::kGetPedRelationshipGroupHash{
    getPedRelationshipGroupHash, "the hash of the group the ped is in",
    "fault 1; relationship-groups.tsv", OnCorpse::Answers, kAnsweredAsAlive};

// Takes a model hash: a ped handle names no model.
static uint64_t getDefaultRelationshipGroupHash(GameCall& call) {
  return call.world().modelDefaultGroupHash(call.hash(0));
}
const NativeRule rows::kGetDefaultRelationshipGroupHash{
    getDefaultRelationshipGroupHash,
    "a ped model's default group; 0 for anything else, a ped handle included", "fault 1"};

// Where the data is silent the simulator keeps the health at or below the
// cap: a lower cap lowers it, and a health above the cap is cut to it. The
// game's own scripts set the cap first and the health right after (42 of
// the 48 SET_PED_MAX_HEALTH sites).
static uint64_t setPedMaxHealth(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->maxHealth = call.number(1);
    ped->health = std::min(ped->health, ped->maxHealth);
    ped->record.healthCapSet = true;
  }
  return 0;
}
const PedNativeRule rows::kSetPedMaxHealth{
    setPedMaxHealth, "sets the cap; a health above it comes down to it",
    "fact 4; choice: the health never stands above the cap, as a player sees it on the health bar",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t setEntityHealth(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->health = std::min(call.number(1), ped->maxHealth);
  }
  return 0;
}
const PedNativeRule rows::kSetEntityHealth{
    setEntityHealth, "sets the health, cut to the cap",
    "fact 4; choice: the health never stands above the cap, as a player sees it on the health bar",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t addArmourToPed(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->record.armour += call.amount(1);
  }
  return 0;
}
const PedNativeRule rows::kAddArmourToPed{
    addArmourToPed, "adds the amount to the ped's armour",
    "fact 5; choice: armour adds up without a cap, and nothing else reads it: no published fact "
    "tells the cap or what armour stops",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t setPedCombatAttributes(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->record.combatAttributes[call.number(1)] = call.flag(2);
    ++ped->record.combatAttributeChanges;
  }
  return 0;
}
const PedNativeRule rows::kSetPedCombatAttributes{
    setPedCombatAttributes, "switches the combat attribute on or off (50: may charge)", "fact 15",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

}  // namespace sim
