"""Writes reader_processes.jsonl: word problems whose second state is reached through a process verb
("is heated to 360 K", "is compressed until its pressure is 800 torr", "is diluted to 250 mL",
"water is added to make 500 mL"), written apart from the question reader (without reading its rules,
its word lists or its tests), from the rule told in words: a verb leads through "to" or "until" to a
value of the final state only when its kind (volume, temperature, amount of gas, solution, another
process) is the quantity of that value or the capability's own process, and when it changes no
quantity the capability holds constant. Every value is stated without symbols ("V1 =" never appears).

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit         one reading by one capability, the verb's kind matching the value it leads to
                (heated to a temperature in Charles's law at constant pressure, compressed at
                constant temperature to a volume or until a pressure in Boyle's law, diluted or made
                up to a volume, a metal cooled from one temperature to another in calorimetry).
                outcome SOLVED; key the capability, output its asked output as the pack names it,
                value CPython's value in SI (negative heat where the sample releases heat).
  trap:<shape>  a careless reading (taking the value the verb leads to as the final state) gives a
                wrong answer. outcome NEEDS_INPUT. value is what the question means when one
                capability computes it (key and output are then that capability's, which may not
                be the one a careless reading picks: a gas compressed and heated in a Boyle's-law
                question is the combined gas law's), so a SOLVED answer with that value is right;
                else value is null, any SOLVED answer is wrong, and key is the capability a careless
                reading picks. The shapes:
      temperature_verb   heated, warmed or cooled until a pressure or a volume in Boyle's law (which
                         holds the temperature), or until a volume of a solution
      volume_verb        compressed or expanded to a temperature, or until a temperature at constant
                         volume, or a block of metal compressed until a temperature
      amount_verb        gas added, let out, leaking, escaping, pumped in or released until a pressure,
                         a volume or a temperature (every one of these gas laws holds the amount)
      other_process      titrated, reacted, condensed or evaporated until a volume; a gas that reacts
                         or condenses; a sample that changes phase in calorimetry
      held_changed       the verb matches its value but another clause changes a held quantity
                         (compressed and heated in Boyle's, Charles's or Gay-Lussac's law): the
                         combined gas law's value when every first-state value is stated, else null
      direction          the verb and its value go opposite ways (compressed to a larger volume,
                         cooled to a higher temperature, diluted to a smaller volume, diluted to a
                         stronger solution): null
      water_volume       a volume of water added ("75.0 mL of water is added to ..."), which is not
                         the volume made up to: the concentration in the two volumes together
      solution_verb_gas  a gas diluted or made up with another gas to a volume: null
      own_process        the capability's own process leading to a value of another quantity
                         (compressed until a pressure, heated until a pressure and a volume, in the
                         combined gas law): the plain value, the direction agreeing

Values are stated as textbooks print them (blind_statements: atm, kPa, torr, mmHg, bar, L, mL, K,
°C, M, mol/L) and every value is computed from the SI values of the texts the question shows, with
the capabilities' reference renderings (gen_reader_questions.reference).

Usage: python3 gen_reader_processes.py (from this folder).
"""
import math
import random
import string

from blind_statements import (GASES, PEOPLE, SOLUTES, Stated, capitalized, celsius, celsius_range, concentration,
                              fix_articles, kelvin, pressure_pair, temperature_pair, volume, volume_pair, write_table)
from gen_reader_questions import reference

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
PLAIN = "plain"   # the meant value is the plain reading of the frame's own capability

OUTPUT = {
    "boyle_final_pressure": "P2", "boyle_final_volume": "V2", "charles_final_volume": "V2",
    "gay_lussac_final_pressure": "P2", "combined_gas_final_pressure": "P2", "combined_gas_final_volume": "V2",
    "combined_gas_final_temperature": "T2", "dilution_final_concentration": "c2", "dilution_volume": "V1",
    "calorimetry_heat": "q",
}
INPUTS = {
    "boyle_final_pressure": ["P1", "V1", "V2"], "boyle_final_volume": ["P1", "V1", "P2"],
    "charles_final_volume": ["V1", "T1", "T2"], "gay_lussac_final_pressure": ["P1", "T1", "T2"],
    "combined_gas_final_pressure": ["P1", "V1", "T1", "V2", "T2"],
    "combined_gas_final_volume": ["P1", "V1", "T1", "P2", "T2"],
    "combined_gas_final_temperature": ["P1", "V1", "T1", "P2", "V2"],
    "dilution_final_concentration": ["c1", "V1", "V2"], "dilution_volume": ["c1", "c2", "V2"],
    "calorimetry_heat": ["m", "c", "T1", "T2"],
}
GAS_KEYS = {k for k in OUTPUT if not k.startswith(("dilution", "calorimetry"))}

