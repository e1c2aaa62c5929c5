"""Writes reader_harmless.jsonl: legitimate chemistry questions in words, written apart from the
question reader (without reading its word lists or its tests), to measure how many plain questions
it reads. Every question has one right answer that one capability gives; none holds a word that
changes a value or a condition.

Each line is {"q", "key", "output", "value", "outcome", "group"}: the capability that answers the
question, the asked output, CPython's value of that output in SI units (from the procedures'
reference renderings, `reference`), "outcome" SOLVED, and the kind of harmless words the question
carries ("group"):

  substances  names of compounds and elements, names by their endings (-ic acid, -ous acid, -ate,
              -ite, -ide, -ium, -ane, -ene, -ol), named processes, descriptions of substances and
              reactions (weak, strong, diprotic, dilute, nonelectrolyte, first-order, elementary ...)
  people      who records or prepares the values, and what they do (records, notes, pipettes ...)
  requests    how to give the answer: a unit the output takes, significant figures, working
  time        time and order words that state no change (later, afterwards, next, now, then ...)
  apparatus   vessels, instruments and settings (burette, syringe, piston, hot plate, bench, trial)
  openers     greetings, problem numbers and thanks; each such question appears once more without
              them, in the same group, so the two readings can be compared
  process     the capability's own process leading to its second state (heated to, compressed to,
              made up to, diluted to, the reaction is run at)
  plain       bare statements of the values, the baseline of each capability
  choice      questions whose capability is told from a neighbour's only by their words (Boyle's
              law or the combined gas law, a weak acid's pH or its Ka, one first-order reaction or
              two in series ...)

Values are stated as textbooks state them (°C, torr, mmHg, kPa, atm, bar, mL, L, M, mol/L, kJ/mol,
J/(g·°C), s^-1, min^-1, 1.8e-5, 1.8 × 10^-5) and converted to SI from the text shown.

Usage: python3 gen_reader_harmless.py (from this folder).
"""
import math
import random

from blind_statements import (ATM, GASES, KPA, L, M, MMHG, MOLAR_UNITS, PEOPLE, R, SCI_STYLES, SOLUTES, TORR, Stated,
                              amount, capitalized, celsius, celsius_range, concentration, decimal_text, fix_articles,
                              kelvin, mL, molar_energy, pressure, pressure_pair, scientific, temperature_pair, volume,
                              volume_pair, write_table)
from gen_reader_questions import reference

OUTCOME = "SOLVED"
GROUPS = ["substances", "people", "requests", "time", "apparatus", "openers", "process", "plain", "choice"]


# ---- frames: "tags|text"; tags name the direction of a change (T+ heated, V- compressed ...),
# a unit the values take (mL, K, C), a substance the frame names, and "=out" the asked output.

def split_frame(frame):
    if "|" in frame:
        tags, text = frame.split("|", 1)
        return set(tags.split()), text
    return set(), frame


def sign(tags, quantity, default=0):
    if quantity + "+" in tags:
        return 1
    if quantity + "-" in tags:
        return -1
    return default


def asked(tags, default):
    for t in tags:
        if t.startswith("="):
            return t[1:]
    return default


# ---- draws: each capability's stated values for one question

def gas_states(rng, tags):
    unit_v = "mL" if "mL" in tags else ("L" if "L" in tags else None)
    unit_t = "K" if "K" in tags else ("°C" if "C" in tags else None)
    P1, P2 = pressure_pair(rng, sign(tags, "P"))
    V1, V2 = volume_pair(rng, sign(tags, "V"), unit_v)
    T1, T2 = temperature_pair(rng, sign(tags, "T"), unit_t, 230.0, 700.0)
    return {"P1": P1, "P2": P2, "V1": V1, "V2": V2, "T1": T1, "T2": T2}


def one_gas_state(rng, tags):
    """n, P, T drawn, and V near nRT/P as a textbook would round it, so that any one of the four
    computed from the other three is a value a textbook prints."""
    P = pressure_pair(rng)[0]
    T = temperature_pair(rng, 0, "K" if "K" in tags else ("°C" if "C" in tags else None), 250.0, 600.0)[0]
    n = amount(rng.choice([0.0100, 0.0250, 0.0500, 0.100, 0.125, 0.150, 0.200, 0.250, 0.300, 0.400, 0.500, 0.750,
                           1.00, 1.25, 1.50, 2.00, 2.50, 3.00]), rng.choice([2, 3, 3]))
    litres = n.si * R * T.si / P.si / L * rng.uniform(0.8, 1.25)
    in_ml = "mL" in tags or (litres < 1.0 and "L" not in tags)
    text, number = decimal_text(litres * 1000 if in_ml else litres, rng.choice([2, 3, 3]))
    V = volume(text, "mL" if in_ml else "L")
    return {"P": P, "V": V, "T": T, "n": n}


# Substances whose specific heat a textbook gives, J/(g·°C), and the Celsius range a question keeps
# them in.
MATERIALS = {
    "water": ("water", ["4.184", "4.18", "4.184"], 5, 95),
    "ethanol": ("ethanol", ["2.44", "2.46"], 5, 70),
    "iron": ("iron", ["0.449", "0.450"], 0, 300),
    "aluminium": (None, ["0.897", "0.900"], 0, 300),
    "copper": ("copper", ["0.385"], 0, 300),
    "lead": ("lead", ["0.129", "0.128"], 0, 250),
    "gold": ("gold", ["0.129"], 0, 300),
    "silver": ("silver", ["0.235"], 0, 300),
    "glass": ("glass", ["0.840", "0.84"], 0, 200),
    "granite": ("granite", ["0.790"], 0, 200),
    "zinc": ("zinc", ["0.388"], 0, 300),
    "nickel": ("nickel", ["0.444"], 0, 300),
    "mercury": ("mercury", ["0.140"], 0, 200),
    "olive oil": ("olive oil", ["1.97"], 10, 150),
    "brass": ("brass", ["0.380"], 0, 300),
    "tin": ("tin", ["0.227"], 0, 200),
    "titanium": ("titanium", ["0.523"], 0, 300),
    "magnesium": ("magnesium", ["1.02"], 0, 300),
    "glycerol": ("glycerol", ["2.43"], 10, 150),
    "graphite": ("graphite", ["0.709", "0.710"], 0, 300),
}
SOLIDS = {"iron", "aluminium", "copper", "lead", "gold", "silver", "glass", "granite", "zinc", "nickel", "brass",
          "tin", "titanium", "magnesium", "graphite"}
HEAT_UNITS = ["J/(g·°C)", "J/(g·°C)", "J/(g·K)", "J/g°C", "J g^-1 °C^-1", "J·g⁻¹·K⁻¹", "J/(g °C)"]


def heat_states(rng, tags):
    choices = [k for k in MATERIALS if k in SOLIDS] if "solid" in tags else list(MATERIALS)
    material = next((t for t in tags if t in MATERIALS), None) or rng.choice(choices)
    name, cs, low, high = MATERIALS[material]
    name = name or rng.choice(["aluminium", "aluminum"])
    c_text = rng.choice(cs)
    c = Stated(f"{c_text} {rng.choice(HEAT_UNITS)}", float(c_text) * 1000.0)
    grams = rng.choice(["10.0", "25.0", "50.0", "75.0", "100.0", "125", "150.", "200.", "250.", "500.",
                        "12.5", "35.0", "60.0", "80.0", "1.00 kg", "0.500 kg", "2.50 kg", "42.5", "5.00"])
    m = (Stated(grams, float(grams.split()[0])) if grams.endswith("kg") else Stated(f"{grams} g", float(grams) * 1e-3))
    step = sign(tags, "T", rng.choice([1, 1, -1]))
    decimals = rng.choice([0, 1, 1])
    T1, T2 = celsius_range(rng, low, high, 5.0, step, decimals)
    if "K" in tags or ("C" not in tags and rng.random() < 0.15):
        T1, T2 = kelvin(f"{T1.si:.0f}"), kelvin(f"{T2.si:.0f}")
    up = T2.si > T1.si
    return {"m": m, "c": c, "T1": T1, "T2": T2, "sub": name, "Sub": capitalized(name),
            "warms": "warms" if up else "cools", "heated": "heated" if up else "cooled",
            "rises": "rises" if up else "falls", "warmed": "warmed" if up else "cooled",
            "dir": "+" if up else "-"}


# Reactions of a coffee-cup calorimeter: the event, which way the solution's temperature goes,
# and the enthalpy a question asks for.
SOLUTION_EVENTS = [
    ("{n} of hydrochloric acid is neutralized by sodium hydroxide", +1, "the enthalpy of neutralization"),
    ("{n} of nitric acid reacts with potassium hydroxide", +1, "the enthalpy of neutralization"),
    ("{n} of calcium chloride dissolves", +1, "the molar enthalpy of solution of calcium chloride"),
    ("{n} of sodium hydroxide pellets dissolve", +1, "the enthalpy of solution of sodium hydroxide"),
    ("{n} of magnesium ribbon reacts with excess hydrochloric acid", +1, "ΔH of the reaction"),
    ("{n} of lithium chloride dissolves", +1, "the enthalpy of solution of lithium chloride"),
    ("{n} of zinc powder reacts with copper(II) sulfate solution", +1, "ΔH of the reaction"),
    ("{n} of anhydrous magnesium sulfate dissolves", +1, "the enthalpy of solution"),
    ("{n} of ammonium nitrate dissolves", -1, "the molar enthalpy of solution of ammonium nitrate"),
    ("{n} of potassium nitrate dissolves", -1, "the enthalpy of solution of potassium nitrate"),
    ("{n} of ammonium chloride dissolves", -1, "the enthalpy of solution"),
    ("{n} of urea dissolves", -1, "the molar enthalpy of solution of urea"),
    ("{n} of sodium thiosulfate dissolves", -1, "ΔH of solution"),
    ("{n} of potassium chloride dissolves", -1, "the enthalpy of solution of potassium chloride"),
    ("{n} of citric acid reacts with sodium hydrogen carbonate", -1, "ΔH of the reaction"),
    ("{n} of acetic acid is neutralized by sodium hydroxide", +1, "the enthalpy of neutralization"),
]


def solution_heat_states(rng, tags):
    events = [e for e in SOLUTION_EVENTS if sign(tags, "T") in (0, e[1])]
    event, step, noun = rng.choice(events)
    grams = rng.choice(["50.0", "75.0", "100.0", "100.", "125.0", "150.0", "200.0", "55.0", "60.0", "103.5"])
    m = Stated(f"{grams} g", float(grams) * 1e-3)
    c_text = rng.choice(["4.18", "4.184", "4.18", "4.20", "3.93"])
    c = Stated(f"{c_text} {rng.choice(HEAT_UNITS)}", float(c_text) * 1000.0)
    T1, T2 = celsius_range(rng, 18.0, 32.0, 1.5, step, 1)
    T2 = T2 if abs(T2.si - T1.si) <= 12 else celsius(f"{T1.si - 273.15 + 6.5 * step:.1f}")
    n = amount(rng.choice([0.0100, 0.0125, 0.0200, 0.0250, 0.0300, 0.0400, 0.0500, 0.0750, 0.100, 0.0150]), 3)
    up = T2.si > T1.si
    event = event.format(n=n.text)
    return {"m": m, "c": c, "T1": T1, "T2": T2, "n": n, "event": event, "Event_cap": capitalized(event), "noun": noun,
            "warms": "warms" if up else "cools", "rises": "rises" if up else "falls", "dir": "+" if up else "-"}


DILUTION_V1 = ["1.00", "2.00", "5.00", "10.0", "10.00", "15.0", "20.0", "25.0", "25.00", "50.0", "100.", "2.50"]
DILUTION_V2 = [("50.0", "mL"), ("100.0", "mL"), ("100.", "mL"), ("250.0", "mL"), ("250", "mL"),
               ("500.", "mL"), ("500.0", "mL"), ("1000.", "mL"), ("1.00", "L"), ("2.00", "L"),
               ("0.500", "L"), ("1.50", "L"), ("200.", "mL"), ("750", "mL")]
STOCKS = ["1.00", "2.00", "3.00", "6.00", "5.00", "0.500", "2.50", "0.250", "1.50", "4.00", "0.100", "0.750",
          "1.0", "2.0", "0.200"]
CONCENTRATED = ["6.00", "12.0", "15.8", "16.0", "18.0", "17.4"]


def dilution_states(rng, tags):
    unit = rng.choice(MOLAR_UNITS)
    c1 = concentration(rng.choice(CONCENTRATED if "conc" in tags else STOCKS), unit)
    while True:
        V1 = volume(rng.choice(DILUTION_V1), "mL")
        V2 = volume(*rng.choice(DILUTION_V2))
        if V2.si >= 2 * V1.si:
            break
    targets = [t for t in ["0.0100", "0.0200", "0.0500", "0.100", "0.150", "0.200", "0.250", "0.500", "1.00",
                           "0.0250", "0.300", "0.750", "1.50", "2.00", "0.010", "0.10"]
               if float(t) * M <= c1.si / 2]
    c2 = concentration(rng.choice(targets), unit)
    return {"c1": c1, "V1": V1, "V2": V2, "c2": c2}


RATE_UNITS = {
    "s": (1.0, ["s^-1", "s^-1", "s-1", "s⁻¹", "/s", "1/s"]),
    "min": (1 / 60.0, ["min^-1", "min⁻¹", "/min", "min-1"]),
    "M": (1e-3, ["M^-1 s^-1", "L mol^-1 s^-1", "M⁻¹ s⁻¹", "L/(mol·s)", "M-1 s-1"]),
}


def kinetics_states(rng, tags):
    """k1 at T1 and k2 at T2 of one reaction with a textbook activation energy."""
    unit = "min" if "min" in tags else ("M" if "M" in tags else ("s" if "s" in tags else
                                                               rng.choice(["s", "s", "s", "min", "M"])))
    factor, names = RATE_UNITS[unit]
    t_unit = "K" if "K" in tags else ("°C" if "C" in tags else rng.choice(["K", "K", "°C"]))
    T1, T2 = temperature_pair(rng, sign(tags, "T", rng.choice([1, 1, 1, -1])), t_unit, 270.0, 480.0, 10.0)
    ea = molar_energy(rng.uniform(40, 125), rng.choice([2, 3, 3]))
    digits, style = rng.choice([2, 2, 3]), rng.choice(SCI_STYLES + ["plain"])
    name = rng.choice(names)
    k1_number = 10 ** rng.uniform(-5, -1)
    k2_number = k1_number * math.exp(-(ea.si / R) * (1 / T2.si - 1 / T1.si))
    k1, k2 = scientific(k1_number, digits, style), scientific(k2_number, digits, style)
    return {"T1": T1, "T2": T2, "Ea": ea,
            "k1": Stated(f"{k1.text} {name}", k1.si * factor), "k2": Stated(f"{k2.text} {name}", k2.si * factor),
            "k_unit": name}


# Liquids: name, enthalpy of vaporization (kJ/mol, as tables give it), normal boiling point (K),
# and what a question may call them.
LIQUIDS = [
    ("water", ["40.7", "43.9", "44.0"], 373.15, "water, a polar solvent"),
    ("ethanol", ["38.6", "42.3"], 351.4, "ethanol, an alcohol"),
    ("methanol", ["35.2", "37.4"], 337.8, "methanol, the simplest alcohol"),
    ("benzene", ["30.8", "33.9"], 353.2, "benzene, an aromatic hydrocarbon"),
    ("acetone", ["31.3", "29.1"], 329.2, "acetone, a ketone"),
    ("hexane", ["28.9", "31.6"], 341.9, "hexane, an alkane"),
    ("diethyl ether", ["26.5", "27.1"], 307.6, "diethyl ether, a volatile ether"),
    ("chloroform", ["29.2", "31.4"], 334.3, "chloroform, also called trichloromethane"),
    ("carbon tetrachloride", ["30.0", "32.5"], 349.9, "carbon tetrachloride, a nonpolar solvent"),
    ("toluene", ["33.2", "38.0"], 383.8, "toluene, also called methylbenzene"),
    ("cyclohexane", ["30.0", "33.0"], 353.9, "cyclohexane, a cycloalkane"),
    ("heptane", ["31.8", "36.6"], 371.6, "heptane, a straight-chain alkane"),
    ("ethyl acetate", ["31.9", "35.6"], 350.3, "ethyl acetate, an ester"),
    ("dichloromethane", ["28.0", "28.6"], 313.0, "dichloromethane, a chlorinated solvent"),
    ("bromine", ["29.96", "30.0"], 332.0, "bromine, a liquid element"),
    ("octane", ["34.4", "41.5"], 398.8, "octane, a component of petrol"),
]
VAPOR_UNITS = {"torr": TORR, "mmHg": MMHG, "kPa": KPA, "atm": ATM}


def vapor_states(rng, tags):
    name, dhs, tb, described = rng.choice(LIQUIDS)
    dh = molar_energy(float(rng.choice(dhs)), 3, rng.choice(["kJ/mol", "kJ/mol", "kJ mol^-1", "kJ·mol⁻¹"]))
    unit = rng.choice(["torr", "torr", "mmHg", "kPa", "atm"])
    t_unit = rng.choice(["K", "°C", "°C"])
    T1, T2 = temperature_pair(rng, sign(tags, "T", rng.choice([1, 1, -1])), t_unit,
                              max(265.0, tb - 75.0), tb + 15.0, 10.0)

    def vp(T):
        pa = 101325.0 * math.exp(-(dh.si / R) * (1 / T - 1 / tb))
        text, value = decimal_text(pa / VAPOR_UNITS[unit], 3)
        return Stated(f"{text} {unit}", value * VAPOR_UNITS[unit])

    return {"P1": vp(T1.si), "P2": vp(T2.si), "T1": T1, "T2": T2, "dH": dh, "liq": name,
            "Liq": capitalized(name), "liq_described": described, "Liq_described": capitalized(described)}


# Equilibria: what a question calls the reaction, K at 298 K, and ΔH° (kJ/mol).
EQUILIBRIA = [
    ("the Haber process", "N2 + 3 H2 ⇌ 2 NH3", 6.0e5, -92.2),
    ("the synthesis of ammonia from nitrogen and hydrogen", "N2 + 3 H2 ⇌ 2 NH3", 6.0e5, -92.2),
    ("the dimerization of nitrogen dioxide", "2 NO2 ⇌ N2O4", 6.8, -57.2),
    ("the dissociation of dinitrogen tetroxide", "N2O4 ⇌ 2 NO2", 0.15, 57.2),
    ("the water-gas shift reaction", "CO + H2O ⇌ CO2 + H2", 1.0e5, -41.2),
    ("the autoionization of water", None, 1.0e-14, 55.8),
    ("the formation of nitrogen monoxide from nitrogen and oxygen", "N2 + O2 ⇌ 2 NO", 4.5e-31, 180.6),
    ("the decomposition of calcium carbonate", "CaCO3(s) ⇌ CaO(s) + CO2(g)", 1.4e-23, 178.3),
    ("the formation of hydrogen iodide from hydrogen and iodine vapor", "H2 + I2 ⇌ 2 HI", 794.0, -9.5),
    ("the oxidation of sulfur dioxide to sulfur trioxide", "2 SO2 + O2 ⇌ 2 SO3", 4.0e24, -197.8),
    ("the dehydrogenation of ethane to ethene", "C2H6 ⇌ C2H4 + H2", 3.0e-18, 137.0),
    ("the hydrogenation of ethene", "C2H4 + H2 ⇌ C2H6", 3.3e17, -137.0),
    ("the dissolution of silver chloride", None, 1.8e-10, 65.5),
    ("the dissociation of hydrogen iodide", "2 HI ⇌ H2 + I2", 1.3e-3, 9.5),
    ("the reaction of methane with steam", "CH4 + H2O ⇌ CO + 3 H2", 1.2e-25, 206.0),
    ("a reversible gas-phase reaction", None, 2.5e3, -45.0),
    ("an elementary reversible reaction", None, 0.040, 28.0),
]


def equilibrium_states(rng, tags):
    choices = [e for e in EQUILIBRIA if sign(tags, "H") in (0, 1 if e[3] > 0 else -1)
               and ("eq" not in tags or e[1])]
    name, equation, k298, dh_kj = rng.choice(choices)
    t_unit = rng.choice(["K", "K", "°C"])
    T1 = kelvin("298") if t_unit == "K" and rng.random() < 0.6 else (
        celsius(rng.choice(["25", "25.0"])) if t_unit == "°C" else kelvin(rng.choice(["300", "350", "400", "500"])))
    T2, step = T1, sign(tags, "T")
    while T2.si == T1.si or not 0.6 < T2.si / T1.si < 2.2 or (T2.si - T1.si) * step < 0:
        T2 = temperature_pair(rng, 0, t_unit, 250.0, 900.0)[1]
    k1_true = k298 * math.exp(-(dh_kj * 1000 / R) * (1 / T1.si - 1 / 298.15))
    K1 = scientific(k1_true, rng.choice([2, 2, 3]), rng.choice(SCI_STYLES + ["plain", "plain"]))
    dH = molar_energy(dh_kj, 3, rng.choice(["kJ/mol", "kJ/mol", "kJ mol^-1"]))
    return {"K1": K1, "T1": T1, "T2": T2, "dH": dH, "rxn": name, "Rxn": capitalized(name), "eq": equation or ""}


