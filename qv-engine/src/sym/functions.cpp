// Elementary functions: exact values at special arguments and odd/even symmetry.
#include <cstdint>
#include <numeric>

#include "num/bignum.hpp"
#include "sym/node_internal.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

// Simplifies an elementary function of an expression before a node is built for it. apply_function
// settles infinity and NaN, then asks for an exact value, then uses even or odd symmetry to take a
// minus sign out of the argument, and makes a function node only when no rule has given a result.
// For arguments c*pi, the six trigonometric functions are all derived from the sine at c and at c
// + 1/2. That sine is reduced in machine words when c is small and through GMP otherwise, and both
// routes end in the same per-thread table.
Expr pi_over(std::int64_t d) { return expr_div(expr_pi(), expr_int(d)); }

// c when x is c*pi (pi alone is 1, the number 0 is 0); nothing otherwise. Points into x or at a
// constant.
const BigRational* pi_multiple(const Expr& x) {
  static const BigRational one(1), zero(0);  // read-only once made, so shared by every thread
  if (x.is(ExprKind::Pi)) return &one;
  if (x.is_number(0)) return &zero;
  // Relies on a product keeping its numeric coefficient as the first factor.
  if (x.is(ExprKind::Mul) && x.args().size() == 2 && x.args()[0].is_number() && x.args()[1].is(ExprKind::Pi))
    return &x.args()[0].number();
  return nullptr;
}

// The numerator and denominator of q when both are below 2**61 in size, so that sums of two of
// them and twice either fit in a word.
std::optional<std::pair<std::int64_t, std::int64_t>> small_fraction(const BigRational& q) {
  const mpz_srcptr num = q.get_num_mpz_t();
  const mpz_srcptr den = q.get_den_mpz_t();
  // With 60 bits each, 2a + b in trig_value stays below 3 * 2**60, and its denominator 2b can be
  // doubled once more in the reduction, reaching less than 2**62.
  if (mpz_sizeinbase(num, 2) > 60 || mpz_sizeinbase(den, 2) > 60) return std::nullopt;
  return std::pair<std::int64_t, std::int64_t>(get_int64(num), get_int64(den));
}

std::optional<Expr> sin_of_pi_fraction(std::int64_t a, std::int64_t b);

bool is_even(FunctionKind k) {
  return k == FunctionKind::Cos || k == FunctionKind::Sec || k == FunctionKind::Cosh || k == FunctionKind::Abs;
}

// Acos, Exp and Log are neither even nor odd, so apply_function leaves the sign of their argument
// alone.
bool is_odd(FunctionKind k) {
  switch (k) {
    case FunctionKind::Sin:
    case FunctionKind::Tan:
    case FunctionKind::Csc:
    case FunctionKind::Cot:
    case FunctionKind::Asin:
    case FunctionKind::Atan:
    case FunctionKind::Sinh:
    case FunctionKind::Tanh:
      return true;
    default:
      return false;
  }
}

std::optional<Expr> trig_value(FunctionKind kind, const Expr& x) {
  const BigRational* c = pi_multiple(x);
  if (!c) return std::nullopt;
  std::optional<Expr> s, co;
  if (auto w = small_fraction(*c)) {
    // cos(c*pi) = sin((c + 1/2)*pi), with c + 1/2 = (2a + b)/(2b).
    s = sin_of_pi_fraction(w->first, w->second);
    // For c = 1/3 this asks for 5/6, which folds to 1/6 and gives cos(pi/3) = 1/2.
    co = sin_of_pi_fraction(2 * w->first + w->second, 2 * w->second);
  } else {
    s = sin_of_pi_multiple(*c);
    co = sin_of_pi_multiple(*c + make_rational(1, 2));
  }
  // Shifting by 1/2 maps the angles of the table onto each other, so both values exist or neither
  // does; asking for both costs sin and cos nothing.
  if (!s || !co) return std::nullopt;
  switch (kind) {
    case FunctionKind::Sin:
      return *s;
    case FunctionKind::Cos:
      return *co;
    case FunctionKind::Tan:
      // The exact zero is tested before dividing, so a pole such as tan(pi/2) becomes complex
      // infinity.
      return co->is_number(0) ? expr_zoo() : expr_div(*s, *co);
    case FunctionKind::Sec:
      return co->is_number(0) ? expr_zoo() : expr_div(expr_int(1), *co);
    case FunctionKind::Csc:
      return s->is_number(0) ? expr_zoo() : expr_div(expr_int(1), *s);
    case FunctionKind::Cot:
      return s->is_number(0) ? expr_zoo() : expr_div(*co, *s);
    default:
      return std::nullopt;
  }
}

std::optional<Expr> exact_value(FunctionKind kind, const Expr& x) {
  switch (kind) {
    case FunctionKind::Sin:
    case FunctionKind::Cos:
    case FunctionKind::Tan:
    case FunctionKind::Sec:
    case FunctionKind::Csc:
    case FunctionKind::Cot:
      return trig_value(kind, x);
    case FunctionKind::Asin:
      if (x.is_number(0)) return expr_int(0);
      if (x.is_number(1)) return pi_over(2);
      if (x.is_number(-1)) return expr_neg(pi_over(2));
      return std::nullopt;
    case FunctionKind::Acos:
      if (x.is_number(0)) return pi_over(2);
      if (x.is_number(1)) return expr_int(0);
      if (x.is_number(-1)) return expr_pi();
      return std::nullopt;
    case FunctionKind::Atan:
      if (x.is_number(0)) return expr_int(0);
      if (x.is_number(1)) return pi_over(4);
      if (x.is_number(-1)) return expr_neg(pi_over(4));
      return std::nullopt;
    case FunctionKind::Sinh:
    case FunctionKind::Tanh:
      if (x.is_number(0)) return expr_int(0);
      return std::nullopt;
    case FunctionKind::Cosh:
      if (x.is_number(0)) return expr_int(1);
      return std::nullopt;
    case FunctionKind::Exp:
      if (x.is_number(0)) return expr_int(1);
      if (x.is_number(1)) return expr_e();
      // Undoes only a log that is the whole argument; exp(2*log(y)) does not match.
      if (x.is(ExprKind::Function) && x.function() == FunctionKind::Log) return x.argument();
      return std::nullopt;
    case FunctionKind::Log:
      if (x.is_number(1)) return expr_int(0);
      if (x.is_number(0)) return expr_zoo();
      // Needed beside the Exp rule below, because exp(1) is turned into the constant E and leaves
      // no Exp node to match.
      if (x.is(ExprKind::E)) return expr_int(1);
      if (x.is(ExprKind::Function) && x.function() == FunctionKind::Exp) return x.argument();
      return std::nullopt;
    case FunctionKind::Abs:
      if (x.is_number()) return expr_number(abs(x.number()));
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

Expr apply_function(FunctionKind kind, Expr x) {
  if (x.is(ExprKind::ComplexInfinity))
    return (kind == FunctionKind::Log || kind == FunctionKind::Abs) ? expr_zoo() : expr_nan();
  if (x.is(ExprKind::NaN)) return expr_nan();
  // Comes before the symmetry step, so sin(-pi/6) is read from the table directly, sign included.
  if (auto v = exact_value(kind, x)) return std::move(*v);
  if (is_even(kind) || is_odd(kind)) {
    if (auto y = positive_form(x)) {
      // The recursion ends because positive_form, given the flipped argument, does not offer to
      // flip it back.
      Expr f = apply_function(kind, std::move(*y));
      return is_even(kind) ? f : expr_neg(std::move(f));
    }
  }
  if (kind == FunctionKind::Abs) {
    if (x.is(ExprKind::Function) && x.function() == FunctionKind::Abs) return x;
    // An even power of a real is not negative, so abs changes nothing. The integer test has to
    // come first: the numerator of 2/3 is even too.
    if (x.is(ExprKind::Pow) && x.exponent().is_integer() && mpz_even_p(x.exponent().number().get_num_mpz_t()))
      return x;
  }
  return detail::make_function_node(kind, std::move(x));
}

namespace {

// The exact sines, 0, 1/2, sqrt(2)/2, sqrt(3)/2 and 1, with either sign: made once per thread.
struct SineTable {
  std::vector<Expr> values;
  SineTable() {
    Expr half = expr_number(make_rational(1, 2));
    const Expr base[] = {expr_int(0), half, build_product({half, expr_sqrt(expr_int(2))}),
                         build_product({half, expr_sqrt(expr_int(3))}), expr_int(1)};
    // Sign is the outer loop, so positions 0 to 4 hold the positive values and 5 to 9 their
    // negatives, the layout sine_value indexes.
    for (std::int64_t sign : {1L, -1L})
      for (const Expr& b : base) values.push_back(build_product({expr_int(sign), b}));
  }
};

const Expr& sine_value(int index, bool negative) {
  thread_local SineTable table;
  return table.values[static_cast<std::size_t>(index + (negative ? 5 : 0))];
}

}  // namespace

namespace {

// sin_of_pi_multiple of a/b (b > 0, not necessarily in lowest terms) in machine words; 2b must fit.
std::optional<Expr> sin_of_pi_fraction(std::int64_t a, std::int64_t b) {
  // a/b mod 2 is r/b with 0 <= r < 2b.
  std::int64_t r = a % (2 * b);
  // The remainder takes the sign of a. For -1/6, r = -1 becomes 11; then 11 >= 6 leaves 5 with the
  // negative flag, and 5 folds to 1, giving -1/2.
  if (r < 0) r += 2 * b;
  bool negative = false;
  // Half a turn further on, the sine only changes sign.
  if (r >= b) {
    r -= b;
    negative = true;
  }
  // sin(pi - t) = sin(t) folds the upper half onto the lower.
  if (2 * r > b) r = b - r;
  // r/b is now 0 or in (0, 1/2].
  if (r == 0) return sine_value(0, negative);
  // trig_value passes unreduced fractions: for c = 1/4 it sends 6/8, folded to 2/8, which matches
  // only once reduced to 1/4.
  const std::int64_t g = std::gcd(r, b);
  // The nonzero angles of the table are all 1/d, so 2/5 or 5/12 has no entry.
  if (r / g != 1) return std::nullopt;
  switch (b / g) {
    case 6: return sine_value(1, negative);
    case 4: return sine_value(2, negative);
    case 3: return sine_value(3, negative);
    case 2: return sine_value(4, negative);
    default: return std::nullopt;
  }
}

}  // namespace

// Large c can still hit the table: 2**70 + 1/6 reduces to 1/6 and gives 1/2.
std::optional<Expr> sin_of_pi_multiple(const BigRational& c) {
  if (auto w = small_fraction(c)) return sin_of_pi_fraction(w->first, w->second);
  // r = c mod 2 with 0 <= r < 2, from the truncated remainder.
  BigRational r;
  // p/d mod 2 equals (p mod 2d)/d, so only the numerator needs reducing.
  mpz_class twice_den = c.get_den() * 2;
  mpz_tdiv_r(r.get_num_mpz_t(), c.get_num_mpz_t(), twice_den.get_mpz_t());
  r.get_den() = c.get_den();
  // GMP's rational arithmetic and comparisons below expect canonical operands, and the test p != 1
  // needs lowest terms.
  r.canonicalize();
  if (sgn(r) < 0) r += 2;
  bool negative = false;
  if (r >= 1) {
    r -= 1;
    negative = true;
  }
  if (cmp(r, make_rational(1, 2)) > 0) r = 1 - r;
  // r is now 0 or p/d in lowest terms with 0 < p/d <= 1/2.
  const mpz_class& p = r.get_num();
  const mpz_class& d = r.get_den();
  int index;
  if (p == 0)
    index = 0;
  else if (p != 1)
    return std::nullopt;
  else if (d == 6)
    index = 1;
  else if (d == 4)
    index = 2;
  else if (d == 3)
    index = 3;
  else if (d == 2)
    index = 4;
  else
    return std::nullopt;
  return sine_value(index, negative);
}

// A sum takes the sign of its first term that is not a number, so 1 - x looks negative and x - 1
// does not.
bool looks_negative(const Expr& x) {
  if (sgn(split_coefficient(x).first) < 0) return true;
  if (x.is(ExprKind::Add)) {
    for (const Expr& t : x.args())
      if (!t.is_number()) return sgn(split_coefficient(t).first) < 0;
  }
  return false;
}

std::optional<Expr> positive_form(const Expr& x) {
  if (!looks_negative(x)) return std::nullopt;
  Expr n = build_product({expr_int(-1), x});
  // When x and -x both look negative, the one earlier in the canonical order is kept. Either
  // starting point then leads to the same form, and callers cannot flip between the two forever.
  if (looks_negative(n) && expr_cmp(n, x) > 0) return std::nullopt;
  return n;
}

}  // namespace qv::sym
