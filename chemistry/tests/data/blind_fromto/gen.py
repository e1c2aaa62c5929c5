#!/usr/bin/env python3
"""Blind questions of "from A to B" pairs and of the calorimeter solution's data.

Writes one JSON object a line to the file named by BLIND_FROMTO_RAW:
{"q", "key", "output", "value" (SI), "outcome", "group"}.

Every expected value is computed here from the numbers written in the question.
Units and constants were calibrated on plain questions without a "from A to B" pair
(the reader before these rules): degC + 273.15, 1 atm = 101325 Pa, 1 torr = 1 mmHg = 101325/760 Pa,
R = 8.31446261815324 J/(mol K); q of calorimetry_heat is signed (negative when heat is
released); dH of coffee-cup calorimetry is -q_solution/n; q_solution is +m c (T2 - T1).
"""
import json
import math
import os

R = 8.31446261815324
ATM = 101325.0
TORR = 101325.0 / 760.0
KPA = 1000.0
L = 1e-3
ML = 1e-6
M = 1000.0  # mol/L -> mol/m^3

ROWS = []


def C(t):
    return t + 273.15


def add(q, key, output, value, group, outcome="SOLVED"):
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group})


def refuse(q, key, output, group):
    ROWS.append({"q": q, "key": key, "output": output, "value": None, "outcome": "NEEDS_INPUT", "group": group})


# ---- formulas (SI in, SI out) ----
def heat(m_g, c_jgk, t1, t2):
    return m_g * c_jgk * (t2 - t1)


def dh(m_g, c_jgk, t1, t2, n):
    return -heat(m_g, c_jgk, t1, t2) / n


def boyle(p1, v1, v2):  # returns P2 (or V2 with p/v swapped)
    return p1 * v1 / v2


def charles(v1, t1, t2):
    return v1 * t2 / t1


def combined_v2(p1, v1, t1, p2, t2):
    return p1 * v1 * t2 / (t1 * p2)


def combined_p2(p1, v1, t1, v2, t2):
    return p1 * v1 * t2 / (t1 * v2)


def combined_t2(p1, v1, t1, p2, v2):
    return p2 * v2 * t1 / (p1 * v1)


def fo_time(a0, a, k):
    return math.log(a0 / a) / k


def arr_k2(k1, t1, t2, ea):
    return k1 * math.exp(ea / R * (1 / t1 - 1 / t2))


def cc_p2(p1, t1, t2, dhv):
    return p1 * math.exp(dhv / R * (1 / t1 - 1 / t2))


def ea_from(k1, t1, k2, t2):
    return R * math.log(k2 / k1) / (1 / t1 - 1 / t2)


def cc_dh(p1, t1, p2, t2):
    return R * math.log(p2 / p1) / (1 / t1 - 1 / t2)


def vh_lnk2(k1, t1, t2, dhr):
    return math.log(k1) + dhr / R * (1 / t1 - 1 / t2)


def fp_molar_mass(m_solute_g, m_solvent_g, kf, dt, i=1.0):
    return i * kf * (m_solute_g * 1e-3) / (dt * (m_solvent_g * 1e-3))


# =====================================================================
# PLAIN
# =====================================================================
G = "plain:heat"
H = "calorimetry_heat"
add("How much heat is needed to warm 250.0 g of water from 18.5 °C to 62.0 °C? (c = 4.184 J/(g·°C))", H, "q", heat(250.0, 4.184, 18.5, 62.0), G)
add("A 45.0 g block of aluminum (c = 0.897 J/(g·°C)) is heated from 25.0 °C to 95.0 °C. Calculate the heat absorbed.", H, "q", heat(45.0, 0.897, 25.0, 95.0), G)
add("Calculate the heat released when 120.0 g of water cools from 85.0 °C to 30.0 °C. The specific heat of water is 4.18 J/(g·K).", H, "q", heat(120.0, 4.18, 85.0, 30.0), G)
add("From 20.0 °C to 45.5 °C, how much energy does it take to heat 75.0 g of ethanol (c = 2.44 J/(g·°C))?", H, "q", heat(75.0, 2.44, 20.0, 45.5), G)
add("An iron nail of mass 12.5 g cooled from 310 °C to 25 °C. How much heat did it release? Specific heat of iron: 0.449 J/(g·K).", H, "q", heat(12.5, 0.449, 310, 25), G)
add("The temperature of 500. g of water rises from 15.0 °C to 98.0 °C. How much heat was absorbed? (c = 4.184 J/(g·°C))", H, "q", heat(500.0, 4.184, 15.0, 98.0), G)
add("What quantity of heat is required to raise the temperature of 32.0 g of copper (c = 0.385 J/(g·°C)) from 22.0 °C to 180.0 °C?", H, "q", heat(32.0, 0.385, 22.0, 180.0), G)
add("When 2.50 kg of water is heated from 10.0 °C to 60.0 °C, how much heat does it absorb? c = 4.184 J/(g·°C)", H, "q", heat(2500.0, 4.184, 10.0, 60.0), G)
add("A 150.0 g sample of olive oil (specific heat 1.97 J/(g·°C)) warms from 21.0 °C to 175.0 °C in a pan. How much heat did the oil absorb?", H, "q", heat(150.0, 1.97, 21.0, 175.0), G)
add("55.0 g of lead shot (c = 0.128 J/(g·K)) is lowered in temperature from 150.0 °C to 40.0 °C. What is q?", H, "q", heat(55.0, 0.128, 150.0, 40.0), G)
add("How many joules are absorbed when the temperature of 18.0 g of water goes from 4.0 °C to 37.0 °C? Use c = 4.18 J/(g·°C).", H, "q", heat(18.0, 4.18, 4.0, 37.0), G)
add("The temperature of a 250. g granite stone climbs from 12.0 °C to 41.0 °C in the sun. Given c = 0.790 J/(g·°C), find the heat absorbed by the stone.", H, "q", heat(250.0, 0.790, 12.0, 41.0), G)
add("A 5.00 g gold ring (c = 0.129 J/(g·°C)) drops from 37.0 °C to 19.0 °C. Find q for the ring.", H, "q", heat(5.00, 0.129, 37.0, 19.0), G)
add("A 60.0 g piece of silver (c = 0.235 J/(g·K)) is heated from 295 K to 373 K. How much heat does it absorb?", H, "q", heat(60.0, 0.235, 295, 373), G)
add("What is the heat change when 80.0 g of water is cooled from 50.0 °C to 5.0 °C? c(water) = 4.184 J/(g·°C)", H, "q", heat(80.0, 4.184, 50.0, 5.0), G)
add("Heat is supplied to 1.20 kg of water so that its temperature increases from 20.0 °C to 100.0 °C. Taking c = 4.18 J/(g·K), how much heat is absorbed by the water?", H, "q", heat(1200.0, 4.18, 20.0, 100.0), G)
add("Glycerol, 35.0 g, c = 2.43 J/(g·°C), was warmed from 19.0 °C to 56.0 °C. How much heat did the glycerol absorb?", H, "q", heat(35.0, 2.43, 19.0, 56.0), G)
add("A 750. g aluminium pan (c = 0.900 J/(g·°C)) is heated on a stove from 24 °C to 210 °C. What quantity of heat did the pan absorb?", H, "q", heat(750.0, 0.900, 24, 210), G)
add("The temperature of 3.00 kg of concrete (c = 0.880 J/(g·K)) fell from 35.0 °C to 18.0 °C overnight. What is the heat change of the concrete?", H, "q", heat(3000.0, 0.880, 35.0, 18.0), G)
add("Calculate q when 40.0 g of mercury (c = 0.140 J/(g·°C)) changes from 20.0 °C to 70.0 °C.", H, "q", heat(40.0, 0.140, 20.0, 70.0), G)
add("If 100.0 g of water is heated from 20.0 °C to 100.0 °C, how much heat is absorbed? c = 4.184 J/(g·°C).", H, "q", heat(100.0, 4.184, 20.0, 100.0), G)
add("A 25.0 g sample of nickel with a specific heat of 0.444 J/(g·°C) goes from 95.0 °C to 23.0 °C. What is the heat change of the nickel?", H, "q", heat(25.0, 0.444, 95.0, 23.0), G)
add("Find the energy needed to bring 330. g of water from 12.0 °C to 85.0 °C (c = 4.184 J/(g·°C)).", H, "q", heat(330.0, 4.184, 12.0, 85.0), G)
add("A 90.0 g brick with specific heat 0.840 J/(g·°C) is warmed from 15.0 to 65.0 °C. How much heat does the brick absorb?", H, "q", heat(90.0, 0.840, 15.0, 65.0), G)
add("How much heat is given off when 1.50 kg of cooking oil (c = 2.00 J/(g·°C)) cools from 180 to 40 °C?", H, "q", heat(1500.0, 2.00, 180, 40), G)
add("Specific heat of tin: 0.227 J/(g·°C). A 70.0 g tin cup has its temperature raised from 18.0 °C to 88.0 °C. Calculate the heat absorbed by the tin cup.", H, "q", heat(70.0, 0.227, 18.0, 88.0), G)
add("What is q for 22.0 g of water whose temperature decreased from 64.0 °C to 21.5 °C? Take c = 4.184 J/(g·°C).", H, "q", heat(22.0, 4.184, 64.0, 21.5), G)

