/*
 * Walks UTF-8 text one decoded character at a time, text::decode_utf8_next advancing the byte
 * position, so that lengths and limits count characters, not bytes.
 */
#include "chars_internal.hpp"

#include <algorithm>

#include "pack/pack.hpp"
#include "text/text.hpp"

namespace qv::ask {

std::vector<char32_t> decode_chars(std::string_view text, std::size_t limit) {
  std::vector<char32_t> out;
  // Each character takes at least one byte, so the smaller of byte length and limit is enough
  // room.
  out.reserve(std::min(text.size(), limit));
  std::size_t pos = 0;
  while (pos < text.size() && out.size() < limit) out.push_back(text::decode_utf8_next(text, pos));
  return out;
}

std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  std::size_t pos = 0;
  while (pos < text.size()) static_cast<void>(text::decode_utf8_next(text, pos)), ++n;
  return n;
}

std::string take_chars(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  std::size_t count = 0;
  while (pos < text.size() && count < n) static_cast<void>(text::decode_utf8_next(text, pos)), ++count;
  // pos stands just past the last character read: with n = 1, a text opening with a three-byte
  // character yields three bytes.
  return std::string(text.substr(0, pos));
}

}  // namespace qv::ask
