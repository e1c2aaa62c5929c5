// Building rows of boxes (private to the module).
#pragma once

#include <utility>

#include "math.hpp"

namespace desk::math::detail {

// An empty box of the given width.
inline MathBox spacer(float width) {
  MathBox box;
  box.width = width;
  return box;
}

// Places a child at the row's right end and widens the row by it.
inline void append(MathBox& row, MathBox child) {
  float width = child.width;
  push_box(row, std::move(child), row.width, 0);
  row.width += width;
}

}  // namespace desk::math::detail
