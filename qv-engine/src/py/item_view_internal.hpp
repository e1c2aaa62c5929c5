// The items of an iterable for a builtin that only reads them, without the copy that `py_iterate`
// makes for lists, tuples and sets.
#pragma once

#include <optional>
#include <span>

#include "py/py.hpp"

namespace qv {

// Calls f with the items as a span and returns its result, or the error of `py_iterate` (Type
// "object is not iterable"). List, tuple and set items are read in place (under a read borrow of a
// list or set, held for the call: f must not change the container, which it cannot reach through
// its items since values form no cycles); any other iterable is read through a snapshot.
template <class R, class F>
R with_items(const PyValue& v, F&& f) {
  if (v.is(PyKind::List) || v.is(PyKind::Tuple) || v.is(PyKind::Set)) {
    std::optional<PyReadBorrow> borrow;
    if (!v.is(PyKind::Tuple)) borrow.emplace(v);
    return f(std::span<const PyValue>(v.seq().items));
  }
  auto items = py_iterate(v);
  if (!items.ok()) return std::move(items).error();
  return f(std::span<const PyValue>(items.value()));
}

}  // namespace qv
