// Calling the game's script functions (natives) through the script host.
//
// A call is nativeInit(hash), one nativePush64 per argument in parameter
// order, then nativeCall. Every argument is evaluated before nativeInit, so
// a native called for an argument (a name's hash) has finished before the
// call that takes it opens. C++ leaves the order in which two arguments are
// evaluated unspecified, while the game's calls must come in a fixed order:
// where one call takes two computed hashes, each is computed in a statement
// of its own, in the order the calls must come.
//
// Script thread only.
#pragma once

#include <bit>
#include <cstdint>

#include "host/host_api.h"

// How each argument type travels in a 64-bit slot: 32-bit integers,
// handles and hashes zero-extended (-1 goes as 0x00000000ffffffff), floats
// as their 32-bit pattern, texts and buffers as their address.
inline uint64_t nativeArg(uint32_t value) {
  return value;
}
inline uint64_t nativeArg(int32_t value) {
  return static_cast<uint32_t>(value);
}
inline uint64_t nativeArg(float value) {
  return std::bit_cast<uint32_t>(value);
}
inline uint64_t nativeArg(const void* address) {
  return reinterpret_cast<uintptr_t>(address);
}

template <typename... Args>
uint64_t* invokeNative(uint64_t hash, Args... args) {
  nativeInit(hash);
  (nativePush64(nativeArg(args)), ...);
  return nativeCall();
}

// Calls a native for its effect; the result slot is not read.
template <typename... Args>
void callNative(uint64_t hash, Args... args) {
  invokeNative(hash, args...);
}

// Calls a native and returns the low 32 bits of its result slot.
template <typename... Args>
uint32_t queryNative(uint64_t hash, Args... args) {
  return static_cast<uint32_t>(*invokeNative(hash, args...));
}

// The game's 32-bit hash of a name (weapon, ammunition, group). Asked of the
// game at every use: the plug-in never caches or computes a hash itself.
uint32_t hashKey(const char* name);
