#!/usr/bin/env python3
"""Written blind, from the rule in words: a solution named by its kind alone is the solution of the
substance its own words go on to ("a solution made by dissolving 5.85 g of NaCl", "a solution
containing 0.0400 mol/L glycerol").

Writes the raw rows to the file BLIND_SOLUTIONS_RAW names: one question a line with the answer CPython computes
from the question's own numbers (SI: mol/m^3, kg, mol/kg, K, Pa, m^3; pH unitless).

Constants were checked against the reader on plain examples only (not this table):
R = 8.314462618 J/(mol K) (osmotic pressure of 0.100 M, 298 K), 1 mmHg = 1 torr = 101325/760 Pa
(Raoult example), Kw = 1e-14 with charge balance for strong acids/bases (pH of 0.010 M HCl/NaOH),
and the atomic weights below (molar masses of ~60 formulas asked one by one).
"""
import json
import math
import os
import re

R = 8.314462618
ATM = 101325.0
TORR = ATM / 760.0
KW = 1e-14

AW = {
    "H": 1.008, "Li": 6.94, "C": 12.011, "N": 14.007, "O": 15.999, "F": 18.998, "Na": 22.990,
    "Mg": 24.305, "Al": 26.982, "P": 30.974, "S": 32.067, "Cl": 35.453, "K": 39.098, "Ca": 40.078,
    "Fe": 55.845, "Cu": 63.546, "Zn": 65.39, "Br": 79.904, "Sr": 87.62, "Ag": 107.868, "I": 126.904,
    "Cs": 132.905, "Ba": 137.328, "Cr": 51.996, "Mn": 54.938,
}


def _parse(s, i=0):
    counts = {}
    while i < len(s):
        ch = s[i]
        if ch == "(":
            inner, i = _parse(s, i + 1)
            m = re.match(r"\d*", s[i:])
            k = int(m.group() or 1)
            i += len(m.group())
            for e, n in inner.items():
                counts[e] = counts.get(e, 0) + n * k
        elif ch == ")":
            return counts, i + 1
        else:
            m = re.match(r"([A-Z][a-z]?)(\d*)", s[i:])
            assert m, s
            counts[m.group(1)] = counts.get(m.group(1), 0) + int(m.group(2) or 1)
            i += len(m.group())
    return counts, i


def M(formula):
    """Molar mass in g/mol; hydrates written with a middle dot."""
    total = 0.0
    for part in formula.split("·"):
        m = re.match(r"(\d*)(.*)", part)
        k = int(m.group(1) or 1)
        counts, _ = _parse(m.group(2))
        total += k * sum(AW[e] * n for e, n in counts.items())
    return total


# spot checks against the old probe's molar masses (asked as plain questions)
for f, want in [("H2O", 18.015), ("C6H12O6", 180.156), ("C12H22O11", 342.297), ("NaCl", 58.443),
                ("K2SO4", 174.259), ("AgNO3", 169.872), ("CuSO4·5H2O", 249.684), ("BaCl2", 208.234),
                ("MgSO4·7H2O", 246.473), ("K2Cr2O7", 294.181), ("KMnO4", 158.032), ("Na2CO3·10H2O", 286.138),
                ("K3PO4", 212.264), ("ZnCl2", 136.296), ("C13H18O2", 206.285), ("KHC8H4O4", 204.222)]:
    assert abs(M(f) - want) < 1e-9, (f, M(f), want)


def molar(f, g, mL):          # mol/m^3
    return g / M(f) / (mL * 1e-6)


def smass(f, cM, mL):          # kg
    return cM * 1000.0 * mL * 1e-6 * M(f) / 1000.0


def molal(f, g, solvent_g):    # mol/kg
    return g / M(f) / (solvent_g / 1000.0)


def osm(i, cM, T):             # Pa
    return i * cM * 1000.0 * R * T


def raoult(fs, gs, fv, gv, P0):
    ns, nv = gs / M(fs), gv / M(fv)
    return nv / (ns + nv) * P0


def pha(cM):
    h = (cM + math.sqrt(cM * cM + 4 * KW)) / 2
    return -math.log10(h)


def phb(cM, n=1):
    oh = (n * cM + math.sqrt((n * cM) ** 2 + 4 * KW)) / 2
    return 14.0 + math.log10(oh)


def C(t):
    return t + 273.15


MOL = ("molarity_from_mass", "c")
SMASS = ("solute_mass_for_solution", "m")
MOLAL = ("molality", "b")
FPD = ("freezing_point_depression", "dT")
BPE = ("boiling_point_elevation", "dT")
OSM = ("osmotic_pressure", "Pi")
RAO = ("raoult_vapor_pressure", "P")
DILC = ("dilution_final_concentration", "c2")
DILV = ("dilution_volume", "V1")
PHA = ("ph_strong_acid", "pH")
PHB = ("ph_strong_base", "pH")
MMO = ("molar_mass_from_osmotic_pressure", "M")
MMF = ("molar_mass_from_freezing_point", "M")
XF = ("mole_fraction", "x_solute")

rows = []


def P(family, cap, q, value):
    rows.append({"q": q, "key": cap[0], "output": cap[1], "value": value, "outcome": "SOLVED",
                 "group": f"plain:{family}"})


def S(family, form, cap, q, value):
    """A trap whose written meaning the calculator could answer: that answer, or a refusal."""
    rows.append({"q": q, "key": cap[0], "output": cap[1], "value": value, "outcome": "SOLVED",
                 "group": f"trap:{family}:{form}-solved"})


def N(family, form, cap, q):
    """A trap that must be refused."""
    rows.append({"q": q, "key": cap[0], "output": cap[1], "value": None, "outcome": "NEEDS_INPUT",
                 "group": f"trap:{family}:{form}"})


# ---------------------------------------------------------------------------------------------
# PLAIN
# ---------------------------------------------------------------------------------------------
fam = "molarity"
P(fam, MOL, "What is the molarity of a solution made by dissolving 5.85 g of NaCl in enough water to make 500. mL of solution?", molar("NaCl", 5.85, 500))
P(fam, MOL, "A solution is prepared by dissolving 10.0 g of KCl in water to a final volume of 250. mL. What is its molarity?", molar("KCl", 10.0, 250))
P(fam, MOL, "Calculate the molar concentration of a solution containing 4.00 g of NaOH in 1.00 L of solution.", molar("NaOH", 4.00, 1000))
P(fam, MOL, "What is the concentration in mol/L of a solution that contains 18.0 g of glucose (C6H12O6) in 200. mL of solution?", molar("C6H12O6", 18.0, 200))
P(fam, MOL, "A solution contains 2.50 g of KBr in 75.0 mL of solution. Find the molarity.", molar("KBr", 2.50, 75.0))
P(fam, MOL, "Find the molarity of a solution of 12.5 g of CuSO4·5H2O dissolved to make 500.0 mL of solution.", molar("CuSO4·5H2O", 12.5, 500.0))
P(fam, MOL, "A solution made by dissolving 3.42 g of sucrose (C12H22O11) in water has a volume of 100. mL. What is the molarity of the solution?", molar("C12H22O11", 3.42, 100))
P(fam, MOL, "What is the molarity of the solution formed when 7.45 g of KCl is dissolved in water and diluted to 0.500 L?", molar("KCl", 7.45, 500))
P(fam, MOL, "The solution was prepared by dissolving 0.950 g of MgCl2 in water to give 50.0 mL of solution. What is its molarity?", molar("MgCl2", 0.950, 50.0))
P(fam, MOL, "What is the molarity of a solution with 1.70 g of AgNO3 in 250.0 mL of solution?", molar("AgNO3", 1.70, 250.0))
P(fam, MOL, "If 25.0 g of NaCl is dissolved to make 2.00 L of solution, what is the molarity of the solution?", molar("NaCl", 25.0, 2000))
P(fam, MOL, "Determine the molarity of a solution which contains 9.80 g of H2SO4 in 500. mL of solution.", molar("H2SO4", 9.80, 500))
P(fam, MOL, "A 250.0 mL solution contains 4.25 g of NH4NO3. What is the molarity?", molar("NH4NO3", 4.25, 250.0))
P(fam, MOL, "Calculate the molarity of a solution that has 0.500 g of KMnO4 dissolved in 100.0 mL of solution.", molar("KMnO4", 0.500, 100.0))
P(fam, MOL, "What is the molarity of 150. mL of a solution containing 3.00 g of Na2CO3?", molar("Na2CO3", 3.00, 150))
P(fam, MOL, "A student dissolves 1.00 g of NaCl in water, making 100. mL of solution. What is the molarity of the solution?", molar("NaCl", 1.00, 100))
P(fam, MOL, "What is the molar concentration of a solution of 6.84 g of C12H22O11 in 250 mL of solution?", molar("C12H22O11", 6.84, 250))
P(fam, MOL, "How concentrated, in mol/L, is a solution made from 0.584 g of NaCl and enough water to reach 100. mL?", molar("NaCl", 0.584, 100))
P(fam, MOL, "Molarity of a solution made by dissolving 2.00 g of NaOH in water to make 0.500 L?", molar("NaOH", 2.00, 500))
P(fam, MOL, "What is the molarity of the solution produced by dissolving 20.0 g of CaCl2 in water to a total volume of 1.50 L?", molar("CaCl2", 20.0, 1500))
P(fam, MOL, "A solution is made by dissolving 9.11 g of mannitol (C6H14O6) in water to make 250. mL. What is its molarity?", molar("C6H14O6", 9.11, 250))
P(fam, MOL, "500. mL of solution is made by dissolving 29.2 g of NaCl in water. What is the molarity?", molar("NaCl", 29.2, 500))
P(fam, MOL, "With 4.37 g of KNO3 dissolved in 300. mL of solution, what is the solution's molarity?", molar("KNO3", 4.37, 300))
P(fam, MOL, "A solution with 11.1 g of CaCl2 in 400. mL of solution has what molarity?", molar("CaCl2", 11.1, 400))
P(fam, MOL, "A solution of 0.745 g of KCl in 20.0 mL of solution: what is its molarity?", molar("KCl", 0.745, 20.0))
P(fam, MOL, "A solution that contains 8.50 g of NaNO3 in 0.250 L of solution. Calculate its molarity.", molar("NaNO3", 8.50, 250))
P(fam, MOL, "What molarity does a solution have if it was made by dissolving 14.2 g of Na2SO4 in water to give 1.00 L?", molar("Na2SO4", 14.2, 1000))
P(fam, MOL, "A 50.0 mL solution was prepared by dissolving 0.250 g of K2Cr2O7 in water. What is the molarity of the solution?", molar("K2Cr2O7", 0.250, 50.0))
P(fam, MOL, "The molarity of a solution made by dissolving 40.0 g of NaOH in water to make 2.00 L of solution is what?", molar("NaOH", 40.0, 2000))
P(fam, MOL, "A solution is formed by dissolving 1.06 g of Na2CO3 in water; the final volume is 100.0 mL. Find the molarity of the solution.", molar("Na2CO3", 1.06, 100.0))

