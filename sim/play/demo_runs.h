// The runs the demo shows, which the tests play too: the demo's ticks of the
// default scene and its mission, the long sessions, and the runs that count
// the calls the plug-in makes to bodies, once with the game's true answer to
// IS_ENTITY_DEAD and once with the game saying that every ped lives, which is
// how the plug-in dealt with bodies before it asked.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "sim/play/long_session.h"
#include "sim/play/scene.h"
#include "sim/play/settings_folder.h"
#include "sim/script_host/script_host.h"

namespace sim {

// The demo's ticks: the scene and its mission in the host, the player
// tapping F2 at ticks 10 and 250. `afterTick` is called after each tick with
// its number and whether F2 was tapped before it.
void playDemoTicks(ScriptHost& host, ScenePlay& play,
                   const std::function<void(int tick, bool tapped)>& afterTick);
// How many ticks playDemoTicks plays.
inline constexpr int kDemoTicks = 300;

// A million handles each: both reuse orders, the registry forgetting the
// gone and as it was before, and counters reset at each load.
std::vector<SessionModel> demoLongSessions();

// The demo's scene, played quietly by the plug-in already loaded into the
// host: the calls it made to bodies.
uint64_t sceneCallsToBodies(ScriptHost& host, bool everyPedAlive);

// A long session of 200,000 handles in which one in ten who come near lies
// dead already.
SessionModel bodiesSession(bool everyPedAlive);

// The settings the demo plays its scene with: the companions riding with
// the player reinforced, the law never rearmed, no dynamite, the LeMat
// weighted up, and a line with a typo.
inline constexpr char kDemoSettings[] =
    "[WeaponPool]\n"
    "WEAPON_THROWN_DYNAMITE = 0\n"
    "WEAPON_REVOLVER_LEMAT = 10\n"
    "WEAPON_REVOLVR_SCHOFIELD = 2\n"
    "[People]\n"
    "reinforcedGroups = REL_GANG_DUTCHS, REL_PLAYER_ALLY, REL_COMPANION_GROUP\n"
    "neverRearmedGroups = REL_COP\n";
// The default scene with one more person: a gang member riding with the
// player in a mission, whom the game has moved to the companions' group.
std::vector<SceneEntry> settingsScene();

// The weighted pool of the demo's last long session, and that session:
// 200,000 handles.
inline constexpr char kWeightedPool[] =
    "[WeaponPool]\n"
    "WEAPON_REVOLVER_LEMAT = 10\n"
    "shotguns = 0\n"
    "WEAPON_RIFLE_ELEPHANT = 5\n"
    "WEAPON_BOW_IMPROVED = 5\n";
SessionModel weightedSession();

}  // namespace sim
