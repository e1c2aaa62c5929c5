"""Quantities, constants and formulas shared by gen.py and calib.py.

Every expected value is computed from the text of the quantity that the
question prints, so what is asked and what is expected cannot drift apart.
"""
import math
import re

R = 8.314462618
H_PLANCK = 6.62607015e-34
C_LIGHT = 299792458.0
FARADAY = 96485.33212
N_A = 6.02214076e23
ATM = 101325.0
TORR = ATM / 760.0
MMHG = 133.322387415
R_LATM = R / 101.325  # L atm / (mol K)

# Standard atomic weights (the same table the molar-mass capability uses).
ATOMIC = {
    "H": 1.008, "He": 4.003, "C": 12.011, "N": 14.007, "O": 15.999,
    "Ne": 20.18, "Na": 22.99, "Cl": 35.453, "K": 39.098, "Ar": 39.948,
    "Ca": 40.078, "Cu": 63.546, "Ag": 107.868, "Ni": 58.693, "S": 32.067,
}


def molar_mass(formula):
    """kg/mol of a simple formula without brackets."""
    total = 0.0
    for sym, cnt in re.findall(r"([A-Z][a-z]?)(\d*)", formula):
        total += ATOMIC[sym] * (int(cnt) if cnt else 1)
    return total / 1000.0


UNITS = {
    "K": 1.0, "°C": 1.0,
    "atm": ATM, "kPa": 1e3, "Pa": 1.0, "torr": TORR, "mmHg": MMHG, "bar": 1e5,
    "L": 1e-3, "mL": 1e-6, "m^3": 1.0, "cm^3": 1e-6, "dm^3": 1e-3,
    "mol": 1.0, "mmol": 1e-3,
    "g": 1e-3, "kg": 1.0, "mg": 1e-6,
    "M": 1e3, "mM": 1.0, "mol/L": 1e3,
    "s": 1.0, "min": 60.0, "h": 3600.0,
    "nm": 1e-9, "cm": 1e-2, "mm": 1e-3, "m": 1.0,
    "J": 1.0, "kJ": 1e3, "kJ/mol": 1e3, "J/mol": 1.0,
    "V": 1.0, "A": 1.0,
    "s^-1": 1.0, "min^-1": 1.0 / 60.0,
    "L/(mol·cm)": 0.1,
    "g/L": 1.0,
    "J/(g·°C)": 1e3, "J/(g·K)": 1e3,
    "K·kg/mol": 1.0, "mol/kg": 1.0,
    "M/s": 1e3, "M^-1 s^-1": 1e-3,
    "J/(mol·K)": 1.0,
    "L^2·atm/mol^2": ATM * 1e-6, "L/mol": 1e-3,
    "": 1.0,
}

NUM = re.compile(r"^\s*(-?\d+\.?\d*(?:e-?\d+)?)\s*(.*?)\s*$")


def si(text):
    """SI value of a printed quantity such as '25.0 °C' or '750. torr'."""
    m = NUM.match(text)
    if not m:
        raise ValueError("cannot read quantity: %r" % text)
    num, unit = float(m.group(1)), m.group(2)
    if unit not in UNITS:
        raise ValueError("unknown unit %r in %r" % (unit, text))
    if unit == "°C":
        return num + 273.15
    return num * UNITS[unit]


# ---- formulas (inputs in SI, outputs in SI unless noted) ----------------

def ig_P(s): return s["n"] * R * s["T"] / s["V"]
def ig_V(s): return s["n"] * R * s["T"] / s["P"]
def ig_n(s): return s["P"] * s["V"] / (R * s["T"])
def ig_T(s): return s["P"] * s["V"] / (s["n"] * R)
def ig_m(s): return s["P"] * s["V"] / (R * s["T"]) * molar_mass(s["f"])


def vdw_P(s):
    n, V, T, a, b = s["n"], s["V"], s["T"], s["a"], s["b"]
    return n * R * T / (V - n * b) - a * n * n / (V * V)


def comb_P2(s): return s["P1"] * s["V1"] * s["T2"] / (s["T1"] * s["V2"])
def comb_V2(s): return s["P1"] * s["V1"] * s["T2"] / (s["T1"] * s["P2"])
def comb_T2(s): return s["P2"] * s["V2"] * s["T1"] / (s["P1"] * s["V1"])
def boyle_P2(s): return s["P1"] * s["V1"] / s["V2"]
def boyle_V2(s): return s["P1"] * s["V1"] / s["P2"]
def charles_V2(s): return s["V1"] * s["T2"] / s["T1"]
def gl_P2(s): return s["P1"] * s["T2"] / s["T1"]
def gas_rho(s): return s["P"] * molar_mass(s["f"]) / (R * s["T"])
def mm_sample(s): return s["mg"] * R * s["T"] / (s["P"] * s["V"])
def mm_density(s): return s["rho"] * R * s["T"] / s["P"]
def partial(s): return s["x"] * s["P"]


def dalton(s):
    ns = [s[k] for k in ("n1", "n2", "n3") if k in s]
    tot = sum(ns)
    return [v / tot * s["P"] for v in ns]


def rms(s): return math.sqrt(3 * R * s["T"] / molar_mass(s["f"]))
def mean_speed(s): return math.sqrt(8 * R * s["T"] / (math.pi * molar_mass(s["f"])))

def molarity(s): return s["ms"] / molar_mass(s["sf"]) / s["Vs"]
def dil_c2(s): return s["c1"] * s["V1"] / s["V2"]
def dil_V1(s): return s["c2"] * s["V2"] / s["c1"]
def solute_mass(s): return s["c"] * s["Vs"] * molar_mass(s["sf"])
def eq_volume(s): return s.get("ratio", 1.0) * s["ca"] * s["Va"] / s["ct"]


