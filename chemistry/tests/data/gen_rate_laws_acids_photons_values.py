"""Writes the answer tables of the rate-law, acid-base and photon capabilities
(kinetics_rate_laws_values.jsonl, acids_bases_values.jsonl, spectroscopy_photons_values.jsonl):
answers computed by CPython operation by operation as the capabilities compute them, for the C++
steps to match bit for bit, in the format procedure_reference.py describes. Run with python3 from
this folder."""
import math
import random

# The toolkit table's generator holds the one bisection of these answers.
from gen_toolkit_numeric import bisect_root
from procedure_reference import (ATOMIC_MASS_UNIT, check_positive, zero_as_absent, AVOGADRO, ELEMENTARY_CHARGE, KW, PLANCK, SPEED_OF_LIGHT,
                                 Rejected, check_finite, finish_case, log_uniform, p_function,
                                 relative_residual, require_positive_inputs, solve_charge_balance, write_tables)

ISOTOPE_MASSES = {"H": 1.007825032, "C": 12.0, "N": 14.003074, "O": 15.99491462, "F": 18.99840322,
                  "Na": 22.98976928, "Si": 27.97692653, "P": 30.97376163, "S": 31.972071, "Cl": 34.96885268,
                  "Br": 78.9183371, "I": 126.904473, "B": 11.0093054, "Li": 7.01600455, "K": 38.96370668,
                  "Mg": 23.9850417, "Al": 26.98153863, "Ca": 39.96259098}


# ---- compute steps and checks: (compute(*inputs in order), check(inputs, outputs))

def zero_order(A0, k, t):
    require_positive_inputs({"A0": A0, "k": k, "t": t})
    A = A0 - k * t
    if A < 0:
        raise Rejected("the reactant is used up before this time (A0 - k t < 0)")
    return {"A": A, "A_molL": A / 1000.0}


def second_order(A0, k, t):
    require_positive_inputs({"A0": A0, "k": k, "t": t})
    A = 1.0 / (1.0 / A0 + k * t)
    return check_positive({"A": A, "A_molL": A / 1000.0})


def reaction_order(c1, r1, c2, r2):
    require_positive_inputs({"c1": c1, "r1": r1, "c2": c2, "r2": r2})
    if c1 == c2:
        raise Rejected("the two concentrations must differ")
    return {"order": math.log(r2 / r1) / math.log(c2 / c1)}


def ph_from_hydronium(h):
    require_positive_inputs({"h": h})
    pH = p_function(h / 1000.0)
    return {"pH": pH, "pOH": 14.0 - pH, "oh": (KW / (h / 1000.0)) * 1000.0}


def ph_from_hydroxide(oh):
    require_positive_inputs({"oh": oh})
    pOH = p_function(oh / 1000.0)
    return {"pH": 14.0 - pOH, "pOH": pOH}


def ph_strong_acid(c):
    require_positive_inputs({"c": c})
    C = c / 1000.0
    h = C / 2 + math.sqrt(C * C / 4 + KW)
    return {"pH": p_function(h), "h": h * 1000.0}


def ph_strong_base(c, n_oh):
    require_positive_inputs({"c": c})
    cb = (c / 1000.0) * int(n_oh)
    oh = cb / 2 + math.sqrt(cb * cb / 4 + KW)
    return {"pH": 14.0 - p_function(oh), "pOH": p_function(oh)}


def ph_weak_acid(Ka, c):
    require_positive_inputs({"Ka": Ka, "c": c})
    C = c / 1000.0
    h = solve_charge_balance(Ka, C)
    a = (Ka * C) / (Ka + h)
    pH = p_function(h)
    h_out = h * 1000.0
    return zero_as_absent({"pH": pH, "h": h_out, "percent_ionized": (100.0 * a) / C}, "percent_ionized")


def ph_weak_base(Kb, c):
    require_positive_inputs({"Kb": Kb, "c": c})
    C = c / 1000.0
    oh = solve_charge_balance(Kb, C)
    return zero_as_absent({"pH": 14.0 - p_function(oh), "pOH": p_function(oh), "percent_ionized": (100.0 * Kb) / (Kb + oh)}, "percent_ionized")


