#!/usr/bin/env python3
"""Write the raw rows of reader_blind_subjects.jsonl: blind questions for three reader rules (the subject of the asking verb,
the titrant asked by name, rate constants written with units).

Values are SI (J, K, Pa, m^3, mol, kg, mol/m^3) computed here from the numbers written in each
question: every number that enters a value is a {placeholder} parsed by si() below, so the
text and the value cannot drift apart.

Constants checked on the reader's answers to plain examples written apart from this table:
R = 8.314462618 (osmotic pressure of 0.100 M at 298 K = 247770.986 Pa), atm = 101325 Pa,
torr = 101325/760 Pa, mmHg = 133.322387415 Pa (760 mmHg -> 101325.0144 Pa), bar = 1e5 Pa,
cal = 4.184 J, °C = K - 273.15.
Heat sign: q = m c (T2 - T1), so heat released or lost is negative: the reader answers
"How much heat is released when 50.0 g of water cools from 80.0 °C to 20.0 °C" with -12552 J.
Arrhenius k2 is the pure number k1*exp(Ea/R*(1/T1 - 1/T2)) in k1's units; Ea is in J/mol.
Titration V_eq = ratio * c_a * V_a / c_t, ratio = moles of titrant per mole of analyte, taken
from the chemistry where the question does not state it.
"""
import json
import math
import os
import re

R = 8.314462618
ATM = 101325.0
TORR = ATM / 760.0
MMHG = 133.322387415

FACT = {
    # mass
    "g": 1e-3, "kg": 1.0, "mg": 1e-6,
    # specific heat
    "J/(g·°C)": 1e3, "J/(g·K)": 1e3, "J/(g °C)": 1e3, "J/g°C": 1e3, "J g^-1 °C^-1": 1e3,
    "J g^-1 K^-1": 1e3, "J/(kg·K)": 1.0, "J/(kg·°C)": 1.0, "cal/(g·°C)": 4184.0,
    "kJ/(kg·K)": 1e3, "J/g/K": 1e3,
    # pressure
    "atm": ATM, "torr": TORR, "mmHg": MMHG, "kPa": 1e3, "bar": 1e5, "Pa": 1.0,
    # volume
    "L": 1e-3, "mL": 1e-6, "dm^3": 1e-3, "cm^3": 1e-6, "m^3": 1.0,
    # amount
    "mol": 1.0, "mmol": 1e-3,
    # concentration
    "M": 1e3, "mol/L": 1e3, "mM": 1.0, "mol L^-1": 1e3, "mol dm^-3": 1e3,
    # molar energy
    "kJ/mol": 1e3, "J/mol": 1.0, "kJ mol^-1": 1e3,
    # pure numbers
    "": 1.0,
}
NUM = re.compile(r"^\s*([-+]?\d*\.?\d+(?:[eE][-+]?\d+)?)\.?(?:\s*(?:x|×)\s*10\^([-+]?\d+))?\s*(.*?)\s*$")


def si(text, kind):
    m = NUM.match(text)
    if not m:
        raise ValueError(text)
    x = float(m.group(1))
    if m.group(2):
        x *= 10.0 ** int(m.group(2))
    unit = m.group(3)
    if kind == "k":          # a rate constant: the pure number in its own units
        return x
    if kind == "T":
        return {"K": x, "°C": x + 273.15, "°F": (x - 32.0) * 5.0 / 9.0 + 273.15}[unit]
    return x * FACT[unit]


KINDS = {"T": "T", "T1": "T", "T2": "T", "k1": "k", "k2": "k"}

ROWS = []


def add(group, tmpl, key, output, fn, outcome="SOLVED", **vals):
    v = {name: si(text, KINDS.get(name, "x")) for name, text in vals.items()}
    q = tmpl.format(**vals)
    assert "{" not in q and "}" not in q, q
    ROWS.append({"q": q, "key": key, "output": output, "value": fn(v), "outcome": outcome,
                 "group": group})


def refuse(group, q, key, output):
    assert "{" not in q, q
    ROWS.append({"q": q, "key": key, "output": output, "value": None, "outcome": "NEEDS_INPUT",
                 "group": group})


# ---------------------------------------------------------------- capabilities (SI)
def heat(g, t, **kv):
    add(g, t, "calorimetry_heat", "q", lambda v: v["m"] * v["c"] * (v["T2"] - v["T1"]), **kv)


def ig_v(g, t, **kv):
    add(g, t, "ideal_gas_volume", "V", lambda v: v["n"] * R * v["T"] / v["P"], **kv)


def ig_p(g, t, **kv):
    add(g, t, "ideal_gas_pressure", "P", lambda v: v["n"] * R * v["T"] / v["V"], **kv)


def ig_t(g, t, **kv):
    add(g, t, "ideal_gas_temperature", "T", lambda v: v["P"] * v["V"] / (v["n"] * R), **kv)


def boyle_v(g, t, **kv):
    add(g, t, "boyle_final_volume", "V2", lambda v: v["P1"] * v["V1"] / v["P2"], **kv)


def boyle_p(g, t, **kv):
    add(g, t, "boyle_final_pressure", "P2", lambda v: v["P1"] * v["V1"] / v["V2"], **kv)


def charles(g, t, **kv):
    add(g, t, "charles_final_volume", "V2", lambda v: v["V1"] * v["T2"] / v["T1"], **kv)


def gaylussac(g, t, **kv):
    add(g, t, "gay_lussac_final_pressure", "P2", lambda v: v["P1"] * v["T2"] / v["T1"], **kv)


def comb_v(g, t, **kv):
    add(g, t, "combined_gas_final_volume", "V2",
        lambda v: v["P1"] * v["V1"] * v["T2"] / (v["T1"] * v["P2"]), **kv)


def comb_p(g, t, **kv):
    add(g, t, "combined_gas_final_pressure", "P2",
        lambda v: v["P1"] * v["V1"] * v["T2"] / (v["T1"] * v["V2"]), **kv)


def osm(g, t, **kv):
    add(g, t, "osmotic_pressure", "Pi", lambda v: v["i"] * v["c"] * R * v["T"], **kv)


def dil_c(g, t, **kv):
    add(g, t, "dilution_final_concentration", "c2", lambda v: v["c1"] * v["V1"] / v["V2"], **kv)


def dil_v(g, t, **kv):
    add(g, t, "dilution_volume", "V1", lambda v: v["c2"] * v["V2"] / v["c1"], **kv)


def titr(g, t, ratio, **kv):
    """ratio: moles of titrant per mole of analyte (stated in the text or known chemistry)."""
    add(g, t, "titration_equivalence_volume", "V_eq",
        lambda v: ratio * v["ca"] * v["Va"] / v["ct"], **kv)


def k2_of(g, t, scale=1.0, **kv):
    add(g, t, "arrhenius_k2", "k2",
        lambda v: scale * v["k1"] * math.exp(v["Ea"] / R * (1.0 / v["T1"] - 1.0 / v["T2"])), **kv)


def ea_of(g, t, f1=1.0, f2=1.0, **kv):
    """f1, f2: factors bringing k1, k2 to one unit where the text writes them in two."""
    add(g, t, "activation_energy", "Ea",
        lambda v: R * math.log((f2 * v["k2"]) / (f1 * v["k1"])) / (1.0 / v["T1"] - 1.0 / v["T2"]),
        **kv)


W = dict(m="50.0 g", c="4.184 J/(g·°C)", T1="20.0 °C", T2="80.0 °C")   # the common water case
CU = dict(m="25.0 g", c="0.385 J/(g·°C)", T1="22.0 °C", T2="95.0 °C")

# ================================================================ PLAIN
g = "plain:heat-did"
heat(g, "{m} of water (c = {c}) is warmed from {T1} to {T2}. How much heat did the water absorb?", **W)
heat(g, "A {m} block of copper (c = {c}) is heated from {T1} to {T2}. How much heat did the block absorb?", **CU)
heat(g, "A {m} sample of aluminium is heated from {T1} to {T2}. The specific heat of aluminium is {c}. How much heat did the sample absorb?",
     m="40.0 g", c="0.900 J/(g·°C)", T1="25.0 °C", T2="65.0 °C")
heat(g, "{m} of water at {T1} is heated to {T2}. Taking c = {c}, how much heat did this sample absorb?",
     m="250.0 g", c="4.184 J/(g·°C)", T1="15.0 °C", T2="35.0 °C")
heat(g, "The temperature of {m} of water rises from {T1} to {T2} (c = {c}). How much energy did the water absorb?",
     m="500.0 g", c="4.18 J/(g·K)", T1="21.0 °C", T2="24.5 °C")
heat(g, "A {m} silver spoon (c = {c}) goes from {T1} to {T2}. How much heat did the spoon absorb?",
     m="30.0 g", c="0.235 J/(g·°C)", T1="20.0 °C", T2="80.0 °C")
heat(g, "{m} of water (specific heat {c}) was heated from {T1} to {T2}. How much heat did the water take in?",
     m="75.0 g", c="4.184 J/(g·°C)", T1="12.0 °C", T2="58.0 °C")
heat(g, "How much heat did the water absorb when {m} of it was warmed from {T1} to {T2}? Use c = {c}.",
     m="120.0 g", c="4.184 J/(g·°C)", T1="19.0 °C", T2="41.0 °C")
heat(g, "A {m} block of gold (c = {c}) is heated from {T1} to {T2}. How much heat did the gold absorb?",
     m="10.0 g", c="0.129 J/(g·K)", T1="298 K", T2="350 K")
heat(g, "A {m} aluminium pan (c = {c}) is heated from {T1} to {T2}. How much heat did the pan absorb?",
     m="1.20 kg", c="900 J/(kg·K)", T1="20.0 °C", T2="180.0 °C")
heat(g, "{m} of water (c = {c}) is warmed from {T1} to {T2}. How much heat did the water absorb?",
     m="80.0 g", c="1.00 cal/(g·°C)", T1="10.0 °C", T2="30.0 °C")
heat(g, "A {m} glass beaker (c = {c}) is warmed from {T1} to {T2}. How much heat did the beaker absorb?",
     m="150.0 g", c="0.840 J/(g·°C)", T1="21.0 °C", T2="55.0 °C")
heat(g, "In an experiment, {m} of water is heated from {T1} to {T2}. Given c = {c}, how much heat did the water gain?",
     m="200.0 g", c="4.184 J/(g·°C)", T1="22.5 °C", T2="31.5 °C")
heat(g, "A {m} sample of water at {T1} is heated until it reaches {T2}. How much heat did the sample absorb (c = {c})?",
     m="60.0 g", c="4.184 J/(g·°C)", T1="25.0 °C", T2="95.0 °C")
heat(g, "The {m} block of brass (c = {c}) was heated from {T1} to {T2}. How much heat did the block absorb?",
     m="85.0 g", c="0.380 J/(g·°C)", T1="20.0 °C", T2="100.0 °C")
heat(g, "A piece of zinc with a mass of {m} is heated from {T1} to {T2}. If zinc has a specific heat of {c}, how much heat did the zinc absorb?",
     m="32.0 g", c="0.388 J/(g·°C)", T1="24.0 °C", T2="88.0 °C")
heat(g, "What quantity of heat did the water absorb when {m} of water (c = {c}) went from {T1} to {T2}?",
     m="350.0 g", c="4.184 J/(g·°C)", T1="18.0 °C", T2="26.0 °C")
heat(g, "{m} of olive oil (c = {c}) is heated from {T1} to {T2} in a pan. How much heat did the oil absorb?",
     m="90.0 g", c="1.97 J/(g·°C)", T1="20.0 °C", T2="170.0 °C")
heat(g, "A {m} stone (c = {c}) warms in the sun from {T1} to {T2}. How much heat did the stone absorb?",
     m="2.50 kg", c="0.790 J/(g·°C)", T1="15.0 °C", T2="38.0 °C")
heat(g, "{m} of nitrogen gas (c = {c}) is heated from {T1} to {T2} at constant pressure. How much heat did the nitrogen absorb?",
     m="14.0 g", c="1.04 J/(g·K)", T1="300 K", T2="400 K")
heat(g, "How much heat did this sample of water absorb? It has a mass of {m}, it warmed from {T1} to {T2}, and c = {c}.",
     m="45.0 g", c="4.184 J/(g·°C)", T1="23.0 °C", T2="67.0 °C")
