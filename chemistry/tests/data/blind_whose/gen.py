#!/usr/bin/env python3
"""Written blind, from the rule in words: "whose" is a word of no meaning of its own, and a value in a
clause it opens is of the thing named right before it.

Writes one JSON row a line to the file BLIND_WHOSE_RAW names:
  q, key, output, value (SI), outcome (SOLVED | NEEDS_INPUT), group.
Questions were written without reading the reader's code or word lists.
Constants were calibrated on the reader with plain questions that do not use "whose":
  R = NA*kB, F = NA*e, h and c exact (SI 2019), Kw = 1.0e-14, T(K) = t(°C) + 273.15,
  atm = 101325 Pa, torr = 101325/760 Pa, mmHg = 133.322387415 Pa,
  Kp = Kc (R T / 101.325)^dn, weak acid/base/salt pH by the exact charge balance,
  hydrogen lines with the reduced-mass Rydberg constant, HCl reduced mass from 1H and 35Cl,
  molar masses as the reader gives them (NaCl 58.443, H2SO4 98.079, CO2 44.009, ...),
  q = m c (T2 - T1) (negative when released), dH(calorimetry) = -m c dT / n.
"""
import json
import math
import os

NA = 6.02214076e23
R = NA * 1.380649e-23
F = NA * 1.602176634e-19
H = 6.62607015e-34
C = 299792458.0
KW = 1e-14
ATM = 101325.0
TORR = 101325.0 / 760.0
MMHG = 133.322387415
R_LATM = R / 101.325
U = 1.66053906660e-27

MM = {  # g/mol, as the reader reports them
    "NaCl": 58.443, "H2SO4": 98.079, "C12H22O11": 342.297, "CH4": 16.043, "CH2O": 30.026,
    "H2O": 18.015, "CO2": 44.009, "N2": 28.014, "O2": 31.998, "Cu": 63.546, "Ni": 58.693,
}


def K(t_c):
    return t_c + 273.15


def bisect(f, lo, hi, n=400):
    flo = f(lo)
    for _ in range(n):
        mid = math.sqrt(lo * hi) if lo > 0 else (lo + hi) / 2
        fm = f(mid)
        if flo * fm <= 0:
            hi = mid
        else:
            lo, flo = mid, fm
    return math.sqrt(lo * hi) if lo > 0 else (lo + hi) / 2


# --- acids and bases (concentrations in mol/L) ---
def h_weak_acid(Ka, c):
    return bisect(lambda h: h - Ka * c / (Ka + h) - KW / h, 1e-15, 10.0)


def ph_weak_acid(Ka, c):
    return -math.log10(h_weak_acid(Ka, c))


def oh_weak_base(Kb, c):
    return bisect(lambda x: x - Kb * c / (Kb + x) - KW / x, 1e-15, 10.0)


def ph_weak_base(Kb, c):
    return 14.0 + math.log10(oh_weak_base(Kb, c))


def poh_weak_base(Kb, c):
    return -math.log10(oh_weak_base(Kb, c))


def ph_salt(Ka, c):
    return ph_weak_base(KW / Ka, c)


def ph_buffer(Ka, c_base, c_acid):
    return -math.log10(Ka) + math.log10(c_base / c_acid)


def ka_from_ph(pH, c):
    h = 10 ** -pH
    a = h - KW / h
    return h * a / (c - a)


def ph_strong_acid(c):
    return -math.log10(c / 2 + math.sqrt(c * c / 4 + KW))


def ph_titration_weak(Ka, ca, Va, cb, Vb):
    CA = ca * Va / (Va + Vb)
    Na = cb * Vb / (Va + Vb)
    h = bisect(lambda h: h + Na - KW / h - CA * Ka / (Ka + h), 1e-15, 10.0)
    return -math.log10(h)


def ph_titration_strong(ca, Va, cb, Vb):
    d = (ca * Va - cb * Vb) / (Va + Vb)
    return -math.log10(d / 2 + math.sqrt(d * d / 4 + KW))


def s_common_ion(Ksp, x, y, c_common, common):
    if common == "anion":
        f = lambda s: (x * s) ** x * (y * s + c_common) ** y - Ksp
    else:
        f = lambda s: (x * s + c_common) ** x * (y * s) ** y - Ksp
    return bisect(f, 0.0, 1.0) * 1000


# --- heat ---
def q_heat(m_g, c_jg, t1, t2):
    return (m_g / 1000) * (c_jg * 1000) * (t2 - t1)


def dh_calorimetry(m_g, c_jg, t1, t2, n):
    return -q_heat(m_g, c_jg, t1, t2) / n


def heat_released(formula, m_g, dh_kj):
    return -(m_g / MM[formula]) * dh_kj * 1000


# --- gases ---
def p_ideal(n, V_L, T):
    return n * R * T / (V_L / 1000)


def n_ideal(P_pa, V_L, T):
    return P_pa * (V_L / 1000) / (R * T)


def v_ideal(n, P_pa, T):
    return n * R * T / P_pa


def t_ideal(P_pa, V_L, n):
    return P_pa * (V_L / 1000) / (n * R)


def rms(formula, T):
    return math.sqrt(3 * R * T / (MM[formula] / 1000))


def vdw_p(n, V_L, T, a_latm, b_l):
    a = a_latm * ATM * 1e-6
    b = b_l * 1e-3
    V = V_L / 1000
    return n * R * T / (V - n * b) - a * n * n / (V * V)


# --- kinetics ---
def half_life(k):
    return math.log(2) / k


def first_order_A(A0, k, t):
    return A0 * math.exp(-k * t) * 1000


def first_order_t(A0, A, k):
    return math.log(A0 / A) / k


def second_order_A(A0, k, t):
    return 1000 / (1 / A0 + k * t)


def zero_order_A(A0, k, t):
    return (A0 - k * t) * 1000


def arrhenius_k2(k1, T1, T2, Ea):
    return k1 * math.exp(-Ea / R * (1 / T2 - 1 / T1))


def ea_two(k1, T1, k2, T2):
    return R * math.log(k2 / k1) / (1 / T1 - 1 / T2)


def consecutive_B(A0, k1, k2, t):
    return A0 * k1 / (k2 - k1) * (math.exp(-k1 * t) - math.exp(-k2 * t)) * 1000


# --- light ---
def photon_E(lam_nm):
    return H * C / (lam_nm * 1e-9)


def photon_lam(E):
    return H * C / E


def hydrogen_lam(n_up, n_low):
    rh = 10973731.568160 / (1 + 1 / 1836.15267343)
    return 1 / (rh * (1 / n_low ** 2 - 1 / n_up ** 2))


def absorbance(eps, l_cm, c):
    return eps * l_cm * c


def beer_c(A, eps, l_cm):
    return A / (eps * l_cm) * 1000


def hcl_wavenumber(k):
    mu = 1.00782503223 * 34.968852682 / (1.00782503223 + 34.968852682) * U
    return math.sqrt(k / mu) / (2 * math.pi) / C


# --- cells and thermodynamics ---
def dg_cell(n, E):
    return -n * F * E


def k_cell(n, E, T):
    return math.exp(n * F * E / (R * T))


def nernst(E0, n, Q, T):
    return E0 - R * T / (n * F) * math.log(Q)


def electro_mass(M, I, t, n):
    return I * t / (n * F) * M / 1000


def electro_time(M, m_g, I, n):
    return m_g * n * F / (I * M)


ROWS = []


def P(family, q, key, output, value):
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": "SOLVED",
                 "group": f"plain:{family}"})


def S(family, form, q, key, output, value):
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": "SOLVED",
                 "group": f"trap:{family}:{form}-solved"})


def N(family, form, q, key, output):
    ROWS.append({"q": q, "key": key, "output": output, "value": None, "outcome": "NEEDS_INPUT",
                 "group": f"trap:{family}:{form}"})


# ===================================================================== PLAIN
# weak acids
P("acid", "What is the pH of a 0.20 M solution of a weak acid whose Ka is 2.0e-4?",
  "ph_weak_acid", "pH", ph_weak_acid(2.0e-4, 0.20))
P("acid", "A weak acid whose Ka is 1.8e-5 is dissolved in water to give a 0.10 M solution. What is the pH?",
  "ph_weak_acid", "pH", ph_weak_acid(1.8e-5, 0.10))
P("acid", "Calculate the pH of 0.050 M hypochlorous acid, a weak acid whose Ka is 3.0e-8.",
  "ph_weak_acid", "pH", ph_weak_acid(3.0e-8, 0.050))
P("acid", "What is the pH of a 0.25 M solution of HF, whose Ka is 6.8e-4?",
  "ph_weak_acid", "pH", ph_weak_acid(6.8e-4, 0.25))
P("acid", "Formic acid, whose Ka is 1.8e-4, is prepared as a 0.15 M solution. Find the pH.",
  "ph_weak_acid", "pH", ph_weak_acid(1.8e-4, 0.15))
P("acid", "Find the pH of a 0.010 M solution of a monoprotic acid whose acid dissociation constant is 4.9e-10.",
  "ph_weak_acid", "pH", ph_weak_acid(4.9e-10, 0.010))
P("acid", "What is the pH of 0.30 M benzoic acid, whose Ka is 6.3e-5?",
  "ph_weak_acid", "pH", ph_weak_acid(6.3e-5, 0.30))
P("acid", "An acid whose Ka is 1.4e-5 has a concentration of 0.080 M. What is the pH of the solution?",
  "ph_weak_acid", "pH", ph_weak_acid(1.4e-5, 0.080))
P("acid", "What is the pH of a 0.12 M solution of an acid whose pKa is 4.20?",
  "ph_weak_acid", "pH", ph_weak_acid(10 ** -4.20, 0.12))
P("acid", "Lactic acid is a weak acid whose Ka is 1.4e-4. What is the pH of a 0.045 M lactic acid solution?",
  "ph_weak_acid", "pH", ph_weak_acid(1.4e-4, 0.045))
P("acid", "What is the hydronium ion concentration in a 0.10 M solution of an acid whose Ka is 1.8e-5?",
  "ph_weak_acid", "h", h_weak_acid(1.8e-5, 0.10) * 1000)
P("acid", "What is the Ka of a weak acid whose 0.10 M solution has a pH of 2.87?",
  "ka_from_ph", "Ka", ka_from_ph(2.87, 0.10))
P("acid", "An unknown monoprotic acid whose 0.050 M solution has a pH of 3.25 is studied. What is its pKa?",
  "ka_from_ph", "pKa", -math.log10(ka_from_ph(3.25, 0.050)))
P("acid", "What is the pH of a 0.50 M solution of acetic acid, whose Ka is 1.8 × 10^-5?",
  "ph_weak_acid", "pH", ph_weak_acid(1.8e-5, 0.50))
P("acid", "Nitrous acid is a weak acid whose Ka is 4.5e-4. Calculate the pH of 0.20 M HNO2.",
  "ph_weak_acid", "pH", ph_weak_acid(4.5e-4, 0.20))
P("acid", "what is the ph of a 0.20 m solution of an acid whose ka is 2.0e-4",
  "ph_weak_acid", "pH", ph_weak_acid(2.0e-4, 0.20))
P("acid", "Hydrazoic acid, whose Ka is 2.5e-5, is present at 0.040 M. What is the pH?",
  "ph_weak_acid", "pH", ph_weak_acid(2.5e-5, 0.040))
P("acid", "What is the pH of a 0.0150 M aqueous solution of phenol, an acid whose Ka is 1.3e-10?",
  "ph_weak_acid", "pH", ph_weak_acid(1.3e-10, 0.0150))
P("acid", "What is the pH of 0.10 M carbonic acid, a diprotic acid whose Ka1 is 4.3e-7 and whose Ka2 is 4.8e-11?",
  "ph_diprotic_acid", "pH", None)  # filled below
# diprotic: exact charge balance
def _ph_diprotic(K1, K2, c):
    def f(h):
        d = h * h + K1 * h + K1 * K2
        return h - c * (K1 * h + 2 * K1 * K2) / d - KW / h
    return -math.log10(bisect(f, 1e-15, 10.0))
ROWS[-1]["value"] = _ph_diprotic(4.3e-7, 4.8e-11, 0.10)

# weak bases
P("base", "What is the pH of a 0.10 M solution of a weak base whose Kb is 1.8e-5?",
  "ph_weak_base", "pH", ph_weak_base(1.8e-5, 0.10))
P("base", "Ammonia, whose Kb is 1.8e-5, is dissolved to make a 0.25 M solution. What is its pH?",
  "ph_weak_base", "pH", ph_weak_base(1.8e-5, 0.25))
P("base", "Calculate the pH of 0.20 M methylamine, a base whose Kb is 4.4e-4.",
  "ph_weak_base", "pH", ph_weak_base(4.4e-4, 0.20))
P("base", "What is the pOH of a 0.050 M solution of a base whose Kb is 1.7e-6?",
  "ph_weak_base", "pOH", poh_weak_base(1.7e-6, 0.050))
P("base", "Pyridine is a weak base whose Kb is 1.7e-9. What is the pH of a 0.15 M pyridine solution?",
  "ph_weak_base", "pH", ph_weak_base(1.7e-9, 0.15))
P("base", "A weak base whose base dissociation constant is 6.4e-5 is present at 0.080 M. Find the pH.",
  "ph_weak_base", "pH", ph_weak_base(6.4e-5, 0.080))
P("base", "What is the pH of 0.010 M aniline, whose Kb is 4.3e-10?",
  "ph_weak_base", "pH", ph_weak_base(4.3e-10, 0.010))
P("base", "Find the pH of a 0.30 M solution of a base whose pKb is 4.75.",
  "ph_weak_base", "pH", ph_weak_base(10 ** -4.75, 0.30))
P("base", "What is the pH of 0.12 M trimethylamine, which is a weak base whose Kb is 6.4e-5?",
  "ph_weak_base", "pH", ph_weak_base(6.4e-5, 0.12))
P("base", "Hydroxylamine is a weak base whose Kb equals 1.1e-8. What is the pH of a 0.40 M solution of it?",
  "ph_weak_base", "pH", ph_weak_base(1.1e-8, 0.40))
P("base", "Quinuclidine, a bicyclic amine whose Kb is 1.0e-3, is dissolved to 0.050 M. What is the pH?",
  "ph_weak_base", "pH", ph_weak_base(1.0e-3, 0.050))

# salts
P("salt", "What is the pH of a 0.10 M solution of sodium acetate, the salt of acetic acid, whose Ka is 1.8e-5?",
  "ph_salt_of_weak_acid", "pH", ph_salt(1.8e-5, 0.10))
