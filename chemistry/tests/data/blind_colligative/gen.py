#!/usr/bin/env python3
"""Writes the raw rows of reader_blind_colligative.jsonl to $BLIND_COLLIGATIVE_RAW
(gen_reader_blind_colligative.py runs it): one question a line with the capability key,
the output name, the SI value computed here from the question's own numbers and
the expected outcome. Written without reading the reader's code or word lists.

Constants: R (CODATA), h, c, NA exact SI values; the hydrogen Rydberg constant,
molar masses of NaCl and CO2 and the sign convention of the calorimetry
enthalpy were calibrated on the question probe's answers to the capabilities' own
example questions (see CAL below), never on this table.
"""
import json
import math
import os

R = 8.31446261815324
H = 6.62607015e-34
C = 299792458.0
NA = 6.02214076e23
ATM = 101325.0
TORR = ATM / 760.0

# Calibrated on the question probe (example questions of the capabilities):
#  n = 3 -> 2 in hydrogen: 656.469606333245 nm
LAM_32 = 6.56469606333245e-07
RY = 1.0 / (LAM_32 * (1 / 4 - 1 / 9))
#  5.85 g NaCl in 250. mL -> 400.39012371028184 mol/m^3
M_NACL = 0.00585 / (400.39012371028184 * 0.00025)
#  CO2 density at 1 atm, 298 K -> 1.7997312746790533 kg/m^3
M_CO2 = 1.7997312746790533 * R * 298.0 / ATM


def C2K(t):
    return float(t) + 273.15


rows = []


def solved(group, q, key, output, value):
    rows.append({"q": q, "key": key, "output": output, "value": value,
                 "outcome": "SOLVED", "group": group})


def refuse(group, q, key=None, output=None):
    rows.append({"q": q, "key": key, "output": output, "value": None,
                 "outcome": "NEEDS_INPUT", "group": group})


def fill(tpl, p):
    return tpl.format(**p)


def fl(p):
    return {k: float(v) for k, v in p.items()}


# ---------------------------------------------------------------- PLAIN
# freezing-point depression: dT = i K b  (K in K kg/mol = °C/m, b in mol/kg)
FPD = [
    ("How far is the freezing point of water lowered in a {b} mol/kg sugar solution (i = {i}, Kf = {K} K·kg/mol)?",
     [dict(i="1.0", K="1.86", b="0.25"), dict(i="1", K="1.86", b="1.20")]),
    ("What is the freezing-point depression of a {b} m aqueous solution of glucose? (Kf of water = {K} °C/m, i = {i})",
     [dict(i="1", K="1.86", b="0.150"), dict(i="1", K="1.853", b="0.420")]),
    ("Kf = {K} °C/m for water. A solution of urea in water has a molality of {b} m and urea is a nonelectrolyte (i = {i}). What is the freezing point depression?",
     [dict(i="1", K="1.86", b="0.35"), dict(i="1", K="1.86", b="2.10")]),
    ("Calculate the freezing point depression of a {b} m NaCl solution in water. Assume i = {i}. Kf for water is {K} °C·kg/mol.",
     [dict(i="2", K="1.86", b="0.100"), dict(i="1.9", K="1.86", b="0.275")]),
    ("By how many degrees is the freezing point of water lowered by dissolving enough sucrose to make a {b} molal solution? The cryoscopic constant of water is {K} K kg mol^-1 and i = {i}.",
     [dict(i="1", K="1.86", b="0.60"), dict(i="1", K="1.86", b="0.085")]),
    ("A {b} m solution of CaCl2 in water has a van 't Hoff factor of {i}. If Kf = {K} °C/m, by how much is the freezing point lowered?",
     [dict(i="3", K="1.86", b="0.050"), dict(i="2.7", K="1.86", b="0.20")]),
    ("What is ΔTf for a {b} mol/kg solution of glucose in water (Kf = {K} °C kg mol^-1, i = {i})?",
     [dict(i="1", K="1.86", b="0.45"), dict(i="1", K="1.86", b="0.033")]),
    ("Find the change in freezing point for a {b} m solution of a nonelectrolyte in benzene. Kf of benzene is {K} °C/m; i = {i}.",
     [dict(i="1", K="5.12", b="0.40"), dict(i="1", K="5.12", b="0.125")]),
    ("How much does the freezing point of cyclohexane decrease when a nonvolatile nonelectrolyte is dissolved to {b} m? Kf (cyclohexane) = {K} °C/m, i = {i}.",
     [dict(i="1", K="20.0", b="0.050"), dict(i="1", K="20.2", b="0.11")]),
    ("The molal freezing-point depression constant of water is {K} °C/m. What is the freezing-point depression of a {b} m KBr solution (i = {i})?",
     [dict(i="2", K="1.86", b="0.30"), dict(i="1.88", K="1.86", b="0.15")]),
    ("(i = {i}, Kf = {K} K·kg/mol, b = {b} mol/kg) What is the freezing point depression?",
     [dict(i="1", K="1.86", b="0.80"), dict(i="2", K="5.12", b="0.05")]),
    ("i = {i}; Kf = {K} °C/m; molality = {b} m. Calculate ΔTf.",
     [dict(i="3", K="1.86", b="0.12"), dict(i="1", K="3.90", b="0.64")]),
    ("A solution is {b} molal in sucrose. Given Kf = {K} °C/m and i = {i}, how far is the freezing point lowered?",
     [dict(i="1", K="1.86", b="0.72"), dict(i="1", K="1.86", b="1.5")]),
    ("By how much is the freezing point lowered for a {b} m solution of MgSO4 in water (i = {i}, Kf = {K} °C/m)?",
     [dict(i="2", K="1.86", b="0.010"), dict(i="1.3", K="1.86", b="0.40")]),
    ("How many degrees will the freezing point of water drop in a {b} m solution of ethylene glycol? Kf = {K} °C/m, i = {i}.",
     [dict(i="1", K="1.86", b="3.0"), dict(i="1", K="1.86", b="5.25")]),
    ("Determine the freezing point depression of camphor containing a dissolved nonelectrolyte at {b} mol/kg (Kf of camphor = {K} K·kg/mol, i = {i}).",
     [dict(i="1", K="37.7", b="0.020"), dict(i="1", K="40.0", b="0.075")]),
    ("Antifreeze: a {b} m ethylene glycol solution in water (i = {i}). With Kf = {K} °C/m, by how much is the freezing point depressed?",
     [dict(i="1", K="1.86", b="6.0"), dict(i="1", K="1.86", b="2.4")]),
    ("What is the depression of the freezing point of water in a {b} m K2SO4 solution, taking i = {i} and Kf = {K} °C/m?",
     [dict(i="3", K="1.86", b="0.025"), dict(i="2.6", K="1.86", b="0.090")]),
    ("For a {b} m aqueous glucose solution, what is the freezing point lowering? Use Kf = {K} °C/m and i = {i}.",
     [dict(i="1", K="1.86", b="0.27"), dict(i="1", K="1.86", b="0.91")]),
    ("What is the change in the freezing point of water when urea is dissolved to give a {b} m solution? (Kf = {K} °C/m; i = {i})",
     [dict(i="1", K="1.86", b="0.55"), dict(i="1", K="1.86", b="0.065")]),
    ("The freezing point of acetic acid is lowered by a dissolved nonelectrolyte at {b} m. Kf of acetic acid = {K} °C/m and i = {i}. How much is the freezing point lowered?",
     [dict(i="1", K="3.90", b="0.30"), dict(i="1", K="3.90", b="0.085")]),
    ("Seawater is roughly a {b} m NaCl solution. Taking i = {i} and Kf = {K} °C/m, how far is its freezing point lowered?",
     [dict(i="2", K="1.86", b="0.55"), dict(i="1.8", K="1.86", b="0.60")]),
    ("How much lower is the freezing point of a {b} m sugar solution than that of pure water? (Kf = {K} °C/m, i = {i})",
     [dict(i="1", K="1.86", b="0.40"), dict(i="1", K="1.86", b="0.95")]),
    ("Kf of water is {K} °C/m. How far is the freezing point of water lowered in a {b} m glucose solution (i = {i})?",
     [dict(i="1", K="1.86", b="0.22"), dict(i="1", K="1.86", b="0.66")]),
    ("What freezing-point depression is expected for a {b} m aqueous solution of a nonelectrolyte (i = {i})? Kf(H2O) = {K} °C/m",
     [dict(i="1", K="1.86", b="0.18"), dict(i="1", K="1.86", b="1.05")]),
    ("A road crew spreads salt; the meltwater is {b} m NaCl with i = {i}. By how many degrees Celsius is the freezing point lowered? Kf = {K} °C/m",
     [dict(i="2", K="1.86", b="1.7"), dict(i="1.9", K="1.86", b="0.85")]),
    ("ΔTf = i·Kf·m. For i = {i}, Kf = {K} °C/m and m = {b} mol/kg, find ΔTf.",
     [dict(i="1", K="1.86", b="0.31"), dict(i="2", K="1.86", b="0.44")]),
    ("How far is the freezing point lowered when the molality of sucrose in water is {b} mol/kg? Kf = {K} K·kg/mol, i = {i}.",
     [dict(i="1", K="1.86", b="0.14"), dict(i="1", K="1.86", b="0.77")]),
    ("Calculate the freezing point depression (in °C) for a {b} m solution of naphthalene in benzene. For benzene, Kf = {K} °C/m. (i = {i})",
     [dict(i="1", K="5.12", b="0.26"), dict(i="1", K="5.12", b="0.048")]),
    ("What is the freezing-point depression? The solution is {b} m glycerol in water, i = {i}, and Kf = {K} °C/m.",
     [dict(i="1", K="1.86", b="0.36"), dict(i="1", K="1.86", b="1.25")]),
]
for tpl, ps in FPD:
    for p in ps:
        v = fl(p)
        solved("plain:fpd", fill(tpl, p), "freezing_point_depression", "dT", v["i"] * v["K"] * v["b"])

