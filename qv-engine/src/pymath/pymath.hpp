// The runtime's math module: math.name(x) for one-argument functions, with Python's domain and
// range rules around the C math library, exact integer results for floor, ceil and trunc,
// logarithms of integers beyond the float range, and gamma and lgamma by Lanczos' formula.
#pragma once

#include <string_view>
#include <variant>

#include "py/py.hpp"

namespace qv {

// math.name(x); a name the module does not offer is Unsupported "math.{name}".
PyResult math_call(std::string_view name, const PyValue& x);

// Why a gamma function gives no double: outside its domain, or too large.
enum class MathError { Domain, Range };
using MathResult = std::variant<double, MathError>;

[[nodiscard]] MathResult math_gamma(double x);
[[nodiscard]] MathResult math_lgamma(double x);

// Lanczos' rational sum for x > 0.
double lanczos_sum(double x);
// sin(pi * x) for finite x, exact zeros at the integers.
double sin_pi(double x);

}  // namespace qv
