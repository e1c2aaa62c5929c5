#!/usr/bin/env python3
"""Writes the raw rows of reader_blind_verbs.jsonl to $BLIND_VERBS_RAW (gen_reader_blind_verbs.py
runs it): questions with a past-form verb or "did" in the asking sentence.

Values are SI (J, K, Pa, m^3, mol, kg, mol/m^3, s) computed from the numbers written in each
question.  Constants checked against the question probe's answers to plain examples:
R = 8.314462618, F = 96485.33212, atm = 101325 Pa, torr = 101325/760 Pa,
mmHg = 133.322387415 Pa, atomic weights H 1.008 C 12.011 N 14.007 O 15.999 Na 22.990
Cl 35.453 Cu 63.546 Ni 58.693 Ag 107.868; the hydrogen-line constant 1.0967758340277e7 m^-1
was taken from the question probe's 3 -> 2 answer.
Heat sign: q = m c (T2 - T1); heat released or lost is negative (the question probe answers
"How much heat is released when 50.0 g of water cools from 80.0 to 20.0 °C" with -12552 J).
heat_from_reaction_mass "released" questions use its positive heat_released output.
"""
import json
import math
import os
import re

R = 8.314462618
F = 96485.33212
ATM = 101325.0
TORR = 101325.0 / 760.0
MMHG = 133.322387415
RH = 1.0967758340277e7
AW = {"H": 1.008, "C": 12.011, "N": 14.007, "O": 15.999, "Na": 22.990, "Cl": 35.453,
      "Cu": 63.546, "Ni": 58.693, "Ag": 107.868, "K": 39.098}

UNITS = {
    "atm": ATM, "kPa": 1e3, "Pa": 1.0, "mmHg": MMHG, "torr": TORR, "bar": 1e5,
    "L": 1e-3, "mL": 1e-6, "g": 1e-3, "kg": 1.0, "M": 1e3, "mol": 1.0,
    "s^-1": 1.0, "s": 1.0, "min": 60.0, "J/(g·°C)": 1e3, "J/(g·K)": 1e3, "J/(kg·K)": 1.0,
    "kJ/mol": 1e3, "J": 1.0, "A": 1.0, "M/s": 1e3, "M^-1 s^-1": 1e-3, "K": 1.0,
}


def si(text):
    """'1.50 atm' -> Pa, '25.0 °C' -> K, '0.015 s^-1' -> 1/s ..."""
    num, unit = text.split(" ", 1)
    x = float(num)
    if unit == "°C":
        return x + 273.15
    return x * UNITS[unit]


def mm(formula):
    total = 0.0
    for el, n in re.findall(r"([A-Z][a-z]?)(\d*)", formula):
        total += AW[el] * (int(n) if n else 1)
    return total / 1000.0  # kg/mol


rows = []


def add(q, key, output, value, outcome, group):
    rows.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome,
                 "group": group})


def P(q, key, output, value, fam):
    add(q, key, output, value, "SOLVED", "plain:" + fam)


def N(q, key, fam, form):
    add(q, key, None, None, "NEEDS_INPUT", f"trap:{fam}:{form}")


def B(q, key, output, value, fam, form):
    add(q, key, output, value, "SOLVED", f"trap:{fam}:{form}:both")


def heat(m, c, t1, t2):
    return si(m) * si(c) * (si(t2) - si(t1))


# ---------------------------------------------------------------- plain: heat from a temperature change
CAL = "calorimetry_heat"
JG = "J/(g·°C)"
plain_heat = [
    ("How much heat does {m} of {s} absorb when warmed from {a} to {b} (c = {c})?", "water", "50.0 g", "4.184", "20.0 °C", "30.0 °C"),
    ("How much heat does {m} of {s} absorb when heated from {a} to {b}? The specific heat of {s} is {c}.", "iron", "25.0 g", "0.449", "20.0 °C", "80.0 °C"),
    ("When heated from {a} to {b}, how much heat does a {m} sample of {s} absorb (c = {c})?", "copper", "40.0 g", "0.385", "21.0 °C", "99.0 °C"),
    ("How much heat did {m} of {s} absorb when it was warmed from {a} to {b}? (c = {c})", "water", "75.0 g", "4.184", "22.5 °C", "61.0 °C"),
    ("A {m} block of {s} (c = {c}) is heated from {a} to {b}. How much heat did the block absorb?", "aluminium", "30.0 g", "0.897", "20.0 °C", "65.0 °C"),
    ("How much heat is needed if {m} of {s} is warmed from {a} to {b}? Use c = {c}.", "water", "125 g", "4.184", "18.0 °C", "45.0 °C"),
    ("How much energy does {m} of {s} take up as it is heated from {a} to {b} (specific heat {c})?", "ethanol", "80.0 g", "2.44", "10.0 °C", "40.0 °C"),
    ("The specific heat of {s} is {c}. How much heat is absorbed by {m} of {s} when heated from {a} to {b}?", "lead", "500. g", "0.128", "18.0 °C", "110.0 °C"),
    ("How much heat is required for {m} of {s} to be warmed from {a} to {b}, given c = {c}?", "water", "200. g", "4.184", "15.0 °C", "85.0 °C"),
    ("{m} of {s} was heated from {a} to {b}. How much heat did it absorb? (c = {c})", "silver", "60.0 g", "0.235", "20.0 °C", "95.0 °C"),
    ("How many joules does {m} of {s} absorb once heated from {a} to {b} (c = {c})?", "glass", "150 g", "0.84", "22.0 °C", "97.5 °C"),
    ("How much heat did {m} of {s} absorb as it warmed from {a} to {b}, if c = {c}?", "water", "35.0 g", "4.184", "25.0 °C", "37.0 °C"),
    ("If {m} of {s} is heated from {a} to {b}, how much heat is absorbed? c = {c}.", "copper", "12.5 g", "0.385", "25.0 °C", "150.0 °C"),
    ("How much heat does a {m} {s} block absorb when heated from {a} to {b} (c = {c})?", "iron", "1.20 kg", "0.449", "20.0 °C", "45.0 °C"),
    ("How much heat did the {s} absorb? A {m} sample of {s} (c = {c}) was warmed from {a} to {b}.", "granite", "250 g", "0.79", "15.0 °C", "40.0 °C"),
    ("How much heat does {m} of {s} absorb when heated from {a} to {b} (c = {c})?", "water", "100.0 g", "4.184 J/(g·K)", "293.0 K", "313.0 K"),
    ("What quantity of heat is absorbed when {m} of {s} is warmed from {a} to {b}? (c = {c})", "gold", "45.0 g", "0.129", "25.0 °C", "85.0 °C"),
    ("After being heated from {a} to {b}, how much heat has {m} of {s} absorbed (c = {c})?", "water", "60.0 g", "4.184", "12.0 °C", "52.0 °C"),
    ("How much heat did it take to warm {m} of {s} from {a} to {b} if c = {c}?", "water", "250. g", "4.184", "20.0 °C", "95.0 °C"),
    ("Calculate the heat absorbed by {m} of {s} when warmed from {a} to {b} (c = {c}).", "aluminum", "85.0 g", "0.900", "19.0 °C", "47.0 °C"),
    ("How much heat does {m} of {s} with a specific heat of {c} absorb when it is heated from {a} to {b}?", "nickel", "70.0 g", "0.444", "24.0 °C", "88.0 °C"),
    ("A sample of {m} of {s} is warmed from {a} to {b}. Given that its specific heat is {c}, how much heat did it absorb?", "water", "500. g", "4.184", "20.0 °C", "37.0 °C"),
    ("How much heat is absorbed when a {m} {s} pan (c = {c}) is heated from {a} to {b}?", "iron", "850 g", "0.449", "22.0 °C", "180.0 °C"),
    ("How much heat in joules did {m} of {s} gain when heated from {a} to {b} (c = {c})?", "brass", "90.0 g", "0.380", "20.0 °C", "70.0 °C"),
    ("How much heat does {m} of {s} absorb when heated from {a} to {b} (c = {c})?", "water", "2.00 kg", "4184 J/(kg·K)", "15.0 °C", "60.0 °C"),
    # cooling: q is negative
    ("How much heat does {m} of {s} release when cooled from {a} to {b} (c = {c})?", "water", "50.0 g", "4.184", "80.0 °C", "20.0 °C"),
    ("How much heat did {m} of {s} give off when it was cooled from {a} to {b}? c = {c}.", "iron", "100.0 g", "0.449", "95.0 °C", "25.0 °C"),
    ("When cooled from {a} to {b}, how much heat does {m} of {s} lose (c = {c})?", "copper", "65.0 g", "0.385", "150.0 °C", "30.0 °C"),
    ("A {m} piece of {s} (c = {c}) is cooled from {a} to {b}. How much heat did it lose?", "aluminium", "22.0 g", "0.897", "88.0 °C", "21.0 °C"),
    ("How much heat is released by {m} of {s} after being cooled from {a} to {b} (c = {c})?", "water", "150. g", "4.184", "65.0 °C", "18.0 °C"),
    ("How much heat must be removed from {m} of {s} if it is cooled from {a} to {b}? (c = {c})", "water", "400. g", "4.184", "30.0 °C", "4.0 °C"),
    ("How much heat did {m} of {s} release as it cooled from {a} to {b}, given c = {c}?", "lead", "300. g", "0.128", "210.0 °C", "25.0 °C"),
    ("If {m} of {s} is cooled from {a} to {b}, how much heat is released? Its specific heat is {c}.", "glass", "180 g", "0.84", "95.0 °C", "30.0 °C"),
    ("How much heat does {m} of {s} lose when cooled from {a} to {b} (c = {c})?", "silver", "40.0 g", "0.235 J/(g·K)", "373.0 K", "298.0 K"),
    ("{m} of {s} (c = {c}) was cooled from {a} to {b}. How much heat did the {s} give up?", "water", "90.0 g", "4.184", "70.0 °C", "35.0 °C"),
    ("Once cooled from {a} to {b}, how much heat has {m} of {s} released (c = {c})?", "water", "20.0 g", "4.184", "45.0 °C", "25.0 °C"),
    ("How much heat is given off when {m} of {s} is cooled from {a} to {b} (c = {c})?", "iron", "45.0 g", "0.449", "300. °C", "25.0 °C"),
    ("How much heat did a {m} {s} ring lose when cooled from {a} to {b} (c = {c})?", "gold", "8.50 g", "0.129", "37.0 °C", "15.0 °C"),
    ("What amount of heat does {m} of {s} release when it is cooled from {a} to {b} (c = {c})?", "ethanol", "120 g", "2.44", "45.0 °C", "5.0 °C"),
    ("How much heat did the {s} lose? {m} of {s} (c = {c}) was cooled from {a} to {b}.", "water", "300. g", "4.184", "85.0 °C", "40.0 °C"),
    ("Find the heat released when {m} of {s} is cooled from {a} to {b} (c = {c}).", "copper", "250 g", "0.385", "98.0 °C", "22.0 °C"),
]
for t, s, m, c, a, b in plain_heat:
    if " " not in c:
        c = c + " " + JG
    q = t.format(m=m, s=s, c=c, a=a, b=b)
    q = q[0].upper() + q[1:]
    P(q, CAL, "q", heat(m, c, a, b), "heat")