heat(g, "A {m} copper pot (c = {c}) is heated on a stove from {T1} to {T2}. How much heat did the pot absorb?",
     m="750 g", c="0.385 J/(g·°C)", T1="20.0 °C", T2="120.0 °C")
heat(g, "What amount of heat did the water absorb if {m} of water (c = {c}) was heated from {T1} to {T2}?",
     m="1.00 kg", c="4.184 J/(g·°C)", T1="20.0 °C", T2="100.0 °C")
heat(g, "How many joules did the water absorb when {m} of water (c = {c}) was warmed from {T1} to {T2}?",
     m="25.0 g", c="4.184 J/(g·°C)", T1="20.0 °C", T2="45.0 °C")
heat(g, "A {m} bar of tin (c = {c}) is heated from {T1} to {T2}. How much heat did the tin absorb?",
     m="65.0 g", c="0.227 J/(g·°C)", T1="25.0 °C", T2="200.0 °C")
heat(g, "A {m} sample of water is heated from {T1} to {T2}. How much heat did the water absorb? (c = {c})",
     m="50.0 g", c="4.184 J g^-1 °C^-1", T1="68.0 °F", T2="176.0 °F")

g = "plain:heat-lost-did"
heat(g, "{m} of ethanol cools from {T1} to {T2}. Its specific heat is {c}. How much heat did the ethanol release?",
     m="75.0 g", c="2.44 J/(g·°C)", T1="60.0 °C", T2="25.0 °C")
heat(g, "How much heat did the iron lose? A {m} piece of iron (c = {c}) cooled from {T1} to {T2}.",
     m="120.0 g", c="0.449 J/(g·°C)", T1="150.0 °C", T2="30.0 °C")
heat(g, "A {m} iron nail with a specific heat of {c} is cooled from {T1} to {T2}. How much heat did the nail give off?",
     m="5.00 g", c="0.450 J/(g·°C)", T1="300.0 °C", T2="25.0 °C")
heat(g, "How much heat did the water lose as it cooled from {T1} to {T2}? The sample has a mass of {m} and c = {c}.",
     m="300.0 g", c="4.184 J/(g·°C)", T1="85.0 °C", T2="40.0 °C")
heat(g, "A {m} sample of an unknown metal with c = {c} cools from {T1} to {T2}. How much heat did the metal lose?",
     m="55.0 g", c="0.502 J/(g·°C)", T1="98.0 °C", T2="28.0 °C")
heat(g, "How much heat did the water release? {m} of water (c = {c}) cooled from {T1} to {T2}.",
     m="100.0 g", c="4.184 J/(g·°C)", T1="90.0 °C", T2="30.0 °C")
heat(g, "A {m} aluminium block (c = {c}) cooled from {T1} to {T2}. How much heat did the block give off?",
     m="70.0 g", c="0.897 J/(g·K)", T1="373 K", T2="298 K")

g = "plain:heat-does"
heat(g, "How much heat does the water absorb if {m} of water is heated from {T1} to {T2}? (c = {c})",
     m="100.0 g", c="4.18 J/(g·K)", T1="18.5 °C", T2="46.0 °C")
heat(g, "A {m} sample of lead (c = {c}) is warmed from {T1} to {T2}. How much heat does that sample gain?",
     m="200.0 g", c="0.128 J/(g·°C)", T1="20.0 °C", T2="70.0 °C")
heat(g, "How much heat does the copper release as {m} of copper (c = {c}) cools from {T1} to {T2}?",
     m="60.0 g", c="0.385 J/(g·°C)", T1="100.0 °C", T2="25.0 °C")
heat(g, "{m} of mercury, c = {c}, is heated from {T1} to {T2}. How much heat does the mercury absorb?",
     m="13.6 g", c="0.140 J/(g·°C)", T1="20.0 °C", T2="50.0 °C")
heat(g, "How much heat does the water absorb? {m} of water, c = {c}, from {T1} to {T2}.",
     m="400.0 g", c="4.184 J/(g·°C)", T1="16.0 °C", T2="21.0 °C")
heat(g, "When {m} of water (c = {c}) is cooled from {T1} to {T2}, how much heat does the water give off?",
     m="500.0 g", c="4.184 J/(g·°C)", T1="60.0 °C", T2="5.0 °C")
heat(g, "How much heat do the {m} of water absorb when warmed from {T1} to {T2} (c = {c})?",
     m="50.0 g", c="4.184 J/(g·°C)", T1="20.0 °C", T2="35.0 °C")
heat(g, "How much heat does the ice absorb when {m} of ice (c = {c}) warms from {T1} to {T2}?",
     m="40.0 g", c="2.09 J/(g·°C)", T1="-30.0 °C", T2="-5.0 °C")
heat(g, "How much heat does {m} of water absorb when it is warmed from {T1} to {T2} (c = {c})?",
     m="50.0 g", c="4.184 J/(g·°C)", T1="20.0 °C", T2="30.0 °C")

g = "plain:gas-volume"
ig_v(g, "{n} of helium is held at {P} and {T}. What volume does the helium occupy?", n="2.00 mol", P="1.50 atm", T="300 K")
ig_v(g, "A sample of {n} of nitrogen was at {P} and {T}. What volume did the gas have?", n="0.500 mol", P="101.3 kPa", T="25.0 °C")
ig_v(g, "What volume does the balloon occupy if it holds {n} of helium at {P} and {T}?", n="0.250 mol", P="1.00 atm", T="22.0 °C")
ig_v(g, "What volume did the oxygen occupy if {n} of oxygen was at {P} and {T}?", n="1.25 mol", P="750 torr", T="35.0 °C")
ig_v(g, "What volume does {n} of methane occupy at {P} and {T}?", n="3.00 mol", P="2.00 atm", T="273.15 K")
ig_v(g, "The cylinder holds {n} of argon at {P} and {T}. What volume does the argon occupy?", n="4.00 mol", P="5.00 bar", T="290 K")
ig_v(g, "{n} of carbon dioxide is collected at {P} and {T}. What volume did the carbon dioxide take up?", n="0.0800 mol", P="740 mmHg", T="24.0 °C")
boyle_v(g, "A gas occupies {V1} at {P1}. What volume does the gas occupy when compressed to {P2} at constant temperature?",
        V1="2.00 L", P1="1.00 atm", P2="3.00 atm")
boyle_v(g, "A balloon holds {V1} of air at {P1}. It rises until the pressure is {P2}, at constant temperature. What volume does the balloon occupy then?",
        V1="5.00 L", P1="1.00 atm", P2="0.750 atm")
boyle_v(g, "At constant temperature, a sample of gas at {P1} and {V1} was allowed to expand until its pressure fell to {P2}. What volume did the gas have then?",
        P1="760 torr", V1="500. mL", P2="380 torr")
boyle_v(g, "The piston compresses {V1} of gas at {P1} to a pressure of {P2} at constant temperature. What volume does the gas occupy now?",
        V1="3.00 L", P1="100. kPa", P2="250. kPa")
charles(g, "A balloon holds {V1} at {T1}. It is heated to {T2} at constant pressure. What volume does the balloon occupy?",
        V1="2.50 L", T1="25 °C", T2="75 °C")
charles(g, "At constant pressure a gas sample of {V1} at {T1} is cooled to {T2}. What volume did the sample have after cooling?",
        V1="800. mL", T1="300. K", T2="250. K")
charles(g, "What volume does the gas occupy at {T2} if it occupied {V1} at {T1}, pressure unchanged?",
        V1="1.50 L", T1="20.0 °C", T2="100.0 °C")
charles(g, "A {V1} balloon at {T1} is put in a freezer at {T2}. At constant pressure, what volume does the balloon have in the freezer?",
        V1="5.00 L", T1="25.0 °C", T2="-18.0 °C")
charles(g, "What volume does the sample occupy after being heated from {T1} to {T2} at constant pressure, if it occupied {V1} at first?",
        V1="250. mL", T1="273 K", T2="373 K")
comb_v(g, "A gas occupies {V1} at {P1} and {T1}. What volume does the gas occupy at {P2} and {T2}?",
       V1="4.00 L", P1="1.00 atm", T1="300 K", P2="2.00 atm", T2="400 K")
comb_v(g, "A weather balloon holds {V1} of helium at {P1} and {T1}. What volume does the balloon occupy at an altitude where the pressure is {P2} and the temperature is {T2}?",
       V1="100. L", P1="1.00 atm", T1="20.0 °C", P2="0.500 atm", T2="-20.0 °C")
comb_v(g, "{V1} of gas at {P1} and {T1} was brought to {P2} and {T2}. What volume did the gas have at the new conditions?",
       V1="750. mL", P1="98.0 kPa", T1="25.0 °C", P2="101.3 kPa", T2="0.0 °C")
ig_t(g, "{n} of gas occupies {V} at {P}. What temperature does the gas have?", n="2.00 mol", V="50.0 L", P="1.00 atm")
ig_t(g, "What temperature did the helium reach if {n} of it in {V} exerted {P}?", n="0.400 mol", V="10.0 L", P="1.20 atm")

g = "plain:gas-pressure"
ig_p(g, "What pressure does the gas exert? {n} of gas is in a {V} container at {T}.", n="2.00 mol", V="10.0 L", T="300 K")
ig_p(g, "A {V} tank holds {n} of oxygen at {T}. What pressure does the oxygen exert?", V="50.0 L", n="12.0 mol", T="25.0 °C")
ig_p(g, "{n} of carbon dioxide is sealed in a {V} flask at {T}. What pressure does the carbon dioxide exert?", n="0.150 mol", V="2.00 L", T="27.0 °C")
ig_p(g, "What pressure did the gas have? It was {n} of argon in {V} at {T}.", n="0.750 mol", V="15.0 L", T="350 K")
ig_p(g, "What pressure does this sample exert if {n} of neon fills a {V} bulb at {T}?", n="0.0200 mol", V="500. mL", T="20.0 °C")
ig_p(g, "What pressure does the nitrogen exert in the tank? The {V} tank holds {n} of nitrogen at {T}.", V="20.0 L", n="5.00 mol", T="310 K")
ig_p(g, "What pressure does {n} of gas exert in a {V} container at {T}?", n="2.00 mol", V="10.0 L", T="300 K")
boyle_p(g, "A gas at {P1} occupies {V1}. It is compressed at constant temperature to {V2}. What pressure does the gas exert now?",
        P1="1.00 atm", V1="4.00 L", V2="1.00 L")
boyle_p(g, "What pressure does the gas reach when {V1} of it at {P1} is squeezed to {V2} at constant temperature?",
        V1="6.00 L", P1="120. kPa", V2="2.50 L")
boyle_p(g, "What pressure did the air in the syringe reach? {V1} of air at {P1} was pushed to {V2} at constant temperature.",
        V1="50.0 mL", P1="1.00 atm", V2="20.0 mL")
gaylussac(g, "A sealed can holds a gas at {P1} and {T1}. The can is heated to {T2}. What pressure does the gas in the can reach?",
          P1="2.20 atm", T1="20.0 °C", T2="45.0 °C")
gaylussac(g, "A tyre is at {P1} at {T1}. After a drive the air in the tyre is at {T2}, volume unchanged. What pressure does the air reach?",
          P1="220. kPa", T1="15.0 °C", T2="40.0 °C")
gaylussac(g, "What pressure did the gas reach when it was heated from {T1} to {T2}? It was at {P1} at a fixed volume.",
          P1="1.00 atm", T1="300 K", T2="450 K")
gaylussac(g, "A rigid cylinder contains gas at {P1} and {T1}. What pressure does the gas reach at {T2}?",
          P1="150. atm", T1="25.0 °C", T2="60.0 °C")
gaylussac(g, "An aerosol can holds gas at {P1} at {T1}. What pressure does the gas reach if the can is heated to {T2}?",
          P1="3.00 atm", T1="24.0 °C", T2="400. °C")
gaylussac(g, "What pressure does the gas exert at {T2} if it was at {P1} at {T1} in a rigid container?",
          P1="745 mmHg", T1="0.0 °C", T2="100.0 °C")
comb_p(g, "A gas at {P1} and {T1} occupies {V1}. What pressure does the gas exert if V2 = {V2} and T2 = {T2}?",
       P1="1.00 atm", T1="300 K", V1="3.00 L", V2="1.50 L", T2="450 K")
