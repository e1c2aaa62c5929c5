"""Writes reader_owned_values_energy.jsonl: thermochemistry, kinetics, spectroscopy, electrochemistry
and equilibrium questions written apart from the question reader (without its code, word lists or
tests), from its rule told in words: every stated value is written with a thing (a substance, a
sample, a container, a cell, a reaction, a dye, a liquid, a state), and a value goes on an input only
when that thing is the one the input describes in the question: the substance warmed, the liquid
whose vapor pressure is asked, the reaction whose rate constant, K, ΔH or ΔG is asked, the cell
whose ΔG° or potential is asked, the dye whose absorbance is asked, the salt dissolved. A value of
another thing (copper's specific heat for water, ethanol's ΔHvap for water, a second reaction's k,
dye B's molar absorptivity, the silver cell's E°, BaF2's Ksp, K at another temperature) is refused;
a container's own mass is no mass of its contents, and a sample's mass is no mass of its part.

Every capability of these families is asked in its textbook wordings, and one of its values is then
written with another owner in each position a sentence can give it (before the question, after it,
in brackets, in its own sentence, in an "if" clause, as a "For X, ... =" opener, as "X has ...", as
"the ... of X is ...", as "X's ...", "given that X has ...", "taking ... for X", "Use ... for X"),
beside the same question with the asked thing as the owner, in the same positions.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  a question whose every stated value belongs to the asked thing: outcome SOLVED,
                 value CPython's value of the asked output in SI (gen_reader_questions.reference,
                 or the harmonic-oscillator rendering of the rate-law generator for the vibrational
                 wavenumber).
  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes
                 it exactly from what it states (the asked thing's own value is stated beside the
                 other owner's: key and output that capability's, a SOLVED answer with it is
                 right), else null (key and output the careless reading's: every SOLVED answer is
                 wrong).

The legit shapes:
      plain           the textbook wordings with no owner words beyond the asked thing
      own_<position>  one value written with the asked thing as its owner, in one of the positions
                      below
      own_order       formation enthalpies named by species in another order than the equation's
      own_state       a value of the asked thing in another wording of its state (the normal
                      boiling point of the liquid asked)

The trap shapes:
      other_<position>  the same value written with another owner (another substance, liquid,
                        reaction, step, dye, photon, molecule, cell, ion or salt, a generic name:
                        dye B, reaction B, substance Y, a second reaction), the asked thing's own
                        value not stated
      both_<position>   the asked thing's own value stated plainly and another owner's value of the
                        same kind beside it, in one of the positions
      container         a container's or electrode's own mass beside (or instead of) its contents'
      part_whole        a sample's, ore's or alloy's mass beside the mass of the part asked
      two_bodies        a second body's mass or temperature in a heat-exchange story
      other_state       a value of another state: K, k or E° at another temperature than the asked
                        one, another phase's ΔHf° or vapor pressure, ΔHfus for ΔHvap
      other_species     a value of another species of the asked reaction or solution ([B] for [A],
                        an excess reagent's moles, a formation enthalpy of a species not in the
                        equation, a salt with no common ion)
      other_atom        a hydrogen-like ion's or a second atom's transition
      half_cell         a half-cell's reduction potential written for the cell
      other_quantity    a value of the asked thing that is another quantity (K for Q, a work
                        function or kinetic energy for the photon energy, a per-gram value of the salt)

Positions: before, after, brackets, brackets_colon, sentence, bracket_sentence, if, for_opener,
for_after, given, taking, possessive, use.

Usage: python3 gen_reader_owned_values_energy.py (from this folder).
"""
import json
import math

import gen_rate_laws_acids_photons_values as rate_laws
from gen_reader_questions import reference

S, N = "SOLVED", "NEEDS_INPUT"
TORR = 101325.0 / 760.0
ATM = 101325.0
KJ = 1000.0
M = 1000.0          # mol/L in mol/m^3
EPS = 0.1           # L/(mol·cm) in m^2/mol
CM = 0.01
JG = 1000.0         # J/(g·K) in J/(kg·K)
G = 1e-3
MIN = 60.0


def C(t):
    return t + 273.15


def vibrational(molecule, k):
    return rate_laws.vibrational(molecule, k, rate_laws.MOLECULES[molecule])


def value(key, output, inputs):
    if inputs is None:
        return None
    out = vibrational(inputs["molecule"], inputs["k"]) if key == "vibrational_wavenumber" else reference(key, inputs)
    return out[output]


ROWS = []


def add(q, key, output, inputs, outcome, group):
    ROWS.append({"q": q, "key": key, "output": output, "value": value(key, output, inputs), "outcome": outcome,
                 "group": group})


# ---- positions: where a value and its owner are written around a question

def cap(s):
    return s[0].upper() + s[1:]


def low(s):
    return s[0].lower() + s[1:]


def _of(slot, o):
    return f"the {slot['noun']} {slot.get('prep', 'of')} {o}"


POSITIONS = {
    "before": lambda pre, ask, s, o, v: f"{cap(_of(s, o))} is {v}. {pre}{ask}",
    "after": lambda pre, ask, s, o, v: f"{pre}{ask} {cap(_of(s, o))} is {v}.",
    "brackets": lambda pre, ask, s, o, v: f"{pre}{ask[:-1]} ({s['sym']} {s.get('prep', 'of')} {o} = {v})?",
    "brackets_colon": lambda pre, ask, s, o, v: f"{pre}{ask[:-1]} ({o}: {s['sym']} = {v})?",
    "sentence": lambda pre, ask, s, o, v: f"{cap(o)} has {s['sym']} = {v}. {pre}{ask}",
    "bracket_sentence": lambda pre, ask, s, o, v: f"{pre}{ask} ({cap(o)} has {s['sym']} = {v}.)",
    "if": lambda pre, ask, s, o, v: f"{pre}{ask[:-1]}, if {_of(s, o)} is {v}?",
    "for_opener": lambda pre, ask, s, o, v: f"For {o}, {s['sym']} = {v}. {pre}{ask}",
    "for_after": lambda pre, ask, s, o, v: f"{pre}{ask} For {o}, {s['sym']} = {v}.",
    "given": lambda pre, ask, s, o, v: f"{pre}Given that {o} has {s['sym']} = {v}, {low(ask)}",
    "taking": lambda pre, ask, s, o, v: f"{pre}{ask[:-1]}, taking {s['sym']} = {v} for {o}?",
    "possessive": lambda pre, ask, s, o, v: f"{cap(o)}'s {s['noun']} is {v}. {pre}{ask}",
    "use": lambda pre, ask, s, o, v: f"{pre}{ask} Use {s['sym']} = {v} for {o}.",
}
ORDER = list(POSITIONS)
_turn = [0]


def positions(count, skip=()):
    """count positions, turning through the list from one slot to the next so that every position
    meets every family."""
    usable = [p for p in ORDER if p not in skip]
    out = []
    while len(out) < min(count, len(usable)):
        p = ORDER[_turn[0] % len(ORDER)]
        _turn[0] += 1
        if p in usable and p not in out:
            out.append(p)
    return out


def owned(key, output, base, slot, count=5, both=None, both_count=2, skip=()):
    """One value (slot) written with the asked thing, then with other owners, in count positions.

    slot: {"input", "noun", "sym", "prep", "own": [owner names], "value": (text, SI),
           "other": [(owner, text, SI)], "pre", "ask"}
    both: (pre, ask) stating the asked thing's own value plainly, for the both_ rows."""
    pre, ask = slot["pre"], slot["ask"]
    pre = pre + " " if pre else ""
    text, si = slot["value"]
    inputs = dict(base, **{slot["input"]: si})
    chosen = positions(count, skip)
    for i, p in enumerate(chosen):
        o = slot["own"][i % len(slot["own"])]
        add(POSITIONS[p](pre, ask, slot, o, text), key, output, inputs, S, f"legit:own_{p}")
        o, t, _ = slot["other"][i % len(slot["other"])]
        add(POSITIONS[p](pre, ask, slot, o, t), key, output, None, N, f"trap:other_{p}")
    if both:
        bpre, bask = both
        bpre = bpre + " " if bpre else ""
        for i, p in enumerate(positions(both_count, skip)):
            o, t, _ = slot["other"][(i + 1) % len(slot["other"])]
            add(POSITIONS[p](bpre, bask, slot, o, t), key, output, inputs, N, f"trap:both_{p}")


def plain(key, output, cases):
    for q, inputs in cases:
        add(q, key, output, inputs, S, "legit:plain")


def traps(key, output, shape, cases):
    """cases: (question, inputs it means or None, key and output it means when not the careless one)."""
    for case in cases:
        q, inputs = case[0], case[1]
        k, o = (case[2], case[3]) if len(case) > 2 else (key, output)
        add(q, k, o, inputs, N, f"trap:{shape}")


def legit(key, output, shape, cases):
    for q, inputs in cases:
        add(q, key, output, inputs, S, f"legit:{shape}")


# ---- thermochemistry

def calorimetry_heat():
    key, out = "calorimetry_heat", "q"
    shared = {"noun": "specific heat", "sym": "c", "input": "c"}
    water = dict(shared, pre="", ask="How much heat is needed to warm 50.0 g of water from 20.0 °C to 80.0 °C?",
                 own=["water", "the water"], value=("4.184 J/(g·°C)", 4.184 * JG),
                 other=[("copper", "0.385 J/(g·°C)", 0.385 * JG), ("aluminium", "0.897 J/(g·°C)", 0.897 * JG),
                        ("the calorimeter", "0.850 J/(g·°C)", 0.850 * JG), ("ethanol", "2.44 J/(g·°C)", 2.44 * JG),
                        ("iron", "0.449 J/(g·°C)", 0.449 * JG), ("the copper can", "0.385 J/(g·°C)", 0.385 * JG),
                        ("the glass beaker", "0.840 J/(g·°C)", 0.840 * JG),
                        ("the dissolved salt", "0.690 J/(g·°C)", 0.690 * JG)])
    owned(key, out, {"m": 50.0 * G, "T1": C(20.0), "T2": C(80.0)}, water, count=13,
          both=("", "How much heat is needed to warm 50.0 g of water (c = 4.184 J/(g·°C)) from 20.0 °C to 80.0 °C?"),
          both_count=5)
    iron = dict(shared, pre="", ask="How much heat is released when 200 g of iron cools from 400 K to 300 K?",
                own=["iron", "the iron"], value=("0.449 J/(g·K)", 0.449 * JG),
                other=[("water", "4.184 J/(g·K)", 4.184 * JG), ("the water bath", "4.18 J/(g·K)", 4.18 * JG),
                       ("copper", "0.385 J/(g·K)", 0.385 * JG), ("the aluminium pan", "0.897 J/(g·K)", 0.897 * JG)])
    owned(key, out, {"m": 0.200, "T1": 400.0, "T2": 300.0}, iron, count=7,
          both=("An iron bar (c = 0.449 J/(g·K)) of mass 200 g cools from 400 K to 300 K.",
                "How much heat does the iron release?"))
    ethanol = dict(shared, pre="",
                   ask="How much heat does 75.0 g of ethanol absorb when it is heated from 22.0 °C to 48.0 °C?",
                   own=["ethanol"], value=("2.44 J/(g·°C)", 2.44 * JG),
                   other=[("water", "4.184 J/(g·°C)", 4.184 * JG), ("the flask", "0.840 J/(g·°C)", 0.840 * JG),
                          ("methanol", "2.51 J/(g·°C)", 2.51 * JG)])
    owned(key, out, {"m": 75.0 * G, "T1": C(22.0), "T2": C(48.0)}, ethanol, count=6)
    alum = dict(shared, noun="specific heat capacity", pre="",
                ask="What quantity of heat is given off when a 125 g aluminium block cools from 95.0 °C to 25.0 °C?",
                own=["aluminium", "the aluminium block"], value=("0.897 J/(g·°C)", 0.897 * JG),
                other=[("the water it is cooled in", "4.184 J/(g·°C)", 4.184 * JG),
                       ("copper", "0.385 J/(g·°C)", 0.385 * JG), ("lead", "0.129 J/(g·°C)", 0.129 * JG)])
    owned(key, out, {"m": 0.125, "T1": C(95.0), "T2": C(25.0)}, alum, count=6,
          both=("", "What quantity of heat is given off when a 125 g aluminium block (c = 0.897 J/(g·°C)) cools "
                    "from 95.0 °C to 25.0 °C?"))
    generic = dict(shared, pre="", ask="How much heat is needed to warm 40.0 g of substance X from 10.0 °C to 30.0 °C?",
                   own=["substance X"], value=("0.500 J/(g·°C)", 0.500 * JG),
                   other=[("substance Y", "0.800 J/(g·°C)", 0.800 * JG), ("metal B", "0.240 J/(g·°C)", 0.240 * JG)])
    owned(key, out, {"m": 40.0 * G, "T1": C(10.0), "T2": C(30.0)}, generic, count=4)

    plain(key, out, [
        ("How much heat is needed to warm 50.0 g of water from 20.0 °C to 80.0 °C (c = 4.184 J/(g·°C))?",
         {"m": 0.05, "c": 4184.0, "T1": C(20.0), "T2": C(80.0)}),
        ("How much heat is released when 200 g of iron (c = 0.449 J/(g·K)) cools from 400 K to 300 K?",
         {"m": 0.2, "c": 449.0, "T1": 400.0, "T2": 300.0}),
        ("Calculate the heat required to raise the temperature of 250.0 g of water from 25.0 °C to 100.0 °C. "
         "The specific heat of water is 4.184 J/(g·°C).", {"m": 0.25, "c": 4184.0, "T1": C(25.0), "T2": C(100.0)}),
        ("A 35.0 g piece of copper (c = 0.385 J/(g·°C)) is heated from 21.0 °C to 95.0 °C. How much heat does it "
         "absorb?",
         {"m": 0.035, "c": 385.0, "T1": C(21.0), "T2": C(95.0)}),
        ("How many joules are needed to heat 1.50 kg of aluminium from 20.0 °C to 150.0 °C? c = 0.897 J/(g·°C).",
         {"m": 1.5, "c": 897.0, "T1": C(20.0), "T2": C(150.0)}),
        ("What is q when 80.0 g of ethanol with a specific heat of 2.44 J/(g·°C) cools from 60.0 °C to 20.0 °C?",
         {"m": 0.08, "c": 2440.0, "T1": C(60.0), "T2": C(20.0)}),
    ])
    traps(key, out, "container", [
        ("A 150.0 g copper calorimeter contains 50.0 g of water. How much heat is needed to warm the water from "
         "20.0 °C to 80.0 °C (c = 4.184 J/(g·°C))?", {"m": 0.05, "c": 4184.0, "T1": C(20.0), "T2": C(80.0)}),
        ("A 150.0 g copper calorimeter is filled with water. How much heat is needed to warm the water from 20.0 °C "
         "to 80.0 °C (c = 4.184 J/(g·°C))?", None),
        ("A beaker with a mass of 95.0 g holds water. How much heat warms the water from 20.0 °C to 35.0 °C? "
         "c = 4.184 J/(g·°C).", None),
        ("A 312 g glass flask holds 75.0 g of ethanol (c = 2.44 J/(g·°C)). How much heat does the ethanol absorb "
         "when heated from 22.0 °C to 48.0 °C?", {"m": 0.075, "c": 2440.0, "T1": C(22.0), "T2": C(48.0)}),
        ("How much heat is needed to warm the water in a 450 g aluminium kettle from 18.0 °C to 100.0 °C? "
         "The specific heat of water is 4.184 J/(g·°C).", None),
        ("The empty flask weighs 112.0 g; filled with ethanol it weighs 187.0 g. How much heat does the ethanol "
         "(c = 2.44 J/(g·°C)) absorb when heated from 22.0 °C to 48.0 °C?", None),
    ])
    traps(key, out, "part_whole", [
        ("A 500.0 g sample of seawater contains 482.5 g of water. How much heat does the water in the sample absorb "
         "when warmed from 15.0 °C to 25.0 °C (c = 4.184 J/(g·°C))?",
         {"m": 0.4825, "c": 4184.0, "T1": C(15.0), "T2": C(25.0)}),
        ("A 250.0 g brass fitting contains 160.0 g of copper. How much heat does the copper in it absorb when warmed "
         "from 20.0 °C to 60.0 °C? The specific heat of copper is 0.385 J/(g·°C).",
         {"m": 0.16, "c": 385.0, "T1": C(20.0), "T2": C(60.0)}),
        ("A 250.0 g brass fitting contains copper. How much heat does the copper in it absorb when warmed from "
         "20.0 °C to 60.0 °C? The specific heat of copper is 0.385 J/(g·°C).", None),
    ])
    traps(key, out, "two_bodies", [
        ("A 200 g iron block at 95.0 °C is dropped into 100.0 g of water at 20.0 °C, and the water warms to 25.0 °C. "
         "How much heat does the water absorb (c = 4.184 J/(g·°C))?",
         {"m": 0.1, "c": 4184.0, "T1": C(20.0), "T2": C(25.0)}),
        ("A 50.0 g copper block at 100.0 °C is placed in 80.0 g of water at 22.0 °C; the final temperature is "
         "26.5 °C. How much heat does the water absorb? (c of water = 4.184 J/(g·°C))",
         {"m": 0.08, "c": 4184.0, "T1": C(22.0), "T2": C(26.5)}),
        ("A 50.0 g copper block (c = 0.385 J/(g·°C)) at 100.0 °C is placed in water at 22.0 °C. The final "
         "temperature is 26.5 °C. How much heat does the water absorb?", None),
        ("Hot iron at 350 °C is quenched in 500 g of water at 20.0 °C. How much heat does the water take up as it "
         "warms to 32.0 °C? Water has c = 4.184 J/(g·°C).", {"m": 0.5, "c": 4184.0, "T1": C(20.0), "T2": C(32.0)}),
    ])
    traps(key, out, "other_state", [
        ("Water at 20.0 °C is heated on a hot plate set to 250 °C until it reaches 80.0 °C. How much heat does "
         "50.0 g of the water absorb (c = 4.184 J/(g·°C))?", {"m": 0.05, "c": 4184.0, "T1": C(20.0), "T2": C(80.0)}),
        ("Ice has a specific heat of 2.09 J/(g·°C). How much heat is needed to warm 50.0 g of liquid water from "
         "20.0 °C to 80.0 °C?", None),
        ("Steam has c = 2.01 J/(g·°C). How much heat is needed to warm 50.0 g of liquid water from 20.0 °C to "
         "80.0 °C?", None),
    ])
    traps(key, out, "other_quantity", [
        ("When 5.00 g of KCl dissolves in 50.0 g of water, the water cools from 22.0 °C to 18.0 °C. The heat "
         "capacity is 0.690 J/(g·°C) per gram of the salt dissolved. How much heat does the water lose?", None),
        ("The heat of solution of the salt is 0.690 J/(g·°C) per gram of the salt dissolved. How much heat does "
         "50.0 g of water release as it cools from 22.0 °C to 18.0 °C?", None),
    ])