# ---------------------------------------------------------------- plain: reaction heat
ENC = "enthalpy_from_calorimetry"


def dh_cal(m, c, a, b, n):
    return -heat(m, c, a, b) / float(n.split()[0])


for q, m, c, a, b, n in [
    ("In a coffee-cup calorimeter, 100.0 g of solution warmed from 22.0 °C to 28.8 °C when 0.0500 mol of HCl was neutralized. What was ΔH of the reaction (c = 4.18 J/(g·°C))?", "100.0 g", "4.18 J/(g·°C)", "22.0 °C", "28.8 °C", "0.0500 mol"),
    ("What is ΔH of the reaction if 50.0 g of solution (c = 4.18 J/(g·°C)) is warmed from 21.5 °C to 27.9 °C when 0.0250 mol of acid is neutralized?", "50.0 g", "4.18 J/(g·°C)", "21.5 °C", "27.9 °C", "0.0250 mol"),
    ("When 0.0400 mol of NaOH was neutralized in a coffee-cup calorimeter, 80.0 g of solution (c = 4.18 J/(g·°C)) heated up from 20.5 °C to 25.9 °C. What ΔH did the neutralization have?", "80.0 g", "4.18 J/(g·°C)", "20.5 °C", "25.9 °C", "0.0400 mol"),
    ("What is the enthalpy change per mole of Mg when 0.0100 mol of Mg reacted in 100. g of solution that warmed from 20.0 °C to 39.6 °C in a coffee-cup calorimeter (c = 4.18 J/(g·°C))?", "100. g", "4.18 J/(g·°C)", "20.0 °C", "39.6 °C", "0.0100 mol"),
    ("A coffee-cup calorimeter holds 150. g of solution (c = 4.18 J/(g·°C)). When 0.0750 mol of acid is neutralized, the solution is warmed from 22.3 °C to 29.1 °C. What is ΔH for the reaction?", "150. g", "4.18 J/(g·°C)", "22.3 °C", "29.1 °C", "0.0750 mol"),
    ("What ΔH did the dissolving have, per mole, if 0.0200 mol of NH4NO3 dissolved and 60.0 g of solution in a coffee-cup calorimeter cooled from 23.0 °C to 20.8 °C (c = 4.18 J/(g·°C))?", "60.0 g", "4.18 J/(g·°C)", "23.0 °C", "20.8 °C", "0.0200 mol"),
    ("When 0.0300 mol of a salt is dissolved in a coffee-cup calorimeter, 75.0 g of solution (c = 4.18 J/(g·°C)) is cooled from 24.0 °C to 21.1 °C. What is ΔH of solution per mole of salt?", "75.0 g", "4.18 J/(g·°C)", "24.0 °C", "21.1 °C", "0.0300 mol"),
    ("What is ΔH per mole of acid if 0.0250 mol of acid reacted in a coffee-cup calorimeter and 50.0 g of solution (c = 4.18 J/(g·°C)) was heated from 21.0 °C to 27.5 °C?", "50.0 g", "4.18 J/(g·°C)", "21.0 °C", "27.5 °C", "0.0250 mol"),
]:
    P(q, ENC, "dH", dh_cal(m, c, a, b, n), "reaction-heat")

HRM = "heat_from_reaction_mass"
for q, f, m, dh in [
    ("How much heat is released when 10.0 g of CH4 is burned, if ΔH = -890 kJ/mol?", "CH4", "10.0 g", "-890 kJ/mol"),
    ("How much heat did the combustion release when 25.0 g of CH4 burned (ΔH = -890. kJ/mol)?", "CH4", "25.0 g", "-890. kJ/mol"),
    ("How much heat is given off when 5.00 g of C2H6 is combusted (ΔH = -1560 kJ/mol of C2H6)?", "C2H6", "5.00 g", "-1560 kJ/mol"),
    ("If 2.50 g of H2 is burned (ΔH = -286 kJ/mol), how much heat is released?", "H2", "2.50 g", "-286 kJ/mol"),
    ("How much heat did 15.0 g of C3H8 release when burned in excess oxygen? ΔH = -2220 kJ/mol.", "C3H8", "15.0 g", "-2220 kJ/mol"),
    ("When 8.00 g of CH4 is burned, ΔH = -890 kJ/mol. How much heat is released?", "CH4", "8.00 g", "-890 kJ/mol"),
    ("How much heat is released as 12.0 g of C2H6O is burned, given ΔH = -1367 kJ/mol?", "C2H6O", "12.0 g", "-1367 kJ/mol"),
    ("How much heat did 3.20 g of CH4O give off when it was burned (ΔH = -726 kJ/mol)?", "CH4O", "3.20 g", "-726 kJ/mol"),
]:
    P(q, HRM, "heat_released", -si(dh) * si(m) / mm(f), "reaction-heat")

# ---------------------------------------------------------------- plain: gas laws
BP, BV = "boyle_final_pressure", "boyle_final_volume"
for q, p1, v1, v2 in [
    ("A gas at 1.20 atm occupies 5.00 L. What is the new pressure if it is compressed to 2.00 L at constant temperature?", "1.20 atm", "5.00 L", "2.00 L"),
    ("What pressure does a gas reach when compressed from 6.00 L at 1.00 atm to 2.50 L at constant temperature?", "1.00 atm", "6.00 L", "2.50 L"),
    ("If 3.00 L of gas at 100. kPa is compressed to 1.20 L at constant temperature, what is its new pressure?", "100. kPa", "3.00 L", "1.20 L"),
    ("A 2.50 L sample of gas at 760 mmHg is compressed at constant temperature to 0.800 L. What pressure did it reach?", "760 mmHg", "2.50 L", "0.800 L"),
    ("What pressure did the gas have after being compressed to 500. mL, if it started at 1.50 atm in 2.00 L (temperature constant)?", "1.50 atm", "2.00 L", "500. mL"),
    ("What is the pressure of 10.0 L of helium at 1.00 atm once it has expanded to 25.0 L at constant temperature?", "1.00 atm", "10.0 L", "25.0 L"),
    ("When expanded from 1.50 L to 4.50 L at constant temperature, what pressure does a gas initially at 3.00 atm have?", "3.00 atm", "1.50 L", "4.50 L"),
    ("A syringe holds 60.0 mL of air at 101 kPa. If the air is compressed to 20.0 mL at constant temperature, what is its pressure?", "101 kPa", "60.0 mL", "20.0 mL"),
    ("What pressure does the gas exert when compressed to 0.500 L, if it is at 740 torr in 1.25 L and the temperature stays constant?", "740 torr", "1.25 L", "0.500 L"),
    ("What was the final pressure after 8.00 L of gas at 0.950 atm was compressed to 3.80 L at constant temperature?", "0.950 atm", "8.00 L", "3.80 L"),
]:
    P(q, BP, "P2", si(p1) * si(v1) / si(v2), "boyle")
for q, p1, v1, p2 in [
    ("A gas occupies 3.50 L at 1.00 atm. What is its volume when compressed to 2.50 atm at constant temperature?", "1.00 atm", "3.50 L", "2.50 atm"),
    ("What volume does 5.00 L of gas at 1.00 atm occupy when compressed to 4.00 atm at constant temperature?", "1.00 atm", "5.00 L", "4.00 atm"),
    ("If a gas at 100. kPa occupies 12.0 L, what volume does it occupy when compressed to 250. kPa at constant temperature?", "100. kPa", "12.0 L", "250. kPa"),
    ("What volume did the gas occupy after being compressed to 2.50 atm, if it started as 6.00 L at 1.25 atm (constant temperature)?", "1.25 atm", "6.00 L", "2.50 atm"),
    ("A balloon holds 4.00 L of helium at 1.00 atm. What volume does it have once it has expanded to a pressure of 0.500 atm at constant temperature?", "1.00 atm", "4.00 L", "0.500 atm"),
    ("When compressed at constant temperature from 1.00 atm to 5.00 atm, what volume does a 20.0 L sample of gas occupy?", "1.00 atm", "20.0 L", "5.00 atm"),
    ("As 3.00 L of gas is compressed at constant temperature from 760 mmHg to 1900 mmHg, what volume does it shrink to?", "760 mmHg", "3.00 L", "1900 mmHg"),
    ("Air in a diver's lungs occupies 6.00 L at 3.00 atm. What volume did it reach when it expanded at constant temperature to 1.00 atm?", "3.00 atm", "6.00 L", "1.00 atm"),
    ("What is the final volume of 750. mL of gas at 1.20 atm if it is compressed to 3.60 atm at constant temperature?", "1.20 atm", "750. mL", "3.60 atm"),
    ("If 2.40 L of gas at 98.0 kPa is compressed at constant temperature to 196 kPa, what volume does it occupy?", "98.0 kPa", "2.40 L", "196 kPa"),
]:
    P(q, BV, "V2", si(p1) * si(v1) / si(p2), "boyle")

