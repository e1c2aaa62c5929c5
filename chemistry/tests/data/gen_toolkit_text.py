"""Writes toolkit_text.jsonl: formula, equation and validator cases with the results of a plain
Python rendering of the toolkit's readers, balancer and printer, run by CPython 3.11.

Each line is {"fn": name, "args": [...], "out": repr of the result} or {..., "error": the
diagnostic text, Kind("message")}. Arguments are JSON values (texts, numbers, objects as dicts).
Run: python3 gen_toolkit_text.py (writes next to itself).
"""
import json
import math
import os
import random
import re
from fractions import Fraction

ATOMIC_WEIGHTS = dict([
    ("H", 1.008), ("He", 4.003), ("Li", 6.941), ("Be", 9.012), ("B", 10.812), ("C", 12.011),
    ("N", 14.007), ("O", 15.999), ("F", 18.998), ("Ne", 20.18), ("Na", 22.99), ("Mg", 24.305),
    ("Al", 26.982), ("Si", 28.086), ("P", 30.974), ("S", 32.067), ("Cl", 35.453), ("Ar", 39.948),
    ("K", 39.098), ("Ca", 40.078), ("Sc", 44.956), ("Ti", 47.867), ("V", 50.944), ("Cr", 51.996),
    ("Mn", 54.938), ("Fe", 55.845), ("Co", 58.933), ("Ni", 58.693), ("Cu", 63.546), ("Zn", 65.39),
    ("Ga", 69.723), ("Ge", 72.61), ("As", 74.922), ("Se", 78.96), ("Br", 79.904), ("Kr", 83.8),
    ("Rb", 85.468), ("Sr", 87.62), ("Y", 88.906), ("Zr", 91.224), ("Nb", 92.906), ("Mo", 95.94),
    ("Ru", 101.07), ("Rh", 102.906), ("Pd", 106.42), ("Ag", 107.868), ("Cd", 112.412),
    ("In", 114.818), ("Sn", 118.711), ("Sb", 121.76), ("Te", 127.6), ("I", 126.904),
    ("Xe", 131.29), ("Cs", 132.905), ("Ba", 137.328), ("La", 138.906), ("Ce", 140.116),
    ("Pr", 140.908), ("Nd", 144.24), ("Sm", 150.36), ("Eu", 151.964), ("Gd", 157.25),
    ("Tb", 158.925), ("Dy", 162.5), ("Ho", 164.93), ("Er", 167.26), ("Tm", 168.934),
    ("Yb", 173.04), ("Lu", 174.967), ("Hf", 178.49), ("Ta", 180.948), ("W", 183.84),
    ("Re", 186.207), ("Os", 190.23), ("Ir", 192.217), ("Pt", 195.078), ("Au", 196.967),
    ("Hg", 200.59), ("Tl", 204.383), ("Pb", 207.2), ("Bi", 208.98), ("Th", 232.038),
    ("Pa", 231.036), ("U", 238.029),
])
SUBSCRIPT_DIGITS = {0x2080 + d: 0x30 + d for d in range(10)}
CLOSING_BRACKET = {"(": ")", "[": "]", "{": "}"}
FORMULA_TOKEN_RE = re.compile(r"([A-Z][a-z]?)(\d*)|([(\[{])|([)\]}])(\d*)")
HYDRATE_SPLIT = r"[·•⋅∙*]|\.(?=\d|[A-Z(\[])"
HYDRATE_SPLIT_RE = re.compile(HYDRATE_SPLIT)
HYDRATE_SEPARATOR = r"\s*(?:[·•⋅∙*]|\.(?=\s*(?:\d|[A-Z(\[])))\s*"
STATE_SYMBOL_RE = re.compile(r"\((?:s|l|g|aq)\)")
ARROW_RE = re.compile(r"\s*(?:<=>|<->|⇌|⇄|⟷|->|-->|→|⟶|=>|=)\s*")


def isdigit(s):  # the runtime's str.isdigit: ASCII digits only
    return s != "" and all("0" <= ch <= "9" for ch in s)


def parse_formula(formula):
    if not isinstance(formula, str):
        raise ValueError("a formula is text, such as 'H2O'")
    text = formula.translate(SUBSCRIPT_DIGITS).replace(" ", "")
    if not text:
        raise ValueError("empty formula")
    if re.search(r"[+\-^]", text):
        raise ValueError("ions are not supported: give a neutral formula")
    counts = {}
    for part in HYDRATE_SPLIT_RE.split(text):
        if not part:
            raise ValueError("malformed hydrate formula")
        m = re.match(r"(\d+)(?=[A-Z(\[{])", part)
        mult = 1
        if m:
            mult = int(m.group(1))
            part = part[m.end():]
        if mult == 0:
            raise ValueError("a multiplier of 0 is not allowed")
        for symbol, n in parse_formula_part(part).items():
            counts[symbol] = counts.get(symbol, 0) + n * mult
    return counts


def parse_formula_part(text):
    levels = [{}]
    opened = []
    i = 0
    while i < len(text):
        m = FORMULA_TOKEN_RE.match(text, i)
        if not m:
            raise ValueError(f"cannot read the formula at '{text[i:]}'")
        if m.group(1) is not None:
            symbol = m.group(1)
            if symbol not in ATOMIC_WEIGHTS:
                raise ValueError(f"'{symbol}' is not an element symbol with a standard atomic weight")
            n = int(m.group(2)) if m.group(2) else 1
            if n == 0:
                raise ValueError("a subscript of 0 is not allowed")
            levels[-1][symbol] = levels[-1].get(symbol, 0) + n
        elif m.group(3) is not None:
            levels.append({})
            opened.append(m.group(3))
        else:
            if len(levels) == 1 or CLOSING_BRACKET[opened[-1]] != m.group(4):
                raise ValueError("unbalanced brackets in the formula")
            opened.pop()
            n = int(m.group(5)) if m.group(5) else 1
            if n == 0:
                raise ValueError("a subscript of 0 is not allowed")
            group = levels.pop()
            if not group:
                raise ValueError("empty brackets in the formula")
            for symbol, c in group.items():
                levels[-1][symbol] = levels[-1].get(symbol, 0) + c * n
        i = m.end()
    if len(levels) > 1 or not levels[0]:
        raise ValueError("unbalanced brackets or an empty formula")
    return levels[0]


def formula_mass(formula):
    counts = parse_formula(formula)
    return math.fsum([n * ATOMIC_WEIGHTS[s] for s, n in counts.items()])


def parse_formula_lenient(text):
    def read_digits_lenient(s, i):
        j = i
        while j < len(s) and isdigit(s[j]):
            j = j + 1
        n = int(s[i:j]) if i < j else 1
        return (n, j)

    def parse_group_lenient(s, i):
        counts = {}
        while i < len(s) and s[i] not in ")]}":
            c = s[i]
            if c in "([{":
                inner, i = parse_group_lenient(s, i + 1)
                i = i + 1
                k, i = read_digits_lenient(s, i)
                for symbol, n in inner.items():
                    counts[symbol] = counts.get(symbol, 0) + n * k
            else:
                symbol = c + s[i + 1] if i + 1 < len(s) and s[i + 1].islower() else c
                i = i + len(symbol)
                n, i = read_digits_lenient(s, i)
                counts[symbol] = counts.get(symbol, 0) + n
        return (counts, i)

    s = text.translate(SUBSCRIPT_DIGITS)
    s = s.replace(" ", "")
    counts = {}
    for part in re.split(HYDRATE_SPLIT, s):
        if isdigit(part[:1]):
            multiplier, i = read_digits_lenient(part, 0)
        else:
            multiplier, i = 1, 0
        group, _ = parse_group_lenient(part, i)
        for symbol, n in group.items():
            counts[symbol] = counts.get(symbol, 0) + n * multiplier
    return counts


def formula_mass_check(formula):
    counts = parse_formula_lenient(formula)
    return math.fsum([n * ATOMIC_WEIGHTS[s] for s, n in counts.items()])


def species_name(name):
    if not isinstance(name, str):
        return name
    return re.sub(HYDRATE_SEPARATOR, "\u00b7", STATE_SYMBOL_RE.sub("", name.translate(SUBSCRIPT_DIGITS)).strip())


