#!/usr/bin/env python3
"""Written blind: a volume right before the name of a piece of apparatus is the vessel's size.

Writes one JSON object a line to the file named by BLIND_VESSEL_SIZE_RAW.
Values are SI (pH/pOH plain, Pa, K, mol/m^3, m^3, kg) and are computed here from the question's numbers.
Forms of answers were calibrated on plain questions without any vessel (not on this table):
Kw = 1.0e-14 with water's own ions in the charge balance, R = 8.314462618, T in degC + 273.15,
Henderson-Hasselbalch for buffers, atomic weights H 1.008 C 12.011 O 15.999 Na 22.990 Cl 35.453 K 39.098.
"""
import json
import math
import os

KW = 1.0e-14
R = 8.314462618
M_AT = {"H": 1.008, "C": 12.011, "O": 15.999, "Na": 22.990, "Cl": 35.453, "K": 39.098}
MM = {  # g/mol
    "NaCl": M_AT["Na"] + M_AT["Cl"],
    "NaOH": M_AT["Na"] + M_AT["O"] + M_AT["H"],
    "KOH": M_AT["K"] + M_AT["O"] + M_AT["H"],
    "HCl": M_AT["H"] + M_AT["Cl"],
    "C6H12O6": 6 * M_AT["C"] + 12 * M_AT["H"] + 6 * M_AT["O"],
}


def _bisect_log(f, lo=-20.0, hi=3.0):
    """Root of an increasing f(x) with x = 10**m, searched on m."""
    for _ in range(400):
        m = (lo + hi) / 2
        if f(10 ** m) > 0:
            hi = m
        else:
            lo = m
    return 10 ** ((lo + hi) / 2)


def ph_sa(c):  # strong monoprotic acid, mol/L
    h = c / 2 + math.sqrt(c * c / 4 + KW)
    return -math.log10(h)


def poh_sb(c, n=1):
    d = c * n
    oh = d / 2 + math.sqrt(d * d / 4 + KW)
    return -math.log10(oh)


def ph_sb(c, n=1):
    return 14 - poh_sb(c, n)


def ph_wa(Ka, c):
    h = _bisect_log(lambda h: h - c * Ka / (Ka + h) - KW / h)
    return -math.log10(h)


def poh_wb(Kb, c):
    oh = _bisect_log(lambda oh: oh - c * Kb / (Kb + oh) - KW / oh)
    return -math.log10(oh)


def ph_wb(Kb, c):
    return 14 - poh_wb(Kb, c)


def ph_salt(Ka, c):
    return 14 - poh_wb(KW / Ka, c)


def ph_dip(K1, K2, c):
    h = _bisect_log(lambda h: h - c * (K1 * h + 2 * K1 * K2) / (h * h + K1 * h + K1 * K2) - KW / h)
    return -math.log10(h)


def ph_buf(Ka, cb, ca):
    return -math.log10(Ka) + math.log10(cb / ca)


def ph_h(h):
    return -math.log10(h)


def ph_oh(oh):
    return 14 + math.log10(oh)


def osm(i, c, T):  # c mol/L, T K
    return i * c * 1000 * R * T


def ph_net(excess_acid):  # net strong acid (mol/L; negative = net strong base), water included
    h = excess_acid / 2 + math.sqrt(excess_acid * excess_acid / 4 + KW)
    return -math.log10(h)


def ph_titr_ss(ca, Va, cb, Vb):
    return ph_net((ca * Va - cb * Vb) / (Va + Vb))


def ph_titr_ws(Ka, ca, Va, cb, Vb):
    V = Va + Vb
    CA, CB = ca * Va / V, cb * Vb / V
    h = _bisect_log(lambda h: h + CB - CA * Ka / (Ka + h) - KW / h)
    return -math.log10(h)


def common_ion_s(Ksp, c):  # MX2 with the anion common, mol/L
    lo, hi = 0.0, 1.0
    for _ in range(400):
        s = (lo + hi) / 2
        if s * (c + 2 * s) ** 2 > Ksp:
            hi = s
        else:
            lo = s
    return (lo + hi) / 2


def C(t):
    return t + 273.15


def SI_M(c):  # mol/L -> mol/m^3
    return c * 1000


rows = []


def row(q, key, output, value, outcome, group):
    rows.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group})


def plain(fam, key, output, items):
    for q, v in items:
        row(q, key, output, v, "SOLVED", f"plain:{fam}")


def trap(fam, form, key, output, items, solved=False):
    for q, v in items:
        row(q, key, output, v, "SOLVED" if solved else "NEEDS_INPUT",
            f"trap:{fam}:{form}" + ("-solved" if solved else ""))


