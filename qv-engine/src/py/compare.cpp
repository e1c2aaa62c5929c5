// Equality, ordering and truthiness of script values, and the < and <= operators.
#include <cmath>

#include "num/bignum.hpp"
#include "py/compare_internal.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"

namespace qv {

namespace {

// Decides equality, order and truth for values of mixed kinds by choosing a comparison for each
// pair. Two small ints compare as integers and an int with a float as doubles, while a BigInt or a
// Fraction goes to exact_compare, which tries 128-bit products before GMP rationals. Containers
// recurse through py_equal, and py_sort_compare supplies the order for py_list_sort and the
// operators alike. Expr and Mpf answer equality through their kind block.
bool is_float_like(PyKind k) { return k == PyKind::Bool || k == PyKind::Int || k == PyKind::Float; }

bool is_real_kind(PyKind k) {
  return k == PyKind::Bool || k == PyKind::Int || k == PyKind::BigInt || k == PyKind::Float;
}

PyOrdering order_of(int c) { return c < 0 ? PyOrdering::Less : c > 0 ? PyOrdering::Greater : PyOrdering::Equal; }

PyCompare compare_of(int c) { return c < 0 ? PyCompare::Less : c > 0 ? PyCompare::Greater : PyCompare::Equal; }

template <class T>
PyOrdering order_values(T a, T b) {
  // A pair where neither is below the other comes out Equal, which would include a NaN, so
  // float_order rejects NaNs before it calls this.
  return a < b ? PyOrdering::Less : b < a ? PyOrdering::Greater : PyOrdering::Equal;
}

// A number as an exact rational for `exact_compare`, read without allocating: a Fraction is used
// where it lives, every other number is set into one of the thread's two scratch rationals (which
// keep their digit storage from call to call).
enum class ExactKind { NotNumber, NaN, Rational };

struct ExactScratch {
  mpq_class a, b;
};
thread_local ExactScratch exact_scratch;

// `out` ends up pointing into v itself or at scratch, so it holds only until either changes. On
// NaN and NotNumber it is left untouched, and the caller must check the kind first. Infinities
// must be ruled out beforehand, since mpq_set_d has no rational for them.
ExactKind exact_operand(const PyValue& v, mpq_class& scratch, const mpq_class*& out) {
  switch (v.kind()) {
    case PyKind::Float:
      if (std::isnan(v.as_float())) return ExactKind::NaN;
      mpq_set_d(scratch.get_mpq_t(), v.as_float());  // exact for every finite double
      break;
    case PyKind::Bool:
    case PyKind::Int:
      set_int64(mpq_numref(scratch.get_mpq_t()), v.small_int());
      // The scratch still carries the denominator of an earlier call, and the line above writes
      // only the numerator.
      mpz_set_ui(mpq_denref(scratch.get_mpq_t()), 1);
      break;
    case PyKind::BigInt:
      mpq_set_z(scratch.get_mpq_t(), v.bigint().get_mpz_t());
      break;
    case PyKind::Fraction:
      out = &v.fraction();
      return ExactKind::Rational;
    default:
      return ExactKind::NotNumber;
  }
  out = &scratch;
  return ExactKind::Rational;
}

// A bool, an int or a Fraction whose terms fit 63 bits, as num/den with den > 0: the operands that
// `exact_compare` orders with 128-bit products instead of GMP rationals.
struct SmallRational {
  std::int64_t num;
  std::int64_t den;
};

// Looks at the magnitude alone. A term of -2^63 is turned away although it fits an int64, which
// keeps the negation in small_rational within range.
bool small_term(mpz_srcptr z) {
  return mpz_size(z) == 0 || (mpz_size(z) == 1 && mpz_getlimbn(z, 0) <= static_cast<mp_limb_t>(INT64_MAX));
}

std::optional<SmallRational> small_rational(const PyValue& v) {
  if (v.is_small_int()) return SmallRational{v.small_int(), 1};
  if (!v.is(PyKind::Fraction)) return std::nullopt;
  mpz_srcptr num = v.fraction().get_num_mpz_t(), den = v.fraction().get_den_mpz_t();
  if (!small_term(num) || !small_term(den)) return std::nullopt;
  auto n = static_cast<std::int64_t>(mpz_getlimbn(num, 0));  // 0 for zero
  return SmallRational{mpz_sgn(num) < 0 ? -n : n, static_cast<std::int64_t>(mpz_getlimbn(den, 0))};
}

template <class T>
PyCompare compare_wide(T a, T b) {
  return a < b ? PyCompare::Less : b < a ? PyCompare::Greater : PyCompare::Equal;
}

// Every magnitude below stays under 2^127: |num| <= 2^63, 0 < den < 2^63, |mantissa| < 2^53.
PyCompare compare_small(SmallRational x, SmallRational y) {
  // Cross-multiplying keeps the order because both denominators are positive: 1/2 against 2/3
  // compares 1 * 3 = 3 with 2 * 2 = 4 and gives Less.
  return compare_wide(static_cast<__int128>(x.num) * y.den, static_cast<__int128>(y.num) * x.den);
}

int bit_count_of(std::uint64_t m) { return m == 0 ? 0 : 64 - __builtin_clzll(m); }

// x against a finite double y, exactly: y = m * 2^e with m odd, and both sides scaled to integers.
PyCompare compare_small_double(SmallRational x, double y) {
  // The answer whenever |y| outweighs |x| or x is zero: x lies below a positive y and above a
  // negative one.
  const PyCompare y_sign_decides = y > 0 ? PyCompare::Less : PyCompare::Greater;
  if (y == 0.0) return compare_wide(x.num, std::int64_t(0));
  int exponent = 0;
  // For y = 0.75, frexp gives 0.75 with exponent 0, so m starts as 3 * 2^51 with exponent -53;
  // stripping 51 zero bits leaves m = 3 and exponent -2, that is 3/4.
  auto m = static_cast<std::int64_t>(std::ldexp(std::frexp(y, &exponent), 53));  // exact: |m| < 2^53
  exponent -= 53;
  const int zeros = __builtin_ctzll(static_cast<std::uint64_t>(m));
  m /= std::int64_t(1) << zeros;
  exponent += zeros;
  const auto m_bits = bit_count_of(static_cast<std::uint64_t>(m < 0 ? -m : m));
  if (exponent >= 0) {
    // |y| >= 2^63 is at least |x| (|num| <= 2^63, den >= 1); the two meet only at -2^63.
    if (m_bits + exponent > 63) {
      if (y == -0x1p63 && x.num == INT64_MIN && x.den == 1) return PyCompare::Equal;
      return y_sign_decides;
    }
    return compare_wide(static_cast<__int128>(x.num), static_cast<__int128>(m * (std::int64_t(1) << exponent)) * x.den);
  }
  // Zero has to leave before the bit test below, which with a large shift would answer Less for it
  // even against a negative y.
  if (x.num == 0) return y_sign_decides;
  const int shift = -exponent;
  // The magnitude is taken in unsigned arithmetic because -INT64_MIN does not fit an int64; it
  // counts as 64 bits.
  const auto num_bits = bit_count_of(x.num < 0 ? 0 - static_cast<std::uint64_t>(x.num) : static_cast<std::uint64_t>(x.num));
  // Beyond 126 bits the scaled numerator outweighs |m * den| < 2^116 whatever its digits.
  if (num_bits + shift > 126) return x.num > 0 ? PyCompare::Greater : PyCompare::Less;
  // Both sides are scaled by the positive den * 2^shift. For 1/2 against 0.75 (m = 3, shift 2)
  // this compares 1 * 4 with 3 * 2 and gives Less.
  return compare_wide(static_cast<__int128>(x.num) * (static_cast<__int128>(1) << shift),
                      static_cast<__int128>(m) * x.den);
}

// Turns the answer for swapped operands into the one for the original order; Equal and
// Incomparable read the same both ways.
PyCompare reversed(PyCompare c) {
  return c == PyCompare::Less ? PyCompare::Greater : c == PyCompare::Greater ? PyCompare::Less : c;
}

// The order of two numbers without GMP, when both are small rationals or one is and the other a
// finite double; nothing otherwise.
std::optional<PyCompare> small_exact_compare(const PyValue& a, const PyValue& b) {
  auto x = small_rational(a);
  auto y = small_rational(b);
  if (x && y) return compare_small(*x, *y);
  if (x && b.is(PyKind::Float) && std::isfinite(b.as_float())) return compare_small_double(*x, b.as_float());
  if (y && a.is(PyKind::Float) && std::isfinite(a.as_float())) return reversed(compare_small_double(*y, a.as_float()));
  return std::nullopt;
}

bool items_equal(const std::vector<PyValue>& a, const std::vector<PyValue>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!py_equal(a[i], b[i])) return false;
  return true;
}

bool contains_equal(const std::vector<PyValue>& items, const PyValue& x) {
  for (const PyValue& item : items)
    if (py_equal(item, x)) return true;
  return false;
}

// With equal sizes it is enough to look for each entry of a in b, provided a's keys are distinct.
// Entry order plays no part.
bool dicts_equal(const PyValue& a, const PyValue& b) {
  PyReadBorrow ra(a), rb(b);
  const PyDictTable& ea = a.dict().table;
  const PyDictTable& eb = b.dict().table;
  if (ea.size() != eb.size()) return false;
  for (const PyDictEntry& x : ea) {
    // The entry of an equal key is found through b's table; a walk settles the rest (a maker may
    // keep two equal keys with different values).
    const std::size_t at = eb.find(x.key);
    if (at != PyDictTable::npos && py_equal(x.key, eb[at].key) && py_equal(x.value, eb[at].value)) continue;
    bool found = false;
    for (const PyDictEntry& y : eb) {
      if (py_equal(x.key, y.key) && py_equal(x.value, y.value)) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

PyError not_supported_lt() { return PyError::type("'<' not supported"); }

// PyOrdering has no value for an unordered pair, so a NaN on either side becomes an error here.
PyResultOf<PyOrdering> float_order(const PyValue& a, const PyValue& b) {
  auto x = py_to_float(a);
  if (!x.ok()) return std::move(x).error();
  auto y = py_to_float(b);
  if (!y.ok()) return std::move(y).error();
  if (std::isnan(x.value()) || std::isnan(y.value())) return PyError::unsupported("nan");
  return order_values(x.value(), y.value());
}

// The first unequal pair decides, even if later items could not be ordered. Lengths count only
// when one sequence is a prefix of the other: [1, 9] is below [2], and [1] is below [1, 0].
PyResultOf<PyOrdering> sequence_order(const std::vector<PyValue>& a, const std::vector<PyValue>& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!py_equal(a[i], b[i])) return py_sort_compare(a[i], b[i]);
  return order_values(a.size(), b.size());
}

bool is_symbolic(const PyValue& v) { return v.is(PyKind::Expr); }

}  // namespace

std::optional<mpq_class> py_to_rational(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Bool:
      return mpq_class(v.as_bool() ? 1 : 0);
    case PyKind::Int:
      return mpq_class(mpz_from_int64(v.as_int()));
    case PyKind::BigInt:
      return mpq_class(v.bigint());
    case PyKind::Fraction:
      return v.fraction();
    default:
      return std::nullopt;
  }
}

// Real kinds get an imaginary part of 0.0. A failed conversion, such as a BigInt beyond the range
// of doubles, becomes nothing instead of an error.
std::optional<PyComplexParts> py_to_complex(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Complex:
      return PyComplexParts{v.re(), v.im()};
    case PyKind::Bool:
    case PyKind::Int:
    case PyKind::BigInt:
    case PyKind::Float:
    case PyKind::Fraction:
    case PyKind::Mpf:
    case PyKind::Expr: {
      auto x = py_to_float(v);
      if (!x.ok()) return std::nullopt;
      return PyComplexParts{x.value(), 0.0};
    }
    default:
      return std::nullopt;
  }
}

