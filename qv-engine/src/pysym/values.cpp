// Expr and Poly script values: their blocks, conversions and the operator hook.
#include <cstdint>
#include <cmath>

#include "num/bignum.hpp"
#include "pysym/pysym.hpp"
#include "sym/calculus.hpp"

namespace qv::pysym {

using sym::ExprKind;

namespace {

PyError cannot_use(const PyValue& v) {
  return PyError::type("cannot use " + std::string(py_type_name(v.kind())) + " as an expression");
}

// Division by the number 0 gives complex infinity as a value, not a script error. There is no
// quotient node either: x/y is built as the product of x and y**-1.
PyResult expr_quotient(const Expr& l, const Expr& r) {
  if (r.is_number(0)) return expr_value_new(sym::expr_zoo());
  return expr_value_new(sym::build_product({l, sym::build_power(r, sym::expr_int(-1))}));
}

// An exact power too large to compute is refused rather than left to fill memory later.
std::optional<PyError> refuse_huge_power(const Expr& base, const Expr& exponent) {
  // Powers of 0, 1 and -1 do not grow with the exponent, so (-1)**(10**30) is let through. A base
  // that is not a number is not checked, since its power is not multiplied out into one exact
  // number.
  if (base.is_number() && exponent.is_integer() && !base.is_number(0) && !base.is_number(1) &&
      !base.is_number(-1) && sym::exact_power_too_large(base.number(), exponent.number().get_num())) {
    return PyError::unsupported(std::string(sym::kExactPowerTooLarge));
  }
  return std::nullopt;
}

// The refusal has to come first, because build_power computes the power of two numbers at once.
PyResult expr_power(const Expr& l, const Expr& r) {
  if (auto refused = refuse_huge_power(l, r)) return std::move(*refused);
  return expr_value_new(sym::build_power(l, r));
}

// The block behind a script value of kind Expr. It owns the expression and answers the runtime's
// requests on it; method calls and operators are passed on to expr_method and pysym_binary, which
// find the payload again through expr_of.
class ExprBlock final : public PyKindBlock {
 public:
  explicit ExprBlock(Expr e) : expr(std::move(e)) {}

  std::string repr(const PyValue&) const override { return sym::expr_to_text(expr); }
  PyResult call_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) const override {
    return expr_method(self, name, args);
  }
  // Only the exact number 0 is false. Nothing is evaluated, so an expression with symbols is true
  // whatever value it might take.
  bool truthy(const PyValue&) const override { return !expr.is_number() || !expr.is_number(0); }
  PyResultOf<double> to_float(const PyValue&) const override {
    sym::F64Result r = sym::expr_to_f64(expr);
    if (const double* d = std::get_if<double>(&r)) return *d;
    return PyError::type("Cannot convert expression to float");
  }
  Json to_json(const PyValue&) const override {
    sym::F64Result r = sym::expr_to_f64(expr);
    // A JSON number is written only for an expression that has a double value and no free symbols:
    // 1/2 goes out as 0.5, while x + 1 goes out as its text.
    if (const double* d = std::get_if<double>(&r); d && sym::has_no_free_symbols(expr)) {
      return py_to_json(PyValue::floating(*d));
    }
    return Json::string(sym::expr_to_text(expr));
  }
  PyResult neg(const PyValue&) const override { return expr_value_new(sym::expr_neg(expr)); }
  PyResult to_int(const PyValue& self) const override {
    // An exact number does not pass through a double, so 10**30 keeps all its digits. Other
    // expressions are converted to a float first and fail with that conversion's error.
    if (expr.is_number()) {
      mpz_class q = expr.number().get_num() / expr.number().get_den();  // truncates toward zero
      return py_int_from_bigint(std::move(q));
    }
    PyResultOf<double> x = py_to_float(self);
    if (!x.ok()) return std::move(x).error();
    return py_int(PyValue::floating(x.value()));
  }
  std::optional<PyResult> binary_op(const PyValue& a, const PyValue& b, std::string_view op) const override {
    return pysym_binary(a, b, op);
  }
  // Either side may be a plain number, so the expression 2 equals both 2 and 2.0. Floats are
  // compared by their exact ratio, which makes 0.1 differ from the expression 1/10. A value that
  // py_to_expr refuses, such as a Poly or NaN, is unequal, not an error.
  bool equal(const PyValue& a, const PyValue& b) const override {
    auto x = py_to_expr(a);
    auto y = py_to_expr(b);
    return x && y && sym::expr_equal(*x, *y);
  }