def ph_salt(Ka, c):
    require_positive_inputs({"Ka": Ka, "c": c})
    r = ph_weak_base(KW / Ka, c)
    return {"pH": r["pH"], "Kb": KW / Ka}


def titration_weak(Ka, c_a, V_a, c_b, V_b):
    require_positive_inputs({"Ka": Ka, "c_a": c_a, "V_a": V_a, "c_b": c_b})
    if V_b < 0:
        raise Rejected("the added volume cannot be negative")
    V = V_a + V_b
    Ca = ((c_a * V_a) / V) / 1000.0
    Cb = ((c_b * V_b) / V) / 1000.0

    def f(u):
        h = math.exp(u)
        return ((h + Cb) - KW / h) - (Ka * Ca) / (Ka + h)
    lo, hi = math.log(1e-20), math.log(10.0)
    f_lo, f_hi = f(lo), f(hi)
    if not f_lo <= 0 or not 0 <= f_hi:
        raise Rejected("the pH lies outside the range this titration can compute (-1 to 20)")
    h = math.exp(bisect_root(f, lo, hi, 400))
    return {"pH": p_function(h)}


def net_acid_excess(c_a, V_a, c_b, V_b):
    return ((c_a * V_a) - (c_b * V_b)) / (V_a + V_b) / 1000.0


def titration_strong(c_a, V_a, c_b, V_b):
    require_positive_inputs({"c_a": c_a, "V_a": V_a, "c_b": c_b})
    if V_b < 0:
        raise Rejected("the added volume cannot be negative")
    d = net_acid_excess(c_a, V_a, c_b, V_b)
    if 0 <= d:
        h = d / 2 + math.sqrt((d * d) / 4 + KW)
    else:
        h = (2 * KW) / ((-d) + math.sqrt((d * d) + (4 * KW)))
    return {"pH": p_function(h)}


def equivalence_volume(c_t, V_a, c_a, ratio):
    require_positive_inputs({"c_t": c_t, "V_a": V_a, "c_a": c_a, "ratio": ratio})
    V_eq = ((ratio * c_a) * V_a) / c_t
    return check_positive({"V_eq": V_eq, "V_eq_mL": V_eq * 1000000.0})


def diprotic_balance(h, C, Ka1, Ka2):
    return (h - (C * ((Ka1 * h) + ((2 * Ka1) * Ka2))) / (((h * h) + (Ka1 * h)) + (Ka1 * Ka2))) - KW / h


def ph_diprotic(Ka1, Ka2, c):
    require_positive_inputs({"Ka1": Ka1, "Ka2": Ka2, "c": c})
    C = c / 1000.0
    u = bisect_root(lambda u: diprotic_balance(math.exp(u), C, Ka1, Ka2),
                    math.log(1e-7) - 1e-9, math.log(2 * C + 1e-6), 400)
    return {"pH": p_function(math.exp(u))}


def photon_energy(lam):
    require_positive_inputs({"lam": lam})
    E = (PLANCK * SPEED_OF_LIGHT) / lam
    return check_positive({"E": E, "E_eV": E / ELEMENTARY_CHARGE, "E_molar": E * AVOGADRO, "nu": SPEED_OF_LIGHT / lam})


def photon_wavelength(E):
    require_positive_inputs({"E": E})
    lam = (PLANCK * SPEED_OF_LIGHT) / E
    return check_positive({"lam": lam, "lam_nm": lam * 1e9})


def vibrational(molecule, k, counts):
    # counts: the strict reader's reading of the molecule, given with each case.
    require_positive_inputs({"k": k})
    if sum(counts.values()) != 2:
        raise Rejected("a diatomic molecule of H, C, N, O, F, Cl, Br, I, S ... is expected")
    atoms = [s for s, n in counts.items() for _ in range(n)]
    if any(a not in ISOTOPE_MASSES for a in atoms):
        raise Rejected("a diatomic molecule of H, C, N, O, F, Cl, Br, I, S ... is expected")
    m1 = ISOTOPE_MASSES[atoms[0]] * ATOMIC_MASS_UNIT
    m2 = ISOTOPE_MASSES[atoms[1]] * ATOMIC_MASS_UNIT
    mu = (m1 * m2) / (m1 + m2)
    nu = math.sqrt(k / mu) / (2 * math.pi)
    return check_finite({"wavenumber": nu / SPEED_OF_LIGHT, "wavenumber_cm": (nu / SPEED_OF_LIGHT) / 100.0, "nu": nu})


