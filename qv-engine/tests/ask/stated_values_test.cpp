// Values written in a question: lists, closeness, the unit after a number, inputs as JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ask/stated_values_internal.hpp"

namespace qv::ask {
namespace {

std::optional<std::string> stated(std::string_view text) {
  std::optional<RawInput> value = read_stated_value(text);
  if (!value) return std::nullopt;
  return value->as_json().dump();
}

std::string repeated_list(std::size_t n) {
  std::string s = "[";
  for (std::size_t i = 0; i < n; ++i) s += i ? ",1" : "1";
  return s + "]";
}

TEST(ReadStatedValue, ReadsWrittenLists) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"[1, 2, 3]", "[1,2,3]"},
      {"  (1, 2, 3) ", "[1,2,3]"},
      {"[1,2,3,]", "[1.0,2.0,3.0]"},
      {"[+5, .5, 1e3]", "[5.0,0.5,1000.0]"},
      {"(+5, .5)", "[5.0,0.5]"},
      {"[ 5. ,\u2003-0 ]", "[5.0,-0.0]"},
      {"[[1, 2], [3, 4]]", "[[1,2],[3,4]]"},
      {"[[1, 2,], [3]]", "[[1.0,2.0],[3.0]]"},
      {"[[[1]]]", "[[[1]]]"},
      {"[]", "[]"},
      {"[ ]", "[]"},
      {"[[]]", "[[]]"},
      {"[[[[1]]]]", std::nullopt},
      {"[[[[1,]]]]", std::nullopt},
      {"[1,,2]", std::nullopt},
      {"[1, 2", std::nullopt},
      {"[1, 2] m", std::nullopt},
      {"[,]", std::nullopt},
      {"[1 2]", std::nullopt},
      {"[1e999,]", std::nullopt},
      {"[nan,]", std::nullopt},
      {"[--1,]", std::nullopt},
      {"5", std::nullopt},
      {"\"x\"", std::nullopt},
      {"[\"a\", 1]", std::nullopt},
      {"[null]", std::nullopt},
      {"[true]", std::nullopt},
      {"{\"a\": 1}", std::nullopt},
      {"", std::nullopt},
      {"()", "[]"},
      {"(", std::nullopt},
      {repeated_list(2000), repeated_list(2000)},
      {repeated_list(2001), std::nullopt},
  };
  for (const auto& [text, list] : cases) EXPECT_EQ(stated(text), list) << text.substr(0, 40);
  // The lenient reader takes 2000 elements too, but not 2001.
  std::string lenient = repeated_list(2000);
  lenient.insert(lenient.size() - 1, ",");
  EXPECT_EQ(read_stated_value(lenient)->as_json().as_array().size(), 2000u);
  std::string over = repeated_list(2001);
  over.insert(over.size() - 1, ",");
  EXPECT_FALSE(stated(over));
}

TEST(StatedValuesClose, ComparesWithARelativeTolerance) {
  const auto j = [](std::string_view text) { return *json_parse(text).value; };
  struct Case {
    std::string a, b;
    bool close;
  };
  const Case cases[] = {
      {"[1, 2]", "[1.0000000001, 2]", true},
      {"[1, 2]", "[1.000000002, 2]", false},
      {"[1, 2]", "[1, 2, 3]", false},
      {"0", "1e-310", true},
      {"0", "1e-290", false},
      {"[[1], [2]]", "[[1.0], [2.0]]", true},
      {"[[1], [2]]", "[1, 2]", false},
      {"[]", "[]", true},
      {"1e400", "1e400", false},
      {"\"a\"", "\"a\"", false},
      {"null", "null", false},
      {"-5", "-5.000000004", true},
  };
  for (const Case& c : cases) EXPECT_EQ(stated_values_close(j(c.a), j(c.b)), c.close) << c.a << " ~ " << c.b;
}