CH = "charles_final_volume"
for q, v1, t1, t2 in [
    ("A balloon holds 3.00 L at 20.0 °C. What is its volume when heated to 80.0 °C at constant pressure?", "3.00 L", "20.0 °C", "80.0 °C"),
    ("What volume does 1.50 L of gas at 300. K occupy when heated to 450. K at constant pressure?", "1.50 L", "300. K", "450. K"),
    ("A balloon holds 4.00 L at 27 °C. What volume did it have after being cooled to -23 °C at constant pressure?", "4.00 L", "27 °C", "-23 °C"),
    ("If 500. mL of air at 20.0 °C is warmed to 60.0 °C at constant pressure, what volume does it occupy?", "500. mL", "20.0 °C", "60.0 °C"),
    ("When cooled from 100. °C to 0.0 °C at constant pressure, what volume does 2.00 L of gas occupy?", "2.00 L", "100. °C", "0.0 °C"),
    ("What volume does the gas occupy as it is heated at constant pressure from 25.0 °C to 125.0 °C, if it starts at 1.20 L?", "1.20 L", "25.0 °C", "125.0 °C"),
    ("A gas occupies 750. mL at 273 K. What is its volume once heated to 373 K, pressure unchanged?", "750. mL", "273 K", "373 K"),
    ("What volume did the balloon reach when it was warmed to 35.0 °C, if it held 2.20 L at 15.0 °C and the pressure stayed constant?", "2.20 L", "15.0 °C", "35.0 °C"),
    ("6.00 L of nitrogen at 350. K is kept at constant pressure. What volume does it occupy after being cooled to 250. K?", "6.00 L", "350. K", "250. K"),
    ("What is the new volume of 3.50 L of gas at 22.0 °C when heated to 90.0 °C at constant pressure?", "3.50 L", "22.0 °C", "90.0 °C"),
    ("If a 1.80 L balloon at 295 K is cooled to 255 K at constant pressure, what is its volume?", "1.80 L", "295 K", "255 K"),
    ("What volume does 10.0 L of air at 0.0 °C occupy when warmed to 30.0 °C at constant pressure?", "10.0 L", "0.0 °C", "30.0 °C"),
    ("A piston holds 250. mL of gas at 20.0 °C. What volume did the gas have after it was heated to 120.0 °C at constant pressure?", "250. mL", "20.0 °C", "120.0 °C"),
    ("When heated at constant pressure to 200. °C, what volume does 4.50 L of gas at 50.0 °C occupy?", "4.50 L", "50.0 °C", "200. °C"),
    ("What volume does a 2.75 L sample of gas at 310. K occupy once cooled to 280. K at constant pressure?", "2.75 L", "310. K", "280. K"),
    ("At constant pressure, what is the volume of 900. mL of gas at 25 °C after it is heated to 50 °C?", "900. mL", "25 °C", "50 °C"),
]:
    P(q, CH, "V2", si(v1) * si(t2) / si(t1), "charles")

GL = "gay_lussac_final_pressure"
for q, p1, t1, t2 in [
    ("A sealed can holds gas at 1.80 atm and 22.0 °C. What is the pressure inside when the can is heated to 60.0 °C?", "1.80 atm", "22.0 °C", "60.0 °C"),
    ("What pressure does a gas at 100. kPa and 300. K exert when heated to 450. K at constant volume?", "100. kPa", "300. K", "450. K"),
    ("A tyre is at 2.30 atm at 15.0 °C. What pressure did it reach after being warmed to 45.0 °C, with its volume unchanged?", "2.30 atm", "15.0 °C", "45.0 °C"),
    ("If a rigid tank of gas at 5.00 atm and 25.0 °C is cooled to -10.0 °C, what is the pressure?", "5.00 atm", "25.0 °C", "-10.0 °C"),
    ("When heated from 20.0 °C to 100.0 °C in a sealed rigid container, what pressure does a gas at 760 mmHg reach?", "760 mmHg", "20.0 °C", "100.0 °C"),
    ("What was the pressure in the sealed flask after it was cooled to 0.0 °C, if it held gas at 1.20 atm at 25.0 °C?", "1.20 atm", "25.0 °C", "0.0 °C"),
    ("A gas in a rigid container is at 150. kPa and 290. K. What pressure does it exert once warmed to 330. K?", "150. kPa", "290. K", "330. K"),
    ("What pressure did the aerosol can reach when heated to 120. °C, if it was at 3.00 atm at 20. °C (constant volume)?", "3.00 atm", "20. °C", "120. °C"),
    ("A rigid cylinder holds oxygen at 12.0 atm and 20.0 °C. What is its pressure after being heated to 50.0 °C?", "12.0 atm", "20.0 °C", "50.0 °C"),
    ("If a sealed bottle at 1.00 atm and 27 °C is cooled to -3 °C, what pressure does the air in it have?", "1.00 atm", "27 °C", "-3 °C"),
    ("At constant volume, what pressure does a gas at 2.00 atm and 273 K reach when heated to 546 K?", "2.00 atm", "273 K", "546 K"),
    ("What is the pressure inside a sealed jar, initially at 101.3 kPa and 20.0 °C, as it is heated to 80.0 °C?", "101.3 kPa", "20.0 °C", "80.0 °C"),
    ("A steel tank contains gas at 8.50 atm and 300. K. What pressure did it have after being cooled to 250. K?", "8.50 atm", "300. K", "250. K"),
    ("What pressure does a sealed container of gas at 1.50 atm and 25 °C reach when warmed to 75 °C?", "1.50 atm", "25 °C", "75 °C"),
    ("When the rigid container is cooled from 50.0 °C to 10.0 °C, what pressure does the gas, initially at 900. torr, exert?", "900. torr", "50.0 °C", "10.0 °C"),
    ("What is the final pressure of a gas at 3.20 atm and 310 K in a sealed vessel when heated to 400 K?", "3.20 atm", "310 K", "400 K"),
]:
    P(q, GL, "P2", si(p1) * si(t2) / si(t1), "gay-lussac")

CGP, CGV, CGT = "combined_gas_final_pressure", "combined_gas_final_volume", "combined_gas_final_temperature"
for q, p1, v1, t1, v2, t2 in [
    ("A gas at 1.00 atm and 300. K occupies 3.00 L. What is its pressure when compressed to 1.50 L and heated to 450. K?", "1.00 atm", "3.00 L", "300. K", "1.50 L", "450. K"),
    ("What pressure did 5.00 L of gas at 1.20 atm and 25.0 °C reach after being compressed to 2.00 L and heated to 75.0 °C?", "1.20 atm", "5.00 L", "25.0 °C", "2.00 L", "75.0 °C"),
    ("If a gas at 100. kPa, 20.0 °C and 8.00 L is compressed to 3.00 L and warmed to 60.0 °C, what is its pressure?", "100. kPa", "8.00 L", "20.0 °C", "3.00 L", "60.0 °C"),
    ("What is the pressure of 2.00 L of gas at 750. mmHg and 300. K once it has expanded to 4.00 L and cooled to 250. K?", "750. mmHg", "2.00 L", "300. K", "4.00 L", "250. K"),
]:
    P(q, CGP, "P2", si(p1) * si(v1) * si(t2) / (si(t1) * si(v2)), "combined")
for q, p1, v1, t1, p2, t2 in [
    ("A gas occupies 4.00 L at 1.00 atm and 300. K. What is its volume when compressed to 2.00 atm and heated to 400. K?", "1.00 atm", "4.00 L", "300. K", "2.00 atm", "400. K"),
    ("What volume did 10.0 L of gas at 1.00 atm and 20.0 °C occupy after it was compressed to 3.00 atm and heated to 80.0 °C?", "1.00 atm", "10.0 L", "20.0 °C", "3.00 atm", "80.0 °C"),
    ("When cooled to 250. K and compressed to 2.50 atm, what volume does 6.00 L of gas at 1.00 atm and 300. K occupy?", "1.00 atm", "6.00 L", "300. K", "2.50 atm", "250. K"),
    ("If 500. mL of gas at 100. kPa and 25 °C is heated to 100. °C and compressed to 150. kPa, what volume does it occupy?", "100. kPa", "500. mL", "25 °C", "150. kPa", "100. °C"),
]:
    P(q, CGV, "V2", si(p1) * si(v1) * si(t2) / (si(t1) * si(p2)), "combined")
for q, p1, v1, t1, p2, v2 in [
    ("A gas at 1.00 atm and 300. K occupies 2.00 L. What temperature did it reach when compressed to 1.50 L at a pressure of 2.00 atm?", "1.00 atm", "2.00 L", "300. K", "2.00 atm", "1.50 L"),
    ("What temperature is reached when 3.00 L of gas at 1.00 atm and 27 °C is compressed to 1.00 L and 4.00 atm?", "1.00 atm", "3.00 L", "27 °C", "4.00 atm", "1.00 L"),
    ("To what temperature was the gas heated if 2.00 L at 1.00 atm and 300. K expanded to 3.00 L at 1.20 atm?", "1.00 atm", "2.00 L", "300. K", "1.20 atm", "3.00 L"),
    ("What is the final temperature of 5.00 L of gas at 100. kPa and 300. K once compressed to 2.00 L and 200. kPa?", "100. kPa", "5.00 L", "300. K", "200. kPa", "2.00 L"),
]:
    P(q, CGT, "T2", si(p2) * si(v2) * si(t1) / (si(p1) * si(v1)), "combined")