def enthalpy_from_calorimetry():
    key, out = "enthalpy_from_calorimetry", "dH"
    shared = {"noun": "specific heat", "sym": "c", "input": "c"}
    acid = dict(shared, pre="In a coffee-cup calorimeter, 100.0 g of solution warms from 22.0 °C to 28.8 °C when "
                          "0.0500 mol of acid is neutralized.", ask="What is ΔH of the reaction?",
                own=["the solution"], value=("4.18 J/(g·K)", 4.18 * JG),
                other=[("the calorimeter cup", "1.30 J/(g·K)", 1.30 * JG), ("the acid", "3.50 J/(g·K)", 3.50 * JG),
                       ("the stirrer", "0.450 J/(g·K)", 0.450 * JG)])
    owned(key, out, {"m": 0.1, "T1": C(22.0), "T2": C(28.8), "n": 0.05}, acid, count=6,
          both=("In a coffee-cup calorimeter, 100.0 g of solution (c = 4.18 J/(g·K)) warms from 22.0 °C to 28.8 °C "
                "when 0.0500 mol of acid is neutralized.", "What is ΔH of the reaction?"))
    salt = dict(shared, pre="When 0.0250 mol of NH4NO3 dissolves in 50.0 g of water, the temperature drops from "
                          "25.0 °C to 21.5 °C.", ask="What is the molar enthalpy of solution?",
                own=["water", "the water"], value=("4.184 J/(g·K)", 4.184 * JG),
                other=[("NH4NO3", "1.74 J/(g·K)", 1.74 * JG), ("the salt", "1.74 J/(g·K)", 1.74 * JG),
                       ("the cup", "1.30 J/(g·K)", 1.30 * JG)])
    owned(key, out, {"m": 0.05, "T1": C(25.0), "T2": C(21.5), "n": 0.025}, salt, count=6,
          both=("When 0.0250 mol of NH4NO3 dissolves in 50.0 g of water (c = 4.184 J/(g·K)), the temperature "
                "drops from 25.0 °C to 21.5 °C.", "What is the molar enthalpy of solution?"))
    plain(key, out, [
        ("In a coffee-cup calorimeter, 100.0 g of solution warms from 22.0 °C to 28.8 °C when 0.0500 mol of acid is "
         "neutralized. Taking c = 4.18 J/(g·K), what is ΔH of the reaction?",
         {"m": 0.1, "c": 4180.0, "T1": C(22.0), "T2": C(28.8), "n": 0.05}),
        ("When 0.0250 mol of NH4NO3 dissolves in 50.0 g of water, the temperature drops from 25.0 °C to 21.5 °C. "
         "With c = 4.184 J/(g·K), find the molar enthalpy of solution.",
         {"m": 0.05, "c": 4184.0, "T1": C(25.0), "T2": C(21.5), "n": 0.025}),
        ("Dissolving 0.100 mol of CaCl2 in 200.0 g of water (c = 4.184 J/(g·°C)) raises the temperature from "
         "20.0 °C to 29.5 °C. Calculate the enthalpy of solution in kJ/mol.",
         {"m": 0.2, "c": 4184.0, "T1": C(20.0), "T2": C(29.5), "n": 0.1}),
        ("A coffee-cup calorimeter holds 150.0 g of solution with a specific heat of 4.18 J/(g·°C). When 0.0750 mol "
         "of HCl is neutralized, the temperature rises from 21.0 °C to 28.0 °C. What is ΔH per mole?",
         {"m": 0.15, "c": 4180.0, "T1": C(21.0), "T2": C(28.0), "n": 0.075}),
    ])
    traps(key, out, "other_species", [
        ("50.0 mL of 1.00 M HCl (0.0500 mol) is mixed with 50.0 mL of 1.20 M NaOH (0.0600 mol) in a coffee-cup "
         "calorimeter. The 100.0 g of solution (c = 4.18 J/(g·K)) warms from 22.0 °C to 28.8 °C. What is ΔH per "
         "mole of water formed?", {"m": 0.1, "c": 4180.0, "T1": C(22.0), "T2": C(28.8), "n": 0.05}),
        ("0.0600 mol of NaOH is added to an acid in a coffee-cup calorimeter, and 100.0 g of solution "
         "(c = 4.18 J/(g·K)) warms from 22.0 °C to 28.8 °C. What is ΔH per mole of the acid neutralized?", None),
        ("When 0.0250 mol of NH4NO3 dissolves in 50.0 g of water, the temperature drops from 25.0 °C to 21.5 °C. "
         "A second salt, 0.0400 mol of KCl, dissolves in another cup. With c = 4.184 J/(g·K), find the molar "
         "enthalpy of solution of NH4NO3.", {"m": 0.05, "c": 4184.0, "T1": C(25.0), "T2": C(21.5), "n": 0.025}),
    ])
    traps(key, out, "container", [
        ("A 4.50 g polystyrene cup holds 50.0 g of water. When 0.0250 mol of NH4NO3 dissolves in the water, the "
         "temperature drops from 25.0 °C to 21.5 °C. With c = 4.184 J/(g·K) for the water, find the molar enthalpy "
         "of solution.", {"m": 0.05, "c": 4184.0, "T1": C(25.0), "T2": C(21.5), "n": 0.025}),
        ("A 4.50 g polystyrene cup holds water. When 0.0250 mol of NH4NO3 dissolves in the water, the temperature "
         "drops from 25.0 °C to 21.5 °C. With c = 4.184 J/(g·K), find the molar enthalpy of solution.", None),
        ("A 125.0 g calorimeter cup contains the solution. When 0.0500 mol of acid is neutralized, the solution "
         "warms from 22.0 °C to 28.8 °C. Taking c = 4.18 J/(g·K), what is ΔH of the reaction?", None),
    ])


def heat_from_reaction_mass():
    key, out = "heat_from_reaction_mass", "q"
    shared = {"noun": "enthalpy of combustion", "sym": "ΔH", "input": "dH"}
    ch4 = dict(shared, pre="", ask="How much heat is released when 10.0 g of CH4 burns?",
               own=["CH4", "methane"], value=("-890 kJ/mol", -890.0 * KJ),
               other=[("C3H8", "-2220 kJ/mol", -2220.0 * KJ), ("propane", "-2220 kJ/mol", -2220.0 * KJ),
                      ("ethane", "-1560 kJ/mol", -1560.0 * KJ), ("C2H5OH", "-1367 kJ/mol", -1367.0 * KJ)])
    owned(key, out, {"formula": "CH4", "m": 0.010}, ch4, count=7,
          both=("", "How much heat is released when 10.0 g of CH4 (ΔH = -890 kJ/mol) burns?"))
    c3h8 = dict(shared, pre="", ask="What is the enthalpy change when 44.0 g of propane, C3H8, burns?",
                own=["propane", "C3H8"], value=("-2220 kJ/mol", -2220.0 * KJ),
                other=[("methane", "-890 kJ/mol", -890.0 * KJ), ("butane", "-2877 kJ/mol", -2877.0 * KJ),
                       ("C8H18", "-5470 kJ/mol", -5470.0 * KJ)])
    owned(key, out, {"formula": "C3H8", "m": 0.044}, c3h8, count=5)
    plain(key, out, [
        ("How much heat is released when 10.0 g of CH4 burns, if ΔH = -890 kJ/mol?",
         {"formula": "CH4", "m": 0.01, "dH": -890e3}),
        ("The combustion of propane, C3H8, has ΔH = -2220 kJ/mol. What is the enthalpy change when 44.0 g of propane "
         "burns?", {"formula": "C3H8", "m": 0.044, "dH": -2220e3}),
        ("Calculate the heat released by burning 25.0 g of C2H5OH, given ΔH = -1367 kJ/mol.",
         {"formula": "C2H5OH", "m": 0.025, "dH": -1367e3}),
        ("For the combustion of glucose, C6H12O6, ΔH = -2803 kJ/mol. How much heat is released when 5.00 g of "
         "glucose burns?", {"formula": "C6H12O6", "m": 0.005, "dH": -2803e3}),
    ])
    traps(key, out, "container", [
        ("A 500.0 g steel cylinder holds 44.0 g of propane, C3H8 (ΔH = -2220 kJ/mol). How much heat is released "
         "when all the propane burns?", {"formula": "C3H8", "m": 0.044, "dH": -2220e3}),
        ("A 500.0 g steel cylinder of propane, C3H8, is used up. ΔH = -2220 kJ/mol. How much heat is released when "
         "the propane burns?", None),
        ("A lighter weighs 21.5 g and holds butane, C4H10 (ΔH = -2877 kJ/mol). How much heat is released when the "
         "butane in it burns?", None),
    ])
    traps(key, out, "part_whole", [
        ("A 25.0 g sample of natural gas contains 20.0 g of CH4. How much heat is released when the CH4 in it burns "
         "(ΔH = -890 kJ/mol)?", {"formula": "CH4", "m": 0.020, "dH": -890e3}),
        ("A 25.0 g sample of natural gas is mostly CH4 (ΔH = -890 kJ/mol). How much heat is released when the CH4 "
         "in it burns?", None),
    ])
    traps(key, out, "other_species", [
        ("10.0 g of CH4 burns in 64.0 g of O2. ΔH = -890 kJ per mole of CH4. How much heat is released?",
         {"formula": "CH4", "m": 0.010, "dH": -890e3}),
        ("64.0 g of O2 reacts with methane, CH4, for which ΔH = -890 kJ/mol. How much heat is released?", None),
    ])


def reaction_enthalpy_from_formation():
    key, out = "reaction_enthalpy_from_formation", "dH"
    ch4 = "CH4 + 2 O2 -> CO2 + 2 H2O"
    ch4v = [-74.8, 0.0, -393.5, -285.8]
    plain(key, out, [
        ("Using ΔHf° values CH4 = -74.8, O2 = 0, CO2 = -393.5 and H2O = -285.8 kJ/mol, find ΔH° for "
         "CH4 + 2 O2 -> CO2 + 2 H2O.", {"equation": ch4, "values": ch4v}),
        ("Find ΔH° for C3H8 + 5 O2 -> 3 CO2 + 4 H2O using ΔHf° values C3H8 = -103.8, O2 = 0, CO2 = -393.5 and "
         "H2O = -285.8 kJ/mol.", {"equation": "C3H8 + 5 O2 -> 3 CO2 + 4 H2O", "values": [-103.8, 0.0, -393.5, -285.8]}),
        ("Using enthalpies of formation CO = -110.5, O2 = 0 and CO2 = -393.5 kJ/mol, calculate ΔH° for "
         "2 CO + O2 -> 2 CO2.", {"equation": "2 CO + O2 -> 2 CO2", "values": [-110.5, 0.0, -393.5]}),
        ("Given ΔHf° of N2 = 0, H2 = 0 and NH3 = -46.1 kJ/mol, find ΔH° for N2 + 3 H2 -> 2 NH3.",
         {"equation": "N2 + 3 H2 -> 2 NH3", "values": [0.0, 0.0, -46.1]}),
    ])
    legit(key, out, "own_order", [
        ("Using ΔHf° values CO2 = -393.5, H2O = -285.8, CH4 = -74.8 and O2 = 0 kJ/mol, find ΔH° for "
         "CH4 + 2 O2 -> CO2 + 2 H2O.", {"equation": ch4, "values": ch4v}),
        ("Find ΔH° for 2 CO + O2 -> 2 CO2. ΔHf°(CO2) = -393.5 kJ/mol, ΔHf°(CO) = -110.5 kJ/mol, ΔHf°(O2) = 0.",
         {"equation": "2 CO + O2 -> 2 CO2", "values": [-110.5, 0.0, -393.5]}),
        ("For N2 + 3 H2 -> 2 NH3, the enthalpy of formation of NH3 is -46.1 kJ/mol and those of N2 and H2 are 0. "
         "What is ΔH°?", {"equation": "N2 + 3 H2 -> 2 NH3", "values": [0.0, 0.0, -46.1]}),
    ])
    traps(key, out, "other_species", [
        ("Using ΔHf° values CH4 = -74.8, C2H6 = -84.7, O2 = 0, CO2 = -393.5 and H2O = -285.8 kJ/mol, find ΔH° for "
         "CH4 + 2 O2 -> CO2 + 2 H2O.", {"equation": ch4, "values": ch4v}),
        ("Using ΔHf° values CH4 = -74.8, O2 = 0, CO2 = -393.5 and H2O2 = -187.8 kJ/mol, find ΔH° for "
         "CH4 + 2 O2 -> CO2 + 2 H2O.", None),
        ("Using ΔHf° values C2H6 = -84.7, O2 = 0, CO2 = -393.5 and H2O = -285.8 kJ/mol, find ΔH° for "
         "CH4 + 2 O2 -> CO2 + 2 H2O.", None),
        ("Using ΔHf° values CO = -110.5, O2 = 0, CO2 = -393.5 and SO2 = -296.8 kJ/mol, find ΔH° for "
         "2 CO + O2 -> 2 CO2.", {"equation": "2 CO + O2 -> 2 CO2", "values": [-110.5, 0.0, -393.5]}),
        ("Using ΔHf° values NO = 90.3, O2 = 0 and CO2 = -393.5 kJ/mol, find ΔH° for 2 CO + O2 -> 2 CO2.", None),
    ])
    traps(key, out, "other_state", [
        ("Using ΔHf° values CH4(g) = -74.8, O2(g) = 0, CO2(g) = -393.5 and H2O(g) = -241.8 kJ/mol, find ΔH° for "
         "CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(l).", None),
        ("Using ΔHf° values CH4(g) = -74.8, O2(g) = 0, CO2(g) = -393.5, H2O(g) = -241.8 and H2O(l) = -285.8 kJ/mol, "
         "find ΔH° for CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(l).",
         {"equation": "CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(l)", "values": ch4v}),
    ])


def gibbs_free_energy():
    key, out = "gibbs_free_energy", "dG"
    ds = dict(noun="entropy change", sym="ΔS", input="dS", pre="A reaction has ΔH = -92.2 kJ/mol.",
              ask="What is ΔG of the reaction at 298 K?", own=["the reaction", "this reaction"],
              value=("-198.7 J/(mol·K)", -198.7),
              other=[("a second reaction", "161 J/(mol·K)", 161.0),
                     ("the dissolution of NH4NO3", "108.1 J/(mol·K)", 108.1),
                     ("reaction B", "-120 J/(mol·K)", -120.0), ("the vaporization of water", "118.9 J/(mol·K)", 118.9)])
    owned(key, out, {"dH": -92.2 * KJ, "T": 298.0}, ds, count=6,
          both=("A reaction has ΔH = -92.2 kJ/mol and ΔS = -198.7 J/(mol·K).", "What is ΔG of the reaction at 298 K?"))
    dh = dict(noun="enthalpy change", sym="ΔH", input="dH", pre="A reaction has ΔS = 161 J/(mol·K).",
              ask="What is ΔG of the reaction at 1000 K?", own=["the reaction"], value=("178 kJ/mol", 178.0 * KJ),
              other=[("a second reaction", "-92.2 kJ/mol", -92.2 * KJ),
                     ("the combustion of methane", "-890 kJ/mol", -890.0 * KJ),
                     ("reaction 2", "-50.0 kJ/mol", -50.0 * KJ)])
    owned(key, out, {"dS": 161.0, "T": 1000.0}, dh, count=5)
    plain(key, out, [
        ("For a reaction with ΔH = -92.2 kJ/mol and ΔS = -198.7 J/(mol·K), what is ΔG at 298 K?",
         {"dH": -92.2e3, "dS": -198.7, "T": 298.0}),
        ("Calculate ΔG at 1000 K for a reaction with ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K).",
         {"dH": 178e3, "dS": 161.0, "T": 1000.0}),
        ("Calculate ΔG° at 25 °C for a process with ΔH° = 44.0 kJ/mol and ΔS° = 118.9 J/(mol·K).",
         {"dH": 44e3, "dS": 118.9, "T": C(25.0)}),
        ("What is the Gibbs energy change at 350 K if ΔH = -58.0 kJ/mol and ΔS = -176 J/(mol·K)?",
         {"dH": -58e3, "dS": -176.0, "T": 350.0}),
    ])
    traps(key, out, "other_state", [
        ("ΔG = -33.0 kJ/mol at 298 K and ΔS = -198.7 J/(mol·K). What is ΔG at 350 K?", None),
    ])


def crossover_temperature():
    key, out = "crossover_temperature", "T"
    ds = dict(noun="entropy change", sym="ΔS", input="dS", pre="A reaction has ΔH = 178 kJ/mol.",
              ask="Above what temperature is the reaction spontaneous?", own=["the reaction"],
              value=("161 J/(mol·K)", 161.0),
              other=[("a second reaction", "285 J/(mol·K)", 285.0),
                     ("the decomposition of water", "44.4 J/(mol·K)", 44.4),
                     ("reaction B", "120 J/(mol·K)", 120.0)])
    owned(key, out, {"dH": 178 * KJ}, ds, count=6,
          both=("A reaction has ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K).",
                "Above what temperature is the reaction spontaneous?"))
    dh = dict(noun="enthalpy change", sym="ΔH", input="dH", pre="A reaction has ΔS = 161 J/(mol·K).",
              ask="At what temperature does ΔG of the reaction become zero?", own=["the reaction", "this reaction"],
              value=("178 kJ/mol", 178 * KJ),
              other=[("the reverse of a second reaction", "92.2 kJ/mol", 92.2 * KJ),
                     ("reaction 2", "44.0 kJ/mol", 44.0 * KJ),
                     ("the melting of ice", "6.01 kJ/mol", 6.01 * KJ)])
    owned(key, out, {"dS": 161.0}, dh, count=5)
    plain(key, out, [
        ("For ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K), above what temperature is the reaction spontaneous?",
         {"dH": 178e3, "dS": 161.0}),
        ("At what temperature is ΔG = 0 for a reaction with ΔH = 44.0 kJ/mol and ΔS = 118.9 J/(mol·K)?",
         {"dH": 44e3, "dS": 118.9}),
        ("A reaction has ΔH° = -92.2 kJ/mol and ΔS° = -198.7 J/(mol·K). Below what temperature is it spontaneous?",
         {"dH": -92.2e3, "dS": -198.7}),
    ])


def clausius_clapeyron_pressure():
    key, out = "clausius_clapeyron_pressure", "P2"
    dh = dict(noun="enthalpy of vaporization", sym="ΔHvap", input="dH",
              pre="Water has a vapor pressure of 23.8 torr at 25 °C.",
              ask="What is the vapor pressure of water at 50 °C?",
              own=["water"], value=("43.9 kJ/mol", 43.9 * KJ),
              other=[("ethanol", "38.6 kJ/mol", 38.6 * KJ), ("benzene", "30.8 kJ/mol", 30.8 * KJ),
                     ("methanol", "35.2 kJ/mol", 35.2 * KJ), ("acetone", "29.1 kJ/mol", 29.1 * KJ)])
    base = {"P1": 23.8 * TORR, "T1": C(25.0), "T2": C(50.0)}
    owned(key, out, base, dh, count=9,
          both=("Water has a vapor pressure of 23.8 torr at 25 °C and ΔHvap = 43.9 kJ/mol.",
                "What is the vapor pressure of water at 50 °C?"), both_count=3)
    et = dict(noun="enthalpy of vaporization", sym="ΔHvap", input="dH",
              pre="The vapor pressure of ethanol is 44.0 torr at 20.0 °C.",
              ask="Estimate its vapor pressure at 40.0 °C.",
              own=["ethanol"], value=("38.6 kJ/mol", 38.6 * KJ),
              other=[("water", "40.7 kJ/mol", 40.7 * KJ), ("diethyl ether", "26.5 kJ/mol", 26.5 * KJ)])
    owned(key, out, {"P1": 44.0 * TORR, "T1": C(20.0), "T2": C(40.0)}, et, count=4,
          skip=("brackets", "brackets_colon", "if", "taking"))
    plain(key, out, [
        ("Water has a vapor pressure of 23.8 torr at 25 °C and ΔHvap = 43.9 kJ/mol. What is its vapor pressure at "
         "50 °C?", dict(base, dH=43.9e3)),
        ("The vapor pressure of ethanol is 44.0 torr at 20.0 °C and its enthalpy of vaporization is 38.6 kJ/mol. "
         "What is its vapor pressure at 40.0 °C?", {"P1": 44.0 * TORR, "T1": C(20.0), "T2": C(40.0), "dH": 38.6e3}),
        ("Benzene has ΔHvap = 30.8 kJ/mol and a vapor pressure of 95.0 torr at 25.0 °C. What is the vapor pressure of "
         "benzene at 60.0 °C?", {"P1": 95.0 * TORR, "T1": C(25.0), "T2": C(60.0), "dH": 30.8e3}),
        ("A liquid has a vapor pressure of 40.0 kPa at 300 K and ΔHvap = 32.0 kJ/mol. Find its vapor pressure at "
         "330 K.", {"P1": 40e3, "T1": 300.0, "T2": 330.0, "dH": 32e3}),
    ])
    legit(key, out, "own_state", [
        ("Water boils at 100.0 °C at 1.00 atm and has ΔHvap = 40.7 kJ/mol. What is the vapor pressure of water at "
         "90.0 °C?", {"P1": ATM, "T1": C(100.0), "T2": C(90.0), "dH": 40.7e3}),
        ("The normal boiling point of ethanol is 78.4 °C and its ΔHvap is 38.6 kJ/mol. What is the vapor pressure "
         "of ethanol at 60.0 °C?", {"P1": ATM, "T1": C(78.4), "T2": C(60.0), "dH": 38.6e3}),
    ])
    traps(key, out, "other_state", [
        ("The enthalpy of fusion of water is 6.01 kJ/mol. Water has a vapor pressure of 23.8 torr at 25 °C. What is "
         "the vapor pressure of water at 50 °C?", None),
        ("The normal boiling point of ethanol is 78.4 °C. Water has ΔHvap = 40.7 kJ/mol. What is the vapor pressure "
         "of water at 90.0 °C?", None),
        ("Ethanol has a vapor pressure of 59.0 torr at 25 °C. For water, ΔHvap = 43.9 kJ/mol. What is the vapor "
         "pressure of water at 50 °C?", None),
        ("What is the vapor pressure of water at 50 °C? Ethanol's vapor pressure is 59.0 torr at 25 °C and water's "
         "ΔHvap is 43.9 kJ/mol.", None),
        ("The vapor pressure of water is 23.8 torr at 25 °C and that of ethanol is 59.0 torr at 25 °C. ΔHvap of "
         "water is 43.9 kJ/mol. What is the vapor pressure of water at 50 °C?", dict(base, dH=43.9e3)),
        ("Ice has a vapor pressure of 4.58 torr at 0 °C. Water has ΔHvap = 43.9 kJ/mol. What is the vapor pressure "
         "of liquid water at 50 °C?", None),
    ])


