// Electrochemistry: the capabilities of procedures/electrochemistry/ through `solve` as the user
// fills their forms (stated values, relations between answers, rejection texts in the order the
// inputs are tested) and their compute and finish steps called directly.

#include <cmath>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "procedures/electrochemistry/electrochemistry.hpp"
#include "procedures/finish_frame.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

// The capabilities' own worked examples and the results they state.
TEST(ElectrochemistryProcedures, StatedResults) {
  expect_values({
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "0.01"}, {"T", "298 K"}}, "E", 1.159, 1e-3},
      {"nernst_potential", {{"E0", "0.8 V"}, {"n", "1"}, {"Q", "50"}, {"T", "310 K"}}, "E", 0.6955, 1e-3},
      {"nernst_potential", {{"E0", "-0.76 V"}, {"n", "2"}, {"Q", "0.001"}, {"T", "298.15 K"}}, "E", -0.6713, 1e-3},
      // Q = 1 leaves the standard potential as it is.
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "1"}, {"T", "298 K"}}, "E", 1.1, 0},
  });
}

// Relations between answers that hold whatever the rounding: these catch a swapped operand or a
// lost factor that a single stated value might not.
TEST(ElectrochemistryProcedures, RelationsBetweenAnswers) {
  // Half an electron per reaction doubles the correction of one.
  const double one = read_output(ask("nernst_potential", {{"E0", "0.8 V"}, {"n", "1"}, {"Q", "50"}, {"T", "310 K"}}), "E");
  const double half_n = read_output(ask("nernst_potential", {{"E0", "0.8 V"}, {"n", "0.5"}, {"Q", "50"}, {"T", "310 K"}}), "E");
  EXPECT_NEAR(0.8 - half_n, 2 * (0.8 - one), 1e-15);
}

TEST(ElectrochemistryProcedures, TypedRejectionTexts) {
  const chem_ask::TypedRejection cases[] = {
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "0"}, {"T", "298 K"}}, "Q must be a positive number"},
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "-1"}, {"T", "298 K"}}, "Q must be a positive number"},
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "0"}, {"Q", "0"}, {"T", "298 K"}}, "n must be a positive number"},
  };
  chem_ask::expect_rejections(cases);
}

TEST(ElectrochemistryProcedures, RejectionTexts) {
  const double inf = INFINITY;
  const chem_ask::Rejection cases[] = {
      {"delta_g_from_cell_potential", numbers({{"n", 0.0}, {"E", inf}}), "n must be a positive number"},
      {"delta_g_from_cell_potential", numbers({{"n", 2.0}, {"E", inf}}), "E must be a finite number"},
  };
  chem_ask::expect_rejections(cases);
}

// A result beyond the float range is refused with its own text, never shown as a SOLVED null.
TEST(ElectrochemistryProcedures, ResultsBeyondTheFloatRange) {
  const chem_ask::Overflow cases[] = {
      {"delta_g_from_cell_potential", numbers({{"n", 1e300}, {"E", 1e300}}), "dG"},
  };
  chem_ask::expect_overflows(cases);
}

TEST(ElectrochemistryProcedures, NernstScale) {
  auto residual = [](double E0, double E) {
    return residual_of(check_nernst_potential, dict_of({{"E", Py(E)}}),
                       {{"E0", number(E0)}, {"n", number(1.0)}, {"Q", number(1.0)}, {"T", number(298.0)}});
  };
  // Absolute in volts while |E0| is at most 1 V, relative to |E0| above.
  EXPECT_NEAR(residual(0.5, 0.501), 0.001, 1e-12);
  EXPECT_NEAR(residual(-0.5, -0.501), 0.001, 1e-12);
  EXPECT_NEAR(residual(2.0, 2.001), 0.0005, 1e-12);
  EXPECT_NEAR(residual(-4.0, -4.002), 0.0005, 1e-12);
  EXPECT_EQ(residual(1.1, 1.1), 0.0);
}

TEST(ElectrochemistryProcedures, GasLawKineticsElectrolysisDilutionResiduals) {
  const TypedInputs nickel{{"metal", text("nickel")}, {"m", number(0.01)}, {"I", number(5.0)}, {"n", number(2.0)}};
  const TypedInputs copper{{"metal", text("Cu")}, {"I", number(2.0)}, {"t", number(1800.0)}, {"n", number(2.0)}};
  const ScaledCase cases[] = {
      {"electrolysis_time", check_electrolysis_time, nickel,
       [](double f) { return dict_of({{"t", Py(10.0 / 58.693 * 2.0 * 96485.33212331001 / 5.0 * f)}}); }},
      {"electrolysis_mass", check_electrolysis_mass, copper,
       [](double f) { return dict_of({{"m", Py(3600.0 / (2.0 * 96485.33212331001) * 63.546 / 1000.0 * f)}, {"m_g", Py(0.0)}}); }},
  };
  expect_scaling_seen(cases);
  // An element the check cannot resolve gives no residual.
  TypedInputs unknown = nickel;
  unknown["metal"] = text("ni");
  EXPECT_TRUE(std::isnan(residual_of(check_electrolysis_time, dict_of({{"t", Py(6577.0)}}), unknown)));
}

}  // namespace
}  // namespace chem
