#include "host/native_call.h"

#include "host/native_hashes.h"

uint32_t hashKey(const char* name) {
  return queryNative(native::kGetHashKey, name);
}