P("salt", "What is the pH of 0.20 M NaF? HF is a weak acid whose Ka is 6.8e-4.",
  "ph_salt_of_weak_acid", "pH", ph_salt(6.8e-4, 0.20))
P("salt", "Find the pH of a 0.050 M solution of the sodium salt of a weak acid whose Ka is 4.0e-6.",
  "ph_salt_of_weak_acid", "pH", ph_salt(4.0e-6, 0.050))
P("salt", "Sodium hypochlorite is the salt of hypochlorous acid, an acid whose Ka is 3.0e-8. What is the pH of 0.15 M NaOCl?",
  "ph_salt_of_weak_acid", "pH", ph_salt(3.0e-8, 0.15))
P("salt", "What is the pH of a 0.25 M potassium benzoate solution? Benzoic acid, whose Ka is 6.3e-5, is the parent acid.",
  "ph_salt_of_weak_acid", "pH", ph_salt(6.3e-5, 0.25))
P("salt", "Calculate the pH of 0.080 M sodium formate; formic acid, whose Ka is 1.8e-4, is its conjugate acid.",
  "ph_salt_of_weak_acid", "pH", ph_salt(1.8e-4, 0.080))
P("salt", "What is the pH of a 0.10 M NaCN solution, given that HCN is an acid whose Ka is 4.9e-10?",
  "ph_salt_of_weak_acid", "pH", ph_salt(4.9e-10, 0.10))

# buffers
P("buffer", "What is the pH of a buffer that is 0.10 M in an acid whose pKa is 4.76 and 0.15 M in its sodium salt?",
  "buffer_ph", "pH", ph_buffer(10 ** -4.76, 0.15, 0.10))
P("buffer", "A buffer contains 0.20 M acetic acid, whose Ka is 1.8e-5, and 0.10 M sodium acetate. What is its pH?",
  "buffer_ph", "pH", ph_buffer(1.8e-5, 0.10, 0.20))
P("buffer", "What is the pH of a buffer made of 0.25 M NH4+ (an acid whose Ka is 5.6e-10) and 0.40 M NH3?",
  "buffer_ph", "pH", ph_buffer(5.6e-10, 0.40, 0.25))
P("buffer", "A buffer solution is 0.050 M in formic acid, whose pKa is 3.75, and 0.080 M in sodium formate. Find the pH.",
  "buffer_ph", "pH", ph_buffer(10 ** -3.75, 0.080, 0.050))
P("buffer", "Find the pH of a solution that is 0.30 M HF, an acid whose Ka is 6.8e-4, and 0.20 M NaF.",
  "buffer_ph", "pH", ph_buffer(6.8e-4, 0.20, 0.30))
P("buffer", "What is the pH of a buffer prepared from a weak acid whose Ka is 4.0e-7 at 0.12 M and its conjugate base at 0.18 M?",
  "buffer_ph", "pH", ph_buffer(4.0e-7, 0.18, 0.12))
P("buffer", "A buffer consists of 0.10 M lactic acid and 0.12 M sodium lactate. Lactic acid is an acid whose pKa is 3.86. What is the pH?",
  "buffer_ph", "pH", ph_buffer(10 ** -3.86, 0.12, 0.10))
P("buffer", "Calculate the pH of a buffer whose acid concentration is 0.15 M and whose conjugate base concentration is 0.25 M, if the Ka of the acid is 1.8e-5.",
  "buffer_ph", "pH", ph_buffer(1.8e-5, 0.25, 0.15))
P("buffer", "What is the pH of a buffer whose components are 0.40 M benzoic acid (Ka = 6.3e-5) and 0.20 M sodium benzoate?",
  "buffer_ph", "pH", ph_buffer(6.3e-5, 0.20, 0.40))

# heat
P("heat", "How much heat is needed to warm a 25.0 g piece of a metal whose specific heat is 0.385 J/(g·°C) from 20.0 °C to 50.0 °C?",
  "calorimetry_heat", "q", q_heat(25.0, 0.385, 20.0, 50.0))
P("heat", "A 100.0 g block of aluminum, whose specific heat is 0.897 J/(g·°C), is heated from 25.0 °C to 75.0 °C. How much heat does it absorb?",
  "calorimetry_heat", "q", q_heat(100.0, 0.897, 25.0, 75.0))
P("heat", "How much heat is required to raise the temperature of 250.0 g of water, whose specific heat is 4.184 J/(g·°C), from 22.0 °C to 98.0 °C?",
  "calorimetry_heat", "q", q_heat(250.0, 4.184, 22.0, 98.0))
P("heat", "Iron is a metal whose specific heat is 0.449 J/(g·K). How much heat is needed to heat 40.0 g of iron from 300 K to 350 K?",
  "calorimetry_heat", "q", q_heat(40.0, 0.449, 300.0, 350.0))
P("heat", "What quantity of heat is absorbed by 15.0 g of a liquid whose specific heat capacity is 2.44 J/(g·°C) when it warms from 10.0 °C to 35.0 °C?",
  "calorimetry_heat", "q", q_heat(15.0, 2.44, 10.0, 35.0))
P("heat", "How much heat does a 500. g sample of granite, a rock whose specific heat is 0.79 J/(g·°C), absorb when it is warmed from 15.0 °C to 40.0 °C?",
  "calorimetry_heat", "q", q_heat(500.0, 0.79, 15.0, 40.0))
P("heat", "A substance whose specific heat is 1.25 J/(g·°C) has a mass of 80.0 g. How much heat is needed to raise its temperature from 20.0 °C to 60.0 °C?",
  "calorimetry_heat", "q", q_heat(80.0, 1.25, 20.0, 60.0))
P("heat", "Calculate the heat needed to warm 2.50 kg of water whose specific heat is 4.18 J/(g·°C) from 18.0 °C to 85.0 °C.",
  "calorimetry_heat", "q", q_heat(2500.0, 4.18, 18.0, 85.0))
P("heat", "A piece of copper whose mass is 55.0 g and whose specific heat is 0.385 J/(g·°C) is heated from 24.0 °C to 124.0 °C. How much heat did it absorb?",
  "calorimetry_heat", "q", q_heat(55.0, 0.385, 24.0, 124.0))
P("heat", "How much heat is needed to raise a 12.0 g gold ring, whose specific heat is 0.129 J/(g·°C), from 20.0 °C to 37.0 °C?",
  "calorimetry_heat", "q", q_heat(12.0, 0.129, 20.0, 37.0))
P("heat", "A 75.0 g sample whose temperature rises from 21.5 °C to 46.5 °C has a specific heat of 0.900 J/(g·°C). How much heat did the sample absorb?",
  "calorimetry_heat", "q", q_heat(75.0, 0.900, 21.5, 46.5))
P("heat", "How many joules are needed to warm 200. g of a metal whose specific heat is 0.235 J/(g·°C) from 25.0 °C to 100.0 °C?",
  "calorimetry_heat", "q", q_heat(200.0, 0.235, 25.0, 100.0))
P("heat", "In a coffee-cup calorimeter, 100.0 g of a solution whose specific heat is 4.18 J/(g·°C) warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized. What is ΔH of the reaction?",
  "enthalpy_from_calorimetry", "dH", dh_calorimetry(100.0, 4.18, 22.0, 28.8, 0.0500))
P("heat", "How much heat is released when 10.0 g of CH4, a fuel whose ΔH of combustion is -890 kJ/mol, burns?",
  "heat_from_reaction_mass", "heat_released", heat_released("CH4", 10.0, -890))

# gas laws
P("gas", "A gas whose pressure is 1.00 atm occupies 4.00 L. What is its pressure when it is compressed to 1.00 L at constant temperature?",
  "boyle_final_pressure", "P2", 1.00 * ATM * 4.00 / 1.00)
P("gas", "A balloon whose volume is 3.00 L at 1.00 atm is squeezed to 2.00 L at constant temperature. What is the new pressure?",
  "boyle_final_pressure", "P2", 1.00 * ATM * 3.00 / 2.00)
P("gas", "A gas whose volume is 2.00 L at 1.00 atm is compressed to 3.00 atm at constant temperature. What is its new volume?",
  "boyle_final_volume", "V2", 2.00e-3 * 1.00 / 3.00)
P("gas", "A sample of helium whose pressure is 760 torr and whose volume is 5.00 L is allowed to expand at constant temperature until the pressure is 380 torr. What is the final volume?",
  "boyle_final_volume", "V2", 5.00e-3 * 760 / 380)
P("gas", "A balloon whose volume is 2.50 L at 25 °C is heated to 75 °C at constant pressure. What is its new volume?",
  "charles_final_volume", "V2", 2.50e-3 * K(75) / K(25))
P("gas", "A gas whose volume is 500. mL at 300 K is cooled to 250 K at constant pressure. What is the new volume?",
  "charles_final_volume", "V2", 500e-6 * 250 / 300)
P("gas", "A sealed can whose internal pressure is 2.20 atm at 20.0 °C is heated to 45.0 °C. What is the pressure inside?",
  "gay_lussac_final_pressure", "P2", 2.20 * ATM * K(45.0) / K(20.0))
P("gas", "A tire whose pressure is 210 kPa at 10.0 °C warms to 40.0 °C at constant volume. What is the new pressure?",
  "gay_lussac_final_pressure", "P2", 210e3 * K(40.0) / K(10.0))
P("gas", "A gas whose volume is 3.00 L at 1.00 atm and 300 K is changed to 1.50 L and 450 K. What is the final pressure?",
  "combined_gas_final_pressure", "P2", 1.00 * ATM * 3.00 / 1.50 * 450 / 300)
P("gas", "A weather balloon whose volume is 10.0 L at 1.00 atm and 298 K rises to where the pressure is 0.500 atm and the temperature is 250 K. What is its volume there?",
  "combined_gas_final_volume", "V2", 10.0e-3 * 1.00 / 0.500 * 250 / 298)
P("gas", "A sample of gas whose pressure, volume and temperature are 1.00 atm, 2.00 L and 300 K is brought to 2.00 atm and 1.50 L. What is the final temperature?",
  "combined_gas_final_temperature", "T2", 300 * (2.00 * 1.50) / (1.00 * 2.00))
P("gas", "What pressure is exerted by 2.00 mol of a gas whose volume is 10.0 L at 300 K?",
  "ideal_gas_pressure", "P", p_ideal(2.00, 10.0, 300))
P("gas", "How many moles of gas are in a 5.00 L tank whose pressure is 2.00 atm at 300 K?",
  "ideal_gas_moles", "n", n_ideal(2.00 * ATM, 5.00, 300))
P("gas", "A 10.0 L cylinder whose temperature is 25 °C contains 0.500 mol of nitrogen. What is the pressure?",
  "ideal_gas_pressure", "P", p_ideal(0.500, 10.0, K(25)))
P("gas", "What is the volume of 1.25 mol of a gas whose pressure is 1.50 atm and whose temperature is 300 K?",
  "ideal_gas_volume", "V", v_ideal(1.25, 1.50 * ATM, 300))
P("gas", "At what temperature does 2.00 mol of a gas whose volume is 50.0 L exert a pressure of 1.00 atm?",
  "ideal_gas_temperature", "T", t_ideal(1.00 * ATM, 50.0, 2.00))
P("gas", "What is the mass of CO2 in a 5.00 L container whose pressure is 1.00 atm at 300 K?",
  "ideal_gas_mass", "m", n_ideal(ATM, 5.00, 300) * MM["CO2"] / 1000)
P("gas", "What is the density of CO2 gas whose pressure is 1.00 atm and whose temperature is 298 K?",
  "gas_density", "rho", ATM * MM["CO2"] / 1000 / (R * 298))
P("gas", "An unknown gas whose density is 1.25 g/L at 1.00 atm and 273 K is analysed. What is its molar mass?",
  "molar_mass_from_gas_density", "M", 1.25 * R * 273 / ATM)
P("gas", "A 1.00 g sample of a gas whose volume is 0.500 L at 1.00 atm and 300 K is collected. What is its molar mass?",
  "molar_mass_from_gas_sample", "M", 1.00e-3 * R * 300 / (ATM * 0.500e-3))
P("gas", "What is the partial pressure of O2, a gas whose mole fraction in air is 0.21, at a total pressure of 1.00 atm?",
  "partial_pressure", "p", 0.21 * ATM)
P("gas", "What is the rms speed of N2 molecules in a gas whose temperature is 300 K?",
  "rms_speed", "u_rms", rms("N2", 300))
P("gas", "Using the van der Waals equation, find the pressure of 2.00 mol of CO2, a gas whose van der Waals constants are a = 3.640 L^2·atm/mol^2 and b = 0.04267 L/mol, in 5.00 L at 300 K.",
  "van_der_waals_pressure", "P", vdw_p(2.00, 5.00, 300, 3.640, 0.04267))
P("gas", "A diver whose lungs hold 6.0 L of air at the surface, where the pressure is 1.0 atm, descends to a depth where the pressure is 3.0 atm. What is the volume of the air in the lungs there, at constant temperature?",
  "boyle_final_volume", "V2", 6.0e-3 * 1.0 / 3.0)
P("gas", "An unknown gas whose effusion rate is 1.50 times that of O2 is studied. What is its molar mass?",
  "graham_molar_mass", "M", MM["O2"] / 1.50 ** 2 / 1000)

# colligative properties
P("colligative", "By how much is the freezing point of benzene, a solvent whose Kf is 5.12 K·kg/mol, lowered by a 0.20 mol/kg solution of a nonelectrolyte (i = 1)?",
  "freezing_point_depression", "dT", 1 * 5.12 * 0.20)
P("colligative", "Cyclohexane is a solvent whose Kf is 20.0 °C·kg/mol. It holds a nonelectrolyte at 0.15 mol/kg (i = 1). By how much is its freezing point depressed?",
  "freezing_point_depression", "dT", 1 * 20.0 * 0.15)
P("colligative", "By how much does the boiling point rise for a 0.50 mol/kg solution of a nonelectrolyte (i = 1) in a solvent whose Kb is 2.53 K·kg/mol?",
  "boiling_point_elevation", "dT", 1 * 2.53 * 0.50)
P("colligative", "Water is a solvent whose Kb is 0.512 °C·kg/mol. By how much does the boiling point of a 1.20 mol/kg sucrose solution (i = 1) rise?",
  "boiling_point_elevation", "dT", 1 * 0.512 * 1.20)
P("colligative", "What is the freezing-point depression of a 0.30 mol/kg NaCl solution (i = 2) in water, a solvent whose Kf is 1.86 K·kg/mol?",
  "freezing_point_depression", "dT", 2 * 1.86 * 0.30)
