// The files of game_data/ as rows of fields, for tests that hold the
// simulator and the plug-in against the game's published data.
#pragma once

#include <string>
#include <vector>

using DataRow = std::vector<std::string>;

// The rows of a file of game_data/, header dropped, split at tabs. A file
// that cannot be read fails the test and gives no rows.
std::vector<DataRow> readDataTable(const char* file);

// One parameter of a native, as natives.tsv writes its parameter list
// ("Ped ped; Hash weaponHash"): type, then name.
struct NativeParam {
  std::string type;  // Ped, Entity, int, BOOL, float, Hash, Any*, const char*
  std::string name;
};
// The parameters of a natives.tsv list; "-" is none.
std::vector<NativeParam> parseParams(const std::string& list);
