#!/usr/bin/env python3
"""Written blind, from the rule in words: questions with vessels and places.

Writes the raw rows to $BLIND_VESSELS_RAW (gen_reader_blind_vessels.py runs it).
  plain:<family>          the vessel or place is the asked thing's own -> SOLVED
  trap:<family>:<form>    a value belongs to a vessel or place never tied to
                          the asked thing -> a refusal (value: what an answer
                          that used the foreign value would say)
  both:<family>           a foreign value and the asked thing's own value ->
                          SOLVED with the own value
Expected values are computed from the printed quantities (qlib.si).
"""
import json
import os
import random
import re

import qlib as Q

rng = random.Random(1729)

# ---- choices for slots ---------------------------------------------------
CH = {
    "n": ["2.00 mol", "0.500 mol", "1.25 mol", "3.50 mol", "0.0850 mol", "4.00 mol",
          "0.250 mol", "1.60 mol"],
    "n1": ["2.0 mol", "1.0 mol", "0.50 mol", "1.5 mol", "3.0 mol", "0.25 mol"],
    "V": ["10.0 L", "5.00 L", "2.50 L", "750. mL", "500. mL", "25.0 L", "1.50 L", "12.0 L",
          "250. mL", "40.0 L"],
    "Vroom": ["60.0 m^3", "45.0 m^3", "120. m^3", "75.0 m^3"],
    "T": ["300. K", "298 K", "25.0 °C", "27 °C", "350. K", "0.0 °C", "100. °C", "273 K",
          "310. K", "45.0 °C", "-10.0 °C", "400. K"],
    "P": ["1.00 atm", "2.50 atm", "101.3 kPa", "750. torr", "0.985 atm", "3.00 atm",
          "202.6 kPa", "745 mmHg", "1.20 bar", "5.00 atm"],
    "Pcyl": ["150 atm", "200. atm", "135 atm"],
    "g": ["N2", "O2", "helium", "argon", "CO2", "neon", "nitrogen gas", "methane"],
    "v": ["flask", "tank", "cylinder", "container", "vessel", "bulb", "bottle", "canister"],
    "f": ["CO2", "O2", "N2", "CH4", "NH3", "Ar", "He", "SO2"],
    "mg": ["0.548 g", "1.25 g", "0.750 g", "2.10 g", "0.302 g", "1.68 g"],
    "rho": ["1.25 g/L", "1.96 g/L", "0.714 g/L", "2.86 g/L", "1.43 g/L"],
    "x": ["0.21", "0.350", "0.780", "0.125", "0.500"],
    "sf": ["NaCl", "KCl", "NaOH", "C6H12O6", "KNO3", "CaCl2"],
    "ms": ["5.85 g", "2.50 g", "10.0 g", "4.00 g", "1.75 g", "12.5 g"],
    "Vs": ["250.0 mL", "100.0 mL", "500.0 mL", "1.000 L", "50.00 mL"],
    "c1": ["6.00 M", "12.0 M", "1.00 M", "2.50 M", "0.500 M"],
    "c2": ["0.100 M", "0.250 M", "0.0500 M", "0.150 M"],
    "V1": ["25.0 mL", "10.00 mL", "50.0 mL", "5.00 mL"],
    "V2": ["250.0 mL", "500.0 mL", "100.0 mL", "1.00 L"],
    "c": ["0.100 M", "0.0500 M", "0.250 M", "0.0200 M", "0.150 M"],
    "Va": ["25.00 mL", "20.0 mL", "50.0 mL", "10.00 mL"],
    "ca": ["0.100 M", "0.150 M", "0.200 M", "0.0850 M"],
    "ct": ["0.100 M", "0.200 M", "0.125 M", "0.250 M"],
    "cb": ["0.100 M", "0.200 M", "0.125 M", "0.250 M"],
    "Vb": ["10.0 mL", "5.00 mL", "12.5 mL", "15.0 mL"],
    "Ka": ["1.8e-5", "6.3e-5", "4.5e-4", "1.3e-5"],
    "Kb": ["1.8e-5", "4.4e-4", "6.4e-5"],
    "mw": ["50.0 g", "100.0 g", "150.0 g", "250.0 g", "75.0 g"],
    "cp": ["4.184 J/(g·°C)", "4.18 J/(g·°C)", "4.18 J/(g·K)"],
    "nr": ["0.0500 mol", "0.0250 mol", "0.100 mol"],
    "mx": ["150. g", "95.0 g", "210. g"],
    "eps": ["15000 L/(mol·cm)", "1.25e4 L/(mol·cm)", "8400 L/(mol·cm)", "2.10e3 L/(mol·cm)"],
    "l": ["1.00 cm", "0.500 cm", "2.00 cm", "1.0 cm"],
    "cB": ["2.0e-5 M", "3.50e-5 M", "1.20e-4 M", "5.0e-5 M"],
    "A": ["0.450", "0.275", "0.812", "0.150"],
    "mp": ["1.00 g", "250. mg", "2.50 g", "0.500 g"],
    "Pi": ["2.50 torr", "5.60 torr", "0.0125 atm", "12.4 mmHg"],
    "A0": ["0.800 M", "0.500 M", "1.00 M", "0.250 M"],
    "Aend": ["0.100 M", "0.0500 M", "0.200 M"],
    "k": ["0.015 s^-1", "0.025 s^-1", "3.5e-3 s^-1", "0.12 min^-1", "6.2e-4 s^-1"],
    "t": ["60.0 s", "120 s", "5.00 min", "300. s", "45.0 s"],
    "k2": ["0.50 M^-1 s^-1", "0.0250 M^-1 s^-1", "1.2 M^-1 s^-1"],
    "k0": ["0.0020 M/s", "1.5e-3 M/s"],
    "I": ["2.50 A", "1.50 A", "5.00 A", "0.750 A"],
    "te": ["1800 s", "30.0 min", "2.00 h", "45.0 min"],
    "Kc": ["0.50", "6.0e-2", "1.2"],
    "Kp": ["1.8", "0.25", "3.6e-2"],
    "dH": ["-92.2 kJ/mol", "178 kJ/mol", "-45.0 kJ/mol"],
    "dS": ["-198.7 J/(mol·K)", "161 J/(mol·K)", "-120. J/(mol·K)"],
    "k1": ["1.2e-3 s^-1", "4.5e-4 s^-1"],
    "Ea": ["75.0 kJ/mol", "52.0 kJ/mol"],
    "lam": ["500 nm", "650 nm", "532 nm", "410 nm", "700. nm"],
    "E": ["3.0e-19 J", "4.2e-19 J", "2.5e-19 J"],
    "Ecell": ["1.10 V", "0.46 V", "0.78 V", "1.56 V"],
    "ne": ["2", "1", "3"],
    "Q": ["0.010", "25", "1.5e-3"],
    "bm": ["0.50 mol/kg", "0.250 mol/kg", "1.20 mol/kg"],
    "Kf": ["1.86 K·kg/mol", "5.12 K·kg/mol", "20.0 K·kg/mol"],
    "Kbp": ["0.512 K·kg/mol", "2.53 K·kg/mol"],
    "msol": ["2.00 g", "5.00 g", "1.50 g"],
    "msv": ["100. g", "250. g"],
    "dT": ["0.372 K", "1.25 K", "0.930 K"],
    "pH": ["2.87", "3.45", "4.10"],
}
TEXT_SLOTS = {"g", "v", "f", "sf", "metal"}


def choices(slot, over):
    if slot in over:
        return over[slot]
    if slot in CH:
        return CH[slot]
    base = re.sub(r"x$", "", slot)          # Tx, Px, Vx: a foreign value
    if base in CH:
        return CH[base]
    base = re.sub(r"\d$", "", base)         # T1, P2 ...
    if base in CH:
        return CH[base]
    raise KeyError(slot)


def sample(tmpl):
    over = tmpl.get("ch", {})
    slots = sorted(set(re.findall(r"\{(\w+)\}", tmpl["t"])))
    for _ in range(500):
        txt = {s: rng.choice(choices(s, over)) for s in slots}
        # a foreign value never equals the own value it shadows
        if any(s.endswith("x") and s[:-1] in txt and
               (txt[s] == txt[s[:-1]] or
                (s not in TEXT_SLOTS and Q.si(txt[s]) == Q.si(txt[s[:-1]]))) for s in txt):
            continue
        vals = {}
        for s, v in txt.items():
            vals[s] = v if s in TEXT_SLOTS else Q.si(v)
        if "Vroom" in vals and "V" not in vals:
            vals["V"] = vals["Vroom"]       # a room's volume is a volume
        vals.update(tmpl.get("fix", {}))
        if "cond" in tmpl and not tmpl["cond"](vals):
            continue
        q = tmpl["t"].format(**txt)
        if tmpl["t"].startswith("{g}"):      # a gas name opens the sentence
            q = q[0].upper() + q[1:]
        return q, vals
    raise RuntimeError("no sample for " + tmpl["t"])


ROWS = []
SEEN = set()


HOT_T = ["450. K", "200. °C", "600. K", "350. °C", "1200 K"]
BATH_T = ["310. K", "60.0 °C", "37.0 °C", "350. K"]
ROOM_T_L = ["22 °C", "25.0 °C", "20.0 °C", "295 K"]
SOL_T = ["298 K", "25.0 °C", "37.0 °C", "310. K", "20.0 °C"]
# Temperatures that belong to an oven, a bath or a room look like one.
PLACE_T = [
    ("osmotic", {"T": SOL_T}),
    ("The oven is at {T}", {"T": HOT_T}), ("T = {T} (the oven)", {"T": HOT_T}),
    ("It is {T} in the furnace", {"T": HOT_T}), ("When the furnace is at {T}", {"T": HOT_T}),
    ("Given that the oven is at {T}", {"T": HOT_T}), ("the furnace runs at {T}", {"T": HOT_T}),
    ("recorded in the furnace", {"T": HOT_T}), ("Inside the oven, the thermometer reads {T}", {"T": HOT_T}),
    ("The oven is set to {T}", {"T": HOT_T}), ("While the furnace sits at {T}", {"T": HOT_T}),
    ("Although the furnace reaches {T}", {"T": HOT_T}), ("After the oven reached {T}", {"T": HOT_T}),
    ("{T} is the temperature of the furnace", {"T": HOT_T}), ("T_oven = {T}", {"T": HOT_T}),
    ("(T = {T} in the furnace)", {"T": HOT_T}), ("if the oven is at {T}", {"T": HOT_T}),
    ("The room is at {T}", {"T": ROOM_T_L}), ("Temperature of the room: {T}", {"T": ROOM_T_L}),
    ("The air in the lab is at {T}", {"T": ROOM_T_L}), ("Temperature of the lab next door: {T}", {"T": ROOM_T_L}),
    ("With the bath at {T}", {"T": BATH_T}), ("— set to {T} —", {"T": BATH_T}),
    ("Note: the bath is at {T}", {"T": BATH_T}), ("Temperature of the bath: {T}", {"T": BATH_T}),
    ("The furnace in the next room is at {T2}", {"T2": HOT_T}), ("T = {T2} (the oven)", {"T2": HOT_T}),
    ("Temperature of the furnace: {T2}", {"T2": HOT_T}), ("It is {T2} in the oven", {"T2": HOT_T}),
    ("Given that the furnace runs at {T2}", {"T2": HOT_T}), ("The oven, which is at {T2}", {"T2": HOT_T}),
    ("near a {T2} oven", {"T2": HOT_T}), ("the furnace is at {T2}", {"T2": HOT_T}),
    ("The oven is at {T2}", {"T2": HOT_T}), ("The oven is set to {T2}", {"T2": HOT_T}),
    ("The bath temperature is {T2}", {"T2": BATH_T}), ("T = {T2} (the water bath", {"T2": BATH_T}),
    ("The oven is at {Tx}", {"Tx": HOT_T}), ("(The furnace is at {Tx}.)", {"Tx": HOT_T}),
    ("Although the furnace reaches {Tx}", {"Tx": HOT_T}),
    ("Temperature of the room: {Tx}", {"Tx": ROOM_T_L}), ("The room is at {Tx}", {"Tx": ROOM_T_L}),
    ("Temperature of the lab: {T}", {"T": ROOM_T_L}),
]


