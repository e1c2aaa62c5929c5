/*
 * Classifies short UTF-8 texts by decoding them to scalars first, so comparisons work on whole
 * characters, not bytes.
 */
#include "text_internal.hpp"

#include <algorithm>
#include <cstdint>

#include "text/text.hpp"

namespace desk::math::detail {

std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    out.push_back(qv::text::decode_utf8_next(text, i, qv::text::IllFormedBytes::MaximalSubpart));
  }
  return out;
}

bool is_one_character(std::string_view text) {
  // A UTF-8 scalar takes at most four bytes, so longer texts are refused without decoding.
  if (text.empty() || text.size() > 4) return false;
  return code_points(text).size() == 1;
}

bool is_one_of(std::string_view text, std::string_view set) {
  // Also makes front() below valid, since empty text fails here.
  if (!is_one_character(text)) return false;
  char32_t c = code_points(text).front();
  auto members = code_points(set);
  return std::find(members.begin(), members.end(), c) != members.end();
}

bool is_letter(char32_t c) { return qv::text::is_unicode_alphabetic(c); }

}  // namespace desk::math::detail