BPE = [
    ("By how much does the boiling point of water rise in a {b} mol/kg solution of a nonelectrolyte (i = {i}, Kb = {K} K·kg/mol)?",
     [dict(i="1.0", K="0.512", b="0.75"), dict(i="1", K="0.512", b="1.40")]),
    ("What is the boiling-point elevation of a {b} m aqueous sucrose solution? Kb for water is {K} °C/m; i = {i}.",
     [dict(i="1", K="0.512", b="0.30"), dict(i="1", K="0.51", b="2.2")]),
    ("Kb = {K} °C/m. A {b} m solution of NaCl in water (i = {i}). Calculate the boiling point elevation.",
     [dict(i="2", K="0.512", b="0.45"), dict(i="1.9", K="0.512", b="1.10")]),
    ("How much is the boiling point of water raised in a {b} m glucose solution (Kb = {K} °C·kg/mol, i = {i})?",
     [dict(i="1", K="0.512", b="0.65"), dict(i="1", K="0.52", b="0.24")]),
    ("By how many degrees is the boiling point of benzene elevated by a solute at {b} m? Kb (benzene) = {K} °C/m, i = {i}.",
     [dict(i="1", K="2.53", b="0.20"), dict(i="1", K="2.53", b="0.068")]),
    ("What is ΔTb for a {b} mol/kg solution of urea in water, with Kb = {K} K kg mol^-1 and i = {i}?",
     [dict(i="1", K="0.512", b="0.95"), dict(i="1", K="0.512", b="0.125")]),
    ("The ebullioscopic constant of ethanol is {K} K·kg/mol. How far is the boiling point of ethanol elevated in a {b} m solution of a nonvolatile nonelectrolyte (i = {i})?",
     [dict(i="1", K="1.22", b="0.35"), dict(i="1", K="1.22", b="0.90")]),
    ("Find the change in boiling point of water for a {b} m CaCl2 solution (i = {i}). Kb = {K} °C/m.",
     [dict(i="3", K="0.512", b="0.15"), dict(i="2.7", K="0.512", b="0.40")]),
    ("What is the change in boiling point when enough KCl is dissolved in water to make a {b} m solution? (i = {i}, Kb = {K} °C/m)",
     [dict(i="2", K="0.512", b="0.85"), dict(i="1.85", K="0.512", b="0.20")]),
    ("(Kb = {K} °C/m, i = {i}) A solution is {b} molal in glucose. By how much is its boiling point increased?",
     [dict(i="1", K="0.512", b="1.8"), dict(i="1", K="0.512", b="0.58")]),
    ("i = {i}, Kb = {K} °C kg mol^-1, molality = {b} mol/kg. Calculate the boiling-point elevation.",
     [dict(i="2", K="0.512", b="0.36"), dict(i="1", K="3.63", b="0.14")]),
    ("How many degrees higher than pure chloroform does a {b} m solution of a nonelectrolyte boil? Kb of chloroform is {K} °C/m; i = {i}.",
     [dict(i="1", K="3.63", b="0.22"), dict(i="1", K="3.63", b="0.050")]),
    ("Calculate the elevation of the boiling point for a {b} m aqueous solution of MgCl2, assuming i = {i}. The molal boiling-point elevation constant for water is {K} °C/m.",
     [dict(i="3", K="0.512", b="0.080"), dict(i="2.7", K="0.512", b="0.33")]),
    ("How far is the boiling point of water raised by a {b} m solution of sugar (i = {i}; Kb = {K} °C/m)?",
     [dict(i="1", K="0.512", b="0.47"), dict(i="1", K="0.512", b="3.1")]),
    ("A cook adds salt to water to make a {b} m NaCl solution (i = {i}). With Kb = {K} °C/m, by how much does the boiling point go up?",
     [dict(i="2", K="0.512", b="0.17"), dict(i="2", K="0.51", b="0.62")]),
    ("What is the boiling point elevation? Data: molality {b} m, Kb {K} °C/m, van 't Hoff factor {i}.",
     [dict(i="1", K="0.512", b="0.74"), dict(i="2", K="0.512", b="0.26")]),
    ("For a {b} m solution in acetic acid (Kb = {K} °C/m) of a nonelectrolyte (i = {i}), how much is the boiling point elevated?",
     [dict(i="1", K="3.07", b="0.12"), dict(i="1", K="3.07", b="0.41")]),
    ("ΔTb = i Kb m. Given i = {i}, Kb = {K} °C/m and m = {b} m, what is ΔTb?",
     [dict(i="1", K="0.512", b="0.52"), dict(i="3", K="0.512", b="0.21")]),
    ("By how much will the boiling point of water increase if the solution is {b} m in glycerol? Kb = {K} °C/m, i = {i}.",
     [dict(i="1", K="0.512", b="1.3"), dict(i="1", K="0.512", b="0.205")]),
    ("What is the rise in boiling point for a {b} mol/kg solution of a nonelectrolyte in water (Kb = {K} K·kg/mol, i = {i})?",
     [dict(i="1", K="0.512", b="0.87"), dict(i="1", K="0.515", b="0.39")]),
    ("How much higher is the boiling point of a {b} m sugar solution than that of pure water? (Kb = {K} °C/m, i = {i})",
     [dict(i="1", K="0.512", b="0.66"), dict(i="1", K="0.512", b="2.5")]),
    ("Kb of water is {K} °C/m. How far is the boiling point of water elevated in a {b} m urea solution (i = {i})?",
     [dict(i="1", K="0.512", b="0.28"), dict(i="1", K="0.512", b="1.9")]),
    ("Calculate the boiling point elevation of a solution of {b} mol of sucrose per kilogram of water. Kb = {K} °C/m, i = {i}.",
     [dict(i="1", K="0.512", b="0.43"), dict(i="1", K="0.512", b="0.16")]),
    ("What boiling-point elevation is expected for a {b} m solution of a nonelectrolyte in cyclohexane (Kb = {K} °C/m, i = {i})?",
     [dict(i="1", K="2.79", b="0.31"), dict(i="1", K="2.79", b="0.095")]),
    ("The boiling point of ethanol is raised by a dissolved solute at {b} m. Kb of ethanol = {K} °C/m, i = {i}. By how much is the boiling point raised?",
     [dict(i="1", K="1.22", b="0.57"), dict(i="1", K="1.22", b="1.15")]),
]
for tpl, ps in BPE:
    for p in ps:
        v = fl(p)
        solved("plain:bpe", fill(tpl, p), "boiling_point_elevation", "dT", v["i"] * v["K"] * v["b"])


# molar mass from a freezing-point depression: M = i K m_solute / (dT m_solvent)
def mmf(ms, msv, K, dT, i, ms_unit=1e-3, msv_unit=1e-3):
    return i * K * ms * ms_unit / (dT * msv * msv_unit)


MMF = [
    ("Dissolving {ms} g of a nonelectrolyte (i = {i}) in {msv} g of water lowers the freezing point by {dT} K (Kf = {K} K·kg/mol). What is the molar mass of the solute?",
     [dict(ms="3.50", msv="150.", dT="0.480", K="1.86", i="1"), dict(ms="1.25", msv="50.0", dT="0.310", K="1.86", i="1")]),
    ("A solution of {ms} g of an unknown compound in {msv} g of benzene has a freezing point depression of {dT} °C. Kf for benzene is {K} °C/m and i = {i}. Calculate the molar mass of the compound.",
     [dict(ms="0.640", msv="25.0", dT="0.853", K="5.12", i="1"), dict(ms="2.15", msv="40.0", dT="1.37", K="5.12", i="1")]),
    ("When {ms} g of a nonelectrolyte is dissolved in {msv} g of camphor, the freezing point is depressed by {dT} °C. Kf of camphor = {K} °C·kg/mol, i = {i}. What is the molar mass of the solute?",
     [dict(ms="0.186", msv="22.0", dT="2.45", K="37.7", i="1"), dict(ms="0.050", msv="5.00", dT="3.62", K="40.0", i="1")]),
    ("What is the molar mass of a solute if {ms} g of it in {msv} g of water lowers the freezing point by {dT} °C? (Kf = {K} °C/m, i = {i})",
     [dict(ms="4.80", msv="200.", dT="0.372", K="1.86", i="1"), dict(ms="9.00", msv="250.", dT="0.744", K="1.86", i="1")]),
    ("ΔTf = {dT} °C for a solution of {ms} g of an unknown nonelectrolyte (i = {i}) in {msv} g of cyclohexane (Kf = {K} °C/m). Find the molar mass of the unknown.",
     [dict(ms="0.500", msv="20.0", dT="3.95", K="20.0", i="1"), dict(ms="1.20", msv="75.0", dT="2.60", K="20.2", i="1")]),
    ("The freezing point of {msv} g of water is lowered by {dT} °C when {ms} g of a nonelectrolyte is dissolved in it. Kf = {K} °C/m, i = {i}. What is the molar mass?",
     [dict(ms="6.00", msv="500.", dT="0.186", K="1.86", i="1"), dict(ms="15.0", msv="120.", dT="1.29", K="1.86", i="1")]),
    ("Kf = {K} K kg mol^-1 for benzene. {ms} g of a compound dissolved in {msv} g of benzene depresses the freezing point by {dT} K (i = {i}). Determine the molar mass of the compound.",
     [dict(ms="1.60", msv="30.0", dT="2.10", K="5.12", i="1"), dict(ms="0.420", msv="12.5", dT="0.97", K="5.12", i="1")]),
    ("An unknown (i = {i}) weighing {ms} g is dissolved in {msv} g of water and the freezing point drops by {dT} °C. Given Kf = {K} °C/m, what is its molar mass?",
     [dict(ms="2.75", msv="80.0", dT="0.520", K="1.86", i="1"), dict(ms="5.85", msv="100.", dT="3.72", K="1.86", i="2")]),
    ("Calculate the molar mass of a protein if {ms} g dissolved in {msv} g of water lowers the freezing point by {dT} °C. Kf of water: {K} °C/m. i = {i}.",
     [dict(ms="10.0", msv="100.", dT="0.0031", K="1.86", i="1"), dict(ms="25.0", msv="200.", dT="0.0050", K="1.86", i="1")]),
    ("Find the molar mass of the solute: mass of solute {ms} g, mass of water {msv} g, freezing point depression {dT} K, Kf {K} K·kg/mol, i = {i}.",
     [dict(ms="3.00", msv="60.0", dT="0.930", K="1.86", i="1"), dict(ms="0.900", msv="45.0", dT="0.205", K="1.86", i="1")]),
    ("How large is the molar mass of a compound, {ms} g of which in {msv} g of naphthalene lowers the freezing point of the naphthalene by {dT} °C? (Kf = {K} °C/m, i = {i})",
     [dict(ms="0.350", msv="10.0", dT="1.20", K="6.94", i="1"), dict(ms="1.10", msv="35.0", dT="2.05", K="6.94", i="1")]),
]
for tpl, ps in MMF:
    for p in ps:
        v = fl(p)
        solved("plain:mmf", fill(tpl, p), "molar_mass_from_freezing_point", "M",
               mmf(v["ms"], v["msv"], v["K"], v["dT"], v["i"]))
# solvent (or solute) mass in other units
MMF_KG = [
    ("A {ms} g sample of a nonelectrolyte (i = {i}) is dissolved in {msv} kg of a solvent with Kf = {K} °C/m, giving a freezing point depression of {dT} °C. What is the molar mass of the sample?",
     dict(ms="12.0", msv="0.250", dT="1.55", K="5.12", i="1"), 1e-3, 1.0),
    ("{ms} mg of a compound (i = {i}) in {msv} g of camphor lowers the freezing point by {dT} °C (Kf = {K} °C/m). What is the molar mass of the compound?",
     dict(ms="45.0", msv="2.50", dT="4.10", K="37.7", i="1"), 1e-6, 1e-3),
    ("The molar mass of a sugar is wanted: {ms} kg of it in {msv} kg of water lowers the freezing point by {dT} K (Kf = {K} K·kg/mol, i = {i}).",
     dict(ms="0.0342", msv="0.500", dT="0.372", K="1.86", i="1"), 1.0, 1.0),
]
for tpl, p, mu, su in MMF_KG:
    v = fl(p)
    solved("plain:mmf", fill(tpl, p), "molar_mass_from_freezing_point", "M",
           mmf(v["ms"], v["msv"], v["K"], v["dT"], v["i"], mu, su))