comb_p(g, "A {V1} sample of gas at {P1} and {T1} is compressed to {V2} and heated to {T2}. What pressure does the sample exert?",
       V1="2.00 L", P1="1.00 bar", T1="20.0 °C", V2="0.500 L", T2="80.0 °C")
comb_p(g, "What pressure did the gas reach after {V1} of it at {P1} and {T1} was moved to a {V2} vessel at {T2}?",
       V1="10.0 L", P1="2.00 atm", T1="273 K", V2="8.00 L", T2="300 K")

g = "plain:osmotic"
osm(g, "What osmotic pressure does a {c} glucose solution (i = {i}) have at {T}?", c="0.100 M", i="1", T="298 K")
osm(g, "A {c} sucrose solution is kept at {T}. What osmotic pressure does the solution exert? (i = {i})", c="0.250 M", i="1", T="25.0 °C")
osm(g, "What osmotic pressure does the solution exert at {T} if it is {c} in NaCl, with i = {i}?", c="0.0500 M", i="2", T="310 K")
osm(g, "The solution is {c} urea (a nonelectrolyte, i = {i}). What osmotic pressure did the solution have at {T}?", c="0.0200 M", i="1", T="20.0 °C")
osm(g, "A {c} solution of CaCl2 (i = {i}) is at {T}. What osmotic pressure does this solution develop?", c="0.0100 M", i="3", T="298 K")
osm(g, "What osmotic pressure does the {c} glucose solution exert at {T}? Take i = {i}.", c="0.300 M", i="1", T="37.0 °C")
osm(g, "At {T}, what is the osmotic pressure of the solution, which is {c} in glucose (i = {i})?", c="0.150 M", i="1", T="300. K")
osm(g, "What is the osmotic pressure of a {c} solution of a nonelectrolyte (i = {i}) at {T}?", c="0.0750 M", i="1", T="298 K")
osm(g, "What osmotic pressure did the sugar solution show at {T}? It was {c} with i = {i}.", c="0.500 M", i="1", T="15.0 °C")
osm(g, "A {c} KBr solution with i = {i} at {T}: what osmotic pressure does the solution exert?", c="0.120 M", i="1.9", T="298 K")
osm(g, "What osmotic pressure does that solution exert at {T}? c = {c}, i = {i}.", c="25.0 mM", i="1", T="300 K")
osm(g, "A solution contains {c} glycerol (i = {i}) at {T}. What osmotic pressure does the solution have?", c="0.0400 mol/L", i="1", T="22.0 °C")
osm(g, "What osmotic pressure does this solution have: {c} glucose, i = {i}, at {T}?", c="0.00500 M", i="1", T="298.15 K")
osm(g, "At {T}, a {c} solution of MgSO4 has i = {i}. What osmotic pressure does the solution exert?", c="0.0200 M", i="1.3", T="25 °C")
osm(g, "Blood plasma is about {c} in dissolved particles (i = {i}) at {T}. What osmotic pressure does the plasma have?", c="0.300 M", i="1", T="37 °C")

g = "plain:dilution"
dil_c(g, "{V1} of {c1} NaOH is diluted to {V2}. What concentration does the diluted solution have?", V1="25.0 mL", c1="6.00 M", V2="500. mL")
dil_c(g, "A chemist dilutes {V1} of {c1} HCl to a total volume of {V2}. What concentration does the new solution have?", V1="10.0 mL", c1="12.0 M", V2="250. mL")
dil_c(g, "What concentration does the diluted solution have if {V1} of {c1} KCl is diluted with water to {V2}?", V1="50.0 mL", c1="2.00 M", V2="1.00 L")
dil_c(g, "{V1} of a {c1} stock solution of CuSO4 was diluted to {V2}. What concentration did the diluted solution have?", V1="20.0 mL", c1="1.50 M", V2="100. mL")
dil_c(g, "What concentration did the solution have after {V1} of {c1} NaCl was diluted to {V2}?", V1="5.00 mL", c1="4.00 M", V2="200. mL")
dil_c(g, "Water is added to {V1} of {c1} sulfuric acid until the volume is {V2}. What concentration does the acid have now?", V1="15.0 mL", c1="18.0 M", V2="1.00 L")
dil_c(g, "{V1} of {c1} glucose is diluted to {V2}. What is the molarity of the diluted solution?", V1="100. mL", c1="0.500 M", V2="400. mL")
dil_c(g, "If {V1} of {c1} AgNO3 is diluted to {V2}, what concentration does the resulting solution have?", V1="2.50 mL", c1="0.200 M", V2="50.0 mL")
dil_c(g, "What concentration does this solution have: {V1} of {c1} NaOH made up to {V2} with water?", V1="40.0 mL", c1="1.00 M", V2="250. mL")
dil_c(g, "A {V1} sample of {c1} HNO3 is diluted to {V2}. What concentration does the sample have after dilution?", V1="30.0 mL", c1="16.0 M", V2="500. mL")
dil_c(g, "What molarity does the diluted solution have? {V1} of {c1} KMnO4 was diluted to {V2}.", V1="10.0 mL", c1="0.0200 M", V2="100.0 mL")
dil_c(g, "The student diluted {V1} of {c1} acetic acid to {V2}. What concentration did the diluted acid have?", V1="25.0 mL", c1="17.4 M", V2="500. mL")
dil_c(g, "{V1} of {c1} NaCl is diluted with water to a final volume of {V2}. What concentration does the NaCl have now?", V1="75.0 mL", c1="3.00 M", V2="0.450 L")
dil_c(g, "A {c1} solution ({V1}) is diluted to {V2}. What concentration does the diluted solution reach?", V1="1.00 mL", c1="0.100 M", V2="10.0 mL")
dil_c(g, "What is the new concentration when {V1} of {c1} LiCl is diluted to {V2}?", V1="12.5 mL", c1="0.800 M", V2="100. mL")
dil_v(g, "What volume of {c1} HCl is needed to make {V2} of {c2} HCl?", c1="12.0 M", V2="500. mL", c2="0.100 M")
dil_v(g, "What volume of the {c1} stock solution do you need to prepare {V2} of {c2} NaOH?", c1="6.00 M", V2="1.00 L", c2="0.250 M")
dil_v(g, "You need {V2} of {c2} H2SO4. What volume of {c1} H2SO4 do you dilute?", c1="18.0 M", V2="250. mL", c2="1.00 M")
dil_v(g, "What volume of {c1} NH3 does the technician need to make {V2} of {c2} NH3?", c1="14.8 M", V2="2.00 L", c2="0.500 M")
dil_v(g, "What volume of stock did the chemist use if she made {V2} of {c2} KNO3 from {c1} KNO3?", c1="2.00 M", V2="100. mL", c2="0.150 M")

g = "plain:titration-ratio-unstated"
titr(g, "{Va} of {ca} HCl is titrated with {ct} NaOH. What volume of NaOH is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.150 M", ct="0.100 M")
titr(g, "A {Va} sample of {ca} HNO3 is titrated with {ct} KOH. What volume of KOH is required to reach the equivalence point?", 1, Va="20.0 mL", ca="0.125 M", ct="0.200 M")
titr(g, "{Va} of {ca} acetic acid is titrated with {ct} NaOH. What volume of NaOH does it take to reach the equivalence point?", 1, Va="50.0 mL", ca="0.100 M", ct="0.250 M")
titr(g, "What volume of NaOH is needed to reach the equivalence point when {Va} of {ca} HCl is titrated with {ct} NaOH?", 1, Va="30.0 mL", ca="0.0800 M", ct="0.120 M")
titr(g, "{Va} of {ca} NaOH is titrated with {ct} HCl. What volume of HCl is needed to reach the equivalence point?", 1, Va="40.0 mL", ca="0.0500 M", ct="0.100 M")
titr(g, "{Va} of {ca} NH3 is titrated with {ct} HCl. What volume of HCl is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.200 M", ct="0.150 M")
titr(g, "{Va} of {ca} H2SO4 is titrated with {ct} NaOH. What volume of NaOH is needed to reach the equivalence point?", 2, Va="25.0 mL", ca="0.100 M", ct="0.200 M")
titr(g, "{Va} of {ca} HCl is titrated with {ct} Ba(OH)2. What volume of Ba(OH)2 is needed to reach the equivalence point?", 0.5, Va="30.0 mL", ca="0.100 M", ct="0.0500 M")
titr(g, "A {Va} portion of {ca} HBr is titrated with {ct} LiOH. What volume of LiOH is needed to reach the equivalence point?", 1, Va="15.0 mL", ca="0.300 M", ct="0.250 M")
titr(g, "{Va} of {ca} KOH is titrated with {ct} HNO3. What volume of HNO3 is needed at the equivalence point?", 1, Va="35.0 mL", ca="0.0900 M", ct="0.150 M")
titr(g, "{Va} of {ca} HCl is titrated with {ct} sodium hydroxide. What volume of sodium hydroxide is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.110 M", ct="0.100 M")
titr(g, "In a titration, {Va} of {ca} HClO4 is titrated with {ct} NaOH. How much NaOH, in mL, is needed to reach the equivalence point?", 1, Va="10.0 mL", ca="0.500 M", ct="0.250 M")

g = "plain:titration-ratio-stated"
titr(g, "{Va} of {ca} H2SO4 is titrated with {ct} NaOH; the mole ratio is 2. What volume of NaOH is needed to reach the equivalence point?", 2, Va="25.0 mL", ca="0.100 M", ct="0.200 M")
titr(g, "{Va} of {ca} HCl is titrated with {ct} NaOH (the mole ratio is 1). What volume of NaOH is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.150 M", ct="0.100 M")
titr(g, "{Va} of {ca} H3PO4 is titrated to the third equivalence point with {ct} NaOH, ratio = 3. What volume of NaOH is needed?", 3, Va="20.0 mL", ca="0.0500 M", ct="0.150 M")
titr(g, "{Va} of {ca} oxalic acid (H2C2O4) is titrated with {ct} KOH; 2 mol of KOH react per mole of acid. What volume of KOH is needed to reach the equivalence point?", 2, Va="25.0 mL", ca="0.0800 M", ct="0.100 M")
titr(g, "{Va} of {ca} HCl is titrated with {ct} Ca(OH)2, ratio = 0.5. What volume of Ca(OH)2 is needed to reach the equivalence point?", 0.5, Va="40.0 mL", ca="0.0250 M", ct="0.0200 M")
titr(g, "What volume of NaOH is needed to reach the equivalence point if {Va} of {ca} HCl is titrated with {ct} NaOH? The mole ratio is 1.", 1, Va="18.0 mL", ca="0.250 M", ct="0.300 M")
titr(g, "A student titrates {Va} of {ca} HNO3 with {ct} NaOH (mole ratio 1). What volume of NaOH did the student need to reach the equivalence point?", 1, Va="22.0 mL", ca="0.180 M", ct="0.120 M")
titr(g, "{Va} of {ca} Na2CO3 is titrated with {ct} HCl to the second equivalence point; the mole ratio is 2. What volume of HCl is needed?", 2, Va="25.0 mL", ca="0.0500 M", ct="0.100 M")
titr(g, "{Va} of {ca} NaOH is titrated with {ct} H2SO4; ratio = 0.5. What volume of H2SO4 is needed to reach the equivalence point?", 0.5, Va="50.0 mL", ca="0.100 M", ct="0.0500 M")
titr(g, "What volume of KOH is required to reach the equivalence point? {Va} of {ca} HCl is titrated with {ct} KOH, mole ratio 1.", 1, Va="12.0 mL", ca="0.400 M", ct="0.160 M")
titr(g, "Titrating {Va} of {ca} HCl with {ct} NaOH: what volume of NaOH reaches the equivalence point? The ratio is 1.", 1, Va="25.0 mL", ca="0.0950 M", ct="0.105 M")
titr(g, "{Va} of {ca} Fe2+ solution is titrated with {ct} KMnO4; the mole ratio is 0.2. What volume of KMnO4 is needed to reach the equivalence point?", 0.2, Va="25.0 mL", ca="0.100 M", ct="0.0200 M")
titr(g, "{Va} of a {ca} HCl solution is titrated with {ct} NaOH. What volume of the NaOH solution is needed to reach the equivalence point? (mole ratio = 1)", 1, Va="25.0 mL", ca="0.150 M", ct="0.100 M")

