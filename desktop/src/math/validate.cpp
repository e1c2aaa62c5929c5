// The check every math tree passes before it is laid out.
#include <cmath>
#include <string>

#include "nodes_internal.hpp"

namespace desk::math {
namespace {

using detail::is_node;

MathFault text_fault(std::string_view tag) { return {std::string(tag) + ": text"}; }

// Declared ahead because check and check_unless_null call each other.
std::optional<MathFault> check(const Json& value);

// A limit of a big operator: null means none.
std::optional<MathFault> check_unless_null(const Json& value) {
  return value.is_null() ? std::nullopt : check(value);
}

// Each branch matches a tag together with its argument count, then recurses and passes up the
// first fault it meets. For most tags a wrong count matches no branch and reaches the last line:
// an "f" with one argument gives "unknown node f with 1 arguments".
std::optional<MathFault> check(const Json& value) {
  if (!is_node(value)) return MathFault{"not a node: " + value.dump()};
  const auto& items = value.as_array();
  std::string_view tag = items[0].as_string();
  std::size_t n = items.size() - 1;
  // Does no bounds check, so n must be tested before an argument is read.
  auto arg = [&](std::size_t i) -> const Json& { return items[i + 1]; };

  if (tag == "L" && n == 3) {
    if (!arg(0).is_string()) return text_fault(tag);
    if (auto fault = check_unless_null(arg(1))) return fault;
    return check_unless_null(arg(2));
  }
  if ((tag == "_" || tag == "^") && n == 2) {
    if (auto fault = check(arg(0))) return fault;
    return check(arg(1));
  }
  if (tag == "a" && n == 2) {
    if (!arg(0).is_string()) return text_fault(tag);
    return check(arg(1));
  }
  if (tag == "d" && n == 3) {
    if (!arg(0).is_string() || !arg(1).is_string()) return text_fault(tag);
    return check(arg(2));
  }
  if (tag == "f" && n >= 2) {
    if (auto fault = check(arg(0))) return fault;
    return check(arg(1));
  }
  // Matched whatever the count, so a bare ["g"] reports "g: row" and not an unknown node. An empty
  // row is valid.
  if (tag == "g") {
    if (n < 1 || !arg(0).is_array()) return MathFault{"g: row"};
    for (const auto& element : arg(0).as_array()) {
      if (auto fault = check(element)) return fault;
    }
    return std::nullopt;
  }
  if (tag == "i" || tag == "k" || tag == "n" || tag == "o" || tag == "p" || tag == "r" || tag == "t") {
    if (n < 1 || !arg(0).is_string()) return text_fault(tag);
    return std::nullopt;
  }
  if (tag == "q" && n >= 1) {
    if (auto fault = check(arg(0))) return fault;
    return n >= 2 ? check(arg(1)) : std::nullopt;
  }
  if (tag == "s") {
    // Negative spaces pass; a missing, infinite or NaN value does not.
    auto em = n >= 1 ? arg(0).as_double() : std::nullopt;
    if (!em || !std::isfinite(*em)) return MathFault{"s: em"};
    return std::nullopt;
  }
  if (tag == "m" && n >= 3) {
    if (!arg(0).is_array()) return MathFault{"m: rows"};
    for (const auto& row : arg(0).as_array()) {
      if (!row.is_array()) return MathFault{"m: row"};
      // Rows may be empty or differ in length, as only the cells themselves are checked.
      for (const auto& cell : row.as_array()) {
        if (auto fault = check(cell)) return fault;
      }
    }
    // Tested after the cells, so a bad cell is reported before a delimiter that is not text.
    if (!arg(1).is_string() || !arg(2).is_string()) return text_fault(tag);
    return std::nullopt;
  }
  if (tag == "^_" && n == 3) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (auto fault = check(arg(i))) return fault;
    }
    return std::nullopt;
  }
  // The count leaves out the tag itself.
  return MathFault{"unknown node " + std::string(tag) + " with " + std::to_string(n) + " arguments"};
}

}  // namespace

std::optional<MathFault> validate_math(const Json& tree) { return check(tree); }

}  // namespace desk::math
