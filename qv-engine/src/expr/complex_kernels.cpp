// Complex arithmetic on (re, im) pairs of doubles. Each kernel keeps a real argument on the real
// axis exactly (imaginary part 0, not a rounding residue), which the solver relies on.
#include <cmath>

#include "expr/expr.hpp"

namespace qv {

double complex_abs(ComplexValue z) { return std::hypot(z.re, z.im); }

ComplexValue complex_mul(ComplexValue z, ComplexValue w) {
  const double a = z.re, b = z.im, c = w.re, d = w.im;
  // NaN compares unequal to 0, so it counts as non-zero here.
  if (b != 0 || d != 0) return {a * c - b * d, c * b + a * d};
  return {a * c, 0.0};
}

ComplexValue complex_log(ComplexValue z) {
  if (z.re > 0 && z.im == 0) return {std::log(z.re), 0.0};
  return {std::log(complex_abs(z)), std::atan2(z.im, z.re)};
}

ComplexValue complex_pow(ComplexValue z, ComplexValue w) {
  const double a = z.re, b = z.im, c = w.re, d = w.im;
  if (b == 0 && d == 0) {
    if (a > 0 || c == std::trunc(c)) return {std::pow(a, c), 0.0};
    if (a == 0) return c > 0 ? ComplexValue{0.0, 0.0} : ComplexValue{INFINITY, 0.0};
  } else if (b == 0 && a == 0) {
    return c > 0 ? ComplexValue{0.0, 0.0} : ComplexValue{NAN, 0.0};
  }
  ComplexValue l = complex_log(z);
  if (d == 0 && l.im == 0) return {std::exp(c * l.re), 0.0};
  double r = std::exp(c * l.re - d * l.im);
  double t = l.re * d + c * l.im;
  if (t == 0) return {r, 0.0};
  return {r * std::cos(t), r * std::sin(t)};
}

ComplexValue complex_sin(ComplexValue z) {
  if (z.im == 0) return {std::sin(z.re), 0.0};
  return {std::sin(z.re) * std::cosh(z.im), std::cos(z.re) * std::sinh(z.im)};
}

ComplexValue complex_cos(ComplexValue z) {
  if (z.im == 0) return {std::cos(z.re), 0.0};
  return {std::cos(z.re) * std::cosh(z.im), -(std::sin(z.re) * std::sinh(z.im))};
}

ComplexValue complex_exp(ComplexValue z) {
  if (z.im == 0) return {std::exp(z.re), 0.0};
  return {std::exp(z.re) * std::cos(z.im), std::exp(z.re) * std::sin(z.im)};
}

namespace {

// log(i*z + sqrt(1 - z*z)). 1 - z*z is formed as (1 - re, 0 - im), so for a real z beyond [-1, 1]
// the imaginary part is +0 and the square root lands on the upper side of the cut: asin(2) has
// imaginary part -log(2 + sqrt 3).
ComplexValue arcsine_log(ComplexValue z) {
  ComplexValue square = complex_mul(z, z);
  ComplexValue s = complex_pow({1.0 - square.re, 0.0 - square.im}, {0.5, 0.0});
  return complex_log({s.re - z.im, s.im + z.re});
}

}  // namespace

ComplexValue complex_asin(ComplexValue z) {
  if (z.im == 0 && std::fabs(z.re) <= 1) return {std::asin(z.re), 0.0};
  ComplexValue l = arcsine_log(z);
  return {l.im, -l.re};
}

ComplexValue complex_acos(ComplexValue z) {
  if (z.im == 0 && std::fabs(z.re) <= 1) return {std::acos(z.re), 0.0};
  ComplexValue l = arcsine_log(z);
  return {1.5707963267948966 - l.im, l.re};
}

}  // namespace qv