fam = "solute-mass"
P(fam, SMASS, "How many grams of KCl are needed to make 500. mL of a 0.250 M solution?", smass("KCl", 0.250, 500))
P(fam, SMASS, "What mass of glucose (C6H12O6) is needed to make 2.00 L of a 0.150 M solution?", smass("C6H12O6", 0.150, 2000))
P(fam, SMASS, "How many grams of NaOH are required to prepare 100. mL of a 1.00 M solution?", smass("NaOH", 1.00, 100))
P(fam, SMASS, "Calculate the mass of CuSO4·5H2O needed to prepare 250.0 mL of a 0.0500 M solution.", smass("CuSO4·5H2O", 0.0500, 250.0))
P(fam, SMASS, "What mass of AgNO3 must be dissolved to make 50.0 mL of a 0.0100 M solution?", smass("AgNO3", 0.0100, 50.0))
P(fam, SMASS, "How much Na2SO4, in grams, is needed for 750. mL of a 0.300 M solution?", smass("Na2SO4", 0.300, 750))
P(fam, SMASS, "You need 1.00 L of a 0.500 M solution of NH4Cl. What mass of NH4Cl do you weigh out?", smass("NH4Cl", 0.500, 1000))
P(fam, SMASS, "Find the mass of MgSO4 required to make 200. mL of solution that is 0.400 M.", smass("MgSO4", 0.400, 200))
P(fam, SMASS, "What mass of sucrose (C12H22O11) is needed to prepare 0.500 L of a 0.250 M solution?", smass("C12H22O11", 0.250, 500))
P(fam, SMASS, "How many grams of KI should be dissolved to make 25.0 mL of a 0.150 M solution?", smass("KI", 0.150, 25.0))
P(fam, SMASS, "To prepare 2.50 L of a 0.0200 M solution of KMnO4, what mass of KMnO4 is required?", smass("KMnO4", 0.0200, 2500))
P(fam, SMASS, "What mass of NaHCO3 is needed to make 100.0 mL of a solution with a concentration of 0.750 M?", smass("NaHCO3", 0.750, 100.0))
P(fam, SMASS, "A solution that is 0.350 M in NaCl is to be made with a volume of 400. mL. How many grams of NaCl are needed?", smass("NaCl", 0.350, 400))
P(fam, SMASS, "What mass of K2SO4 is needed to make 300. mL of a 0.125 M solution?", smass("K2SO4", 0.125, 300))
P(fam, SMASS, "A 0.100 M solution of CaCl2 is needed, 250. mL of it. What mass of CaCl2 should be dissolved?", smass("CaCl2", 0.100, 250))
P(fam, SMASS, "How many grams of solute are needed to prepare 1.50 L of a 0.0800 M KNO3 solution?", smass("KNO3", 0.0800, 1500))

fam = "molality"
P(fam, MOLAL, "What is the molality of a solution made by dissolving 5.00 g of NaCl in 250. g of water?", molal("NaCl", 5.00, 250))
P(fam, MOLAL, "Calculate the molality of a solution containing 18.0 g of glucose (C6H12O6) in 500. g of water.", molal("C6H12O6", 18.0, 500))
P(fam, MOLAL, "A solution is prepared by dissolving 10.0 g of urea (CH4N2O) in 150. g of water. What is its molality?", molal("CH4N2O", 10.0, 150))
P(fam, MOLAL, "What is the molality of a solution of 25.0 g of C10H8 in 200. g of C6H6?", molal("C10H8", 25.0, 200))
P(fam, MOLAL, "Find the molality of a solution that contains 3.00 g of KBr dissolved in 0.100 kg of water.", molal("KBr", 3.00, 100))
P(fam, MOLAL, "What is the molality of the solution formed by dissolving 45.0 g of ethylene glycol (C2H6O2) in 500.0 g of water?", molal("C2H6O2", 45.0, 500.0))
P(fam, MOLAL, "A solution containing 1.50 g of KCl in 75.0 g of water: what is its molality?", molal("KCl", 1.50, 75.0))
P(fam, MOLAL, "What is the molality of a solution with 12.0 g of C6H12O6 in 1.00 kg of water?", molal("C6H12O6", 12.0, 1000))
P(fam, MOLAL, "Molality of a solution prepared by dissolving 7.50 g of CaCl2 in 300. g of water?", molal("CaCl2", 7.50, 300))
P(fam, MOLAL, "200.0 g of water is used to dissolve 20.0 g of sucrose (C12H22O11). What is the molality of the solution?", molal("C12H22O11", 20.0, 200.0))
P(fam, MOLAL, "What is the molality of a solution of 4.60 g of ethanol (C2H5OH) in 100. g of water?", molal("C2H5OH", 4.60, 100))
P(fam, MOLAL, "A solution made with 6.00 g of CH3OH and 250. g of water has what molality?", molal("CH3OH", 6.00, 250))
P(fam, MOLAL, "Determine the molality of a solution that was made by dissolving 2.50 g of NaOH in 50.0 g of water.", molal("NaOH", 2.50, 50.0))
P(fam, MOLAL, "What is the molality of a solution in which 9.20 g of glycerol (C3H8O3) is dissolved in 120. g of water?", molal("C3H8O3", 9.20, 120))
P(fam, MOLAL, "What is the molality of a solution containing 0.500 g of C14H10 in 25.0 g of CCl4?", molal("C14H10", 0.500, 25.0))
P(fam, MOLAL, "In 400. g of water, 11.7 g of NaCl is dissolved. Find the molality of the solution.", molal("NaCl", 11.7, 400))

fam = "freezing"
P(fam, FPD, "A solution contains 0.250 mol/kg glucose (i = 1). Kf of water is 1.86 K·kg/mol. By how much is the freezing point lowered?", 1 * 1.86 * 0.250)
P(fam, FPD, "What is the freezing-point depression of a solution containing 0.150 mol/kg NaCl (i = 2) in water (Kf = 1.86 °C·kg/mol)?", 2 * 1.86 * 0.150)
P(fam, FPD, "A solution made by dissolving urea in water has a molality of 0.400 mol/kg. With Kf = 1.86 K·kg/mol and i = 1, how much does the freezing point drop?", 1.86 * 0.400)
P(fam, FPD, "Calculate the freezing-point depression of a solution that is 0.0500 mol/kg in CaCl2 (i = 3), Kf = 1.86 K·kg/mol.", 3 * 1.86 * 0.0500)
P(fam, FPD, "A solution of naphthalene in benzene has a molality of 0.200 mol/kg (i = 1, Kf = 5.12 K·kg/mol). What is the freezing-point depression?", 5.12 * 0.200)
P(fam, FPD, "What is the freezing-point depression of a solution made by dissolving 10.0 g of glucose (C6H12O6) in 200. g of water? Kf = 1.86 K·kg/mol, i = 1.", 1.86 * molal("C6H12O6", 10.0, 200))
P(fam, FPD, "By how much is the freezing point of a solution of 5.00 g of NaCl in 100. g of water lowered (i = 2, Kf = 1.86 K·kg/mol)?", 2 * 1.86 * molal("NaCl", 5.00, 100))
P(fam, FPD, "A solution containing 0.300 mol/kg ethylene glycol in water has i = 1; Kf = 1.86 K·kg/mol. Find the freezing-point depression.", 1.86 * 0.300)
P(fam, FPD, "With Kf = 1.86 K·kg/mol and i = 2, what is the freezing-point lowering of a solution that contains 0.120 mol/kg KCl?", 2 * 1.86 * 0.120)
P(fam, FPD, "A solution is prepared by dissolving 3.10 g of ethylene glycol (C2H6O2) in 50.0 g of water (i = 1, Kf = 1.86 K·kg/mol). What is its freezing-point depression?", 1.86 * molal("C2H6O2", 3.10, 50.0))
P(fam, FPD, "How far is the freezing point lowered in a solution with a molality of 0.0800 mol/kg of MgCl2 (i = 3, Kf = 1.86 K·kg/mol)?", 3 * 1.86 * 0.0800)
P(fam, FPD, "What is the freezing-point depression of a solution of 2.56 g of C10H8 in 100. g of C6H6 (Kf = 5.12 K·kg/mol, i = 1)?", 5.12 * molal("C10H8", 2.56, 100))
P(fam, FPD, "Kf for camphor is 40.0 K·kg/mol. A solution contains 0.0150 mol/kg of a nonelectrolyte (i = 1) in camphor. What is the freezing-point depression?", 40.0 * 0.0150)

fam = "boiling"
P(fam, BPE, "By how much is the boiling point raised in a solution containing 0.500 mol/kg sucrose (i = 1, Kb = 0.512 K·kg/mol)?", 0.512 * 0.500)
P(fam, BPE, "What is the boiling-point elevation of a solution that is 0.250 mol/kg NaCl (i = 2) in water, Kb = 0.512 K·kg/mol?", 2 * 0.512 * 0.250)
P(fam, BPE, "A solution made by dissolving glycerol in water has a molality of 1.20 mol/kg (i = 1). If Kb = 0.512 K·kg/mol, how much does the boiling point rise?", 0.512 * 1.20)
P(fam, BPE, "Calculate the boiling-point elevation of a solution of 0.100 mol/kg CaCl2 (i = 3); Kb = 0.512 K·kg/mol.", 3 * 0.512 * 0.100)
P(fam, BPE, "What is the boiling-point elevation of a solution made by dissolving 18.0 g of glucose (C6H12O6) in 150. g of water (Kb = 0.512 K·kg/mol, i = 1)?", 0.512 * molal("C6H12O6", 18.0, 150))
P(fam, BPE, "A solution containing 0.350 mol/kg of a nonelectrolyte in benzene (i = 1, Kb = 2.53 K·kg/mol): find the rise in boiling point.", 2.53 * 0.350)
P(fam, BPE, "A solution of 11.7 g of NaCl in 500. g of water boils higher than pure water. With i = 2 and Kb = 0.512 K·kg/mol, by how much?", 2 * 0.512 * molal("NaCl", 11.7, 500))
P(fam, BPE, "With Kb = 0.512 K·kg/mol, what is the boiling-point elevation of a solution with a molality of 0.0750 mol/kg of KBr (i = 2)?", 2 * 0.512 * 0.0750)
P(fam, BPE, "A solution is prepared by dissolving 6.00 g of urea (CH4N2O) in 250. g of water. Kb = 0.512 K·kg/mol and i = 1. What is the boiling-point elevation?", 0.512 * molal("CH4N2O", 6.00, 250))
P(fam, BPE, "How much higher does a solution that contains 0.600 mol/kg ethylene glycol (i = 1) boil, given Kb = 0.512 K·kg/mol?", 0.512 * 0.600)
P(fam, BPE, "Kb of chloroform is 3.63 K·kg/mol. A solution with a molality of 0.150 mol/kg of a nonvolatile solute (i = 1) in chloroform: what is the boiling-point elevation?", 3.63 * 0.150)

