// What a story mission's people hold in hand over a session, and who put it
// there: after each tick, for each person of the mission, the callers whose
// calls changed the person that tick (the plug-in, or a moment of the
// mission) and what the person holds in hand afterwards. Read from the
// game's trace, so it sees nothing while the trace is off.
//
// Plain data: fed between ticks on the host's thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sim/game/game.h"
#include "sim/game/scripts/story_mission.h"

namespace sim {

// One tick at which a person was acted on, or its hand changed.
struct HandEvent {
  int tick = 0;
  std::vector<std::string> by;  // the callers that acted, in order
  std::string inHand;           // afterwards; "" unarmed
  bool died = false;            // the person died at this tick
};

// How long a person held the weapon the plug-in put in hand.
struct RandomizerHold {
  std::string weapon;   // the weapon the plug-in put in hand
  int from = 0;         // the tick it did
  int ticks = 0;        // how many ticks it stayed
  std::string takenBy;  // what took it away, or "death"; "" when it stayed to the end
};

// The first hold of the plug-in's weapon in a person's events, to lastTick
// at most: from the first event at which the plug-in was the last to act
// and left a weapon in hand, to the first later event at which the hand
// changed or the person died, or to lastTick inclusive. None when the
// plug-in never put a weapon in the person's hand.
std::optional<RandomizerHold> firstRandomizerHold(const std::vector<HandEvent>& events,
                                                  int lastTick);

class MissionTimeline {
 public:
  explicit MissionTimeline(const MissionPlan& plan);

  // Reads the calls made since the last tick.
  void afterTick(int tick, const Game& game);

  // The events of the person at that place in the plan's cast.
  const std::vector<HandEvent>& of(size_t person) const { return events_[person]; }
  // The first hold of the plug-in's weapon, to lastTick at most; none when
  // the plug-in never put a weapon in the person's hand.
  std::optional<RandomizerHold> randomizerHold(size_t person, int lastTick) const;

 private:
  std::vector<int32_t> handles_;
  std::vector<std::vector<HandEvent>> events_;
  size_t traceSeen_ = 0;
};

}  // namespace sim