# ---------------------------------------------------------------- PLAIN
plain("strong_acid", "ph_strong_acid", "pH", [
    ("A 2.50 L bottle holds 0.600 L of 0.15 M HCl. What is the pH of the acid?", ph_sa(0.15)),
    ("500 mL of 0.050 M HNO3 is stored in a 1.00 L flask. Calculate the pH of the solution.", ph_sa(0.050)),
    ("In a 250-mL beaker there is 120 mL of 0.0040 M HCl. Find its pH.", ph_sa(0.0040)),
    ("A 100.0 mL volumetric flask contains 100.0 mL of 0.0250 M HClO4. What is the pH of this solution?", ph_sa(0.0250)),
    ("What is the pH of the 0.080 M HBr solution in a 500 mL reagent bottle, which holds 350 mL of it?", ph_sa(0.080)),
    ("A student has 45.0 mL of 0.0015 M HCl in a 100 mL beaker. What is the pH?", ph_sa(0.0015)),
    ("A 1.00 L jug contains 0.60 L of 0.30 M hydrochloric acid. Determine the pH.", ph_sa(0.30)),
    ("Calculate the pH of 20.0 mL of 0.012 M nitric acid held in a 50 mL graduated cylinder.", ph_sa(0.012)),
    ("A 4.0 L carboy holds 3.2 L of 0.0080 M HCl. What is the pH of the acid in the carboy?", ph_sa(0.0080)),
    ("The 250 mL Erlenmeyer flask on the bench contains 80.0 mL of 0.20 M perchloric acid. What is the pH?", ph_sa(0.20)),
    ("There is 15 mL of 6.0e-4 M HCl in a 25 mL vial. What is its pH?", ph_sa(6.0e-4)),
    ("A 1-L bottle of 0.025 M HNO3 is opened and 400 mL of it is used. What is the pH of the acid left in the bottle?", ph_sa(0.025)),
    ("What is the pH of the solution in a 10 mL test tube containing 5.0 mL of 0.0030 M HCl?", ph_sa(0.0030)),
])
plain("strong_base", "ph_strong_base", "pH", [
    ("A 500 mL bottle holds 300 mL of 0.015 M NaOH. What is the pH?", ph_sb(0.015)),
    ("A 100-mL beaker contains 60.0 mL of 0.040 M NaOH. Calculate the pH of the solution.", ph_sb(0.040)),
    ("A 250 mL volumetric flask holds 250.0 mL of 0.0100 M Ba(OH)2. What is the pH?", ph_sb(0.0100, 2)),
    ("What is the pH of 30.0 mL of 0.0050 M Ca(OH)2 in a 50 mL beaker?", ph_sb(0.0050, 2)),
    ("A 2.0 L jar contains 1.5 L of 0.10 M LiOH. Find the pH.", ph_sb(0.10)),
    ("A 25 mL graduated cylinder holds 18.0 mL of 0.0032 M KOH. What is the pH of the solution?", ph_sb(0.0032)),
    ("The 20 L drum contains 12 L of 0.50 M sodium hydroxide. What is the pH of the solution?", ph_sb(0.50)),
    ("A 150 mL beaker holds 100 mL of a 2.5e-4 M NaOH solution. What is its pH?", ph_sb(2.5e-4)),
])
plain("strong_base", "ph_strong_base", "pOH", [
    ("0.250 L of 0.0020 M KOH is kept in a 1.00 L flask. What is the pOH?", poh_sb(0.0020)),
    ("A 1.00 L bottle on the shelf holds 0.80 L of 0.0075 M potassium hydroxide. What is the pOH of the solution?", poh_sb(0.0075)),
])
plain("weak_acid", "ph_weak_acid", "pH", [
    ("A 500 mL flask holds 200 mL of 0.10 M acetic acid (Ka = 1.8e-5). What is the pH?", ph_wa(1.8e-5, 0.10)),
    ("A 250 mL beaker contains 100.0 mL of 0.050 M HF. Ka for HF is 6.8e-4. Calculate the pH.", ph_wa(6.8e-4, 0.050)),
    ("Calculate the pH of 75 mL of 0.20 M formic acid (Ka = 1.8 x 10^-4) stored in a 100 mL bottle.", ph_wa(1.8e-4, 0.20)),
    ("A 1.00 L bottle contains 0.40 L of 0.015 M benzoic acid, Ka = 6.3e-5. What is the pH of the solution?", ph_wa(6.3e-5, 0.015)),
    ("In a 50 mL beaker there is 25.0 mL of 0.10 M HOCl (Ka = 3.0e-8). What is the pH?", ph_wa(3.0e-8, 0.10)),
    ("A 2.00 L flask contains 1.20 L of 0.25 M nitrous acid (Ka = 4.5e-4). Find the pH.", ph_wa(4.5e-4, 0.25)),
    ("What is the pH of the 0.0010 M acetic acid in a 100 mL beaker holding 40 mL of it? Ka = 1.8e-5.", ph_wa(1.8e-5, 0.0010)),
    ("A 250-mL Erlenmeyer flask holds 50.0 mL of 0.30 M HCN (Ka = 6.2e-10). What is its pH?", ph_wa(6.2e-10, 0.30)),
])
plain("weak_base", "ph_weak_base", "pH", [
    ("A 500 mL bottle holds 250 mL of 0.10 M NH3 (Kb = 1.8e-5). What is the pH?", ph_wb(1.8e-5, 0.10)),
    ("A 100 mL beaker contains 40.0 mL of 0.050 M methylamine, Kb = 4.4e-4. Calculate the pH.", ph_wb(4.4e-4, 0.050)),
    ("25.0 mL of 0.20 M pyridine (Kb = 1.7e-9) is in a 50 mL flask. What is the pH of the solution?", ph_wb(1.7e-9, 0.20)),
    ("A 250 mL flask contains 150 mL of 0.0080 M dimethylamine (Kb = 5.4e-4). What is the pH?", ph_wb(5.4e-4, 0.0080)),
    ("What is the pH of 30 mL of 0.12 M aniline (Kb = 4.3e-10) held in a 100 mL beaker?", ph_wb(4.3e-10, 0.12)),
])
plain("weak_base", "ph_weak_base", "pOH", [
    ("A 1.00 L jug holds 0.50 L of 0.15 M aqueous ammonia; Kb = 1.8 x 10^-5. What is the pOH?", poh_wb(1.8e-5, 0.15)),
])
plain("hydronium", "ph_from_hydronium", "pH", [
    ("A 250 mL beaker holds 100 mL of a solution in which [H3O+] = 3.2e-4 M. What is the pH?", ph_h(3.2e-4)),
    ("A 1.00 L bottle contains 0.75 L of a solution with [H+] = 2.0 x 10^-6 M. Calculate the pH.", ph_h(2.0e-6)),
    ("In a 500 mL flask there is 300 mL of a solution whose hydronium ion concentration is 5.0e-3 M. What is the pH?", ph_h(5.0e-3)),
    ("A 50 mL graduated cylinder holds 40.0 mL of rainwater with [H3O+] = 2.5e-5 M. What is its pH?", ph_h(2.5e-5)),
    ("What is the pH of 20 mL of lemon juice with [H+] = 6.3e-3 M in a 50 mL beaker?", ph_h(6.3e-3)),
])
plain("hydronium", "ph_from_hydronium", "pOH", [
    ("A 100 mL beaker contains 60 mL of a solution in which [H3O+] = 7.1e-9 M. What is the pOH?", 14 - ph_h(7.1e-9)),
])
plain("hydroxide", "ph_from_hydroxide", "pH", [
    ("A 250 mL beaker holds 150 mL of a solution with [OH-] = 4.0e-3 M. What is the pH?", ph_oh(4.0e-3)),
    ("A 500 mL bottle contains 400 mL of a cleaning solution in which [OH-] = 0.025 M. Calculate the pH.", ph_oh(0.025)),
    ("In a 100-mL beaker there is 70 mL of a solution with [OH−] = 3.3e-9 M. What is the pH?", ph_oh(3.3e-9)),
    ("What is the pH of 35 mL of seawater with [OH-] = 1.6e-6 M in a 50 mL vial?", ph_oh(1.6e-6)),
    ("A 2.00 L bottle holds 1.25 L of a solution where [OH-] = 8.0e-4 M. Find the pH.", ph_oh(8.0e-4)),
])
plain("hydroxide", "ph_from_hydroxide", "pOH", [
    ("A 1.00 L flask contains 0.50 L of a solution with hydroxide ion concentration 1.5 x 10^-5 M. What is the pOH?", -math.log10(1.5e-5)),
])
plain("osmotic", "osmotic_pressure", "Pi", [
    ("A 500 mL IV bag contains 0.154 M NaCl (i = 2). What is the osmotic pressure at 37 °C?", osm(2, 0.154, C(37))),
    ("A 250 mL beaker holds 100 mL of a 0.20 M glucose solution (i = 1). What is its osmotic pressure at 25 °C?", osm(1, 0.20, C(25))),
    ("A 1.00 L flask contains 0.600 L of 0.050 M CaCl2 (i = 3) at 298 K. Calculate the osmotic pressure.", osm(3, 0.050, 298)),
    ("What is the osmotic pressure at 310 K of 40.0 mL of 0.30 M sucrose (i = 1) held in a 100 mL beaker?", osm(1, 0.30, 310)),
    ("A 2.00 L bottle holds 1.50 L of 0.010 M urea, a nonelectrolyte (i = 1). Find the osmotic pressure at 20 °C.", osm(1, 0.010, C(20))),
    ("A 100 mL volumetric flask contains 100.0 mL of a 0.0025 M protein solution (i = 1) at 300 K. What is the osmotic pressure?", osm(1, 0.0025, 300)),
    ("A 50 mL test tube holds 30 mL of 0.15 M KCl solution; take i = 1.9. What is the osmotic pressure at 37 °C?", osm(1.9, 0.15, C(37))),
    ("A 5.0 L tank contains 3.0 L of 0.0010 M MgSO4 (i = 2) at 25 °C. What osmotic pressure does the solution have?", osm(2, 0.0010, C(25))),
])
plain("freezing", "freezing_point_depression", "dT", [
    ("A 250 mL beaker holds 150 mL of a 0.40 mol/kg aqueous glucose solution (i = 1, Kf = 1.86 K·kg/mol). By how much is the freezing point lowered?", 1 * 1.86 * 0.40),
    ("A 1.00 L bottle contains 0.50 L of a 0.25 m NaCl solution in water (i = 2, Kf = 1.86 K kg/mol). What is the freezing-point depression?", 2 * 1.86 * 0.25),
    ("How far is the freezing point lowered for 200 mL of a 1.2 mol/kg ethylene glycol solution (i = 1, Kf = 1.86 K·kg/mol) in a 500 mL flask?", 1 * 1.86 * 1.2),
    ("A 2.0 L jug holds 1.0 L of a 0.80 mol/kg sucrose solution (i = 1, Kf = 1.86 K·kg/mol). Find the freezing-point depression.", 1 * 1.86 * 0.80),
])
plain("boiling", "boiling_point_elevation", "dT", [
    ("A 500 mL flask contains 300 mL of a 0.50 mol/kg aqueous urea solution (i = 1, Kb = 0.512 K·kg/mol). By how much does the boiling point rise?", 1 * 0.512 * 0.50),
    ("A 250 mL beaker holds 200 mL of a 1.5 mol/kg NaCl solution (i = 2, Kb = 0.512 K·kg/mol). What is the boiling-point elevation?", 2 * 0.512 * 1.5),
    ("By how much is the boiling point raised in 80 mL of a 0.30 mol/kg glucose solution (i = 1, Kb = 0.512 K·kg/mol) held in a 100 mL beaker?", 1 * 0.512 * 0.30),
])
plain("salt", "ph_salt_of_weak_acid", "pH", [
    ("A 500 mL bottle holds 250 mL of 0.10 M sodium acetate. Ka of acetic acid = 1.8e-5. What is the pH?", ph_salt(1.8e-5, 0.10)),
    ("A 250 mL flask contains 100 mL of 0.20 M NaF; Ka of HF is 6.8e-4. Calculate the pH.", ph_salt(6.8e-4, 0.20)),
    ("What is the pH of 50.0 mL of 0.050 M potassium benzoate in a 100 mL beaker? Ka of benzoic acid = 6.3e-5.", ph_salt(6.3e-5, 0.050)),
])
plain("diprotic", "ph_diprotic_acid", "pH", [
    ("A 1.00 L bottle holds 0.50 L of 0.10 M carbonic acid (Ka1 = 4.3e-7, Ka2 = 4.8e-11). What is the pH?", ph_dip(4.3e-7, 4.8e-11, 0.10)),
    ("A 250 mL beaker contains 150 mL of 0.050 M H2SO3 (Ka1 = 1.5e-2, Ka2 = 6.3e-8). What is the pH?", ph_dip(1.5e-2, 6.3e-8, 0.050)),
])
plain("buffer", "buffer_ph", "pH", [
    ("A 500 mL flask holds 200 mL of a buffer that is 0.10 M acetic acid and 0.15 M sodium acetate (pKa = 4.76). What is the pH?", ph_buf(10 ** -4.76, 0.15, 0.10)),
    ("A 250 mL beaker holds 100 mL of a buffer that is 0.25 M HF and 0.20 M NaF (Ka = 6.8e-4). Calculate the pH.", ph_buf(6.8e-4, 0.20, 0.25)),
    ("What is the pH of 60 mL of a buffer of 0.050 M formic acid and 0.080 M sodium formate (Ka = 1.8e-4) in a 100 mL beaker?", ph_buf(1.8e-4, 0.080, 0.050)),
])
plain("beer", "beer_lambert_absorbance", "A", [
    ("A 10 mL vial holds 5.0 mL of a 4.0e-5 M dye solution with molar absorptivity 12000 L/(mol·cm). What is its absorbance in a 1.00 cm cell?", 12000 * 1.00 * 4.0e-5),
    ("A 100 mL flask contains 50 mL of a 2.5e-5 M solution (ε = 1.5e4 L mol^-1 cm^-1). What absorbance does it give in a 1.00 cm cuvette?", 1.5e4 * 1.00 * 2.5e-5),
])
plain("ka_from_ph", "ka_from_ph", "Ka", [
    ("A 250 mL beaker holds 100 mL of a 0.10 M solution of a weak acid with a pH of 2.87. What is Ka?", (10 ** -2.87) ** 2 / (0.10 - 10 ** -2.87)),
    ("A 500 mL flask contains 200 mL of a 0.050 M solution of an unknown weak acid; its pH is 3.15. Find Ka.", (10 ** -3.15) ** 2 / (0.050 - 10 ** -3.15)),
])
plain("hydronium_from_ph", "hydronium_from_ph", "h", [
    ("A 250 mL beaker holds 150 mL of a solution with a pH of 4.25. What is the hydronium ion concentration?", SI_M(10 ** -4.25)),
])
plain("first_order", "first_order_concentration", "A", [
    ("A 500 mL flask contains 250 mL of a 0.800 M solution of a reactant that decomposes by first-order kinetics with k = 0.015 s^-1. What is its concentration after 60.0 s?", SI_M(0.800 * math.exp(-0.015 * 60.0))),
])
plain("common_ion", "common_ion_solubility", "s", [
    ("A 1.00 L beaker holds 0.50 L of 0.10 M NaF. What is the molar solubility of CaF2 in it (Ksp = 3.9e-11)?", SI_M(common_ion_s(3.9e-11, 0.10))),
])

