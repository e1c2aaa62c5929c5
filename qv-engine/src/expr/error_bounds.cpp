// Evaluation with an absolute error bound, and the inspections that tell whether a computed value
// can be trusted, how large it is where it over- or underflows, and which sign it has.
#include <algorithm>
#include <cmath>

#include "expr/expr.hpp"
#include "expr/expr_internal.hpp"

namespace qv {

namespace {

// Evaluates a tree together with an absolute error bound, and judges from both how far the result
// can be used. eval_with_error works from the leaves up: a leaf starts with a relative bound of
// kEps, and the bound_ helpers carry their children's bounds through to first order and add the
// rounding of their own step. within_half reduces value and bound to a yes or no. Where a value
// over- or underflows, magnitude_exponent and known_sign read size and sign from the structure of
// the tree instead, and value_is_reliable combines both approaches. No state is kept between
// calls, and a failed evaluation comes back as an error text, an empty optional or false.
constexpr double kEps = 2.220446049250313e-16;          // 2^-52
constexpr double kFunctionRounding = 4.440892098500626e-16;  // 2^-51
constexpr double kMinNormal = 2.2250738585072014e-308;
constexpr double kLn10 = 2.302585092994046;
constexpr double kTwoE = 5.43656365691809;

BoundedResult bounded_fail(std::string message) { return BoundedResult{{}, 0.0, std::move(message)}; }
BoundedResult bounded(ComplexValue v, double bound) { return BoundedResult{v, bound, {}}; }

// The first quantity unless the square root is smaller; a NaN square root never wins.
double smaller_unless_nan(double first, double root) { return root < first ? root : first; }

BoundedResult bound_sum(const NumExpr::Sum& sum, const SymbolValues& symbols) {
  ComplexValue total{0.0, 0.0};
  double bounds = 0.0;
  double moduli = 0.0;
  for (const NumExpr& term : sum.terms) {
    BoundedResult t = eval_with_error(term, symbols);
    if (!t.ok()) return t;
    total.re += t.value.re;
    total.im += t.value.im;
    bounds += t.bound;
    moduli += complex_abs(t.value);
  }
  // The rounding share is taken from the sum of the moduli, not from the modulus of the total, so
  // cancellation stays visible. For 1e16 + (-1e16) the total is 0, but the bound is about 4.4 from
  // the terms plus 4.4 from the addition.
  return bounded(total, bounds + kEps * moduli);
}

// Relative bounds add under multiplication, but a zero factor has no relative bound, so those
// factors are gathered separately in absolute terms. All factors are evaluated before any bound is
// formed, because a zero factor needs the moduli of all the others.
BoundedResult bound_product(const NumExpr::Product& product, const SymbolValues& symbols) {
  std::vector<BoundedResult> factors;
  factors.reserve(product.factors.size());
  for (const NumExpr& factor : product.factors) {
    factors.push_back(eval_with_error(factor, symbols));
    if (!factors.back().ok()) return factors.back();
  }
  ComplexValue total{1.0, 0.0};
  for (const auto& f : factors) total = complex_mul(total, f.value);
  double relative = 0.0;
  double at_zero = 0.0;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    double modulus = complex_abs(factors[i].value);
    if (modulus > 0) {
      relative += factors[i].bound / modulus;
      continue;
    }
    // A zero (or NaN) factor: its bound scaled by what the other factors multiply it by.
    double others = 1.0;
    for (std::size_t j = 0; j < factors.size(); ++j) {
      if (j != i) others *= complex_abs(factors[j].value);
    }
    // For the factors 0 with bound 0.1 and 5 with bound 0, the product is 0 and this adds 0.1 * 5
    // = 0.5.
    at_zero += factors[i].bound * others;
  }
  // For 2 with bound 0.01 and 5 with bound 0.05, relative is 0.005 + 0.01 = 0.015, which gives
  // about 0.15 on the product 10.
  return bounded(total, at_zero + (relative + kEps) * complex_abs(total));
}

BoundedResult bound_power(const NumExpr::Power& power, const SymbolValues& symbols) {
  BoundedResult base = eval_with_error(power.operands[0], symbols);
  if (!base.ok()) return base;
  BoundedResult exponent = eval_with_error(power.operands[1], symbols);
  if (!exponent.ok()) return exponent;
  ComplexValue v = complex_pow(base.value, exponent.value);
  double base_modulus = complex_abs(base.value);
  // The true base may be 0 here, and a negative power of it has no limit, so no finite bound
  // holds. A base of 1e-20 with bound 1e-16 and exponent -1 is such a case. This also catches each
  // zero base with a negative exponent before the division by base_modulus.
  if (exponent.value.re < 0 && base.bound >= base_modulus) return bounded(v, INFINITY);
  double modulus = complex_abs(v);
  double bound = modulus * kEps;
  if (base_modulus > 0) {
    // First-order change of b^e, relative to its modulus: the exponent's error times |log b|, plus
    // the base's error times |e| / |b|.
    bound += (exponent.bound * std::fabs(std::log(base_modulus)) +
              base.bound * complex_abs(exponent.value) / base_modulus) *
             modulus;
  } else if (base_modulus == 0 && base.bound > 0) {
    // The relative formula cannot be used at a base of 0, so the bound is the power of the largest
    // base allowed: 0 with bound 1e-16 under exponent 0.5 gives 1e-8.
    bound += std::pow(base.bound, std::max(exponent.value.re, 0.0));
  }
  return bounded(v, bound);
}

BoundedResult bound_function(const NumExpr& node, const NumExpr::Function& f, const SymbolValues& symbols) {
  if (f.args.empty()) return bounded_fail("a function needs an argument");
  BoundedResult arg = eval_with_error(f.args[0], symbols);
  if (!arg.ok()) return arg;
  // The value comes from the whole node and not from arg.value, so it agrees with eval_complex,
  // including its separate path for the logarithm of a power.
  ComplexResult value = eval_complex(node, symbols);
  if (!value.ok()) return bounded_fail(std::move(value.error));
  const double ba = arg.bound;
  const double x = arg.value.re;
  const double v = complex_abs(value.value);
  double propagated = ba;
  // Each case scales the argument's bound by the size of the derivative, or by a limit on it. For
  // a real argument Sin, Cos, Abs and Tanh have a slope of at most 1, so the bound passes through
  // unchanged.
  switch (f.code) {
    case FunctionCode::Sin:
    case FunctionCode::Cos:
    case FunctionCode::Abs:
    case FunctionCode::Tanh: propagated = ba; break;
    case FunctionCode::Tan: propagated = ba * (v * v + 1); break;
    case FunctionCode::Asin:
    case FunctionCode::Acos:
      // The slope 1 / sqrt(1 - x^2) grows without limit towards x = 1 or -1, where the function
      // really changes like a square root. At x = 1 with ba = 1e-16 the first quantity is about
      // 4.5e291 and sqrt(2 * ba) = 1.4e-8 is used. kMinNormal keeps the divisor from being 0.
      propagated = smaller_unless_nan(ba / std::max(std::sqrt(std::fabs(1 - x * x)), kMinNormal), std::sqrt(2 * ba));
      break;
    case FunctionCode::Atan: propagated = ba / (x * x + 1); break;
    case FunctionCode::Exp: propagated = ba * v; break;
    case FunctionCode::Expm1: propagated = ba * std::max(v + 1, std::exp(x)); break;
    case FunctionCode::Log: propagated = ba / complex_abs(arg.value); break;
    case FunctionCode::Log1p: propagated = ba / std::max(std::fabs(x + 1), kMinNormal); break;
    case FunctionCode::Sinh:
    case FunctionCode::Cosh: propagated = ba * std::cosh(x); break;
    case FunctionCode::LambertW0:
    case FunctionCode::LambertWLower: {
      double w = value.value.re;
      // The derivative of W is 1 / ((w + 1) * e^w), which is infinite at the branch point w = -1.
      // There W moves away from -1 like sqrt(2 * e * ba), which takes over as the limit.
      propagated = smaller_unless_nan(ba / std::max(std::fabs((w + 1) * std::exp(w)), kMinNormal),
                                      std::sqrt(kTwoE * ba));
      break;
    }
  }
  return bounded(value.value, propagated + v * kFunctionRounding);
}

// A non-null result has at least one argument, so callers may read args[0] unchecked.
const NumExpr::Function* as_exp(const NumExpr& expr) {
  const auto* f = expr.as<NumExpr::Function>();
  return f && f->code == FunctionCode::Exp && !f->args.empty() ? f : nullptr;
}

bool finite_real(const ComplexResult& r) { return r.ok() && std::isfinite(r.value.re) && r.value.im == 0; }

// Both 0 and NaN would come out as -1, so the caller must exclude them first, as known_sign does.
double sign_of(double x) { return x > 0 ? 1.0 : -1.0; }

}  // namespace

