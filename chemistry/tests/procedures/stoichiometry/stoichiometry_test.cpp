// Stoichiometry: the capabilities of procedures/stoichiometry/ through `solve` as the user fills
// their forms (stated values, relations between answers, rejection texts in the order the inputs
// are tested) and their compute and finish steps called directly.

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
#include "procedures/finish_frame.hpp"
#include "procedures/stoichiometry/stoichiometry.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

// The capabilities' own worked examples and the results they state.
TEST(StoichiometryProcedures, StatedResults) {
  const Request co2{{"formula", "CO2"}, {"m", "0.01 kg"}};
  const Request water36{{"formula", "H2O"}, {"m", "0.036 kg"}};
  expect_values({
      {"particles_from_moles", {{"n", "0.25 mol"}}, "N", 1.51e23, 3e-3},
      {"moles_from_particles", {{"N", "3.01e+23"}}, "n", 0.49983, 1e-4},
      {"particles_from_mass", co2, "N", 1.37e23, 3e-3},
      {"particles_from_mass", co2, "n", 0.227, 3e-3},
      {"moles_from_mass", water36, "n", 1.998, 1e-3},
      {"moles_from_mass", water36, "N", 1.20e24, 3e-3},
      {"moles_from_mass", water36, "M", 0.018015, 1e-4},
      {"molar_mass", {{"formula", "H2O"}}, "M_g", 18.015, 0},
      {"molar_mass", {{"formula", "H2O"}}, "M", 0.018015, 0},
      {"molar_mass", {{"formula", "CuSO4·5H2O"}}, "M_g", 249.68, 1e-4},
      {"molecular_formula", {{"empirical", "CH2O"}, {"M", "0.18016 kg/mol"}}, "multiple", 6.0, 0},
      {"molecular_formula", {{"empirical", "CH"}, {"M", "0.07811 kg/mol"}}, "multiple", 6.0, 0},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}, "percent_yield", 89.2, 1e-3},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}, "theoretical_mass", 5.60e-2, 1e-3},
      {"mass_percent", {{"formula", "H2SO4"}, {"element", "O"}}, "percent", 65.2, 2e-3},
      {"mass_percent", {{"formula", "NH4NO3"}, {"element", "nitrogen"}}, "percent", 35.0, 2e-3},
      {"mass_percent", {{"formula", "Fe2O3"}, {"element", " O "}}, "percent", 30.06, 1e-3},
      {"mass_of_element", {{"formula", "Fe2O3"}, {"element", "Fe"}, {"m", "0.05 kg"}}, "fraction", 0.699, 1e-3},
      {"mass_of_element", {{"formula", "Fe2O3"}, {"element", "iron"}, {"m", "50 g"}}, "m_element", 3.50e-2, 2e-3},
      {"mass_from_moles", {{"formula", "NaCl"}, {"n", "2.5 mol"}}, "m", 0.146, 2e-3},
      {"mass_from_moles", {{"formula", "NaCl"}, {"n", "2.5 mol"}}, "m_g", 146.0, 2e-3},
      {"mass_from_moles", {{"formula", "NaCl"}, {"n", "2.5 mol"}}, "N", 1.51e24, 4e-3},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "0.004 kg", "O2", "0.016 kg", "H2O"), "product_mass", 1.80e-2, 2e-3},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "0.004 kg", "O2", "0.016 kg", "H2O"), "excess_left", 1.98e-3, 3e-3},
      {"limiting_reagent", limiting("N2 + 3H2 -> 2NH3", "N2", "0.028 kg", "H2", "0.010 kg", "NH3"), "product_mass", 3.40e-2, 2e-3},
      {"limiting_reagent", limiting("N2 + 3H2 -> 2NH3", "N2", "0.028 kg", "H2", "0.010 kg", "NH3"), "excess_left", 3.96e-3, 2e-3},
  });
}

