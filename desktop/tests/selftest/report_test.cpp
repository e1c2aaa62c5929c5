// The self-test's report: its exact lines, list limits, thread count, verdict and the checks of
// questions and formulas over a card.
#include <gtest/gtest.h>

#include <sstream>

#include "search/search.hpp"
#include "selftest/selftest.hpp"

namespace desk {
namespace {

// Fills rows, counters and small cards by hand and compares the report's text and totals with
// exact expected values. Model rows go through print_rows, whose totals then feed summary_line
// and, together with a MathCheck, selftest_passes. The check tests cover the step before that:
// check_formulas and check_questions walk a card with a measurer or reader passed in, so their
// counts don't depend on real typesetting or reading. The last test runs check_model on the
// build's own model and so checks only what holds on any machine.
TEST(SelftestReport, ThreadCount) {
  EXPECT_EQ(selftest_thread_count(1), 1u);
  EXPECT_EQ(selftest_thread_count(16), 8u);
  EXPECT_EQ(selftest_thread_count(8), 8u);
  // Zero is not clamped to one thread: it gives two, while large counts are capped at eight.
  EXPECT_EQ(selftest_thread_count(0), 2u);
}

TEST(SelftestReport, RowsListsAndSummary) {
  SelftestModelRow row;
  row.capabilities = 103;
  row.solved = 60;
  row.figures = 12;
  row.capabilities_with_figures = 5;
  row.explained = 40;
  // Times are rounded, not cut: 1234.56 prints as 1235 in the row, and the 99.6 below as 100ms in
  // the summary.
  row.elapsed_ms = 1234.56;
  row.slowest_ms = 99.6;
  row.slowest = "chemistry/ph_weak_acid";
  // Five more entries than the list prints: c0 to c39 appear and c40 to c44 are left out, yet the
  // totals still count all 45.
  for (int i = 0; i < 45; ++i) row.not_answered.push_back("chemistry/c" + std::to_string(i) + ": not in the model's data");
  row.crashed = {"chemistry/x"};
  std::ostringstream out;
  // The row is given no model, yet its line starts with chemistry, the model that index 0 also
  // gives in the check_model test.
  SelftestTotals totals = print_rows({row}, computable_models(), out);
  const std::string text = out.str();
  EXPECT_EQ(text.substr(0, text.find('\n')), "model                       caps  solved  figures  explain        ms");
  EXPECT_NE(text.find("\nchemistry                    103      60       12       40      1235\n"), std::string::npos);
  EXPECT_NE(text.find("  not answered: chemistry/c39: not in the model's data\n"), std::string::npos);
  EXPECT_EQ(text.find("chemistry/c40:"), std::string::npos);
  EXPECT_NE(text.find("  crashed: chemistry/x\n"), std::string::npos);
  EXPECT_EQ(totals.not_answered, 45u);
  // Left without failures, so the failing verdict below can come only from the totals.
  MathCheck math;
  EXPECT_FALSE(selftest_passes(totals, math));
  EXPECT_EQ(summary_line(totals, 1, 12.345, 8, false),
            "SUMMARY models=1 capabilities=103 solved=60 not_answered=45 crashed=1 figures=12 (capabilities with "
            "figures 5) figures_not_drawn=0 explained=40 slowest=100ms (chemistry/ph_weak_acid) total=12.3s threads=8 => "
            "FAIL");
  // Three solved out of three with nothing else counted passes; a single figure not drawn is then
  // enough to turn the verdict.
  SelftestTotals clean;
  clean.capabilities = clean.solved = 3;
  EXPECT_TRUE(selftest_passes(clean, math));
  clean.figures_not_drawn = 1;
  EXPECT_FALSE(selftest_passes(clean, math));
}

TEST(SelftestReport, AskAndMathLines) {
  // With no questions the percentages print as 0.0% instead of dividing by zero.
  EXPECT_EQ(ask_line({}), "ASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)");
  EXPECT_EQ(ask_line({3, 2, 3}), "ASK example_questions=3 read_as_own_capability=2 (66.7%) own_in_top6=3 (100.0%)");
  MathCheck math;
  math.formulas = 3;
  math.typeset = 2;
  math.conditions = 4;
  math.conditions_with_typeset_math = 1;
  // The failure list stops at 20, so f19 is the last one printed, while failed=22 still gives the
  // full number. The shown_as_text figure is formulas minus typeset, 3 - 2 = 1, and does not
  // depend on this list.
  for (int i = 0; i < 22; ++i) math.failures.push_back("chemistry/f" + std::to_string(i) + ": bad");
  std::ostringstream out;
  print_math(math, out);
  const std::string text = out.str();
  EXPECT_NE(text.find("  formula not typeset: chemistry/f19: bad\n"), std::string::npos);
  EXPECT_EQ(text.find("f20"), std::string::npos);
  EXPECT_NE(text.find("MATH formulas=3 typeset=2 (66.67%) shown_as_text=1 conditions=4 conditions_with_typeset_math=1 "
                      "failed=22\n"),
            std::string::npos);
  EXPECT_FALSE(selftest_passes(SelftestTotals{}, math));
}

// Follows the measurer's contract: nullopt means the tree can be typeset, a string is the reason
// it can't. Only the string "bad" is refused, and the size is ignored.
std::optional<std::string> fake_measure(const Json& tree, float) {
  if (tree.is_string() && tree.as_string() == "bad") return std::string("unknown tag");
  return std::nullopt;
}

TEST(SelftestChecks, FormulasOverACard) {
  ModelData card;
  CapData with_math;
  with_math.name = "A";
  with_math.math = Json::string("good");
  with_math.conditions = {Json::string("x"), Json::string("y"), Json::string("z")};
  // Matched to conditions by position: x has math that typesets, y has none and is no failure, z
  // has math that is refused. That gives 3 conditions, 1 with typeset math and 1 failure.
  with_math.cond_math = {Json::string("good"), std::nullopt, Json::string("bad")};
  CapData text_only;
  text_only.name = "B";
  // A formula held only as text counts among the formulas but is neither typeset nor failed, which
  // is why 3 formulas give 1 typeset and a single failure from c.
  text_only.eq = {{"E = mc", 0}};
  CapData broken;
  broken.name = "C";
  broken.math = Json::string("bad");
  card.caps = {{"a", with_math}, {"b", text_only}, {"c", broken}};
  card.cap_ids = {"a", "b", "c"};
  MathCheck math = check_formulas(card, "chemistry", &fake_measure);
  EXPECT_EQ(math.formulas, 3u);
  EXPECT_EQ(math.typeset, 1u);
  EXPECT_EQ(math.conditions, 3u);
  EXPECT_EQ(math.conditions_with_typeset_math, 1u);
  EXPECT_EQ(math.failures,
            (std::vector<std::string>{"chemistry/a (condition): unknown tag", "chemistry/c: unknown tag"}));
  // The app's own typesetter measures a real tree and refuses a tag it does not know.
  qv::JsonParse good = qv::json_parse(R"(["g",[["r","pH"],["o","="],["n","7"]]])");
  // Must stop the test on a parse error, since the next line dereferences the value.
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(app_math_measurer()(*good.value, 21.0f), std::nullopt);
  EXPECT_TRUE(app_math_measurer()(Json::array({Json::string("no such tag")}), 21.0f));
}

TEST(SelftestChecks, QuestionsAgainstAFakeReader) {
  SearchServices engine;
  engine.reader = [](std::string_view question) {
    Json result = Json::object();
    // Writes into result by reference, so it has to run before result is moved into the returned
    // answer.
    auto offer = [&](const char* capability) {
      Json alts = Json::array();
      Json alt = Json::object();
      alt.set("capability", Json::string(capability));
      alts.push_back(alt);
      result.set("alternatives", alts);
    };
    if (question == "own" || question == "other") result.set("answer", Json::object());
    if (question == "own") result.set("capability", Json::string("a"));
    if (question == "other") {
      result.set("capability", Json::string("z"));
      offer("b");
    }
    // Read as a capability that gives no asked result: not read, the readings that give it linked on
    // the card.
    if (question == "refused") {
      result.set("capability", Json::string("y"));
      result.set("outcome", Json::string("NEEDS_INPUT"));
      offer("e");
    }
    return qv::ask::ReadAnswer{std::move(result), {}, {}};
  };
  // The reader's reading of e names a result of it, though the question has no asking words, and
  // holds a value of the question's: a link.
  engine.reader_as = [](std::string_view, std::string_view capability) {
    Json result = Json::object();
    result.set("capability", Json::string(std::string(capability)));
    result.set("outcome", Json::string("NEEDS_INPUT"));
    if (capability == "e") {
      result.set("target", Json::string("x"));
      result.set("inputs", Json::object({{"v", Json::number(1.0)}}));
    }
    qv::ask::ReadAnswer read{std::move(result), {}, {}};
    read.asked_said = false;
    return read;
  };
  ModelData card;
  // d keeps an empty question and is not counted, leaving four example questions for five
  // capabilities.
  CapData a, b, c, d, e;
  a.question = "own";
  b.question = "other";
  c.question = "nothing";
  e.question = "refused";
  card.caps = {{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"e", e}};
  card.cap_ids = {"a", "b", "c", "d", "e"};
  AskCheck ask = check_questions(engine, card, "chemistry");
  EXPECT_EQ(ask.example_questions, 4u);
  // Only a is read as itself: b's question is read as z, c's gets no capability, and e's is read
  // as y with NEEDS_INPUT.
  EXPECT_EQ(ask.read_as_own_capability, 1u);
  // a counts by its direct reading, b as an alternative offered beside z, and e as an alternative
  // whose own reading has a target and an input. Nothing offers c, so 3 of 4.
  EXPECT_EQ(ask.own_in_top6, 3u);
}

TEST(SelftestChecks, ARowOfTheBuildsModel) {
  std::ostringstream err;
  std::vector<CatalogueRow> rows = {{"ph_strong_acid", "Strong acid", "procedure"},
                                    {"no_such_capability", "None", "procedure"}};
  SelftestModelRow row = check_model(0, rows, true, err);
  EXPECT_EQ(err.str(), "start chemistry\n");
  EXPECT_EQ(row.capabilities, 2u);
  // Guards the back() call, which is undefined on an empty vector.
  ASSERT_FALSE(row.not_answered.empty());
  EXPECT_EQ(row.not_answered.back(), "chemistry/no_such_capability: not in the model's data");
  EXPECT_FALSE(row.slowest.empty());
  // Real timings vary, so only their order is checked: the whole run takes at least as long as its
  // slowest capability.
  EXPECT_GE(row.elapsed_ms, row.slowest_ms);
}

}  // namespace
}  // namespace desk
