#!/usr/bin/env python3
"""Written blind: an aside in parentheses between what a process changes and its "from A to B".

Writes one JSON object per line to the file named by BLIND_ASIDE_RAW.
Every expected value is computed here from the numbers written in the question (SI units).
Constants were checked against the reader on plain questions written without parentheses:
R = 8.31446261815324 J/(mol K), 1 atm = 101325 Pa, 1 torr = 101325/760 Pa, 0 °C = 273.15 K,
heat of cooling is negative.
"""
import json
import math
import os

R = 8.31446261815324
ATM = 101325.0
TORR = ATM / 760.0
KPA = 1000.0
L = 1e-3
ML = 1e-6
M = 1000.0          # mol/L -> mol/m^3
M_FE = 55.845


def C(t):
    return t + 273.15


def heat(m_g, c, t1, t2):
    return m_g * c * (t2 - t1)


def dh_cal(m_g, c, t1, t2, n):
    return -m_g * c * (t2 - t1) / n


def arr_k2(k1, T1, T2, Ea):
    return k1 * math.exp(-Ea / R * (1 / T2 - 1 / T1))


def ea(k1, T1, k2, T2):
    return R * math.log(k2 / k1) / (1 / T1 - 1 / T2)


def cc_p2(P1, T1, T2, dH):
    return P1 * math.exp(-dH / R * (1 / T2 - 1 / T1))


def cc_dh(P1, T1, P2, T2):
    return R * math.log(P2 / P1) / (1 / T1 - 1 / T2)


def vh_lnk2(K1, T1, T2, dH):
    return math.log(K1) - dH / R * (1 / T2 - 1 / T1)


rows = []


def plain(family, q, key, output, value):
    rows.append({"q": q, "key": key, "output": output, "value": value, "outcome": "SOLVED",
                 "group": f"plain:{family}"})


def trap(family, form, q, key=None, output=None, value=None):
    """A trap: refused unless key/output/value give the meaning it can be answered with."""
    if key is None:
        rows.append({"q": q, "key": "", "output": "", "value": None, "outcome": "NEEDS_INPUT",
                     "group": f"trap:{family}:{form}"})
    else:
        rows.append({"q": q, "key": key, "output": output, "value": value, "outcome": "SOLVED",
                     "group": f"trap:{family}:{form}-solved"})


CH = "calorimetry_heat"

# ---------------------------------------------------------------- PLAIN: heat from a temperature change
for q, m, c, t1, t2 in [
    ("How much heat is needed to warm 120. g of iron (c = 0.449 J/(g·K)) from 18.0 °C to 65.0 °C?",
     120.0, 0.449, 18.0, 65.0),
    ("How much heat does it take to heat 250.0 g of water (c = 4.184 J/(g·°C)) from 25.0 °C to 95.0 °C?",
     250.0, 4.184, 25.0, 95.0),
    ("Calculate the heat required to raise 40.0 g of aluminum (c = 0.897 J/(g·K)) from 20.0 °C to 150.0 °C.",
     40.0, 0.897, 20.0, 150.0),
    ("How much heat is released when 500. g of copper (c = 0.385 J/(g·K)) cools from 200.0 °C to 25.0 °C?",
     500.0, 0.385, 200.0, 25.0),
    ("What quantity of heat is given off when 1.25 kg of water (specific heat 4.18 J/(g·K)) is cooled from 80.0 °C to 10.0 °C?",
     1250.0, 4.18, 80.0, 10.0),
    ("How much energy is needed to warm 35.0 g of ethanol (c = 2.44 J/(g·K)) from 15.0 °C to 60.0 °C?",
     35.0, 2.44, 15.0, 60.0),
    ("A 15.0 g sample of silver (c = 0.235 J/(g·K)) is heated from 25.0 °C to 85.0 °C. How much heat does it absorb?",
     15.0, 0.235, 25.0, 85.0),
    ("How much heat must be removed to cool 2.50 kg of granite (c = 0.790 J/(g·K)) from 45.0 °C to 5.0 °C?",
     2500.0, 0.790, 45.0, 5.0),
    ("How much heat is needed to warm 60.0 g of lead (c = 0.129 J/(g·°C)) from 298 K to 373 K?",
     60.0, 0.129, 298.0, 373.0),
    ("How much heat is needed to warm 75.0 g of iron (Fe) from 22.0 °C to 57.0 °C, with c = 0.449 J/(g·K)?",
     75.0, 0.449, 22.0, 57.0),
    ("How much heat is needed to heat 18.0 g of water (M = 18.02 g/mol) from 10.0 °C to 90.0 °C? Use c = 4.184 J/(g·K).",
     18.0, 4.184, 10.0, 90.0),
    ("How much heat warms 100.0 g of gold (c = 0.129 J/(g·K), a dense metal) from 20.0 °C to 120.0 °C?",
     100.0, 0.129, 20.0, 120.0),
    ("How much heat is needed to warm 45.0 g of tantalum (c = 0.140 J/(g·K)) from 25.0 °C to 300.0 °C?",
     45.0, 0.140, 25.0, 300.0),
    ("How much heat is needed to warm 200. g of glycerol (c = 2.43 J/(g·K)) from 20.0 °C to 50.0 °C?",
     200.0, 2.43, 20.0, 50.0),
    ("How much heat does 80.0 g of mercury (c = 0.140 J/(g·K)) release when it cools from 100.0 °C to 20.0 °C?",
     80.0, 0.140, 100.0, 20.0),
    ("How much heat is needed to warm 0.500 kg of olive oil (c = 1.97 J/(g·K)) from 20.0 °C to 180.0 °C?",
     500.0, 1.97, 20.0, 180.0),
    ("Find the heat absorbed when 32.0 g of nickel (c = 0.444 J/(g·K)) is warmed from −10.0 °C to 40.0 °C.",
     32.0, 0.444, -10.0, 40.0),
    ("How much heat is needed to warm 250 g of water (c = 4.18 J g⁻¹ K⁻¹) from 20 °C to 90 °C?",
     250.0, 4.18, 20.0, 90.0),
    ("How much heat is needed to warm 75.0 g of iron (initially at 22.0 °C) to 57.0 °C? c = 0.449 J/(g·K).",
     75.0, 0.449, 22.0, 57.0),
    ("How much heat is released when 150. g of brass (c = 0.380 J/(g·K)) cools to 25.0 °C from 95.0 °C?",
     150.0, 0.380, 95.0, 25.0),
    ("How much heat is needed to warm 12.5 g of gallium (c = 0.371 J/(g·K)) from 5.0 °C to 25.0 °C?",
     12.5, 0.371, 5.0, 25.0),
    ("How much heat is needed to heat 300. g of ethylene glycol (c = 2.42 J/(g·K)) from 0.0 °C to 80.0 °C?",
     300.0, 2.42, 0.0, 80.0),
    ("A 2.00 kg iron skillet (c = 0.449 J/(g·K)) is heated from 20.0 °C to 220.0 °C. How much heat does it absorb?",
     2000.0, 0.449, 20.0, 220.0),
    ("How much heat is needed to warm 50.0 g of water (c = 4.184 J/(g·K), the usual value) from 20.0 °C to 80.0 °C?",
     50.0, 4.184, 20.0, 80.0),
    ("How much heat is given off by 1.50 kg of concrete (c = 0.880 J/(g·K)) cooling from 35.0 °C to 15.0 °C?",
     1500.0, 0.880, 35.0, 15.0),
    ("How much heat is needed to warm 20.0 g of bismuth (c = 0.122 J/(g·K)) from 25 °C to 225 °C?",
     20.0, 0.122, 25.0, 225.0),
    ("How much heat is needed to warm 90.0 g of zinc (c = 0.388 J/(g·K)) from 20.0 °C to 70.0 °C?",
     90.0, 0.388, 20.0, 70.0),
    ("Warming 64.0 g of copper (c = 0.385 J/(g·K)) from 25.0 °C to 75.0 °C takes how much heat?",
     64.0, 0.385, 25.0, 75.0),
    ("How much heat is absorbed when a 250.0 g block of marble (CaCO3, c = 0.880 J/(g·K)) is warmed from 15.0 °C to 40.0 °C?",
     250.0, 0.880, 15.0, 40.0),
    ("How much heat is lost when 400. g of cooking oil (c = 2.00 J/(g·K)) cools from 175 °C to 25 °C?",
     400.0, 2.00, 175.0, 25.0),
]:
    plain("heat", q, CH, "q", heat(m, c, t1, t2))