PyResultOf<PyCompare> exact_compare(const PyValue& a, const PyValue& b) {
  if (b.is(PyKind::Float) && std::isinf(b.as_float())) return b.as_float() > 0 ? PyCompare::Less : PyCompare::Greater;
  if (a.is(PyKind::Float) && std::isinf(a.as_float())) return a.as_float() > 0 ? PyCompare::Greater : PyCompare::Less;
  if (auto c = small_exact_compare(a, b)) return *c;
  ExactScratch& scratch = exact_scratch;
  const mpq_class* x = nullptr;
  const mpq_class* y = nullptr;
  ExactKind kx = exact_operand(a, scratch.a, x);
  if (kx == ExactKind::NotNumber) return unsupported_operand("<");
  ExactKind ky = exact_operand(b, scratch.b, y);
  if (ky == ExactKind::NotNumber) return unsupported_operand("<");
  if (kx == ExactKind::NaN || ky == ExactKind::NaN) return PyCompare::Incomparable;
  return compare_of(mpq_cmp(x->get_mpq_t(), y->get_mpq_t()));
}

// The kind block of the Mpf side decides, the left one's when both are Mpf, and it gets the
// operands in their original order.
PyCompare mpf_compare(const PyValue& a, const PyValue& b) {
  if (a.is(PyKind::Mpf)) return a.kind_block().mpf_compare(a, b);
  if (b.is(PyKind::Mpf)) return b.kind_block().mpf_compare(a, b);
  return PyCompare::Incomparable;
}

