// Mass percent, mass of an element, mass from moles, limiting reagent, solubility products, Kp and
// Kc, and Ka from pH through `solve`: the stated results of the worked examples, the output order,
// the rejection texts in the order the inputs are tested, results beyond the float range, the
// excess left at equal extents, and the debug lines of the computations that decline.
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "lib/chemistry.hpp"
#include "procedures/frame.hpp"
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {
namespace {

using chem_ask::ask;
using chem_ask::find_output;
using chem_ask::read_output;
using chem_ask::expect_values;
using chem_ask::Request;

// NaN stands for an entry that is not a number, and it makes the comparisons below fail: one such
// percentage turns the whole sum into NaN, which is near nothing and equal to nothing.
double read_number(const qv::Json& j) { return j.is_number() ? *qv::read_decimal_float(j.number_text()) : std::nan(""); }

// Names are kept in the order of the answer, so comparing the resulting list with an expected one
// checks the spelling, the number and the order of the outputs in one step.
std::vector<std::string> output_names(const qv::SolveResult& r) {
  std::vector<std::string> names;
  for (const qv::OutputValue& v : r.values) names.push_back(v.name);
  return names;
}

// The slots a and b are not interchangeable: on equal extents the reactant in slot a is reported
// as limiting. Masses are text with their unit, as a user would type them, so conversion from
// grams is exercised as well.
Request limiting(const char* equation, const char* a, const char* m_a, const char* b, const char* m_b,
                 const char* product) {
  return {{"equation", equation}, {"reactant_a", a}, {"m_a", m_a}, {"reactant_b", b}, {"m_b", m_b}, {"product", product}};
}

// Limiting reagent, traced: 4 g of H2 is 1.984 mol and 16 g of O2 is 0.500 mol. With 2 H2 + O2 ->
// 2 H2O the extents are 0.992 and 0.500, so O2 runs out, 1.000 mol of water weighs 18.0 g, and
// 0.984 mol or 1.98 g of H2 is left. The equation is given unbalanced there and balanced in the
// ammonia rows, and both forms are accepted.
TEST(CompositionLimitingKspKpKa, StatedResults) {
  // For a salt with x and y ions, Ksp = x^x y^y s^(x+y) with s in mol/L: 3.9e-11 / 4 has the cube
  // root 2.14e-4, and x = 3, y = 2 divides by 27 * 4 = 108 before the fifth root. Ka is h a / (c -
  // a), where a is h less the hydroxide from water: at pH 6.9, h = 1.259e-7 and a = 1.259e-7 -
  // 7.94e-8 = 4.65e-8, which gives 5.85e-14. Ignoring water would nearly triple that.
  expect_values({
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
      {"ksp_molar_solubility", {{"Ksp", "3.9e-11"}, {"x", "1"}, {"y", "2"}}, "s", 0.214, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "3.9e-11"}, {"x", "1"}, {"y", "2"}}, "s_molL", 2.14e-4, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "3.9e-11"}, {"x", "1"}, {"y", "2"}}, "log10_s", -3.67, 1e-3},
      {"ksp_molar_solubility", {{"Ksp", "3.9e-11"}, {"x", "2"}, {"y", "1"}}, "s_molL", 2.14e-4, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "1.1e-12"}, {"x", "2"}, {"y", "1"}}, "s_molL", 6.50e-5, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "2.0e-29"}, {"x", "3"}, {"y", "2"}}, "s_molL", 7.14e-7, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "1.8e-10"}, {"x", "1"}, {"y", "1"}}, "s_molL", std::sqrt(1.8e-10), 1e-15},
      {"ksp_from_solubility", {{"s", "1.5 mol/m^3"}, {"x", "1"}, {"y", "2"}}, "Ksp", 1.35e-8, 1e-12},
      {"ksp_from_solubility", {{"s", "1.5 mol/m^3"}, {"x", "1"}, {"y", "2"}}, "pKsp", 7.87, 1e-3},
      {"ksp_from_solubility", {{"s", "1.5 mol/m^3"}, {"x", "2"}, {"y", "1"}}, "Ksp", 1.35e-8, 1e-12},
      {"ksp_from_solubility", {{"s", "0.013 mol/m^3"}, {"x", "1"}, {"y", "1"}}, "Ksp", 1.69e-10, 1e-12},
      {"ksp_from_solubility", {{"s", "0.013 mol/m^3"}, {"x", "1"}, {"y", "1"}}, "pKsp", 9.77, 1e-3},
      {"kp_from_kc", {{"Kc", "0.5"}, {"T", "400 K"}, {"dn", "-2"}}, "Kp", 4.64e-4, 2e-3},
      {"kp_from_kc", {{"Kc", "0.5"}, {"T", "400 K"}, {"dn", "0"}}, "Kp", 0.5, 0},
      {"kp_from_kc", {{"Kc", "0.5"}, {"T", "400 K"}, {"dn", "0.5"}}, "Kp", 0.5 * std::sqrt(0.08205736608095968 * 400.0), 1e-15},
      {"kc_from_kp", {{"Kp", "1.8"}, {"T", "523 K"}, {"dn", "1"}}, "Kc", 4.19e-2, 2e-3},
      {"kc_from_kp", {{"Kp", "1.8"}, {"T", "250 °C"}, {"dn", "1"}}, "Kc", 4.19e-2, 2e-3},
      {"kc_from_kp", {{"Kp", "1.8"}, {"T", "523 K"}, {"dn", "0"}}, "Kc", 1.8, 0},
      {"ka_from_ph", {{"pH", "2.87"}, {"c", "100 mol/m^3"}}, "Ka", 1.84e-5, 3e-3},
      {"ka_from_ph", {{"pH", "2.87"}, {"c", "0.1 mol/L"}}, "pKa", 4.73, 1e-3},
      {"ka_from_ph", {{"pH", "6.9"}, {"c", "100 mol/m^3"}}, "Ka", 5.85e-14, 3e-3},
      {"ka_from_ph", {{"pH", "6.9"}, {"c", "100 mol/m^3"}}, "pKa", 13.2, 3e-3},
      {"ka_from_ph", {{"pH", "-1.0"}, {"c", "1e5 mol/m^3"}}, "Ka", 1.11, 3e-3},
      {"ka_from_ph", {{"pH", "-1.0"}, {"c", "1e5 mol/m^3"}}, "pKa", -4.58e-2, 3e-3},
  });
}

TEST(CompositionLimitingKspKpKa, OutputsInTheirOrder) {
  // Each entry pairs a key and its request with the full list of output names, so adding, dropping
  // or moving an output of one of these capabilities needs a change here.
  const std::pair<std::pair<const char*, Request>, std::vector<std::string>> cases[] = {
      {{"mass_percent", {{"formula", "H2SO4"}, {"element", "O"}}}, {"percent", "composition"}},
      {{"mass_of_element", {{"formula", "Fe2O3"}, {"element", "Fe"}, {"m", "1 g"}}}, {"m_element", "fraction"}},
      {{"mass_from_moles", {{"formula", "NaCl"}, {"n", "1 mol"}}}, {"m", "m_g", "N"}},
      {{"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "4 g", "O2", "16 g", "H2O")},
       {"product_mass", "limiting", "excess_left"}},
      {{"ksp_molar_solubility", {{"Ksp", "1e-10"}, {"x", "1"}, {"y", "1"}}}, {"s", "s_molL", "log10_s"}},
      {{"ksp_from_solubility", {{"s", "1 mol/m^3"}, {"x", "1"}, {"y", "1"}}}, {"Ksp", "pKsp"}},
      {{"kp_from_kc", {{"Kc", "1"}, {"T", "300 K"}, {"dn", "1"}}}, {"Kp"}},
      {{"kc_from_kp", {{"Kp", "1"}, {"T", "300 K"}, {"dn", "1"}}}, {"Kc"}},
      {{"ka_from_ph", {{"pH", "3"}, {"c", "100 mol/m^3"}}}, {"Ka", "pKa"}},
  };
  for (const auto& [request, names] : cases) {
    qv::SolveResult r = ask(request.first, request.second);
    // An answer that was refused is reported with its message here, not as a puzzling difference
    // between lists of names.
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << request.first << ": " << r.message;
    EXPECT_EQ(output_names(r), names) << request.first;
  }
}

// The composition has one entry per element of the formula, in the order the formula names them,
// with the element's total count, and its percentages add up to 100.
TEST(CompositionLimitingKspKpKa, CompositionOfTheFormula) {
  // Each formula must contain oxygen, because the loop asks for the share of O in it. NH4NO3 names
  // nitrogen twice and CH3COOH repeats carbon, hydrogen and oxygen: a repeated element adds to its
  // first entry and does not get a second one.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"H2SO4", {"H", "S", "O"}}, {"NH4NO3", {"N", "H", "O"}}, {"CH3COOH", {"C", "H", "O"}}};
  for (const auto& [formula, order] : cases) {
    qv::SolveResult r = ask("mass_percent", {{"formula", formula}, {"element", "O"}});
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << formula << ": " << r.message;
    const qv::OutputValue* composition = find_output(r, "composition");
    // The lookup gives a null pointer for a missing output, so presence and type are both asserted
    // before the object is walked.
    ASSERT_TRUE(composition && composition->value.is_object()) << formula;
    std::vector<std::string> keys;
    double total = 0.0;
    // The walk follows the order in which the object stores its members, which is what makes the
    // comparison of the collected keys a test of order and not only of content.
    for (const auto& [symbol, percent] : composition->value.as_object()) {
      keys.push_back(symbol);
      total += read_number(percent);
    }
    EXPECT_EQ(keys, order) << formula;
    // The percentages are each rounded, so their sum is allowed a small error. A count lost for a
    // repeated element would miss 100 by whole percents.
    EXPECT_NEAR(total, 100.0, 1e-12) << formula;
    // The separate output and the entry in the composition must be the same double, not merely
    // close, so that the answer never shows two different figures for one share.
    EXPECT_EQ(read_number(*composition->value.find("O")), read_output(r, "percent")) << formula;
  }
  // Acetic acid: C 2 x 12.011 of 60.052 g/mol.
  qv::SolveResult acetic = ask("mass_percent", {{"formula", "CH3COOH"}, {"element", "carbon"}});
  // The expected value is 40.0 percent. Counting only one of the two carbon atoms would give about
  // 20, and the request also shows that an element may be given by its English name.
  EXPECT_NEAR(read_output(acetic, "percent"), 100.0 * 24.022 / 60.052, 1e-12);
}

// The first reactant is limiting on a tie, and exchanging the two names the other; nothing is left
// of either, never a negative mass, even where rounding leaves the excess a hair below zero.
TEST(CompositionLimitingKspKpKa, EqualExtentsLeaveNoExcess) {
  // In each pair the masses stand in the ratio of N2 + 3 H2: 28.014 g is 1 mol of N2 and 6.048 g
  // is 3 mol of H2, both an extent of 1. The long decimals are chosen for how they round, so
  // shortening them would lose the cases described beside them.
  const std::pair<const char*, const char*> masses[] = {
      {"0.05782 kg", "0.012482878560719638 kg"},  // the excess would round to -8.9e-16 mol
      {"0.007163 kg", "0.001546434782608696 kg"},  // and this one to +1.1e-16 mol
      {"28.014 g", "6.048 g"},
  };
  for (const auto& [n2, h2] : masses) {
    // Swapping exchanges the two slots with their masses while the equation stays as written, so
    // the name reported on a tie must follow the slot and not the order in the equation.
    for (bool swapped : {false, true}) {
      SCOPED_TRACE(std::string(n2) + (swapped ? " swapped" : ""));
      qv::SolveResult r = swapped ? ask("limiting_reagent", limiting("N2 + H2 -> NH3", "H2", h2, "N2", n2, "NH3"))
                                  : ask("limiting_reagent", limiting("N2 + H2 -> NH3", "N2", n2, "H2", h2, "NH3"));
      ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;
      // On a tie the limiting reactant is the one given first: N2 in the plain order, H2 when
      // swapped.
      EXPECT_EQ(find_output(r, "limiting")->value.as_string(), swapped ? "H2" : "N2");
      const double left = read_output(r, "excess_left");
      EXPECT_EQ(left, 0.0);
      // Negative zero compares equal to 0.0, so the check above lets it through. The sign bit is
      // what tells them apart and keeps "-0.0" out of the answer.
      EXPECT_FALSE(std::signbit(left));
    }
  }
}

// A request that must be refused and the bare reason for it. The reason is read as a
// zero-terminated string when the expected ending is built, so a constant used here has to end in
// a zero byte.
struct Refused {
  const char* key;
  Request request;
  const char* text;
};

// Neither check stops the loop, so a table reports each of its failures in one run. The outcome
// must be a rejection of the input, which tells these cases from a failed self-check, reported as
// an internal error.
void expect_refused(std::span<const Refused> cases) {
  for (const Refused& c : cases) {
    qv::SolveResult r = ask(c.key, c.request);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key << ": " << r.message;
    // The reason is matched together with the colon before it and the period after it, so a longer
    // text that only ends in the same words does not pass.
    EXPECT_TRUE(r.message.ends_with(std::string(": ") + c.text + ".")) << c.key << ": " << r.message;
  }
}

// Each case fails several tests at once where it can: the text is that of the first test in the
// capability's order.
TEST(CompositionLimitingKspKpKa, RejectionTextsInTestingOrder) {
  // The limiting reagent rows walk down one chain: both masses, reading the equation, balancing
  // it, each substance's presence, two different reactants, then the product. Names match as
  // written, so neither h2 nor HOH is found. For a weak acid of 0.1 mol/L, pH 0.99 means h =
  // 0.102, more than the acid can give, while at pH 7 water alone accounts for h. The lowest Ksp,
  // 5e-324, is the smallest positive double, and dividing it by 4^4 * 4^4 = 65536 leaves zero.
  const Refused cases[] = {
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
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2O", "1 g", "O2", "1 g", "O2"),
       "the two given substances must be two different reactants"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "O2", "1 g", "O2", "1 g", "H2O"),
       "the two given substances must be two different reactants"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "1 g", "O2", "1 g", "O2"), "O2 is a reactant, not a product"},
      {"ksp_molar_solubility", {{"Ksp", "0"}, {"x", "1"}, {"y", "2"}}, "Ksp must be a positive number"},
      {"ksp_molar_solubility", {{"Ksp", "-3.9e-11"}, {"x", "1"}, {"y", "2"}}, "Ksp must be a positive number"},
      {"ksp_molar_solubility", {{"Ksp", "5e-324"}, {"x", "4"}, {"y", "4"}}, kRangeOutsideDomain.data()},
      {"ksp_from_solubility", {{"s", "0 mol/L"}, {"x", "1"}, {"y", "2"}}, "s must be a positive number"},
      {"ksp_from_solubility", {{"s", "1e-100 mol/m^3"}, {"x", "2"}, {"y", "2"}}, kRangeOutsideDomain.data()},
      {"kp_from_kc", {{"Kc", "0"}, {"T", "0 K"}, {"dn", "1"}}, "Kc must be a positive number"},
      {"kp_from_kc", {{"Kc", "0.5"}, {"T", "-300 °C"}, {"dn", "1"}}, "T must be a positive number"},
      {"kc_from_kp", {{"Kp", "-1"}, {"T", "0 K"}, {"dn", "1"}}, "Kp must be a positive number"},
      {"kc_from_kp", {{"Kp", "1"}, {"T", "0 K"}, {"dn", "1"}}, "T must be a positive number"},
      {"ka_from_ph", {{"pH", "3"}, {"c", "0 mol/L"}}, "c must be a positive number"},
      {"ka_from_ph", {{"pH", "7.0"}, {"c", "100 mol/m^3"}}, "this pH is not possible for a weak acid of that concentration"},
      {"ka_from_ph", {{"pH", "0.99"}, {"c", "100 mol/m^3"}}, "this pH is not possible for a weak acid of that concentration"},
      // pH = -log10(c): the acid is fully dissociated, and c - [A-] is only rounding noise.
      {"ka_from_ph", {{"pH", "1.0"}, {"c", "100 mol/m^3"}}, "at this pH the acid is fully dissociated, so its Ka cannot be read from it"},
      {"ka_from_ph", {{"pH", "8"}, {"c", "100 mol/m^3"}}, "this pH is not possible for a weak acid of that concentration"},
  };
  expect_refused(cases);
}

