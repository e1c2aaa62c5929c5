// Stoichiometry through the engine probe's solve op: the worked examples of the capabilities of
// procedures/stoichiometry/, textbook problems worked by hand, and the refusals the reply carries.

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

TEST(StoichiometryProbe, TextbookProblems) {
  const chem_probe::TextbookProblem problems[] = {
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
      // 2.50 g of water (18.015 g/mol) holds 2 x 0.13877 mol of H: 1.671e23 atoms.
      {R"j({"key":"atoms_of_element","inputs":{"formula":"H2O","element":"hydrogen","m":"2.50 g"}})j", "N_atoms", 1.671e23, 1e-3},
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
  };
  chem_probe::expect_textbook_answers(problems);
}

TEST(StoichiometryProbe, MolecularFormulaRefusalReachesTheReply) {
  const qv::Json reply =
      probe_solve(R"j({"key":"molecular_formula","inputs":{"empirical":"CH2O","M":"100 g/mol"}})j");
  ASSERT_TRUE(reply.is_object());
  EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT");
  EXPECT_EQ(reply.find("message")->as_string(),
            "Molecular formula from the empirical formula: the molar mass is 3.330 times the empirical formula "
            "mass, not a whole multiple.");
}

TEST(StoichiometryProbe, LimitingReagentIsNamedAsTyped) {
  const qv::Json reply = chem_probe::probe_solve(
      R"j({"key":"limiting_reagent","inputs":{"equation":"Al + Cl2 -> AlCl3","reactant_a":"Al","m_a":"10.0 g","reactant_b":"Cl2","m_b":"35.0 g","product":"AlCl3"}})j");
  const qv::Json* values = reply.find("values");
  ASSERT_TRUE(values && values->is_array()) << reply.dump();
  EXPECT_EQ(values->as_array()[1].as_array()[0].as_string(), "limiting");
  EXPECT_EQ(values->as_array()[1].as_array()[1].as_string(), "Cl2");
}

