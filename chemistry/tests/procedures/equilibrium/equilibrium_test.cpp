// Equilibrium: the capabilities of procedures/equilibrium/ through `solve` as the user fills their
// forms (stated values, relations between answers, rejection texts in the order the inputs are
// tested) and their compute and finish steps called directly.

#include <cmath>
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
#include "procedures/equilibrium/equilibrium.hpp"
#include "procedures/finish_frame.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

TEST(EquilibriumProcedures, StatedResults) {
  expect_values({
      {"ksp_molar_solubility", {{"Ksp", "3.9e-11"}, {"x", "1"}, {"y", "2"}}, "s", 0.214, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "3.9e-11"}, {"x", "1"}, {"y", "2"}}, "s_molL", 2.14e-4, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "3.9e-11"}, {"x", "1"}, {"y", "2"}}, "log10_s", -3.67, 1e-3},
      {"ksp_molar_solubility", {{"Ksp", "3.9e-11"}, {"x", "2"}, {"y", "1"}}, "s_molL", 2.14e-4, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "1.1e-12"}, {"x", "2"}, {"y", "1"}}, "s_molL", 6.50e-5, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "2.0e-29"}, {"x", "3"}, {"y", "2"}}, "s_molL", 7.14e-7, 2e-3},
      {"ksp_molar_solubility", {{"Ksp", "1.8e-10"}, {"x", "1"}, {"y", "1"}}, "s_molL", std::sqrt(1.8e-10), 1e-15},
      {"ksp_from_solubility", {{"s", "1.5 mol/m^3"}, {"x", "1"}, {"y", "2"}}, "Ksp", 1.35e-8, 1e-12},
      {"ksp_from_solubility", {{"s", "1.5 mol/m^3"}, {"x", "1"}, {"y", "2"}}, "pKsp", 7.87, 1e-3},
      {"ksp_from_solubility", {{"s", "1.5 mol/m^3"}, {"x", "2"}, {"y", "1"}}, "Ksp", 1.35e-8, 1e-12},
      {"ksp_from_solubility", {{"s", "0.013 mol/m^3"}, {"x", "1"}, {"y", "1"}}, "Ksp", 1.69e-10, 1e-12},
      {"ksp_from_solubility", {{"s", "0.013 mol/m^3"}, {"x", "1"}, {"y", "1"}}, "pKsp", 9.77, 1e-3},
      {"kp_from_kc", {{"Kc", "0.5"}, {"T", "400 K"}, {"dn", "-2"}}, "Kp", 4.64e-4, 2e-3},
      {"kp_from_kc", {{"Kc", "0.5"}, {"T", "400 K"}, {"dn", "0"}}, "Kp", 0.5, 0},
      {"kp_from_kc", {{"Kc", "0.5"}, {"T", "400 K"}, {"dn", "0.5"}}, "Kp", 0.5 * std::sqrt(0.08205736608095968 * 400.0), 1e-15},
      {"kc_from_kp", {{"Kp", "1.8"}, {"T", "523 K"}, {"dn", "1"}}, "Kc", 4.19e-2, 2e-3},
      {"kc_from_kp", {{"Kp", "1.8"}, {"T", "250 °C"}, {"dn", "1"}}, "Kc", 4.19e-2, 2e-3},
      {"kc_from_kp", {{"Kp", "1.8"}, {"T", "523 K"}, {"dn", "0"}}, "Kc", 1.8, 0},
  });
}

TEST(EquilibriumProcedures, OutputsInTheirOrder) {
  const chem_ask::OutputNames cases[] = {
      {{"ksp_molar_solubility", {{"Ksp", "1e-10"}, {"x", "1"}, {"y", "1"}}}, {"s", "s_molL", "log10_s"}},
      {{"ksp_from_solubility", {{"s", "1 mol/m^3"}, {"x", "1"}, {"y", "1"}}}, {"Ksp", "pKsp"}},
      {{"kp_from_kc", {{"Kc", "1"}, {"T", "300 K"}, {"dn", "1"}}}, {"Kp"}},
      {{"kc_from_kp", {{"Kp", "1"}, {"T", "300 K"}, {"dn", "1"}}}, {"Kc"}},
  };
  chem_ask::expect_output_names(cases);
}

