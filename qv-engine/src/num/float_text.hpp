// Text of doubles shared by the whole engine: Python's repr of a float, which is also the form
// every JSON number made from a double takes.
#pragma once

#include <string>

namespace qv {

// Python's repr of a double: the shortest decimal text that reads back as the same double,
// positional for decimal exponents -4..15 and exponent form ("1e+16", "1.5e-07") otherwise;
// "nan", "inf", "-inf", "0.0", "-0.0" for the special values.
std::string float_repr(double x);
// The same text appended to `out`.
void append_float_repr(double x, std::string& out);

}  // namespace qv

namespace qv {

// A double with n significant digits, like C's and Python's "g" conversion without the alternate
// form: correctly rounded (ties to even), exponent form when the decimal exponent is below -4 or at
// least n, trailing zeros dropped. A count of 0 counts as 1; counts up to 65,536 are supported.
// "nan", "inf", "-inf", "0" and "-0" for the special values.
std::string format_significant(double x, unsigned n);

}  // namespace qv