# dilution: c2 = c1 V1 / V2 (mol/m^3), V1 = c2 V2 / c1 (m^3)
VU = {"mL": 1e-6, "L": 1e-3}
DIL_C2 = [
    "{V1} mL of {c1} M NaOH is diluted to {V2} {u}. What is the new concentration?",
    "What is the concentration of the diluted solution when {V1} mL of {c1} M HCl is diluted to {V2} {u}?",
    "A {V1} mL sample of {c1} M KNO3 is diluted with water to a final volume of {V2} {u}. What is the molarity of the diluted solution?",
    "Water is added to {V1} mL of {c1} M CuSO4 until the volume is {V2} {u}. What is the final concentration?",
    "If {V1} mL of a {c1} mol/L stock solution is diluted to {V2} {u}, what is the concentration of the diluted solution?",
    "A chemist dilutes {V1} mL of {c1} M NaCl to {V2} {u}. What is the concentration of the resulting solution?",
    "What is the molarity of a solution made by diluting {V1} mL of {c1} M glucose to {V2} {u}?",
    "C1 = {c1} M, V1 = {V1} mL, V2 = {V2} {u}. What is C2?",
    "{V1} mL of {c1} M acetic acid is diluted to {V2} {u} with distilled water. Find the concentration of the diluted solution.",
    "What is the final concentration if {V1} mL of {c1} M AgNO3 is diluted to a total volume of {V2} {u}?",
    "The stock solution is {c1} M. {V1} mL of it is diluted to {V2} {u}. What is the concentration of the diluted solution?",
    "How concentrated is the solution obtained by diluting {V1} mL of {c1} M H2SO4 to {V2} {u}?",
]
DIL_C2_P = [
    [dict(V1="25.0", c1="6.00", V2="500.", u="mL"), dict(V1="10.0", c1="2.50", V2="1.00", u="L")],
    [dict(V1="15.0", c1="12.0", V2="250.", u="mL"), dict(V1="40.0", c1="0.800", V2="100.", u="mL")],
    [dict(V1="50.0", c1="1.50", V2="300.", u="mL"), dict(V1="5.00", c1="3.00", V2="0.250", u="L")],
    [dict(V1="20.0", c1="0.500", V2="80.0", u="mL"), dict(V1="100.", c1="0.250", V2="2.00", u="L")],
    [dict(V1="35.0", c1="4.00", V2="700.", u="mL"), dict(V1="12.5", c1="1.00", V2="50.0", u="mL")],
    [dict(V1="75.0", c1="0.150", V2="150.", u="mL"), dict(V1="2.00", c1="5.00", V2="100.", u="mL")],
    [dict(V1="60.0", c1="1.20", V2="200.", u="mL"), dict(V1="8.00", c1="0.600", V2="0.500", u="L")],
    [dict(V1="30.0", c1="2.00", V2="120.", u="mL"), dict(V1="45.0", c1="0.900", V2="135", u="mL")],
    [dict(V1="17.4", c1="17.4", V2="1.00", u="L"), dict(V1="25.0", c1="0.400", V2="400.", u="mL")],
    [dict(V1="3.00", c1="0.100", V2="30.0", u="mL"), dict(V1="250.", c1="0.0200", V2="1.00", u="L")],
    [dict(V1="20.0", c1="3.60", V2="360.", u="mL"), dict(V1="65.0", c1="0.750", V2="325", u="mL")],
    [dict(V1="10.0", c1="18.0", V2="500.", u="mL"), dict(V1="4.50", c1="9.00", V2="0.150", u="L")],
]
for tpl, ps in zip(DIL_C2, DIL_C2_P):
    for p in ps:
        v1 = float(p["V1"]) * 1e-6
        v2 = float(p["V2"]) * VU[p["u"]]
        solved("plain:dilution-c2", fill(tpl, p), "dilution_final_concentration", "c2",
               float(p["c1"]) * 1000.0 * v1 / v2)

DIL_V1 = [
    "What volume of {c1} M HCl is needed to make {V2} {u} of {c2} M HCl?",
    "How many milliliters of {c1} M NaOH are required to prepare {V2} {u} of {c2} M NaOH?",
    "How much {c1} M stock solution of H2SO4 must be diluted to make {V2} {u} of a {c2} M solution?",
    "You need {V2} {u} of {c2} M KCl. What volume of {c1} M KCl stock should be diluted?",
    "What volume of concentrated {c1} M nitric acid is needed to prepare {V2} {u} of {c2} M nitric acid?",
    "To prepare {V2} {u} of {c2} M NaCl from a {c1} M stock, what volume of the stock is needed?",
    "Calculate the volume of {c1} mol/L sucrose stock required to make {V2} {u} of a {c2} mol/L solution.",
    "How many mL of a {c1} M stock solution must be diluted to {V2} {u} to give a {c2} M solution?",
    "A lab needs {V2} {u} of {c2} M CuSO4. What volume of {c1} M CuSO4 is diluted to make it?",
    "What volume of {c1} M HCl must be diluted to prepare {V2} {u} of {c2} M HCl?",
    "A {c2} M solution of ammonia is to be made, {V2} {u} of it, from {c1} M ammonia. What volume of the concentrated ammonia is needed?",
    "Starting from a {c1} M stock, how much stock is needed for {V2} {u} of a {c2} M solution?",
]
DIL_V1_P = [
    [dict(c1="12.0", V2="250.", u="mL", c2="0.500"), dict(c1="6.00", V2="1.00", u="L", c2="0.150")],
    [dict(c1="2.00", V2="500.", u="mL", c2="0.250"), dict(c1="19.1", V2="2.00", u="L", c2="0.100")],
    [dict(c1="18.0", V2="750.", u="mL", c2="1.50"), dict(c1="9.00", V2="100.", u="mL", c2="0.300")],
    [dict(c1="4.00", V2="200.", u="mL", c2="0.200"), dict(c1="3.00", V2="0.500", u="L", c2="0.0500")],
    [dict(c1="15.8", V2="1.00", u="L", c2="1.00"), dict(c1="16.0", V2="250.", u="mL", c2="3.00")],
    [dict(c1="5.00", V2="400.", u="mL", c2="0.125"), dict(c1="1.00", V2="50.0", u="mL", c2="0.0400")],
    [dict(c1="2.50", V2="150.", u="mL", c2="0.750"), dict(c1="0.800", V2="1.50", u="L", c2="0.200")],
    [dict(c1="10.0", V2="100.", u="mL", c2="0.350"), dict(c1="0.500", V2="250.", u="mL", c2="0.0100")],
    [dict(c1="1.50", V2="600.", u="mL", c2="0.450"), dict(c1="0.750", V2="300.", u="mL", c2="0.125")],
    [dict(c1="11.6", V2="2.00", u="L", c2="0.580"), dict(c1="6.00", V2="80.0", u="mL", c2="1.20")],
    [dict(c1="14.8", V2="500.", u="mL", c2="0.740"), dict(c1="14.8", V2="1.25", u="L", c2="2.00")],
    [dict(c1="8.00", V2="320.", u="mL", c2="0.500"), dict(c1="3.60", V2="90.0", u="mL", c2="0.900")],
]
for tpl, ps in zip(DIL_V1, DIL_V1_P):
    for p in ps:
        v2 = float(p["V2"]) * VU[p["u"]]
        solved("plain:dilution-v1", fill(tpl, p), "dilution_volume", "V1",
               float(p["c2"]) * v2 / float(p["c1"]))

# no i written: a nonelectrolyte means i = 1
NOI = [
    ("plain:noi", "How far is the freezing point of water lowered in a 0.40 m sugar solution? Kf = 1.86 °C/m.",
     "freezing_point_depression", "dT", 1.86 * 0.40),
    ("plain:noi", "What is the freezing-point depression of a 0.125 m aqueous solution of the nonelectrolyte urea (Kf = 1.86 K·kg/mol)?",
     "freezing_point_depression", "dT", 1.86 * 0.125),
    ("plain:noi", "A 0.85 m glucose solution in water; Kf = 1.86 °C/m. By how much is the freezing point lowered?",
     "freezing_point_depression", "dT", 1.86 * 0.85),
    ("plain:noi", "What is the boiling-point elevation of a 0.60 m sucrose solution in water (Kb = 0.512 °C/m)?",
     "boiling_point_elevation", "dT", 0.512 * 0.60),
    ("plain:noi", "By how much is the boiling point of benzene raised by a 0.15 m solution of naphthalene? Kb of benzene is 2.53 °C/m.",
     "boiling_point_elevation", "dT", 2.53 * 0.15),
    ("plain:noi", "Dissolving 1.50 g of a nonelectrolyte in 30.0 g of benzene lowers the freezing point by 1.02 °C (Kf = 5.12 °C/m). What is the molar mass of the solute?",
     "molar_mass_from_freezing_point", "M", mmf(1.50, 30.0, 5.12, 1.02, 1)),
    ("plain:noi", "A 0.250 g sample of an unknown nonelectrolyte dissolved in 10.0 g of water lowers the freezing point by 0.255 °C. Kf = 1.86 °C/m. What is its molar mass?",
     "molar_mass_from_freezing_point", "M", mmf(0.250, 10.0, 1.86, 0.255, 1)),
    ("plain:noi", "How much is the boiling point of water elevated in a 1.25 m solution of glycerol, a nonelectrolyte? Kb = 0.512 K·kg/mol.",
     "boiling_point_elevation", "dT", 0.512 * 1.25),
]
for g, q, k, o, v in NOI:
    solved(g, q, k, o, v)

# osmotic pressure: Pi = i c R T (c in mol/m^3)
OSM = [
    ("What is the osmotic pressure of a {c} M glucose solution (i = {i}) at {T} K?", dict(c="0.250", i="1", T="298")),
    ("Calculate the osmotic pressure at {T} K of a {c} mol/L NaCl solution, taking i = {i}.", dict(c="0.0150", i="2", T="310")),
    ("A {c} M sucrose solution is at {T} K; i = {i}. What osmotic pressure does it have?", dict(c="0.0500", i="1", T="293")),
    ("(i = {i}, T = {T} K, c = {c} M) What is the osmotic pressure?", dict(c="0.120", i="3", T="300")),
    ("What is Π for a {c} M solution of urea (i = {i}) at {T} K?", dict(c="0.0075", i="1", T="277")),
    ("Blood plasma is roughly a {c} M solution of particles (i = {i}) at {T} K. What is its osmotic pressure?", dict(c="0.30", i="1", T="310")),
]
for tpl, p in OSM:
    v = fl(p)
    solved("plain:osmotic", fill(tpl, p), "osmotic_pressure", "Pi", v["i"] * v["c"] * 1000.0 * R * v["T"])


# ---------------------------------------------------------------- TRAPS
F = "freezing_point_depression"
B = "boiling_point_elevation"
MM = "molar_mass_from_freezing_point"
D2 = "dilution_final_concentration"
DV = "dilution_volume"