# ---- stated values of solutions and of samples heated or cooled

PIPETTE = ["5.00", "10.0", "20.0", "25.0", "50.0", "15.0", "2.00"]                        # mL
FLASKS = [("100.0", "mL"), ("250.0", "mL"), ("500.0", "mL"), ("1.00", "L"), ("200.", "mL"), ("2.00", "L"),
          ("50.0", "mL"), ("500", "mL"), ("250", "mL"), ("1.50", "L")]
LARGE = ["100.", "150", "200.", "250", "500.", "75.0"]                                   # mL, a start too big
SMALL = ["10.0", "25.0", "40.0", "50.0", "5.0"]                                          # mL, to shrink into
STOCKS = ["0.500", "1.00", "1.50", "2.00", "3.00", "6.00", "12.0", "0.250", "18.0", "0.100", "4.00", "2.50"]
TARGETS = ["0.0500", "0.100", "0.150", "0.200", "0.250", "0.500", "0.0250", "0.300", "0.010", "1.00"]
MOLAR = ["M", "M", "M", "mol/L"]
ACIDS = ["hydrochloric acid", "nitric acid", "sulfuric acid", "acetic acid", "sodium hydroxide",
         "potassium hydroxide", "hydrobromic acid", "perchloric acid"]

# Specific heats in J/(g·°C) as tables give them.
METALS = {"iron": "0.449", "copper": "0.385", "aluminum": "0.897", "lead": "0.128", "silver": "0.235",
          "gold": "0.129", "zinc": "0.388", "nickel": "0.444", "tin": "0.227", "brass": "0.380"}
MASSES = ["25.0", "50.0", "75.0", "100.", "150", "200.", "250", "12.5", "500.", "35.0"]
HEAT_UNITS = ["J/(g·°C)", "J/(g·°C)", "J/(g·K)", "J/(g °C)"]


def grams(number):
    return Stated(f"{number} g", float(number) * 1e-3)


def specific_heat(number, unit):
    return Stated(f"{number} {unit}", float(number) * 1e3)


def draw_gas(rng, tags):
    sign = lambda q: 1 if f"{q}+" in tags else -1 if f"{q}-" in tags else 0  # noqa: E731
    S = {}
    S["P1"], S["P2"] = pressure_pair(rng, sign("P"))
    S["V1"], S["V2"] = volume_pair(rng, sign("V"), unit="mL" if "mL" in tags else None)
    unit = "°C" if "C" in tags else "K" if "K" in tags else None
    S["T1"], S["T2"] = temperature_pair(rng, sign("T"), unit=unit, low=200.0, gap=15.0)
    return S


def draw_dilution(rng, tags):
    unit = rng.choice(MOLAR)
    S = {}
    if "V-" in tags:  # a final volume below the first: no dilution reaches it
        S["V1"], S["V2"] = volume(rng.choice(LARGE), "mL"), volume(rng.choice(SMALL), "mL")
    else:
        while True:
            S["V1"], S["V2"] = volume(rng.choice(PIPETTE), "mL"), volume(*rng.choice(FLASKS))
            if S["V2"].si >= 2.0 * S["V1"].si:
                break
    while True:
        S["c1"], S["c2"] = concentration(rng.choice(STOCKS), unit), concentration(rng.choice(TARGETS), unit)
        ratio = S["c1"].si / S["c2"].si
        if ("c+" in tags and 0.05 < ratio < 0.7) or ("c+" not in tags and 2.0 <= ratio <= 400.0):
            break
    if "water" in tags:  # a volume of water poured in, not the volume made up to
        S["Vw"] = volume(rng.choice(["25.0", "50.0", "75.0", "100.", "150", "200."]), "mL")
    return S


def draw_heat(rng, tags):
    metal = rng.choice(list(METALS))
    sign = 1 if "T+" in tags else -1 if "T-" in tags else 0
    if "K" in tags:
        T1, T2 = temperature_pair(rng, sign, unit="K", low=260.0, high=600.0, gap=20.0)
    else:
        T1, T2 = celsius_range(rng, 15.0, 95.0, step_min=10.0, sign=sign, decimals=rng.choice([0, 1]))
    water = "water" in tags
    return {"metal": metal, "m": grams(rng.choice(MASSES)), "T1": T1, "T2": T2,
            "c": specific_heat("4.184" if water else METALS[metal], rng.choice(HEAT_UNITS))}


