// The verbs of a process by the quantity they change, when such a verb may lead to a value of the
// second state, and the way it moves the quantities a capability takes in two states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "ask/process_verbs_internal.hpp"

namespace qv::ask {
namespace {

const std::vector<std::string> kBoyleStates{"pressure", "volume"};
const std::vector<std::string> kCharlesStates{"temperature", "volume"};
const std::vector<std::string> kCombinedStates{"pressure", "temperature", "volume"};
const std::vector<std::string> kDilutionStates{"molar_concentration", "volume"};
const std::vector<std::string> kOneStateOnly{};

TEST(ProcessVerbs, AVerbLeadsOnlyToAValueItsProcessReaches) {
  struct Case {
    const char* words;  // the verbs, read whole
    const char* value_kind;
    const std::vector<std::string>* capability;
    bool leads;
  };
  const Case cases[] = {
      {"is compressed until its pressure is", "pressure", &kBoyleStates, true},
      {"is heated until its pressure is", "pressure", &kBoyleStates, false},        // Boyle's law holds T
      {"more gas is added until the pressure is", "pressure", &kBoyleStates, false},  // every gas law holds n
      {"half the gas is let out until", "pressure", &kBoyleStates, false},
      {"is heated to", "temperature", &kCharlesStates, true},
      {"is heated until its volume is", "volume", &kCharlesStates, true},
      {"is compressed to", "temperature", &kCharlesStates, false},  // a compression reaches no temperature
      {"is compressed to", "volume", &kCharlesStates, true},
      {"is compressed to", "pressure", &kCombinedStates, true},
      {"is diluted to", "volume", &kDilutionStates, true},
      {"water is added to make", "volume", &kDilutionStates, true},
      {"is titrated until the volume is", "volume", &kDilutionStates, false},
      {"is compressed to", "volume", &kDilutionStates, false},
      {"is heated to", "temperature", &kOneStateOnly, true},
      {"is heated until its pressure is", "pressure", &kOneStateOnly, false},
      {"gas is added until", "amount", &kOneStateOnly, false},
      {"is raised to", "temperature", &kBoyleStates, true},  // a verb of no process says nothing of one
      {"is made by dissolving", "volume", &kBoyleStates, true},
  };
  for (const Case& c : cases) {
    const Tokens tokens = tokenize_text(c.words);
    EXPECT_EQ(process_may_lead(tokens, 0, tokens.size(), c.value_kind, *c.capability), c.leads)
        << c.words << " -> " << c.value_kind;
  }
}

TEST(ProcessVerbs, NounsAndAdjectivesAreNoVerbsOfAProcess) {
  for (const char* text : {"How much heat is released", "warm water", "a cool room", "the solution is made up"}) {
    const Tokens tokens = tokenize_text(text);
    std::vector<std::string> kinded;
    for (std::size_t k = 0; k < tokens.size(); ++k)
      if (process_kind(tokens, k) && *process_kind(tokens, k) != ProcessKind::Amount &&
          *process_kind(tokens, k) != ProcessKind::Solution)
        kinded.push_back(tokens[k].written);
    EXPECT_TRUE(kinded.empty()) << text << ": " << kinded.front();
  }
  const Tokens made = tokenize_text("it is made up to 250 mL");
  EXPECT_EQ(process_kind(made, 2), ProcessKind::Solution);
  const Tokens water = tokenize_text("125 mL of water is added");
  EXPECT_EQ(process_kind(water, 5), ProcessKind::Solution);
  const Tokens gas = tokenize_text("more gas is added");
  EXPECT_EQ(process_kind(gas, 3), ProcessKind::Amount);
}

// "is diluted with water to", "topped up with distilled water to": the solvent a process takes stands
// between its verb and the value.
TEST(ProcessVerbs, TheSolventBetweenAVerbAndItsValue) {
  const Tokens tokens = tokenize_text("it is diluted with distilled water to 250 mL");
  EXPECT_EQ(after_solvent_phrase(tokens, 3), 6u);
  EXPECT_EQ(before_solvent_phrase(tokens, 5), 2u);
  EXPECT_EQ(after_solvent_phrase(tokens, 2), 2u);
  const Tokens other = tokenize_text("it is mixed with gas to 250 mL");
  EXPECT_EQ(after_solvent_phrase(other, 3), 3u);
  EXPECT_EQ(before_solvent_phrase(other, 4), 4u);
}

TEST(ProcessVerbs, TheWayAVerbMovesEachQuantity) {
  struct Case {
    const char* words;
    const std::vector<std::string>* capability;
    std::vector<std::pair<std::string, int>> expected;
  };
  const Case cases[] = {
      {"it is compressed", &kBoyleStates, {{"volume", -1}, {"pressure", 1}}},
      {"it is expanded", &kBoyleStates, {{"volume", 1}, {"pressure", -1}}},
      {"it is heated", &kCharlesStates, {{"temperature", 1}, {"volume", 1}}},
      {"it is cooled", &kCharlesStates, {{"temperature", -1}, {"volume", -1}}},
      {"it is compressed", &kCombinedStates, {{"volume", -1}}},  // the temperature may move the pressure either way
      {"it is diluted", &kDilutionStates, {{"volume", 1}, {"molar_concentration", -1}}},
      {"gas leaks out", &kBoyleStates, {}},
      {"it is squeezed", &kBoyleStates, {{"volume", -1}, {"pressure", 1}}},
      {"it is topped up with water", &kDilutionStates, {{"volume", 1}, {"molar_concentration", -1}}},
      {"it is topped with water", &kDilutionStates, {}},
      // A verb whose subject is the quantity it moves, and a verb of heating after "to".
      {"the temperature drops from", &kCharlesStates, {{"temperature", -1}}},
      {"the volume increases", &kCharlesStates, {{"volume", 1}}},
      {"the pressure drops", &kCharlesStates, {}},
      {"to warm 75.0 g of water", &kCharlesStates, {{"temperature", 1}}},
      {"warm water", &kCharlesStates, {}},
      // The subject at the head of the verb's clause, whatever stands between.
      {"The temperature of a gas at 1.00 atm in a rigid tank drops from", &kCharlesStates, {{"temperature", -1}}},
      {"A tank holds argon. The temperature of the gas inside the tank went up from", &kCharlesStates,
       {{"temperature", 1}}},
      {"What is the final pressure if the volume of the gas at 760 torr contracts from", &kBoyleStates, {{"volume", -1}}},
      {"The pressure of a 100. mL sample at 310 K was raised from", &kCombinedStates, {{"pressure", 1}}},
      {"the neon in a syringe shrank from", &kBoyleStates, {{"volume", -1}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, int>> found;
    for (const ExpectedChange& e : expected_changes(tokenize_text(c.words), *c.capability)) found.emplace_back(e.kind, e.sign);
    EXPECT_EQ(found, c.expected) << c.words;
  }
}

}  // namespace
}  // namespace qv::ask