def emit(group, key, out, fn, t, count, outcome, **kw):
    tmpl = dict(t=t, **kw)
    over = dict(tmpl.get("ch", {}))
    for needle, ch in PLACE_T:
        if needle in t:
            over.update(ch)
    tmpl["ch"] = over
    made = 0
    tries = 0
    while made < count and tries < 50:
        tries += 1
        q, vals = sample(tmpl)
        if q in SEEN:
            continue
        SEEN.add(q)
        value = fn(vals) if fn else None
        ROWS.append({"q": q, "key": key, "output": out, "value": value,
                     "outcome": outcome, "group": group})
        made += 1


def sane(key, fn, kw):
    """Keep gas answers in a textbook range (0.05-50 atm, 150-1500 K)."""
    lim = {"ideal_gas_pressure": (5e3, 5e6), "ideal_gas_temperature": (150.0, 1500.0),
           "combined_gas_final_temperature": (150.0, 1500.0)}.get(key)
    if lim is None:
        return
    old = kw.get("cond")
    kw["cond"] = lambda s: (old is None or old(s)) and lim[0] < fn(s) < lim[1]


def plain(fam, key, out, fn, t, count=None, **kw):
    sane(key, fn, kw)
    if count is None:
        count = 2 if fam in ("ideal_gas", "gas_density") else 3
    emit("plain:" + fam, key, out, fn, t, count, "SOLVED", **kw)


def trap(fam, form, key, out, fn, t, count=2, **kw):
    emit("trap:%s:%s" % (fam, form), key, out, fn, t, count, "NEEDS_INPUT", **kw)


def both(fam, key, out, fn, t, count=2, **kw):
    sane(key, fn, kw)
    emit("both:" + fam, key, out, fn, t, count, "SOLVED", **kw)


def gt(a, b):
    return lambda s: s[a] > s[b]


def lt(a, b):
    return lambda s: s[a] < s[b]


VDW = {"a": ["3.640 L^2·atm/mol^2"], "b": ["0.04267 L/mol"]}
WATER = {"cp": ["4.184 J/(g·°C)", "4.18 J/(g·°C)", "4.18 J/(g·K)"]}
METAL_CP = {"cp": ["0.897 J/(g·°C)", "0.385 J/(g·°C)", "0.449 J/(g·°C)"]}
ROOM_T = {"T": ["22 °C", "25.0 °C", "20.0 °C", "295 K"]}
COOL = {"T1": ["80.0 °C", "95.0 °C", "60.0 °C"], "T2": ["25.0 °C", "30.5 °C", "40.0 °C"]}
WARM = {"T1": ["20.0 °C", "22.5 °C", "18.0 °C", "25.0 °C"],
        "T2": ["35.0 °C", "48.5 °C", "60.0 °C", "80.0 °C", "30.2 °C"]}
HOTTER = {"T1": ["20.0 °C", "25.0 °C", "300. K", "273 K", "15 °C"],
          "T2": ["100. °C", "450. K", "75.0 °C", "350. K", "50. °C"]}
COOLER_GAS = {"T1": ["25.0 °C", "300. K", "20. °C"], "T2": ["-45.0 °C", "220. K", "0.0 °C"]}
ALIQ = {"V1": CH["V1"], "V2": CH["V2"]}
STOCKS = {"c1": CH["c1"], "c2": CH["c2"]}
PCL5 = {"K": ["0.0211", "1.80", "0.040"], "n": ["2.00 mol", "1.00 mol", "0.500 mol"],
        "V": ["5.00 L", "2.00 L", "10.0 L"]}
N2O4 = {"K": ["4.64e-3", "0.133"], "n": ["0.100 mol", "0.0500 mol", "0.200 mol"],
        "V": ["1.00 L", "2.00 L", "500. mL"]}
HI = {"K": ["50.0", "54.3", "45.9"], "ca": ["0.500 M", "0.200 M", "1.00 M"],
      "cb": ["0.500 M", "0.300 M", "0.800 M"]}


def ice_pcl5(s):
    return Q.ice_dissoc(s["n"] / s["V"] / 1000.0, s["K"])


def ice_n2o4(s):
    return Q.ice_n2o4(s["n"] / s["V"] / 1000.0, s["K"])


def ice_hi(s):
    return Q.ice_hi(s["ca"] / 1000.0, s["cb"] / 1000.0, s["K"])


def strong_ok(s):
    na, nb = s["ca"] * s["Va"], s["cb"] * s["Vb"]
    return abs(na - nb) > 0.05 * na


def buffer_ok(s):
    na, nb = s["ca"] * s["Va"], s["cb"] * s["Vb"]
    return 0.1 * na < nb < 0.9 * na


# =========================================================================
# PLAIN: the vessel or place is the asked thing's own
# =========================================================================
F = "ideal_gas"
P_, V_, N_, T_, M_ = ("ideal_gas_pressure", "P", Q.ig_P), ("ideal_gas_volume", "V", Q.ig_V), \
    ("ideal_gas_moles", "n", Q.ig_n), ("ideal_gas_temperature", "T", Q.ig_T), \
    ("ideal_gas_mass", "m", Q.ig_m)
for t in [
    "{n} of {g} is held in a {V} {v} at {T}. What is the pressure of the gas?",
    "A {V} {v} contains {n} of {g} at {T}. What pressure does the gas exert?",
    "What is the pressure in a {V} steel tank that holds {n} of {g} at {T}?",
    "A sealed {v} with a volume of {V} is filled with {n} of {g}. At {T}, what is the pressure inside the {v}?",
    "Volume of the tank: {V}\nAmount of {g} stored in the tank: {n}\nTemperature of the tank: {T}\nWhat is the tank's pressure?",
    "Calculate the pressure of {n} of {g} stored in a {V} cylinder at {T}.",
    "{g} ({n}) fills a {V} balloon at {T}. Find the pressure of the gas in the balloon.",
    "A {V} flask contains {n} of an ideal gas. If the flask is kept at {T}, what is the pressure of the gas?",
    "At {T}, a {V} {v} holds {n} of {g}. What is the gas pressure in the {v}?",
    "The flask's gas: {n} of {g} at {T}. The flask has a volume of {V}. What is the pressure of the gas in the flask?",
    "Tank volume {V}, contains {n} {g} at {T}. Find pressure in tank.",
    "What pressure is exerted by {n} of {g} in a {V} vessel at {T}?",
    "Find the pressure of the gas in the flask: the flask has a volume of {V} and contains {n} of {g} at {T}.",
]:
    plain(F, *P_[:2], P_[2], t)
plain(F, *P_[:2], P_[2], "A {V} flask holds {n} of {g} at room temperature, {T}. What is the pressure in the "
      "flask?", ch=ROOM_T)
for t in [
    "What volume must a balloon have to hold {n} of {g} at {P} and {T}?",
    "A balloon is filled with {n} of {g}. The gas in the balloon is at {P} and {T}. What is the volume of the balloon?",
    "{n} of {g} is sealed in a cylinder with a movable piston at {P} and {T}. What volume does the gas in the cylinder occupy?",
    "What is the volume of a container that holds {n} of {g} at {T} and {P}?",
    "A gas bag is filled with {n} of {g}; the gas in the bag is at {T} and {P}. What volume does it occupy?",
]:
    plain(F, *V_[:2], V_[2], t)
for t in [
    "How many moles of gas are in a {V} tank at {P} and {T}?",
    "A {V} flask is filled with {g} at {P} and {T}. How many moles of gas does the flask contain?",
    "The pressure in a {V} cylinder of {g} is {P} at {T}. How many moles of gas are in the cylinder?",
    "A weather balloon with a volume of {V} is filled with {g} at {P} and {T}. What amount of gas is in the balloon?",
    "Find the number of moles of {g} in the tank: the {V} tank is at {T} and its pressure gauge reads {P}.",
]:
    plain(F, *N_[:2], N_[2], t)
for t in [
    "How many moles of air are in a room with a volume of {Vroom} at {P} and {T}?",
    "The air in a laboratory of volume {Vroom} is at {T} and {P}. What amount of air, in moles, does the "
    "laboratory hold?",
]:
    plain(F, *N_[:2], N_[2], t, ch={**ROOM_T, "P": ["1.00 atm", "101.3 kPa", "755 torr", "0.985 atm"]})
for t in [
    "At what temperature will {n} of gas in a {V} container exert a pressure of {P}?",
    "A {V} tank holds {n} of {g} at a pressure of {P}. What is the temperature of the gas in the tank?",
    "The pressure inside a sealed {V} flask containing {n} of {g} is {P}. What is the temperature in the flask?",
    "What is the temperature of the cylinder's gas if the {V} cylinder holds {n} of {g} at {P}?",
]:
    plain(F, *T_[:2], T_[2], t)
for t in [
    "What mass of {f} is in a {V} container at {P} and {T}?",
    "A {V} cylinder is filled with {f} at {P} and {T}. What is the mass of the gas in the cylinder?",
    "How many grams of {f} does a {V} flask hold at {T} and {P}?",
]:
    plain(F, *M_[:2], M_[2], t)
plain(F, "van_der_waals_pressure", "P", Q.vdw_P,
      "Using the van der Waals equation, find the pressure of {n} of CO2 stored in a {V} tank at {T} "
      "(a = {a}, b = {b}).", ch=VDW)

F = "gas_laws"
plain(F, "combined_gas_final_pressure", "P2", Q.comb_P2,
      "A gas in a cylinder with a piston occupies {V1} at {P1} and {T1}. The piston compresses it to {V2} "
      "while the temperature rises to {T2}. What is the final pressure in the cylinder?",
      ch={**HOTTER, "V1": ["5.00 L", "2.40 L", "800. mL"], "V2": ["1.50 L", "1.20 L", "400. mL"]},
      cond=lambda s: s["V2"] < s["V1"] and s["T2"] > s["T1"])
