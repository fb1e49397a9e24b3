/*
 * Holds the plug-in's known departures from the game's scripts as two constant tables, hands them
 * out as spans over the arrays, and renders both as indented text lines, the values first and then
 * the whole-call shapes. No state is shared or changed, so the functions can be called in any
 * order and give the same result.
 */
#include "sim/game/known_differences.h"

namespace sim {

namespace {

// One row for each native, parameter and value: a native may appear more than once, as the two
// attachPoint values of WEAPON::MAKE_PED_DROP_WEAPON do, and the addReason rows of the two giving
// natives each name the other.
constexpr KnownDifference kKnownDifferences[] = {
    {"PED::SET_PED_MAX_HEALTH", "value", "500",
     "gang and allies get a cap of 500; the scripts' literal caps are 100 to 9000, not 500"},
    {"PED::ADD_ARMOUR_TO_PED", "amount", "500",
     "gang and allies get 500 armour; the game's scripts only ever add 100"},
    {"WEAPON::MAKE_PED_DROP_WEAPON", "attachPoint", "2",
     "before a melee weapon, what sits at the right pistol point; the scripts drop from 0, 1, 9 "
     "and 10"},
    {"WEAPON::MAKE_PED_DROP_WEAPON", "attachPoint", "3",
     "before every rearming, what sits at the left pistol point; the scripts drop from 0, 1, 9 "
     "and 10"},
    {"WEAPON::_ENABLE_AMMO_TYPE_FOR_PED", "weaponHash", "WEAPON_*",
     "it takes an ammunition type, and the plug-in passes the main weapon: it most likely "
     "enables nothing"},
    {"WEAPON::GIVE_WEAPON_TO_PED", "ammoCount", "2",
     "a gun is given with 2, its ammunition follows; the scripts give 0, 1, 100 and others, "
     "never 2"},
    {"WEAPON::GIVE_WEAPON_TO_PED", "addReason", "ADD_REASON_DEBUG",
     "the scripts never pass ADD_REASON_DEBUG to this native or to _ADD_AMMO_TO_PED_BY_TYPE; they "
     "use it only through an inventory helper, for the player's starting inventory"},
    {"WEAPON::GIVE_WEAPON_TO_PED", "permanentDegradation", "0.1f",
     "with guns and off-hand revolvers; the scripts pass 0.0f or a computed value"},
    {"WEAPON::_ADD_AMMO_TO_PED_BY_TYPE", "amount", "100",
     "the scripts' literal amounts are 2, 8 and 80; the others are computed"},
    {"WEAPON::_ADD_AMMO_TO_PED_BY_TYPE", "addReason", "ADD_REASON_DEBUG",
     "the scripts never pass ADD_REASON_DEBUG to this native or to GIVE_WEAPON_TO_PED; they use "
     "it only through an inventory helper, for the player's starting inventory"},
    {"WEAPON::SET_PED_AMMO_BY_TYPE", "ammo", "100", "the scripts' literal amounts are 20 to 30"},
    {"WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON", "ammoHash", "0",
     "the empty ammunition name, for a weapon no class test accepts (thrown and melee); the "
     "scripts never call this native"},
    {"WEAPON::_ADD_AMMO_TO_PED_BY_TYPE", "ammoType", "0",
     "the empty ammunition name, for a weapon no class test accepts (thrown and melee)"},
    {"WEAPON::SET_PED_AMMO_BY_TYPE", "ammoType", "0",
     "the empty ammunition name, for a weapon no class test accepts (thrown and melee)"},
    {"WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON", "ammoHash", "0",
     "the empty ammunition name, for a weapon no class test accepts (thrown and melee)"},
};

// Whole calls, each value of which the scripts pass there on their own.
constexpr KnownShape kKnownShapes[] = {
    {"WEAPON::MAKE_PED_DROP_WEAPON", "*, true, expr, true, true",
     "p3 and p4 both true; the scripts pass p4 true at 2 of 972 sites, each with p3 false"},
    {"WEAPON::SET_CURRENT_PED_WEAPON", "*, weapon, true, 0, true, true",
     "p4 and p5 both true; the scripts pass p4 true at 95 sites and p5 true at 5, never both"},
    {"WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON", "-", "the scripts never call this native"},
};

}  // namespace

// The span covers the whole array, so a row added to the table reaches every caller with no other
// change.
std::span<const KnownDifference> knownDifferences() {
  return kKnownDifferences;
}

std::span<const KnownShape> knownShapes() {
  return kKnownShapes;
}

// Each difference prints as native, parameter, "= value", then the reason, such as "
// PED::ADD_ARMOUR_TO_PED amount = 500: gang and allies get 500 armour; the game's scripts only
// ever add 100".
std::string describeKnownDifferences() {
  std::string text;
  for (const KnownDifference& difference : kKnownDifferences) {
    text += "  " + std::string(difference.native) + " " + std::string(difference.param) + " = " +
            std::string(difference.value) + ": " + std::string(difference.why) + "\n";
  }
  // Shapes come after every difference, and each line ends in a newline.
  for (const KnownShape& shape : kKnownShapes) {
    text.append("  ").append(shape.native);
    // A shape of "-" stands for any call, so the line reads "
    // WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON at all: the scripts never call this native".
    if (shape.shape == "-") {
      text.append(" at all");
    } else {
      // Other shapes print in parentheses as call-shapes.tsv writes them, such as
      // "WEAPON::SET_CURRENT_PED_WEAPON(*, weapon, true, 0, true, true)".
      text.append("(").append(shape.shape).append(")");
    }
    text.append(": ").append(shape.why).append("\n");
  }
  return text;
}

}  // namespace sim