bool py_equal_general(const PyValue& a, const PyValue& b) {
  PyKind ka = a.kind(), kb = b.kind();
  // Common case first: two small numbers.
  if (is_float_like(ka) && is_float_like(kb)) {
    // Ints compare as integers so that neighbours above 2^53 stay apart. Once a float is involved
    // both become doubles, and 9007199254740993 equals 9007199254740992.0 because the int rounds
    // to it.
    if (ka != PyKind::Float && kb != PyKind::Float) return a.small_int() == b.small_int();
    return py_plain_to_double(a) == py_plain_to_double(b);
  }
  if (ka == PyKind::Mpf || kb == PyKind::Mpf) return mpf_compare(a, b) == PyCompare::Equal;
  if (ka == kb) {
    switch (ka) {
      case PyKind::None:
        return true;
      case PyKind::Str:
        return same_text(a.str(), b.str());
      case PyKind::List: {
        PyReadBorrow ra(a), rb(b);
        return items_equal(a.seq().items, b.seq().items);
      }
      case PyKind::Tuple:
        return items_equal(a.seq().items, b.seq().items);
      case PyKind::Set: {
        PyReadBorrow ra(a), rb(b);
        const auto& ia = a.seq().items;
        const auto& ib = b.seq().items;
        // Equal sizes plus containment one way stand for equality as long as the items of a are
        // distinct.
        if (ia.size() != ib.size()) return false;
        for (const PyValue& x : ia)
          if (!contains_equal(ib, x)) return false;
        return true;
      }
      case PyKind::Poly:
        return a.kind_block().equal(a, b);
      default:
        break;
    }
  }
  // Comes before the numeric cases so that an Expr decides by its own rules whether it equals a
  // number.
  if (ka == PyKind::Expr) return a.kind_block().equal(a, b);
  if (kb == PyKind::Expr) return b.kind_block().equal(a, b);
  if (ka == PyKind::Dict && kb == PyKind::Dict) return dicts_equal(a, b);
  if (ka == PyKind::Complex || kb == PyKind::Complex) {
    auto x = py_to_complex(a);
    auto y = py_to_complex(b);
    // When a BigInt is too large for a double, one side is empty and control goes on to
    // exact_compare, which takes no Complex; its error then reads as unequal.
    if (x && y) return x->re == y->re && x->im == y->im;
  }
  if (ka == PyKind::BigInt || kb == PyKind::BigInt || ka == PyKind::Fraction || kb == PyKind::Fraction) {
    auto c = exact_compare(a, b);
    return c.ok() && c.value() == PyCompare::Equal;
  }
  return false;
}