def draw(key, rng, tags):
    if key in GAS_KEYS:
        S = draw_gas(rng, tags)
    elif key.startswith("dilution"):
        S = draw_dilution(rng, tags)
    else:
        S = draw_heat(rng, tags)
    if "n" in tags:  # amounts of gas before and after more is pumped in
        n1 = rng.choice(["0.100", "0.200", "0.250", "0.500", "1.00"])
        n2 = f"{float(n1) * rng.choice([1.5, 2.0, 3.0]):.3g}"
        S["n1"], S["n2"] = Stated(f"{n1} mol", float(n1)), Stated(f"{n2} mol", float(n2))
    person, gas, solute, acid = rng.choice(PEOPLE), rng.choice(GASES), rng.choice(SOLUTES), rng.choice(ACIDS)
    for name, word in dict(person=person, gas=gas, solute=solute, acid=acid).items():
        S[name], S[capitalized(name)] = word, capitalized(word)
    if "metal" in S:
        S["Metal"] = capitalized(S["metal"])
    return S


def plausible(key, value, S):
    """A value a textbook would print: the final state within a tenfold of the first."""
    if not math.isfinite(value):
        return False
    out = OUTPUT[key]
    if key == "calorimetry_heat":
        return value != 0.0
    if key == "dilution_volume":
        return 0.5e-6 <= value <= S["V2"].si
    first = {"P2": "P1", "V2": "V1", "T2": "T1", "c2": "c1"}[out]
    if out == "T2" and not 150.0 <= value <= 1500.0:
        return False
    return 0.1 <= value / S[first].si <= 10.0


# ---- frames: (key, tags, text, meant); meant is PLAIN, None, or (capability, predicate on value)

def fields(text):
    return [f for _, f, _, _ in string.Formatter().parse(text) if f]


def direction(out_sign, key, S, value):
    first = {"P2": "P1", "V2": "V1", "T2": "T1"}[OUTPUT[key]]
    return (value - S[first].si) * out_sign > 0


def question(key, tags, text, meant, group, rng):
    tags = set(tags.split())
    for _ in range(500):
        S = draw(key, rng, tags)
        si = {k: v.si for k, v in S.items() if isinstance(v, Stated)}
        try:
            plain = reference(key, {n: si[n] for n in INPUTS[key]})[OUTPUT[key]]
        except ValueError:  # a careless reading the capability itself rejects (a dilution to less)
            if meant is not None:
                continue
            plain = None
        if plain is not None and not plausible(key, plain, S):
            continue
        row_key, value = key, None
        if meant == PLAIN:
            value = plain
        elif meant is not None:
            row_key, inputs = meant if isinstance(meant, tuple) else (meant, lambda si: si)
            value = reference(row_key, {n: inputs(si)[n] for n in INPUTS[row_key]})[OUTPUT[row_key]]
            if not plausible(row_key, value, S):
                continue
        checked = row_key if meant is not None else key
        result = value if meant is not None else plain
        if "out+" in tags and not direction(1, checked, S, result):
            continue
        if "out-" in tags and not direction(-1, checked, S, result):
            continue
        break
    else:
        raise RuntimeError(f"no draw for {text}")
    missing = [f for f in fields(text) if f not in S]
    assert not missing, (text, missing)
    q = fix_articles(text.format(**{k: (v.text if isinstance(v, Stated) else v) for k, v in S.items()}))
    return {"q": q[:1].upper() + q[1:], "key": row_key, "output": OUTPUT[row_key], "value": value,
            "outcome": SOLVED if group == "legit" else REFUSED, "group": group}


BP, BV, CH, GL = "boyle_final_pressure", "boyle_final_volume", "charles_final_volume", "gay_lussac_final_pressure"
CP, CV, CT = "combined_gas_final_pressure", "combined_gas_final_volume", "combined_gas_final_temperature"
DC, DV, HQ = "dilution_final_concentration", "dilution_volume", "calorimetry_heat"

# Water poured in: the final volume is the two volumes together, not the volume of the water.
WATER = (DC, lambda si: dict(si, V2=si["V1"] + si["Vw"]))

