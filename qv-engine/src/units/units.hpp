// The unit reader: a unit text ("kPa", "J/(mol*K)", "m/s**2", "°C") becomes the dimension as eight
// exact rational exponents, a factor to SI and an offset to SI. The table of names is closed and
// small; exponents come from user text, so all rational arithmetic on them is checked and a text
// whose exponents leave 64 bits is refused like any other text that is not a unit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// An exact exponent: numerator and positive denominator in lowest terms; zero is 0/1.
struct Rational {
  std::int64_t num = 0;
  std::int64_t den = 1;
  bool operator==(const Rational&) const = default;
};

// The base dimensions, in the order of `UnitValue::exponents`.
enum class Dimension : std::uint8_t {
  Mass,
  Length,
  Time,
  Current,
  Temperature,
  Amount,
  LuminousIntensity,
  Angle,
};
inline constexpr std::size_t kDimensionCount = 8;

struct UnitValue {
  std::array<Rational, kDimensionCount> exponents{};
  // A number given in this unit is number * scale + offset in SI; the offset is applied only to
  // quantities that are not differences (10 °C is 283.15 K, a rise of 10 °C is 10 K).
  double scale = 1.0;
  double offset = 0.0;

  const Rational& exponent(Dimension d) const { return exponents[static_cast<std::size_t>(d)]; }
  bool operator==(const UnitValue&) const = default;
};

// One row of the base-unit table.
struct BaseUnit {
  std::string_view name;  // UTF-8, matched byte for byte
  std::array<std::int8_t, kDimensionCount> exponents;
  double scale;
  bool prefixable;  // whether an SI prefix may stand before the name
};

// The 49 base units, in table order.
std::span<const BaseUnit> base_units();

// What `parse_unit` gives: the unit, or one of the messages below.
struct [[nodiscard]] UnitParse {
  std::optional<UnitValue> value;
  std::string error;
  bool ok() const { return value.has_value(); }
};

// Longest unit text, in characters after normalisation and trimming.
inline constexpr std::size_t kUnitTextMaxChars = 60;

// Reads a unit text. Errors: "empty or oversized unit", "not a unit: {text}",
// "unknown unit: {name}", "unbalanced parenthesis", "an offset unit cannot be combined with
// another unit", "an offset unit cannot be raised to a power".
UnitParse parse_unit(std::string_view text);

// An exact rational from "7", "-3/6", "2.50", ".5"; nothing for anything else (exponent forms,
// zero denominators, values beyond 64 bits).
std::optional<Rational> parse_rational(std::string_view text);

// The unit with every exponent multiplied by r; scale and offset unchanged. Nothing when an
// exponent leaves 64 bits.
std::optional<UnitValue> scale_unit_exponents(const UnitValue& unit, Rational r);

}  // namespace qv
