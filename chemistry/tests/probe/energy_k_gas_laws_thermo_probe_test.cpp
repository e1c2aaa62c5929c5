// Equilibrium constants from energies, the ideal gas law, Graham's law, hydronium from pH, the
// hydrogen transition and the reaction-energy capabilities through the probe's solve op: their
// worked examples, textbook problems worked by hand (R = 8.314 J/(mol K) or 0.08206 L atm/(mol K),
// four-figure molar masses, so agreement is to the textbook's precision), the rejection texts in the
// order the inputs are tested, answers that cannot be shown as numbers, and the QV_DEBUG lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::answer_value;
using chem_probe::probe_solve;

struct Expected {
  const char* request;
  const char* output;
  double value;
  double relative;  // tolerance
};

void expect_answers(const Expected& e) {
  const qv::Json reply = probe_solve(e.request);
  ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << e.request << "\n" << reply.dump();
  EXPECT_NEAR(answer_value(reply, e.output), e.value, std::abs(e.value) * e.relative) << e.request << " " << e.output;
}

// The worked examples of the capabilities, with the values to the digits the capabilities state.
TEST(EnergyGasThermoProbe, WorkedExamples) {
  const char* kDeltaG = R"j({"key":"k_from_delta_g","inputs":{"dG":"-33000 J/mol","T":"298 K"}})j";
  const char* kCell = R"j({"key":"k_from_cell_potential","inputs":{"n":2,"E":"0.46 V","T":"298 K"}})j";
  const char* kVolume = R"j({"key":"ideal_gas_volume","inputs":{"n":"1 mol","P":"101325 Pa","T":"273.15 K"}})j";
  const char* kTemperature = R"j({"key":"ideal_gas_temperature","inputs":{"P":"101325 Pa","V":"0.05 m^3","n":"2 mol"}})j";
  const char* kPressure = R"j({"key":"ideal_gas_pressure","inputs":{"n":"2 mol","V":"0.01 m^3","T":"300 K"}})j";
  const char* kMoles = R"j({"key":"ideal_gas_moles","inputs":{"P":"202650 Pa","V":"0.005 m^3","T":"300 K"}})j";
  const char* kMass = R"j({"key":"ideal_gas_mass","inputs":{"formula":"CO2","P":"101325 Pa","V":"0.005 m^3","T":"300 K"}})j";
  const char* kRatio = R"j({"key":"graham_rate_ratio","inputs":{"formula_1":"H2","formula_2":"O2"}})j";
  const char* kGraham = R"j({"key":"graham_molar_mass","inputs":{"ratio":1.5,"formula_known":"O2"}})j";
  const char* kHydronium = R"j({"key":"hydronium_from_ph","inputs":{"pH":3.2}})j";
  const char* kHydrogen = R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":3,"n_lower":2}})j";
  const char* kHeat = R"j({"key":"heat_from_reaction_mass","inputs":{"formula":"CH4","m":"0.01 kg","dH":"-890000 J/mol"}})j";
  const char* kGibbs = R"j({"key":"gibbs_free_energy","inputs":{"dH":"-92200 J/mol","dS":"-198.7 J/(mol*K)","T":"298 K"}})j";
  const char* kCalorimetry =
      R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"0.1 kg","c":"4180 J/(kg*K)","T1":"295.15 K","T2":"301.95 K","n":"0.05 mol"}})j";
  const Expected examples[] = {
      {kDeltaG, "K", 6.09e5, 1e-3},        {kDeltaG, "lnK", 13.3, 2e-3},
      {kCell, "lnK", 35.8, 2e-3},          {kCell, "K", 3.62e15, 2e-3},
      {kVolume, "V", 2.24e-2, 2e-3},       {kVolume, "V_L", 22.4, 2e-3},
      {kTemperature, "T", 305.0, 2e-3},    {kTemperature, "T_C", 31.5, 3e-3},
      {kPressure, "P", 4.99e5, 1e-3},      {kPressure, "P_atm", 4.92, 2e-3},
      {kMoles, "n", 0.406, 2e-3},          {kMass, "m", 8.94e-3, 1e-3},
      {kMass, "n", 0.203, 2e-3},           {kRatio, "ratio", 3.98, 2e-3},
      {kGraham, "M_g", 14.2, 2e-3},        {kGraham, "M", 1.42e-2, 2e-3},
      {kHydronium, "h_molL", 6.31e-4, 1e-3}, {kHydronium, "h", 0.631, 1e-3},
      {kHydronium, "pOH", 10.8, 1e-15},    {kHydronium, "oh", 1.585e-8, 1e-3},
      {kHydrogen, "lam", 6.56e-7, 1e-3},   {kHydrogen, "lam_nm", 656.0, 1e-3},
      {kHydrogen, "E", 3.03e-19, 2e-3},    {kHeat, "q", -5.55e5, 1e-3},
      {kHeat, "heat_released", 5.55e5, 1e-3}, {kGibbs, "dG", -3.30e4, 2e-3},
      {kGibbs, "dG_kJ", -33.0, 2e-3},      {kCalorimetry, "q_solution", 2.84e3, 2e-3},
      {kCalorimetry, "dH", -5.68e4, 1e-3}, {kCalorimetry, "dH_kJ", -56.8, 1e-3},
  };
  for (const Expected& e : examples) expect_answers(e);
}

