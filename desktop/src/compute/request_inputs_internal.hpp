// The inputs of a request as (name, input) pairs: an object's members, or an array of
// [name, value] pairs (a malformed element gives an empty name and null).
#pragma once

#include <cstddef>

#include "engine/engine.hpp"

namespace desk {

inline qv::RequestInputs request_inputs(const qv::Json* inputs, std::size_t limit) {
  qv::RequestInputs out;
  if (inputs == nullptr) return out;
  if (inputs->is_object()) {
    for (const auto& [name, value] : inputs->as_object()) {
      if (out.size() >= limit) break;
      out.emplace_back(name, qv::json_to_input(value));
    }
  } else if (inputs->is_array()) {
    for (const qv::Json& element : inputs->as_array()) {
      if (out.size() >= limit) break;
      std::string name;
      qv::Json value;
      if (element.is_array()) {
        const auto& items = element.as_array();
        if (!items.empty() && items[0].is_string()) name = items[0].as_string();
        if (items.size() >= 2) value = items[1];
      }
      out.emplace_back(std::move(name), qv::json_to_input(value));
    }
  }
  return out;
}

}  // namespace desk
