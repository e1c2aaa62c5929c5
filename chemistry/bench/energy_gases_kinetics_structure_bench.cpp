// One `solve` of each worked example of the Gibbs energy, phase-change, heat, gas-law, gas-mixture,
// consecutive-reaction, Arrhenius, solubility, buffer, unsaturation, balancing, atom-count and
// Beer-Lambert capabilities in a loop (time per solve is the loop time over the count; the median
// of the repetitions is the figure).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "lib/chemistry.hpp"
#include "solve_requests.hpp"

namespace {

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

}  // namespace
