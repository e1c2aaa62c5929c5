// Text of expressions in sympy's style: sums by descending degree, products with their negative
// powers under a fraction bar.
#include <algorithm>
#include <cmath>

#include "num/bignum.hpp"
#include "sym/sym.hpp"

namespace qv::sym {

namespace {

// Declared ahead because the printers below and this function call each other.
void append_text(const Expr& e, std::string& out);

std::string text_of(const Expr& e) {
  std::string s;
  append_text(e, s);
  return s;
}

std::string parenthesized(const Expr& e) { return "(" + text_of(e) + ")"; }

// The denominator of a reduced rational is positive, so the sign comes out with the numerator:
// -3/4, or just -3 for an integer.
void append_number(const BigRational& q, std::string& out) {
  out += q.get_num().get_str();
  if (q.get_den() != 1) {
    out += '/';
    out += q.get_den().get_str();
  }
}

// Writes terms by descending degree, taking each sign from the term's own text: x, then -2*y,
// gives "x - 2*y". The pointers in Keyed refer to e's own argument list, which outlives the sort.
void append_sum(const Expr& e, std::string& out) {
  // print_before, with each term's degree worked out once.
  struct Keyed {
    const Expr* term;
    BigRational degree;
  };
  std::vector<Keyed> terms;
  terms.reserve(e.args().size());
  for (const Expr& t : e.args()) terms.push_back({&t, print_degree(t)});
  // Stable, so terms that tie keep their order in e. At equal degree a number goes after the rest,
  // as in pi + 3.
  std::stable_sort(terms.begin(), terms.end(), [](const Keyed& a, const Keyed& b) {
    int c = cmp(a.degree, b.degree);
    if (c != 0) return c > 0;
    return !a.term->is_number() && b.term->is_number();
  });
  bool first = true;
  for (const Keyed& k : terms) {
    std::string s = text_of(*k.term);
    if (first) {
      out += s;
      first = false;
    } else if (!s.empty() && s[0] == '-') {
      out += " - ";
      // Skips the term's own minus, which the separator has already written.
      out.append(s, 1, std::string::npos);
    } else {
      out += " + ";
      out += s;
    }
  }
}

void join(const std::vector<std::string>& parts, std::string& out) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '*';
    out += parts[i];
  }
}

// Splits the factors around one fraction bar. For -2*x/(3*y) the coefficient is -2/3 and the rest
// x*y**(-1): x goes above and y below with its exponent negated, then 2 is put before x and 3
// before y.
void append_product(const Expr& e, std::string& out) {
  auto [c, rest] = split_coefficient(e);
  std::vector<Expr> single;
  // Points at either the one-element list or the list inside `rest`, so both must stay alive until
  // the loop ends.
  const std::vector<Expr>* factors = &single;
  if (rest.is(ExprKind::Mul))
    factors = &rest.args();
  else
    single.push_back(rest);
  std::vector<Expr> numerator, denominator;
  for (const Expr& f : *factors) {
    if (f.is(ExprKind::Pow) && f.exponent().is_number() && sgn(f.exponent().number()) < 0)
      denominator.push_back(build_power(f.base(), expr_number(-f.exponent().number())));
    else
      numerator.push_back(f);
  }
  mpz_class p = abs(c.get_num());
  const mpz_class& q = c.get_den();
  std::vector<std::string> num_texts, den_texts;
  // A coefficient of 1 is left out unless nothing else stands above the bar, as in 1/(x*y).
  if (p != 1 || numerator.empty()) num_texts.push_back(p.get_str());
  for (auto& s : factor_texts(numerator)) num_texts.push_back(std::move(s));
  if (q != 1) den_texts.push_back(q.get_str());
  for (auto& s : factor_texts(denominator)) den_texts.push_back(std::move(s));
  // p is an absolute value, so the sign is written here, once, ahead of the whole product.
  if (sgn(c) < 0) out += '-';
  join(num_texts, out);
  if (den_texts.empty()) return;
  out += '/';
  // Several factors need brackets: x/(2*y) without them would read as x/2 times y.
  if (den_texts.size() == 1) {
    out += den_texts.front();
  } else {
    out += '(';
    join(den_texts, out);
    out += ')';
  }
}