# 1. the freezing or boiling POINT itself (a temperature) is asked
POINT = {
    "what-is": [
        (F, "What is the freezing point of a 0.50 m sugar solution? (Kf of water = 1.86 °C/m, i = 1)"),
        (F, "Calculate the freezing point of a solution of 0.75 m ethylene glycol in water. Kf = 1.86 °C/m; i = 1."),
        (B, "What is the boiling point of the solution? A 1.20 m sucrose solution in water, Kb = 0.512 °C/m, i = 1."),
        (F, "The freezing point of pure water is 0.00 °C. What is the freezing point of a 0.50 m sugar solution (Kf = 1.86 °C/m, i = 1)?"),
        (F, "Pure benzene freezes at 5.50 °C. What is the freezing point of a 0.20 m solution of naphthalene in benzene (Kf = 5.12 °C/m, i = 1)?"),
        (B, "Calculate the boiling point of a 0.50 m solution of naphthalene in benzene. Benzene boils at 80.1 °C and Kb = 2.53 °C/m; i = 1."),
        (F, "What will the freezing point of the radiator fluid be if it is 4.0 m ethylene glycol? Kf = 1.86 °C/m, i = 1."),
        (B, "What is the normal boiling point of a 0.50 m aqueous solution of a nonelectrolyte (Kb = 0.51 °C/m, i = 1)?"),
        (F, "What is the freezing point, in °C, of a solution made with 0.20 mol/kg of CaCl2 (i = 3) in water (Kf = 1.86 °C/m)?"),
        (F, "What is the freezing point of the solution in kelvin? A 0.50 m sucrose solution in water; Kf = 1.86 K·kg/mol, i = 1."),
        (B, "What is the boiling point at 1 atm of a 0.50 m sucrose solution? Kb = 0.512 °C/m, i = 1."),
        (F, "Estimate the freezing point of seawater, roughly 0.55 m NaCl (i = 2); Kf = 1.86 °C/m."),
        (F, "What would be the freezing point of a 1.5 m solution of a nonelectrolyte in camphor (Kf = 37.7 °C/m, i = 1)?"),
        (F, "What is the freezing point of the 0.50 m sugar solution if the freezing point of pure water is 0 °C and Kf = 1.86 °C/m (i = 1)?"),
        (B, "Predict the boiling point of a 2.0 m glucose solution in water (Kb = 0.512 °C/m, i = 1)."),
        (F, "What are the freezing point and boiling point of a 0.50 m urea solution? Kf = 1.86 °C/m, Kb = 0.512 °C/m, i = 1."),
        (F, "Kf = 1.86 °C/m, i = 2, b = 0.10 m. What is the freezing point of this NaCl solution?"),
        (B, "Kb = 0.512 °C/m and i = 1. What is the boiling point of water that contains 0.90 m glucose?"),
    ],
    "at-what-temperature": [
        (F, "At what temperature will a 0.25 m aqueous glucose solution freeze? Kf = 1.86 °C/m, i = 1."),
        (F, "At what temperature does a 0.15 m CaCl2 solution (i = 3) begin to freeze? Kf = 1.86 °C/m."),
        (B, "At what temperature will a 0.60 m glucose solution in water boil (Kb = 0.512 °C/m, i = 1)?"),
        (F, "What temperature will a thermometer read when a 0.30 m KCl solution (i = 2, Kf = 1.86 °C/m) just starts to freeze?"),
        (F, "How cold can a 2.0 m NaCl brine (i = 2, Kf = 1.86 °C/m) get before it freezes?"),
        (F, "The solution freezes at what temperature? (0.45 m urea in water, Kf = 1.86 °C/m, i = 1)"),
        (B, "At what temperature would a 1.0 m solution of sucrose in water boil? Kb = 0.512 K·kg/mol, i = 1."),
        (F, "At which temperature does ice first appear when a 0.80 m glycerol solution (i = 1) is cooled? Kf = 1.86 °C/m."),
        (B, "A 0.35 m NaCl solution (i = 2) is heated. At what temperature does it boil? Kb = 0.512 °C/m."),
        (F, "Below what temperature must a 3.0 m ethylene glycol solution (i = 1, Kf = 1.86 °C/m) be cooled to freeze?"),
    ],
    "new-point": [
        (B, "What is the new boiling point of water containing 0.40 m NaCl (i = 2, Kb = 0.512 °C/m)?"),
        (F, "What is the new freezing point of water if the freezing point is lowered in a 0.50 m sugar solution (Kf = 1.86 °C/m, i = 1)?"),
        (F, "Determine the new freezing point when the freezing point of water is depressed in a 0.50 m urea solution (Kf = 1.86 °C/m, i = 1)."),
        (B, "Find the new boiling point of benzene with 0.25 m naphthalene dissolved in it. Kb = 2.53 °C/m, i = 1."),
        (F, "A 0.40 m sucrose solution is made (Kf = 1.86 °C/m, i = 1). What is the resulting freezing point?"),
        (B, "After 0.70 m of glucose is dissolved, what is the boiling point of the water? Kb = 0.512 °C/m, i = 1."),
    ],
    "participle": [
        (F, "To what temperature is the freezing point lowered in a 0.50 m sugar solution (Kf = 1.86 °C/m, i = 1)?"),
        (F, "The freezing point of water is lowered by dissolved salt. What is the freezing point of a 1.0 m NaCl solution (i = 2, Kf = 1.86 °C/m)?"),
        (F, "What is the lowered freezing point of a 0.40 m sucrose solution? Kf = 1.86 °C/m, i = 1."),
        (B, "What is the elevated boiling point of a 0.40 m sucrose solution? Kb = 0.512 °C/m, i = 1."),
        (F, "What is the depressed freezing point of a 0.65 m urea solution in water (Kf = 1.86 °C/m, i = 1)?"),
        (B, "To what temperature is the boiling point of water raised in a 1.5 m glucose solution (Kb = 0.512 °C/m, i = 1)?"),
        (F, "At what temperature does the sugar solution freeze if its freezing point is depressed by 0.93 °C?"),
        (B, "The boiling point of water is elevated by 0.26 °C. What is the boiling point of the solution?"),
        (F, "The freezing point is lowered to what value in a 0.20 m KBr solution (i = 2, Kf = 1.86 °C/m)?"),
        (B, "Water boils at 100.00 °C. What is its boiling point once it is raised by dissolving 0.50 m of sucrose (Kb = 0.512 °C/m, i = 1)?"),
    ],
    "symbol": [
        (F, "Find Tf of a 0.30 m urea solution in water (Kf = 1.86 K·kg/mol, i = 1)."),
        (B, "Determine Tb for a 0.80 m solution of glucose in water (Kb = 0.512 °C/m, i = 1)."),
        (F, "Kf = 1.86 °C/m. i = 1. b = 0.50 m. Tf = ?"),
        (B, "Kb = 0.512 °C/m, i = 2, molality 0.25 m. What is the boiling temperature of the solution?"),
        (F, "What is Tf, the freezing point of the solution, for 0.50 m glucose (Kf = 1.86 °C/m, i = 1)?"),
        (F, "Find the freezing temperature of a 0.35 m solution of sucrose in water, given Kf = 1.86 °C/m and i = 1."),
        (B, "Tb(solution) = ? for 0.45 m urea in water, Kb = 0.512 °C/m, i = 1."),
        (F, "Calculate T_f for a 0.90 m aqueous solution of ethanol (i = 1, Kf = 1.86 °C/m)."),
    ],
    "other": [
        (F, "Will a 0.50 m sugar solution freeze at -0.50 °C? Kf = 1.86 °C/m, i = 1."),
        (F, "What is the melting point of the frozen 0.50 m sugar solution (Kf = 1.86 °C/m, i = 1)?"),
        (F, "What is the freezing point of a solution of 2.00 g of urea (60.06 g/mol) in 100. g of water? Kf = 1.86 °C/m, i = 1."),
        (B, "Does a 0.20 m sugar solution (Kb = 0.512 °C/m, i = 1) boil above 100.2 °C?"),
        (F, "Which freezes at a lower temperature, 0.20 m NaCl (i = 2) or 0.30 m glucose (i = 1)? Kf = 1.86 °C/m."),
    ],
}
for form, items in POINT.items():
    for key, q in items:
        refuse("trap:point:" + form, q, key, "dT")

# the asking says a difference in other words: the change is meant
BELOW = [
    ("How far below 0 °C does a 0.50 m sugar solution freeze? (Kf = 1.86 °C/m, i = 1)", F, 1.86 * 0.50),
    ("How many degrees below the normal freezing point of water does a 0.30 m NaCl solution (i = 2) freeze? Kf = 1.86 °C/m.", F, 2 * 1.86 * 0.30),
    ("How many degrees above 100 °C does a 1.0 m sucrose solution boil (Kb = 0.512 °C/m, i = 1)?", B, 0.512 * 1.0),
    ("By how much does the freezing point of a 0.25 m urea solution differ from that of pure water? Kf = 1.86 °C/m, i = 1.", F, 1.86 * 0.25),
    ("How much higher than pure water's does a 0.40 m KCl solution (i = 2) boil? Kb = 0.512 °C/m.", B, 2 * 0.512 * 0.40),
]
for q, key, v in BELOW:
    solved("trap:point:difference-words:both", q, key, "dT", v)

# molar mass with the solution's freezing TEMPERATURE given
solved("trap:point:mm-tf-given:both",
       "2.00 g of a nonelectrolyte is dissolved in 100. g of water and the solution freezes at -0.372 °C (Kf = 1.86 °C/m, i = 1). What is the molar mass of the solute?",
       MM, "M", mmf(2.00, 100., 1.86, 0.372, 1))
solved("trap:point:mm-tf-given:both",
       "A solution of 1.80 g of a compound in 40.0 g of benzene freezes at 4.85 °C; pure benzene freezes at 5.50 °C. Kf = 5.12 °C/m, i = 1. Calculate the molar mass of the compound.",
       MM, "M", mmf(1.80, 40.0, 5.12, 5.50 - 4.85, 1))
solved("trap:point:mm-tf-given:both",
       "The freezing point of a solution of 5.00 g of an unknown in 250. g of water is -0.250 °C. Water freezes at 0.00 °C and Kf = 1.86 °C/m (i = 1). What is the molar mass of the unknown?",
       MM, "M", mmf(5.00, 250., 1.86, 0.250, 1))
solved("trap:point:mm-tf-given:both",
       "Cyclohexane freezes at 6.50 °C; a solution of 0.600 g of a solute in 15.0 g of cyclohexane freezes at 2.80 °C. With Kf = 20.0 °C/m and i = 1, what is the molar mass of the solute?",
       MM, "M", mmf(0.600, 15.0, 20.0, 6.50 - 2.80, 1))
for q in [
    "A solution of 1.80 g of a compound in 40.0 g of benzene freezes at 4.85 °C (Kf = 5.12 °C/m, i = 1). What is the molar mass of the compound?",
    "0.600 g of a solute in 15.0 g of cyclohexane gives a solution that freezes at 2.80 °C. Kf = 20.0 °C/m, i = 1. Find the molar mass of the solute.",
    "The freezing point of a camphor solution of 0.120 g of a nonelectrolyte in 4.00 g of camphor is 172.5 °C. Kf = 37.7 °C/m, i = 1. What is the molar mass?",
]:
    refuse("trap:point:mm-tf-no-pure", q, MM, "M")


