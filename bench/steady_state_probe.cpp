// Runs a number of steady-state passes over N entries, for callgrind:
//   steady_state_probe <entries> <passes>
// The difference between two runs' instruction counts, divided by the
// entries and passes that differ, is the cost of one entry.
#include <cstdio>
#include <cstdlib>

#include "module/linked_plugin.h"
#include "randomizer/census.h"
#include "tests/support/steady_state.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: steady_state_probe <entries> <passes>\n");
    return 2;
  }
  sim::ScriptHost host;
  prepareSteadyState(host, std::atoi(argv[1]));
  const int passes = std::atoi(argv[2]);
  for (int pass = 0; pass < passes; ++pass) {
    runSwitchedOnPass();
  }
  return 0;
}
