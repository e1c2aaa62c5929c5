// Figure kinds drawn from the answer alone: computed lists and vector entries, named values, side
// by side, the matrix heat map, letter shifts, and the small readers they share.
#include <gtest/gtest.h>

#include "figures/answer_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "fake_model.hpp"
#include "well_formed.hpp"

namespace qv::figures {
namespace {

// The JSON text comes before the unit here, while AnswerQuantity takes its value last. The parse
// result is dereferenced unchecked, so each literal passed in has to be valid JSON.
AnswerQuantity q(std::string name, const char* json, std::string unit = "", std::string description = "") {
  return AnswerQuantity{std::move(name), std::move(unit), std::move(description), *json_parse(json).value};
}

// Inputs and input slots keep their defaults, which suits figures that read the quantities alone.
// The letter shift test adds its own slot and input on top of this context.
FigureContext with(std::vector<AnswerQuantity> quantities) {
  FigureContext c;
  c.quantities = std::move(quantities);
  c.answer_summary = "y = 1";
  return c;
}

TEST(ComputedLists, SmallReaders) {
  const std::pair<const char*, const char*> titles[] = {
      {"The pH", "The pH, as computed"},
      {"the total charge", "The total charge, as computed"},
      {"THE mass", "THE mass, as computed"},
      {"Enthalpy change", "The computed enthalpy change"},
      {"pH of the buffer", "The computed pH of the buffer"},
      {"Theory", "The computed theory"},
  };
  // A label that already opens with the word "the", in whatever case, keeps its wording and gets
  // the suffix. Other labels go behind "The computed" with the first letter lowered, except that
  // "pH" stays as it is. "Theory" shows that the whole word must match, not just three letters.
  for (const auto& [label, title] : titles) EXPECT_EQ(computed_title(label), title) << label;
  // The cut applies to the label before the prefix is added: 80 letters become 67 plus three dots,
  // so 70 characters.
  EXPECT_EQ(computed_title(std::string(80, 'x')), "The computed " + std::string(67, 'x') + "...");

  // A matrix needs at least one cell, rows of equal length and finite numbers. The text 1e999
  // parses as JSON but is too large for a double, so it is refused at this later stage.
  const std::pair<const char*, bool> matrices[] = {
      {"[[1, 2], [3, 4]]", true}, {"[[1, 2], [3]]", false}, {"[]", false},     {"[[]]", false},
      {"[[1, \"2\"]]", false},    {"[1, 2]", false},        {"[[1e999]]", false}, {"[[5]]", true},
  };
  for (const auto& [json, ok] : matrices) EXPECT_EQ(number_matrix(*json_parse(json).value).has_value(), ok) << json;
  EXPECT_EQ(*number_matrix(*json_parse("[[1, 2], [3, 4]]").value), (std::vector<std::vector<double>>{{1, 2}, {3, 4}}));
  // Builds n rows of m ones, so the limit of 40 can be passed in one direction at a time: 41 by 2
  // fails on rows, 2 by 41 on columns.
  auto rows = [](std::size_t n, std::size_t m) {
    Json::Array row(m, Json::number(1));
    return Json::array(Json::Array(n, Json::array(row)));
  };
  EXPECT_TRUE(number_matrix(rows(40, 40)).has_value());
  EXPECT_FALSE(number_matrix(rows(41, 2)).has_value());
  EXPECT_FALSE(number_matrix(rows(2, 41)).has_value());

  // The stored index counts from 0 and the label from 1, so index 0 reads x[1]. Without an index
  // the bare name is the label.
  EXPECT_EQ(output_ref_label(OutputRef{"x", 0}), "x[1]");
  EXPECT_EQ(output_ref_label(OutputRef{"pH", std::nullopt}), "pH");
}

TEST(ComputedLists, SimilarLists) {
  // Measured against conc_a, each later entry but conc_b breaks one rule: conc_c is all whole
  // numbers, conc_d has three items, conc_e has another unit, and the last three names share no
  // three letters at the same end. The order matters, because the checks below pick lists by
  // position.
  const std::vector<AnswerQuantity> qs = {
      q("conc_a", "[1.5, 2]", "M"), q("conc_b", "[2.5, 3]", "M"),  q("conc_c", "[2, 3]", "M"),
      q("conc_d", "[1.5, 2, 3]", "M"), q("conc_e", "[1.5, 2]", "s"), q("other", "[0.5, 1]", "M"),
      q("a_conc", "[0.5, 1]", "M"),  q("ab", "[0.5, 1]", "M"),
  };
  const std::vector<NamedList> lists = plotted_lists(qs);
  // Every quantity here must be plotted, or lists[0] and lists[6] would no longer be conc_a and
  // a_conc. The test stops here rather than index a shorter vector.
  ASSERT_EQ(lists.size(), qs.size());
  std::vector<std::string> names;
  for (const NamedList* l : similar_list_quantities(lists, lists[0], 10)) names.push_back(l->quantity->name);
  // Same length, unit and character (not all whole), names sharing three leading or trailing letters.
  EXPECT_EQ(names, (std::vector<std::string>{"conc_a", "conc_b"}));
  names.clear();
  // a_conc and conc_a hold the same letters, but compared start with start they give "a_c" and
  // "con", and end with end "onc" and "c_a", so neither pulls in the other.
  for (const NamedList* l : similar_list_quantities(lists, lists[6], 10)) names.push_back(l->quantity->name);
  EXPECT_EQ(names, (std::vector<std::string>{"a_conc"}));
  // Two lists qualify for conc_a, itself included, so a limit of 1 shows the cap at work.
  EXPECT_EQ(similar_list_quantities(lists, lists[0], 1).size(), 1u);
  // A list of one item, of 401 items or holding a text is not plotted.
  EXPECT_TRUE(plotted_lists({q("a", "[1]"), q("b", "[1, \"x\"]"), q("c", "{\"a\": [1, 2]}")}).empty());
  Json::Array many(401, Json::number(1));
  EXPECT_TRUE(plotted_lists({AnswerQuantity{"big", "", "", Json::array(many)}}).empty());
}

TEST(ComputedLists, ListAgainstInput) {
  // Here t can serve as X because it strictly increases and matches c in length, and c can serve
  // as Y because it holds fractions. The first point, 1.5 at time 0, lands at 278 - 1.59 / 1.68 *
  // 234 = 56.5, which is the upper end of the stem checked below.
  const FigureContext one = with({q("t", "[0, 1, 2, 3]", "s", "time"), q("c", "[1.5, 1.2, 0.9, 0.7]", "mol/L", "concentration of A")});
  const auto draft = figure_list_against_input(one);
  ASSERT_TRUE(draft.has_value());
  // The title is built from the descriptions, with the first one capitalised, while the sentence
  // under the figure uses the short names.
  EXPECT_EQ(draft->title, "Concentration of A against time");
  EXPECT_EQ(draft->description, "The computed c plotted against t (4 points, from your inputs).");
  EXPECT_EQ(testing::count_of(draft->body, "<circle class=\"qvp-d\""), 4u);
  EXPECT_EQ(testing::count_of(draft->body, "<path class=\"qvp-c\""), 1u);
  EXPECT_EQ(testing::count_of(draft->body, "qvp-b"), 0u);  // one curve: no legend
  // Stems run from the row of 0 (the y range reaches 0 before its margins) to each dot.
  // y range 0..1.5 becomes -0.09..1.59; 0 maps to 278 - 0.09 / 1.68 * 234.
  EXPECT_NE(draft->body.find("<line class=\"qvp-g\" x1=\"117.9\" y1=\"265.5\" x2=\"117.9\" y2=\"56.5\"/>"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*draft));

  // Four curves qualify: three are drawn with a legend, the y label is "Value".
  const FigureContext four = with({q("x", "[1, 2, 4, 8]"), q("a", "[0.5, 1, 2, 3]"), q("b", "[-3.5, -2.5, -1.5, -0.5]"),
                                   q("c", "[1.5, 1, 1, 1]"), q("d", "[2.5, 1, 1, 1]")});
  const auto three = figure_list_against_input(four);
  ASSERT_TRUE(three.has_value());
  EXPECT_EQ(three->title, "Value against X");  // a one-letter word keeps its case
  EXPECT_EQ(three->description, "The computed a and b and c plotted against x (4 points, from your inputs).");
  // The search text leaves the class name open, without its closing quote, so it also counts
  // curves whose class carries a number after qvp-c.
  EXPECT_EQ(testing::count_of(three->body, "<path class=\"qvp-c"), 3u);
  EXPECT_NE(three->body.find("qvp-d3"), std::string::npos);
  EXPECT_EQ(testing::count_of(three->body, "qvp-c4"), 0u);

  // No X: three values, or not strictly increasing; a Y of whole numbers only.
  for (const char* x : {"[0, 1, 2]", "[1, 2, 2, 3]"}) {
    // Both cases fall back to bars of t alone. The list of three differs from c in length, and 1,
    // 2, 2, 3 is all whole numbers while c is not, so the two cannot be grouped either.
    const auto bars = figure_list_against_input(with({q("t", x), q("c", "[1.5, 1.2, 0.9, 0.7]")}));
    ASSERT_TRUE(bars.has_value());
    EXPECT_EQ(bars->title, "The computed T") << x;
  }
  // Both lists are whole numbers of equal length, so they share one bar chart, although one-letter
  // names cannot share three letters. A grouped title lists the raw names, hence "t, n" and not
  // "T".
  const auto whole = figure_list_against_input(with({q("t", "[0, 1, 2, 3]"), q("n", "[2, 4, 6, 8]")}));
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->title, "The computed t, n");

