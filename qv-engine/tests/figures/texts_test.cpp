// The answer's named values and the texts figures are written with.
#include <gtest/gtest.h>

#include "figures/answer_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "fake_model.hpp"
#include "text/text.hpp"

namespace qv::figures {
namespace {

// The parse result is dereferenced unchecked, so a literal passed here has to be valid JSON. A
// number too large for a double, such as 1e400, still parses; the cases below rely on that to
// reach the overflow handling of the functions they test.
Json parse(const char* text) { return *json_parse(text).value; }

// The number is the longest numeric prefix and the trimmed rest is the unit, so "1e", whose
// exponent has no digits, splits into 1 and "e". A rest that holds more number text or
// parentheses, as in "1.2.3" or "5 (approx)", refuses the whole text, and so does a number that
// overflows.
TEST(ValueTexts, SplitNumberUnit) {
  struct Case {
    std::string text;
    // Empty means the split is expected to fail; the unit of such a case is not compared.
    std::optional<double> number;
    std::string unit;
  };
  // The bytes E2 88 92 are the Unicode minus sign, which counts as a minus: the second case gives
  // -300. Its literal is in two pieces because a hex escape takes in every hex digit after it and
  // would swallow the "3".
  const Case cases[] = {
      {" 2.5 mol/L ", 2.5, "mol/L"},
      {"\xE2\x88\x92" "3e2 K", -300, "K"},
      {"10", 10, ""},
      {"1e", 1, "e"},
      {"+.5e-1m", 0.05, "m"},
      {"5.", 5, ""},
      {"e5", std::nullopt, ""},
      {".", std::nullopt, ""},
      {"+", std::nullopt, ""},
      {"1.2.3", std::nullopt, ""},
      {"1/2", std::nullopt, ""},
      {"5 (approx)", std::nullopt, ""},
      {"1e999 m", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    std::optional<NumberUnit> got = split_number_unit(c.text);
    // A mismatch ends the test here, so past the next line both optionals are known to hold a
    // value and can be dereferenced.
    ASSERT_EQ(got.has_value(), c.number.has_value()) << c.text;
    if (!got) continue;
    EXPECT_DOUBLE_EQ(got->number, *c.number) << c.text;
    EXPECT_EQ(got->unit, c.unit) << c.text;
  }
}

// The unit follows numbers and lists of numbers, and is left out when it is "1" or empty.
// Booleans, strings and complex values are written without it, even though those cases pass "m".
// No text at all comes from an empty list, a list with a non-number, null or an overflowing
// number.
TEST(ValueTexts, QuantityText) {
  struct Case {
    const char* value;
    const char* unit;
    std::optional<std::string> text;
  };
  std::string long_list = "[";
  // Writes 401 ones, with a comma before every entry but the first. The case table keeps a pointer
  // into this string, so it must not change or go away while the cases run.
  for (int i = 0; i < 401; ++i) long_list += i ? ",1" : "1";
  long_list += "]";
  const Case cases[] = {
      {"2.5", "L", "V = 2.5 L"},
      {"2.5", "1", "V = 2.5"},
      {"[1, 2, 3, 4, 5]", "m", "V = [1, 2, 3, 4, ...] m"},
      {"[1, 2]", "", "V = [1, 2]"},
      {"[]", "m", std::nullopt},
      {long_list.c_str(), "m", std::nullopt},
      {"[1, \"a\"]", "m", std::nullopt},
      {"true", "m", "V = yes"},
      {"\"gas\"", "m", "V = gas"},
      {"{\"re\": 1, \"im\": -2}", "m", "V = 1 - 2i"},
      {"1e400", "m", std::nullopt},
      {"null", "m", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quantity_text(AnswerQuantity{"V", c.unit, "", parse(c.value)}), c.text) << c.value;
  }
  // A string of 49 characters is one too many, while the 48 on the next line come back whole. An
  // empty string gives no text rather than an empty one.
  EXPECT_EQ(quantity_text(AnswerQuantity{"V", "", "", Json::string(std::string(49, 'a'))}), std::nullopt);
  EXPECT_EQ(short_value_text(Json::string(std::string(48, 'a'))), std::string(48, 'a'));
  EXPECT_EQ(short_value_text(Json::string("")), std::nullopt);
}

// A record needs both parts to count as complex, and a plain number reads as one with imaginary
// part 0. A string is not parsed, even when it spells a complex number.
TEST(ValueTexts, ComplexNumbers) {
  EXPECT_EQ(complex_part(parse("{\"re\": 1, \"im\": -2}")), (std::pair{1.0, -2.0}));
  EXPECT_EQ(complex_part(parse("3.5")), (std::pair{3.5, 0.0}));
  EXPECT_EQ(complex_part(parse("{\"re\": 1}")), std::nullopt);
  EXPECT_EQ(complex_part(parse("\"1+2j\"")), std::nullopt);
  EXPECT_EQ(complex_part(parse("1e400")), std::nullopt);
  EXPECT_EQ(complex_text(1.5, 0), "1.5");
  EXPECT_EQ(complex_text(1.5, -2), "1.5 - 2i");
  // A zero real part is still written, but a zero imaginary part is dropped, and negative zero
  // counts as zero on the next line.
  EXPECT_EQ(complex_text(0, 1), "0 + 1i");
  EXPECT_EQ(complex_text(2, -0.0), "2");
}

TEST(ValueTexts, CutsAndCases) {
  EXPECT_EQ(shorten_text("abcdefghij", 10), "abcdefghij");
  // The three dots count towards the limit: 10 leaves 7 characters, "abcdef ", and the blank at
  // the end goes too, giving "abcdef...".
  EXPECT_EQ(shorten_text("abcdef ghij", 10), "abcdef...");
  // The limit counts characters, not bytes: five Greek letters take ten bytes, and a limit of 4
  // leaves one whole letter before the dots.
  EXPECT_EQ(shorten_text("\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5", 4), "\xCE\xB1...");
  EXPECT_EQ(strip_parenthetical("Mass (g)"), "Mass");
  // One parenthetical is removed, the last, and it must follow a blank with text before it. Hence
  // "(g)" and "Mass(g)" below stay as they are.
  EXPECT_EQ(strip_parenthetical("a (b) c (d)"), "a (b) c");
  EXPECT_EQ(strip_parenthetical("(g)"), "(g)");
  EXPECT_EQ(strip_parenthetical("Mass(g)"), "Mass(g)");
  // Capitalising can change the length of the text: the sharp s becomes "SS". The micro sign on
  // the next line becomes the Greek capital Mu, a different code point from a different block.
  EXPECT_EQ(capitalize_first("\xC3\x9F" "x"), "SSx");
  EXPECT_EQ(capitalize_first("\xC2\xB5m"), "\xCE\x9Cm");
  EXPECT_EQ(capitalize_first(""), "");
  // A first word that is a symbol keeps its case; an ordinary word gets its capital.
  const std::pair<const char*, const char*> capitalised[] = {
      {"pH of the buffer", "pH of the buffer"}, {"pKa", "pKa"},        {"pOH at 25 C", "pOH at 25 C"},
      {"ln K of the reaction", "ln K of the reaction"}, {"log(K)", "log(K)"}, {"mL of titrant", "mL of titrant"},
      {"length", "Length"},                   {"lnx", "Lnx"},          {"logarithm of K", "Logarithm of K"},
      {"p value", "P value"}};
  for (const auto& [in, out] : capitalised) EXPECT_EQ(capitalize_first(in), out) << in;
  // A unit already in parentheses at the end is not written twice. It has to match exactly:
  // further down "(kJ)" does not stand for "J", so both appear.
  EXPECT_EQ(with_unit("Temperature (K)", "K"), "Temperature (K)");
  EXPECT_EQ(with_unit("Temperature", "K"), "Temperature (K)");
  EXPECT_EQ(with_unit("Ratio", "1"), "Ratio");
  EXPECT_EQ(with_unit("Ratio", ""), "Ratio");
  EXPECT_EQ(with_unit("Heat (kJ)", "J"), "Heat (kJ) (J)");
  // Lowercasing applies to a first word made of one capital and then small letters. An inner
  // capital, a digit, a single letter or a leading blank leaves the text untouched, which protects
  // formulas and symbols.
  const std::pair<const char*, const char*> lowered[] = {
      {"Pressure of the gas", "pressure of the gas"}, {"NaCl mass", "NaCl mass"}, {"pH", "pH"},
      {"A value", "A value"}, {"Mass2", "Mass2"}, {"", ""}, {" Mass", " Mass"}};
  for (const auto& [in, out] : lowered) EXPECT_EQ(lowercase_first_word(in), out) << in;
}

TEST(ValueTexts, CutsBetweenWords) {
  // The cut goes back to the blank before a word it would split, unless that drops most of it.
  EXPECT_EQ(shorten_words("Natural logarithm of the rate constant", 20), "Natural logarithm...");
  // A limit of 24 leaves 21 characters besides the dots, just "Natural logarithm of " with its
  // blank, which is then dropped.
  EXPECT_EQ(shorten_words("Natural logarithm of the rate constant", 24), "Natural logarithm of...");
  EXPECT_EQ(shorten_words("initial concentration of each species in mol/L", 34), "initial concentration of each...");
  // Going back to the blank would leave just "a", so the long word is split after the 9 characters
  // that fit.
  EXPECT_EQ(shorten_words("a verylongwordthatgoesonandon", 12), "a verylon...");
  EXPECT_EQ(shorten_words("short", 12), "short");
}

// The colours of one answer: a name keeps its style in every figure while the names of one figure
// still differ; without the answer's table each figure numbers its own.
TEST(AnswerColours, OneNameOneStyle) {
  // No scope exists yet, so styles follow the position in the list and nothing is remembered for
  // the calls below.
  EXPECT_EQ(category_styles({"b", "a"}), (std::vector<std::size_t>{0, 1}));
  // From here the calls share one table and each may add to it, so their order matters: moving or
  // removing one changes the numbers expected later.
  const AnswerColoursScope scope;
  EXPECT_EQ(category_styles({"H2", "O2"}), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(category_styles({"O2", "H2"}), (std::vector<std::size_t>{1, 0}));
  // A new name takes a style no name of the answer has yet.
  EXPECT_EQ(category_styles({"N2", "O2"}), (std::vector<std::size_t>{2, 1}));
  // Series are numbered apart from categories.
  EXPECT_EQ(series_styles({"y"}), (std::vector<std::size_t>{0}));
  EXPECT_EQ(series_styles({"z", "y"}), (std::vector<std::size_t>{1, 0}));
  {
    // A table of its own for a nested call; the outer one comes back after it.
    const AnswerColoursScope inner;
    EXPECT_EQ(category_styles({"O2"}), (std::vector<std::size_t>{0}));
  }
  EXPECT_EQ(category_styles({"O2"}), (std::vector<std::size_t>{1}));
  // Once every style is given, a new name takes one free in its own figure.
  EXPECT_EQ(category_styles({"Ar", "He"}), (std::vector<std::size_t>{3, 0}));
  // He was given 0 in the call before, the style H2 already had. In a figure with both, the first
  // name keeps it and H2 moves to 1.
  EXPECT_EQ(category_styles({"He", "H2"}), (std::vector<std::size_t>{0, 1}));
  // More names than styles: in order, as without a table.
  EXPECT_EQ(category_styles({"a", "b", "c", "d", "e"}), (std::vector<std::size_t>{0, 1, 2, 3, 0}));
}

using testing::SolverFixture;

// Values of a kind the user wrote an input in are shown in the user's unit; one in a customary
// unit keeps it.
TEST_F(SolverFixture, QuantitiesInTheUsersUnits) {
  // The unit of y is left to the helper; the expected 50 cm and 500 mm show that 0.5 is in metres.
  answer = [](const RequestInputs&) {
    return testing::solved({testing::number_output("y", 0.5), testing::number_output("y_km", 0.0005, "km"),
                            testing::number_output("t", 2, "s")});
  };
  // Typing x in cm is what makes cm the user's unit for lengths, so the summary turns 0.5 m into
  // 50 cm.
  use({testing::input_spec("x", "number", "length", "x of it")}, {{"x", RawInput::text("25 cm")}});
  EXPECT_EQ(context.answer_summary, "y = 50 cm;  y_km = 0.0005 km");
  // The unit named here takes the place of the cm typed for x: the same 0.5 m becomes 500 mm. The
  // km value and the time keep their own units.
  const UserUnits user(context, "mm");
  const std::vector<AnswerQuantity> shown = in_user_units(context.quantities, user);
  EXPECT_EQ(shown[0].unit, "mm");
  EXPECT_DOUBLE_EQ(*shown[0].value.as_double(), 500);
  EXPECT_EQ(shown[1].unit, "km");
  EXPECT_EQ(shown[2].unit, "s");
  EXPECT_EQ(user.shown("m", 0.25), 250);
  // No input is a time, so there is no user unit to convert seconds to.
  EXPECT_EQ(user.shown("s", 0.25), std::nullopt);
}

TEST(ValueTexts, CutBetweenValues) {
  // A text too long for its room loses whole values, never a number's digits.
  struct Case {
    const char* text;
    std::size_t room;  // characters
    const char* cut;
  };
  // In the second case the kept text with one list entry and "...]" takes 40 characters, and
  // another entry makes it 48. That is too long for a room of 45 but fits the 50 of the third
  // case. A cut list is closed again and loses its unit. With no place to cut, the result is
  // empty.
  const std::vector<Case> cases = {
      {"product_mass = 0.04389 kg;  n_product = 0.9973 mol", 40, "product_mass = 0.04389 kg;  ..."},
      {"x = 0.3898;  equilibrium = [0.1102, 0.1102, 0.7795] mol/L", 45, "x = 0.3898;  equilibrium = [0.1102, ...]"},
      {"x = 0.3898;  equilibrium = [0.1102, 0.1102, 0.7795] mol/L", 50,
       "x = 0.3898;  equilibrium = [0.1102, 0.1102, ...]"},
      {"ratio = 3.984 at the number in formula_2 = 2", 40, "ratio = 3.984 at ..."},
      {"n = 1.116e+04 mol", 12, "n = ..."},
      {"a = 1;  b = 2", 13, "a = 1;  b = 2"},
      {"abcdefghijklmnop", 5, ""},
  };
  for (const Case& c : cases) {
    // The caller decides what fits through this predicate, here by counting characters.
    EXPECT_EQ(cut_between_values(c.text, [&](std::string_view t) { return text::count_chars_unchecked(t) <= c.room; }), c.cut) << c.text;
  }
}

TEST(AnswerQuantities, ProcedureAndRelation) {
  Model m = testing::fake_model({});
  SolveResult r = testing::solved({testing::number_output("y", 2), testing::number_output("other", 3)});
  // Descriptions come from the model's declared outputs: y is declared there, while "other" is not
  // and gets an empty description.
  const auto q = answer_quantities(m, "cap", r);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].description, "height of the thing");
  EXPECT_EQ(q[1].description, "");

  Relation rel;
  rel.key = "rel";
  rel.symbols = {SymbolSpec{"P", "pressure", "plain", "positive", "pressure of the gas", std::nullopt}};
  m.relations.push_back(rel);
  SolveResult rr = testing::solved({});
  // A relation result without a value yields no quantities, not one empty quantity.
  EXPECT_TRUE(answer_quantities(m, "rel", rr).empty());
  // Infinity has no JSON form, so the quantity is kept with a null value, and its description and
  // unit are still filled in from the target symbol and the result.
  rr.value = INFINITY;
  rr.target = "P";
  rr.unit = "Pa";
  const auto one = answer_quantities(m, "rel", rr);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_TRUE(one[0].value.is_null());
  EXPECT_EQ(one[0].description, "pressure of the gas");
  EXPECT_EQ(one[0].unit, "Pa");
  rr.value = 0.1;
  EXPECT_EQ(answer_quantities(m, "rel", rr)[0].value.number_text(), "0.1");
}

TEST(AnswerQuantities, ValuesAndLabels) {
  // The name x occurs twice on purpose: a lookup takes the first match, so the later 9 is not
  // reached even when the first x has no single number to give.
  const std::vector<AnswerQuantity> q = {{"x", "mol/L", "concentration", parse("[1, 2.5, \"a\"]")},
                                         {"y", "1", "", parse("4")},
                                         {"x", "m", "again", parse("9")}};
  EXPECT_EQ(quantity_value(q, OutputRef{"x", 1}), 2.5);
  EXPECT_EQ(quantity_value(q, OutputRef{"x", 2}), std::nullopt);
  EXPECT_EQ(quantity_value(q, OutputRef{"x", 3}), std::nullopt);
  EXPECT_EQ(quantity_value(q, OutputRef{"x", std::nullopt}), std::nullopt);  // the first x is a list
  EXPECT_EQ(quantity_value(q, OutputRef{"y", std::nullopt}), 4.0);
  // Indexes count from 0 but labels from 1, so index 0 reads "entry 1". Without a description the
  // label falls back to the capitalised name, even for a name not in the list.
  EXPECT_EQ(entry_label(q, OutputRef{"x", 0}), "Concentration, entry 1 (mol/L)");
  EXPECT_EQ(entry_label(q, OutputRef{"y", std::nullopt}), "Y");
  EXPECT_EQ(entry_label(q, OutputRef{"zeta", std::nullopt}), "Zeta");
  EXPECT_EQ(labelled_value_texts({"a", "b"}, {1.23456, std::nullopt}), (std::vector<std::string>{"a: 1.235", "b: no answer"}));
  EXPECT_EQ(finite_numbers(parse("[1, 2]").as_array()), (std::vector<double>{1, 2}));
  EXPECT_EQ(finite_numbers(parse("[]").as_array()), std::vector<double>{});
  // One entry that overflows voids the whole list, whereas an empty list is a valid, empty result.
  EXPECT_EQ(finite_numbers(parse("[1, 1e999]").as_array()), std::nullopt);
}

TEST(ValueTexts, InputTexts) {
  // Empty text is a real input text, distinct from the missing result that lists and null give
  // below.
  EXPECT_EQ(input_text(RawInput::text("")), "");
  EXPECT_EQ(input_text(RawInput::integer(-12)), "-12");
  EXPECT_EQ(input_text(RawInput::floating(0.5)), "0.5");
  EXPECT_EQ(input_text(RawInput::floating(NAN)), "nan");
  EXPECT_EQ(input_text(RawInput::json(Json::boolean(true))), "true");
  EXPECT_EQ(input_text(RawInput::json(parse("[1]"))), std::nullopt);
  EXPECT_EQ(input_text(RawInput::json(Json())), std::nullopt);
  // The name "a" is there twice: both entries are replaced, and order and count stay the same. A
  // name that is absent is not added.
  const RequestInputs in = {{"a", RawInput::integer(1)}, {"b", RawInput::text("x")}, {"a", RawInput::text("y")}};
  const RequestInputs out = with_input_text(in, "a", "7");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].second.as_text(), "7");
  EXPECT_EQ(out[1].second.as_text(), "x");
  EXPECT_EQ(out[2].second.as_text(), "7");
  EXPECT_EQ(with_input_text(in, "none", "7").size(), 3u);
}

}  // namespace
}  // namespace qv::figures
