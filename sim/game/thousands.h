// A count written as the texts write it, with commas between thousands
// (184,150), for the lines people read. Any thread.
#pragma once

#include <cstdint>
#include <string>

namespace sim {

inline std::string withThousands(uint64_t value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      text += ',';
    }
    text += digits[i];
  }
  return text;
}

}  // namespace sim
