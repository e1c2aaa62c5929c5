// Symbolic values in the runtime: Expr and Poly script values, the operator hook for them, their
// methods, and the sympy module calls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "py/py.hpp"
#include "sym/sym.hpp"

namespace qv::pysym {

using sym::Expr;
using sym::Poly;

// ---- values

PyValue expr_value_new(Expr e);
PyValue poly_value_new(Poly p);
// The payloads; the value must be of that kind.
const Expr& expr_of(const PyValue& v);
const Poly& poly_of(const PyValue& v);

// bool, int, big int, finite float (its exact ratio), Fraction, Expr; nothing for other values.
std::optional<Expr> py_to_expr(const PyValue& v);
// A Poly value as its expression, else py_to_expr; Type "cannot use {} as an expression".
PyResultOf<Expr> value_to_expr(const PyValue& v);
// A Poly value copied, else the value's expression as a Poly over x; nothing on any refusal.
std::optional<Poly> value_to_poly(const PyValue& v, const std::string& x);
// A str's text or a Symbol's name; Type "a variable is expected".
PyResultOf<std::string> variable_name_arg(const PyValue& v);

// The hook of + - * / ** for pairs with an Expr or Poly operand; nothing declines.
std::optional<PyResult> pysym_binary(const PyValue& a, const PyValue& b, std::string_view op);

// ---- substitution and containment

struct SubsPair {
  std::string name;
  Expr replacement;
};
// Simultaneous: a replacement is never searched again.
Expr expr_subs(const Expr& e, const std::vector<SubsPair>& pairs);
PyResultOf<std::vector<SubsPair>> subs_pairs(const PyDictTable& entries);
bool expr_has(const Expr& e, const Expr& t);

// ---- methods

PyResult expr_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);
PyResult poly_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args);
PyResult sympy_integrate(const Expr& e, std::span<const PyValue> args);
// Expansion as a script result: Unsupported when it is too large to compute.
PyResult expand_value(const Expr& e);
PyValue sqf_factors_to_list(const std::vector<sym::SqfFactor>& factors);

// ---- sympy module calls

// sympy.<name>(args...).
PyResult sympy_call(std::string_view name, std::span<const PyValue> args);

enum class EvalfError : std::uint8_t { Undefined, NoValue, Complex };
// The value with no symbol known, or why there is none.
std::variant<double, EvalfError> expr_evalf(const Expr& e);

// Derivatives are repeated at most this many times unless they settle (reach 0 or stop changing),
// and an intermediate derivative may hold at most kMaxDerivativeNodes nodes.
inline constexpr std::uint64_t kMaxDerivativeOrder = 10000;
inline constexpr std::size_t kMaxDerivativeNodes = 200000;
inline constexpr std::string_view kDerivativeTooLarge = "derivative too large to compute";

}  // namespace qv::pysym
