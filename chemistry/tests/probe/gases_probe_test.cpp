// Gases through the engine probe's solve op: the worked examples of the capabilities of
// procedures/gases/, textbook problems worked by hand, and the refusals the reply carries.

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "num/float_text.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {

TEST(GasesProbe, TextbookProblems) {
  const char* kVolume = R"j({"key":"ideal_gas_volume","inputs":{"n":"1 mol","P":"101325 Pa","T":"273.15 K"}})j";
  const char* kTemperature = R"j({"key":"ideal_gas_temperature","inputs":{"P":"101325 Pa","V":"0.05 m^3","n":"2 mol"}})j";
  const char* kPressure = R"j({"key":"ideal_gas_pressure","inputs":{"n":"2 mol","V":"0.01 m^3","T":"300 K"}})j";
  const char* kMoles = R"j({"key":"ideal_gas_moles","inputs":{"P":"202650 Pa","V":"0.005 m^3","T":"300 K"}})j";
  const char* kMass = R"j({"key":"ideal_gas_mass","inputs":{"formula":"CO2","P":"101325 Pa","V":"0.005 m^3","T":"300 K"}})j";
  const char* kRatio = R"j({"key":"graham_rate_ratio","inputs":{"formula_1":"H2","formula_2":"O2"}})j";
  const char* kGraham = R"j({"key":"graham_molar_mass","inputs":{"ratio":1.5,"formula_known":"O2"}})j";
  const chem_probe::TextbookProblem problems[] = {
      // Dry air: 0.78 of 1.00 atm is N2.
      {R"j({"key":"partial_pressure","inputs":{"x":"0.78","P_total":"1 atm"}})j", "p", 79033.5, 1e-4},
      // 2.50 g in 1.20 L at 750 torr (99991.78 Pa) and 298.15 K: 51.6 g/mol.
      {R"j({"key":"molar_mass_from_gas_sample","inputs":{"m":"2.50 g","V":"1.20 L","P":"99991.78 Pa","T":"298.15 K"}})j", "M_g", 51.65, 2e-3},
      // 2.0 g/L at 0.95 atm and 300 K: 51.8 g/mol.
      {R"j({"key":"molar_mass_from_gas_density","inputs":{"rho":"2.0 g/L","P":"0.95 atm","T":"300 K"}})j", "M_g", 51.83, 2e-3},
      // He at 1000 K: sqrt(8 R T / (pi M)) = 2300 m/s.
      {R"j({"key":"mean_speed","inputs":{"formula":"He","T":"1000 K"}})j", "u_mean", 2300.0, 2e-3},
      // 2.50 L at 25 °C and 1.00 atm brought to 50 °C and 0.800 atm: 2.50 x 1.25 x 323.15/298.15 = 3.387 L.
      {R"j({"key":"combined_gas_final_volume","inputs":{"P1":"1.00 atm","V1":"2.50 L","T1":"25 degC","P2":"0.800 atm","T2":"50 degC"}})j",
       "V2", 3.387e-3, 1e-3},
      // 5.0 L at 1.0 atm and 300 K compressed to 3.0 L at 2.5 atm: T2 = 300 x 7.5 / 5.0 = 450 K.
      {R"j({"key":"combined_gas_final_temperature","inputs":{"P1":"1.0 atm","V1":"5.0 L","T1":"300 K","P2":"2.5 atm","V2":"3.0 L"}})j",
       "T2", 450.0, 1e-12},
      // 10.0 L at STP squeezed into 4.0 L at 100 °C: 1.00 x 2.5 x 373.15/273.15 = 3.415 atm.
      {R"j({"key":"combined_gas_final_pressure","inputs":{"P1":"1.00 atm","V1":"10.0 L","T1":"0 degC","V2":"4.0 L","T2":"100 degC"}})j",
       "P2", 3.415 * 101325.0, 1e-3},
      // 452 mL at 22 °C heated to 187 °C: 452 x 460.15/295.15 = 704.7 mL.
      {R"j({"key":"charles_final_volume","inputs":{"V1":"452 mL","T1":"22 degC","T2":"187 degC"}})j", "V2", 704.7e-6, 1e-4},
      // 6.0 L at 1.2 atm compressed to 3.6 atm: 2.0 L.
      {R"j({"key":"boyle_final_volume","inputs":{"P1":"1.2 atm","V1":"6.0 L","P2":"3.6 atm"}})j", "V2", 2.0e-3, 1e-12},
      // 2.50 L at 1.00 atm compressed to 0.500 L: 5.00 atm.
      {R"j({"key":"boyle_final_pressure","inputs":{"P1":"1.00 atm","V1":"2.50 L","V2":"0.500 L"}})j", "P2", 5.0 * 101325.0, 1e-12},
      // The worked examples of the capabilities, with the values to the digits the capabilities state.
      {kVolume, "V", 2.24e-2, 2e-3},       {kVolume, "V_L", 22.4, 2e-3},
      {kTemperature, "T", 305.0, 2e-3},    {kTemperature, "T_C", 31.5, 3e-3},
      {kPressure, "P", 4.99e5, 1e-3},      {kPressure, "P_atm", 4.92, 2e-3},
      {kMoles, "n", 0.406, 2e-3},          {kMass, "m", 8.94e-3, 1e-3},
      {kMass, "n", 0.203, 2e-3},           {kRatio, "ratio", 3.98, 2e-3},
      {kGraham, "M_g", 14.2, 2e-3},        {kGraham, "M", 1.42e-2, 2e-3},
      // Problems of the kind a chemistry course sets, in the units it sets them, worked by hand.
      // 0.250 mol at 1.00 atm and 0 C: V = 0.250 x 0.08206 x 273.15 / 1.00 = 5.603 L.
      {R"j({"key":"ideal_gas_volume","inputs":{"n":"0.250 mol","P":"1.00 atm","T":"0 degC"}})j", "V_L", 5.603, 1e-3},
      // 1.50 mol in 10.0 L at 25 C: P = 1.50 x 0.08206 x 298.15 / 10.0 = 3.670 atm.
      {R"j({"key":"ideal_gas_pressure","inputs":{"n":"1.50 mol","V":"10.0 L","T":"25 degC"}})j", "P_atm", 3.670, 1e-3},
      // 0.500 mol in 12.0 L at 1.20 atm: T = 1.20 x 12.0 / (0.500 x 0.08206) = 351.0 K = 77.8 C.
      {R"j({"key":"ideal_gas_temperature","inputs":{"P":"1.20 atm","V":"12.0 L","n":"0.500 mol"}})j", "T", 351.0, 1e-3},
      {R"j({"key":"ideal_gas_temperature","inputs":{"P":"1.20 atm","V":"12.0 L","n":"0.500 mol"}})j", "T_C", 77.8, 2e-3},
      // 3.00 L at 745 mmHg (0.9803 atm) and 22 C: n = 0.9803 x 3.00 / (0.08206 x 295.15) = 0.1214 mol.
      {R"j({"key":"ideal_gas_moles","inputs":{"P":"745 mmHg","V":"3.00 L","T":"22 degC"}})j", "n", 0.1214, 1e-3},
      // O2 in 2.00 L at 1.00 atm and 27 C: 0.08120 mol x 32.00 g/mol = 2.598 g.
      {R"j({"key":"ideal_gas_mass","inputs":{"formula":"O2","P":"1.00 atm","V":"2.00 L","T":"27 degC"}})j", "m", 2.598e-3, 1e-3},
      // NH3 against HCl: sqrt(36.46 / 17.03) = 1.463.
      {R"j({"key":"graham_rate_ratio","inputs":{"formula_1":"NH3","formula_2":"HCl"}})j", "ratio", 1.463, 1e-3},
      // A gas effusing 0.316 times as fast as He: M = 4.003 / 0.316^2 = 40.1 g/mol (argon).
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":0.316,"formula_known":"He"}})j", "M_g", 40.1, 2e-3},
      // 1.00 mol CO2 in 0.500 L at 298 K, a = 3.59 L^2 atm/mol^2, b = 0.0427 L/mol:
      // 0.08206 * 298 / 0.4573 - 3.59 / 0.25 = 53.47 - 14.36 = 39.11 atm.
      {R"j({"key":"van_der_waals_pressure","inputs":{"n":"1.00 mol","V":"0.500 L","T":"298 K","a":"3.59 L^2*atm/mol^2","b":"0.0427 L/mol"}})j",
       "P_atm", 39.11, 1e-3},
      // The ideal gas in the same conditions: 48.91 atm = 4.956e6 Pa.
      {R"j({"key":"van_der_waals_pressure","inputs":{"n":"1.00 mol","V":"0.500 L","T":"298 K","a":"3.59 L^2*atm/mol^2","b":"0.0427 L/mol"}})j",
       "P_ideal", 4.956e6, 1e-3},
      // He at 25 C: sqrt(3 * 8.314 * 298.15 / 0.004003) = 1363 m/s; O2: 482 m/s; UF6 at 300 K: 146 m/s.
      {R"j({"key":"rms_speed","inputs":{"formula":"He","T":"25 degC"}})j", "u_rms", 1363.0, 1e-3},
      {R"j({"key":"rms_speed","inputs":{"formula":"O2","T":"25 degC"}})j", "u_rms", 482.1, 1e-3},
      {R"j({"key":"rms_speed","inputs":{"formula":"UF6","T":"300 K"}})j", "u_rms", 145.8, 2e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(GasesProbe, WorkedExamplesToTheLastDigit) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"combined_gas_final_volume","inputs":{"P1":"101325 Pa","V1":"0.004 m^3","T1":"300 K","P2":"202650 Pa","T2":"400 K"}})j",
       "V2", "0.0026666666666666666"},
      {R"j({"key":"combined_gas_final_temperature","inputs":{"P1":"101325 Pa","V1":"0.002 m^3","T1":"300 K","P2":"202650 Pa","V2":"0.0015 m^3"}})j",
       "T2", "450.0"},
      {R"j({"key":"combined_gas_final_pressure","inputs":{"P1":"101325 Pa","V1":"0.003 m^3","T1":"300 K","V2":"0.0015 m^3","T2":"450 K"}})j",
       "P2", "303975.0"},
      {R"j({"key":"charles_final_volume","inputs":{"V1":"0.0025 m^3","T1":"298.15 K","T2":"348.15 K"}})j", "V2",
       "0.0029192520543350666"},
      {R"j({"key":"boyle_final_volume","inputs":{"P1":"101325 Pa","V1":"0.002 m^3","P2":"303975 Pa"}})j", "V2",
       "0.0006666666666666666"},
      {R"j({"key":"boyle_final_pressure","inputs":{"P1":"101325 Pa","V1":"0.004 m^3","V2":"0.001 m^3"}})j", "P2", "405300.0"},
      {R"j({"key":"dalton_mixture","inputs":{"moles":"2.0, 1.0, 0.5","P_total":"354638 Pa"}})j", "partial_pressures",
       "[202650.2857142857, 101325.14285714286, 50662.57142857143]"},
      {R"j({"key":"dalton_mixture","inputs":{"moles":"2.0, 1.0, 0.5","P_total":"354638 Pa"}})j", "mole_fractions",
       "[0.5714285714285714, 0.2857142857142857, 0.14285714285714285]"},
      {R"j({"key":"dalton_mixture","inputs":{"moles":"2.0, 1.0, 0.5","P_total":"354637.5 Pa"}})j", "partial_pressures",
       "[202650.0, 101325.0, 50662.5]"},
  };
  chem_probe::expect_exact_outputs(examples);
}