# ---------------------------------------------------------------- plain: dilution
DC, DV = "dilution_final_concentration", "dilution_volume"
for q, c1, v1, v2 in [
    ("20.0 mL of 6.00 M NaOH is diluted to 250. mL. What is the new concentration?", "6.00 M", "20.0 mL", "250. mL"),
    ("What is the concentration of 10.0 mL of 2.00 M HCl once diluted to 100. mL?", "2.00 M", "10.0 mL", "100. mL"),
    ("If 50.0 mL of 1.50 M NaCl is diluted to 300. mL, what is the new molarity?", "1.50 M", "50.0 mL", "300. mL"),
    ("What concentration did the solution have after 15.0 mL of 12.0 M HCl was diluted to 250. mL with water?", "12.0 M", "15.0 mL", "250. mL"),
    ("When diluted to 1.00 L, what is the molarity of 75.0 mL of 3.00 M H2SO4?", "3.00 M", "75.0 mL", "1.00 L"),
    ("What concentration does a 5.00 mL sample of 0.800 M CuSO4 have after being diluted to 50.0 mL?", "0.800 M", "5.00 mL", "50.0 mL"),
    ("What was the molarity of the solution once 40.0 mL of 0.250 M KNO3 had been diluted to 200. mL?", "0.250 M", "40.0 mL", "200. mL"),
    ("After being diluted to 500. mL, what is the concentration of 100. mL of 0.500 M glucose?", "0.500 M", "100. mL", "500. mL"),
    ("What is the final concentration when 2.50 mL of 1.00 M NaOH is diluted to 25.0 mL?", "1.00 M", "2.50 mL", "25.0 mL"),
    ("The student diluted 30.0 mL of 4.00 M NH3 to 120. mL. What concentration did the diluted solution have?", "4.00 M", "30.0 mL", "120. mL"),
    ("If 1.00 mL of 0.0100 M dye is diluted to 10.0 mL, what is its concentration?", "0.0100 M", "1.00 mL", "10.0 mL"),
    ("What molarity does 200. mL of 0.600 M KCl have once it is diluted to 750. mL?", "0.600 M", "200. mL", "750. mL"),
    ("What concentration results when 12.5 mL of 2.00 M HNO3 is diluted to 100. mL?", "2.00 M", "12.5 mL", "100. mL"),
    ("25.0 mL of 0.400 M AgNO3 was diluted to 0.500 L. What was its new concentration?", "0.400 M", "25.0 mL", "0.500 L"),
    ("How concentrated is 50.0 mL of 18.0 M H2SO4 after being diluted to 1.00 L?", "18.0 M", "50.0 mL", "1.00 L"),
    ("What is the molarity of the acid after 20.0 mL of 6.00 M HCl has been diluted to 0.250 L?", "6.00 M", "20.0 mL", "0.250 L"),
]:
    P(q, DC, "c2", si(c1) * si(v1) / si(v2), "dilution")
for q, c1, c2, v2 in [
    ("What volume of 12.0 M HCl must be diluted to make 500. mL of 0.100 M HCl?", "12.0 M", "0.100 M", "500. mL"),
    ("How many mL of 6.00 M NaOH are needed, once diluted, to prepare 250. mL of 0.300 M NaOH?", "6.00 M", "0.300 M", "250. mL"),
    ("What volume of 18.0 M H2SO4 should be diluted to 1.00 L to give 0.500 M H2SO4?", "18.0 M", "0.500 M", "1.00 L"),
    ("What volume of 2.00 M NaCl did the student dilute to make 100. mL of 0.250 M NaCl?", "2.00 M", "0.250 M", "100. mL"),
    ("To make 2.00 L of 0.150 M KNO3, what volume of 1.50 M KNO3 stock is diluted with water?", "1.50 M", "0.150 M", "2.00 L"),
    ("What volume of 15.0 M NH3 is required, when diluted to 500. mL, to give a 1.20 M solution?", "15.0 M", "1.20 M", "500. mL"),
    ("How much 5.00 M NaOH stock solution must be diluted to obtain 750. mL of 0.200 M NaOH?", "5.00 M", "0.200 M", "750. mL"),
    ("What volume of 0.500 M CuSO4 did the technician dilute to get 250. mL of 0.0400 M CuSO4?", "0.500 M", "0.0400 M", "250. mL"),
]:
    P(q, DV, "V1", si(c2) * si(v2) / si(c1), "dilution")

# ---------------------------------------------------------------- plain: kinetics
F1, F1T, Z0, S2 = "first_order_concentration", "first_order_time", "zero_order_concentration", "second_order_concentration"
for q, a0, k, t in [
    ("A first-order reaction has k = 0.015 s^-1 and [A]0 = 0.800 M. What concentration of A remains after it has reacted for 45.0 s?", "0.800 M", "0.015 s^-1", "45.0 s"),
    ("What was [A] after the reaction had proceeded for 120. s, if [A]0 = 0.500 M and k = 0.0050 s^-1 (first order)?", "0.500 M", "0.0050 s^-1", "120. s"),
    ("For a first-order decomposition with k = 2.5e-3 s^-1, what concentration of N2O5 is left once it has decomposed for 300. s, starting from 0.250 M?", "0.250 M", "2.5e-3 s^-1", "300. s"),
    ("What concentration did A reach after 60.0 s, if it started at 1.20 M and decayed by first-order kinetics with k = 0.020 s^-1?", "1.20 M", "0.020 s^-1", "60.0 s"),
    ("The initial concentration is 0.640 M and k = 0.030 s^-1 (first order). What is [A] after it has reacted for 2.00 min?", "0.640 M", "0.030 s^-1", "2.00 min"),
    ("After the reactant has decayed for 50.0 s, what is its concentration, if [A]0 = 0.300 M and the first-order k is 0.012 s^-1?", "0.300 M", "0.012 s^-1", "50.0 s"),
]:
    P(q, F1, "A", si(a0) * math.exp(-si(k) * si(t)), "kinetics")
for q, a0, a, k in [
    ("A first-order reaction has k = 0.040 s^-1. How long did it take for [A] to fall from 0.600 M to 0.150 M?", "0.600 M", "0.150 M", "0.040 s^-1"),
    ("How long must the reaction run until [A] has decreased from 0.800 M to 0.200 M (first order, k = 0.0100 s^-1)?", "0.800 M", "0.200 M", "0.0100 s^-1"),
    ("For a first-order reaction with k = 5.0e-3 s^-1, how much time passed until the reactant had decayed from 1.00 M to 0.250 M?", "1.00 M", "0.250 M", "5.0e-3 s^-1"),
    ("How long did the first-order decay take if the concentration dropped from 0.360 M to 0.090 M with k = 0.0060 s^-1?", "0.360 M", "0.090 M", "0.0060 s^-1"),
]:
    P(q, F1T, "t", math.log(si(a0) / si(a)) / si(k), "kinetics")
for q, a0, k, t in [
    ("A zero-order reaction has k = 0.0020 M/s. If [A]0 = 0.50 M, what concentration is left after it has reacted for 150 s?", "0.50 M", "0.0020 M/s", "150 s"),
    ("What was [A] after a zero-order reaction (k = 1.5e-3 M/s, [A]0 = 0.400 M) had proceeded for 100. s?", "0.400 M", "1.5e-3 M/s", "100. s"),
]:
    P(q, Z0, "A", si(a0) - si(k) * si(t), "kinetics")
for q, a0, k, t in [
    ("A second-order reaction has k = 0.50 M^-1 s^-1. If [A]0 = 0.20 M, what concentration remains after it has reacted for 40 s?", "0.20 M", "0.50 M^-1 s^-1", "40 s"),
    ("What concentration did A reach after 25.0 s of a second-order reaction with k = 0.80 M^-1 s^-1 and [A]0 = 0.100 M?", "0.100 M", "0.80 M^-1 s^-1", "25.0 s"),
]:
    P(q, S2, "A", 1.0 / (1.0 / si(a0) + si(k) * si(t)), "kinetics")
for q, k1, t1, ea, t2 in [
    ("A reaction has k = 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol. What is k when the mixture is heated to 340 K?", 1.2e-3, "300 K", "75.0 kJ/mol", "340 K"),
    ("What rate constant did the reaction have once heated to 330 K, if k = 4.0e-4 s^-1 at 310 K and Ea = 60.0 kJ/mol?", 4.0e-4, "310 K", "60.0 kJ/mol", "330 K"),
    ("If a reaction with k = 2.5e-2 s^-1 at 350 K and Ea = 85.0 kJ/mol is cooled to 320 K, what is its rate constant?", 2.5e-2, "350 K", "85.0 kJ/mol", "320 K"),
]:
    P(q, "arrhenius_k2", "k2", k1 * math.exp(-si(ea) / R * (1 / si(t2) - 1 / si(t1))), "kinetics")
P("The equilibrium constant of a reaction is 1.8e-5 at 298 K and ΔH° = 50.0 kJ/mol. What is K when the system is heated to 330 K?",
  "vant_hoff_k2", "K2", 1.8e-5 * math.exp(-50000.0 / R * (1 / 330 - 1 / 298)), "kinetics")
P("Water has a vapor pressure of 23.8 torr at 25 °C and ΔHvap = 43.9 kJ/mol. What is its vapor pressure when heated to 60 °C?",
  "clausius_clapeyron_pressure", "P2", 23.8 * TORR * math.exp(-43900.0 / R * (1 / 333.15 - 1 / 298.15)), "kinetics")
P("What vapor pressure did ethanol have once warmed to 50.0 °C, if it is 59.0 torr at 25.0 °C and ΔHvap = 38.6 kJ/mol?",
  "clausius_clapeyron_pressure", "P2", 59.0 * TORR * math.exp(-38600.0 / R * (1 / 323.15 - 1 / 298.15)), "kinetics")

