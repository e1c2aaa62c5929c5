// Solutions: the capabilities of procedures/solutions/ through `solve` as the user fills their
// forms (stated values, relations between answers, rejection texts in the order the inputs are
// tested) and their compute and finish steps called directly.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "model/model.hpp"
#include "procedures/solutions/solutions.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

// The capabilities' own worked examples and the results they state.
TEST(SolutionsProcedures, StatedResults) {
  // With these inputs the molar mass is i K m_solute / (dT m_solvent) = 1.86 x 0.002 / (0.372 x
  // 0.1), which is 0.1 kg/mol on paper. Both freezing-point rows share the request, one reading
  // the result in kg/mol and the other in g/mol.
  const Request freezing{{"m_solute", "0.002 kg"}, {"m_solvent", "0.1 kg"}, {"K", "1.86 K*kg/mol"}, {"dT", "0.372 K"}, {"i", "1.0"}};
  // Each row gives a capability, its form, the output to read, the expected value and a relative
  // tolerance: 100 mol/m^3 at 298.15 K gives about 247,900 Pa, accepted against 2.48e5 within
  // 3e-3. A tolerance of 0 demands the very same double, so reordering the arithmetic behind such
  // a row can fail it.
  expect_values({
      {"mole_fraction", {{"formula_solute", "C6H12O6"}, {"m_solute", "0.02 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "0.1 kg"}}, "x_solute", 1.96e-2, 3e-3},
      {"mole_fraction", {{"formula_solute", "C6H12O6"}, {"m_solute", "0.02 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "0.1 kg"}}, "x_solvent", 0.98, 1e-3},
      {"molarity_from_mass", {{"formula", "NaCl"}, {"m", "0.00585 kg"}, {"V", "0.00025 m^3"}}, "c", 400.0, 2e-3},
      {"molarity_from_mass", {{"formula", "NaCl"}, {"m", "0.00585 kg"}, {"V", "0.00025 m^3"}}, "c_molL", 0.40, 2e-3},
      {"molality", {{"formula", "NaCl"}, {"m_solute", "0.01 kg"}, {"m_solvent", "0.5 kg"}}, "b", 0.342, 2e-3},
      {"osmotic_pressure", {{"i", "1.0"}, {"c", "100.0 mol/m^3"}, {"T", "298.15 K"}}, "Pi", 2.48e5, 3e-3},
      {"osmotic_pressure", {{"i", "1.0"}, {"c", "100.0 mol/m^3"}, {"T", "298.15 K"}}, "Pi_atm", 2.45, 3e-3},
      {"molar_mass_from_osmotic_pressure", {{"m", "0.001 kg"}, {"V", "0.0001 m^3"}, {"Pi", "333.30592105263156 Pa"}, {"T", "298.15 K"}, {"i", "1.0"}}, "M", 74.4, 2e-3},
      {"molar_mass_from_osmotic_pressure", {{"m", "0.001 kg"}, {"V", "0.0001 m^3"}, {"Pi", "333.30592105263156 Pa"}, {"T", "298.15 K"}, {"i", "1.0"}}, "M_g", 7.44e4, 2e-3},
      // One quotient, not b = dT / (i K) first: the float just below 0.1, not 0.1.
      {"molar_mass_from_freezing_point", freezing, "M", std::nextafter(0.1, 0.0), 0},
      {"molar_mass_from_freezing_point", freezing, "M_g", std::nextafter(100.0, 0.0), 0},
  });
}

// Relations between answers that hold whatever the rounding: these catch a swapped operand or a
// lost factor that a single stated value might not.
TEST(SolutionsProcedures, RelationsBetweenAnswers) {
  // Equal masses of one substance are equal amounts whatever its molar mass, so the expected
  // fractions do not depend on the atomic weights in use.
  const Request fraction_equal{{"formula_solute", "H2O"}, {"m_solute", "0.018 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "0.018 kg"}};
  qv::SolveResult half = ask("mole_fraction", fraction_equal);
  // Stops the test here if the request was refused, before any output is read from an answer that
  // has none.
  ASSERT_EQ(half.outcome, qv::Outcome::Solved);
  // Exact equality is fair here: n / (n + n) only doubles and divides, and 0.5 has an exact binary
  // form.
  EXPECT_EQ(read_output(half, "x_solute"), 0.5);
  EXPECT_EQ(read_output(half, "x_solvent"), 0.5);

  // Factors below 1 and fractional ones are used as given.
  const double i1 = read_output(ask("osmotic_pressure", {{"i", "1"}, {"c", "100 mol/m^3"}, {"T", "300 K"}}), "Pi");
  // Only i differs from the call above, so R, c and T cancel in the ratio. A factor cut or rounded
  // to a whole number would give 1 or 2 instead of 1.8.
  const double i18 = read_output(ask("osmotic_pressure", {{"i", "1.8"}, {"c", "100 mol/m^3"}, {"T", "300 K"}}), "Pi");
  // The two pressures and their quotient are each rounded, so the ratio may miss 1.8 in its last
  // bits; 1e-15 allows about four steps of a double of that size.
  EXPECT_NEAR(i18 / i1, 1.8, 1e-15);
}

TEST(SolutionsProcedures, TypedRejectionTexts) {
  // Several rows break two inputs at once to pin the order of the tests: with m_solute at 0 kg and
  // m_solvent at -1 kg the text must name m_solute, and with m and i both 0 it must name m.
  // Swapping two tests in a capability changes the text and fails its row.
  const chem_ask::TypedRejection cases[] = {
      {"mole_fraction", {{"formula_solute", "H2O"}, {"m_solute", "0 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "-1 kg"}}, "m_solute must be a positive number"},
      {"mole_fraction", {{"formula_solute", "()"}, {"m_solute", "1 kg"}, {"formula_solvent", "SO4^2-"}, {"m_solvent", "1 kg"}}, "empty brackets in the formula"},
      {"molarity_from_mass", {{"formula", "NaCl"}, {"m", "1 g"}, {"V", "0 L"}}, "V must be a positive number"},
      {"molality", {{"formula", "NaCl"}, {"m_solute", "1 g"}, {"m_solvent", "0 kg"}}, "m_solvent must be a positive number"},
      {"osmotic_pressure", {{"i", "0"}, {"c", "1 mol/m^3"}, {"T", "300 K"}}, "i must be a positive number"},
      {"molar_mass_from_osmotic_pressure", {{"m", "0 kg"}, {"V", "1 L"}, {"Pi", "1 kPa"}, {"T", "300 K"}, {"i", "0"}}, "m must be a positive number"},
      {"molar_mass_from_freezing_point", {{"m_solute", "1 g"}, {"m_solvent", "1 kg"}, {"K", "1.86 K*kg/mol"}, {"dT", "-0.2 K"}, {"i", "1"}}, "dT must be a positive number"},
      {"molar_mass_from_freezing_point", {{"m_solute", "1 g"}, {"m_solvent", "1 kg"}, {"K", "1.86 K*kg/mol"}, {"dT", "0 K"}, {"i", "1"}}, "dT must be a positive number"},
  };
  chem_ask::expect_rejections(cases);
}

TEST(SolutionsProcedures, StatedValues) {
  // By hand: 100 mol/m^3 x 0.00025 m^3 is 0.025 mol of NaCl, at 58.44 g/mol 1.46 g. For Raoult,
  // 0.146 mol of sugar in 27.76 mol of water is a fraction of 0.00524, which lowers 3173 Pa by
  // 16.6 Pa to about 3156 Pa.
  const chem_ask::StatedValues cases[] = {
      {"solute_mass_for_solution", typed({{"formula", "NaCl"}, {"c", "100 mol/m^3"}, {"V", "0.00025 m^3"}}),
       {{"m", 1.46e-3}, {"m_g", 1.46}}},
      {"raoult_vapor_pressure",
       typed({{"formula_solute", "C12H22O11"}, {"m_solute", "0.05 kg"}, {"formula_solvent", "H2O"},
              {"m_solvent", "0.5 kg"}, {"P0", "3173.0723684210525 Pa"}}),
       {{"P", 3.16e3}, {"dP", 16.6}}},
  };
  chem_ask::expect_stated_values(cases);
}

TEST(SolutionsProcedures, TextsOfBadInputs) {
  // The solvent's mass stays at a valid 1 kg, so a refusal can only come from the four arguments.
  auto raoult = [](const char* solute, const char* m_solute, const char* solvent, const char* P0) {
    return typed({{"formula_solute", solute}, {"m_solute", m_solute}, {"formula_solvent", solvent},
                  {"m_solvent", "1 kg"}, {"P0", P0}});
  };
  // The rows fix an order that is not the order of the form: P0 is reported before m_solute
  // although it is entered last, the numbers before an unreadable formula, and the solute's
  // formula before the solvent's.
  const chem_ask::Rejection cases[] = {
      {"solute_mass_for_solution", typed({{"formula", "NaCl"}, {"c", "0 mol/L"}, {"V", "0 L"}}),
       "c must be a positive number"},
      {"solute_mass_for_solution", typed({{"formula", "Qq"}, {"c", "1 mol/L"}, {"V", "-1 L"}}),
       "V must be a positive number"},
      {"solute_mass_for_solution", typed({{"formula", "SO4^2-"}, {"c", "1 mol/L"}, {"V", "1 L"}}),
       "ions are not supported: give a neutral formula"},
      {"raoult_vapor_pressure", raoult("C12H22O11", "0 g", "H2O", "0 Pa"), "P0 must be a positive number"},
      {"raoult_vapor_pressure", raoult("Qq", "-1 g", "H2O", "3 kPa"), "m_solute must be a positive number"},
      {"raoult_vapor_pressure", raoult("Qq", "1 g", "Na+", "3 kPa"),
       "'Qq' is not an element symbol with a standard atomic weight"},
  };
  chem_ask::expect_rejections(cases);
}

// An output beyond the float range is refused with its name rather than shown as a null value.
TEST(SolutionsProcedures, OverflowingOutputs) {
  // The inputs are finite and only the result is too large: 1e307 mol of NaCl weighs about 5.8e308
  // g, above the largest double, near 1.8e308, though the same mass in kilograms would fit.
  const chem_ask::Overflow cases[] = {
      {"solute_mass_for_solution", typed({{"formula", "NaCl"}, {"c", "1e307 mol/m^3"}, {"V", "1 m^3"}})},
  };
  chem_ask::expect_overflows(cases);
}

// A negligible solute leaves the solvent's vapor pressure unchanged, and the check passes; the
// lowering, positive but below the float range, is absent (NaN in the dict).
TEST(SolutionsProcedures, NegligibleSolute) {
  // The solute is about 2.9e-300 mol beside 55.5 mol of water, far too little to change a bit of
  // their sum, so the solvent's fraction is exactly 1.
  TypedInputs in{{"formula_solute", qv::InputText{"C12H22O11"}}, {"m_solute", qv::InputNumber{1e-300}},
                 {"formula_solvent", qv::InputText{"H2O"}},       {"m_solvent", qv::InputNumber{1.0}},
                 {"P0", qv::InputNumber{3000.0}}};
  const NativeOutcome out = run("raoult_vapor_pressure", in);
  // Compared exactly, because multiplying P0 by a fraction of 1 must return P0 itself.
  EXPECT_EQ(output_of(out, "P"), 3000.0);
  // NaN is unequal even to itself, so an absent output has to be tested with isnan and not with
  // EXPECT_EQ.
  EXPECT_TRUE(std::isnan(output_of(out, "dP")));
  // A residual of 0 also shows that the NaN in dP does not spread into the check.
  EXPECT_EQ(solved_of(out).residual, 0.0);
}

TEST(SolutionsProcedures, RelativeResidualsSeeAChangedOutput) {
  // The lambda builds the right molality, about 0.342 mol/kg, times f: f = 1 is the correct answer
  // and another factor a wrong one that the check must notice. The molar mass comes from
  // formula_mass, in g/mol and hence divided by 1000, so the expected value follows the atomic
  // weights in use.
  const ScaledCase cases[] = {
      {"molality", check_molality, {{"formula", text("NaCl")}, {"m_solute", number(0.01)}, {"m_solvent", number(0.5)}},
       [](double f) { return dict_of({{"b", ((Py(0.01) / (call(formula_mass, Py("NaCl")) / 1000.0)) / 0.5) * f}}); }},
  };
  expect_scaling_seen(cases);
}

// A check that cannot finish its arithmetic must report NaN, never a number that could be taken
// for a good or bad residual.
TEST(SolutionsProcedures, ChecksThatRaiseGiveNaN) {
  // A mole fraction of exactly 1 leaves no solvent to divide by.
  EXPECT_TRUE(std::isnan(residual_of(check_mole_fraction, dict_of({{"x_solute", Py(1.0)}, {"x_solvent", Py(0.0)}}),
                                     {{"formula_solute", text("H2O")}, {"m_solute", number(1.0)},
                                      {"formula_solvent", text("H2O")}, {"m_solvent", number(1.0)}})));
  // An output missing from the dict.
  EXPECT_TRUE(std::isnan(residual_of(check_osmotic_pressure, dict_of({{"Pi_atm", Py(1.0)}}),
                                     {{"i", number(1.0)}, {"c", number(1.0)}, {"T", number(300.0)}})));
}

TEST(SolutionsProcedures, GasLawKineticsElectrolysisDilutionResiduals) {
  const TypedInputs colligative{{"i", number(2.0)}, {"K", number(1.86)}, {"b", number(0.2)}};
  // At f = 1 the outputs are the right answers: dT = 2 x 1.86 x 0.2 = 0.744 K, V1 = 100 x 0.5 /
  // 12000 m^3 and c2 = 6000 x 0.025 / 0.5 = 300 mol/m^3. V1_mL and c2_molL stay at 0.0 for each f,
  // so only the scaled output differs between calls.
  const ScaledCase cases[] = {
      {"boiling_point_elevation", check_boiling_point_elevation, colligative,
       [](double f) { return dict_of({{"dT", Py(2.0 * 1.86 * 0.2 * f)}}); }},
      {"dilution_volume", check_dilution_volume, {{"c1", number(12000.0)}, {"c2", number(100.0)}, {"V2", number(0.5)}},
       [](double f) { return dict_of({{"V1", Py(100.0 * 0.5 / 12000.0 * f)}, {"V1_mL", Py(0.0)}}); }},
      {"dilution_final_concentration", check_dilution_final_concentration,
       {{"c1", number(6000.0)}, {"V1", number(0.025)}, {"V2", number(0.5)}},
       [](double f) { return dict_of({{"c2", Py(300.0 * f)}, {"c2_molL", Py(0.0)}}); }},
  };
  expect_scaling_seen(cases);
}

}  // namespace
}  // namespace chem
