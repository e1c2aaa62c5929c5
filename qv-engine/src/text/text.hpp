// Shared character-level text handling: UTF-8 decoding, encoding and character counting, the ASCII
// digit test, the Unicode White_Space test and trim, Unicode character properties and letter case,
// and locale-independent number reading. The one copy of each for the whole program; it depends on
// nothing but the standard library and, for character properties and letter case, ICU, which no
// other module includes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::text {

// ---------------------------------------------------------------------------------------------
// UTF-8
//
// One decoder per contract, not one for all: what a reader must do with ill-formed bytes differs,
// and each answer is part of what some reader shows its user.
// - Checked (decode_utf8_at/_before with Utf8Rules, decode_utf8): well-formed or refused.
// - Replacing (decode_utf8_next, decode_utf8_replacing, replace_invalid_utf8): ill-formed bytes
//   read as U+FFFD, each byte one character (IllFormedBytes::EachByte; the question reader counts
//   and cuts its texts this way), or, for text that is only drawn or written out, each maximal
//   subpart one character (IllFormedBytes::MaximalSubpart).
// - Unchecked (next_char, count_chars_unchecked): text that is well-formed by construction (script
//   strings), read without checks in the string methods' hot loops.
// - Lenient (decode_utf8_lenient_at): steps over any bytes by their lead byte alone.
// Counting: count_utf8_chars counts lead bytes (cheap, for limits on any bytes);
// count_chars_unchecked counts as next_char steps. On well-formed text every decoder and counter
// agrees; they differ only in what an ill-formed byte is.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// What counts as one well-formed character.
enum class Utf8Rules : std::uint8_t {
  // Well-formed UTF-8 only: no overlong forms, surrogates or values past U+10FFFF.
  Strict,
  // Lead and continuation bytes in place; the value itself is not checked. For readers that only
  // look for characters of their own (white space, signs) and leave other bytes as they are.
  StructureOnly,
};

// One decoded character; length 0 when the bytes there are ill-formed.
struct [[nodiscard]] Utf8Char {
  char32_t code_point = 0;
  std::size_t length = 0;
};

// The character that starts at byte `pos` (pos < s.size()).
[[nodiscard]] Utf8Char decode_utf8_at(std::string_view s, std::size_t pos, Utf8Rules rules = Utf8Rules::Strict);
// The character that ends just before byte `end` (end > 0).
[[nodiscard]] Utf8Char decode_utf8_before(std::string_view s, std::size_t end,
                                          Utf8Rules rules = Utf8Rules::Strict);

[[nodiscard]] bool is_valid_utf8(std::string_view s);
// The code points of well-formed UTF-8, or nothing.
[[nodiscard]] std::optional<std::u32string> decode_utf8(std::string_view s);
// Every ill-formed byte read as U+FFFD, so that any bytes can be read and quoted.
[[nodiscard]] std::u32string decode_utf8_replacing(std::string_view s);
// The text with every ill-formed byte replaced by U+FFFD (the text itself when well-formed).
[[nodiscard]] std::string replace_invalid_utf8(std::string_view s);
// What a replacing decoder takes as one U+FFFD where the bytes are ill-formed.
enum class IllFormedBytes : std::uint8_t {
  // Each ill-formed byte: a character count never depends on what follows a bad byte.
  EachByte,
  // The maximal subpart: the longest start of a well-formed sequence there, or else one byte, as
  // the Unicode Standard recommends and CPython's and ICU's decoders do ("\xE2\x82A" is U+FFFD, 'A').
  MaximalSubpart,
};
// The character at `pos`, advancing past it; ill-formed bytes read as U+FFFD as `policy` says.
[[nodiscard]] char32_t decode_utf8_next(std::string_view s, std::size_t& pos,
                                        IllFormedBytes policy = IllFormedBytes::EachByte);

