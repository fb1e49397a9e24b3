// The game's own habits, from game_data/call-sites.tsv: for each argument of
// each native, the values the game's decompiled scripts pass there as
// literals. The plug-in's calls are held against them and against the
// simulator's list of known differences (sim/game/known_differences.h).
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/game/trace.h"
#include "sim/script_host/script_host.h"

struct HabitCheck {
  // One line for each constant argument that the scripts never pass and the
  // list does not hold: native, argument, value.
  std::set<std::string> departures;
  // The positions in sim::knownDifferences() of the entries the calls used.
  std::set<size_t> knownDifferencesUsed;
  // One line for each whole call that no call site of the scripts makes
  // (game_data/call-shapes.tsv) and the list does not hold: the call and the
  // nearest shape. Arguments that are departures or known differences of
  // their own are left out of the comparison.
  std::set<std::string> shapeDepartures;
  // The positions in sim::knownShapes() of the entries the calls used.
  std::set<size_t> knownShapesUsed;
};

// Every constant argument of the calls: numbers, flags, floats, add reasons,
// and the kind of each weapon or ammunition hash (the names themselves are
// checked elsewhere). Addresses and the ped a native acts on are not
// constants.
HabitCheck checkGameHabits(std::span<const sim::NativeCall> calls);

// Every whole call that no call site of the game's scripts makes, with the
// nearest shape: each argument compared, and no known difference allowed.
// The check of the game's own scripts as the simulator plays them, whose
// computed arguments are no constants to hold one at a time.
std::set<std::string> callsOutsideShapes(std::span<const sim::NativeCall> calls);

// Whether the game's scripts pass this value as a literal for the argument,
// written as call-sites.tsv writes values.
bool scriptsPass(std::string_view native, std::string_view param, std::string_view value);
// Whether a call site of the game's scripts makes this whole call, written as
// call-shapes.tsv writes calls; "-" asks whether the scripts call the native
// at all.
bool scriptsCall(std::string_view native, std::string_view shape);

// The row of call-shapes.tsv whose example is that call site
// ("abigail2_1.c:76741"): its shape; "" when no row's example is.
std::string shapeOfSite(std::string_view site);
// Whether the call fits that shape argument by argument: the handle acted
// on (*) and a computed value (expr) fit anything, a kind a hash of that
// kind, a literal its own value. `written` gets the call as call-shapes.tsv
// would write it, for messages.
bool fitsShape(const sim::NativeCall& call, std::string_view shape, std::string& written);
