/*
 * Checks how JSON values become display text and how explanation templates are filled with them.
 * The tests build on each other: first the text of a single value, then the reading of one
 * placeholder, then whole templates that combine the two. The tables pair an input with its
 * expected result, where nullopt means that no text can be given, and a failure prints the input
 * concerned.
 */
#include <string>

#include <gtest/gtest.h>

#include "explain/explain.hpp"

namespace qv {
namespace {

// Dereferences the result unchecked, so the text must be valid JSON.
Json parse(const char* text) { return *json_parse(text).value; }

std::optional<std::string> display(const char* json) { return json_display_text(parse(json)); }

TEST(JsonDisplayText, Values) {
  struct Case {
    const char* json;
    std::optional<std::string> text;
  };
  // Fractions and exponent forms get six significant digits, so 0.000123456789 becomes
  // 0.000123457, while a plain integer keeps all its digits. An object reads as a complex number
  // when it holds just re and im, in that order; reversed or with a third key it is listed like
  // other objects. A null inside a list or object refuses the whole value.
  const Case cases[] = {
      {"null", std::nullopt},
      {"true", "yes"},
      {"false", "no"},
      {"52000.0", "52000"},
      {"0.000123456789", "0.000123457"},
      {"12345678901234567890", "12345678901234567890"},
      {"-0", "0"},
      {"-0.0", "-0"},
      {"1e6", "1e+06"},
      {"2.50", "2.5"},
      {"1E-7", "1e-07"},
      {"1e400", "inf"},
      {"-1e400", "-inf"},
      {"42", "42"},
      {"\"text {out:x}\"", "text {out:x}"},
      {"[\"a\", 1]", "[a, 1]"},
      {"[]", "[]"},
      {"[1, null]", std::nullopt},
      {"[[true], {\"k\": 0.5}]", "[[yes], {k: 0.5}]"},
      {"{\"re\": 1, \"im\": -2}", "1 - 2i"},
      {"{\"re\": 1.5, \"im\": 2}", "1.5 + 2i"},
      {"{\"re\": 1, \"im\": -0.0}", "1 - 0i"},
      {"{\"re\": 1, \"im\": \"2\"}", std::nullopt},
      {"{\"im\": 2, \"re\": 1}", "{im: 2, re: 1}"},
      {"{\"re\": 1, \"im\": 2, \"x\": 3}", "{re: 1, im: 2, x: 3}"},
      {"{\"x\": 2}", "{x: 2}"},
      {"{\"x\": null}", std::nullopt},
      {"{}", "{}"},
  };
  for (const Case& c : cases) EXPECT_EQ(display(c.json), c.text) << c.json;
  EXPECT_EQ(json_number_f64(parse("2.5")), 2.5);
  EXPECT_EQ(json_number_f64(parse("\"2.5\"")), std::nullopt);
}

TEST(ReadPlaceholder, Forms) {
  struct Case {
    const char* text;
    const char* prefix;
    const char* name;
    // Counts from the start of the text, which is just after the opening brace, through the
    // closing brace: out:Ea} gives 7, and the text after it is not counted.
    std::size_t length;
  };
  const Case accepted[] = {
      {"out:Ea} rest", "out", "Ea", 7},
      {"in:_x1}", "in", "_x1", 7},
      {"val:T}", "val", "T", 6},
      {"unit:A}}", "unit", "A", 7},
  };
  for (const Case& c : accepted) {
    std::optional<Placeholder> p = read_placeholder(c.text);
    ASSERT_TRUE(p) << c.text;
    EXPECT_EQ(p->prefix, c.prefix);
    EXPECT_EQ(p->name, c.name);
    EXPECT_EQ(p->length, c.length);
  }
  for (const char* refused : {"in:1x}", "in:a b}", "value:x}", "in:x", "in:}", "IN:x}", "x}", "", "in:x-y}",
                              "out:x {in:y}"}) {
    EXPECT_FALSE(read_placeholder(refused)) << refused;
  }
}

TEST(FillTemplate, Placeholders) {
  // T stands in both sections with different values, 300 and 310, so the filled text shows which
  // section was read.
  const Json values = parse(R"({
    "inputs": {"T": {"value": 300.0, "unit": "K"}, "k1": {"value": 0.001, "unit": null}, "n": {"value": 3},
               "odd": {"value": 1, "unit": {"u": 1}}, "bad": 5, "nov": {"unit": "m"}},
    "outputs": {"Ea": {"value": 52000.0, "unit": "J/mol"}, "T": {"value": 310.0, "unit": "K"},
                "r": {"value": 0.000123456789, "unit": "1"}, "A": {"value": 2, "unit": "mol/m^3"},
                "x": {"value": 3}, "none": {"value": null, "unit": "m"}, "e": {"value": 1, "unit": ""}}})");
  struct Case {
    const char* text;
    std::optional<std::string> filled;
  };
  // val prefers outputs, so T gives 310, and falls back to inputs, as for k1. A well-formed
  // placeholder that cannot be resolved refuses the whole template, whereas a malformed one stays
  // as literal text. The unit "1" is left out after a value.
  const Case cases[] = {
      {"", ""},
      {"No placeholders } here.", "No placeholders } here."},
      {"The activation energy is {out:Ea}.", "The activation energy is 52000 J/mol."},
      {"Ratio {out:r}", "Ratio 0.000123457"},
      {"{in:T} then {out:T} then {val:T}", "300 K then 310 K then 310 K"},
      {"{val:k1} and {val:n}", "0.001 and 3"},
      {"{unit:A}", "mol/m^3"},
      {"{unit:r}", std::nullopt},
      {"{unit:x}", std::nullopt},
      {"{unit:e}", std::nullopt},
      {"{unit:T} at {in:T}", "K at 300 K"},
      {"{in:odd}", "1 {\"u\":1}"},
      {"{in:1x} {in:a b} {value:x} {in:T", "{in:1x} {in:a b} {value:x} {in:T"},
      {"{{out:x}}", "{3}"},
      {"{out:missing} and {out:Ea}", std::nullopt},
      {"{in:Ea}", std::nullopt},
      {"{out:n}", std::nullopt},
      {"{in:bad}", std::nullopt},
      {"{in:nov}", std::nullopt},
      {"{out:none}", std::nullopt},
      {"ünïcode {out:x} ✓", "ünïcode 3 ✓"},
  };
  for (const Case& c : cases) EXPECT_EQ(fill_explanation_template(c.text, values), c.filled) << c.text;

  // Missing or mistyped sections count as empty.
  EXPECT_EQ(fill_explanation_template("plain", Json()), "plain");
  EXPECT_EQ(fill_explanation_template("{val:x}", parse(R"({"inputs": [1], "outputs": 3})")), std::nullopt);
  EXPECT_EQ(fill_explanation_template("{val:x}", parse(R"({"inputs": {"x": {"value": "abc"}}})")), "abc");
}

}  // namespace
}  // namespace qv
