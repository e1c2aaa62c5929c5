// The formula reader over a small pack of formulas with a phrase lexicon: the asked quantity by its
// label, stated values by unit and words, values the wording implies, and the notes of wording
// this reader does not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/readings_internal.hpp"
#include "ask/search_index_internal.hpp"
#include "search_pack.hpp"

namespace qv::ask {
namespace {

const Model& formula_pack() {
  static const Model model = load_test_pack("formula_pack.json");
  return model;
}

struct FormulaRead {
  std::vector<Reading> readings;
  std::vector<std::string> notes;
};

// The question read for every formula of the pack, as the keyword search would rank them all.
FormulaRead read_formulas(std::string_view question) {
  const auto index = build_search_index(formula_pack());
  std::vector<SearchHit> hits;
  for (std::size_t k = 0; k < index->entries.size(); ++k) hits.push_back({k, 1.0f});
  FormulaRead out;
  out.readings = read_formula_candidates(formula_pack(), *index, tokenize_text(question), hits, out.notes);
  return out;
}


TEST(FormulaReader, ReadsTheAskedSymbolStatedValuesAndImpliedValues) {
  struct Case {
    std::string question;
    std::string key;
    std::string target;
    std::string inputs;
    std::vector<std::string> needs;
    std::vector<std::string> doubts;
  };
  const Case cases[] = {
      // dropped implies the initial speed and the acceleration of gravity.
      {"A stone is dropped. What is its final speed after 2.0 s?", "falling_speed", "v",
       R"({"u":"0.0 m/s","g":"9.80665 m/s^2","t":"2.0 s"})", {}, {}},
      // A word stem of the sign wording is a note, and without dropped nothing is implied.
      {"The car decelerates. What is its final speed after 2.0 s?", "falling_speed", "v", R"({"t":"2.0 s"})", {"u", "g"},
       {"the wording 'decelerat' is not read by this reader"}},
      {"It slows down by a lot. What is its final speed after 2.0 s?", "falling_speed", "v", R"({"t":"2.0 s"})",
       {"u", "g"}, {"the wording 'slows down by' is not read by this reader"}},
      // A required situation not stated; the voltage's unit tags the other one.
      {"What is the current with 6 V across a resistance of 3 ohm?", "ohm_circuit", "I", R"({"V":"6 V","R":"3 ohm"})", {},
       {"the situation 'steady current' is not stated"}},
      // A list is a note of its own and no stated value.
      {"A stone is dropped. What is its final speed after [1, 2] s?", "falling_speed", "v",
       R"({"u":"0.0 m/s","g":"9.80665 m/s^2"})", {"t"}, {"a list of values"}},
      // An asked word that is not part of the target.
      {"A stone is dropped. What is its final orbital speed after 2.0 s?", "falling_speed", "v",
       R"({"u":"0.0 m/s","g":"9.80665 m/s^2","t":"2.0 s"})", {}, {"the asked 'orbital' is not part of final speed"}},
  };
  for (const Case& c : cases) {
    const FormulaRead r = read_formulas(c.question);
    const auto found = std::find_if(r.readings.begin(), r.readings.end(), [&](const Reading& x) { return x.key == c.key; });
    ASSERT_NE(found, r.readings.end()) << c.question;
    EXPECT_EQ(found->target, c.target) << c.question;
    EXPECT_EQ(inputs_json(*found), c.inputs) << c.question;
    EXPECT_EQ(found->needs, c.needs) << c.question;
    EXPECT_EQ(found->doubts, c.doubts) << c.question;
    EXPECT_EQ(found->score, 1.0f);
    EXPECT_EQ(found->unplaced, 0u);
  }
}

TEST(FormulaReader, NoReadingWithoutALabelOrWithAnExcludingSituation) {
  // Two labels of one length and of different kinds: the asked quantity is not named.
  const FormulaRead tie = read_formulas("What is the distance height of 2 m?");
  EXPECT_TRUE(tie.readings.empty());
  ASSERT_FALSE(tie.notes.empty());
  EXPECT_EQ(tie.notes.back(), "the asked quantity is not named");

  // A ramp tags the question as inclined, which excludes the circuit formula and is a role tag.
  const FormulaRead ramp = read_formulas("On a ramp, what is the current with 6 V across a resistance of 3 ohm?");
  for (const Reading& r : ramp.readings) EXPECT_NE(r.key, "ohm_circuit");
  EXPECT_EQ(std::count(ramp.notes.begin(), ramp.notes.end(), "the wording sets which state a stated quantity belongs to"), 1);

  // A number that no symbol takes leaves the formula unread.
  const FormulaRead extra = read_formulas("A stone is dropped. What is its final speed after 2.0 s and 3.0 s?");
  for (const Reading& r : extra.readings) EXPECT_NE(r.key, "falling_speed");
}

TEST(FormulaReader, ReadQuestionSolvesACompleteFormulaReading) {
  const Json result = read_question("A stone is dropped. What is its final speed after 2.0 s?", formula_pack());
  EXPECT_EQ(result.find("outcome")->as_string(), "SOLVED") << result.dump();
  EXPECT_EQ(result.find("kind")->as_string(), "formula");
  EXPECT_EQ(result.find("request")->find("target")->as_string(), "v");
  EXPECT_DOUBLE_EQ(*result.find("answer")->find("value")->as_double(), 19.6133);

  const Json unread = read_question("What is the distance height of 2 m?", formula_pack());
  EXPECT_EQ(unread.find("outcome")->as_string(), "OUT_OF_SCOPE");
  EXPECT_EQ(unread.find("message")->as_string(),
            "No capability of this model reads this question (the asked quantity is not named). Search the "
            "capabilities, or use a documented example.");
}

}  // namespace
}  // namespace qv::ask