# ---- the capabilities, their asks and their frames

CAPS = {}

UNITS = {
    "pressure": ["kPa", "atm", "torr", "mmHg", "bar", "Pa"],
    "volume": ["mL", "L", "cm^3", "litres", "milliliters", "liters"],
    "temperature": ["K", "°C", "kelvin", "degrees Celsius"],
    "concentration": ["M", "mol/L", "mmol/L", "mol L^-1"],
    "molar_energy": ["kJ/mol", "J/mol", "kJ mol^-1"],
    "heat": ["J", "kJ", "joules", "kilojoules"],
    "time": ["s", "min", "seconds", "minutes", "hours"],
    "rate_s": ["s^-1"],
    None: [],
}


def capability(key, draw, inputs, asks, frames, units=None, default=None):
    """asks: output -> phrases (or {"+": ..., "-": ...} by the direction of the change);
    units: output -> a kind of UNITS a request may name."""
    CAPS[key] = {"draw": draw, "inputs": inputs, "asks": asks, "frames": frames, "units": units or {},
                 "default": default or next(iter(asks))}


# Boyle's law -------------------------------------------------------------------------------------

capability("boyle_final_pressure", gas_states, ["P1", "V1", "V2"], {"P2": [
    "What is the final pressure?", "Find the final pressure.", "What is the new pressure?",
    "Calculate the final pressure of the gas.", "Determine the new pressure.",
    "What pressure does the gas exert at the new volume?", "What is the pressure of the gas at the final volume?",
]}, units={"P2": "pressure"}, frames={
    "plain": [
        "P1 = {P1}, V1 = {V1}, V2 = {V2}. {ask}",
        "P1 = {P1}, V1 = {V1} and V2 = {V2} at constant temperature. Find P2.",
        "Given P1 = {P1}, V1 = {V1} and V2 = {V2}, what is P2 if the temperature is constant?",
        "The initial pressure is {P1}, the initial volume is {V1} and the final volume is {V2}. The temperature does not change. {ask}",
        "A gas at {P1} occupies {V1}. What is its pressure when its volume is {V2} at the same temperature?",
        "A gas occupies {V1} at {P1}. At constant temperature, what pressure is needed for it to occupy {V2}?",
        "Initial pressure {P1}, initial volume {V1}, final volume {V2}, constant temperature: what is the final pressure?",
        "At constant temperature, a gas with V1 = {V1} and P1 = {P1} has its volume changed to V2 = {V2}. What is P2?",
        "What is P2 when P1 = {P1}, V1 = {V1} and V2 = {V2} (isothermal)?",
    ],
    "substances": [
        "A sample of {gas} at {P1} occupies {V1}. What is its pressure at {V2} if the temperature is constant?",
        "{Gas} gas fills {V1} at {P1}. At constant temperature its volume becomes {V2}. What is the new pressure?",
        "A fixed amount of {gas} has a volume of {V1} and a pressure of {P1}. Find the pressure when the volume is {V2} at the same temperature.",
        "Dry air at {P1} fills {V1}. What is the pressure of the air at {V2}, temperature constant?",
        "A {V1} sample of methane, the simplest alkane, is at {P1}. What pressure will it have at {V2} at constant temperature?",
        "Nitrogen gas, an inert diatomic gas, is held at {P1} in a volume of {V1}. What is its pressure at {V2} at constant temperature?",
        "An ideal gas sample of {gas} at {P1} and {V1} is brought to {V2} isothermally. Find the final pressure.",
        "Ethene, the simplest alkene, occupies {V1} at {P1}. At the same temperature, what is its pressure in {V2}?",
    ],
    "people": [
        "A student records P1 = {P1}, V1 = {V1} and V2 = {V2} at constant temperature. What is the final pressure?",
        "In the lab, {person} notes that a gas at {P1} occupies {V1}. What pressure will the gas have at {V2}, temperature constant?",
        "{Person} finds that a gas sample at {P1} has a volume of {V1}. Calculate its pressure at {V2} at the same temperature.",
        "{Person} reports V1 = {V1} at P1 = {P1}. If V2 = {V2} at constant temperature, what is P2?",
        "I measured a gas at {P1} in a volume of {V1}. What is its pressure at {V2} if the temperature stays constant?",
        "During a lab, our group recorded P1 = {P1}, V1 = {V1}, V2 = {V2}. Assuming constant temperature, what is P2?",
        "{Person} obtains a gas sample at {P1} with a volume of {V1}. What pressure does it have at {V2} and the same temperature?",
    ],
    "time": [
        "P1 = {P1} and V1 = {V1}; later, V2 = {V2} at the same temperature. Find the final pressure.",
        "At first a gas is at {P1} in {V1}. Afterwards its volume is {V2}, with the temperature unchanged. What is its pressure now?",
        "A gas at {P1} occupies {V1}. Next, its volume is set to {V2} at constant temperature. What is the pressure then?",
        "V1 = {V1} at P1 = {P1}. The volume is then changed to V2 = {V2} at constant temperature. {ask}",
        "At first, P1 = {P1} and V1 = {V1}. Later the volume is {V2}. The temperature is constant throughout. {ask}",
        "A gas at {P1} fills {V1}. Its volume is now {V2}; meanwhile the temperature has stayed the same. {ask}",
    ],
    "apparatus": [
        "V- mL|A syringe holds {V1} of air at {P1}. The tip is sealed and the plunger is pushed in until the volume is {V2}. What is the pressure of the air at constant temperature?",
        "A gas in a cylinder with a movable piston occupies {V1} at {P1}. The piston is moved until the volume is {V2}. Find the final pressure at constant temperature.",
        "A balloon contains {V1} of helium at {P1}. At constant temperature the balloon's volume becomes {V2}. What is the pressure inside?",
        "A manometer shows that a gas in {V1} has a pressure of {P1}. What will the manometer read when the volume is {V2} at constant temperature?",
        "mL|In an experiment on the bench, gas in a sealed syringe at {P1} occupies {V1}. What is its pressure at {V2}, temperature constant?",
        "In the first trial of a classroom demonstration, a gas in a flask of {V1} is at {P1}. The gas is transferred to a flask of {V2} at the same temperature. What is its pressure there?",
        "V+|A tank holds gas at {P1} in {V1}. The gas is allowed to fill a volume of {V2} at constant temperature. What is the final pressure?",
    ],
    "process": [
        "V-|A gas at {P1} occupies {V1}. It is compressed to {V2} at constant temperature. {ask}",
        "V+|A gas at {P1} in {V1} expands to {V2} at constant temperature. {ask}",
        "V-|P1 = {P1} and V1 = {V1}. The gas is compressed to V2 = {V2} isothermally. Find P2.",
        "V+|{V1} of gas at {P1} is allowed to expand at constant temperature until it occupies {V2}. What is its pressure?",
        "V-|The volume of a gas at {P1} is reduced from {V1} to {V2} at constant temperature. What is the final pressure?",
        "V+|The volume of a gas is increased from {V1} to {V2} at constant temperature. The initial pressure is {P1}. {ask}",
        "V-|A gas at {P1} is squeezed from {V1} to {V2} without changing its temperature. What pressure does it reach?",
    ],
    "requests": [
        "P1 = {P1}, V1 = {V1}, V2 = {V2}, constant temperature. What is the final pressure in {unit}?",
        "V-|A gas at {P1} occupies {V1} and is compressed to {V2} at constant temperature. Find the new pressure in {unit}.",
    ],
})

capability("boyle_final_volume", gas_states, ["P1", "V1", "P2"], {"V2": [
    "What is the final volume?", "Find the final volume.", "What is the new volume?",
    "Calculate the final volume of the gas.", "What volume does the gas now occupy?",
    "Determine the new volume.", "What is the volume of the gas at the final pressure?",
]}, units={"V2": "volume"}, frames={
    "plain": [
        "P1 = {P1}, V1 = {V1}, P2 = {P2}. {ask}",
        "P1 = {P1}, V1 = {V1} and P2 = {P2} at constant temperature. Find V2.",
        "A gas occupies {V1} at {P1}. What is its volume at {P2} at constant temperature?",
        "A gas occupies {V1} at {P1}. What volume does it occupy at {P2} if the temperature is unchanged?",
        "The initial pressure is {P1}, the initial volume is {V1} and the final pressure is {P2}. Temperature is constant. {ask}",
        "Given P1 = {P1}, V1 = {V1}, P2 = {P2} (constant T), calculate V2.",
        "What is V2 if P1 = {P1}, V1 = {V1} and P2 = {P2} at constant temperature?",
        "Initial pressure {P1}, initial volume {V1}, final pressure {P2}; the temperature is constant. {ask}",
        "At constant temperature, what volume does {V1} of gas at {P1} occupy at {P2}?",
    ],
    "substances": [
        "A sample of {gas} occupies {V1} at {P1}. What is its volume at {P2} at constant temperature?",
        "{Gas} at {P1} fills {V1}. Find the volume of the {gas} at {P2} and the same temperature.",
        "A {V1} sample of helium, a noble gas, is at {P1}. What volume does it occupy at {P2} if the temperature does not change?",
        "Carbon dioxide gas occupies {V1} at {P1}. What is its volume at {P2}, temperature constant?",
        "Propane, an alkane used as a fuel, occupies {V1} at {P1}. At constant temperature, what is its volume at {P2}?",
        "A fixed quantity of chlorine gas has a volume of {V1} at {P1}. What volume will it have at {P2} at the same temperature?",
        "A sample of argon, an unreactive gas, fills {V1} at {P1}. What is its volume at {P2}, assuming constant temperature?",
    ],
    "people": [
        "A student records P1 = {P1}, V1 = {V1} and P2 = {P2}. The temperature is constant. What is V2?",
        "{Person} notes that a gas occupies {V1} at {P1}. What volume is expected at {P2} and the same temperature?",
        "In the lab, {person} measures a gas volume of {V1} at {P1}. Calculate the volume at {P2} at constant temperature.",
        "{Person} writes down V1 = {V1}, P1 = {P1}, P2 = {P2}. Assuming constant temperature, find the final volume.",
        "{Person} reports that a gas sample at {P1} has a volume of {V1}. What is its volume at {P2} at constant temperature?",
        "I have {V1} of gas at {P1}. What will the volume be at {P2} if the temperature stays the same?",
    ],
    "time": [
        "A gas occupies {V1} at {P1}. Later the pressure is {P2} at the same temperature. What is the volume now?",
        "At first V1 = {V1} and P1 = {P1}. Afterwards P2 = {P2}, with constant temperature. Find V2.",
        "A gas at {P1} fills {V1}. Next, the pressure is set to {P2} at constant temperature. What volume does it fill then?",
        "P1 = {P1}, V1 = {V1}. Then P2 = {P2} at constant temperature. {ask}",
        "The gas is at {P1} in {V1} at first; now it is at {P2} and the same temperature. {ask}",
        "A gas occupies {V1} at {P1}. Meanwhile the temperature is held constant as the pressure becomes {P2}. {ask}",
    ],
    "apparatus": [
        "P+ mL|A syringe contains {V1} of air at {P1}. The plunger is pushed until the pressure is {P2}. What is the volume of the air at constant temperature?",
        "A gas in a cylinder with a piston occupies {V1} at {P1}. The pressure on the piston is changed so that the gas is at {P2}. What is the new volume at constant temperature?",
        "P-|A weather balloon holds {V1} of helium at {P1}. What is its volume where the pressure is {P2}, at the same temperature?",
        "A manometer reads {P1} for {V1} of gas. What volume does the gas occupy when the manometer reads {P2}, temperature constant?",
        "mL|In a classroom demonstration, a gas sample in a syringe at {P1} has a volume of {V1}. What volume does it have at {P2} and constant temperature?",
        "On the bench, a gas at {P1} fills {V1} of a cylinder. What volume does it fill at {P2} at constant temperature?",
        "P- mL|A diver's air bubble has a volume of {V1} at {P1}. What is its volume when the pressure is {P2}, at constant temperature?",
    ],
    "process": [
        "P+|A gas occupies {V1} at {P1}. What is its volume when compressed to {P2} at constant temperature?",
        "P+|{V1} of gas at {P1} is compressed isothermally until its pressure is {P2}. {ask}",
        "P-|A gas at {P1} in {V1} expands at constant temperature until its pressure is {P2}. {ask}",
        "P+|The pressure on {V1} of gas is increased from {P1} to {P2} at constant temperature. What is the final volume?",
        "P-|The pressure of a gas is lowered from {P1} to {P2} at constant temperature. Its initial volume is {V1}. {ask}",
        "P+|V1 = {V1} at P1 = {P1}; the gas is compressed to P2 = {P2} at constant temperature. Find V2.",
        "P-|A gas in {V1} at {P1} is allowed to expand at constant temperature to {P2}. What volume does it occupy?",
    ],
    "requests": [
        "P1 = {P1}, V1 = {V1}, P2 = {P2}, constant temperature. What is the final volume in {unit}?",
        "A gas occupies {V1} at {P1}. Give its volume at {P2} and constant temperature in {unit}.",
    ],
})


# Charles's law and Gay-Lussac's law -------------------------------------------------------------

capability("charles_final_volume", gas_states, ["V1", "T1", "T2"], {"V2": [
    "What is the final volume?", "Find the final volume.", "What is the new volume?",
    "Calculate the new volume of the gas.", "What will its volume be?", "Determine the final volume.",
    "What volume does the gas occupy at the second temperature?",
]}, units={"V2": "volume"}, frames={
    "plain": [
        "V1 = {V1}, T1 = {T1}, T2 = {T2}. {ask}",
        "V1 = {V1} and T1 = {T1}; T2 = {T2} at constant pressure. {ask}",
        "At constant pressure, V1 = {V1}, T1 = {T1} and T2 = {T2}. Find V2.",
        "The initial volume is {V1}, the initial temperature is {T1} and the final temperature is {T2}. Pressure is constant. {ask}",
        "A gas has a volume of {V1} at {T1}. What is its volume at {T2} if the pressure does not change?",
        "A gas occupies {V1} at {T1}. What volume does it occupy at {T2} at constant pressure?",
        "Given V1 = {V1}, T1 = {T1}, T2 = {T2} (constant P), find V2.",
        "Initial volume {V1}, initial temperature {T1}, final temperature {T2}, constant pressure. {ask}",
        "What is V2 if V1 = {V1}, T1 = {T1} and T2 = {T2} at constant pressure?",
        "Calculate the final volume of a gas at constant pressure: V1 = {V1}, T1 = {T1}, T2 = {T2}.",
    ],
    "substances": [
        "A sample of {gas} occupies {V1} at {T1}. At constant pressure, what is its volume at {T2}?",
        "{Gas} gas in a flexible container has a volume of {V1} at {T1}. Find its volume at {T2} if the pressure stays the same.",
        "A {V1} sample of {gas} at {T1} is brought to {T2} at constant pressure. What is the final volume?",
        "Carbon dioxide produced by a reaction is collected at {T1} and occupies {V1}. What is its volume at {T2} and the same pressure?",
        "Dry {gas} has a volume of {V1} at {T1}. Assuming constant pressure, what volume does it have at {T2}?",
        "A fixed amount of ammonia gas occupies {V1} at {T1}. What does it occupy at {T2} at constant pressure?",
        "Neon, a noble gas, fills {V1} at {T1}. What volume does the neon fill at {T2} if the pressure is constant?",
        "Butane, an alkane, occupies {V1} at {T1}. Find its volume at {T2} and constant pressure.",
    ],
    "people": [
        "In the lab, a student records V1 = {V1}, T1 = {T1} and T2 = {T2}. What is the final volume at constant pressure?",
        "{Person} notes that a gas occupies {V1} at {T1}. What volume will it occupy at {T2} if the pressure is held constant?",
        "A technician measures the volume of a gas as {V1} at {T1}. The pressure is constant. What is the volume at {T2}?",
        "Our class obtained V1 = {V1} at T1 = {T1}. Predict V2 at T2 = {T2} for constant pressure.",
        "{Person} reports that a gas sample has a volume of {V1} at {T1}. Calculate its volume at {T2} (constant pressure).",
        "The teacher writes V1 = {V1}, T1 = {T1}, T2 = {T2} on the board and asks for V2 at constant pressure. What is it?",
        "I measured a gas volume of {V1} at {T1}. What should the volume be at {T2} if the pressure is constant?",
    ],
    "time": [
        "V1 = {V1} at T1 = {T1}; later, T2 = {T2} at constant pressure. Find the final volume.",
        "At first a gas fills {V1} at {T1}. Afterwards it is at {T2}, with the pressure unchanged. What volume does it fill now?",
        "A gas has a volume of {V1} at {T1}. Next, its temperature is brought to {T2} at constant pressure. What is its volume then?",
        "A gas sample occupies {V1} at {T1}. The temperature is then set to {T2} while the pressure stays constant. {ask}",
        "At first, V1 = {V1} and T1 = {T1}. Later, T2 = {T2}. Pressure does not change. {ask}",
        "A gas at {T1} occupies {V1}. It is brought to {T2}; meanwhile the pressure is kept constant. {ask}",
        "Now consider a gas with V1 = {V1} at T1 = {T1}. If T2 = {T2} at constant pressure, what is V2?",
    ],
    "apparatus": [
        "A balloon holds {V1} of air at {T1}. What is its volume at {T2} at constant pressure?",
        "A gas in a cylinder fitted with a movable piston occupies {V1} at {T1}. The gas is brought to {T2}; the pressure stays the same. What is the new volume?",
        "mL|A syringe contains {V1} of air at {T1}. The tip is sealed and the syringe is placed in a water bath at {T2}. Assuming the plunger moves freely and the pressure is constant, what is the final volume?",
        "T-|In a classroom experiment, a balloon of volume {V1} at {T1} is put in a freezer at {T2}. What is its new volume at constant pressure?",
        "T+|A gas in a piston-cylinder at {T1} has a volume of {V1}. The cylinder is placed on a hot plate until the gas reaches {T2}, at constant pressure. Find the final volume.",
        "In the second run of the experiment, a gas occupies {V1} at {T1}. What volume does it occupy at {T2}, pressure constant?",
        "mL|A gas syringe on the bench reads {V1} at {T1}. What will it read at {T2} at constant pressure?",
    ],
    "process": [
        "T+|V1 = {V1} at T1 = {T1}. The gas is heated to T2 = {T2} at constant pressure. Find the final volume.",
        "T+|A gas occupies {V1}. It is warmed from T1 = {T1} to T2 = {T2} at constant pressure. What is its final volume?",
        "T-|A {V1} sample of gas is cooled from {T1} to {T2} at constant pressure. What is its new volume?",
        "T+|A gas occupying {V1} at {T1} is heated at constant pressure until its temperature reaches {T2}. {ask}",
        "T-|When a gas at {T1} with a volume of {V1} is cooled to {T2} at constant pressure, what volume does it occupy?",
        "T+|The temperature of {V1} of gas is raised from {T1} to {T2} at constant pressure. What is the final volume?",
        "T-|The temperature of a gas is lowered from {T1} to {T2} at constant pressure. Its initial volume is {V1}. {ask}",
        "T+|A gas expands as it is heated from {T1} to {T2} at constant pressure. If V1 = {V1}, what is V2?",
    ],
    "requests": [
        "V1 = {V1}, T1 = {T1}, T2 = {T2}, constant pressure. What is the final volume in {unit}?",
        "T+|A gas occupies {V1} at {T1} and is heated to {T2} at constant pressure. Give the new volume in {unit}.",
    ],
})

