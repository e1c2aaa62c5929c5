// Characters of unit texts: the Unicode classes the reader needs.
#include <unicode/uchar.h>

#include "text/text.hpp"
#include "units/unit_internal.hpp"

namespace qv::units_detail {

bool is_unicode_alnum(char32_t c) {
  auto cp = static_cast<UChar32>(c);
  if (u_isUAlphabetic(cp)) return true;
  auto type = u_charType(cp);
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

std::u32string_view trim_unicode_space(std::u32string_view text) {
  while (!text.empty() && text::is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && text::is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace qv::units_detail
