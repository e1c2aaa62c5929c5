// The reasons of an incomplete reading of a chemistry question, as a list beside the AskResult
// object: what a caller that places values itself rewrites its text from.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ask/ask.hpp"
#include "model/model.hpp"

namespace chem {
namespace {

using namespace qv::ask;

std::string text_of(const qv::Json& object, std::string_view key) {
  const qv::Json* value = object.find(key);
  return value && value->is_string() ? value->as_string() : std::string();
}

TEST(AskReasons, AnIncompleteReadingsReasonsRebuildItsMessage) {
  // The reasons come with the very object the reader returns alone; an incomplete reading's message
  // is its reasons joined, and every other result carries none.
  std::vector<std::string> questions{"What is the pressure of 2 mol of gas in 10 L?",
                                     "What is the pH of a solution with [H3O+] = 1.0 M and 2 M?",
                                     "Ka = 1.8e-5. What is the hydronium ion concentration of this weak acid?",
                                     "The gas was heated by 60 K to 350 K at 2 atm. What is its final volume?",
                                     "V1 = 4.0 L, T1 = 300 K, T2 > 360 K. Find the final volume at constant pressure.",
                                     "dH = 92.2 kJ/mol released, dS = -198.7 J/mol/K, T = 298 K. What is the Gibbs "
                                     "energy change?"};
  for (const qv::Json& form : chemistry_model().forms) {
    questions.push_back(form.find("q")->as_string());
    if (const qv::Json* checks = form.find("checks"); checks && checks->is_array()) {
      for (const qv::Json& check : checks->as_array()) questions.push_back(check.find("q")->as_string());
    }
  }
  std::size_t incomplete = 0;
  for (const std::string& question : questions) {
    const ReadAnswer read = read_question_with_reasons(question, chemistry_model());
    EXPECT_EQ(read.result.dump(), read_question(question, chemistry_model()).dump()) << question;
    const std::string message = text_of(read.result, "message");
    if (text_of(read.result, "outcome") != "NEEDS_INPUT" || !read.result.find("needs")) {
      EXPECT_TRUE(read.reasons.empty()) << question;
      continue;
    }
    ++incomplete;
    std::vector<std::string> texts;
    for (const AskReason& reason : read.reasons) texts.push_back(reason.text);
    EXPECT_EQ(incomplete_reading_message(text_of(read.result, "name"), texts), message) << question;
  }
  EXPECT_GE(incomplete, 4u);

  // The asked quantity's words before the 2 mol ("What is the pressure of") say nothing of it; the
  // 10 L, the only volume, goes on V by its unit.
  const ReadAnswer gas = read_question_with_reasons(questions.front(), chemistry_model());
  ASSERT_EQ(gas.reasons.size(), 1u) << gas.result.dump();
  EXPECT_EQ(gas.reasons[0].kind, ReasonKind::Needs);
  EXPECT_EQ(gas.reasons[0].symbols, (std::vector<std::string>{"T"}));
  // Two temperatures for the one T: neither is placed, and both are counted.
  const ReadAnswer two = read_question_with_reasons("What is the pressure of 2 mol of gas in 10 L at 300 K or 350 K?",
                                                    chemistry_model());
  ASSERT_EQ(two.reasons.size(), 2u) << two.result.dump();
  EXPECT_EQ(two.reasons[0].kind, ReasonKind::Needs);
  EXPECT_EQ(two.reasons[0].symbols, (std::vector<std::string>{"T"}));
  EXPECT_EQ(two.reasons[1].kind, ReasonKind::Unplaced);
  EXPECT_EQ(two.reasons[1].count, 2u);
  // A value set aside for its words is a doubt about the input it would have gone on; one given as a
  // change is of the change kind, about the same input.
  struct Doubted {
    std::string question;
    std::string symbol;
    ReasonKind kind;
  };
  const Doubted doubted[] = {
      {questions[4], "T2", ReasonKind::ValueDoubt},
      {questions[5], "dH", ReasonKind::ValueDoubt},
      {"V1 = 4.0 L, T1 = 300 K at constant pressure, and the temperature is raised by 60 K. Find the final volume.", "T2",
       ReasonKind::Change},
  };
  for (const Doubted& d : doubted) {
    const ReadAnswer read = read_question_with_reasons(d.question, chemistry_model());
    EXPECT_TRUE(std::any_of(read.reasons.begin(), read.reasons.end(), [&](const AskReason& r) {
      return r.kind == d.kind && r.symbols == std::vector<std::string>{d.symbol};
    })) << read.result.dump();
  }
}

// What the reader made of each number with a unit: the one judgement a caller that places values
// itself takes. Only a plain number placed on no input may go on a row by its unit.
TEST(AskReasons, EveryNumberWithAUnitIsJudgedOnce) {
  using U = NumberUse;
  struct Judged {
    std::string text;
    NumberUse use;
    std::string symbol;
  };
  struct Case {
    std::string question;
    std::vector<Judged> numbers;
  };
  const Case cases[] = {
      {"What is the pressure of 2 mol of gas in 10 L?", {{"2 mol", U::Placed, "n"}, {"10 L", U::Placed, "V"}}},
      {"What is the pressure of 2 mol of gas in 10 L at 300 K or 350 K?",
       {{"2 mol", U::Placed, "n"}, {"10 L", U::Placed, "V"}, {"300 K", U::Plain, ""}, {"350 K", U::Plain, ""}}},
      // A sign in words, a bound, the value of something else, a change: never plain.
      {"V1 = 2.0 L, T1 = minus 10 \u00B0C, T2 = 50 \u00B0C. Find the final volume at constant pressure.",
       {{"2.0 L", U::Placed, "V1"}, {"10 \u00B0C", U::Doubted, ""}, {"50 \u00B0C", U::Placed, "T2"}}},
      {"V1 = 4.0 L, T1 = 300 K at constant pressure; \u0394T = 60 K. Find the final volume.",
       {{"4.0 L", U::Placed, "V1"}, {"300 K", U::Placed, "T1"}, {"60 K", U::Doubted, ""}}},
      {"An ideal gas has n = 0.500 mol, V = 8.00 L, and the temperature swing is 60 K. What is the pressure of the gas?",
       {{"0.500 mol", U::Placed, "n"}, {"8.00 L", U::Placed, "V"}, {"60 K", U::Doubted, ""}}},
      {"More than 2.0 mol of gas at 300 K is in a 10.0 L vessel. What is the pressure?",
       {{"2.0 mol", U::Doubted, ""}, {"300 K", U::Placed, "T"}, {"10.0 L", U::Placed, "V"}}},
      {"What is the pressure of 2 mol of gas at 300 K in a flask? The room is 50 m^3.",
       {{"2 mol", U::Placed, "n"}, {"300 K", U::Placed, "T"}, {"50 m^3", U::Doubted, ""}}},
      {"What is the pressure of 2 mol of gas in a 10 L flask that is 30 K warmer than 270 K?",
       {{"2 mol", U::Placed, "n"}, {"10 L", U::Placed, "V"}, {"30 K", U::Doubted, ""}, {"270 K", U::Doubted, ""}}},
      // A number only counted as not placed, in a clause that changes something: the clause is quoted.
      {"A 0.10 M glucose solution (i = 1) at 25 \u00B0C is concentrated to three times its molarity. What is its "
       "osmotic pressure?",
       {{"0.10 mol/L", U::Plain, ""}, {"25 \u00B0C", U::Quoted, ""}}},
  };
  for (const Case& c : cases) {
    const ReadAnswer read = read_question_with_reasons(c.question, chemistry_model());
    std::vector<std::string> got;
    for (const StatedNumber& n : read.numbers)
      got.push_back(n.text + " " + std::to_string(static_cast<int>(n.use)) + " " + n.symbol);
    std::vector<std::string> wanted;
    for (const Judged& n : c.numbers) wanted.push_back(n.text + " " + std::to_string(static_cast<int>(n.use)) + " " + n.symbol);
    EXPECT_EQ(got, wanted) << c.question << "\n" << read.result.dump();
  }
  // A clause that changes a value is a reason of its own kind, which a page puts first.
  const ReadAnswer change = read_question_with_reasons(
      "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm, and then the pressure is doubled. Find the final volume.", chemistry_model());
  EXPECT_TRUE(std::any_of(change.reasons.begin(), change.reasons.end(),
                          [](const AskReason& r) { return r.kind == ReasonKind::Change; }))
      << change.result.dump();
}

// A question read as one named capability is the reading the reader makes of it for that capability
// among the others: the same result, reasons and judgement of the numbers when it is the reader's own
// choice, a documented question as documented, and never solved while a reason stands.
// No reading, the one chosen nor any offered, places the front of a number whose rest it cannot read:
// "Or read as" opens the same reader's reading of each capability.
TEST(AskReasons, NoReadingPlacesTheFrontOfANumberCutShort) {
  const std::pair<const char*, const char*> cases[] = {
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 1.8 x 10^-5.5?", "Ka"},
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 1.8 \u00D7 10^{-5}?", "Ka"},
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 2.1e-4\u2085?", "Ka"},
      {"The mole fraction of O2 in air is 0.2\uFF11. What is its partial pressure at a total pressure of 1.00 atm?",
       "x"},
  };
  for (const auto& [question, symbol] : cases) {
    const ReadAnswer read = read_question_with_reasons(question, chemistry_model());
    std::vector<std::string> keys{text_of(read.result, "capability")};
    if (const qv::Json* alternatives = read.result.find("alternatives"); alternatives && alternatives->is_array())
      for (const qv::Json& a : alternatives->as_array()) keys.push_back(text_of(a, "capability"));
    ASSERT_GT(keys.size(), 1u) << question;
    for (const std::string& key : keys) {
      const ReadAnswer as = read_question_as(question, chemistry_model(), key);
      const qv::Json* inputs = as.result.find("inputs");
      EXPECT_TRUE(inputs && !inputs->find(symbol)) << question << " as " << key << "\n" << as.result.dump();
      EXPECT_NE(text_of(as.result, "outcome"), "SOLVED") << question << " as " << key;
    }
  }
}

TEST(AskReasons, AQuestionReadAsOneCapabilityIsTheReadersOwnReadingOfIt) {
  std::vector<std::string> questions{
      "What is the pressure of 2 mol of gas in 10 L?",
      "2.0 mol of gas is in a 10.0 L flask at 300 K, and then half of the gas leaks out. What is the pressure?",
      "What is the volume at 2.5 atm of a gas that occupies 2.0 L at 1.0 atm?",
      "V1 = 4.0 L, T1 = 300 K at constant pressure; \u0394T = 60 K. Find the final volume.",
      "What is the pressure of 2 mol of gas in a 10 L flask that is 30 K warmer than 270 K?"};
  for (const qv::Json& form : chemistry_model().forms) questions.push_back(form.find("q")->as_string());
  std::size_t compared = 0;
  for (const std::string& question : questions) {
    const ReadAnswer read = read_question_with_reasons(question, chemistry_model());
    const std::string outcome = text_of(read.result, "outcome");
    const std::string key = text_of(read.result, "capability");
    if (key.empty() || outcome == "AMBIGUOUS") continue;
    const ReadAnswer as = read_question_as(question, chemistry_model(), key);
    // The reading alone offers no others.
    auto without_alternatives = [](const qv::Json& object) {
      qv::Json copy = qv::Json::object();
      for (const auto& [name, value] : object.as_object())
        if (name != "alternatives") copy.set(name, value);
      return copy.dump();
    };
    EXPECT_EQ(without_alternatives(as.result), without_alternatives(read.result)) << question;
    std::vector<std::string> texts, texts_as;
    for (const AskReason& r : read.reasons) texts.push_back(r.text);
    for (const AskReason& r : as.reasons) texts_as.push_back(r.text);
    EXPECT_EQ(texts_as, texts) << question;
    ASSERT_EQ(as.numbers.size(), read.numbers.size()) << question;
    for (std::size_t k = 0; k < as.numbers.size(); ++k) {
      EXPECT_EQ(as.numbers[k].text, read.numbers[k].text) << question;
      EXPECT_EQ(as.numbers[k].use, read.numbers[k].use) << question;
      EXPECT_EQ(as.numbers[k].written, read.numbers[k].written) << question;
    }
    ++compared;
  }
  EXPECT_GE(compared, 200u);

  // Another capability's reading: its own reasons, the change among them, and no answer.
  const ReadAnswer leak = read_question_as(
      "A 10.0 L tank holds 2.0 mol of helium at 300 K; a valve is opened and half of the helium escapes. Find the "
      "pressure.",
      chemistry_model(), "ideal_gas_pressure");
  EXPECT_EQ(text_of(leak.result, "capability"), "ideal_gas_pressure");
  EXPECT_EQ(text_of(leak.result, "outcome"), "NEEDS_INPUT") << leak.result.dump();
  EXPECT_TRUE(std::any_of(leak.reasons.begin(), leak.reasons.end(),
                          [](const AskReason& r) { return r.kind == ReasonKind::Change; }))
      << leak.result.dump();
  // A number keeps the words the question wrote it in, whatever unit the reader reads it in.
  const ReadAnswer torr = read_question_as("What is the volume of 1 mol of gas at 760 torr and 300 K?", chemistry_model(),
                                           "ideal_gas_volume");
  ASSERT_FALSE(torr.numbers.empty()) << torr.result.dump();
  EXPECT_TRUE(std::any_of(torr.numbers.begin(), torr.numbers.end(),
                          [](const StatedNumber& n) { return n.written == "760 torr" && n.text != n.written; }))
      << torr.result.dump();
  // A number no input took says whose it is where its words say so, so that a note does not offer it
  // for the asked thing; one of the asked thing's stays a number only not placed.
  struct Owned {
    const char* question;
    const char* capability;
    const char* written;
    const char* reason;  // empty: no reason
  };
  const Owned owned[] = {
      {"Gas B: 2.50 atm. Gas A: 1.00 mol in 20.0 L at 300 K. What is the pressure of gas A?", "combined_gas_final_pressure",
       "2.50 atm", "the question gives 2.50 atm of gas B; it asks about gas A"},
      {"Gas B: 2.50 atm. Gas A: 1.00 mol in 20.0 L at 300 K. What is the pressure of gas A?", "ideal_gas_pressure",
       "1.00 mol", ""},
      {"Flask B: 2.50 atm. Flask A: 1.00 mol in 20.0 L at 300 K. What is the pressure in flask A?", "combined_gas_final_pressure",
       "2.50 atm", "the question gives 2.50 atm of flask B; it asks about flask A"},
  };
  for (const Owned& o : owned) {
    const ReadAnswer as = read_question_as(o.question, chemistry_model(), o.capability);
    const auto n = std::find_if(as.numbers.begin(), as.numbers.end(), [&](const StatedNumber& x) { return x.written == o.written; });
    ASSERT_NE(n, as.numbers.end()) << o.question;
    EXPECT_NE(n->use, NumberUse::Placed) << o.question;
    EXPECT_EQ(n->reason, o.reason) << o.question << " as " << o.capability;
  }
  // A name the model does not hold, and a question it cannot read, are refused.
  EXPECT_EQ(text_of(read_question_as("What is the pH?", chemistry_model(), "no_such_capability").result, "outcome"),
            "OUT_OF_SCOPE");
  EXPECT_EQ(text_of(read_question_as("   ", chemistry_model(), "ph_weak_acid").result, "outcome"), "UNRECOGNIZED_FORMAT");
  EXPECT_EQ(text_of(read_question_as(std::string(kLongestQuestion + 1, 'x'), chemistry_model(), "ph_weak_acid").result,
                    "outcome"),
            "INVALID_INPUT");
}

}  // namespace
}  // namespace chem