  Expr expr;
};

// Two Polys without symbolic coefficients agree here, and their rational vectors are left to the
// caller. If just one has them, or the lengths differ, they are unequal.
bool same_symbolic(const Poly& a, const Poly& b) {
  if (!a.symbolic && !b.symbolic) return true;
  if (!a.symbolic || !b.symbolic || a.symbolic->size() != b.symbolic->size()) return false;
  for (std::size_t i = 0; i < a.symbolic->size(); ++i) {
    if (!sym::expr_equal((*a.symbolic)[i], (*b.symbolic)[i])) return false;
  }
  return true;
}

// The block behind a script value of kind Poly, the counterpart of ExprBlock: it owns the
// polynomial and passes operators to the same pysym_binary, which sends them on to poly_path.
class PolyBlock final : public PyKindBlock {
 public:
  explicit PolyBlock(Poly p) : poly(std::move(p)) {}

  std::string repr(const PyValue&) const override { return sym::poly_to_text(poly); }
  PyResult call_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) const override {
    return poly_method(self, name, args);
  }
  bool truthy(const PyValue&) const override { return !poly.coefficients.empty(); }
  Json to_json(const PyValue&) const override { return Json::string(sym::expr_to_text(sym::poly_to_expr(poly))); }
  PyResult neg(const PyValue&) const override { return poly_value_new(sym::poly_neg(poly)); }
  std::optional<PyResult> binary_op(const PyValue& a, const PyValue& b, std::string_view op) const override {
    return pysym_binary(a, b, op);
  }
  // A Poly equals only another Poly with the same generator and coefficients. It does not equal
  // the expression it stands for, and ExprBlock::equal agrees with that from the other side.
  bool equal(const PyValue& a, const PyValue& b) const override {
    if (!a.is(PyKind::Poly) || !b.is(PyKind::Poly)) return false;
    const Poly& x = poly_of(a);
    const Poly& y = poly_of(b);
    return x.generator_name() == y.generator_name() && x.coefficients == y.coefficients && same_symbolic(x, y);
  }

  Poly poly;
};

// At least one operand must be a Poly. The operation is first tried on polynomials, giving a Poly;
// if an operand does not fit, both are turned into expressions and the result is an Expr, as for a
// Poly over x plus a Poly over y. Division takes the expression way from the start.
PyResult poly_path(const PyValue& a, const PyValue& b, std::string_view op) {
  // With two Polys the left one decides the generator, and the right one has to match it in
  // value_to_poly.
  const std::string& x = poly_of(a.is(PyKind::Poly) ? a : b).generator_name();
  if (op == "+" || op == "-" || op == "*") {
    auto l = value_to_poly(a, x);
    auto r = value_to_poly(b, x);
    if (l && r) {
      if (op == "+") return poly_value_new(sym::poly_add(*l, *r));
      if (op == "-") return poly_value_new(sym::poly_add(*l, sym::poly_neg(*r)));
      return poly_value_new(sym::poly_mul(*l, *r));
    }
  } else if (op == "**" && a.is(PyKind::Poly)) {
    auto n = py_to_expr(b);
    // Powers outside 0 to 512, or of a Poly with symbolic coefficients, are left to the expression
    // code below. The range also makes the narrowing to 32 bits lossless. A float such as 2.0
    // qualifies, since py_to_expr makes it the integer 2.
    if (n && n->is_integer() && n->number() >= 0 && n->number() <= 512 && !poly_of(a).symbolic) {
      auto k = static_cast<std::uint32_t>(n->number().get_num().get_ui());
      // Asked before poly_pow, which would otherwise start on the full computation.
      if (sym::poly_pow_too_large(poly_of(a), k)) return PyError::unsupported(std::string(sym::kExactPowerTooLarge));
      return poly_value_new(sym::poly_pow(poly_of(a), k));
    }
  }
  PyResultOf<Expr> l = value_to_expr(a);
  if (!l.ok()) return std::move(l).error();
  PyResultOf<Expr> r = value_to_expr(b);
  if (!r.ok()) return std::move(r).error();
  if (op == "*") return expr_value_new(sym::build_product({l.value(), r.value()}));
  if (op == "+") return expr_value_new(sym::build_sum({l.value(), r.value()}));
  if (op == "-") return expr_value_new(sym::build_sum({l.value(), sym::expr_neg(r.value())}));
  if (op == "/") return expr_quotient(l.value(), r.value());
  // The last case is not tested: it relies on op being one of the five operators of the hook, the
  // other four having returned above.
  return expr_power(l.value(), r.value());
}

}  // namespace

