// The files of sim/data/ as rows of fields, for tests that hold the
// simulator and the plug-in against the game's published data.
#pragma once

#include <string>
#include <vector>

using DataRow = std::vector<std::string>;

// The rows of a file of sim/data/, header dropped, split at tabs. A file that
// cannot be read fails the test and gives no rows.
std::vector<DataRow> readDataTable(const char* file);

// How many rows the data's README says a file of sim/data/ has (its table
// row for the file ends "N rows"); 0 when it says nothing.
size_t statedRowCount(const char* file);

// One parameter of a native, as natives.tsv writes its parameter list
// ("Ped ped; Hash weaponHash"): type, then name.
struct NativeParam {
  std::string type;  // Ped, Entity, int, BOOL, float, Hash, Any*, const char*
  std::string name;
};
// The parameters of a natives.tsv list; "-" is none.
std::vector<NativeParam> parseParams(const std::string& list);
