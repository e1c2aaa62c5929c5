// Thermochemistry: the capabilities of procedures/thermochemistry/ through `solve` as the user
// fills their forms (stated values, relations between answers, rejection texts in the order the
// inputs are tested, answers declined or withheld) and their compute and finish steps called
// directly.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"
#include "procedures/thermochemistry/thermochemistry.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

TEST(ThermochemistryProcedures, RejectionTexts) {
  const double inf = INFINITY;
  const chem_ask::Rejection cases[] = {
      {"crossover_temperature", numbers({{"dH", inf}, {"dS", inf}}), "dH must be a finite number"},
      {"crossover_temperature", numbers({{"dH", 1.0}, {"dS", -inf}}), "dS must be a finite number"},
      {"crossover_temperature", numbers({{"dH", -50000.0}, {"dS", 100.0}}),
       "dH and dS must have the same sign for a temperature where dG = 0 to exist"},
      {"crossover_temperature", numbers({{"dH", 50000.0}, {"dS", 0.0}}),
       "dH and dS must have the same sign for a temperature where dG = 0 to exist"},
      {"crossover_temperature", numbers({{"dH", 0.0}, {"dS", 10.0}}),
       "dH and dS must have the same sign for a temperature where dG = 0 to exist"},
      {"clausius_clapeyron_pressure", numbers({{"P1", 3000.0}, {"T1", 300.0}, {"T2", 350.0}, {"dH", 0.0}}),
       "dH must be a positive number"},
      {"clausius_clapeyron_enthalpy", numbers({{"P1", 1e3}, {"T1", 0.0}, {"P2", 2e3}, {"T2", 0.0}}),
       "T1 must be a positive number"},
      {"clausius_clapeyron_enthalpy", numbers({{"P1", 1e3}, {"T1", 300.0}, {"P2", 2e3}, {"T2", 300.0}}),
       "the two temperatures must differ"},
      {"calorimetry_heat", numbers({{"m", 1.0}, {"c", 0.0}, {"T1", -1.0}, {"T2", 300.0}}),
       "c must be a positive number"},
      {"calorimetry_heat", typed({{"m", "1 kg"}, {"c", "4184 J/(kg*K)"}, {"T1", "-300 degC"}, {"T2", "25 degC"}}),
       "T1 must be a positive number"},
  };
  chem_ask::expect_rejections(cases);
}

// A result beyond the float range is refused with its own text, never shown as a SOLVED null.
TEST(ThermochemistryProcedures, ResultsBeyondTheFloatRange) {
  const chem_ask::Overflow cases[] = {
      {"calorimetry_heat", numbers({{"m", 1e200}, {"c", 1e200}, {"T1", 1.0}, {"T2", 300.0}}), "q"},
      {"clausius_clapeyron_pressure", numbers({{"P1", 1e308}, {"T1", 300.0}, {"T2", 400.0}, {"dH", 40000.0}}), "P2"},
  };
  chem_ask::expect_overflows(cases);
}

// Results beyond the float range (an overflow of exp, a zero divisor, a pressure below the smallest
// normal float) are refused with a sentence that says so.
TEST(ThermochemistryProcedures, DeclinedAndWithheldAnswers) {
  const chem_ask::Refusal cases[] = {
      {"clausius_clapeyron_pressure", numbers({{"P1", 100.0}, {"T1", 10.0}, {"T2", 1000.0}, {"dH", 1e7}}),
       "Clausius-Clapeyron: vapor pressure at another temperature: " + std::string(kRangeTooLarge) + "."},
      {"clausius_clapeyron_pressure", numbers({{"P1", 100.0}, {"T1", 1000.0}, {"T2", 10.0}, {"dH", 1e7}}),
       "Clausius-Clapeyron: vapor pressure at another temperature: " + below_range_text("P2") + "."},
      {"clausius_clapeyron_enthalpy",
       numbers({{"P1", 2e3}, {"T1", 250.00000000000003}, {"P2", 1e3}, {"T2", 250.00000000000006}}),
       "Clausius-Clapeyron: enthalpy of vaporization: " + std::string(kRangeZeroDivisor) + "."},
  };
  chem_ask::expect_refusals(cases);
}