// Problems of the kind a chemistry course sets, in the units it sets them, worked by hand.
TEST(EnergyGasThermoProbe, TextbookProblems) {
  const Expected problems[] = {
      // dG = -10.0 kJ/mol at 25 C: ln K = 10000 / (8.314 x 298.15) = 4.034, K = 56.5.
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"-10.0 kJ/mol","T":"25 degC"}})j", "K", 56.5, 2e-3},
      // dG = +20.0 kJ/mol at 500 K: ln K = -4.811, K = 8.14e-3.
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"20.0 kJ/mol","T":"500 K"}})j", "K", 8.14e-3, 2e-3},
      // Daniell cell, E = 1.10 V, n = 2, 298 K: ln K = 2 x 96485 x 1.10 / (8.314 x 298) = 85.67.
      {R"j({"key":"k_from_cell_potential","inputs":{"n":2,"E":"1.10 V","T":"298 K"}})j", "lnK", 85.67, 1e-3},
      // E = -0.25 V, n = 1 at 25 C: ln K = -9.731, K = 5.95e-5.
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"-0.25 V","T":"25 degC"}})j", "K", 5.95e-5, 2e-3},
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
      // pH 4.75: [H3O+] = 10^-4.75 = 1.778e-5 M, pOH 9.25, [OH-] = 5.62e-10 M.
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":4.75}})j", "h_molL", 1.778e-5, 1e-3},
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":4.75}})j", "oh", 5.62e-7, 2e-3},
      // Lyman alpha (2 -> 1): 121.6 nm; Balmer beta (4 -> 2): 486.3 nm; Paschen alpha (4 -> 3): 1875 nm.
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":2,"n_lower":1}})j", "lam_nm", 121.6, 1e-3},
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":4,"n_lower":2}})j", "lam_nm", 486.3, 1e-3},
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":4,"n_lower":3}})j", "lam", 1.875e-6, 1e-3},
      // 5.00 g of H2 burning at -285.8 kJ per mol of H2: 2.480 mol, q = -708.8 kJ.
      {R"j({"key":"heat_from_reaction_mass","inputs":{"formula":"H2","m":"5.00 g","dH":"-285.8 kJ/mol"}})j", "q", -708.8e3, 1e-3},
      // The same reaction at 500 K: dG = -92200 + 500 x 198.7 = 7150 J/mol.
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"-92.2 kJ/mol","dS":"-198.7 J/(mol*K)","T":"500 K"}})j", "dG_kJ", 7.15, 1e-3},
      // 100.0 g of solution from 21.0 C to 27.5 C, c = 4.184 J/(g K), 0.0500 mol of water formed:
      // q = 2720 J, dH = -54.4 kJ/mol.
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"100.0 g","c":"4.184 J/(g*K)","T1":"21.0 degC","T2":"27.5 degC","n":"0.0500 mol"}})j",
       "dH_kJ", -54.39, 1e-3},
  };
  for (const Expected& p : problems) expect_answers(p);
}

