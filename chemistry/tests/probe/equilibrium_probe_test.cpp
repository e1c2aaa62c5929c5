// Equilibrium through the engine probe's solve op: the worked examples of the capabilities of
// procedures/equilibrium/, textbook problems worked by hand, and the refusals the reply carries.

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "num/float_text.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {

TEST(EquilibriumProbe, CommonIonWorkedExampleToTheLastDigit) {
  const qv::Json reply = probe_solve(
      R"j({"key":"common_ion_solubility","inputs":{"Ksp":3.9e-11,"x":1,"y":2,"c_common":"100 mol/m^3","common":"anion"}})j");
  ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << reply.dump();
  EXPECT_EQ(answer_value(reply, "s"), 3.899999391600164e-06);
  EXPECT_EQ(answer_value(reply, "s_molL"), 3.8999993916001645e-09);
  EXPECT_EQ(answer_value(reply, "log10_s"), -8.408935460723425);
}

TEST(EquilibriumProbe, CommonIonTextbookProblems) {
  struct Problem {
    const char* request;
    double s_molL;
    double relative;
  };
  const Problem problems[] = {
      // CaF2 in 0.010 M NaF: (2s + 0.010)^2 s = 3.9e-11 gives s = 3.9e-11 / 1.0e-4 = 3.9e-7 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":3.9e-11,"x":1,"y":2,"c_common":"0.010 mol/L","common":"anion"}})j",
       3.9e-7, 1e-3},
      // AgCl in 0.10 M NaCl: s = 1.8e-10 / 0.10 = 1.8e-9 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1,"c_common":"0.10 mol/L","common":"anion"}})j",
       1.8e-9, 1e-6},
      // Ag2CrO4 in 0.10 M AgNO3: (0.10)^2 s = 1.1e-12 gives s = 1.1e-10 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.1e-12,"x":2,"y":1,"c_common":"0.10 mol/L","common":"cation"}})j",
       1.1e-10, 1e-6},
      // ... and in 0.10 M K2CrO4: 4 s^2 (0.10) = 1.1e-12 gives s = 1.66e-6 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.1e-12,"x":2,"y":1,"c_common":"0.10 mol/L","common":"anion"}})j",
       1.658e-6, 1e-3},
      // A common ion far below the solubility changes nothing: AgCl's own sqrt(1.8e-10) = 1.342e-5 M.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1,"c_common":"1e-12 mol/m^3","common":"cation"}})j",
       1.3416407864998738e-05, 1e-9},
  };
  for (const Problem& p : problems) {
    const qv::Json reply = probe_solve(p.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << p.request << ": " << reply.dump();
    EXPECT_NEAR(answer_value(reply, "s_molL"), p.s_molL, p.s_molL * p.relative) << p.request;
  }
  // A salt with as many cations as anions gives one answer whichever ion is common.
  const qv::Json cation = probe_solve(
      R"j({"key":"common_ion_solubility","inputs":{"Ksp":1e-20,"x":2,"y":2,"c_common":"0.01 mol/L","common":"cation"}})j");
  const qv::Json anion = probe_solve(
      R"j({"key":"common_ion_solubility","inputs":{"Ksp":1e-20,"x":2,"y":2,"c_common":"0.01 mol/L","common":"anion"}})j");
  EXPECT_EQ(answer_value(cation, "s"), answer_value(anion, "s"));
}

TEST(EquilibriumProbe, CommonIonRefusals) {
  struct Case {
    const char* request;
    const char* outcome;
    const char* message_end;
  };
  const Case cases[] = {
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1,"c_common":"0 mol/L","common":"cation"}})j",
       "INVALID_INPUT", ": c_common must be a positive number."},
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":0,"x":1,"y":1,"c_common":"0 mol/L","common":"anion"}})j",
       "INVALID_INPUT", ": Ksp must be a positive number."},
      // A common ion so concentrated that the root lies below the searched range: withheld.
      {R"j({"key":"common_ion_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1,"c_common":"1e300 mol/m^3","common":"cation"}})j",
       "INTERNAL_ERROR", "I computed a value but it did not pass the checks, so I am not showing it."},
  };
  for (const Case& c : cases) {
    const qv::Json reply = probe_solve(c.request);
    EXPECT_EQ(reply.find("outcome")->as_string(), c.outcome) << c.request << ": " << reply.dump();
    EXPECT_TRUE(reply.find("message")->as_string().ends_with(c.message_end)) << reply.dump();
  }
}

