/*
 * Follows what each mission person holds in hand, tick by tick. afterTick reads the game's trace
 * from where it stopped last time and keeps each call that changes a person: one whose native the
 * table marks as left as it lies on a corpse, and whose first argument is a cast handle. It then
 * records an event for each person who was acted on, whose hand changed, or who just died.
 * firstRandomizerHold measures the first stretch in which a weapon the plug-in put in hand stayed
 * there.
 */
#include "sim/play/mission_timeline.h"

#include <algorithm>

namespace sim {

// events_ gets one list per cast member, and handles_ follows cast order, so index i names the
// same person in both.
MissionTimeline::MissionTimeline(const MissionPlan& plan) : events_(plan.cast.size()) {
  for (const MissionPerson& person : plan.cast) {
    handles_.push_back(person.handle);
  }
}

void MissionTimeline::afterTick(int tick, const Game& game) {
  const std::vector<NativeCall>& trace = game.trace();
  std::vector<std::vector<std::string>> actors(handles_.size());
  // traceSeen_ is kept between ticks, so each traced call is read in exactly one afterTick.
  for (; traceSeen_ < trace.size(); ++traceSeen_) {
    const NativeCall& call = trace[traceSeen_];
    const NativeInfo* native = findNative(call.hash);
    // The natives that change a ped are those the table keeps from a body.
    if (native == nullptr || native->row->corpse != OnCorpse::LeavesAsItLies || call.args.empty()) {
      continue;
    }
    const auto handle = static_cast<int32_t>(call.args[0]);
    auto person = std::find(handles_.begin(), handles_.end(), handle);
    if (person == handles_.end()) {
      continue;
    }
    // Each caller is recorded once per tick, in the order of its first call.
    std::vector<std::string>& by = actors[static_cast<size_t>(person - handles_.begin())];
    const std::string& caller = game.callers().at(call.caller);
    if (std::find(by.begin(), by.end(), caller) == by.end()) {
      by.push_back(caller);
    }
  }
  for (size_t i = 0; i < handles_.size(); ++i) {
    // A person not yet in the world is skipped, and the callers gathered for it this tick are
    // dropped.
    auto found = game.world().peds().find(handles_[i]);
    if (found == game.world().peds().end()) {
      continue;
    }
    const Ped& ped = found->second;
    std::vector<HandEvent>& events = events_[i];
    // For the first event the comparison is with an empty hand, so a person created unarmed and
    // left alone records nothing.
    const bool changed =
        events.empty() ? !ped.currentWeapon.empty() : events.back().inHand != ped.currentWeapon;
    // died is true only at the first tick the person is seen dead.
    const bool died = ped.dead && !std::any_of(events.begin(), events.end(),
                                               [](const HandEvent& event) { return event.died; });
    if (!actors[i].empty() || changed || died) {
      events.push_back({tick, std::move(actors[i]), ped.currentWeapon, died});
    }
  }
}

std::optional<RandomizerHold> MissionTimeline::randomizerHold(size_t person, int lastTick) const {
  return firstRandomizerHold(events_[person], lastTick);
}

std::optional<RandomizerHold> firstRandomizerHold(const std::vector<HandEvent>& events,
                                                  int lastTick) {
  for (size_t i = 0; i < events.size(); ++i) {
    const HandEvent& given = events[i];
    // Only an event whose last caller is the plug-in and which leaves a weapon in hand starts a
    // hold.
    if (given.by.empty() || given.by.back() != kPluginCallerName || given.inHand.empty()) {
      continue;
    }
    for (size_t j = i + 1; j < events.size(); ++j) {
      if (events[j].died) {
        return RandomizerHold{given.inHand, given.tick, events[j].tick - given.tick, "death"};
      }
      if (events[j].inHand != given.inHand) {
        std::string by;
        for (const std::string& actor : events[j].by) {
          by += (by.empty() ? "" : ", ") + actor;
        }
        return RandomizerHold{given.inHand, given.tick, events[j].tick - given.tick,
                              by.empty() ? "?" : by};
      }
    }
    // The hand never changed: the hold runs to lastTick inclusive, so a weapon given at tick 100
    // with lastTick 300 counts 201 ticks.
    return RandomizerHold{given.inHand, given.tick, lastTick - given.tick + 1, ""};
  }
  return std::nullopt;
}

}  // namespace sim
