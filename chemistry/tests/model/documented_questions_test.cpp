// The documented questions of the chemistry pack as a whole: every check variant is its question
// with one value rewritten and one input changed, every request solves, and each unanswered
// question's outcome is what `solve` gives for what that question states.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ask/ask.hpp"
#include "engine/engine.hpp"
#include "ask_chemistry.hpp"
#include "model/model.hpp"
#include "question_layout.hpp"

namespace chem {
namespace {

using chem_ask::solve_json;

std::vector<std::size_t> differing_tokens(const std::string& a, const std::string& b) {
  const qv::ask::Tokens x = qv::ask::tokenize_text(a);
  const qv::ask::Tokens y = qv::ask::tokenize_text(b);
  if (x.size() != y.size()) return {};
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i].written != y[i].written) at.push_back(i);
  }
  return at;
}

const qv::Json* form_of(const std::string& q) {
  for (const qv::Json& form : chemistry_model().forms) {
    if (form.find("q")->as_string() == q) return &form;
  }
  return nullptr;
}

// A variant that rewrote two values, or none, confirms no value position of its question: the
// question would be read with its values fixed. A variant may rewrite a word that is no input
// (a spectator's formula, a time's subscript), which changes no input and so confirms and refutes
// nothing; the two that do are named, every other variant changes exactly one input.
TEST(DocumentedQuestionsAsOne, EachVariantRewritesOneTokenAndAtMostOneInput) {
  std::size_t variants = 0;
  std::vector<std::string> changing_no_input;
  for (const qv::Json& form : chemistry_model().forms) {
    if (form.find("outcome")->as_string() != "SOLVED") continue;
    const std::string& q = form.find("q")->as_string();
    const qv::Json& inputs = *form.find("inputs");
    for (const qv::Json& check : form.find("checks")->as_array()) {
      ++variants;
      const std::string& variant = check.find("q")->as_string();
      const std::vector<std::size_t> at = differing_tokens(q, variant);
      if (at.size() != 1) {
        ADD_FAILURE() << "not one token rewritten:\n  " << q << "\n  " << variant;
        continue;
      }
      EXPECT_NE(qv::ask::tokenize_text(variant)[at[0]].kind, qv::ask::TokenKind::Punct) << variant;
      int changed = 0;
      for (const auto& [name, value] : inputs.as_object()) {
        const qv::Json* other = check.find("inputs")->find(name);
        if (!other || other->dump() != value.dump()) ++changed;
      }
      EXPECT_LE(changed, 1) << variant;
      EXPECT_EQ(check.find("inputs")->as_object().size(), inputs.as_object().size()) << variant;
      if (changed == 0) changing_no_input.push_back(variant);
    }
  }
  EXPECT_EQ(variants, chem_tests::question_layout().checks);
  EXPECT_EQ(changing_no_input,
            (std::vector<std::string>{
                "What is the molar solubility of PbI2 in 0.050 M Pb(NO3)3 (Ksp = 9.8e-9)?",
                "For A -> B -> C with k1 = 0.10 s^-1, k2 = 0.050 s^-1 and [A]1 = 1.0 M, what is the concentration "
                "of the intermediate B after 10 s?"}));
}

// Every capability of the dispatcher has one to three answered documented questions, and every
// answered question names a capability of the dispatcher.
TEST(DocumentedQuestionsAsOne, EveryCapabilityHasOneToThreeAnsweredQuestions) {
  std::map<std::string, int> answered;
  for (const qv::Json& form : chemistry_model().forms) {
    if (form.find("outcome")->as_string() == "SOLVED") ++answered[form.find("key")->as_string()];
  }
  for (std::string_view id : dispatch_ids()) {
    const auto found = answered.find(std::string(id));
    ASSERT_NE(found, answered.end()) << id;
    EXPECT_GE(found->second, 1) << id;
    EXPECT_LE(found->second, 3) << id;
    answered.erase(found);
  }
  EXPECT_TRUE(answered.empty()) << (answered.empty() ? "" : answered.begin()->first);
}

TEST(DocumentedQuestionsAsOne, EveryRequestSolves) {
  std::size_t solved = 0, answered = 0;
  for (const qv::Json& form : chemistry_model().forms) {
    if (form.find("outcome")->as_string() != "SOLVED") continue;
    ++answered;
    const std::string& key = form.find("key")->as_string();
    std::vector<const qv::Json*> requests{form.find("inputs")};
    for (const qv::Json& check : form.find("checks")->as_array()) requests.push_back(check.find("inputs"));
    for (const qv::Json* given : requests) {
      const qv::SolveResult r = solve_json(key, *given);
      EXPECT_EQ(r.outcome, qv::Outcome::Solved) << key << " " << given->dump() << ": " << r.message;
      ++solved;
    }
  }
  EXPECT_EQ(solved, answered + chem_tests::question_layout().checks);
}

