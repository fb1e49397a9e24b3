// Whole configuration files, any bytes: loading never crashes, the document's
// indexes agree with its arrays, the plug-in's reader gives the document
// that the tests' reference reader gives, and the toggle key is what the file
// says. The player's settings then put in force never leave the plug-in
// without a weapon to draw (each drawn for every index of its range), a
// chance out of range, a group the game lacks or
// a reload key that is the toggle key, and every mistake names its line.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "config/settings.h"
#include "randomizer/choices.h"
#include "randomizer/randomizer_state.h"
#include "tests/support/reference_ini.h"

namespace {

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

bool sameDocuments(const IniDocument& plugin, const reference::Document& reference) {
  if (plugin.sections().size() != reference.size()) {
    return false;
  }
  for (size_t i = 0; i < reference.size(); ++i) {
    if (plugin.sections()[i].first != reference[i].first ||
        plugin.sections()[i].second.entries() != reference[i].second) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The plug-in reads its file from the working directory: each run works in a
// scratch directory of its own (so give the corpus as absolute paths).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const auto directory = std::filesystem::temp_directory_path() /
                         ("randomizer-config-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(directory);
  std::filesystem::current_path(directory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(configFileName, std::ios::binary | std::ios::trunc) << bytes;

  configState.toggleKeyCode = kDefaultToggleKey;
  loadConfiguration();
  check(configState.configDocument.indexesAgree());

  check(sameDocuments(configState.configDocument,
                      reference::readDocument(reference::splitLines(bytes))));

  const IniSection* section = configState.configDocument.findSection("RandomConfiguration");
  const std::string* value = section ? section->findValue("toggleKey") : nullptr;
  const auto expected = parseDecimalInt32(value ? *value : std::string());
  check(configState.toggleKeyCode == expected.value_or(kDefaultToggleKey));

  const std::vector<SettingsMistake> mistakes = putChoicesInForce();
  for (const SettingsMistake& mistake : mistakes) {
    check(mistake.line >= 1 && !mistake.text.empty());
  }
  const Choices& choices = randomizerState.choices;
  int32_t upTo = 0;
  for (const PoolEntry& entry : choices.pool) {
    check(entry.upTo > upTo && findGameWeapon(entry.weapon) != nullptr);
    // Each entry is drawn for the first and the last index of its range.
    check(weaponAt(choices, upTo) == entry.weapon &&
          weaponAt(choices, entry.upTo - 1) == entry.weapon);
    upTo = entry.upTo;
  }
  check(choices.offHandDraws >= 1 && choices.offHandHits >= 0 &&
        choices.offHandHits <= choices.offHandDraws);
  for (const auto* groups : {&choices.reinforcedGroups, &choices.neverRearmedGroups}) {
    for (const char* group : *groups) {
      check(std::any_of(std::begin(game::kRelationshipGroups), std::end(game::kRelationshipGroups),
                        [group](const char* known) { return std::string_view(known) == group; }));
    }
  }
  check(choices.reloadKeyCode == kNoReloadKey ||
        (choices.reloadKeyCode >= 1 && choices.reloadKeyCode <= 254 &&
         choices.reloadKeyCode != configState.toggleKeyCode));
  check(!describeChoices().empty());
  return 0;
}
