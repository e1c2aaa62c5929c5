// The canonical sum, product and power.
#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "sym/node_internal.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

// A stable sort that merges the runs already in order: builder input is mostly a few sorted runs
// (the terms of a sum followed by a new term, two sorted sums), so this costs little more than
// finding the runs.
template <class T, class Less>
void stable_sort_mostly_sorted(std::vector<T>& v, Less less) {
  // Input already in order, the most common case, costs no allocation.
  std::size_t first = 1;
  while (first < v.size() && !less(v[first], v[first - 1])) ++first;
  if (first >= v.size()) return;
  if (v.size() <= 16) {
    // Short lists, most products: a stable insertion sort, without the merge's buffer.
    for (std::size_t i = first; i < v.size(); ++i) {
      if (!less(v[i], v[i - 1])) continue;
      T item = std::move(v[i]);
      std::size_t j = i;
      for (; j > 0 && less(item, v[j - 1]); --j) v[j] = std::move(v[j - 1]);
      v[j] = std::move(item);
    }
    return;
  }
  std::vector<std::size_t> bounds{0, first};
  for (std::size_t i = first + 1; i < v.size(); ++i)
    if (less(v[i], v[i - 1])) bounds.push_back(i);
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

// An item taken from and given back to a per-thread stock (at most kStockLimit kept), so that
// the storage it holds is reused; each user has its own while it lives.
template <class T, std::size_t kStockLimit>
class Stocked {
 public:
  Stocked(const Stocked&) = delete;
  Stocked& operator=(const Stocked&) = delete;

 protected:
  Stocked() {
    auto& s = stock();
    if (!s.empty()) {
      item_ = std::move(s.back());
      s.pop_back();
    }
  }
  ~Stocked() = default;
  // For the user's destructor: keep is whether the item is worth keeping.
  void give_back(bool keep) {
    auto& s = stock();
    if (keep && s.size() < kStockLimit) s.push_back(std::move(item_));
  }
  T item_{};

 private:
  static std::vector<T>& stock() {
    thread_local std::vector<T> s;
    return s;
  }
};

// A working list of a builder: builders nest (a product's power builds a sum), so each call has
// its own.
template <class T>
class ScratchList : Stocked<std::vector<T>, 32> {
 public:
  ScratchList() = default;
  ~ScratchList() {
    this->item_.clear();
    this->give_back(this->item_.capacity() <= kKeptCapacity);
  }
  std::vector<T>& operator*() { return this->item_; }

 private:
  static constexpr std::size_t kKeptCapacity = 4096;
};

void sort_canonical(std::vector<Expr>& v) {
  stable_sort_mostly_sorted(v, [](const Expr& a, const Expr& b) { return expr_cmp(a, b) < 0; });
}

Expr distribute(const BigRational& c, const Expr& sum);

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

// A rational for intermediate values: a fresh GMP rational allocates twice, and most intermediate
// values are small, so their limbs are reused.
class ScratchRational : Stocked<std::unique_ptr<BigRational>, 64> {
 public:
  ScratchRational() {
    if (!item_) item_ = std::make_unique<BigRational>();
  }
  ~ScratchRational() {
    give_back(mpz_size(item_->get_num_mpz_t()) <= kKeptLimbs && mpz_size(item_->get_den_mpz_t()) <= kKeptLimbs);
  }
  BigRational& operator*() { return *item_; }
  mpq_ptr get() { return item_->get_mpq_t(); }

 private:
  static constexpr std::size_t kKeptLimbs = 4;
};

// A running sum (from 0) or product (from 1) of rationals that copies nothing until two values
// meet: most sums hold at most one number and most products at most one coefficient, so the
// owned value is made only then (in a scratch rational). A value given by pointer must outlive
// the accumulator; multiply_owned takes values that may not.
class RunningRational {
 public:
  void add(const BigRational& q) {
    if (!first_) {
      first_ = &q;
    } else {
      BigRational& v = own();
      mpq_add(v.get_mpq_t(), v.get_mpq_t(), q.get_mpq_t());
    }
  }
  void multiply(const BigRational& q) {
    if (!first_) {
      first_ = &q;
    } else {
      BigRational& v = own();
      mpq_mul(v.get_mpq_t(), v.get_mpq_t(), q.get_mpq_t());
    }
  }
  void multiply_owned(const BigRational& q) {
    if (!first_) {
      value_.emplace();
      mpq_set(value_->get(), q.get_mpq_t());
      first_ = &**value_;
    } else {
      BigRational& v = own();
      mpq_mul(v.get_mpq_t(), v.get_mpq_t(), q.get_mpq_t());
    }
  }
  explicit RunningRational(bool product) : product_(product) {}
  bool is_zero() const { return first_ ? sgn(*first_) == 0 : !product_; }
  bool is_one() const { return first_ ? detail::rational_is_word(*first_, 1) : product_; }
  const BigRational& value() const { return first_ ? *first_ : (product_ ? rational_one() : rational_zero()); }
  Expr to_expr() const { return detail::make_number_copy(value()); }

 private:
  BigRational& own() {
    if (!value_) {
      value_.emplace();
      mpq_set(value_->get(), first_->get_mpq_t());
      first_ = &**value_;
    }
    return **value_;
  }
  bool product_;
  // The current value: the first one given until a second arrives, then value_.
  const BigRational* first_ = nullptr;
  std::optional<ScratchRational> value_;
};

}  // namespace

