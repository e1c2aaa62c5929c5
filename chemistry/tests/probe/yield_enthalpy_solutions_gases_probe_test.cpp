// Textbook problems of equilibrium temperature dependence, reaction yields, Hess's law, solution
// making, vapor pressure lowering and gas behaviour through the probe's solve op, in the units a
// student writes, against answers worked by hand with R = 8.314 J/(mol K) or 0.08206 L atm/(mol K)
// and four-figure molar masses. They agree to the textbook's precision, not bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::TextbookProblem;

TEST(ThermoSolutionGasProbe, TextbookProblems) {
  const TextbookProblem problems[] = {
      // N2O4 <=> 2 NO2: K = 0.113 at 298 K, dH = 58.0 kJ/mol; ln(K2/K1) = (58000/8.314)(1/298 - 1/350)
      // = 3.478, K2 = 3.66.
      {R"j({"key":"vant_hoff_k2","inputs":{"K1":0.113,"T1":"298 K","T2":"350 K","dH":"58.0 kJ/mol"}})j", "K2", 3.66,
       3e-3},
      // Exothermic, K = 0.50 at 400 K and dH = -92 kJ/mol: at 450 K, ln K2 = ln 0.5 + (92000/8.314)(1/450 - 1/400)
      // = -0.693 - 3.074 = -3.767.
      {R"j({"key":"vant_hoff_k2","inputs":{"K1":0.5,"T1":"400 K","T2":"450 K","dH":"-92 kJ/mol"}})j", "lnK2", -3.767,
       1e-3},
      // 2 Al + 6 HCl -> 2 AlCl3 + 3 H2: 10.0 g Al is 0.3706 mol, giving 0.5560 mol H2 = 1.121 g.
      {R"j({"key":"theoretical_yield","inputs":{"equation":"Al + HCl -> AlCl3 + H2","reactant":"Al","m":"10.0 g","product":"H2"}})j",
       "product_mass", 1.121e-3, 2e-3},
      // C3H8 + 5 O2 -> 3 CO2 + 4 H2O: 44.0 g propane is 0.9978 mol, giving 2.993 mol CO2 = 131.7 g.
      {R"j({"key":"theoretical_yield","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O","reactant":"C3H8","m":"44.0 g","product":"CO2"}})j",
       "product_mass", 0.1317, 1e-3},
      {R"j({"key":"theoretical_yield","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O","reactant":"C3H8","m":"44.0 g","product":"CO2"}})j",
       "n_product", 2.993, 1e-3},
      // 2 KClO3 -> 2 KCl + 3 O2: 24.5 g KClO3 (122.55 g/mol) is 0.2000 mol, giving 0.3000 mol O2 = 9.60 g.
      {R"j({"key":"theoretical_yield","inputs":{"equation":"KClO3 -> KCl + O2","reactant":"KClO3","m":"24.5 g","product":"O2"}})j",
       "product_mass", 9.60e-3, 2e-3},
      // Propane combustion to liquid water: 3(-393.5) + 4(-285.8) - (-103.8) = -2219.9 kJ/mol.
      {R"j({"key":"reaction_enthalpy_from_formation","inputs":{"equation":"C3H8(g) + 5 O2(g) -> 3 CO2(g) + 4 H2O(l)","values":"-103.8, 0, -393.5, -285.8"}})j",
       "dH_kJ", -2219.9, 1e-9},
      // 4 NH3 + 5 O2 -> 4 NO + 6 H2O(g): 4(90.3) + 6(-241.8) - 4(-46.1) = -905.2 kJ/mol.
      {R"j({"key":"reaction_enthalpy_from_formation","inputs":{"equation":"4 NH3 + 5 O2 -> 4 NO + 6 H2O","values":"-46.1, 0, 90.3, -241.8"}})j",
       "dH", -905.2e3, 1e-9},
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

}  // namespace
