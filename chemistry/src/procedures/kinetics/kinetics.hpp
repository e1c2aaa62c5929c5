// Kinetics: integrated rate laws and reaction order.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

Py compute_zero_order_concentration(Py A0, Py k, Py t);
Py check_zero_order_concentration(const Py& in, const Py& o);
Py compute_second_order_concentration(Py A0, Py k, Py t);
Py check_second_order_concentration(const Py& in, const Py& o);
Py compute_reaction_order_from_rates(Py c1, Py r1, Py c2, Py r2);
Py check_reaction_order_from_rates(const Py& in, const Py& o);
Py compute_consecutive_first_order(Py A0, Py k1, Py k2, Py t);
Py check_consecutive_first_order(const Py& in, const Py& o);
Py compute_arrhenius_rate_constant(Py A, Py Ea, Py T);
Py check_arrhenius_rate_constant(const Py& in, const Py& o);
Py compute_arrhenius_k2(Py k1, Py T1, Py T2, Py Ea);
Py check_arrhenius_k2(const Py& in, const Py& o);
Py compute_activation_energy(Py k1, Py T1, Py k2, Py T2);
Py check_activation_energy(const Py& in, const Py& o);
Py compute_first_order_time(Py A0, Py A, Py k);
Py check_first_order_time(const Py& in, const Py& o);
Py compute_first_order_half_life(Py k);
Py check_first_order_half_life(const Py& in, const Py& o);
Py compute_first_order_concentration(Py A0, Py k, Py t);
Py check_first_order_concentration(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kKineticsTopic = "Kinetics";

// The kinetics capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kKineticsCapabilities[] = {
    {"zero_order_concentration", {"A0", "k", "t"}, compute_zero_order_concentration, check_zero_order_concentration,
     {{"A_molL", "mol/L"}}},
    {"second_order_concentration", {"A0", "k", "t"},
     compute_second_order_concentration, check_second_order_concentration, {{"A_molL", "mol/L"}}},
    {"reaction_order_from_rates", {"c1", "r1", "c2", "r2"},
     compute_reaction_order_from_rates, check_reaction_order_from_rates},
    {"consecutive_first_order", {"A0", "k1", "k2", "t"},
     compute_consecutive_first_order, check_consecutive_first_order},
    {"arrhenius_rate_constant", {"A", "Ea", "T"}, compute_arrhenius_rate_constant, check_arrhenius_rate_constant},
    {"arrhenius_k2", {"k1", "T1", "T2", "Ea"}, compute_arrhenius_k2, check_arrhenius_k2},
    {"activation_energy", {"k1", "T1", "k2", "T2"}, compute_activation_energy, check_activation_energy,
     {{"Ea_kJ", "kJ/mol"}}},
    {"first_order_time", {"A0", "A", "k"}, compute_first_order_time, check_first_order_time},
    {"first_order_half_life", {"k"}, compute_first_order_half_life, check_first_order_half_life},
    {"first_order_concentration", {"A0", "k", "t"}, compute_first_order_concentration, check_first_order_concentration,
     {{"A_molL", "mol/L"}}},
};

}  // namespace chem