Expr scale_term(const BigRational& c, Expr t) {
  if (c == 0) return expr_int(0);
  if (t.is_number(1)) return detail::make_number_copy(c);
  if (detail::rational_is_word(c, 1)) return t;
  if (t.is(ExprKind::Add)) return distribute(c, t);
  detail::NodeDraft node(ExprKind::Mul);
  std::vector<Expr>& factors = node.args();
  if (t.is(ExprKind::Mul)) {
    factors.reserve(t.args().size() + 1);
    factors.push_back(detail::make_number_copy(c));
    factors.insert(factors.end(), t.args().begin(), t.args().end());
  } else {
    factors.push_back(detail::make_number_copy(c));
    factors.push_back(std::move(t));
  }
  return node.finish();
}

namespace {

// The term part of a sum's term, seen without building it: a run of factors (a product's
// factors after its coefficient) or a single expression that is not a product.
struct PartView {
  const Expr* single = nullptr;
  const Expr* first = nullptr;
  std::size_t count = 0;
  // The hash of the expression the part stands for.
  std::uint64_t hash = 0;

  ExprKind kind() const { return single ? single->kind() : ExprKind::Mul; }
};

PartView part_of(const Expr& t, const BigRational** coefficient, const BigRational& one) {
  PartView v;
  v.hash = t.term_part_hash();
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

// cmp_parts(a, b) == 0, sooner: most parts that differ differ in kind or length.
bool parts_equal(const PartView& a, const PartView& b) {
  if (a.hash != b.hash) return false;
  if (a.single && b.single) return expr_equal(*a.single, *b.single);
  if (a.kind() != b.kind()) return false;
  const Expr* fa = a.single ? a.single->args().data() : a.first;
  std::size_t na = a.single ? a.single->args().size() : a.count;
  const Expr* fb = b.single ? b.single->args().data() : b.first;
  std::size_t nb = b.single ? b.single->args().size() : b.count;
  if (na != nb) return false;
  for (std::size_t i = 0; i < na; ++i)
    if (!expr_equal(fa[i], fb[i])) return false;
  return true;
}

Expr part_expr(const PartView& v) {
  if (v.single) return *v.single;
  detail::NodeDraft node(ExprKind::Mul);
  node.args().assign(v.first, v.first + v.count);
  return node.finish();
}

struct SumEntry {
  const Expr* term;
  const BigRational* coefficient;
  PartView part;
};

// A sum of a canonical sum and a few single terms, when every term is finite: each term finds its
// like term by a scan of the term-part hashes and its place by a binary search, instead of sorting
// everything again. The result is the one the general path gives: the same terms, and the
// canonical order is total.
Expr add_few_terms(const Expr& sum, std::span<const Expr> terms) {
  detail::NodeDraft node(ExprKind::Add);
  std::vector<Expr>& out = node.args();
  out.reserve(sum.args().size() + terms.size());
  out.assign(sum.args().begin(), sum.args().end());
  // The hash of the sum is kept as terms come and go.
  std::uint64_t hash = sum.structural_hash();
  const BigRational& one = rational_one();
  auto less = [](const Expr& a, const Expr& b) { return expr_cmp(a, b) < 0; };
  auto place = [&](Expr t) {
    hash += t.structural_hash();
    out.insert(std::upper_bound(out.begin(), out.end(), t, less), std::move(t));
  };
  auto erase = [&](std::vector<Expr>::iterator it) {
    hash -= it->structural_hash();
    out.erase(it);
  };
  for (const Expr& t : terms) {
    if (&t == &sum) continue;
    if (t.is_number()) {
      // Numbers sort first, and a canonical sum holds at most one.
      if (!out.empty() && out.front().is_number()) {
        ScratchRational c;
        mpq_add(c.get(), out.front().number().get_mpq_t(), t.number().get_mpq_t());
        erase(out.begin());
        if (sgn(*c) != 0) {
          out.insert(out.begin(), detail::make_number_copy(*c));
          hash += out.front().structural_hash();
        }
      } else if (!t.is_number(0)) {
        out.insert(out.begin(), t);
        hash += t.structural_hash();
      }
      continue;
    }
    const BigRational* tc = nullptr;
    PartView tp = part_of(t, &tc, one);
    auto like = out.end();
    const BigRational* lc = nullptr;
    for (auto it = out.begin(); it != out.end(); ++it) {
      if (it->term_part_hash() != tp.hash || it->is_number()) continue;
      PartView up = part_of(*it, &lc, one);
      if (parts_equal(tp, up)) {
        like = it;
        break;
      }
    }
    if (like == out.end()) {
      place(t);
      continue;
    }
    ScratchRational c;
    mpq_add(c.get(), lc->get_mpq_t(), tc->get_mpq_t());
    Expr part = part_expr(tp);
    erase(like);
    if (sgn(*c) != 0) place(scale_term(*c, std::move(part)));
  }
  if (out.empty()) return expr_int(0);
  if (out.size() == 1) return std::move(out.front());
  return node.finish_sum(hash);
}

// Sums of more terms than this group like terms by hash rather than by sorting.
constexpr std::size_t kGroupByHashFrom = 16;

// Reorders entries so that those with equal parts are adjacent, each group in order of arrival
// and the groups in order of their first entry: a hash table of the groups' first entries, and a
// chain through each group.
void group_like_parts(std::vector<SumEntry>& entries) {
  const std::size_t n = entries.size();
  std::size_t capacity = 1;
  while (capacity < 2 * n) capacity <<= 1;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  ScratchList<std::size_t> table_list, next_list, last_list;
  std::vector<std::size_t>& table = *table_list;  // a group's first entry, or kNone
  std::vector<std::size_t>& next = *next_list;    // the next entry of the same group, or kNone
  std::vector<std::size_t>& last = *last_list;    // for a group's first entry, the group's last; else kNone
  table.assign(capacity, kNone);
  next.assign(n, kNone);
  last.assign(n, kNone);
  bool grouped = false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t h = entries[i].part.hash;
    // High bits folded in: the hashes end in a multiplication, whose low bits mix least.
    for (std::size_t slot = static_cast<std::size_t>(h ^ (h >> 29) ^ (h >> 47)) & (capacity - 1);;
         slot = (slot + 1) & (capacity - 1)) {
      const std::size_t first = table[slot];
      if (first == kNone) {
        table[slot] = i;
        last[i] = i;
        break;
      }
      if (parts_equal(entries[first].part, entries[i].part)) {
        next[last[first]] = i;
        last[first] = i;
        grouped = true;
        break;
      }
    }
  }
  if (!grouped) return;
  ScratchList<SumEntry> order_list;
  std::vector<SumEntry>& order = *order_list;
  order.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (last[i] == kNone) continue;  // not the first of its group
    for (std::size_t j = i; j != kNone; j = next[j]) order.push_back(entries[j]);
  }
  entries.swap(order);
}

