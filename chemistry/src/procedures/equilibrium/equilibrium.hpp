// Equilibrium: equilibrium constants and equilibrium concentrations.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

Py compute_vant_hoff_k2(Py K1, Py T1, Py T2, Py dH);
Py check_vant_hoff_k2(const Py& in, const Py& o);
Py compute_k_from_delta_g(Py dG, Py T);
Py check_k_from_delta_g(const Py& in, const Py& o);

// Solubility products (solubility_product.cpp). compute_ksp_molar_solubility also gives the
// common-ion capability its solubility in pure water (the "s_molL" item).
Py compute_ksp_molar_solubility(Py Ksp, Py x, Py y);
Py check_ksp_molar_solubility(const Py& in, const Py& o);
Py compute_ksp_from_solubility(Py s, Py x, Py y);
Py check_ksp_from_solubility(const Py& in, const Py& o);
// Kp and Kc (kp_kc.cpp).
Py compute_kp_from_kc(Py Kc, Py T, Py dn);
Py check_kp_from_kc(const Py& in, const Py& o);
Py compute_kc_from_kp(Py Kp, Py T, Py dn);
Py check_kc_from_kp(const Py& in, const Py& o);
Py compute_delta_g_nonstandard(Py dG0, Py T, Py Q);
Py check_delta_g_nonstandard(const Py& in, const Py& o);
Py compute_delta_g_from_k(Py K, Py T);
Py check_delta_g_from_k(const Py& in, const Py& o);
Py compute_common_ion_solubility(Py Ksp, Py x, Py y, Py c_common, Py common);
Py check_common_ion_solubility(const Py& in, const Py& o);
// Equilibrium concentrations by ICE table (ice_table.cpp).
Py compute_equilibrium_ice(Py equation, Py initial, Py K);
Py check_equilibrium_ice(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kEquilibriumTopic = "Equilibrium";

// The equilibrium capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kEquilibriumCapabilities[] = {
    {"vant_hoff_k2", {"K1", "T1", "T2", "dH"}, compute_vant_hoff_k2, check_vant_hoff_k2},
    {"k_from_delta_g", {"dG", "T"}, compute_k_from_delta_g, check_k_from_delta_g},
    {"ksp_molar_solubility", {"Ksp", "x", "y"}, compute_ksp_molar_solubility, check_ksp_molar_solubility,
     {{"s_molL", "mol/L"}}},
    {"ksp_from_solubility", {"s", "x", "y"}, compute_ksp_from_solubility, check_ksp_from_solubility},
    {"kp_from_kc", {"Kc", "T", "dn"}, compute_kp_from_kc, check_kp_from_kc},
    {"kc_from_kp", {"Kp", "T", "dn"}, compute_kc_from_kp, check_kc_from_kp},
    {"delta_g_nonstandard", {"dG0", "T", "Q"}, compute_delta_g_nonstandard, check_delta_g_nonstandard},
    {"delta_g_from_k", {"K", "T"}, compute_delta_g_from_k, check_delta_g_from_k},
    {"common_ion_solubility", {"Ksp", "x", "y", "c_common", "common"},
     compute_common_ion_solubility, check_common_ion_solubility, {{"s_molL", "mol/L"}}},
    // The initial concentrations, the extent and the equilibrium concentrations are in mol/L, as the
    // ICE table's figure says: a sweep over an initial concentration and the bar chart of the
    // equilibrium ones name the same unit.
    {"equilibrium_ice", {"equation", "initial", "K"}, compute_equilibrium_ice, check_equilibrium_ice,
     {{"x", "mol/L"}, {"equilibrium", "mol/L"}, {"initial", "mol/L"}}},
};

}  // namespace chem
