/*
 * Wraps report text to kReportWidth and prints it, records verdicts for the closing summary and
 * the exit status, and limits how often progress lines go to standard error. Verdicts::judge
 * prints each claim as it is made, and the summary repeats them in the same order.
 */
#include "sim/demo/report.h"

#include <cstdio>

namespace sim {

std::string wrapped(std::string_view text) {
  std::string out;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    // A blank or all-space line gets an indent of 0. A line indented 2 continues at column 6, a
    // Verdict line at column 4, and prose at column 0.
    const size_t indent =
        line.find_first_not_of(' ') == std::string_view::npos ? 0 : line.find_first_not_of(' ');
    // Indented lines and verdicts continue under a hanging indent; prose
    // paragraphs continue at the margin.
    const size_t hang = indent > 0 ? indent + 4 : line.starts_with("Verdict") ? 4 : 0;
    const std::string hanging(hang, ' ');
    std::string_view rest = line;
    std::string_view lead;
    while (lead.size() + rest.size() > kReportWidth) {
      const size_t room = kReportWidth - lead.size();
      // The break is the last space within room. A cut at 0 would never shorten rest, so in that
      // case the word is cut at room.
      size_t cut = rest.rfind(' ', room);
      if (cut == std::string_view::npos || cut == 0) {
        cut = room;  // no space to break at: cut the word
      }
      out += lead;
      out += rest.substr(0, cut);
      out += '\n';
      rest = rest.substr(cut);
      while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
      }
      lead = hanging;
    }
    out += lead;
    out += rest;
    if (end == std::string_view::npos) {
      break;
    }
    out += '\n';
    start = end + 1;
  }
  return out;
}

void printReport(std::string_view text) {
  const std::string out = wrapped(text);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

void Verdicts::judge(std::string claim, bool holds, std::string_view why) {
  std::string line = (holds ? "Verdict: holds: " : "Verdict: FAILS: ") + claim;
  if (!why.empty()) {
    line += " (" + std::string(why) + ")";
  }
  printReport(line + "\n");
  claims_.push_back({std::move(claim), holds});
}

void Verdicts::printSummary() const {
  std::string text = "\nVerdicts:\n";
  for (const Claim& claim : claims_) {
    text += std::string(claim.holds ? "  holds  " : "  FAILS  ") + claim.claim + "\n";
  }
  printReport(text);
}

int Verdicts::status() const {
  // Any failed claim makes the status 1; with no claims at all it is 0.
  for (const Claim& claim : claims_) {
    if (!claim.holds) {
      return 1;
    }
  }
  return 0;
}

void Progress::note(std::string_view what) {
  const auto now = std::chrono::steady_clock::now();
  // The first note always prints, since last_ starts at the default time point. Later notes within
  // a second of the last printed one are dropped.
  if (last_ != std::chrono::steady_clock::time_point{} && now - last_ < std::chrono::seconds(1)) {
    return;
  }
  last_ = now;
  std::fprintf(stderr, "... %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
}

}  // namespace sim
