/*
 * Pins down the JSON reader, writer and value type with cases whose inputs are literals or strings
 * built in place. Where a parse should succeed, a helper mostly turns the result into a plain
 * value, so a test can chain an accessor or dump() onto it; the failure cases call json_parse
 * directly and compare the error. Numbers are checked first as text and then as double or int64,
 * since dump() has to give the literal back unchanged. The last cases build values in code and
 * check what they write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "json/json.hpp"

namespace {

using qv::DuplicateKeys;
using qv::Json;
using qv::json_parse;

// A failed parse is a non-fatal failure, and the caller then gets a null Json instead of
// dereferencing a missing value.
Json parse_ok(std::string_view text, DuplicateKeys dup = DuplicateKeys::Reject) {
  auto r = json_parse(text, dup);
  EXPECT_TRUE(r.ok()) << text << ": " << r.error.text();
  return r.ok() ? *r.value : Json();
}

TEST(JsonParse, NumberLiteralsKeepTheirText) {
  // 400 digits fit neither int64 nor double, so they come back intact only if the literal itself
  // is stored.
  std::string big(400, '7');
  const char* literals[] = {"3", "3.0", "3e0", "3E+0", "-0", "-0.0", "1e400", "-1e-400", "0.1",
                            "123456789012345678901234567890", "2.50"};
  for (const char* lit : literals) {
    EXPECT_EQ(parse_ok(lit).number_text(), lit);
    EXPECT_EQ(parse_ok(lit).dump(), lit);
  }
  EXPECT_EQ(parse_ok(big).number_text(), big);
  EXPECT_EQ(parse_ok("[" + big + "]").dump(), "[" + big + "]");
  // Equality tells the two literals apart although their values are equal.
  EXPECT_NE(parse_ok("3"), parse_ok("3.0"));
}

TEST(JsonParse, NumberReadings) {
  // Overflow reads as no value rather than infinity, while underflow below reads as a zero that
  // keeps its sign.
  EXPECT_EQ(parse_ok("1e400").as_double(), std::nullopt);
  EXPECT_EQ(parse_ok("-1e400").as_double(), std::nullopt);
  auto tiny = parse_ok("-1e-400").as_double();
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 0.0);
  // -0.0 == 0.0 holds, so the comparison above can't see a lost sign.
  EXPECT_TRUE(std::signbit(*tiny));
  EXPECT_EQ(parse_ok("5e-324").as_double(), 5e-324);
  EXPECT_EQ(parse_ok("0.1").as_double(), 0.1);
  EXPECT_EQ(parse_ok("9223372036854775807").as_int64(), INT64_MAX);
  EXPECT_EQ(parse_ok("-9223372036854775808").as_int64(), INT64_MIN);
  // One past INT64_MAX gives no value; it neither wraps nor saturates.
  EXPECT_EQ(parse_ok("9223372036854775808").as_int64(), std::nullopt);
  // The spelling decides, not the value: a fraction or exponent rules out the integer reading even
  // when the number is whole.
  EXPECT_EQ(parse_ok("3.0").as_int64(), std::nullopt);
  EXPECT_EQ(parse_ok("3e0").as_int64(), std::nullopt);
  EXPECT_TRUE(parse_ok("-0").is_integer_literal());
}

TEST(JsonParse, ObjectKeysKeepTheirOrder) {
  Json v = parse_ok(R"({"z":1,"a":2,"m":{"y":null,"b":[true,false]}})");
  ASSERT_TRUE(v.is_object());
  ASSERT_EQ(v.as_object().size(), 3u);
  // Members are held as a sequence of pairs in text order; a sorted container would put "a" first.
  EXPECT_EQ(v.as_object()[0].first, "z");
  EXPECT_EQ(v.as_object()[1].first, "a");
  EXPECT_EQ(v.dump(), R"({"z":1,"a":2,"m":{"y":null,"b":[true,false]}})");
  ASSERT_NE(v.find("m"), nullptr);
  EXPECT_TRUE(v.find("m")->find("y")->is_null());
  EXPECT_EQ(v.find("q"), nullptr);
}

TEST(JsonParse, DuplicateKeys) {
  // The second line starts with two blanks, so the reported column 3 is the opening quote of the
  // repeated key, not of the first one.
  auto r = json_parse("{\"a\": 1,\n  \"a\": 2}");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error.text(), "duplicate key \"a\" at line 2 column 3");
  // In nested objects too, and keys equal only after unescaping.
  EXPECT_FALSE(json_parse(R"({"x":{"k":1,"\u006b":2}})").ok());
  // The same key in sibling objects is fine.
  EXPECT_TRUE(json_parse(R"([{"k":1},{"k":2}])").ok());
  // Keeping the last value: it takes the place of the first.
  EXPECT_EQ(parse_ok(R"({"a":1,"b":2,"a":3})", DuplicateKeys::KeepLast).dump(), R"({"a":3,"b":2})");
}

TEST(JsonParse, ErrorsGiveLineAndColumn) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Columns start at 1 and count characters, not bytes: in "é" x the two-byte é takes one column,
  // so the stray x stands at 5. A string or list cut short is reported one past its last character
  // ("abc gives 5), but a bad number or escape is reported where it starts (1. gives 1).
  const Case cases[] = {
      {"", "EOF while parsing a value at line 1 column 1"},
      {"   ", "EOF while parsing a value at line 1 column 4"},
      {"{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"[1,2", "EOF while parsing a list at line 1 column 5"},
      {"[1 2]", "expected ',' or ']' at line 1 column 4"},
      {"{\"a\" 1}", "expected ':' at line 1 column 6"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"{\n\"a\":\n  tru}", "expected value at line 3 column 3"},
      {"01", "trailing characters at line 1 column 2"},
      {"1.", "invalid number at line 1 column 1"},
      {"-", "invalid number at line 1 column 1"},
      {"+1", "expected value at line 1 column 1"},
      {".5", "expected value at line 1 column 1"},
      {"1e", "invalid number at line 1 column 1"},
      {"NaN", "expected value at line 1 column 1"},
      {"\"abc", "EOF while parsing a string at line 1 column 5"},
      {"\"a\\qb\"", "invalid escape at line 1 column 3"},
      {"\"\\ud800\"", "lone leading surrogate in hex escape at line 1 column 2"},
      {"\"\\udc00\"", "lone trailing surrogate in hex escape at line 1 column 2"},
      {"\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"\"é\" x", "trailing characters at line 1 column 5"},
      {"\"\xff\"", "invalid UTF-8 in string at line 1 column 2"},
      {"\"\xc0\xaf\"", "invalid UTF-8 in string at line 1 column 2"},
      {"\"\xed\xa0\x80\"", "invalid UTF-8 in string at line 1 column 2"},
      {"[] []", "trailing characters at line 1 column 4"},
  };
  for (const auto& c : cases) {
    auto r = json_parse(c.text);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error.text(), c.error) << c.text;
  }
}

TEST(JsonParse, StringsWithEscapesAndNonAscii) {
  Json v = parse_ok(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u03a3\u4e2d", "\ud83d\ude00", "é Σ 中 😀"])");
  const auto& a = v.as_array();
  EXPECT_EQ(a[0].as_string(), "a\"b\\c/d\b\f\n\r\t");
  EXPECT_EQ(a[1].as_string(), "éΣ中");
  EXPECT_EQ(a[2].as_string(), "😀");
  EXPECT_EQ(a[3].as_string(), "é Σ 中 😀");
  EXPECT_EQ(v.dump(), R"(["a\"b\\c/d\b\f\n\r\t","éΣ中","😀","é Σ 中 😀"])");
  // Control characters below 0x20 are escaped, but 0x7f passes through unchanged.
  EXPECT_EQ(qv::json_quote(std::string("\x01\x1f\x7f", 3)), "\"\\u0001\\u001f\x7f\"");
  // A NUL inside a string survives the round trip.
  EXPECT_EQ(parse_ok(R"("a\u0000b")").as_string(), std::string("a\0b", 3));
  EXPECT_EQ(parse_ok(R"("a\u0000b")").dump(), R"("a\u0000b")");
}

TEST(JsonParse, DepthIsBounded) {
  // The limit is inclusive: exactly kJsonMaxDepth nested arrays still parse.
  std::string deep_ok(qv::kJsonMaxDepth, '[');
  deep_ok += std::string(qv::kJsonMaxDepth, ']');
  EXPECT_TRUE(json_parse(deep_ok).ok());
  // None of these brackets is closed, so getting the depth error rather than an EOF error shows
  // that the limit applies on the way down.
  std::string too_deep(200000, '[');
  auto r = json_parse(too_deep);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error.message, "recursion limit exceeded");
}

TEST(JsonWrite, FloatsUseTheShortestRoundTripText) {
  struct Case {
    double x;
    const char* text;
  };
  // Each text is the shortest that reads back as the same double: 0.1 + 0.2 needs all 17 digits.
  // Whole values keep ".0", and 1e16 is already written with an exponent.
  const Case cases[] = {{1.0, "1.0"}, {0.001, "0.001"}, {1e-07, "1e-07"}, {1e16, "1e+16"},
                        {-0.0, "-0.0"}, {0.1 + 0.2, "0.30000000000000004"}, {5e-324, "5e-324"},
                        {1.7976931348623157e308, "1.7976931348623157e+308"}};
  for (const auto& c : cases) EXPECT_EQ(Json::number(c.x).dump(), c.text);
  // JSON has no spelling for NaN or the infinities, so they become null.
  EXPECT_TRUE(Json::number(NAN).is_null());
  EXPECT_TRUE(Json::number(INFINITY).is_null());
  EXPECT_TRUE(Json::number(-INFINITY).is_null());
  EXPECT_EQ(Json::integer(INT64_MIN).dump(), "-9223372036854775808");
}

TEST(JsonBuild, SetReplacesInPlaceAndAppendsNewKeys) {
  Json o = Json::object();
  o.set("b", Json::integer(1));
  o.set("a", Json::string("x"));
  // Setting an existing key replaces its value in the first position, so "b" stays ahead of "a".
  o.set("b", Json::boolean(true));
  EXPECT_EQ(o.dump(), R"({"b":true,"a":"x"})");
  // A default Json is null, and the first push_back turns it into an array.
  Json a;
  a.push_back(Json());
  a.push_back(Json::array());
  EXPECT_EQ(a.dump(), "[null,[]]");
  // The literal must match the JSON number grammar as a whole; a bare point or a leading blank
  // yields no value.
  EXPECT_FALSE(Json::number_literal("1.").has_value());
  EXPECT_FALSE(Json::number_literal(" 1").has_value());
  EXPECT_EQ(Json::number_literal("-12.5e3")->dump(), "-12.5e3");
}

TEST(JsonAccess, WrongKindIsAPanic) {
  // Asking for a string or array of the wrong kind throws, whereas the numeric reading just comes
  // back empty.
  EXPECT_THROW(Json::integer(1).as_string(), std::logic_error);
  EXPECT_THROW(Json().as_array(), std::logic_error);
  EXPECT_FALSE(Json::string("1").as_double().has_value());
}

}  // namespace