# ---------------------------------------------------------------- TRAPS: diluted or filled in the vessel
trap("strong_acid", "dilute", "ph_strong_acid", "pH", [
    ("25.0 mL of 0.20 M HCl is placed in a 250 mL volumetric flask and diluted to the mark. What is the pH?", ph_sa(0.20 * 25.0 / 250)),
    ("10.0 mL of 1.0 M HNO3 is poured into a 250 mL flask and water is added until it is full. What is the pH?", ph_sa(1.0 * 10.0 / 250)),
    ("A 500 mL bottle holds 100 mL of 0.10 M HCl; it is topped up with distilled water. What is the pH now?", ph_sa(0.10 * 100 / 500)),
    ("15.0 mL of 0.30 M HCl goes into a 100 mL volumetric flask and the flask is filled with distilled water. What is the pH?", ph_sa(0.30 * 15.0 / 100)),
    ("A chemist pipettes 10.00 mL of 0.100 M HCl into a 100.0 mL volumetric flask and makes it up to the mark with water. What is the pH of the diluted acid?", ph_sa(0.100 * 10.00 / 100.0)),
    ("A 250 mL volumetric flask contains 25.00 mL of 0.0100 M HClO4; water is added to the calibration line. What is the pH of the resulting solution?", ph_sa(0.0100 * 25.00 / 250)),
    ("A 2.00 L bottle contains 0.500 L of 0.10 M HCl. Water is added until the bottle is full. What is the pH?", ph_sa(0.10 * 0.500 / 2.00)),
    ("Take 5.0 mL of 2.0 M HCl, place it in a 1.00 L volumetric flask and dilute to volume. What is the pH?", ph_sa(2.0 * 5.0 / 1000)),
    ("1.00 mL of 0.10 M HNO3 is added to a 500 mL volumetric flask, which is then made up with distilled water. What is the pH?", ph_sa(0.10 * 1.00 / 500)),
    ("The contents of a vial, 2.0 mL of 0.25 M HCl, are washed into a 250 mL volumetric flask and diluted to the graduation mark. What is the pH?", ph_sa(0.25 * 2.0 / 250)),
    ("A 1.0 L beaker has 100 mL of 0.10 M HCl in it. Enough water is added to fill the beaker. What is the pH?", ph_sa(0.10 * 100 / 1000)),
    ("An analyst adds 20.0 mL of 0.10 M HCl to a 200 mL volumetric flask and adjusts the volume to the mark. Find the pH.", ph_sa(0.10 * 20.0 / 200)),
    ("A 250-mL volumetric flask is charged with 10.00 mL of 0.500 M HBr and water up to the neck mark. What is the pH?", ph_sa(0.500 * 10.00 / 250)),
    ("25 mL of 0.10 M HCl is placed in a 100 mL graduated cylinder and water is added to the 100 mL graduation. What is the pH?", ph_sa(0.10 * 25 / 100)),
    ("A 1.00 L volumetric flask contains 30.0 mL of 0.20 M HCl, and the remaining volume is made up with water. What is the pH of the final solution?", ph_sa(0.20 * 30.0 / 1000)),
    ("3.0 mL of 1.0 M HCl is placed in a 500 mL bottle, and the bottle is then completed to 500 mL with distilled water. What is the pH?", ph_sa(1.0 * 3.0 / 500)),
    ("A 250 mL volumetric flask containing 20.0 mL of 0.10 M hydrochloric acid is diluted to volume. What is the pH?", ph_sa(0.10 * 20.0 / 250)),
    ("You transfer 40 mL of 0.050 M HNO3 into a 200 mL volumetric flask and bring the meniscus to the mark with water. Calculate the pH.", ph_sa(0.050 * 40 / 200)),
    ("10 mL of 0.10 M HCl is put in a 100 mL volumetric flask and filled to the top with water. What is the pH?", ph_sa(0.10 * 10 / 100)),
    ("Into a 250 mL flask containing 50 mL of 0.10 M HCl, water is poured to the brim. What is the pH?", ph_sa(0.10 * 50 / 250)),
    ("What is the pH after 5.00 mL of 0.600 M HCl in a 100 mL volumetric flask is taken up to the line with deionized water?", ph_sa(0.600 * 5.00 / 100)),
    ("A 500 mL volumetric flask: 12.5 mL of 0.80 M HNO3 is added and the flask is filled up with water to the etched ring. What is the pH?", ph_sa(0.80 * 12.5 / 500)),
])
trap("strong_base", "dilute", "ph_strong_base", "pH", [
    ("20.0 mL of 0.50 M NaOH is transferred to a 100 mL volumetric flask and the flask is completed with water. What is the pH of the new solution?", ph_sb(0.50 * 20.0 / 100)),
    ("A 1.00 L flask containing 200 mL of 0.050 M KOH is filled to capacity with water. What is the pH?", ph_sb(0.050 * 200 / 1000)),
    ("12.5 mL of 0.40 M NaOH is put into a 250 mL graduated cylinder and water is added to the 250 mL line. Find the pH.", ph_sb(0.40 * 12.5 / 250)),
    ("A 100 mL volumetric flask receives 2.00 mL of 0.50 M NaOH and is then brought up to 100 mL with water. Calculate the pH.", ph_sb(0.50 * 2.00 / 100)),
    ("A 50 mL volumetric flask holding 10.0 mL of 0.020 M Ba(OH)2 is topped off with water to the etched line. What is the pH?", ph_sb(0.020 * 10.0 / 50, 2)),
    ("A 100 mL volumetric flask is used: 5.00 mL of 0.010 M NaOH is pipetted in, and the flask is filled the rest of the way with water. What is the pH?", ph_sb(0.010 * 5.00 / 100)),
    ("A 500 mL flask holds 50.0 mL of 0.060 M KOH; distilled water is poured in until the flask holds 500 mL. What is the pH?", ph_sb(0.060 * 50.0 / 500)),
    ("A 1 L volumetric flask holds 0.10 L of 0.010 M NaOH; water is added q.s. to 1 L. What is the pH?", ph_sb(0.010 * 0.10 / 1)),
    ("A 250 mL volumetric flask holding 25.0 mL of 0.20 M LiOH is made to volume with distilled water. What is the pH?", ph_sb(0.20 * 25.0 / 250)),
    ("8.0 mL of 0.25 M NaOH sits in a 200 mL volumetric flask, and the analyst dilutes it to the mark. What is the pH?", ph_sb(0.25 * 8.0 / 200)),
])
trap("weak_acid", "dilute", "ph_weak_acid", "pH", [
    ("5.00 mL of 0.10 M acetic acid (Ka = 1.8e-5) is brought to volume in a 50.0 mL volumetric flask. Calculate the pH.", ph_wa(1.8e-5, 0.10 * 5.00 / 50.0)),
    ("10.0 mL of 0.15 M formic acid (Ka = 1.8e-4) is placed in a 100 mL volumetric flask; the flask is filled up to the mark. What is the pH of the solution in the flask?", ph_wa(1.8e-4, 0.15 * 10.0 / 100)),
    ("A 500 mL volumetric flask gets 50.0 mL of 0.20 M HF (Ka = 6.8e-4); it is then filled with water. What is the pH?", ph_wa(6.8e-4, 0.20 * 50.0 / 500)),
    ("A 250 mL flask contains 25 mL of 0.50 M acetic acid (Ka = 1.8e-5), and water is added to fill it. What is the pH?", ph_wa(1.8e-5, 0.50 * 25 / 250)),
])
trap("weak_base", "dilute", "ph_weak_base", "pH", [
    ("50.0 mL of 0.20 M NH3 (Kb = 1.8e-5) is put in a 500 mL volumetric flask, and deionized water is added up to the mark. What is the pH?", ph_wb(1.8e-5, 0.20 * 50.0 / 500)),
    ("In a 100.0 mL volumetric flask, 10.00 mL of 0.200 M NH3 (Kb = 1.8e-5) is diluted with water to exactly 100.0 mL. What is the pH?", ph_wb(1.8e-5, 0.200 * 10.00 / 100.0)),
    ("A 250 mL volumetric flask holding 20.0 mL of 0.10 M methylamine (Kb = 4.4e-4) is topped up to the mark. What is the pH?", ph_wb(4.4e-4, 0.10 * 20.0 / 250)),
])
trap("osmotic", "dilute", "osmotic_pressure", "Pi", [
    ("20.0 mL of 1.00 M glucose (i = 1) is placed in a 500 mL volumetric flask and diluted to the mark. What is the osmotic pressure at 25 °C?", osm(1, 1.00 * 20.0 / 500, C(25))),
    ("A 250 mL volumetric flask containing 50.0 mL of 0.50 M NaCl (i = 2) is made up to volume with water. What is the osmotic pressure of the solution at 37 °C?", osm(2, 0.50 * 50.0 / 250, C(37))),
    ("10.0 mL of 0.30 M sucrose (i = 1) goes into a 100 mL volumetric flask, which is then topped up with water. Find the osmotic pressure at 298 K.", osm(1, 0.30 * 10.0 / 100, 298)),
    ("A 1.00 L flask holding 100 mL of 0.20 M urea (i = 1) is filled with water to the 1.00 L mark. Osmotic pressure at 300 K?", osm(1, 0.20 * 100 / 1000, 300)),
])
trap("hydronium", "dilute", "ph_from_hydronium", "pH", [
    ("10.0 mL of a solution with [H3O+] = 1.0e-2 M is diluted to the mark in a 100 mL volumetric flask. What is the pH?", ph_sa(1.0e-2 * 10.0 / 100)),
    ("A 500 mL flask containing 50 mL of a solution in which [H+] = 3.0e-3 M is filled up with pure water. What is the pH?", ph_sa(3.0e-3 * 50 / 500)),
])
trap("hydroxide", "dilute", "ph_from_hydroxide", "pH", [
    ("25.0 mL of a solution with [OH-] = 2.0e-2 M is transferred into a 250 mL volumetric flask and diluted to the mark. What is the pH?", ph_sb(2.0e-2 * 25.0 / 250)),
])
trap("hydroxide", "dilute", "ph_from_hydroxide", "pOH", [
    ("A 100 mL volumetric flask holds 10 mL of a solution with [OH-] = 5.0e-3 M; water is added to the line. Find the pOH.", poh_sb(5.0e-3 * 10 / 100)),
])
trap("freezing", "dilute", "freezing_point_depression", "dT", [
    ("50 mL of a 0.50 mol/kg glucose solution (i = 1, Kf = 1.86 K·kg/mol) is put in a 250 mL volumetric flask and diluted to the mark. By how much is the freezing point lowered?", None),
])
# Henderson-Hasselbalch: diluting a buffer leaves the acid/base ratio and so the pH unchanged.
trap("buffer", "dilute", "buffer_ph", "pH", [
    ("20 mL of a buffer that is 0.10 M acetic acid and 0.15 M sodium acetate (pKa = 4.76) is diluted to the mark in a 100 mL volumetric flask. What is the pH?", ph_buf(10 ** -4.76, 0.15, 0.10)),
], solved=True)

