// Molecular through the engine probe's solve op: the worked examples of the capabilities of
// procedures/molecular/, textbook problems worked by hand, and the refusals the reply carries.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(EnergyGasesKineticsProbe, WorkedExamplesToTheLastDigitInMolecular) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C6H6"}})j", "dou", "4.0"},
  };
  chem_probe::expect_exact_outputs(examples);
}

TEST(EnergyGasesKineticsProbe, TextbookProblemsInMolecular) {
  const chem_probe::TextbookProblem problems[] = {
      // Caffeine C8H10N4O2: (18 + 4 - 10)/2 = 6; glucose 1; thiophene 3.
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C8H10N4O2"}})j", "dou", 6.0, 0},
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C6H12O6"}})j", "dou", 1.0, 0},
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C4H4S"}})j", "dou", 3.0, 0},
  };
  chem_probe::expect_textbook_answers(problems);
}

}  // namespace