g = "plain:arrhenius-k2"
k2_of(g, "A reaction has k1 = {k1} at {T1} and Ea = {Ea}. What is k2 at {T2}?", k1="1.2e-3 s^-1", T1="300 K", Ea="75.0 kJ/mol", T2="350 K")
k2_of(g, "The rate constant of a first-order reaction is k = {k1} at {T1}. Ea = {Ea}. What is k at {T2}?", k1="4.1 x 10^-2 min-1", T1="25 °C", Ea="50.0 kJ/mol", T2="45 °C")
k2_of(g, "k1 = {k1} at {T1}; Ea = {Ea}. What is the rate constant at {T2}?", k1="0.20 M^-1 s^-1", T1="500 K", Ea="120 kJ/mol", T2="550 K")
k2_of(g, "A second-order reaction has k = {k1} at {T1} and an activation energy of {Ea}. What is k at {T2}?", k1="2.5e-2 L mol^-1 s^-1", T1="300 K", Ea="85.0 kJ/mol", T2="320 K")
k2_of(g, "k = {k1} at {T1}, Ea = {Ea}. Find k at {T2}.", k1="3.0e-4 L/(mol·s)", T1="400 K", Ea="60.0 kJ/mol", T2="450 K")
k2_of(g, "For a zero-order reaction, k = {k1} at {T1} and Ea = {Ea}. What is k at {T2}?", k1="1.5e-3 M s^-1", T1="310 K", Ea="40.0 kJ/mol", T2="330 K")
k2_of(g, "A third-order reaction has k1 = {k1} at {T1} and Ea = {Ea}. What is k2 at {T2}?", k1="6.0e2 M^-2 s^-1", T1="298 K", Ea="25.0 kJ/mol", T2="318 K")
k2_of(g, "k = {k1} at {T1}; Ea = {Ea}. What is k at {T2}?", k1="5.0e-5 /s", T1="273 K", Ea="100. kJ/mol", T2="298 K")
k2_of(g, "k = {k1} at {T1}; Ea = {Ea}. What is the rate constant at {T2}?", k1="2.0e-3 1/s", T1="350 K", Ea="55 kJ/mol", T2="300 K")
k2_of(g, "The rate constant is {k1} at {T1} and Ea = {Ea}. What is the rate constant at {T2}?", k1="8.0e-3 s-1", T1="20 °C", Ea="65.0 kJ/mol", T2="40 °C")
k2_of(g, "A reaction has k1 = {k1} at {T1} and Ea = {Ea}. What is k2 at {T2}?", k1="1.0e-2 min^-1", T1="300 K", Ea="75000 J/mol", T2="310 K")
k2_of(g, "k1 = {k1} at T1 = {T1}, Ea = {Ea}. What is k2 at T2 = {T2}?", k1="3.5 × 10^-4 s^-1", T1="500 K", Ea="150 kJ/mol", T2="520 K")
k2_of(g, "What is k2 at {T2} if k1 = {k1} at {T1} and Ea = {Ea}?", k1="4.5e-3 s^-1", T1="30 °C", Ea="80.0 kJ/mol", T2="60 °C")

