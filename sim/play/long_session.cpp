#include "sim/play/long_session.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_map>

#include "sim/game/native_table.h"
#include "sim/game/thousands.h"
#include "sim/script_host/keys.h"
#include "sim/script_host/splitmix64.h"

namespace sim {

namespace {

constexpr uint32_t kFrameMs = 33;

// The session's own repeatable stream.
class SessionRandom {
 public:
  explicit SessionRandom(uint64_t seed) : stream_(seed) {}
  uint64_t next() { return stream_.next(); }
  // True about once in `mean` calls: a lifetime of about `mean` passes.
  bool oneIn(int mean) { return next() % static_cast<uint64_t>(std::max(mean, 1)) == 0; }

 private:
  SplitMix64 stream_;
};

// Who comes near, in twentieths: most townsfolk carry a gun, some of the
// player's gang and allies pass by, and a fifth are animals.
Ped newcomer(SessionRandom& random) {
  static constexpr const char* kGuns[] = {
      "WEAPON_REVOLVER_CATTLEMAN", "WEAPON_PISTOL_VOLCANIC",    "WEAPON_REPEATER_CARBINE",
      "WEAPON_RIFLE_SPRINGFIELD",  "WEAPON_SHOTGUN_PUMP",       "WEAPON_BOW",
      "WEAPON_REVOLVER_SCHOFIELD", "WEAPON_REPEATER_WINCHESTER"};
  const char* gun = kGuns[random.next() % std::size(kGuns)];
  switch (random.next() % 20) {
    case 0:
    case 1:
      return {.label = "gang", .group = "REL_GANG_DUTCHS", .carried = {gun}};
    case 2:
      return {.label = "ally", .group = "REL_PLAYER_ALLY", .carried = {gun}};
    case 3:
    case 4:
    case 5:
    case 6:
      return {.label = "unarmed", .group = "REL_CIVMALE"};
    case 7:
    case 8:
    case 9:
    case 10:
      return {.label = "animal", .human = false, .group = "REL_ANIMAL"};
    default:
      return {.label = "armed", .group = "REL_CIVMALE", .carried = {gun}};
  }
}

bool wouldBeRearmed(const Ped& ped) {
  return ped.human && !ped.isPlayer && !ped.dead && !ped.carried.empty();
}

// A recorded ped the game deleted: the pass it went, the records the
// registry held then, and how many records had been added by then.
struct Gone {
  uint64_t pass;
  size_t records;
  uint64_t added;
};

class Session {
 public:
  Session(ScriptHost& host, const SessionModel& model, const PluginPass& pass)
      : host_(host), pass_(pass), world_(host.game().world()), model_(model), random_(model.seed) {
    figures_.model = model;
    figures_.stretches.resize(static_cast<size_t>(std::max(model.stretches, 1)));
  }

  SessionFigures play() {
    Game& game = host_.game();
    game.setTraceRecording(false);
    world_.useHandlePool(HandlePool(model_.poolSlots, model_.reuse));
    world_.forced().everyEntityExists = !model_.registryForgets;
    world_.forced().everyPedAlive = model_.everyPedAlive;
    const uint64_t callsToBodiesBefore = game.callsToCorpses();
    game.setCallWatcher(
        [this](const NativeCall& call, uint64_t answer) { followRegistry(call, answer); });
    while (world_.handles().taken() < model_.handles && game.failure().empty()) {
      ++passes_;
      changeWorld();
      questionsThisPass_ = 0;
      pass_();
      count();
    }
    for (int32_t handle : near_) {
      judge(handle);
    }
    game.setCallWatcher({});
    figures_.callsToBodies = game.callsToCorpses() - callsToBodiesBefore;
    if (!game.failure().empty()) {
      figures_.failure = game.failure();
    }
    return figures_;
  }

 private:
  SessionStretch& stretch() {
    const uint64_t index = world_.handles().taken() * figures_.stretches.size() / model_.handles;
    return figures_.stretches[std::min<size_t>(index, figures_.stretches.size() - 1)];
  }

  int32_t take() {
    const int32_t handle = world_.handles().take();
    goneAt_.erase(handle);  // the old value names an entity again
    return handle;
  }

