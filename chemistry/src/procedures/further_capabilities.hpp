// Amounts and molar masses, molecular formulas, percent yield, solution concentrations, colligative
// molar masses, gas mixtures and gas molar masses, mean molecular speed and cell potentials: the
// compute and finish steps of these capabilities, in the frame of procedures/frame.hpp.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

// Amounts, particles and molar mass (procedures/stoichiometry/amounts.cpp).
Py compute_particles_from_moles(Py n);
void finish_particles_from_moles(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_particles_from_mass(Py formula, Py m);
void finish_particles_from_mass(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_moles_from_particles(Py N);
void finish_moles_from_particles(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_moles_from_mass(Py formula, Py m);
void finish_moles_from_mass(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molar_mass(Py formula);
void finish_molar_mass(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Molecular formula and percent yield (procedures/stoichiometry/).
Py compute_molecular_formula(Py empirical, Py M);
void finish_molecular_formula(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_percent_yield(Py equation, Py reactant, Py m, Py product, Py actual);
void finish_percent_yield(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Concentrations and colligative molar masses (procedures/solutions/). compute_mole_fraction is
// declared with the vapor pressure that also uses it.
void finish_mole_fraction(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molarity_from_mass(Py formula, Py m, Py V);
void finish_molarity_from_mass(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molality(Py formula, Py m_solute, Py m_solvent);
void finish_molality(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_osmotic_pressure(Py i, Py c, Py T);
void finish_osmotic_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molar_mass_from_osmotic_pressure(Py m, Py V, Py Pi, Py T, Py i);
void finish_molar_mass_from_osmotic_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molar_mass_from_freezing_point(Py m_solute, Py m_solvent, Py K, Py dT, Py i);
void finish_molar_mass_from_freezing_point(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Gas mixtures, gas molar masses and mean speed (procedures/gases/mixtures_and_molar_mass.cpp).
Py compute_partial_pressure(Py x, Py P_total);
void finish_partial_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molar_mass_from_gas_sample(Py m, Py V, Py P, Py T);
void finish_molar_mass_from_gas_sample(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molar_mass_from_gas_density(Py rho, Py P, Py T);
void finish_molar_mass_from_gas_density(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_mean_speed(Py formula, Py T);
void finish_mean_speed(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Cell potential away from standard conditions (procedures/electrochemistry/).
Py compute_nernst_potential(Py E0, Py n, Py Q, Py T);
void finish_nernst_potential(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem
