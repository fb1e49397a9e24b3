/*
 * Simulates the script host a plug-in links against. A single active ScriptHost takes
 * registrations of script main functions and keyboard handlers, runs each script on its own
 * ScriptFiber every tick, and serves the clock and secure random reads. The free functions at the
 * end are the seam the plug-in calls; while no host is active, they keep registrations in a static
 * pending list that the next host's constructor replays. Each registration and withdrawal made
 * through the host is logged in events_. reloadScripts drops the fibers, so each script restarts
 * from its main on the next tick.
 */
#include "sim/script_host/script_host.h"

#include <algorithm>
#include <stdexcept>

namespace sim {

namespace {

ScriptHost* activeHost = nullptr;

// Registrations made while no host runs: the plug-ins an ASI loader loads as
// the game starts, before the host ticks. The next host takes them over.
struct Pending {
  std::vector<std::pair<void*, ScriptMainFunction>> scripts;
  std::vector<KeyboardHandler> handlers;
};
Pending& pending() {
  static Pending registrations;
  return registrations;
}

// Stands in for the plug-in's HINSTANCE: only its address matters.
char moduleImage;

}  // namespace

// Replays pending registrations through the member functions, so they are logged as events, then
// empties the list so a later host does not take them again.
ScriptHost::ScriptHost() {
  if (activeHost != nullptr) {
    throw std::logic_error("only one ScriptHost may be active");
  }
  activeHost = this;
  for (const auto& [module, script] : pending().scripts) {
    registerScript(module, script);
  }
  for (KeyboardHandler handler : pending().handlers) {
    registerHandler(handler);
  }
  pending() = {};
}

ScriptHost::~ScriptHost() {
  scripts_.clear();  // drops the fibers while the host is still reachable
  activeHost = nullptr;
}

ScriptHost& ScriptHost::active() {
  if (activeHost == nullptr) {
    throw std::logic_error("no ScriptHost is active");
  }
  return *activeHost;
}

void ScriptHost::load(ModuleEntry entry) {
  entry_ = entry;
  entry_(moduleHandle(), 1);
}

void ScriptHost::unload() {
  reloadScripts();  // the scripts stop before the plug-in withdraws them
  if (entry_ != nullptr) {
    // Reason 0 detaches, so the plug-in can withdraw its registrations after its scripts have been
    // stopped.
    entry_(moduleHandle(), 0);
    entry_ = nullptr;
  }
}

void* ScriptHost::moduleHandle() const {
  return &moduleImage;
}

void ScriptHost::tick() {
  game_.runScripts();
  for (Script& script : scripts_) {
    if (script.ended) {
      continue;
    }
    if (!script.fiber) {
      // Fibers are made on first use, so a script reset by reloadScripts starts its main again
      // here.
      script.fiber = std::make_unique<ScriptFiber>(script.main);
    }
    // A script whose resume throws is marked ended before the exception propagates, so later ticks
    // skip it; scripts after it in the list are not resumed on this tick.
    try {
      script.fiber->resume();
    } catch (...) {
      script.ended = true;
      throw;
    }
    script.ended = script.fiber->finished();
  }
}

void ScriptHost::runTicks(int count, uint32_t msPerTick) {
  for (int i = 0; i < count; ++i) {
    advanceClock(msPerTick);
    tick();
  }
}

void ScriptHost::reloadScripts() {
  for (Script& script : scripts_) {
    script.fiber.reset();
    script.ended = false;
  }
}

bool ScriptHost::scriptRunning() const {
  return std::any_of(scripts_.begin(), scripts_.end(),
                     [](const Script& script) { return script.fiber && !script.ended; });
}

void ScriptHost::keyMessage(uint32_t keyCode, bool isUp, bool wasDown, bool withAlt) {
  for (KeyboardHandler handler : handlers_) {
    // The last three arguments carry the alt, was-down and is-up flags as 0 or 1.
    handler(keyCode, 1, 0, 0, withAlt ? 1 : 0, wasDown ? 1 : 0, isUp ? 1 : 0);
  }
}

void ScriptHost::tapKey(uint32_t keyCode) {
  pressKey(keyCode);
  releaseKey(keyCode);
}

bool ScriptHost::readSecureRandom(uint32_t& value) {
  ++randomReads_;
  if (randomQueue_.empty()) {
    // With nothing queued, the value comes from randomStream_, keeping the high 32 bits of what
    // next() returns.
    value = static_cast<uint32_t>(randomStream_.next() >> 32);
    return true;
  }
  std::optional<uint32_t> queued = randomQueue_.front();
  randomQueue_.pop_front();
  // A queued empty entry makes this read fail. Every read, failed or not, is counted in
  // randomReads_.
  if (!queued) {
    return false;
  }
  value = *queued;
  return true;
}

void ScriptHost::registerScript(void* module, ScriptMainFunction script) {
  events_.push_back({HostEvent::ScriptRegistered, module, script, nullptr});
  scripts_.push_back({module, script, nullptr});
}

void ScriptHost::unregisterScript(void* module) {
  events_.push_back({HostEvent::ScriptUnregistered, module, nullptr, nullptr});
  // Removes every script of that module, and their fibers go with the erased entries.
  std::erase_if(scripts_, [module](const Script& script) { return script.module == module; });
}

void ScriptHost::registerHandler(KeyboardHandler handler) {
  events_.push_back({HostEvent::HandlerRegistered, nullptr, nullptr, handler});
  handlers_.push_back(handler);
}

void ScriptHost::unregisterHandler(KeyboardHandler handler) {
  events_.push_back({HostEvent::HandlerUnregistered, nullptr, nullptr, handler});
  std::erase(handlers_, handler);
}

// The requested time is ignored: a wait always lasts until the next tick resumes this fiber.
void ScriptHost::wait(uint32_t /*milliseconds*/) {
  ScriptFiber* fiber = ScriptFiber::current();
  if (fiber == nullptr) {
    throw std::logic_error("scriptWait called outside a script");
  }
  fiber->yieldToHost();
}

}  // namespace sim