  void spawnNewcomer() {
    Ped ped = newcomer(random_);
    if (model_.bodiesPerHundred > 0 &&
        random_.next() % 100 < static_cast<uint64_t>(model_.bodiesPerHundred)) {
      ped.dead = true;
      ped.health = 0;
    }
    ped.handle = take();
    if (ped.handle != 0) {
      figures_.bodies += ped.dead ? 1 : 0;
      near_.push_back(world_.addPed(std::move(ped)).handle);
    }
  }

  void deletePed(int32_t handle) {
    world_.deletePed(handle);
    if (model_.registryForgets && registry_.contains(handle)) {
      goneAt_[handle] = {passes_, registry_.size(), recordsAdded_};
    }
  }

  // A newcomer leaves the player: did the plug-in rearm him?
  void judge(int32_t handle) {
    const Ped* ped = world_.findPed(handle);
    if (ped == nullptr || !wouldBeRearmed(*ped)) {
      return;
    }
    SessionStretch& current = stretch();
    ++current.armedHumans;
    ++(ped->wasRearmed() ? current.rearmed : current.skipped);
    if (ped->wasRearmed()) {
      ++figures_.mainWeapons[ped->record.mainWeapon];
    }
  }

  void clearWorld() {
    for (int32_t handle : near_) {
      judge(handle);
      deletePed(handle);
    }
    for (int32_t handle : away_) {
      deletePed(handle);
    }
    for (int32_t handle : others_) {
      world_.handles().giveBack(handle);
    }
    near_.clear();
    away_.clear();
    others_.clear();
    if (model_.counters == CountersOnLoad::Reset) {
      world_.handles().rebuild();
      world_.setPlayerPed(take());
    }
  }