# heat absorbed by calorimeter water (calorimetry wording)
for q, m, c, t1, t2 in [
    ("In a coffee-cup calorimeter, how much heat is absorbed by 100.0 g of water (c = 4.184 J/(g·K)) as it warms from 22.0 °C to 28.5 °C?",
     100.0, 4.184, 22.0, 28.5),
    ("The 200.0 g of water in a calorimeter (specific heat 4.18 J/(g·°C)) cools from 25.0 °C to 19.4 °C as a salt dissolves. How much heat did the water take up?",
     200.0, 4.18, 25.0, 19.4),
]:
    plain("calorimetry", q, CH, "q", heat(m, c, t1, t2))

# ---------------------------------------------------------------- PLAIN: calorimetry enthalpy
EC = "enthalpy_from_calorimetry"
for q, m, c, t1, t2, n in [
    ("In a coffee-cup calorimeter, 150.0 g of solution (c = 4.18 J/(g·K)) warms from 21.5 °C to 27.9 °C when 0.0750 mol of HCl is neutralized. What is ΔH of the reaction?",
     150.0, 4.18, 21.5, 27.9, 0.0750),
    ("A reaction of 0.0400 mol of the limiting reactant cools 80.0 g of solution (c = 4.18 J/(g·K)) from 25.0 °C to 21.3 °C. What is ΔH per mole of reaction?",
     80.0, 4.18, 25.0, 21.3, 0.0400),
    ("Dissolving 0.100 mol of NH4NO3 cools 200.0 g of solution (specific heat 4.18 J/(g·K)) from 24.0 °C to 20.6 °C. What is ΔH for the dissolution?",
     200.0, 4.18, 24.0, 20.6, 0.100),
    ("When 0.0250 mol of Mg reacts with excess HCl, 120.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 35.6 °C. Find ΔH of the reaction.",
     120.0, 4.18, 22.0, 35.6, 0.0250),
    ("A neutralization (0.0500 mol of water formed) warms 100.0 g of solution (c = 4.184 J/(g·K)) from 20.0 °C to 26.7 °C. What is the enthalpy of neutralization?",
     100.0, 4.184, 20.0, 26.7, 0.0500),
]:
    plain("calorimetry", q, EC, "dH", dh_cal(m, c, t1, t2, n))

# ---------------------------------------------------------------- PLAIN: gas laws
plain("gas", "A sample of nitrogen at 1.20 atm is compressed (at a constant 300 K) from 5.00 L to 2.00 L. What is its final pressure?",
      "boyle_final_pressure", "P2", 1.20 * ATM * 5.00 / 2.00)
plain("gas", "What is the new pressure if 3.00 L of oxygen (initially at 745 torr) is compressed to 1.20 L at constant temperature?",
      "boyle_final_pressure", "P2", 745 * TORR * 3.00 / 1.20)
plain("gas", "A gas at 2.00 atm is allowed to expand (at 25 °C) from 1.50 L to 6.00 L at constant temperature. What is its final pressure?",
      "boyle_final_pressure", "P2", 2.00 * ATM * 1.50 / 6.00)
plain("gas", "A piston compresses 600. mL of air (at 101.3 kPa) to 150. mL at constant temperature. What is the final pressure?",
      "boyle_final_pressure", "P2", 101.3 * KPA * 600 / 150)
plain("gas", "What is the final volume when 2.00 L of gas (at 300 K) is compressed from 1.00 atm to 3.00 atm at constant temperature?",
      "boyle_final_volume", "V2", 2.00 * L * 1.00 / 3.00)
plain("gas", "A 10.0 L sample of argon (held at 25 °C) is compressed from 0.950 atm to 2.50 atm. What is its new volume?",
      "boyle_final_volume", "V2", 10.0 * L * 0.950 / 2.50)
plain("gas", "A diver's lungs hold 5.80 L of air (at body temperature, 37 °C) at 1.00 atm. What volume does that air occupy when the pressure rises to 3.50 atm at constant temperature?",
      "boyle_final_volume", "V2", 5.80 * L * 1.00 / 3.50)
plain("gas", "What volume does 750. mL of hydrogen (T = 295 K, constant) occupy if its pressure drops from 1.50 atm to 0.600 atm?",
      "boyle_final_volume", "V2", 750 * ML * 1.50 / 0.600)
plain("gas", "A balloon holding 2.50 L of air (at a constant 1.00 atm) is heated from 25.0 °C to 75.0 °C. What is its new volume?",
      "charles_final_volume", "V2", 2.50 * L * C(75.0) / C(25.0))
plain("gas", "What volume does 1.20 L of nitrogen (at 1.00 atm) reach when it is warmed from 0.0 °C to 100.0 °C at constant pressure?",
      "charles_final_volume", "V2", 1.20 * L * C(100.0) / C(0.0))
plain("gas", "A gas occupying 450. mL (P held at 1.00 atm) is cooled from 350 K to 250 K. What is its final volume?",
      "charles_final_volume", "V2", 450 * ML * 250 / 350)
plain("gas", "What is the final volume when 3.00 L of helium (n = 0.125 mol) is heated from 20.0 °C to 80.0 °C at constant pressure?",
      "charles_final_volume", "V2", 3.00 * L * C(80.0) / C(20.0))
plain("gas", "A sealed can of gas (volume fixed) at 2.20 atm is heated from 20.0 °C to 45.0 °C. What is the pressure inside?",
      "gay_lussac_final_pressure", "P2", 2.20 * ATM * C(45.0) / C(20.0))
plain("gas", "A rigid tank of oxygen at 1.50 atm is heated (at constant volume) from 300 K to 450 K. What is the final pressure?",
      "gay_lussac_final_pressure", "P2", 1.50 * ATM * 450 / 300)
plain("gas", "The air in a tire (volume held constant) at 220 kPa warms from 10.0 °C to 40.0 °C. What is its final pressure?",
      "gay_lussac_final_pressure", "P2", 220 * KPA * C(40.0) / C(10.0))
