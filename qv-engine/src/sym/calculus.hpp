// Differentiation, expansion and integration of expressions by one symbol. Every result is built
// through the canonical builders.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "sym/sym.hpp"

namespace qv::sym {

// The derivative by the symbol named v (other symbols are constants). Never fails: zoo and nan
// have the derivative nan.
Expr differentiate(const Expr& e, const std::string& v);

// Refusals of expansion and integration.
enum class CalculusRefusal : std::uint8_t { NonPolynomial, TooLarge };
inline constexpr std::string_view kIntegrateRefused = "integrate of a non-polynomial";
inline constexpr std::string_view kExpansionTooLarge = "expansion too large to compute";
std::string_view calculus_refusal_text(CalculusRefusal r);

using CalculusResult = std::variant<Expr, CalculusRefusal>;

// An expansion multiplies at most this many pairs of terms (a pair whose numbers are long counts
// once more per 256 bits), and its numbers stay within kMaxExpandNumberBits, so that powers of long
// sums or of sums with huge coefficients, whose results grow far beyond any use, are refused within
// about a second instead of running for minutes.
inline constexpr std::size_t kMaxExpandProducts = 150000;
inline constexpr std::size_t kMaxExpandNumberBits = std::size_t(1) << 16;

// Products and integer powers 1 to 64 of sums multiplied out; TooLarge past those bounds.
[[nodiscard]] CalculusResult expr_expand(const Expr& e);
// Every term of a times every term of b, summed.
Expr multiply_out(const Expr& a, const Expr& b);
// The antiderivative without a constant: polynomials in v, and constant multiples of exp, sin and
// cos of an argument linear in v; anything else is NonPolynomial.
[[nodiscard]] CalculusResult integrate_expr(const Expr& e, const std::string& v);
// The sum of c[i]/(i+1) * v**(i+1).
Expr integrate_coeffs(const std::vector<Expr>& c, const std::string& v);

// e expanded into the form from which its coefficients in v are taken cheaply: TooLarge when the
// expansion is, or when a power of a sum beyond the expansion limit would make coefficients of
// unbounded size (see coefficients_bounded).
[[nodiscard]] CalculusResult polynomial_form(const Expr& e, const std::string& v);
// Whether every power of a sum in e keeps its coefficients in v small when expr_coeffs takes them:
// the base's coefficients are all numbers, or at most two of them are nonzero and none is a sum.
bool coefficients_bounded(const Expr& e, const std::string& v);

// Bits of the longest exact number of e, numerator and denominator together.
std::size_t largest_number_bits(const Expr& e);

// Number of nodes of an expression, counting no further than `cap`.
std::size_t expr_node_count(const Expr& e, std::size_t cap);

}  // namespace qv::sym
