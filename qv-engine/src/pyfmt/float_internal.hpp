// Float formatting with the note py_format needs to refuse precisions beyond what is supported.
#pragma once

#include <string>
#include <string_view>

namespace qv {

struct FloatText {
  std::string text;
  bool precision_too_big = false;  // the text was made with the precision clamped
};

FloatText format_float_text(double x, std::string_view spec);

}  // namespace qv
