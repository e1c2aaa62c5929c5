// The sympy module calls and floating evaluation with error categories.
#include <cstdint>
#include <cmath>
#include <limits>

#include "num/bignum.hpp"
#include "pysym/pysym.hpp"
#include "sym/calculus.hpp"
#include "symparse/symparse.hpp"

namespace qv::pysym {

using sym::ExprKind;
using sym::FunctionKind;

namespace {

// The gate of sympy_call: a name that is not in this list is refused as Unsupported before its
// arguments are looked at, even if function_of would know it.
constexpr std::string_view kNames[] = {"sin",  "cos",  "tan",  "sec", "csc", "cot",  "asin", "acos",
                                       "atan", "sinh", "cosh", "tanh", "exp", "log", "Abs",  "sqrt",
                                       "N",    "S",    "sign", "prod", "diff", "Poly"};

using Evalf = std::variant<double, EvalfError>;

// Walks the expression from the leaves up in double arithmetic. The first child without a value
// ends the walk, and its category is returned unchanged through all the levels above it. Infinity
// and NaN count as values here, not as errors, so they flow on through sums and products.
class Evaluator {
 public:
  Evalf value(const Expr& e) {
    switch (e.kind()) {
      case ExprKind::Number: {
        // A rational that yields no double becomes NaN, a value, so the evaluation goes on rather
        // than ending with an error.
        auto d = rational_to_double(e.number());
        return d ? *d : std::numeric_limits<double>::quiet_NaN();
      }
      case ExprKind::Pi:
        return 3.141592653589793;
      case ExprKind::E:
        return 2.718281828459045;
      case ExprKind::Symbol:
      case ExprKind::ComplexInfinity:
      case ExprKind::NaN:
        return EvalfError::NoValue;
      case ExprKind::Add:
      case ExprKind::Mul: {
        bool add = e.is(ExprKind::Add);
        double acc = add ? 0.0 : 1.0;
        bool first = true;
        for (const Expr& a : e.args()) {
          Evalf v = value(a);
          if (!std::holds_alternative<double>(v)) return v;
          double x = std::get<double>(v);
          // The first operand replaces the start value instead of being combined with it, which
          // keeps a negative zero: 0.0 + -0.0 would give 0.0.
          acc = first ? x : add ? acc + x : acc * x;
          first = false;
        }
        return acc;
      }
      case ExprKind::Pow:
        return power(e);
      case ExprKind::Function:
        return function(e);
    }
    return EvalfError::NoValue;
  }

 private:
  Evalf power(const Expr& e) {
    Evalf bv = value(e.base());
    if (!std::holds_alternative<double>(bv)) return bv;
    double t = std::get<double>(bv);
    const Expr& x = e.exponent();
    if (x.is_integer()) {
      const mpz_class& n = x.number().get_num();
      std::int64_t k = n > std::numeric_limits<std::int32_t>::max()   ? std::numeric_limits<std::int32_t>::max()
               : n < std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min()
                                                              : get_int64(n.get_mpz_t());
      // std::pow would return infinity for 0**-1; the caller is told Undefined instead. Line for
      // line the same rule holds below for exponents that are not exact integers.
      if (t == 0 && k < 0) return EvalfError::Undefined;
      return std::pow(t, static_cast<double>(k));
    }
    // The exact exponent 1/2 is how sympy_call builds a square root, so it gets std::sqrt instead
    // of std::pow. A NaN base fails the test for a negative one and comes back as NaN.
    if (x.is_number() && x.number() == sym::make_rational(1, 2)) {
      if (t < 0) return EvalfError::Complex;
      return std::sqrt(t);
    }
    Evalf xv = value(x);
    if (!std::holds_alternative<double>(xv)) return xv;
    double u = std::get<double>(xv);
    if (t == 0 && u < 0) return EvalfError::Undefined;
    // A negative base has a real power only for a whole exponent, so (-8)**(1/3) is Complex. The
    // isfinite test matters for a NaN exponent, which differs from its own truncation: it goes on
    // to std::pow and gives NaN, not Complex.
    if (u != std::trunc(u) && std::isfinite(u) && t < 0) return EvalfError::Complex;
    return std::pow(t, u);
  }

