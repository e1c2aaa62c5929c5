// The re module on the work the chemistry toolkit gives it: module calls that find a compiled
// pattern in the thread's cache, then read a formula, rewrite an equation and split a list.
// pyre_bench.py runs the same calls in CPython, for the ratio.
#include <benchmark/benchmark.h>

#include <vector>

#include "pyre/pyre.hpp"

namespace {

using qv::PyValue;

void BM_ReFindallFormula(benchmark::State& state) {
  PyValue pattern = qv::py_str_new("([A-Z][a-z]?)(\\d*)");
  std::vector<PyValue> args{qv::py_str_new("K4Fe(CN)6Ca3(PO4)2CuSO4H2O")};
  for (auto _ : state) benchmark::DoNotOptimize(qv::re_call("findall", pattern, args));
}
BENCHMARK(BM_ReFindallFormula);

void BM_ReSubTemplate(benchmark::State& state) {
  PyValue pattern = qv::py_str_new("(\\d+)\\s*([A-Z][a-z]?)");
  std::vector<PyValue> args{qv::py_str_new("\\2_\\1"), qv::py_str_new("2 H2 + 1 O2 -> 2 H2O; 3 Fe + 4 O -> Fe3O4")};
  for (auto _ : state) benchmark::DoNotOptimize(qv::re_call("sub", pattern, args));
}
BENCHMARK(BM_ReSubTemplate);

void BM_ReSplitList(benchmark::State& state) {
  PyValue pattern = qv::py_str_new("\\s*[,;]\\s*");
  std::vector<PyValue> args{qv::py_str_new("NaCl, KCl ;MgCl2,CaCl2 ; AlCl3, FeCl3,  CuCl2;ZnCl2")};
  for (auto _ : state) benchmark::DoNotOptimize(qv::re_call("split", pattern, args));
}
BENCHMARK(BM_ReSplitList);

void BM_ReMatchGroups(benchmark::State& state) {
  PyValue pattern = qv::py_str_new("(?P<num>[\\d.]+)(?:[eE](?P<exp>[-+]?\\d+))?\\s*(?P<unit>\\w+)");
  std::vector<PyValue> args{qv::py_str_new("6.022e23 mol")};
  for (auto _ : state) {
    PyValue m = qv::re_call("match", pattern, args).value();
    benchmark::DoNotOptimize(qv::match_method(m, "groupdict", {}));
  }
}
BENCHMARK(BM_ReMatchGroups);

}  // namespace
