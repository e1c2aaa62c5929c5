// The deliberate total of the chemistry model's tests: the number of capabilities. The tests that
// compare the topic tables, the pack, the card and the catalogue with each other take every other
// count from those tables; this one keeps a capability lost from all of them from passing unseen. A
// new capability raises it here. (The documented questions' totals are in
// tests/data/documented_question_layout.json, which chemistry/tools/layout_forms.py reads too.)
#pragma once

#include <cstddef>

namespace chem_tests {

inline constexpr std::size_t kCapabilityCount = 103;

}  // namespace chem_tests
