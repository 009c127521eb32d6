/*
 * Fills numbered markers in one pass from left to right, so a marker inside an inserted value is
 * not expanded.
 */
#include "text/translatable.h"

namespace text {

std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const std::size_t number = static_cast<std::size_t>(pattern[i + 1] - '1');
      // Given two values, %2 yields 1 and is replaced; %3 yields 2 and is copied unchanged.
      if (number < values.size()) {
        out += values.begin()[number];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace text
