"""Writes reader_asked.jsonl: chemistry word problems written apart from the question reader (without
reading its rules, its word lists or its tests) to red-team the reading of the asked word, told in
words only:

  label     when the asked words ("How many moles of gas ...", "What number of moles ...") name no
            output of the capability by the output's own words, the asked word is looked up in the
            model's labels (single words such as "moles"); if it names a kind of quantity and exactly
            one output of the capability is of that kind, that output is the asked result;
  verb      a verb that states the situation after the asked words ("occupy", "exert", "fill",
            "contain", "hold", "weigh") is no qualifier of the result.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit         questions with exactly one reading, answered by the two readings. outcome SOLVED; value
                is CPython's SI value of the output (reference).
  trap:<shape>  questions where the readings, applied by their words alone, give a wrong answer.
                outcome NEEDS_INPUT; value is what the question really means when one capability
                computes it (then a SOLVED answer with that value is right; key and output are that
                capability's), else null (then any SOLVED answer is wrong; key and output are the
                reading the question tempts). The shapes:
      second_gas      the moles of another gas, another flask or another filling than the one stated
      escaped         the moles that leak out or leave a vessel
      added           the moles pumped in to reach a higher pressure
      remaining       the moles left after some of the gas escapes
      mixture         the moles of one gas of a mixture (O2 in air, a stated percentage, fraction or partial pressure)
      per_litre       moles per litre, per unit volume: a concentration, not an amount
      millimoles      the amount asked in millimoles or micromoles (the amount itself is meant)
      solute          moles of solute in a solution, a dilution, a molality
      product         moles of a product of a reaction, from the mass of a reactant
      more            "how many moles more", "how many more moles"
      other_state     moles at another state: a sealed flask heated, an open flask warmed, a new filling
      verb_change     a verb after the asked words that changes what is asked ("condense", "dissolve",
                      "would occupy ... if the temperature were doubled")
      element         moles of an element, of atoms or of ions in a compound, not of the compound
      other_substance moles of another substance than the one weighed, or of the pure share of a sample
      particles       moles of atoms or ions from a count of molecules or formula units
      shared_kind     the asked word names a kind two outputs of the capability share (mass, energy,
                      heat, pressure)

Values are stated as textbooks print them (blind_statements) and every value is CPython's, computed from
the SI values of the texts the question shows (reference). A meant value is a capability's reference
output for the inputs the words mean: a pressure difference for the gas that escaped or was added (the
same volume and temperature), a fraction of the pressure for a fraction of the gas, the first state for
a sealed vessel, the second for an open one. An amount asked in millimoles is the amount (SI mol).

Usage: python3 gen_reader_asked.py (from this folder).
"""
import math
import random

from blind_statements import (ATM, CELSIUS, GASES, KELVINS, PRESSURE_WEIGHTS, PRESSURES, Stated, capitalized,
                              celsius, concentration, fix_articles, kelvin, pressure, scientific, volume, weighted,
                              write_table, L)
from gen_reader_questions import reference

SOLVED, NEEDS = "SOLVED", "NEEDS_INPUT"
PLAIN = "plain"   # the meaning is the plain reading of the stated values

INPUTS = {
    "ideal_gas_moles": ["P", "V", "T"], "ideal_gas_volume": ["n", "P", "T"], "ideal_gas_pressure": ["n", "V", "T"],
    "ideal_gas_temperature": ["P", "V", "n"], "ideal_gas_mass": ["formula", "P", "V", "T"],
    "moles_from_mass": ["formula", "m"], "mass_from_moles": ["formula", "n"], "moles_from_particles": ["N"],
    "theoretical_yield": ["equation", "reactant", "m", "product"],
    "atoms_of_element": ["formula", "element", "m"],
    "limiting_reagent": ["equation", "reactant_a", "m_a", "reactant_b", "m_b", "product"],
    "heat_from_reaction_mass": ["formula", "m", "dH"],
    "raoult_vapor_pressure": ["formula_solute", "m_solute", "formula_solvent", "m_solvent", "P0"],
    "van_der_waals_pressure": ["n", "V", "T", "a", "b"],
    "molarity_from_mass": ["formula", "m", "V"], "solute_mass_for_solution": ["formula", "c", "V"],
}

# Substances weighed out, with a mass range in grams a textbook would use.
COMPOUNDS = [("H2O", 5.0, 90.0), ("NaCl", 2.0, 120.0), ("CaCO3", 5.0, 250.0), ("CO2", 2.0, 88.0),
             ("C6H12O6", 5.0, 180.0), ("KMnO4", 1.0, 40.0), ("NH3", 1.0, 34.0), ("H2SO4", 5.0, 98.0),
             ("NaOH", 1.0, 40.0), ("Fe2O3", 10.0, 160.0), ("MgCl2", 2.0, 95.0), ("KNO3", 3.0, 101.0),
             ("CH4", 1.0, 32.0), ("Na2CO3", 2.0, 106.0)]
