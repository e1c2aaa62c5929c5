// Thermochemistry through the engine probe's solve op: the worked examples of the capabilities of
// procedures/thermochemistry/, textbook problems worked by hand, and the refusals the reply carries.

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(ThermochemistryProbe, WorkedExamplesToTheLastDigit) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"crossover_temperature","inputs":{"dH":"178000 J/mol","dS":"161 J/(mol*K)"}})j", "T", "1105.5900621118012"},
      {R"j({"key":"crossover_temperature","inputs":{"dH":"178000 J/mol","dS":"161 J/(mol*K)"}})j", "T_C", "832.4400621118012"},
      {R"j({"key":"clausius_clapeyron_pressure","inputs":{"P1":"3173.07 Pa","T1":"298.15 K","T2":"323.15 K","dH":"43900 J/mol"}})j",
       "P2", "12487.568777396496"},
      {R"j({"key":"clausius_clapeyron_enthalpy","inputs":{"P1":"13332.2 Pa","T1":"300 K","P2":"53328.9 Pa","T2":"340 K"}})j",
       "dH", "29392.085997250724"},
      {R"j({"key":"calorimetry_heat","inputs":{"m":"0.05 kg","c":"4184 J/(kg*K)","T1":"293.15 K","T2":"353.15 K"}})j", "q",
       "12552.000000000002"},
  };
  chem_probe::expect_exact_outputs(examples);
}

TEST(ThermochemistryProbe, TextbookProblems) {
  const char* kHeat = R"j({"key":"heat_from_reaction_mass","inputs":{"formula":"CH4","m":"0.01 kg","dH":"-890000 J/mol"}})j";
  const char* kGibbs = R"j({"key":"gibbs_free_energy","inputs":{"dH":"-92200 J/mol","dS":"-198.7 J/(mol*K)","T":"298 K"}})j";
  const char* kCalorimetry =
      R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"0.1 kg","c":"4180 J/(kg*K)","T1":"295.15 K","T2":"301.95 K","n":"0.05 mol"}})j";
  const chem_probe::TextbookProblem problems[] = {
      // CaCO3 -> CaO + CO2: dH = 178.3 kJ/mol, dS = 160.6 J/(mol K): spontaneous above 1110 K.
      {R"j({"key":"crossover_temperature","inputs":{"dH":"178.3 kJ/mol","dS":"160.6 J/(mol*K)"}})j", "T", 1110.2, 1e-4},
      // Ethanol boils at 78.3 °C (760 mmHg), dHvap = 38.6 kJ/mol: at 25 °C, ln(P/760) = -2.3618, P = 71.6 mmHg.
      {R"j({"key":"clausius_clapeyron_pressure","inputs":{"P1":"760 mmHg","T1":"78.3 degC","T2":"25 degC","dH":"38.6 kJ/mol"}})j",
       "P2", 71.64 * 133.322, 2e-3},
      // Water: 23.8 mmHg at 25 °C and 92.5 mmHg at 50 °C: dH = 8.314 ln(3.887) / 2.5947e-4 = 43.5 kJ/mol.
      {R"j({"key":"clausius_clapeyron_enthalpy","inputs":{"P1":"23.8 mmHg","T1":"25 degC","P2":"92.5 mmHg","T2":"50 degC"}})j",
       "dH", 43497.0, 1e-3},
      // 250 g of water from 22.0 °C to 98.0 °C: 250 x 4.184 x 76.0 = 79.5 kJ.
      {R"j({"key":"calorimetry_heat","inputs":{"m":"250 g","c":"4.184 J/(g*K)","T1":"22.0 degC","T2":"98.0 degC"}})j", "q",
       79496.0, 1e-9},
      // The worked examples of the capabilities, with the values to the digits the capabilities state.
      {kHeat, "q", -5.55e5, 1e-3},
      {kHeat, "heat_released", 5.55e5, 1e-3}, {kGibbs, "dG", -3.30e4, 2e-3},
      {kGibbs, "dG_kJ", -33.0, 2e-3},      {kCalorimetry, "q_solution", 2.84e3, 2e-3},
      {kCalorimetry, "dH", -5.68e4, 1e-3}, {kCalorimetry, "dH_kJ", -56.8, 1e-3},
      // Problems of the kind a chemistry course sets, in the units it sets them, worked by hand.
      // 5.00 g of H2 burning at -285.8 kJ per mol of H2: 2.480 mol, q = -708.8 kJ.
      {R"j({"key":"heat_from_reaction_mass","inputs":{"formula":"H2","m":"5.00 g","dH":"-285.8 kJ/mol"}})j", "q", -708.8e3, 1e-3},
      // The same reaction at 500 K: dG = -92200 + 500 x 198.7 = 7150 J/mol.
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"-92.2 kJ/mol","dS":"-198.7 J/(mol*K)","T":"500 K"}})j", "dG_kJ", 7.15, 1e-3},
      // 100.0 g of solution from 21.0 C to 27.5 C, c = 4.184 J/(g K), 0.0500 mol of water formed:
      // q = 2720 J, dH = -54.4 kJ/mol.
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"100.0 g","c":"4.184 J/(g*K)","T1":"21.0 degC","T2":"27.5 degC","n":"0.0500 mol"}})j",
       "dH_kJ", -54.39, 1e-3},
      // Propane combustion to liquid water: 3(-393.5) + 4(-285.8) - (-103.8) = -2219.9 kJ/mol.
      {R"j({"key":"reaction_enthalpy_from_formation","inputs":{"equation":"C3H8(g) + 5 O2(g) -> 3 CO2(g) + 4 H2O(l)","values":"-103.8, 0, -393.5, -285.8"}})j",
       "dH_kJ", -2219.9, 1e-9},
      // 4 NH3 + 5 O2 -> 4 NO + 6 H2O(g): 4(90.3) + 6(-241.8) - 4(-46.1) = -905.2 kJ/mol.
      {R"j({"key":"reaction_enthalpy_from_formation","inputs":{"equation":"4 NH3 + 5 O2 -> 4 NO + 6 H2O","values":"-46.1, 0, 90.3, -241.8"}})j",
       "dH", -905.2e3, 1e-9},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The spontaneity word is an output like the numbers, shown as its text, with no unit.
TEST(ThermochemistryProbe, SpontaneityWordInTheAnswer) {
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
TEST(ThermochemistryProbe, RejectionTextsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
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
  chem_probe::expect_refusal_endings(cases);
}

// Outputs that overflowed cannot be shown as the numbers they are: each is refused with the name of
// the output.
TEST(ThermochemistryProbe, ResultsBeyondRangeAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"gibbs_free_energy","inputs":{"dH":"1 J/mol","dS":"-1e300 J/(mol*K)","T":"1e10 K"}})j", "dG"},
      {R"j({"key":"enthalpy_from_calorimetry","inputs":{"m":"1 kg","c":"4184 J/(kg*K)","T1":"300 K","T2":"310 K","n":"1e-305 mol"}})j",
       "dH"},
  };
  chem_probe::expect_results_beyond_range(cases);
  // K is shown while the float range holds it, up to ln K of about 709.78.
}

}  // namespace