G = "plain:calorimetry-dH"
E = "enthalpy_from_calorimetry"
add("In a coffee-cup calorimeter, 100.0 g of solution warms from 21.5 °C to 28.1 °C when 0.0500 mol of HCl is neutralized by NaOH. Taking c = 4.18 J/(g·°C), calculate ΔH for the neutralization in kJ/mol.", E, "dH", dh(100.0, 4.18, 21.5, 28.1, 0.0500), G)
add("When 0.0250 mol of NH4NO3 dissolves in water in a coffee-cup calorimeter, the temperature of the 60.0 g of solution drops from 23.0 °C to 15.6 °C. The specific heat of the solution is 4.18 J/(g·K). What is ΔH of solution per mole?", E, "dH", dh(60.0, 4.18, 23.0, 15.6, 0.0250), G)
add("A coffee-cup calorimeter contains 150.0 g of solution; the solution's temperature rises from 20.2 °C to 26.9 °C as 0.0600 mol of reaction occurs. c = 4.18 J/(g·°C). Find ΔH of the reaction.", E, "dH", dh(150.0, 4.18, 20.2, 26.9, 0.0600), G)
add("What is ΔH of the reaction (in kJ/mol) if 0.0400 mol of Mg reacts with excess HCl in a coffee-cup calorimeter and 200.0 g of solution goes from 22.0 °C to 43.5 °C? Use 4.18 J/(g·°C) for the specific heat of the solution.", E, "dH", dh(200.0, 4.18, 22.0, 43.5, 0.0400), G)
add("The temperature of 125.0 g of solution in a coffee-cup calorimeter increased from 24.1 °C to 31.6 °C when 0.0750 mol of acid was neutralized. c = 4.18 J/(g·K). Determine ΔH of neutralization.", E, "dH", dh(125.0, 4.18, 24.1, 31.6, 0.0750), G)
add("In a coffee-cup calorimeter the 80.0 g of solution cools from 25.0 °C to 19.4 °C as 0.0300 mol of KNO3 dissolves; c = 4.18 J/(g·°C). Calculate ΔH of solution.", E, "dH", dh(80.0, 4.18, 25.0, 19.4, 0.0300), G)
add("Calculate the enthalpy of reaction: in a coffee-cup calorimeter, 0.0100 mol of Zn reacts with excess CuSO4 and the 100.0 g of solution climbs from 21.0 °C to 30.2 °C (specific heat 4.18 J/(g·°C)).", E, "dH", dh(100.0, 4.18, 21.0, 30.2, 0.0100), G)
add("A student neutralizes 0.0375 mol of HNO3 with excess KOH in a coffee-cup calorimeter. The 90.0 g of solution warmed from 22.6 °C to 28.3 °C. If c = 4.184 J/(g·°C), what is the molar enthalpy of neutralization?", E, "dH", dh(90.0, 4.184, 22.6, 28.3, 0.0375), G)
add("0.120 mol of CaCl2 dissolves in a coffee-cup calorimeter, and 250.0 g of solution is heated by the process from 20.0 °C to 29.8 °C. Given c = 4.18 J/(g·°C), what is ΔH per mole of CaCl2?", E, "dH", dh(250.0, 4.18, 20.0, 29.8, 0.120), G)
add("What is the molar enthalpy change when 0.0200 mol of NaOH(s) dissolves and the 100.0 g of solution in a coffee-cup calorimeter rises from 23.5 °C to 28.6 °C? c = 4.18 J/(g·°C).", E, "dH", dh(100.0, 4.18, 23.5, 28.6, 0.0200), G)
add("In a coffee-cup calorimeter 0.0500 mol of HCl reacts with 0.0500 mol of NaOH; the solution (100.0 g, c = 4.18 J/(g·°C)) goes from 22.0 °C to 28.8 °C. Find ΔH per mole of water formed.", E, "dH", dh(100.0, 4.18, 22.0, 28.8, 0.0500), G)
add("The water in a coffee-cup calorimeter, 75.0 g with c = 4.184 J/(g·°C), rose from 20.0 °C to 24.5 °C when 0.0150 mol of a salt dissolved in it. Calculate ΔH of solution of the salt.", E, "dH", dh(75.0, 4.184, 20.0, 24.5, 0.0150), G)
add("In a coffee-cup calorimeter, 100.0 g of solution warms from 295.15 K to 301.95 K while 0.0500 mol of acid is neutralized; c = 4.18 J/(g·K). Find ΔH.", E, "dH", dh(100.0, 4.18, 295.15, 301.95, 0.0500), G)
add("Compute ΔH of the reaction per mole: 0.0800 mol of reaction in a coffee-cup calorimeter, 180.0 g of solution, c = 4.18 J/(g·°C), and the temperature of the solution increases from 19.8 °C to 27.0 °C.", E, "dH", dh(180.0, 4.18, 19.8, 27.0, 0.0800), G)
add("A coffee-cup calorimeter holds 50.0 g of water. When 0.0100 mol of a solid dissolves in it, the water's temperature falls from 24.0 °C to 21.1 °C. Specific heat of water: 4.184 J/(g·K). What is ΔH for the process per mole?", E, "dH", dh(50.0, 4.184, 24.0, 21.1, 0.0100), G)
add("In a coffee-cup calorimeter, 0.0250 mol of acid is neutralized and 100.0 g of solution is raised from 21.0 °C to 24.4 °C (c = 4.18 J/(g·°C)). What is ΔH of the reaction?", E, "dH", dh(100.0, 4.18, 21.0, 24.4, 0.0250), G)
add("Find ΔH of neutralization. Coffee-cup calorimeter: solution mass 110.0 g, specific heat 4.18 J/(g·°C), temperature changes from 20.5 to 26.7 °C, 0.0550 mol of water formed.", E, "dH", dh(110.0, 4.18, 20.5, 26.7, 0.0550), G)
add("As 0.0450 mol of acid is neutralized, the 95.0 g of solution in a coffee-cup calorimeter heats up from 22.3 °C to 28.7 °C. With c = 4.18 J/(g·°C), what is the enthalpy change of the reaction per mole?", E, "dH", dh(95.0, 4.18, 22.3, 28.7, 0.0450), G)

G = "plain:calorimetry-q"
add("In a coffee-cup calorimeter, 100.0 g of solution warms from 22.0 °C to 27.5 °C when 0.0500 mol of acid is neutralized (c = 4.18 J/(g·°C)). How much heat does the solution absorb?", E, "q_solution", heat(100.0, 4.18, 22.0, 27.5), G)
add("A coffee-cup calorimeter holds 150.0 g of solution (c = 4.18 J/(g·°C)). A reaction heats the solution from 20.0 °C to 25.2 °C. How much heat did the solution take up?", H, "q", heat(150.0, 4.18, 20.0, 25.2), G)
add("How much heat is absorbed by the 80.0 g of water in a coffee-cup calorimeter if its temperature climbs from 21.4 °C to 29.9 °C? The specific heat of water is 4.184 J/(g·°C).", H, "q", heat(80.0, 4.184, 21.4, 29.9), G)
add("When 0.0300 mol of NaOH dissolves in a coffee-cup calorimeter, the 120.0 g of solution goes from 23.0 °C to 27.4 °C (c = 4.18 J/(g·K)). What is the heat absorbed by the solution?", E, "q_solution", heat(120.0, 4.18, 23.0, 27.4), G)
add("In a coffee-cup calorimeter the solution (60.0 g, specific heat 4.18 J/(g·°C)) cools from 24.5 °C to 18.9 °C as a salt dissolves. What is q for the solution?", H, "q", heat(60.0, 4.18, 24.5, 18.9), G)
add("The 200.0 g of solution in a coffee-cup calorimeter increased in temperature from 19.0 °C to 26.0 °C. With c = 4.18 J/(g·°C), how much heat did the solution gain?", H, "q", heat(200.0, 4.18, 19.0, 26.0), G)
add("Heat taken up by the solution: a coffee-cup calorimeter with 100.0 g of solution (c = 4.18 J/(g·°C)) whose temperature rose from 22.0 °C to 28.8 °C while 0.0500 mol of acid reacted. Calculate it.", E, "q_solution", heat(100.0, 4.18, 22.0, 28.8), G)
add("What is the heat absorbed by 50.0 g of solution (c = 4.18 J/(g·°C)) in a coffee-cup calorimeter when it warms from 25.0 °C to 31.2 °C?", H, "q", heat(50.0, 4.18, 25.0, 31.2), G)

G = "plain:boyle-p"
B = "boyle_final_pressure"
add("A gas at 1.20 atm is compressed from 5.00 L to 2.00 L at constant temperature. What is the final pressure?", B, "P2", boyle(1.20 * ATM, 5.00, 2.00), G)
add("At constant temperature, a sample of helium expands from 3.50 L to 8.75 L. If its initial pressure was 740. torr, what is its new pressure?", B, "P2", boyle(740.0 * TORR, 3.50, 8.75), G)
add("The volume of a gas changes from 250. mL to 400. mL at constant temperature. Its pressure was 95.0 kPa at first. Find the final pressure.", B, "P2", boyle(95.0 * KPA, 250.0, 400.0), G)
add("A piston squeezes a gas sample from 12.0 L to 4.0 L; the pressure was 100.0 kPa. At constant temperature, what is the pressure now?", B, "P2", boyle(100.0 * KPA, 12.0, 4.0), G)
add("Air in a bicycle pump at 1.00 atm is compressed from 600. mL to 150. mL without changing temperature. Calculate the final pressure of the air.", B, "P2", boyle(1.00 * ATM, 600.0, 150.0), G)
add("If the volume of a gas at 2.50 atm increases from 1.50 L to 4.50 L at constant temperature, what does its pressure become?", B, "P2", boyle(2.50 * ATM, 1.50, 4.50), G)
add("A balloon's volume grows from 2.0 L to 3.6 L at constant temperature. The initial pressure was 760 mmHg. What is the pressure now?", B, "P2", boyle(760 * TORR, 2.0, 3.6), G)
add("At constant T, a gas's volume is reduced from 30.0 L to 12.0 L. Initially the gas is at 0.800 atm. What is the final pressure?", B, "P2", boyle(0.800 * ATM, 30.0, 12.0), G)
add("What is the final pressure of a gas compressed from 10.0 L to 2.5 L at constant temperature if it started at 1.00 atm?", B, "P2", boyle(1.00 * ATM, 10.0, 2.5), G)
add("A sample of oxygen at 150. kPa shrinks from 750. mL to 500. mL at constant temperature. What is its final pressure?", B, "P2", boyle(150.0 * KPA, 750.0, 500.0), G)

G = "plain:boyle-v"
BV = "boyle_final_volume"
add("A 4.00 L sample of gas is kept at constant temperature while its pressure goes from 1.00 atm to 2.50 atm. What is the new volume?", BV, "V2", boyle(1.00, 4.00 * L, 2.50), G)
add("The pressure on 6.00 L of nitrogen is increased from 100. kPa to 300. kPa at constant temperature. What volume does the nitrogen occupy?", BV, "V2", boyle(100.0, 6.00 * L, 300.0), G)
add("A diver's lungs hold 5.80 L of air. At constant temperature, the pressure on the air drops from 3.00 atm to 1.00 atm as she ascends. What volume does the air occupy at the surface?", BV, "V2", boyle(3.00, 5.80 * L, 1.00), G)
add("When the pressure of a 2.20 L gas sample is lowered from 850 torr to 425 torr at constant temperature, what is the final volume?", BV, "V2", boyle(850.0, 2.20 * L, 425.0), G)
add("At constant temperature the pressure on a 350. mL gas sample rises from 0.950 atm to 1.90 atm. Calculate the final volume.", BV, "V2", boyle(0.950, 350.0 * ML, 1.90), G)
add("What volume will 12.0 L of gas occupy if its pressure changes from 2.00 atm to 0.500 atm at constant temperature?", BV, "V2", boyle(2.00, 12.0 * L, 0.500), G)
add("A weather balloon holds 10.0 L of helium; the pressure of the helium falls from 101.3 kPa to 25.0 kPa at constant temperature. What is the balloon's new volume?", BV, "V2", boyle(101.3, 10.0 * L, 25.0), G)
add("From 1.50 atm to 4.50 atm: the pressure on 9.00 L of argon is raised at constant temperature. What is the argon's final volume?", BV, "V2", boyle(1.50, 9.00 * L, 4.50), G)

