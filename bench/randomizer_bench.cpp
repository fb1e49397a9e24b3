// The plug-in's own cost per game tick and per ped, measured against the
// simulated game with trace recording off. Prints Google Benchmark's table,
// then one table of the figures with the ratios they are judged by.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "config/settings.h"
#include "module/linked_plugin.h"
#include "randomizer/ammo.h"
#include "randomizer/census.h"
#include "randomizer/choices.h"
#include "randomizer/eligibility.h"
#include "randomizer/random_source.h"
#include "randomizer/randomizer_state.h"
#include "randomizer/weapons.h"
#include "sim/script_host/script_host.h"
#include "sim/script_host/splitmix64.h"
#include "tests/support/steady_state.h"
#include "variants/variant_profile.h"

namespace {

sim::ScriptHost& host() {
  static sim::ScriptHost instance;
  instance.game().setTraceRecording(false);
  return instance;
}

// The full deliverable's pool: the draw every census entry makes.
uint32_t poolSize() {
  return static_cast<uint32_t>(variantProfile().randomPool.size());
}

void drawIndex31(benchmark::State& state) {
  host();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RandomSource::drawIndex(poolSize()));
  }
}
BENCHMARK(drawIndex31);

// The same draw through a freshly seeded std::mt19937, with the same secure read.
void standardEngineDraw31(benchmark::State& state) {
  host();
  for (auto _ : state) {
    uint32_t seed = 0;
    readSecureRandom(seed);
    std::mt19937 engine(seed);
    benchmark::DoNotOptimize(reduceToIndex(engine, poolSize()));
  }
}
BENCHMARK(standardEngineDraw31);