def charge_error(x, C, K):
    return abs((x - (K * C) / (K + x)) - KW / x) / x


CHECKS = {
    "zero_order_concentration": lambda i, o: relative_residual(o["A"] + i["k"] * i["t"], i["A0"]),
    "second_order_concentration": lambda i, o: abs((1.0 / o["A"] - 1.0 / i["A0"]) - i["k"] * i["t"]) / (1.0 / o["A"]),
    "reaction_order_from_rates": lambda i, o: abs(o["order"] * math.log(i["c2"] / i["c1"]) - math.log(i["r2"] / i["r1"])),
    "ph_from_hydronium": lambda i, o: float(abs(o["pH"] + math.log10(i["h"] / 1000.0))),
    "ph_from_hydroxide": lambda i, o: float(abs((14.0 - o["pH"]) + math.log10(i["oh"] / 1000.0))),
    "ph_strong_acid": lambda i, o: float((lambda x: abs((x - i["c"] / 1000.0) - KW / x) / x)(10.0 ** (-o["pH"]))),
    "ph_strong_base": lambda i, o: float(
        (lambda x: abs((x - (i["c"] / 1000.0) * i["n_oh"]) - KW / x) / x)(10.0 ** (-(14.0 - o["pH"])))),
    "ph_weak_acid": lambda i, o: float(charge_error(10.0 ** (-o["pH"]), i["c"] / 1000.0, i["Ka"])),
    "ph_weak_base": lambda i, o: float(charge_error(10.0 ** (-(14.0 - o["pH"])), i["c"] / 1000.0, i["Kb"])),
    "ph_salt_of_weak_acid": lambda i, o: float(charge_error(10.0 ** (-(14.0 - o["pH"])), i["c"] / 1000.0, KW / i["Ka"])),
    "titration_ph_weak_acid_strong_base": lambda i, o: float(abs(o["pH"] - titration_weak(
        i["Ka"], i["c_a"], i["V_a"], i["c_b"], i["V_b"])["pH"])),
    "titration_ph_strong_acid_strong_base": lambda i, o: float((lambda h: abs(
        (h - KW / h) - net_acid_excess(i["c_a"], i["V_a"], i["c_b"], i["V_b"])) / (h + KW / h))(10.0 ** (-o["pH"]))),
    "titration_equivalence_volume": lambda i, o: relative_residual(o["V_eq"] * i["c_t"], (i["ratio"] * i["c_a"]) * i["V_a"]),
    "ph_diprotic_acid": lambda i, o: float((lambda h, C: abs(diprotic_balance(h, C, i["Ka1"], i["Ka2"])) / h)(
        10.0 ** (-o["pH"]), i["c"] / 1000.0)),
    "photon_energy": lambda i, o: relative_residual(o["E"] * i["lam"], PLANCK * SPEED_OF_LIGHT),
    "photon_wavelength": lambda i, o: relative_residual(o["lam"] * i["E"], PLANCK * SPEED_OF_LIGHT),
    "vibrational_wavenumber": lambda i, o: 0.0,
}

