// A second INI reader for the tests and the configuration fuzzer to hold the
// plug-in's against: the same grammar (config/ini.h), written plainly, one
// copied line at a time. It shares nothing with the plug-in's reader, not
// its types nor its trimming, so that a fault in one shows as a difference.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reference {

enum class LineKind { Empty, Comment, SectionHeader, KeyValue, Invalid };

// For a section header, key holds the section name and value is empty.
struct ParsedLine {
  std::string key;
  std::string value;
};

// Classifies one line and, for headers and key lines, fills out.
LineKind parseLine(std::string_view line, ParsedLine& out);

// Splits raw file bytes into lines at line feeds. Carriage returns and zero
// bytes are dropped wherever they stand; the text after the last line feed
// is a line even when empty. No bytes give no lines.
std::vector<std::string> splitLines(std::string_view bytes);

// Sections in order of first appearance, each with its keys in order of
// first appearance; a repeated key takes the last value, keys before the
// first header are dropped.
using Entries = std::vector<std::pair<std::string, std::string>>;
using Document = std::vector<std::pair<std::string, Entries>>;
Document readDocument(const std::vector<std::string>& lines);

}  // namespace reference