// The spontaneity word is an output like the numbers, shown as its text, with no unit.
TEST(EnergyGasThermoProbe, SpontaneityWordInTheAnswer) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"-92.2 kJ/mol","dS":"-198.7 J/(mol*K)","T":"298 K"}})j", "spontaneous"},
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"178 kJ/mol","dS":"161 J/(mol*K)","T":"1000 K"}})j", "non-spontaneous"},
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"1000 J/mol","dS":"10 J/(mol*K)","T":"100 K"}})j", "at equilibrium"},
  };
  for (const auto& [request, word] : cases) {
    const qv::Json reply = probe_solve(request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << reply.dump();
    const auto& values = reply.find("values")->as_array();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[2].dump(), std::string(R"(["spontaneity",")") + word + R"(",""])");
    EXPECT_EQ(reply.find("value")->dump(), values[0].as_array()[1].dump());
  }
}

// Bad inputs: the first failing input, in the order each capability tests them, names the text.
TEST(EnergyGasThermoProbe, RejectionTextsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"k_from_delta_g","inputs":{"dG":1e999,"T":"0 K"}})j", "dG must be a finite number"},
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"5 kJ/mol","T":"-3 K"}})j", "T must be a positive number"},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":0,"E":1e999,"T":"0 K"}})j", "n must be a positive number"},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1.5,"E":1e999,"T":"0 K"}})j", "T must be a positive number"},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1.5,"E":1e999,"T":"298 K"}})j", "E must be a finite number"},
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
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":1e999}})j", "pH must be a finite number"},
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":3,"n_lower":3}})j",
       "the levels must be whole numbers with n_upper > n_lower >= 1"},
      {R"j({"key":"hydrogen_transition_wavelength","inputs":{"n_upper":2,"n_lower":5}})j",
       "the levels must be whole numbers with n_upper > n_lower >= 1"},
      {R"j({"key":"heat_from_reaction_mass","inputs":{"formula":"!!","m":"0 g","dH":1e999}})j", "m must be a positive number"},
      {R"j({"key":"heat_from_reaction_mass","inputs":{"formula":"!!","m":"1 g","dH":1e999}})j", "dH must be a finite number"},
      {R"j({"key":"heat_from_reaction_mass","inputs":{"formula":"SO4^2-","m":"1 g","dH":"-5 kJ/mol"}})j",
       "ions are not supported: give a neutral formula"},
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":1e999,"dS":1e999,"T":"0 K"}})j", "dH must be a finite number"},
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"1 J/mol","dS":1e999,"T":"0 K"}})j", "dS must be a finite number"},
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"1 J/mol","dS":"1 J/(mol*K)","T":"0 K"}})j", "T must be a positive number"},
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"0 g","c":"0 J/(kg*K)","T1":"0 K","T2":"0 K","n":"0 mol"}})j",
       "m must be a positive number"},
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"1 g","c":"0 J/(kg*K)","T1":"0 K","T2":"0 K","n":"0 mol"}})j",
       "c must be a positive number"},
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"1 g","c":"1 J/(kg*K)","T1":"0 K","T2":"0 K","n":"0 mol"}})j",
       "T1 must be a positive number"},
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"1 g","c":"1 J/(kg*K)","T1":"1 K","T2":"0 K","n":"0 mol"}})j",
       "T2 must be a positive number"},
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"1 g","c":"1 J/(kg*K)","T1":"1 K","T2":"2 K","n":"0 mol"}})j",
       "n must be a positive number"},
  };
  for (const auto& [request, text] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request << "\n" << reply.dump();
    EXPECT_TRUE(reply.find("message")->as_string().ends_with(std::string(": ") + text + "."))
        << request << "\n" << reply.find("message")->as_string();
  }
}

// Answers that cannot be shown as the numbers they are: quantities of the gas law that underflowed
// to exactly zero from positive givens (0 K would claim absolute zero), and outputs that
// overflowed. Each is refused with the name of the output.
TEST(EnergyGasThermoProbe, ResultsBeyondRangeAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"ideal_gas_temperature","inputs":{"P":"1e-200 Pa","V":"1e-200 m^3","n":"1 mol"}})j", "T"},
      {R"j({"key":"ideal_gas_volume","inputs":{"n":"1e-200 mol","P":"1e30 Pa","T":"1e-100 K"}})j", "V"},
      {R"j({"key":"ideal_gas_volume","inputs":{"n":"1e300 mol","P":"1 Pa","T":"1e10 K"}})j", "V"},
      {R"j({"key":"ideal_gas_pressure","inputs":{"n":"1 mol","V":"1e300 m^3","T":"1e-20 K"}})j", "P_atm"},
      {R"j({"key":"ideal_gas_moles","inputs":{"P":"1e-300 Pa","V":"1e-30 m^3","T":"300 K"}})j", "n"},
      {R"j({"key":"ideal_gas_mass","inputs":{"formula":"H2","P":"1e-300 Pa","V":"1e-20 m^3","T":"300 K"}})j", "m"},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":1e-160,"formula_known":"O2"}})j", "M"},
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":-306}})j", "h"},
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"1 J/mol","dS":"-1e300 J/(mol*K)","T":"1e10 K"}})j", "dG"},
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"1 kg","c":"4184 J/(kg*K)","T1":"300 K","T2":"310 K","n":"1e-320 mol"}})j",
       "dH"},
  };
  for (const auto& [request, output] : cases) {
    const qv::Json reply = probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request << "\n" << reply.dump();
    EXPECT_TRUE(reply.find("message")->as_string().ends_with(
        std::string(": the result ") + output + " lies beyond the range of numbers that can be computed."))
        << request << "\n" << reply.find("message")->as_string();
  }
  // K is shown while the float range holds it, up to ln K of about 709.78.
  const std::pair<const char*, double> shown[] = {
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"17.9 V","T":"298 K"}})j", 1e302},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"18.0 V","T":"298 K"}})j", 2.6e304},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"18.2 V","T":"298 K"}})j", 6.2e307},
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"-1750 kJ/mol","T":"298 K"}})j", 5.5e306},
  };
  for (const auto& [request, least] : shown) {
    const qv::Json reply = probe_solve(request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << reply.dump();
    EXPECT_GT(answer_value(reply, "K"), least) << request;
  }
  // A temperature found below the freezing point is still a temperature: only T itself must not be 0.
  const qv::Json cold = probe_solve(R"j({"key":"ideal_gas_temperature","inputs":{"P":"1 Pa","V":"1 m^3","n":"1 mol"}})j");
  ASSERT_EQ(cold.find("outcome")->as_string(), "SOLVED") << cold.dump();
  EXPECT_LT(answer_value(cold, "T_C"), -273.0);
}

// Sets QV_DEBUG for one test and removes it after.
class EnergyGasThermoDebugLines : public testing::Test {
 protected:
  void SetUp() override { setenv("QV_DEBUG", "", 1); }
  void TearDown() override { unsetenv("QV_DEBUG"); }

  static std::string lines_of(const char* request, const char* outcome) {
    testing::internal::CaptureStderr();
    const qv::Json reply = probe_solve(request);
    std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reply.find("outcome")->as_string(), outcome) << request << "\n" << reply.dump();
    return lines;
  }
};

// Runtime errors of a compute step decline the answer and name the error; a check that fails names
// its residual; rejections and passing answers write nothing.
TEST_F(EnergyGasThermoDebugLines, NameRuntimeErrorsAndFailedChecks) {
  const struct {
    const char* request;
    const char* outcome;
    const char* lines;
  } cases[] = {
      // exp(ln K) past 709.78: ln K is the answer and K is absent.
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"-1800 kJ/mol","T":"298 K"}})j", "SOLVED", ""},
      // An overflow or a zero divisor inside the compute step comes from the inputs: a refusal.
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":-310}})j", "INVALID_INPUT", ""},
      {R"j({"key":"hydronium_from_ph","inputs":{"pH":330}})j", "INVALID_INPUT", ""},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":1e200,"formula_known":"O2"}})j", "INVALID_INPUT", ""},
      {R"j({"key":"graham_molar_mass","inputs":{"ratio":1e-170,"formula_known":"O2"}})j", "INVALID_INPUT", ""},
      // |ln K| of 3.9e7: the round trip of ln K through R T loses more than the check allows.
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"1e11 J/mol","T":"310 K"}})j", "INTERNAL_ERROR",
       "check failed: residual 0.000000005920033856926016\n"},
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"-1750 kJ/mol","T":"298 K"}})j", "SOLVED", ""},
      {R"j({"key":"ideal_gas_temperature","inputs":{"P":"1e-200 Pa","V":"1e-200 m^3","n":"1 mol"}})j", "INVALID_INPUT", ""},
      {R"j({"key":"k_from_cell_potential","inputs":{"n":1,"E":"30 V","T":"298 K"}})j", "SOLVED", ""},
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"1 J/mol","dS":"1 J/(mol*K)","T":"0 K"}})j", "INVALID_INPUT", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(c.request, c.outcome), c.lines) << c.request;
}

}  // namespace
