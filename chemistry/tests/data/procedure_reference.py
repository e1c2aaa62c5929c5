"""What the CPython answer-table generators of the chemistry capabilities share: the physical
constants as the procedures hold them, the rejection type, the element names and species lookup,
the common input and output checks, and the one writer of the tables that the value-table test reads.

Every table is chemistry/tests/data/<name>_values.jsonl, one JSON object per line:
  {"key": id, "inputs": {symbol: SI value, text, list, or the repr of a non-finite float},
   "outcome": "solved", "outputs": [[symbol, kind, value]], "residual": repr}
  {"key": id, "inputs": {...}, "outcome": "rejected", "text": rejection}
  {"key": id, "inputs": {...}, "outcome": "declined"}
An output's kind is "float" (value: its repr), "int" (its repr), "str" (the text) or "json" (any
other value as JSON). Inputs are typed by the test from the capability's declared input types."""
import json
import math
import re

# The toolkit table's generator holds the one bisection of these answers.
from gen_toolkit_numeric import bisect_root
from gen_toolkit_text import (ATOMIC_WEIGHTS, HYDRATE_SEPARATOR, balanced_equation, formula_mass, relative_residual,  # noqa: F401
                              require_finite_inputs, require_positive_inputs, species_name)

KW = 1e-14
PLANCK = 6.62607015e-34
SPEED_OF_LIGHT = 299792458.0
AVOGADRO = 6.02214076e23
ELEMENTARY_CHARGE = 1.602176634e-19
ATOMIC_MASS_UNIT = 1.66053906892e-27
GAS_CONSTANT_R = 8.31446261815324
FARADAY = 96485.33212331001
ATM_PA = 101325.0
PI = 3.141592653589793


class Rejected(ValueError):
    """A rejection text, shown to the user as it stands."""


# The element names the procedures accept beside the symbols.
ELEMENT_NAMES = {
    "hydrogen": "H", "helium": "He", "lithium": "Li", "beryllium": "Be", "boron": "B", "carbon": "C",
    "nitrogen": "N", "oxygen": "O", "fluorine": "F", "neon": "Ne", "sodium": "Na", "magnesium": "Mg",
    "aluminium": "Al", "aluminum": "Al", "silicon": "Si", "phosphorus": "P", "sulfur": "S", "sulphur": "S",
    "chlorine": "Cl", "argon": "Ar", "potassium": "K", "calcium": "Ca", "titanium": "Ti", "chromium": "Cr",
    "manganese": "Mn", "iron": "Fe", "cobalt": "Co", "nickel": "Ni", "copper": "Cu", "zinc": "Zn",
    "bromine": "Br", "silver": "Ag", "tin": "Sn", "iodine": "I", "barium": "Ba", "platinum": "Pt",
    "gold": "Au", "mercury": "Hg", "lead": "Pb", "uranium": "U", "cadmium": "Cd", "strontium": "Sr",
}


def resolve_element(typed):
    if not isinstance(typed, str):
        raise ValueError("an element is text, such as 'O' or 'oxygen'")
    s = typed.strip()
    if s in ATOMIC_WEIGHTS:
        return s
    if s.lower() in ELEMENT_NAMES:
        return ELEMENT_NAMES[s.lower()]
    raise ValueError(f"'{typed}' is not an element symbol or name")


def hydrate_key(text):
    return re.sub(HYDRATE_SEPARATOR, "\u00b7", text) if isinstance(text, str) else text


def species_position(species, name):
    """The place of a species text among the equation's, hydrate separators compared alike."""
    key = hydrate_key(name)
    for position, s in enumerate(species):
        if hydrate_key(s) == key:
            return position
    raise ValueError(f"{name} does not appear in the equation")


def species_index(species, n_reactants, name):
    """The place of a named species in a balanced equation, and whether it is a reactant."""
    position = species_position(species, name)
    return (position, position < n_reactants)


def beyond_range(key):
    return f"the result {key} lies beyond the range of numbers that can be computed"


def below_range(key):
    return f"the result {key} is below about 1e-308 in SI units, too small for the range of numbers that can be computed"