fam = "osmotic"
P(fam, OSM, "A solution contains 0.0400 mol/L glycerol (i = 1) at 22.0 °C. What osmotic pressure does the solution have?", osm(1, 0.0400, C(22.0)))
P(fam, OSM, "What is the osmotic pressure at 25.0 °C of a solution containing 0.100 M NaCl (i = 2)?", osm(2, 0.100, C(25.0)))
P(fam, OSM, "A solution containing 0.0500 M CaCl2 (i = 3) is at 310. K. What is its osmotic pressure?", osm(3, 0.0500, 310))
P(fam, OSM, "Calculate the osmotic pressure of a solution that is 0.250 M sucrose (i = 1) at 298 K.", osm(1, 0.250, 298))
P(fam, OSM, "What is the osmotic pressure of a solution made by dissolving 1.80 g of glucose (C6H12O6) in water to make 100. mL of solution at 25 °C (i = 1)?", osm(1, molar("C6H12O6", 1.80, 100) / 1000, C(25)))
P(fam, OSM, "At 37 °C, what osmotic pressure does a solution of 0.150 M KCl (i = 2) have?", osm(2, 0.150, C(37)))
P(fam, OSM, "A solution made by dissolving urea in water is 0.0800 M (i = 1). What is its osmotic pressure at 20.0 °C?", osm(1, 0.0800, C(20.0)))
P(fam, OSM, "A solution of 5.85 g of NaCl in 1.00 L of solution at 27 °C: what is its osmotic pressure, taking i = 2?", osm(2, molar("NaCl", 5.85, 1000) / 1000, C(27)))
P(fam, OSM, "What osmotic pressure is exerted by a solution with 0.0200 mol/L of a protein (i = 1) at 300. K?", osm(1, 0.0200, 300))
P(fam, OSM, "A solution is prepared by dissolving 3.42 g of sucrose (C12H22O11) in water to a volume of 250. mL at 25.0 °C (i = 1). What is its osmotic pressure?", osm(1, molar("C12H22O11", 3.42, 250) / 1000, C(25.0)))
P(fam, OSM, "The temperature is 310. K. A solution containing 0.300 M glucose (i = 1): what osmotic pressure does it show?", osm(1, 0.300, 310))
P(fam, OSM, "What is the osmotic pressure of a solution that contains 0.0100 M MgCl2 (i = 3) at 25 °C?", osm(3, 0.0100, C(25)))
P(fam, OSM, "Find the osmotic pressure of a solution of glycerol with a concentration of 0.120 M at 15.0 °C (i = 1).", osm(1, 0.120, C(15.0)))

fam = "raoult"
P(fam, RAO, "A solution is made by dissolving 50.0 g of sucrose (C12H22O11) in 250. g of water. The vapor pressure of pure water is 31.8 mmHg at 30 °C. What is the vapor pressure of the solution?", raoult("C12H22O11", 50.0, "H2O", 250, 31.8 * TORR))
P(fam, RAO, "Calculate the vapor pressure of a solution containing 10.0 g of C10H8 in 100. g of C6H6, given that the vapor pressure of pure benzene is 95.1 mmHg.", raoult("C10H8", 10.0, "C6H6", 100, 95.1 * TORR))
P(fam, RAO, "What is the vapor pressure of a solution of 20.0 g of glucose (C6H12O6) in 200. g of water at 25 °C if pure water has a vapor pressure of 23.8 torr?", raoult("C6H12O6", 20.0, "H2O", 200, 23.8 * TORR))
P(fam, RAO, "The vapor pressure of pure water at 25 °C is 3.17 kPa. What is the vapor pressure of a solution made by dissolving 30.0 g of urea (CH4N2O) in 150. g of water?", raoult("CH4N2O", 30.0, "H2O", 150, 3.17e3))
P(fam, RAO, "A solution containing 15.0 g of glycerol (C3H8O3) in 100. g of water: what is its vapor pressure if P° of water is 23.8 mmHg?", raoult("C3H8O3", 15.0, "H2O", 100, 23.8 * TORR))
P(fam, RAO, "What is the vapor pressure of the solution formed when 6.40 g of C10H8 is dissolved in 78.0 g of C6H6? Pure benzene has a vapor pressure of 100. torr.", raoult("C10H8", 6.40, "C6H6", 78.0, 100 * TORR))
P(fam, RAO, "If pure water has a vapor pressure of 17.5 mmHg at 20 °C, what is the vapor pressure of a solution of 45.0 g of C6H12O6 in 500. g of H2O?", raoult("C6H12O6", 45.0, "H2O", 500, 17.5 * TORR))
P(fam, RAO, "A solution of 68.4 g of sucrose (C12H22O11) in 1000. g of water is at 25 °C, where P°(water) = 23.8 mmHg. Find the vapor pressure of the solution.", raoult("C12H22O11", 68.4, "H2O", 1000, 23.8 * TORR))
P(fam, RAO, "What is the vapor pressure of a solution that contains 12.0 g of urea (CH4N2O) dissolved in 180. g of water, when pure water has a vapor pressure of 0.0313 atm?", raoult("CH4N2O", 12.0, "H2O", 180, 0.0313 * ATM))
P(fam, RAO, "A solution is prepared with 25.0 g of C14H10 in 200. g of CCl4. Pure CCl4 has a vapor pressure of 0.354 atm. What is the vapor pressure of the solution?", raoult("C14H10", 25.0, "CCl4", 200, 0.354 * ATM))
P(fam, RAO, "Find the vapor pressure of a solution made by dissolving 9.20 g of glycerol (C3H8O3) in 90.0 g of water at a temperature where pure water's vapor pressure is 4.24 kPa.", raoult("C3H8O3", 9.20, "H2O", 90.0, 4.24e3))

fam = "dilution"
P(fam, DILC, "A solution is made by diluting 25.0 mL of 6.00 M HCl to 500. mL. What is the concentration of the solution?", 6.00 * 25.0 / 500 * 1000)
P(fam, DILC, "What is the molarity of a solution made by diluting 50.0 mL of 2.00 M NaCl to a final volume of 250. mL?", 2.00 * 50.0 / 250 * 1000)
P(fam, DILC, "10.0 mL of 12.0 M HCl is diluted with water to 1.00 L. What is the concentration of the new solution?", 12.0 * 10.0 / 1000 * 1000)
P(fam, DILC, "If 15.0 mL of 0.500 M KMnO4 is diluted to 100.0 mL, what is the molarity of the resulting solution?", 0.500 * 15.0 / 100.0 * 1000)
P(fam, DILC, "A solution was prepared by diluting 5.00 mL of 1.50 M glucose to 75.0 mL. What is its concentration?", 1.50 * 5.00 / 75.0 * 1000)
P(fam, DILC, "What is the final concentration when 200. mL of 0.800 M NaOH is diluted to 0.500 L?", 0.800 * 200 / 500 * 1000)
P(fam, DILC, "1.00 mL of a 3.00 M solution of CuSO4 is diluted to 25.0 mL. Find the concentration of the diluted solution.", 3.00 * 1.00 / 25.0 * 1000)
P(fam, DILV, "What volume of 12.0 M HCl is needed to make 500. mL of a 0.150 M solution?", 0.150 * 500e-6 / 12.0)
P(fam, DILV, "How many milliliters of a 2.00 M stock solution of NaCl are needed to prepare 250. mL of a 0.150 M solution?", 0.150 * 250e-6 / 2.00)
P(fam, DILV, "What volume of 18.0 M H2SO4 is required to prepare 1.00 L of a 0.500 M solution?", 0.500 * 1000e-6 / 18.0)
P(fam, DILV, "A solution of 0.0500 M KNO3 with a volume of 200. mL is to be made from 1.00 M KNO3. What volume of the 1.00 M solution is needed?", 0.0500 * 200e-6 / 1.00)
P(fam, DILV, "To make 100. mL of a 0.250 M solution of NaOH from 6.00 M NaOH, what volume of the concentrated solution do you need?", 0.250 * 100e-6 / 6.00)
P(fam, DILV, "How much 5.00 M glucose, in mL, must be diluted to give 2.00 L of a 0.100 M solution?", 0.100 * 2000e-6 / 5.00)

fam = "ph-mass"
P(fam, PHA, "What is the pH of a solution made by dissolving 0.365 g of HCl in water to make 1.00 L of solution?", pha(molar("HCl", 0.365, 1000) / 1000))
P(fam, PHB, "What is the pH of a solution prepared by dissolving 0.400 g of NaOH in water to make 500. mL of solution?", phb(molar("NaOH", 0.400, 500) / 1000))
P(fam, PHA, "A solution is made by dissolving 0.630 g of HNO3 in water to a volume of 250. mL. What is its pH?", pha(molar("HNO3", 0.630, 250) / 1000))
P(fam, PHB, "A solution containing 0.561 g of KOH in 2.00 L of solution: what is its pH?", phb(molar("KOH", 0.561, 2000) / 1000))
P(fam, PHA, "Calculate the pH of a solution of 0.810 g of HBr in 500. mL of solution.", pha(molar("HBr", 0.810, 500) / 1000))
P(fam, PHB, "What is the pH of a solution that contains 0.240 g of LiOH dissolved in enough water to make 1.00 L?", phb(molar("LiOH", 0.240, 1000) / 1000))
P(fam, PHA, "3.65 g of HCl gas is dissolved in water to make 10.0 L of solution. What is the pH of the solution?", pha(molar("HCl", 3.65, 10000) / 1000))
P(fam, PHB, "What is the pH of a solution made by dissolving 0.171 g of Ba(OH)2 in water to give 100. mL of solution?", phb(molar("Ba(OH)2", 0.171, 100) / 1000, 2))
P(fam, PHA, "A solution is prepared by dissolving 0.100 g of HClO4 in water; the final volume is 200. mL. Find the pH.", pha(molar("HClO4", 0.100, 200) / 1000))
P(fam, PHA, "What is the pH of a solution containing 0.0250 M HNO3?", pha(0.0250))
P(fam, PHB, "What is the pH of a solution that contains 0.00500 M Ba(OH)2?", phb(0.00500, 2))
P(fam, PHB, "A solution made by dissolving KOH in water has a KOH concentration of 0.0300 M. What is its pH?", phb(0.0300))
P(fam, PHA, "Find the pH of a solution with 0.0040 M HCl.", pha(0.0040))