P("colligative", "Camphor is a solvent whose Kf is 37.7 K·kg/mol. How much is the freezing point of camphor lowered by 0.050 mol/kg of a nonelectrolyte with i = 1?",
  "freezing_point_depression", "dT", 1 * 37.7 * 0.050)
P("colligative", "What is the boiling-point elevation of a 0.25 mol/kg CaCl2 solution whose van 't Hoff factor is 2.7, in water (Kb = 0.512 K·kg/mol)?",
  "boiling_point_elevation", "dT", 2.7 * 0.512 * 0.25)
P("colligative", "What is the freezing-point depression of a 0.10 mol/kg solution of a solute whose van 't Hoff factor is 3 in a solvent whose Kf is 1.86 K·kg/mol?",
  "freezing_point_depression", "dT", 3 * 1.86 * 0.10)
P("colligative", "What is the osmotic pressure of a 0.100 M glucose solution whose van 't Hoff factor is 1 at 298 K?",
  "osmotic_pressure", "Pi", 1 * 100.0 * R * 298)
P("colligative", "What is the osmotic pressure at 310 K of a 0.15 M NaCl solution whose van 't Hoff factor is 1.9?",
  "osmotic_pressure", "Pi", 1.9 * 150.0 * R * 310)
P("colligative", "Dissolving 2.00 g of a nonelectrolyte (i = 1) in 100. g of water, a solvent whose Kf is 1.86 K·kg/mol, lowers the freezing point by 0.372 K. What is the molar mass of the solute?",
  "molar_mass_from_freezing_point", "M", 2.00e-3 * 1 * 1.86 / (0.372 * 0.100))
P("colligative", "A solution of 1.00 g of a protein whose van 't Hoff factor is 1 in 100. mL of water has an osmotic pressure of 2.50 torr at 298.15 K. What is the molar mass of the protein?",
  "molar_mass_from_osmotic_pressure", "M", 1.00e-3 * 1 * R * 298.15 / (2.50 * TORR * 100e-6))
P("colligative", "What is the vapor pressure of a solution of 50.0 g of sucrose (C12H22O11) in 500. g of water, a solvent whose vapor pressure is 23.8 mmHg when pure?",
  "raoult_vapor_pressure", "P", None)
_ns, _nw = 50.0 / MM["C12H22O11"], 500.0 / MM["H2O"]
ROWS[-1]["value"] = _nw / (_ns + _nw) * 23.8 * MMHG
P("colligative", "What is the molality of a solution in which 10.0 g of NaCl is dissolved in water whose mass is 500. g?",
  "molality", "b", (10.0 / MM["NaCl"]) / 0.500)
P("colligative", "By how much is the freezing point of p-dichlorobenzene, a solvent whose Kf is 7.1 K·kg/mol, lowered by a 0.10 mol/kg solution of a nonelectrolyte (i = 1)?",
  "freezing_point_depression", "dT", 1 * 7.1 * 0.10)

# kinetics
P("kinetics", "What is the half-life of a first-order reaction whose rate constant is 0.025 s^-1?",
  "first_order_half_life", "t_half", half_life(0.025))
P("kinetics", "A first-order reaction whose rate constant is 0.015 s^-1 starts with 0.800 M reactant. What is the concentration after 60.0 s?",
  "first_order_concentration", "A", first_order_A(0.800, 0.015, 60.0))
P("kinetics", "How long does it take for [A] to fall from 0.500 M to 0.100 M in a first-order reaction whose k is 0.030 s^-1?",
  "first_order_time", "t", first_order_t(0.500, 0.100, 0.030))
P("kinetics", "What is the half-life of a first-order decomposition whose rate constant is 0.0462 min^-1?",
  "first_order_half_life", "t_half", half_life(0.0462 / 60))
P("kinetics", "A second-order reaction whose rate constant is 0.50 M^-1 s^-1 begins with [A]0 = 0.20 M. What is [A] after 30 s?",
  "second_order_concentration", "A", second_order_A(0.20, 0.50, 30))
P("kinetics", "A zero-order reaction whose rate constant is 0.0020 M/s has [A]0 = 0.50 M. What is the concentration after 100 s?",
  "zero_order_concentration", "A", zero_order_A(0.50, 0.0020, 100))
P("kinetics", "A reaction whose activation energy is 75.0 kJ/mol has k = 1.2e-3 s^-1 at 300 K. What is k at 350 K?",
  "arrhenius_k2", "k2", arrhenius_k2(1.2e-3, 300, 350, 75000))
P("kinetics", "What is the rate constant at 500 K of a reaction whose pre-exponential factor is 1.0e13 s^-1 and whose activation energy is 100 kJ/mol?",
  "arrhenius_rate_constant", "k", 1.0e13 * math.exp(-100000 / (R * 500)))
P("kinetics", "What is the activation energy of a reaction whose rate constant is 1.0e-3 s^-1 at 300 K and 5.0e-3 s^-1 at 320 K?",
  "activation_energy", "Ea", ea_two(1.0e-3, 300, 5.0e-3, 320))
P("kinetics", "The decomposition of N2O5 is a first-order reaction whose rate constant at 45 °C is 6.2e-4 s^-1. What is its half-life at that temperature?",
  "first_order_half_life", "t_half", half_life(6.2e-4))
P("kinetics", "For A -> B -> C, a pair of first-order steps whose rate constants are k1 = 0.10 s^-1 and k2 = 0.050 s^-1, with [A]0 = 1.0 M, what is the concentration of B after 10 s?",
  "consecutive_first_order", "B", consecutive_B(1.0, 0.10, 0.050, 10))
P("kinetics", "A reactant whose initial concentration is 0.600 M decomposes by first-order kinetics with k = 0.0050 s^-1. What is its concentration after 120 s?",
  "first_order_concentration", "A", first_order_A(0.600, 0.0050, 120))
P("kinetics", "What is the order with respect to A of a reaction whose initial rate is 2.0e-3 M/s when [A] = 0.10 M and 8.0e-3 M/s when [A] = 0.20 M?",
  "reaction_order_from_rates", "order", math.log(8.0e-3 / 2.0e-3) / math.log(0.20 / 0.10))
P("kinetics", "What is the half-life of iodine-131, a nuclide whose decay constant is 0.0862 d^-1?",
  "first_order_half_life", "t_half", half_life(0.0862 / 86400))

# photons
P("photon", "What is the energy of a photon of light whose wavelength is 500 nm?",
  "photon_energy", "E", photon_E(500))
P("photon", "Calculate the energy of one photon of red light whose wavelength is 650. nm.",
  "photon_energy", "E", photon_E(650))
P("photon", "A photon whose energy is 3.0e-19 J has what wavelength?",
  "photon_wavelength", "lam", photon_lam(3.0e-19))
P("photon", "What is the wavelength of a photon whose energy is 4.50e-19 J?",
  "photon_wavelength", "lam", photon_lam(4.50e-19))
P("photon", "What is the frequency of a photon whose wavelength is 250 nm?",
  "photon_energy", "nu", C / 250e-9)
P("photon", "Light whose wavelength is 410 nm strikes a surface. What is the energy of each photon?",
  "photon_energy", "E", photon_E(410))
P("photon", "What is the energy per mole of photons whose wavelength is 300. nm?",
  "photon_energy", "E_molar", photon_E(300) * NA)
P("photon", "An X-ray photon whose wavelength is 0.154 nm has what energy?",
  "photon_energy", "E", photon_E(0.154))
P("photon", "A hydrogen atom has an electron whose level falls from n = 4 to n = 2. What is the wavelength of the light emitted?",
  "hydrogen_transition_wavelength", "lam", hydrogen_lam(4, 2))

# Beer-Lambert
P("beer", "What is the absorbance of a 2.0e-5 M solution of a dye whose molar absorptivity is 15000 L/(mol·cm) in a 1.00 cm cell?",
  "beer_lambert_absorbance", "A", absorbance(15000, 1.00, 2.0e-5))
P("beer", "A dye whose molar absorptivity is 1.25e4 L/(mol·cm) gives an absorbance of 0.450 in a 1.00 cm cell. What is its concentration?",
  "beer_lambert_concentration", "c", beer_c(0.450, 1.25e4, 1.00))
P("beer", "A solution whose absorbance is 0.320 in a 1.00 cm cuvette contains a compound with ε = 8.0e3 L/(mol·cm). What is the concentration?",
  "beer_lambert_concentration", "c", beer_c(0.320, 8.0e3, 1.00))
P("beer", "What absorbance is expected for a 5.0e-5 M solution of a complex whose molar absorptivity is 6200 L/(mol·cm), measured in a 2.00 cm cell?",
  "beer_lambert_absorbance", "A", absorbance(6200, 2.00, 5.0e-5))
P("beer", "A 1.00 cm cell holds a 3.0e-5 M solution of a compound whose ε is 1.1e4 L/(mol·cm). What is the absorbance?",
  "beer_lambert_absorbance", "A", absorbance(1.1e4, 1.00, 3.0e-5))
P("beer", "What is the concentration of a solution of a dye whose molar absorptivity is 2.10e4 L/(mol·cm), if its absorbance in a 1.00 cm cell is 0.630?",
  "beer_lambert_concentration", "c", beer_c(0.630, 2.10e4, 1.00))
P("beer", "What is the percent transmittance of a 2.0e-5 M solution of a dye whose molar absorptivity is 15000 L/(mol·cm), in a 1.00 cm cell?",
  "beer_lambert_absorbance", "T_percent", 100 * 10 ** -absorbance(15000, 1.00, 2.0e-5))
P("beer", "A sample whose absorbance is 0.250 is measured in a cell whose path length is 0.500 cm; the molar absorptivity of the analyte is 5000 L/(mol·cm). Find the concentration.",
  "beer_lambert_concentration", "c", beer_c(0.250, 5000, 0.500))

# cells
P("cell", "What is ΔG° for a cell whose E° is 1.10 V when n = 2?",
  "delta_g_from_cell_potential", "dG", dg_cell(2, 1.10))
P("cell", "A galvanic cell whose standard potential is 0.46 V transfers 2 electrons at 298 K. What is its equilibrium constant?",
  "k_from_cell_potential", "K", k_cell(2, 0.46, 298))
P("cell", "A cell whose E° is 1.10 V has n = 2 and Q = 0.010 at 298 K. What is the cell potential?",
  "nernst_potential", "E", nernst(1.10, 2, 0.010, 298))
P("cell", "What is the standard Gibbs energy change of a cell reaction whose E° is 0.320 V and which transfers 3 electrons?",
  "delta_g_from_cell_potential", "dG", dg_cell(3, 0.320))
P("cell", "What is the equilibrium constant at 298 K of a redox reaction whose standard cell potential is 0.150 V, with n = 1?",
  "k_from_cell_potential", "K", k_cell(1, 0.150, 298))
P("cell", "A Daniell cell whose standard potential is 1.10 V operates at 298 K with n = 2 and Q = 5.0. What is its potential?",
  "nernst_potential", "E", nernst(1.10, 2, 5.0, 298))
P("cell", "Find ΔG° for a reaction with n = 4 in a fuel cell whose E° is 1.23 V.",
  "delta_g_from_cell_potential", "dG", dg_cell(4, 1.23))
P("cell", "An electrolytic cell whose current is 2.50 A runs for 1800 s, depositing copper (n = 2). What mass of copper is plated?",
  "electrolysis_mass", "m", electro_mass(MM["Cu"], 2.50, 1800, 2))
P("cell", "How long must a cell whose current is 5.00 A run to plate 10.0 g of nickel (n = 2)?",
  "electrolysis_time", "t", electro_time(MM["Ni"], 10.0, 5.00, 2))

# thermodynamics
P("thermo", "What is ΔG at 298 K for a reaction whose ΔH is -92.2 kJ/mol and whose ΔS is -198.7 J/(mol·K)?",
  "gibbs_free_energy", "dG", -92200 - 298 * -198.7)
P("thermo", "Above what temperature is a reaction whose ΔH is 178 kJ/mol and whose ΔS is 161 J/(mol·K) spontaneous?",
  "crossover_temperature", "T", 178000 / 161)
P("thermo", "What is ΔG° at 298 K for a reaction whose equilibrium constant is 1.0e5?",
  "delta_g_from_k", "dG", -R * 298 * math.log(1.0e5))
P("thermo", "What is the equilibrium constant at 298 K of a reaction whose standard Gibbs energy change is -33.0 kJ/mol?",
  "k_from_delta_g", "K", math.exp(33000 / (R * 298)))
P("thermo", "The equilibrium constant of a reaction whose ΔH° is 50.0 kJ/mol is 1.8e-5 at 298 K. What is K at 350 K?",
  "vant_hoff_k2", "K2", 1.8e-5 * math.exp(-50000 / R * (1 / 350 - 1 / 298)))
P("thermo", "A reaction whose ΔG° is -33.0 kJ/mol has Q = 100 at 298 K. What is ΔG?",
  "delta_g_nonstandard", "dG", -33000 + R * 298 * math.log(100))
P("thermo", "A liquid whose vapor pressure is 23.8 torr at 25 °C has ΔHvap = 43.9 kJ/mol. What is its vapor pressure at 50 °C?",
  "clausius_clapeyron_pressure", "P2", 23.8 * TORR * math.exp(-43900 / R * (1 / K(50) - 1 / K(25))))
P("thermo", "What is the enthalpy of vaporization of a liquid whose vapor pressure is 100 torr at 300 K and 400 torr at 340 K?",
  "clausius_clapeyron_enthalpy", "dH", R * math.log(400 / 100) / (1 / 300 - 1 / 340))
P("thermo", "For N2 + 3 H2 ⇌ 2 NH3, a reaction whose Kc is 0.50 at 400 K, what is Kp?",
  "kp_from_kc", "Kp", 0.50 * (R_LATM * 400) ** -2)

# solutions and other families
P("solution", "What is the pH of a solution whose hydronium ion concentration is 1.0e-3 M?",
  "ph_from_hydronium", "pH", 3.0)
P("solution", "What is the hydronium ion concentration of a solution whose pH is 3.20?",
  "hydronium_from_ph", "h", 10 ** -3.20 * 1000)
P("solution", "What is the pH of a solution whose [OH-] is 2.5e-4 M?",
  "ph_from_hydroxide", "pH", 14 + math.log10(2.5e-4))
P("solution", "What is the pH of a strong acid solution whose concentration is 0.0050 M?",
  "ph_strong_acid", "pH", ph_strong_acid(0.0050))
