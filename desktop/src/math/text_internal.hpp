// Characters of math texts (private to the module).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace desk::math::detail {

// The Unicode scalars of a UTF-8 text; a malformed sequence reads as U+FFFD.
std::vector<char32_t> code_points(std::string_view text);

// True when the text is exactly one Unicode scalar.
bool is_one_character(std::string_view text);

// True when the text is exactly one scalar and `set` (UTF-8) contains it.
bool is_one_of(std::string_view text, std::string_view set);

// An ASCII letter, or a Unicode alphabetic character from U+00AA on.
bool is_letter(char32_t c);

}  // namespace desk::math::detail
