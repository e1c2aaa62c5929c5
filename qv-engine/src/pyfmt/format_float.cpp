// Doubles by a format spec. A spec with a width, an alignment or a space sign is formatted in two
// stages (an inner spec, then padding); every other spec, readable or not, is read directly from
// its text. Digits always come from the correctly rounded conversions of std::to_chars.
#include <charconv>
#include <cmath>

#include "pyfmt/float_internal.hpp"
#include "pyfmt/pyfmt.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

using text::is_ascii_digit;

// The digits of a precision part ".N" or ".+N"; nothing for any other text. A value too large
// for 64 bits reads as the largest one (it is refused or clamped anyway).
std::optional<std::uint64_t> read_precision_part(std::string_view part) {
  if (part.size() < 2 || part[0] != '.') return std::nullopt;
  std::size_t pos = 1;
  if (part[pos] == '+') ++pos;
  if (pos >= part.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; pos < part.size(); ++pos) {
    if (!is_ascii_digit(part[pos])) return std::nullopt;
    auto digit = static_cast<std::uint64_t>(part[pos] - '0');
    value = value > (~std::uint64_t(0) - digit) / 10 ? ~std::uint64_t(0) : value * 10 + digit;
  }
  return value;
}

// Clamps a precision to a cap, noting whether it went beyond.
unsigned capped(std::uint64_t precision, std::uint64_t cap, bool& too_big) {
  if (precision > cap) {
    too_big = true;
    return static_cast<unsigned>(cap);
  }
  return static_cast<unsigned>(precision);
}

// Exponent form with `decimals` digits after the point: 1.500000e+05.
std::string exponent_text(double x, unsigned decimals) {
  if (!std::isfinite(x)) return format_significant(x, 6);
  std::string buf(static_cast<std::size_t>(decimals) + 32, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific,
                           static_cast<int>(decimals));
  buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
  return buf;
}

// Formats by a spec read straight from its text.
FloatText format_direct(double x, std::string_view spec) {
  FloatText out;
  bool plus = false;
  bool grouping = false;
  std::size_t pos = 0;
  if (pos < spec.size() && spec[pos] == '+') {
    plus = true;
    ++pos;
  }
  if (pos < spec.size() && spec[pos] == ',') {
    grouping = true;
    ++pos;
  }
  std::string_view rest = spec.substr(pos);
  std::size_t type_pos = 0;
  while (type_pos < rest.size() && !text::is_ascii_letter(rest[type_pos]) && rest[type_pos] != '%') ++type_pos;
  std::string_view type = rest.substr(type_pos);
  std::optional<std::uint64_t> precision = read_precision_part(rest.substr(0, type_pos));

  auto decimals = [&](std::uint64_t fallback) {
    return capped(precision.value_or(fallback), kMaxFormatDecimals, out.precision_too_big);
  };
  auto significant = [&](std::uint64_t fallback) {
    return capped(precision.value_or(fallback), kMaxFormatSignificant, out.precision_too_big);
  };

  const char t = type.size() == 1 ? text::ascii_lower(type[0]) : 0;
  if (type.empty()) {
    out.text = format_significant(x, significant(12));
    if (grouping) out.text = group_thousands(out.text);
  } else if (t == 'g') {
    out.text = format_significant(x, significant(6));
    if (grouping) out.text = group_thousands(out.text);
  } else if (t == 'f') {
    out.text = fixed_text(x, decimals(6), grouping);
  } else if (t == '%') {
    out.text = fixed_text(x * 100.0, decimals(6), grouping) + "%";
  } else if (t == 'e') {
    out.text = exponent_text(x, decimals(6));
  } else {
    out.text = float_repr(x);
  }
  if (plus && (out.text.empty() || out.text[0] != '-')) out.text.insert(0, 1, '+');
  return out;
}

}  // namespace

FloatText format_float_text(double x, std::string_view spec_text) {
  if (spec_text.empty()) return {float_repr(x), false};
  std::optional<FormatSpec> spec = parse_format_spec(spec_text);
  if (!spec || (spec->width == 0 && spec->align == 0 && spec->sign != ' ')) return format_direct(x, spec_text);

  std::string inner;
  if (spec->sign == '+') inner += '+';
  if (spec->grouping != 0) inner += spec->grouping;
  if (spec->precision_given) inner += "." + std::to_string(spec->precision);
  inner += spec->type;
  FloatText stage = format_float_text(x, inner);

  std::string_view text = stage.text;
  std::string_view sign = spec->sign == ' ' ? " " : "";
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    sign = text.substr(0, 1);
    text.remove_prefix(1);
  }
  return {pad_to_width(*spec, sign, "", text, '>'), stage.precision_too_big};
}

std::string format_float(double x, std::string_view spec) { return format_float_text(x, spec).text; }

std::string fixed_text(double x, std::uint64_t decimals, bool grouping) {
  if (!std::isfinite(x)) return format_significant(x, 6);
  if (decimals > kMaxFormatDecimals) decimals = kMaxFormatDecimals;
  // At most 309 integer digits, a sign, a point and the decimals.
  std::string buf(static_cast<std::size_t>(decimals) + 320, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed,
                           static_cast<int>(decimals));
  buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
  return grouping ? group_thousands(buf) : buf;
}

}  // namespace qv
