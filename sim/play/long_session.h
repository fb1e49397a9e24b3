// A session as long as players play: people come near the player and leave,
// die or are cleaned up; horses, wagons and props take handles and give them
// back between them; now and then a load or a death clears the world. The
// game hands its handles out again (sim/game/handle_pool.h), so after enough of
// them a newcomer can get the handle of someone the plug-in dealt with long
// ago. The session counts, stretch by stretch, the armed humans who came
// near, how many were rearmed and how many were skipped, and follows the
// plug-in's registry by what it asks the game.
//
// Drive from the host's thread, with the plug-in freshly loaded into the
// host and its script registered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sim/game/handle_pool.h"
#include "sim/script_host/script_host.h"

namespace sim {

// Whether a load keeps the pool's reuse counters or rebuilds the pool (every
// counter back to the start): which one the game does is not known.
enum class CountersOnLoad { Kept, Reset };

// The numbers of a session, per pass (one game tick, about 30 a second).
// The defaults describe a busy town: each is a choice, since nothing
// published counts how the game creates entities.
struct SessionModel {
  size_t poolSlots = HandlePool::kGameSlots;
  SlotReuse reuse = SlotReuse::FirstInFirstOut;
  CountersOnLoad counters = CountersOnLoad::Kept;
  // False: the game says that every entity exists, so the registry forgets
  // nothing, as it did before it asked.
  bool registryForgets = true;
  uint64_t handles = 1'000'000;  // handed out in all: the session's length
  int stretches = 5;             // reported apart

  // People near the player: a crowd of this size (the census of a town
  // street), each staying about meanNearPasses (three seconds: riding
  // through), then cleaned up at once (died, or despawned behind the
  // player) or, every other one, walking on and existing unlisted for
  // about meanAwayPasses before the game deletes them.
  int crowd = 10;
  int meanNearPasses = 100;
  int meanAwayPasses = 200;
  // Other entities, never listed: this many at a time, each living about
  // meanOtherPasses, so about three handles taken and given back a pass.
  int otherEntities = 300;
  int meanOtherPasses = 100;
  // Entities taken and given back within one pass (a thrown bottle, a
  // pickup), one after the other, between the pass's deletions and its
  // creations: 0 to twice this many a pass, this many on average. With
  // last-in first-out reuse they all go through the slot given back last,
  // the fastest way for a handle to come round.
  int flashesPerPass = 0;
  // A load or a death clears the world every so many passes (17 minutes).
  int passesBetweenLoads = 30'000;
  // Of every hundred who come near, this many lie dead already: bodies the
  // player rides past, which the census lists too.
  int bodiesPerHundred = 0;
  // True: the game says that every ped lives, so the plug-in deals with
  // bodies as with the living, as if it never asked.
  bool everyPedAlive = false;
  uint64_t seed = 1;
  // What the plug-in promises (randomizer/registry.h): it asks about
  // min(k, R) of its R records a pass, each in turn, so that every record
  // is asked about within ceil(R / k) passes. The session holds it to that.
  size_t recordsAskedPerPass = 8;
};

// A short session for tests, 80,000 handles in all, from a pool of 200
// slots: a handle comes back after at most slots × 127 takings of the pool
// (first in, first out, fewer while slots are in use), 200 × 127 = 25,400
// instead of the game's 1450 × 127 = 184,150.
SessionModel smallPoolSession(SlotReuse reuse, bool registryForgets);

struct SessionStretch {
  uint64_t handlesOut = 0;  // taken by the end of the stretch
  uint64_t passes = 0;
  uint64_t armedHumans = 0;  // newcomers the plug-in would rearm
  uint64_t rearmed = 0;
  uint64_t skipped = 0;  // left the player still holding their own weapons
  size_t registryEnd = 0;
  size_t registryMax = 0;
  uint64_t questions = 0;  // DOES_ENTITY_EXIST calls
  // The latest pass, after its ped went, in which a gone ped's record was
  // asked about (the pass it went is the first), and the limit ceil(R / k)
  // it is held to then.
  uint64_t latestForgetting = 0;
  uint64_t limitAtLatest = 0;
};

struct SessionFigures {
  SessionModel model;
  std::vector<SessionStretch> stretches;
  SessionStretch total() const;
  // A gone ped's record was still held after the last pass of its window
  // ceil(R / k): the plug-in broke its promise.
  bool boundBroken = false;
  uint64_t bodies = 0;         // bodies that came near
  uint64_t callsToBodies = 0;  // the plug-in's, beyond asking who they are
  // How many of the rearmed got each main weapon, by the game's name.
  std::map<std::string, uint64_t, std::less<>> mainWeapons;
  std::string failure;  // the game's, if any
};

// One pass of the plug-in's script, switched on: a tick of the host after
// the player has pressed the key (tickedPasses), or, where each tick of the
// host would cost more than the pass itself (the script's thread on Linux),
// the pass's own functions called directly.
using PluginPass = std::function<void()>;

// Starts the host's script and switches it on with F2; the passes that
// follow are the host's ticks.
PluginPass tickedPasses(ScriptHost& host);

// Plays the session in `host`'s world, fresh, with the plug-in's registry
// empty; `pass` runs one switched-on pass of the plug-in.
SessionFigures playLongSession(ScriptHost& host, const SessionModel& model, const PluginPass& pass);

// One line of a model: its reuse order, counters and whether the registry
// forgets.
std::string describeModel(const SessionModel& model);
// The numbers a model plays by, as a sentence: the crowd and how long its
// people stay, the other entities, the loads and the pool.
std::string describeModelNumbers(const SessionModel& model);
// The figures per stretch, one line each, with a header.
std::string describeStretches(const SessionFigures& figures);
// One line per session, its totals: handles taken, passes, armed humans who
// came near, how many were rearmed and skipped, the most records the registry
// held (max) and the existence questions a pass (asked). For the demo.
std::string describeSessions(const std::vector<SessionFigures>& sessions);

}  // namespace sim
