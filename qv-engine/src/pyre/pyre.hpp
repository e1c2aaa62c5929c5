// The script runtime's re module: Python pattern syntax run on PCRE2.
#pragma once

#include <span>
#include <string_view>

#include "py/py.hpp"

namespace qv {

// Methods of re.Pattern and re.Match values, by name.
PyResult pattern_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);
PyResult match_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);

}  // namespace qv