// A leaf gets a bound of kEps times its modulus even if its double is exact, and 0 gets the bound
// 0. An empty sum gives 0 with bound 0, an empty product 1 with bound kEps. The bound may be
// infinite while ok() is true, so callers that need a finite one must test for it.
BoundedResult eval_with_error(const NumExpr& expr, const SymbolValues& symbols) {
  struct Visitor {
    const NumExpr& node;
    const SymbolValues& symbols;
    BoundedResult operator()(const NumExpr::Number& n) const { return bounded({n.value, 0.0}, std::fabs(n.value) * kEps); }
    BoundedResult operator()(const NumExpr::Rational& r) const {
      double v = r.p / r.q;
      return bounded({v, 0.0}, std::fabs(v) * kEps);
    }
    BoundedResult operator()(const NumExpr::Complex& c) const {
      ComplexValue v{c.re, c.im};
      return bounded(v, complex_abs(v) * kEps);
    }
    BoundedResult operator()(const NumExpr::Symbol& s) const {
      auto it = symbols.find(s.name);
      if (it == symbols.end()) return bounded_fail("no value for " + s.name);
      return bounded({it->second, 0.0}, std::fabs(it->second) * kEps);
    }
    BoundedResult operator()(const NumExpr::Sum& sum) const { return bound_sum(sum, symbols); }
    BoundedResult operator()(const NumExpr::Product& product) const { return bound_product(product, symbols); }
    BoundedResult operator()(const NumExpr::Power& power) const { return bound_power(power, symbols); }
    BoundedResult operator()(const NumExpr::Function& f) const { return bound_function(node, f, symbols); }
  };
  return std::visit(Visitor{expr, symbols}, expr.node);
}