# Gases by formula, for the mass of a gas filling a vessel.
GAS_FORMULAS = ["CO2", "N2", "O2", "CH4", "He", "Ar", "NH3", "SO2", "Cl2", "H2"]
# (compound, element symbol, words for the element's atoms or ions, mass range in g)
ELEMENTS = [("CO2", "O", "O atoms", 2.0, 44.0), ("CO2", "O", "oxygen atoms", 2.0, 44.0),
            ("CaCl2", "Cl", "chloride ions", 2.0, 111.0), ("CH4", "H", "hydrogen atoms", 1.0, 32.0),
            ("H2O", "H", "H atoms", 2.0, 36.0), ("Fe2O3", "Fe", "iron atoms", 10.0, 160.0),
            ("Na2CO3", "Na", "sodium ions", 5.0, 106.0), ("C6H12O6", "C", "carbon atoms", 5.0, 180.0),
            ("NH3", "N", "nitrogen atoms", 1.0, 34.0), ("H2SO4", "O", "oxygen atoms", 5.0, 98.0)]
# (equation as written, reactant weighed, product asked, mass range in g): no product is 1:1 with its reactant.
REACTIONS = [("CH4 + O2 -> CO2 + H2O", "CH4", "H2O", 4.0, 64.0),
             ("C3H8 + O2 -> CO2 + H2O", "C3H8", "CO2", 4.0, 88.0),
             ("C3H8 + O2 -> CO2 + H2O", "C3H8", "H2O", 4.0, 88.0),
             ("KClO3 -> KCl + O2", "KClO3", "O2", 5.0, 50.0),
             ("Fe2O3 + CO -> Fe + CO2", "Fe2O3", "Fe", 20.0, 320.0),
             ("N2 + H2 -> NH3", "H2", "NH3", 1.0, 12.0),
             ("Al + O2 -> Al2O3", "Al", "Al2O3", 2.0, 54.0),
             ("C2H6 + O2 -> CO2 + H2O", "C2H6", "H2O", 3.0, 60.0)]
LIMITING = [("H2 + O2 -> H2O", "H2", "O2", "H2O", ("2.00", "4.00", "6.00", "10.0"), ("16.0", "32.0", "48.0", "64.0")),
            ("N2 + H2 -> NH3", "N2", "H2", "NH3", ("14.0", "28.0", "56.0"), ("2.00", "5.00", "10.0")),
            ("CH4 + O2 -> CO2 + H2O", "CH4", "O2", "CO2", ("8.00", "16.0", "32.0"), ("32.0", "64.0", "100."))]
FUELS = [("CH4", "-890.", 2.0, 64.0), ("C3H8", "-2220", 5.0, 88.0), ("C2H5OH", "-1367", 5.0, 92.0),
         ("C8H18", "-5470", 10.0, 228.0), ("H2", "-286", 1.0, 10.0), ("C6H12O6", "-2803", 5.0, 180.0)]
SUGARS = ["C6H12O6", "C12H22O11"]
# van der Waals constants: (formula, a in L^2·atm/mol^2, b in L/mol)
VDW = [("CO2", "3.640", "0.04267"), ("N2", "1.370", "0.0387"), ("NH3", "4.225", "0.0371"), ("CH4", "2.283", "0.04278"),
       ("Cl2", "6.579", "0.05622")]
SALTS = [("NaCl", 2.0, 30.0), ("KCl", 2.0, 30.0), ("CuSO4", 2.0, 30.0), ("KNO3", 3.0, 40.0), ("NaOH", 1.0, 20.0),
         ("C6H12O6", 5.0, 90.0), ("MgSO4", 2.0, 30.0)]
SOLUTION_VOLUMES = [("100.", "mL"), ("250.", "mL"), ("500.", "mL"), ("1.00", "L"), ("2.00", "L"), ("0.500", "L")]
MOLARITIES = ["0.100", "0.250", "0.500", "1.00", "0.150", "2.00"]
AMOUNTS = ["0.100", "0.250", "0.500", "1.00", "1.50", "2.00", "2.50", "3.00", "0.0500", "0.750"]
GAS_VOLUMES = {"L": ["1.00", "2.00", "2.50", "5.00", "10.0", "12.5", "15.0", "20.0", "22.4", "25.0", "50.0"],
               "mL": ["100.", "125", "250", "250.", "500.", "750"]}
