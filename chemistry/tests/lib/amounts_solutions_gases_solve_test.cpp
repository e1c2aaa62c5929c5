// Amounts and molar masses, molecular formulas, percent yield, concentrations, colligative molar
// masses, gas molar masses and speeds, and cell potentials through `solve`: stated results,
// relations between answers, and the rejection texts of bad inputs.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "lib/chemistry.hpp"

namespace chem {
namespace {

using chem_ask::ask;
using chem_ask::find_output;
using chem_ask::read_output;
using chem_ask::expect_values;
using chem_ask::Request;

// The capabilities' own worked examples and the results they state.
TEST(AmountsGasesCells, StatedResults) {
  // Two rows share this request and read different outputs of it: 0.01 kg over 0.04401 kg/mol is
  // 0.2272 mol, and times 6.022e23 that is 1.37e23 molecules.
  const Request co2{{"formula", "CO2"}, {"m", "0.01 kg"}};
  const Request water36{{"formula", "H2O"}, {"m", "0.036 kg"}};
  // The depression gives 0.372 / (1.0 * 1.86) = 0.2 mol of solute per kg of solvent, so 0.1 kg of
  // solvent holds 0.02 mol, and 0.002 kg / 0.02 mol = 0.1 kg/mol. Both rows that use this request
  // compare exactly, so a regrouped product or quotient in the computation can fail them by a
  // single unit in the last place.
  const Request freezing{{"m_solute", "0.002 kg"}, {"m_solvent", "0.1 kg"}, {"K", "1.86 K*kg/mol"}, {"dT", "0.372 K"}, {"i", "1.0"}};
  // Each row is solved afresh from typed text and reads one output, which is why a request recurs
  // once per output. The last number is a relative tolerance, and 0 demands the exact double.
  // Percent yield, traced: 0.1 kg / 0.100086 kg/mol = 0.9991 mol of CaCO3 gives as much CaO,
  // 0.9991 * 0.056077 = 0.05603 kg, and 0.05 / 0.05603 is 89.2 percent. A row that is not solved
  // ends the table there, because the helper asserts the outcome before it reads a value.
  expect_values({
      {"particles_from_moles", {{"n", "0.25 mol"}}, "N", 1.51e23, 3e-3},
      {"moles_from_particles", {{"N", "3.01e+23"}}, "n", 0.49983, 1e-4},
      {"particles_from_mass", co2, "N", 1.37e23, 3e-3},
      {"particles_from_mass", co2, "n", 0.227, 3e-3},
      {"moles_from_mass", water36, "n", 1.998, 1e-3},
      {"moles_from_mass", water36, "N", 1.20e24, 3e-3},
      {"moles_from_mass", water36, "M", 0.018015, 1e-4},
      {"molar_mass", {{"formula", "H2O"}}, "M_g", 18.015, 0},
      {"molar_mass", {{"formula", "H2O"}}, "M", 0.018015, 0},
      {"molar_mass", {{"formula", "CuSO4·5H2O"}}, "M_g", 249.68, 1e-4},
      {"molecular_formula", {{"empirical", "CH2O"}, {"M", "0.18016 kg/mol"}}, "multiple", 6.0, 0},
      {"molecular_formula", {{"empirical", "CH"}, {"M", "0.07811 kg/mol"}}, "multiple", 6.0, 0},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}, "percent_yield", 89.2, 1e-3},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}, "theoretical_mass", 5.60e-2, 1e-3},
      {"mole_fraction", {{"formula_solute", "C6H12O6"}, {"m_solute", "0.02 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "0.1 kg"}}, "x_solute", 1.96e-2, 3e-3},
      {"mole_fraction", {{"formula_solute", "C6H12O6"}, {"m_solute", "0.02 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "0.1 kg"}}, "x_solvent", 0.98, 1e-3},
      {"molarity_from_mass", {{"formula", "NaCl"}, {"m", "0.00585 kg"}, {"V", "0.00025 m^3"}}, "c", 400.0, 2e-3},
      {"molarity_from_mass", {{"formula", "NaCl"}, {"m", "0.00585 kg"}, {"V", "0.00025 m^3"}}, "c_molL", 0.40, 2e-3},
      {"molality", {{"formula", "NaCl"}, {"m_solute", "0.01 kg"}, {"m_solvent", "0.5 kg"}}, "b", 0.342, 2e-3},
      {"osmotic_pressure", {{"i", "1.0"}, {"c", "100.0 mol/m^3"}, {"T", "298.15 K"}}, "Pi", 2.48e5, 3e-3},
      {"osmotic_pressure", {{"i", "1.0"}, {"c", "100.0 mol/m^3"}, {"T", "298.15 K"}}, "Pi_atm", 2.45, 3e-3},
      {"molar_mass_from_osmotic_pressure", {{"m", "0.001 kg"}, {"V", "0.0001 m^3"}, {"Pi", "333.30592105263156 Pa"}, {"T", "298.15 K"}, {"i", "1.0"}}, "M", 74.4, 2e-3},
      {"molar_mass_from_osmotic_pressure", {{"m", "0.001 kg"}, {"V", "0.0001 m^3"}, {"Pi", "333.30592105263156 Pa"}, {"T", "298.15 K"}, {"i", "1.0"}}, "M_g", 7.44e4, 2e-3},
      // One quotient, not b = dT / (i K) first: the float just below 0.1, not 0.1.
      {"molar_mass_from_freezing_point", freezing, "M", std::nextafter(0.1, 0.0), 0},
      {"molar_mass_from_freezing_point", freezing, "M_g", std::nextafter(100.0, 0.0), 0},
      {"partial_pressure", {{"x", "0.21"}, {"P_total", "101325 Pa"}}, "p", 2.13e4, 3e-3},
      {"partial_pressure", {{"x", "1"}, {"P_total", "101325 Pa"}}, "p", 101325.0, 0},
      {"molar_mass_from_gas_sample", {{"m", "0.001 kg"}, {"V", "0.0005 m^3"}, {"P", "101325 Pa"}, {"T", "300 K"}}, "M", 4.92e-2, 2e-3},
      {"molar_mass_from_gas_sample", {{"m", "0.001 kg"}, {"V", "0.0005 m^3"}, {"P", "101325 Pa"}, {"T", "300 K"}}, "M_g", 49.2, 2e-3},
      {"molar_mass_from_gas_density", {{"rho", "1.25 kg/m^3"}, {"P", "101325 Pa"}, {"T", "273 K"}}, "M", 2.80e-2, 2e-3},
      {"molar_mass_from_gas_density", {{"rho", "1.25 kg/m^3"}, {"P", "101325 Pa"}, {"T", "273 K"}}, "M_g", 28.0, 2e-3},
      {"mean_speed", {{"formula", "CO2"}, {"T", "300 K"}}, "u_mean", 380.0, 3e-3},
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "0.01"}, {"T", "298 K"}}, "E", 1.159, 1e-3},
      {"nernst_potential", {{"E0", "0.8 V"}, {"n", "1"}, {"Q", "50"}, {"T", "310 K"}}, "E", 0.6955, 1e-3},
      {"nernst_potential", {{"E0", "-0.76 V"}, {"n", "2"}, {"Q", "0.001"}, {"T", "298.15 K"}}, "E", -0.6713, 1e-3},
      // Q = 1 leaves the standard potential as it is.
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "1"}, {"T", "298 K"}}, "E", 1.1, 0},
  });
}