bool within_half(const NumExpr& expr, const SymbolValues& symbols) {
  BoundedResult r = eval_with_error(expr, symbols);
  if (!r.ok() || !std::isfinite(r.value.re) || !std::isfinite(r.value.im) || !std::isfinite(r.bound)) return false;
  double modulus = complex_abs(r.value);
  // A computed 0 has no leading digit to rely on, so it passes only with a bound of exactly 0.
  // Otherwise 1000 with bound 400 passes and 1000 with bound 600 does not.
  if (modulus == 0) return r.bound == 0;
  return r.bound <= 0.5 * modulus;
}

std::optional<double> log10_magnitude(const NumExpr& expr, const SymbolValues& symbols) {
  ComplexResult r = eval_complex(expr, symbols);
  if (!r.ok() || !std::isfinite(r.value.re) || !std::isfinite(r.value.im)) return std::nullopt;
  double modulus = complex_abs(r.value);
  // A zero may be a true zero or an underflow, which cannot be told apart here, so no magnitude is
  // given.
  if (modulus == 0) return std::nullopt;
  return std::log10(modulus);
}

// Gives log10 of the modulus even where the value itself does not fit a double, by working with
// logarithms of the parts. An empty result means the size could not be determined, not that it is
// small.
std::optional<double> magnitude_exponent(const NumExpr& expr, const SymbolValues& symbols) {
  if (const auto* sum = expr.as<NumExpr::Sum>()) {
    // The evaluated sum comes first because it takes cancellation between terms into account,
    // which the separate estimates below cannot.
    if (auto direct = log10_magnitude(expr, symbols)) return direct;
    // max_element of an empty range gives the end iterator, which must not be dereferenced.
    if (sum->terms.empty()) return std::nullopt;
    std::vector<double> estimates;
    estimates.reserve(sum->terms.size());
    for (const NumExpr& term : sum->terms) {
      auto e = magnitude_exponent(term, symbols);
      if (!e) return std::nullopt;
      estimates.push_back(*e);
    }
    double largest = *std::max_element(estimates.begin(), estimates.end());
    double second = -INFINITY;
    int at_largest = 0;
    for (double e : estimates) {
      // Terms of equal size could cancel, as in exp(1000) - exp(1000), so a tie for the largest
      // gives no answer. For exp(1000) + 5 the estimates are 434.29 and 0.70, and 434.29 is
      // returned. A single term leaves second at -infinity and passes.
      if (e == largest) {
        ++at_largest;
      } else if (e > second) {
        second = e;
      }
    }
    // One term dominates by more than the digits a double holds.
    if (at_largest == 1 && largest - second > 17) return largest;
    return std::nullopt;
  }
  if (const auto* product = expr.as<NumExpr::Product>()) {
    double total = 0.0;
    for (const NumExpr& factor : product->factors) {
      auto e = magnitude_exponent(factor, symbols);
      if (!e) return std::nullopt;
      total += *e;
    }
    return total;
  }
  if (const auto* power = expr.as<NumExpr::Power>()) {
    ComplexResult exponent = eval_complex(power->operands[1], symbols);
    if (!finite_real(exponent)) return std::nullopt;
    auto base = magnitude_exponent(power->operands[0], symbols);
    if (!base) return std::nullopt;
    // For a real exponent log10|b^x| = x * log10|b|: with b = exp(2000) and x = 3 this is 3 *
    // 868.59 = 2605.8, though neither power fits a double.
    return exponent.value.re * *base;
  }
  if (const auto* exp = as_exp(expr)) {
    ComplexResult arg = eval_complex(exp->args[0], symbols);
    if (!finite_real(arg)) return std::nullopt;
    return arg.value.re / kLn10;
  }
  return log10_magnitude(expr, symbols);
}

