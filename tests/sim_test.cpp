// The simulator stands in for the game in every other test, so it is tested
// against the game's own behaviour first.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "host/host_api.h"
#include "host/native.h"
#include "sim/game.h"
#include "sim/name_hash.h"
#include "sim/script_host.h"

namespace {

// Checks the simulator against values and behaviour the game shows: the name hash, the faults of
// native calls, the ticking of scripts, the secure random stream, how the census native fills its
// buffer, the weapon class tests and the equip native's check of weapon names. Every test but the
// hash test builds a sim::ScriptHost, and the free native functions act on that host's game.
// Faults throw sim::BadNativeCall and leave a message in failure(). Natives are named by the
// sim::natives constants. The script tests share the globals passes and scriptToLoad, which
// testEntry reads at load.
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
  EXPECT_THROW(callNative(0x0123456789abcdef, int32_t{7}), sim::BadNativeCall);
  ASSERT_EQ(host.game().trace().size(), 1u);
  EXPECT_EQ(host.game().trace()[0].hash, 0x0123456789abcdefu);
  // The int32_t 7 is traced widened to a single 64-bit argument.
  EXPECT_EQ(host.game().trace()[0].args, std::vector<uint64_t>{7});
  EXPECT_NE(host.game().failure().find("unknown native 0x0123456789abcdef"), std::string::npos);
}

TEST(Game, AKnownNativeWithTheWrongArgumentsFailsTheRun) {
  sim::ScriptHost host;
  EXPECT_THROW(callNative(sim::natives::kPrintObjective, int32_t{1}), sim::BadNativeCall);
  EXPECT_NE(host.game().failure().find("wrong argument count"), std::string::npos);
}

TEST(Game, ACallOpenedInsideAnotherIsAFault) {
  sim::ScriptHost host;
  nativeInit(sim::natives::kPrintObjective);
  // Opened before the first call is made, which the game records as a fault.
  nativeInit(sim::natives::kClearObjective);
  nativeCall();
  EXPECT_NE(host.game().failure().find("inside the open call"), std::string::npos);
}

int passes = 0;
// Counts a pass each time the script resumes; scriptWait(0) yields to the host until the next
// tick.
void countingScript() {
  for (;;) {
    ++passes;
    scriptWait(0);
  }
}
void failingScript() {
  // The first tick stops here, so the exception leaves the script on the second tick.
  scriptWait(0);
  throw std::out_of_range("invalid random_device value");
}
ScriptMainFunction scriptToLoad = countingScript;
// scriptToLoad is read at registration, so each test sets it before load.
int testEntry(void* module, uint32_t event) {
  if (event == 1) {
    scriptRegister(module, scriptToLoad);
  } else if (event == 0) {
    scriptUnregister(module);
  }
  return 1;
}

TEST(ScriptHost, RunsTheScriptOnePassPerTickAndRestartsItOnReload) {
  sim::ScriptHost host;
  passes = 0;
  scriptToLoad = countingScript;
  host.load(testEntry);
  EXPECT_EQ(passes, 0) << "nothing runs before the first tick";
  host.runTicks(3, 16);
  EXPECT_EQ(passes, 3);
  // The reload stops the script, and the next tick restarts it from the top; passes is not reset,
  // so it goes from 3 to 4.
  host.reloadScripts();
  EXPECT_FALSE(host.scriptRunning());
  host.tick();
  EXPECT_EQ(passes, 4);
  host.unload();
  EXPECT_EQ(host.scriptCount(), 0u);
}

TEST(ScriptHost, AnExceptionLeavingTheScriptReachesTheHostAndEndsIt) {
  sim::ScriptHost host;
  scriptToLoad = failingScript;
  host.load(testEntry);
  host.tick();
  try {
    host.tick();
    FAIL() << "the script's exception did not reach the host";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "invalid random_device value");
  }
  EXPECT_FALSE(host.scriptRunning());
  EXPECT_NO_THROW(host.tick()) << "an ended script is not run again";
  host.unload();
}

TEST(ScriptHost, SecureRandomReadsQueuedValuesThenItsOwnStream) {
  uint32_t first = 0;
  uint32_t second = 0;
  {
    sim::ScriptHost host;
    ASSERT_TRUE(readSecureRandom(first));
    ASSERT_TRUE(readSecureRandom(second));
    EXPECT_NE(first, second);
  }
  sim::ScriptHost host;
  host.queueSecureRandom(42);
  // The queued nullopt makes one read fail, and that read still counts among the 3 in
  // secureRandomReads.
  host.queueSecureRandom(std::nullopt);
  uint32_t value = 0;
  EXPECT_TRUE(readSecureRandom(value));
  EXPECT_EQ(value, 42u);
  EXPECT_FALSE(readSecureRandom(value));
  EXPECT_TRUE(readSecureRandom(value));
  // Once the queue is empty, the host's own stream runs, and it starts with the same value as in
  // the first host.
  EXPECT_EQ(value, first) << "the default stream is the same in every run";
  EXPECT_EQ(host.secureRandomReads(), 3u);
}

}  // namespace

