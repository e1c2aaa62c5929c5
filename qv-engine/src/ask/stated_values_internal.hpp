// The values written in a question: lists, and the units after a number.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ask/ask.hpp"
#include "coerce/coerce.hpp"
#include "json/json.hpp"
#include "units/units.hpp"

namespace qv::ask {

// A list written in a question ("[1, 2]", "(1, 2)", "[+5, .5,]"): a JSON array of numbers or such
// arrays, at most three levels deep and 2000 elements an array; nothing for anything else.
std::optional<RawInput> read_stated_value(std::string_view text);
bool stated_values_close(const Json& a, const Json& b);

struct UnitReading {
  std::string text;         // the unit as written, factors written apart kept apart by one blank
  std::size_t token_count;  // tokens after the number it covers (1 to kMaxUnitTokens)
  UnitValue unit;
};
inline constexpr std::size_t kMaxUnitTokens = 16;
// The longest run of at most 16 tokens after the number at `position` that reads as a unit. A
// blank ends the unit, except before a further factor with its own exponent ("M^-1 s^-1").
std::optional<UnitReading> read_unit_words(const Tokens& tokens, std::size_t position);
// The numbers the question writes in a unit of the dimension of `dimension` ("25 °C" and "300 K" of
// the kelvin's).
std::vector<std::size_t> numbers_of_dimension(const Tokens& tokens, const UnitValue& dimension);
// The numbers the question writes in a unit of molar concentration ("0.20 M", "0.10 mol/L").
std::vector<std::size_t> molar_concentrations(const Tokens& tokens);
// The first token after the number at `position` and the unit read after it.
std::size_t after_value(const Tokens& tokens, std::size_t position);
// Whether the point after the number at `position` closes it ("200. g"), rather than a sentence.
bool closing_decimal_point(const Tokens& tokens, std::size_t position);
// A unit written in a question: what `parse_unit` reads, M (mM) for mol/L (mmol/L), as chemistry
// questions write molar concentrations, exponents written "s⁻¹" or "s-1", factors written apart
// ("L mol^-1 s^-1"), and the torr.
UnitParse parse_question_unit(std::string_view text);
// The number token and the unit read after it as one input text that `parse_unit` reads and that
// gives the same SI value: the unit as written, or in the unit reader's notation (M as mol/L, "s⁻¹"
// as "s^-1", a blank between factors as "*"), a torr value in Pa, a molal "m" as mol/kg, a degree
// Fahrenheit in K (of a `difference` of temperatures, without the offset).
std::string stated_quantity_text(const Token& number, const UnitReading& unit, bool difference = false);
// Whether the number at `position` is a digit of a unit's exponent: after "^", a superscript sign,
// or a minus sign written right after a unit name ("s-1", "mol-1"). Such a number is never a value.
bool unit_exponent_digit(const Tokens& tokens, std::size_t position);
// Whether the mark of the standard state is written against the symbol at `i`: "E° = 0.80 V".
bool standard_mark_after(const Tokens& tokens, std::size_t i);
// Whether a unit with an exponent is written after the number at `position` (after the unit read
// there, if any) that the unit reader could not read: the number's unit is then not known.
bool unread_unit_after(const Tokens& tokens, std::size_t position, const std::optional<UnitReading>& unit);
// The doubt of a number whose rest the readers cannot read, so that its front is never taken for
// its value: a sign not read as one ("~92.2", "-,198.7"), a character shown as nothing that joins it
// to another piece of a number ("0" U+200B ".010"), a character the question box could not hold
// (U+FFFD), a digit-like character of another script written against it ("0.2１", "50٠", "2.1e-4½",
// "2.1e-4₅", a superscript), or a power of ten after it that did not join it ("1.8 x 10^-5.5").
std::optional<std::string> cut_number_doubt(const Tokens& tokens, std::size_t position);
// Whether the number at `position` is part of a chemical's name, never a value: the count of a group
// in a formula written against it ("Ba(OH)2", "(NH4)2SO4"), a locant ("1,2-dibromoethane") or a mass
// number ("carbon-14").
bool part_of_a_name(const Tokens& tokens, std::size_t position);
// Whether a number token is subnormal ("3e-320"), or reads as 0 while its digits are not all zero
// ("1e-400"): its value lies below the range of full-precision floats. Readers pass such a number on
// as written, never scaled to SI first, so that the solver refuses it as too small, quoting what the
// question wrote, rather than as a zero or a number it was not.
bool below_float_range(const Token& number);
// The tokens with every power of ten written out after a number's digits ("6.8 × 10^-4", "2.5*10^(3)",
// "1.0 × 10⁻¹⁴") joined into one number token written in e-notation ("6.8e-4"), so that the readers
// that place numbers read it as one value, not as an expression; and the half-life's symbol "t1/2"
// joined into one word, the output's symbol "t_half" as written "t1/2".
Tokens join_powers_of_ten(const Tokens& tokens);
bool same_dimension(const UnitValue& a, const UnitValue& b);
// Of a unit, or of a kind's dimension.
bool is_dimensionless(const std::array<Rational, kDimensionCount>& exponents);
bool is_dimensionless(const UnitValue& unit);
Json raw_input_to_json(const RawInput& input);

}  // namespace qv::ask
