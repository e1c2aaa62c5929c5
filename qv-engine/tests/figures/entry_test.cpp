// The figure entry: the context it derives from an answer (targets, summary, inputs suffix,
// slots), the sweep candidates it collects and probes, and the order of the figures it returns.
#include <gtest/gtest.h>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/figures.hpp"
#include "figures/sweep_internal.hpp"
#include "fake_model.hpp"
#include "well_formed.hpp"

namespace qv::figures {
namespace {

using testing::FakeSolver;
using testing::input_number;
using testing::input_spec;
using testing::number_output;
using testing::solved;

// Dereferences the optional without a check, so the answer passed in must have a value to show. An
// answer without values yields no context, as the end of the summary test shows, and such a case
// has to call build_figure_context itself.
FigureContext context_of(const Model& m, const SolveResult& r, RequestInputs inputs = {}) {
  return *build_figure_context(m, "cap", inputs, r);
}

TEST(FigureContext, Targets) {
  const Model m = testing::fake_model({});
  struct Case {
    std::vector<OutputValue> values;
    std::vector<OutputRef> targets;
  };
  // An OutputRef without an index names the whole output. With an index it names one entry of a
  // list, counted from 0.
  auto whole = [](const char* n) { return OutputRef{n, std::nullopt}; };
  // The parse result is dereferenced unchecked, so the text must be valid JSON. A bare string
  // needs its own quotes, as in the row for t.
  auto list = [](const char* name, const char* json) { return OutputValue{name, *json_parse(json).value, ""}; };
  // The primary y comes first wherever it stands in the answer, and outputs of the same unit and
  // similar size may join it. In the first row a is 25 times y and stays, b is 33.3 times y and
  // goes, and c has another unit. The second row stops at three targets. Plain numbers (unit "1"
  // or none) and a zero y take no companions. Without a usable y the first number or numeric list
  // stands in. A list of five gives its first four entries, and a list of seven gives none.
  const Case cases[] = {
      {{number_output("y", 12), number_output("a", 300), number_output("b", 400), number_output("c", 5, "s")},
       {whole("y"), whole("a")}},
      {{number_output("a", 1), number_output("y", 12), number_output("b", 13), number_output("c", 14), number_output("d", 15)},
       {whole("y"), whole("a"), whole("b")}},
      {{number_output("y", 12, "1"), number_output("a", 12, "1")}, {whole("y")}},
      {{number_output("y", 12, ""), number_output("a", 12, "")}, {whole("y")}},
      {{number_output("y", 0), number_output("a", 12)}, {whole("y")}},
      {{list("t", "\"text\""), number_output("q", 2)}, {whole("q")}},
      {{list("y", "[1, 2, 3, 4, 5]")},
       {OutputRef{"y", 0}, OutputRef{"y", 1}, OutputRef{"y", 2}, OutputRef{"y", 3}}},
      {{list("y", "[1, 2, 3, 4, 5, 6, 7]")}, {}},
      {{list("a", "[1, \"x\"]"), list("b", "[7, 8]")}, {OutputRef{"b", 0}, OutputRef{"b", 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(context_of(m, solved(c.values)).targets, c.targets);
}

TEST(FigureContext, SummaryAndShownName) {
  const Model m = testing::fake_model({});
  auto text = [](const char* name, std::string value) { return OutputValue{name, Json::string(std::move(value)), ""}; };
  struct Case {
    std::vector<OutputValue> values;
    std::string summary;
  };
  // "y = " and 26 characters of text make a main text of 30 characters.
  const std::string t26(26, 'm');
  // Lengths decide the joining. In the first row both parts have 30 characters and would make 63
  // with the separator, so a is dropped; in the second, 30 + 3 + 20 = 53 is kept. A main text of
  // 35 takes no second text, however short. In the long unit's row, 52 + 3 + 16 = 71 is too much,
  // so the number moves to the front and y is cut to 45 characters with its dots, 64 in total.
  const Case cases[] = {
      {{text("y", t26), text("a", std::string(26, 'o'))}, "y = " + t26},
      {{text("y", t26), text("a", std::string(16, 'o'))}, "y = " + t26 + ";  a = " + std::string(16, 'o')},
      {{number_output("y", 2), number_output("z", 3, "s")}, "y = 2 m;  z = 3 s"},
      {{text("y", std::string(31, 'm')), text("a", "o")}, "y = " + std::string(31, 'm')},
      // A main value that is not a number takes the first number with it, in front when long.
      {{text("y", "liquid"), text("w", "x"), number_output("z", 3, "s")}, "y = liquid;  z = 3 s"},
      {{text("y", std::string(40, 'm')), number_output("z", 3, "s")}, "y = " + std::string(40, 'm') + ";  z = 3 s"},
      {{text("y", std::string(48, 'm')), number_output("z", 3, "kg/(m^3*s)")},
       "z = 3 kg/(m^3*s);  y = " + std::string(38, 'm') + "..."},
      {{OutputValue{"y", Json(), ""}, number_output("z", 3, "s")}, "z = 3 s"},
      {{number_output("y", 2)}, "y = 2 m"},
  };
  for (const Case& c : cases) EXPECT_EQ(context_of(m, solved(c.values)).answer_summary, c.summary);

  // The shown name passes over the primary y, the text v_exact and the formula, and lands on the
  // boolean, the last of the four values.
  const FigureContext shown = context_of(
      m, solved({number_output("y", 1), text("v_exact", "1/3"), text("formula", "H2O"), OutputValue{"ok", Json::boolean(true), ""}}));
  EXPECT_EQ(shown.first_shown_name, "ok");
  // An answer that was solved but holds no values has nothing to draw, so there is no context at
  // all.
  EXPECT_FALSE(build_figure_context(m, "cap", {}, solved({})).has_value());
}

TEST(FigureContext, InputsSuffixAndSlots) {
  RequestInputs ten;
  // Ten inputs go in and the suffix names the first eight, so i8 and i9 do not appear in the
  // expected sentence.
  for (int i = 0; i < 10; ++i) ten.emplace_back("i" + std::to_string(i), RawInput::integer(i));
  // This text is 32 characters long and gets shortened. The cut falls just after the gap, and the
  // expected output has the dots directly after the last "a", so no spaces are left before them.
  ten[1].second = RawInput::text(std::string(22, 'a') + "   bcdefgh");
  // A JSON array is shown as "(list)" whatever its length, here even when it is empty.
  ten[2].second = RawInput::json(Json::array());
  EXPECT_EQ(inputs_suffix(ten), " Your inputs: i0 = 0, i1 = " + std::string(22, 'a') +
                                    "..., i2 = (list), i3 = 3, i4 = 4, i5 = 5, i6 = 6, i7 = 7.");
  EXPECT_EQ(inputs_suffix({}), "");

  InputSpec limited = input_spec("n", "integer", "number", "");
  limited.min = InputLimit{0, "0"};
  // The three specs take different routes to a slot: an empty type that still reads as a number,
  // an integer with a lower limit, and a boolean that becomes a choice between two words. The unit
  // comes from the model's table of kinds, where "length" has m and "number" has no entry.
  const Model m = testing::fake_model({input_spec("x", "", "length", "length"), limited, input_spec("b", "boolean", "number", "flag")});
  const std::vector<InputSlot> slots = input_slots_of(m, "cap");
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].type, InputType::Number);
  EXPECT_EQ(slots[0].unit, "m");
  EXPECT_EQ(slots[1].min, 0.0);
  EXPECT_EQ(slots[1].unit, "");
  EXPECT_EQ(slots[2].choices, (std::vector<std::string>{"true", "false"}));

  // Here the key "cap" belongs to a relation, and the model has no procedure. The slots are then
  // built from the relation's symbols: "positive" sets the minimum to 0, and "any" leaves it
  // unset.
  Model rel_model;
  rel_model.kinds["pressure"] = QuantityKind{"pressure", "Pa", {}, false};
  Relation rel;
  rel.key = "cap";
  rel.symbols = {SymbolSpec{"P", "pressure", "plain", "positive", "pressure", std::nullopt},
                 SymbolSpec{"T", "number", "plain", "any", "", std::nullopt}};
  rel_model.relations.push_back(rel);
  const std::vector<InputSlot> rel_slots = input_slots_of(rel_model, "cap");
  ASSERT_EQ(rel_slots.size(), 2u);
  EXPECT_EQ(rel_slots[0].min, 0.0);
  EXPECT_EQ(rel_slots[0].unit, "Pa");
  EXPECT_EQ(rel_slots[1].min, std::nullopt);
  // No InputSpec stands behind a relation's symbol, so code that reads slot.spec has to allow for
  // null.
  EXPECT_EQ(rel_slots[1].spec, nullptr);
}

TEST(SweepCandidates, Collection) {
  const Model m = testing::fake_model({input_spec("f", "text", "text", "formula"), input_spec("x", "number", "length", ""),
                                       input_spec("v", "vector", "length", "values"),
                                       input_spec("M", "matrix", "number", "grid"), input_spec("n", "integer", "number", "n")});
  // The answer is the same for each request, so differences between the results come from the
  // inputs alone.
  auto collect = [&](RequestInputs in) { return collect_sweep_candidates(context_of(m, solved({number_output("y", 1)}), in)); };

  // Numbers that follow a letter in a text can be varied. The 6 after O, the third in the formula,
  // gives no candidate.
  const auto formula = collect({{"f", RawInput::text("C6H12O6")}});
  ASSERT_EQ(formula.size(), 2u);
  EXPECT_EQ(formula[0].value, 6);
  EXPECT_EQ(formula[1].value, 12);
  EXPECT_EQ(formula[0].description, "the number 6 after C in f (C6H12O6)");
  EXPECT_EQ(formula[1].description, "the number 12 after H in f (C6H12O6)");
  // The offset counts from 0 in the text as entered: C, 6 and H take 0 to 2, so the 12 starts at
  // 3. The offset marks which digits belong to the candidate.
  EXPECT_EQ(formula[1].text_number->start, 3u);
  EXPECT_EQ(formula[0].min, 0.0);
  EXPECT_TRUE(formula[0].integer);
  // This number follows no letter, so it is not taken. In the next check a run of seven digits
  // after a letter is refused as well.
  EXPECT_TRUE(collect({{"f", RawInput::text("1.25 g")}}).empty());
  EXPECT_TRUE(collect({{"f", RawInput::text("A1234567")}}).empty());
  // With the three leading characters the text is exactly 400 long and is still searched; one more
  // character and it gives nothing.
  EXPECT_EQ(collect({{"f", RawInput::text("A1 " + std::string(397, 'b'))}}).size(), 1u);
  EXPECT_TRUE(collect({{"f", RawInput::text("A1 " + std::string(398, 'b'))}}).empty());

  // Ten entries give six candidates. Descriptions count entries from 1, so index 5 is entry 6.
  const auto vector = collect({{"v", RawInput::text("1, 2, 3, 4, 5, 6, 7, 8, 9, 10")}});
  ASSERT_EQ(vector.size(), 6u);
  EXPECT_EQ(vector[5].description, "values, entry 6");
  EXPECT_EQ(vector[5].unit, "m");

  // The six cells are read row by row and the first four are kept, which ends at row 2 column 2.
  // The column count travels with the candidate, so that a cell's place in the matrix can be
  // worked out.
  const auto cells = collect({{"M", RawInput::text("1 2; 3 4; 5 6")}});
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[3].description, "grid, row 2 column 2");
  EXPECT_EQ(cells[3].columns, 2u);
  // Cells only stand in when nothing else can be varied.
  EXPECT_EQ(collect({{"M", RawInput::text("1 2; 3 4")}, {"x", RawInput::text("2 cm")}}).size(), 1u);

  const auto number = collect({{"x", RawInput::text("2 cm")}, {"n", RawInput::text("3")}});
  ASSERT_EQ(number.size(), 2u);
  // A unit typed by the user wins over the kind's own, so the sweep runs in cm although lengths
  // are in m. The plain integer 7 further down has no unit of its own and falls back to m.
  EXPECT_EQ(number[0].entered_unit, "cm");
  EXPECT_EQ(number[0].unit, "cm");
  EXPECT_EQ(number[0].description, "x");
  EXPECT_TRUE(number[1].integer);
  // An integer input refuses a fractional value, and a plain number refuses a unit, so neither of
  // these two requests has anything to vary.
  EXPECT_TRUE(collect({{"n", RawInput::text("3.5")}}).empty());
  EXPECT_TRUE(collect({{"n", RawInput::text("3 m")}}).empty());
  EXPECT_EQ(collect({{"x", RawInput::integer(7)}})[0].unit, "m");

  std::vector<InputSpec> twelve_specs;
  RequestInputs twelve;
  // Twelve numeric inputs would each qualify, but collection stops at ten.
  for (int i = 0; i < 12; ++i) {
    twelve_specs.push_back(input_spec("x" + std::to_string(i), "number", "number", ""));
    twelve.emplace_back("x" + std::to_string(i), RawInput::integer(i + 1));
  }
  const Model many = testing::fake_model(twelve_specs);
  EXPECT_EQ(collect_sweep_candidates(context_of(many, solved({number_output("y", 1)}), twelve)).size(), 10u);
}

// An input read as plain numbers is captioned in the unit the model names for it (the ICE table's
// initial concentrations in mol/L), as its answer's outputs are; an input whose kind has a unit
// keeps that one.
TEST(SweepCandidates, CustomaryUnitOfAPlainInput) {
  Model m = testing::fake_model({input_spec("c", "vector", "number", "initial concentrations"),
                                 input_spec("k", "number", "number", "constant"),
                                 input_spec("v", "vector", "length", "values")});
  // The v entry is there to be overruled: its kind is length, so the slot shows m and not km. The
  // other two have no unit from their kind and take the one given here.
  m.procedures[0].input_customary_units = {{"c", "mol/L"}, {"k", "1/s"}, {"v", "km"}};
  const std::vector<InputSlot> slots = input_slots_of(m, "cap");
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].unit, "");
  EXPECT_EQ(slots[0].shown_unit(), "mol/L");
  EXPECT_EQ(slots[2].shown_unit(), "m");
  const auto candidates = collect_sweep_candidates(context_of(
      m, solved({number_output("y", 1)}),
      {{"c", RawInput::text("0.5, 0.5, 0")}, {"k", RawInput::text("2")}, {"v", RawInput::text("1, 2")}}));
  // One candidate for k, three entries of c and two of v make six. The single number comes first
  // although c stands before it in the request, so c fills indexes 1 to 3 and v indexes 4 and 5.
  ASSERT_EQ(candidates.size(), 6u);
  EXPECT_EQ(candidates[0].description, "constant");
  EXPECT_EQ(candidates[0].unit, "1/s");
  EXPECT_EQ(candidates[2].description, "initial concentrations, entry 2");
  EXPECT_EQ(candidates[2].unit, "mol/L");
  EXPECT_EQ(swept_input_label(candidates[2]), "Initial concentrations, entry 2 (mol/L)");
  EXPECT_EQ(candidates[5].unit, "m");
}

// A capability with three inputs: y = a * b^2 moves with a and b; c moves nothing.
struct RankingFixture : ::testing::Test {
  Model model = testing::fake_model({input_spec("a", "number", "number", "first"), input_spec("b", "number", "number", "second"),
                                     input_spec("c", "number", "number", "third")});
  // The hooks read the time through a pointer to this field. It stays at 0 unless a test moves it,
  // so the time limit does not cut a run short.
  std::uint64_t clock = 0;
  FakeSolver solver{[](const RequestInputs& in) {
    const double a = input_number(in, "a");
    const double b = input_number(in, "b");
    return solved({number_output("y", a * b * b)});
  }};
  RequestInputs inputs = {{"a", RawInput::text("2")}, {"b", RawInput::text("3")}, {"c", RawInput::text("4")}};
};

TEST_F(RankingFixture, ProbedAndRankedByChange) {
  FigureBudget budget = make_figure_budget(model, "cap", std::nullopt, std::nullopt, std::nullopt, solver.hooks(&clock));
  set_budget_cost(budget, 2000);
  // Calling solver.answer directly goes round the hook that records calls, so the base answer does
  // not count among the solver's runs.
  const FigureContext context = context_of(model, solver.answer(inputs), inputs);
  const auto ranked = rank_sweep_candidates(budget, context);
  // The base value is y = 2 * 3^2 = 18. Scaling b by 0.7 and 1.3, for example, takes y from 8.82
  // to 30.42, while the same change of a gives 12.6 to 23.4, so b ranks first. Changing c leaves y
  // at 18, and c is dropped.
  ASSERT_EQ(ranked.size(), 2u);
  EXPECT_EQ(ranked[0].name, "b");  // b^2 moves y more than a
  EXPECT_EQ(ranked[1].name, "a");
  EXPECT_EQ(ranked[0].plotted_outputs, (std::vector<OutputRef>{OutputRef{"y", std::nullopt}}));
  // The first plain group moved the answer: two probes each, then c's whole list of groups.
  EXPECT_EQ(solver.xs("b").size(), solver.calls.size());
  EXPECT_FALSE(ranked[0].is_signed || ranked[0].log || ranked[0].unit_steps || ranked[0].step);
}

TEST_F(RankingFixture, FewSamplesTakeTheFirstCandidateUnprobed) {
  // The 8 is the number of planned samples. That is too few to spend on probing, so the first
  // input in the request is taken although b would move y more.
  FigureBudget budget = make_figure_budget(model, "cap", std::nullopt, 8, std::nullopt, solver.hooks(&clock));
  set_budget_cost(budget, 2000);
  const FigureContext context = context_of(model, solver.answer(inputs), inputs);
  const auto ranked = rank_sweep_candidates(budget, context);
  ASSERT_EQ(ranked.size(), 1u);
  EXPECT_EQ(ranked[0].name, "a");
  EXPECT_TRUE(solver.calls.empty());
  EXPECT_EQ(ranked[0].listed_values, std::nullopt);

  // With four samples even a short curve is out of reach, and the candidate carries its own two
  // values instead, 1.4 and 2.6 around the entered 2.
  FigureBudget tiny = make_figure_budget(model, "cap", std::nullopt, 4, std::nullopt, solver.hooks(&clock));
  set_budget_cost(tiny, 2000);
  const auto listed = rank_sweep_candidates(tiny, context);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].listed_values, (std::vector<double>{0.7 * 2, 1.3 * 2}));
}

