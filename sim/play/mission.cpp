#include "sim/play/mission.h"

#include <algorithm>
#include <utility>

namespace sim {

namespace {

// SET_CURRENT_PED_WEAPON(ped, weapon, true, 0, ...).
void makeCurrent(Ped& ped, const std::string& weapon) {
  ped.held[0] = weapon;
  ped.currentWeapon = weapon;
}

// GIVE_WEAPON_TO_PED(ped, weapon, 100, ...), as the set-up routine gives a
// ped its assigned weapon: it carries it in hand.
void give(Ped& ped, const std::string& weapon) {
  ped.carry(weapon);
  makeCurrent(ped, weapon);
}

}  // namespace

StoryMission::StoryMission(World& world, MissionPlan plan)
    : world_(world), plan_(std::move(plan)), reports_(plan_.cast.size()) {}

void StoryMission::operator()() {
  ++now_;
  if (now_ == plan_.starts) {
    world_.setMissionFlag(true);
    for (MissionPed& member : plan_.cast) {
      Ped ped = member.ped;
      ped.missionEntity = true;
      world_.addPed(std::move(ped));
    }
    stage_ = 1;
    setUpStage();
  }
  if (stage_ == 0) {
    return;
  }
  for (const MissionPed& member : plan_.cast) {
    if (member.dies != 0 && now_ == member.dies) {
      world_.findPed(member.ped.handle)->dead = true;
    }
  }
  if (now_ == plan_.secondStage) {
    stage_ = 2;
    setUpStage();
  }
  if (stage_ == 2 && now_ >= plan_.toolMomentFrom && toolMomentDoneAt_ == 0) {
    toolMoment();
  }
  if (now_ == plan_.ends) {
    world_.setMissionFlag(false);
    stage_ = 3;
  }
  bringNear();
}

// For each living mission ped: the assigned weapon when it lacks it, then
// made current when another is.
void StoryMission::setUpStage() {
  for (size_t i = 0; i < plan_.cast.size(); ++i) {
    const std::string& assigned = plan_.cast[i].assigned;
    Ped& ped = *world_.findPed(plan_.cast[i].ped.handle);
    MissionPedReport& report = reports_[i];
    if (stage_ == 2) {
      report.heldBeforeSecondStage = ped.currentWeapon;
      report.skippedAsDead = ped.dead;
    }
    if (ped.dead) {
      continue;
    }
    if (!ped.carries(assigned)) {
      give(ped, assigned);
      report.givenBack = stage_ == 2;
    }
    if (ped.currentWeapon != assigned) {
      makeCurrent(ped, assigned);
      report.madeCurrent = stage_ == 2;
    }
  }
}

// The moment goes on only once the tool is current; until then the tool is
// given again, every tick.
void StoryMission::toolMoment() {
  const MissionPed& holder = plan_.cast[plan_.toolHolder];
  Ped& ped = *world_.findPed(holder.ped.handle);
  if (ped.dead) {
    return;
  }
  if (ped.currentWeapon == holder.assigned) {
    toolMomentDoneAt_ = now_;
    return;
  }
  give(ped, holder.assigned);
  ++toolGivenAgain_;
}

// The mission's people ride with the player once they have arrived.
void StoryMission::bringNear() {
  std::vector<int32_t> nearby = world_.nearby();
  for (const MissionPed& member : plan_.cast) {
    const int32_t handle = member.ped.handle;
    if (now_ >= member.arrives && std::find(nearby.begin(), nearby.end(), handle) == nearby.end()) {
      nearby.push_back(handle);
    }
  }
  world_.setNearby(std::move(nearby));
}

}  // namespace sim
