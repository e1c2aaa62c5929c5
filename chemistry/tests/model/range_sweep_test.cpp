// Every capability driven with inputs at the ends of the float range, starting from its documented
// requests: zero, the smallest subnormal, the smallest normal, huge values, the largest float and
// their negatives, one input at a time, all at once and in seeded mixtures. Whatever the inputs, the
// answer is an outcome the user can act on: never the engine-defect sentence and never the runtime's
// "math domain error", and a SOLVED answer always carries its primary output, with no output that
// left the float range shown as null or subnormal.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "capability_count.hpp"
#include "pack/pack.hpp"

namespace chem {
namespace {

using chem_ask::solve_json;
using qv::Json;

constexpr double kExtremes[] = {0.0,     -0.0,   5e-324, -5e-324, DBL_MIN, 1e-300, 1e-30,   1e30,
                                1e300,   1e308,  DBL_MAX, -1.0,   -1e308, -DBL_MAX, 1e-9,   1e9};

// The first documented request of every capability.
std::vector<const Json*> first_requests() {
  std::vector<const Json*> forms;
  std::set<std::string> seen;
  for (const Json& form : chemistry_model().forms) {
    const Json* key = form.find("key");
    if (key && seen.insert(key->as_string()).second) forms.push_back(&form);
  }
  return forms;
}

// The names of the form's inputs that hold a number.
std::vector<std::string> number_inputs(const Json& inputs) {
  std::vector<std::string> names;
  for (const auto& [name, value] : inputs.as_object()) {
    if (value.is_number()) names.push_back(name);
  }
  return names;
}

Json with(Json inputs, const std::string& name, double value) {
  inputs.set(name, Json::number(value));
  return inputs;
}

// The capabilities whose outputs can be exactly zero as they should (equal rate constants, rates,
// pressures or temperatures, a zero potential, Gibbs energy or enthalpy; a subnormal one gives a
// ln K or a Gibbs energy of 0, off by far less than the float range resolves); at the sweep's
// inputs every other capability's outputs are nonzero, so a 0.0 there could only be an underflow
// shown as a value.
const std::set<std::string> kZeroPossible = {
    "activation_energy", "calorimetry_heat", "clausius_clapeyron_enthalpy", "delta_g_from_cell_potential",
    "enthalpy_from_calorimetry", "heat_from_reaction_mass", "k_from_cell_potential", "k_from_delta_g",
    "reaction_order_from_rates"};

// The answer is no engine defect, names no runtime error, and a SOLVED one has its primary output.
void expect_sound(const std::string& key, const Json& inputs) {
  qv::SolveResult r = solve_json(key, inputs);
  SCOPED_TRACE(key + " " + inputs.dump() + ": " + std::string(qv::outcome_word(r.outcome)) + " " + r.message);
  EXPECT_EQ(r.message.find("Internal error"), std::string::npos);
  EXPECT_EQ(r.message.find("math domain error"), std::string::npos);
  if (r.outcome != qv::Outcome::Solved) return;
  const qv::Procedure* procedure = qv::find_procedure(chemistry_model().procedures, key);
  ASSERT_NE(procedure, nullptr);
  const qv::OutputValue* primary = chem_ask::find_output(r, procedure->primary);
  ASSERT_NE(primary, nullptr);
  EXPECT_FALSE(primary->value.is_null());
  // An output that left the float range is absent, never null, and no number shown is subnormal
  // (digits it does not have).
  const auto normal_or_zero = [](const Json& v) {
    if (!v.is_number()) return true;
    const double x = std::fabs(*v.as_double());
    return x == 0.0 || x >= DBL_MIN;
  };
  const bool zero_possible = kZeroPossible.contains(key);
  for (const qv::OutputValue& v : r.values) {
    EXPECT_FALSE(v.value.is_null()) << v.name;
    if (!zero_possible && v.value.is_number()) {
      EXPECT_NE(*v.value.as_double(), 0.0) << v.name;
    }
    EXPECT_TRUE(normal_or_zero(v.value)) << v.name;
    if (!v.value.is_array()) continue;
    for (const Json& item : v.value.as_array()) EXPECT_TRUE(normal_or_zero(item)) << v.name;
  }
}

TEST(RangeSweep, OneInputAtATime) {
  const std::vector<const Json*> forms = first_requests();
  ASSERT_EQ(forms.size(), chem_tests::kCapabilityCount);
  for (const Json* form : forms) {
    const std::string key = form->find("key")->as_string();
    const Json& inputs = *form->find("inputs");
    for (const std::string& name : number_inputs(inputs)) {
      for (double x : kExtremes) expect_sound(key, with(inputs, name, x));
    }
    // A list of numbers, one element at a time.
    for (const auto& [name, value] : inputs.as_object()) {
      if (!value.is_array()) continue;
      for (std::size_t i = 0; i < value.as_array().size(); ++i) {
        for (double x : kExtremes) {
          Json changed = inputs;
          changed.find(name)->as_array()[i] = Json::number(x);
          expect_sound(key, changed);
        }
      }
    }
  }
}

TEST(RangeSweep, AllInputsAtOnceAndMixtures) {
  std::mt19937 rng(36);
  for (const Json* form : first_requests()) {
    const std::string key = form->find("key")->as_string();
    const Json& inputs = *form->find("inputs");
    const std::vector<std::string> names = number_inputs(inputs);
    if (names.empty()) continue;
    for (double x : kExtremes) {
      Json all = inputs;
      for (const std::string& name : names) all = with(all, name, x);
      expect_sound(key, all);
    }
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kExtremes) - 1);
    for (int round = 0; round < 24; ++round) {
      Json mixed = inputs;
      for (const std::string& name : names) {
        if (rng() % 3 != 0) mixed = with(mixed, name, kExtremes[pick(rng)]);
      }
      expect_sound(key, mixed);
    }
  }
}

