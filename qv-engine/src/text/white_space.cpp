/*
 * Skips and trims Unicode white space in UTF-8 by whole decoded characters, forward from the front
 * and backward from the end.
 */
#include "text/text.hpp"

namespace qv::text {

std::size_t skip_white_space(std::string_view text, std::size_t pos, Utf8Rules rules) {
  while (pos < text.size()) {
    const Utf8Char c = decode_utf8_at(text, pos, rules);
    if (c.length == 0 || !is_white_space(c.code_point)) break;
    pos += c.length;
  }
  return pos;
}

std::string_view trim_white_space(std::string_view text, Utf8Rules rules) {
  const std::size_t begin = skip_white_space(text, 0, rules);
  std::size_t end = text.size();
  // For text that is all white space, `begin` is already the end, and the result is an empty view.
  while (end > begin) {
    const Utf8Char c = decode_utf8_before(text, end, rules);
    if (c.length == 0 || !is_white_space(c.code_point)) break;
    end -= c.length;
  }
  return text.substr(begin, end - begin);
}

}  // namespace qv::text