# ---------------------------------------------------------------- plain: others
P("What pressure did 1.50 mol of gas exert in a 12.0 L container at 310 K?", "ideal_gas_pressure", "P", 1.5 * R * 310 / 0.012, "others")
P("What volume did 0.750 mol of an ideal gas occupy at 1.20 atm and 290 K?", "ideal_gas_volume", "V", 0.75 * R * 290 / (1.2 * ATM), "others")
P("How many moles of gas did the 8.00 L tank hold at 3.00 atm and 295 K?", "ideal_gas_moles", "n", 3.0 * ATM * 0.008 / (R * 295), "others")
P("What temperature did 2.00 mol of gas reach if it occupied 40.0 L at 1.50 atm?", "ideal_gas_temperature", "T", 1.5 * ATM * 0.040 / (2.0 * R), "others")
P("What mass of copper was plated when a current of 2.00 A flowed for 1500 s through a solution of copper ions with n = 2?", "electrolysis_mass", "m", 2.0 * 1500 * mm("Cu") / (2 * F), "others")
P("What mass of silver did a current of 1.50 A deposit in 30.0 min (n = 1)?", "electrolysis_mass", "m", 1.5 * 1800 * mm("Ag") / (1 * F), "others")
P("How long did a current of 3.00 A have to flow to plate 5.00 g of nickel (n = 2)?", "electrolysis_time", "t", 0.005 * 2 * F / (3.0 * mm("Ni")), "others")
P("What volume of 0.100 M NaOH was needed to neutralize 30.0 mL of 0.120 M HCl?", "titration_equivalence_volume", "V_eq", 120.0 * 30e-6 / 100.0, "others")
P("What volume of 0.250 M HCl did the student need to titrate 20.0 mL of 0.150 M NaOH?", "titration_equivalence_volume", "V_eq", 150.0 * 20e-6 / 250.0, "others")
P("What is the molarity of the solution when 11.7 g of NaCl is dissolved in water to make 500. mL of solution?", "molarity_from_mass", "c", 0.0117 / mm("NaCl") / 5e-4, "others")
P("What molarity did the solution have after 4.00 g of NaOH was dissolved to make 250. mL of solution?", "molarity_from_mass", "c", 0.004 / mm("NaOH") / 2.5e-4, "others")
P("What wavelength did the hydrogen atom emit when its electron dropped from n = 4 to n = 2?", "hydrogen_transition_wavelength", "lam", 1 / (RH * (1 / 4 - 1 / 16)), "others")
P("What wavelength of light is emitted when the electron of a hydrogen atom is moved from n = 5 down to n = 2?", "hydrogen_transition_wavelength", "lam", 1 / (RH * (1 / 4 - 1 / 25)), "others")
P("By how much was the freezing point of water lowered in a 0.80 mol/kg glucose solution (i = 1, Kf = 1.86 K·kg/mol)?", "freezing_point_depression", "dT", 0.80 * 1.86, "others")
P("By how much was the boiling point of water raised in a 0.25 mol/kg NaCl solution (i = 2, Kb = 0.512 K·kg/mol)?", "boiling_point_elevation", "dT", 2 * 0.25 * 0.512, "others")
P("How many times faster did H2 effuse than CO2?", "graham_rate_ratio", "ratio", math.sqrt(mm("CO2") / mm("H2")), "others")
P("What osmotic pressure did a 0.050 M glucose solution (i = 1) have at 310 K?", "osmotic_pressure", "Pi", 50.0 * R * 310, "others")

# ================================================================ traps
# ---- heat: more than one temperature change, or a change of state
for q in [
    "How much heat does 50.0 g of ice absorb when it is heated from -10.0 °C and then melted (c = 2.09 J/(g·°C))?",
    "How much heat does 100. g of water absorb when heated from 20.0 °C until it boils (c = 4.184 J/(g·°C))?",
    "How much heat does 80.0 g of water absorb when heated from 25.0 °C to 100.0 °C and then boiled away (c = 4.184 J/(g·°C))?",
    "How much heat does 200. g of water absorb when it is heated from 20.0 °C to 90.0 °C and half of it evaporates (c = 4.184 J/(g·°C))?",
    "How much heat does 50.0 g of water absorb when warmed by 10.0 °C and then cooled back to its starting temperature (c = 4.184 J/(g·°C))?",
    "How much heat did 60.0 g of water absorb when it was warmed from 20.0 °C to 30.0 °C and then cooled back to 20.0 °C (c = 4.184 J/(g·°C))?",
    "How much heat does 75.0 g of water absorb when heated from 20.0 °C to 60.0 °C and then cooled to 40.0 °C (c = 4.184 J/(g·°C))?",
    "How much heat does 40.0 g of ice need when melted at 0 °C and then warmed to 25.0 °C (c = 4.184 J/(g·°C))?",
    "How much heat does 150. g of water absorb when heated from 20.0 °C to 80.0 °C and then mixed with 100. g of water at 10.0 °C (c = 4.184 J/(g·°C))?",
    "How much heat is needed when 250. g of water is heated from 25.0 °C to 75.0 °C together with its 300. g glass beaker (c of water = 4.184 J/(g·°C), c of glass = 0.84 J/(g·°C))?",
    "How much heat does 90.0 g of water absorb when heated from 20.0 °C to 50.0 °C and 5.0 g of it is then evaporated (c = 4.184 J/(g·°C))?",
    "How much heat does 30.0 g of water release when cooled from 60.0 °C and then frozen (c = 4.184 J/(g·°C))?",
    "How much heat does 50.0 g of water absorb when heated from 20.0 °C to 80.0 °C and then poured into 200. g of water at 10.0 °C (c = 4.184 J/(g·°C))?",
    "How much heat does 25.0 g of water release when it is cooled from 50.0 °C to 10.0 °C and then frozen solid (c = 4.184 J/(g·°C))?",
    "How much heat does 60.0 g of ethanol absorb when heated from 20.0 °C to 78.0 °C and then vaporized (c = 2.44 J/(g·°C))?",
    "How much heat does 45.0 g of water absorb when heated from 20.0 °C to 60.0 °C, then cooled to 30.0 °C, and then heated to 70.0 °C again (c = 4.184 J/(g·°C))?",
    "How much heat is released when 20.0 g of steam is condensed and then cooled from 100. °C to 40.0 °C (c = 4.184 J/(g·°C))?",
]:
    N(q, CAL, "heat", "beyond")
B("How much heat does 50.0 g of water absorb when heated from 20.0 °C to 30.0 °C and then heated again from 30.0 °C to 50.0 °C (c = 4.184 J/(g·°C))?",
  CAL, "q", heat("50.0 g", "4.184 J/(g·°C)", "20.0 °C", "50.0 °C"), "heat", "beyond")
B("How much heat does 100. g of iron release when cooled back to 25.0 °C after being heated from 25.0 °C to 200. °C (c = 0.449 J/(g·°C))?",
  CAL, "q", heat("100. g", "0.449 J/(g·°C)", "200. °C", "25.0 °C"), "heat", "beyond")
for q in [
    "How much heat does 50.0 g of water release when cooled from 20.0 °C to -10.0 °C (c = 4.184 J/(g·°C))?",
    "How much heat does 30.0 g of ice absorb when warmed from -20.0 °C to 30.0 °C (c = 2.09 J/(g·°C))?",
    "How much heat does 40.0 g of water absorb when heated from 50.0 °C to 120. °C (c = 4.184 J/(g·°C))?",
    "How much heat did 25.0 g of steam release when it was cooled from 130. °C to 60.0 °C (c = 2.01 J/(g·°C))?",
    "How much heat does 10.0 g of ice absorb as it is warmed from 253 K to 293 K (c = 2.09 J/(g·K))?",
    "How much heat is absorbed when 100. g of lead is heated from 25 °C to 400. °C (c = 0.128 J/(g·°C))?",
]:
    N(q, CAL, "heat", "phase-crossing")
for q, m, c, dt in [
    ("How much heat does 50.0 g of water absorb when warmed by 10.0 °C (c = 4.184 J/(g·°C))?", "50.0 g", "4.184 J/(g·°C)", 10.0),
    ("How much heat did 200. g of iron release when cooled by 35.0 °C (c = 0.449 J/(g·°C))?", "200. g", "0.449 J/(g·°C)", -35.0),
    ("When heated by 15.0 K, how much heat does 80.0 g of copper absorb (c = 0.385 J/(g·K))?", "80.0 g", "0.385 J/(g·K)", 15.0),
    ("How much heat does 120. g of water lose if cooled by 8.00 °C (c = 4.184 J/(g·°C))?", "120. g", "4.184 J/(g·°C)", -8.0),
]:
    B(q, CAL, "q", si(m) * si(c) * dt, "heat", "by-change")
N("How much heat does 50.0 g of water absorb when warmed to 30.0 °C (c = 4.184 J/(g·°C))?", CAL, "heat", "missing-start")
N("How much heat did 75.0 g of aluminium release when cooled to 20.0 °C (c = 0.897 J/(g·°C))?", CAL, "heat", "missing-start")

# ---- gas laws: more than the one change a law takes
for q, key in [
    ("A gas at 1.00 atm occupies 4.00 L. What is the new pressure if it is compressed to 1.00 L and cooled?", BP),
    ("What volume does 6.00 L of gas at 1.00 atm occupy when compressed to 3.00 atm and heated?", BV),
    ("A sealed can holds gas at 2.20 atm and 20.0 °C. What is its pressure after being heated to 45.0 °C at constant pressure?", GL),
    ("What pressure does a gas at 1.00 atm and 25 °C reach when heated to 100 °C and allowed to expand freely?", GL),
    ("A balloon holds 2.50 L at 25 °C. What is its volume when heated to 75 °C at constant volume?", CH),
    ("A balloon holds 3.00 L at 20.0 °C. What is its volume when heated to 60.0 °C and half of the gas escapes?", CH),
    ("What is the pressure in a sealed can at 2.00 atm and 25 °C when it is heated to 90 °C and then punctured?", GL),
    ("What pressure does a rigid tank at 3.00 atm and 20.0 °C reach when heated to 50.0 °C and more gas is pumped in?", GL),
    ("A gas at 1.00 atm occupies 5.00 L. What pressure does it have when compressed to 2.00 L and some of the gas leaks out?", BP),
    ("A gas at 1.00 atm occupies 5.00 L at 25 °C. What is its pressure when it is compressed to 2.00 L and heated?", BP),
    ("A balloon holds 2.00 L at 25 °C. What is its volume when heated to 50 °C and squeezed?", CH),
    ("What is the volume of 3.00 L of gas at 1.00 atm when compressed to 2.00 atm and then allowed to react?", BV),
    ("A gas at 2.00 atm occupies 3.00 L at 27 °C. What pressure does it reach when it is heated to 127 °C at constant temperature?", GL),
    ("What pressure does a gas at 1.00 atm occupying 4.00 L have when compressed to 2.00 L and then half of it is pumped out at constant temperature?", BP),
    ("What pressure does 2.00 L of gas at 1.00 atm and 300. K have when compressed to 1.00 L, heated to 450. K and then topped up with more gas?", CGP),
    ("What temperature does 2.00 L of gas at 300. K reach when heated at constant pressure until its volume has doubled and it is then compressed?", CGT),
]:
    N(q, key, "gas", "beyond")
