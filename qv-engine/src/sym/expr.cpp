// Nodes, leaves, the canonical order and structural equality.
#include <cstdint>
#include <bit>
#include <cstring>
#include <numeric>

#include "num/bignum.hpp"
#include "sym/node_internal.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

constexpr std::int64_t kSmallIntLimit = 16;
// Fractions p/q with p and q at most this are shared too (root exponents, halves), made on first use.
constexpr std::uint64_t kSmallFractionLimit = 16;

// Freed nodes wait here for reuse, keeping their rational's limbs and their vector's capacity:
// building expressions is mostly allocation otherwise. Bounded in count and in what each keeps.
constexpr std::size_t kPoolLimit = 4096;
constexpr std::size_t kKeptCapacity = 32;
constexpr std::size_t kKeptLimbs = 4;

struct NodePool;
// Plain pointer without a destructor (so reading it needs no guard): this thread's pool while it
// is there, so that expressions released late in thread exit are simply deleted.
thread_local NodePool* live_pool = nullptr;

struct NodePool {
  std::vector<ExprNode*> free;
  NodePool() { live_pool = this; }
  ~NodePool() {
    live_pool = nullptr;
    for (ExprNode* n : free) delete n;
  }
};

NodePool& pool() {
  if (live_pool) return *live_pool;
  thread_local NodePool p;
  return p;
}

ExprNode* new_node(ExprKind kind) {
  auto& free = pool().free;
  ExprNode* n;
  if (free.empty()) {
    n = new ExprNode();
  } else {
    n = free.back();
    free.pop_back();
    n->refs = 1;
  }
  n->kind = kind;
  return n;
}

}  // namespace

void detail::recycle_node(ExprNode* n) {
  n->args.clear();  // releases the children
  NodePool* p = live_pool;
  if (!p || p->free.size() >= kPoolLimit) {
    delete n;
    return;
  }
  if (n->args.capacity() > kKeptCapacity) std::vector<Expr>().swap(n->args);
  if (n->name.capacity() > kKeptCapacity) std::string().swap(n->name);
  if (mpz_size(n->number.get_num_mpz_t()) > kKeptLimbs || mpz_size(n->number.get_den_mpz_t()) > kKeptLimbs)
    BigRational().swap(n->number);
  n->function = FunctionKind::Sin;
  p->free.push_back(n);
}

namespace {

// Hash mixing: any fixed function of the structure serves (equal trees hash equal); a good spread
// makes unequal ones rarely collide.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  return (std::rotl(h, 5) ^ v) * 0x9e3779b97f4a7c15ULL;
}

std::uint64_t kind_seed(ExprKind k) { return mix(0x243f6a8885a308d3ULL, static_cast<std::uint64_t>(k)); }

// From the lowest limbs and the numerator's signed size (a canonical value has one
// representation); cheap, as numbers are the most frequent nodes, and their parents mix it well.
inline std::uint64_t number_hash(std::uint64_t num_low, std::int64_t num_size, std::uint64_t den_low) {
  return num_low * 0x9e3779b97f4a7c15ULL + den_low * 0xc2b2ae3d27d4eb4fULL + static_cast<std::uint64_t>(num_size);
}

std::uint64_t number_hash(const BigRational& q) {
  const mpz_srcptr num = q.get_num_mpz_t();
  return number_hash(mpz_getlimbn(num, 0), num->_mp_size, mpz_getlimbn(q.get_den_mpz_t(), 0));
}

}  // namespace

// A sum hashes as the sum of its terms' hashes (from a seed), so a sum that differs from another
// by a few terms gets its hash from the other's without visiting every term.
std::uint64_t detail::sum_hash_seed() { return kind_seed(ExprKind::Add); }

namespace {

void set_hashes(ExprNode* n) {
  std::uint64_t h = kind_seed(n->kind);
  switch (n->kind) {
    case ExprKind::Number:
      h = number_hash(n->number);
      break;
    case ExprKind::Symbol:
      h = mix(h, std::hash<std::string>{}(n->name));
      break;
    case ExprKind::Add:
      h = detail::sum_hash_seed();
      for (const Expr& t : n->args) h += t.structural_hash();
      break;
    case ExprKind::Mul: {
      // The term part hashes as the expression it stands for: its lone factor, or the product of
      // its factors without a coefficient.
      const auto& f = n->args;
      const std::size_t skip = !f.empty() && f.front().is_number() ? 1 : 0;
      std::uint64_t part = h;
      if (f.size() - skip == 1) {
        part = f.back().structural_hash();
      } else {
        for (std::size_t i = skip; i < f.size(); ++i) part = mix(part, f[i].structural_hash());
      }
      n->part_hash = part;
      n->hash = skip ? mix(part, f.front().structural_hash()) : part;
      return;
    }
    case ExprKind::Pow:
    case ExprKind::Function:
      h = mix(h, static_cast<std::uint64_t>(n->function));
      for (const Expr& t : n->args) h = mix(h, t.structural_hash());
      break;
    case ExprKind::Pi:
    case ExprKind::E:
    case ExprKind::ComplexInfinity:
    case ExprKind::NaN:
      break;
  }
  n->hash = h;
  n->part_hash = h;
}

Expr sealed(ExprNode* n) {
  set_hashes(n);
  return NodeAccess::adopt(n);
}

// Constants shared per thread; each holds its own reference, so the nodes outlive every user.
struct Constants;
// This thread's constants while they are there, read without a guard like live_pool.
thread_local Constants* live_constants = nullptr;

struct Constants {
  Constants() = default;
  Constants(const Constants&) = delete;
  Constants& operator=(const Constants&) = delete;
  ~Constants() { live_constants = nullptr; }
  // Small integers, the most frequent numbers by far (coefficients, exponents, signs).
  std::vector<Expr> small_ints = [] {
    std::vector<Expr> v;
    v.reserve(2 * kSmallIntLimit + 1);
    for (std::int64_t i = -kSmallIntLimit; i <= kSmallIntLimit; ++i) {
      auto* n = new_node(ExprKind::Number);
      n->number = static_cast<long>(i);  // |i| <= 16
      v.push_back(sealed(n));
    }
    return v;
  }();
  // Indexed by sign, p and q; empty until first asked for.
  std::vector<std::optional<Expr>> fractions =
      std::vector<std::optional<Expr>>(2 * (kSmallFractionLimit + 1) * (kSmallFractionLimit + 1));
  Expr zero{small_ints[kSmallIntLimit]};
  Expr one{small_ints[kSmallIntLimit + 1]};
  Expr pi{sealed(new_node(ExprKind::Pi))};
  Expr e{sealed(new_node(ExprKind::E))};
  Expr zoo{sealed(new_node(ExprKind::ComplexInfinity))};
  Expr nan{sealed(new_node(ExprKind::NaN))};
};

Constants& constants() {
  if (live_constants) return *live_constants;
  pool();  // made first, so that it outlives the constants at thread exit
  thread_local Constants c;
  live_constants = &c;
  return c;
}

}  // namespace

BigRational make_rational(std::int64_t p, std::uint64_t q) {
  BigRational r;
  if (q == 0) {  // left to GMP, which reports the zero denominator
    r = BigRational(mpz_from_int64(p), mpz_from_uint64(q));
    r.canonicalize();
    return r;
  }
  // Reduced in machine words: most rationals are small.
  std::uint64_t a = p < 0 ? 0UL - static_cast<std::uint64_t>(p) : static_cast<std::uint64_t>(p);
  std::uint64_t g = std::gcd(a, q);
  set_uint64(r.get_num_mpz_t(), a / g);
  if (p < 0) mpz_neg(r.get_num_mpz_t(), r.get_num_mpz_t());
  set_uint64(r.get_den_mpz_t(), q / g);
  return r;
}

Expr::Expr() : Expr(constants().zero) {}

Expr expr_number(BigRational value) {
  const mpz_srcptr num = value.get_num_mpz_t();
  const mpz_srcptr den = value.get_den_mpz_t();
  if (mpz_size(num) <= 1 && mpz_size(den) == 1 && mpz_sgn(den) > 0) {
    // Reduced in machine words, into the limbs a recycled node kept.
    const std::uint64_t p = mpz_getlimbn(num, 0), q = mpz_getlimbn(den, 0);
    if (q == 1) return detail::make_word_number(p, 1, mpz_sgn(num) < 0);
    const std::uint64_t g = std::gcd(p, q);
    if (g == 1) return detail::make_word_number(p, q, mpz_sgn(num) < 0);
    return detail::make_word_number(p / g, q / g, mpz_sgn(num) < 0);
  }
  if (value.get_den() != 1) value.canonicalize();  // callers may hand over p/q as written
  if (value.get_den() == 1 && mpz_cmpabs_ui(value.get_num_mpz_t(), kSmallIntLimit) <= 0)
    return constants().small_ints[static_cast<std::size_t>(get_int64(value.get_num_mpz_t()) + kSmallIntLimit)];
  auto* n = new_node(ExprKind::Number);
  n->number = std::move(value);
  return sealed(n);
}

Expr expr_int(std::int64_t value) {
  if (value >= -kSmallIntLimit && value <= kSmallIntLimit)
    return constants().small_ints[static_cast<std::size_t>(value + kSmallIntLimit)];
  return expr_number(BigRational(mpz_from_int64(value)));
}

Expr expr_symbol(std::string name) {
  auto* n = new_node(ExprKind::Symbol);
  n->name = std::move(name);
  return sealed(n);
}

Expr expr_pi() { return constants().pi; }
Expr expr_e() { return constants().e; }
Expr expr_zoo() { return constants().zoo; }
Expr expr_nan() { return constants().nan; }

namespace detail {

ExprNode* take_node(ExprKind kind) { return new_node(kind); }
Expr seal_node(ExprNode* n) { return sealed(n); }
Expr seal_sum_node(ExprNode* n, std::uint64_t hash) {
  n->hash = n->part_hash = hash;
  return NodeAccess::adopt(n);
}

Expr make_word_number(std::uint64_t p, std::uint64_t q, bool negative) {
  if (q == 1 && p <= static_cast<std::uint64_t>(kSmallIntLimit)) {
    std::int64_t v = negative ? -static_cast<std::int64_t>(p) : static_cast<std::int64_t>(p);
    return constants().small_ints[static_cast<std::size_t>(v + kSmallIntLimit)];
  }
  std::optional<Expr>* shared = nullptr;
  if (p <= kSmallFractionLimit && q <= kSmallFractionLimit && p != 0) {
    shared = &constants().fractions[((negative ? 1 : 0) * (kSmallFractionLimit + 1) + p) * (kSmallFractionLimit + 1) + q];
    if (*shared) return **shared;
  }
  auto* n = new_node(ExprKind::Number);
  // Into the limbs a recycled node kept.
  set_uint64(mpq_numref(n->number.get_mpq_t()), p);
  set_uint64(mpq_denref(n->number.get_mpq_t()), q);
  if (negative) mpq_neg(n->number.get_mpq_t(), n->number.get_mpq_t());
  n->hash = n->part_hash = number_hash(p, p == 0 ? 0 : (negative ? -1 : 1), q);
  Expr e = NodeAccess::adopt(n);
  if (shared) *shared = e;
  return e;
}

Expr make_number_copy(const BigRational& v) {
  if (v.get_den() == 1 && mpz_cmpabs_ui(v.get_num_mpz_t(), kSmallIntLimit) <= 0)
    return constants().small_ints[static_cast<std::size_t>(get_int64(v.get_num_mpz_t()) + kSmallIntLimit)];
  auto* n = new_node(ExprKind::Number);
  n->number = v;
  return sealed(n);
}

Expr make_mul_node(std::vector<Expr> factors) {
  auto* n = new_node(ExprKind::Mul);
  n->args = std::move(factors);
  return sealed(n);
}

Expr make_pow_node(Expr base, Expr exponent) {
  auto* n = new_node(ExprKind::Pow);
  n->args.reserve(2);
  n->args.push_back(std::move(base));
  n->args.push_back(std::move(exponent));
  return sealed(n);
}

Expr make_function_node(FunctionKind kind, Expr argument) {
  auto* n = new_node(ExprKind::Function);
  n->function = kind;
  n->args.push_back(std::move(argument));
  return sealed(n);
}

}  // namespace detail

namespace {

// Integers of one limb, the usual coefficients and exponents, compare by sign and limb; others
// through GMP.
std::strong_ordering cmp_numbers(const BigRational& x, const BigRational& y) {
  const mpz_srcptr xn = x.get_num_mpz_t(), yn = y.get_num_mpz_t();
  if (detail::integer_is_word(x.get_den_mpz_t(), 1) && detail::integer_is_word(y.get_den_mpz_t(), 1) &&
      xn->_mp_size >= -1 && xn->_mp_size <= 1 && yn->_mp_size >= -1 && yn->_mp_size <= 1) {
    // Sizes -1, 0 and 1 order like the signs.
    if (xn->_mp_size != yn->_mp_size) return xn->_mp_size <=> yn->_mp_size;
    if (xn->_mp_size == 0) return std::strong_ordering::equal;
    const mp_limb_t a = xn->_mp_d[0], b = yn->_mp_d[0];
    return xn->_mp_size > 0 ? a <=> b : b <=> a;
  }
  return cmp(x, y) <=> 0;
}

std::strong_ordering cmp_lists(const std::vector<Expr>& a, const std::vector<Expr>& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto c = expr_cmp(a[i], b[i]);
    if (c != 0) return c;
  }
  return a.size() <=> b.size();
}

}  // namespace

std::strong_ordering expr_cmp(const Expr& a, const Expr& b) {
  if (a.same_node(b)) return std::strong_ordering::equal;
  if (a.kind() != b.kind()) return a.kind() <=> b.kind();
  switch (a.kind()) {
    case ExprKind::Number:
      return cmp_numbers(a.number(), b.number());
    case ExprKind::Symbol: {
      const std::string& x = a.name();
      const std::string& y = b.name();
      std::size_t n = std::min(x.size(), y.size());
      int c = n ? std::memcmp(x.data(), y.data(), n) : 0;
      if (c != 0) return c <=> 0;
      return x.size() <=> y.size();
    }
    case ExprKind::Add:
    case ExprKind::Mul:
      return cmp_lists(a.args(), b.args());
    case ExprKind::Pow: {
      auto c = expr_cmp(a.base(), b.base());
      if (c != 0) return c;
      return expr_cmp(a.exponent(), b.exponent());
    }
    case ExprKind::Function: {
      if (a.function() != b.function()) return a.function() <=> b.function();
      return expr_cmp(a.argument(), b.argument());
    }
    case ExprKind::Pi:
    case ExprKind::E:
    case ExprKind::ComplexInfinity:
    case ExprKind::NaN:
      return std::strong_ordering::equal;
  }
  return std::strong_ordering::equal;
}

bool expr_equal(const Expr& a, const Expr& b) {
  if (a.same_node(b)) return true;
  if (a.structural_hash() != b.structural_hash() || a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case ExprKind::Number:
      return a.number() == b.number();
    case ExprKind::Symbol:
      return a.name() == b.name();
    case ExprKind::Add:
    case ExprKind::Mul: {
      const auto& x = a.args();
      const auto& y = b.args();
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (!expr_equal(x[i], y[i])) return false;
      return true;
    }
    case ExprKind::Pow:
      return expr_equal(a.base(), b.base()) && expr_equal(a.exponent(), b.exponent());
    case ExprKind::Function:
      return a.function() == b.function() && expr_equal(a.argument(), b.argument());
    case ExprKind::Pi:
    case ExprKind::E:
    case ExprKind::ComplexInfinity:
    case ExprKind::NaN:
      return true;
  }
  return false;
}

std::pair<BigRational, Expr> split_coefficient(const Expr& e) {
  if (e.is_number()) return {e.number(), constants().one};
  if (e.is(ExprKind::Mul) && e.args().front().is_number()) {
    const auto& f = e.args();
    if (f.size() == 2) return {f[0].number(), f[1]};
    return {f[0].number(), detail::make_mul_node(std::vector<Expr>(f.begin() + 1, f.end()))};
  }
  return {BigRational(1), e};
}

}  // namespace qv::sym
