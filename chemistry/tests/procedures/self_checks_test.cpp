// The self-checks of the amount, molecular-formula, yield, concentration, gas and Nernst
// capabilities, given outputs that the compute steps would never produce: a check that cannot
// tell a wrong answer from a right one would let any fault of its compute step through.
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "procedures/electrochemistry/electrochemistry.hpp"
#include "procedures/equilibrium/equilibrium.hpp"
#include "procedures/gases/gases.hpp"
#include "procedures/kinetics/kinetics.hpp"
#include "procedures/solutions/solutions.hpp"
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {
namespace {

// The residual that the finish step with this self-check gives the outputs dict for these inputs.
double residual_of(CheckStep check, Py outputs, const TypedInputs& inputs) {
  NativeOutcome out;
  finish_frame(out, std::move(outputs), inputs, check);
  if (!std::holds_alternative<NativeOutcome::Solved>(out.result)) {
    ADD_FAILURE() << "not solved";
    return std::nan("");
  }
  return std::get<NativeOutcome::Solved>(out.result).residual;
}

qv::InputValue number(double v) { return qv::InputNumber{v}; }
qv::InputValue text(std::string v) { return qv::InputText{std::move(v)}; }

// A capability's right answer, scaled by the factor given, and the self-check of its finish step.
struct ScaledCase {
  const char* name;
  CheckStep check;
  TypedInputs inputs;
  std::function<Py(double)> outputs;
};

// The check passes the right answer and sees one part in ten thousand off: that fails the 1e-9
// gate by far.
void expect_scaling_seen(std::span<const ScaledCase> cases) {
  for (const ScaledCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(residual_of(c.check, c.outputs(1.0), c.inputs), 1e-9);
    EXPECT_GT(residual_of(c.check, c.outputs(1.0001), c.inputs), 1e-5);
  }
}

TEST(FurtherCapabilityChecks, MolecularFormula) {
  const TypedInputs glucose{{"empirical", text("CH2O")}, {"M", number(0.18016)}};
  auto outputs = [](double multiple, const char* formula) { return dict_of({{"multiple", Py(multiple)}, {"formula", Py(formula)}}); };
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.0, "C6H12O6"), glucose), 0.0);
  // The same counts in another order are the same formula.
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.0, "H12O6C6"), glucose), 0.0);
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.5, "C6H12O6"), glucose), 1.0);   // not whole
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(5.0, "C5H10O5"), glucose), 1.0);   // outside the band
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.0, "C6H12O5"), glucose), 1.0);   // wrong counts
  EXPECT_EQ(residual_of(check_molecular_formula, outputs(6.0, "C6H12O6N"), glucose), 1.0);  // an extra element
  // The lenient reader knows no weight for Xy: the check raises and the residual is NaN.
  const TypedInputs unknown{{"empirical", text("Xy")}, {"M", number(0.18016)}};
  EXPECT_TRUE(std::isnan(residual_of(check_molecular_formula, outputs(6.0, "Xy6"), unknown)));
}

TEST(FurtherCapabilityChecks, RelativeResidualsSeeAChangedOutput) {
  const ScaledCase cases[] = {
      {"particles_from_moles", check_particles_from_moles, {{"n", number(0.25)}},
       [](double f) { return dict_of({{"N", Py(0.25 * 6.02214076e23 * f)}}); }},
      {"moles_from_mass", check_moles_from_mass, {{"formula", text("H2O")}, {"m", number(0.036)}},
       [](double f) { return dict_of({{"n", (Py(0.036) / (call(formula_mass, Py("H2O")) / 1000.0)) * f}, {"N", Py(0.0)}, {"M", Py(0.0)}}); }},
      {"molar_mass M", check_molar_mass, {{"formula", text("H2O")}},
       [](double f) { return dict_of({{"M", Py(0.018015 * f)}, {"M_g", Py(18.015)}}); }},
      {"molar_mass M_g", check_molar_mass, {{"formula", text("H2O")}},
       [](double f) { return dict_of({{"M", Py(0.018015)}, {"M_g", Py(18.015 * f)}}); }},
      {"molality", check_molality, {{"formula", text("NaCl")}, {"m_solute", number(0.01)}, {"m_solvent", number(0.5)}},
       [](double f) { return dict_of({{"b", ((Py(0.01) / (call(formula_mass, Py("NaCl")) / 1000.0)) / 0.5) * f}}); }},
      {"partial_pressure", check_partial_pressure, {{"x", number(0.21)}, {"P_total", number(101325.0)}},
       [](double f) { return dict_of({{"p", Py(0.21 * 101325.0 * f)}}); }},
      {"mean_speed", check_mean_speed, {{"formula", text("He")}, {"T", number(1000.0)}},
       [](double f) {
         Py M = (Py(M_PI) * call(formula_mass, Py("He"))) / 1000.0;
         return dict_of({{"u_mean", math("sqrt", Py(8 * 8.31446261815324 * 1000.0) / M) * f}});
       }},
  };
  expect_scaling_seen(cases);
}

