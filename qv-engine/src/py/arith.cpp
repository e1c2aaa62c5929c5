// The arithmetic operators + - * / // and unary minus over the numeric tower (bool, int, big int,
// Fraction, float, complex), plus str, list and tuple concatenation, repetition and set difference.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "num/bignum.hpp"
#include "py/fraction_pool_internal.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"
#include "py/values_internal.hpp"

namespace qv {

namespace {

enum class Op { Add, Sub, Mul, TrueDiv, FloorDiv };

constexpr std::string_view op_text(Op op) {
  switch (op) {
    case Op::Add:
      return "+";
    case Op::Sub:
      return "-";
    case Op::Mul:
      return "*";
    case Op::TrueDiv:
      return "/";
    case Op::FloorDiv:
      return "//";
  }
  return "";
}

// Fraction and Complex are left out because numeric_rules deals with them before it tests for this
// group.
bool is_float_convertible(PyKind k) {
  return k == PyKind::Bool || k == PyKind::Int || k == PyKind::BigInt || k == PyKind::Float || k == PyKind::Mpf;
}

bool is_rational_kind(PyKind k) {
  return k == PyKind::Bool || k == PyKind::Int || k == PyKind::BigInt || k == PyKind::Fraction;
}

// Every kind but BigInt is read as a small integer, so the caller must already know that the value
// is an integer.
mpz_class to_mpz(const PyValue& v) {
  if (v.is(PyKind::BigInt)) return v.bigint();
  return mpz_from_int64(v.small_int());
}

// Kinds whose modules see the operands first (Expr, Poly, mpf).
bool has_module_kind(const PyValue& a, const PyValue& b) {
  return a.kind() >= PyKind::Expr || b.kind() >= PyKind::Expr;
}

// The mpf module is asked before the symbolic one. Any value returned here, an error included, is
// the final result of the operator; no value lets the caller go on to its own rules.
std::optional<PyResult> ask_hooks(const PyValue& a, const PyValue& b, std::string_view op) {
  if (!has_module_kind(a, b)) return std::nullopt;
  if (auto r = mpf_binary_op(a, b, op)) return r;
  return pysym_binary_op(a, b, op);
}

// Sends converted operands back through the public operator, so that they are dispatched by their
// new kinds: 1/2 + 0.25 with a Fraction on the left comes back as 0.5 + 0.25.
PyResult apply(Op op, const PyValue& a, const PyValue& b) {
  switch (op) {
    case Op::Add:
      return py_add(a, b);
    case Op::Sub:
      return py_sub(a, b);
    case Op::Mul:
      return py_mul(a, b);
    case Op::TrueDiv:
      return py_truediv(a, b);
    case Op::FloorDiv:
      return py_floordiv(a, b);
  }
  return unsupported_operand(op_text(op));
}

// Small integers that may overflow 64 bits.
PyResult small_int_rule(Op op, std::int64_t x, std::int64_t y) {
  std::int64_t r = 0;
  switch (op) {
    case Op::Add:
      // The builtin returns true when the exact result does not fit, and the sum is then done
      // again with big integers: 9223372036854775807 + 1 gives 9223372036854775808. Subtraction
      // and multiplication work the same way.
      if (!__builtin_add_overflow(x, y, &r)) return PyValue::integer(r);
      return py_int_from_bigint(mpz_from_int64(x) + mpz_from_int64(y));
    case Op::Sub:
      if (!__builtin_sub_overflow(x, y, &r)) return PyValue::integer(r);
      return py_int_from_bigint(mpz_from_int64(x) - mpz_from_int64(y));
    case Op::Mul:
      if (!__builtin_mul_overflow(x, y, &r)) return PyValue::integer(r);
      return py_int_from_bigint(mpz_from_int64(x) * mpz_from_int64(y));
    case Op::FloorDiv: {
      if (y == 0) return PyError::zero_division();
      // The one quotient that does not fit: -2**63 // -1 is 2**63, and the plain C++ division
      // would be undefined.
      if (x == INT64_MIN && y == -1) return py_int_from_bigint(-mpz_from_int64(x));
      std::int64_t q = x / y;
      // C++ division cuts toward zero while Python rounds down, so an inexact quotient of operands
      // with unlike signs is lowered by one. For -7 // 2, q is -3 with remainder -1, and the
      // result is -4; -8 // 2 has no remainder and stays -4.
      if ((x % y != 0) && ((x < 0) != (y < 0))) --q;
      return PyValue::integer(q);
    }
    case Op::TrueDiv:
      break;  // ints divide as doubles
  }
  return unsupported_operand(op_text(op));
}

// At least one operand is a BigInt; the other may be a small integer, which to_mpz widens.
PyResult big_int_rule(Op op, const PyValue& a, const PyValue& b) {
  mpz_class x = to_mpz(a), y = to_mpz(b);
  switch (op) {
    case Op::Add:
      return py_int_from_bigint(x + y);
    case Op::Sub:
      return py_int_from_bigint(x - y);
    case Op::Mul:
      // The product has bit_length(x) + bit_length(y) or one bit fewer: refuse before computing
      // what is certainly too long.
      if (sgn(x) != 0 && sgn(y) != 0 && bit_length(x) + bit_length(y) - 1 > kMaxIntBits)
        return PyError::unsupported("an integer beyond 64 bits");
      // The check above uses the smaller of the two possible lengths, so a product that gets here
      // can still be one bit over kMaxIntBits. For two 3-bit factors, 4 * 4 = 16 has 5 bits but 7
      // * 7 = 49 has 6.
      return py_normalize_int(x * y);
    case Op::TrueDiv: {
      if (sgn(y) == 0) return PyError::zero_division();
      // Both integers are passed whole instead of being turned into doubles first: 10**400 /
      // 10**399 is 10 although neither operand fits a double. No value means that the quotient
      // itself is reported as an overflow.
      std::optional<double> q = ratio_to_double(x, y);
      if (!q) return PyError::overflow();
      return PyValue::floating(*q);
    }
    case Op::FloorDiv: {
      if (sgn(y) == 0) return PyError::zero_division();
      mpz_class q;
      // The fdiv form rounds toward minus infinity, which matches the correction made for small
      // integers.
      mpz_fdiv_q(q.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
      return py_int_from_bigint(std::move(q));
    }
  }
  return unsupported_operand(op_text(op));
}

// The operand as a rational: a Fraction's own value, or `scratch` holding an integer's.
const mpq_class& rational_operand(const PyValue& v, mpq_class& scratch) {
  if (v.is(PyKind::Fraction)) return v.fraction();
  if (v.is(PyKind::BigInt)) {
    scratch = v.bigint();
  } else {
    // Only the numerator is written here, so the denominator has to be set as well. An integer
    // over 1 is already in lowest terms and needs no gcd.
    set_int64(mpq_numref(scratch.get_mpq_t()), v.small_int());
    mpz_set_ui(mpq_denref(scratch.get_mpq_t()), 1);
  }
  return scratch;
}

// Scratch rationals of the integer operands; they keep their digit storage between calls.
struct RationalScratch {
  mpq_class a, b;
};
// There is one pair for each thread, so no lock is needed. The references that fraction_rule takes
// into it hold only until the next call on the same thread overwrites them. Two are needed because
// each operand has its own slot.
thread_local RationalScratch rational_scratch;

// |z| below 2^31 (read with GMP's inline accessors).
bool below_2_pow_31(mpz_srcptr z) { return mpz_size(z) == 0 || (mpz_size(z) == 1 && mpz_getlimbn(z, 0) < 0x80000000u); }

// Reads the lowest limb alone, so it is right only for numbers that passed below_2_pow_31. GMP
// keeps the magnitude in the limbs and the sign apart.
std::int64_t small_value(mpz_srcptr z) {
  auto magnitude = static_cast<std::int64_t>(mpz_getlimbn(z, 0));  // 0 for zero
  return mpz_sgn(z) < 0 ? -magnitude : magnitude;
}

bool has_32_bit_terms(const mpq_class& q) {
  return below_2_pow_31(q.get_num_mpz_t()) && below_2_pow_31(q.get_den_mpz_t());
}

// + - * / of two rationals whose terms are below 2^31 in magnitude, with 64-bit integers: every
// product and sum stays below 2^63, and one gcd brings the result to the same lowest terms GMP
// would give. Nothing for the other operators.
std::optional<PyValue> small_fraction_rule(Op op, const mpq_class& x, const mpq_class& y) {
  std::int64_t a = small_value(x.get_num_mpz_t()), b = small_value(x.get_den_mpz_t());
  std::int64_t c = small_value(y.get_num_mpz_t()), d = small_value(y.get_den_mpz_t());
  std::int64_t num = 0, den = 1;
  switch (op) {
    case Op::Add:
      // For 1/6 + 1/3 this gives 1*3 + 1*6 = 9 over 18; the gcd of 9 then brings it to 1/2.
      num = a * d + c * b;
      den = b * d;
      break;
    case Op::Sub:
      num = a * d - c * b;
      den = b * d;
      break;
    case Op::Mul:
      num = a * c;
      den = b * d;
      break;
    case Op::TrueDiv:  // c is not zero
      // The sign of the divisor is moved to the numerator so that the denominator stays positive.
      // For (1/2) / (-3/4), num is -4 and den is 6, which reduces to -2/3.
      num = c < 0 ? -a * d : a * d;
      den = c < 0 ? -b * c : b * c;
      break;
    case Op::FloorDiv:
      return std::nullopt;
  }
  // The denominator is positive, so g is at least 1. A zero numerator gives g == den, which turns
  // the result into 0/1.
  auto g = static_cast<std::int64_t>(std::gcd(static_cast<std::uint64_t>(num < 0 ? -num : num),
                                              static_cast<std::uint64_t>(den)));
  // Most results of small terms are already in lowest terms: no division then.
  if (g != 1) {
    num /= g;
    den /= g;
  }
  return py_fraction_of_small(num, den);
}

PyResult fraction_rule(Op op, const PyValue& a, const PyValue& b) {
  RationalScratch& scratch = rational_scratch;
  const mpq_class& x = rational_operand(a, scratch.a);
  const mpq_class& y = rational_operand(b, scratch.b);
  // This test must come before the short path, because small_fraction_rule takes a nonzero divisor
  // for granted and would build a zero denominator.
  if (op == Op::TrueDiv && sgn(y) == 0) return PyError::zero_division();
  if (has_32_bit_terms(x) && has_32_bit_terms(y)) {
    if (auto r = small_fraction_rule(op, x, y)) return std::move(*r);
  }
  switch (op) {
    case Op::Add:
      return py_fraction_of(mpq_add, x, y);
    case Op::Sub:
      return py_fraction_of(mpq_sub, x, y);
    case Op::Mul:
      return py_fraction_of(mpq_mul, x, y);
    case Op::TrueDiv:
      if (sgn(y) == 0) return PyError::zero_division();
      return py_fraction_of(mpq_div, x, y);
    case Op::FloorDiv: {
      if (sgn(y) == 0) return PyError::zero_division();
      // The exact quotient is formed first and then rounded down to an integer: (7/2) // (-2/3) is
      // -21/4, which gives -6. The result is an int and not a Fraction.
      mpq_class r;
      mpq_div(r.get_mpq_t(), x.get_mpq_t(), y.get_mpq_t());
      mpz_class f;
      mpz_fdiv_q(f.get_mpz_t(), r.get_num_mpz_t(), r.get_den_mpz_t());
      return py_int_from_bigint(std::move(f));
    }
  }
  return unsupported_operand(op_text(op));
}

PyResult complex_rule(Op op, PyComplexParts x, PyComplexParts y) {
  switch (op) {
    case Op::Add:
      return PyValue::complex(x.re + y.re, x.im + y.im);
    case Op::Sub:
      return PyValue::complex(x.re - y.re, x.im - y.im);
    case Op::Mul:
      return PyValue::complex(x.re * y.re - x.im * y.im, x.im * y.re + x.re * y.im);
    case Op::TrueDiv: {
      double p = x.re, q = x.im, c = y.re, d = y.im;
      // Scales by the larger part of the divisor, which avoids squaring c and d and the overflow
      // that could bring. For (1+2j) / (3+4j) the second branch runs: r is 0.75, den is 6.25, and
      // the result is 0.44+0.08j.
      if (std::fabs(c) >= std::fabs(d)) {
        // Since |c| >= |d| here, c being zero means that d is zero as well.
        if (c == 0.0) return PyError::zero_division();
        double r = d / c;
        double den = c + d * r;
        return PyValue::complex((p + q * r) / den, (q - p * r) / den);
      }
      if (std::fabs(d) >= std::fabs(c)) {
        double r = c / d;
        double den = c * r + d;
        return PyValue::complex((p * r + q) / den, (q * r - p) / den);
      }
      // Both comparisons are false only when a part of the divisor is NaN.
      return PyValue::complex(NAN, NAN);
    }
    case Op::FloorDiv:
      break;
  }
  return unsupported_operand(op_text(op));
}

PyResult float_rule(Op op, const PyValue& a, const PyValue& b) {
  // Short path for plain numbers, whose conversion cannot fail. Floor division leaves the switch
  // and goes on to the checked conversions below.
  if (py_plain_number(a) && py_plain_number(b)) {
    double x = py_plain_to_double(a), y = py_plain_to_double(b);
    switch (op) {
      case Op::Add:
        return PyValue::floating(x + y);
      case Op::Sub:
        return PyValue::floating(x - y);
      case Op::Mul:
        return PyValue::floating(x * y);
      case Op::TrueDiv:
        if (y == 0.0) return PyError::zero_division();
        return PyValue::floating(x / y);
      case Op::FloorDiv:
        break;
    }
  }
  if (op == Op::TrueDiv) {
    // The divisor is converted and tested first, so a zero divisor is reported even when the left
    // operand would fail to convert.
    auto y = py_to_float(b);
    if (!y.ok()) return std::move(y).error();
    if (y.value() == 0.0) return PyError::zero_division();
    auto x = py_to_float(a);
    if (!x.ok()) return std::move(x).error();
    return PyValue::floating(x.value() / y.value());
  }
  auto x = py_to_float(a);
  if (!x.ok()) return std::move(x).error();
  auto y = py_to_float(b);
  if (!y.ok()) return std::move(y).error();
  switch (op) {
    case Op::Add:
      return PyValue::floating(x.value() + y.value());
    case Op::Sub:
      return PyValue::floating(x.value() - y.value());
    case Op::Mul:
      return PyValue::floating(x.value() * y.value());
    case Op::FloorDiv: {
      auto d = float_divmod(x.value(), y.value());
      if (!d.ok()) return std::move(d).error();
      return PyValue::floating(d.value().floordiv);
    }
    case Op::TrueDiv:
      break;
  }
  return unsupported_operand(op_text(op));
}

// The numeric rules: nothing when the operands are not a numeric pair that `op` serves.
std::optional<PyResult> numeric_rules(Op op, const PyValue& a, const PyValue& b) {
  PyKind ka = a.kind(), kb = b.kind();
  // Small integers under / are passed over here and reach the float rule at the end, so 7 / 2
  // gives 3.5.
  if (a.is_small_int() && b.is_small_int() && op != Op::TrueDiv) return small_int_rule(op, a.small_int(), b.small_int());
  if (a.is_integer() && b.is_integer() && (ka == PyKind::BigInt || kb == PyKind::BigInt)) return big_int_rule(op, a, b);
  // A complex operand takes the other one with it, so this comes before the fraction and float
  // rules. Under // a complex pair matches none of the later rules and gets no value.
  if ((ka == PyKind::Complex || kb == PyKind::Complex) && op != Op::FloorDiv) {
    auto x = py_to_complex(a);
    auto y = py_to_complex(b);
    if (x && y) return complex_rule(op, *x, *y);
    return std::nullopt;
  }
  if ((ka == PyKind::Fraction || kb == PyKind::Fraction) && is_rational_kind(ka) && is_rational_kind(kb))
    return fraction_rule(op, a, b);
  if ((ka == PyKind::Fraction && kb == PyKind::Float) || (ka == PyKind::Float && kb == PyKind::Fraction)) {
    PyValue x = PyValue::floating(py_to_float(a).value());
    PyValue y = PyValue::floating(py_to_float(b).value());
    return apply(op, x, y);
  }
  // What is left are pairs with a Float or Mpf operand, and small integers under /.
  if (is_float_convertible(ka) && is_float_convertible(kb)) return float_rule(op, a, b);
  return std::nullopt;
}

PyError repeat_too_large() { return PyError::unsupported("repetition result too large"); }

// Concatenation at most doubles a text, but a loop doubles it again at every step, so the result is
// bounded as a repetition is; an operand already longer may be kept whole beside an empty one.
PyResult concat_str(std::string_view x, std::string_view y) {
  if (x.size() + y.size() > std::max({kMaxRepeatBytes, x.size(), y.size()})) {
    return PyError::unsupported("concatenation result too large");
  }
  char* out = nullptr;
  PyValue sum = py_str_alloc(x.size() + y.size(), &out);
  // The inner copy returns the position just after x, which is where y has to start.
  std::copy(y.begin(), y.end(), std::copy(x.begin(), x.end(), out));
  return sum;
}

PyResult repeat_str(std::string_view text, std::int64_t count) {
  if (count <= 0 || text.empty()) return py_str_new("");
  // Dividing the limit avoids a product that could overflow, and the empty text has already
  // returned, so the divisor is not zero. If the limit were 10 bytes, a text of 3 could be
  // repeated 3 times but not 4.
  if (static_cast<std::uint64_t>(count) > kMaxRepeatBytes / text.size()) return repeat_too_large();
  char* out = nullptr;
  PyValue result = py_str_alloc(text.size() * static_cast<std::size_t>(count), &out);
  for (std::int64_t i = 0; i < count; ++i) out = std::copy(text.begin(), text.end(), out);
  return result;
}

PyResult repeat_list(const PyValue& list, std::int64_t count) {
  // The borrow is taken before the items are read and lasts until the return, as `items` refers
  // into the list itself.
  PyReadBorrow borrow(list);
  const auto& items = list.seq().items;
  if (count <= 0 || items.empty()) return py_list_new({});
  if (static_cast<std::uint64_t>(count) > kMaxRepeatItems / items.size()) return repeat_too_large();
  std::vector<PyValue> out;
  out.reserve(items.size() * static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) out.insert(out.end(), items.begin(), items.end());
  return py_list_new(std::move(out));
}

// Both operands must be of the same kind, since only `a` is tested. Lists are borrowed for as long
// as their items are copied; tuples are read without a borrow. The optionals keep the borrows
// alive past the if block.
std::vector<PyValue> concat_items(const PyValue& a, const PyValue& b) {
  std::vector<PyValue> out;
  std::optional<PyReadBorrow> ra, rb;
  if (a.is(PyKind::List)) {
    ra.emplace(a);
    rb.emplace(b);
  }
  out.reserve(a.seq().items.size() + b.seq().items.size());
  out.insert(out.end(), a.seq().items.begin(), a.seq().items.end());
  out.insert(out.end(), b.seq().items.begin(), b.seq().items.end());
  return out;
}

bool is_list_or_set(const PyValue& v) { return v.is(PyKind::List) || v.is(PyKind::Set); }

// Serves lists and sets in any mix and gives a set in each case. Items are compared pairwise with
// py_equal, so the cost grows with the product of the sizes. The order of `a` is kept: [3, 1, 3,
// 2] - {1} collects 3 and 2.
PyValue set_difference(const PyValue& a, const PyValue& b) {
  PyReadBorrow ra(a), rb(b);
  std::vector<PyValue> out;
  for (const PyValue& x : a.seq().items) {
    bool drop = false;
    for (const PyValue& y : b.seq().items) {
      if (py_equal(x, y)) {
        drop = true;
        break;
      }
    }
    // Two equal items of a list keep only the first.
    for (const PyValue& kept : out) {
      // Ends the loop at once for an item found in `b`, and after the first match among the kept
      // ones.
      if (drop) break;
      drop = py_equal(kept, x);
    }
    if (!drop) out.push_back(x);
  }
  // The loop above has already removed equal items, which is what lets the set be built from them
  // as distinct.
  return py_set_from_distinct(std::move(out));
}

}  // namespace

// One budget step is taken before any work, and its error ends the operation. The module hooks
// must come before the numeric rules, because those would take an mpf operand for a float
// convertible number and add it as a double.
PyResult py_add_general(const PyValue& a, const PyValue& b) {
  if (auto e = work_budget_step()) return std::move(*e);
  if (a.is(PyKind::Int) && b.is(PyKind::Int)) return small_int_rule(Op::Add, a.as_int(), b.as_int());
  if (a.is(PyKind::Float) && b.is(PyKind::Float)) return PyValue::floating(a.as_float() + b.as_float());
  if (auto r = ask_hooks(a, b, "+")) return std::move(*r);
  if (auto r = numeric_rules(Op::Add, a, b)) return std::move(*r);
  if (a.is(PyKind::Str) && b.is(PyKind::Str)) return concat_str(a.str(), b.str());
  if (a.is(PyKind::List) && b.is(PyKind::List)) return py_list_new(concat_items(a, b));
  if (a.is(PyKind::Tuple) && b.is(PyKind::Tuple)) return py_tuple_new(concat_items(a, b));
  return unsupported_operand("+");
}

PyResult py_sub_general(const PyValue& a, const PyValue& b) {
  if (auto e = work_budget_step()) return std::move(*e);
  if (a.is(PyKind::Int) && b.is(PyKind::Int)) return small_int_rule(Op::Sub, a.as_int(), b.as_int());
  if (a.is(PyKind::Float) && b.is(PyKind::Float)) return PyValue::floating(a.as_float() - b.as_float());
  if (auto r = ask_hooks(a, b, "-")) return std::move(*r);
  // Lists and sets are no numeric kinds, so they are settled before the numeric rules are tried.
  if (is_list_or_set(a) && is_list_or_set(b)) return set_difference(a, b);
  if (auto r = numeric_rules(Op::Sub, a, b)) return std::move(*r);
  return unsupported_operand("-");
}

PyResult py_mul_general(const PyValue& a, const PyValue& b) {
  if (auto e = work_budget_step()) return std::move(*e);
  if (a.is(PyKind::Int) && b.is(PyKind::Int)) return small_int_rule(Op::Mul, a.as_int(), b.as_int());
  if (a.is(PyKind::Float) && b.is(PyKind::Float)) return PyValue::floating(a.as_float() * b.as_float());
  if (auto r = ask_hooks(a, b, "*")) return std::move(*r);
  if (auto r = numeric_rules(Op::Mul, a, b)) return std::move(*r);
  // The count may stand on either side, so each sequence kind is tested in both orders. A count of
  // zero or less gives an empty result.
  if (a.is(PyKind::Str) && b.is(PyKind::Int)) return repeat_str(a.str(), b.as_int());
  if (a.is(PyKind::Int) && b.is(PyKind::Str)) return repeat_str(b.str(), a.as_int());
  if (a.is(PyKind::List) && b.is(PyKind::Int)) return repeat_list(a, b.as_int());
  if (a.is(PyKind::Int) && b.is(PyKind::List)) return repeat_list(b, a.as_int());
  return unsupported_operand("*");
}

// There is no short path for two ints as in the other operators, since their quotient is a float
// and numeric_rules sends them to the float rule.
PyResult py_truediv_general(const PyValue& a, const PyValue& b) {
  if (auto e = work_budget_step()) return std::move(*e);
  if (auto r = ask_hooks(a, b, "/")) return std::move(*r);
  if (auto r = numeric_rules(Op::TrueDiv, a, b)) return std::move(*r);
  return unsupported_operand("/");
}

PyResult py_floordiv_general(const PyValue& a, const PyValue& b) {
  if (auto r = numeric_rules(Op::FloorDiv, a, b)) return std::move(*r);
  return unsupported_operand("//");
}

PyResult py_neg(const PyValue& a) {
  switch (a.kind()) {
    case PyKind::Bool:
      // The result is an int: -True is -1 and -False is 0.
      return PyValue::integer(-std::int64_t(a.as_bool()));
    case PyKind::Int:
      // -(-2**63) does not fit in 64 bits, so this one value is negated as a big integer.
      if (a.as_int() == INT64_MIN) return py_int_from_bigint(-mpz_from_int64(a.as_int()));
      return PyValue::integer(-a.as_int());
    case PyKind::BigInt:
      // Negation can bring a value back into the 64-bit range: 2**63 needs a big integer but
      // -2**63 does not.
      return py_int_from_bigint(-a.bigint());
    case PyKind::Float:
      // Flips the sign bit, so 0.0 becomes -0.0, which a subtraction from zero would not give.
      return PyValue::floating(-a.as_float());
    case PyKind::Complex:
      return PyValue::complex(-a.re(), -a.im());
    case PyKind::Fraction:
      return py_fraction_new(-a.fraction());
    case PyKind::Expr:
    case PyKind::Poly:
    case PyKind::Mpf:
      return a.kind_block().neg(a);
    default:
      return unsupported_operand("unary -");
  }
}

PyResultOf<FloatDivmod> float_divmod(double a, double b) {
  if (b == 0.0) return PyError::zero_division();
  double mod = std::fmod(a, b);
  // Taking the remainder off first leaves nearly a multiple of b, so div is close to a whole
  // number.
  double div = (a - mod) / b;
  if (mod != 0.0) {
    if ((b < 0) != (mod < 0)) {
      mod += b;
      div -= 1.0;
    }
  } else {
    // A zero remainder also takes the sign of the divisor: fmod(-4.0, 2.0) is -0.0 and becomes
    // 0.0.
    mod = std::copysign(0.0, b);
  }
  double floordiv;
  if (div != 0.0) {
    floordiv = std::floor(div);
    // Rounding can leave div just below the whole number meant, and floor would then be one too
    // low. A div of 2.9999 would floor to 2, and the gap above 0.5 brings it back to 3.
    if (div - floordiv > 0.5) floordiv += 1.0;
  } else {
    // A zero quotient keeps the sign of the true one, so 0.0 // -2.0 is -0.0.
    floordiv = std::copysign(0.0, a / b);
  }
  return FloatDivmod{floordiv, mod};
}

}  // namespace qv
