/*
 * Passes the name's address to the game's hash native and returns its low 32 bits.
 */
#include "host/native_call.h"

#include "game_data/native_hashes.h"

uint32_t hashKey(const char* name) {
  return queryNative(native::kGetHashKey, name);
}