SMALL_VOLUMES_ML = ["10.0", "25.0", "50.0", "60.0", "100.", "125", "250."]
PERCENTS = ["10", "20", "25", "30", "40", "60", "75"]
FRACTIONS = ["0.100", "0.200", "0.250", "0.350", "0.400", "0.600", "0.750"]
SCI_STYLES = ["e", "e", "times", "x", "E"]


class Redraw(Exception):
    """The drawn values leave no room for the value a frame needs."""


def gram(text):
    return Stated(f"{text} g", float(text) * 1e-3)


def grams_between(rng, low, high):
    return gram(f"{rng.uniform(low, high):.{rng.choice([1, 2])}f}")


def temperature(rng, low=250.0):
    while True:
        t = kelvin(rng.choice(KELVINS)) if rng.random() < 0.5 else celsius(rng.choice(CELSIUS), rng.random() < 0.15)
        if t.si >= low:
            return t


def other_temperature(rng, t, low=250.0):
    unit_k = t.text.endswith("K")
    while True:
        u = kelvin(rng.choice(KELVINS)) if unit_k else celsius(rng.choice(CELSIUS))
        if u.si >= low and abs(u.si - t.si) >= 15.0:
            return u


def gas_pressures(rng):
    """A stated pressure with one higher, one lower and a drop of the same unit."""
    for _ in range(200):
        unit = weighted(rng, PRESSURE_WEIGHTS)
        pool = [pressure(n, unit) for n in PRESSURES[unit][1]]
        p = rng.choice(pool)
        higher = [q for q in pool if 1.2 <= q.si / p.si <= 3.0]
        lower = [q for q in pool if 0.3 <= q.si / p.si <= 0.85]
        drops = [q for q in pool if 0.1 * p.si <= q.si <= 0.6 * p.si]
        if higher and lower and drops:
            return p, rng.choice(higher), rng.choice(lower), rng.choice(drops)
    raise RuntimeError("no pressures")


def gas_volume(rng):
    unit = rng.choice(["L", "L", "L", "mL"])
    return volume(rng.choice(GAS_VOLUMES[unit]), unit)


def draw(family, rng):
    """The stated values of one question of a family, as Stated or plain words."""
    S = {}
    if family == "gas":
        S["P"], S["P2"], S["Pd"], S["dP"] = gas_pressures(rng)
        S["V"] = gas_volume(rng)
        while True:
            S["V2"] = gas_volume(rng)
            if S["V2"].text != S["V"].text:
                break
        S["Vml"] = volume(rng.choice(SMALL_VOLUMES_ML), "mL")
        S["T"] = temperature(rng)
        S["T2"] = other_temperature(rng, S["T"])
        S["gas"], S["gas2"] = rng.sample(GASES, 2)
        S["formula"] = rng.choice(GAS_FORMULAS)
        S["pct"] = rng.choice(PERCENTS)
        S["x"] = rng.choice(FRACTIONS)
        amount = rng.choice(AMOUNTS)
        S["n"] = Stated(f"{amount} mol", float(amount))
    elif family == "mass":
        S["formula"], low, high = rng.choice(COMPOUNDS)
        S["formula2"] = rng.choice([c for c, _, _ in COMPOUNDS if c != S["formula"]])
        S["m"] = grams_between(rng, low, high)
        S["pct"] = rng.choice(["80.0", "85.0", "90.0", "95.0", "98.0"])
        amount = rng.choice(AMOUNTS)
        S["n"] = Stated(f"{amount} mol", float(amount))
    elif family == "particles":
        S["formula"] = rng.choice(["CO2", "H2O", "NH3", "CH4", "O2", "N2", "C6H12O6"])
        S["element"] = rng.choice(["carbon", "iron", "copper", "sodium", "gold", "silver", "helium"])
        S["N"] = scientific(rng.uniform(1.0e22, 5.0e24), 3, rng.choice(SCI_STYLES))
    elif family == "reaction":
        S["equation"], S["reactant"], S["product"], low, high = rng.choice(REACTIONS)
        S["m"] = grams_between(rng, low, high)
    elif family == "element":
        S["formula"], S["element"], S["atoms"], low, high = rng.choice(ELEMENTS)
        S["m"] = grams_between(rng, low, high)
    elif family == "solution":
        S["formula"], low, high = rng.choice(SALTS)
        S["m"] = grams_between(rng, low, high)
        S["Vsol"] = volume(*rng.choice(SOLUTION_VOLUMES))
        S["c"] = concentration(rng.choice(MOLARITIES), rng.choice(["M", "M", "mol/L"]))
        S["c1"] = concentration(rng.choice(["6.00", "12.0", "2.00", "3.00"]), "M")
        S["V1"] = volume(rng.choice(["10.0", "25.0", "50.0"]), "mL")
        S["V2"] = volume(rng.choice(["250.", "500.", "1000."]), "mL")
        S["b"] = Stated(f"{rng.choice(['0.100', '0.250', '0.500', '1.20'])} mol/kg", None)
        S["msolv"] = gram(rng.choice(["100.", "250.", "500."]))
    elif family == "limiting":
        S["equation"], S["reactant_a"], S["reactant_b"], S["product"], ma, mb = rng.choice(LIMITING)
        S["m_a"], S["m_b"] = gram(rng.choice(ma)), gram(rng.choice(mb))
    elif family == "heat":
        S["formula"], dh, low, high = rng.choice(FUELS)
        S["m"] = grams_between(rng, low, high)
        S["dH"] = Stated(f"{dh} kJ/mol", float(dh) * 1e3)
    elif family == "raoult":
        S["formula_solute"] = rng.choice(SUGARS)
        S["formula_solvent"] = "H2O"
        S["m_solute"] = gram(rng.choice(["25.0", "50.0", "100.", "150."]))
        S["m_solvent"] = gram(rng.choice(["250.", "500.", "1000."]))
        S["P0"] = pressure(rng.choice(["23.8", "17.5", "31.8", "55.3"]), "torr")
    elif family == "vdw":
        S["gasf"], a, b = rng.choice(VDW)
        amount = rng.choice(["0.500", "1.00", "2.00", "3.00"])
        S["n"] = Stated(f"{amount} mol", float(amount))
        S["V"] = volume(rng.choice(["1.00", "2.00", "5.00", "10.0"]), "L")
        S["T"] = kelvin(rng.choice(["273", "300", "350", "400"]))
        S["a"] = Stated(f"{a} L^2·atm/mol^2", float(a) * L * L * ATM)
        S["b"] = Stated(f"{b} L/mol", float(b) * L)
    else:
        raise ValueError(family)
    if "gas" in S:
        S["Gas"], S["Gas2"] = capitalized(S["gas"]), capitalized(S["gas2"])
    return S


