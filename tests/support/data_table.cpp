/*
 * Reads tab-separated files from GAME_DATA_DIR into rows of fields, and splits the parameter lists
 * of natives.tsv into a type and a name for each parameter.
 */
#include "tests/support/data_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::vector<DataRow> readDataTable(const char* file) {
  std::ifstream in(std::string(GAME_DATA_DIR) + "/" + file);
  EXPECT_TRUE(in) << file;
  std::vector<DataRow> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    DataRow row;
    std::stringstream fields(line);
    // An empty field after a final tab is not kept, because getline yields nothing there.
    for (std::string field; std::getline(fields, field, '\t');) {
      row.push_back(field);
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<NativeParam> parseParams(const std::string& list) {
  std::vector<NativeParam> params;
  if (list == "-") {
    return params;
  }
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find("; ", start);
    if (end == std::string::npos) {
      end = list.size();
    }
    const std::string param = list.substr(start, end - start);
    // The split is at the last space, so "const char* text" gives the type "const char*" and the
    // name "text".
    const size_t space = param.rfind(' ');
    params.push_back({param.substr(0, space), param.substr(space + 1)});
    // Skips the two characters of the "; " separator.
    start = end + 2;
  }
  return params;
}
