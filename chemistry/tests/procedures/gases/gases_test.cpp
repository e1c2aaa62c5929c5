// Gases: the capabilities of procedures/gases/ through `solve` as the user fills their forms
// (stated values, relations between answers, rejection texts in the order the inputs are tested)
// and their compute and finish steps called directly.

#include <cmath>
#include <numbers>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"
#include "procedures/gases/gases.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

// The capabilities' own worked examples and the results they state.
TEST(GasesProcedures, StatedResults) {
  expect_values({
      {"partial_pressure", {{"x", "0.21"}, {"P_total", "101325 Pa"}}, "p", 2.13e4, 3e-3},
      {"partial_pressure", {{"x", "1"}, {"P_total", "101325 Pa"}}, "p", 101325.0, 0},
      {"molar_mass_from_gas_sample", {{"m", "0.001 kg"}, {"V", "0.0005 m^3"}, {"P", "101325 Pa"}, {"T", "300 K"}}, "M", 4.92e-2, 2e-3},
      {"molar_mass_from_gas_sample", {{"m", "0.001 kg"}, {"V", "0.0005 m^3"}, {"P", "101325 Pa"}, {"T", "300 K"}}, "M_g", 49.2, 2e-3},
      {"molar_mass_from_gas_density", {{"rho", "1.25 kg/m^3"}, {"P", "101325 Pa"}, {"T", "273 K"}}, "M", 2.80e-2, 2e-3},
      {"molar_mass_from_gas_density", {{"rho", "1.25 kg/m^3"}, {"P", "101325 Pa"}, {"T", "273 K"}}, "M_g", 28.0, 2e-3},
      {"mean_speed", {{"formula", "CO2"}, {"T", "300 K"}}, "u_mean", 380.0, 3e-3},
  });
}

// Relations between answers that hold whatever the rounding: these catch a swapped operand or a
// lost factor that a single stated value might not.
TEST(GasesProcedures, RelationsBetweenAnswers) {
  // The mean speed is sqrt(8 / (3 pi)) of the root-mean-square speed of the same gas.
  const double mean = read_output(ask("mean_speed", {{"formula", "He"}, {"T", "1000 K"}}), "u_mean");
  const double rms = read_output(ask("rms_speed", {{"formula", "He"}, {"T", "1000 K"}}), "u_rms");
  EXPECT_NEAR(mean / rms, std::sqrt(8.0 / (3.0 * std::numbers::pi)), 1e-12);
}

TEST(GasesProcedures, TypedRejectionTexts) {
  const chem_ask::TypedRejection cases[] = {
      {"partial_pressure", {{"x", "1.5"}, {"P_total", "2 atm"}}, "a mole fraction lies between 0 and 1"},
      {"partial_pressure", {{"x", "0"}, {"P_total", "2 atm"}}, "a mole fraction lies between 0 and 1"},
      {"partial_pressure", {{"x", "-0.1"}, {"P_total", "2 atm"}}, "a mole fraction lies between 0 and 1"},
      {"partial_pressure", {{"x", "1.5"}, {"P_total", "0 Pa"}}, "P_total must be a positive number"},
      {"molar_mass_from_gas_sample", {{"m", "1 g"}, {"V", "0 L"}, {"P", "0 Pa"}, {"T", "0 K"}}, "V must be a positive number"},
      {"molar_mass_from_gas_density", {{"rho", "1 g/L"}, {"P", "-1 Pa"}, {"T", "0 K"}}, "P must be a positive number"},
      {"mean_speed", {{"formula", "Xy"}, {"T", "0 K"}}, "T must be a positive number"},
      {"mean_speed", {{"formula", "CO2+"}, {"T", "300 K"}}, "ions are not supported: give a neutral formula"},
  };
  chem_ask::expect_rejections(cases);
}

TEST(GasesProcedures, RejectionTexts) {
  const chem_ask::Rejection cases[] = {
      {"combined_gas_final_volume", numbers({{"P1", 1e5}, {"V1", 0.0}, {"T1", 300.0}, {"P2", 1e5}, {"T2", -5.0}}),
       "V1 must be a positive number"},
      {"combined_gas_final_temperature", numbers({{"P1", 1e5}, {"V1", 1.0}, {"T1", 300.0}, {"P2", 1e5}, {"V2", -1.0}}),
       "V2 must be a positive number"},
      {"combined_gas_final_pressure", numbers({{"P1", 1e5}, {"V1", 1.0}, {"T1", 0.0}, {"V2", 1.0}, {"T2", 300.0}}),
       "T1 must be a positive number"},
      {"charles_final_volume", typed({{"V1", "1 L"}, {"T1", "-300 degC"}, {"T2", "25 degC"}}),
       "T1 must be a positive number"},
      {"boyle_final_volume", numbers({{"P1", 1e5}, {"V1", 1.0}, {"P2", 0.0}}), "P2 must be a positive number"},
      {"boyle_final_pressure", numbers({{"P1", 1e5}, {"V1", 1.0}, {"V2", 0.0}}), "V2 must be a positive number"},
      {"dalton_mixture", typed({{"moles", "1.0, 0.0"}, {"P_total", "1 atm"}}), "every amount must be positive"},
      {"dalton_mixture", typed({{"moles", "1.0, 2.0, -3"}, {"P_total", "1 atm"}}), "every amount must be positive"},
      {"dalton_mixture", typed({{"moles", "-1.0, 2.0"}, {"P_total", "0 Pa"}}), "P_total must be a positive number"},
      {"van_der_waals_pressure",
       typed({{"n", "1 mol"}, {"V", "0.001 m^3"}, {"T", "300 K"}, {"a", "0.1 Pa*m^6/mol^2"}, {"b", "0.001 m^3/mol"}}),
       "the volume must exceed n*b (the excluded volume)"},
      {"van_der_waals_pressure",
       typed({{"n", "0 mol"}, {"V", "0 m^3"}, {"T", "300 K"}, {"a", "0.1 Pa*m^6/mol^2"}, {"b", "0.001 m^3/mol"}}),
       "n must be a positive number"},
      {"rms_speed", typed({{"formula", "nonsense!"}, {"T", "0 K"}}), "T must be a positive number"},
      {"rms_speed", typed({{"formula", "nonsense!"}, {"T", "300 K"}}), "cannot read the formula at 'nonsense!'"},
  };
  chem_ask::expect_rejections(cases);
}