TEST(StoichiometryProcedures, WrittenFormulasAndOutputOrder) {
  struct Case {
    const char* empirical;
    const char* M;
    const char* formula;
  };
  for (const Case& c : {Case{"CH2O", "0.18016 kg/mol", "C6H12O6"}, Case{"CH", "0.07811 kg/mol", "C6H6"},
                        Case{"Ca(OH)2", "0.14819 kg/mol", "Ca2O4H4"}, Case{"CH2O", "0.030026 kg/mol", "CH2O"},
                        Case{"HO", "0.034014 kg/mol", "H2O2"}}) {
    qv::SolveResult r = ask("molecular_formula", {{"empirical", c.empirical}, {"M", c.M}});
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.empirical << ": " << r.message;
    ASSERT_EQ(r.values.size(), 2u);
    EXPECT_EQ(r.values[0].name, "multiple");
    EXPECT_EQ(r.values[0].value.number_text().find('.') != std::string::npos, true) << "a float, as 6.0";
    EXPECT_EQ(r.values[1].name, "formula");
    EXPECT_EQ(r.values[1].value.as_string(), c.formula) << c.empirical;
  }
  qv::SolveResult r = ask("moles_from_mass", {{"formula", "H2O"}, {"m", "0.036 kg"}});
  ASSERT_EQ(r.values.size(), 3u);
  EXPECT_EQ(r.values[0].name, "n");
  EXPECT_EQ(r.values[1].name, "N");
  EXPECT_EQ(r.values[2].name, "M");
}

// Relations between answers that hold whatever the rounding: these catch a swapped operand or a
// lost factor that a single stated value might not.
TEST(StoichiometryProcedures, RelationsBetweenAnswers) {
  // Above the theoretical mass the yield passes 100 percent and is still an answer.
  qv::SolveResult over = ask("percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.06 kg"}});
  ASSERT_EQ(over.outcome, qv::Outcome::Solved) << over.message;
  EXPECT_GT(read_output(over, "percent_yield"), 100.0);
}

TEST(StoichiometryProcedures, TypedRejectionTexts) {
  const chem_ask::TypedRejection cases[] = {
      {"particles_from_moles", {{"n", "0 mol"}}, "n must be a positive number"},
      {"particles_from_moles", {{"n", "-1 mol"}}, "n must be a positive number"},
      {"moles_from_particles", {{"N", "0"}}, "N must be a positive number"},
      // The mass is tested before an unreadable formula.
      {"particles_from_mass", {{"formula", "Xy"}, {"m", "0 kg"}}, "m must be a positive number"},
      {"moles_from_mass", {{"formula", "H2O"}, {"m", "-5 g"}}, "m must be a positive number"},
      {"moles_from_mass", {{"formula", "SO4^2-"}, {"m", "1 g"}}, "ions are not supported: give a neutral formula"},
      {"molar_mass", {{"formula", "   "}}, "empty formula"},
      {"molecular_formula", {{"empirical", "CH2O"}, {"M", "0.1 kg/mol"}}, "the molar mass is 3.330 times the empirical formula mass, not a whole multiple"},
      {"molecular_formula", {{"empirical", "CH2O"}, {"M", "0.012 kg/mol"}}, "the molar mass is 0.400 times the empirical formula mass, not a whole multiple"},
      {"molecular_formula", {{"empirical", "Xy"}, {"M", "0 kg/mol"}}, "M must be a positive number"},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0 kg"}}, "actual must be a positive number"},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0 kg"}, {"product", "CaO"}, {"actual", "0 kg"}}, "m must be a positive number"},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CO2"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}, "give a reactant and a product of the equation"},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "NaCl"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}, "NaCl does not appear in the equation"},
      // Each case fails several tests at once where it can: the text is that of the first test in the
      // capability's order.
      {"mass_percent", {{"formula", "H2O)"}, {"element", "fe"}}, "'fe' is not an element symbol or name"},
      {"mass_percent", {{"formula", "H2O)"}, {"element", "H"}}, "unbalanced brackets in the formula"},
      {"mass_percent", {{"formula", "H2SO4"}, {"element", "Cl"}}, "Cl does not occur in H2SO4"},
      {"mass_percent", {{"formula", "Na+"}, {"element", "sodium"}}, "ions are not supported: give a neutral formula"},
      {"mass_of_element", {{"formula", "nonsense"}, {"element", "Qq"}, {"m", "0 g"}}, "m must be a positive number"},
      {"mass_of_element", {{"formula", "nonsense"}, {"element", "Qq"}, {"m", "1 g"}}, "'Qq' is not an element symbol or name"},
      {"mass_of_element", {{"formula", "Fe2O3"}, {"element", "nitrogen"}, {"m", "1 g"}}, "N does not occur in Fe2O3"},
      {"mass_from_moles", {{"formula", "Xy2O"}, {"n", "-1 mol"}}, "n must be a positive number"},
      {"mass_from_moles", {{"formula", "Xy2O"}, {"n", "1 mol"}}, "'Xy' is not an element symbol with a standard atomic weight"},
      {"limiting_reagent", limiting("nonsense", "Fe", "0 g", "Cu", "-1 g", "Zn"), "m_a must be a positive number"},
      {"limiting_reagent", limiting("nonsense", "Fe", "1 g", "Cu", "0 g", "Zn"), "m_b must be a positive number"},
      {"limiting_reagent", limiting("nonsense", "Fe", "1 g", "Cu", "1 g", "Zn"),
       "an equation needs reactants, one arrow and products"},
      {"limiting_reagent", limiting("H2 + O2 -> NaCl", "Fe", "1 g", "Cu", "1 g", "Zn"),
       "the equation cannot be balanced uniquely (it has no solution or several independent ones)"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "h2", "1 g", "Cu", "1 g", "Zn"), "h2 does not appear in the equation"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "1 g", "Cu", "1 g", "Zn"), "Cu does not appear in the equation"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "1 g", "O2", "1 g", "HOH"), "HOH does not appear in the equation"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2O", "1 g", "O2", "1 g", "O2"), "H2O is a product, not a reactant"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "O2", "1 g", "O2", "1 g", "H2O"),
       "the two given substances must be two different reactants"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "1 g", "O2", "1 g", "O2"), "O2 is a reactant, not a product"},
  };
  chem_ask::expect_rejections(cases);
}

