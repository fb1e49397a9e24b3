/*
 * Keeps the latest keyboard message per key code: the host's handler overwrites a slot, and the
 * script polls consumeKeyRelease, which counts a release only within a short window and then
 * clears it.
 */
#include "host/keyboard.h"

#include "host/host_api.h"

KeySlot keySlots[kKeySlotCount];

namespace {
constexpr auto kRelaxed = std::memory_order_relaxed;
}

void onKeyboardMessage(uint32_t keyCode, uint16_t /*repeatCount*/, uint8_t /*scanCode*/,
                       int /*isExtended*/, int withAlt, int wasDownBefore, int isUpNow) {
  // Codes 255 and above have no slot and are dropped.
  if (keyCode >= kKeySlotCount) {
    return;
  }
  KeySlot& slot = keySlots[keyCode];
  slot.tick.store(hostTickCount(), kRelaxed);
  slot.withAlt.store(static_cast<uint32_t>(withAlt), kRelaxed);
  slot.wasDown.store(static_cast<uint32_t>(wasDownBefore), kRelaxed);
  slot.isUp.store(static_cast<uint32_t>(isUpNow), kRelaxed);
}

bool consumeKeyRelease(uint32_t keyCode) {
  if (keyCode >= kKeySlotCount) {
    return false;
  }
  const uint32_t now = hostTickCount();
  KeySlot& slot = keySlots[keyCode];
  // Across the wrap, a tick of 0xFFFFFFF0 and a now of 0x10 give 32 ms, inside the window.
  const uint32_t elapsed = now - slot.tick.load(kRelaxed);  // wraps modulo 2^32
  if (slot.isUp.load(kRelaxed) == 0 || elapsed >= kReleaseWindowMs) {
    return false;
  }
  slot.tick.store(0, kRelaxed);
  slot.withAlt.store(0, kRelaxed);
  slot.wasDown.store(0, kRelaxed);
  slot.isUp.store(0, kRelaxed);
  return true;
}