// Bases that would be misread before `**`: a minus sign or a fraction bar binds more loosely, and
// `**` groups to the right, so (x**y)**z needs its brackets.
bool base_needs_parens(const Expr& b) {
  switch (b.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow:
      return true;
    case ExprKind::Number:
      return sgn(b.number()) < 0 || b.number().get_den() != 1;
    default:
      return false;
  }
}

void append_power(const Expr& e, std::string& out) {
  const Expr& b = e.base();
  const Expr& x = e.exponent();
  std::string base_text = base_needs_parens(b) ? parenthesized(b) : text_of(b);
  if (!x.is_number()) {
    // Symbols and the constants pi and E stand bare as exponents, as in x**y; anything else is
    // bracketed, as in x**(y + 1).
    bool plain = x.is(ExprKind::Pi) || x.is(ExprKind::E) || x.is(ExprKind::Symbol);
    out += base_text;
    out += "**";
    out += plain ? text_of(x) : parenthesized(x);
    return;
  }
  const BigRational& n = x.number();
  const mpz_class& nn = n.get_num();
  const mpz_class& nd = n.get_den();
  if (nd == 2 && nn == 1) {
    // sqrt brings its own brackets, so the base is printed without the ones in base_text.
    out += "sqrt(" + text_of(b) + ")";
  } else if (nd == 1 && nn == -1) {
    out += "1/" + base_text;
  } else if (nd == 2 && nn == -1) {
    out += "1/sqrt(" + text_of(b) + ")";
  } else if (n.get_den() == 1 && sgn(n) >= 0) {
    out += base_text + "**" + n.get_num().get_str();
  } else {
    // Reached by the remaining negative and fractional exponents: x**(-2), x**(3/2).
    out += base_text + "**(" + text_of(x) + ")";
  }
}

// A kind without a case here would print as nothing.
void append_text(const Expr& e, std::string& out) {
  switch (e.kind()) {
    case ExprKind::Number:
      append_number(e.number(), out);
      return;
    case ExprKind::Pi:
      out += "pi";
      return;
    case ExprKind::E:
      out += "E";
      return;
    case ExprKind::ComplexInfinity:
      out += "zoo";
      return;
    case ExprKind::NaN:
      out += "nan";
      return;
    case ExprKind::Symbol:
      out += e.name();
      return;
    case ExprKind::Function:
      out += function_name(e.function());
      out += '(';
      append_text(e.argument(), out);
      out += ')';
      return;
    case ExprKind::Add:
      append_sum(e, out);
      return;
    case ExprKind::Mul:
      append_product(e, out);
      return;
    case ExprKind::Pow:
      append_power(e, out);
      return;
  }
}

}  // namespace

std::string expr_to_text(const Expr& e) { return text_of(e); }

// The sort key for sums: the total of the numeric exponents on symbols, so 5*x**2*y has degree 3.
// It is rational because exponents may be, as in x**(1/2). Functions, nested sums and powers with
// other bases or exponents count as 0.
BigRational print_degree(const Expr& t) {
  switch (t.kind()) {
    case ExprKind::Symbol:
      return 1;
    case ExprKind::Pow:
      if (t.base().is(ExprKind::Symbol) && t.exponent().is_number()) return t.exponent().number();
      return 0;
    case ExprKind::Mul: {
      BigRational d = 0;
      for (const Expr& f : t.args())
        if (!f.is_number()) d += print_degree(f);
      return d;
    }
    default:
      return 0;
  }
}

// The same order that append_sum applies to its precomputed degrees; the two must change together.
// Terms that tie give false both ways, as a sort requires.
bool print_before(const Expr& a, const Expr& b) {
  int c = cmp(print_degree(a), print_degree(b));
  if (c != 0) return c > 0;
  return !a.is_number() && b.is_number();
}

// A sum binds more loosely than `*`, so it is bracketed as a factor: 3*(x + 1).
std::vector<std::string> factor_texts(const std::vector<Expr>& factors) {
  std::vector<std::string> texts;
  texts.reserve(factors.size());
  for (const Expr& f : factors) texts.push_back(f.is(ExprKind::Add) ? parenthesized(f) : text_of(f));
  return texts;
}

}  // namespace qv::sym
