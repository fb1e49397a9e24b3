#include "config/ini.h"

#include <algorithm>

namespace {

bool isIniWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDroppedByte(char c) {
  return c == '\r' || c == '\0';
}

// Replaces each backslash-equals pair by a single '=', left to right, in
// place; returns the new length.
size_t unescapeEquals(char* key, size_t size) {
  size_t kept = 0;
  for (size_t at = 0; at < size; ++at) {
    if (key[at] == '\\' && at + 1 < size && key[at + 1] == '=') {
      ++at;
    }
    key[kept++] = key[at];
  }
  return kept;
}

// Position of the first '=' not immediately preceded by a backslash.
size_t findSeparator(std::string_view line) {
  for (size_t at = line.find('='); at != line.npos; at = line.find('=', at + 1)) {
    if (at == 0 || line[at - 1] != '\\') {
      return at;
    }
  }
  return line.npos;
}

// Calls visit with each line of text, split at line feeds; the text after
// the last line feed is a line even when empty.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
  for (size_t begin = 0;;) {
    const size_t end = text.find('\n', begin);
    if (end == text.npos) {
      visit(text.substr(begin));
      return;
    }
    visit(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

// One line read as views into it. A key whose '=' are escaped still holds
// the backslashes: unescaping it needs a copy.
struct LineView {
  LineKind kind = LineKind::Empty;
  std::string_view key;
  std::string_view value;
  bool keyEscaped = false;
};

LineView viewLine(std::string_view line) {
  LineView view;
  line = trimmed(line);
  if (line.empty()) {
    return view;
  }
  if (line[0] == ';') {
    view.kind = LineKind::Comment;
    return view;
  }
  if (line[0] == '[') {
    line = line.substr(0, line.find(';'));
    const size_t close = line.rfind(']');
    if (close != line.npos) {
      view.kind = LineKind::SectionHeader;
      view.key = trimmed(line.substr(1, close - 1));
      return view;
    }
  }
  const size_t separator = findSeparator(line);
  if (separator == line.npos) {
    view.kind = LineKind::Invalid;
    return view;
  }
  view.kind = LineKind::KeyValue;
  view.key = trimmed(line.substr(0, separator));
  view.keyEscaped = view.key.find("\\=") != view.key.npos;
  view.value = trimmed(line.substr(separator + 1));
  return view;
}

// Feeds the lines of one buffer into a document, keeping the section that
// key lines go to. Nothing is copied but what the document stores: escaped
// keys are unescaped in place in the buffer.
class DocumentFiller {
 public:
  DocumentFiller(IniDocument& document, std::string& buffer)
      : document_(document), buffer_(buffer) {}

  void add(std::string_view line) {
    ++line_;
    const LineView view = viewLine(line);
    switch (view.kind) {
      case LineKind::SectionHeader:
        // Only a header appends a section, so the pointer stays valid until
        // the next header replaces it.
        current_ = &document_.section(view.key);
        break;
      case LineKind::KeyValue:
        if (current_ != nullptr) {
          current_->value(unescapedKey(view), line_) = view.value;
        }
        break;
      case LineKind::Empty:
      case LineKind::Comment:
      case LineKind::Invalid:
        break;
    }
  }

 private:
  std::string_view unescapedKey(const LineView& view) {
    if (!view.keyEscaped) {
      return view.key;
    }
    char* key = buffer_.data() + (view.key.data() - buffer_.data());
    return {key, unescapeEquals(key, view.key.size())};
  }

  IniDocument& document_;
  std::string& buffer_;
  IniSection* current_ = nullptr;  // none before the first header
  uint32_t line_ = 0;              // the line being added, from 1
};

template <typename Element>
bool indexMatches(const IniIndex& index, const std::vector<Element>& elements) {
  if (index.size() != elements.size()) {
    return false;
  }
  for (size_t position = 0; position < elements.size(); ++position) {
    auto found = index.find(elements[position].first);
    if (found == index.end() || found->second != position) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && isIniWhitespace(text[end - 1])) {
    --end;
  }
  size_t begin = 0;
  while (begin < end && isIniWhitespace(text[begin])) {
    ++begin;
  }
  return text.substr(begin, end - begin);
}

void trimWhitespace(std::string& text) {
  const std::string_view kept = trimmed(text);
  const size_t begin = static_cast<size_t>(kept.data() - text.data());
  text.erase(begin + kept.size());
  text.erase(0, begin);
}

size_t Fnv1aHash::operator()(std::string_view text) const noexcept {
  uint64_t hash = 0xcbf29ce484222325;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3;
  }
  return static_cast<size_t>(hash);
}

std::string& IniSection::value(std::string_view key) {
  return value(key, 0);
}

std::string& IniSection::value(std::string_view key, uint32_t line) {
  key = trimmed(key);
  auto found = keyIndex_.find(key);
  if (found != keyIndex_.end()) {
    lines_[found->second] = line;
    return entries_[found->second].second;
  }
  keyIndex_.emplace(key, entries_.size());
  lines_.push_back(line);
  return entries_.emplace_back(key, std::string()).second;
}

std::string IniSection::getValue(std::string_view key) const {
  const std::string* value = findValue(key);
  return value ? *value : std::string();
}

const std::string* IniSection::findValue(std::string_view key) const {
  auto found = keyIndex_.find(trimmed(key));
  return found == keyIndex_.end() ? nullptr : &entries_[found->second].second;
}

bool IniSection::indexAgrees() const {
  return indexMatches(keyIndex_, entries_);
}

IniSection& IniDocument::section(std::string_view name) {
  name = trimmed(name);
  auto found = sectionIndex_.find(name);
  if (found != sectionIndex_.end()) {
    return sections_[found->second].second;
  }
  sectionIndex_.emplace(name, sections_.size());
  return sections_.emplace_back(name, IniSection()).second;
}

IniSection IniDocument::getSection(std::string_view name) const {
  const IniSection* section = findSection(name);
  return section ? *section : IniSection();
}

const IniSection* IniDocument::findSection(std::string_view name) const {
  auto found = sectionIndex_.find(trimmed(name));
  return found == sectionIndex_.end() ? nullptr : &sections_[found->second].second;
}

bool IniDocument::indexesAgree() const {
  for (const auto& [name, section] : sections_) {
    if (!section.indexAgrees()) {
      return false;
    }
  }
  return indexMatches(sectionIndex_, sections_);
}

void IniDocument::clear() {
  if (sections_.empty()) {
    return;
  }
  sections_.clear();
  sectionIndex_.clear();
}

void fillDocumentFromBytes(IniDocument& document, std::string& bytes) {
  // Dropped bytes are never line feeds, so taking them out first leaves the
  // lines as splitting then dropping would make them.
  bytes.erase(std::remove_if(bytes.begin(), bytes.end(), isDroppedByte), bytes.end());
  DocumentFiller filler(document, bytes);
  forEachLine(bytes, [&filler](std::string_view line) { filler.add(line); });
}
