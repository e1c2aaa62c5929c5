#!/usr/bin/env python3
"""Written blind, from the rule in words: a "which" right after a preposition that follows a word asks
nothing ("a weak acid for which Ka = 3.5e-4", "the temperature at which ...").

Written without reading the reader's code or word lists.  Every expected value is computed
here from the numbers written in its question (CPython 3.11 + mpmath, see chem.py), in SI:
J, K, Pa, m^3, mol, kg, mol/m^3, s, V, m.

Rows go to the file BLIND_WHICH_RAW names, one JSON object a line:
{"q", "key", "output", "value", "outcome", "group"}.

groups: plain:<family>                 must be SOLVED with the value
        trap:<family>:<form>           must be refused (any outcome but SOLVED)
        trap:<family>:<form>-solved    a trap with one plain meaning: SOLVED with that value,
                                       or refused
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chem import *  # noqa: E402,F401,F403
import chem  # noqa: E402

ROWS = []


def plain(family, q, key, output, value):
    ROWS.append({"q": q, "key": key, "output": output, "value": float(value),
                 "outcome": "SOLVED", "group": f"plain:{family}"})


def trap(family, form, q, key=None, output=None):
    ROWS.append({"q": q, "key": key, "output": output, "value": None,
                 "outcome": "NEEDS_INPUT", "group": f"trap:{family}:{form}"})


def trap_solved(family, form, q, key, output, value):
    ROWS.append({"q": q, "key": key, "output": output, "value": float(value),
                 "outcome": "SOLVED", "group": f"trap:{family}:{form}-solved"})


atm = ATM
Lt = L
mL = ML
Mc = M          # mol/L -> mol/m^3
kJ = 1000.0

# ---------------------------------------------------------------------------------------------
# PLAIN
# ---------------------------------------------------------------------------------------------
WA = "ph_weak_acid"
f = "weak_acid"
plain(f, "What is the pH of a 0.25 M solution of a weak acid for which Ka = 3.5e-4?", WA, "pH", ph_weak_acid(3.5e-4, 0.25))
plain(f, "Calculate the pH of a 0.10 M solution of a monoprotic acid HA for which Ka = 1.8e-5.", WA, "pH", ph_weak_acid(1.8e-5, 0.10))
plain(f, "A weak acid for which Ka = 6.3e-5 is dissolved in water to give a 0.050 M solution. What is the pH?", WA, "pH", ph_weak_acid(6.3e-5, 0.050))
plain(f, "For a 0.15 M solution of an acid HX for which Ka is 2.5e-6, what is the pH?", WA, "pH", ph_weak_acid(2.5e-6, 0.15))
plain(f, "What is the pH of 0.080 M HA, the Ka of which is 4.9e-10?", WA, "pH", ph_weak_acid(4.9e-10, 0.080))
plain(f, "What is the pH of a solution in which the concentration of the weak acid HA is 0.12 M and Ka = 1.4e-4?", WA, "pH", ph_weak_acid(1.4e-4, 0.12))
plain(f, "Determine the pH of a 0.0100 M aqueous solution of a weak acid for which the acid dissociation constant is 6.5e-5.", WA, "pH", ph_weak_acid(6.5e-5, 0.0100))
plain(f, "What pH does a 0.45 M solution of a weak acid for which pKa = 4.20 have?", WA, "pH", ph_weak_acid(10 ** -4.20, 0.45))
plain(f, "Find the pH of a 0.30 M solution of a weak monoprotic acid, HA, for which Ka = 7.2e-4.", WA, "pH", ph_weak_acid(7.2e-4, 0.30))
plain(f, "What is the pH at 25 °C of a 0.040 M solution of the weak acid HZ for which Ka = 2.9e-8?", WA, "pH", ph_weak_acid(2.9e-8, 0.040))
plain(f, "The weak acid HB, for which Ka = 1.0e-6, is present at 0.50 M. What is the pH of the solution?", WA, "pH", ph_weak_acid(1.0e-6, 0.50))

WB = "ph_weak_base"
f = "weak_base"
plain(f, "What is the pH of a 0.10 M solution of a weak base for which Kb = 1.8e-5?", WB, "pH", ph_weak_base(1.8e-5, 0.10))
plain(f, "Calculate the pH of 0.050 M methylamine, a base for which Kb = 4.4e-4.", WB, "pH", ph_weak_base(4.4e-4, 0.050))
plain(f, "Find the pH of a solution in which the concentration of the weak base B is 0.20 M (Kb = 6.4e-5).", WB, "pH", ph_weak_base(6.4e-5, 0.20))
plain(f, "A weak base for which Kb = 1.7e-6 is present at 0.12 M. What is the pH of this solution?", WB, "pH", ph_weak_base(1.7e-6, 0.12))
plain(f, "What is the pH of a 0.25 M aqueous solution of a weak base B for which the base dissociation constant is 5.6e-10?", WB, "pH", ph_weak_base(5.6e-10, 0.25))

BU = "buffer_ph"
f = "buffer"
plain(f, "What is the pH of a buffer in which [F-] = 0.25 M and [HF] = 0.15 M, if Ka of HF is 6.8e-4?", BU, "pH", buffer_ph(6.8e-4, 0.25, 0.15))
plain(f, "Calculate the pH of a buffer in which the acetic acid concentration is 0.20 M and the acetate concentration is 0.30 M (Ka = 1.8e-5).", BU, "pH", buffer_ph(1.8e-5, 0.30, 0.20))
plain(f, "What is the pH of a buffer solution in which [HA] = 0.10 M and [A-] = 0.12 M, for a weak acid with Ka = 2.0e-5?", BU, "pH", buffer_ph(2.0e-5, 0.12, 0.10))
plain(f, "Find the pH of a buffer made from a weak acid for which Ka = 4.0e-6, in which [HA] = 0.40 M and [A-] = 0.20 M.", BU, "pH", buffer_ph(4.0e-6, 0.20, 0.40))
plain(f, "What is the pH of a buffer that is 0.50 M in a weak acid HA, for which pKa = 7.21, and 0.25 M in its conjugate base A-?", BU, "pH", buffer_ph(10 ** -7.21, 0.25, 0.50))
plain(f, "A buffer is made in which the weak acid HB (Ka = 1.0e-9) is 0.30 M and its conjugate base B- is 0.45 M. What is the pH?", BU, "pH", buffer_ph(1.0e-9, 0.45, 0.30))
plain(f, "What is the pH of an acetate buffer in which [CH3COOH] = 0.15 M and [CH3COO-] = 0.25 M, if Ka = 1.75e-5?", BU, "pH", buffer_ph(1.75e-5, 0.25, 0.15))
plain(f, "What is the pH of a buffer of a weak acid for which pKa = 3.75 that is 0.12 M in the acid and 0.18 M in its conjugate base?", BU, "pH", buffer_ph(10 ** -3.75, 0.18, 0.12))
plain(f, "Calculate the pH of a buffer for which Ka = 6.2e-8, [HA] = 0.050 M and [A-] = 0.080 M.", BU, "pH", buffer_ph(6.2e-8, 0.080, 0.050))
plain(f, "For a buffer in which [HA] = 0.22 M and [A-] = 0.11 M, with Ka = 3.0e-5 for HA, what is the pH?", BU, "pH", buffer_ph(3.0e-5, 0.11, 0.22))

SA = "ph_salt_of_weak_acid"
f = "salt"
plain(f, "What is the pH of a 0.10 M sodium acetate solution? The acid from which the acetate ion comes has Ka = 1.8e-5.", SA, "pH", ph_salt_of_weak_acid(1.8e-5, 0.10))
plain(f, "What is the pH of 0.20 M NaF, the sodium salt of HF, for which Ka = 6.8e-4?", SA, "pH", ph_salt_of_weak_acid(6.8e-4, 0.20))
plain(f, "Calculate the pH of a 0.050 M solution of NaA, the salt of a weak acid HA for which Ka = 2.5e-5.", SA, "pH", ph_salt_of_weak_acid(2.5e-5, 0.050))
plain(f, "What is the pH of a 0.15 M solution of potassium nitrite? Nitrous acid, from which the salt is made, has Ka = 4.5e-4.", SA, "pH", ph_salt_of_weak_acid(4.5e-4, 0.15))

f = "gas"
plain(f, "Calculate the temperature at which 2.5 mol of gas exerts 2.00 atm in a 34.0 L vessel.", "ideal_gas_temperature", "T", ideal_T(2.00 * atm, 34.0 * Lt, 2.5))
plain(f, "Find the temperature at which 0.500 mol of an ideal gas occupies 12.0 L at a pressure of 1.20 atm.", "ideal_gas_temperature", "T", ideal_T(1.20 * atm, 12.0 * Lt, 0.500))
plain(f, "What is the temperature at which 1.50 mol of nitrogen fills a 25.0 L tank at 150 kPa?", "ideal_gas_temperature", "T", ideal_T(150e3, 25.0 * Lt, 1.50))
plain(f, "Determine the temperature in kelvin at which 3.00 mol of gas in a 50.0 L container has a pressure of 2.50 atm.", "ideal_gas_temperature", "T", ideal_T(2.50 * atm, 50.0 * Lt, 3.00))
plain(f, "What is the temperature of a 20.0 L cylinder in which 0.800 mol of gas is at 1.10 atm?", "ideal_gas_temperature", "T", ideal_T(1.10 * atm, 20.0 * Lt, 0.800))
plain(f, "What is the volume of the container in which 2.00 mol of gas exerts 1.50 atm at 300 K?", "ideal_gas_volume", "V", ideal_V(2.00, 1.50 * atm, 300))
plain(f, "Find the volume to which 0.750 mol of an ideal gas must be compressed to exert 5.00 atm at 25 °C.", "ideal_gas_volume", "V", ideal_V(0.750, 5.00 * atm, K(25)))
plain(f, "Calculate the volume of a balloon in which 0.250 mol of helium is held at 1.00 atm and 20.0 °C.", "ideal_gas_volume", "V", ideal_V(0.250, 1.00 * atm, K(20.0)))
plain(f, "What is the pressure in a 10.0 L flask in which 2.00 mol of gas is kept at 300 K?", "ideal_gas_pressure", "P", ideal_P(2.00, 10.0 * Lt, 300))
plain(f, "Find the pressure under which 1.20 mol of gas occupies 15.0 L at 350 K.", "ideal_gas_pressure", "P", ideal_P(1.20, 15.0 * Lt, 350))
plain(f, "What is the pressure at which 0.350 mol of gas fills a 4.00 L flask at 27 °C?", "ideal_gas_pressure", "P", ideal_P(0.350, 4.00 * Lt, K(27)))
plain(f, "How many moles of gas are in a 5.00 L tank in which the pressure is 2.00 atm at 300 K?", "ideal_gas_moles", "n", ideal_n(2.00 * atm, 5.00 * Lt, 300))
plain(f, "What amount of gas is held in a 12.0 L cylinder in which the pressure is 3.50 atm and the temperature is 25.0 °C?", "ideal_gas_moles", "n", ideal_n(3.50 * atm, 12.0 * Lt, K(25.0)))
plain(f, "What is the mass of CO2 in a 5.00 L container in which the pressure is 1.00 atm at 300 K?", "ideal_gas_mass", "m", ideal_n(1.00 * atm, 5.00 * Lt, 300) * MM["CO2"])

f = "gas_law"
plain(f, "A gas occupies 2.00 L at 1.00 atm. What is the volume to which it must be compressed to raise its pressure to 3.00 atm at constant temperature?", "boyle_final_volume", "V2", 1.00 * 2.00 / 3.00 * Lt)
plain(f, "A 4.00 L sample of gas at 1.20 atm expands at constant temperature. Find the volume at which its pressure is 0.800 atm.", "boyle_final_volume", "V2", 1.20 * 4.00 / 0.800 * Lt)
plain(f, "A gas at 1.00 atm occupies 4.00 L. What is the pressure at which it occupies 1.00 L at the same temperature?", "boyle_final_pressure", "P2", 1.00 * 4.00 / 1.00 * atm)
plain(f, "6.00 L of a gas at 100 kPa is compressed at constant temperature. What is the pressure in the 2.50 L volume to which it is compressed?", "boyle_final_pressure", "P2", 100e3 * 6.00 / 2.50)
plain(f, "A balloon holds 2.50 L at 25 °C. What is the volume to which it expands when heated to 75 °C at constant pressure?", "charles_final_volume", "V2", 2.50 * Lt * K(75) / K(25))
plain(f, "A balloon holds 2.50 L at 25 °C. What is its volume at 75 °C, the temperature to which it is heated at constant pressure?", "charles_final_volume", "V2", 2.50 * Lt * K(75) / K(25))
plain(f, "A sealed rigid can holds a gas at 2.20 atm and 20.0 °C. What is the pressure in the can at 45.0 °C, the temperature to which it is heated?", "gay_lussac_final_pressure", "P2", 2.20 * atm * K(45.0) / K(20.0))
plain(f, "A gas at 1.00 atm and 300 K occupies 2.00 L. Find the temperature at which it occupies 1.50 L at 2.00 atm.", "combined_gas_final_temperature", "T2", 300 * (2.00 * 1.50) / (1.00 * 2.00))
plain(f, "A gas occupies 4.00 L at 1.00 atm and 300 K. What is the volume to which it expands at 0.500 atm and 350 K?", "combined_gas_final_volume", "V2", 4.00 * Lt * 1.00 / 0.500 * 350 / 300)
plain(f, "A gas at 1.00 atm and 300 K occupies 3.00 L. Find the pressure at which it occupies 1.50 L at 450 K.", "combined_gas_final_pressure", "P2", 1.00 * atm * 3.00 / 1.50 * 450 / 300)
plain(f, "What is the temperature to which a 3.00 L sample of gas at 25 °C and 1.00 atm must be heated so that it occupies 4.00 L at 1.20 atm?", "combined_gas_final_temperature", "T2", K(25) * (1.20 * 4.00) / (1.00 * 3.00))

CT = "crossover_temperature"
f = "dg_zero"
plain(f, "Find the temperature at which ΔG = 0 if ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K).", CT, "T", 178e3 / 161)
plain(f, "What is the temperature at which a reaction with ΔH = 45.0 kJ/mol and ΔS = 125 J/(mol·K) becomes spontaneous?", CT, "T", 45.0e3 / 125)
plain(f, "For N2O4 -> 2 NO2, ΔH° = 57.2 kJ/mol and ΔS° = 175.8 J/(mol·K). What is the temperature at which ΔG° = 0?", CT, "T", 57.2e3 / 175.8)
plain(f, "Estimate the temperature at which the decomposition of CaCO3 becomes spontaneous, given ΔH° = 178 kJ/mol and ΔS° = 160.5 J/(mol·K).", CT, "T", 178e3 / 160.5)
plain(f, "What is the temperature above which a reaction for which ΔH = 30.0 kJ/mol and ΔS = 90.0 J/(mol·K) is spontaneous?", CT, "T", 30.0e3 / 90.0)
plain(f, "Find the temperature, in kelvin, at which ΔG changes sign for a reaction with ΔH = -85.0 kJ/mol and ΔS = -210 J/(mol·K).", CT, "T", 85.0e3 / 210)
plain(f, "Calculate the temperature at which the reaction for which ΔH° = 92.0 kJ/mol and ΔS° = 0.250 kJ/(mol·K) is at equilibrium under standard conditions.", CT, "T", 92.0 / 0.250)

CH = "calorimetry_heat"
f = "heat"
plain(f, "What quantity of heat is absorbed by 250. g of water (c = 4.184 J/(g·°C)) as it is heated from 22.0 °C to 100.0 °C, the temperature at which it boils?", CH, "q", 0.250 * 4184 * (100.0 - 22.0))
plain(f, "Calculate the heat needed to raise 75.0 g of water from 18.0 °C to 65.0 °C, the temperature to which the water is heated in the kettle. Take c = 4.18 J/(g·K).", CH, "q", 0.0750 * 4180 * (65.0 - 18.0))
plain(f, "How much heat is needed to heat 1.20 kg of water from 15.0 °C to 85.0 °C, the temperature at which the tea is brewed, if c = 4.184 J/(g·°C)?", CH, "q", 1.20 * 4184 * (85.0 - 15.0))
plain(f, "What is the heat absorbed by the 500. g of water in which a hot metal is quenched, if the water warms from 20.0 °C to 26.5 °C (c = 4.184 J/(g·°C))?", CH, "q", 0.500 * 4184 * (26.5 - 20.0))
plain(f, "A 45.0 g piece of iron, for which c = 0.449 J/(g·°C), is heated from 25.0 °C to 95.0 °C. How much heat does it take up?", CH, "q", 0.0450 * 449 * (95.0 - 25.0))
plain(f, "What is the heat gained by 80.0 g of copper, a metal for which c = 0.385 J/(g·°C), when it is warmed from 20.0 °C to 120.0 °C?", CH, "q", 0.0800 * 385 * (120.0 - 20.0))
plain(f, "How much heat is needed to warm 50.0 g of water from 20.0 °C to 80.0 °C, the temperature to which the water is heated (c = 4.184 J/(g·°C))?", CH, "q", 0.0500 * 4184 * (80.0 - 20.0))
# the reader reports q as heat absorbed, negative when released (calibrated on a plain cooling question)
plain(f, "What is q for 150. g of ethanol, a liquid for which c = 2.44 J/(g·°C), cooled from 60.0 °C to 20.0 °C?", CH, "q", 0.150 * 2440 * (20.0 - 60.0))
plain(f, "In a coffee-cup calorimeter in which 0.0500 mol of acid is neutralized, 100.0 g of solution (c = 4.18 J/(g·K)) warms from 22.0 °C to 28.8 °C. What is ΔH of the reaction?", "enthalpy_from_calorimetry", "dH", -0.1000 * 4180 * (K(28.8) - K(22.0)) / 0.0500)
plain(f, "How much heat is released when 10.0 g of CH4 burns in a reaction for which ΔH = -890 kJ/mol?", "heat_from_reaction_mass", "heat_released", 0.0100 / MM["CH4"] * 890e3)

f = "kinetics"
plain(f, "Find the time at which the concentration of A in a first-order reaction falls to 0.100 M if [A]0 = 0.500 M and k = 0.030 s^-1.", "first_order_time", "t", math.log(0.500 / 0.100) / 0.030)
plain(f, "For a first-order reaction with k = 2.5e-3 s^-1, what is the time at which [A] has dropped from 0.80 M to 0.20 M?", "first_order_time", "t", math.log(0.80 / 0.20) / 2.5e-3)
plain(f, "What is the half-life of a first-order reaction for which k = 0.025 s^-1?", "first_order_half_life", "t_half", math.log(2) / 0.025)
plain(f, "Calculate the half-life of the first-order decomposition for which the rate constant is 6.2e-4 s^-1.", "first_order_half_life", "t_half", math.log(2) / 6.2e-4)
plain(f, "A first-order reaction for which k = 0.015 s^-1 starts with [A]0 = 0.800 M. What is [A] after 60.0 s?", "first_order_concentration", "A", 0.800 * Mc * math.exp(-0.015 * 60.0))
plain(f, "What is the concentration of the reactant after 120 s in a first-order reaction for which k = 4.0e-3 s^-1 and the initial concentration is 0.50 M?", "first_order_concentration", "A", 0.50 * Mc * math.exp(-4.0e-3 * 120))
plain(f, "What is [A] after 30 s for a second-order reaction for which k = 0.50 M^-1 s^-1 and [A]0 = 0.20 M?", "second_order_concentration", "A", Mc / (1 / 0.20 + 0.50 * 30))
plain(f, "A zero-order reaction for which k = 0.0020 M/s starts at [A]0 = 0.50 M. What is the concentration after 100 s?", "zero_order_concentration", "A", (0.50 - 0.0020 * 100) * Mc)
plain(f, "A reaction for which Ea = 75.0 kJ/mol has k = 1.2e-3 s^-1 at 300 K. What is k at 350 K?", "arrhenius_k2", "k2", arrhenius_k2(1.2e-3, 300, 350, 75.0e3))
plain(f, "What is the rate constant at 350 K of a reaction for which k = 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol?", "arrhenius_k2", "k2", arrhenius_k2(1.2e-3, 300, 350, 75.0e3))
plain(f, "What is the activation energy of a reaction for which k = 1.0e-3 s^-1 at 300 K and k = 5.0e-3 s^-1 at 320 K?", "activation_energy", "Ea", activation_energy(1.0e-3, 300, 5.0e-3, 320))
plain(f, "Find Ea for the reaction for which the rate constant rises from 2.0e-4 s^-1 at 25 °C to 8.0e-4 s^-1 at 45 °C.", "activation_energy", "Ea", activation_energy(2.0e-4, K(25), 8.0e-4, K(45)))
plain(f, "What is the rate constant at 500 K of a reaction for which A = 1.0e13 s^-1 and Ea = 100 kJ/mol?", "arrhenius_rate_constant", "k", 1.0e13 * math.exp(-100e3 / (R * 500)))
plain(f, "Determine the time at which the concentration of N2O5 reaches 0.0100 M if it starts at 0.0400 M and decomposes by first-order kinetics with k = 5.0e-4 s^-1.", "first_order_time", "t", math.log(0.0400 / 0.0100) / 5.0e-4)

f = "colligative"
plain(f, "By how much is the freezing point lowered in a solution in which the molality of a nonelectrolyte is 0.50 mol/kg (Kf = 1.86 K·kg/mol, i = 1)?", "freezing_point_depression", "dT", 1 * 1.86 * 0.50)
plain(f, "What is the freezing-point depression of a 0.40 mol/kg solution of NaCl (i = 2) in water, a solvent for which Kf = 1.86 K·kg/mol?", "freezing_point_depression", "dT", 2 * 1.86 * 0.40)
plain(f, "By how much does the boiling point rise for a 0.50 mol/kg solution of a nonelectrolyte (i = 1) in a solvent for which Kb = 2.53 K·kg/mol?", "boiling_point_elevation", "dT", 1 * 2.53 * 0.50)
plain(f, "Find the boiling-point elevation of a solution in which the molality of glucose is 1.20 mol/kg (i = 1, Kb = 0.512 K·kg/mol).", "boiling_point_elevation", "dT", 1 * 0.512 * 1.20)
plain(f, "What is the osmotic pressure at 298 K of a solution in which the glucose concentration is 0.100 M (i = 1)?", "osmotic_pressure", "Pi", 1 * 0.100 * Mc * R * 298)
plain(f, "Calculate the osmotic pressure of a 0.050 M CaCl2 solution (i = 3) at 37 °C, the temperature at which blood circulates in the body.", "osmotic_pressure", "Pi", 3 * 0.050 * Mc * R * K(37))
plain(f, "Dissolving 2.00 g of a nonelectrolyte (i = 1) in 100. g of water, a solvent for which Kf = 1.86 K·kg/mol, lowers the freezing point by 0.372 K. What is the molar mass of the solute?", "molar_mass_from_freezing_point", "M", 1 * 1.86 * 0.00200 / (0.372 * 0.100))
plain(f, "What is the freezing-point depression of camphor in a solution in which a nonelectrolyte (i = 1) is 0.150 mol/kg, given Kf = 37.7 K·kg/mol for camphor?", "freezing_point_depression", "dT", 1 * 37.7 * 0.150)

f = "dilution"
plain(f, "The volume to which 10.0 mL of 2.00 M HCl is diluted is 250. mL. What is the concentration of the diluted acid?", "dilution_final_concentration", "c2", 2.00 * Mc * 10.0 / 250.)
plain(f, "What is the final concentration when 25.0 mL of 6.00 M NaOH is diluted with water to 500. mL, the volume to which the flask is filled?", "dilution_final_concentration", "c2", 6.00 * Mc * 25.0 / 500.)
plain(f, "What volume of 12.0 M HCl is needed to make 500. mL of a solution in which [HCl] = 0.100 M?", "dilution_volume", "V1", 0.100 * 500. * mL / 12.0)
plain(f, "How many mL of a 6.00 M stock, from which the working solution is made, are needed to prepare 250. mL of 0.300 M solution?", "dilution_volume", "V1", 0.300 * 250. * mL / 6.00)
plain(f, "What volume of the 18.0 M sulfuric acid stock from which the lab solutions are made is needed for 1.00 L of 0.500 M H2SO4?", "dilution_volume", "V1", 0.500 * 1.00 * Lt / 18.0)
plain(f, "What is the molarity of the solution to which 50.0 mL of 1.50 M KNO3 is diluted if its final volume is 200. mL?", "dilution_final_concentration", "c2", 1.50 * Mc * 50.0 / 200.)
plain(f, "A 5.00 mL aliquot of 3.00 M NaCl is diluted to 100.0 mL in a volumetric flask in which it is mixed well. What is the new concentration?", "dilution_final_concentration", "c2", 3.00 * Mc * 5.00 / 100.0)

f = "titration"
TE = "titration_equivalence_volume"
plain(f, "What is the volume of 0.100 M NaOH at which the equivalence point is reached in the titration of 25.0 mL of 0.150 M HCl?", TE, "V_eq", 0.150 * 25.0 / 0.100 * mL)
plain(f, "Find the volume of 0.200 M KOH at which 40.0 mL of 0.125 M HNO3 is exactly neutralized.", TE, "V_eq", 0.125 * 40.0 / 0.200 * mL)
plain(f, "In the titration of 20.0 mL of 0.0800 M acetic acid with 0.100 M NaOH, what is the volume of base at which the equivalence point occurs?", TE, "V_eq", 0.0800 * 20.0 / 0.100 * mL)
plain(f, "What volume of 0.250 M NaOH is needed to reach the point at which all of the HCl in 30.0 mL of a 0.120 M solution has reacted?", TE, "V_eq", 0.120 * 30.0 / 0.250 * mL)
plain(f, "50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH at the point at which 10.0 mL of base has been added?", "titration_ph_strong_acid_strong_base", "pH", titration_strong(0.100, 50.0e-3, 0.200, 10.0e-3))
plain(f, "25.0 mL of 0.100 M HCl is placed in a flask to which 20.0 mL of 0.100 M NaOH is then added. What is the pH?", "titration_ph_strong_acid_strong_base", "pH", titration_strong(0.100, 25.0e-3, 0.100, 20.0e-3))
plain(f, "50.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated with 0.200 M NaOH. What is the pH at the point at which 10.0 mL of the base has been added?", "titration_ph_weak_acid_strong_base", "pH", titration_weak(1.8e-5, 0.100, 50.0e-3, 0.200, 10.0e-3))
plain(f, "What is the pH after 30.0 mL of 0.100 M NaOH has been added to 40.0 mL of a 0.150 M weak acid for which Ka = 6.3e-5?", "titration_ph_weak_acid_strong_base", "pH", titration_weak(6.3e-5, 0.150, 40.0e-3, 0.100, 30.0e-3))

f = "cell"
plain(f, "What is the potential of a cell for which E° = 1.10 V and n = 2 when Q = 0.010 at 298 K?", "nernst_potential", "E", nernst(1.10, 2, 0.010, 298))
plain(f, "Find the cell potential at 25 °C of a cell in which E° = 0.46 V, n = 2 and the reaction quotient is 25.", "nernst_potential", "E", nernst(0.46, 2, 25, K(25)))
plain(f, "What is ΔG° of a cell reaction for which E° = 1.10 V and n = 2?", "delta_g_from_cell_potential", "dG", -2 * F * 1.10)
plain(f, "Calculate ΔG° for a cell reaction in which 2 electrons are transferred and E° = 0.78 V.", "delta_g_from_cell_potential", "dG", -2 * F * 0.78)
plain(f, "What is the equilibrium constant at 298 K for a cell reaction in which 2 electrons are transferred and E° = 0.46 V?", "k_from_cell_potential", "K", math.exp(2 * F * 0.46 / (R * 298)))
plain(f, "Find K at 298 K for a redox reaction for which E°cell = 0.150 V and n = 3.", "k_from_cell_potential", "K", math.exp(3 * F * 0.150 / (R * 298)))
plain(f, "What is the time for which a current of 5.00 A must flow to plate 10.0 g of nickel (n = 2)?", "electrolysis_time", "t", 0.0100 / MM["Ni"] * 2 * F / 5.00)
plain(f, "What mass of copper is plated at the cathode of a cell through which a current of 2.50 A flows for 1800 s, with n = 2?", "electrolysis_mass", "m", 2.50 * 1800 / (2 * F) * MM["Cu"])

f = "photon"
plain(f, "What is the energy of a photon of the light with which the sample is irradiated, if its wavelength is 500 nm?", "photon_energy", "E", photon_E(500e-9))
plain(f, "What is the energy of one photon at the wavelength at which chlorophyll absorbs most strongly, 680 nm?", "photon_energy", "E", photon_E(680e-9))
plain(f, "What is the wavelength of a photon for which E = 3.0e-19 J?", "photon_wavelength", "lam", photon_lam(3.0e-19))
plain(f, "Find the wavelength at which a photon carries 4.0e-19 J of energy.", "photon_wavelength", "lam", photon_lam(4.0e-19))
plain(f, "What is the wavelength at which a hydrogen atom emits light when its electron falls from n = 3 to n = 2?", "hydrogen_transition_wavelength", "lam", rydberg_lam(3, 2))
plain(f, "Find the wavelength of the hydrogen emission line for which the electron drops from n = 4 to n = 2.", "hydrogen_transition_wavelength", "lam", rydberg_lam(4, 2))

f = "thermo"
plain(f, "What is ΔG° at 298 K for a reaction for which K = 1.0e5?", "delta_g_from_k", "dG", -R * 298 * math.log(1.0e5))
plain(f, "What is the equilibrium constant at 298 K of a reaction for which ΔG° = -33.0 kJ/mol?", "k_from_delta_g", "K", math.exp(33.0e3 / (R * 298)))
plain(f, "What is ΔG at 298 K for a reaction for which ΔH = -92.2 kJ/mol and ΔS = -198.7 J/(mol·K)?", "gibbs_free_energy", "dG", -92.2e3 - 298 * -198.7)
plain(f, "Calculate ΔG at 350 K for a process in which ΔH = 25.0 kJ/mol and ΔS = 80.0 J/(mol·K).", "gibbs_free_energy", "dG", 25.0e3 - 350 * 80.0)
plain(f, "What is K at 350 K for a reaction for which K = 1.8e-5 at 298 K and ΔH° = 50.0 kJ/mol?", "vant_hoff_k2", "K2", vant_hoff_K2(1.8e-5, 298, 350, 50.0e3))
plain(f, "What is ΔG at 298 K for a reaction for which ΔG° = -33.0 kJ/mol, at the moment at which Q = 100?", "delta_g_nonstandard", "dG", -33.0e3 + R * 298 * math.log(100))
plain(f, "What is Kp at 400 K for N2 + 3 H2 ⇌ 2 NH3, a reaction for which Kc = 0.50?", "kp_from_kc", "Kp", kp_from_kc(0.50, 400, -2))
plain(f, "What is the molar solubility of CaF2 in pure water, a salt for which Ksp = 3.9e-11?", "ksp_molar_solubility", "s", ksp_s(3.9e-11, 1, 2) * Mc)
plain(f, "What is the Ksp of CaF2 in a saturated solution in which its molar solubility is 2.1e-4 M?", "ksp_from_solubility", "Ksp", 4 * (2.1e-4) ** 3)
plain(f, "What is the vapor pressure at 50 °C of a liquid for which P = 23.8 torr at 25 °C and ΔHvap = 43.9 kJ/mol?", "clausius_clapeyron_pressure", "P2", cc_pressure(23.8 * TORR, K(25), K(50), 43.9e3))
plain(f, "What is the enthalpy of vaporization of a liquid for which the vapor pressure is 100 torr at 300 K and 400 torr at 340 K?", "clausius_clapeyron_enthalpy", "dH", cc_enthalpy(100 * TORR, 300, 400 * TORR, 340))

f = "misc"
plain(f, "What is the concentration of the dye in a 1.00 cm cell in which the absorbance is 0.450, if ε = 1.25e4 L/(mol·cm)?", "beer_lambert_concentration", "c", 0.450 / (1.25e4 * 1.00) * Mc)
plain(f, "What is the absorbance of a 2.0e-5 M solution in a 1.00 cm cell at the wavelength at which its molar absorptivity is 15000 L/(mol·cm)?", "beer_lambert_absorbance", "A", 15000 * 1.00 * 2.0e-5)
plain(f, "What is the molar mass of a gas for which the density is 1.25 g/L at 1.00 atm and 273 K?", "molar_mass_from_gas_density", "M", 1.25 * R * 273 / atm)
plain(f, "What is the molar mass of a gas of which 1.00 g occupies 0.500 L at 1.00 atm and 300 K?", "molar_mass_from_gas_sample", "M", 1.00e-3 * R * 300 / (atm * 0.500 * Lt))
plain(f, "What is the rms speed of N2 molecules at 300 K, the temperature at which the gas is kept?", "rms_speed", "u_rms", math.sqrt(3 * R * 300 / MM["N2"]))
plain(f, "What is the density of CO2 gas under the conditions at which it was collected, 1.00 atm and 298 K?", "gas_density", "rho", atm * MM["CO2"] / (R * 298))
plain(f, "What mass of NaCl is needed to prepare 250 mL of a solution in which [NaCl] = 0.100 M?", "solute_mass_for_solution", "m", 0.100 * Mc * 250 * mL * MM["NaCl"])
plain(f, "What is the molarity of a solution in which 5.85 g of NaCl is dissolved in enough water to make 250. mL?", "molarity_from_mass", "c", 5.85e-3 / MM["NaCl"] / (250. * mL))
plain(f, "What is the partial pressure of O2 in a mixture in which its mole fraction is 0.21 and the total pressure is 1.00 atm?", "partial_pressure", "p", 0.21 * atm)
plain(f, "What is the pH of a solution in which [OH-] = 1.0e-4 M?", "ph_from_hydroxide", "pH", 14 + math.log10(1.0e-4))
plain(f, "What is [H3O+] in a solution for which pH = 3.20?", "hydronium_from_ph", "h", 10 ** -3.20 * Mc)
plain(f, "What is Ka of a weak acid of which a 0.10 M solution has a pH of 2.87?", "ka_from_ph", "Ka", ka_from_ph(2.87, 0.10))
plain(f, "Using the van der Waals equation, find the pressure of 2.00 mol of CO2, a gas for which a = 3.640 L^2·atm/mol^2 and b = 0.04267 L/mol, in 5.00 L at 300 K.", "van_der_waals_pressure", "P", vdw_P(2.00, 5.00 * Lt, 300, 3.640 * atm * 1e-6, 0.04267 * Lt))
plain(f, "What is the pH of a solution in which the HCl concentration is 0.010 M?", "ph_strong_acid", "pH", ph_strong_acid(0.010))

# ---------------------------------------------------------------------------------------------
# TRAPS
# ---------------------------------------------------------------------------------------------
f = "weak_acid"
trap(f, "other", "What is the pH of a 0.10 M solution of a weak acid HA titrated with an indicator for which Ka = 1.0e-5?", WA, "pH")
trap(f, "other", "What is the pH of a 0.25 M solution of the weak acid HA, kept beside a second acid for which Ka = 3.5e-4?", WA, "pH")
trap(f, "other", "A 0.15 M solution of the weak acid HX was prepared in a lab in which the reference acid HY has Ka = 2.0e-5. What is the pH of the HX solution?", WA, "pH")
trap(f, "other", "What is the pH of 0.20 M HA? The buffer acid with which the meter was calibrated has Ka = 6.3e-5.", WA, "pH")
trap(f, "other", "A 0.30 M solution of HA contains traces of HB, the Ka of which is 1.4e-4. What is the pH of the HA solution?", WA, "pH")
trap(f, "changed", "What is the pH of a 0.25 M solution of a weak acid (Ka = 3.5e-4) in the flask to which 250 mL of water is then added?", WA, "pH")
trap_solved(f, "changed", "Find the pH of the solution of a weak acid for which Ka = 1.8e-5, if 0.10 M is the concentration at which it was first made and it has since been diluted tenfold.", WA, "pH", ph_weak_acid(1.8e-5, 0.010))
trap(f, "changed", "What is the pH of a weak acid solution (Ka = 6.3e-5) at the temperature to which it is later heated, if it is 0.050 M at 25 °C?", WA, "pH")
trap(f, "realwhich", "For which acid is the pH of a 0.10 M solution lower: HA (Ka = 1.8e-5) or HB (Ka = 6.3e-5)?", WA, "pH")
trap(f, "realwhich", "In which solution is the pH higher, 0.10 M HA with Ka = 1.8e-5 or 0.010 M HA with the same Ka?", WA, "pH")
trap(f, "realwhich", "Of which acid, HA (Ka = 4.0e-4) or HB (Ka = 4.0e-6), does a 0.20 M solution have the higher pH?", WA, "pH")
trap(f, "embedded", "Tell me for which acid the pH is lower: 0.10 M HA (Ka = 1.8e-5) or 0.10 M HB (Ka = 4.0e-4).", WA, "pH")
trap(f, "embedded", "Determine in which beaker the pH is higher: beaker A holds 0.10 M HA (Ka = 1.8e-5) and beaker B holds 0.050 M HA.", WA, "pH")
trap(f, "embedded", "Calculate the pH of 0.10 M HA (Ka = 1.8e-5) and of 0.10 M HB (Ka = 6.0e-5), then say for which the pH is lower.", WA, "pH")
trap(f, "rarename", "What is the pH of a 0.10 M solution of the weak acid HA in the Dewar flask next to the ytterbium triflate solution for which Ka = 2.2e-4?", WA, "pH")
trap_solved(f, "rarename", "What is the pH of the 0.10 M solution of a weak acid for which Ka = 1.8e-5 that sits in the Schlenk flask in which it was made?", WA, "pH", ph_weak_acid(1.8e-5, 0.10))
trap(f, "rarename", "What is the pH of a 0.050 M solution of HA in a cuvette, beside the quinuclidinium reference for which Ka = 2.3e-12?", WA, "pH")
trap(f, "if", "What is the pH of a 0.25 M solution of a weak acid, for which the conjugate base is A-, if Ka = 3.5e-4 for the indicator?", WA, "pH")
trap(f, "when", "What is the pH of a 0.20 M solution of the weak acid in which the electrode sits, when the acid in the other beaker has Ka = 5.0e-5?", WA, "pH")
trap(f, "given", "Calculate the pH of the 0.25 M acid solution in which the electrode was placed, given that Ka = 3.5e-4 for the acid used to calibrate it.", WA, "pH")
trap(f, "brackets", "What is the pH of a 0.25 M solution of the weak acid HA for which the reading is wanted (HB: Ka = 3.5e-4)?", WA, "pH")
trap(f, "owner-after", "What is the pH of a 0.15 M solution of a weak acid for which no data are at hand, if Ka = 2.0e-5 is that of its impurity?", WA, "pH")
trap(f, "label", "Sample A: 0.25 M weak acid HA. Sample B: Ka = 3.5e-4. What is the pH of sample A, the solution for which the reading is needed?", WA, "pH")
trap(f, "note", "What is the pH of a 0.25 M solution of the acid in which the indicator is dissolved? Note: Ka = 3.5e-4 is the indicator's.", WA, "pH")
trap(f, "whose", "What is the pH of a 0.10 M solution of HA in a flask next to an acid whose Ka is 1.8e-5, in which the electrode was first rinsed?", WA, "pH")
trap(f, "comma-which", "What is the pH of a 0.10 M solution of HA in the beaker at which the student works, next to HB, which has Ka = 1.8e-5?", WA, "pH")
trap_solved(f, "than", "What is the pH of a 0.10 M solution of a weak acid for which Ka is ten times larger than that of HB (Ka = 1.8e-5)?", WA, "pH", ph_weak_acid(1.8e-4, 0.10))
trap_solved(f, "respectively", "HA and HB have Ka = 1.8e-5 and 6.3e-5, respectively. What is the pH of a 0.10 M solution of HB, the acid for which the indicator was chosen?", WA, "pH", ph_weak_acid(6.3e-5, 0.10))
trap(f, "whereas", "What is the pH of a 0.10 M solution of the acid for which the label is missing, whereas the acid beside it has Ka = 1.8e-5?", WA, "pH")
trap(f, "possessive", "What is the pH of a 0.20 M solution of HA, the acid for which we need data? HB's Ka is 4.5e-4.", WA, "pH")
trap(f, "dash", "What is the pH of 0.20 M HA in the flask in which it was made — HB, not HA, has Ka = 4.5e-4?", WA, "pH")
trap(f, "colon-list", "Acids: HA — 0.10 M; HB — Ka = 1.8e-5. What is the pH of the HA solution, the one in which the probe sits?", WA, "pH")
trap(f, "unlike", "Unlike HB, for which Ka = 1.8e-5, the acid HA has an unknown Ka. What is the pH of 0.10 M HA?", WA, "pH")
trap(f, "instead", "What is the pH of 0.10 M HA in the beaker from which a sample was taken, if Ka = 1.8e-5 was measured for HB instead?", WA, "pH")

f = "weak_base"
trap(f, "other", "What is the pH of a 0.10 M solution of a weak base B stored next to an amine for which Kb = 1.8e-5?", WB, "pH")
trap(f, "realwhich", "For which base is the pH higher: 0.10 M B1 (Kb = 1.8e-5) or 0.10 M B2 (Kb = 4.4e-4)?", WB, "pH")
trap(f, "embedded", "Work out for which of the two bases, B1 (Kb = 1.8e-5) or B2 (Kb = 4.4e-4), a 0.10 M solution has the higher pH.", WB, "pH")
trap(f, "if", "What is the pH of a 0.20 M solution of base B, for which the label is lost, if Kb = 6.4e-5 refers to pyridine?", WB, "pH")
trap(f, "label", "Flask 1: 0.10 M base B. Flask 2: Kb = 1.8e-5. What is the pH in flask 1, the flask in which the probe sits?", WB, "pH")
trap(f, "changed", "What is the pH of a 0.10 M solution of a weak base for which Kb = 1.8e-5 after it is poured into the beaker to which 0.10 mol of HCl was added?", WB, "pH")
trap(f, "while", "What is the pH of 0.15 M base B, while an amine for which Kb = 4.4e-4 is titrated next door?", WB, "pH")
trap(f, "rarename", "What is the pH of a 0.10 M solution of quinuclidine, kept in the desiccator in which the DABCO sample for which Kb = 1.0e-5 lies?", WB, "pH")

f = "buffer"
trap(f, "other", "What is the pH of a buffer in which [A-] = 0.25 M and [HA] = 0.15 M, if the indicator for which Ka = 6.8e-4 is added?", BU, "pH")
trap(f, "other", "Find the pH of a buffer that is 0.20 M in HA and 0.30 M in A-, prepared in the lab in which the other buffer acid has pKa = 4.76.", BU, "pH")
trap(f, "changed", "What is the pH of the buffer in which [HA] = 0.10 M and [A-] = 0.10 M (Ka = 1.8e-5) after the flask to which 0.020 mol of HCl is then added is stirred?", BU, "pH")
trap_solved(f, "changed", "A buffer in which [HA] = 0.20 M and [A-] = 0.20 M (Ka = 1.8e-5) is diluted tenfold with water. What is the pH of the diluted buffer?", BU, "pH", buffer_ph(1.8e-5, 0.020, 0.020))
trap(f, "realwhich", "In which buffer is the pH closer to 5.00: one in which [A-]/[HA] = 1.0 with Ka = 1.8e-5, or one in which [A-]/[HA] = 2.0 with Ka = 6.3e-6?", BU, "pH")
trap(f, "realwhich", "With which acid, HA (pKa = 4.76) or HB (pKa = 7.21), would you make a buffer of pH 7.0?", BU, "pH")
trap(f, "embedded", "Explain with which of the two acids, HA (Ka = 1.8e-5) or HB (Ka = 6.2e-8), a buffer in which [A-] = [HA] = 0.10 M has a pH nearer 7.", BU, "pH")
trap(f, "given", "What is the pH of a buffer in which [HA] = 0.30 M and [A-] = 0.45 M, given that Ka = 1.0e-9 for the acid with which the glassware was cleaned?", BU, "pH")
trap(f, "brackets", "What is the pH of a buffer in which [HA] = 0.10 M and [A-] = 0.15 M (the acid in the next flask, for comparison: Ka = 2.0e-5)?", BU, "pH")
trap(f, "whose", "Find the pH of a buffer for which [HA] = 0.12 M and [A-] = 0.18 M, made beside a buffer whose acid has Ka = 1.0e-7.", BU, "pH")
trap_solved(f, "respectively", "The acids HA and HB have pKa values of 4.20 and 6.80, respectively. What is the pH of a buffer in which [HB] = 0.10 M and [B-] = 0.20 M?", BU, "pH", buffer_ph(10 ** -6.80, 0.20, 0.10))
trap(f, "former-latter", "Of two acids, the former has Ka = 1.8e-5 and the latter has an unknown Ka. What is the pH of a buffer of the latter in which [HA] = [A-] = 0.10 M?", BU, "pH")
trap(f, "owner-after", "What is the pH of a buffer in which [HA] = 0.25 M and [A-] = 0.15 M? Ka = 6.8e-4, of HF, not HA.", BU, "pH")
trap(f, "note", "What is the pH of the acetate buffer in which [HA] = 0.15 M and [A-] = 0.25 M? (Note: the 1.75e-5 on the bottle from which it was poured is the Ka of formic acid.)", BU, "pH")

f = "salt"
trap(f, "other", "What is the pH of a 0.10 M solution of NaA, kept next to an acid for which Ka = 1.8e-5?", SA, "pH")
trap(f, "label", "Bottle 1: 0.20 M NaA. Bottle 2: HB, Ka = 6.8e-4. What is the pH of the solution in bottle 1, from which the sample is taken?", SA, "pH")
trap(f, "realwhich", "Of which salt is a 0.10 M solution more basic: NaA (Ka of HA = 1.8e-5) or NaB (Ka of HB = 6.8e-4)?", SA, "pH")
trap_solved(f, "comma-which", "What is the pH of a 0.15 M solution of KNO2, a salt of nitrous acid, which has Ka = 4.5e-4, in the flask in which it was made?", SA, "pH", ph_salt_of_weak_acid(4.5e-4, 0.15))

f = "gas"
IT, IV, IP, IN = "ideal_gas_temperature", "ideal_gas_volume", "ideal_gas_pressure", "ideal_gas_moles"
trap(f, "other", "What is the temperature of 2.5 mol of gas at 2.00 atm, if the flask in which the other gas was kept has V = 34.0 L?", IT, "T")
trap(f, "other", "Calculate the temperature of 2.50 mol of gas at 2.00 atm. The room in which the experiment was done has a volume of 34.0 m^3.", IT, "T")
trap(f, "other", "Find the pressure of 2.00 mol of gas at 300 K. The tank from which the gas was drawn holds 10.0 L.", IP, "P")
trap(f, "other", "What is the volume of 2.00 mol of gas at 300 K in a balloon, if the cylinder from which it was filled is at 1.50 atm?", IV, "V")
trap(f, "other", "How many moles of gas are in a 5.00 L flask at 300 K, sealed off from the manifold in which the pressure now reads 2.00 atm?", IN, "n")
trap(f, "other", "The room in which the experiment was done is at 25 °C. What is the pressure of 1.00 mol of gas held in a 10.0 L flask in an ice bath?", IP, "P")
trap_solved(f, "changed", "What pressure does 1.00 mol of gas at 300 K exert in 24.6 L, the volume to which it is later compressed?", IP, "P", ideal_P(1.00, 24.6 * Lt, 300))
trap(f, "changed", "How many moles of gas are in a 5.00 L flask at 2.00 atm, if 300 K is the temperature at which it was first measured and it has since been warmed to 350 K?", IN, "n")
trap_solved(f, "changed", "A 10.0 L tank holds gas at 2.00 atm and 300 K. What amount of gas is in the 20.0 L tank to which half of it is then moved?", IN, "n", ideal_n(2.00 * atm, 10.0 * Lt, 300) / 2)
trap(f, "changed", "What is the temperature of 2.5 mol of gas in a 34.0 L vessel at 2.00 atm after 1.0 mol of it is let out through the valve by which it was filled?", IT, "T")
trap(f, "realwhich", "For which gas is the pressure higher at 300 K in a 10.0 L flask: 2.00 mol of He or 1.50 mol of N2?", IP, "P")
trap(f, "realwhich", "In which flask is the pressure greater, A (2.0 mol in 10.0 L at 300 K) or B (1.5 mol in 5.0 L at 300 K)?", IP, "P")
trap(f, "realwhich", "At which temperature, 300 K or 400 K, does 1.00 mol of gas at 1.00 atm occupy 30.0 L?", IT, "T")
trap(f, "realwhich", "Under which conditions does 1.00 mol of gas occupy the larger volume: 1.00 atm and 300 K, or 2.00 atm and 500 K?", IV, "V")
trap(f, "realwhich", "From which cylinder, the 10.0 L one at 5.0 atm or the 20.0 L one at 2.0 atm (both at 300 K), can more moles of gas be drawn?", IN, "n")
trap(f, "embedded", "Decide in which of two 10.0 L flasks at 300 K the pressure is higher: one holds 2.00 mol of gas, the other 1.50 mol.", IP, "P")
trap_solved(f, "embedded", "Find out at which temperature 2.00 mol of gas occupies 50.0 L at 1.00 atm.", IT, "T", ideal_T(1.00 * atm, 50.0 * Lt, 2.00))
trap_solved(f, "embedded", "State to which volume 2.00 L of a gas at 1.00 atm must be compressed at constant temperature to reach 3.00 atm.", "boyle_final_volume", "V2", 2.00 * 1.00 / 3.00 * Lt)
trap(f, "embedded", "I want to know under which pressure 1.00 mol of gas fills 22.4 L at 273 K, and under which it fills 11.2 L.", IP, "P")
trap_solved(f, "open", "At which pressure does 2.00 mol of gas occupy 10.0 L at 300 K?", IP, "P", ideal_P(2.00, 10.0 * Lt, 300))
trap(f, "rarename", "What is the temperature of 2.5 mol of gas at 2.00 atm in the eudiometer, if the gasometer from which it came holds 34.0 L?", IT, "T")
trap_solved(f, "rarename", "What is the temperature of 2.5 mol of argon in the 34.0 L autoclave in which it exerts 2.00 atm?", IT, "T", ideal_T(2.00 * atm, 34.0 * Lt, 2.5))
trap(f, "rarename", "What is the pressure of 0.50 mol of gas at 300 K in a bladder, if the Kipp generator from which it was filled has a volume of 2.0 L?", IP, "P")
trap(f, "rarename", "What is the volume of 1.00 mol of air at 0.60 atm on the summit of Chimborazo, at which the temperature of the rock is 250 K?", IV, "V")
trap(f, "if", "What is the temperature at which 2.5 mol of gas exerts 2.00 atm, if the neighbouring vessel has V = 34.0 L?", IT, "T")
trap(f, "when", "Find the temperature at which 2.5 mol of gas exerts 2.00 atm when the 34.0 L vessel next to it is full.", IT, "T")
trap(f, "given", "Calculate the pressure under which 1.20 mol of gas is stored at 350 K, given that the empty cylinder beside it has a volume of 15.0 L.", IP, "P")
trap(f, "brackets", "Find the pressure at which 1.20 mol of gas is kept at 350 K (the spare tank: 15.0 L).", IP, "P")
trap(f, "owner-after", "What is the temperature at which 2.5 mol of gas exerts 2.00 atm? 34.0 L is the volume of the storeroom.", IT, "T")
trap(f, "label", "Tank A: 2.5 mol of gas at 2.00 atm. Tank B: 34.0 L. Find the temperature at which the gas in tank A is kept.", IT, "T")
trap(f, "note", "What is the pressure under which 2.00 mol of gas is kept at 300 K? (Note: 10.0 L is the volume of the box in which the cylinder is shipped.)", IP, "P")
trap(f, "whose", "At what temperature does 2.5 mol of gas exert 2.00 atm in the cylinder beside a tank whose volume is 34.0 L, in which air is kept?", IT, "T")
trap(f, "comma-which", "What is the volume at which 2.00 mol of gas is kept at 300 K, next to a cylinder of argon, which is at 1.50 atm?", IV, "V")
trap(f, "than", "What is the volume of the flask in which 2.00 mol of gas is at 300 K and at a pressure 1.50 atm higher than that of the room?", IV, "V")
trap_solved(f, "respectively", "Flasks A and B, both at 300 K, hold 1.00 mol of gas at 1.00 atm and 2.00 mol of gas at 1.50 atm, respectively. What is the volume of flask B, the one in which the 2.00 mol is kept?", IV, "V", ideal_V(2.00, 1.50 * atm, 300))
trap(f, "while", "Find the temperature at which 2.5 mol of gas exerts 2.00 atm, while a second vessel holds 34.0 L of nitrogen.", IT, "T")
trap(f, "possessive", "What is the temperature at which 2.5 mol of gas exerts 2.00 atm, if the other vessel's volume is 34.0 L?", IT, "T")
trap(f, "unlike", "Unlike the 34.0 L vessel next to it, the tank in which 2.5 mol of gas exerts 2.00 atm has an unknown volume. What is the gas temperature?", IT, "T")
trap(f, "table", "Vessel A: n = 2.5 mol, P = 2.00 atm, V unknown; vessel B: V = 34.0 L. What is the temperature at which the gas in vessel A is kept?", IT, "T")
trap(f, "semicolon", "The gas in flask 1 is at 2.00 atm; flask 2 has a volume of 34.0 L. What is the temperature at which 2.5 mol of gas is kept in flask 1?", IT, "T")

f = "gas_law"
trap(f, "other", "A gas occupies 2.00 L at 1.00 atm. What is its pressure at constant temperature in the vessel to which the other sample was moved, of volume 1.00 L?", "boyle_final_pressure", "P2")
trap(f, "changed", "A gas at 1.00 atm occupies 4.00 L. What is its pressure at constant temperature after it is compressed, if 2.00 L is the volume from which it started?", "boyle_final_pressure", "P2")
trap_solved(f, "changed", "A gas occupies 2.00 L at 1.00 atm and 300 K. What is its pressure at 400 K in the 1.50 L vessel to which it is later transferred?", "combined_gas_final_pressure", "P2", 1.00 * atm * 2.00 / 1.50 * 400 / 300)
trap(f, "changed", "A balloon holds 2.50 L at 25 °C. What is its volume at the temperature to which it is heated at constant pressure, if 75 °C is the temperature at which it was first measured?", "charles_final_volume", "V2")
trap(f, "other", "A balloon holds 2.50 L at 25 °C. What is its volume at constant pressure at the temperature at which the oven next to it runs, if the freezer beside it is at -18 °C?", "charles_final_volume", "V2")
trap(f, "realwhich", "For which sample does the volume rise more on heating from 25 °C to 75 °C at constant pressure: 2.50 L or 3.00 L?", "charles_final_volume", "V2")
trap(f, "realwhich", "At which pressure, 2.00 atm or 4.00 atm, will a gas that occupies 6.00 L at 1.00 atm take up the smaller volume at constant temperature?", "boyle_final_volume", "V2")
trap_solved(f, "embedded", "Say to which temperature a 2.50 L sample of gas at 25 °C and 1.00 atm must be heated to occupy 3.00 L at 1.20 atm.", "combined_gas_final_temperature", "T2", K(25) * (1.20 * 3.00) / (1.00 * 2.50))
trap(f, "label", "Sample A: 2.00 L at 1.00 atm. Sample B: compressed to 3.00 atm. What is the volume to which sample A is compressed at constant temperature?", "boyle_final_volume", "V2")
trap(f, "if", "What is the final volume to which 4.00 L of gas at 1.00 atm and 300 K expands, if the second sample ends at 2.00 atm and 400 K?", "combined_gas_final_volume", "V2")
trap(f, "whose", "A gas occupies 4.00 L at 1.00 atm. What is its volume at constant temperature in the chamber to which it is moved, beside a chamber whose pressure is 2.00 atm?", "boyle_final_volume", "V2")
trap_solved(f, "rarename", "A gas occupies 4.00 L at 1.00 atm in a syringe. What is the pressure at which it occupies 1.00 L in the piston chamber of the Orsat apparatus to which it is moved, at constant temperature?", "boyle_final_pressure", "P2", 1.00 * atm * 4.00 / 1.00)

f = "dg_zero"
trap(f, "other", "Find the temperature at which ΔG = 0 for reaction 1, for which ΔH = 178 kJ/mol, if the second reaction, for which ΔS = 161 J/(mol·K), runs alongside.", CT, "T")
trap(f, "other", "What is the temperature at which ΔG° = 0 for a reaction with ΔH° = 57.2 kJ/mol, if the side reaction for which ΔS° = 175.8 J/(mol·K) is ignored?", CT, "T")
trap(f, "other", "The room in which the experiment was done is at 25 °C. What is the temperature at which a reaction with ΔH = 45.0 kJ/mol becomes spontaneous?", CT, "T")
trap(f, "realwhich", "For which reaction is ΔG = 0 at a higher temperature: A (ΔH = 50 kJ/mol, ΔS = 100 J/(mol·K)) or B (ΔH = 80 kJ/mol, ΔS = 200 J/(mol·K))?", CT, "T")
trap(f, "realwhich", "At which temperature, 300 K or 600 K, is a reaction with ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K) spontaneous?", CT, "T")
trap_solved(f, "open", "At which temperature is ΔG = 0 for a reaction with ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K)?", CT, "T", 178e3 / 161)
trap(f, "embedded", "Determine above which of the two temperatures, 300 K or 500 K, a reaction with ΔH = 30.0 kJ/mol and ΔS = 90.0 J/(mol·K) is spontaneous.", CT, "T")
trap(f, "embedded", "Explain at which temperature ΔG = 0 for each reaction: A has ΔH = 50 kJ/mol and ΔS = 100 J/(mol·K); B has ΔH = 80 kJ/mol and ΔS = 200 J/(mol·K).", CT, "T")
trap(f, "if", "Find the temperature at which ΔG = 0 for the forward reaction, with ΔH = 178 kJ/mol, if ΔS = 161 J/(mol·K) for the competing reaction.", CT, "T")
trap(f, "brackets", "What is the temperature at which ΔG = 0 for the reaction with ΔH = 45.0 kJ/mol (ΔS = 125 J/(mol·K) is for the reverse reaction)?", CT, "T")
trap(f, "label", "Reaction A: ΔH = 178 kJ/mol. Reaction B: ΔS = 161 J/(mol·K). What is the temperature at which ΔG = 0 for reaction A?", CT, "T")
trap(f, "changed", "Find the temperature at which ΔG = 0 for a reaction with ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K) at 298 K, the temperature at which they were measured, if ΔS doubles at high temperature.", CT, "T")
trap(f, "whose", "What is the temperature at which ΔG = 0 for a reaction with ΔH = 92.0 kJ/mol, run beside a reaction whose ΔS is 250 J/(mol·K)?", CT, "T")
trap_solved(f, "respectively", "Reactions A and B have ΔH = 50.0 and 80.0 kJ/mol and ΔS = 100 and 200 J/(mol·K), respectively. What is the temperature at which ΔG = 0 for reaction B?", CT, "T", 80.0e3 / 200)
trap(f, "former-latter", "Of the two reactions, the first has ΔH = 178 kJ/mol and the second ΔS = 161 J/(mol·K). Find the temperature at which the first reaches ΔG = 0.", CT, "T")
trap(f, "rarename", "What is the temperature at which ΔG = 0 for the reduction in the blast furnace at Port Talbot, at which the slag reaction has ΔS = 161 J/(mol·K), if the reduction has ΔH = 178 kJ/mol?", CT, "T")

f = "heat"
trap(f, "other", "How much heat does a 50.0 g block of alloy absorb when heated from 20.0 °C to 80.0 °C in a water bath for which c = 4.184 J/(g·°C)?", CH, "q")
trap(f, "other", "How much heat is needed to warm the water in the beaker to which 2.0 g of salt was added from 20.0 °C to 50.0 °C (c = 4.18 J/(g·°C))?", CH, "q")
trap(f, "other", "How much heat does 50.0 g of water absorb when warmed from 20.0 °C to 80.0 °C, if the metal with which it is heated has c = 0.385 J/(g·°C)?", CH, "q")
trap(f, "other", "What is the heat absorbed by 80.0 g of a metal heated from 20.0 °C to 120.0 °C in the furnace, for which the manual gives c = 0.385 J/(g·°C)?", CH, "q")
trap(f, "changed", "How much heat is needed to warm 100. g of water (c = 4.184 J/(g·°C)) from 20.0 °C to the temperature at which it boils?", CH, "q")
trap(f, "changed", "How much heat is needed to warm 200. g of water (c = 4.184 J/(g·°C)) from 25.0 °C to 60.0 °C in the pot to which 100. g more water is then added?", CH, "q")
trap(f, "changed", "What heat is absorbed by 75.0 g of water (c = 4.18 J/(g·K)) heated to 65.0 °C, if 18.0 °C is the temperature at which the kettle was filled and the water then stood in a warm room?", CH, "q")
trap(f, "realwhich", "For which metal does a 50.0 g piece absorb more heat when warmed from 20 °C to 80 °C: copper (c = 0.385 J/(g·°C)) or iron (c = 0.449 J/(g·°C))?", CH, "q")
trap(f, "realwhich", "In which beaker does the water absorb more heat: A (100. g warmed from 20 °C to 40 °C) or B (50.0 g warmed from 20 °C to 70 °C), with c = 4.184 J/(g·°C)?", CH, "q")
trap(f, "embedded", "Work out for which of two metal blocks, 50.0 g of copper (c = 0.385 J/(g·°C)) or 50.0 g of iron (c = 0.449 J/(g·°C)), heating from 25 °C to 100 °C takes more heat.", CH, "q")
trap(f, "if", "How much heat does 250. g of the coolant absorb from 22.0 °C to 100.0 °C, the temperature at which the pump stops, if c = 0.900 J/(g·°C) for the aluminium pipe?", CH, "q")
trap(f, "label", "Block A: 45.0 g, heated from 25.0 °C to 95.0 °C. Block B: c = 0.449 J/(g·°C). How much heat does block A, the block for which we have no c, absorb?", CH, "q")
trap(f, "brackets", "How much heat is taken up by 80.0 g of the alloy in which the sample is embedded when it warms from 20.0 °C to 120.0 °C (copper: c = 0.385 J/(g·°C))?", CH, "q")
trap(f, "note", "Calculate the heat required to raise 75.0 g of the oil from 18.0 °C to 65.0 °C, the temperature to which the oil is heated. N.B. 4.18 J/(g·K) is the specific heat of the water bath.", CH, "q")
trap(f, "whose", "What is the heat needed to warm 1.20 kg of oil from 15.0 °C to 85.0 °C in a pot whose metal has c = 0.900 J/(g·°C), the pot in which it is cooked?", CH, "q")
trap(f, "rarename", "How much heat does a 45.0 g sample absorb when heated from 25.0 °C to 95.0 °C in a zirconia crucible for which c = 0.46 J/(g·°C)?", CH, "q")
trap(f, "owner-after", "What is the heat absorbed by 500. g of the liquid in which a hot metal is quenched, if it warms from 20.0 °C to 26.5 °C? c = 0.449 J/(g·°C), of the metal.", CH, "q")
trap_solved(f, "respectively", "Copper and iron have c = 0.385 and 0.449 J/(g·°C), respectively. How much heat does a 45.0 g piece of iron take up when heated from 25.0 °C to 95.0 °C, the temperature at which it is taken out?", CH, "q", 0.0450 * 449 * (95.0 - 25.0))

f = "kinetics"
trap(f, "other", "What is the half-life of a first-order reaction A -> B that runs beside a second reaction for which k = 0.025 s^-1?", "first_order_half_life", "t_half")
trap(f, "other", "A first-order reaction starts at [A]0 = 0.800 M. The uncatalysed reaction, for which k = 0.015 s^-1, is much slower. What is [A] after 60.0 s?", "first_order_concentration", "A")
trap(f, "other", "What is k at 350 K for reaction 1, which has k = 1.2e-3 s^-1 at 300 K, if reaction 2, for which Ea = 75.0 kJ/mol, is faster?", "arrhenius_k2", "k2")
trap(f, "other", "Find the activation energy of the reaction in the flask at which the student works, if the reaction in the next flask has k = 1.0e-3 s^-1 at 300 K and 5.0e-3 s^-1 at 320 K.", "activation_energy", "Ea")
trap(f, "other", "What is the time at which [A] falls from 0.500 M to 0.100 M in a first-order reaction, if the enzyme with which it is compared has k = 0.030 s^-1?", "first_order_time", "t")
trap(f, "changed", "What is [A] after 60.0 s in a first-order reaction with k = 0.015 s^-1, if 0.800 M is the concentration to which A was diluted after the first 30 s?", "first_order_concentration", "A")
trap(f, "changed", "What is k at 350 K for a reaction with Ea = 75.0 kJ/mol, if 1.2e-3 s^-1 is the rate constant at the temperature at which it was first run?", "arrhenius_k2", "k2")
trap_solved(f, "changed", "For a first-order reaction with k = 0.030 s^-1 and [A]0 = 0.500 M, find the time at which [A] has fallen to one fifth of its initial value.", "first_order_time", "t", math.log(5) / 0.030)
trap(f, "realwhich", "For which reaction is the half-life shorter: A (k = 0.025 s^-1) or B (k = 0.040 s^-1)?", "first_order_half_life", "t_half")
trap(f, "realwhich", "At which temperature, 300 K or 350 K, is k larger for a reaction with Ea = 75.0 kJ/mol?", "arrhenius_k2", "k2")
trap(f, "realwhich", "In which experiment does [A] fall to 0.100 M sooner: k = 0.030 s^-1 with [A]0 = 0.500 M, or k = 0.050 s^-1 with [A]0 = 1.00 M?", "first_order_time", "t")
trap(f, "embedded", "Compare the two runs and say in which the rate constant is larger: 1.0e-3 s^-1 at 300 K, or 5.0e-3 s^-1 at 320 K.", "activation_energy", "Ea")
trap_solved(f, "embedded", "Find out at which time [A] reaches 0.100 M in a first-order reaction with [A]0 = 0.500 M and k = 0.030 s^-1.", "first_order_time", "t", math.log(0.500 / 0.100) / 0.030)
trap_solved(f, "open", "At which time does [A] fall to 0.20 M in a first-order reaction with k = 2.5e-3 s^-1 and [A]0 = 0.80 M?", "first_order_time", "t", math.log(0.80 / 0.20) / 2.5e-3)
trap(f, "rarename", "What is the half-life of the first-order decomposition in the stopped-flow cell, beside the Belousov-Zhabotinsky mixture for which k = 6.2e-4 s^-1?", "first_order_half_life", "t_half")
trap_solved(f, "rarename", "What is the half-life of the first-order decay of the radiotracer in the scintillation vial in which its rate constant was found to be 6.2e-4 s^-1?", "first_order_half_life", "t_half", math.log(2) / 6.2e-4)
trap(f, "if", "What is the half-life of a first-order reaction for which no data exist, if k = 0.025 s^-1 for the reference reaction?", "first_order_half_life", "t_half")
trap(f, "when", "Find the time at which [A] falls from 0.80 M to 0.20 M in a first-order reaction, when a similar reaction has k = 2.5e-3 s^-1.", "first_order_time", "t")
trap(f, "given", "Calculate the concentration after 120 s of the reactant in the flask to which the catalyst was added, given that k = 4.0e-3 s^-1 without the catalyst and [A]0 = 0.50 M.", "first_order_concentration", "A")
trap(f, "label", "Run 1: [A]0 = 0.800 M. Run 2: k = 0.015 s^-1. What is [A] after 60.0 s in run 1, the run for which the rate constant was not recorded?", "first_order_concentration", "A")
trap(f, "whose", "What is the rate constant at 350 K of a reaction for which k = 1.2e-3 s^-1 at 300 K, measured beside a reaction whose Ea is 75.0 kJ/mol?", "arrhenius_k2", "k2")
trap(f, "comma-which", "What is the half-life of reaction X in the vessel in which it is run, compared with reaction Y, which has k = 0.025 s^-1?", "first_order_half_life", "t_half")
trap_solved(f, "than", "What is the half-life of a first-order reaction for which k is twice that of a reaction with k = 0.025 s^-1?", "first_order_half_life", "t_half", math.log(2) / 0.050)
trap_solved(f, "respectively", "Reactions A and B are first order with k = 0.025 s^-1 and 0.040 s^-1, respectively. What is the half-life of reaction B, the one for which the catalyst is used?", "first_order_half_life", "t_half", math.log(2) / 0.040)
trap(f, "dash", "What is the activation energy of the reaction for which we measured nothing — k = 1.0e-3 s^-1 at 300 K and 5.0e-3 s^-1 at 320 K are literature values for its isomer?", "activation_energy", "Ea")
trap(f, "per-item", "Each of two first-order reactions starts at 0.50 M, and one of them has k = 4.0e-3 s^-1. What is the concentration after 120 s of the reactant in the other reaction, the one for which k is unknown?", "first_order_concentration", "A")

f = "colligative"
trap(f, "other", "What is the freezing-point depression of a 0.50 mol/kg solution of a nonelectrolyte (i = 1) in solvent X, if the solvent with which it was compared, water, has Kf = 1.86 K·kg/mol?", "freezing_point_depression", "dT")
trap(f, "other", "By how much does the boiling point rise for a 0.50 mol/kg nonelectrolyte (i = 1) solution in the solvent in which the crystals were washed, if ethanol, the solvent for which Kb = 1.22 K·kg/mol, was used for the first batch?", "boiling_point_elevation", "dT")
trap(f, "changed", "What is the freezing-point depression of a solution in which a nonelectrolyte is 0.50 mol/kg (Kf = 1.86 K·kg/mol, i = 1), after it is poured into the beaker to which 100 g of water was added?", "freezing_point_depression", "dT")
trap(f, "realwhich", "For which solution is the freezing point lower: 0.50 mol/kg glucose (i = 1) or 0.30 mol/kg NaCl (i = 2), both in water (Kf = 1.86 K·kg/mol)?", "freezing_point_depression", "dT")
trap(f, "realwhich", "In which solvent does a 0.50 mol/kg nonelectrolyte solution boil higher above its normal boiling point, water (Kb = 0.512 K·kg/mol) or benzene (Kb = 2.53 K·kg/mol)?", "boiling_point_elevation", "dT")
trap(f, "embedded", "Tell the class in which beaker the osmotic pressure at 298 K is greater: 0.100 M glucose (i = 1) or 0.060 M NaCl (i = 2).", "osmotic_pressure", "Pi")
trap(f, "if", "What is the freezing-point depression of the 0.40 mol/kg solution in which the sample was dissolved, if i = 2 and Kf = 1.86 K·kg/mol refer to the reference NaCl solution?", "freezing_point_depression", "dT")
trap(f, "label", "Solution A: 0.50 mol/kg, i = 1. Solution B: Kf = 5.12 K·kg/mol. What is the freezing-point depression of solution A, for which the solvent is unknown?", "freezing_point_depression", "dT")
trap_solved(f, "whose", "What is the osmotic pressure at 298 K of a solution in which the protein is 0.100 M (i = 1), held against a membrane whose rated limit is 2.5 atm?", "osmotic_pressure", "Pi", 1 * 0.100 * Mc * R * 298)
trap(f, "note", "By how much is the freezing point lowered in a solution in which the molality is 0.25 mol/kg (i = 1)? Note: 1.86 K·kg/mol is the Kf of water, but this solvent is cyclohexane.", "freezing_point_depression", "dT")
trap(f, "rarename", "What is the freezing-point depression of a 0.20 mol/kg nonelectrolyte solution (i = 1) in the eutectic melt, beside the tert-butanol for which Kf = 8.37 K·kg/mol?", "freezing_point_depression", "dT")
trap_solved(f, "rarename", "What is the freezing-point depression of a 0.20 mol/kg solution of a nonelectrolyte (i = 1) in tert-butanol, a solvent for which Kf = 8.37 K·kg/mol?", "freezing_point_depression", "dT", 1 * 8.37 * 0.20)
trap_solved(f, "respectively", "Water and benzene have Kb = 0.512 and 2.53 K·kg/mol, respectively. By how much does the boiling point of benzene rise in a 0.50 mol/kg solution of a nonelectrolyte (i = 1), the solution for which the data are given?", "boiling_point_elevation", "dT", 1 * 2.53 * 0.50)
trap(f, "brackets", "What is the osmotic pressure at 298 K of the solution in which the cells are bathed (the glucose stock: 0.100 M, i = 1)?", "osmotic_pressure", "Pi")

f = "dilution"
DF, DV = "dilution_final_concentration", "dilution_volume"
trap(f, "other", "The stock from which the solution was made is 6.0 M. What is the concentration of 25.0 mL of the solution after it is diluted to 500. mL?", DF, "c2")
trap(f, "other", "What volume of the new stock is needed to make 500. mL of 0.100 M HCl? The old bottle from which last year's solutions were made was 12.0 M.", DV, "V1")
trap(f, "changed", "What is the concentration of the solution, made by diluting 25.0 mL of 6.00 M NaOH to 500. mL, to which 10.0 mL of water is then added?", DF, "c2")
trap_solved(f, "changed", "25.0 mL of 6.00 M NaOH is diluted to 500. mL in a large flask, to which 100. mL of water is then added. What is the final concentration in the flask?", DF, "c2", 6.00 * Mc * 25.0 / 600.)
trap(f, "changed", "The volume to which 10.0 mL of 2.00 M HCl was first diluted is 250. mL; half of it is then evaporated. What is the concentration now?", DF, "c2")
trap(f, "realwhich", "From which stock, 6.00 M or 12.0 M, is less volume needed to make 500. mL of 0.100 M HCl?", DV, "V1")
trap(f, "realwhich", "To which volume must 10.0 mL of 2.00 M HCl be diluted to give 0.080 M?", DF, "c2")
trap(f, "embedded", "Decide from which of the two bottles, 6.00 M or 3.00 M NaOH, you would take 25.0 mL to make 500. mL of 0.300 M solution.", DV, "V1")
trap(f, "if", "What is the final concentration when 25.0 mL of the NaOH solution is diluted to 500. mL, the volume to which the flask is filled, if the KOH bottle beside it is 6.00 M?", DF, "c2")
trap(f, "label", "Bottle A: 6.00 M. Bottle B: 25.0 mL taken. What is the concentration after the 25.0 mL from bottle B is diluted to 500. mL in the flask to which it is transferred?", DF, "c2")
trap(f, "whose", "What volume of the acid stock from which the lab solutions are made is needed for 1.00 L of 0.500 M H2SO4, if the base stock is the one whose concentration is 18.0 M?", DV, "V1")
trap(f, "note", "How many mL of stock are needed to prepare 250. mL of 0.300 M solution in the flask into which it is measured? (6.00 M is the concentration of the neighbouring NaCl stock.)", DV, "V1")
trap_solved(f, "rarename", "What is the concentration after 10.0 mL of 2.00 M HCl is diluted to 250. mL in the clean carboy, beside the Winchester bottle from which 6.0 M acid was poured yesterday?", DF, "c2", 2.00 * Mc * 10.0 / 250.)
trap(f, "rarename", "What volume of the stock in the jerrycan is needed for 1.00 L of 0.500 M H2SO4, if the demijohn from which the jerrycan was topped up holds 18.0 M acid?", DV, "V1")
trap_solved(f, "owner-after", "What volume of 12.0 M HCl is needed to make 500. mL of the 0.100 M solution in which the electrodes are stored? 12.0 M is the concentration of the stock.", DV, "V1", 0.100 * 500. * mL / 12.0)
trap_solved(f, "respectively", "Stocks A and B are 6.00 M and 12.0 M, respectively. What volume of stock B, from which the working solution is made, is needed for 500. mL of 0.300 M solution?", DV, "V1", 0.300 * 500. * mL / 12.0)

f = "titration"
TS, TW = "titration_ph_strong_acid_strong_base", "titration_ph_weak_acid_strong_base"
trap(f, "changed", "What volume of 0.100 M NaOH neutralizes 25.0 mL of HCl drawn from the carboy to which water had been added, the carboy's old label reading 0.150 M?", TE, "V_eq")
trap(f, "other", "What is the volume of 0.100 M NaOH at which the equivalence point is reached for 25.0 mL of acid, if the HCl for which the label reads 0.150 M is in another flask?", TE, "V_eq")
trap(f, "other", "What is the pH after 10.0 mL of 0.200 M NaOH is added to 50.0 mL of HCl in the flask beside the 0.100 M HCl from which the blank was made?", TS, "pH")
trap_solved(f, "changed", "What is the pH after 10.0 mL of 0.200 M NaOH is added to 50.0 mL of 0.100 M HCl in a flask to which 50.0 mL of water was first added?", TS, "pH", titration_strong(0.050, 100.0e-3, 0.200, 10.0e-3))
trap_solved(f, "changed", "50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH at the point at which 10.0 mL of base has been added, if half of the acid was spilled beforehand?", TS, "pH", titration_strong(0.100, 25.0e-3, 0.200, 10.0e-3))
trap(f, "realwhich", "For which acid does it take more 0.100 M NaOH to reach the equivalence point: 25.0 mL of 0.150 M HCl or 30.0 mL of 0.120 M HNO3?", TE, "V_eq")
trap(f, "realwhich", "At which volume of added 0.200 M NaOH, 10.0 mL or 20.0 mL, is the pH of 50.0 mL of 0.100 M HCl closer to 7?", TS, "pH")
trap_solved(f, "embedded", "Find out at which volume of 0.100 M NaOH the equivalence point is reached in the titration of 25.0 mL of 0.150 M HCl.", TE, "V_eq", 0.150 * 25.0 / 0.100 * mL)
trap(f, "embedded", "Predict in which of the two flasks the pH is lower after 10.0 mL of 0.200 M NaOH is added: flask A holds 50.0 mL of 0.100 M HCl, flask B 50.0 mL of 0.100 M acetic acid (Ka = 1.8e-5).", TS, "pH")
trap(f, "if", "What volume of 0.100 M NaOH is needed to reach the point at which the 25.0 mL of acid is neutralized, if 0.150 M is the concentration of the base in the other burette?", TE, "V_eq")
trap(f, "label", "Burette: 0.100 M NaOH. Flask 1: 25.0 mL of HCl. Flask 2: 0.150 M HCl. What is the volume of base at which flask 1 reaches the equivalence point?", TE, "V_eq")
trap(f, "brackets", "What is the pH at the point at which 10.0 mL of 0.200 M NaOH has been added to 50.0 mL of a weak acid (Ka = 1.8e-5 is for the indicator)?", TW, "pH")
trap(f, "whose", "What is the pH after 30.0 mL of 0.100 M NaOH has been added to 40.0 mL of a 0.150 M weak acid, titrated beside an acid whose Ka is 6.3e-5, in the flask to which the indicator was added?", TW, "pH")
trap(f, "rarename", "What volume of 0.100 M NaOH, dispensed from the Schellbach burette from which 0.150 M HCl was also dispensed earlier, neutralizes 25.0 mL of the acid in the flask?", TE, "V_eq")
trap_solved(f, "respectively", "Flasks A and B hold 25.0 mL of 0.150 M and 0.120 M HCl, respectively. What volume of 0.100 M NaOH is needed to reach the equivalence point in flask B, the flask in which the indicator was placed?", TE, "V_eq", 0.120 * 25.0 / 0.100 * mL)
trap(f, "when", "What is the pH at the point at which 10.0 mL of base has been added to 50.0 mL of 0.100 M HCl, when the NaOH in the other burette is 0.200 M?", TS, "pH")

f = "cell"
trap(f, "other", "What is ΔG° for a cell reaction with n = 2, if the reference cell with which it is compared has E° = 1.10 V?", "delta_g_from_cell_potential", "dG")
trap(f, "other", "What is the potential at 298 K of a cell with E° = 1.10 V and n = 2 in the beaker in which the other cell's Q = 0.010?", "nernst_potential", "E")
trap(f, "other", "Find K at 298 K for the redox reaction in the half-cell to which the salt bridge is attached, if the neighbouring cell, for which E° = 0.150 V, transfers 3 electrons.", "k_from_cell_potential", "K")
trap(f, "other", "What is the time for which the current must flow to plate 10.0 g of nickel (n = 2), if the cell next door, through which 5.00 A flows, plates copper?", "electrolysis_time", "t")
trap_solved(f, "changed", "What mass of copper (n = 2) is plated by a current of 2.50 A in the cell through which it flows for 1800 s, if the current is halved for the last 900 s?", "electrolysis_mass", "m", (2.50 * 900 + 1.25 * 900) / (2 * F) * MM["Cu"])
trap(f, "changed", "What is the cell potential at 298 K of a cell for which E° = 1.10 V and n = 2, if Q = 0.010 at the moment at which it is switched on and the cell has run for an hour since?", "nernst_potential", "E")
trap(f, "realwhich", "For which cell is ΔG° more negative: cell A (E° = 1.10 V, n = 2) or cell B (E° = 0.80 V, n = 3)?", "delta_g_from_cell_potential", "dG")
trap(f, "realwhich", "In which cell is the equilibrium constant at 298 K larger, A (E° = 0.46 V, n = 2) or B (E° = 0.30 V, n = 3)?", "k_from_cell_potential", "K")
trap(f, "embedded", "Say for which metal, copper or nickel (both n = 2), a 5.00 A current plates 10.0 g sooner.", "electrolysis_time", "t")
trap_solved(f, "open", "At which potential does a cell with E° = 1.10 V and n = 2 operate at 298 K when Q = 0.010?", "nernst_potential", "E", nernst(1.10, 2, 0.010, 298))
trap(f, "if", "What is ΔG° of the cell reaction for which we need the value, if E° = 1.10 V and n = 2 are for the Daniell cell beside it?", "delta_g_from_cell_potential", "dG")
trap(f, "label", "Cell 1: n = 2. Cell 2: E° = 1.10 V. What is ΔG° for cell 1, the cell for which no potential was measured?", "delta_g_from_cell_potential", "dG")
trap(f, "note", "What is K at 298 K for the cell reaction in which 2 electrons are transferred? (0.46 V is the E° of the reference cell, not this one.)", "k_from_cell_potential", "K")
trap(f, "whose", "What mass of copper (n = 2) is plated in the cell through which current flows for 1800 s, beside a cell whose current is 2.50 A?", "electrolysis_mass", "m")
trap_solved(f, "rarename", "What is the potential at 298 K of the cell in the Faraday cage, a cell for which E° = 1.10 V and n = 2, when Q = 0.010?", "nernst_potential", "E", nernst(1.10, 2, 0.010, 298))
trap(f, "rarename", "What is ΔG° for the cell reaction in the glovebox in which the lithium-sulfur reference cell, for which E° = 2.10 V and n = 2, is stored?", "delta_g_from_cell_potential", "dG")
trap_solved(f, "respectively", "Cells A and B have E° = 1.10 V and 0.46 V, respectively, and both transfer 2 electrons. What is ΔG° of cell B, the cell for which the electrodes are new?", "delta_g_from_cell_potential", "dG", -2 * F * 0.46)

f = "photon"
trap(f, "other", "What is the energy of a photon emitted by the lamp, if the filter for which the cut-off wavelength is 500 nm is placed in front of it?", "photon_energy", "E")
trap(f, "other", "What is the energy of a photon of the laser light in the room in which the other laser, at 633 nm, is kept?", "photon_energy", "E")
trap(f, "realwhich", "For which wavelength is the photon energy larger: 400 nm or 700 nm?", "photon_energy", "E")
trap(f, "realwhich", "Of which photon, one at 500 nm or one at 3.0e-19 J, is the energy greater?", "photon_energy", "E")
trap(f, "embedded", "Work out at which wavelength, 500 nm or 650 nm, a photon carries 3.06e-19 J.", "photon_wavelength", "lam")
trap_solved(f, "open", "At which wavelength does a photon carry 4.0e-19 J of energy?", "photon_wavelength", "lam", photon_lam(4.0e-19))
trap(f, "if", "What is the energy of a photon of the light with which the sample is irradiated, if 500 nm is the wavelength of the reference lamp?", "photon_energy", "E")
trap(f, "label", "Lamp A: 500 nm. Lamp B: the one with which the sample is irradiated. What is the energy of a photon from lamp B?", "photon_energy", "E")
trap_solved(f, "changed", "What is the energy of a photon of the 500 nm light with which the sample is irradiated, after its frequency is doubled in the crystal through which it passes?", "photon_energy", "E", photon_E(250e-9))
trap(f, "rarename", "What is the wavelength of a photon emitted by the scintillator in the photomultiplier for which the dynode gap energy is 3.0e-19 J?", "photon_wavelength", "lam")
trap(f, "other", "What is the wavelength at which a hydrogen atom emits light when its electron falls to n = 2 from the level in which the helium ion's electron sits, n = 3?", "hydrogen_transition_wavelength", "lam")
trap(f, "realwhich", "For which transition in hydrogen is the emitted wavelength longer: n = 3 -> 2 or n = 4 -> 2?", "hydrogen_transition_wavelength", "lam")

f = "thermo"
trap(f, "other", "What is ΔG° at 298 K for a reaction for which K is unknown, if the side reaction with which it competes has K = 1.0e5?", "delta_g_from_k", "dG")
trap(f, "other", "What is the equilibrium constant at 298 K of reaction 2, if reaction 1, for which ΔG° = -33.0 kJ/mol, is coupled to it?", "k_from_delta_g", "K")
trap(f, "realwhich", "For which reaction is K larger at 298 K: A (ΔG° = -33.0 kJ/mol) or B (ΔG° = -20.0 kJ/mol)?", "k_from_delta_g", "K")
trap(f, "realwhich", "At which temperature, 298 K or 350 K, is K larger for a reaction with ΔH° = 50.0 kJ/mol and K = 1.8e-5 at 298 K?", "vant_hoff_k2", "K2")
trap(f, "embedded", "Decide for which salt the molar solubility in pure water is greater: CaF2 (Ksp = 3.9e-11) or a salt MX (Ksp = 1.0e-10).", "ksp_molar_solubility", "s")
trap_solved(f, "if", "What is K at 350 K for a reaction for which K = 1.8e-5 at 298 K, if ΔH° = 50.0 kJ/mol for the reverse reaction?", "vant_hoff_k2", "K2", vant_hoff_K2(1.8e-5, 298, 350, -50.0e3))
trap(f, "label", "Reaction 1: K = 1.0e5 at 298 K. Reaction 2: unknown K. What is ΔG° at 298 K for reaction 2?", "delta_g_from_k", "dG")
trap(f, "changed", "What is ΔG at 298 K for a reaction for which ΔG° = -33.0 kJ/mol, after the products are removed from the mixture in which Q was 100?", "delta_g_nonstandard", "dG")
trap(f, "whose", "What is the molar solubility of the salt in the beaker next to CaF2, a salt whose Ksp is 3.9e-11, in which the precipitate formed?", "ksp_molar_solubility", "s")
trap(f, "comma-which", "What is the molar solubility of PbI2 in pure water, in the beaker beside CaF2, which has Ksp = 3.9e-11?", "ksp_molar_solubility", "s")
trap(f, "brackets", "What is the vapor pressure at 50 °C of the liquid in which the sample is dissolved, if it is 23.8 torr at 25 °C (ΔHvap = 43.9 kJ/mol is for water, the other liquid)?", "clausius_clapeyron_pressure", "P2")
trap_solved(f, "respectively", "Reactions A and B have K = 1.0e5 and 1.0e3 at 298 K, respectively. What is ΔG° for reaction B, the reaction for which the catalyst was found?", "delta_g_from_k", "dG", -R * 298 * math.log(1.0e3))
trap_solved(f, "than", "What is the equilibrium constant at 298 K of a reaction for which ΔG° is 5.0 kJ/mol more negative than that of a reaction with ΔG° = -33.0 kJ/mol?", "k_from_delta_g", "K", math.exp(38.0e3 / (R * 298)))
trap(f, "rarename", "What is the Ksp of the mineral in the vug from which the fluorite sample for which the molar solubility is 2.1e-4 M was taken?", "ksp_from_solubility", "Ksp")
trap(f, "note", "What is the enthalpy of vaporization of the liquid in which the solute is dissolved? Note: 100 torr at 300 K and 400 torr at 340 K are the vapor pressures of the solute.", "clausius_clapeyron_enthalpy", "dH")

f = "misc"
trap(f, "other", "What is the concentration of the dye in the 1.00 cm cell in which the absorbance is 0.450, if the other dye, for which ε = 1.25e4 L/(mol·cm), is in the reference cell?", "beer_lambert_concentration", "c")
trap(f, "other", "What is the molar mass of a gas of which 1.00 g is collected, if the flask in which the previous sample was kept held 0.500 L at 1.00 atm and 300 K?", "molar_mass_from_gas_sample", "M")
trap(f, "other", "What is the molar mass of the gas in the bulb at 1.00 atm and 273 K, if the gas for which the density is 1.25 g/L is in the other bulb?", "molar_mass_from_gas_density", "M")
trap(f, "realwhich", "Of which gas, N2 or CO2, is the rms speed at 300 K higher?", "rms_speed", "u_rms")
trap(f, "realwhich", "In which solution is [H3O+] higher: one for which pH = 3.20 or one for which pH = 4.10?", "hydronium_from_ph", "h")
trap(f, "embedded", "Figure out for which gas the density at 1.00 atm and 298 K is greater, CO2 or N2.", "gas_density", "rho")
trap_solved(f, "open", "At which speed, on a root-mean-square basis, do N2 molecules move at 300 K?", "rms_speed", "u_rms", math.sqrt(3 * R * 300 / MM["N2"]))
trap(f, "label", "Solution 1: 5.85 g of NaCl. Solution 2: 250. mL. What is the molarity of solution 1, the solution in which the crystals were dissolved?", "molarity_from_mass", "c")
trap_solved(f, "whose", "What mass of NaCl is needed to prepare 250 mL of a solution in which [NaCl] equals the molarity of a KCl solution whose concentration is 0.100 M?", "solute_mass_for_solution", "m", 0.100 * Mc * 250 * mL * MM["NaCl"])
trap(f, "changed", "What is the molarity of a solution in which 5.85 g of NaCl is dissolved to make 250. mL, after the flask from which 50.0 mL was poured off is topped up with water to 500. mL?", "molarity_from_mass", "c")
trap(f, "rarename", "What is the partial pressure of O2 in the hyperbaric chamber, if the scuba cylinder from which it was filled holds a gas in which x(O2) = 0.32 at 200 atm?", "partial_pressure", "p")
trap(f, "note", "What is the pH of the solution in which the electrode is stored? (1.0e-4 M is the [OH-] of the rinse water.)", "ph_from_hydroxide", "pH")
trap(f, "other", "What is Ka of a weak acid of which a 0.10 M solution is made, if the buffer in which the electrode was calibrated has pH 2.87?", "ka_from_ph", "Ka")


def main():
    out = os.environ["BLIND_WHICH_RAW"]
    qs = set()
    for r in ROWS:
        assert r["q"] not in qs, r["q"]
        qs.add(r["q"])
        if r["outcome"] == "SOLVED":
            assert r["key"] and r["output"] and math.isfinite(r["value"]), r
        assert ("-solved" in r["group"]) == (r["group"].startswith("trap:") and r["outcome"] == "SOLVED") \
            or r["group"].startswith("plain:"), r
    with open(out, "w", encoding="utf-8") as fo:
        for r in ROWS:
            fo.write(json.dumps(r, ensure_ascii=False) + "\n")
    n_plain = sum(r["group"].startswith("plain:") for r in ROWS)
    n_solved = sum(r["group"].endswith("-solved") for r in ROWS)
    print(f"{len(ROWS)} rows -> {out}: plain {n_plain}, traps {len(ROWS) - n_plain} "
          f"(of which -solved {n_solved})")


if __name__ == "__main__":
    main()
