"""Writes the answer tables of the Gibbs energy, Clausius-Clapeyron, calorimetry, gas-law, Dalton,
consecutive first-order, Arrhenius, common-ion, buffer, unsaturation, balancing, atoms-of-element and
Beer-Lambert capabilities (equilibrium_gibbs, electrochemistry_cell_gibbs,
thermochemistry_spontaneity_phase_heat, gases_gas_laws_dalton, kinetics_consecutive_arrhenius,
equilibrium_common_ion, acids_buffer, molecular_unsaturation, stoichiometry_balancing_atoms, spectroscopy_beer_lambert):
answers computed by CPython operation by operation as the capabilities compute them, for the C++
steps to match bit for bit, in the format procedure_reference.py describes. Run with python3 from
this folder."""
import math
import random
from fractions import Fraction

from gen_composition_limiting_ksp_kp_ka_values import ksp_molar_solubility
from gen_toolkit_numeric import bisect_root
from gen_toolkit_text import (ATOMIC_WEIGHTS, balanced_equation, format_equation, formula_mass, formula_mass_check,
                              net_element_counts, parse_equation, parse_formula, parse_formula_lenient)
from procedure_reference import (absent_as_zero, check_finite, check_nonzero_primary, check_positive, exp_or_infinity, FARADAY, GAS_CONSTANT_R as R, AVOGADRO, Rejected, log_uniform, relative_residual,
                                 require_finite_inputs, require_positive_inputs, resolve_element, run_case, runtime_fsum,
                                 write_tables)

ORGANIC_ELEMENTS = {"C", "H", "N", "O", "S", "P", "F", "Cl", "Br", "I", "Si", "B"}


def guarded(value, check):
    """A check value that is 1.0 unless 0 < value."""
    return check() if 0 < value else 1.0


# ---- Gibbs energy

def delta_g_nonstandard(dG0, T, Q):
    require_finite_inputs({"dG0": dG0})
    require_positive_inputs({"T": T, "Q": Q})
    return {"dG": dG0 + ((R * T) * math.log(Q))}


def delta_g_nonstandard_check(i, o):
    gap = (o["dG"] - i["dG0"]) - ((R * i["T"]) * math.log(i["Q"]))
    return abs(gap) / max([1.0, abs(i["dG0"]), R * i["T"]])


def delta_g_from_k(K, T):
    require_positive_inputs({"K": K, "T": T})
    return {"dG": ((-R) * T) * math.log(K)}


def delta_g_from_k_check(i, o):
    return abs((o["dG"] / (R * i["T"])) + math.log(i["K"]))


def delta_g_from_cell_potential(n, E):
    require_positive_inputs({"n": n})
    require_finite_inputs({"E": E})
    return {"dG": ((-n) * FARADAY) * E, "dG_kJ": (((-n) * FARADAY) * E) / 1000.0}


def delta_g_from_cell_potential_check(i, o):
    return relative_residual(o["dG"], ((-i["n"]) * FARADAY) * i["E"])


def crossover_temperature(dH, dS):
    require_finite_inputs({"dH": dH, "dS": dS})
    if dS == 0 or dH == 0 or (0 < dH) != (0 < dS):
        raise ValueError("dH and dS must have the same sign for a temperature where dG = 0 to exist")
    return check_nonzero_primary({"T": dH / dS, "T_C": (dH / dS) - 273.15})


def crossover_temperature_check(i, o):
    return relative_residual(o["T"] * i["dS"], i["dH"])


# ---- Clausius-Clapeyron and calorimetry

def clausius_clapeyron_pressure(P1, T1, T2, dH):
    require_positive_inputs({"P1": P1, "T1": T1, "T2": T2, "dH": dH})
    return check_positive({"P2": P1 * math.exp(((-dH) / R) * ((1 / T2) - (1 / T1)))})


def clausius_clapeyron_pressure_check(i, o):
    return guarded(o["P2"], lambda: abs(math.log(o["P2"] / i["P1"]) + ((i["dH"] / R) * ((1 / i["T2"]) - (1 / i["T1"])))))


def clausius_clapeyron_enthalpy(P1, T1, P2, T2):
    require_positive_inputs({"P1": P1, "T1": T1, "P2": P2, "T2": T2})
    if T1 == T2:
        raise ValueError("the two temperatures must differ")
    return {"dH": (R * math.log(P2 / P1)) / ((1 / T1) - (1 / T2))}


def clausius_clapeyron_enthalpy_check(i, o):
    return abs(math.log(i["P2"] / i["P1"]) - ((o["dH"] / R) * ((1 / i["T1"]) - (1 / i["T2"]))))


def calorimetry_heat(m, c, T1, T2):
    require_positive_inputs({"m": m, "c": c, "T1": T1, "T2": T2})
    return (check_finite if T1 == T2 else check_positive)({"q": (m * c) * (T2 - T1)})


def calorimetry_heat_check(i, o):
    return relative_residual(o["q"], (i["m"] * i["c"]) * (i["T2"] - i["T1"]))


# ---- Gas laws and Dalton's law

def two_state_law(out, inputs, formula, sides):
    """A gas law: its inputs, the output from them, and the check's two products."""
    names = inputs.split()

    def compute(*values):
        named = dict(zip(names, values))
        require_positive_inputs(named)
        return check_positive({out: formula(named)})

    def check(i, o):
        x, y = sides({**i, out: o[out]})
        return relative_residual(x, y)
    return compute, names, check


GAS_LAWS = {
    "combined_gas_final_volume": two_state_law(
        "V2", "P1 V1 T1 P2 T2", lambda v: ((v["P1"] * v["V1"]) * v["T2"]) / (v["T1"] * v["P2"]),
        lambda v: ((v["V2"] * v["P2"]) * v["T1"], (v["P1"] * v["V1"]) * v["T2"])),
    "combined_gas_final_temperature": two_state_law(
        "T2", "P1 V1 T1 P2 V2", lambda v: ((v["P2"] * v["V2"]) * v["T1"]) / (v["P1"] * v["V1"]),
        lambda v: ((v["T2"] * v["P1"]) * v["V1"], (v["P2"] * v["V2"]) * v["T1"])),
    "combined_gas_final_pressure": two_state_law(
        "P2", "P1 V1 T1 V2 T2", lambda v: ((v["P1"] * v["V1"]) * v["T2"]) / (v["T1"] * v["V2"]),
        lambda v: ((v["P2"] * v["V2"]) * v["T1"], (v["P1"] * v["V1"]) * v["T2"])),
    "charles_final_volume": two_state_law(
        "V2", "V1 T1 T2", lambda v: (v["V1"] * v["T2"]) / v["T1"], lambda v: (v["V2"] * v["T1"], v["V1"] * v["T2"])),
    "boyle_final_volume": two_state_law(
        "V2", "P1 V1 P2", lambda v: (v["P1"] * v["V1"]) / v["P2"], lambda v: (v["V2"] * v["P2"], v["P1"] * v["V1"])),
    "boyle_final_pressure": two_state_law(
        "P2", "P1 V1 V2", lambda v: (v["P1"] * v["V1"]) / v["V2"], lambda v: (v["P2"] * v["V2"], v["P1"] * v["V1"])),
}


def dalton_mixture(moles, P_total):
    require_positive_inputs({"P_total": P_total})
    not_positive = [n <= 0 for n in moles]
    if any(not_positive):
        raise ValueError("every amount must be positive")
    total = runtime_fsum(moles)
    mole_fractions = [n / total for n in moles]
    partial_pressures = [x * P_total for x in mole_fractions]
    outputs = {"partial_pressures": partial_pressures, "mole_fractions": mole_fractions}
    for key, values in outputs.items():
        if not all(math.isfinite(v) for v in values):
            raise Rejected(f"the result {key} lies beyond the range of numbers that can be computed")
    return check_positive(outputs)


def dalton_mixture_check(i, o):
    terms = [relative_residual(p, (n / runtime_fsum(i["moles"])) * i["P_total"])
             for p, n in zip(o["partial_pressures"], i["moles"])]
    terms.append(0.0 if len(o["partial_pressures"]) == len(i["moles"]) else 1.0)
    return max(terms)


# ---- Kinetics

def consecutive_first_order(A0, k1, k2, t):
    require_positive_inputs({"A0": A0, "k1": k1, "k2": k2, "t": t})
    A = A0 * math.exp((-k1) * t)
    d = k2 - k1
    if d == 0:
        B = ((A0 * k1) * t) * math.exp((-k1) * t)
    elif 0 < d:
        B = (((A0 * k1) * math.exp((-k1) * t)) * (-math.expm1((-d) * t))) / d
    else:
        # k1 > k2: the slower decay e^-k2t factored out, so expm1 sees a negative exponent.
        B = (((A0 * k1) * math.exp((-k2) * t)) * math.expm1(d * t)) / d
    C = A0 * product_share(k1, k2, t)
    return check_positive({"B": B, "A": A, "C": C})


def product_share(k1, k2, t):
    """C / A0 as a sum of two terms that are never negative, so nothing cancels when little has
    reacted: with u = min(k1, k2) t and w = |k2 - k1| t (C is symmetric in k1 and k2),
    C / A0 = (1 - (1 + u) e^-u) + u e^-u (1 - (1 - e^-w) / w); each bracket by its series below 1."""
    u = min(k1, k2) * t
    w = abs(k2 - k1) * t
    if u < 1.0:
        first, term = 0.0, u
        for m in range(2, 27):
            term = (term * u) / m
            first = first + (m - 1) * term if m % 2 == 0 else first - (m - 1) * term
    else:
        first = (-math.expm1(-u)) - u * math.exp(-u)
    if w < 1.0:
        lag, term = 0.0, 1.0
        for n in range(1, 26):
            term = (term * w) / (n + 1)
            lag = lag + term if n % 2 == 1 else lag - term
    else:
        lag = 1.0 + math.expm1(-w) / w
    return first + (u * math.exp(-u)) * lag


def consecutive_first_order_check(i, o):
    again = consecutive_first_order(i["A0"], i["k1"], i["k2"], i["t"])
    # B against a second run, and C through the balance A + B + C = A0.
    return max(relative_residual(o["B"], again["B"]),
               relative_residual((absent_as_zero(o["A"]) + o["B"]) + absent_as_zero(o["C"]), i["A0"]))


def arrhenius_rate_constant(A, Ea, T):
    require_positive_inputs({"A": A, "Ea": Ea, "T": T})
    x = (-Ea) / (R * T)
    return check_positive({"k": A * math.exp(x)})


def arrhenius_rate_constant_check(i, o):
    return guarded(o["k"], lambda: abs(math.log(o["k"] / i["A"]) + i["Ea"] / (R * i["T"])))


def arrhenius_k2(k1, T1, T2, Ea):
    require_positive_inputs({"k1": k1, "T1": T1, "T2": T2, "Ea": Ea})
    l1 = math.log(k1)
    q = Ea / R
    w = (1 / T2) - (1 / T1)
    ln_k2 = l1 - (q * w)
    return check_positive({"k2": exp_or_infinity(ln_k2), "ratio": exp_or_infinity(ln_k2) / k1})


def arrhenius_k2_check(i, o):
    def value():
        shift = (i["Ea"] / R) * ((1 / i["T2"]) - (1 / i["T1"]))
        quotient = o["k2"] / i["k1"]
        log_ratio = math.log(o["k2"]) - math.log(i["k1"]) if math.isinf(quotient) else math.log(quotient)
        return abs(log_ratio + shift)
    return guarded(o["k2"], value)


def activation_energy(k1, T1, k2, T2):
    require_positive_inputs({"k1": k1, "T1": T1, "k2": k2, "T2": T2})
    if T1 == T2:
        raise ValueError("the two temperatures must differ")
    Ea = (R * math.log(k2 / k1)) / ((1 / T1) - (1 / T2))
    return {"Ea": Ea, "Ea_kJ": Ea / 1000.0}


def activation_energy_check(i, o):
    return abs(math.log(i["k2"] / i["k1"]) - (o["Ea"] / R) * ((1 / i["T1"]) - (1 / i["T2"])))


# ---- Common-ion solubility

def ion_log_concentration(n, c0, u):
    if c0 == 0:
        return math.log(n) + u
    return math.log((n * math.exp(u)) + c0)


def common_ion_solubility(Ksp, x, y, c_common, common):
    require_positive_inputs({"Ksp": Ksp, "c_common": c_common})
    x, y = int(x), int(y)
    c = c_common / 1000.0
    c_cat, c_an = (c, 0.0) if common == "cation" else (0.0, c)
    s0 = ksp_molar_solubility(Ksp, x, y)["s_molL"]

    def ion_product_residual(u):
        a = x * ion_log_concentration(x, c_cat, u)
        b = y * ion_log_concentration(y, c_an, u)
        return (a + b) - math.log(Ksp)
    u = bisect_root(ion_product_residual, math.log(s0) - 600.0, math.log(s0), 400)
    s_molL = math.exp(u)
    return {"s": s_molL * 1000.0, "s_molL": s_molL, "log10_s": u / math.log(10.0)}


def common_ion_solubility_check(i, o):
    s = o["s"] / 1000.0
    c_cat = i["c_common"] / 1000.0 if i["common"] == "cation" else 0.0
    c_an = i["c_common"] / 1000.0 if i["common"] == "anion" else 0.0
    if not (0 < s):
        return 1.0
    x, y = i["x"], i["y"]
    return abs((x * math.log((x * s) + c_cat) + y * math.log((y * s) + c_an)) - math.log(i["Ksp"]))


# ---- Buffer, structure, balancing, atoms, Beer-Lambert

def buffer_ph(Ka, c_base, c_acid):
    require_positive_inputs({"Ka": Ka, "c_base": c_base, "c_acid": c_acid})
    return {"pH": -math.log10(Ka) + math.log10(c_base / c_acid)}


def buffer_ph_check(i, o):
    return abs((o["pH"] + math.log10(i["Ka"])) - math.log10(i["c_base"] / i["c_acid"]))


def degree_of_unsaturation(formula):
    counts = parse_formula(formula)
    if set(counts) - ORGANIC_ELEMENTS:
        raise ValueError("only C, H, N, O, S, P, Si, B and halogens are supported")
    if not counts.get("C"):
        raise ValueError("an organic formula (with carbon) is expected")
    g = counts.get
    carbons = g("C", 0) + g("Si", 0)
    nitrogens = (g("N", 0) + g("P", 0)) + g("B", 0)
    hydrogens = g("H", 0) + sum([g("F", 0), g("Cl", 0), g("Br", 0), g("I", 0)])
    dou = Fraction(2 * carbons + 2 + nitrogens - hydrogens, 2)
    if dou < 0 or dou.denominator != 1:
        raise ValueError("this formula has no valid structure (negative or half-integer unsaturation)")
    return {"dou": float(dou)}


def degree_of_unsaturation_check(i, o):
    g = parse_formula_lenient(i["formula"]).get
    t = 2 * (g("C", 0) + g("Si", 0)) + 2
    t = t + g("N", 0) + g("P", 0) + g("B", 0) - g("H", 0)
    t = t - sum([g("F", 0), g("Cl", 0), g("Br", 0), g("I", 0)])
    return abs(o["dou"] - t / 2)


def balance_equation(equation):
    coefficients, species, n_left = balanced_equation(equation)
    return {"coefficients": [float(c) for c in coefficients],
            "balanced": format_equation(coefficients, species, n_left)}


def balance_equation_check(i, o):
    reactants, products = parse_equation(i["equation"])
    species = [name for _, name in reactants + products]
    coeffs = o["coefficients"]
    if len(coeffs) != len(species) or any(c <= 0 or int(c) != c for c in coeffs):
        return 1.0
    coeffs = [int(c) for c in coeffs]
    g = 0
    for c in coeffs:
        g = math.gcd(g, c)
    if not (g == 1 and net_element_counts(coeffs, species, len(reactants))):
        return 1.0
    # The text shown must say the same: read back, it gives these species with these coefficients.
    shown_reactants, shown_products = parse_equation(o["balanced"])
    shown = shown_reactants + shown_products
    if len(shown) != len(species) or len(shown_reactants) != len(reactants):
        return 1.0
    return 0.0 if all(c == w and s == name for (c, s), w, name in zip(shown, coeffs, species)) else 1.0


def atoms_of_element(formula, element, m):
    require_positive_inputs({"m": m})
    el = resolve_element(element)
    counts = parse_formula(formula)
    if el not in counts:
        raise ValueError(f"{el} does not occur in {formula}")
    n = m / (formula_mass(formula) / 1000.0)
    return {"N_atoms": (n * counts[el]) * AVOGADRO, "n_element": n * counts[el]}


def atoms_of_element_check(i, o):
    n = (i["m"] * 1000.0) / formula_mass_check(i["formula"])
    k = parse_formula_lenient(i["formula"])[resolve_element(i["element"])]
    return relative_residual(o["N_atoms"], (n * k) * AVOGADRO)


def beer_lambert_concentration(A, eps, l):
    require_positive_inputs({"A": A, "eps": eps, "l": l})
    c = A / (eps * l)
    return check_positive({"c": c, "c_molL": c / 1000.0})


def beer_lambert_concentration_check(i, o):
    return relative_residual((o["c"] * i["eps"]) * i["l"], i["A"])


def beer_lambert_absorbance(eps, l, c):
    require_positive_inputs({"eps": eps, "l": l, "c": c})
    A = (eps * l) * c
    return check_positive({"A": A, "T_percent": 100.0 * 10.0 ** (-A)})


def beer_lambert_absorbance_check(i, o):
    return relative_residual(o["A"], (i["eps"] * i["l"]) * i["c"])


def capability(fn, order):
    return (fn, order.split(), globals()[fn.__name__ + "_check"])


CAPABILITIES = {
    "delta_g_nonstandard": capability(delta_g_nonstandard, "dG0 T Q"),
    "delta_g_from_k": capability(delta_g_from_k, "K T"),
    "delta_g_from_cell_potential": capability(delta_g_from_cell_potential, "n E"),
    "crossover_temperature": capability(crossover_temperature, "dH dS"),
    "clausius_clapeyron_pressure": capability(clausius_clapeyron_pressure, "P1 T1 T2 dH"),
    "clausius_clapeyron_enthalpy": capability(clausius_clapeyron_enthalpy, "P1 T1 P2 T2"),
    "calorimetry_heat": capability(calorimetry_heat, "m c T1 T2"),
    **GAS_LAWS,
    "dalton_mixture": capability(dalton_mixture, "moles P_total"),
    "consecutive_first_order": capability(consecutive_first_order, "A0 k1 k2 t"),
    "arrhenius_rate_constant": capability(arrhenius_rate_constant, "A Ea T"),
    "arrhenius_k2": capability(arrhenius_k2, "k1 T1 T2 Ea"),
    "activation_energy": capability(activation_energy, "k1 T1 k2 T2"),
    "common_ion_solubility": capability(common_ion_solubility, "Ksp x y c_common common"),
    "buffer_ph": capability(buffer_ph, "Ka c_base c_acid"),
    "degree_of_unsaturation": capability(degree_of_unsaturation, "formula"),
    "balance_equation": capability(balance_equation, "equation"),
    "atoms_of_element": capability(atoms_of_element, "formula element m"),
    "beer_lambert_concentration": capability(beer_lambert_concentration, "A eps l"),
    "beer_lambert_absorbance": capability(beer_lambert_absorbance, "eps l c"),
}

TABLES = {
    "delta_g_nonstandard": "equilibrium_gibbs", "delta_g_from_k": "equilibrium_gibbs",
    "delta_g_from_cell_potential": "electrochemistry_cell_gibbs",
    "crossover_temperature": "thermochemistry_spontaneity_phase_heat",
    "clausius_clapeyron_pressure": "thermochemistry_spontaneity_phase_heat",
    "clausius_clapeyron_enthalpy": "thermochemistry_spontaneity_phase_heat",
    "calorimetry_heat": "thermochemistry_spontaneity_phase_heat",
    **{key: "gases_gas_laws_dalton" for key in GAS_LAWS}, "dalton_mixture": "gases_gas_laws_dalton",
    "consecutive_first_order": "kinetics_consecutive_arrhenius", "arrhenius_rate_constant": "kinetics_consecutive_arrhenius",
    "arrhenius_k2": "kinetics_consecutive_arrhenius", "activation_energy": "kinetics_consecutive_arrhenius",
    "common_ion_solubility": "equilibrium_common_ion", "buffer_ph": "acids_buffer", "degree_of_unsaturation": "molecular_unsaturation",
    "balance_equation": "stoichiometry_balancing_atoms", "atoms_of_element": "stoichiometry_balancing_atoms",
    "beer_lambert_concentration": "spectroscopy_beer_lambert", "beer_lambert_absorbance": "spectroscopy_beer_lambert",
}


def case(key, inputs):
    return run_case(key, CAPABILITIES[key], inputs)


ORGANIC = ["C6H6", "C5H9NO", "C2H7", "C2H5", "CCl4", "C2H6O", "C2H6S", "C2H8Si", "C3H9B", "C6H5Br", "SiH4", "N2",
           "NaCl", "C2H5Na", "C8H10N4O2", "C6H12O6", "CH4", "C2H2", "C60", "C10H8", "C3H6Cl2", "C4H11P", "C7H5N3O6",
           "(CH3)3N", "CH3(CH2)4CH3", "C2H4Br2", "C₆H₆", "C6H6·H2O", "", "c6h6", "C6H6+", "C0H2", "Xx2", "C2H3F3",
           "C5H5N", "C4H4S", "C3H3I", "CH2O2"]
EQUATIONS = ["C3H8 + O2 -> CO2 + H2O", "Fe + O2 -> Fe2O3", "KMnO4 + HCl → KCl + MnCl2 + H2O + Cl2", "H2 + O2 -> NaCl",
             "2 H2 + O2 -> 2 H2O", "H2 + O2 -> H2O", "N2 + H2 <=> NH3", "CH4 + O2 = CO2 + H2O",
             "C6H12O6 + O2 -> CO2 + H2O", "Al + HCl -> AlCl3 + H2", "KClO3 -> KCl + O2", "Cu + HNO3 -> Cu(NO3)2 + NO + H2O",
             "H2 + O2 -> H2O + H2O2", "H2O -> H2O", "", "H2 + -> H2O", "H2 -> O2", "CaCO3 -> CaO + CO2",
             "C2H5OH + O2 -> CO2 + H2O", "Fe2O3 + CO -> Fe + CO2", "P4 + O2 -> P4O10", "NaOH + H2SO4 -> Na2SO4 + H2O",
             "Ca(OH)2 + H3PO4 -> Ca3(PO4)2 + H2O", "CuSO4·5H2O -> CuSO4 + H2O", "Na+ + Cl- -> NaCl", "2 H2 + 0 O2 -> H2O",
             "H2 + Xx -> H2Xx", "H2O2 -> H2O + O2", "C8H18 + O2 -> CO2 + H2O", "NH3 + O2 -> NO + H2O"]