// The new block is handed over to the value. The kind given here must match the class of the
// block, because expr_of and poly_of cast by that promise alone.
PyValue expr_value_new(Expr e) {
  return PyValue::adopt_kind_block(PyKind::Expr, new ExprBlock(std::move(e)));
}

PyValue poly_value_new(Poly p) {
  return PyValue::adopt_kind_block(PyKind::Poly, new PolyBlock(std::move(p)));
}

// The cast is unchecked, so a caller tests the kind first. The reference points into the block and
// must not outlive it.
const Expr& expr_of(const PyValue& v) { return static_cast<const ExprBlock&>(v.kind_block()).expr; }
const Poly& poly_of(const PyValue& v) { return static_cast<const PolyBlock&>(v.kind_block()).poly; }

std::optional<Expr> py_to_expr(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Bool:
    case PyKind::Int:
      // A bool is read through the same small integer as an int, so True becomes 1.
      return sym::expr_number(sym::BigRational(mpz_from_int64(v.small_int())));
    case PyKind::BigInt:
      return sym::expr_number(sym::BigRational(v.bigint()));
    case PyKind::Float: {
      // Infinity and NaN are no ratio of integers, so they have no expression.
      if (!std::isfinite(v.as_float())) return std::nullopt;
      // The ratio is that of the stored double: 0.5 becomes 1/2, but 0.1 becomes
      // 3602879701896397/36028797018963968, not 1/10.
      PyResultOf<mpq_class> q = float_as_ratio(v.as_float());
      if (!q.ok()) return std::nullopt;
      return sym::expr_number(std::move(q).value());
    }
    case PyKind::Fraction:
      return sym::expr_number(v.fraction());
    case PyKind::Expr:
      return expr_of(v);
    // A Poly ends here too. Callers that want to accept one use value_to_expr.
    default:
      return std::nullopt;
  }
}

PyResultOf<Expr> value_to_expr(const PyValue& v) {
  if (v.is(PyKind::Poly)) return sym::poly_as_expr(poly_of(v));
  if (auto e = py_to_expr(v)) return std::move(*e);
  return cannot_use(v);
}

// Nothing as a result is not an error: poly_path takes it as the sign to go on with expressions.
std::optional<Poly> value_to_poly(const PyValue& v, const std::string& x) {
  // A Poly over another generator, or one with symbolic coefficients, is combined as the
  // expression it stands for: its coefficient vector alone would give a wrong polynomial.
  if (v.is(PyKind::Poly)) {
    const Poly& p = poly_of(v);
    if (p.symbolic || p.generator_name() != x) return std::nullopt;
    return p;
  }
  auto e = py_to_expr(v);
  if (!e) return std::nullopt;
  // Another symbol leaves a coefficient that is not rational; checked first, as is the size of
  // the coefficients, so that a power of a long sum costs nothing here.
  std::vector<std::string> names;
  sym::free_symbols(*e, names);
  // A number has no symbols and passes as a constant polynomial; x*y over x is turned away for its
  // second name, and y over x for the wrong one.
  if (names.size() > 1 || (names.size() == 1 && names[0] != x) || !sym::coefficients_bounded(*e, x)) {
    return std::nullopt;
  }
  auto p = sym::expr_to_poly(*e, x);
  if (Poly* poly = std::get_if<Poly>(&p)) return std::move(*poly);
  return std::nullopt;
}

