// The fast evaluations against MPFR's correctly rounded values: every answer they give must be the
// correctly rounded double, over random arguments of each function's whole useful range and over
// arguments where rounding is hardest (results that are doubles or exact midpoints, arguments next
// to multiples of pi/2, near the ends of a domain, tiny and huge), also in a thread whose x87 unit
// rounds to 53 bits. They must answer most of the time, or they would not be fast. In the Windows
// build the math functions themselves (which fall back to MPFR) are checked the same way.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "windows/x87_math.hpp"

namespace {

using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

double rounded(mpfr_ptr r, int inexact) {
  inexact = mpfr_check_range(r, inexact, MPFR_RNDN);
  mpfr_subnormalize(r, inexact, MPFR_RNDN);
  return mpfr_get_d(r, MPFR_RNDN);
}

// The double format's exponent range while it lives.
struct DoubleRange {
  mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
  DoubleRange() {
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
  }
  ~DoubleRange() {
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
  }
};

double exact(Unary f, double x) {
  const DoubleRange range;
  mpfr_t r, a;
  mpfr_inits2(53, r, a, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, x, MPFR_RNDN);
  const double out = rounded(r, f(r, a, MPFR_RNDN));
  mpfr_clears(r, a, static_cast<mpfr_ptr>(nullptr));
  return out;
}

double exact(Binary f, double x, double y) {
  const DoubleRange range;
  mpfr_t r, a, b;
  mpfr_inits2(53, r, a, b, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, x, MPFR_RNDN);
  mpfr_set_d(b, y, MPFR_RNDN);
  const double out = rounded(r, f(r, a, b, MPFR_RNDN));
  mpfr_clears(r, a, b, static_cast<mpfr_ptr>(nullptr));
  return out;
}

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

struct Function {
  const char* name;
  std::function<std::optional<double>(double, double)> fast;
  std::function<double(double, double)> exact;
  std::function<double(double, double)> library;  // the program's own (Windows: the replacement)
};

std::vector<Function> functions() {
  auto unary = [](const char* name, std::optional<double> (*fast)(double), Unary f, double (*lib)(double)) {
    return Function{name, [fast](double x, double) { return fast(x); },
                    [f](double x, double) { return exact(f, x); }, [lib](double x, double) { return lib(x); }};
  };
  auto binary = [](const char* name, std::optional<double> (*fast)(double, double), Binary f,
                   double (*lib)(double, double)) {
    return Function{name, fast, [f](double x, double y) { return exact(f, x, y); }, lib};
  };
  using Lib1 = double (*)(double);
  using Lib2 = double (*)(double, double);
  return {
      unary("sin", qv::x87::sin, mpfr_sin, static_cast<Lib1>(std::sin)),
      unary("cos", qv::x87::cos, mpfr_cos, static_cast<Lib1>(std::cos)),
      unary("tan", qv::x87::tan, mpfr_tan, static_cast<Lib1>(std::tan)),
      unary("asin", qv::x87::asin, mpfr_asin, static_cast<Lib1>(std::asin)),
      unary("acos", qv::x87::acos, mpfr_acos, static_cast<Lib1>(std::acos)),
      unary("atan", qv::x87::atan, mpfr_atan, static_cast<Lib1>(std::atan)),
      unary("asinh", qv::x87::asinh, mpfr_asinh, static_cast<Lib1>(std::asinh)),
      unary("acosh", qv::x87::acosh, mpfr_acosh, static_cast<Lib1>(std::acosh)),
      unary("atanh", qv::x87::atanh, mpfr_atanh, static_cast<Lib1>(std::atanh)),
      unary("expm1", qv::x87::expm1, mpfr_expm1, static_cast<Lib1>(std::expm1)),
      binary("atan2", qv::x87::atan2, mpfr_atan2, static_cast<Lib2>(std::atan2)),
      binary("hypot", qv::x87::hypot, mpfr_hypot, static_cast<Lib2>(std::hypot)),
      binary("pow", qv::x87::pow, mpfr_pow, static_cast<Lib2>(std::pow)),
  };
}

const Function& named(const std::string& name) {
  static const std::vector<Function> all = functions();
  for (const Function& f : all)
    if (name == f.name) return f;
  throw std::logic_error("no function " + name);
}

// Arguments: log-uniform magnitudes in [lo, hi] with either sign, or uniform in [lo, hi].
struct Draw {
  std::mt19937_64 rng{20261213};
  double log_uniform(double lo, double hi, bool either_sign) {
    std::uniform_real_distribution<double> d(std::log(lo), std::log(hi));
    const double v = std::exp(d(rng));
    return either_sign && (rng() & 1) ? -v : v;
  }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
};

// Checks every fast answer; returns the share of arguments answered.
double check(const Function& f, const std::vector<std::pair<double, double>>& args) {
  std::size_t answered = 0;
  int reported = 0;
  for (const auto& [x, y] : args) {
    const std::optional<double> fast = f.fast(x, y);
    if (!fast) continue;
    ++answered;
    const double want = f.exact(x, y);
    if (!same(*fast, want) && reported++ < 10)
      ADD_FAILURE() << f.name << "(" << std::hexfloat << x << ", " << y << ") = " << *fast << ", correctly rounded "
                    << want;
  }
  return args.empty() ? 1.0 : static_cast<double>(answered) / static_cast<double>(args.size());
}

struct Range {
  const char* function;
  std::function<std::pair<double, double>(Draw&)> draw;
  double answered_at_least;  // the share of arguments the fast path must answer
};

std::vector<Range> ranges() {
  return {
      {"sin", [](Draw& d) { return std::pair(d.log_uniform(1e-20, 4e5, true), 0.0); }, 0.97},
      {"cos", [](Draw& d) { return std::pair(d.log_uniform(1e-20, 4e5, true), 0.0); }, 0.97},
      {"tan", [](Draw& d) { return std::pair(d.log_uniform(1e-20, 4e5, true), 0.0); }, 0.97},
      {"asin", [](Draw& d) { return std::pair(d.uniform(-1, 1), 0.0); }, 0.97},
      {"acos", [](Draw& d) { return std::pair(d.uniform(-1, 1), 0.0); }, 0.97},
      {"atan", [](Draw& d) { return std::pair(d.log_uniform(1e-30, 1e30, true), 0.0); }, 0.97},
      {"asinh", [](Draw& d) { return std::pair(d.log_uniform(1e-30, 1e300, true), 0.0); }, 0.97},
      {"acosh", [](Draw& d) { return std::pair(1 + d.log_uniform(1e-15, 1e300, false), 0.0); }, 0.97},
      {"atanh", [](Draw& d) { return std::pair(d.uniform(-1, 1), 0.0); }, 0.97},
      {"expm1", [](Draw& d) { return std::pair(d.log_uniform(1e-30, 700, true), 0.0); }, 0.97},
      {"atan2", [](Draw& d) { return std::pair(d.log_uniform(1e-100, 1e100, true), d.log_uniform(1e-100, 1e100, true)); },
       0.97},
      {"hypot", [](Draw& d) { return std::pair(d.log_uniform(1e-150, 1e150, true), d.log_uniform(1e-150, 1e150, true)); },
       0.97},
      {"pow", [](Draw& d) { return std::pair(d.log_uniform(1e-10, 1e10, false), d.log_uniform(1e-3, 30, true)); }, 0.97},
      // Powers of ten and of the gas constant as the chemistry model takes them.
      {"pow", [](Draw& d) { return std::pair(10.0, d.uniform(-30, 30)); }, 0.9},
      {"pow", [](Draw& d) { return std::pair(d.uniform(0.01, 50), d.uniform(-4, 4)); }, 0.97},
  };
}

// Also prints the share of each range left to MPFR, the price of the bounds.
TEST(X87Math, RandomArgumentsAreCorrectlyRoundedAndMostlyAnswered) {
  Draw draw;
  std::size_t all = 0;
  double left = 0;
  for (const Range& range : ranges()) {
    std::vector<std::pair<double, double>> args(20000);
    for (auto& a : args) a = range.draw(draw);
    const double answered = check(named(range.function), args);
    EXPECT_GE(answered, range.answered_at_least) << range.function;
    std::printf("%-6s left to MPFR: %.3f %%\n", range.function, 100 * (1 - answered));
    left += (1 - answered) * static_cast<double>(args.size());
    all += args.size();
  }
  std::printf("all    left to MPFR: %.3f %%\n", 100 * left / static_cast<double>(all));
}

// Arguments next to which rounding is hardest.
std::vector<std::pair<std::string, std::pair<double, double>>> hard_cases() {
  std::vector<std::pair<std::string, std::pair<double, double>>> out;
  auto add = [&](const char* f, double x, double y = 0) { out.push_back({f, {x, y}}); };
  // The doubles next to multiples of pi/2, where the reduced argument is tiny.
  for (int k = 1; k < 2000; k += 7) {
    const double multiple = static_cast<double>(k) * 1.5707963267948966;
    for (double v : {std::nextafter(multiple, 0.0), multiple, std::nextafter(multiple, 1e9)})
      for (const char* f : {"sin", "cos", "tan"}) add(f, v), add(f, -v);
  }
  for (double x : {0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 0x1.921fb54442d18p-1, 0x1.921fb54442d19p-1,
                   0x1p-1022, 0x1p-1074, 0x1p-30, 355.0, 103993.0, 0x1p19, 0x1.fffffffffffffp18, 1e22, 1e300})
    for (const char* f : {"sin", "cos", "tan", "atan", "asinh", "expm1"}) add(f, x), add(f, -x);
  // Domain ends.
  for (double x : {1.0, std::nextafter(1.0, 0.0), 0.5, std::nextafter(0.5, 1.0), 0x1p-1000, 0x1p-1074, 0.0, -0.0})
    for (const char* f : {"asin", "acos", "atanh"}) add(f, x), add(f, -x);
  for (double x : {1.0, std::nextafter(1.0, 2.0), 1 + 0x1p-40, 2.0, std::nextafter(2.0, 0.0), 1e308, 0.5})
    add("acosh", x);
  for (double x : {709.782712893384, 709.79, -37.5, -745.2, -800.0, 0x1p-1060, 0.34657359027997264, -0.34657359027997264})
    add("expm1", x);
  // Powers whose value is a double, or exactly halfway between two (5^23 is odd and above 2^53).
  for (double b : {2.0, 3.0, 5.0, 10.0, 0.5, 0.1, 7.0})
    for (double e : {0.0, 1.0, 2.0, 3.0, 10.0, 22.0, 23.0, -1.0, -2.0, 0.5, -0.5, 1.5, 1e-300})
      add("pow", b, e);
  for (double b : {4.0, 9.0, 16.0, 1e-300, 1e300, 0x1p-1074, 1 + 0x1p-52, 1 - 0x1p-53})
    for (double e : {0.5, 0.25, 1.5, -0.5, 1e10, -1e10, 1e15, 0.0})
      add("pow", b, e);
  add("pow", 5.0, 23.0);
  add("pow", 0x1.0000001p0, 0x1p28);
  for (double x : {3.0, 0x1p-600, 0x1p600, 0x1p-1074, 1e-300, 0x1.fffffffffffffp1023})
    for (double y : {4.0, 0x1p-600, 0x1p600, 0.0})
      add("hypot", x, y), add("atan2", x, y), add("atan2", -x, y), add("atan2", y, -x);
  return out;
}

TEST(X87Math, HardArgumentsAreCorrectlyRounded) {
  for (const auto& [name, args] : hard_cases()) check(named(name), {args});
}

#if defined(__x86_64__) && defined(__GNUC__)
// Windows starts threads with the x87 unit rounding to 53 bits: the evaluations set 64 bits for
// their time and put the caller's control word back.
TEST(X87Math, CorrectUnderA53BitControlWordWhichIsKept) {
  unsigned short saved = 0;
  asm volatile("fnstcw %0" : "=m"(saved));
  const unsigned short double_precision = static_cast<unsigned short>((saved & ~0x0300) | 0x0200);
  asm volatile("fldcw %0" : : "m"(double_precision) : "memory");
  Draw draw;
  for (const Range& range : ranges()) {
    std::vector<std::pair<double, double>> args(500);
    for (auto& a : args) a = range.draw(draw);
    EXPECT_GE(check(named(range.function), args), range.answered_at_least - 0.05) << range.function;
  }
  unsigned short after = 0;
  asm volatile("fnstcw %0" : "=m"(after));
  asm volatile("fldcw %0" : : "m"(saved) : "memory");
  EXPECT_EQ(after, double_precision);
}
#endif

#ifdef _WIN32
// The Windows build's math functions: the fast answer, or MPFR's, always the correctly rounded
// double, for special values too.
TEST(X87Math, WindowsFunctionsAreCorrectlyRounded) {
  Draw draw;
  for (const Range& range : ranges()) {
    const Function& f = named(range.function);
    int reported = 0;
    for (int i = 0; i < 3000; ++i) {
      const auto [x, y] = range.draw(draw);
      const double got = f.library(x, y), want = f.exact(x, y);
      if (!same(got, want) && reported++ < 10)
        ADD_FAILURE() << f.name << "(" << std::hexfloat << x << ", " << y << ") = " << got << ", correctly rounded " << want;
    }
  }
  for (const auto& [name, args] : hard_cases()) {
    const Function& f = named(name);
    const double got = f.library(args.first, args.second), want = f.exact(args.first, args.second);
    EXPECT_TRUE(same(got, want)) << name << "(" << std::hexfloat << args.first << ", " << args.second << ") = " << got
                                 << ", correctly rounded " << want;
  }
  const double inf = INFINITY, nan = std::nan("");
  for (const char* name : {"sin", "cos", "tan", "asin", "acos", "atan", "asinh", "acosh", "atanh", "expm1"})
    for (double x : {inf, -inf, nan, 2.0, -2.0, 0.0, -0.0}) {
      const Function& f = named(name);
      EXPECT_TRUE(same(f.library(x, 0), f.exact(x, 0))) << name << "(" << x << ")";
    }
}
#endif

}  // namespace
