#include "config/configuration.h"

#include <fstream>

#include "config/ini_reader.h"

std::optional<int32_t> parseDecimalInt32(std::string_view text) {
  size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    at = 1;
  }
  if (at == text.size() || text[at] < '0' || text[at] > '9') {
    return std::nullopt;
  }
  // Magnitude up to 2^31 fits the negative side; one more digit past the
  // limit fails at once, so long digit runs cannot overflow.
  constexpr int64_t kLimit = int64_t{1} << 31;
  int64_t magnitude = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    magnitude = magnitude * 10 + (text[at] - '0');
    if (magnitude > kLimit) {
      return std::nullopt;
    }
  }
  if (!negative && magnitude == kLimit) {
    return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

namespace {

// Whether the file can be opened for reading; closed again at once.
bool canOpen(const std::string& path) {
  char buffer[1];  // so that the stream allocates none
  std::ifstream probe;
  probe.rdbuf()->pubsetbuf(buffer, sizeof buffer);
  probe.open(path);
  return probe.is_open();
}

}  // namespace

void loadConfiguration() {
  if (!canOpen(configFileName)) {
    return;
  }
  configState.configDocument.clear();
  {
    IniReader reader;
    reader.parse();
  }
  // Absent section or key read as the empty text, which converts to nothing.
  const IniSection* section = configState.configDocument.findSection("RandomConfiguration");
  const std::string* text = section ? section->findValue("toggleKey") : nullptr;
  if (const std::optional<int32_t> code = parseDecimalInt32(text ? *text : std::string_view())) {
    configState.toggleKeyCode = *code;
  }
}
