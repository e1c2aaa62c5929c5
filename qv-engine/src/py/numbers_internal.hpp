// Private to the runtime: the limits of its numbers, the complex and exact views of a number, the
// powers behind `py_pow`, the exact reader of fraction texts, and the hooks the binary operators
// ask of the mpf and symbolic kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "py/py.hpp"

namespace qv {

// Bit length beyond which an integer product (or a power, a shift) is refused.
inline constexpr std::size_t kMaxIntBits = 4194304;
// Type "Exceeds the limit (4300 digits) ..." beyond this many digits.
inline constexpr std::size_t kIntMaxStrDigits = 4300;

// The int n: Unsupported "an integer beyond 64 bits" past kMaxIntBits.
PyResult py_normalize_int(mpz_class n);

struct FloatDivmod {
  double floordiv;
  double mod;
};
PyResultOf<FloatDivmod> float_divmod(double a, double b);

struct PyComplexParts {
  double re;
  double im;
};
std::optional<PyComplexParts> py_to_complex(const PyValue& v);
std::optional<mpq_class> py_to_rational(const PyValue& v);

// bool, int, big int, float or mpf: the operands that float arithmetic takes as they are.
bool py_is_float_operand(const PyValue& v);
// r ** n exactly; refused beyond an exponent of 100,000 or a result of kMaxIntBits per term.
PyResultOf<mpq_class> fraction_pow(const mpq_class& r, std::int64_t n);
// x ** n exactly; refused when the result could pass kMaxIntBits.
PyResult bigint_pow(const mpz_class& x, std::uint64_t n);
// Python's float power: a float, or a complex for a negative base and a fractional exponent.
PyResult float_pow(double x, double y);
PyResult complex_pow(PyComplexParts a, PyComplexParts b);
// |x + yj| as Python's math.hypot computes it.
double complex_magnitude(double x, double y);

// A part of a complex number's repr: Python's repr of the double (qv::float_repr) without a
// trailing ".0".
std::string complex_part_repr(double x);

// Exact rationals read from text, in the forms Python's fractions.Fraction accepts from a string:
// a ratio "p/q" or a decimal with an optional exponent, each with an optional sign and white space
// around. Decimals are read exactly, never through a double.
enum class [[nodiscard]] FractionTextStatus {
  Ok,
  Invalid,            // fits neither form
  ZeroDenominator,    // "p/0"
  ExponentTooLarge,   // the decimal power lies beyond plus or minus 100,000
};

// Reads text into out (reduced, positive denominator) when the status is Ok; out is unspecified
// otherwise.
FractionTextStatus read_fraction_text(std::string_view text, mpq_class& out);

// The hooks the binary operators ask before their own rules.
// mpf: every pair with an mpf operand and no complex operand.
std::optional<PyResult> mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op);
// Symbolic: every pair with an Expr or Poly operand.
std::optional<PyResult> pysym_binary_op(const PyValue& a, const PyValue& b, std::string_view op);

}  // namespace qv