TEST(StoichiometryProcedures, OutputsInTheirOrder) {
  const chem_ask::OutputNames cases[] = {
      {{"mass_percent", {{"formula", "H2SO4"}, {"element", "O"}}}, {"percent", "composition"}},
      {{"mass_of_element", {{"formula", "Fe2O3"}, {"element", "Fe"}, {"m", "1 g"}}}, {"m_element", "fraction"}},
      {{"mass_from_moles", {{"formula", "NaCl"}, {"n", "1 mol"}}}, {"m", "m_g", "N"}},
      {{"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "4 g", "O2", "16 g", "H2O")},
       {"product_mass", "limiting", "excess_left"}},
  };
  chem_ask::expect_output_names(cases);
}

// The composition has one entry per element of the formula, in the order the formula names them,
// with the element's total count, and its percentages add up to 100.
TEST(StoichiometryProcedures, CompositionOfTheFormula) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"H2SO4", {"H", "S", "O"}}, {"NH4NO3", {"N", "H", "O"}}, {"CH3COOH", {"C", "H", "O"}}};
  for (const auto& [formula, order] : cases) {
    qv::SolveResult r = ask("mass_percent", {{"formula", formula}, {"element", "O"}});
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << formula << ": " << r.message;
    const qv::OutputValue* composition = find_output(r, "composition");
    ASSERT_TRUE(composition && composition->value.is_object()) << formula;
    std::vector<std::string> keys;
    double total = 0.0;
    for (const auto& [symbol, percent] : composition->value.as_object()) {
      keys.push_back(symbol);
      total += read_number(percent);
    }
    EXPECT_EQ(keys, order) << formula;
    EXPECT_NEAR(total, 100.0, 1e-12) << formula;
    EXPECT_EQ(read_number(*composition->value.find("O")), read_output(r, "percent")) << formula;
  }
  // Acetic acid: C 2 x 12.011 of 60.052 g/mol.
  qv::SolveResult acetic = ask("mass_percent", {{"formula", "CH3COOH"}, {"element", "carbon"}});
  EXPECT_NEAR(read_output(acetic, "percent"), 100.0 * 24.022 / 60.052, 1e-12);
}

