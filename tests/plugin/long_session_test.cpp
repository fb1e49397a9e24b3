// Sessions as long as players play: a million handles handed out by a pool
// of the game's size, in both orders in which it may take free slots again,
// with the registry as it was (never forgetting) and as it is (forgetting
// the gone), with loads that keep the pool's counters and loads that reset
// them. Each session is repeatable, so its figures are held exactly: these
// tables are the ones tests/README.md quotes. Prints the figures of each
// stretch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "module/linked_plugin.h"
#include "sim/play/demo_runs.h"
#include "sim/play/long_session.h"
#include "tests/support/plugin_fixture.h"

namespace {

using sim::CountersOnLoad;
using sim::SlotReuse;

class LongSessionTest : public PluginTest {
 protected:
  sim::SessionFigures play(const sim::SessionModel& model) {
    resetModuleState();
    sim::SessionFigures figures = sim::playLongSession(host, model, runSwitchedOnPass);
    std::printf("%s\n", describeStretches(figures).c_str());
    return figures;
  }
};

// One row of a table: the session, and what it gave.
struct Row {
  SlotReuse reuse;
  CountersOnLoad counters;
  bool forgets;
  int passesBetweenLoads;
  uint64_t passes;  // the game's ticks it took to hand out a million handles
  uint64_t armedHumans;
  uint64_t skipped;
  uint64_t skippedFirstStretch;  // of five, 200,000 handles each
  uint64_t skippedLastStretch;
  size_t registryMax;
  uint64_t latestForgetting;  // 0 when the registry never forgets
  uint64_t limitAtLatest;
};

std::string describe(const Row& row) {
  return std::string(row.reuse == SlotReuse::FirstInFirstOut ? "first in, first out"
                                                             : "last in, "
                                                               "first out") +
         (row.counters == CountersOnLoad::Kept ? ", counters kept" : ", counters reset") +
         (row.forgets ? ", forgets" : ", never forgets") + ", a load every " +
         std::to_string(row.passesBetweenLoads) + " passes";
}

void expectRow(const sim::SessionFigures& figures, const Row& row) {
  SCOPED_TRACE(describe(row));
  ASSERT_EQ(figures.failure, "");
  const sim::SessionStretch total = figures.total();
  EXPECT_GE(total.handlesOut, 1'000'000u);
  EXPECT_EQ(total.passes, row.passes);
  EXPECT_EQ(total.armedHumans, row.armedHumans);
  EXPECT_EQ(total.skipped, row.skipped);
  EXPECT_EQ(total.rearmed + total.skipped, total.armedHumans);
  EXPECT_EQ(figures.stretches.front().skipped, row.skippedFirstStretch);
  EXPECT_EQ(figures.stretches.back().skipped, row.skippedLastStretch);
  EXPECT_EQ(total.registryMax, row.registryMax);
  EXPECT_NEAR(static_cast<double>(total.questions) / static_cast<double>(total.passes), 8.0, 0.005)
      << "asked a pass";
  EXPECT_EQ(total.latestForgetting, row.latestForgetting);
  EXPECT_EQ(total.limitAtLatest, row.limitAtLatest);
  EXPECT_EQ(figures.boundBroken, false) << "a gone record asked about after its limit";
}

sim::SessionModel modelOf(const Row& row) {
  return {.reuse = row.reuse,
          .counters = row.counters,
          .registryForgets = row.forgets,
          .passesBetweenLoads = row.passesBetweenLoads};
}

constexpr auto FIFO = SlotReuse::FirstInFirstOut;
constexpr auto LIFO = SlotReuse::LastInFirstOut;
constexpr auto Kept = CountersOnLoad::Kept;
constexpr auto Reset = CountersOnLoad::Reset;

// The long-session table, its rows with counters kept: no entity taken and
// given back within a pass.
TEST_F(LongSessionTest, EachRowOfTheLongSessionTable) {
  const Row rows[] = {
      {FIFO, Kept, true, 30'000, 321'369, 19'110, 0, 0, 0, 36, 5, 5},
      {FIFO, Kept, false, 30'000, 321'369, 19'110, 1'362, 10, 536, 29'909, 0, 0},
      {LIFO, Kept, true, 30'000, 321'369, 19'110, 0, 0, 0, 36, 5, 5},
      {LIFO, Kept, false, 30'000, 321'369, 19'110, 5'543, 197, 1'841, 22'845, 0, 0},
      // The rows with counters reset at a load are the last two of the next test.
  };
  for (const Row& row : rows) {
    expectRow(play(modelOf(row)), row);
  }
}

// Whether a load rebuilds the pool is not known: if it does, every counter
// starts again at 1, and a record still held at the load may name a
// newcomer who takes its slot again. The closer the loads, the likelier:
// between close loads most slots are taken once, so most records hold
// counter 1. Prints the load-spacing table of tests/README.md.
TEST_F(LongSessionTest, LoadsThatResetTheCountersAtEachSpacing) {
  const Row rows[] = {
      {FIFO, Reset, true, 300, 242'100, 19'389, 31, 6, 5, 35, 5, 5},
      {LIFO, Reset, true, 300, 242'100, 19'389, 33, 7, 4, 33, 5, 5},
      {FIFO, Reset, true, 1'000, 293'333, 19'456, 0, 0, 0, 36, 6, 6},
      {LIFO, Reset, true, 1'000, 293'333, 19'456, 1, 0, 0, 36, 5, 5},
      {FIFO, Reset, true, 3'000, 312'000, 19'382, 0, 0, 0, 34, 5, 5},
      {LIFO, Reset, true, 3'000, 312'000, 19'382, 0, 0, 0, 34, 5, 5},
      {FIFO, Reset, true, 30'000, 321'362, 19'109, 0, 0, 0, 36, 5, 5},
      {LIFO, Reset, true, 30'000, 321'362, 19'109, 0, 0, 0, 36, 5, 5},
  };
  std::printf("| loads every | free slots reused | armed humans who came near | skipped |\n");
  for (const Row& row : rows) {
    const sim::SessionFigures figures = play(modelOf(row));
    const sim::SessionStretch total = figures.total();
    std::printf("| %d passes | %s | %llu | %llu |\n", row.passesBetweenLoads,
                row.reuse == FIFO ? "first in, first out" : "last in, first out",
                static_cast<unsigned long long>(total.armedHumans),
                static_cast<unsigned long long>(total.skipped));
    expectRow(figures, row);
  }
}

// With last-in first-out reuse, entities taken and given back within a pass
// (0 to 2c of them, c on average) cycle the slot of a ped that just went. A
// newcomer can get the ped's old handle before the next pass asks about it
// only in a pass that takes that slot 127 times: never while 2c < 126,
// whatever the registry asks. Raises c until a newcomer is first skipped.
TEST_F(LongSessionTest, TheChurnAtWhichALastInFirstOutNewcomerIsFirstSkipped) {
  int firstSkipping = 0;
  sim::SessionStretch atFirst;
  for (int churn = 8; churn <= 512 && firstSkipping == 0; churn *= 2) {
    sim::SessionModel model{.reuse = LIFO, .stretches = 1};
    model.flashesPerPass = churn;
    model.handles = static_cast<uint64_t>(100'000) * static_cast<uint64_t>(churn + 3);
    const sim::SessionFigures figures = play(model);
    ASSERT_EQ(figures.failure, "");
    EXPECT_FALSE(figures.boundBroken);
    if (2 * churn < 126) {
      EXPECT_EQ(figures.total().skipped, 0u) << churn;
    }
    if (figures.total().skipped > 0) {
      firstSkipping = churn;
      atFirst = figures.total();
    }
  }
  std::printf(
      "last in, first out: first newcomer skipped at %d handles taken and given back a "
      "pass on average\n",
      firstSkipping);
  EXPECT_EQ(firstSkipping, 64);
  EXPECT_EQ(atFirst.skipped, 2u);
  EXPECT_EQ(atFirst.armedHumans, 6'117u);
}

// The demo's session with bodies in it: the plug-in that asks whether a ped
// is dead makes no call to a body; as before it asked, it made many.
TEST_F(LongSessionTest, BodiesAreLeftAsTheyLie) {
  const sim::SessionFigures asked = play(sim::bodiesSession(false));
  const sim::SessionFigures asBefore = play(sim::bodiesSession(true));
  ASSERT_EQ(asked.failure, "");
  ASSERT_EQ(asBefore.failure, "");
  EXPECT_EQ(asked.bodies, 659u);
  EXPECT_EQ(asked.callsToBodies, 0u);
  EXPECT_EQ(asked.total().skipped, 0u);
  EXPECT_FALSE(asked.boundBroken);
  EXPECT_EQ(asBefore.bodies, asked.bodies);
  EXPECT_GT(asBefore.callsToBodies, asBefore.bodies) << "a group query, a human test and more";
}

}  // namespace