P("solution", "25.0 mL of a NaOH stock solution whose concentration is 6.00 M is diluted to 500. mL. What is the new concentration?",
  "dilution_final_concentration", "c2", 6.00 * 25.0 / 500 * 1000)
P("solution", "What volume of a stock solution whose concentration is 12.0 M HCl is needed to make 500. mL of 0.100 M HCl?",
  "dilution_volume", "V1", 0.100 * 500e-6 / 12.0)
P("solution", "5.85 g of NaCl is dissolved in water to make a solution whose volume is 250. mL. What is the molarity?",
  "molarity_from_mass", "c", 5.85 / MM["NaCl"] / 0.250e-3)
P("solution", "What mass of NaCl is needed to prepare 250 mL of a solution whose concentration is 0.100 M?",
  "solute_mass_for_solution", "m", 0.100 * 0.250 * MM["NaCl"] / 1000)
P("solution", "What volume of 0.100 M NaOH is needed to neutralize 25.0 mL of an HCl solution whose concentration is 0.150 M?",
  "titration_equivalence_volume", "V_eq", 0.150 * 25.0e-6 / 0.100)
P("solution", "50.0 mL of 0.100 M acetic acid, an acid whose Ka is 1.8e-5, is titrated with 0.200 M NaOH. What is the pH after 10.0 mL of base is added?",
  "titration_ph_weak_acid_strong_base", "pH", ph_titration_weak(1.8e-5, 0.100, 50.0, 0.200, 10.0))
P("stoich", "How many moles are in a sample of water whose mass is 36.0 g?",
  "moles_from_mass", "n", 36.0 / MM["H2O"])
P("stoich", "A compound whose empirical formula is CH2O has a molar mass of 180 g/mol. What is its molecular formula?",
  "molecular_formula", "multiple", 6.0)
P("stoich", "What is the empirical formula of a compound whose composition by mass is C 40.0, H 6.71, O 53.3?",
  "empirical_formula", "counts", [1.0, 2.0, 1.0])
P("ksp", "What is the molar solubility in pure water of CaF2, a salt whose Ksp is 3.9e-11?",
  "ksp_molar_solubility", "s", (3.9e-11 / 4) ** (1 / 3) * 1000)
P("ksp", "CaF2 is a salt whose molar solubility is 1.5e-3 M. What is its Ksp?",
  "ksp_from_solubility", "Ksp", 4 * (1.5e-3) ** 3)
P("ksp", "What is the molar solubility of CaF2, a salt whose Ksp is 3.9e-11, in 0.10 M NaF?",
  "common_ion_solubility", "s", s_common_ion(3.9e-11, 1, 2, 0.10, "anion"))
P("spectro", "HCl is a molecule whose bond force constant is 516 N/m. What is its vibrational wavenumber?",
  "vibrational_wavenumber", "wavenumber", hcl_wavenumber(516))

# ===================================================================== TRAPS
# ---------- acids
N("acid", "other-whose", "A 0.10 M solution of a weak acid is titrated using phenolphthalein, an indicator whose Ka is 2.0e-10. What is the pH of the acid solution?",
  "ph_weak_acid", "pH")
S("acid", "other-whose", "What is the pH of a 0.10 M solution of acetic acid (Ka = 1.8e-5) to which a drop of bromothymol blue, an indicator whose Ka is 7.9e-8, has been added?",
  "ph_weak_acid", "pH", ph_weak_acid(1.8e-5, 0.10))
N("acid", "second", "A 0.20 M solution of acid HA is compared with a second acid whose Ka is 4.0e-5. What is the pH of the HA solution?",
  "ph_weak_acid", "pH")
S("acid", "second", "Acid HA has Ka = 1.0e-5. A second acid whose Ka is 1.0e-3 is also available. What is the pH of a 0.10 M solution of HA?",
  "ph_weak_acid", "pH", ph_weak_acid(1.0e-5, 0.10))
S("acid", "vessel", "A flask whose mass is 150.0 g holds a 0.10 M acetic acid solution. What is the pH if Ka = 1.8e-5?",
  "ph_weak_acid", "pH", ph_weak_acid(1.8e-5, 0.10))
N("acid", "nonowner", "What is the pH of a 0.10 M solution of a weak acid in water whose Kw is 1.0e-14?",
  "ph_weak_acid", "pH")
N("acid", "nonowner", "What is the pH of a 0.050 M solution of HA in a solvent whose Ka is 2.0e-5?",
  "ph_weak_acid", "pH")
N("acid", "interrogative", "Student A makes 0.10 M acetic acid (Ka = 1.8e-5) and student B makes 0.10 M formic acid (Ka = 1.8e-4). Whose solution has the lower pH?",
  "ph_weak_acid", "pH")
N("acid", "interrogative", "Whose Ka is larger: that of an acid whose 0.10 M solution has a pH of 2.87, or that of an acid whose pKa is 4.0?",
  "ka_from_ph", "Ka")
N("acid", "one-whose", "What is the pH of a 0.10 M solution of an acid ten times stronger than one whose Ka is 1.8e-5?",
  "ph_weak_acid", "pH")
N("acid", "that-of", "An acid whose Ka is twice that of acetic acid (1.8e-5) is made up at 0.10 M. What is the pH?",
  "ph_weak_acid", "pH")
N("acid", "conjugate", "What is the pH of a 0.10 M solution of a weak acid whose conjugate base has a Kb of 5.6e-10?",
  "ph_weak_acid", "pH")
N("acid", "conjugate", "A solution is 0.10 M in a weak acid HA. Its sodium salt, whose Kb is 2.5e-9, is not present. What is the pH?",
  "ph_weak_acid", "pH")
N("acid", "if", "What is the pH of 0.10 M HA, a weak acid, if the indicator added to it is one whose Ka is 1.0e-9?",
  "ph_weak_acid", "pH")
S("acid", "when", "A weak acid whose Ka is 3.5e-4 is set aside. What is the pH of a 0.020 M solution of a different acid when its Ka is 6.0e-6?",
  "ph_weak_acid", "pH", ph_weak_acid(6.0e-6, 0.020))
N("acid", "given-that", "Given that a 0.10 M solution of benzoic acid, whose Ka is 6.3e-5, has a known pH, what is the pH of 0.10 M phenol?",
  "ph_weak_acid", "pH")
N("acid", "bracket", "What is the pH of a 0.15 M solution of a weak acid (the indicator in the flask, whose Ka is 1.0e-7, does not react)?",
  "ph_weak_acid", "pH")
N("acid", "owner-after", "2.0e-4 is the Ka of the indicator, whose colour change we watch. What is the pH of 0.20 M acid HA?",
  "ph_weak_acid", "pH")
N("acid", "label", "Sample A: 0.10 M HA. Sample B: a weak acid whose Ka is 4.0e-6, 0.30 M. What is the pH of sample A?",
  "ph_weak_acid", "pH")
S("acid", "label", "Sample A: a weak acid whose Ka is 2.5e-5, 0.10 M. Sample B: a weak acid whose Ka is 4.0e-6, 0.30 M. What is the pH of sample B?",
  "ph_weak_acid", "pH", ph_weak_acid(4.0e-6, 0.30))
N("acid", "note", "What is the pH of a 0.25 M solution of a weak acid? Note: the stock acid on the shelf, whose Ka is 1.8e-5, is not used.",
  "ph_weak_acid", "pH")
N("acid", "which", "A 0.10 M acid solution is prepared in a beaker which holds an indicator whose Ka is 3.2e-9. What is the pH of the acid?",
  "ph_weak_acid", "pH")
N("acid", "of-which", "Two acids are on the shelf, the weaker of which is HCN, whose Ka is 4.9e-10. What is the pH of 0.10 M of the stronger acid?",
  "ph_weak_acid", "pH")
N("acid", "that", "What is the pH of the 0.10 M acid that was mixed with a dye whose Ka is 5.0e-6?",
  "ph_weak_acid", "pH")
N("acid", "possessive", "What is the pH of a 0.10 M solution of acid HX? The indicator's Ka, whose value is 1.0e-8, is far below it.",
  "ph_weak_acid", "pH")
N("acid", "for", "For the indicator, whose Ka is 1.0e-5, find the pH of a 0.10 M solution of HA.",
  "ph_weak_acid", "pH")
N("acid", "unlike", "Unlike nitrous acid, whose Ka is 4.5e-4, hypobromous acid is very weak. What is the pH of 0.10 M hypobromous acid?",
  "ph_weak_acid", "pH")
N("acid", "whereas", "Acetic acid has Ka = 1.8e-5, whereas chloroacetic acid, whose Ka we have not measured, is stronger. What is the pH of 0.10 M chloroacetic acid?",
  "ph_weak_acid", "pH")
S("acid", "respectively", "Two acids whose Ka values are 1.0e-4 and 1.0e-6 respectively are labelled HA and HB. What is the pH of 0.10 M HB?",
  "ph_weak_acid", "pH", ph_weak_acid(1.0e-6, 0.10))
N("acid", "other-whose", "A 0.10 M solution of acid HA is mixed with an indicator whose solution has a pH of 8.2. What is the Ka of HA?",
  "ka_from_ph", "Ka")
N("acid", "other-condition", "A weak acid whose Ka at 60 °C is 3.0e-5 is studied at 25 °C. What is the pH of a 0.10 M solution at 25 °C?",
  "ph_weak_acid", "pH")
S("acid", "place", "The acid, kept in Room 12 whose thermostat reads 25 °C, has Ka = 1.8e-5 and a concentration of 0.10 M. What is its pH?",
  "ph_weak_acid", "pH", ph_weak_acid(1.8e-5, 0.10))
S("acid", "whos-typo", "What is the pH of a 0.20 M weak acid who's Ka is 2.0e-4?",
  "ph_weak_acid", "pH", ph_weak_acid(2.0e-4, 0.20))
S("acid", "person", "A student whose acid sample is 0.10 M looks up Ka = 1.8e-5 for it. What is the pH of the sample?",
  "ph_weak_acid", "pH", ph_weak_acid(1.8e-5, 0.10))
N("acid", "nested", "What is the pH of a 0.10 M solution of an acid whose salt, whose Kb is 5.6e-10, is sodium X?",
  "ph_weak_acid", "pH")
N("acid", "other-sample", "What is the pH of a 0.10 M solution of an acid whose 0.010 M solution has a pH of 3.40?",
  "ph_weak_acid", "pH")
N("acid", "other-sample", "What is the Ka of an acid whose sodium salt has a 0.10 M solution of pH 8.87?",
  "ka_from_ph", "Ka")
N("acid", "versus", "Acid HA versus acid HB, whose Ka is 2.2e-6: what is the pH of 0.050 M HA?",
  "ph_weak_acid", "pH")
S("acid", "dash", "The acid in beaker 2 — not the one in beaker 1, whose Ka is 7.2e-4 — has Ka = 3.0e-6 and is 0.10 M. What is the pH in beaker 2?",
  "ph_weak_acid", "pH", ph_weak_acid(3.0e-6, 0.10))
N("acid", "apparatus", "A pH meter whose reading is 4.10 is dipped into a buffer. What is the pH of a 0.10 M solution of an acid whose Ka is unknown?",
  "ph_weak_acid", "pH")

# ---------- bases
N("base", "other-whose", "What is the pH of 0.10 M pyridine? The methylamine in the next flask, whose Kb is 4.4e-4, is not used.",
  "ph_weak_base", "pH")
S("base", "second", "Base B1 has Kb = 1.8e-5; a second base whose Kb is 6.4e-4 is stronger. What is the pH of 0.20 M of the first base?",
  "ph_weak_base", "pH", ph_weak_base(1.8e-5, 0.20))
N("base", "conjugate", "What is the pH of a 0.10 M solution of a weak base whose conjugate acid has a Ka of 5.6e-10?",
  "ph_weak_base", "pH")
N("base", "conjugate", "Find the pH of 0.20 M ammonia, whose conjugate acid's Ka is 5.6e-10.",
  "ph_weak_base", "pH")
N("base", "interrogative", "Two students prepare 0.10 M ammonia (Kb = 1.8e-5) and 0.10 M methylamine (Kb = 4.4e-4). Whose solution has the higher pH?",
  "ph_weak_base", "pH")
N("base", "bracket", "What is the pH of a 0.050 M solution of a weak base (the acid in the other beaker, whose Ka is 1.8e-5, is not added)?",
  "ph_weak_base", "pH")
N("base", "if", "What is the pH of 0.10 M hydrazine if a base whose Kb is 1.8e-5 is the reference used for comparison?",
  "ph_weak_base", "pH")
N("base", "owner-after", "Kb = 4.3e-10 is the value for aniline, whose solution is in flask 1. What is the pH of 0.10 M pyridine in flask 2?",
  "ph_weak_base", "pH")
S("base", "label", "Flask 1: ammonia, whose Kb is 1.8e-5, 0.10 M. Flask 2: a base at 0.20 M whose Kb is 1.7e-9. What is the pH in flask 2?",
  "ph_weak_base", "pH", ph_weak_base(1.7e-9, 0.20))
N("base", "which", "A 0.10 M solution of an amine is poured into a flask which contains a trace of a base whose Kb is 6.4e-5. What is the pH of the amine solution?",
  "ph_weak_base", "pH")
S("base", "unlike", "Unlike ammonia, whose Kb is 1.8e-5, ethylamine has Kb = 5.6e-4. What is the pH of 0.10 M ethylamine?",
  "ph_weak_base", "pH", ph_weak_base(5.6e-4, 0.10))
N("base", "same-as", "A base whose Kb is the same as that of ammonia is dissolved at 0.10 M. What is its pH?",
  "ph_weak_base", "pH")
N("base", "that-of", "A base whose Kb is half that of methylamine (4.4e-4) is present at 0.10 M. What is its pOH?",
  "ph_weak_base", "pOH")
N("base", "nonowner", "What is the pH of a 0.10 M solution of ammonia in water whose Kw is 1.0e-14?",
  "ph_weak_base", "pH")
N("base", "given-that", "Given that ammonia, whose Kb is 1.8e-5, is weaker than methylamine, what is the pH of 0.10 M methylamine?",
  "ph_weak_base", "pH")
S("base", "of-which", "Two bases are compared, the first of which, whose Kb is 1.8e-5, is at 0.10 M, and the second of which is at 0.20 M with Kb = 4.4e-4. What is the pH of the second?",
  "ph_weak_base", "pH", ph_weak_base(4.4e-4, 0.20))
N("base", "note", "What is the pOH of 0.15 M codeine? Note: morphine, whose Kb is 1.6e-6, is a related base.",
  "ph_weak_base", "pOH")
