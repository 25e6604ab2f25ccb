#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tevo {

// The decimal number at the start of `text` after any blanks or tabs (0 when there is none),
// held at a bound so that a long row of digits cannot overflow. `used` receives the number
// of digits read.
inline long read_decimal(std::string_view text, size_t* used = nullptr) {
  constexpr long kBound = 1000000000L;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  size_t start = i;
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min(value * 10 + (text[i] - '0'), kBound);
  }
  if (used != nullptr) *used = i - start;
  return value;
}

}  // namespace tevo