def parse_equation(equation):
    if not isinstance(equation, str):
        raise ValueError("an equation is text, such as 'H2 + O2 -> H2O'")
    text = equation.translate(SUBSCRIPT_DIGITS)
    text = STATE_SYMBOL_RE.sub("", text)
    sides = ARROW_RE.split(text.strip())
    if len(sides) != 2 or not sides[0].strip() or not sides[1].strip():
        raise ValueError("an equation needs reactants, one arrow and products")
    result = []
    for side in sides:
        terms = []
        for piece in side.split("+"):
            term = piece.strip()
            m = re.fullmatch(r"(\d+(?:/\d+)?)?\s*(\S+)", term)
            if not m:
                if re.search(r"\S[+\-](?:\s|$)", side):
                    raise ValueError("charged species (ions) are not supported: write the equation with neutral species")
                raise ValueError(f"cannot read the term '{term}'")
            written = m.group(1)
            if written and "/" in written and int(written.split("/")[1]) == 0:
                raise ValueError(f"the coefficient '{written}' has a zero denominator")
            coefficient = Fraction(written) if written else Fraction(1)
            if coefficient <= 0:
                raise ValueError("coefficients must be positive")
            parse_formula(m.group(2))
            terms.append((coefficient, m.group(2)))
        result.append(terms)
    species = [s for _, s in result[0]] + [s for _, s in result[1]]
    if len(set(species)) < len(species):
        raise ValueError("a species appears more than once")
    return (result[0], result[1])


def net_element_counts(coefficients, species, n_reactants):
    totals = {}
    for i, (c, s) in enumerate(zip(coefficients, species)):
        for symbol, n in parse_formula_lenient(s).items():
            term = c * n if i < n_reactants else (-c) * n
            totals[symbol] = totals.get(symbol, 0) + term
    return all([v == 0 for v in totals.values()])


