// A mix of script-runtime operations: int, float and Fraction arithmetic, comparisons, repr and
// sorting of short lists. py_core_bench.py runs the same mix in CPython, for the ratio.
#include <benchmark/benchmark.h>

#include <vector>

#include "py/compare_internal.hpp"
#include "py/py.hpp"

namespace {

using qv::PyValue;

// Fraction(n, d), as a script makes it.
PyValue fraction(std::int64_t n, std::int64_t d) {
  const PyValue args[] = {PyValue::integer(n), PyValue::integer(d)};
  return qv::fraction_new(args, 2).value();
}

// One round of the mix; returns something to keep the work alive. Out of line, so that a profiler
// counts the instructions of one round.
[[gnu::noinline]] std::size_t mix_round() {
  std::size_t sink = 0;
  // Integer arithmetic.
  PyValue acc = PyValue::integer(1);
  for (std::int64_t k = 1; k <= 20; ++k) {
    PyValue kk = PyValue::integer(k);
    acc = qv::py_add(qv::py_mul(acc, PyValue::integer(3)).value(), kk).value();
    acc = qv::py_floordiv(acc, PyValue::integer(2)).value();
  }
  // Float arithmetic.
  PyValue x = PyValue::floating(1.5);
  for (int k = 1; k <= 20; ++k) {
    x = qv::py_add(qv::py_mul(x, PyValue::floating(1.0001)).value(),
                   qv::py_truediv(PyValue::floating(0.5), PyValue::integer(k)).value())
            .value();
  }
  // Fraction arithmetic.
  PyValue f = fraction(0, 1);
  for (long k = 1; k <= 10; ++k) f = qv::py_add(f, fraction(1, k)).value();
  f = qv::py_mul(f, fraction(2, 3)).value();
  // Comparisons.
  for (std::int64_t k = 0; k < 20; ++k) {
    sink += qv::py_lt(PyValue::integer(k), x).value().as_bool();
    sink += qv::py_le(acc, PyValue::integer(k)).value().as_bool();
    sink += qv::py_equal(PyValue::integer(k), PyValue::floating(double(k)));
  }
  sink += qv::py_lt(f, PyValue::integer(3)).value().as_bool();
  // Printing.
  std::vector<PyValue> items{PyValue::integer(3), PyValue::floating(0.1), PyValue::floating(2.5),
                             PyValue::integer(-7), f, qv::py_str_new("ab")};
  PyValue list = qv::py_list_new(items);
  sink += qv::py_repr(list).size() + qv::py_repr(acc).size() + qv::py_repr(x).size();
  // Sorting short lists.
  std::vector<PyValue> nums{PyValue::integer(5), PyValue::floating(2.5), PyValue::integer(9), PyValue::integer(1),
                            PyValue::floating(7.25), PyValue::integer(3), PyValue::integer(8), PyValue::floating(0.5)};
  std::optional<qv::PyError> error;
  qv::py_list_sort(nums, error);
  std::vector<PyValue> words{qv::py_str_new("pear"), qv::py_str_new("apple"), qv::py_str_new("fig"),
                             qv::py_str_new("kiwi")};
  qv::py_list_sort(words, error);
  sink += nums.size() + words.size();
  return sink;
}

void BM_PyCoreMix(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mix_round());
}
BENCHMARK(BM_PyCoreMix)->Unit(benchmark::kMicrosecond);

void BM_PyIntAdd(benchmark::State& state) {
  PyValue a = PyValue::integer(12345), b = PyValue::integer(678);
  for (auto _ : state) benchmark::DoNotOptimize(qv::py_add(a, b));
}
BENCHMARK(BM_PyIntAdd);

void BM_PyFloatMul(benchmark::State& state) {
  PyValue a = PyValue::floating(1.25), b = PyValue::floating(3.5);
  for (auto _ : state) benchmark::DoNotOptimize(qv::py_mul(a, b));
}
BENCHMARK(BM_PyFloatMul);

void BM_PyFractionAdd(benchmark::State& state) {
  PyValue a = fraction(1, 3), b = fraction(2, 7);
  for (auto _ : state) benchmark::DoNotOptimize(qv::py_add(a, b));
}
BENCHMARK(BM_PyFractionAdd);

void BM_PyFloatRepr(benchmark::State& state) {
  PyValue a = PyValue::floating(0.1 + 0.2);
  for (auto _ : state) benchmark::DoNotOptimize(qv::py_repr(a));
}
BENCHMARK(BM_PyFloatRepr);

}  // namespace
