#include "sim/game/scripts/story_mission.h"

#include <algorithm>
#include <utility>

#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/game/scripts/weapon_grant.h"

namespace sim {

int MissionPlan::tickOf(MomentKind kind, size_t person) const {
  for (const Moment& moment : moments) {
    if (moment.kind == kind && moment.person == person) {
      return moment.tick;
    }
  }
  return 0;
}

StoryMission::StoryMission(Game& game, MissionPlan plan)
    : plan_(std::move(plan)),
      creation_(game, game.addCaller("mission creation")),
      sceneLoader_(game, game.addCaller("mission scene load")),
      toolMomentCalls_(game, game.addCaller("mission lasso")) {
  for (const std::string_view caller : kMomentCallers) {
    moments_.emplace_back(game, game.addCaller(std::string(caller)));
  }
}

void StoryMission::frame(Game& game) {
  ++now_;
  if (now_ < plan_.starts) {
    return;
  }
  if (now_ == plan_.starts) {
    start(game);
  }
  for (const MissionPerson& person : plan_.cast) {
    if (person.dies != 0 && now_ == person.dies) {
      game.world().findPed(person.handle)->dead = true;  // shot in the fight
    }
  }
  if (now_ == plan_.sceneLoads) {
    loadTheScene();
  }
  for (const Moment& moment : plan_.moments) {
    if (moment.tick == now_) {
      play(moment);
    }
  }
  if (now_ >= plan_.toolFrom && toolMomentDoneAt_ == 0 && now_ < plan_.ends) {
    toolMoment();
  }
  if (now_ == plan_.ends) {
    creation_(nativeHash("MISC::SET_MISSION_FLAG"), false);
  }
  bringNear(game.world());
}

// The flag (abigail2_1.c 13776), then each person: created by the engine,
// taken as the mission's own, a human given its model's default collection
// only where the creating call asks (grays1.c 81284 to 81290, bParam6; fact
// 24), and a gang member added to the player's group moved to the
// companions' group (abigail2_1.c 84780 to 84799; fact 27).
void StoryMission::start(Game& game) {
  creation_(nativeHash("MISC::SET_MISSION_FLAG"), true);
  for (const MissionPerson& person : plan_.cast) {
    game.world().addPed({.handle = person.handle,
                         .label = person.label,
                         .human = person.human,
                         .group = person.joinsPlayer ? "REL_COMPANION_GROUP" : person.group,
                         .model = person.model});
    creation_(nativeHash("ENTITY::SET_ENTITY_AS_MISSION_ENTITY"), person.handle, true, true);
    if (creation_(nativeHash("PED::IS_PED_HUMAN"), person.handle) != 0 && person.collection) {
      const uint32_t collection = creation_(
          nativeHash("WEAPON::_GET_DEFAULT_PED_WEAPON_COLLECTION"), gameNameHash(person.model));
      creation_(nativeHash("WEAPON::_GIVE_WEAPON_COLLECTION_TO_PED"), person.handle, collection);
    }
  }
}

void StoryMission::loadTheScene() {
  std::vector<SceneRow> table;
  for (const SceneListing& listing : plan_.scene) {
    table.push_back({plan_.cast[listing.person].handle, listing.weapon, listing.equip});
  }
  sceneLoad_ = loadScene(sceneLoader_, table);
}

void StoryMission::play(const Moment& moment) {
  const ScriptNatives& natives = moments_[static_cast<size_t>(moment.kind)];
  const int32_t ped = plan_.cast[moment.person].handle;
  const uint32_t weapon = moment.weapon.empty() ? 0 : gameNameHash(moment.weapon);
  auto makeCurrent = [&](uint32_t hash) {
    natives(nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), ped, hash, true, 0, false, false);
  };
  // The give helper asks whether the person is dead itself.
  if (moment.kind != MomentKind::GiveInHand && isDead(natives, ped)) {
    return;
  }
  switch (moment.kind) {
    case MomentKind::GiveInHand:
      // Its arguments as at grays1.c 56937: in hand, -1 rounds; 729 such
      // calls on people a mission holds (fact 24).
      missionGive(natives, {.ped = ped, .weapon = weapon, .forceInHand = true});
      break;
    case MomentKind::CutsceneSetUp:
      // cornwall1.c 40123 to 40139, the set-up of cutscene CRN1_MCS2 (fact
      // 24): the named weapon given in hand when the person lacks it, then
      // made current whatever the person holds.
      if (natives(nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), ped, weapon, 0, false) == 0) {
        giveWeaponToPed(natives, {.ped = ped,
                                  .weapon = weapon,
                                  .ammoCount = 50,
                                  .forceInHand = true,
                                  .ignoreUnlocks = true});
      }
      makeCurrent(weapon);
      break;
    case MomentKind::PutAway:
      // The weapon put away: 427 calls on held people (fact 24), with the
      // arguments of the call's most common shape (call-shapes.tsv,
      // abigail2_1.c 13826).
      makeCurrent(gameNameHash("WEAPON_UNARMED"));
      break;
    case MomentKind::MakeCurrent:
      // A named weapon made current, as cornwall1.c 40126 does; 539 calls on
      // held people (fact 24).
      makeCurrent(weapon);
      break;
    case MomentKind::RemoveAllThenGive:
      // braithwaites1.c 62956 to 62957: every weapon taken, then one given
      // in hand.
      natives(nativeHash("WEAPON::REMOVE_ALL_PED_WEAPONS"), ped, true, true);
      giveWeaponToPed(natives, {.ped = ped,
                                .weapon = weapon,
                                .ammoCount = -1,
                                .forceInHand = true,
                                .ignoreUnlocks = true});
      break;
  }
}

// grays1.c 56926 to 56937: once the person is at the target (the distance
// gate, plan.toolFrom), the tool is given through the missions' give helper,
// in hand, whenever another weapon is current, and the moment goes on (the
// hogtie) only once the tool is.
void StoryMission::toolMoment() {
  const int32_t ped = plan_.cast[plan_.tool.person].handle;
  if (isDead(toolMomentCalls_, ped)) {
    return;
  }
  const uint32_t tool = gameNameHash(plan_.tool.weapon);
  auto current = [&] {
    uint64_t weapon = 0;
    toolMomentCalls_(nativeHash("WEAPON::GET_CURRENT_PED_WEAPON"), ped, &weapon, true, 0, false);
    return static_cast<uint32_t>(weapon);
  };
  if (current() != tool) {
    missionGive(toolMomentCalls_, {.ped = ped, .weapon = tool, .forceInHand = true});
    ++toolGivenAgain_;
  }
  if (current() == tool) {
    toolMomentDoneAt_ = now_;
  }
}

// The scripts ask before they arm a person (fact 21).
bool StoryMission::isDead(const ScriptNatives& natives, int32_t handle) const {
  return natives(nativeHash("ENTITY::IS_ENTITY_DEAD"), handle) != 0;
}

// The mission's people ride with the player once they have arrived.
void StoryMission::bringNear(World& world) const {
  std::vector<int32_t> nearby = world.nearby();
  for (const MissionPerson& person : plan_.cast) {
    if (now_ >= person.arrives &&
        std::find(nearby.begin(), nearby.end(), person.handle) == nearby.end()) {
      nearby.push_back(person.handle);
    }
  }
  world.setNearby(std::move(nearby));
}

}  // namespace sim
