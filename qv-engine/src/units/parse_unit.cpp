// Reading a unit text: normalise a few typographic characters, cut the text into tokens, then
// read term := factor (("*" | "/") factor)*, factor := primary exponent?,
// primary := "1" | "(" term ")" | name. Recursion happens only for parentheses, and the text is
// at most 60 characters long.
#include <cmath>
#include <cstdint>
#include <vector>

#include "text/text.hpp"
#include "units/unit_internal.hpp"

namespace qv {

namespace {

using namespace units_detail;

constexpr std::string_view kNotAUnit = "not a unit: ";

enum class TokenKind : std::uint8_t { Open, Close, Times, Divide, One, Name, Exponent };

struct Token {
  TokenKind kind;
  std::string text;  // a name (UTF-8, "%" included) or an exponent's rational text
};

using text::is_ascii_digit;

// Latin letters, the degree sign, the micro sign, and Greek capital omega and small mu. Digits are
// left out, so in "m2" the name ends at "m" and tokenize refuses the "2".
bool is_name_char(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'\u00b0' || c == U'\u00b5' ||
         c == U'\u03a9' || c == U'\u03bc';
}

// Superscripts two and three, the middle dots, the minus sign, and "**" for "^".
std::u32string normalize(std::string_view raw) {
  // Ill-formed bytes become U+FFFD, which no token accepts, so they end as an ordinary refusal.
  std::u32string decoded = text::decode_utf8_replacing(raw);
  std::u32string mapped;
  mapped.reserve(decoded.size() + 4);
  for (char32_t c : decoded) {
    switch (c) {
      case U'\u00b2': mapped += U"^2"; break;
      case U'\u00b3': mapped += U"^3"; break;
      case U'\u00b7':
      case U'\u22c5': mapped += U'*'; break;
      case U'\u2212': mapped += U'-'; break;
      default: mapped += c;
    }
  }
  std::u32string out;
  out.reserve(mapped.size());
  // Works on the mapped text, pairing stars from the left: "m**2" becomes "m^2", and "***" becomes
  // "^*".
  for (std::size_t i = 0; i < mapped.size(); ++i) {
    if (mapped[i] == U'*' && i + 1 < mapped.size() && mapped[i + 1] == U'*') {
      out += U'^';
      ++i;
    } else {
      out += mapped[i];
    }
  }
  return out;
}

std::size_t skip_digits(std::u32string_view s, std::size_t i) {
  while (i < s.size() && is_ascii_digit(s[i])) ++i;
  return i;
}

std::size_t skip_spaces(std::u32string_view s, std::size_t i) {
  while (i < s.size() && text::is_white_space(s[i])) ++i;
  return i;
}

// An exponent starting at the "^" at `i`; on success `end` is past it and `text` holds the
// rational without "^", parentheses and blanks.
bool read_exponent(std::u32string_view s, std::size_t i, std::size_t& end, std::u32string& text) {
  std::size_t j = i + 1;
  // The parenthesised form takes an integer or a fraction, with blanks around the numbers: "^( -1
  // / 2 )" leaves "-1/2" in `text`. The minus must touch its digits, and the denominator takes no
  // sign. The pieces are appended, so `text` has to come in empty.
  if (j < s.size() && s[j] == U'(') {
    j = skip_spaces(s, j + 1);
    if (j < s.size() && s[j] == U'-') text += s[j++];
    std::size_t digits = skip_digits(s, j);
    if (digits == j) return false;
    text += s.substr(j, digits - j);
    j = skip_spaces(s, digits);
    if (j < s.size() && s[j] == U'/') {
      j = skip_spaces(s, j + 1);
      digits = skip_digits(s, j);
      if (digits == j) return false;
      text += U'/';
      text += s.substr(j, digits - j);
      j = skip_spaces(s, digits);
    }
    if (j >= s.size() || s[j] != U')') return false;
    end = j + 1;
    return true;
  }
  std::size_t start = j;
  if (j < s.size() && s[j] == U'-') ++j;
  std::size_t digits = skip_digits(s, j);
  if (digits == j) return false;
  j = digits;
  // A point belongs to the number only when a digit follows: "2.5" is taken whole, while "2." ends
  // before the point, which tokenize then refuses. A "/" is not taken here, so "m^2/s" still
  // divides by s.
  if (j + 1 < s.size() && s[j] == U'.' && is_ascii_digit(s[j + 1])) j = skip_digits(s, j + 1);
  text = std::u32string(s.substr(start, j - start));
  end = j;
  return true;
}

// Cuts the text from left to right and gives false at the first character that fits no token;
// `tokens` may then be partly filled. The order of the tokens is left to UnitReader.
bool tokenize(std::u32string_view s, std::vector<Token>& tokens) {
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t c = s[i];
    if (text::is_white_space(c)) {
      ++i;
      continue;
    }
    switch (c) {
      case U'(': tokens.push_back({TokenKind::Open, {}}); ++i; continue;
      case U')': tokens.push_back({TokenKind::Close, {}}); ++i; continue;
      case U'*': tokens.push_back({TokenKind::Times, {}}); ++i; continue;
      case U'/': tokens.push_back({TokenKind::Divide, {}}); ++i; continue;
      case U'%': tokens.push_back({TokenKind::Name, "%"}); ++i; continue;
      default: break;
    }
    if (c == U'1') {
      // A lone one only: "10/s" and "1m" are numbers with units, not units.
      if (i + 1 < s.size()) {
        char32_t next = s[i + 1];
        // Only the very next character counts: "1 m" passes here as two tokens, and
        // UnitReader::read refuses it because no operator joins them.
        if (text::is_unicode_alphanumeric(next) || next == U'.' || next == U'_') return false;
      }
      tokens.push_back({TokenKind::One, {}});
      ++i;
      continue;
    }
    if (c == U'^') {
      std::size_t end = 0;
      std::u32string text;
      if (!read_exponent(s, i, end, text)) return false;
      // Before "::" only namespaces, types and templates are looked up, so text::encode_utf8 still
      // names the namespace although a local `text` is in scope.
      tokens.push_back({TokenKind::Exponent, text::encode_utf8(text)});
      i = end;
      continue;
    }
    if (is_name_char(c)) {
      std::size_t j = i;
      while (j < s.size() && is_name_char(s[j])) ++j;
      // The whole run of name characters is one token; splitting off a prefix waits until
      // resolve_name can look it up.
      tokens.push_back({TokenKind::Name, text::encode_utf8(s.substr(i, j - i))});
      i = j;
      continue;
    }
    return false;
  }
  return true;
}

// Recursive descent over the tokens, with `pos_` as the shared cursor: each successful read leaves
// it just past what it took, and a failure is handed straight up. An instance reads once, since
// `pos_` is not reset. `original_` is a view used in messages, so the caller's text must outlive
// the reader.
class UnitReader {
 public:
  UnitReader(std::string_view original, std::vector<Token> tokens)
      : original_(original), tokens_(std::move(tokens)) {}

