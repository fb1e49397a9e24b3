// A settings file for a run: a fresh folder holding Randomizer_Config.ini
// with the given text, made the working directory, where the plug-in looks
// for its file, for the object's lifetime. The working directory and the
// folder are put back and taken away at the end.
//
// The driving thread only, while no plug-in script reads its file.
#pragma once

#include <filesystem>
#include <string_view>

namespace sim {

class SettingsFolder {
 public:
  explicit SettingsFolder(std::string_view settings);
  ~SettingsFolder();
  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace sim
