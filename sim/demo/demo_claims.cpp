/*
 * Turns what a demo run measured into the reasons behind its verdicts. Each function checks one
 * claim in a fixed order and returns the text of the first thing that breaks it, or an empty
 * string when the claim holds. missionRun gathers a story mission's plan, world, per-person
 * timeline and counters into a MissionRun, which missionFault and holdFault then read; the other
 * functions read the world, the game or the session figures directly. weightedShare gives each
 * weapon's expected share, and weightedFault tests the counts against it.
 */
#include "sim/demo/demo_claims.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sim/game/name_hash.h"
#include "sim/game/weapon_table.h"

namespace sim {

// The run keeps pointers to the plan and the world, so it is only good while play and game are
// alive.
MissionRun missionRun(const ScenePlay& play, const Game& game, int lastTick) {
  const MissionPlan& plan = play.mission().plan();
  MissionRun run{.plan = &plan,
                 .world = &game.world(),
                 .hands = {},
                 .toolMomentDoneAt = play.mission().toolMomentDoneAt(),
                 .scriptCallsToCorpses = game.scriptCallsToCorpses(),
                 .lastTick = lastTick};
  // hands[i] is the timeline of cast member i, so it lines up with plan.cast by index, as
  // missionFault and holdFault expect.
  for (size_t i = 0; i < plan.cast.size(); ++i) {
    run.hands.push_back(play.timeline().of(i));
  }
  return run;
}

std::string sceneFault(const World& world, const std::vector<SceneEntry>& scene) {
  for (const SceneEntry& entry : scene) {
    const Ped& ped = world.peds().at(entry.ped.handle);
    // A ped must be rearmed exactly when it is a living, non-player human that carried weapons on
    // entry; more than one combat attribute change is taken as being rearmed more than once.
    const bool armedHuman = ped.human && !ped.isPlayer && !ped.dead && !entry.ped.carried.empty();
    const bool ally = !ped.dead && !ped.isPlayer &&
                      (ped.group == "REL_GANG_DUTCHS" || ped.group == "REL_PLAYER_ALLY");
    if (ped.wasRearmed() != armedHuman || ped.record.combatAttributeChanges > 1) {
      return ped.label + (armedHuman ? " was not rearmed once" : " was rearmed");
    }
    if (ped.wasReinforced() != ally) {
      return ped.label + (ally ? " was not reinforced" : " was reinforced");
    }
    if (ped.record.callsToCorpse != 0) {
      return ped.label + " lay dead and was called";
    }
  }
  return {};
}

std::string missionFault(const MissionRun& run) {
  const MissionPlan& plan = *run.plan;
  // The checks run in order and the first that fails is the answer; a toolMomentDoneAt of zero
  // means the moment never went on.
  if (run.toolMomentDoneAt == 0) {
    return "the moment that waits on the " + std::string(plan.tool.weapon) + " never went on";
  }
  if (run.scriptCallsToCorpses != 0) {
    return "the mission called a body";
  }
  for (const SceneListing& row : plan.scene) {
    const MissionPerson& person = plan.cast[row.person];
    const Ped& ped = run.world->peds().at(person.handle);
    // A person not marked human, such as the horse, must end with nothing carried and nothing
    // current in hand.
    if (!person.human && (!ped.carried.empty() || !ped.currentWeapon.empty())) {
      return person.label + " is armed";
    }
    const auto hold = firstRandomizerHold(run.hands[row.person], run.lastTick);
    // When a listing does not ask for the equip, a scene load must not be what ended the
    // randomizer's first hold, if that hold began before the scene loads.
    if (!row.equip && hold && hold->from < plan.sceneLoads &&
        hold->takenBy == "mission scene load") {
      return "the scene load took " + person.label + "'s weapon without being asked to";
    }
  }
  for (size_t i = 0; i < plan.cast.size(); ++i) {
    const MissionPerson& person = plan.cast[i];
    const Ped& ped = run.world->peds().at(person.handle);
    if (person.joinsPlayer &&
        (ped.group != "REL_COMPANION_GROUP" || !ped.wasRearmed() || ped.wasReinforced())) {
      return person.label + " was not a companion rearmed and left as tough as it was";
    }
    const std::vector<HandEvent>& events = run.hands[i];
    const auto armed = std::find_if(events.begin(), events.end(),
                                    [](const HandEvent& event) { return !event.inHand.empty(); });
    // A human created without a collection must never be rearmed by the plug-in. The first event
    // that puts anything in their hand must have, as its last actor, one whose name starts with
    // "mission ".
    if (!person.collection && person.human &&
        (ped.wasRearmed() || armed == events.end() || armed->by.empty() ||
         !armed->by.back().starts_with("mission "))) {
      return person.label + " was not unarmed until the mission armed them";
    }
  }
  return {};
}

std::string holdFault(const MissionRun& run, std::string& measured) {
  const MissionPlan& plan = *run.plan;
  std::string fault;
  int holds = 0;
  for (size_t i = 0; i < plan.cast.size(); ++i) {
    const auto hold = firstRandomizerHold(run.hands[i], run.lastTick);
    if (!hold) {
      continue;
    }
    ++holds;
    const std::string& label = plan.cast[i].label;
    // Each hold adds the label up to its first comma, then its ticks: a label "Bill, ..." held 120
    // ticks adds "Bill 120". This goes on for every person, even after a fault is found.
    measured += (measured.empty() ? "" : ", ") + label.substr(0, label.find(',')) + " " +
                std::to_string(hold->ticks);
    // A hold passes when it ended with no taker, by "death", or by a taker that starts with
    // "mission " and has no comma. Only the first other ending is kept as the fault.
    const bool byTheMission =
        hold->takenBy.starts_with("mission ") && hold->takenBy.find(',') == std::string::npos;
    if (!hold->takenBy.empty() && hold->takenBy != "death" && !byTheMission && fault.empty()) {
      fault = label + "'s weapon was taken by " + hold->takenBy;
    }
  }
  // Having no hold at all outranks any fault found.
  return holds == 0 ? "the plug-in put no weapon in a mission person's hand" : fault;
}

std::string callsFault(const Game& game) {
  // A recorded game failure comes before unknown names, and only the first unknown name is
  // explained.
  return !game.failure().empty()        ? game.failure()
         : !game.unknownNames().empty() ? game.unknownNames().front().explain()
                                        : std::string();
}

std::string newcomerFault(const std::vector<SessionFigures>& sessions) {
  std::string fault;
  for (const SessionFigures& figures : sessions) {
    const SessionStretch total = figures.total();
    if (!figures.failure.empty()) {
      // Each faulty session overwrites fault, so the last faulty session in the list is the one
      // reported. Skips and broken bounds count only when the model's registry forgets.
      fault = figures.failure;
    } else if (figures.model.registryForgets && (total.skipped != 0 || figures.boundBroken)) {
      fault = describeModel(figures.model) + ": " + std::to_string(total.skipped) + " skipped" +
              (figures.boundBroken ? ", a gone record held past its window" : "");
    }
  }
  return fault;
}

std::string bodiesFault(uint64_t sceneCallsToBodies, const SessionFigures& session) {
  // The session's own failure comes first, then calls in the scene, then calls in the long
  // session.
  if (!session.failure.empty()) {
    return session.failure;
  }
  if (sceneCallsToBodies != 0) {
    return std::to_string(sceneCallsToBodies) + " calls to bodies in the scene";
  }
  if (session.callsToBodies != 0) {
    return std::to_string(session.callsToBodies) + " calls to bodies in the long session";
  }
  return {};
}

std::string settingsFault(const World& world, const std::vector<SceneEntry>& scene,
                          const std::vector<std::string>& screen) {
  constexpr std::string_view kNotice =
      "Randomizer_Config.ini line 4: \"WEAPON_REVOLVR_SCHOFIELD\" is neither a weapon";
  // The typo's notice must be the very first screen message, not just any of them.
  if (screen.empty() || !screen.front().starts_with(kNotice)) {
    return "the player was not shown the typo's line first";
  }
  for (const SceneEntry& entry : scene) {
    const Ped& ped = world.peds().at(entry.ped.handle);
    if (ped.record.mainWeapon == "WEAPON_THROWN_DYNAMITE") {
      return ped.label + " was given dynamite";
    }
    // A cop fails if it was rearmed, and also if its carried weapons differ from those it had on
    // entry.
    if (ped.group == "REL_COP" && (ped.wasRearmed() || ped.carried != entry.ped.carried)) {
      return ped.label + " was rearmed";
    }
    if (ped.group == "REL_COMPANION_GROUP" && !(ped.wasReinforced() && ped.wasRearmed())) {
      return ped.label + " was not reinforced and rearmed";
    }
  }
  return {};
}

namespace {

// The weights of sim/play/demo_runs.h's kWeightedPool: 10 the LeMat, 5 the
// Elephant rifle and the improved bow, 2 the Lancaster (in the pool twice),
// no shotgun, 1 each other weapon of the pool.
constexpr std::pair<std::string_view, int> kWeights[] = {
    {"WEAPON_REVOLVER_LEMAT", 10},
    {"WEAPON_RIFLE_ELEPHANT", 5},
    {"WEAPON_BOW_IMPROVED", 5},
    {"WEAPON_REPEATER_WINCHESTER", 2},
};
// The sum of the weights: 10 + 5 + 5 + 2 for the four named weapons, plus 1 for each of the other
// 23 of the 27, gives 45.
constexpr int kTotalWeight = 45;
constexpr size_t kWeapons = 27;

}  // namespace

double weightedShare(std::string_view weapon) {
  const GameWeapon* known = findWeapon(gameNameHash(weapon));
  // A shotgun the game knows starts at weight 0, and any other name, known or not, at 1; a name in
  // kWeights then takes its listed weight. For WEAPON_REVOLVER_LEMAT the share is 10 / 45, about
  // 0.222.
  int weight = known != nullptr && known->group == WeaponGroup::Shotgun ? 0 : 1;
  for (const auto& [named, its] : kWeights) {
    weight = weapon == named ? its : weight;
  }
  return static_cast<double>(weight) / kTotalWeight;
}

std::string weightedFault(const SessionFigures& figures) {
  if (!figures.failure.empty()) {
    return figures.failure;
  }
  // The number of distinct weapons must match exactly, so a missing pool weapon or an extra one,
  // such as a shotgun, fails here first.
  if (figures.mainWeapons.size() != kWeapons) {
    return std::to_string(figures.mainWeapons.size()) + " different weapons, not " +
           std::to_string(kWeapons);
  }
  uint64_t given = 0;
  for (const auto& [weapon, count] : figures.mainWeapons) {
    given += count;
  }
  for (const auto& [weapon, count] : figures.mainWeapons) {
    // Each count is treated as binomial over all weapons given. With 45000 given, the LeMat's
    // expected 10000 has a spread of 5 × sqrt(45000 × 0.222 × 0.778), about 441, so 9559 to 10441
    // passes. A shotgun's share of 0 gives a spread of 0, so any count above zero fails.
    const double expected = weightedShare(weapon);
    // Five standard deviations of the count a weight gives.
    const double spread = 5 * std::sqrt(static_cast<double>(given) * expected * (1 - expected));
    if (std::abs(static_cast<double>(count) - expected * static_cast<double>(given)) > spread) {
      return weapon + " given " + std::to_string(count) + " times";
    }
  }
  return {};
}

}  // namespace sim