// Each case fails several tests at once where it can: the text is that of the first test in the
// capability's order.
TEST(EquilibriumProcedures, TypedRejectionTexts) {
  const chem_ask::TypedRejection cases[] = {
      {"ksp_molar_solubility", {{"Ksp", "0"}, {"x", "1"}, {"y", "2"}}, "Ksp must be a positive number"},
      {"ksp_molar_solubility", {{"Ksp", "-3.9e-11"}, {"x", "1"}, {"y", "2"}}, "Ksp must be a positive number"},
      {"ksp_molar_solubility", {{"Ksp", "5e-324"}, {"x", "4"}, {"y", "4"}},
       "numbers below about 1e-308 cannot be computed with"},
      {"ksp_from_solubility", {{"s", "0 mol/L"}, {"x", "1"}, {"y", "2"}}, "s must be a positive number"},
      {"ksp_from_solubility", {{"s", "1e-100 mol/m^3"}, {"x", "2"}, {"y", "2"}}, kRangeOutsideDomain.data()},
      {"kp_from_kc", {{"Kc", "0"}, {"T", "0 K"}, {"dn", "1"}}, "Kc must be a positive number"},
      {"kp_from_kc", {{"Kc", "0.5"}, {"T", "-300 °C"}, {"dn", "1"}}, "T must be a positive number"},
      {"kc_from_kp", {{"Kp", "-1"}, {"T", "0 K"}, {"dn", "1"}}, "Kp must be a positive number"},
      {"kc_from_kp", {{"Kp", "1"}, {"T", "0 K"}, {"dn", "1"}}, "T must be a positive number"},
      // An answer beyond the float range is refused with the name of the output, never shown as null; a
      // secondary output beyond it is shown as absent beside the answer.
      {"ksp_from_solubility", {{"s", "1e105 mol/m^3"}, {"x", "2"}, {"y", "2"}},
       "the result Ksp lies beyond the range of numbers that can be computed"},
      {"kp_from_kc", {{"Kc", "1e300"}, {"T", "400 K"}, {"dn", "30"}}, "the result Kp lies beyond the range of numbers that can be computed"},
      {"kc_from_kp", {{"Kp", "1e300"}, {"T", "400 K"}, {"dn", "-30"}}, "the result Kc lies beyond the range of numbers that can be computed"},
  };
  chem_ask::expect_rejections(cases);
}

// The compute step that the common-ion capability also calls tests Ksp before x and y, and refuses
// counts below one that the input typing would otherwise keep away.
TEST(EquilibriumProcedures, MolarSolubilityStepTestsItsCounts) {
  struct Case {
    double Ksp;
    std::int64_t x, y;
    const char* text;
  };
  const Case cases[] = {
      {0.0, 0, 1, "Ksp must be a positive number"},
      {1e-10, 0, 1, "x and y are whole numbers >= 1"},
      {1e-10, 1, 0, "x and y are whole numbers >= 1"},
      {1e-10, -2, 3, "x and y are whole numbers >= 1"},
  };
  for (const Case& c : cases) {
    Py r = compute_ksp_molar_solubility(Py(c.Ksp), Py(PyValue::integer(c.x)), Py(PyValue::integer(c.y)));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, c.text);
  }
  Py s = compute_ksp_molar_solubility(Py(1.8e-10), Py(PyValue::integer(1)), Py(PyValue::integer(1)));
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s["s_molL"].value().as_float(), std::sqrt(1.8e-10));
}

TEST(EquilibriumProcedures, RejectionTexts) {
  const double inf = INFINITY;
  const chem_ask::Rejection cases[] = {
      {"delta_g_nonstandard", numbers({{"dG0", inf}, {"T", 0.0}, {"Q", 1.0}}), "dG0 must be a finite number"},
      {"delta_g_nonstandard", numbers({{"dG0", 1.0}, {"T", -1.0}, {"Q", 0.0}}), "T must be a positive number"},
      {"delta_g_nonstandard", numbers({{"dG0", 1.0}, {"T", 300.0}, {"Q", 0.0}}), "Q must be a positive number"},
      {"delta_g_from_k", numbers({{"K", 0.0}, {"T", 0.0}}), "K must be a positive number"},
      {"delta_g_from_k", numbers({{"K", 1.0}, {"T", -5.0}}), "T must be a positive number"},
      {"vant_hoff_k2", typed({{"K1", "0"}, {"T1", "-5 K"}, {"T2", "0 K"}, {"dH", "1 J/mol"}}),
       "K1 must be a positive number"},
      {"vant_hoff_k2", typed({{"K1", "1"}, {"T1", "-5 K"}, {"T2", "0 K"}, {"dH", "1 J/mol"}}),
       "T1 must be a positive number"},
      {"vant_hoff_k2", typed({{"K1", "1"}, {"T1", "5 K"}, {"T2", "0 K"}, {"dH", "1 J/mol"}}),
       "T2 must be a positive number"},
  };
  chem_ask::expect_rejections(cases);
}