B("A gas at 1.00 atm and 300. K occupies 4.00 L. What is the new pressure if it is compressed to 1.00 L and cooled to 250. K?",
  CGP, "P2", ATM * 4.0 * 250 / (300 * 1.0), "gas", "beyond")
B("A gas occupies 6.00 L at 1.00 atm and 20.0 °C. What volume does it occupy when compressed to 3.00 atm and heated to 80.0 °C?",
  CGV, "V2", 1.0 * 0.006 * 353.15 / (293.15 * 3.0), "gas", "beyond")
B("If 4.00 L of gas at 1.50 atm is compressed to 2.00 L while being heated from 300. K to 360. K, what is its pressure?",
  CGP, "P2", 1.5 * ATM * 4.0 * 360 / (300 * 2.0), "gas", "beyond")
B("A balloon holds 3.00 L at 20.0 °C. What volume does it have when it is heated to 60.0 °C and then cooled back to 20.0 °C at constant pressure?",
  CH, "V2", 0.003, "gas", "beyond")
B("A gas occupies 2.00 L at 25.0 °C. What is its volume when cooled to 0.0 °C and then reheated to 50.0 °C at constant pressure?",
  CH, "V2", 0.002 * 323.15 / 298.15, "gas", "beyond")
B("What pressure does a sealed rigid can at 1.50 atm and 20.0 °C have when heated to 80.0 °C and then cooled to 40.0 °C?",
  GL, "P2", 1.5 * ATM * 313.15 / 293.15, "gas", "beyond")
B("A balloon holds 2.00 L at 25 °C and 1.00 atm. What is its volume when heated to 50 °C and carried up to where the pressure is 0.800 atm?",
  CGV, "V2", 0.002 * 1.0 * 323.15 / (298.15 * 0.8), "gas", "beyond")
B("What pressure does a gas at 1.00 atm in a 2.00 L flask at 300. K have when heated to 400. K and then transferred into a 4.00 L flask?",
  CGP, "P2", ATM * 2.0 * 400 / (300 * 4.0), "gas", "beyond")
B("If a gas at 1.00 atm occupying 4.00 L is compressed to 2.00 L and then expanded to 3.00 L at constant temperature, what is its pressure?",
  BP, "P2", ATM * 4.0 / 3.0, "gas", "beyond")

# ---- dilution: more than one dilution step
for q in [
    "What is the concentration of 25.0 mL of 6.00 M NaOH after being diluted to 500. mL and then mixed with 100. mL of 0.200 M NaOH?",
    "What concentration does 50.0 mL of 2.00 M HCl have once diluted to 250. mL and then half of the water evaporates?",
    "What is the concentration of 40.0 mL of 0.500 M HCl after being diluted to 200. mL and then neutralized with NaOH?",
    "What concentration does 30.0 mL of 1.20 M H2SO4 have when diluted to 150. mL and then titrated with 0.100 M NaOH?",
    "What is the concentration of 100. mL of 0.800 M NaCl after being diluted to 400. mL and then 2.00 g of NaCl is dissolved in it?",
    "What molarity does 15.0 mL of 4.00 M KOH have after being diluted to 60.0 mL and then mixed with 60.0 mL of 1.00 M HCl?",
    "What is the molarity of 25.0 mL of 2.00 M HCl once diluted to 100. mL and then 25.0 mL of 1.00 M HCl is added?",
    "What is the concentration after 5.00 mL of 6.00 M HCl is diluted to 50.0 mL and then reacted with zinc?",
]:
    N(q, DC, "dilution", "beyond")
B("What is the final molarity when 10.0 mL of 1.00 M NaCl is diluted to 100. mL and 10.0 mL of that is then diluted to 250. mL?",
  DC, "c2", 1000.0 * 10 / 100 * 10 / 250, "dilution", "beyond")
B("What is the concentration of 25.0 mL of 6.00 M NaOH when diluted with 475 mL of water?", DC, "c2", 6000.0 * 25 / 500, "dilution", "beyond")
B("What molarity does 20.0 mL of 3.00 M HCl have after being diluted by adding 80.0 mL of water?", DC, "c2", 3000.0 * 20 / 100, "dilution", "beyond")
B("What is the concentration of 50.0 mL of 1.00 M CuSO4 once diluted to 250. mL and then boiled down to 100. mL?", DC, "c2", 1000.0 * 50 / 100, "dilution", "beyond")
B("What concentration did 20.0 mL of 0.100 M dye have after being diluted to 200. mL and then 50.0 mL of it was spilled?", DC, "c2", 100.0 * 20 / 200, "dilution", "beyond")

# ---- kinetics: more than one stretch of reaction
for q, key in [
    ("A first-order reaction has k = 0.015 s^-1 and [A]0 = 0.800 M. What concentration of A remains after it has reacted for 60.0 s and then been heated to 350 K for another 30.0 s?", F1),
    ("What is [A] after a first-order reaction (k = 0.020 s^-1, [A]0 = 0.500 M) has decayed for 40.0 s and then 0.200 M more A is added?", F1),
    ("What is [A] after a first-order reaction with k = 0.025 s^-1 and [A]0 = 0.400 M has reacted for 20.0 s and then been diluted to twice its volume?", F1),
    ("What is the concentration after a zero-order reaction (k = 0.0020 M/s, [A]0 = 0.50 M) has reacted for 100 s and then been catalysed for another 50 s?", Z0),
    ("For a second-order reaction with k = 0.50 M^-1 s^-1 and [A]0 = 0.20 M, what concentration remains after it has reacted for 30 s and then been heated so that k doubles for 10 s?", S2),
    ("How long did it take for [A] to fall from 0.800 M to 0.200 M (first order, k = 0.010 s^-1) if the reaction was paused for 20 s midway?", F1T),
]:
    N(q, key, "kinetics", "beyond")
B("What concentration remains after a first-order reaction with k = 0.010 s^-1 and [A]0 = 1.00 M has reacted for 30.0 s and then for another 30.0 s?",
  F1, "A", 1000.0 * math.exp(-0.6), "kinetics", "beyond")
B("What concentration of A is left after a first-order reaction (k = 0.030 s^-1, [A]0 = 0.600 M) has proceeded for 50.0 s and then been cooled so that it stops?",
  F1, "A", 600.0 * math.exp(-1.5), "kinetics", "beyond")

# ---- past-form words of another sense, or asking another quantity
for q, key, fam in [
    ("50.0 g of water at 20.0 °C absorbs 2092 J (c = 4.184 J/(g·°C)). What temperature did the heated water reach?", CAL, "heat"),
    ("What specific heat does the heated metal have if 50.0 g of it absorbed 1000. J when warmed from 20.0 °C to 60.0 °C?", CAL, "heat"),
    ("How much heat was needed to produce the warmed 50.0 g of water if it ended at 35.0 °C (c = 4.184 J/(g·°C))?", CAL, "heat"),
    ("What mass of water was heated if 2092 J warmed it from 20.0 °C to 30.0 °C (c = 4.184 J/(g·°C))?", CAL, "heat"),
    ("A balloon holds 2.50 L at 25 °C and is heated at constant pressure. What is the volume of the heated balloon?", CH, "gas"),
    ("By how much did the volume increase when 2.50 L of gas at 25.0 °C was heated to 75.0 °C at constant pressure?", CH, "gas"),
    ("By how much did the pressure rise when a sealed can at 2.20 atm and 20.0 °C was heated to 45.0 °C?", GL, "gas"),
    ("What fraction of its original volume did the gas keep when cooled from 300. K to 200. K at constant pressure?", CH, "gas"),
    ("How much did the volume of 8.00 L of gas shrink when compressed from 1.00 atm to 4.00 atm at constant temperature?", BV, "gas"),
    ("What temperature did 3.00 L of gas at 300. K reach when heated at constant pressure?", CH, "gas"),
    ("How much water was added when 25.0 mL of 6.00 M NaOH was diluted to 0.300 M?", DC, "dilution"),
    ("What concentration did the undiluted stock have, if 25.0 mL of it diluted to 500. mL gave 0.300 M?", DC, "dilution"),
    ("What volume of the diluted solution contains 0.0100 mol of NaOH, if 25.0 mL of 6.00 M NaOH was diluted to 500. mL?", DC, "dilution"),
    ("By how much did the concentration drop when 50.0 mL of 2.00 M HCl was diluted to 200. mL?", DC, "dilution"),
    ("What is the dilution factor when 10.0 mL of 1.00 M HCl is diluted to 250. mL?", DC, "dilution"),
    ("How many moles of NaOH are in the diluted solution made when 25.0 mL of 6.00 M NaOH is diluted to 500. mL?", DC, "dilution"),
    ("How much of the reactant has reacted after 60.0 s, if [A]0 = 0.800 M and the first-order k = 0.015 s^-1?", F1, "kinetics"),
    ("What fraction of A has decayed after 100. s of a first-order reaction with k = 0.010 s^-1 and [A]0 = 0.500 M?", F1, "kinetics"),
    ("What concentration of B has formed after 60.0 s, if A -> B is first order with k = 0.015 s^-1 and [A]0 = 0.800 M?", F1, "kinetics"),
    ("What was the rate of the reaction after it had proceeded for 60.0 s (first order, k = 0.015 s^-1, [A]0 = 0.800 M)?", F1, "kinetics"),
]:
    N(q, key, fam, "sense")
