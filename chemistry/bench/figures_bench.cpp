// `build_answer_figures` on a handful of worked examples, with the answer already solved as the
// desktop hands it over: time per call (report the median of the repetitions) and the samples the
// call drew (counter "samples").
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "figures/figures.hpp"
#include "model/model.hpp"
#include "py/py.hpp"
#include "solve_requests.hpp"

namespace {

using Example = chem_bench::TextExample;

// The benchmark argument is an index into this table, so its nine entries match DenseRange(0, 8)
// below. A new entry is timed only once that range grows, and with an entry removed the last
// argument would read past the end. Order matters too, because the argument is part of each
// reported benchmark name.
const Example kExamples[] = {
    {"ph_weak_acid", {{"Ka", "1.8e-05"}, {"c", "100 mol/m^3"}}},
    {"titration_ph_weak_acid_strong_base",
     {{"Ka", "1.8e-05"}, {"c_a", "100 mol/m^3"}, {"V_a", "2.5e-05 m^3"}, {"c_b", "100 mol/m^3"}, {"V_b", "1.25e-05 m^3"}}},
    {"van_der_waals_pressure",
     {{"n", "2 mol"}, {"V", "0.005 m^3"}, {"T", "300 K"}, {"a", "0.368823 Pa*m^6/mol^2"}, {"b", "4.267e-05 m^3/mol"}}},
    {"rms_speed", {{"formula", "N2"}, {"T", "300 K"}}},
    {"theoretical_yield", {{"equation", "CH4 + O2 -> CO2 + H2O"}, {"reactant", "CH4"}, {"m", "0.016 kg"}, {"product", "CO2"}}},
    // Record, list, choice and text answers: named values, computed lists, per-choice bars and
    // the input grid.
    {"mass_percent", {{"formula", "C6H12O6"}, {"element", "carbon"}}},
    {"balance_equation", {{"equation", "C3H8 + O2 -> CO2 + H2O"}}},
    {"common_ion_solubility", {{"Ksp", "3.9e-11"}, {"x", "1"}, {"y", "2"}, {"c_common", "0.010 mol/L"}, {"common", "anion"}}},
    {"gibbs_free_energy", {{"dH", "-92.2 kJ/mol"}, {"dS", "-198.7 J/(mol*K)"}, {"T", "298 K"}}},
};

void BM_AnswerFigures(benchmark::State& state) {
  const Example& example = kExamples[state.range(0)];
  const qv::Model& model = chem::chemistry_model();
  const qv::RequestInputs inputs = chem_bench::text_inputs(example);
  qv::SolveResult answer;
  // The growth of the work counter across this one solve is the step count handed over with the
  // answer. The solve sits before the loop, so its time is not measured.
  const std::uint64_t before = qv::work_count();
  qv::solve(answer, model, example.key, inputs, std::nullopt);
  const std::uint64_t steps = qv::work_count() - before;

  std::uint64_t samples = 0;
  std::uint64_t figures = 0;
  qv::figures::FigureHooks hooks;
  // This hook counts each solve requested through it and then forwards to the ordinary solver. The
  // direct solve above bypasses it and adds nothing to the count. The counter is captured by
  // reference, so it has to outlive the hooks.
  hooks.solver = [&samples](qv::SolveResult& r, const qv::Model& m, std::string_view key, const qv::RequestInputs& in,
                            std::optional<std::string_view> target) {
    ++samples;
    qv::solve(r, m, key, in, target);
  };
  for (auto _ : state) {
    auto made = qv::figures::build_answer_figures(model, example.key, inputs, std::nullopt, std::nullopt, std::nullopt,
                                                  qv::figures::FigureAnswer{answer, steps}, hooks);
    figures += made.size();
    benchmark::DoNotOptimize(made);
  }
  state.SetLabel(example.key);
  // Both totals run over the whole loop, and kAvgIterations divides them by the iteration count:
  // 300 samples in 10 iterations are reported as 30 per call.
  state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kAvgIterations);
  state.counters["figures"] = benchmark::Counter(static_cast<double>(figures), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AnswerFigures)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
