// The worked examples of the chemistry capabilities through `solve`, timed as the groups in which
// the capabilities were first measured (the benchmark names are kept so figures stay comparable):
// each group in a loop, time per solve being the loop time over the count; the median of the
// repetitions is the figure to quote. worked_examples_bench.cpp times the remaining capabilities.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "model/model.hpp"
#include "solve_requests.hpp"

namespace {

// One `solve` of each worked example of the amount, molar-mass, molecular-formula, yield,
// concentration, colligative, gas and Nernst capabilities: all 18 in a loop (time per solve is the
// loop time over the count).
namespace amounts_solutions_gases {

// Each capability's worked example, every value as text the way a user types it.
const chem_bench::TextExample kExamples[] = {
    {"particles_from_moles", {{"n", "0.25 mol"}}},
    {"particles_from_mass", {{"formula", "CO2"}, {"m", "0.01 kg"}}},
    {"moles_from_particles", {{"N", "3.01e+23"}}},
    {"moles_from_mass", {{"formula", "H2O"}, {"m", "0.036 kg"}}},
    {"molar_mass", {{"formula", "H2O"}}},
    {"molecular_formula", {{"empirical", "CH2O"}, {"M", "0.18016 kg/mol"}}},
    {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}},
    {"mole_fraction", {{"formula_solute", "C6H12O6"}, {"m_solute", "0.02 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "0.1 kg"}}},
    {"molarity_from_mass", {{"formula", "NaCl"}, {"m", "0.00585 kg"}, {"V", "0.00025 m^3"}}},
    {"molality", {{"formula", "NaCl"}, {"m_solute", "0.01 kg"}, {"m_solvent", "0.5 kg"}}},
    {"osmotic_pressure", {{"i", "1.0"}, {"c", "100.0 mol/m^3"}, {"T", "298.15 K"}}},
    {"molar_mass_from_osmotic_pressure", {{"m", "0.001 kg"}, {"V", "0.0001 m^3"}, {"Pi", "333.30592105263156 Pa"}, {"T", "298.15 K"}, {"i", "1.0"}}},
    {"molar_mass_from_freezing_point", {{"m_solute", "0.002 kg"}, {"m_solvent", "0.1 kg"}, {"K", "1.86 K*kg/mol"}, {"dT", "0.372 K"}, {"i", "1.0"}}},
    {"partial_pressure", {{"x", "0.21"}, {"P_total", "101325 Pa"}}},
    {"molar_mass_from_gas_sample", {{"m", "0.001 kg"}, {"V", "0.0005 m^3"}, {"P", "101325 Pa"}, {"T", "300 K"}}},
    {"molar_mass_from_gas_density", {{"rho", "1.25 kg/m^3"}, {"P", "101325 Pa"}, {"T", "273 K"}}},
    {"mean_speed", {{"formula", "CO2"}, {"T", "300 K"}}},
    {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "0.01"}, {"T", "298 K"}}},
};

void BM_ChemistryAmountsGasesExamples(benchmark::State& state) {
  chem::force_chemistry_model();
  chem_bench::solve_requests(state, chem_bench::text_requests(kExamples));
}
BENCHMARK(BM_ChemistryAmountsGasesExamples)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace amounts_solutions_gases

// One `solve` of each worked example of the Gibbs energy, phase-change, heat, gas-law, gas-mixture,
// consecutive-reaction, Arrhenius, solubility, buffer, unsaturation, balancing, atom-count and
// Beer-Lambert capabilities in a loop (time per solve is the loop time over the count; the median
// of the repetitions is the figure).
namespace energy_gases_kinetics_structure {

// Each capability's worked example, every value as text the way a user types it.
const chem_bench::TextExample kExamples[] = {
    {"delta_g_nonstandard", {{"dG0", "-33000 J/mol"}, {"T", "298 K"}, {"Q", "100"}}},
    {"delta_g_from_k", {{"K", "100000"}, {"T", "298 K"}}},
    {"delta_g_from_cell_potential", {{"n", "2"}, {"E", "1.1 V"}}},
    {"crossover_temperature", {{"dH", "178000 J/mol"}, {"dS", "161 J/(mol*K)"}}},
    {"clausius_clapeyron_pressure", {{"P1", "3173.07 Pa"}, {"T1", "298.15 K"}, {"T2", "323.15 K"}, {"dH", "43900 J/mol"}}},
    {"clausius_clapeyron_enthalpy", {{"P1", "13332.2 Pa"}, {"T1", "300 K"}, {"P2", "53328.9 Pa"}, {"T2", "340 K"}}},
    {"calorimetry_heat", {{"m", "0.05 kg"}, {"c", "4184 J/(kg*K)"}, {"T1", "293.15 K"}, {"T2", "353.15 K"}}},
    {"combined_gas_final_volume", {{"P1", "101325 Pa"}, {"V1", "0.004 m^3"}, {"T1", "300 K"}, {"P2", "202650 Pa"}, {"T2", "400 K"}}},
    {"combined_gas_final_temperature", {{"P1", "101325 Pa"}, {"V1", "0.002 m^3"}, {"T1", "300 K"}, {"P2", "202650 Pa"}, {"V2", "0.0015 m^3"}}},
    {"combined_gas_final_pressure", {{"P1", "101325 Pa"}, {"V1", "0.003 m^3"}, {"T1", "300 K"}, {"V2", "0.0015 m^3"}, {"T2", "450 K"}}},
    {"charles_final_volume", {{"V1", "0.0025 m^3"}, {"T1", "298.15 K"}, {"T2", "348.15 K"}}},
    {"boyle_final_volume", {{"P1", "101325 Pa"}, {"V1", "0.002 m^3"}, {"P2", "303975 Pa"}}},
    {"boyle_final_pressure", {{"P1", "101325 Pa"}, {"V1", "0.004 m^3"}, {"V2", "0.001 m^3"}}},
    {"dalton_mixture", {{"moles", "2.0, 1.0, 0.5"}, {"P_total", "354638 Pa"}}},
    {"consecutive_first_order", {{"A0", "1000 mol/m^3"}, {"k1", "0.1 1/s"}, {"k2", "0.05 1/s"}, {"t", "10 s"}}},
    {"arrhenius_rate_constant", {{"A", "1e+13"}, {"Ea", "100000 J/mol"}, {"T", "500 K"}}},
    {"arrhenius_k2", {{"k1", "0.0012"}, {"T1", "300 K"}, {"T2", "350 K"}, {"Ea", "75000 J/mol"}}},
    {"activation_energy", {{"k1", "0.001"}, {"T1", "300 K"}, {"k2", "0.005"}, {"T2", "320 K"}}},
    {"common_ion_solubility", {{"Ksp", "3.9e-11"}, {"x", "1"}, {"y", "2"}, {"c_common", "100 mol/m^3"}, {"common", "anion"}}},
    {"buffer_ph", {{"Ka", "1.7378e-05"}, {"c_base", "150 mol/m^3"}, {"c_acid", "100 mol/m^3"}}},
    {"degree_of_unsaturation", {{"formula", "C6H6"}}},
    {"balance_equation", {{"equation", "C3H8 + O2 -> CO2 + H2O"}}},
    {"atoms_of_element", {{"formula", "CO2"}, {"element", "O"}, {"m", "0.01 kg"}}},
    {"beer_lambert_concentration", {{"A", "0.45"}, {"eps", "1250 m^2/mol"}, {"l", "0.01 m"}}},
    {"beer_lambert_absorbance", {{"eps", "1500 m^2/mol"}, {"l", "0.01 m"}, {"c", "0.02 mol/m^3"}}},
};

void BM_ChemistryEnergyGasesKineticsExamples(benchmark::State& state) {
  chem::force_chemistry_model();
  chem_bench::solve_requests(state, chem_bench::text_requests(kExamples));
}
BENCHMARK(BM_ChemistryEnergyGasesKineticsExamples)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace energy_gases_kinetics_structure

// One `solve` of each worked example of the equilibrium-constant, ideal-gas, Graham, hydronium,
// hydrogen-transition and reaction-energy capabilities, read from the pack's own example calls:
// all 14 in a loop (time per solve is the loop time over the count; the median of the repetitions
// is the figure to quote).
namespace constants_ideal_gas_thermo {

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

}  // namespace constants_ideal_gas_thermo

// The worked examples of the Gay-Lussac, gas-density, colligative, first-order, ICE-table,
// electrolysis, empirical-formula and dilution capabilities through `solve`: one benchmark per
// capability and one that runs all 13 in a loop. Each reports its time per solve (items per
// second), with the median of five repetitions.
namespace gas_laws_first_order_ice_electrolysis {

using Example = chem_bench::TextExample;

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

void run(benchmark::State& state, const std::vector<const Example*>& examples) {
  chem::force_chemistry_model();
  chem_bench::solve_requests(state, requests_of(examples));
}

[[maybe_unused]] const bool kRegistered = [] {
  std::vector<const Example*> all;
  for (const Example& e : kExamples) {
    all.push_back(&e);
    benchmark::RegisterBenchmark((std::string("BM_WorkedExample/") + e.key).c_str(),
                                 [&e](benchmark::State& state) { run(state, {&e}); })
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  benchmark::RegisterBenchmark("BM_WorkedExamples/gas_laws_first_order_ice_electrolysis_dilution",
                               [all](benchmark::State& state) { run(state, all); })
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace gas_laws_first_order_ice_electrolysis

}  // namespace
