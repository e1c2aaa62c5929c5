// The methods of lists and tuples. A list is searched under a read borrow and changed under a
// write borrow taken only after every argument has been read and checked, so a failing call
// changes nothing and a list passed to its own method (a.extend(a)) is read before it changes.
#include <algorithm>
#include <string>

#include "py/item_view_internal.hpp"
#include "py/methods/method_table_internal.hpp"
#include "py/methods/methods.hpp"

namespace qv::methods {

namespace {

// The borrow ends on return, so the caller can work on the copy while the list is free to change.
std::vector<PyValue> list_snapshot(const PyValue& list) {
  PyReadBorrow borrow(list);
  return list.seq().items;
}

// The read borrow ends with the call, which lets `list_pop` and `list_popleft` go on to a write
// borrow in `take_item`.
std::size_t length(const PyValue& list) {
  PyReadBorrow borrow(list);
  return list.seq().items.size();
}

// The position, or -1, holds only until the list next changes, so callers use it at once.
std::ptrdiff_t position_of(const PyValue& list, const PyValue& x) {
  PyReadBorrow borrow(list);
  return find_equal(list.seq().items, x);
}

// Adds the values at the end, or changes nothing when one of them would hold the list itself.
PyResult append_all(const PyValue& list, std::vector<PyValue> added) {
  // Every value is checked before the first is inserted, so a refusal halfway leaves no partial
  // change.
  for (const PyValue& v : added) {
    if (PyStatus refused = refuse_self_insertion(list, v)) return std::move(*refused);
  }
  if (added.empty()) return PyValue::none();
  PyWriteBorrow borrow(list);
  auto& items = list.seq().items;
  // `added` is a vector of its own, never the list's storage, so growth of the list cannot
  // invalidate the source of the move.
  items.insert(items.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  return PyValue::none();
}

// index and count of lists and tuples: the items are read in place; start and stop are not read.
PyResult sequence_index(const PyValue& seq, Args args, std::string_view name) {
  // The scan stops at the first item equal under `py_equal`, which takes 1 and True as equal: [1,
  // True].index(True) is 0.
  if (args.empty()) return missing_method_arg(name);
  const PyValue& x = args[0];
  return with_items<PyResult>(seq, [&](std::span<const PyValue> items) -> PyResult {
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (py_equal(items[k], x)) return PyValue::integer(static_cast<std::int64_t>(k));
    }
    return PyError::value(py_repr(x) + " is not in list");
  });
}

// Equality crosses number kinds, so [1, 1.0, True].count(1) is 3.
PyResult sequence_count(const PyValue& seq, Args args, std::string_view name) {
  if (args.empty()) return missing_method_arg(name);
  const PyValue& x = args[0];
  return with_items<PyResult>(seq, [&](std::span<const PyValue> items) -> PyResult {
    std::int64_t n = 0;
    for (const PyValue& item : items) n += py_equal(item, x) ? 1 : 0;
    return PyValue::integer(n);
  });
}

PyResult list_append(const PyValue& list, Args args, std::string_view name) {
  if (args.empty()) return missing_method_arg(name);
  const PyValue& x = args[0];
  // The check comes before the write borrow, so a refused value leaves the list as it was.
  if (PyStatus refused = refuse_self_insertion(list, x)) return std::move(*refused);
  PyWriteBorrow borrow(list);
  list.seq().items.push_back(x);
  return PyValue::none();
}

PyResult list_extend(const PyValue& list, Args args, std::string_view name) {
  PyResult arg = method_arg(args, 0, name);
  if (!arg.ok()) return arg;
  // The items are gathered into a separate vector before any change, so with a = [1, 2],
  // a.extend(a) ends as [1, 2, 1, 2] and does not chase its own growing end.
  auto added = py_iterate(arg.value());
  if (!added.ok()) return std::move(added).error();
  return append_all(list, std::move(added).value());
}

PyResult list_insert(const PyValue& list, Args args, std::string_view name) {
  PyResult i_arg = method_arg(args, 0, name);
  if (!i_arg.ok()) return i_arg;
  // The index is converted before the second argument is looked for, so a bad index is reported
  // ahead of a missing value.
  auto i = py_to_index(i_arg.value());
  if (!i.ok()) return std::move(i).error();
  PyResult x = method_arg(args, 1, name);
  if (!x.ok()) return x;
  if (PyStatus refused = refuse_self_insertion(list, x.value())) return std::move(*refused);
  PyWriteBorrow borrow(list);
  auto& items = list.seq().items;
  auto n = static_cast<std::int64_t>(items.size());
  std::int64_t at = i.value();
  // Positions out of range are clamped, not refused. With three items, -1 becomes 2, -10 becomes 0
  // and 10 becomes 3, which is the end.
  if (at < 0) at = std::max<std::int64_t>(at + n, 0);
  at = std::min(at, n);
  items.insert(items.begin() + at, std::move(x).value());
  return PyValue::none();
}

PyResult list_pop(const PyValue& list, Args args, std::string_view) {
  auto n = static_cast<std::int64_t>(length(list));
  // An empty list fails before the argument is read, whatever that argument is.
  if (n == 0) return PyError::index();
  std::int64_t at = n - 1;
  if (!args.empty()) {
    auto i = py_to_index(args[0]);
    if (!i.ok()) return std::move(i).error();
    // Unlike insert, nothing is clamped: with three items, -1 becomes 2, while -4 becomes -1 and
    // is an index error.
    at = i.value() < 0 ? i.value() + n : i.value();
    if (at < 0 || at >= n) return PyError::index();
  }
  return take_item(list, static_cast<std::size_t>(at));
}

// Each call moves all remaining items down by one, so emptying a long list this way takes
// quadratic time.
PyResult list_popleft(const PyValue& list, Args, std::string_view) {
  if (length(list) == 0) return PyError::index();
  return take_item(list, 0);
}

PyResult list_remove(const PyValue& list, Args args, std::string_view name) {
  if (args.empty()) return missing_method_arg(name);
  const PyValue& x = args[0];
  std::ptrdiff_t i = position_of(list, x);
  if (i < 0) return PyError::value("list.remove(x): x not in list");
  // Only the first equal item goes. The returned item is dropped here, after the write borrow
  // inside `take_item` has ended.
  take_item(list, static_cast<std::size_t>(i));
  return PyValue::none();
}

// Like remove, except that an absent item is no error.
PyResult list_discard(const PyValue& list, Args args, std::string_view name) {
  if (args.empty()) return missing_method_arg(name);
  const PyValue& x = args[0];
  std::ptrdiff_t i = position_of(list, x);
  if (i >= 0) take_item(list, static_cast<std::size_t>(i));
  return PyValue::none();
}

PyResult list_add(const PyValue& list, Args args, std::string_view name) {
  PyResult x = method_arg(args, 0, name);
  if (!x.ok()) return x;
  // An item equal to one already present leaves the list unchanged, so adding 1.0 to [1] keeps the
  // 1.
  if (position_of(list, x.value()) >= 0) return PyValue::none();
  return append_all(list, {std::move(x).value()});
}

// Appends only what is new, in order of first appearance: [1, 2] updated with [2, 3, 3] gains a
// single 3.
PyResult list_update(const PyValue& list, Args args, std::string_view name) {
  PyResult arg = method_arg(args, 0, name);
  if (!arg.ok()) return arg;
  auto candidates = py_iterate(arg.value());
  if (!candidates.ok()) return std::move(candidates).error();
  std::vector<PyValue> added;
  {
    // This borrow must end with its block, before `append_all` takes the write borrow.
    PyReadBorrow borrow(list);
    for (PyValue& item : candidates.value()) {
      // Looking in `added` as well catches repeats among the candidates themselves. Each candidate
      // may walk both vectors, so two long lists take time in proportion to the product of their
      // sizes.
      if (find_equal(list.seq().items, item) < 0 && find_equal(added, item) < 0) added.push_back(std::move(item));
    }
  }
  return append_all(list, std::move(added));
}

PyResult list_clear(const PyValue& list, Args, std::string_view) {
  // Declared outside the block so that the old items are destroyed after the write borrow has
  // ended, when the list is already empty.
  std::vector<PyValue> gone;
  {
    PyWriteBorrow borrow(list);
    gone.swap(list.seq().items);
  }
  return PyValue::none();
}

PyResult list_copy(const PyValue& list, Args, std::string_view) { return py_list_new(list_snapshot(list)); }

PyResult list_reverse(const PyValue& list, Args, std::string_view) {
  PyWriteBorrow borrow(list);
  std::reverse(list.seq().items.begin(), list.seq().items.end());
  return PyValue::none();
}

// Besides Python's own list methods, the table gives lists add, update and discard, which Python
// has on sets, and popleft, which it has on deques.
constexpr MethodEntry kListEntries[] = {
    {"pop", list_pop},         {"add", list_add},         {"copy", list_copy},
    {"index", sequence_index}, {"count", sequence_count}, {"clear", list_clear},
    {"append", list_append},   {"extend", list_extend},   {"insert", list_insert},
    {"remove", list_remove},   {"update", list_update},   {"popleft", list_popleft},
    {"reverse", list_reverse}, {"discard", list_discard},
};

// Tuples share these two functions with lists; `with_items` takes no borrow for a tuple.
constexpr MethodEntry kTupleEntries[] = {
    {"index", sequence_index},
    {"count", sequence_count},
};

}  // namespace

// `kPyMethodTables` in the dispatcher points at the functions of these two tables, so a method
// added above is reached through its kind without further wiring there.
constexpr MethodsByNumber kListMethods = number_methods(kListEntries);
constexpr MethodsByNumber kTupleMethods = number_methods(kTupleEntries);

}  // namespace qv::methods
