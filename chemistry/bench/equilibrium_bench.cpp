// The toolkit's numeric helpers as the procedures call them: module-constant reads, the weak-acid
// charge balance, the ICE search and the percent-composition reader. equilibrium_bench.py runs the
// same script code in CPython, for the ratio.
#include <benchmark/benchmark.h>

#include "toolkit/closures.hpp"
#include "toolkit/composition.hpp"
#include "toolkit/constants.hpp"
#include "toolkit/equilibrium.hpp"

namespace {

using chem::Py;

// A scalar constant: one per-thread lookup and a copy.
void BM_ChemConstantRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(chem::get_kw());
}
BENCHMARK(BM_ChemConstantRead);

// A table constant: the same, with a reference-count increment.
void BM_ChemSetConstantRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(chem::get_organic_elements());
}
BENCHMARK(BM_ChemSetConstantRead);

void BM_ChemChargeBalance(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(chem::call(chem::solve_charge_balance, 1.8e-5, 0.1));
}
BENCHMARK(BM_ChemChargeBalance);

// The ICE procedure's search for N2 + 3H2 -> 2NH3 from 1, 3 and 0 mol/L with K = 0.5.
void BM_ChemIceSearch(benchmark::State& state) {
  Py nus = chem::list_of({-1.0, -3.0, 2.0});
  Py c0s = chem::list_of({1.0, 3.0, 0.0});
  for (auto _ : state) {
    Py bounds = chem::call(chem::ice_extent_bounds, nus, c0s);
    Py f = chem::call(chem::make_ice_log_residual, nus, c0s, chem::math("log", 0.5));
    benchmark::DoNotOptimize(chem::call(chem::bisect_root, f, bounds[0], bounds[1], 400));
  }
}
BENCHMARK(BM_ChemIceSearch);

void BM_ChemParsePercentages(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(chem::call(chem::parse_percentages, "C 40.0, H 6.71, O 53.3"));
}
BENCHMARK(BM_ChemParsePercentages);

}  // namespace
