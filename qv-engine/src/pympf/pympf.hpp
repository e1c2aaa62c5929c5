// The mpf kind: binary floating point of arbitrary precision (MPFR). Each thread has a working
// precision, 53 bits at first; at 53 bits or less every result of mpf arithmetic is delivered as
// a plain float, so mpf values exist only where the precision has been raised. The operators
// reach this module through the value's kind block (py/py.hpp); nothing here is shared between
// threads.
#pragma once

#include <cstdint>  // before mpfr.h: its intmax_t functions
#include <mpfr.h>

#include <optional>
#include <string_view>

#include "py/py.hpp"

namespace qv {

// One arbitrary-precision float; owns its MPFR number.
class MpfFloat {
 public:
  explicit MpfFloat(mpfr_prec_t precision) { mpfr_init2(v_, precision); }
  MpfFloat(const MpfFloat& other) : MpfFloat(mpfr_get_prec(other.v_)) { mpfr_set(v_, other.v_, MPFR_RNDN); }
  MpfFloat(MpfFloat&& other) noexcept : MpfFloat(MPFR_PREC_MIN) { mpfr_swap(v_, other.v_); }
  MpfFloat& operator=(MpfFloat other) noexcept {
    mpfr_swap(v_, other.v_);
    return *this;
  }
  ~MpfFloat() { mpfr_clear(v_); }

  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }

 private:
  mpfr_t v_;
};

// The thread's working precision in bits.
mpfr_prec_t mpf_precision();
// Scripts have no way to change it; the engine's tools and tests do, to reach mpf values.
void set_mpf_precision(mpfr_prec_t bits);

// The number of a bool, int, big int, float, Fraction or mpf at `precision` bits (Fractions:
// numerator and denominator rounded, then divided); nothing for every other kind.
std::optional<MpfFloat> value_to_mpf(const PyValue& v, mpfr_prec_t precision);

// The float nearest to a decimal text (optional sign, digits with an optional point, optional
// exponent) at `precision` bits, ties to even; nothing when the text has another form.
std::optional<MpfFloat> parse_mpf(std::string_view text, mpfr_prec_t precision);

// What a script receives: a float at a working precision of 53 bits or less, else an mpf value
// rounded to the working precision.
PyValue mpf_result(MpfFloat x);

// x rounded to `bits` significant bits, to nearest with ties to even; 0 keeps x as it is.
MpfFloat mpf_round(const MpfFloat& x, mpfr_prec_t bits);

// The double nearest to x; zero of either sign gives +0.0.
double mpf_to_f64(const MpfFloat& x);

// The number inside an mpf value (the caller has checked the kind).
const MpfFloat& py_mpf(const PyValue& v);

}  // namespace qv