SMALLEST_NORMAL = 2.2250738585072014e-308


def is_subnormal(v):
    return isinstance(v, float) and v != 0.0 and abs(v) < SMALLEST_NORMAL


# The two capabilities whose primary output is not their first.
PRIMARY = {"k_from_delta_g": "lnK", "vant_hoff_k2": "lnK2"}


def under_range(v, zero_too=False):
    """v, or an element of v when it is a list, is subnormal (or, with zero_too, exactly 0.0)."""
    items = v if isinstance(v, list) else [v]
    return any(is_subnormal(x) or (zero_too and isinstance(x, float) and x == 0.0) for x in items)


def check_finite(outputs, primary=None, zero_too=False):
    """The outputs, or the rejection of a primary output (the first unless named) that is a float
    beyond the range or below it (a list: one of its numbers below it); a secondary one stays, and
    is left out of the row when the check passes (one below the range is made NaN first)."""
    if primary is None:
        primary = next(iter(outputs), None)
    v = outputs.get(primary)
    if isinstance(v, float) and not math.isfinite(v):
        raise Rejected(beyond_range(primary))
    if under_range(v, zero_too):
        raise Rejected(below_range(primary))
    for k in [k for k, v in outputs.items() if under_range(v, zero_too)]:
        outputs[k] = math.nan
    return outputs


def check_positive(outputs):
    """check_finite for a capability whose every numeric output positive inputs make positive: 0.0
    is an underflow, refused in the primary (the first output) and absent in a secondary."""
    return check_finite(outputs, next(iter(outputs)), True)


def check_nonzero_primary(outputs):
    """check_finite for a capability whose primary output (the first) the inputs make nonzero while a
    secondary may be zero as it should: a primary of exactly 0.0 is refused."""
    primary = next(iter(outputs))
    if isinstance(outputs[primary], float) and outputs[primary] == 0.0:
        raise Rejected(below_range(primary))
    return check_finite(outputs, primary)


def zero_as_absent(outputs, key):
    """The outputs with a positive secondary output that underflowed to 0.0 made NaN (absent)."""
    if outputs[key] == 0.0:
        outputs[key] = math.nan
    return outputs


def absent_as_zero(x):
    """x, or 0.0 for an output made NaN because it fell below the float range."""
    return 0.0 if isinstance(x, float) and math.isnan(x) else x


def exp_or_infinity(x):
    try:
        return math.exp(x)
    except OverflowError:
        return math.inf


def exp_in_range(x):
    e = exp_or_infinity(x)
    return math.nan if e < SMALLEST_NORMAL else e


# What the finish frame says for errors that only the float range explains.
TOO_LARGE = ("the inputs lie beyond the range of numbers that can be computed: a value in the computation "
             "became too large")
ZERO_DIVISOR = ("the inputs lie beyond the range of numbers that can be computed: a value in the computation "
                "became zero and cannot be divided by")
OUTSIDE_DOMAIN = ("the inputs lie beyond the range of numbers that can be computed: a value in the computation "
                  "left the range where its logarithm or root is defined")


def log_uniform(rng, lo, hi):
    return 10.0 ** rng.uniform(lo, hi)


def json_inputs(inputs):
    """Inputs as the table writes them: a non-finite float becomes its repr text."""
    def shown(v):
        if isinstance(v, float) and not math.isfinite(v):
            return repr(v)
        if isinstance(v, list):
            return [shown(x) for x in v]
        return v
    return {k: shown(v) for k, v in inputs.items()}


def output_entry(symbol, value):
    if isinstance(value, bool):
        return [symbol, "json", value]
    if isinstance(value, float):
        return [symbol, "float", repr(value + 0.0)]
    if isinstance(value, int):
        return [symbol, "int", repr(value)]
    if isinstance(value, str):
        return [symbol, "str", value]
    return [symbol, "json", value]


def rejected(key, inputs, text):
    return {"key": key, "inputs": json_inputs(inputs), "outcome": "rejected", "text": text}


def declined(key, inputs):
    return {"key": key, "inputs": json_inputs(inputs), "outcome": "declined"}


