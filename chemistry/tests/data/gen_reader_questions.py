"""Writes reader_questions.jsonl: questions in words, written for the question reader's review, each
with the capability that answers it, the asked output, the inputs it states (in SI) and the value
CPython computes for that output with the procedures' reference renderings.

Each line is {"q", "key", "output", "value", "outcome"}. "outcome" is what the reader answers today:
SOLVED, or NEEDS_INPUT where the question is not read completely (a value it cannot place, a word it
does not know); a reading must never be SOLVED with another capability or another value. The
questions write units as textbooks do: rate constants with exponents (M^-1 s^-1, s-1, L mol^-1 s^-1,
L·mol⁻¹·s⁻¹, s⁻¹, min^-1), pressures in torr, kPa, mmHg and bar, molar concentrations as M and
mol/L, and numbers with a closing decimal point ("300. K").

Usage: python3 gen_reader_questions.py (from this folder), after setting the outcomes below.
"""
import json
import math

import gen_amounts_concentrations_gases_values as amounts
import gen_composition_limiting_ksp_kp_ka_values as composition
import gen_energy_gases_kinetics_structure_values as energy
import gen_energy_k_gas_laws_hydrogen_thermo_values as energy_k
import gen_gas_density_first_order_ice_electrolysis_dilution_values as first_order
import gen_rate_laws_acids_photons_values as rate_laws
import gen_yield_enthalpy_solutions_gases_values as solutions

TORR = 101325.0 / 760.0
MMHG = 133.322387415
ATM = 101325.0
M = 1000.0     # mol/L in mol/m^3
L = 1e-3       # L in m^3
mL = 1e-6
MIN = 60.0


def reference(key, inputs):
    """The outputs of one capability for SI inputs, from the table generators' renderings."""
    for module in (amounts, composition, energy, energy_k, first_order, solutions):
        if key in module.CAPABILITIES:
            fn, order, _check = module.CAPABILITIES[key]
            return fn(*[inputs[s] for s in order])
    fn, order = rate_laws.ORDER[key]
    return fn(*[inputs[s] for s in order])


S, N = "SOLVED", "NEEDS_INPUT"

