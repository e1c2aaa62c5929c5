// Characters of unit texts: white space at the ends of a text of code points.

#include "text/text.hpp"
#include "units/unit_internal.hpp"

namespace qv::units_detail {

std::u32string_view trim_unicode_space(std::u32string_view text) {
  while (!text.empty() && text::is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && text::is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace qv::units_detail