N("base", "possessive", "Ammonia's Kb, whose value is 1.8e-5, is well known. What is the pH of a 0.10 M solution of dimethylamine?",
  "ph_weak_base", "pH")

# ---------- salts
N("salt", "other-whose", "What is the pH of 0.10 M sodium acetate? An indicator whose Ka is 1.0e-9 is added.",
  "ph_salt_of_weak_acid", "pH")
S("salt", "other-whose", "What is the pH of 0.10 M NaF? The Ka of HF is 6.8e-4, and acetic acid, whose Ka is 1.8e-5, is not involved.",
  "ph_salt_of_weak_acid", "pH", ph_salt(6.8e-4, 0.10))
N("salt", "vessel", "What is the pH of 0.20 M sodium benzoate prepared in a flask whose previous contents were acetic acid, whose Ka is 1.8e-5?",
  "ph_salt_of_weak_acid", "pH")
S("salt", "note", "What is the pH of 0.15 M NaOCl? Note: HOCl, whose Ka is 3.0e-8, must not be confused with HClO2, whose Ka is 1.1e-2.",
  "ph_salt_of_weak_acid", "pH", ph_salt(3.0e-8, 0.15))
N("salt", "bracket", "What is the pH of 0.10 M NaCN, the salt whose anion is the conjugate base of HCN? (The Ka of HF, whose solutions etch glass, is 6.8e-4.)",
  "ph_salt_of_weak_acid", "pH")
N("salt", "label", "Solution X: 0.10 M sodium acetate. Solution Y: 0.10 M NaF, whose parent acid has Ka = 6.8e-4. What is the pH of solution X?",
  "ph_salt_of_weak_acid", "pH")
N("salt", "given-that", "Given that nitrous acid, whose Ka is 4.5e-4, is stronger than acetic acid, what is the pH of 0.10 M sodium acetate?",
  "ph_salt_of_weak_acid", "pH")

# ---------- buffers
N("buffer", "other-whose", "What is the pH of a buffer of 0.10 M acetic acid and 0.15 M sodium acetate? The indicator, whose pKa is 7.1, is present in a tiny amount.",
  "buffer_ph", "pH")
S("buffer", "other-whose", "A buffer is 0.10 M HF and 0.20 M NaF, HF being an acid whose Ka is 6.8e-4. Phenol red, an indicator whose pKa is 7.9, is added. What is the pH of the buffer?",
  "buffer_ph", "pH", ph_buffer(6.8e-4, 0.20, 0.10))
S("buffer", "kb-for-ka", "What is the pH of a buffer of 0.20 M NH3 and 0.30 M NH4Cl? Ammonia is a base whose Kb is 1.8e-5.",
  "buffer_ph", "pH", ph_buffer(KW / 1.8e-5, 0.20, 0.30))
N("buffer", "second", "A buffer is made from 0.10 M of an acid and 0.10 M of its salt; a second acid whose pKa is 5.2 is also on the bench. What is the buffer pH?",
  "buffer_ph", "pH")
N("buffer", "label", "Buffer 1: 0.10 M acetic acid and 0.10 M acetate, from an acid whose pKa is 4.76. Buffer 2: 0.20 M formic acid and 0.10 M formate. What is the pH of buffer 2?",
  "buffer_ph", "pH")
N("buffer", "which", "A buffer of 0.25 M HA and 0.25 M NaA sits next to a beaker which holds an acid whose pKa is 9.2. What is the pH of the buffer?",
  "buffer_ph", "pH")
S("buffer", "respectively", "Buffers A and B are made from acids whose pKa values are 4.76 and 9.25 respectively, each with 0.10 M acid and 0.20 M conjugate base. What is the pH of buffer B?",
  "buffer_ph", "pH", ph_buffer(10 ** -9.25, 0.20, 0.10))
N("buffer", "owner-after", "pKa = 3.75 belongs to formic acid, whose buffer is not used here. What is the pH of a buffer that is 0.10 M acetic acid and 0.15 M sodium acetate?",
  "buffer_ph", "pH")
N("buffer", "interrogative", "Buffer P is 0.10 M HA/0.20 M A- and buffer Q is 0.20 M HA/0.10 M A-, both from an acid whose pKa is 4.76. Whose pH is higher?",
  "buffer_ph", "pH")

# ---------- heat
N("heat", "other-whose", "Water, whose specific heat is 4.184 J/(g·°C), is used to cool a 200.0 g copper block from 150.0 °C to 30.0 °C. How much heat does the copper lose?",
  "calorimetry_heat", "q")
N("heat", "vessel", "A 50.0 g sample of ethanol is heated from 20.0 °C to 40.0 °C in a glass beaker whose specific heat is 0.84 J/(g·°C). How much heat does the ethanol absorb?",
  "calorimetry_heat", "q")
S("heat", "calorimeter", "The calorimeter, whose heat capacity is 10.0 J/°C, holds 100.0 g of water that warms from 22.0 °C to 27.0 °C. How much heat does the water absorb if its specific heat is 4.184 J/(g·°C)?",
  "calorimetry_heat", "q", q_heat(100.0, 4.184, 22.0, 27.0))
N("heat", "other-whose", "A 30.0 g lead weight is dropped into water whose specific heat is 4.184 J/(g·°C). The lead warms from 20.0 °C to 25.0 °C. How much heat does the lead absorb?",
  "calorimetry_heat", "q")
N("heat", "vessel", "A copper pan whose specific heat is 0.385 J/(g·°C) holds 500. g of water. How much heat is needed to warm the water from 20.0 °C to 100.0 °C?",
  "calorimetry_heat", "q")
S("heat", "room", "A 250. g aluminum block (c = 0.897 J/(g·°C)) is heated from 20.0 °C to 80.0 °C in a room whose temperature is 22.0 °C. How much heat does the block absorb?",
  "calorimetry_heat", "q", q_heat(250.0, 0.897, 20.0, 80.0))
N("heat", "room", "A 250. g aluminum block (c = 0.897 J/(g·°C)) is heated to 80.0 °C in a workshop whose air is at 22.0 °C. How much heat does the block absorb?",
  "calorimetry_heat", "q")
S("heat", "other-whose", "A 20.0 g iron nail is heated from 25.0 °C to 125.0 °C over a flame whose temperature is 800 °C. How much heat does the nail absorb? The specific heat of iron is 0.449 J/(g·°C).",
  "calorimetry_heat", "q", q_heat(20.0, 0.449, 25.0, 125.0))
N("heat", "vessel", "How much heat is needed to warm 100.0 g of water from 20.0 °C to 50.0 °C in a kettle whose specific heat is 0.50 J/(g·°C)?",
  "calorimetry_heat", "q")
N("heat", "other-whose", "A metal block whose mass is 45.0 g sits in 100.0 g of water whose temperature rises from 20.0 °C to 24.0 °C. How much heat does the metal block release?",
  "calorimetry_heat", "q")
N("heat", "vessel", "A sample of a metal whose specific heat is 0.24 J/(g·°C) is heated from 25.0 °C to 95.0 °C in a crucible whose mass is 30.0 g. How much heat does the metal absorb?",
  "calorimetry_heat", "q")
S("heat", "label", "Block A: aluminum, whose specific heat is 0.897 J/(g·°C), 50.0 g. Block B: iron, 50.0 g, specific heat 0.449 J/(g·°C). How much heat does block B absorb when warmed from 20.0 °C to 60.0 °C?",
  "calorimetry_heat", "q", q_heat(50.0, 0.449, 20.0, 60.0))
N("heat", "if", "How much heat does 40.0 g of glass absorb when warmed from 20.0 °C to 70.0 °C, if the water bath, whose specific heat is 4.184 J/(g·°C), supplies it?",
  "calorimetry_heat", "q")
S("heat", "given-that", "Given that the hot plate, whose surface is at 150 °C, warms 60.0 g of oil from 25.0 °C to 90.0 °C, how much heat does the oil absorb? The specific heat of the oil is 1.97 J/(g·°C).",
  "calorimetry_heat", "q", q_heat(60.0, 1.97, 25.0, 90.0))
N("heat", "when", "When 100.0 g of water whose specific heat is 4.184 J/(g·°C) is used to warm a 75.0 g brass block from 20.0 °C to 35.0 °C, how much heat does the brass absorb?",
  "calorimetry_heat", "q")
N("heat", "bracket", "How much heat is needed to warm 80.0 g of glycerol from 15.0 °C to 45.0 °C (the stirrer, whose specific heat is 0.45 J/(g·°C), is ignored)?",
  "calorimetry_heat", "q")
N("heat", "owner-after", "0.129 J/(g·°C) is the specific heat of gold, whose price we ignore. How much heat is needed to warm 20.0 g of silver from 20.0 °C to 40.0 °C?",
  "calorimetry_heat", "q")
S("heat", "which", "A 60.0 g piece of zinc is warmed from 22.0 °C to 42.0 °C in water which comes from a tap whose temperature is 15.0 °C. The specific heat of zinc is 0.388 J/(g·°C). How much heat does the zinc absorb?",
  "calorimetry_heat", "q", q_heat(60.0, 0.388, 22.0, 42.0))
N("heat", "of-which", "Two metal blocks are heated, one of which, whose specific heat is 0.90 J/(g·°C), weighs 30.0 g. How much heat does the other, a 30.0 g block, absorb when warmed from 20.0 °C to 70.0 °C?",
  "calorimetry_heat", "q")
N("heat", "that", "How much heat does 25.0 g of the sand that surrounds a rock whose specific heat is 0.80 J/(g·°C) absorb when it warms from 10.0 °C to 30.0 °C?",
  "calorimetry_heat", "q")
N("heat", "interrogative", "Two 50.0 g blocks, one of aluminum (c = 0.897 J/(g·°C)) and one of iron (c = 0.449 J/(g·°C)), are warmed from 20.0 °C to 50.0 °C. Whose heat uptake is larger?",
  "calorimetry_heat", "q")
N("heat", "possessive", "The beaker's specific heat, whose value is 0.84 J/(g·°C), is not needed. How much heat does 100.0 g of ethanol absorb when warmed from 20.0 °C to 30.0 °C?",
  "calorimetry_heat", "q")
S("heat", "other-time", "A 100. g block of copper whose temperature was 300 °C an hour ago is now warmed from 25.0 °C to 50.0 °C. The specific heat of copper is 0.385 J/(g·°C). How much heat does it absorb?",
  "calorimetry_heat", "q", q_heat(100.0, 0.385, 25.0, 50.0))
N("heat", "nonowner", "How much heat does a 50.0 g sample of oil in a steel can whose specific heat is 0.49 J/(g·°C) absorb when it is warmed from 20.0 °C to 60.0 °C?",
  "calorimetry_heat", "q")
S("heat", "calorimeter", "In a coffee-cup calorimeter whose heat capacity is negligible, 100.0 g of solution warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized. The solution has c = 4.18 J/(g·K). What is ΔH of the reaction?",
  "enthalpy_from_calorimetry", "dH", dh_calorimetry(100.0, 4.18, 22.0, 28.8, 0.0500))
S("heat", "vessel", "A styrofoam cup whose mass is 5.0 g holds 50.0 g of solution (c = 4.18 J/(g·°C)) that warms from 21.0 °C to 27.5 °C when 0.025 mol of base is neutralized. What is ΔH of the reaction?",
  "enthalpy_from_calorimetry", "dH", dh_calorimetry(50.0, 4.18, 21.0, 27.5, 0.025))
N("heat", "person", "A student whose balance reads 25.00 g weighs out a metal whose specific heat is 0.385 J/(g·°C). How much heat does 40.0 g of glass absorb when warmed from 20.0 °C to 30.0 °C?",
  "calorimetry_heat", "q")
N("heat", "other-whose", "A calorimeter whose contents are 150.0 g of water (c = 4.184 J/(g·°C)) receives a hot 20.0 g stone. The water warms from 20.0 °C to 23.0 °C. How much heat does the stone lose?",
  "calorimetry_heat", "q")
S("heat", "two-whose", "A 40.0 g brass weight whose specific heat is 0.380 J/(g·°C) and a 40.0 g glass marble whose specific heat is 0.840 J/(g·°C) are both warmed from 20.0 °C to 45.0 °C. How much heat does the glass marble absorb?",
  "calorimetry_heat", "q", q_heat(40.0, 0.840, 20.0, 45.0))
N("heat", "fuel", "How much heat is released when 10.0 g of ethane burns? Methane, whose ΔH of combustion is -890 kJ/mol, releases less per mole.",
  "heat_from_reaction_mass", "heat_released")
S("heat", "fuel", "How much heat is released when 10.0 g of CH4 burns, if ΔH = -890 kJ/mol? Propane, whose ΔH of combustion is -2220 kJ/mol, is not burned.",
  "heat_from_reaction_mass", "heat_released", heat_released("CH4", 10.0, -890))

# ---------- gases
S("gas", "room", "A gas at 1.00 atm occupies 4.00 L in a room whose temperature is 22 °C. It is compressed to 1.00 L at constant temperature. What is its new pressure?",
  "boyle_final_pressure", "P2", ATM * 4.00 / 1.00)
S("gas", "room", "A sealed 2.00 L flask of gas at 300 K and 1.00 atm sits in a room whose temperature is 295 K. What is the pressure of the gas when it is heated to 400 K?",
  "gay_lussac_final_pressure", "P2", ATM * 400 / 300)
S("gas", "second", "A balloon whose volume is 2.50 L at 25 °C is compared with a second balloon whose volume is 4.00 L. What is the volume of the first balloon when heated to 75 °C at constant pressure?",
  "charles_final_volume", "V2", 2.50e-3 * K(75) / K(25))
S("gas", "vessel", "A gas is held in a flask whose mass is 120.0 g. The gas occupies 1.00 L at 1.00 atm and 300 K. How many moles of gas are present?",
  "ideal_gas_moles", "n", n_ideal(ATM, 1.00, 300))
N("gas", "vessel", "A 1.00 L flask whose mass is 250.0 g is filled with an unknown gas at 1.00 atm and 300 K. What is the molar mass of the gas?",
  "molar_mass_from_gas_sample", "M")
S("gas", "vessel", "A tank whose volume is 20.0 L is connected to a balloon whose volume is 5.00 L. The balloon holds 0.200 mol of gas at 300 K. What is the pressure in the balloon?",
  "ideal_gas_pressure", "P", p_ideal(0.200, 5.00, 300))
N("gas", "vessel", "What is the pressure of 0.500 mol of gas in a balloon placed inside a 50.0 L box whose temperature is 300 K?",
  "ideal_gas_pressure", "P")