TEST(FurtherCapabilityChecks, NernstScale) {
  auto residual = [](double E0, double E) {
    return residual_of(check_nernst_potential, dict_of({{"E", Py(E)}}),
                       {{"E0", number(E0)}, {"n", number(1.0)}, {"Q", number(1.0)}, {"T", number(298.0)}});
  };
  // Absolute in volts while |E0| is at most 1 V, relative to |E0| above.
  EXPECT_NEAR(residual(0.5, 0.501), 0.001, 1e-12);
  EXPECT_NEAR(residual(-0.5, -0.501), 0.001, 1e-12);
  EXPECT_NEAR(residual(2.0, 2.001), 0.0005, 1e-12);
  EXPECT_NEAR(residual(-4.0, -4.002), 0.0005, 1e-12);
  EXPECT_EQ(residual(1.1, 1.1), 0.0);
}

TEST(FurtherCapabilityChecks, ChecksThatRaiseGiveNaN) {
  // A mole fraction of exactly 1 leaves no solvent to divide by.
  EXPECT_TRUE(std::isnan(residual_of(check_mole_fraction, dict_of({{"x_solute", Py(1.0)}, {"x_solvent", Py(0.0)}}),
                                     {{"formula_solute", text("H2O")}, {"m_solute", number(1.0)},
                                      {"formula_solvent", text("H2O")}, {"m_solvent", number(1.0)}})));
  // An output missing from the dict.
  EXPECT_TRUE(std::isnan(residual_of(check_osmotic_pressure, dict_of({{"Pi_atm", Py(1.0)}}),
                                     {{"i", number(1.0)}, {"c", number(1.0)}, {"T", number(300.0)}})));
  // A product the equation lacks cannot be found in the check's balanced species.
  EXPECT_TRUE(std::isnan(residual_of(check_percent_yield, dict_of({{"percent_yield", Py(50.0)}, {"theoretical_mass", Py(1.0)}}),
                                     {{"equation", text("CaCO3 -> CaO + CO2")}, {"reactant", text("CaCO3")},
                                      {"m", number(0.1)}, {"product", text("NaCl")}, {"actual", number(0.05)}})));
}