capability("gay_lussac_final_pressure", gas_states, ["P1", "T1", "T2"], {"P2": [
    "What is the final pressure?", "What is the pressure inside?", "Find the new pressure.",
    "What pressure does the gas reach?", "Calculate the final pressure in the container.",
    "What is the pressure of the gas at the second temperature?",
]}, units={"P2": "pressure"}, frames={
    "plain": [
        "P1 = {P1}, T1 = {T1}, T2 = {T2}. {ask}",
        "P1 = {P1}, T1 = {T1} and T2 = {T2} at constant volume. Find P2.",
        "A gas at constant volume has a pressure of {P1} at {T1}. What is its pressure at {T2}?",
        "The initial pressure is {P1} and the initial temperature is {T1}. The final temperature is {T2}. The volume is constant. {ask}",
        "At constant volume, what is P2 if P1 = {P1}, T1 = {T1} and T2 = {T2}?",
        "Given P1 = {P1}, T1 = {T1}, T2 = {T2} (constant V), calculate P2.",
        "A gas exerts {P1} at {T1}. What pressure does it exert at {T2} if its volume does not change?",
        "Initial pressure {P1}, initial temperature {T1}, final temperature {T2}, fixed volume: what is the final pressure?",
    ],
    "substances": [
        "A rigid container of {gas} is at {P1} and {T1}. What is the pressure of the {gas} at {T2}?",
        "Helium in a sealed steel cylinder is at {P1} at {T1}. Find its pressure at {T2}.",
        "A fixed volume of nitrogen gas at {T1} has a pressure of {P1}. What is its pressure at {T2}?",
        "Propane in a rigid tank is at {P1} at {T1}. Assuming it stays a gas, what is its pressure at {T2}?",
        "Oxygen gas in a sealed rigid vessel exerts {P1} at {T1}. What does it exert at {T2}?",
        "A constant-volume sample of sulfur dioxide has a pressure of {P1} at {T1}. Calculate its pressure at {T2}.",
        "Methane, an alkane, is stored in a rigid tank at {P1} and {T1}. What is the pressure at {T2}?",
    ],
    "people": [
        "A student records P1 = {P1} at T1 = {T1} for a gas in a rigid flask. What is P2 at T2 = {T2}?",
        "{Person} notes that a sealed can holds gas at {P1} and {T1}. What pressure is expected at {T2}?",
        "{Person} measures the pressure of a gas in a rigid container as {P1} at {T1}. What is the pressure at {T2}?",
        "In the lab, {person} finds P1 = {P1} and T1 = {T1}. At constant volume, what is the pressure at T2 = {T2}?",
        "I have a gas in a sealed rigid flask at {P1} and {T1}. What will its pressure be at {T2}?",
    ],
    "time": [
        "A sealed rigid tank holds gas at {P1} and {T1}. Later the gas is at {T2}. What is the pressure now?",
        "At first the gas in a rigid flask is at {P1} and {T1}. Afterwards its temperature is {T2}. {ask}",
        "P1 = {P1} and T1 = {T1} in a rigid container; next, T2 = {T2}. Find P2.",
        "A gas at constant volume is at {P1} and {T1}. Then its temperature is {T2}. What is its pressure then?",
        "A rigid cylinder holds gas at {P1} and {T1}. The cylinder stays sealed; meanwhile the gas is brought to {T2}. {ask}",
    ],
    "apparatus": [
        "A sealed aerosol can holds gas at {P1} and {T1}. What is the pressure inside when the can is at {T2}?",
        "T+|A rigid steel tank holds gas at {P1} and {T1}. The tank is warmed to {T2}. What is the final pressure?",
        "A car tire at {T1} has a pressure of {P1}. Assuming the volume of the tire is constant, what is the pressure at {T2}?",
        "A gas in a sealed flask connected to a manometer reads {P1} at {T1}. What will the manometer read at {T2}?",
        "T+|A sealed flask of gas at {P1} and {T1} is placed on a hot plate until the gas reaches {T2}. {ask}",
        "In a classroom demonstration, a rigid bottle of air at {P1} and {T1} is brought to {T2}. {ask}",
        "A gas cylinder in the lab is at {P1} when the room is at {T1}. What is its pressure at {T2}?",
    ],
    "process": [
        "T+|A sealed can holds a gas at {P1} and {T1}. What is the pressure inside when the can is heated to {T2}?",
        "T-|A rigid container of gas at {P1} and {T1} is cooled to {T2}. {ask}",
        "T+|P1 = {P1} and T1 = {T1}. The gas is heated at constant volume to T2 = {T2}. Find P2.",
        "T+|The temperature of a gas in a rigid vessel is raised from {T1} to {T2}. The initial pressure is {P1}. {ask}",
        "T-|A gas at constant volume is cooled from {T1} to {T2}. If its pressure was {P1} at the start, what is the final pressure?",
        "T+|A gas in a closed rigid container at {P1} is warmed from {T1} to {T2}. {ask}",
    ],
    "requests": [
        "P1 = {P1}, T1 = {T1}, T2 = {T2}, constant volume. Find the final pressure in {unit}.",
        "T+|A rigid tank holds gas at {P1} and {T1} and is heated to {T2}. What is the final pressure in {unit}?",
    ],
})


# The combined gas law ----------------------------------------------------------------------------

capability("combined_gas_final_pressure", gas_states, ["P1", "V1", "T1", "V2", "T2"], {"P2": [
    "What is the final pressure?", "Find the final pressure.", "What is the new pressure?",
    "Calculate the final pressure of the gas.", "Determine the pressure under the new conditions.",
    "What pressure does the gas exert in the final state?",
]}, units={"P2": "pressure"}, frames={
    "plain": [
        "P1 = {P1}, V1 = {V1}, T1 = {T1}, V2 = {V2}, T2 = {T2}. {ask}",
        "A gas at {P1} and {T1} occupies {V1}. Find the final pressure if V2 = {V2} and T2 = {T2}.",
        "Given P1 = {P1}, V1 = {V1}, T1 = {T1}, V2 = {V2} and T2 = {T2}, what is P2?",
        "The initial pressure is {P1}, the initial volume is {V1} and the initial temperature is {T1}. The final volume is {V2} and the final temperature is {T2}. {ask}",
        "A gas occupies {V1} at {P1} and {T1}. What is its pressure when it occupies {V2} at {T2}?",
        "Initial state: {P1}, {V1}, {T1}. Final state: {V2}, {T2}. {ask}",
        "What is P2 for a gas with P1 = {P1}, V1 = {V1}, T1 = {T1}, V2 = {V2} and T2 = {T2}?",
    ],
    "substances": [
        "A sample of {gas} at {P1} and {T1} occupies {V1}. What is its pressure at {V2} and {T2}?",
        "{Gas} fills {V1} at {T1} and {P1}. Find the pressure of the {gas} when it fills {V2} at {T2}.",
        "A fixed amount of neon, a noble gas, is at {P1}, {V1} and {T1}. What is its pressure at {V2} and {T2}?",
        "Carbon monoxide occupies {V1} at {P1} and {T1}. Calculate its pressure at {V2} and {T2}.",
        "A sample of ethane, a saturated hydrocarbon, occupies {V1} at {T1} and {P1}. What pressure does it have in {V2} at {T2}?",
        "Hydrogen gas at {P1} and {T1} has a volume of {V1}. What is its pressure in a volume of {V2} at {T2}?",
    ],
    "people": [
        "A student records P1 = {P1}, V1 = {V1}, T1 = {T1}, V2 = {V2} and T2 = {T2}. What is P2?",
        "{Person} notes that a gas occupies {V1} at {P1} and {T1}. What is its pressure at {V2} and {T2}?",
        "{Person} obtains a gas sample with V1 = {V1}, P1 = {P1} and T1 = {T1}, and brings it to V2 = {V2} and T2 = {T2}. {ask}",
        "In the lab, {person} reports a gas at {P1}, {V1} and {T1}. Find its pressure at {V2} and {T2}.",
        "I have a gas at {P1} in {V1} at {T1}. What pressure will it have in {V2} at {T2}?",
    ],
    "time": [
        "A gas is at {P1}, {V1} and {T1}. Later its volume is {V2} and its temperature is {T2}. What is its pressure now?",
        "At first P1 = {P1}, V1 = {V1} and T1 = {T1}. Afterwards V2 = {V2} and T2 = {T2}. Find P2.",
        "A gas occupies {V1} at {P1} and {T1}. Next it is brought to {V2} and {T2}. {ask}",
        "P1 = {P1}, V1 = {V1}, T1 = {T1}; then V2 = {V2} and T2 = {T2}. {ask}",
        "A gas starts at {P1}, {V1} and {T1}. It is now at {V2} and {T2}. {ask}",
    ],
    "apparatus": [
        "A gas in a cylinder with a piston is at {P1}, {V1} and {T1}. The piston is moved to give {V2} and the gas is brought to {T2}. {ask}",
        "A balloon of {V1} holds gas at {P1} and {T1}. What is the pressure inside when the balloon is {V2} at {T2}?",
        "mL|A syringe holds {V1} of air at {P1} and {T1}. The sealed syringe is set to {V2} and placed in a bath at {T2}. What is the pressure of the air?",
        "In an experiment, gas from a {V1} flask at {P1} and {T1} is transferred to a {V2} flask at {T2}. {ask}",
        "A manometer on a {V1} flask reads {P1} at {T1}. The gas is moved to a {V2} flask at {T2}. What will the manometer read?",
        "In the first run, a gas in a {V1} tank is at {P1} and {T1}. What is its pressure in a {V2} tank at {T2}?",
    ],
    "process": [
        "V- T+|A gas at {P1} and {T1} occupies {V1}. It is compressed to {V2} and heated to {T2}. {ask}",
        "V+ T-|A gas at {P1}, {V1} and {T1} expands to {V2} while it cools to {T2}. {ask}",
        "V- T-|{V1} of gas at {P1} and {T1} is compressed to {V2} and cooled to {T2}. What is its final pressure?",
        "V+ T+|A gas at {P1} in {V1} at {T1} is heated to {T2} and allowed to expand to {V2}. {ask}",
        "V- T+|P1 = {P1}, V1 = {V1}, T1 = {T1}. The gas is compressed to V2 = {V2} and warmed to T2 = {T2}. Find P2.",
        "V+ T-|The volume of a gas goes from {V1} to {V2} and its temperature from {T1} to {T2}. The initial pressure is {P1}. {ask}",
    ],
    "requests": [
        "P1 = {P1}, V1 = {V1}, T1 = {T1}, V2 = {V2}, T2 = {T2}. What is P2 in {unit}?",
        "A gas at {P1} and {T1} occupies {V1}. Find its pressure in {unit} at {V2} and {T2}.",
    ],
})

capability("combined_gas_final_temperature", gas_states, ["P1", "V1", "T1", "P2", "V2"], {"T2": [
    "What is the final temperature?", "Find the final temperature.", "What is the new temperature?",
    "Calculate the final temperature of the gas.", "What temperature is the gas at in the final state?",
    "Determine the final temperature.",
]}, units={"T2": "temperature"}, frames={
    "plain": [
        "P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2}, V2 = {V2}. {ask}",
        "P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2} and V2 = {V2}. Find T2.",
        "A gas at {P1}, {V1} and {T1} is changed to {P2} and {V2}. What is the final temperature?",
        "The initial pressure, volume and temperature are {P1}, {V1} and {T1}. The final pressure is {P2} and the final volume is {V2}. {ask}",
        "At what temperature does a gas that occupies {V1} at {P1} and {T1} occupy {V2} at {P2}?",
        "Given P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2}, V2 = {V2}, calculate T2.",
        "Initial: {P1}, {V1}, {T1}. Final: {P2}, {V2}. {ask}",
        "What is T2 if P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2} and V2 = {V2}?",
    ],
    "substances": [
        "A sample of {gas} occupies {V1} at {P1} and {T1}. At what temperature does it occupy {V2} at {P2}?",
        "{Gas} at {P1} and {T1} fills {V1}. What temperature is needed for the {gas} to fill {V2} at {P2}?",
        "Argon, a monatomic gas, is at {P1}, {V1} and {T1}. Find its temperature when it is at {P2} and {V2}.",
        "Methane gas occupies {V1} at {T1} and {P1}. What is its temperature at {P2} and {V2}?",
        "A sample of dinitrogen monoxide has P1 = {P1}, V1 = {V1}, T1 = {T1}. What is T2 when P2 = {P2} and V2 = {V2}?",
        "Air in a closed system is at {P1}, {V1} and {T1}. At what temperature is it at {P2} and {V2}?",
    ],
    "people": [
        "A student records P1 = {P1}, V1 = {V1} and T1 = {T1}, then P2 = {P2} and V2 = {V2}. What is the final temperature?",
        "{Person} notes a gas at {P1}, {V1} and {T1}, and later at {P2} and {V2}. {ask}",
        "{Person} finds that a gas at {P1} and {T1} occupies {V1}. What temperature gives {V2} at {P2}?",
        "In the lab, {person} reports P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2}, V2 = {V2}. Calculate T2.",
        "I measured {V1} of gas at {P1} and {T1}. What temperature would give {V2} at {P2}?",
    ],
    "time": [
        "A gas is at {P1}, {V1} and {T1}. Later it is at {P2} and {V2}. What is its temperature now?",
        "At first P1 = {P1}, V1 = {V1}, T1 = {T1}. Afterwards P2 = {P2} and V2 = {V2}. {ask}",
        "A gas occupies {V1} at {P1} and {T1}. Next it occupies {V2} at {P2}. {ask}",
        "P1 = {P1}, V1 = {V1}, T1 = {T1}; then P2 = {P2}, V2 = {V2}. What is T2 then?",
        "A gas starts at {P1}, {V1} and {T1}. Now it is at {P2} in {V2}. {ask}",
    ],
    "apparatus": [
        "A gas in a piston-cylinder is at {P1}, {V1} and {T1}. The piston settles at {V2} with the gas at {P2}. {ask}",
        "A balloon holds {V1} of gas at {P1} and {T1}. At what temperature is the balloon {V2} at {P2}?",
        "mL|A sealed syringe holds {V1} of air at {P1} and {T1}. The air is then at {P2} in {V2}. {ask}",
        "In an experiment, a {V1} flask of gas at {P1} and {T1} is emptied into a {V2} flask, where the manometer reads {P2}. What is the temperature of the gas in the second flask?",
        "A gas in a tank at {P1}, {V1} and {T1} is moved to a {V2} cylinder at {P2}. What is its temperature in the cylinder?",
    ],
    "process": [
        "P+ V-|A gas at {P1}, {V1} and {T1} is compressed to {V2}, and its pressure rises to {P2}. {ask}",
        "V+|A gas at {P1}, {V1} and {T1} expands to {V2} at {P2}. What is its final temperature?",
        "P+|P1 = {P1}, V1 = {V1}, T1 = {T1}. The gas is compressed until P2 = {P2} and V2 = {V2}. Find T2.",
        "The pressure of a gas goes from {P1} to {P2} and its volume from {V1} to {V2}. The initial temperature is {T1}. {ask}",
        "V-|{V1} of gas at {P1} and {T1} is squeezed to {V2}, where its pressure is {P2}. {ask}",
    ],
    "requests": [
        "P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2}, V2 = {V2}. What is T2 in {unit}?",
        "A gas at {P1}, {V1} and {T1} changes to {P2} and {V2}. Give the final temperature in {unit}.",
    ],
})

capability("combined_gas_final_volume", gas_states, ["P1", "V1", "T1", "P2", "T2"], {"V2": [
    "What is the final volume?", "Find the new volume.", "What volume does the gas occupy under the new conditions?",
    "Calculate the final volume.", "What is the volume of the gas in the final state?", "What is the new volume of the gas?",
]}, units={"V2": "volume"}, frames={
    "plain": [
        "P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2}, T2 = {T2}. Find the final volume.",
        "A gas occupies {V1} at {P1} and {T1}. What is its volume at {P2} and {T2}?",
        "Given P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2} and T2 = {T2}, what is V2?",
        "The initial volume is {V1} at {P1} and {T1}. The final pressure is {P2} and the final temperature is {T2}. {ask}",
        "What volume does {V1} of gas at {P1} and {T1} occupy at {P2} and {T2}?",
        "Initial: {P1}, {V1}, {T1}. Final: {P2}, {T2}. {ask}",
        "What is V2 if P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2} and T2 = {T2}?",
    ],
    "substances": [
        "A sample of {gas} occupies {V1} at {P1} and {T1}. What is its volume at {P2} and {T2}?",
        "{Gas} gas fills {V1} at {T1} and {P1}. What volume will the {gas} fill at {T2} and {P2}?",
        "Chlorine, a yellow-green gas, occupies {V1} at {P1} and {T1}. Find its volume at {P2} and {T2}.",
        "The hydrogen produced in a reaction occupies {V1} at {P1} and {T1}. What is its volume at {P2} and {T2}?",
        "Oxygen collected from the decomposition of hydrogen peroxide occupies {V1} at {P1} and {T1}. What volume would it occupy at {P2} and {T2}?",
        "A sample of propene, an alkene, has a volume of {V1} at {P1} and {T1}. Calculate its volume at {P2} and {T2}.",
        "Krypton, a noble gas, occupies {V1} at {P1} and {T1}. What is its volume at {P2} and {T2}?",
    ],
    "people": [
        "A student records P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2} and T2 = {T2}. What is V2?",
        "{Person} collects {V1} of gas at {P1} and {T1}. What volume would the gas occupy at {P2} and {T2}?",
        "{Person} notes that a gas occupies {V1} at {T1} and {P1}. Find its volume at {T2} and {P2}.",
        "In the lab, {person} obtains a gas sample of {V1} at {P1} and {T1}. {ask} (P2 = {P2}, T2 = {T2})",
        "I collected {V1} of gas at {P1} and {T1}. What is its volume at {P2} and {T2}?",
    ],
    "time": [
        "A gas occupies {V1} at {P1} and {T1}. Later it is at {P2} and {T2}. What is its volume now?",
        "At first V1 = {V1}, P1 = {P1}, T1 = {T1}. Afterwards P2 = {P2} and T2 = {T2}. Find V2.",
        "A gas is at {P1} and {T1} in {V1}. Next it is brought to {P2} and {T2}. {ask}",
        "P1 = {P1}, V1 = {V1}, T1 = {T1}; then P2 = {P2} and T2 = {T2}. {ask}",
        "A gas at {P1} and {T1} fills {V1}. It is now at {P2} and {T2}. {ask}",
    ],
    "apparatus": [
        "A weather balloon holds {V1} of helium at {P1} and {T1}. What is its volume at {P2} and {T2}?",
        "A gas in a cylinder with a piston occupies {V1} at {P1} and {T1}. What does it occupy at {P2} and {T2}?",
        "mL|A gas syringe holds {V1} of gas at {P1} and {T1}. What will it read at {P2} and {T2}?",
        "In an experiment, {V1} of gas is collected in a eudiometer at {P1} and {T1}. What volume would it occupy at {P2} and {T2}?",
        "mL P-|A bubble of {V1} forms at the bottom of a lake at {P1} and {T1}. What is its volume at the surface, at {P2} and {T2}?",
        "In the lab, gas from a tank at {P1} and {T1} fills {V1}. What volume does it fill at {P2} and {T2}?",
    ],
    "process": [
        "P+ T+|A gas occupies {V1} at {P1} and {T1}. It is compressed to {P2} and heated to {T2}. {ask}",
        "P- T-|{V1} of gas at {P1} and {T1} is cooled to {T2} and its pressure lowered to {P2}. {ask}",
        "P+ T-|A gas at {P1} and {T1} in {V1} is compressed to {P2} while it is cooled to {T2}. What is its final volume?",
        "T+|P1 = {P1}, V1 = {V1}, T1 = {T1}. The gas is heated to T2 = {T2} and brought to P2 = {P2}. Find V2.",
        "The pressure of {V1} of gas goes from {P1} to {P2} and its temperature from {T1} to {T2}. {ask}",
    ],
    "requests": [
        "P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2}, T2 = {T2}. What is V2 in {unit}?",
        "A gas occupies {V1} at {P1} and {T1}. Give its volume in {unit} at {P2} and {T2}.",
    ],
})


# Dilution ----------------------------------------------------------------------------------------

capability("dilution_final_concentration", dilution_states, ["c1", "V1", "V2"], {"c2": [
    "What is the final concentration?", "What is the concentration of the diluted solution?",
    "Find the new concentration.", "Calculate the molarity of the diluted solution.",
    "What is the molarity after dilution?", "What is the concentration of the new solution?",
]}, units={"c2": "concentration"}, frames={
    "plain": [
        "c1 = {c1}, V1 = {V1}, V2 = {V2}. {ask}",
        "c1 = {c1}, V1 = {V1} and V2 = {V2}. Find c2.",
        "The initial concentration is {c1}, the initial volume is {V1} and the final volume is {V2}. {ask}",
        "{V1} of a {c1} solution is diluted to {V2}. {ask}",
        "A {c1} solution with a volume of {V1} is diluted to a final volume of {V2}. {ask}",
        "What is the concentration when {V1} of {c1} solution is diluted to {V2}?",
        "Given c1 = {c1}, V1 = {V1}, V2 = {V2}, calculate c2 for the dilution.",
        "What is c2 if c1 = {c1}, V1 = {V1} and V2 = {V2}?",
        "M1 = {c1}, V1 = {V1}, V2 = {V2}. Find M2.",
    ],
    "substances": [
        "{V1} of {c1} {solute} is diluted to {V2}. What is the new concentration?",
        "A {c1} solution of {solute} ({V1}) is diluted with water to {V2}. {ask}",
        "What is the concentration of {solute} after {V1} of a {c1} solution is diluted to {V2}?",
        "conc|Concentrated hydrochloric acid, {c1}, is diluted: {V1} is made up to {V2} with water. What is the concentration of the dilute acid?",
        "{V1} of {c1} sulfuric acid, a strong diprotic acid, is diluted to {V2}. What is the concentration of sulfuric acid in the new solution?",
        "A dilute solution of {solute} is prepared from {V1} of a {c1} stock by diluting to {V2}. {ask}",
        "{V1} of {c1} acetic acid, a weak monoprotic acid, is diluted to {V2}. What is the acetic acid concentration now?",
        "A solution of glucose, a nonelectrolyte, is {c1}. {V1} of it is diluted to {V2}. What is the concentration of glucose?",
        "Sodium hydroxide solution ({c1}, {V1}) is diluted to {V2}. Find its concentration.",
        "{V1} of {c1} potassium permanganate is diluted to {V2}. What is the permanganate concentration?",
        "{V1} of a {c1} sodium nitrite solution is diluted to {V2}. What is the concentration of the sodium nitrite?",
        "conc|Concentrated nitric acid ({c1}) is diluted: {V1} of it is made up to {V2}. {ask}",
        "A {c1} solution of ammonium chloride, a weakly acidic salt, is diluted from {V1} to {V2}. {ask}",
    ],
    "people": [
        "A student pipettes {V1} of {c1} {solute} into a volumetric flask and dilutes it to {V2}. {ask}",
        "{Person} prepares a solution by diluting {V1} of {c1} stock to {V2}. What is the concentration of the prepared solution?",
        "{Person} records c1 = {c1}, V1 = {V1} and V2 = {V2} for a dilution. What is c2?",
        "{Person} makes up {V1} of {c1} {solute} to {V2} with water. {ask}",
        "Before titrating, {person} dilutes {V1} of {c1} sodium hydroxide to {V2}. What is the concentration of the diluted solution?",
        "I diluted {V1} of a {c1} solution to {V2}. What is the new concentration?",
        "{Person} writes in the lab book: {V1} of {c1} stock diluted to {V2}. What concentration does that give?",
        "{Person} titrates a sample made by diluting {V1} of {c1} hydrochloric acid to {V2}. What is the concentration of the sample?",
    ],
    "time": [
        "{V1} of a {c1} solution is taken. Later it is diluted to {V2}. {ask}",
        "At first there is {V1} of {c1} {solute}. Next it is diluted to {V2}. What is its concentration now?",
        "A {c1} stock is used: {V1} is measured out and then diluted to {V2}. {ask}",
        "c1 = {c1} and V1 = {V1}; afterwards the solution is diluted to V2 = {V2}. Find c2.",
        "{V1} of {c1} {solute} is measured out. Afterwards it is diluted to {V2}. What is the concentration then?",
    ],
    "apparatus": [
        "Using a pipette, {V1} of {c1} {solute} is transferred to a {V2} volumetric flask and diluted to the mark. {ask}",
        "{V1} of {c1} {solute} is delivered from a burette into a beaker and diluted to {V2}. {ask}",
        "In a beaker on the bench, {V1} of {c1} solution is diluted to {V2}. {ask}",
        "A {V1} aliquot of {c1} solution is pipetted into a flask and made up to {V2}. {ask}",
        "For a cuvette measurement, {V1} of a {c1} dye solution is diluted to {V2}. What is the concentration of the dye in the diluted solution?",
        "In an Erlenmeyer flask, {V1} of {c1} {solute} is diluted with water to {V2}. {ask}",
        "In the second run of the experiment, {V1} of {c1} stock is diluted to {V2}. {ask}",
    ],
    "process": [
        "c1 = {c1}, V1 = {V1}; water is added to make V2 = {V2}. {ask}",
        "{V1} of {c1} solution is made up to {V2} with distilled water. {ask}",
        "{V1} of {c1} solution is diluted to {V2}. {ask}",
        "Water is added to {V1} of a {c1} solution until the total volume is {V2}. {ask}",
        "{V1} of {c1} stock is diluted with water to a final volume of {V2}. {ask}",
        "Enough water is added to {V1} of {c1} {solute} to bring the volume to {V2}. {ask}",
        "A {c1} solution ({V1}) is topped up with water to {V2}. {ask}",
    ],
    "requests": [
        "c1 = {c1}, V1 = {V1}, V2 = {V2}. What is the final concentration in {unit}?",
        "{V1} of {c1} {solute} is diluted to {V2}. Give the new concentration in {unit}.",
    ],
})

capability("dilution_volume", dilution_states, ["c1", "c2", "V2"], {"V1": [
    "What volume of stock is needed?", "How much stock solution is required?",
    "What volume of the stock solution must be used?", "Find the volume of stock solution required.",
    "What volume of the concentrated solution is needed?",
]}, units={"V1": "volume"}, frames={
    "plain": [
        "c1 = {c1}, c2 = {c2}, V2 = {V2}. Find V1.",
        "c1 = {c1}, c2 = {c2} and V2 = {V2}. {ask}",
        "What volume of {c1} stock is needed to make {V2} of {c2} solution?",
        "How much {c1} solution is needed to prepare {V2} of a {c2} solution?",
        "The stock concentration is {c1}, the target concentration is {c2} and the target volume is {V2}. {ask}",
        "To make {V2} of {c2} solution from a {c1} stock, what volume of stock is needed?",
        "What is V1 if c1 = {c1}, c2 = {c2} and V2 = {V2}?",
        "Stock: {c1}. Target: {V2} of {c2}. {ask}",
        "M1 = {c1}, M2 = {c2}, V2 = {V2}. What is V1?",
    ],
    "substances": [
        "What volume of {c1} {solute} is needed to make {V2} of {c2} {solute}?",
        "How many milliliters of {c1} hydrochloric acid are needed to prepare {V2} of {c2} hydrochloric acid?",
        "conc|Concentrated nitric acid is {c1}. What volume of it is needed to make {V2} of {c2} nitric acid?",
        "A {c1} stock solution of sodium thiosulfate is available. What volume is needed to prepare {V2} of {c2} thiosulfate solution?",
        "What volume of {c1} sulfuric acid, a strong diprotic acid, must be diluted to make {V2} of a {c2} solution?",
        "How much {c1} ammonia solution is needed to make {V2} of {c2} ammonia?",
        "What volume of a {c1} solution of potassium permanganate is required to make {V2} of a {c2} solution?",
        "A dilute {c2} solution of copper(II) sulfate is needed, {V2} of it. The stock is {c1}. {ask}",
        "How much {c1} sodium chloride stock makes {V2} of {c2} saline?",
        "What volume of {c1} phosphoric acid, a weak triprotic acid, is needed for {V2} of a {c2} solution?",
    ],
    "people": [
        "A student needs {V2} of {c2} {solute} and has a {c1} stock. What volume of stock should the student use?",
        "{Person} wants to prepare {V2} of {c2} solution from a {c1} stock. How much stock is needed?",
        "{Person} makes {V2} of {c2} {solute} from {c1} stock. What volume of stock does this take?",
        "The technician must prepare {V2} of {c2} {solute} from a {c1} stock solution. What volume of the stock should be pipetted?",
        "Our class needs {V2} of {c2} sodium hydroxide for a titration. The stock is {c1}. What volume of stock is required?",
        "I have a {c1} stock and need {V2} of {c2}. How much stock do I use?",
        "{Person} is preparing {V2} of {c2} {solute} from a {c1} stock. {ask}",
    ],
    "time": [
        "A {c1} stock is on the shelf. Later a student must make {V2} of {c2} solution from it. {ask}",
        "First, decide how much {c1} stock to use; then dilute it to {V2} to give {c2}. What volume of stock is that?",
        "The lab needs {V2} of {c2} {solute} next week. The stock is {c1}. What volume of stock is needed?",
        "c1 = {c1}. Afterwards the stock is diluted to V2 = {V2} so that c2 = {c2}. What is V1?",
        "A {c1} stock will be diluted to {V2}; the result should then be {c2}. {ask}",
    ],
    "apparatus": [
        "What volume of {c1} stock must be pipetted into a {V2} volumetric flask so that, when filled to the mark, the solution is {c2}?",
        "How much {c1} {solute} should be drawn into a pipette to make {V2} of {c2} solution in a volumetric flask?",
        "A burette holds {c1} {solute}. What volume must be run into a flask and diluted to {V2} to give a {c2} solution?",
        "For a set of cuvette standards, {V2} of {c2} solution is made from a {c1} stock. {ask}",
        "In a beaker on the bench, a student makes {V2} of {c2} {solute} from {c1} stock. {ask}",
    ],
    "process": [
        "What volume of {c1} stock is diluted to {V2} to make a {c2} solution?",
        "A {c1} stock is diluted with water to make {V2} of {c2} solution. {ask}",
        "{V2} of {c2} solution is made up from a {c1} stock by adding water to the mark. {ask}",
        "What volume of {c1} solution, diluted with water to a total of {V2}, gives a {c2} solution?",
        "{c1} stock is diluted to {V2} and the diluted solution is {c2}. {ask}",
    ],
    "requests": [
        "c1 = {c1}, c2 = {c2}, V2 = {V2}. What is V1 in {unit}?",
        "What volume of {c1} stock, in {unit}, is needed to make {V2} of {c2} solution?",
    ],
})


# Calorimetry -------------------------------------------------------------------------------------

HEAT_ASKS = {"+": ["How much heat is absorbed?", "How much heat is needed?", "Calculate the heat absorbed.",
                   "How much energy is required?", "What is q?", "Find q."],
             "-": ["How much heat is released?", "How much heat is given off?", "How much heat is lost?",
                   "Calculate the heat released.", "What is q?", "Find q."]}

capability("calorimetry_heat", heat_states, ["m", "c", "T1", "T2"], {"q": HEAT_ASKS},
           units={"q": "heat"}, frames={
    "plain": [
        "m = {m}, c = {c}, T1 = {T1}, T2 = {T2}. {ask}",
        "m = {m}, c = {c}, T1 = {T1} and T2 = {T2}. Calculate q.",
        "A sample of mass {m} with specific heat {c} goes from {T1} to {T2}. {ask}",
        "The mass is {m}, the specific heat is {c}, the initial temperature is {T1} and the final temperature is {T2}. {ask}",
        "T+|What is the heat absorbed by {m} of a substance with c = {c} when its temperature goes from {T1} to {T2}?",
        "T-|How much heat is released by {m} of material (c = {c}) going from {T1} to {T2}?",
        "Given m = {m}, c = {c}, T1 = {T1}, T2 = {T2}, find q.",
        "Find q for {m} of a substance with c = {c} whose temperature goes from {T1} to {T2}.",
    ],
    "substances": [
        "T+ water|How much heat is needed to warm {m} of water from {T1} to {T2} (c = {c})?",
        "T-|How much heat is released when {m} of {sub} (c = {c}) cools from {T1} to {T2}?",
        "T+ solid|A {m} block of {sub} (c = {c}) is heated from {T1} to {T2}. {ask}",
        "{Sub} ({m}, specific heat {c}) {warms} from {T1} to {T2}. {ask}",
        "T+|{m} of {sub}, specific heat capacity {c}, warms from {T1} to {T2}. How much heat does the {sub} absorb?",
        "T+ ethanol|How much energy is needed to take {m} of ethanol from {T1} to {T2}? The specific heat of ethanol is {c}.",
        "T- copper|A piece of copper, a metallic element, of mass {m} cools from {T1} to {T2}; c = {c}. {ask}",
        "T+ aluminium|{Sub} foil ({m}, c = {c}) is warmed from {T1} to {T2}. How much heat does it absorb?",
        "glycerol|Glycerol, a triol, has c = {c}. What is q when {m} of it goes from {T1} to {T2}?",
        "T- iron|An iron nail, mostly elemental iron, has a mass of {m} and c = {c}. It cools from {T1} to {T2}. {ask}",
    ],
    "people": [
        "T+ water|A student heats {m} of water (c = {c}) from {T1} to {T2}. How much heat does the water absorb?",
        "{Person} records that {m} of {sub} (c = {c}) goes from {T1} to {T2}. {ask}",
        "{Person} notes m = {m}, c = {c}, T1 = {T1} and T2 = {T2}. {ask}",
        "In the lab, {person} finds that {m} of {sub} with c = {c} {warms} from {T1} to {T2}. {ask}",
        "{Person} writes down: mass {m}, specific heat {c}, starting temperature {T1}, final temperature {T2}. {ask}",
        "T+|I heated {m} of {sub} (c = {c}) from {T1} to {T2}. How much heat did it take?",
    ],
    "time": [
        "water|{m} of water (c = {c}) is at {T1} at first. Later it is at {T2}. {ask}",
        "A {m} sample of {sub} (c = {c}) starts at {T1}; afterwards its temperature is {T2}. {ask}",
        "T+|At first, {m} of {sub} is at {T1}. Then it is heated to {T2}. Its specific heat is {c}. {ask}",
        "m = {m} and c = {c}; the temperature is {T1}, and later {T2}. {ask}",
        "T+ water|The water in a kettle, {m} with c = {c}, is at {T1}; next it reaches {T2}. {ask}",
    ],
    "apparatus": [
        "T+ water|{m} of water in a beaker on a hot plate is heated from {T1} to {T2} (c = {c}). How much heat does the water take up?",
        "T+ water|A beaker holds {m} of water at {T1}. It is heated on a hot plate to {T2}. Taking c = {c}, how much heat is absorbed by the water?",
        "T- solid|A {m} {sub} cylinder (c = {c}) is taken out of an oven at {T1} and cools on the bench to {T2}. {ask}",
        "water|In a calorimetry experiment, {m} of water (c = {c}) in a flask goes from {T1} to {T2}. {ask}",
        "T+|In the first trial, a {m} sample of {sub} (c = {c}) is heated in a test tube from {T1} to {T2}. {ask}",
        "T+ water|{m} of water (c = {c}) in an Erlenmeyer flask is warmed on a hot plate from {T1} to {T2}. {ask}",
    ],
    "process": [
        "T+|{m} of {sub} (c = {c}) is heated from {T1} to {T2}. {ask}",
        "T-|{m} of {sub} with c = {c} is cooled from {T1} to {T2}. {ask}",
        "T+ water|{m} of water, c = {c}, is warmed from T1 = {T1} to T2 = {T2}. {ask}",
        "T-|{Sub} of mass {m} (c = {c}) is chilled from {T1} to {T2}. {ask}",
        "The temperature of {m} of {sub} (c = {c}) {rises} from {T1} to {T2}. {ask}",
    ],
    "requests": [
        "m = {m}, c = {c}, T1 = {T1}, T2 = {T2}. What is q in {unit}?",
        "T+|How much heat, in {unit}, is needed to warm {m} of {sub} (c = {c}) from {T1} to {T2}?",
    ],
})

DH_ASKS = ["What is ΔH of the reaction?", "Find ΔH for the reaction.", "What is the molar enthalpy change?",
           "Calculate ΔH in kJ/mol.", "What is ΔH?", "Determine the enthalpy change of the reaction."]

capability("enthalpy_from_calorimetry", solution_heat_states, ["m", "c", "T1", "T2", "n"], {"dH": DH_ASKS},
           units={"dH": "molar_energy"}, frames={
    "plain": [
        "m = {m}, c = {c}, T1 = {T1}, T2 = {T2}, n = {n}. {ask}",
        "m = {m}, c = {c}, T1 = {T1}, T2 = {T2} and n = {n}. Find the molar enthalpy change.",
        "The solution has a mass of {m} and a specific heat of {c}. Its temperature goes from {T1} to {T2} when {n} of reactant reacts. {ask}",
        "In a coffee-cup calorimeter, {m} of solution (c = {c}) {warms} from {T1} to {T2} when {n} of the limiting reactant reacts. {ask}",
        "Given m = {m}, c = {c}, T1 = {T1}, T2 = {T2} and n = {n}, calculate ΔH of the reaction.",
        "Solution mass {m}, specific heat {c}, temperature from {T1} to {T2}, amount reacting {n}. {ask}",
    ],
    "substances": [
        "In a coffee-cup calorimeter, {m} of solution (c = {c}) {warms} from {T1} to {T2} when {event}. What is {noun}?",
        "When {event} in {m} of water, the temperature {rises} from {T1} to {T2}. With c = {c}, find {noun}.",
        "T+|{n} of hydrochloric acid, a strong acid, is neutralized by sodium hydroxide, a strong base, in {m} of solution (c = {c}). The temperature goes from {T1} to {T2}. What is the enthalpy of neutralization?",
        "T-|Ammonium nitrate dissolves: {n} of it in {m} of water (c = {c}) takes the temperature from {T1} to {T2}. Find the molar enthalpy of solution.",
        "{m} of solution (c = {c}) goes from {T1} to {T2} when {event}. {ask}",
        "T+|Calcium chloride, an ionic compound, dissolves: {n} in {m} of water (c = {c}) warms it from {T1} to {T2}. What is the enthalpy of solution?",
    ],
    "people": [
        "A student dissolves a salt in {m} of water (c = {c}); the temperature goes from {T1} to {T2} for {n} of salt. {ask}",
        "{Person} records that {m} of solution (c = {c}) {warms} from {T1} to {T2} when {event}. What is {noun}?",
        "{Person} notes m = {m}, c = {c}, T1 = {T1}, T2 = {T2} and n = {n} for a reaction in a calorimeter. {ask}",
        "In the lab, {person} finds that the temperature of {m} of solution (c = {c}) {rises} from {T1} to {T2} when {event}. Find {noun}.",
        "I mixed the reactants in {m} of solution (c = {c}); the temperature went from {T1} to {T2} and {n} reacted. What is ΔH?",
    ],
    "time": [
        "A calorimeter holds {m} of solution (c = {c}) at {T1}. Later, after {event}, the temperature is {T2}. {ask}",
        "The solution ({m}, c = {c}) is at {T1} at first. Afterwards, when {event}, it is at {T2}. What is {noun}?",
        "T1 = {T1}; next, {event} and the solution reaches T2 = {T2}. m = {m}, c = {c}. {ask}",
        "{m} of water (c = {c}) is at {T1}. Then {event}, and the temperature is now {T2}. Find {noun}.",
    ],
    "apparatus": [
        "In a polystyrene cup, {m} of solution (c = {c}) {warms} from {T1} to {T2} when {event}. {ask}",
        "A thermometer in a coffee-cup calorimeter reads {T1} before and {T2} after {event}; the solution is {m} with c = {c}. What is {noun}?",
        "In a calorimetry experiment on the bench, {event} in {m} of water (c = {c}), which goes from {T1} to {T2}. {ask}",
        "In the second trial, {m} of solution in an insulated cup (c = {c}) goes from {T1} to {T2} as {event}. Find {noun}.",
        "A stirred foam-cup calorimeter holds {m} of solution (c = {c}). The temperature {rises} from {T1} to {T2} when {event}. {ask}",
    ],
    "process": [
        "When {event}, {m} of solution (c = {c}) {warms} from {T1} to {T2}. {ask}",
        "{Event_cap}, and {m} of solution (c = {c}) {warms} from {T1} to {T2}. What is {noun}?",
        "T1 = {T1}, T2 = {T2}, m = {m}, c = {c}, and {event}. Calculate {noun}.",
        "The reaction is run in {m} of solution (c = {c}), which {warms} from {T1} to {T2}, while {event}. {ask}",
    ],
    "requests": [
        "m = {m}, c = {c}, T1 = {T1}, T2 = {T2}, n = {n}. What is ΔH in {unit}?",
        "When {event}, {m} of solution (c = {c}) goes from {T1} to {T2}. Give {noun} in {unit}.",
    ],
})


# Temperature and rate: the Arrhenius equation ----------------------------------------------------

