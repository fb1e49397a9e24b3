#include "config/ini_reader.h"

IniReader::IniReader() {
  file_.rdbuf()->pubsetbuf(streamBuffer_, sizeof streamBuffer_);
  file_.open(configFileName, std::ios::in | std::ios::binary);
}

std::string IniReader::readAll() {
  file_.seekg(0, std::ios::end);
  const std::streamoff size = file_.tellg();
  file_.seekg(0, std::ios::beg);
  // A failed position query gives -1. A directory opens on some systems and
  // reports a size it cannot deliver: its first byte cannot be read. Either
  // way there is nothing to read, and no buffer is sized from it.
  std::string buffer;
  if (size > 0 && file_.peek() != std::ifstream::traits_type::eof()) {
    buffer.assign(static_cast<size_t>(size), '\0');
    file_.read(buffer.data(), size);
  }
  file_.close();
  return buffer;
}

bool IniReader::parse() {
  if (!isOpen()) {
    return false;
  }
  std::string bytes = readAll();
  fillDocumentFromBytes(configState.configDocument, bytes);
  return true;
}