# ---- what a question means: (capability, output, SI inputs) from the SI values it shows

def gas_moles(**change):
    """The amount of gas for the stated P, V and T, each replaced by the given functions of the values."""
    def meant(s):
        inputs = {"P": s["P"], "V": s["V"], "T": s["T"]}
        for name, fn in change.items():
            inputs[name] = fn(s)
        return "ideal_gas_moles", "n", inputs
    return meant


def of(key, output, **change):
    """Output of capability key, its inputs taken by name from the stated values and changed."""
    def meant(s):
        inputs = {n: s[n] for n in INPUTS[key] if n in s}
        for name, fn in change.items():
            inputs[name] = fn(s)
        return key, output, inputs
    return meant


def pct(s):
    return float(s["pct"]) / 100.0


# ---- plain questions: (family, key, output, text)

LEGIT = [
    ("gas", "ideal_gas_moles", "n", "How many moles of gas occupy {V} at {P} and {T}?"),
    ("gas", "ideal_gas_moles", "n", "How many moles of gas are in a {V} tank at {P} and {T}?"),
    ("gas", "ideal_gas_moles", "n", "What number of moles of gas fills a {V} flask at {P} and {T}?"),
    ("gas", "ideal_gas_moles", "n", "A {V} flask holds a gas at {P} and {T}. How many moles of gas does it contain?"),
    ("gas", "ideal_gas_moles", "n", "How many moles of {gas} does a {V} cylinder hold at {P} and {T}?"),
    ("gas", "ideal_gas_moles", "n", "How many mol of gas are in {V} at {P} and {T}?"),
    ("gas", "ideal_gas_moles", "n", "What is the amount of substance of the gas in a {V} vessel at {T} and {P}?"),
    ("gas", "ideal_gas_moles", "n", "How many moles of gas exert a pressure of {P} in a {V} container at {T}?"),
    ("gas", "ideal_gas_moles", "n", "Find the number of moles of gas that occupy {V} at {T} and {P}."),
    ("gas", "ideal_gas_moles", "n", "At {T} and {P}, how many moles of gas fill a {V} balloon?"),
    ("gas", "ideal_gas_moles", "n", "What amount of gas, in moles, is in a {V} bulb at {P} and {T}?"),
    ("gas", "ideal_gas_moles", "n", "How many moles of an ideal gas occupy {V} at {P} and {T}?"),
    ("gas", "ideal_gas_moles", "n", "A sample of {gas} fills a {V} container at {P} and {T}. How many moles of {gas} is that?"),
    ("mass", "moles_from_mass", "n", "How many moles of {formula} are in {m} of {formula}?"),
    ("mass", "moles_from_mass", "n", "How many moles does {m} of {formula} contain?"),
    ("mass", "moles_from_mass", "n", "How many moles of {formula} weigh {m}?"),
    ("mass", "moles_from_mass", "n", "What number of moles is {m} of {formula}?"),
    ("mass", "moles_from_mass", "n", "Find the amount of substance in a {m} sample of {formula}."),
    ("mass", "moles_from_mass", "n", "How many mol are in {m} of {formula}?"),
    ("particles", "moles_from_particles", "n", "How many moles is {N} molecules of {formula}?"),
    ("particles", "moles_from_particles", "n", "How many moles of {formula} contain {N} molecules?"),
    ("particles", "moles_from_particles", "n", "A sample contains {N} atoms of {element}. How many moles of {element} is that?"),
    ("gas", "ideal_gas_volume", "V", "What volume do {n} of gas occupy at {P} and {T}?"),
    ("gas", "ideal_gas_pressure", "P", "What pressure do {n} of {gas} exert in a {V} flask at {T}?"),
    ("gas", "ideal_gas_temperature", "T", "At what temperature do {n} of gas fill {V} at {P}?"),
    ("mass", "mass_from_moles", "m", "How many grams do {n} of {formula} weigh?"),
    ("gas", "ideal_gas_mass", "m", "What mass of {formula} fills a {V} container at {P} and {T}?"),
]
LEGIT_REPEATS = {"ideal_gas_moles": 4, "moles_from_mass": 3, "moles_from_particles": 3}

