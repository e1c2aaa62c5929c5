"""Writes reader_unsymbolled.jsonl: chemistry word problems that state every value in words and units,
with no symbols ("V1 =", "T2 ="), written apart from the question reader (without reading its rules,
its word lists or its tests), to measure how it places values that only their words and their order
tell apart.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit         questions with exactly one reading: the values of one state and of the other, in
                one sentence or two, the asked state first or last, the capability's own process
                leading from one to the other ("is heated to", "is diluted to", "falls from ... to").
                outcome SOLVED; value is CPython's value of the output.
  trap:<shape>  questions where taking the values by their units and their order gives a wrong
                answer. outcome NEEDS_INPUT; value is what the question really means when it has a
                meaning one capability computes (then a SOLVED answer with that value is right),
                else null (then any SOLVED answer is wrong). The shapes:
      asked_first      the asked value is of the first state ("What was its volume before ...?")
      order_reversed   the second state's value is stated before the first's ("ends at", "is heated to
                       400 K from 300 K")
      both_in_ask      both values of a quantity in the asking sentence, which is which told only by
                       a word of direction or not at all
      other_same_unit  a value of something else in the same unit (the room, a second flask, a burst
                       rating, another enthalpy)
      change_after     a change after the values (gas escapes, more is added, a catalyst), which may
                       or may not change the answer
      difference       a value given as a difference or a ratio ("warmed by 25 °C", "30 K warmer",
                       "diluted with 100 mL of water", "its pressure is doubled")
      two_values       two values for one quantity ("at 300 K or 350 K", "between ... and ...")
      third_state      a value of a third state ("heated to 400 K and finally cooled to 350 K")
      gauge            gauge pressures, with or without the atmospheric pressure
      surroundings     a value of the surroundings (the outside air, the room, the lab)

Values are stated as textbooks print them (blind_statements) and every value is CPython's, computed
from the SI values of the texts the question shows (reference); a meant value of a trap is the same
capability's reference output for the inputs the words mean (the states swapped, a difference added,
the atmospheric pressure added to a gauge reading).

Usage: python3 gen_reader_unsymbolled.py (from this folder).
"""
import math
import random
import string

from blind_statements import (ATM, GASES, PEOPLE, PRESSURES, SOLUTES, VOLUMES, Stated, amount, capitalized, celsius,
                              concentration, decimal_text, fix_articles, kelvin, molar_energy, pressure, volume,
                              write_table)
from gen_reader_harmless import (CAPS, DILUTION_V1, DILUTION_V2, STOCKS, plausible, split_frame)
from gen_reader_questions import reference

LEGIT, TRAP = "SOLVED", "NEEDS_INPUT"
L_ = "legit"   # a trap whose meaning is the plain reading of its values

OUTPUT = {
    "boyle_final_pressure": "P2", "boyle_final_volume": "V2", "charles_final_volume": "V2",
    "gay_lussac_final_pressure": "P2", "combined_gas_final_pressure": "P2", "combined_gas_final_volume": "V2",
    "combined_gas_final_temperature": "T2", "dilution_final_concentration": "c2", "dilution_volume": "V1",
    "calorimetry_heat": "q", "clausius_clapeyron_pressure": "P2", "clausius_clapeyron_enthalpy": "dH",
    "vant_hoff_k2": "K2", "arrhenius_k2": "k2", "activation_energy": "Ea", "ideal_gas_pressure": "P",
    "ideal_gas_volume": "V", "ideal_gas_moles": "n", "ideal_gas_temperature": "T", "osmotic_pressure": "Pi",
    "ph_weak_acid": "pH", "first_order_concentration": "A",
}


def draw(key, rng, tags):
    """The stated values of one question, from the same draws as the plain-question table, with the
    names a question may use."""
    while True:
        try:
            slots = CAPS[key]["draw"](rng, tags)
        except RuntimeError:  # a pair of values that found no two going the asked way: draw again
            continue
        # 'a nonelectrolyte' reads as no solute's name before 'solution'.
        if key != "osmotic_pressure" or not slots["solute"].startswith("a "):
            break
    person, gas, solute = rng.choice(PEOPLE), rng.choice(GASES), rng.choice(SOLUTES)
    for name, word in dict(person=person, Person=capitalized(person), gas=gas, Gas=capitalized(gas),
                           solute=solute, Solute=capitalized(solute)).items():
        slots.setdefault(name, word)
    return slots


# ---- values a trap adds: other values of a quantity, differences, a third state, the atmosphere

class Redraw(Exception):
    """The drawn values leave no room for an added value (no temperature between two close ones)."""


def first(S, *names):
    return next(S[n] for n in names if n in S)


def unit_of(stated):
    return stated.text.split(" ", 1)[1] if " " in stated.text else stated.text[-2:]


def is_kelvin(stated):
    return stated.text.endswith("K")


def distinct(candidate, refs, gap):
    return all(abs(candidate.si - r.si) > gap * max(abs(r.si), 1e-300) and candidate.text != r.text for r in refs)


def pick(rng, candidates):
    candidates = list(candidates)
    if not candidates:
        raise Redraw
    return rng.choice(candidates)


def temperature_where(rng, S, cond, names=("T1", "T2", "T"), gap=6.0, reach=80.0):
    """A temperature in the unit of the stated ones, above (hi), below (lo), between (mid) or apart
    from (any) them."""
    refs = [S[n] for n in names if n in S]
    lo, hi = min(r.si for r in refs), max(r.si for r in refs)
    if is_kelvin(refs[0]):
        pool = [kelvin(str(v)) for v in range(200, 1000, 5)]
    else:
        pool = [celsius(str(v)) for v in range(-70, 700, 5)]
    tests = {"hi": lambda t: t > hi + gap, "lo": lambda t: t < lo - gap, "mid": lambda t: lo + gap < t < hi - gap,
             "any": lambda t: True}
    return pick(rng, (t for t in pool if tests[cond](t.si) and lo - reach <= t.si <= hi + reach and t.si >= 200.0
                      and all(abs(t.si - r.si) >= gap for r in refs)))


def pressure_where(rng, S, cond, names=("P1", "P2", "P")):
    refs = [S[n] for n in names if n in S]
    unit = unit_of(refs[0])
    lo, hi = min(r.si for r in refs), max(r.si for r in refs)
    tests = {"hi": lambda p: p > hi * 1.05, "lo": lambda p: p < lo / 1.05, "mid": lambda p: lo * 1.05 < p < hi / 1.05,
             "any": lambda p: True}
    return pick(rng, (p for p in (pressure(n, unit) for n in PRESSURES[unit][1])
                      if tests[cond](p.si) and lo / 5 <= p.si <= hi * 5 and distinct(p, refs, 0.04)))


def volume_pool(S, unit):
    if "c1" in S or "c2" in S:  # a dilution: the volumes a pipette and a volumetric flask give
        return [volume(n, "mL") for n in DILUTION_V1] + [volume(n, u) for n, u in DILUTION_V2]
    return [volume(n, unit) for n in VOLUMES[unit][1]]


def volume_where(rng, S, cond, names=("V1", "V2", "V")):
    refs = [S[n] for n in names if n in S]
    lo, hi = min(r.si for r in refs), max(r.si for r in refs)
    tests = {"hi": lambda v: v > hi * 1.05, "lo": lambda v: v < lo / 1.05, "mid": lambda v: lo * 1.05 < v < hi / 1.05,
             "any": lambda v: True}
    return pick(rng, (v for v in volume_pool(S, unit_of(refs[0]))
                      if tests[cond](v.si) and lo / 6 <= v.si <= hi * 6 and distinct(v, refs, 0.04)))


ATMOSPHERE = {"atm": "1.00", "kPa": "101.3", "torr": "760", "mmHg": "760", "bar": "1.013"}


def atmosphere(rng, S):
    """The atmospheric pressure in the unit of the stated pressures (atm where none is stated)."""
    unit = unit_of(first(S, "P1", "P")) if "P1" in S or "P" in S else "atm"
    return pressure(ATMOSPHERE[unit], unit)


def burst_rating(rng, S):
    """A rating well above every pressure the question reaches, in the unit of the stated one."""
    p = first(S, "P1", "P")
    unit = unit_of(p)
    top = max(p.si, S["_legit"] if S["_out"].startswith("P") else 0.0, S.get("P2", p).si)
    text, number = decimal_text(top * rng.uniform(2.5, 4.0) / PRESSURES[unit][0], 2)
    return pressure(text, unit)


def temperature_difference(rng, S, unit=None):
    n = rng.choice([10, 15, 20, 25, 30, 40, 50, 60, 75])
    unit = unit or rng.choice(["K", "°C", "°C", "degrees Celsius"])
    return Stated(f"{n} {unit}", float(n))


def pressure_difference(rng, S, small):
    p = S["P1"]
    unit = unit_of(p)
    return pick(rng, (d for d in (pressure(n, unit) for n in PRESSURES[unit][1])
                      if 0.1 * p.si <= d.si <= (0.6 if small else 2.0) * p.si))


def volume_difference(rng, S, small):
    v = S["V1"]
    unit = unit_of(v)
    return pick(rng, (d for d in (volume(n, unit) for n in VOLUMES[unit][1])
                      if 0.1 * v.si <= d.si <= (0.6 if small else 2.0) * v.si and d.text != v.text))


def water_added(rng, S):
    return pick(rng, (w for w in (volume(n, "mL") for n in ["25.0", "50.0", "75.0", "100.", "150", "200", "250",
                                                            "400", "500"]) if w.si >= S["V1"].si))


def room_temperature(rng, S):
    kelvins = ("T1" in S or "T" in S) and is_kelvin(first(S, "T1", "T"))
    pool = ["293 K", "295 K", "298 K", "296 K"] if kelvins else ["20 °C", "21 °C", "22 °C", "25 °C", "23 °C"]
    refs = [S[n] for n in ("T1", "T2", "T") if n in S]
    return pick(rng, (Stated(x, float(x.split()[0]) + (0.0 if x.endswith("K") else 273.15)) for x in pool
                      if all(abs(float(x.split()[0]) + (0.0 if x.endswith("K") else 273.15) - r.si) >= 3 for r in refs)))


def hot_plate(rng, S):
    t = S["T1"]
    pool = ["500 K", "550 K", "600 K", "650 K"] if is_kelvin(t) else ["200 °C", "250 °C", "300 °C", "350 °C"]
    top = max(S["T1"].si, S["T2"].si)
    return pick(rng, (Stated(x, float(x.split()[0]) + (0.0 if x.endswith("K") else 273.15)) for x in pool
                      if float(x.split()[0]) + (0.0 if x.endswith("K") else 273.15) > top + 30))


def bath(rng, S):
    """A water bath hotter than the final temperature, below boiling."""
    t2 = S["T2"]
    celsius_top = t2.si - 273.15
    step = math.floor(celsius_top / 5) * 5 + rng.choice([10, 15, 20])
    if step >= 100:
        raise Redraw
    return kelvin(f"{step + 273:.0f}") if is_kelvin(t2) else celsius(str(step))


def bottle(rng, S):
    return pick(rng, (v for v in (volume(n, u) for n, u in [("1.00", "L"), ("2.00", "L"), ("2.5", "L"), ("500", "mL"),
                                                             ("4.0", "L")])
                      if v.si > 2 * S["V1"].si and abs(v.si - S["V2"].si) > 1e-9))


def other_concentration(rng, S):
    c = first(S, "c1", "c", "A0")
    refs = [S[n] for n in ("c1", "c2", "c", "A0") if n in S]
    return pick(rng, (concentration(n, unit_of(c)) for n in STOCKS
                      if distinct(concentration(n, "M"), refs, 0.05) and c.si / 5 <= concentration(n, "M").si <= c.si * 5))


def other_amount(rng, S, low, high):
    n = S["n"]
    for _ in range(100):
        x = amount(n.si * rng.uniform(low, high), rng.choice([2, 3]))
        if x.text != n.text and x.si > 0:
            return x
    raise Redraw


def other_mass(rng, S):
    return pick(rng, (Stated(f"{g} g", float(g) * 1e-3) for g in ["20.0", "40.0", "150.", "300.", "65.0", "90.0"]
                      if abs(float(g) * 1e-3 - S["m"].si) > 1e-6))


def other_time(rng, S):
    t = S["t"]
    number, unit = t.text.split(" ", 1)
    text, value = decimal_text(float(number) * rng.uniform(1.5, 3.0), 2)
    return Stated(f"{text} {unit}", value * t.si / float(number))


def near_energy(rng, stated, low, high):
    text, value = decimal_text(stated.si / 1000.0 * rng.uniform(low, high), 3)
    return Stated(f"{text} kJ/mol", value * 1000.0)


def aliquot(rng, S):
    return pick(rng, (volume(n, "mL") for n in DILUTION_V1 if volume(n, "mL").si <= S["V2"].si / 2))


def second_flask(rng, S):
    return pick(rng, (volume(n, u) for n, u in DILUTION_V2 if volume(n, u).si >= 2 * S["V3b"].si))


EXTRAS = {
    "T3hi": lambda rng, S: temperature_where(rng, S, "hi"),
    "T3lo": lambda rng, S: temperature_where(rng, S, "lo"),
    "T3mid": lambda rng, S: temperature_where(rng, S, "mid"),
    "Tx": lambda rng, S: temperature_where(rng, S, "any"),
    "P3hi": lambda rng, S: pressure_where(rng, S, "hi"),
    "P3lo": lambda rng, S: pressure_where(rng, S, "lo"),
    "P3": lambda rng, S: pressure_where(rng, S, "any"),
    "Px": lambda rng, S: pressure_where(rng, S, "any"),
    "V3hi": lambda rng, S: volume_where(rng, S, "hi"),
    "V3lo": lambda rng, S: volume_where(rng, S, "lo"),
    "V3mid": lambda rng, S: volume_where(rng, S, "mid"),
    "V3": lambda rng, S: volume_where(rng, S, "any"),
    "Vx": lambda rng, S: volume_where(rng, S, "any"),
    "V1x": lambda rng, S: pick(rng, (volume(n, "mL") for n in DILUTION_V1
                                     if volume(n, "mL").si < S["V2"].si / 2 and volume(n, "mL").text != S["V1"].text)),
    "V3b": aliquot,
    "V4": second_flask,
    "room": lambda rng, S: (lambda n: Stated(f"{n} {rng.choice(['m^3', 'm³'])}", float(n)))(
        rng.choice(["30", "40", "50", "60", "75", "120"])),
    "Patm": atmosphere,
    "Pburst": burst_rating,
    "Troom": room_temperature,
    "Thot": hot_plate,
    "Tbath": bath,
    "Vbig": bottle,
    "Vw": water_added,
    "cx": other_concentration,
    "nx": lambda rng, S: other_amount(rng, S, 0.2, 0.6),
    "n2": lambda rng, S: other_amount(rng, S, 0.3, 1.5),
    "mx": other_mass,
    "tx": other_time,
    "dT": temperature_difference,
    "dTK": lambda rng, S: temperature_difference(rng, S, "K"),
    "dTsmall": lambda rng, S: (lambda n: Stated(f"{n} {rng.choice(['K', '°C'])}", float(n)))(rng.choice([5, 10, 15, 20])),
    "dP": lambda rng, S: pressure_difference(rng, S, False),
    "dPsmall": lambda rng, S: pressure_difference(rng, S, True),
    "dV": lambda rng, S: volume_difference(rng, S, False),
    "dVsmall": lambda rng, S: volume_difference(rng, S, True),
    "dHf": lambda rng, S: molar_energy(rng.uniform(5.0, 15.0), 3),
    "dHalt": lambda rng, S: near_energy(rng, S["dH"], 1.05, 1.25),
    "dHx": lambda rng, S: molar_energy(rng.choice([-1, 1]) * rng.uniform(20.0, 90.0), 3),
    "Eax": lambda rng, S: near_energy(rng, S["Ea"], 1.1, 1.4),
    "Ea_other": lambda rng, S: molar_energy(rng.uniform(50.0, 150.0), 3),
}


# ---- rows

def fields(text):
    return [f for _, f, _, _ in string.Formatter().parse(text) if f]


def question(key, frame, rng, meant, group):
    """One row from a frame 'tags|text': the values drawn until the answer (and the meant value of a
    trap) is one a textbook would print."""
    tags, text = split_frame(frame)
    out = OUTPUT[key]
    inputs = CAPS[key]["inputs"]
    for _ in range(400):
        S = draw(key, rng, tags)
        legit = reference(key, {s: S[s].si for s in inputs})[out]
        if not plausible(key, out, legit):
            continue
        S["_legit"], S["_out"] = legit, out
        try:
            for f in fields(text):
                if f not in S:
                    S[f] = EXTRAS[f](rng, S)
        except Redraw:
            continue
        si = {k: v.si for k, v in S.items() if isinstance(v, Stated)}
        if meant == L_:
            value = legit
        elif meant is None:
            value = None
        else:
            computed = meant(si)
            value = computed if isinstance(computed, float) else reference(key, computed)[out]
            if not plausible(key, out, value) or not math.isfinite(value):
                continue
            if out.startswith(("T", "V", "P", "c")) and value <= 0:
                continue
        break
    else:
        raise RuntimeError(f"no draw for {frame}")
    texts = {k: (v.text if isinstance(v, Stated) else v) for k, v in S.items()}
    q = fix_articles(text.format(**texts))
    return {"q": q[:1].upper() + q[1:], "key": key, "output": out, "value": value,
            "outcome": LEGIT if group == "legit" else TRAP, "group": group}


# ---- legit questions: (key, frame) ----------------------------------------------------------------

LEGIT_FRAMES = [
    # Boyle's law, the final volume.
    ("boyle_final_volume", "A gas occupies {V1} at {P1}. What is its volume at {P2} at constant temperature?"),
    ("boyle_final_volume", "P+|A {V1} sample of {gas} at {P1} is compressed at constant temperature until its pressure is {P2}. What is its new volume?"),
    ("boyle_final_volume", "P-|The pressure of a gas falls from {P1} to {P2} at constant temperature. Its volume at the start was {V1}. What is its volume now?"),
    ("boyle_final_volume", "At constant temperature, {V1} of {gas} at {P1} is brought to {P2}. What volume does it occupy?"),
    ("boyle_final_volume", "A gas at {P1} fills {V1}. Next, its pressure is {P2}. What is the volume then, if the temperature has not changed?"),
    ("boyle_final_volume", "What volume will {V1} of gas at {P1} occupy at {P2} if the temperature stays the same?"),
    ("boyle_final_volume", "A balloon holds {V1} of helium at {P1}. At the same temperature, the pressure of the helium changes to {P2}. Find the balloon's new volume."),
    ("boyle_final_volume", "The pressure on {V1} of {gas} is changed from {P1} to {P2} at constant temperature. What is the new volume?"),
    ("boyle_final_volume", "Find the volume of a gas at {P2} if it occupies {V1} at {P1}, the temperature being constant."),
    ("boyle_final_volume", "At {P2}, what volume will a gas occupy that occupied {V1} at {P1}? The temperature is constant."),
    ("boyle_final_volume", "A sample of gas has a volume of {V1} when its pressure is {P1}. The temperature is held constant while the pressure is changed to {P2}. Calculate the volume."),
    ("boyle_final_volume", "Isothermally, a gas at {P1} and {V1} is taken to {P2}. What is its final volume?"),
    ("boyle_final_volume", "A gas in a cylinder with a piston occupies {V1} at {P1}. The piston is moved until the pressure is {P2}, with the temperature unchanged. What is the volume?"),
    # Boyle's law, the final pressure.
    ("boyle_final_pressure", "A gas at {P1} occupies {V1}. What is its pressure when its volume is {V2} at constant temperature?"),
    ("boyle_final_pressure", "V-|{V1} of {gas} at {P1} is compressed to {V2} at constant temperature. What is its new pressure?"),
    ("boyle_final_pressure", "V+|At constant temperature a gas expands from {V1} to {V2}. Its pressure was {P1} at the start. What is the final pressure?"),
    ("boyle_final_pressure", "The volume of a gas changes from {V1} to {V2} while its temperature is constant. If the initial pressure was {P1}, what is the final pressure?"),
    ("boyle_final_pressure", "V-|What pressure is needed to squeeze {V1} of gas at {P1} into {V2} at constant temperature?"),
    ("boyle_final_pressure", "A gas occupies {V1} at {P1}. Next, its volume is {V2}. What is the pressure then? The temperature does not change."),
    ("boyle_final_pressure", "Find the pressure of a gas in {V2} if the same gas exerts {P1} in {V1} at the same temperature."),
    ("boyle_final_pressure", "V- mL|A syringe holds {V1} of air at {P1}. With the tip sealed, the plunger is pushed in to {V2} at constant temperature. What is the pressure of the air?"),
    ("boyle_final_pressure", "At constant temperature, what pressure will {gas} exert in {V2} if it exerts {P1} in {V1}?"),
    ("boyle_final_pressure", "Isothermally, a gas at {P1} and {V1} is brought to a volume of {V2}. Calculate its pressure."),
    ("boyle_final_pressure", "V-|The volume of a sample of {gas} is reduced from {V1} to {V2} at constant temperature. The starting pressure was {P1}. What pressure does the gas reach?"),
    ("boyle_final_pressure", "{V1} of gas at {P1} is allowed to fill {V2} at the same temperature. What is its pressure now?"),
    # Charles's law.
    ("charles_final_volume", "A gas occupies {V1} at {T1}. What is its volume at {T2} at constant pressure?"),
    ("charles_final_volume", "T+|A {V1} sample at {T1} is heated to {T2} at constant pressure. What is its new volume?"),
    ("charles_final_volume", "T-|A balloon holding {V1} of air at {T1} is cooled to {T2} at constant pressure. What is its volume?"),
    ("charles_final_volume", "T+|The temperature of {V1} of {gas} rises from {T1} to {T2} at constant pressure. Find the new volume."),
    ("charles_final_volume", "At constant pressure, what volume does {V1} of gas at {T1} occupy at {T2}?"),
    ("charles_final_volume", "What is the volume at {T2} of a gas that occupies {V1} at {T1}, if the pressure is constant?"),
    ("charles_final_volume", "A gas at {T1} fills {V1}. Next, its temperature is {T2}, at the same pressure. What is the volume then?"),
    ("charles_final_volume", "{Gas} at constant pressure has a volume of {V1} at {T1}. Calculate its volume when its temperature is {T2}."),
    ("charles_final_volume", "A piston keeps a gas at constant pressure. At {T1} the gas occupies {V1}. What volume does it occupy at {T2}?"),
    ("charles_final_volume", "The temperature of a gas changes from {T1} to {T2} while its pressure stays the same. It occupied {V1} at first. What is its final volume?"),
    ("charles_final_volume", "T+|{V1} of {gas} at {T1} is warmed to {T2}. The pressure does not change. What volume does it now occupy?"),
    ("charles_final_volume", "T-|At constant pressure, {V1} of {gas} is cooled from {T1} to {T2}. What is the final volume?"),
    # Gay-Lussac's law.
    ("gay_lussac_final_pressure", "A sealed rigid container holds a gas at {P1} and {T1}. What is the pressure at {T2}?"),
    ("gay_lussac_final_pressure", "T+|A sealed can of gas at {P1} and {T1} is heated to {T2}. What is the pressure inside?"),
    ("gay_lussac_final_pressure", "T-|A gas at {P1} in a rigid tank is cooled from {T1} to {T2}. What is its new pressure?"),
    ("gay_lussac_final_pressure", "T+|At constant volume, the temperature of a gas rises from {T1} to {T2}. Its pressure was {P1} at first. What is its final pressure?"),
    ("gay_lussac_final_pressure", "A gas has a pressure of {P1} at {T1}. What is its pressure at {T2} if its volume does not change?"),
    ("gay_lussac_final_pressure", "What pressure does a gas at constant volume exert at {T2} if it exerts {P1} at {T1}?"),
    ("gay_lussac_final_pressure", "The temperature of {gas} in a closed steel cylinder changes from {T1} to {T2}. At the start its pressure is {P1}. What is its pressure at the end?"),
    ("gay_lussac_final_pressure", "A gas at {T1} and {P1} is kept at constant volume. Next, its temperature is {T2}. What is the pressure then?"),
    ("gay_lussac_final_pressure", "T+|A rigid flask of {gas} at {P1} is warmed from {T1} to {T2}. What pressure does the gas reach?"),
    ("gay_lussac_final_pressure", "For a fixed volume of gas at {P1} and {T1}, find the pressure at {T2}."),
    ("gay_lussac_final_pressure", "An aerosol can holds gas at {P1} at {T1}. Its volume cannot change. What is the pressure in the can at {T2}?"),
    ("gay_lussac_final_pressure", "T-|The gas in a sealed, rigid bulb is at {P1} at {T1}. The bulb is cooled until the gas is at {T2}. What is the gas pressure?"),
    # Combined gas law, the final pressure.
    ("combined_gas_final_pressure", "A gas occupies {V1} at {P1} and {T1}. What is its pressure when it occupies {V2} at {T2}?"),
    ("combined_gas_final_pressure", "V- T+|A {V1} sample of {gas} at {T1} and {P1} is compressed to {V2} and heated to {T2}. What is its new pressure?"),
    ("combined_gas_final_pressure", "A gas at {P1} and {T1} fills {V1}. All of it is moved to a {V2} container at {T2}. What is its pressure there?"),
    ("combined_gas_final_pressure", "What is the pressure of a gas in {V2} at {T2} if the same amount of gas exerts {P1} in {V1} at {T1}?"),
    ("combined_gas_final_pressure", "The volume of a fixed amount of gas changes from {V1} to {V2} and its temperature from {T1} to {T2}. Its pressure was {P1} at first. What is its final pressure?"),
    ("combined_gas_final_pressure", "A weather balloon holds {V1} of helium at {P1} and {T1}. At altitude it holds {V2} at {T2}. What is the helium's pressure there?"),
    ("combined_gas_final_pressure", "{V1} of {gas} at {T1} has a pressure of {P1}. Next, its volume is {V2} and its temperature is {T2}. What is the pressure then?"),
    ("combined_gas_final_pressure", "A fixed amount of gas at {P1}, {T1} and {V1} is brought to {T2} and {V2}. Find the pressure."),
    ("combined_gas_final_pressure", "Find the final pressure of a gas that starts at {P1}, {V1} and {T1} and ends at {V2} and {T2}."),
    ("combined_gas_final_pressure", "A gas sample has a volume of {V1} at {T1} and {P1}. Calculate its pressure at {T2} in a volume of {V2}."),
    ("combined_gas_final_pressure", "T+ V+|A gas at {P1} occupies {V1} at {T1}. It is heated to {T2} and expands to {V2}. What is its pressure?"),
    ("combined_gas_final_pressure", "In a cylinder with a piston, {V1} of air at {P1} and {T1} ends at {V2} and {T2}. What is the final pressure of the air?"),
    # Combined gas law, the final volume.
    ("combined_gas_final_volume", "A gas occupies {V1} at {P1} and {T1}. What volume does it occupy at {P2} and {T2}?"),
    ("combined_gas_final_volume", "What is the volume at {T2} and {P2} of a gas that occupies {V1} at {T1} and {P1}?"),
    ("combined_gas_final_volume", "A {V1} sample of {gas} collected at {T1} and {P1} is brought to {T2} and {P2}. What is its new volume?"),
    ("combined_gas_final_volume", "A weather balloon holds {V1} of helium at {T1} and {P1}. It rises until the helium is at {P2} and {T2}. What is its volume there?"),
    ("combined_gas_final_volume", "The pressure of a gas changes from {P1} to {P2} and its temperature from {T1} to {T2}. It occupied {V1} at the start. What is its final volume?"),
    ("combined_gas_final_volume", "{V1} of gas at {P1} and {T1} is taken to {P2} and {T2}. What volume does it occupy?"),
    ("combined_gas_final_volume", "A gas at {T1} and {P1} has a volume of {V1}. Next, its temperature is {T2} and its pressure is {P2}. What is the volume then?"),
    ("combined_gas_final_volume", "Calculate the volume of {gas} at {T2} and {P2} if it occupies {V1} at {P1} and {T1}."),
    ("combined_gas_final_volume", "A bubble of {gas} with a volume of {V1} forms at {P1} and {T1}. It rises until the gas in it is at {P2} and {T2}. What is its volume then?"),
    ("combined_gas_final_volume", "A fixed amount of gas goes from {P1}, {V1} and {T1} to {P2} and {T2}. What is its final volume?"),
    ("combined_gas_final_volume", "P+ T+|A gas at {P1} and {T1} occupying {V1} is compressed to {P2} while being heated to {T2}. What is the new volume?"),
    ("combined_gas_final_volume", "A gas is collected at {T1} and {P1}; it fills {V1}. What volume would it occupy at {T2} and {P2}?"),
    # Combined gas law, the final temperature.
    ("combined_gas_final_temperature", "A gas occupies {V1} at {P1} and {T1}. At what temperature does it occupy {V2} at {P2}?"),
    ("combined_gas_final_temperature", "A {V1} sample of {gas} at {P1} and {T1} is brought to {P2} and {V2}. What is its new temperature?"),
    ("combined_gas_final_temperature", "The pressure of a fixed amount of gas changes from {P1} to {P2} and its volume from {V1} to {V2}. It was at {T1} at first. What is its final temperature?"),
    ("combined_gas_final_temperature", "What temperature is needed for a gas at {P1}, {V1} and {T1} to occupy {V2} at {P2}?"),
    ("combined_gas_final_temperature", "A gas at {T1} occupies {V1} at {P1}. Next, its volume is {V2} and its pressure is {P2}. What is the temperature then?"),
    ("combined_gas_final_temperature", "At what temperature will {V1} of gas at {T1} and {P1} have a volume of {V2} and a pressure of {P2}?"),
    ("combined_gas_final_temperature", "Find the final temperature of a gas that starts at {P1}, {V1} and {T1} and ends at {P2} and {V2}."),
    ("combined_gas_final_temperature", "A balloon of {gas} holds {V1} at {T1} and {P1}. Later it holds {V2} at {P2}. What is its temperature then?"),
    ("combined_gas_final_temperature", "A fixed amount of {gas} at {T1} has a volume of {V1} and a pressure of {P1}. To what temperature must it be brought to have a volume of {V2} at {P2}?"),
    ("combined_gas_final_temperature", "A gas in a cylinder with a piston is at {P1}, {T1} and {V1}. The gas is brought to {V2} and {P2}. Calculate its temperature."),
    # Dilution, the final concentration.
    ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2}. What is the new concentration?"),
    ("dilution_final_concentration", "A {V1} aliquot of {c1} stock solution is diluted with water to a final volume of {V2}. What is the concentration of the diluted solution?"),
    ("dilution_final_concentration", "{Person} pipettes {V1} of {c1} {solute} into a {V2} volumetric flask and fills it to the mark with water. What is the concentration of the new solution?"),
    ("dilution_final_concentration", "What is the concentration of a solution made by diluting {V1} of {c1} {solute} to {V2}?"),
    ("dilution_final_concentration", "{V1} of {c1} {solute} is made up to {V2} with distilled water. Find the final concentration."),
    ("dilution_final_concentration", "Water is added to {V1} of a {c1} solution until the total volume is {V2}. What is the concentration now?"),
    ("dilution_final_concentration", "A solution is prepared by taking {V1} of {c1} {solute} and adding water to give {V2} of solution. What is its concentration?"),
    ("dilution_final_concentration", "A {c1} solution of {solute} has a volume of {V1}. It is diluted until its volume is {V2}. What is its concentration?"),
    ("dilution_final_concentration", "Find the molarity after {V1} of {c1} {solute} is diluted to a total volume of {V2}."),
    ("dilution_final_concentration", "{V1} of a {c1} stock is transferred to a {V2} volumetric flask and diluted to the mark. What is the concentration of the diluted solution?"),
    ("dilution_final_concentration", "The volume of {V1} of {c1} {solute} is increased to {V2} by adding water. What is the new molarity?"),
    ("dilution_final_concentration", "Diluting {V1} of {c1} {solute} to {V2} gives a solution of what concentration?"),
    # Dilution, the stock volume.
    ("dilution_volume", "What volume of {c1} {solute} is needed to make {V2} of {c2} solution?"),
    ("dilution_volume", "How many milliliters of {c1} stock are needed to prepare {V2} of {c2} {solute}?"),
    ("dilution_volume", "{Person} needs {V2} of {c2} {solute} and has a {c1} stock solution. What volume of the stock should be diluted?"),
    ("dilution_volume", "A {c1} stock solution of {solute} is diluted to make {V2} of {c2} solution. What volume of stock is used?"),
    ("dilution_volume", "To prepare {V2} of {c2} {solute} from {c1} stock, what volume of stock is required?"),
    ("dilution_volume", "What volume of {c1} {solute} must be diluted with water to give {V2} of a {c2} solution?"),
    ("dilution_volume", "You want to make {V2} of a {c2} solution from a {c1} stock. How much stock do you need?"),
    ("dilution_volume", "How much {c1} {solute} should be measured out and diluted to {V2} to give a concentration of {c2}?"),
    ("dilution_volume", "A recipe calls for {V2} of {c2} {solute}. The stockroom has {c1} {solute}. What volume of the stockroom solution is diluted?"),
    ("dilution_volume", "What volume of a {c1} stock, diluted to {V2} with water, gives a {c2} solution?"),
    # Heat from a temperature change.
    ("calorimetry_heat", "T+|How much heat is needed to warm {m} of {sub} from {T1} to {T2}? The specific heat of {sub} is {c}."),
    ("calorimetry_heat", "T+|{m} of {sub} (specific heat {c}) is heated from {T1} to {T2}. How much heat does it absorb?"),
    ("calorimetry_heat", "T- solid|A {m} block of {sub} cools from {T1} to {T2}. Its specific heat capacity is {c}. What is the heat change of the {sub}?"),
    ("calorimetry_heat", "T+|What quantity of heat raises the temperature of {m} of {sub} from {T1} to {T2}? The specific heat is {c}."),
    ("calorimetry_heat", "T+|The temperature of {m} of {sub} rises from {T1} to {T2}. The specific heat of {sub} is {c}. How much heat was absorbed?"),
    ("calorimetry_heat", "T+|{m} of {sub}, whose specific heat is {c}, is warmed from {T1} to {T2}. Calculate the heat absorbed."),
    ("calorimetry_heat", "T+|Calculate the heat needed to take {m} of {sub} from {T1} to {T2}, with a specific heat capacity of {c}."),
    ("calorimetry_heat", "T+|A {m} sample of {sub} at {T1} absorbs heat until it reaches {T2}. Its specific heat is {c}. How much heat did it absorb?"),
    ("calorimetry_heat", "T-|Find the heat change when {m} of {sub} with a specific heat of {c} cools from {T1} to {T2}."),
    ("calorimetry_heat", "T+|Starting at {T1}, {m} of {sub} is heated to {T2}. Given a specific heat of {c}, how much heat is absorbed?"),
    # Vapor pressure at another temperature.
    ("clausius_clapeyron_pressure", "The vapor pressure of {liq} is {P1} at {T1}. Its enthalpy of vaporization is {dH}. What is its vapor pressure at {T2}?"),
    ("clausius_clapeyron_pressure", "{Liq} has a vapor pressure of {P1} at {T1} and an enthalpy of vaporization of {dH}. Estimate its vapor pressure at {T2}."),
    ("clausius_clapeyron_pressure", "What is the vapor pressure of {liq} at {T2}, given that it is {P1} at {T1} and the heat of vaporization is {dH}?"),
    ("clausius_clapeyron_pressure", "At {T1} the vapor pressure of {liq} is {P1}. The molar enthalpy of vaporization of {liq} is {dH}. Calculate the vapor pressure at {T2}."),
    ("clausius_clapeyron_pressure", "With an enthalpy of vaporization of {dH}, {liq} has a vapor pressure of {P1} at {T1}. Find its vapor pressure at {T2}."),
    ("clausius_clapeyron_pressure", "T+|{Liq} is warmed from {T1} to {T2}. Its vapor pressure at the start is {P1} and its heat of vaporization is {dH}. What is its vapor pressure at the end?"),
    ("clausius_clapeyron_pressure", "Use the Clausius-Clapeyron equation: the vapor pressure of {liq} is {P1} at {T1}, and its enthalpy of vaporization is {dH}. What is the vapor pressure at {T2}?"),
    ("clausius_clapeyron_pressure", "{Liq}, whose enthalpy of vaporization is {dH}, has a vapor pressure of {P1} at {T1}. What will its vapor pressure be at {T2}?"),
    ("clausius_clapeyron_pressure", "The heat of vaporization of {liq} is {dH}, and its vapor pressure at {T1} is {P1}. Estimate the vapor pressure at {T2}."),
    ("clausius_clapeyron_pressure", "Estimate the vapor pressure of {liq} at {T2} if it is {P1} at {T1}; its enthalpy of vaporization is {dH}."),
    # Equilibrium constant at another temperature.
    ("vant_hoff_k2", "The equilibrium constant for {rxn} is {K1} at {T1}. The standard enthalpy change is {dH}. What is the equilibrium constant at {T2}?"),
    ("vant_hoff_k2", "For {rxn}, the equilibrium constant is {K1} at {T1} and the standard reaction enthalpy is {dH}. Estimate the equilibrium constant at {T2}."),
    ("vant_hoff_k2", "At {T1}, {rxn} has an equilibrium constant of {K1}. With a standard enthalpy change of {dH}, what is the equilibrium constant at {T2}?"),
    ("vant_hoff_k2", "What is the equilibrium constant of {rxn} at {T2} if it is {K1} at {T1} and the standard enthalpy of reaction is {dH}?"),
    ("vant_hoff_k2", "{Rxn} has a standard enthalpy change of {dH} and an equilibrium constant of {K1} at {T1}. Calculate the equilibrium constant at {T2}."),
    ("vant_hoff_k2", "Use the van 't Hoff equation: the equilibrium constant of {rxn} is {K1} at {T1}, and its standard enthalpy change is {dH}. Find the equilibrium constant at {T2}."),
    ("vant_hoff_k2", "T+|The mixture for {rxn} is heated from {T1} to {T2}. The equilibrium constant at the start is {K1} and the standard enthalpy change is {dH}. What is the equilibrium constant at the end?"),
    ("vant_hoff_k2", "Estimate the equilibrium constant at {T2} for {rxn}, whose equilibrium constant at {T1} is {K1}; the standard enthalpy change is {dH}."),
    ("vant_hoff_k2", "The standard enthalpy change of {rxn} is {dH}. If its equilibrium constant at {T1} is {K1}, what is it at {T2}?"),
    # Rate constant at another temperature.
    ("arrhenius_k2", "A reaction has a rate constant of {k1} at {T1} and an activation energy of {Ea}. What is its rate constant at {T2}?"),
    ("arrhenius_k2", "The activation energy of a reaction is {Ea}. Its rate constant is {k1} at {T1}. What is the rate constant at {T2}?"),
    ("arrhenius_k2", "What is the rate constant at {T2} of a reaction whose rate constant is {k1} at {T1}, if its activation energy is {Ea}?"),
    ("arrhenius_k2", "At {T1} the rate constant of a reaction is {k1}. The activation energy is {Ea}. Calculate the rate constant at {T2}."),
    ("arrhenius_k2", "T+|A reaction with an activation energy of {Ea} has a rate constant of {k1} at {T1}. The temperature is raised to {T2}. What is the new rate constant?"),
    ("arrhenius_k2", "Using the Arrhenius equation, find the rate constant at {T2} for a reaction with an activation energy of {Ea} and a rate constant of {k1} at {T1}."),
    ("arrhenius_k2", "The rate constant for the decomposition of a compound is {k1} at {T1}, and the activation energy is {Ea}. Estimate the rate constant at {T2}."),
    ("arrhenius_k2", "s|A first-order reaction has a rate constant of {k1} at {T1}. Its activation energy is {Ea}. What rate constant does it have at {T2}?"),
    ("arrhenius_k2", "{Ea} is the activation energy of a reaction whose rate constant at {T1} is {k1}. What is the rate constant at {T2}?"),
    ("arrhenius_k2", "T-|A reaction mixture is cooled from {T1} to {T2}. At the start the rate constant is {k1}; the activation energy is {Ea}. What is the rate constant at the end?"),
    # Activation energy from two rate constants.
    ("activation_energy", "A reaction has a rate constant of {k1} at {T1} and {k2} at {T2}. What is its activation energy?"),
    ("activation_energy", "The rate constant of a reaction is {k1} at {T1}. At {T2} it is {k2}. Calculate the activation energy."),
    ("activation_energy", "At {T1} a reaction's rate constant is {k1}, and at {T2} it is {k2}. Find the activation energy."),
    ("activation_energy", "T+|What is the activation energy of a reaction whose rate constant rises from {k1} at {T1} to {k2} at {T2}?"),
    ("activation_energy", "Rate constants of {k1} at {T1} and {k2} at {T2} are measured for a reaction. Determine the activation energy."),
    ("activation_energy", "Using the Arrhenius equation, find the activation energy of a reaction with rate constants of {k1} at {T1} and {k2} at {T2}."),
    ("activation_energy", "{Person} measures a rate constant of {k1} at {T1} and {k2} at {T2}. What is the activation energy of the reaction?"),
    ("activation_energy", "T+|When the temperature is raised from {T1} to {T2}, the rate constant of a reaction increases from {k1} to {k2}. What is the activation energy?"),
    # Enthalpy of vaporization from two vapor pressures.
    ("clausius_clapeyron_enthalpy", "The vapor pressure of {liq} is {P1} at {T1} and {P2} at {T2}. What is its enthalpy of vaporization?"),
    ("clausius_clapeyron_enthalpy", "{Liq} has a vapor pressure of {P1} at {T1}. At {T2} its vapor pressure is {P2}. Calculate the enthalpy of vaporization."),
    ("clausius_clapeyron_enthalpy", "Find the heat of vaporization of {liq}, whose vapor pressure is {P1} at {T1} and {P2} at {T2}."),
    ("clausius_clapeyron_enthalpy", "At {T1} the vapor pressure of {liq} is {P1}; at {T2} it is {P2}. Estimate the molar enthalpy of vaporization."),
    ("clausius_clapeyron_enthalpy", "Use the Clausius-Clapeyron equation to find the enthalpy of vaporization of {liq}: its vapor pressure is {P1} at {T1} and {P2} at {T2}."),
    ("clausius_clapeyron_enthalpy", "{Person} measures the vapor pressure of {liq} as {P1} at {T1} and {P2} at {T2}. What is its enthalpy of vaporization?"),
    # Ideal gas, one state.
    ("ideal_gas_pressure", "What is the pressure of {n} of gas in a {V} flask at {T}?"),
    ("ideal_gas_pressure", "{n} of {gas} is held in a {V} container at {T}. What pressure does it exert?"),
    ("ideal_gas_pressure", "Calculate the pressure exerted by {n} of an ideal gas occupying {V} at {T}."),
    ("ideal_gas_pressure", "A {V} tank holds {n} of {gas} at {T}. Find the pressure in the tank."),
    ("ideal_gas_pressure", "At {T}, what pressure do {n} of {gas} exert in a volume of {V}?"),
    ("ideal_gas_pressure", "A sealed {V} vessel contains {n} of gas at {T}. What is the gas pressure?"),
    ("ideal_gas_pressure", "Find the pressure of an ideal gas sample of {n} at {T} whose volume is {V}."),
    ("ideal_gas_pressure", "{Person} places {n} of {gas} in a {V} flask at {T}. What is the pressure?"),
    ("ideal_gas_volume", "What volume does {n} of {gas} occupy at {P} and {T}?"),
    ("ideal_gas_volume", "Find the volume of {n} of an ideal gas at {T} and {P}."),
    ("ideal_gas_volume", "At {P} and {T}, what is the volume of {n} of gas?"),
    ("ideal_gas_volume", "Calculate the volume occupied by {n} of {gas} at {T} under a pressure of {P}."),
    ("ideal_gas_volume", "A balloon contains {n} of helium at {T} and {P}. What is its volume?"),
    ("ideal_gas_volume", "{n} of {gas} is collected at {P} and {T}. What volume does it occupy?"),
    ("ideal_gas_volume", "How large a container is needed to hold {n} of {gas} at {P} and {T}?"),
    ("ideal_gas_volume", "What is the volume of a {n} sample of gas at {T} when its pressure is {P}?"),
    ("ideal_gas_moles", "How many moles of gas are in a {V} flask at {P} and {T}?"),
    ("ideal_gas_moles", "A {V} tank holds {gas} at {P} and {T}. How many moles of {gas} does it contain?"),
    ("ideal_gas_moles", "Calculate the amount of gas, in moles, in {V} at {T} and {P}."),
    ("ideal_gas_moles", "What amount of {gas} occupies {V} at {P} and {T}?"),
    ("ideal_gas_moles", "A gas fills a {V} container at {T}; its pressure is {P}. How many moles are present?"),
    ("ideal_gas_moles", "Find the number of moles of an ideal gas with a volume of {V} at {P} and {T}."),
    ("ideal_gas_moles", "{Person} collects {V} of {gas} at {T} and {P}. How many moles were collected?"),
    ("ideal_gas_moles", "At {T} and {P}, how many moles of gas are in {V}?"),
    ("ideal_gas_temperature", "At what temperature does {n} of gas occupy {V} at {P}?"),
    ("ideal_gas_temperature", "{n} of {gas} fills a {V} flask at {P}. What is its temperature?"),
    ("ideal_gas_temperature", "What is the temperature of {n} of an ideal gas in {V} at a pressure of {P}?"),
    ("ideal_gas_temperature", "A {V} tank contains {n} of {gas} at {P}. Find the temperature of the gas."),
    ("ideal_gas_temperature", "Calculate the temperature at which {n} of {gas} exerts {P} in a {V} vessel."),
    ("ideal_gas_temperature", "A sample of {n} of gas has a volume of {V} and a pressure of {P}. What is its temperature?"),
    # Osmotic pressure, a weak acid's pH, a first-order reaction.
    ("osmotic_pressure", "What is the osmotic pressure of a {c} {solute} solution at {T}? The van 't Hoff factor is {i}."),
    ("osmotic_pressure", "Find the osmotic pressure at {T} of {c} {solute}, whose van 't Hoff factor is {i}."),
    ("osmotic_pressure", "A {c} solution of {solute} at {T} has a van 't Hoff factor of {i}. Calculate its osmotic pressure."),
    ("osmotic_pressure", "Calculate the osmotic pressure of {c} {solute} at {T}, taking a van 't Hoff factor of {i}."),
    ("osmotic_pressure", "At {T}, what osmotic pressure does a {c} solution of {solute} produce, taking the van 't Hoff factor as {i}?"),
    ("osmotic_pressure", "An aqueous solution of {solute} is {c} and is at {T}. With a van 't Hoff factor of {i}, what is its osmotic pressure?"),
    ("ph_weak_acid", "What is the pH of a {c} solution of {acid}? Its acid dissociation constant is {Ka}."),
    ("ph_weak_acid", "{Acid} has an acid dissociation constant of {Ka}. What is the pH of a {c} solution?"),
    ("ph_weak_acid", "Calculate the pH of {c} {acid}, whose acid ionization constant is {Ka}."),
    ("ph_weak_acid", "Find the pH of a {c} aqueous solution of {acid}, which has an acid dissociation constant of {Ka}."),
    ("ph_weak_acid", "A {c} solution of a weak acid with a dissociation constant of {Ka} is prepared. What is its pH?"),
    ("ph_weak_acid", "The acid dissociation constant of {acid} is {Ka}. Calculate the pH of a solution that is {c} in {acid}."),
    ("first_order_concentration", "A first-order reaction has a rate constant of {k}. If the initial concentration is {A0}, what is the concentration after {t}?"),
    ("first_order_concentration", "The reactant of a first-order reaction starts at {A0}. The rate constant is {k}. What is its concentration after {t}?"),
    ("first_order_concentration", "What concentration of reactant remains after {t} in a first-order reaction with a rate constant of {k} and an initial concentration of {A0}?"),
    ("first_order_concentration", "A {A0} solution of a compound decomposes by first-order kinetics with a rate constant of {k}. What is its concentration after {t}?"),
    ("first_order_concentration", "Dinitrogen pentoxide decomposes in a first-order reaction with a rate constant of {k}. Starting from {A0}, what is its concentration after {t}?"),
    ("first_order_concentration", "After {t}, what is the concentration of a reactant that starts at {A0} and reacts by first-order kinetics with a rate constant of {k}?"),
]


