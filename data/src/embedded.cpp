/*
 * Finds embedded bytes by exact name; the first match wins, nullopt means none.
 */
#include "embedded.hpp"

namespace qv::data {

std::optional<std::string_view> find_embedded(std::span<const EmbeddedFile> files, std::string_view name) {
  for (const auto& file : files) {
    if (file.name == name) return file.bytes;
  }
  return std::nullopt;
}

}  // namespace qv::data
