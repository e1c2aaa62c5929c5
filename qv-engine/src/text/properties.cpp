// Unicode character properties from ICU; ASCII is answered without it.
#include <unicode/uchar.h>

#include "text/text.hpp"

namespace qv::text {

bool is_unicode_alphabetic(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c);
  return u_isUAlphabetic(static_cast<UChar32>(c));
}

bool is_unicode_alphanumeric(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c) || is_ascii_digit(c);
  return u_isUAlphabetic(static_cast<UChar32>(c)) || (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0;
}

bool is_unicode_uppercase(char32_t c) { return u_isUUppercase(static_cast<UChar32>(c)); }
bool is_unicode_lowercase(char32_t c) { return u_isULowercase(static_cast<UChar32>(c)); }

}  // namespace qv::text