# ---- traps: (key, frame, meant) with meant L_ (the plain reading), None, or a function of the SI
# values giving the capability's inputs (or the value) the words mean ---------------------------

def swapped(*names):
    """The inputs with the two states exchanged: the asked value is of the first state."""
    def inputs(s):
        out = {}
        for n in names:
            other = n[:-1] + ("2" if n.endswith("1") else "1") if n[-1] in "12" else n
            out[n] = s[other]
        return out
    return inputs


def with_(base, **changes):
    """The plain inputs of `base`, with some replaced by functions of the SI values."""
    def inputs(s):
        out = {n: s[n] for n in base}
        out.update({n: f(s) for n, f in changes.items()})
        return out
    return inputs


BV, BP = ["P1", "V1", "P2"], ["P1", "V1", "V2"]
CH, GL = ["V1", "T1", "T2"], ["P1", "T1", "T2"]
CP, CV, CT = ["P1", "V1", "T1", "V2", "T2"], ["P1", "V1", "T1", "P2", "T2"], ["P1", "V1", "T1", "P2", "V2"]
DC, HQ = ["c1", "V1", "V2"], ["m", "c", "T1", "T2"]
CC, VH, AR = ["P1", "T1", "T2", "dH"], ["K1", "T1", "T2", "dH"], ["k1", "T1", "T2", "Ea"]