# (question, capability, output, inputs in SI, outcome)
QUESTIONS = [
    # Rate constants written with unit exponents, in several kinetics capabilities.
    ("What is the half-life of a first-order reaction with k = 0.050 s^-1?", "first_order_half_life", "t_half",
     {"k": 0.050}, S),
    ("What is the half-life of a first-order reaction with k = 0.050 s-1?", "first_order_half_life", "t_half",
     {"k": 0.050}, S),
    ("What is the half-life of a first-order reaction with k = 0.050 s\u207b\u00b9?", "first_order_half_life", "t_half",
     {"k": 0.050}, S),
    ("What is the half-life of a first-order reaction with k = 0.050 min^-1?", "first_order_half_life", "t_half",
     {"k": 0.050 / MIN}, S),
    ("What is the half-life of a first-order reaction with k = 0.050 min-1?", "first_order_half_life", "t_half",
     {"k": 0.050 / MIN}, S),
    ("What is the half-life of a first-order reaction with k = 0.050 min\u207b\u00b9?", "first_order_half_life",
     "t_half", {"k": 0.050 / MIN}, S),
    ("What is the half-life of a first-order reaction whose rate constant is 3.5e-4 s^-1?", "first_order_half_life",
     "t_half", {"k": 3.5e-4}, S),
    ("What is the half-life of a first-order reaction whose rate constant is 0.12 h^-1?", "first_order_half_life",
     "t_half", {"k": 0.12 / 3600.0}, S),
    ("A first-order reaction has k = 0.020 s^-1. If A0 = 0.50 M, what is the concentration after t = 30 s?",
     "first_order_concentration", "A", {"A0": 0.50 * M, "k": 0.020, "t": 30.0}, S),
    ("A first-order reaction has k = 0.020 s-1. If A0 = 0.50 M, what is the concentration after t = 30 s?",
     "first_order_concentration", "A", {"A0": 0.50 * M, "k": 0.020, "t": 30.0}, S),
    ("A first-order reaction has k = 1.2 min^-1. If A0 = 0.50 M, what is the concentration after t = 30 s?",
     "first_order_concentration", "A", {"A0": 0.50 * M, "k": 1.2 / MIN, "t": 30.0}, S),
    ("A first-order reaction has k = 0.020 s\u207b\u00b9. If A0 = 0.50 M, what is the concentration after t = 30 s?",
     "first_order_concentration", "A", {"A0": 0.50 * M, "k": 0.020, "t": 30.0}, S),
    ("For a first-order reaction with k = 0.010 s^-1, A0 = 1.0 M and A = 0.25 M, how long does it take?",
     "first_order_time", "t", {"A0": 1.0 * M, "A": 0.25 * M, "k": 0.010}, N),
    ("k = 0.50 M^-1 s^-1, A0 = 0.20 M and t = 30 s. What is the concentration in this second-order reaction?",
     "second_order_concentration", "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0}, N),
    ("k = 0.50 M-1 s-1, A0 = 0.20 M and t = 30 s. What is the concentration in this second-order reaction?",
     "second_order_concentration", "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0}, N),
    ("k = 0.50 L mol^-1 s^-1, A0 = 0.20 M and t = 30 s. What is the concentration in this second-order reaction?",
     "second_order_concentration", "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0}, N),
    ("k = 0.50 L mol-1 s-1, A0 = 0.20 M and t = 30 s. What is the concentration in this second-order reaction?",
     "second_order_concentration", "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0}, N),
    ("k = 0.50 L\u00b7mol\u207b\u00b9\u00b7s\u207b\u00b9, A0 = 0.20 M and t = 30 s. What is the concentration in this "
     "second-order reaction?", "second_order_concentration", "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0}, N),
    ("k = 30 M^-1 min^-1, A0 = 0.20 M and t = 30 s. What is the concentration in this second-order reaction?",
     "second_order_concentration", "A", {"A0": 0.20 * M, "k": 30.0 / M / MIN, "t": 30.0}, N),
    ("A second-order reaction has k = 0.50 M^-1 s^-1. If [A]0 = 0.20 M, what is the concentration after 30 s?",
     "second_order_concentration", "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0}, S),
    ("A second-order reaction has k = 0.50 M-1 s-1. If [A]0 = 0.20 M, what is the concentration after 30 s?",
     "second_order_concentration", "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0}, N),
    ("k = 2.0e-3 M s^-1, A0 = 0.50 M and t = 100 s. What is the concentration in this zero-order reaction?",
     "zero_order_concentration", "A", {"A0": 0.50 * M, "k": 2.0e-3 * M, "t": 100.0}, N),
    ("k = 2.0e-3 mol L^-1 s^-1, A0 = 0.50 M and t = 100 s. What is the concentration in this zero-order reaction?",
     "zero_order_concentration", "A", {"A0": 0.50 * M, "k": 2.0e-3 * M, "t": 100.0}, N),
    ("k = 2.0e-3 M/s, A0 = 0.50 M and t = 100 s. What is the concentration in this zero-order reaction?",
     "zero_order_concentration", "A", {"A0": 0.50 * M, "k": 2.0e-3 * M, "t": 100.0}, N),
    ("For A -> B -> C with k1 = 0.10 s^-1, k2 = 0.050 s^-1 and [A]0 = 1.0 M, what is the concentration of the "
     "intermediate B after 10 s?", "consecutive_first_order", "B", {"A0": 1.0 * M, "k1": 0.10, "k2": 0.050, "t": 10.0},
     S),
    ("For A -> B -> C with k1 = 0.10 s-1, k2 = 0.050 s-1, A0 = 1.0 M and t = 10 s, what is the concentration of "
     "the intermediate B?", "consecutive_first_order", "B", {"A0": 1.0 * M, "k1": 0.10, "k2": 0.050, "t": 10.0}, S),
    ("For A -> B -> C with k1 = 6.0 min^-1, k2 = 3.0 min^-1, A0 = 1.0 M and t = 10 s, what is the concentration of "
     "the intermediate B?", "consecutive_first_order", "B", {"A0": 1.0 * M, "k1": 0.10, "k2": 0.050, "t": 10.0}, S),
    ("For A -> B -> C with k1 = 0.10 s\u207b\u00b9, k2 = 0.050 s\u207b\u00b9, A0 = 1.0 M and t = 10 s, what is the "
     "concentration of the intermediate B?", "consecutive_first_order", "B",
     {"A0": 1.0 * M, "k1": 0.10, "k2": 0.050, "t": 10.0}, S),
    ("A reaction has k1 = 0.050 M^-1 s^-1 at T1 = 298 K and k2 = 0.20 M^-1 s^-1 at T2 = 318 K. What is the "
     "activation energy?", "activation_energy", "Ea", {"k1": 0.050, "T1": 298.0, "k2": 0.20, "T2": 318.0}, S),
    ("A reaction has k1 = 0.050 M-1 s-1 at T1 = 298 K and k2 = 0.20 M-1 s-1 at T2 = 318 K. What is the "
     "activation energy?", "activation_energy", "Ea", {"k1": 0.050, "T1": 298.0, "k2": 0.20, "T2": 318.0}, S),
    ("A reaction has k1 = 0.050 L mol^-1 s^-1 at T1 = 298 K and k2 = 0.20 L mol^-1 s^-1 at T2 = 318 K. What is "
     "the activation energy?", "activation_energy", "Ea", {"k1": 0.050, "T1": 298.0, "k2": 0.20, "T2": 318.0}, S),
    ("A reaction has k1 = 0.050 s\u207b\u00b9 at T1 = 298 K and k2 = 0.20 s\u207b\u00b9 at T2 = 318 K. What is the "
     "activation energy?", "activation_energy", "Ea", {"k1": 0.050, "T1": 298.0, "k2": 0.20, "T2": 318.0}, S),
    ("k1 = 1.0e-3 s^-1 at T1 = 300 K and k2 = 5.0e-3 s^-1 at T2 = 320 K. What is the activation energy?",
     "activation_energy", "Ea", {"k1": 1.0e-3, "T1": 300.0, "k2": 5.0e-3, "T2": 320.0}, S),
    ("k1 = 1.0e-3 and k2 = 5.0e-3 at T1 = 300 K and T2 = 320 K. What is the activation energy?",
     "activation_energy", "Ea", {"k1": 1.0e-3, "T1": 300.0, "k2": 5.0e-3, "T2": 320.0}, S),
    ("k1 = 0.050 M^-1 s^-1, T1 = 298 K, T2 = 318 K and the activation energy is 52 kJ/mol. Find the rate "
     "constant at T2.", "arrhenius_k2", "k2", {"k1": 0.050, "T1": 298.0, "T2": 318.0, "Ea": 52000.0}, S),
    ("k1 = 0.050 M-1 s-1, T1 = 298 K, T2 = 318 K and Ea = 52 kJ/mol. Find the rate constant at T2.",
     "arrhenius_k2", "k2", {"k1": 0.050, "T1": 298.0, "T2": 318.0, "Ea": 52000.0}, S),
    ("k1 = 0.050 s\u207b\u00b9, T1 = 298 K, T2 = 318 K and Ea = 52 kJ/mol. Find the rate constant at T2.",
     "arrhenius_k2", "k2", {"k1": 0.050, "T1": 298.0, "T2": 318.0, "Ea": 52000.0}, S),
    ("A reaction has a pre-exponential factor of 1.0e13 s^-1 and Ea = 100 kJ/mol. What is the rate constant at "
     "500 K?", "arrhenius_rate_constant", "k", {"A": 1.0e13, "Ea": 100000.0, "T": 500.0}, S),
    ("A reaction has a pre-exponential factor of 1.0e13 s-1 and Ea = 100 kJ/mol. What is the rate constant at "
     "T = 500 K?", "arrhenius_rate_constant", "k", {"A": 1.0e13, "Ea": 100000.0, "T": 500.0}, N),
    ("c1 = 0.10 M, r1 = 2.0e-3 M s^-1, c2 = 0.20 M, r2 = 8.0e-3 M s^-1. What is the order with respect to A?",
     "reaction_order_from_rates", "order", {"c1": 0.10 * M, "r1": 2.0, "c2": 0.20 * M, "r2": 8.0}, S),
    ("c1 = 0.10 M, r1 = 2.0e-3 mol L^-1 s^-1, c2 = 0.20 M, r2 = 8.0e-3 mol L^-1 s^-1. What is the order with "
     "respect to A?", "reaction_order_from_rates", "order", {"c1": 0.10 * M, "r1": 2.0, "c2": 0.20 * M, "r2": 8.0}, S),
    # Units after the question verb: pressures, molar concentrations.
    ("The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of 760 torr?",
     "partial_pressure", "p", {"x": 0.21, "P_total": 760 * TORR}, S),
    ("The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of 101.3 kPa?",
     "partial_pressure", "p", {"x": 0.21, "P_total": 101300.0}, S),
    ("The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of 760 mmHg?",
     "partial_pressure", "p", {"x": 0.21, "P_total": 760 * MMHG}, S),
    ("The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of 1.013 bar?",
     "partial_pressure", "p", {"x": 0.21, "P_total": 101300.0}, S),
    ("The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of 1.00 atm?",
     "partial_pressure", "p", {"x": 0.21, "P_total": ATM}, S),
    ("The mole fraction of N2 is 0.78. What is its partial pressure at a total pressure of 740 Torr?",
     "partial_pressure", "p", {"x": 0.78, "P_total": 740 * TORR}, S),
    ("The mole fraction of CO2 is 0.040. Find its partial pressure at a total pressure of 250 kPa.",
     "partial_pressure", "p", {"x": 0.040, "P_total": 250000.0}, S),
    # "0.025 mol/L acetic acid": the acid's name before "acid" links the value to its name.
    ("What is the pH of a 0.025 mol/L acetic acid solution (Ka = 1.8e-5)?", "ph_weak_acid", "pH",
     {"Ka": 1.8e-5, "c": 0.025 * M}, S),
    ("What is the pH of a 0.025 M acetic acid solution (Ka = 1.8e-5)?", "ph_weak_acid", "pH",
     {"Ka": 1.8e-5, "c": 0.025 * M}, S),
    ("What is the pH of a 0.10 mol/L acetic acid solution (Ka = 1.8e-5)?", "ph_weak_acid", "pH",
     {"Ka": 1.8e-5, "c": 0.10 * M}, S),
    ("Ka = 1.8e-5 and the acid concentration is 0.10 mol/L. What is the hydronium ion concentration of this weak "
     "acid?", "ph_weak_acid", "h", {"Ka": 1.8e-5, "c": 0.10 * M}, S),
    ("Ka = 1.8e-5 and the acid concentration is 0.10 M. What is the hydronium ion concentration of this weak "
     "acid?", "ph_weak_acid", "h", {"Ka": 1.8e-5, "c": 0.10 * M}, S),
    ("Ka = 1.8e-5 and the acid concentration is 100 mM. What is the hydronium ion concentration of this weak "
     "acid?", "ph_weak_acid", "h", {"Ka": 1.8e-5, "c": 0.10 * M}, S),
    ("P1 = 760 torr, V1 = 5.0 L, P2 = 1900 torr. Find the final volume (constant temperature).",
     "boyle_final_volume", "V2", {"P1": 760 * TORR, "V1": 5.0 * L, "P2": 1900 * TORR}, S),
    ("P1 = 100 kPa, V1 = 5.0 L, P2 = 2.5 bar. Find the final volume (constant temperature).",
     "boyle_final_volume", "V2", {"P1": 100000.0, "V1": 5.0 * L, "P2": 250000.0}, S),
    ("P1 = 760 mmHg, V1 = 5.0 L, P2 = 1520 mmHg. Find the final volume (constant temperature).",
     "boyle_final_volume", "V2", {"P1": 760 * MMHG, "V1": 5.0 * L, "P2": 1520 * MMHG}, S),
    ("A gas occupies V1 = 2.0 L at P1 = 740 torr. What volume does it occupy at P2 = 1.5 atm?",
     "boyle_final_volume", "V2", {"P1": 740 * TORR, "V1": 2.0 * L, "P2": 1.5 * ATM}, S),
    ("P1 = 100 torr at T1 = 300 K and P2 = 400 torr at T2 = 340 K. What is the enthalpy of vaporization?",
     "clausius_clapeyron_enthalpy", "dH", {"P1": 100 * TORR, "T1": 300.0, "P2": 400 * TORR, "T2": 340.0}, S),
    ("P1 = 13.3 kPa at T1 = 300 K and P2 = 53.3 kPa at T2 = 340 K. What is the enthalpy of vaporization?",
     "clausius_clapeyron_enthalpy", "dH", {"P1": 13300.0, "T1": 300.0, "P2": 53300.0, "T2": 340.0}, S),
    ("How many moles of gas are in V = 10.0 L at P = 750 torr and T = 298 K?", "ideal_gas_moles", "n",
     {"P": 750 * TORR, "V": 10.0 * L, "T": 298.0}, S),
    ("How many moles of gas are in V = 10.0 L at P = 99.5 kPa and T = 298 K?", "ideal_gas_moles", "n",
     {"P": 99500.0, "V": 10.0 * L, "T": 298.0}, S),
    ("How many moles of gas are in V = 10.0 L at P = 750 mmHg and T = 25 \u00b0C?", "ideal_gas_moles", "n",
     {"P": 750 * MMHG, "V": 10.0 * L, "T": 298.15}, S),
    ("What pressure do n = 2.0 mol of gas exert in V = 10.0 L at T = 300 K?", "ideal_gas_pressure", "P",
     {"n": 2.0, "V": 10.0 * L, "T": 300.0}, S),
    ("What volume do n = 2.0 mol of gas occupy at P = 1.0 bar and T = 300 K?", "ideal_gas_volume", "V",
     {"n": 2.0, "P": 100000.0, "T": 300.0}, S),
    ("What volume do n = 2.0 mol of gas occupy at P = 750 torr and T = 300 K?", "ideal_gas_volume", "V",
     {"n": 2.0, "P": 750 * TORR, "T": 300.0}, S),
    ("What is the temperature of n = 2.0 mol of gas in V = 10.0 L at P = 500 kPa?", "ideal_gas_temperature", "T",
     {"P": 500000.0, "V": 10.0 * L, "n": 2.0}, S),
    ("P1 = 100 kPa, V1 = 10 L, T1 = 300 K, V2 = 5 L, T2 = 330 K. What is the final pressure?",
     "combined_gas_final_pressure", "P2", {"P1": 100000.0, "V1": 10 * L, "T1": 300.0, "V2": 5 * L, "T2": 330.0}, S),
    ("P1 = 750 torr, V1 = 10 L, T1 = 300 K, V2 = 5 L, T2 = 330 K. What is the final pressure?",
     "combined_gas_final_pressure", "P2", {"P1": 750 * TORR, "V1": 10 * L, "T1": 300.0, "V2": 5 * L, "T2": 330.0}, S),
    ("P1 = 1.0 bar, V1 = 10 L, T1 = 300 K, P2 = 2.0 bar, T2 = 330 K. What is the final volume?",
     "combined_gas_final_volume", "V2", {"P1": 1e5, "V1": 10 * L, "T1": 300.0, "P2": 2e5, "T2": 330.0}, S),
    ("P1 = 1.0 atm and T1 = 300 K. The gas is heated to T2 = 450 K at constant volume. What is the final "
     "pressure?", "gay_lussac_final_pressure", "P2", {"P1": ATM, "T1": 300.0, "T2": 450.0}, S),
    ("P1 = 760 torr and T1 = 300 K. The gas is heated to T2 = 450 K at constant volume. What is the final "
     "pressure?", "gay_lussac_final_pressure", "P2", {"P1": 760 * TORR, "T1": 300.0, "T2": 450.0}, S),
    # A unit after a closing decimal point: at the end, before a comma and before "and".
    ("T1 = 300. K and T2 = 350. K. V1 = 2.0 L. What is the final volume at constant pressure?",
     "charles_final_volume", "V2", {"V1": 2.0 * L, "T1": 300.0, "T2": 350.0}, S),
    ("V1 = 2.0 L, T1 = 300. K, T2 = 350. K. What is the final volume at constant pressure?",
     "charles_final_volume", "V2", {"V1": 2.0 * L, "T1": 300.0, "T2": 350.0}, S),
    ("V1 = 2.0 L at T1 = 300. K and T2 = 450. K. What is the final volume at constant pressure?",
     "charles_final_volume", "V2", {"V1": 2.0 * L, "T1": 300.0, "T2": 450.0}, S),
    ("25.0 mL of 6.00 M NaOH is diluted to 500. mL. What is the new concentration?",
     "dilution_final_concentration", "c2", {"c1": 6.00 * M, "V1": 25.0 * mL, "V2": 500.0 * mL}, S),
    # "the volume is noted": a recording verb, a harmless kind of word.
    ("c1 = 6.00 M and V1 = 25.0 mL are diluted to V2 = 500. mL and the volume is noted. What is the new "
     "concentration?", "dilution_final_concentration", "c2", {"c1": 6.00 * M, "V1": 25.0 * mL, "V2": 500.0 * mL}, S),
    ("5.85 g of NaCl is dissolved in water to make 250. mL of solution. What is the molarity?",
     "molarity_from_mass", "c", {"formula": "NaCl", "m": 5.85e-3, "V": 250.0 * mL}, S),
    ("How many moles of CaCO3 are in a 250. g sample of CaCO3?", "moles_from_mass", "n",
     {"formula": "CaCO3", "m": 0.250}, S),
    ("P1 = 200. kPa and V1 = 3.0 L, P2 = 100. kPa. Find the final volume (constant temperature).",
     "boyle_final_volume", "V2", {"P1": 200000.0, "V1": 3.0 * L, "P2": 100000.0}, S),
    ("m = 50.0 g of water is warmed from T1 = 20. \u00b0C and T2 = 80. \u00b0C with c = 4.184 J/(g\u00b7K). How much "
     "heat is needed?", "calorimetry_heat", "q", {"m": 0.050, "c": 4184.0, "T1": 293.15, "T2": 353.15}, S),
    # Other capabilities, written plainly.
    ("What is the pH of a solution with [H3O+] = 1.0e-3 M?", "ph_from_hydronium", "pH", {"h": 1.0}, S),
    ("What is the pH of a solution with [OH-] = 1.0e-4 M?", "ph_from_hydroxide", "pH", {"oh": 0.1}, S),
    ("What is the pH of 0.010 M HCl?", "ph_strong_acid", "pH", {"c": 10.0}, S),
    ("What is the pH of a 0.10 M ammonia solution (Kb = 1.8e-5)?", "ph_weak_base", "pH",
     {"Kb": 1.8e-5, "c": 100.0}, S),
    ("Find the pH of a buffer with [HA] = 0.20 M, [A-] = 0.10 M and Ka = 1.8e-5.", "buffer_ph", "pH",
     {"Ka": 1.8e-5, "c_base": 100.0, "c_acid": 200.0}, S),
    ("What is the molar solubility of CaF2 in 0.10 M NaF (Ksp = 3.9e-11)?", "common_ion_solubility", "s",
     {"Ksp": 3.9e-11, "x": 1, "y": 2, "c_common": 100.0, "common": "anion"}, S),
    ("What volume of 12.0 M HCl is needed to make 500. mL of 0.100 M HCl?", "dilution_volume", "V1",
     {"c1": 12.0 * M, "c2": 0.100 * M, "V2": 500.0 * mL}, S),
    ("What volume of 12.0 mol/L HCl is needed to make 500. mL of 0.100 mol/L HCl?", "dilution_volume", "V1",
     {"c1": 12.0 * M, "c2": 0.100 * M, "V2": 500.0 * mL}, N),
    ("What is the wavelength of a photon with an energy of 3.0e-19 J?", "photon_wavelength", "lam",
     {"E": 3.0e-19}, S),
    ("What is the energy of a photon with a wavelength of lam = 500 nm?", "photon_energy", "E", {"lam": 500e-9}, S),
    ("A cell has E\u00b0 = 1.10 V and n = 2. What is \u0394G\u00b0?", "delta_g_from_cell_potential", "dG",
     {"n": 2, "E": 1.10}, S),
    ("For this cell n = 2. T = 298 K and E = 0.46 V. What is the equilibrium constant?", "k_from_cell_potential",
     "lnK", {"n": 2, "E": 0.46, "T": 298.0}, S),
    ("\u0394G\u00b0 = -33.0 kJ/mol, T = 298 K and Q = 100. What is \u0394G?", "delta_g_nonstandard", "dG",
     {"dG0": -33000.0, "T": 298.0, "Q": 100.0}, S),
    ("For \u0394H = 178 kJ/mol and \u0394S = 161 J/(mol\u00b7K), above what temperature is the reaction "
     "spontaneous?", "crossover_temperature", "T", {"dH": 178000.0, "dS": 161.0}, S),
    ("Water has a vapor pressure of 23.8 torr at 25 \u00b0C and \u0394Hvap = 43.9 kJ/mol. What is its vapor pressure "
     "at 50 \u00b0C?", "clausius_clapeyron_pressure", "P2",
     {"P1": 23.8 * TORR, "T1": 298.15, "T2": 323.15, "dH": 43900.0}, S),
    ("Water has a vapor pressure of 3.17 kPa at 25 \u00b0C and \u0394Hvap = 43.9 kJ/mol. What is its vapor pressure "
     "at 50 \u00b0C?", "clausius_clapeyron_pressure", "P2",
     {"P1": 3170.0, "T1": 298.15, "T2": 323.15, "dH": 43900.0}, N),
    ("The equilibrium constant of a reaction is 1.8e-5 at 298 K and \u0394H\u00b0 = 50.0 kJ/mol. What is K at "
     "350 K?", "vant_hoff_k2", "lnK2", {"K1": 1.8e-5, "T1": 298.0, "T2": 350.0, "dH": 50000.0}, S),
    ("What is the osmotic pressure of a 0.10 M solution with i = 1 at T = 298 K?", "osmotic_pressure", "Pi",
     {"i": 1.0, "c": 100.0, "T": 298.0}, S),
    ("What is the osmotic pressure of a 0.10 mol/L solution with i = 1 at T = 298 K?", "osmotic_pressure", "Pi",
     {"i": 1.0, "c": 100.0, "T": 298.0}, S),
    ("A solution of 1.00 g of a protein (i = 1) in 100. mL has an osmotic pressure of 2.50 torr at 298.15 K. "
     "What is the molar mass of the protein?", "molar_mass_from_osmotic_pressure", "M",
     {"m": 1.0e-3, "V": 100.0 * mL, "Pi": 2.50 * TORR, "T": 298.15, "i": 1.0}, S),
    ("A solution of 1.00 g of a protein (i = 1) in 100. mL has an osmotic pressure of 0.333 kPa at 298.15 K. "
     "What is the molar mass of the protein?", "molar_mass_from_osmotic_pressure", "M",
     {"m": 1.0e-3, "V": 100.0 * mL, "Pi": 333.0, "T": 298.15, "i": 1.0}, S),
    ("What is the absorbance of a 2.0e-5 M solution with molar absorptivity 15000 L mol^-1 cm^-1 in a 1.00 cm "
     "cell?", "beer_lambert_absorbance", "A", {"eps": 1500.0, "l": 0.01, "c": 0.02}, S),
    ("A 1.00 cm cell holds a 2.0e-5 M solution with molar absorptivity 15000 L/(mol\u00b7cm). What is the "
     "absorbance?", "beer_lambert_absorbance", "A", {"eps": 1500.0, "l": 0.01, "c": 0.02}, S),
    ("A 1.00 cm cell holds a 2.0e-5 M solution with molar absorptivity 15000 L\u00b7mol\u207b\u00b9\u00b7cm\u207b\u00b9. "
     "What is the absorbance?", "beer_lambert_absorbance", "A", {"eps": 1500.0, "l": 0.01, "c": 0.02}, S),
    ("A solution has an absorbance of 0.450 in a 1.00 cm cell; \u03b5 = 1.25e4 L/(mol\u00b7cm). What is its "
     "concentration?", "beer_lambert_concentration", "c", {"A": 0.450, "eps": 1250.0, "l": 0.01}, S),
    ("A solution has an absorbance of 0.450 in a 1.00 cm cell; \u03b5 = 1.25e4 L mol^-1 cm^-1. What is its "
     "concentration?", "beer_lambert_concentration", "c", {"A": 0.450, "eps": 1250.0, "l": 0.01}, N),
    ("A solution has an absorbance of 0.450 in a 1.00 cm cell; \u03b5 = 1.25e4 L mol-1 cm-1. What is its "
     "concentration?", "beer_lambert_concentration", "c", {"A": 0.450, "eps": 1250.0, "l": 0.01}, N),
    ("By how much does the boiling point of water rise in a 0.50 mol/kg solution of a nonelectrolyte (i = 1.0, "
     "Kb = 0.512 K\u00b7kg/mol)?", "boiling_point_elevation", "dT", {"i": 1.0, "K": 0.512, "b": 0.50}, S),
    ("By how much does the boiling point of water rise in a 0.50 mol/kg solution of a nonelectrolyte (i = 1.0, "
     "Kb = 0.512 K kg mol^-1)?", "boiling_point_elevation", "dT", {"i": 1.0, "K": 0.512, "b": 0.50}, N),
    ("By how much does the boiling point of water rise in a 0.50 mol kg^-1 solution of a nonelectrolyte (i = 1.0, "
     "Kb = 0.512 K\u00b7kg/mol)?", "boiling_point_elevation", "dT", {"i": 1.0, "K": 0.512, "b": 0.50}, N),
    ("What is the freezing-point depression of a 0.20 mol/kg solution with i = 2 and Kf = 1.86 K kg/mol?",
     "freezing_point_depression", "dT", {"i": 2.0, "K": 1.86, "b": 0.20}, N),
    ("How much heat is needed to warm 50.0 g of water from 20.0 \u00b0C to 80.0 \u00b0C (c = 4.184 J/(g\u00b7\u00b0C))?",
     "calorimetry_heat", "q", {"m": 0.050, "c": 4184.0, "T1": 293.15, "T2": 353.15}, S),
    ("How much heat is needed to warm 50.0 g of water from 20.0 \u00b0C to 80.0 \u00b0C (c = 4.184 J g^-1 K^-1)?",
     "calorimetry_heat", "q", {"m": 0.050, "c": 4184.0, "T1": 293.15, "T2": 353.15}, S),
    ("How much heat is needed to warm 50.0 g of water from 20.0 \u00b0C to 80.0 \u00b0C (c = 4.184 J g-1 K-1)?",
     "calorimetry_heat", "q", {"m": 0.050, "c": 4184.0, "T1": 293.15, "T2": 353.15}, S),
    ("Using the van der Waals equation, find the pressure of 2.00 mol of CO2 in 5.00 L at 300 K (a = 3.640 "
     "L^2\u00b7atm/mol^2, b = 0.04267 L/mol).", "van_der_waals_pressure", "P",
     {"n": 2.0, "V": 5.0 * L, "T": 300.0, "a": 3.640 * L * L * ATM, "b": 0.04267 * L}, S),
    ("What is the van der Waals pressure of 1.00 mol of N2 in 1.00 L at 273 K with a = 1.370 L^2 bar/mol^2 and "
     "b = 0.0387 L/mol?", "van_der_waals_pressure", "P",
     {"n": 1.0, "V": 1.0 * L, "T": 273.0, "a": 1.370 * L * L * 1e5, "b": 0.0387 * L}, S),
    ("What is the van der Waals pressure of 1.00 mol of N2 in 1.00 L at 273 K with a = 1.370 L^2 bar mol^-2 and "
     "b = 0.0387 L mol^-1?", "van_der_waals_pressure", "P",
     {"n": 1.0, "V": 1.0 * L, "T": 273.0, "a": 1.370 * L * L * 1e5, "b": 0.0387 * L}, S),
    ("n = 1.00 mol, V = 1.00 L, T = 273 K, a = 1.370 L^2 bar mol^-2 and b = 0.0387 L mol^-1. What is the van der "
     "Waals pressure?", "van_der_waals_pressure", "P",
     {"n": 1.0, "V": 1.0 * L, "T": 273.0, "a": 1.370 * L * L * 1e5, "b": 0.0387 * L}, S),
    ("n = 1.00 mol, V = 1.00 L, T = 273 K, a = 1.370 L^2 atm mol^-2 and b = 0.0387 L mol-1. What is the van der "
     "Waals pressure?", "van_der_waals_pressure", "P",
     {"n": 1.0, "V": 1.0 * L, "T": 273.0, "a": 1.370 * L * L * ATM, "b": 0.0387 * L}, S),
    ("The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of 1.00 atm and "
     "what is the ratio to N2?", "partial_pressure", "p", {"x": 0.21, "P_total": ATM}, N),
    ("What is the ratio of the partial pressure of O2 at 760 torr if the mole fraction is 0.21?",
     "partial_pressure", "p", {"x": 0.21, "P_total": 760 * TORR}, N),
    ("What is the partial pressure divided by 2 at a total pressure of 760 torr with x = 0.21?",
     "partial_pressure", "p", {"x": 0.21, "P_total": 760 * TORR}, N),
    ("Find the pH of 0.25 M sodium fluoride if Ka of HF is 6.8e-4.", "ph_salt_of_weak_acid", "pH",
     {"Ka": 6.8e-4, "c": 250.0}, S),
    ("Find the pH of 0.25 mol/L sodium fluoride if Ka of HF is 6.8e-4.", "ph_salt_of_weak_acid", "pH",
     {"Ka": 6.8e-4, "c": 250.0}, S),
    ("What is the pH of 0.10 M carbonic acid (Ka1 = 4.3e-7, Ka2 = 4.8e-11)?", "ph_diprotic_acid", "pH",
     {"Ka1": 4.3e-7, "Ka2": 4.8e-11, "c": 100.0}, S),
    ("A gas at 2.0 atm is cooled to 300. K. What is its density if the gas is N2?", "gas_density", "rho",
     {"formula": "N2", "P": 2.0 * ATM, "T": 300.0}, N),
    ("What is the density of N2 at P = 1520 torr and T = 300. K?", "gas_density", "rho",
     {"formula": "N2", "P": 2.0 * ATM, "T": 300.0}, N),
    ("What is the density of N2 at P = 202.65 kPa and T = 300. K?", "gas_density", "rho",
     {"formula": "N2", "P": 202650.0, "T": 300.0}, N),
]


def main():
    with open("reader_questions.jsonl", "w", encoding="utf-8") as out:
        for question, key, output, inputs, outcome in QUESTIONS:
            value = reference(key, inputs)[output]
            if isinstance(value, float) and not math.isfinite(value):
                raise SystemExit(f"no finite value for {question}")
            row = {"q": question, "key": key, "output": output, "value": value, "outcome": outcome}
            out.write(json.dumps(row, ensure_ascii=False) + "\n")
    print(len(QUESTIONS), "questions")


if __name__ == "__main__":
    main()
