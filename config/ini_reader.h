// The file side of the INI reader: the plug-in's one configuration file and
// the one document it is read into.
//
// Script thread only.
#pragma once

#include <fstream>
#include <string>

#include "config/config_state.h"
#include "config/ini.h"

// Reads configFileName into configState.configDocument. Made for one pass:
// construct, then parse() once, destroy. Opening is raw bytes: line ends are
// not translated. The stream works without a buffer of its own: the
// file's bytes go straight into the one buffer of the file's size.
class IniReader {
 public:
  IniReader();

  bool isOpen() const { return file_.is_open(); }

  // Fills configState.configDocument from the file. False, touching nothing,
  // when the file could not be opened.
  bool parse();

 private:
  // The whole file, read with one read into one buffer; the file is closed
  // right after.
  std::string readAll();

  char streamBuffer_[1];  // given to the stream so it allocates none
  std::ifstream file_;
};