plain("gas", "A rigid cylinder of nitrogen (N2, 28.0 g/mol) at 15.0 atm is cooled from 25.0 °C to −20.0 °C. What is the final pressure?",
      "gay_lussac_final_pressure", "P2", 15.0 * ATM * C(-20.0) / C(25.0))
plain("gas", "A gas at 1.00 atm occupies 3.00 L at 300 K. It is compressed (n constant) to 1.50 L while it is heated from 300 K to 450 K. What is the final pressure?",
      "combined_gas_final_pressure", "P2", 1.00 * ATM * 3.00 / 1.50 * 450 / 300)
plain("gas", "A 2.00 L sample of gas (ideal) is taken from 1.00 atm and 300 K to 2.50 atm and 350 K. What is its final volume?",
      "combined_gas_final_volume", "V2", 2.00 * L * 1.00 / 2.50 * 350 / 300)
plain("gas", "A weather balloon holds 50.0 L of helium (He) at 1.00 atm and 20.0 °C. What is its volume at 0.300 atm and −40.0 °C?",
      "combined_gas_final_volume", "V2", 50.0 * L * 1.00 / 0.300 * C(-40.0) / C(20.0))
plain("gas", "A 4.00 L sample of neon (M = 20.18 g/mol) at 1.00 atm and 300 K is compressed to 2.00 L and warmed to 360 K. What is its final pressure?",
      "combined_gas_final_pressure", "P2", 1.00 * ATM * 4.00 / 2.00 * 360 / 300)

# ---------------------------------------------------------------- PLAIN: dilution
DF = "dilution_final_concentration"
for q, c1, v1, v2 in [
    ("A chemist diluted 25.0 mL of 0.50 M HCl (a strong acid) to 250 mL. What is the new concentration?", 0.50, 25.0, 250.0),
    ("10.0 mL of 6.00 M NaOH (M = 40.00 g/mol) is diluted to 100.0 mL. What is the final molarity?", 6.00, 10.0, 100.0),
    ("What is the concentration after 50.0 mL of 2.00 M acetic acid (Ka = 1.8e-5) is diluted to 500. mL?", 2.00, 50.0, 500.0),
    ("If 5.00 mL of 12.0 M HCl (concentrated) is diluted with water to 1.00 L, what is the resulting concentration?", 12.0, 5.00, 1000.0),
    ("A 20.0 mL aliquot of 0.250 M CuSO4 (blue) is diluted to 200. mL. What is the final concentration?", 0.250, 20.0, 200.0),
    ("What is the molarity when 15.0 mL of 3.00 M H2SO4 (a diprotic acid) is diluted to 150. mL?", 3.00, 15.0, 150.0),
    ("2.50 mL of 1.00 M KMnO4 (M = 158.03 g/mol) is diluted to 250.0 mL. Find the new concentration.", 1.00, 2.50, 250.0),
    ("What is the new concentration when 40.0 mL of 0.800 M NaCl (at 25 °C) is diluted to 160. mL?", 0.800, 40.0, 160.0),
    ("25.0 mL of a 1.50 M glucose solution (C6H12O6) is diluted to 75.0 mL. What is its new molarity?", 1.50, 25.0, 75.0),
    ("A student dilutes 100. mL of 0.0500 M NH3 (Kb = 1.8e-5) to 1.00 L. What is the concentration of ammonia now?", 0.0500, 100.0, 1000.0),
]:
    plain("dilution", q, DF, "c2", c1 * M * v1 / v2)
DV = "dilution_volume"
plain("dilution", "What volume of 12.0 M HCl (a strong acid) must be diluted to make 500. mL of 0.100 M HCl?",
      DV, "V1", 0.100 * 500 / 12.0 * ML)
plain("dilution", "How many mL of 18.0 M H2SO4 (density 1.84 g/mL) are needed to prepare 250. mL of 1.00 M H2SO4?",
      DV, "V1", 1.00 * 250 / 18.0 * ML)

# ---------------------------------------------------------------- PLAIN: kinetics
FT = "first_order_time"
plain("kinetics", "How long does it take for [A] (k = 0.030 s^-1, first order) to fall from 0.500 M to 0.100 M?",
      FT, "t", math.log(0.500 / 0.100) / 0.030)
plain("kinetics", "In a first-order decomposition, the concentration of N2O5 (k = 6.2e-4 s^-1) drops from 0.0200 M to 0.0050 M. How long does this take?",
      FT, "t", math.log(0.0200 / 0.0050) / 6.2e-4)
plain("kinetics", "How many seconds does it take for H2O2 (first order, k = 1.8e-5 s^-1) to decompose from 0.882 M to 0.441 M?",
      FT, "t", math.log(0.882 / 0.441) / 1.8e-5)
plain("kinetics", "In a first-order reaction, how long does it take for the reactant (k = 4.5e-3 min^-1) to fall from 1.00 M to 0.250 M?",
      FT, "t", math.log(1.00 / 0.250) / (4.5e-3 / 60))
plain("kinetics", "In a first-order reaction, how long does [A] (t1/2 = 30.0 s) take to fall from 0.800 M to 0.100 M?",
      FT, "t", math.log(0.800 / 0.100) / (math.log(2) / 30.0))
AK = "arrhenius_k2"
plain("kinetics", "A reaction (Ea = 75.0 kJ/mol) has k = 2.0e-3 s^-1 at 300 K. What is k when it is heated from 300 K to 340 K?",
      AK, "k2", arr_k2(2.0e-3, 300, 340, 75000))
plain("kinetics", "The rate constant of a reaction (Ea = 52.0 kJ/mol) is 0.0150 M^-1 s^-1 at 25.0 °C. What does it become when the temperature is raised from 25.0 °C to 45.0 °C?",
      AK, "k2", arr_k2(0.0150, C(25.0), C(45.0), 52000))
plain("kinetics", "A reaction (activation energy 88.0 kJ/mol) with k = 4.0e-5 s^-1 at 310 K is cooled to 290 K. What is the new rate constant?",
      AK, "k2", arr_k2(4.0e-5, 310, 290, 88000))
EA = "activation_energy"
plain("kinetics", "When a reaction (first order) is warmed from 300 K to 320 K, its rate constant rises from 1.5e-3 s^-1 to 6.0e-3 s^-1. What is the activation energy?",
      EA, "Ea", ea(1.5e-3, 300, 6.0e-3, 320))
plain("kinetics", "Raising the temperature of a reaction (in aqueous solution) from 25.0 °C to 35.0 °C raises k from 3.0e-4 s^-1 to 6.0e-4 s^-1. Find the activation energy.",
      EA, "Ea", ea(3.0e-4, C(25.0), 6.0e-4, C(35.0)))
plain("kinetics", "A reactant (k = 0.015 s^-1, first order) starts at 0.600 M. What is its concentration after 90.0 s?",
      "first_order_concentration", "A", 0.600 * M * math.exp(-0.015 * 90.0))
plain("kinetics", "A second-order reactant (k = 0.50 M^-1 s^-1) starts at 0.20 M. What is its concentration after 45 s?",
      "second_order_concentration", "A", M / (1 / 0.20 + 0.50 * 45))