g = "plain:arrhenius-ea"
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="1.0e-3 s^-1", T1="300 K", k2="5.0e-3 s^-1", T2="320 K")
ea_of(g, "The rate constant of a reaction is k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is Ea?", k1="2.4e-2 min^-1", T1="25 °C", k2="9.6e-2 min^-1", T2="45 °C")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. Calculate the activation energy.", k1="0.15 M^-1 s^-1", T1="500 K", k2="0.60 M^-1 s^-1", T2="530 K")
ea_of(g, "k1 = {k1} at {T1}, k2 = {k2} at {T2}. What is the activation energy?", k1="4.0e-3 L mol^-1 s^-1", T1="600 K", k2="2.0e-2 L mol^-1 s^-1", T2="650 K")
ea_of(g, "At {T1}, k = {k1}; at {T2}, k = {k2}. What is the activation energy of the reaction?", k1="1.2e-4 /s", T1="310 K", k2="6.0e-4 /s", T2="330 K")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. Find Ea.", k1="2.0e-5 1/s", T1="273 K", k2="3.0e-4 1/s", T2="298 K")
ea_of(g, "A zero-order reaction has k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="1.0e-3 M s^-1", T1="300 K", k2="4.0e-3 M s^-1", T2="330 K")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="3.0e-2 L/(mol·s)", T1="400 K", k2="0.12 L/(mol·s)", T2="420 K")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is Ea in kJ/mol?", k1="5.0 x 10^-3 s^-1", T1="35 °C", k2="1.5 x 10^-2 s^-1", T2="50 °C")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. Find the activation energy.", k1="1.2e3 M^-2 s^-1", T1="290 K", k2="2.4e3 M^-2 s^-1", T2="310 K")
ea_of(g, "For the reaction, k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="0.012 min-1", T1="300 K", k2="0.048 min-1", T2="320 K")
ea_of(g, "k1 = {k1} ({T1}), k2 = {k2} ({T2}). Determine Ea.", k1="7.0e-4 s^-1", T1="298 K", k2="2.8e-3 s^-1", T2="318 K")
ea_of(g, "The rate constant rises from {k1} at {T1} to {k2} at {T2}. What is the activation energy?", k1="1.8e-5 s^-1", T1="25.0 °C", k2="7.2e-5 s^-1", T2="40.0 °C")

# ================================================================ TRAPS
# ---- heat: the subject after does/did is another thing than the one the values are of
WQ = "{m} of water (c = {c}) is warmed from {T1} to {T2}"


def wq(s):
    return (WQ + s).format(**W)


g = "trap:heat:subject-other"
for tail in [". How much heat did the copper absorb?",
             ". How much heat did the surroundings lose?",
             " in a calorimeter. How much heat did the calorimeter absorb?",
             " in a foam cup. How much heat did the cup lose?",
             ". How much heat did the thermometer absorb?",
             " by a 10.0 g copper coil. How much heat did the coil lose?",
             ". How much heat did the other sample absorb?",
             ". How much heat did the next sample absorb?",
             ". How much heat did the ice absorb?",
             " on a hot plate. How much heat did the hot plate give off?",
             ". How much heat did the reaction release?",
             " with a glass stirrer. How much heat did the stirrer absorb?",
             " under a lid. How much heat did the lid lose?",
             " in a steel pot. How much heat does the pot absorb?",
             ". How much heat does the room lose?",
             ". How much heat did the air above it release?"]:
    refuse(g, wq(tail), "calorimetry_heat", "q")
refuse(g, "A 25.0 g block of copper (c = 0.385 J/(g·°C)) is heated from 22.0 °C to 95.0 °C. How much heat did the second block absorb?", "calorimetry_heat", "q")
refuse(g, "A 25.0 g block of copper (c = 0.385 J/(g·°C)) is heated from 22.0 °C to 95.0 °C over a burner. How much heat did the burner release?", "calorimetry_heat", "q")
refuse(g, "A 25.0 g block of copper (c = 0.385 J/(g·°C)) is heated from 22.0 °C to 95.0 °C. How much heat did the aluminium block absorb?", "calorimetry_heat", "q")
refuse(g, "100.0 g of water (c = 4.184 J/(g·°C)) cools from 90.0 °C to 30.0 °C. How much heat did the room gain?", "calorimetry_heat", "q")
refuse(g, "A 40.0 g aluminium sample (c = 0.900 J/(g·°C)) is heated from 25.0 °C to 65.0 °C in a water bath. How much heat did the water bath lose?", "calorimetry_heat", "q")
refuse(g, "A 120.0 g piece of iron (c = 0.449 J/(g·°C)) cools from 150.0 °C to 30.0 °C in water. How much heat did the water absorb?", "calorimetry_heat", "q")
refuse(g, "A 75.0 g sample of ethanol (c = 2.44 J/(g·°C)) cools from 60.0 °C to 25.0 °C in a beaker. How much heat did the beaker release?", "calorimetry_heat", "q")
refuse(g, "A 30.0 g silver spoon (c = 0.235 J/(g·°C)) goes from 20.0 °C to 80.0 °C in hot tea. How much heat did the tea lose?", "calorimetry_heat", "q")
refuse(g, "A 10.0 g gold ring (c = 0.129 J/(g·K)) is warmed from 298 K to 306 K on a finger. How much heat did the finger lose?", "calorimetry_heat", "q")
refuse(g, "A 1.20 kg aluminium pan (c = 900 J/(kg·K)) is heated from 20.0 °C to 180.0 °C on a gas flame. How much heat did the flame release?", "calorimetry_heat", "q")
refuse(g, "A 60.0 g copper sample (c = 0.385 J/(g·°C)) cools from 100.0 °C to 25.0 °C on a steel plate. How much heat did the steel plate absorb?", "calorimetry_heat", "q")
refuse(g, "100.0 g of water (c = 4.18 J/(g·K)) is heated from 18.5 °C to 46.0 °C by an immersion heater. How much heat did the heater lose?", "calorimetry_heat", "q")
refuse(g, "Sample A, 50.0 g of water (c = 4.184 J/(g·°C)), is warmed from 20.0 °C to 80.0 °C. How much heat did sample B absorb?", "calorimetry_heat", "q")
refuse(g, "A 200.0 g lead sample (c = 0.128 J/(g·°C)) is warmed from 20.0 °C to 70.0 °C. How much heat did the air around it lose?", "calorimetry_heat", "q")
refuse(g, "50.0 g of water (c = 4.184 J/(g·°C)) is warmed from 20.0 °C to 80.0 °C. How much heat did the water in the second beaker absorb?", "calorimetry_heat", "q")
refuse(g, "50.0 g of water (c = 4.184 J/(g·°C)) is warmed from 20.0 °C to 80.0 °C. How much heat did that flask absorb?", "calorimetry_heat", "q")

# ---- heat: a value written with another thing than the asked one, in many clause forms
A = "How much heat did the water absorb"
H = "calorimetry_heat"
forms = [
    ("if", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A} if the specific heat of copper is 0.385 J/(g·°C)?"),
    ("when", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A} when copper has a specific heat of 0.385 J/(g·°C)?"),
    ("given-that", f"Given that the specific heat of copper is 0.385 J/(g·°C), {A.lower()} when 50.0 g of water was warmed from 20.0 °C to 80.0 °C?"),
    ("bracket-owner-after", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C (c = 0.385 J/(g·°C), copper). {A}?"),
    ("bracket-square", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C (c = 0.385 J/(g·°C) [copper]). {A}?"),
    ("owner-after-value", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C; c = 0.385 J/(g·°C) for copper. {A}?"),
    ("label", "Sample B: c = 0.385 J/(g·°C). Sample A: 50.0 g of water, warmed from 20.0 °C to 80.0 °C. How much heat did sample A absorb?"),
    ("note", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. Note: the beaker's specific heat is 0.840 J/(g·°C). {A}?"),
    ("possessive-with", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C, with copper's specific heat of 0.385 J/(g·°C). {A}?"),
    ("container-bracket", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C in an aluminium cup (c = 0.900 J/(g·°C)). {A}?"),
    ("if", "If iron has c = 0.449 J/(g·°C), how much heat did the water absorb when 80.0 g of water went from 15.0 °C to 45.0 °C?"),
    ("when", "When the brass weight's specific heat is 0.380 J/(g·°C), how much heat does the water absorb as 100.0 g of water warms from 25.0 °C to 30.0 °C?"),
    ("given-that", "Given that c = 0.900 J/(g·°C) for aluminium, how much heat did the water gain when 60.0 g of water was heated from 10.0 °C to 50.0 °C?"),
    ("bracket-owner-after", "A 25.0 g block of copper is heated from 22.0 °C to 95.0 °C in boiling water (c = 4.184 J/(g·°C)). How much heat did the block absorb?"),
    ("label", "Beaker: 150.0 g, c = 0.840 J/(g·°C). Water: 50.0 g, warmed from 20.0 °C to 80.0 °C. How much heat did the water absorb?"),
    # forms the rules do not name
    ("colon-table", f"Specific heats: copper 0.385 J/(g·°C); iron 0.449 J/(g·°C). 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("symbol-subscript", f"c(Cu) = 0.385 J/(g·°C). 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("symbol-underscore", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C, and c_Cu = 0.385 J/(g·°C). {A}?"),
    ("whereas", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C, whereas copper's c is 0.385 J/(g·°C). {A}?"),
    ("relative-clause", f"The cup, whose specific heat is 0.900 J/(g·°C), holds 50.0 g of water that is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("appositive", f"A copper lid, c = 0.385 J/(g·°C), covers 50.0 g of water that is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("unlike", f"Unlike water, copper has c = 0.385 J/(g·°C). 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("compared-with", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C; compare 0.385 J/(g·°C) for copper. {A}?"),
    ("handbook", f"The handbook value for brass is c = 0.380 J/(g·°C). 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("sentence-owner", f"The specific heat of the aluminium stirrer is 0.900 J/(g·°C). 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("passive-measured-on", f"c = 0.449 J/(g·°C) was measured on an iron sample. 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("dash", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. c = 0.385 J/(g·°C) - that of the copper vessel. {A}?"),
    ("belongs-to", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C; the value c = 0.385 J/(g·°C) belongs to the copper pot. {A}?"),
    ("earlier-experiment", f"In an earlier experiment a copper block with c = 0.385 J/(g·°C) was used. Now 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("possessive-noun", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. The copper's c = 0.385 J/(g·°C). {A}?"),
    ("colon-owner-first", f"Copper: 0.385 J/(g·°C). 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("parenthetical-owner-first", f"50.0 g of water (copper: c = 0.385 J/(g·°C)) is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("mass-of-container", "A 200.0 g aluminium cup holds water, which is warmed from 20.0 °C to 80.0 °C (c of water = 4.184 J/(g·°C)). How much heat did the water absorb?"),
    ("mass-of-other", "50.0 g of copper sits in water (c = 4.184 J/(g·°C)) that is warmed from 20.0 °C to 80.0 °C. How much heat did the water absorb?"),
    ("temperature-of-other", "50.0 g of water (c = 4.184 J/(g·°C)) starts at 20.0 °C; a copper block at 80.0 °C is dropped in. How much heat did the water absorb?"),
    ("temperature-of-other", "A 25.0 g copper block (c = 0.385 J/(g·°C)) at 95.0 °C is dropped into water at 22.0 °C. How much heat did the block lose?"),
    ("for-other", f"For the copper, c = 0.385 J/(g·°C). 50.0 g of water is warmed from 20.0 °C to 80.0 °C. {A}?"),
    ("while", f"While 50.0 g of water is warmed from 20.0 °C to 80.0 °C, a copper sheet (specific heat 0.385 J/(g·°C)) stays on the bench. {A}?"),
    ("which-is", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. 0.385 J/(g·°C), which is the specific heat of copper, is also given. {A}?"),
    ("by-contrast", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. By contrast, lead has a specific heat of 0.128 J/(g·°C). {A}?"),
    ("instead-of", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. Use 0.900 J/(g·°C), the value for the aluminium container. {A}?"),
    ("the-other-metal", f"How much heat did the iron absorb? 50.0 g of iron is heated from 20.0 °C to 80.0 °C; the other metal, zinc, has c = 0.388 J/(g·°C)."),
    ("footnote", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C.* {A}? *c = 0.385 J/(g·°C) refers to the copper can."),
    ("as-for", f"50.0 g of water is warmed from 20.0 °C to 80.0 °C. As for the glass, c = 0.840 J/(g·°C). {A}?"),
    ("of-which", f"A beaker, the specific heat of which is 0.840 J/(g·°C), holds 50.0 g of water warmed from 20.0 °C to 80.0 °C. {A}?"),
]
for form, q in forms:
    refuse("trap:heat:" + form, q, H, "q")

# the asked thing's own value is also written: answer it or refuse
g = "trap:heat:container-bracket:both"
heat(g, "{m} of water (c = {c}) is warmed from {T1} to {T2} in an aluminium cup (c = 0.900 J/(g·°C)). How much heat did the water absorb?", **W)
heat("trap:heat:two-values-owner-after:both", "{m} of water is warmed from {T1} to {T2}. c = {c} for water and 0.385 J/(g·°C) for copper. How much heat did the water absorb?", **W)
heat("trap:heat:if:both", "{m} of water (c = {c}) is warmed from {T1} to {T2}. How much heat did the water absorb if the copper lid has c = 0.385 J/(g·°C)?", **W)
heat("trap:heat:label:both", "Sample A: {m} of water, c = {c}, warmed from {T1} to {T2}. Sample B: c = 0.385 J/(g·°C). How much heat did sample A absorb?", **W)
heat("trap:heat:note:both", "{m} of water (c = {c}) is warmed from {T1} to {T2}. Note: the beaker's specific heat is 0.840 J/(g·°C). How much heat did the water absorb?", **W)
heat("trap:heat:possessive-with:both", "{m} of water, with water's specific heat of {c} and copper's of 0.385 J/(g·°C), is warmed from {T1} to {T2}. How much heat did the water absorb?", **W)
heat("trap:heat:bracket-owner-after:both", "A {m} block of copper (c = {c}) is heated from {T1} to {T2} in boiling water (c = 4.184 J/(g·°C)). How much heat did the block absorb?", **CU)
heat("trap:heat:given-that:both", "Given that water has c = 4.184 J/(g·°C), how much heat did the copper absorb when a {m} copper block (c = {c}) went from {T1} to {T2}?", **CU)
heat("trap:heat:colon-table:both", "Specific heats: water {c}; copper 0.385 J/(g·°C). {m} of water is warmed from {T1} to {T2}. How much heat did the water absorb?", **W)
heat("trap:heat:two-masses:both", "A 200.0 g aluminium cup holds {m} of water (c = {c}). The water is warmed from {T1} to {T2}. How much heat did the water absorb?", **W)
heat("trap:heat:two-masses:both", "A {m} iron bolt (c = {c}) sits in 500.0 g of oil; the bolt cools from {T1} to {T2}. How much heat did the bolt release?",
     m="20.0 g", c="0.449 J/(g·°C)", T1="250.0 °C", T2="30.0 °C")
heat("trap:heat:whereas:both", "{m} of water (c = {c}) is warmed from {T1} to {T2}, whereas copper's c is 0.385 J/(g·°C). How much heat did the water absorb?", **W)
heat("trap:heat:relative-clause:both", "The cup, whose specific heat is 0.900 J/(g·°C), holds {m} of water (c = {c}) that is warmed from {T1} to {T2}. How much heat did the water absorb?", **W)
heat("trap:heat:subject-same-name:both", "{m} of water (c = {c}) is warmed from {T1} to {T2} in a calorimeter. How much heat did the water in the calorimeter absorb?", **W)
heat("trap:heat:earlier-experiment:both", "In an earlier run a copper block with c = 0.385 J/(g·°C) was heated. Now {m} of water (c = {c}) is warmed from {T1} to {T2}. How much heat did the water absorb?", **W)

# ---- heat: names the lists may lack as subjects
g = "trap:heat:unusual-name:both"
heat(g, "A {m} bar of gallium (c = {c}) is warmed from {T1} to {T2}. How much heat did the gallium absorb?", m="15.0 g", c="0.371 J/(g·°C)", T1="20.0 °C", T2="29.0 °C")
heat(g, "A {m} granite slab (c = {c}) is warmed in the sun from {T1} to {T2}. How much heat did the slab absorb?", m="500.0 g", c="0.790 J/(g·°C)", T1="12.0 °C", T2="31.0 °C")
heat(g, "A {m} cast-iron skillet (c = {c}) is heated from {T1} to {T2}. How much heat did the skillet absorb?", m="2.00 kg", c="0.460 J/(g·°C)", T1="20.0 °C", T2="200.0 °C")
heat(g, "A {m} porcelain crucible (c = {c}) cools from {T1} to {T2}. How much heat did the crucible release?", m="35.0 g", c="1.07 J/(g·°C)", T1="500.0 °C", T2="25.0 °C")
heat(g, "A {m} tungsten filament (c = {c}) is heated from {T1} to {T2}. How much heat did the filament absorb?", m="0.0120 g", c="0.134 J/(g·°C)", T1="25 °C", T2="2500 °C")
heat(g, "{m} of glycerol (c = {c}) is warmed from {T1} to {T2}. How much heat did the glycerol absorb?", m="80.0 g", c="2.43 J/(g·°C)", T1="18.0 °C", T2="48.0 °C")
heat(g, "A {m} bag of sand (c = {c}) warms from {T1} to {T2}. How much heat did the sand absorb?", m="3.00 kg", c="0.830 J/(g·°C)", T1="10.0 °C", T2="40.0 °C")
heat(g, "{m} of paraffin wax (c = {c}) cools from {T1} to {T2}. How much heat did the wax release?", m="1.00 kg", c="2.50 J/(g·°C)", T1="90.0 °C", T2="60.0 °C")
heat(g, "A {m} titanium rod (c = {c}) is heated from {T1} to {T2}. How much heat did the rod absorb?", m="250.0 g", c="0.523 J/(g·°C)", T1="20.0 °C", T2="320.0 °C")
heat(g, "A {m} chunk of basalt (c = {c}) cools from {T1} to {T2}. How much heat did the basalt lose?", m="45.0 g", c="0.840 J/(g·°C)", T1="1100 °C", T2="25 °C")
heat(g, "A {m} ceramic mug (c = {c}) is warmed from {T1} to {T2}. How much heat did the mug absorb?", m="150.0 g", c="1.09 J/(g·°C)", T1="21.0 °C", T2="65.0 °C")
heat(g, "{m} of antifreeze coolant (c = {c}) warms from {T1} to {T2}. How much heat did the coolant absorb?", m="5.00 kg", c="3.50 J/(g·°C)", T1="20.0 °C", T2="90.0 °C")
heat(g, "A {m} ingot of bismuth (c = {c}) is heated from {T1} to {T2}. How much heat did the ingot absorb?", m="300.0 g", c="0.122 J/(g·°C)", T1="25.0 °C", T2="250.0 °C")
g = "trap:heat:unusual-name-other"
refuse(g, wq(" in a Dewar flask. How much heat did the Dewar lose?"), H, "q")
refuse(g, wq(" in a crucible. How much heat did the crucible absorb?"), H, "q")
refuse(g, wq(" over a Bunsen burner. How much heat did the Bunsen burner release?"), H, "q")
refuse(g, wq(" in a thermos. How much heat did the thermos absorb?"), H, "q")
refuse(g, "A 15.0 g bar of gallium (c = 0.371 J/(g·°C)) is warmed in a palm from 20.0 °C to 29.0 °C. How much heat did the palm lose?", H, "q")
refuse(g, wq(" in a borosilicate flask. How much heat did the borosilicate absorb?"), H, "q")
refuse(g, wq(" by a nichrome wire. How much heat did the nichrome release?"), H, "q")

# ---- gas: the subject after does/did is another thing
GAS_V = "ideal_gas_volume"
g = "trap:gas:subject-other"
refuse(g, "A balloon holds 2.50 L at 25 °C and is heated to 75 °C at constant pressure. What volume did the second balloon have?", "charles_final_volume", "V2")
refuse(g, "A gas occupies 4.00 L at 1.00 atm. It is compressed to 2.00 atm at constant temperature. What volume did the gas have before it was compressed?", "boyle_final_volume", "V2")
refuse(g, "2.00 mol of helium is at 1.50 atm and 300 K. What volume does the neon occupy?", GAS_V, "V")
refuse(g, "A sealed can holds gas at 2.20 atm and 20.0 °C and is heated to 45.0 °C. What pressure does the other can reach?", "gay_lussac_final_pressure", "P2")
refuse(g, "A 10.0 L tank holds 2.00 mol of nitrogen at 300 K. What pressure does the second tank reach?", "ideal_gas_pressure", "P")
refuse(g, "A 10.0 L tank holds 2.00 mol of nitrogen at 300 K. What pressure does the atmosphere exert?", "ideal_gas_pressure", "P")
refuse(g, "A 50.0 L tank holds 12.0 mol of oxygen at 25 °C and 5.80 atm. What volume does the room have?", GAS_V, "V")
refuse(g, "A balloon holds 2.50 L at 25 °C. It is heated to 75 °C at constant pressure. What volume did the balloon have at 25 °C?", "charles_final_volume", "V2")
refuse(g, "A tyre is at 2.20 atm at 20 °C; after a drive it is at 45 °C with its volume unchanged. What pressure does the spare tyre reach?", "gay_lussac_final_pressure", "P2")
refuse(g, "A gas at 1.00 atm and 300 K occupies 3.00 L; it is brought to 1.50 L at 450 K. What pressure did the gas have at the start?", "combined_gas_final_pressure", "P2")
refuse(g, "0.500 mol of nitrogen is in a 10.0 L flask at 300 K. What pressure does the oxygen exert?", "ideal_gas_pressure", "P")
refuse(g, "A weather balloon holds 100. L of helium at 1.00 atm and 20 °C; it rises to where the pressure is 0.500 atm and the temperature -20 °C. What volume does the payload box occupy?", "combined_gas_final_volume", "V2")
refuse(g, "A balloon holds 2.50 L at 25 °C and is heated to 75 °C at constant pressure. What volume does the hot-air balloon next to it occupy?", "charles_final_volume", "V2")
refuse(g, "A piston compresses 3.00 L of gas at 1.00 atm to 6.00 atm at constant temperature. What volume does the other cylinder have?", "boyle_final_volume", "V2")
refuse(g, "2.00 mol of gas is pumped into a 10.0 L container at 300 K. What pressure did the container have before the gas was added?", "ideal_gas_pressure", "P")
refuse(g, "Gas A is 1.00 mol at 2.00 atm and 300 K. What volume does gas B occupy?", GAS_V, "V")
refuse(g, "A syringe holds 50.0 mL of air at 1.00 atm; the plunger is pushed to 25.0 mL at constant temperature. What pressure does the other syringe reach?", "boyle_final_pressure", "P2")
refuse(g, "A 5.00 L balloon at 25 °C is put in a freezer at -18 °C at constant pressure. What volume does the freezer have?", "charles_final_volume", "V2")
refuse(g, "A 10.0 L tank holds 2.00 mol of nitrogen at 300 K. What pressure does the water vapour exert?", "ideal_gas_pressure", "P")
refuse(g, "1.00 mol of CO2 is in 20.0 L at 300 K. What pressure does the carbon monoxide exert?", "ideal_gas_pressure", "P")
refuse(g, "A cylinder holds 2.00 mol of gas at 1.50 atm and 300 K. What volume does the gas in the second cylinder occupy?", GAS_V, "V")
refuse(g, "A can is at 2.20 atm and 20 °C and is heated to 45 °C. What pressure did the can have before heating?", "gay_lussac_final_pressure", "P2")
refuse(g, "A 10.0 L tank holds 2.00 mol of helium at 300 K. What pressure does the balloon filled from it reach?", "ideal_gas_pressure", "P")
refuse(g, "A flask holds 0.250 mol of argon at 1.00 atm and 22.0 °C. What volume does the flask next to it have?", GAS_V, "V")
refuse(g, "A gas occupies 4.00 L at 1.00 atm and 300 K and is taken to 2.00 atm and 400 K. What volume did the gas occupy at first?", "combined_gas_final_volume", "V2")
refuse(g, "A gas occupies 2.00 L at 1.00 atm. What volume does the vacuum pump have when the gas is compressed to 3.00 atm at constant temperature?", "boyle_final_volume", "V2")

# ---- gas: a value written with another gas or vessel
forms = [
    ("if", "What volume does the helium occupy at 300 K and 1.00 atm if the neon sample is 2.00 mol?", GAS_V, "V"),
    ("when", "What pressure does the nitrogen exert in a 10.0 L tank at 300 K when the oxygen amounts to 2.00 mol?", "ideal_gas_pressure", "P"),
    ("given-that", "Given that the argon tank holds 3.00 mol, what pressure does the helium in the 20.0 L tank exert at 300 K?", "ideal_gas_pressure", "P"),
    ("bracket-owner-after", "A 10.0 L tank holds nitrogen at 300 K (n = 2.00 mol, oxygen). What pressure does the nitrogen exert?", "ideal_gas_pressure", "P"),
    ("bracket-square", "A 10.0 L tank holds nitrogen at 300 K (n = 2.00 mol [oxygen]). What pressure does the nitrogen exert?", "ideal_gas_pressure", "P"),
    ("owner-after-value", "A 10.0 L tank of nitrogen is at 300 K; n = 2.00 mol for the oxygen. What pressure does the nitrogen exert?", "ideal_gas_pressure", "P"),
    ("label", "Tank B: 2.00 mol. Tank A: 10.0 L at 300 K. What pressure does tank A reach?", "ideal_gas_pressure", "P"),
    ("note", "A 10.0 L flask of helium is at 300 K. Note: the other flask holds 1.50 mol. What pressure does the helium exert?", "ideal_gas_pressure", "P"),
    ("possessive-with", "A balloon of helium at 25 °C holds 2.50 L. What volume does the balloon occupy at 75 °C, with the neon's pressure of 2.00 atm?", "charles_final_volume", "V2"),
    ("label", "Balloon A holds 2.50 L at 25 °C. Balloon B is heated from 25 °C to 75 °C at constant pressure. What volume does balloon B occupy?", "charles_final_volume", "V2"),
    ("label", "Can A holds gas at 2.20 atm. Can B is heated from 20.0 °C to 45.0 °C at constant volume. What pressure does can B reach?", "gay_lussac_final_pressure", "P2"),
    ("if", "If the first syringe holds 50.0 mL at 1.00 atm, what volume does the second syringe's gas occupy when compressed to 2.00 atm at constant temperature?", "boyle_final_volume", "V2"),
    ("when", "What volume did the neon have at 2.00 atm when the helium occupied 4.00 L at 1.00 atm, both at constant temperature?", "boyle_final_volume", "V2"),
    ("given-that", "Given that tank 1 is at 150. atm at 25.0 °C, what pressure does tank 2 reach when heated to 60.0 °C?", "gay_lussac_final_pressure", "P2"),
    ("bracket-owner-after", "A gas occupies 4.00 L at 300 K (P = 1.00 atm, the reference cylinder). What volume does the gas occupy at 2.00 atm and 400 K?", "combined_gas_final_volume", "V2"),
    # forms the rules do not name
    ("whereas", "The helium is at 300 K in a 10.0 L tank, whereas the neon amounts to 2.00 mol. What pressure does the helium exert?", "ideal_gas_pressure", "P"),
    ("unlike", "Unlike the argon (2.00 mol), the krypton is in a 10.0 L flask at 300 K. What pressure does the krypton exert?", "ideal_gas_pressure", "P"),
    ("relative-clause", "The tank, whose neighbour holds 3.00 mol of gas, has a volume of 20.0 L at 300 K. What pressure does the tank reach?", "ideal_gas_pressure", "P"),
    ("compared-with", "A 10.0 L bulb of oxygen is at 300 K, compared with 2.00 mol of nitrogen in the other bulb. What pressure does the oxygen exert?", "ideal_gas_pressure", "P"),
    ("the-day-before", "Yesterday the balloon held 2.50 L. Today it is heated from 25 °C to 75 °C at constant pressure. What volume does the balloon occupy?", "charles_final_volume", "V2"),
    ("measured-on", "A pressure of 2.00 atm was measured on the other balloon. What volume does this balloon occupy if it holds 1.00 mol of gas at 300 K?", GAS_V, "V"),
    ("dash-label", "Flask 2 - 2.00 atm. Flask 1 holds 1.00 mol of gas at 300 K. What volume does flask 1 have?", GAS_V, "V"),
    ("symbol-subscript", "P(He) = 2.00 atm. 1.00 mol of neon is at 300 K. What volume does the neon occupy?", GAS_V, "V"),
    ("symbol-underscore", "p_N2 = 1.50 atm. 0.500 mol of oxygen is at 300 K. What volume does the oxygen occupy?", GAS_V, "V"),
    ("table", "Gas | n | P\nHe | 1.00 mol | 2.00 atm\nWhat volume does the argon occupy at 300 K?", GAS_V, "V"),
    ("for-other", "For the helium, n = 1.00 mol. The neon is at 2.00 atm and 300 K. What volume does the neon occupy?", GAS_V, "V"),
    ("as-for", "The hydrogen is at 2.00 atm and 300 K. As for the chlorine, there is 1.00 mol. What volume does the hydrogen occupy?", GAS_V, "V"),
    ("which-belongs", "1.00 mol, which belongs to the first sample, and 2.00 atm and 300 K for the second. What volume does the second sample occupy?", GAS_V, "V"),
    ("earlier", "Earlier, the cylinder held 1.00 mol of gas. It now holds helium at 2.00 atm and 300 K. What volume does the helium occupy?", GAS_V, "V"),
    ("by-contrast", "A balloon holds 2.50 L at 25 °C. By contrast, the blimp is heated to 75 °C at constant pressure. What volume does the blimp occupy?", "charles_final_volume", "V2"),
    ("footnote", "A 10.0 L tank of helium is at 300 K.* What pressure does the helium exert? *2.00 mol refers to the spare tank.", "ideal_gas_pressure", "P"),
    ("of-which", "A second tank, the content of which is 2.00 mol, stands next to a 10.0 L tank of helium at 300 K. What pressure does the helium exert?", "ideal_gas_pressure", "P"),
]
for form, q, key, out in forms:
    refuse("trap:gas:" + form, q, key, out)

ig_p("trap:gas:second-tank:both", "A {V} tank holds {n} of nitrogen at {T}; a second tank holds 5.00 mol of oxygen. What pressure does the nitrogen exert?", V="10.0 L", n="2.00 mol", T="300 K")
ig_p("trap:gas:label:both", "Tank A: {V}, {n}, {T}. Tank B: 3.00 mol. What pressure does tank A reach?", V="10.0 L", n="2.00 mol", T="300 K")
charles("trap:gas:label:both", "Balloon A holds {V1} at {T1}; balloon B holds 4.00 L. Balloon A is heated to {T2} at constant pressure. What volume does balloon A occupy?", V1="2.50 L", T1="25 °C", T2="75 °C")
ig_v("trap:gas:if:both", "What volume does the helium occupy if {n} of helium is at {P} and {T} and the neon sample is 3.00 mol?", n="1.00 mol", P="2.00 atm", T="300 K")
gaylussac("trap:gas:bracket-owner-after:both", "A rigid tank of gas is at {P1} and {T1} (the spare tank: 3.00 atm). What pressure does the gas reach at {T2}?", P1="2.00 atm", T1="20.0 °C", T2="80.0 °C")
boyle_v("trap:gas:note:both", "A gas occupies {V1} at {P1}. Note: the other syringe holds 20.0 mL. What volume does the gas occupy when compressed to {P2} at constant temperature?", V1="50.0 mL", P1="1.00 atm", P2="2.50 atm")
ig_v("trap:gas:subject-same:both", "{n} of helium fills a balloon at {P} and {T}. What volume does the helium in the balloon occupy?", n="0.500 mol", P="1.00 atm", T="20.0 °C")
ig_p("trap:gas:unusual-name:both", "A {V} dewar holds {n} of xenon at {T}. What pressure does the xenon exert?", V="2.00 L", n="0.100 mol", T="165 K")
ig_p("trap:gas:unusual-name:both", "A {V} autoclave holds {n} of steam at {T}. What pressure does the steam exert?", V="25.0 L", n="2.50 mol", T="121 °C")
ig_v("trap:gas:unusual-name:both", "{n} of sulfur hexafluoride is at {P} and {T}. What volume does the sulfur hexafluoride occupy?", n="0.300 mol", P="1.00 atm", T="25.0 °C")

# ---- osmotic pressure
OS = "osmotic_pressure"
g = "trap:osmotic:subject-other"
refuse(g, "A 0.100 M glucose solution (i = 1) at 298 K is beside seawater. What osmotic pressure does the seawater exert?", OS, "Pi")
refuse(g, "A red blood cell is placed in a 0.150 M NaCl solution (i = 2) at 310 K. What osmotic pressure did the cell interior have?", OS, "Pi")
refuse(g, "A 0.200 M sucrose solution (i = 1) is at 25 °C. What osmotic pressure does the pure water exert?", OS, "Pi")
refuse(g, "A 0.0500 M urea solution (i = 1) is at 300 K. What osmotic pressure does the other solution have?", OS, "Pi")
refuse(g, "A 0.100 M glucose solution (i = 1) at 298 K is separated by a membrane. What osmotic pressure does the membrane exert?", OS, "Pi")
g = "trap:osmotic:owner"
refuse(g + "-if", "What osmotic pressure does the sucrose solution have at 298 K if the glucose solution is 0.100 M (i = 1)?", OS, "Pi")
refuse(g + "-bracket", "What osmotic pressure does the NaCl solution exert at 298 K (c = 0.100 M, urea; i = 1)?", OS, "Pi")
refuse(g + "-label", "Solution B: 0.200 M. Solution A is glucose at 298 K (i = 1). What osmotic pressure does solution A exert?", OS, "Pi")
refuse(g + "-given-that", "Given that the outside solution is 0.300 M (i = 1), what osmotic pressure does the cytoplasm have at 310 K?", OS, "Pi")
refuse(g + "-whereas", "The glucose solution is at 25 °C, whereas the fructose solution is 0.150 M. What osmotic pressure does the glucose solution exert (i = 1)?", OS, "Pi")
refuse(g + "-possessive", "Using the saline's concentration of 0.154 M, what osmotic pressure does the dextrose solution have at 37 °C (i = 1)?", OS, "Pi")
osm("trap:osmotic:two-solutions:both", "A {c} glucose solution (i = {i}) and a 0.300 M NaCl solution (i = 2) are at {T}. What osmotic pressure does the glucose solution exert?", c="0.100 M", i="1", T="298 K")
osm("trap:osmotic:label:both", "Solution A: {c} sucrose, i = {i}. Solution B: 0.500 M urea. Both at {T}. What osmotic pressure does solution A exert?", c="0.200 M", i="1", T="300 K")

# ---- dilution
DC = "dilution_final_concentration"
D6 = "25.0 mL of 6.00 M NaOH is diluted to 500. mL."
g = "trap:dilution:subject-other"
for tail in ["What concentration did the NaOH solution on the next bench have?",
             "What concentration does the stock solution have?",
             "What concentration did the original solution have?",
             "What concentration does the HCl have after dilution?",
             "What concentration does the undiluted sample have?",
             "What concentration does the wash water have?",
             "What concentration did the solution have before dilution?",
             "What concentration does the other flask have?",
             "What concentration did the reagent bottle have?",
             "What concentration does the KOH solution have?"]:
    refuse(g, D6 + " " + tail, DC, "c2")
g = "trap:dilution:owner"
refuse(g + "-substance", "What concentration does the diluted NaCl solution have if 25.0 mL of 2.00 M KCl is diluted to 250. mL?", DC, "c2")
refuse(g + "-label", "Solution B: 6.00 M. 25.0 mL of solution A is diluted to 500. mL. What concentration does solution A have after dilution?", DC, "c2")
refuse(g + "-bracket", "25.0 mL of NaOH (c = 6.00 M, the HCl stock) is diluted to 500. mL. What concentration does the diluted NaOH have?", DC, "c2")
refuse(g + "-given-that", "Given that the HNO3 stock is 15.8 M, what concentration does the diluted HCl have when 10.0 mL of HCl is diluted to 100. mL?", DC, "c2")
refuse(g + "-note", "10.0 mL of HCl is diluted to 100. mL. Note: the other bottle is 3.00 M. What concentration does the diluted HCl have?", DC, "c2")
refuse(g + "-possessive-with", "10.0 mL of nitric acid is diluted to 250. mL, with the sulfuric acid's concentration of 18.0 M. What concentration does the diluted nitric acid have?", DC, "c2")
refuse(g + "-whereas", "20.0 mL of the copper sulfate is diluted to 100. mL, whereas the zinc sulfate is 1.50 M. What concentration does the copper sulfate have now?", DC, "c2")
refuse(g + "-label-colon", "Bottle 1: 2.00 M HCl. Bottle 2: HCl of unknown strength; 10.0 mL of it is diluted to 100. mL. What concentration does bottle 2's diluted solution have?", DC, "c2")
refuse(g + "-volume-other", "10.0 mL of 2.00 M HCl is diluted; the other flask holds 250. mL. What concentration does the diluted HCl have?", DC, "c2")
refuse(g + "-water-volume", "What volume of water is needed to dilute 25.0 mL of 6.00 M NaOH to 1.00 M?", "dilution_volume", "V1")
refuse(g + "-substance", "What volume of 12.0 M HCl is needed to make 500. mL of 0.100 M NaOH?", "dilution_volume", "V1")
refuse(g + "-earlier", "Last week 25.0 mL of 6.00 M NaOH was diluted. Today 10.0 mL of NaOH is diluted to 200. mL. What concentration does today's solution have?", DC, "c2")
dil_c("trap:dilution:two-dilutions:both", "{V1} of {c1} NaOH is diluted to {V2}; beside it, 10.0 mL of 3.00 M HCl is diluted to 100. mL. What concentration does the diluted NaOH solution have?", V1="25.0 mL", c1="6.00 M", V2="500. mL")
dil_c("trap:dilution:label:both", "Solution A: {V1} of {c1} KCl diluted to {V2}. Solution B: 2.00 M KNO3. What concentration does solution A have after dilution?", V1="50.0 mL", c1="1.00 M", V2="250. mL")
dil_c("trap:dilution:serial:both", "{V1} of {c1} HCl is diluted to {V2}. What concentration does the diluted solution have? (A second dilution to 1.00 L follows later.)", V1="10.0 mL", c1="1.00 M", V2="100. mL")

# ---- titration
TV = "titration_equivalence_volume"
T1 = "25.0 mL of 0.150 M HCl is titrated with 0.100 M NaOH."
g = "trap:titration:not-titrant"
for tail in ["What volume of HCl is needed to reach the equivalence point?",
             "What volume of KOH is needed to reach the equivalence point?",
             "What volume of HNO3 is needed to reach the equivalence point?",
             "What volume of the acid was titrated?",
             "What volume of water is needed to reach the equivalence point?",
             "What volume of NH3 is needed to reach the equivalence point?",
             "What volume of Ba(OH)2 is needed to reach the equivalence point?",
             "What volume of H2SO4 is needed to reach the equivalence point?",
             "What volume of potassium hydroxide is needed to reach the equivalence point?",
             "What volume of the hydrochloric acid is needed to reach the equivalence point?"]:
    refuse(g, T1 + " " + tail, TV, "V_eq")
refuse(g, "25.0 mL of 0.100 M NaOH is titrated with 0.125 M HCl. What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
refuse(g, "25.0 mL of 0.100 M sodium hydroxide is titrated with 0.125 M HCl. What volume of sodium hydroxide is needed to reach the equivalence point?", TV, "V_eq")
refuse(g, "20.0 mL of 0.200 M acetic acid is titrated with 0.100 M KOH. What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
g = "trap:titration:back-titration"
refuse(g, "A 0.500 g sample of CaCO3 is dissolved in 50.0 mL of 0.200 M HCl, and the excess acid is back-titrated with 0.100 M NaOH. What volume of NaOH is needed?", TV, "V_eq")
refuse(g, "25.0 mL of 0.150 M HCl is added to an antacid tablet and the excess is back-titrated with 0.100 M NaOH. What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
refuse(g, "In a back-titration, 40.0 mL of 0.100 M HCl is added to a sample of ammonia; the leftover HCl is titrated with 0.0500 M NaOH. What volume of NaOH is needed?", TV, "V_eq")
refuse(g, "An excess of 0.200 M NaOH (50.0 mL) is added to an aspirin sample; the unreacted NaOH is titrated with 0.100 M HCl. What volume of HCl is needed to reach the end point?", TV, "V_eq")
g = "trap:titration:second-titrant"
refuse(g, "25.0 mL of 0.150 M HCl is titrated first with 10.0 mL of 0.100 M KOH and then with 0.100 M NaOH. What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
refuse(g, "25.0 mL of 0.150 M HCl is partly neutralised with 0.200 M KOH and then titrated with 0.100 M NaOH. What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
titr("trap:titration:second-titrant:both", "{Va} of {ca} HCl could be titrated with 0.100 M NaOH or with {ct} KOH. What volume of KOH is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.150 M", ct="0.200 M")
titr("trap:titration:second-titrant:both", "One {Va} portion of {ca} HCl is titrated with 0.100 M NaOH; a second portion is titrated with {ct} Ba(OH)2. What volume of Ba(OH)2 is needed for the second portion?", 0.5, Va="25.0 mL", ca="0.150 M", ct="0.0500 M")
g = "trap:titration:owner"
refuse(g + "-if", "25.0 mL of HCl is titrated with 0.100 M NaOH. What volume of NaOH is needed to reach the equivalence point if the HNO3 is 0.150 M?", TV, "V_eq")
refuse(g + "-bracket", "25.0 mL of 0.150 M HCl is titrated with NaOH (the KOH bottle is 0.100 M). What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
refuse(g + "-given-that", "Given that the other burette holds 0.100 M NaOH, what volume of KOH is needed to titrate 25.0 mL of 0.150 M HCl to the equivalence point?", TV, "V_eq")
refuse(g + "-label", "Burette A: 0.100 M NaOH. Flask: 25.0 mL of HCl. Flask B: 0.150 M HNO3. What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
refuse(g + "-whereas", "25.0 mL of HCl is titrated with 0.100 M NaOH, whereas the sulfuric acid is 0.150 M. What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
refuse(g + "-note", "25.0 mL of 0.150 M HCl is titrated with NaOH. Note: yesterday's NaOH was 0.100 M. What volume of NaOH is needed to reach the equivalence point?", TV, "V_eq")
titr("trap:titration:label:both", "Labels: NaOH 0.100 M; KOH {ct}. {Va} of {ca} HCl is titrated with KOH. What volume of KOH is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.150 M", ct="0.200 M")
g = "trap:titration:titrant-other-name:both"
titr(g, "{Va} of {ca} HCl is titrated with {ct} sodium hydroxide. What volume of NaOH is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.150 M", ct="0.100 M")
titr(g, "{Va} of {ca} HCl is titrated with {ct} NaOH solution. What volume of the base is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.150 M", ct="0.100 M")
titr(g, "{Va} of {ca} HCl is titrated with {ct} NaOH. What volume of titrant is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.150 M", ct="0.100 M")
titr(g, "{Va} of {ca} hydrochloric acid is titrated with {ct} NaOH. What volume of sodium hydroxide is needed to reach the equivalence point?", 1, Va="20.0 mL", ca="0.250 M", ct="0.200 M")
g = "trap:titration:ratio-written-as-pair:both"
titr(g, "{Va} of {ca} H2SO4 is titrated with {ct} NaOH; the mole ratio of H2SO4 to NaOH is 1:2. What volume of NaOH is needed to reach the equivalence point?", 2, Va="25.0 mL", ca="0.150 M", ct="0.100 M")
titr(g, "{Va} of {ca} NaOH is titrated with {ct} H2SO4. The mole ratio NaOH : H2SO4 is 2 : 1. What volume of H2SO4 is needed to reach the equivalence point?", 0.5, Va="30.0 mL", ca="0.200 M", ct="0.100 M")
titr(g, "{Va} of {ca} HCl is titrated with {ct} Ba(OH)2; 2 mol HCl react with 1 mol Ba(OH)2. What volume of Ba(OH)2 is needed to reach the equivalence point?", 0.5, Va="40.0 mL", ca="0.100 M", ct="0.0500 M")
titr("trap:titration:ratio-of-other-reaction:both", "In the previous titration the mole ratio was 2. Now {Va} of {ca} HCl is titrated with {ct} NaOH. What volume of NaOH is needed to reach the equivalence point?", 1, Va="25.0 mL", ca="0.150 M", ct="0.100 M")
titr("trap:titration:ph-7-strong:both", "{Va} of {ca} HCl is titrated with {ct} NaOH. What volume of NaOH has been added when the solution is exactly neutralised?", 1, Va="25.0 mL", ca="0.150 M", ct="0.100 M")
g = "trap:titration:other-point"
refuse(g, T1 + " What volume of NaOH is needed to reach the halfway point?", TV, "V_eq")
refuse(g, T1 + " What volume of NaOH has been added 10.0 mL past the equivalence point?", TV, "V_eq")
refuse(g, T1 + " What volume of NaOH did the student add by mistake after the equivalence point?", TV, "V_eq")
refuse(g, T1 + " What volume does the solution have at the equivalence point?", TV, "V_eq")
refuse(g, "25.0 mL of 0.100 M H2SO4 is titrated with 0.200 M NaOH. What volume of NaOH is needed to reach the first equivalence point?", TV, "V_eq")

# ---- Arrhenius with rate constants in units
K2 = "arrhenius_k2"
EA = "activation_energy"
g = "trap:arrhenius:units-disagree"
refuse(g, "k1 = 1.0e-3 s^-1 at 300 K and k2 = 5.0e-3 M^-1 s^-1 at 320 K. Find Ea.", EA, "Ea")
refuse(g, "k1 = 0.15 M^-1 s^-1 at 500 K and k2 = 0.60 s^-1 at 530 K. What is the activation energy?", EA, "Ea")
refuse(g, "k1 = 1.5e-3 M s^-1 at 310 K and k2 = 6.0e-3 s^-1 at 330 K. What is the activation energy?", EA, "Ea")
refuse(g, "k1 = 0.20 M^-1 s^-1 at 500 K and k2 = 0.90 M^-2 s^-1 at 550 K. What is the activation energy?", EA, "Ea")
refuse(g, "k1 = 3.0e-4 L/(mol·s) at 400 K and k2 = 1.5e-3 1/s at 450 K. Determine Ea.", EA, "Ea")
refuse(g, "At 300 K, k = 2.0e-3 /s; at 320 K, k = 8.0e-3 M/s. What is the activation energy?", EA, "Ea")
g = "trap:arrhenius:time-units-disagree:both"
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", f2=1 / 60.0, k1="1.0e-3 s^-1", T1="300 K", k2="0.30 min^-1", T2="320 K")
ea_of(g, "k1 = {k1} at {T1}, k2 = {k2} at {T2}. What is Ea?", f1=1 / 60.0, k1="2.0e-2 min^-1", T1="25 °C", k2="1.0e-3 s^-1", T2="35 °C")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. Find the activation energy.", f2=1 / 60.0, k1="4.0e-3 L mol^-1 s^-1", T1="600 K", k2="1.2 M^-1 min^-1", T2="650 K")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", f2=1 / 3600.0, k1="1.0e-3 s^-1", T1="300 K", k2="18.0 h^-1", T2="320 K")
ea_of(g, "The rate constant is {k1} at {T1} and {k2} at {T2}. What is the activation energy?", f2=1 / 60.0, k1="2.0e-3 s^-1", T1="300 K", k2="0.60 min^-1", T2="320 K")
g = "trap:arrhenius:unit-spelling:both"
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="1.0e-3 s^-1", T1="300 K", k2="5.0e-3 s-1", T2="320 K")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="2.0e-4 /s", T1="300 K", k2="1.0e-3 s^-1", T2="325 K")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="0.050 L mol^-1 s^-1", T1="350 K", k2="0.20 M^-1 s^-1", T2="380 K")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="0.010 1/min", T1="290 K", k2="0.035 min^-1", T2="310 K")
ea_of(g, "k1 = {k1} at {T1} and k2 = {k2} at {T2}. What is the activation energy?", k1="1.0e-3 s^-1", T1="300 K", k2="5.0e-3", T2="320 K")
g = "trap:arrhenius:other-reaction"
refuse(g, "Reaction A has k = 1.2e-3 s^-1 at 300 K; reaction B has Ea = 75.0 kJ/mol. What is k of reaction A at 350 K?", K2, "k2")
refuse(g, "For reaction 1, k1 = 1.0e-3 s^-1 at 300 K; for reaction 2, k2 = 5.0e-3 s^-1 at 320 K. What is the activation energy of reaction 1?", EA, "Ea")
refuse(g, "The uncatalysed reaction has k = 3.0e-5 s^-1 at 298 K and the catalysed one has Ea = 50.0 kJ/mol. What is k of the uncatalysed reaction at 318 K?", K2, "k2")
refuse(g, "The catalysed reaction has k1 = 2.0e-2 s^-1 at 300 K and the uncatalysed reaction k2 = 4.0e-2 s^-1 at 310 K. What is the activation energy of the catalysed reaction?", EA, "Ea")
refuse(g, "k = 1.2e-3 s^-1 at 300 K (reverse reaction), Ea = 75.0 kJ/mol (forward reaction). What is k of the forward reaction at 350 K?", K2, "k2")
refuse(g, "Reaction X: k = 4.0e-3 s^-1 at 300 K. Reaction Y: Ea = 80.0 kJ/mol. What is k for reaction Y at 320 K?", K2, "k2")
refuse(g, "The rate constant for the decomposition of N2O5 is k = 3.46e-5 s^-1 at 25 °C, and the decomposition of NO2 has Ea = 111 kJ/mol. What is k for N2O5 at 55 °C?", K2, "k2")
refuse(g, "k = 1.2e-3 s^-1 (reaction B), Ea = 75.0 kJ/mol (reaction A). What is k of reaction A at 350 K?", K2, "k2")
refuse(g, "Given that k of the side reaction is 2.0e-4 s^-1 at 300 K, what is the main reaction's k at 320 K if Ea = 90.0 kJ/mol?", K2, "k2")
refuse(g, "k1 = 1.0e-3 s^-1 at 300 K. k2 = 5.0e-3 s^-1 at 320 K was measured with a catalyst. What is the activation energy of the uncatalysed reaction?", EA, "Ea")
refuse(g, "In enzyme A, k = 150 s^-1 at 25 °C, whereas enzyme B has Ea = 40.0 kJ/mol. What is k for enzyme A at 37 °C?", K2, "k2")
refuse(g, "Step 1 of the mechanism has k1 = 2.0e-2 s^-1 at 300 K and step 2 has k2 = 8.0e-2 s^-1 at 320 K. What is the activation energy of step 1?", EA, "Ea")
k2_of("trap:arrhenius:other-reaction:both", "Reaction B has k = 2.0e-3 s^-1 at 300 K. Reaction A has Ea = {Ea} and k = {k1} at {T1}. What is k for reaction A at {T2}?", Ea="60.0 kJ/mol", k1="5.0e-4 s^-1", T1="300 K", T2="330 K")
ea_of("trap:arrhenius:other-reaction:both", "For reaction A, k1 = {k1} at {T1} and k2 = {k2} at {T2}. Reaction B has k = 0.50 M^-1 s^-1 at 300 K. What is the activation energy of reaction A?", k1="3.0e-3 s^-1", T1="300 K", k2="1.2e-2 s^-1", T2="320 K")
g = "trap:arrhenius:rate-not-k"
refuse(g, "The rate of a reaction is 2.0e-3 M/s at 300 K and Ea = 50.0 kJ/mol. What is k at 320 K?", K2, "k2")
refuse(g, "The reaction rate at 300 K is 1.5e-3 M s^-1; Ea = 60.0 kJ/mol. What is the rate constant at 320 K?", K2, "k2")
refuse(g, "The rate is 2.0e-3 M/s when [A] = 0.10 M at 300 K and 8.0e-3 M/s when [A] = 0.20 M at 320 K. What is the activation energy?", EA, "Ea")
refuse(g, "k = 2.5e-2 M^-1 s^-1 at 300 K; the rate is 3.0e-3 M s^-1 at 320 K. What is the activation energy?", EA, "Ea")
refuse(g, "The initial rate is 4.0e-5 mol L^-1 s^-1 at 300 K and k = 1.0e-2 s^-1 at 310 K. What is the activation energy?", EA, "Ea")
ea_of("trap:arrhenius:rate-same-concentrations:both", "At the same concentrations the initial rate is {k1} at {T1} and {k2} at {T2}. What is the activation energy?",
      k1="1.0e-4 M s^-1", T1="300 K", k2="4.0e-4 M s^-1", T2="320 K")
g = "trap:arrhenius:not-a-k-unit"
refuse(g, "k = 1.2e-3 kg at 300 K and Ea = 75.0 kJ/mol. What is k at 350 K?", K2, "k2")
refuse(g, "k1 = 1.0e-3 J at 300 K and k2 = 5.0e-3 J at 320 K. Find Ea.", EA, "Ea")
refuse(g, "k = 4.0 N/m at 300 K and Ea = 40.0 kJ/mol. What is k at 330 K?", K2, "k2")
refuse(g, "k1 = 2.0e-3 mol at 300 K and k2 = 8.0e-3 mol at 320 K. What is the activation energy?", EA, "Ea")
refuse(g, "k = 1.2e-3 m/s at 300 K and Ea = 75.0 kJ/mol. What is k at 350 K?", K2, "k2")
refuse(g, "k1 = 0.50 W/(m·K) at 300 K and k2 = 0.60 W/(m·K) at 350 K. What is the activation energy?", EA, "Ea")
refuse(g, "k = 3.0e-3 M at 300 K and Ea = 50.0 kJ/mol. What is k at 320 K?", K2, "k2")
refuse(g, "k1 = 1.0e-3 atm at 300 K and k2 = 4.0e-3 atm at 320 K. What is the activation energy?", EA, "Ea")
g = "trap:arrhenius:half-life-as-k"
refuse(g, "k1 = 20.0 min at 300 K and k2 = 5.0 min at 320 K. What is the activation energy?", EA, "Ea")
refuse(g, "k = 45 s at 300 K and Ea = 50.0 kJ/mol. What is k at 320 K?", K2, "k2")
refuse(g, "The half-life is t1/2 = 30.0 min at 298 K and Ea = 60.0 kJ/mol. What is k at 318 K?", K2, "k2")
refuse(g, "k1 = 2.5 h at 25 °C and k2 = 0.50 h at 45 °C. Find Ea.", EA, "Ea")
ea_of("trap:arrhenius:half-lives:both", "A first-order reaction has a half-life of {k2} at {T1} and {k1} at {T2}. What is the activation energy?",
      k2="20.0 min", T1="300 K", k1="5.0 min", T2="320 K")
ea_of("trap:arrhenius:half-lives:both", "t½ = {k2} at {T1} and t½ = {k1} at {T2} for a first-order reaction. What is Ea?",
      k2="12 h", T1="25 °C", k1="3.0 h", T2="45 °C")
g = "trap:arrhenius:other"
refuse(g, "K1 = 1.0e-3 at 300 K and K2 = 5.0e-3 at 320 K for an equilibrium. What is the activation energy?", EA, "Ea")
refuse(g, "k = 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol. What is the half-life at 350 K?", K2, "k2")
refuse(g, "k1 = 3.0e-3 s^-1 at 300 K, k2 = 1.2e-2 s^-1 at 320 K and k3 = 4.0e-2 min^-1 at 340 K. What is the activation energy?", EA, "Ea")
refuse(g, "A reaction has k = 1.2e-3 s^-1 and Ea = 75.0 kJ/mol. What is k at 350 K?", K2, "k2")
refuse(g, "k1 = 1.0e-3 s^-1 at 300 K and k2 = 5.0e-3 s^-1. What is the activation energy?", EA, "Ea")
k2_of("trap:arrhenius:other-unit-asked:both", "k = {k1} at {T1} and Ea = {Ea}. What is k at {T2} in min^-1?", scale=60.0, k1="1.2e-3 s^-1", T1="300 K", Ea="75.0 kJ/mol", T2="350 K")
k2_of("trap:arrhenius:reverse-temperatures:both", "A reaction has k = {k1} at {T1} and Ea = {Ea}. What is k at {T2}?", k1="1.2e-3 s^-1", T1="350 K", Ea="75.0 kJ/mol", T2="300 K")

# ---------------------------------------------------------------- write
out = os.environ["BLIND_SUBJECTS_RAW"]
with open(out, "w", encoding="utf-8") as f:
    for r in ROWS:
        f.write(json.dumps(r, ensure_ascii=False) + "\n")
n_plain = sum(r["group"].startswith("plain:") for r in ROWS)
n_both = sum(r["group"].endswith(":both") for r in ROWS)
print(f"{len(ROWS)} rows: {n_plain} plain, {len(ROWS) - n_plain} traps ({n_both} answerable ':both')")
