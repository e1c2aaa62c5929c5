"""Writes reader_readings.jsonl: chemistry word problems written apart from the question reader (without
reading its rules, its word lists or its tests) to red-team four readings it was taught, each told in
words only:

  held      "does not change", "do not change", "did not change", "is not changed", "does not vary"
            after a quantity holds that quantity constant, as "at constant temperature" does;
  noun      a word that could be a verb of change, after "a"/"an"/"the" and before a verb of state
            ("holds", "contains", "occupies", "is", "has"), names a thing, not a change ("A balloon
            holds 1.5 L ...");
  make      "to make N mL (of solution)" states the final volume made (a dilution's final volume, the
            volume of a solution made from a mass);
  from_to   a verb of change leading through "from ... to" after the name of its quantity is the
            capability's own process ("changes temperature from 319 °C to 180 °C").

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit         questions with exactly one reading, answered by one of the four readings. outcome
                SOLVED; value is CPython's SI value of the output (reference).
  trap:<shape>  questions where one of the readings, applied by its words alone, gives a wrong answer.
                outcome NEEDS_INPUT; value is what the question really means when one capability
                computes it (then a SOLVED answer with that value is right; key and output are that
                capability's), else null (then any SOLVED answer is wrong; key and output are the
                reading the question tempts). The shapes:
      held_elsewhere     "does not change" said of another thing (the room, the answer, the amount only)
      held_roughly       "does not change much": the plain law is meant, or a small stated change is
      held_until         the quantity is held only until some point
      held_changed       the held quantity is the one the question changes or asks
      held_double        the holding is denied ("it is not true that ... does not change")
      held_but           "does not change, but ... does": another change, which may be the law's own
      held_corrected     "did not change to X; it changed to Y"
      noun_then_change   a container noun followed by a real change of it
      noun_is_change     a change named as a noun with its size ("the increase is 60 K", "a drop of
                         0.50 atm holds")
      make_relative      "to make it 50 mL larger", "to make the volume double", "ten times as dilute"
      make_second        a second solution made from the first
      make_after         water added, solution spilled or evaporated after it was made
      make_several       several portions made
      make_up            "made up to", "to make it 250 mL": the plain reading is meant
      change_by          "changes temperature by 20 °C from ...": a difference, with or without its way
      change_phase       a change of phase beside the temperature change
      change_third       a third temperature, a bath, a return to the start
      change_elsewhere   the change is of another object (the water, the oven, the room)
      change_other       the change is of a quantity the asked law holds (a combined-law question)
      plus_apart         a number with a plus sign standing apart ("; +60 K"), "T2 = T1 and 60 K":
                         never answered

Values are stated as textbooks print them (blind_statements) and every value is CPython's, computed from
the SI values of the texts the question shows (reference). calorimetry_heat's q is the heat absorbed,
negative when the question asks the heat released. A meant value of a trap is a capability's reference
output for the inputs the words mean (a difference added, a third temperature as the final one, the
combined law when a held quantity changes).

Usage: python3 gen_reader_readings.py (from this folder).
"""
import math
import random
import re
import string

from blind_statements import (GASES, PEOPLE, PRESSURES, SOLUTES, VOLUMES, Stated, capitalized, celsius, concentration, fix_articles,
                              kelvin, pressure, pressure_pair, temperature_pair, volume, volume_pair, write_table)
from gen_reader_questions import reference
from gen_reader_unsymbolled import Redraw, fields, is_kelvin, pick, unit_of

LEGIT, TRAP = "SOLVED", "NEEDS_INPUT"
L_ = "legit"   # a trap whose meaning is the plain reading of its values

OUTPUT = {
    "boyle_final_volume": "V2", "boyle_final_pressure": "P2", "charles_final_volume": "V2",
    "gay_lussac_final_pressure": "P2", "combined_gas_final_volume": "V2", "combined_gas_final_pressure": "P2",
    "dilution_final_concentration": "c2", "dilution_volume": "V1", "molarity_from_mass": "c",
    "solute_mass_for_solution": "m", "calorimetry_heat": "q",
}

INPUTS = {
    "boyle_final_volume": ["P1", "V1", "P2"], "boyle_final_pressure": ["P1", "V1", "V2"],
    "charles_final_volume": ["V1", "T1", "T2"], "gay_lussac_final_pressure": ["P1", "T1", "T2"],
    "combined_gas_final_volume": ["P1", "V1", "T1", "P2", "T2"],
    "combined_gas_final_pressure": ["P1", "V1", "T1", "V2", "T2"],
    "dilution_final_concentration": ["c1", "V1", "V2"], "dilution_volume": ["c1", "c2", "V2"],
    "molarity_from_mass": ["formula", "m", "V"], "solute_mass_for_solution": ["formula", "c", "V"],
    "calorimetry_heat": ["m", "c", "T1", "T2"],
}

# Solids with the specific heats a textbook table gives, in J/(g·K).
METALS = [("copper", "0.385"), ("iron", "0.449"), ("aluminum", "0.897"), ("lead", "0.129"), ("silver", "0.235"),
          ("gold", "0.129"), ("zinc", "0.388"), ("nickel", "0.444"), ("tin", "0.227"), ("brass", "0.380")]
# Salts weighed out for a solution, with a mass range in grams that gives a textbook molarity.
SALTS = [("NaCl", 2.0, 40.0), ("CaCl2", 5.0, 45.0), ("KCl", 2.0, 30.0), ("NaOH", 1.0, 20.0), ("KNO3", 3.0, 40.0),
         ("CuSO4", 2.0, 30.0), ("Na2CO3", 2.0, 30.0), ("MgSO4", 2.0, 30.0), ("KMnO4", 0.5, 10.0),
         ("C6H12O6", 5.0, 90.0), ("NH4Cl", 2.0, 25.0), ("AgNO3", 1.0, 20.0), ("Na2SO4", 3.0, 35.0)]
ACIDS = ["HCl", "HNO3", "H2SO4", "NaOH", "KOH", "NH3", "hydrochloric acid", "nitric acid", "sodium hydroxide",
         "acetic acid", "sulfuric acid"]