// The text of a string becomes the name as it stands, without parsing. An expression must be a
// bare symbol: x is accepted, x + 1 is refused.
PyResultOf<std::string> variable_name_arg(const PyValue& v) {
  if (v.is(PyKind::Str)) return std::string(v.str());
  if (v.is(PyKind::Expr) && expr_of(v).is(ExprKind::Symbol)) return expr_of(v).name();
  return PyError::type("a variable is expected");
}

std::optional<PyResult> pysym_binary(const PyValue& a, const PyValue& b, std::string_view op) {
  // Handled first, because py_to_expr below returns nothing for a Poly and the pair would be
  // reported as unsupported.
  if (a.is(PyKind::Poly) || b.is(PyKind::Poly)) return poly_path(a, b, op);
  // Declining differs from failing: with no symbolic operand the hook gives no answer, while an
  // Expr paired with something like a list gets the unsupported operand result just below.
  if (!a.is(PyKind::Expr) && !b.is(PyKind::Expr)) return std::nullopt;
  auto l = py_to_expr(a);
  auto r = py_to_expr(b);
  if (!l || !r) return unsupported_operand(op);
  if (op == "/") return expr_quotient(*l, *r);
  if (op == "*") return expr_value_new(sym::expr_mul(std::move(*l), std::move(*r)));
  if (op == "-") return expr_value_new(sym::expr_sub(std::move(*l), std::move(*r)));
  if (op == "+") return expr_value_new(sym::expr_add(std::move(*l), std::move(*r)));
  if (op == "**") return expr_power(*l, *r);
  return std::nullopt;
}

// Rebuilds the tree from the leaves up through the builders, so the result is simplified again: x
// + y with 2 and 3 becomes 5. Replacements are returned as they are, so the pairs x to y and y to
// x turn x - y into y - x.
Expr expr_subs(const Expr& e, const std::vector<SubsPair>& pairs) {
  switch (e.kind()) {
    case ExprKind::Symbol:
      // The first pair with the name wins, so the order of the pairs matters when a name occurs
      // twice.
      for (const SubsPair& p : pairs) {
        if (p.name == e.name()) return p.replacement;
      }
      return e;
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::vector<Expr> parts;
      parts.reserve(e.args().size());
      for (const Expr& a : e.args()) parts.push_back(expr_subs(a, pairs));
      return e.is(ExprKind::Add) ? sym::build_sum(std::move(parts)) : sym::build_product(std::move(parts));
    }
    case ExprKind::Pow:
      return sym::build_power(expr_subs(e.base(), pairs), expr_subs(e.exponent(), pairs));
    case ExprKind::Function:
      return sym::apply_function(e.function(), expr_subs(e.argument(), pairs));
    default:
      return e;
  }
}

// Keeps the order of the dict. The string "x" and the symbol x are different keys that give the
// same name, so a name can occur twice. The first entry that cannot be converted ends the call
// with its error.
PyResultOf<std::vector<SubsPair>> subs_pairs(const PyDictTable& entries) {
  std::vector<SubsPair> pairs;
  for (const PyDictEntry& entry : entries) {
    PyResultOf<std::string> name = variable_name_arg(entry.key);
    if (!name.ok()) return std::move(name).error();
    PyResultOf<Expr> replacement = value_to_expr(entry.value);
    if (!replacement.ok()) return std::move(replacement).error();
    pairs.push_back({std::move(name).value(), std::move(replacement).value()});
  }
  return pairs;
}

// Compares t with whole nodes only, e itself and then each operand in turn. In x + y + z it finds
// y, but not x + y, since the sum is one node with three operands.
bool expr_has(const Expr& e, const Expr& t) {
  if (sym::expr_equal(e, t)) return true;
  switch (e.kind()) {
    case ExprKind::Pow:
    case ExprKind::Function:
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expr& a : e.args()) {
        if (expr_has(a, t)) return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace qv::pysym
