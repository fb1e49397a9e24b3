// The census: the player's ped, the peds near it, whether the entity behind
// a handle still exists, and whether a mission runs.
#include <algorithm>

#include "sim/game/game_call.h"
#include "sim/game/native_rows.h"

namespace sim {

static uint64_t playerPedId(GameCall& call) {
  return static_cast<uint32_t>(call.world().playerPed());
}
const NativeRule rows::kPlayerPedId{playerPedId, "the player's ped", "natives.tsv"};

// The game fills a script array: 8-byte slots, the first holding how many
// entries fit; it writes at most that many and reports all it found.
static uint64_t getPedNearbyPeds(GameCall& call) {
  const World& world = call.world();
  auto* slots = static_cast<int32_t*>(call.address(1));
  const int64_t capacity = std::max(slots[0], 0);
  const auto& nearby = world.nearby();
  const size_t written =
      static_cast<size_t>(std::min<int64_t>(capacity, static_cast<int64_t>(nearby.size())));
  for (size_t i = 0; i < written; ++i) {
    slots[2 + 2 * i] = nearby[i];
    slots[3 + 2 * i] = nearby[i] < 0 ? -1 : 0;
  }
  return static_cast<uint32_t>(
      world.forced().censusCount.value_or(static_cast<int32_t>(nearby.size())));
}
const PedNativeRule rows::kGetPedNearbyPeds{
    getPedNearbyPeds,
    "writes the peds near the player into the script array, as many as its header has room for, "
    "and answers how many it found",
    "fact 15; choice: the count is every ped found, written or not, so that a caller can tell it "
    "ran short of room",
    OnCorpse::Meets, kMet};

// Answers by the handle's slot and reuse counter (sim/game/handle_pool.h): no
// once the entity is gone, and no for the old value once its slot is taken
// again, until the counter comes round. The game's scripts ask it before
// trusting any handle they kept, at 147,203 call sites.
static uint64_t doesEntityExist(GameCall& call) {
  const World& world = call.world();
  return world.forced().everyEntityExists || world.entityExists(call.number(0)) ? 1 : 0;
}
const PedNativeRule rows::kDoesEntityExist{
    doesEntityExist, "yes while the handle's slot is in use under the handle's reuse counter",
    "facts 16, 17", OnCorpse::Meets, kMet};

// Set by all 78 story missions while they run (fact 22).
static uint64_t getMissionFlag(GameCall& call) {
  return call.world().missionFlag() ? 1 : 0;
}
const NativeRule rows::kGetMissionFlag{getMissionFlag, "yes while a story mission runs", "fact 22"};

static uint64_t setMissionFlag(GameCall& call) {
  call.world().setMissionFlag(call.flag(0));
  return 0;
}
const NativeRule rows::kSetMissionFlag{setMissionFlag, "sets whether a mission runs", "fact 22"};

}  // namespace sim
