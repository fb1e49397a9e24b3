// Windows side of the platform seam: the clock and the secure random read.
// The script host's own functions come from its import library.
#define _CRT_RAND_S
#include <windows.h>

#include <cstdlib>

#include "host/host_api.h"

uint32_t hostTickCount() {
  return GetTickCount();
}

// rand_s draws from the system's secure generator (RtlGenRandom). We call it
// directly: MinGW's std::random_device reports failure with another error.
bool readSecureRandom(uint32_t& value) {
  unsigned int drawn = 0;
  if (rand_s(&drawn) != 0) {
    return false;
  }
  value = drawn;
  return true;
}
