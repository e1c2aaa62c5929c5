// Fuzz inputs as texts: whether they are valid UTF-8, and as a str value when they are (the
// runtime's str holds only that).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "py/py.hpp"
#include "text/text.hpp"

inline bool valid_utf8(std::string_view s) { return qv::text::is_valid_utf8(s); }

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
