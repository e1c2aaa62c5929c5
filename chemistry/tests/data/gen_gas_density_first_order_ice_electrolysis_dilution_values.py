"""Writes the answer tables of the Gay-Lussac, gas-density, colligative, first-order, ICE-table,
electrolysis, empirical-formula and dilution capabilities (gases_gay_lussac_density,
solutions_colligative_dilution, kinetics_first_order, equilibrium_ice, electrochemistry_electrolysis,
stoichiometry_empirical_formula): answers computed by CPython operation by operation as the
capabilities compute them, for the C++ steps to match bit for bit, in the format
procedure_reference.py describes. Run with python3 from this folder."""
import math
import random
import re

from gen_toolkit_numeric import bisect_root
from gen_toolkit_text import (ATOMIC_WEIGHTS, formula_mass, formula_mass_check, parse_equation, parse_formula_lenient,
                              require_balanced)
from procedure_reference import (FARADAY, check_positive, GAS_CONSTANT_R, MASS_SCALE, PERCENTAGE_PAIR, formula_from_counts, ice_extent_bounds,
                                 ice_residual, log_uniform, parse_percentages, relative_residual,
                                 require_positive_inputs, resolve_element, run_case, runtime_sum, write_tables)

NO_FIT = "the composition does not fit a small whole-number formula"
# The usual error of an elemental analysis, in percentage points, beyond what the digits allow.
ANALYSIS_POINTS = 0.15
# How uncertain a count may be left by the written digits for a larger formula that matches them to
# be taken in place of the simplest one that agrees.
DIGITS_FIX_COUNTS = 0.25
# The largest number of atoms of the element with the fewest moles at which a formula is taken for
# agreeing within the analysis error; beyond, formulas of every composition lie that close.
TOLERANCE_MULTIPLIERS = 4
ORGANIC_VALENCE = {"C": 4, "H": 1, "N": 3, "O": 2, "S": 2, "F": 1, "Cl": 1, "Br": 1, "I": 1}
# The atoms that carry the charge of an ammonium ion, those that carry an anion's, and sulfur, which
# can carry either (a sulfonium ion, a sulfate).
CATION_CENTRES = ("N",)
ANION_ATOMS = ("O", "F", "Cl", "Br", "I")
EITHER_CHARGE = ("S",)
# How much worse than a larger formula, in half-units of the written digits and scaled by the ratio
# of their sizes, a smaller one that also agrees must fit for the larger to be the answer; and how
# much worse than the simplest every other agreeing formula must fit for it to be the answer when
# the search by size found none.
CLEARLY_WORSE = 1.9
# How much larger than the answer a formula that agrees may be and still make the data ambiguous
# unless it fits clearly worse: simvastatin's C25H38O5 beside the C15H23O3 one decimal also fits.
RIVAL_SIZES = 1.7
# How far beyond the written digits, in their half-units, the smallest agreeing formula may fit to be
# taken when the search by size found none.
NEAR_DIGITS = 1.25




def percentage_steps(text):
    """Half a unit in the last written digit of each percentage (or mass, in g): how precisely it
    was given."""
    steps = {}
    for symbol_text, number_text, unit in re.findall(PERCENTAGE_PAIR, text):
        dot = number_text.find(".")
        digits = 0 if dot < 0 else len(number_text) - dot - 1
        steps[resolve_element(symbol_text)] = (0.5 / 10 ** digits) * MASS_SCALE[unit]
    return steps


def parse_equilibrium_expression(equation):
    if re.search(r"\((?:s|l)\)", equation):
        raise ValueError("pure solids and liquids do not enter K: write the equation without them")
    reactants, products = parse_equation(equation)
    nus = [-float(c) for c, _ in reactants] + [float(c) for c, _ in products]
    return nus, [s for _, s in reactants + products]


# ---- compute steps and their self-checks

def gay_lussac(P1, T1, T2):
    require_positive_inputs({"P1": P1, "T1": T1, "T2": T2})
    return check_positive({"P2": (P1 * T2) / T1})


def gay_lussac_check(i, o):
    return relative_residual(o["P2"] * i["T1"], i["P1"] * i["T2"])


def gas_density(formula, P, T):
    require_positive_inputs({"P": P, "T": T})
    M_kg = formula_mass(formula) / 1000.0
    return check_positive({"rho": (P * M_kg) / (GAS_CONSTANT_R * T)})


def gas_density_check(i, o):
    left = (o["rho"] * GAS_CONSTANT_R) * i["T"]
    return relative_residual(left, (i["P"] * formula_mass_check(i["formula"])) / 1000.0)


def colligative(i, K, b):
    require_positive_inputs({"i": i, "K": K, "b": b})
    return check_positive({"dT": (i * K) * b})


def colligative_check(i, o):
    return relative_residual(o["dT"], (i["i"] * i["K"]) * i["b"])


def first_order_time(A0, A, k):
    require_positive_inputs({"A0": A0, "A": A, "k": k})
    if A0 <= A:
        raise ValueError("the final concentration must be below the initial one")
    return {"t": math.log(A0 / A) / k}


def first_order_time_check(i, o):
    return relative_residual(o["t"] * i["k"], math.log(i["A0"] / i["A"]))


def half_life(k):
    require_positive_inputs({"k": k})
    return {"t_half": math.log(2.0) / k}


def half_life_check(i, o):
    return relative_residual(o["t_half"] * i["k"], math.log(2.0))


def first_order_concentration(A0, k, t):
    require_positive_inputs({"A0": A0, "k": k, "t": t})
    A = A0 * math.exp((-k) * t)
    return check_positive({"A": A, "A_molL": A / 1000.0, "fraction_left": A / A0})


def first_order_concentration_check(i, o):
    if not 0 < o["A"]:
        return 1.0
    return abs(math.log(o["A"] / i["A0"]) + i["k"] * i["t"])


def ice_extent_placed(nus, initial, x, lnK):
    if any(not 0 < c for c in [c + nu * x for c, nu in zip(initial, nus)]):
        return False
    return abs(ice_residual(nus, initial, x) - lnK) <= 1e-9


def ice_solve_from_end(nus, initial, lnK, lo, hi, x):
    from_hi = (hi - x) < (x - lo)
    end = hi if from_hi else lo
    d = -1.0 if from_hi else 1.0
    bases, turned = [], []
    for c, nu in zip(initial, nus):
        used_up = (nu < 0 and c / -nu == hi) if from_hi else (0 < nu and -c / nu == lo)
        bases.append(0.0 if used_up else c + nu * end)
        turned.append(d * nu)
    dlnK = d * lnK
    y = bisect_root(lambda y: ice_residual(turned, bases, y) - dlnK, 0.0, hi - lo, 2200)
    return end + d * y, [b + t * y for b, t in zip(bases, turned)]


def equilibrium_ice(equation, initial, K):
    nus, species = parse_equilibrium_expression(equation)
    require_balanced(equation)
    if len(initial) != len(species):
        raise ValueError("give one initial concentration per species (" + format(", ".join(species)) + ")")
    if any(c < 0 for c in initial):
        raise ValueError("concentrations cannot be negative")
    require_positive_inputs({"K": K})
    lo, hi = ice_extent_bounds(nus, initial)
    lnK = math.log(K)
    x = bisect_root(lambda x: ice_residual(nus, initial, x) - lnK, lo, hi, 400)
    if ice_extent_placed(nus, initial, x, lnK):
        return {"x": x, "equilibrium": [c + nu * x for c, nu in zip(initial, nus)]}
    x, equilibrium = ice_solve_from_end(nus, initial, lnK, lo, hi, x)
    return {"x": x, "equilibrium": equilibrium}


def equilibrium_ice_check(i, o):
    nus, species = parse_equilibrium_expression(i["equation"])
    x = o["x"]
    expected = [c + nu * x for c, nu in zip(i["initial"], nus)]
    got = o.get("equilibrium", expected)
    if len(got) != len(expected):
        return 1.0
    if any(not 0 < g for g in got):
        return 1.0
    rK = abs(ice_residual(nus, got, 0.0) - math.log(i["K"]))
    worst = []
    for g, c, nu in zip(got, i["initial"], nus):
        change = nu * x
        worst.append(abs(g - (c + change)) / max(max(abs(c), abs(change)), abs(g)))
    return max(rK, max(worst))


def electrolysis_time(metal, m, I, n):
    require_positive_inputs({"m": m, "I": I, "n": n})
    M = ATOMIC_WEIGHTS[resolve_element(metal)]
    return check_positive({"t": ((((m * 1000.0) / M) * n) * FARADAY) / I})


def electrolysis_time_check(i, o):
    M = ATOMIC_WEIGHTS[resolve_element(i["metal"])]
    return relative_residual(o["t"] * i["I"], (((i["m"] * 1000.0) / M) * i["n"]) * FARADAY)


def electrolysis_mass(metal, I, t, n):
    require_positive_inputs({"I": I, "t": t, "n": n})
    M = ATOMIC_WEIGHTS[resolve_element(metal)]
    m = (((I * t) / (n * FARADAY)) * M) / 1000.0
    return check_positive({"m": m, "m_g": m * 1000.0})


def electrolysis_mass_check(i, o):
    M = ATOMIC_WEIGHTS[resolve_element(i["metal"])]
    return relative_residual((o["m"] * i["n"]) * FARADAY, ((i["I"] * i["t"]) * M) / 1000.0)


def composition_bounds(text):
    """(amounts, digits, tolerance, given): each element's value as read, half a unit of its last
    written digit, that plus the analysis error (in the values' unit: percentage points of the
    total), and its share of the total in percent."""
    amounts = parse_percentages(text)
    steps = percentage_steps(text)
    total = runtime_sum(amounts.values())
    slack = (ANALYSIS_POINTS * total) / 100.0
    tolerance = {e: steps[e] + slack for e in amounts}
    given = {e: (100.0 * amounts[e]) / total for e in amounts}
    return amounts, steps, tolerance, given


def agrees(shares, amounts, widths):
    """Whether one scale s brings every s * share within its width of the value given: the
    formula's composition agrees with the given one, whatever the given values add up to."""
    lows = [(amounts[e] - widths[e]) / shares[e] for e in amounts]
    highs = [(amounts[e] + widths[e]) / shares[e] for e in amounts]
    return max(lows) <= min(highs)


def mass_shares(counts):
    total = runtime_sum([counts[e] * ATOMIC_WEIGHTS[e] for e in counts])
    return {e: (100.0 * (counts[e] * ATOMIC_WEIGHTS[e])) / total for e in counts}


def neutral_molecule_possible(counts, salts=False):
    if "C" not in counts or "H" not in counts or any(e not in ORGANIC_VALENCE for e in counts):
        return True
    # A salt of an amine with an acid is two molecules side by side, one short of the hydrogen that
    # one molecule could hold: each ion pair, a nitrogen (or sulfur) that took the acid's proton
    # and another atom that carries the anion's charge, makes room for one more molecule.
    pairs = 0
    if salts:
        cations = runtime_sum([counts[e] for e in counts if e in CATION_CENTRES])
        anions = runtime_sum([counts[e] for e in counts if e in ANION_ATOMS])
        either = runtime_sum([counts[e] for e in counts if e in EITHER_CHARGE])
        pairs = min(cations + either, anions + either, (cations + anions + either) // 2)
    return 2 + runtime_sum([(ORGANIC_VALENCE[e] - 2) * counts[e] for e in counts]) + 2 * pairs >= 0


def fit_in_digits(shares, amounts, digits):
    """The smallest multiple of the written digits' half-units within which one scale brings every
    share to the value given."""
    worst = 0.0
    for a in amounts:
        for b in amounts:
            if a != b:
                gap = amounts[a] / shares[a] - amounts[b] / shares[b]
                worst = max(worst, gap / (digits[a] / shares[a] + digits[b] / shares[b]))
    return worst


def agreeing_formulas(order, moles, base, smallest, amounts, digits, tolerance, salts):
    """(size, formula in lowest terms, fit in digits) of every formula of the sizes tried that
    agrees within the tolerance, by size, each formula once."""
    found = []
    for k in range(1, 13):
        if any((k - 0.5) * (moles[e] / smallest) > 150.5 for e in order):
            break
        for counts in formula_candidates(order, moles, base, k):
            if not neutral_molecule_possible(counts, salts):
                continue
            shares = mass_shares(counts)
            if agrees(shares, amounts, tolerance):
                reduced = lowest_terms(counts)
                if reduced not in [f for _, f, _ in found]:
                    found.append((k, reduced, fit_in_digits(shares, amounts, digits)))
    return found


def formula_candidates(order, moles, base, k):
    lo = (k - 0.5) / moles[base]
    hi = (k + 0.5) / moles[base]
    cuts = [lo, hi]
    for e in order:
        if e == base:
            continue
        n = math.floor(lo * moles[e] + 0.5)
        edge = (n + 0.5) / moles[e]
        while edge < hi:
            cuts.append(edge)
            n = n + 1
            edge = (n + 0.5) / moles[e]
    cuts = sorted(cuts)
    found = []
    for a, b in zip(cuts, cuts[1:]):
        if not a < b:
            continue
        scale = (a + b) * 0.5
        counts = {e: (k if e == base else round(scale * moles[e])) for e in order}
        if (not found or counts != found[-1]) and all(1 <= c and not c > 150.5 for c in counts.values()):
            found.append(counts)
    return found


def determinate(counts, amounts, widths, base, limit):
    """Whether the widths fix every count of the formula to less than the limit: a count n is
    n * (width / amount of its element + width / amount of the base element) uncertain."""
    return all(counts[e] * (widths[e] / amounts[e] + widths[base] / amounts[base]) < limit for e in counts)


def lowest_terms(counts):
    g = 0
    for c in counts.values():
        g = math.gcd(g, c)
    return {e: c // g for e, c in counts.items()}


def ambiguous(order, smaller, larger):
    return ("the data fit more than one formula (" + formula_from_counts(order, smaller) + ", "
            + formula_from_counts(order, larger) + "); give more digits")


def empirical_formula(composition):
    """The formula of a neutral molecule or, when none fits, of a salt of an amine with an acid."""
    try:
        return formula_search(composition, False)
    except NoFormula as neutral:
        try:
            return formula_search(composition, True)
        except NoFormula as salt:
            raise ValueError(no_formula_text(neutral.order, neutral.agreeing or salt.agreeing))


class NoFormula(ValueError):
    """No formula is chosen; `agreeing` holds every formula of the sizes tried that agrees."""

    def __init__(self, order, agreeing):
        super().__init__(NO_FIT)
        self.order, self.agreeing = order, agreeing


def no_formula_text(order, agreeing):
    """Why no formula is the answer: the data fit several (the smallest that agrees, and the one of
    the others that fits the digits best, its fit scaled by its size as the weighing scales it), or
    only one and that not within the digits, or none of the sizes tried."""
    if not agreeing:
        return NO_FIT
    first = agreeing[0][1]
    if len(agreeing) == 1:
        return ("the composition agrees with " + formula_from_counts(order, first)
                + " only within the usual error of an analysis, not within its digits")
    best = min(agreeing[1:], key=lambda entry: entry[2] * entry[0])
    return ambiguous(order, first, best[1])


def formula_search(composition, salts):
    amounts, digits, tolerance, given = composition_bounds(composition)
    order = list(amounts)
    moles = {e: amounts[e] / ATOMIC_WEIGHTS[e] for e in order}
    smallest = min(moles.values())
    base = [e for e in order if moles[e] == smallest][0]
    simplest = None
    closed = False
    near = 0
    exact = []
    for k in range(1, 13):
        if any((k - 0.5) * (moles[e] / smallest) > 150.5 for e in order):
            break
        still_open = ((simplest is None and not closed and k <= TOLERANCE_MULTIPLIERS)
                      or (simplest is not None and k <= near))
        if not still_open and not k * ((digits[base] / amounts[base]) * 2.0) < DIGITS_FIX_COUNTS:
            break
        searching = simplest is None and not closed and k <= TOLERANCE_MULTIPLIERS
        agreeing, matching = [], []
        for counts in formula_candidates(order, moles, base, k):
            if not neutral_molecule_possible(counts, salts):
                continue
            shares = mass_shares(counts)
            if agrees(shares, amounts, digits):
                matching.append(counts)
            if searching and agrees(shares, amounts, tolerance):
                agreeing.append(counts)
        # The first size with a formula that agrees gives the simplest, when that formula is the
        # only one of its size; several mean the tolerance cannot fix the formula.
        if searching and agreeing:
            closed = True
            if len(agreeing) == 1:
                simplest = lowest_terms(agreeing[0])
                near = k + 1
        # Formulas that match the written digits: at the simplest's size or one above it, or at
        # any size where the digits fix every count.
        for counts in matching:
            near_simplest = simplest is not None and k <= near
            if ((near_simplest or determinate(counts, amounts, digits, base, DIGITS_FIX_COUNTS))
                    and lowest_terms(counts) not in [f for _, f in exact]):
                exact.append((k, lowest_terms(counts)))
    if exact:
        first_k, first = exact[0]
        rivals = [f for k, f in exact[1:] if k <= first_k + 1]
        if rivals:
            raise ValueError(ambiguous(order, first, rivals[0]))
        simplest = first
    # Every formula of the sizes tried that agrees: a larger one has more counts to fit with, so
    # the answer stands only when each smaller one (or one of its size) fits clearly worse; with no
    # answer from the search, the smallest is taken when every other fits clearly worse.
    agreeing = agreeing_formulas(order, moles, base, smallest, amounts, digits, tolerance, salts)
    if simplest is not None:
        sizes = [(k, t) for k, f, t in agreeing if f == simplest]
        if sizes:
            size, fit = sizes[0]
            for k, f, t in agreeing:
                if f != simplest and k <= size and not t * k > CLEARLY_WORSE * size:
                    raise ValueError(ambiguous(order, f, simplest))
    elif agreeing and agreeing[0][2] <= NEAR_DIGITS:
        size, first, fit = agreeing[0]
        for k, f, t in agreeing[1:]:
            if not t > CLEARLY_WORSE * max(fit, 1.0):
                raise ValueError(ambiguous(order, first, f))
        simplest = first
    if simplest is None:
        raise NoFormula(order, agreeing)
    rival = close_rival(order, simplest, base, agreeing, amounts, digits, tolerance, salts)
    if rival is not None:
        raise ValueError(ambiguous(order, *rival))
    return {"formula": formula_from_counts(order, simplest), "counts": [float(simplest[e]) for e in order]}


def close_rival(order, answer, base, agreeing, amounts, digits, tolerance, salts):
    """(smaller, larger) of the answer and a formula that agrees about as well, or None: one of up
    to RIVAL_SIZES times its size, or one atom away from it in one element (which the search, rounding
    every count at one scale, does not meet where the digits leave an element loose, as H 1 does)."""
    fit = fit_in_digits(mass_shares(answer), amounts, digits)
    limit = max(CLEARLY_WORSE * fit, 1.0)
    size = answer[base]
    for k, f, t in agreeing:
        if size < k and not k > RIVAL_SIZES * size and not t > limit:
            return answer, f
    for e in order:
        for step in (1, -1):
            other = {x: answer[x] + (step if x == e else 0) for x in order}
            if other[e] < 1 or not neutral_molecule_possible(other, salts):
                continue
            shares = mass_shares(other)
            if agrees(shares, amounts, tolerance) and not fit_in_digits(shares, amounts, digits) > limit:
                other = lowest_terms(other)
                return (other, answer) if other[base] < size else (answer, other)
    return None


def empirical_formula_check(i, o):
    amounts, digits, tolerance, given = composition_bounds(i["composition"])
    parsed = parse_formula_lenient(o["formula"])
    if set(parsed) != set(amounts):
        return 1.0
    g = 0
    for c in parsed.values():
        g = math.gcd(g, c)
    if g != 1:
        return 1.0
    return 0.0 if agrees(mass_shares(parsed), amounts, tolerance) else 1.0


def dilution_volume(c1, c2, V2):
    require_positive_inputs({"c1": c1, "c2": c2, "V2": V2})
    if c1 < c2:
        raise ValueError("the stock solution must be more concentrated than the diluted one")
    V1 = (c2 * V2) / c1
    return check_positive({"V1": V1, "V1_mL": V1 * 1000000.0})


def dilution_volume_check(i, o):
    return relative_residual(o["V1"] * i["c1"], i["c2"] * i["V2"])


def dilution_final_concentration(c1, V1, V2):
    require_positive_inputs({"c1": c1, "V1": V1, "V2": V2})
    if V2 < V1:
        raise ValueError("a dilution needs a final volume at least the initial volume")
    return check_positive({"c2": (c1 * V1) / V2, "c2_molL": ((c1 * V1) / V2) / 1000.0})


def dilution_final_concentration_check(i, o):
    return relative_residual(o["c2"] * i["V2"], i["c1"] * i["V1"])


CAPABILITIES = {
    "gay_lussac_final_pressure": (gay_lussac, ["P1", "T1", "T2"], gay_lussac_check),
    "gas_density": (gas_density, ["formula", "P", "T"], gas_density_check),
    "boiling_point_elevation": (colligative, ["i", "K", "b"], colligative_check),
    "freezing_point_depression": (colligative, ["i", "K", "b"], colligative_check),
    "first_order_time": (first_order_time, ["A0", "A", "k"], first_order_time_check),
    "first_order_half_life": (half_life, ["k"], half_life_check),
    "first_order_concentration": (first_order_concentration, ["A0", "k", "t"], first_order_concentration_check),
    "equilibrium_ice": (equilibrium_ice, ["equation", "initial", "K"], equilibrium_ice_check),
    "electrolysis_time": (electrolysis_time, ["metal", "m", "I", "n"], electrolysis_time_check),
    "electrolysis_mass": (electrolysis_mass, ["metal", "I", "t", "n"], electrolysis_mass_check),
    "empirical_formula": (empirical_formula, ["composition"], empirical_formula_check),
    "dilution_volume": (dilution_volume, ["c1", "c2", "V2"], dilution_volume_check),
    "dilution_final_concentration": (dilution_final_concentration, ["c1", "V1", "V2"],
                                     dilution_final_concentration_check),
}

TABLES = {
    "gay_lussac_final_pressure": "gases_gay_lussac_density", "gas_density": "gases_gay_lussac_density",
    "boiling_point_elevation": "solutions_colligative_dilution",
    "freezing_point_depression": "solutions_colligative_dilution",
    "dilution_volume": "solutions_colligative_dilution", "dilution_final_concentration": "solutions_colligative_dilution",
    "first_order_time": "kinetics_first_order", "first_order_half_life": "kinetics_first_order",
    "first_order_concentration": "kinetics_first_order", "equilibrium_ice": "equilibrium_ice",
    "electrolysis_time": "electrochemistry_electrolysis", "electrolysis_mass": "electrochemistry_electrolysis",
    "empirical_formula": "stoichiometry_empirical_formula",
}


def case(key, inputs):
    return run_case(key, CAPABILITIES[key], inputs)


GASES = ["CO2", "N2", "O2", "He", "CH4", "NH3", "SF6", "UF6", "H2O", "Ar", "C3H8", "Cl2", "H₂", "(CH3)2O"]
METALS = ["Ni", "Cu", "Ag", "Au", "Zn", "Fe", "Al", "Na", "nickel", "Copper", "SILVER", " zinc ", "aluminium",
          "Cr", "Pb", "O", "H", "chlorine"]
EQUATIONS = [
    ("N2O4 ⇌ 2 NO2", 2), ("H2 + I2 ⇌ 2 HI", 3), ("N2 + 3 H2 ⇌ 2 NH3", 3), ("2 SO2 + O2 <=> 2 SO3", 3),
    ("PCl5 -> PCl3 + Cl2", 3), ("CO + H2O ⇌ CO2 + H2", 4), ("1/2 N2 + 3/2 H2 = NH3", 3),
    ("2 NO2(g) ⇌ N2O4(g)", 2), ("CH4 + 2 H2S ⇌ CS2 + 4 H2", 4),
]
COMPOSITIONS = [
    "C 40.0, H 6.71, O 53.3", "C 85.6, H 14.4", "Fe 69.94, O 30.06", "O 53.3, C 40.0, H 6.71",
    "C 400, H 67.1, O 533", "C:40,H=6.71,O53.3", "C: 40.0%, H: 6.71%, O: 53.3%", "C 50, H 50", "C 10, H 0.001",
    "C 50, O 69.4", "Na 32.4, S 22.6, O 45.0", "K 26.6, Cr 35.4, O 38.0", "C 92.3, H 7.7", "N 30.4, O 69.6",
    "Ca 40.0, C 12.0, O 48.0", "Al 15.8, S 28.1, O 56.1", "C 48.64, H 8.16, O 43.2", "C 50, H 50, C 10",
    "C 40.0, H 6.71, O 53.3, N 0.0", "C 100", "40.0% C, 6.71% H, 53.3% O", "Carbon 40, Hydrogen 6.71",
    "Tc 50, O 50", "Pm 10, Cl 20", "C 1, H 2.9", "C 1, H 12.9", "C 12, H 1.0", "C 1, H 1", "H 1, H 2",
    "Cu 79.9, O 20.1", "C 75.0, H 25.0", "C 3, H 13", "Xx 5, O 5", "C 26.7, H 2.2, O 71.1",
    # Text the reader cannot take whole is refused, naming it.
    "C 40,0, H 6,71, O 53,3", "C 40.0, H -6.71, O 53.3", "C 40.0, H 6.71, O +53.3", "C 40.0, H 6.71, O −53.3",
    "Carbon 40.0, H 6.71, O 53.3", "C 40.0, H 6.71, O 53.3, N", "C 40.0 H 6.71 O 53.3 rest water",
    "Na:20=O 80", "C 12.5.5, H 3", "C 1e3, H 5", "C: 40.0; H=6.71 and O 53.3", "  C40H60  ",
]

# Real compounds (molecular formula, empirical formula): their percentages, rounded to two and to one
# decimal, must give the empirical formula back (or a refusal when one decimal cannot fix the subscripts).
REAL_COMPOUNDS = [
    ("C12H22O11", "C12H22O11"), ("C27H46O", "C27H46O"), ("MgS O4 H14O7", "MgSO11H14"), ("C6H12O6", "CH2O"),
    ("C8H10N4O2", "C4H5N2O"), ("C9H8O4", "C9H8O4"), ("C6H8O7", "C6H8O7"), ("C3H8O3", "C3H8O3"),
    ("C20H25N3O", "C20H25N3O"), ("Cu S O4 H10O5", "CuSO9H10"), ("C16H18N2O4S", "C16H18N2O4S"),
    ("C8H18", "C4H9"), ("K2Cr2O7", "K2Cr2O7"), ("Fe3O4", "Fe3O4"), ("C17H19NO3", "C17H19NO3"),
    ("C55H72MgN4O5", "C55H72MgN4O5"), ("C63H88CoN14O14P", "C63H88CoN14O14P"), ("C57H104O6", "C57H104O6"),
    ("C21H30O2", "C21H30O2"), ("C3H7NO2", "C3H7NO2"), ("Na2B4O7H20O10", "Na2B4O17H20"), ("C2H2O4", "CHO2"),
    ("Ca3P2O8", "Ca3P2O8"), ("C3H5N3O9", "C3H5N3O9"), ("C29H50O2", "C29H50O2"), ("C7H5N3O6", "C7H5N3O6"),
]


def indistinguishable(found, counts):
    shares, own = mass_shares(parse_formula_lenient(found)), mass_shares(counts)
    return all(abs(shares[e] - own[e]) <= 0.05 + ANALYSIS_POINTS for e in own)


def real_compositions():
    texts = []
    for formula, empirical in REAL_COMPOUNDS:
        counts = {}
        for symbol, n in re.findall(r"([A-Z][a-z]?)(\d*)", formula.replace(" ", "")):
            counts[symbol] = counts.get(symbol, 0) + int(n or 1)
        total = sum(ATOMIC_WEIGHTS[e] * n for e, n in counts.items())
        for digits in (2, 1):
            text = ", ".join(f"{e} {100 * ATOMIC_WEIGHTS[e] * n / total:.{digits}f}" for e, n in counts.items())
            try:
                found = empirical_formula(text)["formula"]
            except ValueError:
                found = None
            # Two decimals always fix the formula; one decimal fixes it, or is refused, or gives a
            # simpler formula whose composition lies within 0.2 points of the compound's own, which
            # one-decimal data with the analysis error cannot tell apart.
            assert found == empirical or (digits == 1 and (found is None or indistinguishable(found, counts))), (
                formula, text, found)
            texts.append(text)
    return texts


def main():
    rng = random.Random(1913)
    nan, inf = math.nan, math.inf
    fixed = [
        ("gay_lussac_final_pressure", {"P1": 222915.0, "T1": 293.15, "T2": 318.15}),
        ("gay_lussac_final_pressure", {"P1": 222915.0, "T1": 293.15, "T2": 293.15}),
        ("gay_lussac_final_pressure", {"P1": 150000.0, "T1": 300.0, "T2": 250.0}),
        ("gay_lussac_final_pressure", {"P1": 101325.0, "T1": -26.85, "T2": 300.0}),
        ("gay_lussac_final_pressure", {"P1": 0.0, "T1": -5.0, "T2": 300.0}),
        ("gay_lussac_final_pressure", {"P1": 1e5, "T1": 300.0, "T2": 0.0}),
        ("gay_lussac_final_pressure", {"P1": 1e300, "T1": 300.0, "T2": 1e10}),
        ("gay_lussac_final_pressure", {"P1": nan, "T1": 300.0, "T2": 1e10}),
        ("gay_lussac_final_pressure", {"P1": 1e5, "T1": inf, "T2": 300.0}),
        ("gas_density", {"formula": "CO2", "P": 101325.0, "T": 298.0}),
        ("gas_density", {"formula": "N2", "P": 200000.0, "T": 350.0}),
        ("gas_density", {"formula": "Xy2", "P": 0.0, "T": 350.0}),
        ("gas_density", {"formula": "SO4^2-", "P": 101325.0, "T": 300.0}),
        ("gas_density", {"formula": "NH4+", "P": 101325.0, "T": 300.0}),
        ("gas_density", {"formula": "", "P": 101325.0, "T": 300.0}),
        ("gas_density", {"formula": "CO2", "P": 101325.0, "T": -1.0}),
        ("gas_density", {"formula": "H2O)", "P": 101325.0, "T": 300.0}),
        ("gas_density", {"formula": "UF6", "P": 1e308, "T": 1e-300}),
        ("boiling_point_elevation", {"i": 1.0, "K": 0.512, "b": 0.5}),
        ("freezing_point_depression", {"i": 1.0, "K": 1.86, "b": 0.5}),
        ("boiling_point_elevation", {"i": 2.0, "K": 0.512, "b": 0.2}),
        ("freezing_point_depression", {"i": 2.0, "K": 1.86, "b": 0.2}),
        ("freezing_point_depression", {"i": 0.5, "K": 1.86, "b": 0.2}),
        ("boiling_point_elevation", {"i": 0.0, "K": -1.0, "b": -1.0}),
        ("freezing_point_depression", {"i": 1.0, "K": -1.0, "b": -1.0}),
        ("boiling_point_elevation", {"i": 1.0, "K": 1.0, "b": -0.2}),
        ("freezing_point_depression", {"i": 1e200, "K": 1e200, "b": 1.0}),
        ("first_order_time", {"A0": 500.0, "A": 100.0, "k": 0.03}),
        ("first_order_time", {"A0": 500.0, "A": 500.0, "k": 0.03}),
        ("first_order_time", {"A0": 500.0, "A": 600.0, "k": 0.03}),
        ("first_order_time", {"A0": 500.0, "A": 0.0, "k": 0.03}),
        ("first_order_time", {"A0": 1e300, "A": 1e-300, "k": 1e-300}),
        ("first_order_half_life", {"k": 0.025}),
        ("first_order_half_life", {"k": 2e-06}),
        ("first_order_half_life", {"k": 0.0}),
        ("first_order_half_life", {"k": 5e-324}),
        ("first_order_concentration", {"A0": 800.0, "k": 0.015, "t": 60.0}),
        ("first_order_concentration", {"A0": 1.0, "k": 1.0, "t": 700.0}),
        ("first_order_concentration", {"A0": 1.0, "k": 1.0, "t": 720.0}),
        ("first_order_concentration", {"A0": 1.0, "k": 1.0, "t": 740.0}),
        ("first_order_concentration", {"A0": 1.0, "k": 1.0, "t": 750.0}),
        ("first_order_concentration", {"A0": 1.0, "k": 1e-20, "t": 1.0}),
        ("first_order_concentration", {"A0": 1.0, "k": 1.0, "t": 0.0}),
        ("first_order_concentration", {"A0": 1e308, "k": 1e-300, "t": 1.0}),
        ("equilibrium_ice", {"equation": "N2O4 ⇌ 2 NO2", "initial": [0.1, 0.0], "K": 0.0046}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.5, 0.5, 0.0], "K": 50.0}),
        ("equilibrium_ice", {"equation": "N2O4 ⇌ 2 NO2", "initial": [0.0, 0.1], "K": 0.0046}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.5, -0.5], "K": 0.0}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.5, -0.5, 0.0], "K": 0.0}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.5, 0.5, 0.0], "K": 0.0}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.5, 0.5, 0.0], "K": -2.0}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.5, 0.5, 0.0], "K": inf}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.5, 0.0, 0.0], "K": 50.0}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.0, 0.0, 0.0], "K": 50.0}),
        ("equilibrium_ice", {"equation": "CaCO3(s) ⇌ CaO(s) + CO2(g)", "initial": [1.0, 0.0, 0.0], "K": 1.0}),
        ("equilibrium_ice", {"equation": "H2 + I2", "initial": [0.5, 0.5], "K": 1.0}),
        ("equilibrium_ice", {"equation": "H2 + H2 ⇌ HI", "initial": [0.5, 0.5, 0.5], "K": 1.0}),
        ("equilibrium_ice", {"equation": "N2O4 ⇌ 2 NO2", "initial": [0.1, 0.0], "K": 1e30}),
        ("equilibrium_ice", {"equation": "N2 + H2 ⇌ NH3", "initial": [1.0, 3.0, 0.0], "K": 0.5}),
        ("equilibrium_ice", {"equation": "SO2 + O2 <=> SO3", "initial": [0.2, 0.1, 0.0], "K": 100.0}),
        ("equilibrium_ice", {"equation": "H2 + Cl2 <=> 2 HCl", "initial": [0.1, 0.2, 0.0], "K": 1e8}),
        ("equilibrium_ice", {"equation": "PCl5 <=> PCl3 + Cl2", "initial": [1.0, 0.0, 0.0], "K": 1e12}),
        ("equilibrium_ice", {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.5, 0.5, 0.0], "K": 1e-250}),
        ("equilibrium_ice", {"equation": "N2O4 ⇌ 2 NO2", "initial": [0.1, 0.0], "K": 5e-324}),
        ("electrolysis_time", {"metal": "Ni", "m": 0.01, "I": 5.0, "n": 2.0}),
        ("electrolysis_time", {"metal": "nickel", "m": 0.01, "I": 5.0, "n": 2.0}),
        ("electrolysis_time", {"metal": " NICKEL ", "m": 0.01, "I": 5.0, "n": 1.5}),
        ("electrolysis_time", {"metal": "ni", "m": 0.01, "I": 5.0, "n": 2.0}),
        ("electrolysis_time", {"metal": "Tc", "m": 0.01, "I": 5.0, "n": 2.0}),
        ("electrolysis_time", {"metal": "Unobtainium", "m": 0.0, "I": 5.0, "n": 2.0}),
        ("electrolysis_time", {"metal": "Cu", "m": 0.01, "I": 5.0, "n": 0.0}),
        ("electrolysis_time", {"metal": "Cu", "m": 1e300, "I": 1e-300, "n": 2.0}),
        ("electrolysis_mass", {"metal": "Cu", "I": 2.0, "t": 1800.0, "n": 2.0}),
        ("electrolysis_mass", {"metal": "copper", "I": 2.0, "t": 1800.0, "n": 2.0}),
        ("electrolysis_mass", {"metal": "Cu", "I": 2.0, "t": 1800.0, "n": -2.0}),
        ("electrolysis_mass", {"metal": "Cu", "I": -2.0, "t": 0.0, "n": 2.0}),
        ("electrolysis_mass", {"metal": "Pm", "I": 2.0, "t": 1800.0, "n": 2.0}),
        ("electrolysis_mass", {"metal": "Au", "I": 1e200, "t": 1e106, "n": 1.0}),
        ("electrolysis_mass", {"metal": "Au", "I": 1e200, "t": 1e108, "n": 1.0}),
        ("dilution_volume", {"c1": 12000.0, "c2": 100.0, "V2": 0.5}),
        ("dilution_volume", {"c1": 12000.0, "c2": 100.0, "V2": 0.0005}),
        ("dilution_volume", {"c1": 100.0, "c2": 100.0, "V2": 0.3}),
        ("dilution_volume", {"c1": 99.99999999, "c2": 100.0, "V2": 0.3}),
        ("dilution_volume", {"c1": 0.0, "c2": 0.0, "V2": 0.3}),
        ("dilution_volume", {"c1": 1.0, "c2": 0.5, "V2": -0.3}),
        ("dilution_volume", {"c1": 1e300, "c2": 1e300, "V2": 1e10}),
        ("dilution_volume", {"c1": 1.0, "c2": 1.0, "V2": 1e303}),
        ("dilution_final_concentration", {"c1": 6000.0, "V1": 0.025, "V2": 0.5}),
        ("dilution_final_concentration", {"c1": 6000.0, "V1": 0.025, "V2": 0.025}),
        ("dilution_final_concentration", {"c1": 6000.0, "V1": 0.025, "V2": 0.02499999}),
        ("dilution_final_concentration", {"c1": -1.0, "V1": 0.0, "V2": 0.5}),
        ("dilution_final_concentration", {"c1": 1e300, "V1": 1e10, "V2": 1e11}),
        ("dilution_final_concentration", {"c1": 1e-300, "V1": 1e-30, "V2": 1.0}),
    ]
    cases = [case(key, inputs) for key, inputs in fixed]
    cases += [case("empirical_formula", {"composition": c}) for c in COMPOSITIONS + real_compositions()]

    for _ in range(25):
        cases.append(case("gay_lussac_final_pressure", {"P1": log_uniform(rng, 2, 8), "T1": rng.uniform(50, 2000),
                                                        "T2": rng.uniform(50, 2000)}))
        cases.append(case("gas_density", {"formula": rng.choice(GASES), "P": log_uniform(rng, 2, 8),
                                          "T": rng.uniform(100, 2000)}))
        key = rng.choice(["boiling_point_elevation", "freezing_point_depression"])
        cases.append(case(key, {"i": rng.choice([1.0, 2.0, 3.0, rng.uniform(0.5, 4)]), "K": rng.uniform(0.1, 40),
                                "b": log_uniform(rng, -4, 1)}))
        A0 = log_uniform(rng, -1, 4)
        cases.append(case("first_order_time", {"A0": A0, "A": A0 * rng.uniform(1e-6, 1.2), "k": log_uniform(rng, -7, 2)}))
        cases.append(case("first_order_half_life", {"k": log_uniform(rng, -12, 3)}))
        cases.append(case("first_order_concentration", {"A0": A0, "k": log_uniform(rng, -6, 1),
                                                        "t": log_uniform(rng, -1, 5)}))
        equation, n = rng.choice(EQUATIONS)
        initial = [rng.choice([0.0, round(rng.uniform(0.01, 2.0), 3)]) for _ in range(n)]
        cases.append(case("equilibrium_ice", {"equation": equation, "initial": initial, "K": log_uniform(rng, -8, 8)}))
        cases.append(case("electrolysis_time", {"metal": rng.choice(METALS), "m": log_uniform(rng, -6, 0),
                                                "I": log_uniform(rng, -2, 3), "n": rng.choice([1.0, 2.0, 3.0, 1.5])}))
        cases.append(case("electrolysis_mass", {"metal": rng.choice(METALS), "I": log_uniform(rng, -2, 3),
                                                "t": log_uniform(rng, 0, 6), "n": rng.choice([1.0, 2.0, 3.0])}))
        parts = rng.sample(["C", "H", "O", "N", "S", "Cl", "Na", "Fe"], rng.choice([2, 3]))
        text = ", ".join(f"{p} {round(rng.uniform(0.5, 80), rng.choice([1, 2]))}" for p in parts)
        cases.append(case("empirical_formula", {"composition": text}))
        c1 = log_uniform(rng, 0, 5)
        cases.append(case("dilution_volume", {"c1": c1, "c2": c1 * rng.uniform(0.001, 1.05),
                                              "V2": log_uniform(rng, -6, 0)}))
        V1 = log_uniform(rng, -6, -1)
        cases.append(case("dilution_final_concentration", {"c1": c1, "V1": V1, "V2": V1 * rng.uniform(0.95, 100)}))
    write_tables(cases, TABLES)


if __name__ == "__main__":
    main()
