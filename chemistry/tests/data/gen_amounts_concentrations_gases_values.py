"""Writes the answer tables of the amount, molar-mass, molecular-formula, percent-yield,
concentration, colligative, gas and Nernst capabilities (stoichiometry_amounts, solutions_concentrations,
gases_mixtures_molar_mass, electrochemistry_nernst): answers computed by CPython operation by
operation as the capabilities compute them, for the C++ steps to match bit for bit, in the format
procedure_reference.py describes. Run with python3 from this folder."""
import math
import random
import re

from gen_toolkit_text import (balanced_equation, species_name, formula_mass, formula_mass_check, parse_formula,
                              parse_formula_lenient)
from procedure_reference import (check_positive, species_position, ATM_PA, AVOGADRO, FARADAY, GAS_CONSTANT_R, PI, formula_from_counts, log_uniform,
                                 mole_fraction, relative_residual, require_finite_inputs, require_positive_inputs,
                                 run_case, theoretical_yield, write_tables)


# ---- compute steps and checks

def particles_from_moles(n):
    require_positive_inputs({"n": n})
    return {"N": n * AVOGADRO}


def particles_from_mass(formula, m):
    require_positive_inputs({"m": m})
    M_g = formula_mass(formula)
    M = M_g / 1000.0
    n = m / M
    return {"N": n * AVOGADRO, "n": n}


def moles_from_particles(N):
    require_positive_inputs({"N": N})
    return check_positive({"n": N / AVOGADRO})


def moles_from_mass(formula, m):
    require_positive_inputs({"m": m})
    M_g = formula_mass(formula)
    n = m / (M_g / 1000.0)
    return {"n": n, "N": n * AVOGADRO, "M": M_g / 1000.0}


def molar_mass(formula):
    M_g = formula_mass(formula)
    return {"M": M_g / 1000.0, "M_g": M_g}


def molecular_formula(empirical, M):
    require_positive_inputs({"M": M})
    counts = parse_formula(empirical)
    order = []
    for s in re.findall("[A-Z][a-z]?", empirical):
        if s not in order:
            order.append(s)
    M_emp = formula_mass(empirical) / 1000.0
    ratio = M / M_emp
    n = round(ratio)
    if n < 1 or 0.02 * n < abs(ratio - n):
        raise ValueError(f"the molar mass is {ratio:.3f} times the empirical formula mass, not a whole multiple")
    scaled = {s: c * n for s, c in counts.items()}
    return {"multiple": float(n), "formula": formula_from_counts(order, scaled)}


def molecular_formula_check(i, o):
    m = o["multiple"]
    if not (m == round(m)):
        return 1.0
    if not (abs(i["M"] / (formula_mass_check(i["empirical"]) / 1000.0) - m) <= 0.02 * m):
        return 1.0
    expected = {s: c * int(m) for s, c in parse_formula_lenient(i["empirical"]).items()}
    return 0.0 if parse_formula_lenient(o["formula"]) == expected else 1.0


def percent_yield(equation, reactant, m, product, actual):
    require_positive_inputs({"m": m, "actual": actual})
    theoretical_mass = theoretical_yield(equation, reactant, m, product)["product_mass"]
    return {"percent_yield": 100.0 * actual / theoretical_mass, "theoretical_mass": theoretical_mass}


def percent_yield_check(i, o):
    coefficients, species, _ = balanced_equation(i["equation"])
    fraction = o["percent_yield"] / 100.0
    n_r = i["m"] * 1000.0 / formula_mass_check(species_name(i["reactant"]))
    n_p = n_r * coefficients[species_position(species, species_name(i["product"]))] / coefficients[species_position(species, species_name(i["reactant"]))]
    theoretical = n_p * formula_mass_check(species_name(i["product"])) / 1000.0
    return relative_residual(fraction * theoretical, i["actual"])


def molarity_from_mass(formula, m, V):
    require_positive_inputs({"m": m, "V": V})
    M = formula_mass(formula) / 1000.0
    c = (m / M) / V
    return {"c": c, "c_molL": c / 1000.0}


def molality(formula, m_solute, m_solvent):
    require_positive_inputs({"m_solute": m_solute, "m_solvent": m_solvent})
    M = formula_mass(formula) / 1000.0
    return {"b": (m_solute / M) / m_solvent}