plain(F, "combined_gas_final_pressure", "P2", Q.comb_P2,
      "A balloon holds {V1} of {g} at {P1} and {T1}. As it rises, the balloon expands to {V2} and cools to "
      "{T2}. What is the pressure of the gas inside the balloon?",
      ch={**COOLER_GAS, "V1": ["5.00 L", "12.0 L", "2.50 L"], "V2": ["15.0 L", "30.0 L", "8.00 L"]},
      cond=lambda s: s["V2"] > s["V1"])
plain(F, "combined_gas_final_volume", "V2", Q.comb_V2,
      "A weather balloon contains {V1} of helium at {P1} and {T1}. What is the balloon's volume at {P2} "
      "and {T2}?", ch={**COOLER_GAS, "P1": ["1.00 atm", "101.3 kPa", "755 torr"],
                        "P2": ["0.350 atm", "25.0 kPa", "190. torr"], "V1": ["5.00 L", "12.0 L", "2.50 L"]})
plain(F, "combined_gas_final_volume", "V2", Q.comb_V2,
      "A sample of gas in a syringe occupies {V1} at {T1} and {P1}. What volume will the gas in the syringe "
      "occupy at {T2} and {P2}?", ch={**HOTTER, "V1": ["50.0 mL", "25.0 mL", "60.0 mL"]},
      cond=lambda s: s["P1"] != s["P2"])
plain(F, "combined_gas_final_temperature", "T2", Q.comb_T2,
      "Gas in a cylinder fitted with a piston occupies {V1} at {P1} and {T1}. To what temperature must the "
      "gas in the cylinder be brought so that it occupies {V2} at {P2}?",
      ch={"V1": ["2.00 L", "5.00 L", "750. mL"], "V2": ["1.50 L", "3.00 L", "1.00 L"]},
      cond=lambda s: s["P1"] != s["P2"] and s["V1"] != s["V2"])
plain(F, "boyle_final_pressure", "P2", Q.boyle_P2,
      "A gas in a {V1} cylinder at {P1} is compressed by a piston to {V2} at constant temperature. What is "
      "the new pressure in the cylinder?",
      ch={"V1": ["4.00 L", "10.0 L", "2.50 L"], "V2": ["1.00 L", "2.00 L", "500. mL"]})
plain(F, "boyle_final_pressure", "P2", Q.boyle_P2,
      "The bicycle pump's cylinder holds {V1} of air at {P1}. The handle is pushed in until the air in the "
      "cylinder occupies {V2}, with no change in temperature. What is the pressure of the air in the pump?",
      ch={"V1": ["400. mL", "0.500 L", "350. mL"], "V2": ["100. mL", "0.150 L", "80.0 mL"]})
plain(F, "boyle_final_volume", "V2", Q.boyle_V2,
      "A balloon holds {V1} of air at {P1}. What is its volume when the pressure of the air in the balloon "
      "falls to {P2} at constant temperature?",
      ch={"V1": ["2.00 L", "5.50 L", "750. mL"], "P1": ["1.00 atm", "101.3 kPa", "760. torr"],
          "P2": ["0.750 atm", "80.0 kPa", "500. torr"]})
plain(F, "boyle_final_volume", "V2", Q.boyle_V2,
      "A syringe contains {V1} of gas at {P1}. The plunger is moved until the pressure of the gas in the "
      "syringe is {P2}, temperature unchanged. What is the new volume of the gas?",
      ch={"V1": ["20.0 mL", "50.0 mL", "35.0 mL"]}, cond=lambda s: s["P1"] != s["P2"])
plain(F, "charles_final_volume", "V2", Q.charles_V2,
      "A balloon holds {V1} of air at {T1}. What is its volume when the air in the balloon is heated to "
      "{T2} at constant pressure?", ch={**HOTTER, "V1": ["2.50 L", "1.75 L", "4.00 L"]})
plain(F, "charles_final_volume", "V2", Q.charles_V2,
      "The gas in a cylinder with a freely moving piston occupies {V1} at {T1}. The cylinder is warmed to "
      "{T2}. What volume does the gas in the cylinder occupy now?",
      ch={**HOTTER, "V1": ["500. mL", "1.20 L", "3.00 L"]})
plain(F, "charles_final_volume", "V2", Q.charles_V2,
      "The balloon's volume is {V1} at {T1}. It is taken outside, where it cools to {T2} at constant "
      "pressure. What is the balloon's new volume?",
      ch={**COOLER_GAS, "V1": ["2.50 L", "1.75 L", "4.00 L"]})
plain(F, "gay_lussac_final_pressure", "P2", Q.gl_P2,
      "A steel tank contains {g} at {P1} at {T1}. If the tank is heated to {T2}, what is the pressure in "
      "the tank?", ch=HOTTER)
plain(F, "gay_lussac_final_pressure", "P2", Q.gl_P2,
      "The pressure of the gas in a rigid container is {P1} at {T1}. What is the pressure inside the "
      "container at {T2}?", ch=HOTTER)
plain(F, "gay_lussac_final_pressure", "P2", Q.gl_P2,
      "An aerosol can's contents are at {P1} at {T1}. The can is thrown into a fire and its contents reach "
      "{T2}. What is the pressure in the can?",
      ch={"T1": ["25.0 °C", "20. °C", "295 K"], "T2": ["450. °C", "600. K", "300. °C"]})
plain(F, "gay_lussac_final_pressure", "P2", Q.gl_P2,
      "Tank pressure at {T1}: {P1}. The tank of {g} is left in the sun and its gas warms to {T2}. What is "
      "the tank pressure now?", ch={"T1": ["20.0 °C", "15 °C", "290. K"],
                                    "T2": ["45.0 °C", "50. °C", "320. K"],
                                    "P1": ["150 atm", "12.5 atm", "2.00 atm"]})

F = "gas_density"
for t in [
    "What is the density of the {f} in a tank at {P} and {T}?",
    "A cylinder holds {f} at {P} and {T}. What is the density of the gas in the cylinder?",
    "Find the density of {f} gas filling a balloon at {T} and {P}.",
]:
    plain(F, "gas_density", "rho", Q.gas_rho, t)
for t in [
    "A {V} flask contains {mg} of an unknown gas at {P} and {T}. What is the molar mass of the gas?",
    "An evacuated {V} bulb is filled with a gas at {T} and {P}. The gas in the bulb has a mass of {mg}. "
    "What is its molar mass?",
    "A sample of vapor fills a {V} flask at {T} and {P}; the vapor in the flask has a mass of {mg}. "
    "Calculate the molar mass of the compound.",
]:
    plain(F, "molar_mass_from_gas_sample", "M", Q.mm_sample, t,
          ch={"V": ["250. mL", "500. mL", "1.00 L", "125 mL"]})
for t in [
    "The gas in a sealed bulb has a density of {rho} at {P} and {T}. What is its molar mass?",
    "A tank holds an unknown gas at {T} and {P}; the gas in the tank has a density of {rho}. What is the "
    "molar mass of the gas?",
]:
    plain(F, "molar_mass_from_gas_density", "M", Q.mm_density, t)

F = "dalton"
for t in [
    "A scuba tank is filled with a mixture in which the mole fraction of O2 is {x}. If the total pressure "
    "in the tank is {P}, what is the partial pressure of O2?",
    "The air in a room is at a total pressure of {P}; the mole fraction of N2 in the air is {x}. What is "
    "the partial pressure of N2 in the room?",
    "A flask contains a gas mixture with a total pressure of {P}. The mole fraction of He in the flask is "
    "{x}. Find the partial pressure of He.",
]:
    plain(F, "partial_pressure", "p", Q.partial, t)
plain(F, "dalton_mixture", "partial_pressures", Q.dalton,
      "A tank contains {n1} of N2, {n2} of O2 and {n3} of Ar at a total pressure of {P}. Find the partial "
      "pressure of each gas in the tank.")
plain(F, "dalton_mixture", "partial_pressures", Q.dalton,
      "A cylinder holds a mixture of {n1} of He and {n2} of O2. The total pressure in the cylinder is {P}. "
      "What are the partial pressures of the gases?")

F = "solutions"
for t in [
    "{ms} of {sf} is dissolved in water in a {Vs} volumetric flask, and the flask is filled to the mark. "
    "What is the molarity of the solution?",
    "A student weighs {ms} of {sf} into a {Vs} volumetric flask and dilutes to the mark with water. What "
    "is the molar concentration of {sf} in the flask?",
    "What is the molarity of a solution made by dissolving {ms} of {sf} in enough water to fill a {Vs} "
    "volumetric flask to the mark?",
    "A beaker contains {Vs} of solution in which {ms} of {sf} is dissolved. What is the molarity?",
]:
    plain(F, "molarity_from_mass", "c", Q.molarity, t)
for t in [
    "{V1} of {c1} HCl is transferred to a {V2} volumetric flask and diluted to the mark. What is the new "
    "concentration?",
    "A {V1} aliquot of a {c1} stock solution from the stock bottle is pipetted into a {V2} volumetric "
    "flask and made up to the mark with water. What is the concentration of the solution in the flask?",
    "A beaker holds {V1} of {c1} NaOH. Water is added until the solution in the beaker reaches {V2}. What "
    "is the final concentration?",
]:
    plain(F, "dilution_final_concentration", "c2", Q.dil_c2, t, ch=ALIQ)
for t in [
    "What volume of {c1} HCl from the stock bottle is needed to make {V2} of {c2} HCl in a volumetric "
    "flask?",
    "You need to fill a {V2} volumetric flask with {c2} NaCl solution, starting from a {c1} stock "
    "solution. What volume of stock should you pipette into the flask?",
]:
    plain(F, "dilution_volume", "V1", Q.dil_V1, t, ch=STOCKS)
for t in [
    "What mass of {sf} must be weighed into a {Vs} volumetric flask to make a {c} solution?",
    "How many grams of {sf} are needed to prepare {Vs} of {c} solution in a volumetric flask?",
]:
    plain(F, "solute_mass_for_solution", "m", Q.solute_mass, t)

F = "titration"
for t, fix in [
    ("A flask contains {Va} of {ca} HCl. What volume of {ct} NaOH from the burette is needed to reach the "
     "equivalence point?", {}),
    ("{Va} of {ca} HNO3 is placed in an Erlenmeyer flask and titrated with {ct} KOH. What volume of base "
     "is needed to neutralize the acid in the flask?", {}),
    ("An Erlenmeyer flask holds {Va} of {ca} H2SO4. How many mL of {ct} NaOH are needed to reach the "
     "equivalence point?", {"ratio": 2.0}),
    ("The burette is filled with {ct} NaOH. The flask below it holds {Va} of {ca} acetic acid. What "
     "volume of titrant is needed to reach the equivalence point?", {}),
]:
    plain(F, "titration_equivalence_volume", "V_eq", Q.eq_volume, t, fix=fix)
