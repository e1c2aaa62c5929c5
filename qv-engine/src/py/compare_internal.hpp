// Private to the runtime: the hash that agrees with `py_equal` (for the dict and set indexes), the
// search for an equal item, and the orders behind sorting and the comparison operators.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "py/py.hpp"

namespace qv {

// A hash that agrees with `py_equal`: equal values hash alike. Numbers hash by their nearest double
// (the runtime compares ints with floats and complexes through it), so 1, 1.0, True, Fraction(1)
// and 1+0j share one. Nothing for the values whose equality no hash can follow: lists, dicts and
// sets (they can change while held), symbolic values, mpf and the other module kinds (they compare
// equal to numbers by their own rules), functions, and tuples holding any of these.
std::optional<std::uint64_t> py_hash_general(const PyValue& v);

// The bits of a hash spread over the word.
inline std::uint64_t py_hash_mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// The hash of a number that equals the double x.
inline std::uint64_t py_hash_double(double x) {
  if (x == 0.0) return 0;  // 0.0 and -0.0 are equal
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return py_hash_mix(bits);
}

// Ints and floats, the keys hashed most, inline; every other value by `py_hash_general`.
inline std::optional<std::uint64_t> py_hash(const PyValue& v) {
  if (v.is_small_int()) return py_hash_double(static_cast<double>(v.small_int()));
  if (v.is(PyKind::Float)) return py_hash_double(v.as_float());
  return py_hash_general(v);
}

// The first of [first, last) whose value (`value_of` the element) equals x, the value on the
// left as py_equal has it; `last` when none does. A text sought is compared straight with the texts
// met, the commonest search.
template <class It, class ValueOf>
It py_find_equal(It first, It last, const PyValue& x, ValueOf value_of) {
  if (x.is(PyKind::Str)) {
    const std::string_view text = x.str();
    for (; first != last; ++first) {
      const PyValue& item = value_of(*first);
      if (item.is(PyKind::Str) ? item.block() == x.block() || same_text(item.str(), text) : py_equal_general(item, x)) {
        return first;
      }
    }
    return last;
  }
  for (; first != last; ++first) {
    if (py_equal(value_of(*first), x)) return first;
  }
  return last;
}
inline const PyValue* py_find_equal(const PyValue* first, const PyValue* last, const PyValue& x) {
  return py_find_equal(first, last, x, [](const PyValue& v) -> const PyValue& { return v; });
}

// The order of two values that are never incomparable.
enum class PyOrdering : std::int8_t { Less = -1, Equal = 0, Greater = 1 };
PyResultOf<PyOrdering> py_sort_compare(const PyValue& a, const PyValue& b);
// Stable ascending sort; a failing comparison puts its error into `error` and counts as not Less.
void py_list_sort(std::vector<PyValue>& items, std::optional<PyError>& error);
// The order of two numbers, compared exactly as rationals (an infinity beyond every finite number);
// Incomparable for a NaN, Type "unsupported operand for <" for a value that is no number.
PyResultOf<PyCompare> exact_compare(const PyValue& a, const PyValue& b);

// a < b as a truth value: the outcome of `py_lt`, without making a bool value on the common path.
inline PyResultOf<bool> py_less(const PyValue& a, const PyValue& b) {
  if (auto r = detail::plain_compare_bool(a, b, [](auto x, auto y) { return x < y; })) return *r;
  PyResult r = py_lt_general(a, b);
  if (!r.ok()) return std::move(r).error();
  return r.value().as_bool();
}

// Every item of the set a is in the set b.
bool set_is_subset(const PyValue& a, const PyValue& b);

}  // namespace qv
