"""Writes the answer tables of the van 't Hoff, theoretical-yield, formation-enthalpy, solute-mass,
Raoult, van der Waals and rms-speed capabilities (equilibrium_vant_hoff, stoichiometry_yield,
thermochemistry_formation, solutions_preparation_vapor, gases_real_gas_speed): answers computed by
CPython operation by operation as the capabilities compute them, for the C++ steps to match bit for
bit, in the format procedure_reference.py describes. Run with python3 from this folder."""
import math
import random

from gen_toolkit_text import balanced_equation, species_name, formula_mass, formula_mass_check, require_balanced
from procedure_reference import (check_positive, exp_in_range, exp_or_infinity, species_position, ATM_PA, GAS_CONSTANT_R, log_uniform, mole_fraction,
                                 relative_residual, require_finite_inputs, require_positive_inputs, run_case,
                                 runtime_fsum, runtime_sum, theoretical_yield, write_tables)


# ---- compute steps and their self-checks

def vant_hoff_k2(K1, T1, T2, dH):
    require_positive_inputs({"K1": K1, "T1": T1, "T2": T2})
    require_finite_inputs({"dH": dH})
    lnK1 = math.log(K1)
    lnK2 = lnK1 - (dH / GAS_CONSTANT_R) * (1 / T2 - 1 / T1)
    K2 = exp_in_range(lnK2)
    return {"K2": K2, "lnK2": lnK2}


def vant_hoff_check(i, o):
    return float(abs((o["lnK2"] - math.log(i["K1"])) + (i["dH"] / GAS_CONSTANT_R) * (1 / i["T2"] - 1 / i["T1"])))


def theoretical_yield_check(i, o):
    def check(coefficients, species, n_reactants):
        mass = o["product_mass"]
        n_r = i["m"] * 1000.0 / formula_mass_check(species_name(i["reactant"]))
        n_p = n_r * coefficients[species_position(species, species_name(i["product"]))] / coefficients[species_position(species, species_name(i["reactant"]))]
        expected = n_p * formula_mass_check(species_name(i["product"])) / 1000.0
        return relative_residual(mass, expected)
    return float(check(*balanced_equation(i["equation"])))


def formation_terms(coefficients, values, n_reactants):
    return [c * v if n_reactants <= k else (-c) * v for k, (c, v) in enumerate(zip(coefficients, values))]


def reaction_enthalpy(equation, values):
    coefficients, species, n_reactants = require_balanced(equation)
    if len(values) != len(species):
        raise ValueError("give one value per species in the order written (" + ", ".join(species) + ")")
    s = runtime_fsum(formation_terms(coefficients, values, n_reactants))
    return {"dH": s * 1000.0, "dH_kJ": s}


def reaction_enthalpy_check(i, o):
    def check(coefficients, species, n_reactants):
        x = o["dH"] / 1000.0
        s = runtime_fsum(formation_terms(coefficients, i["values"], n_reactants))
        scale = max(1.0, runtime_sum([abs(v) for v in i["values"]]))
        return abs(x - s) / scale
    return float(check(*require_balanced(i["equation"])))


def solute_mass(formula, c, V):
    require_positive_inputs({"c": c, "V": V})
    amount = c * V
    M_g = formula_mass(formula)
    m = amount * M_g / 1000.0
    return check_positive({"m": m, "m_g": m * 1000.0})


def solute_mass_check(i, o):
    return relative_residual(o["m"], i["c"] * i["V"] * formula_mass_check(i["formula"]) / 1000.0)


def raoult(formula_solute, m_solute, formula_solvent, m_solvent, P0):
    require_positive_inputs({"P0": P0})
    x = mole_fraction(formula_solute, m_solute, formula_solvent, m_solvent)["x_solvent"]
    return check_positive({"P": x * P0, "dP": (1 - x) * P0})


def raoult_check(i, o):
    n_solvent = i["m_solvent"] / formula_mass_check(i["formula_solvent"])
    n_solute = i["m_solute"] / formula_mass_check(i["formula_solute"])
    return relative_residual(o["P"], (i["P0"] * n_solvent) / (n_solvent + n_solute))