TEST(ReadUnitWords, TakesTheLongestReadableRun) {
  struct Case {
    std::string text;
    std::optional<std::string> unit;
    std::size_t count;
  };
  const Case cases[] = {
      {"5 m/s", "m/s", 3},
      {"5 m /s", "m", 1},
      {"5 m/ s", "m", 1},
      {"20 %", "%", 1},
      {"20 / 4", std::nullopt, 0},
      {"20 4", std::nullopt, 0},
      {"20 [1]", std::nullopt, 0},
      {"5 kg, 3", "kg", 1},
      {"5", std::nullopt, 0},
      {"5 kJ/mol at", "kJ/mol", 3},
      {"3 m^2", "m^2", 3},
      {"3 m^", "m", 1},
      {"25 \u00B0C", "\u00B0C", 2},
      {"9.81 m/s^2", "m/s^2", 5},
      {"1 mol/(L*s)", "mol/(L*s)", 7},
      {"1 mol/(L*s*K)", "mol/(L*s*K)", 9},
      // Inside parentheses a blank separates factors.
      {"4.184 J/(g K)", "J/(g K)", 6},
      {"4.184 J/(g K", "J", 1},
      {"1 kg*m^2/s^2/K", "kg*m^2/s^2/K", 11},
      // Sixteen tokens at most: the longest readable run within them.
      {"1 kg*m*m*m*m*m*m*m*m/s", "kg*m*m*m*m*m*m*m", 15},
      // Factors written apart: a word with its own exponent goes on with the unit, a plain word
      // does not.
      {"0.050 M^-1 s^-1 at", "M^-1 s^-1", 8},
      {"0.050 M-1 s-1", "M-1 s-1", 6},
      {"0.50 L mol^-1 s^-1", "L mol^-1 s^-1", 9},
      {"0.50 L\u00B7mol\u207B\u00B9\u00B7s\u207B\u00B9", "L*mol\u207B\u00B9*s\u207B\u00B9", 9},
      {"0.040 s\u207B\u00B9", "s\u207B\u00B9", 3},
      {"5 kg m", "kg", 1},
      {"1.370 L^2 bar mol^-2", "L^2 bar mol^-2", 8},  // a plain factor between two with exponents
      {"0.0821 L atm mol^-1 K^-1", "L atm mol^-1 K^-1", 10},
      {"2.0 L water mol^-1", "L", 1},
      {"5 kg m s", "kg", 1},
      {"0.10 M HCl", "M", 1},
      {"0.10 M NaOH^2", "M", 1},
      {"5 m s", "m", 1},
      {"5 mol-", "mol", 1},
      {"5 apples", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const Tokens tokens = tokenize_text(c.text);
    const std::optional<UnitReading> r = read_unit_words(tokens, 0);
    ASSERT_EQ(r.has_value(), c.unit.has_value()) << c.text;
    if (!r) continue;
    EXPECT_EQ(r->text, *c.unit) << c.text;
    EXPECT_EQ(r->token_count, c.count) << c.text;
  }
  // A position at the last token, or past it, reads nothing.
  const Tokens tokens = tokenize_text("5 m");
  EXPECT_FALSE(read_unit_words(tokens, 1));
  EXPECT_FALSE(read_unit_words(tokens, 7));
}

// The numbers a question writes with a unit, as input texts the solver reads, in order: M and mM
// as mol/L and mmol/L, a torr value in pascals; pure numbers, percentages and exponents left out.
TEST(StatedQuantities, ReadsNumbersWithUnits) {
  struct Case {
    std::string question;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"What is the pressure of 3 mol of gas in 20 L at 350 K?", {"3 mol", "20 L", "350 K"}},
      {"What is the pH of a 0.10 M acetic acid solution (Ka = 1.8e-5)?", {"0.10 mol/L"}},
      {"A 25 mM solution", {"25 mmol/L"}},
      {"Gas at 760 torr and 25 \u00B0C", {"101325.0 Pa", "25 \u00B0C"}},
      {"k = 0.5 mol/(L*s) and 20 %", {"0.5 mol/(L*s)"}},
      {"a speed of 9.81 m/s^2 then 2 apples", {"9.81 m/s^2"}},
      {"pKa = 4.76, n = 2", {}},
      // A degree Celsius in a compound unit is a kelvin; units spelled out.
      {"c = 4.184 J/(g\u00B7\u00B0C) and 0.449 J g^-1 \u00B0C^-1", {"4.184 J/(g*K)", "0.449 J*g^-1*K^-1"}},
      {"after 5.0 minutes, 2 hours and 250 milliliters", {"5.0 min", "2 h", "250 mL"}},
      {"", {}},
  };
  // The numbers as the reader takes them: no exponent digit, a unit of some dimension after it.
  const auto quantities = [](const std::string& question) {
    const Tokens tokens = tokenize_text(question);
    std::vector<std::pair<std::string, UnitReading>> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::Number || (i > 0 && tokens[i - 1].written == "^")) continue;
      const std::optional<UnitReading> unit = read_unit_words(tokens, i);
      if (!unit || is_dimensionless(unit->unit)) continue;
      out.emplace_back(stated_quantity_text(tokens[i], *unit), *unit);
      i += unit->token_count;
    }
    return out;
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    for (const auto& [text, unit] : quantities(c.question)) texts.push_back(text);
    EXPECT_EQ(texts, c.texts) << c.question;
  }
  const auto celsius = quantities("at 25 \u00B0C");
  ASSERT_EQ(celsius.size(), 1u);
  EXPECT_DOUBLE_EQ(25.0 * celsius[0].second.unit.scale + celsius[0].second.unit.offset, 298.15);
}

TEST(UnitExponents, TheirDigitsAreNoValuesAndAnUnreadUnitIsNoticed) {
  // unit_exponent_digit at each number token; unread_unit_after at the first one.
  struct Case {
    std::string text;
    std::vector<bool> exponent_digits;  // one per number token, in order
    bool unread_after_first;
  };
  const Case cases[] = {
      {"0.050 M^-1 s^-1", {false, true, true}, false},
      {"0.050 M-1 s-1", {false, true, true}, false},
      {"0.05 mol-1", {false, true}, false},
      {"3 m^2", {false, true}, false},
      {"2 m^(-1)", {false, true}, false},
      {"0.050 s\u207B1", {false, true}, false},
      {"0.050 foo^-1", {false, true}, true},   // a unit the reader cannot read
      {"0.050 M^-1 foo^-1", {false, true, true}, true},
      {"1.8 * 10^-5", {false, false, true}, false},
      {"10^-5", {false, true}, true},
      {"5 - 1", {false, false}, false},        // a difference, written with blanks
      {"x-1 and 4", {false, false}, false},    // x is no unit: 1 is a value
      {"5 apples, 2 pears", {false, false}, false},
  };
  for (const Case& c : cases) {
    const Tokens tokens = tokenize_text(c.text);
    std::vector<bool> found;
    std::optional<std::size_t> first;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      if (tokens[k].kind != TokenKind::Number) continue;
      if (!first) first = k;
      found.push_back(unit_exponent_digit(tokens, k));
    }
    EXPECT_EQ(found, c.exponent_digits) << c.text;
    ASSERT_TRUE(first) << c.text;
    EXPECT_EQ(unread_unit_after(tokens, *first, read_unit_words(tokens, *first)), c.unread_after_first) << c.text;
  }
}

TEST(PowersOfTen, AreJoinedIntoTheNumberTheyScale) {
  struct Case {
    std::string text;
    std::vector<std::string> written;  // the number tokens after joining
    double first;                      // the first number's value
  };
  const Case cases[] = {
      {"Ka = 6.8 \u00D7 10^-4 M", {"6.8e-4"}, 6.8e-4},
      {"2.5*10^(3) s", {"2.5e3"}, 2.5e3},
      {"Kw = 1.0 x 10\u207B\u00B9\u2074", {"1.0e-14"}, 1.0e-14},
      {"3 \u00B7 10^+5", {"3e+5"}, 3e5},
      {"Ka = 1.8 x 10^(-5)", {"1.8e-5"}, 1.8e-5},
      {"Ka = 1.8 x 10^(+5)", {"1.8e+5"}, 1.8e5},
      // Not a power of ten after a number's digits: left as written.
      {"2 \u00D7 300 K", {"2", "300"}, 2.0},
      {"1.5e3 \u00D7 10^2", {"1.5e3", "10", "2"}, 1.5e3},
      {"6.8 \u00D7 10^x", {"6.8", "10"}, 6.8},
  };
  for (const Case& c : cases) {
    const Tokens joined = join_powers_of_ten(tokenize_text(c.text));
    std::vector<std::string> numbers;
    std::optional<double> first;
    for (const Token& t : joined) {
      if (t.kind != TokenKind::Number) continue;
      numbers.push_back(t.written);
      if (!first) first = t.value;
    }
    EXPECT_EQ(numbers, c.written) << c.text;
    ASSERT_TRUE(first) << c.text;
    EXPECT_DOUBLE_EQ(*first, c.first) << c.text;
  }
}

