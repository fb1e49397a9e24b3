/*
 * Provides the shared test fixtures. A scratch working directory holds a settings file for the
 * length of a test. A table resets every writable module-level object of the plug-in, so each load
 * starts as a freshly loaded module would. The PluginTest and GameTest bases load and unload the
 * module and fail any test that passed the game a name it does not know.
 */
#include "tests/plugin_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <limits>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "host/entry.h"
#include "host/keyboard.h"
#include "randomizer/census.h"
#include "randomizer/registry.h"
#include "tests/trace.h"

// The previous directory is taken before the change so the destructor can return to it. mkdtemp
// replaces the XXXXXX in place, so pattern must be a writable buffer.
ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "randomizer-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a scratch directory");
  }
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::filesystem::current_path(previous_);
  // Removal errors are collected rather than thrown, so leaving the directory never throws from
  // the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::writeConfig(std::string_view bytes) const {
  std::ofstream file(path_ / "Randomizer_Config.ini", std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Every writable module-level object of the plug-in and how a fresh load
// finds it. PluginState.TheResetCoversEveryObjectOfThePlugIn holds this list
// against the objects the linker sees, so that a new one cannot be missed.
struct StateObject {
  const char* name;
  void (*reset)();
};
// Each reset stands alone, so the order does not matter. keySlots keep their entries but lose
// every flag, and nextRecordAsked returns to the lowest int32 value.
const StateObject kPluginState[] = {
    {"configFileName", [] {}},  // const: constructed at load, never changed
    {"configDocument", [] { configDocument.clear(); }},
    {"toggleKeyCode", [] { toggleKeyCode = kDefaultToggleKey; }},
    {"keySlots",
     [] {
       for (KeySlot& slot : keySlots) {
         slot.tick = slot.withAlt = slot.wasDown = slot.isUp = 0;
       }
     }},
    {"PedBuffer", [] { std::fill(std::begin(PedBuffer), std::end(PedBuffer), 0); }},
    {"pedIndex", [] { pedIndex = 0; }},
    {"PedRegistry", [] { PedRegistry.clear(); }},
    {"nextRecordAsked", [] { nextRecordAsked = std::numeric_limits<int32_t>::min(); }},
};

}  // namespace

void resetPluginState() {
  for (const StateObject& object : kPluginState) {
    object.reset();
  }
}

std::vector<std::string> pluginStateNames() {
  std::vector<std::string> names;
  for (const StateObject& object : kPluginState) {
    names.emplace_back(object.name);
  }
  return names;
}

PluginTest::PluginTest() {
  resetPluginState();
  // The reset comes before the load, so the module's entry sees the state a newly loaded module
  // would.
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
  // from must not exceed the trace's length; a length taken earlier returns just the calls made
  // since.
  return {trace.begin() + static_cast<std::ptrdiff_t>(from), trace.end()};
}

std::vector<sim::NativeCall> GameTest::trace() const {
  return comparable(host.game().trace());
}

namespace sim {
void PrintTo(const NativeCall& nativeCall, std::ostream* out) {
  *out << describe(nativeCall);
}
}  // namespace sim
