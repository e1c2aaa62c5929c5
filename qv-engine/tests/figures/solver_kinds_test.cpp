// Figure kinds that re-run the solver: per-choice bars, the input grid and the text-prefix
// figures, each over a solver the tests control.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/kinds_internal.hpp"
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
using testing::SolverFixture;
using testing::text_of;

// Choice inputs built here share one description, so a test with two of them has to tell their
// figures apart by symbol. The capital O inside the description shows whether a caption leaves the
// rest of the text as written when it raises the first letter.
InputSpec choice_spec(std::string symbol, std::vector<std::string> choices) {
  InputSpec s = input_spec(std::move(symbol), "choice", "", "mode of Operation");
  s.choices = std::move(choices);
  return s;
}

TEST_F(SolverFixture, PerChoiceBars) {
  // The raw text " Slow " equals neither "fast" nor "medium" and so falls through to 1, the same y
  // a trimmed "slow" would give; the callback needs no trimming of its own. The choice "off" is
  // the one that fails.
  answer = [](const RequestInputs& in) {
    const std::string mode = text_of(in, "mode");
    if (mode == "off") return solve_failure(Outcome::InvalidInput, "no");
    return solved({number_output("y", mode == "fast" ? 3.0 : mode == "medium" ? 2.0 : 1.0)});
  };
  use({choice_spec("mode", {"fast", "slow", "medium", "off"})}, {{"mode", RawInput::text(" Slow ")}});
  const auto draft = figure_per_choice_bars(*budget, context);
  ASSERT_TRUE(draft.has_value());
  // The user's choice (trimmed, lower-cased) takes the answer without a run; a failed run leaves no bar.
  ASSERT_EQ(solver.calls.size(), 3u);
  // Runs follow the order of the choice list with the user's entry left out: fast, medium, off.
  // That is why "off", fourth in the list, is the third call.
  EXPECT_EQ(text_of(solver.calls[0], "mode"), "fast");
  EXPECT_EQ(text_of(solver.calls[2], "mode"), "off");
  EXPECT_EQ(draft->title, "Height of the thing for each choice of mode of Operation");
  EXPECT_EQ(draft->description,
            "Height of the thing for every choice of mode, every other input as you entered it (highlighted: your "
            "choice). fast: 3; slow: 1; medium: 2; off: no answer.");
  // The closing quote in the searched text matters: without it the count would take in the qvp-b4
  // bars as well. Slow is highlighted, fast and medium are the two other bars, and off has none.
  EXPECT_EQ(testing::count_of(draft->body, "<rect class=\"qvp-b\""), 1u);  // the highlighted bar
  EXPECT_EQ(testing::count_of(draft->body, "<rect class=\"qvp-b4\""), 2u);
  EXPECT_NE(draft->body.find(">Mode of Operation</text>"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*draft));

  // A boolean entered as " True " is the choice "true".
  answer = [](const RequestInputs& in) { return solved({number_output("y", text_of(in, "hot").find("rue") != std::string::npos ? 5 : 4)}); };
  // The callback looks for "rue" so that it recognises both the raw " True " and a plain "true";
  // "false" does not contain it.
  use({input_spec("hot", "boolean", "", "whether it is hot")}, {{"hot", RawInput::text(" True ")}});
  const auto hot = figure_per_choice_bars(*budget, context);
  ASSERT_TRUE(hot.has_value());
  ASSERT_EQ(solver.calls.size(), 1u);
  EXPECT_EQ(text_of(solver.calls[0], "hot"), "false");
  // The 5 comes from the user's own answer and the 4 from the single run, yet both are listed in
  // the fixed order true, false.
  EXPECT_TRUE(hot->description.ends_with("true: 5; false: 4."));
}