  // Many points: the curve is whole, dots stop at 200, no stems beyond 40.
  Json::Array xs;
  Json::Array ys;
  for (int i = 0; i < 250; ++i) {
    xs.push_back(Json::number(i));
    // The added half keeps y from being all whole numbers, which would rule it out as a Y.
    ys.push_back(Json::number(i + 0.5));
  }
  FigureContext big = with({AnswerQuantity{"x", "", "", Json::array(xs)}, AnswerQuantity{"y", "", "", Json::array(ys)}});
  const auto dense = figure_list_against_input(big);
  ASSERT_TRUE(dense.has_value());
  EXPECT_EQ(testing::count_of(dense->body, "<circle class=\"qvp-d\""), 200u);
  // The count starts at the curve, so lines of the same class drawn before it do not matter. If
  // the curve were missing, find would return npos and substr would throw.
  EXPECT_EQ(testing::count_of(dense->body.substr(dense->body.find("<path class=\"qvp-c\"")), "<line class=\"qvp-g\""), 0u);
  EXPECT_EQ(dense->description, "The computed y plotted against x (250 points, from your inputs).");
}

TEST(ComputedLists, VectorEntries) {
  const auto two = figure_list_against_input(with({q("a", "[5.5, 4, 3, 2, 1]"), q("b", "[6.5, 5, 4, 3, 2]")}));
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(two->title, "The computed a, b");
  // With grouped lists the sentence names them all but writes out the values of the first one.
  EXPECT_EQ(two->description, "Every entry of a, b as computed for your inputs (5 entries, a first: 5.5, 4, 3, 2, 1).");
  EXPECT_NE(two->body.find("qvp-b2"), std::string::npos);

  // Labels from a list of five texts, each cut to ten characters.
  const auto labelled = figure_list_against_input(
      with({q("v", "[1.5, 2, 3, 4, 5]", "kJ", "energy of the level"),
            q("names", "[\"first\", \"second\", \"third level\", \"fourth\", \"a very long label\"]")}));
  ASSERT_TRUE(labelled.has_value());
  EXPECT_EQ(labelled->title, "The computed energy of the level");
  // Ten characters include the three dots, leaving seven of the text. Those are "a very " with a
  // trailing space, which is dropped, so the label ends up nine long.
  EXPECT_NE(labelled->body.find(">a very...</text>"), std::string::npos);
  EXPECT_NE(labelled->body.find(">second</text>"), std::string::npos);
  EXPECT_NE(labelled->body.find(">Energy of the level (kJ)</text>"), std::string::npos);
  const auto numbered = figure_list_against_input(with({q("v", "[1.5, 2, 3, 4, 5]")}));
  ASSERT_TRUE(numbered.has_value());
  EXPECT_NE(numbered->body.find(">5</text>"), std::string::npos);
  EXPECT_EQ(numbered->description, "Every entry of v as computed for your inputs (5 entries: 1.5, 2, 3, 4, 5).");

  // Values fall from 9 in steps of 0.5, so they never increase and always mix in fractions once n
  // is 2 or more.
  auto n_values = [](int n) {
    Json::Array items;
    for (int i = 0; i < n; ++i) items.push_back(Json::number(9 - i * 0.5));
    return with({AnswerQuantity{"v", "", "", Json::array(items)}});
  };
  EXPECT_EQ(figure_list_against_input(n_values(8))->description,
            "Every entry of v as computed for your inputs (8 entries: 9, 8.5, 8, 7.5, 7, 6.5, 6, 5.5).");
  // Eight values are written out at most; the ninth, 5, is replaced by the dots while the count
  // still says 9.
  EXPECT_EQ(figure_list_against_input(n_values(9))->description,
            "Every entry of v as computed for your inputs (9 entries: 9, 8.5, 8, 7.5, 7, 6.5, 6, 5.5, ...).");
  // 40 entries are bars, 41 a line from 1 to 41.
  const auto forty = figure_list_against_input(n_values(40));
  const auto forty_one = figure_list_against_input(n_values(41));
  EXPECT_NE(forty->body.find("<rect class=\"qvp-b\""), std::string::npos);
  EXPECT_EQ(forty_one->body.find("<rect class=\"qvp-b\""), std::string::npos);
  EXPECT_NE(forty_one->body.find(">Entry</text>"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*forty_one));
  EXPECT_FALSE(figure_list_against_input(with({q("x", "3"), q("s", "\"text\"")})).has_value());
}

TEST(NamedValues, RecordMembers) {
  // The second argument is the fewest numeric members a record must have. Values are written to
  // four significant digits, so 12.011 becomes 12.01 and 15.999 becomes 16.
  const auto masses = figure_named_values(with({q("masses", R"({"C": 12.011, "H": 1.008, "O": 15.999})", "g/mol")}), 2);
  ASSERT_TRUE(masses.has_value());
  EXPECT_EQ(masses->title, "The computed masses");
  EXPECT_EQ(masses->description, "Masses for your inputs: C 12.01, H 1.008, O 16.");
  EXPECT_EQ(testing::count_of(masses->body, "<rect class=\"qvp-b\""), 3u);
  EXPECT_NE(masses->body.find(">H</text>"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*masses));

  struct Case {
    const char* json;
    std::size_t min_count;
    bool drawn;
  };
  std::string thirty_one = "{";
  // Gives k0 and k1 the number 1 and the other 29 keys a text. Two numbers would satisfy a minimum
  // of 1, so the refusal comes from the size of the record.
  for (int i = 0; i < 31; ++i) thirty_one += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + (i < 2 ? "1" : "\"t\"");
  thirty_one += "}";
  // The last case keeps a pointer into thirty_one, so that string must be complete before this
  // table and stay unchanged while it is used. A record of just re and im is refused even at a
  // minimum of 1, while re beside another key is drawn.
  const Case cases[] = {
      {R"({"re": 1, "im": 2})", 1, false}, {R"({"re": 1, "x": 2})", 2, true},
      {R"({"a": 1, "b": "x", "c": null})", 2, false}, {R"({"a": 1, "b": "x", "c": null})", 1, true},
      {thirty_one.c_str(), 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(figure_named_values(with({q("r", c.json)}), c.min_count).has_value(), c.drawn) << c.json;

  // Long keys are cut on the bars and written whole in the description; the first record that
  // qualifies is drawn.
  const auto cut = figure_named_values(with({q("first", R"({"x": "t"})"), q("second", R"({"abcdefghijklmn": 1, "b": 2})"),
                                             q("third", R"({"p": 1, "q": 2})")}),
                                       2);
  ASSERT_TRUE(cut.has_value());
  // The key of 14 letters keeps seven and gains three dots, the same ten-character limit as the
  // entry labels.
  EXPECT_NE(cut->body.find(">abcdefg...</text>"), std::string::npos);
  EXPECT_EQ(cut->description, "Second for your inputs: abcdefghijklmn 1, b 2.");
}

TEST(NamedValues, SideBySide) {
  const auto group = figure_side_by_side(with({q("a", "1", "m"), q("b", "2", "m", "bee"), q("c", "3", "s"),
                                               q("d", "4", "s", "dee"), q("e", "5", "s")}),
                                         2);
  ASSERT_TRUE(group.has_value());
  // Unit s wins with three values over unit m with two, although m comes first. A quantity without
  // a description repeats its name in the brackets, as in "c (c)".
  EXPECT_EQ(group->title, "The computed values side by side");
  EXPECT_EQ(group->description, "Every answer of one unit for your inputs: c (c) = 3; d (dee) = 4; e (e) = 5.");
  EXPECT_NE(group->body.find(">Value (s)</text>"), std::string::npos);

  const FigureContext apart = with({q("a", "1", "m", "the length"), q("b", "2", "s")});
  EXPECT_FALSE(figure_side_by_side(apart, 2).has_value());
  // Each unit has one value here, so a minimum of 2 finds no group. With a minimum of 1 the first
  // quantity is drawn, and its title follows the same wording rule as computed_title.
  const auto single = figure_side_by_side(apart, 1);
  ASSERT_TRUE(single.has_value());
  EXPECT_EQ(single->title, "The length, as computed");
  EXPECT_EQ(single->description, "The answer for your inputs: a (the length) = 1.");

  std::vector<AnswerQuantity> fifteen;
  for (int i = 0; i < 15; ++i) fifteen.push_back(q("quantity_number_" + std::to_string(i), "2", "J"));
  const auto twelve = figure_side_by_side(with(fifteen), 2);
  ASSERT_TRUE(twelve.has_value());
  EXPECT_EQ(testing::count_of(twelve->body, "<rect class=\"qvp-b\""), 12u);
  // Twelve entries have eleven separators between them, so the sentence is held to the same twelve
  // as the bars. The last one kept is number 11, since the names count from 0.
  EXPECT_EQ(testing::count_of(twelve->description, "; "), 11u);
  EXPECT_NE(twelve->description.find("; quantity_number_11 (quantity_number_11) = 2."), std::string::npos);

  // A unit of "1" marks a plain number, so the axis label carries no unit in brackets.
  const auto plain = figure_side_by_side(with({q("a", "1", "1"), q("b", "2", "1")}), 2);
  EXPECT_NE(plain->body.find(">Value</text>"), std::string::npos);
  EXPECT_FALSE(figure_side_by_side(with({q("s", "\"text\"")}), 1).has_value());
}

TEST(MatrixHeatMap, ShapesAndNames) {
  // number_matrix accepts a single cell, but the heat map does not draw one.
  EXPECT_FALSE(figure_matrix_heatmap(with({q("m", "[[1]]")})).has_value());
  const auto row = figure_matrix_heatmap(with({q("m", "[[1, 2]]", "", "The pair")}));
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->title, "The pair, as computed (1 x 2)");
  EXPECT_EQ(row->description, "Each cell is one entry of m for your inputs (row by row; shade by size and sign).");
  // Both are valid matrices and edge_weights comes first, yet rates is drawn, so order alone does
  // not decide the choice.
  const auto named = figure_matrix_heatmap(with({q("edge_weights", "[[1, 2], [3, 4]]"), q("rates", "[[1, 2, 3], [4, 5, 6]]")}));
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(named->title, "The computed rates (2 x 3)");
  EXPECT_TRUE(testing::draft_well_formed(*named));
}

TEST(LetterShifts, BarsPerLetter) {
  // The number n stands before cipher, so the figure has to pass over it to find the text. The
  // slot and the input must use the same symbol, message. The raw input is text even when the slot
  // type is Number, so that case differs from the first one in the declared type alone.
  auto context = [](const std::string& in, const std::string& out, InputType type = InputType::Text) {
    FigureContext c = with({AnswerQuantity{"n", "", "", Json::number(3)}, AnswerQuantity{"cipher", "", "", Json::string(out)}});
    InputSlot slot;
    slot.symbol = "message";
    slot.type = type;
    c.input_slots.push_back(slot);
    c.inputs = {{"message", RawInput::text(in)}};
    return c;
  };
  const auto hello = figure_letter_shifts(context("HELLO", "KHOOR"));
  ASSERT_TRUE(hello.has_value());
  EXPECT_EQ(hello->title, "How far each letter of message moves");
  EXPECT_EQ(hello->description,
            "For each letter of message and the same position of cipher: how many places along the alphabet (A to Z, "
            "wrapping round) it moved.");
  for (const char* label : {">HK<", ">EH<", ">LO<", ">OR<"}) EXPECT_NE(hello->body.find(label), std::string::npos) << label;
  // Each label joins the input letter to its output letter. HELLO has two Ls that both become O,
  // so the label appears twice and repeated letters are not merged.
  EXPECT_EQ(testing::count_of(hello->body, ">LO<"), 2u);
  EXPECT_EQ(testing::count_of(hello->body, "<rect class=\"qvp-b\""), 5u);
  EXPECT_EQ(testing::count_of(hello->body, "class=\"qvp-bt\""), 5u);  // the value texts over the bars
  EXPECT_EQ(testing::count_of(hello->body, "text-anchor=\"middle\">3</text>"), 5u);

  // Backwards shifts wrap round; cases are compared upper-cased.
  const auto wrap = figure_letter_shifts(context("ab", "zA"));
  ASSERT_TRUE(wrap.has_value());
  // From a to z is 25 places forward, not one back, and b to A is also 25. The label bA keeps the
  // letters as they were given.
  EXPECT_NE(wrap->body.find(">25</text>"), std::string::npos);
  EXPECT_NE(wrap->body.find(">bA<"), std::string::npos);

  // Five letters against one give no position-by-position pairing.
  EXPECT_FALSE(figure_letter_shifts(context("zebra", "q")).has_value());
  EXPECT_FALSE(figure_letter_shifts(context("HELLO", "KHOOR", InputType::Number)).has_value());
  const auto blanks = figure_letter_shifts(context("attack at dawn", "dwwdfn dw gdzq"));
  ASSERT_TRUE(blanks.has_value());
  // The two blanks get no bar: 14 characters hold 6 + 2 + 4 = 12 letters.
  EXPECT_EQ(testing::count_of(blanks->body, "<rect class=\"qvp-b\""), 12u);
  EXPECT_TRUE(blanks->description.ends_with("moved."));
  const auto long_text = figure_letter_shifts(context(std::string(45, 'a'), std::string(45, 'b')));
  ASSERT_TRUE(long_text.has_value());
  EXPECT_EQ(testing::count_of(long_text->body, "<rect class=\"qvp-b\""), 40u);
  EXPECT_TRUE(long_text->description.ends_with(" (first 40 letters)."));
  EXPECT_TRUE(testing::draft_well_formed(*long_text));
}

// The entry offers the first two shape kinds that apply, and the late bars only while few
// figures are held.
TEST(AnswerKindsInTheEntry, OrderAndGates) {
  const Model m = testing::fake_model({});
  // Each member of the JSON object becomes one output of the fake solver, with an empty unit. The
  // solver holds the values by reference, which is sound because both live until the titles are
  // returned.
  auto titles_for = [&](const char* json_values) {
    std::vector<OutputValue> values;
    const Json parsed = *json_parse(json_values).value;
    for (const auto& [name, value] : parsed.as_object()) values.push_back(OutputValue{name, value, ""});
    testing::FakeSolver solver([&](const RequestInputs&) { return testing::solved(values); });
    std::vector<std::string> titles;
    for (const Figure& f : build_answer_figures(m, "cap", {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                solver.hooks())) {
      // Each scenario below also checks that its finished SVG parses, not just the titles.
      EXPECT_TRUE(testing::read_xml(f.svg).well_formed) << f.title;
      titles.push_back(f.title);
    }
    return titles;
  };
  // The list plot and the heat map fill both places, so the record r is not offered although it
  // has two numbers.
  EXPECT_EQ(titles_for(R"({"t": [0, 1, 2, 3], "c": [1.5, 1.2, 0.9, 0.7], "k": [[1, 2], [3, 4]], "r": {"a": 1, "b": 2}})"),
            (std::vector<std::string>{"C against T", "The computed k (2 x 2)"}));
  // All seven answer-shape kinds apply: the network and the vectors come first.
  EXPECT_EQ(titles_for(R"({"edges": [["A", "B"], ["B", "C"]], "p1": [3, 4], "p2": [1, 2.5], "z": {"re": 1, "im": 2},
                           "t": [0, 1, 2, 3], "c": [1.5, 1, 0.5, 0.2], "k": [[1, 2], [3, 4]], "r": {"a": 1, "b": 2}})"),
            (std::vector<std::string>{"The computed edges as a graph", "The vectors in the plane"}));
  // With no list to plot, the record moves up into the second place.
  EXPECT_EQ(titles_for(R"({"k": [[1, 2], [3, 4]], "r": {"a": 1, "b": 2}})"),
            (std::vector<std::string>{"The computed k (2 x 2)", "The computed R"}));
  // One figure held: side by side of two or more joins it.
  EXPECT_EQ(titles_for(R"({"r": {"a": 1, "b": 2}, "p": 1, "q": 2})"),
            (std::vector<std::string>{"The computed R", "The computed values side by side"}));
  // Nothing held: a record of one number, then a lone scalar.
  EXPECT_EQ(titles_for(R"({"r": {"a": 1, "b": "x"}, "p": 1})"), (std::vector<std::string>{"The computed R"}));
  // The text output s does not count as a value, which leaves y as the lone scalar. Its title uses
  // a description that is not part of the JSON given here.
  EXPECT_EQ(titles_for(R"({"y": 1, "s": "x"})"), std::vector<std::string>{"The computed height of the thing"});
}

}  // namespace
}  // namespace qv::figures