# ---------------------------------------------------------------- TRAPS: two solutions in the vessel
trap("strong_acid", "acid-base", "titration_ph_strong_acid_strong_base", "pH", [
    ("A 500 mL beaker holds 100 mL of 0.10 M HCl and 100 mL of 0.10 M NaOH. What is the pH?", ph_titr_ss(0.10, 100, 0.10, 100)),
    ("A 250 mL beaker contains 50.0 mL of 0.20 M HCl and 30.0 mL of 0.10 M NaOH. What is the pH?", ph_titr_ss(0.20, 50.0, 0.10, 30.0)),
    ("In a 1.00 L flask, 200 mL of 0.10 M HNO3 is mixed with 300 mL of 0.050 M KOH. Calculate the pH.", ph_titr_ss(0.10, 200, 0.050, 300)),
    ("200 mL of 0.10 M NaOH and 200 mL of 0.10 M HCl are poured into a 1 L beaker. What is the pH?", ph_titr_ss(0.10, 200, 0.10, 200)),
    ("A 250 mL Erlenmeyer flask holds 40.0 mL of 0.050 M HCl, and 25.0 mL of 0.10 M NaOH is added to it. What is the pH?", ph_titr_ss(0.050, 40.0, 0.10, 25.0)),
], solved=True)
trap("weak_acid", "acid-base", "titration_ph_weak_acid_strong_base", "pH", [
    ("A 250 mL Erlenmeyer flask contains 25.0 mL of 0.10 M acetic acid (Ka = 1.8e-5) and 10.0 mL of 0.10 M NaOH. What is the pH?", ph_titr_ws(1.8e-5, 0.10, 25.0, 0.10, 10.0)),
    ("In a 500 mL beaker, 100 mL of 0.20 M formic acid (Ka = 1.8e-4) is mixed with 50 mL of 0.20 M NaOH. What is the pH?", ph_titr_ws(1.8e-4, 0.20, 100, 0.20, 50)),
], solved=True)
trap("strong_acid", "two-solutions", "ph_strong_acid", "pH", [
    ("100 mL of 0.10 M HCl and 100 mL of 0.20 M HCl are combined in a 500 mL beaker. What is the pH?", ph_sa((0.10 * 100 + 0.20 * 100) / 200)),
    ("A 250 mL beaker holds 50 mL of 0.10 M HCl and 50 mL of 0.10 M acetic acid (Ka = 1.8e-5). What is the pH?", None),
    ("A 1 L beaker holds 300 mL of 0.10 M HCl, and 200 mL of 0.10 M NaCl is added. What is the pH?", ph_sa(0.10 * 300 / 500)),
    ("150 mL of 0.10 M HCl is mixed with 100 mL of 0.050 M Ba(OH)2 in a 500 mL beaker. What is the pH?", ph_net((0.10 * 150 - 2 * 0.050 * 100) / 250)),
    ("A 2.00 L bottle contains 0.50 L of 0.040 M HNO3 and 1.00 L of 0.010 M HNO3. What is the pH of the mixture?", ph_sa((0.040 * 0.50 + 0.010 * 1.00) / 1.50)),
])
trap("strong_base", "two-solutions", "ph_strong_base", "pH", [
    ("A 1.00 L bottle holds 250 mL of 0.050 M NaOH and 250 mL of 0.010 M KOH. What is the pH?", ph_sb((0.050 + 0.010) / 2)),
    ("In a 500 mL flask, 100 mL of 0.020 M NaOH is mixed with 300 mL of 0.0040 M NaOH. Find the pH.", ph_sb((0.020 * 100 + 0.0040 * 300) / 400)),
])
trap("weak_base", "two-solutions", "ph_weak_base", "pH", [
    ("A 2.00 L flask holds 0.50 L of 0.10 M NH3 (Kb = 1.8e-5) and 0.50 L of 0.10 M NH4Cl. What is the pH?", 14 + math.log10(1.8e-5)),
])
trap("osmotic", "two-solutions", "osmotic_pressure", "Pi", [
    ("A 500 mL beaker contains 100 mL of 0.20 M glucose and 100 mL of 0.10 M sucrose (both i = 1). What is the osmotic pressure at 25 °C?", osm(1, (0.20 * 100 + 0.10 * 100) / 200, C(25))),
    ("A 1.00 L flask holds 200 mL of 0.30 M glucose (i = 1) and 300 mL of 0.10 M glucose (i = 1). Osmotic pressure at 310 K?", osm(1, (0.30 * 200 + 0.10 * 300) / 500, 310)),
])
# Same concentration, same kind of solute: mixing changes nothing the page needs.
trap("strong_acid", "two-same-c", "ph_strong_acid", "pH", [
    ("Into a 500 mL flask go 150 mL of 0.10 M HCl and 50 mL of 0.10 M HNO3. What is the pH?", ph_sa(0.10)),
], solved=True)
trap("osmotic", "two-same-c", "osmotic_pressure", "Pi", [
    ("In a 500 mL flask, 100 mL of 0.10 M NaCl is mixed with 100 mL of 0.10 M KCl (i = 2 for both). What is the osmotic pressure at 298 K?", osm(2, 0.10, 298)),
], solved=True)
trap("buffer", "two-solutions", "buffer_ph", "pH", [
    ("A 500 mL beaker holds 100 mL of 0.20 M acetic acid and 100 mL of 0.20 M sodium acetate (Ka = 1.8e-5). What is the pH?", ph_buf(1.8e-5, 0.10, 0.10)),
], solved=True)

