// Expansion of products and small powers of sums, and integration of polynomials and of constant
// multiples of exp, sin and cos of a linear argument.
#include <cstdint>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "num/bignum.hpp"
#include "sym/calculus.hpp"

namespace qv::sym {

std::string_view calculus_refusal_text(CalculusRefusal r) {
  return r == CalculusRefusal::NonPolynomial ? kIntegrateRefused : kExpansionTooLarge;
}

namespace {

std::vector<Expr> terms_of(const Expr& e) {
  if (e.is(ExprKind::Add)) return e.args();
  return {e};
}

// A term c*v**k with v a symbol and k a positive integer (or a bare number): its symbol, or an
// empty name for the number.
std::optional<std::string_view> single_symbol_term(const Expr& t) {
  auto symbol_power = [](const Expr& f) -> const Expr* {
    if (f.is(ExprKind::Symbol)) return &f;
    if (f.is(ExprKind::Pow) && f.base().is(ExprKind::Symbol) && f.exponent().is_integer() &&
        f.exponent().number() > 0)
      return &f.base();
    return nullptr;
  };
  if (t.is_number()) return std::string_view{};
  if (const Expr* v = symbol_power(t)) return std::string_view{v->name()};
  if (t.is(ExprKind::Mul) && t.args().size() == 2 && t.args()[0].is_number()) {
    if (const Expr* v = symbol_power(t.args()[1])) return std::string_view{v->name()};
  }
  return std::nullopt;
}

// A lower bound of the pair count that multiplying out b**n one factor at a time adds to the
// budget, or 0 when b's shape gives no useful bound. When every term of b is a number or a
// multiple of a power of its own symbol, no two products of n terms meet in one monomial, so
// b**i has exactly C(m + i - 1, i) terms for the m terms of b and step i multiplies
// C(m + i - 2, i - 1) of them by m.
std::size_t least_power_work(const Expr& b, std::int64_t n) {
  const std::vector<Expr>& terms = b.args();
  std::vector<std::string_view> symbols;
  bool number_seen = false;
  for (const Expr& t : terms) {
    auto v = single_symbol_term(t);
    if (!v) return 0;
    if (v->empty()) {
      if (number_seen) return 0;
      number_seen = true;
    } else if (std::find(symbols.begin(), symbols.end(), *v) != symbols.end()) {
      return 0;
    } else {
      symbols.push_back(*v);
    }
  }
  // Saturates just past the budget: only the comparison with it matters.
  const double cap = static_cast<double>(kMaxExpandProducts) + 1;
  const double m = static_cast<double>(terms.size());
  double work = 0, prior_terms = 1;  // terms of b**(i - 1)
  for (std::int64_t i = 1; i <= n && work < cap; ++i) {
    work += prior_terms * m;
    prior_terms = prior_terms * (m + static_cast<double>(i) - 1) / static_cast<double>(i);
  }
  return static_cast<std::size_t>(std::min(work, cap));
}

class Expander {
 public:
  std::optional<Expr> expand(const Expr& e) {
    switch (e.kind()) {
      case ExprKind::Add: {
        std::vector<Expr> terms;
        for (const Expr& t : e.args()) {
          auto x = expand(t);
          if (!x) return std::nullopt;
          terms.push_back(std::move(*x));
        }
        return build_sum(std::move(terms));
      }
      case ExprKind::Mul: {
        Expr acc = expr_int(1);
        for (const Expr& f : e.args()) {
          auto x = expand(f);
          if (!x) return std::nullopt;
          auto next = times(acc, *x);
          if (!next) return std::nullopt;
          acc = std::move(*next);
        }
        return acc;
      }
      case ExprKind::Pow: {
        auto b = expand(e.base());
        if (!b) return std::nullopt;
        const Expr& x = e.exponent();
        if (b->is(ExprKind::Add) && x.is_integer() && x.number() >= 1 && x.number() <= 64) {
          std::int64_t n = get_int64(x.number().get_num_mpz_t());
          // Refused up front when even the fewest products the loop below must make exceed what
          // is left of the budget: the loop would reach the same refusal, only much later.
          if (least_power_work(*b, n) > kMaxExpandProducts - products_) return std::nullopt;
          Expr acc = expr_int(1);
          for (std::int64_t i = 0; i < n; ++i) {
            auto next = times(acc, *b);
            if (!next) return std::nullopt;
            acc = std::move(*next);
          }
          return acc;
        }
        return build_power(std::move(*b), x);
      }
      case ExprKind::Function: {
        auto u = expand(e.argument());
        if (!u) return std::nullopt;
        return apply_function(e.function(), std::move(*u));
      }
      default:
        return e;
    }
  }

 private:
  std::optional<Expr> times(const Expr& a, const Expr& b) {
    std::size_t na = a.is(ExprKind::Add) ? a.args().size() : 1;
    std::size_t nb = b.is(ExprKind::Add) ? b.args().size() : 1;
    std::size_t bits = largest_number_bits(a) + largest_number_bits(b);
    if (bits > kMaxExpandNumberBits) return std::nullopt;
    std::size_t work = na * nb * (1 + bits / 256);
    if (work > kMaxExpandProducts - products_) return std::nullopt;
    products_ += work;
    return multiply_out(a, b);
  }

