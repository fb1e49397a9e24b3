// Test fixtures: a simulated host with the plug-in loaded into it, and a
// scratch working directory for configuration files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "randomizer/eligibility.h"
#include "sim/game/scripts/scene_loader.h"
#include "sim/script_host/script_host.h"

// Makes a fresh directory the working directory for the test's lifetime.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // Writes the plug-in's configuration file here, byte for byte.
  void writeConfig(std::string_view bytes) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// A test with the plug-in freshly loaded into a simulated host, in a scratch
// working directory where no configuration file exists yet.
class PluginTest : public ::testing::Test {
 protected:
  PluginTest();
  ~PluginTest() override;
  // No call named a weapon or ammunition type the game does not have.
  void TearDown() override;

  // The calls of the trace from position `from` on.
  std::vector<sim::NativeCall> callsSince(size_t from) const;

  ScratchDirectory scratch;
  sim::ScriptHost host;
};

// A test that talks to the simulated game directly, without the plug-in's
// script: the functions under test are called from the test's own thread.
class GameTest : public ::testing::Test {
 protected:
  void TearDown() override;
  sim::World& world() { return host.game().world(); }
  // The calls so far, text addresses blanked (see tests/support/trace.h).
  std::vector<sim::NativeCall> trace() const;

  sim::ScriptHost host;
};

namespace sim {
// Failed expectations print calls the way the demo does, and a scene
// load's result by name.
void PrintTo(const NativeCall& nativeCall, std::ostream* out);
void PrintTo(SceneLoad load, std::ostream* out);
}  // namespace sim

// A verdict, by name.
void PrintTo(EligibilityVerdict verdict, std::ostream* out);
