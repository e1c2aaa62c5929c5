// Formula capabilities: a full relation solve (inputs read, root found, polished and checked) and
// the root finder alone, on the relation test pack.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/relations.hpp"
#include "lib/panic.hpp"

namespace {

const qv::Model& relation_model() {
  static const qv::Model m = [] {
    std::string path(__FILE__);
    path = path.substr(0, path.rfind('/')) + "/../tests/data/relation_pack.json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    qv::PackLoad load = qv::load_pack(text.str());
    if (!load.ok()) qv::panic("relation pack: " + load.error);
    return std::move(*load.model);
  }();
  return m;
}

const qv::Relation& relation(std::string_view key) {
  for (const qv::Relation& r : relation_model().relations) {
    if (r.key == key) return r;
  }
  qv::panic("no relation " + std::string(key));
}

void BM_RelationSolveIdealGas(benchmark::State& state) {
  const qv::RequestInputs inputs = {{"n", qv::RawInput::text("1 mol")},
                                    {"T", qv::RawInput::text("300 K")},
                                    {"V", qv::RawInput::text("24.8 L")}};
  for (auto _ : state) {
    qv::SolveResult r;
    qv::solve(r, relation_model(), "ideal_gas", inputs, std::nullopt);
    benchmark::DoNotOptimize(r.value);
  }
}
BENCHMARK(BM_RelationSolveIdealGas);

void BM_RelationSolveQuadraticAmbiguous(benchmark::State& state) {
  const qv::RequestInputs inputs = {{"a", qv::RawInput::integer(1)},
                                    {"b", qv::RawInput::integer(-3)},
                                    {"c", qv::RawInput::integer(2)}};
  for (auto _ : state) {
    qv::SolveResult r;
    qv::solve(r, relation_model(), "quadratic", inputs, std::nullopt);
    benchmark::DoNotOptimize(r.message);
  }
}
BENCHMARK(BM_RelationSolveQuadraticAmbiguous);

void BM_RelationCandidatesProductLog(benchmark::State& state) {
  const qv::SymbolValues known = {{"k", -0.2}};
  const qv::Relation& r = relation("lambert");
  for (auto _ : state) benchmark::DoNotOptimize(qv::solve_candidates(r, "y", known));
}
BENCHMARK(BM_RelationCandidatesProductLog);

}  // namespace
