// The documented questions of the equilibrium-constant, ideal-gas, Graham, hydronium, hydrogen
// transition and reaction-energy capabilities: each question's documented request, and each of its
// variants with one value changed, is answered through `solve`, and so is each worked example.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "ask_chemistry.hpp"
#include "lib/chemistry.hpp"

namespace chem {
namespace {

const std::set<std::string> kCapabilities = {
    "k_from_delta_g",     "k_from_cell_potential", "ideal_gas_volume",  "ideal_gas_temperature",
    "ideal_gas_pressure", "ideal_gas_moles",       "ideal_gas_mass",    "graham_rate_ratio",
    "graham_molar_mass",  "hydronium_from_ph",     "hydrogen_transition_wavelength",
    "heat_from_reaction_mass", "gibbs_free_energy", "enthalpy_from_calorimetry"};

using chem_ask::solve_json;

TEST(EnergyGasThermoQuestions, DocumentedRequestsAndVariantsAreSolved) {
  std::map<std::string, int> questions;
  for (const qv::Json& form : chemistry_model().forms) {
    const qv::Json* key = form.find("key");
    if (!key || !kCapabilities.contains(key->as_string())) continue;
    ++questions[key->as_string()];
    std::vector<const qv::Json*> requests{form.find("inputs")};
    for (const qv::Json& check : form.find("checks")->as_array()) requests.push_back(check.find("inputs"));
    for (const qv::Json* given : requests) {
      qv::SolveResult r = solve_json(key->as_string(), *given);
      EXPECT_EQ(r.outcome, qv::Outcome::Solved) << key->as_string() << " " << given->dump() << ": " << r.message;
    }
  }
  // One to three documented questions per capability.
  ASSERT_EQ(questions.size(), kCapabilities.size());
  for (const auto& [key, count] : questions) {
    EXPECT_GE(count, 1) << key;
    EXPECT_LE(count, 3) << key;
  }
}

// A check variant differs from its question in exactly one value, so it must give another request.
TEST(EnergyGasThermoQuestions, EveryVariantChangesTheRequest) {
  for (const qv::Json& form : chemistry_model().forms) {
    const qv::Json* key = form.find("key");
    if (!key || !kCapabilities.contains(key->as_string())) continue;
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