// A subnormal number holds fewer digits than were written, so no answer is computed from one: every
// numeric input of every capability, of every kind, given 3e-320 in its SI unit (as text, and as a
// JSON number in SI), or a list with one such entry, is refused with the sentence of 1e-400. A
// whole-number input is refused as not whole.
TEST(RangeSweep, SubnormalInputsAreRefusedOnEveryKind) {
  const qv::Model& model = chemistry_model();
  std::set<std::string> kinds_seen, kinds_declared;
  int refused = 0;
  for (const Json* form : first_requests()) {
    const std::string key = form->find("key")->as_string();
    const qv::Procedure* procedure = qv::find_procedure(model.procedures, key);
    ASSERT_NE(procedure, nullptr) << key;
    const Json& inputs = *form->find("inputs");
    for (const qv::InputSpec& spec : procedure->inputs) {
      const std::string type = spec.type.word();
      if (type != "number" && type != "vector" && type != "integer") continue;
      kinds_declared.insert(type + " " + spec.kind);
      if (!inputs.find(spec.symbol)) continue;
      kinds_seen.insert(type + " " + spec.kind);
      const auto kind = model.kinds.find(spec.kind);
      const bool si = kind != model.kinds.end();
      const std::string written = si ? "3e-320 " + kind->second.unit : "3e-320";
      const std::string sentence = std::string(" is too small: numbers below about 1e-308") + (si ? " (in SI units)" : "") +
                                   " cannot be computed with.";
      struct Given {
        Json value;
        std::string message;
      };
      std::vector<Given> given;
      if (type == "number") {
        given.push_back({Json::string(written), spec.symbol + "='" + written + "'" + sentence});
        given.push_back({Json::number(3e-320), spec.symbol + "=3e-320" + sentence});
      } else if (type == "integer") {
        given.push_back({Json::string(written), spec.symbol + ": expected a whole number written exactly, got '" + written + "'."});
      } else {
        given.push_back({Json::string("1, 3e-320"), spec.symbol + "='1, 3e-320' holds a number that is too small: "
                                                                "numbers below about 1e-308 cannot be computed with."});
      }
      for (const Given& g : given) {
        Json changed = inputs;
        changed.set(spec.symbol, g.value);
        qv::SolveResult r = solve_json(key, changed);
        EXPECT_EQ(qv::outcome_word(r.outcome), "INVALID_INPUT") << key << " " << changed.dump();
        EXPECT_EQ(r.message, g.message) << key << " " << changed.dump();
        ++refused;
      }
    }
  }
  EXPECT_EQ(kinds_seen, kinds_declared);
  EXPECT_GT(refused, 400);
}

