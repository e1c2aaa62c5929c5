// The canonical sum, product and power.
#include <algorithm>
#include <map>

#include "sym/node.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

void sort_canonical(std::vector<Expr>& v) {
  if (v.size() >= 2)
    std::stable_sort(v.begin(), v.end(), [](const Expr& a, const Expr& b) { return expr_cmp(a, b) < 0; });
}

// c*u over the terms u of a sum: a coefficient never multiplies a sum as a whole.
Expr distribute(const BigRational& c, const Expr& sum) {
  std::vector<Expr> terms;
  terms.reserve(sum.args().size());
  for (const Expr& u : sum.args()) terms.push_back(build_product({expr_number(c), u}));
  return build_sum(std::move(terms));
}

bool is_positive_even_integer(const Expr& e) {
  return e.is_integer() && sgn(e.number()) > 0 && mpz_even_p(e.number().get_num_mpz_t());
}

bool is_even_integer(const Expr& e) { return e.is_integer() && mpz_even_p(e.number().get_num_mpz_t()); }

}  // namespace

Expr scale_term(const BigRational& c, Expr t) {
  if (c == 0) return expr_int(0);
  if (t.is_number(1)) return expr_number(c);
  if (c == 1) return t;
  if (t.is(ExprKind::Add)) return distribute(c, t);
  std::vector<Expr> factors;
  if (t.is(ExprKind::Mul)) {
    factors.reserve(t.args().size() + 1);
    factors.push_back(expr_number(c));
    factors.insert(factors.end(), t.args().begin(), t.args().end());
  } else {
    factors.push_back(expr_number(c));
    factors.push_back(std::move(t));
  }
  return detail::make_mul_node(std::move(factors));
}

Expr build_sum(std::vector<Expr> terms) {
  std::vector<Expr> flat;
  flat.reserve(terms.size());
  int infinities = 0;
  for (Expr& t : terms) {
    if (t.is(ExprKind::Add)) {
      flat.insert(flat.end(), t.args().begin(), t.args().end());
      continue;
    }
    if (t.is(ExprKind::NaN)) return expr_nan();
    if (t.is(ExprKind::ComplexInfinity)) ++infinities;
    flat.push_back(std::move(t));
  }
  if (infinities >= 2) return expr_nan();
  if (infinities == 1) return expr_zoo();

  BigRational constant(0);
  std::map<Expr, BigRational, ExprLess> collected;
  for (Expr& t : flat) {
    if (t.is_number()) {
      constant += t.number();
      continue;
    }
    auto [c, part] = split_coefficient(t);
    auto it = collected.find(part);
    if (it != collected.end())
      it->second += c;
    else
      collected.emplace(std::move(part), std::move(c));
  }

  std::vector<Expr> out;
  out.reserve(collected.size() + 1);
  if (constant != 0) out.push_back(expr_number(constant));
  for (auto& [part, c] : collected) {
    if (c == 0) continue;
    out.push_back(scale_term(c, part));
  }
  if (out.empty()) return expr_int(0);
  if (out.size() == 1) return std::move(out.front());
  sort_canonical(out);
  return detail::make_add_node(std::move(out));
}

