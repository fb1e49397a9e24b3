/*
 * Asks the game for a name's hash through GET_HASH_KEY on every call.
 */
#include "host/native.h"

#include "host/natives.h"

uint32_t hashKey(const char* name) {
  return queryNative(native::kGetHashKey, name);
}