// The platform seam, bound to the active simulated host.

void scriptRegister(void* module, ScriptMainFunction scriptMain) {
  // activeHost is read directly, because active() throws when no host exists.
  if (sim::activeHost == nullptr) {
    sim::pending().scripts.emplace_back(module, scriptMain);
    return;
  }
  sim::ScriptHost::active().registerScript(module, scriptMain);
}
void scriptUnregister(void* module) {
  if (sim::activeHost == nullptr) {
    // Before any host runs, withdrawing only removes that module's queued scripts.
    std::erase_if(sim::pending().scripts,
                  [module](const auto& script) { return script.first == module; });
    return;
  }
  sim::ScriptHost::active().unregisterScript(module);
}
void keyboardHandlerRegister(KeyboardHandler handler) {
  if (sim::activeHost == nullptr) {
    sim::pending().handlers.push_back(handler);
    return;
  }
  sim::ScriptHost::active().registerHandler(handler);
}
void keyboardHandlerUnregister(KeyboardHandler handler) {
  if (sim::activeHost == nullptr) {
    std::erase(sim::pending().handlers, handler);
    return;
  }
  sim::ScriptHost::active().unregisterHandler(handler);
}
void scriptWait(uint32_t milliseconds) {
  sim::ScriptHost::active().wait(milliseconds);
}
void nativeInit(uint64_t hash) {
  sim::ScriptHost::active().game().nativeInit(hash);
}
void nativePush64(uint64_t value) {
  sim::ScriptHost::active().game().nativePush64(value);
}
uint64_t* nativeCall() {
  return sim::ScriptHost::active().game().nativeCall();
}
uint32_t hostTickCount() {
  return sim::ScriptHost::active().clock();
}
bool readSecureRandom(uint32_t& value) {
  return sim::ScriptHost::active().readSecureRandom(value);
}