TEST(EquilibriumProbe, TextbookProblems) {
  const char* kDeltaG = R"j({"key":"k_from_delta_g","inputs":{"dG":"-33000 J/mol","T":"298 K"}})j";
  const TextbookProblem problems[] = {
      // PbI2: 4 s^3 = 9.8e-9 gives s = 1.35e-3 M; AgCl: s = sqrt(1.8e-10) = 1.34e-5 M;
      // Al(OH)3: 27 s^4 = 3e-34 gives s = 1.83e-9 M.
      {R"j({"key":"ksp_molar_solubility","inputs":{"Ksp":9.8e-9,"x":1,"y":2}})j", "s_molL", 1.348e-3, 1e-3},
      {R"j({"key":"ksp_molar_solubility","inputs":{"Ksp":1.8e-10,"x":1,"y":1}})j", "s", 1.342e-2, 1e-3},
      {R"j({"key":"ksp_molar_solubility","inputs":{"Ksp":3e-34,"x":1,"y":3}})j", "s_molL", 1.826e-9, 1e-3},
      // Ag2CrO4 at 6.5e-5 M: Ksp = 4 s^3 = 1.10e-12; BaSO4 at 1.05e-5 M: s^2 = 1.10e-10;
      // Ca3(PO4)2 at 1.14e-7 M: 108 s^5 = 2.08e-33.
      {R"j({"key":"ksp_from_solubility","inputs":{"s":"6.5e-5 mol/L","x":2,"y":1}})j", "Ksp", 1.0985e-12, 1e-3},
      {R"j({"key":"ksp_from_solubility","inputs":{"s":"1.05e-5 mol/L","x":1,"y":1}})j", "Ksp", 1.1025e-10, 1e-3},
      {R"j({"key":"ksp_from_solubility","inputs":{"s":"1.14e-7 mol/L","x":3,"y":2}})j", "Ksp", 2.08e-33, 2e-3},
      // N2 + 3 H2 <=> 2 NH3, Kc = 0.105 at 745 K: Kp = 0.105 (0.08206 x 745)^-2 = 2.81e-5.
      {R"j({"key":"kp_from_kc","inputs":{"Kc":0.105,"T":"745 K","dn":-2}})j", "Kp", 2.81e-5, 2e-3},
      // 2 SO2 + O2 <=> 2 SO3, Kc = 280 at 1000 K: Kp = 280 / 82.06 = 3.41.
      {R"j({"key":"kp_from_kc","inputs":{"Kc":280,"T":"1000 K","dn":-1}})j", "Kp", 3.41, 2e-3},
      // N2O4 <=> 2 NO2, Kp = 0.148 at 298 K: Kc = 0.148 / 24.45 = 6.05e-3.
      {R"j({"key":"kc_from_kp","inputs":{"Kp":0.148,"T":"25 °C","dn":1}})j", "Kc", 6.05e-3, 2e-3},
      // PCl5 <=> PCl3 + Cl2, Kp = 1.05 at 250 °C: Kc = 1.05 / 42.93 = 2.45e-2.
      {R"j({"key":"kc_from_kp","inputs":{"Kp":1.05,"T":"250 °C","dn":1}})j", "Kc", 2.446e-2, 1e-3},
      // N2O4 -> 2 NO2, dG° = +4.73 kJ/mol, Q = 0.0125 at 298 K: 4730 + 2477.6 ln 0.0125 = -6127 J/mol.
      {R"j({"key":"delta_g_nonstandard","inputs":{"dG0":"4.73 kJ/mol","T":"298 K","Q":0.0125}})j", "dG", -6127.0, 1e-3},
      // K = 4.5e-4 at 298 K: dG° = -2477.6 x (-7.706) = +19.09 kJ/mol.
      {R"j({"key":"delta_g_from_k","inputs":{"K":4.5e-4,"T":"25 degC"}})j", "dG", 19093.0, 1e-3},
      // The worked examples of the capabilities, with the values to the digits the capabilities state.
      {kDeltaG, "K", 6.09e5, 1e-3},        {kDeltaG, "lnK", 13.3, 2e-3},
      // Problems of the kind a chemistry course sets, in the units it sets them, worked by hand.
      // dG = -10.0 kJ/mol at 25 C: ln K = 10000 / (8.314 x 298.15) = 4.034, K = 56.5.
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"-10.0 kJ/mol","T":"25 degC"}})j", "K", 56.5, 2e-3},
      // dG = +20.0 kJ/mol at 500 K: ln K = -4.811, K = 8.14e-3.
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"20.0 kJ/mol","T":"500 K"}})j", "K", 8.14e-3, 2e-3},
      // N2O4 <=> 2 NO2: K = 0.113 at 298 K, dH = 58.0 kJ/mol; ln(K2/K1) = (58000/8.314)(1/298 - 1/350)
      // = 3.478, K2 = 3.66.
      {R"j({"key":"vant_hoff_k2","inputs":{"K1":0.113,"T1":"298 K","T2":"350 K","dH":"58.0 kJ/mol"}})j", "K2", 3.66,
       3e-3},
      // Exothermic, K = 0.50 at 400 K and dH = -92 kJ/mol: at 450 K, ln K2 = ln 0.5 + (92000/8.314)(1/450 - 1/400)
      // = -0.693 - 3.074 = -3.767.
      {R"j({"key":"vant_hoff_k2","inputs":{"K1":0.5,"T1":"400 K","T2":"450 K","dH":"-92 kJ/mol"}})j", "lnK2", -3.767,
       1e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(EquilibriumProbe, WorkedExamplesToTheLastDigit) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"delta_g_nonstandard","inputs":{"dG0":"-33000 J/mol","T":"298 K","Q":100}})j", "dG", "-21589.724422233725"},
      {R"j({"key":"delta_g_from_k","inputs":{"K":100000,"T":"298 K"}})j", "dG", "-28525.68894441568"},
  };
  chem_probe::expect_exact_outputs(examples);
}

