// The documented questions of groups of capabilities as requests: each documented request and
// each of its check variants is solved, and every variant changes the request.

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

// The two groups of capabilities whose documented requests these tests solve.
const std::set<std::string> kThermoSolutionGasCapabilities = {
    "vant_hoff_k2",           "theoretical_yield",     "reaction_enthalpy_from_formation", "solute_mass_for_solution",
    "raoult_vapor_pressure", "van_der_waals_pressure", "rms_speed"};
const std::set<std::string> kEnergyGasThermoCapabilities = {
    "k_from_delta_g",     "k_from_cell_potential", "ideal_gas_volume",  "ideal_gas_temperature",
    "ideal_gas_pressure", "ideal_gas_moles",       "ideal_gas_mass",    "graham_rate_ratio",
    "graham_molar_mass",  "hydronium_from_ph",     "hydrogen_transition_wavelength",
    "heat_from_reaction_mass", "gibbs_free_energy", "enthalpy_from_calorimetry"};

// Every answered documented question of these capabilities, and each of its variants.
TEST(ThermoSolutionGasExamples, DocumentedQuestionsAreSolved) {
  std::map<std::string, int> answered;
  for (const qv::Json& form : chemistry_model().forms) {
    const qv::Json* key = form.find("key");
    if (!key || !kThermoSolutionGasCapabilities.contains(key->as_string())) continue;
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
  EXPECT_EQ(answered.size(), kThermoSolutionGasCapabilities.size());
}

TEST(EnergyGasThermoQuestions, DocumentedRequestsAndVariantsAreSolved) {
  std::map<std::string, int> questions;
  for (const qv::Json& form : chemistry_model().forms) {
    const qv::Json* key = form.find("key");
    if (!key || !kEnergyGasThermoCapabilities.contains(key->as_string())) continue;
    ++questions[key->as_string()];
    std::vector<const qv::Json*> requests{form.find("inputs")};
    for (const qv::Json& check : form.find("checks")->as_array()) requests.push_back(check.find("inputs"));
    for (const qv::Json* given : requests) {
      qv::SolveResult r = solve_json(key->as_string(), *given);
      EXPECT_EQ(r.outcome, qv::Outcome::Solved) << key->as_string() << " " << given->dump() << ": " << r.message;
    }
  }
  // One to three documented questions per capability.
  ASSERT_EQ(questions.size(), kEnergyGasThermoCapabilities.size());
  for (const auto& [key, count] : questions) {
    EXPECT_GE(count, 1) << key;
    EXPECT_LE(count, 3) << key;
  }
}

// A check variant differs from its question in exactly one value, so it must give another request.
TEST(EnergyGasThermoQuestions, EveryVariantChangesTheRequest) {
  for (const qv::Json& form : chemistry_model().forms) {
    const qv::Json* key = form.find("key");
    if (!key || !kEnergyGasThermoCapabilities.contains(key->as_string())) continue;
    for (const qv::Json& check : form.find("checks")->as_array()) {
      int changed = 0;
      for (const auto& [name, value] : form.find("inputs")->as_object()) {
        if (check.find("inputs")->find(name)->dump() != value.dump()) ++changed;
      }
      EXPECT_EQ(changed, 1) << check.find("q")->as_string();
      EXPECT_NE(check.find("q")->as_string(), form.find("q")->as_string());
    }
  }
}

}  // namespace
}  // namespace chem
