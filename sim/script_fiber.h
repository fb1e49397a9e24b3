// A script main function run as a coroutine, the way the script host runs
// each script on a fiber of its own: resume() runs the script until it
// yields (scriptWait) or ends, and returns to the host.
//
// Here the coroutine is a thread that takes turns with the host thread, so
// host and script never run at once and every hand-over orders memory.
// Dropping the fiber unwinds the script with an exception of its own.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace sim {

class ScriptFiber {
 public:
  explicit ScriptFiber(void (*scriptMain)());
  ~ScriptFiber();
  ScriptFiber(const ScriptFiber&) = delete;
  ScriptFiber& operator=(const ScriptFiber&) = delete;

  // Host thread: runs the script until its next yield. When the script ends
  // with an exception, that exception is rethrown here, once.
  void resume();
  bool finished() const;

  // Script thread: gives the turn back to the host until the next resume().
  void yieldToHost();

  // The fiber whose script runs on this thread, or nullptr.
  static ScriptFiber* current();

 private:
  void run(void (*scriptMain)());

  mutable std::mutex mutex_;
  std::condition_variable turnChanged_;
  bool scriptsTurn_ = false;
  bool stopping_ = false;
  bool finished_ = false;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace sim
