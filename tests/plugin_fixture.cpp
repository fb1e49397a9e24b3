#include "tests/plugin_fixture.h"

#include <stdlib.h>

#include <fstream>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "host/entry.h"
#include "host/keyboard.h"
#include "randomizer/census.h"
#include "randomizer/registry.h"
#include "tests/trace.h"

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
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::writeConfig(std::string_view bytes) const {
  std::ofstream file(path_ / "Randomizer_Config.ini", std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void resetPluginState() {
  toggleKeyCode = 113;
  configDocument.clear();
  PedRegistry.clear();
  std::fill(std::begin(PedBuffer), std::end(PedBuffer), 0);
  pedIndex = 0;
  for (KeySlot& slot : keySlots) {
    slot.tick = 0;
    slot.withAlt = 0;
    slot.wasDown = 0;
    slot.isUp = 0;
  }
}

PluginTest::PluginTest() {
  resetPluginState();
  host.load(moduleEntry);
}

PluginTest::~PluginTest() {
  host.unload();
}

namespace {
void expectNoUnknownNames(const sim::Game& game) {
  for (const sim::UnknownName& name : game.unknownNames()) {
    ADD_FAILURE() << "the game has no "
                  << (name.name.empty() ? std::to_string(name.hash) : name.name) << ", passed to "
                  << sim::nativeName(name.native);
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
}  // namespace sim
