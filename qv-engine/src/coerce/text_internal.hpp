// Private to the coerce module: the few character-level helpers its readers share, and the failure
// without a message of their own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "coerce/coerce.hpp"
#include "text/text.hpp"

namespace qv::coerce_detail {


// The readers trim and skip white space loosely: ill-formed bytes stay, and a complete sequence
// reads as its value (form fields are checked for well-formed UTF-8 where it matters).
std::string_view trim_unicode_white_space(std::string_view text);
std::size_t skip_unicode_white_space(std::string_view text, std::size_t pos);

// A failure the caller words (the form names the field), or that has no words at all.
inline CoerceFailure bare_failure() { return CoerceFailure{}; }

// One number of a list, matrix or edge list, or of an integer not written in digits alone, by
// `read_number`; a number written with digits other than 0 that reads as 0 (1e-400) is the bare
// failure marked `below_range`.
CoerceResultOf<double> read_entry(const RawInput& item, std::string_view symbol);

}  // namespace qv::coerce_detail
