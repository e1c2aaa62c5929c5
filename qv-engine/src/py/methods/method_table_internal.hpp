// Private to the methods: a receiver kind's table of methods, looked up by name length and then
// by the name's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Where a name starts its search in a table's index.
constexpr std::size_t method_slot(std::string_view name) {
  return (name.size() * 7 + static_cast<unsigned char>(name.front()) * 3 + static_cast<unsigned char>(name.back())) & 63;
}

// A table's names in open-addressed slots (entry position + 1; 0 is free), made at compile time.
struct MethodIndex {
  std::uint8_t slots[64] = {};
};

template <class Fn, std::size_t N>
constexpr MethodIndex index_methods(const MethodEntry<Fn> (&table)[N]) {
  static_assert(N < 48, "a method table's index holds fewer than 48 names");
  MethodIndex index;
  for (std::size_t k = 0; k < N; ++k) {
    std::size_t i = method_slot(table[k].name);
    while (index.slots[i] != 0) i = (i + 1) & 63;
    index.slots[i] = static_cast<std::uint8_t>(k + 1);
  }
  return index;
}

// The function of the method called `name` in `table`, or null.
template <const auto& table>
auto find_method(std::string_view name) -> const decltype(table[0].fn)* {
  static constexpr MethodIndex index = index_methods(table);
  if (name.empty()) return nullptr;
  for (std::size_t i = method_slot(name); index.slots[i] != 0; i = (i + 1) & 63) {
    const auto& e = table[index.slots[i] - 1];
    if (same_text(e.name, name)) return &e.fn;
  }
  return nullptr;
}

// The first index of `items` whose item equals `x` (the item on the left), or -1.
std::ptrdiff_t find_equal(const std::vector<PyValue>& items, const PyValue& x);

// Script values never form cycles (printing, comparing and releasing walk into items without a
// guard), so a list, dict or set is never put inside itself: Unsupported "a container cannot hold
// itself" when `value` is `container` or holds it at any depth.
[[nodiscard]] PyStatus refuse_container_in_itself(const PyValue& container, const PyValue& value);
// Only a container can hold a container: everything else passes without a call.
[[nodiscard]] inline PyStatus refuse_self_insertion(const PyValue& container, const PyValue& value) {
  if (value.kind() < PyKind::List || value.kind() > PyKind::Set) return std::nullopt;
  return refuse_container_in_itself(container, value);
}

// Removes and returns item i of a list or set.
PyValue take_item(const PyValue& container, std::size_t i);

// The list, tuple and dict methods served here.
PyResult list_method(const PyValue& list, std::string_view name, Args args);
PyResult tuple_method(const PyValue& tuple, std::string_view name, Args args);
PyResult dict_method(const PyValue& dict, std::string_view name, Args args);

// Unsupported "method .{}" with the name; out of line, so that a dispatch that finds its method
// keeps the error's making out of its own code.
[[gnu::noinline, gnu::cold]] PyResult no_such_method(std::string_view name);

}  // namespace qv::methods
