// Gases: gas laws, gas density, real-gas pressure, molecular speeds, gas mixtures and gas molar
// masses.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

// Rejects V at or below n*b before dividing, since the repulsion term n R T / (V - n b) would
// otherwise divide by zero or change sign. With n = 2 and b = 0.00004, V must exceed 0.00008. The
// attraction a n² / V² is then subtracted, and a result of zero or less is refused too.
Py compute_van_der_waals_pressure(Py n, Py V, Py T, Py a, Py b);
// Compares (P + a n² / V²)(V - n b) with n R T, so the subtraction that gave P is undone rather
// than repeated.
Py check_van_der_waals_pressure(const Py& in, const Py& o);
Py compute_rms_speed(Py formula, Py T);
Py check_rms_speed(const Py& in, const Py& o);
// Only P_total goes through the shared positivity test; x has its own range test, which admits x =
// 1, a pure gas whose partial pressure equals P_total.
Py compute_partial_pressure(Py x, Py P_total);
Py check_partial_pressure(const Py& in, const Py& o);
Py compute_molar_mass_from_gas_sample(Py m, Py V, Py P, Py T);
Py check_molar_mass_from_gas_sample(const Py& in, const Py& o);
Py compute_molar_mass_from_gas_density(Py rho, Py P, Py T);
Py check_molar_mass_from_gas_density(const Py& in, const Py& o);
// Takes sqrt(8 R T / (pi M)) with M in kg/mol, which comes out at about 0.92 of the rms speed for
// the same gas and temperature.
Py compute_mean_speed(Py formula, Py T);
Py check_mean_speed(const Py& in, const Py& o);
Py compute_ideal_gas_volume(Py n, Py P, Py T);
Py check_ideal_gas_volume(const Py& in, const Py& o);
// T is refused when it comes out as 0.0, but T_C is left out of that test because 273.15 K is
// rightly 0.0 on the Celsius scale. The parameters are all Py, so passing them in another order
// than P, V, n still compiles.
Py compute_ideal_gas_temperature(Py P, Py V, Py n);
Py check_ideal_gas_temperature(const Py& in, const Py& o);
Py compute_ideal_gas_pressure(Py n, Py V, Py T);
Py check_ideal_gas_pressure(const Py& in, const Py& o);
Py compute_ideal_gas_moles(Py P, Py V, Py T);
Py check_ideal_gas_moles(const Py& in, const Py& o);
Py compute_ideal_gas_mass(Py formula, Py P, Py V, Py T);
Py check_ideal_gas_mass(const Py& in, const Py& o);
// The masses enter inverted, as sqrt(M2 / M1): masses of 4 and 16 give a ratio of 2, the lighter
// first gas being the faster.
Py compute_graham_rate_ratio(Py formula_1, Py formula_2);
Py check_graham_rate_ratio(const Py& in, const Py& o);
// The ratio is the unknown gas's rate over the known one's, so M_g = M_known / ratio²: a ratio of
// 0.5 against a mass of 32 gives 128 g/mol, and M = 0.128 kg/mol.
Py compute_graham_molar_mass(Py ratio, Py formula_known);
Py check_graham_molar_mass(const Py& in, const Py& o);
// For P1 = 2, V1 = 3, T1 = 300, P2 = 1 and T2 = 600 this gives 3600 / 300 = 12. Temperatures must
// be absolute, as only their ratio counts.
Py compute_combined_gas_final_volume(Py P1, Py V1, Py T1, Py P2, Py T2);
// Cross-multiplied to avoid division: in that example 12 * 1 * 300 and 2 * 3 * 600 both give 3600.
Py check_combined_gas_final_volume(const Py& in, const Py& o);
Py compute_combined_gas_final_temperature(Py P1, Py V1, Py T1, Py P2, Py V2);
Py check_combined_gas_final_temperature(const Py& in, const Py& o);
Py compute_combined_gas_final_pressure(Py P1, Py V1, Py T1, Py V2, Py T2);
Py check_combined_gas_final_pressure(const Py& in, const Py& o);
Py compute_charles_final_volume(Py V1, Py T1, Py T2);
Py check_charles_final_volume(const Py& in, const Py& o);
Py compute_boyle_final_volume(Py P1, Py V1, Py P2);
Py check_boyle_final_volume(const Py& in, const Py& o);
Py compute_boyle_final_pressure(Py P1, Py V1, Py V2);
Py check_boyle_final_pressure(const Py& in, const Py& o);
// Amounts of 1 and 3 under a total pressure of 100 give fractions 0.25 and 0.75 and pressures 25
// and 75.
Py compute_dalton_mixture(Py moles, Py P_total);
// Returns the worst residual over the gases. Pairing stops at the shorter list, so a length
// mismatch adds a term of 1.0; that length term is always appended, which keeps the maximum
// defined for empty lists.
Py check_dalton_mixture(const Py& in, const Py& o);
Py compute_gay_lussac_final_pressure(Py P1, Py T1, Py T2);
Py check_gay_lussac_final_pressure(const Py& in, const Py& o);
Py compute_gas_density(Py formula, Py P, Py T);
// Compares rho R T with P M / 1000, taking the mass from formula_mass_check where the compute step
// used formula_mass.
Py check_gas_density(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kGasesTopic = "Gases";

// The gas capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kGasesCapabilities[] = {
    {"van_der_waals_pressure", {"n", "V", "T", "a", "b"}, compute_van_der_waals_pressure, check_van_der_waals_pressure,
     {{"P_atm", "atm"}}},
    {"rms_speed", {"formula", "T"}, compute_rms_speed, check_rms_speed},
    {"partial_pressure", {"x", "P_total"}, compute_partial_pressure, check_partial_pressure},
    {"molar_mass_from_gas_sample", {"m", "V", "P", "T"},
     compute_molar_mass_from_gas_sample, check_molar_mass_from_gas_sample, {{"M_g", "g/mol"}}},
    {"molar_mass_from_gas_density", {"rho", "P", "T"},
     compute_molar_mass_from_gas_density, check_molar_mass_from_gas_density, {{"M_g", "g/mol"}}},
    {"mean_speed", {"formula", "T"}, compute_mean_speed, check_mean_speed},
    {"ideal_gas_volume", {"n", "P", "T"}, compute_ideal_gas_volume, check_ideal_gas_volume, {{"V_L", "L"}}},
    {"ideal_gas_temperature", {"P", "V", "n"}, compute_ideal_gas_temperature, check_ideal_gas_temperature,
     {{"T_C", "\u00B0C"}}},
    {"ideal_gas_pressure", {"n", "V", "T"}, compute_ideal_gas_pressure, check_ideal_gas_pressure, {{"P_atm", "atm"}}},
    {"ideal_gas_moles", {"P", "V", "T"}, compute_ideal_gas_moles, check_ideal_gas_moles},
    {"ideal_gas_mass", {"formula", "P", "V", "T"}, compute_ideal_gas_mass, check_ideal_gas_mass},
    {"graham_rate_ratio", {"formula_1", "formula_2"}, compute_graham_rate_ratio, check_graham_rate_ratio},
    {"graham_molar_mass", {"ratio", "formula_known"}, compute_graham_molar_mass, check_graham_molar_mass,
     {{"M_g", "g/mol"}}},
    {"combined_gas_final_volume", {"P1", "V1", "T1", "P2", "T2"},
     compute_combined_gas_final_volume, check_combined_gas_final_volume},
    {"combined_gas_final_temperature", {"P1", "V1", "T1", "P2", "V2"},
     compute_combined_gas_final_temperature, check_combined_gas_final_temperature},
    {"combined_gas_final_pressure", {"P1", "V1", "T1", "V2", "T2"},
     compute_combined_gas_final_pressure, check_combined_gas_final_pressure},
    {"charles_final_volume", {"V1", "T1", "T2"}, compute_charles_final_volume, check_charles_final_volume},
    {"boyle_final_volume", {"P1", "V1", "P2"}, compute_boyle_final_volume, check_boyle_final_volume},
    {"boyle_final_pressure", {"P1", "V1", "V2"}, compute_boyle_final_pressure, check_boyle_final_pressure},
    {"dalton_mixture", {"moles", "P_total"}, compute_dalton_mixture, check_dalton_mixture},
    {"gay_lussac_final_pressure", {"P1", "T1", "T2"},
     compute_gay_lussac_final_pressure, check_gay_lussac_final_pressure},
    {"gas_density", {"formula", "P", "T"}, compute_gas_density, check_gas_density},
};

}  // namespace chem