TEST(FurtherCapabilityChecks, GasLawKineticsElectrolysisDilutionResiduals) {
  const TypedInputs colligative{{"i", number(2.0)}, {"K", number(1.86)}, {"b", number(0.2)}};
  const TypedInputs nickel{{"metal", text("nickel")}, {"m", number(0.01)}, {"I", number(5.0)}, {"n", number(2.0)}};
  const TypedInputs copper{{"metal", text("Cu")}, {"I", number(2.0)}, {"t", number(1800.0)}, {"n", number(2.0)}};
  const ScaledCase cases[] = {
      {"gay_lussac_final_pressure", check_gay_lussac_final_pressure,
       {{"P1", number(222915.0)}, {"T1", number(293.15)}, {"T2", number(318.15)}},
       [](double f) { return dict_of({{"P2", Py(222915.0 * 318.15 / 293.15 * f)}}); }},
      {"gas_density", check_gas_density, {{"formula", text("CO2")}, {"P", number(101325.0)}, {"T", number(298.0)}},
       [](double f) { return dict_of({{"rho", Py(101325.0 * 0.044009 / (8.31446261815324 * 298.0) * f)}}); }},
      {"boiling_point_elevation", check_boiling_point_elevation, colligative,
       [](double f) { return dict_of({{"dT", Py(2.0 * 1.86 * 0.2 * f)}}); }},
      {"first_order_time", check_first_order_time, {{"A0", number(500.0)}, {"A", number(100.0)}, {"k", number(0.03)}},
       [](double f) { return dict_of({{"t", Py(std::log(5.0) / 0.03 * f)}}); }},
      {"first_order_half_life", check_first_order_half_life, {{"k", number(0.025)}},
       [](double f) { return dict_of({{"t_half", Py(std::log(2.0) / 0.025 * f)}}); }},
      {"electrolysis_time", check_electrolysis_time, nickel,
       [](double f) { return dict_of({{"t", Py(10.0 / 58.693 * 2.0 * 96485.33212331001 / 5.0 * f)}}); }},
      {"electrolysis_mass", check_electrolysis_mass, copper,
       [](double f) { return dict_of({{"m", Py(3600.0 / (2.0 * 96485.33212331001) * 63.546 / 1000.0 * f)}, {"m_g", Py(0.0)}}); }},
      {"dilution_volume", check_dilution_volume, {{"c1", number(12000.0)}, {"c2", number(100.0)}, {"V2", number(0.5)}},
       [](double f) { return dict_of({{"V1", Py(100.0 * 0.5 / 12000.0 * f)}, {"V1_mL", Py(0.0)}}); }},
      {"dilution_final_concentration", check_dilution_final_concentration,
       {{"c1", number(6000.0)}, {"V1", number(0.025)}, {"V2", number(0.5)}},
       [](double f) { return dict_of({{"c2", Py(300.0 * f)}, {"c2_molL", Py(0.0)}}); }},
  };
  expect_scaling_seen(cases);
  // An element the check cannot resolve gives no residual.
  TypedInputs unknown = nickel;
  unknown["metal"] = text("ni");
  EXPECT_TRUE(std::isnan(residual_of(check_electrolysis_time, dict_of({{"t", Py(6577.0)}}), unknown)));
}

// ln(A/A0) = -k t on the logarithmic scale; a concentration of 0.0 cannot be checked there.
TEST(FurtherCapabilityChecks, FirstOrderConcentrationOnTheLogScale) {
  const TypedInputs inputs{{"A0", number(800.0)}, {"k", number(0.015)}, {"t", number(60.0)}};
  auto residual = [&](double A) {
    return residual_of(check_first_order_concentration,
                       dict_of({{"A", Py(A)}, {"A_molL", Py(0.0)}, {"fraction_left", Py(0.0)}}), inputs);
  };
  EXPECT_LT(residual(800.0 * std::exp(-0.9)), 1e-15);
  EXPECT_NEAR(residual(800.0 * std::exp(-0.9) * std::exp(1e-6)), 1e-6, 1e-12);
  EXPECT_EQ(residual(0.0), 1.0);
  EXPECT_EQ(residual(-1.0), 1.0);
}

// The ICE check recomputes the concentrations from x and measures ln Q against ln K.
TEST(FurtherCapabilityChecks, EquilibriumIce) {
  const TypedInputs inputs{{"equation", text("H2 + I2 ⇌ 2 HI")}, {"initial", qv::InputNumbers{{0.5, 0.5, 0.0}}},
                           {"K", number(50.0)}};
  Py solved = compute_equilibrium_ice(Py("H2 + I2 ⇌ 2 HI"), list_of({Py(0.5), Py(0.5), Py(0.0)}), Py(50.0));
  ASSERT_TRUE(solved.ok());
  const Py x = solved["x"];
  const double xv = x.value().as_float();
  auto with = [&](Py extent, Py concentrations) { return dict_of({{"x", extent}, {"equilibrium", concentrations}}); };
  EXPECT_LT(residual_of(check_equilibrium_ice, solved, inputs), 1e-12);
  // A list that disagrees with x, or has another length.
  EXPECT_NEAR(residual_of(check_equilibrium_ice,
                          with(x, list_of({Py(0.5 - xv), Py(0.5 - xv), Py(2 * xv * 1.001)})), inputs),
              0.001 / 1.001, 1e-9);
  EXPECT_EQ(residual_of(check_equilibrium_ice, with(x, list_of({Py(0.5 - xv), Py(0.5 - xv)})), inputs), 1.0);
  // Without the list the concentrations recomputed from x stand in for it.
  EXPECT_LT(residual_of(check_equilibrium_ice, dict_of({{"x", x}}), inputs), 1e-12);
  // Another extent misses ln K; an extent that uses up a reactant fails outright.
  EXPECT_GT(residual_of(check_equilibrium_ice, with(Py(0.3), list_of({Py(0.2), Py(0.2), Py(0.6)})), inputs), 1.0);
  EXPECT_EQ(residual_of(check_equilibrium_ice, with(Py(0.5), list_of({Py(0.0), Py(0.0), Py(1.0)})), inputs), 1.0);
}