// The position of an output is part of what is tested here, so values are read by index and not
// looked up by name as in the other tests.
TEST(AmountsGasesCells, WrittenFormulasAndOutputOrder) {
  struct Case {
    const char* empirical;
    const char* M;
    const char* formula;
  };
  // The multiple is the molar mass over the mass of the empirical formula, rounded when it is
  // close enough to a whole number: 0.18016 / 0.030026 = 6.0001 gives 6. Ca(OH)2 has 0.14819 /
  // 0.074092 = 2.0001, and its brackets are multiplied out, so the answer reads Ca2O4H4 with the
  // elements in the order they first appear. The second CH2O row has the multiple 1 and must come
  // back unchanged, with no count of 1 written.
  for (const Case& c : {Case{"CH2O", "0.18016 kg/mol", "C6H12O6"}, Case{"CH", "0.07811 kg/mol", "C6H6"},
                        Case{"Ca(OH)2", "0.14819 kg/mol", "Ca2O4H4"}, Case{"CH2O", "0.030026 kg/mol", "CH2O"},
                        Case{"HO", "0.034014 kg/mol", "H2O2"}}) {
    qv::SolveResult r = ask("molecular_formula", {{"empirical", c.empirical}, {"M", c.M}});
    // A request that was refused stops the test here with its message, before the outputs are read
    // by position.
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.empirical << ": " << r.message;
    // This has to be an assertion that stops the test: the lines below index two values, which
    // must exist.
    ASSERT_EQ(r.values.size(), 2u);
    EXPECT_EQ(r.values[0].name, "multiple");
    // The number's text is inspected because its value cannot tell 6 from 6.0: both read back as
    // the same double. Only the decimal point shows that the output was written as a float.
    EXPECT_EQ(r.values[0].value.number_text().find('.') != std::string::npos, true) << "a float, as 6.0";
    EXPECT_EQ(r.values[1].name, "formula");
    EXPECT_EQ(r.values[1].value.as_string(), c.formula) << c.empirical;
  }
  qv::SolveResult r = ask("moles_from_mass", {{"formula", "H2O"}, {"m", "0.036 kg"}});
  // The count guards the three indexed reads below, and a refused request with no values would
  // stop here too.
  ASSERT_EQ(r.values.size(), 3u);
  EXPECT_EQ(r.values[0].name, "n");
  EXPECT_EQ(r.values[1].name, "N");
  EXPECT_EQ(r.values[2].name, "M");
}

