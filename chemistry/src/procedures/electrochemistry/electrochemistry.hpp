// Electrochemistry: cell potentials and electrolysis.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

Py compute_nernst_potential(Py E0, Py n, Py Q, Py T);
Py check_nernst_potential(const Py& in, const Py& o);
Py compute_k_from_cell_potential(Py n, Py E, Py T);
Py check_k_from_cell_potential(const Py& in, const Py& o);
Py compute_delta_g_from_cell_potential(Py n, Py E);
Py check_delta_g_from_cell_potential(const Py& in, const Py& o);
Py compute_electrolysis_time(Py metal, Py m, Py I, Py n);
Py check_electrolysis_time(const Py& in, const Py& o);
Py compute_electrolysis_mass(Py metal, Py I, Py t, Py n);
Py check_electrolysis_mass(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kElectrochemistryTopic = "Electrochemistry";

// The electrochemistry capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kElectrochemistryCapabilities[] = {
    {"nernst_potential", {"E0", "n", "Q", "T"}, compute_nernst_potential, check_nernst_potential},
    {"k_from_cell_potential", {"n", "E", "T"}, compute_k_from_cell_potential, check_k_from_cell_potential},
    {"delta_g_from_cell_potential", {"n", "E"}, compute_delta_g_from_cell_potential, check_delta_g_from_cell_potential,
     {{"dG_kJ", "kJ/mol"}}},
    {"electrolysis_time", {"metal", "m", "I", "n"}, compute_electrolysis_time, check_electrolysis_time},
    {"electrolysis_mass", {"metal", "I", "t", "n"}, compute_electrolysis_mass, check_electrolysis_mass, {{"m_g", "g"}}},
};

}  // namespace chem
