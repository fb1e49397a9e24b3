/*
 * Seeds a fresh engine from one secure 32-bit read per draw and reduces its output to an index.
 */
#include "randomizer/random_source.h"

#include <stdexcept>

#include "host/host_api.h"

int32_t RandomSource::drawIndex(int32_t n) {
  uint32_t seed = 0;
  if (!readSecureRandom(seed)) {
    throw std::out_of_range("invalid random_device value");
  }
  DrawEngine engine(seed);
  return reduceToIndex(engine, static_cast<uint32_t>(n));
}
