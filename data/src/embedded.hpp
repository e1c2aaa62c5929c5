// Documents compiled into the program. The program reads no file at run time: every document it
// needs (model pack, model card, catalogue, fonts, icon) is found here by its file name.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace qv::data {

struct EmbeddedFile {
  std::string_view name;   // the file name in data/, e.g. "chemistry-pack.json"
  std::string_view bytes;  // the file's bytes, exactly as in the source tree
};

// Every document of data/, in file-name order.
std::span<const EmbeddedFile> embedded_files();

// The bytes of the named file of `files`, or nothing when no file has that name.
std::optional<std::string_view> find_embedded(std::span<const EmbeddedFile> files, std::string_view name);

// The bytes of the named document of data/, or nothing when there is none.
inline std::optional<std::string_view> embedded_document(std::string_view name) {
  return find_embedded(embedded_files(), name);
}

}  // namespace qv::data