// The behaviours the Parts single out.
TEST(EquilibriumProcedures, EdgeCases) {
  // Q = 1 leaves dG0 unchanged; K = 1 gives zero.
  EXPECT_EQ(
      number_of(solve_chemistry("delta_g_nonstandard", numbers({{"dG0", -33000.0}, {"T", 298.0}, {"Q", 1.0}})), "dG"),
      -33000.0);
  EXPECT_EQ(number_of(solve_chemistry("delta_g_from_k", numbers({{"K", 1.0}, {"T", 298.0}})), "dG"), 0.0);
}

TEST(EquilibriumProcedures, StatedValues) {
  const chem_ask::StatedValues cases[] = {
      {"vant_hoff_k2", typed({{"K1", "1.8e-05"}, {"T1", "298 K"}, {"T2", "350 K"}, {"dH", "50000 J/mol"}}),
       {{"lnK2", -7.93}, {"K2", 3.61e-4}}},
      {"vant_hoff_k2", typed({{"K1", "0.5"}, {"T1", "400 K"}, {"T2", "500 K"}, {"dH", "-92000 J/mol"}}),
       {{"lnK2", -6.23}, {"K2", 1.98e-3}}},
  };
  chem_ask::expect_stated_values(cases);
}

// K2 beyond the float range: ln K2, the answer, is shown, and K2 is absent.
TEST(EquilibriumProcedures, VantHoffOverflowKeepsLnK2) {
  const RequestInputs inputs = typed({{"K1", "1"}, {"T1", "300 K"}, {"T2", "200 K"}, {"dH", "-4000000 J/mol"}});
  SolveResult r = solve_chemistry("vant_hoff_k2", inputs);
  ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;
  EXPECT_NEAR(*r.value, 4e6 / 8.31446261815324 * (1.0 / 200.0 - 1.0 / 300.0), 1e-9);
  ASSERT_EQ(chem_ask::output_names(r), std::vector<std::string>{"lnK2"});
  // The other direction makes K2 fall below the float range: absent as well, never 0 or null.
  SolveResult tiny = solve_chemistry("vant_hoff_k2",
                                     typed({{"K1", "1"}, {"T1", "200 K"}, {"T2", "300 K"}, {"dH", "-4000000 J/mol"}}));
  ASSERT_EQ(tiny.outcome, qv::Outcome::Solved) << tiny.message;
  ASSERT_EQ(chem_ask::output_names(tiny), std::vector<std::string>{"lnK2"});
}

// An equilibrium constant is never 0: one below the float range (or a subnormal, which would show
// digits it does not have) is absent from the answer beside its logarithm, as one above the range is.
TEST(EquilibriumProcedures, ConstantsBelowTheRangeAreAbsent) {
  struct Case {
    const char* key;
    RequestInputs inputs;
    const char* absent;
    const char* shown;
  };
  const Case cases[] = {
      {"k_from_delta_g", typed({{"dG", "2108 kJ/mol"}, {"T", "298 K"}}), "K", "lnK"},
      {"k_from_delta_g", typed({{"dG", "1790 kJ/mol"}, {"T", "298 K"}}), "K", "lnK"},
      {"k_from_delta_g", typed({{"dG", "-2108 kJ/mol"}, {"T", "298 K"}}), "K", "lnK"},
      {"k_from_cell_potential", typed({{"n", "2"}, {"E", "-10 V"}, {"T", "298 K"}}), "K", "lnK"},
      {"vant_hoff_k2", typed({{"K1", "1e-300"}, {"T1", "300 K"}, {"T2", "200 K"}, {"dH", "100 kJ/mol"}}), "K2", "lnK2"},
  };
  for (const Case& c : cases) {
    SolveResult r = solve_chemistry(c.key, c.inputs);
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.key << ": " << r.message;
    EXPECT_EQ(chem_ask::find_output(r, c.absent), nullptr) << c.key;
    EXPECT_TRUE(std::isfinite(number_of(r, c.shown))) << c.key;
  }
  // Just inside the range K is a number.
  SolveResult inside = solve_chemistry("k_from_delta_g", typed({{"dG", "1750 kJ/mol"}, {"T", "298 K"}}));
  ASSERT_EQ(inside.outcome, qv::Outcome::Solved) << inside.message;
  EXPECT_GT(number_of(inside, "K"), 2.2250738585072014e-308);
}

