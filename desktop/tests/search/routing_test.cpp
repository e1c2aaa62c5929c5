// Question routing against a fake reader: routes, failures, read values and their messages.
#include "fakes.hpp"

namespace desk {
namespace {

using Routing = FakeEngine;

TEST(ReadValues, SplittingTable) {
  struct Case {
    const char* text;
    const char* value;
    const char* unit;
  };
  const Case cases[] = {
      {"0.10 M", "0.10", "M"},
      {"-1.5e-3 mol/L", "-1.5e-3", "mol/L"},
      {"5kg", "5kg", ""},
      {"5", "5", ""},
      {"e5 m", "e5 m", ""},
      {"1e m", "1e m", ""},
      {"  +2.5E+2   kJ / mol ", "+2.5E+2", "kJ / mol"},
      {". m", ". m", ""},
      {"5 ", "5", ""},
      {"298.15\xe2\x80\x83K", "298.15", "K"},  // an em space separates too
      {"", "", ""},
  };
  for (const Case& c : cases) {
    ReadInput input = split_read_value("n", c.text);
    EXPECT_EQ(input.value, c.value) << c.text;
    EXPECT_EQ(input.unit, c.unit) << c.text;
  }
}

TEST(ReadValues, JsonKinds) {
  const std::pair<const char*, const char*> cases[] = {
      {"298.15", "298.15"}, {"[1,2,3]", "1, 2, 3"}, {R"(["H2","O2"])", "H2, O2"}, {"true", "true"},
      {"null", ""},         {R"([1,[2]])", "[1,[2]]"}, {R"({"a":1})", "{\"a\":1}"}, {R"([null,false,"x"])", "null, false, x"},
  };
  for (const auto& [json, value] : cases) {
    ReadInput input = read_input_from_json("n", parse(json));
    EXPECT_EQ(input.value, value) << json;
    EXPECT_EQ(input.unit, "") << json;
  }
}

TEST_F(Routing, BlankQuestionIsRefusedWithoutTheReader) {
  AskOutcome outcome = route_question(engine, " \t\n ");
  ASSERT_TRUE(std::holds_alternative<AskFailure>(outcome));
  EXPECT_EQ(std::get<AskFailure>(outcome).message, "Type a question, e.g. one of the worked examples.");
  EXPECT_TRUE(std::get<AskFailure>(outcome).closest.empty());
  EXPECT_TRUE(questions.empty());
}

TEST_F(Routing, RouteWithValuesAlternativesAndScore) {
  search_answer = R"([{"key":"other","score":3.0},{"key":"ph_weak_acid","score":1.25}])";
  reader_answer = parse(
      R"({"capability":"ph_weak_acid","name":"Weak acid pH","outcome":"SOLVED","message":"ok","answer":{"x":1},)"
      R"("request":{"inputs":{"c":"0.10 M","Ka":1.8e-5,"list":["H2","O2"]},"target":"pH"},"inputs":{"ignored":"1"},)"
      R"("alternatives":[{"capability":"ph_weak_acid"},{"capability":"a1","name":"A1"},{"capability":"a1"},{"name":"no id"},)"
      R"({"capability":"a2"},{"capability":"a3"},{"capability":"a4"},{"capability":"a5"},{"capability":"a6"},{"capability":"a7"}],)"
      R"("needs":["c",3,"Ka"],"target":"ignored"})");
  AskOutcome outcome = route_question(engine, "  what is the pH?  ");
  ASSERT_TRUE(std::holds_alternative<AskRoute>(outcome));
  const AskRoute& route = std::get<AskRoute>(outcome);
  EXPECT_EQ(questions, std::vector<std::string>{"what is the pH?"});
  EXPECT_EQ(route.hit.capability_id, "ph_weak_acid");
  EXPECT_EQ(route.hit.score, 1.25f);
  ASSERT_EQ(route.inputs.size(), 3u);
  EXPECT_EQ(route.inputs[0], (ReadInput{"c", "0.10", "M"}));
  EXPECT_EQ(route.inputs[1], (ReadInput{"Ka", "1.8e-5", ""}));
  EXPECT_EQ(route.inputs[2], (ReadInput{"list", "H2, O2", ""}));
  EXPECT_EQ(route.target, "pH");
  std::vector<std::string> alternatives;
  for (const SearchHit& h : route.alternatives) alternatives.push_back(h.capability_id);
  EXPECT_EQ(alternatives, (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5", "a6"}));
  for (const SearchHit& h : route.alternatives) EXPECT_EQ(h.score, 0.0f);
  EXPECT_TRUE(route.answered);
  EXPECT_EQ(route.message, "ok");
  EXPECT_EQ(route.needs, (std::vector<std::string>{"c", "Ka"}));
  AskRoute copy = clone_ask_route(route);
  EXPECT_EQ(copy.inputs, route.inputs);
}

TEST_F(Routing, AnsweredFlagAndInputsFallback) {
  reader_answer = parse(R"({"capability":"x","outcome":"AMBIGUOUS","answer":{"v":1},"inputs":{"a":"5 kg"}})");
  AskRoute route = std::get<AskRoute>(route_question(engine, "q"));
  EXPECT_FALSE(route.answered);
  EXPECT_EQ(route.inputs, (std::vector<ReadInput>{{"a", "5", "kg"}}));
  EXPECT_EQ(route.hit.score, 0.0f);
  EXPECT_FALSE(route.target);
  reader_answer = parse(R"({"capability":"x","outcome":"NEEDS_INPUT","answer":null})");
  EXPECT_FALSE(std::get<AskRoute>(route_question(engine, "q")).answered);
  reader_answer = parse(R"({"capability":"x","answer":{}})");
  EXPECT_TRUE(std::get<AskRoute>(route_question(engine, "q")).answered);
}

TEST_F(Routing, TheRouteKeepsTheReadersNameAndReasons) {
  reader_answer = parse(R"({"capability":"x","name":"Ideal gas law: pressure","outcome":"NEEDS_INPUT","needs":["T"]})");
  reader_reasons = {qv::ask::needs_reason({"T"}), qv::ask::unplaced_reason(1)};
  const AskRoute route = std::get<AskRoute>(route_question(engine, "q"));
  EXPECT_EQ(route.name, "Ideal gas law: pressure");
  ASSERT_EQ(route.reasons.size(), 2u);
  EXPECT_EQ(route.reasons[0].symbols, (std::vector<std::string>{"T"}));
  EXPECT_EQ(route.reasons[1].count, 1u);
  EXPECT_EQ(clone_ask_route(route).reasons.size(), 2u);
}

TEST_F(Routing, NumbersOnDimensionedInputsAreShownWithTheSiUnitOfTheirKind) {
  // The reader's bare numbers are SI values (a documented question's 0.10 M is c_acid = 100.0):
  // without the unit a chemist would read 100 M.
  reader_answer = parse(
      R"({"capability":"buffer_ph","outcome":"SOLVED","answer":{},)"
      R"("request":{"inputs":{"Ka":1.7e-5,"c_acid":100.0,"c_base":"0.15 mol/L","other":2}}})");
  AskRoute route = std::get<AskRoute>(route_question(engine, "q"));
  EXPECT_EQ(route.inputs, (std::vector<ReadInput>{
                              {"Ka", "1.7e-5", ""},  // a pure number keeps no unit
                              {"c_acid", "100.0", "mol/m^3"},
                              {"c_base", "0.15", "mol/L"},
                              {"other", "2", ""},  // no input of the capability
                          }));
  reader_answer = parse(R"({"capability":"no_such_capability","request":{"inputs":{"c":100.0}}})");
  EXPECT_EQ(std::get<AskRoute>(route_question(engine, "q")).inputs, (std::vector<ReadInput>{{"c", "100.0", ""}}));
}

TEST_F(Routing, FailureMessagesAndClosest) {
  reader_answer = parse(
      R"({"capability":null,"outcome":"OUT_OF_SCOPE","message":"reader's words","alternatives":[{"capability":"b"},{"capability":"b"}]})");
  AskFailure failure = std::get<AskFailure>(route_question(engine, "q"));
  EXPECT_EQ(failure.message,
            "No model reads this question. Try other words, use a worked example's wording, or search on the left.");
  ASSERT_EQ(failure.closest.size(), 2u);  // repeats stay
  EXPECT_TRUE(searches.empty());

  reader_answer = parse(R"({"outcome":"AMBIGUOUS","message":"Which one?"})");
  search_answer = R"([{"key":"k1","score":1},{"key":"k2","score":2},{"key":"k3","score":3},{"key":"k4","score":4},)"
                  R"({"key":"k5","score":5},{"key":"k6","score":6},{"key":"k7","score":7}])";
  failure = std::get<AskFailure>(route_question(engine, "q"));
  EXPECT_EQ(failure.message, "Which one?");
  ASSERT_EQ(failure.closest.size(), 6u);
  EXPECT_EQ(failure.closest[0].capability_id, "k7");
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].second, 6u);

  reader_answer = parse(R"({"outcome":"AMBIGUOUS","message":""})");
  EXPECT_EQ(std::get<AskFailure>(route_question(engine, "q2")).message.rfind("No model reads", 0), 0u);
}

// The routed page fills some of the inputs by the units of the question's plain values: its message,
// written again from the reader's reasons, says so, asks only for what is still empty, counts only the
// values still unplaced and keeps every doubt, each once, the doubt that matters first. It goes by
// the kinds of the reasons and the inputs they name, never by their words.
TEST(ReadoutMessage, SaysWhatTheUnitsPlacedAndKeepsEveryDoubtFirstThingsFirst) {
  using qv::ask::AskReason;
  using qv::ask::ReasonKind;
  const AskReason about_n{ReasonKind::ValueDoubt, {"n"}, 0, "the question does not plainly state the value of n"};
  const AskReason change{ReasonKind::Change, {}, 0, "the question says 'then half of the gas leaks out', which changes"};
  const AskReason other{ReasonKind::Doubt, {}, 0, "the reader does not know what 'a student records' says"};
  const std::string needs_vt = qv::ask::needs_reason({"V", "T"}).text;
  const std::string needs_t = qv::ask::needs_reason({"T"}).text;
  const std::string needs_v = qv::ask::needs_reason({"V"}).text;
  const std::string one_unplaced = qv::ask::unplaced_reason(1).text;
  struct Case {
    std::vector<AskReason> reasons;
    std::vector<std::string> placed;
    std::vector<std::string> expected;  // the reasons of the page's message; empty: the reader's message
  };
  const AskReason needs = qv::ask::needs_reason({"V", "T"});
  const AskReason unplaced = qv::ask::unplaced_reason(1);
  const AskReason two_unplaced = qv::ask::unplaced_reason(2);
  const Case cases[] = {
      // Nothing placed by a unit: the reader's reasons, in the page's order.
      {{needs, unplaced}, {}, {needs_vt, one_unplaced}},
      {{needs, unplaced, other, about_n, change}, {}, {change.text, about_n.text, needs_vt, one_unplaced, other.text}},
      // The unplaced value is the one placed.
      {{needs, unplaced}, {"V"}, {"V placed by its unit", needs_t}},
      {{needs, unplaced}, {"T"}, {"T placed by its unit", needs_v}},
      {{needs, two_unplaced}, {"V", "T"}, {"V, T placed by their units"}},
      // A row the reader did not need, filled by a value it could not place.
      {{needs, two_unplaced}, {"n"}, {"n placed by its unit", needs_vt, one_unplaced}},
      // Every doubt stays, the change first; a doubt given twice is said once.
      {{needs, unplaced, other, about_n, change, other}, {"V"}, {"V placed by its unit", change.text, about_n.text, needs_t, other.text}},
      // Reasons of any wording: the page reads their kinds and inputs only.
      {{AskReason{ReasonKind::Needs, {"V", "T"}, 0, "needs worded anew"}, AskReason{ReasonKind::Unplaced, {}, 1, "x"},
        AskReason{ReasonKind::ValueDoubt, {"n"}, 0, "y"}, AskReason{ReasonKind::Doubt, {}, 0, "it needs: V, T"}},
       {"V"},
       {"V placed by its unit", "y", needs_t, "it needs: V, T"}},
      // A complete reading's message has no reasons: it stays.
      {{}, {"V"}, {}},
  };
  for (const Case& c : cases) {
    AskRoute route;
    route.name = "Ideal gas law: pressure";
    route.reasons = c.reasons;
    route.message = "the reader's own message";
    const std::string expected =
        c.expected.empty() ? route.message : qv::ask::incomplete_reading_message(route.name, c.expected);
    EXPECT_EQ(readout_message(route, c.placed), expected) << c.reasons.size() << " reasons, " << c.placed.size() << " placed";
  }
  // What the reasons name: a doubt of a value, and with the needs, what is still missing.
  AskRoute route;
  route.reasons = {needs, about_n, change};
  EXPECT_TRUE(reason_names(route, "n", false));
  EXPECT_FALSE(reason_names(route, "V", false));
  EXPECT_TRUE(reason_names(route, "V", true));
  // The note under a row: its doubts, else that the question does not give it, else nothing.
  const AskReason n_needed = qv::ask::needs_reason({"n", "V"});
  route.reasons = {n_needed, about_n, change, about_n};
  const std::vector<std::string> placed{"V"};
  EXPECT_EQ(row_reason(route, placed, "n"), about_n.text);
  EXPECT_EQ(row_reason(route, {}, "V"), "the question does not give V");
  EXPECT_EQ(row_reason(route, placed, "V"), "");
  EXPECT_EQ(row_reason(route, placed, "T"), "");
  EXPECT_EQ(leading_change(route), change.text);
  route.reasons = {n_needed, about_n};
  EXPECT_EQ(leading_change(route), "");
}

TEST_F(Routing, WithoutAReaderTheFailureSaysSo) {
  engine.reader.reset();
  search_answer = R"([{"key":"k1","score":1}])";
  AskFailure failure = std::get<AskFailure>(route_question(engine, "what is the pH"));
  EXPECT_EQ(failure.message, "The question reader is not available in this build.");
  EXPECT_EQ(failure.closest.size(), 1u);
}

}  // namespace
}  // namespace desk
