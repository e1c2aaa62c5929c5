// The ask result's forms: refusals, and readings that still need something, in their key orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask_result_internal.hpp"
#include "ask/readings_internal.hpp"
#include "search_pack.hpp"

namespace qv::ask {
namespace {

// Checks the JSON that build_ask_answer, ask_failure and alternatives_json give, mostly as dumped
// text, so that key order and number spelling count as much as the values. The tests fill a
// Reading by hand, without tokenizing or matching a question, and hand it to the builder with the
// shared search_pack(). keys_of then reduces the answer to its member names in stored order, which
// pins the order apart from the values. The reasons of an incomplete reading are checked twice: as
// the list from reading_reasons, and as the sentence built from them.
std::vector<std::string> keys_of(const Json& object) {
  std::vector<std::string> keys;
  for (const Json::Member& m : object.as_object()) keys.push_back(m.first);
  return keys;
}

TEST(AskResult, FailureForm) {
  EXPECT_EQ(ask_failure("OUT_OF_SCOPE", "No.").dump(),
            R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,"message":"No."})");
  // An id without an entry in the pack keeps its place and gets an empty name; the output follows
  // the order of the ids passed in.
  EXPECT_EQ(alternatives_json(search_pack(), {"buffer_ph", "nothing", "gas_density_formula"}).dump(),
            R"([{"capability":"buffer_ph","name":"Buffer pH"},{"capability":"nothing","name":""},)"
            R"({"capability":"gas_density_formula","name":"Gas density"}])");
  EXPECT_EQ(alternatives_json(search_pack(), {}).dump(), "[]");
}

TEST(AskResult, IncompleteReadingsSayWhatIsMissing) {
  struct Case {
    std::vector<std::string> needs;
    std::uint64_t unplaced;
    std::vector<std::string> doubts;
    std::string reasons;
  };
  // The parts come in a fixed order, needs, then the unplaced count, then the doubts as given,
  // joined by "; ". An empty list or a zero count adds no part, so the second case is its doubt
  // alone, while the third gives four parts.
  const Case cases[] = {
      {{"a", "b"}, 1, {}, "it needs: a, b; 1 stated value(s) could not be placed"},
      {{}, 0, {"the question does not say which quantity it asks for"}, "the question does not say which quantity it asks for"},
      {{"n"}, 2, {"x", "y"}, "it needs: n; 2 stated value(s) could not be placed; x; y"},
  };
  for (const Case& c : cases) {
    Reading r;
    r.key = "ideal_gas_volume";
    // One input of each raw kind: -3 must dump without a decimal point, 2.5 as a float and the
    // pressure as a quoted string, in the order n, T, P in which they were set.
    r.inputs = {{"n", RawInput::integer(-3)}, {"T", RawInput::floating(2.5)}, {"P", RawInput::text("1 atm")}};
    r.needs = c.needs;
    r.unplaced = c.unplaced;
    r.doubts = c.doubts;
    r.target = "V";
    const Json result = build_ask_answer(search_pack(), r, "reader", Json::array());
    // With an empty alternatives array the answer has no "alternatives" key at all. "needs" stays
    // even in the second case, where nothing is missing and a doubt alone makes the reading
    // incomplete.
    EXPECT_EQ(keys_of(result), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request",
                                                         "reading", "outcome", "needs", "message"}));
    EXPECT_EQ(result.find("inputs")->dump(), R"({"n":-3,"T":2.5,"P":"1 atm"})");
    // The request's target is null although the reading's is "V"; here the target shows only at
    // the top level, unlike the formula reading tested below.
    EXPECT_EQ(result.find("request")->dump(),
              R"({"key":"ideal_gas_volume","inputs":{"n":-3,"T":2.5,"P":"1 atm"},"target":null})");
    EXPECT_EQ(result.find("target")->as_string(), "V");
    EXPECT_EQ(result.find("outcome")->as_string(), "NEEDS_INPUT");
    EXPECT_EQ(result.find("needs")->dump(), words_to_json(c.needs).dump());
    EXPECT_EQ(result.find("message")->as_string(), "This looks like Ideal gas law: volume, but the question could not be read "
                                                   "completely (" + c.reasons + "). Check the inputs and solve it from the form.");
  }
}

