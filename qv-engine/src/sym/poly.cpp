// Univariate polynomials with exact rational coefficients, and their conversion to and from
// expressions.
#include <cstdint>
#include <cmath>

#include "panic/panic.hpp"
#include "num/bignum.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

// The largest integer power that expr_coeffs expands.
constexpr long kMaxCoeffsPower = 512;

// Drops zeros from the high end, so that the zero polynomial is the empty vector and the last
// entry of any other is its leading coefficient. {1, 2, 0, 0} becomes {1, 2}. The size tests and
// the divisions by back() below rely on this.
void trim(std::vector<BigRational>& c) {
  while (!c.empty() && c.back() == 0) c.pop_back();
}

// Takes only the generator from `like`; its symbolic coefficients, if it has them, are not carried
// over.
Poly with_coefficients(std::vector<BigRational> c, const Poly& like) {
  trim(c);
  return Poly{std::move(c), like.generator, std::nullopt};
}

Poly zero_like(const Poly& like) { return Poly{{}, like.generator, std::nullopt}; }

// The terms c[i]*x**i over i, added; zero entries of a rational vector are skipped.
Expr sum_of_terms(const std::vector<Expr>& coefficients, const Expr& generator) {
  std::vector<Expr> terms;
  terms.reserve(coefficients.size());
  for (std::size_t i = 0; i < coefficients.size(); ++i)
    terms.push_back(build_product({coefficients[i], build_power(generator, expr_int(static_cast<std::int64_t>(i)))}));
  return build_sum(std::move(terms));
}

// Convolution of two coefficient vectors, lowest degree first. Each must hold at least one entry,
// as the results of expr_coeffs do: for two empty vectors the size a.size() + b.size() - 1 would
// wrap around.
std::vector<Expr> coeff_product(const std::vector<Expr>& a, const std::vector<Expr>& b) {
  std::vector<Expr> out(a.size() + b.size() - 1, expr_int(0));
  for (std::size_t j = 0; j < a.size(); ++j) {
    // A zero entry adds nothing: every entry is already canonical, so skipping it changes no result.
    if (a[j].is_number(0)) continue;
    for (std::size_t k = 0; k < b.size(); ++k) {
      if (b[k].is_number(0)) continue;
      Expr term = build_product({a[j], b[k]});
      // The first term to reach a slot replaces its zero, so build_sum runs only when there is
      // something to add to.
      out[j + k] = out[j + k].is_number(0) ? std::move(term) : build_sum({out[j + k], std::move(term)});
    }
  }
  return out;
}

bool has_symbol(const Expr& e, const std::string& x) {
  std::vector<std::string> names;
  free_symbols(e, names);
  for (const auto& n : names)
    if (n == x) return true;
  return false;
}

}  // namespace

// Trailing zeros are allowed in the input; trimming here sets up the form that the other functions
// expect.
Poly make_poly(std::vector<BigRational> coefficients, Expr generator) {
  trim(coefficients);
  return Poly{std::move(coefficients), std::move(generator), std::nullopt};
}

Poly make_poly(std::vector<BigRational> coefficients, const std::string& generator) {
  return make_poly(std::move(coefficients), expr_symbol(generator));
}

Poly poly_add(const Poly& a, const Poly& b) {
  std::size_t n = std::max(a.coefficients.size(), b.coefficients.size());
  std::vector<BigRational> c(n);
  for (std::size_t i = 0; i < n; ++i) {
    // A new rational is zero, so past the end of the shorter operand only the longer one
    // contributes.
    if (i < a.coefficients.size()) c[i] += a.coefficients[i];
    if (i < b.coefficients.size()) c[i] += b.coefficients[i];
  }
  // Leading terms can cancel, so the sum must be trimmed: {1, 0, 1} plus {0, 0, -1} gives {1, 0,
  // 0}, kept as {1}.
  return with_coefficients(std::move(c), a);
}

Poly poly_neg(const Poly& a) {
  std::vector<BigRational> c(a.coefficients.size());
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = -a.coefficients[i];
  return with_coefficients(std::move(c), a);
}

