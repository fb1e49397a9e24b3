#include "randomizer/registry.h"

#include <algorithm>
#include <limits>

#include "game_data/native_hashes.h"
#include "host/native_call.h"

// Eight questions a pass, the most allowed: a gone ped's record stays at
// most ceil(R / 8) passes, five in a busy town (R stays under 40 when the
// registry forgets), so a newcomer is taken for him only if the game takes
// his handle's slot 127 times within those few frames. Eight calls cost
// about one census entry's draw, and a twenty-fifth of one rearming.
void forgetGonePeds() {
  std::map<int32_t, uint32_t>& registry = randomizerState.PedRegistry;
  const size_t asked = std::min(kRecordsAskedPerPass, registry.size());
  auto record = registry.lower_bound(randomizerState.nextRecordAsked);
  // Each record is met at most once: `asked` is at most the records there
  // were when the walk began, and an erased one is never met again.
  for (size_t i = 0; i < asked; ++i) {
    if (record == registry.end()) {
      record = registry.begin();
    }
    if (queryNative(native::kDoesEntityExist, record->first) != 0) {
      ++record;
    } else {
      record = registry.erase(record);
    }
  }
  randomizerState.nextRecordAsked =
      record == registry.end() ? std::numeric_limits<int32_t>::min() : record->first;
}
