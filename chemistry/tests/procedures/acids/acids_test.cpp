// Acids: the capabilities of procedures/acids/ through `solve` as the user fills their forms
// (stated values, relations between answers, rejection texts in the order the inputs are tested).

#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

TEST(AcidsProcedures, StatedResults) {
  expect_values({
      {"ka_from_ph", {{"pH", "2.87"}, {"c", "100 mol/m^3"}}, "Ka", 1.84e-5, 3e-3},
      {"ka_from_ph", {{"pH", "2.87"}, {"c", "0.1 mol/L"}}, "pKa", 4.73, 1e-3},
      {"ka_from_ph", {{"pH", "6.9"}, {"c", "100 mol/m^3"}}, "Ka", 5.85e-14, 3e-3},
      {"ka_from_ph", {{"pH", "6.9"}, {"c", "100 mol/m^3"}}, "pKa", 13.2, 3e-3},
      {"ka_from_ph", {{"pH", "-1.0"}, {"c", "1e5 mol/m^3"}}, "Ka", 1.11, 3e-3},
      {"ka_from_ph", {{"pH", "-1.0"}, {"c", "1e5 mol/m^3"}}, "pKa", -4.58e-2, 3e-3},
  });
}

TEST(AcidsProcedures, OutputsInTheirOrder) {
  const chem_ask::OutputNames cases[] = {
      {{"ka_from_ph", {{"pH", "3"}, {"c", "100 mol/m^3"}}}, {"Ka", "pKa"}},
  };
  chem_ask::expect_output_names(cases);
}

// Each case fails several tests at once where it can: the text is that of the first test in the
// capability's order.
TEST(AcidsProcedures, TypedRejectionTexts) {
  const chem_ask::TypedRejection cases[] = {
      {"ka_from_ph", {{"pH", "3"}, {"c", "0 mol/L"}}, "c must be a positive number"},
      {"ka_from_ph", {{"pH", "7.0"}, {"c", "100 mol/m^3"}}, "this pH is not possible for a weak acid of that concentration"},
      {"ka_from_ph", {{"pH", "0.99"}, {"c", "100 mol/m^3"}}, "this pH is not possible for a weak acid of that concentration"},
      // pH = -log10(c): the acid is fully dissociated, and c - [A-] is only rounding noise.
      {"ka_from_ph", {{"pH", "1.0"}, {"c", "100 mol/m^3"}}, "at this pH the acid is fully dissociated, so its Ka cannot be read from it"},
      {"ka_from_ph", {{"pH", "8"}, {"c", "100 mol/m^3"}}, "this pH is not possible for a weak acid of that concentration"},
      // An answer beyond the float range is refused with the name of the output, never shown as null; a
      // secondary output beyond it is shown as absent beside the answer.
      {"ka_from_ph", {{"pH", "-200"}, {"c", "1e300 mol/m^3"}}, "the result Ka lies beyond the range of numbers that can be computed"},
  };
  chem_ask::expect_rejections(cases);
}

