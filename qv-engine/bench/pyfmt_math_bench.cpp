// format() of floats, ints and Fractions by the specs procedures use, and a few math functions.
// pyfmt_math_bench.py runs the same calls in CPython, for the ratio. CPython 3.11 has no exact
// Fraction formatting; its side formats the Fraction's nearest double instead.
#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pyfmt/pyfmt.hpp"
#include "pymath/pymath.hpp"

namespace {

using qv::PyValue;

PyValue fraction(long n, long d) {
  // The mpq_class constructor does not reduce its arguments, and GMP expects lowest terms with a
  // positive denominator, so canonicalize() must run before the value is used. d must not be zero.
  mpq_class q(n, d);
  q.canonicalize();
  return qv::py_fraction_new(q);
}

const std::vector<PyValue> kFloats = {PyValue::floating(0.5),      PyValue::floating(2.25e-7),
                                      PyValue::floating(1234.5678), PyValue::floating(-3.0),
                                      PyValue::floating(6.02214076e23), PyValue::floating(0.1)};
// With ',.2f' the value 1234.5678 becomes 1,234.57; '>10.3f' pads on the left to width 10.
constexpr std::string_view kFloatSpecs[] = {"", ".4g", ".2f", ".3e", ">10.3f", ",.2f"};

// Formats each value by each spec, so 6 floats and 6 specs make 36 calls a round. Results are
// unwrapped unchecked: a spec must suit every value in its list, which is why 'd' and '#x' appear
// only with the ints.
std::size_t format_all(const std::vector<PyValue>& values, std::span<const std::string_view> specs) {
  std::size_t sink = 0;
  for (const PyValue& v : values) {
    for (std::string_view spec : specs) sink += qv::py_format(v, spec).value().str().size();
  }
  return sink;
}

void BM_FormatFloats(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(format_all(kFloats, kFloatSpecs));
}
BENCHMARK(BM_FormatFloats)->Unit(benchmark::kMicrosecond);

void BM_FormatInts(benchmark::State& state) {
  const std::vector<PyValue> ints = {PyValue::integer(7), PyValue::integer(-1234567), PyValue::integer(255)};
  // 255 by '#x' gives 0xff, -1234567 by ',' gives -1,234,567, and '.2f' prints an int as a
  // decimal, 7 as 7.00.
  constexpr std::string_view specs[] = {"", "d", ",", "#x", ">8", ".2f"};
  for (auto _ : state) benchmark::DoNotOptimize(format_all(ints, specs));
}
BENCHMARK(BM_FormatInts)->Unit(benchmark::kMicrosecond);

void BM_FormatFractions(benchmark::State& state) {
  const std::vector<PyValue> fractions = {fraction(1, 3), fraction(-22, 7), fraction(12345, 8)};
  constexpr std::string_view specs[] = {".3f", ".6f", ".4g"};
  for (auto _ : state) benchmark::DoNotOptimize(format_all(fractions, specs));
}
BENCHMARK(BM_FormatFractions)->Unit(benchmark::kMicrosecond);

void BM_MathCalls(benchmark::State& state) {
  const PyValue x = PyValue::floating(2.5);
  const PyValue q = fraction(-7, 2);
  // 10**400 is beyond the largest double, about 1.8e308, so its logarithm, about 921.03, cannot be
  // had by first converting it to a float.
  const PyValue big = qv::py_int_from_bigint(mpz_class("1" + std::string(400, '0')));
  constexpr std::string_view names[] = {"sqrt", "log10", "exp", "sin", "gamma", "lgamma", "floor"};
  for (auto _ : state) {
    double sink = 0;
    // floor gives an int in Python and the others give floats; truthiness accepts both.
    for (std::string_view name : names) sink += qv::py_truthy(qv::math_call(name, x).value()) ? 1 : 0;
    // floor rounds towards negative infinity, so -7/2 gives -4, not -3.
    sink += static_cast<double>(qv::math_call("floor", q).value().as_int());
    sink += qv::math_call("log", big).value().as_float();
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_MathCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