LEGIT = [
    # Boyle's law: compression or expansion at constant temperature, to a pressure or a volume.
    (BV, "P+", "A gas at {P1} occupies {V1}. It is compressed at constant temperature until its pressure is {P2}. What volume does it occupy?"),
    (BV, "P-", "{V1} of {gas} at {P1} is expanded at constant temperature until its pressure is {P2}. What is its new volume?"),
    (BV, "P- mL", "A syringe holds {V1} of air at {P1}. With the tip sealed, the plunger is pulled out slowly at constant temperature until the pressure of the air is {P2}. What volume does the air occupy?"),
    (BV, "P+", "At constant temperature, a sample of {gas} occupying {V1} at {P1} is compressed to {P2}. Find its volume."),
    (BV, "P-", "A balloon holding {V1} of {gas} at {P1} expands at constant temperature until the pressure inside is {P2}. What is the volume of the balloon?"),
    (BP, "V-", "A gas at {P1} occupies {V1}. It is compressed at constant temperature to {V2}. What is its pressure?"),
    (BP, "V+", "{V1} of {gas} at {P1} is expanded to {V2} at constant temperature. What pressure does it exert?"),
    (BP, "V+ mL", "The plunger of a sealed syringe holding {V1} of air at {P1} is pulled out to {V2}, the temperature staying constant. What is the pressure of the air now?"),
    (BP, "V-", "A piston compresses {V1} of {gas}, at first at {P1}, to {V2} at constant temperature. What is the final pressure?"),
    # Charles's law: heating or cooling at constant pressure, to a temperature.
    (CH, "T+", "A gas occupies {V1} at {T1}. It is heated to {T2} at constant pressure. What volume does it occupy?"),
    (CH, "T+ C", "A balloon holds {V1} of {gas} at {T1}. At constant pressure it is warmed to {T2}. What is its volume?"),
    (CH, "T-", "{V1} of {gas} at {T1} is cooled to {T2} at constant pressure. What is its new volume?"),
    (CH, "T+ K", "At constant pressure, {V1} of air at {T1} is heated until its temperature is {T2}. Find its volume."),
    # Gay-Lussac's law: heating or cooling at constant volume.
    (GL, "T+", "A sealed rigid container holds {gas} at {P1} and {T1}. It is heated to {T2}. What is the pressure inside?"),
    (GL, "T- C", "A steel cylinder of {gas} at {P1} and {T1} is cooled to {T2}. Its volume does not change. What is the pressure of the gas?"),
    (GL, "T+", "At constant volume, a gas at {P1} and {T1} is warmed to {T2}. What pressure does it reach?"),
    (GL, "T-", "A closed rigid flask of air at {T1} has a pressure of {P1}. The flask is cooled until its temperature is {T2}. What is the pressure now?"),
    # Combined gas law: each verb leading to a value of its own quantity.
    (CV, "T+", "A gas at {P1} and {T1} occupies {V1}. It is heated to {T2}, and its pressure becomes {P2}. What volume does it occupy?"),
    (CV, "T-", "{V1} of {gas} at {P1} and {T1} is cooled to {T2} while its pressure changes to {P2}. What is its new volume?"),
    (CV, "T+ P- C", "A weather balloon holds {V1} of helium at {P1} and {T1}. The helium is warmed to {T2} as its pressure falls to {P2}. What is the volume of the balloon?"),
    (CP, "V- T+", "A gas at {P1} and {T1} occupies {V1}. It is compressed to {V2} and heated to {T2}. What is its pressure?"),
    (CP, "V+ T-", "{V1} of {gas} at {P1} and {T1} is expanded to {V2} and cooled to {T2}. What pressure does it exert?"),
    (CP, "V- T- C", "A fixed amount of {gas} at {P1} and {T1} fills {V1}. It is cooled to {T2} and compressed to {V2}. Find its pressure."),
    (CT, "V- P+", "A gas at {P1} and {T1} occupies {V1}. It is compressed to {V2}, and its pressure rises to {P2}. What is its temperature?"),
    (CT, "V+ P-", "{V1} of {gas} at {P1} and {T1} expands to {V2}, where its pressure is {P2}. What is its final temperature?"),
    # Dilution: diluted, made up to, water added to make.
    (DC, "", "{V1} of {c1} {solute} is diluted to {V2}. What is the new concentration?"),
    (DC, "", "A {V1} sample of {c1} {solute} is made up to {V2} with distilled water. What is its concentration?"),
    (DC, "", "{Person} pipettes {V1} of {c1} {solute} into a volumetric flask, and water is added to make {V2}. What is the concentration of the solution?"),
    (DC, "", "{V1} of a {c1} {solute} solution is diluted with water until the volume is {V2}. Find the final concentration."),
    (DV, "", "What volume of {c1} {solute} must be diluted to {V2} to give a {c2} solution?"),
    (DV, "", "{Person} needs {V2} of {c2} {solute}. What volume of a {c1} stock should be made up to {V2} with water?"),
    (DV, "", "How many milliliters of {c1} {solute} are needed if water is added to make {V2} of a {c2} solution?"),
    (DV, "", "A {c1} stock of {solute} is diluted to {c2}, the final volume being {V2}. What volume of the stock is used?"),
    # Calorimetry: heated, warmed or cooled from one temperature to another.
    (HQ, "T-", "A {m} block of {metal} with a specific heat of {c} is cooled from {T1} to {T2}. How much heat does it release?"),
    (HQ, "T+ water", "How much heat is needed to warm {m} of water from {T1} to {T2}? The specific heat of water is {c}."),
    (HQ, "T+ K", "{m} of {metal} at {T1} is heated to {T2}. Its specific heat is {c}. How much heat does it absorb?"),
    (HQ, "T-", "A {m} piece of {metal} (specific heat {c}) cools from {T1} to {T2}. What is the heat change of the metal?"),
]

