// Character-level helpers of the readers.
#include "coerce/text_internal.hpp"

#include "text/text.hpp"

namespace qv::coerce_detail {

// Trims and skips white space through the text module under one UTF-8 rule, so both agree.
std::string_view trim_unicode_white_space(std::string_view text) {
  return text::trim_white_space(text, text::Utf8Rules::StructureOnly);
}

// The result counts from the start of `text`: "a  5" from 1 gives 3.
std::size_t skip_unicode_white_space(std::string_view text, std::size_t pos) {
  return text::skip_white_space(text, pos, text::Utf8Rules::StructureOnly);
}

}  // namespace qv::coerce_detail
