// Character-level helpers of the readers.
#include "coerce/text_internal.hpp"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>

#include "text/text.hpp"

namespace qv::coerce_detail {

std::string_view trim_unicode_white_space(std::string_view text) {
  return text::trim_white_space(text, text::Utf8Rules::StructureOnly);
}

std::size_t skip_unicode_white_space(std::string_view text, std::size_t pos) {
  return text::skip_white_space(text, pos, text::Utf8Rules::StructureOnly);
}

std::string lower_case(std::string_view text) {
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii || text.size() > 0x7FFFFFFF) {
    std::string out(text);
    for (char& c : out) c = text::ascii_lower(c);
    return out;
  }
  std::string out;
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink, nullptr,
                            status);
  if (U_FAILURE(status)) return std::string(text);
  return out;
}

}  // namespace qv::coerce_detail