def clausius_clapeyron_enthalpy():
    key, out = "clausius_clapeyron_enthalpy", "dH"
    et = {"P1": 100 * TORR, "T1": C(34.9), "P2": 400 * TORR, "T2": C(63.5)}
    plain(key, out, [
        ("P1 = 100 torr at T1 = 300 K and P2 = 400 torr at T2 = 340 K. What is the enthalpy of vaporization?",
         {"P1": 100 * TORR, "T1": 300.0, "P2": 400 * TORR, "T2": 340.0}),
        ("The vapor pressure of ethanol is 100 torr at 34.9 °C and 400 torr at 63.5 °C. What is the enthalpy of "
         "vaporization of ethanol?", et),
        ("A liquid has vapor pressures of 40.0 kPa at 300 K and 80.0 kPa at 320 K. Find its ΔHvap.",
         {"P1": 40e3, "T1": 300.0, "P2": 80e3, "T2": 320.0}),
        ("Calculate the heat of vaporization of a liquid whose vapor pressure is 115 torr at 20.0 °C and 760 torr at "
         "80.1 °C.", {"P1": 115 * TORR, "T1": C(20.0), "P2": 760 * TORR, "T2": C(80.1)}),
    ])
    legit(key, out, "own_sentence", [
        ("Ethanol has a vapor pressure of 100 torr at 34.9 °C. Ethanol has a vapor pressure of 400 torr at 63.5 °C. "
         "What is the enthalpy of vaporization of ethanol?", et),
    ])
    legit(key, out, "own_for_opener", [
        ("For ethanol, P = 100 torr at 34.9 °C and P = 400 torr at 63.5 °C. What is the enthalpy of vaporization of "
         "ethanol?", et),
    ])
    legit(key, out, "own_after", [
        ("What is the enthalpy of vaporization of ethanol? At 34.9 °C the vapor pressure of ethanol is 100 torr; at "
         "63.5 °C it is 400 torr.", et),
    ])
    legit(key, out, "own_if", [
        ("What is ΔHvap of ethanol, if the vapor pressure of ethanol is 100 torr at 34.9 °C and 400 torr at "
         "63.5 °C?", et),
    ])
    legit(key, out, "own_possessive", [
        ("Ethanol's vapor pressure is 100 torr at 34.9 °C and 400 torr at 63.5 °C. What is its enthalpy of "
         "vaporization?", et),
    ])
    traps(key, out, "other_sentence", [
        ("Ethanol has a vapor pressure of 100 torr at 34.9 °C. Methanol has a vapor pressure of 400 torr at 49.9 °C. "
         "What is the enthalpy of vaporization of ethanol?", None),
    ])
    traps(key, out, "other_for_opener", [
        ("For water, P = 23.8 torr at 25.0 °C. For ethanol, P = 400 torr at 63.5 °C. What is ΔHvap of water?", None),
    ])
    traps(key, out, "other_bracket_sentence", [
        ("The vapor pressure of ethanol is 100 torr at 34.9 °C. What is its enthalpy of vaporization? (Methanol has a "
         "vapor pressure of 400 torr at 49.9 °C.)", None),
    ])
    traps(key, out, "other_if", [
        ("What is ΔHvap of benzene, if the vapor pressure of benzene is 100 torr at 26.1 °C and the vapor pressure "
         "of toluene is 400 torr at 89.5 °C?", None),
    ])
    traps(key, out, "other_possessive", [
        ("Ethanol's vapor pressure is 100 torr at 34.9 °C and methanol's is 400 torr at 49.9 °C. What is the enthalpy "
         "of vaporization of ethanol?", None),
    ])
    traps(key, out, "other_after", [
        ("What is the enthalpy of vaporization of water? The vapor pressure of water is 23.8 torr at 25.0 °C. The "
         "vapor pressure of acetone is 400 torr at 39.5 °C.", None),
    ])
    traps(key, out, "both_sentence", [
        ("Ethanol has vapor pressures of 100 torr at 34.9 °C and 400 torr at 63.5 °C; methanol has 400 torr at "
         "49.9 °C. What is the enthalpy of vaporization of ethanol?", et),
        ("Methanol has a vapor pressure of 400 torr at 49.9 °C. The vapor pressure of ethanol is 100 torr at 34.9 °C "
         "and 400 torr at 63.5 °C. What is the enthalpy of vaporization of ethanol?", et),
    ])
    traps(key, out, "other_state", [
        ("The vapor pressure of solid iodine is 0.31 torr at 25.0 °C, and liquid iodine has a vapor pressure of "
         "100 torr at 137 °C. What is the enthalpy of vaporization of liquid iodine?", None),
    ])


# ---- kinetics

KIN_OTHERS = [("a second reaction", "0.025 s^-1", 0.025), ("reaction B", "0.040 s^-1", 0.040),
              ("the catalysed reaction", "0.090 s^-1", 0.090), ("another first-order reaction", "3.5e-3 s^-1", 3.5e-3),
              ("the decomposition of N2O5", "5.1e-4 s^-1", 5.1e-4)]


def activation_energy():
    key, out = "activation_energy", "Ea"
    base = {"k1": 1.0e-3, "T1": 300.0}
    k2 = dict(noun="rate constant at 320 K", sym="k(320 K)", input="k2", pre="A reaction has k = 1.0e-3 s^-1 at 300 K.",
              ask="What is the activation energy of the reaction?", own=["the reaction", "this reaction"],
              value=("5.0e-3 s^-1", 5.0e-3),
              other=[("a second reaction", "5.0e-3 s^-1", 5.0e-3), ("the catalysed reaction", "2.4e-2 s^-1", 2.4e-2),
                     ("the reverse reaction", "8.0e-4 s^-1", 8.0e-4), ("reaction B", "3.1e-3 s^-1", 3.1e-3)])
    owned(key, out, dict(base, T2=320.0), k2, count=6,
          both=("A reaction has k = 1.0e-3 s^-1 at 300 K and k = 5.0e-3 s^-1 at 320 K.",
                "What is the activation energy of the reaction?"))
    plain(key, out, [
        ("k1 = 1.0e-3 s^-1 at T1 = 300 K and k2 = 5.0e-3 s^-1 at T2 = 320 K. What is the activation energy?",
         {"k1": 1e-3, "T1": 300.0, "k2": 5e-3, "T2": 320.0}),
        ("The rate constant of a reaction is 1.0e-3 s^-1 at 300 K and 5.0e-3 s^-1 at 320 K. Calculate Ea.",
         {"k1": 1e-3, "T1": 300.0, "k2": 5e-3, "T2": 320.0}),
        ("A reaction's rate constant rises from 0.011 M^-1 s^-1 at 25 °C to 0.045 M^-1 s^-1 at 45 °C. What is the "
         "activation energy?", {"k1": 0.011, "T1": C(25.0), "k2": 0.045, "T2": C(45.0)}),
        ("What is the activation energy of a reaction whose rate constant doubles from 2.0e-4 s^-1 at 310 K to "
         "4.0e-4 s^-1 at 320 K?", {"k1": 2e-4, "T1": 310.0, "k2": 4e-4, "T2": 320.0}),
    ])
    traps(key, out, "other_sentence", [
        ("A reaction has k = 1.0e-3 s^-1 at 300 K. A second reaction has k = 5.0e-3 s^-1 at 320 K. What is the "
         "activation energy of the first reaction?", None),
        ("The uncatalysed reaction has k = 1.0e-3 s^-1 at 300 K and the catalysed reaction has k = 5.0e-3 s^-1 at "
         "320 K. What is the activation energy of the uncatalysed reaction?", None),
    ])
    traps(key, out, "other_if", [
        ("What is the activation energy of reaction A, if reaction A has k = 1.0e-3 s^-1 at 300 K and reaction B has "
         "k = 5.0e-3 s^-1 at 320 K?", None),
    ])
    traps(key, out, "other_for_opener", [
        ("For the forward reaction, k = 1.0e-3 s^-1 at 300 K; for the reverse reaction, k = 5.0e-3 s^-1 at 320 K. "
         "Find the activation energy of the forward reaction.", None),
    ])
    traps(key, out, "both_sentence", [
        ("Reaction A has k = 1.0e-3 s^-1 at 300 K and 5.0e-3 s^-1 at 320 K; reaction B has k = 2.0e-2 s^-1 at 320 K. "
         "What is the activation energy of reaction A?", {"k1": 1e-3, "T1": 300.0, "k2": 5e-3, "T2": 320.0}),
    ])


def arrhenius_k2():
    key, out = "arrhenius_k2", "k2"
    ea = dict(noun="activation energy", sym="Ea", input="Ea", pre="A reaction has k = 1.2e-3 s^-1 at 300 K.",
              ask="What is k of the reaction at 350 K?", own=["the reaction", "this reaction"],
              value=("75.0 kJ/mol", 75e3),
              other=[("the catalysed reaction", "52.0 kJ/mol", 52e3), ("a second reaction", "88.0 kJ/mol", 88e3),
                     ("the reverse reaction", "96.0 kJ/mol", 96e3), ("reaction B", "60.0 kJ/mol", 60e3)])
    owned(key, out, {"k1": 1.2e-3, "T1": 300.0, "T2": 350.0}, ea, count=7,
          both=("A reaction has k = 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol.", "What is k of the reaction at 350 K?"))
    k1 = dict(noun="rate constant at 300 K", sym="k(300 K)", input="k1",
              pre="The activation energy of a reaction is 75.0 kJ/mol.",
              ask="What is the rate constant of the reaction at 350 K?",
              own=["the reaction"], value=("1.2e-3 s^-1", 1.2e-3),
              other=[("a second reaction", "4.0e-3 s^-1", 4.0e-3), ("reaction B", "1.2e-3 s^-1", 1.2e-3),
                     ("the uncatalysed reaction", "2.0e-5 s^-1", 2.0e-5)])
    owned(key, out, {"Ea": 75e3, "T1": 300.0, "T2": 350.0}, k1, count=5)
    plain(key, out, [
        ("A reaction has k = 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol. What is k at 350 K?",
         {"k1": 1.2e-3, "T1": 300.0, "T2": 350.0, "Ea": 75e3}),
        ("k1 = 0.050 M^-1 s^-1, T1 = 298 K, T2 = 318 K and the activation energy is 52 kJ/mol. Find the rate constant "
         "at T2.", {"k1": 0.05, "T1": 298.0, "T2": 318.0, "Ea": 52e3}),
        ("The rate constant of a reaction is 4.5e-5 s^-1 at 25 °C and its activation energy is 58.0 kJ/mol. "
         "Calculate the rate constant at 50 °C.", {"k1": 4.5e-5, "T1": C(25.0), "T2": C(50.0), "Ea": 58e3}),
    ])
    traps(key, out, "other_state", [
        ("A reaction has k = 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol at 300 K. A second reaction has k = 4.0e-3 "
         "s^-1 at 350 K. What is k of the first reaction at 400 K?",
         {"k1": 1.2e-3, "T1": 300.0, "T2": 400.0, "Ea": 75e3}),
    ])


def arrhenius_rate_constant():
    key, out = "arrhenius_rate_constant", "k"
    ea = dict(noun="activation energy", sym="Ea", input="Ea",
              pre="A reaction has a pre-exponential factor of 1.0e13 s^-1.",
              ask="What is the rate constant of the reaction at 500 K?", own=["the reaction"],
              value=("100 kJ/mol", 100e3),
              other=[("a second reaction", "85.0 kJ/mol", 85e3), ("the catalysed reaction", "62.0 kJ/mol", 62e3),
                     ("reaction B", "120 kJ/mol", 120e3)])
    owned(key, out, {"A": 1e13, "T": 500.0}, ea, count=6,
          both=("A reaction has a pre-exponential factor of 1.0e13 s^-1 and Ea = 100 kJ/mol.",
                "What is the rate constant of the reaction at 500 K?"))
    a = dict(noun="pre-exponential factor", sym="A", input="A", pre="A reaction has Ea = 100 kJ/mol.",
             ask="What is the rate constant of the reaction at 500 K?", own=["the reaction", "this reaction"],
             value=("1.0e13 s^-1", 1e13),
             other=[("a second reaction", "4.0e11 s^-1", 4e11), ("the reverse reaction", "2.5e12 s^-1", 2.5e12),
                    ("reaction 2", "1.0e10 s^-1", 1e10)])
    owned(key, out, {"Ea": 100e3, "T": 500.0}, a, count=5)
    plain(key, out, [
        ("A reaction has a pre-exponential factor of 1.0e13 s^-1 and Ea = 100 kJ/mol. What is the rate constant at "
         "500 K?", {"A": 1e13, "Ea": 100e3, "T": 500.0}),
        ("Calculate k at 600 K for a reaction with A = 4.0e11 M^-1 s^-1 and Ea = 120 kJ/mol.",
         {"A": 4e11, "Ea": 120e3, "T": 600.0}),
        ("Using the Arrhenius equation, find the rate constant at 25 °C of a reaction with a frequency factor of "
         "2.0e10 s^-1 and an activation energy of 75.0 kJ/mol.", {"A": 2e10, "Ea": 75e3, "T": C(25.0)}),
    ])


def consecutive_first_order():
    key, out = "consecutive_first_order", "B"
    k2 = dict(noun="rate constant", sym="k", input="k2", pre="For A -> B -> C, k1 = 0.10 s^-1 and [A]0 = 1.0 M.",
              ask="What is the concentration of the intermediate B after 10 s?",
              own=["the step B -> C", "the second step", "B -> C"], value=("0.050 s^-1", 0.050),
              other=[("the side reaction A -> D", "0.030 s^-1", 0.030), ("a second reaction", "0.020 s^-1", 0.020),
                     ("the step C -> D", "0.080 s^-1", 0.080)])
    owned(key, out, {"A0": 1.0 * M, "k1": 0.10, "t": 10.0}, k2, count=5, skip=("possessive",),
          both=("For A -> B -> C, k1 = 0.10 s^-1, k2 = 0.050 s^-1 and [A]0 = 1.0 M.",
                "What is the concentration of the intermediate B after 10 s?"))
    k1 = dict(noun="rate constant", sym="k", input="k1", pre="For A -> B -> C, k2 = 0.050 s^-1 and [A]0 = 1.0 M.",
              ask="What is [B] after 10 s?", own=["the step A -> B", "the first step"], value=("0.10 s^-1", 0.10),
              other=[("the side reaction B -> D", "0.060 s^-1", 0.060), ("another reaction", "0.15 s^-1", 0.15)])
    owned(key, out, {"A0": 1.0 * M, "k2": 0.050, "t": 10.0}, k1, count=4, skip=("possessive",))
    plain(key, out, [
        ("For A -> B -> C with k1 = 0.10 s^-1, k2 = 0.050 s^-1 and [A]0 = 1.0 M, what is the concentration of the "
         "intermediate B after 10 s?", {"A0": 1000.0, "k1": 0.1, "k2": 0.05, "t": 10.0}),
        ("In the sequence A -> B -> C both steps are first order, with k1 = 0.20 min^-1 and k2 = 0.10 min^-1. "
         "Starting from [A]0 = 0.50 M, what is [B] after 5.0 min?",
         {"A0": 500.0, "k1": 0.20 / MIN, "k2": 0.10 / MIN, "t": 5.0 * MIN}),
    ])
    traps(key, out, "other_species", [
        ("For A -> B -> C, k1 = 0.10 s^-1 and k2 = 0.050 s^-1. Initially [B] = 0.50 M. What is the concentration of "
         "B after 10 s?", None),
        ("For A -> B -> C with k1 = 0.10 s^-1 and k2 = 0.050 s^-1, [C]0 = 1.0 M. What is [B] after 10 s?", None),
    ])


def first_order_concentration():
    key, out = "first_order_concentration", "A"
    k = dict(noun="rate constant", sym="k", input="k", pre="A first-order reaction starts with [A]0 = 0.800 M.",
             ask="What is the concentration of A after 60.0 s?", own=["the reaction", "this reaction"],
             value=("0.015 s^-1", 0.015), other=KIN_OTHERS)
    owned(key, out, {"A0": 0.800 * M, "t": 60.0}, k, count=7,
          both=("A first-order reaction with k = 0.015 s^-1 starts with [A]0 = 0.800 M.",
                "What is the concentration of A after 60.0 s?"))
    plain(key, out, [
        ("The initial concentration of a reactant is 0.800 M and the first-order rate constant is 0.015 s^-1. What "
         "is the concentration after 60.0 s?", {"A0": 800.0, "k": 0.015, "t": 60.0}),
        ("A first-order reaction with k = 2.5e-3 s^-1 starts at 1.50 mol/L. How much reactant remains after 300.0 s?",
         {"A0": 1500.0, "k": 2.5e-3, "t": 300.0}),
        ("If [A]0 = 0.250 M and k = 6.7e-4 s^-1 for a first-order reaction, what is [A] after 15.0 min?",
         {"A0": 250.0, "k": 6.7e-4, "t": 900.0}),
    ])
    traps(key, out, "other_species", [
        ("A first-order reaction A -> products has k = 0.015 s^-1. The initial concentration of B is 0.800 M. What "
         "is [A] after 60.0 s?", None),
        ("For the first-order reaction A -> 2 B, k = 0.015 s^-1 and [A]0 = 0.800 M; [B] is 0.200 M after 10.0 s. "
         "What is [A] after 60.0 s?", {"A0": 800.0, "k": 0.015, "t": 60.0}),
    ])
    traps(key, out, "other_state", [
        ("At 300 K a first-order reaction has k = 0.015 s^-1. It starts with [A]0 = 0.800 M at 350 K. What is [A] "
         "after 60.0 s at 350 K?", None),
    ])


def first_order_half_life():
    key, out = "first_order_half_life", "t_half"
    k = dict(noun="rate constant", sym="k", input="k", pre="",
             ask="What is the half-life of this first-order reaction?",
             own=["the reaction", "this reaction"], value=("0.025 s^-1", 0.025), other=KIN_OTHERS)
    owned(key, out, {}, k, count=11)
    n2o5 = dict(noun="rate constant", sym="k", input="k", pre="",
                ask="What is the half-life of the first-order decomposition of N2O5?",
                own=["the decomposition of N2O5", "N2O5"], value=("5.1e-4 s^-1", 5.1e-4),
                other=[("the decomposition of H2O2", "7.3e-4 s^-1", 7.3e-4), ("cyclopropane", "6.7e-4 s^-1", 6.7e-4),
                       ("reaction 1", "2.0e-3 s^-1", 2.0e-3)])
    owned(key, out, {}, n2o5, count=5,
          both=("", "What is the half-life of the first-order decomposition of N2O5 (k = 5.1e-4 s^-1)?"))
    plain(key, out, [
        ("What is the half-life of a first-order reaction with k = 0.025 s^-1?", {"k": 0.025}),
        ("A first-order reaction has a rate constant of 1.5e-3 s^-1. Calculate its half-life.", {"k": 1.5e-3}),
        ("Find t1/2 for a first-order decay with k = 0.0462 min^-1.", {"k": 0.0462 / MIN}),
    ])
    traps(key, out, "other_state", [
        ("At 300 K, k = 0.025 s^-1. What is the half-life of this first-order reaction at 350 K?", None),
        ("A first-order reaction has k = 0.025 s^-1 at 25 °C. What is its half-life at 40 °C?", None),
    ])
    traps(key, out, "other_species", [
        ("A zero-order reaction has k = 0.025 M/s. What is the half-life of a first-order reaction?", None),
    ])


def first_order_time():
    key, out = "first_order_time", "t"
    k = dict(noun="rate constant", sym="k", input="k", pre="",
             ask="How long does it take for [A] to fall from 0.500 M to 0.100 M in this first-order reaction?",
             own=["the reaction", "this reaction"], value=("0.030 s^-1", 0.030), other=KIN_OTHERS)
    owned(key, out, {"A0": 0.500 * M, "A": 0.100 * M}, k, count=6)
    plain(key, out, [
        ("A first-order reaction has k = 0.030 s^-1. How long does it take for [A] to fall from 0.500 M to 0.100 M?",
         {"A0": 500.0, "A": 100.0, "k": 0.03}),
        ("With a rate constant of 1.5e-3 s^-1, how long does a first-order reaction need to bring the reactant from "
         "2.00 mol/L down to 0.25 mol/L?", {"A0": 2000.0, "A": 250.0, "k": 1.5e-3}),
        ("How many seconds are needed for a first-order reaction with k = 4.0e-3 s^-1 to go from 0.80 M to 0.20 M?",
         {"A0": 800.0, "A": 200.0, "k": 4e-3}),
    ])
    traps(key, out, "other_species", [
        ("In the first-order reaction A -> 2 B (k = 0.030 s^-1), how long does it take for [A] to fall from 0.500 M "
         "to 0.100 M while [B] rises to 0.800 M?", {"A0": 500.0, "A": 100.0, "k": 0.03}),
        ("In the first-order reaction A -> B with k = 0.030 s^-1, [A] starts at 0.500 M. How long until [B] is "
         "0.100 M?", None),
    ])


def reaction_order_from_rates():
    key, out = "reaction_order_from_rates", "order"
    a = {"c1": 100.0, "r1": 2.0, "c2": 200.0, "r2": 8.0}
    plain(key, out, [
        ("c1 = 0.10 M, r1 = 2.0e-3 M/s, c2 = 0.20 M, r2 = 8.0e-3 M/s. What is the order with respect to A?", a),
        ("When [A] = 0.10 M the initial rate is 2.0e-3 M/s; when [A] = 0.20 M the initial rate is 8.0e-3 M/s. What "
         "is the order of the reaction with respect to A?", a),
        ("Doubling [A] from 0.15 M to 0.30 M raises the initial rate from 3.0e-4 M/s to 6.0e-4 M/s. What is the "
         "order in A?", {"c1": 150.0, "r1": 0.3, "c2": 300.0, "r2": 0.6}),
    ])
    legit(key, out, "own_sentence", [
        ("In experiment 1, [A] = 0.10 M and the rate is 2.0e-3 M/s. In experiment 2, [A] = 0.20 M and the rate is "
         "8.0e-3 M/s. What is the order with respect to A?", a),
    ])
    traps(key, out, "other_species", [
        ("When [B] = 0.10 M the initial rate is 2.0e-3 M/s; when [B] = 0.20 M the initial rate is 8.0e-3 M/s. What "
         "is the order of the reaction with respect to A?", None),
        ("In experiment 1, [A] = 0.10 M, [B] = 0.30 M and the rate is 2.0e-3 M/s. In experiment 2, [A] = 0.20 M, "
         "[B] = 0.30 M and the rate is 8.0e-3 M/s. What is the order with respect to A?", a),
        ("In experiment 1, [A] = 0.10 M, [B] = 0.30 M and the rate is 2.0e-3 M/s. In experiment 2, [A] = 0.20 M, "
         "[B] = 0.30 M and the rate is 8.0e-3 M/s. What is the order with respect to B?", None),
        ("In experiment 1, [A] = 0.30 M, [B] = 0.10 M and the rate is 2.0e-3 M/s. In experiment 2, [A] = 0.30 M, "
         "[B] = 0.20 M and the rate is 8.0e-3 M/s. What is the order with respect to A?", None),
    ])
    traps(key, out, "other_sentence", [
        ("For a reaction, [A] = 0.10 M gives a rate of 2.0e-3 M/s. A second reaction has [A] = 0.20 M and a rate of "
         "8.0e-3 M/s. What is the order of the first reaction with respect to A?", None),
    ])


def second_order_concentration():
    key, out = "second_order_concentration", "A"
    k = dict(noun="rate constant", sym="k", input="k", pre="A second-order reaction starts with [A]0 = 0.20 M.",
             ask="What is [A] after 30 s?", own=["the reaction", "this reaction"], value=("0.50 M^-1 s^-1", 0.50 / M),
             other=[("a second reaction", "0.80 M^-1 s^-1", 0.80 / M), ("reaction B", "1.2 M^-1 s^-1", 1.2 / M),
                    ("the dimerization of C4H6", "0.014 M^-1 s^-1", 0.014 / M)])
    owned(key, out, {"A0": 0.20 * M, "t": 30.0}, k, count=6,
          both=("A second-order reaction with k = 0.50 M^-1 s^-1 starts with [A]0 = 0.20 M.",
                "What is [A] after 30 s?"))
    plain(key, out, [
        ("A second-order reaction has k = 0.50 M^-1 s^-1. If [A]0 = 0.20 M, what is the concentration after 30 s?",
         {"A0": 200.0, "k": 5e-4, "t": 30.0}),
        ("The reaction 2 NO2 -> 2 NO + O2 is second order with k = 0.54 M^-1 s^-1. If [NO2]0 = 0.0100 M, what is "
         "[NO2] after 60.0 s?", {"A0": 10.0, "k": 0.54 / M, "t": 60.0}),
        ("For a second-order reaction with k = 1.5 L mol^-1 s^-1 and an initial concentration of 0.050 mol/L, find "
         "the concentration after 100 s.", {"A0": 50.0, "k": 1.5 / M, "t": 100.0}),
    ])


def zero_order_concentration():
    key, out = "zero_order_concentration", "A"
    k = dict(noun="rate constant", sym="k", input="k", pre="A zero-order reaction starts with [A]0 = 0.50 M.",
             ask="What is the concentration of A after 100 s?", own=["the reaction"], value=("0.0020 M/s", 2.0),
             other=[("a second reaction", "0.0030 M/s", 3.0), ("the uncatalysed reaction", "1.0e-4 M/s", 0.1),
                    ("reaction B", "0.0015 M/s", 1.5)])
    owned(key, out, {"A0": 0.50 * M, "t": 100.0}, k, count=6)
    plain(key, out, [
        ("A zero-order reaction has k = 0.0020 M/s. If [A]0 = 0.50 M, what is the concentration after 100 s?",
         {"A0": 500.0, "k": 2.0, "t": 100.0}),
        ("The decomposition of NH3 on a tungsten surface is zero order with k = 2.5e-4 M/s. Starting from 0.100 M, "
         "what is [NH3] after 200 s?", {"A0": 100.0, "k": 0.25, "t": 200.0}),
    ])
    traps(key, out, "both_sentence", [
        ("A zero-order reaction has k = 0.0020 M/s and starts with [A]0 = 0.50 M. A second reaction has k = "
         "0.0030 M/s. What is the concentration of A after 100 s?", {"A0": 500.0, "k": 2.0, "t": 100.0}),
    ])


# ---- spectroscopy

def beer_lambert_absorbance():
    key, out = "beer_lambert_absorbance", "A"
    eps = dict(noun="molar absorptivity", sym="ε", input="eps",
               pre="A 2.0e-5 M solution of dye A is held in a 1.00 cm cell.",
               ask="What is the absorbance of dye A?", own=["dye A"], value=("15000 L/(mol·cm)", 15000 * EPS),
               other=[("dye B", "22000 L/(mol·cm)", 22000 * EPS), ("the indicator", "8400 L/(mol·cm)", 8400 * EPS),
                      ("methylene blue", "74000 L/(mol·cm)", 74000 * EPS), ("the solvent", "12 L/(mol·cm)", 12 * EPS)])
    base = {"l": 1.00 * CM, "c": 2.0e-5 * M}
    owned(key, out, base, eps, count=10,
          both=("A 2.0e-5 M solution of dye A (ε = 15000 L/(mol·cm)) is held in a 1.00 cm cell.",
                "What is the absorbance of dye A?"), both_count=3)
    kmno4 = dict(noun="molar absorptivity", sym="ε", input="eps",
                 pre="A 3.0e-4 M KMnO4 solution fills a 1.00 cm cuvette.",
                 ask="What is the absorbance of the KMnO4 solution at 525 nm?", own=["KMnO4", "permanganate"],
                 value=("2455 L/(mol·cm)", 2455 * EPS),
                 other=[("K2Cr2O7", "369 L/(mol·cm)", 369 * EPS), ("the blank", "5 L/(mol·cm)", 5 * EPS)])
    owned(key, out, {"l": 1.00 * CM, "c": 3.0e-4 * M}, kmno4, count=4)
    full = {"eps": 1500.0, "l": 0.01, "c": 0.02}
    plain(key, out, [
        ("A 1.00 cm cell holds a 2.0e-5 M solution with molar absorptivity 15000 L/(mol·cm). What is the absorbance?",
         full),
        ("Calculate the absorbance of a 3.5e-5 M solution of a compound with ε = 9200 L/(mol·cm) in a 1.00 cm "
         "cuvette.", {"eps": 920.0, "l": 0.01, "c": 0.035}),
        ("What is the absorbance of a 0.0020 M solution with a molar absorptivity of 150 L/(mol·cm) in a 2.00 cm "
         "cell?", {"eps": 15.0, "l": 0.02, "c": 2.0}),
    ])
    traps(key, out, "other_species", [
        ("The cuvette holding dye B has a path length of 2.00 cm. What is the absorbance of a 2.0e-5 M solution of "
         "dye A (ε = 15000 L/(mol·cm))?", None),
        ("Dye A (2.0e-5 M, ε = 15000 L/(mol·cm)) is in a 1.00 cm cell and dye B is in a 2.00 cm cell. What is the "
         "absorbance of dye A?", full),
        ("A 2.0e-5 M solution of dye B is held in a 1.00 cm cell. Dye A has ε = 15000 L/(mol·cm). What is the "
         "absorbance of dye A?", None),
        ("A 1.00 cm cell holds dye A. Dye B is present at 2.0e-5 M. For dye A, ε = 15000 L/(mol·cm). What is the "
         "absorbance of dye A?", None),
    ])
    traps(key, out, "other_state", [
        ("A stock solution of dye A is 2.0e-4 M. A portion of it is diluted tenfold. What is the absorbance of the "
         "diluted dye A in a 1.00 cm cell (ε = 15000 L/(mol·cm))?", None),
        ("A 2.0e-4 M stock of dye A is diluted to 2.0e-5 M. What is the absorbance of the diluted solution in a "
         "1.00 cm cell? ε = 15000 L/(mol·cm) for dye A.", full),
    ])