// Equal temperatures or no enthalpy leave ln K unchanged; a very negative ln K2 leaves K2 absent
// (no number), still accepted since the check reads ln K2 only.
TEST(EquilibriumProcedures, CorrectionTermVanishesAndUnderflowIsAccepted) {
  for (const TypedInputs& in : {typed_numbers({{"K1", 3.0}, {"T1", 300.0}, {"T2", 300.0}, {"dH", 5e4}}),
                                typed_numbers({{"K1", 3.0}, {"T1", 300.0}, {"T2", 350.0}, {"dH", 0.0}})}) {
    const NativeOutcome out = run("vant_hoff_k2", in);
    EXPECT_EQ(output_of(out, "lnK2"), std::log(3.0));
    EXPECT_EQ(solved_of(out).residual, 0.0);
  }
  const NativeOutcome tiny = run("vant_hoff_k2", typed_numbers({{"K1", 1.0}, {"T1", 200.0}, {"T2", 300.0}, {"dH", -4e6}}));
  EXPECT_TRUE(std::isnan(output_of(tiny, "K2")));
  EXPECT_LT(output_of(tiny, "lnK2"), -745.2);
  EXPECT_LE(solved_of(tiny).residual, 1e-9);
}

// The ICE check measures ln Q of the concentrations shown against ln K, and each concentration
// against c0 + nu x relative to the larger term.
TEST(EquilibriumProcedures, EquilibriumIce) {
  const TypedInputs inputs{{"equation", text("H2 + I2 ⇌ 2 HI")}, {"initial", qv::InputNumbers{{0.5, 0.5, 0.0}}},
                           {"K", number(50.0)}};
  Py solved = compute_equilibrium_ice(Py("H2 + I2 ⇌ 2 HI"), list_of({Py(0.5), Py(0.5), Py(0.0)}), Py(50.0));
  ASSERT_TRUE(solved.ok());
  const Py x = solved["x"];
  const double xv = x.value().as_float();
  auto with = [&](Py extent, Py concentrations) { return dict_of({{"x", extent}, {"equilibrium", concentrations}}); };
  EXPECT_LT(residual_of(check_equilibrium_ice, solved, inputs), 1e-12);
  // A list that disagrees with x (ln Q moves by 2 ln 1.001, more than the 0.001 / 1.001 of the
  // species itself), or has another length.
  EXPECT_NEAR(residual_of(check_equilibrium_ice,
                          with(x, list_of({Py(0.5 - xv), Py(0.5 - xv), Py(2 * xv * 1.001)})), inputs),
              2 * std::log(1.001), 1e-9);
  EXPECT_EQ(residual_of(check_equilibrium_ice, with(x, list_of({Py(0.5 - xv), Py(0.5 - xv)})), inputs), 1.0);
  // Without the list the concentrations recomputed from x stand in for it.
  EXPECT_LT(residual_of(check_equilibrium_ice, dict_of({{"x", x}}), inputs), 1e-12);
  // Another extent misses ln K; an extent that uses up a reactant fails outright.
  EXPECT_GT(residual_of(check_equilibrium_ice, with(Py(0.3), list_of({Py(0.2), Py(0.2), Py(0.6)})), inputs), 1.0);
  EXPECT_EQ(residual_of(check_equilibrium_ice, with(Py(0.5), list_of({Py(0.0), Py(0.0), Py(1.0)})), inputs), 1.0);
}

// Equilibria that lie very close to an end of the allowed extents (a large K with a reactant
// almost used up, a small K with almost no product) against mpmath's 60-digit solution: every
// concentration, the leftover too, to 1e-9 relative.
TEST(EquilibriumProcedures, EquilibriumIceNearTheEnds) {
  std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/equilibrium_ice_extremes.jsonl");
  ASSERT_TRUE(file);
  int cases = 0;
  std::string line;
  while (std::getline(file, line)) {
    SCOPED_TRACE(line);
    qv::JsonParse parsed = qv::json_parse(line);
    ASSERT_TRUE(parsed.ok());
    const qv::Json& c = *parsed.value;
    qv::RequestInputs inputs;
    for (const char* name : {"equation", "initial", "K"}) inputs.emplace_back(name, qv::json_to_input(*c.find(name)));
    SolveResult r = solve_chemistry("equilibrium_ice", inputs);
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;
    const qv::OutputValue* shown = chem_ask::find_output(r, "equilibrium");
    ASSERT_NE(shown, nullptr);
    const auto& got = shown->value.as_array();
    const auto& expected = c.find("equilibrium")->as_array();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      const double e = std::stod(expected[i].as_string());
      EXPECT_NEAR(read_number(got[i]) / e, 1.0, 1e-9) << "species " << i;
    }
    ++cases;
  }
  EXPECT_GE(cases, 15);
}

}  // namespace
}  // namespace chem
