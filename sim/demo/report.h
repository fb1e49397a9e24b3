// How the demo programs print: a report a person reads in a terminal. Every
// line is at most kReportWidth columns, a longer one broken at a space and
// continued under a hanging indent; each claim the report makes ends with a
// verdict line, and the program's status says whether all of them held; a
// long run tells standard error, at most once a second, that it works.
//
// The demo's thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

inline constexpr size_t kReportWidth = 100;

// The text with every line longer than kReportWidth broken at spaces; the
// continuation lines keep the line's indent and four columns more.
std::string wrapped(std::string_view text);

// Prints the text wrapped to standard output, and flushes it.
void printReport(std::string_view text);

// The claims of a report, each with whether it held.
class Verdicts {
 public:
  // Prints the claim's verdict line and keeps it for the summary.
  void judge(std::string claim, bool holds, std::string_view why = {});
  // The closing summary: every claim, one line each.
  void printSummary() const;
  // 0 when every claim held, 1 otherwise.
  int status() const;

 private:
  struct Claim {
    std::string claim;
    bool holds;
  };
  std::vector<Claim> claims_;
};

// Progress of a long run on standard error, at most one line a second.
class Progress {
 public:
  void note(std::string_view what);

 private:
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace sim