NO_POSITIVE_PRESSURE = ("the van der Waals equation gives no positive pressure at this volume and temperature: "
                        "the gas would condense")


def van_der_waals(n, V, T, a, b):
    require_positive_inputs({"n": n, "V": V, "T": T, "a": a, "b": b})
    if V <= n * b:
        raise ValueError("the volume must exceed n*b (the excluded volume)")
    P = ((n * GAS_CONSTANT_R) * T) / (V - (n * b)) - ((a * n) * n) / (V * V)
    if P <= 0:
        raise ValueError(NO_POSITIVE_PRESSURE)
    P_ideal = ((n * GAS_CONSTANT_R) * T) / V
    return {"P": P, "P_ideal": P_ideal, "P_atm": P / ATM_PA}


def van_der_waals_check(i, o):
    n, V = i["n"], i["V"]
    lhs = (o["P"] + (i["a"] * n ** 2) / V ** 2) * (V - n * i["b"])
    return relative_residual(lhs, (n * GAS_CONSTANT_R) * i["T"])


def rms_speed(formula, T):
    require_positive_inputs({"T": T})
    X = (3 * GAS_CONSTANT_R) * T
    M = formula_mass(formula) / 1000.0
    return {"u_rms": math.sqrt(X / M)}


def rms_speed_check(i, o):
    mass = formula_mass_check(i["formula"])
    return relative_residual((o["u_rms"] ** 2 * mass) / 1000.0, (3 * GAS_CONSTANT_R) * i["T"])


CAPABILITIES = {
    "vant_hoff_k2": (vant_hoff_k2, ["K1", "T1", "T2", "dH"], vant_hoff_check),
    "theoretical_yield": (theoretical_yield, ["equation", "reactant", "m", "product"], theoretical_yield_check),
    "reaction_enthalpy_from_formation": (reaction_enthalpy, ["equation", "values"], reaction_enthalpy_check),
    "solute_mass_for_solution": (solute_mass, ["formula", "c", "V"], solute_mass_check),
    "raoult_vapor_pressure": (raoult, ["formula_solute", "m_solute", "formula_solvent", "m_solvent", "P0"],
                              raoult_check),
    "van_der_waals_pressure": (van_der_waals, ["n", "V", "T", "a", "b"], van_der_waals_check),
    "rms_speed": (rms_speed, ["formula", "T"], rms_speed_check),
}


TABLES = {"vant_hoff_k2": "equilibrium_vant_hoff", "theoretical_yield": "stoichiometry_yield",
          "reaction_enthalpy_from_formation": "thermochemistry_formation",
          "solute_mass_for_solution": "solutions_preparation_vapor",
          "raoult_vapor_pressure": "solutions_preparation_vapor", "van_der_waals_pressure": "gases_real_gas_speed",
          "rms_speed": "gases_real_gas_speed"}


def case(key, inputs):
    return run_case(key, CAPABILITIES[key], inputs)


FORMULAS = ["H2O", "NaCl", "C6H12O6", "C12H22O11", "CO2", "N2", "O2", "He", "CH4", "NH3", "SF6", "UF6",
            "CuSO4·5H2O", "Ca(OH)2", "Al2(SO4)3", "C2H5OH", "KMnO4", "H₂O", "Fe2O3", "C6H6"]
EQUATIONS = [
    ("CH4 + O2 -> CO2 + H2O", ["CH4", "O2"], ["CO2", "H2O"]),
    ("N2 + H2 -> NH3", ["N2", "H2"], ["NH3"]),
    ("Fe2O3 + CO -> Fe + CO2", ["Fe2O3", "CO"], ["Fe", "CO2"]),
    ("C3H8 + O2 -> CO2 + H2O", ["C3H8", "O2"], ["CO2", "H2O"]),
    ("KClO3 -> KCl + O2", ["KClO3"], ["KCl", "O2"]),
    ("Al + HCl -> AlCl3 + H2", ["Al", "HCl"], ["AlCl3", "H2"]),
    ("C6H12O6 + O2 -> CO2 + H2O", ["C6H12O6", "O2"], ["CO2", "H2O"]),
]
BALANCED = [
    ("CH4 + 2 O2 -> CO2 + 2 H2O", 4),
    ("2 H2 + O2 -> 2 H2O", 3),
    ("H2 + 1/2 O2 -> H2O", 3),
    ("CaCO3 -> CaO + CO2", 3),
    ("C3H8 + 5 O2 -> 3 CO2 + 4 H2O", 4),
    ("N2 + 3 H2 -> 2 NH3", 3),
    ("4 NH3 + 5 O2 -> 4 NO + 6 H2O", 4),
]


