// One `solve` of each worked example of the amount, molar-mass, molecular-formula, yield,
// concentration, colligative, gas and Nernst capabilities: all 18 in a loop (time per solve is the
// loop time over the count).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "lib/chemistry.hpp"
#include "solve_requests.hpp"

namespace {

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

}  // namespace