COMPOUNDS = [("CO2", ["O", "C", "oxygen", "carbon", "N", "nitrogen", " O ", "Oxygen"]), ("CH4", ["H", "C", "hydrogen"]),
             ("H2O", ["H", "O", "hydrogen"]), ("C6H12O6", ["C", "H", "O"]), ("CuSO4·5H2O", ["Cu", "copper", "O", "S"]),
             ("Ca(OH)2", ["Ca", "O", "H", "calcium"]), ("Al2(SO4)3", ["Al", "aluminium", "aluminum", "S", "O"]),
             ("NaCl", ["Na", "Cl", "sodium", "chlorine", "Fe", "unobtainium", "o", ""]), ("Xy2O", ["O"]), ("", ["O"]),
             ("H₂O", ["H"])]


def main():
    rng = random.Random(9120)
    nan, inf = math.nan, math.inf
    fixed = [
        # Worked examples and the edge cases of each capability.
        ("delta_g_nonstandard", {"dG0": -33000.0, "T": 298.0, "Q": 100.0}),
        ("delta_g_nonstandard", {"dG0": 5000.0, "T": 350.0, "Q": 0.01}),
        ("delta_g_nonstandard", {"dG0": -33000.0, "T": 298.0, "Q": 1.0}),
        ("delta_g_nonstandard", {"dG0": 0.0, "T": 298.0, "Q": 5.0}),
        ("delta_g_nonstandard", {"dG0": inf, "T": 0.0, "Q": 1.0}),
        ("delta_g_nonstandard", {"dG0": 1.0, "T": 0.0, "Q": -1.0}),
        ("delta_g_nonstandard", {"dG0": 1.0, "T": 10.0, "Q": 0.0}),
        ("delta_g_nonstandard", {"dG0": 1.0, "T": 10.0, "Q": nan}),
        ("delta_g_nonstandard", {"dG0": 1e308, "T": 1e308, "Q": 1e300}),
        ("delta_g_nonstandard", {"dG0": 1e300, "T": 1e-300, "Q": 1e-300}),
        ("delta_g_from_k", {"K": 100000.0, "T": 298.0}),
        ("delta_g_from_k", {"K": 0.25, "T": 400.0}),
        ("delta_g_from_k", {"K": 1.0, "T": 298.0}),
        ("delta_g_from_k", {"K": 0.0, "T": -1.0}),
        ("delta_g_from_k", {"K": 2.0, "T": inf}),
        ("delta_g_from_k", {"K": 5e-324, "T": 1e308}),
        ("delta_g_from_cell_potential", {"n": 2.0, "E": 1.1}),
        ("delta_g_from_cell_potential", {"n": 2.0, "E": -0.76}),
        ("delta_g_from_cell_potential", {"n": 1.5, "E": 0.0}),
        ("delta_g_from_cell_potential", {"n": 0.0, "E": inf}),
        ("delta_g_from_cell_potential", {"n": -2.0, "E": 1.0}),
        ("delta_g_from_cell_potential", {"n": 2.0, "E": nan}),
        ("delta_g_from_cell_potential", {"n": 1e300, "E": 1e300}),
        ("crossover_temperature", {"dH": 178000.0, "dS": 161.0}),
        ("crossover_temperature", {"dH": -50000.0, "dS": -100.0}),
        ("crossover_temperature", {"dH": -50000.0, "dS": 100.0}),
        ("crossover_temperature", {"dH": 50000.0, "dS": 0.0}),
        ("crossover_temperature", {"dH": 0.0, "dS": 100.0}),
        ("crossover_temperature", {"dH": inf, "dS": 1.0}),
        ("crossover_temperature", {"dH": 1.0, "dS": nan}),
        ("crossover_temperature", {"dH": 1e308, "dS": 1e-10}),
        # T = dH / dS underflows to 0.0, and to a subnormal.
        ("crossover_temperature", {"dH": 1e-300, "dS": 1e100}), ("crossover_temperature", {"dH": 1e-300, "dS": 1e10}),
        ("clausius_clapeyron_pressure", {"P1": 3173.0723684210525, "T1": 298.15, "T2": 323.15, "dH": 43900.0}),
        ("clausius_clapeyron_pressure", {"P1": 3173.07, "T1": 298.15, "T2": 323.15, "dH": 43900.0}),
        ("clausius_clapeyron_pressure", {"P1": 3000.0, "T1": 300.0, "T2": 300.0, "dH": 40000.0}),
        ("clausius_clapeyron_pressure", {"P1": 3000.0, "T1": 300.0, "T2": 350.0, "dH": 0.0}),
        ("clausius_clapeyron_pressure", {"P1": 100.0, "T1": 10.0, "T2": 1000.0, "dH": 1.0e7}),
        ("clausius_clapeyron_pressure", {"P1": 100.0, "T1": 1000.0, "T2": 10.0, "dH": 1.0e7}),
        ("clausius_clapeyron_pressure", {"P1": 1e308, "T1": 300.0, "T2": 400.0, "dH": 40000.0}),
        ("clausius_clapeyron_pressure", {"P1": -1.0, "T1": 0.0, "T2": 0.0, "dH": 0.0}),
        ("clausius_clapeyron_enthalpy", {"P1": 13332.236842105263, "T1": 300.0, "P2": 53328.94736842105, "T2": 340.0}),
        ("clausius_clapeyron_enthalpy", {"P1": 13332.2, "T1": 300.0, "P2": 53328.9, "T2": 340.0}),
        ("clausius_clapeyron_enthalpy", {"P1": 1000.0, "T1": 300.0, "P2": 1000.0, "T2": 340.0}),
        ("clausius_clapeyron_enthalpy", {"P1": 2000.0, "T1": 300.0, "P2": 1000.0, "T2": 340.0}),
        ("clausius_clapeyron_enthalpy", {"P1": 2000.0, "T1": 300.0, "P2": 1000.0, "T2": 300.0}),
        ("clausius_clapeyron_enthalpy", {"P1": 2000.0, "T1": 0.0, "P2": 1000.0, "T2": 0.0}),
        ("clausius_clapeyron_enthalpy", {"P1": 2000.0, "T1": 250.00000000000003, "P2": 1000.0, "T2": 250.00000000000006}),
        ("clausius_clapeyron_enthalpy", {"P1": 5e-324, "T1": 300.0, "P2": 1e308, "T2": 300.0000001}),
        ("calorimetry_heat", {"m": 0.05, "c": 4184.0, "T1": 293.15, "T2": 353.15}),
        ("calorimetry_heat", {"m": 0.2, "c": 449.0, "T1": 400.0, "T2": 300.0}),
        ("calorimetry_heat", {"m": 0.2, "c": 449.0, "T1": 300.0, "T2": 300.0}),
        ("calorimetry_heat", {"m": 0.0, "c": 449.0, "T1": 300.0, "T2": 300.0}),
        ("calorimetry_heat", {"m": 1.0, "c": 449.0, "T1": -5.0, "T2": 300.0}),
        ("calorimetry_heat", {"m": 1e200, "c": 1e200, "T1": 1.0, "T2": 300.0}),
        ("combined_gas_final_volume", {"P1": 101325.0, "V1": 0.004, "T1": 300.0, "P2": 202650.0, "T2": 400.0}),
        ("combined_gas_final_volume", {"P1": 101325.0, "V1": 0.002, "T1": 273.0, "P2": 50662.5, "T2": 546.0}),
        ("combined_gas_final_volume", {"P1": 101325.0, "V1": 0.004, "T1": 300.0, "P2": 101325.0, "T2": 300.0}),
        ("combined_gas_final_volume", {"P1": 101325.0, "V1": 0.0, "T1": 300.0, "P2": 101325.0, "T2": -5.0}),
        ("combined_gas_final_volume", {"P1": 1e300, "V1": 1e300, "T1": 300.0, "P2": 101325.0, "T2": 300.0}),
        ("combined_gas_final_volume", {"P1": 1.0, "V1": 1.0, "T1": 1e-200, "P2": 1e-200, "T2": 300.0}),
        ("combined_gas_final_temperature", {"P1": 101325.0, "V1": 0.002, "T1": 300.0, "P2": 202650.0, "V2": 0.0015}),
        ("combined_gas_final_temperature", {"P1": 100000.0, "V1": 0.005, "T1": 290.0, "P2": 150000.0, "V2": 0.004}),
        ("combined_gas_final_temperature", {"P1": 100000.0, "V1": 0.005, "T1": 290.0, "P2": inf, "V2": 0.004}),
        ("combined_gas_final_pressure", {"P1": 101325.0, "V1": 0.003, "T1": 300.0, "V2": 0.0015, "T2": 450.0}),
        ("combined_gas_final_pressure", {"P1": 100000.0, "V1": 0.01, "T1": 300.0, "V2": 0.005, "T2": 330.0}),
        ("combined_gas_final_pressure", {"P1": 1e300, "V1": 1e300, "T1": 1e300, "V2": 1e300, "T2": 300.0}),
        ("charles_final_volume", {"V1": 0.0025, "T1": 298.15, "T2": 348.15}),
        ("charles_final_volume", {"V1": 0.001, "T1": 300.0, "T2": 600.0}),
        ("charles_final_volume", {"V1": 0.001, "T1": -300.0, "T2": 600.0}),
        ("boyle_final_volume", {"P1": 101325.0, "V1": 0.002, "P2": 303975.0}),
        ("boyle_final_volume", {"P1": 100000.0, "V1": 0.005, "P2": 250000.0}),
        ("boyle_final_volume", {"P1": 1e300, "V1": 1e300, "P2": 1.0}),
        ("boyle_final_pressure", {"P1": 101325.0, "V1": 0.004, "V2": 0.001}),
        ("boyle_final_pressure", {"P1": 202650.0, "V1": 0.003, "V2": 0.006}),
        ("boyle_final_pressure", {"P1": 202650.0, "V1": 0.003, "V2": 0.0}),
        ("dalton_mixture", {"moles": [2.0, 1.0, 0.5], "P_total": 354637.5}),
        ("dalton_mixture", {"moles": [2.0, 1.0, 0.5], "P_total": 354638.0}),
        ("dalton_mixture", {"moles": [1.0, 3.0], "P_total": 200000.0}),
        ("dalton_mixture", {"moles": [1.0, 1.0, 1.0], "P_total": 100000.0}),
        ("dalton_mixture", {"moles": [1.0, 0.0], "P_total": 100000.0}),
        ("dalton_mixture", {"moles": [1.0, 2.0, -3.0], "P_total": 100000.0}),
        ("dalton_mixture", {"moles": [-1.0, 2.0], "P_total": 0.0}),
        ("dalton_mixture", {"moles": [1e308, 1e308], "P_total": 100000.0}),
        ("dalton_mixture", {"moles": [1e-320, 1e-320], "P_total": 1e308}),
        ("dalton_mixture", {"moles": [float(k + 1) for k in range(20)], "P_total": 1e5}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 0.1, "k2": 0.05, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 0.1, "k2": 0.1, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 0.1, "k2": 0.10000000000000002, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 0.1, "k2": 0.09999999999999999, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 0.05, "k2": 0.1, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 0.1, "k2": 0.05, "t": 0.0}),
        ("consecutive_first_order", {"A0": 0.0, "k1": 0.1, "k2": 0.05, "t": -1.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 100.0, "k2": 1.0, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 100.0, "k2": 30.0, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 30.0, "k2": 100.0, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 1.0, "k2": 0.001, "t": 720.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 1.0, "k2": 0.001, "t": 1e6}),
        ("consecutive_first_order", {"A0": 1e308, "k1": 10.0, "k2": 1.0, "t": 1e-3}),
        # Little has reacted: C is far below A0 - A and B, and must come out positive and accurate.
        ("consecutive_first_order", {"A0": 1000.0, "k1": 1e-12, "k2": 1e-12, "t": 1.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 1e-9, "k2": 3e-9, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 3e-9, "k2": 1e-9, "t": 10.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 1e-15, "k2": 10.0, "t": 86400.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 10.0, "k2": 1e-15, "t": 86400.0}),
        ("consecutive_first_order", {"A0": 1.0, "k1": 1e-200, "k2": 1e-200, "t": 1.0}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 0.5, "k2": 0.7, "t": 1.5}),
        ("consecutive_first_order", {"A0": 1000.0, "k1": 2e3, "k2": 3e3, "t": 1.0}),
        ("arrhenius_rate_constant", {"A": 1e13, "Ea": 100000.0, "T": 500.0}),
        ("arrhenius_rate_constant", {"A": 1e13, "Ea": 2000000.0, "T": 300.0}),
        ("arrhenius_rate_constant", {"A": 1.0, "Ea": 740.0 * R * 300.0, "T": 300.0}),
        ("arrhenius_rate_constant", {"A": 0.0, "Ea": 100000.0, "T": 298.15}),
        ("arrhenius_rate_constant", {"A": 1e308, "Ea": 1e-300, "T": 1e300}),
        ("arrhenius_k2", {"k1": 0.0012, "T1": 300.0, "T2": 350.0, "Ea": 75000.0}),
        ("arrhenius_k2", {"k1": 0.05, "T1": 298.0, "T2": 318.0, "Ea": 52000.0}),
        ("arrhenius_k2", {"k1": 0.05, "T1": 298.0, "T2": 298.0, "Ea": 52000.0}),
        ("arrhenius_k2", {"k1": 0.05, "T1": 318.0, "T2": 298.0, "Ea": 52000.0}),
        ("arrhenius_k2", {"k1": 1.0, "T1": 300.0, "T2": 3000.0, "Ea": 2000000.0}),
        ("arrhenius_k2", {"k1": 1.0, "T1": 3000.0, "T2": 300.0, "Ea": 2000000.0}),
        ("arrhenius_k2", {"k1": 1.0, "T1": 300.0, "T2": 350.0, "Ea": 0.0}),
        ("activation_energy", {"k1": 0.001, "T1": 300.0, "k2": 0.005, "T2": 320.0}),
        ("activation_energy", {"k1": 0.001, "T1": 300.0, "k2": 0.005, "T2": 300.0}),
        ("activation_energy", {"k1": 0.001, "T1": 0.0, "k2": 0.005, "T2": 0.0}),
        ("activation_energy", {"k1": 0.002, "T1": 300.0, "k2": 0.002, "T2": 320.0}),
        ("activation_energy", {"k1": 0.005, "T1": 300.0, "k2": 0.001, "T2": 320.0}),
        ("activation_energy", {"k1": 1e300, "T1": 300.0, "k2": 1e-300, "T2": 320.0}),
        ("activation_energy", {"k1": 1e-300, "T1": 300.0, "k2": 1e300, "T2": 300.00000000000006}),
        ("buffer_ph", {"Ka": 1.7378e-05, "c_base": 150.0, "c_acid": 100.0}),
        ("buffer_ph", {"Ka": 1.7378008287493764e-05, "c_base": 150.0, "c_acid": 100.0}),
        ("buffer_ph", {"Ka": 1.8e-05, "c_base": 100.0, "c_acid": 200.0}),
        ("buffer_ph", {"Ka": 1.8, "c_base": 100.0, "c_acid": 200.0}),
        ("buffer_ph", {"Ka": 1e-05, "c_base": 3.0, "c_acid": 3.0}),
        ("buffer_ph", {"Ka": 1e-05, "c_base": 1.5, "c_acid": 1.0}),
        ("buffer_ph", {"Ka": 0.0, "c_base": 0.0, "c_acid": 0.0}),
        ("buffer_ph", {"Ka": 1e-5, "c_base": 1.0, "c_acid": 0.0}),
        ("buffer_ph", {"Ka": 1e-5, "c_base": 1e-300, "c_acid": 1e300}),
        ("buffer_ph", {"Ka": 1e-5, "c_base": 1e300, "c_acid": 1e-300}),
        ("common_ion_solubility", {"Ksp": 3.9e-11, "x": 1, "y": 2, "c_common": 100.0, "common": "anion"}),
        ("common_ion_solubility", {"Ksp": 1.8e-10, "x": 1, "y": 1, "c_common": 10.0, "common": "cation"}),
        ("common_ion_solubility", {"Ksp": 9.8e-09, "x": 1, "y": 2, "c_common": 50.0, "common": "cation"}),
        ("common_ion_solubility", {"Ksp": 3.9e-11, "x": 1, "y": 2, "c_common": 237.0, "common": "anion"}),
        ("common_ion_solubility", {"Ksp": 1.8e-10, "x": 1, "y": 1, "c_common": 1e-12, "common": "cation"}),
        ("common_ion_solubility", {"Ksp": 1.8e-10, "x": 1, "y": 1, "c_common": 1e300, "common": "cation"}),
        ("common_ion_solubility", {"Ksp": 1.8e-10, "x": 1, "y": 1, "c_common": 0.0, "common": "cation"}),
        ("common_ion_solubility", {"Ksp": 0.0, "x": 1, "y": 1, "c_common": 0.0, "common": "anion"}),
        ("common_ion_solubility", {"Ksp": 1e-20, "x": 2, "y": 3, "c_common": 10.0, "common": "cation"}),
        ("common_ion_solubility", {"Ksp": 1e-20, "x": 2, "y": 3, "c_common": 10.0, "common": "anion"}),
        ("common_ion_solubility", {"Ksp": 1e-20, "x": 4, "y": 4, "c_common": 10.0, "common": "anion"}),
        ("common_ion_solubility", {"Ksp": 1e-300, "x": 4, "y": 1, "c_common": 1e5, "common": "cation"}),
        ("common_ion_solubility", {"Ksp": 1e300, "x": 1, "y": 1, "c_common": 1.0, "common": "cation"}),
        ("beer_lambert_concentration", {"A": 0.45, "eps": 1250.0, "l": 0.01}),
        ("beer_lambert_concentration", {"A": 0.7165, "eps": 1250.0, "l": 0.01}),
        ("beer_lambert_concentration", {"A": 0.45, "eps": 1250.0, "l": 0.0147}),
        ("beer_lambert_concentration", {"A": 0.45, "eps": 1813.0, "l": 0.01}),
        ("beer_lambert_concentration", {"A": 0.0, "eps": 1250.0, "l": 0.01}),
        ("beer_lambert_concentration", {"A": 0.45, "eps": 1250.0, "l": 0.0}),
        ("beer_lambert_concentration", {"A": 1e300, "eps": 1e-300, "l": 1e-10}),
        ("beer_lambert_absorbance", {"eps": 1500.0, "l": 0.01, "c": 0.02}),
        ("beer_lambert_absorbance", {"eps": 1000.0, "l": 0.01, "c": 1.0}),
        ("beer_lambert_absorbance", {"eps": 1500.0, "l": -0.01, "c": 0.02}),
        ("beer_lambert_absorbance", {"eps": 1e200, "l": 1e200, "c": 1.0}),
        ("beer_lambert_absorbance", {"eps": 1e3, "l": 1.0, "c": 1e3}),
    ]
    fixed += [("degree_of_unsaturation", {"formula": f}) for f in ORGANIC]
    fixed += [("balance_equation", {"equation": e}) for e in EQUATIONS]
    fixed += [("atoms_of_element", {"formula": f, "element": el, "m": m})
              for f, elements in COMPOUNDS for el in elements for m in (0.01,)]
    fixed += [("atoms_of_element", {"formula": "CO2", "element": "Xx", "m": 0.0}),
              ("atoms_of_element", {"formula": "CO2", "element": "O", "m": -1.0}),
              ("atoms_of_element", {"formula": "CO2", "element": "O", "m": 1e308}),
              ("atoms_of_element", {"formula": "CH4", "element": "H", "m": 0.005})]
    cases = [case(k, i) for k, i in fixed]

    def add(key, inputs):
        cases.append(case(key, inputs))

    for _ in range(40):
        add("delta_g_nonstandard", {"dG0": rng.uniform(-3e5, 3e5), "T": rng.uniform(200, 1500), "Q": log_uniform(rng, -15, 15)})
        add("delta_g_from_k", {"K": log_uniform(rng, -30, 30), "T": rng.uniform(200, 1500)})
        add("delta_g_from_cell_potential", {"n": float(rng.randint(1, 6)), "E": rng.uniform(-3, 3)})
        sign = rng.choice([-1.0, 1.0])
        add("crossover_temperature", {"dH": sign * rng.uniform(1e3, 5e5), "dS": sign * rng.uniform(1, 500)})
        T1 = rng.uniform(200, 500)
        add("clausius_clapeyron_pressure", {"P1": log_uniform(rng, 1, 6), "T1": T1, "T2": rng.uniform(200, 500),
                                            "dH": rng.uniform(1e4, 8e4)})
        add("clausius_clapeyron_enthalpy", {"P1": log_uniform(rng, 1, 6), "T1": T1, "P2": log_uniform(rng, 1, 6),
                                            "T2": rng.uniform(200, 500)})
        add("calorimetry_heat", {"m": log_uniform(rng, -4, 2), "c": rng.uniform(100, 5000), "T1": rng.uniform(200, 500),
                                 "T2": rng.uniform(200, 500)})
        for key, (_, names, _) in GAS_LAWS.items():
            values = {n: (rng.uniform(150, 900) if n.startswith("T") else
                          log_uniform(rng, 3, 7) if n.startswith("P") else log_uniform(rng, -5, 0)) for n in names}
            add(key, values)
        add("dalton_mixture", {"moles": [log_uniform(rng, -3, 2) for _ in range(rng.randint(2, 20))],
                               "P_total": log_uniform(rng, 3, 7)})
        add("consecutive_first_order", {"A0": log_uniform(rng, -2, 4), "k1": log_uniform(rng, -4, 1),
                                        "k2": log_uniform(rng, -4, 1), "t": log_uniform(rng, -1, 4)})
        add("arrhenius_rate_constant", {"A": log_uniform(rng, 5, 15), "Ea": rng.uniform(1e4, 3e5), "T": rng.uniform(250, 1500)})
        add("arrhenius_k2", {"k1": log_uniform(rng, -8, 3), "T1": rng.uniform(250, 900), "T2": rng.uniform(250, 900),
                             "Ea": rng.uniform(1e4, 2.5e5)})
        add("activation_energy", {"k1": log_uniform(rng, -8, 3), "T1": rng.uniform(250, 900), "k2": log_uniform(rng, -8, 3),
                                  "T2": rng.uniform(250, 900)})
        add("common_ion_solubility", {"Ksp": log_uniform(rng, -50, -4), "x": rng.randint(1, 4), "y": rng.randint(1, 4),
                                      "c_common": log_uniform(rng, -3, 4), "common": rng.choice(["cation", "anion"])})
        add("buffer_ph", {"Ka": log_uniform(rng, -12, -1), "c_base": log_uniform(rng, 0, 3), "c_acid": log_uniform(rng, 0, 3)})
        add("beer_lambert_concentration", {"A": rng.uniform(0.01, 2.5), "eps": log_uniform(rng, 1, 4),
                                           "l": rng.choice([0.001, 0.005, 0.01, 0.02, 0.1])})
        add("beer_lambert_absorbance", {"eps": log_uniform(rng, 1, 4), "l": rng.choice([0.001, 0.01, 0.1]),
                                        "c": log_uniform(rng, -4, 1)})
    write_tables(cases, TABLES)


if __name__ == "__main__":
    main()
