// The check of the plug-in's values against the game's habits, and the list
// of known differences it allows.
#include <gtest/gtest.h>

#include <bit>

#include "sim/game/known_differences.h"
#include "sim/game/name_hash.h"
#include "tests/support/crowd.h"
#include "tests/support/habits_checker.h"
#include "tests/support/plugin_fixture.h"

namespace {

uint64_t F(float value) {
  return std::bit_cast<uint32_t>(value);
}
uint64_t H(const char* name) {
  return sim::gameNameHash(name);
}

// A checked call's departures: none when `departure` is empty, else exactly
// one, beginning with it.
void expectDeparture(const std::set<std::string>& departures, const sim::NativeCall& call,
                     std::string_view departure) {
  if (departure.empty()) {
    EXPECT_TRUE(departures.empty()) << sim::describe(call) << ": " << *departures.begin();
    return;
  }
  ASSERT_EQ(departures.size(), 1u) << sim::describe(call);
  EXPECT_TRUE(departures.begin()->starts_with(departure)) << *departures.begin();
}

TEST(HabitsChecker, AValueTheScriptsNeverPassIsNamedWithItsNativeAndArgument) {
  const uint64_t debug = H("ADD_REASON_DEBUG");
  const uint64_t revolver = H("WEAPON_REVOLVER_CATTLEMAN");
  const uint64_t ammo = H("AMMO_REVOLVER");
  const struct {
    sim::NativeCall call;
    const char* departure;  // empty: the call keeps to the game's habits or the list
  } cases[] = {
      {{sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"),
        {7, revolver, 100, 1, 0, 0, 1, F(0.5f), F(1.0f), debug, 1, F(0.0f), 0}},
       ""},
      {{sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"),
        {7, revolver, 3, 1, 0, 0, 1, F(0.5f), F(1.0f), debug, 1, F(0.0f), 0}},
       "WEAPON::GIVE_WEAPON_TO_PED ammoCount = 3"},
      {{sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"),
        {7, revolver, 1, 1, 0, 0, 1, F(0.25f), F(1.0f), debug, 1, F(0.0f), 0}},
       "WEAPON::GIVE_WEAPON_TO_PED p7 = 0.25f"},
      {{sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"),
        {7, ammo, 1, 1, 0, 0, 1, F(0.5f), F(1.0f), debug, 1, F(0.0f), 0}},
       "WEAPON::GIVE_WEAPON_TO_PED weaponHash = AMMO_REVOLVER"},
      {{sim::nativeHash("PED::SET_PED_COMBAT_ATTRIBUTES"), {7, 50, 0}}, ""},
      {{sim::nativeHash("PED::SET_PED_COMBAT_ATTRIBUTES"), {7, 50, 2}},
       "PED::SET_PED_COMBAT_ATTRIBUTES enabled = 2"},
      {{sim::nativeHash("ENTITY::SET_ENTITY_HEALTH"), {7, 500, 0}}, ""},
      {{sim::nativeHash("ENTITY::SET_ENTITY_HEALTH"), {7, 500, 9}},
       "ENTITY::SET_ENTITY_HEALTH entityKilledBy = 9"},
      {{sim::nativeHash("PED::ADD_ARMOUR_TO_PED"), {7, 100}}, ""},
      {{sim::nativeHash("PED::ADD_ARMOUR_TO_PED"), {7, 250}},
       "PED::ADD_ARMOUR_TO_PED amount = 250"},
      {{sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED"), {7, ammo}}, ""},
      {{sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED"), {7, revolver}},
       ""},  // a known difference
      {{sim::nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON"), {7, revolver, revolver}},
       "WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON ammoHash = WEAPON_REVOLVER_CATTLEMAN"},
      {{sim::nativeHash("WEAPON::IS_PED_ARMED"), {7, 5}}, "WEAPON::IS_PED_ARMED flags = 5"},
      {{sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"), {7, 1, 4, 1, 1}},
       "WEAPON::MAKE_PED_DROP_WEAPON attachPoint = 4"},
  };
  for (const auto& c : cases) {
    expectDeparture(checkGameHabits(std::span(&c.call, 1)).departures, c.call, c.departure);
  }
}

// Whole calls: values the scripts pass each on their own but never together
// are named with the call and the shape of the scripts' calls nearest to
// it; arguments that are differences of their own are left out.
TEST(HabitsChecker, AWholeCallTheScriptsNeverMakeIsNamedWithTheNearestShape) {
  const uint64_t revolver = H("WEAPON_REVOLVER_CATTLEMAN");
  const struct {
    sim::NativeCall call;
    const char* departure;  // empty: some call site makes it, or the list holds it
  } cases[] = {
      {{sim::nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), {7, revolver, 1, 0, 0, 0}}, ""},
      {{sim::nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), {7, revolver, 1, 0, 1, 1}},
       ""},  // a known difference
      {{sim::nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"), {7, revolver, 0, 9, 1, 1}},
       "WEAPON::SET_CURRENT_PED_WEAPON(*, WEAPON_REVOLVER_CATTLEMAN, false, 9, true, true): no "
       "call of the game's scripts passes these together; nearest (2 apart): "},
      {{sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"), {7, 1, 1, 1, 1}}, ""},
      {{sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"), {7, 0, 0, 1, 1}},
       "WEAPON::MAKE_PED_DROP_WEAPON(*, false, 0, true, true): no call of the game's scripts "
       "passes these together; nearest (1 apart): "},
      // Attach point 3 is a difference of its own: the rest is compared.
      {{sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"), {7, 1, 3, 1, 0}}, ""},
      {{sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON"), {7, revolver, 0}}, ""},
  };
  for (const auto& c : cases) {
    expectDeparture(checkGameHabits(std::span(&c.call, 1)).shapeDepartures, c.call, c.departure);
  }
}

// Each entry of the list is a value or whole call the scripts never make,
// and the full deliverable, which takes every path, sends each of them.
TEST(HabitsChecker, TheKnownDifferencesAreExactlyTheOnesTheFullPlugInHas) {
  for (const sim::KnownDifference& difference : sim::knownDifferences()) {
    EXPECT_FALSE(scriptsPass(difference.native, difference.param, difference.value))
        << difference.native << " " << difference.param << " " << difference.value;
  }
  for (const sim::KnownShape& shape : sim::knownShapes()) {
    EXPECT_FALSE(scriptsCall(shape.native, shape.shape)) << shape.native << " " << shape.shape;
  }
}

class FullPlugInHabitsTest : public PluginTest {};

TEST_F(FullPlugInHabitsTest, SendsEveryKnownDifference) {
  rearmACrowd(host);
  const HabitCheck check = checkGameHabits(host.game().trace());
  const auto known = sim::knownDifferences();
  for (size_t k = 0; k < known.size(); ++k) {
    EXPECT_TRUE(check.knownDifferencesUsed.contains(k))
        << known[k].native << " " << known[k].param << " " << known[k].value
        << " is listed but never sent";
  }
  const auto shapes = sim::knownShapes();
  for (size_t k = 0; k < shapes.size(); ++k) {
    EXPECT_TRUE(check.knownShapesUsed.contains(k))
        << shapes[k].native << "(" << shapes[k].shape << ") is listed but never sent";
  }
}

}  // namespace