PyResultOf<PyOrdering> py_sort_compare(const PyValue& a, const PyValue& b) {
  PyKind ka = a.kind(), kb = b.kind();
  if (a.is_small_int() && b.is_small_int()) return order_values(a.small_int(), b.small_int());
  if (ka == PyKind::Mpf || kb == PyKind::Mpf) {
    PyCompare c = mpf_compare(a, b);
    if (c == PyCompare::Incomparable) return PyError::unsupported("nan or not a number");
    // The cast relies on PyCompare numbering Less, Equal and Greater as PyOrdering does (-1, 0,
    // 1), which is why Incomparable is turned into an error first.
    return static_cast<PyOrdering>(c);
  }
  // An Expr skips this block, and float_order at the end converts both sides to doubles.
  if (!is_symbolic(a) && !is_symbolic(b)) {
    if (ka == PyKind::BigInt || kb == PyKind::BigInt || ka == PyKind::Fraction || kb == PyKind::Fraction) {
      auto c = exact_compare(a, b);
      if (!c.ok()) return std::move(c).error();
      if (c.value() == PyCompare::Incomparable) return PyError::unsupported("nan");
      return static_cast<PyOrdering>(c.value());
    }
    if (!is_real_kind(ka) || !is_real_kind(kb)) {
      if (ka == PyKind::Str && kb == PyKind::Str) {
        // Byte order of UTF-8 is code-point order.
        return order_of(a.str().compare(b.str()));
      }
      if (ka == PyKind::List && kb == PyKind::List) {
        PyReadBorrow ra(a), rb(b);
        return sequence_order(a.seq().items, b.seq().items);
      }
      if (ka == PyKind::Tuple && kb == PyKind::Tuple) return sequence_order(a.seq().items, b.seq().items);
      return not_supported_lt();
    }
  }
  return float_order(a, b);
}

