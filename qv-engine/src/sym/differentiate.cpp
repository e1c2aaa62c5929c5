// Sum, product, power and chain rules.
#include <cstdint>
#include "sym/calculus.hpp"

namespace qv::sym {

namespace {

Expr num(std::int64_t v) { return expr_int(v); }

// Returns only the outer factor f'(u) of the chain rule, built on the unchanged argument u. The
// caller multiplies it by the derivative of u, so sin(3*v) gets cos(3*v) here and its factor 3 in
// differentiate.
Expr chain_outer(FunctionKind k, const Expr& u) {
  auto square = [](Expr x) { return build_power(std::move(x), num(2)); };
  switch (k) {
    case FunctionKind::Sin:
      return apply_function(FunctionKind::Cos, u);
    case FunctionKind::Cos:
      return expr_neg(apply_function(FunctionKind::Sin, u));
    case FunctionKind::Tan:
      // Written as 1 + tan(u)**2, so the result stays in the function being differentiated; Cot
      // and Tanh follow the same pattern.
      return expr_add(num(1), square(apply_function(FunctionKind::Tan, u)));
    case FunctionKind::Sec:
      return expr_mul(apply_function(FunctionKind::Sec, u), apply_function(FunctionKind::Tan, u));
    case FunctionKind::Csc:
      return expr_neg(expr_mul(apply_function(FunctionKind::Cot, u), apply_function(FunctionKind::Csc, u)));
    case FunctionKind::Cot:
      return expr_neg(expr_add(num(1), square(apply_function(FunctionKind::Cot, u))));
    case FunctionKind::Asin:
      return build_power(expr_sub(num(1), square(u)), expr_number(make_rational(-1, 2)));
    case FunctionKind::Acos:
      return expr_neg(build_power(expr_sub(num(1), square(u)), expr_number(make_rational(-1, 2))));
    case FunctionKind::Atan:
      return build_power(expr_add(num(1), square(u)), num(-1));
    case FunctionKind::Sinh:
      return apply_function(FunctionKind::Cosh, u);
    case FunctionKind::Cosh:
      return apply_function(FunctionKind::Sinh, u);
    case FunctionKind::Tanh:
      return expr_sub(num(1), square(apply_function(FunctionKind::Tanh, u)));
    case FunctionKind::Exp:
      return apply_function(FunctionKind::Exp, u);
    case FunctionKind::Log:
      return build_power(u, num(-1));
    case FunctionKind::Abs:
      // u/|u| is the sign of u for nonzero real u: u = -3 gives -3 * 1/3 = -1.
      return expr_mul(u, build_power(apply_function(FunctionKind::Abs, u), num(-1)));
  }
  // Reached only by a function kind that has no case above, which then differentiates to nan.
  return expr_nan();
}

}  // namespace

Expr differentiate(const Expr& e, const std::string& v) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Pi:
    case ExprKind::E:
      return num(0);
    case ExprKind::Symbol:
      return num(e.name() == v ? 1 : 0);
    case ExprKind::ComplexInfinity:
    case ExprKind::NaN:
      return expr_nan();
    case ExprKind::Add: {
      std::vector<Expr> terms;
      terms.reserve(e.args().size());
      for (const Expr& t : e.args()) terms.push_back(differentiate(t, v));
      return build_sum(std::move(terms));
    }
    case ExprKind::Mul: {
      const auto& f = e.args();
      std::vector<Expr> terms;
      // Product rule: term j is the product of all factors with factor j replaced by its
      // derivative. v*sin(v) gives sin(v)*1 for j = 0 and v*cos(v) for j = 1.
      for (std::size_t j = 0; j < f.size(); ++j) {
        Expr dj = differentiate(f[j], v);
        // Constant factors add no term, so 5*v yields the single term 5*1. A nan derivative is not
        // zero and stays in.
        if (dj.is_number(0)) continue;
        std::vector<Expr> factors;
        factors.reserve(f.size());
        for (std::size_t i = 0; i < f.size(); ++i) {
          if (i != j) factors.push_back(f[i]);
        }
        factors.push_back(std::move(dj));
        terms.push_back(build_product(std::move(factors)));
      }
      if (terms.empty()) return num(0);
      return build_sum(std::move(terms));
    }
    case ExprKind::Pow: {
      const Expr& b = e.base();
      const Expr& x = e.exponent();
      Expr db = differentiate(b, v);
      Expr dx = differentiate(x, v);
      // An exponent free of v takes the plain power rule, x * b**(x-1) * db, which brings in no
      // logarithm: v**3 gives 3 * v**2 * 1.
      if (dx.is_number(0)) {
        return build_product({x, build_power(b, build_sum({x, expr_neg(num(1))})), std::move(db)});
      }
      // General case: b**x * (dx*log(b) + x*db/b). For v**v this is v**v * (log(v) + 1); for 2**v,
      // db is 0 and 2**v * log(2) remains.
      Expr log_part = build_product({std::move(dx), apply_function(FunctionKind::Log, b)});
      Expr base_part = expr_div(build_product({x, std::move(db)}), b);
      return build_product({build_power(b, x), build_sum({std::move(log_part), std::move(base_part)})});
    }
    case ExprKind::Function: {
      const Expr& u = e.argument();
      Expr du = differentiate(u, v);
      // A constant argument ends here, before any outer derivative is built.
      if (du.is_number(0)) return num(0);
      return build_product({chain_outer(e.function(), u), std::move(du)});
    }
  }
  return expr_nan();
}

// Walks the tree with an explicit stack instead of recursion. A subexpression that occurs twice is
// counted twice. A result equal to cap means at least cap nodes: v**2 + 1 has 5, but cap 3 returns
// 3.
std::size_t expr_node_count(const Expr& e, std::size_t cap) {
  std::size_t count = 0;
  std::vector<const Expr*> pending{&e};
  while (!pending.empty() && count < cap) {
    const Expr* x = pending.back();
    pending.pop_back();
    ++count;
    switch (x->kind()) {
      case ExprKind::Add:
      case ExprKind::Mul:
      case ExprKind::Pow:
      case ExprKind::Function:
        for (const Expr& a : x->args()) pending.push_back(&a);
        break;
      default:
        break;
    }
  }
  return count;
}

}  // namespace qv::sym
