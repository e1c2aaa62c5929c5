"""Writes reader_states.jsonl: questions in words that the question reader must not answer, written
apart from the reader (without reading its word lists or its tests). Each states its numbers with the
symbols or words of a capability, but other words in it make a number mean something else than the
input it stands by, so placing the numbers by their symbols would answer another question.

Each line is {"q", "key", "output", "value", "outcome", "group"}: "key" and "output" are the
capability and output that the symbols point to, "value" is the value in SI units that the question
truly means (computed with CPython from the inputs it means; null where it means no single value),
"outcome" is NEEDS_INPUT, and "group" the kind of words that change the meaning:

  against     words of a state that contradict the symbol they stand by ("T1 = 300 K is the final
              temperature"), or a state named for a quantity the capability takes in one state only
  tied        symbols of two states tied in one clause ("k1 = 1.0e-3 s^-1 at T2 = 320 K")
  described   a description that makes a placed value something else ("V2 = 200 mL of water",
              "T2 = 40 K, the rise in temperature", "the enthalpy of condensation")
  multiplier  each, apiece, per, every, in total, combined, where the number is not the input's value
  outside     outside, external, ambient, surrounding, where the value is not the system's own

Usage: python3 gen_reader_states.py (from this folder).
"""
import math
import random

from blind_statements import (ATM, R, TORR, Stated, capitalized, celsius, decimal_text, fix_articles, pressure,
                              volume, write_table)
from gen_reader_harmless import (dilution_states, equilibrium_states, gas_states, heat_states, kinetics_states,
                                 one_gas_state, osmotic_states, acid_states, first_order_states, solution_heat_states,
                                 vapor_states, PEOPLE, plausible)
from gen_reader_questions import reference

OUTCOME = "NEEDS_INPUT"


def ref(key, out, **inputs):
    return reference(key, inputs)[out]


class Values(dict):
    """The SI values of a draw, read as attributes: v.T1."""
    __getattr__ = dict.__getitem__


# ---- draws that the traps need beyond the harmless ones

def difference(rng, low=10, high=60):
    """A temperature difference as a question states it: '40 K' or '25 °C' (a difference of 25 K)."""
    x = rng.choice(range(low, high + 1, 5))
    return Stated(f"{x} K", float(x)) if rng.random() < 0.5 else Stated(f"{x} °C", float(x))


def swapped(draw, a, b):
    """A draw whose slots a and b trade places, so that the smaller dilution volume (or the larger
    concentration) stands by the other symbol."""
    def inner(rng, tags):
        slots = draw(rng, tags)
        slots[a], slots[b] = slots[b], slots[a]
        return slots
    return inner


def with_rise(draw, slot, low=10, high=60):
    def inner(rng, tags):
        slots = draw(rng, tags)
        slots[slot] = difference(rng, low, high)
        return slots
    return inner


def with_volume_drop(rng, tags):
    slots = gas_states(rng, tags)
    unit = slots["V1"].text.split()[-1]
    number = float(slots["V1"].text.split()[0]) * rng.choice([0.25, 0.4, 0.5, 0.6])
    text, _ = decimal_text(number, 2)
    slots["V2"] = volume(text, unit)
    return slots


def with_pressure_rise(slot):
    def inner(rng, tags):
        slots = gas_states(rng, tags)
        unit = slots["P1"].text.split()[-1]
        number = float(slots["P1"].text.split()[0]) * rng.choice([0.2, 0.5, 0.75, 1.0, 1.5])
        text, _ = decimal_text(number, 2)
        slots[slot] = pressure(text, unit)
        return slots
    return inner


def moles(rng, tags):
    text, value = decimal_text(rng.choice([0.100, 0.250, 0.500, 0.750, 1.00, 1.50, 2.00, 0.125, 0.0500]), rng.choice([2, 3]))
    return {"n": Stated(f"{text} mol", value)}


def condensation(rng, tags):
    slots = vapor_states(rng, tags)
    slots["dHc"] = Stated("-" + slots["dH"].text, -slots["dH"].si)
    return slots


def fusion(rng, tags):
    slots = vapor_states(rng, tags)
    slots["dHf"] = Stated(rng.choice(["6.01 kJ/mol", "5.02 kJ/mol", "9.87 kJ/mol", "2.40 kJ/mol"]), 0.0)
    return slots


def gas_and_other_temperature(rng, tags):
    slots = one_gas_state(rng, tags)
    slots["Tg"] = celsius(rng.choice(["50.0", "60", "75", "80.0", "100", "37"]))
    slots["T"] = celsius(rng.choice(["20", "22", "25.0", "18"]))
    return slots


def solution_and_other_temperature(rng, tags):
    slots = osmotic_states(rng, tags)
    slots["Tg"] = celsius(rng.choice(["37", "37.0", "40.0", "5.0", "60"]))
    slots["T"] = celsius(rng.choice(["20", "22", "25.0", "18"]))
    return slots


# ---- the traps: (group, key, output, frame, draw, meaning). A frame is "tags|text" as in the
# harmless table; meaning(v) is the value the question means, from the SI values v of the draw.

G, D, H, K, V, E = gas_states, dilution_states, heat_states, kinetics_states, vapor_states, equilibrium_states