  UnitParse read() {
    UnitParse term = read_term();
    if (!term.ok()) return term;
    // Tokens left over mean that something did not join up, as in "m s", "m)" or "m^2^3".
    if (pos_ != tokens_.size()) return not_a_unit();
    return term;
  }

 private:
  UnitParse fail(std::string message) { return UnitParse{std::nullopt, std::move(message)}; }
  UnitParse not_a_unit() { return fail(std::string(kNotAUnit) + std::string(original_)); }

  UnitParse read_term() {
    UnitParse left = read_factor();
    if (!left.ok()) return left;
    // Operators group from the left with equal rank: "a/b*c" is (a/b)*c, and a divisor of several
    // names needs parentheses.
    while (pos_ < tokens_.size() &&
           (tokens_[pos_].kind == TokenKind::Times || tokens_[pos_].kind == TokenKind::Divide)) {
      bool divide = tokens_[pos_].kind == TokenKind::Divide;
      ++pos_;
      UnitParse right = read_factor();
      if (!right.ok()) return right;
      // Even "1" times an offset unit is refused; an offset unit stands only alone, in parentheses
      // or not.
      if (left.value->offset != 0 || right.value->offset != 0) {
        return fail("an offset unit cannot be combined with another unit");
      }
      UnitValue combined;
      for (std::size_t d = 0; d < kDimensionCount; ++d) {
        const Rational& a = left.value->exponents[d];
        const Rational& b = right.value->exponents[d];
        auto sum = divide ? rational_sub(a, b) : rational_add(a, b);
        if (!sum) return not_a_unit();
        combined.exponents[d] = *sum;
      }
      // Dimension exponents add or subtract while scales multiply or divide: 1000 divided by 3600
      // gives about 0.278.
      combined.scale = divide ? left.value->scale / right.value->scale : left.value->scale * right.value->scale;
      combined.offset = 0;
      left.value = combined;
    }
    return left;
  }