// A result beyond the float range is refused with its own text, never shown as a SOLVED null.
TEST(GasesProcedures, ResultsBeyondTheFloatRange) {
  const chem_ask::Overflow cases[] = {
      {"boyle_final_volume", numbers({{"P1", 1e300}, {"V1", 1e300}, {"P2", 1.0}}), "V2"},
      {"combined_gas_final_pressure",
       numbers({{"P1", 1e300}, {"V1", 1e300}, {"T1", 1e300}, {"V2", 1e300}, {"T2", 300.0}}), "P2"},
      {"dalton_mixture", typed({{"moles", "1e308, 1e308"}, {"P_total", "1 atm"}}), "partial_pressures"},
      // An output beyond the float range is refused with its name rather than shown as a null value.
      {"rms_speed", typed({{"formula", "He"}, {"T", "1.7976931348623157e308 K"}})},
  };
  chem_ask::expect_overflows(cases);
}

TEST(GasesProcedures, StatedValues) {
  const chem_ask::StatedValues cases[] = {
      {"van_der_waals_pressure",
       typed({{"n", "2 mol"}, {"V", "0.005 m^3"}, {"T", "300 K"}, {"a", "0.368823 Pa*m^6/mol^2"},
              {"b", "4.267e-05 m^3/mol"}}),
       {{"P", 9.56e5}, {"P_ideal", 9.98e5}, {"P_atm", 9.44}}},
      {"rms_speed", typed({{"formula", "N2"}, {"T", "300 K"}}), {{"u_rms", 517.0}}},
  };
  chem_ask::expect_stated_values(cases);
}

// Strong attraction at a small volume and a low temperature gives the equation no positive
// pressure: refused, never shown as a negative absolute pressure (the CO2 case, P about -7.35e6 Pa;
// a dense case far from it; the two sides of the temperature at which P changes sign).
TEST(GasesProcedures, NoPositivePressureIsRefused) {
  const char* const refusal =
      "the van der Waals equation gives no positive pressure at this volume and temperature: the gas would condense";
  const chem_ask::Rejection cases[] = {
      {"van_der_waals_pressure",
       typed({{"n", "1 mol"}, {"V", "0.1 L"}, {"T", "200 K"}, {"a", "3.59 L^2*atm/mol^2"}, {"b", "0.0427 L/mol"}}),
       refusal},
      {"van_der_waals_pressure", numbers({{"n", 1.0}, {"V", 1e-4}, {"T", 300.0}, {"a", 10.0}, {"b", 1e-5}}),
       refusal},
  };
  chem_ask::expect_rejections(cases);
  // At V = 1e-4 m^3, b = 1e-5 m^3/mol and a = 1 Pa m^6/mol^2, P changes sign near T = 1082.5 K.
  const auto pressure_at = [](double T) {
    return run("van_der_waals_pressure", typed_numbers({{"n", 1.0}, {"V", 1e-4}, {"T", T}, {"a", 1.0}, {"b", 1e-5}}));
  };
  EXPECT_GT(output_of(pressure_at(1082.6), "P"), 0.0);
  EXPECT_LE(solved_of(pressure_at(1082.6)).residual, 1e-9);
  EXPECT_TRUE(std::holds_alternative<NativeOutcome::Rejected>(pressure_at(1082.4).result));
}

TEST(GasesProcedures, RelativeResidualsSeeAChangedOutput) {
  const ScaledCase cases[] = {
      {"partial_pressure", check_partial_pressure, {{"x", number(0.21)}, {"P_total", number(101325.0)}},
       [](double f) { return dict_of({{"p", Py(0.21 * 101325.0 * f)}}); }},
      {"mean_speed", check_mean_speed, {{"formula", text("He")}, {"T", number(1000.0)}},
       [](double f) {
         Py M = (Py(std::numbers::pi) * call(formula_mass, Py("He"))) / 1000.0;
         return dict_of({{"u_mean", math("sqrt", Py(8 * 8.31446261815324 * 1000.0) / M) * f}});
       }},
      {"gay_lussac_final_pressure", check_gay_lussac_final_pressure,
       {{"P1", number(222915.0)}, {"T1", number(293.15)}, {"T2", number(318.15)}},
       [](double f) { return dict_of({{"P2", Py(222915.0 * 318.15 / 293.15 * f)}}); }},
      {"gas_density", check_gas_density, {{"formula", text("CO2")}, {"P", number(101325.0)}, {"T", number(298.0)}},
       [](double f) { return dict_of({{"rho", Py(101325.0 * 0.044009 / (8.31446261815324 * 298.0) * f)}}); }},
  };
  expect_scaling_seen(cases);
}

}  // namespace
}  // namespace chem
