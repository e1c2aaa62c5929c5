"""Writes the answer tables of the equilibrium constants from energies, the ideal gas law, Graham's
law, hydronium from pH, the hydrogen transition and the reaction-energy capabilities
(equilibrium_constants_from_energy_values.jsonl, gases_ideal_gas_values.jsonl,
gases_graham_values.jsonl, acids_hydronium_values.jsonl,
spectroscopy_hydrogen_transition_values.jsonl, thermochemistry_reaction_energy_values.jsonl):
answers computed by CPython operation by operation as the capabilities compute them, for the C++
steps to match bit for bit, in the format procedure_reference.py describes. Run with python3 from
this folder."""
import math
import random

from gen_toolkit_text import formula_mass, formula_mass_check
import procedure_reference
from procedure_reference import (below_range, check_finite, check_positive, exp_in_range, exp_or_infinity, ATM_PA, FARADAY, GAS_CONSTANT_R, KW, PLANCK, SPEED_OF_LIGHT, Rejected,
                                 log_uniform, relative_residual, require_finite_inputs, require_positive_inputs,
                                 run_case, write_tables)

RYDBERG_H = 10967758.340277294


def beyond_range(key):
    return Rejected(procedure_reference.beyond_range(key))


# ---- equilibrium constants from energies

def k_from_delta_g(dG, T):
    require_finite_inputs({"dG": dG})
    require_positive_inputs({"T": T})
    if math.isinf(GAS_CONSTANT_R * T):
        raise OverflowError
    x = (-dG) / (GAS_CONSTANT_R * T)
    return {"K": exp_in_range(x), "lnK": (-dG) / (GAS_CONSTANT_R * T)}


def k_from_delta_g_check(i, o):
    lnK = o["lnK"]
    r1 = abs(lnK * GAS_CONSTANT_R * i["T"] + i["dG"]) / (GAS_CONSTANT_R * i["T"])
    if not math.isfinite(o["K"]):
        return r1 + (0.0 if not math.isfinite(exp_in_range(lnK)) else 1.0)
    k = o.get("K", math.exp(lnK))
    return r1 + relative_residual(k, math.exp(lnK))


def k_from_cell_potential(n, E, T):
    require_positive_inputs({"n": n, "T": T})
    require_finite_inputs({"E": E})
    if math.isinf(GAS_CONSTANT_R * T):
        raise OverflowError
    lnK = ((n * FARADAY) * E) / (GAS_CONSTANT_R * T)
    # K beyond the float range is absent beside ln K.
    return {"lnK": lnK, "K": exp_in_range(lnK)}


def k_from_cell_potential_check(i, o):
    return abs(o["lnK"] * GAS_CONSTANT_R * i["T"] - i["n"] * FARADAY * i["E"]) / (GAS_CONSTANT_R * i["T"])


# ---- the ideal gas law

def computable(outputs, positive):
    """A quantity that positive givens make positive and that came out as 0.0 underflowed; the float
    range is tested first."""
    outputs = check_finite(outputs)
    for key, value in outputs.items():
        if key in positive and value == 0.0:
            raise Rejected(below_range(key))
    return outputs


def ideal_gas_volume(n, P, T):
    require_positive_inputs({"n": n, "P": P, "T": T})
    V = ((n * GAS_CONSTANT_R) * T) / P
    return computable({"V": V, "V_L": V * 1000.0}, ("V", "V_L"))


def ideal_gas_temperature(P, V, n):
    require_positive_inputs({"P": P, "V": V, "n": n})
    T = (P * V) / (n * GAS_CONSTANT_R)
    return computable({"T": T, "T_C": T - 273.15}, ("T",))


def ideal_gas_pressure(n, V, T):
    require_positive_inputs({"n": n, "V": V, "T": T})
    P = ((n * GAS_CONSTANT_R) * T) / V
    return computable({"P": P, "P_atm": P / ATM_PA}, ("P", "P_atm"))


def ideal_gas_moles(P, V, T):
    require_positive_inputs({"P": P, "V": V, "T": T})
    return computable({"n": (P * V) / (GAS_CONSTANT_R * T)}, ("n",))


def ideal_gas_mass(formula, P, V, T):
    require_positive_inputs({"P": P, "V": V, "T": T})
    n = (P * V) / (GAS_CONSTANT_R * T)
    m = (n * formula_mass(formula)) / 1000.0
    return computable({"m": m, "n": n}, ("m", "n"))