def main():
    rng = random.Random(2613)
    nan, inf = math.nan, math.inf
    fixed = [
        # Worked examples and the edge cases of the capabilities.
        ("vant_hoff_k2", {"K1": 1.8e-05, "T1": 298.0, "T2": 350.0, "dH": 50000.0}),
        ("vant_hoff_k2", {"K1": 0.5, "T1": 400.0, "T2": 500.0, "dH": -92000.0}),
        ("vant_hoff_k2", {"K1": 3.0, "T1": 300.0, "T2": 300.0, "dH": 50000.0}),
        ("vant_hoff_k2", {"K1": 3.0, "T1": 300.0, "T2": 350.0, "dH": 0.0}),
        ("vant_hoff_k2", {"K1": 1.0, "T1": 300.0, "T2": 350.0, "dH": 50000.0}),
        ("vant_hoff_k2", {"K1": 1.0, "T1": 300.0, "T2": 200.0, "dH": -4000000.0}),
        ("vant_hoff_k2", {"K1": 1.0, "T1": 200.0, "T2": 300.0, "dH": -4000000.0}),
        ("vant_hoff_k2", {"K1": 0.0, "T1": -5.0, "T2": 0.0, "dH": inf}),
        ("vant_hoff_k2", {"K1": 1.0, "T1": -5.0, "T2": 0.0, "dH": inf}),
        ("vant_hoff_k2", {"K1": 1.0, "T1": 5.0, "T2": 0.0, "dH": 1.0}),
        ("vant_hoff_k2", {"K1": 1.0, "T1": 5.0, "T2": 6.0, "dH": inf}),
        ("vant_hoff_k2", {"K1": 1.0, "T1": 5.0, "T2": 6.0, "dH": nan}),
        ("vant_hoff_k2", {"K1": nan, "T1": 5.0, "T2": 6.0, "dH": 1.0}),
        ("vant_hoff_k2", {"K1": 1.0, "T1": 1e300, "T2": 1e-300, "dH": 1e300}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "m": 0.016, "product": "CO2"}),
        ("theoretical_yield", {"equation": "nonsense", "reactant": "CH4", "m": 0.0, "product": "CO2"}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "m": -1.0, "product": "CO2"}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CO2", "m": 1.0, "product": "CO2"}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "H2O", "m": 1.0, "product": "CO2"}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "m": 1.0, "product": "O2"}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "Fe", "m": 1.0, "product": "CO2"}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "Fe", "m": 1.0, "product": "Cu"}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "m": 1.0, "product": "Cu"}),
        ("theoretical_yield", {"equation": "H2 + O2 -> NaCl", "reactant": "Fe", "m": 1.0, "product": "Cu"}),
        ("theoretical_yield", {"equation": "CH4 -> CO2", "reactant": "CH4", "m": 1.0, "product": "CO2"}),
        ("theoretical_yield", {"equation": "CH4 + O2", "reactant": "CH4", "m": 1.0, "product": "CO2"}),
        ("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "m": 1e306, "product": "CO2"}),
        ("reaction_enthalpy_from_formation", {"equation": "CH4 + 2 O2 -> CO2 + 2 H2O",
                                              "values": [-74.8, 0.0, -393.5, -285.8]}),
        ("reaction_enthalpy_from_formation", {"equation": "CH4 + O2 -> CO2 + H2O",
                                              "values": [-74.8, 0.0, -393.5, -285.8]}),
        ("reaction_enthalpy_from_formation", {"equation": "CH4 + 2 O2 -> CO2 + 2 H2O", "values": [-74.8, 0.0, -393.5]}),
        ("reaction_enthalpy_from_formation", {"equation": "H2 + 1/2 O2 -> H2O", "values": [0.0, 0.0, -285.8]}),
        ("reaction_enthalpy_from_formation", {"equation": "CH4 + 2 O2 -> CO2 + 2 H2O", "values": [0.0, 0.0, 0.0, 0.0]}),
        ("reaction_enthalpy_from_formation", {"equation": "2 CH4 + 4 O2 -> 2 CO2 + 4 H2O",
                                              "values": [-74.8, 0.0, -393.5, -285.8]}),
        ("reaction_enthalpy_from_formation", {"equation": "CH4 + 2 O2 -> CO2 + 2 H2O",
                                              "values": [0.0, 1e308, 0.0, 1e308]}),
        ("reaction_enthalpy_from_formation", {"equation": "CH4 + 2 O2 -> CO2 + 2 H2O",
                                              "values": [0.0, 0.0, 0.0, 1e308]}),
        ("reaction_enthalpy_from_formation", {"equation": "CH4 + 2 O2 -> CO2 + 2 H2O",
                                              "values": [0.0, 0.0, 1e308, 1e308]}),
        ("reaction_enthalpy_from_formation", {"equation": "CH4 + 2 O2 -> CO2 + 2 H2O",
                                              "values": [0.0, 0.0, 1e306, 1e300]}),
        ("reaction_enthalpy_from_formation", {"equation": "-> H2O", "values": [0.0, 1.0]}),
        ("solute_mass_for_solution", {"formula": "NaCl", "c": 100.0, "V": 0.00025}),
        ("solute_mass_for_solution", {"formula": "NaCl", "c": 0.0, "V": 0.0}),
        ("solute_mass_for_solution", {"formula": "", "c": 1.0, "V": -1.0}),
        ("solute_mass_for_solution", {"formula": "", "c": 1.0, "V": 1.0}),
        ("solute_mass_for_solution", {"formula": "Na+", "c": 1.0, "V": 1.0}),
        ("solute_mass_for_solution", {"formula": "Xx", "c": 1.0, "V": 1.0}),
        ("solute_mass_for_solution", {"formula": "NaCl", "c": 1e308, "V": 1e10}),
        ("solute_mass_for_solution", {"formula": "UF6", "c": 1e307, "V": 1.0}),
        ("raoult_vapor_pressure", {"formula_solute": "C12H22O11", "m_solute": 0.05, "formula_solvent": "H2O",
                                   "m_solvent": 0.5, "P0": 3173.0723684210525}),
        ("raoult_vapor_pressure", {"formula_solute": "C12H22O11", "m_solute": 0.0, "formula_solvent": "H2O",
                                   "m_solvent": 0.5, "P0": 0.0}),
        ("raoult_vapor_pressure", {"formula_solute": "Q", "m_solute": -1.0, "formula_solvent": "H2O",
                                   "m_solvent": 0.5, "P0": 100.0}),
        ("raoult_vapor_pressure", {"formula_solute": "Q", "m_solute": 1.0, "formula_solvent": "Na+",
                                   "m_solvent": 0.5, "P0": 100.0}),
        ("raoult_vapor_pressure", {"formula_solute": "NaCl", "m_solute": 1.0, "formula_solvent": "Na+",
                                   "m_solvent": 0.5, "P0": 100.0}),
        ("raoult_vapor_pressure", {"formula_solute": "C12H22O11", "m_solute": 1e-300, "formula_solvent": "H2O",
                                   "m_solvent": 1.0, "P0": 3000.0}),
        ("raoult_vapor_pressure", {"formula_solute": "C12H22O11", "m_solute": 1e10, "formula_solvent": "H2O",
                                   "m_solvent": 1e-10, "P0": 3000.0}),
        ("raoult_vapor_pressure", {"formula_solute": "H2O", "m_solute": 5e-324, "formula_solvent": "H2O",
                                   "m_solvent": 5e-324, "P0": 3000.0}),
        ("van_der_waals_pressure", {"n": 2.0, "V": 0.005, "T": 300.0, "a": 0.368823, "b": 4.267e-05}),
        ("van_der_waals_pressure", {"n": 1.0, "V": 0.001, "T": 300.0, "a": 0.1, "b": 0.001}),
        ("van_der_waals_pressure", {"n": 1.0, "V": 0.0010000001, "T": 300.0, "a": 0.1, "b": 0.001}),
        ("van_der_waals_pressure", {"n": 1.0, "V": 0.0001, "T": 300.0, "a": 10.0, "b": 1e-05}),
        ("van_der_waals_pressure", {"n": 0.0, "V": 0.0, "T": 0.0, "a": 0.0, "b": 0.0}),
        ("van_der_waals_pressure", {"n": 1.0, "V": 1.0, "T": 1.0, "a": 1.0, "b": -1.0}),
        ("van_der_waals_pressure", {"n": 1.0, "V": 1.0, "T": inf, "a": 1.0, "b": 1.0}),
        ("van_der_waals_pressure", {"n": 1e-300, "V": 1e-170, "T": 300.0, "a": 1.0, "b": 1e-300}),
        ("van_der_waals_pressure", {"n": 1e300, "V": 1.0, "T": 1e10, "a": 1e-300, "b": 1e-301}),
        ("rms_speed", {"formula": "N2", "T": 300.0}),
        ("rms_speed", {"formula": "nonsense!", "T": 0.0}),
        ("rms_speed", {"formula": "nonsense!", "T": 300.0}),
        ("rms_speed", {"formula": "He", "T": 1.7976931348623157e308}),
        ("rms_speed", {"formula": "H₂", "T": 5e-324}),
    ]
    cases = [case(k, i) for k, i in fixed]
    for _ in range(60):
        cases.append(case("vant_hoff_k2", {"K1": log_uniform(rng, -20, 20), "T1": rng.uniform(150, 1500),
                                           "T2": rng.uniform(150, 1500), "dH": rng.uniform(-3e5, 3e5)}))
    for _ in range(50):
        equation, reactants, products = rng.choice(EQUATIONS)
        cases.append(case("theoretical_yield", {"equation": equation, "reactant": rng.choice(reactants),
                                                "m": log_uniform(rng, -6, 3), "product": rng.choice(products)}))
    for _ in range(50):
        equation, count = rng.choice(BALANCED)
        values = [round(rng.uniform(-2000, 500), rng.choice([0, 1, 2])) if rng.random() < 0.8 else 0.0
                  for _ in range(count)]
        cases.append(case("reaction_enthalpy_from_formation", {"equation": equation, "values": values}))
    for _ in range(50):
        cases.append(case("solute_mass_for_solution", {"formula": rng.choice(FORMULAS), "c": log_uniform(rng, -3, 4),
                                                       "V": log_uniform(rng, -7, 0)}))
    for _ in range(50):
        cases.append(case("raoult_vapor_pressure", {"formula_solute": rng.choice(FORMULAS),
                                                    "m_solute": log_uniform(rng, -5, 0),
                                                    "formula_solvent": rng.choice(["H2O", "C6H6", "C2H5OH", "CH3OH"]),
                                                    "m_solvent": log_uniform(rng, -3, 1),
                                                    "P0": log_uniform(rng, 2, 5)}))
    for _ in range(60):
        n = log_uniform(rng, -2, 1)
        b = log_uniform(rng, -5.5, -4)
        cases.append(case("van_der_waals_pressure", {"n": n, "V": n * b * rng.uniform(1.01, 1000.0),
                                                     "T": rng.uniform(100, 1000), "a": log_uniform(rng, -3, 0.5),
                                                     "b": b}))
    for _ in range(40):
        cases.append(case("rms_speed", {"formula": rng.choice(FORMULAS), "T": rng.uniform(10, 3000)}))
    write_tables(cases, TABLES)


if __name__ == "__main__":
    main()