// A number whose rest is not read: a digit-like character of another script against it, or a power
// of ten after it that did not join it. Its doubt quotes what is not read.
TEST(CutNumbers, AreDoubtedWithWhatIsNotRead) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"x = 0.2\uFF11.", "the character '\uFF11' after 0.2 is not read as a digit"},
      {"Q = 50\u0660", "the character '\u0660' after 50 is not read as a digit"},
      {"Ka = 2.1e-4\u2085", "the character '\u2085' after 2.1e-4 is not read as a digit"},
      {"Ka = 2.1e-4\u00BD", "the character '\u00BD' after 2.1e-4 is not read as a digit"},
      {"Ka = 2.1e-4\u2075", "the character '\u2075' after 2.1e-4 is not read as a digit"},
      {"V = \uFF15.0 L", "the character '\uFF15' before .0 is not read as a digit"},
      {"Ka = 1.8 x 10^-5.5 here", "the power of ten in '1.8 x 10^-5.5' is not read"},
      {"Ka = 1.8 x 10-5", "the power of ten in '1.8 x 10-5' is not read"},
      {"Ka = 1.8 \u00D7 10^{-5}.", "the power of ten in '1.8 * 10^{-5}' is not read"},
      // Through characters shown as nothing, in a word before it, after its point.
      {"Ka = 6.8\u200B\u0665", "the character '\u0665' after 6.8 is not read as a digit"},
      {"Ka = 6.8\uFEFF\u00B2", "the character '\u00B2' after 6.8 is not read as a digit"},
      {"c = \u21720.10 M", "the character '\u2172' before .10 is not read as a digit"},
      {"c = 0.\u0661 M", "the character '\u0661' after 0. is not read as a digit"},
      // A power without its exponent, marks between a number and its unit.
      {"pH of 10^(?", "the power '10^(' is not finished"},
      {"pH of 10^?", "the power '10^' is not finished"},
      {"pH of 3^( )", "the power '3^(' is not finished"},
      {"in 12\u2026 g of salt", "the marks in '12\u2026 g' are not read"},
      {"in 12.0 -- g of salt", "the marks in '12.0 -- g' are not read"},
      // A character shown as nothing inside a number, named by its code point; one the question box
      // could not hold, against a number; a sign not read.
      {"c = 0\u200B.010 M", "an invisible character (U+200B) stands inside the number '0\u200B.010'"},
      {"c = 0.\u2060010 M", "an invisible character (U+2060) stands inside the number '0.\u2060010'"},
      {"V = 1\u31640.0 L", "an invisible character (U+3164) stands inside the number '1\u31640.0'"},
      {"Ka = 6.8\u00ADe-4", "an invisible character (U+00AD) stands inside the number '6.8\u00ADe-4'"},
      {"n = 2\u20645 mol", "an invisible character (U+2064) stands inside the number '2\u20645'"},
      {"c = 0.05\uFFFD M", "a character of '0.05\uFFFD' could not be read (U+FFFD)"},
      {"c = \uFFFD0.05 M", "a character of '\uFFFD0.05' could not be read (U+FFFD)"},
      {"dH = ~92.2 kJ/mol", "the question writes '~92.2', where '~' may mean 'about' or a minus sign"},
      // Numbers glued by a comma: a decimal comma or a thousands separator. Locants and lists with
      // blanks are none.
      {"c = 0,10 M",
       "the reader does not read '0,10' as a number: a comma between digits may be a decimal comma or a thousands "
       "separator"},
      {"m = 1,250.0 g",
       "the reader does not read '1,250.0' as a number: a comma between digits may be a decimal comma or a thousands "
       "separator"},
      {"V = 1,500,000 L",
       "the reader does not read '1,500,000' as a number: a comma between digits may be a decimal comma or a thousands "
       "separator"},
      {"10.0 g of 1,2-dichloroethane", std::nullopt},
      {"10.0 g of 2,2,4-trimethylpentane", std::nullopt},
      {"at 1.0, 2.0 and 3.0 atm", std::nullopt},
      {"at 1.0 ,2.0 atm", "the reader does not read ',2.0' as a number: a mark stands before its digits"},
      {"n = 2. T = 298 K", std::nullopt},
      {"Ka = 6.8\u200B", std::nullopt},
      {"c = 0.10\u200B M", std::nullopt},
      {"c = \u200B0.10 M.", std::nullopt},
      {"c = 0.10\u2060.", std::nullopt},
      {"x = 10^2", std::nullopt},
      // Read whole, or apart from what stands after a blank.
      {"x = 0.21.", std::nullopt},
      {"x = 0.2 \uFF11", std::nullopt},
      {"Ka = 1.8 x 10^(-5)", std::nullopt},
      {"2 x 10 mL", std::nullopt},
      {"5.0 m\u00B2", std::nullopt},
  };
  for (const auto& [text, doubt] : cases) {
    const Tokens tokens = join_powers_of_ten(tokenize_text(text));
    std::optional<std::string> found;
    for (std::size_t k = 0; k < tokens.size() && !found; ++k) found = cut_number_doubt(tokens, k);
    EXPECT_EQ(found, doubt) << text;
  }
}

TEST(NumbersOfAName, AreGroupCountsLocantsAndMassNumbers) {
  const std::pair<std::string, bool> cases[] = {
      {"0.020 M Ba(OH)2", true}, {"a (NH4)2SO4 solution", true}, {"Ca(NO3)2 and 2 L", true},
      {"Ba(OH) 2", false},       {"(2.0 L) 2", false},          {"(x)2 = 4", false},
      {"V = (2)", false},        {"f(x) 3", false},
      // Locants and mass numbers against a chemical's name.
      {"1,2-dibromoethane", true}, {"2-propanol", true},        {"1,1,2-trichloroethane", true},
      {"carbon-14", true},         {"uranium-235", true},       {"3-5 g", false},
      {"T-2", false},              {"2-x", false},              {"pH-7", false}};
  for (const auto& [text, count] : cases) {
    const Tokens tokens = tokenize_text(text);
    bool found = false;
    for (std::size_t k = 0; k < tokens.size(); ++k) found = found || part_of_a_name(tokens, k);
    EXPECT_EQ(found, count) << text;
  }
}

TEST(UnitTests, CompareDimensionsOnly) {
  const UnitValue km = *parse_unit("km").value;
  const UnitValue m = *parse_unit("m").value;
  const UnitValue s = *parse_unit("s").value;
  const UnitValue percent = *parse_unit("%").value;
  EXPECT_TRUE(same_dimension(km, m));
  EXPECT_FALSE(same_dimension(m, s));
  EXPECT_TRUE(is_dimensionless(percent));
  EXPECT_FALSE(is_dimensionless(km));
}

TEST(RawInputToJson, WritesEachForm) {
  EXPECT_EQ(raw_input_to_json(RawInput::text("5 kg")).dump(), "\"5 kg\"");
  EXPECT_EQ(raw_input_to_json(RawInput::integer(-12)).dump(), "-12");
  EXPECT_EQ(raw_input_to_json(RawInput::floating(0.1)).dump(), "0.1");
  EXPECT_EQ(raw_input_to_json(RawInput::floating(3.0)).dump(), "3.0");
  EXPECT_EQ(raw_input_to_json(RawInput::floating(std::numeric_limits<double>::infinity())).dump(), "null");
  EXPECT_EQ(raw_input_to_json(RawInput::floating(std::nan(""))).dump(), "null");
  EXPECT_EQ(raw_input_to_json(RawInput::json(*json_parse("[1,[2.50]]").value)).dump(), "[1,[2.50]]");
  EXPECT_EQ(raw_input_to_json(RawInput::json(Json::boolean(true))).dump(), "true");
}

}  // namespace
}  // namespace qv::ask