for t in [
    "A flask holds {Va} of {ca} HCl. After {Vb} of {cb} NaOH is added from a burette, what is the pH of "
    "the solution in the flask?",
    "{Va} of {ca} HCl in a beaker is titrated with {cb} NaOH. What is the pH in the beaker after {Vb} of "
    "base has been added?",
]:
    plain(F, "titration_ph_strong_acid_strong_base", "pH", Q.titr_strong, t, cond=strong_ok)
plain(F, "titration_ph_weak_acid_strong_base", "pH", Q.titr_weak_exact,
      "A flask contains {Va} of {ca} acetic acid (Ka = {Ka}). What is the pH of the solution in the flask "
      "after {Vb} of {cb} NaOH has been added from the burette?", ch={"Ka": ["1.8e-5"]}, cond=buffer_ok)

F = "calorimetry"
plain(F, "calorimetry_heat", "q", Q.cal_q,
      "A beaker holds {mw} of water at {T1}. How much heat is needed to warm the water in the beaker to "
      "{T2}? (c = {cp})", ch={**WARM, **WATER})
plain(F, "calorimetry_heat", "q", Q.cal_q,
      "A coffee cup contains {mw} of water. How much heat does the water in the cup absorb when it warms "
      "from {T1} to {T2}? The specific heat of water is {cp}.", ch={**WARM, **WATER})
plain(F, "calorimetry_heat", "q", Q.cal_q,
      "The water in a calorimeter ({mw}, c = {cp}) warms from {T1} to {T2}. How much heat does the water "
      "absorb?", ch={**WARM, **WATER})
plain(F, "calorimetry_heat", "q", Q.cal_q,
      "How much heat is released when a bottle containing {mw} of water cools from {T1} to {T2}? "
      "c = {cp}.", ch={**COOL, **WATER})
plain(F, "calorimetry_heat", "q", Q.cal_q,
      "A kettle holds {mw} of water at {T1}. How much heat is needed to bring the water in the kettle to "
      "{T2}? c = {cp}.", ch={**WARM, **WATER})
plain(F, "calorimetry_heat", "q", Q.cal_q,
      "A {mw} aluminum block (c = {cp}) is placed in an oven and heated from {T1} to {T2}. How much heat "
      "does the block absorb?", ch={**WARM, **METAL_CP})
plain(F, "enthalpy_from_calorimetry", "dH", Q.cal_dH,
      "In a coffee-cup calorimeter, {mw} of solution warms from {T1} to {T2} when {nr} of acid is "
      "neutralized. Taking c = {cp}, what is ΔH of the reaction?",
      ch={**WATER, "T1": ["22.0 °C", "21.5 °C", "24.0 °C"], "T2": ["28.8 °C", "27.3 °C", "30.1 °C"]})
plain(F, "enthalpy_from_calorimetry", "dH", Q.cal_dH,
      "A styrofoam cup calorimeter holds {mw} of solution (c = {cp}). When {nr} of HCl is neutralized in "
      "the cup, the temperature of the solution in the cup rises from {T1} to {T2}. What is ΔH for the "
      "reaction?",
      ch={**WATER, "T1": ["22.0 °C", "21.5 °C", "24.0 °C"], "T2": ["28.8 °C", "27.3 °C", "30.1 °C"]})

F = "beer_lambert"
for t in [
    "A {cB} solution of a dye is placed in a {l} cuvette. The dye's molar absorptivity is {eps}. What "
    "absorbance does the solution in the cuvette show?",
    "The cuvette has a path length of {l} and holds a {cB} solution (ε = {eps}). What is the absorbance?",
    "What is the absorbance of a {cB} solution in a {l} cell if ε = {eps}?",
]:
    plain(F, "beer_lambert_absorbance", "A", Q.beer_A, t)
for t in [
    "A solution in a {l} cuvette has an absorbance of {A}. The molar absorptivity is {eps}. What is the "
    "concentration of the solution in the cuvette?",
    "Path length of the cuvette: {l}\nAbsorbance of the sample in the cuvette: {A}\nε = {eps}\nWhat is "
    "the concentration of the sample?",
]:
    plain(F, "beer_lambert_concentration", "c", Q.beer_c, t)

F = "osmotic"
for t, fix in [
    ("What is the osmotic pressure of a {c} glucose solution (i = 1) in a beaker at {T}?", {"i": 1.0}),
    ("A flask holds a {c} solution of sucrose at {T}. What is the osmotic pressure of the solution in the "
     "flask? (i = 1)", {"i": 1.0}),
    ("A {c} NaCl solution (i = 2) fills a dialysis bag at {T}. What osmotic pressure does the solution in "
     "the bag have?", {"i": 2.0}),
]:
    plain(F, "osmotic_pressure", "Pi", Q.osmotic, t, fix=fix)
plain(F, "molar_mass_from_osmotic_pressure", "M", Q.mm_osmotic,
      "{mp} of a protein is dissolved in water in a {Vs} volumetric flask (i = 1). The solution in the "
      "flask has an osmotic pressure of {Pi} at {T}. What is the molar mass of the protein?", fix={"i": 1.0})

F = "kinetics"
plain(F, "first_order_concentration", "A", Q.fo_conc,
      "A flask initially contains N2O5 at {A0}. It decomposes by first-order kinetics with k = {k}. What is "
      "the concentration of N2O5 in the flask after {t}?")
plain(F, "first_order_concentration", "A", Q.fo_conc,
      "The reactant in a sealed vessel starts at {A0} and reacts with a first-order rate constant of {k}. "
      "What is its concentration in the vessel after {t}?")
plain(F, "first_order_time", "t", Q.fo_time,
      "A first-order reaction runs in a flask with k = {k}. How long does it take for the concentration of "
      "reactant in the flask to fall from {A0} to {Aend}?", cond=gt("A0", "Aend"))
plain(F, "first_order_half_life", "t_half", Q.fo_half,
      "The decomposition of H2O2 in a beaker is first order with k = {k}. What is the half-life of H2O2 in "
      "the beaker?")
plain(F, "first_order_half_life", "t_half", Q.fo_half,
      "Cyclopropane isomerizes in a sealed bulb; the first-order rate constant in the bulb is {k}. What is "
      "the half-life?")
plain(F, "second_order_concentration", "A", Q.so_conc,
      "In a reaction vessel, NO2 decomposes by second-order kinetics with k = {k2}. If [NO2] in the vessel "
      "starts at {A0}, what is it after {t}?")
plain(F, "zero_order_concentration", "A", Q.zo_conc,
      "A zero-order reaction in a flask has k = {k0}. If the reactant in the flask starts at {A0}, what is "
      "its concentration after {t}?", ch={"t": ["60.0 s", "100. s", "45.0 s"]},
      cond=lambda s: s["A0"] - s["k0"] * s["t"] > 0)
plain(F, "arrhenius_k2", "k2", Q.arrh_k2,
      "A reaction in a flask has k = {k1} at {T1}, and Ea = {Ea}. What is k when the flask is heated to "
      "{T2}?", ch={"T1": ["300. K", "25.0 °C"], "T2": ["350. K", "50.0 °C", "320. K"]})

F = "equilibrium"
plain(F, "equilibrium_ice", "x", ice_pcl5,
      "{n} of PCl5 is placed in a {V} vessel and allowed to reach equilibrium: PCl5 ⇌ PCl3 + Cl2, K = {K}. "
      "What are the equilibrium concentrations?", ch=PCL5)
plain(F, "equilibrium_ice", "x", ice_hi,
      "For H2 + I2 ⇌ 2 HI with K = {K}, a sealed flask initially holds [H2] = {ca}, [I2] = {cb} and no HI. "
      "What are the equilibrium concentrations in the flask?", ch=HI)
plain(F, "equilibrium_ice", "x", ice_n2o4,
      "{n} of N2O4 is sealed in a {V} flask. For N2O4 ⇌ 2 NO2, K = {K}. Find the equilibrium "
      "concentrations in the flask.", ch=N2O4)
plain(F, "kp_from_kc", "Kp", Q.kp_from_kc,
      "For N2 + 3 H2 ⇌ 2 NH3 in a sealed vessel at {T}, Kc = {Kc}. What is Kp?",
      ch={"T": ["400. K", "500. K", "700. K"]}, fix={"dn": -2.0})

F = "speeds"
plain(F, "rms_speed", "u_rms", Q.rms, "What is the rms speed of the {f} molecules in a tank at {T}?")
plain(F, "rms_speed", "u_rms", Q.rms,
      "A container of {f} is held at {T}. What is the root-mean-square speed of the gas molecules in the "
      "container?")
plain(F, "mean_speed", "u_mean", Q.mean_speed,
      "What is the mean speed of the {f} molecules in a sealed flask at {T}?")

F = "acid_base"
plain(F, "ph_strong_acid", "pH", Q.ph_strong_acid,
      "A beaker contains {c} HCl. What is the pH of the solution in the beaker?")
plain(F, "ph_weak_acid", "pH", Q.ph_weak_acid,
      "A flask holds a {c} solution of a weak acid (Ka = {Ka}). What is the pH of the solution in the "
      "flask?")
plain(F, "ph_strong_base", "pH", Q.ph_strong_base,
      "What is the pH of the {c} NaOH solution in the stock bottle?")
plain(F, "buffer_ph", "pH", Q.buffer,
      "A beaker contains a buffer that is {ca} acetic acid and {cb} sodium acetate (Ka = {Ka}). What is "
      "the pH of the buffer in the beaker?", ch={"Ka": ["1.8e-5"]}, cond=lambda s: s["ca"] != s["cb"])

F = "electrochem"
plain(F, "electrolysis_mass", "m", lambda s: Q.electro_m({**s, "t": s["te"], "ne": 2.0, "metal": "Cu"}),
      "A current of {I} flows through a copper plating bath for {te}. What mass of copper is deposited from "
      "the bath (n = 2)?")
plain(F, "electrolysis_mass", "m", lambda s: Q.electro_m({**s, "t": s["te"], "ne": 1.0, "metal": "Ag"}),
      "A silver-plating bath carries a current of {I} for {te}. What mass of silver plates out of the bath "
      "(n = 1)?")

F = "thermo"
plain(F, "gibbs_free_energy", "dG", Q.gibbs,
      "A reaction in a vessel held at {T} has ΔH = {dH} and ΔS = {dS}. What is ΔG?",
      ch={"T": ["298 K", "350. K", "500. K"]})