// Bad inputs: the first failing input, in the order each capability tests them, names the text.
TEST(GasesProbe, RejectionTextsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"ideal_gas_volume","inputs":{"n":"0 mol","P":"0 Pa","T":"0 K"}})j", "n must be a positive number"},
      {R"j({"key":"ideal_gas_volume","inputs":{"n":"1 mol","P":"5 Pa","T":"0 K"}})j", "T must be a positive number"},
      {R"j({"key":"ideal_gas_temperature","inputs":{"P":"0 Pa","V":"1 L","n":"-1 mol"}})j", "P must be a positive number"},
      {R"j({"key":"ideal_gas_temperature","inputs":{"P":"1 atm","V":"1 L","n":"-1 mol"}})j", "n must be a positive number"},
      {R"j({"key":"ideal_gas_pressure","inputs":{"n":"1 mol","V":"-1 L","T":"-1 K"}})j", "V must be a positive number"},
      {R"j({"key":"ideal_gas_moles","inputs":{"P":"1 atm","V":"1 L","T":"0 K"}})j", "T must be a positive number"},
      {R"j({"key":"ideal_gas_mass","inputs":{"formula":"!!","P":"0 atm","V":"1 L","T":"300 K"}})j", "P must be a positive number"},
      {R"j({"key":"ideal_gas_mass","inputs":{"formula":"NH4+","P":"1 atm","V":"1 L","T":"300 K"}})j",
       "ions are not supported: give a neutral formula"},
      {R"j({"key":"graham_rate_ratio","inputs":{"formula_1":"Xx","formula_2":"Qq"}})j",
       "'Qq' is not an element symbol with a standard atomic weight"},
      {R"j({"key":"graham_rate_ratio","inputs":{"formula_1":"Xx","formula_2":"O2"}})j",
       "'Xx' is not an element symbol with a standard atomic weight"},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":0,"formula_known":"Qq"}})j", "ratio must be a positive number"},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":-1.5,"formula_known":"O2"}})j", "ratio must be a positive number"},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":1.5,"formula_known":"Qq"}})j",
       "'Qq' is not an element symbol with a standard atomic weight"},
  };
  chem_probe::expect_refusal_endings(cases);
}