// A failing comparison does not stop the sort: the passes run on, and `error` ends up with the
// last failure. The caller must check it afterwards, since the order of items then means nothing.
void py_list_sort(std::vector<PyValue>& items, std::optional<PyError>& error) {
  auto less = [&error](const PyValue& x, const PyValue& y) {
    // Plain numbers as py_sort_compare orders them: ints exactly, any pair with a float as
    // doubles; a NaN takes the general path for its error.
    if (x.is_small_int() && y.is_small_int()) return x.small_int() < y.small_int();
    if (py_plain_number(x) && py_plain_number(y)) {
      double a = py_plain_to_double(x), b = py_plain_to_double(y);
      if (!std::isnan(a) && !std::isnan(b)) return a < b;
    }
    auto c = py_sort_compare(x, y);
    if (!c.ok()) {
      error = std::move(c).error();
      return false;
    }
    return c.value() == PyOrdering::Less;
  };
  std::size_t n = items.size();
  // Runs of 16 by insertion sort, then bottom-up merges through a scratch buffer. Both steps stay
  // within bounds whatever the comparisons answer.
  constexpr std::size_t kRun = 16;
  for (std::size_t lo = 0; lo < n; lo += kRun) {
    std::size_t hi = std::min(n, lo + kRun);
    for (std::size_t i = lo + 1; i < hi; ++i) {
      std::size_t j = i;
      while (j > lo && less(items[j], items[j - 1])) {
        items[j].swap(items[j - 1]);
        --j;
      }
    }
  }
  if (n <= kRun) return;
  std::vector<PyValue> scratch(n);
  // For 40 items the runs are 16, 16 and 8. Width 16 merges the first two and carries the third
  // over, width 32 merges 32 items with the last 8, and 64 ends the loop.
  for (std::size_t width = kRun; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      std::size_t mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) {
        // On a tie the left item is taken, and the insertion step likewise moves only strictly
        // smaller items, which keeps the sort stable.
        if (less(items[j], items[i])) {
          scratch[k++] = std::move(items[j++]);
        } else {
          scratch[k++] = std::move(items[i++]);
        }
      }
      while (i < mid) scratch[k++] = std::move(items[i++]);
      while (j < hi) scratch[k++] = std::move(items[j++]);
    }
    // Every item has been moved to scratch by now, lone runs included, so the swap brings the
    // whole result of the pass back.
    items.swap(scratch);
  }
}

bool py_truthy(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::None:
      return false;
    case PyKind::Bool:
      return v.as_bool();
    case PyKind::Int:
      return v.as_int() != 0;
    case PyKind::BigInt:
      // Counts on zero being held as an Int, never as a BigInt.
      return true;
    case PyKind::Float:
      // 0.0 and -0.0 are false, while a NaN differs from zero and is true.
      return v.as_float() != 0.0;
    case PyKind::Complex:
      return v.re() != 0.0 || v.im() != 0.0;
    case PyKind::Fraction:
      return sgn(v.fraction()) != 0;
    case PyKind::Str:
      return !v.str().empty();
    case PyKind::List:
    case PyKind::Dict:
    case PyKind::Set:
    case PyKind::Tuple:
      return py_container_size(v) != 0;
    case PyKind::Function:
      return true;
    default:
      return v.kind_block().truthy(v);
  }
}

