// UTF-8 walking inside the runtime. Script texts are valid UTF-8 by construction.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv::utf8 {

// Byte length of the character that starts with byte `lead`.
inline std::size_t char_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Decodes the character at `pos` and advances `pos` past it.
inline char32_t next(std::string_view s, std::size_t& pos) {
  auto lead = static_cast<unsigned char>(s[pos]);
  std::size_t n = char_length(lead);
  if (pos + n > s.size()) n = s.size() - pos;
  char32_t c = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
  pos += n;
  return c;
}

}  // namespace qv::utf8
