/*
 * Checks how unit texts become dimension exponents, a scale and an offset, or an error message.
 * Most tests run rows of literal expectations through qv::parse_unit and compare the numbers with
 * ==, without a tolerance; describe turns the exponents into one short string first. Further tests
 * cover the length limit, the table of base units, the reading of rationals alone and the
 * multiplication of exponents. No test leaves state for another, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "units/units.hpp"

namespace {

// Exponents written compactly, base dimensions in order, zeros left out: "M1 L-1 T-2", "L1/2".
std::string describe(const qv::UnitValue& u) {
  // The position here is the index into u.exponents and is not checked, so the list must keep the
  // engine's dimension order and have at least kDimensionCount entries.
  static const char* const kSymbols[] = {"M", "L", "T", "I", "K", "N", "J", "A"};
  std::string out;
  for (std::size_t d = 0; d < qv::kDimensionCount; ++d) {
    const auto& e = u.exponents[d];
    // A unit whose exponents are all zero, such as m^0, therefore gives an empty string.
    if (e.num == 0) continue;
    if (!out.empty()) out += ' ';
    out += kSymbols[d];
    out += std::to_string(e.num);
    // Fractions are printed as stored, not reduced: a stored 2/4 would show as "L2/4" and fail
    // against "L1/2", so the parser's reduction is tested too. The sign comes from num, as in
    // "L-3/2".
    if (e.den != 1) {
      out += '/';
      out += std::to_string(e.den);
    }
  }
  return out;
}

struct UnitCase {
  const char* text;
  const char* exponents;  // nullptr when the text is refused
  // A number in the unit becomes base units as number * scale + offset: 25 degC gives 25 * 1 +
  // 273.15 = 298.15.
  double scale;
  double offset;
  // The whole message, nullptr for an accepted text. Refused rows fill scale and offset with zeros
  // that are not compared.
  const char* error;
};

TEST(ParseUnit, ReadsAndRefusesTexts) {
  // Neighbouring rows mark the borders of the grammar. 1 is the one number taken as a factor: 1/s
  // reads, 10/s and 1m do not. A decimal exponent stands bare and a fraction in parentheses, so
  // cm^0.5 and m^(1/2) read but m^(1.5) does not. In the overflow rows, 4611686018427387904 is
  // 2^62, and doubling it gives 2^63, one more than a signed 64-bit integer holds.
  const UnitCase cases[] = {
      // Table names, prefixes and the names that look prefixed but are in the table.
      {"kPa", "M1 L-1 T-2", 1000, 0, nullptr},
      {"mmHg", "M1 L-1 T-2", 133.322387415, 0, nullptr},
      {"atm", "M1 L-1 T-2", 101325, 0, nullptr},
      {"mbar", "M1 L-1 T-2", 100.0, 0, nullptr},
      {"kg", "M1", 1, 0, nullptr},
      {"Mg", "M1", 1000, 0, nullptr},
      {"min", "T1", 60, 0, nullptr},
      {"cd", "J1", 1, 0, nullptr},
      {"mi", "L1", 1609.344, 0, nullptr},
      {"mL", "L3", 1e-06, 0, nullptr},
      {"kWh", "M1 L2 T-2", 3600000.0, 0, nullptr},
      {"kcal", "M1 L2 T-2", 4184.0, 0, nullptr},
      {"Cal", "M1 L2 T-2", 4184, 0, nullptr},
      {"\u00b5mol", "N1", 1e-06, 0, nullptr},
      {"\u03bcmol", "N1", 1e-06, 0, nullptr},
      {"umol", "N1", 1e-06, 0, nullptr},
      {"nm", "L1", 1e-09, 0, nullptr},
      {"MHz", "T-1", 1e6, 0, nullptr},
      {"k\u03a9", "M1 L2 T-3 I-2", 1000, 0, nullptr},
      {"keV", "M1 L2 T-2", 1000 * 1.602176634e-19, 0, nullptr},
      {"%", "", 0.01, 0, nullptr},
      {"rpm", "T-1 A1", 0.10471975511965977, 0, nullptr},
      {"mol/L", "L-3 N1", 1000.0, 0, nullptr},
      // Temperatures, degrees and turns.
      {"\u00b0C", "K1", 1, 273.15, nullptr},
      {"degC", "K1", 1, 273.15, nullptr},
      {"(\u00b0C)", "K1", 1, 273.15, nullptr},
      {"K", "K1", 1, 0, nullptr},
      {"\u00b0", "A1", 0.017453292519943295, 0, nullptr},
      {"deg", "A1", 0.017453292519943295, 0, nullptr},
      {"rev", "A1", 6.283185307179586, 0, nullptr},
      // Products, quotients, parentheses and powers.
      {"m/s**2", "L1 T-2", 1, 0, nullptr},
      {"m/s\u00b2", "L1 T-2", 1, 0, nullptr},
      {"m/s^2", "L1 T-2", 1, 0, nullptr},
      {"cm^3", "L3", 1.0000000000000002e-06, 0, nullptr},
      {"cm\u00b3", "L3", 1.0000000000000002e-06, 0, nullptr},
      {"m^(1/2)", "L1/2", 1, 0, nullptr},
      {"m^( -3 / 2 )", "L-3/2", 1, 0, nullptr},
      {"cm^0.5", "L1/2", 0.1, 0, nullptr},
      {"s^-1.5", "T-3/2", 1, 0, nullptr},
      {"m^0", "", 1, 0, nullptr},
      {"J/(mol*K)", "M1 L2 T-2 K-1 N-1", 1, 0, nullptr},
      {"J/mol/K", "M1 L2 T-2 K-1 N-1", 1, 0, nullptr},
      {"kJ\u00b7mol\u2212\u00b9", nullptr, 0, 0, "not a unit: kJ\u00b7mol\u2212\u00b9"},
      {"N\u22c5m", "M1 L2 T-2", 1, 0, nullptr},
      {"1/s", "T-1", 1, 0, nullptr},
      {"1 / s", "T-1", 1, 0, nullptr},
      {"1", "", 1, 0, nullptr},
      {"  L\u3000", "L3", 0.001, 0, nullptr},
      {"m^2^3", nullptr, 0, 0, "not a unit: m^2^3"},
      {"s^\u22122", "T-2", 1, 0, nullptr},
      // Refusals.
      {"m\u00b7s\u207b\u00b2", nullptr, 0, 0, "not a unit: m\u00b7s\u207b\u00b2"},
      {"\u00b0F", nullptr, 0, 0, "unknown unit: \u00b0F"},
      {"10/s", nullptr, 0, 0, "not a unit: 10/s"},
      {"1m", nullptr, 0, 0, "not a unit: 1m"},
      {"1.5", nullptr, 0, 0, "not a unit: 1.5"},
      {"1_m", nullptr, 0, 0, "not a unit: 1_m"},
      {"m2", nullptr, 0, 0, "not a unit: m2"},
      {"(m", nullptr, 0, 0, "unbalanced parenthesis"},
      {"m)", nullptr, 0, 0, "not a unit: m)"},
      {"()", nullptr, 0, 0, "not a unit: ()"},
      {"N m", nullptr, 0, 0, "not a unit: N m"},
      {"m/", nullptr, 0, 0, "not a unit: m/"},
      {"*m", nullptr, 0, 0, "not a unit: *m"},
      {"^2", nullptr, 0, 0, "not a unit: ^2"},
      {"m^", nullptr, 0, 0, "not a unit: m^"},
      {"m^ 2", nullptr, 0, 0, "not a unit: m^ 2"},
      {"m^+2", nullptr, 0, 0, "not a unit: m^+2"},
      {"m^2.", nullptr, 0, 0, "not a unit: m^2."},
      {"m^(1.5)", nullptr, 0, 0, "not a unit: m^(1.5)"},
      {"m^(1/)", nullptr, 0, 0, "not a unit: m^(1/)"},
      {"m^(--1)", nullptr, 0, 0, "not a unit: m^(--1)"},
      {"m^(1/0)", nullptr, 0, 0, "not a unit: m^(1/0)"},
      {"m^0.1234567890123456789", nullptr, 0, 0, "not a unit: m^0.1234567890123456789"},
      {"\u00b0C*s", nullptr, 0, 0, "an offset unit cannot be combined with another unit"},
      {"J/\u00b0C", nullptr, 0, 0, "an offset unit cannot be combined with another unit"},
      {"\u00b0C/s", nullptr, 0, 0, "an offset unit cannot be combined with another unit"},
      {"\u00b0C^2", nullptr, 0, 0, "an offset unit cannot be raised to a power"},
      {"(degC)^1", nullptr, 0, 0, "an offset unit cannot be raised to a power"},
      {"\u00b0C^x", nullptr, 0, 0, "not a unit: \u00b0C^x"},
      {"xyz/\u00b0C", nullptr, 0, 0, "unknown unit: xyz"},  // the left factor fails first
      {"\u00b0C/xyz", nullptr, 0, 0, "unknown unit: xyz"},  // the right factor's error wins
      {"kCal", nullptr, 0, 0, "unknown unit: kCal"},
      {"kNm", nullptr, 0, 0, "unknown unit: kNm"},
      {"mdeg", nullptr, 0, 0, "unknown unit: mdeg"},
      {"k\u00b0C", nullptr, 0, 0, "unknown unit: k\u00b0C"},
      {"ml", nullptr, 0, 0, "unknown unit: ml"},
      {"M", nullptr, 0, 0, "unknown unit: M"},
      {"Tm", nullptr, 0, 0, "unknown unit: Tm"},
      {"dm", nullptr, 0, 0, "unknown unit: dm"},
      {"m\xff", nullptr, 0, 0, "not a unit: m\xff"},
      {"", nullptr, 0, 0, "empty or oversized unit"},
      {" \t\u00a0 ", nullptr, 0, 0, "empty or oversized unit"},
      // Exponents beyond 64 bits are refused, never wrapped.
      {"m^9223372036854775807*m^9223372036854775807", nullptr, 0, 0,
       "not a unit: m^9223372036854775807*m^9223372036854775807"},
      {"m^-9223372036854775807/m^9223372036854775807", nullptr, 0, 0,
       "not a unit: m^-9223372036854775807/m^9223372036854775807"},
      {"m^9223372036854775808", nullptr, 0, 0, "not a unit: m^9223372036854775808"},
      {"(m^4611686018427387904)^(2)", nullptr, 0, 0, "not a unit: (m^4611686018427387904)^(2)"},
      {"m^9223372036854775807/s^9223372036854775807", "L9223372036854775807 T-9223372036854775807", 1, 0,
       nullptr},
      {"(m^(1/9223372036854775807))^(9223372036854775807/1)", "L1", 1, 0, nullptr},
  };
  for (const auto& c : cases) {
    // All rows share the checks below, so a failure needs the text to show which row it came from.
    SCOPED_TRACE(c.text);
    auto r = qv::parse_unit(c.text);
    // Refused rows leave the loop body here, before r.value is dereferenced.
    if (c.exponents == nullptr) {
      EXPECT_FALSE(r.ok());
      EXPECT_EQ(r.error, c.error);
      continue;
    }
    // A failure ends the whole test, not just this row, because the lines below dereference the
    // value.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(describe(*r.value), c.exponents);
    // Equality is exact, so a literal includes the rounding of the parser's arithmetic: cm^3
    // expects 1.0000000000000002e-06, while mL, the same volume, expects 1e-06. Reordering the
    // multiplications can break a row in its last bit.
    EXPECT_EQ(r.value->scale, c.scale);
    EXPECT_EQ(r.value->offset, c.offset);
  }
}

TEST(ParseUnit, LengthLimitCountsCharactersAfterNormalisation) {
  std::string sixty;
  // 29 times two characters, plus "kg", is 58 + 2 = 60, the longest text accepted.
  for (int i = 0; i < 29; ++i) sixty += "m*";
  sixty += "kg";
  ASSERT_EQ(sixty.size(), 60u);
  EXPECT_TRUE(qv::parse_unit(sixty).ok()) << qv::parse_unit(sixty).error;
  // Spaces at the ends are not counted: these 63 characters still read.
  EXPECT_TRUE(qv::parse_unit("  " + sixty + " ").ok());
  // With 61 characters the length error comes back, not one about the name "kgs", so length is
  // checked before names are looked up.
  EXPECT_EQ(qv::parse_unit(sixty + "s").error, "empty or oversized unit");
  // Each ² becomes two characters, so 30 of them make 60 and the text reads up to the grammar.
  std::string squares = "m";
  for (int i = 0; i < 29; ++i) squares += "\u00b2";
  EXPECT_EQ(qv::parse_unit(squares).error, "not a unit: " + squares);  // 59 characters: m^2^2...
  // 31 squares make 1 + 2 * 31 = 63 characters after normalisation but only 32 as written, so this
  // fails if the count is taken too early.
  EXPECT_EQ(qv::parse_unit(squares + "\u00b2\u00b2").error, "empty or oversized unit");
  // Multi-byte characters count once each.
  std::string omegas = "\u03a9";
  for (int i = 0; i < 29; ++i) omegas += "*\u03a9";
  // 30 omegas of two bytes and 29 stars are 89 bytes but 59 characters. Without this excess the
  // next check could not tell a character count from a byte count.
  ASSERT_GT(omegas.size(), 60u);
  EXPECT_TRUE(qv::parse_unit(omegas).ok());
}

TEST(ParseUnit, TemperatureAndDifferenceConversions) {
  auto c = qv::parse_unit("degC");
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(300 * c.value->scale + c.value->offset, 573.15);  // a temperature
  // A difference takes the scale alone; adding the offset would turn 10 degrees into 283.15.
  EXPECT_EQ(10 * c.value->scale, 10.0);                        // a temperature difference
  auto k = qv::parse_unit("K");
  ASSERT_TRUE(k.ok());
  // Exponents alone do not tell degC from K; the offset does.
  EXPECT_EQ(describe(*k.value), describe(*c.value));
}

// Guards the lookup order as well: a name that could be split into a prefix and a unit, such as
// min, must still give its own row's scale.
TEST(ParseUnit, EveryTableNameReadsAsItsRow) {
  int count = 0;
  for (const auto& row : qv::base_units()) {
    SCOPED_TRACE(std::string(row.name));
    auto r = qv::parse_unit(row.name);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value->scale, row.scale);
    for (std::size_t d = 0; d < qv::kDimensionCount; ++d) {
      // Table exponents are whole numbers, hence the denominator 1. The outer parentheses keep the
      // comma inside the braces from splitting the macro's arguments.
      EXPECT_EQ(r.value->exponents[d], (qv::Rational{row.exponents[d], 1}));
    }
    ++count;
  }
  // Pins the table's size, so adding or removing a row means changing this number. It also keeps
  // an empty table from passing.
  EXPECT_EQ(count, 49);
}

TEST(ParseRational, ReadsExactRationals) {
  struct Case {
    const char* text;
    bool ok;
    // Expected in lowest terms with the sign on num, so 4/-8 is -1 and 2. Both are ignored when ok
    // is false.
    std::int64_t num, den;
  };
  // The long rows sit at the 64-bit limits. 6/-2^63 reads because halving both leaves 2^62 as the
  // denominator, whereas -2^63/-1 would need 2^63. Eighteen decimals need the denominator 10^18,
  // which fits; nineteen need 10^19, which does not. 922337203685477580.8 is refused because its
  // digits without the point make 2^63, although the reduced fraction would fit.
  const Case cases[] = {
      {"3/6", true, 1, 2},
      {"-4/-8", true, 1, 2},
      {"4/-8", true, -1, 2},
      {" 1 / 3 ", true, 1, 3},
      {"1/0", false, 0, 0},
      {"2.50", true, 5, 2},
      {"-0.5", true, -1, 2},
      {".5", true, 1, 2},
      {"5.", true, 5, 1},
      {"+2.5", true, 5, 2},
      {".", false, 0, 0},
      {"1e3", false, 0, 0},
      {" 7 \u2003", true, 7, 1},
      {"+7", true, 7, 1},
      {"-0", true, 0, 1},
      {"", false, 0, 0},
      {"x", false, 0, 0},
      {"1/2/3", false, 0, 0},
      {"9223372036854775807", true, 9223372036854775807, 1},
      {"-9223372036854775808", true, INT64_MIN, 1},
      {"9223372036854775808", false, 0, 0},
      {"-9223372036854775808/-1", false, 0, 0},
      {"-9223372036854775808/-2", true, 4611686018427387904, 1},
      {"6/-9223372036854775808", true, -3, 4611686018427387904},
      {"0.123456789012345678", true, 61728394506172839, 500000000000000000},
      {"0.1234567890123456789", false, 0, 0},
      {"922337203685477580.8", false, 0, 0},
      {"1.-5", false, 0, 0},
      {"1..5", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = qv::parse_rational(c.text);
    // Must stop on a mismatch, since *r below needs a value whenever c.ok is set.
    ASSERT_EQ(r.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(*r, (qv::Rational{c.num, c.den}));
    }
  }
}

TEST(ScaleUnitExponents, MultipliesExactlyAndRefusesOverflow) {
  auto j = qv::parse_unit("J/K");
  ASSERT_TRUE(j.ok());
  // J/K is M1 L2 T-2 K-1; times -1/2, the even exponents become whole again (2 to -1, -2 to 1) and
  // the odd ones stay halves.
  auto half = qv::scale_unit_exponents(*j.value, qv::Rational{-1, 2});
  ASSERT_TRUE(half);
  EXPECT_EQ(describe(*half), "M-1/2 L-1 T1 K1/2");
  EXPECT_EQ(half->scale, j.value->scale);
  // The length exponent 2 times INT64_MAX overflows, and one such exponent is enough to refuse the
  // whole unit.
  auto big = qv::scale_unit_exponents(*j.value, qv::Rational{INT64_MAX, 1});
  EXPECT_FALSE(big);
}

}  // namespace
