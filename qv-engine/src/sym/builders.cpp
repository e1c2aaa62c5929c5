// The canonical sum, product and power.
#include <algorithm>

#include "sym/node_internal.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

// A stable sort that merges the runs already in order: builder input is mostly a few sorted runs
// (the terms of a sum followed by a new term, two sorted sums), so this costs little more than
// finding the runs.
template <class T, class Less>
void stable_sort_mostly_sorted(std::vector<T>& v, Less less) {
  if (v.size() < 2) return;
  std::vector<std::size_t> bounds{0};
  for (std::size_t i = 1; i < v.size(); ++i)
    if (less(v[i], v[i - 1])) bounds.push_back(i);
  if (bounds.size() == 1) return;
  bounds.push_back(v.size());
  while (bounds.size() > 2) {
    std::vector<std::size_t> merged{0};
    std::size_t i = 0;
    for (; i + 2 < bounds.size(); i += 2) {
      std::inplace_merge(v.begin() + static_cast<std::ptrdiff_t>(bounds[i]),
                         v.begin() + static_cast<std::ptrdiff_t>(bounds[i + 1]),
                         v.begin() + static_cast<std::ptrdiff_t>(bounds[i + 2]), less);
      merged.push_back(bounds[i + 2]);
    }
    if (merged.back() != v.size()) merged.push_back(v.size());
    bounds.swap(merged);
  }
}

void sort_canonical(std::vector<Expr>& v) {
  stable_sort_mostly_sorted(v, [](const Expr& a, const Expr& b) { return expr_cmp(a, b) < 0; });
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

bool is_one_half(const Expr& e) {
  return e.is_number() && e.number().get_num() == 1 && e.number().get_den() == 2;
}

bool is_even_integer(const Expr& e) { return e.is_integer() && mpz_even_p(e.number().get_num_mpz_t()); }

// Read-only once made, so shared by every thread.
const BigRational& rational_one() {
  static const BigRational one(1);
  return one;
}

const BigRational& rational_zero() {
  static const BigRational zero(0);
  return zero;
}

// A running sum (from 0) or product (from 1) of rationals that copies nothing until two values
// meet: most sums hold at most one number and most products at most one coefficient. A value
// given by pointer must outlive the accumulator; multiply_owned takes values that may not.
class RunningRational {
 public:
  void add(const BigRational& q) {
    if (!first_) {
      first_ = &q;
    } else {
      own();
      value_ += q;
    }
  }
  void multiply(const BigRational& q) {
    if (!first_) {
      first_ = &q;
    } else {
      own();
      value_ *= q;
    }
  }
  void multiply_owned(const BigRational& q) {
    if (!first_) {
      value_ = q;
      owned_ = true;
      first_ = &value_;
    } else {
      own();
      value_ *= q;
    }
  }
  explicit RunningRational(bool product) : product_(product) {}
  bool is_zero() const { return first_ ? sgn(*current()) == 0 : !product_; }
  bool is_one() const { return first_ ? *current() == 1 : product_; }
  const BigRational& value() const { return first_ ? *current() : (product_ ? rational_one() : rational_zero()); }
  Expr to_expr() const { return expr_number(value()); }

 private:
  const BigRational* current() const { return owned_ ? &value_ : first_; }
  void own() {
    if (!owned_) {
      value_ = *first_;
      owned_ = true;
      first_ = &value_;
    }
  }
  bool product_;
  const BigRational* first_ = nullptr;
  BigRational value_;
  bool owned_ = false;
};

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

namespace {

// The term part of a sum's term, seen without building it: a run of factors (a product's
// factors after its coefficient) or a single expression that is not a product.
struct PartView {
  const Expr* single = nullptr;
  const Expr* first = nullptr;
  std::size_t count = 0;

  ExprKind kind() const { return single ? single->kind() : ExprKind::Mul; }
};

PartView part_of(const Expr& t, const BigRational** coefficient, const BigRational& one) {
  PartView v;
  *coefficient = &one;
  if (t.is(ExprKind::Mul)) {
    const auto& f = t.args();
    std::size_t skip = f.front().is_number() ? 1 : 0;
    if (skip) *coefficient = &f.front().number();
    if (f.size() - skip == 1) {
      v.single = &f.back();
    } else {
      v.first = f.data() + skip;
      v.count = f.size() - skip;
    }
  } else {
    v.single = &t;
  }
  return v;
}

std::strong_ordering cmp_runs(const Expr* a, std::size_t na, const Expr* b, std::size_t nb) {
  std::size_t n = std::min(na, nb);
  for (std::size_t i = 0; i < n; ++i) {
    auto c = expr_cmp(a[i], b[i]);
    if (c != 0) return c;
  }
  return na <=> nb;
}

// expr_cmp of the parts as if each were built.
std::strong_ordering cmp_parts(const PartView& a, const PartView& b) {
  if (a.single && b.single) return expr_cmp(*a.single, *b.single);
  if (a.kind() != b.kind()) return a.kind() <=> b.kind();
  // Both products: a single one is a product without coefficient.
  const Expr* fa = a.single ? a.single->args().data() : a.first;
  std::size_t na = a.single ? a.single->args().size() : a.count;
  const Expr* fb = b.single ? b.single->args().data() : b.first;
  std::size_t nb = b.single ? b.single->args().size() : b.count;
  return cmp_runs(fa, na, fb, nb);
}

Expr part_expr(const PartView& v) {
  if (v.single) return *v.single;
  return detail::make_mul_node(std::vector<Expr>(v.first, v.first + v.count));
}

struct SumEntry {
  const Expr* term;
  const BigRational* coefficient;
  PartView part;
};

}  // namespace

Expr build_sum(std::vector<Expr> terms) {
  int infinities = 0;
  std::size_t count = 0;
  for (const Expr& t : terms) {
    if (t.is(ExprKind::Add)) {
      count += t.args().size();
      continue;
    }
    if (t.is(ExprKind::NaN)) return expr_nan();
    if (t.is(ExprKind::ComplexInfinity)) ++infinities;
    ++count;
  }
  if (infinities >= 2) return expr_nan();
  if (infinities == 1) return expr_zoo();

  // Like terms meet after a stable sort by term part, so the first of them stays the key; the
  // order of emission is then the ascending order of the parts. The entries point into the
  // input, which lives until the end.
  RunningRational constant(false);
  std::vector<SumEntry> entries;
  entries.reserve(count);
  auto collect = [&](const Expr& t) {
    if (t.is_number()) {
      constant.add(t.number());
      return;
    }
    SumEntry e{&t, nullptr, {}};
    e.part = part_of(t, &e.coefficient, rational_one());
    entries.push_back(e);
  };
  for (const Expr& t : terms) {
    if (t.is(ExprKind::Add))
      for (const Expr& u : t.args()) collect(u);
    else
      collect(t);
  }
  stable_sort_mostly_sorted(entries,
                            [](const SumEntry& a, const SumEntry& b) { return cmp_parts(a.part, b.part) < 0; });

  std::vector<Expr> out;
  out.reserve(entries.size() + 1);
  if (!constant.is_zero()) out.push_back(constant.to_expr());
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i + 1;
    while (j < entries.size() && cmp_parts(entries[i].part, entries[j].part) == 0) ++j;
    if (j == i + 1) {
      // A lone term is already its coefficient times its part.
      out.push_back(*entries[i].term);
    } else {
      BigRational c = *entries[i].coefficient;
      for (std::size_t k = i + 1; k < j; ++k) c += *entries[k].coefficient;
      if (c != 0) out.push_back(scale_term(c, part_expr(entries[i].part)));
    }
    i = j;
  }
  if (out.empty()) return expr_int(0);
  if (out.size() == 1) return std::move(out.front());
  sort_canonical(out);
  return detail::make_add_node(std::move(out));
}

