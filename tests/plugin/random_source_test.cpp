#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "randomizer/random_source.h"
#include "sim/script_host/script_host.h"
#include "tests/support/chosen_seeds.h"

namespace {

// An engine that returns chosen outputs, to drive the reduction directly.
struct ScriptedEngine {
  std::vector<uint32_t> outputs;
  size_t taken = 0;
  uint32_t operator()() { return outputs.at(taken++); }
};

TEST(ReduceToIndex, MapsOutputsByTheHighHalfOfTheProduct) {
  const struct {
    uint32_t n;
    uint32_t x;
    int32_t index;
  } cases[] = {
      {2, 2147483647u, 0}, {2, 2147483648u, 1}, {3, 1431655765u, 0},   {3, 1431655766u, 1},
      {3, 2863311531u, 2}, {3, 4294967295u, 2}, {4, 1073741823u, 0},   {4, 3221225472u, 3},
      {5, 1u, 0},          {5, 4294967295u, 4}, {31, 4294967295u, 30}, {31, 138547333u, 1},
  };
  for (const auto& c : cases) {
    ScriptedEngine engine{{c.x}};
    EXPECT_EQ(reduceToIndex(engine, c.n), c.index) << "n=" << c.n << " x=" << c.x;
    EXPECT_EQ(engine.taken, 1u);
  }
}

TEST(ReduceToIndex, RejectsBiasedOutputsAndTakesTheSameEnginesNext) {
  const struct {
    uint32_t n;
    std::vector<uint32_t> outputs;
    int32_t index;
  } cases[] = {
      {3, {0, 0, 0, 4294967295u}, 2},  // 0 is the one output n = 3 rejects
      {5, {0, 1}, 0},                  // and the one n = 5 rejects
      // 31x mod 2^32 is 0, 1, 2 and 3 for these: all rejected; 27 passes.
      {31, {0, 3186588639u, 2078209982u, 969831325u, 138547333u}, 1},
      {2, {0}, 0},  // powers of two reject nothing
      {4, {0}, 0},
  };
  for (const auto& c : cases) {
    ScriptedEngine engine{c.outputs};
    EXPECT_EQ(reduceToIndex(engine, c.n), c.index) << "n=" << c.n;
    EXPECT_EQ(engine.taken, c.outputs.size()) << "n=" << c.n;
  }
}

TEST(DrawEngine, IsTheStandardMersenneTwister) {
  DrawEngine engine(5489);
  for (int i = 1; i < 10000; ++i) {
    engine();
  }
  EXPECT_EQ(engine(), 4123659995u);
}

TEST(DrawIndex, SeedsAStandardMersenneTwisterWithOneSecureReadPerDraw) {
  sim::ScriptHost host;
  // The first output of MT19937 seeded with 5489 is 3499211612.
  host.queueSecureRandom(5489);
  EXPECT_EQ(RandomSource::drawIndex(2), 1);
  host.queueSecureRandom(5489);
  EXPECT_EQ(RandomSource::drawIndex(31), 25);
  host.queueSecureRandom(0);  // a seed of 0 is valid: first output 2357136044
  EXPECT_EQ(RandomSource::drawIndex(3), 1);
  EXPECT_EQ(host.secureRandomReads(), 3u);

  // Two draws in a row read two seeds; the second does not continue the first engine.
  host.queueSecureRandom(5489);
  host.queueSecureRandom(5489);
  EXPECT_EQ(RandomSource::drawIndex(31), RandomSource::drawIndex(31));
  EXPECT_EQ(host.secureRandomReads(), 5u);
}

TEST(DrawIndex, TheOneSeedWhoseFirstOutputIsRejectedTakesTheSecond) {
  // Over all 2^32 seeds, only 2797709127 gives a first output that n = 31
  // rejects (2078209982); no seed gives a first output of 0, the one value
  // that n = 3 and n = 5 reject (found by an exhaustive search).
  std::mt19937 reference(2797709127u);
  ASSERT_EQ(reference(), 2078209982u);
  const auto second = static_cast<uint32_t>(reference());
  sim::ScriptHost host;
  host.queueSecureRandom(2797709127u);
  EXPECT_EQ(RandomSource::drawIndex(31), static_cast<int32_t>((uint64_t{second} * 31) >> 32));
  EXPECT_EQ(host.secureRandomReads(), 1u) << "the same engine's next output, not a new seed";
}

TEST(DrawIndex, AFailingSecureReadRaisesOutOfRange) {
  sim::ScriptHost host;
  host.queueSecureRandom(std::nullopt);
  try {
    RandomSource::drawIndex(31);
    FAIL() << "no exception";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "invalid random_device value");
  }
}

TEST(DrawIndex, ForcedSeedsGiveTheIndexesTheyWereChosenFor) {
  sim::ScriptHost host;
  for (int32_t n : {2, 3, 4, 5, 31}) {
    for (int32_t index = 0; index < n; ++index) {
      host.queueSecureRandom(seedFor(n, index));
      EXPECT_EQ(RandomSource::drawIndex(n), index) << "n=" << n;
    }
  }
}

}  // namespace