// The compute step that the common-ion capability also calls tests Ksp before x and y, and refuses
// counts below one that the input typing would otherwise keep away.
TEST(CompositionLimitingKspKpKa, MolarSolubilityStepTestsItsCounts) {
  // These values go straight to the compute step as numbers, past the typing of inputs, because a
  // count of 0 or -2 would not reach the step through a request.
  struct Case {
    double Ksp;
    std::int64_t x, y;
    const char* text;
  };
  // The first row breaks both rules and expects the text about Ksp, which fixes the order of the
  // tests. The others have a good Ksp and one bad count each, in x or in y.
  const Case cases[] = {
      {0.0, 0, 1, "Ksp must be a positive number"},
      {1e-10, 0, 1, "x and y are whole numbers >= 1"},
      {1e-10, 1, 0, "x and y are whole numbers >= 1"},
      {1e-10, -2, 3, "x and y are whole numbers >= 1"},
  };
  for (const Case& c : cases) {
    // The counts are passed as integers and Ksp as a float, the types the step works with. The
    // result holds either an error or the outputs, and which one it is must be asserted before
    // reading it.
    Py r = compute_ksp_molar_solubility(Py(c.Ksp), Py(PyValue::integer(c.x)), Py(PyValue::integer(c.y)));
    ASSERT_FALSE(r.ok());
    // Here the message is the bare reason, since nothing has yet wrapped it for the user, so it is
    // compared whole.
    EXPECT_EQ(r.error().message, c.text);
  }
  // A valid call to the same step shows that its tests do not refuse the smallest allowed counts,
  // x = y = 1.
  Py s = compute_ksp_molar_solubility(Py(1.8e-10), Py(PyValue::integer(1)), Py(PyValue::integer(1)));
  ASSERT_TRUE(s.ok());
  // For one ion of each kind Ksp = s^2, so s is the square root, 1.34e-5 mol/L. It must be the
  // very double that sqrt gives, a stricter demand than the tolerance in the table of stated
  // results.
  EXPECT_EQ(s["s_molL"].value().as_float(), std::sqrt(1.8e-10));
}