def osmotic_pressure(i, c, T):
    require_positive_inputs({"i": i, "c": c, "T": T})
    return check_positive({"Pi": ((i * c) * GAS_CONSTANT_R) * T, "Pi_atm": (((i * c) * GAS_CONSTANT_R) * T) / ATM_PA})


def molar_mass_from_osmotic_pressure(m, V, Pi, T, i):
    require_positive_inputs({"m": m, "V": V, "Pi": Pi, "T": T, "i": i})
    M = (((i * m) * GAS_CONSTANT_R) * T) / (Pi * V)
    return check_positive({"M": M, "M_g": M * 1000.0})


def molar_mass_from_freezing_point(m_solute, m_solvent, K, dT, i):
    require_positive_inputs({"m_solute": m_solute, "m_solvent": m_solvent, "K": K, "dT": dT, "i": i})
    M = ((i * K) * m_solute) / (dT * m_solvent)
    return check_positive({"M": M, "M_g": M * 1000.0})


def partial_pressure(x, P_total):
    require_positive_inputs({"P_total": P_total})
    if not (0 < x <= 1):
        raise ValueError("a mole fraction lies between 0 and 1")
    return check_positive({"p": x * P_total})


def molar_mass_from_gas_sample(m, V, P, T):
    require_positive_inputs({"m": m, "V": V, "P": P, "T": T})
    M = ((m * GAS_CONSTANT_R) * T) / (P * V)
    return check_positive({"M": M, "M_g": M * 1000.0})


def molar_mass_from_gas_density(rho, P, T):
    require_positive_inputs({"rho": rho, "P": P, "T": T})
    M = ((rho * GAS_CONSTANT_R) * T) / P
    return check_positive({"M": M, "M_g": M * 1000.0})


def mean_speed(formula, T):
    require_positive_inputs({"T": T})
    X = (8 * GAS_CONSTANT_R) * T
    mass = formula_mass(formula)
    M = (PI * mass) / 1000.0
    return {"u_mean": math.sqrt(X / M)}


def nernst_potential(E0, n, Q, T):
    require_positive_inputs({"n": n, "Q": Q, "T": T})
    require_finite_inputs({"E0": E0})
    return {"E": E0 - ((GAS_CONSTANT_R * T) / (n * FARADAY)) * math.log(Q)}


def nernst_check(i, o):
    s = (o["E"] - i["E0"]) + ((GAS_CONSTANT_R * i["T"]) / (i["n"] * FARADAY)) * math.log(i["Q"])
    return float(abs(s) / max(1.0, abs(i["E0"])))


R = relative_residual
CAPABILITIES = {
    "particles_from_moles": (particles_from_moles, ["n"], lambda i, o: R(o["N"] / AVOGADRO, i["n"])),
    "particles_from_mass": (particles_from_mass, ["formula", "m"],
                            lambda i, o: R(o["N"], ((i["m"] * 1000.0) / formula_mass_check(i["formula"])) * AVOGADRO)),
    "moles_from_particles": (moles_from_particles, ["N"], lambda i, o: R(o["n"] * AVOGADRO, i["N"])),
    "moles_from_mass": (moles_from_mass, ["formula", "m"],
                        lambda i, o: R((o["n"] * formula_mass_check(i["formula"])) / 1000.0, i["m"])),
    "molar_mass": (molar_mass, ["formula"],
                   lambda i, o: max(R(o["M_g"], formula_mass_check(i["formula"])),
                                    R(o["M"] * 1000.0, formula_mass_check(i["formula"])))),
    "molecular_formula": (molecular_formula, ["empirical", "M"], molecular_formula_check),
    "percent_yield": (percent_yield, ["equation", "reactant", "m", "product", "actual"], percent_yield_check),
    "mole_fraction": (lambda *a: check_positive(mole_fraction(*a)), ["formula_solute", "m_solute", "formula_solvent", "m_solvent"],
                      lambda i, o: max(R(o["x_solute"] / o["x_solvent"],
                                         (i["m_solute"] / formula_mass_check(i["formula_solute"]))
                                         / (i["m_solvent"] / formula_mass_check(i["formula_solvent"]))),
                                       R(o["x_solute"] + o["x_solvent"], 1.0))),
    "molarity_from_mass": (molarity_from_mass, ["formula", "m", "V"],
                           lambda i, o: R(((o["c"] * i["V"]) * formula_mass_check(i["formula"])) / 1000.0, i["m"])),
    "molality": (molality, ["formula", "m_solute", "m_solvent"],
                 lambda i, o: R(((o["b"] * i["m_solvent"]) * formula_mass_check(i["formula"])) / 1000.0, i["m_solute"])),
    "osmotic_pressure": (osmotic_pressure, ["i", "c", "T"],
                         lambda i, o: R(o["Pi"], ((i["i"] * i["c"]) * GAS_CONSTANT_R) * i["T"])),
    "molar_mass_from_osmotic_pressure": (molar_mass_from_osmotic_pressure, ["m", "V", "Pi", "T", "i"],
                                         lambda i, o: R((o["M"] * i["Pi"]) * i["V"],
                                                        ((i["i"] * i["m"]) * GAS_CONSTANT_R) * i["T"])),
    "molar_mass_from_freezing_point": (molar_mass_from_freezing_point, ["m_solute", "m_solvent", "K", "dT", "i"],
                                       lambda i, o: R((o["M"] * i["dT"]) * i["m_solvent"], (i["i"] * i["K"]) * i["m_solute"])),
    "partial_pressure": (partial_pressure, ["x", "P_total"], lambda i, o: R(o["p"], i["x"] * i["P_total"])),
    "molar_mass_from_gas_sample": (molar_mass_from_gas_sample, ["m", "V", "P", "T"],
                                   lambda i, o: R((o["M"] * i["P"]) * i["V"], (i["m"] * GAS_CONSTANT_R) * i["T"])),
    "molar_mass_from_gas_density": (molar_mass_from_gas_density, ["rho", "P", "T"],
                                    lambda i, o: R(o["M"] * i["P"], (i["rho"] * GAS_CONSTANT_R) * i["T"])),
    "mean_speed": (mean_speed, ["formula", "T"],
                   lambda i, o: R(((o["u_mean"] ** 2 * PI) * formula_mass_check(i["formula"])) / 1000.0,
                                  (8 * GAS_CONSTANT_R) * i["T"])),
    "nernst_potential": (nernst_potential, ["E0", "n", "Q", "T"], nernst_check),
}


TABLES = {key: ("stoichiometry_amounts" if key in ("particles_from_moles", "particles_from_mass",
                                                   "moles_from_particles", "moles_from_mass", "molar_mass",
                                                   "molecular_formula", "percent_yield")
                else "gases_mixtures_molar_mass" if key in ("partial_pressure", "molar_mass_from_gas_sample",
                                                            "molar_mass_from_gas_density", "mean_speed")
                else "electrochemistry_nernst" if key == "nernst_potential"
                else "solutions_concentrations")
          for key in CAPABILITIES}


def case(key, inputs):
    return run_case(key, CAPABILITIES[key], inputs)


FORMULAS = ["H2O", "CO2", "NaCl", "C6H12O6", "CaCO3", "Ca(OH)2", "CuSO4·5H2O", "C2H5OH", "NH3", "He", "O2",
            "Al2(SO4)3", "Fe2O3", "KMnO4", "C12H22O11", "H₂SO₄", "(NH4)3PO4", "Mg(NO3)2·6H2O"]
EQUATIONS = [("CaCO3 -> CaO + CO2", "CaCO3", "CaO"), ("N2 + H2 -> NH3", "H2", "NH3"),
             ("CH4 + O2 -> CO2 + H2O", "CH4", "CO2"), ("Fe2O3 + CO -> Fe + CO2", "Fe2O3", "Fe"),
             ("C3H8 + O2 -> CO2 + H2O", "O2", "H2O"), ("Al + O2 -> Al2O3", "Al", "Al2O3")]