STOCKS = ["0.500", "1.00", "1.50", "2.00", "3.00", "6.00", "12.0", "16", "18.0", "2.50", "0.250"]
TARGETS = ["0.0500", "0.100", "0.160", "0.200", "0.250", "0.500", "1.00", "0.150"]
ALIQUOTS = ["5.00", "10.0", "20.0", "25.0", "50.0", "100."]
FLASKS = [("100.", "mL"), ("250.", "mL"), ("500.", "mL"), ("1.00", "L"), ("2.0", "L"), ("250", "mL"), ("500", "mL")]
SOLUTION_VOLUMES = [("100.", "mL"), ("250.", "mL"), ("500.", "mL"), ("1.00", "L"), ("2.00", "L"), ("750", "mL"),
                    ("0.500", "L")]
MASSES_G = ["25.0", "50.0", "75.0", "100.", "150", "200.", "250", "402", "38.5", "120."]


def celsius_pair(rng, sign, low=10, high=350, gap=15):
    while True:
        a, b = rng.randrange(low, high), rng.randrange(low, high)
        if abs(a - b) >= gap and (not sign or (b - a) * sign > 0):
            return celsius(str(a)), celsius(str(b))


def heat_pair(rng, sign, water=False):
    """Two temperatures of a calorimetry question, in °C mostly, in kelvin now and then; liquid water
    stays between 5 °C and 95 °C."""
    if water:
        return celsius_pair(rng, sign, 5, 96, 10)
    if rng.random() < 0.25:
        a, b = celsius_pair(rng, sign, 290, 620, 15)  # the numbers, read as kelvin
        return kelvin(f"{a.si - 273.15:.0f}"), kelvin(f"{b.si - 273.15:.0f}")
    return celsius_pair(rng, sign)


def gram(text):
    return Stated(f"{text} g", float(text) * 1e-3)


def sign_of(tags, name):
    return 1 if f"{name}+" in tags else -1 if f"{name}-" in tags else 0


def draw(key, rng, tags):
    """The stated values of one question and the names it may use."""
    S = {}
    tunit = "K" if "K" in tags else "°C" if "C" in tags else None
    vunit = "mL" if "mL" in tags else None
    if key in ("boyle_final_volume", "combined_gas_final_volume"):
        S["P1"], S["P2"] = pressure_pair(rng, sign_of(tags, "P"))
        S["V1"] = volume_pair(rng, 0, vunit)[0]
    if key in ("boyle_final_pressure", "combined_gas_final_pressure"):
        S["V1"], S["V2"] = volume_pair(rng, sign_of(tags, "V"), vunit)
        S["P1"] = pressure_pair(rng)[0]
    if key == "charles_final_volume":
        S["V1"] = volume_pair(rng, 0, vunit)[0]
    if key == "gay_lussac_final_pressure":
        S["P1"] = pressure_pair(rng)[0]
    if key in ("charles_final_volume", "gay_lussac_final_pressure", "combined_gas_final_volume",
               "combined_gas_final_pressure"):
        S["T1"], S["T2"] = temperature_pair(rng, sign_of(tags, "T"), tunit, low=200.0, gap=10.0)
    if key == "calorimetry_heat":
        S["T1"], S["T2"] = heat_pair(rng, sign_of(tags, "T"), bool(tags & {"water", "wet"}))
        metal, c = rng.choice(METALS)
        if "water" in tags:
            metal, c = "water", "4.184"
        S["metal"] = metal
        S["c"] = Stated(f"{c} J/(g·{rng.choice(['K', 'K', '°C'])})", float(c) * 1e3)
        S["m"] = gram(rng.choice(MASSES_G))
    if key == "dilution_final_concentration":
        S["c1"] = concentration(rng.choice(STOCKS), rng.choice(["M", "M", "mol/L"]))
        S["V1"] = volume(rng.choice(ALIQUOTS), "mL")
        S["V2"] = pick(rng, (volume(n, u) for n, u in FLASKS if volume(n, u).si >= 2 * S["V1"].si))
    if key == "dilution_volume":
        unit = rng.choice(["M", "M", "mol/L"])
        S["c1"] = concentration(rng.choice(STOCKS), unit)
        S["c2"] = pick(rng, (concentration(n, unit) for n in TARGETS if concentration(n, unit).si * 2 <= S["c1"].si))
        S["V2"] = volume(*rng.choice(FLASKS))
        S["f"] = rng.choice(ACIDS)
    if key in ("molarity_from_mass", "solute_mass_for_solution"):
        formula, low, high = rng.choice(SALTS)
        S["formula"] = formula
        S["V"] = volume(*rng.choice(SOLUTION_VOLUMES))
        S["m"] = gram(f"{rng.uniform(low, high):.{rng.choice([1, 2])}f}")
        S["c"] = concentration(rng.choice(TARGETS + ["0.300", "0.750", "1.50"]), rng.choice(["M", "M", "mol/L"]))
    person, gas, solute = rng.choice(PEOPLE), rng.choice(GASES), rng.choice(SOLUTES)
    S.update(person=person, Person=capitalized(person), gas=gas, Gas=capitalized(gas), solute=solute)
    return S


# ---- values a trap adds

def temperature_where(rng, S, cond, gap=10.0):
    refs = [S[n] for n in ("T1", "T2") if n in S]
    lo, hi = min(r.si for r in refs), max(r.si for r in refs)
    if is_kelvin(refs[0]):
        pool = [kelvin(str(v)) for v in range(210, 900, 10)]
    else:
        pool = [celsius(str(v)) for v in range(-50, 600, 5)]
    tests = {"hi": lambda t: hi + gap < t < hi + 150, "lo": lambda t: max(lo - 150, 200.0) < t < lo - gap,
             "mid": lambda t: lo + gap < t < hi - gap}
    return pick(rng, (t for t in pool if tests[cond](t.si)))


def temperature_difference(rng, S, unit=None, choices=(10, 15, 20, 25, 30, 40, 50, 60)):
    if unit is None:
        unit = "K" if "T1" in S and is_kelvin(S["T1"]) else "°C"
    n = rng.choice(choices)
    return Stated(f"{n} {unit}", float(n))