Poly poly_mul(const Poly& a, const Poly& b) {
  // Zero has no entries, and the size computed next would wrap around if both operands were zero.
  if (a.coefficients.empty() || b.coefficients.empty()) return zero_like(a);
  std::vector<BigRational> c(a.coefficients.size() + b.coefficients.size() - 1);
  for (std::size_t i = 0; i < a.coefficients.size(); ++i)
    for (std::size_t j = 0; j < b.coefficients.size(); ++j) c[i + j] += a.coefficients[i] * b.coefficients[j];
  return with_coefficients(std::move(c), a);
}

// Multiplies n times, starting from the constant 1, so n = 0 gives 1 even when a is zero.
Poly poly_pow(const Poly& a, std::uint32_t n) {
  Poly r{{BigRational(1)}, a.generator, std::nullopt};
  for (std::uint32_t i = 0; i < n; ++i) r = poly_mul(r, a);
  return r;
}

// Tests each coefficient raised to n by itself and stops at the first that is too large; a zero
// polynomial gives false.
bool poly_pow_too_large(const Poly& a, std::uint32_t n) {
  mpz_class e(static_cast<unsigned long>(n));  // n < 2**32
  for (const BigRational& c : a.coefficients)
    if (exact_power_too_large(c, e)) return true;
  return false;
}

// Long division, returning quotient and remainder. For f = {-1, 0, 1} and g = {-1, 1} the first
// step takes c = 1 and leaves {-1, 1, 0}, the second takes c = 1 and leaves zeros: quotient {1,
// 1}, remainder empty. g must be trimmed, since its last entry is the divisor at each step; a zero
// g panics.
std::pair<Poly, Poly> poly_divmod(const Poly& f, const Poly& g) {
  if (g.coefficients.empty()) qv::panic("polynomial division by zero");
  std::size_t n = f.coefficients.size();
  std::size_t m = g.coefficients.size();
  // This must come before n - m + 1 is computed, which is unsigned.
  if (n < m) return {zero_like(f), f};
  const BigRational& lc = g.coefficients[m - 1];
  std::vector<BigRational> q(n - m + 1);
  std::vector<BigRational> r = f.coefficients;
  // Counts down from n - m to 0; testing before the decrement keeps the unsigned index from going
  // below zero.
  for (std::size_t i = n - m + 1; i-- > 0;) {
    BigRational c = r[i + m - 1] / lc;
    // At j = m - 1 this cancels r[i + m - 1] exactly, so the remainder ends up shorter than g once
    // trimmed.
    for (std::size_t j = 0; j < m; ++j) r[i + j] -= c * g.coefficients[j];
    q[i] = std::move(c);
  }
  return {with_coefficients(std::move(q), f), with_coefficients(std::move(r), f)};
}

Poly poly_monic(const Poly& p) {
  // Zero has no leading coefficient to divide by and is returned as it is.
  if (p.coefficients.empty()) return p;
  BigRational inv = 1 / p.coefficients.back();
  std::vector<BigRational> c(p.coefficients.size());
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = p.coefficients[i] * inv;
  return with_coefficients(std::move(c), p);
}

// Euclid's algorithm. Each remainder is shorter than its divisor, so the loop ends, and if a is
// the shorter operand the first division just swaps the two. Scaling to a leading 1 makes the
// answer unique; the gcd of two zeros is zero.
Poly poly_gcd(const Poly& a, const Poly& b) {
  Poly x = a;
  Poly y = b;
  while (!y.coefficients.empty()) {
    std::pair<Poly, Poly> qr = poly_divmod(x, y);
    x = std::move(y);
    y = std::move(qr.second);
  }
  return poly_monic(x);
}

Poly poly_diff(const Poly& p) {
  // Constants and zero both differentiate to zero, and for zero the size below would wrap around.
  if (p.coefficients.size() < 2) return zero_like(p);
  std::vector<BigRational> c(p.coefficients.size() - 1);
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = p.coefficients[i + 1] * static_cast<unsigned long>(i + 1);
  return with_coefficients(std::move(c), p);
}