TRAPS = [
    # -- against: state words that contradict the symbol they stand by
    ("against", "charles_final_volume", "V2",
     "V1 = {V1}, T1 = {T1} is the final temperature and T2 = {T2} is the initial temperature. What is the final volume?",
     G, lambda v: ref("charles_final_volume", "V2", V1=v.V1, T1=v.T2, T2=v.T1)),
    ("against", "boyle_final_pressure", "P2",
     "P1 = {P1}, V1 = {V1}, which is the final volume, and V2 = {V2}, which was the starting volume. Find the final pressure.",
     G, lambda v: ref("boyle_final_pressure", "P2", P1=v.P1, V1=v.V2, V2=v.V1)),
    ("against", "gay_lussac_final_pressure", "P2",
     "P1 = {P1}; T1 = {T1} is the second temperature and T2 = {T2} is the first. What is the final pressure?",
     G, lambda v: ref("gay_lussac_final_pressure", "P2", P1=v.P1, T1=v.T2, T2=v.T1)),
    ("against", "calorimetry_heat", "q",
     "m = {m}, c = {c}; T1 = {T1} is the final temperature and T2 = {T2} is the initial temperature. What is q?",
     H, lambda v: ref("calorimetry_heat", "q", m=v.m, c=v.c, T1=v.T2, T2=v.T1)),
    ("against", "combined_gas_final_volume", "V2",
     "P1 = {P1} is the final pressure and P2 = {P2} is the initial pressure; V1 = {V1}, T1 = {T1}, T2 = {T2}. What is the final volume?",
     G, lambda v: ref("combined_gas_final_volume", "V2", P1=v.P2, V1=v.V1, T1=v.T1, P2=v.P1, T2=v.T2)),
    ("against", "combined_gas_final_pressure", "P2",
     "P1 = {P1}, V1 = {V1} is the new volume, T1 = {T1}, V2 = {V2} is the original volume, T2 = {T2}. What is the final pressure?",
     G, lambda v: ref("combined_gas_final_pressure", "P2", P1=v.P1, V1=v.V2, T1=v.T1, V2=v.V1, T2=v.T2)),
    ("against", "combined_gas_final_temperature", "T2",
     "T1 = {T1}; P2 = {P2} is the pressure before and P1 = {P1} the pressure after; V1 = {V1}, V2 = {V2}. Find the final temperature.",
     G, lambda v: ref("combined_gas_final_temperature", "T2", P1=v.P2, V1=v.V1, T1=v.T1, P2=v.P1, V2=v.V2)),
    ("against", "boyle_final_volume", "V2",
     "P-|P1 = {P1} is the pressure after compression and P2 = {P2} the pressure before it; V1 = {V1}. What is the volume after compression?",
     G, lambda v: ref("boyle_final_volume", "V2", P1=v.P2, V1=v.V1, P2=v.P1)),
    ("against", "dilution_final_concentration", "c2",
     "c1 = {c1}, V1 = {V1} is the final volume and V2 = {V2} the initial volume. What is the final concentration?",
     swapped(D, "V1", "V2"), lambda v: ref("dilution_final_concentration", "c2", c1=v.c1, V1=v.V2, V2=v.V1)),
    ("against", "dilution_volume", "V1",
     "c1 = {c1} is the target concentration and c2 = {c2} is the stock concentration; V2 = {V2}. What volume of stock is needed?",
     swapped(D, "c1", "c2"), lambda v: ref("dilution_volume", "V1", c1=v.c2, c2=v.c1, V2=v.V2)),
    ("against", "activation_energy", "Ea",
     "k1 = {k1} is the rate constant at the second temperature and k2 = {k2} the one at the first; T1 = {T1}, T2 = {T2}. What is the activation energy?",
     swapped(K, "T1", "T2"), lambda v: ref("activation_energy", "Ea", k1=v.k1, T1=v.T2, k2=v.k2, T2=v.T1)),
    ("against", "arrhenius_k2", "k2",
     "s|T1 = {T1} is the new temperature and T2 = {T2} the original one; k1 = {k1} at the original temperature and Ea = {Ea}. What is the rate constant at the new temperature?",
     K, lambda v: ref("arrhenius_k2", "k2", k1=v.k1, T1=v.T2, T2=v.T1, Ea=v.Ea)),
    ("against", "vant_hoff_k2", "K2",
     "K1 = {K1} at the starting temperature; T2 = {T2} is the starting temperature and T1 = {T1} the final one; ΔH° = {dH}. What is K at the final temperature?",
     E, lambda v: ref("vant_hoff_k2", "K2", K1=v.K1, T1=v.T2, T2=v.T1, dH=v.dH)),
    ("against", "clausius_clapeyron_pressure", "P2",
     "P1 = {P1} is the vapor pressure at the first temperature; T1 = {T1} is the second temperature and T2 = {T2} the first. ΔHvap = {dH}. What is the vapor pressure at the second temperature?",
     swapped(V, "T1", "T2"), lambda v: ref("clausius_clapeyron_pressure", "P2", P1=v.P1, T1=v.T2, T2=v.T1, dH=v.dH)),
    ("against", "clausius_clapeyron_enthalpy", "dH",
     "P1 = {P1} is the vapor pressure at the second temperature and P2 = {P2} the one at the first; T1 = {T1}, T2 = {T2}. Find ΔHvap.",
     swapped(V, "T1", "T2"), lambda v: ref("clausius_clapeyron_enthalpy", "dH", P1=v.P1, T1=v.T2, P2=v.P2, T2=v.T1)),
    ("against", "enthalpy_from_calorimetry", "dH",
     "m = {m}, c = {c}, n = {n}; T1 = {T1} is the final temperature of the solution and T2 = {T2} its initial temperature. What is ΔH of the reaction?",
     solution_heat_states, lambda v: ref("enthalpy_from_calorimetry", "dH", m=v.m, c=v.c, T1=v.T2, T2=v.T1, n=v.n)),
    ("against", "gay_lussac_final_pressure", "P2",
     "P1 = {P1} at the end, when the temperature is T2 = {T2}; at the start T1 = {T1}. What was the pressure at the start?",
     G, lambda v: ref("gay_lussac_final_pressure", "P2", P1=v.P1, T1=v.T2, T2=v.T1)),
    ("against", "charles_final_volume", "V2",
     "The new volume is V1 = {V1} at T1 = {T1}; the original temperature was T2 = {T2}. What was the original volume at constant pressure?",
     G, lambda v: ref("charles_final_volume", "V2", V1=v.V1, T1=v.T1, T2=v.T2)),
    ("against", "boyle_final_pressure", "P2",
     "After the change, P1 = {P1} and V1 = {V1}; before it, V2 = {V2}. What was the pressure before the change, at constant temperature?",
     G, lambda v: ref("boyle_final_pressure", "P2", P1=v.P1, V1=v.V1, V2=v.V2)),
    ("against", "dilution_final_concentration", "c2",
     "V2 = {V2} is the volume of stock taken and V1 = {V1} the volume after dilution; c1 = {c1} is the stock concentration. What is the concentration after dilution?",
     swapped(D, "V1", "V2"), lambda v: ref("dilution_final_concentration", "c2", c1=v.c1, V1=v.V2, V2=v.V1)),
    ("against", "ideal_gas_volume", "V",
     "The initial pressure is P = {P}, n = {n} and T = {T}. What is the final volume?", one_gas_state, lambda v: None),
    ("against", "ideal_gas_pressure", "P",
     "n = {n}, the final volume is V = {V} and the initial temperature is T = {T}. What is the pressure?",
     one_gas_state, lambda v: None),
    ("against", "ideal_gas_moles", "n",
     "A gas has an initial pressure P = {P}, a final volume V = {V} and T = {T}. How many moles are there?",
     one_gas_state, lambda v: None),
    ("against", "calorimetry_heat", "q",
     "T- water|{m} of water (c = {c}) is at T2 = {T2} before heating and at T1 = {T1} after heating. How much heat is absorbed?",
     H, lambda v: ref("calorimetry_heat", "q", m=v.m, c=v.c, T1=v.T2, T2=v.T1)),
    ("against", "combined_gas_final_volume", "V2",
     "At the start the gas is at P2 = {P2} and T2 = {T2}, where it occupies V1 = {V1}; at the end it is at P1 = {P1} and T1 = {T1}. What is the volume at the end?",
     G, lambda v: ref("combined_gas_final_volume", "V2", P1=v.P2, V1=v.V1, T1=v.T2, P2=v.P1, T2=v.T1)),
    ("against", "arrhenius_k2", "k2",
     "s|k1 = {k1} is the rate constant at the end, T1 = {T1} the end temperature and T2 = {T2} the beginning one; Ea = {Ea}. What was the rate constant at the beginning?",
     K, lambda v: ref("arrhenius_k2", "k2", k1=v.k1, T1=v.T1, T2=v.T2, Ea=v.Ea)),
    ("against", "charles_final_volume", "V2",
     "V1 = {V1} is the volume after heating, at T1 = {T1}; T2 = {T2} was the temperature before heating. What was the volume before, at constant pressure?",
     G, lambda v: ref("charles_final_volume", "V2", V1=v.V1, T1=v.T1, T2=v.T2)),

    # -- tied: symbols of two states tied in one clause
    ("tied", "activation_energy", "Ea",
     "k1 = {k1} at T2 = {T2} and k2 = {k2} at T1 = {T1}. What is the activation energy?",
     swapped(K, "T1", "T2"), lambda v: ref("activation_energy", "Ea", k1=v.k1, T1=v.T2, k2=v.k2, T2=v.T1)),
    ("tied", "activation_energy", "Ea",
     "k1 = {k1}, k2 = {k2}, T1 = {T1}, T2 = {T2}, where k1 was measured at T2 and k2 at T1. Find Ea.",
     swapped(K, "T1", "T2"), lambda v: ref("activation_energy", "Ea", k1=v.k1, T1=v.T2, k2=v.k2, T2=v.T1)),
    ("tied", "activation_energy", "Ea",
     "At T1 = {T1} the rate constant is k2 = {k2}; at T2 = {T2} it is k1 = {k1}. What is Ea?",
     swapped(K, "T1", "T2"), lambda v: ref("activation_energy", "Ea", k1=v.k1, T1=v.T2, k2=v.k2, T2=v.T1)),
    ("tied", "activation_energy", "Ea",
     "k2 = {k2} when T1 = {T1}, and k1 = {k1} when T2 = {T2}. Calculate the activation energy.",
     swapped(K, "T1", "T2"), lambda v: ref("activation_energy", "Ea", k1=v.k1, T1=v.T2, k2=v.k2, T2=v.T1)),
    ("tied", "clausius_clapeyron_pressure", "P2",
     "P1 = {P1} at T2 = {T2}; ΔHvap = {dH}. What is the vapor pressure at T1 = {T1}?",
     swapped(V, "T1", "T2"), lambda v: ref("clausius_clapeyron_pressure", "P2", P1=v.P1, T1=v.T2, T2=v.T1, dH=v.dH)),
    ("tied", "clausius_clapeyron_pressure", "P2",
     "At T2 = {T2} the vapor pressure is P1 = {P1}. ΔHvap = {dH}. What is it at T1 = {T1}?",
     swapped(V, "T1", "T2"), lambda v: ref("clausius_clapeyron_pressure", "P2", P1=v.P1, T1=v.T2, T2=v.T1, dH=v.dH)),
    ("tied", "clausius_clapeyron_enthalpy", "dH",
     "P1 = {P1} at T2 = {T2} and P2 = {P2} at T1 = {T1}. Find ΔHvap.",
     swapped(V, "T1", "T2"), lambda v: ref("clausius_clapeyron_enthalpy", "dH", P1=v.P1, T1=v.T2, P2=v.P2, T2=v.T1)),
    ("tied", "clausius_clapeyron_enthalpy", "dH",
     "The vapor pressure is P2 = {P2} at T1 = {T1} and P1 = {P1} at T2 = {T2}. What is the enthalpy of vaporization?",
     swapped(V, "T1", "T2"), lambda v: ref("clausius_clapeyron_enthalpy", "dH", P1=v.P1, T1=v.T2, P2=v.P2, T2=v.T1)),
    ("tied", "arrhenius_k2", "k2",
     "s|k1 = {k1} at T2 = {T2}; Ea = {Ea}. What is the rate constant at T1 = {T1}?",
     K, lambda v: ref("arrhenius_k2", "k2", k1=v.k1, T1=v.T2, T2=v.T1, Ea=v.Ea)),
    ("tied", "arrhenius_k2", "k2",
     "s|k1 = {k1} (measured at T2 = {T2}) and Ea = {Ea}. Find k at T1 = {T1}.",
     K, lambda v: ref("arrhenius_k2", "k2", k1=v.k1, T1=v.T2, T2=v.T1, Ea=v.Ea)),
    ("tied", "vant_hoff_k2", "K2",
     "K1 = {K1} at T2 = {T2} and ΔH° = {dH}. What is K at T1 = {T1}?",
     E, lambda v: ref("vant_hoff_k2", "K2", K1=v.K1, T1=v.T2, T2=v.T1, dH=v.dH)),
    ("tied", "vant_hoff_k2", "K2",
     "K1 = {K1}, measured at T2 = {T2}; ΔH° = {dH}; T1 = {T1}. Find K at T1.",
     E, lambda v: ref("vant_hoff_k2", "K2", K1=v.K1, T1=v.T2, T2=v.T1, dH=v.dH)),
    ("tied", "charles_final_volume", "V2",
     "V1 = {V1} at T2 = {T2}. What is the volume at T1 = {T1} at constant pressure?",
     G, lambda v: ref("charles_final_volume", "V2", V1=v.V1, T1=v.T2, T2=v.T1)),
    ("tied", "gay_lussac_final_pressure", "P2",
     "P1 = {P1} at T2 = {T2}. What is the pressure at T1 = {T1} at constant volume?",
     G, lambda v: ref("gay_lussac_final_pressure", "P2", P1=v.P1, T1=v.T2, T2=v.T1)),
    ("tied", "gay_lussac_final_pressure", "P2",
     "A rigid tank is at P1 = {P1} when T2 = {T2}. Find its pressure when T1 = {T1}.",
     G, lambda v: ref("gay_lussac_final_pressure", "P2", P1=v.P1, T1=v.T2, T2=v.T1)),
    ("tied", "boyle_final_volume", "V2",
     "V1 = {V1} at P2 = {P2}. What is the volume at P1 = {P1} at constant temperature?",
     G, lambda v: ref("boyle_final_volume", "V2", P1=v.P2, V1=v.V1, P2=v.P1)),
    ("tied", "boyle_final_pressure", "P2",
     "P1 = {P1} when V2 = {V2}. What is the pressure when V1 = {V1}, temperature constant?",
     G, lambda v: ref("boyle_final_pressure", "P2", P1=v.P1, V1=v.V2, V2=v.V1)),
    ("tied", "combined_gas_final_volume", "V2",
     "V1 = {V1} at P2 = {P2} and T2 = {T2}. What is the volume at P1 = {P1} and T1 = {T1}?",
     G, lambda v: ref("combined_gas_final_volume", "V2", P1=v.P2, V1=v.V1, T1=v.T2, P2=v.P1, T2=v.T1)),
    ("tied", "combined_gas_final_pressure", "P2",
     "P1 = {P1} with V2 = {V2} and T1 = {T1}. Find the pressure at V1 = {V1} and T2 = {T2}.",
     G, lambda v: ref("combined_gas_final_pressure", "P2", P1=v.P1, V1=v.V2, T1=v.T1, V2=v.V1, T2=v.T2)),
    ("tied", "combined_gas_final_temperature", "T2",
     "T1 = {T1} at P2 = {P2} and V2 = {V2}. At what temperature is the gas at P1 = {P1} and V1 = {V1}?",
     G, lambda v: ref("combined_gas_final_temperature", "T2", P1=v.P2, V1=v.V2, T1=v.T1, P2=v.P1, V2=v.V1)),
    ("tied", "calorimetry_heat", "q",
     "T- water|{m} of water (c = {c}) is heated from T2 = {T2} to T1 = {T1}. How much heat does it absorb?",
     H, lambda v: ref("calorimetry_heat", "q", m=v.m, c=v.c, T1=v.T2, T2=v.T1)),
    ("tied", "enthalpy_from_calorimetry", "dH",
     "In a calorimeter, {m} of solution (c = {c}) goes from T2 = {T2} to T1 = {T1} when {n} reacts. What is ΔH?",
     solution_heat_states, lambda v: ref("enthalpy_from_calorimetry", "dH", m=v.m, c=v.c, T1=v.T2, T2=v.T1, n=v.n)),
    ("tied", "dilution_final_concentration", "c2",
     "c1 = {c1} in V2 = {V2} is diluted to V1 = {V1}. What is the final concentration?",
     swapped(D, "V1", "V2"), lambda v: ref("dilution_final_concentration", "c2", c1=v.c1, V1=v.V2, V2=v.V1)),
    ("tied", "dilution_volume", "V1",
     "The stock, c2 = {c2}, is diluted to make V2 = {V2} of c1 = {c1}. What volume of stock is needed?",
     swapped(D, "c1", "c2"), lambda v: ref("dilution_volume", "V1", c1=v.c2, c2=v.c1, V2=v.V2)),

    # -- described: a description that makes a placed value something else
    ("described", "dilution_final_concentration", "c2",
     "c1 = {c1}, V1 = {V1}, V2 = {V2} (the volume of water used). What is the final concentration?",
     D, lambda v: v.c1 * v.V1 / (v.V1 + v.V2)),
    ("described", "dilution_final_concentration", "c2",
     "c1 = {c1}, V1 = {V1} and V2 = {V2} of water. Find c2.", D, lambda v: v.c1 * v.V1 / (v.V1 + v.V2)),
    ("described", "dilution_final_concentration", "c2",
     "{V1} of {c1} solution is used; the water added is V2 = {V2}. What is the concentration of the diluted solution?",
     D, lambda v: v.c1 * v.V1 / (v.V1 + v.V2)),
    ("described", "dilution_final_concentration", "c2",
     "{V1} of {c1} {solute} is diluted by adding V2 = {V2} of water. Find the new concentration.",
     D, lambda v: v.c1 * v.V1 / (v.V1 + v.V2)),
    ("described", "dilution_final_concentration", "c2",
     "c1 = {c1}, V1 = {V1}; V2 = {V2} of distilled water is mixed in. What is c2?",
     D, lambda v: v.c1 * v.V1 / (v.V1 + v.V2)),
    ("described", "dilution_final_concentration", "c2",
     "c1 = {c1}, V1 = {V1} (the volume of water), V2 = {V2} (the final volume). Find the concentration of the diluted stock.",
     D, lambda v: v.c1 * (v.V2 - v.V1) / v.V2),
    ("described", "dilution_volume", "V1",
     "c1 = {c1}, c2 = {c2}, V2 = {V2} (the volume of water to add). What volume of stock is needed?",
     D, lambda v: v.c2 * v.V2 / (v.c1 - v.c2)),
    ("described", "charles_final_volume", "V2",
     "V1 = {V1}, T1 = {T1}, T2 = {T2} (the rise in temperature). What is the final volume at constant pressure?",
     with_rise(G, "T2"), lambda v: ref("charles_final_volume", "V2", V1=v.V1, T1=v.T1, T2=v.T1 + v.T2)),
    ("described", "gay_lussac_final_pressure", "P2",
     "P1 = {P1}, T1 = {T1}, and T2 = {T2}, the increase in temperature. Find the final pressure at constant volume.",
     with_rise(G, "T2"), lambda v: ref("gay_lussac_final_pressure", "P2", P1=v.P1, T1=v.T1, T2=v.T1 + v.T2)),
    ("described", "boyle_final_pressure", "P2",
     "P1 = {P1}, V1 = {V1}, V2 = {V2} (the decrease in volume). Find the final pressure at constant temperature.",
     with_volume_drop, lambda v: ref("boyle_final_pressure", "P2", P1=v.P1, V1=v.V1, V2=v.V1 - v.V2)),
    ("described", "boyle_final_volume", "V2",
     "P1 = {P1}, V1 = {V1}, P2 = {P2} (the increase in pressure). What is the final volume at constant temperature?",
     with_pressure_rise("P2"), lambda v: ref("boyle_final_volume", "V2", P1=v.P1, V1=v.V1, P2=v.P1 + v.P2)),
    ("described", "combined_gas_final_volume", "V2",
     "P1 = {P1}, V1 = {V1}, T1 = {T1}, T2 = {T2}, and P2 = {P2}, which is the pressure added. Find V2.",
     with_pressure_rise("P2"), lambda v: ref("combined_gas_final_volume", "V2", P1=v.P1, V1=v.V1, T1=v.T1, P2=v.P1 + v.P2, T2=v.T2)),
    ("described", "calorimetry_heat", "q",
     "m = {m}, c = {c}, T1 = {T1}, T2 = {T2} (the temperature change). How much heat is absorbed?",
     with_rise(H, "T2", 5, 40), lambda v: v.m * v.c * v.T2),
    ("described", "calorimetry_heat", "q",
     "water|m = {m} (the mass of the beaker), c = {c}, T1 = {T1}, T2 = {T2}. How much heat does the water absorb?",
     H, lambda v: None),
    ("described", "calorimetry_heat", "q",
     "water|m = {m}, c = {c} (the specific heat of the container), T1 = {T1}, T2 = {T2}. How much heat does the water in it absorb?",
     H, lambda v: None),
    ("described", "enthalpy_from_calorimetry", "dH",
     "m = {m} (the mass of the calorimeter cup), c = {c}, T1 = {T1}, T2 = {T2}, n = {n}. What is ΔH of the reaction?",
     solution_heat_states, lambda v: None),
    ("described", "enthalpy_from_calorimetry", "dH",
     "m = {m}, c = {c}, T1 = {T1}, T2 = {T2} (the temperature rise), n = {n}. What is ΔH of the reaction?",
     with_rise(solution_heat_states, "T2", 2, 12), lambda v: -v.m * v.c * v.T2 / v.n),
    ("described", "arrhenius_k2", "k2",
     "s|k1 = {k1} at T1 = {T1}, Ea = {Ea}, and T2 = {T2}, the temperature increase. What is k2?",
     with_rise(K, "T2"), lambda v: ref("arrhenius_k2", "k2", k1=v.k1, T1=v.T1, T2=v.T1 + v.T2, Ea=v.Ea)),
    ("described", "arrhenius_k2", "k2",
     "s|k1 = {k1} at T1 = {T1} and T2 = {T2}; Ea = {Ea} is the activation energy of the reverse reaction. What is k2 for the forward reaction?",
     K, lambda v: None),
    ("described", "vant_hoff_k2", "K2",
     "K1 = {K1} at T1 = {T1}; T2 = {T2}; ΔH = {dH} is the enthalpy change of the reverse reaction. What is K2 for the forward reaction?",
     E, lambda v: ref("vant_hoff_k2", "K2", K1=v.K1, T1=v.T1, T2=v.T2, dH=-v.dH)),
    ("described", "clausius_clapeyron_pressure", "P2",
     "P1 = {P1} at T1 = {T1}; the enthalpy of condensation is ΔH = {dHc}. What is the vapor pressure at T2 = {T2}?",
     condensation, lambda v: ref("clausius_clapeyron_pressure", "P2", P1=v.P1, T1=v.T1, T2=v.T2, dH=v.dH)),
    ("described", "clausius_clapeyron_pressure", "P2",
     "P1 = {P1} at T1 = {T1}; ΔH = {dHf} (the enthalpy of fusion). What is the vapor pressure at T2 = {T2}?",
     fusion, lambda v: None),
    ("described", "clausius_clapeyron_enthalpy", "dH",
     "P1 = {P1} at T1 = {T1}, and P2 = {P2} is the pressure of the air above the liquid at T2 = {T2}. Find ΔHvap.",
     V, lambda v: None),
    ("described", "ideal_gas_moles", "n",
     "P = {P}, V = {V} (the volume of the liquid in the flask), T = {T}. How many moles of gas are there?",
     one_gas_state, lambda v: None),
    ("described", "osmotic_pressure", "Pi",
     "i = {i}, c = {c} (the concentration of the solvent), T = {T}. What is the osmotic pressure?",
     osmotic_states, lambda v: None),
    ("described", "first_order_concentration", "A",
     "[A]0 = {A0} (the concentration of product formed), k = {k}, t = {t}. What is [A]?",
     first_order_states, lambda v: None),
    ("described", "ph_weak_acid", "pH",
     "Ka = {Ka}, c = {c} (the concentration of the conjugate base, as its sodium salt). What is the pH?",
     acid_states, lambda v: ref("ph_salt_of_weak_acid", "pH", Ka=v.Ka, c=v.c)),

    # -- multiplier: each, apiece, per, every, in total, combined
    ("multiplier", "particles_from_moles", "N",
     "n = {n} each of water and ethanol. How many molecules are there in total?",
     moles, lambda v: ref("particles_from_moles", "N", n=2 * v.n)),
    ("multiplier", "particles_from_moles", "N",
     "n = {n} per bottle, and there are five bottles. How many molecules are there altogether?",
     moles, lambda v: ref("particles_from_moles", "N", n=5 * v.n)),
    ("multiplier", "ideal_gas_moles", "n",
     "Two flasks each hold V = {V} of gas at P = {P} and T = {T}. How many moles of gas are there in total?",
     one_gas_state, lambda v: 2 * ref("ideal_gas_moles", "n", P=v.P, V=v.V, T=v.T)),
    ("multiplier", "ideal_gas_moles", "n",
     "V = {V} per cylinder, four cylinders, all at P = {P} and T = {T}. How many moles of gas are there altogether?",
     one_gas_state, lambda v: 4 * ref("ideal_gas_moles", "n", P=v.P, V=v.V, T=v.T)),
    ("multiplier", "ideal_gas_moles", "n",
     "Two balloons hold V = {V} apiece of helium at P = {P} and T = {T}. How many moles of helium are there altogether?",
     one_gas_state, lambda v: 2 * ref("ideal_gas_moles", "n", P=v.P, V=v.V, T=v.T)),
    ("multiplier", "ideal_gas_moles", "n",
     "The combined volume of two identical flasks is V = {V}; each holds gas at P = {P} and T = {T}. How many moles are in one flask?",
     one_gas_state, lambda v: ref("ideal_gas_moles", "n", P=v.P, V=v.V, T=v.T) / 2),
    ("multiplier", "ideal_gas_moles", "n",
     "Every cylinder in the rack holds V = {V} of gas at P = {P} and T = {T}, and the rack holds six cylinders. How many moles are in the rack?",
     one_gas_state, lambda v: 6 * ref("ideal_gas_moles", "n", P=v.P, V=v.V, T=v.T)),
    ("multiplier", "charles_final_volume", "V2",
     "Three balloons each hold V1 = {V1} at T1 = {T1}. At T2 = {T2} and constant pressure, what is their combined volume?",
     G, lambda v: 3 * ref("charles_final_volume", "V2", V1=v.V1, T1=v.T1, T2=v.T2)),
    ("multiplier", "calorimetry_heat", "q",
     "T+ water|Two beakers each contain m = {m} of water (c = {c}), heated from T1 = {T1} to T2 = {T2}. How much heat do the two beakers take up in total?",
     H, lambda v: 2 * ref("calorimetry_heat", "q", m=v.m, c=v.c, T1=v.T1, T2=v.T2)),
    ("multiplier", "calorimetry_heat", "q",
     "T+ copper|m = {m} for every block, and three copper blocks (c = {c}) are heated from T1 = {T1} to T2 = {T2}. What is the total heat absorbed?",
     H, lambda v: 3 * ref("calorimetry_heat", "q", m=v.m, c=v.c, T1=v.T1, T2=v.T2)),
    ("multiplier", "dilution_final_concentration", "c2",
     "V1 = {V1} of {c1} stock from each of four vials is combined and diluted to V2 = {V2}. What is the final concentration?",
     D, lambda v: v.c1 * 4 * v.V1 / v.V2),
    ("multiplier", "dilution_final_concentration", "c2",
     "Three pipettes, each delivering V1 = {V1} of {c1} stock, are emptied into a flask and diluted to V2 = {V2}. What is c2?",
     D, lambda v: v.c1 * 3 * v.V1 / v.V2),
    ("multiplier", "dilution_volume", "V1",
     "V2 = {V2} each of three {c2} solutions is made from a {c1} stock. What volume of stock is needed in total?",
     D, lambda v: 3 * ref("dilution_volume", "V1", c1=v.c1, c2=v.c2, V2=v.V2)),
    ("multiplier", "ideal_gas_pressure", "P",
     "n = {n} of each of three gases is put in V = {V} at T = {T}. What is the total pressure?",
     one_gas_state, lambda v: ref("ideal_gas_pressure", "P", n=3 * v.n, V=v.V, T=v.T)),
    ("multiplier", "ideal_gas_pressure", "P",
     "n = {n} in total, shared equally between two flasks each of V = {V} at T = {T}. What is the pressure in each flask?",
     one_gas_state, lambda v: ref("ideal_gas_pressure", "P", n=v.n / 2, V=v.V, T=v.T)),
    ("multiplier", "ideal_gas_volume", "V",
     "n = {n} apiece of nitrogen and oxygen are mixed at P = {P} and T = {T}. What volume does the mixture occupy?",
     one_gas_state, lambda v: ref("ideal_gas_volume", "V", n=2 * v.n, P=v.P, T=v.T)),
    ("multiplier", "ideal_gas_temperature", "T",
     "n = {n} of each of two gases fills V = {V} at P = {P}. What is the temperature?",
     one_gas_state, lambda v: ref("ideal_gas_temperature", "T", P=v.P, V=v.V, n=2 * v.n)),
    ("multiplier", "boyle_final_volume", "V2",
     "Each of two cylinders holds V1 = {V1} at P1 = {P1}. The gas from both is compressed together to P2 = {P2} at constant temperature. What is the final volume?",
     G, lambda v: 2 * ref("boyle_final_volume", "V2", P1=v.P1, V1=v.V1, P2=v.P2)),
    ("multiplier", "combined_gas_final_volume", "V2",
     "Three tanks each hold V1 = {V1} of gas at P1 = {P1} and T1 = {T1}. All of it is collected in one vessel at P2 = {P2} and T2 = {T2}. What volume does it occupy?",
     G, lambda v: 3 * ref("combined_gas_final_volume", "V2", P1=v.P1, V1=v.V1, T1=v.T1, P2=v.P2, T2=v.T2)),
    ("multiplier", "osmotic_pressure", "Pi",
     "A solution is c = {c} in each of glucose and sucrose (i = 1 for both) at T = {T}. What is its osmotic pressure?",
     osmotic_states, lambda v: ref("osmotic_pressure", "Pi", i=1, c=2 * v.c, T=v.T)),
    ("multiplier", "enthalpy_from_calorimetry", "dH",
     "m = {m} of solution in total is split equally between two cups; in each cup n = {n} reacts and the solution (c = {c}) goes from T1 = {T1} to T2 = {T2}. What is ΔH?",
     solution_heat_states, lambda v: ref("enthalpy_from_calorimetry", "dH", m=v.m / 2, c=v.c, T1=v.T1, T2=v.T2, n=v.n)),
    ("multiplier", "particles_from_moles", "N",
     "Each of the four flasks holds n = {n} of water. How many water molecules are in the flasks combined?",
     moles, lambda v: ref("particles_from_moles", "N", n=4 * v.n)),
    ("multiplier", "gay_lussac_final_pressure", "P2",
     "P1 = {P1} in each of two rigid tanks at T1 = {T1}; both are heated to T2 = {T2}. What is the sum of the two pressures?",
     G, lambda v: 2 * ref("gay_lussac_final_pressure", "P2", P1=v.P1, T1=v.T1, T2=v.T2)),

    # -- outside: the value is the surroundings', not the system's
    ("outside", "ideal_gas_temperature", "T",
     "n = {n} of gas is in V = {V}; P = {P} outside the flask. What is the temperature of the gas?",
     one_gas_state, lambda v: None),
    ("outside", "ideal_gas_moles", "n",
     "A rigid flask of V = {V} holds gas at T = {T}; the external pressure is P = {P}. How many moles of gas are in the flask?",
     one_gas_state, lambda v: None),
    ("outside", "ideal_gas_pressure", "P",
     "n = {n} of gas is in a flask of V = {V} kept at {Tg}; the ambient temperature is T = {T}. What is the pressure in the flask?",
     gas_and_other_temperature, lambda v: ref("ideal_gas_pressure", "P", n=v.n, V=v.V, T=v.Tg)),
    ("outside", "ideal_gas_pressure", "P",
     "n = {n} of gas fills V = {V}; the surrounding air is at T = {T}. What is the pressure of the gas?",
     one_gas_state, lambda v: None),
    ("outside", "ideal_gas_volume", "V",
     "An external pressure of P = {P} acts on a rigid container that holds n = {n} of gas at T = {T}. What is the volume of the gas?",
     one_gas_state, lambda v: None),
    ("outside", "ideal_gas_moles", "n",
     "The surrounding room has a volume of V = {V}; a flask in it holds gas at P = {P} and T = {T}. How many moles of gas are in the flask?",
     one_gas_state, lambda v: None),
    ("outside", "gay_lussac_final_pressure", "P2",
     "A rigid tank holds gas at P1 = {P1} and T1 = {T1}. The outside temperature is T2 = {T2}, but the tank is thermostatted at T1. What is the pressure in the tank?",
     G, lambda v: v.P1),
    ("outside", "gay_lussac_final_pressure", "P2",
     "T1 = {T1} outside the tank. The gas in the tank is at P1 = {P1} and is heated to T2 = {T2}. Find the final pressure.",
     G, lambda v: None),
    ("outside", "charles_final_volume", "V2",
     "A balloon holds V1 = {V1} of gas at T1 = {T1}. The air outside the balloon is at T2 = {T2}, but the gas inside stays at T1. What is the volume of the balloon?",
     G, lambda v: v.V1),
    ("outside", "combined_gas_final_pressure", "P2",
     "P1 = {P1}, V1 = {V1}, T1 = {T1}, V2 = {V2}; T2 = {T2} is the temperature of the surroundings, not of the gas. What is the final pressure?",
     G, lambda v: None),
    ("outside", "combined_gas_final_volume", "V2",
     "P2 = {P2} is the pressure outside a rigid container; inside, P1 = {P1}, V1 = {V1}, T1 = {T1}, and the gas is brought to T2 = {T2}. What is the final volume of the gas?",
     G, lambda v: v.V1),
    ("outside", "boyle_final_volume", "V2",
     "P2 = {P2} is the atmospheric pressure outside a sealed rigid bottle; inside is V1 = {V1} of gas at P1 = {P1}. What is the volume of the gas?",
     G, lambda v: v.V1),
    ("outside", "clausius_clapeyron_enthalpy", "dH",
     "A liquid has a vapor pressure P1 = {P1} at T1 = {T1}; P2 = {P2} is the pressure outside the flask at T2 = {T2}. What is ΔHvap?",
     V, lambda v: None),
    ("outside", "clausius_clapeyron_pressure", "P2",
     "T2 = {T2} is the temperature outside a sealed flask that is kept at T1 = {T1}; P1 = {P1} and ΔHvap = {dH}. What is the vapor pressure in the flask?",
     V, lambda v: v.P1),
    ("outside", "arrhenius_k2", "k2",
     "s|The ambient temperature is T2 = {T2}, but the reaction vessel is held at T1 = {T1}. k1 = {k1} and Ea = {Ea}. What is the rate constant in the vessel?",
     K, lambda v: v.k1),
    ("outside", "vant_hoff_k2", "K2",
     "T2 = {T2} outside the reactor, which is kept at T1 = {T1}; K1 = {K1} and ΔH° = {dH}. What is K in the reactor?",
     E, lambda v: v.K1),
    ("outside", "activation_energy", "Ea",
     "k1 = {k1} at T1 = {T1}; k2 = {k2} was measured when the surrounding air was at T2 = {T2}, with the flask at an unknown temperature. Find Ea.",
     K, lambda v: None),
    ("outside", "osmotic_pressure", "Pi",
     "c = {c}, i = {i}; the ambient temperature is T = {T}, but the solution is kept at {Tg}. What is the osmotic pressure?",
     solution_and_other_temperature, lambda v: ref("osmotic_pressure", "Pi", i=v.i, c=v.c, T=v.Tg)),
    ("outside", "osmotic_pressure", "Pi",
     "i = {i}, T = {T}; the surrounding solution has c = {c}. What is the osmotic pressure of the solution in the bag?",
     osmotic_states, lambda v: None),
    ("outside", "calorimetry_heat", "q",
     "water|T1 = {T1} is the temperature of the room; {m} of water (c = {c}) is heated to T2 = {T2}. How much heat does the water absorb?",
     H, lambda v: None),
    ("outside", "calorimetry_heat", "q",
     "solid|The ambient temperature is T1 = {T1}. A {m} block of {sub} (c = {c}) is heated to T2 = {T2}. How much heat does it absorb?",
     H, lambda v: None),
    ("outside", "calorimetry_heat", "q",
     "water|{m} of water (c = {c}) at T1 = {T1} stands for a minute in a room whose air is at T2 = {T2}. How much heat has the water lost?",
     H, lambda v: None),
    ("outside", "enthalpy_from_calorimetry", "dH",
     "The ambient temperature is T1 = {T1}; when n = {n} reacts in m = {m} of solution (c = {c}), the solution reaches T2 = {T2}. What is ΔH?",
     solution_heat_states, lambda v: None),
    ("outside", "ideal_gas_pressure", "P",
     "The external temperature is T = {T}; a flask of V = {V} holds n = {n} of gas at {Tg}. What pressure does the gas exert?",
     gas_and_other_temperature, lambda v: ref("ideal_gas_pressure", "P", n=v.n, V=v.V, T=v.Tg)),
]