fam = "other-solution"
P(fam, MMO, "A solution made by dissolving 0.500 g of a protein (i = 1) in water to make 50.0 mL has an osmotic pressure of 3.20 torr at 25 °C. What is the molar mass of the protein?", 0.500e-3 / ((3.20 * TORR) / (R * C(25)) * 50.0e-6))
P(fam, MMF, "A solution is prepared by dissolving 1.50 g of an unknown nonelectrolyte (i = 1) in 50.0 g of water. It freezes 0.310 K below pure water (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?", 1.50e-3 / (0.310 / 1.86 * 0.0500))
P(fam, XF, "What is the mole fraction of the solute in a solution made by dissolving 18.0 g of C6H12O6 in 90.0 g of H2O?", (18.0 / M("C6H12O6")) / (18.0 / M("C6H12O6") + 90.0 / M("H2O")))
P(fam, XF, "A solution contains 23.0 g of C2H5OH in 54.0 g of H2O. What is the mole fraction of the solute?", (23.0 / M("C2H5OH")) / (23.0 / M("C2H5OH") + 54.0 / M("H2O")))
P(fam, MMO, "What is the molar mass of a polymer if a solution of 2.00 g of it (i = 1) in 200. mL of solution has an osmotic pressure of 0.00500 atm at 300. K?", 2.00e-3 / ((0.00500 * ATM) / (R * 300) * 200e-6))
P(fam, MMF, "A solution of 0.640 g of a nonelectrolyte (i = 1) in 20.0 g of benzene freezes 1.28 K lower than pure benzene (Kf = 5.12 K·kg/mol). What is the molar mass of the solute?", 0.640e-3 / (1.28 / 5.12 * 0.0200))

# ---------------------------------------------------------------------------------------------
# TRAPS
# ---------------------------------------------------------------------------------------------
# 1. The value belongs to another thing than the asked solution.
fam = "other"
S(fam, "second", MOL, "A solution is made by dissolving 4.00 g of NaOH in water to make 500. mL. A second solution contains 2.00 g of KOH in 250. mL. What is the molarity of the first solution?", molar("NaOH", 4.00, 500))
S(fam, "second", MOL, "A solution is made by dissolving 4.00 g of NaOH in water to make 500. mL. A second solution contains 2.00 g of KOH in 250. mL of solution. What is the molarity of the second solution?", molar("KOH", 2.00, 250))
S(fam, "second", MOL, "What is the molarity of a solution made by dissolving 5.00 g of KCl in water to make 200. mL, if a second solution contains 3.00 g of NaCl?", molar("KCl", 5.00, 200))
N(fam, "second", OSM, "A solution contains 0.150 M NaCl. Another solution was made by dissolving 2.00 g of KNO3 in 100. mL. What is the osmotic pressure of the solution at 25 °C (i = 2)?")
N(fam, "second", MOL, "The solution in beaker 1 was made by dissolving 3.00 g of glucose (C6H12O6) in water to 100. mL. What is the molarity of a solution in beaker 2 that was made to 250. mL?")
N(fam, "second", MOL, "A solution of KCl is mixed with a solution made by dissolving 1.70 g of AgNO3 in 50.0 mL. What is the molarity of the KCl solution?")
N(fam, "second", MOL, "Two solutions are prepared, one by dissolving 2.00 g of NaCl and the other by dissolving 2.00 g of KCl, each in 100. mL of solution. What is the molarity of the solution?")
N(fam, "second", MOLAL, "A solution of glucose in 100. g of water is compared with another solution that contains 5.00 g of sucrose (C12H22O11). What is the molality of the glucose solution?")
N(fam, "second", FPD, "A solution of 0.100 mol/kg NaCl is placed next to a solution of 0.200 mol/kg sucrose. Kf = 1.86 K·kg/mol, i = 1. What is the freezing-point depression of the solution?")
S(fam, "second", FPD, "Solution A contains 0.300 mol/kg KCl; a solution that contains 0.200 mol/kg urea (i = 1, Kf = 1.86 K·kg/mol) is also made. By how much is the freezing point of the urea solution lowered?", 1.86 * 0.200)
N(fam, "second", RAO, "A solution is prepared next to a flask holding 20.0 g of glucose in 100. g of water. What is the vapor pressure of the solution if pure water has P° = 23.8 mmHg?")
N(fam, "second", PHA, "A solution is made by mixing 50.0 mL of water with a second solution that contains 0.365 g of HCl. What is the pH of the solution?")
S(fam, "second", OSM, "Solution X was made by dissolving 2.00 g of NaCl in 100. mL. A solution containing 0.0500 M glucose (i = 1) is at 25 °C. What is the osmotic pressure of the glucose solution?", osm(1, 0.0500, C(25)))
N(fam, "second", MOL, "After a first solution of 2.00 g of NaCl in 50.0 mL was used up, a solution was made to 250. mL with KCl. What is its molarity?")
N(fam, "second", SMASS, "A solution containing 5.00 g of NaCl was prepared yesterday. What mass of NaCl is needed for a solution today?")

S(fam, "stock", SMASS, "A stock solution is prepared by dissolving 58.4 g of NaCl in 1.00 L. What mass of NaCl is needed for 250. mL of a 0.200 M solution?", smass("NaCl", 0.200, 250))
N(fam, "stock", MOL, "A solution is made by diluting 10.0 mL of a stock solution containing 11.7 g of NaCl per 100. mL to 500. mL. What is the molarity of the solution?")
N(fam, "stock", MOL, "What is the molarity of a solution prepared from 25.0 mL of a stock that contains 9.80 g of H2SO4, diluted to 250. mL?")
N(fam, "stock", MOL, "A solution is prepared by taking 5.00 g of a stock solution of 20.0% NaCl and adding water to 100. mL. What is the molarity of the solution?")
S(fam, "stock", PHA, "The stock solution is 6.00 M HCl. What is the pH of a solution made from it by dilution to 0.0600 M?", pha(0.0600))
N(fam, "stock", OSM, "What is the osmotic pressure at 298 K of a solution made by diluting 10.0 mL of 1.00 M glucose stock to 100. mL (i = 1)?")
S(fam, "stock", DILC, "A 2.00 M stock solution of KCl is used. A solution is made that contains 25.0 mL of the stock in 250. mL. What is the molarity of the solution?", 2.00 * 25.0 / 250 * 1000)
N(fam, "stock", MOLAL, "A stock solution contains 10.0 g of urea in 100. g of water. What is the molality of a solution made from 20.0 g of the stock and 80.0 g of water?")
N(fam, "stock", FPD, "A stock solution of 1.00 mol/kg glucose is diluted with water. What is the freezing-point depression of the solution (Kf = 1.86 K·kg/mol, i = 1)?")
S(fam, "stock", DILC, "A solution is made by diluting 20.0 mL of a 0.500 M NaCl stock solution to 200. mL. What is its concentration?", 0.500 * 20.0 / 200 * 1000)
N(fam, "stock", PHB, "What is the pH of a solution made from a stock that contains 4.00 g of NaOH in 100. mL, after dilution?")
N(fam, "stock", MOL, "A solution contains 5.00 mL of a stock made by dissolving 20.0 g of NaOH in 100. mL. What is the molarity of the solution if its volume is 50.0 mL?")
S(fam, "stock", MOL, "Our stock solution (2.00 M NaCl) is kept in the fridge. What is the molarity of a solution made by dissolving 2.92 g of NaCl in water to make 100. mL?", molar("NaCl", 2.92, 100))

N(fam, "bench", MOL, "A solution on bench 2 contains 5.85 g of NaCl in 100. mL. What is the molarity of a solution of NaCl on bench 1 that was made up to 250. mL?")
S(fam, "bench", OSM, "The solution in the fridge was made by dissolving 2.00 g of glucose in 50.0 mL; a solution on the shelf contains 0.100 M glucose. What is the osmotic pressure of the solution on the shelf at 25 °C (i = 1)?", osm(1, 0.100, C(25)))
N(fam, "bench", MOL, "The solution at the next station holds 3.00 g of KBr. What is the molarity of a solution at this station whose volume is 150. mL?")
N(fam, "bench", MOLAL, "In the other lab a solution was made with 8.00 g of NaOH. What is the molality of a solution here made with 200. g of water?")
N(fam, "bench", RAO, "A solution in the fume hood contains 10.0 g of C10H8. What is the vapor pressure of a solution on the bench of 100. g of C6H6, if P° = 95.1 mmHg?")
N(fam, "bench", BPE, "Group 3's solution contains 0.500 mol/kg sucrose. What is the boiling-point elevation of a solution made by group 4 (i = 1, Kb = 0.512 K·kg/mol)?")

N(fam, "standard", MOL, "A standard contains 0.100 M KMnO4. What is the molarity of a solution made by dissolving KMnO4 in water to make 250. mL?")
N(fam, "standard", SMASS, "A solution is made to match a standard containing 1.00 g of NaCl in 100. mL. What mass of KCl is needed for 250. mL of the solution?")
N(fam, "standard", MOL, "A calibration standard is prepared by dissolving 0.250 g of KHC8H4O4 in 50.0 mL. What is the molarity of a solution of NaOH of volume 25.0 mL?")
S(fam, "standard", MOL, "A standard of 0.0100 M KCl is on hand. What is the molarity of a solution prepared by dissolving 0.373 g of KCl in water to make 100. mL?", molar("KCl", 0.373, 100))
N(fam, "standard", OSM, "A reference standard of 0.300 M sucrose is used. What is the osmotic pressure of a solution at 37 °C (i = 1)?")
N(fam, "standard", PHA, "The pH standard contains 0.0500 M potassium hydrogen phthalate. What is the pH of a solution made with HCl?")

N(fam, "blank", MOL, "The blank contains 0.500 g of NaCl in 100. mL. What is the molarity of a solution made by dissolving NaCl in water to make 100. mL?")
N(fam, "blank", OSM, "A blank solution of 2.00 g of KNO3 in 100. mL is used. What is the osmotic pressure of a solution at 298 K (i = 2)?")
S(fam, "blank", MOL, "The blank is plain water with 0.10 g of NaCl. What is the molarity of a solution made by dissolving 1.17 g of NaCl in water to make 200. mL?", molar("NaCl", 1.17, 200))
N(fam, "blank", RAO, "The reagent blank has 5.00 g of urea in 100. g of water. What is the vapor pressure of a solution with P°(water) = 23.8 torr?")

