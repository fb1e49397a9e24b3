/*
 * Builds the steady state after a module reset: `entries` non-human peds with handles 1000, 1007,
 * 1014 and so on, each recorded and all listed as nearby.
 */
#include "tests/support/steady_state.h"

#include <vector>

#include "module/linked_plugin.h"
#include "randomizer/registry.h"

void prepareSteadyState(sim::ScriptHost& host, int32_t entries) {
  sim::World& world = host.game().world();
  std::vector<int32_t> handles;
  resetModuleState();
  for (int32_t i = 0; i < entries; ++i) {
    const int32_t handle = 1000 + 7 * i;
    world.addPed({.handle = handle, .human = false});
    handles.push_back(handle);
    recordPed(handle, 1);
  }
  world.setNearby(handles);
  host.game().setTraceRecording(false);
}