def balance_nullspace(matrix, n):
    rows = [row[:] for row in matrix]
    pivots = []
    p = 0
    for c in range(n):
        found = None
        for i in range(p, len(rows)):
            if rows[i][c] != 0:
                found = i
                break
        if found is None:
            continue
        rows[p], rows[found] = rows[found], rows[p]
        pv = rows[p][c]
        rows[p] = [v / pv for v in rows[p]]
        for i in range(len(rows)):
            if i != p and rows[i][c] != 0:
                f = rows[i][c]
                rows[i] = [a - f * b for a, b in zip(rows[i], rows[p])]
        pivots.append(c)
        p = p + 1
    free = [c for c in range(n) if c not in pivots]
    if len(free) != 1:
        raise ValueError("the equation cannot be balanced uniquely (it has no solution or several independent ones)")
    f = free[0]
    x = [Fraction(0)] * n
    x[f] = Fraction(1)
    for k, c in enumerate(pivots):
        x[c] = -rows[k][f]
    if any(v == 0 for v in x):
        raise ValueError("the equation cannot be balanced with every species taking part")
    if any(v < 0 for v in x):
        raise ValueError("the equation cannot be balanced with positive coefficients")
    lcm = 1
    for v in x:
        lcm = (lcm * v.denominator) // math.gcd(lcm, v.denominator)
    w = [int(v * lcm) for v in x]
    g = 0
    for v in w:
        g = math.gcd(g, v)
    return [v // g for v in w]


def balanced_equation(equation):
    reactant_terms, product_terms = parse_equation(equation)
    species = [s for _, s in reactant_terms] + [s for _, s in product_terms]
    formulas = [parse_formula(s) for s in species]
    elements = sorted(set([e for f in formulas for e in f]))
    r = len(reactant_terms)
    matrix = [[Fraction(f.get(e, 0) * (1 if j < r else -1)) for j, f in enumerate(formulas)] for e in elements]
    return (balance_nullspace(matrix, len(species)), species, len(reactant_terms))


def format_equation(coefficients, species, n):
    def format_term(c, s):
        prefix = format(c, "") + " " if c != 1 else ""
        return prefix + s

    left = " + ".join([format_term(c, s) for c, s in zip(coefficients[:n], species[:n])])
    left = left + " -> "
    return left + " + ".join([format_term(c, s) for c, s in zip(coefficients[n:], species[n:])])


def printed_balance(equation):
    return format_equation(*balanced_equation(equation))


def require_balanced(equation):
    reactant_terms, product_terms = parse_equation(equation)
    terms = reactant_terms + product_terms
    coefficients = [c for c, _ in terms]
    species = [s for _, s in terms]
    if not net_element_counts(coefficients, species, len(reactant_terms)):
        raise ValueError("the equation as written is not balanced; balance it first")
    return ([float(c) for c in coefficients], species, len(reactant_terms))


def relative_residual(x, y):
    a = float(x)
    b = float(y)
    m = max(abs(a), abs(b))
    if a != a or b != b:  # a NaN side fails the check (max() alone would keep 0.0 over a NaN)
        return math.nan
    if m == 0:
        return 0.0
    return abs(a - b) / m


def require_inputs(named, positive, requirement):
    for name, value in named.items():
        number = type(value) in (bool, int, float)
        passes = number and math.isfinite(value)
        if passes and positive:
            passes = not (value <= 0)
        if not passes:
            raise ValueError(f"{name}{requirement}")
    return None


def require_positive_inputs(named):
    require_inputs(named, True, " must be a positive number")


def require_finite_inputs(named):
    require_inputs(named, False, " must be a finite number")


FUNCTIONS = {
    "parse_formula": parse_formula,
    "formula_mass": formula_mass,
    "parse_formula_lenient": parse_formula_lenient,
    "formula_mass_check": formula_mass_check,
    "parse_equation": parse_equation,
    "balanced_equation": balanced_equation,
    "printed_balance": printed_balance,
    "require_balanced": require_balanced,
    "relative_residual": relative_residual,
    "require_positive_inputs": lambda d: require_inputs(d, True, " must be a positive number"),
    "require_finite_inputs": lambda d: require_inputs(d, False, " must be a finite number"),
}


def debug_text(kind, message):
    out = []
    for ch in message:
        out.append({'"': '\\"', "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t", "\0": "\\0"}.get(ch, ch))
    return f'{kind}("{"".join(out)}")'


def encode(v):
    """Script values as JSON: a float as {"float": its repr} (so 0.0, -0.0 and nan survive), a dict
    as {"dict": [[key, value], ...]}; texts, ints, bools and None as themselves."""
    if isinstance(v, float):
        return {"float": repr(v)}
    if isinstance(v, dict):
        return {"dict": [[encode(k), encode(x)] for k, x in v.items()]}
    return v


def run(fn, *args):
    row = {"fn": fn, "args": [encode(a) for a in args]}
    try:
        row["out"] = repr(FUNCTIONS[fn](*args))
    except ValueError as e:
        row["error"] = debug_text("Value", str(e))
    except KeyError as e:
        row["error"] = debug_text("Key", repr(e.args[0]))
    except ZeroDivisionError:
        row["error"] = "ZeroDivision"
    return row


FORMULAS = [
    "H2O", "H₂O", "H 2 O", "Ca(OH)2", "Fe2(SO4)3", "(CH3)2", "H(CH3)", "K4[Fe(CN)6]", "{H2O}2",
    "CuSO4·5H2O", "CuSO4.5H2O", "CuSO4*5H2O", "CuSO4•5H2O", "CuSO4⋅5H2O", "CuSO4∙5H2O",
    "3(NH4)2SO4", "2H2O", "CO", "Co", "Xy", "Tc", "Uuo", "H0", "(OH)0", "H02", "0H2O", "NH4+",
    "OH-", "SO4^2-", "C6H5-CH3", "", "   ", "CuSO4·", "·H2O", "Ca(OH", "CaOH)2", "Ca(OH]2", "Ca()",
    "h2o", "H2O.", "CuSO4.{H2O}5", "5", "2.5H2O", "H2O\t", "NaCl", "C6H12O6", "H2)O", "(H2O",
    "(H2O]3", "H2()", "H007", "H99999999999999999999", "Na+", "co", "Xx", "H2O··H2O", "2(H2O)3",
    "[Cu(NH3)4]SO4", "Mg3(PO4)2", "((CH3)3C)2O", "CH3COOH", "H2O.H2O", "H2O.(OH)2", "00H",
    "Al2(SO4)3·18H2O", "O3", "₀H", "H₁₀", "Th", "Pa", "U", "Bi", "Po", "10(H2O)", "H2O2.",
]

EQUATIONS = [
    "H2 + O2 -> H2O", "2 H2 + O2 -> 2 H2O", "2H2 + O2 --> 2H2O", "4 H2 + 2 O2 -> 4 H2O",
    "H2 + 1/2 O2 -> H2O", "1/2 O2 + H2 -> H2O", "CH4(g) + 2O2(g) → CO2(g) + 2H2O(l)",
    "N2(g)+3H2(g)<=>2NH3(g)", "H2 + O2 = H2O", "H2 + O2 => H2O", "H2 + O2 <-> H2O", "H2 + O2 ⇌ H2O",
    "H2 + O2 ⇄ H2O", "H2 + O2 ⟷ H2O", "H2 + O2 ⟶ H2O", "H2O", "-> H2O", "H2 + O2 ->",
    "H2 -> O2 -> H2O", "0 H2 + O2 -> H2O", "H2 + + O2 -> H2O", "Na+ + Cl- -> NaCl",
    "2 H2 O -> H2O", "H2 + H2 -> H4", "H2O -> H2O", "NaCl(aq) -> NaCl(s)", "NaCl(AQ) -> Na + Cl2",
    "½ O2 + H2 -> H2O", "1/0 H2 + O2 -> H2O", "0/5 H2 -> H2", "00 H2 -> H2", "22 -> H2",
    "CH4 + O2 -> CO2 + H2O", "Fe + O2 -> Fe2O3", "KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2",
    "NaCl -> Na + Cl2", "C + O2 -> CO + CO2", "H2O -> H2O2", "Na + Cl2 -> NaCl + Ar",
    "H2 -> H2O + O2", "H2O -> OH2", "2 H₂(g) + O₂(g) -> 2 H₂O(l)", "CH4 + 2 O2 -> CO2 + 2 H2O",
    "2 CH4 + 4 O2 -> 2 CO2 + 4 H2O", "C3H8 + O2 -> CO2 + H2O", "Al + HCl -> AlCl3 + H2",
    "Cu + HNO3 -> Cu(NO3)2 + NO + H2O", "C6H12O6 + O2 -> CO2 + H2O", "Xy + O2 -> XyO2",
    "  H2 + O2   ->   H2O  ", "H2 + O2 -> H2O + ", "Fe2(SO4)3 + KOH -> K2SO4 + Fe(OH)3",
    "CuSO4·5H2O -> CuSO4 + H2O", "K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
]


def main():
    random.seed(12)
    rows = []
    formulas = list(FORMULAS)
    alphabet = list("HOCNSKFUVWBa") + ["Ca", "Cl", "Na", "Fe", "Cu", "Mg", "Xx", "o", "l"] + list("()[]{}0123456789 ·.*+-^₂")
    for _ in range(400):
        formulas.append("".join(random.choice(alphabet) for _ in range(random.randint(1, 12))))
    for f in formulas:
        for fn in ("parse_formula", "formula_mass", "parse_formula_lenient", "formula_mass_check"):
            rows.append(run(fn, f))
    pool = ["H2", "O2", "H2O", "CO2", "CH4", "C", "CO", "Na", "Cl2", "NaCl", "Fe", "Fe2O3", "N2", "NH3",
            "HCl", "NaOH", "H2SO4", "Na2SO4", "Ca(OH)2", "CaCO3", "CaO", "SO2", "SO3", "H2O2", "K", "KO2"]
    equations = list(EQUATIONS)
    arrows = ["->", "=", "→", "<=>", "-->"]
    for _ in range(300):
        left = random.sample(pool, random.randint(1, 3))
        right = random.sample([s for s in pool if s not in left], random.randint(1, 3))
        def side(items):
            return " + ".join((str(random.randint(1, 4)) + " " if random.random() < 0.3 else "") + s for s in items)
        equations.append(side(left) + " " + random.choice(arrows) + " " + side(right))
    for e in equations:
        for fn in ("parse_equation", "balanced_equation", "printed_balance", "require_balanced"):
            rows.append(run(fn, e))
    pairs = [(2.0, 2.0), (0, 0), (0.0, -0.0), (1.0, 1.0000000001), (0.0, 1e-300), (-1.0, 1.0),
             (math.nan, 1.0), (1.0, math.nan), (math.nan, 0.0), (0.0, math.nan), (math.inf, 1.0),
             (True, 1), ("1.5", 1.5), (3, 4), (1e308, -1e308), (5e-324, 0.0), (2**70, 2.0**70 + 2**20)]
    for x, y in pairs:
        rows.append(run("relative_residual", x, y))
    dicts = [{}, {"A0": 0.5, "k": 0, "t": 2.0}, {"a": -1.0, "b": 0}, {"x": math.nan}, {"x": math.inf},
             {"x": -math.inf}, {"x": -3.5}, {"x": 0}, {"x": True}, {"x": False}, {"x": "3"}, {"x": None},
             {"p": 1, "q": 2.5, "r": 1e-300}]
    for d in dicts:
        rows.append(run("require_positive_inputs", d))
        rows.append(run("require_finite_inputs", d))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "toolkit_text.jsonl"), "w", encoding="utf-8") as out:
        for row in rows:
            out.write(json.dumps(row, ensure_ascii=False, allow_nan=False) + "\n")


if __name__ == "__main__":
    main()
