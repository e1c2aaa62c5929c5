// The procedure reader and the asked output: stated values placed on typed inputs, what stays
// missing, and every doubt that keeps an uncertain reading from being solved.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ask/readings_internal.hpp"
#include "search_pack.hpp"

namespace qv::ask {
namespace {


Reading read_for(std::string_view key, std::string_view question, const Model& model = search_pack()) {
  const auto index = build_search_index(model);
  const Procedure* procedure = find_procedure(model.procedures, key);
  EXPECT_TRUE(procedure) << key;
  if (!procedure) return {};
  return read_procedure_question(*index, model, *procedure, tokenize_text(question));
}


TEST(ProcedureReader, PlacesStatedValuesOnTypedInputs) {
  struct Case {
    std::string key;
    std::string question;
    std::string inputs;
    std::vector<std::string> needs;
    std::uint64_t unplaced;
  };
  const Case cases[] = {
      // Each number goes to the input named by the words around it and whose kind its unit fits;
      // inputs in declaration order.
      {"ideal_gas_volume", "A sample of 2.0 mol of gas is at a temperature of 300 K and a pressure of 1.5 atm. What is its volume?", R"({"n":"2.0 mol","T":"300 K","P":"1.5 atm"})", {}, 0},
      // Without words a number goes on the one open input its unit fits, when no other number fits it;
      // two numbers of one kind for one input are left over.
      {"ideal_gas_volume", "What volume does 2.0 mol of gas occupy at 300 K and 1.5 atm?",
       R"({"n":"2.0 mol","T":"300 K","P":"1.5 atm"})", {}, 0},
      {"ideal_gas_volume", "What volume does 2.0 mol of gas occupy at 300 K and 350 K?", R"({"n":"2.0 mol"})",
       {"T", "P"}, 2},
      // A number stated as the value of something else is not taken by its unit: the room's volume is
      // doubted as the room's, and V is still needed.
      {"ideal_gas_pressure", "What is the pressure of 2 mol of gas at 300 K in a flask? The room is 50 m^3.",
       R"({"n":"2 mol","T":"300 K"})", {"V"}, 0},
      {"ideal_gas_volume", "P = 1 atm, n = 2 mol and T = 300 K. Find the volume of the gas.",
       R"({"n":"2 mol","T":"300 K","P":"1 atm"})", {}, 0},
      // A number without a unit fits no dimensioned input and is left over.
      {"ideal_gas_volume", "A sample of 2.0 mol of gas is at a temperature of 300 K and a pressure of 1.5. What is its volume?", R"({"n":"2.0 mol","T":"300 K"})", {"P"}, 1},
      // A value written for another capability's symbol is counted and taken out of the matching.
      {"ideal_gas_volume", "pKa = 4.76. A sample of 2.0 mol of gas is at a temperature of 300 K and a pressure of 1.5 atm. What is its volume?", R"({"n":"2.0 mol","T":"300 K","P":"1.5 atm"})", {}, 1},
      // The exponent after "^" is no stated value; the 1 after "-" of s^-1 is one of its own.
      {"first_order_half_life", "k = 0.05 s^-1. What is the half-life?", R"({"k":"0.05 s^-1"})", {}, 0},
      {"first_order_half_life", "What is the half-life?", "{}", {"k"}, 0},
  };
  for (const Case& c : cases) {
    const Reading r = read_for(c.key, c.question);
    EXPECT_EQ(r.key, c.key);
    EXPECT_EQ(inputs_json(r), c.inputs) << c.question;
    EXPECT_EQ(r.needs, c.needs) << c.question;
    EXPECT_EQ(r.unplaced, c.unplaced) << c.question;
    EXPECT_EQ(r.score, 0.0f) << "only read_question scores a reading";
  }
}

TEST(ProcedureReader, DoubtsOfSymbolStatements) {
  struct Case {
    std::string question;
    std::string inputs;
    std::string doubt;
  };
  const Case cases[] = {
      {"n = 2 mol, T = 300 and P = 1 atm. Find the volume of the gas.", R"({"n":"2 mol","P":"1 atm"})",
       "T needs a unit of its kind"},
      {"n = 2 mol, T = 300 K, T = 310 K and P = 1 atm. Find the volume of the gas.",
       R"({"n":"2 mol","T":"310 K","P":"1 atm"})", "T is given twice"},
  };
  for (const Case& c : cases) {
    const Reading r = read_for("ideal_gas_volume", c.question);
    EXPECT_EQ(inputs_json(r), c.inputs) << c.question;
    ASSERT_FALSE(r.doubts.empty()) << c.question;
    EXPECT_EQ(r.doubts.front(), c.doubt) << c.question;
    EXPECT_FALSE(r.complete());
  }
  // A pure-number input with a unit after its value.
  const Reading pka = read_for("buffer_ph", "pKa = 4.76 mol, c_acid = 0.1 M and c_base = 0.2 M. Find the pH.");
  ASSERT_FALSE(pka.doubts.empty());
  EXPECT_EQ(pka.doubts.front(), "the question writes pKa with a unit ('mol'), but this capability takes pKa as a number alone");
}

TEST(ProcedureReader, TargetAgreementAndTheChecksOfTheAskedQuantity) {
  const Reading volume = read_for("ideal_gas_volume", "A sample of 2.0 mol of gas is at a temperature of 300 K and a pressure of 1.5 atm. What is its volume?");
  ASSERT_TRUE(volume.target);
  EXPECT_EQ(*volume.target, "V");
  EXPECT_TRUE(volume.complete()) << testing::PrintToString(volume.doubts);
  // The asked word volume is the primary output's word: one shared word plus 1.5.
  EXPECT_FLOAT_EQ(volume.agreement, 2.5f);

  struct Case {
    std::string key;
    std::string question;
    std::string doubt;
  };
  const Case cases[] = {
      {"ideal_gas_volume", "It is 2.0 mol at 300 K and 1.5 atm.", "the question does not name a result this capability gives"},
      {"ideal_gas_volume", "It is 2.0 mol at 300 K and 1.5 atm.", "the question does not say which quantity it asks for"},
      // The words of a result before the number, outside the asked quantity's own words.
      {"ideal_gas_volume", "A sample with the volume of 2.0 mol of gas at 300 K and 1.5 atm. What volume does it occupy?",
       "the words before 2.0 describe a result, not n"},
      {"ideal_gas_volume", "What is the ratio of 2.0 mol of gas at 300 K and 1.5 atm?",
       "the question asks about 'ratio', which this capability does not mention"},
      {"ideal_gas_volume", "What is the volume / 2 of 2.0 mol of gas at 300 K and 1.5 atm?",
       "the question asks about '/', which this capability does not mention"},
      // A short asked word other than the result's own symbol, quoted as the question wrote it.
      {"buffer_ph", "What is the Q of a buffer with pKa = 4.76, c_acid = 0.1 M and c_base = 0.2 M?",
       "the asked quantity is written as the symbol 'Q'"},
  };
  for (const Case& c : cases) {
    const Reading r = read_for(c.key, c.question);
    EXPECT_NE(std::find(r.doubts.begin(), r.doubts.end(), c.doubt), r.doubts.end())
        << c.question << "\n" << testing::PrintToString(r.doubts);
  }
  // The asked result's own symbol names it: "the pH" of the buffer capability is no symbol to doubt.
  const Reading ph = read_for("buffer_ph", "What is the pH of a buffer with pKa = 4.76, c_acid = 0.1 M and c_base = 0.2 M?");
  for (const std::string& d : ph.doubts) EXPECT_EQ(d.find("written as the symbol"), std::string::npos) << d;
}

TEST(ProcedureReader, SiblingsWithTheSameInputsMustBeToldApart) {
  // Both half-life procedures of the pack? Only one has the input k; the ideal-gas procedures share
  // no signature either, so a question read for them gets no sibling doubt.
  const Reading r = read_for("ideal_gas_volume", "A sample of 2.0 mol of gas is at a temperature of 300 K and a pressure of 1.5 atm. What is its volume?");
  for (const std::string& d : r.doubts) EXPECT_EQ(d.find("which tells this capability from"), std::string::npos) << d;
}

TEST(ProcedureReader, ListsChoicesPercentsAndTheSingleLeftover) {
  struct Case {
    std::string key;
    std::string question;
    std::string inputs;
    std::vector<std::string> needs;
    std::vector<std::string> doubts;
    std::uint64_t unplaced;
  };
  const Case cases[] = {
      // A run of three numbers becomes a list on the vector input; its numbers are no stated values.
      {"mixture_partials", "The amounts 2.0, 1.0 and 0.5 mol are at a total pressure of 3 atm. Find the partial pressures.",
       R"({"moles":[2.0,1.0,0.5],"P_total":"3 atm"})", {}, {}, 0},
      // Two numbers and a comma make no run.
      {"mixture_partials", "The amounts 2.0, 1.0 mol are at a total pressure of 3 atm. Find the partial pressures.",
       R"({"P_total":"3 atm"})", {"moles"}, {}, 2},
      // A bracketed list that holds no numbers.
      {"mixture_partials", "The amounts [a, b] are at a total pressure of 3 atm. Find the partial pressures.",
       R"({"P_total":"3 atm"})", {"moles"}, {"a list that is not a list of numbers"}, 0},
      // Points written as pairs: the doubt said once, however many pairs; flat lists fit no matrix.
      {"mixture_partials", "Points (1, 2) and (3, 4) at a total pressure of 3 atm. Find the partial pressures.",
       R"({"moles":[1,2],"P_total":"3 atm"})",
       {},
       {"points written as pairs are read only by a documented form"},
       1},
      // Each list goes on the input its words name.
      {"two_series", "The concentrations of the reactant [5, 4, 3] at times [0, 10, 20]. Find the rate of the reaction.",
       R"({"times":[0,10,20],"conc":[5,4,3]})", {}, {}, 0},
      // Words before neither list: placed in order.
      {"two_series", "Given [5, 4, 3] and [0, 10, 20], find the rate of the reaction.", R"({"times":[5,4,3],"conc":[0,10,20]})",
       {}, {}, 0},
      // One option written is taken; both written give the doubt.
      {"ion_effect", "The anion concentration is 0.1 M. Find the molar solubility.", R"({"common":"anion","c":"0.1 mol/L"})", {}, {}, 0},
      {"ion_effect", "Cation or anion at an ion concentration of 0.1 M? Find the molar solubility.", R"({"c":"0.1 mol/L"})",
       {"common"}, {"several values of common are written"}, 0},
      // A percent: divided by 100 unless the input's meaning says percent.
      {"yield_percent", "The fraction recovered is 85 % and the percent purity is 90 %. Find the final yield.",
       R"({"frac":0.85,"pct":90.0})", {}, {}, 0},
      // One number without word evidence on the one required input that names nothing specific.
      {"leftover_count", "It has 7. Find the count of edges.", R"({"k":7})", {}, {}, 0},
      // A number in a clause the reader quotes is not placed.
      {"leftover_count", "Take 7. Find the count of edges.", "{}", {"k"}, {"the reader does not know what 'Take 7' says about the values"}, 0},
      {"leftover_count", "Take 7.5. Find the count of edges.", "{}", {"k"}, {}, 1},
  };
  for (const Case& c : cases) {
    const Reading r = read_for(c.key, c.question, reader_pack());
    EXPECT_EQ(inputs_json(r), c.inputs) << c.question;
    EXPECT_EQ(r.needs, c.needs) << c.question;
    EXPECT_EQ(r.unplaced, c.unplaced) << c.question;
    for (const std::string& d : c.doubts)
      EXPECT_EQ(std::count(r.doubts.begin(), r.doubts.end(), d), std::count(c.doubts.begin(), c.doubts.end(), d))
          << c.question << "\n" << testing::PrintToString(r.doubts);
  }
}

TEST(FindAskedOutput, HeadWordsThenTheWordsOfTheAskingSentence) {
  Procedure p;
  p.key = "p";
  p.name = "Final volume of a gas";
  p.primary = "V2";
  p.outputs = {OutputSpec{"V2", "volume", "final volume", std::nullopt},
               OutputSpec{"ratio", "number", "volume ratio", std::nullopt},
               OutputSpec{"w", "energy", "work done", std::nullopt}};
  struct Case {
    std::string question;
    std::optional<std::string> output;
  };
  const Case cases[] = {
      {"What is the final volume?", "V2"},
      {"What is the volume ratio?", "ratio"},
      {"What work is done?", "w"},
      {"What is the volume?", "V2"},
      // No output is named by the head word: every output is a candidate, none holds it.
      {"What is the pressure?", std::nullopt},
      // No question verb: the first sentence is read.
      {"Work done by the gas.", "w"},
  };
  for (const Case& c : cases) EXPECT_EQ(find_asked_output(p, tokenize_text(c.question)), c.output) << c.question;

  // Two outputs named by the head word, one asked form each: a tie.
  Procedure two = p;
  two.outputs = {OutputSpec{"V1", "volume", "initial volume", std::nullopt},
                 OutputSpec{"V2", "volume", "final volume", std::nullopt}};
  EXPECT_EQ(find_asked_output(two, tokenize_text("What is the volume?")), std::nullopt);
  EXPECT_EQ(find_asked_output(two, tokenize_text("What is the initial volume?")), "V1");

  // The name ends in the head word that no output holds: the primary output.
  Procedure named = p;
  named.name = "Gas expansion";
  named.outputs = {OutputSpec{"V2", "volume", "final size", std::nullopt}};
  EXPECT_EQ(find_asked_output(named, tokenize_text("What is the expansion?")), "V2");
}

}  // namespace
}  // namespace qv::ask