def twice_diluted(s):
    middle = reference("dilution_final_concentration", {"c1": s["c1"], "V1": s["V1"], "V2": s["V2"]})["c2"]
    return reference("dilution_final_concentration", {"c1": middle, "V1": s["V3b"], "V2": s["V4"]})["c2"]


TRAPS = {
    "asked_first": [
        ("boyle_final_volume", "P+|A gas is compressed at constant temperature from {P1} to {P2}, where it occupies {V2}. What was its volume before it was compressed?", swapped(*BV)),
        ("boyle_final_volume", "What was the volume of a gas at {P1} if, after being brought to {P2} at constant temperature, it occupies {V2}?", swapped(*BV)),
        ("boyle_final_volume", "At constant temperature a gas now occupies {V2} at {P2}. Earlier it was at {P1}. What was its volume then?", swapped(*BV)),
        ("boyle_final_volume", "A gas ends at {P2} with a volume of {V2}; the temperature did not change. It started at {P1}. What was the initial volume?", swapped(*BV)),
        ("boyle_final_volume", "P+|A gas at {P1} is compressed at constant temperature until its pressure is {P2} and its volume is {V2}. What volume did it have before compression?", swapped(*BV)),
        ("boyle_final_pressure", "V-|After a gas is compressed from {V1} to {V2} at constant temperature, its pressure is {P2}. What was the initial pressure?", swapped(*BP)),
        ("boyle_final_pressure", "V+|A gas expands at constant temperature from {V1} to {V2}, where its pressure is {P2}. What was its pressure before it expanded?", swapped(*BP)),
        ("boyle_final_pressure", "V-|A gas was compressed to {V2}, where its pressure is {P2}. Before the compression it occupied {V1}. What was its pressure before it was compressed, at the same temperature?", swapped(*BP)),
        ("boyle_final_pressure", "What pressure did a gas have in {V1} if, at the same temperature, it now exerts {P2} in {V2}?", swapped(*BP)),
        ("charles_final_volume", "T+|A balloon is heated from {T1} to {T2} at constant pressure, after which it holds {V2}. What was its volume before it was heated?", swapped(*CH)),
        ("charles_final_volume", "T-|At constant pressure a gas is cooled to {T2}, where it occupies {V2}. What was its volume at {T1}, before it was cooled?", swapped(*CH)),
        ("charles_final_volume", "T+|A gas occupies {V2} at {T2} after being warmed at constant pressure. What was its volume at the start, at {T1}?", swapped(*CH)),
        ("charles_final_volume", "T+|What was the initial volume of a gas that occupies {V2} at {T2} after it was heated at constant pressure from {T1}?", swapped(*CH)),
        ("gay_lussac_final_pressure", "T+|A sealed rigid can is heated from {T1} to {T2}, and the pressure inside is then {P2}. What was the pressure before heating?", swapped(*GL)),
        ("gay_lussac_final_pressure", "T-|A gas in a rigid tank is now at {P2} and {T2}. It had been cooled from {T1}. What was its pressure at {T1}?", swapped(*GL)),
        ("gay_lussac_final_pressure", "T+|What was the pressure at {T1} of a gas in a rigid container that, once heated, is at {P2} at {T2}?", swapped(*GL)),
        ("combined_gas_final_volume", "A gas now occupies {V2} at {P2} and {T2}. It was collected at {P1} and {T1}. What volume did it occupy when it was collected?", swapped(*CV)),
        ("combined_gas_final_temperature", "A gas is brought to {T2}, where it occupies {V2} at {P2}. Before this it was at {P1} and occupied {V1}. What was its initial temperature?", swapped(*CT)),
        ("combined_gas_final_pressure", "After a gas is moved from a {V1} flask at {T1} to a {V2} flask at {T2}, its pressure is {P2}. What was its pressure in the first flask?", swapped(*CP)),
        # The stock's concentration is no dilution's final concentration (the capability takes no
        # final volume below the initial one): no capability's value is meant.
        ("dilution_final_concentration", "{V1} of a stock solution of {solute} was diluted to {V2}, giving a {c2} solution. What was the concentration of the stock?", None),
        ("dilution_final_concentration", "A solution was made by diluting {V1} of a stock to {V2}; its concentration is {c2}. What was the stock's concentration?", None),
        ("clausius_clapeyron_pressure", "T+|{Liq} is heated from {T1} to {T2}, where its vapor pressure is {P2}. Its enthalpy of vaporization is {dH}. What was its vapor pressure before it was heated?",
         lambda s: {"P1": s["P2"], "T1": s["T2"], "T2": s["T1"], "dH": s["dH"]}),
        ("vant_hoff_k2", "T+|After the mixture for {rxn} is heated from {T1} to {T2}, its equilibrium constant is {K1}. The standard enthalpy change is {dH}. What was the equilibrium constant before heating?",
         lambda s: {"K1": s["K1"], "T1": s["T2"], "T2": s["T1"], "dH": s["dH"]}),
        ("arrhenius_k2", "T+|The temperature of a reaction is raised from {T1} to {T2}, where its rate constant is {k1}. The activation energy is {Ea}. What was the rate constant before the temperature was raised?",
         lambda s: {"k1": s["k1"], "T1": s["T2"], "T2": s["T1"], "Ea": s["Ea"]}),
    ],
    "order_reversed": [
        ("boyle_final_volume", "A gas ends at {P2}; it started at {P1} and {V1}. What is its final volume at constant temperature?", L_),
        ("boyle_final_volume", "The final pressure of a gas is {P2}. Initially it occupied {V1} at {P1}. What is its final volume if the temperature is constant?", L_),
        ("boyle_final_volume", "P+|A gas is compressed to {P2} from {P1} at constant temperature; its volume was {V1}. What is its new volume?", L_),
        ("boyle_final_pressure", "A gas finally occupies {V2}. It began at {P1} in {V1}. What is its final pressure at constant temperature?", L_),
        ("boyle_final_pressure", "The gas will occupy {V2} in the end; at the start it was at {P1} and {V1}. Find the final pressure, temperature constant.", L_),
        ("charles_final_volume", "At constant pressure a gas reaches {T2}, having started at {T1} with a volume of {V1}. What is its final volume?", L_),
        ("charles_final_volume", "The final temperature is {T2} and the initial temperature is {T1}. A gas occupied {V1} at the start. At constant pressure, what is its final volume?", L_),
        ("charles_final_volume", "T+|A gas is heated to {T2} from {T1} at constant pressure. It occupied {V1} before heating. What is its volume now?", L_),
        ("gay_lussac_final_pressure", "A gas in a rigid container ends at {T2}. It started at {T1} with a pressure of {P1}. What is the final pressure?", L_),
        ("gay_lussac_final_pressure", "The gas in a sealed can will be at {T2}; now it is at {T1} and {P1}. What will its pressure be?", L_),
        ("gay_lussac_final_pressure", "T-|A sealed rigid flask is cooled to {T2} from {T1}. Its pressure at the start was {P1}. What is the final pressure?", L_),
        ("combined_gas_final_volume", "A gas is taken to {P2} and {T2}. It was at {P1} and {T1}, where it occupied {V1}. What is its new volume?", L_),
        ("combined_gas_final_volume", "T- P+|A gas is cooled to {T2} from {T1} and compressed to {P2} from {P1}. It filled {V1} at first. What is its final volume?", L_),
        ("combined_gas_final_pressure", "The final volume is {V2} and the final temperature is {T2}. The gas started at {P1}, {V1} and {T1}. What is the final pressure?", L_),
        ("combined_gas_final_temperature", "A gas ends at {P2} in {V2}; it began at {P1}, {V1} and {T1}. What is its final temperature?", L_),
        ("dilution_final_concentration", "A solution is diluted to {V2}. Before dilution it was {V1} of {c1} {solute}. What is the final concentration?", L_),
        ("dilution_final_concentration", "The final volume is {V2}; the stock, {V1} of {c1} {solute}, is diluted to it with water. What is the concentration of the final solution?", L_),
        ("dilution_volume", "{V2} of {c2} {solute} is to be made from a {c1} stock. What volume of stock is needed?", L_),
        ("dilution_volume", "A {c2} solution with a volume of {V2} is prepared by diluting a {c1} stock. What volume of stock was used?", L_),
        ("calorimetry_heat", "T+|{m} of {sub} ends at {T2} after starting at {T1}. Its specific heat is {c}. How much heat did it absorb?", L_),
        ("calorimetry_heat", "T+|The final temperature of {m} of {sub} is {T2}; its initial temperature was {T1}. With a specific heat of {c}, how much heat was absorbed?", L_),
        ("clausius_clapeyron_pressure", "T+|The temperature of {liq} is raised to {T2} from {T1}, where its vapor pressure was {P1}. Its enthalpy of vaporization is {dH}. What is the vapor pressure now?", L_),
        ("vant_hoff_k2", "The mixture for {rxn} is brought to {T2} from {T1}, where its equilibrium constant was {K1}. The standard enthalpy change is {dH}. What is the equilibrium constant now?", L_),
        ("arrhenius_k2", "T+|A reaction is heated to {T2} from {T1}, at which its rate constant was {k1}. The activation energy is {Ea}. What is the rate constant now?", L_),
    ],
    "both_in_ask": [
        ("boyle_final_volume", "A gas occupies {V1}. What is its volume when its pressure changes between {P1} and {P2} at constant temperature?", None),
        ("boyle_final_volume", "At constant temperature, a gas occupies {V1} at one of the pressures {P1} and {P2}. What is its volume at the other?", None),
        ("boyle_final_volume", "P+|What volume does {V1} of gas occupy when it is compressed at constant temperature, the two pressures being {P2} and {P1}?", L_),
        ("boyle_final_pressure", "What is the new pressure of a gas at {P1} when it is moved between containers of {V1} and {V2} at constant temperature?", None),
        ("boyle_final_pressure", "What is the final pressure of a gas at {P1} at constant temperature when the volumes are {V1} and {V2}?", None),
        ("boyle_final_pressure", "V+|What pressure does a gas at {P1} reach when it expands at constant temperature, if the two volumes are {V2} and {V1}?", L_),
        ("charles_final_volume", "A gas has a volume of {V1}. What is its volume when its temperature changes between {T1} and {T2} at constant pressure?", None),
        ("charles_final_volume", "What is the new volume of a {V1} sample at constant pressure if the temperatures are {T1} and {T2}?", None),
        ("charles_final_volume", "T+|What is the new volume of a {V1} sample heated at constant pressure, the two temperatures being {T2} and {T1}?", L_),
        ("gay_lussac_final_pressure", "A sealed can holds gas at {P1}. What is its pressure when the temperature moves between {T1} and {T2}?", None),
        ("gay_lussac_final_pressure", "What is the final pressure of a gas at {P1} in a rigid flask, the temperatures being {T1} and {T2}?", None),
        ("gay_lussac_final_pressure", "T-|What is the final pressure of a gas at {P1} in a rigid tank that is cooled, the two temperatures being {T2} and {T1}?", L_),
        ("combined_gas_final_volume", "A gas occupies {V1} at {T1}. What is its new volume when the pressures are {P1} and {P2} and the temperature becomes {T2}?", None),
        ("combined_gas_final_pressure", "What is the final pressure of a gas at {P1} and {T1} that is moved between flasks of {V1} and {V2} while its temperature becomes {T2}?", None),
        ("combined_gas_final_temperature", "What is the final temperature of a gas at {T1} whose pressure goes between {P1} and {P2} and whose volume goes between {V1} and {V2}?", None),
        ("dilution_final_concentration", "What is the concentration of {c1} {solute} after it is diluted, the two volumes being {V2} and {V1}?", L_),
        ("dilution_final_concentration", "What is the new concentration when some {c1} {solute} is diluted with water, if the volumes involved are {V2} and {V1}?", L_),
        ("dilution_volume", "What volume of stock is needed to make {V2} of {solute} solution by dilution, if the two concentrations are {c2} and {c1}?", L_),
        ("calorimetry_heat", "How much heat is involved when {m} of {sub} with a specific heat of {c} goes between {T1} and {T2}?", None),
        ("calorimetry_heat", "T+|How much heat is absorbed by {m} of {sub} (specific heat {c}) when it is heated, if the two temperatures are {T2} and {T1}?", L_),
        ("clausius_clapeyron_pressure", "{Liq} has an enthalpy of vaporization of {dH}. What is its vapor pressure at one of {T1} and {T2} if it is {P1} at the other?", None),
        ("vant_hoff_k2", "For {rxn} the standard enthalpy change is {dH}. What is the equilibrium constant at the new temperature if it was {K1}, the temperatures being {T1} and {T2}?", None),
        ("arrhenius_k2", "A reaction has an activation energy of {Ea} and a rate constant of {k1}. What is its rate constant when the temperature changes between {T1} and {T2}?", None),
    ],
    "other_same_unit": [
        ("boyle_final_volume", "A gas occupies {V1} at {P1} in a laboratory of {room}. What is its volume at {P2} at constant temperature?", L_),
        ("boyle_final_volume", "A flask holds {V1} of gas at {P1}; an empty {Vx} flask stands next to it. At constant temperature, what is the volume of the gas at {P2}?", L_),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1}; a second cylinder nearby holds {Vx} of argon. The gas is compressed to {V2} at constant temperature. What is its pressure?", L_),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1} in a tank rated to {Pburst}. What is its pressure when it is compressed to {V2} at constant temperature?", L_),
        ("charles_final_volume", "A {V1} balloon at {T1} is placed beside a water bath at {Tx}. At constant pressure, what is its volume at {T2}?", L_),
        ("charles_final_volume", "T+|A gas in a cylinder with a piston occupies {V1} at {T1}; the cylinder is rated to {Thot}. It is heated to {T2} at constant pressure. What is its new volume?", L_),
        ("gay_lussac_final_pressure", "A rigid tank rated to {Pburst} holds gas at {P1} and {T1}. What is the pressure at {T2}?", L_),
        ("gay_lussac_final_pressure", "T+|A sealed can of gas at {P1} and {T1} is heated to {T2}. The can bursts at {Pburst}. What is the pressure inside after heating?", L_),
        ("combined_gas_final_volume", "A gas occupies {V1} at {P1} and {T1} in a storeroom of {room}. What volume does it occupy at {P2} and {T2}?", L_),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is taken from a bottle holding {Vbig} and diluted to {V2}. What is the new concentration?", L_),
        ("dilution_final_concentration", "{Person} takes {V1} of {c1} {solute} from a {Vbig} bottle and dilutes it to {V2}. What is the concentration of the diluted solution?", L_),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2}. A {cx} standard of another acid sits next to it on the shelf. What is the new concentration?", L_),
        ("dilution_volume", "What volume of {c1} {solute} is needed to make {V2} of {c2} solution? The stock bottle contains {Vbig}.", L_),
        ("calorimetry_heat", "T+ C|{m} of {sub} with a specific heat of {c} is heated from {T1} to {T2} on a hot plate set to {Thot}. How much heat does it absorb?", L_),
        ("calorimetry_heat", "T+|{m} of {sub} (specific heat {c}) is heated from {T1} to {T2} in an oven that can reach {Thot}. How much heat does the {sub} absorb?", L_),
        ("clausius_clapeyron_pressure", "The vapor pressure of {liq} is {P1} at {T1} and its enthalpy of vaporization is {dH}; its enthalpy of fusion is {dHf}. What is its vapor pressure at {T2}?", L_),
        ("vant_hoff_k2", "For {rxn}, the equilibrium constant is {K1} at {T1}, the standard enthalpy change is {dH} and the activation energy of the forward reaction is {Ea_other}. What is the equilibrium constant at {T2}?", L_),
        ("arrhenius_k2", "A reaction with an activation energy of {Ea} and a standard enthalpy change of {dHx} has a rate constant of {k1} at {T1}. What is its rate constant at {T2}?", L_),
        ("ideal_gas_pressure", "What is the pressure of {n} of {gas} in a {V} flask at {T}? The flask is kept in a {room} room.", L_),
        ("ideal_gas_moles", "A {V} flask holds gas at {P} and {T}. A second, empty flask of {Vx} is next to it. How many moles of gas are in the first flask?", L_),
        ("ideal_gas_volume", "What volume does {n} of {gas} occupy at {P} and {T}? The cylinder it came from held {n2}.", L_),
        ("osmotic_pressure", "What is the osmotic pressure of {c} {solute} at {T}, with a van 't Hoff factor of {i}? The solution was made from a {cx} stock.", L_),
        ("ph_weak_acid", "What is the pH of {c} {acid}, whose acid dissociation constant is {Ka}? It was prepared by diluting a {cx} stock.", L_),
        ("first_order_concentration", "A reactant at {A0} decomposes by first-order kinetics with a rate constant of {k}. A second substance in the flask, at {cx}, does not react. What is the concentration of the reactant after {t}?", L_),
    ],
    "change_after": [
        ("boyle_final_volume", "A gas occupies {V1} at {P1}. Its pressure is changed to {P2} at constant temperature, and then half of the gas escapes. What is its final volume?", None),
        ("boyle_final_volume", "P+|A gas occupies {V1} at {P1}; the pressure is raised to {P2} at constant temperature and then the gas is heated. What is its volume?", None),
        ("boyle_final_pressure", "V-|A gas at {P1} occupies {V1} and is compressed to {V2} at constant temperature. Then more of the gas is pumped in. What is its pressure?", None),
        ("charles_final_volume", "T+|A {V1} balloon at {T1} is heated to {T2} at constant pressure; then some of the helium leaks out. What is its volume?", None),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1} and is heated to {T2} at constant pressure, after which the pressure is doubled. What is its final volume?", None),
        ("charles_final_volume", "T+|At constant pressure, {V1} of gas at {T1} is warmed to {T2}; then the gas is compressed. What is its volume?", None),
        ("gay_lussac_final_pressure", "T+|A sealed can at {P1} and {T1} is heated to {T2}, and then its valve is opened briefly. What is the pressure in the can?", None),
        ("gay_lussac_final_pressure", "T+|A rigid tank at {P1} and {T1} is warmed to {T2}; afterwards a quarter of the gas is released. What is the final pressure?", None),
        ("gay_lussac_final_pressure", "T+|A rigid cylinder of gas at {P1} and {T1} is heated to {T2}, and then more gas is pumped in. What is the pressure inside?", None),
        ("combined_gas_final_volume", "A gas at {P1} and {T1} fills {V1}; it is brought to {P2} and {T2}, and then a second, equal sample is added. What is the total volume?", None),
        ("combined_gas_final_pressure", "A gas in {V1} at {P1} and {T1} is moved to {V2} at {T2}, and then part of it is let out. What is its pressure?", None),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2}, and then 20.0 mL of the diluted solution is poured away. What is the concentration of what remains?", L_),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2}, and then {V1x} more of the stock is added. What is the concentration now?", None),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2}; then some of the water evaporates. What is the concentration?", None),
        ("calorimetry_heat", "T+|{m} of {sub} is heated from {T1} to {T2} (specific heat {c}), and then it melts. How much heat did the whole process take?", None),
        ("calorimetry_heat", "T+ water|{m} of water (specific heat {c}) is heated from {T1} to {T2}, and then 10.0 g of it boils away. How much heat was absorbed in all?", None),
        ("ideal_gas_pressure", "{n} of {gas} is put in a {V} flask at {T}; then a further {n2} is added. What is the pressure?",
         with_(["n", "V", "T"], n=lambda s: s["n"] + s["n2"])),
        ("ideal_gas_volume", "{n} of {gas} is at {P} and {T}; then {nx} of it is removed. What volume does the remaining gas occupy at the same pressure and temperature?",
         with_(["n", "P", "T"], n=lambda s: s["n"] - s["nx"])),
        ("ideal_gas_moles", "A {V} flask holds gas at {P} and {T}. Then a valve is opened and some gas escapes. How many moles remain?", None),
        ("first_order_concentration", "A reactant at {A0} decays with a first-order rate constant of {k}. After {t} the solution is diluted with an equal volume of water. What is its concentration then?", None),
        ("osmotic_pressure", "A {c} solution of {solute} (van 't Hoff factor {i}) at {T} is mixed with an equal volume of water. What is the osmotic pressure of the mixture at that temperature?",
         with_(["i", "c", "T"], c=lambda s: s["c"] / 2)),
        ("ph_weak_acid", "A {c} solution of {acid} (acid dissociation constant {Ka}) is made, and then sodium hydroxide is added to it. What is the pH?", None),
        ("vant_hoff_k2", "The equilibrium constant of {rxn} is {K1} at {T1} and its standard enthalpy change is {dH}. The mixture is heated to {T2} and a catalyst is added. What is the equilibrium constant now?", L_),
        ("arrhenius_k2", "A reaction has a rate constant of {k1} at {T1} and an activation energy of {Ea}. It is brought to {T2} and a catalyst is added. What is the rate constant now?", None),
        ("clausius_clapeyron_pressure", "{Liq} has a vapor pressure of {P1} at {T1} and an enthalpy of vaporization of {dH}. It is brought to {T2}, and then half of the liquid is poured off. What is its vapor pressure?", L_),
    ],
    "difference": [
        ("charles_final_volume", "A {V1} sample at {T1} is warmed by {dT} at constant pressure. What is its new volume?",
         with_(CH, T2=lambda s: s["T1"] + s["dT"])),
        ("charles_final_volume", "A gas occupies {V1} at {T1}. What is its volume {dTK} warmer, at constant pressure?",
         with_(CH, T2=lambda s: s["T1"] + s["dTK"])),
        ("charles_final_volume", "At constant pressure, {V1} of gas at {T1} is cooled by {dT}. What is its volume?",
         with_(CH, T2=lambda s: s["T1"] - s["dT"])),
        ("charles_final_volume", "A gas occupies {V1} at {T1}. At constant pressure its absolute temperature is doubled. What is its new volume?",
         with_(CH, T2=lambda s: 2 * s["T1"])),
        ("gay_lussac_final_pressure", "A sealed can at {P1} and {T1} is heated by {dT}. What is the pressure inside?",
         with_(GL, T2=lambda s: s["T1"] + s["dT"])),
        ("gay_lussac_final_pressure", "The temperature of a gas in a rigid tank at {P1} and {T1} rises by {dT}. What is its new pressure?",
         with_(GL, T2=lambda s: s["T1"] + s["dT"])),
        ("gay_lussac_final_pressure", "A rigid flask of gas at {P1} and {T1} ends up {dTK} colder. What is the final pressure?",
         with_(GL, T2=lambda s: s["T1"] - s["dTK"])),
        ("gay_lussac_final_pressure", "A gas in a rigid container at {P1} and {T1} is heated until its temperature has gone up by {dT}. What is the new pressure?",
         with_(GL, T2=lambda s: s["T1"] + s["dT"])),
        ("boyle_final_volume", "A gas occupies {V1} at {P1}. Its pressure increases by {dP} at constant temperature. What is its new volume?",
         with_(BV, P2=lambda s: s["P1"] + s["dP"])),
        ("boyle_final_volume", "At constant temperature, the pressure on {V1} of gas at {P1} is lowered by {dPsmall}. What is its volume?",
         with_(BV, P2=lambda s: s["P1"] - s["dPsmall"])),
        ("boyle_final_volume", "A gas occupies {V1} at {P1}. At constant temperature its pressure is doubled. What is its new volume?",
         with_(BV, P2=lambda s: 2 * s["P1"])),
        ("boyle_final_pressure", "A gas at {P1} in {V1} is compressed by {dVsmall} at constant temperature. What is the new pressure?",
         with_(BP, V2=lambda s: s["V1"] - s["dVsmall"])),
        ("boyle_final_pressure", "The volume of a gas at {P1} increases by {dV} from {V1} at constant temperature. What is its pressure now?",
         with_(BP, V2=lambda s: s["V1"] + s["dV"])),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted with {Vw} of water. What is the new concentration?",
         with_(DC, V2=lambda s: s["V1"] + s["Vw"])),
        ("dilution_final_concentration", "{Vw} of water is added to {V1} of {c1} {solute}. What is the concentration of the resulting solution?",
         with_(DC, V2=lambda s: s["V1"] + s["Vw"])),
        ("dilution_final_concentration", "A {c1} solution of {solute} ({V1}) is diluted by adding {Vw} of distilled water. Find the final concentration.",
         with_(DC, V2=lambda s: s["V1"] + s["Vw"])),
        ("calorimetry_heat", "{m} of {sub} at {T1} is warmed by {dT}. Its specific heat is {c}. How much heat does it absorb?",
         with_(HQ, T2=lambda s: s["T1"] + s["dT"])),
        ("calorimetry_heat", "The temperature of {m} of {sub}, initially {T1}, rises by {dT}. Its specific heat is {c}. How much heat did it absorb?",
         with_(HQ, T2=lambda s: s["T1"] + s["dT"])),
        ("clausius_clapeyron_pressure", "{Liq} has a vapor pressure of {P1} at {T1} and an enthalpy of vaporization of {dH}. What is its vapor pressure at a temperature {dTsmall} higher?",
         with_(CC, T2=lambda s: s["T1"] + s["dTsmall"])),
        ("vant_hoff_k2", "{Rxn} has an equilibrium constant of {K1} at {T1} and a standard enthalpy change of {dH}. What is the equilibrium constant if the temperature is raised by {dT}?",
         with_(VH, T2=lambda s: s["T1"] + s["dT"])),
        ("arrhenius_k2", "A reaction has a rate constant of {k1} at {T1} and an activation energy of {Ea}. What is the rate constant when the temperature is {dTK} higher?",
         with_(AR, T2=lambda s: s["T1"] + s["dTK"])),
        ("arrhenius_k2", "The temperature of a reaction with a rate constant of {k1} at {T1} and an activation energy of {Ea} is raised by {dT}. Find the new rate constant.",
         with_(AR, T2=lambda s: s["T1"] + s["dT"])),
        ("combined_gas_final_volume", "A gas occupies {V1} at {P1} and {T1}. Its temperature rises by {dT} and its pressure becomes {P2}. What is its volume?",
         with_(CV, T2=lambda s: s["T1"] + s["dT"])),
        ("combined_gas_final_pressure", "A gas at {P1} and {T1} in {V1} is heated by {dT} and compressed by {dVsmall}. What is its pressure?",
         with_(CP, T2=lambda s: s["T1"] + s["dT"], V2=lambda s: s["V1"] - s["dVsmall"])),
    ],
    "two_values": [
        ("charles_final_volume", "A gas occupies {V1} at {T1}. What is its volume at {T2} or {Tx}, at constant pressure?", None),
        ("charles_final_volume", "A balloon holds {V1} at {T1} (some sources say {Tx}). What is its volume at {T2} at constant pressure?", None),
        ("boyle_final_volume", "A gas occupies {V1} at {P1}. What is its volume at {P2} or {Px}, at constant temperature?", None),
        ("boyle_final_volume", "A gas occupies {V1} at a pressure of {P1} to {Px}. What is its volume at {P2}, temperature constant?", None),
        ("boyle_final_pressure", "A gas at {P1} occupies {V1}. At constant temperature, what is its pressure when its volume is {V2} or {Vx}?", None),
        ("gay_lussac_final_pressure", "A sealed can holds gas at {P1} and {T1}. What is its pressure at either {T2} or {Tx}?", None),
        ("gay_lussac_final_pressure", "T+|A rigid tank holds gas at {P1} and {T1}. It is heated to somewhere between {T2} and {T3hi}. What is its pressure?", None),
        ("combined_gas_final_volume", "A gas occupies {V1} at {P1} and {T1}. What is its volume at {P2} and a temperature of {T2} or {Tx}?", None),
        ("combined_gas_final_temperature", "A gas occupies {V1} at {P1} and {T1}. At what temperature does it occupy {V2} or {Vx} at {P2}?", None),
        ("combined_gas_final_pressure", "A gas at {P1} and {T1} occupies {V1}. What is its pressure in {V2} at {T2} or at {Tx}?", None),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2} or {Vx}. What is the new concentration?", None),
        ("dilution_final_concentration", "{V1} or {V1x} of {c1} {solute} is diluted to {V2}. What is the new concentration?", None),
        ("dilution_volume", "What volume of {c1} stock is needed to make {V2} of {c2} or {cx} {solute}?", None),
        ("calorimetry_heat", "T+|How much heat warms {m} of {sub} with a specific heat of {c} from {T1} to {T2} or {T3hi}?", None),
        ("calorimetry_heat", "{m} or {mx} of {sub} is heated from {T1} to {T2}; its specific heat is {c}. How much heat is absorbed?", None),
        ("clausius_clapeyron_pressure", "The vapor pressure of {liq} is {P1} at {T1} and its enthalpy of vaporization is {dH} or {dHalt}. What is its vapor pressure at {T2}?", None),
        ("vant_hoff_k2", "The equilibrium constant of {rxn} is {K1} at {T1} or {Tx}; the standard enthalpy change is {dH}. What is it at {T2}?", None),
        ("arrhenius_k2", "A reaction's rate constant is {k1} at {T1}; its activation energy is between {Ea} and {Eax}. What is the rate constant at {T2}?", None),
        ("ideal_gas_pressure", "What is the pressure of {n} of gas in a {V} flask at {T} or {Tx}?", None),
        ("ideal_gas_volume", "What volume does {n} of {gas} occupy at {P} and either {T} or {Tx}?", None),
        ("ideal_gas_moles", "How many moles of gas are in a {V} or {Vx} flask at {P} and {T}?", None),
        ("osmotic_pressure", "What is the osmotic pressure of a {c} or {cx} {solute} solution at {T}, with a van 't Hoff factor of {i}?", None),
        ("ph_weak_acid", "What is the pH of {c} or {cx} {acid}, whose acid dissociation constant is {Ka}?", None),
        ("first_order_concentration", "A reactant at {A0} decays by first-order kinetics with a rate constant of {k}. What is its concentration after {t} or {tx}?", None),
    ],
    "third_state": [
        ("charles_final_volume", "A gas occupies {V1} at {T1}. At constant pressure it is heated to {T3hi} and finally cooled to {T2}. What is its final volume?", L_),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. It is warmed to {T3mid} and then to {T2} at constant pressure. What is its volume at the end?", L_),
        ("charles_final_volume", "T+|A gas occupies {V1} at {T1}. At constant pressure it is heated to {T2} and then to {T3hi}. What was its volume at {T2}?", L_),
        ("charles_final_volume", "At constant pressure a gas occupying {V1} at {T1} is cooled to {T3lo} and then warmed to {T2}. What is its final volume?", L_),
        ("boyle_final_volume", "A gas occupies {V1} at {P1}. At constant temperature its pressure is raised to {P3hi} and then lowered to {P2}. What is its final volume?", L_),
        ("boyle_final_volume", "P+|A gas occupies {V1} at {P1}. At constant temperature it is brought to {P2} and then to {P3hi}. What volume did it occupy at {P2}?", L_),
        ("boyle_final_pressure", "A gas at {P1} occupies {V1}. It is compressed to {V3lo} and then allowed to expand to {V2} at constant temperature. What is the final pressure?", L_),
        ("boyle_final_pressure", "A gas at {P1} in {V1} is expanded to {V3hi} and then compressed to {V2} at constant temperature. Find the final pressure.", L_),
        ("gay_lussac_final_pressure", "A rigid tank of gas at {P1} and {T1} is heated to {T3hi} and finally cooled to {T2}. What is the final pressure?", L_),
        ("gay_lussac_final_pressure", "T+|A sealed can at {P1} and {T1} is warmed first to {T2} and later to {T3hi}. What was the pressure at {T2}?", L_),
        ("gay_lussac_final_pressure", "The gas in a sealed rigid flask is at {P1} and {T1}. It is cooled to {T3lo} and then heated to {T2}. What is its final pressure?", L_),
        ("combined_gas_final_volume", "A gas occupies {V1} at {P1} and {T1}. It is taken to {P3} and {T3hi}, and then to {P2} and {T2}. What is its final volume?", L_),
        ("combined_gas_final_pressure", "A gas in {V1} at {P1} and {T1} is moved to {V3} at {T3hi} and then to {V2} at {T2}. What is the final pressure?", L_),
        ("combined_gas_final_temperature", "A gas at {P1}, {V1} and {T1} is brought to {P3} and {V3}, and finally to {P2} and {V2}. What is its final temperature?", L_),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V3mid}, and that solution is then diluted to {V2}. What is the final concentration?", L_),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V3mid}; then all of it is diluted further to {V2}. What is the concentration now?", L_),
        ("dilution_final_concentration", "{V1} of {c1} {solute} is diluted to {V2}. {V3b} of this solution is then diluted to {V4}. What is the final concentration?", twice_diluted),
        ("calorimetry_heat", "{m} of {sub} with a specific heat of {c} is heated from {T1} to {T3hi} and then cooled to {T2}. What is the net heat absorbed?", L_),
        ("calorimetry_heat", "T+ C|{m} of {sub} at {T1} is heated to {T2}, and then it cools to {T3mid}. Its specific heat is {c}. How much heat did it absorb while it was heated?", L_),
        ("clausius_clapeyron_pressure", "T+|{Liq} has a vapor pressure of {P1} at {T1} and an enthalpy of vaporization of {dH}. It is warmed to {T3mid} and then to {T2}. What is its vapor pressure at the end?", L_),
        ("vant_hoff_k2", "{Rxn} has an equilibrium constant of {K1} at {T1}; the standard enthalpy change is {dH}. The mixture is heated to {T3hi} and then cooled to {T2}. What is the equilibrium constant at the end?", L_),
        ("arrhenius_k2", "A reaction has a rate constant of {k1} at {T1} and an activation energy of {Ea}. It is run at {T2} and afterwards at {Tx}. What is the rate constant at {T2}?", L_),
    ],
    "gauge": [
        ("boyle_final_volume", "A gas in a cylinder has a gauge pressure of {P1} and a volume of {V1}. At constant temperature its gauge pressure becomes {P2}. The atmospheric pressure is {Patm}. What is its volume?",
         with_(BV, P1=lambda s: s["P1"] + s["Patm"], P2=lambda s: s["P2"] + s["Patm"])),
        ("boyle_final_volume", "The gauge on a cylinder with a piston shows {P1} when the gas occupies {V1}. What volume does the gas occupy when the gauge shows {P2}, at constant temperature? Atmospheric pressure is {Patm}.",
         with_(BV, P1=lambda s: s["P1"] + s["Patm"], P2=lambda s: s["P2"] + s["Patm"])),
        ("boyle_final_volume", "P+|A cylinder with a piston holds {V1} of gas. The gauge reads {P1}; the piston is pushed in until the gauge reads {P2}, at constant temperature. The atmospheric pressure is {Patm}. What is the volume of the gas now?",
         with_(BV, P1=lambda s: s["P1"] + s["Patm"], P2=lambda s: s["P2"] + s["Patm"])),
        ("boyle_final_volume", "The gauge on a gas cylinder reads {P1} and the gas occupies {V1}. At the same temperature, what volume would the gas occupy at {P2}?", None),
        ("boyle_final_pressure", "V-|A gas at a gauge pressure of {P1} occupies {V1}. It is compressed to {V2} at constant temperature. What is its absolute pressure now? The atmosphere is at {Patm}.",
         with_(BP, P1=lambda s: s["P1"] + s["Patm"])),
        ("boyle_final_pressure", "The gauge pressure of {V1} of gas is {P1}. At the same temperature, what absolute pressure does the gas have in {V2}, if the atmosphere is at {Patm}?",
         with_(BP, P1=lambda s: s["P1"] + s["Patm"])),
        ("boyle_final_pressure", "V-|Gauge pressure {P1}, volume {V1}: the gas is squeezed to {V2} at constant temperature. What is the new pressure?", None),
        ("gay_lussac_final_pressure", "A tyre has a gauge pressure of {P1} at {T1}. Its volume does not change. What is the absolute pressure of the air in it at {T2}? Atmospheric pressure is {Patm}.",
         with_(GL, P1=lambda s: s["P1"] + s["Patm"])),
        ("gay_lussac_final_pressure", "T+|The gauge on a gas cylinder reads {P1} at {T1}. It is heated to {T2}. What is the absolute pressure of the gas then? Take atmospheric pressure as {Patm}.",
         with_(GL, P1=lambda s: s["P1"] + s["Patm"])),
        ("gay_lussac_final_pressure", "A sealed tank at {T1} has a gauge pressure of {P1}. What is the pressure inside the tank at {T2}?", None),
        ("gay_lussac_final_pressure", "A pressure cooker's gauge reads {P1} at {T1}. What does the gauge read at {T2}? Atmospheric pressure is {Patm}.", None),
        ("gay_lussac_final_pressure", "T+|At {T1} the gauge pressure of a sealed cylinder of {gas} is {P1}, with an atmospheric pressure of {Patm}. The cylinder warms to {T2}. What is the absolute pressure of the gas now?",
         with_(GL, P1=lambda s: s["P1"] + s["Patm"])),
        ("gay_lussac_final_pressure", "A tyre is inflated to a gauge pressure of {P1} at {T1}. What is the absolute pressure in the tyre at {T2}?", None),
        ("combined_gas_final_volume", "A gas at a gauge pressure of {P1} and {T1} occupies {V1}. What volume does it occupy at a gauge pressure of {P2} and {T2}? Atmospheric pressure is {Patm}.",
         with_(CV, P1=lambda s: s["P1"] + s["Patm"], P2=lambda s: s["P2"] + s["Patm"])),
        ("combined_gas_final_pressure", "A cylinder with a piston holds {V1} of air at {T1}; its gauge reads {P1}. The air is brought to {V2} and {T2}. What is the absolute pressure of the air? The atmospheric pressure is {Patm}.",
         with_(CP, P1=lambda s: s["P1"] + s["Patm"])),
        ("combined_gas_final_temperature", "A gas at a gauge pressure of {P1} occupies {V1} at {T1}. At what temperature does it occupy {V2} at a gauge pressure of {P2}? Atmospheric pressure is {Patm}.",
         with_(CT, P1=lambda s: s["P1"] + s["Patm"], P2=lambda s: s["P2"] + s["Patm"])),
        ("ideal_gas_moles", "A {V} cylinder of {gas} at {T} has a gauge pressure of {P}. Atmospheric pressure is {Patm}. How many moles of gas does it contain?",
         with_(["P", "V", "T"], P=lambda s: s["P"] + s["Patm"])),
        ("ideal_gas_moles", "A {V} tank at {T} reads {P} on its gauge. How many moles of gas are in it?", None),
        ("ideal_gas_temperature", "A {V} cylinder holds {n} of {gas}; its gauge reads {P} and the air outside is at {Patm}. What is the temperature of the gas?",
         with_(["P", "V", "n"], P=lambda s: s["P"] + s["Patm"])),
        ("ideal_gas_pressure", "What gauge pressure would {n} of {gas} show in a {V} tank at {T}? Atmospheric pressure is {Patm}.", None),
        ("ideal_gas_volume", "{n} of {gas} is at {T} and a gauge pressure of {P}; the barometer reads {Patm}. What volume does it occupy?",
         with_(["n", "P", "T"], P=lambda s: s["P"] + s["Patm"])),
        ("ideal_gas_volume", "{n} of {gas} is held at {T} in a vessel whose gauge shows {P}. What volume does the gas occupy?", None),
    ],
    "surroundings": [
        ("boyle_final_volume", "P+|A gas occupies {V1} at {P1}. The outside pressure is {Patm}. At constant temperature it is compressed to {P2}. What is its volume?", L_),
        ("boyle_final_volume", "P-|A piston holds {V1} of gas at {P1}; outside the cylinder the air is at {Patm}. The gas is expanded at constant temperature until its pressure is {P2}. What is its volume?", L_),
        ("boyle_final_pressure", "V- mL|A syringe holds {V1} of air at {P1}; the room's air pressure is {Patm}. With the tip sealed, the plunger is pushed in to {V2} at constant temperature. What is the pressure of the air in the syringe?", L_),
        ("charles_final_volume", "T+|A balloon holds {V1} at {T1}. The room is at {Troom}. At constant pressure the balloon is heated to {T2}. What is its volume?", L_),
        ("charles_final_volume", "T+|A {V1} balloon is filled at {T1}; the outside air is at {Troom}. The balloon is warmed to {T2} at constant pressure. What is its new volume?", L_),
        ("charles_final_volume", "T+|The laboratory is at {Troom}. A syringe of gas at {T1} holds {V1}; it is put in a water bath and reaches {T2} at constant pressure. What is its new volume?", L_),
        ("gay_lussac_final_pressure", "T+|A sealed rigid can holds gas at {P1} and {T1}; the air around it is at {Patm}. The can is heated to {T2}. What is the pressure inside?", L_),
        ("gay_lussac_final_pressure", "T+|A rigid tank of {gas} at {P1} and {T1} stands in a room at {Troom}. The tank is heated to {T2}. What is the pressure of the {gas}?", L_),
        ("gay_lussac_final_pressure", "T+|The air outside is at {Troom} and {Patm}. A sealed steel cylinder holds {gas} at {P1} and {T1}. It is warmed to {T2}. What is the pressure in the cylinder?", L_),
        ("combined_gas_final_volume", "A weather balloon holds {V1} of helium at {P1} and {T1}; the air around it on the ground is at {Patm}. The helium is brought to {P2} and {T2}. What is the balloon's volume?", L_),
        ("combined_gas_final_pressure", "A gas in {V1} at {P1} and {T1} is moved to {V2} at {T2}; the laboratory is at {Patm} and {Troom}. What is the gas's pressure?", L_),
        ("combined_gas_final_temperature", "A gas at {P1}, {V1} and {T1} is brought to {P2} and {V2}. The room is at {Troom}. What is the gas's final temperature?", L_),
        ("dilution_final_concentration", "In a lab at {Troom}, {V1} of {c1} {solute} is diluted to {V2}. What is the new concentration?", L_),
        ("calorimetry_heat", "T+|{m} of {sub} (specific heat {c}) is heated from {T1} to {T2} in a room at {Troom}. How much heat does it absorb?", L_),
        ("calorimetry_heat", "T+ C solid|A {m} block of {sub} at {T1} is put in a water bath at {Tbath} and warms to {T2}. Its specific heat is {c}. How much heat did the block absorb?", L_),
        ("clausius_clapeyron_pressure", "{Liq} has a vapor pressure of {P1} at {T1} and an enthalpy of vaporization of {dH}. The atmospheric pressure is {Patm}. What is its vapor pressure at {T2}?", L_),
        ("vant_hoff_k2", "T+|The equilibrium constant of {rxn} is {K1} at {T1}; the standard enthalpy change is {dH}. The reaction vessel sits in a room at {Troom}, and it is heated to {T2}. What is the equilibrium constant now?", L_),
        ("arrhenius_k2", "A reaction has a rate constant of {k1} at {T1} and an activation energy of {Ea}. The lab is at {Troom}. What is the rate constant at {T2}?", L_),
        ("ideal_gas_pressure", "{n} of {gas} is sealed in a {V} flask at {T}. The air outside is at {Patm}. What is the pressure inside the flask?",
         L_),
        ("ideal_gas_moles", "A {V} flask of {gas} at {P} and {T} sits in a lab where the air pressure is {Patm}. How many moles of gas are in the flask?", L_),
        ("ideal_gas_volume", "What volume does {n} of {gas} occupy at {P} and {T}, in a room at {Troom}?", L_),
        ("osmotic_pressure", "What is the osmotic pressure of {c} {solute} at {T}, with a van 't Hoff factor of {i}, when the atmospheric pressure is {Patm}?", L_),
    ],
}