TEST_F(SolverFixture, PerChoiceBarsPassOver) {
  // All choices alike: the next choice input is tried.
  answer = [](const RequestInputs& in) {
    // y ignores "first", so p and q both give 1 and the bars would be level. For "second", a gives
    // 1 and b gives 2, which is worth drawing.
    return solved({number_output("y", text_of(in, "second") == "b" ? 2.0 : 1.0)});
  };
  use({choice_spec("first", {"p", "q"}), choice_spec("second", {"a", "b"})},
      {{"first", RawInput::text("p")}, {"second", RawInput::text("a")}});
  const auto second = figure_per_choice_bars(*budget, context);
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(second->description.find("every choice of second"), std::string::npos);

  // Thirteen choices are too many; five need four samples.
  std::vector<std::string> thirteen;
  // The names c0 to c9 have two characters and c10 to c12 have three, so y does vary. The refusal
  // below is therefore due to the number of choices and not to level bars.
  for (int i = 0; i < 13; ++i) thirteen.push_back("c" + std::to_string(i));
  answer = [](const RequestInputs& in) { return solved({number_output("y", text_of(in, "m").size())}); };
  use({choice_spec("m", thirteen)}, {{"m", RawInput::text("c0")}});
  EXPECT_FALSE(figure_per_choice_bars(*budget, context).has_value());
  EXPECT_TRUE(solver.calls.empty());
  answer = [](const RequestInputs& in) { return solved({number_output("y", text_of(in, "m").size())}); };
  // The last argument is the number of samples planned. The user's "a" needs no run, which leaves
  // bb, ccc, dddd and eeeee: four runs, so 4 is just enough.
  use({choice_spec("m", {"a", "bb", "ccc", "dddd", "eeeee"})}, {{"m", RawInput::text("a")}}, 4);
  EXPECT_TRUE(figure_per_choice_bars(*budget, context).has_value());
  // One sample short, the figure is given up before the first run instead of being drawn with a
  // bar missing.
  use({choice_spec("m", {"a", "bb", "ccc", "dddd", "eeeee"})}, {{"m", RawInput::text("a")}}, 3);
  EXPECT_FALSE(figure_per_choice_bars(*budget, context).has_value());
  EXPECT_TRUE(solver.calls.empty());
}

TEST(InputGrid, SideFromSamplesAvailable) {
  // From 25 samples on the side is at least 5. Beyond that the table fits a limit of 60% of the
  // samples: the 121 cells of side 11 are 59.9% of 202 but 60.2% of 201, which gets 10. At 400
  // that share would allow 15, but the side stays at 11.
  const std::pair<std::uint64_t, std::uint64_t> sides[] = {{24, 4}, {25, 5}, {40, 5}, {60, 6}, {100, 7}, {201, 10}, {202, 11}, {400, 11}};
  for (const auto& [available, side] : sides) EXPECT_EQ(input_grid_side(available), side) << available;
}

// Two number inputs, x and z, decide the text output "phase", which colours the grid. A test
// replaces the phase function and then calls set_up before drawing.
struct GridFixture : SolverFixture {
  SweptInput swept(std::string name, double value) {
    SweptInput s;
    s.name = name;
    s.description = name + " of it";
    s.value = value;
    // Nine listed positions fix what the grid can choose from, so the expected cells do not depend
    // on a range computed around the value.
    s.listed_values = std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    s.shade_output = "phase";
    return s;
  }
  // Returning no text stands for inputs that admit no answer; the callback in set_up turns it into
  // a failed solve.
  std::function<std::optional<std::string>(double, double)> phase = [](double x, double z) -> std::optional<std::string> {
    return x + z > 8 ? "gas" : "liquid";
  };
  void set_up(std::uint64_t planned) {
    // The callback holds the fixture and not a copy of phase, so it uses whatever phase is at the
    // time of each run. y stays at 1, which leaves the phase as the one thing that differs between
    // cells.
    answer = [this](const RequestInputs& in) {
      std::optional<std::string> p = phase(input_number(in, "x"), input_number(in, "z"));
      if (!p) return solve_failure(Outcome::InvalidInput, "no");
      return solved({number_output("y", 1), OutputValue{"phase", Json::string(*p), ""}});
    };
    // The user's point is x = 2, z = 3. The tests pass the same two values to swept, and they have
    // to agree for the ring and its text to match the answer.
    use({input_spec("x", "number", "", "x of it"), input_spec("z", "number", "", "z of it")},
        {{"x", RawInput::integer(2)}, {"z", RawInput::integer(3)}}, planned);
  }
};