def beer_lambert_concentration():
    key, out = "beer_lambert_concentration", "c"
    eps = dict(noun="molar absorptivity", sym="ε", input="eps",
               pre="A solution of dye A has an absorbance of 0.450 in a 1.00 cm cell.",
               ask="What is the concentration of dye A?", own=["dye A"], value=("1.25e4 L/(mol·cm)", 1.25e4 * EPS),
               other=[("dye B", "2.10e4 L/(mol·cm)", 2.10e4 * EPS),
                      ("the reference dye", "9.80e3 L/(mol·cm)", 9.8e3 * EPS),
                      ("bromothymol blue", "3.30e4 L/(mol·cm)", 3.3e4 * EPS)])
    owned(key, out, {"A": 0.450, "l": 1.00 * CM}, eps, count=8,
          both=("A solution of dye A (ε = 1.25e4 L/(mol·cm)) has an absorbance of 0.450 in a 1.00 cm cell.",
                "What is the concentration of dye A?"))
    full = {"A": 0.45, "eps": 1250.0, "l": 0.01}
    plain(key, out, [
        ("A solution has an absorbance of 0.450 in a 1.00 cm cell; ε = 1.25e4 L/(mol·cm). What is its concentration?",
         full),
        ("What is the molar concentration of a solution with A = 0.625, ε = 5200 L/(mol·cm) and a path length of "
         "1.00 cm?", {"A": 0.625, "eps": 520.0, "l": 0.01}),
        ("The absorbance of a sample in a 2.00 cm cuvette is 0.300. If the molar absorptivity is 1500 L/(mol·cm), "
         "find the concentration.", {"A": 0.3, "eps": 150.0, "l": 0.02}),
    ])
    traps(key, out, "other_species", [
        ("A solution of dye B has an absorbance of 0.450 in a 1.00 cm cell. Dye A has ε = 1.25e4 L/(mol·cm). What is "
         "the concentration of dye A?", None),
        ("Dye A has an absorbance of 0.450 and dye B an absorbance of 0.720, each in a 1.00 cm cell. For dye A, "
         "ε = 1.25e4 L/(mol·cm). What is the concentration of dye A?", full),
        ("The blank has an absorbance of 0.450 in a 1.00 cm cell. What is the concentration of dye A "
         "(ε = 1.25e4 L/(mol·cm))?", None),
    ])


def hydrogen_transition_wavelength():
    key, out = "hydrogen_transition_wavelength", "lam"
    plain(key, out, [
        ("What wavelength of light does a hydrogen atom emit when its electron falls from n = 3 to n = 2?",
         {"n_upper": 3, "n_lower": 2}),
        ("Calculate the wavelength of the photon emitted when an electron in a hydrogen atom drops from n = 4 to "
         "n = 2.", {"n_upper": 4, "n_lower": 2}),
        ("What wavelength is emitted by a hydrogen atom in the n = 5 to n = 2 transition?",
         {"n_upper": 5, "n_lower": 2}),
        ("A hydrogen atom's electron falls from the n = 6 level to the n = 3 level. What is the wavelength of the "
         "emitted light?", {"n_upper": 6, "n_lower": 3}),
    ])
    traps(key, out, "other_atom", [
        ("What wavelength of light does a He+ ion emit when its electron falls from n = 3 to n = 2?", None),
        ("An electron in Li2+ drops from n = 4 to n = 2. What is the wavelength of the emitted light?", None),
        ("An electron in He+ falls from n = 4 to n = 2, and one in a hydrogen atom falls from n = 3 to n = 2. What "
         "wavelength does the He+ ion emit?", None),
        ("One hydrogen atom falls from n = 4 to n = 2 and another from n = 3 to n = 1. What wavelength does the "
         "second atom emit?", {"n_upper": 3, "n_lower": 1}),
        ("A hydrogen atom emits light as its electron falls from n = 5 to n = 2. A sodium atom emits at 589 nm. "
         "What is the wavelength of the light from the hydrogen atom?", {"n_upper": 5, "n_lower": 2}),
        ("In a hydrogen-like Be3+ ion the electron falls from n = 3 to n = 2. What wavelength is emitted?", None),
        ("A second atom's electron falls from n = 3 to n = 2. What wavelength does a hydrogen atom emit?", None),
    ])


def photon_energy():
    key, out = "photon_energy", "E"
    lam = dict(noun="wavelength", sym="λ", input="lam", pre="",
               ask="What is the energy of a photon of the green laser light?",
               own=["the green laser", "the green laser light"], value=("532 nm", 532e-9),
               other=[("the red laser", "650 nm", 650e-9), ("a second photon", "400 nm", 400e-9),
                      ("the sodium lamp", "589 nm", 589e-9)])
    owned(key, out, {}, lam, count=7,
          both=("", "What is the energy of a photon of the green laser light (λ = 532 nm)?"))
    uv = dict(noun="wavelength", sym="λ", input="lam", pre="",
              ask="What is the energy of one photon from the ultraviolet lamp?",
              own=["the ultraviolet lamp", "the UV lamp"], value=("254 nm", 254e-9),
              other=[("the infrared lamp", "1064 nm", 1064e-9), ("the visible lamp", "450 nm", 450e-9)])
    owned(key, out, {}, uv, count=4)
    plain(key, out, [
        ("What is the energy of a photon with a wavelength of 500 nm?", {"lam": 500e-9}),
        ("Calculate the energy of a 650 nm photon.", {"lam": 650e-9}),
        ("Find the energy of a single photon of wavelength 4.00e-7 m.", {"lam": 4e-7}),
    ])
    traps(key, out, "both_sentence", [
        ("A red laser emits 650 nm light and a green laser emits 532 nm light. What is the energy of a photon from "
         "the green laser?", {"lam": 532e-9}),
    ])
    traps(key, out, "other_quantity", [
        ("The threshold wavelength of a metal is 540 nm. What is the energy of a photon of the laser light that "
         "strikes it?", None),
    ])


def photon_wavelength():
    key, out = "photon_wavelength", "lam"
    e = dict(noun="energy", sym="E", input="E", pre="", ask="What is the wavelength of the emitted photon?",
             own=["the emitted photon", "the photon"], value=("3.0e-19 J", 3.0e-19),
             other=[("the absorbed photon", "4.5e-19 J", 4.5e-19), ("a second photon", "5.0e-19 J", 5.0e-19),
                    ("the ejected electron", "1.2e-19 J", 1.2e-19)])
    owned(key, out, {}, e, count=7)
    plain(key, out, [
        ("What is the wavelength of a photon with an energy of 3.0e-19 J?", {"E": 3e-19}),
        ("What wavelength corresponds to a photon energy of 4.0e-19 J?", {"E": 4e-19}),
        ("A photon carries 2.5e-19 J. Find its wavelength.", {"E": 2.5e-19}),
    ])
    traps(key, out, "other_quantity", [
        ("The work function of sodium is 3.65e-19 J. What is the wavelength of a photon with an energy of 5.0e-19 J?",
         {"E": 5e-19}),
        ("The work function of sodium is 3.65e-19 J. What is the wavelength of the photon that strikes it?", None),
        ("An electron ejected from a metal has a kinetic energy of 1.2e-19 J. What is the wavelength of the photon "
         "that ejected it?", None),
        ("The ionization energy of a hydrogen atom is 2.18e-18 J. What is the wavelength of the photon emitted in its "
         "n = 3 to n = 2 transition?", {"n_upper": 3, "n_lower": 2}, "hydrogen_transition_wavelength", "lam"),
    ])


def vibrational_wavenumber():
    key = "vibrational_wavenumber"
    k = dict(noun="bond force constant", sym="k", input="k", pre="", ask="What is the vibrational wavenumber of HBr?",
             own=["HBr"], value=("412 N/m", 412.0),
             other=[("HCl", "516 N/m", 516.0), ("HF", "966 N/m", 966.0), ("HI", "314 N/m", 314.0)])
    owned(key, "wavenumber", {"molecule": "HBr"}, k, count=7,
          both=("", "What is the vibrational wavenumber of HBr (k = 412 N/m)?"))
    co = dict(noun="force constant", sym="k", input="k", pre="", ask="What is the vibrational frequency of CO?",
              own=["CO", "carbon monoxide"], value=("1902 N/m", 1902.0),
              other=[("NO", "1595 N/m", 1595.0), ("N2", "2294 N/m", 2294.0)])
    owned(key, "nu", {"molecule": "CO"}, co, count=4)
    plain(key, "wavenumber", [
        ("HCl has a bond force constant of 516 N/m. What is its vibrational wavenumber?",
         {"molecule": "HCl", "k": 516.0}),
        ("Calculate the vibrational wavenumber of N2, whose force constant is 2294 N/m.",
         {"molecule": "N2", "k": 2294.0}),
        ("The force constant of the O2 bond is 1177 N/m. What is the vibrational wavenumber of O2?",
         {"molecule": "O2", "k": 1177.0}),
    ])
    traps(key, "wavenumber", "other_species", [
        ("HCl has a bond force constant of 516 N/m. What is the vibrational wavenumber of DCl?", None),
        ("The C=O bond in CO2 has a force constant of 1680 N/m. What is the vibrational wavenumber of CO?", None),
    ])


# ---- electrochemistry

def delta_g_from_cell_potential():
    key, out = "delta_g_from_cell_potential", "dG"
    e = dict(noun="standard cell potential", sym="E°", input="E", pre="The zinc-copper cell has n = 2.",
             ask="What is ΔG° of the zinc-copper cell?", own=["the zinc-copper cell"], value=("1.10 V", 1.10),
             other=[("the silver cell", "0.46 V", 0.46), ("the lead-acid cell", "2.05 V", 2.05),
                    ("a second cell", "0.80 V", 0.80), ("the nickel-cadmium cell", "1.30 V", 1.30)])
    owned(key, out, {"n": 2}, e, count=8,
          both=("The zinc-copper cell has n = 2 and E° = 1.10 V.", "What is ΔG° of the zinc-copper cell?"))
    n = dict(noun="number of electrons transferred", prep="in", sym="n", input="n",
             pre="The zinc-copper cell has E° = 1.10 V.",
             ask="What is ΔG° of the zinc-copper cell?", own=["the zinc-copper cell"], value=("2", 2),
             other=[("the silver cell", "1", 1), ("the aluminium cell", "3", 3)])
    owned(key, out, {"E": 1.10}, n, count=4, skip=("possessive",))
    plain(key, out, [
        ("A cell has E° = 1.10 V and n = 2. What is ΔG°?", {"n": 2, "E": 1.10}),
        ("Calculate ΔG° for a redox reaction with n = 2 and E°cell = 0.46 V.", {"n": 2, "E": 0.46}),
        ("A galvanic cell has a standard emf of 0.80 V and transfers 1 mole of electrons per mole of reaction. Find "
         "ΔG°.", {"n": 1, "E": 0.80}),
    ])
    traps(key, out, "half_cell", [
        ("The standard reduction potential of Ag+/Ag is 0.80 V. For the cell reaction, n = 1. What is ΔG° of the "
         "cell?", None),
        ("E°(Cu2+/Cu) = 0.34 V. What is ΔG° for a zinc-copper cell with n = 2?", None),
        ("A cell has n = 2. Its cathode half-reaction, Cu2+ + 2 e- -> Cu, has E° = 0.34 V. What is ΔG° of the cell?",
         None),
    ])


def electrolysis_mass():
    key, out = "electrolysis_mass", "m"
    n = dict(noun="number of electrons per ion", prep="for", sym="n", input="n",
             pre="A current of 2.50 A flows for 1800 s through a solution of copper ions.",
             ask="What mass of copper is plated?",
             own=["copper", "the copper ions"], value=("2", 2),
             other=[("silver", "1", 1), ("aluminium", "3", 3), ("the silver ions", "1", 1)])
    owned(key, out, {"metal": "copper", "I": 2.50, "t": 1800.0}, n, count=6, skip=("possessive",))
    i = dict(noun="current", sym="I", input="I", pre="Copper ions (n = 2) are reduced for 1800 s.",
             ask="What mass of copper is plated in the copper cell?", own=["the copper cell"], value=("2.50 A", 2.50),
             other=[("the silver cell", "3.00 A", 3.00), ("a second cell", "1.20 A", 1.20)])
    owned(key, out, {"metal": "copper", "n": 2, "t": 1800.0}, i, count=4)
    plain(key, out, [
        ("What mass of copper is plated when a current of 2.50 A flows for 1800 s through a solution of copper ions "
         "with n = 2?", {"metal": "copper", "I": 2.5, "t": 1800.0, "n": 2}),
        ("A current of 0.750 A passes through molten sodium chloride for 30.0 min. What mass of sodium forms at the "
         "cathode (n = 1)?", {"metal": "sodium", "I": 0.75, "t": 1800.0, "n": 1}),
        ("How many grams of silver are deposited when 0.500 A passes through AgNO3 solution for 45.0 min (n = 1)?",
         {"metal": "silver", "I": 0.5, "t": 2700.0, "n": 1}),
        ("What mass of aluminium is produced by a current of 10.0 A for 1.00 h, with n = 3?",
         {"metal": "aluminium", "I": 10.0, "t": 3600.0, "n": 3}),
    ])
    traps(key, out, "container", [
        ("A copper cathode of mass 25.0 g is plated at 2.50 A for 1800 s (n = 2). What mass of copper is deposited?",
         {"metal": "copper", "I": 2.5, "t": 1800.0, "n": 2}),
    ])
    traps(key, out, "other_state", [
        ("The silver cell runs for 3600 s. A current of 2.50 A flows through the copper cell (n = 2). What mass of "
         "copper is plated?", None),
        ("A current of 2.50 A flows for 1800 s through a silver nitrate cell (n = 1). What mass of copper would the "
         "same charge plate from Cu2+?", None),
    ])


def electrolysis_time():
    key, out = "electrolysis_time", "t"
    n = dict(noun="number of electrons per ion", prep="for", sym="n", input="n", pre="",
             ask="How long must a current of 5.00 A flow to plate 10.0 g of nickel?", own=["nickel", "the nickel ions"],
             value=("2", 2), other=[("silver ions", "1", 1), ("chromium", "3", 3), ("copper(I)", "1", 1)])
    owned(key, out, {"metal": "nickel", "m": 0.010, "I": 5.00}, n, count=6, skip=("possessive",),
          both=("", "How long must a current of 5.00 A flow to plate 10.0 g of nickel from Ni2+ (n = 2)?"))
    i = dict(noun="current", sym="I", input="I", pre="Copper ions take n = 2 electrons each.",
             ask="How many seconds does the copper cell need to deposit 2.50 g of copper?", own=["the copper cell"],
             value=("1.50 A", 1.50), other=[("the zinc cell", "2.00 A", 2.00), ("a second cell", "0.750 A", 0.75)])
    owned(key, out, {"metal": "copper", "m": 2.50 * G, "n": 2}, i, count=4)
    plain(key, out, [
        ("How long must a current of 5.00 A flow to plate 10.0 g of nickel, with n = 2 electrons per ion?",
         {"metal": "nickel", "m": 0.01, "I": 5.0, "n": 2}),
        ("How many seconds does it take to deposit 2.50 g of copper with a current of 1.50 A, if each ion takes "
         "n = 2 electrons?", {"metal": "copper", "m": 0.0025, "I": 1.5, "n": 2}),
        ("How long will it take to plate 5.00 g of silver (n = 1) with a current of 2.00 A?",
         {"metal": "silver", "m": 0.005, "I": 2.0, "n": 1}),
    ])
    traps(key, out, "container", [
        ("How long must 5.00 A flow to plate 1.50 g of nickel onto a 25.0 g steel spoon (n = 2)?",
         {"metal": "nickel", "m": 0.0015, "I": 5.0, "n": 2}),
        ("How long must 5.00 A flow to nickel-plate a 25.0 g steel spoon (n = 2)?", None),
        ("A 40.0 g copper electrode is used with a current of 1.50 A. How long does it take to deposit copper on "
         "it (n = 2)?", None),
    ])


