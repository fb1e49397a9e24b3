/*
 * Chooses what a demo program does, in a fixed order: an option error, then help, then drawing the
 * timeline, and otherwise the full session and its closing runs. Only the last path judges claims,
 * so only it can return 1.
 */
#include "sim/demo/demo_program.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "sim/demo/demo_session.h"
#include "sim/demo/report.h"

namespace sim {

int runDemoProgram(std::string_view program, std::string_view usage, const DemoOptions& options,
                   const LoadedPlugInRun& loaded, const FreshPlugin& fresh) {
  // The usage text follows the error on standard error, and status 2 keeps a wrong option apart
  // from a failed claim.
  if (!options.error.empty()) {
    std::fprintf(stderr, "%.*s: %s\n%.*s", static_cast<int>(program.size()), program.data(),
                 options.error.c_str(), static_cast<int>(usage.size()), usage.data());
    return 2;
  }
  if (options.help) {
    std::printf(
        "%.*sThe report: each claim it shows ends with its verdict, and no line is wider "
        "than %zu columns.\n",
        static_cast<int>(usage.size()), usage.data(), kReportWidth);
    return 0;
  }
  if (!options.timelineSvg.empty()) {
    loaded([&](ScriptHost& host, const std::function<void()>& unload) {
      // The picture is written in binary mode, and the program stops without judging any claim.
      std::ofstream(options.timelineSvg, std::ios::binary) << drawDemoTimeline(host, unload);
    });
    return 0;
  }
  Verdicts verdicts;
  loaded([&](ScriptHost& host, const std::function<void()>& unload) {
    playDemoSession(host, unload, options.trace, verdicts);
  });
  playDemoRuns(fresh, verdicts);
  verdicts.printSummary();
  return verdicts.status();
}

}  // namespace sim
