// The chemistry capabilities: each is a compute step `compute_<id>` (its inputs as script values,
// in the dispatcher's order, in; the outputs dict or an error out; a Value error's text is the
// rejection shown to the user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp
// with the capability's self-check). Only the dispatcher calls the pair, always in this order; a
// compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

// Kinetics: integrated rate laws and reaction order (procedures/kinetics/).
Py compute_zero_order_concentration(Py A0, Py k, Py t);
void finish_zero_order_concentration(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_second_order_concentration(Py A0, Py k, Py t);
void finish_second_order_concentration(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_reaction_order_from_rates(Py c1, Py r1, Py c2, Py r2);
void finish_reaction_order_from_rates(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Acids and bases (procedures/acids/).
Py compute_ph_from_hydronium(Py h);
void finish_ph_from_hydronium(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_from_hydroxide(Py oh);
void finish_ph_from_hydroxide(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_strong_acid(Py c);
void finish_ph_strong_acid(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_strong_base(Py c, Py n_oh);
void finish_ph_strong_base(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_weak_acid(Py Ka, Py c);
void finish_ph_weak_acid(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_weak_base(Py Kb, Py c);
void finish_ph_weak_base(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_salt_of_weak_acid(Py Ka, Py c);
void finish_ph_salt_of_weak_acid(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_titration_ph_weak_acid_strong_base(Py Ka, Py c_a, Py V_a, Py c_b, Py V_b);
void finish_titration_ph_weak_acid_strong_base(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_titration_ph_strong_acid_strong_base(Py c_a, Py V_a, Py c_b, Py V_b);
void finish_titration_ph_strong_acid_strong_base(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_titration_equivalence_volume(Py c_t, Py V_a, Py c_a, Py ratio);
void finish_titration_equivalence_volume(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_diprotic_acid(Py Ka1, Py Ka2, Py c);
void finish_ph_diprotic_acid(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Spectroscopy (procedures/spectroscopy/).
Py compute_photon_energy(Py lam);
void finish_photon_energy(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_photon_wavelength(Py E);
void finish_photon_wavelength(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_vibrational_wavenumber(Py molecule, Py k);
void finish_vibrational_wavenumber(NativeOutcome& out, Py result, const TypedInputs& inputs);
// The most abundant isotope's mass in u of the 18 elements a diatomic wavenumber can use.
PyResult init_isotope_masses();
inline Py get_isotope_masses() { return module_constant<init_isotope_masses>(); }

// Equilibrium (procedures/equilibrium/).
Py compute_vant_hoff_k2(Py K1, Py T1, Py T2, Py dH);
void finish_vant_hoff_k2(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Stoichiometry (procedures/stoichiometry/).
Py compute_theoretical_yield(Py equation, Py reactant, Py m, Py product);
void finish_theoretical_yield(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Thermochemistry (procedures/thermochemistry/).
Py compute_reaction_enthalpy_from_formation(Py equation, Py values);
void finish_reaction_enthalpy_from_formation(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Solutions (procedures/solutions/). compute_mole_fraction also serves the vapor pressure.
Py compute_mole_fraction(Py formula_solute, Py m_solute, Py formula_solvent, Py m_solvent);
Py compute_solute_mass_for_solution(Py formula, Py c, Py V);
void finish_solute_mass_for_solution(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_raoult_vapor_pressure(Py formula_solute, Py m_solute, Py formula_solvent, Py m_solvent, Py P0);
void finish_raoult_vapor_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Gases (procedures/gases/).
Py compute_van_der_waals_pressure(Py n, Py V, Py T, Py a, Py b);
void finish_van_der_waals_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_rms_speed(Py formula, Py T);
void finish_rms_speed(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem
