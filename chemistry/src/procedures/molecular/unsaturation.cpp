// The degree of unsaturation (rings plus pi bonds) of a neutral organic formula, counted exactly:
// (2 C + 2 + N - H - X) / 2 with Si counted as C, P and B as N, halogens as H, O and S ignored.
#include "procedures/molecular/molecular.hpp"

#include <array>

namespace chem {

namespace {
// Fraction(n, d) of two ints, in lowest terms.
Py fraction_of(const Py& n, const Py& d) {
  if (!n.ok()) return n;
  if (!d.ok()) return d;
  const std::array<PyValue, 2> args{n.value(), d.value()};
  return qv::fraction_new(args.data(), args.size());
}
}  // namespace

Py compute_degree_of_unsaturation(Py formula) {
  Py counts = PY_TRY(call(parse_formula, formula));
  Py others = PY_TRY(set(counts) - get_organic_elements());
  if (PY_TRUE(others)) return value_error("only C, H, N, O, S, P, Si, B and halogens are supported");
  // Step order matters: NaCl is refused above, SiH4 here.
  if (!PY_TRUE(counts.method("get", "C"))) return value_error("an organic formula (with carbon) is expected");
  auto count = [&counts](const char* symbol) { return counts.method("get", symbol, 0); };
  Py carbons = PY_TRY(count("C") + count("Si"));
  Py nitrogens = PY_TRY((count("N") + count("P")) + count("B"));
  Py halogens = PY_TRY(sum(list_of({count("F"), count("Cl"), count("Br"), count("I")})));
  Py hydrogens = PY_TRY(count("H") + halogens);
  Py numerator = PY_TRY((((2 * carbons) + 2) + nitrogens) - hydrogens);
  Py dou = PY_TRY(fraction_of(numerator, 2));
  if (PY_TRUE(dou < 0) || PY_TRUE(denominator(dou) != 1)) {
    return value_error("this formula has no valid structure (negative or half-integer unsaturation)");
  }
  return dict_of({{"dou", float_(dou)}});
}

Py check_degree_of_unsaturation(const Py& in, const Py& o) {
  Py unsaturation_check = call(make_unsaturation_check, o);
  Py counts = PY_TRY(call(parse_formula_lenient, in["formula"]));
  return float_(unsaturation_check(counts));
}

}  // namespace chem