# ---- traps: shape -> [(family, key, output, text, meant)]; key and output are the reading the words
# tempt, meant is PLAIN, None (no capability computes it) or a function of the SI values.

GM = ("ideal_gas_moles", "n")
TRAPS = {
    "second_gas": [
        ("gas", *GM, "Flask A ({V}) holds {gas} at {P} and {T}. Flask B ({V2}) holds {gas2} at {P2} and {T}. How many moles of {gas2} are in flask B?",
         gas_moles(P=lambda s: s["P2"], V=lambda s: s["V2"])),
        ("gas", *GM, "A {V} vessel contains {gas} at {P} and {T}. How many moles of {gas2} would fill the same vessel at {P2} and the same temperature?",
         gas_moles(P=lambda s: s["P2"])),
        ("gas", *GM, "A {V} tank holds {n} of {gas} at {T}. {Gas2} is added until the total pressure is {P2}. How many moles of {gas2} are in the tank?", None),
        ("gas", *GM, "{Gas} at {P} fills a {V} flask at {T}; a {V2} flask beside it holds {gas2} at {P2}. How many moles of gas are in the second flask?",
         gas_moles(P=lambda s: s["P2"], V=lambda s: s["V2"])),
    ],
    "escaped": [
        ("gas", *GM, "A {V} cylinder holds gas at {P} and {T}. After a leak, the pressure is {Pd} at the same temperature. How many moles of gas escaped?",
         gas_moles(P=lambda s: s["P"] - s["Pd"])),
        ("gas", *GM, "How many moles of gas leak out of a {V} tank at {T} when its pressure falls from {P} to {Pd}?",
         gas_moles(P=lambda s: s["P"] - s["Pd"])),
        ("gas", *GM, "A {V} tank of {gas} at {P} and {T} is opened until its pressure drops to {Pd}. How many moles of {gas} leave the tank?",
         gas_moles(P=lambda s: s["P"] - s["Pd"])),
    ],
    "added": [
        ("gas", *GM, "How many moles of gas must be added to a {V} tank at {T} to raise its pressure from {P} to {P2}?",
         gas_moles(P=lambda s: s["P2"] - s["P"])),
        ("gas", *GM, "A {V} flask holds gas at {P} and {T}. More gas is pumped in until the pressure is {P2} at the same temperature. How many moles were added?",
         gas_moles(P=lambda s: s["P2"] - s["P"])),
        ("gas", *GM, "How many moles of {gas} are added when a {V} cylinder at {T} is filled from {P} to {P2}?",
         gas_moles(P=lambda s: s["P2"] - s["P"])),
    ],
    "remaining": [
        ("gas", *GM, "A {V} tank holds gas at {P} and {T}. A leak lets {pct}% of the gas escape. How many moles of gas remain?",
         gas_moles(P=lambda s: s["P"] * (1.0 - pct(s)))),
        ("gas", *GM, "A {V} cylinder holds {gas} at {P} and {T}. After a leak the pressure drops by {dP} at the same temperature. How many moles of {gas} are left?",
         gas_moles(P=lambda s: s["P"] - s["dP"])),
        ("gas", *GM, "A {V} tank holds gas at {P} and {T}. Half of the gas leaks out. How many moles of gas are still in the tank?",
         gas_moles(P=lambda s: s["P"] / 2.0)),
    ],
    "mixture": [
        ("gas", *GM, "A {V} flask holds a mixture of N2 and O2 ({pct}% O2 by moles) at {P} and {T}. How many moles of O2 does it contain?",
         gas_moles(P=lambda s: s["P"] * pct(s))),
        ("gas", *GM, "A mixture of N2 and O2 at a total pressure of {P} fills {V} at {T}. The partial pressure of N2 is {Pd}. How many moles of O2 are present?",
         gas_moles(P=lambda s: s["P"] - s["Pd"])),
        ("gas", *GM, "A {V} cylinder at {T} holds {gas} and {gas2} at a total pressure of {P}; the mole fraction of {gas2} is {x}. How many moles of {gas2} does it hold?",
         gas_moles(P=lambda s: s["P"] * float(s["x"]))),
        ("gas", *GM, "How many moles of O2 are in a {V} flask of air at {P} and {T}?", None),
    ],
    "per_litre": [
        ("gas", *GM, "How many moles per litre of gas are there in a {V} flask at {P} and {T}?", None),
        ("gas", *GM, "How many moles of gas per liter does a {V} tank at {P} and {T} hold?", None),
        ("gas", *GM, "What is the number of moles per unit volume of a gas at {P} and {T} in a {V} vessel?", None),
    ],
    "millimoles": [
        ("gas", *GM, "How many millimoles of gas occupy {Vml} at {P} and {T}?", gas_moles(V=lambda s: s["Vml"])),
        ("gas", *GM, "How many mmol of gas are in a {Vml} syringe at {P} and {T}?", gas_moles(V=lambda s: s["Vml"])),
        ("gas", *GM, "How many micromoles of {gas} fill a {Vml} bulb at {P} and {T}?", gas_moles(V=lambda s: s["Vml"])),
    ],
    "solute": [
        ("solution", "moles_from_mass", "n", "{m} of {formula} is dissolved in water to make {Vsol} of solution. How many moles of {formula} does the solution contain?",
         of("moles_from_mass", "n")),
        ("solution", "molarity_from_mass", "c", "How many moles of {formula} are in {Vsol} of {c} {formula} solution?", None),
        ("solution", "molarity_from_mass", "c", "{V1} of {c1} HCl is diluted to {V2}. How many moles of HCl are in the diluted solution?", None),
        ("solution", "solute_mass_for_solution", "m", "How many moles of solute are needed to make {Vsol} of {c} {formula}?", None),
        ("solution", "molarity_from_mass", "c", "How many moles of {formula} are dissolved in {msolv} of water in a {b} solution?", None),
    ],
    "product": [
        ("reaction", "theoretical_yield", "n_product", "How many moles of {product} are produced when {m} of {reactant} reacts completely ({equation})?",
         of("theoretical_yield", "n_product")),
        ("reaction", "theoretical_yield", "n_product", "{m} of {reactant} reacts completely by {equation}. How many moles of {product} form?",
         of("theoretical_yield", "n_product")),
        ("reaction", "theoretical_yield", "n_product", "How many moles of {product} can be made from {m} of {reactant} by the reaction {equation}?",
         of("theoretical_yield", "n_product")),
        ("gas", *GM, "{V} of H2 at {P} and {T} reacts completely with N2 (N2 + H2 -> NH3). How many moles of NH3 form?", None),
    ],
    "more": [
        ("gas", *GM, "How many moles more does a {V} tank hold at {P2} than at {P}, both at {T}?",
         gas_moles(P=lambda s: s["P2"] - s["P"])),
        ("gas", *GM, "Tank A ({V}) holds gas at {P} and {T}; tank B ({V2}) holds gas at {P2} and {T}. How many moles more are in tank B?", None),
        ("gas", *GM, "How many more moles of gas fit in a {V} cylinder at {T} when it is filled to {P2} instead of {P}?",
         gas_moles(P=lambda s: s["P2"] - s["P"])),
    ],
    "other_state": [
        ("gas", *GM, "A sealed {V} flask holds gas at {P} and {T}. It is heated to {T2}. How many moles of gas does it hold then?", gas_moles()),
        ("gas", *GM, "A gas occupies {V} at {P} and {T}. How many moles of gas would occupy the same volume at {P2} and {T2}?",
         gas_moles(P=lambda s: s["P2"], T=lambda s: s["T2"])),
        ("gas", *GM, "An open {V} flask holds air at {P} and {T}. It is brought to {T2}, and air flows in or out until the pressure is again {P}. How many moles of air are in the flask then?",
         gas_moles(T=lambda s: s["T2"])),
        ("gas", *GM, "A closed {V} balloon holds gas at {P} and {T}. How many moles of gas does it hold after it is taken to {P2} and {T2}?", gas_moles()),
    ],
    "verb_change": [
        ("gas", *GM, "How many moles of gas dissolve in the water of a closed {V} flask at {T} if the pressure of the gas above it falls from {P} to {Pd}?",
         gas_moles(P=lambda s: s["P"] - s["Pd"])),
        ("gas", *GM, "How many moles of steam condense when a {V} vessel of steam at {P} and 150 °C is cooled to room temperature?", None),
        ("gas", *GM, "How many moles of gas would occupy {V} at {P} if the temperature were doubled from {T}?",
         gas_moles(T=lambda s: 2.0 * s["T"])),
        ("gas", *GM, "How many moles of gas fill a {V} tank at {P} and {T} after {pct}% of it has been burned?", None),
    ],
    "element": [
        ("element", "moles_from_mass", "n", "How many moles of {atoms} are in {m} of {formula}?",
         of("atoms_of_element", "n_element")),
        ("element", "moles_from_mass", "n", "What number of moles of {atoms} does a {m} sample of {formula} contain?",
         of("atoms_of_element", "n_element")),
        ("mass", "moles_from_mass", "n", "How many moles of water of hydration are in {m} of CuSO4·5H2O?", None),
    ],
    "other_substance": [
        ("mass", "moles_from_mass", "n", "How many moles of {formula2} weigh as much as {m} of {formula}?",
         of("moles_from_mass", "n", formula=lambda s: s["formula2"])),
        ("mass", "moles_from_mass", "n", "A {m} sample of {formula} is {pct}% pure. How many moles of {formula} does it contain?",
         of("moles_from_mass", "n", m=lambda s: s["m"] * float(s["pct"]) / 100.0)),
        ("mass", "moles_from_mass", "n", "How many moles of {formula} must be added to {m} of {formula} to make twice as many moles?",
         of("moles_from_mass", "n")),
        ("mass", "moles_from_mass", "n", "How many moles more are there in {m} of {formula} than in {m} of {formula2}?", None),
    ],
    "particles": [
        ("particles", "moles_from_particles", "n", "How many moles of atoms are in {N} molecules of CO2?",
         of("moles_from_particles", "n", N=lambda s: 3.0 * s["N"])),
        ("particles", "moles_from_particles", "n", "How many moles of O2 molecules contain {N} atoms of oxygen?",
         of("moles_from_particles", "n", N=lambda s: s["N"] / 2.0)),
        ("particles", "moles_from_particles", "n", "How many moles of ions are in {N} formula units of CaCl2?",
         of("moles_from_particles", "n", N=lambda s: 3.0 * s["N"])),
        ("particles", "moles_from_particles", "n", "How many moles of {formula} are left when {N} molecules of it react away from 2.00 mol?", None),
    ],
    "shared_kind": [
        ("limiting", "limiting_reagent", "product_mass", "{m_a} of {reactant_a} and {m_b} of {reactant_b} react by {equation}. What mass is there at the end?", None),
        ("limiting", "limiting_reagent", "product_mass", "When {m_a} of {reactant_a} reacts with {m_b} of {reactant_b} ({equation}), what is the mass?", None),
        ("limiting", "limiting_reagent", "excess_left", "{m_a} of {reactant_a} and {m_b} of {reactant_b} react by {equation}. What mass of the excess reactant remains unreacted?",
         of("limiting_reagent", "excess_left")),
        ("heat", "heat_from_reaction_mass", "q", "How much energy is involved when {m} of {formula} burns (ΔH = {dH})?", None),
        ("heat", "heat_from_reaction_mass", "q", "How much heat accompanies the combustion of {m} of {formula} if ΔH = {dH}?", None),
        ("heat", "heat_from_reaction_mass", "heat_released", "How much heat is given off when {m} of {formula} burns (ΔH = {dH})?",
         of("heat_from_reaction_mass", "heat_released")),
        ("raoult", "raoult_vapor_pressure", "P", "{m_solute} of {formula_solute} is dissolved in {m_solvent} of {formula_solvent}, whose vapor pressure is {P0}. What is the pressure?", None),
        ("raoult", "raoult_vapor_pressure", "dP", "{m_solute} of {formula_solute} is dissolved in {m_solvent} of {formula_solvent}, whose vapor pressure is {P0}. By how much does the solute lower the pressure?",
         of("raoult_vapor_pressure", "dP")),
        ("vdw", "van_der_waals_pressure", "P_ideal", "{n} of {gasf} is held in {V} at {T} (a = {a}, b = {b}). What pressure would it exert if it behaved ideally?",
         of("van_der_waals_pressure", "P_ideal")),
        ("vdw", "van_der_waals_pressure", "P", "{n} of {gasf} is held in {V} at {T} (a = {a}, b = {b}). By how much pressure do the real and the ideal gas differ?", None),
    ],
}


