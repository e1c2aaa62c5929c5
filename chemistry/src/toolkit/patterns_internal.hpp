// Pattern texts and helpers shared inside the toolkit (not part of its interface).
#pragma once

#include "toolkit/script.hpp"

namespace chem {

// One hydrate separator: a middle dot, bullet, dot operator, bullet operator or asterisk, or a full
// stop before a digit, a capital letter, "(" or "[". Both formula readers cut hydrates with it.
inline constexpr const char* kHydrateSplitPattern = "[·•⋅∙*]|\\.(?=\\d|[A-Z(\\[])";
// The same separator as a user may type it in a species name, with blanks around it (also between
// a full stop and what follows): "CuSO4 . 5H2O".
inline constexpr const char* kHydrateSeparatorPattern = "\\s*(?:[·•⋅∙*]|\\.(?=\\s*(?:\\d|[A-Z(\\[])))\\s*";

// The molar mass of a composition: math.fsum of count times standard atomic weight, in the order
// of the counts (Key error for a symbol without a weight).
Py molar_mass_of(const Py& counts);

}  // namespace chem
