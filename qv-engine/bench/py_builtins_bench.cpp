// A mix of the builtins procedures call: sum, min, max and sorted of short lists, powers of ints,
// floats and Fractions, abs, round, int and float of numbers and texts, Fraction from text,
// membership, enumerate, zip, len and subscripts. py_builtins_bench.py runs the same mix in CPython,
// for the ratio.
#include <benchmark/benchmark.h>

#include <vector>

#include "py/py.hpp"

namespace {

using qv::PyValue;

// Fraction(n, d), as a script makes it.
PyValue fraction(std::int64_t n, std::int64_t d) {
  // The result is unwrapped without an ok() check, so d must not be zero.
  const PyValue args[] = {PyValue::integer(n), PyValue::integer(d)};
  return qv::fraction_new(args, 2).value();
}

PyValue F(double x) { return PyValue::floating(x); }
PyValue I(std::int64_t n) { return PyValue::integer(n); }

// Built once before each timed loop and passed as const, so the cost of making these values stays
// out of the measurements.
struct Inputs {
  PyValue floats = qv::py_list_new({F(0.5), F(2.25), F(1.75), F(3.0), F(0.125), F(4.5)});
  PyValue ints = qv::py_list_new({I(7), I(3), I(11), I(5), I(2), I(9)});
  // Ints, floats and a Fraction together, so that sum, min, max and sorted have to work across
  // number types.
  PyValue mixed = qv::py_list_new({I(3), F(1.5), fraction(1, 2), I(2), F(0.25)});
  // These add up to exactly 1, through the common denominator 6.
  PyValue fractions = qv::py_list_new({fraction(1, 3), fraction(1, 6), fraction(1, 2)});
  PyValue words = qv::py_list_new({qv::py_str_new("Na"), qv::py_str_new("Cl"), qv::py_str_new("H"), qv::py_str_new("O")});
  PyValue table = qv::py_dict_new({{qv::py_str_new("H"), F(1.008)}, {qv::py_str_new("O"), F(15.999)},
                                   {qv::py_str_new("Na"), F(22.99)}, {qv::py_str_new("Cl"), F(35.45)}});
  PyValue formula = qv::py_str_new("NaCl + H2O");
  PyValue number_text = qv::py_str_new("6.02214076e23");
  // Python's int() accepts whitespace around the digits, so this text reads as 1024.
  PyValue int_text = qv::py_str_new(" 1024 ");
  PyValue frac_text = qv::py_str_new("0.0821");
  PyValue na = qv::py_str_new("Na");
  PyValue cl = qv::py_str_new("Cl");
  PyValue water = qv::py_str_new("H2O");
};

// Out of line, so that a profiler counts the instructions of one round.
[[gnu::noinline]] std::size_t mix_round(const Inputs& in) {
  std::size_t sink = 0;
  // Pointers, because py_min_max takes an argument array and a count; a count of 1 passes the list
  // itself, as min(list) does in Python.
  const PyValue* lists[] = {&in.floats, &in.ints, &in.mixed};
  for (const PyValue* list : lists) {
    // Truthiness turns a result of any number type into 0 or 1, so that each one feeds the sink
    // without a conversion of its own.
    sink += qv::py_truthy(qv::py_sum(*list, nullptr).value());
    sink += qv::py_truthy(qv::py_min_max(list, 1, false).value());
    sink += qv::py_truthy(qv::py_min_max(list, 1, true).value());
    sink += qv::py_len(qv::py_sorted(*list, false).value()).value().as_int();
  }
  sink += qv::py_truthy(qv::py_sum(in.fractions, nullptr).value());
  sink += qv::py_len(qv::py_sorted(in.words, true).value()).value().as_int();
  // In Python an int raised to a negative int gives a float, here 0.001, unlike the exact 7**5 =
  // 16807 below.
  sink += qv::py_truthy(qv::py_pow(I(10), I(-3)).value());
  sink += qv::py_truthy(qv::py_pow(I(7), I(5)).value());
  sink += qv::py_truthy(qv::py_pow(F(1.0001), F(2.5)).value());
  // Stays exact: (2/3)**3 is 8/27.
  sink += qv::py_truthy(qv::py_pow(fraction(2, 3), I(3)).value());
  sink += qv::py_truthy(qv::py_abs(F(-2.5)).value());
  sink += qv::py_truthy(qv::py_round(F(2.675)).value());
  sink += qv::py_truthy(qv::py_int(F(7.9)).value());
  sink += qv::py_truthy(qv::py_int(in.int_text).value());
  sink += qv::py_truthy(qv::py_float(in.number_text).value());
  // A single text argument, passed as an array of one; 0.0821 becomes 821/10000 exactly.
  sink += qv::py_truthy(qv::fraction_new(&in.frac_text, 1).value());
  // Three kinds of membership: a key of a dict, a substring of a text, and a list item found by
  // value, where the float 5.0 equals the int 5.
  sink += qv::py_contains(in.table, in.na).value();
  sink += qv::py_contains(in.formula, in.water).value();
  sink += qv::py_contains(in.ints, F(5.0)).value();
  sink += qv::py_truthy(qv::py_getitem(in.table, in.cl).value());
  // Index -1 counts from the end and reads 4.5.
  sink += qv::py_truthy(qv::py_getitem(in.floats, I(-1)).value());
  sink += qv::py_len(qv::py_enumerate(in.words).value()).value().as_int();
  // zip stops at the shorter list: 4 words against 6 floats give 4 pairs.
  sink += qv::py_len(qv::py_zip(in.words, in.floats).value()).value().as_int();
  return sink;
}

void BM_PyBuiltinsMix(benchmark::State& state) {
  const Inputs in;
  for (auto _ : state) benchmark::DoNotOptimize(mix_round(in));
}
BENCHMARK(BM_PyBuiltinsMix)->Unit(benchmark::kMicrosecond);

void BM_PySumFloats(benchmark::State& state) {
  const Inputs in;
  for (auto _ : state) benchmark::DoNotOptimize(qv::py_sum(in.floats, nullptr));
}
BENCHMARK(BM_PySumFloats);

void BM_PySortedMixed(benchmark::State& state) {
  const Inputs in;
  // The input list is const and stays unsorted, so each iteration sorts the same order rather than
  // a list that is already in place.
  for (auto _ : state) benchmark::DoNotOptimize(qv::py_sorted(in.mixed, false));
}
BENCHMARK(BM_PySortedMixed);

void BM_PyIntPow(benchmark::State& state) {
  const PyValue a = I(7), b = I(5);
  for (auto _ : state) benchmark::DoNotOptimize(qv::py_pow(a, b));
}
BENCHMARK(BM_PyIntPow);

}  // namespace
