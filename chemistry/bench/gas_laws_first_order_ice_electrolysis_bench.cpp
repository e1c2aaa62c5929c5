// The worked examples of the Gay-Lussac, gas-density, colligative, first-order, ICE-table,
// electrolysis, empirical-formula and dilution capabilities through `solve`: one benchmark per
// capability and one that runs all 13 in a loop. Each reports its time per solve (items per
// second), with the median of five repetitions.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "lib/chemistry.hpp"
#include "solve_requests.hpp"

namespace {

using Example = chem_bench::TextExample;

// The registered benchmarks keep pointers to these entries, so the table needs static storage. It
// must also stay above kRegistered: namespace-scope objects in one file are initialized in order
// of definition, and the registration walks this table.
const Example kExamples[] = {
    {"gay_lussac_final_pressure", {{"P1", "222915 Pa"}, {"T1", "293.15 K"}, {"T2", "318.15 K"}}},
    {"gas_density", {{"formula", "CO2"}, {"P", "101325 Pa"}, {"T", "298 K"}}},
    {"boiling_point_elevation", {{"i", "1.0"}, {"K", "0.512 K*kg/mol"}, {"b", "0.5 mol/kg"}}},
    {"freezing_point_depression", {{"i", "1.0"}, {"K", "1.86 K*kg/mol"}, {"b", "0.5 mol/kg"}}},
    {"first_order_time", {{"A0", "500 mol/m^3"}, {"A", "100 mol/m^3"}, {"k", "0.03 1/s"}}},
    {"first_order_half_life", {{"k", "0.025 1/s"}}},
    {"first_order_concentration", {{"A0", "800 mol/m^3"}, {"k", "0.015 1/s"}, {"t", "60 s"}}},
    {"equilibrium_ice", {{"equation", "N2O4 ⇌ 2 NO2"}, {"initial", "0.1, 0"}, {"K", "0.0046"}}},
    {"electrolysis_time", {{"metal", "Ni"}, {"m", "0.01 kg"}, {"I", "5 A"}, {"n", "2.0"}}},
    {"electrolysis_mass", {{"metal", "Cu"}, {"I", "2 A"}, {"t", "1800 s"}, {"n", "2.0"}}},
    {"empirical_formula", {{"composition", "C 40.0, H 6.71, O 53.3"}}},
    {"dilution_volume", {{"c1", "12000 mol/m^3"}, {"c2", "100 mol/m^3"}, {"V2", "0.5 m^3"}}},
    {"dilution_final_concentration", {{"c1", "6000 mol/m^3"}, {"V1", "0.025 m^3"}, {"V2", "0.5 m^3"}}},
};

chem_bench::Requests requests_of(const std::vector<const Example*>& examples) {
  chem_bench::Requests requests;
  for (const Example* e : examples) requests.emplace_back(e->key, chem_bench::text_inputs(*e));
  return requests;
}

// The requests are built as an argument, before the timed loop starts, so turning text into inputs
// is not measured. Items are iterations times requests: 10 iterations over all 13 examples count
// as 130 solves.
void run(benchmark::State& state, const std::vector<const Example*>& examples) {
  chem::force_chemistry_model();
  chem_bench::solve_requests(state, requests_of(examples));
}

// Initializing this constant registers the benchmarks during static initialization. Its value is
// never read, hence the maybe_unused.
[[maybe_unused]] const bool kRegistered = [] {
  std::vector<const Example*> all;
  // The loop variable has to be a reference, since its address is stored; the address of a copy
  // would dangle after each pass.
  for (const Example& e : kExamples) {
    all.push_back(&e);
    benchmark::RegisterBenchmark((std::string("BM_WorkedExample/") + e.key).c_str(),
                                 [&e](benchmark::State& state) { run(state, {&e}); })
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  // The list is captured by value because the local vector is gone by the time the benchmark runs.
  // The copied pointers stay valid, as they refer to the static table.
  benchmark::RegisterBenchmark("BM_WorkedExamples/gas_laws_first_order_ice_electrolysis_dilution",
                               [all](benchmark::State& state) { run(state, all); })
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
