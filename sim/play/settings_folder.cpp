/*
 * Makes a fresh, uniquely named folder under the temp directory, writes the settings text into
 * Randomizer_Config.ini there, and makes it the working directory; the destructor switches back
 * and removes the folder.
 */
#include "sim/play/settings_folder.h"

#include <fstream>
#include <random>
#include <string>

namespace sim {

SettingsFolder::SettingsFolder(std::string_view settings)
    : previous_(std::filesystem::current_path()) {
  std::random_device entropy;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  // create_directory returns false when the name already exists, so new random numbers are drawn
  // until a new folder is made.
  do {
    folder_ = base / ("randomizer-settings-" + std::to_string(entropy()));
  } while (!std::filesystem::create_directory(folder_));
  std::ofstream(folder_ / "Randomizer_Config.ini", std::ios::binary) << settings;
  std::filesystem::current_path(folder_);
}

SettingsFolder::~SettingsFolder() {
  std::error_code ignored;
  // The error_code overloads keep the destructor from throwing, and the working directory is
  // restored before the folder is removed.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace sim
