// Solutions through the engine probe's solve op: the worked examples of the capabilities of
// procedures/solutions/, textbook problems worked by hand, and the refusals the reply carries.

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

TEST(SolutionsProbe, TextbookProblems) {
  const chem_probe::TextbookProblem problems[] = {
      // 46.0 g ethanol in 72.0 g water: 1.00 mol against 4.00 mol.
      {R"j({"key":"mole_fraction","inputs":{"formula_solute":"C2H5OH","m_solute":"46.0 g","formula_solvent":"H2O","m_solvent":"72.0 g"}})j", "x_solute", 0.1996, 2e-3},
      // 10.0 g NaOH (40.00 g/mol) in 0.500 L: 0.500 M.
      {R"j({"key":"molarity_from_mass","inputs":{"formula":"NaOH","m":"10.0 g","V":"0.500 L"}})j", "c_molL", 0.49999, 1e-3},
      // 45.0 g glucose in 250 g water: 0.999 mol/kg.
      {R"j({"key":"molality","inputs":{"formula":"C6H12O6","m_solute":"45.0 g","m_solvent":"250 g"}})j", "b", 0.9991, 1e-3},
      // 0.150 M NaCl, i = 2, 310 K: 7.63 atm.
      {R"j({"key":"osmotic_pressure","inputs":{"i":"2","c":"0.150 mol/L","T":"310 K"}})j", "Pi_atm", 7.63, 2e-3},
      // 0.500 g polymer in 50.0 mL at 1.20 kPa and 300 K: 20.8 kg/mol.
      {R"j({"key":"molar_mass_from_osmotic_pressure","inputs":{"m":"0.500 g","V":"50.0 mL","Pi":"1.20 kPa","T":"300 K","i":"1"}})j", "M_g", 2.0786e4, 2e-3},
      // 5.00 g solute in 250 g benzene, Kf 5.12, 1.02 K: 100.4 g/mol.
      {R"j({"key":"molar_mass_from_freezing_point","inputs":{"m_solute":"5.00 g","m_solvent":"250 g","K":"5.12 K*kg/mol","dT":"1.02 K","i":"1"}})j", "M_g", 100.39, 1e-3},
      // 500 mL of 0.250 M KMnO4 (158.03 g/mol): 0.125 mol = 19.75 g.
      {R"j({"key":"solute_mass_for_solution","inputs":{"formula":"KMnO4","c":"0.250 mol/L","V":"500 mL"}})j", "m_g",
       19.75, 1e-3},
      // 100 mL of 0.150 M CuSO4.5H2O (249.68 g/mol): 3.745 g.
      {R"j({"key":"solute_mass_for_solution","inputs":{"formula":"CuSO4.5H2O","c":"0.150 mol/L","V":"100 mL"}})j", "m",
       3.745e-3, 1e-3},
      // 50.0 g glycerol (92.09 g/mol) in 100 g water (18.015 g/mol), P0 = 23.76 mmHg: x = 0.9109,
      // P = 21.64 mmHg = 2885 Pa.
      {R"j({"key":"raoult_vapor_pressure","inputs":{"formula_solute":"C3H8O3","m_solute":"50.0 g","formula_solvent":"H2O","m_solvent":"100 g","P0":"23.76 mmHg"}})j",
       "P", 2885.0, 1e-3},
      // 10.0 g naphthalene (128.17 g/mol) in 100 g benzene (78.11 g/mol), P0 = 95.1 mmHg: 0.07802 mol in
      // 1.2802 mol, x = 0.94256, lowering 0.05744 * 95.1 = 5.463 mmHg = 728.3 Pa.
      {R"j({"key":"raoult_vapor_pressure","inputs":{"formula_solute":"C10H8","m_solute":"10.0 g","formula_solvent":"C6H6","m_solvent":"100 g","P0":"95.1 mmHg"}})j",
       "dP", 728.3, 1e-3},
  };
  chem_probe::expect_textbook_answers(problems);
}