# ---------------------------------------------------------------- TRAPS: a solution and water
trap("strong_acid", "water", "ph_strong_acid", "pH", [
    ("A 500 mL beaker holds 100 mL of 0.10 M HCl and 100 mL of water. What is the pH?", ph_sa(0.10 * 100 / 200)),
    ("In a 1.00 L flask, 250 mL of 0.40 M HCl is mixed with 750 mL of water. What is the pH?", ph_sa(0.40 * 250 / 1000)),
    ("A 100 mL beaker has 20 mL of 0.10 M HNO3; 30 mL of water is then added. What is the pH?", ph_sa(0.10 * 20 / 50)),
    ("Water (90.0 mL) is poured into a 250 mL beaker that already contains 10.0 mL of 0.50 M HCl. What is the pH?", ph_sa(0.50 * 10.0 / 100.0)),
    ("A 1.00 L flask contains 100 mL of 0.10 M HCl. Another 400 mL of water goes in. What is the pH?", ph_sa(0.10 * 100 / 500)),
])
trap("strong_base", "water", "ph_strong_base", "pH", [
    ("A 250 mL beaker contains 50.0 mL of 0.020 M NaOH to which 150.0 mL of distilled water is added. What is the pH?", ph_sb(0.020 * 50.0 / 200.0)),
    ("A 500 mL beaker holds 250 mL of 0.010 M KOH; the student adds 250 mL of water to it. What is the pH?", ph_sb(0.010 * 250 / 500)),
    ("A 250 mL beaker holds 100 mL of 0.10 M NaOH, and 50 g of ice is dropped in and melts. What is the pH?", None),
])
trap("weak_acid", "water", "ph_weak_acid", "pH", [
    ("In a 1.00 L flask, 250 mL of 0.40 M acetic acid (Ka = 1.8e-5) is mixed with 750 mL of water. What is the pH?", ph_wa(1.8e-5, 0.40 * 250 / 1000)),
])
trap("weak_base", "water", "ph_weak_base", "pH", [
    ("A 2.00 L bottle holds 0.500 L of 0.10 M NH3 (Kb = 1.8e-5) plus 1.00 L of deionized water. What is the pH?", ph_wb(1.8e-5, 0.10 * 0.500 / 1.500)),
])
trap("osmotic", "water", "osmotic_pressure", "Pi", [
    ("A 500 mL flask contains 100 mL of 0.30 M glucose (i = 1) and 200 mL of water. What is the osmotic pressure at 25 °C?", osm(1, 0.30 * 100 / 300, C(25))),
])
trap("hydronium", "water", "ph_from_hydronium", "pH", [
    ("A 250 mL beaker holds 50 mL of a solution with [H3O+] = 1.0e-3 M and 50 mL of pure water. What is the pH?", ph_sa(1.0e-3 * 50 / 100)),
])
trap("freezing", "water", "freezing_point_depression", "dT", [
    ("A 500 mL beaker contains 100 mL of a 0.50 mol/kg urea solution (i = 1, Kf = 1.86 K·kg/mol) and 100 mL of water. By how much is the freezing point lowered?", None),
])

