#include "sim/game/handle_pool.h"

namespace sim {

namespace {

uint32_t slotOf(int32_t handle) {
  return static_cast<uint32_t>(handle) >> 8;
}
uint8_t counterOf(int32_t handle) {
  return static_cast<uint8_t>(handle & 0xff);
}

}  // namespace

HandlePool::HandlePool(size_t slots, SlotReuse reuse)
    : counters_(slots, 0), inUse_(slots, false), reuse_(reuse) {
  rebuild();
}

int32_t HandlePool::take() {
  if (free_.empty()) {
    return 0;
  }
  const uint32_t slot = free_.front();
  free_.pop_front();
  uint8_t& counter = counters_[slot];
  counter = static_cast<uint8_t>(counter % kCounterMax + 1);
  inUse_[slot] = true;
  ++taken_;
  return static_cast<int32_t>(slot << 8 | counter);
}

void HandlePool::giveBack(int32_t handle) {
  if (!inUse(handle)) {
    return;
  }
  const uint32_t slot = slotOf(handle);
  inUse_[slot] = false;
  if (reuse_ == SlotReuse::FirstInFirstOut) {
    free_.push_back(slot);
  } else {
    free_.push_front(slot);
  }
}

bool HandlePool::inUse(int32_t handle) const {
  const uint32_t slot = slotOf(handle);
  return handle > 0 && slot < slots() && inUse_[slot] && counters_[slot] == counterOf(handle);
}

void HandlePool::rebuild() {
  free_.clear();
  for (uint32_t slot = 0; slot < slots(); ++slot) {
    counters_[slot] = 0;
    inUse_[slot] = false;
    free_.push_back(slot);
  }
}

}  // namespace sim