G = "plain:charles"
CH = "charles_final_volume"
add("A balloon holds 2.50 L of air at constant pressure and is heated from 25 °C to 75 °C. What is its new volume?", CH, "V2", charles(2.50 * L, C(25), C(75)), G)
add("A gas sample of 600. mL is cooled from 100. °C to 0. °C at constant pressure. What volume does it occupy?", CH, "V2", charles(600.0 * ML, C(100.0), C(0.0)), G)
add("At constant pressure, the temperature of 3.00 L of air increases from 300. K to 450. K. Find the final volume.", CH, "V2", charles(3.00 * L, 300.0, 450.0), G)
add("The temperature of a 1.20 L gas sample is lowered from 27.0 °C to -73.0 °C at constant pressure. What is the final volume?", CH, "V2", charles(1.20 * L, C(27.0), C(-73.0)), G)
add("What will be the volume of 5.00 L of gas if it is warmed from 20.0 °C to 80.0 °C at constant pressure?", CH, "V2", charles(5.00 * L, C(20.0), C(80.0)), G)
add("A syringe holds 250. mL of gas at constant pressure. The gas goes from 22 °C to 37 °C. What is its new volume?", CH, "V2", charles(250.0 * ML, C(22), C(37)), G)
add("Nitrogen gas occupying 12.5 L climbs in temperature from 15.0 °C to 45.0 °C at constant pressure. Calculate the volume of the nitrogen afterwards.", CH, "V2", charles(12.5 * L, C(15.0), C(45.0)), G)
add("The temperature of 800. mL of helium at constant pressure drops from 50.0 °C to 10.0 °C. What is the new volume?", CH, "V2", charles(800.0 * ML, C(50.0), C(10.0)), G)
add("At constant pressure, 1.50 L of gas is heated from 273 K to 546 K. Find V2.", CH, "V2", charles(1.50 * L, 273.0, 546.0), G)

G = "plain:gay-lussac"
GL = "gay_lussac_final_pressure"
add("A sealed steel tank holds gas at 2.00 atm. The gas is heated from 20.0 °C to 120.0 °C. What is its new pressure?", GL, "P2", charles(2.00 * ATM, C(20.0), C(120.0)), G)
add("The gas in a sealed aerosol can is at 1.50 atm and is warmed from 25 °C to 60 °C. What pressure does the gas reach?", GL, "P2", charles(1.50 * ATM, C(25), C(60)), G)
add("At constant volume, the temperature of a gas at 100.0 kPa rises from 300. K to 375 K. Find the final pressure.", GL, "P2", charles(100.0 * KPA, 300.0, 375.0), G)
add("A rigid container of oxygen at 5.00 atm is cooled from 30.0 °C to -20.0 °C. What is the final pressure of the oxygen?", GL, "P2", charles(5.00 * ATM, C(30.0), C(-20.0)), G)
add("The air in a tire at 210 kPa goes from 10.0 °C to 45.0 °C at constant volume. What is the new pressure of the air?", GL, "P2", charles(210.0 * KPA, C(10.0), C(45.0)), G)
add("A gas in a fixed-volume flask has a pressure of 760. torr. If the gas is heated from 0.0 °C to 100.0 °C, what is its pressure?", GL, "P2", charles(760.0 * TORR, C(0.0), C(100.0)), G)
add("A gas starting at 3.20 atm is cooled in a rigid vessel from 400. K to 250. K. Calculate its final pressure.", GL, "P2", charles(3.20 * ATM, 400.0, 250.0), G)
add("At constant volume, what pressure is reached when hydrogen at 1.00 atm is heated from 27 °C to 327 °C?", GL, "P2", charles(1.00 * ATM, C(27), C(327)), G)

G = "plain:combined"
CV, CP, CT = "combined_gas_final_volume", "combined_gas_final_pressure", "combined_gas_final_temperature"
add("A gas sample occupies 4.00 L. Its pressure changes from 1.00 atm to 2.00 atm while its temperature changes from 300 K to 400 K. What is its final volume?", CV, "V2", combined_v2(1.00, 4.00 * L, 300.0, 2.00, 400.0), G)
add("A 2.50 L sample of gas is heated from 25.0 °C to 125.0 °C and its pressure is increased from 100.0 kPa to 150.0 kPa. Find the new volume.", CV, "V2", combined_v2(100.0, 2.50 * L, C(25.0), 150.0, C(125.0)), G)
add("A weather balloon holds 15.0 L of gas. As it rises, the pressure of the gas falls from 760 torr to 380 torr and its temperature drops from 20.0 °C to -30.0 °C. What is its volume then?", CV, "V2", combined_v2(760.0, 15.0 * L, C(20.0), 380.0, C(-30.0)), G)
add("A gas at 1.50 atm is compressed from 6.00 L to 3.00 L while being heated from 300. K to 360. K. What is the final pressure?", CP, "P2", combined_p2(1.50 * ATM, 6.00, 300.0, 3.00, 360.0), G)
add("The volume of a gas goes from 500. mL to 250. mL and its temperature goes from 20 °C to 80 °C. If the initial pressure was 95.0 kPa, find the final pressure.", CP, "P2", combined_p2(95.0 * KPA, 500.0, C(20), 250.0, C(80)), G)
add("In an engine cylinder, air at 1.00 atm is compressed from 0.500 L to 0.0500 L and heats from 27 °C to 527 °C. What is the final pressure of the air?", CP, "P2", combined_p2(1.00 * ATM, 0.500, C(27), 0.0500, C(527)), G)
add("A gas at 27.0 °C expands from 2.00 L to 3.00 L while its pressure drops from 1.50 atm to 1.20 atm. What is the final temperature?", CT, "T2", combined_t2(1.50, 2.00, C(27.0), 1.20, 3.00), G)
add("The pressure of a gas increases from 100. kPa to 250. kPa and its volume decreases from 10.0 L to 5.00 L. If it started at 300. K, what is the final temperature?", CT, "T2", combined_t2(100.0, 10.0, 300.0, 250.0, 5.00), G)
add("Starting at 350 K, a gas is compressed from 8.00 L to 2.00 L and its pressure rises from 0.900 atm to 3.00 atm. Find its final temperature.", CT, "T2", combined_t2(0.900, 8.00, 350.0, 3.00, 2.00), G)

G = "plain:dilution"
DC = "dilution_final_concentration"
add("A 6.00 M solution of HCl is diluted from 25.0 mL to 150.0 mL. What is the new concentration?", DC, "c2", 6.00 * M * 25.0 / 150.0, G)
add("By adding water, the volume of 2.00 M NaCl solution is increased from 50.0 mL to 250.0 mL. What is the final molarity?", DC, "c2", 2.00 * M * 50.0 / 250.0, G)
add("Water is added to 0.800 M sucrose so that its volume goes from 40.0 mL to 200.0 mL. Calculate the new molarity.", DC, "c2", 0.800 * M * 40.0 / 200.0, G)
add("What is the concentration of a 12.0 M HNO3 solution after it is diluted from 0.100 L to 2.00 L?", DC, "c2", 12.0 * M * 0.100 / 2.00, G)
add("The volume of a 3.00 M KOH solution is increased from 75.0 mL to 300. mL by dilution. Find the molarity of the diluted solution.", DC, "c2", 3.00 * M * 75.0 / 300.0, G)
add("A chemist dilutes 1.50 M glucose solution from 20.0 mL to 60.0 mL. What is the final concentration of glucose?", DC, "c2", 1.50 * M * 20.0 / 60.0, G)
add("0.250 M CuSO4 is diluted with water from 10.0 mL to 100.0 mL. What is the concentration now?", DC, "c2", 0.250 * M * 10.0 / 100.0, G)

G = "plain:dilution-volume"
DV = "dilution_volume"
add("To dilute HCl from 12.0 M to 0.500 M, what volume of the 12.0 M stock is needed to make 250. mL of the dilute solution?", DV, "V1", 0.500 * 250.0 * ML / 12.0, G)
add("A 2.00 M stock of NaCl is diluted from 2.00 M to 0.250 M to make 500. mL of solution. What volume of stock is needed?", DV, "V1", 0.250 * 500.0 * ML / 2.00, G)
add("What volume of 6.00 M NaOH stock do you need to prepare 1.00 L of solution whose concentration goes from 6.00 M to 0.150 M on dilution?", DV, "V1", 0.150 * 1.00 * L / 6.00, G)

G = "plain:first-order-time"
FT = "first_order_time"
add("A first-order reaction has k = 0.030 s^-1. How long does it take for [A] to fall from 0.800 M to 0.200 M?", FT, "t", fo_time(0.800, 0.200, 0.030), G)
add("For a first-order decomposition with k = 5.0e-4 s^-1, how much time is needed for the concentration to drop from 0.250 M to 0.050 M?", FT, "t", fo_time(0.250, 0.050, 5.0e-4), G)
add("The concentration of N2O5 decreases from 0.100 M to 0.0250 M in a first-order reaction with rate constant 6.2e-4 s^-1. How long does this take?", FT, "t", fo_time(0.100, 0.0250, 6.2e-4), G)
add("How many seconds does it take for a first-order reactant to go from 1.20 M to 0.300 M if k = 0.0125 s^-1?", FT, "t", fo_time(1.20, 0.300, 0.0125), G)
add("In a first-order reaction (k = 2.5e-3 s^-1), [A] declines from 0.0600 M to 0.0150 M. Find the time required.", FT, "t", fo_time(0.0600, 0.0150, 2.5e-3), G)
add("k = 0.0462 min^-1 for a first-order reaction. How long will it take the reactant concentration to fall from 0.50 M to 0.10 M?", FT, "t", fo_time(0.50, 0.10, 0.0462 / 60.0), G)
add("What time is required for the H2O2 concentration to decrease from 0.880 M to 0.110 M by first-order kinetics with k = 7.3e-4 s^-1?", FT, "t", fo_time(0.880, 0.110, 7.3e-4), G)
add("The reactant concentration of a first-order reaction (k = 1.8e-3 s^-1) is reduced from 0.640 M to 0.080 M. How long does that take?", FT, "t", fo_time(0.640, 0.080, 1.8e-3), G)