// The builders over terms or factors that the caller keeps alive, so that the arithmetic
// operators need no list of their own.
Expr sum_of(std::span<const Expr> terms);
Expr product_of(std::span<const Expr> factors);

// c*u over the terms u of a sum: a coefficient never multiplies a sum as a whole.
Expr distribute(const BigRational& c, const Expr& sum) {
  ScratchList<Expr> scratch;
  std::vector<Expr>& terms = *scratch;
  terms.reserve(sum.args().size());
  const Expr coefficient = detail::make_number_copy(c);
  for (const Expr& u : sum.args()) {
    const Expr pair[] = {coefficient, u};
    terms.push_back(product_of(pair));
  }
  return sum_of(terms);
}

Expr sum_of(std::span<const Expr> terms) {
  // The usual step of a running sum: a long canonical sum plus a term or two.
  if (terms.size() >= 2 && terms.size() <= 3) {
    const Expr* sum = nullptr;
    bool plain = true;
    for (const Expr& t : terms) {
      if (t.is(ExprKind::Add)) {
        plain = plain && !sum;
        sum = &t;
      } else {
        plain = plain && !t.is(ExprKind::NaN) && !t.is(ExprKind::ComplexInfinity);
      }
    }
    if (plain && sum && sum->args().size() >= 8) return add_few_terms(*sum, terms);
  }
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

  // Like terms are brought together (by a stable sort by term part, or for long lists by their
  // hashes), the first of them the key; the terms made are sorted at the end, so the order in which
  // the groups come makes no difference. The entries point into the input, which lives until the
  // end.
  RunningRational constant(false);
  ScratchList<SumEntry> scratch;
  std::vector<SumEntry>& entries = *scratch;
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
  if (entries.size() > kGroupByHashFrom)
    group_like_parts(entries);
  else
    stable_sort_mostly_sorted(entries,
                              [](const SumEntry& a, const SumEntry& b) { return cmp_parts(a.part, b.part) < 0; });

  detail::NodeDraft node(ExprKind::Add);
  std::vector<Expr>& out = node.args();
  out.reserve(entries.size() + 1);
  if (!constant.is_zero()) out.push_back(constant.to_expr());
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i + 1;
    while (j < entries.size() && parts_equal(entries[i].part, entries[j].part)) ++j;
    if (j == i + 1) {
      // A lone term is already its coefficient times its part.
      out.push_back(*entries[i].term);
    } else {
      ScratchRational c;
      mpq_set(c.get(), entries[i].coefficient->get_mpq_t());
      for (std::size_t k = i + 1; k < j; ++k) mpq_add(c.get(), c.get(), entries[k].coefficient->get_mpq_t());
      if (sgn(*c) != 0) out.push_back(scale_term(*c, part_expr(entries[i].part)));
    }
    i = j;
  }
  if (out.empty()) return expr_int(0);
  if (out.size() == 1) return std::move(out.front());
  sort_canonical(out);
  return node.finish();
}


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


