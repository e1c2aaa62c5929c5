// Truth assignments and boolean formulas in text inputs, the truth-table and Karnaugh-map
// drawings, and the truth-table figure over a solver the tests control.
#include <gtest/gtest.h>

#include "figures/sweep_internal.hpp"
#include "figures/truth_internal.hpp"
#include "fake_model.hpp"
#include "well_formed.hpp"

namespace qv::figures {
namespace {

using testing::count_of;
using testing::FakeSolver;
using testing::input_spec;
using testing::number_output;
using testing::solved;
using testing::text_of;

// Keeps the order in which the names were written, which is also the bit order of the row number.
std::vector<std::string> pair_names(const std::vector<AssignmentPair>& pairs) {
  std::vector<std::string> out;
  for (const AssignmentPair& p : pairs) out.push_back(p.name);
  return out;
}

// The row number reads the values as binary digits with the first name highest: "a=1, b=F, c=true"
// is 101, row 5. At most six names are read, and names differ by case, so A and a can appear
// together while a repeated A is refused.
TEST(BooleanText, TruthAssignments) {
  struct Case {
    std::string text;
    std::vector<std::string> names;  // empty: no result
    std::uint64_t row = 0;
  };
  // The last two cases straddle the length limit of 400 bytes: 395 blanks and "A=1" make 398, and
  // 398 blanks make 401. Leading blanks count although they carry nothing.
  const Case cases[] = {
      {"A=1, B=0", {"A", "B"}, 2},
      {"x : TRUE ; y: f", {"x", "y"}, 2},
      {"A=1;", {"A"}, 1},
      {"  A = 1 ,  ", {"A"}, 1},
      {"A=1_B=0", {"A", "_B"}, 2},  // the value word ends before "_", which begins the next name
      {"a=1\tb=F\nc=true", {"a", "b", "c"}, 5},
      {"A=1 & B=0", {}},
      {"A=1B=0", {}},
      {"", {}},
      {", ;", {}},
      {"A=1, A=0", {}},
      {"a=1,b=1,c=1,d=1,e=1,f=1,g=1", {}},
      {"a=1,b=1,c=1,d=1,e=1,f=1", {"a", "b", "c", "d", "e", "f"}, 63},
      {"A = yes", {}},
      {"A=2", {}},
      {"A=", {}},
      {"A\v=1", {}},
      {"Ä=1", {}},
      {"A=1, a=0", {"A", "a"}, 2},
      {std::string(395, ' ') + "A=1", {"A"}, 1},
      {std::string(398, ' ') + "A=1", {}},
  };
  for (const Case& c : cases) {
    const auto pairs = read_truth_assignment(c.text);
    if (c.names.empty()) {
      EXPECT_FALSE(pairs.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(pairs.has_value()) << c.text;
    EXPECT_EQ(pair_names(*pairs), c.names) << c.text;
    // The pairs hold positions into the text they were read from, so the same text has to be
    // passed along with them.
    EXPECT_EQ(assignment_row(c.text, *pairs), c.row) << c.text;
  }
  const std::string t = "A=1, B=0";
  const auto ab = *read_truth_assignment(t);
  // Positions are byte offsets and the end is exclusive: in "A=1, B=0" the 0 is at offset 7, so
  // its range is 7 to 8.
  EXPECT_EQ(ab[1].value_start, 7u);
  EXPECT_EQ(ab[1].value_end, 8u);
}

// A value that already matches the wanted row is left exactly as written. One that flips takes the
// opposite word in the same style, so TRUE becomes FALSE and f becomes t. Mixed case such as
// "tRUE" has no style to copy and turns into plain lowercase.
TEST(BooleanText, RewritesInTheWrittenStyle) {
  struct Case {
    const char* text;
    std::uint64_t row;
    const char* rewritten;
  };
  // In the fourth case row 5 is 101: a is already T, b is already false, and c alone flips from F
  // to T. The separators and blanks between the values come through untouched.
  const Case cases[] = {
      {"x : TRUE ; y: f", 1, "x : FALSE ; y: t"},
      {"P=True, Q=0", 2, "P=True, Q=0"},
      {"P=True, Q=0", 1, "P=False, Q=1"},
      {"a=T,b=false,c=F", 5, "a=T,b=false,c=T"},
      {"a=tRUE", 0, "a=false"},
      {"A=0, B=0", 3, "A=1, B=1"},
  };
  // The reader's result is dereferenced unchecked, so a text added to the table must be a readable
  // assignment.
  for (const Case& c : cases) EXPECT_EQ(rewrite_truth_assignment(c.text, *read_truth_assignment(c.text), c.row), c.rewritten) << c.text;
}

// The reader checks the tokens, not the grammar: "A & (B" and "A ->" pass, because judging the
// formula is left to the solver. It does want at least one operator and one variable, so "A", "A
// B" and "true & false" give nothing, and comparisons such as "A <= B" are refused.
TEST(BooleanText, Formulas) {
  struct Case {
    std::string text;
    std::vector<std::string> variables;  // empty: no result
    // Counts the places where variables stand, repeats included, so "a|b|c|d|e|f|a" has 6
    // variables but 7 occurrences.
    std::size_t occurrences = 0;
  };
  // The variables come out sorted by byte value, not in written order: "a & A" gives A, then a. T
  // and F are ordinary variables here, although the assignment reader takes them as values.
  const Case cases[] = {
      {"A & B", {"A", "B"}, 2},
      {"A", {}},
      {"true & false", {}},
      {"A B", {}},
      {"not a", {"a"}, 1},
      {"A -> B", {"A", "B"}, 2},
      {"A <=> B", {"A", "B"}, 2},
      {"A <-> B", {"A", "B"}, 2},
      {"A => B", {"A", "B"}, 2},
      {"x1 xor x_2", {"x1", "x_2"}, 2},
      {"A - B", {}},
      {"A <= B", {}},
      {"A = B", {}},
      {"A == B", {}},
      {"A < B", {}},
      {"1 & A", {"A"}, 1},
      {"10 & A", {}},
      {"1.5 & A", {}},
      {"1A & B", {}},
      {"A & 2", {}},
      {"a & A", {"A", "a"}, 2},
      {"A AND b", {"A", "b"}, 2},
      {"T & F", {"F", "T"}, 2},
      {"A & (B", {"A", "B"}, 2},
      {"A & B C", {"A", "B", "C"}, 3},
      {"A ∧ ¬B", {"A", "B"}, 2},
      {"A\u2003⊕\u3000B", {"A", "B"}, 2},
      {"α & β", {}},
      {"A & \"B\"", {}},
      {"A & B\x7f", {}},
      {"x~R\xa1\xba\t <=>", {}},  // not UTF-8
      {"a|b|c|d|e|f|g", {}},
      {"a|b|c|d|e|f|a", {"a", "b", "c", "d", "e", "f"}, 7},
      {"A & 1_x", {"A", "_x"}, 2},
      {"A ->", {"A"}, 1},
      {"A -", {}},
      {"A <", {}},
      {"A <-", {}},
  };
  for (const Case& c : cases) {
    const auto f = read_boolean_formula(c.text);
    if (c.variables.empty()) {
      EXPECT_FALSE(f.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(f.has_value()) << c.text;
    EXPECT_EQ(f->variables, c.variables) << c.text;
    EXPECT_EQ(f->occurrences.size(), c.occurrences) << c.text;
  }
  // 401 bytes: neither reader, whatever the text holds.
  const std::string long_formula = "A & B" + std::string(396, ' ');
  EXPECT_FALSE(read_boolean_formula(long_formula).has_value());
  // The first 400 bytes of the same text are accepted, which shows that length alone caused the
  // refusal above.
  EXPECT_TRUE(read_boolean_formula(long_formula.substr(0, 400)).has_value());
  EXPECT_FALSE(read_truth_assignment("A=1" + std::string(398, ' ')).has_value());

  const std::string text = "A & (B | A)";
  const BooleanFormula f = *read_boolean_formula(text);
  EXPECT_EQ(f.occurrences[2].start, 9u);
  // Runs parallel to the sorted variables, so A is 1 and B is 0.
  const std::vector<std::uint8_t> bits = {1, 0};
  // Replacement goes by occurrence, so both places of A change and the rest of the text,
  // parentheses included, is copied as it is.
  EXPECT_EQ(substitute_truth_values(text, f.occurrences, [&](std::string_view n) { return truth_bit_of(f.variables, bits, n); },
                                    "1", "0"),
            "1 & (0 | 1)");
  // A name outside the variables has no bit, which keeps it apart from a variable that is 0.
  EXPECT_FALSE(truth_bit_of({"A"}, {1}, "Z"));
}

// The table is centred in a fixed area. With 3 variables, 9 rows of 24 take 216 of the 300 high
// area, so the top is 34 + 84 / 2 = 76. Larger tables shrink the rows to 300 / 17 and the font to
// 13, and eight columns narrow each to 55.
TEST(TruthDrawing, TableGeometry) {
  struct Case {
    std::size_t variables;
    std::size_t columns;
    const char* first_header;  // the first header element
    const char* font_size;
  };
  const Case cases[] = {
      // h = 24, y0 = 76, w = 72, x0 = 116: headers at y 93.3, the first row's top at 100.
      {3, 1, "<text class=\"qvp-bt\" x=\"152.0\" y=\"93.3\" text-anchor=\"middle\" font-size=\"14\">v0</text>", "14"},
      // h = 300/17, y0 = 34, w = 72, x0 = 80.
      {4, 1, "<text class=\"qvp-bt\" x=\"116.0\" y=\"46.7\" text-anchor=\"middle\" font-size=\"13\">v0</text>", "13"},
      // w = 55: headers cut to 8 characters.
      {4, 4, "<text class=\"qvp-bt\" x=\"67.5\" y=\"46.7\" text-anchor=\"middle\" font-size=\"13\">v0</text>", "13"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> variables;
    for (std::size_t i = 0; i < c.variables; ++i) variables.push_back("v" + std::to_string(i));
    std::vector<TruthColumn> columns;
    // Three values for 8 or 16 rows: one zero, two nonzero and the rest missing. The counts below
    // check how each of the three kinds is drawn.
    for (std::size_t k = 0; k < c.columns; ++k) columns.push_back(TruthColumn{k == 0 ? "temperature" : "c", {0.0, 1.0, -2.0}});
    std::string body;
    truth_table_cells(body, variables, columns, std::nullopt, "");
    EXPECT_TRUE(body.starts_with(c.first_header)) << body.substr(0, 200);
    // Both counts agree when every font size in the drawing is the expected one, so no text is
    // left at another size.
    EXPECT_EQ(count_of(body, "font-size=\""), count_of(body, std::string("font-size=\"") + c.font_size + "\"")) << c.variables;
    // Without a row to ring and with an empty note, neither of these elements may appear.
    EXPECT_EQ(count_of(body, "qvp-k"), 0u);
    EXPECT_EQ(count_of(body, "qvp-mt"), 0u);
    EXPECT_EQ(count_of(body, "class=\"qvp-b4\""), c.columns);  // the 0 cells
    // 1 and -2 share the class for nonzero cells, so each column has two of them; the sign makes
    // no difference.
    EXPECT_EQ(count_of(body, "<rect class=\"qvp-b\""), 2 * c.columns);
    const std::size_t rows = std::size_t(1) << c.variables;
    // A row without a value shows "-": 5 per column with 3 variables and 13 with 4.
    EXPECT_EQ(count_of(body, ">-</text>"), (rows - 3) * c.columns);
  }
  std::string three;
  truth_table_cells(three, {"A", "B", "C"}, {TruthColumn{"y", {1.0}}}, 0, "y = 1");
  // The upright rule parts the variables from the values: 116 + 3 * 72 = 332. It runs the full
  // height, from 76 to 76 + 216 = 292.
  EXPECT_NE(three.find("<line class=\"qvp-g\" x1=\"332.0\" y1=\"76.0\" x2=\"332.0\" y2=\"292.0\"/>"), std::string::npos);
  EXPECT_NE(three.find("<line class=\"qvp-g\" x1=\"116.0\" y1=\"100.0\" x2=\"404.0\" y2=\"100.0\"/>"), std::string::npos);
  // The ring stands 2 outside the row on the left and right: x is 116 - 2 and the width is 4 * 72
  // + 4 = 292. Row 0 starts at 100, just below the header.
  EXPECT_NE(three.find("<rect class=\"qvp-k\" x=\"114.0\" y=\"100.0\" width=\"292.0\" height=\"24.0\"/>"), std::string::npos);
  EXPECT_NE(three.find(">y = 1</text>"), std::string::npos);
  std::string wide;
  truth_table_cells(wide, {"a", "b", "c", "d"}, {TruthColumn{"temperature", {}}, TruthColumn{"b", {}}, TruthColumn{"c", {}}, TruthColumn{"d", {}}},
                    std::nullopt, "");
  EXPECT_NE(wide.find(">tempe...</text>"), std::string::npos);
}

TEST(TruthDrawing, KarnaughMaps) {
  EXPECT_EQ(gray_code_text(0, 0), "");
  // The bits of the code are written as given, padded to the width, with no conversion from a
  // position: 6 in three bits is 110. A width of 0 gives an empty label.
  EXPECT_EQ(gray_code_text(6, 3), "110");
  std::vector<std::optional<double>> cells(32);
  // Cells are indexed by row number, not by place on the map. 26 is 11010, so A B is 11 and C D E
  // is 010, and the drawing has to find the square with those labels.
  cells[26] = 7.0;
  std::string five;
  truth_table_labels(five, {"A", "B", "C", "D", "E"}, cells, 0, "");
  // s = 47.5, x0 = 120; column labels 000 001 011 010 110 111 101 100, rows 00 01 11 10.
  std::string labels;
  // Collects the content of each label element in drawing order, the text between its ">" and the
  // next "<". Searching again from one past the last match is what moves the loop on.
  for (std::size_t at = five.find("class=\"qvp-lt\""); at != std::string::npos; at = five.find("class=\"qvp-lt\"", at + 1)) {
    const std::size_t open = five.find('>', at) + 1;
    labels += five.substr(open, five.find('<', open) - open) + " ";
  }
  // Neighbouring labels differ in one bit, which is why 011 is followed by 010 and 11 by 10. Plain
  // counting order would break the map.
  EXPECT_EQ(labels, "000 001 011 010 110 111 101 100 00 01 11 10 ");
  EXPECT_NE(five.find("<text class=\"qvp-l\" x=\"310.0\" y=\"48\" text-anchor=\"middle\">C D E</text>"), std::string::npos);
  EXPECT_NE(five.find("<text class=\"qvp-l\" x=\"80.0\" y=\"68.0\" text-anchor=\"end\">A B</text>"), std::string::npos);
  // Row label 11 (third row), column label 010 (fourth column) holds row 26.
  EXPECT_NE(five.find("<rect class=\"qvp-b\" x=\"262.5\" y=\"169.0\" width=\"45.5\" height=\"45.5\"/>"), std::string::npos);
  // The ring for row 0 reaches 2 beyond its square on every side: 45.5 + 4 = 49.5.
  EXPECT_NE(five.find("<rect class=\"qvp-k\" x=\"118.0\" y=\"72.0\" width=\"49.5\" height=\"49.5\"/>"), std::string::npos);
  // All squares but the one for row 26 have no value and take the class for empty cells.
  EXPECT_EQ(count_of(five, "class=\"qvp-f\""), 31u);

  std::string six;
  truth_table_labels(six, {"a", "b", "c", "d", "e", "f"}, std::vector<std::optional<double>>(64, 0.0), std::nullopt, "");
  EXPECT_EQ(count_of(six, "class=\"qvp-b4\""), 64u);
  EXPECT_NE(six.find("font-size=\"12\""), std::string::npos);
  EXPECT_EQ(count_of(six, "qvp-k"), 0u);
  EXPECT_NE(six.find("<text class=\"qvp-lt\" x=\"205.0\" y=\"68.0\" text-anchor=\"middle\">000</text>"), std::string::npos);
}

// A capability with text inputs and the solver's answer computed from the texts.
struct TruthFixture : testing::SolverFixture {
  // Returns what the solver was given for one input, call by call. The tests compare the whole
  // list, so they pin the order and number of the runs as well as the texts.
  std::vector<std::string> texts(std::string_view name) const {
    std::vector<std::string> out;
    for (const RequestInputs& c : solver.calls) out.push_back(text_of(c, name));
    return out;
  }
};

// The digits in an assignment or a boolean formula are not quantities to vary, so those texts
// offer nothing to sweep. The chemical formula is the counterexample: its digits still give
// candidates.
TEST_F(TruthFixture, NoNumbersReadOutOfTruthTexts) {
  answer = [](const RequestInputs&) { return solved({number_output("y", 1)}); };
  for (const char* text : {"A=1, B=0", "x1 & x2", "C6H12O6"}) {
    use({input_spec("x", "text", "", "the values")}, {{"x", RawInput::text(text)}});
    EXPECT_EQ(collect_sweep_candidates(context).empty(), std::string_view(text) != "C6H12O6") << text;
  }
}

TEST_F(TruthFixture, AssignmentMode) {
  // y is the number of ones written.
  answer = [](const RequestInputs& in) {
    const std::string t = text_of(in, "x");
    // Counting the character works because the assignments in this test are written with digits;
    // one written with words would count as 0.
    return solved({number_output("y", static_cast<double>(std::count(t.begin(), t.end(), '1')))});
  };
  // The answer has to be set before this call, which already solves the user's own input with it.
  use({input_spec("x", "text", "", "the values")}, {{"x", RawInput::text("A=1, B=0")}});
  const auto draft = figure_truth_table(*budget, context);
  ASSERT_TRUE(draft.has_value());
  // The user's own row, A=1, B=0, is missing from the runs because its answer is already known;
  // the other three come in row order.
  EXPECT_EQ(texts("x"), (std::vector<std::string>{"A=0, B=0", "A=0, B=1", "A=1, B=1"}));
  EXPECT_EQ(draft->title, "Truth table: y for every value of A, B");
  // The counted values are 0, 1, 1 and 2, hence 3 of 4 nonzero.
  EXPECT_EQ(draft->description,
            "Height of the thing for each of the 4 assignments of 0 and 1 to A, B, each computed with that assignment as "
            "x and your other inputs as entered; 3 of 4 give a nonzero value. Ringed row: your x (A=1, B=0) gives y = 1.");
  EXPECT_NE(draft->body.find(">y</text>"), std::string::npos);
  // Row 2 is ringed: the third table row (top 34 + (300 - 24 * 5) / 2 + 3 * 24), left of 152 - 2.
  EXPECT_NE(draft->body.find("<rect class=\"qvp-k\" x=\"150.0\" y=\"196.0\""), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*draft));

  // The last argument limits the runs. Four rows less the user's own need three, so 2 is refused
  // before a single call is spent, and 3 below is just enough.
  use({input_spec("x", "text", "", "the values")}, {{"x", RawInput::text("A=1, B=0")}}, 2);
  EXPECT_FALSE(figure_truth_table(*budget, context).has_value());
  EXPECT_TRUE(solver.calls.empty());
  use({input_spec("x", "text", "", "the values")}, {{"x", RawInput::text("A=1, B=0")}}, 3);
  EXPECT_TRUE(figure_truth_table(*budget, context).has_value());

  // Blanks alone separate the pairs here. Five variables make 32 rows, 31 of them to run, and the
  // result is drawn as a map instead of a table.
  use({input_spec("x", "text", "", "the values")}, {{"x", RawInput::text("a=1 b=0 c=1 d=0 e=1")}});
  const auto map = figure_truth_table(*budget, context);
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(solver.calls.size(), 31u);
  EXPECT_NE(map->description.find(" (cells ordered as a Karnaugh map)"), std::string::npos);
  EXPECT_NE(map->description.find("Ringed cell: your x (a=1 b=0 c=1 d=0 e=1) gives y = 3."), std::string::npos);

  // Every run fails but the user's own row: one cell, no figure.
  use({input_spec("x", "text", "", "the values")}, {{"x", RawInput::text("A=1, B=0")}});
  // Replaced after the setup, so the user's own answer is still the good one while every later run
  // fails.
  answer = [](const RequestInputs&) { return solve_failure(Outcome::InvalidInput, "no"); };
  EXPECT_FALSE(figure_truth_table(*budget, context).has_value());
}

// f and g are formulas; "ok" is their conjunction, computed here over the constants written in.
bool evaluate(std::string text) {
  // Only "&", "|" and constants appear once the variables are written in.
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"true", "1"}, {"false", "0"}}) {
    // The search starts over from the beginning after each replacement; it ends because neither
    // digit contains the word being replaced.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from)) text.replace(at, from.size(), to);
  }
  bool value = false;
  // Starting from false with "|" makes the first constant the value as it stands.
  char op = '|';
  for (char ch : text) {
    if (ch == '0' || ch == '1') {
      const bool v = ch == '1';
      // Works strictly from left to right with no precedence, and skips parentheses and blanks: "1
      // | 1 & 0" gives 0. That is enough for the formulas used here, but not for nested ones.
      value = op == '&' ? value && v : value || v;
    } else if (ch == '&' || ch == '|') {
      op = ch;
    }
  }
  return value;
}

TEST_F(TruthFixture, FormulaMode) {
  // Captured by reference, so flipping it changes the solver's behaviour without setting the
  // answer again.
  bool refuse_digits = false;
  answer = [&](const RequestInputs& in) {
    std::string f = text_of(in, "f");
    std::string g = text_of(in, "g");
    for (const std::string* t : {&f, &g}) {
      // Looks at the text as it was sent, before letters are turned into digits below; otherwise
      // the user's own "A & B" would be refused as well.
      if (refuse_digits && t->find_first_of("01") != std::string::npos) return solve_failure(Outcome::InvalidInput, "no");
      // The user's own formulas: evaluate them at A = B = 1, C = 0.
      std::string s = *t;
      for (char& ch : s) ch = ch == 'A' || ch == 'B' ? '1' : ch == 'C' ? '0' : ch;
      // A text without A, B or C has its constants written in already and stays as it is. The
      // pointer tells which of the two strings to update.
      if (s != *t) (t == &f ? f : g) = s;
    }
    // With a single formula g is empty and must not count as false.
    const bool value = evaluate(f) && (g.empty() || evaluate(g));
    // The number comes first on purpose: the figure still has to pick the boolean ok as its
    // answer.
    return solved({number_output("n", 2), OutputValue{"ok", Json::boolean(value), ""}});
  };
  use({input_spec("f", "text", "", "formula")}, {{"f", RawInput::text("A & B")}});
  const auto one = figure_truth_table(*budget, context);
  ASSERT_TRUE(one.has_value());
  // The lone "1" and "0" are probes that show whether the solver takes these constants and whether
  // the formula affects the answer. Then come all four rows, because a formula, unlike an
  // assignment, has no row of its own that is already solved.
  EXPECT_EQ(texts("f"), (std::vector<std::string>{"1", "0", "0 & 0", "0 & 1", "1 & 0", "1 & 1"}));
  EXPECT_EQ(one->title, "Truth table of f over A, B");
  EXPECT_EQ(one->description,
            "Every assignment of true (1) and false (0) to A, B (4 rows), each computed with the variables of f replaced "
            "by those values. Column f: the formula's value in that row; 1 of 4 rows make it true.");
  EXPECT_TRUE(testing::draft_well_formed(*one));

  // A procedure that refuses the digits: the truth texts are words.
  refuse_digits = true;
  use({input_spec("f", "text", "", "formula")}, {{"f", RawInput::text("A & B")}});
  ASSERT_TRUE(figure_truth_table(*budget, context).has_value());
  // "1" is refused, so the probe moves on to the words without trying "0", and the rows are then
  // written with words too.
  EXPECT_EQ(texts("f"), (std::vector<std::string>{"1", "true", "false", "false & false", "false & true", "true & false",
                                                  "true & true"}));
  refuse_digits = false;

  // Two formulas over A, B and C: both columns, then the answer column.
  use({input_spec("f", "text", "", "formula"), input_spec("g", "text", "", "second formula")},
      {{"f", RawInput::text("A & B")}, {"g", RawInput::text("B | C")}});
  const auto two = figure_truth_table(*budget, context);
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(two->title, "Truth table of f and g over A, B, C");
  // ok holds when both formulas do: A and B must be 1, which makes B | C true whatever C is, so 2
  // of 8 rows give true.
  EXPECT_EQ(two->description,
            "Every assignment of true (1) and false (0) to A, B, C (8 rows), each computed with the variables of f and g "
            "replaced by those values. Columns f, g: each formula's value in that row; column ok (ok): the answer for "
            "that row's values alone; 2 of 8 rows give true.");
  EXPECT_NE(two->body.find(">ok</text>"), std::string::npos);

  // A record of the variables rings its row.
  answer = [inner = answer](const RequestInputs& in) {
    SolveResult r = inner(in);
    // The record mixes a boolean and a number on purpose; both are read as bits, giving the row A
    // = 1, B = 0. It is added to solved results alone, so failures pass through unchanged.
    if (r.outcome == Outcome::Solved) r.values.push_back(OutputValue{"assignment", *json_parse(R"({"A": true, "B": 0})").value, ""});
    return r;
  };
  // The setup runs again because the record has to be in the user's own answer, which was last
  // solved without it.
  use({input_spec("f", "text", "", "formula")}, {{"f", RawInput::text("A & B")}});
  const auto ringed = figure_truth_table(*budget, context);
  ASSERT_TRUE(ringed.has_value());
  EXPECT_TRUE(ringed->description.ends_with(" Ringed: assignment (A = 1, B = 0).")) << ringed->description;
  EXPECT_EQ(count_of(ringed->body, "qvp-k"), 1u);
}

TEST_F(TruthFixture, FormulaModePassesOver) {
  // The answer is true whatever is written in, so both probes agree and no formula can be seen to
  // matter.
  answer = [](const RequestInputs&) { return solved({OutputValue{"ok", Json::boolean(true), ""}}); };
  // Seven variables between two formulas.
  use({input_spec("f", "text", "", "formula"), input_spec("g", "text", "", "formula")},
      {{"f", RawInput::text("a & b & c & d")}, {"g", RawInput::text("e | f | g")}});
  // The limit of six variables holds for the formulas together: four and three are each fine
  // alone, but seven would need 128 rows.
  EXPECT_FALSE(figure_truth_table(*budget, context).has_value());
  EXPECT_TRUE(solver.calls.empty());
  // A formula that never matters gets no column; the answer column is drawn alone.
  use({input_spec("f", "text", "", "formula")}, {{"f", RawInput::text("A & B")}});
  const auto alone = figure_truth_table(*budget, context);
  ASSERT_TRUE(alone.has_value());
  // The runs are the same as for a formula that matters: equal probes cost f its column but do not
  // stop the rows.
  EXPECT_EQ(texts("f"), (std::vector<std::string>{"1", "0", "0 & 0", "0 & 1", "1 & 0", "1 & 1"}));
  EXPECT_NE(alone->description.find("column ok (ok): the answer for that row's values alone; 4 of 4 rows give true."),
            std::string::npos);
  // Four formula inputs: the fourth keeps its text in every run.
  use({input_spec("f", "text", "", ""), input_spec("g", "text", "", ""), input_spec("h", "text", "", ""),
       input_spec("k", "text", "", "")},
      {{"f", RawInput::text("A & B")}, {"g", RawInput::text("A | B")}, {"h", RawInput::text("!A")}, {"k", RawInput::text("C ^ D")}});
  // Three formulas are the most that take part. C and D occur in the fourth alone, so they are not
  // among the table's variables.
  const auto three = figure_truth_table(*budget, context);
  ASSERT_TRUE(three.has_value());
  EXPECT_EQ(three->title, "Truth table of f and g and h over A, B");
  for (const std::string& k : texts("k")) EXPECT_EQ(k, "C ^ D");
  // Not enough samples for the rows and a probe.
  use({input_spec("f", "text", "", "formula")}, {{"f", RawInput::text("A & B")}}, 4);
  // Four runs would cover the rows of A and B but leave none for a probe, so no figure is made.
  EXPECT_FALSE(figure_truth_table(*budget, context).has_value());
}

}  // namespace
}  // namespace qv::figures
