// Electrochemistry through the engine probe's solve op: the worked examples of the capabilities of
// procedures/electrochemistry/, textbook problems worked by hand, and the refusals the reply carries.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "num/float_text.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {

// A stray blank inside a plain number never glues two numbers into a different one: the request
// is refused, naming the input, instead of answering with the glued number. Grouped digits stay
// numbers.
TEST(ChemistrySolveProbe, BlanksInsideNumbersInElectrochemistry) {
  const chem_probe::OutcomeCase cases[] = {
      {R"j({"key":"nernst_potential","inputs":{"E0":"1.10 V","n":"5 5","Q":"10","T":"298 K"}})j", "INVALID_INPUT",
       "n='5 5' is not a number."},
      {R"j({"key":"nernst_potential","inputs":{"E0":"1.10 V","n":"2","Q":"1 000","T":"298 K"}})j", "SOLVED", ""},
  };
  chem_probe::expect_outcomes(cases);
}

TEST(ChemistryAmountsGasesProbe, TextbookProblemsInElectrochemistry) {
  const chem_probe::TextbookProblem problems[] = {
      // Daniell cell with [Zn2+]/[Cu2+] = 10 at 298.15 K: 1.10 - 0.0296 = 1.070 V.
      {R"j({"key":"nernst_potential","inputs":{"E0":"1.10 V","n":"2","Q":"10","T":"298.15 K"}})j", "E", 1.0704, 1e-4},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(EnergyGasesKineticsProbe, WorkedExamplesToTheLastDigitInElectrochemistry) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"1.1 V"}})j", "dG", "-212267.73067128204"},
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"1.1 V"}})j", "dG_kJ", "-212.26773067128204"},
  };
  chem_probe::expect_exact_outputs(examples);
}

TEST(EnergyGasesKineticsProbe, TextbookProblemsInElectrochemistry) {
  const chem_probe::TextbookProblem problems[] = {
      // Cu2+/Ag cell, E° = 0.46 V, two electrons: -2 x 96485 x 0.46 = -88.8 kJ/mol.
      {R"j({"key":"delta_g_from_cell_potential","inputs":{"n":2,"E":"0.46 V"}})j", "dG_kJ", -88.77, 1e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The worked examples of the capabilities, with the values to the digits the capabilities state.
TEST(EnergyGasThermoProbe, WorkedExamplesInElectrochemistry) {
  const char* kCell = R"j({"key":"k_from_cell_potential","inputs":{"n":2,"E":"0.46 V","T":"298 K"}})j";
  const TextbookProblem examples[] = {
      {kCell, "lnK", 35.8, 2e-3},          {kCell, "K", 3.62e15, 2e-3},
  };
  chem_probe::expect_textbook_answers(examples);
}

// Problems of the kind a chemistry course sets, in the units it sets them, worked by hand.
TEST(EnergyGasThermoProbe, TextbookProblemsInElectrochemistry) {
  const TextbookProblem problems[] = {
      // Daniell cell, E = 1.10 V, n = 2, 298 K: ln K = 2 x 96485 x 1.10 / (8.314 x 298) = 85.67.
      {R"j({"key":"k_from_cell_potential","inputs":{"n":2,"E":"1.10 V","T":"298 K"}})j", "lnK", 85.67, 1e-3},
      // E = -0.25 V, n = 1 at 25 C: ln K = -9.731, K = 5.95e-5.
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"-0.25 V","T":"25 degC"}})j", "K", 5.95e-5, 2e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

// Bad inputs: the first failing input, in the order each capability tests them, names the text.
TEST(EnergyGasThermoProbe, RejectionTextsInOrderInElectrochemistry) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"k_from_cell_potential","inputs":{"n":0,"E":1e999,"T":"0 K"}})j", "n must be a positive number"},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1.5,"E":1e999,"T":"0 K"}})j", "T must be a positive number"},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1.5,"E":1e999,"T":"298 K"}})j", "E must be a finite number"},
  };
  chem_probe::expect_refusal_endings(cases);
}

