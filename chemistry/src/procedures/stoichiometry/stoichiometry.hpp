// Stoichiometry: amounts, molar masses, formulas and yields.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

Py compute_theoretical_yield(Py equation, Py reactant, Py m, Py product);
Py check_theoretical_yield(const Py& in, const Py& o);
Py compute_particles_from_moles(Py n);
Py check_particles_from_moles(const Py& in, const Py& o);
Py compute_particles_from_mass(Py formula, Py m);
Py check_particles_from_mass(const Py& in, const Py& o);
Py compute_moles_from_particles(Py N);
Py check_moles_from_particles(const Py& in, const Py& o);
Py compute_moles_from_mass(Py formula, Py m);
Py check_moles_from_mass(const Py& in, const Py& o);
Py compute_molar_mass(Py formula);
Py check_molar_mass(const Py& in, const Py& o);
Py compute_molecular_formula(Py empirical, Py M);
Py check_molecular_formula(const Py& in, const Py& o);
Py compute_percent_yield(Py equation, Py reactant, Py m, Py product, Py actual);
Py check_percent_yield(const Py& in, const Py& o);
Py compute_balance_equation(Py equation);
Py check_balance_equation(const Py& in, const Py& o);
Py compute_atoms_of_element(Py formula, Py element, Py m);
Py check_atoms_of_element(const Py& in, const Py& o);
Py compute_empirical_formula(Py composition);
Py check_empirical_formula(const Py& in, const Py& o);

// Masses in a formula (composition_masses.cpp).
Py compute_mass_percent(Py formula, Py element);
Py check_mass_percent(const Py& in, const Py& o);
Py compute_mass_of_element(Py formula, Py element, Py m);
Py check_mass_of_element(const Py& in, const Py& o);
Py compute_mass_from_moles(Py formula, Py n);
Py check_mass_from_moles(const Py& in, const Py& o);
// Limiting reagent (limiting_reagent.cpp).
Py compute_limiting_reagent(Py equation, Py reactant_a, Py m_a, Py reactant_b, Py m_b, Py product);
Py check_limiting_reagent(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kStoichiometryTopic = "Stoichiometry";

// The stoichiometry capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kStoichiometryCapabilities[] = {
    {"theoretical_yield", {"equation", "reactant", "m", "product"}, compute_theoretical_yield, check_theoretical_yield},
    {"particles_from_moles", {"n"}, compute_particles_from_moles, check_particles_from_moles},
    {"particles_from_mass", {"formula", "m"}, compute_particles_from_mass, check_particles_from_mass},
    {"moles_from_particles", {"N"}, compute_moles_from_particles, check_moles_from_particles},
    {"moles_from_mass", {"formula", "m"}, compute_moles_from_mass, check_moles_from_mass},
    {"molar_mass", {"formula"}, compute_molar_mass, check_molar_mass, {{"M_g", "g/mol"}}},
    {"molecular_formula", {"empirical", "M"}, compute_molecular_formula, check_molecular_formula},
    {"percent_yield", {"equation", "reactant", "m", "product", "actual"}, compute_percent_yield, check_percent_yield},
    {"balance_equation", {"equation"}, compute_balance_equation, check_balance_equation},
    {"atoms_of_element", {"formula", "element", "m"}, compute_atoms_of_element, check_atoms_of_element},
    {"empirical_formula", {"composition"}, compute_empirical_formula, check_empirical_formula},
    {"mass_percent", {"formula", "element"}, compute_mass_percent, check_mass_percent},
    {"mass_of_element", {"formula", "element", "m"}, compute_mass_of_element, check_mass_of_element},
    {"mass_from_moles", {"formula", "n"}, compute_mass_from_moles, check_mass_from_moles, {{"m_g", "g"}}},
    {"limiting_reagent", {"equation", "reactant_a", "m_a", "reactant_b", "m_b", "product"},
     compute_limiting_reagent, check_limiting_reagent},
};

}  // namespace chem
