// The empirical formula of a percent composition (or of masses): the simplest whole-number formula
// whose composition agrees with the given one within what the data supports, in lowest terms.
// Elements keep the order of the text.
//
// A formula agrees when one scale brings its mass percentages within a width of every value given
// (so values that do not add up to 100, or masses, need no normalising): half a unit of the value's
// last written digit ("matches the digits"), or that plus 0.15 percentage points, the usual error
// of an elemental analysis ("agrees"). Formulas are tried by size: for k = 1 .. 12 every formula
// in which the element with the fewest moles has k atoms (each other element's moles scaled to
// k, rounded every way the scale allows). The simplest is the one formula of the first size at
// which any agrees, looked for up to k = 4 only, and not when two of that size agree: at larger
// sizes, or with several candidates, formulas of any composition lie that close. A formula that
// matches the digits wins over it when it is of the simplest's size or one above (toluene as
// C7H8, not C6H7, from "C 91.2, H 8.8"), or at any size where the digits fix each of its counts
// to a quarter of a unit (triolein from two decimals); two such formulas of sizes one apart are
// refused as ambiguous. No subscript goes beyond 150, and an organic formula that no neutral
// molecule can have (a negative degree of unsaturation) is never an answer, unless no formula
// fits at all and it can be a salt of an amine with an acid (methylammonium chloride, CH6NCl).
//
// Every formula of the sizes tried that agrees is then weighed by how well it fits the digits: a
// larger formula has more counts to fit with, so the answer stands over a smaller one (or one of
// its size) only when that one fits clearly worse, scaled by the ratio of the sizes; otherwise the
// data fit more than one formula and are refused. When the search found nothing, the smallest
// formula that agrees is taken if it fits about as well as the digits and every other fits clearly
// worse (DDT from "C 47.44, H 2.56, Cl 50.00", whose formula has five chlorines). Nor does an answer
// stand beside a formula of up to 1.7 times its size, or one atom away from it, that fits about as
// well: one decimal of simvastatin fits C15H23O3 and its own C25H38O5 alike, and whole percentages
// with "H 1" fit one hydrogen more or less. A refusal names what is true: two of the formulas the
// data fit, one formula that agrees only within the analysis error, or none of the sizes tried.
//
// The numbers were chosen on tables of 213 and 285 real compounds (tests/data, printed to 2, 1 and
// 0 decimals, to 1 decimal moved by 0.1 and as masses of a sample): 0.15 points finds nearly every
// formula while 0.2 and more let simpler wrong ones agree and 0.1 refuses data as textbooks print
// it; a clearly worse fit is 1.9 times further from the digits, the least that refuses the wrong
// larger formulas of moved data and keeps every formula the tables find right from two decimals.
// Rivals of up to 1.7 times the answer's size catch the wrong answers of one decimal; at twice the
// size, moved data of a quarter of the compounds would lose their answer.
#include <utility>
#include <vector>

#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

namespace {

constexpr const char* kNoFit = "the composition does not fit a small whole-number formula";
// The usual error of an elemental analysis, in percentage points, beyond the written digits.
constexpr double kAnalysisPoints = 0.15;
constexpr int kLargestSize = 12;
// The largest size at which a formula is taken for agreeing within the analysis error.
constexpr int kLargestAgreeingSize = 4;
constexpr double kLargestSubscript = 150.5;
// How uncertain the written digits may leave a count for a larger formula that matches them to be
// taken in place of the simplest.
constexpr double kDigitsFixCounts = 0.25;

// How much further from the written digits (in their half-units, scaled by the ratio of the sizes)
// a smaller agreeing formula must fit for a larger one to be the answer, and every other one for
// the smallest to be taken when the search found none.
constexpr double kClearlyWorse = 1.9;
// How far beyond the written digits the smallest agreeing formula may fit to be taken then.
constexpr double kNearDigits = 1.25;
// How much larger than the answer a formula that agrees may be and still leave the data ambiguous
// unless it fits clearly worse.
constexpr double kRivalSizes = 1.7;

// The valences of the elements of organic formulas whose degree of unsaturation is counted.
constexpr std::pair<const char*, int> kOrganicValence[] = {{"C", 4}, {"H", 1},  {"N", 3},  {"O", 2}, {"S", 2},
                                                           {"F", 1}, {"Cl", 1}, {"Br", 1}, {"I", 1}};
// The atoms that carry the charge of an ammonium ion, those that carry an anion's, and sulfur,
// which can carry either (a sulfonium ion, a sulfate).
constexpr const char* kCationCentres[] = {"N"};
constexpr const char* kAnionAtoms[] = {"O", "F", "Cl", "Br", "I"};
constexpr const char* kEitherCharge[] = {"S"};

Py organic_valences() {
  Py valences = dict_of({});
  for (const auto& [symbol, valence] : kOrganicValence) PY_TRY(setitem(valences, Py(symbol), Py(valence)));
  return valences;
}

// The sum of the counts of the listed elements.
template <std::size_t N>
Py count_of(const Py& counts, const char* const (&elements)[N]) {
  Py listed = list_of({});
  for (Py e : PY_TRY(iterate(counts))) {
    bool member = false;
    for (const char* symbol : elements) member = member || PY_TRUE(e == Py(symbol));
    if (member) PY_TRY(listed.method("append", counts[e]));
  }
  return sum(listed);
}

// Whether a neutral molecule can have some multiple of the counts: for a formula of C and H (with
// N, O, S and halogens) twice the degree of unsaturation, 2 + sum((valence - 2) count), is not
// negative; any other formula passes. With `salts`, a salt of an amine with an acid passes too: it
// is two molecules side by side, one short of the hydrogen that one molecule could hold, so each
// ion pair (a nitrogen or sulfur that took the acid's proton and another atom that carries the
// anion's charge) makes room for one more molecule.
Py neutral_molecule_possible(const Py& counts, bool salts) {
  Py valences = PY_TRY(organic_valences());
  if (!PY_TRUE(in("C", counts)) || !PY_TRUE(in("H", counts))) return Py(true);
  for (Py e : PY_TRY(iterate(counts))) {
    if (!PY_TRUE(in(e, valences))) return Py(true);
  }
  Py pairs = 0;
  if (salts) {
    Py cations = PY_TRY(count_of(counts, kCationCentres));
    Py anions = PY_TRY(count_of(counts, kAnionAtoms));
    Py either = PY_TRY(count_of(counts, kEitherCharge));
    pairs = PY_TRY(min(min(cations + either, anions + either), floordiv((cations + anions) + either, 2)));
  }
  Py terms = list_of({});
  for (Py e : PY_TRY(iterate(counts))) PY_TRY(terms.method("append", (valences[e] - 2) * counts[e]));
  return ((Py(2) + sum(terms)) + Py(2) * pairs) >= 0;
}

// {e: 100 count[e] weight[e] / formula mass}: the mass percentages of a formula.
Py mass_shares(const Py& counts) {
  Py weights = get_atomic_weights();
  Py masses = list_of({});
  for (Py e : PY_TRY(iterate(counts))) PY_TRY(masses.method("append", counts[e] * weights[e]));
  Py total = PY_TRY(sum(masses));
  Py shares = dict_of({});
  for (Py e : PY_TRY(iterate(counts))) PY_TRY(setitem(shares, e, (Py(100.0) * (counts[e] * weights[e])) / total));
  return shares;
}

// (amounts, digits, tolerance, given): each element's value as read, half a unit of its last
// written digit, that plus the analysis error (percentage points of the total, in the values'
// unit), and its share of the total in percent.
Py composition_bounds(const Py& text) {
  Py amounts = PY_TRY(call(parse_percentages, text));
  Py steps = PY_TRY(call(percentage_steps, text));
  Py total = PY_TRY(sum(amounts.method("values")));
  Py slack = PY_TRY((Py(kAnalysisPoints) * total) / 100.0);
  Py tolerance = dict_of({}), given = dict_of({});
  for (Py e : PY_TRY(iterate(amounts))) {
    PY_TRY(setitem(tolerance, e, steps[e] + slack));
    PY_TRY(setitem(given, e, (Py(100.0) * amounts[e]) / total));
  }
  return tuple_of({amounts, steps, tolerance, given});
}

// Whether one scale s brings every s * share within its width of the value given.
Py agrees(const Py& shares, const Py& amounts, const Py& widths) {
  Py lows = list_of({}), highs = list_of({});
  for (Py e : PY_TRY(iterate(amounts))) PY_TRY(lows.method("append", (amounts[e] - widths[e]) / shares[e]));
  for (Py e : PY_TRY(iterate(amounts))) PY_TRY(highs.method("append", (amounts[e] + widths[e]) / shares[e]));
  return max(lows) <= min(highs);
}

// The smallest multiple of the written digits' half-units within which one scale brings every share
// to the value given: for each two elements a and b, the gap between the scales each asks for over
// the sum of the slack their digits give.
Py fit_in_digits(const Py& shares, const Py& amounts, const Py& digits) {
  Py worst = 0.0;
  for (Py a : PY_TRY(iterate(amounts))) {
    for (Py b : PY_TRY(iterate(amounts))) {
      if (!PY_TRUE(a != b)) continue;
      Py gap = PY_TRY(amounts[a] / shares[a] - amounts[b] / shares[b]);
      worst = PY_TRY(max(worst, gap / (digits[a] / shares[a] + digits[b] / shares[b])));
    }
  }
  return worst;
}

// Whether the widths fix every count to less than the limit: a count n is uncertain by
// n (width / amount of its element + width / amount of the base element).
Py determinate(const Py& counts, const Py& amounts, const Py& widths, const Py& base, double limit) {
  Py base_part = PY_TRY(widths[base] / amounts[base]);
  for (Py e : PY_TRY(iterate(counts))) {
    if (!PY_TRUE(counts[e] * (widths[e] / amounts[e] + base_part) < Py(limit))) return Py(false);
  }
  return Py(true);
}

// The counts divided by their greatest common divisor.
Py lowest_terms(const Py& counts) {
  Py g = 0;
  for (Py c : PY_TRY(iterate(counts.method("values")))) g = PY_TRY(gcd(g, c));
  Py reduced = dict_of({});
  for (Py item : PY_TRY(iterate(counts.method("items")))) {
    auto [element, c] = PY_TRY(unpack<2>(item));
    PY_TRY(setitem(reduced, element, floordiv(c, g)));
  }
  return reduced;
}

// Every formula in which `base` has k atoms: the scale s runs over [(k - 0.5), (k + 0.5)) / moles of
// base, and each other element gets round(s moles); one formula per interval between the scales at
// which a count changes (taken at the interval's middle), in the order of s, without repeats, and
// none with a count below 1 or above 150.
Py formula_candidates(const Py& order, const Py& moles, const Py& base, const Py& k) {
  Py lo = PY_TRY((k - 0.5) / moles[base]);
  Py hi = PY_TRY((k + 0.5) / moles[base]);
  Py cuts = list_of({lo, hi});
  for (Py e : PY_TRY(iterate(order))) {
    if (PY_TRUE(e == base)) continue;
    Py n = PY_TRY(math("floor", lo * moles[e] + 0.5));
    Py edge = PY_TRY((n + 0.5) / moles[e]);
    while (PY_TRUE(edge < hi)) {
      PY_TRY(cuts.method("append", edge));
      n = PY_TRY(n + 1);
      edge = PY_TRY((n + 0.5) / moles[e]);
    }
  }
  cuts = PY_TRY(sorted(cuts));
  Py found = list_of({});
  for (Py pair : PY_TRY(iterate(zip(cuts, cuts.slice(1, kNone))))) {
    auto [a, b] = PY_TRY(unpack<2>(pair));
    if (!PY_TRUE(a < b)) continue;
    Py scale = PY_TRY((a + b) * 0.5);
    Py counts = dict_of({});
    bool whole = true;
    for (Py e : PY_TRY(iterate(order))) {
      Py c = PY_TRUE(e == base) ? k : PY_TRY(round_(scale * moles[e]));
      if (!PY_TRUE(c >= 1) || PY_TRUE(c > Py(kLargestSubscript))) whole = false;
      PY_TRY(setitem(counts, e, c));
    }
    // The counts only grow with s, so a formula can only repeat the one before it.
    if ((!PY_TRUE(found) || PY_TRUE(counts != found[-1])) && whole) PY_TRY(found.method("append", counts));
  }
  return found;
}

// Whether a size k asks some element for more than 150 atoms: no formula of it or of any larger size
// can be an answer.
Py too_large(const Py& order, const Py& moles, const Py& smallest, const Py& k) {
  bool beyond = false;
  for (Py e : PY_TRY(iterate(order))) {
    if (PY_TRUE((k - 0.5) * (moles[e] / smallest) > Py(kLargestSubscript))) beyond = true;
  }
  return Py(beyond);
}

// A formula of the sizes tried that agrees with the composition within the tolerance.
struct Candidate {
  int size = 0;  // the atoms of the base element
  Py counts;     // as the search rounded them at that size
  Py reduced;    // in lowest terms
  Py fit;        // fit_in_digits
  bool matches = false;  // within the written digits alone
  bool neutral = false;  // a neutral molecule can have it; otherwise only a salt of an amine can
};

// The composition as the search reads it, and every formula the search met that agrees, by size,
// in the order met (a formula in lowest terms may be met again at a multiple of its size).
struct Search {
  Py amounts, digits, tolerance;
  Py order;  // the elements in the order of the text
  Py base;   // the first element with the fewest moles
  std::vector<Candidate> agreeing;
};

// Tries every size once, keeping each formula that agrees whether it suits a neutral molecule or
// only a salt; the choice for either is then made from what it kept.
qv::PyResultOf<Search> search_sizes(const Py& composition) {
  Search s;
  auto [amounts, digits, tolerance, given] = PY_TRY(unpack<4>(composition_bounds(composition)));
  s.amounts = amounts;
  s.digits = digits;
  s.tolerance = tolerance;
  s.order = list_of({});
  for (Py element : PY_TRY(iterate(amounts))) PY_TRY(s.order.method("append", element));
  Py weights = get_atomic_weights();
  Py moles = dict_of({});
  for (Py element : PY_TRY(iterate(s.order))) PY_TRY(setitem(moles, element, amounts[element] / weights[element]));
  Py smallest = PY_TRY(min(moles.method("values")));
  for (Py element : PY_TRY(iterate(s.order))) {
    if (PY_TRUE(moles[element] == smallest)) {
      s.base = element;
      break;
    }
  }
  for (int size = 1; size <= kLargestSize; ++size) {
    Py k = size;
    if (PY_TRUE(too_large(s.order, moles, smallest, k))) break;
    for (Py counts : PY_TRY(iterate(formula_candidates(s.order, moles, s.base, k)))) {
      const bool neutral = PY_TRUE(neutral_molecule_possible(counts, false));
      if (!neutral && !PY_TRUE(neutral_molecule_possible(counts, true))) continue;
      Py shares = PY_TRY(mass_shares(counts));
      if (!PY_TRUE(agrees(shares, amounts, tolerance))) continue;
      // The digits are narrower than the tolerance, so only a formula that agrees can match them.
      const bool matches = PY_TRUE(agrees(shares, amounts, digits));
      Py reduced = PY_TRY(lowest_terms(counts));
      Py fit = PY_TRY(fit_in_digits(shares, amounts, digits));
      s.agreeing.push_back({size, counts, reduced, fit, matches, neutral});
    }
  }
  return s;
}

Py ambiguous(const Py& order, const Py& smaller, const Py& larger) {
  return value_error(fstr("the data fit more than one formula (", call(formula_from_counts, order, smaller), ", ",
                          call(formula_from_counts, order, larger), "); give more digits"));
}

// The simplest formula before any is weighed against the others: the one formula that agrees at the
// first size up to 4 at which any does (none when several do), unless formulas match the written
// digits at that size or one above it, or at any size where the digits fix each of their counts:
// then the first of those, and a refusal when another is at most a size larger. The sizes looked
// at end after the simplest's and one above it (at 4 when none agrees by then, at the first size
// that agrees when several do), unless the digits still fix the base element's count k.
Py first_formula(const Search& s, const std::vector<const Candidate*>& found) {
  int first_size = 0, at_first_size = 0;
  for (const Candidate* c : found) {
    if (c->size > kLargestAgreeingSize || (first_size != 0 && c->size != first_size)) break;
    first_size = c->size;
    ++at_first_size;
  }
  const bool alone = at_first_size == 1;
  Py simplest = alone ? found.front()->reduced : kNone;
  const int near = alone ? first_size + 1 : 0;
  const int open = first_size == 0 ? kLargestAgreeingSize : (alone ? near : first_size);
  Py base_part = PY_TRY((s.digits[s.base] / s.amounts[s.base]) * 2.0);

  // (size, formula in lowest terms) of the formulas that match the written digits, by size.
  std::vector<std::pair<int, Py>> exact;
  Py exact_formulas = list_of({});
  for (const Candidate* c : found) {
    if (c->size > open && !PY_TRUE(Py(c->size) * base_part < Py(kDigitsFixCounts))) break;
    if (!c->matches) continue;
    if (c->size > near && !PY_TRUE(determinate(c->counts, s.amounts, s.digits, s.base, kDigitsFixCounts))) continue;
    if (PY_TRUE(in(c->reduced, exact_formulas))) continue;
    PY_TRY(exact_formulas.method("append", c->reduced));
    exact.emplace_back(c->size, c->reduced);
  }
  if (exact.empty()) return simplest;
  const auto& [first_exact_size, first] = exact.front();
  for (std::size_t i = 1; i < exact.size(); ++i) {
    if (exact[i].first > first_exact_size + 1) continue;
    return ambiguous(s.order, first, exact[i].second);
  }
  return first;
}

// (size, formula in lowest terms, fit in digits) of every formula found, each formula once.
Py distinct_formulas(const std::vector<const Candidate*>& found) {
  Py agreeing = list_of({}), seen = list_of({});
  for (const Candidate* c : found) {
    if (PY_TRUE(in(c->reduced, seen))) continue;
    PY_TRY(seen.method("append", c->reduced));
    PY_TRY(agreeing.method("append", tuple_of({c->size, c->reduced, c->fit})));
  }
  return agreeing;
}

// The simplest weighed against every formula that agrees: it stands only when each smaller one
// (or one of its size) fits clearly worse, scaled by the ratio of the sizes. Without a simplest,
// the smallest that agrees is taken when it fits about as well as the digits and every other
// clearly worse. None when neither gives an answer.
Py weighed_formula(const Py& order, const Py& simplest, const Py& agreeing) {
  if (!simplest.is(PyKind::None)) {
    for (Py entry : PY_TRY(iterate(agreeing))) {
      auto [size, f, fit] = PY_TRY(unpack<3>(entry));
      if (!PY_TRUE(f == simplest)) continue;
      for (Py other : PY_TRY(iterate(agreeing))) {
        auto [k, rival, t] = PY_TRY(unpack<3>(other));
        if (PY_TRUE(rival != simplest) && PY_TRUE(k <= size) && !PY_TRUE(t * k > Py(kClearlyWorse) * size))
          return ambiguous(order, rival, simplest);
      }
      break;
    }
    return simplest;
  }
  if (!PY_TRUE(len(agreeing) > 0) || !PY_TRUE(agreeing[0][2] <= Py(kNearDigits))) return kNone;
  auto [size, first, fit] = PY_TRY(unpack<3>(agreeing[0]));
  for (Py other : PY_TRY(iterate(agreeing.slice(1, kNone)))) {
    auto [k, rival, t] = PY_TRY(unpack<3>(other));
    if (!PY_TRUE(t > Py(kClearlyWorse) * max(fit, 1.0))) return ambiguous(order, first, rival);
  }
  return first;
}

// (smaller, larger) of the answer and a formula that agrees about as well, or None: one of up to
// 1.7 times its size, or one atom away from it in one element, which the search, rounding every
// count at one scale, never meets where the digits leave an element loose.
Py close_rival(const Py& order, const Py& answer, const Py& base, const Py& agreeing, const Py& amounts,
               const Py& digits, const Py& tolerance, bool salts) {
  Py fit = PY_TRY(fit_in_digits(mass_shares(answer), amounts, digits));
  Py limit = PY_TRY(max(Py(kClearlyWorse) * fit, 1.0));
  Py size = answer[base];
  for (Py entry : PY_TRY(iterate(agreeing))) {
    auto [k, f, t] = PY_TRY(unpack<3>(entry));
    if (PY_TRUE(size < k) && !PY_TRUE(k > Py(kRivalSizes) * size) && !PY_TRUE(t > limit)) return tuple_of({answer, f});
  }
  for (Py e : PY_TRY(iterate(order))) {
    for (int step : {1, -1}) {
      Py other = dict_of({});
      for (Py x : PY_TRY(iterate(order))) PY_TRY(setitem(other, x, PY_TRUE(x == e) ? answer[x] + step : answer[x]));
      if (PY_TRUE(other[e] < 1) || !PY_TRUE(neutral_molecule_possible(other, salts))) continue;
      Py shares = PY_TRY(mass_shares(other));
      if (!PY_TRUE(agrees(shares, amounts, tolerance)) || PY_TRUE(fit_in_digits(shares, amounts, digits) > limit)) continue;
      other = PY_TRY(lowest_terms(other));
      return PY_TRUE(other[base] < size) ? tuple_of({other, answer}) : tuple_of({answer, other});
    }
  }
  return kNone;
}

// The formulas found that a neutral molecule can have (with `salts`, a salt of an amine too).
std::vector<const Candidate*> formulas_for(const Search& s, bool salts) {
  std::vector<const Candidate*> found;
  for (const Candidate& c : s.agreeing) {
    if (salts || c.neutral) found.push_back(&c);
  }
  return found;
}

// The answer in lowest terms among the formulas found that a neutral molecule can have (with
// `salts`, a salt of an amine with an acid too); None when none is chosen; a Value error when the
// data fit more than one.
Py chosen_formula(const Search& s, bool salts) {
  const std::vector<const Candidate*> found = formulas_for(s, salts);
  Py simplest = PY_TRY(first_formula(s, found));
  Py agreeing = PY_TRY(distinct_formulas(found));
  simplest = PY_TRY(weighed_formula(s.order, simplest, agreeing));
  if (simplest.is(PyKind::None)) return kNone;
  Py rival = PY_TRY(close_rival(s.order, simplest, s.base, agreeing, s.amounts, s.digits, s.tolerance, salts));
  if (!rival.is(PyKind::None)) return ambiguous(s.order, rival[0], rival[1]);
  return simplest;
}

// Why no formula is the answer, from the formulas that agree (a neutral molecule's, else a salt's):
// the data fit several (named: the smallest, and of the others the one that fits the digits best,
// its fit scaled by its size as the weighing scales it), or only one and that not within the
// digits, or none of the sizes tried.
Py no_answer(const Search& s) {
  Py agreeing = PY_TRY(distinct_formulas(formulas_for(s, false)));
  if (!PY_TRUE(agreeing)) agreeing = PY_TRY(distinct_formulas(formulas_for(s, true)));
  if (!PY_TRUE(agreeing)) return value_error(kNoFit);
  auto [size, first, fit] = PY_TRY(unpack<3>(agreeing[0]));
  if (PY_TRUE(len(agreeing) == 1)) {
    return value_error(fstr("the composition agrees with ", call(formula_from_counts, s.order, first),
                            " only within the usual error of an analysis, not within its digits"));
  }
  Py best = kNone, best_fit = kNone;
  for (Py entry : PY_TRY(iterate(agreeing.slice(1, kNone)))) {
    auto [k, f, t] = PY_TRY(unpack<3>(entry));
    Py scaled = PY_TRY(t * k);
    if (best.is(PyKind::None) || PY_TRUE(scaled < best_fit)) {
      best = f;
      best_fit = scaled;
    }
  }
  return ambiguous(s.order, first, best);
}

}  // namespace

// The formula of a neutral molecule or, when none fits, of a salt of an amine with an acid.
Py compute_empirical_formula(Py composition) {
  Search search = PY_TRY(search_sizes(composition));
  Py answer = PY_TRY(chosen_formula(search, false));
  if (answer.is(PyKind::None)) answer = PY_TRY(chosen_formula(search, true));
  if (answer.is(PyKind::None)) return no_answer(search);
  Py formula = PY_TRY(call(formula_from_counts, search.order, answer));
  Py listed = list_of({});
  for (Py element : PY_TRY(iterate(search.order))) PY_TRY(listed.method("append", float_(answer[element])));
  return finite_outputs(dict_of({{"formula", formula}, {"counts", listed}}));
}

Py check_empirical_formula(const Py& in, const Py& o) {
  auto [amounts, digits, tolerance, given] = PY_TRY(unpack<4>(composition_bounds(in["composition"])));
  Py parsed = PY_TRY(call(parse_formula_lenient, o["formula"]));
  if (PY_TRUE(set(parsed) != set(amounts))) return Py(1.0);
  Py g = 0;
  for (Py c : PY_TRY(iterate(parsed.method("values")))) g = PY_TRY(gcd(g, c));
  if (PY_TRUE(g != 1)) return Py(1.0);
  // The formula's composition agrees with the given one within the tolerance.
  return PY_TRUE(agrees(mass_shares(parsed), amounts, tolerance)) ? Py(0.0) : Py(1.0);
}

}  // namespace chem
