// The story mission's timeline as a picture: one row per person of the
// mission, the demo's ticks across, what each holds in hand drawn as a bar
// coloured by who put it there (the plug-in, or a moment of the mission).
// Plain SVG text, written without a library, the same bytes for the same
// session.
#pragma once

#include <string>

#include "sim/play/scene.h"

namespace sim {

// The picture of the scene's mission over ticks 1 to lastTick.
std::string drawTimelineSvg(const ScenePlay& play, int lastTick);

}  // namespace sim
