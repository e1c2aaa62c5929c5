// Acids through the engine probe's solve op: the worked examples of the capabilities of
// procedures/acids/, textbook problems worked by hand, and the refusals the reply carries.

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {

TEST(ChemistrySolveProbe, TextbookProblemsInAcids) {
  const chem_probe::AbsoluteProblem problems[] = {
      // 0.10 M acetic acid: x^2 / (0.10 - x) = 1.8e-5 gives x = 1.333e-3, pH 2.875.
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":1.8e-5,"c":"0.10 mol/L"}})j", "pH", 2.875, 0.002},
      // 0.050 M HF, Ka 6.8e-4: x = 5.501e-3 by the quadratic formula, pH 2.260.
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":6.8e-4,"c":"0.050 mol/L"}})j", "pH", 2.260, 0.002},
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":6.8e-4,"c":"0.050 mol/L"}})j", "percent_ionized", 11.0, 0.05},
      // 0.10 M ammonia, Kb 1.8e-5: pOH 2.875, pH 11.125.
      {R"j({"key":"ph_weak_base","inputs":{"Kb":1.8e-5,"c":"0.10 mol/L"}})j", "pH", 11.125, 0.002},
      // 0.10 M sodium acetate: Kb = 5.56e-10, [OH-] = 7.45e-6, pH 8.872.
      {R"j({"key":"ph_salt_of_weak_acid","inputs":{"Ka":1.8e-5,"c":"0.10 mol/L"}})j", "pH", 8.872, 0.002},
      // 50.0 mL of 0.100 M HCl with 10.0 mL of 0.200 M NaOH: 3.0 mmol H+ in 60.0 mL, pH 1.301.
      {R"j({"key":"titration_ph_strong_acid_strong_base","inputs":{"c_a":"0.100 mol/L","V_a":"50.0 mL","c_b":"0.200 mol/L","V_b":"10.0 mL"}})j",
       "pH", 1.301, 0.001},
      // ... with 30.0 mL: 1.0 mmol OH- in 80.0 mL, pOH 1.903, pH 12.097.
      {R"j({"key":"titration_ph_strong_acid_strong_base","inputs":{"c_a":"0.100 mol/L","V_a":"50.0 mL","c_b":"0.200 mol/L","V_b":"30.0 mL"}})j",
       "pH", 12.097, 0.001},
      // 50.0 mL of 0.100 M acetic acid with 10.0 mL of 0.200 M NaOH: pKa + log(2/3) = 4.569.
      {R"j({"key":"titration_ph_weak_acid_strong_base","inputs":{"Ka":1.8e-5,"c_a":"0.100 mol/L","V_a":"50.0 mL","c_b":"0.200 mol/L","V_b":"10.0 mL"}})j",
       "pH", 4.569, 0.003},
      // At equivalence: 0.0500 M acetate, [OH-] = 5.27e-6, pH 8.722.
      {R"j({"key":"titration_ph_weak_acid_strong_base","inputs":{"Ka":1.8e-5,"c_a":"0.100 mol/L","V_a":"25.0 mL","c_b":"0.100 mol/L","V_b":"25.0 mL"}})j",
       "pH", 8.722, 0.002},
      // 20.0 mL of 0.0500 M H2SO4 needs 2 x 1.00 mmol of 0.200 M NaOH: 10.0 mL.
      {R"j({"key":"titration_equivalence_volume","inputs":{"c_t":"0.200 mol/L","V_a":"20.0 mL","c_a":"0.0500 mol/L","ratio":2}})j",
       "V_eq_mL", 10.0, 1e-9},
      // 0.10 M carbonic acid: [H3O+] = sqrt(4.3e-8) = 2.07e-4, pH 3.683.
      {R"j({"key":"ph_diprotic_acid","inputs":{"Ka1":4.3e-7,"Ka2":4.8e-11,"c":"0.10 mol/L"}})j", "pH", 3.683, 0.002},
      {R"j({"key":"ph_from_hydronium","inputs":{"h":"3.2e-4 mol/L"}})j", "pH", 3.495, 0.001},
      {R"j({"key":"ph_from_hydroxide","inputs":{"oh":"5.0e-3 mol/L"}})j", "pH", 11.699, 0.001},
      {R"j({"key":"ph_strong_acid","inputs":{"c":"0.0025 mol/L"}})j", "pH", 2.602, 0.001},
      // 0.0050 M Ba(OH)2: [OH-] = 0.010 M, pH 12.00.
      {R"j({"key":"ph_strong_base","inputs":{"c":"0.0050 mol/L","n_oh":2}})j", "pH", 12.0, 0.001},
  };
  chem_probe::expect_answers_within(problems);
}

