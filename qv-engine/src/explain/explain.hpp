// Explanation templates: sentences with placeholders such as "The activation energy is {out:Ea}."
// filled from a computation's inputs and outputs. A template that cannot be filled completely
// gives no text at all, so no half-filled sentence is ever shown.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"

namespace qv {

// A placeholder read after a left brace: "in", "out", "val" or "unit", its name, and the bytes it
// takes after the brace (prefix, colon, name, right brace).
struct Placeholder {
  std::string_view prefix;
  std::string_view name;
  std::size_t length = 0;
};
std::optional<Placeholder> read_placeholder(std::string_view text);

// Fills a template from {"inputs": {name: {"value", "unit"}}, "outputs": {...}}; nothing when any
// placeholder cannot be filled.
std::optional<std::string> fill_explanation_template(std::string_view text, const Json& values);

// The short text a JSON value shows as: floats with six significant digits, whole-number literals
// with every digit, yes/no, [a, b], {k: v}, complex numbers as "1.5 + 2i"; nothing for null and for
// containers holding such a value.
std::optional<std::string> json_display_text(const Json& value);

// A JSON number's literal read as a double; nothing for anything else.
std::optional<double> json_number_f64(const Json& value);

}  // namespace qv