TEST_F(GridFixture, TwoCategoriesAndTheRing) {
  set_up(40);
  const auto draft = figure_input_grid(*budget, context, swept("x", 2), swept("z", 3));
  ASSERT_TRUE(draft.has_value());
  // Forty samples give side 5. The user's z = 3 is not among the positions 0, 2, 4, 6, 8, so no
  // cell can reuse the answer and all 25 are run.
  ASSERT_EQ(solver.calls.size(), 25u);
  // Rows outer, columns inner, over 0, 2, 4, 6, 8.
  EXPECT_EQ(input_number(solver.calls[1], "x"), 2);
  EXPECT_EQ(input_number(solver.calls[1], "z"), 0);
  EXPECT_EQ(input_number(solver.calls[5], "z"), 2);
  EXPECT_EQ(draft->title, "Phase of matter over x and z");
  EXPECT_EQ(draft->description,
            "Phase of matter for 25 5 x 5 combinations of x and z around your inputs (the other inputs as entered); "
            "the ring marks your inputs, which give liquid. Blank cells admit no answer.");
  // With x + z up to 8 being liquid, the rows hold 5, 4, 3, 2 and 1 liquid cells, 15 in all, and
  // the other 10 are gas.
  EXPECT_EQ(testing::count_of(draft->body, "<rect class=\"qvp-b\""), 15u + 1u);  // the cells and the legend swatch
  EXPECT_EQ(testing::count_of(draft->body, "<rect class=\"qvp-b2\""), 10u + 1u);
  // Positions 0..8 with 6% margins: the first cell starts at -1, clipped to the frame.
  EXPECT_NE(draft->body.find("<rect class=\"qvp-b\" x=\"96.0\" y=\"239.3\" width=\"67.4\" height=\"38.7\"/>"), std::string::npos);
  // The ring sits at the user's exact values and not at a cell centre: 96 + 408 * 2.48 / 8.96 =
  // 208.9 across, and 278 - 234 * 3.48 / 8.96 = 187.1 down.
  EXPECT_NE(draft->body.find("<circle class=\"qvp-k\" cx=\"208.9\" cy=\"187.1\" r=\"8\"/>"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*draft));
}

// Cells the time budget leaves uncomputed are told apart from cells that admit no answer.
TEST_F(GridFixture, CellsLeftForLackOfTimeAreNamed) {
  set_up(40);
  // The copy is taken before answer is replaced, so the wrapper calls the callback from set_up and
  // not itself. Wrapping has to follow set_up, which assigns answer anew.
  const auto slow = answer;
  answer = [this, slow](const RequestInputs& in) {
    // The twentieth run still gets its answer, since the clock jumps during it; the next cell is
    // refused, which leaves 25 - 20 = 5 blank.
    if (solver.calls.size() >= 20) clock = 300'000'000;  // the wall passes after the twentieth cell
    return slow(in);
  };
  auto draft = figure_input_grid(*budget, context, swept("x", 2), swept("z", 3));
  ASSERT_TRUE(draft.has_value());
  EXPECT_EQ(solver.calls.size(), 20u);
  EXPECT_TRUE(draft->description.ends_with(
      "which give liquid. 5 cells that would take too long to compute here are left blank."))
      << draft->description;

  // With cells that admit no answer as well, both are said.
  clock = 0;
  // The failing cell, x = 0 and z = 0, is the first one run, so it is counted as having no answer
  // well before time runs out.
  phase = [](double x, double z) -> std::optional<std::string> {
    if (x == 0 && z == 0) return std::nullopt;
    return x + z > 8 ? "gas" : "liquid";
  };
  set_up(40);
  answer = [this, slow = answer](const RequestInputs& in) {
    // Stopping after 24 runs leaves just the last cell, x = 8 and z = 8, uncomputed. That also
    // brings out the singular wording.
    if (solver.calls.size() >= 24) clock = 300'000'000;
    return slow(in);
  };
  draft = figure_input_grid(*budget, context, swept("x", 2), swept("z", 3));
  ASSERT_TRUE(draft.has_value());
  EXPECT_TRUE(draft->description.ends_with(
      "1 cell that would take too long to compute here is left blank; the other blank cells admit no answer."))
      << draft->description;
}

