// The expression reader, differentiation, integration and expansion. sym_reader_bench.py times the
// nearest sympy work (its sympify with implicit multiplication, diff, integrate, expand).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sym/calculus.hpp"
#include "symparse/symparse.hpp"

namespace {

using namespace qv::sym;

const std::vector<std::string> kTexts = {
    "x^2 + 2x + 1", "sin^2(x) + cos(x)^2", "(x+1)(x-1)/(2y)", "3.5e-3*exp(-x/t) + sqrt(z)", "2pi*r",
    "log(x*y)/ln(10) - arctan(y/x)", "[x+1]*{x-1} + x\u00B2 - 5\u22122", "1/(1 + e^(-x))",
};

Expr read(const std::string& text) { return std::get<Expr>(qv::symparse::sympify(text)); }

void BM_SympifyTypical(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& t : kTexts) benchmark::DoNotOptimize(qv::symparse::sympify(t));
  }
}
BENCHMARK(BM_SympifyTypical);

// A text at the length limit: 299 characters of a long sum.
void BM_SympifyLongSum(benchmark::State& state) {
  std::string text = "x";
  while (text.size() < 290) text += "+x*y";
  for (auto _ : state) benchmark::DoNotOptimize(qv::symparse::sympify(text));
}
BENCHMARK(BM_SympifyLongSum);

void BM_DifferentiateProduct(benchmark::State& state) {
  Expr e = read("x**3*sin(2*x)*exp(-x)*log(x)/(x + 1)");
  for (auto _ : state) benchmark::DoNotOptimize(differentiate(differentiate(e, "x"), "x"));
}
BENCHMARK(BM_DifferentiateProduct);

void BM_IntegrateMixed(benchmark::State& state) {
  Expr e = read("(x + 1)**5*y + 3*exp(2*x + 1) - sin(3*x)/2 + x*y*z");
  for (auto _ : state) benchmark::DoNotOptimize(integrate_expr(e, "x"));
}
BENCHMARK(BM_IntegrateMixed);

void BM_ExpandBinomial64(benchmark::State& state) {
  Expr e = read("(x + 1)**64");
  for (auto _ : state) benchmark::DoNotOptimize(expr_expand(e));
}
BENCHMARK(BM_ExpandBinomial64);

void BM_ExpandTrinomial20(benchmark::State& state) {
  Expr e = read("(x + y + 1)**20");
  for (auto _ : state) benchmark::DoNotOptimize(expr_expand(e));
}
BENCHMARK(BM_ExpandTrinomial20);

// The refusal of a power of a long sum: the cost of reaching the expansion bound.
void BM_ExpandRefused(benchmark::State& state) {
  Expr e = read("(x + y + z + t + 1)**64");
  for (auto _ : state) benchmark::DoNotOptimize(expr_expand(e));
}
BENCHMARK(BM_ExpandRefused)->Unit(benchmark::kMillisecond);

}  // namespace