G = "plain:two-temperatures"
add("A reaction with Ea = 60.0 kJ/mol has a rate constant of 2.0e-3 s^-1 at 300 K. The temperature is raised from 300 K to 330 K. What is the new rate constant?", "arrhenius_k2", "k2", arr_k2(2.0e-3, 300.0, 330.0, 60000.0), G)
add("The temperature of a reaction mixture is increased from 25 °C to 45 °C. If k was 4.5e-4 s^-1 at 25 °C and Ea = 52.0 kJ/mol, what is k at the higher temperature?", "arrhenius_k2", "k2", arr_k2(4.5e-4, C(25), C(45), 52000.0), G)
add("Ea = 85.0 kJ/mol and k = 1.5e-2 s^-1 at 350 K. What is the rate constant if the temperature is lowered from 350 K to 320 K?", "arrhenius_k2", "k2", arr_k2(1.5e-2, 350.0, 320.0, 85000.0), G)
add("Water has a vapor pressure of 23.8 torr at 25.0 °C; ΔHvap = 43.9 kJ/mol. The water is heated from 25.0 °C to 60.0 °C. What is its vapor pressure now?", "clausius_clapeyron_pressure", "P2", cc_p2(23.8 * TORR, C(25.0), C(60.0), 43900.0), G)
add("Ethanol's vapor pressure is 44.0 torr at 20.0 °C and ΔHvap = 38.6 kJ/mol. What is its vapor pressure when the temperature increases from 20.0 °C to 50.0 °C?", "clausius_clapeyron_pressure", "P2", cc_p2(44.0 * TORR, C(20.0), C(50.0), 38600.0), G)
add("K = 4.5e-3 at 298 K for a reaction with ΔH° = -35.0 kJ/mol. What is K when the temperature rises from 298 K to 350 K?", "vant_hoff_k2", "lnK2", vh_lnk2(4.5e-3, 298.0, 350.0, -35000.0), G)
add("When the temperature is raised from 300 K to 320 K, the rate constant of a reaction goes from 1.0e-3 s^-1 to 5.0e-3 s^-1. What is the activation energy?", "activation_energy", "Ea", ea_from(1.0e-3, 300.0, 5.0e-3, 320.0), G)
add("The rate constant increases from 2.4e-4 s^-1 to 9.6e-4 s^-1 as the temperature climbs from 25.0 °C to 45.0 °C. Calculate Ea.", "activation_energy", "Ea", ea_from(2.4e-4, C(25.0), 9.6e-4, C(45.0)), G)
add("The vapor pressure of a liquid rises from 100. torr to 400. torr as its temperature goes from 300 K to 340 K. What is ΔHvap?", "clausius_clapeyron_enthalpy", "dH", cc_dh(100.0, 300.0, 400.0, 340.0), G)

G = "plain:other"
add("Dissolving 3.00 g of an unknown nonelectrolyte (i = 1) in 50.0 g of benzene lowers the freezing point from 5.50 °C to 4.30 °C. Kf of benzene is 5.12 K·kg/mol. What is the molar mass of the solute?", "molar_mass_from_freezing_point", "M", fp_molar_mass(3.00, 50.0, 5.12, 5.50 - 4.30), G)
add("The freezing point of 200. g of water drops from 0.00 °C to -0.930 °C when 9.00 g of a molecular solute (i = 1) is dissolved; Kf = 1.86 K·kg/mol. Find the molar mass of the solute.", "molar_mass_from_freezing_point", "M", fp_molar_mass(9.00, 200.0, 1.86, 0.930), G)
add("When [A] is tripled from 0.15 M to 0.45 M, the initial rate goes from 1.2e-4 M/s to 3.6e-4 M/s. What is the order with respect to A?", "reaction_order_from_rates", "order", math.log(3.6e-4 / 1.2e-4) / math.log(0.45 / 0.15), G)
add("Raising the concentration of NO from 0.0100 M to 0.0300 M raises the initial rate from 1.5e-5 M/s to 1.35e-4 M/s. Find the order in NO.", "reaction_order_from_rates", "order", math.log(1.35e-4 / 1.5e-5) / math.log(3.0), G)

G = "plain:more-verbs"
add("What is the heat absorbed by a 15.0 g iron bolt (c = 0.449 J/(g·°C)) that will be heated from 20.0 °C to 520.0 °C?", H, "q", heat(15.0, 0.449, 20.0, 520.0), G)
add("The temperature of 65.0 g of water has fallen from 90.0 °C to 37.0 °C. How much heat was released? c = 4.184 J/(g·°C)", H, "q", heat(65.0, 4.184, 90.0, 37.0), G)
add("What is q for 28.0 g of aluminium (c = 0.897 J/(g·°C)) as its temperature slides from 60.0 °C to 20.0 °C?", H, "q", heat(28.0, 0.897, 60.0, 20.0), G)
add("How much heat is lost by 250. g of hot tea (c = 4.18 J/(g·°C)) as it cools from 85 °C to 60 °C?", H, "q", heat(250.0, 4.18, 85, 60), G)
add("At constant pressure, a gas expands as it is heated from 10 °C to 90 °C. If it occupied 3.20 L at first, what is its final volume?", CH, "V2", charles(3.20 * L, C(10), C(90)), G)
add("A balloon of 4.50 L shrinks as its air is cooled at constant pressure from 30.0 °C to -10.0 °C. What is the balloon's new volume?", CH, "V2", charles(4.50 * L, C(30.0), C(-10.0)), G)
add("A 2.00 atm gas sample expands isothermally from 1.25 L to 5.00 L. What is its pressure after expanding?", B, "P2", boyle(2.00 * ATM, 1.25, 5.00), G)
add("The temperature of a gas in a sealed rigid cylinder jumps from 25 °C to 425 °C. It was at 1.00 atm before. What is the pressure after?", GL, "P2", charles(1.00 * ATM, C(25), C(425)), G)
add("The pressure of 500. mL of trapped air is raised from 1.00 atm to 4.00 atm at constant temperature. What is the air's volume?", BV, "V2", boyle(1.00, 500.0 * ML, 4.00), G)
add("Calculate ΔH of the reaction in kJ per mol of acid: 0.0350 mol of acid is neutralized, and the 70.0 g of solution in a coffee-cup calorimeter rose from 22.2 to 27.6 °C; c = 4.18 J/(g·°C).", E, "dH", dh(70.0, 4.18, 22.2, 27.6, 0.0350), G)
add("[A] slides from 0.400 M to 0.0500 M in a first-order reaction whose k is 3.0e-3 s^-1. How much time passes?", FT, "t", fo_time(0.400, 0.0500, 3.0e-3), G)
add("15.0 mL of 4.00 M H2SO4 is diluted; its volume expands from 15.0 mL to 120.0 mL. What is the new molarity?", DC, "c2", 4.00 * M * 15.0 / 120.0, G)
add("A gas at 1.00 atm is heated from 300 K to 600 K and expands from 2.00 L to 3.00 L. What is its final pressure?", CP, "P2", combined_p2(1.00 * ATM, 2.00, 300.0, 3.00, 600.0), G)