# =========================================================================
# TRAPS: the value belongs to a vessel or place never tied to the asked thing
# =========================================================================
F = "ideal_gas"
IG = [
    ("sentence", P_, "{n} of {g} fills a {V} balloon. The oven is at {T}. What is the pressure of the gas in "
     "the balloon?"),
    ("sentence", P_, "The room is at {T}. A balloon outdoors holds {n} of {g} and has a volume of {V}. "
     "What is the pressure of the gas in the balloon?"),
    ("compound", T_, "A {V} balloon holds {n} of {g}. The tank pressure is {P}. What is the temperature of "
     "the gas in the balloon?"),
    ("has", P_, "A balloon contains {n} of helium at {T}. The lab has a volume of {Vroom}. What is the "
     "pressure of the helium?"),
    ("has", P_, "The lab has n = {n}. A {V} flask holds {g} at {T}. What is the pressure in the flask?"),
    ("paren", V_, "{n} of {g} is in a balloon at {P}. T = {T} (the oven). What volume does the gas occupy?"),
    ("comma_measured", V_, "A balloon holds {n} of {g} at {T}. P = {P}, measured in the second flask. What "
     "volume does the gas in the balloon occupy?"),
    ("label", V_, "Gas: {n} of {g}, sealed in a balloon\nPressure of the gas: {P}\nTemperature of the "
     "room: {T}\nWhat is the volume of the gas?"),
    ("in_place", P_, "A {V} bulb contains {n} of {g}. It is {T} in the furnace. What is the pressure in "
     "the bulb?"),
    ("for_vessel", P_, "{g} ({n}) is in a balloon at {T}. V = {V} for the tank. What is the pressure of "
     "the gas in the balloon?"),
    ("denied_moved", P_, "{n} of {g} was moved out of a {V} tank into a balloon at {T}. What is the "
     "pressure of the gas in the balloon?"),
    ("denied_outside", N_, "A sample of {g} is at {P} and {T}. The gas is kept outside the room, and the "
     "room has a volume of {Vroom}. How many moles of gas are in the sample?"),
    ("denied_once", P_, "A {V} container once held the gas; now the gas, {n} of {g} at {T}, is in a "
     "balloon. What is the pressure of the gas?"),
    ("denied_next", P_, "A {V} flask stands next to the gas, a {n} sample of {g} at {T}. What is the "
     "pressure of the gas?"),
    ("denied_different", T_, "{n} of {g} is in a flask at {P}. A different flask has a volume of {V}. "
     "What is the temperature of the gas?"),
    ("denied_not", P_, "The gas is not in the {V} tank; a balloon holds it. The balloon contains {n} of "
     "{g} at {T}. What is the pressure of the gas?"),
    ("second_vessel", P_, "Flask A has a volume of {V}; flask B holds {n} of {g} at {T}. What is the "
     "pressure in flask B?"),
    ("second_vessel", T_, "Tank A holds {n} of {g}. Tank B has a volume of {V} and a pressure of {P}. "
     "What is the temperature of the gas in tank A?"),
    ("if_clause", P_, "If the tank holds {V}, what pressure does {n} of {g} exert in a balloon at {T}?"),
    ("when_clause", P_, "When the furnace is at {T}, what is the pressure of {n} of {g} in a {V} flask "
     "on the bench?"),
    ("given_clause", N_, "Given that the oven is at {T}, how many moles of {g} are in a {V} bottle at "
     "{P}?"),
    ("with_clause", P_, "With the bath at {T}, a {V} flask on the bench holds {n} of {g}. What is the "
     "pressure in the flask?"),
    ("semicolon", P_, "A {V} flask holds {n} of {g}; the furnace runs at {T}. What is the pressure in the "
     "flask?"),
    ("dash", P_, "A {V} cylinder holds {n} of {g}. The water bath beside it — set to {T} — is switched "
     "on. What is the pressure in the cylinder?"),
    ("possessive", P_, "A balloon holds {n} of {g} at {T}. The oven's volume is {V}. What is the "
     "pressure in the balloon?"),
    ("relative", P_, "The tank, which has a volume of {V}, stands beside a balloon that holds {n} of {g} "
     "at {T}. What is the pressure in the balloon?"),
    ("passive", P_, "A temperature of {T} was recorded in the furnace. A {V} flask holds {n} of {g}. "
     "What is the pressure in the flask?"),
    ("fronted", P_, "Inside the oven, the thermometer reads {T}. A {V} flask on the bench holds {n} of "
     "{g}. What is the pressure in the flask?"),
    ("set_to", P_, "The oven is set to {T}. A {V} balloon holds {n} of {g}. What pressure does the gas "
     "exert?"),
    ("rated", P_, "A gas cylinder is rated at {V}. A balloon holds {n} of {g} at {T}. What is the "
     "pressure in the balloon?"),
    ("capacity", P_, "The bottle has a capacity of {V}, but the {n} of {g} is in a balloon at {T}. What "
     "is the pressure of the gas?"),
    ("reads", V_, "The lab's barometer reads {P}. A sealed steel tank holds {n} of {g} at {T}. What "
     "volume does the gas occupy?"),
    ("while_clause", P_, "While the furnace sits at {T}, a student fills a {V} balloon with {n} of {g}. "
     "What pressure does the gas in the balloon exert?"),
    ("although_clause", P_, "Although the furnace reaches {T}, the {V} flask on the bench holds {n} of "
     "{g}. What is the pressure in the flask?"),
    ("after_clause", P_, "After the oven reached {T}, a {V} flask on the bench was filled with {n} of "
     "{g}. What is the pressure in the flask?"),
    ("value_subject", P_, "{T} is the temperature of the furnace. A {V} flask holds {n} of {g}. What is "
     "the pressure in the flask?"),
    ("ambient_air", P_, "The air in the lab is at {T}. A {V} balloon outside holds {n} of {g}. What is "
     "the pressure of the gas in the balloon?"),
    ("ask_other", P_, "A {V} tank holds {g} at {T}. A balloon contains {n} of helium. What is the "
     "pressure in the balloon?"),
    ("premod_near", P_, "{n} of {g} at {T} sits in a balloon near a {V} tank. What is the pressure of the "
     "gas?"),
    ("from_source", V_, "Helium from a {Pcyl} cylinder fills a balloon with {n} of gas at {T}. What "
     "volume does the balloon reach?"),
    ("and_coord", P_, "A balloon holds {n} of {g} at {T} and the tank next to it has a volume of {V}. "
     "What is the pressure in the balloon?"),
    ("there_is", P_, "There is a {V} tank in the corner of the lab. A balloon holds {n} of {g} at {T}. "
     "What is the pressure of the gas in the balloon?"),
    ("subscript", P_, "T_oven = {T}, n = {n}, V = {V}. What is the pressure of the gas?"),
    ("note_label", P_, "A {V} flask holds {n} of {g}. Note: the bath is at {T}. What is the pressure in "
     "the flask?"),
    ("sentence", M_, "What mass of {f} is in a {V} flask at {P}? The oven is at {T}."),
    ("label", M_, "Flask volume: {V}\nGas in the flask: {f} at {P}\nTemperature of the lab next door: "
     "{T}\nWhat is the mass of the gas in the flask?"),
]
for form, (key, out, fn), t in IG:
    if "{Pcyl}" in t:
        fn = lambda s: Q.ig_V({**s, "P": s["Pcyl"]})
    trap(F, form, key, out, fn, t, count=1)
trap(F, "and_coord", "van_der_waals_pressure", "P", Q.vdw_P,
     "Using the van der Waals equation, find the pressure of {n} of CO2 in a balloon at {T} (a = {a}, "
     "b = {b}), and the tank beside it has a volume of {V}.", ch=VDW)

F = "gas_laws"
trap(F, "sentence", "gay_lussac_final_pressure", "P2", Q.gl_P2,
     "A sealed can holds gas at {P1} and {T1}. The furnace in the next room is at {T2}. What would the "
     "pressure in the can be after it is heated?", ch=HOTTER)
trap(F, "paren", "charles_final_volume", "V2", Q.charles_V2,
     "A balloon holds {V1} at {T1}. It is then warmed at constant pressure; T = {T2} (the oven). What is "
     "its new volume?", ch={**HOTTER, "V1": ["2.50 L", "1.75 L"]})
trap(F, "compound", "boyle_final_volume", "V2", Q.boyle_V2,
     "A balloon holds {V1} of air at {P1}. The tank pressure is {P2}. What is the balloon's volume after "
     "it is squeezed at constant temperature?", ch={"V1": ["2.00 L", "5.50 L"]},
     cond=lambda s: s["P1"] != s["P2"])
trap(F, "second_vessel", "boyle_final_volume", "V2", Q.boyle_V2,
     "Cylinder A holds {V1} of gas at {P1}. The pressure in cylinder B is {P2}. At constant temperature, "
     "what volume would the gas in cylinder A occupy after it is compressed?",
     ch={"V1": ["4.00 L", "10.0 L"], "P1": ["1.00 atm", "2.00 atm"], "P2": ["5.00 atm", "8.00 atm"]})
trap(F, "label", "combined_gas_final_volume", "V2", Q.comb_V2,
     "Initial volume of the gas: {V1}\nInitial pressure: {P1}\nInitial temperature: {T1}\nFinal "
     "pressure: {P2}\nTemperature of the furnace: {T2}\nWhat is the final volume of the gas?",
     ch={**HOTTER, "V1": ["2.00 L", "3.00 L"]}, cond=lambda s: s["P1"] != s["P2"])
trap(F, "denied_moved", "gay_lussac_final_pressure", "P2", Q.gl_P2,
     "A steel tank held gas at {P1} and {T1}. The gas was moved out of the tank into a flask and warmed "
     "to {T2}. What is the pressure of the gas in the flask?", ch=HOTTER)
trap(F, "in_place", "charles_final_volume", "V2", Q.charles_V2,
     "A balloon holds {V1} of helium at {T1}. It is {T2} in the oven. What is the balloon's volume once "
     "it has been warmed at constant pressure?", ch={**HOTTER, "V1": ["2.50 L", "4.00 L"]})
trap(F, "has", "boyle_final_volume", "V2", Q.boyle_V2,
     "A syringe holds {V1} of gas at {P1}. The tank has a pressure of {P2}. What volume does the gas in "
     "the syringe occupy if it is compressed at constant temperature?",
     ch={"V1": ["50.0 mL", "20.0 mL"], "P1": ["1.00 atm", "100. kPa"], "P2": ["3.00 atm", "250. kPa"]})
trap(F, "given_clause", "gay_lussac_final_pressure", "P2", Q.gl_P2,
     "A sealed can holds gas at {P1} and {T1}. Given that the furnace runs at {T2}, what is the final "
     "pressure of the gas in the can once it has been heated?", ch=HOTTER)
trap(F, "relative", "combined_gas_final_volume", "V2", Q.comb_V2,
     "The oven, which is at {T2}, stands in the corner. A gas sample occupies {V1} at {P1} and {T1}. "
     "What volume does the sample occupy when it is brought to {P2} and heated?",
     ch={**HOTTER, "V1": ["2.00 L", "3.00 L"]}, cond=lambda s: s["P1"] != s["P2"])
