// What input typing hands to the script runtime: the typed value of one procedure input, and the
// reader of number texts that float() and the input readers share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

struct InputNumber {
  double value = 0.0;
};
struct InputInteger {
  std::int64_t value = 0;
};
struct InputText {
  std::string value;  // UTF-8
};
struct InputBool {
  bool value = false;
};
struct InputNumbers {
  std::vector<double> values;
};
struct InputRows {
  std::vector<std::vector<double>> rows;
};
struct InputEdge {
  std::string from;
  std::string to;
  std::optional<double> weight;
};
struct InputEdges {
  std::vector<InputEdge> edges;
};

// The forms in this order: Number, Integer, Text, Bool, Numbers, Rows, Edges.
using InputValue =
    std::variant<InputNumber, InputInteger, InputText, InputBool, InputNumbers, InputRows, InputEdges>;

// Reads a number text the way Python's float() does: white space trimmed at both ends, an optional
// sign, ASCII digits with "_" only between two digits, an optional fraction and exponent, or
// "inf", "infinity", "nan" in any letter case. Correctly rounded; 1e400 gives infinity. Nothing for
// any other text.
std::optional<double> parse_float_text(std::string_view text);

}  // namespace qv