# =====================================================================
# TRAPS
# =====================================================================
# ---- a) the pair belongs to another thing than the one asked ----
G = "trap:heat-owner:"
refuse("How much heat does 200.0 g of water (c = 4.184 J/(g·°C)) absorb if the room warms from 20.0 °C to 25.0 °C?", H, "q", G + "if")
refuse("When the lab warms from 18.0 °C to 24.0 °C, how much heat is absorbed by a 50.0 g copper block (c = 0.385 J/(g·°C)) that was taken out of a freezer?", H, "q", G + "when")
refuse("A 50.0 g piece of iron (c = 0.449 J/(g·°C)) cools from 100.0 °C to 25.0 °C in 150.0 g of water. How much heat does the water absorb, if the water's specific heat is 4.184 J/(g·°C)?", H, "q", G + "metal-water")
refuse("A hot 80.0 g aluminium block cools from 150.0 °C to 30.0 °C. How much heat is taken up by the 300.0 g of water (c = 4.184 J/(g·°C)) it is dropped into?", H, "q", G + "metal-water")
refuse("Given that the water bath cools from 60.0 °C to 40.0 °C, how much heat does the 25.0 g aluminum block (c = 0.897 J/(g·°C)) standing beside it take up?", H, "q", G + "given-that")
refuse("How much heat is needed to warm 80.0 g of ethanol (c = 2.44 J/(g·°C))? (The hot plate goes from 25 °C to 150 °C.)", H, "q", G + "brackets")
refuse("How much heat is needed to warm 80.0 g of ethanol (c = 2.44 J/(g·°C)) [the heating mantle goes from 25 °C to 150 °C]?", H, "q", G + "brackets")
refuse("The temperature rose from 15.0 °C to 30.0 °C in the greenhouse air. What heat did the 500. g of soil (c = 0.800 J/(g·°C)) absorb?", H, "q", G + "owner-after")
refuse("It went from 5.0 °C to 22.0 °C, the thermostat reading in the kitchen. How much heat did 1.00 kg of water (c = 4.184 J/(g·°C)) on the counter take in?", H, "q", G + "owner-after")
refuse("Sample A: 100.0 g of water, c = 4.184 J/(g·°C). Sample B: heated from 20.0 °C to 50.0 °C. How much heat does sample A absorb?", H, "q", G + "label")
refuse("Beaker 1 - 60.0 g of water, c = 4.184 J/(g·°C). Beaker 2 - warmed from 18.0 °C to 41.0 °C. Find the heat absorbed by the water in beaker 1.", H, "q", G + "label")
refuse("How much heat does 250. g of water absorb? c = 4.184 J/(g·°C). Note: the thermostat was set to go from 19 °C to 23 °C.", H, "q", G + "note")
refuse("Calculate the heat absorbed by 40.0 g of copper (c = 0.385 J/(g·°C)). NB: the oven it came from cooled from 200 °C to 150 °C.", H, "q", G + "note")
refuse("A 40.0 g brass weight (c = 0.380 J/(g·°C)) sits beside a hot plate whose surface rises from 25 °C to 200 °C. How much heat does the weight absorb?", H, "q", G + "whose")
refuse("A 150.0 g sample of water (c = 4.184 J/(g·°C)) sits in a cooler, the ice pack of which goes from -18.0 °C to 0.0 °C. How much heat does the water release?", H, "q", G + "whose")
refuse("A flask with 150.0 g of water (c = 4.184 J/(g·°C)) stands near an ice bath, which cools from 10.0 °C to 0.5 °C. Calculate the heat released by the water.", H, "q", G + "which")
refuse("2.00 kg of antifreeze (c = 3.30 J/(g·°C)) is stored in a shed; the outside air, which drops from 15.0 °C to -5.0 °C, is not in contact with it. How much heat does the antifreeze lose?", H, "q", G + "which")
refuse("While the outside air drops from 15.0 °C to -5.0 °C, how much heat does 2.00 kg of antifreeze (c = 3.30 J/(g·°C)) in a heated garage lose?", H, "q", G + "while")
refuse("The kiln's temperature climbs from 400 °C to 1000 °C before the pot goes in. How much heat does the 2.00 kg clay pot (c = 0.920 J/(g·°C)) absorb?", H, "q", G + "possessive")
refuse("Sample 1 (60.0 g of water, c = 4.184 J/(g·°C)) and sample 2, which was heated from 20.0 °C to 70.0 °C, stand on the bench. What heat did sample 1 absorb?", H, "q", G + "other-sample")
refuse("How much heat does the 300. g copper kettle (c = 0.385 J/(g·°C)) absorb, given that the water inside it was heated from 20 °C to 100 °C?", H, "q", G + "inside")
refuse("The water inside a 500. g iron pot (c = 0.449 J/(g·°C)) goes from 15.0 °C to 95.0 °C. How much heat does the 1.50 kg of water absorb?", H, "q", G + "container")
refuse("How much heat did 75.0 g of water (c = 4.184 J/(g·°C)) absorb? In the same hour the samovar on the next table went from 60 °C to 95 °C.", H, "q", G + "unusual-name")
refuse("The tandoor heats from 250 °C to 480 °C. What heat does 400. g of dough (c = 1.80 J/(g·°C)) absorb?", H, "q", G + "unusual-name")
refuse("In the vivarium the air climbs from 24 °C to 31 °C. Find the heat absorbed by a 120. g slab of slate (c = 0.760 J/(g·°C)) stored in the next building.", H, "q", G + "unusual-name")
refuse("The sous-vide circulator went from 20.0 °C to 57.0 °C. How much heat does 350. g of water (c = 4.184 J/(g·°C)) in a separate jug absorb?", H, "q", G + "unusual-name")
refuse("How much heat does 95.0 g of glycerol (c = 2.43 J/(g·°C)) absorb when the cuvette holder of the spectrometer warms from 20.0 °C to 37.0 °C?", H, "q", G + "unusual-name")
refuse("A 30.0 g zinc strip (c = 0.388 J/(g·°C)) is on the shelf of a hypocaust room whose floor goes from 12 °C to 40 °C. What heat does the strip absorb?", H, "q", G + "unusual-name")
refuse("In the orangery the glass panes cool from 28 °C to 9 °C. What heat is released by 5.00 kg of potting soil (c = 0.800 J/(g·°C))?", H, "q", G + "unusual-name")
refuse("What quantity of heat does 60.0 g of ethanol (c = 2.44 J/(g·°C)) absorb when the alembic's copper body warms from 20 °C to 78 °C?", H, "q", G + "unusual-name")
refuse("Both the bain-marie and the sauce are on the stove; the bain-marie's water goes from 40 °C to 90 °C. How much heat does 250. g of sauce (c = 3.50 J/(g·°C)) absorb?", H, "q", G + "unusual-name")
refuse("The espresso boiler rises from 20 °C to 120 °C. What heat is absorbed by 18.0 g of coffee grounds (c = 1.40 J/(g·°C)) sitting in the grinder?", H, "q", G + "unusual-name")
add("While the room warms from 20.0 °C to 25.0 °C, 50.0 g of water (c = 4.184 J/(g·°C)) is heated from 30.0 °C to 60.0 °C. How much heat does the water absorb?", H, "q", heat(50.0, 4.184, 30.0, 60.0), G + "while-solved")
add("A 50.0 g piece of iron (c = 0.449 J/(g·°C)) is dropped into water; the water warms from 22.0 °C to 26.0 °C and the iron cools from 98.0 °C to 26.0 °C. What is q for the iron?", H, "q", heat(50.0, 0.449, 98.0, 26.0), G + "two-pairs-solved")
add("The water (200.0 g, c = 4.184 J/(g·°C)) goes from 21.0 °C to 25.0 °C as a hot metal cools from 95.0 °C to 25.0 °C in it. How much heat does the water absorb?", H, "q", heat(200.0, 4.184, 21.0, 25.0), G + "two-pairs-solved")
add("The kiln goes from 400 °C to 900 °C; the 2.00 kg clay pot inside it (c = 0.920 J/(g·°C)) is heated from 380 °C to 850 °C. How much heat does the pot absorb?", H, "q", heat(2000.0, 0.920, 380.0, 850.0), G + "two-pairs-solved")
add("Sample B was heated from 20.0 °C to 50.0 °C. Sample A, 100.0 g of water with c = 4.184 J/(g·°C), was heated from 20.0 °C to 35.0 °C. How much heat did sample A absorb?", H, "q", heat(100.0, 4.184, 20.0, 35.0), G + "label-solved")

G = "trap:calorimetry-owner:"
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) hosts the neutralization of 0.0500 mol of acid while the room warms from 22.0 °C to 28.8 °C. What is ΔH of the reaction?", E, "dH", G + "while")
refuse("The water bath around the reaction flask goes from 25.0 °C to 31.0 °C when 0.0200 mol of acid is neutralized in 100.0 g of solution (c = 4.18 J/(g·K)). What is ΔH of the reaction?", E, "dH", G + "bath")
refuse("In a coffee-cup calorimeter, 0.0500 mol of acid is neutralized in 100.0 g of solution (c = 4.18 J/(g·°C)). In the second run, the solution went from 22.0 °C to 27.1 °C. What is ΔH of the first run?", E, "dH", G + "other-run")
refuse("Run B: 100.0 g of solution goes from 21.0 °C to 27.5 °C. Run A: 0.0500 mol of acid is neutralized in 100.0 g of solution (c = 4.18 J/(g·°C)). What is ΔH for run A?", E, "dH", G + "label")
refuse("In a coffee-cup calorimeter, 0.0400 mol of acid is neutralized in 100.0 g of solution, c = 4.18 J/(g·°C). (The hood's exhaust air heats from 22 °C to 30 °C.) Find ΔH.", E, "dH", G + "brackets")
refuse("If the stock bottle warms from 18.0 °C to 23.0 °C on the bench, what is ΔH when 0.0500 mol of acid is neutralized in 100.0 g of solution (c = 4.18 J/(g·°C)) in a coffee-cup calorimeter?", E, "dH", G + "if")
refuse("A coffee-cup calorimeter holds 100.0 g of solution (c = 4.18 J/(g·°C)) in which 0.0500 mol of acid is neutralized; the neighbouring student's calorimeter goes from 21.0 °C to 27.9 °C. What is ΔH of our reaction?", E, "dH", G + "other-sample")
refuse("0.0500 mol of acid is neutralized in 100.0 g of solution (c = 4.18 J/(g·°C)) in a coffee-cup calorimeter. Note: yesterday's blank went from 22.0 °C to 22.4 °C. What is ΔH of the reaction?", E, "dH", G + "note")
refuse("In a coffee-cup calorimeter sitting in a cryostat, which cools from 20.0 °C to 5.0 °C, 0.0500 mol of acid is neutralized in 100.0 g of solution (c = 4.18 J/(g·°C)). ΔH of the reaction?", E, "dH", G + "which")
add("In a coffee-cup calorimeter, the lab air goes from 21.0 °C to 23.0 °C during the run, while the 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C as 0.0500 mol of acid is neutralized. What is ΔH of the reaction?", E, "dH", dh(100.0, 4.18, 22.0, 28.8, 0.0500), G + "two-pairs-solved")
add("Run B went from 21.0 °C to 29.0 °C. In run A, 0.0500 mol of acid is neutralized in a coffee-cup calorimeter and the 100.0 g of solution (c = 4.18 J/(g·°C)) goes from 22.0 °C to 28.0 °C. What is ΔH for run A?", E, "dH", dh(100.0, 4.18, 22.0, 28.0, 0.0500), G + "label-solved")

G = "trap:gas-owner:"
refuse("Flask A holds 3.00 L of gas at 1.00 atm. The gas in the other flask goes from 1.00 atm to 2.00 atm at constant temperature. What is the new volume of the gas in flask A?", BV, "V2", G + "other-flask")
refuse("A balloon holds 2.50 L of air at 25 °C. What is its volume at constant pressure if the neighbouring tank's temperature rises from 25 °C to 35 °C?", CH, "V2", G + "if")
refuse("A 4.00 L sample of argon is at 1.00 atm. When the pressure in the second cylinder rises from 1.00 atm to 2.50 atm, what is the argon's new volume at constant temperature?", BV, "V2", G + "when")
refuse("Given that cylinder B is compressed from 8.00 L to 2.00 L, what is the final pressure of the gas in cylinder A, which is at 1.00 atm in a 4.00 L volume?", B, "P2", G + "given-that")
refuse("A gas occupies 6.00 L at 2.00 atm. What is its volume at constant temperature? (Cylinder B went from 2.00 atm to 4.00 atm.)", BV, "V2", G + "brackets")
refuse("From 300 K to 450 K is how the coolant in the jacket changed. A gas at constant pressure occupies 2.00 L at 300 K. What is its volume now?", CH, "V2", G + "owner-after")
refuse("Sample A: 2.00 L of neon at 1.00 atm. Sample B: compressed from 5.00 L to 2.50 L at constant temperature. What is the final pressure of sample A?", B, "P2", G + "label")
refuse("A syringe holds 50.0 mL of air at 1.00 atm. What is its pressure at constant temperature? Note: the reference syringe was pushed from 50.0 mL to 20.0 mL.", B, "P2", G + "note")
refuse("A rigid tank of nitrogen at 3.00 atm is stored in a cold room, far from an oven whose temperature rises from 25 °C to 250 °C. What is the tank's pressure afterwards?", GL, "P2", G + "whose")
refuse("A 1.00 L flask of helium at 1.00 atm stands beside a compressor, which goes from 1.00 atm to 5.00 atm. At constant temperature, what is the volume of the helium?", BV, "V2", G + "which")
refuse("A sealed rigid can of gas is at 1.80 atm and 20 °C. The oven next to it, not the can, is heated from 20 °C to 200 °C. What is the pressure in the can?", GL, "P2", G + "not-the")
refuse("A gas at 1.50 atm occupies 6.00 L at 300. K. Meanwhile a second sample is compressed from 6.00 L to 3.00 L and heated from 300. K to 360. K. What is the final pressure of the first gas?", CP, "P2", G + "other-sample")
refuse("The gasometer in the yard rose from 2000 m^3 to 2600 m^3. A 5.00 L sample of gas at 1.00 atm is held at constant temperature. What is its final pressure?", B, "P2", G + "unusual-name")
refuse("The hyperbaric chamber goes from 1.00 atm to 3.00 atm while a sealed 2.00 L bottle of air outside it stays closed. What is the volume of the air in the bottle at constant temperature?", BV, "V2", G + "unusual-name")
refuse("A bathysphere descends and the water pressure on its hull goes from 1.0 atm to 60.0 atm. What is the volume of the 1.00 L of air in a sealed rigid flask inside, at constant temperature?", BV, "V2", G + "unusual-name")
refuse("The cold finger of the condenser goes from 20 °C to -78 °C. A 500. mL balloon of argon at constant pressure sits on the bench at 20 °C. What is the balloon's volume now?", CH, "V2", G + "unusual-name")
refuse("The Schlenk line's manifold goes from 760 torr to 0.10 torr. What is the new volume of 100. mL of nitrogen in a separate stoppered syringe at constant temperature?", BV, "V2", G + "unusual-name")
refuse("A diver's 2.0 L snorkel bag of air is at 1.00 atm at the surface; the diver's depth gauge goes from 0 m to 20 m. What is the volume of the air at constant temperature?", BV, "V2", G + "unusual-name")
add("Flask B's gas goes from 300 K to 600 K, while flask A's 2.00 L of gas, at constant pressure, is heated from 300 K to 400 K. What is the final volume of flask A's gas?", CH, "V2", charles(2.00 * L, 300.0, 400.0), G + "two-pairs-solved")
add("The room cools from 25 °C to 18 °C. A gas in a rigid container at 2.00 atm is heated from 20 °C to 80 °C. What is the final pressure of the gas?", GL, "P2", charles(2.00 * ATM, C(20), C(80)), G + "two-pairs-solved")
add("Sample B: compressed from 5.00 L to 2.50 L. Sample A: 1.00 atm, compressed from 4.00 L to 1.00 L at constant temperature. What is the final pressure of sample A?", B, "P2", boyle(1.00 * ATM, 4.00, 1.00), G + "label-solved")

