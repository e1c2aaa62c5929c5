// Formula capabilities: a full relation solve (inputs read, root found, polished and checked) and
// the root finder alone, on the relation test pack.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.hpp"
#include "engine/relations_internal.hpp"
#include "../tests/engine/relation_pack.hpp"

namespace {

void BM_RelationSolveIdealGas(benchmark::State& state) {
  // The quantities are texts with units, so each solve includes reading the number and the unit;
  // only the building of this list is left out of the timing.
  const qv::RequestInputs inputs = {{"n", qv::RawInput::text("1 mol")},
                                    {"T", qv::RawInput::text("300 K")},
                                    {"V", qv::RawInput::text("24.8 L")}};
  for (auto _ : state) {
    // A new result for each iteration, so nothing carries over from the previous solve.
    qv::SolveResult r;
    qv::solve(r, qv::test::relation_model(), "ideal_gas", inputs, std::nullopt);
    benchmark::DoNotOptimize(r.value);
  }
}
BENCHMARK(BM_RelationSolveIdealGas);

void BM_RelationSolveQuadraticAmbiguous(benchmark::State& state) {
  // x**2 - 3x + 2 = (x - 1)(x - 2) has two real roots, 1 and 2, so these coefficients alone do not
  // settle on one answer.
  const qv::RequestInputs inputs = {{"a", qv::RawInput::integer(1)},
                                    {"b", qv::RawInput::integer(-3)},
                                    {"c", qv::RawInput::integer(2)}};
  for (auto _ : state) {
    qv::SolveResult r;
    qv::solve(r, qv::test::relation_model(), "quadratic", inputs, std::nullopt);
    benchmark::DoNotOptimize(r.message);
  }
}
BENCHMARK(BM_RelationSolveQuadraticAmbiguous);

void BM_RelationCandidatesProductLog(benchmark::State& state) {
  // The Lambert W function has two real branches between -1/e (about -0.368) and 0; at -0.2 they
  // give about -0.259 and -2.543.
  const qv::SymbolValues known = {{"k", -0.2}};
  // Looked up once, outside the loop, so that only the root finder is timed.
  const qv::Relation& r = qv::test::relation_named("lambert");
  for (auto _ : state) benchmark::DoNotOptimize(qv::solve_candidates(r, "y", known));
}
BENCHMARK(BM_RelationCandidatesProductLog);

}  // namespace