def solved(key, inputs, outputs, residual):
    """A secondary output beyond the float range (infinite, or NaN below it) is absent."""
    shown = {k: v for k, v in outputs.items() if not (isinstance(v, float) and not math.isfinite(v))}
    return {"key": key, "inputs": json_inputs(inputs), "outcome": "solved",
            "outputs": [output_entry(k, v) for k, v in shown.items()], "residual": repr(float(residual))}


def finish_case(key, inputs, compute, check):
    """One table row as the finish frame gives it: compute() -> outputs, check(inputs, outputs) ->
    residual. A ValueError of the compute step is the rejection, and so are ZeroDivision, Overflow
    and "math domain error", with the frame's sentences; a check that cannot be evaluated gives a
    NaN residual; a failed check with an output beyond the range is the rejection naming it."""
    try:
        outputs = check_finite(compute(), PRIMARY.get(key))
    except ValueError as e:
        return rejected(key, inputs, OUTSIDE_DOMAIN if str(e) == "math domain error" else str(e))
    except OverflowError:
        return rejected(key, inputs, TOO_LARGE)
    except ZeroDivisionError:
        return rejected(key, inputs, ZERO_DIVISOR)
    try:
        residual = float(check(inputs, outputs))
    except (ValueError, KeyError, ZeroDivisionError, OverflowError):
        residual = math.nan
    if not residual <= 1e-9:
        for k, v in outputs.items():
            if isinstance(v, float) and not math.isfinite(v):
                return rejected(key, inputs, beyond_range(k))
    return solved(key, inputs, outputs, residual)


def run_case(key, capability, inputs):
    """One table row: capability is (compute, input order, check(inputs, outputs) -> residual)."""
    fn, order, check = capability
    return finish_case(key, inputs, lambda: fn(*[inputs[s] for s in order]), check)


def write_tables(cases, table_of_key):
    """Writes each case to the table its capability belongs to (table_of_key: id -> table name),
    keeping the cases' order within each table."""
    tables = {}
    for c in cases:
        tables.setdefault(table_of_key[c["key"]], []).append(c)
    for name, rows in tables.items():
        with open(f"{name}_values.jsonl", "w", encoding="utf-8") as out:
            for c in rows:
                out.write(json.dumps(c, ensure_ascii=False, allow_nan=False) + "\n")

# ---- steps that several capabilities share (one copy, imported by every generator and by the
# CPython renderings of the benchmarks)


# The runtime's sum() and math.fsum() differ from CPython 3.11 on purpose: sum() of floats is
# compensated, and fsum() gives NaN instead of raising for inf + -inf and for a sum that overflows.
def runtime_sum(items):
    items = list(items)
    total = 0
    while items and isinstance(total, int) and isinstance(items[0], int):
        total = total + items.pop(0)
    if not items:
        return total
    t, c = float(total), 0.0
    for item in items:
        x = float(item)
        s = t + x
        c = c + (((t - s) + x) if abs(t) >= abs(x) else ((x - s) + t))
        t = s
    return t + c if math.isfinite(c) and c != 0 else t


def runtime_fsum(items):
    partials = []
    special, special_seen, overflow = 0.0, False, False
    for x in map(float, items):
        if not math.isfinite(x):
            special, special_seen = special + x, True
            continue
        if overflow:
            continue
        kept = []
        for y in partials:
            if abs(y) > abs(x):
                x, y = y, x
            hi = x + y
            lo = y - (hi - x)
            if lo != 0:  # NaN counts as non-zero
                kept.append(lo)
            x = hi
        kept.append(x)
        partials = kept
        overflow = not math.isfinite(x)
    if special_seen or overflow:
        return math.nan if overflow else special
    if not partials:
        return 0.0
    n = len(partials) - 1
    hi = partials[n]
    lo = 0.0
    while n > 0:
        n = n - 1
        y = partials[n]
        x = hi
        hi = x + y
        lo = y - (hi - x)
        if lo != 0:
            break
    if n > 0 and lo != 0 and ((lo < 0 and partials[n - 1] < 0) or (lo > 0 and partials[n - 1] > 0)):
        y = lo * 2
        x = hi + y
        if y == x - hi:
            hi = x
    return hi


