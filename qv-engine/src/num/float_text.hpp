// Text of doubles shared by the whole engine: Python's repr of a float, which is also the form
// every JSON number made from a double takes.
#pragma once

#include <string>

namespace qv {

// Python's repr of a double: the shortest decimal text that reads back as the same double,
// positional for decimal exponents -4..15 and exponent form ("1e+16", "1.5e-07") otherwise;
// "nan", "inf", "-inf", "0.0", "-0.0" for the special values.
std::string float_repr(double x);

}  // namespace qv