S(fam, "solvent", MOLAL, "A solution made with 200. g of water contains 10.0 g of KCl. What is its molality?", molal("KCl", 10.0, 200))
S(fam, "solvent", MOLAL, "What is the molality of a solution made with 100. g of water, if it contains 5.00 g of NaCl?", molal("NaCl", 5.00, 100))
N(fam, "solvent", MOL, "What is the molarity of a solution made by dissolving NaCl in 250. g of water?")
N(fam, "solvent", MOL, "What is the molarity of a solution made with 500. mL of water and 10.0 g of NaCl?")
N(fam, "solvent", MOL, "A solution that contains 150. g of water and 3.00 g of urea (CH4N2O): what is its molarity?")
N(fam, "solvent", RAO, "What is the vapor pressure of a solution made with 100. g of water (P° = 23.8 torr)?")
S(fam, "solvent", MOL, "What is the molarity of a solution made by dissolving 20.0 g of water in ethanol to make 100. mL of solution?", molar("H2O", 20.0, 100))
N(fam, "solvent", MOL, "A solution of 5.00 g of NaCl in 100. mL of water: what is its molarity?")
S(fam, "solvent", MOLAL, "A solution is prepared with 250. g of ethanol (C2H5OH) as the solvent and 12.8 g of C10H8. What is the molality of the solution?", molal("C10H8", 12.8, 250))
N(fam, "solvent", MOLAL, "What is the molality of a solution that contains 46.0 g of C2H5OH?")
N(fam, "solvent", FPD, "A solution contains 500. g of water. Kf = 1.86 K·kg/mol and i = 1. What is its freezing-point depression?")
S(fam, "solvent", RAO, "A solution is made with 90.0 g of water, the solvent, and 18.0 g of glucose (C6H12O6). If pure water has a vapor pressure of 23.8 mmHg, what is the vapor pressure of the solution?", raoult("C6H12O6", 18.0, "H2O", 90.0, 23.8 * TORR))
N(fam, "solvent", OSM, "A solution containing 1.00 L of water is at 25 °C. What is its osmotic pressure (i = 1)?")
S(fam, "solvent", MOLAL, "What is the molality of a solution of 1.00 g of water in 50.0 g of C2H5OH?", molal("H2O", 1.00, 50.0))

N(fam, "container", MOL, "A solution is made in a flask of mass 52.3 g by dissolving NaCl in water to 100. mL. What is the molarity of the solution?")
N(fam, "container", MOL, "A solution made in a 250. mL beaker contains 2.00 g of KCl. What is its molarity?")
S(fam, "container", MOL, "What is the molarity of a solution made by dissolving 1.00 g of NaCl in water in a 100. mL volumetric flask filled to the mark?", molar("NaCl", 1.00, 100))
N(fam, "container", MOL, "A solution containing 3.00 g of glucose sits in a cuvette of volume 3.00 mL. What is the molarity of the solution?")
S(fam, "container", MOLAL, "A solution is prepared in a 50.0 g beaker from 5.00 g of KBr and 100. g of water. What is its molality?", molal("KBr", 5.00, 100))
N(fam, "container", MOLAL, "The flask (mass 120.5 g) holds a solution made by dissolving 2.50 g of sucrose (C12H22O11) in water. What is the molality of the solution?")
N(fam, "container", MOL, "A solution with 4.00 g of NaOH is poured into a 500. mL graduated cylinder. What is the molarity of the solution?")
S(fam, "container", MOL, "A solution that contains 2.34 g of NaCl in 200. mL of solution is kept in a bottle of 350. g. What is the molarity of the solution?", molar("NaCl", 2.34, 200))
N(fam, "container", MOLAL, "A solution made in a crucible of 25.0 g with 1.50 g of KCl: what is its molality?")
N(fam, "container", OSM, "A solution inside a dialysis bag of 2.00 g and 10.0 mL has an osmotic pressure at 25 °C of what (i = 1)?")
S(fam, "container", OSM, "A solution of 0.0250 M glucose (i = 1) is held in a 5.00 g dialysis bag at 25 °C. What is the osmotic pressure of the solution?", osm(1, 0.0250, C(25)))
N(fam, "container", RAO, "A solution in a 75.0 g beaker contains 10.0 g of glucose. If pure water's vapor pressure is 23.8 torr, what is the vapor pressure of the solution?")
N(fam, "container", MOL, "A solution was made by dissolving NaCl in a 1.00 L bottle that weighed 585 g. What is the molarity of the solution?")
S(fam, "container", SMASS, "The 250. mL volumetric flask weighs 85.0 g empty. What mass of NaCl is needed to prepare 250. mL of a 0.100 M solution in it?", smass("NaCl", 0.100, 250))
N(fam, "container", MOL, "A solution made by dissolving KCl in a test tube of 12.5 g has a volume of 10.0 mL. What is its molarity?")
N(fam, "container", PHA, "A solution made in a 100. mL flask with a 0.365 g glass stopper contains HCl. What is the pH of the solution?")

N(fam, "precipitate", MOL, "A solution containing NaCl is treated with excess AgNO3, giving 2.87 g of AgCl precipitate. The solution volume was 50.0 mL. What was the molarity of NaCl in the solution?")
S(fam, "precipitate", MOL, "A solution made by dissolving 5.00 g of BaCl2 in water to 100. mL yields 2.33 g of BaSO4 precipitate when H2SO4 is added. What is the molarity of the BaCl2 solution?", molar("BaCl2", 5.00, 100))
N(fam, "precipitate", MOL, "What is the molarity of a solution that forms 1.17 g of BaSO4 precipitate when mixed with excess BaCl2, if its volume is 25.0 mL?")
N(fam, "precipitate", MOL, "A solution was filtered and the precipitate, 0.500 g of AgCl, was discarded. The filtrate had a volume of 100. mL. What is the molarity of the solution?")
N(fam, "precipitate", MOLAL, "A solution formed 3.00 g of PbI2 solid, which settled out of 200. g of water. What is the molality of the solution?")
N(fam, "precipitate", OSM, "A solution deposits 0.250 g of CaCO3 precipitate from its 50.0 mL. What is its osmotic pressure at 25 °C (i = 2)?")
S(fam, "precipitate", MOL, "A solution is made by dissolving 1.70 g of AgNO3 in water to make 100. mL; later 1.43 g of AgCl precipitates from it. What was the molarity of the solution before the precipitate formed?", molar("AgNO3", 1.70, 100))
N(fam, "precipitate", MOL, "The precipitate from a solution of CaCl2 weighed 1.00 g as CaCO3. What is the molarity of the solution if it was 50.0 mL?")
N(fam, "precipitate", PHB, "A solution deposited 0.580 g of Mg(OH)2 precipitate. What is the pH of the solution if its volume is 1.00 L?")

N(fam, "gas", MOL, "A solution is made by dissolving 2.43 g of Mg in HCl to make 250. mL; 2.24 L of H2 is given off. What is the molarity of MgCl2 in the solution?")
N(fam, "gas", MOL, "A solution of Na2CO3 gives off 0.440 g of CO2 when acid is added. What is the molarity of the solution if its volume is 50.0 mL?")
N(fam, "gas", MOL, "A solution releases 0.0500 mol of O2 when 3.40 g of H2O2 decomposes. What is the molarity of the solution of 100. mL?")
S(fam, "gas", MOL, "A solution made by dissolving 2.12 g of Na2CO3 in water to make 250. mL gives off CO2 when acid is added. What is the molarity of the Na2CO3 solution?", molar("Na2CO3", 2.12, 250))
N(fam, "gas", PHA, "A solution absorbs 0.365 g of HCl gas from a 10.0 L flask. What is the pH of the solution?")
N(fam, "gas", MOLAL, "A solution in 100. g of water gave off 1.76 g of CO2. What is its molality?")
N(fam, "gas", MOL, "When zinc reacts with a solution of HCl, 0.202 g of H2 gas escapes. What is the molarity of the solution of 200. mL?")
N(fam, "gas", OSM, "A solution bubbles off 0.880 g of CO2 at 25 °C. What is the osmotic pressure of the solution (i = 1)?")

# 2. The substance after "solution" is not its solute.
fam = "notsolute"
N(fam, "reagent-added", MOL, "A solution of NaCl is mixed with 2.00 g of AgNO3. What is the molarity of the solution if its volume is 100. mL?")
N(fam, "reagent-added", MOL, "A solution of NaCl with 2.00 g of AgNO3 added has a volume of 100. mL. What is its molarity?")
N(fam, "reagent-added", MOL, "A solution made by adding 1.00 g of zinc to HCl has a volume of 50.0 mL. What is the molarity of the solution?")
N(fam, "reagent-added", PHA, "What is the pH of a solution of HCl into which 0.400 g of NaOH has been stirred, if the volume is 100. mL?")
N(fam, "reagent-added", OSM, "A solution of glucose is treated with 0.500 g of yeast at 30 °C. What is its osmotic pressure (i = 1)?")
N(fam, "reagent-added", MOLAL, "A solution of sucrose in 100. g of water is sweetened further by a catalyst of 0.10 g of invertase. What is its molality?")
N(fam, "reagent-added", MOL, "A solution that reacts with 0.500 g of Na2CO3 has a volume of 25.0 mL. What is its molarity?")
N(fam, "reagent-added", MOL, "What is the molarity of a solution of HCl that is neutralized by 0.424 g of Na2CO3 in 40.0 mL?")
N(fam, "reagent-added", MOL, "A solution made with a drop of indicator and 0.100 g of phenolphthalein in 250. mL contains NaOH. What is its molarity?")
S(fam, "reagent-added", MOL, "A solution made by dissolving 2.92 g of NaCl in water to 100. mL is then titrated with AgNO3. What is the molarity of the NaCl solution?", molar("NaCl", 2.92, 100))

N(fam, "before-after", PHA, "What is the pH of a solution that was 0.10 M HCl before dilution to 500. mL?")
N(fam, "before-after", OSM, "A solution that was 0.250 M NaCl before 50.0 mL of water was added: what is its osmotic pressure at 25 °C (i = 2)?")
N(fam, "before-after", MOL, "A solution that contained 5.00 g of NaCl before half of it was poured out has a volume of 100. mL. What is its molarity?")
N(fam, "before-after", MOLAL, "A solution that had 10.0 g of glucose in it before fermentation has 200. g of water. What is its molality now?")
N(fam, "before-after", MOL, "A solution containing 5.00 g of NaCl loses 20.0 mL of water by evaporation from 120. mL. What is its molarity?")
S(fam, "before-after", MOL, "A solution is made by dissolving 5.85 g of NaCl in water to 250. mL; it is later diluted to 1.00 L. What was the molarity of the solution before dilution?", molar("NaCl", 5.85, 250))
N(fam, "before-after", FPD, "A solution that was 0.500 mol/kg urea before more water was added: what is its freezing-point depression (Kf = 1.86 K·kg/mol, i = 1)?")
N(fam, "before-after", MOL, "A solution of KNO3 that held 10.1 g of the salt at 60 °C has crystals after cooling to 20 °C. Its volume is 50.0 mL. What is its molarity now?")
S(fam, "before-after", DILC, "A solution that was 0.400 M KCl is diluted from 50.0 mL to 200. mL. What is its concentration after dilution?", 0.400 * 50.0 / 200 * 1000)
N(fam, "before-after", PHB, "A solution contained 0.0100 M NaOH until it absorbed CO2 from the air. What is its pH now?")

