// Stoichiometry: amounts, molar masses, formulas and yields.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_theoretical_yield(Py equation, Py reactant, Py m, Py product);
void finish_theoretical_yield(NativeOutcome& out, Py result, const TypedInputs& inputs);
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
Py compute_molecular_formula(Py empirical, Py M);
void finish_molecular_formula(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_percent_yield(Py equation, Py reactant, Py m, Py product, Py actual);
void finish_percent_yield(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_balance_equation(Py equation);
void finish_balance_equation(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_atoms_of_element(Py formula, Py element, Py m);
void finish_atoms_of_element(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_empirical_formula(Py composition);
void finish_empirical_formula(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Masses in a formula (composition_masses.cpp).
Py compute_mass_percent(Py formula, Py element);
void finish_mass_percent(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_mass_of_element(Py formula, Py element, Py m);
void finish_mass_of_element(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_mass_from_moles(Py formula, Py n);
void finish_mass_from_moles(NativeOutcome& out, Py result, const TypedInputs& inputs);
// Limiting reagent (limiting_reagent.cpp).
Py compute_limiting_reagent(Py equation, Py reactant_a, Py m_a, Py reactant_b, Py m_b, Py product);
void finish_limiting_reagent(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem
