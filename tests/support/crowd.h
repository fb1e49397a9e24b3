// A crowd that takes every path of a deliverable in one pass, for the tests
// that hold what the plug-in sends against the game: its values, its whole
// calls, and the rounds each rearmed ped ends with.
#pragma once

#include "sim/script_host/script_host.h"

// Switches the plug-in on in front of a crowd and rearms it in one pass: a
// gang member, a human ally and an animal ally, an unarmed townsman, another
// player, and 400 armed townsfolk, so that every entry of the profile's pool
// and both off-hand outcomes come up.
void rearmACrowd(sim::ScriptHost& host);
