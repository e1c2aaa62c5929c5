// Mathematical functions of the Windows build. MinGW-w64's runtime computes several of them with
// x87 instructions whose argument reduction keeps too few bits (sin(1e300) even has the wrong sign)
// or to within several units in the last place, where Debian's C library, and so CPython, is within
// about one. These definitions take the place of the runtime's at link time: the correctly rounded
// double, from the x87 evaluation when its error bound proves the rounding (windows/x87_math.hpp), else
// MPFR's exact result rounded once, which costs some hundred times as much. The functions where MinGW's runtime already agrees with
// Debian's about as often as the correctly rounded value does (exp, log, log2, log10, log1p, sinh,
// cosh, tanh, cbrt, erf, erfc) keep MinGW's.
#ifdef _WIN32

#include <mpfr.h>

#include "windows/x87_math.hpp"

namespace {

// The double nearest to f(x...), with the double format's exponent range and subnormals; the
// caller's MPFR exponent range is left as it was.
template <typename Compute>
double nearest_double(Compute compute) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  mpfr_t r;
  mpfr_init2(r, 53);
  int inexact = compute(r);
  inexact = mpfr_check_range(r, inexact, MPFR_RNDN);
  mpfr_subnormalize(r, inexact, MPFR_RNDN);
  const double out = mpfr_get_d(r, MPFR_RNDN);
  mpfr_clear(r);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return out;
}

double unary(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x) {
  return nearest_double([&](mpfr_ptr r) {
    mpfr_t a;
    mpfr_init2(a, 53);
    mpfr_set_d(a, x, MPFR_RNDN);
    const int inexact = f(r, a, MPFR_RNDN);
    mpfr_clear(a);
    return inexact;
  });
}

double binary(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t), double x, double y) {
  return nearest_double([&](mpfr_ptr r) {
    mpfr_t a, b;
    mpfr_init2(a, 53);
    mpfr_init2(b, 53);
    mpfr_set_d(a, x, MPFR_RNDN);
    mpfr_set_d(b, y, MPFR_RNDN);
    const int inexact = f(r, a, b, MPFR_RNDN);
    mpfr_clear(a);
    mpfr_clear(b);
    return inexact;
  });
}

// The fast answer, else the exact one.
template <typename Exact>
double fast_or(std::optional<double> fast, Exact exact) {
  return fast ? *fast : exact();
}

}  // namespace

extern "C" {
// Named by the link options of the number module, so that this object is linked before the
// runtime's math library is searched.
int qv_correctly_rounded_math = 1;

double sin(double x) { return fast_or(qv::x87::sin(x), [&] { return unary(mpfr_sin, x); }); }
double cos(double x) { return fast_or(qv::x87::cos(x), [&] { return unary(mpfr_cos, x); }); }
double tan(double x) { return fast_or(qv::x87::tan(x), [&] { return unary(mpfr_tan, x); }); }
double asin(double x) { return fast_or(qv::x87::asin(x), [&] { return unary(mpfr_asin, x); }); }
double acos(double x) { return fast_or(qv::x87::acos(x), [&] { return unary(mpfr_acos, x); }); }
double atan(double x) { return fast_or(qv::x87::atan(x), [&] { return unary(mpfr_atan, x); }); }
double asinh(double x) { return fast_or(qv::x87::asinh(x), [&] { return unary(mpfr_asinh, x); }); }
double acosh(double x) { return fast_or(qv::x87::acosh(x), [&] { return unary(mpfr_acosh, x); }); }
double atanh(double x) { return fast_or(qv::x87::atanh(x), [&] { return unary(mpfr_atanh, x); }); }
double expm1(double x) { return fast_or(qv::x87::expm1(x), [&] { return unary(mpfr_expm1, x); }); }
double atan2(double y, double x) { return fast_or(qv::x87::atan2(y, x), [&] { return binary(mpfr_atan2, y, x); }); }
double hypot(double x, double y) { return fast_or(qv::x87::hypot(x, y), [&] { return binary(mpfr_hypot, x, y); }); }
double pow(double x, double y) { return fast_or(qv::x87::pow(x, y), [&] { return binary(mpfr_pow, x, y); }); }
}

#endif