// The first reactant is limiting on a tie, and exchanging the two names the other; nothing is left
// of either, never a negative mass, even where rounding leaves the excess a hair below zero.
TEST(StoichiometryProcedures, EqualExtentsLeaveNoExcess) {
  const std::pair<const char*, const char*> masses[] = {
      {"0.05782 kg", "0.012482878560719638 kg"},  // the excess would round to -8.9e-16 mol
      {"0.007163 kg", "0.001546434782608696 kg"},  // and this one to +1.1e-16 mol
      {"28.014 g", "6.048 g"},
  };
  for (const auto& [n2, h2] : masses) {
    for (bool swapped : {false, true}) {
      SCOPED_TRACE(std::string(n2) + (swapped ? " swapped" : ""));
      qv::SolveResult r = swapped ? ask("limiting_reagent", limiting("N2 + H2 -> NH3", "H2", h2, "N2", n2, "NH3"))
                                  : ask("limiting_reagent", limiting("N2 + H2 -> NH3", "N2", n2, "H2", h2, "NH3"));
      ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;
      EXPECT_EQ(find_output(r, "limiting")->value.as_string(), swapped ? "H2" : "N2");
      const double left = read_output(r, "excess_left");
      EXPECT_EQ(left, 0.0);
      EXPECT_FALSE(std::signbit(left));
    }
  }
}

// An answer beyond the float range is refused with the name of the output, never shown as null; a
// secondary output beyond it is shown as absent beside the answer.
TEST(StoichiometryProcedures, ResultsBeyondTheFloatRange) {
  qv::SolveResult particles = ask("mass_from_moles", {{"formula", "H2"}, {"n", "1e290 mol"}});
  ASSERT_EQ(particles.outcome, qv::Outcome::Solved) << particles.message;
  EXPECT_NEAR(read_output(particles, "m"), 2.016e287, 1e274);
  EXPECT_EQ(find_output(particles, "N"), nullptr);  // beyond the range: absent
  const chem_ask::TypedRejection cases[] = {
      {"mass_from_moles", {{"formula", "NaCl"}, {"n", "1e307 mol"}}, "the result m lies beyond the range of numbers that can be computed"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "1e306 kg", "O2", "1e307 kg", "H2O"),
       "the result product_mass lies beyond the range of numbers that can be computed"},
  };
  chem_ask::expect_rejections(cases);
}

TEST(StoichiometryProcedures, RejectionTexts) {
  const chem_ask::Rejection cases[] = {
      {"balance_equation", typed({{"equation", "H2 + O2 -> NaCl"}}),
       "the equation cannot be balanced uniquely (it has no solution or several independent ones)"},
      {"atoms_of_element", typed({{"formula", "CO2"}, {"element", "N"}, {"m", "10.0 g"}}), "N does not occur in CO2"},
      {"atoms_of_element", typed({{"formula", "CO2"}, {"element", "nitrogen"}, {"m", "10.0 g"}}),
       "N does not occur in CO2"},
      {"atoms_of_element", typed({{"formula", "CO2"}, {"element", "Xx"}, {"m", "0 g"}}), "m must be a positive number"},
      {"atoms_of_element", typed({{"formula", "CO2"}, {"element", "unobtainium"}, {"m", "1 g"}}),
       "'unobtainium' is not an element symbol or name"},
  };
  chem_ask::expect_rejections(cases);
}

// The behaviours the Parts single out.
TEST(StoichiometryProcedures, EdgeCases) {
  // Oxygen by name or by symbol, the same atoms.
  const double by_symbol = number_of(
      solve_chemistry("atoms_of_element", typed({{"formula", "CO2"}, {"element", "O"}, {"m", "10.0 g"}})), "N_atoms");
  EXPECT_EQ(number_of(solve_chemistry("atoms_of_element",
                                      typed({{"formula", "CO2"}, {"element", "oxygen"}, {"m", "10.0 g"}})),
                      "N_atoms"),
            by_symbol);
}

TEST(StoichiometryProcedures, StatedValues) {
  const chem_ask::StatedValues cases[] = {
      {"theoretical_yield",
       typed({{"equation", "CH4 + O2 -> CO2 + H2O"}, {"reactant", "CH4"}, {"m", "0.016 kg"}, {"product", "CO2"}}),
       {{"product_mass", 4.39e-2}, {"n_product", 0.997}}},
  };
  chem_ask::expect_stated_values(cases);
}