S("gas", "other-whose", "Gas A, whose pressure is 2.00 atm, is in a 5.00 L tank. Gas B is in a 2.00 L tank at 300 K. How many moles of gas B are there if its pressure is 1.50 atm?",
  "ideal_gas_moles", "n", n_ideal(1.50 * ATM, 2.00, 300))
N("gas", "other-whose", "Gas A, whose pressure is 2.00 atm, is in a 5.00 L tank at 300 K. Gas B is in a 2.00 L tank. How many moles of gas B are there?",
  "ideal_gas_moles", "n")
N("gas", "interrogative", "Tank A holds 1.00 mol of gas in 10.0 L at 300 K; tank B holds 2.00 mol in 30.0 L at 300 K. Whose pressure is higher?",
  "ideal_gas_pressure", "P")
N("gas", "other-whose", "One balloon, whose volume is 1.00 L, is at 1.00 atm. The other balloon is at 2.00 atm. What is the volume of the other balloon at 1.00 atm and constant temperature?",
  "boyle_final_volume", "V2")
S("gas", "if", "What is the pressure of 2.00 mol of gas in a 10.0 L container at 300 K if the room, whose pressure is 1.00 atm, is sealed?",
  "ideal_gas_pressure", "P", p_ideal(2.00, 10.0, 300))
S("gas", "place", "What is the new volume of a 2.00 L balloon at 1.00 atm when it is taken up a mountain whose air pressure at the top is 0.70 atm, at constant temperature?",
  "boyle_final_volume", "V2", 2.00e-3 * 1.00 / 0.70)
S("gas", "place", "A balloon holds 2.00 L of gas at 1.00 atm in Denver, whose altitude is 1609 m. What is its volume at 0.80 atm at constant temperature?",
  "boyle_final_volume", "V2", 2.00e-3 * 1.00 / 0.80)
N("gas", "other-whose", "A 5.00 L tank at 300 K contains oxygen. A pressure gauge, whose reading is 3.00 atm, is attached to a different tank. How many moles of O2 are in the first tank?",
  "ideal_gas_moles", "n")
S("gas", "nonowner", "A 10.0 L sample of air in a lab whose volume is 200. m^3 is at 1.00 atm and 298 K. How many moles of gas are in the sample?",
  "ideal_gas_moles", "n", n_ideal(ATM, 10.0, 298))
N("gas", "nonowner", "How many moles of air are in a sample taken from a lab whose volume is 200. m^3, at 1.00 atm and 298 K?",
  "ideal_gas_moles", "n")
S("gas", "label", "Cylinder 1: 10.0 L, whose pressure is 5.00 atm at 300 K. Cylinder 2: 20.0 L at 300 K and 2.00 atm. How many moles of gas are in cylinder 2?",
  "ideal_gas_moles", "n", n_ideal(2.00 * ATM, 20.0, 300))
S("gas", "note", "A gas occupies 4.00 L at 1.00 atm. What is its pressure when compressed to 2.00 L at constant temperature? (Note: the piston, whose mass is 2.0 kg, moves freely.)",
  "boyle_final_pressure", "P2", ATM * 4.00 / 2.00)
S("gas", "which", "A syringe which holds 50.0 mL of air at 1.00 atm sits beside a bottle whose volume is 250 mL. What is the pressure of the air when the syringe is pushed in to 25.0 mL at constant temperature?",
  "boyle_final_pressure", "P2", ATM * 50.0 / 25.0)
N("gas", "of-which", "Two flasks are connected, the larger of which, whose volume is 3.00 L, is evacuated. The smaller holds gas at 2.00 atm and 300 K. How many moles of gas does the smaller flask hold?",
  "ideal_gas_moles", "n")
S("gas", "that", "What volume does the helium that fills a balloon whose skin has a mass of 3.0 g occupy at 1.00 atm and 300 K, if there is 0.200 mol of it?",
  "ideal_gas_volume", "V", v_ideal(0.200, ATM, 300))
S("gas", "owner-after", "At 3.00 atm is the gas in tank B, whose volume is 2.00 L. Tank A holds 0.500 mol of gas at 300 K in 4.00 L. What is the pressure in tank A?",
  "ideal_gas_pressure", "P", p_ideal(0.500, 4.00, 300))
S("gas", "given-that", "Given that a second gas, whose temperature is 400 K, occupies 5.00 L, what is the volume of 1.00 mol of nitrogen at 1.00 atm and 273 K?",
  "ideal_gas_volume", "V", v_ideal(1.00, ATM, 273))
N("gas", "bracket", "A 2.00 L container holds 0.100 mol of gas (the container, whose walls are at 350 K, has just been filled with gas at 300 K). What is the pressure of the gas?",
  "ideal_gas_pressure", "P")
S("gas", "other-time", "A gas whose volume was 3.00 L at 1.00 atm and 300 K yesterday is now at 2.00 atm and 400 K. What is its volume now?",
  "combined_gas_final_volume", "V2", 3.00e-3 * 1.00 / 2.00 * 400 / 300)
S("gas", "vessel", "What is the rms speed of O2 molecules at 300 K in a vessel whose walls are at 500 K?",
  "rms_speed", "u_rms", rms("O2", 300))
S("gas", "second", "A mixture whose total pressure is 3.5 atm contains 2.0 mol N2, 1.0 mol O2 and 0.50 mol Ar. A second mixture, whose total pressure is 1.0 atm, contains only N2. Find the partial pressures in the first mixture.",
  "dalton_mixture", "partial_pressures", [2.0 / 3.5 * 3.5 * ATM, 1.0 / 3.5 * 3.5 * ATM, 0.5 / 3.5 * 3.5 * ATM])
N("gas", "interrogative", "Whose molecules move faster at 300 K, those of a gas whose molar mass is 4.0 g/mol or those of N2?",
  "rms_speed", "u_rms")
S("gas", "person", "A child, whose lung capacity is 3.0 L, blows up a balloon to 2.0 L at 1.0 atm and 310 K. How many moles of air are in the balloon?",
  "ideal_gas_moles", "n", n_ideal(1.0 * ATM, 2.0, 310))
N("gas", "person", "A child whose lung capacity is 3.0 L blows up a balloon at 1.0 atm and 310 K. How many moles of air are in the balloon?",
  "ideal_gas_moles", "n")
S("gas", "place", "On Everest, whose summit air pressure is 0.33 atm, a sealed bag that held 1.00 L at 1.00 atm at sea level expands at constant temperature. What is its volume at the summit?",
  "boyle_final_volume", "V2", 1.00e-3 * 1.00 / 0.33)
N("gas", "place", "A sealed bag holds 1.00 L of air in a town whose air pressure is 0.85 atm. What is its volume at a pressure of 1.00 atm, at constant temperature, after it is carried to a second town whose air pressure is 0.95 atm?",
  "boyle_final_volume", "V2")
N("gas", "apparatus", "A manometer whose mercury column reads 760 mmHg is attached to tank A. What is the pressure of 1.00 mol of gas in tank B, whose volume is 10.0 L?",
  "ideal_gas_pressure", "P")
S("gas", "apparatus", "A Dewar flask whose inside temperature is 77 K stands nearby. What is the pressure of 0.250 mol of argon in a 4.00 L steel cylinder at 295 K?",
  "ideal_gas_pressure", "P", p_ideal(0.250, 4.00, 295))
N("gas", "whose-law", "Whose law gives the new pressure of a gas at 1.00 atm in 4.00 L after it is compressed to 1.00 L at constant temperature?",
  "boyle_final_pressure", "P2")

# ---------- colligative
N("colligative", "other-whose", "How much is the freezing point of water lowered by a 0.50 mol/kg sugar solution (i = 1)? Benzene, a solvent whose Kf is 5.12 K·kg/mol, is not used.",
  "freezing_point_depression", "dT")
S("colligative", "other-whose", "What is the boiling-point elevation of a 0.40 mol/kg solution of urea (i = 1) in ethanol, whose Kb is 1.22 K·kg/mol, compared with water, whose Kb is 0.512 K·kg/mol?",
  "boiling_point_elevation", "dT", 1 * 1.22 * 0.40)
N("colligative", "other-whose", "A 0.20 mol/kg solution of a nonelectrolyte (i = 1) is made in cyclohexane. Camphor is a solvent whose Kf is 37.7 K·kg/mol. What is the freezing-point depression of the cyclohexane solution?",
  "freezing_point_depression", "dT")
S("colligative", "place", "A 0.30 mol/kg solution of glucose (i = 1) in water is stored in a freezer whose temperature is -18 °C. How much is its freezing point lowered, if Kf = 1.86 K·kg/mol?",
  "freezing_point_depression", "dT", 1 * 1.86 * 0.30)
S("colligative", "second", "A 0.10 mol/kg solution of glucose (i = 1) in water (Kf = 1.86 K·kg/mol) is compared with one of CaCl2, whose van 't Hoff factor is 2.7. What is the freezing-point depression of the glucose solution?",
  "freezing_point_depression", "dT", 1 * 1.86 * 0.10)
N("colligative", "second", "A 0.10 M glucose solution at 298 K is compared with a NaCl solution whose van 't Hoff factor is 1.9. What is the osmotic pressure of the NaCl solution?",
  "osmotic_pressure", "Pi")
S("colligative", "other-time", "A 0.15 M NaCl solution (i = 1.9) was kept at 37 °C and later stored in a refrigerator whose temperature is 4 °C. What was its osmotic pressure at 37 °C?",
  "osmotic_pressure", "Pi", 1.9 * 150.0 * R * K(37))
S("colligative", "label", "Solution A: 0.10 mol/kg glucose in water (Kf = 1.86 K·kg/mol, i = 1). Solution B: 0.10 mol/kg glucose in a solvent whose Kf is 4.90 K·kg/mol (i = 1). By how much is the freezing point of solution B lowered?",
  "freezing_point_depression", "dT", 1 * 4.90 * 0.10)
N("colligative", "second", "2.00 g of a nonelectrolyte (i = 1) dissolved in 100. g of water lowers its freezing point by 0.372 K. Benzene, a solvent whose Kf is 5.12 K·kg/mol, was used in a second trial. What is the molar mass of the solute?",
  "molar_mass_from_freezing_point", "M")
S("colligative", "bracket", "By how much does the boiling point of a 0.50 mol/kg solution (i = 1) in water rise (the thermometer, whose error is 0.05 K, is ignored; Kb = 0.512 K·kg/mol)?",
  "boiling_point_elevation", "dT", 1 * 0.512 * 0.50)
N("colligative", "other-whose", "What is the vapor pressure of a solution of 50.0 g of sucrose (C12H22O11) in 500. g of water at 25 °C? Ethanol, a solvent whose vapor pressure is 59.0 mmHg, is more volatile.",
  "raoult_vapor_pressure", "P")
N("colligative", "owner-after", "1.86 K·kg/mol is the Kf of water, whose freezing point is 0 °C. What is the freezing-point depression of a 0.25 mol/kg solution of urea (i = 1) in benzene?",
  "freezing_point_depression", "dT")
N("colligative", "which", "A 0.20 mol/kg solution of sugar (i = 1) is made in a solvent which is a mixture of water and acetic acid, whose Kf is 3.90 K·kg/mol. By how much is the freezing point lowered?",
  "freezing_point_depression", "dT")
S("colligative", "that", "What is the boiling-point elevation of the 0.30 mol/kg solution (i = 1) that was made in chloroform, whose Kb is 3.63 K·kg/mol?",
  "boiling_point_elevation", "dT", 1 * 3.63 * 0.30)
N("colligative", "if", "How much is the freezing point of a 0.15 mol/kg solution (i = 1) lowered if the solvent is water and not benzene, whose Kf is 5.12 K·kg/mol?",
  "freezing_point_depression", "dT")
N("colligative", "given-that", "Given that water is a solvent whose Kf is 1.86 K·kg/mol, what is the freezing-point depression of a 0.20 mol/kg solution of a nonelectrolyte (i = 1) in ethanol?",
  "freezing_point_depression", "dT")
N("colligative", "interrogative", "Student A dissolves 0.10 mol of NaCl (i = 2) and student B 0.10 mol of sugar (i = 1) in 1.00 kg of water (Kf = 1.86 K·kg/mol). Whose solution freezes at the lower temperature?",
  "freezing_point_depression", "dT")
S("colligative", "vessel", "What is the osmotic pressure at 298 K of a 0.010 M solution of a protein whose van 't Hoff factor is 1, held in a dialysis bag whose volume is 50.0 mL?",
  "osmotic_pressure", "Pi", 1 * 10.0 * R * 298)
N("colligative", "nonowner", "What is the freezing-point depression of a 0.20 mol/kg solution of urea (i = 1) in benzene mixed with water whose Kf is 1.86 K·kg/mol?",
  "freezing_point_depression", "dT")
N("colligative", "solute-other", "A 0.10 mol/kg solution of a solute in water (Kf = 1.86 K·kg/mol) is prepared. The salt on the next bench, whose van 't Hoff factor is 3, is not used. What is the freezing-point depression?",
  "freezing_point_depression", "dT")
N("colligative", "possessive", "Benzene's Kf, whose value is 5.12 K·kg/mol, is larger than water's. By how much is the freezing point of water lowered by 0.10 mol/kg of sugar (i = 1)?",
  "freezing_point_depression", "dT")
N("colligative", "note", "What is the osmotic pressure of a 0.050 M sucrose solution (i = 1)? Note: the lab, whose temperature is 22 °C, is not where the solution is kept.",
  "osmotic_pressure", "Pi")

# ---------- kinetics
S("kinetics", "reaction-B", "Reaction A is first order with k = 0.020 s^-1. Reaction B, whose k is 0.050 s^-1, is run alongside it. What is the half-life of reaction A?",
  "first_order_half_life", "t_half", half_life(0.020))
N("kinetics", "reaction-B", "A first-order reaction starts with 0.800 M reactant. A reaction B whose k is 0.015 s^-1 runs in the next flask. What is the concentration of the first reactant after 60.0 s?",
  "first_order_concentration", "A")
S("kinetics", "person", "What is the half-life of the first-order elimination of a drug from a patient whose elimination rate constant is 0.12 h^-1?",
  "first_order_half_life", "t_half", half_life(0.12 / 3600))
N("kinetics", "catalyst", "A second-order reaction begins with [A]0 = 0.20 M. A catalyst whose rate constant is 0.50 M^-1 s^-1 is then studied separately. What is [A] after 30 s?",
  "second_order_concentration", "A")
N("kinetics", "that-of", "What is the half-life of a first-order reaction whose rate constant is ten times that of a reaction with k = 0.020 s^-1?",
  "first_order_half_life", "t_half")
