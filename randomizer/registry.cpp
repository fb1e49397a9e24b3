#include "randomizer/registry.h"

#include <algorithm>
#include <limits>

#include "host/native.h"
#include "host/natives.h"

int32_t nextRecordAsked = std::numeric_limits<int32_t>::min();

// Eight questions a pass, the most allowed: a gone ped's record stays at
// most ceil(R / 8) passes, five in a busy town (R stays under 40 when the
// registry forgets), so a newcomer is taken for him only if the game takes
// his handle's slot 127 times within those few frames. Eight calls cost
// about one census entry's draw, and a twenty-fifth of one rearming.
void forgetGonePeds() {
  const size_t asked = std::min(kRecordsAskedPerPass, PedRegistry.size());
  auto record = PedRegistry.lower_bound(nextRecordAsked);
  // Each record is met at most once: `asked` is at most the records there
  // were when the walk began, and an erased one is never met again.
  for (size_t i = 0; i < asked; ++i) {
    if (record == PedRegistry.end()) {
      record = PedRegistry.begin();
    }
    if (queryNative(native::kDoesEntityExist, record->first) != 0) {
      ++record;
    } else {
      record = PedRegistry.erase(record);
    }
  }
  nextRecordAsked =
      record == PedRegistry.end() ? std::numeric_limits<int32_t>::min() : record->first;
}
