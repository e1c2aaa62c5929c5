// Arithmetic with an mpf operand: both operands as arbitrary-precision floats, the operation at
// the computing precision, the result delivered at the working precision.
#include <cmath>
#include <string>

#include "pympf/mpf_internal.hpp"

namespace qv {

namespace {

// Integer exponents below this magnitude are converted to long, which holds them even where long
// has 32 bits.
constexpr double kLargestRepeatedPower = 1e9;

// Integer exponents are handled first, since they suit a base of either sign: -2 to the power 3 is
// -8. The remaining exponents are then split by the sign of the base.
PyResult power(const MpfFloat& a, const MpfFloat& b, mpfr_prec_t q) {
  mpfr_srcptr x = a.get();
  mpfr_srcptr y = b.get();
  MpfFloat r(q);
  if (mpfr_integer_p(y) && std::fabs(mpfr_get_d(y, MPFR_RNDN)) < kLargestRepeatedPower) {
    auto t = static_cast<long>(mpfr_get_d(y, MPFR_RNDN));
    // Tested before the reciprocal below, which would otherwise divide by zero. A zero base with
    // exponent 0 goes on and gives 1.
    if (t < 0 && mpfr_zero_p(x)) return PyError::zero_division();
    if (t < 0) {
      // A negative exponent raises to |t| and inverts, so 2 to the -3 becomes 1/8. Both steps
      // round at precision q.
      MpfFloat p(q);
      mpfr_pow_ui(p.get(), x, static_cast<unsigned long>(-t), MPFR_RNDN);
      mpfr_ui_div(r.get(), 1, p.get(), MPFR_RNDN);
    } else {
      mpfr_pow_ui(r.get(), x, static_cast<unsigned long>(t), MPFR_RNDN);
    }
    return mpf_result(std::move(r));
  }
  // A zero base of either sign: mpf numbers have no negative zero.
  if (mpfr_zero_p(x)) {
    // NaN is asked about first because mpfr_sgn has no sign to report for it and returns 0.
    if (mpfr_nan_p(y) || mpfr_sgn(y) > 0) {
      mpfr_set_zero(r.get(), 1);
      return mpf_result(std::move(r));
    }
    return PyError::zero_division();
  }
  if (mpfr_nan_p(x) || mpfr_sgn(x) > 0) {
    use_mpf_constants();
    mpfr_pow(r.get(), x, y, MPFR_RNDN);
    return mpf_result(std::move(r));
  }
  return PyError::unsupported("a complex power (mpc) of a negative mpf");
}

}  // namespace

std::optional<PyResult> mpf_arithmetic(const PyValue& a, const PyValue& b, std::string_view op) {
  // An empty optional means the operation does not belong here, unlike an error result. Complex is
  // tested first, so an mpf paired with a complex number is also declined.
  if (a.is(PyKind::Complex) || b.is(PyKind::Complex)) return std::nullopt;
  if (!a.is(PyKind::Mpf) && !b.is(PyKind::Mpf)) return std::nullopt;
  std::optional<MpfFloat> x = value_to_mpf(a, mpf_operand_precision());
  std::optional<MpfFloat> y = value_to_mpf(b, mpf_operand_precision());
  if (!x || !y) return PyError::type("unsupported operand type(s) for " + std::string(op));

  const mpfr_prec_t q = mpf_computing_precision();
  MpfFloat r(q);
  if (op == "+") {
    mpfr_add(r.get(), x->get(), y->get(), MPFR_RNDN);
  } else if (op == "-") {
    mpfr_sub(r.get(), x->get(), y->get(), MPFR_RNDN);
  } else if (op == "*") {
    mpfr_mul(r.get(), x->get(), y->get(), MPFR_RNDN);
  } else if (op == "/") {
    // mpfr_div would return an infinity or NaN for a zero divisor instead of failing, so it is
    // caught beforehand.
    if (mpfr_zero_p(y->get())) return PyError::zero_division();
    mpfr_div(r.get(), x->get(), y->get(), MPFR_RNDN);
  } else {
    // Every operator other than the four above is treated as a power, so callers must pass no
    // other kind.
    return power(*x, *y, q);
  }
  return mpf_result(std::move(r));
}

}  // namespace qv