// Answers that cannot be shown as the numbers they are: quantities of the gas law that underflowed
// to zero or below the smallest normal float from positive givens (0 K would claim absolute zero),
// and outputs that overflowed. Each is refused with the name of the output.
TEST(GasesProbe, ResultsBeyondRangeAreRefused) {
  const std::pair<const char*, const char*> below[] = {
      {R"j({"key":"ideal_gas_temperature","inputs":{"P":"1e-200 Pa","V":"1e-200 m^3","n":"1 mol"}})j", "T"},
      {R"j({"key":"ideal_gas_volume","inputs":{"n":"1e-200 mol","P":"1e30 Pa","T":"1e-100 K"}})j", "V"},
      {R"j({"key":"ideal_gas_pressure","inputs":{"n":"1 mol","V":"1e300 m^3","T":"1e-20 K"}})j", "P"},
      {R"j({"key":"ideal_gas_moles","inputs":{"P":"1e-300 Pa","V":"1e-30 m^3","T":"300 K"}})j", "n"},
      {R"j({"key":"ideal_gas_mass","inputs":{"formula":"H2","P":"1e-300 Pa","V":"1e-20 m^3","T":"300 K"}})j", "m"},
  };
  chem_probe::expect_results_below_range(below);
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"ideal_gas_volume","inputs":{"n":"1e300 mol","P":"1 Pa","T":"1e10 K"}})j", "V"},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":1e-160,"formula_known":"O2"}})j", "M"},
  };
  chem_probe::expect_results_beyond_range(cases);
  // K is shown while the float range holds it, up to ln K of about 709.78.
  // A temperature found below the freezing point is still a temperature: only T itself must not be 0.
  const qv::Json cold = probe_solve(R"j({"key":"ideal_gas_temperature","inputs":{"P":"1 Pa","V":"1 m^3","n":"1 mol"}})j");
  ASSERT_EQ(cold.find("outcome")->as_string(), "SOLVED") << cold.dump();
  EXPECT_LT(answer_value(cold, "T_C"), -273.0);
}

