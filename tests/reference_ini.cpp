/*
 * Reads INI text for comparison with the plug-in's reader. splitLines breaks the bytes into lines,
 * and parseLine trims and classifies each one. fillDocument applies headers and key lines to a
 * document in order, ignoring comments, empty lines and invalid lines.
 */
#include "tests/reference_ini.h"

namespace {

// Position of the first '=' not right after a backslash.
size_t separatorOf(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // In a\=b=c the first '=' is escaped, so the separator is index 4 and the key is a\=b.
    if (line[i] == '=' && (i == 0 || line[i - 1] != '\\')) {
      return i;
    }
  }
  return std::string::npos;
}

// Each backslash-equals pair becomes '=', left to right.
std::string unescaped(const std::string& key) {
  std::string out;
  for (size_t i = 0; i < key.size(); ++i) {
    // Only a backslash followed by '=' is dropped, so a\=b becomes a=b while a\b stays as it is.
    if (key[i] == '\\' && i + 1 < key.size() && key[i + 1] == '=') {
      continue;
    }
    out += key[i];
  }
  return out;
}

}  // namespace

LineKind parseLine(std::string_view raw, ParsedLine& out) {
  out = {};
  std::string line(raw);
  trimWhitespace(line);
  if (line.empty()) {
    return LineKind::Empty;
  }
  if (line[0] == ';') {
    return LineKind::Comment;
  }
  if (line[0] == '[') {
    // A comment ends a bracket line, also for the key search that follows
    // when no ']' closes it.
    line = line.substr(0, line.find(';'));
    // For "[Sec] ; note" the cut leaves "[Sec] ", ']' is at 4 and the name is "Sec". Without any
    // ']' the line falls through, so "[a=b" is a key line with key "[a".
    const size_t close = line.rfind(']');
    if (close != std::string::npos) {
      out.key = line.substr(1, close - 1);
      trimWhitespace(out.key);
      return LineKind::SectionHeader;
    }
  }
  const size_t separator = separatorOf(line);
  if (separator == std::string::npos) {
    return LineKind::Invalid;
  }
  std::string key = line.substr(0, separator);
  trimWhitespace(key);
  out.key = unescaped(key);
  out.value = line.substr(separator + 1);
  trimWhitespace(out.value);
  return LineKind::KeyValue;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  if (bytes.empty()) {
    return lines;
  }
  // The first line is opened before any byte is read, so "a\n" gives "a" and an empty last line.
  lines.emplace_back();
  for (char c : bytes) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r' && c != '\0') {
      lines.back() += c;
    }
  }
  return lines;
}

void fillDocument(IniDocument& document, const std::vector<std::string>& lines) {
  IniSection* current = nullptr;
  for (const std::string& line : lines) {
    ParsedLine parsed;
    switch (parseLine(line, parsed)) {
      case LineKind::SectionHeader:
        current = &document.section(parsed.key);
        break;
      case LineKind::KeyValue:
        // Key lines before the first header have no section and are dropped.
        if (current != nullptr) {
          current->value(parsed.key) = parsed.value;
        }
        break;
      default:
        break;
    }
  }
}
