// The script the plug-in hands to the host: read the configuration and put
// the player's choices in force (showing the first mistake on screen, if the
// file has one), then one pass per game tick for ever. Each pass checks the
// toggle key and the reload key, deals with the peds near the player while
// the randomizer is switched on, and forgets a few recorded peds that are
// gone, switched on or off.
//
// Runs on the host's script fiber; it is the only caller of natives and of
// scriptWait. It catches nothing: an exception ends the script at the host.
#pragma once

// Never returns. Every start begins switched off and reads the
// configuration again.
void scriptMain();

// The two on-screen messages of the toggle.
inline constexpr char kEnabledMessage[] = "Randomization mod ENABLED!";
inline constexpr char kDisabledMessage[] = "Randomization mod DISABLED.";