// Relations between answers that hold whatever the rounding: these catch a swapped operand or a
// lost factor that a single stated value might not.
TEST(AmountsGasesCells, RelationsBetweenAnswers) {
  // Solute and solvent are the same substance with the same mass, so both amounts are the same
  // double n, whatever the atomic weights in use.
  const Request fraction_equal{{"formula_solute", "H2O"}, {"m_solute", "0.018 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "0.018 kg"}};
  qv::SolveResult half = ask("mole_fraction", fraction_equal);
  ASSERT_EQ(half.outcome, qv::Outcome::Solved);
  // An exact comparison is right here: n + n only doubles n, which binary floating point does
  // without rounding, and n / (2n) is then exactly 0.5.
  EXPECT_EQ(read_output(half, "x_solute"), 0.5);
  EXPECT_EQ(read_output(half, "x_solvent"), 0.5);

  // Half an electron per reaction doubles the correction of one.
  const double one = read_output(ask("nernst_potential", {{"E0", "0.8 V"}, {"n", "1"}, {"Q", "50"}, {"T", "310 K"}}), "E");
  // The correction is (R T / (n F)) ln Q. At 310 K, R T / F is 0.02671 V and ln 50 is 3.912, so n
  // = 1 lowers the potential by 0.1045 V and n = 0.5 by 0.2090 V. A count cut to a whole number
  // would become 0 and have no such answer.
  const double half_n = read_output(ask("nernst_potential", {{"E0", "0.8 V"}, {"n", "0.5"}, {"Q", "50"}, {"T", "310 K"}}), "E");
  // The tolerance is absolute and leaves room for a few roundings only. If either request were
  // refused its value would be NaN, and a comparison with NaN fails, so the outcomes need no check
  // of their own.
  EXPECT_NEAR(0.8 - half_n, 2 * (0.8 - one), 1e-15);

  // The mean speed is sqrt(8 / (3 pi)) of the root-mean-square speed of the same gas.
  const double mean = read_output(ask("mean_speed", {{"formula", "He"}, {"T", "1000 K"}}), "u_mean");
  // Both speeds take the same gas and temperature, so sqrt(R T / M) cancels in the ratio and what
  // remains is the pure number sqrt(8 / (3 pi)) = 0.9213. Different inputs in the two requests
  // would break the relation.
  const double rms = read_output(ask("rms_speed", {{"formula", "He"}, {"T", "1000 K"}}), "u_rms");
  EXPECT_NEAR(mean / rms, std::sqrt(8.0 / (3.0 * M_PI)), 1e-12);

  // Above the theoretical mass the yield passes 100 percent and is still an answer.
  qv::SolveResult over = ask("percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.06 kg"}});
  // The theoretical mass of CaO from 0.1 kg of CaCO3 is 0.05603 kg, so 0.06 kg is a yield of about
  // 107 percent. The outcome is asserted first so that a cap added as a rejection shows its
  // message.
  ASSERT_EQ(over.outcome, qv::Outcome::Solved) << over.message;
  EXPECT_GT(read_output(over, "percent_yield"), 100.0);

  // Factors below 1 and fractional ones are used as given.
  const double i1 = read_output(ask("osmotic_pressure", {{"i", "1"}, {"c", "100 mol/m^3"}, {"T", "300 K"}}), "Pi");
  // The pressure is i c R T, so with c and T equal the ratio of the two answers is the ratio of
  // the factors. Rounding 1.8 to a whole number of particles would give 2, and cutting it would
  // give 1.
  const double i18 = read_output(ask("osmotic_pressure", {{"i", "1.8"}, {"c", "100 mol/m^3"}, {"T", "300 K"}}), "Pi");
  EXPECT_NEAR(i18 / i1, 1.8, 1e-15);
}

