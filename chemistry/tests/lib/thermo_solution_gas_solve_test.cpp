// The van 't Hoff, theoretical-yield, formation-enthalpy, solute-mass, Raoult, van der Waals and
// rms-speed capabilities through `solve` with the chemistry model: their worked examples give the
// stated values, their documented questions are answered, bad inputs get their rejection texts,
// and an answer beyond the float range is never shown.
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "lib/chemistry.hpp"

namespace chem {
namespace {

using qv::RawInput;
using qv::RequestInputs;
using qv::SolveResult;
using chem_ask::solve_chemistry;

// Serves as the filter for the documented questions and as the count they must reach. A name here
// without a question in the model makes that test fail.
const std::set<std::string> kCapabilities = {"vant_hoff_k2",
                                             "theoretical_yield",
                                             "reaction_enthalpy_from_formation",
                                             "solute_mass_for_solution",
                                             "raoult_vapor_pressure",
                                             "van_der_waals_pressure",
                                             "rms_speed"};

// Every input as the text a user types ("298 K", "CH4", "-74.8, 0").
RequestInputs typed(std::initializer_list<std::pair<const char*, const char*>> texts) {
  // Units are part of the text, so these tests cover the reading of quantities and formulas as
  // well as the calculation. The order of the pairs is kept.
  RequestInputs inputs;
  for (const auto& [name, text] : texts) inputs.emplace_back(name, RawInput::text(text));
  return inputs;
}

std::map<std::string, double> values_of(const SolveResult& r) {
  std::map<std::string, double> values;
  for (const qv::OutputValue& v : r.values) {
    // An output shown as null is kept under its name with NaN. A lookup by name then still finds
    // it, but a numeric comparison with it fails.
    values[v.name] = v.value.is_number() ? *qv::read_decimal_float(v.value.number_text()) : std::nan("");
  }
  return values;
}

TEST(ThermoSolutionGasExamples, StatedValues) {
  struct Case {
    const char* key;
    RequestInputs inputs;
    // A row lists the outputs it cares about and need not name them all; outputs left out are not
    // checked.
    std::map<std::string, double> expected;  // to three significant digits
  };
  // The van 't Hoff row gives ln(1.8e-05) + 50000 / 8.314 * (1/298 - 1/350) = -10.93 + 3.00 =
  // -7.93. The yield row types its equation unbalanced and 0.016 kg of CH4 is 0.997 mol, giving as
  // much CO2. The enthalpy row needs its coefficients: -393.5 + 2 * -285.8 + 74.8 = -890.3 kJ. The
  // van der Waals row is 4988.7 / (0.005 - 2 * 4.267e-05) - 0.368823 * 4 / 0.005^2, about 1.015e6
  // - 5.9e4 = 9.56e5 Pa.
  const Case cases[] = {
      {"vant_hoff_k2", typed({{"K1", "1.8e-05"}, {"T1", "298 K"}, {"T2", "350 K"}, {"dH", "50000 J/mol"}}),
       {{"lnK2", -7.93}, {"K2", 3.61e-4}}},
      {"vant_hoff_k2", typed({{"K1", "0.5"}, {"T1", "400 K"}, {"T2", "500 K"}, {"dH", "-92000 J/mol"}}),
       {{"lnK2", -6.23}, {"K2", 1.98e-3}}},
      {"theoretical_yield",
       typed({{"equation", "CH4 + O2 -> CO2 + H2O"}, {"reactant", "CH4"}, {"m", "0.016 kg"}, {"product", "CO2"}}),
       {{"product_mass", 4.39e-2}, {"n_product", 0.997}}},
      {"reaction_enthalpy_from_formation",
       typed({{"equation", "CH4 + 2 O2 -> CO2 + 2 H2O"}, {"values", "-74.8, 0, -393.5, -285.8"}}),
       {{"dH_kJ", -890.0}, {"dH", -890.0e3}}},
      {"solute_mass_for_solution", typed({{"formula", "NaCl"}, {"c", "100 mol/m^3"}, {"V", "0.00025 m^3"}}),
       {{"m", 1.46e-3}, {"m_g", 1.46}}},
      {"raoult_vapor_pressure",
       typed({{"formula_solute", "C12H22O11"}, {"m_solute", "0.05 kg"}, {"formula_solvent", "H2O"},
              {"m_solvent", "0.5 kg"}, {"P0", "3173.0723684210525 Pa"}}),
       {{"P", 3.16e3}, {"dP", 16.6}}},
      {"van_der_waals_pressure",
       typed({{"n", "2 mol"}, {"V", "0.005 m^3"}, {"T", "300 K"}, {"a", "0.368823 Pa*m^6/mol^2"},
              {"b", "4.267e-05 m^3/mol"}}),
       {{"P", 9.56e5}, {"P_ideal", 9.98e5}, {"P_atm", 9.44}}},
      {"rms_speed", typed({{"formula", "N2"}, {"T", "300 K"}}), {{"u_rms", 517.0}}},
  };
  for (const Case& c : cases) {
    SolveResult r = solve_chemistry(c.key, c.inputs);
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.key << ": " << r.message;
    const auto values = values_of(r);
    for (const auto& [name, value] : c.expected) {
      // The name is asserted first because at() throws for a missing key, which would hide the
      // capability and output concerned.
      ASSERT_TRUE(values.contains(name)) << c.key << " " << name;
      // Half a percent is the largest error that rounding to three significant digits can cause:
      // 1.00 may stand for 1.005. The stated -890 kJ against the computed -890.3 lies well inside
      // it.
      EXPECT_NEAR(values.at(name), value, std::abs(value) * 5e-3) << c.key << " " << name;
    }
  }
}

// Every answered documented question of these capabilities, and each of its variants.
TEST(ThermoSolutionGasExamples, DocumentedQuestionsAreSolved) {
  // Counts requests per capability and not as one total, so a capability without any question
  // cannot hide behind the others.
  std::map<std::string, int> answered;
  for (const qv::Json& form : chemistry_model().forms) {
    const qv::Json* key = form.find("key");
    // A form without a key is skipped here. There is no filter on the form's stated outcome, so a
    // question of these capabilities that is documented as unanswerable would fail the test.
    if (!key || !kCapabilities.contains(key->as_string())) continue;
    std::vector<const qv::Json*> requests{form.find("inputs")};
    for (const qv::Json& check : form.find("checks")->as_array()) requests.push_back(check.find("inputs"));
    for (const qv::Json* given : requests) {
      RequestInputs inputs;
      for (const auto& [name, value] : given->as_object()) inputs.emplace_back(name, qv::json_to_input(value));
      SolveResult r = solve_chemistry(key->as_string(), inputs);
      EXPECT_EQ(r.outcome, qv::Outcome::Solved) << key->as_string() << " " << given->dump() << ": " << r.message;
      ++answered[key->as_string()];
    }
  }
  // The filter lets in just the names of the set, so equal sizes mean that each of them was asked
  // at least once. Whether the requests were solved is checked inside the loop.
  EXPECT_EQ(answered.size(), kCapabilities.size());
}

TEST(ThermoSolutionGasRejections, TextsOfBadInputs) {
  struct Case {
    const char* key;
    RequestInputs inputs;
    const char* text;
  };
  // The four inputs are passed as they would be typed, so a row can spoil several of them at once
  // and show which complaint comes first.
  auto yield = [](const char* equation, const char* reactant, const char* m, const char* product) {
    return typed({{"equation", equation}, {"reactant", reactant}, {"m", m}, {"product", product}});
  };
  auto enthalpy = [](const char* equation, const char* values) {
    return typed({{"equation", equation}, {"values", values}});
  };
  // The solvent's mass is fixed at 1 kg, so in these rows a complaint can only come from the
  // solute, the solvent's formula or P0.
  auto raoult = [](const char* solute, const char* m_solute, const char* solvent, const char* P0) {
    return typed({{"formula_solute", solute}, {"m_solute", m_solute}, {"formula_solvent", solvent},
                  {"m_solvent", "1 kg"}, {"P0", P0}});
  };
  // Many rows hold more than one bad input and so fix the order of the checks. K1 comes before T1
  // and T1 before T2. Numbers come before formulas and equations: m before an unreadable equation,
  // V before the unknown Qq, T before "nonsense!". An equation is balanced before its species are
  // looked up, and its arrow is required before the values are counted. In the first van der Waals
  // row n * b = 1 * 0.001 equals the volume exactly, so equality is refused too.
  const Case cases[] = {
      {"vant_hoff_k2", typed({{"K1", "0"}, {"T1", "-5 K"}, {"T2", "0 K"}, {"dH", "1 J/mol"}}),
       "K1 must be a positive number"},
      {"vant_hoff_k2", typed({{"K1", "1"}, {"T1", "-5 K"}, {"T2", "0 K"}, {"dH", "1 J/mol"}}),
       "T1 must be a positive number"},
      {"vant_hoff_k2", typed({{"K1", "1"}, {"T1", "5 K"}, {"T2", "0 K"}, {"dH", "1 J/mol"}}),
       "T2 must be a positive number"},
      {"theoretical_yield", yield("nonsense", "CH4", "0 kg", "CO2"), "m must be a positive number"},
      {"theoretical_yield", yield("CH4 + O2 -> CO2 + H2O", "CO2", "1 g", "CO2"),
       "give a reactant and a product of the equation"},
      {"theoretical_yield", yield("CH4 + O2 -> CO2 + H2O", "H2O", "1 g", "CO2"),
       "give a reactant and a product of the equation"},
      {"theoretical_yield", yield("CH4 + O2 -> CO2 + H2O", "Fe", "1 g", "Cu"), "Fe does not appear in the equation"},
      {"theoretical_yield", yield("CH4 + O2 -> CO2 + H2O", "CH4", "1 g", "Cu"), "Cu does not appear in the equation"},
      {"theoretical_yield", yield("H2 + O2 -> NaCl", "Fe", "1 g", "Cu"),
       "the equation cannot be balanced uniquely (it has no solution or several independent ones)"},
      {"reaction_enthalpy_from_formation", enthalpy("CH4 + O2 -> CO2 + H2O", "-74.8, 0, -393.5, -285.8"),
       "the equation as written is not balanced; balance it first"},
      {"reaction_enthalpy_from_formation", enthalpy("CH4 + 2 O2 -> CO2 + 2 H2O", "-74.8, 0, -393.5"),
       "give one value per species in the order written (CH4, O2, CO2, H2O)"},
      {"reaction_enthalpy_from_formation", enthalpy("CH4 + 2 O2 CO2 + 2 H2O", "-74.8, 0, -393.5"),
       "an equation needs reactants, one arrow and products"},
      {"solute_mass_for_solution", typed({{"formula", "NaCl"}, {"c", "0 mol/L"}, {"V", "0 L"}}),
       "c must be a positive number"},
      {"solute_mass_for_solution", typed({{"formula", "Qq"}, {"c", "1 mol/L"}, {"V", "-1 L"}}),
       "V must be a positive number"},
      {"solute_mass_for_solution", typed({{"formula", "SO4^2-"}, {"c", "1 mol/L"}, {"V", "1 L"}}),
       "ions are not supported: give a neutral formula"},
      {"raoult_vapor_pressure", raoult("C12H22O11", "0 g", "H2O", "0 Pa"), "P0 must be a positive number"},
      {"raoult_vapor_pressure", raoult("Qq", "-1 g", "H2O", "3 kPa"), "m_solute must be a positive number"},
      {"raoult_vapor_pressure", raoult("Qq", "1 g", "Na+", "3 kPa"),
       "'Qq' is not an element symbol with a standard atomic weight"},
      {"van_der_waals_pressure",
       typed({{"n", "1 mol"}, {"V", "0.001 m^3"}, {"T", "300 K"}, {"a", "0.1 Pa*m^6/mol^2"}, {"b", "0.001 m^3/mol"}}),
       "the volume must exceed n*b (the excluded volume)"},
      {"van_der_waals_pressure",
       typed({{"n", "0 mol"}, {"V", "0 m^3"}, {"T", "300 K"}, {"a", "0.1 Pa*m^6/mol^2"}, {"b", "0.001 m^3/mol"}}),
       "n must be a positive number"},
      {"rms_speed", typed({{"formula", "nonsense!"}, {"T", "0 K"}}), "T must be a positive number"},
      {"rms_speed", typed({{"formula", "nonsense!"}, {"T", "300 K"}}), "cannot read the formula at 'nonsense!'"},
  };
  for (const Case& c : cases) {
    SolveResult r = solve_chemistry(c.key, c.inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key << ": " << r.message;
    // The colon in front ties the match to the start of the text, so a longer text that merely
    // ends in the same words does not pass.
    EXPECT_TRUE(r.message.ends_with(std::string(": ") + c.text + ".")) << c.key << ": " << r.message;
  }
}

// An output beyond the float range is refused with its name rather than shown as a null value.
TEST(ThermoSolutionGasRejections, OverflowingOutputs) {
  // For NaCl the mass is about 1e307 * 0.0584 = 5.8e305 kg, which fits, but in grams it is 5.8e308
  // and does not. For helium the speed itself would be near 1e156 m/s, yet 3 R T / M under the
  // root already exceeds the largest double.
  const std::pair<const char*, RequestInputs> cases[] = {
      {"solute_mass_for_solution", typed({{"formula", "NaCl"}, {"c", "1e307 mol/m^3"}, {"V", "1 m^3"}})},
      {"theoretical_yield",
       typed({{"equation", "CH4 + O2 -> CO2 + H2O"}, {"reactant", "CH4"}, {"m", "1e306 kg"}, {"product", "CO2"}})},
      {"rms_speed", typed({{"formula", "He"}, {"T", "1.7976931348623157e308 K"}})},
  };
  for (const auto& [key, inputs] : cases) {
    SolveResult r = solve_chemistry(key, inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << key;
    // The phrase is searched for anywhere in the message because the text before it varies with
    // the output. The output's name is therefore not checked here.
    EXPECT_NE(r.message.find("lies beyond the range of numbers that can be computed."), std::string::npos)
        << key << ": " << r.message;
  }
}

// K2 beyond the float range: ln K2, the answer, is shown, and K2 is absent.
TEST(ThermoSolutionGasRejections, VantHoffOverflowKeepsLnK2) {
  // With K1 = 1 its logarithm is 0, so ln K2 = 4e6 / 8.314 * (1/200 - 1/300), about 801.8. The
  // exponential of a double overflows above about 709.8, so K2 has no finite value while its
  // logarithm is an ordinary number.
  const RequestInputs inputs = typed({{"K1", "1"}, {"T1", "300 K"}, {"T2", "200 K"}, {"dH", "-4000000 J/mol"}});
  SolveResult r = solve_chemistry("vant_hoff_k2", inputs);
  ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;
  // The single value of the result is ln K2 and not K2. The tolerance is absolute and tight, about
  // 1e-12 of the value, so the gas constant has to match in its later digits as well.
  EXPECT_NEAR(*r.value, 4e6 / 8.31446261815324 * (1.0 / 200.0 - 1.0 / 300.0), 1e-9);
  // Two entries are required, so the overflowing K2 keeps its place at the front as a null instead
  // of being dropped from the list.
  ASSERT_EQ(r.values.size(), 2u);
  EXPECT_TRUE(r.values[0].value.is_null());
  // The other direction makes K2 underflow to 0.0, which is still shown.
  SolveResult tiny = solve_chemistry("vant_hoff_k2",
                                     typed({{"K1", "1"}, {"T1", "200 K"}, {"T2", "300 K"}, {"dH", "-4000000 J/mol"}}));
  ASSERT_EQ(tiny.outcome, qv::Outcome::Solved) << tiny.message;
  // Swapping the temperatures turns the logarithm into about -801.8, and its exponential, near
  // 1e-348, is below the smallest positive double. The comparison with 0.0 also shows that K2 is a
  // number, since a null would come back from values_of as NaN.
  EXPECT_EQ(values_of(tiny).at("K2"), 0.0);
}

}  // namespace
}  // namespace chem
