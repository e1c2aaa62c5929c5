/*
 * Joins texts with a separator between neighbours; an empty list gives an empty text.
 */
#include "text/text.hpp"

namespace qv::text {

std::string join_texts(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

}  // namespace qv::text