  // What the game does between two passes of the plug-in: it deletes some
  // entities and creates others, each batch in no fixed order, so that with
  // either reuse order a slot given back may go to any kind of entity.
  void changeWorld() {
    if (passes_ % static_cast<uint64_t>(model_.passesBetweenLoads) == 0) {
      clearWorld();
    }
    deleting_.clear();
    std::erase_if(others_, [this](int32_t handle) {
      const bool gone = random_.oneIn(model_.meanOtherPasses);
      if (gone) {
        deleting_.push_back(handle);
      }
      return gone;
    });
    std::erase_if(away_, [this](int32_t handle) {
      const bool gone = random_.oneIn(model_.meanAwayPasses);
      if (gone) {
        deleting_.push_back(handle);
      }
      return gone;
    });
    std::erase_if(near_, [this](int32_t handle) {
      if (!random_.oneIn(model_.meanNearPasses)) {
        return false;
      }
      judge(handle);
      if (random_.next() % 2 == 0) {
        deleting_.push_back(handle);
      } else {
        away_.push_back(handle);
      }
      return true;
    });
    shuffle(deleting_);
    for (int32_t handle : deleting_) {
      if (world_.findPed(handle) != nullptr) {
        deletePed(handle);
      } else {
        world_.handles().giveBack(handle);
      }
    }

    const uint64_t flashes =
        model_.flashesPerPass == 0
            ? 0
            : random_.next() % (2 * static_cast<uint64_t>(model_.flashesPerPass) + 1);
    for (uint64_t i = 0; i < flashes; ++i) {
      world_.handles().giveBack(take());
    }

    // Creations: 1 for a newcomer near the player, 0 for another entity.
    creating_.assign(static_cast<size_t>(model_.otherEntities) - others_.size(), 0);
    creating_.resize(creating_.size() + static_cast<size_t>(model_.crowd) - near_.size(), 1);
    shuffle(creating_);
    for (const uint8_t person : creating_) {
      if (person) {
        spawnNewcomer();
      } else {
        others_.push_back(take());
      }
    }
    world_.setNearby(near_);
  }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[random_.next() % i]);
    }
  }

  // The registry as the plug-in keeps it: every handle the census lists
  // enters it, and a handle the game says is gone leaves it.
  void followRegistry(const NativeCall& call, uint64_t answer) {
    if (call.hash == nativeHash("PED::GET_PED_NEARBY_PEDS")) {
      const auto room = static_cast<size_t>(
          std::max(*static_cast<int32_t*>(reinterpret_cast<void*>(call.args[1])), 0));
      const auto& listed = world_.nearby();
      for (size_t i = 0; i < std::min(room, listed.size()); ++i) {
        recordsAdded_ += registry_.insert(listed[i]).second ? 1 : 0;
      }
    } else if (call.hash == nativeHash("ENTITY::DOES_ENTITY_EXIST")) {
      ++questionsThisPass_;
      if (static_cast<uint32_t>(answer) == 0) {
        const auto handle = static_cast<int32_t>(call.args[0]);
        registry_.erase(handle);
        auto gone = goneAt_.find(handle);
        if (gone != goneAt_.end()) {
          forgotten(gone->second);
          goneAt_.erase(gone);
        }
      }
    }
  }

  // The plug-in's promise: min(k, R) records asked a pass, each in turn,
  // so that a gone ped's record is asked about, and forgotten, by the end of
  // pass ceil(R / k) after the ped went, the pass it went counting as the
  // first. R is the records held when it went and every record added since:
  // the walk meets each of them at most once before it comes to this one.
  uint64_t window(const Gone& gone) const {
    const uint64_t records = gone.records + (recordsAdded_ - gone.added);
    const uint64_t k = std::max<uint64_t>(model_.recordsAskedPerPass, 1);
    return std::max<uint64_t>((records + k - 1) / k, 1);
  }
  uint64_t passesSince(const Gone& gone) const { return passes_ - gone.pass + 1; }

  // A gone ped's record is asked about in this pass.
  void forgotten(const Gone& gone) {
    const uint64_t limit = window(gone);
    const uint64_t pass = passesSince(gone);
    SessionStretch& current = stretch();
    if (pass > current.latestForgetting) {
      current.latestForgetting = pass;
      current.limitAtLatest = limit;
    }
    figures_.boundBroken = figures_.boundBroken || pass > limit;
  }

  void count() {
    SessionStretch& current = stretch();
    ++current.passes;
    current.handlesOut = world_.handles().taken();
    current.questions += questionsThisPass_;
    current.registryEnd = registry_.size();
    current.registryMax = std::max(current.registryMax, registry_.size());
    // A record still held at the end of the last pass of its window was not
    // asked about in time.
    for (const auto& [handle, gone] : goneAt_) {
      figures_.boundBroken = figures_.boundBroken || passesSince(gone) >= window(gone);
    }
  }

  ScriptHost& host_;
  const PluginPass& pass_;
  World& world_;
  const SessionModel& model_;
  SessionRandom random_;
  SessionFigures figures_;
  uint64_t passes_ = 0;
  uint64_t recordsAdded_ = 0;
  uint64_t questionsThisPass_ = 0;
  std::vector<int32_t> near_;
  std::vector<int32_t> away_;
  std::vector<int32_t> others_;
  std::vector<int32_t> deleting_;  // this pass's, reused
  std::vector<uint8_t> creating_;
  std::set<int32_t> registry_;
  std::unordered_map<int32_t, Gone> goneAt_;
};

}  // namespace

SessionStretch SessionFigures::total() const {
  SessionStretch sum;
  for (const SessionStretch& part : stretches) {
    sum.handlesOut = std::max(sum.handlesOut, part.handlesOut);
    sum.passes += part.passes;
    sum.armedHumans += part.armedHumans;
    sum.rearmed += part.rearmed;
    sum.skipped += part.skipped;
    sum.registryEnd = part.registryEnd;
    sum.registryMax = std::max(sum.registryMax, part.registryMax);
    sum.questions += part.questions;
    if (part.latestForgetting > sum.latestForgetting) {
      sum.latestForgetting = part.latestForgetting;
      sum.limitAtLatest = part.limitAtLatest;
    }
  }
  return sum;
}

