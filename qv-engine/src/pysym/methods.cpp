// Methods of Expr and Poly values, and integration with its arguments.
#include <cmath>

#include "py/methods/methods.hpp"
#include "pysym/pysym.hpp"
#include "sym/calculus.hpp"

namespace qv::pysym {

namespace {

// Takes either one dict of replacements or a name and a value. Both forms end in a single
// expr_subs call over a list of pairs, so a dict goes in as one batch and not as one substitution
// after another.
PyResult expr_subs_method(const Expr& e, std::span<const PyValue> args) {
  if (args.empty()) return PyError::type(".subs() missing an argument");
  if (args.size() == 1) {
    if (!args[0].is(PyKind::Dict)) return PyError::type("subs() arguments");
    PyDictTable entries;
    {
      // The table is taken out under the borrow, which ends with this block, so subs_pairs works
      // on entries with no borrow of the dict still held.
      PyReadBorrow borrow(args[0]);
      entries = args[0].dict().table;
    }
    PyResultOf<std::vector<SubsPair>> pairs = subs_pairs(entries);
    if (!pairs.ok()) return std::move(pairs).error();
    return expr_value_new(expr_subs(e, pairs.value()));
  }
  // At least two arguments are left here, since the counts 0 and 1 have returned above; args[1]
  // relies on that.
  PyResultOf<std::string> name = variable_name_arg(args[0]);
  if (!name.ok()) return std::move(name).error();
  PyResultOf<Expr> replacement = value_to_expr(args[1]);
  if (!replacement.ok()) return std::move(replacement).error();
  return expr_value_new(expr_subs(e, {{std::move(name).value(), std::move(replacement).value()}}));
}

// Turns a method call into the module call of sympy_name by putting the receiver first: e.diff(x)
// becomes sympy_call("diff", {e, x}).
PyResult with_receiver(const PyValue& recv, std::string_view sympy_name, std::span<const PyValue> args) {
  std::vector<PyValue> all;
  all.reserve(args.size() + 1);
  all.push_back(recv);
  all.insert(all.end(), args.begin(), args.end());
  return sympy_call(sympy_name, all);
}

// The antiderivative goes to `out`; the returned value is an empty placeholder, so callers test
// only ok(). On a refusal `out` is left as it was.
PyResult integrate_result(const Expr& current, const std::string& name, Expr& out) {
  sym::CalculusResult r = sym::integrate_expr(current, name);
  if (auto* refusal = std::get_if<sym::CalculusRefusal>(&r)) {
    return PyError::unsupported(std::string(sym::calculus_refusal_text(*refusal)));
  }
  out = std::get<Expr>(std::move(r));
  return PyValue();
}

}  // namespace

PyResult expand_value(const Expr& e) {
  sym::CalculusResult r = sym::expr_expand(e);
  if (auto* refusal = std::get_if<sym::CalculusRefusal>(&r)) {
    return PyError::unsupported(std::string(sym::calculus_refusal_text(*refusal)));
  }
  return expr_value_new(std::get<Expr>(std::move(r)));
}

// Integrates once per argument from left to right, each time over the result of the one before:
// with (x, 0, 1) and then y, the definite integral over x is what gets integrated over y. The
// first error ends the whole call.
PyResult sympy_integrate(const Expr& e, std::span<const PyValue> args) {
  if (args.empty()) return PyError::unsupported("integrate without a variable");
  Expr current = e;
  for (const PyValue& arg : args) {
    // Only a tuple of exactly three items is read as a variable with bounds; anything else, a
    // shorter tuple included, must pass variable_name_arg.
    if (arg.is(PyKind::Tuple) && arg.seq().items.size() == 3) {
      const auto& items = arg.seq().items;
      PyResultOf<std::string> name = variable_name_arg(items[0]);
      if (!name.ok()) return std::move(name).error();
      // Both bounds are converted before the integration, so a bad bound is reported ahead of any
      // refusal to integrate.
      PyResultOf<Expr> lower = value_to_expr(items[1]);
      if (!lower.ok()) return std::move(lower).error();
      PyResultOf<Expr> upper = value_to_expr(items[2]);
      if (!upper.ok()) return std::move(upper).error();
      Expr F;
      if (PyResult r = integrate_result(current, name.value(), F); !r.ok()) return r;
      // F(upper) - F(lower), built as a sum with a negated term. For x over (x, 0, 2), F is x**2/2
      // and the terms are 2 and 0.
      current = sym::build_sum({expr_subs(F, {{name.value(), upper.value()}}),
                                sym::expr_neg(expr_subs(F, {{name.value(), lower.value()}}))});
    } else {
      PyResultOf<std::string> name = variable_name_arg(arg);
      if (!name.ok()) return std::move(name).error();
      Expr F;
      if (PyResult r = integrate_result(current, name.value(), F); !r.ok()) return r;
      current = std::move(F);
    }
  }
  // Expansion runs once, after the last variable, and its refusal fails the call even when every
  // integral was found.
  return expand_value(current);
}

PyResult expr_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  const Expr& e = expr_of(recv);
  if (name == "has") {
    // Arguments that are not Expr values are passed over, so has() is False when none is an Expr.
    for (const PyValue& a : args) {
      if (a.is(PyKind::Expr) && expr_has(e, expr_of(a))) return PyValue::boolean(true);
    }
    return PyValue::boolean(false);
  }
  if (name == "subs") return expr_subs_method(e, args);
  if (name == "diff") return with_receiver(recv, "diff", args);
  if (name == "evalf") return with_receiver(recv, "N", {});
  if (name == "expand") return expand_value(e);
  if (name == "as_expr") return expr_value_new(e);
  if (name == "integrate") return sympy_integrate(e, args);
  return PyError::unsupported("expression method ." + std::string(name));
}

