/*
 * Hashes a name into 32 bits without regard to case, mixing in each byte and then scrambling the
 * total once more.
 */
#include "sim/game/name_hash.h"

namespace sim {

uint32_t gameNameHash(std::string_view name) {
  uint32_t hash = 0;
  for (char c : name) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Only ASCII capitals are folded; other bytes pass unchanged.
    if (byte >= 'A' && byte <= 'Z') {
      byte = static_cast<unsigned char>(byte - 'A' + 'a');
    }
    hash += byte;
    hash += hash << 10;
    hash ^= hash >> 6;
  }
  hash += hash << 3;
  hash ^= hash >> 11;
  hash += hash << 15;
  return hash;
}

}  // namespace sim
