// The self-checks of the amount, molecular-formula, yield, concentration, gas and Nernst
// capabilities, given outputs that the compute steps would never produce: a check that cannot
// tell a wrong answer from a right one would let any fault of its compute step through.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "procedures/electrochemistry/electrochemistry.hpp"
#include "procedures/gases/gases.hpp"
#include "procedures/solutions/solutions.hpp"
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {
namespace {

using Finish = void (*)(NativeOutcome&, Py, const TypedInputs&);

// The residual that the finish step gives the outputs dict for these inputs.
double residual_of(Finish finish, Py outputs, const TypedInputs& inputs) {
  NativeOutcome out;
  finish(out, std::move(outputs), inputs);
  if (!std::holds_alternative<NativeOutcome::Solved>(out.result)) {
    ADD_FAILURE() << "not solved";
    return std::nan("");
  }
  return std::get<NativeOutcome::Solved>(out.result).residual;
}

qv::InputValue number(double v) { return qv::InputNumber{v}; }
qv::InputValue text(std::string v) { return qv::InputText{std::move(v)}; }

TEST(FurtherCapabilityChecks, MolecularFormula) {
  const TypedInputs glucose{{"empirical", text("CH2O")}, {"M", number(0.18016)}};
  auto outputs = [](double multiple, const char* formula) { return dict_of({{"multiple", Py(multiple)}, {"formula", Py(formula)}}); };
  EXPECT_EQ(residual_of(finish_molecular_formula, outputs(6.0, "C6H12O6"), glucose), 0.0);
  // The same counts in another order are the same formula.
  EXPECT_EQ(residual_of(finish_molecular_formula, outputs(6.0, "H12O6C6"), glucose), 0.0);
  EXPECT_EQ(residual_of(finish_molecular_formula, outputs(6.5, "C6H12O6"), glucose), 1.0);   // not whole
  EXPECT_EQ(residual_of(finish_molecular_formula, outputs(5.0, "C5H10O5"), glucose), 1.0);   // outside the band
  EXPECT_EQ(residual_of(finish_molecular_formula, outputs(6.0, "C6H12O5"), glucose), 1.0);   // wrong counts
  EXPECT_EQ(residual_of(finish_molecular_formula, outputs(6.0, "C6H12O6N"), glucose), 1.0);  // an extra element
  // The lenient reader knows no weight for Xy: the check raises and the residual is NaN.
  const TypedInputs unknown{{"empirical", text("Xy")}, {"M", number(0.18016)}};
  EXPECT_TRUE(std::isnan(residual_of(finish_molecular_formula, outputs(6.0, "Xy6"), unknown)));
}

TEST(FurtherCapabilityChecks, RelativeResidualsSeeAChangedOutput) {
  struct Case {
    const char* name;
    Finish finish;
    TypedInputs inputs;
    std::function<Py(double)> outputs;  // the right answer scaled by the factor given
  };
  const Case cases[] = {
      {"particles_from_moles", finish_particles_from_moles, {{"n", number(0.25)}},
       [](double f) { return dict_of({{"N", Py(0.25 * 6.02214076e23 * f)}}); }},
      {"moles_from_mass", finish_moles_from_mass, {{"formula", text("H2O")}, {"m", number(0.036)}},
       [](double f) { return dict_of({{"n", (Py(0.036) / (call(formula_mass, Py("H2O")) / 1000.0)) * f}, {"N", Py(0.0)}, {"M", Py(0.0)}}); }},
      {"molar_mass M", finish_molar_mass, {{"formula", text("H2O")}},
       [](double f) { return dict_of({{"M", Py(0.018015 * f)}, {"M_g", Py(18.015)}}); }},
      {"molar_mass M_g", finish_molar_mass, {{"formula", text("H2O")}},
       [](double f) { return dict_of({{"M", Py(0.018015)}, {"M_g", Py(18.015 * f)}}); }},
      {"molality", finish_molality, {{"formula", text("NaCl")}, {"m_solute", number(0.01)}, {"m_solvent", number(0.5)}},
       [](double f) { return dict_of({{"b", ((Py(0.01) / (call(formula_mass, Py("NaCl")) / 1000.0)) / 0.5) * f}}); }},
      {"partial_pressure", finish_partial_pressure, {{"x", number(0.21)}, {"P_total", number(101325.0)}},
       [](double f) { return dict_of({{"p", Py(0.21 * 101325.0 * f)}}); }},
      {"mean_speed", finish_mean_speed, {{"formula", text("He")}, {"T", number(1000.0)}},
       [](double f) {
         Py M = (Py(M_PI) * call(formula_mass, Py("He"))) / 1000.0;
         return dict_of({{"u_mean", math("sqrt", Py(8 * 8.31446261815324 * 1000.0) / M) * f}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(residual_of(c.finish, c.outputs(1.0), c.inputs), 1e-9);
    // One part in ten thousand off fails the 1e-9 gate by far.
    EXPECT_GT(residual_of(c.finish, c.outputs(1.0001), c.inputs), 1e-5);
  }
}

TEST(FurtherCapabilityChecks, NernstScale) {
  auto residual = [](double E0, double E) {
    return residual_of(finish_nernst_potential, dict_of({{"E", Py(E)}}),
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
  EXPECT_TRUE(std::isnan(residual_of(finish_mole_fraction, dict_of({{"x_solute", Py(1.0)}, {"x_solvent", Py(0.0)}}),
                                     {{"formula_solute", text("H2O")}, {"m_solute", number(1.0)},
                                      {"formula_solvent", text("H2O")}, {"m_solvent", number(1.0)}})));
  // An output missing from the dict.
  EXPECT_TRUE(std::isnan(residual_of(finish_osmotic_pressure, dict_of({{"Pi_atm", Py(1.0)}}),
                                     {{"i", number(1.0)}, {"c", number(1.0)}, {"T", number(300.0)}})));
  // A product the equation lacks cannot be found in the check's balanced species.
  EXPECT_TRUE(std::isnan(residual_of(finish_percent_yield, dict_of({{"percent_yield", Py(50.0)}, {"theoretical_mass", Py(1.0)}}),
                                     {{"equation", text("CaCO3 -> CaO + CO2")}, {"reactant", text("CaCO3")},
                                      {"m", number(0.1)}, {"product", text("NaCl")}, {"actual", number(0.05)}})));
}

}  // namespace
}  // namespace chem