// The worked examples with the values they are documented with (to the figures given there).
TEST(GasesProbe, DocumentedAndHandWorkedValues) {
  const Expected examples[] = {
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"222915 Pa","T1":"293.15 K","T2":"318.15 K"}})j", "P2",
       {}, 2.42e5, 2e-3},
      {R"j({"key":"gas_density","inputs":{"formula":"CO2","P":"101325 Pa","T":"298 K"}})j", "rho", {}, 1.80, 3e-3},
      {R"j({"key":"gas_density","inputs":{"formula":"N2","P":"200000 Pa","T":"350 K"}})j", "rho", {}, 1.93, 3e-3},
      // Problems of general chemistry courses, worked by hand with R = 8.314 J/(mol K), F = 96485 C/mol
      // and four-figure molar masses; they agree to the precision of those figures.
      // 100.0 kPa at 27 °C heated to 127 °C: 100.0 x 400.15 / 300.15 = 133.3 kPa.
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"100.0 kPa","T1":"27 degC","T2":"127 degC"}})j", "P2", {},
       1.3332e5, 1e-4},
      // O2 at 1 atm and 0 °C: 101325 x 0.03200 / (8.314 x 273.15) = 1.428 kg/m^3 (1.428 g/L).
      {R"j({"key":"gas_density","inputs":{"formula":"O2","P":"1 atm","T":"0 degC"}})j", "rho", {}, 1.428, 1e-3},
      // SF6 at 745 mmHg and 25 °C: 99325 Pa x 0.14606 / (8.314 x 298.15) = 5.853 kg/m^3.
      {R"j({"key":"gas_density","inputs":{"formula":"SF6","P":"745 mmHg","T":"25 degC"}})j", "rho", {}, 5.853, 1e-3},
  };
  expect_values(std::begin(examples), std::end(examples));
}

// Each refusal is the text of the first test that fails, in the order the capability tests them.
TEST(GasesProbe, RejectionsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      // Pressure before temperature; only the first bad input is named.
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"0 Pa","T1":"-300 degC","T2":"300 K"}})j",
       "Gay-Lussac's law: final pressure: P1 must be a positive number."},
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"1 atm","T1":"-300 degC","T2":"300 K"}})j",
       "Gay-Lussac's law: final pressure: T1 must be a positive number."},
      {R"j({"key":"gay_lussac_final_pressure","inputs":{"P1":"1 atm","T1":"300 K","T2":"-300 degC"}})j",
       "Gay-Lussac's law: final pressure: T2 must be a positive number."},
      // The formula is read only after the pressure and temperature pass.
      {R"j({"key":"gas_density","inputs":{"formula":"Xq((","P":"0 Pa","T":"300 K"}})j",
       "Density of an ideal gas: P must be a positive number."},
      {R"j({"key":"gas_density","inputs":{"formula":"NH4+","P":"1 atm","T":"300 K"}})j",
       "Density of an ideal gas: ions are not supported: give a neutral formula."},
  };
  chem_probe::expect_refusal_messages(cases);
}

}  // namespace
