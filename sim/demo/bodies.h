// The dead, as the plug-in meets them: the calls it makes to bodies, beyond
// asking who they are, in the demo's scene and in a long session with
// bodies in it, once with the game's true answer to IS_ENTITY_DEAD and once
// with the game saying that every ped lives, which is how the plug-in dealt
// with bodies before it asked. The demo programs load the plug-in afresh for
// each run.
#pragma once

#include <cstdint>

#include "sim/host/script_host.h"
#include "sim/play/long_session.h"

namespace sim {

// The demo's scene, played quietly by the plug-in already loaded into the
// host: the calls it made to bodies.
uint64_t sceneCallsToBodies(ScriptHost& host, bool everyPedAlive);

// A long session of 200,000 handles in which one in ten who come near lies
// dead already.
SessionModel bodiesSession(bool everyPedAlive);

// The runs side by side, under a heading.
void printBodies(uint64_t sceneAsked, uint64_t sceneAlive, const SessionFigures& sessionAsked,
                 const SessionFigures& sessionAlive);

}  // namespace sim
