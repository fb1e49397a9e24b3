// The files of sim/data/ as rows of fields, for tests that hold the
// simulator and the plug-in against the game's published data.
#pragma once

#include <string>
#include <vector>

using DataRow = std::vector<std::string>;

// The rows of a file of sim/data/, header dropped, split at tabs. A file that
// cannot be read fails the test and gives no rows.
std::vector<DataRow> readDataTable(const char* file);