# ---- Graham's law

def graham_rate_ratio(formula_1, formula_2):
    M2 = formula_mass(formula_2)
    M1 = formula_mass(formula_1)
    return {"ratio": math.sqrt(M2 / M1)}


def graham_molar_mass(ratio, formula_known):
    require_positive_inputs({"ratio": ratio})
    M_known = formula_mass(formula_known)
    M_x = M_known / (ratio ** 2)
    return {"M": M_x / 1000.0, "M_g": M_x}


# ---- hydronium and the hydrogen transition

def hydronium_from_ph(pH):
    require_finite_inputs({"pH": pH})
    x = 10.0 ** (-pH)
    if x == 0.0:
        raise Rejected(below_range("h"))
    return {"h": x * 1000.0, "h_molL": x, "pOH": 14.0 - pH, "oh": (KW / x) * 1000.0}


def rydberg_wavenumber(n_upper, n_lower):
    return RYDBERG_H * (1.0 / n_lower ** 2 - 1.0 / n_upper ** 2)


def hydrogen_transition(n_upper, n_lower):
    n_upper, n_lower = int(n_upper), int(n_lower)
    if n_lower < 1 or n_upper <= n_lower:
        raise Rejected("the levels must be whole numbers with n_upper > n_lower >= 1")
    inv = rydberg_wavenumber(n_upper, n_lower)
    return {"lam": 1.0 / inv, "lam_nm": 1e9 / inv, "E": (PLANCK * SPEED_OF_LIGHT) * inv}


# ---- reaction energies

def heat_from_reaction_mass(formula, m, dH):
    require_positive_inputs({"m": m})
    require_finite_inputs({"dH": dH})
    M = formula_mass(formula)
    q = (m / (M / 1000.0)) * dH
    return {"q": q, "heat_released": -q}


def gibbs_free_energy(dH, dS, T):
    require_finite_inputs({"dH": dH, "dS": dS})
    require_positive_inputs({"T": T})
    dG = dH - (T * dS)
    word = "spontaneous" if dG < 0 else "non-spontaneous" if 0 < dG else "at equilibrium"
    return {"dG": dG, "dG_kJ": dG / 1000.0, "spontaneity": word}


def gibbs_check(i, o):
    numerator = abs((o["dG"] - i["dH"]) + (i["T"] * i["dS"]))
    return numerator / max(1.0, abs(i["dH"]), abs(i["T"] * i["dS"]))


def enthalpy_from_calorimetry(m, c, T1, T2, n):
    require_positive_inputs({"m": m, "c": c, "T1": T1, "T2": T2, "n": n})
    q = (m * c) * (T2 - T1)
    return (check_finite if T1 == T2 else check_positive)({"dH": (-q) / n, "dH_kJ": ((-q) / n) / 1000.0, "q_solution": q})