// The behaviours the Parts single out.
TEST(ThermochemistryProcedures, EdgeCases) {
  // Two negative values: T = 500 K.
  EXPECT_EQ(number_of(solve_chemistry("crossover_temperature", numbers({{"dH", -50000.0}, {"dS", -100.0}})), "T"),
            500.0);
  // The same temperature twice leaves the vapor pressure as it was.
  EXPECT_EQ(number_of(solve_chemistry("clausius_clapeyron_pressure",
                                      numbers({{"P1", 3000.0}, {"T1", 300.0}, {"T2", 300.0}, {"dH", 4e4}})),
                      "P2"),
            3000.0);
  EXPECT_EQ(
      number_of(solve_chemistry("calorimetry_heat", numbers({{"m", 1.0}, {"c", 4184.0}, {"T1", 300.0}, {"T2", 300.0}})),
                "q"),
      0.0);
}

TEST(ThermochemistryProcedures, StatedValues) {
  const chem_ask::StatedValues cases[] = {
      {"reaction_enthalpy_from_formation",
       typed({{"equation", "CH4 + 2 O2 -> CO2 + 2 H2O"}, {"values", "-74.8, 0, -393.5, -285.8"}}),
       {{"dH_kJ", -890.0}, {"dH", -890.0e3}}},
  };
  chem_ask::expect_stated_values(cases);
}

TEST(ThermochemistryProcedures, TextsOfBadInputs) {
  auto enthalpy = [](const char* equation, const char* values) {
    return typed({{"equation", equation}, {"values", values}});
  };
  const chem_ask::Rejection cases[] = {
      {"reaction_enthalpy_from_formation", enthalpy("CH4 + O2 -> CO2 + H2O", "-74.8, 0, -393.5, -285.8"),
       "the equation as written is not balanced; balance it first"},
      {"reaction_enthalpy_from_formation", enthalpy("CH4 + 2 O2 -> CO2 + 2 H2O", "-74.8, 0, -393.5"),
       "give one value per species in the order written (CH4, O2, CO2, H2O)"},
      {"reaction_enthalpy_from_formation", enthalpy("CH4 + 2 O2 CO2 + 2 H2O", "-74.8, 0, -393.5"),
       "an equation needs reactants, one arrow and products"},
  };
  chem_ask::expect_rejections(cases);
}

// The written coefficients are used as written, fractions and multiples included.
TEST(ThermochemistryProcedures, WrittenCoefficients) {
  auto dH_kJ = [](const char* equation, std::vector<double> values) {
    TypedInputs in{{"equation", qv::InputText{equation}}, {"values", qv::InputNumbers{std::move(values)}}};
    return output_of(run("reaction_enthalpy_from_formation", in), "dH_kJ");
  };
  EXPECT_EQ(dH_kJ("H2 + 1/2 O2 -> H2O", {0.0, 0.0, -285.8}), -285.8);
  const double once = dH_kJ("CH4 + 2 O2 -> CO2 + 2 H2O", {-74.8, 0.0, -393.5, -285.8});
  EXPECT_NEAR(once, -890.3, 1e-9);
  EXPECT_EQ(dH_kJ("2 CH4 + 4 O2 -> 2 CO2 + 4 H2O", {-74.8, 0.0, -393.5, -285.8}), 2 * once);
  EXPECT_EQ(dH_kJ("CH4 + 2 O2 -> CO2 + 2 H2O", {0.0, 0.0, 0.0, 0.0}), 0.0);
}

// The check of the Gibbs energy is absolute below 1 J/mol and relative above: a deviation of
// 1e-10 J/mol passes at any size of dH, one of 1e-3 J/mol fails unless |dH| or |T dS| is above 1e6.
TEST(ThermochemistryProcedures, CheckIsAbsoluteBelowOneJoule) {
  auto residual_of = [](double dH, double dS, double T, double shift) {
    Py outputs = compute_gibbs_free_energy(Py(dH), Py(dS), Py(T));
    EXPECT_TRUE(outputs.ok());
    Py shifted = dict_of({{"dG", outputs["dG"] + Py(shift)}});
    NativeOutcome out;
    finish_frame(out, shifted, {{"dH", qv::InputNumber{dH}}, {"dS", qv::InputNumber{dS}}, {"T", qv::InputNumber{T}}},
                 check_gibbs_free_energy);
    return std::get<NativeOutcome::Solved>(out.result).residual;
  };
  EXPECT_LE(residual_of(0.5, 0.001, 300.0, 1e-10), 1e-9);
  EXPECT_GT(residual_of(0.5, 0.001, 300.0, 1e-3), 1e-9);
  EXPECT_GT(residual_of(92200.0, -198.7, 298.0, 1e-3), 1e-9);
  EXPECT_LE(residual_of(9.22e7, -198.7, 298.0, 1e-3), 1e-9);
}

}  // namespace
}  // namespace chem