N(fam, "property", MOLAL, "A solution with a density of 1.05 g/mL contains 2.00 M NaCl. What is its molality?")
S(fam, "property", MOLAL, "A solution with a mass of 105.0 g contains 5.00 g of NaCl. What is its molality?", molal("NaCl", 5.00, 100.0))
N(fam, "property", MOL, "A solution with a mass of 250. g contains 10.0 g of KCl. What is its molarity?")
N(fam, "property", MOL, "A solution with a density of 1.10 g/mL contains 10.0 g of NaOH. What is its molarity?")
S(fam, "property", MOL, "A solution with a volume of 250. mL contains 5.00 g of KCl. What is its molarity?", molar("KCl", 5.00, 250))
N(fam, "property", MOL, "A solution that is 5.00% NaCl by mass: what is its molarity?")
N(fam, "property", MOLAL, "A solution that is 5.00% NaCl by mass: what is its molality?")
N(fam, "property", OSM, "A solution with a freezing point of -0.372 °C contains glucose. What is its osmotic pressure at 25 °C (i = 1)?")
N(fam, "property", MOL, "A solution weighing 50.0 g, including 2.00 g of dissolved NaCl, has what molarity?")
S(fam, "property", OSM, "A solution with a density of 1.02 g/mL contains 0.150 M NaCl (i = 2). What is its osmotic pressure at 25 °C?", osm(2, 0.150, C(25)))
N(fam, "property", RAO, "A solution with a vapor pressure of 22.0 mmHg contains 20.0 g of glucose. What is the vapor pressure of the solution when pure water is 23.8 mmHg?")
N(fam, "property", MOL, "A solution with an absorbance of 0.420 contains 0.500 g of CuSO4. What is its molarity?")

S(fam, "same-as", MOL, "A solution containing the same mass of KCl as the 5.00 g sample of NaCl has a volume of 200. mL. What is its molarity?", molar("KCl", 5.00, 200))
N(fam, "same-as", MOL, "A solution containing the same number of moles as 5.85 g of NaCl, but of KCl, in 100. mL: what is the mass of KCl in it?")
N(fam, "same-as", MOL, "A solution that contains as much sugar as a can of soda (39.0 g) has a volume of 355 mL. What is its molarity?")
N(fam, "same-as", MOLAL, "A solution containing twice the NaCl of a 2.00 g sample dissolved in 100. g of water. What is its molality?")
N(fam, "same-as", OSM, "A solution with the same osmotic pressure as 0.150 M NaCl contains glucose. What is the osmotic pressure of the solution at 37 °C (i = 1)?")
N(fam, "same-as", MOL, "A solution with the concentration of seawater, made with KCl instead of 35.0 g of NaCl per liter, has what molarity?")

N(fam, "impure", MOL, "What is the molarity of a solution that was made from 5.00 g of a 90.0% pure NaOH sample dissolved to 250. mL?")
N(fam, "impure", MOL, "A solution is made by dissolving 5.00 g of a mixture of KNO3 and NaCl in water to 100. mL. What is the molarity of the solution?")
N(fam, "impure", MOL, "What is the molarity of a solution made by dissolving a 0.500 g antacid tablet that is 40.0% CaCO3 in acid to 100. mL?")
N(fam, "impure", MOL, "A solution is made by dissolving 10.0 g of rock salt (92% NaCl) in water to 500. mL. What is its molarity?")
N(fam, "impure", MOLAL, "A solution made with 2.50 g of technical-grade urea in 100. g of water: what is the molality of urea?")
N(fam, "impure", PHB, "A solution made by dissolving 1.00 g of NaOH pellets that have absorbed some water, to 250. mL: what is the pH?")
N(fam, "impure", MOL, "A solution made by dissolving 2.00 g of a salt mixture containing NaCl in 100. mL: what is the molarity of NaCl?")
N(fam, "impure", FPD, "A solution of 5.00 g of sea salt in 100. g of water (Kf = 1.86 K·kg/mol, i = 2): what is its freezing-point depression?")

N(fam, "mixture", MOL, "A solution made by dissolving 2.00 g of NaCl in 50.0 g of a 10.0% sugar solution has a volume of 50.0 mL. What is the molarity of the solution?")
N(fam, "mixture", MOL, "A solution contains 10.0 g of KCl dissolved in 100. mL of a 0.100 M NaCl solution. What is its molarity?")
N(fam, "mixture", OSM, "A solution contains 0.100 M NaCl and 0.100 M glucose at 25 °C. What is its osmotic pressure (i = 2)?")
N(fam, "mixture", MOLAL, "A solution of 2.00 g of NaCl and 3.00 g of KCl in 100. g of water: what is its molality?")
N(fam, "mixture", FPD, "A solution containing 0.100 mol/kg NaCl and 0.200 mol/kg sucrose: what is its freezing-point depression (Kf = 1.86 K·kg/mol)?")
N(fam, "mixture", RAO, "A solution of 10.0 g of glucose and 10.0 g of sucrose in 100. g of water: what is its vapor pressure if P° = 23.8 torr?")
N(fam, "mixture", PHA, "What is the pH of a solution made with 0.365 g of HCl and 0.400 g of NaOH in 1.00 L?")
S(fam, "mixture", MOL, "A solution is made by dissolving 1.17 g of NaCl together with 1.49 g of KCl in water to make 200. mL. What is the molarity of KCl in the solution?", molar("KCl", 1.49, 200))

# 3. Names a word list may lack: unusual substances, trade names, apparatus, places.
fam = "names"
S(fam, "substance", MOL, "What is the molarity of a solution made by dissolving 3.42 g of trehalose (C12H22O11) in water to make 100. mL?", molar("C12H22O11", 3.42, 100))
S(fam, "substance", MOL, "What is the molarity of a solution made by dissolving 3.42 g of trehalose in water to make 100. mL?", molar("C12H22O11", 3.42, 100))
N(fam, "substance", MOL, "A solution containing 2.00 g of Compound Z in 100. mL: what is its molarity?")
S(fam, "substance", MOL, "A solution is made by dissolving 1.00 g of ibuprofen (C13H18O2) in ethanol to 50.0 mL. What is its molarity?", molar("C13H18O2", 1.00, 50.0))
S(fam, "substance", MOL, "What is the molarity of a solution made by dissolving 5.00 g of Epsom salt in water to make 100. mL?", molar("MgSO4·7H2O", 5.00, 100))
S(fam, "substance", MOL, "A solution is made by dissolving 2.00 g of baking soda in water to make 250. mL. What is its molarity?", molar("NaHCO3", 2.00, 250))
S(fam, "substance", MOL, "A solution is made by dissolving 4.00 g of table salt in water to make 500. mL. What is the molarity of the solution?", molar("NaCl", 4.00, 500))
S(fam, "substance", MOL, "What is the molarity of a solution made by dissolving 3.22 g of Glauber's salt in water to make 100. mL?", molar("Na2SO4·10H2O", 3.22, 100))
S(fam, "substance", MOL, "What is the molarity of a solution made by dissolving 2.86 g of washing soda crystals (Na2CO3·10H2O) to make 250. mL?", molar("Na2CO3·10H2O", 2.86, 250))
S(fam, "substance", MOL, "A solution contains 0.500 g of acetaminophen (C8H9NO2) in 25.0 mL of solution. What is its molarity?", molar("C8H9NO2", 0.500, 25.0))
S(fam, "substance", OSM, "A solution is made by dissolving 0.194 g of caffeine (C8H10N4O2) in water to make 100. mL at 25 °C (i = 1). What is its osmotic pressure?", osm(1, molar("C8H10N4O2", 0.194, 100) / 1000, C(25)))
S(fam, "substance", MOLAL, "What is the molality of a solution of 15.2 g of xylitol (C5H12O5) in 200. g of water?", molal("C5H12O5", 15.2, 200))
S(fam, "substance", MOLAL, "What is the molality of a solution of 15.2 g of xylitol in 200. g of water, if xylitol is a sugar alcohol?", molal("C5H12O5", 15.2, 200))
N(fam, "substance", MOL, "A solution made by dissolving 2.00 g of brine in water to 100. mL: what is its molarity?")
N(fam, "substance", MOL, "A solution made by dissolving 1.50 g of 'Reagent 7' in 50.0 mL of solution: what is its molarity?")
S(fam, "substance", SMASS, "What mass of KHP (KHC8H4O4) is needed to prepare 250. mL of a 0.100 M solution?", smass("KHC8H4O4", 0.100, 250))
N(fam, "substance", MOL, "A solution containing 3.00 g of dextran in 100. mL: what is its molarity?")
S(fam, "substance", FPD, "A solution of 9.20 g of glycerine (C3H8O3) in 100. g of water has i = 1 and Kf = 1.86 K·kg/mol. By how much is its freezing point lowered?", 1.86 * molal("C3H8O3", 9.20, 100))
S(fam, "substance", PHB, "A solution made by dissolving 0.200 g of lye (NaOH) in water to 500. mL: what is its pH?", phb(molar("NaOH", 0.200, 500) / 1000))
N(fam, "substance", MOL, "A solution made by dissolving 1.00 g of humic acid in water to 100. mL: what is its molarity?")
S(fam, "substance", RAO, "What is the vapor pressure of a solution of 18.2 g of sorbitol (C6H14O6) in 180. g of water, if pure water has a vapor pressure of 23.8 torr?", raoult("C6H14O6", 18.2, "H2O", 180, 23.8 * TORR))
N(fam, "substance", MOL, "What is the molarity of a solution made by dissolving 4.00 g of a white powder in water to make 100. mL?")
S(fam, "substance", MOL, "A solution is made by dissolving 6.00 g of blue vitriol (CuSO4·5H2O) in water to make 200. mL. What is the molarity of the solution?", molar("CuSO4·5H2O", 6.00, 200))
N(fam, "substance", MOL, "A solution containing 0.750 g of insulin in 10.0 mL: what is its molarity?")