capability("activation_energy", kinetics_states, ["k1", "T1", "k2", "T2"], {"Ea": [
    "What is the activation energy?", "Find Ea.", "Calculate the activation energy of the reaction.",
    "What is the activation energy, Ea?", "Estimate the activation energy.", "Determine Ea.",
]}, units={"Ea": "molar_energy"}, frames={
    "plain": [
        "k1 = {k1} at T1 = {T1} and k2 = {k2} at T2 = {T2}. {ask}",
        "k1 = {k1}, T1 = {T1}, k2 = {k2}, T2 = {T2}. Find Ea.",
        "The rate constant is {k1} at {T1} and {k2} at {T2}. {ask}",
        "A reaction has k = {k1} at {T1} and k = {k2} at {T2}. {ask}",
        "Given k1 = {k1} at T1 = {T1} and k2 = {k2} at T2 = {T2}, calculate Ea.",
        "At {T1} the rate constant is {k1}; at {T2} it is {k2}. {ask}",
        "What is Ea if k1 = {k1} at {T1} and k2 = {k2} at {T2}?",
        "Rate constants: {k1} at {T1}, {k2} at {T2}. {ask}",
    ],
    "substances": [
        "s|The decomposition of dinitrogen pentoxide has k = {k1} at {T1} and k = {k2} at {T2}. What is its activation energy?",
        "s|For the first-order isomerization of cyclopropane to propene, k1 = {k1} at T1 = {T1} and k2 = {k2} at T2 = {T2}. {ask}",
        "s|The decomposition of hydrogen peroxide, a first-order reaction, has a rate constant of {k1} at {T1} and {k2} at {T2}. {ask}",
        "M|The second-order reaction of ethyl bromide with hydroxide ion has k = {k1} at {T1} and {k2} at {T2}. {ask}",
        "M|For the elementary reaction between nitrogen monoxide and ozone, k1 = {k1} at {T1} and k2 = {k2} at {T2}. Find Ea.",
        "min|The acid hydrolysis of methyl acetate has k = {k1} at {T1} and {k2} at {T2}. {ask}",
        "min|The inversion of sucrose has a rate constant of {k1} at {T1} and {k2} at {T2}. {ask}",
        "M|The saponification of ethyl acetate, a second-order reaction, has k = {k1} at {T1} and k = {k2} at {T2}. {ask}",
        "s|The first-order decomposition of sulfuryl chloride has k1 = {k1} at {T1} and k2 = {k2} at {T2}. {ask}",
        "s|For the decomposition of azomethane, an elementary unimolecular step, k = {k1} at {T1} and {k2} at {T2}. {ask}",
    ],
    "people": [
        "A student measures k1 = {k1} at T1 = {T1} and k2 = {k2} at T2 = {T2}. {ask}",
        "{Person} finds the rate constant of a reaction to be {k1} at {T1} and {k2} at {T2}. {ask}",
        "{Person} reports k = {k1} at {T1} and k = {k2} at {T2}. What activation energy does this give?",
        "In the lab, {person} records rate constants of {k1} at {T1} and {k2} at {T2}. {ask}",
        "I measured k = {k1} at {T1} and k = {k2} at {T2}. What is Ea?",
        "{Person} obtains k1 = {k1} at {T1}; a second measurement gives k2 = {k2} at {T2}. {ask}",
    ],
    "time": [
        "At first the reaction is run at {T1}, where k = {k1}. Later it is run at {T2}, where k = {k2}. {ask}",
        "k1 = {k1} at T1 = {T1}; afterwards, at T2 = {T2}, k2 = {k2}. {ask}",
        "A reaction at {T1} has k = {k1}. Next, at {T2}, its rate constant is {k2}. {ask}",
        "The rate constant is {k1} at {T1}; then, at {T2}, it is {k2}. {ask}",
        "A student measures k1 = {k1} at T1 = {T1}; meanwhile a lab partner measures k2 = {k2} at T2 = {T2}. {ask}",
        "At first k = {k1} at {T1}; now, at {T2}, k = {k2}. {ask}",
    ],
    "apparatus": [
        "In a water bath at {T1}, a reaction has k = {k1}; in a second bath at {T2}, k = {k2}. {ask}",
        "A reaction followed in a cuvette has k = {k1} at {T1} and k = {k2} at {T2}. {ask}",
        "In the first run the flask is kept at {T1} and k = {k1}; in the second run it is kept at {T2} and k = {k2}. {ask}",
        "A thermostatted cell gives k1 = {k1} at {T1} and k2 = {k2} at {T2}. {ask}",
        "T+|On the bench at {T1} a reaction has a rate constant of {k1}; on a hot plate at {T2}, {k2}. {ask}",
        "In separate trials, k = {k1} at {T1} and k = {k2} at {T2}. {ask}",
    ],
    "process": [
        "The reaction is run at T1 = {T1}, where k1 = {k1}, and at T2 = {T2}, where k2 = {k2}. {ask}",
        "T+|When the temperature is raised from {T1} to {T2}, the rate constant goes from {k1} to {k2}. {ask}",
        "T+|Heating the reaction mixture from {T1} to {T2} takes k from {k1} to {k2}. {ask}",
        "T-|Cooling a reaction from {T1} to {T2} lowers its rate constant from {k1} to {k2}. {ask}",
        "The reaction is carried out at {T1} (k = {k1}) and then at {T2} (k = {k2}). {ask}",
    ],
    "requests": [
        "k1 = {k1} at T1 = {T1}, k2 = {k2} at T2 = {T2}. Give Ea in {unit}.",
        "What is the activation energy in {unit} if k = {k1} at {T1} and k = {k2} at {T2}?",
    ],
})

K2_ASKS = ["Find k2.", "What is k2?", "What is the rate constant at the second temperature?",
           "Find the new rate constant.", "Calculate k at T2."]
RATIO_ASKS = ["What is k2/k1?", "What is the ratio k2/k1?", "By what factor does the rate constant change?",
              "What is the ratio of the rate constants?"]

capability("arrhenius_k2", kinetics_states, ["k1", "T1", "T2", "Ea"], {"k2": K2_ASKS, "ratio": RATIO_ASKS},
           units={"k2": "rate_s"}, frames={
    "plain": [
        "s|k1 = {k1}, T1 = {T1}, T2 = {T2}, Ea = {Ea}. Find k2.",
        "s|A reaction has k = {k1} at {T1} and Ea = {Ea}. What is k at {T2}?",
        "s|k1 = {k1} at T1 = {T1}; Ea = {Ea}. What is k2 at T2 = {T2}?",
        "s|The rate constant is {k1} at {T1} and the activation energy is {Ea}. Find the rate constant at {T2}.",
        "s|Given k1 = {k1}, T1 = {T1}, T2 = {T2} and Ea = {Ea}, calculate k2.",
        "s|Ea = {Ea}; k = {k1} at {T1}. What is the rate constant at {T2}?",
        "=ratio|k1 = {k1} at T1 = {T1} and Ea = {Ea}. What is k2/k1 at T2 = {T2}?",
        "=ratio|Ea = {Ea}, T1 = {T1}, T2 = {T2}, k1 = {k1}. {ask}",
    ],
    "substances": [
        "s|The decomposition of dinitrogen pentoxide has k = {k1} at {T1} and Ea = {Ea}. What is k at {T2}?",
        "s|A first-order reaction, the isomerization of cyclopropane, has k = {k1} at {T1}. With Ea = {Ea}, what is k at {T2}?",
        "=ratio min|The hydrolysis of sucrose has a rate constant of {k1} at {T1} and an activation energy of {Ea}. What is k2/k1 for T2 = {T2}?",
        "=ratio M T+|The elementary reaction of hydrogen with iodine has Ea = {Ea} and k = {k1} at {T1}. By what factor is k larger at {T2}?",
        "s|Hydrogen peroxide decomposes in a first-order reaction with k = {k1} at {T1}; Ea = {Ea}. What is the rate constant at {T2}?",
        "s|The decomposition of ethyl chloride, a chloroalkane, has k = {k1} at {T1} and Ea = {Ea}. What is k at {T2}?",
        "s|For the elementary first-order step in the decomposition of ozone, k1 = {k1} at T1 = {T1} and Ea = {Ea}. Find k2 at T2 = {T2}.",
        "=ratio M|The second-order reaction of nitrogen dioxide with carbon monoxide has Ea = {Ea} and k = {k1} at {T1}. What is the ratio k2/k1 at T2 = {T2}?",
    ],
    "people": [
        "s|A student measures k = {k1} at {T1} for a reaction with Ea = {Ea}. What rate constant should the student expect at {T2}?",
        "s|{Person} reports k1 = {k1} at T1 = {T1} and Ea = {Ea}. What is k2 at T2 = {T2}?",
        "s|{Person} finds that a reaction has k = {k1} at {T1}; its activation energy is {Ea}. Predict k at {T2}.",
        "=ratio|{Person} notes Ea = {Ea} and k = {k1} at {T1}. What is k2/k1 for T2 = {T2}?",
        "s|I know k = {k1} at {T1} and Ea = {Ea}. What is k at {T2}?",
    ],
    "time": [
        "s|A reaction has k = {k1} at {T1}. Later it is run at {T2}. With Ea = {Ea}, what is the rate constant now?",
        "s|At first the reaction is at {T1}, where k = {k1}. Afterwards it is at {T2}. Ea = {Ea}. What is k then?",
        "s|k1 = {k1} at T1 = {T1}. Next, the reaction is run at T2 = {T2}. Ea = {Ea}. Find k2.",
        "=ratio|Ea = {Ea}; k = {k1} at {T1}; then the temperature is {T2}. What is k2/k1?",
    ],
    "apparatus": [
        "s|In a water bath at {T1}, a reaction has k = {k1}. The bath is then set to {T2}. With Ea = {Ea}, what is k?",
        "s T+|A reaction in a flask on a hot plate at {T1} has k = {k1}; Ea = {Ea}. What is k when the hot plate holds the flask at {T2}?",
        "s|In the first run of the experiment, k = {k1} at {T1}. The second run is at {T2}. Ea = {Ea}. What is k in the second run?",
        "=ratio|A reaction followed in a cuvette has Ea = {Ea} and k = {k1} at {T1}. What is the ratio of the rate constants at {T2} and {T1}?",
    ],
    "process": [
        "s T+|A reaction with Ea = {Ea} has k = {k1} at {T1}. It is heated to {T2}. What is the new rate constant?",
        "s T-|A reaction with k = {k1} at {T1} is cooled to {T2}. Given Ea = {Ea}, find k at {T2}.",
        "s|The reaction is run at T2 = {T2}. It has k = {k1} at {T1} and Ea = {Ea}. What is k at {T2}?",
        "=ratio T+|If the temperature is raised from {T1} to {T2}, by what factor does the rate constant increase? Ea = {Ea}, k1 = {k1}.",
    ],
    "requests": [
        "s|k1 = {k1} at T1 = {T1} and Ea = {Ea}. What is k2 at T2 = {T2}, in {unit}?",
        "s|A reaction has k = {k1} at {T1} and Ea = {Ea}. Give k at {T2} in {unit}.",
    ],
})


# Vapor pressure: the Clausius-Clapeyron equation --------------------------------------------------

capability("clausius_clapeyron_pressure", vapor_states, ["P1", "T1", "T2", "dH"], {"P2": [
    "What is its vapor pressure at the new temperature?", "Calculate the new vapor pressure.",
    "Find the vapor pressure at the second temperature.", "What is the vapor pressure then?",
]}, units={"P2": "pressure"}, frames={
    "plain": [
        "P1 = {P1}, T1 = {T1}, T2 = {T2}, ΔHvap = {dH}. Find P2.",
        "The vapor pressure of a liquid is {P1} at {T1}. Its enthalpy of vaporization is {dH}. What is its vapor pressure at {T2}?",
        "P1 = {P1} at T1 = {T1}; ΔHvap = {dH}. What is P2 at T2 = {T2}?",
        "Given a vapor pressure of {P1} at {T1} and ΔH_vap = {dH}, find the vapor pressure at {T2}.",
        "A liquid has ΔHvap = {dH} and a vapor pressure of {P1} at {T1}. What is the vapor pressure at {T2}?",
        "Vapor pressure {P1} at {T1}, enthalpy of vaporization {dH}. What is the vapor pressure at {T2}?",
    ],
    "substances": [
        "{Liq} has a vapor pressure of {P1} at {T1} and ΔHvap = {dH}. What is its vapor pressure at {T2}?",
        "The vapor pressure of {liq} is {P1} at {T1}. Its enthalpy of vaporization is {dH}. Find the vapor pressure of {liq} at {T2}.",
        "{Liq_described}, has ΔHvap = {dH}. If its vapor pressure is {P1} at {T1}, what is it at {T2}?",
        "For {liq}, ΔH_vap = {dH} and P1 = {P1} at T1 = {T1}. Calculate the vapor pressure at {T2}.",
        "What is the vapor pressure of {liq_described}, at {T2}, given {P1} at {T1} and an enthalpy of vaporization of {dH}?",
        "Liquid {liq} has a molar enthalpy of vaporization of {dH}. Its vapor pressure at {T1} is {P1}. {ask}",
    ],
    "people": [
        "A student measures the vapor pressure of {liq} as {P1} at {T1}. With ΔHvap = {dH}, what vapor pressure should the student expect at {T2}?",
        "{Person} records P1 = {P1} at T1 = {T1} for a liquid with ΔHvap = {dH}. Find P2 at T2 = {T2}.",
        "{Person} finds that {liq} has a vapor pressure of {P1} at {T1}. Its ΔHvap is {dH}. What is its vapor pressure at {T2}?",
        "I looked up ΔHvap = {dH} for {liq}, and its vapor pressure is {P1} at {T1}. What is it at {T2}?",
    ],
    "time": [
        "The vapor pressure of {liq} is {P1} at {T1}. Later the liquid is at {T2}. With ΔHvap = {dH}, what is its vapor pressure now?",
        "At first a liquid (ΔHvap = {dH}) is at {T1} with vapor pressure {P1}. Afterwards it is at {T2}. {ask}",
        "P1 = {P1} at T1 = {T1}; next, T2 = {T2}. ΔHvap = {dH}. Find P2.",
        "{Liq} at {T1} has a vapor pressure of {P1}; then it is brought to {T2}. ΔHvap = {dH}. {ask}",
    ],
    "apparatus": [
        "An evacuated flask holds {liq} and its vapor at {T1}; the manometer reads {P1}. ΔHvap = {dH}. What will the manometer read at {T2}?",
        "In an experiment, the vapor pressure of {liq} in a closed container is {P1} at {T1}. ΔHvap = {dH}. What is it at {T2}?",
        "On the bench at {T1}, {liq} has a vapor pressure of {P1}. In a water bath at {T2}, what is its vapor pressure? ΔHvap = {dH}.",
        "T+|A flask of {liq} on a hot plate goes from {T1} to {T2}. Its vapor pressure at {T1} is {P1} and ΔHvap = {dH}. {ask}",
    ],
    "process": [
        "T+|{Liq} with a vapor pressure of {P1} at {T1} is heated to {T2}. ΔHvap = {dH}. What is its vapor pressure at {T2}?",
        "T-|A liquid (ΔHvap = {dH}) with a vapor pressure of {P1} at {T1} is cooled to {T2}. Find its vapor pressure.",
        "T+|{Liq} is warmed from {T1} to {T2}. At {T1} its vapor pressure is {P1}; ΔHvap = {dH}. {ask}",
    ],
    "requests": [
        "P1 = {P1} at T1 = {T1}, ΔHvap = {dH}. What is the vapor pressure at T2 = {T2} in {unit}?",
        "{Liq} has a vapor pressure of {P1} at {T1} and ΔHvap = {dH}. Give its vapor pressure at {T2} in {unit}.",
    ],
})

capability("clausius_clapeyron_enthalpy", vapor_states, ["P1", "T1", "P2", "T2"], {"dH": [
    "What is the enthalpy of vaporization?", "Find ΔHvap.", "Calculate the molar enthalpy of vaporization.",
    "What is ΔH_vap of the liquid?", "Estimate the heat of vaporization.",
]}, units={"dH": "molar_energy"}, frames={
    "plain": [
        "P1 = {P1} at T1 = {T1} and P2 = {P2} at T2 = {T2}. {ask}",
        "P1 = {P1}, T1 = {T1}, P2 = {P2}, T2 = {T2}. Find ΔHvap.",
        "A liquid has a vapor pressure of {P1} at {T1} and {P2} at {T2}. {ask}",
        "The vapor pressure is {P1} at {T1} and {P2} at {T2}. {ask}",
        "Given vapor pressures of {P1} at {T1} and {P2} at {T2}, calculate the enthalpy of vaporization.",
        "What is ΔHvap if the vapor pressure is {P1} at {T1} and {P2} at {T2}?",
    ],
    "substances": [
        "{Liq} has a vapor pressure of {P1} at {T1} and {P2} at {T2}. What is its enthalpy of vaporization?",
        "The vapor pressure of {liq_described}, is {P1} at {T1} and {P2} at {T2}. {ask}",
        "For {liq}, P1 = {P1} at T1 = {T1} and P2 = {P2} at T2 = {T2}. Find ΔHvap of {liq}.",
        "What is the molar heat of vaporization of {liq} if its vapor pressure is {P1} at {T1} and {P2} at {T2}?",
        "Pure {liq} has vapor pressures of {P1} at {T1} and {P2} at {T2}. {ask}",
    ],
    "people": [
        "A student measures the vapor pressure of {liq}: {P1} at {T1} and {P2} at {T2}. {ask}",
        "{Person} records P1 = {P1} at T1 = {T1} and P2 = {P2} at T2 = {T2}. {ask}",
        "{Person} finds that a solvent has a vapor pressure of {P1} at {T1} and {P2} at {T2}. {ask}",
        "I measured {P1} at {T1} and {P2} at {T2} for {liq}. What is ΔHvap?",
    ],
    "time": [
        "At {T1} the vapor pressure is {P1}; later, at {T2}, it is {P2}. {ask}",
        "At first {liq} is at {T1} with a vapor pressure of {P1}. Afterwards, at {T2}, the vapor pressure is {P2}. {ask}",
        "P1 = {P1} at T1 = {T1}; then P2 = {P2} at T2 = {T2}. {ask}",
        "The vapor pressure of {liq} is {P1} at {T1}; next, at {T2}, it is {P2}. {ask}",
    ],
    "apparatus": [
        "An isoteniscope gives vapor pressures of {P1} at {T1} and {P2} at {T2}. {ask}",
        "A manometer on an evacuated flask of {liq} reads {P1} at {T1} and {P2} at {T2}. {ask}",
        "In one run the vapor pressure is {P1} at {T1}; in another run it is {P2} at {T2}. {ask}",
        "A flask of {liq} in a water bath has a vapor pressure of {P1} at {T1} and {P2} at {T2}. {ask}",
    ],
    "process": [
        "T+|When {liq} is heated from {T1} to {T2}, its vapor pressure goes from {P1} to {P2}. {ask}",
        "T-|Cooling a liquid from {T1} to {T2} lowers its vapor pressure from {P1} to {P2}. {ask}",
        "T+|{Liq} is warmed from {T1} (vapor pressure {P1}) to {T2} (vapor pressure {P2}). {ask}",
    ],
    "requests": [
        "P1 = {P1} at T1 = {T1}, P2 = {P2} at T2 = {T2}. Give ΔHvap in {unit}.",
        "{Liq} has a vapor pressure of {P1} at {T1} and {P2} at {T2}. What is its enthalpy of vaporization in {unit}?",
    ],
})


# Temperature and equilibrium: the van 't Hoff equation --------------------------------------------

capability("vant_hoff_k2", equilibrium_states, ["K1", "T1", "T2", "dH"], {"K2": [
    "What is the new equilibrium constant?", "Find the equilibrium constant at the new temperature.",
    "Calculate K at the second temperature.", "What is K at that temperature?",
]}, frames={
    "plain": [
        "K1 = {K1} at T1 = {T1}, ΔH° = {dH}. What is K2 at T2 = {T2}?",
        "K1 = {K1}, T1 = {T1}, T2 = {T2}, ΔH° = {dH}. Find K2.",
        "The equilibrium constant of a reaction is {K1} at {T1} and ΔH° = {dH}. What is K at {T2}?",
        "An equilibrium constant is {K1} at {T1}. If ΔH° = {dH}, what is K at {T2}?",
        "Given K = {K1} at {T1} and ΔH° = {dH}, find K at {T2}.",
        "K = {K1} at {T1}; ΔH° = {dH}. Find K at {T2}.",
    ],
    "substances": [
        "For {rxn}, K = {K1} at {T1} and ΔH° = {dH}. What is K at {T2}?",
        "{Rxn} has an equilibrium constant of {K1} at {T1}; ΔH° = {dH}. Find K at {T2}.",
        "The equilibrium constant for {rxn} is {K1} at {T1}. Taking ΔH° = {dH}, calculate K at {T2}.",
        "H-|For {rxn}, an exothermic reaction with ΔH° = {dH}, K = {K1} at {T1}. What is K at {T2}?",
        "H+|{Rxn} is endothermic, with ΔH° = {dH}, and K = {K1} at {T1}. What is K at {T2}?",
        "eq|For {eq}, K = {K1} at {T1} and ΔH° = {dH}. What is K at {T2}?",
        "eq|{eq}: K = {K1} at {T1}, ΔH° = {dH}. Find K at {T2}.",
    ],
    "people": [
        "A student measures K = {K1} at {T1} for a reaction with ΔH° = {dH}. What is K at {T2}?",
        "{Person} reports K1 = {K1} at T1 = {T1} and ΔH° = {dH}. What is K2 at T2 = {T2}?",
        "{Person} finds an equilibrium constant of {K1} at {T1}. With ΔH° = {dH}, predict K at {T2}.",
        "In the lab, {person} determines K = {K1} for {rxn} at {T1}. ΔH° = {dH}. What is K at {T2}?",
        "I found K = {K1} at {T1}, and ΔH° is {dH}. What is K at {T2}?",
    ],
    "time": [
        "K = {K1} at {T1}. Later the reaction mixture is at {T2}. With ΔH° = {dH}, what is K now?",
        "At first the equilibrium is at {T1}, where K = {K1}. Afterwards the temperature is {T2}. ΔH° = {dH}. {ask}",
        "K1 = {K1} at T1 = {T1}; next, T2 = {T2}. ΔH° = {dH}. Find K2.",
        "For {rxn}, K = {K1} at {T1}; then the system is brought to {T2}. ΔH° = {dH}. What is K then?",
    ],
    "apparatus": [
        "A sealed reaction vessel holds an equilibrium mixture with K = {K1} at {T1}. ΔH° = {dH}. What is K when the vessel is at {T2}?",
        "In a thermostatted flask at {T1}, K = {K1} for {rxn}; ΔH° = {dH}. What is K with the thermostat at {T2}?",
        "In the first run of an experiment, K = {K1} at {T1}. The second run is at {T2}. ΔH° = {dH}. What is K in the second run?",
        "A steel cylinder of gases at equilibrium has K = {K1} at {T1}; ΔH° = {dH}. What is K at {T2}?",
    ],
    "process": [
        "T+|An equilibrium mixture with K = {K1} at {T1} is heated to {T2}. ΔH° = {dH}. What is the new K?",
        "T-|A reaction with K = {K1} at {T1} and ΔH° = {dH} is cooled to {T2}. Find K at {T2}.",
        "The reaction is run at T = {T2}. K = {K1} at {T1} and ΔH° = {dH}. What is K at {T2}?",
        "T+|For {rxn}, the temperature is raised from {T1} to {T2}. K = {K1} at {T1} and ΔH° = {dH}. {ask}",
    ],
    "requests": [],
})


# ---- capabilities of one state -----------------------------------------------------------------

# Weak acids: name, formula (None where a textbook rarely writes one), Ka as tables give it.
WEAK_ACIDS = [
    ("acetic acid", "CH3COOH", 1.8e-5), ("formic acid", "HCOOH", 1.8e-4), ("hydrofluoric acid", "HF", 6.8e-4),
    ("hypochlorous acid", "HOCl", 3.0e-8), ("nitrous acid", "HNO2", 4.5e-4), ("benzoic acid", "C6H5COOH", 6.3e-5),
    ("lactic acid", None, 1.4e-4), ("propanoic acid", "CH3CH2COOH", 1.3e-5), ("hydrocyanic acid", "HCN", 4.9e-10),
    ("butanoic acid", None, 1.5e-5), ("chloroacetic acid", None, 1.4e-3), ("hypobromous acid", "HOBr", 2.5e-9),
    ("hydrazoic acid", "HN3", 1.9e-5), ("cyanic acid", "HOCN", 3.5e-4), ("phenol", "C6H5OH", 1.3e-10),
    ("hypoiodous acid", "HOI", 2.3e-11), ("acetylsalicylic acid", None, 3.0e-4), ("boric acid", None, 5.8e-10),
]
WEAK_BASES = [
    ("ammonia", "NH3", 1.8e-5), ("methylamine", "CH3NH2", 4.4e-4), ("pyridine", "C5H5N", 1.7e-9),
    ("aniline", "C6H5NH2", 4.3e-10), ("hydrazine", "N2H4", 1.3e-6), ("ethylamine", "C2H5NH2", 5.6e-4),
    ("dimethylamine", None, 5.4e-4), ("trimethylamine", None, 6.4e-5), ("hydroxylamine", "NH2OH", 1.1e-8),
]
BUFFERS = [
    ("acetic acid", "sodium acetate", 1.8e-5), ("formic acid", "sodium formate", 1.8e-4),
    ("nitrous acid", "sodium nitrite", 4.5e-4), ("benzoic acid", "sodium benzoate", 6.3e-5),
    ("hypochlorous acid", "sodium hypochlorite", 3.0e-8), ("lactic acid", "sodium lactate", 1.4e-4),
    ("propanoic acid", "sodium propanoate", 1.3e-5), ("hydrofluoric acid", "potassium fluoride", 6.8e-4),
    ("acetic acid", "potassium acetate", 1.8e-5), ("hydrocyanic acid", "sodium cyanide", 4.9e-10),
]
WEAK_MOLAR = ["0.0100", "0.0200", "0.0500", "0.100", "0.150", "0.200", "0.250", "0.300", "0.500", "1.00",
              "0.10", "0.050", "0.20", "0.0250", "0.75"]


def acid_states(rng, tags):
    named = [t[1:] for t in tags if t.startswith("@")]
    name, formula, ka = rng.choice([a for a in WEAK_ACIDS if not named or a[0].startswith(named[0])])
    Ka = scientific(ka, 2, rng.choice(SCI_STYLES))
    c = concentration(rng.choice(WEAK_MOLAR), rng.choice(MOLAR_UNITS))
    pH = reference("ph_weak_acid", {"Ka": Ka.si, "c": c.si})["pH"]
    return {"Ka": Ka, "c": c, "acid": name, "Acid": capitalized(name), "formula": formula or name,
            "pH": Stated(f"{pH:.2f}", float(f"{pH:.2f}"))}


def base_states(rng, tags):
    name, formula, kb = rng.choice(WEAK_BASES)
    return {"Kb": scientific(kb, 2, rng.choice(SCI_STYLES)), "c": concentration(rng.choice(WEAK_MOLAR), rng.choice(MOLAR_UNITS)),
            "base": name, "Base": capitalized(name), "formula": formula or name}


def buffer_states(rng, tags):
    acid, salt, ka = rng.choice(BUFFERS)
    unit = rng.choice(MOLAR_UNITS)
    ca, cb = rng.sample(["0.050", "0.10", "0.100", "0.150", "0.20", "0.200", "0.250", "0.30", "0.50", "0.75", "1.00"], 2)
    return {"Ka": scientific(ka, 2, rng.choice(SCI_STYLES)), "c_acid": concentration(ca, unit),
            "c_base": concentration(cb, unit), "acid": acid, "salt": salt, "Acid": capitalized(acid)}


RATE_NAMES = {"s": (1.0, ["s^-1", "s-1", "s⁻¹", "/s"]), "min": (1 / 60.0, ["min^-1", "min⁻¹", "/min"]),
              "h": (1 / 3600.0, ["h^-1", "h⁻¹", "/h", "hr^-1"])}
TIME_NAMES = {"s": (1.0, ["s", "s", "seconds"]), "min": (60.0, ["min", "min", "minutes"]), "h": (3600.0, ["h", "hours"])}


def first_order_states(rng, tags):
    unit = rng.choice(["s", "s", "min", "h"])
    factor, names = RATE_NAMES[unit]
    k = scientific(10 ** rng.uniform(-3.5, -0.5), rng.choice([2, 2, 3]), rng.choice(SCI_STYLES + ["plain"] * 4))
    k2 = scientific(k.si * 10 ** rng.uniform(-0.7, 0.7), rng.choice([2, 2, 3]), rng.choice(SCI_STYLES + ["plain"] * 4))
    name = rng.choice(names)
    t_unit = unit if rng.random() < 0.8 else rng.choice(["s", "min"])
    t_factor, t_names = TIME_NAMES[t_unit]
    t_text, t_value = decimal_text(rng.uniform(0.2, 3.0) / (k.si * factor) / t_factor, rng.choice([2, 3]))
    A0 = concentration(rng.choice(["0.100", "0.200", "0.250", "0.500", "0.800", "1.00", "1.50", "2.00", "0.0500", "0.60"]),
                       rng.choice(MOLAR_UNITS))
    a_text, a_value = decimal_text(A0.si / M * rng.uniform(0.1, 0.7), 2)
    A = Stated(f"{a_text} {A0.text.split(' ', 1)[1]}", a_value * M)
    return {"k": Stated(f"{k.text} {name}", k.si * factor), "k1": Stated(f"{k.text} {name}", k.si * factor),
            "k2": Stated(f"{k2.text} {name}", k2.si * factor), "t": Stated(f"{t_text} {rng.choice(t_names)}", t_value * t_factor),
            "A0": A0, "A": A}


def second_order_states(rng, tags):
    names = ["M^-1 s^-1", "L mol^-1 s^-1", "M⁻¹ s⁻¹", "L/(mol·s)", "M-1 s-1"]
    k = scientific(10 ** rng.uniform(-3, 0.5), 2, rng.choice(SCI_STYLES + ["plain"] * 4))
    A0 = concentration(rng.choice(["0.100", "0.200", "0.250", "0.500", "1.00", "0.0500", "0.150"]), rng.choice(MOLAR_UNITS))
    t_text, t_value = decimal_text(rng.uniform(0.3, 4.0) / (k.si * A0.si / M), rng.choice([2, 3]))
    return {"k": Stated(f"{k.text} {rng.choice(names)}", k.si * 1e-3), "A0": A0, "t": Stated(f"{t_text} s", t_value)}


OSMOTIC_SOLUTES = [("glucose", 1), ("sucrose", 1), ("urea", 1), ("sodium chloride", 2), ("calcium chloride", 3),
                   ("potassium bromide", 2), ("magnesium chloride", 3), ("a nonelectrolyte", 1), ("fructose", 1),
                   ("potassium nitrate", 2), ("glycerol", 1), ("sodium sulfate", 3), ("lithium chloride", 2)]


def osmotic_states(rng, tags):
    name, i = rng.choice(OSMOTIC_SOLUTES)
    c = concentration(rng.choice(["0.0010", "0.0050", "0.0100", "0.0500", "0.100", "0.150", "0.200", "0.250", "0.300", "0.500"]),
                      rng.choice(MOLAR_UNITS))
    T = temperature_pair(rng, 0, None, 273.0, 320.0)[0]
    return {"i": Stated(rng.choice([str(i), f"{i}.0"]), float(i)), "c": c, "T": T, "solute": name}


# Reactions with ΔH (kJ/mol) and ΔS (J/(mol·K)) as tables give them.
THERMO_REACTIONS = [
    ("the Haber process", -92.2, -198.7), ("the decomposition of calcium carbonate", 178.3, 160.5),
    ("the combustion of methane", -890.3, -242.8), ("the melting of ice", 6.01, 22.0),
    ("the vaporization of water", 40.7, 109.0), ("the formation of liquid water from its elements", -285.8, -163.2),
    ("the dissociation of dinitrogen tetroxide", 57.2, 175.8), ("the dissolution of ammonium nitrate", 25.7, 108.7),
    ("the oxidation of sulfur dioxide", -197.8, -188.0), ("the hydrogenation of ethene", -137.0, -120.7),
    ("the decomposition of hydrogen peroxide", -196.0, 125.8), ("the formation of nitrogen monoxide", 180.6, 24.8),
    ("the synthesis of methanol from carbon monoxide and hydrogen", -90.7, -219.0),
]


def thermo_states(rng, tags):
    name, dh, ds = rng.choice(THERMO_REACTIONS)
    return {"dH": molar_energy(dh, 3 if abs(dh) < 100 else 4), "rxn": name, "Rxn": capitalized(name),
            "dS": Stated(f"{ds:g} {rng.choice(['J/(mol·K)', 'J/(mol·K)', 'J mol^-1 K^-1', 'J/mol·K', 'J K⁻¹ mol⁻¹'])}", ds),
            "T": temperature_pair(rng, 0, None, 250.0, 1200.0)[0]}


DENSITY_GASES = [("CO2", "carbon dioxide"), ("N2", "nitrogen"), ("O2", "oxygen"), ("CH4", "methane"), ("He", "helium"),
                 ("Ar", "argon"), ("NH3", "ammonia"), ("SO2", "sulfur dioxide"), ("Cl2", "chlorine"), ("C3H8", "propane"),
                 ("H2", "hydrogen"), ("Ne", "neon"), ("C2H6", "ethane"), ("CO", "carbon monoxide")]


def density_states(rng, tags):
    formula, name = rng.choice(DENSITY_GASES)
    state = one_gas_state(rng, tags)
    return {"P": state["P"], "T": state["T"], "formula": formula, "name": name, "Name": capitalized(name)}


def equilibrium_constant_states(rng, tags):
    T = temperature_pair(rng, 0, None, 250.0, 1000.0)[0]
    K = scientific(10 ** rng.uniform(-12, 12), 2, rng.choice(SCI_STYLES + ["plain"] * 3))
    dG = molar_energy(rng.uniform(-60, 60), rng.choice([2, 3]))
    return {"K": K, "T": T, "dG": dG}


def arrhenius_states(rng, tags):
    A = scientific(10 ** rng.uniform(9, 14), rng.choice([2, 2, 3]), rng.choice(SCI_STYLES))
    unit = rng.choice(["s^-1", "s-1", "s⁻¹", "/s"])
    return {"A": Stated(f"{A.text} {unit}", A.si), "Ea": molar_energy(rng.uniform(40, 180), rng.choice([2, 3, 3])),
            "T": temperature_pair(rng, 0, None, 280.0, 900.0)[0]}


capability("ph_weak_acid", acid_states, ["Ka", "c"], {
    "pH": ["What is the pH?", "Find the pH of the solution.", "Calculate the pH.", "What is the pH of the solution?"],
    "percent_ionized": ["What is the percent ionization?", "What percentage of the acid is ionized?",
                        "Find the percent ionization of the acid.", "What is the percent dissociation?"],
    "h": ["What is [H3O+]?", "What is the hydronium ion concentration?", "Find [H+] in the solution.",
          "Calculate the concentration of hydronium ions."],
}, units={"h": "concentration"}, frames={
    "plain": [
        "Ka = {Ka}, c = {c}. What is the pH?",
        "What is the pH of a {c} solution of a weak acid with Ka = {Ka}?",
        "A weak acid has Ka = {Ka}. Its concentration is {c}. {ask}",
        "=percent_ionized|Ka = {Ka} and c = {c}. What is the percent ionization?",
        "=h|A {c} weak acid solution has Ka = {Ka}. {ask}",
        "=percent_ionized|Find the percent ionization of a {c} weak acid whose Ka is {Ka}.",
        "Calculate the pH of a {c} solution of a monoprotic weak acid, Ka = {Ka}.",
    ],
    "substances": [
        "What is the pH of a {c} {acid} solution (Ka = {Ka})?",
        "Calculate the pH of {c} {acid}, Ka = {Ka}.",
        "=percent_ionized|Find the percent ionization of {c} {acid}, Ka = {Ka}.",
        "{Acid} is a weak monoprotic acid with Ka = {Ka}. What is the pH of a {c} solution?",
        "=h|What is the hydronium ion concentration in {c} {acid} (Ka = {Ka})?",
        "The Ka of {acid} is {Ka}. What is the pH of {c} {acid}?",
        "=percent_ionized|A {c} solution of {acid}, a weak acid, has Ka = {Ka}. What percentage of the {acid} is ionized?",
        "What is the pH of {c} {formula} (Ka = {Ka})?",
        "@hypochlorous|Hypochlorous acid, the weak acid in bleach solutions, has Ka = {Ka}. What is the pH of a {c} solution of it?",
        "@acetic|Vinegar is a dilute solution of acetic acid. If it is {c} with Ka = {Ka}, what is its pH?",
    ],
    "people": [
        "A student prepares {c} {acid} (Ka = {Ka}). What pH should the student measure?",
        "{Person} makes a {c} solution of {acid}, Ka = {Ka}. What is its pH?",
        "=percent_ionized|{Person} records c = {c} and Ka = {Ka} for a weak acid. What is the percent ionization?",
        "{Person} titrates {c} {acid} (Ka = {Ka}) with base. What is the pH before any base is added?",
    ],
    "time": [
        "A {c} solution of {acid} is prepared. Later its pH is measured. Ka = {Ka}. What pH is found?",
        "First, a weak acid with Ka = {Ka} is dissolved to give {c}. Then the pH is taken. {ask}",
        "=h|{Acid} (Ka = {Ka}) is now at {c}. What is [H3O+]?",
    ],
    "apparatus": [
        "A beaker on the bench holds {c} {acid} (Ka = {Ka}). What is the pH of the solution in the beaker?",
        "A burette is filled with {c} {acid}, Ka = {Ka}. What is the pH of the solution in the burette?",
        "In a flask, {c} {acid} with Ka = {Ka}. {ask}",
    ],
    "process": [
        "{Acid} (Ka = {Ka}) is dissolved in water to make a {c} solution. What is its pH?",
        "A {c} solution is made by dissolving {acid} (Ka = {Ka}) in water. {ask}",
    ],
    "requests": [
        "What is the pH of {c} {acid} (Ka = {Ka})? Give the pH to two decimal places.",
        "=h|Ka = {Ka}, c = {c}. What is [H3O+] in {unit}?",
    ],
})

capability("ka_from_ph", acid_states, ["pH", "c"], {
    "Ka": ["What is Ka?", "Find Ka.", "Calculate the acid dissociation constant.", "What is the Ka of the acid?"],
    "pKa": ["What is pKa?", "Find the pKa of the acid.", "Calculate pKa."],
}, frames={
    "plain": [
        "pH = {pH}, c = {c}. Find Ka.",
        "A {c} solution of a weak acid has a pH of {pH}. What is Ka?",
        "The pH of a {c} weak acid solution is {pH}. {ask}",
        "=pKa|A {c} solution of a weak acid has pH {pH}. What is the pKa?",
        "What is Ka for a weak acid if a {c} solution has pH = {pH}?",
        "A weak monoprotic acid at {c} has pH {pH}. {ask}",
    ],
    "substances": [
        "The pH of {c} {acid} is {pH}. Calculate Ka for {acid}.",
        "A {c} solution of {acid} has a pH of {pH}. What is the Ka of {acid}?",
        "=pKa|{Acid}, a weak monoprotic acid, gives a pH of {pH} at {c}. What is its pKa?",
        "{c} {formula} has a pH of {pH}. {ask}",
        "@lactic|Lactic acid, the acid of sour milk, has a pH of {pH} at {c}. What is its Ka?",
    ],
    "people": [
        "A student measures the pH of {c} {acid} as {pH}. What is Ka?",
        "{Person} records a pH of {pH} for a {c} solution of a weak acid. {ask}",
        "{Person} prepares {c} {acid} and finds the pH is {pH}. What is the acid's Ka?",
        "=pKa|I measured pH = {pH} for {c} {acid}. What is pKa?",
    ],
    "time": [
        "A {c} weak acid solution is made. Later its pH is measured as {pH}. {ask}",
        "First {c} {acid} is prepared; then its pH is found to be {pH}. What is Ka?",
        "{Acid} at {c} now reads pH {pH}. {ask}",
    ],
    "apparatus": [
        "A pH meter reads {pH} in a {c} solution of {acid}. What is Ka?",
        "A calibrated pH probe gives {pH} for {c} {acid} in a beaker. {ask}",
        "In the second trial, a pH meter shows {pH} for a {c} weak acid. {ask}",
    ],
    "process": [
        "{Acid} is dissolved in water to make a {c} solution, whose pH is {pH}. {ask}",
        "A {c} solution is made by dissolving a weak acid in water; its pH is {pH}. What is Ka?",
    ],
    "requests": [
        "A {c} weak acid solution has pH {pH}. What is Ka? Express it in scientific notation.",
    ],
})

capability("ph_weak_base", base_states, ["Kb", "c"], {
    "pH": ["What is the pH?", "Find the pH.", "Calculate the pH of the solution."],
    "pOH": ["What is the pOH?", "Find the pOH of the solution."],
}, frames={
    "plain": [
        "Kb = {Kb}, c = {c}. What is the pH?",
        "What is the pH of a {c} solution of a weak base with Kb = {Kb}?",
        "=pOH|A weak base has Kb = {Kb} and a concentration of {c}. What is the pOH?",
    ],
    "substances": [
        "What is the pH of a {c} {base} solution (Kb = {Kb})?",
        "Calculate the pH of {c} {base}, Kb = {Kb}.",
        "{Base}, a weak base, has Kb = {Kb}. What is the pH of {c} {base}?",
        "=pOH|Find the pOH of {c} {formula}, Kb = {Kb}.",
    ],
    "people": [
        "A student prepares {c} {base} (Kb = {Kb}). What pH should the student expect?",
        "{Person} makes {c} {base}; Kb = {Kb}. What is the pH?",
    ],
    "time": ["A {c} solution of {base} (Kb = {Kb}) is made up; later its pH is checked. What pH is expected?"],
    "apparatus": ["A flask on the bench holds {c} {base} with Kb = {Kb}. What is the pH in the flask?"],
    "process": ["{Base} (Kb = {Kb}) is dissolved in water to give a {c} solution. {ask}"],
    "requests": ["What is the pH of {c} {base} (Kb = {Kb})? Round to two decimal places."],
})

capability("buffer_ph", buffer_states, ["Ka", "c_base", "c_acid"], {"pH": [
    "What is the pH of the buffer?", "Find the pH.", "Calculate the buffer pH.", "What is its pH?"]}, frames={
    "plain": [
        "Ka = {Ka}, [A-] = {c_base}, [HA] = {c_acid}. What is the pH?",
        "Find the pH of a buffer with [HA] = {c_acid}, [A-] = {c_base} and Ka = {Ka}.",
        "A buffer is {c_acid} in a weak acid and {c_base} in its conjugate base; Ka = {Ka}. {ask}",
    ],
    "substances": [
        "What is the pH of a buffer that is {c_acid} {acid} and {c_base} {salt} (Ka = {Ka})?",
        "A buffer contains {c_acid} {acid} and {c_base} {salt}. Ka of {acid} is {Ka}. {ask}",
        "{Acid} ({c_acid}) and {salt} ({c_base}) form a buffer; Ka = {Ka}. {ask}",
    ],
    "people": [
        "A student prepares a buffer of {c_acid} {acid} and {c_base} {salt}; Ka = {Ka}. What pH does the student expect?",
        "{Person} makes a buffer with [HA] = {c_acid} and [A-] = {c_base}, Ka = {Ka}. {ask}",
    ],
    "time": ["A buffer of {c_acid} {acid} and {c_base} {salt} is made; later its pH is measured. Ka = {Ka}. What pH is expected?"],
    "apparatus": ["A beaker holds a buffer that is {c_acid} {acid} and {c_base} {salt} (Ka = {Ka}). What does a pH meter read?"],
    "process": ["{Acid} and {salt} are dissolved in water to give {c_acid} acid and {c_base} salt; Ka = {Ka}. {ask}"],
    "requests": ["Find the pH of a buffer with [HA] = {c_acid}, [A-] = {c_base}, Ka = {Ka}. Give two decimal places."],
})


