// The latest keyboard message per virtual-key code, and the one question the
// main loop asks of it: was this key just released?
//
// onKeyboardMessage runs on whatever thread the host delivers keyboard
// messages on (the game window's message thread); consumeKeyRelease runs on
// the script. They share keySlots and nothing else; every field is an atomic
// word used with relaxed order, so neither side ever blocks.
#pragma once

#include <atomic>
#include <cstdint>

struct KeySlot {
  std::atomic<uint32_t> tick;     // hostTickCount() when the latest message arrived
  std::atomic<uint32_t> withAlt;  // latest message's Alt-held flag (kept, never read)
  std::atomic<uint32_t> wasDown;  // latest message's was-down-before flag (kept, never read)
  std::atomic<uint32_t> isUp;     // non-zero when the latest message was a release
};

// Codes 0 to 254; code 255 and above have no slot. All zero at load.
inline constexpr uint32_t kKeySlotCount = 255;
extern KeySlot keySlots[kKeySlotCount];

// A release counts for this long after it arrives.
inline constexpr uint32_t kReleaseWindowMs = 100;

// The host's keyboard handler: overwrites the key's slot with this message.
void onKeyboardMessage(uint32_t keyCode, uint16_t repeatCount, uint8_t scanCode, int isExtended,
                       int withAlt, int wasDownBefore, int isUpNow);

// True when keyCode was released less than kReleaseWindowMs ago; the slot is
// then cleared, so each release is reported once. Elapsed time is taken
// modulo 2^32, so releases around the wrap of the clock count correctly and
// a stale release never counts again after the clock wraps.
bool consumeKeyRelease(uint32_t keyCode);