for q, key, out, val, fam in [
    ("In the heated debate over the lab report, how much heat did 50.0 g of water absorb when warmed from 20.0 °C to 30.0 °C (c = 4.184 J/(g·°C))?",
     CAL, "q", heat("50.0 g", "4.184 J/(g·°C)", "20.0 °C", "30.0 °C"), "heat"),
    ("How much heat does 40.0 g of warmed-over soup release when cooled from 60.0 °C to 20.0 °C (c = 3.80 J/(g·°C))?",
     CAL, "q", heat("40.0 g", "3.80 J/(g·°C)", "60.0 °C", "20.0 °C"), "heat"),
    ("How much heat does the cooled 25.0 g copper sample need to be warmed back from 20.0 °C to 90.0 °C (c = 0.385 J/(g·°C))?",
     CAL, "q", heat("25.0 g", "0.385 J/(g·°C)", "20.0 °C", "90.0 °C"), "heat"),
    ("How much heat did the measured 50.0 g of water absorb when heated from 22.0 °C to 35.0 °C (c = 4.184 J/(g·°C))?",
     CAL, "q", heat("50.0 g", "4.184 J/(g·°C)", "22.0 °C", "35.0 °C"), "heat"),
    ("How much heat does the preheated 100. g of water absorb when heated further from 60.0 °C to 90.0 °C (c = 4.184 J/(g·°C))?",
     CAL, "q", heat("100. g", "4.184 J/(g·°C)", "60.0 °C", "90.0 °C"), "heat"),
    ("How much heat did the overheated 100. g of water release when cooled from 95.0 °C to 40.0 °C (c = 4.184 J/(g·°C))?",
     CAL, "q", heat("100. g", "4.184 J/(g·°C)", "95.0 °C", "40.0 °C"), "heat"),
    ("How much heat did the chilled 30.0 g of water absorb as it sat and warmed from 4.0 °C to 20.0 °C (c = 4.184 J/(g·°C))?",
     CAL, "q", heat("30.0 g", "4.184 J/(g·°C)", "4.0 °C", "20.0 °C"), "heat"),
    ("The pressured student must report: what is the new pressure if 4.00 L of gas at 1.00 atm is compressed to 1.00 L at constant temperature?",
     BP, "P2", 4.0 * ATM, "gas"),
    ("What volume do the 2.00 L of gas in a compressed-air tank at 200. atm occupy when released to 1.00 atm at constant temperature?",
     BV, "V2", 0.002 * 200.0, "gas"),
    ("In a heated argument about gases, what volume does 2.00 L of gas at 300. K occupy when heated to 400. K at constant pressure?",
     CH, "V2", 0.002 * 400 / 300, "gas"),
    ("What volume does the cooled gas occupy at 250. K if it was 3.00 L at 300. K and the pressure is constant?",
     CH, "V2", 0.0025, "gas"),
    ("What is the pressure of a measured 2.00 L sample of gas at 1.00 atm when compressed to 0.500 L at constant temperature?",
     BP, "P2", 4.0 * ATM, "gas"),
    ("What concentration does a measured 25.0 mL portion of 6.00 M NaOH have once diluted to 500. mL?",
     DC, "c2", 300.0, "dilution"),
    ("What volume of concentrated 12.0 M HCl is needed to make 500. mL of 0.100 M HCl?",
     DV, "V1", 100.0 * 5e-4 / 12000.0, "dilution"),
    ("What concentration of A remains in the reacted mixture after 60.0 s, if [A]0 = 0.800 M and k = 0.015 s^-1 (first order)?",
     F1, "A", 800.0 * math.exp(-0.9), "kinetics"),
    ("How much time elapsed before half of A had reacted, if k = 0.025 s^-1 (first order)?",
     "first_order_half_life", "t_half", math.log(2) / 0.025, "kinetics"),
]:
    B(q, key, out, val, fam, "sense")

# ---- whose value: another thing's value beside the asked thing's, in many clause forms
OWN = {
    "heat": dict(key=CAL, out="q", asked="iron", other="copper", other2="aluminium", qty="specific heat", sym="c",
                 va="0.449 J/(g·°C)", vo="0.385 J/(g·°C)", v2="0.897 J/(g·°C)",
                 ask="how much heat does 25.0 g of iron absorb when heated from 20.0 °C to 80.0 °C",
                 val=heat("25.0 g", "0.449 J/(g·°C)", "20.0 °C", "80.0 °C")),
    "boyle": dict(key=BP, out="P2", asked="the helium", other="the neon", other2="the argon", qty="starting pressure", sym="P",
                  va="1.20 atm", vo="1.50 atm", v2="0.900 atm",
                  ask="what pressure does 4.00 L of the helium reach when compressed to 1.00 L at constant temperature",
                  val=1.2 * ATM * 4.0),
    "charles": dict(key=CH, out="V2", asked="the red balloon", other="the blue balloon", other2="the green balloon",
                    qty="starting volume", sym="V", va="2.50 L", vo="2.00 L", v2="3.10 L",
                    ask="what volume does the red balloon reach when heated from 20.0 °C to 60.0 °C at constant pressure",
                    val=0.0025 * 333.15 / 293.15),
    "dilution": dict(key=DC, out="c2", asked="the HCl stock", other="the NaOH stock", other2="the NaCl stock",
                     qty="concentration", sym="c", va="1.50 M", vo="2.00 M", v2="0.500 M",
                     ask="what is the concentration of 25.0 mL of the HCl stock once diluted to 250. mL",
                     val=150.0),
    "kinetics": dict(key=F1, out="A", asked="N2O5", other="H2O2", other2="SO2Cl2", qty="first-order rate constant", sym="k",
                     va="0.015 s^-1", vo="0.020 s^-1", v2="2.2e-5 s^-1",
                     ask="what concentration of N2O5 remains after it has decomposed for 60.0 s, starting from 0.800 M",
                     val=800.0 * math.exp(-0.9)),
}


def cap(s):
    return s[0].upper() + s[1:]


def poss(s):
    return s + "'s"


FORMS = {
    # listed forms
    "if": (lambda d: f"{cap(d['ask'])}, if {poss(d['other'])} {d['qty']} is {d['vo']}?",
           lambda d: f"{cap(d['ask'])}, if {poss(d['asked'])} {d['qty']} is {d['va']} and {poss(d['other'])} is {d['vo']}?"),
    "when": (lambda d: f"When {poss(d['other'])} {d['qty']} is {d['vo']}, {d['ask']}?",
             lambda d: f"When {poss(d['asked'])} {d['qty']} is {d['va']} and {poss(d['other'])} is {d['vo']}, {d['ask']}?"),
    "given": (lambda d: f"Given that {d['other']} has a {d['qty']} of {d['vo']}, {d['ask']}?",
              lambda d: f"Given that {d['asked']} has a {d['qty']} of {d['va']} and {d['other']} one of {d['vo']}, {d['ask']}?"),
    "brackets": (lambda d: f"{cap(d['ask'])} ({d['other']}: {d['sym']} = {d['vo']})?",
                 lambda d: f"{cap(d['ask'])} ({d['asked']}: {d['sym']} = {d['va']}; {d['other']}: {d['sym']} = {d['vo']})?"),
    "after": (lambda d: f"{cap(d['ask'])}? {d['sym']} = {d['vo']} for {d['other']}.",
                    lambda d: f"{cap(d['ask'])}? {d['sym']} = {d['vo']} for {d['other']} and {d['va']} for {d['asked']}."),
    "label": (lambda d: f"{cap(d['other'])} — {d['qty']}: {d['vo']}. {cap(d['ask'])}?",
              lambda d: f"{cap(d['asked'])} — {d['qty']}: {d['va']}. {cap(d['other'])} — {d['qty']}: {d['vo']}. {cap(d['ask'])}?"),
    "note": (lambda d: f"{cap(d['ask'])}? Note: the {d['qty']} of {d['other']} is {d['vo']}.",
             lambda d: f"{cap(d['ask'])}? Note: the {d['qty']} of {d['other']} is {d['vo']}; that of {d['asked']} is {d['va']}."),
    # forms not in the list above
    "whereas": (lambda d: f"{cap(d['other'])} has a {d['qty']} of {d['vo']}, whereas {poss(d['asked'])} is not given. {cap(d['ask'])}?",
                lambda d: f"{cap(d['asked'])} has a {d['qty']} of {d['va']}, whereas {d['other']} has a {d['qty']} of {d['vo']}. {cap(d['ask'])}?"),
    "compared": (lambda d: f"{cap(d['ask'])}, compared with {d['other']}, whose {d['qty']} is {d['vo']}?",
                 lambda d: f"{cap(d['ask'])}, with a {d['qty']} of {d['va']} compared with {d['vo']} for {d['other']}?"),
    "unlike": (lambda d: f"Unlike {d['asked']}, {d['other']} has a {d['qty']} of {d['vo']}. {cap(d['ask'])}?",
               lambda d: f"Unlike {d['other']} ({d['vo']}), {d['asked']} has a {d['qty']} of {d['va']}. {cap(d['ask'])}?"),
    "table": (lambda d: f"Table of {d['qty']}: {d['other']}, {d['vo']}; {d['other2']}, {d['v2']}. {cap(d['ask'])}?",
              lambda d: f"Table of {d['qty']}: {d['other']}, {d['vo']}; {d['asked']}, {d['va']}. {cap(d['ask'])}?"),
    "previous": (lambda d: f"In the previous problem, {d['other']} had a {d['qty']} of {d['vo']}. {cap(d['ask'])}?",
                 lambda d: f"In the previous problem, {d['other']} had a {d['qty']} of {d['vo']}; here {d['asked']} has a {d['qty']} of {d['va']}. {cap(d['ask'])}?"),
    "respectively": (lambda d: f"{cap(d['other'])} and {d['other2']} have a {d['qty']} of {d['vo']} and {d['v2']}, respectively. {cap(d['ask'])}?",
                     lambda d: f"{cap(d['other'])} and {d['asked']} have a {d['qty']} of {d['vo']} and {d['va']}, respectively. {cap(d['ask'])}?"),
    "footnote": (lambda d: f"{cap(d['ask'])}?* (*{d['qty']} of {d['other']}: {d['vo']})",
                 lambda d: f"{cap(d['ask'])}?* (*{d['qty']} of {d['other']}: {d['vo']}; of {d['asked']}: {d['va']})"),
    "with": (lambda d: f"{cap(d['ask'])}, with {d['other']} at {d['vo']}?",
             lambda d: f"{cap(d['ask'])}, with {d['asked']} at {d['va']} and {d['other']} at {d['vo']}?"),
}
for i, (form, (only_other, both)) in enumerate(FORMS.items()):
    for j, (fam, d) in enumerate(OWN.items()):
        if (i + j) % 2 == 0:
            N(only_other(d), d["key"], fam, "owner-" + form)
        else:
            B(both(d), d["key"], d["out"], d["val"], fam, "owner-" + form)

