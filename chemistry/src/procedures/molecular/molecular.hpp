// Molecular properties: the structure a molecular formula allows.
// Each capability is a compute step `compute_<id>` and a self-check `check_<id>`, wired by its
// entry in the table at the end (procedures/finish_frame.hpp tells what each does).
#pragma once

#include "procedures/finish_frame.hpp"

namespace chem {

Py compute_degree_of_unsaturation(Py formula);
Py check_degree_of_unsaturation(const Py& in, const Py& o);

// The topic's name, which the catalogue and the card list the table under.
inline constexpr std::string_view kMolecularTopic = "Molecular properties";

// The molecular-property capabilities: id, input symbols in passing order (the pack's), compute step,
// self-check and the customary units of the outputs it gives as plain numbers.
inline constexpr Capability kMolecularCapabilities[] = {
    {"degree_of_unsaturation", {"formula"}, compute_degree_of_unsaturation, check_degree_of_unsaturation},
};

}  // namespace chem
