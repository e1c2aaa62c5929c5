// Exact rationals read from text, in the forms Python's fractions.Fraction accepts from a string:
// a ratio "p/q" or a decimal with an optional exponent, each with an optional sign and white space
// around. Decimals are read exactly, never through a double.
#pragma once

#include <gmpxx.h>

#include <string_view>

#include "py/py.hpp"

namespace qv {

enum class FractionTextStatus {
  Ok,
  Invalid,            // fits neither form
  ZeroDenominator,    // "p/0"
  ExponentTooLarge,   // the decimal power lies beyond plus or minus 100,000
};

// Reads text into out (reduced, positive denominator) when the status is Ok; out is unspecified
// otherwise.
FractionTextStatus read_fraction_text(std::string_view text, mpq_class& out);

// The rational a text denotes, or Value "Invalid literal for Fraction: '...'", ZeroDivision, or
// Unsupported "a decimal exponent beyond 100000".
PyResultOf<mpq_class> fraction_from_text(std::string_view text);

}  // namespace qv