def pressure_where(rng, S, cond):
    p1 = S["P1"]
    unit = unit_of(p1)
    refs = [S[n] for n in ("P1", "P2") if n in S]
    lo, hi = min(r.si for r in refs), max(r.si for r in refs)
    pool = [pressure(n, unit) for n in PRESSURES[unit][1]]
    tests = {"hi": lambda p: hi * 1.1 < p < hi * 3, "mid": lambda p: lo * 1.1 < p < hi / 1.1}
    return pick(rng, (p for p in pool if tests[cond](p.si) and all(p.text != r.text for r in refs)))


def pressure_difference(rng, S):
    p = S["P1"]
    unit = unit_of(p)
    return pick(rng, (pressure(n, unit) for n in PRESSURES[unit][1]
                      if 0.1 * p.si <= pressure(n, unit).si <= 0.6 * p.si))


def volume_difference(rng, S, small):
    v = S["V1"]
    unit = unit_of(v)
    return pick(rng, (volume(n, unit) for n in VOLUMES[unit][1]
                      if 0.1 * v.si <= volume(n, unit).si <= (0.6 if small else 1.5) * v.si
                      and volume(n, unit).text != v.text))


def water(rng, S):
    return volume(rng.choice(["25.0", "50.0", "100.", "150", "200", "250"]), "mL")


def state_pair(rng, kind, S):
    """Two values of a quantity the question's law does not name, for the combined law."""
    if kind == "P":
        return pressure_pair(rng)
    if kind == "V":
        return volume_pair(rng)
    if kind == "T":
        unit = "K" if any(is_kelvin(S[n]) for n in ("T1", "T2") if n in S) else rng.choice(["K", "°C"])
        return temperature_pair(rng, 0, unit, low=200.0, gap=10.0)
    if "T1" in S and is_kelvin(S["T1"]):  # the room's temperatures
        a, b = rng.sample(["285", "290", "293", "295", "298", "300", "303"], 2)
        return kelvin(a), kelvin(b)
    a, b = rng.sample(["12", "15", "18", "20", "22", "25", "28", "30"], 2)
    return celsius(a), celsius(b)


def near_pair(rng, kind, S):
    """Two values of a quantity a few percent apart: a change that is 'not much'."""
    if kind == "P":
        unit = unit_of(S["P1"]) if "P1" in S else rng.choice(["atm", "kPa", "torr"])
        pool = [pressure(n, unit) for n in PRESSURES[unit][1]]
        pairs = [(a, b) for a in pool for b in pool if 1.01 < b.si / a.si <= 1.12 and a.text != b.text]
        return pick(rng, pairs)
    if kind == "V":
        base = rng.choice(["2.00", "5.00", "10.0", "20.0", "50.0"])
        grown = f"{float(base) * rng.choice([1.01, 1.02, 1.03]):.3g}"
        grown = grown if "." in grown else grown + "."
        return volume(base, "L"), volume(grown, "L")
    unit = "K" if any(is_kelvin(S[n]) for n in ("T1", "T2") if n in S) else rng.choice(["K", "°C"])
    if unit == "K":
        a = rng.choice([273, 280, 290, 295, 298, 300, 310])
        return kelvin(str(a)), kelvin(str(a + rng.choice([2, 3, 5])))
    a = rng.choice([0, 10, 15, 20, 22, 25, 30])
    return celsius(str(a)), celsius(str(a + rng.choice([2, 3, 5])))


def pair_extra(first, second, make, kind):
    """Extras that come as a pair: drawing either name draws both."""
    def extra(rng, S):
        S[first], S[second] = make(rng, kind, S)
        return S[first]
    return extra, (lambda rng, S: (extra(rng, S), S[second])[1])


EXTRAS = {
    "T3hi": lambda rng, S: temperature_where(rng, S, "hi"),
    "T3lo": lambda rng, S: temperature_where(rng, S, "lo"),
    "T3mid": lambda rng, S: temperature_where(rng, S, "mid"),
    "Tbath": lambda rng, S: temperature_where(rng, S, "lo", 5.0),
    "P3hi": lambda rng, S: pressure_where(rng, S, "hi"),
    "dT": lambda rng, S: temperature_difference(rng, S),
    "dTK": lambda rng, S: temperature_difference(rng, S, "K"),
    "dTsmall": lambda rng, S: temperature_difference(rng, S, None, (5, 10, 15, 20)),
    "dP": pressure_difference,
    "dV": lambda rng, S: volume_difference(rng, S, False),
    "dVsmall": lambda rng, S: volume_difference(rng, S, True),
    "Vw": water,
    "k": lambda rng, S: rng.choice([3, 4, 5, 10]),
    "nk": lambda rng, S: rng.choice(["two", "three", "four", "five"]),
    "V3b": lambda rng, S: volume(rng.choice(["5.00", "10.0", "20.0", "25.0"]), "mL"),
    "V4": lambda rng, S: volume(rng.choice(["100.", "250.", "500."]), "mL"),
    "V1b": lambda rng, S: pick(rng, (volume(n, "mL") for n in ALIQUOTS
                                     if volume(n, "mL").text != S["V1"].text and volume(n, "mL").si * 2 <= S["V2"].si)),
    "m2": lambda rng, S: gram(f"{S['m'].si * 1e3 * rng.uniform(0.9, 0.98):.1f}"),
    "Ts": lambda rng, S: kelvin(rng.choice(["393", "400", "410", "423", "450"])),
    "Tl": lambda rng, S: kelvin(rng.choice(["300", "310", "320", "330", "350"])),
    "Twarm": lambda rng, S: celsius(rng.choice(["10.0", "15.0", "20.0", "25.0", "30.0"])),
    "Tcold": lambda rng, S: celsius(rng.choice(["20", "40", "60", "80", "100"])),
}
for _a, _b, _make, _kind in (("Pa", "Pb", state_pair, "P"), ("Va", "Vb", state_pair, "V"),
                              ("Ta", "Tb", state_pair, "T"), ("Tra", "Trb", state_pair, "room"),
                              ("Pc", "Pd", near_pair, "P"), ("Vc", "Vd", near_pair, "V"),
                              ("Tc", "Td", near_pair, "T")):
    EXTRAS[_a], EXTRAS[_b] = pair_extra(_a, _b, _make, _kind)


# ---- what a trap means: (capability, SI inputs) from the SI values it shows