namespace {

TEST(Game, TheCensusFillsEightByteSlotsUpToTheAnnouncedRoom) {
  sim::ScriptHost host;
  sim::World& world = host.game().world();
  world.setNearby({7, -2, 9});
  // buffer[0] holds the room in entries, buffer[1] is left alone, and each entry takes two int32
  // slots starting at buffer[2].
  int32_t buffer[10] = {3, 77, 77, 77, 77, 77, 77, 77, 77, 77};
  buffer[0] = 2;  // room for two entries
  const uint32_t count = queryNative(sim::natives::kNearbyPeds, int32_t{1},
                                     static_cast<const void*>(buffer), int32_t{-1}, int32_t{-1});
  EXPECT_EQ(count, 3u) << "the game reports all it found";
  // Worked through: 7 fills slots 2 and 3 as 7 and 0, and -2 fills slots 4 and 5 as -2 and -1, the
  // high half of its sign-extended 64-bit value. 9 does not fit in a room of 2, so slots 6 and 7
  // keep 77, yet the count is still 3.
  EXPECT_EQ(std::vector<int32_t>(buffer, buffer + 8),
            (std::vector<int32_t>{2, 77, 7, 0, -2, -1, 77, 77}));
  // An overridden census count comes back as the call's result, read here as int32 -4.
  world.setCensusCount(-4);
  EXPECT_EQ(
      static_cast<int32_t>(queryNative(sim::natives::kNearbyPeds, int32_t{1},
                                       static_cast<const void*>(buffer), int32_t{-1}, int32_t{-1})),
      -4);
}

TEST(Game, ClassTestsAnswerFromTheWeaponsClass) {
  sim::ScriptHost host;
  namespace n = sim::natives;
  const struct {
    const char* weapon;
    std::vector<uint64_t> acceptedBy;
  } cases[] = {
      {"WEAPON_REVOLVER_LEMAT", {n::kIsGun, n::kIsRevolver}},
      {"WEAPON_PISTOL_MAUSER", {n::kIsGun, n::kIsPistol}},
      {"WEAPON_REPEATER_HENRY", {n::kIsGun, n::kIsRepeater}},
      {"WEAPON_RIFLE_VARMINT", {n::kIsGun, n::kIsRifle}},
      {"WEAPON_SNIPERRIFLE_CARCANO", {n::kIsGun, n::kIsRifle, n::kIsSecondRifle}},
      {"WEAPON_SHOTGUN_PUMP", {n::kIsGun, n::kIsShotgun}},
      {"WEAPON_BOW", {n::kIsBow}},
      {"WEAPON_MELEE_MACHETE", {n::kIsMelee}},
      {"WEAPON_THROWN_MOLOTOV", {}},
      {"WEAPON_NOT_IN_THE_GAME", {}},
  };
  const uint64_t tests[] = {n::kIsGun,      n::kIsMelee, n::kIsPistol,  n::kIsRevolver,   n::kIsBow,
                            n::kIsRepeater, n::kIsRifle, n::kIsShotgun, n::kIsSecondRifle};
  // Every class test is asked of every weapon, and 1 is expected only from the tests in its list.
  // The sniper rifle answers both rifle tests, while the molotov and the unknown weapon answer
  // none.
  for (const auto& c : cases) {
    for (uint64_t test : tests) {
      const bool accepted =
          std::find(c.acceptedBy.begin(), c.acceptedBy.end(), test) != c.acceptedBy.end();
      EXPECT_EQ(queryNative(test, sim::gameNameHash(c.weapon)), accepted ? 1u : 0u)
          << c.weapon << " " << sim::nativeName(test);
    }
  }
}

TEST(Game, GrantingAWeaponTheGameDoesNotHaveFailsTheRun) {
  sim::ScriptHost host;
  // Ped 5 is added so the call acts on a ped the world has, while the weapon name is misspelled.
  host.game().world().addPed({.handle = 5});
  EXPECT_THROW(callNative(sim::natives::kEquipWeapon, int32_t{5}, sim::gameNameHash("WEAPON_BOWW"),
                          1, 0, 1, 1),
               sim::BadNativeCall);
  EXPECT_NE(host.game().failure().find("no weapon"), std::string::npos);
}

TEST(Game, ASignExtendedArgumentFailsTheRun) {
  sim::ScriptHost host;
  nativeInit(sim::natives::kIsHuman);
  // All bits are set, as a sign-extended -1 would arrive, and the failure message shows that
  // arguments must be zero-extended.
  nativePush64(0xffffffffffffffff);
  EXPECT_THROW(nativeCall(), sim::BadNativeCall);
  EXPECT_NE(host.game().failure().find("not zero-extended"), std::string::npos);
}

}  // namespace
