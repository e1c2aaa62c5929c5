// Evaluation of a tree in complex arithmetic, and the real Lambert W function.
#include <algorithm>
#include <cmath>

#include "expr/expr.hpp"
#include "expr/expr_internal.hpp"

namespace qv {

namespace {

// Computes the complex value of an expression tree, and the real Lambert W function by series and
// iteration. eval_complex recurses through the children and combines their values with the complex
// kernels; powers and logarithms of powers take their own paths, and functions go through
// apply_function, which hands the two Lambert codes to lambert_w. An empty error text means
// success, so each failure must carry a message. The first failure is returned unchanged and ends
// the evaluation. Overflow and NaN are not failures in the tree walk: they travel on as values.
ComplexResult fail(std::string message) { return ComplexResult{{}, std::move(message)}; }
ComplexResult real(double x) { return ComplexResult{{x, 0.0}, {}}; }

bool is_cube_root_exponent(const NumExpr& exponent) {
  const auto* r = exponent.as<NumExpr::Rational>();
  return r && r->q == 3 && (r->p == 1 || r->p == -1);
}

ComplexResult eval_power(const NumExpr::Power& power, const SymbolValues& symbols) {
  const NumExpr& base_node = power.operands[0];
  const NumExpr& exponent_node = power.operands[1];
  if (is_cube_root_exponent(exponent_node)) {
    double p = exponent_node.as<NumExpr::Rational>()->p;
    ComplexResult base = eval_complex(base_node, symbols);
    if (!base.ok()) return base;
    if (base.value.re >= 0 && base.value.im == 0) {
      // 1/3 is not exact in a double, so pow(64, 1.0 / 3) falls just short of 4, while cbrt gives
      // 4.
      double root = std::cbrt(base.value.re);
      return real(p == 1 ? root : 1 / root);
    }
    // A negative or complex base gets the principal root, not the real one: for -8 and p = 1 the
    // result is about 1 + 1.732i, not -2.
    return ComplexResult{complex_pow(base.value, {p / 3, 0.0}), {}};
  }
  ComplexResult base = eval_complex(base_node, symbols);
  if (!base.ok()) return base;
  ComplexResult exponent = eval_complex(exponent_node, symbols);
  if (!exponent.ok()) return exponent;
  return ComplexResult{complex_pow(base.value, exponent.value), {}};
}

// log(x^y) with x > 0 real is y*log(x), which stays finite where x^y itself overflows.
ComplexResult eval_log_of_power(const NumExpr::Power& power, const SymbolValues& symbols) {
  ComplexResult base = eval_complex(power.operands[0], symbols);
  if (!base.ok()) return base;
  ComplexResult exponent = eval_complex(power.operands[1], symbols);
  if (!exponent.ok()) return exponent;
  const auto [x, y] = base.value;
  const auto [u, v] = exponent.value;
  // For 10^400 this gives 400 * 2.302585 = 921.03, although the power is infinite as a double.
  if (x > 0 && y == 0 && v == 0) return real(u * std::log(x));
  // The shortcut would change the result here: log((-2)^2) is log 4 = 1.386, while 2 * log(-2) has
  // an imaginary part of 2 pi.
  return ComplexResult{complex_log(complex_pow(base.value, exponent.value)), {}};
}

}  // namespace

namespace expr_detail {

ComplexResult apply_function(FunctionCode code, ComplexValue z) {
  const auto [x, y] = z;
  switch (code) {
    case FunctionCode::Sin: return ComplexResult{complex_sin(z), {}};
    case FunctionCode::Cos: return ComplexResult{complex_cos(z), {}};
    case FunctionCode::Tan: {
      const auto [sr, si] = complex_sin(z);
      const auto [cr, ci] = complex_cos(z);
      double denominator = cr * cr + ci * ci;
      // The quotient sin z / cos z, expanded with the conjugate of cos z. For a real z both si and
      // ci are 0, so the imaginary part is 0 too.
      return ComplexResult{{(cr * sr + ci * si) / denominator, (cr * si - ci * sr) / denominator}, {}};
    }
    case FunctionCode::Asin: return ComplexResult{complex_asin(z), {}};
    case FunctionCode::Acos: return ComplexResult{complex_acos(z), {}};
    case FunctionCode::Atan:
      if (y == 0) return real(std::atan(x));
      return fail("complex atan");
    case FunctionCode::Exp: return ComplexResult{complex_exp(z), {}};
    case FunctionCode::Expm1: {
      // expm1 keeps small results that the subtraction would lose: for x = 1e-20 it gives 1e-20,
      // while exp(x) - 1 gives 0.
      if (y == 0) return real(std::expm1(x));
      ComplexValue e = complex_exp(z);
      return ComplexResult{{e.re - 1, e.im}, {}};
    }
    case FunctionCode::Log: return ComplexResult{complex_log(z), {}};
    case FunctionCode::Log1p:
      // From x = -1 downwards the real log1p has no finite value, so the complex logarithm takes
      // over: x = -3 gives log(-2) = 0.693 + pi i.
      if (x > -1 && y == 0) return real(std::log1p(x));
      return ComplexResult{complex_log({1 + x, y}), {}};
    case FunctionCode::Abs: return real(complex_abs(z));
    case FunctionCode::Sinh: return real(std::sinh(x));
    case FunctionCode::Cosh: return real(std::cosh(x));
    case FunctionCode::Tanh: return real(std::tanh(x));
    case FunctionCode::LambertW0:
    case FunctionCode::LambertWLower: {
      // A small imaginary part is accepted as rounding residue and dropped. The limit is 1e-12 for
      // |x| up to 1 and grows with |x| beyond that, to 1e-9 at x = 1000.
      if (std::fabs(y) > std::max(std::fabs(x), 1.0) * 1e-12) return fail("LambertW of a complex number");
      RealResult w = lambert_w(x, code == FunctionCode::LambertWLower);
      if (!w.ok()) return fail(std::move(w.error));
      return real(w.value);
    }
  }
  return fail("unknown function");
}

}  // namespace expr_detail

// An empty sum evaluates to 0 and an empty product to 1. Symbols carry real values only, so
// imaginary parts arise from Complex nodes or from the kernels.
ComplexResult eval_complex(const NumExpr& expr, const SymbolValues& symbols) {
  struct Visitor {
    const SymbolValues& symbols;
    ComplexResult operator()(const NumExpr::Number& n) const { return real(n.value); }
    ComplexResult operator()(const NumExpr::Rational& r) const { return real(r.p / r.q); }
    ComplexResult operator()(const NumExpr::Complex& c) const { return ComplexResult{{c.re, c.im}, {}}; }
    ComplexResult operator()(const NumExpr::Symbol& s) const {
      auto it = symbols.find(s.name);
      if (it == symbols.end()) return fail("no value for " + s.name);
      return real(it->second);
    }
    ComplexResult operator()(const NumExpr::Sum& sum) const {
      ComplexValue total{0.0, 0.0};
      for (const NumExpr& term : sum.terms) {
        ComplexResult t = eval_complex(term, symbols);
        if (!t.ok()) return t;
        total.re += t.value.re;
        total.im += t.value.im;
      }
      return ComplexResult{total, {}};
    }
    ComplexResult operator()(const NumExpr::Product& product) const {
      ComplexValue total{1.0, 0.0};
      for (const NumExpr& factor : product.factors) {
        ComplexResult f = eval_complex(factor, symbols);
        if (!f.ok()) return f;
        total = complex_mul(total, f.value);
      }
      return ComplexResult{total, {}};
    }
    ComplexResult operator()(const NumExpr::Power& power) const { return eval_power(power, symbols); }
    ComplexResult operator()(const NumExpr::Function& f) const {
      if (f.args.empty()) return fail("a function needs an argument");
      if (f.code == FunctionCode::Log) {
        // Must come before the argument is evaluated, since the power may already have overflowed
        // by then. Only a power that is the direct argument is caught.
        if (const auto* power = f.args[0].as<NumExpr::Power>()) return eval_log_of_power(*power, symbols);
      }
      ComplexResult arg = eval_complex(f.args[0], symbols);
      if (!arg.ok()) return arg;
      return expr_detail::apply_function(f.code, arg.value);
    }
  };
  return std::visit(Visitor{symbols}, expr.node);
}

// Solves w * e^w = x: first the domain and exact cases, then a starting value for the chosen
// branch, then iteration.
RealResult lambert_w(double x, bool lower_branch) {
  auto fail_real = [](const char* message) { return RealResult{0.0, message}; };
  if (std::isnan(x)) return fail_real("LambertW of NaN");
  // e*x + 1, with e carried in two parts so that the branch point -1/e is found exactly.
  double b = 1.4456468917292502e-16 * x + (2.718281828459045 * x + 1);
  if (b < 0) {
    // A b this close below 0 is taken as rounding at x = -1/e, where both branches meet in w = -1.
    if (b >= -1.7763568394002505e-15) return RealResult{-1.0, {}};
    return fail_real("LambertW below -1/e has no real value");
  }
  if (lower_branch && x >= 0) return fail_real("the lower branch of LambertW is real only for -1/e <= x < 0");
  if (x == 0) return RealResult{0.0, {}};
  // The logarithmic start would compute infinity - infinity = NaN, so this case is settled
  // beforehand.
  if (x == INFINITY) return RealResult{INFINITY, {}};
  // Series about the branch point in q = +-sqrt(2(e x + 1)).
  double p = std::sqrt(2 * b);
  // The sign of q selects the branch: w lies above -1 for positive q and below it for negative q.
  double q = lower_branch ? -p : p;
  double series = -1 + q - q * q / 3 + 0.1527777777777778 * (q * q * q) - 0.07962962962962963 * (q * q * q * q);
  // The omitted terms start at q^5, below 1e-15 here, so the series is accurate enough alone. The
  // iteration divides by w + 1, which tends to 0 at this point.
  if (p < 0.001) return RealResult{series, {}};
  double w;
  if (p < 0.5) {
    w = series;
  } else if (lower_branch) {
    // Here p >= 0.5 means x is at least about -0.322, so l1 is below -1.13 and log(-l1) is
    // defined. For x = -0.1 the start is -3.499, close to the solution -3.577.
    double l1 = std::log(-x);
    double l2 = std::log(-l1);
    w = l2 / l1 + (l1 - l2);
  } else if (x < 3) {
    // log(log(x)) is not usable for x <= 1, so small x starts from log(1 + x), which is 0.693 for
    // x = 1 against the solution 0.567.
    w = std::log(1 + x);
  } else {
    double l1 = std::log(x);
    double l2 = std::log(l1);
    w = l2 / l1 + (l1 - l2);
  }
  // Halley's iteration.
  for (int i = 0; i < 64; ++i) {
    double ew = std::exp(w);
    double f = w * ew - x;
    double denominator = ew * (w + 1) - (w + 2) * f / (2 * (w + 1));
    if (denominator == 0 || !std::isfinite(denominator)) break;
    double step = f / denominator;
    w = w - step;
    // The step is measured against |w| + 1, so the test stays attainable when w is near 0.
    if ((std::fabs(w) + 1) * 8.881784197001252e-16 >= std::fabs(step)) return RealResult{w, {}};
  }
  // Reached when the denominator broke down or the steps never became small enough. The result
  // still counts if w * e^w reproduces x to a relative 1e-13.
  if (std::isfinite(w) && std::fabs(w * std::exp(w) - x) <= std::max(std::fabs(x), 1e-300) * 1e-13) {
    return RealResult{w, {}};
  }
  return fail_real("LambertW did not converge");
}

}  // namespace qv
