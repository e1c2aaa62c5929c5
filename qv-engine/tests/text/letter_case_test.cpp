#include <gtest/gtest.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <string>

#include "text/text.hpp"

namespace {

using qv::text::lower_case;
using qv::text::upper_case;

// ICU's two other ways to the same mappings, as the program once called them: a UnicodeString in
// the root locale, and CaseMap over UTF-8 with the root locale.
std::string unicode_string_mapped(const std::string& text, bool upper) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  if (upper) {
    u.toUpper(icu::Locale::getRoot());
  } else {
    u.toLower(icu::Locale::getRoot());
  }
  std::string out;
  u.toUTF8String(out);
  return out;
}

std::string unicode_string_lower(const std::string& text) { return unicode_string_mapped(text, false); }
std::string unicode_string_upper(const std::string& text) { return unicode_string_mapped(text, true); }

std::string case_map_lower(const std::string& text) {
  std::string out;
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink, nullptr,
                            status);
  EXPECT_FALSE(U_FAILURE(status)) << text;
  return out;
}

// Every scalar value alone, then all of one block in one text (so that context-dependent
// mappings such as the final sigma see neighbours): the three ICU calls agree on all of them.
TEST(LetterCase, EqualsIcusOtherCallsForEveryCodePoint) {
  std::size_t differing = 0;
  std::string block;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string one;
    qv::text::append_utf8(one, c);
    block += one;
    const std::string lower = lower_case(one);
    if (lower != unicode_string_lower(one) || lower != case_map_lower(one) ||
        upper_case(one) != unicode_string_upper(one)) {
      if (++differing < 5) ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    if ((c & 0xFFF) == 0xFFF) {
      EXPECT_EQ(lower_case(block), unicode_string_lower(block)) << std::hex << static_cast<std::uint32_t>(c);
      EXPECT_EQ(lower_case(block), case_map_lower(block)) << std::hex << static_cast<std::uint32_t>(c);
      EXPECT_EQ(upper_case(block), unicode_string_upper(block)) << std::hex << static_cast<std::uint32_t>(c);
      block.clear();
    }
  }
  EXPECT_EQ(differing, 0u);
}

// Mappings that a byte-wise or per-character lowering gets wrong; the expected texts are what
// CPython 3.11's str.lower() and str.upper() give.
TEST(LetterCase, FullMappingsWithContextAndExpansion) {
  struct Case {
    const char* label;
    std::string text, lower, upper;
  };
  const Case cases[] = {
      {"ascii", "Mol/L pH", "mol/l ph", "MOL/L PH"},
      {"ascii with NUL", std::string("A\0b", 3), std::string("a\0b", 3), std::string("A\0B", 3)},
      {"dotted capital I", "\u0130stanbul", "i\u0307stanbul", "\u0130STANBUL"},
      {"dotless small i", "\u0131", "\u0131", "I"},
      {"final sigma", "\u03A3\u0391\u03A3 \u03A3", "\u03C3\u03B1\u03C2 \u03C3", "\u03A3\u0391\u03A3 \u03A3"},
      {"sharp s", "Stra\u00DFe", "stra\u00DFe", "STRASSE"},
      {"capital sharp s", "\u1E9E", "\u00DF", "\u1E9E"},
      {"ligature", "\uFB01x", "\uFB01x", "FIX"},
      {"Greek with accents", "\u0386\u0388\u0389 \u0390", "\u03AC\u03AD\u03AE \u0390", "\u0386\u0388\u0389 \u0399\u0308\u0301"},
      {"Cherokee", "\u13A0\uAB70", "\uAB70\uAB70", "\u13A0\u13A0"},
      {"combining mark kept", "A\u0301\u00C9", "a\u0301\u00E9", "A\u0301\u00C9"},
      {"title-case digraph", "\u01C5", "\u01C6", "\u01C4"},
      {"kelvin and angstrom signs", "\u212A \u212B", "k \u00E5", "\u212A \u212B"},
      {"micro sign", "\u00B5m", "\u00B5m", "\u039CM"},
      {"outside the BMP", "\U00010400", "\U00010428", "\U00010400"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lower_case(c.text), c.lower) << c.label;
    EXPECT_EQ(upper_case(c.text), c.upper) << c.label;
  }
}

// Ill-formed bytes are kept as they are and the characters around them still mapped (a
// UnicodeString would have turned them into U+FFFD).
TEST(LetterCase, IllFormedBytesPassThrough) {
  struct Case {
    const char* label;
    std::string text, lower;
  };
  const Case cases[] = {
      {"stray continuation", "A\x80" "B", "a\x80" "b"},
      {"overlong", "\xC0\x80\xC3\x89", "\xC0\x80\xC3\xA9"},
      {"surrogate", "\xED\xA0\x80Q", "\xED\xA0\x80q"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80Z", "\xF4\x90\x80\x80z"},
      {"cut short", "\xC3\x89\xE2\x82", "\xC3\xA9\xE2\x82"},
      {"invalid lead", "\xFF" "A", "\xFF" "a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lower_case(c.text), c.lower) << c.label;
    EXPECT_NE(unicode_string_lower(c.text), c.lower) << c.label;
  }
}

// The root locale, whatever ICU's default locale is: a Turkish default would map "I" to a dotless i.
TEST(LetterCase, IgnoresTheDefaultLocale) {
  const std::string saved = uloc_getDefault();
  UErrorCode status = U_ZERO_ERROR;
  uloc_setDefault("tr_TR", &status);
  ASSERT_FALSE(U_FAILURE(status));
  EXPECT_EQ(lower_case("I\u0130"), "ii\u0307");
  EXPECT_EQ(upper_case("i\u00E9"), "I\u00C9");
  status = U_ZERO_ERROR;
  uloc_setDefault(saved.c_str(), &status);
}

}  // namespace
