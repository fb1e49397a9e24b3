// The game's side of the native call protocol and its faults, and the name
// hash the game computes.
#include <gtest/gtest.h>

#include "host/host_api.h"
#include "host/native_call.h"
#include "sim/game/game.h"
#include "sim/game/name_hash.h"
#include "sim/script_host/script_host.h"
#include "tests/support/trace.h"

namespace {

// The hash of the empty string is 0. Upper and lower case hash alike, but a trailing space changes
// the hash.
TEST(GameNameHash, IsJenkinsOneAtATimeOverLowerCase) {
  EXPECT_EQ(sim::gameNameHash(""), 0u);
  EXPECT_EQ(sim::gameNameHash("a"), 0xca2e9442u);
  EXPECT_EQ(sim::gameNameHash("weapon_pistol"), 0x1b06d571u);  // the game engine's own values
  EXPECT_EQ(sim::gameNameHash("ADDER"), 0xb779a091u);
  EXPECT_EQ(sim::gameNameHash("WEAPON_BOW"), sim::gameNameHash("weapon_bow"));
  EXPECT_NE(sim::gameNameHash("WEAPON_BOW"), sim::gameNameHash("WEAPON_BOW "));
}

TEST(Game, AnUnknownNativeIsRecordedAndFailsTheRun) {
  sim::ScriptHost host;
  // Even an unknown hash is recorded in the trace with its arguments before the call throws.
  EXPECT_THROW(callNative(0x0123456789abcdef, int32_t{7}), sim::BadNativeCall);
  ASSERT_EQ(host.game().trace().size(), 1u);
  EXPECT_EQ(host.game().trace()[0].hash, 0x0123456789abcdefu);
  EXPECT_EQ(host.game().trace()[0].args, std::vector<uint64_t>{7});
  // The failure names the unknown hash in hex.
  EXPECT_NE(host.game().failure().find("unknown native 0x0123456789abcdef"), std::string::npos);
}

TEST(Game, AKnownNativeWithTheWrongArgumentsFailsTheRun) {
  sim::ScriptHost host;
  // The call gives one argument, which is not that native's argument count.
  EXPECT_THROW(callNative(sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"), int32_t{1}),
               sim::BadNativeCall);
  EXPECT_NE(host.game().failure().find("wrong argument count"), std::string::npos);
}

TEST(Game, ACallOpenedInsideAnotherIsAFault) {
  sim::ScriptHost host;
  nativeInit(sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"));
  // A second init comes before the first call, so it opens inside the open call. No throw is
  // expected here, only the recorded failure.
  nativeInit(sim::nativeHash("UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE"));
  nativeCall();
  EXPECT_NE(host.game().failure().find("inside the open call"), std::string::npos);
}

TEST(Game, ASignExtendedArgumentFailsTheRun) {
  sim::ScriptHost host;
  nativeInit(sim::nativeHash("PED::IS_PED_HUMAN"));
  // All 64 bits are set, so the upper half is not zero-extended. The game rejects such an
  // argument.
  nativePush64(0xffffffffffffffff);
  EXPECT_THROW(nativeCall(), sim::BadNativeCall);
  EXPECT_NE(host.game().failure().find("not zero-extended"), std::string::npos);
}

}  // namespace
