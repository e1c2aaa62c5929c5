// Python's format-specification mini-language: format(value, spec) and the fields of f-strings.
// Ints, big ints, floats, complex numbers and Fractions are formatted by a spec; every other kind
// accepts only the empty spec, which gives its str(). Widths, fills and lengths count Unicode
// characters.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "py/py.hpp"

namespace qv {

// Widths above kMaxFormatWidth (py/py.hpp, which str methods share) make a spec unreadable.
// Largest precision the fixed, exponent and percent presentations (and an exact Fraction .Nf)
// write; one more significant digit is allowed for the general forms. Beyond these format()
// refuses with Value "precision too big" rather than building an enormous text.
inline constexpr std::uint64_t kMaxFormatDecimals = 65535;
inline constexpr std::uint64_t kMaxFormatSignificant = 65536;

struct FormatSpec {
  bool precision_given = false;
  std::uint64_t precision = 0;
  std::string type;        // at most one character, possibly empty
  std::uint64_t width = 0;  // 0 when none
  std::string fill = " ";  // one character, UTF-8
  char sign = '-';         // '-', '+' or ' '
  char align = 0;          // '<', '=', '>', '^', or 0 when none
  char grouping = 0;       // ',' or '_', or 0 when none
  bool alternate = false;  // '#'
  bool zero_pad = false;   // '0'
};

// format(value, spec).
PyResult py_format(const PyValue& value, std::string_view spec);

// Reads a format spec by Python's grammar; nothing when it is unreadable.
std::optional<FormatSpec> parse_format_spec(std::string_view spec);

struct [[nodiscard]] IntFormatResult {
  enum class Outcome { Text, Error, FloatFallback };
  Outcome outcome = Outcome::Text;
  std::string text;  // the formatted text, or the error message
};

// An integer given as its sign and magnitude. FloatFallback when the format spec is not an integer
// spec (unreadable, or a float presentation type).
IntFormatResult format_int(bool negative, const mpz_class& magnitude, std::string_view spec);

// A double by a spec; never fails. Precisions beyond the supported range are clamped here;
// py_format refuses them before.
std::string format_float(double x, std::string_view spec);

// Fixed-point text of x with `decimals` digits after the point, correctly rounded (ties to even);
// "nan", "inf", "-inf" for the specials.
std::string fixed_text(double x, std::uint64_t decimals, bool grouping);

// The text with ',' between groups of three digits of its leading digit run (after a '-').
std::string group_thousands(std::string_view text);

// sign + prefix + body, filled to the format spec's width by its fill and alignment (or the default).
std::string pad_to_width(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                         std::string_view body, char default_align);

}  // namespace qv