PyValue sqf_factors_to_list(const std::vector<sym::SqfFactor>& factors) {
  std::vector<PyValue> items;
  items.reserve(factors.size());
  for (const sym::SqfFactor& f : factors) {
    items.push_back(py_tuple_new({poly_value_new(f.factor), PyValue::integer(f.multiplicity)}));
  }
  return py_list_new(std::move(items));
}

PyResult poly_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  const Poly& p = poly_of(recv);
  // Symbolic polynomials are answered entirely in this branch, so the code below works on
  // p.coefficients without checking for them.
  if (p.symbolic) {
    if (name == "degree") return PyValue::integer(static_cast<std::int64_t>(p.symbolic->size()) - 1);
    if (name == "as_expr") return expr_value_new(sym::poly_symbolic_expr(p));
    return PyError::unsupported("method ." + std::string(name) + " of a polynomial with irrational coefficients");
  }
  if (name == "diff") return poly_value_new(sym::poly_diff(p));
  if (name == "eval") {
    if (args.empty()) return PyError::type("eval() needs a point");
    // A Float point skips the exact path, so the kind of the point decides the kind of the result:
    // for x**2, the integer 3 gives the exact number 9, while 3.0 gives the float 9.0. A point
    // that is not a number expression is left to py_to_float, whose error is returned.
    if (!args[0].is(PyKind::Float)) {
      if (auto q = py_to_expr(args[0]); q && q->is_number()) {
        return expr_value_new(sym::expr_number(sym::poly_eval_horner(p, q->number())));
      }
    }
    PyResultOf<double> x = py_to_float(args[0]);
    if (!x.ok()) return std::move(x).error();
    return PyValue::floating(sym::poly_eval_f64(p, x.value()));
  }
  if (name == "monic") return poly_value_new(sym::poly_monic(p));
  if (name == "degree") {
    // The zero polynomial holds no coefficients and its degree is minus infinity, which only a
    // float can carry; the count less one would give -1. Three coefficients give the integer 2.
    if (p.coefficients.empty()) return PyValue::floating(-HUGE_VAL);
    return PyValue::integer(static_cast<std::int64_t>(p.coefficients.size()) - 1);
  }
  if (name == "as_expr") return expr_value_new(sym::poly_to_expr(p));
  if (name == "sqf_part") return poly_value_new(sym::poly_sqf_part(p));
  if (name == "sqf_list") {
    auto [constant, factors] = sym::poly_sqf_list(p);
    return py_tuple_new({expr_value_new(sym::expr_number(constant)), sqf_factors_to_list(factors)});
  }
  if (name == "integrate") return poly_value_new(sym::poly_integrate(p));
  return PyError::unsupported("polynomial method ." + std::string(name));
}

}  // namespace qv::pysym
