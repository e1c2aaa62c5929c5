// Swept inputs (ranges, positions, order, texts, the inputs of one sample) and the sweep figure
// drawn from a solver the tests control.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/figures.hpp"
#include "figures/sweep_internal.hpp"
#include "figures/text_widths_internal.hpp"
#include "fake_model.hpp"
#include "well_formed.hpp"

namespace qv::figures {
namespace {

using testing::FakeSolver;
using testing::input_number;
using testing::number_output;
using testing::solved;

// A number named x with nothing else set: each test adds just the field whose effect it checks.
SweptInput plain(double v) {
  SweptInput s;
  s.name = "x";
  s.value = v;
  return s;
}

// Bounds that leave no room are widened upwards: with min and max both 2, a plain input gets 2 to
// 3 and a whole number 2 to 6. A bound that is not a number counts as absent, so the range is that
// of plain(2).
TEST(SweptInputs, Range) {
  struct Case {
    SweptInput input;
    double lo, hi;
  };
  // The setter is a generic parameter, so each row of the table can pass its own lambda and change
  // one copy of plain(v).
  auto with = [](double v, auto set) {
    SweptInput s = plain(v);
    set(s);
    return s;
  };
  // Whole numbers 5 and -3 spread by 4 either side and 12 by 20. With min = 0 the range for 12 is
  // cut from -8 to 0 at the low end, while the high end stays at 32.
  auto integer = [](SweptInput& s) { s.integer = true; };
  // A plain value spreads by three quarters of its size: 2 gives 2 - 1.5 to 2 + 1.5. Zero has no
  // size and takes -1 to 1, or -3 to 3 when signed. A log input goes a factor of ten each way,
  // 0.05 to 5 around 0.5, but -1 has no logarithm and spreads like a plain value. A step of 0.5
  // spreads by eight steps, 3 - 4 to 3 + 4.
  const Case cases[] = {
      {with(5, integer), 1, 9},
      {with(12, integer), -8, 32},
      {with(12, [](SweptInput& s) { s.integer = true; s.min = 0.0; }), 0, 32},
      {with(-3, integer), -7, 1},
      {plain(2), 0.5, 3.5},
      {plain(-2), -3.5, -0.5},
      {plain(0), -1, 1},
      {with(0, [](SweptInput& s) { s.is_signed = true; }), -3, 3},
      {with(-4, [](SweptInput& s) { s.is_signed = true; }), -12, 4},
      {with(0.5, [](SweptInput& s) { s.log = true; }), 0.05, 5},
      {with(-1, [](SweptInput& s) { s.log = true; }), -1.75, -0.25},
      {with(3, [](SweptInput& s) { s.step = 0.5; }), -1, 7},
      {with(2, [](SweptInput& s) { s.min = 2.0; s.max = 2.0; }), 2, 3},
      {with(2, [](SweptInput& s) { s.min = 2.0; s.max = 2.0; s.integer = true; }), 2, 6},
      {with(2, [](SweptInput& s) { s.min = NAN; }), 0.5, 3.5},
  };
  for (const Case& c : cases) {
    const auto [lo, hi] = sweep_range(c.input);
    EXPECT_DOUBLE_EQ(lo, c.lo) << c.input.value;
    EXPECT_DOUBLE_EQ(hi, c.hi) << c.input.value;
  }
  // Tested apart from the table because NaN is unequal to itself, so EXPECT_DOUBLE_EQ could not
  // pass for it.
  const auto [lo, hi] = sweep_range(plain(NAN));
  EXPECT_TRUE(std::isnan(lo) && std::isnan(hi));
}

TEST(SweptInputs, Positions) {
  struct Case {
    SweptInput input;
    std::uint64_t count;
    std::vector<double> positions;
  };
  SweptInput integer5 = plain(5);
  integer5.integer = true;
  SweptInput step3 = plain(3);
  step3.step = 0.5;
  SweptInput log1 = plain(1);
  log1.log = true;
  // The user's 2 is missing from this list and one entry is not a number. The bad entry is
  // dropped, 2 is added and the result is sorted: 1, 2, 3.
  SweptInput listed = plain(2);
  listed.listed_values = std::vector<double>{3, NAN, 1};
  // Here the list already holds the user's 2, so it is kept in its own order, 3, 2, 1.
  SweptInput listed_with_value = plain(2);
  listed_with_value.listed_values = std::vector<double>{3, 2, 1};
  SweptInput integer40 = plain(40);
  integer40.integer = true;
  // The whole stepped range for 3 is -1 to 7 in halves, 17 positions. It is expected when 41 are
  // allowed, since a stepped input has nothing between its steps.
  std::vector<double> step_all;
  for (int i = 0; i <= 16; ++i) step_all.push_back(-1 + 0.5 * i);
  // The user's value is a position in each case. Four even positions over 0.5 to 3.5 are 0.5, 1.5,
  // 2.5 and 3.5, and adding 2 makes five. For 40 the 41 whole numbers from 20 to 60 are thinned to
  // nine by a stride of 5. With three positions, a stepped input takes the nearest steps, 2.5 and
  // 3.5, and not the ends of its range.
  const Case cases[] = {
      {integer5, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {integer5, 3, {1, 4, 5, 7}},  // stride 3, then the user's 5 added and sorted
      {integer40, 9, {20, 25, 30, 35, 40, 45, 50, 55, 60}},
      {plain(2), 5, {0.5, 1.25, 2, 2.75, 3.5}},
      {plain(2), 4, {0.5, 1.5, 2, 2.5, 3.5}},
      {step3, 41, step_all},
      {step3, 3, {2.5, 3, 3.5}},
      {log1, 3, {0.1, 1, 10}},
      {listed, 9, {1, 2, 3}},
      {listed_with_value, 9, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    const std::vector<double> got = sweep_positions(c.input, c.count);
    // The sizes are asserted first because the loop below indexes both lists by the same i.
    ASSERT_EQ(got.size(), c.positions.size()) << c.input.value << " " << c.count;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.positions[i], 1e-12) << i;
  }
}

TEST(SweptInputs, OrderAndSubset) {
  EXPECT_EQ(coarse_to_fine_order(0), std::vector<std::size_t>{});
  EXPECT_EQ(coarse_to_fine_order(1), std::vector<std::size_t>{0});
  EXPECT_EQ(coarse_to_fine_order(2), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(coarse_to_fine_order(5), (std::vector<std::size_t>{0, 4, 2, 1, 3}));
  // Both ends come first, then the gaps are halved: 4 at stride 4, 2 and 6 at stride 2, then the
  // odd indices. A sweep cut short thus still covers its whole range.
  EXPECT_EQ(coarse_to_fine_order(9), (std::vector<std::size_t>{0, 8, 4, 2, 6, 1, 3, 5, 7}));
  // Sizes such as 100 do not halve evenly. After sorting, index i has to hold i, which shows up a
  // repeated or a skipped position.
  for (std::size_t n : {3u, 17u, 41u, 100u}) {
    std::vector<std::size_t> order = coarse_to_fine_order(n);
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(order[i], i) << n;
  }
  const std::vector<double> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Both ends are kept: ten values at four places means every third one. Asking for ten or more
  // returns the list unchanged.
  EXPECT_EQ(evenly_spaced_subset(ten, 4), (std::vector<double>{0, 3, 6, 9}));
  EXPECT_EQ(evenly_spaced_subset(ten, 10), ten);
  EXPECT_EQ(evenly_spaced_subset(ten, 12), ten);
}

TEST(SweptInputs, NamesAndLabels) {
  SweptInput m = plain(1);
  m.name = "M";
  // Entries count from 0 and names from 1. With 3 columns, entry 4 is row 4 / 3 = 1 and column 4 %
  // 3 = 1, written [2,2].
  m.entry = 4;
  m.is_matrix = true;
  m.columns = 3;
  EXPECT_EQ(swept_input_name(m), "M[2,2]");
  // Without a column count there is nothing to divide by, so the matrix is named as a single
  // column: entry 4 becomes row 5, column 1.
  m.columns = 0;
  EXPECT_EQ(swept_input_name(m), "M[5,1]");
  SweptInput v = plain(1);
  v.name = "v";
  v.entry = 0;
  EXPECT_EQ(swept_input_name(v), "v[1]");
  SweptInput t = plain(1);
  t.name = "f";
  // A number inside a text has no name of its own, so the name says which input holds it.
  t.text_number = TextNumber{"C6", 1, 2};
  EXPECT_EQ(swept_input_name(t), "the number in f");

  SweptInput mass = plain(1);
  mass.description = "mass of the sample";
  mass.unit = "g";
  EXPECT_EQ(swept_input_label(mass), "Mass of the sample (g)");
  // The unit "1" marks a quantity without dimension and is left out of the label.
  mass.unit = "1";
  EXPECT_EQ(swept_input_label(mass), "Mass of the sample");
  // A caption of one entry of a list names the entry within the plot's width.
  SweptInput entry = plain(0.5);
  entry.name = "initial";
  entry.entry = 1;
  entry.description = "initial concentration of each species in the order written, entry 2";
  entry.unit = "mol/L";
  const std::string caption = swept_input_label(entry);
  EXPECT_TRUE(caption.ends_with("..., entry 2 (mol/L)")) << caption;
  EXPECT_TRUE(caption.starts_with("Initial concentration")) << caption;
  EXPECT_LE(text_width(TextFace::bold, 15, caption), 408.0) << caption;

  // The label is the description, then the symbol when that is empty, and for a symbol not in the
  // list the symbol itself. A value text exists for the boolean, where false reads "no", but not
  // for the number.
  const std::vector<AnswerQuantity> q = {{"a", "", "the a", Json::boolean(false)}, {"b", "", "", Json::number(1)}};
  EXPECT_EQ(quantity_label(q, "a"), "the a");
  EXPECT_EQ(quantity_label(q, "b"), "b");
  EXPECT_EQ(quantity_label(q, "c"), "c");
  EXPECT_EQ(quantity_value_text(q, std::string("a")), "no");
  EXPECT_EQ(quantity_value_text(q, std::string("b")), std::nullopt);
  EXPECT_EQ(quantity_value_text(q, std::nullopt), std::nullopt);
}

TEST(SweptInputs, SampleInputs) {
  const RequestInputs base = {{"x", RawInput::text("1 m")}, {"other", RawInput::integer(3)}};
  // This reads the first input of the result, so it also relies on the sample keeping the order of
  // the request.
  auto written = [&](const SweptInput& s, double x) { return sample_inputs(base, s, x)[0].second.as_text(); };
  SweptInput list = plain(2);
  // Entry 1 is the second number, so 2.5 replaces the 2 and the other entries are written out
  // again around it.
  list.entry = 1;
  list.entries = {1, 2, 3};
  EXPECT_EQ(written(list, 2.5), "1.0, 2.5, 3.0");
  SweptInput matrix = list;
  matrix.is_matrix = true;
  matrix.columns = 2;
  // Five entries in two columns leave a last row of one, which is written short and not filled up.
  // The 7 lands in entry 1, the first row's second column.
  matrix.entries = {1, 2, 3, 4, 5};
  EXPECT_EQ(written(matrix, 7), "1.0 7.0; 3.0 4.0; 5.0");
  SweptInput text = plain(12);
  // The 2 and 4 mark the span of "12" in the text. The number put there is whole: 7.5 becomes 8,
  // NaN becomes 0 and 1e300 stops at the largest 64-bit signed integer.
  text.text_number = TextNumber{"ab12cd", 2, 4};
  EXPECT_EQ(written(text, 7.5), "ab8cd");
  EXPECT_EQ(written(text, NAN), "ab0cd");
  EXPECT_EQ(written(text, 1e300), "ab9223372036854775807cd");
  SweptInput integer = plain(1);
  integer.integer = true;
  // Halves round away from zero: -2.5 gives -3, where rounding to even would give -2.
  EXPECT_EQ(written(integer, -2.5), "-3");
  SweptInput unit = plain(1);
  // The number is written in the unit the user entered, and that unit is repeated after it, so a
  // sample reads like the original input.
  unit.entered_unit = "mol/L";
  EXPECT_EQ(written(unit, 0.25), "0.25 mol/L");
  EXPECT_EQ(written(plain(1), 1e-7), "1e-07");
  // Inputs that are not swept keep their value and their kind; the integer 3 is still an integer.
  EXPECT_EQ(sample_inputs(base, plain(1), 2)[1].second.as_int(), 3);
}

TEST(SweptInputs, NodeNames) {
  std::vector<InputSlot> slots(2);
  slots[0].symbol = "x";
  slots[0].type = InputType::Number;
  slots[1].symbol = "k";
  slots[1].type = InputType::Integer;
  SweptInput x = plain(2);
  SweptInput k = plain(2);
  k.name = "k";
  const std::vector<std::string> nodes = {"1", "2"};
  // x = 2 is refused because a node is called "2" and x is a number slot. Each case after it
  // changes one condition and is kept: an integer slot, a value that is no node name, nodes
  // without such a name, and a symbol without a slot.
  EXPECT_FALSE(keep_swept_input(nodes, slots, x));
  EXPECT_TRUE(keep_swept_input(nodes, slots, k));
  EXPECT_TRUE(keep_swept_input(nodes, slots, plain(2.5)));
  EXPECT_TRUE(keep_swept_input({"A"}, slots, x));
  SweptInput unknown = plain(2);
  unknown.name = "z";
  EXPECT_TRUE(keep_swept_input(nodes, slots, unknown));
}

// The sweep figure over a controlled answer: y = f(x), and "phase" = label(x).
struct SweepFixture : ::testing::Test {
  Model model = testing::fake_model({testing::input_spec("x", "number", "length", "length of the rod")});
  // Declared before the budget, which is given its address and reads the time from it; a test
  // moves time by assigning here.
  std::uint64_t clock = 0;
  // The solver's callback looks up f and label at each run, so a test can change them after
  // answer_at and leave the user's own answer as it was.
  std::function<std::optional<double>(double)> f = [](double x) { return x * x; };
  std::function<std::optional<std::string>(double)> label = [](double) { return std::nullopt; };
  FakeSolver solver{[this](const RequestInputs& in) {
    const double x = input_number(in, "x");
    std::optional<double> y = f(x);
    std::optional<std::string> l = label(x);
    // A sample fails only when both functions give nothing; with just one of them the solve
    // succeeds and leaves the other output out.
    if (!y && !l) return solve_failure(Outcome::InvalidInput, "no");
    std::vector<OutputValue> values;
    if (y) values.push_back(number_output("y", *y));
    if (l) values.push_back(OutputValue{"phase", Json::string(*l), ""});
    return solved(values);
  }};
  // Members are initialised in order of declaration, so the model, the clock and the solver have
  // to stay above this line.
  FigureBudget budget = make_figure_budget(model, "cap", std::nullopt, std::nullopt, std::nullopt, solver.hooks(&clock));
  FigureContext context;

  SweptInput input(double v) {
    SweptInput s = plain(v);
    s.description = "length of the rod";
    s.unit = "m";
    s.entered_unit = "m";
    s.plotted_outputs = {OutputRef{"y", std::nullopt}};
    return s;
  }

  // Sets up the user's own solve at x = v. It has to run before figure_sweep, and again when a
  // test wants the user's point to follow a new f or label. This solve is not among the runs that
  // solver.xs lists.
  void answer_at(double v) {
    set_budget_cost(budget, 2000);
    context = *build_figure_context(model, "cap", {{"x", RawInput::text(float_repr(v) + " m")}},
                                    solver.answer({{"x", RawInput::text(float_repr(v) + " m")}}));
  }
};

TEST_F(SweepFixture, PositionsCoarseToFineWithTheUsersPoint) {
  answer_at(2);
  const auto draft = figure_sweep(budget, context, input(2), 9);
  ASSERT_TRUE(draft.has_value());
  // Nine positions from 0.5 to 3.5 lie 0.375 apart and are taken in the order 0, 8, 4, 2, 6, 1, 3,
  // 5, 7. Index 4 is the user's 2, which already has its answer, so eight runs remain.
  EXPECT_EQ(solver.xs("x"), (std::vector<double>{0.5, 3.5, 1.25, 2.75, 0.875, 1.625, 2.375, 3.125}));
  EXPECT_EQ(draft->title, "Height of the thing as length of the rod varies");
  EXPECT_EQ(draft->description,
            "Height of the thing as x runs from 0.5 to 3.5 m, every other input as you entered it (9 solutions). "
            "Marked: your x = 2 m gives y = 4.");
  EXPECT_NE(draft->body.find(">y = 4 at x = 2</text>"), std::string::npos);
  EXPECT_NE(draft->body.find(">Length of the rod (m)</text>"), std::string::npos);
  EXPECT_NE(draft->body.find(">Height of the thing (m)</text>"), std::string::npos);
  std::vector<Figure> figures;
  wrap_svg_figure("", "cap", figures, draft);
  EXPECT_TRUE(testing::read_xml(figures[0].svg).well_formed);

  // Counts 1 and 2 ask for three positions.
  solver.calls.clear();
  EXPECT_TRUE(figure_sweep(budget, context, input(2), 1).has_value());  // 2 runs and the user's point: 3 good
  EXPECT_EQ(solver.xs("x"), (std::vector<double>{0.5, 3.5}));
}

TEST_F(SweepFixture, NothingToPlotOrTooFew) {
  answer_at(2);
  SweptInput none = input(2);
  none.plotted_outputs.clear();
  EXPECT_FALSE(figure_sweep(budget, context, none, 9).has_value());
  EXPECT_TRUE(solver.calls.empty());

  // Only the user's point and one more answer: too few for a plain input, enough for an integer.
  f = [](double x) -> std::optional<double> { return x <= 1 ? std::optional<double>(x) : std::nullopt; };
  // The context is built while x = 1 still answers. The functions set afterwards affect the
  // samples alone, and the user's point keeps y = 1.
  answer_at(1);
  SweptInput integer = input(1);
  integer.integer = true;
  integer.entered_unit.clear();
  // With min = 0 the position 0 is still within range, and it is the one run that answers below.
  integer.min = 0.0;
  // The run at 0 gives 5 and the user's point gives 1: two points, enough for an integer.
  f = [](double x) -> std::optional<double> { return x == 0 ? std::optional<double>(5) : std::nullopt; };
  EXPECT_TRUE(figure_sweep(budget, context, integer, 9).has_value());
  f = [](double x) -> std::optional<double> { return x == 1 ? std::optional<double>(2) : x < 0.3 ? std::optional<double>(1) : std::nullopt; };
  EXPECT_FALSE(figure_sweep(budget, context, input(1), 5).has_value());

  // Flat curves and no shading: no figure.
  f = [](double) { return 3.0; };
  answer_at(2);
  EXPECT_FALSE(figure_sweep(budget, context, input(2), 9).has_value());
}

TEST_F(SweepFixture, ShadingByShortTexts) {
  // y is absent throughout, so the shading alone has to carry the figure; the title then names the
  // phase instead of the height.
  f = [](double) { return std::nullopt; };
  // Of the nine positions, 0.5, 0.875, 3.125 and 3.5 are gas and the five between are liquid.
  label = [](double x) -> std::optional<std::string> { return x < 1 || x > 3 ? "gas" : "liquid"; };
  answer_at(2);
  SweptInput shaded = input(2);
  shaded.plotted_outputs.clear();
  shaded.shade_output = "phase";
  const auto draft = figure_sweep(budget, context, shaded, 9);
  ASSERT_TRUE(draft.has_value());
  EXPECT_EQ(draft->title, "Phase of matter as length of the rod varies");
  EXPECT_NE(draft->description.find(" Shaded by phase of matter: gas, liquid."), std::string::npos);
  // The sentence about the marked point quotes a value of y, and there is none here.
  EXPECT_EQ(draft->description.find("Marked"), std::string::npos);
  EXPECT_NE(draft->body.find("qvp-s2"), std::string::npos);

  // Five distinct texts: no shading, and flat curves then give no figure.
  label = [](double x) -> std::optional<std::string> { return std::to_string(static_cast<int>(x * 2)); };
  // From 0.5 to 3.5 the texts are 1, 1, 2, 3, 4, 4, 5, 6 and 7, seven different ones. The user's
  // answer is rebuilt so that its text comes from the new label.
  answer_at(2);
  EXPECT_FALSE(figure_sweep(budget, context, shaded, 9).has_value());
}

TEST_F(SweepFixture, FailedAndSkippedSamplesAreCounted) {
  // Positions above 3 take too long; below 1 have no answer.
  f = [](double x) -> std::optional<double> { return x < 1 ? std::nullopt : std::optional<double>(x); };
  // The large count exceeds the step limit of a single sample, so such a run is stopped and
  // counted as too long, apart from those without an answer.
  solver.steps = [](const RequestInputs& in) { return input_number(in, "x") > 3 ? 10'000'000 : 10; };
  answer_at(2);
  const auto draft = figure_sweep(budget, context, input(2), 9);
  ASSERT_TRUE(draft.has_value());
  // 0.5 and 0.875 failed; 3.125 and 3.5 were stopped by their step limit and lie outside the range drawn.
  EXPECT_NE(draft->description.find("(5 solutions)"), std::string::npos) << draft->description;
  // The good samples run from 1.25 to 2.75. What failed or was stopped outside that stretch is not
  // mentioned, as the plot does not show the gap.
  EXPECT_EQ(draft->description.find("Values in this range"), std::string::npos);
  EXPECT_EQ(draft->description.find("too long"), std::string::npos);

  // Good samples are now 1.625, 2, 3.125 and 3.5, with 2.375 stopped and 2.75 failing between
  // them. Both gaps lie inside the range drawn, so both are reported.
  f = [](double x) -> std::optional<double> { return x < 1.5 || x == 2.75 ? std::nullopt : std::optional<double>(x); };
  solver.steps = [](const RequestInputs& in) { return input_number(in, "x") == 2.375 ? 10'000'000 : 10; };
  answer_at(2);
  const auto one = figure_sweep(budget, context, input(2), 9);
  ASSERT_TRUE(one.has_value());
  EXPECT_NE(one->description.find(" 1 value that would take too long to compute here is left out."), std::string::npos)
      << one->description;
  // The 5 is made up of the four good samples and the one without an answer; the value that took
  // too long has its own sentence and is not counted again.
  EXPECT_NE(one->description.find(" Values in this range where the inputs admit no answer (1 of 5) are left out."),
            std::string::npos)
      << one->description;
}

TEST_F(SweepFixture, RefinementBetweenTheGoodSamples) {
  // Answers only in a narrow band: the second pass samples between its neighbours.
  f = [](double x) -> std::optional<double> { return x > 1.6 && x < 2.1 ? std::optional<double>(x) : std::nullopt; };
  answer_at(2);
  const auto draft = figure_sweep(budget, context, input(2), 9);
  const std::vector<double> xs = solver.xs("x");
  ASSERT_GT(xs.size(), 8u);
  // After the 8 positions of the first pass: c = min(max(min(avail, 8), avail / 2), 25) = 25 parts
  // from 1.25 (the sample before the first good one, 1.625) to 2.375 (the one after the last, 2).
  ASSERT_EQ(xs.size(), 8u + 24u);
  // The stretch is 2.375 - 1.25 = 1.125 wide, so one part is 0.045 and the first inner point is
  // 1.295.
  EXPECT_DOUBLE_EQ(xs[8], 1.25 + 1.125 / 25);  // coarse to fine again: the ends first
  EXPECT_DOUBLE_EQ(xs[9], 1.25 + (1.125 * 24) / 25);
  ASSERT_TRUE(draft.has_value());
}

TEST_F(SweepFixture, OutwardSearchInWholeUnits) {
  f = [](double x) { return x * 2; };
  answer_at(12);
  SweptInput units = input(12);
  units.integer = true;
  // With unit steps the sweep walks outwards from the user's value one whole number at a time,
  // instead of spreading positions over a range.
  units.unit_steps = true;
  units.min = 10.0;
  const auto draft = figure_sweep(budget, context, units, 9);
  ASSERT_TRUE(draft.has_value());
  const std::vector<double> xs = solver.xs("x");
  ASSERT_GE(xs.size(), 6u);
  // At each distance the lower side comes first: 11 and 13, then 10 and 14. The next lower value,
  // 9, is below min, so the walk goes on upwards with 15 and 16.
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 6), (std::vector<double>{11, 13, 10, 14, 15, 16}));
  // Each run answers here, so the walk stops on reaching 16 good samples, although the call asked
  // for 9 positions.
  EXPECT_EQ(xs.size(), 15u);  // 16 good samples with the user's own
  EXPECT_NE(draft->body.find("<circle class=\"qvp-d\""), std::string::npos);  // point markers for an integer
}

TEST_F(SweepFixture, BudgetRefusalsEndTheSweepQuietly) {
  answer_at(2);
  // The clock moves after answer_at, so the user's answer exists and the refusal concerns the
  // samples alone. The sweep then returns no figure and makes no run.
  clock = 250'000'000;
  EXPECT_FALSE(figure_sweep(budget, context, input(2), 9).has_value());
  EXPECT_TRUE(solver.calls.empty());
}

}  // namespace
}  // namespace qv::figures