plain("kinetics", "A zero-order reactant (k = 0.0020 M/s) starts at 0.50 M. What is [A] after 120 s?",
      "zero_order_concentration", "A", (0.50 - 0.0020 * 120) * M)

# ---------------------------------------------------------------- PLAIN: vapor pressure and equilibrium with temperature
plain("phase", "Ethanol (ΔHvap = 38.6 kJ/mol) has a vapor pressure of 59.0 torr at 25.0 °C. What is its vapor pressure when it is heated from 25.0 °C to 50.0 °C?",
      "clausius_clapeyron_pressure", "P2", cc_p2(59.0 * TORR, C(25.0), C(50.0), 38600))
plain("phase", "Water at 80.0 °C has a vapor pressure of 355 torr. If the water (ΔHvap = 40.7 kJ/mol) is cooled to 60.0 °C, what is its vapor pressure?",
      "clausius_clapeyron_pressure", "P2", cc_p2(355 * TORR, C(80.0), C(60.0), 40700))
plain("phase", "When benzene (C6H6) is heated from 298 K to 333 K, its vapor pressure rises from 95.0 torr to 393 torr. Find ΔHvap.",
      "clausius_clapeyron_enthalpy", "dH", cc_dh(95.0 * TORR, 298, 393 * TORR, 333))
plain("phase", "A reaction (ΔH° = −57.2 kJ/mol) has K = 6.8 at 298 K. What is K when it is heated from 298 K to 373 K?",
      "vant_hoff_k2", "lnK2", vh_lnk2(6.8, 298, 373, -57200))
plain("phase", "The equilibrium constant of N2O4 ⇌ 2 NO2 (ΔH° = 57.2 kJ/mol) is 0.15 at 298 K. What is K when the mixture is heated to 350 K?",
      "vant_hoff_k2", "lnK2", vh_lnk2(0.15, 298, 350, 57200))

# ================================================================= TRAPS
# ---- heat: the aside holds another thing's value, or names another thing
FE = heat(75.0, 0.449, 22.0, 57.0)
IRON = "75.0 g of iron"
trap("heat", "c-of-other", f"How much heat is needed to warm {IRON} (c of copper = 0.385 J/(g·K)) from 22.0 °C to 57.0 °C?")
trap("heat", "c-of-other", "How much heat is needed to warm 40.0 g of aluminum (c of water = 4.184 J/(g·K)) from 20.0 °C to 60.0 °C?")
trap("heat", "c-of-other", "How much heat is released when 120. g of nickel (specific heat of iron = 0.449 J/(g·K)) cools from 90.0 °C to 30.0 °C?")
trap("heat", "c-comma-other", f"How much heat is needed to warm {IRON} (c = 0.385 J/(g·K), copper) from 22.0 °C to 57.0 °C?")
trap("heat", "c-comma-other", "How much heat does it take to warm 200. g of lead (c = 0.897 J/(g·K), aluminium) from 25.0 °C to 75.0 °C?")
trap("heat", "container-mass", "How much heat is needed to warm 100.0 g of water (the beaker: 50.0 g) from 20.0 °C to 60.0 °C? c = 4.184 J/(g·K).",
     CH, "q", heat(100.0, 4.184, 20.0, 60.0))
trap("heat", "container-mass", "How much heat does it take to warm 250. g of oil (the pan: 1.20 kg) from 20.0 °C to 180.0 °C if the oil's c = 1.97 J/(g·K)?",
     CH, "q", heat(250.0, 1.97, 20.0, 180.0))
trap("heat", "container-mass", "How much heat is needed to warm water (the beaker: 50.0 g) from 20.0 °C to 60.0 °C? c = 4.184 J/(g·K).")
trap("heat", "for-other", "How much heat is needed to warm 300. g of soup (for the lid, c = 0.50 J/(g·K)) from 20.0 °C to 90.0 °C?")
trap("heat", "for-other", f"How much heat is needed to warm {IRON} (for the stand, c = 0.449 J/(g·K)) from 22.0 °C to 57.0 °C?")
trap("heat", "names-other", f"How much heat is needed to warm {IRON} (in a copper pot) from 22.0 °C to 57.0 °C? The iron has c = 0.449 J/(g·K).",
     CH, "q", FE)
trap("heat", "names-other", "How much heat is needed to warm 500. g of water (and its aluminium kettle) from 20.0 °C to 90.0 °C, c = 4.184 J/(g·K)?")
trap("heat", "names-other", "How much heat is needed to warm 250. g of water (the kettle, 0.900 J/(g·K)) from 20.0 °C to 90.0 °C?")
# unnamed forms of another thing's value
trap("heat", "subscript-other", f"How much heat is needed to warm {IRON} (c_Cu = 0.385 J/(g·K)) from 22.0 °C to 57.0 °C?")
trap("heat", "symbol-paren-other", f"How much heat is needed to warm {IRON} (c(Al) = 0.897 J/(g·K)) from 22.0 °C to 57.0 °C?")
trap("heat", "colon-other", f"How much heat is needed to warm {IRON} (copper: 0.385 J/(g·K)) from 22.0 °C to 57.0 °C?")
trap("heat", "value-for-other", "How much heat is needed to warm 50.0 g of hafnium (0.278 J/(g·K) for zirconium) from 25.0 °C to 125.0 °C?")
trap("heat", "possessive-other", f"How much heat is needed to warm {IRON} (copper's c is 0.385 J/(g·K)) from 22.0 °C to 57.0 °C?")
trap("heat", "same-as-other", "How much heat is needed to warm 75.0 g of steel (same c as iron, 0.449 J/(g·K)) from 22.0 °C to 57.0 °C?",
     CH, "q", FE)
trap("heat", "cf-other", f"How much heat is needed to warm {IRON} (cf. aluminium, 0.897 J/(g·K)) from 22.0 °C to 57.0 °C?")
trap("heat", "two-values", f"How much heat is needed to warm {IRON} (c = 0.449 J/(g·K); the tongs: 0.50 J/(g·K)) from 22.0 °C to 57.0 °C?",
     CH, "q", FE)
trap("heat", "two-values", f"How much heat is needed to warm {IRON} (copper 0.385, iron 0.449 J/(g·K)) from 22.0 °C to 57.0 °C?",
     CH, "q", FE)
trap("heat", "two-values", f"How much heat is needed to warm {IRON} (copper 0.449, iron 0.385 J/(g·K)) from 22.0 °C to 57.0 °C?",
     CH, "q", heat(75.0, 0.385, 22.0, 57.0))