Expr build_product(std::vector<Expr> factors) {
  std::vector<Expr> flat;
  flat.reserve(factors.size());
  for (Expr& f : factors) {
    if (f.is(ExprKind::Mul))
      flat.insert(flat.end(), f.args().begin(), f.args().end());
    else
      flat.push_back(std::move(f));
  }
  bool infinite = false;
  bool zero = false;
  for (const Expr& f : flat) {
    if (f.is(ExprKind::NaN)) return expr_nan();
    if (f.is(ExprKind::ComplexInfinity)) infinite = true;
    if (f.is_number(0)) zero = true;
  }
  if (infinite) return zero ? expr_nan() : expr_zoo();
  if (zero) return expr_int(0);

  BigRational coefficient(1);
  std::map<Expr, std::vector<Expr>, ExprLess> bases;
  for (Expr& f : flat) {
    if (f.is_number()) {
      coefficient *= f.number();
      continue;
    }
    Expr base, exponent;
    if (f.is(ExprKind::Function) && f.function() == FunctionKind::Exp) {
      base = expr_e();
      exponent = f.argument();
    } else if (f.is(ExprKind::Pow)) {
      base = f.base();
      exponent = f.exponent();
    } else {
      base = std::move(f);
      exponent = expr_int(1);
    }
    bases[std::move(base)].push_back(std::move(exponent));
  }

  std::vector<Expr> out;
  for (auto& [base, exponents] : bases) {
    Expr p = build_power(base, build_sum(std::move(exponents)));
    switch (p.kind()) {
      case ExprKind::Number:
        coefficient *= p.number();
        break;
      case ExprKind::Mul:
        for (const Expr& g : p.args()) {
          if (g.is_number())
            coefficient *= g.number();
          else
            out.push_back(g);
        }
        break;
      case ExprKind::ComplexInfinity:
        return expr_zoo();
      case ExprKind::NaN:
        // Only an undefined exponent sum gets here (2**zoo * 2**zoo); nan absorbs the product.
        return expr_nan();
      default:
        out.push_back(std::move(p));
    }
  }
  if (coefficient == 0) return expr_int(0);
  sort_canonical(out);
  if (out.empty()) return expr_number(coefficient);
  if (out.size() == 1) {
    if (coefficient == 1) return std::move(out.front());
    if (out.front().is(ExprKind::Add)) return distribute(coefficient, out.front());
    return detail::make_mul_node({expr_number(coefficient), std::move(out.front())});
  }
  if (coefficient != 1) out.insert(out.begin(), expr_number(coefficient));
  return detail::make_mul_node(std::move(out));
}

Expr build_power(Expr base, Expr exponent) {
  if (base.is(ExprKind::NaN) || exponent.is(ExprKind::NaN)) return expr_nan();
  if (exponent.is_number(0)) return expr_int(1);
  if (exponent.is_number(1)) return base;
  if (base.is_number(1)) return base;
  if (base.is(ExprKind::E)) return apply_function(FunctionKind::Exp, std::move(exponent));
  if (base.is(ExprKind::ComplexInfinity)) {
    if (!exponent.is_number()) return expr_nan();
    return sgn(exponent.number()) > 0 ? expr_zoo() : expr_int(0);
  }
  if (base.is(ExprKind::Function) && base.function() == FunctionKind::Abs && is_even_integer(exponent))
    return build_power(base.argument(), std::move(exponent));
  if (base.is(ExprKind::Pow) && exponent.is_number() && exponent.number() == make_rational(1, 2) &&
      is_positive_even_integer(base.exponent()) && !has_no_free_symbols(base.base())) {
    BigRational half = base.exponent().number() / 2;
    return build_power(apply_function(FunctionKind::Abs, base.base()), expr_number(half));
  }
  if (base.is_number() && exponent.is_number()) {
    if (auto v = rational_power(base.number(), exponent.number())) return std::move(*v);
  }
  if (exponent.is_integer()) {
    if (base.is(ExprKind::Function) && base.function() == FunctionKind::Exp)
      return apply_function(FunctionKind::Exp, expr_mul(base.argument(), std::move(exponent)));
    if (base.is(ExprKind::Pow)) return build_power(base.base(), expr_mul(base.exponent(), std::move(exponent)));
    if (base.is(ExprKind::Mul)) {
      std::vector<Expr> powers;
      powers.reserve(base.args().size());
      for (const Expr& f : base.args()) powers.push_back(build_power(f, exponent));
      return build_product(std::move(powers));
    }
  }
  return detail::make_pow_node(std::move(base), std::move(exponent));
}

Expr expr_add(Expr a, Expr b) { return build_sum({std::move(a), std::move(b)}); }
Expr expr_sub(Expr a, Expr b) { return build_sum({std::move(a), expr_neg(std::move(b))}); }
Expr expr_mul(Expr a, Expr b) { return build_product({std::move(a), std::move(b)}); }
Expr expr_neg(Expr x) { return build_product({expr_int(-1), std::move(x)}); }
Expr expr_div(Expr a, Expr b) { return build_product({std::move(a), build_power(std::move(b), expr_int(-1))}); }
Expr expr_sqrt(Expr x) { return build_power(std::move(x), expr_number(make_rational(1, 2))); }

}  // namespace qv::sym
