// The formula and equation functions as the procedures call them: a strict and a lenient molar
// mass, the equation reader and the balancer with its printer. formula_bench.py runs the same
// script code in CPython, for the ratio.
#include <benchmark/benchmark.h>

#include "toolkit/toolkit.hpp"

namespace {

using chem::Py;

void BM_ChemFormulaMass(benchmark::State& state) {
  Py formula = "CuSO4·5H2O";
  for (auto _ : state) benchmark::DoNotOptimize(chem::formula_mass(formula.value()));
}
BENCHMARK(BM_ChemFormulaMass);

void BM_ChemFormulaMassCheck(benchmark::State& state) {
  Py formula = "CuSO4·5H2O";
  for (auto _ : state) benchmark::DoNotOptimize(chem::formula_mass_check(formula.value()));
}
BENCHMARK(BM_ChemFormulaMassCheck);

void BM_ChemParseEquation(benchmark::State& state) {
  Py equation = "CH4(g) + 2O2(g) → CO2(g) + 2H2O(l)";
  for (auto _ : state) benchmark::DoNotOptimize(chem::parse_equation(equation.value()));
}
BENCHMARK(BM_ChemParseEquation);

void BM_ChemBalanceAndPrint(benchmark::State& state) {
  Py equation = "KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2";
  for (auto _ : state) {
    Py balanced = chem::balanced_equation(equation.value());
    benchmark::DoNotOptimize(chem::call(chem::format_equation, balanced[0], balanced[1], balanced[2]));
  }
}
BENCHMARK(BM_ChemBalanceAndPrint);

}  // namespace
