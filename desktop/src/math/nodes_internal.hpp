// Reading math tree nodes: shared by validation, layout and the views (private to the module).
#pragma once

#include <string_view>

#include "math.hpp"

namespace desk::math::detail {

// True for an array of at least one element whose first element is a text.
inline bool is_node(const Json& value) {
  return value.is_array() && !value.as_array().empty() && value.as_array().front().is_string();
}

// The tag of a node (is_node must hold).
inline std::string_view node_tag(const Json& node) { return node.as_array().front().as_string(); }

// Argument i (0 is the first after the tag); null when absent.
inline const Json& node_arg(const Json& node, std::size_t i) {
  static const Json missing;
  const auto& items = node.as_array();
  return i + 1 < items.size() ? items[i + 1] : missing;
}

inline std::size_t node_arg_count(const Json& node) { return node.as_array().size() - 1; }

// A text argument, or the empty text when it is missing or not a text.
inline std::string_view text_arg(const Json& node, std::size_t i) {
  const Json& arg = node_arg(node, i);
  return arg.is_string() ? std::string_view(arg.as_string()) : std::string_view();
}

// A node whose tag is `tag`.
inline bool has_tag(const Json& value, std::string_view tag) { return is_node(value) && node_tag(value) == tag; }

}  // namespace desk::math::detail
