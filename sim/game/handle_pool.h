// The game's script-handle pool: the handles the game gives the entities it
// creates (peds, horses, wagons, props) and takes back when it deletes them.
//
// A handle is (slot << 8) | counter. The counter is 7 bits, 1 to 127: it
// goes up each time its slot is taken again and wraps after 127, so the
// same value comes back, as another entity, once its slot has been taken
// 127 more times: after at most slots × 127 takings of the pool, first in,
// first out (1450 × 127 = 184,150 for the game's), fewer while slots are in
// use. The game answers whether an old handle still names its
// entity by the counter: the slot must be in use and hold the same one.
// Sources: the engine's pool layout (github scripthookvdotnet/
// scripthookvdotnet, source/core/Structs/FwBasePool.cs: counter flags & 0x7F,
// free bit 0x80, handle (index << 8) + counter) and its handle lookup (github
// citizenfx/fivem, code/client/shared/atPool.h: handle >> 8 picks the slot,
// the low byte must equal the slot's counter).
//
// Neither the number of slots in this game (about 1450, as a multiplayer
// framework that raises it reports) nor the order in which free slots are
// taken again (first in, first out in the engine's published pool code) is
// settled, so both are parameters; last in, first out is the worst case.
//
// Owned by the world; script thread, or the host's thread between ticks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace sim {

enum class SlotReuse { FirstInFirstOut, LastInFirstOut };

class HandlePool {
 public:
  static constexpr size_t kGameSlots = 1450;
  static constexpr uint32_t kCounterMax = 127;

  explicit HandlePool(size_t slots = kGameSlots, SlotReuse reuse = SlotReuse::FirstInFirstOut);

  // Takes a free slot and returns its new handle; 0 when every slot is in
  // use, as the game's creation natives answer then.
  int32_t take();
  // Gives the handle's slot back. A handle that is not in use is ignored.
  void giveBack(int32_t handle);
  // Whether the handle names an entity now: its slot is in use under the
  // same counter.
  bool inUse(int32_t handle) const;

  // A rebuilt pool, as a load may make it: every slot free, in slot order,
  // and every counter back to its start, so the next taking of each slot
  // gives counter 1 again.
  void rebuild();

  size_t slots() const { return counters_.size(); }
  size_t slotsInUse() const { return slots() - free_.size(); }
  SlotReuse reuse() const { return reuse_; }
  uint64_t taken() const { return taken_; }

 private:
  std::vector<uint8_t> counters_;  // the counter of each slot's last taking; 0 before the first
  std::vector<bool> inUse_;
  std::deque<uint32_t> free_;  // the next slot taken is at the front
  SlotReuse reuse_;
  uint64_t taken_ = 0;
};

// How the game's pool hands its handles out again, in figures: its slots,
// the counter's width and range, and how many takings bring a handle back,
// measured on fresh pools in both reuse orders. For `randomizer_demo --rules`.
std::string describeHandlePool();

}  // namespace sim
