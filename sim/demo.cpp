// The demo on Linux: the plug-in's code, linked in, plays the default scene.
//   randomizer_demo [--trace]
#include "host/entry.h"
#include "sim/demo_session.h"

int main(int argc, char** argv) {
  sim::ScriptHost host;
  host.load(moduleEntry);
  return sim::playDemoSession(
      host, [&host] { host.unload(); }, sim::demoShowsTrace(argc, argv, 1));
}
