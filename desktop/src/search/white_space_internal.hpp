// Unicode white space at the ends of UTF-8 text.
#pragma once

#include <string_view>

#include "text/text.hpp"

namespace desk {

// The text without leading white space; characters are read leniently, so a bad byte that reads as
// white space goes too.
inline std::string_view trim_leading_white_space(std::string_view text) {
  while (!text.empty()) {
    const qv::text::Utf8Char c = qv::text::decode_utf8_lenient_at(text, 0);
    if (!qv::text::is_white_space(c.code_point)) break;
    text.remove_prefix(c.length);
  }
  return text;
}

}  // namespace desk
