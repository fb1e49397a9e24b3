// The shipped DLL measured as shipped: randomizer_full.asi, loaded into the
// stand-in script host in one process under Wine, its script run tick by
// tick as the game runs it. Each figure is the difference of two runs of
// ticks that differ only in what is measured, so the host's own cost of a
// tick (the fiber switch, the existence questions) drops out; beside them,
// a fresh std::mt19937 draw built by the same compiler with the same flags,
// seeded from the same secure read, which the figures are judged by.
//   shipped_dll_bench <plugin.asi>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "sim/script_host/keys.h"
#include "sim/script_host/plugin_win32.h"
#include "sim/script_host/script_host.h"

namespace {

using Clock = std::chrono::steady_clock;

// The bounds the players' text gives (packaging/README.txt), with margin:
// the benchmark fails when the DLL does not keep them in the fastest of its
// rounds, which other work on the machine moves least; the medians are
// printed.
constexpr double kEntryBoundNs = 1500;
constexpr double kRearmBoundNs = 50000;

constexpr int kTicks = 2000;
constexpr int kRounds = 5;

// Nanoseconds of five rounds: their median, and the fastest.
struct Rounds {
  double median;
  double fastest;
};

Rounds summary(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {values[values.size() / 2], values.front()};
}

// Nanoseconds per tick of kTicks ticks, after `prepare` set the world up
// before each tick.
template <typename Prepare>
Rounds nsPerTick(sim::ScriptHost& host, Prepare prepare) {
  std::vector<double> rounds;
  for (int round = 0; round < kRounds; ++round) {
    Clock::duration spent{};
    for (int tick = 0; tick < kTicks; ++tick) {
      prepare(tick);
      const auto start = Clock::now();
      host.tick();
      spent += Clock::now() - start;
    }
    rounds.push_back(std::chrono::duration<double, std::nano>(spent).count() / kTicks);
  }
  return summary(rounds);
}

// A fresh std::mt19937 seeded from the host's secure read, one draw of 31.
double mt19937Draw(sim::ScriptHost& host) {
  std::vector<double> rounds;
  volatile uint32_t sink = 0;
  for (int round = 0; round < kRounds; ++round) {
    constexpr int kDraws = 20000;
    const auto start = Clock::now();
    for (int i = 0; i < kDraws; ++i) {
      uint32_t seed = 0;
      host.readSecureRandom(seed);
      std::mt19937 engine(seed);
      sink = static_cast<uint32_t>((uint64_t{engine()} * 31) >> 32);
    }
    rounds.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                     kDraws);
  }
  (void)sink;
  return summary(rounds).median;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: shipped_dll_bench <plugin.asi>\n");
    return 2;
  }
  sim::ScriptHost host;
  sim::World& world = host.game().world();
  host.game().setTraceRecording(false);
  sim::LoadedPlugin plugin(argv[1]);
  host.tick();
  host.tapKey(sim::kKeyF2);
  host.tick();

  // A steady crowd: peds recorded on their first pass (not human: recorded
  // only), listed again every tick.
  auto crowd = [&](int32_t first, int32_t count) {
    std::vector<int32_t> handles;
    for (int32_t i = 0; i < count; ++i) {
      world.addPed({.handle = first + i, .human = false});
      handles.push_back(first + i);
    }
    return handles;
  };
  const std::vector<int32_t> steady = crowd(100000, 499);
  world.setNearby(steady);
  host.tick();  // records them
  const Rounds empty = nsPerTick(host, [&](int) { world.setNearby({}); });
  const Rounds full = nsPerTick(host, [&](int) { world.setNearby(steady); });
  const auto entries = static_cast<double>(steady.size());
  const double perEntry = (full.median - empty.median) / entries;
  const double perEntryFastest = (full.fastest - empty.fastest) / entries;

  // Ten armed humans a tick, each met for the first time, against ten
  // entries already handled: the difference is ten rearmings.
  constexpr int32_t kFresh = 10;
  const std::vector<int32_t> handled(steady.begin(), steady.begin() + kFresh);
  int32_t next = 1'000'000;
  const Rounds fresh = nsPerTick(host, [&](int) {
    std::vector<int32_t> handles;
    for (int32_t i = 0; i < kFresh; ++i, ++next) {
      world.addPed({.handle = next, .carried = {"WEAPON_REVOLVER_CATTLEMAN"}});
      handles.push_back(next);
    }
    world.setNearby(std::move(handles));
  });
  const Rounds seen = nsPerTick(host, [&](int) { world.setNearby(handled); });
  const double perRearm = (fresh.median - seen.median) / kFresh;
  const double perRearmFastest = (fresh.fastest - seen.fastest) / kFresh;
  const double draw = mt19937Draw(host);
  plugin.unload();

  std::printf("| figure | value | per fresh std::mt19937 draw |\n|---|---|---|\n");
  std::printf("| fresh std::mt19937 draw (reference) | %.0f ns | 1 |\n", draw);
  std::printf("| steady-state pass, 499 entries | %.0f ns per entry | %.2f |\n", perEntry,
              perEntry / draw);
  std::printf("| rearm of an armed human | %.1f us | %.2f |\n", perRearm / 1000, perRearm / draw);
  const bool kept = perEntryFastest < kEntryBoundNs && perRearmFastest < kRearmBoundNs;
  std::printf(
      "\nThe players' bounds: under %.1f microseconds a frame for each person near, under "
      "%.0f once for each person rearmed, in the fastest of %d rounds (%.0f ns, %.1f us): %s\n",
      kEntryBoundNs / 1000, kRearmBoundNs / 1000, kRounds, perEntryFastest, perRearmFastest / 1000,
      kept ? "kept" : "NOT KEPT");
  return host.game().failure().empty() && kept ? 0 : 1;
}
