// Private to the coerce module: the few character-level helpers its readers share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::coerce_detail {

// U+2212 MINUS SIGN, which form fields take as "-".
inline constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// The position of the first character at or after `pos` that is not Unicode white space.
std::size_t skip_unicode_white_space(std::string_view text, std::size_t pos);
// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool is_valid_utf8(std::string_view text);
// Number of characters (Unicode scalar values).
std::size_t count_characters(std::string_view text);
// Full Unicode lower-casing, not tied to any locale.
std::string lower_case(std::string_view text);

}  // namespace qv::coerce_detail