// The worked examples with the values they are documented with (to the figures given there).
TEST(SolutionsProbe, DocumentedAndHandWorkedValues) {
  const Expected examples[] = {
      {R"j({"key":"boiling_point_elevation","inputs":{"i":1.0,"K":"0.512 K*kg/mol","b":"0.5 mol/kg"}})j", "dT", {},
       0.256, 1e-15},
      {R"j({"key":"freezing_point_depression","inputs":{"i":1.0,"K":"1.86 K*kg/mol","b":"0.5 mol/kg"}})j", "dT", {},
       0.93, 1e-15},
      {R"j({"key":"boiling_point_elevation","inputs":{"i":2.0,"K":"0.512 K*kg/mol","b":"0.2 mol/kg"}})j", "dT", {},
       0.205, 2e-3},
      {R"j({"key":"freezing_point_depression","inputs":{"i":2.0,"K":"1.86 K*kg/mol","b":"0.2 mol/kg"}})j", "dT", {},
       0.744, 1e-15},
      {R"j({"key":"dilution_volume","inputs":{"c1":"12000 mol/m^3","c2":"100 mol/m^3","V2":"0.5 m^3"}})j", "V1", {},
       4.17e-3, 2e-3},
      {R"j({"key":"dilution_volume","inputs":{"c1":"12.0 mol/L","c2":"0.100 mol/L","V2":"500 mL"}})j", "V1_mL", {},
       4.17, 2e-3},
      {R"j({"key":"dilution_final_concentration","inputs":{"c1":"6000 mol/m^3","V1":"0.025 m^3","V2":"0.5 m^3"}})j",
       "c2", {}, 300.0, 1e-15},
      {R"j({"key":"dilution_final_concentration","inputs":{"c1":"6000 mol/m^3","V1":"0.025 m^3","V2":"0.5 m^3"}})j",
       "c2_molL", {}, 0.3, 1e-15},
      // Problems of general chemistry courses, worked by hand with R = 8.314 J/(mol K), F = 96485 C/mol
      // and four-figure molar masses; they agree to the precision of those figures.
      // 1.00 m NaCl (i = 2): 2 x 0.512 x 1.00 = 1.024 K.
      {R"j({"key":"boiling_point_elevation","inputs":{"i":2,"K":"0.512 K*kg/mol","b":"1.00 mol/kg"}})j", "dT", {},
       1.024, 1e-12},
      // 0.25 m CaCl2 (i = 3): 3 x 1.86 x 0.25 = 1.395 K.
      {R"j({"key":"freezing_point_depression","inputs":{"i":3,"K":"1.86 K*kg/mol","b":"0.25 mol/kg"}})j", "dT", {},
       1.395, 1e-12},
      // 18.0 M H2SO4 to make 250. mL of 1.50 M: 1.50 x 250. / 18.0 = 20.83 mL.
      {R"j({"key":"dilution_volume","inputs":{"c1":"18.0 mol/L","c2":"1.50 mol/L","V2":"250 mL"}})j", "V1_mL", {},
       20.833, 1e-4},
      // 50.0 mL of 2.00 M diluted to 400. mL: 0.250 M.
      {R"j({"key":"dilution_final_concentration","inputs":{"c1":"2.00 mol/L","V1":"50.0 mL","V2":"400 mL"}})j",
       "c2_molL", {}, 0.250, 1e-12},
  };
  expect_values(std::begin(examples), std::end(examples));
}

// Each refusal is the text of the first test that fails, in the order the capability tests them.
TEST(SolutionsProbe, RejectionsInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"boiling_point_elevation","inputs":{"i":0,"K":"-1 K*kg/mol","b":"-1 mol/kg"}})j",
       "Boiling-point elevation: i must be a positive number."},
      {R"j({"key":"freezing_point_depression","inputs":{"i":1,"K":"-1 K*kg/mol","b":"-1 mol/kg"}})j",
       "Freezing-point depression: K must be a positive number."},
      {R"j({"key":"freezing_point_depression","inputs":{"i":1,"K":"1.86 K*kg/mol","b":"-1 mol/kg"}})j",
       "Freezing-point depression: b must be a positive number."},
      {R"j({"key":"dilution_volume","inputs":{"c1":"0 mol/L","c2":"0 mol/L","V2":"1 L"}})j",
       "Dilution: volume of stock needed: c1 must be a positive number."},
      {R"j({"key":"dilution_volume","inputs":{"c1":"0.0999 mol/L","c2":"0.1 mol/L","V2":"1 L"}})j",
       "Dilution: volume of stock needed: the stock solution must be more concentrated than the diluted one."},
      {R"j({"key":"dilution_final_concentration","inputs":{"c1":"1 mol/L","V1":"25 mL","V2":"24.9 mL"}})j",
       "Dilution: final concentration: a dilution needs a final volume at least the initial volume."},
  };
  chem_probe::expect_refusal_messages(cases);
  // A stock volume beyond the float range in mL is absent beside the volume in m^3, the answer.
  const qv::Json kept = probe_solve(R"j({"key":"dilution_volume","inputs":{"c1":"1 mol/m^3","c2":"1 mol/m^3","V2":"1e303 m^3"}})j");
  ASSERT_EQ(kept.find("outcome")->as_string(), "SOLVED") << kept.dump();
  EXPECT_EQ(kept.find("values")->dump(), R"([["V1",1e+303,"m^3"]])");
}

// The two colligative capabilities share their steps.
TEST(SolutionsProbe, SharedStepsAndInverses) {
  const double boiling = answer_value(
      probe_solve(R"j({"key":"boiling_point_elevation","inputs":{"i":1.7,"K":"3.9 K*kg/mol","b":"0.37 mol/kg"}})j"), "dT");
  const double freezing = answer_value(
      probe_solve(R"j({"key":"freezing_point_depression","inputs":{"i":1.7,"K":"3.9 K*kg/mol","b":"0.37 mol/kg"}})j"),
      "dT");
  EXPECT_EQ(boiling, freezing);
  EXPECT_GT(freezing, 0.0);
}

}  // namespace
