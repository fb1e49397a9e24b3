/*
 * Checks how arguments are widened into the 64-bit words of a native call, and that hashKey gets
 * its hash from the game.
 */
#include <gtest/gtest.h>

#include "game_data/native_hashes.h"
#include "host/native_call.h"
#include "randomizer/catalogue.h"
#include "sim/game/game.h"
#include "sim/game/name_hash.h"
#include "tests/support/plugin_fixture.h"

namespace {

using sim::NativeCall;

// Integers are zero-extended, so -1 becomes 0x00000000ffffffff rather than all ones. A float
// travels as its IEEE-754 bit pattern in the low half, 0.5f as 0x3f000000, and a string travels as
// its address.
TEST(NativeArg, WidensEachKindOfArgumentAsTheGameExpects) {
  EXPECT_EQ(nativeArg(int32_t{-1}), 0x00000000ffffffffu);
  EXPECT_EQ(nativeArg(int32_t{500}), 500u);
  EXPECT_EQ(nativeArg(kAddReasonDebug), uint64_t{kAddReasonDebug});
  EXPECT_EQ(nativeArg(uint32_t{0xffffffff}), 0x00000000ffffffffu);
  EXPECT_EQ(nativeArg(0.5f), 0x3f000000u);
  EXPECT_EQ(nativeArg(1.0f), 0x3f800000u);
  EXPECT_EQ(nativeArg(0.1f), 0x3dcccccdu);
  EXPECT_EQ(nativeArg(0.0f), 0u);
  const char text[] = "x";
  EXPECT_EQ(nativeArg(text), reinterpret_cast<uintptr_t>(text));
}

// hashKey passes the name's address as GET_HASH_KEY's only argument and makes that call every
// time, so hashing the empty name adds a second trace entry.
TEST(NativeCallProtocol, PushesArgumentsInOrderAndReadsTheLowHalf) {
  sim::ScriptHost host;
  const char name[] = "WEAPON_BOW";
  const uint32_t hash = hashKey(name);
  EXPECT_EQ(hash, sim::gameNameHash("WEAPON_BOW")) << "the game's answer";
  EXPECT_EQ(host.game().trace(), (std::vector<NativeCall>{{sim::nativeHash("MISC::GET_HASH_KEY"),
                                                           {reinterpret_cast<uintptr_t>(name)},
                                                           "WEAPON_BOW"}}));
  EXPECT_EQ(hashKey(""), sim::gameNameHash(""));
  EXPECT_EQ(host.game().trace().size(), 2u) << "hashKey asks the game every time";
}

// The add reason the plug-in passes is the game's hash of its name. (The
// natives' own hashes are tied to the game's data by every build.)
TEST(NativeCallProtocol, TheAddReasonIsTheHashOfItsName) {
  EXPECT_EQ(kAddReasonDebug, sim::gameNameHash("ADD_REASON_DEBUG"));
}

}  // namespace