TEST(EnergyGasThermoProbe, ResultsNearTheRangeAreShownInElectrochemistry) {
  // K is shown while the float range holds it, up to ln K of about 709.78.
  const std::pair<const char*, double> shown[] = {
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"17.9 V","T":"298 K"}})j", 1e302},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"18.0 V","T":"298 K"}})j", 2.6e304},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"18.2 V","T":"298 K"}})j", 6.2e307},
  };
  chem_probe::expect_shown_above(shown, "K");
}

// The worked examples with the values they are documented with (to the figures given there).
TEST(DensityKineticsIceElectrolysisProbe, WorkedExamplesInElectrochemistry) {
  const Expected examples[] = {
      {R"j({"key":"electrolysis_time","inputs":{"metal":"Ni","m":"0.01 kg","I":"5 A","n":2}})j", "t", {}, 6.58e3, 2e-3},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":2}})j", "m", {}, 1.19e-3, 5e-3},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":2}})j", "m_g", {}, 1.19, 5e-3},
  };
  expect_values(std::begin(examples), std::end(examples));
}

// Each refusal is the text of the first test that fails, in the order the capability tests them.
TEST(DensityKineticsIceElectrolysisProbe, RejectionsInOrderInElectrochemistry) {
  const std::pair<const char*, const char*> cases[] = {
      // Numbers before the element.
      {R"j({"key":"electrolysis_time","inputs":{"metal":"Unobtainium","m":"0 g","I":"5 A","n":2}})j",
       "Time for electrolysis (Faraday's law): m must be a positive number."},
      {R"j({"key":"electrolysis_time","inputs":{"metal":"ni","m":"10 g","I":"5 A","n":2}})j",
       "Time for electrolysis (Faraday's law): 'ni' is not an element symbol or name."},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Cu","I":"2 A","t":"1800 s","n":0}})j",
       "Mass deposited in electrolysis (Faraday's law): n must be a positive number."},
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Tc","I":"2 A","t":"1800 s","n":2}})j",
       "Mass deposited in electrolysis (Faraday's law): 'Tc' is not an element symbol or name."},
  };
  chem_probe::expect_refusal_messages(cases);
}

// Problems of general chemistry courses, worked by hand with R = 8.314 J/(mol K), F = 96485 C/mol
// and four-figure molar masses; they agree to the precision of those figures.
TEST(DensityKineticsIceElectrolysisProbe, TextbookProblemsInElectrochemistry) {
  const Expected problems[] = {
      // 5.00 g of silver at 2.00 A (n = 1): 5.00 / 107.87 x 96485 / 2.00 = 2236 s.
      {R"j({"key":"electrolysis_time","inputs":{"metal":"silver","m":"5.00 g","I":"2.00 A","n":1}})j", "t", {}, 2236.2,
       1e-4},
      // 10.0 A for 1.00 h through molten Al2O3 (n = 3): 36000 / (3 x 96485) x 26.98 = 3.356 g.
      {R"j({"key":"electrolysis_mass","inputs":{"metal":"Al","I":"10.0 A","t":"1.00 h","n":3}})j", "m_g", {}, 3.3558,
       1e-4},
  };
  expect_values(std::begin(problems), std::end(problems));
}

// Electrolysis time and mass invert each other.
TEST(DensityKineticsIceElectrolysisProbe, SharedStepsAndInversesInElectrochemistry) {
  const double t = answer_value(
      probe_solve(R"j({"key":"electrolysis_time","inputs":{"metal":" Nickel ","m":"0.0123 kg","I":"3.3 A","n":2}})j"), "t");
  const qv::Json mass = probe_solve(std::string(R"({"key":"electrolysis_mass","inputs":{"metal":"Ni","I":"3.3 A","t":")") +
                                    qv::float_repr(t) + R"( s","n":2}})");
  EXPECT_NEAR(answer_value(mass, "m"), 0.0123, 0.0123 * 1e-14);
}

}  // namespace
