// Windows: the script runs on a real fiber, as the script host runs it.
#include <windows.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "sim/script_host/script_fiber.h"

namespace sim {

namespace {
ScriptFiber* currentFiber = nullptr;

// The host thread becomes a fiber once, the first time it starts a script.
void* hostFiberOfThisThread() {
  thread_local void* hostFiber = ConvertThreadToFiber(nullptr);
  if (hostFiber == nullptr) {
    throw std::runtime_error("ConvertThreadToFiber failed");
  }
  return hostFiber;
}
}  // namespace

struct ScriptFiber::State {
  void (*scriptMain)() = nullptr;
  void* hostFiber = nullptr;
  void* fiber = nullptr;
  bool finished = false;
  std::exception_ptr error;
};

namespace {

// The exception that ended the script was made by the plug-in's own copy of
// the C++ run time; the host keeps a copy of its kind and message instead.
std::exception_ptr hostCopyOfCurrentException() {
  try {
    throw;
  } catch (const std::out_of_range& error) {
    return std::make_exception_ptr(std::out_of_range(error.what()));
  } catch (const std::exception& error) {
    return std::make_exception_ptr(std::runtime_error(error.what()));
  } catch (...) {
    return std::make_exception_ptr(
        std::runtime_error("the script ended with a non-standard exception"));
  }
}

void WINAPI runScript(void* parameter) {
  auto* state = static_cast<ScriptFiber::State*>(parameter);
  try {
    state->scriptMain();
  } catch (...) {
    state->error = hostCopyOfCurrentException();
  }
  state->finished = true;
  for (;;) {
    SwitchToFiber(state->hostFiber);  // a finished fiber is never resumed
  }
}

}  // namespace

ScriptFiber::ScriptFiber(void (*scriptMain)()) : state_(std::make_unique<State>()) {
  state_->scriptMain = scriptMain;
  state_->hostFiber = hostFiberOfThisThread();
  state_->fiber = CreateFiber(0, runScript, state_.get());
  if (state_->fiber == nullptr) {
    throw std::runtime_error("CreateFiber failed");
  }
}

// Like the game reloading scripts: the fiber goes, its stack is not unwound.
ScriptFiber::~ScriptFiber() {
  DeleteFiber(state_->fiber);
}

void ScriptFiber::resume() {
  if (state_->finished) {
    return;
  }
  currentFiber = this;
  SwitchToFiber(state_->fiber);
  currentFiber = nullptr;
  if (state_->error) {
    std::exception_ptr error = std::exchange(state_->error, nullptr);
    std::rethrow_exception(error);
  }
}

bool ScriptFiber::finished() const {
  return state_->finished;
}

void ScriptFiber::yieldToHost() {
  SwitchToFiber(state_->hostFiber);
}

ScriptFiber* ScriptFiber::current() {
  return currentFiber;
}

}  // namespace sim