// ---- the < and <= operators

bool set_is_subset(const PyValue& a, const PyValue& b) {
  PyReadBorrow ra(a), rb(b);
  // An empty a passes for any b. Each item costs a walk through b.
  for (const PyValue& x : a.seq().items)
    if (!contains_equal(b.seq().items, x)) return false;
  return true;
}

namespace {

PyResult bool_result(bool b) { return PyValue::boolean(b); }

PyResult ordering_result(const PyResultOf<PyOrdering>& c, bool or_equal) {
  if (!c.ok()) return c.error();
  return bool_result(c.value() == PyOrdering::Less || (or_equal && c.value() == PyOrdering::Equal));
}

PyResult float_compare_result(const PyValue& a, const PyValue& b, bool or_equal) {
  if (py_plain_number(a) && py_plain_number(b)) {
    double x = py_plain_to_double(a), y = py_plain_to_double(b);
    // With a NaN on either side both forms are false without an error, unlike the path through
    // py_sort_compare.
    return bool_result(or_equal ? x <= y : x < y);
  }
  auto x = py_to_float(a);
  if (!x.ok()) return std::move(x).error();
  auto y = py_to_float(b);
  if (!y.ok()) return std::move(y).error();
  return bool_result(or_equal ? x.value() <= y.value() : x.value() < y.value());
}

}  // namespace

PyResult py_lt_general(const PyValue& a, const PyValue& b) {
  if (auto e = work_budget_step()) return std::move(*e);
  PyKind ka = a.kind(), kb = b.kind();
  if (a.is_small_int() && b.is_small_int()) return bool_result(a.small_int() < b.small_int());
  if (ka == PyKind::Set || kb == PyKind::Set) {
    if (ka != kb) return unsupported_operand("<");
    // A proper subset: {1} < {1, 2} holds, {1, 2} < {1, 2} does not.
    return bool_result(set_is_subset(a, b) && !set_is_subset(b, a));
  }
  if (ka == PyKind::Mpf || kb == PyKind::Mpf) return bool_result(mpf_compare(a, b) == PyCompare::Less);
  if (is_real_kind(ka) && is_real_kind(kb)) {
    // Pairs without a Float and pairs with a BigInt, whose digits a double could lose, are ordered
    // by py_sort_compare. What remains is a Float with a Bool, an Int or another Float.
    bool exact = ka == PyKind::BigInt || (ka != PyKind::Float && kb != PyKind::Float) ||
                 (ka == PyKind::Float && kb == PyKind::BigInt);
    if (!exact) return float_compare_result(a, b, false);
  }
  return ordering_result(py_sort_compare(a, b), false);
}

PyResult py_le_general(const PyValue& a, const PyValue& b) {
  if (auto e = work_budget_step()) return std::move(*e);
  PyKind ka = a.kind(), kb = b.kind();
  if (a.is_small_int() && b.is_small_int()) return bool_result(a.small_int() <= b.small_int());
  if (ka == PyKind::Set || kb == PyKind::Set) {
    if (ka != kb) return unsupported_operand("<=");
    return bool_result(set_is_subset(a, b));
  }
  if ((is_real_kind(ka) || ka == PyKind::Mpf) && (is_real_kind(kb) || kb == PyKind::Mpf)) {
    bool float_left = ka == PyKind::Float || ka == PyKind::Mpf;
    // For real kinds this is the same choice as in py_lt_general, with Mpf counted as a float. On
    // the inexact path the int 2^53 + 1 is <= the float 2^53, since it rounds down to it.
    bool exact = (!float_left && kb != PyKind::Float && kb != PyKind::Mpf) || ka == PyKind::BigInt ||
                 (float_left && kb == PyKind::BigInt);
    if (!exact) return float_compare_result(a, b, true);
  }
  return ordering_result(py_sort_compare(a, b), true);
}

}  // namespace qv
