// Integers by a format spec: bases, the character presentation, grouping, sign and prefix.
#include <algorithm>
#include <charconv>

#include "num/bignum.hpp"
#include "pyfmt/pyfmt.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// Formats an integer given as a sign flag and a magnitude, ending in finished text, an error
// message or a fallback result that carries no text. The presentation type picks the base, the
// digits are made from the magnitude alone and then grouped, and sign and prefix stay separate
// until the final padding.
IntFormatResult int_text(std::string text) { return {IntFormatResult::Outcome::Text, std::move(text)}; }
IntFormatResult int_error(std::string message) { return {IntFormatResult::Outcome::Error, std::move(message)}; }
IntFormatResult float_fallback() { return {IntFormatResult::Outcome::FloatFallback, {}}; }

// Puts `separator` between groups of `size` digits counted from the right.
std::string group_digits(const std::string& digits, char separator, std::size_t size) {
  std::string out;
  out.reserve(digits.size() + digits.size() / size);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Seven digits in groups of three get a separator before indexes 1 and 4, so 1234567 becomes
    // 1,234,567. Testing i > 0 keeps 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % size == 0) out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace

IntFormatResult format_int(bool negative, const mpz_class& magnitude, std::string_view spec_text) {
  std::optional<FormatSpec> parsed = parse_format_spec(spec_text);
  if (!parsed) return float_fallback();
  const FormatSpec& spec = *parsed;

  int base = 10;
  bool upper = false;
  const std::string& type = spec.type;
  if (type.empty() || type == "d" || type == "n") {
    base = 10;
  } else if (type == "b") {
    base = 2;
  } else if (type == "o") {
    base = 8;
  } else if (type == "x") {
    base = 16;
  } else if (type == "X") {
    base = 16;
    upper = true;
  } else if (type == "c") {
    // Surrogates are refused because UTF-8 cannot encode them, and the upper bound makes the
    // narrowing by get_ui below lossless.
    if (negative || magnitude >= 0x110000 || (magnitude >= 0xD800 && magnitude <= 0xDFFF)) {
      return int_error("%c arg not in range(0x110000)");
    }
    char ch[text::kMaxUtf8Length];
    const std::size_t length = text::write_utf8(ch, static_cast<char32_t>(magnitude.get_ui()));
    return int_text(pad_to_width(spec, "", "", std::string_view(ch, length), '<'));
  } else {
    return float_fallback();
  }

  // Tested only after the type is chosen, so a spec such as .2f has already left through the float
  // fallback instead of failing here.
  if (spec.precision_given) return int_error("Precision not allowed in integer format specifier");
  if (spec.grouping == ',' && base != 10) return int_error("Cannot specify ',' with '" + type + "'.");

  std::string digits;
  if (fits_uint64(magnitude.get_mpz_t())) {
    // Base 2 needs the most room, 64 digits for a 64-bit value, so the conversion cannot run out
    // of space and its error code needs no check.
    char buf[72];
    auto res = std::to_chars(buf, buf + sizeof buf, get_uint64(magnitude.get_mpz_t()), base);
    digits.assign(buf, res.ptr);
  } else if (base == 10) {
    PyResultOf<std::string> decimal = bigint_to_decimal(magnitude);
    if (!decimal.ok()) return int_error(std::move(decimal).error().message);
    digits = std::move(decimal).value();
  } else {
    digits = magnitude.get_str(base);
  }
  if (upper) {
    // Both to_chars and get_str give lowercase hex digits, so one pass serves either path.
    std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
      return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    });
  }
  // Grouping comes before sign and prefix are joined, so neither counts as a digit: 255 in base 2
  // with '_' gives 1111_1111.
  if (spec.grouping != 0) digits = group_digits(digits, spec.grouping, base == 10 ? 3 : 4);

  std::string_view sign = negative ? "-" : spec.sign == ' ' ? " " : spec.sign == '+' ? "+" : "";
  std::string_view prefix;
  if (spec.alternate) {
    if (type == "b") prefix = "0b";
    if (type == "o") prefix = "0o";
    if (type == "x") prefix = "0x";
    if (type == "X") prefix = "0X";
  }
  return int_text(pad_to_width(spec, sign, prefix, digits, '>'));
}

}  // namespace qv