def main():
    rng = random.Random(1407)
    cases = []
    fixed = [
        ("particles_from_moles", {"n": 0.25}), ("particles_from_moles", {"n": 1e308}),
        ("moles_from_particles", {"N": 3.01e23}), ("moles_from_particles", {"N": 5e-324}),
        ("particles_from_mass", {"formula": "CO2", "m": 0.01}), ("particles_from_mass", {"formula": "Xy", "m": 0.0}),
        ("particles_from_mass", {"formula": "CO2+", "m": 1.0}),
        ("moles_from_mass", {"formula": "H2O", "m": 0.036}), ("moles_from_mass", {"formula": "  ", "m": 1.0}),
        ("molar_mass", {"formula": "H2O"}), ("molar_mass", {"formula": "CuSO4·5H2O"}),
        ("molecular_formula", {"empirical": "CH2O", "M": 0.18016}), ("molecular_formula", {"empirical": "CH2O", "M": 0.1}),
        ("molecular_formula", {"empirical": "CH2O", "M": 0.012}), ("molecular_formula", {"empirical": "CH", "M": 0.07811}),
        ("molecular_formula", {"empirical": "Ca(OH)2", "M": 0.14819}), ("molecular_formula", {"empirical": "HO", "M": 0.034}),
        ("molecular_formula", {"empirical": "CuSO4·5H2O", "M": 0.4994}), ("molecular_formula", {"empirical": "Xy", "M": -1.0}),
        ("molecular_formula", {"empirical": "H", "M": 1e307}),
        ("percent_yield", {"equation": "CaCO3 -> CaO + CO2", "reactant": "CaCO3", "m": 0.1, "product": "CaO", "actual": 0.05}),
        ("percent_yield", {"equation": "CaCO3 -> CaO + CO2", "reactant": "CO2", "m": 0.1, "product": "CaO", "actual": 0.05}),
        ("percent_yield", {"equation": "CaCO3 -> CaO + CO2", "reactant": "CaCO3", "m": 0.0, "product": "CaO", "actual": 0.0}),
        ("mole_fraction", {"formula_solute": "C6H12O6", "m_solute": 0.02, "formula_solvent": "H2O", "m_solvent": 0.1}),
        ("mole_fraction", {"formula_solute": "H2O", "m_solute": 5e-324, "formula_solvent": "H2O", "m_solvent": 1.0}),
        ("mole_fraction", {"formula_solute": "H2O", "m_solute": 5e-324, "formula_solvent": "H2O", "m_solvent": 5e-324}),
        ("mole_fraction", {"formula_solute": "H2O", "m_solute": 1e20, "formula_solvent": "H2O", "m_solvent": 1.0}),
        ("mole_fraction", {"formula_solute": "H2O", "m_solute": 2.5e7, "formula_solvent": "H2O", "m_solvent": 1.0}),
        ("molarity_from_mass", {"formula": "NaCl", "m": 0.00585, "V": 0.00025}),
        ("molarity_from_mass", {"formula": "NaCl", "m": 1e300, "V": 1e-300}),
        ("molality", {"formula": "NaCl", "m_solute": 0.01, "m_solvent": 0.5}),
        ("osmotic_pressure", {"i": 1.0, "c": 100.0, "T": 298.15}), ("osmotic_pressure", {"i": 0.5, "c": 1.0, "T": 300.0}),
        ("molar_mass_from_osmotic_pressure", {"m": 0.001, "V": 0.0001, "Pi": 333.30592105263156, "T": 298.15, "i": 1.0}),
        ("molar_mass_from_osmotic_pressure", {"m": 1.0, "V": 1e-200, "Pi": 1e-200, "T": 300.0, "i": 1.0}),
        ("molar_mass_from_freezing_point", {"m_solute": 0.002, "m_solvent": 0.1, "K": 1.86, "dT": 0.372, "i": 1.0}),
        ("molar_mass_from_freezing_point", {"m_solute": 0.002, "m_solvent": 0.1, "K": 1.86, "dT": -0.372, "i": 1.0}),
        ("partial_pressure", {"x": 0.21, "P_total": 101325.0}), ("partial_pressure", {"x": 1.0, "P_total": 101325.0}),
        ("partial_pressure", {"x": 1.5, "P_total": 0.0}), ("partial_pressure", {"x": 0.0, "P_total": 1.0}),
        ("molar_mass_from_gas_sample", {"m": 0.001, "V": 0.0005, "P": 101325.0, "T": 300.0}),
        ("molar_mass_from_gas_sample", {"m": 1.0, "V": 1e-200, "P": 1e-200, "T": 300.0}),
        ("molar_mass_from_gas_density", {"rho": 1.25, "P": 101325.0, "T": 273.0}),
        ("mean_speed", {"formula": "CO2", "T": 300.0}), ("mean_speed", {"formula": "Xy", "T": 0.0}),
        ("nernst_potential", {"E0": 1.1, "n": 2.0, "Q": 0.01, "T": 298.0}),
        ("nernst_potential", {"E0": 0.8, "n": 1.0, "Q": 50.0, "T": 310.0}),
        ("nernst_potential", {"E0": 1.1, "n": 2.0, "Q": 1.0, "T": 298.0}),
        ("nernst_potential", {"E0": -0.76, "n": 2.0, "Q": 0.001, "T": 298.15}),
        ("nernst_potential", {"E0": 0.5, "n": 1e-300, "Q": 10.0, "T": 1e300}),
    ]
    for key, inputs in fixed:
        cases.append(case(key, inputs))
    # Ratios that fall exactly on a half: ties round to the even whole number.
    M_emp = formula_mass("CH2O") / 1000.0
    for half in (24.5, 25.5, 26.5):
        M = half * M_emp
        if M / M_emp == half:
            cases.append(case("molecular_formula", {"empirical": "CH2O", "M": M}))

    for _ in range(25):
        f, g = rng.choice(FORMULAS), rng.choice(FORMULAS)
        cases.append(case("particles_from_moles", {"n": log_uniform(rng, -6, 4)}))
        cases.append(case("particles_from_mass", {"formula": f, "m": log_uniform(rng, -6, 2)}))
        cases.append(case("moles_from_particles", {"N": log_uniform(rng, 15, 27)}))
        cases.append(case("moles_from_mass", {"formula": f, "m": log_uniform(rng, -6, 2)}))
        cases.append(case("molar_mass", {"formula": f}))
        cases.append(case("molecular_formula", {"empirical": rng.choice(["CH2O", "CH", "CH2", "HO", "NO2", "C2H5", "P2O5"]),
                                                "M": log_uniform(rng, -2, 0)}))
        equation, reactant, product = rng.choice(EQUATIONS)
        cases.append(case("percent_yield", {"equation": equation, "reactant": reactant, "m": log_uniform(rng, -4, 1),
                                            "product": product, "actual": log_uniform(rng, -4, 1)}))
        cases.append(case("mole_fraction", {"formula_solute": f, "m_solute": log_uniform(rng, -4, 0),
                                            "formula_solvent": g, "m_solvent": log_uniform(rng, -3, 1)}))
        cases.append(case("molarity_from_mass", {"formula": f, "m": log_uniform(rng, -5, -1), "V": log_uniform(rng, -5, -2)}))
        cases.append(case("molality", {"formula": f, "m_solute": log_uniform(rng, -5, -1), "m_solvent": log_uniform(rng, -2, 1)}))
        cases.append(case("osmotic_pressure", {"i": rng.choice([1.0, 2.0, 3.0, 1.8]), "c": log_uniform(rng, -2, 3),
                                               "T": rng.uniform(250.0, 400.0)}))
        cases.append(case("molar_mass_from_osmotic_pressure", {"m": log_uniform(rng, -5, -2), "V": log_uniform(rng, -5, -2),
                                                               "Pi": log_uniform(rng, 1, 5), "T": rng.uniform(250.0, 400.0),
                                                               "i": rng.choice([1.0, 2.0])}))
        cases.append(case("molar_mass_from_freezing_point", {"m_solute": log_uniform(rng, -4, -1), "m_solvent": log_uniform(rng, -2, 0),
                                                             "K": rng.uniform(0.5, 40.0), "dT": log_uniform(rng, -2, 1),
                                                             "i": rng.choice([1.0, 2.0, 0.5])}))
        cases.append(case("partial_pressure", {"x": rng.uniform(0.0, 1.2), "P_total": log_uniform(rng, 3, 7)}))
        cases.append(case("molar_mass_from_gas_sample", {"m": log_uniform(rng, -4, -1), "V": log_uniform(rng, -4, -2),
                                                         "P": log_uniform(rng, 4, 6), "T": rng.uniform(200.0, 600.0)}))
        cases.append(case("molar_mass_from_gas_density", {"rho": log_uniform(rng, -1, 1), "P": log_uniform(rng, 4, 6),
                                                          "T": rng.uniform(200.0, 600.0)}))
        cases.append(case("mean_speed", {"formula": f, "T": rng.uniform(50.0, 3000.0)}))
        cases.append(case("nernst_potential", {"E0": rng.uniform(-3.0, 3.0), "n": float(rng.randint(1, 6)),
                                               "Q": log_uniform(rng, -10, 10), "T": rng.uniform(250.0, 400.0)}))

    write_tables(cases, TABLES)


if __name__ == "__main__":
    main()
