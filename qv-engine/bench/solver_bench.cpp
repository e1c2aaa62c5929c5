// The solver's fixed costs: loading the embedded chemistry pack (once per process), one procedure
// solve with four quantity inputs around a native function that does nothing, the Answer writer,
// and filling one explanation template.
#include <benchmark/benchmark.h>

#include "embedded.hpp"
#include "engine/engine.hpp"
#include "explain/explain.hpp"

namespace {

void BM_LoadChemistryPack(benchmark::State& state) {
  const std::string_view text = *qv::data::embedded_document("chemistry-pack.json");
  for (auto _ : state) {
    qv::PackLoad load = qv::load_pack(text);
    benchmark::DoNotOptimize(load);
  }
  // Bytes per iteration are the size of the pack's text, so the report shows load throughput as
  // well as time.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadChemistryPack);

void BM_SolveProcedure(benchmark::State& state) {
  // The smallest pack this solve needs: one native procedure, two inputs without a kind, two
  // temperatures and one output. It is loaded once, outside the loop.
  qv::PackLoad load = qv::load_pack(R"({"kinds": {"temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"}},
    "relations": [], "procedures": [{"key": "p", "name": "P", "primary": "y", "native": true,
    "inputs": [{"symbol": "k1"}, {"symbol": "T1", "kind": "temperature"}, {"symbol": "k2"}, {"symbol": "T2", "kind": "temperature"}],
    "outputs": [{"symbol": "y", "kind": "temperature", "meaning": "y"}]}]})");
  qv::Model model = std::move(*load.model);
  // Fills y, the one output the pack declares, with a constant, so the measured time is what the
  // solver spends around the call.
  model.native = [](qv::NativeOutcome& o, std::string_view, const qv::TypedInputs&) {
    o.result = qv::NativeOutcome::Solved{{{"y", qv::Json::number(1.0)}}, 0.0};
  };
  // Each input takes a different path: a float, a plain number as text, a text in kelvin, and one
  // in Celsius that needs an offset, 46.85 + 273.15 = 320 K.
  const qv::RequestInputs inputs = {{"k1", qv::RawInput::floating(0.001)},
                                    {"T1", qv::RawInput::text("300 K")},
                                    {"k2", qv::RawInput::text("0.005")},
                                    {"T2", qv::RawInput::text("46.85 degC")}};
  for (auto _ : state) {
    qv::SolveResult r;
    qv::solve(r, model, "p", inputs, std::nullopt);
    // Writing the answer is part of the timed work, from the result to JSON to text.
    std::string answer = qv::answer_json(r).dump();
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_SolveProcedure);

void BM_FillTemplate(benchmark::State& state) {
  // Parsed once before the loop. Ea_kJ is the same energy as Ea, 52000 J/mol = 52 kJ/mol, and the
  // template writes its unit itself.
  const qv::Json values = *qv::json_parse(R"({"inputs": {"T1": {"value": 300.0, "unit": "K"}, "T2": {"value": 320.0, "unit": "K"}},
    "outputs": {"Ea": {"value": 52000.0, "unit": "J/mol"}, "Ea_kJ": {"value": 52.0, "unit": ""}}})").value;
  for (auto _ : state) {
    auto text = qv::fill_explanation_template(
        "The activation energy is {out:Ea}, equivalent to {out:Ea_kJ} kJ/mol, between {val:T1} and {val:T2}.", values);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FillTemplate);

}  // namespace