  UnitParse read_factor() {
    if (pos_ == tokens_.size()) return not_a_unit();
    // The reference stays valid while `pos_` moves and through the recursion, because tokens_ does
    // not change after construction.
    const Token& token = tokens_[pos_];
    UnitParse primary;
    switch (token.kind) {
      case TokenKind::Close:
      case TokenKind::Times:
      case TokenKind::Divide:
      case TokenKind::Exponent:
        return not_a_unit();
      case TokenKind::One:
        ++pos_;
        // The defaults of UnitValue have to be the neutral ones (zero exponents, scale 1, offset
        // 0) for "1/s" to come out as the inverse of s.
        primary.value = UnitValue{};
        break;
      case TokenKind::Open: {
        ++pos_;
        primary = read_term();
        if (!primary.ok()) return primary;
        if (pos_ == tokens_.size() || tokens_[pos_].kind != TokenKind::Close) {
          return fail("unbalanced parenthesis");
        }
        ++pos_;
        break;
      }
      case TokenKind::Name:
        ++pos_;
        primary = resolve_name(token.text);
        if (!primary.ok()) return primary;
        break;
    }
    // The exponent applies to the whole primary, so "(m/s)^2" squares both names. Just one is
    // taken; a second is left over for read() to refuse.
    if (pos_ < tokens_.size() && tokens_[pos_].kind == TokenKind::Exponent) {
      auto power = parse_rational(tokens_[pos_].text);
      ++pos_;
      if (!power) return not_a_unit();
      if (primary.value->offset != 0) return fail("an offset unit cannot be raised to a power");
      auto raised = scale_unit_exponents(*primary.value, *power);
      if (!raised) return not_a_unit();
      // scale_unit_exponents leaves the scale as it was, so it is raised here: a scale of 1000 to
      // the power 2 gives 1e6, and 4 to the power 1/2 gives 2.
      raised->scale = std::pow(primary.value->scale,
                               static_cast<double>(power->num) / static_cast<double>(power->den));
      primary.value = raised;
    }
    return primary;
  }

  UnitParse resolve_name(const std::string& name) {
    // Whole names are tried before any prefix is split off, so a unit whose name could also be
    // read as prefix plus unit keeps its own meaning. Extra units are found by whole name only and
    // take no prefix.
    if (const BaseUnit* row = find_base_unit(name)) return UnitParse{from_row(*row, 1.0), {}};
    if (auto extra = find_extra_unit(name)) return UnitParse{extra, {}};
    std::u32string chars = text::decode_utf8_replacing(name);
    // Decoded first because a prefix is one character, not one byte (the micro sign takes two). At
    // least two characters are needed so that a name remains after the prefix.
    if (chars.size() >= 2) {
      if (auto factor = prefix_factor(chars[0])) {
        const BaseUnit* row = find_base_unit(text::encode_utf8(std::u32string_view(chars).substr(1)));
        if (row && row->prefixable) return UnitParse{from_row(*row, *factor), {}};
      }
    }
    return fail("unknown unit: " + name);
  }

  static UnitValue from_row(const BaseUnit& row, double prefix) {
    UnitValue unit;
    // The table's exponents are whole numbers, hence the denominator 1. The offset keeps
    // UnitValue's default.
    for (std::size_t d = 0; d < kDimensionCount; ++d) unit.exponents[d] = Rational{row.exponents[d], 1};
    unit.scale = prefix * row.scale;
    return unit;
  }

  std::string_view original_;
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

}  // namespace

UnitParse parse_unit(std::string_view text) {
  std::u32string normalized = normalize(text);
  std::u32string_view trimmed = text::trim_white_space(normalized);
  // The limit counts characters after normalising and trimming: "m²" counts as three, being "m^2"
  // by now.
  if (trimmed.empty() || trimmed.size() > kUnitTextMaxChars) return UnitParse{std::nullopt, "empty or oversized unit"};
  std::vector<Token> tokens;
  if (!tokenize(trimmed, tokens)) return UnitParse{std::nullopt, std::string(kNotAUnit) + std::string(text)};
  // The reader gets the text as it was typed, so that its messages quote that and not the
  // normalised form.
  return UnitReader(text, std::move(tokens)).read();
}

// Multiplies the dimension exponents alone; scale and offset are copied, and a caller raising a
// unit to a power must set the scale itself. One product that cannot be formed makes the whole
// result empty.
std::optional<UnitValue> scale_unit_exponents(const UnitValue& unit, Rational r) {
  UnitValue out = unit;
  for (auto& e : out.exponents) {
    auto product = rational_mul(e, r);
    if (!product) return std::nullopt;
    e = *product;
  }
  return out;
}

}  // namespace qv
