// A script main function run as a coroutine, the way the script host runs
// each script on a fiber of its own: resume() runs the script until it
// yields (scriptWait) or ends, and returns to the host.
//
// On Windows the coroutine is a real fiber, and dropping it deletes the
// fiber without unwinding the script, as the game does when it reloads
// scripts. On Linux it is a thread that takes turns with the host thread, so
// host and script never run at once and every hand-over orders memory;
// dropping it unwinds the script with an exception of its own.
#pragma once

#include <memory>

namespace sim {

class ScriptFiber {
 public:
  explicit ScriptFiber(void (*scriptMain)());
  ~ScriptFiber();
  ScriptFiber(const ScriptFiber&) = delete;
  ScriptFiber& operator=(const ScriptFiber&) = delete;

  // Host: runs the script until its next yield. When the script ends with an
  // exception, an exception of the same standard kind and message is thrown
  // here, once.
  void resume();
  bool finished() const;

  // Script: gives the turn back to the host until the next resume().
  void yieldToHost();

  // The fiber whose script is running now, or nullptr.
  static ScriptFiber* current();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace sim
