// What a chemistry question asks for, as its asking words tell it, and which capabilities give it:
// the kind of a quantity, the symbol or name of one of no dimension, or nothing where the words
// tell no quantity or one that may be of two kinds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ask/ask.hpp"
#include "model/model.hpp"

namespace chem {
namespace {

// Which capabilities give the asked quantity: each of `giving`, none of `not_giving`.
void expect_given(const qv::Model& model, const std::string& question, const qv::ask::AskedQuantity& asked,
                  const std::vector<std::string>& giving, const std::vector<std::string>& not_giving) {
  for (const auto& [keys, gives] : {std::pair{&giving, true}, std::pair{&not_giving, false}}) {
    for (const std::string& key : *keys) {
      const qv::Procedure* procedure = qv::find_procedure(model.procedures, key);
      ASSERT_NE(procedure, nullptr) << key;
      EXPECT_EQ(qv::ask::gives_asked_quantity(model, *procedure, asked), gives) << question << " / " << key;
    }
  }
}

struct Case {
  std::string question;
  std::string kind, symbol, name;  // all empty: nothing is told
  std::vector<std::string> giving, not_giving;
};

TEST(AskedQuantity, TheAskingWordsTellTheQuantityAndTheCapabilitiesThatGiveIt) {
  const Case cases[] = {
      // A kind, by a kind's name, the model's word for it, a unit or a phrase of "how".
      {"How many mol are in 4.11 g of CH4?", "amount", "", "", {"moles_from_mass"}, {"reaction_enthalpy_from_formation"}},
      {"Find the number of moles of an ideal gas with a volume of 1.95 L at 2.5 atm and 75°C.", "amount", "", "",
       {"ideal_gas_moles", "ideal_gas_mass"}, {"molar_mass_from_gas_sample"}},
      {"Calculate the temperature at which 2.5 mol of hydrogen sulfide exerts 2.00 atm in a 34.0 L vessel.",
       "temperature", "", "", {"ideal_gas_temperature", "crossover_temperature"}, {"molar_mass_from_gas_sample"}},
      {"A student follows a first-order reaction (k = 0.00053 min^-1) from 0.0500 mol L^-1. After how long will the "
       "student find 0.019 mol L^-1?",
       "time", "", "", {"first_order_time"}, {"first_order_concentration"}},
      {"What volume of 3.00 M solution is diluted to 1000. mL to give 0.500 M?", "volume", "", "",
       {"dilution_volume"}, {"solute_mass_for_solution", "dilution_final_concentration"}},
      {"How many mL of 0.100 M NaOH neutralize 25.0 mL of 0.200 M HCl?", "volume", "", "",
       {"titration_equivalence_volume"}, {"titration_ph_strong_acid_strong_base"}},
      {"How much 1.50 M nitric acid is needed to make 500. mL of 0.250 M nitric acid?", "volume", "", "",
       {"dilution_volume"}, {"titration_ph_strong_acid_strong_base"}},
      {"How much energy is needed to warm 75.0 g of lead (c = 0.129 J/(g·K)) from 295 K to 330 K?", "energy", "", "",
       {"calorimetry_heat"}, {"delta_g_from_k"}},
      {"What amount of heat is released when 10.0 g of C2H5OH burns? ΔH = -1367 kJ/mol.", "energy", "", "",
       {"heat_from_reaction_mass"}, {"gibbs_free_energy"}},
      {"What pressure did a gas have in 6.0 L if, at the same temperature, it now exerts 100. kPa in 7.5 L?",
       "pressure", "", "", {"boyle_final_pressure"}, {"ideal_gas_moles"}},
      {"Its temperature goes from 30.0 °C to 20.0 °C when 0.0150 mol of reactant reacts. Determine the enthalpy change "
       "of the reaction.",
       "molar_energy", "", "", {"enthalpy_from_calorimetry"}, {"heat_from_reaction_mass"}},
      // An input of the capability is not what it gives.
      {"What mass of C3H8 burns when 1000 kJ of heat is released (ΔH = -2220 kJ/mol)?", "mass", "", "",
       {"theoretical_yield"}, {"heat_from_reaction_mass"}},
      // A quantity of no dimension by its symbol, exactly as written, in the sentence that asks.
      {"Ka(CH3COOH) = 1.8e-5. pH of 0.025 M CH3COOH?", "", "pH", "", {"ph_weak_acid", "buffer_ph"}, {"ka_from_ph"}},
      {"What's the pH of a 0.15 M solution of EtNH2; Kb = 5.6×10⁻⁴?", "", "pH", "", {"ph_weak_base"}, {"ka_from_ph"}},
      {"The equilibrium constant of a reaction is 790 at 25.0 °C and ΔH° = -9.50 kJ mol^-1. What is K at 10 °C?", "",
       "K", "", {"vant_hoff_k2", "k_from_delta_g"}, {"arrhenius_rate_constant"}},
      // By its name or the form of its meaning.
      {"10.0 g of methanol is mixed into 500. g of acetone. What is the mole fraction of methanol?", "", "",
       "mole fraction", {"mole_fraction"}, {"moles_from_mass"}},
      {"A cell has E° = 1.10 V and n = 2. What is the equilibrium constant at 298 K?", "", "", "equilibrium constant",
       {"k_from_cell_potential", "k_from_delta_g"}, {"arrhenius_rate_constant"}},
      {"What is k2/k1 for T2 = 75 °C?", "", "", "k2/k1", {"arrhenius_k2"}, {"vant_hoff_k2"}},
      {"What percent of the acid is ionized in 0.10 M HF?", "", "", "percent", {"ph_weak_acid"}, {"ph_strong_acid"}},
      // Nothing told: a heat by name may be a molar one, a ratio, a distance of no motion, no quantity.
      {"What is the heat of vaporization of water?", "", "", "", {}, {}},
      {"How many moles of gas per litre are there at 1.00 atm and 300 K?", "", "", "", {}, {}},
      {"How much heat is released per mole of methane burned?", "", "", "", {}, {}},
      {"How far is the freezing point lowered in a 0.10 mol/kg solution with i = 3.0?", "", "", "", {}, {}},
      {"If 4.00 g of H2 react with 16.0 g of O2 (H2 + O2 -> H2O), which reactant is limiting?", "", "", "", {}, {}},
      {"Balance the equation H2 + O2 -> H2O.", "", "", "", {}, {}},
  };
  const qv::Model& model = chemistry_model();
  for (const Case& c : cases) {
    const std::optional<qv::ask::AskedQuantity> asked = qv::ask::asked_quantity(c.question, model);
    if (c.kind.empty() && c.symbol.empty() && c.name.empty()) {
      EXPECT_FALSE(asked) << c.question << ": " << asked->kind << asked->symbol << asked->name;
      continue;
    }
    ASSERT_TRUE(asked) << c.question;
    EXPECT_EQ(asked->kind, c.kind) << c.question;
    EXPECT_EQ(asked->symbol, c.symbol) << c.question;
    EXPECT_EQ(asked->name, c.name) << c.question;
    expect_given(model, c.question, *asked, c.giving, c.not_giving);
  }
}

// A concentration asked of a species, in brackets or by the name of one of water's ions, is given only
// by an output of that species' concentration or by a concentration of none named, not by another
// species' ("[H3O+]" is no hydroxide concentration) nor by another quantity of the dimension (a molar
// solubility). A species in brackets alone is no words of a quantity.
TEST(AskedQuantity, AConcentrationOfASpeciesIsGivenOnlyByThatSpeciesOrOneOfNoneNamed) {
  struct SpeciesCase {
    std::string question;
    std::string species;
    bool worded;
    std::vector<std::string> giving, not_giving;
  };
  const SpeciesCase cases[] = {
      {"What is the [OH-] in a 0.20 M solution of a weak base with Kb = 4.0e-5?", "hydroxide", false,
       {"hydronium_from_ph", "ph_from_hydronium"}, {"ph_weak_base", "ph_weak_acid", "ph_strong_acid", "common_ion_solubility"}},
      {"Find [H3O+] of a 0.15 M solution of a weak acid with Ka = 3.5e-6.", "hydronium", false,
       {"ph_weak_acid", "ph_strong_acid", "hydronium_from_ph"}, {"ph_from_hydronium", "ph_weak_base", "ka_from_ph"}},
      {"A solution has pH = 2.87. What is [H+]?", "hydronium", false, {"hydronium_from_ph"}, {"ph_from_hydronium"}},
      {"What is the hydroxide ion concentration of 0.10 M HCl?", "hydroxide", true, {"ph_from_hydronium"},
       {"ph_strong_acid", "common_ion_solubility"}},
      {"What is [A] after 20 s if [A]0 = 0.50 M and k = 0.010 s^-1?", "A", false,
       {"first_order_concentration", "dilution_final_concentration"}, {"common_ion_solubility", "ph_weak_acid"}},
  };
  const qv::Model& model = chemistry_model();
  for (const SpeciesCase& c : cases) {
    const std::optional<qv::ask::AskedQuantity> asked = qv::ask::asked_quantity(c.question, model);
    ASSERT_TRUE(asked) << c.question;
    EXPECT_EQ(asked->kind, "molar_concentration") << c.question;
    EXPECT_EQ(asked->species, c.species) << c.question;
    EXPECT_EQ(asked->worded, c.worded) << c.question;
    expect_given(model, c.question, *asked, c.giving, c.not_giving);
  }
  // Of another kind, the species is not asked: "the pH of a solution with [OH-] = ..." asks for pH.
  const std::optional<qv::ask::AskedQuantity> ph =
      qv::ask::asked_quantity("What is the pH of a solution with [OH-] = 2.5e-3 M?", model);
  ASSERT_TRUE(ph);
  EXPECT_EQ(ph->symbol, "pH");
  EXPECT_TRUE(ph->species.empty());
}

}  // namespace
}  // namespace chem
