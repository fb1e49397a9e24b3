/*
 * Parses INI text the plain way. splitLines cuts the bytes into lines, and parseLine trims and
 * classifies each one. readDocument folds the classified lines into ordered sections, reopening a
 * repeated section and overwriting a repeated key.
 */
#include "tests/support/reference_ini.h"

namespace reference {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Without the blanks at either end.
std::string trimmedCopy(const std::string& text) {
  size_t first = 0;
  while (first < text.size() && isBlank(text[first])) {
    ++first;
  }
  size_t last = text.size();
  while (last > first && isBlank(text[last - 1])) {
    --last;
  }
  return text.substr(first, last - first);
}

// Position of the first '=' not right after a backslash.
size_t separatorOf(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // "a\=b=c" yields 4, the '=' after the escaped one.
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
    // Only the backslash is skipped; the '=' is copied on the next pass, so "a\=b" becomes "a=b",
    // and other backslashes stay.
    if (key[i] == '\\' && i + 1 < key.size() && key[i + 1] == '=') {
      continue;
    }
    out += key[i];
  }
  return out;
}

}  // namespace

LineKind parseLine(std::string_view raw, ParsedLine& out) {
  // Cleared first, so empty, comment and invalid lines leave both fields empty.
  out = {};
  std::string line = trimmedCopy(std::string(raw));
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
    // The last ']' closes the name, so "[a]b]" names the section "a]b", and "[ a ]" names "a"
    // after trimming; text after that ']' is ignored.
    const size_t close = line.rfind(']');
    if (close != std::string::npos) {
      out.key = trimmedCopy(line.substr(1, close - 1));
      return LineKind::SectionHeader;
    }
  }
  const size_t separator = separatorOf(line);
  if (separator == std::string::npos) {
    return LineKind::Invalid;
  }
  // Only the key is unescaped. The value keeps any ';' and the text after it, and "=v" is a key
  // line with an empty key.
  out.key = unescaped(trimmedCopy(line.substr(0, separator)));
  out.value = trimmedCopy(line.substr(separator + 1));
  return LineKind::KeyValue;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  if (bytes.empty()) {
    return lines;
  }
  lines.emplace_back();
  // The bytes a, CR, LF, b, LF give "a", "b" and a last empty line.
  for (char c : bytes) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r' && c != '\0') {
      lines.back() += c;
    }
  }
  return lines;
}

Document readDocument(const std::vector<std::string>& lines) {
  Document document;
  Entries* current = nullptr;
  for (const std::string& line : lines) {
    ParsedLine parsed;
    switch (parseLine(line, parsed)) {
      case LineKind::SectionHeader: {
        // A repeated header reopens the section of that name instead of adding another, since a
        // name is added only when no section has it yet; "[]" makes a section named "".
        current = nullptr;
        for (auto& [name, entries] : document) {
          current = name == parsed.key ? &entries : current;
        }
        if (current == nullptr) {
          current = &document.emplace_back(parsed.key, Entries()).second;
        }
        break;
      }
      case LineKind::KeyValue:
        if (current != nullptr) {
          bool found = false;
          for (auto& [key, value] : *current) {
            if (key == parsed.key) {
              value = parsed.value;
              found = true;
            }
          }
          if (!found) {
            current->emplace_back(parsed.key, parsed.value);
          }
        }
        break;
      default:
        break;
    }
  }
  return document;
}

}  // namespace reference