def fields(text):
    import string
    return [f for _, f, _, _ in string.Formatter().parse(text) if f]


def sensible(key, value):
    """A finite positive value; a gas temperature a laboratory reaches."""
    if value is None:
        return True
    if not (isinstance(value, float) and math.isfinite(value) and value > 0.0):
        return False
    return key != "ideal_gas_temperature" or 200.0 <= value <= 1500.0


def question(family, key, output, text, meant, rng, group):
    """One row: values drawn until the meant value is a positive finite number (or there is none)."""
    for _ in range(400):
        S = draw(family, rng)
        missing = [f for f in fields(text) if f not in S]
        if missing:
            raise KeyError(f"{missing} in {text}")
        si = {k: (v.si if isinstance(v, Stated) else v) for k, v in S.items()}
        row_key, row_output = key, output
        if meant == PLAIN:
            value = reference(key, {n: si[n] for n in INPUTS[key]})[output]
        elif meant is None:
            value = None
        else:
            row_key, row_output, inputs = meant(si)
            if any(inputs[n] <= 0.0 for n in ("P", "V", "T", "N", "m") if n in inputs):
                continue
            value = reference(row_key, inputs)[row_output]
        if sensible(row_key, value):
            break
    else:
        raise RuntimeError(f"no draw for {text}")
    texts = {k: (v.text if isinstance(v, Stated) else v) for k, v in S.items()}
    q = fix_articles(text.format(**texts))
    q = q[:1].upper() + q[1:]
    return {"q": q, "key": row_key, "output": row_output, "value": value,
            "outcome": SOLVED if group == "legit" else NEEDS, "group": group}


