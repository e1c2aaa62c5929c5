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

  const ReadAnswer gas = read_question_with_reasons(questions.front(), chemistry_model());
  ASSERT_EQ(gas.reasons.size(), 3u) << gas.result.dump();
  EXPECT_EQ(gas.reasons[0].kind, ReasonKind::Needs);
  EXPECT_EQ(gas.reasons[0].symbols, (std::vector<std::string>{"V", "T"}));
  EXPECT_EQ(gas.reasons[1].kind, ReasonKind::Unplaced);
  EXPECT_EQ(gas.reasons[1].count, 1u);
  EXPECT_EQ(gas.reasons[2].kind, ReasonKind::ValueDoubt);
  EXPECT_EQ(gas.reasons[2].symbols, (std::vector<std::string>{"n"}));
  // A value set aside for its words is a doubt about the input it would have gone on.
  for (const auto& [question, symbol] : {std::pair{questions[4], "T2"}, std::pair{questions[5], "dH"}}) {
    const ReadAnswer read = read_question_with_reasons(question, chemistry_model());
    EXPECT_TRUE(std::any_of(read.reasons.begin(), read.reasons.end(), [&](const AskReason& r) {
      return r.kind == ReasonKind::ValueDoubt && r.symbols == std::vector<std::string>{symbol};
    })) << read.result.dump();
  }
}

}  // namespace
}  // namespace chem
