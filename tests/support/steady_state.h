// A switched-on pass in steady state: the census lists N peds that are all
// recorded already, so each entry costs one draw, one buffer read and one
// registry lookup, and the pass ends with its existence questions. Shared by
// the benchmarks, the instruction-count probe and the allocation test, which
// run it with runSwitchedOnPass (module/linked_plugin.h).
#pragma once

#include <cstdint>

#include "sim/script_host/script_host.h"

// Puts N recorded peds near the player and switches trace recording off, so
// that the natives cost only what the simulated game must do.
void prepareSteadyState(sim::ScriptHost& host, int32_t entries);