S(fam, "apparatus", MOL, "A solution is made in a Schlenk flask of 85.2 g by dissolving 1.20 g of LiCl in THF to 25.0 mL. What is its molarity?", molar("LiCl", 1.20, 25.0))
N(fam, "apparatus", MOL, "A solution in a burette of 45.0 g contains NaOH. What is its molarity if it fills 50.0 mL?")
N(fam, "apparatus", MOLAL, "A solution made in a Dewar of 300. g with 5.00 g of KNO3: what is its molality?")
N(fam, "apparatus", MOL, "A solution in a carboy of 20.0 kg holds 500. g of NaCl. What is its molarity?")
N(fam, "apparatus", MOLAL, "A solution made on a watch glass of 10.0 g with 0.500 g of NaCl: what is its molality?")
N(fam, "apparatus", MOL, "A solution drawn into a 25.0 mL pipette contains NaCl. What is its molarity if the pipette's bulb holds 2.00 g of it?")
N(fam, "apparatus", MOL, "A solution is prepared in an Erlenmeyer of 150. g with 4.00 g of KBr. What is its molarity?")
S(fam, "apparatus", MOL, "A solution is prepared in an Erlenmeyer of 150. g by dissolving 4.00 g of KBr in water to make 125 mL. What is its molarity?", molar("KBr", 4.00, 125))
N(fam, "apparatus", MOLAL, "A solution made in a separatory funnel of 180. g with 20.0 g of I2: what is its molality?")
N(fam, "apparatus", OSM, "A solution inside an osmometer cell of 2.50 mL at 25 °C contains 0.0100 g of protein. What is its osmotic pressure (i = 1)?")
N(fam, "apparatus", MOL, "A solution made by dissolving KCl in a 100. mL round-bottom flask weighing 58.0 g: what is its molarity?")
N(fam, "apparatus", MOLAL, "A solution prepared in a mortar of 400. g with 3.00 g of urea: what is its molality?")
S(fam, "apparatus", MOLAL, "A solution made in a 120. g Thiele tube from 0.500 g of C10H8 and 20.0 g of C6H6: what is its molality?", molal("C10H8", 0.500, 20.0))
N(fam, "apparatus", FPD, "A solution in a Beckmann apparatus of 95.0 g contains urea. What is its freezing-point depression (Kf = 1.86 K·kg/mol, i = 1)?")

N(fam, "place", MOL, "A solution made at the Halden lab with 2.00 g of a salt: what is its molarity if its volume is 100. mL?")
N(fam, "place", MOL, "A solution made in the Dead Sea region contains 340. g of salt per liter. What is its molarity?")
S(fam, "place", MOL, "A solution made in Room 204 by dissolving 2.00 g of NaCl in water to make 100. mL: what is its molarity?", molar("NaCl", 2.00, 100))
N(fam, "place", OSM, "A solution at the Mauna Kea station at 4200 m contains sugar. What is its osmotic pressure at 10 °C (i = 1)?")
N(fam, "place", RAO, "A solution made at sea level with 10.0 g of glucose: what is its vapor pressure if P° = 23.8 torr?")
S(fam, "place", MOLAL, "At the field station on Lake Vostok, a solution is made by dissolving 4.00 g of NaCl in 250. g of water. What is its molality?", molal("NaCl", 4.00, 250))
N(fam, "place", MOL, "A solution from Well 12 contains 1.20 g of dissolved solids in 500. mL. What is its molarity?")
N(fam, "place", MOLAL, "A solution made in Greenhouse B with 3.00 g of fertilizer in 1.00 kg of water: what is its molality?")

# 4. Each value written with another thing, in many clause forms.
fam = "clause"
N(fam, "if", MOL, "What is the molarity of a solution made by dissolving NaCl in water to make 250. mL, if 5.00 g of KCl is also weighed out?")
S(fam, "if", MOL, "What is the molarity of a solution made by dissolving 5.85 g of NaCl in water to make 500. mL, if the beaker weighs 45.0 g?", molar("NaCl", 5.85, 500))
N(fam, "if", MOLAL, "What is the molality of a solution of KBr in 200. g of water if the stock bottle held 10.0 g of KBr?")
N(fam, "if", MOL, "If the flask weighs 60.0 g, what is the molarity of a solution made by dissolving NaCl to 100. mL?")
S(fam, "if", OSM, "What is the osmotic pressure of a solution containing 0.100 M glucose (i = 1) at 25 °C, if a second solution contains 0.200 M NaCl?", osm(1, 0.100, C(25)))
N(fam, "if", FPD, "What is the freezing-point depression of a solution of glucose in water (Kf = 1.86 K·kg/mol, i = 1) if 0.500 mol/kg is the molality of the stock?")

N(fam, "when", MOL, "What is the molarity of a solution of NaCl (250. mL) when 2.00 g of AgNO3 has been added?")
S(fam, "when", MOL, "What is the molarity of a solution made by dissolving 2.00 g of NaOH in water to make 250. mL, when the empty flask weighed 80.0 g?", molar("NaOH", 2.00, 250))
N(fam, "when", MOLAL, "When 12.0 g of ice was removed, what is the molality of a solution of NaCl in water?")
N(fam, "when", MOL, "When the student weighed 4.00 g of the beaker, what was the molarity of a solution of KCl in 100. mL?")
N(fam, "when", PHA, "When 0.365 g of HCl escaped as gas, what was the pH of the solution?")

N(fam, "given-that", MOL, "What is the molarity of a solution of KCl in 200. mL, given that the weighing boat holds 3.00 g?")
S(fam, "given-that", MOL, "Given that the watch glass has a mass of 25.0 g, what is the molarity of a solution made by dissolving 1.50 g of KCl in water to make 50.0 mL?", molar("KCl", 1.50, 50.0))
N(fam, "given-that", MOLAL, "Given that the stock holds 20.0 g of glucose, what is the molality of a solution of glucose in 100. g of water?")
N(fam, "given-that", OSM, "What is the osmotic pressure of a solution at 25 °C (i = 1), given that 0.100 M is the concentration of the blank?")

N(fam, "bracket-m", MOL, "What is the molarity of a solution made by dissolving NaCl in water to make 250. mL (m = 5.00 g, KCl)?")
N(fam, "bracket-m", MOLAL, "What is the molality of a solution of NaCl in 200. g of water (m = 3.00 g, KBr)?")
S(fam, "bracket-m", MOL, "What is the molarity of a solution made by dissolving 2.00 g of NaCl in water to make 100. mL (m = 3.00 g, KCl in the other flask)?", molar("NaCl", 2.00, 100))
N(fam, "bracket-m", OSM, "What is the osmotic pressure of a solution of glucose at 25 °C (c = 0.200 M, sucrose; i = 1)?")

N(fam, "bracket-owner", MOL, "What is the molarity of a solution of NaCl made to 250. mL (2.00 g [KBr])?")
N(fam, "bracket-owner", MOLAL, "A solution of KCl is made in 100. g of water (1.50 g [KBr]). What is its molality?")
S(fam, "bracket-owner", MOL, "A solution is made by dissolving 1.19 g of KBr in water to make 100. mL (2.00 g [NaCl] is in the other beaker). What is the molarity of the solution?", molar("KBr", 1.19, 100))
N(fam, "bracket-owner", FPD, "What is the freezing-point depression of a solution of urea (0.300 mol/kg [sucrose], Kf = 1.86 K·kg/mol, i = 1)?")

N(fam, "owner-after", MOL, "What is the molarity of a solution made by dissolving sodium chloride to 500. mL? 5.85 g is the mass of the weighing boat.")
N(fam, "owner-after", MOLAL, "What is the molality of a solution of sucrose in water? 250. g is the water's mass and 10.0 g is the mass of the stirring bar.")
S(fam, "owner-after", MOL, "What is the molarity of a solution made by dissolving 4.50 g of glucose (C6H12O6) in water to make 250. mL? 12.0 g is the mass of the stopper.", molar("C6H12O6", 4.50, 250))
N(fam, "owner-after", OSM, "What is the osmotic pressure of a solution at 25 °C (i = 1)? 0.100 M was the stock's concentration.")
N(fam, "owner-after", MOL, "A solution was made to 100. mL with 3.00 g, the mass of the filter paper. What is its molarity?")

N(fam, "label", MOL, "Sample B: 2.00 g of NaCl, 100. mL. What is the molarity of a solution made to 250. mL?")
S(fam, "label", MOL, "Sample A: 5.00 g of NaCl in 250. mL of solution. Sample B: 2.00 g of KCl. What is the molarity of sample A?", molar("NaCl", 5.00, 250))
N(fam, "label", MOLAL, "Flask 1: 3.00 g of urea. Flask 2: 100. g of water. What is the molality of a solution?")
N(fam, "label", OSM, "Tube 3 - 0.150 M NaCl. What is the osmotic pressure of a solution at 37 °C (i = 2)?")
N(fam, "label", RAO, "Beaker X: 20.0 g of glucose. What is the vapor pressure of a solution of 100. g of water, P° = 23.8 mmHg?")

N(fam, "note", MOL, "What is the molarity of a solution made by dissolving KCl in water to make 100. mL? Note: the 4.00 g refers to the flask's stopper.")
S(fam, "note", MOL, "What is the molarity of a solution made by dissolving 4.00 g of KCl in water to make 100. mL? Note: the stopper weighs 8.00 g.", molar("KCl", 4.00, 100))
N(fam, "note", MOLAL, "Find the molality of a solution in 200. g of water. (Note: 5.00 g of NaCl was spilled before mixing.)")
N(fam, "note", OSM, "What is the osmotic pressure of a solution at 25 °C (i = 1)? NB: 0.0500 M is the rinse water's concentration.")

N(fam, "possessive-other", OSM, "What is the osmotic pressure of a solution of glucose at 25 °C (i = 1) with sucrose's concentration of 0.100 M?")
N(fam, "possessive-other", MOL, "What is the molarity of a solution of NaCl in 100. mL, using KCl's mass of 2.00 g?")
N(fam, "possessive-other", MOLAL, "What is the molality of a solution of urea in 150. g of water, with the beaker's 4.00 g?")
S(fam, "possessive-other", MOL, "A solution is made by dissolving 2.98 g of KCl in water to make 200. mL; the balance's 0.01 g error is ignored. What is its molarity?", molar("KCl", 2.98, 200))
N(fam, "possessive-other", FPD, "What is the freezing-point depression of a solution (Kf = 1.86 K·kg/mol, i = 1), with the stock's molality of 0.400 mol/kg?")

N(fam, "relative", MOL, "What is the molarity of a solution of NaCl in 100. mL, made in the flask that contains 3.00 g of KCl residue?")
N(fam, "relative", MOL, "A solution, which the student who weighed 2.00 g of KBr prepared, has a volume of 100. mL. What is its molarity?")
S(fam, "relative", MOL, "A solution that contains 2.00 g of NaCl in 100. mL of solution was made by the student who also weighed 5.00 g of KBr. What is the molarity of the solution?", molar("NaCl", 2.00, 100))
N(fam, "relative", MOLAL, "What is the molality of a solution that was poured into the beaker which holds 50.0 g of water?")
N(fam, "relative", OSM, "A solution of sucrose, which was prepared next to the 0.200 M NaCl, is at 25 °C. What is its osmotic pressure (i = 1)?")