// The answers the range rule keeps: a finite primary beside a secondary output beyond the range.
TEST(RangeSweep, FinitePrimaryKeptBesideAnAbsentSecondary) {
  struct Case {
    const char* key;
    qv::RequestInputs inputs;
    const char* primary;
    double value;
    const char* absent;
  };
  const Case cases[] = {
      // An ordinary combustion at room temperature: ln K = 850.8, K beyond the float range.
      {"k_from_delta_g", chem_ask::numbers({{"dG", -2108000.0}, {"T", 298.0}}), "lnK", 2108000.0 / (8.31446261815324 * 298.0), "K"},
      {"k_from_cell_potential", chem_ask::numbers({{"n", 1.0}, {"E", 30.0}, {"T", 298.0}}), "lnK",
       96485.33212331001 * 30.0 / (8.31446261815324 * 298.0), "K"},
      {"vant_hoff_k2", chem_ask::numbers({{"K1", 1e300}, {"T1", 298.0}, {"T2", 350.0}, {"dH", 500000.0}}), "lnK2",
       std::log(1e300) - 500000.0 / 8.31446261815324 * (1.0 / 350.0 - 1.0 / 298.0), "K2"},
  };
  for (const Case& c : cases) {
    qv::SolveResult r = chem_ask::solve_chemistry(c.key, c.inputs);
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.key << ": " << r.message;
    EXPECT_NEAR(chem_ask::read_output(r, c.primary), c.value, 1e-12 * c.value) << c.key;
    EXPECT_EQ(*r.value, chem_ask::read_output(r, c.primary)) << c.key;
    EXPECT_EQ(chem_ask::find_output(r, c.absent), nullptr) << c.key;
  }
  // Up to ln K of about 709.78, K is still a float and is shown.
  qv::SolveResult near = chem_ask::solve_chemistry("k_from_cell_potential",
                                                   chem_ask::numbers({{"n", 1.0}, {"E", 18.2}, {"T", 298.0}}));
  ASSERT_EQ(near.outcome, qv::Outcome::Solved) << near.message;
  EXPECT_NEAR(chem_ask::read_output(near, "K"), std::exp(chem_ask::read_output(near, "lnK")), 1e295);
}

