// The game's hash of a name: Jenkins one-at-a-time over the lower-cased
// bytes, 32 bits. This is what the name-hash native answers.
#pragma once

#include <cstdint>
#include <string_view>

namespace sim {

uint32_t gameNameHash(std::string_view name);

}  // namespace sim