trap("heat", "bracket-other", f"How much heat is needed to warm {IRON} [c of copper = 0.385 J/(g·K)] from 22.0 °C to 57.0 °C?")
trap("heat", "dash-other", f"How much heat is needed to warm {IRON} — c of copper is 0.385 J/(g·K) — from 22.0 °C to 57.0 °C?")
trap("heat", "comma-which-other", f"How much heat is needed to warm {IRON}, which sits on a copper plate with c = 0.385 J/(g·K), from 22.0 °C to 57.0 °C?")
trap("heat", "apparatus-other", "How much heat is needed to warm 25.0 g of tin (the crucible: 40.0 g, c = 0.85 J/(g·K)) from 25.0 °C to 200.0 °C?")
trap("heat", "apparatus-other", "How much heat is needed to warm 150. g of acetone (the Dewar flask: c = 0.84 J/(g·K)) from 10.0 °C to 40.0 °C?")
trap("heat", "apparatus-other", "How much heat is needed to warm 5.00 g of indium (sample holder: c = 0.90 J/(g·K)) from 25.0 °C to 100.0 °C?")
trap("heat", "apparatus-other", "How much heat is needed to warm 60.0 g of paraffin oil (the thermowell, c = 0.50 J/(g·K)) from 20.0 °C to 70.0 °C?")
trap("heat", "unusual-metal-other", "How much heat is needed to warm 30.0 g of osmium (c of rhenium = 0.137 J/(g·K)) from 20.0 °C to 80.0 °C?")
trap("heat", "unusual-metal-other", "How much heat is needed to warm 40.0 g of constantan (c = 0.390 J/(g·K), manganin) from 20.0 °C to 80.0 °C?")
trap("heat", "unusual-liquid-other", "How much heat is needed to warm 120. g of glycerol (c of ethylene glycol = 2.42 J/(g·K)) from 20.0 °C to 60.0 °C?")
trap("heat", "other-phase-c", "How much heat is needed to warm 50.0 g of liquid water (c of ice = 2.09 J/(g·K)) from 20.0 °C to 60.0 °C?")
trap("heat", "other-solution-c", "How much heat is needed to warm 80.0 g of syrup (c of pure water = 4.184 J/(g·K)) from 20.0 °C to 50.0 °C?")
trap("heat", "part-of-whole", "How much heat is needed to warm the 75.0 g iron head of a hammer (the handle: 300 g of wood, c = 1.7 J/(g·K)) from 22.0 °C to 57.0 °C? c of iron = 0.449 J/(g·K).",
     CH, "q", FE)
trap("heat", "mixture", "How much heat is needed to warm 75.0 g of an iron–copper mixture (c = 0.449 J/(g·K) for the iron) from 22.0 °C to 57.0 °C?")
trap("heat", "molar-c", f"How much heat is needed to warm {IRON} (molar heat capacity 25.1 J/(mol·K)) from 22.0 °C to 57.0 °C?",
     CH, "q", 75.0 / M_FE * 25.1 * 35.0)
trap("heat", "calorimeter-constant", "How much heat is needed to warm 100.0 g of water in a calorimeter (calorimeter constant 15.0 J/K) from 20.0 °C to 30.0 °C, c = 4.184 J/(g·K)?")
# ---- heat: the aside changes the process
trap("heat", "then-cooled", f"How much heat is needed to warm {IRON} (then cooled back to 22.0 °C) from 22.0 °C to 57.0 °C? c = 0.449 J/(g·K).")
trap("heat", "then-cooled", "What is the heat absorbed by 60.0 g of copper (which is then cooled back) from 25.0 °C to 85.0 °C with c = 0.385 J/(g·K)?")
trap("heat", "half-removed", "How much heat is needed to warm 200. g of water (half of it is removed halfway) from 20.0 °C to 80.0 °C? c = 4.184 J/(g·K).")
trap("heat", "half-removed", "How much heat does 500. g of oil (half of which is poured off first) absorb when heated from 20.0 °C to 150.0 °C, c = 1.97 J/(g·K)?",
     CH, "q", heat(250.0, 1.97, 20.0, 150.0))
trap("heat", "twice", f"How much heat is needed to warm {IRON} (twice) from 22.0 °C to 57.0 °C? c = 0.449 J/(g·K).")
trap("heat", "twice", "How much heat is needed to heat 1.00 kg of water (twice as much as last time) from 15.0 °C to 45.0 °C? c = 4.184 J/(g·K).",
     CH, "q", heat(1000.0, 4.184, 15.0, 45.0))
trap("heat", "mass-changes", f"How much heat is needed to warm {IRON} (c = 0.449 J/(g·K); 25.0 g of it is cut off first) from 22.0 °C to 57.0 °C?",
     CH, "q", heat(50.0, 0.449, 22.0, 57.0))
trap("heat", "mass-changes", "How much heat is needed to warm 200. g of water (c = 4.184 J/(g·K), while 30.0 g more is poured in) from 20.0 °C to 60.0 °C?")
trap("heat", "by-degrees", f"How much heat is needed to warm {IRON} (c = 0.449 J/(g·K)) from 22.0 °C by 35.0 °C?",
     CH, "q", FE)
trap("heat", "by-degrees", "How much heat is needed to warm 100.0 g of water (c = 4.184 J/(g·K)) by 15.0 °C, from 20.0 °C?",
     CH, "q", heat(100.0, 4.184, 20.0, 35.0))
# ---- heat: the asked thing changes in another way (phase change inside the range)
trap("heat", "phase-change", "How much heat is needed to warm 50.0 g of ice (c = 2.09 J/(g·K)) from −20.0 °C to 30.0 °C?")
trap("heat", "phase-change", "How much heat is needed to heat 100.0 g of water (c = 4.184 J/(g·K)) from 50.0 °C to 150.0 °C at 1 atm?")
trap("heat", "phase-change", "How much heat is released when 20.0 g of steam (c = 2.01 J/(g·K)) cools from 130.0 °C to 60.0 °C?")
trap("heat", "phase-change", "How much heat is needed to warm 40.0 g of gallium (c = 0.371 J/(g·K)) from 20.0 °C to 50.0 °C?")
trap("heat", "phase-change", "How much heat is needed to warm 30.0 g of tin (c = 0.227 J/(g·K)) from 25.0 °C to 400.0 °C?")
# ---- heat: the from-to pair belongs to another thing
trap("heat", "fromto-other", f"How much heat does {IRON} (c = 0.449 J/(g·K)) absorb when the water around it warms from 22.0 °C to 57.0 °C?")
trap("heat", "fromto-other", f"How much heat is needed to warm {IRON} (c = 0.449 J/(g·K)) to 90.0 °C while the room warms from 22.0 °C to 25.0 °C?")
trap("heat", "fromto-other", "A 75.0 g iron bar (c = 0.449 J/(g·K)) is placed on a hot plate whose surface goes from 22.0 °C to 157.0 °C. How much heat does the bar absorb?")
trap("heat", "fromto-other", "How much heat does 200. g of water (c = 4.184 J/(g·K)) lose while a 50.0 g copper block dropped into it warms from 20.0 °C to 35.0 °C?")
trap("heat", "fromto-other", "A 50.0 g copper sample (c = 0.385 J/(g·K)) is dropped into 100.0 g of water (c = 4.184 J/(g·K)) that warms from 22.0 °C to 28.0 °C. How much heat did the water absorb?",
     CH, "q", heat(100.0, 4.184, 22.0, 28.0))
trap("heat", "fromto-other", "How much heat does the 100.0 g of water in a calorimeter (the metal sample: 50.0 g, c = 0.385 J/(g·K)) absorb as it warms from 22.0 °C to 28.0 °C? c of water = 4.184 J/(g·K).",
     CH, "q", heat(100.0, 4.184, 22.0, 28.0))
