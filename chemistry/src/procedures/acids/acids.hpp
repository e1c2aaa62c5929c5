// Acids and bases: pH from ion concentrations, strong and weak acids and bases, salts,
// titrations and diprotic acids.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

Py compute_ph_from_hydronium(Py h);
Py check_ph_from_hydronium(const Py& in, const Py& o);
Py compute_ph_from_hydroxide(Py oh);
Py check_ph_from_hydroxide(const Py& in, const Py& o);
Py compute_ph_strong_acid(Py c);
Py check_ph_strong_acid(const Py& in, const Py& o);
Py compute_ph_strong_base(Py c, Py n_oh);
Py check_ph_strong_base(const Py& in, const Py& o);
Py compute_ph_weak_acid(Py Ka, Py c);
Py check_ph_weak_acid(const Py& in, const Py& o);
Py compute_ph_weak_base(Py Kb, Py c);
Py check_ph_weak_base(const Py& in, const Py& o);
Py compute_ph_salt_of_weak_acid(Py Ka, Py c);
Py check_ph_salt_of_weak_acid(const Py& in, const Py& o);
Py compute_titration_ph_weak_acid_strong_base(Py Ka, Py c_a, Py V_a, Py c_b, Py V_b);
Py check_titration_ph_weak_acid_strong_base(const Py& in, const Py& o);
Py compute_titration_ph_strong_acid_strong_base(Py c_a, Py V_a, Py c_b, Py V_b);
Py check_titration_ph_strong_acid_strong_base(const Py& in, const Py& o);
Py compute_titration_equivalence_volume(Py c_t, Py V_a, Py c_a, Py ratio);
Py check_titration_equivalence_volume(const Py& in, const Py& o);
Py compute_ph_diprotic_acid(Py Ka1, Py Ka2, Py c);
Py check_ph_diprotic_acid(const Py& in, const Py& o);
Py compute_hydronium_from_ph(Py pH);
Py check_hydronium_from_ph(const Py& in, const Py& o);

// Ka from the pH of a weak acid (ka_from_ph.cpp).
Py compute_ka_from_ph(Py pH, Py c);
Py check_ka_from_ph(const Py& in, const Py& o);
Py compute_buffer_ph(Py Ka, Py c_base, Py c_acid);
Py check_buffer_ph(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kAcidsTopic = "Acids and bases";

// The acid-base capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kAcidsCapabilities[] = {
    {"ph_from_hydronium", {"h"}, compute_ph_from_hydronium, check_ph_from_hydronium},
    {"ph_from_hydroxide", {"oh"}, compute_ph_from_hydroxide, check_ph_from_hydroxide},
    {"ph_strong_acid", {"c"}, compute_ph_strong_acid, check_ph_strong_acid},
    {"ph_strong_base", {"c", "n_oh"}, compute_ph_strong_base, check_ph_strong_base},
    {"ph_weak_acid", {"Ka", "c"}, compute_ph_weak_acid, check_ph_weak_acid},
    {"ph_weak_base", {"Kb", "c"}, compute_ph_weak_base, check_ph_weak_base},
    {"ph_salt_of_weak_acid", {"Ka", "c"}, compute_ph_salt_of_weak_acid, check_ph_salt_of_weak_acid},
    {"titration_ph_weak_acid_strong_base", {"Ka", "c_a", "V_a", "c_b", "V_b"},
     compute_titration_ph_weak_acid_strong_base, check_titration_ph_weak_acid_strong_base},
    {"titration_ph_strong_acid_strong_base", {"c_a", "V_a", "c_b", "V_b"},
     compute_titration_ph_strong_acid_strong_base, check_titration_ph_strong_acid_strong_base},
    {"titration_equivalence_volume", {"c_t", "V_a", "c_a", "ratio"},
     compute_titration_equivalence_volume, check_titration_equivalence_volume, {{"V_eq_mL", "mL"}}},
    {"ph_diprotic_acid", {"Ka1", "Ka2", "c"}, compute_ph_diprotic_acid, check_ph_diprotic_acid},
    {"hydronium_from_ph", {"pH"}, compute_hydronium_from_ph, check_hydronium_from_ph, {{"h_molL", "mol/L"}}},
    {"ka_from_ph", {"pH", "c"}, compute_ka_from_ph, check_ka_from_ph},
    {"buffer_ph", {"Ka", "c_base", "c_acid"}, compute_buffer_ph, check_buffer_ph},
};

}  // namespace chem