// One out-of-range rule everywhere: a primary that falls below the float range, to a subnormal or to
// an exact 0.0 that only an underflow explains, is refused naming it; a secondary that leaves the range, below or above, is absent from the answer beside the
// primary, never null or 0.0; a value that overflows inside the computation is refused, never
// left to make the answer a false 0.
TEST(RangeSweep, OneOutOfRangeRule) {
  const auto below = [](const char* output) {
    return std::string("the result ") + output +
           " is below about 1e-308 in SI units, too small for the range of numbers that can be computed.";
  };
  using chem_ask::typed;
  struct Refused {
    const char* key;
    qv::RequestInputs inputs;
    std::string text;  // the message after the capability's name
  };
  const Refused refused[] = {
      // A after 5 h is about 1e-779 and B about 2e-388.
      {"consecutive_first_order", typed({{"A0", "1 mol/L"}, {"k1", "0.1 1/s"}, {"k2", "0.05 1/s"}, {"t", "5 h"}}),
       below("B")},
      {"combined_gas_final_temperature",
       typed({{"P1", "1 atm"}, {"V1", "1 L"}, {"T1", "300 K"}, {"P2", "1e-300 Pa"}, {"V2", "1e-10 L"}}), below("T2")},
      {"dalton_mixture", typed({{"moles", "1, 0.75"}, {"P_total", "3e-308 Pa"}}), below("partial_pressures")},
      {"boyle_final_volume", chem_ask::numbers({{"P1", 1e-300}, {"V1", 0.002}, {"P2", 303975.0}}), below("V2")},
      {"dilution_volume", chem_ask::numbers({{"c1", 12000.0}, {"c2", 1e-300}, {"V2", 1e-10}}), below("V1")},
      {"mole_fraction",
       typed({{"formula_solute", "H2O"}, {"m_solute", "1e-10 kg"}, {"formula_solvent", "H2O"}, {"m_solvent", "1e300 kg"}}),
       below("x_solute")},
      {"calorimetry_heat", chem_ask::numbers({{"m", 1e-10}, {"c", 1e-300}, {"T1", 293.15}, {"T2", 353.15}}), below("q")},
      // E = h c / lam, lam = h c / E and T = dH / dS underflow to 0.0, which the inputs cannot make them.
      {"photon_energy", typed({{"lam", "1e300 m"}}), below("E")},
      {"photon_wavelength", typed({{"E", "1e300 J"}}), below("lam")},
      {"crossover_temperature", chem_ask::numbers({{"dH", 1e-300}, {"dS", 1e100}}), below("T")},
      {"k_from_delta_g", chem_ask::numbers({{"dG", -33000.0}, {"T", 1e308}}),
       "the inputs lie beyond the range of numbers that can be computed: a value in the computation became too "
       "large."},
  };
  for (const Refused& c : refused) {
    const qv::Procedure* procedure = qv::find_procedure(chemistry_model().procedures, c.key);
    ASSERT_NE(procedure, nullptr) << c.key;
    qv::SolveResult r = chem_ask::solve_chemistry(c.key, c.inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key << ": " << r.message;
    EXPECT_EQ(r.message, procedure->name + ": " + c.text) << c.key;
  }
  // Subnormal inputs, which once reached the checks as values of a few bits, are refused as inputs.
  const struct {
    const char* key;
    qv::RequestInputs inputs;
    const char* text;
  } subnormal_inputs[] = {
      {"activation_energy", typed({{"k1", "1"}, {"T1", "4.9e-324 K"}, {"k2", "2"}, {"T2", "300 K"}}),
       "T1='4.9e-324 K'"},
      {"crossover_temperature", typed({{"dH", "4.9e-324 J/mol"}, {"dS", "100 J/(mol*K)"}}), "dH='4.9e-324 J/mol'"},
      {"ksp_molar_solubility", typed({{"Ksp", "1e-320"}, {"x", "3"}, {"y", "3"}}), "Ksp='1e-320'"},
      {"ph_from_hydronium", typed({{"h", "4.9e-324 mol/L"}}), "h='4.9e-324 mol/L'"},
      {"ph_weak_acid", chem_ask::numbers({{"Ka", 5e-324}, {"c", 100.0}}), "Ka=5e-324"},
  };
  for (const auto& c : subnormal_inputs) {
    qv::SolveResult r = chem_ask::solve_chemistry(c.key, c.inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key << ": " << r.message;
    EXPECT_TRUE(r.message.starts_with(std::string(c.text) + " is too small: numbers below about 1e-308"))
        << c.key << ": " << r.message;
  }
  struct Kept {
    const char* key;
    qv::RequestInputs inputs;
    std::vector<std::string> shown;
  };
  const Kept kept[] = {
      // At 2 h A is about 2e-310: absent beside B and C.
      {"consecutive_first_order", typed({{"A0", "1 mol/L"}, {"k1", "0.1 1/s"}, {"k2", "0.05 1/s"}, {"t", "2 h"}}),
       {"B", "C"}},
      // Ea about 1.8e-307 J/mol, in range; Ea in kJ/mol below it.
      {"activation_energy", chem_ask::numbers({{"k1", 1.0}, {"T1", 1e-292}, {"k2", 1.0000000000000002}, {"T2", 1.0}}),
       {"Ea"}},
      // An absorbance of 3e26: the transmittance underflows to 0.0 and is absent.
      {"beer_lambert_absorbance", chem_ask::numbers({{"eps", 1500.0}, {"l", 0.01}, {"c", 1e30}}), {"A"}},
  };
  for (const Kept& c : kept) {
    qv::SolveResult r = chem_ask::solve_chemistry(c.key, c.inputs);
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.key << ": " << r.message;
    EXPECT_EQ(chem_ask::output_names(r), c.shown) << c.key;
  }
}

// A zero denominator in a written coefficient is the user's typo in every equation capability.
TEST(RangeSweep, ZeroDenominatorInAnEquation) {
  int equations = 0;
  for (const Json* form : first_requests()) {
    const Json* equation = form->find("inputs")->find("equation");
    if (!equation) continue;
    ++equations;
    Json inputs = *form->find("inputs");
    inputs.set("equation", Json::string("2/0 " + equation->as_string()));
    const std::string key = form->find("key")->as_string();
    qv::SolveResult r = solve_json(key, inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << key;
    EXPECT_TRUE(r.message.ends_with(": the coefficient '2/0' has a zero denominator.")) << key << ": " << r.message;
  }
  EXPECT_EQ(equations, 6);
}

}  // namespace
}  // namespace chem