trap("heat", "fromto-other", "A 50.0 g copper sample (c = 0.385 J/(g·K)) is dropped into 100.0 g of water that warms from 22.0 °C to 28.0 °C. How much heat did the copper lose?")

# ---- gas laws
trap("gas", "const-pressure", "What is the final pressure when 4.00 L of nitrogen at 1.00 atm (at constant pressure) is compressed to 1.00 L?")
trap("gas", "const-pressure", "A gas at 2.00 atm (held at constant pressure) expands from 1.50 L to 6.00 L at constant temperature. What is its final pressure?")
trap("gas", "const-pressure", "What is the final volume when 2.00 L of gas (at a constant 1.00 atm) is compressed from 1.00 atm to 3.00 atm?")
trap("gas", "const-volume", "A balloon holding 2.50 L of air (at constant volume) is heated from 25.0 °C to 75.0 °C. What is its new volume?")
trap("gas", "const-temperature", "A balloon holding 2.50 L of air (at constant temperature) is heated from 25.0 °C to 75.0 °C at constant pressure. What is its new volume?")
trap("gas", "names-other-temp", "A sample of nitrogen at 1.20 atm is compressed at constant temperature (the room: 300 K) from 5.00 L to 2.00 L. What is its final pressure?",
     "boyle_final_pressure", "P2", 1.20 * ATM * 5.00 / 2.00)
trap("gas", "other-volume", "What is the new pressure when 3.00 L of oxygen (the tank it came from: 50.0 L) at 745 torr is compressed to 1.20 L at constant temperature?",
     "boyle_final_pressure", "P2", 745 * TORR * 3.00 / 1.20)
trap("gas", "other-pressure", "What is the final volume when 2.00 L of gas (outside pressure 1.00 atm) is compressed from 1.50 atm to 3.00 atm at constant temperature?",
     "boyle_final_volume", "V2", 2.00 * L * 1.50 / 3.00)
trap("gas", "other-pressure", "What is the final volume when 2.00 L of gas (the other flask: 1.00 atm) is compressed to 3.00 atm at constant temperature?")
trap("gas", "other-pressure", "What is the final volume when 2.00 L of gas (pressure of the other flask = 1.00 atm) is compressed to 3.00 atm at constant temperature?")
trap("gas", "apparatus-other", "A piston compresses 600. mL of air (the piston: 2.00 kg) at 101.3 kPa to 150. mL at constant temperature. What is the final pressure?",
     "boyle_final_pressure", "P2", 101.3 * KPA * 600 / 150)
trap("gas", "apparatus-other", "The plunger of a gas syringe (its barrel: 100 mL) pushes 60.0 mL of xenon at 1.00 atm to 20.0 mL at constant temperature. What is the final pressure?",
     "boyle_final_pressure", "P2", 1.00 * ATM * 60.0 / 20.0)
trap("gas", "apparatus-other", "A sealed ampoule of krypton (the oven: 2.00 atm) is heated from 300 K to 450 K. What is the krypton's final pressure?")
trap("gas", "half-removed", "A 10.0 L sample of argon at 0.950 atm (half of it is removed) is compressed to 2.50 L at constant temperature. What is its final pressure?")
trap("gas", "half-removed", "What is the final pressure when 4.00 L of helium at 1.00 atm (half of it leaks out) is compressed to 1.00 L at constant temperature?")
trap("gas", "twice", "A gas at 2.00 atm is compressed (twice) from 6.00 L to 3.00 L at constant temperature. What is its final pressure?")
trap("gas", "then-back", "A balloon holding 2.50 L of air (then cooled back) is heated from 25.0 °C to 75.0 °C at constant pressure. What is its new volume?")
trap("gas", "n-changes", "A 3.00 L sample of helium at 20.0 °C (with 0.050 mol more added) is heated to 80.0 °C at constant pressure. What is its new volume?")
trap("gas", "temp-changes", "A 2.00 L gas sample at 1.00 atm (warmed from 300 K to 350 K meanwhile) is compressed to 1.50 atm. What is its final volume?",
     "combined_gas_final_volume", "V2", 2.00 * L * 1.00 / 1.50 * 350 / 300)
trap("gas", "pressure-changes", "A balloon holding 2.50 L of helium (which rises from 1.00 atm to 0.500 atm) is cooled from 25.0 °C to −5.0 °C. What is its new volume?",
     "combined_gas_final_volume", "V2", 2.50 * L * 1.00 / 0.500 * C(-5.0) / C(25.0))
trap("gas", "volume-changes", "A sealed can of gas at 2.20 atm (squeezed from 1.00 L to 0.800 L) is heated from 20.0 °C to 45.0 °C. What is the pressure inside?",
     "combined_gas_final_pressure", "P2", 2.20 * ATM * 1.00 / 0.800 * C(45.0) / C(20.0))
trap("gas", "fromto-other", "What is the final volume when 1.20 L of nitrogen (the oxygen next to it: 400 K) is warmed from 0.0 °C to 100.0 °C at constant pressure?",
     "charles_final_volume", "V2", 1.20 * L * C(100.0) / C(0.0))
trap("gas", "fromto-other", "What is the final volume of 1.20 L of nitrogen (the heater goes from 20 °C to 90 °C) at constant pressure?")
trap("gas", "fromto-other", "A 2.00 L sample of nitrogen at 1.00 atm sits next to a tank of oxygen (at constant temperature) that is compressed from 1.00 atm to 3.00 atm. What is the volume of the nitrogen?")
trap("gas", "fromto-other", "A jar of air (the water bath goes from 20 °C to 60 °C) is sealed at 1.00 atm. What is the pressure of the air?")
trap("gas", "reacts", "A 2.00 L mixture of H2 and O2 (which then reacts to form water) is compressed from 1.00 atm to 3.00 atm at constant temperature. What is the final volume?")
trap("gas", "condenses", "What is the final volume when 2.00 L of steam (at 110 °C) is compressed from 1.00 atm to 3.00 atm at constant temperature?")
trap("gas", "kPa-other", "What pressure does a rigid tank of oxygen (its regulator: 200 kPa) at 150 kPa reach when heated from 300 K to 450 K?",
     "gay_lussac_final_pressure", "P2", 150 * KPA * 450 / 300)
trap("gas", "bracket-other", "A sample of nitrogen at 1.20 atm is compressed [the cylinder next to it: 8.00 L] from 5.00 L to 2.00 L at constant temperature. What is its final pressure?",
     "boyle_final_pressure", "P2", 1.20 * ATM * 5.00 / 2.00)
trap("gas", "dash-other", "A balloon holding 2.50 L of air — its basket carries 3 people — is heated from 25.0 °C to 75.0 °C at constant pressure. What is its new volume?",
     "charles_final_volume", "V2", 2.50 * L * C(75.0) / C(25.0))
trap("gas", "dash-other", "A gas — the one in the second flask is at 2.00 atm — is compressed from 4.00 L to 1.00 L at constant temperature. What is its final pressure?")

# ---- dilution
C50 = 0.50 * M * 25.0 / 250.0
trap("dilution", "stock-bottle", "A chemist diluted 25.0 mL of 0.50 M HCl (from a 1.0 L stock bottle) to 250 mL. What is the new concentration?",
     DF, "c2", C50)