// Species named with subscript digits, a state symbol or blanks are found in the equation as the
// equation reader reads it.
TEST(StoichiometryProbe, SpeciesNamesAreReadLikeTheEquation) {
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

// A hydrate's separator in a species name is read as the equation's, whichever of ".", "·" or "*"
// each uses and with blanks around it: the same answer as with the name written as in the equation.
TEST(StoichiometryProbe, HydrateNamesMatchTheEquation) {
  struct Case {
    const char* request;
    const char* same_as;
    const char* output;
  };
  const Case cases[] = {
      {R"j({"key":"theoretical_yield","inputs":{"equation":"CuSO4.5H2O -> CuSO4 + 5 H2O","reactant":"CuSO4·5H2O","m":"10 g","product":"H2O"}})j",
       R"j({"key":"theoretical_yield","inputs":{"equation":"CuSO4.5H2O -> CuSO4 + 5 H2O","reactant":"CuSO4.5H2O","m":"10 g","product":"H2O"}})j",
       "product_mass"},
      {R"j({"key":"theoretical_yield","inputs":{"equation":"CuSO4·5H2O -> CuSO4 + 5 H2O","reactant":"CuSO4 * 5H2O","m":"10 g","product":"H2O"}})j",
       R"j({"key":"theoretical_yield","inputs":{"equation":"CuSO4·5H2O -> CuSO4 + 5 H2O","reactant":"CuSO4·5H2O","m":"10 g","product":"H2O"}})j",
       "product_mass"},
      {R"j({"key":"percent_yield","inputs":{"equation":"CuSO4*5H2O -> CuSO4 + 5 H2O","reactant":"CuSO4 . 5H2O","m":"10 g","product":"H2O","actual":"3 g"}})j",
       R"j({"key":"percent_yield","inputs":{"equation":"CuSO4*5H2O -> CuSO4 + 5 H2O","reactant":"CuSO4*5H2O","m":"10 g","product":"H2O","actual":"3 g"}})j",
       "percent_yield"},
      {R"j({"key":"limiting_reagent","inputs":{"equation":"CaCl2.2H2O + Na2CO3 -> CaCO3 + 2 NaCl + 2 H2O","reactant_a":"CaCl2 · 2H2O","m_a":"10 g","reactant_b":"Na2CO3","m_b":"10 g","product":"CaCO3"}})j",
       R"j({"key":"limiting_reagent","inputs":{"equation":"CaCl2.2H2O + Na2CO3 -> CaCO3 + 2 NaCl + 2 H2O","reactant_a":"CaCl2.2H2O","m_a":"10 g","reactant_b":"Na2CO3","m_b":"10 g","product":"CaCO3"}})j",
       "product_mass"},
  };
  for (const Case& c : cases) {
    const qv::Json reply = chem_probe::probe_solve(c.request);
    const qv::Json same = chem_probe::probe_solve(c.same_as);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << c.request << "\n" << reply.dump();
    ASSERT_EQ(same.find("outcome")->as_string(), "SOLVED") << c.same_as << "\n" << same.dump();
    EXPECT_EQ(chem_probe::answer_value(reply, c.output), chem_probe::answer_value(same, c.output)) << c.request;
  }
}

TEST(StoichiometryProbe, RefusalMessages) {
  const std::pair<const char*, const char*> cases[] = {
      {R"j({"key":"limiting_reagent","inputs":{"equation":"CH3COOH <=> H+ + CH3COO-","reactant_a":"CH3COOH","m_a":"4 g","reactant_b":"H2O","m_b":"16 g","product":"H+"}})j",
       "Limiting reagent and theoretical yield: charged species (ions) are not supported: write the equation with neutral species."},
      {R"j({"key":"mass_from_moles","inputs":{"formula":"H2O","n":"1e400 mol"}})j",
       "n='1e400 mol' is too large: numbers beyond about 1.8e308 (in SI units) cannot be computed with."},
      {R"j({"key":"mass_from_moles","inputs":{"formula":"H2O","n":"5 m"}})j",
       "n is an amount: its unit must be like mol, not 'm'."},
      // A product given as a reactant is named as the product it is.
      {R"j({"key":"limiting_reagent","inputs":{"equation":"2 H2 + O2 -> 2 H2O","reactant_a":"H2","m_a":"4 g","reactant_b":"H2O","m_b":"16 g","product":"H2O"}})j",
       "Limiting reagent and theoretical yield: H2O is a product, not a reactant."},
      {R"j({"key":"limiting_reagent","inputs":{"equation":"2 H2 + O2 -> 2 H2O","reactant_a":"H2O(l)","m_a":"4 g","reactant_b":"O2","m_b":"16 g","product":"H2O"}})j",
       "Limiting reagent and theoretical yield: H2O is a product, not a reactant."},
      {R"j({"key":"limiting_reagent","inputs":{"equation":"2 H2 + O2 -> 2 H2O","reactant_a":"O2","m_a":"4 g","reactant_b":"O2","m_b":"16 g","product":"H2O"}})j",
       "Limiting reagent and theoretical yield: the two given substances must be two different reactants."},
      // Numbers the float range cannot hold are named as such, with a unit or without; a number
      // written as 0 is the procedure's to refuse.
      {R"j({"key":"mass_from_moles","inputs":{"formula":"H2O","n":"1e-400 mol"}})j",
       "n='1e-400 mol' is too small: numbers below about 1e-308 (in SI units) cannot be computed with."},
      {R"j({"key":"mass_from_moles","inputs":{"formula":"H2O","n":"0.000 mol"}})j",
       "Mass from moles: n must be a positive number."},
      {R"j({"key":"moles_from_particles","inputs":{"N":"1e400"}})j",
       "N='1e400' is too large: numbers beyond about 1.8e308 cannot be computed with."},
      {R"j({"key":"moles_from_particles","inputs":{"N":"1e-400"}})j",
       "N='1e-400' is too small: numbers below about 1e-308 cannot be computed with."},
      {R"j({"key":"moles_from_particles","inputs":{"N":"0"}})j", "Moles from a number of particles: N must be a positive number."},
      {R"j({"key":"moles_from_particles","inputs":{"N":"inf"}})j", "N='inf' is not a number."},
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":"1e400","c":"0.1 mol/L"}})j",
       "Ka='1e400' is too large: numbers beyond about 1.8e308 cannot be computed with."},
      {R"j({"key":"ph_weak_acid","inputs":{"Ka":"1e-400","c":"0.1 mol/L"}})j",
       "Ka='1e-400' is too small: numbers below about 1e-308 cannot be computed with."},
      {R"j({"key":"equilibrium_ice","inputs":{"equation":"N2O4 <=> 2 NO2","initial":"0.1, 0","K":"1e400"}})j",
       "K='1e400' is too large: numbers beyond about 1.8e308 cannot be computed with."},
      // Each refusal is the text of the first test that fails, in the order the capability tests them.
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 100"}})j",
       "Empirical formula from percent composition: give at least two elements with their percentages, e.g. "
       "'C 40.0, H 6.71, O 53.3'."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 50, H 50, C 10"}})j",
       "Empirical formula from percent composition: C is given twice."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 40.0, H 6.71, O 53.3, N 0.0"}})j",
       "Empirical formula from percent composition: every percentage must be positive."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 50, O 69.4"}})j",
       "Empirical formula from percent composition: the composition does not fit a small whole-number formula."},
      // One written digit of hydrogen cannot fix a subscript near 839.
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 10, H 0.001"}})j",
       "Empirical formula from percent composition: the composition does not fit a small whole-number formula."},
      // C159O matches the digits, but no subscript goes beyond 150; with the analysis error oxygen
      // leaves C125O to C150O, and the best of them fits no better than the smallest.
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 71.82,O 0.602"}})j",
       "Empirical formula from percent composition: the data fit more than one formula (C135O, C150O); give more "
       "digits."},
      // CH12 agrees with the composition, but no neutral molecule has twelve hydrogens to a carbon.
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 50, H 50"}})j",
       "Empirical formula from percent composition: the composition does not fit a small whole-number formula."},
      // Whole percentages: C3H7 and C4H9 both match the digits.
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 84, H 16"}})j",
       "Empirical formula from percent composition: the data fit more than one formula (C3H7, C4H9); give more "
       "digits."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 2.40 g, H 6.71, O 3.20 g"}})j",
       "Empirical formula from percent composition: give every element as a percentage or every element as a mass "
       "in g or mg."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 2.40 kg, H 0.403 kg, O 3.20 kg"}})j",
       "Empirical formula from percent composition: could not read 'kg': give each element as its symbol and "
       "percentage, e.g. 'C 40.0, H 6.71, O 53.3'."},
      // Text the reader would have skipped, reading another compound.
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 40,0, H 6,71, O 53,3"}})j",
       "Empirical formula from percent composition: could not read '40,0': the decimal separator is a point."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"Carbon 40.0, H 6.71, O 53.3"}})j",
       "Empirical formula from percent composition: could not read 'Carbon 40.0': give each element as its symbol "
       "and percentage, e.g. 'C 40.0, H 6.71, O 53.3'."},
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 40.0, H -6.71, O 53.3"}})j",
       "Empirical formula from percent composition: could not read '-6.71': a percentage is written without a "
       "sign."},
  };
  chem_probe::expect_refusal_messages(cases);
}