// A stray blank inside a plain number never glues two numbers into a different one: the request
// is refused, naming the input, instead of answering with the glued number. Grouped digits stay
// numbers.
TEST(ChemistrySolveProbe, BlanksInsideNumbersInAcids) {
  const chem_probe::OutcomeCase cases[] = {
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":"1.8e-5 1","c":"0.10 mol/L"}})j", "INVALID_INPUT",
       "Ka='1.8e-5 1' is not a number."},
  };
  chem_probe::expect_outcomes(cases);
}

TEST(CompositionLimitingKspKpKaProbe, TextbookProblemsInAcids) {
  const TextbookProblem problems[] = {
      // 0.100 M HA at pH 2.85: x = 1.41e-3, Ka = x^2 / (0.100 - x) = 2.02e-5, pKa 4.69.
      {R"j({"key":"ka_from_ph","inputs":{"pH":2.85,"c":"0.100 mol/L"}})j", "Ka", 2.024e-5, 1e-3},
      {R"j({"key":"ka_from_ph","inputs":{"pH":2.85,"c":"0.100 mol/L"}})j", "pKa", 4.694, 2e-4},
      // 0.0100 M HA at pH 3.40: x = 3.98e-4, Ka = 1.65e-5.
      {R"j({"key":"ka_from_ph","inputs":{"pH":3.40,"c":"0.0100 mol/L"}})j", "Ka", 1.651e-5, 1e-3},
      // 0.050 M HF at pH 2.26: x = 5.50e-3, Ka = 6.79e-4.
      {R"j({"key":"ka_from_ph","inputs":{"pH":2.26,"c":"50 mmol/L"}})j", "Ka", 6.786e-4, 1e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

TEST(CompositionLimitingKspKpKaProbe, RefusalsNameTheRealReasonInAcids) {
  const std::pair<const char*, const char*> cases[] = {
      // pH = -log10(c): nothing is left undissociated, and Ka would be about 1e11.
      {R"j({"key":"ka_from_ph","inputs":{"pH":1.0,"c":"0.100 mol/L"}})j",
       "Ka from the pH of a weak acid: at this pH the acid is fully dissociated, so its Ka cannot be read from it."},
  };
  chem_probe::expect_refusal_messages(cases);
}

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(EnergyGasesKineticsProbe, WorkedExamplesToTheLastDigitInAcids) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"buffer_ph","inputs":{"Ka":1.7378e-05,"c_base":"150 mol/m^3","c_acid":"100 mol/m^3"}})j", "pH", "4.93609146616881"},
  };
  chem_probe::expect_exact_outputs(examples);
}

TEST(EnergyGasesKineticsProbe, TextbookProblemsInAcids) {
  const chem_probe::TextbookProblem problems[] = {
      // 0.10 M acetic acid with 0.15 M acetate, Ka = 1.8e-5: 4.745 + log 1.5 = 4.921.
      {R"j({"key":"buffer_ph","inputs":{"Ka":1.8e-5,"c_base":"0.15 mol/L","c_acid":"0.10 mol/L"}})j", "pH", 4.921, 2e-4},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The worked examples of the capabilities, with the values to the digits the capabilities state.
TEST(EnergyGasThermoProbe, WorkedExamplesInAcids) {
  const char* kHydronium = R"j({"key":"hydronium_from_ph","inputs":{"pH":3.2}})j";
  const TextbookProblem examples[] = {
      {kHydronium, "h_molL", 6.31e-4, 1e-3}, {kHydronium, "h", 0.631, 1e-3},
      {kHydronium, "pOH", 10.8, 1e-15},    {kHydronium, "oh", 1.585e-8, 1e-3},
  };
  chem_probe::expect_textbook_answers(examples);
}

// Problems of the kind a chemistry course sets, in the units it sets them, worked by hand.
TEST(EnergyGasThermoProbe, TextbookProblemsInAcids) {
  const TextbookProblem problems[] = {
      // pH 4.75: [H3O+] = 10^-4.75 = 1.778e-5 M, pOH 9.25, [OH-] = 5.62e-10 M.
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":4.75}})j", "h_molL", 1.778e-5, 1e-3},
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":4.75}})j", "oh", 5.62e-7, 2e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

// Bad inputs: the first failing input, in the order each capability tests them, names the text.
TEST(EnergyGasThermoProbe, RejectionTextsInOrderInAcids) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":1e999}})j", "pH must be a finite number"},
  };
  chem_probe::expect_refusal_endings(cases);
}

// An output that overflowed cannot be shown as the number it is: it is refused with its name.
TEST(EnergyGasThermoProbe, ResultsBeyondRangeAreRefusedInAcids) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":-306}})j", "h"},
  };
  chem_probe::expect_results_beyond_range(cases);
  // K is shown while the float range holds it, up to ln K of about 709.78.
}

}  // namespace