// A canonical term whose factors a number multiplies without rebuilding any: not a number, sum or
// undefined value, and without a power of a number (whose rebuild may change it).
bool scales_in_place(const Expr& u) {
  switch (u.kind()) {
    case ExprKind::Number:
    case ExprKind::Add:
    case ExprKind::NaN:
    case ExprKind::ComplexInfinity:
      return false;
    case ExprKind::Mul:
      return std::all_of(u.args().begin(), u.args().end(),
                         [](const Expr& f) { return f.is_number() || is_settled_factor(f); });
    default:
      return is_settled_factor(u);
  }
}

// c*u for such a term: the general path below gives the same, as u's factors are already in
// canonical order with distinct bases.
Expr scale_in_place(const BigRational& c, const Expr& u) {
  if (sgn(c) == 0) return expr_int(0);
  const bool has_coefficient = u.is(ExprKind::Mul) && u.args().front().is_number();
  std::optional<ScratchRational> product;
  const BigRational* coefficient = &c;
  if (has_coefficient) {
    product.emplace();
    mpq_mul(product->get(), c.get_mpq_t(), u.args().front().number().get_mpq_t());
    coefficient = &**product;
  }
  const Expr* rest = u.is(ExprKind::Mul) ? u.args().data() + (has_coefficient ? 1 : 0) : &u;
  const std::size_t count = u.is(ExprKind::Mul) ? u.args().size() - (has_coefficient ? 1 : 0) : 1;
  const bool unit = detail::rational_is_word(*coefficient, 1);
  if (unit) {
    if (count == 1) return *rest;
    if (!has_coefficient) return u;
  }
  detail::NodeDraft node(ExprKind::Mul);
  std::vector<Expr>& out = node.args();
  out.reserve(count + 1);
  if (!unit) out.push_back(detail::make_number_copy(*coefficient));
  out.insert(out.end(), rest, rest + count);
  return node.finish();
}