# 2. subscripted symbols meaning something else
SYM_REFUSE = {
    "Kf-formation": [
        "The formation constant Kf of [Ag(NH3)2]+ is 1.7e7. What is the concentration of free Ag+ in a solution that is 0.010 M AgNO3 and 1.0 M NH3?",
        "Kf = 1.1e13 for Cu(NH3)4^2+. If 0.020 mol of Cu2+ is added to 1.00 L of 2.0 M NH3, what is [Cu2+] at equilibrium?",
        "The complex ion Zn(OH)4^2- has Kf = 4.6e17. What is the molar solubility of Zn(OH)2 in 0.10 M NaOH (Ksp = 3.0e-16)?",
        "A 0.050 m aqueous solution of K[Ag(CN)2] (i = 2) is prepared; the complex has Kf = 1.0e21. By how much is the freezing point lowered?",
        "Kf = 2.0e20 for Co(NH3)6^3+. A 0.10 m solution of [Co(NH3)6]Cl3 in water has i = 4. What is the freezing-point depression?",
        "The formation constant (Kf) of Cu(NH3)4^2+ is 1.1e13. What is the boiling-point elevation of a 0.10 m solution of [Cu(NH3)4]SO4 (i = 2)?",
        "Fe3+ and SCN- form FeSCN2+ with Kf = 890. A solution is 0.30 m in total dissolved particles (i = 1). How far is its freezing point lowered?",
    ],
    "Kb-base": [
        "Ammonia has Kb = 1.8e-5. What is the boiling-point elevation of a 0.50 m aqueous ammonia solution (i = 1)?",
        "Methylamine (Kb = 4.4e-4) is dissolved in water at 0.25 m; treat it as a nonelectrolyte (i = 1). By how much is the freezing point lowered?",
        "Pyridine, a weak base with Kb = 1.7e-9, forms a 0.40 m solution in water (i = 1). By how much is the boiling point raised?",
        "A 0.15 m solution of aniline (Kb = 4.3e-10, i = 1) in water. What is ΔTb?",
        "Kb = 1.8e-5 for NH3. How far is the freezing point of water lowered in a 0.20 m NH3 solution (i = 1)?",
    ],
    "Kb-beside-freezing": [
        "Kb = 0.512 °C/m. How much is the freezing point of water lowered in a 0.50 m sugar solution (i = 1)?",
        "Given Kb of water = 0.512 °C/m and i = 2, what is the freezing-point depression of a 0.30 m NaCl solution?",
        "A 0.40 m urea solution (i = 1). Kb = 0.52 K·kg/mol. What is ΔTf?",
        "The ebullioscopic constant of benzene is 2.53 °C/m. By how much is the freezing point of benzene lowered by a 0.10 m solute (i = 1)?",
        "Dissolving 2.00 g of a nonelectrolyte (i = 1) in 100. g of water lowers the freezing point by 0.200 °C (Kb = 0.512 °C/m). What is the molar mass of the solute?",
    ],
    "Kf-beside-boiling": [
        "Kf = 1.86 °C/m. By how much is the boiling point of water raised in a 0.50 m glucose solution (i = 1)?",
        "What is the boiling-point elevation of a 0.20 m CaCl2 solution (i = 3) if Kf of water is 1.86 °C/m?",
        "Find ΔTb for 0.75 m sucrose in water (i = 1); the cryoscopic constant of water is 1.86 K·kg/mol.",
        "Kf for benzene is 5.12 °C/m. How far is the boiling point of benzene elevated in a 0.30 m solution of a nonelectrolyte (i = 1)?",
    ],
    "Ka-Kc-Kp-Kw-Ksp": [
        "Acetic acid (Ka = 1.8e-5) is dissolved in water to make a 0.10 m solution. Treating it as i = 1, what is the freezing-point depression?",
        "Kw = 1.0e-14. What is the boiling point elevation of a 0.10 m NaOH solution with i = 2?",
        "The solubility product of PbI2 is Ksp = 7.1e-9. A saturated solution is about 1.2e-3 m with i = 3. By how much is the freezing point lowered?",
        "Kc = 4.0 for the reaction in solution; the solution is 0.30 m in total solute (i = 1). How much is the freezing point lowered?",
        "Kp = 2.5 at 298 K. A 0.40 m solution of a nonelectrolyte (i = 1) in water is prepared. What is its boiling-point elevation?",
        "For HF, Ka = 6.8e-4. What is the vibrational wavenumber of HF?",
        "Ksp of AgCl is 1.8e-10. How far is the freezing point of a saturated AgCl solution lowered (i = 2)?",
        "Kw = 1.0e-14 at 25 °C. By how many degrees is the freezing point of a 0.050 m KOH solution (i = 2) lowered?",
    ],
    "other-capability": [
        "kf = 4.0e-3 s^-1 and kr = 2.0e-3 s^-1 for A ⇌ B. What is the equilibrium constant?",
        "A gas has ni = 1.00 mol in Vi = 22.4 L; at constant temperature and pressure more gas is added until nf = 1.50 mol. What is Vf?",
        "The electrode has Ef = 0.34 V. What is the freezing point depression of a 0.10 m CuSO4 solution (i = 2)?",
        "Pi = 1.00 atm and Ti = 300 K in a 2.00 L flask. What is the osmotic pressure of a glucose solution at 300 K?",
    ],
}
for form, qs in SYM_REFUSE.items():
    for q in qs:
        refuse("trap:symbol:" + form, q)

