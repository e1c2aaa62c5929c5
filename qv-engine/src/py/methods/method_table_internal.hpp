// Private to the methods: each receiver kind's table of methods, by name number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "py/methods/methods.hpp"
#include "py/py.hpp"

namespace qv::methods {

using Args = std::span<const PyValue>;

struct MethodEntry {
  std::string_view name;
  PyMethodFn fn;
};

// A kind's methods by name number; null for the names the kind does not answer to.
struct MethodsByNumber {
  PyMethodFn fns[kPyMethodNumbers] = {};
};

template <std::size_t N>
consteval MethodsByNumber number_methods(const MethodEntry (&table)[N]) {
  MethodsByNumber out;
  for (const MethodEntry& e : table) {
    const std::uint32_t number = py_method_number_of(e.name);
    // A name missing from kPyMethodNames, or listed twice, stops the compilation here.
    if (number == 0 || out.fns[number] != nullptr) throw "a method name is not numbered once";
    out.fns[number] = e.fn;
  }
  return out;
}

// The tables of the receiver kinds, each in the file of its methods.
extern const MethodsByNumber kStrMethods;
extern const MethodsByNumber kListMethods;
extern const MethodsByNumber kTupleMethods;
extern const MethodsByNumber kDictMethods;
extern const MethodsByNumber kSetMethods;

// A set method that no table holds: the arguments are read first, as for every set method, so a
// bad argument is reported before the name.
PyResult unknown_set_method(const PyValue& set, Args args, std::string_view name);
// Unsupported "str.{}" with the name.
[[gnu::cold]] PyResult unknown_str_method(std::string_view name);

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

// Unsupported "method .{}" with the name; out of line, so that a dispatch that finds its method
// keeps the error's making out of its own code.
[[gnu::noinline, gnu::cold]] PyResult no_such_method(std::string_view name);

}  // namespace qv::methods