// The empirical-formula check is pass or fail: the given elements, in lowest terms, with mass
// fractions within 3% of the composition.
TEST(FurtherCapabilityChecks, EmpiricalFormula) {
  const TypedInputs inputs{{"composition", text("C 40.0, H 6.71, O 53.3")}};
  auto residual = [&](const char* formula) {
    return residual_of(check_empirical_formula, dict_of({{"formula", Py(formula)}, {"counts", list_of({})}}), inputs);
  };
  EXPECT_EQ(residual("CH2O"), 0.0);
  EXPECT_EQ(residual("OCH2"), 0.0);     // the order of the elements does not matter
  EXPECT_EQ(residual("C2H4O2"), 1.0);   // not in lowest terms
  EXPECT_EQ(residual("CH2"), 1.0);      // an element missing
  EXPECT_EQ(residual("CH2ON"), 1.0);    // an element too many
  EXPECT_EQ(residual("CH3O"), 1.0);     // hydrogen 9.7% against 6.71%
  EXPECT_EQ(residual("C3H7O3"), 1.0);   // hydrogen 7.7%, 15% over the given share
}

// The product C is checked through the balance A + B + C = A0, not only the intermediate B.
TEST(FurtherCapabilityChecks, ConsecutiveFirstOrderProduct) {
  const TypedInputs inputs{{"A0", number(1000.0)}, {"k1", number(0.1)}, {"k2", number(0.05)}, {"t", number(10.0)}};
  Py right = compute_consecutive_first_order(Py(1000.0), Py(0.1), Py(0.05), Py(10.0));
  ASSERT_TRUE(right.ok());
  const double B = right["B"].value().as_float(), A = right["A"].value().as_float();
  const double C = right["C"].value().as_float();
  auto residual = [&](double c) {
    return residual_of(check_consecutive_first_order, dict_of({{"B", Py(B)}, {"A", Py(A)}, {"C", Py(c)}}), inputs);
  };
  EXPECT_LT(residual(C), 1e-15);
  EXPECT_GT(residual(C * 1.0001), 1e-5);
  EXPECT_GT(residual(0.0), 1e-2);
}

// Little has reacted: C = A0 - A - B would cancel to noise or below zero; C stays positive and
// near A0 k1 k2 t^2 / 2.
TEST(FurtherCapabilityChecks, ConsecutiveFirstOrderProductWhenLittleHasReacted) {
  struct Case {
    double k1, k2, t, expected;
  };
  const Case cases[] = {
      {1e-12, 1e-12, 1.0, 1000.0 * 1e-24 / 2.0},
      {1e-9, 3e-9, 10.0, 1000.0 * 3e-18 * 100.0 / 2.0},
      {3e-9, 1e-9, 10.0, 1000.0 * 3e-18 * 100.0 / 2.0},
  };
  for (const Case& c : cases) {
    Py r = compute_consecutive_first_order(Py(1000.0), Py(c.k1), Py(c.k2), Py(c.t));
    ASSERT_TRUE(r.ok());
    const double C = r["C"].value().as_float();
    EXPECT_NEAR(C, c.expected, c.expected * 1e-6) << c.k1 << " " << c.k2;
  }
}

}  // namespace
}  // namespace chem