// An answer beyond the float range is refused with the name of the output, never shown as null; a
// secondary output beyond it is shown as absent beside the answer.
TEST(CompositionLimitingKspKpKa, ResultsBeyondTheFloatRange) {
  // The amount is chosen between two limits: 1e290 mol weighs 2.016e287 kg, which a double holds,
  // while 6.022e23 * 1e290 = 6e313 particles passes the largest double, about 1.8e308.
  qv::SolveResult particles = ask("mass_from_moles", {{"formula", "H2"}, {"n", "1e290 mol"}});
  ASSERT_EQ(particles.outcome, qv::Outcome::Solved) << particles.message;
  // The tolerance is absolute, and 1e274 against 2.016e287 is about 5e-14 of the value.
  EXPECT_NEAR(read_output(particles, "m"), 2.016e287, 1e274);
  // The output is still listed and carries null, so a reader of the answer finds the name and sees
  // that it has no number.
  EXPECT_TRUE(find_output(particles, "N")->value.is_null());
  // The overflow here comes from a product or quotient whose factors still fit. For Ksp, s is
  // 1e102 mol/L and (2e102)^2 = 4e204 is finite, but the product of two such powers is 1.6e409.
  // The NaCl row is refused in the name of m although 5.8e305 kg would fit: the same mass in
  // grams, 5.8e308, does not.
  const Refused cases[] = {
      {"mass_from_moles", {{"formula", "NaCl"}, {"n", "1e307 mol"}}, "the result m lies beyond the range of numbers that can be computed"},
      {"limiting_reagent", limiting("H2 + O2 -> H2O", "H2", "1e306 kg", "O2", "1e307 kg", "H2O"),
       "the result product_mass lies beyond the range of numbers that can be computed"},
      {"ksp_from_solubility", {{"s", "1e105 mol/m^3"}, {"x", "2"}, {"y", "2"}},
       "the result Ksp lies beyond the range of numbers that can be computed"},
      {"kp_from_kc", {{"Kc", "1e300"}, {"T", "400 K"}, {"dn", "30"}}, "the result Kp lies beyond the range of numbers that can be computed"},
      {"kc_from_kp", {{"Kp", "1e300"}, {"T", "400 K"}, {"dn", "-30"}}, "the result Kc lies beyond the range of numbers that can be computed"},
      {"ka_from_ph", {{"pH", "-200"}, {"c", "1e300 mol/m^3"}}, "the result Ka lies beyond the range of numbers that can be computed"},
  };
  expect_refused(cases);
}