TEST(StoichiometryProcedures, TextsOfBadInputs) {
  auto yield = [](const char* equation, const char* reactant, const char* m, const char* product) {
    return typed({{"equation", equation}, {"reactant", reactant}, {"m", m}, {"product", product}});
  };
  const chem_ask::Rejection cases[] = {
      {"theoretical_yield", yield("nonsense", "CH4", "0 kg", "CO2"), "m must be a positive number"},
      {"theoretical_yield", yield("CH4 + O2 -> CO2 + H2O", "CO2", "1 g", "CO2"),
       "give a reactant and a product of the equation"},
      {"theoretical_yield", yield("CH4 + O2 -> CO2 + H2O", "H2O", "1 g", "CO2"),
       "give a reactant and a product of the equation"},
      {"theoretical_yield", yield("CH4 + O2 -> CO2 + H2O", "Fe", "1 g", "Cu"), "Fe does not appear in the equation"},
      {"theoretical_yield", yield("CH4 + O2 -> CO2 + H2O", "CH4", "1 g", "Cu"), "Cu does not appear in the equation"},
      {"theoretical_yield", yield("H2 + O2 -> NaCl", "Fe", "1 g", "Cu"),
       "the equation cannot be balanced uniquely (it has no solution or several independent ones)"},
  };
  chem_ask::expect_rejections(cases);
}

// An output beyond the float range is refused with its name rather than shown as a null value.
TEST(StoichiometryProcedures, OverflowingOutputs) {
  const chem_ask::Overflow cases[] = {
      {"theoretical_yield",
       typed({{"equation", "CH4 + O2 -> CO2 + H2O"}, {"reactant", "CH4"}, {"m", "1e306 kg"}, {"product", "CO2"}})},
  };
  chem_ask::expect_overflows(cases);
}

// The check balances the equation afresh and reads both formulas with the lenient reader: an
// outputs dict that disagrees with the inputs fails it.
TEST(StoichiometryProcedures, CheckRecomputesTheProductMass) {
  TypedInputs in{{"equation", qv::InputText{"CH4 + O2 -> CO2 + H2O"}},
                 {"reactant", qv::InputText{"CH4"}},
                 {"m", qv::InputNumber{0.016}},
                 {"product", qv::InputText{"CO2"}}};
  NativeOutcome good;
  finish_frame(good, dict_of({{"product_mass", 0.04389104282241476}, {"n_product", 1.0}}), in, check_theoretical_yield);
  EXPECT_LE(solved_of(good).residual, 1e-15);
  NativeOutcome off;
  finish_frame(off, dict_of({{"product_mass", 0.0439}, {"n_product", 1.0}}), in, check_theoretical_yield);
  EXPECT_GT(solved_of(off).residual, 1e-5);
  NativeOutcome missing;
  finish_frame(missing, dict_of({{"n_product", 1.0}}), in, check_theoretical_yield);
  EXPECT_TRUE(std::isnan(solved_of(missing).residual));
}

TEST(StoichiometryProcedures, MolecularFormula) {
  const TypedInputs glucose{{"empirical", text("CH2O")}, {"M", number(0.18016)}};
  auto outputs = [](double multiple, const char* formula) { return dict_of({{"multiple", Py(multiple)}, {"formula", Py(formula)}}); };
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.0, "C6H12O6"), glucose), 0.0);
  // The same counts in another order are the same formula.
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.0, "H12O6C6"), glucose), 0.0);
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.5, "C6H12O6"), glucose), 1.0);   // not whole
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(5.0, "C5H10O5"), glucose), 1.0);   // outside the band
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.0, "C6H12O5"), glucose), 1.0);   // wrong counts
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.0, "C6H12O6N"), glucose), 1.0);  // an extra element
  // The lenient reader knows no weight for Xy: the check raises and the residual is NaN.
  const TypedInputs unknown{{"empirical", text("Xy")}, {"M", number(0.18016)}};
  EXPECT_TRUE(std::isnan(residual_of(check_molecular_formula, outputs(6.0, "Xy6"), unknown)));
}

TEST(StoichiometryProcedures, RelativeResidualsSeeAChangedOutput) {
  const ScaledCase cases[] = {
      {"particles_from_moles", check_particles_from_moles, {{"n", number(0.25)}},
       [](double f) { return dict_of({{"N", Py(0.25 * 6.02214076e23 * f)}}); }},
      {"moles_from_mass", check_moles_from_mass, {{"formula", text("H2O")}, {"m", number(0.036)}},
       [](double f) { return dict_of({{"n", (Py(0.036) / (call(formula_mass, Py("H2O")) / 1000.0)) * f}, {"N", Py(0.0)}, {"M", Py(0.0)}}); }},
      {"molar_mass M", check_molar_mass, {{"formula", text("H2O")}},
       [](double f) { return dict_of({{"M", Py(0.018015 * f)}, {"M_g", Py(18.015)}}); }},
      {"molar_mass M_g", check_molar_mass, {{"formula", text("H2O")}},
       [](double f) { return dict_of({{"M", Py(0.018015)}, {"M_g", Py(18.015 * f)}}); }},
  };
  expect_scaling_seen(cases);
}

