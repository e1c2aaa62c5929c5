// Symbolic algebra: building canonical expressions, arithmetic without expansion, exact values,
// printing, evaluation and polynomial algorithms. sym_bench.py times the same work in sympy.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sym/sym.hpp"

namespace {

using namespace qv::sym;

// The denominator is unsigned, so the sign of a fraction goes in p; without q the number is an
// integer.
Expr num(long p, unsigned long q = 1) { return expr_number(make_rational(p, q)); }

// sum over i = 1..100 of i/(i + 1) * x**i * y**(i % 5)
Expr polynomial_sum() {
  // The powers of x all differ, so no two terms merge and the sum keeps 100 of them. Where i is a
  // multiple of 5, y**0 is 1 and y drops out: i = 5 gives 5/6*x**5.
  Expr x = expr_symbol("x"), y = expr_symbol("y");
  std::vector<Expr> terms;
  for (long i = 1; i <= 100; ++i)
    terms.push_back(build_product({num(i, i + 1), build_power(x, num(i)), build_power(y, num(i % 5))}));
  return build_sum(std::move(terms));
}

void BM_SymBuildSum(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(polynomial_sum());
}
BENCHMARK(BM_SymBuildSum);

// 300 terms k*x**(k % 10)*y that collect into 10.
void BM_SymCollectLikeTerms(benchmark::State& state) {
  // The 30 terms that share a power of x add their coefficients: k = 10, 20, ..., 300 leave x**0
  // and collect into 4650*y.
  Expr x = expr_symbol("x"), y = expr_symbol("y");
  for (auto _ : state) {
    std::vector<Expr> terms;
    // The terms are made anew in each iteration, because build_sum is given the vector by move;
    // building the products is therefore timed too.
    for (long k = 1; k <= 300; ++k) terms.push_back(build_product({num(k), build_power(x, num(k % 10)), y}));
    benchmark::DoNotOptimize(build_sum(std::move(terms)));
  }
}
BENCHMARK(BM_SymCollectLikeTerms);

// (a + b)/(c*d) arithmetic: quotients, differences and powers of products, without expansion.
void BM_SymArithmetic(benchmark::State& state) {
  Expr x = expr_symbol("x"), y = expr_symbol("y"), z = expr_symbol("z");
  for (auto _ : state) {
    // Each step works on the result of the one before, so the expression grows over the 50 rounds.
    // For k = 1 it subtracts (x + 1)/(y*z**2) and adds (2*x)**2.
    Expr acc = expr_int(0);
    for (long k = 1; k <= 50; ++k) {
      Expr t = expr_div(expr_mul(num(k), expr_add(x, num(k))), expr_mul(y, build_power(z, num(k % 4 + 1))));
      acc = expr_sub(acc, t);
      acc = expr_add(acc, build_power(expr_mul(num(2), x), num(k % 3 + 1)));
    }
    benchmark::DoNotOptimize(acc);
  }
}
BENCHMARK(BM_SymArithmetic);

// sqrt(n), n**(1/3) and (n/7)**(3/2) for n = 1..200.
void BM_SymExactRoots(benchmark::State& state) {
  for (auto _ : state) {
    // The range mixes values that come out rational with values that keep a root: sqrt(9) = 3 but
    // sqrt(12) = 2*sqrt(3), 8**(1/3) = 2, and n = 28 gives (28/7)**(3/2) = 8.
    for (long n = 1; n <= 200; ++n) {
      benchmark::DoNotOptimize(expr_sqrt(num(n)));
      benchmark::DoNotOptimize(build_power(num(n), num(1, 3)));
      benchmark::DoNotOptimize(build_power(num(n, 7), num(3, 2)));
    }
  }
}
BENCHMARK(BM_SymExactRoots);

// sin(k*pi/12) and cos(k*pi/6) for k = -24..24.
void BM_SymTrigValues(benchmark::State& state) {
  for (auto _ : state) {
    // The angles run from -2*pi to 2*pi for sin and from -4*pi to 4*pi for cos, so negative angles
    // and whole turns are covered.
    for (long k = -24; k <= 24; ++k) {
      benchmark::DoNotOptimize(apply_function(FunctionKind::Sin, expr_mul(num(k, 12), expr_pi())));
      benchmark::DoNotOptimize(apply_function(FunctionKind::Cos, expr_mul(num(k, 6), expr_pi())));
    }
  }
}
BENCHMARK(BM_SymTrigValues);

void BM_SymPrint(benchmark::State& state) {
  // Built once, so only the printing is timed; the text sizes are added up for the throughput
  // figure.
  Expr e = polynomial_sum();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string s = expr_to_text(e);
    bytes += s.size();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SymPrint);

void BM_SymEvaluate(benchmark::State& state) {
  Expr e = polynomial_sum();
  // Gives x the value 0.5 and any other name 1.5, which here means y; it never reports a symbol as
  // unknown.
  SymbolLookup lookup = [](const std::string& n) -> std::optional<double> { return n == "x" ? 0.5 : 1.5; };
  for (auto _ : state) benchmark::DoNotOptimize(expr_to_f64(e, lookup));
}
BENCHMARK(BM_SymEvaluate);

// (x + 1)**3 * (x - 2)**2 * (3x + 1): square-free factorisation and a gcd with its derivative.
void BM_PolySqfList(benchmark::State& state) {
  // Coefficients run from the constant term upwards, so {-2, 1} is x - 2 and {1, 3} is 3x + 1. The
  // product has degree 6, with factors of multiplicity 3, 2 and 1 to separate.
  Poly p = poly_mul(poly_mul(poly_pow(make_poly({1, 1}, "x"), 3), poly_pow(make_poly({-2, 1}, "x"), 2)),
                    make_poly({1, 3}, "x"));
  for (auto _ : state) benchmark::DoNotOptimize(poly_sqf_list(p));
}
BENCHMARK(BM_PolySqfList);

void BM_PolyFromExpr(benchmark::State& state) {
  Expr x = expr_symbol("x");
  std::vector<Expr> terms;
  // The coefficients (i + 1)/3 are partly integers and partly fractions: 1/3 for the constant
  // term, 1 for x**2, 7 for x**20.
  for (long i = 0; i <= 20; ++i) terms.push_back(build_product({num(i + 1, 3), build_power(x, num(i))}));
  Expr e = build_sum(std::move(terms));
  for (auto _ : state) benchmark::DoNotOptimize(expr_to_poly(e, "x"));
}
BENCHMARK(BM_PolyFromExpr);

}  // namespace
