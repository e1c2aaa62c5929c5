// Correctly rounded math functions, fast: each is evaluated in the x87 unit's 64-bit precision,
// whose transcendental instructions are taken to be within two units in the last place (of 64 bits)
// for the arguments given them here (twice what was measured), with a bound on the whole
// evaluation's error. When every value within
// that bound rounds to the same double, that double is the correctly rounded result; otherwise
// (a result within the bound of a rounding boundary, about one call in a hundred) the function
// answers nothing and the caller computes the value exactly (MPFR). Arguments whose result is zero,
// subnormal, infinite or NaN, or lies outside the domain, are left to the caller too.
//
// The Windows build's libm replacements use them; every x86-64 build compiles them so that the
// tests compare them with MPFR on Debian too. Elsewhere they always answer nothing.
#pragma once

#include <optional>

namespace qv::x87 {

std::optional<double> sin(double x);
std::optional<double> cos(double x);
std::optional<double> tan(double x);
std::optional<double> asin(double x);
std::optional<double> acos(double x);
std::optional<double> atan(double x);
std::optional<double> atan2(double y, double x);
std::optional<double> asinh(double x);
std::optional<double> acosh(double x);
std::optional<double> atanh(double x);
std::optional<double> expm1(double x);
std::optional<double> hypot(double x, double y);
std::optional<double> pow(double x, double y);

}  // namespace qv::x87
