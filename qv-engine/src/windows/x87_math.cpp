// The x87 evaluations and their error bounds. Every bound below is relative to the result and
// counts, besides kInstruction for each transcendental instruction, each rounding of a long double
// operation (2^-64 relative) and of the constants; the rounding test then adds room for its own two
// roundings.
#include "windows/x87_math.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace qv::x87 {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

using ld = long double;

// ---------------------------------------------------------------------------------------------
// The instructions

ld fsin(ld x) {
  asm("fsin" : "+t"(x));
  return x;
}
ld fcos(ld x) {
  asm("fcos" : "+t"(x));
  return x;
}
ld ftan(ld x) {
  ld one, tangent;
  asm("fptan" : "=t"(one), "=u"(tangent) : "0"(x));
  (void)one;
  return tangent;
}
// atan(y / x) in the quadrant of (x, y), as atan2.
ld fpatan(ld y, ld x) {
  ld r;
  asm("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}
// y * log2(x), x > 0.
ld fyl2x(ld x, ld y) {
  ld r;
  asm("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}
// y * log2(1 + x), |x| < 1 - sqrt(2)/2.
ld fyl2xp1(ld x, ld y) {
  ld r;
  asm("fyl2xp1" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}
// 2^x - 1, |x| <= 1.
ld f2xm1(ld x) {
  asm("f2xm1" : "+t"(x));
  return x;
}
// x * 2^n, n an integer: exact while in range.
ld fscale(ld x, ld n) {
  ld r;
  asm("fscale" : "=t"(r) : "0"(x), "u"(n));
  return r;
}
ld fsqrt(ld x) {
  asm("fsqrt" : "+t"(x));
  return x;
}
// The nearest integer (ties to even).
ld frndint(ld x) {
  asm("frndint" : "+t"(x));
  return x;
}
ld fabsl_(ld x) { return x < 0 ? -x : x; }

// The error assumed of one transcendental instruction (fsin, fcos, fptan, fpatan, fyl2x, fyl2xp1,
// f2xm1), relative to its result: twice the one ulp (2^-63) measured on one maker's processors, as
// the two makers document their accuracy differently, so that a processor whose instructions are
// a little worse still never gets a wrong last bit (it only falls back to MPFR a little more often).
// fsqrt, fscale and frndint are exact or correctly rounded on every processor.
constexpr ld kInstruction = 0x1p-62L;

constexpr ld kLn2 = 0xb17217f7d1cf79acp-64L;
constexpr ld kHalfLn2 = 0xb17217f7d1cf79acp-65L;
constexpr ld kLog2e = 0xb8aa3b295c17f0bcp-63L;
constexpr ld kTwoOverPi = 0xa2f9836e4e44152ap-64L;
constexpr ld kQuarterPi = 0xc90fdaa22168c235p-64L;
// pi/2 in three parts: the first two of 44 bits, so that their products with a quotient below 2^20
// are exact; the sum is within 2^-155 of pi/2.
constexpr ld kHalfPi1 = 0xc90fdaa2216p-43L;
constexpr ld kHalfPi2 = 0x8c234c4c662p-87L;
constexpr ld kHalfPi3 = 0x8b80dc1cd129024ep-151L;
// ln 2 in two parts: the first of 50 bits (its products with an exponent below 2^11 are exact); the
// sum is within 2^-116 of ln 2.
constexpr ld kLn2Hi = 0x2c5c85fdf473dp-50L;
constexpr ld kLn2Lo = 0xe6af278ece600fccp-114L;
// 1 - sqrt(2)/2, below which fyl2xp1 takes its argument.
constexpr ld kLog1pLimit = 0.29L;

// The double that every value within eps * |v| of v rounds to, when they all round to one that is
// normal and finite.
std::optional<double> round_if_sure(ld v, ld eps) {
  // The bounds themselves are rounded: 2^-62 of room for that.
  const ld room = fabsl_(v) * (eps + 0x1p-62L);
  const double lo = static_cast<double>(v - room);
  const double hi = static_cast<double>(v + room);
  if (lo != hi || !(std::fabs(lo) >= 0x1p-1021) || std::isinf(lo)) return std::nullopt;
  return lo;
}

// scale * log2(1 + a) for a >= 0 (scale ln 2 or ln 2 / 2), with `err` the bound on its relative
// error from the evaluation itself; for a >= 0 it passes on at most the relative error of a, which
// the caller adds.
ld log1p_of(ld a, ld scale, ld& err) {
  if (a < kLog1pLimit) {
    err = kInstruction + 0x1p-64L;  // the instruction and the constant
    return fyl2xp1(a, scale);
  }
  // 1 + a rounded (2^-64 of 1 + a, at most 2^-61 of ln(1 + a) for a >= 0.29).
  err = kInstruction + 0x1p-64L + 0x1p-61L;
  return fyl2x(1 + a, scale);
}

// ---------------------------------------------------------------------------------------------
// The functions

// x = k * pi/2 + r with |r| <= pi/4 (a little more after rounding); none past 2^19, where the
// quotient would no longer fit the exact products.
struct Reduced {
  ld r;
  long quadrant;
};
std::optional<Reduced> reduce(double x) {
  const ld lx = x;
  if (fabsl_(lx) <= kQuarterPi) return Reduced{lx, 0};
  if (!(std::fabs(x) < 0x1p19)) return std::nullopt;
  const ld k = frndint(lx * kTwoOverPi);
  // x - k*p1 is exact (both within a factor of two); the second part's difference is carried in
  // two pieces, and the third's product, 2^-100 of x at most, is rounded.
  const ld s = lx - k * kHalfPi1;
  const ld p2 = k * kHalfPi2;
  const ld hi = s - p2;
  const ld back = hi - s;
  const ld lo = (s - (hi - back)) - (p2 + back);
  const ld r = hi + (lo - k * kHalfPi3);
  return Reduced{r, static_cast<long>(k)};
}

// The reduced argument's error: 2^-64 of r from its last rounding, and 2^-120 absolutely (the
// parts' products and the tail of pi/2), so its relative error grows when r is tiny.
ld reduction_error(const Reduced& red) {
  if (red.quadrant == 0) return 0;
  return 0x1p-64L + 0x1p-120L / fabsl_(red.r);
}

[[gnu::noinline]] std::optional<double> eval_sin_cos(double x, bool cosine) {
  if (!std::isfinite(x) || x == 0) return std::nullopt;
  const std::optional<Reduced> red = reduce(x);
  if (!red) return std::nullopt;
  const long q = (red->quadrant + (cosine ? 1 : 0)) & 3;
  // sin(r) passes on r's relative error, cos(r) (|r| <= pi/4) at most as much.
  const ld v = (q & 1) ? fcos(red->r) : fsin(red->r);
  return round_if_sure((q & 2) ? -v : v, kInstruction + reduction_error(*red) + 0x1p-64L);
}

[[gnu::noinline]] std::optional<double> eval_tan(double x) {
  if (!std::isfinite(x) || x == 0) return std::nullopt;
  const std::optional<Reduced> red = reduce(x);
  if (!red) return std::nullopt;
  ld v = ftan(red->r);
  // tan passes on r's relative error times r(1 + tan^2 r)/tan r <= 2 for |r| <= pi/4.
  ld eps = kInstruction + 2 * reduction_error(*red);
  if (red->quadrant & 1) {
    v = -1 / v;
    eps += 0x1p-64L;
  }
  return round_if_sure(v, eps);
}

[[gnu::noinline]] std::optional<double> eval_atan2(double y, double x) {
  if (!std::isfinite(x) || !std::isfinite(y) || y == 0 || x == 0) return std::nullopt;
  return round_if_sure(fpatan(y, x), kInstruction);
}

// asin and acos as angles of (s, x) with s = sqrt((1 - x)(1 + x)), whose error of 2.5 * 2^-64 the
// angle passes on at most; with the instruction's 4 * 2^-64, within 2^-61.
[[gnu::noinline]] std::optional<double> eval_asin_acos(double x, bool cosine) {
  if (!(std::fabs(x) <= 1) || x == 0) return std::nullopt;
  const ld lx = x;
  const ld s = fsqrt((1 - lx) * (1 + lx));
  return round_if_sure(cosine ? fpatan(s, lx) : fpatan(lx, s), 0x1p-61L);
}

[[gnu::noinline]] std::optional<double> eval_asinh(double x) {
  if (!std::isfinite(x) || x == 0) return std::nullopt;
  const ld t = fabsl_(ld(x));
  // asinh t = ln(1 + t + t^2/(1 + sqrt(1 + t^2))), the argument within 5 * 2^-64 after its
  // roundings.
  const ld a = t + t * t / (1 + fsqrt(1 + t * t));
  ld err = 0;
  const ld v = log1p_of(a, kLn2, err);
  return round_if_sure(x < 0 ? -v : v, err + 0x1p-61L);
}

[[gnu::noinline]] std::optional<double> eval_acosh(double x) {
  if (!(x > 1) || std::isinf(x)) return std::nullopt;
  const ld lx = x;
  ld err = 0, v;
  if (x < 2) {
    // acosh x = ln(1 + t + sqrt(t(2 + t))), t = x - 1 exact; the argument within 2^-62.
    const ld t = lx - 1;
    v = log1p_of(t + fsqrt(t * (2 + t)), kLn2, err);
    err += 0x1p-62L;
  } else {
    // ln(x + sqrt(x^2 - 1)) with x + sqrt(...) >= 3.7 within 2^-62: at most 2^-62 of its logarithm.
    v = fyl2x(lx + fsqrt(lx * lx - 1), kLn2);
    err = kInstruction + 0x1p-64L + 0x1p-62L;
  }
  return round_if_sure(v, err);
}

[[gnu::noinline]] std::optional<double> eval_atanh(double x) {
  if (!(std::fabs(x) < 1) || x == 0) return std::nullopt;
  const ld t = fabsl_(ld(x));
  // atanh t = ln(1 + 2t/(1 - t)) / 2, the argument within 2^-63 after two roundings.
  ld err = 0;
  const ld v = log1p_of(2 * t / (1 - t), kHalfLn2, err);
  return round_if_sure(x < 0 ? -v : v, err + 0x1p-63L);
}

[[gnu::noinline]] std::optional<double> eval_expm1(double x) {
  if (!std::isfinite(x) || x == 0 || std::fabs(x) > 746) return std::nullopt;
  const ld lx = x;
  const ld n = frndint(lx * kLog2e);
  if (n == 0) {
    // 2^t - 1 with t = x log2 e within 2^-63: the result within 2^-62.8 of that, and the
    // instruction's error.
    return round_if_sure(f2xm1(lx * kLog2e), kInstruction + 0x1p-62L);
  }
  // x - n ln 2 in two steps, the first exact; then 2^(r log2 e) within 2^-62 of e^r (t = r log2 e
  // within 1.5 * 2^-64 absolutely: 0.52 * 2^-63 of 2^t; the instruction's error on 2^t - 1, at
  // most 0.42 of 2^t: 0.83 * 2^-63; adding 1: 0.5 * 2^-63), scaled exactly, and 1 taken away, which
  // multiplies the relative error by at most 3.42 (|x| > 0.34) and adds 2^-64: within 2^-60.
  const ld r = (lx - n * kLn2Hi) - n * kLn2Lo;
  const ld er = f2xm1(r * kLog2e) + 1;
  return round_if_sure(fscale(er, n) - 1, 0x1p-60L);
}

[[gnu::noinline]] std::optional<double> eval_hypot(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  const ld lx = x, ly = y;
  // Each square rounded (2^-64 of it, so the two together 2^-64 of their sum, both being positive)
  // and the sum rounded: 2^-63 of the sum of squares, halved by the root to 2^-64; the root's own
  // rounding, 2^-64; and half of 2^-64 again for the products of these errors: 2.5 * 2^-64.
  return round_if_sure(fsqrt(lx * lx + ly * ly), 0x1p-63L + 0x1p-65L);
}

[[gnu::noinline]] std::optional<double> eval_pow(double x, double y) {
  if (!(x > 0) || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  // x = 2^e * m, m in [sqrt(1/2), sqrt(2)): x^y = 2^(y e + y log2 m). y*e is exact (53 + 11 bits).
  // frexp by the bits for normal x (the runtime's is a call of its own).
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  int e = biased - 1022;
  ld m;
  if (biased == 0) {
    m = std::frexp(x, &e);
  } else {
    bits = (bits & 0x000FFFFFFFFFFFFFu) | (std::uint64_t{1022} << 52);
    double fraction = 0;
    std::memcpy(&fraction, &bits, sizeof fraction);
    m = fraction;
  }
  if (m < 0.70710678118654752440L) {
    m *= 2;
    --e;
  }
  const ld L = fabsl_(m - 1) < kLog1pLimit ? fyl2xp1(m - 1, 1) : fyl2x(m, 1);
  const ld ly = y;
  const ld A = ly * e;
  const ld B = ly * L;
  // Results beyond the double range are the caller's; so are exponents whose error would be too
  // large for the test to pass.
  if (!(fabsl_(A) < 0x1p20L) || !(fabsl_(B) < 0x1p20L)) return std::nullopt;
  // The exponent A + B as an integer n and a fraction g, |g| <= 1/2: A's fraction is exact, the
  // sum with B rounded once. Its error: B's (log2 m within the instruction's error, the product
  // rounded: 2.5 * 2^-63 of B) and the sum's 2^-64 of at most |B| + 1/2.
  const ld n1 = frndint(A);
  const ld f = (A - n1) + B;
  const ld n2 = frndint(f);
  const ld g = f - n2;
  const ld exponent_error = fabsl_(B) * (kInstruction + 0x1p-64L) + (fabsl_(B) + 0.5L) * 0x1p-64L;
  const ld v = fscale(f2xm1(g) + 1, n1 + n2);
  // 2^g within 2^-62 (the instruction's error on 2^g - 1, at most 0.42 of 2^g, and the sum's
  // 2^-64); the exponent's error times ln 2 (below 0.7).
  return round_if_sure(v, 0x1p-62L + exponent_error * 0.7L);
}

// The instructions must run in 64-bit precision, rounding to nearest; a thread whose control word
// says otherwise (Windows starts threads in 53-bit precision) has it set for the call. The
// evaluation is a call of its own, which the compiler does not move across the control word's loads.
template <typename Eval>
std::optional<double> extended(Eval eval) {
  unsigned short saved = 0;
  asm volatile("fnstcw %0" : "=m"(saved));
  if ((saved & 0x0F00) == 0x0300) return eval();
  const unsigned short wanted = static_cast<unsigned short>((saved & ~0x0F00) | 0x0300);
  asm volatile("fldcw %0" : : "m"(wanted) : "memory");
  const std::optional<double> out = eval();
  asm volatile("fldcw %0" : : "m"(saved) : "memory");
  return out;
}

}  // namespace

std::optional<double> sin(double x) { return extended([&] { return eval_sin_cos(x, false); }); }
std::optional<double> cos(double x) { return extended([&] { return eval_sin_cos(x, true); }); }
std::optional<double> tan(double x) { return extended([&] { return eval_tan(x); }); }
std::optional<double> asin(double x) { return extended([&] { return eval_asin_acos(x, false); }); }
std::optional<double> acos(double x) { return extended([&] { return eval_asin_acos(x, true); }); }
std::optional<double> atan(double x) { return extended([&] { return eval_atan2(x, 1.0); }); }
std::optional<double> atan2(double y, double x) { return extended([&] { return eval_atan2(y, x); }); }
std::optional<double> asinh(double x) { return extended([&] { return eval_asinh(x); }); }
std::optional<double> acosh(double x) { return extended([&] { return eval_acosh(x); }); }
std::optional<double> atanh(double x) { return extended([&] { return eval_atanh(x); }); }
std::optional<double> expm1(double x) { return extended([&] { return eval_expm1(x); }); }
std::optional<double> hypot(double x, double y) { return extended([&] { return eval_hypot(x, y); }); }
std::optional<double> pow(double x, double y) { return extended([&] { return eval_pow(x, y); }); }

#else

std::optional<double> sin(double) { return std::nullopt; }
std::optional<double> cos(double) { return std::nullopt; }
std::optional<double> tan(double) { return std::nullopt; }
std::optional<double> asin(double) { return std::nullopt; }
std::optional<double> acos(double) { return std::nullopt; }
std::optional<double> atan(double) { return std::nullopt; }
std::optional<double> atan2(double, double) { return std::nullopt; }
std::optional<double> asinh(double) { return std::nullopt; }
std::optional<double> acosh(double) { return std::nullopt; }
std::optional<double> atanh(double) { return std::nullopt; }
std::optional<double> expm1(double) { return std::nullopt; }
std::optional<double> hypot(double, double) { return std::nullopt; }
std::optional<double> pow(double, double) { return std::nullopt; }

#endif

}  // namespace qv::x87
