// Fuzz inputs as texts: whether they are valid UTF-8, and as a str value when they are (the
// runtime's str holds only that).
#pragma once

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "py/py.hpp"

inline bool valid_utf8(std::string_view s) {
  for (int32_t i = 0; i < static_cast<int32_t>(s.size());) {
    UChar32 c;
    U8_NEXT(s.data(), i, static_cast<int32_t>(s.size()), c);
    if (c < 0) return false;
  }
  return true;
}

inline std::optional<qv::PyValue> utf8_str(const std::uint8_t* data, std::size_t size) {
  std::string_view s(reinterpret_cast<const char*>(data), size);
  if (!valid_utf8(s)) return std::nullopt;
  return qv::py_str_new(s);
}

inline bool ascii_only(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}