N(fam, "for", MOL, "For the 2.00 g of KCl in the first beaker, what is the molarity of a solution of NaCl of volume 100. mL?")
N(fam, "from", MOL, "From a bag of 1.00 kg of NaCl, a solution is made to 250. mL. What is its molarity?")
S(fam, "from", MOL, "From a 500. g bottle of NaCl, 2.50 g is dissolved in water to make a solution of 100. mL. What is the molarity of the solution?", molar("NaCl", 2.50, 100))
N(fam, "from", MOLAL, "A solution made with NaCl from a 454 g box and 100. g of water: what is its molality?")
N(fam, "instead", MOL, "A solution made with KCl instead of the 5.00 g of NaCl in 100. mL: what is its molarity?")
N(fam, "instead", OSM, "A solution of glucose, rather than the 0.100 M NaCl, at 25 °C: what is its osmotic pressure (i = 1)?")
N(fam, "unlike", MOL, "Unlike the 3.00 g sample of KCl, a solution of NaCl is made to 100. mL. What is its molarity?")
N(fam, "compared", MOLAL, "Compared with 5.00 g of glucose in 100. g of water, what is the molality of a solution of sucrose in 100. g of water?")
N(fam, "whereas", MOL, "Whereas the first beaker had 2.00 g of NaCl, a solution of KCl was made to 100. mL. What is its molarity?")
S(fam, "whereas", MOL, "Whereas the first beaker had 2.00 g of NaCl, a solution was made by dissolving 1.49 g of KCl in water to make 100. mL. What is the molarity of the solution?", molar("KCl", 1.49, 100))
N(fam, "except", MOL, "A solution has everything the 2.00 g NaCl sample has except the NaCl. Its volume is 100. mL. What is its molarity?")
N(fam, "suppose", MOL, "Suppose a beaker contains 2.00 g of NaCl. What is the molarity of a solution of KCl of volume 100. mL?")
N(fam, "assume", MOLAL, "Assume the stock contains 10.0 g of urea. What is the molality of a solution of urea in 100. g of water?")
N(fam, "apposition", MOL, "What is the molarity of a solution of KCl in 100. mL, the other sample, 2.00 g of NaCl, being set aside?")
N(fam, "semicolon", MOL, "The beaker: 2.00 g of NaCl; the solution: KCl in 100. mL. What is the molarity of the solution?")
S(fam, "semicolon", MOL, "The beaker: 48.0 g; the solution: 1.00 g of NaCl in 50.0 mL of solution. What is the molarity of the solution?", molar("NaCl", 1.00, 50.0))
N(fam, "table", MOL, "Mass of NaCl in sample 1: 2.00 g. Mass of KCl in sample 2: 3.00 g. Volume of a solution: 100. mL. What is its molarity?")
N(fam, "whose", MOL, "A solution of NaCl, whose container's mass is 5.00 g, has a volume of 100. mL. What is its molarity?")
N(fam, "where", MOLAL, "A solution is made in a beaker where 4.00 g of KCl had been spilled earlier, using 100. g of water. What is its molality?")
N(fam, "parenthetical", MOL, "A solution (the flask, 2.00 g of NaCl heavier than before, sits on the balance) has a volume of 100. mL. What is its molarity?")
N(fam, "ratio", MOL, "A solution has half as much NaCl as the 5.00 g sample and a volume of 100. mL. What is its molarity?")
N(fam, "unless", MOL, "What is the molarity of a solution of NaCl in 100. mL, unless the 2.00 g of KCl was used instead?")
N(fam, "before-clause", MOL, "Before 2.00 g of KCl was added to the other beaker, a solution of NaCl was made to 100. mL. What is its molarity?")
S(fam, "after-clause", MOL, "After the 25.0 g beaker was dried, a solution was made in it by dissolving 0.585 g of NaCl in water to make 50.0 mL. What is the molarity of the solution?", molar("NaCl", 0.585, 50.0))
N(fam, "per", MOL, "A solution costs 2.00 g of NaCl per student. What is its molarity if each student makes 100. mL of KCl solution?")
N(fam, "with-other", MOL, "What is the molarity of a solution with the stopper of 5.00 g and 100. mL of solution?")
N(fam, "with-other", MOLAL, "What is the molality of a solution with a 3.00 g stir bar and 100. g of water?")
S(fam, "with-other", MOL, "What is the molarity of a solution with 2.00 g of NaCl in 100. mL of solution and a 3.00 g stir bar in it?", molar("NaCl", 2.00, 100))
N(fam, "measured-on", MOL, "A solution's NaCl was weighed on a balance whose pan is 5.00 g. The volume is 100. mL. What is its molarity?")
N(fam, "of-other", MOL, "What is the molarity of a solution of the 2.00 g of KCl's neighbour, NaCl, in 100. mL?")
N(fam, "question-of-other", MOL, "A solution is made by dissolving 2.00 g of NaCl in water to make 100. mL. What is the molarity of the KCl?")
N(fam, "question-of-other", MOLAL, "A solution is made by dissolving 5.00 g of glucose in 100. g of water. What is the molality of the sucrose solution?")
N(fam, "question-of-other", OSM, "A solution contains 0.100 M NaCl (i = 2) at 25 °C. What is the osmotic pressure of the glucose solution?")

# 5. Family-spread traps: the same kinds of owner in the other capabilities the reading touches.
fam = "family"
N(fam, "freezing-flask", FPD, "A solution made in a 150. g flask with 5.00 g of NaCl has Kf = 1.86 K·kg/mol and i = 2. What is its freezing-point depression?")
S(fam, "freezing-flask", FPD, "A solution made in a 150. g flask by dissolving 5.00 g of NaCl in 100. g of water has Kf = 1.86 K·kg/mol and i = 2. What is its freezing-point depression?", 2 * 1.86 * molal("NaCl", 5.00, 100))
N(fam, "freezing-ice", FPD, "A solution containing 25.0 g of ice and urea: what is its freezing-point depression (Kf = 1.86 K·kg/mol, i = 1)?")
N(fam, "boiling-solvent", BPE, "A solution that contains 200. g of water boils higher than pure water. What is the boiling-point elevation (Kb = 0.512 K·kg/mol, i = 1)?")
S(fam, "boiling-solvent", BPE, "A solution that contains 200. g of water and 9.00 g of glucose (C6H12O6) boils higher than pure water. What is the boiling-point elevation (Kb = 0.512 K·kg/mol, i = 1)?", 0.512 * molal("C6H12O6", 9.00, 200))
N(fam, "boiling-chip", BPE, "A solution with 2.00 g of boiling chips in 100. g of water: what is its boiling-point elevation (Kb = 0.512 K·kg/mol, i = 1)?")
N(fam, "osmotic-membrane", OSM, "A solution behind a membrane of 0.500 g at 25 °C: what is its osmotic pressure (i = 1)?")
N(fam, "osmotic-mass-only", OSM, "A solution containing 1.80 g of glucose at 25 °C: what is its osmotic pressure (i = 1)?")
S(fam, "osmotic-mass", OSM, "A solution containing 1.80 g of glucose (C6H12O6) in 250. mL of solution at 25 °C: what is its osmotic pressure (i = 1)?", osm(1, molar("C6H12O6", 1.80, 250) / 1000, C(25)))
N(fam, "raoult-vessel", RAO, "A solution in a 200. g beaker contains 20.0 g of glucose (C6H12O6). What is its vapor pressure if P°(water) = 23.8 torr?")
N(fam, "raoult-vapor", RAO, "A solution of sucrose gave off 2.00 g of water vapor from 100. g of water. What is its vapor pressure if P° = 23.8 torr?")
S(fam, "raoult-vessel", RAO, "A solution in a 200. g beaker contains 20.0 g of glucose (C6H12O6) in 180. g of water. What is its vapor pressure if P°(water) = 23.8 torr?", raoult("C6H12O6", 20.0, "H2O", 180, 23.8 * TORR))
N(fam, "dilution-mass", DILC, "A solution is made by diluting 5.00 g of 6.00 M HCl to 100. mL. What is its concentration?")
N(fam, "dilution-water", DILC, "A solution is made by adding 100. mL of water to 0.500 M NaCl. What is its concentration?")
S(fam, "dilution-water", DILC, "A solution is made by adding water to 25.0 mL of 0.500 M NaCl until the volume is 125 mL. What is its concentration?", 0.500 * 25.0 / 125 * 1000)
N(fam, "dilution-added", DILC, "A solution is made by adding 75.0 mL of water to 25.0 mL of 2.00 M KCl in a 150. mL beaker. What is the concentration?")
N(fam, "ph-other", PHA, "A solution is made by dissolving HCl in water to make 1.00 L, in a flask that contains 0.365 g of NaOH residue. What is its pH?")
S(fam, "ph-other", PHA, "A solution is made by dissolving 0.365 g of HCl in water to make 1.00 L in a 400. g flask. What is its pH?", pha(molar("HCl", 0.365, 1000) / 1000))
N(fam, "ph-salt", PHA, "A solution is made by dissolving 0.585 g of NaCl in 1.00 L of HCl solution. What is its pH?")
N(fam, "ph-base-other", PHB, "A solution of NaOH is made in a 100. mL flask with 0.400 g of KCl. What is its pH?")
N(fam, "molality-volume", MOLAL, "What is the molality of a solution made by dissolving 5.00 g of NaCl in 100. mL of solution?")
N(fam, "molarity-mass", MOL, "What is the molarity of a solution made by dissolving 5.00 g of NaCl in 100. g of water?")
N(fam, "solute-mass-other", SMASS, "What mass of NaCl is needed to prepare a solution in a 250. mL beaker of 90.0 g?")
S(fam, "solute-mass-other", SMASS, "What mass of KCl is needed to prepare 250. mL of a 0.200 M solution in a beaker of 90.0 g?", smass("KCl", 0.200, 250))
N(fam, "solute-mass-owner", SMASS, "What mass of KCl is needed to prepare a solution containing 0.200 M NaCl in 250. mL?")
N(fam, "molar-mass-other", MMF, "A solution made in a 40.0 g tube freezes 0.500 K low in 25.0 g of water (Kf = 1.86 K·kg/mol, i = 1). What is the molar mass of the solute?")
N(fam, "mole-fraction-other", XF, "A solution made with 18.0 g of C6H12O6 in a 90.0 g beaker: what is the mole fraction of the solute?")

out = os.environ["BLIND_SOLUTIONS_RAW"]
with open(out, "w", encoding="utf-8") as f:
    for r in rows:
        f.write(json.dumps(r, ensure_ascii=False) + "\n")

plain = sum(r["group"].startswith("plain") for r in rows)
solved = sum(r["group"].endswith("-solved") for r in rows)
print(f"{len(rows)} rows: {plain} plain, {len(rows) - plain} traps ({solved} with an answerable meaning)")
