#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "json/json.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace {

using qv::FractionTextStatus;

struct Read {
  FractionTextStatus status;
  std::string value;  // "num/den" when read
};

Read read(std::string_view text) {
  mpq_class q;
  FractionTextStatus status = qv::read_fraction_text(text, q);
  return {status, status == FractionTextStatus::Ok ? q.get_num().get_str() + "/" + q.get_den().get_str()
                                                   : std::string()};
}

// Fraction(text) as a script calls it, which reads short decimals on a path of its own: the value
// as "num/den" when it reads the text, else "error " and the error's diagnostic form.
std::string made(std::string_view text) {
  const qv::PyValue s = qv::py_str_new(text);
  qv::PyResult r = qv::fraction_new(&s, 1);
  if (!r.ok()) return "error " + qv::pyerror_debug_text(r.error());
  const mpq_class& q = r.value().fraction();
  return q.get_num().get_str() + "/" + q.get_den().get_str();
}

// The reader and the constructor agree on a text: the same value, or an error for a text the
// reader refuses.
void expect_constructor_agrees(std::string_view text, const Read& r) {
  if (!qv::text::is_valid_utf8(text)) return;  // a script's str is always valid UTF-8
  if (r.status == FractionTextStatus::Ok) {
    EXPECT_EQ(made(text), r.value) << text;
  } else {
    EXPECT_EQ(made(text).rfind("error ", 0), 0u) << text;
  }
}

TEST(FractionText, RatiosDecimalsAndLimits) {
  struct Case {
    std::string text;
    FractionTextStatus status;
    std::string value;
  };
  const auto ok = FractionTextStatus::Ok;
  const auto bad = FractionTextStatus::Invalid;
  const auto big = FractionTextStatus::ExponentTooLarge;
  const Case cases[] = {
      {"3/6", ok, "1/2"},          {"-3/6", ok, "-1/2"},   {"+0/7", ok, "0/1"},
      {"5/0", FractionTextStatus::ZeroDenominator, ""},    {"1/-2", bad, ""},
      {"1 / 2", bad, ""},          {"/2", bad, ""},        {"1/", bad, ""},
      {"0.1", ok, "1/10"},         {"-.5", ok, "-1/2"},    {"5.", ok, "5/1"},
      {"1.5e-3", ok, "3/2000"},    {"2E3", ok, "2000/1"},  {"007", ok, "7/1"},
      {"  0.25\n", ok, "1/4"},     {"e5", bad, ""},        {"1e", bad, ""},
      {"1e+", bad, ""},            {"1_000", bad, ""},     {"1.2.3", bad, ""},
      {"inf", bad, ""},            {"nan", bad, ""},       {".", bad, ""},
      {"", bad, ""},               {"-", bad, ""},         {"\xc2\xa0" "1/3\xe3\x80\x80", ok, "1/3"},
      {"\x1f" "1", bad, ""},       {"\xd9\xa3", bad, ""},  {"1e100001", big, ""},
      {"1.0e100001", ok, ""},      {"0e200000", big, ""},  {"1e-100001", big, ""},
      {"0.5e-99999", ok, "1/2" + std::string(99999, '0')},
      {"1e9223372036854775807", big, ""},                  {"1e9223372036854775808", bad, ""},
      {"1e-9223372036854775807", big, ""},                 {"\xff" "1", bad, ""},
      {"1\xe2\x80", bad, ""},
  };
  for (const auto& c : cases) {
    Read r = read(c.text);
    EXPECT_EQ(r.status, c.status) << c.text;
    if (c.status == ok && !c.value.empty()) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
    expect_constructor_agrees(c.text, r);
  }
  EXPECT_EQ(read("1e100000").value, "1" + std::string(100000, '0') + "/1");
}

// Each line of the table: a text and what CPython's fractions.Fraction makes of it; lines that the
// runtime deliberately reads otherwise carry the reason and are covered by the test above.
TEST(FractionText, AgreesWithCPython) {
  std::ifstream in(QV_TEST_DATA_DIR "/fraction_text.jsonl");
  ASSERT_TRUE(in.good());
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    auto parsed = qv::json_parse(line, qv::DuplicateKeys::Reject);
    ASSERT_TRUE(parsed.ok()) << line;
    const qv::Json& row = *parsed.value;
    if (row.find("differs")) continue;
    Read r = read(row.find("text")->as_string());
    expect_constructor_agrees(row.find("text")->as_string(), r);
    if (const qv::Json* value = row.find("value")) {
      EXPECT_EQ(r.status, FractionTextStatus::Ok) << line;
      EXPECT_EQ(r.value, value->as_string()) << line;
    } else if (row.find("error")->as_string() == "ZeroDivision") {
      EXPECT_EQ(r.status, FractionTextStatus::ZeroDenominator) << line;
    } else {
      EXPECT_EQ(r.status, FractionTextStatus::Invalid) << line;
    }
    ++count;
  }
  EXPECT_GT(count, 200);
}

}  // namespace
