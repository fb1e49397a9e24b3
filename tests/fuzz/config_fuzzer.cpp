// Whole configuration files, any bytes: loading never crashes, the document's
// indexes agree with its arrays, the plug-in's reader gives the document
// that the tests' reference reader gives, and the toggle key is what the file says.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/configuration.h"
#include "config/ini_reader.h"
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
  return 0;
}