# The ideal gas law --------------------------------------------------------------------------------

capability("ideal_gas_pressure", one_gas_state, ["n", "V", "T"], {"P": [
    "What is the pressure?", "Find the pressure of the gas.", "What pressure does the gas exert?", "Calculate the pressure."]},
    units={"P": "pressure"}, frames={
    "plain": [
        "n = {n}, V = {V}, T = {T}. What is the pressure?",
        "What pressure does {n} of gas exert in a {V} container at {T}?",
        "{n} of an ideal gas occupies {V} at {T}. {ask}",
        "Given n = {n}, V = {V} and T = {T}, find P.",
    ],
    "substances": [
        "Calculate the pressure of {n} of {gas} in a {V} flask at {T}.",
        "{n} of {gas} gas is held in {V} at {T}. {ask}",
        "What is the pressure of {n} of helium, a noble gas, in {V} at {T}?",
        "A sample of {n} of methane, an alkane, fills {V} at {T}. {ask}",
    ],
    "people": [
        "A student puts {n} of {gas} into a {V} flask at {T}. What pressure does the gas exert?",
        "{Person} records n = {n}, V = {V} and T = {T} for a gas. {ask}",
        "{Person} finds that {n} of gas is in a {V} vessel at {T}. What is the pressure?",
    ],
    "time": [
        "A {V} flask is filled with {n} of {gas}. Later the gas is at {T}. What is its pressure then?",
        "{n} of gas is now in {V} at {T}. {ask}",
    ],
    "apparatus": [
        "A {V} steel tank holds {n} of {gas} at {T}. What is the pressure in the tank?",
        "In the lab, a {V} gas cylinder contains {n} of gas at {T}. {ask}",
        "A sealed {V} Erlenmeyer flask contains {n} of {gas} at {T}. {ask}",
    ],
    "process": [
        "{n} of gas is pumped into an evacuated {V} container and kept at {T}. {ask}",
        "{n} of {gas} is released into an empty {V} vessel at {T}. {ask}",
    ],
    "requests": [
        "n = {n}, V = {V}, T = {T}. What is the pressure in {unit}?",
        "What pressure, in {unit}, does {n} of gas exert in {V} at {T}?",
    ],
})

capability("ideal_gas_volume", one_gas_state, ["n", "P", "T"], {"V": [
    "What volume does it occupy?", "Find the volume.", "What is the volume of the gas?", "Calculate its volume."]},
    units={"V": "volume"}, frames={
    "plain": [
        "n = {n}, P = {P}, T = {T}. Find the volume.",
        "What volume does {n} of an ideal gas occupy at {P} and {T}?",
        "{n} of gas is at {P} and {T}. {ask}",
        "Given n = {n}, P = {P} and T = {T}, what is V?",
    ],
    "substances": [
        "Find the volume of {n} of {gas} at {T} and {P}.",
        "What volume does {n} of carbon dioxide, a greenhouse gas, occupy at {P} and {T}?",
        "{n} of {gas} is at {P} and {T}. {ask}",
        "{n} of argon, a noble gas, is held at {P} and {T}. What volume does the argon occupy?",
    ],
    "people": [
        "A chemist collects {n} of {gas} at {P} and {T}. What volume does the gas occupy?",
        "{Person} records n = {n}, P = {P}, T = {T}. {ask}",
        "{Person} needs to store {n} of {gas} at {P} and {T}. What volume is required?",
    ],
    "time": [
        "{n} of gas is produced; afterwards it is at {P} and {T}. What volume does it occupy then?",
        "{n} of {gas} is now at {P} and {T}. {ask}",
    ],
    "apparatus": [
        "A balloon holds {n} of helium at {P} and {T}. What is the volume of the balloon?",
        "A gas-collection bag holds {n} of gas at {P} and {T}. What volume does the bag hold?",
        "A cylinder with a piston holds {n} of gas at {P} and {T}. {ask}",
    ],
    "process": [
        "{n} of {gas} is collected at {P} and {T}. {ask}",
        "A reaction produces {n} of gas, which is kept at {P} and {T}. {ask}",
    ],
    "requests": [
        "n = {n}, P = {P}, T = {T}. What is V in {unit}?",
        "What volume, in {unit}, does {n} of gas occupy at {P} and {T}?",
    ],
})

capability("ideal_gas_moles", one_gas_state, ["P", "V", "T"], {"n": [
    "How many moles of gas are there?", "Find the amount of gas in moles.", "What amount of gas is present?", "How many moles does it contain?"]},
    frames={
    "plain": [
        "P = {P}, V = {V}, T = {T}. Find n.",
        "How many moles of gas are in {V} at {P} and {T}?",
        "A gas at {P} and {T} occupies {V}. {ask}",
        "Given P = {P}, V = {V} and T = {T}, calculate the number of moles.",
    ],
    "substances": [
        "How many moles of {gas} are in a {V} flask at {P} and {T}?",
        "{Gas} fills {V} at {P} and {T}. How many moles of {gas} is that?",
        "A sample of nitrogen, a diatomic gas, occupies {V} at {P} and {T}. {ask}",
        "Neon gas in a {V} sign is at {P} and {T}. How many moles of neon are there?",
    ],
    "people": [
        "A student collects {V} of {gas} at {P} and {T}. How many moles did the student collect?",
        "{Person} records P = {P}, V = {V}, T = {T}. {ask}",
        "{Person} obtains {V} of gas at {P} and {T}. How many moles is that?",
    ],
    "time": [
        "A {V} flask is filled with gas. Later the gas is at {P} and {T}. How many moles of gas does the flask hold?",
        "A gas now occupies {V} at {P} and {T}. {ask}",
    ],
    "apparatus": [
        "How many moles of gas are in a {V} tank at {P} and {T}?",
        "A {V} flask on the bench holds {gas} at {P} and {T}. {ask}",
        "A manometer shows {P} for a {V} bulb of gas at {T}. {ask}",
        "A balloon of {V} is filled with helium at {P} and {T}. How many moles of helium does it contain?",
    ],
    "process": [
        "A {V} flask is filled with {gas} at {P} and {T}. {ask}",
        "Gas is collected in a {V} vessel until the pressure is {P} at {T}. {ask}",
    ],
    "requests": [
        "P = {P}, V = {V}, T = {T}. Find n to three significant figures.",
    ],
})

capability("ideal_gas_temperature", one_gas_state, ["P", "V", "n"], {"T": [
    "What is the temperature?", "Find its temperature.", "At what temperature is the gas?", "What is the temperature of the gas?"]},
    units={"T": "temperature"}, frames={
    "plain": [
        "P = {P}, V = {V}, n = {n}. Find T.",
        "At what temperature does {n} of gas occupy {V} at {P}?",
        "{n} of gas in {V} exerts {P}. {ask}",
    ],
    "substances": [
        "A {n} sample of {gas} fills {V} at {P}. What is its temperature?",
        "At what temperature does {n} of helium occupy {V} at {P}?",
        "{n} of {gas} exerts {P} in {V}. {ask}",
    ],
    "people": [
        "A student finds that {n} of gas exerts {P} in a {V} flask. What is the temperature?",
        "{Person} records P = {P}, V = {V}, n = {n}. {ask}",
    ],
    "time": ["{n} of gas is put in a {V} flask; later the pressure is {P}. What is its temperature then?"],
    "apparatus": [
        "A {V} steel cylinder holds {n} of {gas} at {P}. What is the temperature of the gas?",
        "A manometer reads {P} for {n} of gas in a {V} bulb. {ask}",
    ],
    "process": ["{n} of gas is sealed in a {V} container and brought to a pressure of {P}. {ask}"],
    "requests": [
        "P = {P}, V = {V}, n = {n}. What is T in {unit}?",
        "At what temperature, in {unit}, does {n} of gas exert {P} in {V}?",
    ],
})

capability("gas_density", density_states, ["formula", "P", "T"], {"rho": [
    "What is its density?", "Find the density of the gas.", "Calculate the gas density."]}, frames={
    "plain": ["What is the density of {formula} gas at {P} and {T}?", "Find the density of {formula} at {P} and {T}."],
    "substances": [
        "Calculate the density of {name}, {formula}, at {P} and {T}.",
        "{Name} ({formula}) is at {P} and {T}. {ask}",
    ],
    "people": ["A student needs the density of {formula} at {P} and {T}. What is it?"],
    "apparatus": ["A flask holds {formula} at {P} and {T}. What is the density of the gas in the flask?"],
    "requests": ["What is the density of {formula} at {P} and {T}? Give your answer to three significant figures."],
})


# Kinetics -----------------------------------------------------------------------------------------

capability("first_order_concentration", first_order_states, ["A0", "k", "t"], {"A": [
    "What is the concentration after that time?", "How much reactant remains?", "What is [A] at that time?",
    "Find the concentration of the reactant."]}, units={"A": "concentration"}, frames={
    "plain": [
        "[A]0 = {A0}, k = {k}, t = {t}. What is [A]?",
        "The initial concentration of a reactant is {A0} and the first-order rate constant is {k}. What is the concentration after {t}?",
        "A first-order reaction with k = {k} starts at {A0}. How much reactant remains after {t}?",
        "A0 = {A0}, k = {k}, t = {t}, first order. Find A.",
        "For a first-order reaction, k = {k} and [A]0 = {A0}. What is [A] after {t}?",
    ],
    "substances": [
        "Dinitrogen pentoxide decomposes by first-order kinetics with k = {k}. If [N2O5]0 = {A0}, what is [N2O5] after {t}?",
        "The first-order decomposition of hydrogen peroxide has k = {k}. Starting from {A0}, what is the concentration after {t}?",
        "Cyclopropane isomerizes to propene in a first-order reaction with k = {k}. Starting at {A0}, what is the cyclopropane concentration after {t}?",
        "Sucrose hydrolyzes in a first-order reaction (k = {k}). If [sucrose]0 = {A0}, what is [sucrose] after {t}?",
    ],
    "people": [
        "A student starts a first-order reaction at {A0}; k = {k}. What concentration will the student find after {t}?",
        "{Person} records [A]0 = {A0} and k = {k} for a first-order reaction. What is [A] at t = {t}?",
    ],
    "time": [
        "A first-order reaction (k = {k}) starts at {A0}. What is the concentration {t} later?",
        "At first [A] = {A0}. The reaction is first order with k = {k}. What is [A] after {t}?",
        "A reactant at {A0} decays by first-order kinetics, k = {k}. Afterwards, at t = {t}, what is its concentration?",
    ],
    "apparatus": [
        "A cuvette holds a dye at {A0} that fades by first-order kinetics with k = {k}. What is its concentration after {t}?",
        "In a flask on the bench, a first-order reaction with k = {k} starts at {A0}. {ask} (t = {t})",
    ],
    "process": [
        "The reaction is run for {t}. It is first order with k = {k}, and [A]0 = {A0}. What is [A] at the end?",
        "A first-order reaction (k = {k}) proceeds for {t} from an initial concentration of {A0}. {ask}",
    ],
    "requests": [
        "A first-order reaction with k = {k} starts at {A0}. What is [A] after {t}, in {unit}?",
    ],
})

capability("first_order_time", first_order_states, ["A0", "A", "k"], {"t": [
    "How long does it take?", "What time is needed?", "Find t.", "How much time is required?"]},
    units={"t": "time"}, frames={
    "plain": [
        "A first-order reaction has k = {k}. How long does it take for [A] to fall from {A0} to {A}?",
        "[A]0 = {A0}, [A] = {A}, k = {k} (first order). Find t.",
        "With a rate constant of {k}, how long does a first-order reaction need to bring the reactant from {A0} down to {A}?",
    ],
    "substances": [
        "Hydrogen peroxide decomposes by first-order kinetics with k = {k}. How long does it take for its concentration to fall from {A0} to {A}?",
        "How long does it take for N2O5, which decomposes in a first-order reaction with k = {k}, to go from {A0} to {A}?",
    ],
    "people": ["A student follows a first-order reaction (k = {k}) from {A0}. After how long will the student find {A}?"],
    "time": ["At first [A] = {A0}; later [A] = {A}. The reaction is first order with k = {k}. How long did that take?"],
    "apparatus": ["In a cuvette, a first-order reaction (k = {k}) goes from {A0} to {A}. {ask}"],
    "process": ["The reaction is run until [A] falls from {A0} to {A}; k = {k}, first order. {ask}"],
    "requests": ["A first-order reaction has k = {k}. How long, in {unit}, does [A] take to fall from {A0} to {A}?"],
})

capability("first_order_half_life", first_order_states, ["k"], {"t_half": [
    "What is the half-life?", "Find the half-life.", "Calculate t1/2."]}, units={"t_half": "time"}, frames={
    "plain": ["What is the half-life of a first-order reaction with k = {k}?", "k = {k}, first order. Find the half-life."],
    "substances": ["The first-order decomposition of dinitrogen pentoxide has k = {k}. What is its half-life?",
                   "Radioactive decay is a first-order process. For a nuclide with k = {k}, what is the half-life?"],
    "people": ["A student measures k = {k} for a first-order reaction. What is the half-life?"],
    "requests": ["What is the half-life of a first-order reaction with k = {k}? Give it in {unit}."],
})

capability("consecutive_first_order", first_order_states, ["A0", "k1", "k2", "t"], {
    "B": ["What is the concentration of the intermediate B?", "What is [B] at that time?", "Find [B]."],
    "A": ["What is [A] at that time?", "How much A remains?"],
    "C": ["What is [C] at that time?", "How much product C has formed?"],
}, units={"B": "concentration"}, frames={
    "plain": [
        "For A -> B -> C with k1 = {k1}, k2 = {k2} and [A]0 = {A0}, what is the concentration of the intermediate B after {t}?",
        "A -> B -> C, k1 = {k1}, k2 = {k2}, [A]0 = {A0}, t = {t}. Find [B].",
        "=C|For A -> B -> C with k1 = {k1} and k2 = {k2}, starting from [A]0 = {A0}, what is [C] after {t}?",
    ],
    "substances": [
        "Two first-order steps in series, A -> B -> C, have k1 = {k1} and k2 = {k2}. With [A]0 = {A0}, what is [B] after {t}?",
        "In the consecutive first-order reactions A → B → C, k1 = {k1} and k2 = {k2}. If [A]0 = {A0} and no B or C is present at first, find [B] at t = {t}.",
        "=A|A decays to an intermediate B, which decays to C; both steps are first order (k1 = {k1}, k2 = {k2}). [A]0 = {A0}. What is [A] after {t}?",
    ],
    "people": ["A student studies A -> B -> C with k1 = {k1} and k2 = {k2}, starting at [A]0 = {A0}. What is [B] after {t}?"],
    "time": ["For A -> B -> C (k1 = {k1}, k2 = {k2}), [A]0 = {A0} at first. What is [B] {t} later?"],
    "apparatus": ["In a flask, A -> B -> C runs with k1 = {k1} and k2 = {k2} from [A]0 = {A0}. What is [B] after {t}?"],
    "process": ["The reaction A -> B -> C is run for {t} from [A]0 = {A0}, with k1 = {k1} and k2 = {k2}. {ask}"],
    "requests": ["For A -> B -> C with k1 = {k1}, k2 = {k2} and [A]0 = {A0}, find [B] after {t} in {unit}."],
})

capability("second_order_concentration", second_order_states, ["A0", "k", "t"], {"A": [
    "What is the concentration after that time?", "What is [A] then?", "Find [A]."]},
    units={"A": "concentration"}, frames={
    "plain": ["A second-order reaction has k = {k}. If [A]0 = {A0}, what is the concentration after {t}?",
              "[A]0 = {A0}, k = {k} (second order), t = {t}. Find [A]."],
    "substances": ["Nitrogen dioxide decomposes in a second-order reaction with k = {k}. If [NO2]0 = {A0}, what is [NO2] after {t}?"],
    "people": ["A student starts a second-order reaction at {A0} with k = {k}. What is [A] after {t}?"],
    "time": ["A second-order reaction (k = {k}) starts at {A0}. What is [A] {t} later?"],
    "requests": ["A second-order reaction with k = {k} starts at {A0}. What is [A] after {t}, in {unit}?"],
})

capability("arrhenius_rate_constant", arrhenius_states, ["A", "Ea", "T"], {"k": [
    "What is the rate constant?", "Find k.", "Calculate the rate constant."]}, frames={
    "plain": ["A reaction has a pre-exponential factor of {A} and Ea = {Ea}. What is the rate constant at {T}?",
              "A = {A}, Ea = {Ea}, T = {T}. Find k."],
    "substances": ["The decomposition of nitrogen dioxide has A = {A} and Ea = {Ea}. What is k at {T}?"],
    "people": ["A student is told that A = {A} and Ea = {Ea}. What rate constant should the student expect at {T}?"],
    "process": ["The reaction is run at T = {T}. Its frequency factor is {A} and Ea = {Ea}. {ask}"],
    "requests": ["A = {A}, Ea = {Ea}. What is k at {T}? Give the answer in scientific notation."],
})


# Solutions and thermodynamics ---------------------------------------------------------------------

capability("osmotic_pressure", osmotic_states, ["i", "c", "T"], {"Pi": [
    "What is the osmotic pressure?", "Find the osmotic pressure.", "Calculate Π."]},
    units={"Pi": "pressure"}, frames={
    "plain": ["What is the osmotic pressure of a {c} solution with i = {i} at {T}?",
              "i = {i}, c = {c}, T = {T}. Find the osmotic pressure."],
    "substances": [
        "What is the osmotic pressure of a {c} {solute} solution (i = {i}) at {T}?",
        "Find the osmotic pressure of {c} {solute} with i = {i} at {T}.",
        "A {c} solution of {solute}, van 't Hoff factor {i}, is at {T}. {ask}",
    ],
    "people": ["A student makes {c} {solute} (i = {i}). What is its osmotic pressure at {T}?",
               "{Person} records c = {c}, i = {i}, T = {T} for a solution. {ask}"],
    "time": ["A {c} solution of {solute} (i = {i}) is prepared; later it is at {T}. What is its osmotic pressure then?"],
    "apparatus": ["An osmometer holds {c} {solute} (i = {i}) at {T}. What osmotic pressure does it measure?"],
    "requests": ["What is the osmotic pressure, in {unit}, of {c} {solute} (i = {i}) at {T}?"],
})

capability("gibbs_free_energy", thermo_states, ["dH", "dS", "T"], {"dG": [
    "What is ΔG?", "Find ΔG.", "Calculate the Gibbs energy change.", "What is the Gibbs energy change?"]},
    units={"dG": "molar_energy"}, frames={
    "plain": [
        "ΔH = {dH}, ΔS = {dS}, T = {T}. What is ΔG?",
        "For a reaction with ΔH = {dH} and ΔS = {dS}, what is ΔG at {T}?",
        "Calculate ΔG at {T} for a reaction with ΔH = {dH} and ΔS = {dS}.",
    ],
    "substances": [
        "For {rxn}, ΔH = {dH} and ΔS = {dS}. What is ΔG at {T}?",
        "{Rxn} has ΔH° = {dH} and ΔS° = {dS}. Find ΔG° at {T}.",
    ],
    "people": ["A student looks up ΔH = {dH} and ΔS = {dS} for a reaction. What is ΔG at {T}?",
               "{Person} notes ΔH = {dH}, ΔS = {dS} and T = {T}. {ask}"],
    "time": ["For a reaction, ΔH = {dH} and ΔS = {dS}. The mixture is now at {T}. {ask}"],
    "process": ["The reaction is run at T = {T}. ΔH = {dH} and ΔS = {dS}. {ask}",
                "{Rxn} is carried out at {T}; ΔH = {dH}, ΔS = {dS}. What is ΔG?"],
    "requests": ["ΔH = {dH}, ΔS = {dS}, T = {T}. What is ΔG in {unit}?"],
})

capability("delta_g_from_k", equilibrium_constant_states, ["K", "T"], {"dG": [
    "What is ΔG°?", "Find the standard Gibbs energy change.", "Calculate ΔG°."]}, units={"dG": "molar_energy"}, frames={
    "plain": ["K = {K} at {T}. What is ΔG°?", "Find the standard Gibbs energy change if the equilibrium constant is {K} at {T}."],
    "people": ["A student measures K = {K} at {T}. What is ΔG°?"],
    "process": ["The reaction is run at T = {T}, where K = {K}. {ask}"],
    "requests": ["K = {K} at {T}. What is ΔG° in {unit}?"],
})