// A factor that the general product path keeps as it is when no other factor has its base: not a
// number, product, exp (whose base is e) or undefined value, and settled.
bool is_lone_factor(const Expr& f) {
  switch (f.kind()) {
    case ExprKind::Number:
    case ExprKind::Mul:
    case ExprKind::NaN:
    case ExprKind::ComplexInfinity:
      return false;
    case ExprKind::Function:
      return f.function() != FunctionKind::Exp;
    default:
      return is_settled_factor(f);
  }
}

const Expr& factor_base(const Expr& f) { return f.is(ExprKind::Pow) ? f.base() : f; }

Expr product_of(std::span<const Expr> factors) {
  // A number times a term, the commonest product (negation, a coefficient spread over a sum).
  if (factors.size() == 2 && factors[0].is_number()) {
    if (factors[1].is_number()) {
      ScratchRational product;
      mpq_mul(product.get(), factors[0].number().get_mpq_t(), factors[1].number().get_mpq_t());
      return detail::make_number_copy(*product);
    }
    if (scales_in_place(factors[1])) return scale_in_place(factors[0].number(), factors[1]);
    // What the general path does with a number and a sum.
    if (factors[1].is(ExprKind::Add)) {
      const BigRational& c = factors[0].number();
      if (sgn(c) == 0) return expr_int(0);
      if (detail::rational_is_word(c, 1)) return factors[1];
      return distribute(c, factors[1]);
    }
  }
  // Two lone factors of different bases: the general path keeps both as they are, in canonical order.
  if (factors.size() == 2 && is_lone_factor(factors[0]) && is_lone_factor(factors[1]) &&
      !expr_equal(factor_base(factors[0]), factor_base(factors[1]))) {
    detail::NodeDraft node(ExprKind::Mul);
    std::vector<Expr>& out = node.args();
    out.reserve(2);
    const bool swap = expr_cmp(factors[1], factors[0]) < 0;
    out.push_back(factors[swap ? 1 : 0]);
    out.push_back(factors[swap ? 0 : 1]);
    return node.finish();
  }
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
  ScratchList<ProductEntry> scratch;
  std::vector<ProductEntry>& entries = *scratch;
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

  detail::NodeDraft node(ExprKind::Mul);
  std::vector<Expr>& out = node.args();
  out.reserve(entries.size() + 1);
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i + 1;
    while (j < entries.size() && expr_equal(*entries[i].base, *entries[j].base)) ++j;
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
  }
  if (!unit) out.insert(out.begin(), coefficient.to_expr());
  return node.finish();
}

}  // namespace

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
      ScratchList<Expr> scratch;
      std::vector<Expr>& powers = *scratch;
      powers.reserve(base.args().size());
      for (const Expr& f : base.args()) powers.push_back(build_power(f, exponent));
      return product_of(powers);
    }
  }
  return detail::make_pow_node(std::move(base), std::move(exponent));
}


Expr build_sum(std::vector<Expr> terms) { return sum_of(terms); }
Expr build_product(std::vector<Expr> factors) { return product_of(factors); }

Expr expr_add(Expr a, Expr b) {
  const Expr terms[] = {std::move(a), std::move(b)};
  return sum_of(terms);
}
Expr expr_sub(Expr a, Expr b) {
  const Expr terms[] = {std::move(a), expr_neg(std::move(b))};
  return sum_of(terms);
}
Expr expr_mul(Expr a, Expr b) {
  const Expr factors[] = {std::move(a), std::move(b)};
  return product_of(factors);
}
Expr expr_neg(Expr x) {
  const Expr factors[] = {expr_int(-1), std::move(x)};
  return product_of(factors);
}
Expr expr_div(Expr a, Expr b) {
  const Expr factors[] = {std::move(a), build_power(std::move(b), expr_int(-1))};
  return product_of(factors);
}
Expr expr_sqrt(Expr x) { return build_power(std::move(x), detail::make_word_number(1, 2, false)); }

}  // namespace qv::sym