TEST(AcidsProcedures, RejectionTexts) {
  const chem_ask::Rejection cases[] = {
      {"buffer_ph", numbers({{"Ka", 0.0}, {"c_base", 0.0}, {"c_acid", 0.0}}), "Ka must be a positive number"},
      {"buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1.0}, {"c_acid", 0.0}}), "c_acid must be a positive number"},
      {"buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1e-300}, {"c_acid", 1e300}}), kRangeOutsideDomain.data()},
      {"ph_from_hydronium", numbers({{"h", 0.0}}), "h must be a positive number"},
      {"ph_from_hydronium", numbers({{"h", 2e-321}}), "numbers below about 1e-308 (in SI units) cannot be computed with"},
      {"ph_from_hydroxide", numbers({{"oh", -1.0}}), "oh must be a positive number"},
      {"ph_strong_acid", numbers({{"c", 0.0}}), "c must be a positive number"},
      {"ph_weak_acid", numbers({{"Ka", 0.0}, {"c", 0.0}}), "Ka must be a positive number"},
      {"ph_weak_base", numbers({{"Kb", 1e-5}, {"c", -5.0}}), "c must be a positive number"},
      {"ph_salt_of_weak_acid", numbers({{"Ka", 1e-323}, {"c", 100.0}}), "numbers below about 1e-308 cannot be computed with"},
      {"titration_ph_weak_acid_strong_base",
       numbers({{"Ka", 1.8e-5}, {"c_a", 100.0}, {"V_a", 2.5e-5}, {"c_b", 100.0}, {"V_b", -1e-6}}),
       "the added volume cannot be negative"},
      {"titration_ph_weak_acid_strong_base",
       numbers({{"Ka", 0.0}, {"c_a", 100.0}, {"V_a", 2.5e-5}, {"c_b", 100.0}, {"V_b", -1e-6}}),
       "Ka must be a positive number"},
      {"titration_ph_strong_acid_strong_base", numbers({{"c_a", 100.0}, {"V_a", 2.5e-5}, {"c_b", 100.0}, {"V_b", -1e-6}}),
       "the added volume cannot be negative"},
      {"titration_equivalence_volume", numbers({{"c_t", 100.0}, {"V_a", 2.5e-5}, {"c_a", 150.0}, {"ratio", 0.0}}),
       "ratio must be a positive number"},
      {"ph_diprotic_acid", numbers({{"Ka1", 4.3e-7}, {"Ka2", 0.0}, {"c", 0.0}}), "Ka2 must be a positive number"},
  };
  chem_ask::expect_rejections(cases);
}

// A result beyond the float range is refused with its own text, never shown as a SOLVED null.
TEST(AcidsProcedures, ResultsBeyondTheFloatRange) {
  const chem_ask::Overflow cases[] = {
      {"buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 1e300}, {"c_acid", 1e-300}}), "pH"},
  };
  chem_ask::expect_overflows(cases);
}

// The behaviours the Parts single out.
TEST(AcidsProcedures, EdgeCases) {
  EXPECT_EQ(number_of(solve_chemistry("buffer_ph", numbers({{"Ka", 1e-5}, {"c_base", 3.0}, {"c_acid", 3.0}})), "pH"),
            5.0);
  // A check question read as Ka = 1.8 gives a negative pH, which is shown.
  EXPECT_LT(number_of(solve_chemistry("buffer_ph", numbers({{"Ka", 1.8}, {"c_base", 100.0}, {"c_acid", 200.0}})), "pH"),
            0.0);
}

// A weak-acid titration whose hydronium concentration lies outside the searched 1e-20..10 mol/L is
// refused rather than answered with the end of the search range.
TEST(AcidsProcedures, TitrationOutsideTheSearchRange) {
  SolveResult r = solve_chemistry("titration_ph_weak_acid_strong_base",
                                  numbers({{"Ka", 1000.0}, {"c_a", 20000.0}, {"V_a", 2.5e-5}, {"c_b", 100.0}, {"V_b", 0.0}}));
  EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput);
  EXPECT_TRUE(r.message.ends_with(": the pH lies outside the range this titration can compute (-1 to 20).")) << r.message;
  // A base excess of 1e7 mol/L would put the hydronium concentration below 1e-20 mol/L.
  SolveResult basic = solve_chemistry("titration_ph_weak_acid_strong_base",
                                      numbers({{"Ka", 1.8e-5}, {"c_a", 100.0}, {"V_a", 1e-5}, {"c_b", 1e10}, {"V_b", 1e-2}}));
  EXPECT_EQ(basic.outcome, qv::Outcome::InvalidInput) << basic.message;
  // Just inside the range the answer is shown.
  SolveResult inside = solve_chemistry("titration_ph_weak_acid_strong_base",
                                       numbers({{"Ka", 1.8e-5}, {"c_a", 100.0}, {"V_a", 2.5e-5}, {"c_b", 1e9}, {"V_b", 1e-3}}));
  EXPECT_EQ(inside.outcome, qv::Outcome::Solved) << inside.message;
  EXPECT_NEAR(number_of(inside, "pH"), 19.989, 1e-3);
}

}  // namespace
}  // namespace chem