TEST_F(GridFixture, TooFewOrTooMany) {
  // Twenty-four samples would give side 4, and a grid that small is refused before any run.
  set_up(24);
  EXPECT_FALSE(figure_input_grid(*budget, context, swept("x", 2), swept("z", 3)).has_value());
  EXPECT_TRUE(solver.calls.empty());

  // One text everywhere leaves nothing to tell apart, so the runs end in no figure.
  phase = [](double, double) -> std::optional<std::string> { return "yes"; };
  set_up(40);
  EXPECT_FALSE(figure_input_grid(*budget, context, swept("x", 2), swept("z", 3)).has_value());

  // The first row alone yields the texts 0, 2, 4, 6 and 8, because x varies fastest.
  phase = [](double x, double) -> std::optional<std::string> { return std::to_string(static_cast<int>(x)); };
  set_up(40);
  EXPECT_FALSE(figure_input_grid(*budget, context, swept("x", 2), swept("z", 3)).has_value());
  EXPECT_EQ(solver.calls.size(), 5u);  // the fifth text ends the grid at once

  // Seven good cells are too few.
  phase = [](double x, double z) -> std::optional<std::string> {
    // The row z = 0 gives five cells and z = 2 gives x = 0 and x = 2, seven in all. Both texts
    // occur among them, so it is the number of good cells that rules the grid out.
    if (z > 3 || (z == 2 && x > 2)) return std::nullopt;  // the user's z = 3 answers
    return x > 3 ? "yes" : "no";
  };
  set_up(40);
  EXPECT_FALSE(figure_input_grid(*budget, context, swept("x", 2), swept("z", 3)).has_value());
}

TEST(TextPrefixes, LengthsAndLabels) {
  struct Case {
    std::uint64_t a, n;
    std::vector<std::uint64_t> lengths;
  };
  // In each case a is the number of letters and n the most lengths wanted. The full length a is
  // kept even when n is 0 or 1, because that point is the user's own input.
  const Case cases[] = {{5, 40, {1, 2, 3, 4, 5}}, {7, 1, {7}}, {7, 0, {7}}, {10, 4, {1, 4, 7, 10}}, {3, 2, {1, 3}}};
  for (const Case& c : cases) EXPECT_EQ(prefix_lengths(c.a, c.n), c.lengths) << c.a << " " << c.n;
  const std::vector<std::uint64_t> hundred = prefix_lengths(100, 40);
  ASSERT_EQ(hundred.size(), 40u);
  // Lengths are 1 plus the whole part of i * 99 / 39. For i = 1 that is 1 + 2 = 3 and for i = 3 it
  // is 1 + 7 = 8; rounding to nearest would give 4 and 9.
  EXPECT_EQ(std::vector<std::uint64_t>(hundred.begin(), hundred.begin() + 5), (std::vector<std::uint64_t>{1, 3, 6, 8, 11}));
  EXPECT_EQ(hundred.back(), 100u);
  // Six letters fit as they are; a longer prefix shows two dots and its last four letters.
  EXPECT_EQ(short_prefix_label({6, 8}, "abcdefgh"), (std::vector<std::string>{"abcdef", "..efgh"}));
  // These letters take two bytes each in UTF-8, so the label has to cut by letters: a cut by bytes
  // would keep just two of them.
  EXPECT_EQ(short_prefix_label({7}, "éèàùçôî"), std::vector<std::string>{"..ùçôî"});
}

TEST(TextPrefixes, LetterTextInputs) {
  FigureContext c;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
    InputSlot slot;
    slot.symbol = name;
    slot.type = std::string(name) == "g" ? InputType::Number : InputType::Text;
    c.input_slots.push_back(slot);
  }
  // Two entries are accepted, c and d, the latter showing that letters outside ASCII are fine. The
  // others bring a digit, just two letters, a name without a slot, a tab, 401 letters and a number
  // slot.
  c.inputs = {{"a", RawInput::text("x1y")},          {"b", RawInput::text("ab")},     {"z", RawInput::text("no slot")},
              {"c", RawInput::text("attack at dawn")}, {"d", RawInput::text("Straße ÿ")}, {"e", RawInput::text("tab\there")},
              {"f", RawInput::text(std::string(401, 'a'))}, {"g", RawInput::text("letters")}};
  std::vector<std::string> found;
  // The search moves this position past each text it returns; the loop ends because a later call
  // finds nothing more.
  std::size_t at = 0;
  while (auto next = next_letter_text_input(c.inputs, at, c)) found.push_back(next->first);
  EXPECT_EQ(found, (std::vector<std::string>{"c", "d"}));
}

