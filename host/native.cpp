#include "host/native.h"

namespace {
// MISC::GET_HASH_KEY(const char* string) -> Hash
constexpr uint64_t kGetHashKey = 0xfd340785adf8cfb7;
}  // namespace

uint32_t hashKey(const char* name) {
  return queryNative(kGetHashKey, name);
}