TEST(StoichiometryProcedures, ChecksThatRaiseGiveNaN) {
  // A product the equation lacks cannot be found in the check's balanced species.
  EXPECT_TRUE(std::isnan(residual_of(check_percent_yield, dict_of({{"percent_yield", Py(50.0)}, {"theoretical_mass", Py(1.0)}}),
                                     {{"equation", text("CaCO3 -> CaO + CO2")}, {"reactant", text("CaCO3")},
                                      {"m", number(0.1)}, {"product", text("NaCl")}, {"actual", number(0.05)}})));
}

// The empirical-formula check is pass or fail: the given elements, in lowest terms, with mass
// fractions within 3% of the composition.
TEST(StoichiometryProcedures, EmpiricalFormula) {
  const TypedInputs inputs{{"composition", text("C 40.0, H 6.71, O 53.3")}};
  auto residual = [&](const char* formula) {
    return residual_of(check_empirical_formula, dict_of({{"formula", Py(formula)}, {"counts", list_of({})}}), inputs);
  };
  EXPECT_EQ(residual("CH2O"), 0.0);
  EXPECT_EQ(residual("OCH2"), 0.0);     // the order of the elements does not matter
  EXPECT_EQ(residual("C2H4O2"), 1.0);   // not in lowest terms
  EXPECT_EQ(residual("CH2"), 1.0);      // an element missing
  EXPECT_EQ(residual("CH2ON"), 1.0);    // an element too many
  EXPECT_EQ(residual("CH3O"), 1.0);     // hydrogen 9.7% against 6.71%
  EXPECT_EQ(residual("C3H7O3"), 1.0);   // hydrogen 7.7%, 15% over the given share
}

// Right, refused and wrong answers of one printing of a table of real compounds.
struct TableCounts {
  int right = 0, refused = 0, wrong = 0;
};

// The sanitizer and Windows builds replay one compound in eight of the tables of real compounds, in
// every printing of it, each answer checked as fully; the normal build replays them whole, and only a
// whole table's counts are compared with their bounds.
#ifdef QV_TABLES_IN_PART
constexpr std::size_t kCompoundStride = 8;
#else
constexpr std::size_t kCompoundStride = 1;
#endif

// Replays a table of real compounds written by CPython: every answer (or refusal) is the one
// CPython computes; the counts of each printing.
std::map<std::string, TableCounts> replay_compounds(const std::string& name) {
  std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/" + name);
  EXPECT_TRUE(file) << name;
  std::map<std::string, TableCounts> sets;
  std::string line, compound;
  std::size_t compounds = 0;
  while (std::getline(file, line)) {
    qv::JsonParse parsed = qv::json_parse(line);
    EXPECT_TRUE(parsed.ok()) << line;
    if (!parsed.ok()) continue;
    const qv::Json& row = *parsed.value;
    // A compound's printings stand on consecutive rows.
    if (row.find("compound")->as_string() != compound) {
      compound = row.find("compound")->as_string();
      ++compounds;
    }
    if ((compounds - 1) % kCompoundStride != 0) continue;
    const std::string composition = row.find("composition")->as_string();
    SolveResult r = ask("empirical_formula", {{"composition", composition}});
    const qv::Json* answer = row.find("answer");
    TableCounts& counts = sets[row.find("set")->as_string()];
    if (r.outcome != qv::Outcome::Solved) {
      EXPECT_TRUE(answer->is_null()) << composition << ": " << r.message;
      ++counts.refused;
      continue;
    }
    const std::string formula = chem_ask::find_output(r, "formula")->value.as_string();
    EXPECT_TRUE(answer->is_string() && answer->as_string() == formula) << composition << ": " << formula;
    ++(formula == row.find("formula")->as_string() ? counts.right : counts.wrong);
  }
  return sets;
}

// The most wrong and the fewest right answers of one printing.
struct PrintingBounds {
  const char* set;
  int most_wrong, fewest_right;
};

