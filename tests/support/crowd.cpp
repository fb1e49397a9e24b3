/*
 * Adds a fixed crowd to the simulated world and marks every member as nearby. It then ticks, taps
 * F2 and runs one more tick, so the plug-in acts on the crowd.
 */
#include "tests/support/crowd.h"

#include <vector>

#include "sim/script_host/keys.h"

void rearmACrowd(sim::ScriptHost& host) {
  sim::World& world = host.game().world();
  std::vector<int32_t> nearby;
  auto add = [&](sim::Ped ped) {
    nearby.push_back(ped.handle);
    world.addPed(std::move(ped));
  };
  add({.handle = 500, .group = "REL_GANG_DUTCHS", .carried = {"WEAPON_REVOLVER_CATTLEMAN"}});
  add({.handle = 501, .group = "REL_PLAYER_ALLY", .carried = {"WEAPON_BOW"}});
  add({.handle = 502, .human = false, .group = "REL_PLAYER_ALLY"});
  add({.handle = 503, .group = "REL_CIVMALE"});
  add({.handle = 504, .isPlayer = true, .carried = {"WEAPON_RIFLE_SPRINGFIELD"}});
  for (int32_t handle = 1000; handle < 1400; ++handle) {
    add({.handle = handle, .group = "REL_CIVMALE", .carried = {"WEAPON_SHOTGUN_PUMP"}});
  }
  world.setNearby(nearby);
  // One tick comes before the key, because no script runs before its first tick.
  host.tick();
  host.tapKey(sim::kKeyF2);
  host.runTicks(1, 16);
}