// Bad inputs: the first failing input, in the order each capability tests them, names the text.
TEST(EquilibriumProbe, RejectionTextsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"k_from_delta_g","inputs":{"dG":1e999,"T":"0 K"}})j", "dG must be a finite number"},
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"5 kJ/mol","T":"-3 K"}})j", "T must be a positive number"},
  };
  chem_probe::expect_refusal_endings(cases);
}

TEST(EquilibriumProbe, ResultsNearTheRangeAreShown) {
  // K is shown while the float range holds it, up to ln K of about 709.78.
  const std::pair<const char*, double> shown[] = {
      {R"j({"key":"k_from_delta_g","inputs":{"dG":"-1750 kJ/mol","T":"298 K"}})j", 5.5e306},
  };
  chem_probe::expect_shown_above(shown, "K");
}

// The worked examples with the values they are documented with (to the figures given there).
TEST(EquilibriumProbe, DocumentedAndHandWorkedValues) {
  const Expected examples[] = {
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":"0.1, 0","K":0.0046}})j", "x", {},
       1.02e-2, 5e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":"0.1, 0","K":0.0046}})j",
       "equilibrium", 0, 8.98e-2, 2e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":"0.1, 0","K":0.0046}})j",
       "equilibrium", 1, 2.03e-2, 2e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0.5,0],"K":50.0}})j", "x", {},
       0.390, 2e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0.5,0],"K":50.0}})j",
       "equilibrium", 2, 0.780, 2e-3},
      // From the products only the extent is negative.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":[0,0.1],"K":0.0046}})j", "x", {},
       -4.30e-2, 2e-3},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 ⇌ 2 NO2","initial":[0,0.1],"K":0.0046}})j",
       "equilibrium", 1, 1.41e-2, 3e-3},
      // Problems of general chemistry courses, worked by hand with R = 8.314 J/(mol K), F = 96485 C/mol
      // and four-figure molar masses; they agree to the precision of those figures.
      // H2 + I2 <=> 2 HI, K = 54.3, 0.100 M each: 2x / (0.100 - x) = 7.369, x = 0.07865, [HI] = 0.1573 M,
      // [H2] = 0.02135 M.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.100,0.100,0],"K":54.3}})j",
       "equilibrium", 2, 0.15731, 1e-4},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.100,0.100,0],"K":54.3}})j",
       "equilibrium", 0, 0.021346, 1e-3},
      // PCl5 <=> PCl3 + Cl2, K = 0.0211 from 0.100 M: x^2 + 0.0211 x - 0.00211 = 0, x = 0.03658 M.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"PCl5 ⇌ PCl3 + Cl2","initial":[0.100,0,0],"K":0.0211}})j", "x",
       {}, 0.036580, 1e-4},
  };
  expect_values(std::begin(examples), std::end(examples));
}

// Each refusal is the text of the first test that fails, in the order the capability tests them.
TEST(EquilibriumProbe, RejectionsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      // The balance as written, then the count, the sign, K and the bracket.
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2 + H2 <=> NH3","initial":"1, 3, 0","K":0.5}})j",
       "Equilibrium concentrations (ICE table): the equation as written is not balanced; balance it first."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"SO2 + O2 <=> SO3","initial":"1, -2","K":-1}})j",
       "Equilibrium concentrations (ICE table): the equation as written is not balanced; balance it first."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + O2 ⇌ H2O","initial":[0.5,0.5,0],"K":10}})j",
       "Equilibrium concentrations (ICE table): the equation as written is not balanced; balance it first."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,-0.5],"K":0}})j",
       "Equilibrium concentrations (ICE table): give one initial concentration per species (H2, I2, HI)."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,-0.5,0],"K":0}})j",
       "Equilibrium concentrations (ICE table): concentrations cannot be negative."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0.5,0],"K":-1}})j",
       "Equilibrium concentrations (ICE table): K must be a positive number."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"H2 + I2 ⇌ 2 HI","initial":[0.5,0,0],"K":50}})j",
       "Equilibrium concentrations (ICE table): no reaction can take place from these initial concentrations."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"CaCO3(s) ⇌ CaO(s) + CO2","initial":[1,0,0],"K":1}})j",
       "Equilibrium concentrations (ICE table): pure solids and liquids do not enter K: write the equation without "
       "them."},
  };
  chem_probe::expect_refusal_messages(cases);
}

}  // namespace
