// Every ped the randomizer has dealt with, by handle, for as long as the
// plug-in stays loaded.
//
// Script thread only.
#pragma once

#include <cstdint>
#include <map>

// Ped handle to the hash of the main weapon stored for it. 0 means seen but
// not dealt with yet; any other value means handled, for good. Entries are
// only added. Defined in host/module_objects.cpp.
extern std::map<int32_t, uint32_t> PedRegistry;
