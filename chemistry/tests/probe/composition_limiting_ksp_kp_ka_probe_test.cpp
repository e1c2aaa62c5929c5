// Textbook problems of composition, limiting reagents, solubility products, Kp and Kc, and Ka from
// a measured pH through the probe's solve op, in the units a student writes, against answers worked
// by hand with four-figure molar masses, R = 0.08206 L atm/(mol K) and the 5 %-free quadratic
// Ka = x^2 / (c - x). They agree to the textbook's precision, not bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::TextbookProblem;

TEST(CompositionLimitingKspKpKaProbe, TextbookProblems) {
  const TextbookProblem problems[] = {
      // Glucose: 6(12.011) of 180.16 g/mol is 40.00 % carbon.
      {R"j({"key":"mass_percent","inputs":{"formula":"C6H12O6","element":"carbon"}})j", "percent", 40.00, 2e-4},
      // Urea CO(NH2)2: 28.014 of 60.056 g/mol is 46.65 % nitrogen.
      {R"j({"key":"mass_percent","inputs":{"formula":"CO(NH2)2","element":"N"}})j", "percent", 46.65, 2e-4},
      // 25.0 g of NaCl holds 25.0 x 35.453 / 58.443 = 15.17 g of chlorine.
      {R"j({"key":"mass_of_element","inputs":{"formula":"NaCl","element":"chlorine","m":"25.0 g"}})j", "m_element",
       15.17e-3, 5e-4},
      // 10.0 g of CaCO3 (100.09 g/mol) holds 4.004 g of calcium.
      {R"j({"key":"mass_of_element","inputs":{"formula":"CaCO3","element":"Ca","m":"10.0 g"}})j", "m_element", 4.004e-3,
       5e-4},
      // 0.350 mol of H2SO4 (98.08 g/mol) is 34.33 g.
      {R"j({"key":"mass_from_moles","inputs":{"formula":"H2SO4","n":"0.350 mol"}})j", "m_g", 34.33, 5e-4},
      // 3.00 mol of Ca(OH)2 (74.09 g/mol) is 222.3 g, 1.807e24 formula units.
      {R"j({"key":"mass_from_moles","inputs":{"formula":"Ca(OH)2","n":"3.00 mol"}})j", "m", 0.2223, 5e-4},
      {R"j({"key":"mass_from_moles","inputs":{"formula":"Ca(OH)2","n":"3.00 mol"}})j", "N", 1.807e24, 5e-4},
      // 2 Al + 3 Cl2 -> 2 AlCl3 with 10.0 g Al (0.3706 mol) and 35.0 g Cl2 (0.4936 mol): Cl2 limits,
      // 0.3291 mol AlCl3 = 43.88 g, and 0.0415 mol = 1.121 g of Al is left.
      {R"j({"key":"limiting_reagent","inputs":{"equation":"Al + Cl2 -> AlCl3","reactant_a":"Al","m_a":"10.0 g","reactant_b":"Cl2","m_b":"35.0 g","product":"AlCl3"}})j",
       "product_mass", 43.88e-3, 1e-3},
      {R"j({"key":"limiting_reagent","inputs":{"equation":"Al + Cl2 -> AlCl3","reactant_a":"Al","m_a":"10.0 g","reactant_b":"Cl2","m_b":"35.0 g","product":"AlCl3"}})j",
       "excess_left", 1.121e-3, 3e-3},
      // C3H8 + 5 O2 -> 3 CO2 + 4 H2O with 22.0 g propane (0.4989 mol) and 64.0 g O2 (2.000 mol): O2
      // limits at 0.400 mol of reaction, 1.600 mol H2O = 28.83 g; 4.36 g of propane is left.
      {R"j({"key":"limiting_reagent","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O","reactant_a":"C3H8","m_a":"22.0 g","reactant_b":"O2","m_b":"64.0 g","product":"H2O"}})j",
       "product_mass", 28.83e-3, 1e-3},
      {R"j({"key":"limiting_reagent","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O","reactant_a":"C3H8","m_a":"22.0 g","reactant_b":"O2","m_b":"64.0 g","product":"H2O"}})j",
       "excess_left", 4.36e-3, 2e-3},
      // Zn + 2 HCl -> ZnCl2 + H2 with 0.100 mol of each: HCl limits, 0.0500 mol H2 = 0.1008 g.
      {R"j({"key":"limiting_reagent","inputs":{"equation":"Zn + HCl -> ZnCl2 + H2","reactant_a":"Zn","m_a":"6.54 g","reactant_b":"HCl","m_b":"3.65 g","product":"H2"}})j",
       "product_mass", 0.1008e-3, 2e-3},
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

TEST(CompositionLimitingKspKpKaProbe, LimitingReagentIsNamedAsTyped) {
  const qv::Json reply = chem_probe::probe_solve(
      R"j({"key":"limiting_reagent","inputs":{"equation":"Al + Cl2 -> AlCl3","reactant_a":"Al","m_a":"10.0 g","reactant_b":"Cl2","m_b":"35.0 g","product":"AlCl3"}})j");
  const qv::Json* values = reply.find("values");
  ASSERT_TRUE(values && values->is_array()) << reply.dump();
  EXPECT_EQ(values->as_array()[1].as_array()[0].as_string(), "limiting");
  EXPECT_EQ(values->as_array()[1].as_array()[1].as_string(), "Cl2");
}

// Species named with subscript digits, a state symbol or blanks are found in the equation as the
// equation reader reads it.
TEST(CompositionLimitingKspKpKaProbe, SpeciesNamesAreReadLikeTheEquation) {
  const char* requests[] = {
      R"j({"key":"limiting_reagent","inputs":{"equation":"2 H₂ + O₂ → 2 H₂O","reactant_a":"H₂","m_a":"4 g","reactant_b":"O₂(g)","m_b":"16 g","product":" H2O "}})j",
      R"j({"key":"theoretical_yield","inputs":{"equation":"2 H2 + O2 -> 2 H2O","reactant":"H₂","m":"4 g","product":"H2O(l)"}})j",
      R"j({"key":"percent_yield","inputs":{"equation":"2 H2 + O2 -> 2 H2O","reactant":"H2(g)","m":"4 g","product":"H₂O","actual":"30 g"}})j",
  };
  for (const char* request : requests) {
    const qv::Json reply = chem_probe::probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "SOLVED") << request << "\n" << reply.dump();
  }
}

TEST(CompositionLimitingKspKpKaProbe, RefusalsNameTheRealReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"limiting_reagent","inputs":{"equation":"CH3COOH <=> H+ + CH3COO-","reactant_a":"CH3COOH","m_a":"4 g","reactant_b":"H2O","m_b":"16 g","product":"H+"}})j",
       "Limiting reagent and theoretical yield: charged species (ions) are not supported: write the equation with neutral species."},
      // pH = -log10(c): nothing is left undissociated, and Ka would be about 1e11.
      {R"j({"key":"ka_from_ph","inputs":{"pH":1.0,"c":"0.100 mol/L"}})j",
       "Ka from the pH of a weak acid: at this pH the acid is fully dissociated, so its Ka cannot be read from it."},
      {R"j({"key":"mass_from_moles","inputs":{"formula":"H2O","n":"1e400 mol"}})j",
       "n='1e400 mol' is too large: numbers beyond about 1.8e308 (in SI units) cannot be computed with."},
      {R"j({"key":"mass_from_moles","inputs":{"formula":"H2O","n":"5 m"}})j",
       "n is an amount: its unit must be like mol, not 'm'."},
  };
  for (const auto& [request, message] : cases) {
    const qv::Json reply = chem_probe::probe_solve(request);
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT") << request;
    EXPECT_EQ(reply.find("message")->as_string(), message) << request;
  }
}

TEST(CompositionLimitingKspKpKaProbe, RefusalsReachTheReply) {
  const qv::Json reply = chem_probe::probe_solve(R"j({"key":"mass_percent","inputs":{"formula":"H2SO4","element":"Cl"}})j");
  EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT");
  EXPECT_EQ(reply.find("message")->as_string(), "Mass percent of an element: Cl does not occur in H2SO4.");
}

}  // namespace