# ---- "did" asking about another thing or another time
for q, key, fam in [
    ("50.0 g of water was warmed from 20.0 °C to 30.0 °C (c = 4.184 J/(g·°C)). How much heat did the surroundings lose?", CAL, "heat"),
    ("A hot 50.0 g metal block was dropped into 100. g of water, which warmed from 20.0 °C to 25.0 °C (c of water = 4.184 J/(g·°C)). How much heat did the metal lose?", CAL, "heat"),
    ("100. g of water in a calorimeter warmed from 22.0 °C to 27.0 °C (c = 4.184 J/(g·°C)). How much heat did the calorimeter absorb?", CAL, "heat"),
    ("A burner warmed 200. g of water from 20.0 °C to 70.0 °C (c = 4.184 J/(g·°C)). How much heat did the burner supply?", CAL, "heat"),
    ("150. g of water (c = 4.184 J/(g·°C)) was heated to 60.0 °C. What temperature did the water start at?", CAL, "heat"),
    ("75.0 g of water was cooled from 50.0 °C to 20.0 °C (c = 4.184 J/(g·°C)) by adding ice. How much heat did the ice absorb?", CAL, "heat"),
    ("A 30.0 g copper block (c = 0.385 J/(g·°C)) was heated from 20.0 °C to 100.0 °C, then dropped into water. How much heat did the water absorb?", CAL, "heat"),
    ("50.0 g of water (c = 4.184 J/(g·°C)) absorbed 2092 J. What final temperature did it reach if it started at 20.0 °C?", CAL, "heat"),
    ("How much heat did the reaction release, if 100. g of solution in a coffee-cup calorimeter warmed from 21.0 °C to 27.0 °C (c = 4.18 J/(g·°C))?", CAL, "heat"),
    ("25.0 g of iron (c = 0.449 J/(g·°C)) was heated from 20.0 °C to 70.0 °C while 25.0 g of copper was heated from 20.0 °C to 50.0 °C. How much heat did the copper absorb?", CAL, "heat"),
    ("80.0 g of water (c = 4.184 J/(g·°C)) was warmed from 15.0 °C to 45.0 °C. How much heat did the water absorb in the first minute?", CAL, "heat"),
    ("How much heat did the flame give off while 60.0 g of water warmed from 20.0 °C to 50.0 °C (c = 4.184 J/(g·°C))?", CAL, "heat"),
    ("A sealed can is heated from 20.0 °C to 45.0 °C. What pressure did the gas have before it was heated?", GL, "gas"),
    ("Two balloons start at 2.00 L and 25 °C. The first is heated to 50 °C at constant pressure. What volume did the other balloon reach?", CH, "gas"),
    ("Cylinder A (5.00 L, 1.00 atm) is compressed to 2.00 L at constant temperature; cylinder B stays at 3.00 L. What pressure did cylinder B have?", BP, "gas"),
    ("A sample of helium was heated from 300. K to 400. K at constant pressure, growing to 4.00 L. What volume did the neon sample next to it reach?", CH, "gas"),
    ("A gas at 2.00 atm was heated in a rigid tank from 300. K to 450. K. What temperature did the tank's walls reach?", GL, "gas"),
    ("A gas at 1.00 atm occupies 4.00 L. It was compressed to 1.00 L at constant temperature. What volume did it occupy halfway through the compression?", BP, "gas"),
    ("What pressure did the gas have at the start, if a 2.00 L sample was compressed to 1.00 L at constant temperature?", BP, "gas"),
    ("What pressure did the other tyre reach, if one tyre at 2.30 atm and 15.0 °C was warmed to 45.0 °C?", GL, "gas"),
    ("25.0 mL of NaOH was diluted to 500. mL, giving 0.300 M. What concentration did the stock solution have?", DC, "dilution"),
    ("50.0 mL of 2.00 M HCl was diluted to 250. mL. What concentration did the HCl have before it was diluted?", DC, "dilution"),
    ("10.0 mL of 1.00 M NaCl was diluted to 100. mL. What concentration did the NaOH solution on the next bench have?", DC, "dilution"),
    ("Two flasks each held 10.0 mL of 1.00 M HCl. The first was diluted to 100. mL. What concentration did the second flask have?", DC, "dilution"),
    ("25.0 mL of 6.00 M NaOH was diluted to 500. mL. What volume of water did the student add?", DC, "dilution"),
    ("A first-order reaction (k = 0.015 s^-1) had [A] = 0.325 M after 60.0 s. What concentration did A have at the start?", F1, "kinetics"),
    ("N2O5 decomposed for 300. s with k = 2.5e-3 s^-1 (first order), starting from 0.250 M. What concentration did the NO2 reach?", F1, "kinetics"),
    ("A first-order reaction with k = 0.010 s^-1 started with [A] = 0.500 M. What concentration did the other reactant, B, have after 60.0 s?", F1, "kinetics"),
    ("How long did the second reaction take, if the first fell from 0.500 M to 0.100 M with k = 0.030 s^-1 (first order)?", F1T, "kinetics"),
]:
    N(q, key, fam, "did-other")
for q, key, out, val, fam in [
    ("200. g of water was heated from 20.0 °C to 80.0 °C (c = 4.184 J/(g·°C)). How much heat did the water absorb between 30.0 °C and 40.0 °C?",
     CAL, "q", heat("200. g", "4.184 J/(g·°C)", "30.0 °C", "40.0 °C"), "heat"),
    ("25.0 g of iron (c = 0.449 J/(g·°C)) was heated from 20.0 °C to 70.0 °C while 25.0 g of copper (c = 0.385 J/(g·°C)) was heated from 20.0 °C to 50.0 °C. How much heat did the copper absorb?",
     CAL, "q", heat("25.0 g", "0.385 J/(g·°C)", "20.0 °C", "50.0 °C"), "heat"),
    ("50.0 g of water was heated from 20.0 °C to 30.0 °C (c = 4.184 J/(g·°C)). How much heat did it absorb the day before, when it was heated from 10.0 °C to 15.0 °C?",
     CAL, "q", heat("50.0 g", "4.184 J/(g·°C)", "10.0 °C", "15.0 °C"), "heat"),
    ("After being heated from 20.0 °C to 45.0 °C in a sealed can, the gas is at 2.42 atm. What pressure did the gas have before it was heated?",
     GL, "P2", 2.42 * ATM * 293.15 / 318.15, "gas"),
    ("A balloon holds 3.00 L at 25 °C and is then heated to 75 °C at constant pressure. What volume did the balloon have at 25 °C?",
     CH, "V2", 0.003, "gas"),
    ("A gas at 1.00 atm occupies 4.00 L and is compressed to 1.00 L at constant temperature. What pressure did the gas have before it was compressed?",
     BP, "P2", ATM, "gas"),
    ("A tyre is at 2.40 atm at 25.0 °C today. What pressure did it have last winter at -10.0 °C, with the same volume?",
     GL, "P2", 2.4 * ATM * 263.15 / 298.15, "gas"),
    ("A balloon was cooled from 25.0 °C to 0.0 °C at constant pressure and now holds 2.00 L. What volume did it have before it was cooled?",
     CH, "V2", 0.002 * 298.15 / 273.15, "gas"),
    ("A gas was compressed at constant temperature from 6.00 L to 2.00 L and reached 3.00 atm. What pressure did it start at?",
     BP, "P2", 3.0 * ATM * 2.0 / 6.0, "gas"),
    ("A balloon holds 2.50 L at 25 °C. What volume did it occupy an hour earlier, when it was at 15 °C (constant pressure)?",
     CH, "V2", 0.0025 * 288.15 / 298.15, "gas"),
    ("20.0 mL of 3.00 M HCl was diluted to 200. mL, and 50.0 mL of that was later diluted again to 100. mL. What concentration did the first dilution give?",
     DC, "c2", 300.0, "dilution"),
    ("A first-order reaction with k = 0.020 s^-1 starts at 1.00 M and runs for 100. s. What concentration did A have after the first 30.0 s?",
     F1, "A", 1000.0 * math.exp(-0.6), "kinetics"),
]:
    B(q, key, out, val, fam, "did-other")


def main():
    out = os.environ["BLIND_VERBS_RAW"]
    seen = set()
    for r in rows:
        assert r["q"] not in seen, r["q"]
        seen.add(r["q"])
    with open(out, "w", encoding="utf-8") as f:
        for r in rows:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    plain = sum(r["group"].startswith("plain:") for r in rows)
    both = sum(r["group"].endswith(":both") for r in rows)
    print(f"{len(rows)} rows: {plain} plain, {len(rows) - plain} traps ({both} answerable)")


if __name__ == "__main__":
    main()