def titr_strong(s):
    na = s["ca"] * s["Va"]
    nb = s["cb"] * s["Vb"]
    vt = s["Va"] + s["Vb"]
    if na > nb:
        return -math.log10((na - nb) / vt / 1000.0)
    return 14.0 + math.log10((nb - na) / vt / 1000.0)


def titr_weak(s):
    """Buffer region only (0 < base < acid): Henderson-Hasselbalch."""
    na = s["ca"] * s["Va"]
    nb = s["cb"] * s["Vb"]
    assert 0 < nb < na
    return -math.log10(s["Ka"]) + math.log10(nb / (na - nb))


def cal_q(s): return s["mw"] * s["cp"] * (s["T2"] - s["T1"])
def cal_dH(s): return -s["mw"] * s["cp"] * (s["T2"] - s["T1"]) / s["nr"]
def beer_A(s): return s["eps"] * s["l"] * s["cB"]
def beer_c(s): return s["A"] / (s["eps"] * s["l"])
def osmotic(s): return s["i"] * s["c"] * R * s["T"]
def mm_osmotic(s): return s["mp"] * s["i"] * R * s["T"] / (s["Pi"] * s["Vs"])
def fo_conc(s): return s["A0"] * math.exp(-s["k"] * s["t"])
def fo_time(s): return math.log(s["A0"] / s["Aend"]) / s["k"]
def fo_half(s): return math.log(2.0) / s["k"]
def so_conc(s): return 1.0 / (1.0 / s["A0"] + s["k2"] * s["t"])
def zo_conc(s): return s["A0"] - s["k0"] * s["t"]


def bisect(f, lo, hi):
    flo = f(lo)
    for _ in range(300):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


def ice_dissoc(c0, K):
    """A <=> B + C starting from c0 of A (mol/L); extent x in mol/L."""
    return bisect(lambda x: x * x - K * (c0 - x), 0.0, c0)


def ice_n2o4(c0, K):
    """A <=> 2 B starting from c0 of A (mol/L)."""
    return bisect(lambda x: 4 * x * x - K * (c0 - x), 0.0, c0)


def ice_hi(ca, cb, K):
    """H2 + I2 <=> 2 HI from ca, cb (mol/L), no HI."""
    return bisect(lambda x: 4 * x * x - K * (ca - x) * (cb - x), 0.0, min(ca, cb))


def ph_strong_acid(s): return -math.log10(s["c"] / 1000.0)
def ph_strong_base(s): return 14.0 + math.log10(s.get("noh", 1) * s["c"] / 1000.0)


def weak_x(K, c):
    return (-K + math.sqrt(K * K + 4 * K * c)) / 2.0


def ph_weak_acid(s): return -math.log10(weak_x(s["Ka"], s["c"] / 1000.0))
def ph_weak_base(s): return 14.0 + math.log10(weak_x(s["Kb"], s["c"] / 1000.0))
def buffer(s): return -math.log10(s["Ka"]) + math.log10(s["cb"] / s["ca"])


def ph_salt(s):
    return 14.0 + math.log10(weak_x(1e-14 / s["Ka"], s["c"] / 1000.0))


def ka_from_ph(s):
    hh = 10 ** (-s["pH"])
    return -math.log10(hh * hh / (s["c"] / 1000.0 - hh))


def electro_m(s): return s["I"] * s["t"] * molar_mass(s["metal"]) / (s["ne"] * FARADAY)
def kp_from_kc(s): return s["Kc"] * (R_LATM * s["T"]) ** s["dn"]
def kc_from_kp(s): return s["Kp"] * (R_LATM * s["T"]) ** (-s["dn"])
def gibbs(s): return s["dH"] - s["T"] * s["dS"]
def arrh_k2(s): return s["k1"] * math.exp(-s["Ea"] / R * (1.0 / s["T2"] - 1.0 / s["T1"]))
def photon_E(s): return H_PLANCK * C_LIGHT / s["lam"]
def photon_lam(s): return H_PLANCK * C_LIGHT / s["E"]
def dg_cell(s): return -s["ne"] * FARADAY * s["E"]
def nernst(s): return s["E"] - R * s["T"] / (s["ne"] * FARADAY) * math.log(s["Q"])
def lnk_cell(s): return s["ne"] * FARADAY * s["E"] / (R * s["T"])
def colligative(s): return s.get("i", 1.0) * s["K"] * s["b"]
def mm_freezing(s): return s.get("i", 1.0) * s["K"] * s["ms"] / (s["dT"] * s["msv"])


def titr_weak_exact(s):
    """Weak acid + strong base, full charge balance (water included)."""
    vt = s["Va"] + s["Vb"]
    ctot = s["ca"] * s["Va"] / vt / 1000.0
    na = s["cb"] * s["Vb"] / vt / 1000.0
    Ka = s["Ka"]

    def f(ph):
        h = 10 ** (-ph)
        return na + h - ctot * Ka / (Ka + h) - 1e-14 / h
    return bisect(f, 0.0, 14.0)


def ph_salt_exact(s):
    """Salt NaA of a weak acid, full charge balance (water included)."""
    c = s["c"] / 1000.0
    Ka = s["Ka"]

    def f(ph):
        h = 10 ** (-ph)
        return c + h - c * Ka / (Ka + h) - 1e-14 / h
    return bisect(f, 0.0, 14.0)