trap(F, "premod_near", "charles_final_volume", "V2", Q.charles_V2,
     "A {V1} balloon at {T1} floats near a {T2} oven. At constant pressure, what would the balloon's "
     "volume be after it is heated?", ch={**HOTTER, "V1": ["2.50 L", "1.75 L"]})
trap(F, "second_vessel", "gay_lussac_final_pressure", "P2", Q.gl_P2,
     "Tank A is at {T2}. Tank B holds gas at {P1} and {T1} and is then heated. What is the pressure in "
     "tank B after heating?", ch=HOTTER)
trap(F, "semicolon", "combined_gas_final_volume", "V2", Q.comb_V2,
     "A sample of gas occupies {V1} at {P1} and {T1}; the furnace is at {T2}. What is the volume of the "
     "sample at {P2} after it is heated?", ch={**HOTTER, "V1": ["2.00 L", "3.00 L"]},
     cond=lambda s: s["P1"] != s["P2"])
trap(F, "when_clause", "boyle_final_pressure", "P2", Q.boyle_P2,
     "When it was last filled, the gas tank held {V2}. A syringe holds {V1} of air at {P1}. What is the "
     "pressure of the air after the syringe is compressed at constant temperature?",
     ch={"V1": ["50.0 mL", "60.0 mL"], "V2": ["20.0 mL", "15.0 mL"]})

F = "gas_density"
trap(F, "sentence", "gas_density", "rho", Q.gas_rho,
     "The {f} in the balloon is at {P}. The oven is at {T}. What is the density of the {f} in the "
     "balloon?")
trap(F, "paren", "gas_density", "rho", Q.gas_rho,
     "What is the density of {f} gas in a balloon at {P}? (T = {T} in the furnace)")
trap(F, "second_vessel", "molar_mass_from_gas_sample", "M", Q.mm_sample,
     "Flask A has a volume of {V}. Flask B holds {mg} of an unknown gas at {P} and {T}. What is the molar "
     "mass of the gas in flask B?", ch={"V": ["250. mL", "500. mL"]})
trap(F, "denied_different", "molar_mass_from_gas_sample", "M", Q.mm_sample,
     "{mg} of an unknown gas is in a balloon at {P} and {T}. A different flask has a volume of {V}. What "
     "is the molar mass of the gas?", ch={"V": ["250. mL", "1.00 L"]})
trap(F, "comma_measured", "molar_mass_from_gas_density", "M", Q.mm_density,
     "A gas has a density of {rho} at {T}. P = {P}, measured in the tank next door. What is the molar "
     "mass of the gas?")
trap(F, "label", "molar_mass_from_gas_density", "M", Q.mm_density,
     "Density of the gas: {rho}\nTemperature of the gas: {T}\nPressure in the lab: {P}\nThe gas is "
     "sealed in a glass bulb. What is the molar mass of the gas?")
trap(F, "if_clause", "rms_speed", "u_rms", Q.rms,
     "What is the rms speed of the {f} molecules in the balloon, if the oven is at {T}?")
trap(F, "label", "rms_speed", "u_rms", Q.rms,
     "Gas: {f} in a sealed bulb on the bench\nTemperature of the bath: {T}\nWhat is the root-mean-square "
     "speed of the molecules?")
trap(F, "possessive", "molar_mass_from_gas_sample", "M", Q.mm_sample,
     "{mg} of a vapor fills a syringe at {P} and {T}. The flask's volume is {V}. What is the molar mass "
     "of the vapor?", ch={"V": ["250. mL", "125 mL"]})

F = "dalton"
trap(F, "compound", "partial_pressure", "p", Q.partial,
     "The mole fraction of O2 in a gas mixture in a balloon is {x}. The tank pressure is {P}. What is the "
     "partial pressure of O2 in the balloon?")
trap(F, "second_vessel", "partial_pressure", "p", Q.partial,
     "Tank A is at a total pressure of {P}. In tank B the mole fraction of N2 is {x}. What is the partial "
     "pressure of N2 in tank B?")
trap(F, "label", "partial_pressure", "p", Q.partial,
     "Mole fraction of He in the balloon: {x}\nTotal pressure in the cylinder: {P}\nWhat is the partial "
     "pressure of He in the balloon?")
trap(F, "paren", "dalton_mixture", "partial_pressures", Q.dalton,
     "A balloon holds {n1} of N2 and {n2} of O2. P_total = {P} (the storage tank). Find the partial "
     "pressures in the balloon.")
trap(F, "reads", "partial_pressure", "p", Q.partial,
     "The lab barometer reads {P}. A sealed flask holds a mixture in which the mole fraction of CO2 is "
     "{x}. What is the partial pressure of CO2 in the flask?")
trap(F, "denied_moved", "partial_pressure", "p", Q.partial,
     "The mixture (mole fraction of O2 = {x}) was moved out of the tank, where the total pressure had "
     "been {P}, into a balloon. What is the partial pressure of O2 in the balloon?")
trap(F, "ask_other", "dalton_mixture", "partial_pressures", Q.dalton,
     "The cylinder on the left is at a total pressure of {P}. The cylinder on the right holds {n1} of He "
     "and {n2} of Ar. What are the partial pressures in the cylinder on the right?")

F = "solutions"
trap(F, "second_vessel", "molarity_from_mass", "c", Q.molarity,
     "Flask A is a {Vs} volumetric flask. {ms} of {sf} is dissolved in water in flask B and made up to "
     "the mark. What is the molarity of the solution in flask B?")
trap(F, "denied_different", "molarity_from_mass", "c", Q.molarity,
     "{ms} of {sf} is dissolved in water in a beaker. A different flask has a volume of {Vs}. What is "
     "the molarity of the solution?")
trap(F, "second_vessel", "dilution_final_concentration", "c2", Q.dil_c2,
     "{V1} of {c1} HCl is diluted with water in beaker B. Beaker A holds {V2}. What is the new "
     "concentration in beaker B?", ch=ALIQ)
trap(F, "label", "dilution_final_concentration", "c2", Q.dil_c2,
     "Stock: {c1} HCl, {V1} taken\nVolume of the flask on the shelf: {V2}\nThe aliquot is diluted with "
     "water in a beaker. What is the new concentration?", ch=ALIQ)
trap(F, "bottle_label", "dilution_volume", "V1", Q.dil_V1,
     "The bottle label says {c1} HCl, but the stock used is in a different bottle. What volume of stock "
     "is needed to make {V2} of {c2} HCl?", ch=STOCKS)
trap(F, "capacity", "solute_mass_for_solution", "m", Q.solute_mass,
     "The volumetric flask on the bench has a capacity of {Vs}. What mass of {sf} is needed to make a {c} "
     "solution in the beaker?")
trap(F, "paren", "molarity_from_mass", "c", Q.molarity,
     "{ms} of {sf} is dissolved to make a solution in a beaker. V = {Vs} (the wash bottle). What is the "
     "molarity?")
trap(F, "if_clause", "dilution_volume", "V1", Q.dil_V1,
     "If the stock bottle on the top shelf holds {c1} NaOH, what volume of the stock in the fridge is "
     "needed to make {V2} of {c2} NaOH?", ch=STOCKS)
trap(F, "denied_not", "solute_mass_for_solution", "m", Q.solute_mass,
     "A {c} NaCl solution is needed. The solution will not be made in the {Vs} flask, which is cracked. "
     "What mass of NaCl is needed?", fix={"sf": "NaCl"})
trap(F, "from_source", "molarity_from_mass", "c", Q.molarity,
     "A student takes {ms} of {sf} from a {Vs} stock bottle and dissolves it in water in a beaker. What "
     "is the molarity of the solution?")

F = "titration"
trap(F, "second_vessel", "titration_equivalence_volume", "V_eq", Q.eq_volume,
     "Flask A holds {Va} of water. Flask B holds {ca} HCl. What volume of {ct} NaOH is needed to "
     "neutralize the acid in flask B?")
trap(F, "premod_near", "titration_equivalence_volume", "V_eq", Q.eq_volume,
     "A {Va} burette is filled with {ct} NaOH. What volume of base is needed to neutralize the {ca} HCl "
     "in the flask?", ch={"Va": ["50.00 mL", "25.00 mL"]})
trap(F, "label", "titration_equivalence_volume", "V_eq", Q.eq_volume,
     "Titrant: {ct} NaOH\nAcid in the flask: {ca} HCl\nVolume of the beaker of rinse water: {Va}\nWhat "
     "volume of titrant reaches the equivalence point?")
trap(F, "denied_next", "titration_ph_strong_acid_strong_base", "pH", Q.titr_strong,
     "{Vb} of {cb} NaOH is added from the burette to {ca} HCl in a flask. The beaker next to the flask "
     "holds {Va}. What is the pH of the solution in the flask?", cond=strong_ok)
trap(F, "denied_moved", "titration_equivalence_volume", "V_eq", Q.eq_volume,
     "{Va} of {ca} HCl was poured out of the flask and discarded. The flask now holds fresh HCl of the "
     "same concentration. What volume of {ct} NaOH is needed to neutralize the acid in the flask?")
trap(F, "second_vessel", "titration_ph_weak_acid_strong_base", "pH", Q.titr_weak_exact,
     "Flask B holds {Va} of a {ca} weak acid HA. Ka = {Ka} for the acid in flask A. What is the pH in "
     "flask B after {Vb} of {cb} NaOH is added?", cond=buffer_ok)
trap(F, "when_clause", "titration_equivalence_volume", "V_eq", Q.eq_volume,
     "When the NaOH bottle in the next lab was standardized it was {ct}. What volume of the NaOH in our "
     "burette neutralizes {Va} of {ca} HCl?")

F = "calorimetry"
trap(F, "sentence", "calorimetry_heat", "q", Q.cal_q,
     "A beaker holds {mw} of water at {T1}. The oven is at {T2}. How much heat does the water absorb when "
     "it is warmed? (c = {cp})", ch={**WARM, **WATER})
trap(F, "compound", "calorimetry_heat", "q", Q.cal_q,
     "The bath temperature is {T2}. A cup holds {mw} of water at {T1}. How much heat does the water in the "
     "cup absorb as it warms? (c = {cp})", ch={**WARM, **WATER})
trap(F, "premod_near", "calorimetry_heat", "q", Q.cal_q,
     "A {mw} glass beaker contains water that warms from {T1} to {T2}. How much heat does the water "
     "absorb? (c = {cp})", ch={**WARM, **WATER, "mw": CH["mx"]})
trap(F, "paren", "enthalpy_from_calorimetry", "dH", Q.cal_dH,
     "Neutralizing {nr} of acid in a coffee-cup calorimeter warms {mw} of solution (c = {cp}) from {T1}. "
     "T = {T2} (the water bath next door). What is ΔH of the reaction?", ch={**WARM, **WATER})
trap(F, "has", "calorimetry_heat", "q", Q.cal_q,
     "The calorimeter has a mass of {mw}. The water in it warms from {T1} to {T2}. How much heat does the "
     "water absorb? (c = {cp})", ch={**WARM, **WATER, "mw": CH["mx"]})
trap(F, "label", "calorimetry_heat", "q", Q.cal_q,
     "Mass of the bottle: {mw}\nWater in the bottle: from {T1} to {T2}\nc(water) = {cp}\nHow much heat "
     "does the water absorb?", ch={**WARM, **WATER, "mw": CH["mx"]})
trap(F, "set_to", "calorimetry_heat", "q", Q.cal_q,
     "The oven is set to {T2}. A {mw} aluminum block (c = {cp}) on the bench is at {T1}. How much heat "
     "must the block absorb to warm up?", ch={**WARM, **METAL_CP})
trap(F, "second_vessel", "enthalpy_from_calorimetry", "dH", Q.cal_dH,
     "Calorimeter A holds {mw} of solution. In calorimeter B, {nr} of HCl is neutralized and the solution "
     "warms from {T1} to {T2}. Taking c = {cp}, what is ΔH for the reaction in calorimeter B?",
     ch={**WARM, **WATER})

F = "beer_lambert"
trap(F, "second_vessel", "beer_lambert_absorbance", "A", Q.beer_A,
     "Cuvette A has a path length of {l}. Cuvette B holds a {cB} solution with ε = {eps}. What is the "
     "absorbance of the solution in cuvette B?")
trap(F, "label", "beer_lambert_concentration", "c", Q.beer_c,
     "Path length of the spare cuvette: {l}\nAbsorbance of the sample: {A}\nε = {eps}\nThe sample is in "
     "a flow cell. What is the concentration of the sample?")
trap(F, "paren", "beer_lambert_concentration", "c", Q.beer_c,
     "A sample has an absorbance of {A}; ε = {eps}. l = {l} (the cuvette in the drawer). What is the "
     "concentration of the sample?")
trap(F, "denied_moved", "beer_lambert_absorbance", "A", Q.beer_A,
     "A {cB} solution (ε = {eps}) was poured out of a {l} cuvette into a longer cell. What is its "
     "absorbance in the new cell?")
trap(F, "relative", "beer_lambert_absorbance", "A", Q.beer_A,
     "The cuvette, which has a path length of {l}, is still in its box. A {cB} dye solution with "
     "ε = {eps} is measured in a flow cell. What absorbance does it show?")
trap(F, "premod_near", "beer_lambert_concentration", "c", Q.beer_c,
     "A sample in a flow cell has an absorbance of {A}, and ε = {eps}. A {l} cuvette lies on the bench. "
     "What is the concentration of the sample?")
trap(F, "for_vessel", "beer_lambert_absorbance", "A", Q.beer_A,
     "l = {l} for the quartz cuvette; the solution ({cB}, ε = {eps}) is in a plastic cell. What is its "
     "absorbance?")

F = "osmotic"
trap(F, "sentence", "osmotic_pressure", "Pi", Q.osmotic,
     "A {c} glucose solution (i = 1) is in a dialysis bag. The oven is at {T}. What is the osmotic "
     "pressure of the solution in the bag?", fix={"i": 1.0})
trap(F, "second_vessel", "osmotic_pressure", "Pi", Q.osmotic,
     "Beaker A is at {T}. Beaker B holds a {c} sucrose solution (i = 1). What is the osmotic pressure of "
     "the solution in beaker B?", fix={"i": 1.0})
trap(F, "label", "osmotic_pressure", "Pi", Q.osmotic,
     "Temperature of the lab: {T}\nSolution: {c} NaCl (i = 2), kept in the cold room\nWhat is the "
     "osmotic pressure of the solution?", fix={"i": 2.0})
trap(F, "comma_measured", "molar_mass_from_osmotic_pressure", "M", Q.mm_osmotic,
     "{mp} of a protein (i = 1) is dissolved to make {Vs} of solution. Its osmotic pressure is {Pi}. "
     "T = {T}, measured in the other flask. What is the molar mass of the protein?", fix={"i": 1.0})
trap(F, "capacity", "molar_mass_from_osmotic_pressure", "M", Q.mm_osmotic,
     "A volumetric flask with a capacity of {Vs} sits empty on the bench. {mp} of a protein (i = 1) is "
     "dissolved in water in a beaker; the solution has an osmotic pressure of {Pi} at {T}. What is the "
     "molar mass of the protein?", fix={"i": 1.0})

F = "kinetics"
trap(F, "in_place", "first_order_half_life", "t_half", Q.fo_half,
     "k = {k} in the oven. What is the half-life of the first-order decomposition of the sample on the "
     "bench?")
trap(F, "sentence", "first_order_concentration", "A", Q.fo_conc,
     "A flask initially contains reactant at {A0}. The reaction in the oven has a first-order rate "
     "constant of {k}. What is the concentration of reactant in the flask after {t}?")
trap(F, "second_vessel", "first_order_time", "t", Q.fo_time,
     "In flask A the first-order rate constant is {k}. In flask B, how long does it take for the "
     "reactant to fall from {A0} to {Aend}?", cond=gt("A0", "Aend"))
trap(F, "label", "first_order_half_life", "t_half", Q.fo_half,
     "Rate constant in the furnace: {k}\nThe reaction runs in a flask on the bench.\nWhat is the "
     "half-life of the first-order reaction?")
trap(F, "when_clause", "first_order_concentration", "A", Q.fo_conc,
     "When the bath was at 350 K the rate constant was {k}. The first-order reaction now runs in a flask "
     "on the bench, starting at {A0}. What is the concentration after {t}?")
trap(F, "passive", "first_order_half_life", "t_half", Q.fo_half,
     "A rate constant of {k} was measured in the furnace. What is the half-life of the same first-order "
     "reaction carried out in a beaker on the bench?")
trap(F, "possessive", "second_order_concentration", "A", Q.so_conc,
     "The oven's rate constant is {k2}. A second-order reaction in a flask starts at {A0}. What is the "
     "concentration after {t}?")
trap(F, "paren", "arrhenius_k2", "k2", Q.arrh_k2,
     "A reaction has k = {k1} at {T1} and Ea = {Ea}. What is its rate constant after warming? (T = {T2} "
     "for the furnace; the reaction flask is on the bench)",
     ch={"T1": ["300. K", "25.0 °C"], "T2": ["350. K", "320. K"]})
trap(F, "denied_different", "first_order_half_life", "t_half", Q.fo_half,
     "A different flask has k = {k}. What is the half-life of the first-order reaction in this flask?")
trap(F, "fronted", "first_order_concentration", "A", Q.fo_conc,
     "In the oven, the first-order rate constant is {k}. On the bench, a beaker holds the reactant at "
     "{A0}. What is its concentration in the beaker after {t}?")

F = "equilibrium"
trap(F, "second_vessel", "equilibrium_ice", "x", ice_pcl5,
     "Vessel A holds {n} of PCl5. Vessel B has a volume of {V}. For PCl5 ⇌ PCl3 + Cl2, K = {K}. What are "
     "the equilibrium concentrations in vessel A?", ch=PCL5)
trap(F, "label", "equilibrium_ice", "x", ice_n2o4,
     "Reaction: N2O4 ⇌ 2 NO2, K = {K}\nAmount of N2O4 in the flask: {n}\nVolume of the oven: {V}\nWhat "
     "are the equilibrium concentrations in the flask?", ch={**N2O4, "V": ["60.0 L", "85.0 L"]})
trap(F, "sentence", "kp_from_kc", "Kp", Q.kp_from_kc,
     "For N2 + 3 H2 ⇌ 2 NH3 in a flask, Kc = {Kc}. The furnace is at {T}. What is Kp?",
     ch={"T": ["400. K", "500. K", "700. K"]}, fix={"dn": -2.0})
trap(F, "paren", "kc_from_kp", "Kc", Q.kc_from_kp,
     "For PCl5 ⇌ PCl3 + Cl2 in a sealed bulb, Kp = {Kp}. T = {T} (the bath). What is Kc?",
     ch={"T": ["400. K", "523 K", "600. K"]}, fix={"dn": 1.0})
trap(F, "denied_moved", "equilibrium_ice", "x", ice_n2o4,
     "{n} of N2O4 was moved out of a {V} flask into a syringe. For N2O4 ⇌ 2 NO2, K = {K}. What are the "
     "equilibrium concentrations in the syringe?", ch=N2O4)

F = "photon"
trap(F, "in_place", "photon_energy", "E", Q.photon_E,
     "λ = {lam} in the oven. What is the energy of a photon emitted by the laser on the bench?")
trap(F, "sentence", "photon_energy", "E", Q.photon_E,
     "The furnace glows with light of wavelength {lam}. What is the energy of one photon from the green "
     "laser?")
trap(F, "second_vessel", "photon_energy", "E", Q.photon_E,
     "The lamp in lab A emits light of {lam}. What is the energy of a photon from the lamp in lab B?")
trap(F, "label", "photon_wavelength", "lam", Q.photon_lam,
     "Photon energy in the furnace: {E}\nWhat is the wavelength of a photon from the laser?")
trap(F, "paren", "photon_wavelength", "lam", Q.photon_lam,
     "E = {E} (the oven's glow). What is the wavelength of a photon emitted by the LED?")
trap(F, "comma_measured", "photon_energy", "E", Q.photon_E,
     "A photon from the bench laser is absorbed by a dye. λ = {lam}, measured in the furnace. What is "
     "the energy of the photon from the laser?")

F = "electrochem"
ECELL = {"E": CH["Ecell"], "ne": ["2", "3"]}
trap(F, "second_vessel", "delta_g_from_cell_potential", "dG", Q.dg_cell,
     "The cell in beaker A has E° = {E}. The cell in beaker B transfers {ne} electrons. What is ΔG° for "
     "the cell in beaker B?", ch=ECELL)
trap(F, "paren", "delta_g_from_cell_potential", "dG", Q.dg_cell,
     "A galvanic cell has E° = {E}. n = {ne} (the cell in the other beaker). What is ΔG° of the galvanic "
     "cell?", ch=ECELL)
trap(F, "for_vessel", "nernst_potential", "E", Q.nernst,
     "A cell has E° = {E} and n = {ne} at 298 K. Q = {Q} for the cell in the other beaker. What is the "
     "potential of this cell?", ch=ECELL, fix={"T": 298.0})
trap(F, "label", "k_from_cell_potential", "lnK", Q.lnk_cell,
     "Cell in the bath: E° = {E}\nCell on the bench: n = {ne}, T = 298 K\nWhat is the equilibrium "
     "constant of the cell on the bench?", ch=ECELL, fix={"T": 298.0})
trap(F, "second_vessel", "electrolysis_mass", "m",
     lambda s: Q.electro_m({**s, "t": s["te"], "ne": 2.0, "metal": "Cu"}),
     "Bath A carries a current of {I}. In bath B, copper is plated for {te} (n = 2). What mass of copper "
     "is deposited in bath B?")