G = "trap:dilution-owner:"
refuse("A 6.00 M HCl stock is used in the lab. The solution in the other beaker goes from 25.0 mL to 150.0 mL on dilution. What is the new concentration of the stock solution after it is diluted?", DC, "c2", G + "other-beaker")
refuse("The wash bottle's contents drop from 500 mL to 350 mL while 25.0 mL of 2.00 M NaCl is diluted with water. What is the new concentration of the NaCl solution?", DC, "c2", G + "while")
refuse("25.0 mL of 2.00 M NaCl is diluted. (The reservoir of the carboy drops from 20.0 L to 19.5 L.) What is the final concentration?", DC, "c2", G + "brackets")
refuse("Solution A is 3.00 M KCl, 40.0 mL. Solution B: diluted from 40.0 mL to 200.0 mL. What is the concentration of solution A?", DC, "c2", G + "label-trivial")
add("While the wash bottle goes from 500. mL to 350. mL, 25.0 mL of 2.00 M NaCl is diluted from 25.0 mL to 125.0 mL. What is the new concentration of the NaCl?", DC, "c2", 2.00 * M * 25.0 / 125.0, G + "two-pairs-solved")

G = "trap:kinetics-owner:"
refuse("For a first-order reaction with k = 0.020 s^-1, the concentration of the product rises from 0.00 M to 0.40 M. How long does it take for the reactant to fall to 0.10 M?", FT, "t", G + "product")
refuse("Reactant B falls from 0.80 M to 0.20 M. How long does it take for reactant A, whose first-order rate constant is 0.030 s^-1, to fall to 0.10 M?", FT, "t", G + "other-reactant")
refuse("The storeroom warms from 18 °C to 30 °C. A reaction with Ea = 50.0 kJ/mol has k = 3.0e-3 s^-1 at 25 °C. What is k now?", "arrhenius_k2", "k2", G + "storeroom")
refuse("When the incubator next door goes from 30 °C to 37 °C, what is the new rate constant of a reaction (Ea = 45.0 kJ/mol, k = 1.0e-3 s^-1 at 25 °C) kept in a water bath?", "arrhenius_k2", "k2", G + "when")
add("In run 2 the concentration dropped from 0.500 M to 0.250 M. For run 1 (k = 0.0150 s^-1, [A]0 = 0.400 M), how long until [A] = 0.100 M?", FT, "t", fo_time(0.400, 0.100, 0.0150), G + "other-run-solved")
add("The product's concentration climbs from 0 M to 0.30 M while the reactant's falls from 0.50 M to 0.20 M in a first-order reaction with k = 0.010 s^-1. How long does this take?", FT, "t", fo_time(0.50, 0.20, 0.010), G + "two-pairs-solved")

# ---- b) the pair is not the question's two states ----
G = "trap:not-states:"
refuse("Water's specific heat is nearly constant between 20 and 25 °C at 4.18 J/(g·°C). How much heat does 100.0 g of water absorb?", H, "q", G + "range-between")
refuse("The specific heat of copper, 0.385 J/(g·°C), holds from 0 °C to 100 °C. How much heat is needed to warm 50.0 g of copper?", H, "q", G + "range-valid")
refuse("Over the day the lab ranges from 20 °C to 25 °C. A 2.00 L balloon is carried outside, where it is 35 °C. What is its volume at constant pressure?", CH, "V2", G + "range-day")
refuse("Temperatures in the storeroom vary from 15 °C to 25 °C over the year. How much heat does 2.00 kg of water (c = 4.184 J/(g·°C)) absorb when it is warmed to 60 °C?", H, "q", G + "range-year")
refuse("The thermometer reads from -10 °C to 110 °C. How much heat does 100.0 g of water (c = 4.184 J/(g·°C)) absorb when it is heated?", H, "q", G + "range-scale")
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) was kept between 22.0 °C and 28.8 °C while 0.0500 mol of acid was neutralized. What is ΔH?", E, "dH", G + "range-between")
refuse("A syringe graduated from 0 mL to 60.0 mL holds gas at 1.00 atm. If the gas is compressed to 20.0 mL at constant temperature, what is its pressure?", B, "P2", G + "range-scale")
refuse("The pressure gauge on the tank reads from 0 to 5.00 atm. The gas in the rigid tank is heated from 20 °C to 60 °C. What is its new pressure?", GL, "P2", G + "range-scale")
refuse("A 2.00 M stock is diluted to 250. mL with a pipette adjustable from 1.00 mL to 10.00 mL. What is the new concentration?", DC, "c2", G + "range-scale")
refuse("The reaction is studied at temperatures from 300 K to 350 K. With Ea = 60.0 kJ/mol and k = 2.0e-3 s^-1, what is the rate constant at 340 K?", "arrhenius_k2", "k2", G + "range-study")
refuse("Room temperature may lie anywhere from 18 °C to 25 °C. A rigid cylinder holds gas at 10.0 atm at room temperature. What is its pressure at 50 °C?", GL, "P2", G + "range-anywhere")
refuse("A gas goes from 2.00 L to 3.00 atm at constant temperature. What is its final volume?", BV, "V2", G + "mixed-kinds")
refuse("The gas changes from 1.00 atm to 300 K. What is its new volume if it started at 2.00 L?", CV, "V2", G + "mixed-kinds")
refuse("A 75.0 g sample of water (c = 4.184 J/(g·°C)) goes from 22.0 °C to 50.0 mL. How much heat does it absorb?", H, "q", G + "mixed-kinds")
refuse("The solution changes from 0.500 M to 25.0 °C. For a first-order reaction with k = 0.030 s^-1, how long does it take to reach 0.100 M?", FT, "t", G + "mixed-kinds")
refuse("How long does it take to heat 100.0 g of water (c = 4.184 J/(g·°C)) from 20.0 °C to 80.0 °C?", H, "q", G + "asks-time")
refuse("How long does it take for [A] to fall from 0.50 M to 0.10 M in a first-order reaction?", FT, "t", G + "asks-time-no-k")
refuse("How fast must heat be supplied to warm 500. g of water (c = 4.184 J/(g·°C)) from 20 °C to 100 °C?", H, "q", G + "asks-rate")
refuse("How long does it take a gas to be compressed from 4.00 L to 1.00 L at 1.00 atm?", B, "P2", G + "asks-time")
refuse("What mass of water (c = 4.184 J/(g·°C)) is warmed from 20.0 °C to 30.0 °C?", H, "q", G + "asks-mass-no-q")
refuse("What specific heat does a metal have if 50.0 g of it cools from 100 °C to 25 °C?", H, "q", G + "asks-c-no-q")
refuse("How much heat is needed to warm 50.0 g of water (c = 4.184 J/(g·°C)) from 22.0 °C to a higher temperature?", H, "q", G + "one-missing")
refuse("How much heat is released when 200. g of water (c = 4.184 J/(g·°C)) cools from 80.0 °C to room temperature?", H, "q", G + "one-missing")
refuse("A gas at 1.00 atm is compressed from 5.00 L to a smaller volume at constant temperature. What is its final pressure?", B, "P2", G + "one-missing")
refuse("A gas at 2.00 atm is compressed at constant temperature to 2.00 L from its original volume. What is the final pressure?", B, "P2", G + "one-missing")
refuse("A 6.00 M HCl solution is diluted from 25.0 mL. What is the new concentration?", DC, "c2", G + "one-missing")
refuse("How much heat does 60.0 g of ethanol (c = 2.44 J/(g·°C)) absorb when heated from 25.0 °C to its boiling point?", H, "q", G + "one-missing")
refuse("A balloon at constant pressure is heated from 20 °C to 60 °C. What is its new volume?", CH, "V2", G + "one-missing")
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C when 0.0500 mol of acid is neutralized. What is ΔH?", E, "dH", G + "one-missing")
refuse("In a coffee-cup calorimeter the solution warms from 22.0 °C to 28.8 °C while 0.0500 mol of acid is neutralized (c = 4.18 J/(g·°C)). What is ΔH of the reaction?", E, "dH", G + "mass-missing")
refuse("50.0 g of water (c = 4.184 J/(g·°C)) is heated from 20.0 °C to 50.0 °C and then to 35.0 °C. How much heat does the water absorb?", H, "q", G + "three-states")
refuse("The volume of a gas at 1.00 atm goes from 6.00 L to 3.00 L and then to 4.00 L at constant temperature. What is the pressure?", B, "P2", G + "three-states")
add("A 4.00 L gas sample at constant pressure is heated from 300 K to 400 K, then to 500 K, then cooled to 350 K. What is its final volume?", CH, "V2", charles(4.00 * L, 300.0, 350.0), G + "three-states-solved")
add("50.0 g of water (c = 4.184 J/(g·°C)) is heated from 20.0 °C to 50.0 °C and then cooled to 35.0 °C. What is the net heat change of the water from start to finish?", H, "q", heat(50.0, 4.184, 20.0, 35.0), G + "three-states-solved")
add("A gas at 1.00 atm is compressed at constant temperature from 5.00 L to 2.00 L and then to 1.00 L. What is its final pressure?", B, "P2", boyle(1.00 * ATM, 5.00, 1.00), G + "three-states-solved")
add("75.0 g of water (c = 4.184 J/(g·°C)) is warmed from 20.0 °C to 60.0 °C, and later it cools back to 30.0 °C. How much heat did the water absorb while it was being warmed?", H, "q", heat(75.0, 4.184, 20.0, 60.0), G + "three-states-solved")
add("A first-order reaction has k = 0.040 s^-1. How long does it take for the concentration of the reactant to fall from 0.600 M to half that value?", FT, "t", math.log(2.0) / 0.040, G + "words-solved")
add("A first-order reactant with a half-life of 30.0 s goes from 0.800 M to 0.100 M. How long does this take?", FT, "t", fo_time(0.800, 0.100, math.log(2.0) / 30.0), G + "half-life-solved")
add("A gas at 2.00 atm is compressed at constant temperature from 6.0 to 2.0 L. What is its final pressure?", B, "P2", boyle(2.00 * ATM, 6.0, 2.0), G + "unit-once-solved")
refuse("The concentration of a reactant falls from 0.800 M to 0.200 M in 120 s by first-order kinetics. What is the rate constant k?", FT, "t", G + "asks-k")
add("A first-order reaction goes from 0.500 M to 0.250 M in 40.0 s. What is the concentration after 100 s?", "first_order_concentration", "A", 0.500 * M * math.exp(-math.log(2.0) / 40.0 * 100.0), G + "k-implicit-solved")
refuse("The temperature of a sample goes from 20.0 °C to 30.0 °C. What is the temperature change in kelvin per minute?", H, "q", G + "asks-rate")

