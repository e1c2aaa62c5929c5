// The deliberate totals of the chemistry model's tests. The number of capabilities: the tests that
// compare the topic tables, the pack, the card and the catalogue with each other take every other
// count from those tables; this one keeps a capability lost from all of them from passing unseen. A
// new capability raises it here. And the documented questions' totals, which
// chemistry/tools/layout_forms.py lays out (its FORM_COUNT and CHECK_COUNT): the questions and the
// check variants of the answered ones.
#pragma once

#include <cstddef>

namespace chem_tests {

inline constexpr std::size_t kCapabilityCount = 103;
inline constexpr std::size_t kCompleteFormCount = 223;
inline constexpr std::size_t kCheckCount = 450;

}  // namespace chem_tests
