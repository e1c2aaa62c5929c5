/*
 * Checks the text qv::py_format produces for a value and a format spec, together with the spec
 * reader, the grouping and padding helpers, and a generated CPython table. Hand-written cases are
 * mostly rows of value, spec and expected text that check_all passes through fmt and shown.
 * Because shown turns an error into text as well, a row can expect a failure in the same way as a
 * success. The tests share no state that changes, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../py/table_value.hpp"
#include "pyfmt/pyfmt.hpp"

namespace {

using qv::PyError;
using qv::PyErrorKind;
using qv::PyResult;
using qv::PyValue;

// The text of a result: the str, or the error's diagnostic form.
std::string shown(const PyResult& r) {
  // The error branch comes first because a value is read only from a result that is ok.
  if (!r.ok()) return qv::pyerror_debug_text(r.error());
  // A result of the wrong kind becomes a marker text, so the comparison fails with a readable
  // message and str() is called only on a str.
  if (!r.value().is(qv::PyKind::Str)) return "<not a str>";
  return std::string(r.value().str());
}

std::string fmt(const PyValue& v, std::string_view spec) { return shown(qv::py_format(v, spec)); }

// GMP takes the base from the prefix when none is given, so the digits must not start with 0,
// which would make them octal. Text that is not a number throws std::invalid_argument.
PyValue big(const char* decimal) { return qv::py_int_from_bigint(mpz_class(decimal)); }

// The denominator must not be zero. canonicalize() brings the fraction to lowest terms with a
// positive denominator, the form GMP's rational functions expect; 2/4 would become 1/2.
PyValue frac(long num, long den) {
  mpq_class q(num, den);
  q.canonicalize();
  return qv::py_fraction_new(q);
}

// One row: expected holds either the formatted text or, for a refused spec, the error's debug text
// as shown returns it.
struct Case {
  PyValue value;
  std::string spec;
  std::string expected;
};

void check_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the message
    // names the value and spec because all rows fail at this same line.
    EXPECT_EQ(fmt(c.value, c.spec), c.expected) << "value " << qv::py_repr(c.value) << " spec '" << c.spec << "'";
  }
}

PyValue i(std::int64_t n) { return PyValue::integer(n); }
PyValue f(double x) { return PyValue::floating(x); }

// Width counts the prefix and the sign: 5 with #010b is 0b, five zeros and 101, ten columns in
// all. It counts characters and not bytes, so the four-byte emoji under ^5c gets two spaces on
// each side. Decimal digits group in threes, hexadecimal and binary digits in fours. Float types,
// and an unknown type such as s, send an integer through its double.
TEST(FormatInt, BasesPrefixesGroupingAndCharacters) {
  check_all({
      {PyValue::boolean(true), "", "True"},
      {PyValue::boolean(true), "d", "1"},
      {PyValue::boolean(false), ".2f", "0.00"},
      {i(255), "#x", "0xff"},
      {i(255), "#X", "0XFF"},
      {i(-255), "#x", "-0xff"},
      {i(5), "#010b", "0b00000101"},
      {i(1234567), ",", "1,234,567"},
      {i(1234567), "_x", "12_d687"},
      {i(1234567), "_b", "1_0010_1101_0110_1000_0111"},
      {i(65), "c", "A"},
      {i(0x1F600), "^5c", "  \xF0\x9F\x98\x80  "},
      {i(65), "+#.3c", "A"},  // sign, '#' and precision are not looked at for characters
      {i(-1), "c", "Value(\"%c arg not in range(0x110000)\")"},
      {i(0xD800), "c", "Value(\"%c arg not in range(0x110000)\")"},
      {i(0x110000), "c", "Value(\"%c arg not in range(0x110000)\")"},
      {i(5), ".2", "Value(\"Precision not allowed in integer format specifier\")"},
      {i(5), ",x", "Value(\"Cannot specify ',' with 'x'.\")"},
      {i(5), ".2f", "5.00"},
      {i(5), "e", "5.000000e+00"},
      {i(5), "s", "5.0"},
      {i(42), " d", " 42"},
      {i(42), "+", "+42"},
      {i(-42), "=+8", "-     42"},
      {i(42), "*^7", "**42***"},
      {i(42), "\xC3\xA9<5", "42\xC3\xA9\xC3\xA9\xC3\xA9"},
      {i(1234), "010,", "000001,234"},  // the fill never receives separators
      {i(INT64_MIN), "x", "-8000000000000000"},
      {i(7), "2000000", "7"},  // a width past the cap: unreadable, so a float read directly
  });
}

// The digit limit applies to decimal text only. Hexadecimal output of the same number is allowed,
// and the e type fails for another reason: 10**4300 is far above the largest double, about
// 1.8e308.
TEST(FormatInt, BigIntegersAndTheDigitLimit) {
  std::string limit =
      "Value(\"Exceeds the limit (4300 digits) for integer string conversion; use "
      "sys.set_int_max_str_digits() to increase the limit\")";
  mpz_class huge;
  mpz_ui_pow_ui(huge.get_mpz_t(), 10, 4300);  // 4301 digits
  PyValue over = qv::py_int_from_bigint(huge);
  PyValue at = qv::py_int_from_bigint(huge - 1);  // 4300 nines
  check_all({
      {big("123456789012345678901234567890"), "", "123456789012345678901234567890"},
      {big("-123456789012345678901234567890"), ",", "-123,456,789,012,345,678,901,234,567,890"},
      {big("123456789012345678901234567890"), ",d", "123,456,789,012,345,678,901,234,567,890"},
      {big("18446744073709551616"), "#x", "0x10000000000000000"},
      {big("18446744073709551616"), ">25", "     18446744073709551616"},
      {big("18446744073709551616"), ".3e", "1.845e+19"},
      {over, "", limit},
      {over, "d", limit},
      {over, ",", limit},
      {over, ">10", limit},
      {over, "e", "Overflow"},  // no finite double
  });
  // The limit is inclusive: 4300 digits still come out in full.
  EXPECT_EQ(fmt(at, "").size(), 4300u);
  // mpz_sizeinbase is exact when the base is a power of two, so it can serve as the expected
  // length here; for base 10 it may be one too large.
  EXPECT_EQ(fmt(over, "x").size(), mpz_sizeinbase(huge.get_mpz_t(), 16));
  mpz_class beyond_double;
  // 2**1024 is the first power of two above the finite doubles, so the conversion overflows at the
  // very edge of the range and not just for enormous numbers.
  mpz_ui_pow_ui(beyond_double.get_mpz_t(), 2, 1024);
  EXPECT_EQ(fmt(qv::py_int_from_bigint(beyond_double), ".2f"), "Overflow");
}

// Zero padding goes between sign and digits: -2.5 with 010.2f becomes 2.50, then five zeros fill
// the ten columns after the minus. A percent type multiplies before grouping, so 12345.678 gives
// +1,234,567.8%. At precision 0 an exact tie goes to the even digit: 0.5 gives 0 and 1.5 gives 2.
TEST(FormatFloat, TwoStageAndDirectPaths) {
  check_all({
      {f(2.5), "", "2.5"},
      {f(2.5), ">10", "       2.5"},
      {f(-2.5), "010.2f", "-000002.50"},
      {f(2.5), " .1f", " 2.5"},
      {f(2.5), "^7.1f", "  2.5  "},
      {f(2.0), ".3", "2"},
      {f(2.0), "+", "+2"},
      {f(1234567.0), ",.2f", "1,234,567.00"},
      {f(0.125), ".1%", "12.5%"},
      {f(1e-5), ".2e", "1.00e-05"},
      {f(1e300), "E", "1.000000e+300"},
      {f(HUGE_VAL), "F", "inf"},
      {f(-HUGE_VAL), "G", "-inf"},
      {f(-0.0), ".2f", "-0.00"},
      {f(std::nan("")), "+f", "+nan"},
      {f(150000.0), "e", "1.500000e+05"},
      {f(2.5), "-.2f", "2.500000"},  // text before the type that is not ".N": default precision
      {f(2.5), "#.2f", "2.500000"},
      {f(2.5), ".+3f", "2.500"},
      {f(2.5), "z.2f", "2.5"},       // 'z' starts a four-character type part: the repr
      {f(2.5), "z10.2f", "      2.50"},
      {f(2.5), "x", "2.5"},
      {f(2.5), "fx", "2.5"},
      {f(1234567.891), ",", "1,234,567.891"},
      {f(1234.5), "_.2f", "1234.500000"},  // '_' is only understood in the two-stage path's grouping
      {f(12345.678), "+,.1%", "+1,234,567.8%"},
      {f(-1.5), "*<8", "-1.5****"},
      {f(-1.5), "*=8", "-****1.5"},
      {f(1.5), "+08.2f", "+0001.50"},
      {f(0.5), ".0f", "0"},
      {f(1.5), ".0f", "2"},
      {f(2.5), ".0e", "2e+00"},
      {f(1e16), "", "1e+16"},
      {f(1e16), "g", "1e+16"},
      {f(123456789.0), ".12", "123456789"},
      {f(5e-324), ".3e", "4.941e-324"},
  });
}

TEST(FormatFloat, HelpersOnTheirOwn) {
  // Only the digits before the point are grouped; sign, fraction and exponent pass through
  // unchanged, and so does text without digits such as inf.
  EXPECT_EQ(qv::group_thousands("-1234567.125e+05"), "-1,234,567.125e+05");
  EXPECT_EQ(qv::group_thousands("123"), "123");
  EXPECT_EQ(qv::group_thousands("inf"), "inf");
  EXPECT_EQ(qv::fixed_text(2.675, 2, false), "2.67");  // the exact binary value lies below the tie
  EXPECT_EQ(qv::fixed_text(0.125, 2, false), "0.12");  // an exact tie goes to even
  // 10**21 is exactly representable as a double, so the expected digits hold no binary rounding
  // noise.
  EXPECT_EQ(qv::fixed_text(1e21, 0, true), "1,000,000,000,000,000,000,000");
  EXPECT_EQ(qv::fixed_text(std::nan(""), 3, true), "nan");
  auto spec = qv::parse_format_spec("\xE2\x80\xA2^9");
  ASSERT_TRUE(spec);
  // The fill is one character of three bytes. The sign, prefix and digits take five of the nine
  // columns, leaving two fills on each side. The spec's own ^ wins over the default alignment
  // passed last.
  EXPECT_EQ(qv::pad_to_width(*spec, "-", "0x", "ff", '>'), "\xE2\x80\xA2\xE2\x80\xA2-0xff\xE2\x80\xA2\xE2\x80\xA2");
}

TEST(FormatSpecReader, FieldsAndUnreadableSpecs) {
  // One spec that sets every field at once, in the order the reader accepts them.
  auto s = qv::parse_format_spec("*^+z#012_.34e");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->fill, "*");
  EXPECT_EQ(s->align, '^');
  EXPECT_EQ(s->sign, '+');
  EXPECT_TRUE(s->alternate);
  EXPECT_TRUE(s->zero_pad);
  EXPECT_EQ(s->width, 12u);
  EXPECT_EQ(s->grouping, '_');
  EXPECT_TRUE(s->precision_given);
  EXPECT_EQ(s->precision, 34u);
  EXPECT_EQ(s->type, "e");

  // A leading zero without an alignment means fill 0 and padding after the sign. With an explicit
  // alignment, as in the next spec, the fill stays a space.
  auto zero = qv::parse_format_spec("010");
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->fill, "0");
  EXPECT_EQ(zero->align, '=');
  auto aligned_zero = qv::parse_format_spec("<010");
  ASSERT_TRUE(aligned_zero);
  EXPECT_EQ(aligned_zero->fill, " ");
  EXPECT_EQ(aligned_zero->align, '<');

  // Refused are a width above 1048576, digit runs too long for a number, a point without digits,
  // and more than one character of type. A bad part makes the whole spec unreadable.
  for (std::string_view bad : {"1048577", "99999999999999999999999", "10.", ".f", "ff", "10.2fx", ".2\xC3\xA9x",
                               ".99999999999999999999999f"}) {
    EXPECT_FALSE(qv::parse_format_spec(bad)) << bad;
  }
  EXPECT_TRUE(qv::parse_format_spec("1048576"));
  EXPECT_TRUE(qv::parse_format_spec("\xC3\xA9"));  // one character of type, two bytes
}

// A fraction with a plain .Nf is rounded from its exact value, ties to even: 5/2 gives 2 and 7/2
// gives 4. A negative one that rounds to zero keeps its minus. In a complex number the spec
// applies to both parts and the imaginary part always shows a sign. Strings, None and lists are
// formatted here only with an empty spec.
TEST(FormatOtherKinds, FractionsComplexAndStrings) {
  check_all({
      {frac(1, 3), ".3f", "0.333"},
      {frac(5, 2), ".0f", "2"},
      {frac(7, 2), ".0f", "4"},
      {frac(-1, 10000), ".3f", "-0.000"},
      {frac(-5, 2), ".0f", "-2"},
      {frac(1, 3), ".3g", "0.333"},
      {frac(1, 3), "", "1/3"},
      {frac(1, 3), "+.3f", "+0.333"},  // not the exact form: through the double
      {frac(1, 3), ".+3f", "0.333"},
      {PyValue::complex(1, 2), ".1f", "1.0+2.0j"},
      {PyValue::complex(1, -2), ".1f", "1.0-2.0j"},
      {PyValue::complex(1, 2), "+.1f", "+1.0+2.0j"},
      {PyValue::complex(1, 2), "", "(1+2j)"},
      {PyValue::complex(0, std::nan("")), "g", "0+nanj"},
      {qv::py_str_new("abc"), "", "abc"},
      {qv::py_str_new("abc"), ">5", "Unsupported(\"format spec >5 for this value\")"},
      {PyValue(), "", "None"},
      {PyValue(), "s", "Unsupported(\"format spec s for this value\")"},
      {qv::py_list_new({i(1)}), "", "[1]"},
  });
}

// Precisions that would make enormous texts are refused, not attempted.
TEST(FormatLimits, HugePrecisionsAreRefused) {
  const std::string refused = "Value(\"precision too big\")";
  check_all({
      {f(1.5), ".65536f", refused},
      {f(1.5), ".65537g", refused},
      {f(1.5), ">10.99999999999e", refused},
      {f(1.5), ".99999999999999999999999%", refused},
      {i(3), ".70000f", refused},
      {frac(1, 3), ".70000f", refused},
      {frac(1, 3), ".99999999999999999999f", refused},
      {PyValue::complex(1, 2), ".70000e", refused},
      {f(1.5), ".70000s", "1.5"},  // the repr does not look at the precision
  });
  // The largest accepted precision for f: 65535 decimals plus the leading digit and the point make
  // 65537 characters.
  EXPECT_EQ(fmt(f(1.5), ".65535f").size(), 65537u);
  EXPECT_EQ(fmt(frac(1, 3), ".65535f").size(), 65537u);
  EXPECT_EQ(qv::format_float(1.5, ".70000f").size(), 65537u);  // clamped where no error can be given
}

// format() agrees with CPython 3.11 on the generated table (gen_format_spec.py).
TEST(FormatTable, AgreesWithCPython) {
  auto lines = qv::test::table_lines("format_spec.jsonl");
  // A truncated table would otherwise let the loop pass with little or nothing checked.
  ASSERT_GT(lines.size(), 1000u);
  int failures = 0;
  for (const qv::Json& line : lines) {
    PyValue v = qv::test::table_value(*line.find("value"));
    const std::string& spec = line.find("spec")->as_string();
    PyResult r = qv::py_format(v, spec);
    std::string expected;
    // A row carries either the expected text under out, or an error name with an optional message.
    if (const qv::Json* out = line.find("out")) {
      expected = out->as_string();
    } else {
      // An error name other than Value is taken as Overflow, so a new kind in the table needs a
      // branch here.
      PyError e{line.find("error")->as_string() == "Value" ? PyErrorKind::Value : PyErrorKind::Overflow, {}};
      if (const qv::Json* m = line.find("message")) e.message = m->as_string();
      expected = qv::pyerror_debug_text(e);
    }
    std::string got = shown(r);
    // The increment sits behind the comparison, so every mismatch is counted but only the first
    // twenty are printed.
    if (got != expected && ++failures <= 20) {
      ADD_FAILURE() << "format(" << qv::py_repr(v).substr(0, 60) << ", '" << spec << "'): got " << got.substr(0, 200)
                    << ", CPython " << expected.substr(0, 200);
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
