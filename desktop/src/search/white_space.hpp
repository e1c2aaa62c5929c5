// Unicode white space at the ends of UTF-8 text.
#pragma once

#include <string_view>

#include "pack/pack.hpp"

namespace desk {

// The code point at the front of `text` and its length in bytes (a bad byte reads as itself).
inline char32_t front_code_point(std::string_view text, std::size_t& length) {
  const auto b = static_cast<unsigned char>(text[0]);
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (n > text.size()) n = 1;
  char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  length = n;
  return c;
}

inline std::string_view trim_leading_white_space(std::string_view text) {
  while (!text.empty()) {
    std::size_t n = 0;
    if (!qv::is_white_space(front_code_point(text, n))) break;
    text.remove_prefix(n);
  }
  return text;
}

inline std::string_view trim_white_space_both(std::string_view text) { return qv::trim_white_space(text); }

}  // namespace desk
