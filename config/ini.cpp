#include "config/ini.h"

namespace {

bool isIniWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Replaces each backslash-equals pair by a single '=', left to right.
void unescapeEquals(std::string& key) {
  size_t kept = 0;
  for (size_t at = 0; at < key.size(); ++at) {
    if (key[at] == '\\' && at + 1 < key.size() && key[at + 1] == '=') {
      ++at;
    }
    key[kept++] = key[at];
  }
  key.resize(kept);
}

// Position of the first '=' not immediately preceded by a backslash.
size_t findSeparator(const std::string& line) {
  for (size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
    if (at == 0 || line[at - 1] != '\\') {
      return at;
    }
  }
  return std::string::npos;
}

}  // namespace

void trimWhitespace(std::string& text) {
  size_t end = text.size();
  while (end > 0 && isIniWhitespace(text[end - 1])) {
    --end;
  }
  size_t begin = 0;
  while (begin < end && isIniWhitespace(text[begin])) {
    ++begin;
  }
  text.erase(end);
  text.erase(0, begin);
}

size_t Fnv1aHash::operator()(const std::string& text) const noexcept {
  uint64_t hash = 0xcbf29ce484222325;
  for (unsigned char byte : text) {
    hash ^= byte;
    hash *= 0x100000001b3;
  }
  return static_cast<size_t>(hash);
}

std::string& IniSection::value(std::string key) {
  trimWhitespace(key);
  auto found = keyIndex_.find(key);
  if (found != keyIndex_.end()) {
    return entries_[found->second].second;
  }
  keyIndex_.emplace(key, entries_.size());
  return entries_.emplace_back(std::move(key), std::string()).second;
}

std::string IniSection::getValue(std::string key) const {
  trimWhitespace(key);
  auto found = keyIndex_.find(key);
  return found == keyIndex_.end() ? std::string() : entries_[found->second].second;
}

IniSection& IniDocument::section(std::string name) {
  trimWhitespace(name);
  auto found = sectionIndex_.find(name);
  if (found != sectionIndex_.end()) {
    return sections_[found->second].second;
  }
  sectionIndex_.emplace(name, sections_.size());
  return sections_.emplace_back(std::move(name), IniSection()).second;
}

IniSection IniDocument::getSection(std::string name) const {
  trimWhitespace(name);
  auto found = sectionIndex_.find(name);
  return found == sectionIndex_.end() ? IniSection() : sections_[found->second].second;
}

void IniDocument::clear() {
  if (sections_.empty()) {
    return;
  }
  sections_.clear();
  sectionIndex_.clear();
}

LineKind parseLine(std::string line, ParsedLine& out) {
  out.key.clear();
  out.value.clear();
  trimWhitespace(line);
  if (line.empty()) {
    return LineKind::Empty;
  }
  if (line[0] == ';') {
    return LineKind::Comment;
  }
  if (line[0] == '[') {
    size_t comment = line.find(';');
    if (comment != std::string::npos) {
      line.erase(comment);
    }
    size_t close = line.rfind(']');
    if (close != std::string::npos) {
      out.key.assign(line, 1, close - 1);
      trimWhitespace(out.key);
      return LineKind::SectionHeader;
    }
  }
  size_t separator = findSeparator(line);
  if (separator == std::string::npos) {
    return LineKind::Invalid;
  }
  out.key.assign(line, 0, separator);
  trimWhitespace(out.key);
  unescapeEquals(out.key);
  out.value.assign(line, separator + 1);
  trimWhitespace(out.value);
  return LineKind::KeyValue;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  if (bytes.empty()) {
    return lines;
  }
  size_t begin = 0;
  for (;;) {
    size_t end = bytes.find('\n', begin);
    std::string_view raw = bytes.substr(begin, end == std::string_view::npos ? end : end - begin);
    std::string& line = lines.emplace_back();
    line.reserve(raw.size());
    for (char c : raw) {
      if (c != '\r' && c != '\0') {
        line.push_back(c);
      }
    }
    if (end == std::string_view::npos) {
      return lines;
    }
    begin = end + 1;
  }
}

void fillDocument(IniDocument& document, const std::vector<std::string>& lines) {
  std::string currentSection;
  bool sectionSeen = false;
  ParsedLine parsed;
  for (const std::string& line : lines) {
    switch (parseLine(line, parsed)) {
      case LineKind::SectionHeader:
        currentSection = parsed.key;
        sectionSeen = true;
        document.section(currentSection);
        break;
      case LineKind::KeyValue:
        if (sectionSeen) {
          document.section(currentSection).value(parsed.key) = parsed.value;
        }
        break;
      case LineKind::Empty:
      case LineKind::Comment:
      case LineKind::Invalid:
        break;
    }
  }
}