N("kinetics", "second", "A reaction whose activation energy is unknown has k = 1.2e-3 s^-1 at 300 K. A second reaction, whose Ea is 75.0 kJ/mol, is faster. What is k of the first reaction at 350 K?",
  "arrhenius_k2", "k2")
S("kinetics", "room", "A reaction with Ea = 50.0 kJ/mol has k = 2.0e-4 s^-1 at 298 K. It is run in a lab whose temperature is 295 K but heated to 320 K. What is k at 320 K?",
  "arrhenius_k2", "k2", arrhenius_k2(2.0e-4, 298, 320, 50000))
S("kinetics", "label", "Reaction 1: k = 0.010 s^-1. Reaction 2: first order, whose rate constant is 0.040 s^-1. What is the half-life of reaction 2?",
  "first_order_half_life", "t_half", half_life(0.040))
N("kinetics", "label", "Reaction 1: first order, whose rate constant is 0.010 s^-1. Reaction 2: first order, rate constant not measured. What is the half-life of reaction 2?",
  "first_order_half_life", "t_half")
N("kinetics", "interrogative", "Two first-order reactions have k = 0.010 s^-1 and k = 0.020 s^-1. Whose half-life is longer?",
  "first_order_half_life", "t_half")
S("kinetics", "bracket", "What is the half-life of a first-order reaction with k = 0.0030 s^-1 (the competing reaction, whose k is 0.0090 s^-1, is suppressed)?",
  "first_order_half_life", "t_half", half_life(0.0030))
N("kinetics", "owner-after", "0.045 s^-1 is the rate constant of the side reaction, whose product is unwanted. What is the half-life of the main first-order reaction?",
  "first_order_half_life", "t_half")
N("kinetics", "note", "A first-order reaction has an initial concentration of 0.500 M. What is the concentration after 100 s? Note: the reverse reaction, whose rate constant is 0.0020 s^-1, is negligible.",
  "first_order_concentration", "A")
S("kinetics", "which", "A first-order reaction with [A]0 = 0.400 M and k = 0.010 s^-1 runs in a reactor which is cooled by water whose flow rate is 0.020 L/s. What is [A] after 50 s?",
  "first_order_concentration", "A", first_order_A(0.400, 0.010, 50))
S("kinetics", "of-which", "Two first-order steps occur, the faster of which has k = 0.30 s^-1 and the slower of which, whose half-life we want, has k = 0.0060 s^-1. What is that half-life?",
  "first_order_half_life", "t_half", half_life(0.0060))
N("kinetics", "that", "What is the half-life of the first-order reaction that competes with a reaction whose rate constant is 0.025 s^-1?",
  "first_order_half_life", "t_half")
S("kinetics", "given-that", "Given that the enzyme-catalysed path, whose Ea is 30 kJ/mol, is faster, what is k at 310 K for the uncatalysed reaction, whose Ea is 80.0 kJ/mol and whose k at 300 K is 1.0e-5 s^-1?",
  "arrhenius_k2", "k2", arrhenius_k2(1.0e-5, 300, 310, 80000))
S("kinetics", "when", "When a first-order reaction whose k is 0.030 s^-1 is followed by a second step whose k is 0.010 s^-1, how long does it take [A] to fall from 0.500 M to 0.100 M?",
  "first_order_time", "t", first_order_t(0.500, 0.100, 0.030))
N("kinetics", "possessive", "The catalyst's rate constant, whose value is 0.50 s^-1, is irrelevant here. What is the half-life of the uncatalysed first-order reaction?",
  "first_order_half_life", "t_half")
S("kinetics", "two-whose", "For A -> B -> C, where A -> B is a step whose rate constant is 0.10 s^-1 and B -> C is a step whose rate constant is 0.050 s^-1, with [A]0 = 1.0 M, what is the concentration of B after 10 s?",
  "consecutive_first_order", "B", consecutive_B(1.0, 0.10, 0.050, 10))
S("kinetics", "two-whose", "For A -> B -> C with [A]0 = 1.0 M, the step B -> C, whose rate constant is 0.10 s^-1, is faster than A -> B, whose rate constant is 0.050 s^-1. What is the concentration of B after 10 s?",
  "consecutive_first_order", "B", consecutive_B(1.0, 0.050, 0.10, 10))
N("kinetics", "other-condition", "A first-order reaction whose rate constant at 350 K is 0.080 s^-1 is run at 300 K. What is its half-life at 300 K?",
  "first_order_half_life", "t_half")
S("kinetics", "apparatus", "A stopwatch whose battery lasts 500 h is used to time a first-order reaction with k = 0.0040 s^-1. What is the half-life of the reaction?",
  "first_order_half_life", "t_half", half_life(0.0040))
N("kinetics", "unlike", "Unlike the decay of radon-222, whose rate constant is 0.181 d^-1, the decay of radium is slow. What is the half-life of radium-226?",
  "first_order_half_life", "t_half")

# ---------- photons
S("photon", "apparatus", "A laser whose power is 5.0 mW emits light whose wavelength is 633 nm. What is the energy of each photon?",
  "photon_energy", "E", photon_E(633))
S("photon", "second", "A lamp emits light of wavelength 500 nm. A second lamp, whose light has a wavelength of 400 nm, is dimmer. What is the energy of a photon from the first lamp?",
  "photon_energy", "E", photon_E(500))
N("photon", "second", "A sodium lamp is compared with a mercury lamp whose strongest line has a wavelength of 254 nm. What is the energy of a photon from the sodium lamp?",
  "photon_energy", "E")
N("photon", "other-whose", "What is the energy of a photon emitted when an electron whose kinetic energy is 3.0e-19 J is stopped in a metal and a second electron is ejected?",
  "photon_energy", "E")
N("photon", "other-whose", "What is the wavelength of a photon that ejects an electron whose kinetic energy is 2.0e-19 J from a metal?",
  "photon_wavelength", "lam")
N("photon", "interrogative", "Photon A has a wavelength of 400 nm and photon B a wavelength of 700 nm. Whose energy is greater?",
  "photon_energy", "E")
S("photon", "label", "Beam 1: light whose wavelength is 500 nm. Beam 2: light whose wavelength is 300 nm. What is the energy of a photon in beam 2?",
  "photon_energy", "E", photon_E(300))
N("photon", "owner-after", "589 nm is the wavelength of the sodium line, whose intensity is high. What is the energy of a photon of the mercury line?",
  "photon_energy", "E")
S("photon", "bracket", "What is the wavelength of a photon of energy 4.0e-19 J (the detector, whose threshold energy is 1.0e-19 J, records it)?",
  "photon_wavelength", "lam", photon_lam(4.0e-19))
N("photon", "if", "What is the energy of a photon from the laser if the filter in front of it, whose cutoff wavelength is 550 nm, blocks nothing?",
  "photon_energy", "E")
N("photon", "which", "What is the energy of a photon which is absorbed by a dye whose solution looks red and whose absorption band spans 480 nm to 560 nm?",
  "photon_energy", "E")
N("photon", "nonowner", "What is the energy of a photon from a star whose surface temperature is 5800 K?",
  "photon_energy", "E")
S("photon", "apparatus", "Light of wavelength 450 nm passes through a filter whose thickness is 2.0 mm. What is the energy of each photon?",
  "photon_energy", "E", photon_E(450))
S("photon", "apparatus", "What is the energy per mole of photons from a lamp whose output is 60 W, if the wavelength of the light is 600 nm?",
  "photon_energy", "E_molar", photon_E(600) * NA)
N("photon", "given-that", "Given that UV-B light, whose wavelength is 300 nm, burns skin, what is the energy of a photon of UV-A light?",
  "photon_energy", "E")
S("photon", "apparatus", "In a discharge tube whose voltage is 5000 V, hydrogen atoms emit light as electrons fall from n = 3 to n = 2. What is the wavelength of this light?",
  "hydrogen_transition_wavelength", "lam", hydrogen_lam(3, 2))
N("photon", "of-which", "A lamp emits two lines, the brighter of which, whose wavelength is 546 nm, is green. What is the energy of a photon of the other line?",
  "photon_energy", "E")
N("photon", "possessive", "The green line's wavelength, whose value is 546 nm, is well known. What is the energy of a photon of the violet line?",
  "photon_energy", "E")

# ---------- Beer-Lambert
N("beer", "second", "A 1.00 cm cell holds a 2.0e-5 M solution of a dye. A second dye, whose molar absorptivity is 15000 L/(mol·cm), is not present. What is the absorbance of the first dye?",
  "beer_lambert_absorbance", "A")
S("beer", "blank", "A solution of a dye whose molar absorptivity is 1.25e4 L/(mol·cm) gives an absorbance of 0.450 in a 1.00 cm cell. The blank, whose absorbance is 0.020, has already been subtracted. What is the concentration of the dye?",
  "beer_lambert_concentration", "c", beer_c(0.450, 1.25e4, 1.00))
S("beer", "vessel", "A 1.00 cm cuvette whose absorbance when empty is 0.050 holds a 3.0e-5 M solution of a dye with ε = 1.1e4 L/(mol·cm). What is the absorbance due to the dye?",
  "beer_lambert_absorbance", "A", absorbance(1.1e4, 1.00, 3.0e-5))
N("beer", "standard", "A standard whose concentration is 1.0e-4 M has an absorbance of 0.60. An unknown in the same 1.00 cm cell has an absorbance of 0.30. What is the concentration of the unknown?",
  "beer_lambert_concentration", "c")
N("beer", "second", "A dye whose molar absorptivity is 2.0e4 L/(mol·cm) is mixed with a second dye of unknown ε. The mixture, in a 1.00 cm cell, has an absorbance of 0.50. What is the concentration of the second dye?",
  "beer_lambert_concentration", "c")
N("beer", "interrogative", "Dye A (ε = 1.0e4 L/(mol·cm)) and dye B (ε = 2.5e4 L/(mol·cm)) are each 1.0e-5 M in 1.00 cm cells. Whose absorbance is larger?",
  "beer_lambert_absorbance", "A")
S("beer", "label", "Cell A: 1.00 cm, a solution whose absorbance is 0.200. Cell B: 2.00 cm, a solution of the same dye (ε = 8000 L/(mol·cm)) whose absorbance is 0.500. What is the concentration of the solution in cell B?",
  "beer_lambert_concentration", "c", beer_c(0.500, 8000, 2.00))
N("beer", "owner-after", "15000 L/(mol·cm) is the molar absorptivity of the reference dye, whose solution is blue. What is the absorbance of 2.0e-5 M of the test dye in a 1.00 cm cell?",
  "beer_lambert_absorbance", "A")
S("beer", "which", "What is the absorbance of a 4.0e-5 M solution of a complex (ε = 5000 L/(mol·cm)) in a 1.00 cm cell which sits in a holder whose slot is 5.00 cm deep?",
  "beer_lambert_absorbance", "A", absorbance(5000, 1.00, 4.0e-5))
S("beer", "nonowner", "What is the absorbance of a 2.0e-5 M solution of a dye in water whose molar absorptivity is 15000 L/(mol·cm), in a 1.00 cm cell?",
  "beer_lambert_absorbance", "A", absorbance(15000, 1.00, 2.0e-5))
S("beer", "given-that", "Given that the solvent, whose absorbance is 0.010, is used as the blank, what is the concentration of a dye with ε = 1.0e4 L/(mol·cm) whose absorbance in a 1.00 cm cell is 0.400?",
  "beer_lambert_concentration", "c", beer_c(0.400, 1.0e4, 1.00))
N("beer", "if", "What is the absorbance of a 1.0e-5 M dye solution in a 1.00 cm cell if a second dye, whose molar absorptivity is 3.0e4 L/(mol·cm), is used as the reference?",
  "beer_lambert_absorbance", "A")
N("beer", "other-condition", "A dye whose molar absorptivity at 450 nm is 1.2e4 L/(mol·cm) is measured at 600 nm in a 1.00 cm cell, where its absorbance is 0.300. What is its concentration?",
  "beer_lambert_concentration", "c")
N("beer", "possessive", "The reference dye's ε, whose value is 9000 L/(mol·cm), is tabulated. What is the concentration of a test dye whose absorbance in a 1.00 cm cell is 0.450?",
  "beer_lambert_concentration", "c")

# ---------- cells and electrolysis
N("cell", "reference", "A cell has n = 2. The reference electrode, whose potential is 0.222 V, is used to measure it. What is ΔG° of the cell reaction?",
  "delta_g_from_cell_potential", "dG")
S("cell", "apparatus", "A battery whose voltage is 1.50 V sits beside cell A, whose E° is 1.10 V and which transfers 2 electrons. What is ΔG° for cell A?",
  "delta_g_from_cell_potential", "dG", dg_cell(2, 1.10))
S("cell", "second", "A cell whose E° is 0.80 V is connected to a second cell whose E° is 1.10 V. For the second cell n = 2. What is ΔG° of the second cell?",
  "delta_g_from_cell_potential", "dG", dg_cell(2, 1.10))
N("cell", "second", "A cell whose E° is 0.80 V is connected to a second cell with n = 2. What is ΔG° of the second cell?",
  "delta_g_from_cell_potential", "dG")
S("cell", "room", "A cell has E° = 1.10 V, n = 2 and Q = 0.010 at 310 K, in a lab whose temperature is 298 K. What is the cell potential?",
  "nernst_potential", "E", nernst(1.10, 2, 0.010, 310))
N("cell", "interrogative", "Cell X has E° = 0.46 V and cell Y has E° = 1.10 V, both with n = 2. Whose equilibrium constant is larger at 298 K?",
  "k_from_cell_potential", "K")
S("cell", "label", "Cell 1: Zn/Cu, whose E° is 1.10 V, n = 2. Cell 2: a cell whose E° is 0.34 V, n = 1. What is the equilibrium constant of cell 2 at 298 K?",
  "k_from_cell_potential", "K", k_cell(1, 0.34, 298))
N("cell", "half-cell", "What is ΔG° for a cell with n = 2 built from a half-cell whose reduction potential is 0.34 V?",
  "delta_g_from_cell_potential", "dG")
N("cell", "owner-after", "0.77 V is the E° of the iron half-reaction, whose ions are Fe3+ and Fe2+. What is ΔG° for the overall cell reaction with n = 1?",
  "delta_g_from_cell_potential", "dG")
S("cell", "vessel", "A current of 2.50 A flows for 1800 s through a copper sulfate bath (n = 2) whose volume is 2.00 L. What mass of copper is plated?",
  "electrolysis_mass", "m", electro_mass(MM["Cu"], 2.50, 1800, 2))