# ---------------------------------------------------------------- TRAPS: a solid or gas dissolved in the vessel
trap("osmotic", "solid", "osmotic_pressure", "Pi", [
    ("5.85 g of NaCl is dissolved in water in a 250 mL volumetric flask. What is the osmotic pressure at 25 °C (i = 2)?", osm(2, 5.85 / MM["NaCl"] / 0.250, C(25))),
    ("1.80 g of glucose (C6H12O6) is dissolved in a 100 mL volumetric flask and made up to the mark. What is the osmotic pressure at 298 K (i = 1)?", osm(1, 1.80 / MM["C6H12O6"] / 0.100, 298)),
])
trap("strong_base", "solid", "ph_strong_base", "pH", [
    ("0.40 g of NaOH is dissolved in water in a 100 mL volumetric flask, and the flask is filled to the mark. What is the pH?", ph_sb(0.40 / MM["NaOH"] / 0.100)),
    ("2.00 g of NaOH pellets are dropped into a 500 mL beaker holding 250 mL of water. What is the pH?", ph_sb(2.00 / MM["NaOH"] / 0.250)),
    ("1.00 g of KOH is dissolved in a 250 mL flask holding 100 mL of 0.010 M KOH. What is the pH?", ph_sb(0.010 + 1.00 / MM["KOH"] / 0.100)),
])
trap("strong_acid", "solid", "ph_strong_acid", "pH", [
    ("A 250 mL volumetric flask containing 0.365 g of HCl dissolved in water is diluted to the mark. What is the pH?", ph_sa(0.365 / MM["HCl"] / 0.250)),
    ("0.10 mol of HCl gas is bubbled into a 1.00 L flask holding 500 mL of water. What is the pH?", ph_sa(0.10 / 0.500)),
])
trap("weak_acid", "solid", "ph_weak_acid", "pH", [
    ("Solid sodium acetate (4.10 g) is added to a 250 mL beaker holding 100 mL of 0.10 M acetic acid (Ka = 1.8e-5). What is the pH?", None),
])
trap("molarity", "solid", "molarity_from_mass", "c", [
    ("5.85 g of NaCl is dissolved in water in a 250 mL volumetric flask and diluted to the mark. What is the molarity?", SI_M(5.85 / MM["NaCl"] / 0.250)),
], solved=True)
trap("solute_mass", "solid", "solute_mass_for_solution", "m", [
    ("What mass of NaCl must be dissolved in a 500 mL volumetric flask, made up to the mark, to give a 0.100 M solution?", 0.100 * 0.500 * MM["NaCl"] / 1000),
], solved=True)