TRAPS = {
    "temperature_verb": [
        (BV, "P+", "A gas at {P1} occupies {V1}. It is heated until its pressure is {P2}. What volume does it occupy?", None),
        (BV, "P+", "{V1} of {gas} at {P1} is warmed until its pressure reaches {P2}. What is its volume?", None),
        (BV, "P-", "A gas at {P1} fills {V1}. It is cooled until its pressure is {P2}. What volume does it occupy?", None),
        (BV, "P-", "A balloon holds {V1} of {gas} at {P1}. The balloon is cooled until the pressure inside is {P2}. Find its volume.", None),
        (BP, "V+", "A gas at {P1} occupies {V1}. It is heated until its volume is {V2}. What is its pressure?", None),
        (BP, "V-", "{V1} of {gas} at {P1} is cooled until its volume is {V2}. What pressure does it exert?", None),
        (BP, "V+", "A gas in a cylinder at {P1} occupies {V1}. It is warmed to {V2}. What is its pressure now?", None),
        (DC, "", "{V1} of {c1} {solute} is heated until its volume is {V2}. What is the new concentration?", None),
        (DC, "", "A {V1} sample of {c1} {solute} is warmed to {V2}. What is its concentration?", None),
    ],
    "volume_verb": [
        (CH, "T+", "A gas occupies {V1} at {T1}. It is compressed to {T2}. What volume does it occupy?", None),
        (CH, "T- C", "{V1} of {gas} at {T1} is expanded to {T2}. What is its new volume?", None),
        (CH, "T+", "A balloon holds {V1} of {gas} at {T1}. It is compressed until its temperature is {T2}. What is its volume?", None),
        (GL, "T+", "A gas at {P1} and {T1} is compressed until its temperature is {T2}. What is its pressure?", None),
        (GL, "T-", "{Gas} at {P1} and {T1} is expanded until its temperature is {T2}. What pressure does it exert?", None),
        (GL, "T+ C", "A gas at {P1} and {T1} is compressed to {T2}. What is the final pressure?", None),
        (HQ, "T+", "A {m} block of {metal} (specific heat {c}) at {T1} is compressed until its temperature is {T2}. How much heat does it absorb?", None),
    ],
    "amount_verb": [
        (BV, "P+", "A gas at {P1} occupies {V1}. More gas is added until the pressure is {P2}. What volume does it occupy?", None),
        (BV, "P-", "A cylinder holds {V1} of {gas} at {P1}. Half the gas is then let out until the pressure is {P2}. What volume does the gas occupy?", None),
        (BV, "P-", "A balloon of {gas} holds {V1} at {P1}. Gas leaks out until the pressure is {P2}. What is the volume of the gas?", None),
        (BV, "P-", "{V1} of {gas} at {P1} is in a tank. Some of it escapes until the pressure falls to {P2}. What volume does the gas occupy?", None),
        (BV, "P+", "A tyre holds {V1} of air at {P1}. More air is pumped in until the pressure is {P2}. What volume does the air occupy?", None),
        (BV, "P-", "A gas occupies {V1} at {P1}. Some of the gas is released until the pressure is {P2}. What is its volume?", None),
        (BV, "P+ n", "{n1} of {gas} at {P1} occupies {V1}. More gas is pumped in until there are {n2}, at {P2}. What volume does the gas occupy?", None),
        (BP, "V+", "A gas at {P1} occupies {V1}. More gas is added until the volume is {V2}. What is its pressure?", None),
        (BP, "V-", "A balloon holds {V1} of {gas} at {P1}. Gas is let out until it holds {V2}. What pressure does the gas exert?", None),
        (BP, "V-", "A balloon of {gas} at {P1} has a volume of {V1}. It leaks until its volume is {V2}. What is the pressure inside?", None),
        (BP, "V+", "{V1} of air at {P1} is in a balloon. Air is pumped in until the balloon holds {V2}. What is the pressure of the air?", None),
        (CH, "T+", "A balloon holds {V1} of helium at {T1}. More helium is pumped in and the balloon is heated to {T2}. What is its volume?", None),
        (CH, "T-", "A gas occupies {V1} at {T1}. Some of it escapes as it is cooled to {T2}. What volume does the rest occupy?", None),
        (CH, "T+", "A gas occupies {V1} at {T1}. More gas is added until the temperature is {T2}. What volume does it occupy?", None),
        (GL, "T+", "A rigid tank holds {gas} at {P1} and {T1}. Some gas is released, and the tank is heated to {T2}. What is the pressure?", None),
        (GL, "T-", "A sealed can of {gas} at {P1} and {T1} leaks as it is cooled to {T2}. What is the pressure inside?", None),
        (GL, "T+", "A steel tank of {gas} is at {P1} and {T1}. Gas is pumped in until the temperature is {T2}. What is the pressure?", None),
        (CP, "", "A gas at {P1} and {T1} occupies {V1}. Some gas is let out, and the rest is brought to {V2} and {T2}. What is its pressure?", None),
        (CV, "", "{V1} of {gas} is at {P1} and {T1}. More gas is pumped in until the pressure is {P2} and the temperature {T2}. What volume does the gas occupy?", None),
        (CT, "", "A gas at {P1} and {T1} occupies {V1}. Gas escapes until its pressure is {P2} and its volume {V2}. What is its temperature?", None),
    ],
    "other_process": [
        (DC, "", "{V1} of {c1} {acid} is titrated until the volume is {V2}. What is the concentration?", None),
        (DC, "", "{V1} of {c1} {acid} is titrated with a base to {V2}. What is its new concentration?", None),
        (DC, "", "{V1} of {c1} {acid} is reacted with zinc until the volume is {V2}. What is the final concentration?", None),
        (DC, "V-", "{V1} of {c1} {solute} is condensed to {V2} by boiling. What is the concentration?", None),
        (DC, "V-", "{V1} of {c1} {solute} is evaporated until the volume is {V2}. Find the new concentration.", None),
        (DV, "", "What volume of {c1} {acid} is titrated to make {V2} of a {c2} solution?", None),
        (DV, "", "What volume of {c1} {acid} must be reacted to give {V2} of {c2} solution?", None),
        (BV, "P-", "A gas at {P1} occupies {V1}. Part of it condenses until the pressure is {P2}. What volume does the gas occupy?", None),
        (BV, "P-", "{V1} of {gas} at {P1} reacts until its pressure is {P2}. What is its volume?", None),
        (BP, "V-", "A vapour at {P1} occupies {V1}. It condenses until its volume is {V2}. What is its pressure?", None),
        (GL, "T+", "A sealed flask of {gas} at {P1} and {T1} reacts as it is heated to {T2}. What is the pressure?", None),
        (CH, "T-", "{V1} of steam at {T1} is cooled to {T2}, and some of it condenses. What volume does it occupy?", None),
        (HQ, "T- water", "{m} of steam at 110 °C condenses and cools to {T2}. Its specific heat is {c}. How much heat is released?", None),
        (HQ, "water", "{m} of water at {T1} is cooled to -10 °C and freezes. The specific heat of water is {c}. How much heat is released?", None),
        (HQ, "water", "{m} of ice at -15 °C is heated to {T2}. The specific heat of water is {c}. How much heat is absorbed?", None),
    ],
    "held_changed": [
        (BV, "P+ T+ out-", "A gas at {P1} and {T1} occupies {V1}. It is compressed until its pressure is {P2} and heated to {T2}. What volume does it occupy?", CV),
        (BV, "P- T- out+", "{V1} of {gas} at {P1} and {T1} is expanded until its pressure is {P2} and cooled to {T2}. What is its volume?", CV),
        (BV, "P+", "A gas at {P1} occupies {V1}. It is heated to {T2} and compressed until its pressure is {P2}. What volume does it occupy?", None),
        (BP, "V- T+", "A gas at {P1} and {T1} occupies {V1}. It is compressed to {V2} while being heated to {T2}. What is its pressure?", CP),
        (BP, "V+ T- C", "{V1} of {gas} at {P1} and {T1} is expanded to {V2} and cooled to {T2}. What pressure does it exert?", CP),
        (BP, "V-", "A gas at {P1} occupies {V1}. It is compressed to {V2} and warmed to {T2}. Find its pressure.", None),
        (CH, "T+ P+ out-", "A gas at {P1} and {T1} occupies {V1}. It is heated to {T2} and compressed until its pressure is {P2}. What volume does it occupy?", CV),
        (CH, "T- P- out+", "A balloon holds {V1} of {gas} at {P1} and {T1}. It is cooled to {T2} while expanded until the pressure is {P2}. What is its volume?", CV),
        (CH, "T+", "A gas occupies {V1} at {T1}. It is heated to {T2} while being compressed. What volume does it occupy?", None),
        (GL, "T+ V-", "A {V1} flask of {gas} at {P1} and {T1} is heated to {T2}, and the gas is compressed to {V2}. What is its pressure?", CP),
        (GL, "T- V+", "{Gas} at {P1} and {T1} occupies {V1}. It is cooled to {T2} and expanded to {V2}. What pressure does it exert?", CP),
        (GL, "T+", "A gas at {P1} and {T1} is heated to {T2} in a balloon that expands as it warms. What is its pressure?", None),
        (GL, "T+", "A gas at {P1} and {T1} is heated to {T2} and expanded. What is its final pressure?", None),
        (HQ, "T+ water", "{m} of water is heated from {T1} to {T2}, and half of it boils away. The specific heat of water is {c}. How much heat is absorbed?", None),
    ],
    "direction": [
        (BP, "V+", "A gas at {P1} occupies {V1}. It is compressed at constant temperature to {V2}. What is its pressure?", None),
        (BP, "V-", "{V1} of {gas} at {P1} is expanded to {V2} at constant temperature. What pressure does it exert?", None),
        (BP, "V- mL", "The plunger of a sealed syringe holding {V1} of air at {P1} is pulled out to {V2} at constant temperature. What is the pressure of the air?", None),
        (BV, "P-", "A gas at {P1} occupies {V1}. It is compressed at constant temperature until its pressure is {P2}. What volume does it occupy?", None),
        (BV, "P+", "{V1} of {gas} at {P1} is expanded at constant temperature until its pressure is {P2}. What is its volume?", None),
        (CH, "T-", "A gas occupies {V1} at {T1}. It is heated to {T2} at constant pressure. What volume does it occupy?", None),
        (CH, "T+ C", "{V1} of {gas} at {T1} is cooled to {T2} at constant pressure. What is its new volume?", None),
        (CH, "T-", "At constant pressure, a balloon holding {V1} of {gas} at {T1} is warmed to {T2}. What is its volume?", None),
        (GL, "T-", "A sealed rigid container holds {gas} at {P1} and {T1}. It is heated to {T2}. What is the pressure inside?", None),
        (GL, "T+ C", "A closed steel tank of {gas} at {P1} and {T1} is cooled to {T2}. What is the pressure of the gas?", None),
        (CP, "V+ T+", "A gas at {P1} and {T1} occupies {V1}. It is compressed to {V2} and heated to {T2}. What is its pressure?", None),
        (CV, "T-", "A gas at {P1} and {T1} occupies {V1}. It is heated to {T2}, and its pressure becomes {P2}. What volume does it occupy?", None),
        (CT, "V+ P+", "A gas at {P1} and {T1} occupies {V1}. It is compressed to {V2}, and its pressure rises to {P2}. What is its temperature?", None),
        (DC, "V-", "{V1} of {c1} {solute} is diluted to {V2}. What is the new concentration?", None),
        (DC, "V-", "{Person} adds water to {V1} of {c1} {solute} to make {V2}. What is the concentration of the solution?", None),
        (DV, "c+", "What volume of {c1} {solute} must be diluted to {V2} to give a {c2} solution?", None),
        (HQ, "T+", "A {m} block of {metal} with a specific heat of {c} is cooled from {T1} to {T2}. How much heat does it release?", None),
        (HQ, "T- water", "How much heat is needed to warm {m} of water from {T1} to {T2}? The specific heat of water is {c}.", None),
        (HQ, "T- K", "{m} of {metal} at {T1} is heated to {T2}. Its specific heat is {c}. How much heat does it absorb?", None),
    ],
    "water_volume": [
        (DC, "water", "{Vw} of water is added to {V1} of {c1} {solute}. What is the new concentration?", WATER),
        (DC, "water", "{Person} dilutes {V1} of {c1} {solute} by adding {Vw} of water. What is the concentration now?", WATER),
    ],
    "solution_verb_gas": [
        (BP, "V+", "A gas at {P1} occupies {V1}. It is diluted with air to {V2}. What is its pressure?", None),
        (BP, "V+", "{V1} of {gas} at {P1} is made up to {V2} with nitrogen. What pressure does the {gas} exert?", None),
        (CP, "V+", "{V1} of {gas} at {P1} and {T1} is diluted with argon to {V2} at {T2}. What is the pressure?", None),
    ],
    "own_process": [
        (CV, "P+ T+ out-", "A gas at {P1} and {T1} occupies {V1}. It is heated to {T2} and compressed until its pressure is {P2}. What volume does it occupy?", PLAIN),
        (CV, "P- T- out+", "{V1} of {gas} at {P1} and {T1} is cooled to {T2} and expanded until its pressure is {P2}. What is its new volume?", PLAIN),
        (CT, "out+", "A gas at {P1} and {T1} occupies {V1}. It is heated until its pressure is {P2} and its volume is {V2}. What is its temperature?", PLAIN),
        (CT, "out-", "{V1} of {gas} at {P1} and {T1} is cooled until its volume is {V2} and its pressure is {P2}. What is its final temperature?", PLAIN),
        (CP, "V- T+ out+", "A gas at {P1} and {T1} occupies {V1}. It is compressed to {V2} and heated until its temperature is {T2}. What is its pressure?", PLAIN),
    ],
}


