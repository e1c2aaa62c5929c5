// One `solve` of each worked example of the equilibrium-constant, ideal-gas, Graham, hydronium,
// hydrogen-transition and reaction-energy capabilities, read from the pack's own example calls:
// all 14 in a loop (time per solve is the loop time over the count; the median of the repetitions
// is the figure to quote).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "lib/chemistry.hpp"
#include "solve_requests.hpp"

namespace {

const char* const kCapabilities[] = {
    "k_from_delta_g",     "k_from_cell_potential", "ideal_gas_volume",  "ideal_gas_temperature",
    "ideal_gas_pressure", "ideal_gas_moles",       "ideal_gas_mass",    "graham_rate_ratio",
    "graham_molar_mass",  "hydronium_from_ph",     "hydrogen_transition_wavelength",
    "heat_from_reaction_mass", "gibbs_free_energy", "enthalpy_from_calorimetry"};

// The inputs of an example call "solve('id', a='300 K', n=2)": quoted values as the text they
// quote, bare ones as written.
qv::RequestInputs example_inputs(const std::string& call) {
  static const std::regex kArgument(R"re(, (\w+)=(?:'([^']*)'|([^,)]+)))re");
  qv::RequestInputs inputs;
  for (auto it = std::sregex_iterator(call.begin(), call.end(), kArgument); it != std::sregex_iterator(); ++it) {
    inputs.emplace_back((*it)[1].str(), qv::RawInput::text((*it)[2].matched ? (*it)[2].str() : (*it)[3].str()));
  }
  return inputs;
}

void BM_ChemistryEnergyGasThermoExamples(benchmark::State& state) {
  chem_bench::Requests requests;
  for (const char* key : kCapabilities) {
    const qv::Procedure* p = qv::find_procedure(chem::chemistry_model().procedures, key);
    if (!p) std::abort();
    requests.emplace_back(key, example_inputs(p->structured_example));
  }
  chem_bench::solve_requests(state, requests);
}
BENCHMARK(BM_ChemistryEnergyGasThermoExamples)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
