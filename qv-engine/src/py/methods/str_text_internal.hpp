// Private to the str methods: building the bytes of a new str in its own block.
#pragma once

#include <string_view>

#include "py/py.hpp"
#include "py/text_bytes_internal.hpp"
#include "py/values_internal.hpp"

namespace qv::methods {

using qv::put_text;

// A new str holding a copy of `text` (valid UTF-8).
inline PyValue str_copy(std::string_view text) {
  char* out = nullptr;
  PyValue copy = py_str_alloc(text.size(), &out);
  put_text(out, text);
  return copy;
}

}  // namespace qv::methods
