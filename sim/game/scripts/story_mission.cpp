#include "sim/game/scripts/story_mission.h"

#include <algorithm>
#include <utility>

#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/game/scripts/weapon_grant.h"

namespace sim {

StoryMission::StoryMission(Game& game, MissionPlan plan)
    : plan_(std::move(plan)),
      creation_(game, game.addCaller("mission creation")),
      sceneLoader_(game, game.addCaller("mission scene load")),
      namedWeapons_(game, game.addCaller("mission named guns")),
      removeAll_(game, game.addCaller("mission remove-all")),
      toolMomentCalls_(game, game.addCaller("mission lasso")) {}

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
    loadTheScene(game);
  }
  if (now_ == plan_.namedWeapons) {
    giveNamedWeapons();
  }
  if (now_ == plan_.removeAll) {
    removeAllThenGive();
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
// taken as the mission's own, and a human armed with its model's default
// collection (grays1.c 81285 to 81289).
void StoryMission::start(Game& game) {
  creation_(nativeHash("MISC::SET_MISSION_FLAG"), true);
  for (const MissionPerson& person : plan_.cast) {
    game.world().addPed({.handle = person.handle,
                         .label = person.label,
                         .human = person.human,
                         .group = person.group,
                         .model = person.model});
    creation_(nativeHash("ENTITY::SET_ENTITY_AS_MISSION_ENTITY"), person.handle, true, true);
    if (creation_(nativeHash("PED::IS_PED_HUMAN"), person.handle) != 0) {
      const uint32_t collection = creation_(
          nativeHash("WEAPON::_GET_DEFAULT_PED_WEAPON_COLLECTION"), gameNameHash(person.model));
      creation_(nativeHash("WEAPON::_GIVE_WEAPON_COLLECTION_TO_PED"), person.handle, collection);
    }
  }
}

void StoryMission::loadTheScene(Game& /*game*/) {
  std::vector<SceneRow> table;
  for (const SceneListing& listing : plan_.scene) {
    table.push_back({plan_.cast[listing.person].handle, listing.weapon, listing.equip});
  }
  sceneLoad_ = loadScene(sceneLoader_, table);
}

// cornwall1.c 40123 to 40139: each named weapon given in hand when the
// person lacks it, then made current whatever the person holds.
void StoryMission::giveNamedWeapons() {
  for (const NamedWeapon& named : plan_.named) {
    const int32_t ped = plan_.cast[named.person].handle;
    if (isDead(namedWeapons_, ped)) {
      continue;
    }
    const uint32_t weapon = gameNameHash(named.weapon);
    if (namedWeapons_(nativeHash("WEAPON::HAS_PED_GOT_WEAPON"), ped, weapon, 0, false) == 0) {
      giveWeaponToPed(namedWeapons_, {.ped = ped,
                                      .weapon = weapon,
                                      .ammoCount = 50,
                                      .forceInHand = true,
                                      .ignoreUnlocks = true});
    }
    namedWeapons_(nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), ped, weapon, true, 0, false, false);
  }
}

// braithwaites1.c 62956 to 62957: every weapon taken, then one given in hand.
void StoryMission::removeAllThenGive() {
  const int32_t ped = plan_.cast[plan_.removeAllThenGive.person].handle;
  if (isDead(removeAll_, ped)) {
    return;
  }
  removeAll_(nativeHash("WEAPON::REMOVE_ALL_PED_WEAPONS"), ped, true, true);
  giveWeaponToPed(removeAll_, {.ped = ped,
                               .weapon = gameNameHash(plan_.removeAllThenGive.weapon),
                               .ammoCount = -1,
                               .forceInHand = true,
                               .ignoreUnlocks = true});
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
