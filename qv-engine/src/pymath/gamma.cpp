// gamma and lgamma by Lanczos' approximation with g = 6.0246800407767296, as Python computes them,
// so that results match CPython's bit for bit on the same C library.
#include <cmath>

#include "pymath/pymath.hpp"

namespace qv {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLogPi = 1.1447298858494002;
constexpr double kLanczosG = 6.024680040776729583740234375;
constexpr double kLanczosGMinusHalf = 5.524680040776729583740234375;

constexpr int kLanczosN = 13;
// Coefficients run from x^0 upwards, in step with kLanczosDen. The loops in lanczos_sum rely on
// that shared order and length.
constexpr double kLanczosNum[kLanczosN] = {
    23531376880.41076,  42919803642.6491,   35711959237.35567,  17921034426.03721, 6039542586.352028,
    1439720407.3117216, 248874557.86205417, 31426415.585400194, 2876370.6289353725, 186056.26539522348,
    8071.672002365816,  210.82427775157936, 2.5066282746310002};
// x(x+1)...(x+11) expanded: the coefficients of x^0 .. x^12.
constexpr double kLanczosDen[kLanczosN] = {0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0,
                                           45995730.0, 13339535.0, 2637558.0,   357423.0,    32670.0,
                                           1925.0,     66.0,       1.0};

// (n - 1)! for n = 1 .. 23, all exact in a double.
constexpr int kExactGammaCount = 23;
// Indexed by x - 1: gamma(5) reads entry 4, which is 24.
constexpr double kFactorials[kExactGammaCount] = {
    1.0,         1.0,          2.0,           6.0,            24.0,            120.0,
    720.0,       5040.0,       40320.0,       362880.0,       3628800.0,       39916800.0,
    479001600.0, 6227020800.0, 87178291200.0, 1307674368000.0, 20922789888000.0, 355687428096000.0,
    6402373705728000.0, 121645100408832000.0, 2432902008176640000.0, 51090942171709440000.0,
    1124000727777607680000.0};

}  // namespace

double lanczos_sum(double x) {
  double num = 0.0;
  double den = 0.0;
  // Small arguments in x, large ones in 1/x so that nothing overflows.
  if (x < 5.0) {
    for (int i = kLanczosN - 1; i >= 0; --i) {
      num = num * x + kLanczosNum[i];
      den = den * x + kLanczosDen[i];
    }
  } else {
    // Dividing both polynomials by x^12 leaves their quotient unchanged. In powers of 1/x the x^0
    // coefficient has the highest power, so this loop runs the opposite way to the one above.
    for (int i = 0; i < kLanczosN; ++i) {
      num = num / x + kLanczosNum[i];
      den = den / x + kLanczosDen[i];
    }
  }
  return num / den;
}

// Reducing |x| modulo 2 is exact, and rounding 2y picks a case whose sin or cos argument lies
// within pi/4 of zero. For x = 2.5, y is 0.5 and n is 1, giving cos(0) = 1; for x = 3, y is 1 and
// n is 2, giving sin(0) = 0.
double sin_pi(double x) {
  double y = std::fmod(std::fabs(x), 2.0);
  auto n = static_cast<int>(std::round(2.0 * y));
  double r = 0.0;
  switch (n) {
    case 0:
      r = std::sin(kPi * y);
      break;
    case 1:
      r = std::cos(kPi * (y - 0.5));
      break;
    case 2:
      r = std::sin(kPi * (1.0 - y));
      break;
    case 3:
      r = -std::cos(kPi * (y - 1.5));
      break;
    default:
      r = std::sin(kPi * (y - 2.0));
      break;
  }
  // Sine is odd, so the sign dropped by fabs is put back here.
  return std::copysign(1.0, x) * r;
}

MathResult math_gamma(double x) {
  if (!std::isfinite(x)) {
    if (std::isnan(x) || x > 0) return x;
    return MathError::Domain;
  }
  // Zero must be caught before the integer test, which would otherwise index the table at -1.
  if (x == 0.0) return MathError::Domain;
  if (x == std::floor(x)) {
    if (x < 0.0) return MathError::Domain;
    if (x <= kExactGammaCount) return kFactorials[static_cast<int>(x) - 1];
  }
  double a = std::fabs(x);
  // Near zero gamma(x) is 1/x to double precision. The reciprocal itself can overflow, as for x =
  // 1e-310.
  if (a < 1e-20) {
    double r = 1.0 / x;
    if (std::isinf(r)) return MathError::Range;
    return r;
  }
  if (a > 200.0) {
    // Negative integers have already returned, so sin_pi is not zero here. The quotient is a zero
    // whose sign follows gamma: -200.5 gives -0.0.
    if (x < 0.0) return 0.0 / sin_pi(x);
    return MathError::Range;
  }
  double y = a + kLanczosGMinusHalf;
  // z recovers the rounding error made in y by subtracting the larger addend first. Scaled by g /
  // y, it becomes the relative correction applied to r in both branches.
  double z = a > kLanczosGMinusHalf ? (y - a) - kLanczosGMinusHalf : (y - kLanczosGMinusHalf) - a;
  z = z * kLanczosG / y;
  double r = 0.0;
  if (x < 0.0) {
    // Reflection: gamma(-a) = -pi / (a * sin(pi * a) * gamma(a)). Factors that the positive branch
    // multiplies by are therefore divided by here, and the reverse.
    r = -kPi / sin_pi(a) / a * std::exp(y) / lanczos_sum(a);
    r -= z * r;
    if (a < 140.0) {
      r /= std::pow(y, a - 0.5);
    } else {
      double s = std::pow(y, a / 2.0 - 0.25);
      r /= s;
      r /= s;
    }
  } else {
    r = lanczos_sum(a) / std::exp(y);
    r += z * r;
    if (a < 140.0) {
      r *= std::pow(y, a - 0.5);
    } else {
      // The full power can overflow although the result fits, so it is applied as two equal
      // halves. For a = 150 the exponent 149.5 is split into 74.75 twice, with exp(y) already
      // divided out.
      double s = std::pow(y, a / 2.0 - 0.25);
      r *= s;
      r *= s;
    }
  }
  if (std::isinf(r)) return MathError::Range;
  return r;
}

MathResult math_lgamma(double x) {
  if (std::isnan(x)) return x;
  // Both infinities give positive infinity, unlike math_gamma, which refuses the negative one.
  if (std::isinf(x)) return HUGE_VAL;
  // Integers up to 2 are settled exactly: zero and below are poles, and gamma(1) = gamma(2) = 1
  // has logarithm 0.
  if (x == std::floor(x) && x <= 2.0) {
    if (x <= 0.0) return MathError::Domain;
    return 0.0;
  }
  double a = std::fabs(x);
  if (a < 1e-20) return -std::log(a);
  double r = std::log(lanczos_sum(a)) - kLanczosG;
  // This is the logarithm of the formula in math_gamma. With y = a + g - 0.5, the terms -y + (a -
  // 0.5) * log(y) regroup as -g + (a - 0.5) * (log(y) - 1), so no large power is formed.
  r += (a - 0.5) * (std::log(a + kLanczosG - 0.5) - 1.0);
  // The reflection formula in logarithms. The absolute value of the sine makes this the logarithm
  // of |gamma(x)|.
  if (x < 0.0) r = kLogPi - std::log(std::fabs(sin_pi(a))) - std::log(a) - r;
  if (std::isinf(r)) return MathError::Range;
  return r;
}

}  // namespace qv
