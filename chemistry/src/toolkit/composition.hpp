// Percent compositions typed by the user and formula texts written from element counts.
#pragma once

#include "toolkit/script.hpp"

namespace chem {

// {symbol: percentage} in the order of the text, from pairs such as "C 40.0, H 6.71, O 53.3" (a
// symbol, optional ":" or "=", an unsigned decimal), or {symbol: mass in g} from masses such as
// "C 2.40 g, H 0.403 g" (g or mg after each number); between the pairs only commas, semicolons,
// blanks, "%" and the word "and", and a full stop may end the text. Value errors: a sign, a decimal
// comma, fewer than two pairs, any other text left unread (named), masses mixed with percentages,
// an element given twice, a value not above 0; the element reader's error for a symbol that names
// no element.
Py parse_percentages(const PyValue& text);

// {symbol: half a unit in the last written digit of its value, in the unit parse_percentages
// reads it in} ("6.71" gives 0.005, "40" gives 0.5, "403 mg" 0.0005 g): how precisely each value
// was given. For a text parse_percentages accepts.
Py percentage_steps(const PyValue& text);

// The formula text of the counts in the given order: "C6H12O6"; a count of 1 is left out and a
// missing or zero count skips its element.
Py formula_from_counts(const PyValue& order, const PyValue& counts);

}  // namespace chem
