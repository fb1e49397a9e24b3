// The file side of the INI reader: the plug-in's one configuration file and
// the one document it is read into.
//
// Script thread only.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "config/ini.h"

// "Randomizer_Config.ini", relative to the game's working directory. Defined,
// with the other objects built at load, in host/module_objects.cpp.
extern const std::string configFileName;
// The parsed configuration file; empty at load.
extern IniDocument configDocument;

// Reads configFileName into configDocument. Made for one pass: construct,
// parse() once, destroy. Opening is raw bytes: line ends are not translated.
class IniReader {
 public:
  IniReader();

  bool isOpen() const { return file_.is_open(); }

  // The file's lines, read with one read into one buffer; the file is closed
  // right after. No lines when the file is empty or its size is unknown.
  std::vector<std::string> readLines();

  // Fills configDocument from the file. False, touching nothing, when the
  // file could not be opened.
  bool parse();

 private:
  std::ifstream file_;
};