TEST(StoichiometryProbe, MassPercentRefusalReachesTheReply) {
  const qv::Json reply = chem_probe::probe_solve(R"j({"key":"mass_percent","inputs":{"formula":"H2SO4","element":"Cl"}})j");
  EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT");
  EXPECT_EQ(reply.find("message")->as_string(), "Mass percent of an element: Cl does not occur in H2SO4.");
}

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(StoichiometryProbe, WorkedExamplesToTheLastDigit) {
  const chem_probe::ExactOutput examples[] = {
      {R"j({"key":"balance_equation","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O"}})j", "coefficients", "[1.0, 5.0, 3.0, 4.0]"},
      {R"j({"key":"balance_equation","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O"}})j", "balanced",
       R"("C3H8 + 5 O2 -> 3 CO2 + 4 H2O")"},
      {R"j({"key":"atoms_of_element","inputs":{"formula":"CO2","element":"O","m":"0.01 kg"}})j", "N_atoms",
       "2.7367769138130837e+23"},
      {R"j({"key":"atoms_of_element","inputs":{"formula":"CO2","element":"O","m":"0.01 kg"}})j", "n_element",
       "0.4544524983526097"},
  };
  chem_probe::expect_exact_outputs(examples);
}

// Balancing: the coefficients and the text of classic equations.
TEST(StoichiometryProbe, BalancedTextbookEquations) {
  struct Case {
    const char* equation;
    const char* balanced;
  };
  const Case cases[] = {
      {"C6H12O6 + O2 -> CO2 + H2O", "C6H12O6 + 6 O2 -> 6 CO2 + 6 H2O"},
      {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O", "3 Cu + 8 HNO3 -> 3 Cu(NO3)2 + 2 NO + 4 H2O"},
      {"Ca(OH)2 + H3PO4 -> Ca3(PO4)2 + H2O", "3 Ca(OH)2 + 2 H3PO4 -> Ca3(PO4)2 + 6 H2O"},
      {"KMnO4 + HCl → KCl + MnCl2 + H2O + Cl2", "2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"},
      {"2 H2 + 7 O2 -> H2O", "2 H2 + O2 -> 2 H2O"},
  };
  for (const Case& c : cases) {
    const std::string request = std::string(R"({"key":"balance_equation","inputs":{"equation":")") + c.equation + "\"}}";
    const qv::Json reply = probe_solve(request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << request << ": " << reply.dump();
    EXPECT_EQ(answer_output(reply, "balanced").as_string(), c.balanced);
  }
}

// The worked examples with the values they are documented with (to the figures given there).
TEST(StoichiometryProbe, WorkedExamples) {
  const Expected examples[] = {
      {R"j({"key":"empirical_formula","inputs":{"composition":"C 40.0, H 6.71, O 53.3"}})j", "counts", 1, 2.0, 0},
  };
  expect_values(std::begin(examples), std::end(examples));
}

// Formulas follow the order of the text and keep the subscripts the stated assumption allows.
TEST(StoichiometryProbe, EmpiricalFormulas) {
  const std::pair<const char*, const char*> cases[] = {
      {"C 40.0, H 6.71, O 53.3", "CH2O"},   {"C 85.6, H 14.4", "CH2"},       {"Fe 69.94, O 30.06", "Fe2O3"},
      {"O 53.3, C 40.0, H 6.71", "OCH2"},   {"C 400, H 67.1, O 533", "CH2O"}, {"C:40,H=6.71,O53.3", "CH2O"},
      {"C: 40.0%, H: 6.71%, O: 53.3%", "CH2O"},
      // Real compounds whose subscripts a too-small multiplier or a cap on the largest subscript used to
      // lose: sucrose came out C11H20O10, cholesterol and a hydrate written as elements were refused.
      {"C 42.11, H 6.48, O 51.41", "C12H22O11"},       {"C 83.87, H 11.99, O 4.14", "C27H46O"},
      {"Mg 9.86, S 13.01, O 71.40, H 5.73", "MgSO11H14"}, {"C 80.87, H 11.70, O 7.43", "C29H50O2"},
      {"C 55.83, H 6.54, Co 4.35, N 14.47, O 16.53, P 2.29", "C63H88CoN14O14P"},
      // Problems of general chemistry courses: potassium permanganate, acetaldehyde and sodium thiosulfate
      // from their compositions.
      {"K 24.75, Mn 34.77, O 40.51", "KMnO4"}, {"C 54.5, H 9.1, O 36.4", "C2H4O"}, {"Na 29.1, S 40.6, O 30.3", "Na2S2O3"},
      // Textbook and laboratory data a little off the exact composition: the simplest formula that
      // agrees within the digits and the usual analysis error, not a large multiple that happens
      // to round well (acetone, ethanol, diethyl ether, morphine, phosphoric acid, oxalic acid).
      {"C 62.1, H 10.3, O 27.6", "C3H6O"}, {"C 52.2, H 13.0, O 34.8", "C2H6O"}, {"C 64.9, H 13.5, O 21.6", "C4H10O"},
      {"C 71.58, H 6.67, N 4.91, O 16.82", "C17H19NO3"}, {"H 2.99, P 31.65, O 65.34", "H3PO4"},
      {"C 26.7, H 2.2, O 71.1", "CHO2"},
      // A formula matching the written digits one size above a simpler one that only agrees
      // within the analysis error (C6H7), and triolein, whose two decimals fix every count.
      {"C 91.2, H 8.8", "C7H8"}, {"C 77.32, H 11.84, O 10.84", "C57H104O6"},
      // Masses in g or mg read as masses; a full stop may end the text.
      {"C 2.40 g, H 0.403 g, O 3.20 g", "CH2O"}, {"C 2.40 g, H 0.403 g, O 3.20 g.", "CH2O"},
      {"C 2400 mg, H 403 mg, O 3200 mg", "CH2O"}, {"Fe 6.994 g, O 3.006 g", "Fe2O3"}, {"C 40.0, H 6.71, O 53.3.", "CH2O"},
  };
  for (const auto& [composition, formula] : cases) expect_formula(composition, formula);
}

}  // namespace