S("cell", "apparatus", "A power supply whose maximum current is 10.0 A is used to plate copper (n = 2) for 1800 s at a current of 2.50 A. What mass of copper is deposited?",
  "electrolysis_mass", "m", electro_mass(MM["Cu"], 2.50, 1800, 2))
N("cell", "apparatus", "A power supply whose maximum current is 10.0 A plates copper (n = 2) for 1800 s. What mass of copper is deposited?",
  "electrolysis_mass", "m")
S("cell", "vessel", "How long does it take to plate 10.0 g of nickel (n = 2) at 5.00 A from a bath whose silver content is 5.0 g?",
  "electrolysis_time", "t", electro_time(MM["Ni"], 10.0, 5.00, 2))
S("cell", "which", "A cell which has E° = 0.62 V is compared with a cell whose E° is 1.10 V. What is ΔG° for the first cell if n = 2?",
  "delta_g_from_cell_potential", "dG", dg_cell(2, 0.62))
N("cell", "if", "What is ΔG° for a cell reaction with n = 2 if the salt bridge, whose potential drop is 0.05 V, is ignored?",
  "delta_g_from_cell_potential", "dG")
S("cell", "bracket", "What is ΔG° for a cell with n = 3 and E° = 0.45 V (the voltmeter, whose reading is 0.43 V, is slightly off)?",
  "delta_g_from_cell_potential", "dG", dg_cell(3, 0.45))
S("cell", "given-that", "Given that the standard hydrogen electrode, whose potential is 0 V, is the reference, what is ΔG° for a cell with E° = 0.76 V and n = 2?",
  "delta_g_from_cell_potential", "dG", dg_cell(2, 0.76))
N("cell", "of-which", "Two cells are stacked, the first of which, whose E° is 1.10 V, has n = 2. What is the equilibrium constant of the other at 298 K?",
  "k_from_cell_potential", "K")
N("cell", "nonowner", "What is the cell potential at 298 K of a cell with n = 2 and Q = 0.10 that dips into a solution whose E° is 0.80 V?",
  "nernst_potential", "E")
N("cell", "possessive", "The silver electrode's potential, whose value is 0.80 V, is measured. What is ΔG° for a cell with n = 2?",
  "delta_g_from_cell_potential", "dG")

# ---------- thermodynamics
N("thermo", "reaction-B", "Reaction A, whose ΔH is -92.2 kJ/mol and whose ΔS is -198.7 J/(mol·K), is coupled to reaction B. What is ΔG of reaction B at 298 K?",
  "gibbs_free_energy", "dG")
S("thermo", "reaction-B", "Reaction A has ΔH = 50.0 kJ/mol and ΔS = 100 J/(mol·K). Reaction B, whose ΔH is -20.0 kJ/mol, is exothermic. What is ΔG of reaction A at 298 K?",
  "gibbs_free_energy", "dG", 50000 - 298 * 100)
S("thermo", "room", "What is ΔG for a reaction with ΔH = -92.2 kJ/mol and ΔS = -198.7 J/(mol·K) carried out at 350 K in a lab whose temperature is 298 K?",
  "gibbs_free_energy", "dG", -92200 - 350 * -198.7)
N("thermo", "apparatus", "What is ΔG for a reaction with ΔH = -92.2 kJ/mol and ΔS = -198.7 J/(mol·K) run in a furnace whose walls are at 1200 K?",
  "gibbs_free_energy", "dG")
N("thermo", "reverse", "What is ΔG° at 298 K for reaction 2, if reaction 1, whose K is 1.0e5, is its reverse?",
  "delta_g_from_k", "dG")
N("thermo", "interrogative", "Reaction A has K = 10 and reaction B has K = 1000 at 298 K. Whose ΔG° is more negative?",
  "delta_g_from_k", "dG")
S("thermo", "label", "Reaction 1: K = 1.0e5 at 298 K. Reaction 2: a reaction whose K is 2.5e-3 at 298 K. What is ΔG° of reaction 2?",
  "delta_g_from_k", "dG", -R * 298 * math.log(2.5e-3))
N("thermo", "second", "The equilibrium constant of a reaction is 1.8e-5 at 298 K. A related reaction, whose ΔH° is 50.0 kJ/mol, has a different K. What is K of the first reaction at 350 K?",
  "vant_hoff_k2", "K2")
N("thermo", "other-whose", "Water has a vapor pressure of 23.8 torr at 25 °C. Ethanol, whose ΔHvap is 38.6 kJ/mol, boils at a lower temperature. What is the vapor pressure of water at 50 °C?",
  "clausius_clapeyron_pressure", "P2")
S("thermo", "other-whose", "Water, whose ΔHvap is 43.9 kJ/mol, has a vapor pressure of 23.8 torr at 25 °C. Ethanol, whose ΔHvap is 38.6 kJ/mol, is more volatile. What is the vapor pressure of water at 50 °C?",
  "clausius_clapeyron_pressure", "P2", 23.8 * TORR * math.exp(-43900 / R * (1 / K(50) - 1 / K(25))))
S("thermo", "apparatus", "Above what temperature is a reaction with ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K) spontaneous? The kiln, whose temperature is 1200 K, is hot enough.",
  "crossover_temperature", "T", 178000 / 161)
S("thermo", "second", "A reaction whose ΔG° is -33.0 kJ/mol is run at 298 K. A second reaction, whose Q is 100, is at equilibrium. What is ΔG of the first reaction when Q = 0.010?",
  "delta_g_nonstandard", "dG", -33000 + R * 298 * math.log(0.010))
S("thermo", "second", "For N2 + 3 H2 ⇌ 2 NH3, Kc = 0.50 at 400 K. The reaction 2 SO2 + O2 ⇌ 2 SO3, whose Kc is 2.8e2 at 1000 K, is not involved. What is Kp for the ammonia reaction?",
  "kp_from_kc", "Kp", 0.50 * (R_LATM * 400) ** -2)
S("thermo", "given-that", "Given that the catalyst, whose surface area is 50 m^2/g, does not change K, what is ΔG° at 298 K for a reaction with K = 4.0e3?",
  "delta_g_from_k", "dG", -R * 298 * math.log(4.0e3))
N("thermo", "that-of", "A reaction whose K is the square of that of a reaction with K = 30 is run at 298 K. What is its ΔG°?",
  "delta_g_from_k", "dG")
N("thermo", "bracket", "What is ΔG at 298 K for a reaction with ΔH = -40.0 kJ/mol (the side reaction, whose ΔS is -50 J/(mol·K), is ignored)?",
  "gibbs_free_energy", "dG")
N("thermo", "note", "What is the equilibrium constant at 298 K of reaction X? Note: reaction Y, whose ΔG° is -20.0 kJ/mol, shares a reactant with it.",
  "k_from_delta_g", "K")

# ---------- solutions and other families
S("solution", "vessel", "25.0 mL of 6.00 M NaOH is diluted to 500. mL in a flask whose volume is 1.00 L. What is the new concentration?",
  "dilution_final_concentration", "c2", 6.00 * 25.0 / 500 * 1000)
N("solution", "other-whose", "25.0 mL of a NaOH stock solution is diluted to 500. mL. The HCl bottle, whose concentration is 12.0 M, stands nearby. What is the new NaOH concentration?",
  "dilution_final_concentration", "c2")
S("solution", "vessel", "What volume of 12.0 M HCl is needed to make 500. mL of 0.100 M HCl in a flask whose mass is 200.0 g?",
  "dilution_volume", "V1", 0.100 * 500e-6 / 12.0)
S("solution", "vessel", "5.85 g of NaCl is dissolved to make 250. mL of solution in a beaker whose capacity is 600 mL. What is the molarity?",
  "molarity_from_mass", "c", 5.85 / MM["NaCl"] / 0.250e-3)
N("solution", "vessel", "5.85 g of NaCl is dissolved in water in a beaker whose capacity is 600 mL. What is the molarity?",
  "molarity_from_mass", "c")
S("solution", "second", "What is the pH of a solution whose [H3O+] is 1.0e-3 M? A second solution, whose [H3O+] is 1.0e-5 M, is less acidic.",
  "ph_from_hydronium", "pH", 3.0)
N("solution", "second", "What is the pH of the second solution, if the first, whose [H3O+] is 1.0e-3 M, is ten times more acidic?",
  "ph_from_hydronium", "pH")
N("solution", "interrogative", "Ann's solution has [H3O+] = 1.0e-4 M and Ben's has [H3O+] = 1.0e-6 M. Whose solution has the higher pH?",
  "ph_from_hydronium", "pH")
S("solution", "other-time", "What is the hydronium ion concentration of a solution whose pH is 3.20 after dilution, if before dilution its pH was 2.20?",
  "hydronium_from_ph", "h", 10 ** -3.20 * 1000)
S("solution", "place", "Lake Harriet, whose pH is 6.8, is sampled. What is the hydronium ion concentration of its water?",
  "hydronium_from_ph", "h", 10 ** -6.8 * 1000)
N("solution", "place", "What is the hydronium ion concentration of the rain falling on a lake whose pH is 6.8?",
  "hydronium_from_ph", "h")
S("solution", "vessel", "What volume of 0.100 M NaOH, from a bottle whose capacity is 1.00 L, is needed to neutralize 25.0 mL of 0.150 M HCl?",
  "titration_equivalence_volume", "V_eq", 0.150 * 25.0e-6 / 0.100)
N("solution", "vessel", "What volume of 0.100 M NaOH is needed to neutralize the HCl in a 250 mL flask whose HCl concentration is 0.150 M?",
  "titration_equivalence_volume", "V_eq")
S("solution", "apparatus", "50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH from a burette whose capacity is 50.0 mL. What is the pH after 10.0 mL of base has been added?",
  "titration_ph_strong_acid_strong_base", "pH", ph_titration_strong(0.100, 50.0, 0.200, 10.0))
S("solution", "vessel", "50.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated with 0.200 M NaOH from a bottle whose volume is 1.00 L. What is the pH after 10.0 mL of base is added?",
  "titration_ph_weak_acid_strong_base", "pH", ph_titration_weak(1.8e-5, 0.100, 50.0, 0.200, 10.0))
N("solution", "indicator", "50.0 mL of 0.100 M of an acid HA is titrated with 0.200 M NaOH using phenolphthalein, an indicator whose Ka is 3.0e-10. What is the pH after 10.0 mL of base is added?",
  "titration_ph_weak_acid_strong_base", "pH")
N("solution", "that", "What is the pH of the solution that was poured from a bottle whose label says [H3O+] = 1.0e-2 M, after it was diluted tenfold?",
  "ph_from_hydronium", "pH")
S("stoich", "vessel", "How many moles of CO2 are in a 2.50 g sample held in a flask whose mass is 150.0 g?",
  "moles_from_mass", "n", 2.50 / MM["CO2"])
N("stoich", "vessel", "A flask whose mass is 150.0 g contains some CO2. How many moles of CO2 does it contain?",
  "moles_from_mass", "n")
N("stoich", "vessel", "A beaker whose mass is 36.0 g is filled with water. How many moles of water does it hold?",
  "moles_from_mass", "n")
S("stoich", "second", "A compound whose empirical formula is CH2O has a molar mass of 180 g/mol; a second compound, whose empirical formula is CH, has a molar mass of 78 g/mol. What is the molecular formula of the first compound?",
  "molecular_formula", "multiple", 6.0)
N("stoich", "second", "A compound whose empirical formula is CH has a molar mass of 78 g/mol. What is the molecular formula of a second compound whose empirical formula is CH2O?",
  "molecular_formula", "multiple")
S("stoich", "other-whose", "What is the mass percent of oxygen in H2SO4, a liquid whose density is 1.83 g/mL?",
  "mass_percent", "percent", 4 * 15.999 / MM["H2SO4"] * 100)
S("stoich", "second", "A compound whose composition by mass is C 40.0, H 6.71, O 53.3 is dissolved in a solvent whose composition is C 92.3, H 7.7. What is the empirical formula of the compound?",
  "empirical_formula", "counts", [1.0, 2.0, 1.0])
N("stoich", "second", "A compound is dissolved in a solvent whose composition by mass is C 92.3, H 7.7. What is the empirical formula of the compound?",
  "empirical_formula", "counts")
N("ksp", "other-whose", "What is the molar solubility of CaF2 in pure water? Calcium carbonate, whose Ksp is 3.4e-9, is less soluble.",
  "ksp_molar_solubility", "s")
S("ksp", "other-whose", "What is the molar solubility of CaF2 in pure water if its Ksp is 3.9e-11? Barium sulfate, whose Ksp is 1.1e-10, is also sparingly soluble.",
  "ksp_molar_solubility", "s", (3.9e-11 / 4) ** (1 / 3) * 1000)
S("ksp", "other-whose", "What is the molar solubility of CaF2 (Ksp = 3.9e-11) in 0.10 M NaF? Sodium fluoride, whose solubility is high, supplies the fluoride.",
  "common_ion_solubility", "s", s_common_ion(3.9e-11, 1, 2, 0.10, "anion"))
N("ksp", "interrogative", "CaF2 has Ksp = 3.9e-11 and PbI2 has Ksp = 7.1e-9. Whose molar solubility in water is larger?",
  "ksp_molar_solubility", "s")
S("gas", "apparatus", "An unknown gas effuses 1.50 times as fast as O2 through a pinhole whose diameter is 0.10 mm. What is the molar mass of the unknown gas?",
  "graham_molar_mass", "M", MM["O2"] / 1.50 ** 2 / 1000)
S("spectro", "second", "HBr, whose bond force constant is 412 N/m, is compared with HCl, whose bond force constant is 516 N/m. What is the vibrational wavenumber of HCl?",
  "vibrational_wavenumber", "wavenumber", hcl_wavenumber(516))
N("spectro", "second", "HCl is compared with HBr, whose bond force constant is 412 N/m. What is the vibrational wavenumber of HCl?",
  "vibrational_wavenumber", "wavenumber")


def main():
    for r in ROWS:
        assert r["outcome"] == "NEEDS_INPUT" or r["value"] is not None, r["q"]
    qs = [r["q"] for r in ROWS]
    assert len(qs) == len(set(qs)), "duplicate question"
    out = os.environ["BLIND_WHOSE_RAW"]
    with open(out, "w", encoding="utf-8") as f:
        for r in ROWS:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    plain = sum(1 for r in ROWS if r["group"].startswith("plain:"))
    print(f"{len(ROWS)} rows ({plain} plain, {len(ROWS) - plain} traps) -> {out}")


if __name__ == "__main__":
    main()
