#include "host/native.h"

namespace {
constexpr uint64_t kNameHashNative = 0xfd340785adf8cfb7;
}

uint32_t hashKey(const char* name) {
  return queryNative(kNameHashNative, name);
}