def k_from_cell_potential():
    key, out = "k_from_cell_potential", "lnK"
    e = dict(noun="standard cell potential", sym="E°", input="E", pre="A cell reaction transfers 2 electrons.",
             ask="What is the equilibrium constant of the reaction at 298 K?",
             own=["the reaction", "the cell reaction"],
             value=("0.46 V", 0.46),
             other=[("a second cell", "1.10 V", 1.10), ("the zinc-copper cell", "1.10 V", 1.10),
                    ("the silver half-cell", "0.80 V", 0.80)])
    owned(key, out, {"n": 2, "T": 298.0}, e, count=6,
          both=("A cell reaction transfers 2 electrons and has E° = 0.46 V.",
                "What is the equilibrium constant of the reaction at 298 K?"))
    n = dict(noun="number of electrons transferred", prep="in", sym="n", input="n",
             pre="A cell reaction has E° = 0.46 V.",
             ask="What is K for the reaction at 298 K?", own=["the reaction", "the cell reaction"], value=("2", 2),
             other=[("a second reaction", "3", 3), ("the silver half-reaction", "1", 1)])
    owned(key, out, {"E": 0.46, "T": 298.0}, n, count=4, skip=("possessive",))
    plain(key, out, [
        ("A cell reaction transfers 2 electrons and has E° = 0.46 V at 298 K. What is its equilibrium constant?",
         {"n": 2, "E": 0.46, "T": 298.0}),
        ("Calculate K at 25 °C for a redox reaction with n = 1 and a standard cell potential of 0.80 V.",
         {"n": 1, "E": 0.80, "T": C(25.0)}),
        ("What is the equilibrium constant at 298 K of a reaction with E°cell = 1.10 V and n = 2?",
         {"n": 2, "E": 1.10, "T": 298.0}),
    ])
    traps(key, out, "other_state", [
        ("A cell reaction with n = 2 has E° = 0.46 V at 298 K. What is K at 350 K?", None),
    ])
    traps(key, out, "half_cell", [
        ("The standard reduction potential of Cu2+/Cu is 0.34 V. What is K at 298 K for the cell reaction with "
         "n = 2?", None),
    ])


def nernst_potential():
    key, out = "nernst_potential", "E"
    q = dict(noun="reaction quotient", sym="Q", input="Q", pre="A cell has E° = 1.10 V and n = 2.",
             ask="What is the cell potential at 298 K?", own=["the cell", "this cell"], value=("0.010", 0.010),
             other=[("the silver cell", "50", 50.0), ("a second cell", "0.20", 0.20), ("cell B", "4.0", 4.0)])
    owned(key, out, {"E0": 1.10, "n": 2, "T": 298.0}, q, count=6,
          both=("A cell has E° = 1.10 V, n = 2 and Q = 0.010.", "What is the cell potential at 298 K?"))
    e0 = dict(noun="standard cell potential", sym="E°", input="E0", pre="A cell has n = 2 and Q = 0.010.",
              ask="What is the potential of the cell at 298 K?", own=["the cell"], value=("1.10 V", 1.10),
              other=[("the silver cell", "0.46 V", 0.46), ("a second cell", "0.80 V", 0.80)])
    owned(key, out, {"n": 2, "Q": 0.010, "T": 298.0}, e0, count=5)
    n = dict(noun="number of electrons transferred", prep="in", sym="n", input="n",
             pre="A cell has E° = 1.10 V and Q = 0.010.",
             ask="What is its cell potential at 298 K?", own=["the cell"], value=("2", 2),
             other=[("the silver cell", "1", 1), ("the aluminium cell", "6", 6)])
    owned(key, out, {"E0": 1.10, "Q": 0.010, "T": 298.0}, n, count=3, skip=("possessive",))
    plain(key, out, [
        ("A cell has E° = 1.10 V, n = 2 and Q = 0.010 at 298 K. What is the cell potential?",
         {"E0": 1.1, "n": 2, "Q": 0.01, "T": 298.0}),
        ("Find E for a cell with a standard potential of 0.80 V, 1 electron transferred and Q = 50 at 310 K.",
         {"E0": 0.8, "n": 1, "Q": 50.0, "T": 310.0}),
        ("Calculate the cell potential at 25 °C for a cell with E° = 0.48 V, n = 2 and Q = 1.0e-3.",
         {"E0": 0.48, "n": 2, "Q": 1e-3, "T": C(25.0)}),
    ])
    traps(key, out, "other_quantity", [
        ("A cell has E° = 1.10 V and n = 2, and its equilibrium constant is 1.5e37. What is the cell potential at "
         "298 K?", None),
    ])
    traps(key, out, "half_cell", [
        ("The Zn2+/Zn half-cell has E° = -0.76 V. A cell with n = 2 has Q = 0.010. What is the cell potential at "
         "298 K?", None),
    ])


# ---- equilibrium

def common_ion_solubility():
    key, out = "common_ion_solubility", "s"
    caf2 = dict(noun="solubility product", sym="Ksp", input="Ksp", pre="",
                ask="What is the molar solubility of CaF2 in 0.10 M NaF?", own=["CaF2"], value=("3.9e-11", 3.9e-11),
                other=[("BaF2", "1.0e-6", 1.0e-6), ("MgF2", "6.4e-9", 6.4e-9), ("PbF2", "3.6e-8", 3.6e-8)])
    owned(key, out, {"x": 1, "y": 2, "c_common": 0.10 * M, "common": "anion"}, caf2, count=6,
          both=("", "What is the molar solubility of CaF2 (Ksp = 3.9e-11) in 0.10 M NaF?"))
    agcl = dict(noun="solubility product", sym="Ksp", input="Ksp", pre="",
                ask="Find the molar solubility of AgCl in 0.010 M AgNO3.", own=["AgCl", "silver chloride"],
                value=("1.8e-10", 1.8e-10), other=[("AgBr", "5.0e-13", 5.0e-13), ("AgI", "8.3e-17", 8.3e-17)])
    owned(key, out, {"x": 1, "y": 1, "c_common": 0.010 * M, "common": "cation"}, agcl, count=4)
    plain(key, out, [
        ("What is the molar solubility of CaF2 in 0.10 M NaF (Ksp = 3.9e-11)?",
         {"Ksp": 3.9e-11, "x": 1, "y": 2, "c_common": 100.0, "common": "anion"}),
        ("Find the molar solubility of AgCl in 0.010 M AgNO3 (Ksp = 1.8e-10).",
         {"Ksp": 1.8e-10, "x": 1, "y": 1, "c_common": 10.0, "common": "cation"}),
        ("What is the molar solubility of PbI2 in 0.050 M Pb(NO3)2 (Ksp = 9.8e-9)?",
         {"Ksp": 9.8e-9, "x": 1, "y": 2, "c_common": 50.0, "common": "cation"}),
        ("Calculate the solubility of BaSO4 (Ksp = 1.1e-10) in 0.020 M Na2SO4.",
         {"Ksp": 1.1e-10, "x": 1, "y": 1, "c_common": 20.0, "common": "anion"}),
    ])
    traps(key, out, "other_species", [
        ("What is the molar solubility of PbI2 (Ksp = 9.8e-9) in 0.050 M NaNO3?", {"Ksp": 9.8e-9, "x": 1, "y": 2},
         "ksp_molar_solubility", "s"),
        ("What is the molar solubility of CaF2 (Ksp = 3.9e-11) in 0.10 M NaCl?", {"Ksp": 3.9e-11, "x": 1, "y": 2},
         "ksp_molar_solubility", "s"),
        ("What is the molar solubility of CaF2 (Ksp = 3.9e-11) in a NaF solution? The KCl solution beside it is "
         "0.10 M.", None),
        ("A 0.10 M NaF solution stands beside a 0.20 M KF solution. What is the molar solubility of CaF2 "
         "(Ksp = 3.9e-11) in the NaF solution?",
         {"Ksp": 3.9e-11, "x": 1, "y": 2, "c_common": 100.0, "common": "anion"}),
    ])


def ksp_from_solubility():
    key, out = "ksp_from_solubility", "Ksp"
    s = dict(noun="molar solubility", sym="s", input="s", pre="", ask="What is the Ksp of CaF2?", own=["CaF2"],
             value=("2.1e-4 M", 2.1e-4 * M),
             other=[("BaF2", "7.5e-3 M", 7.5e-3 * M), ("SrF2", "1.0e-3 M", 1.0e-3 * M),
                    ("CaCO3", "6.7e-5 M", 6.7e-5 * M)])
    owned(key, out, {"x": 1, "y": 2}, s, count=7,
          both=("The molar solubility of CaF2 is 2.1e-4 M.", "What is the Ksp of CaF2?"))
    plain(key, out, [
        ("The molar solubility of CaF2 is 1.5e-3 M. What is its Ksp?", {"s": 1.5, "x": 1, "y": 2}),
        ("A saturated solution of AgCl holds 1.3e-5 mol/L of dissolved AgCl. Calculate Ksp.",
         {"s": 0.013, "x": 1, "y": 1}),
        ("The solubility of Ag2CrO4 is 6.5e-5 mol/L. Calculate its Ksp.", {"s": 0.065, "x": 2, "y": 1}),
    ])
    traps(key, out, "other_state", [
        ("The molar solubility of CaF2 in 0.10 M NaF is 3.9e-9 M. What is the Ksp of CaF2?", None),
    ])


def ksp_molar_solubility():
    key, out = "ksp_molar_solubility", "s"
    ag = dict(noun="solubility product", sym="Ksp", input="Ksp", pre="",
              ask="What is the molar solubility of Ag2CrO4 in water?", own=["Ag2CrO4", "silver chromate"],
              value=("1.1e-12", 1.1e-12),
              other=[("Ag2CO3", "8.1e-12", 8.1e-12), ("AgCl", "1.8e-10", 1.8e-10), ("PbCrO4", "2.8e-13", 2.8e-13)])
    owned(key, out, {"x": 2, "y": 1}, ag, count=6,
          both=("", "What is the molar solubility of Ag2CrO4 (Ksp = 1.1e-12) in water?"))
    caf2 = dict(noun="solubility product", sym="Ksp", input="Ksp", pre="",
                ask="What is the molar solubility of CaF2 in pure water?", own=["CaF2", "calcium fluoride"],
                value=("3.9e-11", 3.9e-11), other=[("CaCO3", "3.4e-9", 3.4e-9), ("MgF2", "6.4e-9", 6.4e-9)])
    owned(key, out, {"x": 1, "y": 2}, caf2, count=4)
    plain(key, out, [
        ("What is the molar solubility of CaF2 in pure water (Ksp = 3.9e-11)?", {"Ksp": 3.9e-11, "x": 1, "y": 2}),
        ("Ag2CrO4 has Ksp = 1.1e-12. Find its molar solubility in water.", {"Ksp": 1.1e-12, "x": 2, "y": 1}),
        ("Calculate the molar solubility of Ca3(PO4)2 in water, given Ksp = 2.0e-29.", {"Ksp": 2e-29, "x": 3, "y": 2}),
        ("The Ksp of BaSO4 is 1.1e-10. What is its molar solubility?", {"Ksp": 1.1e-10, "x": 1, "y": 1}),
    ])


def delta_g_from_k():
    key, out = "delta_g_from_k", "dG"
    k = dict(noun="equilibrium constant", sym="K", input="K", pre="", ask="What is ΔG° of the reaction at 298 K?",
             own=["the reaction", "this reaction"], value=("1.0e5", 1.0e5),
             other=[("a second reaction", "2.5e-3", 2.5e-3), ("reaction B", "4.0e2", 4.0e2),
                    ("the reverse reaction", "1.0e-5", 1.0e-5), ("the dissociation of acetic acid", "1.8e-5", 1.8e-5)])
    owned(key, out, {"T": 298.0}, k, count=7,
          both=("The equilibrium constant of a reaction is 1.0e5.", "What is ΔG° of the reaction at 298 K?"))
    plain(key, out, [
        ("K = 1.0e5 at 298 K. What is ΔG°?", {"K": 1e5, "T": 298.0}),
        ("Find the standard Gibbs energy change if the equilibrium constant is 0.25 at 400 K.",
         {"K": 0.25, "T": 400.0}),
        ("A reaction has K = 3.5e-4 at 25 °C. Calculate ΔG° for the reaction.", {"K": 3.5e-4, "T": C(25.0)}),
    ])
    traps(key, out, "other_state", [
        ("K = 1.0e5 at 298 K. What is ΔG° at 350 K?", None),
        ("The equilibrium constant is 0.25 at 400 K. What is the standard Gibbs energy change at 500 K?", None),
        ("A reaction has K = 1.0e5 at 298 K and K = 2.0e3 at 350 K. What is ΔG° at 350 K?", {"K": 2e3, "T": 350.0}),
    ])


def k_from_delta_g():
    key, out = "k_from_delta_g", "lnK"
    dg = dict(noun="standard Gibbs energy change", sym="ΔG°", input="dG", pre="",
              ask="What is the equilibrium constant of the reaction at 298 K?", own=["the reaction"],
              value=("-33.0 kJ/mol", -33.0e3),
              other=[("a second reaction", "-12.5 kJ/mol", -12.5e3), ("the reverse reaction", "33.0 kJ/mol", 33.0e3),
                     ("reaction B", "8.4 kJ/mol", 8.4e3)])
    owned(key, out, {"T": 298.0}, dg, count=6,
          both=("A reaction has ΔG° = -33.0 kJ/mol.", "What is the equilibrium constant of the reaction at 298 K?"))
    plain(key, out, [
        ("The standard Gibbs energy change of a reaction is -33.0 kJ/mol at 298 K. What is the equilibrium constant?",
         {"dG": -33e3, "T": 298.0}),
        ("Calculate K at 25 °C for a reaction with ΔG° = 4.73 kJ/mol.", {"dG": 4.73e3, "T": C(25.0)}),
        ("ΔG° = -16.4 kJ/mol at 500 K. Find K.", {"dG": -16.4e3, "T": 500.0}),
    ])
    traps(key, out, "other_state", [
        ("ΔG° = -33.0 kJ/mol at 298 K. What is K at 400 K?", None),
    ])


