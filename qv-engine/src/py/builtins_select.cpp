// min(), max(), the in operator, the Fraction constructor and enumerate().
#include <numeric>

#include "py/compare_internal.hpp"
#include "py/fraction_pool_internal.hpp"
#include "py/item_view_internal.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"
#include "py/values_internal.hpp"

namespace qv {

namespace {

// Picks, finds and pairs items, and builds fractions. The item-based functions receive a
// container's contents as a span through with_items and do their work inside its callback, while
// several separate arguments to min or max are wrapped in a span directly, so both routes end in
// the same comparison loop. Building a fraction branches on argument count and kind, trying 64-bit
// or short-text shortcuts before general rational arithmetic. Failed comparisons and conversions
// are returned as errors at once.
PyResult choose(std::span<const PyValue> candidates, bool max) {
  // max() reports the same text as min(), so that one message covers both.
  if (candidates.empty()) return PyError::value("min() arg is an empty sequence");
  const PyValue* best = &candidates[0];
  for (const PyValue& c : candidates.subspan(1)) {
    // Only a strictly better candidate replaces the best: the first of equal ones wins.
    auto better = max ? py_less(*best, c) : py_less(c, *best);
    if (!better.ok()) return std::move(better).error();
    if (better.value()) best = &c;
  }
  return *best;
}

}  // namespace

PyResult py_min_max(const PyValue* args, std::size_t count, bool max) {
  // A single argument is the iterable to search. Otherwise the arguments are the candidates
  // themselves, so a count of 0 reaches the empty-sequence error in choose.
  if (count == 1) {
    return with_items<PyResult>(args[0], [&](std::span<const PyValue> items) { return choose(items, max); });
  }
  return choose(std::span<const PyValue>(args, count), max);
}

PyResultOf<bool> py_contains(const PyValue& container, const PyValue& item) {
  if (container.is(PyKind::Str)) {
    if (!item.is(PyKind::Str)) return PyError::type("a str is required");
    // This is a substring test, not a search for one character: "bc" is in "abcd", and an empty
    // string is in any string.
    return container.str().find(item.str()) != std::string_view::npos;
  }
  if (container.is(PyKind::Dict)) {
    PyReadBorrow borrow(container);
    // Membership in a dict concerns its keys, so the table lookup replaces the scan used for other
    // containers.
    return container.dict().table.find(item) != PyDictTable::npos;
  }
  return with_items<PyResultOf<bool>>(container, [&](std::span<const PyValue> items) -> PyResultOf<bool> {
    for (const auto& e : items) {
      if (py_equal(e, item)) return true;
    }
    return false;
  });
}

PyResult fraction_new(const PyValue* args, std::size_t count) {
  if (count == 2) {
    // Two ints within 63 bits, the common case, reduce with one 64-bit gcd.
    if (args[0].is_small_int() && args[1].is_small_int() && args[0].small_int() != INT64_MIN &&
        args[1].small_int() != INT64_MIN) {
      // INT64_MIN was excluded above because its magnitude does not fit 64 bits, which both
      // std::gcd and the negations below rely on.
      std::int64_t n = args[0].small_int(), d = args[1].small_int();
      if (d == 0) return PyError::zero_division();
      auto g = static_cast<std::int64_t>(std::gcd(n, d));  // positive: d is not zero
      if (g != 1) {  // the common Fraction(1, k) needs no division
        n /= g;
        d /= g;
      }
      // The sign is moved to the numerator: 6 and -4 are reduced by 2 to 3 and -2, then passed on
      // as -3 and 2.
      return d < 0 ? py_fraction_of_small(-n, -d) : py_fraction_of_small(n, d);
    }
    auto num = py_to_rational(args[0]);
    if (!num) return unsupported_operand("Fraction");
    auto den = py_to_rational(args[1]);
    if (!den) return unsupported_operand("Fraction");
    // GMP does not return an error for division by zero, so the test must come before the
    // quotient.
    if (*den == 0) return PyError::zero_division();
    return py_fraction_new(*num / *den);
  }
  if (count == 0) return PyError::type("argument should be a string or a Rational instance");
  const PyValue& x = args[0];
  switch (x.kind()) {
    case PyKind::Float: {
      auto q = float_as_ratio(x.as_float());
      if (!q.ok()) return std::move(q).error();
      return py_fraction_new(std::move(q).value());
    }
    case PyKind::Str: {
      std::int64_t num = 0, den = 1;
      // Short texts are tried first without big integers; whatever that reader declines goes to
      // the general parser, which decides whether the text is an error.
      if (read_short_fraction_text(x.str(), num, den)) return py_fraction_of_small(num, den);
      auto q = fraction_from_text(x.str());
      if (!q.ok()) return std::move(q).error();
      return py_fraction_new(std::move(q).value());
    }
    case PyKind::Bool:
    case PyKind::Int:
    case PyKind::BigInt:
    case PyKind::Fraction:
      return py_fraction_new(*py_to_rational(x));
    default:
      return PyError::type("argument should be a string or a Rational instance");
  }
}

PyResult py_enumerate(const PyValue& iterable) {
  return with_items<PyResult>(iterable, [](std::span<const PyValue> items) -> PyResult {
    std::vector<PyValue> pairs = py_item_storage(items.size());
    std::int64_t i = 0;
    // Numbering starts at 0: the items "a" and "b" become (0, "a") and (1, "b").
    for (const auto& item : items) pairs.push_back(py_tuple_pair(PyValue::integer(i++), item));
    return py_list_new(std::move(pairs));
  });
}

}  // namespace qv