# ---- c) calorimetry: mass or specific heat of another thing ----
G = "trap:cal-mass:"
# the only mass given is another thing's: refuse
cal = "the solution warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized (c = 4.18 J/(g·°C))"
refuse("In a coffee-cup calorimeter, the 3.50 g polystyrene cup holds a solution; " + cal + ". What is ΔH of the reaction?", E, "dH", G + "cup")
refuse("In a coffee-cup calorimeter whose cup has a mass of 4.10 g, " + cal + ". What is ΔH of the reaction?", E, "dH", G + "cup-whose")
refuse("A coffee-cup calorimeter (cup: 5.20 g; lid: 1.80 g) is used: " + cal + ". Find ΔH.", E, "dH", G + "cup-lid-label")
refuse("In a coffee-cup calorimeter with a 2.40 g lid, " + cal + ". What is ΔH of the reaction?", E, "dH", G + "lid")
refuse("In a coffee-cup calorimeter, " + cal + ". The thermometer has a mass of 12.0 g. What is ΔH of the reaction?", E, "dH", G + "thermometer")
refuse("The stirrer, 6.50 g of glass, is in the calorimeter as " + cal + ". Calculate ΔH.", E, "dH", G + "stirrer")
refuse("In a coffee-cup calorimeter nested in a 150.0 g glass beaker, " + cal + ". What is ΔH of the reaction?", E, "dH", G + "glass")
refuse("The stock bottle of acid weighs 250.0 g. In a coffee-cup calorimeter, " + cal + ". What is ΔH of the reaction?", E, "dH", G + "stock-bottle")
refuse("In a coffee-cup calorimeter, " + cal + ". A second sample of 80.0 g was set aside. What is ΔH of the reaction?", E, "dH", G + "other-sample")
refuse("In a coffee-cup calorimeter, " + cal + ". In another run 120.0 g of solution was used. What is ΔH of this run?", E, "dH", G + "other-run")
refuse("In a coffee-cup calorimeter, " + cal + " (the 0.85 g magnetic stir bar is also in the cup). What is ΔH of the reaction?", E, "dH", G + "stir-bar")
refuse("Using a 25.0 g temperature probe in a coffee-cup calorimeter, " + cal + ". What is ΔH of the reaction?", E, "dH", G + "probe")
refuse("The acid was delivered from a 42.3 g burette into a coffee-cup calorimeter where " + cal + ". What is ΔH of the reaction?", E, "dH", G + "burette")
refuse("In a coffee-cup calorimeter, " + cal + ". The weighing boat used has a mass of 1.25 g. Find ΔH of the reaction.", E, "dH", G + "weighing-boat")
refuse("A coffee-cup calorimeter is wrapped in 3.0 g of aluminium foil; " + cal + ". What is ΔH of the reaction?", E, "dH", G + "foil")
refuse("The calorimeter's insulating sleeve weighs 15.0 g. " + cal[0].upper() + cal[1:] + ". What is ΔH of the reaction?", E, "dH", G + "sleeve")
refuse("In a coffee-cup calorimeter, " + cal + ". The rubber stopper (8.2 g) sealed the cup. What is ΔH?", E, "dH", G + "stopper")
refuse("5.00 g of NaOH pellets dissolve in water in a coffee-cup calorimeter and the solution warms from 22.0 °C to 34.5 °C (c = 4.18 J/(g·°C)), 0.125 mol of NaOH. What is ΔH of solution?", E, "dH", G + "solute-mass")
refuse("In a coffee-cup calorimeter, " + cal + ". Duplicate trial: 98.0 g. Find ΔH of the reaction.", E, "dH", G + "duplicate")
refuse("In a coffee-cup calorimeter, " + cal + "; the blank contained 100.0 g of water. What is ΔH of the reaction?", E, "dH", G + "blank")
refuse("A 9.0 g plastic spoon is left in a coffee-cup calorimeter in which " + cal + ". What is ΔH of the reaction?", E, "dH", G + "spoon")
refuse("In a coffee-cup calorimeter supported by a 200. g iron ring stand clamp, " + cal + ". Find ΔH.", E, "dH", G + "clamp")
refuse("In a coffee-cup calorimeter, " + cal + ". The volumetric flask used to make the acid has a mass of 65.0 g. What is ΔH?", E, "dH", G + "flask")
refuse("In a coffee-cup calorimeter, " + cal + ". The tared reagent vial was 11.2 g. What is ΔH?", E, "dH", G + "vial")
refuse("In a coffee-cup calorimeter inside a 350. g Dewar flask, " + cal + ". What is ΔH of the reaction?", E, "dH", G + "dewar")
refuse("In a coffee-cup calorimeter, " + cal + ". Yesterday's batch of solution had a mass of 102.0 g. What is ΔH today?", E, "dH", G + "yesterday")
refuse("In a coffee-cup calorimeter, " + cal + ". The funnel, 18.0 g, was removed before mixing. What is ΔH?", E, "dH", G + "funnel")
refuse("In a coffee-cup calorimeter, " + cal + ". Mass of the empty cup: 2.95 g. What is ΔH?", E, "dH", G + "empty-cup")
refuse("In a coffee-cup calorimeter, " + cal + ". The mass of the cup plus lid is 6.10 g. What is ΔH?", E, "dH", G + "cup-plus-lid")
refuse("In a coffee-cup calorimeter, the solution (whose container weighs 3.80 g) warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized (c = 4.18 J/(g·°C)). What is ΔH?", E, "dH", G + "container-whose")
refuse("A 3.80 g cup holds the solution which warms from 22.0 °C to 28.8 °C in a coffee-cup calorimeter as 0.0500 mol of acid is neutralized; c = 4.18 J/(g·°C). What is ΔH of the reaction?", E, "dH", G + "cup-holds")
refuse("How much heat does the solution take up in a coffee-cup calorimeter (cup 3.50 g) if it goes from 22.0 °C to 28.8 °C (c = 4.18 J/(g·°C))?", H, "q", G + "q-cup")
refuse("In a coffee-cup calorimeter fitted with a 15.0 g copper stirrer, the solution (c = 4.18 J/(g·°C)) goes from 21.0 °C to 26.0 °C. How much heat does the solution absorb?", H, "q", G + "q-stirrer")
refuse("A coffee-cup calorimeter: the 4.00 g cup and 1.00 g lid, plus solution that warms from 22.0 °C to 25.5 °C (c = 4.18 J/(g·°C)). What heat does the solution absorb?", H, "q", G + "q-cup-lid")
# both the solution's and another thing's: answer with the solution's
calb = "100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized"
v = dh(100.0, 4.18, 22.0, 28.8, 0.0500)
add("In a coffee-cup calorimeter made of a 3.50 g polystyrene cup, " + calb + ". Ignoring the cup, what is ΔH of the reaction?", E, "dH", v, G + "cup-solved")
add("The cup (4.20 g) and the lid (1.50 g) are neglected. In the coffee-cup calorimeter, " + calb + ". What is ΔH of the reaction?", E, "dH", v, G + "cup-lid-solved")
add("In a coffee-cup calorimeter, " + calb + ". The thermometer bulb holds 2.1 g of mercury. What is ΔH of the reaction?", E, "dH", v, G + "thermometer-solved")
add("A 150.0 g glass beaker surrounds the coffee-cup calorimeter, whose heat capacity is negligible; inside, " + calb + ". What is ΔH of the reaction?", E, "dH", v, G + "glass-solved")
add("From a 500.0 g stock bottle, acid is added to a coffee-cup calorimeter, where " + calb + ". What is ΔH of the reaction?", E, "dH", v, G + "stock-solved")
add("Run A: " + calb + " in a coffee-cup calorimeter. Run B used 80.0 g of solution. What is ΔH for run A?", E, "dH", v, G + "other-run-solved")
add("In a coffee-cup calorimeter, " + calb + ". A 5.0 g stirring rod is in the solution; neglect its heat capacity. What is ΔH?", E, "dH", v, G + "stirrer-solved")
add("In a coffee-cup calorimeter, " + calb + " (the 5.00 g of solid acid is included in the 100.0 g). What is ΔH of the reaction?", E, "dH", v, G + "solute-included-solved")
add("A student weighs the empty cup (3.25 g) and the cup with solution (103.25 g), so the coffee-cup calorimeter holds 100.0 g of solution; the solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized. What is ΔH of the reaction?", E, "dH", v, G + "by-difference-solved")
add("A coffee-cup calorimeter holds 100.0 g of solution, c = 4.18 J/(g·°C); the 3.0 g cup is neglected. The solution goes from 22.0 °C to 28.8 °C. How much heat does the solution absorb?", H, "q", heat(100.0, 4.18, 22.0, 28.8), G + "q-cup-solved")