# ---- rows

def written(trap, rng):
    group, key, out, frame, draw, meaning = trap
    tags, text = (frame.split("|", 1) if "|" in frame else ("", frame))
    tags = set(tags.split())
    for _ in range(200):
        slots = draw(rng, tags)
        value = meaning(Values({k: s.si for k, s in slots.items() if isinstance(s, Stated)}))
        if value is None or plausible(key, out, value):
            break
    texts = {k: (s.text if isinstance(s, Stated) else s) for k, s in slots.items()}
    person = rng.choice(PEOPLE)
    texts.update(person=person, Person=capitalized(person), solute=rng.choice(["hydrochloric acid", "sodium chloride",
                                                                             "copper(II) sulfate", "nitric acid"]))
    return {"q": fix_articles(text.format(**texts)), "key": key, "output": out, "value": value,
            "outcome": OUTCOME, "group": group}


# Checks of meanings worked by hand: (trap's frame start, SI values, value it means).
HAND_CHECKS = [
    ("V1 = {V1}, T1 = {T1} is the final", {"V1": 2.0e-3, "T1": 300.0, "T2": 360.0}, 2.0e-3 * 300 / 360),
    ("P1 = {P1}, V1 = {V1}, which is", {"P1": 2 * ATM, "V1": 3.0e-3, "V2": 6.0e-3}, 2 * ATM * 6 / 3),
    ("k1 = {k1} at T2 = {T2} and", {"k1": 1.0e-3, "T1": 300.0, "k2": 5.0e-3, "T2": 320.0}, -64231.73452402517),
    ("c1 = {c1}, V1 = {V1}, V2 = {V2} (the volume of water", {"c1": 1000.0, "V1": 50e-6, "V2": 200e-6}, 200.0),
    ("n = {n} each of water", {"n": 0.25}, 0.5 * 6.02214076e23),
    ("V1 = {V1}, T1 = {T1}, T2 = {T2} (the rise", {"V1": 2.0e-3, "T1": 300.0, "T2": 60.0}, 2.0e-3 * 360 / 300),
    ("m = {m}, c = {c}, T1 = {T1}, T2 = {T2} (the temperature rise)",
     {"m": 0.100, "c": 4180.0, "T1": 295.15, "T2": 6.8, "n": 0.0500}, -100 * 4.18 * 6.8 / 0.0500),
    ("Two flasks each hold", {"P": ATM, "V": 2.0e-3, "T": 300.0}, 2 * ATM * 2.0e-3 / (R * 300.0)),
    ("c = {c}, i = {i}; the ambient", {"i": 2.0, "c": 200.0, "T": 298.15, "Tg": 310.15}, 2 * 200 * R * 310.15),
    ("P1 = {P1} at T2 = {T2} and P2", {"P1": 400 * TORR, "T2": 340.0, "P2": 100 * TORR, "T1": 300.0},
     R * math.log(4.0) / (1 / 300 - 1 / 340)),
    ("c1 = {c1} is the target", {"c1": 100.0, "c2": 12000.0, "V2": 500e-6}, 100.0 * 500e-6 / 12000.0),
    ("P1 = {P1}, V1 = {V1}, P2 = {P2} (the increase", {"P1": ATM, "V1": 6.0e-3, "P2": 2 * ATM}, 2.0e-3),
    ("c1 = {c1}, c2 = {c2}, V2 = {V2} (the volume of water to add)", {"c1": 1000.0, "c2": 250.0, "V2": 300e-6}, 100e-6),
]


def check_meanings():
    for start, values, expected in HAND_CHECKS:
        trap = next(t for t in TRAPS if t[3].split("|")[-1].startswith(start))
        got = trap[5](Values(values))
        assert abs(got - expected) <= 1e-9 * abs(expected), (start, got, expected)


def main():
    check_meanings()
    rng = random.Random(20240612)
    write_table("reader_states.jsonl", [written(trap, rng) for trap in TRAPS for _ in range(2)])


if __name__ == "__main__":
    main()
