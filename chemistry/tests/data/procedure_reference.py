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

from gen_toolkit_text import ATOMIC_WEIGHTS, relative_residual, require_finite_inputs, require_positive_inputs  # noqa: F401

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


def species_index(species, n_reactants, name):
    """The place of a named species in a balanced equation, and whether it is a reactant."""
    if name not in species:
        raise ValueError(f"{name} does not appear in the equation")
    position = species.index(name)
    return (position, position < n_reactants)


def beyond_range(key):
    return f"the result {key} lies beyond the range of numbers that can be computed"


# The two capabilities whose primary output is not their first.
PRIMARY = {"k_from_delta_g": "lnK", "vant_hoff_k2": "lnK2"}


def check_finite(outputs, primary=None):
    """The outputs, or the rejection of a primary output (the first unless named) that is a float
    beyond the range; a secondary one stays and is written as null."""
    if primary is None:
        primary = next(iter(outputs), None)
    v = outputs.get(primary)
    if isinstance(v, float) and not math.isfinite(v):
        raise Rejected(beyond_range(primary))
    return outputs


def exp_or_infinity(x):
    try:
        return math.exp(x)
    except OverflowError:
        return math.inf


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
    return {"key": key, "inputs": json_inputs(inputs), "outcome": "solved",
            "outputs": [output_entry(k, v) for k, v in outputs.items()], "residual": repr(float(residual))}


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
