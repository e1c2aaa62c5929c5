// mpf values: the working precision, conversions, rounding, and the kind block through which the
// runtime prints, compares and computes with them.
#include <algorithm>
#include <cmath>
#include <string>

#include "pympf/mpf_internal.hpp"
#include "pympf/pympf.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

constexpr mpfr_prec_t kDoublePrecision = 53;
// 64 bits hold every 64-bit integer exactly. With a floor of 53 instead, 2^53 + 1 would round to
// 2^53 and the two would compare as equal.
constexpr mpfr_prec_t kIntegerPrecision = 64;

thread_local mpfr_prec_t working_precision = kDoublePrecision;

// MPFR keeps the constants its general power and decimal conversion need in per-thread caches,
// built on first use; this slot releases them when the thread ends.
struct MpfConstants {
  bool built = false;
  MpfConstants() = default;
  MpfConstants(const MpfConstants&) = delete;
  MpfConstants& operator=(const MpfConstants&) = delete;
  ~MpfConstants() {
    // The flag keeps threads that never announced any use of the constants from calling into MPFR
    // at their end. Only this thread's caches are released, so other threads are not disturbed.
    if (built) mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
  }
};
thread_local MpfConstants mpf_constants;

using text::is_ascii_digit;

// Optional sign, digits with an optional point (at least one digit), optional exponent.
bool is_decimal_text(std::string_view s) {
  std::size_t pos = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
  // Digits on both sides of the point share one count, so "5." and ".5" pass while "." and "+"
  // fail.
  std::size_t digits = 0;
  while (pos < s.size() && is_ascii_digit(s[pos])) ++pos, ++digits;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    while (pos < s.size() && is_ascii_digit(s[pos])) ++pos, ++digits;
  }
  if (digits == 0) return false;
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
    ++pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
    std::size_t exponent_digits = 0;
    while (pos < s.size() && is_ascii_digit(s[pos])) ++pos, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  // Anything left over refuses the whole text: "1e5x" stops at the x and is turned down, as is a
  // trailing space.
  return pos == s.size();
}

class MpfBlock final : public PyKindBlock {
 public:
  explicit MpfBlock(MpfFloat x) : value(std::move(x)) {}

  // The text shows the nearest double, so two values that differ only beyond its 53 bits print
  // alike.
  std::string repr(const PyValue&) const override { return "mpf('" + float_repr(mpf_to_f64(value)) + "')"; }
  // A NaN is not zero and therefore counts as true.
  bool truthy(const PyValue&) const override { return !mpfr_zero_p(value.get()); }
  PyResultOf<double> to_float(const PyValue&) const override { return mpf_to_f64(value); }
  Json to_json(const PyValue&) const override { return py_to_json(PyValue::floating(mpf_to_f64(value))); }
  PyResult neg(const PyValue&) const override {
    // The result takes the operand's own precision, which makes the sign change exact. Rounding is
    // left to mpf_result, which applies the precision in force now; it may be lower than when the
    // operand was made.
    MpfFloat r(mpfr_get_prec(value.get()));
    mpfr_neg(r.get(), value.get(), MPFR_RNDN);
    return mpf_result(std::move(r));
  }
  PyResult abs(const PyValue&) const override {
    MpfFloat r(mpfr_get_prec(value.get()));
    mpfr_abs(r.get(), value.get(), MPFR_RNDN);
    return mpf_result(std::move(r));
  }
  PyResult to_int(const PyValue&) const override { return py_int(PyValue::floating(mpf_to_f64(value))); }
  std::optional<PyResult> binary_op(const PyValue& a, const PyValue& b, std::string_view op) const override {
    return mpf_arithmetic(a, b, op);
  }
  // A NaN gives Incomparable, so it is unequal to everything, itself included.
  bool equal(const PyValue& a, const PyValue& b) const override { return mpf_order(a, b) == PyCompare::Equal; }
  PyCompare mpf_compare(const PyValue& a, const PyValue& b) const override { return mpf_order(a, b); }

  MpfFloat value;
};

}  // namespace

mpfr_prec_t mpf_precision() { return working_precision; }

// The operators compute 64 bits above the working precision, which must stay within MPFR's range.
void set_mpf_precision(mpfr_prec_t bits) {
  // A request outside the range is moved to its nearer end, not refused.
  working_precision = std::clamp<mpfr_prec_t>(bits, MPFR_PREC_MIN, MPFR_PREC_MAX - 64);
}

mpfr_prec_t mpf_operand_precision() { return std::max(working_precision, kIntegerPrecision); }