namespace {

struct ProductEntry {
  const Expr* base;
  const Expr* exponent;
  const Expr* factor;
};

// A lone factor that build_power would give back unchanged: its own base, an exp, or a power that
// only the last power rule made (every power without two number operands).
bool is_settled_factor(const Expr& f) {
  if (f.is(ExprKind::Pow)) return !(f.base().is_number() && f.exponent().is_number());
  return true;
}

}  // namespace

Expr build_product(std::vector<Expr> factors) {
  bool infinite = false;
  bool zero = false;
  std::size_t count = 0;
  for (const Expr& f : factors) {
    if (f.is(ExprKind::Mul)) {
      count += f.args().size();
      continue;
    }
    if (f.is(ExprKind::NaN)) return expr_nan();
    if (f.is(ExprKind::ComplexInfinity)) infinite = true;
    if (f.is_number(0)) zero = true;
    ++count;
  }
  if (infinite) return zero ? expr_nan() : expr_zoo();
  if (zero) return expr_int(0);

  // The entries point into the input (and into these two), which live until the end.
  const Expr e_base = expr_e();
  const Expr one = expr_int(1);
  RunningRational coefficient(true);
  std::vector<ProductEntry> entries;
  entries.reserve(count);
  auto collect = [&](const Expr& f) {
    if (f.is_number())
      coefficient.multiply(f.number());
    else if (f.is(ExprKind::Function) && f.function() == FunctionKind::Exp)
      entries.push_back({&e_base, &f.argument(), &f});
    else if (f.is(ExprKind::Pow))
      entries.push_back({&f.base(), &f.exponent(), &f});
    else
      entries.push_back({&f, &one, &f});
  };
  for (const Expr& f : factors) {
    if (f.is(ExprKind::Mul))
      for (const Expr& g : f.args()) collect(g);
    else
      collect(f);
  }
  // Like bases meet after a stable sort, their exponents in order of arrival.
  stable_sort_mostly_sorted(
      entries, [](const ProductEntry& a, const ProductEntry& b) { return expr_cmp(*a.base, *b.base) < 0; });

  std::vector<Expr> out;
  out.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i + 1;
    while (j < entries.size() && expr_cmp(*entries[i].base, *entries[j].base) == 0) ++j;
    Expr p;
    if (j == i + 1 && is_settled_factor(*entries[i].factor)) {
      p = *entries[i].factor;
    } else {
      std::vector<Expr> exponents;
      exponents.reserve(j - i);
      for (std::size_t k = i; k < j; ++k) exponents.push_back(*entries[k].exponent);
      p = build_power(*entries[i].base, build_sum(std::move(exponents)));
    }
    i = j;
    switch (p.kind()) {
      case ExprKind::Number:
        coefficient.multiply_owned(p.number());
        break;
      case ExprKind::Mul:
        for (const Expr& g : p.args()) {
          if (g.is_number())
            coefficient.multiply_owned(g.number());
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
  if (coefficient.is_zero()) return expr_int(0);
  sort_canonical(out);
  if (out.empty()) return coefficient.to_expr();
  bool unit = coefficient.is_one();
  if (out.size() == 1) {
    if (unit) return std::move(out.front());
    if (out.front().is(ExprKind::Add)) return distribute(coefficient.value(), out.front());
    return detail::make_mul_node({coefficient.to_expr(), std::move(out.front())});
  }
  if (!unit) out.insert(out.begin(), coefficient.to_expr());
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
  if (base.is(ExprKind::Pow) && is_one_half(exponent) &&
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
