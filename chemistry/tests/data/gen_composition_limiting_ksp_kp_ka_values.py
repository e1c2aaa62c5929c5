"""Writes the answer tables of the formula-mass, limiting-reagent, solubility-product, Kp/Kc and
Ka-from-pH capabilities (stoichiometry_composition, stoichiometry_limiting, equilibrium_solubility,
equilibrium_kp_kc, acids_ka_from_ph): answers computed by CPython operation by operation as the
capabilities compute them, for the C++ steps to match bit for bit, in the format
procedure_reference.py describes. Run with python3 from this folder."""
import math
import random

from gen_toolkit_text import ATOMIC_WEIGHTS, balanced_equation, species_name, formula_mass, formula_mass_check, parse_formula, \
    parse_formula_lenient
from procedure_reference import (check_positive, AVOGADRO, KW, log_uniform, p_function, relative_residual, require_finite_inputs,
                                 require_positive_inputs, resolve_element, run_case, solve_charge_balance,
                                 species_index, species_position, write_tables)

GAS_CONSTANT_LATM = 0.08205736608095968


# ---- formula masses

def element_in_formula(formula, element):
    sym = resolve_element(element)
    counts = parse_formula(formula)
    if sym not in counts:
        raise ValueError(f"{sym} does not occur in {formula}")
    return sym, counts


def lenient_element_share(first, formula, element):
    counts = parse_formula_lenient(formula)
    sym = resolve_element(element)
    return ((first * counts[sym]) * ATOMIC_WEIGHTS[sym]) / formula_mass_check(formula)


def mass_percent(formula, element):
    sym, counts = element_in_formula(formula, element)
    M = formula_mass(formula)
    composition = {}
    for symbol, count in counts.items():
        composition[symbol] = ((100.0 * count) * ATOMIC_WEIGHTS[symbol]) / M
    return {"percent": composition[sym], "composition": composition}


def mass_of_element(formula, element, m):
    require_positive_inputs({"m": m})
    sym, counts = element_in_formula(formula, element)
    fraction = (counts[sym] * ATOMIC_WEIGHTS[sym]) / formula_mass(formula)
    return check_positive({"m_element": m * fraction, "fraction": fraction})


def mass_from_moles(formula, n):
    require_positive_inputs({"n": n})
    M = formula_mass(formula)
    return check_positive({"m": (n * M) / 1000.0, "m_g": n * M, "N": n * AVOGADRO})


# ---- limiting reagent

def limiting_reagent(equation, reactant_a, m_a, reactant_b, m_b, product):
    require_positive_inputs({"m_a": m_a, "m_b": m_b})
    reactant_a, reactant_b, product = species_name(reactant_a), species_name(reactant_b), species_name(product)
    coefficients, species, n = balanced_equation(equation)
    ia, a_is_reactant = species_index(species, n, reactant_a)
    ib, b_is_reactant = species_index(species, n, reactant_b)
    ip, product_is_reactant = species_index(species, n, product)
    if not a_is_reactant:
        raise ValueError(f"{reactant_a} is a product, not a reactant")
    if not b_is_reactant:
        raise ValueError(f"{reactant_b} is a product, not a reactant")
    if ia == ib:
        raise ValueError("the two given substances must be two different reactants")
    if product_is_reactant:
        raise ValueError(f"{product} is a reactant, not a product")
    n_a = (m_a / formula_mass(reactant_a)) * 1000.0
    n_b = (m_b / formula_mass(reactant_b)) * 1000.0
    ext_a = n_a / coefficients[ia]
    ext_b = n_b / coefficients[ib]
    if ext_a <= ext_b:
        extent, limiting, excess, n_excess, i_excess = ext_a, reactant_a, reactant_b, n_b, ib
    else:
        extent, limiting, excess, n_excess, i_excess = ext_b, reactant_b, reactant_a, n_a, ia
    product_mass = ((extent * coefficients[ip]) * formula_mass(product)) / 1000.0
    n_left = n_excess - extent * coefficients[i_excess]
    if ext_a == ext_b or n_left < 0:
        n_left = 0.0
    excess_left = (n_left * formula_mass(excess)) / 1000.0
    return {"product_mass": product_mass, "limiting": limiting, "excess_left": excess_left}


def limiting_reactant_check(i, o):
    coefficients, species, _ = balanced_equation(i["equation"])
    ia = species_position(species, species_name(i["reactant_a"]))
    ib = species_position(species, species_name(i["reactant_b"]))
    ip = species_position(species, species_name(i["product"]))
    n_a = i["m_a"] * 1000.0 / formula_mass_check(species_name(i["reactant_a"]))
    n_b = i["m_b"] * 1000.0 / formula_mass_check(species_name(i["reactant_b"]))
    extent = min(n_a / coefficients[ia], n_b / coefficients[ib])
    expected = extent * coefficients[ip] * formula_mass_check(species_name(i["product"])) / 1000.0
    return relative_residual(o["product_mass"], expected)


# ---- solubility products

def solubility_from_ksp(Ksp, x, y):
    return (Ksp / (x ** x * y ** y)) ** (1.0 / (x + y))


def ksp_molar_solubility(Ksp, x, y):
    require_positive_inputs({"Ksp": Ksp})
    x = int(x)
    y = int(y)
    if x < 1 or y < 1:
        raise ValueError("x and y are whole numbers >= 1")
    s = solubility_from_ksp(Ksp, x, y)
    return {"s": s * 1000.0, "s_molL": s, "log10_s": math.log10(s)}


def ksp_from_solubility(s, x, y):
    require_positive_inputs({"s": s})
    x = int(x)
    y = int(y)
    s_L = s / 1000.0
    Ksp = (x * s_L) ** x * (y * s_L) ** y
    return {"Ksp": Ksp, "pKsp": -(math.log10(Ksp))}


# ---- Kp and Kc

def rt_power(T, dn):
    return (GAS_CONSTANT_LATM * T) ** dn


def kp_from_kc(Kc, T, dn):
    require_positive_inputs({"Kc": Kc, "T": T})
    require_finite_inputs({"dn": dn})
    return check_positive({"Kp": Kc * rt_power(T, dn)})


def kc_from_kp(Kp, T, dn):
    require_positive_inputs({"Kp": Kp, "T": T})
    require_finite_inputs({"dn": dn})
    return check_positive({"Kc": Kp / rt_power(T, dn)})


# ---- Ka from pH

FULLY_DISSOCIATED = "at this pH the acid is fully dissociated, so its Ka cannot be read from it"


def ka_from_ph(pH, c):
    require_finite_inputs({"pH": pH})
    require_positive_inputs({"c": c})
    c_L = c / 1000.0
    h = 10.0 ** (-pH)
    a = 0.0 if h == 0.0 else h - KW / h
    if a <= 0 or c_L <= a:
        raise ValueError("this pH is not possible for a weak acid of that concentration")
    if c_L - a <= c_L * 1e-6:
        raise ValueError(FULLY_DISSOCIATED)
    Ka = (h * a) / (c_L - a)
    return {"Ka": Ka, "pKa": p_function(Ka)}


def ka_from_ph_check(i, o):
    K = 10.0 ** (-o["pKa"])
    h = solve_charge_balance(K, i["c"] / 1000.0)
    return abs(p_function(h) - i["pH"])


CAPABILITIES = {
    "mass_percent": (mass_percent, ["formula", "element"],
                     lambda i, o: relative_residual(o["percent"], lenient_element_share(100.0, i["formula"], i["element"]))),
    "mass_of_element": (mass_of_element, ["formula", "element", "m"],
                        lambda i, o: relative_residual(o["m_element"],
                                                       lenient_element_share(i["m"], i["formula"], i["element"]))),
    "mass_from_moles": (mass_from_moles, ["formula", "n"],
                        lambda i, o: relative_residual(o["m"], (i["n"] * formula_mass_check(i["formula"])) / 1000.0)),
    "limiting_reagent": (limiting_reagent, ["equation", "reactant_a", "m_a", "reactant_b", "m_b", "product"],
                         limiting_reactant_check),
    "ksp_molar_solubility": (ksp_molar_solubility, ["Ksp", "x", "y"],
                             lambda i, o: relative_residual(((i["x"] * o["s"]) / 1000.0) ** i["x"]
                                                            * ((i["y"] * o["s"]) / 1000.0) ** i["y"], i["Ksp"])),
    "ksp_from_solubility": (ksp_from_solubility, ["s", "x", "y"],
                            lambda i, o: relative_residual(solubility_from_ksp(o["Ksp"], i["x"], i["y"]) * 1000.0,
                                                           i["s"])),
    "kp_from_kc": (kp_from_kc, ["Kc", "T", "dn"],
                   lambda i, o: relative_residual(o["Kp"], i["Kc"] * rt_power(i["T"], i["dn"]))),
    "kc_from_kp": (kc_from_kp, ["Kp", "T", "dn"],
                   lambda i, o: relative_residual(o["Kc"] * rt_power(i["T"], i["dn"]), i["Kp"])),
    "ka_from_ph": (ka_from_ph, ["pH", "c"], ka_from_ph_check),
}

TABLES = {
    "mass_percent": "stoichiometry_composition", "mass_of_element": "stoichiometry_composition",
    "mass_from_moles": "stoichiometry_composition", "limiting_reagent": "stoichiometry_limiting",
    "ksp_molar_solubility": "equilibrium_solubility", "ksp_from_solubility": "equilibrium_solubility",
    "kp_from_kc": "equilibrium_kp_kc", "kc_from_kp": "equilibrium_kp_kc", "ka_from_ph": "acids_ka_from_ph",
}

FORMULAS = ["H2SO4", "NH4NO3", "Fe2O3", "CH3COOH", "C6H12O6", "Ca(OH)2", "CuSO4·5H2O", "K4[Fe(CN)6]", "NaCl",
            "Al2(SO4)3", "C12H22O11", "KMnO4", "Mg3(PO4)2"]
REACTIONS = [
    ("H2 + O2 -> H2O", "H2", "O2", "H2O"),
    ("N2 + H2 -> NH3", "N2", "H2", "NH3"),
    ("CH4 + O2 -> CO2 + H2O", "CH4", "O2", "CO2"),
    ("Fe2O3 + CO -> Fe + CO2", "Fe2O3", "CO", "Fe"),
    ("Al + Cl2 -> AlCl3", "Al", "Cl2", "AlCl3"),
    ("C3H8 + O2 -> CO2 + H2O", "C3H8", "O2", "H2O"),
    ("Na + H2O -> NaOH + H2", "Na", "H2O", "H2"),
]


def lr(equation, a, m_a, b, m_b, product):
    return {"equation": equation, "reactant_a": a, "m_a": m_a, "reactant_b": b, "m_b": m_b, "product": product}


def main():
    rng = random.Random(1803)
    nan, inf = math.nan, math.inf
    fixed = [
        # Worked examples and the edge cases of each capability.
        ("mass_percent", {"formula": "H2SO4", "element": "O"}),
        ("mass_percent", {"formula": "H2SO4", "element": "Cl"}),
        ("mass_percent", {"formula": "NH4NO3", "element": "nitrogen"}),
        ("mass_percent", {"formula": "Fe2O3", "element": " O "}),
        ("mass_percent", {"formula": "Fe2O3", "element": "fe"}),
        ("mass_percent", {"formula": "Fe2O3", "element": "iron"}),
        ("mass_percent", {"formula": "CH3COOH", "element": "C"}),
        ("mass_percent", {"formula": "Na+", "element": "Xx"}),
        ("mass_percent", {"formula": "Na+", "element": "Na"}),
        ("mass_percent", {"formula": "H2O)", "element": "H"}),
        ("mass_percent", {"formula": "CuSO4·5H2O", "element": "copper"}),
        ("mass_of_element", {"formula": "Fe2O3", "element": "Fe", "m": 0.05}),
        ("mass_of_element", {"formula": "nonsense", "element": "Qq", "m": 0.0}),
        ("mass_of_element", {"formula": "Fe2O3", "element": "Fe", "m": -1.0}),
        ("mass_of_element", {"formula": "Fe2O3", "element": "Fe", "m": nan}),
        ("mass_of_element", {"formula": "Fe2O3", "element": "Fe", "m": inf}),
        ("mass_of_element", {"formula": "Fe2O3", "element": "Qq", "m": 1.0}),
        ("mass_of_element", {"formula": "Fe2O3", "element": "N", "m": 1.0}),
        ("mass_of_element", {"formula": "O2", "element": "O", "m": 1.7976931348623157e308}),
        ("mass_from_moles", {"formula": "NaCl", "n": 2.5}),
        ("mass_from_moles", {"formula": "", "n": 0.0}),
        ("mass_from_moles", {"formula": "", "n": 1.0}),
        ("mass_from_moles", {"formula": "Xy2O", "n": 1.0}),
        ("mass_from_moles", {"formula": "NaCl", "n": 1e307}),
        ("mass_from_moles", {"formula": "H2", "n": 1e290}),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 0.004, "O2", 0.016, "H2O")),
        ("limiting_reagent", lr("N2 + 3H2 -> 2NH3", "N2", 0.028, "H2", 0.010, "NH3")),
        # Names typed as the equation reader reads the equation: subscripts, state symbols, blanks.
        ("limiting_reagent", lr("2 H₂ + O₂ → 2 H₂O", "H₂", 0.004, "O2", 0.016, " H2O(l) ")),
        ("limiting_reagent", lr("2 H2 + O2 -> 2 H2O", "H2(g)", 0.004, "O₂ ", 0.016, "H2O")),
        ("limiting_reagent", lr("CH3COOH <=> H+ + CH3COO-", "CH3COOH", 0.004, "H+", 0.016, "CH3COO-")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "O2", 0.016, "H2", 0.004, "H2O")),
        # Equal extents: 2 H2 + O2 with the masses in the mole ratio, both ways round.
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 0.002016, "O2", 0.015999, "H2O")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "O2", 0.015999, "H2", 0.002016, "H2O")),
        ("limiting_reagent", lr("N2 + H2 -> NH3", "N2", 0.028014, "H2", 0.006048, "NH3")),
        # Equal extents where the excess left would round to -8.9e-16 and to +1.1e-16 mol: both none.
        ("limiting_reagent", lr("N2 + H2 -> NH3", "N2", 0.05782, "H2", 0.012482878560719638, "NH3")),
        ("limiting_reagent", lr("N2 + H2 -> NH3", "N2", 0.007163, "H2", 0.001546434782608696, "NH3")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 0.0, "O2", -1.0, "H2O")),
        ("limiting_reagent", lr("nonsense", "H2", 1.0, "O2", 0.0, "H2O")),
        ("limiting_reagent", lr("nonsense", "H2", 1.0, "O2", 1.0, "H2O")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "h2", 1.0, "O2", 1.0, "H2O")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 1.0, "Cl2", 1.0, "HOH")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 1.0, "O2", 1.0, "HOH")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 1.0, "H2", 1.0, "H2O")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2O", 1.0, "O2", 1.0, "H2O")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 1.0, "O2", 1.0, "O2")),
        ("limiting_reagent", lr("H2 + O2 -> NaCl", "H2", 1.0, "O2", 1.0, "NaCl")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 1e306, "O2", 1e307, "H2O")),
        ("limiting_reagent", lr("H2 + O2 -> H2O", "H2", 1.7976931348623157e308, "O2", 1e300, "H2O")),
        ("ksp_molar_solubility", {"Ksp": 3.9e-11, "x": 1, "y": 2}),
        ("ksp_molar_solubility", {"Ksp": 3.9e-11, "x": 2, "y": 1}),
        ("ksp_molar_solubility", {"Ksp": 1.1e-12, "x": 2, "y": 1}),
        ("ksp_molar_solubility", {"Ksp": 2.0e-29, "x": 3, "y": 2}),
        ("ksp_molar_solubility", {"Ksp": 1.8e-10, "x": 1, "y": 1}),
        ("ksp_molar_solubility", {"Ksp": 0.0, "x": 0, "y": 1}),
        ("ksp_molar_solubility", {"Ksp": -1.0, "x": 1, "y": 1}),
        ("ksp_molar_solubility", {"Ksp": nan, "x": 1, "y": 1}),
        ("ksp_molar_solubility", {"Ksp": inf, "x": 1, "y": 1}),
        ("ksp_molar_solubility", {"Ksp": 1.0, "x": 0, "y": 1}),
        ("ksp_molar_solubility", {"Ksp": 1.0, "x": 1, "y": 0}),
        ("ksp_molar_solubility", {"Ksp": 5e-324, "x": 4, "y": 4}),
        ("ksp_molar_solubility", {"Ksp": 1.7976931348623157e308, "x": 1, "y": 1}),
        ("ksp_from_solubility", {"s": 1.5, "x": 1, "y": 2}),
        ("ksp_from_solubility", {"s": 1.5, "x": 2, "y": 1}),
        ("ksp_from_solubility", {"s": 0.013, "x": 1, "y": 1}),
        ("ksp_from_solubility", {"s": 0.0, "x": 1, "y": 1}),
        ("ksp_from_solubility", {"s": -0.5, "x": 1, "y": 1}),
        ("ksp_from_solubility", {"s": inf, "x": 1, "y": 1}),
        ("ksp_from_solubility", {"s": 1e-100, "x": 2, "y": 2}),
        ("ksp_from_solubility", {"s": 1e200, "x": 2, "y": 2}),
        ("ksp_from_solubility", {"s": 1e157, "x": 1, "y": 1}),
        ("ksp_from_solubility", {"s": 1e105, "x": 2, "y": 2}),
        ("kp_from_kc", {"Kc": 0.5, "T": 400.0, "dn": -2.0}),
        ("kp_from_kc", {"Kc": 0.5, "T": 400.0, "dn": 0.0}),
        ("kp_from_kc", {"Kc": 0.5, "T": 400.0, "dn": 0.5}),
        ("kp_from_kc", {"Kc": 0.0, "T": 0.0, "dn": nan}),
        ("kp_from_kc", {"Kc": 1.0, "T": 0.0, "dn": nan}),
        ("kp_from_kc", {"Kc": 1.0, "T": -300.0, "dn": 1.0}),
        ("kp_from_kc", {"Kc": 1.0, "T": 300.0, "dn": nan}),
        ("kp_from_kc", {"Kc": 1.0, "T": 300.0, "dn": inf}),
        ("kp_from_kc", {"Kc": 1.0, "T": 1e6, "dn": 200.0}),
        ("kp_from_kc", {"Kc": 1e300, "T": 400.0, "dn": 30.0}),
        ("kp_from_kc", {"Kc": 1e-300, "T": 400.0, "dn": -30.0}),
        ("kp_from_kc", {"Kc": 1.0, "T": 5e-324, "dn": -1.0}),
        ("kc_from_kp", {"Kp": 1.8, "T": 523.0, "dn": 1.0}),
        ("kc_from_kp", {"Kp": 1.8, "T": 523.0, "dn": 0.0}),
        ("kc_from_kp", {"Kp": -1.8, "T": 523.0, "dn": 1.0}),
        ("kc_from_kp", {"Kp": 1.8, "T": 0.0, "dn": 1.0}),
        ("kc_from_kp", {"Kp": 1.8, "T": 523.0, "dn": -inf}),
        ("kc_from_kp", {"Kp": 1.8, "T": 1e6, "dn": -200.0}),
        ("kc_from_kp", {"Kp": 1.8, "T": 1e6, "dn": 300.0}),
        ("kc_from_kp", {"Kp": 1e300, "T": 400.0, "dn": -30.0}),
        ("kc_from_kp", {"Kp": 1e-300, "T": 400.0, "dn": 30.0}),
        ("ka_from_ph", {"pH": 2.87, "c": 100.0}),
        ("ka_from_ph", {"pH": 7.0, "c": 100.0}),
        ("ka_from_ph", {"pH": 6.9, "c": 100.0}),
        ("ka_from_ph", {"pH": 1.0, "c": 100.0}),
        # pH = -log10(c): the acid is fully dissociated.
        ("ka_from_ph", {"pH": 2.0, "c": 10.0}), ("ka_from_ph", {"pH": 1.0000001, "c": 100.0}),
        ("ka_from_ph", {"pH": 1.00001, "c": 100.0}),
        ("ka_from_ph", {"pH": 0.99, "c": 100.0}),
        ("ka_from_ph", {"pH": -1.0, "c": 1e5}),
        ("ka_from_ph", {"pH": nan, "c": 0.0}),
        ("ka_from_ph", {"pH": inf, "c": 100.0}),
        ("ka_from_ph", {"pH": 3.0, "c": 0.0}),
        ("ka_from_ph", {"pH": 3.0, "c": -1.0}),
        ("ka_from_ph", {"pH": -400.0, "c": 100.0}),
        ("ka_from_ph", {"pH": 400.0, "c": 100.0}),
        ("ka_from_ph", {"pH": 8.0, "c": 100.0}),
        ("ka_from_ph", {"pH": -200.0, "c": 1e300}),
    ]
    cases = [run_case(key, CAPABILITIES[key], inputs) for key, inputs in fixed]
    for _ in range(60):
        formula = rng.choice(FORMULAS)
        element = rng.choice(sorted(parse_formula(formula)))
        cases.append(run_case("mass_percent", CAPABILITIES["mass_percent"], {"formula": formula, "element": element}))
        cases.append(run_case("mass_of_element", CAPABILITIES["mass_of_element"],
                              {"formula": formula, "element": element, "m": log_uniform(rng, -6, 3)}))
        cases.append(run_case("mass_from_moles", CAPABILITIES["mass_from_moles"],
                              {"formula": formula, "n": log_uniform(rng, -6, 3)}))
        equation, a, b, product = rng.choice(REACTIONS)
        if rng.random() < 0.5:
            a, b = b, a
        cases.append(run_case("limiting_reagent", CAPABILITIES["limiting_reagent"],
                              lr(equation, a, log_uniform(rng, -5, 1), b, log_uniform(rng, -5, 1), product)))
        x, y = rng.randint(1, 4), rng.randint(1, 4)
        cases.append(run_case("ksp_molar_solubility", CAPABILITIES["ksp_molar_solubility"],
                              {"Ksp": log_uniform(rng, -50, -2), "x": x, "y": y}))
        cases.append(run_case("ksp_from_solubility", CAPABILITIES["ksp_from_solubility"],
                              {"s": log_uniform(rng, -6, 3), "x": x, "y": y}))
        T, dn = rng.uniform(200.0, 1500.0), float(rng.choice([-3, -2, -1, 0, 1, 2, 3, 0.5, -1.5]))
        cases.append(run_case("kp_from_kc", CAPABILITIES["kp_from_kc"], {"Kc": log_uniform(rng, -10, 10), "T": T, "dn": dn}))
        cases.append(run_case("kc_from_kp", CAPABILITIES["kc_from_kp"], {"Kp": log_uniform(rng, -10, 10), "T": T, "dn": dn}))
        cases.append(run_case("ka_from_ph", CAPABILITIES["ka_from_ph"],
                              {"pH": rng.uniform(0.5, 7.5), "c": log_uniform(rng, -2, 4)}))
    write_tables(cases, TABLES)


if __name__ == "__main__":
    main()