ORDER = {
    "zero_order_concentration": (zero_order, ["A0", "k", "t"]),
    "second_order_concentration": (second_order, ["A0", "k", "t"]),
    "reaction_order_from_rates": (reaction_order, ["c1", "r1", "c2", "r2"]),
    "ph_from_hydronium": (ph_from_hydronium, ["h"]),
    "ph_from_hydroxide": (ph_from_hydroxide, ["oh"]),
    "ph_strong_acid": (ph_strong_acid, ["c"]),
    "ph_strong_base": (ph_strong_base, ["c", "n_oh"]),
    "ph_weak_acid": (ph_weak_acid, ["Ka", "c"]),
    "ph_weak_base": (ph_weak_base, ["Kb", "c"]),
    "ph_salt_of_weak_acid": (ph_salt, ["Ka", "c"]),
    "titration_ph_weak_acid_strong_base": (titration_weak, ["Ka", "c_a", "V_a", "c_b", "V_b"]),
    "titration_ph_strong_acid_strong_base": (titration_strong, ["c_a", "V_a", "c_b", "V_b"]),
    "titration_equivalence_volume": (equivalence_volume, ["c_t", "V_a", "c_a", "ratio"]),
    "ph_diprotic_acid": (ph_diprotic, ["Ka1", "Ka2", "c"]),
    "photon_energy": (photon_energy, ["lam"]),
    "photon_wavelength": (photon_wavelength, ["E"]),
}

MOLECULES = {"HCl": {"H": 1, "Cl": 1}, "ClH": {"Cl": 1, "H": 1}, "CO": {"C": 1, "O": 1}, "O2": {"O": 2},
             "N2": {"N": 2}, "HF": {"H": 1, "F": 1}, "HBr": {"H": 1, "Br": 1}, "HI": {"H": 1, "I": 1},
             "NO": {"N": 1, "O": 1}, "NaCl": {"Na": 1, "Cl": 1}, "H2O": {"H": 2, "O": 1}, "FeO": {"Fe": 1, "O": 1},
             "Cl": {"Cl": 1}, "KBr": {"K": 1, "Br": 1}, "LiH": {"Li": 1, "H": 1}}


# The tables these capabilities' answers go to, by topic.
TABLES = {key: ("kinetics_rate_laws" if key in ("zero_order_concentration", "second_order_concentration",
                                                 "reaction_order_from_rates")
                else "spectroscopy_photons" if key.startswith("photon_") else "acids_bases")
          for key in ORDER}


def case(key, inputs, molecule_counts=None):
    if key == "vibrational_wavenumber":
        return finish_case(key, inputs, lambda: vibrational(inputs["molecule"], inputs["k"], molecule_counts),
                           lambda i, o: 0.0)
    fn, order = ORDER[key]
    return finish_case(key, inputs, lambda: fn(*[inputs[s] for s in order]), CHECKS[key])