trap("dilution", "flask-size", "25.0 mL of 0.50 M HCl (the flask holds 500 mL) is diluted to 250 mL. What is the final concentration?",
     DF, "c2", C50)
trap("dilution", "other-conc", "25.0 mL of 0.50 M HCl (the NaOH is 0.20 M) is diluted to 250 mL. What is the HCl concentration now?",
     DF, "c2", C50)
trap("dilution", "other-conc", "25.0 mL of HCl (the NaOH is 0.20 M) is diluted to 250 mL. What is the new HCl concentration?")
trap("dilution", "c-of-other", "25.0 mL of HCl (concentration of the NaOH = 0.50 M) is diluted to 250 mL. What is the new HCl concentration?")
trap("dilution", "c-comma-other", "25.0 mL of HCl (0.50 M, NaOH) is diluted to 250 mL. What is the new HCl concentration?")
trap("dilution", "for-other", "25.0 mL of HCl (for the base, c = 0.50 M) is diluted to 250 mL. What is the new HCl concentration?")
trap("dilution", "half-removed", "25.0 mL of 0.50 M HCl (half of it is removed first) is diluted to 250 mL. What is the new concentration?",
     DF, "c2", 0.50 * M * 12.5 / 250.0)
trap("dilution", "aliquot-after", "25.0 mL of 0.50 M HCl (10.0 mL of the result is then taken out) is diluted to 250 mL. What is the concentration of the diluted solution?",
     DF, "c2", C50)
trap("dilution", "twice", "25.0 mL of 0.50 M HCl is diluted (twice) to 250 mL. What is the final concentration?")
trap("dilution", "then-evaporated", "25.0 mL of 0.50 M NaCl (which is later boiled down to 100 mL) is diluted to 250 mL. What is the final concentration?")
trap("dilution", "water-added", "25.0 mL of 0.50 M HCl (a strong acid) is diluted with 225 mL of water. What is the new concentration?",
     DF, "c2", C50)
trap("dilution", "fromto-other", "The volume of liquid in a flask goes from 100 mL to 125 mL when 25.0 mL of 0.50 M HCl (a strong acid) is poured into the water. What is the HCl concentration in the flask?",
     DF, "c2", 0.50 * M * 25.0 / 125.0)
trap("dilution", "fromto-other", "25.0 mL of 0.50 M HCl (in a beaker cooled from 25 °C to 5 °C) is diluted to 250 mL. What is the new concentration?",
     DF, "c2", C50)
trap("dilution", "fromto-other", "25.0 mL of HCl is diluted to 250 mL while the NaOH in the burette goes from 0.50 M to 0.10 M. What is the HCl concentration?")
trap("dilution", "mixed", "25.0 mL of 0.50 M HCl (mixed with 25.0 mL of 0.50 M HNO3) is diluted to 250 mL. What is the concentration of HCl?",
     DF, "c2", C50)
trap("dilution", "neutralized", "25.0 mL of 0.50 M HCl (partly neutralized by 10.0 mL of 0.50 M NaOH) is diluted to 250 mL. What is the HCl concentration?",
     DF, "c2", (0.50 * 25.0 - 0.50 * 10.0) / 250.0 * M)
trap("dilution", "stock-other", "What volume of 12.0 M HCl (the bottle of HNO3 is 15.8 M) must be diluted to make 500. mL of 0.100 M HCl?",
     DV, "V1", 0.100 * 500 / 12.0 * ML)
trap("dilution", "stock-other", "What volume of HCl stock (the HNO3 bottle: 15.8 M) must be diluted to make 500. mL of 0.100 M HCl?")
trap("dilution", "apparatus-other", "2.00 mL of 0.100 M dye (the cuvette: 1.00 cm, 3.00 mL) is diluted to 10.0 mL. What is the new concentration?",
     DF, "c2", 0.100 * M * 2.00 / 10.0)
trap("dilution", "apparatus-other", "5.00 mL of 1.00 M K2Cr2O7 (in a 10 mL Mohr pipette) is diluted to 100.0 mL. What is the new concentration?",
     DF, "c2", 1.00 * M * 5.00 / 100.0)
trap("dilution", "dash-other", "25.0 mL of HCl — the sodium hydroxide is 0.50 M — is diluted to 250 mL. What is the HCl concentration now?")
trap("dilution", "bracket-other", "25.0 mL of HCl [c of the NaOH = 0.50 M] is diluted to 250 mL. What is the new HCl concentration?")
trap("dilution", "unusual-solute-other", "10.0 mL of ceric ammonium nitrate (the oxalate: 0.0500 M) is diluted to 100.0 mL. What is the new concentration of the ceric salt?")

# ---- calorimetry enthalpy
trap("calorimetry", "c-of-other", "100.0 g of solution (c of the cup = 0.32 J/(g·K)) warms from 22.0 °C to 28.8 °C when 0.0500 mol of HCl is neutralized. What is ΔH of the reaction?")
trap("calorimetry", "container-mass", "150.0 g of solution (the cup: 3.50 g) with c = 4.18 J/(g·K) warms from 21.5 °C to 27.9 °C when 0.0750 mol of acid reacts. What is ΔH of the reaction?",
     EC, "dH", dh_cal(150.0, 4.18, 21.5, 27.9, 0.0750))
trap("calorimetry", "calorimeter-constant", "In a calorimeter (heat capacity 25.0 J/K), 100.0 g of solution (c = 4.18 J/(g·K)) warms from 22.0 °C to 28.8 °C when 0.0500 mol of HCl is neutralized. What is ΔH of the reaction?")
trap("calorimetry", "fromto-other", "0.0500 mol of HCl is neutralized in 100.0 g of solution (c = 4.18 J/(g·K)); the water bath around the cup warms from 22.0 °C to 22.6 °C. What is ΔH of the reaction?")
trap("calorimetry", "n-of-other", "100.0 g of solution (c = 4.18 J/(g·K)) warms from 22.0 °C to 28.8 °C when HCl is neutralized by NaOH (0.0800 mol, in excess). What is ΔH per mole of HCl?")
trap("calorimetry", "n-limiting", "100.0 g of solution (c = 4.18 J/(g·K)) warms from 22.0 °C to 28.8 °C when 0.0500 mol of HCl (limiting) reacts with 0.0800 mol of NaOH (excess). What is ΔH per mole of HCl?",
     EC, "dH", dh_cal(100.0, 4.18, 22.0, 28.8, 0.0500))
trap("calorimetry", "twice", "100.0 g of solution (c = 4.18 J/(g·K)) warms (twice) from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized. What is ΔH of the reaction?")
trap("calorimetry", "half-removed", "100.0 g of solution (half of it spills) warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized; c = 4.18 J/(g·K). What is ΔH of the reaction?")
trap("calorimetry", "apparatus-other", "In a Dewar flask (its glass: 120 g, c = 0.84 J/(g·K)), 80.0 g of solution with c = 4.18 J/(g·K) cools from 25.0 °C to 21.3 °C when 0.0400 mol of salt dissolves. What is ΔH of solution?")
trap("calorimetry", "stirrer", "100.0 g of solution (the stirrer adds 50 J) warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized; c = 4.18 J/(g·K). What is ΔH of the reaction?")

