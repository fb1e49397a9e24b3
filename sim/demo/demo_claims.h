// What the demo claims, each as a function that reads what a run measured
// and answers the first thing that breaks the claim, or "" when it holds.
// They read plain records, so that a test can hand each the fault that must
// break it; the demo programs print the answers as verdicts.
//
// The demo's thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/game/game.h"
#include "sim/play/long_session.h"
#include "sim/play/mission_timeline.h"
#include "sim/play/scene.h"

namespace sim {

// What a story mission did beside the plug-in, as the mission's claims read
// it. The plan and the world are the run's.
struct MissionRun {
  const MissionPlan* plan = nullptr;
  const World* world = nullptr;
  std::vector<std::vector<HandEvent>> hands;  // the timeline, by place in the cast
  int toolMomentDoneAt = 0;
  uint64_t scriptCallsToCorpses = 0;
  int lastTick = 0;
};
MissionRun missionRun(const ScenePlay& play, const Game& game, int lastTick);

// Every armed living human near the player rearmed once, the living of the
// gang and allies reinforced, and players and the dead left alone.
std::string sceneFault(const World& world, const std::vector<SceneEntry>& scene);

// The mission went on beside the plug-in: the tool moment went on, the dead
// and the horse got nothing, no call of the mission reached a body, a scene
// load that does not ask for the equip left the randomizer's weapon in
// hand, the companions were rearmed and, under the default settings, not
// reinforced, and a person created without a collection was armed by the
// mission alone.
std::string missionFault(const MissionRun& run);

// How long each weapon the plug-in put in a mission person's hand stayed
// there, as "Bill 120, ..." in `measured`; a fault when a hold ended other
// than by a moment of the mission, the person's death or the session's end,
// or when there was no hold at all.
std::string holdFault(const MissionRun& run, std::string& measured);

// Every weapon and ammunition name sent is one the game has, and every call
// was well formed.
std::string callsFault(const Game& game);

// With the registry forgetting the gone, every armed newcomer is rearmed.
std::string newcomerFault(const std::vector<SessionFigures>& sessions);

// No call of the plug-in reached a body, in the scene or in a long session.
std::string bodiesFault(uint64_t sceneCallsToBodies, const SessionFigures& session);

// The settings of the demo's scene: the typo's line shown first, the law
// kept its weapons, the companion reinforced and rearmed, no dynamite.
std::string settingsFault(const World& world, const std::vector<SceneEntry>& scene,
                          const std::vector<std::string>& screen);

// The weighted pool of the demo (sim/play/demo_runs.h): the share its
// weight gives a weapon, of the total weight.
double weightedShare(std::string_view weapon);
// Each weapon came as often as its weight says, within five standard
// deviations, every weapon of the pool came, and no shotgun.
std::string weightedFault(const SessionFigures& figures);

}  // namespace sim
