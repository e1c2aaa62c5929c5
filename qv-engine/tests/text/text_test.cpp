/*
 * Checks the text helpers: reading and writing UTF-8, character properties, white space and number
 * reading. Where ICU offers the same operation the tests walk all code points, or a dense set of
 * byte texts, and compare with it; elsewhere short tables give the expected values. The UTF-8
 * tests keep several treatments of ill-formed bytes apart: refusal, acceptance by structure alone,
 * two ways of replacing, and a lenient reading.
 */
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cmath>
#include <string>
#include <vector>

#include "comma_locale.hpp"
#include "text/text.hpp"

namespace {

using qv::text::Utf8Rules;

// One byte sequence and what both rule sets should make of it. In the table strict_valid implies
// structure_valid, and first has a meaning only when structure_valid is set; otherwise it is a
// filler 0.
struct Utf8Case {
  const char* label;
  std::string bytes;
  bool strict_valid;      // well-formed UTF-8
  bool structure_valid;   // lead and continuation bytes in place
  char32_t first;         // code point of the first character when it decodes
};

// The middle group separates the rule sets: overlong forms, a surrogate and a value past U+10FFFF
// have their bytes in place but are not well-formed. C0 A0, for example, carries the bits of 0x20.
const Utf8Case kUtf8Cases[] = {
    {"ascii", "a", true, true, U'a'},
    {"two bytes", "\xC3\xA9", true, true, U'é'},
    {"three bytes", "\xE2\x88\x92", true, true, U'\u2212'},
    {"four bytes", "\xF0\x9F\x98\x80", true, true, U'\U0001F600'},
    {"largest scalar", "\xF4\x8F\xBF\xBF", true, true, U'\U0010FFFF'},
    {"overlong two", "\xC0\xA0", false, true, 0x20},
    {"overlong three", "\xE0\x80\xAF", false, true, 0x2F},
    {"overlong four", "\xF0\x80\x80\xAF", false, true, 0x2F},
    {"surrogate", "\xED\xA0\x80", false, true, 0xD800},
    {"past U+10FFFF", "\xF4\x90\x80\x80", false, true, 0x110000},
    {"lone continuation", "\x80", false, false, 0},
    {"truncated", "\xE2\x88", false, false, 0},
    {"bad continuation", "\xC3\x28", false, false, 0},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", false, false, 0},
    {"0xFF", "\xFF", false, false, 0},
};

TEST(Utf8, DecodesByEachRuleSet) {
  for (const Utf8Case& c : kUtf8Cases) {
    SCOPED_TRACE(c.label);
    const auto strict = qv::text::decode_utf8_at(c.bytes, 0, Utf8Rules::Strict);
    const auto loose = qv::text::decode_utf8_at(c.bytes, 0, Utf8Rules::StructureOnly);
    // A length of 0 is how the decoder says that no character could be read.
    EXPECT_EQ(strict.length != 0, c.strict_valid);
    EXPECT_EQ(loose.length != 0, c.structure_valid);
    if (c.structure_valid) {
      EXPECT_EQ(loose.code_point, c.first);
    }
    EXPECT_EQ(qv::text::is_valid_utf8(c.bytes), c.strict_valid);
    EXPECT_EQ(qv::text::decode_utf8(c.bytes).has_value(), c.strict_valid);
    // The same character read backwards from the end of the text.
    if (c.structure_valid && loose.length == c.bytes.size()) {
      // Backward reading is tried only when the character fills the whole text, so that both
      // directions must find the same bytes.
      const auto back = qv::text::decode_utf8_before(c.bytes, c.bytes.size(), Utf8Rules::StructureOnly);
      EXPECT_EQ(back.length, loose.length);
      EXPECT_EQ(back.code_point, loose.code_point);
      // Without a rule set the call must agree with the strict reading, which includes failing
      // with length 0 on an overlong form.
      EXPECT_EQ(qv::text::decode_utf8_before(c.bytes, c.bytes.size()).length, strict.length);
    }
  }
}

TEST(Utf8, IllFormedBytesAreReplacedOneByOne) {
  // The literal is split before b because a hex escape would otherwise take b in as another digit.
  EXPECT_EQ(qv::text::decode_utf8_replacing("a\xC0\xA0" "b"), U"a\uFFFD\uFFFDb");
  // E2 88 is a character cut short, yet each of its two bytes gets its own U+FFFD; the
  // maximal-subpart policy below gives one for such a prefix.
  EXPECT_EQ(qv::text::decode_utf8_replacing("\xE2\x88x"), U"\uFFFD\uFFFDx");
  EXPECT_EQ(qv::text::replace_invalid_utf8("\xE2\x88\x92\xFF"), "\xE2\x88\x92\xEF\xBF\xBD");
  EXPECT_EQ(qv::text::replace_invalid_utf8("plain"), "plain");
}

// The other replacing policy: one U+FFFD for each maximal subpart, as CPython 3.11 decodes with
// errors="replace" (the literal cases) and as ICU's U8_NEXT steps, compared on every text of up to
// four bytes drawn from the bytes where the UTF-8 ranges begin and end.
TEST(Utf8, IllFormedSequencesAreReplacedByMaximalSubpart) {
  // Relies on decode_utf8_next moving pos forward on every call, ill-formed bytes included;
  // otherwise the loop would not end.
  const auto decoded = [](std::string_view bytes) {
    std::u32string out;
    for (std::size_t pos = 0; pos < bytes.size();) {
      out.push_back(qv::text::decode_utf8_next(bytes, pos, qv::text::IllFormedBytes::MaximalSubpart));
    }
    return out;
  };
  // E2 82 could still have begun a character, so the two bytes share one U+FFFD.
  EXPECT_EQ(decoded("\xE2\x82" "A"), U"\uFFFDA");
  // 80 may not follow F0, so F0 stands alone and each 80 after it is replaced by itself. ED A0 and
  // F4 90 below break in the same way at their second byte.
  EXPECT_EQ(decoded("\xF0\x80\x80"), U"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(decoded("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(decoded("\xF4\x90"), U"\uFFFD\uFFFD");
  // The three bytes of the cut emoji give one U+FFFD, and decoding resumes at C3 without losing
  // the next character.
  EXPECT_EQ(decoded("\xF0\x9F\x98" "\xC3\xA9"), U"\uFFFD\u00E9");

  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
  // Starts from the empty text and grows by one byte per round: with 25 edge bytes that makes 1 +
  // 25 + 625 + 15625 + 390625 = 406901 texts.
  std::vector<std::string> texts = {""};
  for (int length = 1; length <= 4; ++length) {
    // Collected apart, because adding to texts while the loop walks it would invalidate the loop's
    // iterators.
    std::vector<std::string> longer;
    for (const std::string& t : texts) {
      // Extends only the texts of the previous round; extending the shorter ones again would
      // produce duplicates.
      if (static_cast<int>(t.size()) != length - 1) continue;
      for (unsigned char b : edges) longer.push_back(t + static_cast<char>(b));
    }
    texts.insert(texts.end(), longer.begin(), longer.end());
  }
  for (const std::string& t : texts) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(t.data());
    const auto length = static_cast<std::int32_t>(t.size());
    for (std::int32_t i = 0; i < length;) {
      // Copied before U8_NEXT, a macro that advances i itself; this is also why the for statement
      // has no step.
      std::size_t pos = static_cast<std::size_t>(i);
      const char32_t ours = qv::text::decode_utf8_next(t, pos, qv::text::IllFormedBytes::MaximalSubpart);
      UChar32 icu = 0;
      U8_NEXT(bytes, i, length, icu);
      // U8_NEXT reports an ill-formed sequence as a negative value, which corresponds to our
      // U+FFFD.
      ASSERT_EQ(ours, icu < 0 ? char32_t{0xFFFD} : static_cast<char32_t>(icu)) << ::testing::PrintToString(t);
      // Equal positions matter as much as equal characters: they show that both consumed the same
      // number of bytes, and they keep the two in step for the next round.
      ASSERT_EQ(pos, static_cast<std::size_t>(i)) << ::testing::PrintToString(t);
    }
  }
}

// write_utf8 writes what ICU's U8_APPEND_UNSAFE writes, surrogates included.
TEST(Utf8, WritesEveryCodePointAsIcuDoes) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    char ours[qv::text::kMaxUtf8Length];
    std::uint8_t icu[U8_MAX_LENGTH];
    std::int32_t icu_length = 0;
    // The macro advances icu_length as it writes and makes no check of the code point, so
    // surrogates come out as three bytes.
    U8_APPEND_UNSAFE(icu, icu_length, static_cast<UChar32>(c));
    const std::size_t length = qv::text::write_utf8(ours, c);
    ASSERT_EQ(std::string(ours, length), std::string(reinterpret_cast<const char*>(icu), static_cast<std::size_t>(icu_length)))
        << std::hex << static_cast<unsigned>(c);
  }
}

