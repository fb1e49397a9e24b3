/*
 * Runs the script on a thread of its own that passes a single turn back and forth with the host
 * through one mutex, one condition variable and the scriptsTurn_ flag. The thread waits until the
 * first resume(). resume() gives it the turn and waits for it back, and yieldToHost() does the
 * reverse. run() stores any escaping exception in error_ before marking the fiber finished.
 * Destroying an unfinished fiber sets stopping_ and wakes the script, so that its yieldToHost
 * throws FiberDropped and unwinds the stack before the join.
 */
#include "sim/script_fiber.h"

namespace sim {

namespace {

thread_local ScriptFiber* currentFiber = nullptr;

// Thrown into the script by a dropped fiber; caught by the fiber alone.
struct FiberDropped {};

}  // namespace

// thread_ is the last member, so the thread starts only after the mutex, flags and condition
// variable it uses exist.
ScriptFiber::ScriptFiber(void (*scriptMain)()) : thread_([this, scriptMain] { run(scriptMain); }) {}

ScriptFiber::~ScriptFiber() {
  {
    std::unique_lock lock(mutex_);
    if (!finished_) {
      stopping_ = true;
      scriptsTurn_ = true;
      turnChanged_.notify_all();
      // Waits until run() clears scriptsTurn_. A never-resumed fiber sees stopping_ and skips
      // scriptMain.
      turnChanged_.wait(lock, [this] { return !scriptsTurn_; });
    }
  }
  thread_.join();
}

void ScriptFiber::run(void (*scriptMain)()) {
  currentFiber = this;
  bool stopping;
  {
    std::unique_lock lock(mutex_);
    turnChanged_.wait(lock, [this] { return scriptsTurn_; });
    stopping = stopping_;
  }
  std::exception_ptr error;
  if (!stopping) {
    try {
      scriptMain();
    } catch (const FiberDropped&) {
    } catch (...) {
      error = std::current_exception();
    }
  }
  std::lock_guard lock(mutex_);
  error_ = error;
  finished_ = true;
  scriptsTurn_ = false;
  turnChanged_.notify_all();
}

void ScriptFiber::resume() {
  std::exception_ptr error;
  {
    std::unique_lock lock(mutex_);
    if (finished_) {
      return;
    }
    scriptsTurn_ = true;
    turnChanged_.notify_all();
    turnChanged_.wait(lock, [this] { return !scriptsTurn_; });
    std::swap(error, error_);
  }
  if (error) {
    std::rethrow_exception(error);
  }
}

bool ScriptFiber::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

void ScriptFiber::yieldToHost() {
  std::unique_lock lock(mutex_);
  scriptsTurn_ = false;
  turnChanged_.notify_all();
  turnChanged_.wait(lock, [this] { return scriptsTurn_; });
  if (stopping_) {
    throw FiberDropped{};
  }
}

ScriptFiber* ScriptFiber::current() {
  return currentFiber;
}

}  // namespace sim