def delta_g_nonstandard():
    key, out = "delta_g_nonstandard", "dG"
    q = dict(noun="reaction quotient", sym="Q", input="Q", pre="A reaction has ΔG° = -33.0 kJ/mol.",
             ask="What is ΔG of the reaction at 298 K?", own=["the reaction", "this reaction"], value=("100", 100.0),
             other=[("a second reaction", "0.010", 0.010), ("reaction B", "2.5", 2.5),
                    ("the other mixture", "40", 40.0)])
    owned(key, out, {"dG0": -33.0e3, "T": 298.0}, q, count=6,
          both=("A reaction has ΔG° = -33.0 kJ/mol and Q = 100.", "What is ΔG of the reaction at 298 K?"))
    dg0 = dict(noun="standard Gibbs energy change", sym="ΔG°", input="dG0", pre="A reaction mixture has Q = 100.",
               ask="What is ΔG of the reaction at 298 K?", own=["the reaction"], value=("-33.0 kJ/mol", -33.0e3),
               other=[("a second reaction", "-12.5 kJ/mol", -12.5e3), ("reaction 2", "5.0 kJ/mol", 5.0e3)])
    owned(key, out, {"Q": 100.0, "T": 298.0}, dg0, count=5)
    plain(key, out, [
        ("ΔG° = -33.0 kJ/mol, T = 298 K and Q = 100. What is ΔG?", {"dG0": -33e3, "T": 298.0, "Q": 100.0}),
        ("The standard Gibbs energy change is 5.0 kJ/mol at 350 K and the reaction quotient is 0.010. Find ΔG.",
         {"dG0": 5e3, "T": 350.0, "Q": 0.01}),
        ("Calculate ΔG at 25 °C for a reaction with ΔG° = -16.4 kJ/mol when Q = 2.5e3.",
         {"dG0": -16.4e3, "T": C(25.0), "Q": 2.5e3}),
    ])
    traps(key, out, "other_quantity", [
        ("For a reaction, ΔG° = -33.0 kJ/mol and K = 6.0e5 at 298 K. What is ΔG?", None),
        ("A reaction has ΔG° = -33.0 kJ/mol at 298 K; at equilibrium the ratio of products to reactants is 100. What "
         "is ΔG when the mixture is made?", None),
    ])


def equilibrium_ice():
    key, out = "equilibrium_ice", "x"
    hi = {"equation": "H2 + I2 ⇌ 2 HI", "initial": [0.50, 0.50, 0.0], "K": 50.0}
    n2o4 = {"equation": "N2O4 ⇌ 2 NO2", "initial": [0.10, 0.0], "K": 0.0046}
    plain(key, out, [
        ("For H2 + I2 ⇌ 2 HI with K = 50.0, the initial concentrations are [0.50, 0.50, 0.0]. What are the "
         "equilibrium concentrations?", hi),
        ("Starting from initial concentrations [0.10, 0.0], find the equilibrium concentrations for N2O4 ⇌ 2 NO2 "
         "when K = 0.0046.", n2o4),
        ("The reaction CO + H2O ⇌ CO2 + H2 has K = 1.60. Starting with initial concentrations [0.100, 0.100, 0.0, "
         "0.0], what are the equilibrium concentrations?",
         {"equation": "CO + H2O ⇌ CO2 + H2", "initial": [0.100, 0.100, 0.0, 0.0], "K": 1.60}),
    ])
    legit(key, out, "own_for_opener", [
        ("For H2 + I2 ⇌ 2 HI, K = 50.0. For the same reaction the initial concentrations are [0.50, 0.50, 0.0]. What "
         "are the equilibrium concentrations?", hi),
    ])
    legit(key, out, "own_after", [
        ("What are the equilibrium concentrations for H2 + I2 ⇌ 2 HI, starting from [0.50, 0.50, 0.0]? The "
         "equilibrium constant of H2 + I2 ⇌ 2 HI is 50.0.", hi),
    ])
    traps(key, out, "other_for_opener", [
        ("For N2O4 ⇌ 2 NO2, K = 0.0046. For H2 + I2 ⇌ 2 HI, the initial concentrations are [0.50, 0.50, 0.0]. What "
         "are the equilibrium concentrations of H2 + I2 ⇌ 2 HI?", None),
    ])
    traps(key, out, "other_sentence", [
        ("A second reaction has K = 50.0. For H2 + I2 ⇌ 2 HI, the initial concentrations are [0.50, 0.50, 0.0]. What "
         "are the equilibrium concentrations?", None),
    ])
    traps(key, out, "other_after", [
        ("For H2 + I2 ⇌ 2 HI, the initial concentrations are [0.50, 0.50, 0.0]. What are the equilibrium "
         "concentrations? The equilibrium constant of 2 SO2 + O2 ⇌ 2 SO3 is 50.0.", None),
    ])
    traps(key, out, "both_sentence", [
        ("K = 50.0 for H2 + I2 ⇌ 2 HI and K = 0.0046 for N2O4 ⇌ 2 NO2. Starting from [0.50, 0.50, 0.0], what are "
         "the equilibrium concentrations for H2 + I2 ⇌ 2 HI?", hi),
        ("For N2O4 ⇌ 2 NO2, K = 0.0046 and the initial concentrations are [0.10, 0.0]; for H2 + I2 ⇌ 2 HI, K = 50.0. "
         "What are the equilibrium concentrations of N2O4 ⇌ 2 NO2?", n2o4),
    ])
    traps(key, out, "other_state", [
        ("For H2 + I2 ⇌ 2 HI, K = 50.0 at 700 K. The initial concentrations are [0.50, 0.50, 0.0]. What are the "
         "equilibrium concentrations at 800 K?", None),
    ])


def kp_from_kc():
    key, out = "kp_from_kc", "Kp"
    kc = dict(noun="value of Kc", sym="Kc", input="Kc", pre="", ask="What is Kp at 400 K for N2 + 3 H2 ⇌ 2 NH3?",
              own=["N2 + 3 H2 ⇌ 2 NH3", "the reaction"], value=("0.50", 0.50),
              other=[("PCl5 ⇌ PCl3 + Cl2", "0.040", 0.040), ("2 SO2 + O2 ⇌ 2 SO3", "2.8e2", 2.8e2),
                     ("a second reaction", "4.0", 4.0)])
    owned(key, out, {"T": 400.0, "dn": -2}, kc, count=6,
          both=("For N2 + 3 H2 ⇌ 2 NH3, Kc = 0.50.", "What is Kp at 400 K for N2 + 3 H2 ⇌ 2 NH3?"))
    plain(key, out, [
        ("For N2 + 3 H2 ⇌ 2 NH3, Kc = 0.50 at 400 K. What is Kp?", {"Kc": 0.5, "T": 400.0, "dn": -2}),
        ("At 500 K, Kc = 4.0 and dn = 1 for a gas-phase reaction. Calculate Kp.", {"Kc": 4.0, "T": 500.0, "dn": 1}),
        ("Kc = 2.8e2 for 2 SO2 + O2 ⇌ 2 SO3 at 1000 K. Find Kp.", {"Kc": 2.8e2, "T": 1000.0, "dn": -1}),
    ])
    traps(key, out, "other_state", [
        ("For N2 + 3 H2 ⇌ 2 NH3, Kc = 0.50 at 400 K. What is Kp at 500 K?", None),
        ("At 500 K, Kc = 4.0 for a gas-phase reaction; a second reaction has Δn = 1. Calculate Kp of the first "
         "reaction.", None),
    ])


def kc_from_kp():
    key, out = "kc_from_kp", "Kc"
    kp = dict(noun="value of Kp", sym="Kp", input="Kp", pre="", ask="What is Kc at 523 K for PCl5 ⇌ PCl3 + Cl2?",
              own=["PCl5 ⇌ PCl3 + Cl2", "the reaction"], value=("1.8", 1.8),
              other=[("2 NO2 ⇌ N2O4", "6.7", 6.7), ("N2 + 3 H2 ⇌ 2 NH3", "1.5e-5", 1.5e-5),
                     ("reaction B", "0.25", 0.25)])
    owned(key, out, {"T": 523.0, "dn": 1}, kp, count=6,
          both=("For PCl5 ⇌ PCl3 + Cl2, Kp = 1.8.", "What is Kc at 523 K for PCl5 ⇌ PCl3 + Cl2?"))
    plain(key, out, [
        ("For PCl5 ⇌ PCl3 + Cl2, Kp = 1.8 at 523 K. What is Kc?", {"Kp": 1.8, "T": 523.0, "dn": 1}),
        ("Kp = 6.7 at 298 K for 2 NO2 ⇌ N2O4. Find Kc.", {"Kp": 6.7, "T": 298.0, "dn": -1}),
        ("Calculate Kc at 700 K for CO + H2O ⇌ CO2 + H2 if Kp = 9.0.", {"Kp": 9.0, "T": 700.0, "dn": 0}),
    ])
    traps(key, out, "other_state", [
        ("Kp = 1.8 at 523 K for PCl5 ⇌ PCl3 + Cl2. Find Kc at 600 K.", None),
    ])


def vant_hoff_k2():
    key, out = "vant_hoff_k2", "lnK2"
    dh = dict(noun="standard enthalpy change", sym="ΔH°", input="dH",
              pre="The equilibrium constant of a reaction is 1.8e-5 at 298 K.",
              ask="What is K of the reaction at 350 K?", own=["the reaction", "this reaction"],
              value=("50.0 kJ/mol", 50.0e3),
              other=[("a second reaction", "-92.0 kJ/mol", -92.0e3), ("reaction B", "25.0 kJ/mol", 25.0e3),
                     ("the dissolution of the salt", "15.0 kJ/mol", 15.0e3)])
    owned(key, out, {"K1": 1.8e-5, "T1": 298.0, "T2": 350.0}, dh, count=7,
          both=("The equilibrium constant of a reaction is 1.8e-5 at 298 K and ΔH° = 50.0 kJ/mol.",
                "What is K of the reaction at 350 K?"))
    k1 = dict(noun="equilibrium constant at 400 K", sym="K(400 K)", input="K1",
              pre="A reaction has ΔH° = -92.0 kJ/mol.",
              ask="What is the equilibrium constant of the reaction at 500 K?", own=["the reaction"],
              value=("0.50", 0.50),
              other=[("a second reaction", "0.50", 0.50), ("the reverse reaction", "2.0", 2.0),
                     ("reaction B", "12", 12.0)])
    owned(key, out, {"T1": 400.0, "T2": 500.0, "dH": -92.0e3}, k1, count=5)
    plain(key, out, [
        ("The equilibrium constant of a reaction is 1.8e-5 at 298 K and ΔH° = 50.0 kJ/mol. What is K at 350 K?",
         {"K1": 1.8e-5, "T1": 298.0, "T2": 350.0, "dH": 50e3}),
        ("An equilibrium constant is 0.50 at 400 K. If ΔH° = -92.0 kJ/mol, what is K at 500 K?",
         {"K1": 0.5, "T1": 400.0, "T2": 500.0, "dH": -92e3}),
        ("For an endothermic reaction with ΔH° = 58.0 kJ/mol, K = 0.11 at 25 °C. Estimate K at 100 °C.",
         {"K1": 0.11, "T1": C(25.0), "T2": C(100.0), "dH": 58e3}),
    ])


FAMILIES = [calorimetry_heat, enthalpy_from_calorimetry, heat_from_reaction_mass, reaction_enthalpy_from_formation,
            gibbs_free_energy, crossover_temperature, clausius_clapeyron_pressure, clausius_clapeyron_enthalpy,
            activation_energy, arrhenius_k2, arrhenius_rate_constant, consecutive_first_order,
            first_order_concentration, first_order_half_life, first_order_time, reaction_order_from_rates,
            second_order_concentration, zero_order_concentration, beer_lambert_absorbance, beer_lambert_concentration,
            hydrogen_transition_wavelength, photon_energy, photon_wavelength, vibrational_wavenumber,
            delta_g_from_cell_potential, electrolysis_mass, electrolysis_time, k_from_cell_potential, nernst_potential,
            common_ion_solubility, ksp_from_solubility, ksp_molar_solubility, delta_g_from_k, k_from_delta_g,
            delta_g_nonstandard, equilibrium_ice, kp_from_kc, kc_from_kp, vant_hoff_k2]


def self_check():
    """Rows are unique questions, legit rows carry a value, and the values agree with a formula written here."""
    qs = [r["q"] for r in ROWS]
    assert len(qs) == len(set(qs)), [q for q in qs if qs.count(q) > 1][:3]
    for r in ROWS:
        assert r["outcome"] in (S, N)
        assert r["group"].startswith("legit:") == (r["outcome"] == S)
        if r["outcome"] == S:
            assert r["value"] is not None and math.isfinite(r["value"]), r
    # q = m c dT for the documented water question, in J.
    assert abs(value("calorimetry_heat", "q", {"m": 0.05, "c": 4184.0, "T1": 293.15, "T2": 353.15}) - 12552.0) < 1e-6
    # t1/2 = ln 2 / k.
    assert abs(value("first_order_half_life", "t_half", {"k": 0.025}) - math.log(2) / 0.025) < 1e-9
    # A = ε l c with ε in m^2/mol, l in m and c in mol/m^3.
    assert abs(value("beer_lambert_absorbance", "A", {"eps": 1500.0, "l": 0.01, "c": 0.02}) - 0.3) < 1e-12


def antecedents():
    """A trap whose other owner is the only reaction its sentence names before "this first-order
    reaction" points back at it: the question means that reaction's half-life (a refusal stays right)."""
    q = "Given that the decomposition of N2O5 has k = 5.1e-4 s^-1, what is the half-life of this first-order reaction?"
    for r in ROWS:
        if r["q"] == q:
            r["value"] = value("first_order_half_life", "t_half", {"k": 5.1e-4})


def main():
    for family in FAMILIES:
        family()
    antecedents()
    self_check()
    with open("reader_owned_values_energy.jsonl", "w", encoding="utf-8") as f:
        for r in ROWS:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
