/*
 * Hands out entity handles from a fixed set of slots, each handle packing its slot with a counter
 * that goes up on every taking, and judges an old handle by comparing that counter. Free slots
 * wait in a deque, and the end a given-back slot joins sets the reuse order.
 */
#include "sim/game/handle_pool.h"

#include <bit>

#include "sim/game/thousands.h"

namespace sim {

namespace {

uint32_t slotOf(int32_t handle) {
  return static_cast<uint32_t>(handle) >> 8;
}
uint8_t counterOf(int32_t handle) {
  return static_cast<uint8_t>(handle & 0xff);
}

// Takings of a fresh pool, every slot free, after the first until its
// handle is handed out again, each handle given back at once.
uint64_t takingsUntilTheFirstHandleReturns(SlotReuse reuse) {
  // Last in, first out takes slot 0 again at once, so its first handle returns after 127 takings;
  // first in, first out takes it again only every 1,450th taking, so after 127 × 1,450 = 184,150.
  HandlePool pool(HandlePool::kGameSlots, reuse);
  const int32_t first = pool.take();
  pool.giveBack(first);
  uint64_t takings = 0;
  for (int32_t handle = 0; handle != first;) {
    handle = pool.take();
    pool.giveBack(handle);
    ++takings;
  }
  return takings;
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
  // Counts 1 to kCounterMax and never gives 0: 0 becomes 1, 126 becomes 127, and 127 wraps to 1.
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
  // The back of the queue is taken last, the front next.
  if (reuse_ == SlotReuse::FirstInFirstOut) {
    free_.push_back(slot);
  } else {
    free_.push_front(slot);
  }
}

bool HandlePool::inUse(int32_t handle) const {
  const uint32_t slot = slotOf(handle);
  // Zero, which a full pool answers, and negative handles never count as in use.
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

std::string describeHandlePool() {
  return "The script-handle pool: " + withThousands(HandlePool::kGameSlots) +
         " slots; a handle is its slot in the high bits and a " +
         std::to_string(std::bit_width(HandlePool::kCounterMax)) +
         "-bit reuse counter in the low byte, 1 to " + withThousands(HandlePool::kCounterMax) +
         ", which starts again at 1 when the pool is rebuilt.\n"
         "A fresh pool, each handle given back at once, hands its first handle out again after " +
         withThousands(takingsUntilTheFirstHandleReturns(SlotReuse::FirstInFirstOut)) +
         " takings first in, first out, and after " +
         withThousands(takingsUntilTheFirstHandleReturns(SlotReuse::LastInFirstOut)) +
         " last in, first out.\n";
}

}  // namespace sim