  std::size_t products_ = 0;
};


CalculusResult expanded(const Expr& e) {
  auto x = Expander().expand(e);
  if (!x) return CalculusRefusal::TooLarge;
  return std::move(*x);
}

bool depends_on(const Expr& e, const std::string& v) {
  std::vector<std::string> names;
  free_symbols(e, names);
  return std::find(names.begin(), names.end(), v) != names.end();
}

}  // namespace

bool coefficients_bounded(const Expr& e, const std::string& v) {
  switch (e.kind()) {
    case ExprKind::Pow: {
      const Expr& b = e.base();
      if (!coefficients_bounded(b, v) || !coefficients_bounded(e.exponent(), v)) return false;
      if (b.is(ExprKind::Add) && e.exponent().is_integer() && depends_on(b, v)) {
        auto c = expr_coeffs(b, v);
        if (!c) return true;  // not a polynomial: refused cheaply by whoever asks
        bool numbers = std::all_of(c->begin(), c->end(), [](const Expr& k) { return k.is_number(); });
        auto nonzero = std::count_if(c->begin(), c->end(), [](const Expr& k) { return !k.is_number(0); });
        bool monomials = std::none_of(c->begin(), c->end(), [](const Expr& k) { return k.is(ExprKind::Add); });
        if (!numbers && !(nonzero <= 2 && monomials)) return false;
      }
      return true;
    }
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Function:
      return std::all_of(e.args().begin(), e.args().end(), [&](const Expr& a) { return coefficients_bounded(a, v); });
    default:
      return true;
  }
}

CalculusResult polynomial_form(const Expr& e, const std::string& v) {
  CalculusResult k = expanded(e);
  if (auto* x = std::get_if<Expr>(&k); x && !coefficients_bounded(*x, v)) return CalculusRefusal::TooLarge;
  return k;
}

Expr multiply_out(const Expr& a, const Expr& b) {
  std::vector<Expr> ta = terms_of(a), tb = terms_of(b);
  std::vector<Expr> products;
  products.reserve(ta.size() * tb.size());
  for (const Expr& p : ta) {
    for (const Expr& q : tb) products.push_back(build_product({p, q}));
  }
  return build_sum(std::move(products));
}

CalculusResult expr_expand(const Expr& e) { return expanded(e); }

std::size_t largest_number_bits(const Expr& e) {
  if (e.is_number()) {
    return mpz_sizeinbase(e.number().get_num_mpz_t(), 2) + mpz_sizeinbase(e.number().get_den_mpz_t(), 2);
  }
  std::size_t most = 0;
  if (e.is(ExprKind::Add) || e.is(ExprKind::Mul) || e.is(ExprKind::Pow) || e.is(ExprKind::Function)) {
    for (const Expr& x : e.args()) most = std::max(most, largest_number_bits(x));
  }
  return most;
}

Expr integrate_coeffs(const std::vector<Expr>& c, const std::string& v) {
  std::vector<Expr> terms;
  terms.reserve(c.size());
  for (std::size_t i = 0; i < c.size(); ++i) {
    std::int64_t k = static_cast<std::int64_t>(i) + 1;
    terms.push_back(build_product({build_product({c[i], expr_number(make_rational(1, static_cast<std::uint64_t>(k)))}),
                                   build_power(expr_symbol(v), expr_int(k))}));
  }
  return build_sum(std::move(terms));
}

CalculusResult integrate_expr(const Expr& e, const std::string& v) {
  CalculusResult k = polynomial_form(e, v);
  if (!std::holds_alternative<Expr>(k)) return k;
  const Expr& K = std::get<Expr>(k);
  if (auto c = expr_coeffs(K, v)) return integrate_coeffs(*c, v);
  std::vector<Expr> polynomial_terms, integrated;
  for (const Expr& t : terms_of(K)) {
    if (expr_coeffs(t, v)) {
      polynomial_terms.push_back(t);
      continue;
    }
    std::vector<Expr> factors = t.is(ExprKind::Mul) ? t.args() : std::vector<Expr>{t};
    std::vector<Expr> others;
    std::optional<Expr> g;
    for (Expr& f : factors) {
      if (depends_on(f, v)) {
        if (g) return CalculusRefusal::NonPolynomial;
        g = std::move(f);
      } else {
        others.push_back(std::move(f));
      }
    }
    if (!g) return CalculusRefusal::NonPolynomial;
    Expr C = others.empty() ? expr_int(1) : build_product(std::move(others));
    std::optional<FunctionKind> kind;
    Expr u;
    if (g->is(ExprKind::Function) && (g->function() == FunctionKind::Exp || g->function() == FunctionKind::Sin ||
                                     g->function() == FunctionKind::Cos)) {
      kind = g->function();
      u = g->argument();
    } else if (g->is(ExprKind::Pow) && expr_equal(g->base(), expr_e())) {
      kind = FunctionKind::Exp;
      u = g->exponent();
    } else {
      return CalculusRefusal::NonPolynomial;
    }
    CalculusResult ue = expanded(u);
    if (!std::holds_alternative<Expr>(ue)) return ue;
    auto c = expr_coeffs(std::get<Expr>(ue), v);
    if (!c || c->size() != 2 || (*c)[1].is_number(0)) return CalculusRefusal::NonPolynomial;
    Expr F = *kind == FunctionKind::Exp   ? apply_function(FunctionKind::Exp, u)
             : *kind == FunctionKind::Sin ? expr_neg(apply_function(FunctionKind::Cos, u))
                                          : apply_function(FunctionKind::Sin, u);
    integrated.push_back(expr_div(build_product({std::move(C), std::move(F)}), (*c)[1]));
  }
  if (!polynomial_terms.empty()) {
    Expr S = build_sum(std::move(polynomial_terms));
    auto c = expr_coeffs(S, v);
    if (!c) return CalculusRefusal::NonPolynomial;
    integrated.push_back(integrate_coeffs(*c, v));
  }
  return build_sum(std::move(integrated));
}

}  // namespace qv::sym
