// Solutions: concentrations, solution preparation and dilution, vapor pressure, colligative
// properties and colligative molar masses.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

// The dict of x_solute and x_solvent as computed, before the range test of the capability: the
// mole-fraction capability and the vapor pressure share it.
Py mole_fractions(const Py& formula_solute, const Py& m_solute, const Py& formula_solvent, const Py& m_solvent);
Py compute_mole_fraction(Py formula_solute, Py m_solute, Py formula_solvent, Py m_solvent);
Py compute_solute_mass_for_solution(Py formula, Py c, Py V);
Py check_solute_mass_for_solution(const Py& in, const Py& o);
Py compute_raoult_vapor_pressure(Py formula_solute, Py m_solute, Py formula_solvent, Py m_solvent, Py P0);
Py check_raoult_vapor_pressure(const Py& in, const Py& o);
Py check_mole_fraction(const Py& in, const Py& o);
Py compute_molarity_from_mass(Py formula, Py m, Py V);
Py check_molarity_from_mass(const Py& in, const Py& o);
Py compute_molality(Py formula, Py m_solute, Py m_solvent);
Py check_molality(const Py& in, const Py& o);
Py compute_osmotic_pressure(Py i, Py c, Py T);
Py check_osmotic_pressure(const Py& in, const Py& o);
Py compute_molar_mass_from_osmotic_pressure(Py m, Py V, Py Pi, Py T, Py i);
Py check_molar_mass_from_osmotic_pressure(const Py& in, const Py& o);
Py compute_molar_mass_from_freezing_point(Py m_solute, Py m_solvent, Py K, Py dT, Py i);
Py check_molar_mass_from_freezing_point(const Py& in, const Py& o);
// Also the steps of freezing_point_depression.
Py compute_boiling_point_elevation(Py i, Py K, Py b);
Py check_boiling_point_elevation(const Py& in, const Py& o);
Py compute_dilution_volume(Py c1, Py c2, Py V2);
Py check_dilution_volume(const Py& in, const Py& o);
Py compute_dilution_final_concentration(Py c1, Py V1, Py V2);
Py check_dilution_final_concentration(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kSolutionsTopic = "Solutions";

// The solution capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kSolutionsCapabilities[] = {
    {"mole_fraction", {"formula_solute", "m_solute", "formula_solvent", "m_solvent"},
     compute_mole_fraction, check_mole_fraction},
    {"solute_mass_for_solution", {"formula", "c", "V"},
     compute_solute_mass_for_solution, check_solute_mass_for_solution, {{"m_g", "g"}}},
    {"raoult_vapor_pressure", {"formula_solute", "m_solute", "formula_solvent", "m_solvent", "P0"},
     compute_raoult_vapor_pressure, check_raoult_vapor_pressure},
    {"molarity_from_mass", {"formula", "m", "V"}, compute_molarity_from_mass, check_molarity_from_mass,
     {{"c_molL", "mol/L"}}},
    {"molality", {"formula", "m_solute", "m_solvent"}, compute_molality, check_molality},
    {"osmotic_pressure", {"i", "c", "T"}, compute_osmotic_pressure, check_osmotic_pressure, {{"Pi_atm", "atm"}}},
    {"molar_mass_from_osmotic_pressure", {"m", "V", "Pi", "T", "i"},
     compute_molar_mass_from_osmotic_pressure, check_molar_mass_from_osmotic_pressure, {{"M_g", "g/mol"}}},
    {"molar_mass_from_freezing_point", {"m_solute", "m_solvent", "K", "dT", "i"},
     compute_molar_mass_from_freezing_point, check_molar_mass_from_freezing_point, {{"M_g", "g/mol"}}},
    {"boiling_point_elevation", {"i", "K", "b"}, compute_boiling_point_elevation, check_boiling_point_elevation},
    {"freezing_point_depression", {"i", "K", "b"}, compute_boiling_point_elevation, check_boiling_point_elevation},
    {"dilution_volume", {"c1", "c2", "V2"}, compute_dilution_volume, check_dilution_volume, {{"V1_mL", "mL"}}},
    {"dilution_final_concentration", {"c1", "V1", "V2"},
     compute_dilution_final_concentration, check_dilution_final_concentration, {{"c2_molL", "mol/L"}}},
};

}  // namespace chem