mpfr_prec_t mpf_computing_precision() {
  // 117 is 53 + 64. Lower working precisions share it because their results are delivered as
  // doubles anyway: at 20 bits the operators still compute at 117, at 100 bits they compute at
  // 164.
  return working_precision <= kDoublePrecision ? 117 : working_precision + 64;
}

// The flag is per thread, so this must be called on the very thread that is about to use the
// constants.
void use_mpf_constants() { mpf_constants.built = true; }

std::optional<MpfFloat> value_to_mpf(const PyValue& v, mpfr_prec_t precision) {
  switch (v.kind()) {
    case PyKind::Bool:
    case PyKind::Int: {
      MpfFloat r(precision);
      mpfr_set_sj(r.get(), static_cast<intmax_t>(v.small_int()), MPFR_RNDN);
      return r;
    }
    case PyKind::BigInt: {
      MpfFloat r(precision);
      mpfr_set_z(r.get(), v.bigint().get_mpz_t(), MPFR_RNDN);
      return r;
    }
    case PyKind::Float: {
      // At least 53 bits, so that a double goes in unrounded even when the caller asks for fewer;
      // the result can thus be wider than `precision`.
      MpfFloat r(std::max(precision, kDoublePrecision));
      mpfr_set_d(r.get(), v.as_float(), MPFR_RNDN);
      return r;
    }
    case PyKind::Fraction: {
      // When both parts fit in `precision` bits, only the division rounds; longer parts are
      // rounded first as well.
      MpfFloat num(precision), den(precision), r(precision);
      mpfr_set_z(num.get(), v.fraction().get_num_mpz_t(), MPFR_RNDN);
      mpfr_set_z(den.get(), v.fraction().get_den_mpz_t(), MPFR_RNDN);
      mpfr_div(r.get(), num.get(), den.get(), MPFR_RNDN);
      return r;
    }
    case PyKind::Mpf:
      // A copy at the value's own precision: `precision` is not applied here, so no bits are
      // dropped.
      return py_mpf(v);
    default:
      return std::nullopt;
  }
}

std::optional<MpfFloat> parse_mpf(std::string_view text, mpfr_prec_t precision) {
  // The form must be checked in full beforehand: mpfr_strtofr also takes words such as "nan" and
  // "inf", and it stops quietly at the first character it cannot use.
  if (!is_decimal_text(text)) return std::nullopt;
  use_mpf_constants();
  // The parser needs a terminating NUL, which a string_view does not promise.
  std::string owned(text);
  MpfFloat r(precision);
  mpfr_strtofr(r.get(), owned.c_str(), nullptr, 10, MPFR_RNDN);
  return r;
}

PyValue mpf_result(MpfFloat x) {
  if (working_precision <= kDoublePrecision) return PyValue::floating(mpf_to_f64(x));
  return PyValue::adopt_kind_block(PyKind::Mpf, new MpfBlock(mpf_round(x, working_precision)));
}

MpfFloat mpf_round(const MpfFloat& x, mpfr_prec_t bits) {
  // Zeros, infinities and NaNs have no significant bits to cut. A value that already fits returns
  // with its old, possibly wider, precision: 1.5 stored at 200 bits needs only 2 and stays at 200.
  if (bits == 0 || !mpfr_regular_p(x.get()) || mpfr_min_prec(x.get()) <= bits) return x;
  MpfFloat r(bits);
  mpfr_set(r.get(), x.get(), MPFR_RNDN);
  return r;
}

double mpf_to_f64(const MpfFloat& x) {
  if (mpfr_zero_p(x.get())) return 0.0;
  return mpfr_get_d(x.get(), MPFR_RNDN);
}

// The cast is unchecked; a value of another kind would have its block read as the wrong type.
const MpfFloat& py_mpf(const PyValue& v) { return static_cast<const MpfBlock&>(v.kind_block()).value; }

PyCompare mpf_order(const PyValue& a, const PyValue& b) {
  std::optional<MpfFloat> x = value_to_mpf(a, mpf_operand_precision());
  std::optional<MpfFloat> y = value_to_mpf(b, mpf_operand_precision());
  // NaNs must be caught before mpfr_cmp, which returns 0 for them and would make them look equal.
  if (!x || !y || mpfr_nan_p(x->get()) || mpfr_nan_p(y->get())) return PyCompare::Incomparable;
  int c = mpfr_cmp(x->get(), y->get());
  return c < 0 ? PyCompare::Less : c > 0 ? PyCompare::Greater : PyCompare::Equal;
}

}  // namespace qv
