// Solutions: concentrations, solution preparation and dilution, vapor pressure, colligative
// properties and colligative molar masses.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

// compute_mole_fraction also serves the vapor pressure.
Py compute_mole_fraction(Py formula_solute, Py m_solute, Py formula_solvent, Py m_solvent);
Py compute_solute_mass_for_solution(Py formula, Py c, Py V);
void finish_solute_mass_for_solution(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_raoult_vapor_pressure(Py formula_solute, Py m_solute, Py formula_solvent, Py m_solvent, Py P0);
void finish_raoult_vapor_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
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
// Also the steps of freezing_point_depression.
Py compute_boiling_point_elevation(Py i, Py K, Py b);
void finish_boiling_point_elevation(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_dilution_volume(Py c1, Py c2, Py V2);
void finish_dilution_volume(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_dilution_final_concentration(Py c1, Py V1, Py V2);
void finish_dilution_final_concentration(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem
