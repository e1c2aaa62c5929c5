// Random expressions built through the builders must come out in canonical form, whatever the
// mix of operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "sym/sym.hpp"

namespace {

using namespace qv::sym;

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  Expr expr(int depth) {
    if (depth == 0 || pick(4) == 0) return leaf();
    switch (pick(7)) {
      case 0: {
        std::vector<Expr> terms;
        for (int i = 0, n = 2 + pick(3); i < n; ++i) terms.push_back(expr(depth - 1));
        return build_sum(std::move(terms));
      }
      case 1: {
        std::vector<Expr> factors;
        for (int i = 0, n = 2 + pick(3); i < n; ++i) factors.push_back(expr(depth - 1));
        return build_product(std::move(factors));
      }
      case 2:
        return build_power(expr(depth - 1), exponent());
      case 3:
        return apply_function(static_cast<FunctionKind>(pick(kFunctionKindCount)), expr(depth - 1));
      case 4:
        return expr_div(expr(depth - 1), expr(depth - 1));
      case 5:
        return expr_neg(expr(depth - 1));
      default:
        return expr_sub(expr(depth - 1), expr(depth - 1));
    }
  }

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  Expr leaf() {
    switch (pick(12)) {
      case 0: return expr_number(make_rational(pick(9) - 4, 1 + pick(4)));
      case 1: return expr_pi();
      case 2: return expr_e();
      case 3: return pick(8) == 0 ? expr_zoo() : expr_int(2);
      case 4: return pick(8) == 0 ? expr_nan() : expr_int(3);
      case 5: return expr_number(make_rational(pick(5), 1));
      case 6: return expr_symbol("y");
      case 7: return expr_symbol("z");
      default: return expr_symbol("x");
    }
  }

  Expr exponent() {
    static const long num[] = {-3, -2, -1, 2, 3, 1, -1, 3, 1, 0, 4};
    static const unsigned long den[] = {1, 1, 1, 1, 1, 2, 2, 2, 3, 1, 1};
    int i = pick(13);
    if (i == 11) return expr_symbol("x");
    if (i == 12) return expr(1);
    return expr_number(make_rational(num[i], den[i]));
  }

  std::mt19937 rng_;
};

Expr base_of(const Expr& f) {
  if (f.is(ExprKind::Pow)) return f.base();
  if (f.is(ExprKind::Function) && f.function() == FunctionKind::Exp) return expr_e();
  return f;
}

bool is_undefined(const Expr& e) { return e.is(ExprKind::NaN) || e.is(ExprKind::ComplexInfinity); }

// The product of two leftover roots that exact powers make keeps the numerator's root first.
bool is_leftover_roots(const std::vector<Expr>& f, std::size_t i) {
  const Expr& a = f[i - 1];
  const Expr& b = f[i];
  return a.is(ExprKind::Pow) && b.is(ExprKind::Pow) && a.base().is_number() && b.base().is_number() &&
         a.exponent().is_number() && b.exponent().is_number() && sgn(a.exponent().number()) > 0 &&
         sgn(b.exponent().number()) < 0;
}

void check(const Expr& e, std::string& why) {
  if (!why.empty()) return;
  // Hashes settle inequality at once, so equal trees must hash equal however they were made, and
  // a term's part must hash as the expression it stands for (numbers are never looked up by part).
  if (!e.is_number() && e.term_part_hash() != split_coefficient(e).second.structural_hash())
    why = "term part hash";
  if (e.is(ExprKind::Add) && build_sum(e.args()).structural_hash() != e.structural_hash()) why = "sum hash";
  switch (e.kind()) {
    case ExprKind::Add: {
      const auto& t = e.args();
      if (t.size() < 2) why = "short sum";
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].is(ExprKind::Add) || is_undefined(t[i])) why = "bad term";
        if (i > 0 && t[i].is_number()) why = "number not first";
        if (t[i].is_number(0)) why = "zero term";
        if (i > 0 && !(expr_cmp(t[i - 1], t[i]) < 0)) why = "terms out of order";
        for (std::size_t j = 0; j < i; ++j)
          if (!t[i].is_number() && !t[j].is_number() &&
              expr_equal(split_coefficient(t[i]).second, split_coefficient(t[j]).second))
            why = "like terms left";
      }
      break;
    }
    case ExprKind::Mul: {
      const auto& f = e.args();
      if (f.size() < 2) why = "short product";
      if (f.size() == 2 && f[0].is_number() && f[1].is(ExprKind::Add)) why = "coefficient times a sum";
      for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i].is(ExprKind::Mul) || is_undefined(f[i])) why = "bad factor";
        if (f[i].is_number() && (i > 0 || f[i].is_number(0) || f[i].is_number(1))) why = "bad coefficient";
        if (i > 0 && !(expr_cmp(f[i - 1], f[i]) < 0) && !is_leftover_roots(f, i)) why = "factors out of order";
        for (std::size_t j = 0; j < i; ++j)
          if (!f[i].is_number() && !f[j].is_number() && expr_equal(base_of(f[i]), base_of(f[j])))
            why = "like bases left";
      }
      break;
    }
    case ExprKind::Pow:
      if (e.exponent().is_number(0) || e.exponent().is_number(1)) why = "trivial exponent";
      if (e.base().is_number(1) || e.base().is(ExprKind::E) || is_undefined(e.base())) why = "bad base";
      if (e.exponent().is(ExprKind::NaN)) why = "nan exponent";
      break;
    case ExprKind::Function:
      if (is_undefined(e.argument())) why = "undefined argument";
      break;
    default:
      break;
  }
  if (e.is(ExprKind::Add) || e.is(ExprKind::Mul) || e.is(ExprKind::Pow) || e.is(ExprKind::Function))
    for (const Expr& a : e.args()) check(a, why);
}

TEST(CanonicalForm, RandomExpressionsKeepTheInvariants) {
  Generator gen(20261212);
  SymbolLookup lookup = [](const std::string& n) -> std::optional<double> {
    return n == "x" ? 0.3 : (n == "y" ? -1.7 : 2.0);
  };
  for (int i = 0; i < 4000; ++i) {
    Expr e = gen.expr(4);
    std::string why;
    check(e, why);
    std::string text = expr_to_text(e);
    EXPECT_TRUE(why.empty()) << why << ": " << text;
    EXPECT_FALSE(text.empty());
    (void)expr_to_f64(e, lookup);
    // Building again from the same parts changes nothing.
    if (e.is(ExprKind::Add)) {
      EXPECT_EQ(expr_to_text(build_sum(e.args())), text);
    }
    if (e.is(ExprKind::Function)) {
      EXPECT_EQ(expr_to_text(apply_function(e.function(), e.argument())), text);
    }
  }
}

// Adding a term or two to a long sum takes a shorter way than building a sum from scratch; both
// must give the same sum, whatever the extra terms cancel, combine with or fall between.
TEST(CanonicalForm, AddingToALongSumEqualsBuildingItWhole) {
  Generator gen(7);
  int long_sums = 0;
  for (int i = 0; i < 3000; ++i) {
    std::vector<Expr> parts;
    for (int k = 0; k < 12; ++k) parts.push_back(gen.expr(2));
    Expr sum = build_sum(parts);
    if (!sum.is(ExprKind::Add) || sum.args().size() < 8) continue;
    ++long_sums;
    const auto& terms = sum.args();
    // Extras drawn afresh, or the negation or a multiple of a term already there.
    auto extra = [&](int which) {
      const Expr& t = terms[static_cast<std::size_t>(which) % terms.size()];
      switch (which % 4) {
        case 0: return expr_neg(t);
        case 1: return expr_mul(expr_int(3), t);
        default: return gen.expr(2);
      }
    };
    Expr a = extra(i), b = extra(i / 3 + 1);
    std::vector<Expr> whole(terms.begin(), terms.end());
    whole.push_back(a);
    std::vector<Expr> whole2 = whole;
    whole2.push_back(b);
    std::string want = expr_to_text(build_sum(whole)), want2 = expr_to_text(build_sum(whole2));
    EXPECT_EQ(expr_to_text(build_sum({sum, a})), want);
    EXPECT_EQ(expr_to_text(build_sum({a, sum})), want);
    EXPECT_EQ(expr_to_text(build_sum({a, sum, b})), want2);
    EXPECT_TRUE(expr_equal(build_sum({sum, a}), build_sum(whole)));
    std::string why;
    check(build_sum({b, sum, a}), why);
    EXPECT_TRUE(why.empty()) << why;
  }
  EXPECT_GT(long_sums, 200);
}

// Long sums group like terms by hash instead of sorting them; the sum must not depend on the order
// of its terms, and must equal the one built a term at a time (short and incremental paths).
TEST(CanonicalForm, LongSumsEqualSumsBuiltTermByTerm) {
  Generator gen(17);
  std::mt19937 rng(5);
  int grouped = 0;
  for (int i = 0; i < 400; ++i) {
    std::vector<Expr> pool;
    for (int k = 0; k < 6; ++k) pool.push_back(gen.expr(2));
    std::vector<Expr> terms;
    for (int k = 0, n = 17 + static_cast<int>(rng() % 30); k < n; ++k) {
      const Expr& t = pool[rng() % pool.size()];
      long c = static_cast<long>(rng() % 7) - 3;
      terms.push_back(expr_mul(expr_int(c), t));
    }
    Expr whole = build_sum(terms);
    Expr folded = expr_int(0);
    for (const Expr& t : terms) folded = expr_add(folded, t);
    std::vector<Expr> shuffled = terms;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    const std::string want = expr_to_text(folded);
    EXPECT_EQ(expr_to_text(whole), want);
    EXPECT_EQ(expr_to_text(build_sum(shuffled)), want);
    EXPECT_TRUE(expr_equal(whole, folded)) << want;
    std::string why;
    check(whole, why);
    EXPECT_TRUE(why.empty()) << why << ": " << want;
    if (whole.is(ExprKind::Add) && whole.args().size() < terms.size()) ++grouped;
  }
  EXPECT_GT(grouped, 200);
}

// A number times a term takes a shorter way than a product of three factors; both must agree.
TEST(CanonicalForm, NumberTimesTermEqualsTheGeneralProduct) {
  Generator gen(11);
  const Expr numbers[] = {expr_int(-1), expr_int(1), expr_int(0), expr_int(3), expr_number(make_rational(-2, 7)),
                          expr_number(make_rational(1, 2))};
  for (int i = 0; i < 3000; ++i) {
    Expr u = gen.expr(3);
    const Expr& c = numbers[static_cast<std::size_t>(i) % std::size(numbers)];
    Expr fast = build_product({c, u});
    Expr general = build_product({c, u, expr_int(1)});
    EXPECT_EQ(expr_to_text(fast), expr_to_text(general)) << expr_to_text(c) << " * " << expr_to_text(u);
    EXPECT_TRUE(expr_equal(fast, general));
    std::string why;
    check(fast, why);
    EXPECT_TRUE(why.empty()) << why;
  }
}

// A product of two factors takes a shorter way when their bases differ; it must agree with the
// general product, whatever the two are (sums, powers, functions, numbers, undefined values).
TEST(CanonicalForm, ProductOfTwoEqualsTheGeneralProduct) {
  Generator gen(13);
  for (int i = 0; i < 4000; ++i) {
    Expr a = gen.expr(2), b = i % 5 == 0 ? build_power(a, gen.expr(1)) : gen.expr(2);
    Expr fast = expr_mul(a, b);
    Expr general = build_product({a, b, expr_int(1)});
    EXPECT_EQ(expr_to_text(fast), expr_to_text(general)) << expr_to_text(a) << " * " << expr_to_text(b);
    EXPECT_TRUE(expr_equal(fast, general));
    std::string why;
    check(fast, why);
    EXPECT_TRUE(why.empty()) << why;
  }
}

}  // namespace