void expect_bounds(std::map<std::string, TableCounts>& sets, std::initializer_list<PrintingBounds> bounds) {
  for (const PrintingBounds& b : bounds) {
    SCOPED_TRACE(b.set);
    EXPECT_LE(sets[b.set].wrong, b.most_wrong);
    if (kCompoundStride == 1) {
      EXPECT_GE(sets[b.set].right, b.fewest_right);
    }
  }
}

// The compositions of over 200 real compounds as data is printed (2, 1 and 0 decimals, and 1
// decimal moved by 0.1): a formula other than the compound's own is shown rarely: never from 2 or
// 1 decimals, once from whole percentages (beta-carotene's C2H3, as butadiene's) and once from
// moved data (vitamin E's C14H24O, the only formula of its size), where the wrong one is the
// smallest that agrees and no formula near its size fits as well.
TEST(StoichiometryProcedures, EmpiricalFormulasOfRealCompounds) {
  std::map<std::string, TableCounts> sets = replay_compounds("stoichiometry_empirical_formula_compounds.jsonl");
  ASSERT_EQ(sets.size(), 4u);
  for (const auto& [name, counts] : sets) {
    SCOPED_TRACE(name);
    EXPECT_GE((counts.right + counts.refused + counts.wrong) * static_cast<int>(kCompoundStride), 200);
  }
  EXPECT_EQ(sets["2 decimals"].refused, 0);
  expect_bounds(sets, {{"2 decimals", 0, 213}, {"1 decimal", 0, 206}, {"1 decimal moved by 0.1", 1, 188},
                       {"0 decimals", 1, 115}});
}

// 285 compounds of the kinds a composition often comes from (ammonium and amine salts, hydrates,
// minerals, drugs), printed also as the masses of a sample: every salt of an amine is found, no
// wrong formula comes from 1 decimal or moved data, and one from whole percentages (curcumin's
// C7H6O2 from "C 68, H 5, O 26", which no formula near its size fits as well).
TEST(StoichiometryProcedures, EmpiricalFormulasOfSaltsHydratesMineralsAndDrugs) {
  std::map<std::string, TableCounts> sets = replay_compounds("stoichiometry_empirical_formula_salts.jsonl");
  ASSERT_EQ(sets.size(), 5u);
  for (const auto& [name, counts] : sets) {
    SCOPED_TRACE(name);
    if (kCompoundStride == 1) {
      EXPECT_EQ(counts.right + counts.refused + counts.wrong, 285);
    }
  }
  expect_bounds(sets, {{"2 decimals", 0, 285}, {"masses of a sample", 0, 285}, {"1 decimal", 0, 263},
                       {"1 decimal moved by 0.1", 0, 211}, {"0 decimals", 1, 77}});
}

