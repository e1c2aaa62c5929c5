// Spectroscopy through the engine probe's solve op: the worked examples of the capabilities of
// procedures/spectroscopy/, textbook problems worked by hand, and the refusals the reply carries.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {

TEST(ChemistrySolveProbe, TextbookProblemsInSpectroscopy) {
  const chem_probe::AbsoluteProblem problems[] = {
      // 500 nm: E = hc / lambda = 3.973e-19 J = 2.480 eV.
      {R"j({"key":"photon_energy","inputs":{"lam":"500 nm"}})j", "E_eV", 2.480, 0.001},
      // 2.5 eV: lambda = 1239.84 eV nm / 2.5 eV = 495.9 nm.
      {R"j({"key":"photon_wavelength","inputs":{"E":"2.5 eV"}})j", "lam_nm", 495.9, 0.1},
      // H35Cl with k = 516 N/m: 2990 cm^-1.
      {R"j({"key":"vibrational_wavenumber","inputs":{"molecule":"HCl","k":"516 N/m"}})j", "wavenumber_cm", 2990.0, 1.0},
  };
  chem_probe::expect_answers_within(problems);
}

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(EnergyGasesKineticsProbe, WorkedExamplesToTheLastDigitInSpectroscopy) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"beer_lambert_concentration","inputs":{"A":0.45,"eps":"1250 m^2/mol","l":"0.01 m"}})j", "c",
       "0.036000000000000004"},
      {R"j({"key":"beer_lambert_concentration","inputs":{"A":0.45,"eps":"1250 m^2/mol","l":"0.01 m"}})j", "c_molL", "3.6e-05"},
      {R"j({"key":"beer_lambert_absorbance","inputs":{"eps":"1500 m^2/mol","l":"0.01 m","c":"0.02 mol/m^3"}})j", "A", "0.3"},
      {R"j({"key":"beer_lambert_absorbance","inputs":{"eps":"1500 m^2/mol","l":"0.01 m","c":"0.02 mol/m^3"}})j", "T_percent",
       "50.11872336272722"},
  };
  chem_probe::expect_exact_outputs(examples);
}

TEST(EnergyGasesKineticsProbe, TextbookProblemsInSpectroscopy) {
  const chem_probe::TextbookProblem problems[] = {
      // A = 0.65 in a 1 cm cell with epsilon = 1.8e4 L/(mol cm): 3.61e-5 M.
      {R"j({"key":"beer_lambert_concentration","inputs":{"A":0.65,"eps":"1.8e4 L/(mol*cm)","l":"1 cm"}})j", "c_molL", 3.611e-5,
       1e-3},
      // NADH at 340 nm, epsilon = 6220 L/(mol cm), 50 µM in 1 cm: A = 0.311.
      {R"j({"key":"beer_lambert_absorbance","inputs":{"eps":"6220 L/(mol*cm)","l":"1 cm","c":"50e-6 mol/L"}})j", "A", 0.311,
       1e-9},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The worked examples of the capabilities, with the values to the digits the capabilities state.
TEST(EnergyGasThermoProbe, WorkedExamplesInSpectroscopy) {
  const char* kHydrogen = R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":3,"n_lower":2}})j";
  const TextbookProblem examples[] = {
      {kHydrogen, "lam", 6.56e-7, 1e-3},   {kHydrogen, "lam_nm", 656.0, 1e-3},
      {kHydrogen, "E", 3.03e-19, 2e-3},
  };
  chem_probe::expect_textbook_answers(examples);
}

// Problems of the kind a chemistry course sets, in the units it sets them, worked by hand.
TEST(EnergyGasThermoProbe, TextbookProblemsInSpectroscopy) {
  const TextbookProblem problems[] = {
      // Lyman alpha (2 -> 1): 121.6 nm; Balmer beta (4 -> 2): 486.3 nm; Paschen alpha (4 -> 3): 1875 nm.
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":2,"n_lower":1}})j", "lam_nm", 121.6, 1e-3},
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":4,"n_lower":2}})j", "lam_nm", 486.3, 1e-3},
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":4,"n_lower":3}})j", "lam", 1.875e-6, 1e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

// Bad inputs: the first failing input, in the order each capability tests them, names the text.
TEST(EnergyGasThermoProbe, RejectionTextsInOrderInSpectroscopy) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":3,"n_lower":3}})j",
       "the levels must be whole numbers with n_upper > n_lower >= 1"},
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":2,"n_lower":5}})j",
       "the levels must be whole numbers with n_upper > n_lower >= 1"},
  };
  chem_probe::expect_refusal_endings(cases);
}

}  // namespace