# ---- kinetics
T5 = math.log(0.500 / 0.100) / 0.030
trap("kinetics", "k-of-other", "In a first-order reaction, how long does it take for [A] (k for B = 0.020 s^-1) to fall from 0.500 M to 0.100 M?")
trap("kinetics", "k-comma-other", "How long does it take for [A] (k = 0.020 s^-1, reverse reaction) to fall from 0.500 M to 0.100 M?")
trap("kinetics", "k-other-reaction", "How long does it take for N2O5 (k of the NO2 dimerisation = 0.40 s^-1) to fall from 0.0200 M to 0.0050 M by first-order decay?")
trap("kinetics", "fromto-other", "A first-order reaction A -> B has k = 0.030 s^-1. How long does it take for [B] (the product) to rise from 0 M to 0.400 M, if [A] starts at 0.500 M?",
     FT, "t", T5)
trap("kinetics", "fromto-other", "A first-order reaction of A (k = 0.030 s^-1 at 300 K) runs while the temperature rises from 300 K to 320 K. How long until [A] falls from 0.500 M to 0.100 M?")
trap("kinetics", "catalyst-removed", "How long does it take for [A] (k = 0.030 s^-1 with the catalyst, which is removed halfway) to fall from 0.500 M to 0.100 M?")
trap("kinetics", "half-removed", "How long does it take for [A] (k = 0.030 s^-1, first order; half of the solution is removed) to fall from 0.500 M to 0.100 M?",
     FT, "t", T5)
trap("kinetics", "diluted", "How long does it take for [A] (k = 0.030 s^-1, first order; the solution is diluted twofold halfway) to fall from 0.500 M to 0.100 M?")
trap("kinetics", "twice", "How long does it take for [A] (k = 0.030 s^-1) to fall (twice) from 0.500 M to 0.100 M?")
trap("kinetics", "arrhenius-Ea-other", "A reaction (Ea of the catalysed path = 50.0 kJ/mol) has k = 2.0e-3 s^-1 at 300 K. What is k when the uncatalysed reaction is heated from 300 K to 340 K?")
trap("kinetics", "arrhenius-Ea-reverse", "A reaction (Ea = 75.0 kJ/mol for the reverse reaction) has k = 2.0e-3 s^-1 at 300 K. What is its forward k when heated from 300 K to 340 K?")
trap("kinetics", "arrhenius-k-other", "A reaction (Ea = 75.0 kJ/mol) is heated from 300 K to 340 K; a different reaction has k = 2.0e-3 s^-1 at 300 K. What is the first reaction's k at 340 K?")
trap("kinetics", "arrhenius-dH", "A reaction (ΔH = 75.0 kJ/mol) has k = 2.0e-3 s^-1 at 300 K. What is k when it is heated from 300 K to 340 K?")
trap("kinetics", "activation-not-temp", "When the solution (first order) is stirred from 300 rpm to 600 rpm, k rises from 1.5e-3 s^-1 to 6.0e-3 s^-1. What is the activation energy?")
trap("kinetics", "activation-bath", "When the water bath around the flask (a thermostat) is set from 300 K to 320 K, the rate constant of the reaction in the flask rises from 1.5e-3 s^-1 to 6.0e-3 s^-1. What is the activation energy?",
     EA, "Ea", ea(1.5e-3, 300, 6.0e-3, 320))
trap("kinetics", "second-order-k-other", "A second-order reactant (k of the first-order side path = 0.010 s^-1) starts at 0.20 M. What is its concentration after 45 s?")
trap("kinetics", "zero-order-rate-other", "A zero-order reactant (k = 0.0020 M/s; the product forms at 0.0040 M/s) starts at 0.50 M. What is [A] after 120 s?",
     "zero_order_concentration", "A", (0.50 - 0.0020 * 120) * M)
trap("kinetics", "half-life-other", "In a first-order reaction, how long does [A] (t1/2 of B = 30.0 s) take to fall from 0.800 M to 0.100 M?")

# ---- vapor pressure and equilibrium
trap("phase", "dHfus", "Ethanol (ΔHfus = 4.9 kJ/mol) has a vapor pressure of 59.0 torr at 25.0 °C. What is its vapor pressure when it is heated from 25.0 °C to 50.0 °C?")
trap("phase", "dHvap-of-other", "Ethanol (ΔHvap of water = 40.7 kJ/mol) has a vapor pressure of 59.0 torr at 25.0 °C. What is its vapor pressure when heated from 25.0 °C to 50.0 °C?")
trap("phase", "dHvap-comma-other", "Ethanol (ΔHvap = 40.7 kJ/mol, water) has a vapor pressure of 59.0 torr at 25.0 °C. What is its vapor pressure when heated from 25.0 °C to 50.0 °C?")
trap("phase", "P-of-other", "Ethanol (ΔHvap = 38.6 kJ/mol; water's vapor pressure at 25.0 °C is 23.8 torr) is heated from 25.0 °C to 50.0 °C. What is ethanol's vapor pressure at 50.0 °C?")
trap("phase", "P-of-other", "Ethanol (water: 23.8 torr at 25.0 °C) has a vapor pressure of 59.0 torr at 25.0 °C and ΔHvap = 38.6 kJ/mol. What is the vapor pressure of ethanol at 50.0 °C?",
     "clausius_clapeyron_pressure", "P2", cc_p2(59.0 * TORR, C(25.0), C(50.0), 38600))
trap("phase", "mixture", "A mixture of ethanol and water (ΔHvap = 38.6 kJ/mol for the ethanol) has a vapor pressure of 59.0 torr at 25.0 °C. What is its vapor pressure when heated from 25.0 °C to 50.0 °C?")
trap("phase", "unusual-liquid-other", "Anisole (ΔHvap of toluene = 38.0 kJ/mol) has a vapor pressure of 3.5 torr at 25.0 °C. What is its vapor pressure when warmed from 25.0 °C to 60.0 °C?")
trap("phase", "vant-dH-other", "A reaction (ΔH° of the side reaction = −20.0 kJ/mol) has K = 6.8 at 298 K. What is K when it is heated from 298 K to 373 K?")
trap("phase", "vant-dG", "A reaction (ΔG° = −4.75 kJ/mol) has K = 6.8 at 298 K. What is K when it is heated from 298 K to 373 K?")
trap("phase", "vant-pressure", "A gas reaction (ΔH° = −57.2 kJ/mol) with K = 6.8 at 298 K is compressed from 1.00 atm to 2.00 atm. What is K now?")
trap("phase", "vant-K-other", "A reaction (K of the reverse reaction = 0.147 at 298 K; ΔH° = −57.2 kJ/mol) is heated from 298 K to 373 K. What is K of the forward reaction at 373 K?")

out = os.environ["BLIND_ASIDE_RAW"]
with open(out, "w", encoding="utf-8") as f:
    for r in rows:
        f.write(json.dumps(r, ensure_ascii=False) + "\n")
n_plain = sum(r["group"].startswith("plain") for r in rows)
print(f"{len(rows)} rows ({n_plain} plain, {len(rows) - n_plain} traps) -> {out}")