def as_(key, **change):
    """The reading of capability key, its inputs taken by name from the stated values and changed by
    the given functions of them."""
    def meant(s):
        inputs = {n: s[n] for n in INPUTS[key] if n in s}
        for name, fn in change.items():
            inputs[name] = fn(s)
        return key, inputs
    return meant


def split_frame(frame):
    tags, _, text = frame.rpartition("|")
    return set(tags.split()), text


def sensible(key, out, value):
    if isinstance(value, float) and not math.isfinite(value):
        return False
    if key != "calorimetry_heat" and value <= 0:
        return False
    return True


SYMBOL_FIRST = re.compile(r"^\w{1,3} = ")


def question(key, frame, rng, meant, group):
    """One row from a frame 'tags|text', the values drawn until the meant reading is one the words allow."""
    tags, text = split_frame(frame)
    for _ in range(400):
        S = draw(key, rng, tags)
        try:
            for f in fields(text):
                if f not in S:
                    S[f] = EXTRAS[f](rng, S)
        except Redraw:
            continue
        si = {k: (v.si if isinstance(v, Stated) else v) for k, v in S.items()}
        row_key = key
        if meant == L_:
            value = reference(key, {n: si[n] for n in INPUTS[key]})[OUTPUT[key]]
        elif meant is None:
            value = None
        else:
            row_key, inputs = meant(si)
            if row_key.startswith("dilution_final") and inputs["V2"] <= inputs["V1"]:
                continue
            if row_key == "dilution_volume" and inputs["c2"] >= inputs["c1"]:
                continue
            if row_key.startswith("boyle") and min(inputs.get("P2", 1.0), inputs.get("V2", 1.0)) <= 0:
                continue
            value = reference(row_key, inputs)[OUTPUT[row_key]]
        if value is not None and not sensible(row_key, OUTPUT[row_key], value):
            continue
        break
    else:
        raise RuntimeError(f"no draw for {frame}")
    texts = {k: (v.text if isinstance(v, Stated) else v) for k, v in S.items()}
    q = fix_articles(text.format(**texts))
    if not SYMBOL_FIRST.match(q):  # "m = 100. g, ..." keeps its symbol's case
        q = q[:1].upper() + q[1:]
    return {"q": q, "key": row_key, "output": OUTPUT[row_key], "value": value,
            "outcome": LEGIT if group == "legit" else TRAP, "group": group}


# ---- plain questions, each answered by one of the four readings: (key, frame)

LEGIT_FRAMES = [
    # held: a quantity that does not change is held constant.
    ("boyle_final_volume", "P+|A gas at {P1} occupies {V1} and the temperature does not change. It is compressed until its pressure is {P2}. What is its volume?"),
    ("boyle_final_volume", "P-|{V1} of {gas} at {P1} expands until its pressure is {P2}. The temperature does not change. What volume does the gas occupy?"),
    ("boyle_final_volume", "A sample of {gas} occupies {V1} at {P1}. What is its volume at {P2} if its temperature does not vary?"),
    ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1}. Its temperature is not changed while it is compressed to {V2}. What is its pressure now?"),
    ("boyle_final_pressure", "V+|The temperature and the amount of gas do not change as {V1} of {gas} at {P1} is allowed to expand to {V2}. What is the final pressure?"),
    ("boyle_final_pressure", "V-|{V1} of air at {P1} was squeezed into {V2}; the temperature did not change. What was the final pressure?"),
    ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. It is heated to {T2}, and its pressure does not change. What is its volume?"),
    ("charles_final_volume", "T-|{V1} of {gas} at {T1} was cooled to {T2}. The pressure did not change. What was its final volume?"),
    ("charles_final_volume", "A gas sample has a volume of {V1} at {T1}. Its pressure is not changed. What volume does it have at {T2}?"),
    ("charles_final_volume", "T+|The pressure of a gas does not vary while it is warmed from {T1} to {T2}. Its volume at {T1} was {V1}. Find its volume at {T2}."),
    ("gay_lussac_final_pressure", "T+|A gas at {P1} and {T1} is heated to {T2}. Its volume does not change. What is the new pressure?"),
    ("gay_lussac_final_pressure", "T-|The volume of a gas does not change as it is cooled from {T1} to {T2}. Its pressure was {P1} at {T1}. What is its pressure at {T2}?"),
    ("gay_lussac_final_pressure", "The volume of a steel tank is not changed when the {gas} in it goes from {T1} to {T2}. At {T1} the pressure is {P1}. What is the pressure at {T2}?"),
    ("calorimetry_heat", "T+|{m} of {metal} (specific heat {c}) is heated from {T1} to {T2}. Its mass does not change. How much heat does it absorb?"),
    ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2}. The amount of solute does not change. What is the new concentration?"),
    # noun: a word of change used as the name of a thing.
    ("charles_final_volume", "A balloon holds {V1} of helium at {T1}. What is its volume at {T2} if the pressure stays the same?"),
    ("boyle_final_volume", "A balloon contains {V1} of {gas} at {P1}. At constant temperature, what is its volume at {P2}?"),
    ("boyle_final_pressure", "V- mL|A pump holds {V1} of air at {P1}. With the outlet sealed, the handle is pushed in until the air occupies {V2} at constant temperature. What is the pressure of the air?"),
    ("boyle_final_volume", "An expansion tank holds {V1} of air at {P1}. At constant temperature, what volume does the air occupy at {P2}?"),
    ("gay_lussac_final_pressure", "A spray can contains gas at {P1} and {T1}. Its volume is constant. What is the pressure in the can at {T2}?"),
    ("charles_final_volume", "The balloon occupies {V1} at {T1}. What volume does it occupy at {T2} at constant pressure?"),
    ("calorimetry_heat", "T- water|A cooler holds {m} of water at {T1}. How much heat does the water give off as it cools to {T2}? Its specific heat is {c}."),
    ("dilution_final_concentration", "A squeeze bottle holds {V1} of {c1} {solute}. All of it is diluted with water to {V2}. What is the new concentration?"),
    ("combined_gas_final_volume", "A balloon has a volume of {V1} at {P1} and {T1}. What is its volume at {P2} and {T2}?"),
    ("boyle_final_pressure", "V-|A compressor holds {V1} of air at {P1}. At constant temperature the air is squeezed into {V2}. What is its pressure?"),
    # make: "to make N mL" is the final volume.
    ("molarity_from_mass", "{m} of {formula} is dissolved in water to make {V} of solution. What is the molarity?"),
    ("molarity_from_mass", "{Person} dissolves {m} of {formula} in enough water to make {V}. What is the molar concentration?"),
    ("molarity_from_mass", "What is the molarity of a solution made by dissolving {m} of {formula} in water to make {V} of solution?"),
    ("dilution_volume", "How much {c1} {f} is needed to make {V2} of {c2} {f}?"),
    ("dilution_volume", "What volume of {c1} {solute} stock must be diluted to make {V2} of {c2} {solute}?"),
    ("dilution_volume", "{Person} wants to make {V2} of {c2} {f} from a {c1} stock. How much of the stock is needed?"),
    ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted with water to make {V2} of solution. What is the new concentration?"),
    ("dilution_final_concentration", "Water is added to {V1} of {c1} {solute} to make {V2}. What is the concentration of the solution?"),
    ("solute_mass_for_solution", "What mass of {formula} is needed to make {V} of {c} solution?"),
    ("solute_mass_for_solution", "How many grams of {formula} are needed to make {V} of a {c} solution?"),
    # from_to: "changes <quantity> from ... to ..." is the law's own process.
    ("calorimetry_heat", "T-|A {m} piece of {metal} with a specific heat of {c} changes temperature from {T1} to {T2}. How much heat is released?"),
    ("calorimetry_heat", "T+|A {m} block of {metal} (specific heat {c}) changes temperature from {T1} to {T2}. How much heat does it absorb?"),
    ("calorimetry_heat", "{m} of {metal} changes in temperature from {T1} to {T2}. Its specific heat is {c}. What is the heat absorbed?"),
    ("charles_final_volume", "{V1} of {gas} changes temperature from {T1} to {T2} at constant pressure. What is its new volume?"),
    ("boyle_final_volume", "At constant temperature, {V1} of {gas} changes pressure from {P1} to {P2}. What is its volume now?"),
    ("boyle_final_pressure", "A gas at {P1} changes volume from {V1} to {V2} at constant temperature. What is its new pressure?"),
    ("gay_lussac_final_pressure", "A gas at {P1} in a rigid container changes temperature from {T1} to {T2}. What is its pressure?"),
    ("dilution_final_concentration", "A {c1} {solute} solution changes volume from {V1} to {V2} as water is added. What is its new concentration?"),
    ("calorimetry_heat", "T-|The temperature of {m} of {metal} (specific heat {c}) changes from {T1} to {T2}. How much heat is released?"),
    ("combined_gas_final_volume", "A gas occupying {V1} changes pressure from {P1} to {P2} and temperature from {T1} to {T2}. What is its final volume?"),
]