// The request each unanswered question states, with nothing it leaves out: a value the question
// does not give stays missing, and one it gives wrong is passed as written.
TEST(DocumentedQuestionsAsOne, UnansweredOutcomesAreWhatSolveGives) {
  struct Case {
    const char* q;
    const char* key;
    const char* inputs;
  };
  const Case cases[] = {
      {"How many atoms of N are in 10.0 g of CO2?", "atoms_of_element",
       R"J({"formula": "CO2", "element": "N", "m": "10.0 g"})J"},
      {"Balance the equation H2 + O2 -> NaCl.", "balance_equation", R"J({"equation": "H2 + O2 -> NaCl"})J"},
      {"What is the boiling point change of a 0.50 mol/kg solution with Kb = 0.512 K·kg/mol?",
       "boiling_point_elevation", R"J({"K": 0.512, "b": 0.5})J"},
      {"ΔH = -50 kJ/mol and ΔS = 100 J/(mol·K). At what temperature does the reaction become spontaneous?",
       "crossover_temperature", R"J({"dH": "-50 kJ/mol", "dS": "100 J/(mol*K)"})J"},
      {"What is the degree of unsaturation of C2H7?", "degree_of_unsaturation", R"J({"formula": "C2H7"})J"},
      {"A cell has E° = 1.10 V. What is ΔG°?", "delta_g_from_cell_potential", R"J({"E": "1.10 V"})J"},
      {"For N2O4 ⇌ 2 NO2, Kc = 4.6e-3. Initially [N2O4] = 0.10 M. What are the equilibrium concentrations?",
       "equilibrium_ice", R"J({"equation": "N2O4 ⇌ 2 NO2", "K": 4.6e-3})J"},
      {"What is the freezing point change of a 0.50 mol/kg solution with Kf = 1.86 K·kg/mol?",
       "freezing_point_depression", R"J({"K": 1.86, "b": 0.5})J"},
      {"Kc = 4.0 at 500 K. Find Kp.", "kp_from_kc", R"J({"Kc": 4.0, "T": "500 K"})J"},
      {"For H2 + O2 -> H2O, 4.0 g of H2 react with oxygen. Which is the limiting reagent and what mass of H2O forms?",
       "limiting_reagent", R"J({"equation": "H2 + O2 -> H2O", "reactant_a": "H2", "m_a": "4.0 g", "product": "H2O"})J"},
      {"What is the mass percent of Cl in H2SO4?", "mass_percent", R"J({"formula": "H2SO4", "element": "Cl"})J"},
      // Xy2O reads as no formula, so the question gives none.
      {"What is the molar mass of Xy2O?", "molar_mass", R"J({})J"},
      {"The empirical formula is CH2O and the molar mass is 100 g/mol. Find the molecular formula.",
       "molecular_formula", R"J({"empirical": "CH2O", "M": "100 g/mol"})J"},
      {"How many moles are in -5 g of H2O?", "moles_from_mass", R"J({"formula": "H2O", "m": "-5 g"})J"},
      {"What is the osmotic pressure of 0.150 M NaCl at 310 K?", "osmotic_pressure",
       R"J({"c": "0.150 mol/L", "T": "310 K"})J"},
      {"A gas has mole fraction 1.5 in a mixture at 2.0 atm. What is its partial pressure?", "partial_pressure",
       R"J({"x": 1.5, "P_total": "2.0 atm"})J"},
      {"What is the pH of a 0.020 M strong base?", "ph_strong_base", R"J({"c": "0.020 mol/L"})J"},
      {"Using enthalpies of formation CH4 = -74.8, O2 = 0, CO2 = -393.5, H2O = -285.8 (kJ/mol), find ΔH° for "
       "CH4 + O2 -> CO2 + H2O.",
       "reaction_enthalpy_from_formation",
       R"J({"equation": "CH4 + O2 -> CO2 + H2O", "values": "-74.8, 0, -393.5, -285.8"})J"},
      {"For CH4 + O2 -> CO2 + H2O, what mass of CO2 is produced from methane?", "theoretical_yield",
       R"J({"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "product": "CO2"})J"},
      {"25.0 mL of 0.100 M HCl is titrated with 0.100 M NaOH. What is the pH?", "titration_ph_strong_acid_strong_base",
       R"J({"c_a": "0.100 mol/L", "V_a": "25.0 mL", "c_b": "0.100 mol/L"})J"},
      {"A zero-order reaction has k = 0.0020 M/s. If [A]0 = 0.50 M, what is the concentration after 1000 s?",
       "zero_order_concentration", R"J({"A0": "0.50 mol/L", "k": "0.0020 mol/(L*s)", "t": "1000 s"})J"},
  };
  std::size_t solve_outcomes = 0;
  for (const qv::Json& form : chemistry_model().forms) {
    const std::string& outcome = form.find("outcome")->as_string();
    solve_outcomes += outcome == "INVALID_INPUT" || outcome == "NEEDS_INPUT";
  }
  EXPECT_EQ(solve_outcomes, std::size(cases));
  for (const Case& c : cases) {
    const qv::Json* form = form_of(c.q);
    ASSERT_NE(form, nullptr) << c.q;
    qv::JsonParse given = qv::json_parse(c.inputs);
    ASSERT_TRUE(given.ok()) << c.inputs;
    const qv::SolveResult r = solve_json(c.key, *given.value);
    EXPECT_EQ(outcome_word(r.outcome), form->find("outcome")->as_string()) << c.q << ": " << r.message;
  }
}

}  // namespace
}  // namespace chem
