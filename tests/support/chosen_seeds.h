// Choosing what the plug-in's random draws give: seeds found by searching
// MT19937 first outputs, to be queued as secure random values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "sim/script_host/script_host.h"

// A seed whose first MT19937 output x gives floor(x * n / 2^32) == index
// and is not one Lemire's method would reject.
uint32_t seedFor(int32_t n, int32_t index);

// Queues seeds so that the next draws give these (n, index) results.
void queueDraws(sim::ScriptHost& host, std::initializer_list<std::pair<int32_t, int32_t>> draws);