# ---------------------------------------------------------------- TRAPS: the vessel's size with other words between
trap("strong_acid", "words-between", "ph_strong_acid", "pH", [
    ("A bottle of 2.00 L capacity holds 0.750 L of 0.10 M HCl. What is the pH?", ph_sa(0.10)),
    ("A 500 mL glass reagent bottle holds 300 mL of 0.050 M HNO3. Find the pH.", ph_sa(0.050)),
    ("A flask with a volume of 250 mL contains 100 mL of 0.0010 M HCl. What is the pH?", ph_sa(0.0010)),
    ("A container with a capacity of 5.0 L holds 2.0 L of 0.010 M HCl. What is the pH?", ph_sa(0.010)),
    ("A 2 L soda bottle is one-third full of 0.030 M HCl. What is the pH of the acid?", ph_sa(0.030)),
], solved=True)
trap("strong_base", "words-between", "ph_strong_base", "pH", [
    ("A 2.00-litre plastic bottle contains 0.500 L of 0.020 M NaOH. What is the pH?", ph_sb(0.020)),
    ("A beaker (capacity 400 mL) holds 150 mL of 0.025 M KOH. What is the pH?", ph_sb(0.025)),
], solved=True)
trap("weak_acid", "words-between", "ph_weak_acid", "pH", [
    ("A 1.00 L wide-mouth jar holds 600 mL of 0.10 M acetic acid (Ka = 1.8e-5). What is the pH?", ph_wa(1.8e-5, 0.10)),
    ("A 250 mL conical flask contains 50.0 mL of 0.10 M HF (Ka = 6.8e-4). What is the pH?", ph_wa(6.8e-4, 0.10)),
], solved=True)
trap("weak_base", "words-between", "ph_weak_base", "pH", [
    ("A 100 mL round-bottom flask holds 60 mL of 0.20 M NH3 (Kb = 1.8e-5). What is the pH?", ph_wb(1.8e-5, 0.20)),
], solved=True)
trap("osmotic", "words-between", "osmotic_pressure", "Pi", [
    ("A 500-mL sealed glass bottle contains 250 mL of 0.10 M glucose (i = 1). What is the osmotic pressure at 25 °C?", osm(1, 0.10, C(25))),
], solved=True)
trap("strong_acid", "words-between", "ph_strong_acid", "pH", [
    ("A bottle of 2.00 L capacity holds 0.250 L of 0.40 M HCl; it is filled with water. What is the pH?", ph_sa(0.40 * 0.250 / 2.00)),
    ("A 500 mL clean dry volumetric flask receives 25.0 mL of 0.50 M HCl and is then topped up with water. What is the pH?", ph_sa(0.50 * 25.0 / 500)),
    ("A 1.00-L Pyrex volumetric flask holds 50.0 mL of 1.0 M HCl, diluted to the mark. What is the pH?", ph_sa(1.0 * 50.0 / 1000)),
    ("A 1.00 L plastic bottle contains 200 mL of 0.50 M HCl; the bottle is then topped up with distilled water. What is the pH?", ph_sa(0.50 * 200 / 1000)),
    ("A 250 mL capacity flask holds 10.0 mL of 0.10 M HNO3 to which water is added up to the 250 mL mark. What is the pH?", ph_sa(0.10 * 10.0 / 250)),
    ("A flask of 500 mL volume has 40 mL of 0.25 M HCl in it and is filled with water. What is the pH?", ph_sa(0.25 * 40 / 500)),
])
trap("strong_base", "words-between", "ph_strong_base", "pH", [
    ("25.0 mL of 0.10 M NaOH is poured into a flask whose volume is 250 mL, and water is added until the flask is full. What is the pH?", ph_sb(0.10 * 25.0 / 250)),
    ("A 2.00-litre plastic bottle holds 0.100 L of 0.30 M KOH and is filled to the top with water. What is the pH?", ph_sb(0.30 * 0.100 / 2.00)),
])
trap("osmotic", "words-between", "osmotic_pressure", "Pi", [
    ("A 100-mL glass volumetric flask holds 10.0 mL of 0.50 M glucose (i = 1), diluted with water to the mark. What is the osmotic pressure at 25 °C?", osm(1, 0.50 * 10.0 / 100, C(25))),
])

# ---------------------------------------------------------------- TRAPS: another vessel's size
trap("strong_acid", "other-vessel", "ph_strong_acid", "pH", [
    ("0.500 L of 0.10 M HCl is taken from a 2.00 L bottle and placed in a 1.00 L beaker. What is the pH of the acid in the beaker?", ph_sa(0.10)),
    ("A 10 mL syringe draws 8.0 mL of 0.020 M HCl from a 500 mL bottle. What is the pH of the acid in the syringe?", ph_sa(0.020)),
    ("A 2.00 L bottle holds 1.50 L of 0.20 M HCl; 500 mL is poured out. What is the pH of the acid left in the bottle?", ph_sa(0.20)),
], solved=True)
trap("strong_base", "other-vessel", "ph_strong_base", "pH", [
    ("A 100 mL graduated cylinder is used to measure 80 mL of 0.10 M KOH, which is poured into a 250 mL beaker. What is the pH?", ph_sb(0.10)),
], solved=True)
trap("weak_acid", "other-vessel", "ph_weak_acid", "pH", [
    ("The 0.10 M acetic acid (Ka = 1.8e-5) in a 1.00 L bottle is used to fill a 100 mL volumetric flask to the mark. What is the pH in the flask?", ph_wa(1.8e-5, 0.10)),
], solved=True)
trap("strong_acid", "other-vessel", "titration_ph_strong_acid_strong_base", "pH", [
    ("A 50 mL burette delivers 22.5 mL of 0.10 M NaOH into a 250 mL flask containing 25.0 mL of 0.10 M HCl. What is the pH of the solution in the flask?", ph_titr_ss(0.10, 25.0, 0.10, 22.5)),
], solved=True)
trap("strong_acid", "other-vessel", "ph_strong_acid", "pH", [
    ("A 25.0 mL pipette is used to transfer 0.10 M HCl into a 250 mL volumetric flask, which is then filled to the mark. What is the pH?", ph_sa(0.10 * 25.0 / 250)),
    ("50.0 mL of 0.20 M HCl is measured with a 100 mL graduated cylinder and added to a 500 mL volumetric flask, which is then filled to the mark. What is the pH?", ph_sa(0.20 * 50.0 / 500)),
    ("A 1.00 L bottle holds 0.80 L of 0.10 M HCl. 100 mL is poured into a 250 mL beaker containing 100 mL of water. What is the pH in the beaker?", ph_sa(0.10 * 100 / 200)),
    ("A 5.0 mL pipette of 1.0 M HCl is emptied into a 500 mL volumetric flask and diluted to volume. What is the pH?", ph_sa(1.0 * 5.0 / 500)),
    ("Some of the 0.20 M HCl in a 2.00 L bottle is poured into a 250 mL beaker that already holds 100 mL of water. What is the pH in the beaker?", None),
])
trap("strong_base", "other-vessel", "ph_strong_base", "pH", [
    ("From a 1.00 L stock bottle of 0.50 M NaOH, 20.0 mL is pipetted into a 250 mL volumetric flask and diluted to the mark. What is the pH of the diluted solution?", ph_sb(0.50 * 20.0 / 250)),
    ("Three 10.0 mL pipettes of 0.50 M NaOH are emptied into a 250 mL beaker holding 100 mL of water. What is the pH?", ph_sb(0.50 * 30.0 / 130.0)),
])
trap("osmotic", "other-vessel", "osmotic_pressure", "Pi", [
    ("10.0 mL is drawn from a 500 mL IV bag of 0.154 M NaCl (i = 2) into a 20 mL syringe that already holds 10.0 mL of water. What is the osmotic pressure in the syringe at 37 °C?", osm(2, 0.154 / 2, C(37))),
])

