// The command line both demo programs share: options after the ones that
// choose what to run.
#pragma once

#include <string_view>

namespace sim {

// Whether --trace is among the options from argv[firstOption] on: the game
// calls of the first rearming are printed after the table.
inline bool demoShowsTrace(int argc, char** argv, int firstOption) {
  for (int i = firstOption; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--trace") {
      return true;
    }
  }
  return false;
}

}  // namespace sim
