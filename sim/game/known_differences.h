// Where the plug-in knowingly departs from the game's own habits: each value
// it passes for an argument that the game's decompiled scripts never pass
// there as a literal (game_data/call-sites.tsv), and each whole call whose
// values the scripts never pass together (game_data/call-shapes.tsv). The plug-in passes them
// on purpose; what each does in the game is not known here. A test holds every call the
// plug-in makes against call-sites.tsv and this list, and the demo prints the list.
//
// Constant data: safe to read from any thread.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sim {

struct KnownDifference {
  std::string_view native;  // NAMESPACE::NAME
  std::string_view param;   // the parameter's name, as game_data/natives.tsv writes it
  // As call-sites.tsv writes values: a number, true or false, a float such
  // as 0.1f, a name whose game hash is passed; WEAPON_* stands for any
  // weapon's hash.
  std::string_view value;
  std::string_view why;
};

std::span<const KnownDifference> knownDifferences();

// A whole call the plug-in makes that no call site of the game's scripts
// makes (game_data/call-shapes.tsv), although the scripts pass each of its
// values there on their own.
struct KnownShape {
  std::string_view native;  // NAMESPACE::NAME
  // As call-shapes.tsv writes calls: * for the ped acted on, expr for a
  // computed value, weapon or ammo for a hash of that kind; "-" for any
  // call of a native the scripts never call.
  std::string_view shape;
  std::string_view why;
};

std::span<const KnownShape> knownShapes();

// The list, one difference a line, for people reading a session.
std::string describeKnownDifferences();

}  // namespace sim
