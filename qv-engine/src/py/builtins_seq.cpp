// sorted(), sum(), zip(), math.fsum() and float().
#include <algorithm>
#include <cmath>
#include <limits>

#include "num/bignum.hpp"
#include "py/compare_internal.hpp"
#include "py/item_view_internal.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"
#include "py/values_internal.hpp"

namespace qv {

namespace {

// The float phase of sum(): a compensated running sum that counts no work steps.
PyResult compensated_float_sum(const PyValue& total, std::span<const PyValue> items) {
  auto start = py_to_float(total);
  if (!start.ok()) return std::move(start).error();
  double t = start.value(), c = 0.0;
  for (const PyValue& item : items) {
    auto x = py_to_float(item);
    if (!x.ok()) return std::move(x).error();
    const double v = x.value();
    const double s = t + v;
    if (std::fabs(t) >= std::fabs(v)) {
      c = c + ((t - s) + v);
    } else {
      c = c + ((v - s) + t);
    }
    t = s;
  }
  // A zero or non-finite correction is left out, so that -0.0 and infinite sums keep their value.
  if (std::isfinite(c) && c != 0.0) return PyValue::floating(t + c);
  return PyValue::floating(t);
}

}  // namespace

PyResult py_sorted(const PyValue& iterable, bool reverse) {
  // The items are copied into storage that a released container left behind: a short sort
  // allocates nothing.
  std::vector<PyValue> all;
  PyStatus read = with_items<PyStatus>(iterable, [&](std::span<const PyValue> items) -> PyStatus {
    all = py_item_storage(items.size());
    all.assign(items.begin(), items.end());
    return std::nullopt;
  });
  if (read) return std::move(*read);
  std::optional<PyError> error;
  py_list_sort(all, error);
  if (error) return std::move(*error);
  if (reverse) std::reverse(all.begin(), all.end());
  return py_list_new(std::move(all));
}

PyResult py_sum(const PyValue& iterable, const PyValue* start) {
  return with_items<PyResult>(iterable, [&](std::span<const PyValue> all) -> PyResult {
    PyValue total = start ? *start : PyValue::integer(0);
    std::size_t i = 0;
    while (i < all.size() && (total.is(PyKind::Int) || total.is(PyKind::BigInt)) && all[i].is_integer()) {
      if (total.is(PyKind::Int) && all[i].is_small_int()) {
        // The common case of py_add inline: one work step, then 64-bit addition.
        if (auto limit = work_budget_step()) return std::move(*limit);
        std::int64_t sum = 0;
        if (!__builtin_add_overflow(total.as_int(), all[i].small_int(), &sum)) {
          total = PyValue::integer(sum);
        } else {
          total = py_int_from_bigint(mpz_from_int64(total.as_int()) + mpz_from_int64(all[i].small_int()));
        }
        ++i;
        continue;
      }
      auto next = py_add(total, all[i]);
      if (!next.ok()) return std::move(next).error();
      total = std::move(next).value();
      ++i;
    }
    const auto rest = all.subspan(i);
    if (!rest.empty() && py_is_float_operand(total) && std::all_of(rest.begin(), rest.end(), py_is_float_operand)) {
      return compensated_float_sum(total, rest);
    }
    for (const PyValue& item : rest) {
      auto next = py_add(total, item);
      if (!next.ok()) return std::move(next).error();
      total = std::move(next).value();
    }
    return total;
  });
}

PyResult py_zip(const PyValue& a, const PyValue& b) {
  return with_items<PyResult>(a, [&](std::span<const PyValue> left) {
    return with_items<PyResult>(b, [&](std::span<const PyValue> right) -> PyResult {
      const std::size_t m = std::min(left.size(), right.size());
      std::vector<PyValue> pairs = py_item_storage(m);
      for (std::size_t i = 0; i < m; ++i) pairs.push_back(py_tuple_pair(left[i], right[i]));
      return py_list_new(std::move(pairs));
    });
  });
}

PyResult py_fsum(const PyValue& iterable) {
  auto items = py_iterate(iterable);
  if (!items.ok()) return std::move(items).error();
  std::vector<double> partials;
  // Infinities and NaNs are summed apart, as CPython does: inf stays inf beside finite items, and
  // only inf + -inf (or a NaN item) gives NaN. A sum of finite items that overflows gives NaN.
  double special_sum = 0.0;
  bool special = false;
  bool overflow = false;
  for (const auto& item : items.value()) {
    auto value = py_to_float(item);
    if (!value.ok()) return std::move(value).error();
    double x = value.value();
    if (!std::isfinite(x)) {
      special_sum += x;
      special = true;
      continue;
    }
    if (overflow) continue;
    std::size_t kept = 0;
    for (double y : partials) {
      if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
      const double hi = x + y;
      const double lo = y - (hi - x);
      if (lo != 0.0 || std::isnan(lo)) partials[kept++] = lo;
      x = hi;
    }
    partials.resize(kept);
    partials.push_back(x);
    overflow = !std::isfinite(x);
  }
  if (special) return PyValue::floating(overflow ? std::numeric_limits<double>::quiet_NaN() : special_sum);
  if (overflow) return PyValue::floating(std::numeric_limits<double>::quiet_NaN());
  if (partials.empty()) return PyValue::floating(0.0);
  std::size_t n = partials.size();
  double hi = partials[--n];
  double lo = 0.0;
  while (n > 0) {
    const double x = hi;
    const double y = partials[--n];
    hi = x + y;
    lo = y - (hi - x);
    if (lo != 0.0 || std::isnan(lo)) break;
  }
  // Half-even rounding across partials: the sum of the rest decides a tie in the last bit.
  if (n > 0 && ((lo < 0.0 && partials[n - 1] < 0.0) || (lo > 0.0 && partials[n - 1] > 0.0))) {
    const double y = lo * 2.0;
    const double x = hi + y;
    if (y == x - hi) hi = x;
  }
  return PyValue::floating(hi);
}

PyResult py_float(const PyValue& v) {
  if (v.is(PyKind::Str)) {
    auto x = parse_float_text(v.str());
    if (!x) return PyError::value("could not convert string to float: " + str_repr(v.str()));
    return PyValue::floating(*x);
  }
  auto x = py_to_float(v);
  if (!x.ok()) return std::move(x).error();
  return PyValue::floating(x.value());
}

}  // namespace qv