struct PrefixFixture : SolverFixture {
  // y counts the vowels of a and twice the letters of b; a prefix "ab" fails.
  void set_up(RequestInputs request, std::uint64_t planned = 400) {
    answer = [](const RequestInputs& in) {
      const std::string a = text_of(in, "a");
      // One failing prefix in the middle of "abacus" shows that a gap does not stop the line.
      if (a == "ab") return solve_failure(Outcome::InvalidInput, "no");
      double y = 0;
      for (char ch : a) y += std::string_view("aeiou").find(ch) != std::string_view::npos ? 1 : 0;
      y += 2.0 * static_cast<double>(text_of(in, "b").size());
      return solved({number_output("y", y)});
    };
    use({input_spec("a", "text", "", "first word"), input_spec("b", "text", "", "second word")}, std::move(request), planned);
  }
};

TEST_F(PrefixFixture, LineOverOneText) {
  // b has a single letter, so there are no shorter prefixes to grow and the figure is a line over
  // a. The full input gives 3 vowels + 2 * 1 = 5.
  set_up({{"a", RawInput::text("abacus")}, {"b", RawInput::text("x")}});
  const auto draft = figure_text_prefixes(*budget, context);
  ASSERT_TRUE(draft.has_value());
  // Six lengths need five runs, as the sixth is the user's own answer. The failing "ab" is still
  // run and counted here.
  ASSERT_EQ(solver.calls.size(), 5u);
  EXPECT_EQ(text_of(solver.calls[0], "a"), "a");
  EXPECT_EQ(text_of(solver.calls[4], "a"), "abacu");
  EXPECT_EQ(draft->title, "Height of the thing for growing prefixes of a");
  EXPECT_EQ(draft->description,
            "Height of the thing for the first 1, 2, ... letters of a; the last point is your full input (y = 5).");
  EXPECT_NE(draft->body.find(">your full input</text>"), std::string::npos);
  EXPECT_NE(draft->body.find(">Length of the prefix of a</text>"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*draft));

  // No spread: no figure.
  set_up({{"a", RawInput::text("bcd")}, {"b", RawInput::text("x")}});
  EXPECT_FALSE(figure_text_prefixes(*budget, context).has_value());
}

TEST_F(PrefixFixture, GridOverTwoTexts) {
  set_up({{"a", RawInput::text("abacus")}, {"b", RawInput::text("banana")}}, 30);
  const auto draft = figure_text_prefixes(*budget, context);
  ASSERT_TRUE(draft.has_value());
  // 30 samples: side 5; the full corner is the answer itself.
  EXPECT_EQ(solver.calls.size(), 24u);
  EXPECT_EQ(draft->title, "Height of the thing for the prefixes of a and b");
  EXPECT_EQ(draft->description,
            "Each cell: height of the thing for the first letters of a (row, its last letters shown) and of b "
            "(column); the bottom-right cell is your full input.");
  EXPECT_TRUE(testing::draft_well_formed(*draft));

  // Eight samples are too few for a grid over these two words, and the refusal comes before any
  // run.
  set_up({{"a", RawInput::text("abacus")}, {"b", RawInput::text("banana")}}, 8);
  EXPECT_FALSE(figure_text_prefixes(*budget, context).has_value());
  EXPECT_TRUE(solver.calls.empty());

  // Three finite cells: no grid, and no line instead.
  set_up({{"a", RawInput::text("abc")}, {"b", RawInput::text("xyz")}}, 30);
  answer = [](const RequestInputs& in) {
    // Only the full "abc" answers, so the finite cells are those with x, xy and xyz. The 3 x 3
    // grid takes 8 runs, its corner being the user's input.
    if (text_of(in, "a").size() < 3) return solve_failure(Outcome::InvalidInput, "no");
    return solved({number_output("y", static_cast<double>(text_of(in, "b").size()))});
  };
  EXPECT_FALSE(figure_text_prefixes(*budget, context).has_value());
  EXPECT_EQ(solver.calls.size(), 8u);

  // An entry target gives no prefix figure.
  context.targets = {OutputRef{"y", 0}};
  solver.calls.clear();
  EXPECT_FALSE(figure_text_prefixes(*budget, context).has_value());
  EXPECT_TRUE(solver.calls.empty());
}

}  // namespace
}  // namespace qv::figures