capability("k_from_delta_g", equilibrium_constant_states, ["dG", "T"], {"K": [
    "What is the equilibrium constant?", "Find K.", "Calculate K."]}, frames={
    "plain": ["The standard Gibbs energy change of a reaction is {dG} at {T}. What is the equilibrium constant?",
              "ΔG° = {dG}, T = {T}. Find K."],
    "people": ["A student finds ΔG° = {dG} for a reaction at {T}. What is K?"],
    "requests": ["ΔG° = {dG} at {T}. What is K? Give it in scientific notation."],
})


# ---- "choice": the words alone tell a capability from its neighbour's ----------------------------

CHOICE = [
    # Boyle's law, not the combined gas law: no temperature is stated, it is held constant.
    ("boyle_final_volume", "A gas occupies {V1} at {P1}. What is its volume at {P2} at constant temperature?"),
    ("boyle_final_volume", "At constant temperature, a gas at {P1} fills {V1}. What volume does it fill at {P2}?"),
    ("boyle_final_pressure", "A gas at {P1} has a volume of {V1}. What is its pressure when the volume is {V2}, temperature unchanged?"),
    ("boyle_final_pressure", "V-|Isothermal compression: {V1} of gas at {P1} is compressed to {V2}. What is the final pressure?"),
    ("combined_gas_final_volume", "A gas occupies {V1} at {P1} and {T1}. What is its volume at {P2} and {T2}?"),
    ("combined_gas_final_pressure", "A gas at {P1} and {T1} fills {V1}. What is its pressure when it fills {V2} at {T2}?"),
    ("combined_gas_final_temperature", "A gas at {P1} and {T1} fills {V1}. At what temperature does it fill {V2} at {P2}?"),
    # Charles's law, not the ideal gas law: no amount is stated, pressure is constant.
    ("charles_final_volume", "A {V1} flask holds gas at {T1}. What is its volume at {T2} at constant pressure?"),
    ("charles_final_volume", "Gas in a balloon has a volume of {V1} at {T1}. What is the balloon's volume at {T2}, pressure unchanged?"),
    ("charles_final_volume", "At constant pressure, what volume does {V1} of gas at {T1} occupy at {T2}?"),
    ("ideal_gas_volume", "What volume does {n} of gas occupy at {P} and {T}?"),
    ("ideal_gas_pressure", "A rigid {V} container holds {n} of gas at {T}. What is the pressure?"),
    # Gay-Lussac's law, not the combined gas law: the volume is fixed.
    ("gay_lussac_final_pressure", "A gas in a rigid container is at {P1} and {T1}. What is its pressure at {T2}?"),
    ("gay_lussac_final_pressure", "At constant volume, a gas at {T1} exerts {P1}. What does it exert at {T2}?"),
    # A weak acid's pH, not Ka from the pH; and the other way round.
    ("ph_weak_acid", "@acetic|What is the pH of {c} acetic acid, Ka = {Ka}?"),
    ("ph_weak_acid", "What is the pH of {c} {acid} if its Ka is {Ka}?"),
    ("ph_weak_acid", "=percent_ionized|{c} {acid} has Ka = {Ka}. What percent of it is ionized?"),
    ("ka_from_ph", "@acetic|A {c} solution of acetic acid has pH {pH}. What is Ka?"),
    ("ka_from_ph", "What is Ka of {acid} if a {c} solution has a pH of {pH}?"),
    ("ph_weak_base", "What is the pH of {c} {base}, Kb = {Kb}?"),
    ("buffer_ph", "What is the pH of a solution that is {c_acid} {acid} and {c_base} {salt}, Ka = {Ka}?"),
    # One first-order reaction, not two in series; and two in series.
    ("first_order_concentration", "A first-order reaction with k = {k} starts at {A0}. What is the concentration after {t}?"),
    ("first_order_concentration", "A reactant at {A0} decays by first-order kinetics with k = {k}. What is its concentration after {t}?"),
    ("consecutive_first_order", "A first-order reaction A -> B with k1 = {k1} is followed by a first-order reaction B -> C with k2 = {k2}. Starting from [A]0 = {A0}, what is [B] after {t}?"),
    ("consecutive_first_order", "In the series A -> B -> C, both steps are first order, k1 = {k1} and k2 = {k2}. [A]0 = {A0}. Find [B] at {t}."),
    ("first_order_time", "A first-order reaction with k = {k} starts at {A0}. How long until the concentration is {A}?"),
    ("first_order_half_life", "A first-order reaction has k = {k}. How long does it take for half of the reactant to react?"),
    # Dilution: the final concentration, or the stock volume.
    ("dilution_final_concentration", "{V1} of {c1} solution is diluted to {V2}. What is the new concentration?"),
    ("dilution_volume", "What volume of {c1} solution is diluted to {V2} to give {c2}?"),
    # Vapor pressure: at another temperature, or the enthalpy of vaporization.
    ("clausius_clapeyron_pressure", "{Liq} has a vapor pressure of {P1} at {T1}; ΔHvap = {dH}. What is its vapor pressure at {T2}?"),
    ("clausius_clapeyron_enthalpy", "{Liq} has a vapor pressure of {P1} at {T1} and {P2} at {T2}. What is ΔHvap?"),
    # A law named in the question.
    ("boyle_final_pressure", "Use Boyle's law: P1 = {P1}, V1 = {V1}, V2 = {V2}. Find P2."),
    ("boyle_final_volume", "Boyle's law problem: P1 = {P1}, V1 = {V1}, P2 = {P2}. What is V2?"),
    ("combined_gas_final_pressure", "Use the combined gas law with P1 = {P1}, V1 = {V1}, T1 = {T1}, V2 = {V2}, T2 = {T2} to find P2."),
    ("combined_gas_final_volume", "Combined gas law: P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2}, T2 = {T2}. Find V2."),
    ("dilution_final_concentration", "Dilution: c1 = {c1}, V1 = {V1}, V2 = {V2}. What is the final concentration?"),
    ("clausius_clapeyron_pressure", "Use the Clausius-Clapeyron equation: P1 = {P1}, T1 = {T1}, ΔHvap = {dH}, T2 = {T2}. Find P2."),
    ("vant_hoff_k2", "Use the van 't Hoff equation: K1 = {K1}, T1 = {T1}, ΔH° = {dH}, T2 = {T2}. What is K2?"),
    # Rate constants and temperature.
    ("arrhenius_k2", "s|A reaction has k = {k1} at {T1} and Ea = {Ea}. What is k at {T2}?"),
    ("activation_energy", "A reaction has k = {k1} at {T1} and k = {k2} at {T2}. What is Ea?"),
    ("arrhenius_rate_constant", "A reaction has A = {A} and Ea = {Ea}. What is k at {T}?"),
    # Calorimetry: the heat, or the reaction's enthalpy.
    ("calorimetry_heat", "T+ water|How much heat does {m} of water (c = {c}) absorb when it is warmed from {T1} to {T2}?"),
    ("enthalpy_from_calorimetry", "When {event}, {m} of solution (c = {c}) {warms} from {T1} to {T2}. What is {noun}?"),
    # Equilibrium constants: at another temperature, or the Gibbs energy.
    ("vant_hoff_k2", "K = {K1} at {T1} and ΔH° = {dH}. What is K at {T2}?"),
    ("delta_g_from_k", "K = {K} at {T}. What is ΔG°?"),
    ("gibbs_free_energy", "ΔH = {dH} and ΔS = {dS}. What is ΔG at {T}?"),
]


# ---- requests and openers -----------------------------------------------------------------------

REQUESTS = [
    "Give your answer to three significant figures.", "Round to 2 decimal places.", "Show your working.",
    "Express the answer in scientific notation.", "Report your answer with the correct number of significant figures.",
    "Round your answer to three significant figures.", "Give the answer to 3 s.f.", "Show all steps.",
    "Please show the working.", "Round to two significant figures.", "Give the result to one decimal place.",
    "Explain your steps.", "Write the answer in standard form.", "Include units in your answer.",
    "State your answer to four significant figures.", "Show your calculation.",
    "Round the final answer to 3 significant figures.", "Give the answer to 2 decimal places.",
    "Show your working and give the answer to three significant figures.", "Use the correct number of significant figures.",
    "Give your answer with units.", "Answer to 3 sig figs.", "Show the steps of your calculation.",
    "Report the answer to the correct precision.", "Please round to 3 significant figures.",
]
UNIT_REQUESTS = [
    "Give your answer in {unit}.", "Express the answer in {unit}.", "Answer in {unit}.", "Report the result in {unit}.",
    "(Answer in {unit}.)", "Please express it in {unit}.", "Give the result in {unit}.",
    "Express your answer in {unit} to three significant figures.", "Report it in {unit}.",
]
OPENERS = [
    "Quick question:", "Hi,", "Hi all,", "Hello,", "Please help:", "Problem 3:", "Q2.", "Question 5:", "Exercise 7.",
    "Homework:", "Practice problem:", "Help please!", "Can anyone help with this?", "I'm stuck on this one.",
    "Review question:", "Example 4:", "Hey,", "Good morning!", "Sorry if this is basic:", "Lab question:",
    "Quiz review:", "Bonus question:", "Hi everyone, quick one:", "Q12)", "Problem 1.", "Warm-up:", "Exam practice:",
    "Hello! Could you help with this?", "Dear tutor,", "Revision question:",
]
CLOSERS = [
    "Thanks!", "thanks", "Thank you.", "Thanks in advance.", "Any help appreciated.", "Cheers.", "Thanks so much!",
    "Please help.", "Thank you for your help!", "thx", "Many thanks.",
]
# Words a question may open with that read in lower case after "Hi," or "Hello,".
PLAIN_STARTERS = {"a", "an", "the", "what", "how", "find", "calculate", "given", "at", "in", "for", "use", "when",
                  "water", "initial", "dry", "enough", "using", "before", "during", "our", "my", "on", "first",
                  "vapor", "stock", "rate", "dilution", "heating", "cooling", "if", "with", "solution", "an",
                  "concentrated", "two", "radioactive", "nitrogen", "carbon", "helium", "sodium", "neon", "air"}


NAME_WORDS = {name.split()[0].lower() for name in GASES + SOLUTES + [x[0] for x in LIQUIDS] + list(MATERIALS)
              + [x[0] for x in WEAK_ACIDS + WEAK_BASES] + ["aluminum", "aluminium"]}


def with_opener(rng, question):
    if rng.random() < 0.7:
        opener = rng.choice(OPENERS)
        first, _, rest = question.partition(" ")
        if opener.endswith(",") and (first.lower() in PLAIN_STARTERS or first.lower() in NAME_WORDS):
            question = first.lower() + " " + rest
        return f"{opener} {question}"
    return f"{question} {rng.choice(CLOSERS)}"


# ---- rows ---------------------------------------------------------------------------------------

# The range (SI) an answer of the gas laws and dilutions keeps to, so that no question asks for
# a gas at 10 K or a stock volume of a hundredth of a millilitre; draws outside it are drawn again.
PLAUSIBLE = {"P2": (5e3, 3e6), "P": (5e3, 3e6), "V2": (1e-6, 0.5), "V": (1e-6, 0.5), "T2": (150.0, 1500.0),
             "T": (150.0, 1500.0), "V1": (5e-7, 1.0)}
CHECKED = ("boyle", "charles", "gay_lussac", "combined", "ideal_gas", "dilution_volume")


def plausible(key, out, value):
    low, high = PLAUSIBLE.get(out, (-math.inf, math.inf)) if key.startswith(CHECKED) else (-math.inf, math.inf)
    return low <= value <= high


def written(key, frame, rng):
    """One question from a frame: its text, the asked output and the value."""
    cap = CAPS[key]
    tags, text = split_frame(frame)
    out = asked(tags, cap["default"])
    for _ in range(200):
        slots = cap["draw"](rng, tags)
        inputs = {s: (slots[s].si if isinstance(slots[s], Stated) else slots[s]) for s in cap["inputs"]}
        value = reference(key, inputs)[out]
        if plausible(key, out, value):
            break
    texts = {k: (v.text if isinstance(v, Stated) else v) for k, v in slots.items()}
    person, gas, solute = rng.choice(PEOPLE), rng.choice(GASES), rng.choice(SOLUTES)
    for name, word in dict(person=person, Person=capitalized(person), gas=gas, Gas=capitalized(gas),
                           solute=solute, Solute=capitalized(solute)).items():
        texts.setdefault(name, word)
    asks = cap["asks"][out]
    texts["ask"] = rng.choice(asks[slots.get("dir", "+")] if isinstance(asks, dict) else asks)
    kind = cap["units"].get(out)
    if kind:
        texts["unit"] = rng.choice(UNITS[kind])
    return fix_articles(text.format(**texts)), out, value


def row(key, group, question, out, value):
    return {"q": question, "key": key, "output": out, "value": value, "outcome": OUTCOME, "group": group}


# Groups whose frames make the bare questions that requests and openers are added to.
BASE_GROUPS = ["plain", "substances", "process", "people"]


def rows_for(key, rng, repeats):
    cap = CAPS[key]
    frames = cap["frames"]
    rows = []
    for group in ["plain", "substances", "people", "time", "apparatus", "process", "requests"]:
        for frame in frames.get(group, []):
            for _ in range(repeats):
                rows.append(row(key, group, *written(key, frame, rng)))
    base = [f for g in BASE_GROUPS for f in frames.get(g, [])]
    requests = max(4, len(base) // 2) * repeats // 2
    for frame in rng.sample(base, min(len(base), requests)) if len(base) >= requests else base * 2:
        question, out, value = written(key, frame, rng)
        kind = cap["units"].get(out)
        if kind and rng.random() < 0.5:
            request = rng.choice(UNIT_REQUESTS).format(unit=rng.choice(UNITS[kind]))
        elif out == "pH":
            request = rng.choice(["Give the pH to two decimal places.", "Report the pH to 2 decimal places.",
                                  "Show your working.", "Round the pH to three significant figures."])
        else:
            request = rng.choice(REQUESTS)
        rows.append(row(key, "requests", f"{question} {request}", out, value))
    openers = max(3, len(base) // 3) * repeats // 2
    for frame in rng.sample(base, min(len(base), openers)):
        question, out, value = written(key, frame, rng)
        rows.append(row(key, "openers", with_opener(rng, question), out, value))
        rows.append(row(key, "openers", question, out, value))
    return rows


def all_rows(seed=20240611):
    rng = random.Random(seed)
    rows = []
    for key in CAPS:
        two_states = "T2" in CAPS[key]["inputs"] or "V2" in CAPS[key]["inputs"] or "P2" in CAPS[key]["inputs"] \
            or key in ("dilution_volume", "boyle_final_volume")
        rows.extend(rows_for(key, rng, 2 if two_states else 1))
    for key, frame in CHOICE:
        for _ in range(2):
            rows.append(row(key, "choice", *written(key, frame, rng)))
    return rows


# Values worked by hand from the textbook formulas, in SI, against what the rows take: the
# capability's reference for stated inputs, and the conversion of stated text to SI.
NA = 6.02214076e23
HAND_CHECKS = [
    ("boyle_final_pressure", "P2", {"P1": ATM, "V1": 4.00 * L, "V2": 1.00 * L}, 4.00 * ATM),
    ("boyle_final_volume", "V2", {"P1": 100e3, "V1": 5.0 * L, "P2": 250e3}, 2.0 * L),
    ("charles_final_volume", "V2", {"V1": 2.50 * L, "T1": 298.15, "T2": 348.15}, 2.50 * L * 348.15 / 298.15),
    ("gay_lussac_final_pressure", "P2", {"P1": 2.20 * ATM, "T1": 293.15, "T2": 318.15}, 2.20 * ATM * 318.15 / 293.15),
    ("combined_gas_final_pressure", "P2", {"P1": ATM, "V1": 3.00 * L, "T1": 300.0, "V2": 1.50 * L, "T2": 450.0}, 3.00 * ATM),
    ("combined_gas_final_temperature", "T2", {"P1": ATM, "V1": 2.00 * L, "T1": 300.0, "P2": 2 * ATM, "V2": 1.50 * L}, 450.0),
    ("combined_gas_final_volume", "V2", {"P1": ATM, "V1": 2.0 * L, "T1": 273.0, "P2": 0.5 * ATM, "T2": 546.0}, 8.0 * L),
    ("dilution_final_concentration", "c2", {"c1": 6.00 * M, "V1": 25.0 * mL, "V2": 500.0 * mL}, 0.300 * M),
    ("dilution_volume", "V1", {"c1": 12.0 * M, "c2": 0.100 * M, "V2": 500.0 * mL}, 500.0 / 120.0 * mL),
    ("calorimetry_heat", "q", {"m": 50.0e-3, "c": 4184.0, "T1": 293.15, "T2": 353.15}, 50.0 * 4.184 * 60.0),
    ("calorimetry_heat", "q", {"m": 200e-3, "c": 449.0, "T1": 400.0, "T2": 300.0}, -200 * 0.449 * 100),
    ("enthalpy_from_calorimetry", "dH", {"m": 100.0e-3, "c": 4180.0, "T1": 295.15, "T2": 301.95, "n": 0.0500},
     -100.0 * 4.18 * 6.8 / 0.0500),
    ("activation_energy", "Ea", {"k1": 1.0e-3, "T1": 300.0, "k2": 5.0e-3, "T2": 320.0},
     R * math.log(5.0) / (1 / 300 - 1 / 320)),
    ("arrhenius_k2", "k2", {"k1": 1.2e-3, "T1": 300.0, "T2": 350.0, "Ea": 75.0e3},
     1.2e-3 * math.exp(75.0e3 / R * (1 / 300 - 1 / 350))),
    ("clausius_clapeyron_pressure", "P2", {"P1": 23.8 * TORR, "T1": 298.15, "T2": 323.15, "dH": 43.9e3},
     23.8 * TORR * math.exp(43.9e3 / R * (1 / 298.15 - 1 / 323.15))),
    ("clausius_clapeyron_enthalpy", "dH", {"P1": 100 * TORR, "T1": 300.0, "P2": 400 * TORR, "T2": 340.0},
     R * math.log(4.0) / (1 / 300 - 1 / 340)),
    ("vant_hoff_k2", "K2", {"K1": 1.8e-5, "T1": 298.0, "T2": 350.0, "dH": 50.0e3},
     1.8e-5 * math.exp(50.0e3 / R * (1 / 298 - 1 / 350))),
    ("ideal_gas_pressure", "P", {"n": 2.00, "V": 10.0 * L, "T": 300.0}, 2.00 * R * 300.0 / (10.0 * L)),
    ("ideal_gas_volume", "V", {"n": 0.500, "P": 101.3e3, "T": 298.15}, 0.500 * R * 298.15 / 101.3e3),
    ("ph_weak_acid", "pH", {"Ka": 1.8e-5, "c": 0.10 * M},
     -math.log10((-1.8e-5 + math.sqrt(1.8e-5 ** 2 + 4 * 1.8e-5 * 0.10)) / 2)),
    ("ka_from_ph", "Ka", {"pH": 2.87, "c": 0.10 * M}, 10 ** -5.74 / (0.10 - 10 ** -2.87)),
    ("first_order_concentration", "A", {"A0": 0.800 * M, "k": 0.015, "t": 60.0}, 0.800 * M * math.exp(-0.9)),
    ("consecutive_first_order", "B", {"A0": 1.0 * M, "k1": 0.10, "k2": 0.050, "t": 10.0},
     1.0 * M * 0.10 / (0.050 - 0.10) * (math.exp(-1.0) - math.exp(-0.5))),
    ("osmotic_pressure", "Pi", {"i": 1.0, "c": 0.100 * M, "T": 298.0}, 0.100 * M * R * 298.0),
    ("gibbs_free_energy", "dG", {"dH": -92.2e3, "dS": -198.7, "T": 298.0}, -92.2e3 + 298.0 * 198.7),
    ("particles_from_moles", "N", {"n": 0.25}, 0.25 * NA),
]


def check_by_hand():
    for key, out, inputs, expected in HAND_CHECKS:
        got = reference(key, inputs)[out]
        # The weak acid's pH counts the water's own ions, which the hand formula leaves out.
        tolerance = 1e-6 if key in ("ph_weak_acid", "ka_from_ph") else 1e-9
        assert abs(got - expected) <= tolerance * abs(expected), (key, got, expected)
    assert pressure("745", "torr").si == 745 * 101325 / 760
    assert pressure("752", "mmHg").si == 752 * 133.322387415
    assert celsius("27").si == 300.15 and kelvin("300.").si == 300.0
    assert volume("250", "mL").si == 250e-6 and volume("1.50", "L").si == 1.50e-3
    assert scientific(1.8e-5, 2, "sup") == Stated("1.8 × 10⁻⁵", 1.8e-5)
    assert scientific(0.45, 2, "e") == Stated("0.45", 0.45) and scientific(0.045, 2, "e").text == "4.5e-2"


def main():
    check_by_hand()
    write_table("reader_harmless.jsonl", all_rows())


if __name__ == "__main__":
    main()