  // The argument is evaluated first, so an error inside it wins over one of the function itself.
  // The domain checks stand before the library calls because those would answer with NaN or
  // infinity and lose the category. A NaN argument fails every check and yields NaN.
  Evalf function(const Expr& e) {
    Evalf av = value(e.argument());
    if (!std::holds_alternative<double>(av)) return av;
    double t = std::get<double>(av);
    switch (e.function()) {
      case FunctionKind::Sin:
        return std::sin(t);
      case FunctionKind::Cos:
        return std::cos(t);
      case FunctionKind::Tan:
        return std::tan(t);
      case FunctionKind::Atan:
        return std::atan(t);
      case FunctionKind::Sinh:
        return std::sinh(t);
      case FunctionKind::Cosh:
        return std::cosh(t);
      case FunctionKind::Tanh:
        return std::tanh(t);
      case FunctionKind::Exp:
        return std::exp(t);
      case FunctionKind::Sec:
        return 1.0 / std::cos(t);
      case FunctionKind::Csc: {
        double s = std::sin(t);
        // A sine of exactly 0, as for the argument 0, is reported as Undefined; the division would
        // silently give infinity.
        if (s == 0) return EvalfError::Undefined;
        return 1.0 / s;
      }
      case FunctionKind::Cot: {
        double s = std::sin(t);
        if (s == 0) return EvalfError::Undefined;
        return std::cos(t) / s;
      }
      case FunctionKind::Asin:
        if (std::fabs(t) > 1) return EvalfError::Complex;
        return std::asin(t);
      case FunctionKind::Acos:
        if (std::fabs(t) > 1) return EvalfError::Complex;
        return std::acos(t);
      case FunctionKind::Log:
        if (t < 0) return EvalfError::Complex;
        // Unlike a division by zero, the logarithm of 0 is a value, minus infinity, and an
        // enclosing sum or product continues with it.
        if (t == 0) return -HUGE_VAL;
        return std::log(t);
      case FunctionKind::Abs:
        return std::fabs(t);
    }
    return EvalfError::NoValue;
  }
};

// Ints and floats go straight to a float, which also lets infinity and NaN through, values that
// py_to_expr refuses. The rest is evaluated as an expression, and a failed evaluation is not a
// script error: a free symbol, for example, gives nan.
PyResult call_n(const PyValue& x) {
  if (x.is(PyKind::Int) || x.is(PyKind::BigInt) || x.is(PyKind::Float)) {
    PyResultOf<double> d = py_to_float(x);
    if (!d.ok()) return std::move(d).error();
    return PyValue::floating(d.value());
  }
  PyResultOf<Expr> e = value_to_expr(x);
  if (!e.ok()) return std::move(e).error();
  Evalf v = expr_evalf(e.value());
  if (const double* d = std::get_if<double>(&v)) return PyValue::floating(*d);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Both parts are NaN: the result tells that the value is complex, not what it is.
  if (std::get<EvalfError>(v) == EvalfError::Complex) return PyValue::complex(nan, nan);
  return PyValue::floating(nan);
}

// Text is parsed, and a message from the reader becomes a Value error; other values are converted
// without parsing.
PyResult call_s(const PyValue& x) {
  if (x.is(PyKind::Str)) {
    symparse::ReadResult r = symparse::sympify(x.str());
    if (auto* m = std::get_if<symparse::ReaderMessage>(&r)) return PyError::value(m->text);
    return expr_value_new(std::get<Expr>(std::move(r)));
  }
  // This must come before value_to_expr, which accepts a Poly too and would turn it into a plain
  // expression.
  if (x.is(PyKind::Poly)) return x;
  PyResultOf<Expr> e = value_to_expr(x);
  if (!e.ok()) return std::move(e).error();
  return expr_value_new(std::move(e).value());
}

// Conversion is by py_to_expr, so a Poly is refused with the Type error. The result is an Expr,
// not an int, even for an int argument.
PyResult call_sign(const PyValue& x) {
  auto e = py_to_expr(x);
  if (!e) return PyError::type("sign() of this value");
  std::int64_t s;
  if (e->is_number()) {
    // The sign of an exact number is read from the rational itself: 1/10**400 has sign 1, though
    // as a double it would round to 0.
    s = sgn(e->number());
  } else {
    Evalf v = expr_evalf(*e);
    if (!std::holds_alternative<double>(v)) return PyError::unsupported("sign");
    double d = std::get<double>(v);
    s = d > 0 ? 1 : d < 0 ? -1 : 0;
  }
  return expr_value_new(sym::expr_int(s));
}

// The product starts as the expression 1, which is also the result for an empty iterable. The
// items are gathered first and then multiplied from left to right, and the first failing product
// ends the loop with its error.
PyResult call_prod(const PyValue& iterable) {
  PyValue acc = expr_value_new(sym::expr_int(1));
  PyResultOf<std::vector<PyValue>> items = py_iterate(iterable);
  if (!items.ok()) return std::move(items).error();
  for (const PyValue& item : items.value()) {
    PyResult next = py_mul(acc, item);
    if (!next.ok()) return next;
    acc = std::move(next).value();
  }
  return acc;
}

// Converting NaN or an out-of-range double to an unsigned integer is undefined in C++, so those
// cases are settled before the cast. NaN, zero and negative orders mean no derivative, and a
// fraction is cut off: 2.7 gives 2.
std::uint64_t derivative_order(double x) {
  if (std::isnan(x) || x <= 0) return 0;
  // This constant is 2**64, the first double past the range. The largest uint64 has no exact
  // double and would itself round up to it.
  if (x >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(x);
}

// order derivatives; stops early once the derivative settles (0 stays 0, a fixed point stays).
PyResult repeated_derivative(Expr current, const std::string& name, std::uint64_t order, Expr& out) {
  for (std::uint64_t i = 0; i < order; ++i) {
    Expr next = sym::differentiate(current, name);
    // Tested before the limits, so a huge order succeeds if the derivative settles early: x**3
    // reaches 0 at the fourth step, and exp(x) equals its derivative at the first, whatever the
    // order.
    if (next.is_number(0) || sym::expr_equal(next, current)) {
      out = std::move(next);
      return PyValue();
    }
    // At this point i + 1 derivatives are taken. Order 10000 therefore still completes, while
    // order 10001 is refused after the 10000th derivative if nothing has settled.
    if (i + 1 >= kMaxDerivativeOrder && i + 1 < order) return PyError::unsupported(std::string(kDerivativeTooLarge));
    // The limit plus one is the smallest count that proves the expression too large. The last
    // derivative is checked as well as those before it.
    if (sym::expr_node_count(next, kMaxDerivativeNodes + 1) > kMaxDerivativeNodes) {
      return PyError::unsupported(std::string(kDerivativeTooLarge));
    }
    current = std::move(next);
  }
  out = std::move(current);
  return PyValue();
}

// Reads the arguments from left to right as variables, each with an optional order after it:
// diff(e, x, 2, y) differentiates twice by x, then once by y. The caller guarantees that args[0]
// exists.
PyResult call_diff(std::span<const PyValue> args) {
  PyResultOf<Expr> first = value_to_expr(args[0]);
  if (!first.ok()) return std::move(first).error();
  if (args.size() < 2) return PyError::type("diff() needs a variable");
  Expr current = std::move(first).value();
  std::size_t i = 1;
  while (i < args.size()) {
    PyResultOf<std::string> name = variable_name_arg(args[i]);
    if (!name.ok()) return std::move(name).error();
    ++i;
    std::uint64_t order = 1;
    // A bool or Fraction is not taken as an order; the next round reads it as a variable and
    // refuses it.
    if (i < args.size() && (args[i].is(PyKind::Int) || args[i].is(PyKind::BigInt) || args[i].is(PyKind::Float))) {
      PyResultOf<double> d = py_to_float(args[i]);
      if (!d.ok()) return std::move(d).error();
      order = derivative_order(d.value());
      ++i;
    }
    Expr out;
    if (PyResult r = repeated_derivative(current, name.value(), order, out); !r.ok()) return r;
    if (order > 0) current = std::move(out);
  }
  return expr_value_new(std::move(current));
}

// Builds a Poly over the generator named by the second argument, with rational coefficients where
// possible and with expressions as coefficients otherwise.
PyResult call_poly(std::span<const PyValue> args) {
  if (args.size() < 2) return PyError::unsupported("Poly without a generator");
  PyResultOf<std::string> name = variable_name_arg(args[1]);
  if (!name.ok()) return std::move(name).error();
  // A Poly with symbolic coefficients goes the expression way, so that they carry over.
  if (args[0].is(PyKind::Poly) && !poly_of(args[0]).symbolic) {
    // The coefficient vector is reused under the new name, so a Poly over x given with y becomes
    // the same polynomial in y, without any expansion.
    return poly_value_new(sym::make_poly(poly_of(args[0]).coefficients, name.value()));
  }
  PyResultOf<Expr> e = value_to_expr(args[0]);
  if (args[0].is(PyKind::Poly)) {
    e = expr_subs(e.value(), {{poly_of(args[0]).generator_name(), sym::expr_symbol(name.value())}});
  }
  if (!e.ok()) return std::move(e).error();
  // Taken from the expanded form, whose coefficients stay flat sums; a power whose coefficients
  // would grow without bound is refused.
  sym::CalculusResult flat = sym::polynomial_form(e.value(), name.value());
  if (auto* refusal = std::get_if<sym::CalculusRefusal>(&flat)) {
    return PyError::unsupported(std::string(sym::calculus_refusal_text(*refusal)));
  }
  e = std::get<Expr>(std::move(flat));
  auto p = sym::expr_to_poly(e.value(), name.value());
  if (sym::Poly* poly = std::get_if<sym::Poly>(&p)) return poly_value_new(std::move(*poly));
  // Only NotPolynomial is an error here. After another refusal the coefficients are read as
  // expressions, as for a*x + 1 over x.
  if (std::get<sym::PolyRefusal>(p) == sym::PolyRefusal::NotPolynomial) return PyError::other("PolynomialError");
  std::vector<Expr> coeffs = *sym::expr_coeffs(e.value(), name.value());
  while (!coeffs.empty() && coeffs.back().is_number(0)) coeffs.pop_back();
  // The rational vector is passed empty and the coefficients are put in symbolic, so code that
  // reads a Poly has to look at symbolic before it relies on coefficients.
  sym::Poly result = sym::make_poly({}, name.value());
  result.symbolic = std::move(coeffs);
  return poly_value_new(std::move(result));
}

// The position in the name table is cast to the enum, so the table must stay in the order of
// FunctionKind.
std::optional<FunctionKind> function_of(std::string_view name) {
  for (int k = 0; k < sym::kFunctionKindCount; ++k) {
    if (sym::kFunctionNames[k] == name) return static_cast<FunctionKind>(k);
  }
  return std::nullopt;
}

}  // namespace

std::variant<double, EvalfError> expr_evalf(const Expr& e) { return Evaluator().value(e); }

// Checks the name, then that there is an argument, and only then dispatches, so the helpers may
// read args[0] unchecked. Only diff and Poly are handed the whole list; the other calls use the
// first argument alone.
PyResult sympy_call(std::string_view name, std::span<const PyValue> args) {
  bool known = false;
  for (std::string_view n : kNames) known = known || n == name;
  if (!known) return PyError::unsupported("sympy." + std::string(name));
  if (args.empty()) return PyError::type("sympy." + std::string(name) + "() missing an argument");
  if (auto kind = function_of(name)) {
    PyResultOf<Expr> x = value_to_expr(args[0]);
    if (!x.ok()) return std::move(x).error();
    return expr_value_new(sym::apply_function(*kind, std::move(x).value()));
  }
  if (name == "sqrt") {
    PyResultOf<Expr> x = value_to_expr(args[0]);
    if (!x.ok()) return std::move(x).error();
    // A square root has no node kind of its own: it is the power 1/2, the form that
    // Evaluator::power looks for.
    return expr_value_new(sym::build_power(std::move(x).value(), sym::expr_number(sym::make_rational(1, 2))));
  }
  if (name == "N") return call_n(args[0]);
  if (name == "S") return call_s(args[0]);
  if (name == "sign") return call_sign(args[0]);
  if (name == "prod") return call_prod(args[0]);
  if (name == "diff") return call_diff(args);
  // Whatever name of kNames no test above has taken ends here, so a name added to that list needs
  // its own branch or an entry in the function table.
  return call_poly(args);
}

}  // namespace qv::pysym