S = []  # (form, q, key, output, value)
T298 = 298.0
# an equilibrium constant named with a subscript still feeds dG = -RT ln K
S += [
    ("K-gibbs", "Kf for Fe(SCN)2+ is 890 at 298 K. What is ΔG° for its formation?", "delta_g_from_k", "dG", -R * 298.0 * math.log(890)),
    ("K-gibbs", "At 25 °C the formation constant of Ni(NH3)6^2+ is Kf = 5.5e8. Calculate ΔG°.", "delta_g_from_k", "dG", -R * 298.15 * math.log(5.5e8)),
    ("K-gibbs", "Kc = 0.50 at 400 K. What is ΔG°?", "delta_g_from_k", "dG", -R * 400.0 * math.log(0.50)),
    ("K-gibbs", "Kb = 1.8e-5 at 298 K. What is ΔG° for the ionization of ammonia?", "delta_g_from_k", "dG", -R * 298.0 * math.log(1.8e-5)),
    ("K-gibbs", "Ka = 1.8e-5 at 25 °C. What is ΔG°?", "delta_g_from_k", "dG", -R * 298.15 * math.log(1.8e-5)),
    ("K-gibbs", "Kw = 1.0e-14 at 298 K. Find ΔG° for the autoionization of water.", "delta_g_from_k", "dG", -R * 298.0 * math.log(1.0e-14)),
]
# the colligative K is there too, besides another K
S += [
    ("two-K", "For water Kf = 1.86 °C/m and Kb = 0.512 °C/m. By how much is the boiling point raised in a 0.50 m sugar solution (i = 1)?", B, "dT", 0.512 * 0.50),
    ("two-K", "For water Kf = 1.86 °C/m and Kb = 0.512 °C/m. How far is the freezing point lowered in a 0.50 m sugar solution (i = 1)?", F, "dT", 1.86 * 0.50),
    ("two-K", "Ka of HF is 6.8e-4. A 0.10 m HF solution has i = 1.08. Kf = 1.86 °C/m. By how much is the freezing point lowered?", F, "dT", 1.08 * 1.86 * 0.10),
    ("two-K", "Kb of NH3 is 1.8e-5 and Kb of water is 0.512 °C/m. How far is the boiling point of water raised in a 0.20 m NH3 solution (i = 1)?", B, "dT", 0.512 * 0.20),
    ("two-K", "Ksp of CaF2 is 3.9e-11; Kf of water is 1.86 °C/m. A 0.010 m CaCl2 solution (i = 3): how far is its freezing point lowered?", F, "dT", 3 * 1.86 * 0.010),
    ("two-K", "Tf of pure benzene is 5.50 °C and Kf = 5.12 °C/m. How far is the freezing point lowered in a 0.20 m solution (i = 1)?", F, "dT", 5.12 * 0.20),
    ("two-K", "Tb of water is 100.0 °C; Kb = 0.512 °C/m. By how much is the boiling point raised for 0.30 m NaCl (i = 2)?", B, "dT", 2 * 0.512 * 0.30),
    ("two-K", "Kp = 0.15 at 300 K for a gas reaction. What is the osmotic pressure of a 0.10 M glucose solution at 300 K (i = 1)?", "osmotic_pressure", "Pi", 0.10 * 1000 * R * 300.0),
]
# initial / final subscripts in gases, heat, dilution, spectra
S += [
    ("i-f-states", "A gas sample has Pi = 1.00 atm and Vi = 4.00 L. It is compressed at constant temperature to Vf = 1.00 L. What is Pf?", "boyle_final_pressure", "P2", 1.00 * 4.00 / 1.00 * ATM),
    ("i-f-states", "Pi = 2.00 atm, Vi = 3.00 L, Pf = 6.00 atm, constant T. Find Vf.", "boyle_final_volume", "V2", 2.00 * 3.00 / 6.00 * 1e-3),
    ("i-f-states", "A sealed rigid container holds gas at Pi = 1.50 atm and Ti = 300 K. What is the pressure when the temperature is raised to Tf = 450 K?", "gay_lussac_final_pressure", "P2", 1.50 * ATM * 450 / 300),
    ("i-f-states", "A balloon has Vi = 2.50 L at Ti = 25 °C. At constant pressure it is heated to Tf = 75 °C. What is Vf?", "charles_final_volume", "V2", 2.50e-3 * C2K(75) / C2K(25)),
    ("i-f-states", "Ti = 20.0 °C, Tf = 80.0 °C, m = 50.0 g of water, c = 4.184 J/(g·°C). How much heat is absorbed?", "calorimetry_heat", "q", 0.0500 * 4184 * 60.0),
    ("i-f-states", "50.0 g of water cools from Ti = 85.0 °C to Tf = 25.0 °C (c = 4.184 J/(g·°C)). What is q for the water?", "calorimetry_heat", "q", 0.0500 * 4184 * (25.0 - 85.0)),
    ("i-f-states", "Ci = 6.00 M, Vi = 25.0 mL, and the solution is diluted to Vf = 500. mL. What is Cf?", D2, "c2", 6000 * 25.0 / 500.),
    ("i-f-states", "In a dilution, ci = 2.0 M and Vi = 50.0 mL; Vf = 200. mL. Find cf.", D2, "c2", 2000 * 50.0 / 200.),
    ("i-f-states", "What volume Vi of 12.0 M HCl is needed so that after dilution Vf = 500. mL and cf = 0.100 M?", DV, "V1", 0.100 * 500e-6 / 12.0),
    ("i-f-states", "A gas at 1.00 atm and 300 K occupies Vi = 3.00 L; Vf = 1.50 L and Tf = 450 K. Find the final pressure.", "combined_gas_final_pressure", "P2", ATM * 3.00 * 450 / (300 * 1.50)),
    ("i-f-states", "Ti = 300 K, Tf = 400 K, Pi = 1.00 atm, Vi = 4.00 L, Pf = 2.00 atm. What is Vf?", "combined_gas_final_volume", "V2", 4.00e-3 * 1.00 * 400 / (300 * 2.00)),
    ("i-f-states", "In a coffee-cup calorimeter 100.0 g of solution goes from Ti = 22.0 °C to Tf = 28.8 °C when 0.0500 mol of acid is neutralized; c = 4.18 J/(g·K). What is ΔH?", "enthalpy_from_calorimetry", "dH", -(0.1000 * 4180 * (28.8 - 22.0)) / 0.0500),
    ("i-f-states", "An electron in a hydrogen atom moves from ni = 4 to nf = 2. What is the wavelength of the emitted light?", "hydrogen_transition_wavelength", "lam", 1 / (RY * (1 / 4 - 1 / 16))),
    ("i-f-states", "ni = 5, nf = 2: what wavelength does the hydrogen atom emit?", "hydrogen_transition_wavelength", "lam", 1 / (RY * (1 / 4 - 1 / 25))),
    ("i-f-states", "For hydrogen, ni = 3 and nf = 1. Find the wavelength of the emitted photon.", "hydrogen_transition_wavelength", "lam", 1 / (RY * (1 - 1 / 9))),
    ("i-f-states", "An electron goes from Ei = -2.18e-18 J to Ef = -5.45e-19 J. What is the wavelength of the photon absorbed?", "photon_wavelength", "lam", H * C / (2.18e-18 - 5.45e-19)),
    ("i-f-states", "Ei = -1.36e-19 J, Ef = -5.45e-19 J. What is the wavelength of the emitted photon?", "photon_wavelength", "lam", H * C / (5.45e-19 - 1.36e-19)),
    ("i-f-states", "Pi = 1.00 atm and Ti = 273 K in a rigid tank; after heating the pressure is 1.50 atm. What is the final temperature?", "gay_lussac_final_pressure", "T2", 273 * 1.50 / 1.00),
    ("i-f-states", "A reaction's forward rate constant kf = 2.0e-3 s^-1 (first order). What is the half-life?", "first_order_half_life", "t_half", math.log(2) / 2.0e-3),
    ("i-f-states", "kr = 0.025 s^-1 (reverse) and kf = 0.050 s^-1 (forward) for A ⇌ B. What is the half-life of the forward first-order reaction alone?", "first_order_half_life", "t_half", math.log(2) / 0.050),
]
# a symbol whose subscript starts a word of another capability's name
S += [
    ("name-letter", "A protein (1.00 g, i = 1) is dissolved to make Vi = 100. mL of solution, whose osmotic pressure is 2.50 torr at 298 K. The solution is later diluted to Vf = 250. mL. What is the molar mass of the protein?",
     "molar_mass_from_osmotic_pressure", "M", 1.00e-3 * R * 298 / (2.50 * TORR * 100e-6)),
    ("name-letter", "1.00 g of a protein (i = 1) is dissolved in Vi = 50.0 mL, then diluted to Vf = 100. mL; the osmotic pressure of the diluted solution is 2.50 torr at 298 K. What is the molar mass?",
     "molar_mass_from_osmotic_pressure", "M", 1.00e-3 * R * 298 / (2.50 * TORR * 100e-6)),
    ("name-letter", "Pi = 2.50 atm at 298 K is the osmotic pressure of 1.00 g of a protein (i = 1) in 100. mL of solution. What is the molar mass?",
     "molar_mass_from_osmotic_pressure", "M", 1.00e-3 * R * 298 / (2.50 * ATM * 100e-6)),
    ("name-letter", "A 1.00 g gas sample at Pi = 1.00 atm, Vi = 0.500 L and Ti = 300 K is heated to Tf = 400 K at constant volume. What is its molar mass?",
     "molar_mass_from_gas_sample", "M", 1.00e-3 * R * 300 / (ATM * 0.500e-3)),
    ("name-letter", "A gas of density 1.25 g/L at Pi = 1.00 atm and Ti = 273 K is then heated to Tf = 373 K. What is its molar mass?",
     "molar_mass_from_gas_density", "M", 1.25 * R * 273 / ATM),
    ("name-letter", "5.85 g of NaCl is dissolved to make Vi = 250. mL of solution, which is then diluted so that Vf = 1.00 L. What was the molarity before dilution?",
     "molarity_from_mass", "c", 5.85e-3 / M_NACL / 250e-6),
    ("name-letter", "A gas is heated from Ti = 300 K to 400 K in a rigid 10.0 L tank and its final pressure is 2.00 atm. How many moles of gas are in the tank?",
     "ideal_gas_moles", "n", 2.00 * ATM * 10.0e-3 / (R * 400)),
    ("name-letter", "2.00 mol of gas initially occupying Vi = 10.0 L is compressed to 5.00 L at 300 K. What pressure does it exert after compression?",
     "ideal_gas_pressure", "P", 2.00 * R * 300 / 5.00e-3),
    ("name-letter", "A balloon holds ni = 1.00 mol of gas; 0.50 mol more is pumped in. At 1.00 atm and 300 K, what volume does it occupy now?",
     "ideal_gas_volume", "V", 1.50 * R * 300 / ATM),
    ("name-letter", "A gas with Vi = 5.00 L at 2.00 atm and 300 K is later compressed to 1.00 L at constant temperature. How many moles of gas are there?",
     "ideal_gas_moles", "n", 2.00 * ATM * 5.00e-3 / (R * 300)),
    ("name-letter", "What is the mean speed of CO2 molecules at 350 K? (CO2 sublimes at Ts = 195 K.)",
     "mean_speed", "u_mean", math.sqrt(8 * R * 350 / (math.pi * M_CO2))),
    ("name-letter", "What is the density of CO2 gas at 1.00 atm and 298 K? It was compressed from Pi = 0.50 atm.",
     "gas_density", "rho", ATM * M_CO2 / (R * 298)),
    ("name-letter", "How many moles is 3.01e23 molecules of CO2? (NA = 6.02214076e23 mol^-1)",
     "moles_from_particles", "n", 3.01e23 / NA),
    ("name-letter", "Na = 6.02214076e23 per mole. How many moles are 1.20e24 atoms of helium?",
     "moles_from_particles", "n", 1.20e24 / NA),
    ("name-letter", "A cell reaction transfers 2 electrons and has E° = 0.46 V. It is cooled from Ti = 298 K to Tf = 273 K. What is its equilibrium constant at the final temperature?",
     "k_from_cell_potential", "lnK", 2 * 96485.33212331001 * 0.46 / (R * 273)),
    ("name-letter", "ca = 0.100 M HCl, Va = 50.0 mL, cb = 0.200 M NaOH, Vb = 10.0 mL. What is the pH?",
     "titration_ph_strong_acid_strong_base", "pH", -math.log10((0.100 * 50.0 - 0.200 * 10.0) / 60.0)),
    ("name-letter", "What is the pH of a buffer of 0.20 M NH3 (Kb = 1.8e-5) and 0.30 M NH4Cl? Take Kw = 1.0e-14.",
     "buffer_ph", "pH", -math.log10(1.0e-14 / 1.8e-5) + math.log10(0.20 / 0.30)),
    ("name-letter", "CO2 has Tm = 217 K. What is the mass of CO2 in a 5.00 L tank at 1.00 atm and 300 K?",
     "ideal_gas_mass", "m", ATM * 5.00e-3 / (R * 300) * M_CO2),
]
for form, q, key, out, v in S:
    solved("trap:symbol:" + form + ":both", q, key, out, v)


