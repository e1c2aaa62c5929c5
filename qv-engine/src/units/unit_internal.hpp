// Private to the units module: checked rational arithmetic, the name tables and the character
// classes of unit texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "units/units.hpp"

namespace qv::units_detail {

// num/den in lowest terms with the sign on the numerator; nothing for a zero denominator or when
// the reduced pair leaves 64 bits (-9223372036854775808/-1).
std::optional<Rational> make_rational(std::int64_t num, std::int64_t den);
// Exact results reduced to lowest terms; nothing when the result leaves 64 bits.
std::optional<Rational> rational_add(Rational a, Rational b);
std::optional<Rational> rational_sub(Rational a, Rational b);
std::optional<Rational> rational_mul(Rational a, Rational b);

const BaseUnit* find_base_unit(std::string_view name);
// The five further names for degrees and turns; none takes a prefix.
std::optional<UnitValue> find_extra_unit(std::string_view name);
// The factor of an SI prefix character, or nothing.
std::optional<double> prefix_factor(char32_t c);

}  // namespace qv::units_detail
