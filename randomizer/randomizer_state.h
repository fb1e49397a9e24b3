// The randomizer's writable state: the census buffer and its walk, the
// registry of peds dealt with and where its existence questions go on, the
// player's choices in force, each
// member's starting value written here once. The one object,
// randomizerState, is defined with the plug-in's other module-level objects
// in module/module_state.cpp, which fixes the order in which they are built
// at load. census.h and registry.h say how each member is used.
//
// Script thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <map>

#include "randomizer/choices.h"

// The census's script array: 8-byte slots, the first a header holding how
// many entries follow, so that it has room for kCensusCapacity handles.
inline constexpr int32_t kPedBufferWords = 1000;
inline constexpr int32_t kCensusCapacity = kPedBufferWords / 2 - 1;

struct RandomizerState {
  // The nearby-peds query's script array; all zero at load.
  int32_t PedBuffer[kPedBufferWords] = {};
  // The census entry being handled.
  int32_t pedIndex = 0;
  // Ped handle to the hash of the main weapon stored for it; empty at load.
  std::map<int32_t, uint32_t> PedRegistry;
  // The handle from which the next existence questions start; at load, the
  // lowest there is, so that they start at the first record.
  int32_t nextRecordAsked = std::numeric_limits<int32_t>::min();
  // What the settings file put in force; at load, the deliverable's own.
  Choices choices;
};

extern RandomizerState randomizerState;
