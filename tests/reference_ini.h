// A second INI reader for the tests and the configuration fuzzer to hold the
// plug-in's against: the same grammar (config/ini.h), written plainly, one
// copied line at a time and without sharing a line of the plug-in's code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ini.h"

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

// Adds the lines' sections and keys to document, as the plug-in's reader
// does with a file's bytes.
void fillDocument(IniDocument& document, const std::vector<std::string>& lines);
