// Equilibrium concentrations by an ICE table: the extent of reaction x between the lowest and the
// highest extent the initial concentrations allow, found by bisection of ln Q(x) - ln K, and every
// species' concentration at that extent.
//
// With a large K (or a small one) the extent lies so close to an end of that range that c0 + nu x
// keeps few of its digits for the species used up there, and ln Q cannot be placed. The extent is
// then found again as its distance y from that end: each species starts from its concentration at
// the end (exactly 0 for the one used up there) and changes by nu y, so the leftover keeps every
// digit down to the smallest float.
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

namespace {

// The largest |ln Q - ln K| at which the extent found directly is kept (the check's limit).
constexpr double kPlacedLimit = 1e-9;
// Halvings enough to bring any float width down to the smallest float, so that a leftover of any
// size is placed; the search stops as soon as the interval cannot be split.
constexpr int kEndHalvings = 2200;

// [c + nu x for c, nu in zip(initial, nus)], the product formed first.
Py concentrations_at(const Py& initial, const Py& nus, const Py& x) {
  Py result = list_of({});
  for (Py pair : PY_TRY(iterate(zip(initial, nus)))) {
    auto [c, nu] = PY_TRY(unpack<2>(pair));
    PY_TRY(result.method("append", c + nu * x));
  }
  return result;
}

// Whether every concentration is above 0 and ln Q at x lies within kPlacedLimit of ln K.
Py extent_placed(const Py& nus, const Py& initial, const Py& x, const Py& lnK) {
  for (Py c : PY_TRY(iterate(concentrations_at(initial, nus, x)))) {
    if (!PY_TRUE(0 < c)) return Py(false);
  }
  return abs(call(ice_residual, nus, initial, x) - lnK) <= Py(kPlacedLimit);
}

// (x, concentrations) solved for the distance y from the end of [lo, hi] that x lies nearer: the
// species' concentrations at that end are the starting values, the one used up there exactly 0,
// and the signed coefficients turn with the direction d (-1 from hi, +1 from lo).
Py solve_from_end(const Py& nus, const Py& initial, const Py& lnK, const Py& lo, const Py& hi, const Py& x) {
  bool from_hi = PY_TRUE((hi - x) < (x - lo));
  Py end = from_hi ? hi : lo;
  Py d = from_hi ? Py(-1.0) : Py(1.0);
  Py bases = list_of({}), turned = list_of({});
  for (Py pair : PY_TRY(iterate(zip(initial, nus)))) {
    auto [c, nu] = PY_TRY(unpack<2>(pair));
    // A reactant whose bound is hi, or a product whose bound is lo, is used up at that end.
    bool used_up = from_hi ? PY_TRUE(nu < 0) && PY_TRUE(c / -nu == hi) : PY_TRUE(0 < nu) && PY_TRUE(-c / nu == lo);
    PY_TRY(bases.method("append", used_up ? Py(0.0) : c + nu * end));
    PY_TRY(turned.method("append", d * nu));
  }
  // sum(d nu ln(base + d nu y)) is d ln Q: its root against d ln K is the equilibrium.
  Py f = PY_TRY(call(make_ice_log_residual, turned, bases, d * lnK));
  Py y = PY_TRY(call(bisect_root, f, 0.0, hi - lo, kEndHalvings));
  return tuple_of({end + d * y, concentrations_at(bases, turned, y)});
}

}  // namespace

Py compute_equilibrium_ice(Py equation, Py initial, Py K) {
  auto [nus, species] = PY_TRY(unpack<2>(call(parse_equilibrium_expression, equation)));
  // The coefficients as written define K and the changes of the table: an unbalanced equation
  // would make or destroy atoms.
  PY_TRY(call(require_balanced, equation));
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
  if (PY_TRUE(extent_placed(nus, initial, x, lnK)))
    return finite_outputs(dict_of({{"x", x}, {"equilibrium", concentrations_at(initial, nus, x)}}));
  auto [x_end, equilibrium] = PY_TRY(unpack<2>(solve_from_end(nus, initial, lnK, lo, hi, x)));
  return finite_outputs(dict_of({{"x", x_end}, {"equilibrium", equilibrium}}));
}

Py check_equilibrium_ice(const Py& in, const Py& o) {
  auto [nus, species] = PY_TRY(unpack<2>(call(parse_equilibrium_expression, in["equation"])));
  Py x = PY_TRY(o["x"]);
  Py initial = PY_TRY(in["initial"]);
  Py expected = PY_TRY(concentrations_at(initial, nus, x));
  Py got = o.method("get", "equilibrium", expected);
  if (PY_TRUE(len(got) != len(expected))) return Py(1.0);
  for (Py g : PY_TRY(iterate(got))) {
    // A species used up: the quotient is not a number to compare.
    if (!PY_TRUE(0 < g)) return Py(1.0);
  }
  // ln Q of the concentrations shown against ln K, and each concentration against c + nu x
  // relative to the larger of the terms added, so that a leftover far below its initial
  // concentration is not judged by the digits that c + nu x lost.
  Py rK = abs(call(ice_residual, nus, got, Py(0.0)) - math("log", in["K"]));
  Py worst = list_of({});
  for (Py item : PY_TRY(iterate(zip(got, zip(initial, nus))))) {
    auto [g, term] = PY_TRY(unpack<2>(item));
    auto [c, nu] = PY_TRY(unpack<2>(term));
    Py change = PY_TRY(nu * x);
    Py scale = PY_TRY(max(max(abs(c), abs(change)), abs(g)));
    PY_TRY(worst.method("append", abs(g - (c + change)) / scale));
  }
  return max(rK, max(worst));
}

}  // namespace chem