void steadyStatePass(benchmark::State& state) {
  const auto entries = static_cast<int32_t>(state.range(0));
  prepareSteadyState(host(), entries);
  for (auto _ : state) {
    runSwitchedOnPass();
  }
  state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(steadyStatePass)->Arg(30)->Arg(499);

// Every setting a file can hold: every weapon a pool may hold named with a
// weight, every class, every relationship group in both lists, and the
// other choices and the reload key.
std::string everySetting() {
  std::string text = "[WeaponPool]\r\n";
  int weight = 1;
  for (const game::WeaponName& weapon : game::kWeapons) {
    text += std::string(weapon.name) + " = " + std::to_string(weight++ % 7 + 1) + "\r\n";
  }
  for (int i = 0; i < 9; ++i) {
    text += std::string(className(static_cast<game::WeaponClass>(i))) + " = 3\r\n";
  }
  text += "[WeaponChoices]\r\noffHandChance = 25\r\nexplosiveAmmo = off\r\n[People]\r\n";
  for (const char* key : {"reinforcedGroups", "neverRearmedGroups"}) {
    text += std::string(key) + " =";
    for (const char* group : game::kRelationshipGroups) {
      text += std::string(" ") + group + ",";
    }
    text += "\r\n";
  }
  return text + "missionPeople = leave\r\n[Keys]\r\nreloadKey = 116\r\n";
}

// The steady pass with a weighted pool of every weapon a pool may hold: one
// draw over the pool's whole weight.
void steadyStateWeightedPass(benchmark::State& state) {
  const auto entries = static_cast<int32_t>(state.range(0));
  prepareSteadyState(host(), entries);
  std::string text = everySetting();
  configState.configDocument.clear();
  fillDocumentFromBytes(configState.configDocument, text);
  putChoicesInForce();
  if (randomizerState.choices.pool.size() != std::size(game::kWeapons)) {
    state.SkipWithError("the pool in force is not every weapon");
  }
  for (auto _ : state) {
    runSwitchedOnPass();
  }
  state.SetItemsProcessed(state.iterations() * entries);
  resetModuleState();
}
BENCHMARK(steadyStateWeightedPass)->Arg(499);

// Everything done for an armed human the first time: eligibility (with the
// has-weapon count), weapons and ammunition.
void rearmArmedHuman(benchmark::State& state) {
  sim::World& world = host().game().world();
  sim::Ped& ped = world.addPed({.handle = 77, .carried = {"WEAPON_REVOLVER_CATTLEMAN"}});
  auto rearm = [&] {
    const char* weapon = drawMainWeapon();
    if (checkEligibility(77) == EligibilityVerdict::Rearm) {
      rearmPed(77, weapon);
      supplyAmmo(77, weapon);
    }
    ped.record.granted.clear();
    ped.record.dropAttachPoints.clear();
  };
  // The calls a rearming makes depend on what it draws, so they are counted
  // over a sample of its own, drawn from values of a fixed seed queued ahead
  // of every read: the same figure however long the timed loop runs.
  constexpr int kSample = 1000;
  constexpr uint64_t kAhead = 8;  // more than one rearming reads
  sim::SplitMix64 sampleDraws(1);
  const uint64_t readsBefore = host().secureRandomReads();
  const uint64_t callsBefore = host().game().callCount();
  uint64_t queued = 0;
  for (int i = 0; i < kSample; ++i) {
    while (queued - (host().secureRandomReads() - readsBefore) < kAhead) {
      host().queueSecureRandom(static_cast<uint32_t>(sampleDraws.next()));
      ++queued;
    }
    rearm();
  }
  state.counters["natives"] =
      static_cast<double>(host().game().callCount() - callsBefore) / kSample;
  for (uint32_t unread = 0; host().secureRandomReads() - readsBefore < queued;) {
    host().readSecureRandom(unread);  // the sample's values are not the timed loop's
  }
  for (auto _ : state) {
    rearm();
  }
}
BENCHMARK(rearmArmedHuman);

// A configuration file of about `bytes`: sections of keys, the toggle key last.
void writeConfigFile(const std::filesystem::path& path, size_t bytes) {
  std::ofstream file(path, std::ios::binary);
  size_t written = 0;
  for (int line = 0; written < bytes; ++line) {
    std::string text = line % 100 == 0 ? "[Section" + std::to_string(line / 100) + "]\r\n"
                                       : "key" + std::to_string(line) + " = value " +
                                             std::to_string(line * 7) + " ; note\r\n";
    file << text;
    written += text.size();
  }
  file << "[RandomConfiguration]\r\ntoggleKey = 114\r\n";
}

void loadConfigurationFile(benchmark::State& state) {
  host();
  const size_t bytes = static_cast<size_t>(state.range(0)) << 20;
  const auto directory = std::filesystem::temp_directory_path() / "randomizer-bench";
  std::filesystem::create_directories(directory);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  writeConfigFile("Randomizer_Config.ini", bytes);
  // Each reading starts from an empty document, as the first one in a game
  // does. Emptying the last one's, and the allocator's deferred work on what
  // that freed (glibc consolidates it at the next large allocation), is not
  // counted.
  for (auto _ : state) {
    state.PauseTiming();
    configState.configDocument.clear();
    malloc_trim(0);
    configState.toggleKeyCode = kDefaultToggleKey;
    state.ResumeTiming();
    loadConfiguration();
  }
  if (configState.toggleKeyCode != 114) {
    state.SkipWithError("the file was not read");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}
BENCHMARK(loadConfigurationFile)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

// A file of every setting, read as the script's start reads it and put in
// force (range 1), beside the same file only read (range 0), as the plug-in
// read any file before it had these settings.
void loadEverySetting(benchmark::State& state) {
  host();
  const bool settings = state.range(0) == 1;
  const auto directory = std::filesystem::temp_directory_path() / "randomizer-bench-settings";
  std::filesystem::create_directories(directory);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  const std::string text = everySetting();
  std::ofstream("Randomizer_Config.ini", std::ios::binary) << text;
  for (auto _ : state) {
    state.PauseTiming();
    configState.configDocument.clear();
    state.ResumeTiming();
    loadConfiguration();
    if (settings) {
      benchmark::DoNotOptimize(putChoicesInForce());
    }
  }
  if (settings && randomizerState.choices.reloadKeyCode != 116) {
    state.SkipWithError("the settings were not put in force");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  resetModuleState();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}
BENCHMARK(loadEverySetting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Keeps each run's real time in nanoseconds, for the summary: the median
// when the benchmarks are repeated.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
        continue;
      }
      const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      nanoseconds[run.run_name.str()] = run.GetAdjustedRealTime() * toNs;
      if (auto natives = run.counters.find("natives"); natives != run.counters.end()) {
        nativesPerRearm = natives->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;
  double nativesPerRearm = 0;
};

void row(const char* figure, const std::string& value, const char* judgedBy, double ratio,
         const char* target, bool met) {
  char ratioText[32] = "-";
  if (ratio > 0) {
    std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
  }
  std::printf("| %s | %s | %s | %s | %s | %s |\n", figure, value.c_str(), judgedBy, ratioText,
              target, target[0] == '-' ? "-" : (met ? "met" : "NOT MET"));
}

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

void printSummary(const SummaryReporter& reporter) {
  const auto& ns = reporter.nanoseconds;
  const double draw = ns.at("drawIndex31");
  const double standard = ns.at("standardEngineDraw31");
  const double pass30 = ns.at("steadyStatePass/30") / 30;
  const double pass499 = ns.at("steadyStatePass/499") / 499;
  const double rearm = ns.at("rearmArmedHuman");
  const double weighted499 = ns.at("steadyStateWeightedPass/499") / 499;
  const double config1 = ns.at("loadConfigurationFile/1");
  const double config16 = ns.at("loadConfigurationFile/16");
  const double plain = ns.at("loadEverySetting/0");
  const double settings = ns.at("loadEverySetting/1");
  const double settingsBytes = static_cast<double>(everySetting().size());
  const double mib = 1 << 20;

  std::printf("\n| figure | value | judged by | ratio | target | |\n|---|---|---|---|---|---|\n");
  const std::string drawName = "drawIndex(" + std::to_string(poolSize()) + ")";
  row("steady-state pass, 30 entries", format("%.0f ns per entry", pass30), drawName.c_str(),
      pass30 / draw, "<= 1.2", pass30 <= 1.2 * draw);
  row("steady-state pass, 499 entries", format("%.0f ns per entry", pass499), drawName.c_str(),
      pass499 / draw, "<= 1.2", pass499 <= 1.2 * draw);
  const std::string weightedName = "steady-state pass, 499 entries, a weighted pool of every " +
                                   std::to_string(std::size(game::kWeapons)) + " weapons";
  row(weightedName.c_str(), format("%.0f ns per entry", weighted499), drawName.c_str(),
      weighted499 / draw, "<= 1.2", weighted499 <= 1.2 * draw);
  row(drawName.c_str(), format("%.0f ns", draw), "freshly seeded std::mt19937 draw",
      draw / standard, "<= 0.25", draw <= 0.25 * standard);
  row("std::mt19937 draw (reference)", format("%.0f ns", standard), "-", 0, "-", true);
  row("rearm of an armed human",
      format("%.1f ns per native call", rearm / reporter.nativesPerRearm) +
          format(" (%.0f calls)", reporter.nativesPerRearm),
      "-", 0, "-", true);
  // The ratios the shipped DLL is measured by under Wine (bench/shipped_dll_win32.cpp).
  row("steady-state entry (499), per fresh draw", format("%.0f ns", pass499),
      "freshly seeded std::mt19937 draw", pass499 / standard, "-", true);
  row("rearm of an armed human, per fresh draw", format("%.1f us", rearm / 1000),
      "freshly seeded std::mt19937 draw", rearm / standard, "-", true);
  row("configuration, 1 MiB", format("%.0f MB/s", mib / config1 * 1e3), "-", 0, "-", true);
  row("configuration, 16 MiB", format("%.0f MB/s", 16 * mib / config16 * 1e3),
      "time of the 1 MiB file", config16 / config1, "<= 20", config16 <= 20 * config1);
  // A file of every setting read and put in force, against only reading it.
  const std::string readName =
      format("configuration with every setting (%.0f bytes), read", settingsBytes);
  row(readName.c_str(), format("%.0f us", plain / 1000), "-", 0, "-", true);
  row("configuration with every setting, read and put in force", format("%.0f us", settings / 1000),
      "the same file, read", settings / plain, "<= 2", settings <= 2 * plain);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
