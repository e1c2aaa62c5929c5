// Calls, subscripts, slices, item assignment, +=, set(), len(), is and .denominator.
#include <algorithm>

#include "py/member_index_internal.hpp"
#include "py/methods/method_table_internal.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// A position from an index value: negative counts from the end; outside [0, len) is Index.
PyResultOf<std::size_t> resolve_index(const PyValue& key, std::size_t len) {
  auto index = py_to_index(key);
  if (!index.ok()) return std::move(index).error();
  std::int64_t i = index.value();
  // With len 5, -1 becomes 4, while -6 becomes -1 and is refused by the next test.
  if (i < 0) i += static_cast<std::int64_t>(len);
  // The sign is tested first because the cast would turn a negative number into a huge one. With
  // len 0 no index passes.
  if (i < 0 || static_cast<std::uint64_t>(i) >= len) return PyError::index();
  return static_cast<std::size_t>(i);
}

// Byte offset of character `index` (index <= character count).
std::size_t char_offset(std::string_view s, std::size_t index) {
  // UTF-8 characters differ in byte length, so the offset is found by stepping from lead byte to
  // lead byte, at a cost that grows with the index.
  std::size_t pos = 0;
  while (index-- > 0 && pos < s.size()) pos += text::utf8_char_length(static_cast<unsigned char>(s[pos]));
  // The cap keeps the offset valid for substr even when the last step overshoots the end of the
  // text.
  return pos < s.size() ? pos : s.size();
}

// Clamps a slice bound to [0, n]; negative bounds count from the end.
std::size_t slice_bound(std::optional<std::int64_t> bound, std::size_t n, std::size_t absent) {
  // A missing bound takes the caller's default: 0 for a start, n for a stop.
  if (!bound) return absent;
  std::int64_t b = *bound;
  const auto len = static_cast<std::int64_t>(n);
  // With n = 5, -2 becomes 3 and -9 becomes 0. The next line cuts 8 down to 5, so slices never
  // fail on range, unlike single indexes.
  if (b < 0) b = b < -len ? 0 : b + len;
  return static_cast<std::size_t>(b > len ? len : b);
}


}  // namespace

PyResult py_call(const PyValue& function, const PyValue* args, std::size_t count) {
  if (!function.is(PyKind::Function)) return PyError::type("object is not callable");
  return py_function_invoke(function, args, count);
}

PyResult py_getitem(const PyValue& container, const PyValue& key) {
  switch (container.kind()) {
    case PyKind::Str: {
      const std::string_view s = container.str();
      // Indexes count characters, not bytes. Once resolve_index accepts one, the text has at least
      // that many characters, so reading the lead byte at start below stays inside it.
      auto i = resolve_index(key, text::count_utf8_chars(s));
      if (!i.ok()) return std::move(i).error();
      const std::size_t start = char_offset(s, i.value());
      return py_str_new(s.substr(start, text::utf8_char_length(static_cast<unsigned char>(s[start]))));
    }
    case PyKind::List:
    case PyKind::Tuple: {
      std::optional<PyReadBorrow> borrow;
      // Only a list is borrowed. The optional lets lists and tuples share the code below while
      // keeping the borrow alive until the item has been copied into the result.
      if (container.is(PyKind::List)) borrow.emplace(container);
      const auto& items = container.seq().items;
      auto i = resolve_index(key, items.size());
      if (!i.ok()) return std::move(i).error();
      return items[i.value()];
    }
    case PyKind::Dict: {
      PyReadBorrow borrow(container);
      const PyDictTable& entries = container.dict().table;
      const std::size_t i = entries.find(key);
      if (i != PyDictTable::npos) return entries[i].value;
      // The error carries the repr of the missing key, so a string key appears in quotes.
      return PyError::key(py_repr(key));
    }
    case PyKind::Pattern:
    case PyKind::Match:
    case PyKind::Expr:
    case PyKind::Poly:
    case PyKind::Mpf:
      return container.kind_block().subscript(container, key);
    default:
      return PyError::type("object is not subscriptable");
  }
}

PyResult py_slice(const PyValue& v, std::optional<std::int64_t> start, std::optional<std::int64_t> stop) {
  if (v.is(PyKind::Str)) {
    const std::string_view s = v.str();
    const std::size_t n = text::count_utf8_chars(s);
    const std::size_t from = slice_bound(start, n, 0), to = slice_bound(stop, n, n);
    // Crossed or equal bounds give an empty result instead of an error. This also keeps the length
    // subtraction below from wrapping around.
    if (from >= to) return py_str_new("");
    const std::size_t begin = char_offset(s, from);
    return py_str_new(s.substr(begin, char_offset(s, to) - begin));
  }
  // Any other value is first collected into a vector owned by this call, so the chosen items can
  // be moved out of it. A tuple gives a tuple back; other iterables give a list.
  auto items = py_iterate(v);
  if (!items.ok()) return std::move(items).error();
  auto& all = items.value();
  const std::size_t n = all.size();
  const std::size_t from = slice_bound(start, n, 0), to = slice_bound(stop, n, n);
  std::vector<PyValue> part;
  if (from < to) {
    part.assign(std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(from)),
                std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(to)));
  }
  if (v.is(PyKind::Tuple)) return py_tuple_new(std::move(part));
  return py_list_new(std::move(part));
}

