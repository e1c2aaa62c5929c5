// One `solve` of each worked example of the first 24 chemistry capabilities and of the composition,
// limiting-reagent, solubility-product, Kp/Kc and Ka-from-pH capabilities through the chemistry
// model: all of them in a loop (time per solve is the loop time over the count), and each alone.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "model/model.hpp"

namespace {

// The worked examples as requests: {"key", {"input": value, ...}}.
const char* const kWorkedExamples[] = {
    R"j({"key":"zero_order_concentration","inputs":{"A0":"500 mol/m^3","k":"2 mol/(m^3*s)","t":"100 s"}})j",
    R"j({"key":"second_order_concentration","inputs":{"A0":"200 mol/m^3","k":"0.0005 m^3/(mol*s)","t":"30 s"}})j",
    R"j({"key":"reaction_order_from_rates","inputs":{"c1":"100 mol/m^3","r1":"2 mol/(m^3*s)","c2":"200 mol/m^3","r2":"8 mol/(m^3*s)"}})j",
    R"j({"key":"ph_from_hydronium","inputs":{"h":"1 mol/m^3"}})j",
    R"j({"key":"ph_from_hydroxide","inputs":{"oh":"0.1 mol/m^3"}})j",
    R"j({"key":"ph_strong_acid","inputs":{"c":"10 mol/m^3"}})j",
    R"j({"key":"ph_strong_base","inputs":{"c":"10 mol/m^3","n_oh":1}})j",
    R"j({"key":"ph_weak_acid","inputs":{"Ka":1.8e-05,"c":"100 mol/m^3"}})j",
    R"j({"key":"ph_weak_base","inputs":{"Kb":1.8e-05,"c":"100 mol/m^3"}})j",
    R"j({"key":"ph_salt_of_weak_acid","inputs":{"Ka":1.8e-05,"c":"100 mol/m^3"}})j",
    R"j({"key":"titration_ph_weak_acid_strong_base","inputs":{"Ka":1.8e-05,"c_a":"100 mol/m^3","V_a":"2.5e-05 m^3","c_b":"100 mol/m^3","V_b":"1.25e-05 m^3"}})j",
    R"j({"key":"titration_ph_strong_acid_strong_base","inputs":{"c_a":"100 mol/m^3","V_a":"2.5e-05 m^3","c_b":"100 mol/m^3","V_b":"1e-05 m^3"}})j",
    R"j({"key":"titration_equivalence_volume","inputs":{"c_t":"100 mol/m^3","V_a":"2.5e-05 m^3","c_a":"150 mol/m^3","ratio":1}})j",
    R"j({"key":"ph_diprotic_acid","inputs":{"Ka1":4.3e-07,"Ka2":4.8e-11,"c":"100 mol/m^3"}})j",
    R"j({"key":"photon_energy","inputs":{"lam":"5e-07 m"}})j",
    R"j({"key":"photon_wavelength","inputs":{"E":"3e-19 J"}})j",
    R"j({"key":"vibrational_wavenumber","inputs":{"molecule":"HCl","k":"516 N/m"}})j",
    R"j({"key":"vant_hoff_k2","inputs":{"K1":1.8e-05,"T1":"298 K","T2":"350 K","dH":"50000 J/mol"}})j",
    R"j({"key":"theoretical_yield","inputs":{"equation":"CH4 + O2 -> CO2 + H2O","reactant":"CH4","m":"0.016 kg","product":"CO2"}})j",
    R"j({"key":"reaction_enthalpy_from_formation","inputs":{"equation":"CH4 + 2 O2 -> CO2 + 2 H2O","values":"-74.8, 0, -393.5, -285.8"}})j",
    R"j({"key":"solute_mass_for_solution","inputs":{"formula":"NaCl","c":"100 mol/m^3","V":"0.00025 m^3"}})j",
    R"j({"key":"raoult_vapor_pressure","inputs":{"formula_solute":"C12H22O11","m_solute":"0.05 kg","formula_solvent":"H2O","m_solvent":"0.5 kg","P0":"3173.0723684210525 Pa"}})j",
    R"j({"key":"van_der_waals_pressure","inputs":{"n":"2 mol","V":"0.005 m^3","T":"300 K","a":"0.368823 Pa*m^6/mol^2","b":"4.267e-05 m^3/mol"}})j",
    R"j({"key":"rms_speed","inputs":{"formula":"N2","T":"300 K"}})j",
    R"j({"key":"mass_percent","inputs":{"formula":"H2SO4","element":"O"}})j",
    R"j({"key":"mass_of_element","inputs":{"formula":"Fe2O3","element":"Fe","m":"0.05 kg"}})j",
    R"j({"key":"mass_from_moles","inputs":{"formula":"NaCl","n":"2.5 mol"}})j",
    R"j({"key":"limiting_reagent","inputs":{"equation":"H2 + O2 -> H2O","reactant_a":"H2","m_a":"0.004 kg","reactant_b":"O2","m_b":"0.016 kg","product":"H2O"}})j",
    R"j({"key":"ksp_molar_solubility","inputs":{"Ksp":3.9e-11,"x":1,"y":2}})j",
    R"j({"key":"ksp_from_solubility","inputs":{"s":"1.5 mol/m^3","x":1,"y":2}})j",
    R"j({"key":"kp_from_kc","inputs":{"Kc":0.5,"T":"400 K","dn":-2.0}})j",
    R"j({"key":"kc_from_kp","inputs":{"Kp":1.8,"T":"523 K","dn":1.0}})j",
    R"j({"key":"ka_from_ph","inputs":{"pH":2.87,"c":"100 mol/m^3"}})j",
};

// One parsed worked example, in the form `solve_one` hands to the solver. Parsing is kept apart
// from solving so that a request can be solved again and again without reading its JSON each time.
struct Request {
  std::string key;
  qv::RequestInputs inputs;
};

// Parses the literals on the first call and keeps the result in a function-local static, so later
// calls return the same vector and references into it stay valid. Element i comes from
// `kWorkedExamples[i]`, an order the per-example benchmark relies on when it uses its argument as
// an index.
const std::vector<Request>& requests() {
  static const std::vector<Request> all = [] {
    std::vector<Request> out;
    for (const char* text : kWorkedExamples) {
      // The dereferences here and below rely on each literal being valid JSON with a "key" string
      // and an "inputs" object, so a new entry must keep that shape.
      const qv::Json request = *qv::json_parse(text).value;
      Request r{request.find("key")->as_string(), {}};
      // Values pass through with their JSON type: "500 mol/m^3" arrives as a string with its unit,
      // 1.8e-05 as a bare number.
      for (const auto& [name, value] : request.find("inputs")->as_object()) r.inputs.emplace_back(name, qv::json_to_input(value));
      out.push_back(std::move(r));
    }
    return out;
  }();
  return all;
}

// Each call fills a fresh result, so constructing and destroying it is part of the measured time.
void solve_one(const Request& r) {
  qv::SolveResult result;
  qv::solve(result, chem::chemistry_model(), r.key, r.inputs, std::nullopt);
  // Stops the whole run if an example no longer solves; otherwise the time of a refusal would be
  // reported as that of a solve.
  if (result.outcome != qv::Outcome::Solved) std::abort();
  // Keeps the optimizer from discarding the result as unused.
  benchmark::DoNotOptimize(result);
}

void BM_ChemistryWorkedExamples(benchmark::State& state) {
  // Called ahead of the loop because only the loop is timed.
  chem::force_chemistry_model();
  for (auto _ : state) {
    for (const Request& r : requests()) solve_one(r);
  }
  // One iteration solves the whole list, so items count single solves: 1000 iterations over 33
  // examples give 33000.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(requests().size()));
}
// Runs five times and prints only the aggregates, such as mean and standard deviation.
BENCHMARK(BM_ChemistryWorkedExamples)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ChemistryWorkedExample(benchmark::State& state) {
  chem::force_chemistry_model();
  // This first use of `requests()` sits before the loop, which keeps the parsing out of the
  // timing.
  const Request& r = requests()[static_cast<std::size_t>(state.range(0))];
  // The benchmark name shows only the index, so the label tells which capability ran: argument 3
  // is ph_from_hydronium.
  state.SetLabel(r.key);
  for (auto _ : state) solve_one(r);
}
// `DenseRange` includes both ends, hence the minus one: 33 examples give arguments 0 to 32, and an
// added example is picked up by itself.
BENCHMARK(BM_ChemistryWorkedExample)->DenseRange(0, static_cast<int>(std::size(kWorkedExamples)) - 1);

}  // namespace
