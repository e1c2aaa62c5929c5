// Equilibrium concentrations by an ICE table: the extent of reaction x between the lowest and the
// highest extent the initial concentrations allow, found by bisection of ln Q(x) - ln K, and every
// species' concentration at that extent.
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

namespace {

// [c + nu x for c, nu in zip(initial, nus)], the product formed first.
Py concentrations_at(const Py& initial, const Py& nus, const Py& x) {
  Py result = list_of({});
  for (Py pair : PY_TRY(iterate(zip(initial, nus)))) {
    auto [c, nu] = PY_TRY(unpack<2>(pair));
    PY_TRY(result.method("append", c + nu * x));
  }
  return result;
}

}  // namespace

Py compute_equilibrium_ice(Py equation, Py initial, Py K) {
  auto [nus, species] = PY_TRY(unpack<2>(call(parse_equilibrium_expression, equation)));
  if (PY_TRUE(len(initial) != len(species))) {
    return value_error(
        fstr("give one initial concentration per species (", format(Py(", ").method("join", species)), ")"));
  }
  for (Py c : PY_TRY(iterate(initial))) {
    if (PY_TRUE(c < 0)) return value_error("concentrations cannot be negative");
  }
  PY_TRY(call(require_positive_inputs, dict_of({{"K", K}})));
  auto [lo, hi] = PY_TRY(unpack<2>(call(ice_extent_bounds, nus, initial)));
  Py lnK = PY_TRY(math("log", K));
  Py f = PY_TRY(call(make_ice_log_residual, nus, initial, lnK));
  Py x = PY_TRY(call(bisect_root, f, lo, hi, 400));
  return finite_outputs(dict_of({{"x", x}, {"equilibrium", concentrations_at(initial, nus, x)}}));
}

Py check_equilibrium_ice(const Py& in, const Py& o) {
  auto [nus, species] = PY_TRY(unpack<2>(call(parse_equilibrium_expression, in["equation"])));
  Py x = PY_TRY(o["x"]);
  Py initial = PY_TRY(in["initial"]);
  Py expected = PY_TRY(concentrations_at(initial, nus, x));
  for (Py e : PY_TRY(iterate(expected))) {
    // A species used up at the extent found: the quotient is not a number to compare.
    if (PY_TRUE(e <= 0)) return Py(1.0);
  }
  Py got = o.method("get", "equilibrium", expected);
  Py rK = abs(call(ice_residual, nus, initial, x) - math("log", in["K"]));
  if (PY_TRUE(len(got) != len(expected))) return max(rK, Py(1.0));
  Py worst = list_of({});
  for (Py pair : PY_TRY(iterate(zip(got, expected)))) {
    auto [g, e] = PY_TRY(unpack<2>(pair));
    PY_TRY(worst.method("append", call(relative_residual, g, e)));
  }
  return max(rK, max(worst));
}

}  // namespace chem