// Many rows break more than one rule at once and so fix the order in which a capability tests its
// inputs. Reordering those tests changes which text the user sees and fails here, even though the
// request is still refused.
TEST(AmountsGasesCells, Rejections) {
  struct Case {
    const char* key;
    Request request;
    // The bare reason, without the lead-in and the closing period that the full message puts
    // around it.
    const char* text;
  };
  // Rows with several faults name the first one tested: a mole fraction of 1.5 with a total
  // pressure of 0 complains of P_total, and an electron count of 0 with Q = 0 complains of n. The
  // multiples quoted in the molecular formula texts are rounded to three decimals: 0.1 / 0.030026
  // = 3.3304 is shown as 3.330, and 0.012 / 0.030026 = 0.3997 as 0.400.
  const Case cases[] = {
      {"particles_from_moles", {{"n", "0 mol"}}, "n must be a positive number"},
      {"particles_from_moles", {{"n", "-1 mol"}}, "n must be a positive number"},
      {"moles_from_particles", {{"N", "0"}}, "N must be a positive number"},
      // The mass is tested before an unreadable formula.
      {"particles_from_mass", {{"formula", "Xy"}, {"m", "0 kg"}}, "m must be a positive number"},
      {"moles_from_mass", {{"formula", "H2O"}, {"m", "-5 g"}}, "m must be a positive number"},
      {"moles_from_mass", {{"formula", "SO4^2-"}, {"m", "1 g"}}, "ions are not supported: give a neutral formula"},
      {"molar_mass", {{"formula", "   "}}, "empty formula"},
      {"molecular_formula", {{"empirical", "CH2O"}, {"M", "0.1 kg/mol"}}, "the molar mass is 3.330 times the empirical formula mass, not a whole multiple"},
      {"molecular_formula", {{"empirical", "CH2O"}, {"M", "0.012 kg/mol"}}, "the molar mass is 0.400 times the empirical formula mass, not a whole multiple"},
      {"molecular_formula", {{"empirical", "Xy"}, {"M", "0 kg/mol"}}, "M must be a positive number"},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0 kg"}}, "actual must be a positive number"},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "0 kg"}, {"product", "CaO"}, {"actual", "0 kg"}}, "m must be a positive number"},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CO2"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}, "give a reactant and a product of the equation"},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "NaCl"}, {"m", "0.1 kg"}, {"product", "CaO"}, {"actual", "0.05 kg"}}, "NaCl does not appear in the equation"},
      {"mole_fraction", {{"formula_solute", "H2O"}, {"m_solute", "0 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "-1 kg"}}, "m_solute must be a positive number"},
      {"mole_fraction", {{"formula_solute", "()"}, {"m_solute", "1 kg"}, {"formula_solvent", "SO4^2-"}, {"m_solvent", "1 kg"}}, "empty brackets in the formula"},
      {"molarity_from_mass", {{"formula", "NaCl"}, {"m", "1 g"}, {"V", "0 L"}}, "V must be a positive number"},
      {"molality", {{"formula", "NaCl"}, {"m_solute", "1 g"}, {"m_solvent", "0 kg"}}, "m_solvent must be a positive number"},
      {"osmotic_pressure", {{"i", "0"}, {"c", "1 mol/m^3"}, {"T", "300 K"}}, "i must be a positive number"},
      {"molar_mass_from_osmotic_pressure", {{"m", "0 kg"}, {"V", "1 L"}, {"Pi", "1 kPa"}, {"T", "300 K"}, {"i", "0"}}, "m must be a positive number"},
      {"molar_mass_from_freezing_point", {{"m_solute", "1 g"}, {"m_solvent", "1 kg"}, {"K", "1.86 K*kg/mol"}, {"dT", "-0.2 K"}, {"i", "1"}}, "dT must be a positive number"},
      {"molar_mass_from_freezing_point", {{"m_solute", "1 g"}, {"m_solvent", "1 kg"}, {"K", "1.86 K*kg/mol"}, {"dT", "0 K"}, {"i", "1"}}, "dT must be a positive number"},
      {"partial_pressure", {{"x", "1.5"}, {"P_total", "2 atm"}}, "a mole fraction lies between 0 and 1"},
      {"partial_pressure", {{"x", "0"}, {"P_total", "2 atm"}}, "a mole fraction lies between 0 and 1"},
      {"partial_pressure", {{"x", "-0.1"}, {"P_total", "2 atm"}}, "a mole fraction lies between 0 and 1"},
      {"partial_pressure", {{"x", "1.5"}, {"P_total", "0 Pa"}}, "P_total must be a positive number"},
      {"molar_mass_from_gas_sample", {{"m", "1 g"}, {"V", "0 L"}, {"P", "0 Pa"}, {"T", "0 K"}}, "V must be a positive number"},
      {"molar_mass_from_gas_density", {{"rho", "1 g/L"}, {"P", "-1 Pa"}, {"T", "0 K"}}, "P must be a positive number"},
      {"mean_speed", {{"formula", "Xy"}, {"T", "0 K"}}, "T must be a positive number"},
      {"mean_speed", {{"formula", "CO2+"}, {"T", "300 K"}}, "ions are not supported: give a neutral formula"},
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "0"}, {"T", "298 K"}}, "Q must be a positive number"},
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "2"}, {"Q", "-1"}, {"T", "298 K"}}, "Q must be a positive number"},
      {"nernst_potential", {{"E0", "1.1 V"}, {"n", "0"}, {"Q", "0"}, {"T", "298 K"}}, "n must be a positive number"},
  };
  // The checks in the loop do not stop the test, so one wrong text does not hide the rows after
  // it. Both failure messages carry the capability's key, since the rows have no trace of their
  // own.
  for (const Case& c : cases) {
    qv::SolveResult r = ask(c.key, c.request);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key << " " << c.text;
    // Only the end of the message is compared, which leaves its lead-in free to change. The colon
    // and space in front make the reason match as a whole: without them "m must be a positive
    // number" would also accept a longer reason that merely ends in those words.
    EXPECT_TRUE(r.message.ends_with(std::string(": ") + c.text + ".")) << c.key << ": " << r.message;
  }
}

}  // namespace
}  // namespace chem
