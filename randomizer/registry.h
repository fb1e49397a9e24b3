// Every ped the randomizer has dealt with, by handle, for as long as the
// plug-in stays loaded.
//
// Script thread only.
#pragma once

#include <cstdint>
#include <map>

// Ped handle to the hash of the main weapon stored for it. 0 means seen but
// not dealt with yet; any other value means handled, for good. Entries are
// only added. Defined in host/module_objects.cpp, which fixes its place in
// the order of construction.
extern std::map<int32_t, uint32_t> PedRegistry;

// Whether the ped has been dealt with. A handle seen for the first time
// enters the registry as 0, not handled: the registry holds every handle
// ever looked up. Inline: it runs for every census entry of every pass.
inline bool isPedHandled(int32_t ped) {
  return PedRegistry.try_emplace(ped, 0).first->second != 0;
}

// Marks the ped handled, for good, with the hash of its main weapon (never 0).
inline void recordPed(int32_t ped, uint32_t weaponHash) {
  PedRegistry[ped] = weaponHash;
}