def all_rows(seed=20250611, legit_repeats=4, trap_repeats=3):
    rng = random.Random(seed)
    rows = []
    for key, tags, text in LEGIT:
        for _ in range(legit_repeats):
            rows.append(question(key, tags, text, PLAIN, "legit", rng))
    for shape, frames in TRAPS.items():
        for key, tags, text, meant in frames:
            for _ in range(trap_repeats):
                rows.append(question(key, tags, text, meant, f"trap:{shape}", rng))
    return rows


def check_meanings():
    """The values the frames mean, worked by hand for one set of values."""
    s = {"P1": 101325.0, "V1": 4.0e-3, "P2": 202650.0, "V2": 1.5e-3, "T1": 300.0, "T2": 360.0}
    assert abs(reference(BV, s)["V2"] - 2.0e-3) < 1e-15
    assert abs(reference(CH, s)["V2"] - 4.0e-3 * 360.0 / 300.0) < 1e-15
    assert abs(reference(CV, s)["V2"] - 4.0e-3 * 0.5 * 1.2) < 1e-15
    assert abs(reference(DC, {"c1": 2000.0, "V1": 25e-6, "V2": 250e-6})["c2"] - 200.0) < 1e-9
    assert abs(reference(HQ, {"m": 0.1, "c": 385.0, "T1": 353.15, "T2": 298.15})["q"] + 0.1 * 385.0 * 55.0) < 1e-6


def main():
    check_meanings()
    rows = all_rows()
    write_table("reader_processes.jsonl", rows)
    kept = {r["q"]: r for r in reversed(rows)}.values()
    legit = sum(r["group"] == "legit" for r in kept)
    assert len(kept) >= 300 and 0.25 <= legit / len(kept) <= 0.4, (len(kept), legit)
    assert not any(sym in r["q"] for r in kept for sym in ("V1", "V2", "P1", "P2", "T1", "T2", "c1", "c2", "="))
    assert {r["key"] for r in kept} >= set(OUTPUT)


if __name__ == "__main__":
    main()