def main():
    rng = random.Random(13)
    cases = []
    fixed = [
        ("zero_order_concentration", {"A0": 500.0, "k": 2.0, "t": 100.0}),
        ("zero_order_concentration", {"A0": 100.0, "k": 1.0, "t": 100.0}),
        ("zero_order_concentration", {"A0": 500.0, "k": 2.0, "t": 1000.0}),
        ("zero_order_concentration", {"A0": 0.0, "k": 0.0, "t": 1.0}),
        ("second_order_concentration", {"A0": 200.0, "k": 0.0005, "t": 30.0}),
        ("second_order_concentration", {"A0": 1.0, "k": 1.0, "t": 1e8}),
        ("second_order_concentration", {"A0": 200.0, "k": 0.0005, "t": 1e9}),
        ("reaction_order_from_rates", {"c1": 100.0, "r1": 2.0, "c2": 200.0, "r2": 8.0}),
        ("reaction_order_from_rates", {"c1": 200.0, "r1": 8.0, "c2": 100.0, "r2": 2.0}),
        ("reaction_order_from_rates", {"c1": 100.0, "r1": 8.0, "c2": 200.0, "r2": 2.0}),
        ("reaction_order_from_rates", {"c1": 200.0, "r1": 3.0, "c2": 100.0, "r2": 3.0}),
        ("reaction_order_from_rates", {"c1": 100.0, "r1": 3.0, "c2": 100.0, "r2": 3.0}),
        ("ph_from_hydronium", {"h": 1.0}), ("ph_from_hydronium", {"h": 1000.0}), ("ph_from_hydronium", {"h": 2e-321}),
        ("ph_from_hydronium", {"h": 3e-320}), ("ph_from_hydronium", {"h": 1e-310}),
        ("ph_from_hydroxide", {"oh": 0.1}), ("ph_from_hydroxide", {"oh": 1000.0}),
        ("ph_strong_acid", {"c": 10.0}), ("ph_strong_acid", {"c": 1e-6}), ("ph_strong_acid", {"c": 1e-300}),
        ("ph_strong_acid", {"c": 1000.0}),
        ("ph_strong_base", {"c": 10.0, "n_oh": 1}), ("ph_strong_base", {"c": 5.0, "n_oh": 2}),
        ("ph_strong_base", {"c": 3.0, "n_oh": 3}),
        ("ph_weak_acid", {"Ka": 1.8e-05, "c": 100.0}), ("ph_weak_acid", {"Ka": 1.8e-05, "c": 1e-6}),
        ("ph_weak_acid", {"Ka": 1.8e-05, "c": 2e-321}), ("ph_weak_acid", {"Ka": 0.0, "c": 0.0}),
        ("ph_weak_base", {"Kb": 1.8e-05, "c": 100.0}), ("ph_weak_base", {"Kb": 1.8e-05, "c": 1e-6}),
        ("ph_weak_base", {"Kb": 1.8e-05, "c": 2e-321}),
        ("ph_salt_of_weak_acid", {"Ka": 1.8e-05, "c": 100.0}), ("ph_salt_of_weak_acid", {"Ka": 1e-323, "c": 100.0}),
        ("titration_ph_weak_acid_strong_base", {"Ka": 1.8e-05, "c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 1.25e-05}),
        ("titration_ph_weak_acid_strong_base", {"Ka": 1.8e-05, "c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 0.0}),
        ("titration_ph_weak_acid_strong_base", {"Ka": 1.8e-05, "c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 2.5e-05}),
        ("titration_ph_weak_acid_strong_base", {"Ka": 1.8e-05, "c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 3.0e-05}),
        ("titration_ph_weak_acid_strong_base", {"Ka": 1000.0, "c_a": 20000.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 0.0}),
        ("titration_ph_weak_acid_strong_base", {"Ka": 1.8e-05, "c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": -1e-6}),
        ("titration_ph_weak_acid_strong_base", {"Ka": 1.8e-05, "c_a": 1e308, "V_a": 10.0, "c_b": 1e308, "V_b": 10.0}),
        ("titration_ph_weak_acid_strong_base", {"Ka": 1.8e-05, "c_a": 100.0, "V_a": 1e-5, "c_b": 1e10, "V_b": 1e-2}),
        ("titration_ph_strong_acid_strong_base", {"c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 1e-05}),
        ("titration_ph_strong_acid_strong_base", {"c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 2.5e-05}),
        ("titration_ph_strong_acid_strong_base", {"c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 0.0}),
        ("titration_ph_strong_acid_strong_base", {"c_a": 100.0, "V_a": 2.5e-05, "c_b": 100.0, "V_b": 3.0e-05}),
        ("titration_equivalence_volume", {"c_t": 100.0, "V_a": 2.5e-05, "c_a": 150.0, "ratio": 1.0}),
        ("titration_equivalence_volume", {"c_t": 100.0, "V_a": 2.5e-05, "c_a": 150.0, "ratio": 0.0}),
        ("ph_diprotic_acid", {"Ka1": 4.3e-07, "Ka2": 4.8e-11, "c": 100.0}),
        ("ph_diprotic_acid", {"Ka1": 4.3e-07, "Ka2": 4.8e-11, "c": 1e-6}),
        ("ph_diprotic_acid", {"Ka1": 1000.0, "Ka2": 1000.0, "c": 100.0}),
        ("photon_energy", {"lam": 5e-07}), ("photon_energy", {"lam": 1e-301}), ("photon_energy", {"lam": 1e-290}),
        # E = h c / lam underflows to 0.0, and beyond about 9e282 m to a subnormal.
        ("photon_energy", {"lam": 1e300}), ("photon_energy", {"lam": 1e290}),
        ("photon_wavelength", {"E": 3e-19}), ("photon_wavelength", {"E": 5e-324}), ("photon_wavelength", {"E": 1e300}),
    ]
    for key, inputs in fixed:
        cases.append(case(key, inputs))
    for molecule, k in [("HCl", 516.0), ("ClH", 516.0), ("CO", 1902.0), ("O2", 1177.0), ("N2", 2295.0),
                        ("HF", 966.0), ("HBr", 412.0), ("HI", 314.0), ("NO", 1595.0), ("NaCl", 109.0),
                        ("KBr", 60.0), ("LiH", 103.0), ("H2O", 500.0), ("FeO", 500.0), ("Cl", 500.0), ("H2O", 0.0)]:
        cases.append(case("vibrational_wavenumber", {"molecule": molecule, "k": k}, MOLECULES[molecule]))

    # Seeded inputs over the ranges of real problems, plus some far outside them.
    for _ in range(40):
        A0, k = log_uniform(rng, -2, 4), log_uniform(rng, -4, 1)
        cases.append(case("zero_order_concentration", {"A0": A0, "k": k, "t": rng.uniform(0.01, 1.2) * A0 / k}))
        cases.append(case("second_order_concentration", {"A0": log_uniform(rng, -2, 4), "k": log_uniform(rng, -7, -1),
                                                         "t": log_uniform(rng, 0, 5)}))
        cases.append(case("reaction_order_from_rates", {"c1": log_uniform(rng, -1, 3), "r1": log_uniform(rng, -3, 1),
                                                        "c2": log_uniform(rng, -1, 3), "r2": log_uniform(rng, -3, 1)}))
        cases.append(case("ph_from_hydronium", {"h": log_uniform(rng, -12, 4)}))
        cases.append(case("ph_from_hydroxide", {"oh": log_uniform(rng, -12, 4)}))
        cases.append(case("ph_strong_acid", {"c": log_uniform(rng, -8, 4)}))
        cases.append(case("ph_strong_base", {"c": log_uniform(rng, -8, 4), "n_oh": rng.randint(1, 3)}))
        cases.append(case("ph_weak_acid", {"Ka": log_uniform(rng, -12, 2), "c": log_uniform(rng, -6, 4)}))
        cases.append(case("ph_weak_base", {"Kb": log_uniform(rng, -12, 2), "c": log_uniform(rng, -6, 4)}))
        cases.append(case("ph_salt_of_weak_acid", {"Ka": log_uniform(rng, -12, -1), "c": log_uniform(rng, -3, 4)}))
        cases.append(case("titration_ph_weak_acid_strong_base", {
            "Ka": log_uniform(rng, -10, -1), "c_a": log_uniform(rng, 0, 3), "V_a": log_uniform(rng, -6, -3),
            "c_b": log_uniform(rng, 0, 3), "V_b": rng.choice([0.0, log_uniform(rng, -6, -3)])}))
        cases.append(case("titration_ph_strong_acid_strong_base", {
            "c_a": log_uniform(rng, 0, 3), "V_a": log_uniform(rng, -6, -3), "c_b": log_uniform(rng, 0, 3),
            "V_b": rng.choice([0.0, log_uniform(rng, -6, -3)])}))
        cases.append(case("titration_equivalence_volume", {
            "c_t": log_uniform(rng, 0, 3), "V_a": log_uniform(rng, -6, -3), "c_a": log_uniform(rng, 0, 3),
            "ratio": float(rng.choice([1, 2, 3, 0.5]))}))
        cases.append(case("ph_diprotic_acid", {"Ka1": log_uniform(rng, -8, 0), "Ka2": log_uniform(rng, -14, -4),
                                               "c": log_uniform(rng, -4, 4)}))
        cases.append(case("photon_energy", {"lam": log_uniform(rng, -12, -2)}))
        cases.append(case("photon_wavelength", {"E": log_uniform(rng, -22, -14)}))

    write_tables(cases, {key: TABLES[key] for key in ORDER} | {"vibrational_wavenumber": "spectroscopy_photons"})


if __name__ == "__main__":
    main()