// Every code point's general category is ICU's, by its short name; a printable character in ICU's
// sense is one outside the major class C.
TEST(Properties, GeneralCategoryIsIcus) {
  // Indexed by the numeric value of GeneralCategory, so the order here has to be that of the enum.
  const char* const names[] = {"Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl", "No", "Pc", "Pd", "Ps", "Pe",
                               "Pi", "Pf", "Po", "Sm", "Sc", "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co", "Cn"};
  for (char32_t c = 0; c < 0x110000; ++c) {
    const qv::text::GeneralCategory g = qv::text::general_category(c);
    const char* icu = u_getPropertyValueName(UCHAR_GENERAL_CATEGORY, u_charType(static_cast<UChar32>(c)), U_SHORT_PROPERTY_NAME);
    ASSERT_STREQ(names[static_cast<int>(g)], icu) << std::hex << static_cast<unsigned>(c);
    // The major class is the first letter of the short name: Lu gives L and Cn gives C.
    ASSERT_EQ(qv::text::major_class(g), names[static_cast<int>(g)][0]);
    ASSERT_EQ(qv::text::major_class(g) != 'C', static_cast<bool>(u_isprint(static_cast<UChar32>(c))))
        << std::hex << static_cast<unsigned>(c);
  }
}

// A numeric value is any of Unicode's (digits of every script, numerals, fractions, super- and
// subscripts); among ASCII only the digits have one.
TEST(Properties, NumericValuesAreUnicodes) {
  const std::pair<char32_t, bool> cases[] = {
      {U'7', true},       {U'a', false},      {U'.', false},      {U'\uFF11', true}, {U'\u0660', true},
      {U'\u00BD', true},  {U'\u2085', true},  {U'\u00B2', true},  {U'\u2167', true}, {U'\u00B0', false},
      {U'\u2212', false}, {U'\u00D7', false}, {U'\u03B1', false}, {U'\u4E00', true}, {U'\u0966', true}};
  for (const auto& [c, numeric] : cases) EXPECT_EQ(qv::text::has_numeric_value(c), numeric) << std::hex << static_cast<unsigned>(c);
  // Starts above ASCII, where 7, a and the point in the table are the only characters checked.
  for (char32_t c = 0x80; c < 0x110000; ++c) {
    ASSERT_EQ(qv::text::has_numeric_value(c), u_getNumericValue(static_cast<UChar32>(c)) != U_NO_NUMERIC_VALUE)
        << std::hex << static_cast<unsigned>(c);
  }
}