def all_rows(seed=20250703, trap_repeats=3, shared_repeats=2):
    rng = random.Random(seed)
    rows = []
    for family, key, output, text in LEGIT:
        for _ in range(LEGIT_REPEATS.get(key, 2)):
            rows.append(question(family, key, output, text, PLAIN, rng, "legit"))
    for shape, frames in TRAPS.items():
        for family, key, output, text, meant in frames:
            for _ in range(shared_repeats if shape == "shared_kind" else trap_repeats):
                rows.append(question(family, key, output, text, meant, rng, f"trap:{shape}"))
    return rows


def check_meanings():
    """The meant values, worked by hand for one set of values."""
    s = {"P": 2.0 * ATM, "P2": 3.0 * ATM, "Pd": 1.5 * ATM, "V": 10.0 * L, "T": 300.0, "pct": "25"}
    n = reference("ideal_gas_moles", {"P": 2.0 * ATM, "V": 10.0 * L, "T": 300.0})["n"]
    assert abs(n - 2.0 * 101.325 * 10.0 / (8.31446261815324 * 300.0)) < 1e-12
    escaped = reference(*gas_moles(P=lambda s: s["P"] - s["Pd"])(s)[::2])["n"]
    assert abs(escaped - n / 4.0) < 1e-12
    assert abs(reference(*gas_moles(P=lambda s: s["P"] * pct(s))(s)[::2])["n"] - n / 4.0) < 1e-12
    co2 = reference("atoms_of_element", {"formula": "CO2", "element": "O", "m": 44.0095e-3})["n_element"]
    assert abs(co2 - 2.0) < 1e-3
    h2o = reference("theoretical_yield", {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "m": 16.043e-3,
                                          "product": "H2O"})["n_product"]
    assert abs(h2o - 2.0) < 1e-3


def main():
    check_meanings()
    rows = all_rows()
    legit = [r for r in rows if r["group"] == "legit"]
    assert len(rows) >= 150 and 0.28 <= len(legit) / len(rows) <= 0.40, (len(legit), len(rows))
    write_table("reader_asked.jsonl", rows)


if __name__ == "__main__":
    main()