// Salts of amines with acids are neutral compounds of charged parts; noisy data that several
// formulas fit are refused naming the smallest and the one the digits favour; DDT's five chlorines
// are found from two decimals that add up to 100.
TEST(StoichiometryProcedures, EmpiricalFormulaSaltsAndAmbiguousData) {
  const struct {
    const char* composition;
    const char* formula;  // nullptr: refused with `refusal`
    const char* refusal;
  } cases[] = {
      {"N 29.16, H 8.39, C 12.50, O 49.95", "N2H8CO3", nullptr},                 // ammonium carbonate
      {"C 17.79, H 8.96, Cl 52.51, N 20.75", "CH6ClN", nullptr},                 // methylammonium chloride
      {"C 43.8, H 11.0, N 12.8, Cl 32.3", "C4H12NCl", nullptr},                  // tetramethylammonium chloride
      {"C 31.19, H 7.85, N 9.09, Br 51.87", "C4H12NBr", nullptr},                // tetramethylammonium bromide
      {"C 29.46, H 9.89, N 17.18, Cl 43.48", "C2H8NCl", nullptr},                // dimethylammonium chloride
      {"C 37.7, H 10.5, N 14.7, Cl 37.1", "C3H10NCl", nullptr},                  // trimethylammonium chloride
      {"C 43.01, H 10.11, N 10.03, O 11.46, Cl 25.39", "C5H14NOCl", nullptr},    // choline chloride
      {"C 59.6, H 11.3, N 4.3, Br 24.8", "C16H36NBr", nullptr},                  // tetrabutylammonium bromide
      {"C 17.66, H 4.45, S 15.71, I 62.19", "C3H9SI", nullptr},                  // trimethylsulfonium iodide
      {"C 47.44, H 2.56, Cl 50.00", "C14H9Cl5", nullptr},                        // DDT
      {"C 91.2, H 8.8", "C7H8", nullptr},                                        // toluene, as before
      // Hydrogen with no atom to carry a charge, or no anion for the ammonium: no compound.
      {"C 37.5, H 25.0, S 37.5", nullptr, "the composition does not fit a small whole-number formula"},
      {"C 38.65, H 19.46, N 45.1", nullptr, "the composition does not fit a small whole-number formula"},
      {"C 93.8, H 6.4", nullptr, "the data fit more than one formula (C5H4, C11H9); give more digits"},
      {"C 93.5, H 6.6", nullptr, "the data fit more than one formula (C6H5, C13H11); give more digits"},
      {"C 80.3, H 9.6, O 10.3", nullptr, "the data fit more than one formula (C21H30O2, C31H44O3); give more digits"},
      {"C 15.9, H 2.3, N 18.5, O 63.5", nullptr,
       "the data fit more than one formula (C3H5N3O9, C4H7N4O12); give more digits"},
      {"Fe 20.1 S 11.5 O 63.2 H 5.2", nullptr,
       "the data fit more than one formula (FeSO11H14, Fe2S2O22H29); give more digits"},
      // A larger formula that fits as well, or one hydrogen more that the loose digits allow.
      {"C 71.7, H 9.2, O 19.1", nullptr,  // simvastatin, C25H38O5
       "the data fit more than one formula (C15H23O3, C25H38O5); give more digits"},
      {"C 88, H 12", nullptr, "the data fit more than one formula (C3H5, C5H8); give more digits"},
      {"Mg 19.2; Si 29.6; O 50.6; H 0.4", nullptr,  // talc, Mg3Si4O10(OH)2
       "the data fit more than one formula (Mg3Si4O12H, Mg3Si4O12H2); give more digits"},
      {"Ca 28, S 22, O 50, H 1", nullptr,  // calcium sulfate hemihydrate, Ca2S2O9H2: H 1 fits 2 to 4
       "the data fit more than one formula (Ca2S2O9H3, Ca2S2O9H4); give more digits"},
      {"C 71.74, H 9.15, O 19.11", "C25H38O5", nullptr},  // simvastatin from two decimals
      // One decimal of larger molecules: the formula matches the digits, but so do others within the
      // analysis error, and the smallest of them fits worse (cholesterol, atorvastatin); two
      // decimals fix each.
      {"C 83.9, H 12.0, O 4.1", nullptr, "the data fit more than one formula (C26H44O, C27H46O); give more digits"},
      {"C 83.87, H 11.99, O 4.14", "C27H46O", nullptr},
      {"C 71.0, H 6.3, F 3.4, N 5.0, O 14.3", nullptr,
       "the data fit more than one formula (C33H34FN2O5, C33H35FN2O5); give more digits"},
      {"C 71.04, H 6.33, F 3.39, N 5.00, O 14.27", "C33H35FN2O5", nullptr},
      // Indene, C9H8: C8H7 lies 0.06 points from each value, within the analysis error, and fits
      // not clearly worse; two decimals tell them apart.
      {"C 93.1, H 6.9", nullptr, "the data fit more than one formula (C8H7, C9H8); give more digits"},
      {"C 93.06, H 6.94", "C9H8", nullptr},
      // Two formulas that match the digits a size apart get the same sentence.
      {"C 84, H 16", nullptr, "the data fit more than one formula (C3H7, C4H9); give more digits"},
      // Glucose monohydrate moved by 0.1: its formula is the only one that agrees, and not within
      // the digits.
      {"C 36.5, H 7.0, O 56.4", nullptr,
       "the composition agrees with C6H14O7 only within the usual error of an analysis, not within its digits"},
  };
  for (const auto& c : cases) {
    SolveResult r = ask("empirical_formula", {{"composition", c.composition}});
    if (c.formula) {
      ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.composition << ": " << r.message;
      EXPECT_EQ(chem_ask::find_output(r, "formula")->value.as_string(), c.formula) << c.composition;
    } else {
      chem_ask::expect_rejected(r, "empirical_formula", c.refusal);
    }
  }
}

}  // namespace
}  // namespace chem
