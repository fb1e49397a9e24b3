/*
 * Reads a tab-separated file under GAME_DATA_DIR into rows of string fields, skipping the first
 * line as the header.
 */
#include "tests/data_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::vector<DataRow> readDataTable(const char* file) {
  std::ifstream in(std::string(GAME_DATA_DIR) + "/" + file);
  EXPECT_TRUE(in) << file;
  std::vector<DataRow> rows;
  std::string line;
  // This first read discards the header row so it never reaches the returned rows.
  std::getline(in, line);
  while (std::getline(in, line)) {
    DataRow row;
    std::stringstream fields(line);
    // Each tab ends a field, so a line ending in a tab gives no trailing empty field.
    for (std::string field; std::getline(fields, field, '\t');) {
      row.push_back(field);
    }
    rows.push_back(row);
  }
  return rows;
}
