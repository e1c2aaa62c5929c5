// Textbook problems of amounts, molar masses, yields, concentrations, colligative data, gases and
// cell potentials through the probe's solve op, in the units a student writes them, against
// answers worked by hand from the usual constants and atomic weights; and a refusal as the reply
// shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using chem_probe::answer_value;
using chem_probe::probe_solve;

TEST(ChemistryAmountsGasesProbe, TextbookProblems) {
  struct Problem {
    const char* request;
    const char* output;
    double answer;
    double tolerance;  // relative
  };
  const Problem problems[] = {
      // 1.00 g of C6H12O6 holds 1.00 / 180.16 mol, times N_A.
      {R"j({"key":"particles_from_mass","inputs":{"formula":"C6H12O6","m":"1.00 g"}})j", "N", 3.343e21, 1e-3},
      // 2.50 mol of Fe atoms.
      {R"j({"key":"particles_from_moles","inputs":{"n":"2.50 mol"}})j", "N", 1.5055e24, 1e-3},
      // 1.20e24 atoms of C are 1.99 mol.
      {R"j({"key":"moles_from_particles","inputs":{"N":"1.20e24"}})j", "n", 1.993, 1e-3},
      // 250 g of CaCO3 (100.09 g/mol).
      {R"j({"key":"moles_from_mass","inputs":{"formula":"CaCO3","m":"250 g"}})j", "n", 2.4978, 1e-3},
      {R"j({"key":"molar_mass","inputs":{"formula":"Ca(OH)2"}})j", "M_g", 74.09, 1e-3},
      {R"j({"key":"molar_mass","inputs":{"formula":"Al2(SO4)3"}})j", "M_g", 342.15, 1e-3},
      // 28.0 g N2 and 6.00 g H2: 33.8 g NH3 in theory, 25.0 g made: 74.0 %.
      {R"j({"key":"percent_yield","inputs":{"equation":"N2 + H2 -> NH3","reactant":"H2","m":"6.00 g","product":"NH3","actual":"25.0 g"}})j", "percent_yield", 73.98, 2e-3},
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
      // Dry air: 0.78 of 1.00 atm is N2.
      {R"j({"key":"partial_pressure","inputs":{"x":"0.78","P_total":"1 atm"}})j", "p", 79033.5, 1e-4},
      // 2.50 g in 1.20 L at 750 torr (99991.78 Pa) and 298.15 K: 51.6 g/mol.
      {R"j({"key":"molar_mass_from_gas_sample","inputs":{"m":"2.50 g","V":"1.20 L","P":"99991.78 Pa","T":"298.15 K"}})j", "M_g", 51.65, 2e-3},
      // 2.0 g/L at 0.95 atm and 300 K: 51.8 g/mol.
      {R"j({"key":"molar_mass_from_gas_density","inputs":{"rho":"2.0 g/L","P":"0.95 atm","T":"300 K"}})j", "M_g", 51.83, 2e-3},
      // He at 1000 K: sqrt(8 R T / (pi M)) = 2300 m/s.
      {R"j({"key":"mean_speed","inputs":{"formula":"He","T":"1000 K"}})j", "u_mean", 2300.0, 2e-3},
      // Daniell cell with [Zn2+]/[Cu2+] = 10 at 298.15 K: 1.10 - 0.0296 = 1.070 V.
      {R"j({"key":"nernst_potential","inputs":{"E0":"1.10 V","n":"2","Q":"10","T":"298.15 K"}})j", "E", 1.0704, 1e-4},
  };
  for (const Problem& p : problems) {
    const qv::Json reply = probe_solve(p.request);
    ASSERT_TRUE(reply.is_object()) << p.request;
    EXPECT_EQ(reply.find("outcome")->as_string(), "SOLVED") << p.request << "\n" << reply.dump();
    EXPECT_NEAR(answer_value(reply, p.output), p.answer, std::abs(p.answer) * p.tolerance) << p.request;
  }
}

TEST(ChemistryAmountsGasesProbe, RefusalsReachTheReply) {
  const qv::Json reply =
      probe_solve(R"j({"key":"molecular_formula","inputs":{"empirical":"CH2O","M":"100 g/mol"}})j");
  ASSERT_TRUE(reply.is_object());
  EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT");
  EXPECT_EQ(reply.find("message")->as_string(),
            "Molecular formula from the empirical formula: the molar mass is 3.330 times the empirical formula "
            "mass, not a whole multiple.");
}

}  // namespace
