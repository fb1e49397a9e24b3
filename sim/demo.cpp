// The demo on Linux: the plug-in's code, linked in, plays the default scene.
#include "host/entry.h"
#include "sim/demo_session.h"

int main() {
  sim::ScriptHost host;
  host.load(moduleEntry);
  return sim::playDemoSession(host, [&host] { host.unload(); });
}
