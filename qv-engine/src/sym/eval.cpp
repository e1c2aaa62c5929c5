// Numeric value of an expression as a double, and the free symbols of an expression.
#include <cstdint>
#include <algorithm>
#include <climits>
#include <cmath>

#include "num/bignum.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

// Recursively turns an expression tree into a double, with failures carried as an EvalError in the
// same result. The main walk dispatches on the node kind and hands powers and functions to
// helpers, which call back into it for their operands; the first error met ends the walk and is
// returned unchanged. Infinity can come out of a power with an integer exponent, and an enclosing
// sum or product then turns it into Undefined. The symbol queries at the end are separate walks
// over the same tree and evaluate nothing.
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

F64Result finite_or_undefined(double v) {
  if (std::isinf(v) || std::isnan(v)) return EvalError::Undefined;
  return v;
}

F64Result eval(const Expr& e, const SymbolLookup& lookup);

// The base is evaluated before the exponent, so its error wins when both fail. Integer exponents
// and exactly 1/2 are recognised on the exact rational, before any rounding to double.
F64Result eval_power(const Expr& e, const SymbolLookup& lookup) {
  F64Result bv = eval(e.base(), lookup);
  if (std::holds_alternative<EvalError>(bv)) return bv;
  double v = std::get<double>(bv);
  const Expr& x = e.exponent();
  if (x.is_integer()) {
    const mpz_class& n = x.number().get_num();
    // An exponent outside the range of int is Undefined whatever the base, even 1.
    if (!mpz_fits_sint_p(n.get_mpz_t())) return EvalError::Undefined;
    std::int64_t ni = get_int64(n.get_mpz_t());
    // Must come before the pow below: 0 to a negative power would give infinity there, and this
    // branch returns infinity as a value.
    if (v == 0.0 && ni < 0) return EvalError::Undefined;
    // An overflow here is an infinite value, not an error.
    return std::pow(v, static_cast<double>(ni));
  }
  if (x.is_number() && x.number() == make_rational(1, 2)) {
    if (v < 0) return EvalError::Complex;
    return std::sqrt(v);
  }
  F64Result xv = eval(x, lookup);
  if (std::holds_alternative<EvalError>(xv)) return xv;
  double w = std::get<double>(xv);
  // Only the rounded exponent is known here. (-8)**(1/3) has w = 0.333..., which differs from its
  // truncation 0, so it is Complex and not the real root -2.
  if (v < 0 && (std::isnan(w) || w != std::trunc(w))) return EvalError::Complex;
  if (v == 0 && w < 0) return EvalError::Undefined;
  return finite_or_undefined(std::pow(v, w));
}

F64Result eval_function(const Expr& e, const SymbolLookup& lookup) {
  F64Result av = eval(e.argument(), lookup);
  if (std::holds_alternative<EvalError>(av)) return av;
  double v = std::get<double>(av);
  double r = 0;
  switch (e.function()) {
    case FunctionKind::Sin: r = std::sin(v); break;
    case FunctionKind::Cos: r = std::cos(v); break;
    case FunctionKind::Tan: r = std::tan(v); break;
    case FunctionKind::Sec: r = 1 / std::cos(v); break;
    case FunctionKind::Csc: r = 1 / std::sin(v); break;
    case FunctionKind::Cot: r = std::cos(v) / std::sin(v); break;
    case FunctionKind::Asin:
      // Tested first because asin would return NaN here, which the closing check reports as
      // Undefined instead of Complex.
      if (std::fabs(v) > 1) return EvalError::Complex;
      r = std::asin(v);
      break;
    case FunctionKind::Acos:
      if (std::fabs(v) > 1) return EvalError::Complex;
      r = std::acos(v);
      break;
    case FunctionKind::Atan: r = std::atan(v); break;
    case FunctionKind::Sinh: r = std::sinh(v); break;
    case FunctionKind::Cosh: r = std::cosh(v); break;
    case FunctionKind::Tanh: r = std::tanh(v); break;
    case FunctionKind::Exp: r = std::exp(v); break;
    case FunctionKind::Log:
      if (v < 0) return EvalError::Complex;
      if (v == 0) return EvalError::Undefined;
      r = std::log(v);
      break;
    case FunctionKind::Abs: r = std::fabs(v); break;
  }
  // Poles without a test of their own end here: csc at 0 computes 1/0, an infinity, and becomes
  // Undefined. So does an overflow such as exp(1000).
  return finite_or_undefined(r);
}

F64Result eval(const Expr& e, const SymbolLookup& lookup) {
  switch (e.kind()) {
    case ExprKind::Number: {
      auto d = rational_to_double(e.number());
      if (!d) return EvalError::Undefined;
      return finite_or_undefined(*d);
    }
    case ExprKind::Pi:
      return kPi;
    case ExprKind::E:
      return kE;
    case ExprKind::Symbol: {
      std::optional<double> v;
      // An empty lookup is allowed; every symbol is then Undefined.
      if (lookup) v = lookup(e.name());
      if (!v) return EvalError::Undefined;
      return finite_or_undefined(*v);
    }
    case ExprKind::Add: {
      double s = 0.0;
      for (const Expr& t : e.args()) {
        F64Result r = eval(t, lookup);
        if (std::holds_alternative<EvalError>(r)) return r;
        s = s + std::get<double>(r);
      }
      // One check after the loop is enough, since an infinity or NaN among the terms leaves the
      // sum infinite or NaN.
      return finite_or_undefined(s);
    }
    case ExprKind::Mul: {
      double p = 1.0;
      for (const Expr& f : e.args()) {
        F64Result r = eval(f, lookup);
        if (std::holds_alternative<EvalError>(r)) return r;
        p = p * std::get<double>(r);
      }
      return finite_or_undefined(p);
    }
    case ExprKind::Pow:
      return eval_power(e, lookup);
    case ExprKind::Function:
      return eval_function(e, lookup);
    case ExprKind::ComplexInfinity:
    case ExprKind::NaN:
      return EvalError::Undefined;
  }
  return EvalError::Undefined;
}

}  // namespace

F64Result expr_to_f64(const Expr& e, const SymbolLookup& lookup) { return eval(e, lookup); }

// Appends in the order first met and never clears names, so entries already there stay and are not
// added twice.
void free_symbols(const Expr& e, std::vector<std::string>& names) {
  switch (e.kind()) {
    case ExprKind::Symbol:
      if (std::find(names.begin(), names.end(), e.name()) == names.end()) names.push_back(e.name());
      return;
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow:
    case ExprKind::Function:
      for (const Expr& a : e.args()) free_symbols(a, names);
      return;
    default:
      return;
  }
}

bool has_no_free_symbols(const Expr& e) {
  switch (e.kind()) {
    case ExprKind::Symbol:
      return false;
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow:
    case ExprKind::Function:
      for (const Expr& a : e.args())
        if (!has_no_free_symbols(a)) return false;
      return true;
    // Leaves other than symbols end here; a new kind with children needs a case above, or its
    // symbols go unnoticed.
    default:
      return true;
  }
}

}  // namespace qv::sym
