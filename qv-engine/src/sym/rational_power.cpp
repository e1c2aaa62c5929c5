// Exact powers of rationals, with perfect powers pulled out of roots.
#include <limits>

#include "num/bignum.hpp"
#include "sym/node.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

bool fits_i64(const mpz_class& z) {
  return mpz_fits_slong_p(z.get_mpz_t()) != 0;  // long is 64 bits on every target we build for
}

// x**n (n >= 0) for an integer x.
mpz_class int_pow(const mpz_class& x, unsigned long n) {
  mpz_class r;
  mpz_pow_ui(r.get_mpz_t(), x.get_mpz_t(), n);
  return r;
}

// a**n exactly (n any signed 64-bit value, a not 0 when n < 0).
BigRational rational_int_pow(const BigRational& a, long n) {
  unsigned long m = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  BigRational r(int_pow(a.get_num(), m), int_pow(a.get_den(), m));
  if (n < 0) r = 1 / r;
  r.canonicalize();
  return r;
}

// |x|**n has at least (bit_length(|x|) - 1) * n + 1 bits.
bool int_power_too_large(const mpz_class& x, const mpz_class& n) {
  std::size_t bits = bit_length(x);
  if (bits <= 1) return false;
  mpz_class least = mpz_class(static_cast<unsigned long>(bits - 1)) * abs(n);
  return least >= kMaxExactPowerBits;
}

}  // namespace

bool exact_power_too_large(const BigRational& a, const mpz_class& n) {
  return int_power_too_large(a.get_num(), n) || int_power_too_large(a.get_den(), n);
}

std::pair<mpz_class, mpz_class> extract_perfect_power(const mpz_class& x, unsigned long q) {
  mpz_class k = 1;
  mpz_class m = x;
  for (unsigned long d = 2; d <= 99999 && mpz_class(d) * d <= m; ++d) {
    // d**q exceeds m once q*(bit_length(d) - 1) reaches bit_length(m); every larger d too.
    std::size_t dbits = bit_length(mpz_class(d));
    if (mpz_class(static_cast<unsigned long>(dbits - 1)) * q >= bit_length(m)) break;
    mpz_class p = int_pow(mpz_class(d), q);
    while (mpz_divisible_p(m.get_mpz_t(), p.get_mpz_t())) {
      m /= p;
      k *= d;
    }
  }
  if (m > 1) {
    mpz_class t;
    mpz_root(t.get_mpz_t(), m.get_mpz_t(), q);
    if (int_pow(t, q) == m) {
      k *= t;
      m = 1;
    }
  }
  return {k, m};
}

std::optional<Expr> rational_power(const BigRational& a, const BigRational& e) {
  if (e.get_den() == 1) {
    const mpz_class& n = e.get_num();
    if (!fits_i64(n)) return std::nullopt;
    if (a == 0) return sgn(n) > 0 ? expr_int(0) : expr_zoo();
    if (exact_power_too_large(a, n)) return std::nullopt;
    return expr_number(rational_int_pow(a, n.get_si()));
  }
  const mpz_class& p = e.get_num();
  const mpz_class& q = e.get_den();
  if (a == 0) return sgn(e) < 0 ? expr_zoo() : expr_int(0);
  if (sgn(a) < 0) return std::nullopt;
  if (q >= mpz_class("4294967296")) return std::nullopt;
  mpz_class k;
  mpz_fdiv_q(k.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
  mpz_class r = p - k * q;
  if (!fits_i64(k)) return std::nullopt;
  if (exact_power_too_large(a, k)) return std::nullopt;
  unsigned long qi = q.get_ui();
  unsigned long ri = r.get_ui();
  BigRational acc = rational_int_pow(a, k.get_si());
  auto [kn, mn] = extract_perfect_power(a.get_num(), qi);
  auto [kd, md] = extract_perfect_power(a.get_den(), qi);
  BigRational pulled(int_pow(kn, ri), int_pow(kd, ri));
  pulled.canonicalize();
  acc *= pulled;
  BigRational s(r, q);
  s.canonicalize();
  std::vector<Expr> leftovers;
  if (mn != 1) leftovers.push_back(detail::make_pow_node(expr_number(BigRational(mn)), expr_number(s)));
  if (md != 1) leftovers.push_back(detail::make_pow_node(expr_number(BigRational(md)), expr_number(-s)));
  if (leftovers.empty()) return expr_number(acc);
  if (leftovers.size() == 1) return scale_term(acc, std::move(leftovers.front()));
  // The numerator's root stays before the denominator's: the one product outside canonical order.
  return scale_term(acc, detail::make_mul_node(std::move(leftovers)));
}

}  // namespace qv::sym
