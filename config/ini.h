// INI text to an ordered document of sections and keys. Pure text handling:
// no file is touched here (see ini_reader.h for the file side).
//
// Grammar, after trimming each line: ';' first starts a comment; '[' first
// with a ']' (before any ';') names a section, up to the last ']'; otherwise
// the first '=' not preceded by a backslash splits key from value, and "\="
// in a key stands for '='. Anything else is ignored, as are keys before the
// first section. Names are exact, case-sensitive byte strings.
//
// Reading allocates only what the document keeps: names, keys and values are
// looked up through views and copied only when stored.
//
// Script thread only (configuration is loaded there).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Removes leading and trailing space, \t, \n, \r, \f and \v, in place.
void trimWhitespace(std::string& text);
// The same, as a view.
std::string_view trimmed(std::string_view text);

// 64-bit FNV-1a over the bytes: the index hash of sections and keys. It
// hashes views too, so that lookups need no copy of the name.
struct Fnv1aHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept;
};

using IniIndex = std::unordered_map<std::string, uint64_t, Fnv1aHash, std::equal_to<>>;

// One section: entries in order of first appearance, with an index from
// trimmed key to position, and the file line that gave each entry its value.
// Index and arrays always agree; entries are never removed, so positions
// never go stale.
class IniSection {
 public:
  // The value under the trimmed key, created empty (and appended) if absent.
  std::string& value(std::string_view key);
  // The same, noting the file line (from 1) that sets it.
  std::string& value(std::string_view key, uint32_t line);
  // A copy of the value under the trimmed key, or "" if absent.
  std::string getValue(std::string_view key) const;
  // The value under the trimmed key, or nullptr: a lookup without a copy.
  const std::string* findValue(std::string_view key) const;

  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
  // The line that last set the entry at a position; 0 when none did.
  uint32_t lineOf(size_t position) const { return lines_[position]; }

  // The index holds exactly the entries' keys, each with its position.
  bool indexAgrees() const;

 private:
  IniIndex keyIndex_;
  std::vector<std::pair<std::string, std::string>> entries_;
  std::vector<uint32_t> lines_;
};

// A whole document: sections in order of first appearance, indexed by
// trimmed name. The only removal is clear(), which empties both at once.
class IniDocument {
 public:
  // The section of the trimmed name, created empty (and appended) if absent.
  IniSection& section(std::string_view name);
  // A copy of the section of the trimmed name, or an empty section.
  IniSection getSection(std::string_view name) const;
  // The section of the trimmed name, or nullptr: a lookup without a copy.
  const IniSection* findSection(std::string_view name) const;
  void clear();

  const std::vector<std::pair<std::string, IniSection>>& sections() const { return sections_; }

  // Each index holds exactly its array's names, each with its position.
  bool indexesAgree() const;

 private:
  IniIndex sectionIndex_;
  std::vector<std::pair<std::string, IniSection>> sections_;
};

// What a line is, after trimming.
enum class LineKind { Empty = 0, Comment = 1, SectionHeader = 2, KeyValue = 3, Invalid = 4 };

// Adds the sections and keys of raw file bytes to document. Lines end at
// line feeds; carriage returns and zero bytes are dropped wherever they
// stand. A repeated section gathers the keys of all its parts; a repeated
// key keeps its first position and takes the last value. The bytes are
// changed: the dropped bytes are taken out and escaped keys unescaped in
// place, and the lines are read as views into them.
void fillDocumentFromBytes(IniDocument& document, std::string& bytes);