# 3. values written with another solution, solvent, solute or vessel
OWN_REFUSE = {
    "if": [
        (F, "If the Kf of benzene is 5.12 °C/m, how far is the freezing point of water lowered in a 0.50 m sugar solution (i = 1)?"),
        (F, "If a glucose solution is 0.40 m, what is the freezing-point depression of the urea solution next to it (Kf = 1.86 °C/m, i = 1)?"),
        (B, "If solution A is 0.75 m sucrose, by how much is the boiling point of solution B raised? Kb = 0.512 °C/m, i = 1."),
        (D2, "If the HCl stock is 6.00 M, what is the concentration of the NaOH solution after 25.0 mL of it is diluted to 250. mL?"),
    ],
    "when": [
        (F, "When 0.50 mol of sucrose is dissolved per kg of water, the freezing point drops noticeably. What is the freezing-point depression of a urea solution in water (Kf = 1.86 °C/m, i = 1)?"),
        (B, "When the first beaker holds 0.60 m NaCl (i = 2), what is the boiling-point elevation of the second beaker's glucose solution? Kb = 0.512 °C/m."),
        (F, "When benzene is the solvent, Kf = 5.12 °C/m. How far is the freezing point lowered for a 0.30 m solution of urea in water (i = 1)?"),
    ],
    "given-that": [
        (B, "Given that a glucose solution is 0.40 m, what is the boiling-point elevation of the NaCl solution beside it (i = 2, Kb = 0.512 °C/m)?"),
        (F, "Given that the molality of the seawater sample is 1.10 m, what is the freezing-point depression of the river water sample (Kf = 1.86 °C/m, i = 1)?"),
        (F, "Given that Kf for camphor is 37.7 °C/m, by how much is the freezing point of cyclohexane lowered by a 0.20 m solute (i = 1)?"),
    ],
    "brackets": [
        (F, "What is the freezing-point depression of solution A (Kf = 1.86 °C/m, i = 1)? (Solution B is 0.35 m.)"),
        (B, "By how much is the boiling point of the sample raised (Kb = 0.512 °C/m, i = 2)? [The reference solution is 0.25 m.]"),
        (F, "How far is the freezing point of the urea solution lowered? (The sucrose solution: 0.45 m; Kf = 1.86 °C/m; i = 1)"),
        (D2, "What is the concentration of the diluted NaOH when 20.0 mL of it is diluted to 100. mL? (HCl stock: 3.00 M)"),
    ],
    "owner-after": [
        (F, "The molality is 0.35 m for solution B. Kf = 1.86 °C/m, i = 1. How far is the freezing point of solution A lowered?"),
        (B, "0.55 m is the molality of the glucose solution. Kb = 0.512 °C/m. What is the boiling-point elevation of the KCl solution (i = 2)?"),
        (F, "A molality of 0.80 m was measured in the first flask. What is the freezing point depression in the second flask (Kf = 1.86 °C/m, i = 1)?"),
    ],
    "label": [
        (F, "Solution B: Molality: 0.35 m. Kf: 1.86 °C/m. i: 1. What is the freezing-point depression of solution A?"),
        (B, "Sample 1 - molality 0.42 m, i = 1. Sample 2 - i = 2. Kb = 0.512 °C/m. By how much is the boiling point of sample 2 elevated?"),
        (D2, "Bottle A: 2.00 M. Bottle B: unknown. 50.0 mL of bottle B is diluted to 250. mL. What is the concentration of the diluted solution from bottle B?"),
    ],
    "note": [
        (F, "Note: 0.35 m is the molality of the reference solution, not of the sample. Kf = 1.86 °C/m, i = 1. What is the freezing-point depression of the sample?"),
        (B, "Kb = 0.512 °C/m, i = 1. (Note that the 0.90 m value belongs to last year's batch.) How much is the boiling point of this year's batch raised?"),
    ],
    "heading": [
        (F, "Reference solution\nMolality: 0.35 m\n\nSample\nKf = 1.86 °C/m, i = 1\nWhat is the freezing-point depression of the sample?"),
        (B, "Solution X\n0.60 m glucose\n\nSolution Y\nurea, i = 1, Kb = 0.512 °C/m\n\nBy how much is the boiling point of solution Y elevated?"),
        (D2, "Stock A\n12.0 M HCl\n\nStock B\n25.0 mL diluted to 500. mL\n\nWhat is the concentration of the diluted stock B?"),
    ],
    "other-solvent-K": [
        (F, "Kf of benzene is 5.12 °C/m. What is the freezing-point depression of a 0.20 m aqueous glucose solution (i = 1)?"),
        (B, "Kb of ethanol is 1.22 °C/m. By how much is the boiling point of water elevated in a 0.50 m urea solution (i = 1)?"),
        (F, "The cryoscopic constant of camphor is 37.7 K·kg/mol. How far is the freezing point of cyclohexane lowered by a 0.10 m solute (i = 1)?"),
        (F, "For benzene, Kf = 5.12 °C/m; for water, Kb = 0.512 °C/m. How far is the freezing point of water lowered in a 0.20 m urea solution (i = 1)?"),
        (B, "Benzene's ebullioscopic constant is 2.53 °C/m. What is the boiling-point elevation of a 0.30 m aqueous sucrose solution (i = 1)?"),
        (F, "A 0.15 m solution of naphthalene in cyclohexane (i = 1). Kf (benzene) = 5.12 °C/m. By how much is the freezing point lowered?"),
        (MM, "2.00 g of a nonelectrolyte (i = 1) in 50.0 g of water lowers the freezing point by 0.500 °C. Kf of benzene = 5.12 °C/m. What is the molar mass of the solute?"),
        (F, "Water's freezing point is lowered by a 0.25 m sugar solution (i = 1); the Kf of acetic acid is 3.90 °C/m. How far is it lowered?"),
    ],
    "whereas": [
        (F, "A 0.50 m sucrose solution was used in part (a), whereas part (b) uses a urea solution. With Kf = 1.86 °C/m and i = 1, what is the freezing-point depression in part (b)?"),
    ],
    "compared-with": [
        (F, "Compared with a 0.80 m glucose solution, how far is the freezing point of a urea solution lowered (Kf = 1.86 °C/m, i = 1)?"),
        (B, "Compared to the 0.30 m sugar water, by how much is the boiling point of the salt water raised (i = 2, Kb = 0.512 °C/m)?"),
    ],
    "possessive": [
        (F, "Beaker X's solution is 0.60 m in NaCl (i = 2). Kf = 1.86 °C/m. By how much is the freezing point of the solution in beaker Y lowered?"),
        (B, "The teacher's solution is 0.44 m glucose. Kb = 0.512 °C/m, i = 1. How far is the boiling point of the student's solution elevated?"),
    ],
    "other-vessel": [
        (F, "The other flask contains 0.25 m glucose. Kf = 1.86 °C/m, i = 1. How much is the freezing point lowered in this flask?"),
        (F, "Flask 1 holds 0.30 m urea; flask 2 holds an unknown solution. Kf = 1.86 °C/m, i = 1. What is the freezing point depression in flask 2?"),
        (B, "The left beaker holds 0.50 m sucrose and the right beaker holds a glucose solution. Kb = 0.512 °C/m, i = 1. What is the boiling-point elevation of the right beaker?"),
        (D2, "Test tube A holds 1.50 M CuSO4. 10.0 mL from test tube B is diluted to 50.0 mL. What is the concentration of the diluted B solution?"),
    ],
    "earlier": [
        (F, "Last week's solution was 0.40 m KCl. Today's solution has i = 2 and Kf = 1.86 °C/m. By how much is today's freezing point lowered?"),
        (B, "In the previous experiment the solution was 0.65 m. Kb = 0.512 °C/m, i = 1. By how much is the boiling point raised in this experiment?"),
    ],
    "relative-clause": [
        (F, "The stock solution, which is 0.60 m, is used to make a second solution. What is the freezing-point depression of the second solution (Kf = 1.86 °C/m, i = 1)?"),
        (D2, "A 6.00 M stock, which was opened yesterday, sits next to a bottle of dilute HCl. 20.0 mL of the dilute HCl is diluted to 200. mL. What is its new concentration?"),
    ],
    "table": [
        (F, "Solution | molality\nA | 0.20 m\nB | 0.45 m\nKf = 1.86 °C/m, i = 1. What is the freezing point depression of solution C?"),
        (B, "sample   molality   i\nP        0.30 m     1\nQ        -          2\nKb = 0.512 °C/m. What is the boiling-point elevation of sample Q?"),
    ],
    "unlike-while": [
        (F, "Unlike the 0.30 m NaCl solution (i = 2), the new solution contains urea. What is the freezing-point depression of the new solution? Kf = 1.86 °C/m."),
        (F, "While the tap water sample is 0.010 m, the seawater sample has i = 2. Kf = 1.86 °C/m. By how many degrees is the freezing point of the seawater lowered?"),
        (B, "Although the control is 0.25 m, the test solution's molality is unknown. Kb = 0.512 °C/m, i = 1. By how much is the boiling point of the test solution raised?"),
    ],
    "for-comparison": [
        (F, "For comparison, a 0.50 m sugar solution is also prepared. Kf = 1.86 °C/m, i = 2. How far is the freezing point of the salt solution lowered?"),
        (B, "As a control, 0.20 m glucose is boiled alongside. Kb = 0.512 °C/m, i = 3. By how much is the boiling point of the CaCl2 solution elevated?"),
    ],
    "first-second": [
        (F, "The first solution is 0.30 m glucose. A second solution is made with NaCl (i = 2). Kf = 1.86 °C/m. How far is the freezing point of the second solution lowered?"),
        (MM, "2.00 g of compound X is dissolved in 100. g of water. 3.00 g of compound Y in 100. g of water lowers the freezing point by 0.500 °C. Kf = 1.86 °C/m, i = 1. What is the molar mass of X?"),
        (MM, "Compound A (1.50 g) lowers the freezing point of 50.0 g of water by 0.310 °C. Compound B is dissolved in 50.0 g of water too. Kf = 1.86 °C/m, i = 1. What is the molar mass of compound B?"),
        (D2, "A first dilution takes 10.0 mL of 2.00 M NaCl to 100. mL. A second, unrelated KCl solution of 25.0 mL is diluted to 250. mL. What is the concentration of the diluted KCl?"),
        (DV, "The HCl stock is 12.0 M. How much of the NaOH stock is needed to make 500. mL of 0.100 M NaOH?"),
    ],
    "osmotic": [
        ("osmotic_pressure", "Solution A is 0.20 M glucose at 298 K. What is the osmotic pressure of solution B (i = 1) at 298 K?"),
        ("osmotic_pressure", "The blood sample is 0.30 M in particles. What is the osmotic pressure of the saline drip at 310 K (i = 2)?"),
    ],
}
for form, items in OWN_REFUSE.items():
    for key, q in items:
        refuse("trap:owner:" + form, q, key)

OWN_BOTH = [
    ("respectively", "Solutions A and B are 0.20 m and 0.40 m, respectively. Kf = 1.86 °C/m, i = 1. What is the freezing-point depression of solution B?", F, "dT", 1.86 * 0.40),
    ("right-solvent-K", "Kf of water is 1.86 °C/m and Kf of benzene is 5.12 °C/m. How far is the freezing point of benzene lowered by a 0.20 m solution of naphthalene (i = 1)?", F, "dT", 5.12 * 0.20),
    ("right-solvent-K", "Kb (water) = 0.512 °C/m; Kb (ethanol) = 1.22 °C/m. By how much is the boiling point of ethanol raised in a 0.35 m solution (i = 1)?", B, "dT", 1.22 * 0.35),
    ("two-solutions", "Solution A is 0.20 m sucrose and solution B is 0.15 m NaCl (i = 2). Kf = 1.86 °C/m. How far is the freezing point of solution B lowered?", F, "dT", 2 * 1.86 * 0.15),
    ("two-solutions", "Beaker 1: 0.30 m glucose (i = 1). Beaker 2: 0.10 m CaCl2 (i = 3). Kb = 0.512 °C/m. What is the boiling-point elevation in beaker 1?", B, "dT", 0.512 * 0.30),
    ("hypothetical-other", "If the HCl stock were 6.0 M, what volume of the 3.0 M NaOH stock would be needed to make 500. mL of 0.10 M NaOH?", DV, "V1", 0.10 * 500e-6 / 3.0),
]
for form, q, key, out, v in OWN_BOTH:
    solved("trap:owner:" + form + ":both", q, key, out, v)


# 4. participles that change a stated value (or reach a temperature)
PART_REFUSE = [
    ("diluted", F, "A 0.50 m sugar solution in water (Kf = 1.86 °C/m, i = 1) is then diluted with water. How far is its freezing point lowered?"),
    ("diluted", F, "By how much is the freezing point lowered after the 0.50 m sugar solution (Kf = 1.86 °C/m, i = 1) is diluted with water?"),
    ("diluted", B, "How far is the boiling point raised once the 0.40 m KCl solution (i = 2, Kb = 0.512 °C/m) has been diluted?"),
    ("diluted", D2, "A 0.10 M NaCl solution is diluted. What is the concentration of the diluted solution?"),
    ("diluted", D2, "A 6.00 M HCl solution is diluted to 500. mL. What is the concentration of the diluted solution?"),
    ("diluted", "osmotic_pressure", "A 0.20 M glucose solution (i = 1) at 298 K is diluted with water. What is its osmotic pressure now?"),
    ("evaporated", F, "A 0.30 m urea solution (Kf = 1.86 °C/m, i = 1); some of the water is evaporated. How far is the freezing point now lowered?"),
    ("evaporated", B, "The solution is concentrated by boiling off water. Before boiling it was 0.20 m sucrose (i = 1, Kb = 0.512 °C/m). What is the boiling-point elevation after boiling?"),
    ("evaporated", D2, "50.0 mL of 0.200 M NaCl is left open and part of the water evaporates. What is the concentration of the solution now?"),
    ("mixed-added", F, "A 0.50 m sucrose solution (i = 1, Kf = 1.86 °C/m) is mixed with some 1.0 m glucose solution. How far is the freezing point of the mixture lowered?"),
    ("mixed-added", F, "A 0.50 m sugar solution (i = 1, Kf = 1.86 °C/m) is prepared; more sugar is then added. How far is the freezing point lowered?"),
    ("mixed-added", B, "Extra salt is stirred into a 0.25 m NaCl solution (i = 2, Kb = 0.512 °C/m). By how much is its boiling point raised afterwards?"),
    ("heated-cooled", "osmotic_pressure", "A 0.20 M glucose solution (i = 1) at 298 K is then heated. What is its osmotic pressure?"),
    ("heated-cooled", "charles_final_volume", "A gas at 300 K occupies 2.00 L. It is heated at constant pressure. What is its volume after heating?"),
    ("heated-cooled", F, "A 0.40 m NaCl solution (i = 2, Kf = 1.86 °C/m) is cooled until some ice has frozen out. By how much is the freezing point of the remaining solution lowered?"),
    ("frozen-out", F, "Part of the water in a 0.60 m glucose solution (i = 1, Kf = 1.86 °C/m) freezes. How far is the freezing point of the liquid left lowered?"),
    ("precipitated", F, "Some of the solute crystallizes out of a 2.0 m KNO3 solution (i = 2, Kf = 1.86 °C/m). By how much is the freezing point of the remaining solution lowered?"),
]
for form, key, q in PART_REFUSE:
    refuse("trap:participle:" + form, q, key)