TEST_F(RankingFixture, EntryOffersTheSweepsInOrder) {
  const auto figures = build_answer_figures(model, "cap", inputs, std::nullopt, std::nullopt, std::nullopt,
                                            FigureAnswer{solver.answer(inputs), 1500}, solver.hooks(&clock));
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].title, "Height of the thing as second varies");
  EXPECT_EQ(figures[1].title, "Height of the thing as first varies");
  EXPECT_EQ(figures[1].slug, "cap-live-2");
  for (const Figure& f : figures) {
    const auto xml = testing::read_xml(f.svg);
    ASSERT_TRUE(xml.well_formed) << xml.error;
    // The ids in a drawing are built from the first three characters of the slug and its last one,
    // so "cap-live-2" gives "qvr-cap-2-t". Figures placed on one page need different last
    // characters to keep their ids apart.
    EXPECT_EQ(xml.id_of.at("title"), "qvr-" + f.slug.substr(0, 3) + "-" + f.slug.substr(f.slug.size() - 1) + "-t");
    EXPECT_NE(f.caption.find(" Your inputs: a = 2, b = 3, c = 4."), std::string::npos);
  }
  // The answer given was used: every solve was a sample at a changed input.
  for (const RequestInputs& call : solver.calls) {
    EXPECT_FALSE(input_number(call, "a") == 2 && input_number(call, "b") == 3 && input_number(call, "c") == 4);
  }
}