bool value_is_reliable(const NumExpr& expr, const SymbolValues& symbols) {
  if (const auto* sum = expr.as<NumExpr::Sum>()) {
    if (within_half(expr, symbols)) return true;
    if (!magnitude_exponent(expr, symbols)) return false;
    return std::all_of(sum->terms.begin(), sum->terms.end(),
                       [&](const NumExpr& term) { return value_is_reliable(term, symbols); });
  }
  if (const auto* product = expr.as<NumExpr::Product>()) {
    // Factors are judged one by one, so exp(1000) * exp(-1000) can pass although multiplying the
    // computed values gives NaN.
    return std::all_of(product->factors.begin(), product->factors.end(),
                       [&](const NumExpr& factor) { return value_is_reliable(factor, symbols); });
  }
  if (const auto* power = expr.as<NumExpr::Power>()) {
    BoundedResult exponent = eval_with_error(power->operands[1], symbols);
    if (!exponent.ok() || exponent.value.im != 0 || !std::isfinite(exponent.value.re)) return false;
    if (!value_is_reliable(power->operands[0], symbols)) return false;
    double l = magnitude_exponent(power->operands[0], symbols).value_or(0.0);
    double x = exponent.value.re;
    // Compares errors in decades of the result. The exponent's error shifts log10 of the power by
    // bound * |l|, which may reach half a decade, or 1e-9 of the whole exponent once that passes
    // 5e8. With x = 2000 and l = 3 the exponent's bound may be up to 0.5 / 3 = 0.167.
    return std::max(1e-9 * std::fabs(x * l), 0.5) >= exponent.bound * std::fabs(l);
  }
  if (const auto* exp = as_exp(expr)) {
    BoundedResult arg = eval_with_error(exp->args[0], symbols);
    if (!arg.ok() || arg.value.im != 0 || !std::isfinite(arg.value.re)) return false;
    // The same test for e^x, where an error in x shifts the result by bound / ln 10 decades: for x
    // = 2000 a bound up to about 1.15 passes.
    return std::max(1e-9 * std::fabs(arg.value.re / kLn10), 0.5) >= arg.bound / kLn10;
  }
  return within_half(expr, symbols);
}

