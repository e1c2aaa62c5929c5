// Whether a fuzz input or a runtime result is valid UTF-8 (what a str value always holds).
#pragma once

#include <unicode/utf8.h>

#include <cstdint>
#include <string_view>

inline bool valid_utf8(std::string_view s) {
  for (int32_t i = 0; i < static_cast<int32_t>(s.size());) {
    UChar32 c;
    U8_NEXT(s.data(), i, static_cast<int32_t>(s.size()), c);
    if (c < 0) return false;
  }
  return true;
}