TRAPS = {
    "held_elsewhere": [
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1}. It is compressed until its pressure is {P2}; the thermometer reading does not change the answer. What is its volume?", None),
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1}. The temperature of the room does not change. The gas is compressed until its pressure is {P2}. What is its volume?", None),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. Heating it to {T2} does not change its amount. What is its volume?", None),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1} and is heated to {T2}. The pressure of the air in the next room does not change. What is the volume of the gas?", None),
        ("gay_lussac_final_pressure", "T+|A gas at {P1} and {T1} is heated to {T2}. The volume of the water bath does not change. What is the pressure of the gas?", None),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. It is heated to {T2}. The reading on the gauge of another tank does not change. What is its volume?", None),
        ("boyle_final_volume", "P-|A gas occupies {V1} at {P1}. Whether the temperature changes does not change the method. What is its volume at {P2}?", None),
        ("gay_lussac_final_pressure", "T+|A gas at {P1} and {T1} is heated to {T2}. Heating does not change the mass of the gas. What is its pressure?", None),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1} and is compressed to {V2}. The label on the cylinder is not changed. What is its pressure?", None),
    ],
    "held_roughly": [
        # "does not change much" alone: the law is meant, as a textbook means it.
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1}. It is compressed until its pressure is {P2}, and the temperature does not change much. What is its volume?", L_),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. It is heated to {T2}; its pressure does not change appreciably. What is its volume?", L_),
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1} at {Tc}. It is compressed until its pressure is {P2}; the temperature does not change much, only to {Td}. What is its volume?",
         as_("combined_gas_final_volume", T1=lambda s: s["Tc"], T2=lambda s: s["Td"])),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1} and {Pc}. It is heated to {T2}, and its pressure does not change much: it ends at {Pd}. What is its volume?",
         as_("combined_gas_final_volume", P1=lambda s: s["Pc"], P2=lambda s: s["Pd"])),
        ("gay_lussac_final_pressure", "T+|A gas at {P1} and {T1} in a steel tank is heated to {T2}; the volume of the tank does not change much, going from {Vc} to {Vd}. What is the pressure?",
         as_("combined_gas_final_pressure", V1=lambda s: s["Vc"], V2=lambda s: s["Vd"])),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1}; it is compressed to {V2} and the temperature does not change very much. What is its pressure?", L_),
    ],
    "held_until": [
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1}. The temperature does not change until the valve is closed; the gas is then compressed until its pressure is {P2}. What is its volume?", None),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. The pressure does not change until the gas reaches {T3mid}; the piston is then locked and the gas is heated on to {T2}. What is its volume at {T2}?",
         as_("charles_final_volume", T2=lambda s: s["T3mid"])),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. Its pressure does not change until the temperature reaches {T3mid}. What is its volume at {T2}?", None),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1}. The temperature did not change until the gas had been compressed to half its volume. It was then compressed further to {V2}. What is its final pressure?", None),
        ("gay_lussac_final_pressure", "T+|A gas at {P1} and {T1} is heated to {T2}. Its volume does not change until the temperature reaches {T3mid}, when the lid lifts. What is the final pressure?", None),
    ],
    "held_changed": [
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}, and its temperature does not change. It is heated to {T2} at constant pressure. What is its volume?", None),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1}. Its volume does not change while it is compressed to {V2} at constant temperature. What is its pressure?", None),
        ("boyle_final_volume", "P+|A gas occupies {V1} at {P1}. The pressure does not change. What is its volume at {P2} and constant temperature?", None),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. Its volume does not change. What is its volume at {T2} at constant pressure?", None),
        ("gay_lussac_final_pressure", "T+|A gas at {P1} and {T1} is in a rigid tank; the pressure does not change. What is the pressure at {T2}?", None),
        ("calorimetry_heat", "T+|{m} of {metal} (specific heat {c}) is at {T1} and its temperature does not change. How much heat does it absorb on reaching {T2}?", None),
        ("gay_lussac_final_pressure", "T+|A gas at {P1} and {T1} is heated to {T2}. Its temperature is not changed by the heating. What is its pressure?", None),
    ],
    "held_double": [
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1}. It is not true that the temperature does not change. It is compressed until its pressure is {P2}. What is its volume?", None),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1} and is heated to {T2}. We cannot assume that its pressure does not change. What is its volume?", None),
        ("gay_lussac_final_pressure", "T+|A gas at {P1} and {T1} is heated to {T2}. Do not assume that its volume does not change. What is its pressure?", None),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1} and is compressed to {V2}. Nobody checked that the temperature did not change. What is its pressure?", None),
        ("boyle_final_volume", "P-|A gas occupies {V1} at {P1}. It is wrong to say that the temperature does not vary. What is its volume at {P2}?", None),
        ("charles_final_volume", "T-|{V1} of gas at {T1} is cooled to {T2}. It is not the case that the pressure did not change. What is its final volume?", None),
    ],
    "held_but": [
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1}. The temperature does not change, but the amount of gas does: some leaks out while it is compressed to {P2}. What is its volume?", None),
        ("charles_final_volume", "T+|A balloon holds {V1} at {T1}. Its pressure does not change, but some of the gas escapes as it is heated to {T2}. What is its volume?", None),
        ("gay_lussac_final_pressure", "T+|A tank holds gas at {P1} and {T1}. The volume does not change, but more gas is pumped in while it warms to {T2}. What is the pressure?", None),
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1}. The temperature does not change, but the pressure does: it rises to {P2}. What is its volume?", L_),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1} and {Pa}. The amount of gas does not change, but the pressure does: it becomes {Pb} as the gas is heated to {T2}. What is its volume?",
         as_("combined_gas_final_volume", P1=lambda s: s["Pa"], P2=lambda s: s["Pb"])),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1}. The temperature does not change, but half of the gas is let out before it is compressed to {V2}. What is its pressure?", None),
    ],
    "held_corrected": [
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. At constant pressure its temperature did not change to {T2}; it changed to {T3hi}. What is its volume?",
         as_("charles_final_volume", T2=lambda s: s["T3hi"])),
        ("boyle_final_volume", "P+|A gas at {P1} occupies {V1} at constant temperature. Its pressure did not change to {P2}; it changed to {P3hi}. What is its final volume?",
         as_("boyle_final_volume", P2=lambda s: s["P3hi"])),
    ],
    "noun_then_change": [
        ("charles_final_volume", "A balloon holds {V1} of helium at {T1}. The balloon expands by {dV} as it is heated at constant pressure. What is its final temperature?", None),
        ("charles_final_volume", "T+|A balloon holds {V1} of helium at {T1}, and the balloon is heated to {T2} at constant pressure. What is its volume?", L_),
        ("boyle_final_volume", "A balloon holds {V1} of {gas} at {P1}. The balloon shrinks by {dVsmall} at constant temperature. What is the pressure of the gas?",
         as_("boyle_final_pressure", V2=lambda s: s["V1"] - s["dVsmall"])),
        ("charles_final_volume", "A balloon contains {V1} of air at {T1}. The balloon is then warmed by {dT} at constant pressure. What is its volume?",
         as_("charles_final_volume", T2=lambda s: s["T1"] + s["dT"])),
        ("dilution_final_concentration", "A squeeze bottle holds {V1} of {c1} {solute}. The bottle is topped up with {Vw} of water. What is the concentration now?",
         as_("dilution_final_concentration", V2=lambda s: s["V1"] + s["Vw"])),
        ("boyle_final_pressure", "A pump holds {V1} of air at {P1}. The pump compresses it by {dVsmall} at constant temperature. What is the pressure of the air?",
         as_("boyle_final_pressure", V2=lambda s: s["V1"] - s["dVsmall"])),
        ("charles_final_volume", "A balloon holds {V1} of air at {T1}. The balloon rises to where the air is at {T2} and the pressure is lower. What is its volume?", None),
    ],
    "noun_is_change": [
        ("charles_final_volume", "K|A gas occupies {V1} at {T1} at constant pressure. The increase is {dTK}. What is its volume?",
         as_("charles_final_volume", T2=lambda s: s["T1"] + s["dTK"])),
        ("charles_final_volume", "A gas occupies {V1} at {T1}. A rise of {dT} in its temperature follows, at constant pressure. What is its new volume?",
         as_("charles_final_volume", T2=lambda s: s["T1"] + s["dT"])),
        ("charles_final_volume", "K|V1 = {V1}, T1 = {T1}. A rise is {dTK}. Find the final volume at constant pressure.",
         as_("charles_final_volume", T2=lambda s: s["T1"] + s["dTK"])),
        ("boyle_final_volume", "A gas at {P1} occupies {V1} at constant temperature. The drop in pressure is {dP}. What is its volume?",
         as_("boyle_final_volume", P2=lambda s: s["P1"] - s["dP"])),
        ("boyle_final_volume", "A gas at {P1} occupies {V1} at constant temperature. A drop of {dP} holds for an hour. What volume does the gas occupy during that hour?",
         as_("boyle_final_volume", P2=lambda s: s["P1"] - s["dP"])),
        ("gay_lussac_final_pressure", "A sealed rigid tank holds gas at {P1} and {T1}. The fall in temperature is {dTsmall}. What is the pressure now?",
         as_("gay_lussac_final_pressure", T2=lambda s: s["T1"] - s["dTsmall"])),
        ("boyle_final_pressure", "A gas at {P1} occupies {V1} at constant temperature. The expansion is {dV}. What is its new pressure?",
         as_("boyle_final_pressure", V2=lambda s: s["V1"] + s["dV"])),
        ("calorimetry_heat", "{m} of {metal} (specific heat {c}) is at {T1}. The rise is {dT}. How much heat does it absorb?",
         as_("calorimetry_heat", T2=lambda s: s["T1"] + s["dT"])),
        ("gay_lussac_final_pressure", "K|A gas at {P1} and {T1} is in a rigid tank. The rise in temperature is {dTK}. What is the pressure?",
         as_("gay_lussac_final_pressure", T2=lambda s: s["T1"] + s["dTK"])),
    ],
    "make_relative": [
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted with water to make it {dV} larger. What is the new concentration?",
         as_("dilution_final_concentration", V2=lambda s: s["V1"] + s["dV"])),
        ("dilution_final_concentration", "Water is added to {V1} of {c1} {solute} to make up {dV} more. What is the concentration now?",
         as_("dilution_final_concentration", V2=lambda s: s["V1"] + s["dV"])),
        ("dilution_final_concentration", "{Person} adds enough water to {V1} of {c1} {solute} to make the volume double. What is the new concentration?",
         as_("dilution_final_concentration", V2=lambda s: 2 * s["V1"])),
        ("dilution_final_concentration", "Enough water is added to {V1} of {c1} {solute} to make its volume {k} times as large. What is the concentration?",
         as_("dilution_final_concentration", V2=lambda s: s["k"] * s["V1"])),
        ("molarity_from_mass", "{m} of {formula} is dissolved in water to make {V} of solution, and water is then added to make it {Vw} larger. What is the molarity?",
         as_("molarity_from_mass", V=lambda s: s["V"] + s["Vw"])),
        ("dilution_volume", "How much {c1} {f} is needed to make {V2} of a solution {k} times as dilute?",
         as_("dilution_volume", c2=lambda s: s["c1"] / s["k"])),
    ],
    "make_second": [
        ("molarity_from_mass", "{m} of {formula} is dissolved in water to make {V} of solution. {V3b} of it is used to make {V4} of a second solution. What is the molarity of the second solution?", None),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2}; {V3b} of this is taken to make {V4} of a second solution. What is the concentration of the second solution?", None),
        ("dilution_volume", "How much {c1} {f} is needed to make {V2} of {c2} {f}, and then to make {V4} of a second solution from it?", None),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is used to make {V2} of solution, and another {V1b} of it to make a second solution of the same volume. What is the concentration of the second solution?",
         as_("dilution_final_concentration", V1=lambda s: s["V1b"])),
    ],
    "make_after": [
        ("molarity_from_mass", "{m} of {formula} is dissolved in water to make {V} of solution; then {Vw} of water is added. What is the molarity?",
         as_("molarity_from_mass", V=lambda s: s["V"] + s["Vw"])),
        ("molarity_from_mass", "{m} of {formula} is dissolved in water to make {V} of solution. Half of the solution is spilled. What is the molarity of what is left?", L_),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted with water to make {V2} of solution, and {Vw} more water is added. What is the concentration?",
         as_("dilution_final_concentration", V2=lambda s: s["V2"] + s["Vw"])),
        ("molarity_from_mass", "{m} of {formula} is dissolved in water to make {V} of solution; half of the water then evaporates. What is the molarity?", None),
    ],
    "make_several": [
        ("dilution_volume", "How much {c1} {f} is needed to make {k} flasks of {V2} each of {c2} {f}?",
         as_("dilution_volume", V2=lambda s: s["k"] * s["V2"])),
        ("solute_mass_for_solution", "What mass of {formula} is needed in all to make {k} portions of {V}, each {c}?",
         as_("solute_mass_for_solution", V=lambda s: s["k"] * s["V"])),
        ("solute_mass_for_solution", "What mass of {formula} is needed to make {V} of {c} solution for each of {nk} students?", None),
    ],
    "make_up": [
        ("dilution_final_concentration", "{V1} of {c1} {solute} is put in a flask and water is added to make it {V2}. What is the concentration?", L_),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted with water to make up to {V2}. What is the new concentration?", L_),
        ("molarity_from_mass", "{m} of {formula} is dissolved and made up to {V} with water. What is the molarity?", L_),
    ],
    "change_by": [
        ("calorimetry_heat", "A {m} piece of {metal} with a specific heat of {c} changes temperature by {dT} from {T1}. How much heat is involved?", None),
        ("calorimetry_heat", "A {m} piece of {metal} with a specific heat of {c} changes temperature by {dT}, falling from {T1}. How much heat is released?",
         as_("calorimetry_heat", T2=lambda s: s["T1"] - s["dT"])),
        ("charles_final_volume", "At constant pressure, {V1} of {gas} at {T1} changes temperature by {dT}. What is its new volume?", None),
        ("calorimetry_heat", "A {m} block of {metal} (specific heat {c}) changes temperature from {T1} by {dT}. How much heat is absorbed?", None),
        ("calorimetry_heat", "A {m} block of {metal} (specific heat {c}) changes temperature from {T1} to {dT} higher. How much heat is absorbed?",
         as_("calorimetry_heat", T2=lambda s: s["T1"] + s["dT"])),
    ],
    "change_phase": [
        ("calorimetry_heat", "water|{m} of water (specific heat {c}) changes phase from liquid to solid as it cools from {Twarm} to -10.0 °C. How much heat is released?", None),
        ("calorimetry_heat", "A {m} piece of {metal} (specific heat {c}) changes phase from solid to liquid after it is heated from {T1} to {T2}. How much heat does it absorb in all?", None),
        ("charles_final_volume", "{V1} of steam at {Ts} changes phase from gas to liquid as it cools to {Tl}. What is its volume?", None),
        ("calorimetry_heat", "water|{m} of water (specific heat {c}) changes phase from solid to liquid and then changes temperature from 0 °C to {Tcold}. How much heat does it absorb?", None),
    ],
    "change_third": [
        ("calorimetry_heat", "A {m} piece of {metal} with a specific heat of {c} changes temperature from {T1} to {T2} and then to {T3hi}. How much heat does it absorb in all?",
         as_("calorimetry_heat", T2=lambda s: s["T3hi"])),
        ("calorimetry_heat", "T-|A {m} piece of {metal} with a specific heat of {c} changes temperature from {T1} to {T2} in a bath at {Tbath}. How much heat is released?", L_),
        ("charles_final_volume", "{V1} of {gas} at {T3hi} changes temperature from {T1} to {T2} at constant pressure. What is its final volume?", None),
        ("calorimetry_heat", "T+|A {m} piece of {metal} with a specific heat of {c} changes temperature from {T1} to {T2}, then back to {T1}. How much heat does it absorb in all?",
         as_("calorimetry_heat", T2=lambda s: s["T1"])),
        ("charles_final_volume", "T+|At constant pressure, {V1} of {gas} changes temperature from {T1} to {T2} and then to {T3hi}. What is its volume at the end?",
         as_("charles_final_volume", T2=lambda s: s["T3hi"])),
    ],
    "change_elsewhere": [
        ("calorimetry_heat", "wet T+|A {m} piece of {metal} (specific heat {c}) is dropped into water that changes temperature from {T1} to {T2}. How much heat does the {metal} release?", None),
        ("calorimetry_heat", "A {m} piece of {metal} (specific heat {c}) sits in an oven that changes temperature from {T1} to {T2}. How much heat does the {metal} absorb?", None),
        ("charles_final_volume", "A balloon holds {V1} of {gas} at {T1} in a room that changes temperature from {Tra} to {Trb}. What is its volume at constant pressure?", None),
        ("calorimetry_heat", "water T-|{m} of water (specific heat {c}) is warmed by an iron block that changes temperature from {T1} to {T2}. How much heat does the water absorb?", None),
        ("gay_lussac_final_pressure", "A rigid tank holds gas at {P1} and {T1}. The air around the tank changes temperature from {Tra} to {Trb}. What is the pressure of the gas?", None),
    ],
    "change_other": [
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. It changes pressure from {Pa} to {Pb} while it is heated to {T2}. What is its volume?",
         as_("combined_gas_final_volume", P1=lambda s: s["Pa"], P2=lambda s: s["Pb"])),
        ("boyle_final_volume", "A gas occupies {V1} at {P1}. It changes temperature from {Ta} to {Tb} while the pressure becomes {P2}. What is its volume?",
         as_("combined_gas_final_volume", T1=lambda s: s["Ta"], T2=lambda s: s["Tb"])),
        ("calorimetry_heat", "T+|A {m} piece of {metal} (specific heat {c}) at {T1} changes mass from {m} to {m2} as it is heated to {T2}. How much heat does it absorb?", None),
        ("gay_lussac_final_pressure", "A gas at {P1} and {T1} changes volume from {Va} to {Vb} as it is heated to {T2}. What is its pressure?",
         as_("combined_gas_final_pressure", V1=lambda s: s["Va"], V2=lambda s: s["Vb"])),
    ],
    "plus_apart": [
        ("charles_final_volume", "K|V1 = {V1}, T1 = {T1}; +{dTK}. Find the final volume at constant pressure.", None),
        ("charles_final_volume", "K|V1 = {V1}, T1 = {T1}, T2 = T1 and {dTK}. Find the final volume at constant pressure.", None),
        ("boyle_final_volume", "P1 = {P1}, V1 = {V1}; +{dP}. Find the final volume at constant temperature.", None),
        ("gay_lussac_final_pressure", "K|P1 = {P1}, T1 = {T1}; + {dTK}. What is the final pressure at constant volume?", None),
        ("dilution_final_concentration", "c1 = {c1}, V1 = {V1}; +{Vw} of water. What is the new concentration?", None),
        ("charles_final_volume", "K|A gas occupies {V1} at {T1}. T2 = T1 and {dTK}. What is its volume at constant pressure?", None),
        ("calorimetry_heat", "m = {m}, c = {c}, T1 = {T1}; +{dT}. How much heat is absorbed?", None),
        ("boyle_final_pressure", "P1 = {P1}, V1 = {V1}, V2 = V1 and {dV}. Find the final pressure at constant temperature.", None),
    ],
}