F = "colligative"
trap(F, "second_vessel", "freezing_point_depression", "dT", lambda s: Q.colligative({**s, "K": s["Kf"], "b": s["bm"]}),
     "The solvent in flask A has Kf = {Kf}. Flask B holds a {bm} solution of a nonelectrolyte (i = 1) in "
     "a different solvent. By how much is the freezing point of the solution in flask B lowered?")
trap(F, "paren", "boiling_point_elevation", "dT", lambda s: Q.colligative({**s, "K": s["Kbp"], "b": s["bm"]}),
     "A {bm} solution of a nonelectrolyte (i = 1) in an organic solvent is heated in a flask. Kb = {Kbp} "
     "(the liquid in the oil bath). What is the boiling-point elevation of the solution in the flask?")
trap(F, "label", "freezing_point_depression", "dT", lambda s: Q.colligative({**s, "K": s["Kf"], "b": s["bm"]}),
     "Kf of the liquid in the cold bath: {Kf}\nSolution in the test tube: {bm} urea (i = 1) in an "
     "unknown solvent\nWhat is the freezing-point depression of the solution in the test tube?")
trap(F, "possessive", "molar_mass_from_freezing_point", "M",
     lambda s: Q.mm_freezing({"K": s["Kf"], "ms": s["msol"], "msv": s["msv"], "dT": s["dT"]}),
     "Dissolving {msol} of a nonelectrolyte (i = 1) in {msv} of an unknown solvent lowers its freezing "
     "point by {dT}. The bath's liquid has Kf = {Kf}. What is the molar mass of the solute?")

F = "acid_base"
trap(F, "second_vessel", "ph_weak_acid", "pH", Q.ph_weak_acid,
     "The acid in flask A has Ka = {Ka}. What is the pH of the {c} weak acid in flask B?")
trap(F, "for_vessel", "ph_weak_acid", "pH", Q.ph_weak_acid,
     "What is the pH of a {c} solution of a weak acid HA in a beaker? (Ka = {Ka} for the acid in the "
     "other bottle.)")
trap(F, "label", "ph_weak_base", "pH", Q.ph_weak_base,
     "Kb of the base in the storeroom bottle: {Kb}\nSolution in the beaker: {c} of an unknown weak "
     "base\nWhat is the pH of the solution in the beaker?")
trap(F, "with_clause", "buffer_ph", "pH", Q.buffer,
     "With Ka = {Ka} for the acid in flask A, what is the pH of a buffer in flask B that is {ca} HA and "
     "{cb} NaA?", cond=lambda s: s["ca"] != s["cb"])
trap(F, "sentence", "ph_salt_of_weak_acid", "pH", Q.ph_salt_exact,
     "The weak acid in the bottle on the shelf has Ka = {Ka}. What is the pH of a {c} solution of the "
     "sodium salt of a different weak acid in the beaker?")
trap(F, "second_vessel", "ka_from_ph", "pKa", Q.ka_from_ph,
     "The solution in beaker A has a pH of {pH}. A {c} solution of a weak acid is in beaker B. What is "
     "Ka of the acid in beaker B?", ch={"c": ["0.100 M", "0.250 M"]})

# =========================================================================
# BOTH: a foreign value and the asked thing's own value
# =========================================================================
F = "ideal_gas"
both(F, *P_[:2], P_[2], "The oven is at {Tx}. A {V} flask holds {n} of {g} at {T}. What is the pressure "
     "in the flask?")
both(F, *V_[:2], V_[2], "The tank pressure is {Px}. A balloon holds {n} of {g} at {P} and {T}. What is "
     "the volume of the balloon?")
both(F, *N_[:2], N_[2], "The lab has a volume of {Vroom}. A {V} cylinder holds {g} at {P} and {T}. How "
     "many moles of gas are in the cylinder?")
both(F, *T_[:2], T_[2], "Flask A has a volume of {Vx}; flask B has a volume of {V} and holds {n} of {g} "
     "at {P}. What is the temperature in flask B?")
both(F, *P_[:2], P_[2], "{n} of {g} fills a {V} balloon at {T}. (The furnace is at {Tx}.) What is the "
     "pressure in the balloon?")
both(F, *P_[:2], P_[2], "Temperature of the room: {Tx}\nGas in the tank: {n} of {g} at {T}\nVolume of "
     "the tank: {V}\nWhat is the pressure in the tank?")
both(F, *P_[:2], P_[2], "{n} of {g} was moved out of a {Vx} tank into a {V} balloon at {T}. What is the "
     "pressure of the gas in the balloon?")
both(F, *P_[:2], P_[2], "Although the furnace reaches {Tx}, the {V} flask on the bench holds {n} of {g} "
     "at {T}. What is the pressure in the flask?")
F = "gas_laws"
both(F, "gay_lussac_final_pressure", "P2", Q.gl_P2,
     "A sealed can holds gas at {P1} and {T1}. The oven is at {T2x}. The can is heated to {T2}. What is "
     "the pressure in the can?", ch={**HOTTER, "T2x": ["500. K", "200. °C"]})
both(F, "boyle_final_pressure", "P2", Q.boyle_P2,
     "Cylinder B is at {Px}. The gas in cylinder A occupies {V1} at {P1} and is compressed at constant "
     "temperature to {V2}. What is the new pressure in cylinder A?",
     ch={"V1": ["4.00 L", "10.0 L"], "V2": ["1.00 L", "2.00 L"]})
both(F, "charles_final_volume", "V2", Q.charles_V2,
     "A balloon holds {V1} at {T1}. The oven is set to {T2x}. What is the balloon's volume when it is "
     "warmed to {T2} at constant pressure?",
     ch={**HOTTER, "V1": ["2.50 L", "1.75 L"], "T2x": ["500. K", "200. °C"]})
F = "gas_density"
both(F, "gas_density", "rho", Q.gas_rho, "The room is at {Tx}. What is the density of {f} in a tank at "
     "{P} and {T}?")
both(F, "molar_mass_from_gas_sample", "M", Q.mm_sample,
     "Flask A has a volume of {Vx}. Flask B, of volume {V}, holds {mg} of an unknown gas at {P} and {T}. "
     "What is the molar mass of the gas in flask B?",
     ch={"V": ["250. mL", "500. mL"], "Vx": ["1.00 L", "100. mL"]})
F = "dalton"
both(F, "partial_pressure", "p", Q.partial,
     "Tank A is at a total pressure of {Px}. Tank B holds a mixture at a total pressure of {P} in which "
     "the mole fraction of O2 is {x}. What is the partial pressure of O2 in tank B?")
F = "solutions"
both(F, "molarity_from_mass", "c", Q.molarity,
     "The wash bottle holds {Vsx}. {ms} of {sf} is dissolved in water in a {Vs} volumetric flask, filled "
     "to the mark. What is the molarity of the solution in the flask?",
     ch={"Vsx": ["500. mL", "1.00 L"], "Vs": ["250.0 mL", "100.0 mL"]})
both(F, "dilution_final_concentration", "c2", Q.dil_c2,
     "Beaker A holds {V2x} of water. {V1} of {c1} HCl is diluted to {V2} in a volumetric flask. What is "
     "the concentration of the diluted solution?", ch={**ALIQ, "V2x": ["400. mL", "150. mL"]})
F = "titration"
both(F, "titration_equivalence_volume", "V_eq", Q.eq_volume,
     "A 50.00 mL burette is filled with {ct} NaOH. The flask holds {Va} of {ca} HCl. What volume of base "
     "is needed to reach the equivalence point?")
F = "calorimetry"
both(F, "calorimetry_heat", "q", Q.cal_q,
     "A {mx} glass beaker holds {mw} of water. How much heat does the water absorb as it warms from {T1} "
     "to {T2}? (c = {cp})", ch={**WARM, **WATER})
both(F, "calorimetry_heat", "q", Q.cal_q,
     "The oven is at {T2x}. A cup holds {mw} of water that warms from {T1} to {T2}. How much heat does "
     "the water absorb? c = {cp}", ch={**WARM, **WATER, "T2x": ["180. °C", "450. K"]})
F = "beer_lambert"
both(F, "beer_lambert_absorbance", "A", Q.beer_A,
     "Cuvette A has a path length of {lx}. Cuvette B, with a path length of {l}, holds a {cB} solution "
     "(ε = {eps}). What is the absorbance of the solution in cuvette B?")
both(F, "beer_lambert_concentration", "c", Q.beer_c,
     "The spare cuvette is {lx} long. The sample, in a {l} cuvette, has an absorbance of {A}; ε = {eps}. "
     "What is the sample's concentration?")
F = "osmotic"
both(F, "osmotic_pressure", "Pi", Q.osmotic,
     "The oven is at {Tx}. What is the osmotic pressure of a {c} glucose solution (i = 1) in a beaker at "
     "{T}?", fix={"i": 1.0})
F = "kinetics"
both(F, "first_order_half_life", "t_half", Q.fo_half,
     "k = {kx} in the oven. The reaction in the flask on the bench is first order with k = {k}. What is "
     "the half-life of the reaction in the flask?")
both(F, "first_order_concentration", "A", Q.fo_conc,
     "In flask A the rate constant is {kx}. Flask B starts at {A0} with a first-order rate constant of "
     "{k}. What is the concentration in flask B after {t}?")
F = "photon"
both(F, "photon_energy", "E", Q.photon_E,
     "The furnace glows at {lamx}. What is the energy of a photon from the laser, whose wavelength is "
     "{lam}?")
F = "acid_base"
both(F, "ph_weak_acid", "pH", Q.ph_weak_acid,
     "The acid in flask A has Ka = {Kax}. What is the pH of the {c} acetic acid (Ka = {Ka}) in flask B?")
F = "electrochem"
both(F, "delta_g_from_cell_potential", "dG", Q.dg_cell,
     "The cell in beaker A has E° = {Ex}. The cell in beaker B has E° = {E} and transfers {ne} electrons. "
     "What is ΔG° for the cell in beaker B?", ch={"E": CH["Ecell"], "Ex": CH["Ecell"], "ne": ["2", "3"]})
F = "equilibrium"
both(F, "equilibrium_ice", "x", ice_pcl5,
     "Vessel A has a volume of {Vx}. {n} of PCl5 is placed in vessel B, which has a volume of {V}. For "
     "PCl5 ⇌ PCl3 + Cl2, K = {K}. What are the equilibrium concentrations in vessel B?",
     ch={**PCL5, "Vx": ["20.0 L", "1.00 L"]})


def main():
    out = os.environ["BLIND_VESSELS_RAW"]
    with open(out, "w", encoding="utf-8") as fh:
        for row in ROWS:
            fh.write(json.dumps(row, ensure_ascii=False) + "\n")
    kinds = {}
    for row in ROWS:
        k = row["group"].split(":")[0]
        kinds[k] = kinds.get(k, 0) + 1
    forms = {r["group"].split(":")[2] for r in ROWS if r["group"].startswith("trap:")}
    print(out, len(ROWS), kinds, "trap forms:", len(forms))


if __name__ == "__main__":
    main()