R = GAS_CONSTANT_R
CAPABILITIES = {
    "k_from_delta_g": (k_from_delta_g, ["dG", "T"], k_from_delta_g_check),
    "k_from_cell_potential": (k_from_cell_potential, ["n", "E", "T"], k_from_cell_potential_check),
    "ideal_gas_volume": (ideal_gas_volume, ["n", "P", "T"],
                         lambda i, o: relative_residual(o["V"] * i["P"], (i["n"] * R) * i["T"])),
    "ideal_gas_temperature": (ideal_gas_temperature, ["P", "V", "n"],
                              lambda i, o: relative_residual((o["T"] * i["n"]) * R, i["P"] * i["V"])),
    "ideal_gas_pressure": (ideal_gas_pressure, ["n", "V", "T"],
                           lambda i, o: relative_residual(o["P"] * i["V"], (i["n"] * R) * i["T"])),
    "ideal_gas_moles": (ideal_gas_moles, ["P", "V", "T"],
                        lambda i, o: relative_residual((o["n"] * R) * i["T"], i["P"] * i["V"])),
    "ideal_gas_mass": (ideal_gas_mass, ["formula", "P", "V", "T"],
                       lambda i, o: relative_residual((o["m"] * R) * i["T"],
                                                      ((i["P"] * i["V"]) * formula_mass_check(i["formula"])) / 1000.0)),
    "graham_rate_ratio": (graham_rate_ratio, ["formula_1", "formula_2"],
                          lambda i, o: relative_residual((o["ratio"] ** 2) * formula_mass_check(i["formula_1"]),
                                                         formula_mass_check(i["formula_2"]))),
    "graham_molar_mass": (graham_molar_mass, ["ratio", "formula_known"],
                          lambda i, o: relative_residual((o["M"] * 1000.0) * (i["ratio"] ** 2),
                                                         formula_mass_check(i["formula_known"]))),
    "hydronium_from_ph": (hydronium_from_ph, ["pH"],
                          lambda i, o: relative_residual(o["h"], 1000.0 * 10.0 ** (-i["pH"]))),
    "hydrogen_transition_wavelength": (hydrogen_transition, ["n_upper", "n_lower"],
                                       lambda i, o: relative_residual(1.0 / o["lam"],
                                                                      rydberg_wavenumber(i["n_upper"], i["n_lower"]))),
    "heat_from_reaction_mass": (heat_from_reaction_mass, ["formula", "m", "dH"],
                                lambda i, o: relative_residual((o["q"] * formula_mass_check(i["formula"])) / 1000.0,
                                                               i["m"] * i["dH"])),
    "gibbs_free_energy": (gibbs_free_energy, ["dH", "dS", "T"], gibbs_check),
    "enthalpy_from_calorimetry": (enthalpy_from_calorimetry, ["m", "c", "T1", "T2", "n"],
                                  lambda i, o: relative_residual((-o["dH"]) * i["n"],
                                                                 (i["m"] * i["c"]) * (i["T2"] - i["T1"]))),
}

TABLES = {
    "k_from_delta_g": "equilibrium_constants_from_energy", "k_from_cell_potential": "equilibrium_constants_from_energy",
    "graham_rate_ratio": "gases_graham", "graham_molar_mass": "gases_graham",
    "hydronium_from_ph": "acids_hydronium", "hydrogen_transition_wavelength": "spectroscopy_hydrogen_transition",
    "heat_from_reaction_mass": "thermochemistry_reaction_energy", "gibbs_free_energy": "thermochemistry_reaction_energy",
    "enthalpy_from_calorimetry": "thermochemistry_reaction_energy",
} | {key: "gases_ideal_gas" for key in CAPABILITIES if key.startswith("ideal_gas_")}

GASES = ["H2", "He", "N2", "O2", "CO2", "CH4", "NH3", "Ar", "Cl2", "SF6", "UF6", "C3H8", "NO2", "H₂O", "C2H5OH"]


