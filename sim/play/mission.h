// A story mission beside the plug-in, as the game's 78 story missions run
// (facts 19 and 22 of sim/game/data/README.md). While it runs the mission
// flag is set. It creates its people as mission entities and brings them
// near the player. Each stage's set-up gives every living mission ped the
// weapon the mission's table assigns it when it lacks it, and makes that
// weapon current when another is: the routine all 78 missions carry
// (abigail2_1.c func_2188, lines 76724 to 76756), run when a stage is set
// up, not every frame. One moment needs a ped's tool: it gives the tool
// again whenever the ped's current weapon is another, and goes on only once
// the tool is current, as grays1.c does with the lasso (lines 56930 to
// 56937). No fail reason of any mission is about another ped's weapon, so
// the mission never fails on what the plug-in gives.
//
// One of the game's own scripts: run once a tick on the host's thread
// (ScriptHost::runGameScript), before the plug-in's script. It acts on the
// world directly, as the game does, so none of its work is in the trace of
// the plug-in's calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/game/world.h"

namespace sim {

struct MissionPed {
  Ped ped;               // as the mission creates it
  std::string assigned;  // the weapon the mission's table gives it
  int arrives = 0;       // the tick it comes near the player
  int dies = 0;          // the tick it is killed; 0: never
};

// When things happen, in the ticks of the host from the mission's start.
struct MissionPlan {
  int starts = 0;  // the flag set, the people created, stage 1 set up
  int secondStage = 0;
  int toolMomentFrom = 0;  // the moment that waits on the tool holder's tool
  int ends = 0;            // the flag cleared
  size_t toolHolder = 0;   // in cast; the tool is its assigned weapon
  std::vector<MissionPed> cast;
};

// What the mission saw and did for one of its people.
struct MissionPedReport {
  std::string heldBeforeSecondStage;  // current weapon as stage 2 is set up
  bool givenBack = false;             // stage 2's set-up gave the weapon again
  bool madeCurrent = false;           // stage 2's set-up made it current
  bool skippedAsDead = false;         // stage 2's set-up passed it over
};

class StoryMission {
 public:
  StoryMission(World& world, MissionPlan plan);

  // One tick of the mission's script.
  void operator()();

  const MissionPlan& plan() const { return plan_; }
  int stage() const { return stage_; }
  // The tick the tool moment went on, once the tool was current; 0 before.
  int toolMomentDoneAt() const { return toolMomentDoneAt_; }
  // How many times the moment gave the tool again before it was current.
  int toolGivenAgain() const { return toolGivenAgain_; }
  const std::vector<MissionPedReport>& reports() const { return reports_; }

 private:
  void setUpStage();
  void toolMoment();
  void bringNear();

  World& world_;
  MissionPlan plan_;
  int now_ = 0;
  int stage_ = 0;
  int toolMomentDoneAt_ = 0;
  int toolGivenAgain_ = 0;
  std::vector<MissionPedReport> reports_;
};

}  // namespace sim
