#include "text_internal.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "text/text.hpp"

namespace desk::math::detail {

std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> out;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
  }
  return out;
}

bool is_one_character(std::string_view text) {
  if (text.empty() || text.size() > 4) return false;
  return code_points(text).size() == 1;
}

bool is_one_of(std::string_view text, std::string_view set) {
  if (!is_one_character(text)) return false;
  char32_t c = code_points(text).front();
  auto members = code_points(set);
  return std::find(members.begin(), members.end(), c) != members.end();
}

bool is_letter(char32_t c) { return qv::text::is_unicode_alphabetic(c); }

}  // namespace desk::math::detail