// Gives 1 or -1, or nothing if the sign cannot be settled; a plain value of 0 has no sign.
std::optional<double> known_sign(const NumExpr& expr, const SymbolValues& symbols) {
  auto sign_of_value = [&]() -> std::optional<double> {
    ComplexResult r = eval_complex(expr, symbols);
    if (!finite_real(r) || r.value.re == 0) return std::nullopt;
    return sign_of(r.value.re);
  };
  if (const auto* sum = expr.as<NumExpr::Sum>()) {
    if (auto direct = sign_of_value()) return direct;
    auto largest = magnitude_exponent(expr, symbols);
    if (!largest) return std::nullopt;
    for (const NumExpr& term : sum->terms) {
      // If the sum overflowed, magnitude_exponent returned the estimate of its dominant term
      // unchanged, so exact equality finds that term again. Its sign is the sign of the sum.
      if (magnitude_exponent(term, symbols) == largest) return known_sign(term, symbols);
    }
    return std::nullopt;
  }
  if (const auto* product = expr.as<NumExpr::Product>()) {
    double sign = 1.0;
    for (const NumExpr& factor : product->factors) {
      auto s = known_sign(factor, symbols);
      if (!s) return std::nullopt;
      sign *= *s;
    }
    return sign;
  }
  if (const auto* power = expr.as<NumExpr::Power>()) {
    auto base = known_sign(power->operands[0], symbols);
    if (!base) return std::nullopt;
    if (*base > 0) return 1.0;
    ComplexResult exponent = eval_complex(power->operands[1], symbols);
    // An infinite exponent gives no sign: the power is 0, infinite or NaN.
    if (!finite_real(exponent) || exponent.value.re != std::trunc(exponent.value.re)) return std::nullopt;
    // fmod is exact for doubles of any size, so no conversion to an integer type can overflow. For
    // an exponent of -3 it gives -1, which is not 0, so a negative base keeps its sign.
    return std::fmod(exponent.value.re, 2.0) == 0 ? 1.0 : -1.0;
  }
  // exp(-1000) evaluates to 0, from which sign_of_value could not read a sign, so exp is settled
  // without evaluating it.
  if (as_exp(expr)) return 1.0;
  return sign_of_value();
}

bool contains_log1p(const NumExpr& expr) {
  if (const auto* power = expr.as<NumExpr::Power>()) {
    return contains_log1p(power->operands[0]) || contains_log1p(power->operands[1]);
  }
  if (const auto* f = expr.as<NumExpr::Function>()) {
    if (f->code == FunctionCode::Log1p) return true;
    // Searches all arguments, including a branch node that evaluation does not read.
    return std::any_of(f->args.begin(), f->args.end(), [](const NumExpr& a) { return contains_log1p(a); });
  }
  if (const auto* sum = expr.as<NumExpr::Sum>()) {
    return std::any_of(sum->terms.begin(), sum->terms.end(), [](const NumExpr& t) { return contains_log1p(t); });
  }
  if (const auto* product = expr.as<NumExpr::Product>()) {
    return std::any_of(product->factors.begin(), product->factors.end(),
                       [](const NumExpr& f) { return contains_log1p(f); });
  }
  return false;
}

std::optional<ResidualSum> residual_sum_at(const std::vector<NumExpr>& exprs, const SymbolValues& symbols,
                                           std::string_view symbol, double trial) {
  SymbolValues values = symbols;
  // Overrides an existing value of the symbol or adds one, so the symbol need not be in the map
  // beforehand.
  values[std::string(symbol)] = trial;
  ResidualSum total;
  for (const NumExpr& expr : exprs) {
    BoundedResult r = eval_with_error(expr, values);
    // One failed, non-finite or non-real expression discards the whole sum. The bound is not
    // tested, so total.bound can be infinite in a result that is present.
    if (!r.ok() || !std::isfinite(r.value.re) || r.value.im != 0) return std::nullopt;
    total.sum += r.value.re;
    total.bound += r.bound;
  }
  return total;
}

}  // namespace qv