// The constant of integration is 0: {4, 6} becomes {0, 4, 3}. For zero the lone 0 entry is trimmed
// away again.
Poly poly_integrate(const Poly& p) {
  std::vector<BigRational> c;
  c.reserve(p.coefficients.size() + 1);
  c.emplace_back(0);
  for (std::size_t i = 0; i < p.coefficients.size(); ++i) {
    BigRational v = p.coefficients[i] / BigRational(static_cast<unsigned long>(i + 1));
    c.push_back(std::move(v));
  }
  return with_coefficients(std::move(c), p);
}

// Dividing p by its gcd with its derivative leaves each repeated factor once: (x - 1)**2*(x + 2)
// has the gcd x - 1 and gives (x - 1)*(x + 2). A nonzero constant gives 1.
Poly poly_sqf_part(const Poly& p) {
  if (p.coefficients.size() < 2) return poly_monic(p);
  Poly g = poly_gcd(p, poly_diff(p));
  return poly_monic(poly_divmod(p, g).first);
}

// Yun's algorithm: the leading coefficient, then monic square-free factors with their
// multiplicities in ascending order. For (x - 1)**2*(x + 2), B starts as (x - 1)*(x + 2) and E as
// x + 2. Round 1 yields x + 2 and leaves B = x - 1, E = 0; round 2 yields x - 1 and leaves B = 1,
// which ends the loop.
std::pair<BigRational, std::vector<SqfFactor>> poly_sqf_list(const Poly& p) {
  if (p.coefficients.empty()) return {BigRational(0), {}};
  BigRational constant = p.coefficients.back();
  if (p.coefficients.size() == 1) return {constant, {}};
  Poly P = poly_monic(p);
  Poly D = poly_diff(P);
  Poly G = poly_gcd(P, D);
  Poly B = poly_divmod(P, G).first;
  Poly C = poly_divmod(D, G).first;
  Poly E = poly_add(C, poly_neg(poly_diff(B)));
  std::int32_t k = 1;
  std::vector<SqfFactor> factors;
  // On entry B is the product of the distinct factors whose multiplicity is at least k.
  while (B.coefficients.size() >= 2) {
    Poly A = poly_gcd(B, E);
    // A is 1 when no factor has multiplicity k; k still advances, so gaps are allowed. When E is
    // zero the gcd is B itself, which yields the last factor.
    if (A.coefficients.size() >= 2) factors.push_back(SqfFactor{A, k});
    B = poly_divmod(B, A).first;
    C = poly_divmod(E, A).first;
    E = poly_add(C, poly_neg(poly_diff(B)));
    ++k;
  }
  return {constant, std::move(factors)};
}

BigRational poly_eval_horner(const Poly& p, const BigRational& x) {
  BigRational acc = 0;
  for (std::size_t i = p.coefficients.size(); i-- > 0;) acc = acc * x + p.coefficients[i];
  return acc;
}

double poly_eval_f64(const Poly& p, double x) {
  double s = 0.0;
  for (std::size_t i = p.coefficients.size(); i-- > 0;) {
    auto c = rational_to_double(p.coefficients[i]);
    // A coefficient with no double value becomes NaN, which carries through the remaining steps to
    // the result.
    s = x * s + (c ? *c : std::nan(""));
  }
  return s;
}

// Reads only the rational coefficients; poly_as_expr is the one that prefers the symbolic ones.
Expr poly_to_expr(const Poly& p) {
  std::vector<Expr> terms;
  for (std::size_t i = 0; i < p.coefficients.size(); ++i) {
    if (p.coefficients[i] == 0) continue;
    terms.push_back(build_product(
        {expr_number(p.coefficients[i]), build_power(p.generator, expr_int(static_cast<std::int64_t>(i)))}));
  }
  return build_sum(std::move(terms));
}

Expr poly_symbolic_expr(const Poly& p) {
  if (!p.symbolic) return expr_int(0);
  return sum_of_terms(*p.symbolic, p.generator);
}

Expr poly_as_expr(const Poly& p) { return p.symbolic ? poly_symbolic_expr(p) : poly_to_expr(p); }

// An empty rational vector is not enough: symbolic coefficients may be present, and they count as
// zero only if the sum built from them is the number 0.
bool poly_is_zero(const Poly& p) {
  if (!p.coefficients.empty()) return false;
  if (!p.symbolic) return true;
  return poly_symbolic_expr(p).is_number(0);
}

std::string poly_to_text(const Poly& p) {
  // A Poly with symbolic coefficients prints what it stands for, never a bare zero.
  return "Poly(" + expr_to_text(poly_as_expr(p)) + ", " + p.generator_name() + ", domain='QQ')";
}

// Coefficients of e in x, with x**i at index i, or nothing if e is not a polynomial this can
// expand. A subtree without x is a single constant whatever its kind, so sin(y) is accepted and
// sin(x) is not. For a*x + 3 the product gives {0, a} and the sum {3, a}. Cancelled top entries
// may stay as zeros.
std::optional<std::vector<Expr>> expr_coeffs(const Expr& e, const std::string& x) {
  if (!has_symbol(e, x)) return std::vector<Expr>{e};
  switch (e.kind()) {
    case ExprKind::Symbol:
      // The symbol is x itself, since has_symbol found x in it.
      return std::vector<Expr>{expr_int(0), expr_int(1)};
    case ExprKind::Add: {
      std::vector<Expr> acc{expr_int(0)};
      for (const Expr& t : e.args()) {
        auto c = expr_coeffs(t, x);
        if (!c) return std::nullopt;
        if (c->size() > acc.size()) acc.resize(c->size(), expr_int(0));
        for (std::size_t k = 0; k < c->size(); ++k) {
          if ((*c)[k].is_number(0)) continue;
          acc[k] = acc[k].is_number(0) ? (*c)[k] : build_sum({acc[k], (*c)[k]});
        }
      }
      return acc;
    }
    case ExprKind::Mul: {
      std::vector<Expr> acc{expr_int(1)};
      for (const Expr& f : e.args()) {
        auto c = expr_coeffs(f, x);
        if (!c) return std::nullopt;
        acc = coeff_product(acc, *c);
      }
      return acc;
    }
    case ExprKind::Pow: {
      const Expr& n = e.exponent();
      // The integer test comes first because n may be no number at all, as in 2**x.
      if (!n.is_integer() || sgn(n.number()) < 0 || n.number() > kMaxCoeffsPower) return std::nullopt;
      std::int64_t count = get_int64(n.number().get_num_mpz_t());
      if (e.base().is(ExprKind::Symbol)) {
        // The generator to a power: zeros and a one, what the repeated product gives.
        std::vector<Expr> acc(static_cast<std::size_t>(count) + 1, expr_int(0));
        acc.back() = expr_int(1);
        return acc;
      }
      auto c = expr_coeffs(e.base(), x);
      if (!c) return std::nullopt;
      std::vector<Expr> acc{expr_int(1)};
      // (x + 1)**2 goes from {1} to {1, 1} to {1, 2, 1}.
      for (std::int64_t i = 0; i < count; ++i) acc = coeff_product(acc, *c);
      return acc;
    }
    default:
      return std::nullopt;
  }
}

// Refusals differ by stage: sin(x) is NotPolynomial, while a*x expands but is NotRational because
// its coefficient a is not a number.
std::variant<Poly, PolyRefusal> expr_to_poly(const Expr& e, const std::string& x) {
  auto c = expr_coeffs(e, x);
  if (!c) return PolyRefusal::NotPolynomial;
  std::vector<BigRational> numbers;
  numbers.reserve(c->size());
  for (const Expr& k : *c) {
    if (!k.is_number()) return PolyRefusal::NotRational;
    numbers.push_back(k.number());
  }
  return make_poly(std::move(numbers), x);
}

}  // namespace qv::sym