def p_function(x):
    try:
        return -math.log10(x)
    except ValueError as e:
        raise Rejected(str(e))


def solve_charge_balance(K, C):
    def f(u):
        h = math.exp(u)
        return (h - (K * C) / (K + h)) - KW / h
    return math.exp(bisect_root(f, math.log(1e-7) - 1e-9, math.log(C + 1e-6), 400))


def formula_from_counts(order, counts):
    return "".join(s + ("" if counts[s] == 1 else str(counts[s])) for s in order if counts.get(s))


PERCENTAGE_PAIR = r"([A-Z][a-z]?)\s*[:=]?\s*(\d+(?:\.\d+)?)(?:\s*(mg|g)\b)?"
COMPOSITION_HINT = "give each element as its symbol and percentage, e.g. 'C 40.0, H 6.71, O 53.3'"
MASS_SCALE = {"": 1.0, "g": 1.0, "mg": 0.001}


def parse_percentages(text):
    signed = re.search("(?:[-+]|\u2212)\\s*[\\d.]*", text)
    if signed:
        raise ValueError(f"could not read '{signed.group()}': a percentage is written without a sign")
    comma = re.search(r"\d+,\d+", text)
    if comma:
        raise ValueError(f"could not read '{comma.group()}': the decimal separator is a point")
    pairs = re.findall(PERCENTAGE_PAIR, text)
    if len(pairs) < 2:
        raise ValueError("give at least two elements with their percentages, e.g. 'C 40.0, H 6.71, O 53.3'")
    for piece in re.split("[,;]", re.sub(PERCENTAGE_PAIR, ",", re.sub(r"\.\s*$", "", text))):
        if re.sub(r"%|\band\b|\s", "", piece) != "":
            raise ValueError(f"could not read '{piece.strip()}': " + COMPOSITION_HINT)
    if len(set(unit != "" for _, _, unit in pairs)) > 1:
        raise ValueError("give every element as a percentage or every element as a mass in g or mg")
    result = {}
    for symbol_text, number_text, unit in pairs:
        symbol = resolve_element(symbol_text)
        if symbol in result:
            raise ValueError(f"{symbol} is given twice")
        result[symbol] = float(number_text) * MASS_SCALE[unit]
        if result[symbol] <= 0:
            raise ValueError("every percentage must be positive")
    return result


def ice_extent_bounds(nus, initial):
    lo = max([(-c) / nu for c, nu in zip(initial, nus) if 0 < nu])
    hi = min([c / (-nu) for c, nu in zip(initial, nus) if nu < 0])
    if not lo < hi:
        raise ValueError("no reaction can take place from these initial concentrations")
    return lo, hi


def ice_residual(nus, initial, x):
    total = 0.0
    for c, nu in zip(initial, nus):
        v = c + nu * x
        if v <= 0:
            return -math.inf if nu > 0 else math.inf
        total = total + nu * math.log(v)
    return total


def mole_fraction(formula_solute, m_solute, formula_solvent, m_solvent):
    require_positive_inputs({"m_solute": m_solute, "m_solvent": m_solvent})
    n_solute = m_solute / formula_mass(formula_solute)
    n_solvent = m_solvent / formula_mass(formula_solvent)
    return {"x_solute": n_solute / (n_solute + n_solvent), "x_solvent": n_solvent / (n_solute + n_solvent)}


def theoretical_yield(equation, reactant, m, product):
    require_positive_inputs({"m": m})
    reactant, product = species_name(reactant), species_name(product)
    coefficients, species, n_reactants = balanced_equation(equation)
    ri, reactant_is_reactant = species_index(species, n_reactants, reactant)
    pi, product_is_reactant = species_index(species, n_reactants, product)
    if not reactant_is_reactant or product_is_reactant:
        raise ValueError("give a reactant and a product of the equation")
    n_r = m * 1000.0 / formula_mass(reactant)
    n_product = (n_r * coefficients[pi]) / coefficients[ri]
    return check_finite({"product_mass": n_product * formula_mass(product) / 1000.0, "n_product": n_product})
