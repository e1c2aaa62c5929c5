// Unicode character properties for the str methods, from ICU (their case mappings are the text
// module's).
#include <unicode/uchar.h>

#include "py/methods/methods.hpp"

namespace qv {

bool is_unicode_alphabetic(char32_t c) { return u_isUAlphabetic(static_cast<UChar32>(c)); }
bool is_unicode_uppercase(char32_t c) { return u_isUUppercase(static_cast<UChar32>(c)); }
bool is_unicode_lowercase(char32_t c) { return u_isULowercase(static_cast<UChar32>(c)); }

}  // namespace qv
