// A step's result as the toolkit tests compare it: the value's repr, or "error: " and the error.
#pragma once

#include <string>

#include "py/py.hpp"
#include "toolkit/script.hpp"

namespace chem::test {

inline std::string repr(const Py& r) {
  return r.ok() ? qv::py_repr(r.value()) : "error: " + qv::pyerror_debug_text(r.error());
}

}  // namespace chem::test
