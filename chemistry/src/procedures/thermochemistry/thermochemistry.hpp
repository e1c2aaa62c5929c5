// Thermochemistry: reaction enthalpies.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

Py compute_reaction_enthalpy_from_formation(Py equation, Py values);
Py check_reaction_enthalpy_from_formation(const Py& in, const Py& o);
Py compute_heat_from_reaction_mass(Py formula, Py m, Py dH);
Py check_heat_from_reaction_mass(const Py& in, const Py& o);
Py compute_gibbs_free_energy(Py dH, Py dS, Py T);
Py check_gibbs_free_energy(const Py& in, const Py& o);
Py compute_enthalpy_from_calorimetry(Py m, Py c, Py T1, Py T2, Py n);
Py check_enthalpy_from_calorimetry(const Py& in, const Py& o);
Py compute_crossover_temperature(Py dH, Py dS);
Py check_crossover_temperature(const Py& in, const Py& o);
Py compute_clausius_clapeyron_pressure(Py P1, Py T1, Py T2, Py dH);
Py check_clausius_clapeyron_pressure(const Py& in, const Py& o);
Py compute_clausius_clapeyron_enthalpy(Py P1, Py T1, Py P2, Py T2);
Py check_clausius_clapeyron_enthalpy(const Py& in, const Py& o);
Py compute_calorimetry_heat(Py m, Py c, Py T1, Py T2);
Py check_calorimetry_heat(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kThermochemistryTopic = "Thermochemistry";

// The thermochemistry capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kThermochemistryCapabilities[] = {
    {"reaction_enthalpy_from_formation", {"equation", "values"},
     compute_reaction_enthalpy_from_formation, check_reaction_enthalpy_from_formation, {{"dH_kJ", "kJ/mol"}}},
    {"heat_from_reaction_mass", {"formula", "m", "dH"}, compute_heat_from_reaction_mass, check_heat_from_reaction_mass},
    {"gibbs_free_energy", {"dH", "dS", "T"}, compute_gibbs_free_energy, check_gibbs_free_energy, {{"dG_kJ", "kJ/mol"}}},
    {"enthalpy_from_calorimetry", {"m", "c", "T1", "T2", "n"},
     compute_enthalpy_from_calorimetry, check_enthalpy_from_calorimetry, {{"dH_kJ", "kJ/mol"}}},
    {"crossover_temperature", {"dH", "dS"}, compute_crossover_temperature, check_crossover_temperature,
     {{"T_C", "\u00B0C"}}},
    {"clausius_clapeyron_pressure", {"P1", "T1", "T2", "dH"},
     compute_clausius_clapeyron_pressure, check_clausius_clapeyron_pressure},
    {"clausius_clapeyron_enthalpy", {"P1", "T1", "P2", "T2"},
     compute_clausius_clapeyron_enthalpy, check_clausius_clapeyron_enthalpy},
    {"calorimetry_heat", {"m", "c", "T1", "T2"}, compute_calorimetry_heat, check_calorimetry_heat},
};

}  // namespace chem
