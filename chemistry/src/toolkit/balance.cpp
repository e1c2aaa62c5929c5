// The exact equation balancer: the element-conservation matrix of an equation and its
// one-dimensional null space by Gauss-Jordan elimination in Fractions, scaled to whole numbers.
// No floating point: a balance exists exactly or is refused.
#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
// [v / pv for v in row]
Py divided_row(const Py& row, const Py& pv) {
  Py out = list_of({});
  for (Py v : PY_TRY(iterate(row))) PY_TRY(out.method("append", v / pv));
  return out;
}

// [a - f * b for (a, b) in zip(row, pivot_row)]
Py eliminated_row(const Py& row, const Py& f, const Py& pivot_row) {
  Py out = list_of({});
  for (Py pair : PY_TRY(iterate(zip(row, pivot_row)))) {
    auto [a, b] = PY_TRY(unpack<2>(pair));
    PY_TRY(out.method("append", a - f * b));
  }
  return out;
}
}  // namespace

// Both sides are flattened into one species list, reactants first, so a species' position selects
// its matrix column and its coefficient, and the returned reactant count marks where the products
// begin. Coefficients written in the equation are read but not used. A species on both sides gets
// two columns.
Py balanced_equation(const PyValue& equation) {
  auto [reactant_terms, product_terms] = PY_TRY(unpack<2>(parse_equation(equation)));
  Py species = list_of({});
  for (Py side : {reactant_terms, product_terms}) {
    for (Py term : PY_TRY(iterate(side))) {
      auto [coefficient, text] = PY_TRY(unpack<2>(term));
      PY_TRY(species.method("append", text));
    }
  }
  Py formulas = list_of({});
  for (Py s : PY_TRY(iterate(species))) PY_TRY(formulas.method("append", call(parse_formula, s)));
  Py keys = list_of({});
  for (Py formula : PY_TRY(iterate(formulas))) {
    for (Py e : PY_TRY(iterate(formula))) PY_TRY(keys.method("append", e));
  }
  Py elements = sorted(set(keys));
  Py r = len(reactant_terms);
  Py matrix = list_of({});
  for (Py e : PY_TRY(iterate(elements))) {
    Py row = list_of({});
    for (Py numbered : PY_TRY(iterate(enumerate(formulas)))) {
      auto [j, formula] = PY_TRY(unpack<2>(numbered));
      // Products count negatively, so a balance makes each element's row sum to zero. For H2 + O2
      // -> H2O the H row is [2, 0, -2] and the O row is [0, 2, -1].
      Py sign = PY_TRUE(j < r) ? Py(1) : Py(-1);
      PY_TRY(row.method("append", fraction(formula.method("get", e, 0) * sign)));
    }
    PY_TRY(matrix.method("append", row));
  }
  Py coefficients = PY_TRY(call(balance_nullspace, matrix, len(species)));
  return tuple_of({coefficients, species, len(reactant_terms)});
}

// Reduces a copy of the rows, then reads the single solution off the reduced form and scales it to
// whole numbers.
Py balance_nullspace(const PyValue& matrix, const PyValue& n_value) {
  Py rows = list_of({});
  for (Py row : PY_TRY(iterate(matrix))) PY_TRY(rows.method("append", row.slice(kNone, kNone)));
  Py pivots = list_of({});
  Py p = 0;
  std::int64_t n = PY_TRY(qv::py_to_index(n_value));
  std::int64_t row_count = static_cast<std::int64_t>(qv::py_container_size(rows.value()));
  for (std::int64_t c = 0; c < n; ++c) {
    // The first row at or below p with a nonzero entry in column c.
    std::int64_t found = -1;
    for (std::int64_t i = p.value().as_int(); i < row_count; ++i) {
      if (PY_TRUE(rows[i][c] != 0)) {
        found = i;
        break;
      }
    }
    // A column without a pivot is left free and p stays put, so the next column tries the same
    // row. Once p reaches row_count, every later column ends up here.
    if (found < 0) continue;
    Py lower = rows[found];
    PY_TRY(setitem(rows, found, rows[p]));
    PY_TRY(setitem(rows, p, lower));
    Py pv = rows[p][c];
    PY_TRY(setitem(rows, p, divided_row(rows[p], pv)));
    // Rows above the pivot are cleared as well as those below, which leaves each pivot row with
    // only its own pivot and the free columns.
    for (std::int64_t i = 0; i < row_count; ++i) {
      if (PY_TRUE(Py(i) != p) && PY_TRUE(rows[i][c] != 0)) {
        Py f = rows[i][c];
        PY_TRY(setitem(rows, i, eliminated_row(rows[i], f, rows[p])));
      }
    }
    PY_TRY(pivots.method("append", c));
    p = PY_TRY(p + 1);
  }
  Py free = list_of({});
  for (std::int64_t c = 0; c < n; ++c) {
    if (!PY_TRUE(in(c, pivots))) PY_TRY(free.method("append", c));
  }
  // No free column means only the all-zero solution, and two or more mean independent balances
  // that can be mixed at will.
  if (PY_TRUE(len(free) != 1))
    return value_error("the equation cannot be balanced uniquely (it has no solution or several independent ones)");
  Py f = free[0];
  Py x = PY_TRY(list_of({fraction(0)}) * n);
  PY_TRY(setitem(x, f, fraction(1)));
  // Pivot row k now reads x[c] + rows[k][f] * x[f] = 0 with x[f] = 1. For H2 + O2 -> H2O the rows
  // are [1, 0, -1] and [0, 1, -1/2], so x = [1, 1/2, 1].
  for (Py numbered : PY_TRY(iterate(enumerate(pivots)))) {
    auto [k, c] = PY_TRY(unpack<2>(numbered));
    PY_TRY(setitem(x, c, -rows[k][f]));
  }
  for (Py v : PY_TRY(iterate(x)))
    if (PY_TRUE(v == 0)) return value_error("the equation cannot be balanced with every species taking part");
  for (Py v : PY_TRY(iterate(x)))
    if (PY_TRUE(v < 0)) return value_error("the equation cannot be balanced with positive coefficients");
  // The least common multiple of the denominators clears the fractions: [1, 1/2, 1] times 2 is [2,
  // 1, 2].
  Py lcm = 1;
  for (Py v : PY_TRY(iterate(x))) {
    Py d = denominator(v);
    lcm = PY_TRY(floordiv(lcm * d, gcd(lcm, d)));
  }
  Py w = list_of({});
  for (Py v : PY_TRY(iterate(x))) PY_TRY(w.method("append", int_(v * lcm)));
  // gcd(0, v) is v, so the first entry sets the starting divisor.
  Py g = 0;
  for (Py v : PY_TRY(iterate(w))) g = PY_TRY(gcd(g, v));
  Py result = list_of({});
  for (Py v : PY_TRY(iterate(w))) PY_TRY(result.method("append", floordiv(v, g)));
  return result;
}

}  // namespace chem
