// The options both demo programs take after the ones that choose what to
// run, and what they print for a wrong one.
#pragma once

#include <string>
#include <string_view>

namespace sim {

struct DemoOptions {
  bool trace = false;         // --trace: the game calls of the first rearming
  std::string timelineSvg{};  // --timeline-svg FILE: draw the mission's timeline, and stop
  bool help = false;          // --help
  std::string error{};        // what was wrong with the options, if anything
};

// How the options are written in a usage line, and what each does.
inline constexpr std::string_view kDemoOptionsUsage = "[--trace] [--timeline-svg FILE]";
inline constexpr std::string_view kDemoOptionsHelp =
    "  --trace              also print the game calls of the first rearming\n"
    "  --timeline-svg FILE  draw the story mission's timeline into FILE as an SVG picture, and "
    "stop\n"
    "  --help               print this, and stop\n";

// The options from argv[first] on.
inline DemoOptions readDemoOptions(int argc, char** argv, int first) {
  DemoOptions options;
  for (int i = first; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--trace") {
      options.trace = true;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--timeline-svg" && i + 1 < argc) {
      options.timelineSvg = argv[++i];
    } else if (option == "--timeline-svg") {
      options.error = "--timeline-svg needs the file to write";
    } else {
      options.error = "unknown option " + std::string(option);
    }
  }
  return options;
}

}  // namespace sim