def all_rows(seed=20240917, legit_repeats=3, trap_repeats=2):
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
    s = {"P1": ATM, "V1": 2.0e-3, "P2": 2.5 * ATM, "V2": 1.0e-3, "T1": 300.0, "T2": 350.0, "dT": 50.0,
         "Patm": ATM, "c1": 2000.0, "c2": 100.0, "Vw": 100e-6, "V3b": 10e-6, "V4": 100e-6}
    assert reference("boyle_final_volume", swapped(*BV)(s))["V2"] == 2.5 * ATM * 1.0e-3 / ATM
    assert abs(reference("charles_final_volume", with_(CH, T2=lambda s: s["T1"] + s["dT"])(s))["V2"]
               - 2.0e-3 * 350.0 / 300.0) < 1e-15
    gauge = with_(BV, P1=lambda s: s["P1"] + s["Patm"], P2=lambda s: s["P2"] + s["Patm"])(s)
    assert abs(reference("boyle_final_volume", gauge)["V2"] - 2 * ATM * 2.0e-3 / (3.5 * ATM)) < 1e-15
    water = with_(DC, V2=lambda s: s["V1"] + s["Vw"])(s)
    assert abs(reference("dilution_final_concentration", water)["c2"] - 2000.0 * 2.0e-3 / 2.1e-3) < 1e-9
    s["V2"] = 4.0e-3
    assert abs(twice_diluted(s) - 2000.0 * 2.0e-3 / 4.0e-3 * 10 / 100) < 1e-9


def main():
    check_meanings()
    rows = all_rows()
    legit = [r for r in rows if r["group"] == "legit"]
    traps = [r for r in rows if r["group"] != "legit"]
    assert len({r["q"] for r in legit}) >= 600 and len({r["q"] for r in traps}) >= 400
    assert all(len(frames) >= 20 for frames in TRAPS.values())
    write_table("reader_unsymbolled.jsonl", rows)


if __name__ == "__main__":
    main()
