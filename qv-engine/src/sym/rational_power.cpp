// Exact powers of rationals, with perfect powers pulled out of roots.
#include <cstdint>
#include <bit>
#include <limits>

#include "num/bignum.hpp"
#include "sym/node_internal.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

bool fits_i64(const mpz_class& z) { return fits_int64(z.get_mpz_t()); }

// GMP's exponents are `unsigned long`, 32 bits on Windows. The exponents here are bounded by the
// size checks before them, except for a base of 1 or -1, whose power depends only on the parity.
unsigned long gmp_exponent(std::uint64_t n) {
  return n <= std::numeric_limits<unsigned long>::max() ? static_cast<unsigned long>(n)
                                                        : static_cast<unsigned long>(2 + n % 2);
}

// m >= v for m >= 0.
bool at_least(const mpz_class& m, std::uint64_t v) {
  return fits_uint64(m.get_mpz_t()) ? get_uint64(m.get_mpz_t()) >= v : sgn(m) > 0;
}

// x**n (n >= 0) for an integer x.
mpz_class int_pow(const mpz_class& x, std::uint64_t n) {
  mpz_class r;
  mpz_pow_ui(r.get_mpz_t(), x.get_mpz_t(), gmp_exponent(n));
  return r;
}

// a**n exactly (n any signed 64-bit value, a not 0 when n < 0).
BigRational rational_int_pow(const BigRational& a, std::int64_t n) {
  if (n == 0) return BigRational(1);
  if (n == 1) return a;
  std::uint64_t m = n < 0 ? 0UL - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  BigRational r;
  mpz_pow_ui(r.get_num_mpz_t(), a.get_num_mpz_t(), gmp_exponent(m));
  mpz_pow_ui(r.get_den_mpz_t(), a.get_den_mpz_t(), gmp_exponent(m));  // still coprime, still positive
  if (n < 0) mpq_inv(r.get_mpq_t(), r.get_mpq_t());
  return r;
}

// |x|**n has at least (bit_length(|x|) - 1) * |n| + 1 bits; the runtime's integer powers stop at
// the same measure.
bool int_power_too_large(const mpz_class& x, const mpz_class& n) {
  std::size_t bits = bit_length(x);
  if (bits <= 1) return false;
  if (!fits_int64(n.get_mpz_t())) return true;
  std::int64_t v = get_int64(n.get_mpz_t());
  unsigned __int128 an = v < 0 ? 0UL - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return static_cast<unsigned __int128>(bits - 1) * an > kMaxExactPowerBits;
}

// extract_perfect_power for an x that fits in 64 bits, in machine words. Only 2, 3 and the d of
// the form 6j +- 1 are tried: any other d has a factor 2 or 3 whose q-th powers are gone from m by
// then, so it divides nothing, and the result is that of trying every d.
std::pair<std::uint64_t, std::uint64_t> extract_small(std::uint64_t x, std::uint64_t q) {
  std::uint64_t k = 1, m = x;
  for (std::uint64_t d = 2, step = 2; d <= 99999 && d * d <= m; d += step) {
    // d**q, or stop once it exceeds m: then no larger d divides either.
    std::uint64_t p = 1;
    bool exceeds = false;
    for (std::uint64_t i = 0; i < q; ++i) {
      if (__builtin_mul_overflow(p, d, &p) || p > m) {
        exceeds = true;
        break;
      }
    }
    if (exceeds) break;
    while (m % p == 0) {
      m /= p;
      k *= d;
    }
    // 2, 3, 5, 7, 11, 13, 17, ...
    step = d == 2 ? 1 : (d == 3 || d % 6 == 5) ? 2 : 4;
  }
  return {k, m};
}

// extract_perfect_power for an x that fits in 64 bits. A q-th power t**q still in m after the
// trial division has t > 99999 (the division finds every smaller t), so only an m of at least
// 10**10 needs the root test.
std::pair<std::uint64_t, std::uint64_t> extract_word(std::uint64_t x, std::uint64_t q) {
  auto [k, m] = extract_small(x, q);
  if (m >= 10000000000UL) {
    mpz_class mz = mpz_from_uint64(m), t;
    // k**q * t**q = x fits in a word, so k * t does.
    if (mpz_root(t.get_mpz_t(), mz.get_mpz_t(), gmp_exponent(q)) != 0) return {k * get_uint64(t.get_mpz_t()), 1};
  }
  return {k, m};
}

// b**n for the part b pulled out of a q-th root of x and n < q: b**n <= b**q <= x fits in a word.
std::uint64_t pulled_word_pow(std::uint64_t b, std::uint64_t n) {
  std::uint64_t r = 1;
  for (std::uint64_t i = 0; i < n; ++i) r *= b;
  return r;
}

// rational_power of n/d (in lowest terms, n > 0) to k + r/q with 0 <= k <= 64 and 0 < r < q, in
// machine words, when its coefficient fits in them: the same value and form as the general path.
std::optional<Expr> root_of_words(std::uint64_t n, std::uint64_t d, std::int64_t k, std::uint64_t r, std::uint64_t q) {
  auto [kn, mn] = extract_word(n, q);
  auto [kd, md] = d == 1 ? std::pair<std::uint64_t, std::uint64_t>(1, 1) : extract_word(d, q);
  // (n/d)**k * kn**r / kd**r is in lowest terms: kn divides n, kd divides d, and n, d are coprime.
  unsigned __int128 cn = pulled_word_pow(kn, r), cd = pulled_word_pow(kd, r);
  for (std::int64_t i = 0; i < k; ++i) {
    cn *= n;  // both factors below 2**64: no overflow of 128 bits
    cd *= d;
    if ((cn >> 64) != 0 || (cd >> 64) != 0) return std::nullopt;
  }
  using detail::make_word_number;
  detail::NodeDraft node(ExprKind::Mul);
  std::vector<Expr>& factors = node.args();
  factors.reserve(3);
  if (cn != 1 || cd != 1)
    factors.push_back(make_word_number(static_cast<std::uint64_t>(cn), static_cast<std::uint64_t>(cd), false));
  // The numerator's root stays before the denominator's: the one product outside canonical order.
  if (mn != 1) factors.push_back(detail::make_pow_node(make_word_number(mn, 1, false), make_word_number(r, q, false)));
  if (md != 1) factors.push_back(detail::make_pow_node(make_word_number(md, 1, false), make_word_number(r, q, true)));
  if (factors.empty()) return expr_int(1);
  if (factors.size() == 1) return std::move(factors.front());
  return node.finish();
}

// a**n (a not 0) in machine words when a's numerator and denominator and the result's fit in them:
// p**|n| and q**|n| stay coprime, so the value is the one the general path reduces to.
std::optional<Expr> int_power_of_words(const BigRational& a, std::int64_t n) {
  const mpz_srcptr num = a.get_num_mpz_t();
  const mpz_srcptr den = a.get_den_mpz_t();
  if (mpz_size(num) != 1 || mpz_size(den) != 1 || n < -64 || n > 64) return std::nullopt;
  const std::uint64_t p = mpz_getlimbn(num, 0), q = mpz_getlimbn(den, 0);
  const std::uint64_t m = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
  unsigned __int128 rp = 1, rq = 1;
  for (std::uint64_t i = 0; i < m; ++i) {
    rp *= p;  // both factors below 2**64: no overflow of 128 bits
    rq *= q;
    if ((rp >> 64) != 0 || (rq >> 64) != 0) return std::nullopt;
  }
  if (n < 0) std::swap(rp, rq);
  const bool negative = sgn(a) < 0 && (m % 2) == 1;
  return detail::make_word_number(static_cast<std::uint64_t>(rp), static_cast<std::uint64_t>(rq), negative);
}

}  // namespace

bool exact_power_too_large(const BigRational& a, const mpz_class& n) {
  return int_power_too_large(a.get_num(), n) || int_power_too_large(a.get_den(), n);
}

std::pair<mpz_class, mpz_class> extract_perfect_power(const mpz_class& x, std::uint64_t q) {
  if (fits_uint64(x.get_mpz_t())) {
    auto [ks, ms] = extract_word(get_uint64(x.get_mpz_t()), q);
    return {mpz_from_uint64(ks), mpz_from_uint64(ms)};
  }
  mpz_class k = 1;
  mpz_class m = x;
  mpz_class p;
  for (std::uint64_t d = 2; d <= 99999 && at_least(m, d * d); ++d) {
    // d**q exceeds m once q*(bit_width(d) - 1) reaches bit_length(m); so does every larger d.
    if (static_cast<unsigned __int128>(std::bit_width(d) - 1) * q >= bit_length(m)) break;
    mpz_ui_pow_ui(p.get_mpz_t(), static_cast<unsigned long>(d), gmp_exponent(q));
    while (mpz_divisible_p(m.get_mpz_t(), p.get_mpz_t())) {
      mpz_divexact(m.get_mpz_t(), m.get_mpz_t(), p.get_mpz_t());
      k *= static_cast<unsigned long>(d);  // d <= 99999
    }
  }
  if (m > 1) {
    mpz_class t;
    if (mpz_root(t.get_mpz_t(), m.get_mpz_t(), gmp_exponent(q)) != 0) {  // exact root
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
    if (auto v = int_power_of_words(a, get_int64(n.get_mpz_t()))) return v;
    if (exact_power_too_large(a, n)) return std::nullopt;
    return expr_number(rational_int_pow(a, get_int64(n.get_mpz_t())));
  }
  const mpz_class& p = e.get_num();
  const mpz_class& q = e.get_den();
  if (a == 0) return sgn(e) < 0 ? expr_zoo() : expr_int(0);
  if (sgn(a) < 0) return std::nullopt;
  if (mpz_size(q.get_mpz_t()) > 1 || (mpz_getlimbn(q.get_mpz_t(), 0) >> 32) != 0) return std::nullopt;  // q >= 2**32
  std::uint64_t qi = get_uint64(q.get_mpz_t());
  // e = k + r/q with 0 < r < q.
  std::int64_t k;
  std::uint64_t ri;
  if (mpz_size(p.get_mpz_t()) == 1 && mpz_sgn(p.get_mpz_t()) > 0 && mpz_getlimbn(p.get_mpz_t(), 0) < 2 * qi) {
    // The usual exponents, 1/q and (q + 1)/q, without a division (2q fits: q < 2**32).
    const std::uint64_t pu = mpz_getlimbn(p.get_mpz_t(), 0);
    k = pu < qi ? 0 : 1;
    ri = pu < qi ? pu : pu - qi;
  } else if (fits_int64(p.get_mpz_t())) {
    std::int64_t pl = get_int64(p.get_mpz_t());
    std::int64_t ql = static_cast<std::int64_t>(qi);
    k = pl / ql - (pl % ql < 0 ? 1 : 0);
    ri = static_cast<std::uint64_t>(static_cast<__int128>(pl) - static_cast<__int128>(k) * ql);
  } else {
    mpz_class kz;
    mpz_fdiv_q(kz.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
    if (!fits_i64(kz)) return std::nullopt;
    k = get_int64(kz.get_mpz_t());
    ri = get_uint64(mpz_class(p - kz * q).get_mpz_t());
  }
  // Most roots are of small numbers: then the same steps run in machine words.
  if (fits_uint64(a.get_num_mpz_t()) && fits_uint64(a.get_den_mpz_t()) && k >= 0 && k <= 64) {
    if (auto v = root_of_words(get_uint64(a.get_num_mpz_t()), get_uint64(a.get_den_mpz_t()), k, ri, qi)) return v;
  }
  if (exact_power_too_large(a, mpz_from_int64(k))) return std::nullopt;
  BigRational acc = rational_int_pow(a, k);
  auto [kn, mn] = extract_perfect_power(a.get_num(), qi);
  auto [kd, md] = extract_perfect_power(a.get_den(), qi);
  if (kn != 1 || kd != 1) {
    BigRational pulled(int_pow(kn, ri), int_pow(kd, ri));
    pulled.canonicalize();
    acc *= pulled;
  }
  // r/q is in lowest terms already: gcd(r, q) = gcd(p, q) = 1.
  BigRational s;
  set_uint64(mpq_numref(s.get_mpq_t()), ri);
  set_uint64(mpq_denref(s.get_mpq_t()), qi);
  std::vector<Expr> leftovers;
  if (mn != 1) leftovers.push_back(detail::make_pow_node(expr_number(BigRational(std::move(mn))), expr_number(s)));
  if (md != 1) leftovers.push_back(detail::make_pow_node(expr_number(BigRational(std::move(md))), expr_number(-s)));
  if (leftovers.empty()) return expr_number(std::move(acc));
  if (leftovers.size() == 1) return scale_term(acc, std::move(leftovers.front()));
  // The numerator's root stays before the denominator's: the one product outside canonical order.
  return scale_term(acc, detail::make_mul_node(std::move(leftovers)));
}

}  // namespace qv::sym
