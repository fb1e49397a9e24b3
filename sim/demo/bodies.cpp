/*
 * Measures and prints the plug-in's calls to bodies. The demo scene is played either with the
 * game's true answer about death or with every ped forced alive. A long-session model puts dead
 * peds among those who come near. A table sets the two answers side by side, followed by any
 * simulation failure of either session.
 */
#include "sim/demo/bodies.h"

#include <cstdio>

#include "sim/demo/demo_session.h"
#include "sim/play/scene.h"

namespace sim {

uint64_t sceneCallsToBodies(ScriptHost& host, bool everyPedAlive) {
  // Tracing is switched off so the scene plays quietly, and the forced flag is set before the play
  // begins so every tick sees it.
  host.game().setTraceRecording(false);
  host.game().world().forced().everyPedAlive = everyPedAlive;
  ScenePlay play(host);
  playDemoTicks(host, play, [](int, bool) {});
  return host.game().callsToCorpses();
}

SessionModel bodiesSession(bool everyPedAlive) {
  return {
      .handles = 200'000, .stretches = 1, .bodiesPerHundred = 10, .everyPedAlive = everyPedAlive};
}

void printBodies(uint64_t sceneAsked, uint64_t sceneAlive, const SessionFigures& sessionAsked,
                 const SessionFigures& sessionAlive) {
  std::printf(
      "\nThe dead: calls the plug-in made to bodies beyond asking who they are, asking the game\n"
      "whether each ped it meets is dead, and as before 1.4.0, when it dealt with bodies as\n"
      "with the living (the game made to say that every ped lives):\n\n");
  // Three columns: a label left-aligned in 44 characters, then the two runs right-aligned in 14
  // each.
  const char* format = "  %-44s %14s %14s\n";
  std::printf(format, "", "asks the game", "as before");
  std::printf(format, "the demo's scene and its mission", std::to_string(sceneAsked).c_str(),
              std::to_string(sceneAlive).c_str());
  const std::string session =
      "a long session, " + std::to_string(sessionAsked.bodies) + " bodies among those near";
  std::printf(format, session.c_str(), std::to_string(sessionAsked.callsToBodies).c_str(),
              std::to_string(sessionAlive.callsToBodies).c_str());
  for (const SessionFigures* figures : {&sessionAsked, &sessionAlive}) {
    // A run with no failure text prints nothing here.
    if (!figures->failure.empty()) {
      std::printf("Simulation fault: %s\n", figures->failure.c_str());
    }
  }
  std::fflush(stdout);
}

}  // namespace sim
