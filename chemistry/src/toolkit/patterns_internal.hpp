// Pattern texts and helpers shared inside the toolkit (not part of its interface).
#pragma once

#include "toolkit/script.hpp"

namespace chem {

// One hydrate separator: a middle dot, bullet, dot operator, bullet operator or asterisk, or a full
// stop before a digit, a capital letter, "(" or "[". Both formula readers cut hydrates with it.
inline constexpr const char* kHydrateSplitPattern = "[·•⋅∙*]|\\.(?=\\d|[A-Z(\\[])";

// The molar mass of a composition: math.fsum of count times standard atomic weight, in the order
// of the counts (Key error for a symbol without a weight).
Py molar_mass_of(const Py& counts);

}  // namespace chem