// The most bytes one character takes in UTF-8.
inline constexpr std::size_t kMaxUtf8Length = 4;
// Writes the UTF-8 form of a code point below 0x110000 (a surrogate as its three bytes, as Python's
// str holds it) at `out`, which has room for kMaxUtf8Length bytes; the number of bytes written.
constexpr std::size_t write_utf8(char* out, char32_t c) {
  const auto byte = [](char32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
  if (c < 0x80) {
    out[0] = byte(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = byte(0xC0 | (c >> 6));
    out[1] = byte(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = byte(0xE0 | (c >> 12));
    out[1] = byte(0x80 | ((c >> 6) & 0x3F));
    out[2] = byte(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = byte(0xF0 | (c >> 18));
  out[1] = byte(0x80 | ((c >> 12) & 0x3F));
  out[2] = byte(0x80 | ((c >> 6) & 0x3F));
  out[3] = byte(0x80 | (c & 0x3F));
  return 4;
}
// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t c);
[[nodiscard]] std::string encode_utf8(std::u32string_view text);

// Walking text known to be well-formed (script strings are by construction): no checks, so the
// hot loops of the string methods stay cheap.
[[nodiscard]] inline std::size_t utf8_char_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Whether a byte continues a character (10xxxxxx) rather than starting one.
[[nodiscard]] constexpr bool is_utf8_continuation(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }

// The number of characters of UTF-8 text, counted as the bytes that are not continuation bytes
// (a stray continuation byte adds nothing; any other ill-formed byte counts as one).
[[nodiscard]] constexpr std::size_t count_utf8_chars(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += !is_utf8_continuation(c);
  return n;
}

// Decodes the character at `pos` of well-formed text and advances `pos` past it.
inline char32_t next_char(std::string_view s, std::size_t& pos) {
  auto lead = static_cast<unsigned char>(s[pos]);
  std::size_t n = utf8_char_length(lead);
  if (pos + n > s.size()) n = s.size() - pos;
  char32_t c = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
  pos += n;
  return c;
}

// The number of characters of well-formed text, stepped over as next_char does (no checks).
[[nodiscard]] inline std::size_t count_chars_unchecked(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) next_char(s, pos);
  return n;
}

// The character at `pos` (pos < s.size()) read without any check, for readers that must step over
// any bytes: the lead byte's high bits give the length, continuation bytes are taken as they are,
// and a stray continuation byte, an invalid lead or a sequence cut short reads as the byte itself.
[[nodiscard]] constexpr Utf8Char decode_utf8_lenient_at(std::string_view s, std::size_t pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (n > s.size() - pos) n = 1;
  char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
  return {c, n};
}

// ---------------------------------------------------------------------------------------------
// Lists of texts

// `parts` with `separator` between them.
[[nodiscard]] std::string join_texts(const std::vector<std::string>& parts, std::string_view separator = ", ");

// ---------------------------------------------------------------------------------------------
// ASCII digits (number grammars, whose digits no locale or Unicode digit class may widen)

[[nodiscard]] constexpr bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// ASCII letters, for names and grammars that take no other letters (a byte above 0x7F is none).
[[nodiscard]] constexpr bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// ---------------------------------------------------------------------------------------------
// Unicode character properties (ICU's data): the one definition of a letter, a letter or number,
// and an upper- or lower-case character for every reader and str method.

// Unicode Alphabetic (the ASCII letters among ASCII).
[[nodiscard]] bool is_unicode_alphabetic(char32_t c);
// Unicode Alphabetic or a number of any kind (general category Nd, Nl or No; the ASCII letters and
// digits among ASCII).
[[nodiscard]] bool is_unicode_alphanumeric(char32_t c);
// Whether a character has a numeric value in Unicode: a digit, numeral or fraction of any script,
// a superscript or subscript digit (ICU's u_getNumericValue; among ASCII only the digits).
[[nodiscard]] bool has_numeric_value(char32_t c);
// Unicode Default_Ignorable_Code_Point: a character a text shows as nothing (zero-width spaces
// and joiners, soft hyphens, direction marks, variation selectors).
[[nodiscard]] bool is_default_ignorable(char32_t c);
// Unicode Uppercase and Lowercase.
[[nodiscard]] bool is_unicode_uppercase(char32_t c);
[[nodiscard]] bool is_unicode_lowercase(char32_t c);

// The Unicode general category, grouped by major class in Unicode's order (Lu Ll Lt Lm Lo, Mn Mc
// Me, Nd Nl No, Pc Pd Ps Pe Pi Pf Po, Sm Sc Sk So, Zs Zl Zp, Cc Cf Cs Co Cn).
enum class GeneralCategory : std::uint8_t {
  UppercaseLetter, LowercaseLetter, TitlecaseLetter, ModifierLetter, OtherLetter,
  NonspacingMark, SpacingMark, EnclosingMark,
  DecimalNumber, LetterNumber, OtherNumber,
  ConnectorPunctuation, DashPunctuation, OpenPunctuation, ClosePunctuation, InitialPunctuation,
  FinalPunctuation, OtherPunctuation,
  MathSymbol, CurrencySymbol, ModifierSymbol, OtherSymbol,
  SpaceSeparator, LineSeparator, ParagraphSeparator,
  Control, Format, Surrogate, PrivateUse, Unassigned,
};
[[nodiscard]] GeneralCategory general_category(char32_t c);
// The category's major class, the first letter of its short name: 'L', 'M', 'N', 'P', 'S', 'Z'
// or 'C'.
[[nodiscard]] constexpr char major_class(GeneralCategory g) {
  using G = GeneralCategory;
  if (g <= G::OtherLetter) return 'L';
  if (g <= G::EnclosingMark) return 'M';
  if (g <= G::OtherNumber) return 'N';
  if (g <= G::OtherPunctuation) return 'P';
  if (g <= G::OtherSymbol) return 'S';
  if (g <= G::ParagraphSeparator) return 'Z';
  return 'C';
}

// ---------------------------------------------------------------------------------------------
// White space

// Unicode White_Space: the one definition of white space for every reader and str method.
[[nodiscard]] constexpr bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The first position at or after `pos` that is not white space; an ill-formed byte stops it.
[[nodiscard]] std::size_t skip_white_space(std::string_view text, std::size_t pos,
                                           Utf8Rules rules = Utf8Rules::Strict);
// The text without white space at either end; ill-formed bytes are kept.
[[nodiscard]] std::string_view trim_white_space(std::string_view text, Utf8Rules rules = Utf8Rules::Strict);
// The same for text already decoded to code points.
[[nodiscard]] constexpr std::u32string_view trim_white_space(std::u32string_view text) {
  while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

// ---------------------------------------------------------------------------------------------
// ASCII letter case (words of number and keyword grammars, which no locale may change)

[[nodiscard]] constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
[[nodiscard]] constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// The text with its ASCII letters in lower case; every other byte as it is.
[[nodiscard]] inline std::string ascii_lower_text(std::string text) {
  for (char& c : text) c = ascii_lower(c);
  return text;
}
// Whether `text` is `lower_word` (lower-case ASCII) in any ASCII letter case.
[[nodiscard]] constexpr bool equals_ascii_ignoring_case(std::string_view text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (ascii_lower(text[i]) != lower_word[i]) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Unicode letter case: ICU's full mappings in the root locale, so that no user locale (a Turkish
// one, say) changes what 'I' becomes; context and expansion as Unicode says ("ΣΑΣ" to "σας", "ß"
// to "SS", "İ" to "i" and a combining dot). Ill-formed bytes pass through unchanged. A text ICU
// cannot map (past its 2^31-byte limit, or with no memory left) has only its ASCII letters mapped.

[[nodiscard]] std::string lower_case(std::string_view text);
[[nodiscard]] std::string upper_case(std::string_view text);

// ---------------------------------------------------------------------------------------------
// Numbers

// The double nearest a decimal text that a reader has already checked (optional sign, digits with
// at most one '.', optional exponent 'e'/'E' with sign and digits), rounded to nearest even. Out of
// range gives +-HUGE_VAL, a subnormal or a signed zero, as C's strtod in the "C" locale does. The
// decimal point is always '.', whatever locale the process or thread has set.
[[nodiscard]] double decimal_to_double(std::string_view checked_text);
// The byte length of a dash at byte `pos` that typed or printed numbers carry for their minus sign
// (U+2010 to U+2014, U+2212, U+FE63 and U+FF0D: hyphens, dashes and the minus sign that word
// processors and documents print); 0 for any other character, the ASCII "-" included.
[[nodiscard]] std::size_t printed_minus_length(std::string_view text, std::size_t pos = 0);
// Whether the number a typed text starts with (after white space and a sign, "-", "+" or a printed
// minus) has a digit other than 0 before its exponent, its grouping marks and decimal point passed
// over: "1e-400" has, "0.000e5" and "-0" have not. Such a number that reads as 0 lies below the
// float range and is not the zero it reads as.
[[nodiscard]] bool written_nonzero(std::string_view number_text);
// C's strtod as the "C" locale reads it, whatever locale is set: for readers of machine-written
// text (SVG numbers) that take the longest number at the start of NUL-terminated text.
[[nodiscard]] double strtod_c_locale(const char* text, char** end);

// ---------------------------------------------------------------------------------------------
// Developers' lines

// Where the lines that QV_DEBUG and QV_ASK_DEBUG turn on go: C's standard error unless the program
// names another writer (a Windows program without a console of its own has none there). The
// writer gets one whole line with its newline and is called from any thread, one line at a time.
using DebugLineWriter = void (*)(std::string_view line);
// Set before any thread that writes such lines starts; null restores standard error.
void set_debug_line_writer(DebugLineWriter writer);
// Writes `text` and a newline as one line, never mixed with another thread's.
void write_debug_line(std::string_view text);

}  // namespace qv::text