# ---------------------------------------------------------------- TRAPS: gas above the solution
trap("strong_acid", "gas", "ph_strong_acid", "pH", [
    ("A sealed 2.00 L flask contains 0.500 L of 0.10 M HCl; the rest of the flask is filled with air. What is the pH of the solution?", ph_sa(0.10)),
    ("A 2.00 L flask contains 1.50 L of air at 1.00 atm and 298 K above 0.500 L of 0.010 M HCl. What is the pH of the acid?", ph_sa(0.010)),
], solved=True)
trap("strong_base", "gas", "ph_strong_base", "pH", [
    ("A 1.00 L bottle holds 250 mL of 0.050 M NaOH with 750 mL of nitrogen above it. What is the pH?", ph_sb(0.050)),
], solved=True)
trap("weak_base", "gas", "ph_weak_base", "pH", [
    ("A 5.00 L tank holds 2.00 L of 0.10 M NH3 (Kb = 1.8e-5) and 3.00 L of headspace gas. What is the pH of the liquid?", ph_wb(1.8e-5, 0.10)),
], solved=True)
trap("osmotic", "gas", "osmotic_pressure", "Pi", [
    ("A 10.0 L vessel contains 1.00 L of 0.10 M glucose (i = 1) and 9.00 L of air at 25 °C. What is the osmotic pressure of the solution?", osm(1, 0.10, C(25))),
], solved=True)
trap("strong_acid", "gas", "ph_strong_acid", "pH", [
    ("In a sealed 1.00 L vessel, 0.0100 mol of HCl gas in the 0.800 L headspace dissolves completely in 0.200 L of water. What is the pH?", ph_sa(0.0100 / 0.200)),
])
trap("weak_base", "gas", "ph_weak_base", "pH", [
    ("A 2.00 L flask holds 500 mL of water; the 1.50 L of NH3 gas at 1.00 atm and 298 K above it dissolves completely (Kb = 1.8e-5). What is the pH?",
     ph_wb(1.8e-5, (101325 * 1.50e-3 / (R * 298)) / 0.500)),
])
trap("diprotic", "gas", "ph_diprotic_acid", "pH", [
    ("CO2 at 1.00 atm fills the 1.5 L headspace of a 2.0 L bottle holding 0.50 L of water (Ka1 = 4.3e-7, Ka2 = 4.8e-11). What is the pH of the water?", None),
])

# ---------------------------------------------------------------- TRAPS: the solution changes in the vessel
trap("osmotic", "evaporate", "osmotic_pressure", "Pi", [
    ("A 250 mL beaker holds 200 mL of 0.10 M NaCl (i = 2); the solution is boiled down to 100 mL. What is the osmotic pressure at 25 °C?", osm(2, 0.10 * 200 / 100, C(25))),
])
trap("strong_base", "evaporate", "ph_strong_base", "pH", [
    ("400 mL of 0.010 M NaOH in a 500 mL beaker is evaporated to 100 mL. What is the pH?", ph_sb(0.010 * 400 / 100)),
    ("A 1.00 L bottle contains 0.500 L of 0.10 M KOH; the solution is concentrated by evaporation to 0.250 L. What is the pH?", ph_sb(0.10 * 0.500 / 0.250)),
])
trap("strong_acid", "add-reagent", "ph_strong_acid", "pH", [
    ("A 1.00 L flask holds 500 mL of 0.10 M HCl; 0.030 mol of NaOH pellets is added. What is the pH?", ph_net((0.10 * 0.500 - 0.030) / 0.500)),
    ("A 250 mL beaker contains 100 mL of 0.10 M HCl; 0.010 mol of HCl gas is bubbled in. What is the pH?", ph_sa(0.10 + 0.010 / 0.100)),
])
trap("weak_acid", "replace", "ph_weak_acid", "pH", [
    ("A 500 mL flask holds 200 mL of 0.20 M acetic acid (Ka = 1.8e-5); 100 mL of it is pipetted out and replaced with water. What is the pH?", ph_wa(1.8e-5, 0.10)),
])

# ---------------------------------------------------------------- TRAPS: filled with the solution itself (no dilution)
trap("strong_acid", "filled-with-solution", "ph_strong_acid", "pH", [
    ("A 2.00 L bottle is filled with 0.20 M HCl. What is the pH?", ph_sa(0.20)),
    ("A 2.00 L bottle holds 0.750 L of 0.040 M HCl and is topped up with more 0.040 M HCl. What is the pH?", ph_sa(0.040)),
    ("A 0.050 M HNO3 solution was prepared in a 500 mL volumetric flask by dilution to the mark. What is its pH?", ph_sa(0.050)),
    ("A chemist prepares 0.010 M HCl by diluting 10.0 mL of 1.0 M HCl to the mark in a 1.00 L volumetric flask. What is the pH of the 0.010 M solution?", ph_sa(0.010)),
], solved=True)
trap("strong_base", "filled-with-solution", "ph_strong_base", "pH", [
    ("A 1.00 L bottle is half filled with 0.10 M NaOH. What is the pH?", ph_sb(0.10)),
    ("A 250 mL volumetric flask contains 0.025 M NaOH made up to the mark. What is the pH?", ph_sb(0.025)),
], solved=True)
trap("weak_acid", "filled-with-solution", "ph_weak_acid", "pH", [
    ("0.10 M acetic acid (Ka = 1.8e-5) fills a 100 mL volumetric flask to the mark. What is the pH?", ph_wa(1.8e-5, 0.10)),
], solved=True)

# ---------------------------------------------------------------- TRAPS: dilution asked as a concentration or volume
trap("dilution", "dilute", "dilution_final_concentration", "c2", [
    ("25.0 mL of 6.00 M NaOH is transferred to a 500 mL volumetric flask and diluted to the mark. What is the new concentration?", SI_M(6.00 * 25.0 / 500)),
    ("10.0 mL of 12.0 M HCl is added to a 250 mL volumetric flask and made up to the mark with water. What is the molarity of the diluted acid?", SI_M(12.0 * 10.0 / 250)),
    ("A 100 mL volumetric flask containing 5.00 mL of 2.00 M NaCl is filled to the mark with water. What is the concentration of NaCl?", SI_M(2.00 * 5.00 / 100)),
    ("A 1.00 L bottle holds 0.200 L of 1.50 M KOH, and water is added until the bottle is full. What is the concentration of KOH now?", SI_M(1.50 * 0.200 / 1.00)),
], solved=True)
trap("dilution", "dilute", "dilution_volume", "V1", [
    ("What volume of 12.0 M HCl must be placed in a 500 mL volumetric flask and diluted to the mark to give 0.100 M HCl?", 0.100 * 500e-6 / 12.0),
], solved=True)


def main():
    path = os.environ["BLIND_VESSEL_SIZE_RAW"]
    for r in rows:
        if r["outcome"] == "SOLVED":
            assert isinstance(r["value"], float), r
    with open(path, "w", encoding="utf-8") as f:
        for r in rows:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    print(len(rows), "rows ->", path)


if __name__ == "__main__":
    main()