SessionModel smallPoolSession(SlotReuse reuse, bool registryForgets) {
  SessionModel model{.poolSlots = 200,
                     .reuse = reuse,
                     .registryForgets = registryForgets,
                     .handles = 80'000,
                     .otherEntities = 40,
                     .meanOtherPasses = 10,
                     .passesBetweenLoads = 5'000};
  return model;
}

PluginPass tickedPasses(ScriptHost& host) {
  host.tick();  // the script starts and reads its configuration
  host.tapKey(kKeyF2);
  return [&host] { host.runTicks(1, kFrameMs); };
}

SessionFigures playLongSession(ScriptHost& host, const SessionModel& model,
                               const PluginPass& pass) {
  return Session(host, model, pass).play();
}

std::string describeModel(const SessionModel& model) {
  std::string text =
      model.reuse == SlotReuse::FirstInFirstOut ? "first in, first out" : "last in, first out";
  text += model.counters == CountersOnLoad::Kept ? ", counters kept" : ", counters reset";
  text += model.registryForgets ? ", registry forgets" : ", registry never forgets";
  return text;
}

std::string describeModelNumbers(const SessionModel& model) {
  return "a crowd of " + std::to_string(model.crowd) + " near the player, each staying about " +
         std::to_string(model.meanNearPasses) +
         " passes, then cleaned up or walking on to be deleted about " +
         std::to_string(model.meanAwayPasses) + " passes later; " +
         std::to_string(model.otherEntities) + " other entities living about " +
         std::to_string(model.meanOtherPasses) + " passes each; a load every " +
         withThousands(static_cast<uint64_t>(model.passesBetweenLoads)) + " passes; a pool of " +
         withThousands(model.poolSlots) + " slots";
}

namespace {

std::string perPass(uint64_t count, uint64_t passes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f",
                passes == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(passes));
  return text;
}

// The latest pass after its ped went in which a gone ped's record was asked
// about, and the ceil(R / k) it is held to then; "-" when the registry never
// forgets.
std::string goneAsked(const SessionStretch& part) {
  if (part.limitAtLatest == 0) {
    return "-";
  }
  return std::to_string(part.latestForgetting) + " (" + std::to_string(part.limitAtLatest) + ")";
}

}  // namespace

std::string describeStretches(const SessionFigures& figures) {
  std::string table = describeModel(figures.model) + ":\n";
  char line[256];
  const char* format = "  %-8s %12s %9s %13s %9s %9s %14s %11s %14s %18s\n";
  std::snprintf(line, sizeof line, format, "stretch", "handles out", "passes", "armed humans",
                "rearmed", "skipped", "registry end", "max", "asked a pass", "gone asked (limit)");
  table += line;
  auto row = [&](const std::string& name, const SessionStretch& part) {
    std::snprintf(line, sizeof line, format, name.c_str(), std::to_string(part.handlesOut).c_str(),
                  std::to_string(part.passes).c_str(), std::to_string(part.armedHumans).c_str(),
                  std::to_string(part.rearmed).c_str(), std::to_string(part.skipped).c_str(),
                  std::to_string(part.registryEnd).c_str(),
                  std::to_string(part.registryMax).c_str(),
                  perPass(part.questions, part.passes).c_str(), goneAsked(part).c_str());
    table += line;
  };
  for (size_t i = 0; i < figures.stretches.size(); ++i) {
    row(std::to_string(i + 1), figures.stretches[i]);
  }
  row("all", figures.total());
  return table;
}

std::string describeSessions(const std::vector<SessionFigures>& sessions) {
  std::string table;
  char line[256];
  const char* format = "  %-19s %-8s %-16s %7s %7s %6s %7s %7s %6s %5s\n";
  std::snprintf(line, sizeof line, format, "free slots reused", "counters", "registry", "handles",
                "passes", "armed", "rearmed", "skipped", "max", "asked");
  table += line;
  for (const SessionFigures& figures : sessions) {
    const SessionModel& model = figures.model;
    const SessionStretch total = figures.total();
    std::snprintf(
        line, sizeof line, format,
        model.reuse == SlotReuse::FirstInFirstOut ? "first in, first out" : "last in, first out",
        model.counters == CountersOnLoad::Kept ? "kept" : "reset",
        model.registryForgets ? "forgets the gone" : "never forgets",
        std::to_string(total.handlesOut).c_str(), std::to_string(total.passes).c_str(),
        std::to_string(total.armedHumans).c_str(), std::to_string(total.rearmed).c_str(),
        std::to_string(total.skipped).c_str(), std::to_string(total.registryMax).c_str(),
        perPass(total.questions, total.passes).c_str());
    table += line;
  }
  return table;
}

}  // namespace sim
