// The van 't Hoff, theoretical-yield, formation-enthalpy, solute-mass, Raoult, van der Waals and
// rms-speed steps: the behaviours a table of values does not show (the tables themselves run in
// procedure_value_tables_test.cpp).
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "procedures/equilibrium/equilibrium.hpp"
#include "procedures/gases/gases.hpp"
#include "procedures/solutions/solutions.hpp"
#include "procedures/stoichiometry/stoichiometry.hpp"
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {
namespace {

using qv::TypedInputs;
using Steps = std::function<void(NativeOutcome&, const TypedInputs&)>;

Py arg(const TypedInputs& in, const char* symbol) { return Py(qv::input_to_py(in.at(symbol))); }

// Each capability's compute step with its inputs in passing order, then its finish step.
const std::map<std::string, Steps>& steps() {
  static const std::map<std::string, Steps> table = {
      {"vant_hoff_k2",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_frame(out, compute_vant_hoff_k2(arg(in, "K1"), arg(in, "T1"), arg(in, "T2"), arg(in, "dH")), in,
                      check_vant_hoff_k2);
       }},
      {"theoretical_yield",
       [](NativeOutcome& out, const TypedInputs& in) {
         Py result =
             compute_theoretical_yield(arg(in, "equation"), arg(in, "reactant"), arg(in, "m"), arg(in, "product"));
         finish_frame(out, std::move(result), in, check_theoretical_yield);
       }},
      {"reaction_enthalpy_from_formation",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_frame(out, compute_reaction_enthalpy_from_formation(arg(in, "equation"), arg(in, "values")), in,
                      check_reaction_enthalpy_from_formation);
       }},
      {"solute_mass_for_solution",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_frame(out, compute_solute_mass_for_solution(arg(in, "formula"), arg(in, "c"), arg(in, "V")), in,
                      check_solute_mass_for_solution);
       }},
      {"raoult_vapor_pressure",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_frame(out,
                      compute_raoult_vapor_pressure(arg(in, "formula_solute"), arg(in, "m_solute"),
                                                    arg(in, "formula_solvent"), arg(in, "m_solvent"), arg(in, "P0")),
                      in, check_raoult_vapor_pressure);
       }},
      {"van_der_waals_pressure",
       [](NativeOutcome& out, const TypedInputs& in) {
         Py result = compute_van_der_waals_pressure(arg(in, "n"), arg(in, "V"), arg(in, "T"), arg(in, "a"), arg(in, "b"));
         finish_frame(out, std::move(result), in, check_van_der_waals_pressure);
       }},
      {"rms_speed",
       [](NativeOutcome& out, const TypedInputs& in) {
         finish_frame(out, compute_rms_speed(arg(in, "formula"), arg(in, "T")), in, check_rms_speed);
       }},
  };
  return table;
}

NativeOutcome run(const std::string& key, const TypedInputs& inputs) {
  NativeOutcome out;
  steps().at(key)(out, inputs);
  return out;
}

double number(const qv::Json& j) {
  if (j.is_string()) return *qv::parse_float_text(j.as_string());  // a repr text ("nan" included)
  return *qv::read_decimal_float(j.number_text());
}

const NativeOutcome::Solved& solved_of(const NativeOutcome& out) {
  static const NativeOutcome::Solved none{};
  const auto* s = std::get_if<NativeOutcome::Solved>(&out.result);
  EXPECT_TRUE(s) << "not solved";
  return s ? *s : none;
}

double output_of(const NativeOutcome& out, std::string_view symbol) {
  for (const auto& e : solved_of(out).outputs) {
    if (e.symbol.compare(symbol) == 0 && e.value.is_number()) return number(e.value);
  }
  return std::nan("");
}

TypedInputs numbers(std::initializer_list<std::pair<const char*, double>> values) {
  TypedInputs inputs;
  for (const auto& [name, v] : values) inputs.emplace(name, qv::InputNumber{v});
  return inputs;
}