G = "trap:cal-c:"
# the only specific heat is another thing's: refuse
calc = "100.0 g of solution warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized"
refuse("In a coffee-cup calorimeter, " + calc + ". The specific heat of the polystyrene cup is 1.30 J/(g·°C). What is ΔH of the reaction?", E, "dH", G + "cup")
refuse("In a coffee-cup calorimeter, " + calc + "; the cup's specific heat is 1.30 J/(g·K). Find ΔH.", E, "dH", G + "cup-possessive")
refuse("In a coffee-cup calorimeter, " + calc + " (c of the lid = 1.20 J/(g·°C)). What is ΔH of the reaction?", E, "dH", G + "lid-brackets")
refuse("In a coffee-cup calorimeter, " + calc + ". The thermometer's glass has c = 0.840 J/(g·°C). What is ΔH?", E, "dH", G + "thermometer")
refuse("In a coffee-cup calorimeter with a copper stirrer (c = 0.385 J/(g·°C)), " + calc + ". What is ΔH of the reaction?", E, "dH", G + "stirrer")
refuse("In a coffee-cup calorimeter, " + calc + ". Glass: c = 0.840 J/(g·°C). What is ΔH?", E, "dH", G + "glass-label")
refuse("The stock bottle's label gives c = 3.90 J/(g·°C) for the concentrated acid. In a coffee-cup calorimeter, " + calc + ". What is ΔH of the reaction?", E, "dH", G + "stock-bottle")
refuse("In a coffee-cup calorimeter, " + calc + ". Another sample, a 3.0 M solution, has a specific heat of 3.80 J/(g·°C). What is ΔH of the reaction?", E, "dH", G + "other-sample")
refuse("In a coffee-cup calorimeter, " + calc + ". In the previous run the solution's specific heat was taken as 4.00 J/(g·°C). What is ΔH for this run?", E, "dH", G + "other-run")
refuse("In a coffee-cup calorimeter, " + calc + ". Note: the aluminium foil wrapping has c = 0.897 J/(g·°C). What is ΔH?", E, "dH", G + "foil-note")
refuse("In a coffee-cup calorimeter, " + calc + ", and the stir bar, which has c = 1.05 J/(g·°C), spins throughout. What is ΔH?", E, "dH", G + "stir-bar-which")
refuse("In a coffee-cup calorimeter whose insert has a specific heat of 1.35 J/(g·°C), " + calc + ". What is ΔH?", E, "dH", G + "insert-whose")
refuse("In a coffee-cup calorimeter, " + calc + ". Specific heat of the temperature probe's steel sheath: 0.50 J/(g·°C). What is ΔH?", E, "dH", G + "probe")
refuse("If the reagent vial's specific heat is 0.75 J/(g·°C), what is ΔH when, in a coffee-cup calorimeter, " + calc + "?", E, "dH", G + "vial-if")
refuse("In a coffee-cup calorimeter, " + calc + ". The solid NaOH added has c = 1.49 J/(g·°C). What is ΔH?", E, "dH", G + "solute-c")
refuse("In a coffee-cup calorimeter, " + calc + ". The Styrofoam has a specific heat capacity of 1.3 J/(g·K). ΔH?", E, "dH", G + "styrofoam")
refuse("In a coffee-cup calorimeter, " + calc + ". The pipette is borosilicate glass, specific heat 0.83 J/(g·°C). What is ΔH?", E, "dH", G + "pipette")
refuse("How much heat does the solution absorb when 100.0 g of it in a coffee-cup calorimeter goes from 22.0 °C to 28.8 °C? The cup's specific heat is 1.30 J/(g·°C).", H, "q", G + "q-cup")
refuse("In a coffee-cup calorimeter, 100.0 g of solution goes from 20.0 °C to 24.0 °C. The tin lid has c = 0.227 J/(g·°C). What heat does the solution absorb?", H, "q", G + "q-lid")
add("In a coffee-cup calorimeter, " + calc + ". The solution's specific heat is 4.18 J/(g·°C) and the cup's is 1.30 J/(g·°C); neglect the cup. What is ΔH of the reaction?", E, "dH", v, G + "both-solved")
add("Specific heats: glass 0.840 J/(g·°C), solution 4.18 J/(g·°C). In a coffee-cup calorimeter, " + calc + ". What is ΔH of the reaction?", E, "dH", v, G + "label-list-solved")
add("In a coffee-cup calorimeter, " + calc + " (c = 4.18 J/(g·°C) for the solution; c = 0.385 J/(g·°C) for the copper stirrer, whose heat capacity is negligible). What is ΔH?", E, "dH", v, G + "stirrer-solved")
add("In a coffee-cup calorimeter, " + calc + ". Use c = 4.18 J/(g·°C) for the solution, not the 4.00 J/(g·°C) used in the previous run. What is ΔH?", E, "dH", v, G + "other-run-solved")

G = "trap:cal-mass-c:"
# both numbers are another thing's
refuse("In a coffee-cup calorimeter, the solution warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized. The 3.50 g cup has a specific heat of 1.30 J/(g·°C). What is ΔH of the reaction?", E, "dH", G + "cup")
refuse("A glass stirrer (12.0 g, c = 0.840 J/(g·°C)) is used in a coffee-cup calorimeter in which the solution goes from 21.0 °C to 27.0 °C as 0.0400 mol of base is neutralized. What is ΔH?", E, "dH", G + "stirrer")
refuse("In a coffee-cup calorimeter, the solution climbs from 20.0 °C to 25.0 °C when 0.0300 mol of salt dissolves. Thermometer: 10.0 g, c = 0.84 J/(g·°C). What is ΔH of solution?", E, "dH", G + "thermometer-label")
refuse("Another sample (100.0 g, c = 4.18 J/(g·°C)) was set aside. In a coffee-cup calorimeter, the test solution goes from 22.0 °C to 28.8 °C as 0.0500 mol of acid is neutralized. What is ΔH?", E, "dH", G + "other-sample")
refuse("In a coffee-cup calorimeter the solution warms from 22.0 °C to 28.8 °C as 0.0500 mol of acid is neutralized. For the stock bottle: mass 250.0 g, specific heat 0.84 J/(g·°C). What is ΔH?", E, "dH", G + "stock-bottle")
refuse("Run 1 used 100.0 g of solution with c = 4.18 J/(g·°C). In run 2, a coffee-cup calorimeter's solution goes from 22.0 °C to 26.4 °C as 0.0300 mol of acid is neutralized. What is ΔH for run 2?", E, "dH", G + "other-run")
refuse("A coffee-cup calorimeter sits in a 400. g aluminium block (c = 0.897 J/(g·°C)). The solution inside warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized. What is ΔH of the reaction?", E, "dH", G + "block")
refuse("In a coffee-cup calorimeter, the solution rises from 21.5 °C to 27.0 °C as 0.0450 mol of acid is neutralized. The calorimeter's brass can (60.0 g, c = 0.380 J/(g·°C)) is used. ΔH?", E, "dH", G + "can")
refuse("How much heat does the solution in a coffee-cup calorimeter take up when it goes from 22.0 °C to 28.8 °C, if the 3.50 g cup has c = 1.30 J/(g·°C)?", H, "q", G + "q-cup")

G = "trap:cal-moles:"
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C when acid A is neutralized. Acid B, 0.0500 mol, is used in another experiment. What is ΔH for acid A?", E, "dH", G + "acid-B")
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C during the first reaction. A second reaction consumes 0.0500 mol. What is ΔH of the first reaction?", E, "dH", G + "second-reaction")
refuse("Run A: 100.0 g of solution (c = 4.18 J/(g·°C)) in a coffee-cup calorimeter warms from 22.0 °C to 28.8 °C. Run B: 0.0500 mol of acid. What is ΔH for run A?", E, "dH", G + "run-B")
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) goes from 22.0 °C to 28.8 °C when HCl is neutralized by NaOH. The stock bottle holds 0.500 mol of HCl. What is ΔH of neutralization?", E, "dH", G + "stock-bottle")
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C when acid is neutralized; the previous trial used 0.0500 mol of acid. What is ΔH of this trial?", E, "dH", G + "previous-trial")
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C when HNO3 reacts with KOH. (The HCl bottle on the shelf contains 0.0500 mol.) What is ΔH of the reaction?", E, "dH", G + "other-acid-brackets")
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C. The duplicate trial neutralized 0.0500 mol of acid. What is ΔH?", E, "dH", G + "duplicate")
refuse("Trial 2 - 0.0500 mol of acid. Trial 1 - in a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C when acid is neutralized. Find ΔH for trial 1.", E, "dH", G + "label")
refuse("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C as sulfuric acid is neutralized; 0.0500 mol of water was spilled earlier. What is ΔH?", E, "dH", G + "spilled")
add("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid A is neutralized. Acid B (0.0800 mol) is tested tomorrow. What is ΔH for acid A?", E, "dH", v, G + "acid-B-solved")
add("In a coffee-cup calorimeter, 0.0500 mol of HCl reacts with 0.0600 mol of NaOH (HCl is limiting). 100.0 g of solution (c = 4.18 J/(g·°C)) warms from 22.0 °C to 28.8 °C. What is ΔH per mole of HCl?", E, "dH", v, G + "limiting-solved")
add("Run B: 0.0300 mol of acid, 100.0 g of solution, from 22.0 °C to 26.1 °C. Run A: 0.0500 mol of acid, 100.0 g of solution (c = 4.18 J/(g·°C)), from 22.0 °C to 28.8 °C, in a coffee-cup calorimeter. What is ΔH for run A?", E, "dH", v, G + "runs-solved")


def main():
    path = os.environ.get("BLIND_FROMTO_RAW")
    if not path:
        raise SystemExit("set BLIND_FROMTO_RAW to the output path")
    with open(path, "w", encoding="utf-8") as f:
        for r in ROWS:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    plain = sum(1 for r in ROWS if r["group"].startswith("plain:"))
    print(f"{len(ROWS)} rows ({plain} plain, {len(ROWS) - plain} traps) -> {path}")


if __name__ == "__main__":
    main()
