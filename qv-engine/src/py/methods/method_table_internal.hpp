// Private to the methods: a receiver kind's table of methods, looked up by name length and then
// by the name's bytes.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "py/py.hpp"

namespace qv::methods {

using Args = std::span<const PyValue>;

template <class Fn>
struct MethodEntry {
  std::string_view name;
  Fn fn;
};

template <class Fn, std::size_t N>
const Fn* find_method(const MethodEntry<Fn> (&table)[N], std::string_view name) {
  for (const MethodEntry<Fn>& e : table) {
    // Names are never empty; the first byte settles most mismatches without a call.
    if (e.name.size() == name.size() && e.name[0] == name[0] && e.name == name) return &e.fn;
  }
  return nullptr;
}

// The first index of `items` whose item equals `x` (the item on the left), or -1.
std::ptrdiff_t find_equal(const std::vector<PyValue>& items, const PyValue& x);

// Script values never form cycles (printing, comparing and releasing walk into items without a
// guard), so a list, dict or set is never put inside itself: Unsupported "a container cannot hold
// itself" when `value` is `container` or holds it at any depth.
[[nodiscard]] PyStatus refuse_self_insertion(const PyValue& container, const PyValue& value);

// Removes and returns item i of a list or set.
PyValue take_item(const PyValue& container, std::size_t i);

// The list, tuple and dict methods served here.
PyResult list_method(const PyValue& list, std::string_view name, Args args);
PyResult tuple_method(const PyValue& tuple, std::string_view name, Args args);
PyResult dict_method(const PyValue& dict, std::string_view name, Args args);

// Unsupported "method .{}" with the name.
PyError no_such_method(std::string_view name);

}  // namespace qv::methods