def main():
    rng = random.Random(819)
    nan, inf = math.nan, math.inf
    fixed = [
        # Worked examples and the edge cases of the capabilities.
        ("k_from_delta_g", {"dG": -33000.0, "T": 298.0}),
        ("k_from_delta_g", {"dG": 0.0, "T": 298.0}),
        ("k_from_delta_g", {"dG": -1.75e6, "T": 298.0}),
        ("k_from_delta_g", {"dG": -1.8e6, "T": 298.0}),
        ("k_from_delta_g", {"dG": 2e6, "T": 298.0}),
        ("k_from_delta_g", {"dG": 1e10, "T": 298.0}),
        ("k_from_delta_g", {"dG": 1e13, "T": 1.0}),
        ("k_from_delta_g", {"dG": 1e11, "T": 310.0}),
        ("k_from_delta_g", {"dG": -1.0, "T": 5e-324}),
        ("k_from_delta_g", {"dG": 1.0, "T": 5e-324}),
        ("k_from_delta_g", {"dG": nan, "T": -1.0}),
        ("k_from_delta_g", {"dG": inf, "T": 298.0}),
        ("k_from_delta_g", {"dG": 1000.0, "T": 0.0}),
        ("k_from_delta_g", {"dG": 1000.0, "T": -298.0}),
        ("k_from_delta_g", {"dG": 1000.0, "T": inf}),
        ("k_from_cell_potential", {"n": 2.0, "E": 0.46, "T": 298.0}),
        ("k_from_cell_potential", {"n": 2.0, "E": 0.0, "T": 298.0}),
        ("k_from_cell_potential", {"n": 1.5, "E": 0.3, "T": 298.0}),
        ("k_from_cell_potential", {"n": 1.0, "E": 17.9, "T": 298.0}),
        ("k_from_cell_potential", {"n": 1.0, "E": 18.0, "T": 298.0}),
        ("k_from_cell_potential", {"n": 1.0, "E": 18.2, "T": 298.0}),
        ("k_from_cell_potential", {"n": 1.0, "E": 30.0, "T": 298.0}),
        ("k_from_cell_potential", {"n": 1.0, "E": -30.0, "T": 298.0}),
        ("k_from_cell_potential", {"n": 1e300, "E": 1e10, "T": 298.0}),
        ("k_from_cell_potential", {"n": 1e300, "E": 0.0, "T": 298.0}),
        ("k_from_cell_potential", {"n": 0.0, "E": nan, "T": 0.0}),
        ("k_from_cell_potential", {"n": 2.0, "E": nan, "T": 0.0}),
        ("k_from_cell_potential", {"n": 2.0, "E": nan, "T": 298.0}),
        ("k_from_cell_potential", {"n": -1.0, "E": 0.5, "T": 298.0}),
        ("ideal_gas_volume", {"n": 1.0, "P": 101325.0, "T": 273.15}),
        ("ideal_gas_volume", {"n": 1e300, "P": 1.0, "T": 1e10}),
        ("ideal_gas_volume", {"n": 1e-200, "P": 1e30, "T": 1e-100}),
        ("ideal_gas_volume", {"n": 1e-200, "P": 1e100, "T": 1e-100}),
        ("ideal_gas_volume", {"n": 5.0, "P": 5.0, "T": 0.0}),
        ("ideal_gas_volume", {"n": 1e200, "P": 1.0, "T": 1e103}),
        ("ideal_gas_temperature", {"P": 101325.0, "V": 0.05, "n": 2.0}),
        ("ideal_gas_temperature", {"P": 1e-200, "V": 1e-200, "n": 1.0}),
        ("ideal_gas_temperature", {"P": 0.0, "V": 1.0, "n": -1.0}),
        ("ideal_gas_temperature", {"P": 101325.0, "V": 0.0224, "n": 1.0}),
        ("ideal_gas_temperature", {"P": 1e300, "V": 1e300, "n": 1.0}),
        ("ideal_gas_pressure", {"n": 2.0, "V": 0.01, "T": 300.0}),
        ("ideal_gas_pressure", {"n": 1.0, "V": 1e300, "T": 1e-20}),
        ("ideal_gas_pressure", {"n": 1.0, "V": 1e300, "T": 1e-15}),
        ("ideal_gas_pressure", {"n": 1.0, "V": inf, "T": 300.0}),
        ("ideal_gas_moles", {"P": 202650.0, "V": 0.005, "T": 300.0}),
        ("ideal_gas_moles", {"P": 1e-300, "V": 1e-30, "T": 300.0}),
        ("ideal_gas_moles", {"P": nan, "V": 1.0, "T": 300.0}),
        ("ideal_gas_mass", {"formula": "CO2", "P": 101325.0, "V": 0.005, "T": 300.0}),
        ("ideal_gas_mass", {"formula": "!!", "P": 0.0, "V": 0.005, "T": 300.0}),
        ("ideal_gas_mass", {"formula": "NH4+", "P": 101325.0, "V": 0.005, "T": 300.0}),
        ("ideal_gas_mass", {"formula": "CuSO4.H2O.", "P": 101325.0, "V": 0.005, "T": 300.0}),
        ("ideal_gas_mass", {"formula": "Xx2", "P": 101325.0, "V": 0.005, "T": 300.0}),
        ("ideal_gas_mass", {"formula": "H2", "P": 1e-300, "V": 1e-20, "T": 300.0}),
        ("ideal_gas_mass", {"formula": "UF6", "P": 1e300, "V": 1e10, "T": 1.0}),
        ("graham_rate_ratio", {"formula_1": "H2", "formula_2": "O2"}),
        ("graham_rate_ratio", {"formula_1": "O2", "formula_2": "H2"}),
        ("graham_rate_ratio", {"formula_1": "CO2", "formula_2": "CO2"}),
        ("graham_rate_ratio", {"formula_1": "??", "formula_2": "Na+"}),
        ("graham_rate_ratio", {"formula_1": "??", "formula_2": "O2"}),
        ("graham_rate_ratio", {"formula_1": "", "formula_2": "O2"}),
        ("graham_molar_mass", {"ratio": 1.5, "formula_known": "O2"}),
        ("graham_molar_mass", {"ratio": 1.0, "formula_known": "O2"}),
        ("graham_molar_mass", {"ratio": 0.0, "formula_known": "??"}),
        ("graham_molar_mass", {"ratio": -2.0, "formula_known": "O2"}),
        ("graham_molar_mass", {"ratio": 1.5, "formula_known": "Q2"}),
        ("graham_molar_mass", {"ratio": 1e200, "formula_known": "O2"}),
        ("graham_molar_mass", {"ratio": 1e-170, "formula_known": "O2"}),
        ("graham_molar_mass", {"ratio": 1e-160, "formula_known": "O2"}),
        ("hydronium_from_ph", {"pH": 3.2}),
        ("hydronium_from_ph", {"pH": 7.0}),
        ("hydronium_from_ph", {"pH": 0.0}),
        ("hydronium_from_ph", {"pH": -1.0}),
        ("hydronium_from_ph", {"pH": 14.0}),
        ("hydronium_from_ph", {"pH": nan}),
        ("hydronium_from_ph", {"pH": -inf}),
        ("hydronium_from_ph", {"pH": -310.0}),
        ("hydronium_from_ph", {"pH": -306.0}),
        ("hydronium_from_ph", {"pH": 310.0}),
        ("hydronium_from_ph", {"pH": 320.0}),
        ("hydronium_from_ph", {"pH": 330.0}),
        ("hydrogen_transition_wavelength", {"n_upper": 3, "n_lower": 2}),
        ("hydrogen_transition_wavelength", {"n_upper": 2, "n_lower": 1}),
        ("hydrogen_transition_wavelength", {"n_upper": 4, "n_lower": 1}),
        ("hydrogen_transition_wavelength", {"n_upper": 1000, "n_lower": 999}),
        ("hydrogen_transition_wavelength", {"n_upper": 3, "n_lower": 3}),
        ("hydrogen_transition_wavelength", {"n_upper": 2, "n_lower": 5}),
        ("hydrogen_transition_wavelength", {"n_upper": 5, "n_lower": 0}),
        ("hydrogen_transition_wavelength", {"n_upper": 5, "n_lower": -3}),
        ("heat_from_reaction_mass", {"formula": "CH4", "m": 0.01, "dH": -890000.0}),
        ("heat_from_reaction_mass", {"formula": "CH4", "m": 0.01, "dH": 0.0}),
        ("heat_from_reaction_mass", {"formula": "??", "m": -1.0, "dH": 1.0}),
        ("heat_from_reaction_mass", {"formula": "??", "m": 0.0, "dH": nan}),
        ("heat_from_reaction_mass", {"formula": "CH4", "m": 1.0, "dH": inf}),
        ("heat_from_reaction_mass", {"formula": 'SO4^2-', "m": 1.0, "dH": 1.0}),
        ("heat_from_reaction_mass", {"formula": "", "m": 1.0, "dH": 1.0}),
        ("heat_from_reaction_mass", {"formula": "H2", "m": 1e300, "dH": -1e300}),
        ("gibbs_free_energy", {"dH": -92200.0, "dS": -198.7, "T": 298.0}),
        ("gibbs_free_energy", {"dH": 178000.0, "dS": 161.0, "T": 1000.0}),
        ("gibbs_free_energy", {"dH": 1000.0, "dS": 10.0, "T": 100.0}),
        ("gibbs_free_energy", {"dH": 0.0, "dS": 0.0, "T": 300.0}),
        ("gibbs_free_energy", {"dH": 1e-12, "dS": 0.0, "T": 300.0}),
        ("gibbs_free_energy", {"dH": 0.5, "dS": 0.001, "T": 300.0}),
        ("gibbs_free_energy", {"dH": nan, "dS": nan, "T": 0.0}),
        ("gibbs_free_energy", {"dH": 1.0, "dS": -inf, "T": 0.0}),
        ("gibbs_free_energy", {"dH": 1.0, "dS": 1.0, "T": 0.0}),
        ("gibbs_free_energy", {"dH": 1.0, "dS": 1.0, "T": -5.0}),
        ("gibbs_free_energy", {"dH": 1.0, "dS": -1e300, "T": 1e10}),
        ("gibbs_free_energy", {"dH": 1e308, "dS": -1e308, "T": 10.0}),
        ("enthalpy_from_calorimetry", {"m": 0.1, "c": 4180.0, "T1": 295.15, "T2": 301.95, "n": 0.05}),
        ("enthalpy_from_calorimetry", {"m": 0.1, "c": 4180.0, "T1": 301.95, "T2": 295.15, "n": 0.05}),
        ("enthalpy_from_calorimetry", {"m": 0.1, "c": 4180.0, "T1": 298.15, "T2": 298.15, "n": 0.05}),
        ("enthalpy_from_calorimetry", {"m": 0.0, "c": 0.0, "T1": 0.0, "T2": 0.0, "n": 0.0}),
        ("enthalpy_from_calorimetry", {"m": 1.0, "c": -1.0, "T1": 0.0, "T2": 0.0, "n": 0.0}),
        ("enthalpy_from_calorimetry", {"m": 1.0, "c": 1.0, "T1": 0.0, "T2": 0.0, "n": 0.0}),
        ("enthalpy_from_calorimetry", {"m": 1.0, "c": 1.0, "T1": 300.0, "T2": -1.0, "n": 0.0}),
        ("enthalpy_from_calorimetry", {"m": 1.0, "c": 1.0, "T1": 300.0, "T2": 310.0, "n": inf}),
        ("enthalpy_from_calorimetry", {"m": 1e300, "c": 1e10, "T1": 300.0, "T2": 310.0, "n": 1.0}),
        ("enthalpy_from_calorimetry", {"m": 1.0, "c": 4184.0, "T1": 300.0, "T2": 310.0, "n": 1e-320}),
    ]
    cases = [run_case(key, CAPABILITIES[key], inputs) for key, inputs in fixed]

    # Seeded inputs over the ranges of real problems.
    def add(key, inputs):
        cases.append(run_case(key, CAPABILITIES[key], inputs))

    for _ in range(30):
        add("k_from_delta_g", {"dG": rng.uniform(-3e5, 3e5), "T": rng.uniform(150, 2000)})
        add("k_from_cell_potential", {"n": float(rng.randint(1, 6)), "E": rng.uniform(-2.5, 2.5),
                                      "T": rng.uniform(250, 400)})
        add("ideal_gas_volume", {"n": log_uniform(rng, -4, 3), "P": log_uniform(rng, 3, 7), "T": rng.uniform(50, 1500)})
        add("ideal_gas_temperature", {"P": log_uniform(rng, 3, 7), "V": log_uniform(rng, -5, 1),
                                      "n": log_uniform(rng, -4, 3)})
        add("ideal_gas_pressure", {"n": log_uniform(rng, -4, 3), "V": log_uniform(rng, -5, 1), "T": rng.uniform(50, 1500)})
        add("ideal_gas_moles", {"P": log_uniform(rng, 3, 7), "V": log_uniform(rng, -5, 1), "T": rng.uniform(50, 1500)})
        add("ideal_gas_mass", {"formula": rng.choice(GASES), "P": log_uniform(rng, 3, 7), "V": log_uniform(rng, -5, 1),
                               "T": rng.uniform(50, 1500)})
        add("graham_rate_ratio", {"formula_1": rng.choice(GASES), "formula_2": rng.choice(GASES)})
        add("graham_molar_mass", {"ratio": log_uniform(rng, -1, 1), "formula_known": rng.choice(GASES)})
        add("hydronium_from_ph", {"pH": rng.uniform(-2, 16)})
        n_lower = rng.randint(1, 10)
        add("hydrogen_transition_wavelength", {"n_upper": n_lower + rng.randint(1, 20), "n_lower": n_lower})
        add("heat_from_reaction_mass", {"formula": rng.choice(GASES + ["C6H12O6", "C8H18", "Mg", "Al"]),
                                        "m": log_uniform(rng, -5, 1), "dH": rng.uniform(-6e6, 2e5)})
        add("gibbs_free_energy", {"dH": rng.uniform(-5e5, 5e5), "dS": rng.uniform(-400, 400), "T": rng.uniform(100, 2000)})
        T1 = rng.uniform(273.15, 330)
        add("enthalpy_from_calorimetry", {"m": log_uniform(rng, -3, 0), "c": rng.uniform(2000, 4500), "T1": T1,
                                          "T2": T1 + rng.uniform(-15, 15), "n": log_uniform(rng, -4, 0)})
    write_tables(cases, TABLES)


if __name__ == "__main__":
    main()