// The message's reasons as a list: a reader of the list rebuilds the message byte for byte, and finds
// the inputs each reason is about without reading its words.
TEST(AskResult, AnIncompleteReadingCarriesItsReasonsAsAList) {
  Reading r;
  r.key = "ideal_gas_volume";
  r.needs = {"P", "T"};
  r.unplaced = 2;
  r.doubts = {"the words before 2 describe a result, not n", "the question does not say which quantity it asks for"};
  // The pair ties a doubt to its input by repeating the doubt's exact text. The first doubt
  // therefore becomes a ValueDoubt about n, and the second, which has no pair, stays a plain
  // Doubt.
  r.value_doubts = {{"the words before 2 describe a result, not n", "n"}};
  const std::vector<AskReason> reasons = reading_reasons(r);
  struct Expected {
    ReasonKind kind;
    std::vector<std::string> symbols;
    std::uint64_t count;
  };
  // Two missing inputs make one Needs reason with both symbols, not two reasons.
  const Expected expected[] = {{ReasonKind::Needs, {"P", "T"}, 0},
                               {ReasonKind::Unplaced, {}, 2},
                               {ReasonKind::ValueDoubt, {"n"}, 0},
                               {ReasonKind::Doubt, {}, 0}};
  // An assertion that stops the test, because the loop indexes expected by the size of reasons and
  // a later line reads reasons[2].
  ASSERT_EQ(reasons.size(), std::size(expected));
  for (std::size_t k = 0; k < reasons.size(); ++k) {
    EXPECT_EQ(reasons[k].kind, expected[k].kind) << k;
    EXPECT_EQ(reasons[k].symbols, expected[k].symbols) << k;
    EXPECT_EQ(reasons[k].count, expected[k].count) << k;
  }
  EXPECT_EQ(reasons[2].text, r.doubts[0]);
  const Json result = build_ask_answer(search_pack(), r, "reader", Json::array());
  std::vector<std::string> texts;
  for (const AskReason& reason : reasons) texts.push_back(reason.text);
  EXPECT_EQ(result.find("message")->as_string(), incomplete_reading_message("Ideal gas law: volume", texts));
  // The comparison above could still hold if the wording changed on both sides at once; this
  // literal text pins it.
  EXPECT_EQ(incomplete_reading_message("Ideal gas law: volume", {needs_reason({"T"}).text, unplaced_reason(1).text}),
            "This looks like Ideal gas law: volume, but the question could not be read completely (it needs: T; 1 "
            "stated value(s) could not be placed). Check the inputs and solve it from the form.");
  EXPECT_TRUE(reading_reasons(Reading{}).empty());
}

TEST(AskResult, AFormulaReadingCarriesItsTargetInTheRequest) {
  Reading r;
  r.key = "gas_density_formula";
  r.needs = {"P"};
  r.target = "rho";
  const Json alternatives = alternatives_json(search_pack(), {"buffer_ph"});
  const Json result = build_ask_answer(search_pack(), r, "form", alternatives);
  EXPECT_EQ(result.find("kind")->as_string(), "formula");
  EXPECT_EQ(result.find("request")->find("target")->as_string(), "rho");
  EXPECT_EQ(result.find("reading")->as_string(), "form");
  EXPECT_EQ(result.find("alternatives")->dump(), alternatives.dump());

  Reading unknown;
  // A key that the pack does not know still gives an answer: name and kind are empty strings, and
  // the unset target is null.
  unknown.key = "no_such_capability";
  unknown.doubts = {"d"};
  const Json none = build_ask_answer(search_pack(), unknown, "reader", Json::array());
  EXPECT_EQ(none.find("name")->as_string(), "");
  EXPECT_EQ(none.find("kind")->as_string(), "");
  EXPECT_EQ(none.find("target")->dump(), "null");
}

}  // namespace
}  // namespace qv::ask
