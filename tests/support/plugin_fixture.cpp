/*
 * Sets up the test fixtures. ScratchDirectory moves the process into a fresh temporary directory,
 * then on destruction moves back and deletes it. PluginTest resets the module state and loads the
 * plug-in into its host, unloading it at the end. Both fixtures fail the test in TearDown for each
 * unknown name the game noted, and the PrintTo overloads let gtest print values by name.
 */
#include "tests/support/plugin_fixture.h"

#include <stdlib.h>

#include <fstream>

#include "module/entry.h"
#include "module/linked_plugin.h"
#include "tests/support/trace.h"

ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "randomizer-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in the buffer itself, so pattern then names the directory it made;
  // on failure the working directory has not changed yet.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a scratch directory");
  }
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  // Goes back before removing, and ignores removal errors, since a destructor that threw would end
  // the program.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::writeConfig(std::string_view bytes) const {
  std::ofstream file(path_ / "Randomizer_Config.ini", std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// scratch is declared before host, so it is built first and the plug-in loads with the empty
// scratch directory as its working directory.
PluginTest::PluginTest() {
  resetModuleState();
  host.load(moduleEntry);
}

PluginTest::~PluginTest() {
  host.unload();
}

namespace {
void expectNoUnknownNames(const sim::Game& game) {
  for (const sim::GameNote& note : game.unknownNames()) {
    ADD_FAILURE() << note.explain() << ", passed to " << sim::nativeName(note.native);
  }
}
}  // namespace

void PluginTest::TearDown() {
  expectNoUnknownNames(host.game());
}

void GameTest::TearDown() {
  expectNoUnknownNames(host.game());
}

std::vector<sim::NativeCall> PluginTest::callsSince(size_t from) const {
  const auto& trace = host.game().trace();
  return {trace.begin() + static_cast<std::ptrdiff_t>(from), trace.end()};
}

std::vector<sim::NativeCall> GameTest::trace() const {
  return comparable(host.game().trace());
}

namespace sim {
void PrintTo(const NativeCall& nativeCall, std::ostream* out) {
  *out << describe(nativeCall);
}

void PrintTo(SceneLoad load, std::ostream* out) {
  // The names are indexed by the enumerator's value, so their order must follow the enum's.
  constexpr const char* kNames[] = {"passed over: dead", "passed over: a horse",
                                    "passed over: unarmed", "had it", "given"};
  *out << kNames[static_cast<size_t>(load)];
}
}  // namespace sim

void PrintTo(EligibilityVerdict verdict, std::ostream* out) {
  constexpr const char* kNames[] = {"Skip", "RecordOnly", "Rearm"};
  *out << kNames[static_cast<size_t>(verdict)];
}