TEST_F(RankingFixture, ControlCharactersInAnInputKeepTheDocumentsReadable) {
  // The solver never reads c, so the odd text cannot change the curves. The caption keeps the
  // bytes as typed, while the SVG has U+FFFD (the bytes EF BF BD) for each control character,
  // since XML 1.0 does not allow them even when escaped.
  inputs[2].second = RawInput::text("note\x01\x1b[0m");
  const auto figures = build_answer_figures(model, "cap", inputs, std::nullopt, std::nullopt, std::nullopt,
                                            FigureAnswer{solver.answer(inputs), 1500}, solver.hooks(&clock));
  ASSERT_FALSE(figures.empty());
  for (const Figure& f : figures) {
    EXPECT_NE(f.caption.find("c = note\x01\x1b[0m."), std::string::npos);
    const auto xml = testing::read_xml(f.svg);
    EXPECT_TRUE(xml.well_formed) << xml.error;
    EXPECT_NE(f.svg.find("c = note\xEF\xBF\xBD\xEF\xBF\xBD[0m.</desc>"), std::string::npos);
  }
}

TEST_F(RankingFixture, EntryWithoutAUsableAnswer) {
  // The answer handed over is a failure, so the entry tries one solve itself. That fails too, and
  // no figures come back.
  solver.answer = [](const RequestInputs&) { return solve_failure(Outcome::InvalidInput, "no"); };
  const auto none = build_answer_figures(model, "cap", inputs, std::nullopt, std::nullopt, std::nullopt,
                                         FigureAnswer{solve_failure(Outcome::InvalidInput, "no"), 10}, solver.hooks(&clock));
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(solver.calls.size(), 1u);  // it solved once itself

  // The wall passed before the first solve: not even that one runs.
  solver.answer = [](const RequestInputs&) { return solved({number_output("y", 1)}); };
  solver.calls.clear();
  FigureHooks hooks = solver.hooks();
  // Each reading of the clock moves it on by 0.3 seconds, so the limit passes after a few readings
  // without waiting. The count lives in the lambda, which therefore has to be mutable. No answer
  // is handed over in this call, so a first solve would have been needed.
  hooks.clock_ns = [n = std::uint64_t(0)]() mutable { return n += 300'000'000; };
  EXPECT_TRUE(build_answer_figures(model, "cap", inputs, std::nullopt, std::nullopt, std::nullopt, std::nullopt, hooks).empty());
  EXPECT_TRUE(solver.calls.empty());
}

}  // namespace
}  // namespace qv::figures