// The characters a text shows as nothing are Unicode's default-ignorable ones; no ASCII one is.
TEST(Properties, DefaultIgnorablesAreUnicodes) {
  // Blank is not the same as ignorable: the no-break space U+00A0 and the thin space U+2009 take
  // up room and are expected to be false, while the zero-width space U+200B is true.
  const std::pair<char32_t, bool> cases[] = {
      {U'\u200B', true},  {U'\u200E', true},  {U'\u2060', true},  {U'\u00AD', true},  {U'\uFEFF', true},
      {U'\u200D', true},  {U'\u034F', true},  {U'\u061C', true},  {U'\u202C', true},  {U'\u180E', true},
      {U'\u2064', true},  {U'\uFE0F', true},  {U'\U000E0001', true}, {U' ', false},  {U'\u00A0', false},
      {U'\u2009', false}, {U'a', false},       {U'0', false},       {U'\u0667', false}, {U'\t', false}};
  for (const auto& [c, ignorable] : cases)
    EXPECT_EQ(qv::text::is_default_ignorable(c), ignorable) << std::hex << static_cast<unsigned>(c);
}

TEST(Utf8, LenientReadingStepsOverAnyBytes) {
  struct Case {
    const char* label;
    std::string bytes;
    char32_t code_point;
    std::size_t length;
  };
  // Every case has a length of at least 1, so a reader can always step on. E2 80 41 shows the
  // missing check of continuation bytes: 2 from the lead, 0 from 80 and the low six bits of 41,
  // which are 1, combine to 0x2001.
  const Case cases[] = {
      {"ascii", "a", U'a', 1},
      {"em space", "\xE2\x80\x83", 0x2003, 3},
      {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
      {"lone continuation reads as itself", "\x85", 0x85, 1},
      {"cut short reads as the lead", "\xE2\x80", 0xE2, 1},
      {"continuations are not checked", "\xE2\x80\x41", 0x2001, 3},
      {"five-byte lead", "\xF8\x88", 0xF8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The x in front makes the reading start at offset 1, so a reader that ignored the offset
    // would fail.
    const auto read = qv::text::decode_utf8_lenient_at("x" + c.bytes, 1);
    EXPECT_EQ(read.code_point, c.code_point);
    EXPECT_EQ(read.length, c.length);
  }
}

TEST(Utf8, CountsCharacters) {
  // Four characters of one, two, three and four bytes, ten bytes in all.
  const std::string text = "a\xC3\xA9\xE2\x88\x92\xF0\x9F\x98\x80";
  EXPECT_EQ(qv::text::count_utf8_chars(text), 4u);
  EXPECT_EQ(qv::text::count_chars_unchecked(text), 4u);
  EXPECT_EQ(qv::text::count_utf8_chars(""), 0u);
  // Ill-formed bytes: stray continuations add nothing, other bytes count one each.
  EXPECT_EQ(qv::text::count_utf8_chars("\x80\x80"), 0u);
  // FF and E2 count one each and the continuation byte 88 adds nothing.
  EXPECT_EQ(qv::text::count_utf8_chars("\xFF\xE2\x88"), 2u);
  EXPECT_TRUE(qv::text::is_utf8_continuation('\x80'));
  EXPECT_FALSE(qv::text::is_utf8_continuation('\xC3'));
  EXPECT_FALSE(qv::text::is_utf8_continuation('a'));
}

TEST(Digits, OnlyAsciiDigits) {
  for (char32_t c = U'0'; c <= U'9'; ++c) EXPECT_TRUE(qv::text::is_ascii_digit(c));
  // Neighbours, digits of other scripts, superscripts and a high byte read as a signed char.
  for (char32_t c : {U'/', U':', U'\u0663', U'\uFF15', U'\u00B9', U'\u2082'}) EXPECT_FALSE(qv::text::is_ascii_digit(c));
  // B9 is the code of a superscript one and negative where char is signed; neither view may turn
  // it into a digit.
  EXPECT_FALSE(qv::text::is_ascii_digit(static_cast<char>(0xB9)));
  EXPECT_TRUE(qv::text::is_ascii_digit('7'));
}

TEST(Utf8, EncodingRoundTripsEveryLength) {
  // The characters take one, two, three, four and four bytes, and the last is the largest code
  // point.
  const std::u32string text = U"a\u00E9\u2212\U0001F600\U0010FFFF";
  const std::string bytes = qv::text::encode_utf8(text);
  EXPECT_EQ(bytes, "a\xC3\xA9\xE2\x88\x92\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
  EXPECT_EQ(qv::text::decode_utf8(bytes), text);
  // next_char moves pos past the character it returns, so the walk ends exactly at the end of the
  // bytes.
  std::size_t pos = 0;
  std::u32string walked;
  while (pos < bytes.size()) walked.push_back(qv::text::next_char(bytes, pos));
  EXPECT_EQ(walked, text);
}

TEST(WhiteSpace, IsUnicodeWhiteSpaceProperty) {
  // Runs through the surrogates as well, which the property function must answer for like any
  // other value.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    ASSERT_EQ(qv::text::is_white_space(c), static_cast<bool>(u_isUWhiteSpace(static_cast<UChar32>(c))))
        << std::hex << static_cast<unsigned>(c);
  }
}

TEST(WhiteSpace, TrimsAndSkips) {
  struct Case {
    std::string text;
    Utf8Rules rules;
    std::string trimmed;
  };
  const Case cases[] = {
      {" \t 12 \n", Utf8Rules::Strict, "12"},
      {"\xE3\x80\x80x\xC2\xA0\xE2\x80\xAF", Utf8Rules::Strict, "x"},  // ideographic, no-break, narrow
      {"\x1Cx\x1C", Utf8Rules::Strict, "\x1Cx\x1C"},                    // separators are not White_Space
      {"   ", Utf8Rules::Strict, ""},
      {"", Utf8Rules::Strict, ""},
      {"\xFF x \xFF", Utf8Rules::Strict, "\xFF x \xFF"},                // ill-formed bytes stop the trim
      {" \x85 ", Utf8Rules::Strict, "\x85"},                             // a stray byte is not U+0085
      {"\xC0\xA0x\xC0\xA0", Utf8Rules::Strict, "\xC0\xA0x\xC0\xA0"},
      {"\xC0\xA0x\xC0\xA0", Utf8Rules::StructureOnly, "x"},            // an overlong space, read loosely
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::text::trim_white_space(c.text, c.rules), c.trimmed) << c.text;
  }
  // One byte for a, two blanks and the three bytes of an em space: the b stands at offset 6.
  EXPECT_EQ(qv::text::skip_white_space("a  \xE2\x80\x83" "b", 1), 6u);
  // Text of code points trims the same characters.
  EXPECT_EQ(qv::text::trim_white_space(std::u32string_view(U"\u3000 x\u00A0y\n\u202F")), U"x\u00A0y");
  EXPECT_EQ(qv::text::trim_white_space(std::u32string_view(U" \u2003 ")), U"");
  EXPECT_EQ(qv::text::trim_white_space(std::u32string_view(U"\x1Cx")), U"\x1Cx");
  // Starting at the end of the text is allowed and returns that same position.
  EXPECT_EQ(qv::text::skip_white_space("ab", 2), 2u);
}

TEST(Numbers, DecimalTextsReadAsCDoes) {
  struct Case {
    const char* text;
    double value;
  };
  // The values are compared exactly, so the reading has to round correctly. Overflow gives a
  // signed HUGE_VAL, and 5e-324, the smallest positive double, must not become 0.
  const Case cases[] = {
      {"1.5", 1.5},         {"-0.1", -0.1},   {"1e3", 1000.0},       {".5", 0.5},
      {"5.", 5.0},          {"2.5E-3", 0.0025}, {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL},
      {"5e-324", 5e-324},   {"0.30000000000000004", 0.30000000000000004},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::text::decimal_to_double(c.text), c.value) << c.text;
  const double tiny = qv::text::decimal_to_double("-1e-400");
  EXPECT_EQ(tiny, 0.0);
  // -0.0 equals 0.0 in a comparison, so only signbit shows that the sign survived the underflow.
  EXPECT_TRUE(std::signbit(tiny));
}

// Whether a number that reads as 0 was written as one: only a digit other than 0 before the
// exponent says it was not.
TEST(Numbers, WrittenNonzeroLooksAtTheDigitsBeforeTheExponent) {
  struct Case {
    const char* text;
    bool nonzero;
  };
  // 1e-400 reads as 0, but its digit 1 says it was not written as 0; in 0e5 the 5 belongs to the
  // exponent and does not count. Leading white space, a sign (also U+2212), and commas or
  // underscores between digits are passed over. A text that begins with a letter, such as x1, is
  // false.
  const Case cases[] = {
      {"1e-400", true},     {"-1e-400", true},  {"\u2212" "1e-400", true}, {" +0.001e-400 mol", true},
      {"1,000e-999", true}, {"0_1e-400", true}, {"0", false},               {"-0.000", false},
      {"0e5", false},       {"0.0e-1", false},  {"0 mol", false},           {"", false},
      {"e1", false},        {"x1", false},      {"\u2003" "2e-400", true},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::text::written_nonzero(c.text), c.nonzero) << c.text;
}

TEST(Numbers, DecimalPointIgnoresACommaLocale) {
  // Kept alive for the whole test, as its destructor restores the locale that was in force.
  qv::test_support::CommaDecimalLocale comma;
  if (!comma.apply()) GTEST_SKIP() << comma.why_missing();
  EXPECT_EQ(qv::text::decimal_to_double("1.5"), 1.5);
  EXPECT_EQ(qv::text::decimal_to_double("-2.25e1"), -22.5);
  // A list with commas, in which a locale-dependent strtod would stop after the 0; here the number
  // ends at the comma, three characters in.
  const char* svg = "0.5,1.25";
  char* end = nullptr;
  EXPECT_EQ(qv::text::strtod_c_locale(svg, &end), 0.5);
  EXPECT_EQ(end, svg + 3);
}

TEST(Numbers, StrtodReadsTheLongestNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
    std::size_t used;
  };
  // The used length includes skipped blanks, so " 12.5px" counts 1 + 4 = 5. When there is no
  // number, end stays at the start and the value is 0. In "1e" the exponent has no digits, so only
  // the 1 is taken; 1e400 overflows but is still consumed whole.
  const Case cases[] = {
      {" 12.5px", 12.5, 5}, {"-1e3,2", -1000.0, 4}, {"x", 0.0, 0}, {"", 0.0, 0}, {"1e", 1.0, 1}, {"1e400", HUGE_VAL, 5},
  };
  for (const Case& c : cases) {
    char* end = nullptr;
    EXPECT_EQ(qv::text::strtod_c_locale(c.text, &end), c.value) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.used) << c.text;
  }
}

}  // namespace