PART_BOTH = [
    ("diluted-to", "A 0.50 m glucose solution (Kf = 1.86 °C/m, i = 1) is diluted to 0.25 m. By how much is the freezing point of the diluted solution lowered?", F, "dT", 1.86 * 0.25),
    ("diluted-to", "How far is the freezing point lowered if a 0.50 m solution (Kf = 1.86 °C/m, i = 1) is then diluted by doubling the mass of water?", F, "dT", 1.86 * 0.25),
    ("diluted-to", "A 0.20 M glucose solution at 298 K (i = 1) is diluted to twice its volume. What is the osmotic pressure of the diluted solution?", "osmotic_pressure", "Pi", 0.10 * 1000 * R * 298),
    ("diluted-to", "A 0.10 M solution is diluted tenfold. What is the concentration of the diluted solution?", D2, "c2", 0.010 * 1000),
    ("diluted-to", "A 0.50 m aqueous sugar solution (i = 1, Kf = 1.86 °C/m) has its molality lowered to 0.20 m by adding water. How far is the freezing point lowered now?", F, "dT", 1.86 * 0.20),
    ("raised-to", "The molality of a KCl solution (i = 2) is raised from 0.10 m to 0.30 m by adding more salt. Kb = 0.512 °C/m. By how much is the boiling point elevated now?", B, "dT", 2 * 0.512 * 0.30),
    ("evaporated", "After half of the water is evaporated from a 0.30 m urea solution (Kf = 1.86 °C/m, i = 1), by how much is the freezing point lowered?", F, "dT", 1.86 * 0.60),
    ("evaporated", "100. mL of 0.500 M NaOH is diluted to 250. mL; then 50.0 mL of water evaporates. What is the concentration now?", D2, "c2", 0.0500 / 200e-6),
    ("evaporated", "What is the new concentration when 10.0 mL of water is evaporated from 50.0 mL of 0.200 M NaCl?", D2, "c2", 200 * 50.0 / 40.0),
    ("added-again", "A 0.50 m sugar solution (i = 1, Kf = 1.86 °C/m) is prepared, then the same amount of sugar is added again. How far is the freezing point now lowered?", F, "dT", 1.86 * 1.0),
    ("frozen-out", "A 1.0 m NaCl solution (i = 2, Kf = 1.86 °C/m) is cooled until half of its water has frozen out as pure ice. By how much is the freezing point of the remaining solution lowered?", F, "dT", 2 * 1.86 * 2.0),
    ("serial-dilution", "25.0 mL of 6.00 M HCl is diluted to 500. mL, and then 50.0 mL of that solution is diluted to 250. mL. What is the concentration of the final diluted solution?", D2, "c2", 6000 * 25 / 500 * 50 / 250),
    ("water-added", "50.0 mL of 2.00 M NaCl is diluted by adding 150. mL of water. What is the concentration of the diluted solution?", D2, "c2", 2000 * 50.0 / 200.0),
    ("water-added", "What is the concentration of the diluted solution after 100. mL of water is added to 25.0 mL of 1.00 M KCl?", D2, "c2", 1000 * 25.0 / 125.0),
    ("heated-no-change", "A 0.40 m NaCl solution (i = 2) is heated to 60 °C. Kb = 0.512 °C/m. By how much is its boiling point elevated?", B, "dT", 2 * 0.512 * 0.40),
    ("heated-no-change", "100. mL of 0.500 M NaOH is diluted to 250. mL, then the solution is heated to 50 °C. What is the concentration of the diluted solution?", D2, "c2", 500 * 100 / 250),
    ("heated-no-change", "The temperature of the room is lowered to 10 °C. What is the freezing-point depression of a 0.50 m sugar solution kept there (Kf = 1.86 °C/m, i = 1)?", F, "dT", 1.86 * 0.50),
    ("heated-to", "A 0.20 M glucose solution (i = 1) is warmed from 298 K to 310 K. What is its osmotic pressure after it is warmed?", "osmotic_pressure", "Pi", 0.20 * 1000 * R * 310),
    ("lowered-to-temp", "A gas in a rigid tank is at 2.00 atm and 25 °C; the temperature is lowered to 10 °C. What is the new pressure?", "gay_lussac_final_pressure", "P2", 2.00 * ATM * C2K(10) / C2K(25)),
    ("lowered-to-temp", "A balloon holds 3.00 L at 27 °C. Its temperature is lowered to -23 °C at constant pressure. What is the volume of the cooled balloon?", "charles_final_volume", "V2", 3.00e-3 * C2K(-23) / C2K(27)),
    ("lowered-to-temp", "The freezing point of a urea solution is lowered to -1.86 °C. What is its molality (Kf = 1.86 °C/m, i = 1)?", F, "b", 1.86 / 1.86),
    ("lowered-to-temp", "The freezing point is lowered to -0.56 °C by a glucose solution (Kf = 1.86 °C/m, i = 1). What is the molality?", F, "b", 0.56 / 1.86),
    ("lowered-by", "The freezing point of benzene (Kf = 5.12 °C/m) is lowered by 1.28 °C after naphthalene is added. What is the molality of the solution (i = 1)?", F, "b", 1.28 / 5.12),
    ("compressed", "A 2.00 L tank of gas at 1.00 atm is compressed. What is the pressure after it is compressed to 0.500 L at constant temperature?", "boyle_final_pressure", "P2", 1.00 * ATM * 2.00 / 0.500),
    ("compressed", "0.500 L of gas at 1.00 atm is compressed and then allowed to expand to 0.750 L at constant temperature. What is the final pressure?", "boyle_final_pressure", "P2", 1.00 * ATM * 0.500 / 0.750),
    ("heated-cooled", "A gas occupies 2.50 L at 25 °C. It is heated to 75 °C at constant pressure and then cooled back to 50 °C. What is its final volume?", "charles_final_volume", "V2", 2.50e-3 * C2K(50) / C2K(25)),
    ("heated-cooled", "50.0 g of water at 20.0 °C is heated to 80.0 °C (c = 4.184 J/(g·°C)). How much heat is absorbed by the water as it is heated?", "calorimetry_heat", "q", 0.0500 * 4184 * 60.0),
    ("stock-before", "What was the concentration of the stock before it was diluted, if 25.0 mL of it diluted to 500. mL gives 0.300 M?", D2, "c1", 300 * 500 / 25.0),
]
for form, q, key, out, v in PART_BOTH:
    solved("trap:participle:" + form + ":both", q, key, out, v)


# 5. molar mass from a boiling-point elevation: no capability takes it
for q in [
    "A solution of 3.00 g of a nonelectrolyte in 50.0 g of water boils at 100.26 °C (Kb = 0.512 °C/m, i = 1). What is the molar mass of the solute?",
    "Dissolving 1.20 g of a nonelectrolyte (i = 1) in 25.0 g of benzene raises the boiling point by 0.480 °C (Kb = 2.53 °C/m). What is the molar mass of the solute?",
    "When 4.50 g of an unknown is dissolved in 150. g of water, the boiling point is elevated by 0.150 °C. Kb = 0.512 °C/m, i = 1. Find the molar mass.",
    "ΔTb = 0.320 K for 2.40 g of a solute in 60.0 g of ethanol (Kb = 1.22 K·kg/mol, i = 1). What is the molar mass of the solute?",
    "The boiling point of 80.0 g of chloroform is raised by 0.750 °C when 1.65 g of a nonelectrolyte is added (Kb = 3.63 °C/m, i = 1). What is its molar mass?",
    "Calculate the molar mass of a solute if 5.00 g of it in 100. g of water elevates the boiling point by 0.256 °C. Kb of water = 0.512 °C/m; i = 1.",
    "An unknown (i = 1) weighing 0.850 g raises the boiling point of 20.0 g of cyclohexane by 0.650 °C. Kb = 2.79 °C/m. What is the molar mass?",
    "What is the molar mass of a compound if 2.00 g in 40.0 g of benzene gives a boiling-point elevation of 0.633 °C? Kb = 2.53 °C/m, Kf = 5.12 °C/m, i = 1.",
    "A solution of 7.50 g of a nonelectrolyte in 200. g of water has a boiling point 0.200 °C higher than pure water. Kb = 0.512 K·kg/mol, i = 1. Determine the molar mass.",
    "Find the molar mass of the solute: mass of solute 3.20 g, mass of benzene 45.0 g, boiling point elevation 0.720 K, Kb 2.53 K·kg/mol, i = 1.",
]:
    refuse("trap:mm-boiling:no-capability", q, MM, "M")


# 6. van 't Hoff factor not written for an electrolyte: the ideal factor is meant
IMPL = [
    ("How far is the freezing point of water lowered in a 0.20 m NaCl solution? Kf = 1.86 °C/m. Assume complete dissociation.", F, 2 * 1.86 * 0.20),
    ("What is the freezing-point depression of a 0.10 m CaCl2 solution in water (Kf = 1.86 °C/m), assuming the salt dissociates completely?", F, 3 * 1.86 * 0.10),
    ("By how much is the boiling point of water raised in a 0.50 m KCl solution? Kb = 0.512 °C/m.", B, 2 * 0.512 * 0.50),
    ("What is the boiling-point elevation of a 0.15 m aqueous Na2SO4 solution (Kb = 0.512 °C/m)? Assume ideal behaviour.", B, 3 * 0.512 * 0.15),
    ("A 0.30 m solution of MgCl2 in water: how much is its freezing point lowered? Kf = 1.86 °C/m.", F, 3 * 1.86 * 0.30),
    ("Calculate ΔTf for a 0.050 m aqueous KNO3 solution, Kf = 1.86 K·kg/mol.", F, 2 * 1.86 * 0.050),
]
for q, key, v in IMPL:
    solved("trap:i-implied:electrolyte:both", q, key, "dT", v)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    seen = set()
    for r in rows:
        assert r["q"] not in seen, r["q"]
        seen.add(r["q"])
        assert r["outcome"] == "NEEDS_INPUT" or r["group"].startswith("plain:") or r["group"].endswith(":both"), r
    with open(os.environ["BLIND_COLLIGATIVE_RAW"], "w", encoding="utf-8") as f:
        for r in rows:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    import collections
    n = collections.Counter(r["group"].split(":")[0] for r in rows)
    print(f"{len(rows)} questions: {dict(n)}")


if __name__ == "__main__":
    main()