// Equal temperatures or no enthalpy leave ln K unchanged; a very negative ln K2 gives K2 = 0.0,
// still accepted since the check reads ln K2 only.
TEST(VantHoff, CorrectionTermVanishesAndUnderflowIsAccepted) {
  for (const TypedInputs& in : {numbers({{"K1", 3.0}, {"T1", 300.0}, {"T2", 300.0}, {"dH", 5e4}}),
                                numbers({{"K1", 3.0}, {"T1", 300.0}, {"T2", 350.0}, {"dH", 0.0}})}) {
    const NativeOutcome out = run("vant_hoff_k2", in);
    EXPECT_EQ(output_of(out, "lnK2"), std::log(3.0));
    EXPECT_EQ(solved_of(out).residual, 0.0);
  }
  const NativeOutcome tiny = run("vant_hoff_k2", numbers({{"K1", 1.0}, {"T1", 200.0}, {"T2", 300.0}, {"dH", -4e6}}));
  EXPECT_EQ(output_of(tiny, "K2"), 0.0);
  EXPECT_LT(output_of(tiny, "lnK2"), -745.2);
  EXPECT_LE(solved_of(tiny).residual, 1e-9);
}

// The check balances the equation afresh and reads both formulas with the lenient reader: an
// outputs dict that disagrees with the inputs fails it.
TEST(TheoreticalYield, CheckRecomputesTheProductMass) {
  TypedInputs in{{"equation", qv::InputText{"CH4 + O2 -> CO2 + H2O"}},
                 {"reactant", qv::InputText{"CH4"}},
                 {"m", qv::InputNumber{0.016}},
                 {"product", qv::InputText{"CO2"}}};
  NativeOutcome good;
  finish_frame(good, dict_of({{"product_mass", 0.04389104282241476}, {"n_product", 1.0}}), in, check_theoretical_yield);
  EXPECT_LE(solved_of(good).residual, 1e-15);
  NativeOutcome off;
  finish_frame(off, dict_of({{"product_mass", 0.0439}, {"n_product", 1.0}}), in, check_theoretical_yield);
  EXPECT_GT(solved_of(off).residual, 1e-5);
  NativeOutcome missing;
  finish_frame(missing, dict_of({{"n_product", 1.0}}), in, check_theoretical_yield);
  EXPECT_TRUE(std::isnan(solved_of(missing).residual));
}

// The written coefficients are used as written, fractions and multiples included.
TEST(ReactionEnthalpy, WrittenCoefficients) {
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

// A negligible solute leaves the solvent's vapor pressure unchanged, and the check passes.
TEST(RaoultVaporPressure, NegligibleSolute) {
  TypedInputs in{{"formula_solute", qv::InputText{"C12H22O11"}}, {"m_solute", qv::InputNumber{1e-300}},
                 {"formula_solvent", qv::InputText{"H2O"}},       {"m_solvent", qv::InputNumber{1.0}},
                 {"P0", qv::InputNumber{3000.0}}};
  const NativeOutcome out = run("raoult_vapor_pressure", in);
  EXPECT_EQ(output_of(out, "P"), 3000.0);
  EXPECT_EQ(output_of(out, "dP"), 0.0);
  EXPECT_EQ(solved_of(out).residual, 0.0);
}

// Strong attraction at a small volume gives a negative pressure, returned as it is.
TEST(VanDerWaals, NegativePressureIsReturned) {
  const NativeOutcome out =
      run("van_der_waals_pressure", numbers({{"n", 1.0}, {"V", 1e-4}, {"T", 300.0}, {"a", 10.0}, {"b", 1e-5}}));
  EXPECT_LT(output_of(out, "P"), 0.0);
  EXPECT_LT(output_of(out, "P_atm"), 0.0);
  EXPECT_LE(solved_of(out).residual, 1e-9);
}

}  // namespace
}  // namespace chem