PyStatus py_setitem(const PyValue& container, const PyValue& key, PyValue value) {
  if (container.is(PyKind::List)) {
    std::size_t len = 0;
    {
      // This borrow covers just the read of the length and must be given back before the write
      // borrow on the same list is taken.
      PyReadBorrow borrow(container);
      len = container.seq().items.size();
    }
    auto i = resolve_index(key, len);
    if (!i.ok()) return std::move(i).error();
    // The check runs before anything is changed, so a refused value leaves the list as it was.
    if (PyStatus refused = methods::refuse_self_insertion(container, value)) return refused;
    PyValue old;
    {
      PyWriteBorrow borrow(container);
      old = std::exchange(container.seq().items[i.value()], std::move(value));
    }
    return std::nullopt;  // the old item is released after the borrow is given back
  }
  if (container.is(PyKind::Dict)) {
    if (PyStatus refused = methods::refuse_self_insertion(container, value)) return refused;
    // Both the value and the key could make the dict contain itself, so each is checked before the
    // table is touched.
    if (PyStatus refused = methods::refuse_self_insertion(container, key)) return refused;
    // Keys are compared under a read borrow; the write borrow is taken only for the change.
    std::size_t i;
    {
      PyReadBorrow borrow(container);
      i = container.dict().table.find(key);
    }
    PyValue old;
    {
      PyWriteBorrow borrow(container);
      PyDictTable& entries = container.dict().table;
      // The position found under the read borrow still holds, since nothing in between changes the
      // table. A found key gets a new value; a missing one is appended.
      if (i != PyDictTable::npos) {
        old = entries.replace_value(i, std::move(value));
      } else {
        entries.append(key, std::move(value));
      }
    }
    return std::nullopt;  // the old value is released after the borrow is given back
  }
  return PyError::type("object does not support item assignment");
}

PyResult py_iadd(const PyValue& a, const PyValue& b) {
  // A list on the left is extended in place and returned, so other holders of that list see the
  // new items. Other pairings fall through to py_add.
  if (a.is(PyKind::List) && (b.is(PyKind::List) || b.is(PyKind::Tuple))) {
    std::vector<PyValue> extra;
    {
      std::optional<PyReadBorrow> borrow;
      if (b.is(PyKind::List)) borrow.emplace(b);
      extra = b.seq().items;  // collected first, so that a += a doubles a
    }
    for (const PyValue& v : extra) {
      // All items are checked before the first one is inserted, so a refusal halfway leaves the
      // list unchanged.
      if (PyStatus refused = methods::refuse_self_insertion(a, v)) return std::move(*refused);
    }
    PyWriteBorrow borrow(a);
    auto& items = a.seq().items;
    items.insert(items.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    return a;
  }
  return py_add(a, b);
}

// Keeps the first of equal values and the order of first appearance: 3, 1, 3, 2 becomes 3, 1, 2.
std::vector<PyValue> dedup_values(std::vector<PyValue> values) {
  std::vector<PyValue> kept;
  kept.reserve(values.size());
  MemberIndex seen(kept);
  for (auto& v : values) {
    if (seen.contains(v)) continue;
    kept.push_back(std::move(v));
    // The index must be synced after each push_back, so that the next contains call also knows the
    // value just kept.
    seen.sync();
  }
  return kept;
}

PyResult py_set_new(const PyValue& iterable) {
  auto items = py_iterate(iterable);
  if (!items.ok()) return std::move(items).error();
  // py_set_from_distinct is given values already freed of duplicates, so the dedup step has to
  // come first.
  return py_set_from_distinct(dedup_values(std::move(items).value()));
}

PyResult py_len(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Str:
      // Length is counted in characters: "é" stored as two bytes has length 1.
      return PyValue::integer(static_cast<std::int64_t>(text::count_utf8_chars(v.str())));
    case PyKind::List:
    case PyKind::Tuple:
    case PyKind::Dict:
    case PyKind::Set:
      return PyValue::integer(static_cast<std::int64_t>(py_container_size(v)));
    default:
      return PyError::type("object has no len()");
  }
}

bool py_is(const PyValue& a, const PyValue& b) {
  // Different kinds are never identical, even when the values compare equal: 1 is True gives
  // false.
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case PyKind::None:
      return true;
    case PyKind::Bool:
      return a.as_bool() == b.as_bool();
    case PyKind::Int:
      // CPython keeps one object for each of the small ints -5 to 256.
      return a.as_int() == b.as_int() && a.as_int() >= -5 && a.as_int() <= 256;
    case PyKind::Str:
    case PyKind::List:
    case PyKind::Tuple:
    case PyKind::Dict:
    case PyKind::Set:
      // These kinds are identical only when both values share one block, so two equal lists built
      // separately give false.
      return a.block() == b.block();
    default:
      return false;
  }
}

PyResult py_denominator(const PyValue& v) {
  // An integer n counts as n/1, so its denominator is 1.
  if (v.is_integer()) return PyValue::integer(1);
  if (v.is(PyKind::Fraction)) return py_int_from_bigint(v.fraction().get_den());
  return PyError::type("object has no attribute 'denominator'");
}

}  // namespace qv
