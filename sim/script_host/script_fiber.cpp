// Linux: the script runs on a thread of its own, taking turns with the host.
#include "sim/script_host/script_fiber.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace sim {

namespace {

// Set by the script thread for itself, so current() is null on the host thread.
thread_local ScriptFiber* currentFiber = nullptr;

// Thrown into the script by a dropped fiber; caught by the fiber alone.
struct FiberDropped {};

}  // namespace

// The shared state, guarded by mutex. scriptsTurn says which side may run, and stopping asks the
// script to unwind. finished and error are written once, when the script's thread ends.
struct ScriptFiber::State {
  std::mutex mutex;
  std::condition_variable turnChanged;
  bool scriptsTurn = false;
  bool stopping = false;
  bool finished = false;
  std::exception_ptr error;
  std::thread thread;  // last: starts once the rest is built
};

// state_ is built before the thread starts, and the thread waits for the first resume() before
// calling scriptMain.
ScriptFiber::ScriptFiber(void (*scriptMain)()) : state_(std::make_unique<State>()) {
  state_->thread = std::thread([this, scriptMain] {
    currentFiber = this;
    State& s = *state_;
    bool stopping;
    {
      std::unique_lock lock(s.mutex);
      // A fiber dropped before its first resume wakes with stopping set and never calls
      // scriptMain.
      s.turnChanged.wait(lock, [&s] { return s.scriptsTurn; });
      stopping = s.stopping;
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
    std::lock_guard lock(s.mutex);
    s.error = error;
    s.finished = true;
    s.scriptsTurn = false;
    s.turnChanged.notify_all();
  });
}

ScriptFiber::~ScriptFiber() {
  State& s = *state_;
  {
    std::unique_lock lock(s.mutex);
    if (!s.finished) {
      s.stopping = true;
      s.scriptsTurn = true;
      s.turnChanged.notify_all();
      // Waits for the script to unwind through FiberDropped and hand back the turn, so the join
      // that follows does not wait on a blocked script.
      s.turnChanged.wait(lock, [&s] { return !s.scriptsTurn; });
    }
  }
  s.thread.join();
}

void ScriptFiber::resume() {
  State& s = *state_;
  std::exception_ptr error;
  {
    std::unique_lock lock(s.mutex);
    if (s.finished) {
      return;
    }
    s.scriptsTurn = true;
    s.turnChanged.notify_all();
    s.turnChanged.wait(lock, [&s] { return !s.scriptsTurn; });
    // swap takes the error out, so it is rethrown only once.
    std::swap(error, s.error);
  }
  if (error) {
    std::rethrow_exception(error);
  }
}

bool ScriptFiber::finished() const {
  std::lock_guard lock(state_->mutex);
  return state_->finished;
}

void ScriptFiber::yieldToHost() {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  s.scriptsTurn = false;
  s.turnChanged.notify_all();
  s.turnChanged.wait(lock, [&s] { return s.scriptsTurn; });
  // Only the destructor sets stopping; the exception unwinds the script's stack and is caught in
  // the thread body.
  if (s.stopping) {
    throw FiberDropped{};
  }
}

ScriptFiber* ScriptFiber::current() {
  return currentFiber;
}

}  // namespace sim
