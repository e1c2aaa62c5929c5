// Reading a format spec, and the filling and grouping every presentation shares.
#include "text/text.hpp"
#include "pyfmt/pyfmt.hpp"

namespace qv {

namespace {

bool is_align_char(char32_t c) { return c == '<' || c == '=' || c == '>' || c == '^'; }

using text::is_ascii_digit;

// Reads a run of ASCII digits at pos; nothing when the value does not fit 64 bits.
std::optional<std::uint64_t> read_digits(std::string_view s, std::size_t& pos) {
  // An empty run reads as 0, which is how a spec without a width gets width 0. After an overflow
  // the loop still consumes the remaining digits, and the wrapped value is discarded.
  std::uint64_t value = 0;
  bool overflow = false;
  while (pos < s.size() && is_ascii_digit(s[pos])) {
    auto digit = static_cast<std::uint64_t>(s[pos] - '0');
    if (value > (~std::uint64_t(0) - digit) / 10) overflow = true;
    value = value * 10 + digit;
    ++pos;
  }
  if (overflow) return std::nullopt;
  return value;
}

}  // namespace

std::optional<FormatSpec> parse_format_spec(std::string_view s) {
  FormatSpec spec;
  std::size_t pos = 0;

  // Fill and alignment: a second character that aligns makes the first one the fill.
  if (!s.empty()) {
    std::size_t after_first = 0;
    char32_t first = text::next_char(s, after_first);
    // The second character is tested before the first, so "<<5" means fill '<' with alignment '<'.
    // after_first is a byte offset, which keeps a fill of several UTF-8 bytes whole.
    if (after_first < s.size() && is_align_char(static_cast<unsigned char>(s[after_first]))) {
      spec.fill = std::string(s.substr(0, after_first));
      spec.align = s[after_first];
      pos = after_first + 1;
    } else if (is_align_char(first)) {
      spec.align = static_cast<char>(first);
      pos = 1;
    }
  }
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-' || s[pos] == ' ')) spec.sign = s[pos++];
  if (pos < s.size() && s[pos] == 'z') ++pos;
  if (pos < s.size() && s[pos] == '#') {
    spec.alternate = true;
    ++pos;
  }
  // This zero is taken before the width is read: "010" is zero padding with width 10.
  if (pos < s.size() && s[pos] == '0') {
    spec.zero_pad = true;
    ++pos;
  }
  std::optional<std::uint64_t> width = read_digits(s, pos);
  if (!width || *width > kMaxFormatWidth) return std::nullopt;
  spec.width = *width;
  if (pos < s.size() && (s[pos] == ',' || s[pos] == '_')) spec.grouping = s[pos++];
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    // read_digits would accept an empty run as 0, so the digit after the point is demanded here.
    if (pos >= s.size() || !is_ascii_digit(s[pos])) return std::nullopt;
    std::optional<std::uint64_t> precision = read_digits(s, pos);
    if (!precision) return std::nullopt;
    spec.precision_given = true;
    spec.precision = *precision;
  }
  std::string_view rest = s.substr(pos);
  // Only the length of the type is checked. Whether the character names a known presentation is
  // left to the code that uses the spec.
  if (text::count_chars_unchecked(rest) > 1) return std::nullopt;
  spec.type = std::string(rest);

  // An explicit alignment wins over the zero: "<05" keeps '<' and the space fill, while "05" gets
  // fill '0' placed after the sign.
  if (spec.zero_pad && spec.align == 0) {
    spec.fill.assign(1, '0');
    spec.align = '=';
  }
  return spec;
}

std::string pad_to_width(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                         std::string_view body, char default_align) {
  // Length is counted in characters to compare with the width, while the reservations below count
  // bytes. Text that already fills the width is never cut.
  std::size_t length =
      text::count_chars_unchecked(sign) + text::count_chars_unchecked(prefix) + text::count_chars_unchecked(body);
  std::string out;
  if (length >= spec.width) {
    out.reserve(sign.size() + prefix.size() + body.size());
    out.append(sign).append(prefix).append(body);
    return out;
  }
  // The early return above guarantees length < width, so this subtraction cannot wrap.
  std::size_t missing = static_cast<std::size_t>(spec.width) - length;
  out.reserve(sign.size() + prefix.size() + body.size() + missing * spec.fill.size());
  auto fill = [&](std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out += spec.fill;
  };
  switch (spec.align != 0 ? spec.align : default_align) {
    case '<':
      out.append(sign).append(prefix).append(body);
      fill(missing);
      break;
    // The fill goes between the prefix and the digits: "0x" and "ff" at width 6 with fill '0' give
    // "0x00ff".
    case '=':
      out.append(sign).append(prefix);
      fill(missing);
      out.append(body);
      break;
    // An odd remainder goes to the right: 3 missing characters are split into 1 before and 2
    // after.
    case '^':
      fill(missing / 2);
      out.append(sign).append(prefix).append(body);
      fill(missing - missing / 2);
      break;
    default:  // '>'
      fill(missing);
      out.append(sign).append(prefix).append(body);
      break;
  }
  return out;
}

std::string group_thousands(std::string_view text) {
  std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  std::size_t end = start;
  while (end < text.size() && is_ascii_digit(text[end])) ++end;
  std::size_t run = end - start;
  std::string out;
  out.reserve(text.size() + run / 3);
  out.append(text.substr(0, start));
  for (std::size_t i = 0; i < run; ++i) {
    // A comma precedes a digit when the digits left, itself included, are a multiple of three. In
    // "-1234567" that happens at i = 1 and i = 4, giving "-1,234,567".
    if (i > 0 && (run - i) % 3 == 0) out += ',';
    out += text[start + i];
  }
  // What follows the leading digits, such as a point and decimals, is copied without grouping.
  out.append(text.substr(end));
  return out;
}

}  // namespace qv
