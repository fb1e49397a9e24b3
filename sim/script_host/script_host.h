// The script host's stand-in: what ScriptHookRDR2 and Windows give the
// plug-in. It loads the plug-in through its entry function, keeps its
// registrations, runs the registered script one game tick at a time on a
// fiber of its own, delivers keyboard messages to the registered handler on
// the calling thread (as the game window's message thread does), and owns
// the clock, the secure random source and the game.
//
// One ScriptHost is active at a time; the host functions of host_api.h reach
// it. Registrations made while none is active (the plug-ins an ASI loader
// loads as the game starts) wait for the next host, which takes them over.
// Drive it from one thread; only keyMessage may also be called from another
// thread while a tick runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host_api.h"
#include "sim/game/game.h"
#include "sim/script_host/script_fiber.h"
#include "sim/script_host/splitmix64.h"

namespace sim {

// What DllMain does on the plug-in's behalf: its portable entry.
using ModuleEntry = int (*)(void* module, uint32_t event);

// Registration calls as the host received them, in order.
struct HostEvent {
  enum Kind { ScriptRegistered, ScriptUnregistered, HandlerRegistered, HandlerUnregistered };
  Kind kind;
  void* module = nullptr;
  ScriptMainFunction script = nullptr;
  KeyboardHandler handler = nullptr;
};

class ScriptHost {
 public:
  ScriptHost();
  ~ScriptHost();
  ScriptHost(const ScriptHost&) = delete;
  ScriptHost& operator=(const ScriptHost&) = delete;

  static ScriptHost& active();

  // Loader: process attach and detach. Unloading drops the script first.
  void load(ModuleEntry entry);
  void unload();
  void* moduleHandle() const;

  // One game tick: the game's frame (its own scripts run in it), then the
  // registered script: started on its first tick, then resumed until its
  // next scriptWait. An exception that ends the script is rethrown here; the
  // script does not run again until reloadScripts().
  void tick();
  // Advances the clock by msPerTick before each of count ticks.
  void runTicks(int count, uint32_t msPerTick);
  // As the game does when it reloads scripts: the script's fiber is dropped
  // and the script main function starts again on the next tick.
  void reloadScripts();
  bool scriptRunning() const;

  // Keyboard: one message to every registered handler, on this thread.
  void keyMessage(uint32_t keyCode, bool isUp, bool wasDown, bool withAlt = false);
  void pressKey(uint32_t keyCode) { keyMessage(keyCode, false, false); }
  void releaseKey(uint32_t keyCode) { keyMessage(keyCode, true, true); }
  void tapKey(uint32_t keyCode);

  // GetTickCount.
  uint32_t clock() const { return clock_.load(std::memory_order_relaxed); }
  void setClock(uint32_t ms) { clock_.store(ms, std::memory_order_relaxed); }
  void advanceClock(uint32_t ms) { setClock(clock() + ms); }

  // Secure random source: queued values are read first, in order; an empty
  // entry makes that read fail. With the queue empty, values come from a
  // fixed-seed generator, so every run is repeatable.
  void queueSecureRandom(std::optional<uint32_t> value) { randomQueue_.push_back(value); }
  bool readSecureRandom(uint32_t& value);
  uint64_t secureRandomReads() const { return randomReads_; }

  const std::vector<HostEvent>& events() const { return events_; }
  size_t scriptCount() const { return scripts_.size(); }
  size_t handlerCount() const { return handlers_.size(); }

  Game& game() { return game_; }
  const Game& game() const { return game_; }

  // Host functions, as the plug-in calls them.
  void registerScript(void* module, ScriptMainFunction script);
  void unregisterScript(void* module);
  void registerHandler(KeyboardHandler handler);
  void unregisterHandler(KeyboardHandler handler);
  void wait(uint32_t milliseconds);

 private:
  struct Script {
    void* module;
    ScriptMainFunction main;
    std::unique_ptr<ScriptFiber> fiber;
    bool ended = false;
  };

  ModuleEntry entry_ = nullptr;
  std::vector<HostEvent> events_;
  std::vector<Script> scripts_;
  std::vector<KeyboardHandler> handlers_;
  std::atomic<uint32_t> clock_{1'000'000};
  std::deque<std::optional<uint32_t>> randomQueue_;
  SplitMix64 randomStream_{0x5eed};  // the secure read's own values
  uint64_t randomReads_ = 0;
  Game game_;
};

}  // namespace sim