// A power beyond the float range or a zero divisor inside a compute step comes from the inputs: it
// is refused like any rejection, and writes nothing. A Kc that underflows to zero fails its check,
// which QV_DEBUG reports.
TEST(CompositionLimitingKspKpKa, DebugLines) {
  // Here the power itself overflows, unlike in the table above: s = 1e197 mol/L squared already
  // passes the range, as does 10^400 at pH -400. At pH 400 the hydrogen ion concentration
  // underflows to zero and is then a divisor. The Kc row has 1e-300 divided by about 3e45, which
  // underflows to zero, so the self-check sees an answer wholly off. The last row is an ordinary
  // rejection, for contrast.
  const std::pair<const char*, Request> declined[] = {
      {"ksp_from_solubility", {{"s", "1e200 mol/m^3"}, {"x", "2"}, {"y", "2"}}},
      {"kp_from_kc", {{"Kc", "1"}, {"T", "1e6 K"}, {"dn", "200"}}},
      {"kc_from_kp", {{"Kp", "1.8"}, {"T", "1e6 K"}, {"dn", "-200"}}},
      {"ka_from_ph", {{"pH", "-400"}, {"c", "100 mol/m^3"}}},
      {"ka_from_ph", {{"pH", "400"}, {"c", "100 mol/m^3"}}},
      {"kc_from_kp", {{"Kp", "1e-300"}, {"T", "400 K"}, {"dn", "30"}}},
      {"ka_from_ph", {{"pH", "7"}, {"c", "100 mol/m^3"}}},
  };
  // Entry i belongs to request i of the table above, so the two lists must keep the same length
  // and order. An empty entry means that nothing may be written.
  const char* lines[] = {
      "", "", "", "", "", "check failed: residual 1\n", "",
  };
  // The variable holds for the whole process, so it is set once before the loop and removed after
  // it. The last argument replaces a value that the environment may already have.
  setenv("QV_DEBUG", "", 1);
  for (std::size_t i = 0; i < std::size(declined); ++i) {
    ::testing::internal::CaptureStderr();
    // The request runs between the start and the end of the capture, and nothing may leave the
    // loop body in between: GoogleTest allows one capture of stderr at a time.
    qv::SolveResult r = ask(declined[i].first, declined[i].second);
    // The whole captured text must match, so an extra debug line from any step of the solve fails
    // the row as surely as a missing one.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), lines[i]) << declined[i].first;
    // The first character tells an empty expected line from a written one. A failed self-check is
    // the program's own failure and gives an internal error, while the other rows blame the input.
    EXPECT_EQ(r.outcome, lines[i][0] ? qv::Outcome::InternalError : qv::Outcome::InvalidInput) << declined[i].first;
  }
  // The loop above only uses checks that let the test go on, so a failing row still reaches this
  // line and later tests in the same process run without debug output.
  unsetenv("QV_DEBUG");
}

}  // namespace
}  // namespace chem