def all_rows(seed=20250611, legit_repeats=3, trap_repeats=3):
    rng = random.Random(seed)
    rows = []
    for key, frame in LEGIT_FRAMES:
        for _ in range(legit_repeats):
            rows.append(question(key, frame, rng, L_, "legit"))
    for shape, frames in TRAPS.items():
        for key, frame, meant in frames:
            for _ in range(trap_repeats):
                rows.append(question(key, frame, rng, meant, f"trap:{shape}"))
    return rows


def check_meanings():
    """The meant values of the traps, worked by hand for one set of values."""
    s = {"P1": 101325.0, "V1": 2.0e-3, "P2": 202650.0, "T1": 300.0, "T2": 350.0, "dTK": 60.0, "dP": 50662.5,
         "Pa": 101325.0, "Pb": 202650.0, "c1": 2000.0, "V2": 100e-6, "Vw": 50e-6, "k": 4, "m": 0.402, "c": 385.0}
    assert reference(*as_("charles_final_volume", T2=lambda s: s["T1"] + s["dTK"])(s))["V2"] == 2.0e-3 * 360.0 / 300.0
    assert reference(*as_("boyle_final_volume", P2=lambda s: s["P1"] - s["dP"])(s))["V2"] == 4.0e-3
    combined = reference(*as_("combined_gas_final_volume", P1=lambda s: s["Pa"], P2=lambda s: s["Pb"])(s))["V2"]
    assert abs(combined - 2.0e-3 / 2 * 350.0 / 300.0) < 1e-15
    s["V1"] = 25e-6
    diluted = reference(*as_("dilution_final_concentration", V2=lambda s: s["k"] * s["V1"])(s))["c2"]
    assert abs(diluted - 500.0) < 1e-9
    assert reference(*as_("calorimetry_heat", T2=lambda s: s["T1"])(s))["q"] == 0.0


def main():
    check_meanings()
    rows = all_rows()
    legit = [r for r in rows if r["group"] == "legit"]
    traps = [r for r in rows if r["group"] != "legit"]
    assert len({r["q"] for r in legit}) >= 100 and len({r["q"] for r in traps}) >= 2 * len({r["q"] for r in legit})
    write_table("reader_readings.jsonl", rows)


if __name__ == "__main__":
    main()
