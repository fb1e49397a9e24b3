// One switched-on pass over the peds near the player: each listed entry
// draws a main weapon; a ped not yet handled is judged, rearmed if armed and
// human, and recorded so that it is never dealt with again.
//
// Script thread only.
#pragma once

// The census, then for each listed entry, in order: the main weapon draw,
// the registry lookup, and for a ped not yet handled its verdict, rearming
// (weapons, then ammunition) and record.
void rearmNearbyPeds();
