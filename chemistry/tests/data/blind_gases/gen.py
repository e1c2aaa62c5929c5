#!/usr/bin/env python3
"""Written blind, from the rule in words: a gas the gases' capabilities name by formula or name is the
gas asked about, held to its phase by the checks of the question as a whole.

Writes reader_blind_gases.jsonl beside the folder: one question a line with the capability
key, the output asked for, its SI value (computed here from the numbers as they
are written in the question) and the expected outcome.

Atomic weights below were calibrated against the probe's own answers to
"What is the molar mass of <element>?" (they are the older conventional
values the calculator uses, e.g. S 32.067, Ge 72.61, Zn 65.39).
"""
import json
import math
import os
import random
import re

R = 8.314462618
ATM = 101325.0
TORR = 101325.0 / 760.0
MMHG = 133.322387415  # the conventional millimetre of mercury, not quite a torr
NA = 6.02214076e23
R_LATM = R / 101.325  # L·atm/(mol·K)

W = {
    "H": 1.008, "He": 4.003, "C": 12.011, "N": 14.007, "O": 15.999, "F": 18.998,
    "Ne": 20.18, "S": 32.067, "Cl": 35.453, "Ar": 39.948, "Kr": 83.8, "Xe": 131.29,
    "Br": 79.904, "I": 126.904, "Hg": 200.59, "K": 39.098, "Na": 22.99, "Ca": 40.078,
    "P": 30.974, "Si": 28.086, "B": 10.812, "Ge": 72.61, "Mg": 24.305, "Zn": 65.39,
    "U": 238.029, "As": 74.922, "Al": 26.982, "Fe": 55.845, "Cu": 63.546,
}


def molar_mass(formula):
    """kg/mol of a plain formula (no brackets)."""
    total = 0.0
    for el, cnt in re.findall(r"([A-Z][a-z]?)(\d*)", formula):
        total += W[el] * (int(cnt) if cnt else 1)
    return total / 1000.0


# ---------------------------------------------------------------- quantities
class Q:
    def __init__(self, text, si):
        self.text = text
        self.si = si

    def __str__(self):
        return self.text


def P(num, unit="atm"):
    f = {"atm": ATM, "kPa": 1000.0, "torr": TORR, "mmHg": MMHG, "bar": 1e5, "Pa": 1.0}[unit]
    return Q(f"{num} {unit}", float(num) * f)


def V(num, unit="L"):
    f = {"L": 1e-3, "mL": 1e-6, "dm3": 1e-3, "dm³": 1e-3, "m3": 1.0, "m³": 1.0, "cm3": 1e-6}[unit]
    return Q(f"{num} {unit}", float(num) * f)


def T(num, unit="K"):
    if unit == "K":
        return Q(f"{num} K", float(num))
    return Q(f"{num} °C", float(num) + 273.15)


def N(num, unit="mol"):
    f = {"mol": 1.0, "mmol": 1e-3}[unit]
    return Q(f"{num} {unit}", float(num) * f)


def M(num, unit="g"):
    f = {"g": 1e-3, "kg": 1.0, "mg": 1e-6}[unit]
    return Q(f"{num} {unit}", float(num) * f)


def D(num, unit="g/L"):
    f = {"g/L": 1.0, "kg/m3": 1.0, "g/mL": 1000.0}[unit]
    return Q(f"{num} {unit}", float(num) * f)


def X(num):
    return Q(num, float(num))


def sig3(x):
    """Textbook three significant figures, as a string."""
    if x == 0:
        return "0"
    e = math.floor(math.log10(abs(x)))
    d = max(0, 2 - e)
    return f"{x:.{d}f}"


# ---------------------------------------------------------------- gases
class Gas:
    def __init__(self, formula, name, tmin=273.15, pmax=20.0, elem_gas=False):
        self.formula = formula
        self.name = name
        self.tmin = tmin          # lowest temperature (K) used for it in plain questions
        self.pmax = pmax * ATM    # highest pressure used (keeps condensable gases gaseous)
        self.elem_gas = elem_gas  # "nitrogen gas" reads naturally

    @property
    def M(self):
        return molar_mass(self.formula) if self.formula else None


GASES = [
    Gas("N2", "nitrogen", 200, 50, True), Gas("O2", "oxygen", 200, 50, True),
    Gas("H2", "hydrogen", 200, 50, True), Gas("He", "helium", 200, 50),
    Gas("Ne", "neon", 200, 50), Gas("Ar", "argon", 200, 50), Gas("Kr", "krypton", 250, 30),
    Gas("Xe", "xenon", 273.15, 20), Gas("CO2", "carbon dioxide", 273.15, 20),
    Gas("CO", "carbon monoxide", 200, 50), Gas("CH4", "methane", 200, 50),
    Gas("C2H6", "ethane", 273.15, 15), Gas("C3H8", "propane", 273.15, 4),
    Gas("NH3", "ammonia", 273.15, 4), Gas("Cl2", "chlorine", 273.15, 3, True),
    Gas("F2", "fluorine", 200, 30, True), Gas("SO2", "sulfur dioxide", 293.15, 2),
    Gas("NO2", "nitrogen dioxide", 323.15, 1.0), Gas("N2O", "nitrous oxide", 273.15, 20),
    Gas("H2S", "hydrogen sulfide", 273.15, 8), Gas("HCl", "hydrogen chloride", 273.15, 20),
    Gas("SF6", "sulfur hexafluoride", 273.15, 10), Gas("C4H10", "butane", 293.15, 1.5),
]
AIR = Gas(None, "air", 200, 50)
BY_F = {g.formula: g for g in GASES}

SUB = str.maketrans("0123456789", "₀₁₂₃₄₅₆₇₈₉")


class Namer:
    """Alternates how a gas is named so every family sees formulas and names."""

    def __init__(self):
        self.i = 0

    def pick(self, gas):
        self.i += 1
        if gas.formula is None:
            return {"g": "air", "the": "the air", "mol": "air molecules", "bare": "air"}
        use_name = self.i % 2 == 0
        if gas.formula == "HCl" and not use_name:
            f = "HCl gas"
            return {"g": f, "the": "the HCl gas", "mol": "HCl molecules", "bare": "HCl gas"}
        if use_name:
            n = gas.name
            g = f"{n} gas" if (gas.elem_gas or self.i % 4 == 0) else n
            atoms = "atoms" if gas.formula in ("He", "Ne", "Ar", "Kr", "Xe") and self.i % 3 == 0 else "molecules"
            return {"g": g, "the": f"the {n}", "mol": f"{n} {atoms}", "bare": n}
        f = gas.formula
        if self.i % 13 == 1:
            f = f.translate(SUB)
        g = f"{f} gas" if self.i % 5 == 0 else f
        return {"g": g, "the": f"the {f}", "mol": f"{f} molecules", "bare": f}


NAMER = Namer()
RNG = random.Random(20240607)
ROWS = []


def add(q, key, output, value, outcome, group):
    q = q.replace("gas gas", "gas")
    ROWS.append({"q": q, "key": key, "output": output, "value": value,
                 "outcome": outcome, "group": group})


def solved(q, key, output, value, group):
    add(q, key, output, value, "SOLVED", group)


def refuse(q, group, key="", output=""):
    add(q, key, output, None, "NEEDS_INPUT", group)


# candidate values (as written in questions)
PL = [P("1.00"), P("2.00"), P("0.950"), P("101.3", "kPa"), P("750", "torr"), P("1.50"),
      P("760", "mmHg"), P("2.50", "bar"), P("0.500"), P("3.00"), P("98.0", "kPa"), P("1.20"),
      P("645", "mmHg"), P("5.00"), P("0.750"), P("200", "kPa"), P("1.10", "bar"), P("380", "torr")]
VL = [V("5.00"), V("10.0"), V("2.50"), V("1.00"), V("22.4"), V("750", "mL"), V("12.5"),
      V("4.00", "dm3"), V("0.0100", "m3"), V("500", "mL"), V("50.0"), V("3.00"), V("8.20"),
      V("250", "mL"), V("15.0"), V("1.75")]
TL = [T("300"), T("25", "C"), T("27.0", "C"), T("298"), T("0", "C"), T("350"), T("100", "C"),
      T("37.0", "C"), T("273"), T("400"), T("50.0", "C"), T("310"), T("-20.0", "C"), T("500"),
      T("20.0", "C"), T("450"), T("75", "C"), T("250")]
NL = [N("0.500"), N("0.250"), N("1.00"), N("2.00"), N("0.125"), N("0.0400"), N("1.50"),
      N("0.350"), N("0.750"), N("3.20"), N("0.0850"), N("250", "mmol"), N("0.200"), N("0.0600")]
ML = [M("10.0"), M("5.00"), M("2.50"), M("0.800"), M("25.0"), M("1.60"), M("4.40"), M("12.0"),
      M("0.350"), M("50.0")]


def choose(lst, ok=lambda q: True):
    for _ in range(1000):
        c = RNG.choice(lst)
        if ok(c):
            return c
    raise RuntimeError("no candidate")


_CYCLE = {"k": 0}
_POOL = GASES[:12] + [AIR] + GASES[12:] + [AIR]


def gas_cycle(exclude=(), allow_air=False):
    """One rotation shared by every family, so each family meets different gases."""
    while True:
        g = _POOL[_CYCLE["k"] % len(_POOL)]
        _CYCLE["k"] += 1
        if g is AIR and not allow_air:
            continue
        if g.formula in exclude:
            continue
        yield g


# ================================================================ PLAIN
def plain_ideal_pressure():
    tpl = [
        "What pressure does {n} of {g} exert in a {V} container at {T}?",
        "A {V} flask contains {n} of {g} at {T}. What is the pressure in the flask?",
        "Calculate the pressure of {n} of {g} held in a {V} vessel at {T}.",
        "{n} of {g} is placed in a {V} steel tank and kept at {T}. Find the pressure of the gas.",
        "Find the pressure exerted by {g} if {n} of it occupies {V} at {T}.",
        "At {T}, {n} of {g} fills a {V} cylinder. What is its pressure?",
        "What is the pressure, in atm, of {n} of {g} in {V} at {T}?",
        "A sample of {g} has n = {n}, V = {V} and T = {T}. What is its pressure?",
        "What is the pressure inside the tank? It holds {n} of {g} in a volume of {V} at {T}.",
        "What is the pressure inside a {V} tank holding {n} of {g} at {T}?",
        "{g}: {n} in {V} at {T}. Calculate the pressure.",
    ]
    gc = gas_cycle(allow_air=True)
    for i, t in enumerate(tpl):
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            n, v, tt = RNG.choice(NL), RNG.choice(VL), RNG.choice(TL)
            p = n.si * R * tt.si / v.si
            if tt.si >= g.tmin and 0.05 * ATM <= p <= g.pmax:
                break
        q = t.format(n=n, V=v, T=tt, g=nm["g"])
        q = q[0].upper() + q[1:]
        solved(q, "ideal_gas_pressure", "P", p, "plain:ideal_gas_pressure")


def plain_ideal_volume():
    tpl = [
        "What volume does {n} of {g} occupy at {P} and {T}?",
        "Calculate the volume of {n} of {g} at {T} and {P}.",
        "At {P} and {T}, what volume is occupied by {n} of {g}?",
        "A sample of {g} contains {n}. Find its volume at {T} and a pressure of {P}.",
        "{n} of {g} is collected at {P} and {T}. What volume does the gas take up?",
        "How many liters does {n} of {g} occupy at {T} and {P}?",
        "What is the volume of a balloon filled with {n} of {g} at {P} and {T}?",
        "Find the volume. The sample is {n} of {g} at {T} under {P}.",
        "If {n} of {g} is at {P} and {T}, what is its volume?",
    ]
    gc = gas_cycle(allow_air=True)
    for t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        n = choose(NL)
        p = choose(PL, lambda q: q.si <= g.pmax)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        val = n.si * R * tt.si / p.si
        q = t.format(n=n, P=p, T=tt, g=nm["g"])
        solved(q[0].upper() + q[1:], "ideal_gas_volume", "V", val, "plain:ideal_gas_volume")
    # amount given as a mass: the gas's molar mass turns it into moles
    tpl2 = [
        "What volume does {m} of {g} occupy at {P} and {T}?",
        "Calculate the volume of {m} of {g} at {T} and {P}.",
        "A {m} sample of {g} is at {P} and {T}. What volume does it occupy?",
        "At {T} and {P}, what volume will {m} of {g} fill?",
        "Find the volume occupied by {m} of {g} at {T} and {P}.",
        "How many liters of {g} are there in {m} of the gas at {P} and {T}?",
    ]
    gc = gas_cycle()
    for t in tpl2:
        g = next(gc)
        nm = NAMER.pick(g)
        m = choose(ML)
        p = choose(PL, lambda q: q.si <= g.pmax)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        val = m.si / g.M * R * tt.si / p.si
        q = t.format(m=m, P=p, T=tt, g=nm["g"])
        solved(q[0].upper() + q[1:], "ideal_gas_volume", "V", val, "plain:ideal_gas_volume_from_mass")


def plain_ideal_moles():
    tpl = [
        "How many moles of {g} are in a {V} tank at {P} and {T}?",
        "A {V} cylinder of {g} is at {P} and {T}. How many moles of gas does it contain?",
        "Calculate the amount (in mol) of {g} in a {V} flask at {T} if the pressure is {P}.",
        "At {T} and {P}, a sample of {g} occupies {V}. How many moles are present?",
        "What amount of {g} fills a {V} balloon at {P} and {T}?",
        "{g} fills a {V} container at {P}. If the temperature is {T}, how many moles of {b} are there?",
        "How many moles of gas are there? A {V} bulb holds {g} at {P} and {T}.",
        "Find n for {g} with P = {P}, V = {V} and T = {T}.",
        "How many moles of {g} occupy {V} at {T} and {P}?",
        "What is the number of moles of {g} in a {V} flask at {T} under {P}?",
    ]
    gc = gas_cycle(allow_air=True)
    for t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        v = choose(VL)
        p = choose(PL, lambda q: q.si <= g.pmax)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        val = p.si * v.si / (R * tt.si)
        q = t.format(V=v, P=p, T=tt, g=nm["g"], b=nm["bare"])
        solved(q[0].upper() + q[1:], "ideal_gas_moles", "n", val, "plain:ideal_gas_moles")


def plain_ideal_temperature():
    tpl = [
        "At what temperature does {n} of {g} occupy {V} at {P}?",
        "{n} of {g} in a {V} container exerts a pressure of {P}. What is the temperature?",
        "What is the temperature of {n} of {g} if it occupies {V} at {P}?",
        "A {V} tank holds {n} of {g} at {P}. Find the temperature of the gas in kelvin.",
        "Calculate the temperature at which {n} of {g} exerts {P} in a {V} vessel.",
        "What temperature is needed for {n} of {g} to fill {V} at {P}?",
        "Find the temperature. A {V} flask contains {n} of {g}, and the pressure is {P}.",
        "{g} ({n}) is sealed in a {V} bulb at {P}. What is its temperature in °C?",
        "To what temperature must {n} of {g} in a {V} rigid tank be heated for the pressure to reach {P}?",
    ]
    gc = gas_cycle(allow_air=True)
    for t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            n, v = RNG.choice(NL), RNG.choice(VL)
            p = RNG.choice(PL)
            tt = p.si * v.si / (n.si * R)
            if p.si <= g.pmax and max(g.tmin, 230) <= tt <= 900:
                break
        else:
            raise RuntimeError("temperature")
        q = t.format(n=n, V=v, P=p, g=nm["g"])
        solved(q[0].upper() + q[1:], "ideal_gas_temperature", "T", tt, "plain:ideal_gas_temperature")


def plain_ideal_mass():
    tpl = [
        "What is the mass of {g} in a {V} container at {P} and {T}?",
        "How many grams of {g} are in a {V} tank at {P} and {T}?",
        "A {V} flask is filled with {g} at {T} and {P}. What mass of gas does it hold?",
        "Calculate the mass of {g} that fills a {V} balloon at {P} and {T}.",
        "At {T} and {P}, what mass of {g} occupies {V}?",
        "What mass of gas is in the cylinder? It holds {V} of {g} at {P} and {T}.",
        "Find the mass of {V} of {g} measured at {T} and {P}.",
        "{g} is stored in a {V} cylinder at {P} and {T}. How many grams of {b} does it contain?",
        "A {V} balloon is filled with {g} to a pressure of {P} at {T}. What is the mass of {b} in the balloon?",
        "Calculate the mass, in grams, of {g} in a {V} bulb at {T} and {P}.",
    ]
    gc = gas_cycle()
    for t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        v = choose(VL)
        p = choose(PL, lambda q: q.si <= g.pmax)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        val = p.si * v.si * g.M / (R * tt.si)
        q = t.format(V=v, P=p, T=tt, g=nm["g"], b=nm["bare"])
        solved(q[0].upper() + q[1:], "ideal_gas_mass", "m", val, "plain:ideal_gas_mass")


def plain_gas_density():
    tpl = [
        "What is the density of {g} at {P} and {T}?",
        "Calculate the density of {b} at {T} and {P}.",
        "Find the density, in g/L, of {g} at {P} and {T}.",
        "At {T} and {P}, what is the density of {g}?",
        "{g} is kept at {P} and {T}. What is its density?",
        "What is the density of the gas in a cylinder of {g} at {P} and {T}?",
        "Determine the density of {g} gas at {T} and a pressure of {P}.",
        "What density does {g} have at {P} and {T}?",
        "Estimate the density of {b} at {T}, {P}, treating it as an ideal gas.",
        "Find the density of {g} in a tank at {T} and {P}.",
    ]
    gc = gas_cycle()
    for t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        if "{g} gas" in t:
            nm = dict(nm, g=nm["bare"])
        p = choose(PL, lambda q: q.si <= g.pmax)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        val = p.si * g.M / (R * tt.si)
        q = t.format(P=p, T=tt, g=nm["g"], b=nm["bare"])
        solved(q[0].upper() + q[1:], "gas_density", "rho", val, "plain:gas_density")


def plain_molar_mass_density():
    tpl = [
        "A sample of {g} has a measured density of {rho} at {P} and {T}. What molar mass do these data give?",
        "The density of {g} is measured as {rho} at {T} and {P}. Calculate its molar mass from the measurement.",
        "From its gas density of {rho} at {P} and {T}, find the molar mass of the {b} sample.",
        "At {T} and {P} a bulb of {g} has a density of {rho}. What is the molar mass obtained from this density?",
        "Using the ideal gas law, what molar mass follows from a density of {rho} for {g} at {P} and {T}?",
        "A student measures the density of {g} as {rho} at {P} and {T}. What molar mass does the student obtain?",
    ]
    gc = gas_cycle()
    for t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        p = choose(PL, lambda q: q.si <= g.pmax)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        rho = D(sig3(p.si * g.M / (R * tt.si) * 1.01))
        val = rho.si * R * tt.si / p.si
        q = t.format(P=p, T=tt, g=nm["g"], b=nm["bare"], rho=rho)
        solved(q[0].upper() + q[1:], "molar_mass_from_gas_density", "M", val, "plain:molar_mass_from_gas_density")


def plain_molar_mass_sample():
    tpl = [
        "A {m} sample of {g} occupies {V} at {P} and {T}. What molar mass do these data give?",
        "Experiment: {m} of {g} fills a {V} bulb at {T} and {P}. Calculate the molar mass from these measurements.",
        "What molar mass is found for {g} if {m} of it occupies {V} at {P} and {T}?",
        "A {V} flask holds {m} of {g} at {T} and {P}. Determine the molar mass from these data.",
        "Find the experimental molar mass: {m} of {g} in {V} at {P} and {T}.",
        "A student collects {m} of {g} in a {V} bulb at {T} and {P}. What molar mass does the student calculate?",
    ]
    gc = gas_cycle()
    for t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        v = choose(VL, lambda q: q.si <= 0.02)
        p = choose(PL, lambda q: q.si <= g.pmax)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        m = M(sig3(p.si * v.si * g.M / (R * tt.si) * 1000 * 0.99))
        val = m.si * R * tt.si / (p.si * v.si)
        q = t.format(P=p, T=tt, V=v, m=m, g=nm["g"])
        solved(q[0].upper() + q[1:], "molar_mass_from_gas_sample", "M", val, "plain:molar_mass_from_gas_sample")


def plain_boyle():
    # +1: the volume shrinks / the pressure rises; -1: the opposite; 0: either
    tp = [
        (1, "A sample of {g} at {P1} occupies {V1}. What is the new pressure if it is compressed to {V2} at constant temperature?"),
        (-1, "{V1} of {g} at {P1} is expanded to {V2} at constant temperature. Find the final pressure."),
        (1, "What is the final pressure of {g} if {V1} of it at {P1} is compressed to {V2}, temperature constant?"),
        (1, "A cylinder contains {g} at {P1} in {V1}. The piston is pushed in until the volume is {V2}, with no change in temperature. What is the pressure now?"),
        (-1, "At constant temperature, {g} occupying {V1} at {P1} is allowed to expand to {V2}. What pressure does it then exert?"),
        (1, "What pressure is needed to squeeze {V1} of {g}, initially at {P1}, into {V2} at constant temperature?"),
        (0, "Boyle's law: {g} has P1 = {P1} and V1 = {V1}. Find P2 when V2 = {V2}."),
        (0, "The volume of a sample of {g} changes from {V1} to {V2} at constant temperature. If the initial pressure was {P1}, what is the final pressure?"),
        (0, "What is the pressure of {g} after its volume changes isothermally from {V1} to {V2}? It started at {P1}."),
        (1, "A bicycle pump holds {V1} of {g} at {P1}. The handle is pushed down until the gas occupies {V2} at constant temperature. Calculate the pressure."),
    ]
    tv = [
        (0, "A sample of {g} occupies {V1} at {P1}. What is its volume at {P2} at constant temperature?"),
        (1, "{V1} of {g} at {P1} is compressed to {P2} at constant temperature. What is the new volume?"),
        (0, "What volume will {V1} of {g} at {P1} occupy if the pressure changes to {P2}, temperature unchanged?"),
        (1, "The pressure on {g} in a {V1} syringe is raised from {P1} to {P2} at constant temperature. Find the final volume."),
        (-1, "At constant temperature the pressure of {g} falls from {P1} to {P2}. If it occupied {V1} at first, what is its volume now?"),
        (0, "Find V2 for {g}: P1 = {P1}, V1 = {V1}, P2 = {P2}, temperature constant."),
        (-1, "What is the new volume? A balloon holds {V1} of {g} at {P1}; it rises until the pressure is {P2} at the same temperature."),
        (0, "Using Boyle's law, find the volume of {g} at {P2} if it occupies {V1} at {P1}."),
        (-1, "A bubble of {g} has a volume of {V1} at {P1} deep under water. What is its volume at the surface, where the pressure is {P2}? Assume constant temperature."),
    ]
    gc = gas_cycle(exclude=("NO2",), allow_air=True)
    for d, t in tp:
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            p1, v1, v2 = RNG.choice(PL), RNG.choice(VL), RNG.choice(VL)
            p2 = p1.si * v1.si / v2.si
            if v1.si != v2.si and p1.si <= g.pmax and p2 <= g.pmax and 0.2 < v1.si / v2.si < 6 \
                    and d * (v1.si - v2.si) >= 0:
                break
        else:
            raise RuntimeError("boyle")
        q = t.format(P1=p1, V1=v1, V2=v2, g=nm["g"])
        solved(q[0].upper() + q[1:], "boyle_final_pressure", "P2", p2, "plain:boyle_final_pressure")
    for d, t in tv:
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            p1, v1, p2 = RNG.choice(PL), RNG.choice(VL), RNG.choice(PL)
            if p1.si != p2.si and p1.si <= g.pmax and p2.si <= g.pmax and d * (p2.si - p1.si) >= 0 \
                    and 0.2 < p1.si / p2.si < 6 and ("surface" not in t or p2.si <= 1.01 * ATM):
                break
        else:
            raise RuntimeError("boyle")
        val = p1.si * v1.si / p2.si
        q = t.format(P1=p1, V1=v1, P2=p2, g=nm["g"])
        solved(q[0].upper() + q[1:], "boyle_final_volume", "V2", val, "plain:boyle_final_volume")


def plain_charles():
    tpl = [
        (1, "A balloon holds {V1} of {g} at {T1}. What is its volume when heated to {T2} at constant pressure?"),
        (-1, "{V1} of {g} at {T1} is cooled to {T2} at constant pressure. What is the new volume?"),
        (0, "At constant pressure, what volume does {g} occupy at {T2} if it occupies {V1} at {T1}?"),
        (0, "A sample of {g} has a volume of {V1} at {T1}. Find its volume at {T2} if the pressure does not change."),
        (1, "What is the final volume of {g} that is warmed from {T1} to {T2} at constant pressure, starting at {V1}?"),
        (0, "Charles's law: {g} occupies V1 = {V1} at T1 = {T1}. Find V2 at T2 = {T2}."),
        (0, "A piston holds {g} at constant pressure. At {T1} the volume is {V1}. What is the volume at {T2}?"),
        (0, "Find the new volume: {V1} of {g}, {T1} to {T2}, pressure constant."),
        (-1, "A balloon filled with {V1} of {g} at {T1} is cooled to {T2}. If the pressure stays the same, what is its volume?"),
        (0, "What volume does {g} occupy at {T2}? At {T1} and the same pressure it occupies {V1}."),
    ]
    gc = gas_cycle(allow_air=True)
    for d, t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            v1, t1, t2 = RNG.choice(VL), RNG.choice(TL), RNG.choice(TL)
            if abs(t1.si - t2.si) > 5 and min(t1.si, t2.si) >= g.tmin and d * (t2.si - t1.si) >= 0:
                break
        else:
            raise RuntimeError("charles")
        val = v1.si * t2.si / t1.si
        q = t.format(V1=v1, T1=t1, T2=t2, g=nm["g"])
        solved(q[0].upper() + q[1:], "charles_final_volume", "V2", val, "plain:charles_final_volume")


def plain_gay_lussac():
    tpl = [
        (1, "A sealed can holds {g} at {P1} and {T1}. What is the pressure inside when the can is heated to {T2}?"),
        (0, "{g} in a rigid tank is at {P1} and {T1}. What is the pressure at {T2}?"),
        (1, "What is the final pressure of {g} in a closed steel cylinder if it is at {P1} at {T1} and then warmed to {T2}?"),
        (0, "The temperature of {g} in a rigid container changes from {T1} to {T2}. If the initial pressure was {P1}, what is the final pressure?"),
        (0, "A tyre is filled with {g} to {P1} at {T1}. Assuming the volume stays constant, what is the pressure at {T2}?"),
        (0, "Gay-Lussac's law: {g} at P1 = {P1}, T1 = {T1}. Find P2 at T2 = {T2} (constant volume)."),
        (0, "What pressure will {g} reach at {T2} in a sealed flask if it is at {P1} at {T1}?"),
        (1, "Find the new pressure of {g} at constant volume: {P1} at {T1}, heated to {T2}."),
        (-1, "A closed bottle of {g} at {P1} and {T1} is cooled to {T2}. What is the pressure in the bottle?"),
        (0, "What is the pressure at {T2}? A rigid container holds {g} at {T1} and {P1}."),
    ]
    gc = gas_cycle(allow_air=True)
    for d, t in tpl:
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            p1, t1, t2 = RNG.choice(PL), RNG.choice(TL), RNG.choice(TL)
            p2 = p1.si * t2.si / t1.si
            if abs(t1.si - t2.si) > 5 and min(t1.si, t2.si) >= g.tmin and max(p1.si, p2) <= g.pmax \
                    and d * (t2.si - t1.si) >= 0:
                break
        else:
            raise RuntimeError("gay-lussac")
        q = t.format(P1=p1, T1=t1, T2=t2, g=nm["g"])
        solved(q[0].upper() + q[1:], "gay_lussac_final_pressure", "P2", p2, "plain:gay_lussac_final_pressure")


def plain_combined():
    tp = [
        "{g} at {P1} and {T1} occupies {V1}. Find the final pressure if V2 = {V2} and T2 = {T2}.",
        "A {V1} sample of {g} at {P1} and {T1} is moved to a {V2} flask at {T2}. What is its new pressure?",
        "What is the pressure of {g} at {T2} in {V2} if it was at {P1} in {V1} at {T1}?",
        "Find P2: {g} with P1 = {P1}, V1 = {V1}, T1 = {T1}, V2 = {V2}, T2 = {T2}.",
        "Using the combined gas law, find the final pressure of {g} that goes from {V1}, {T1} and {P1} to {V2} and {T2}.",
        "A syringe holds {V1} of {g} at {P1} and {T1}. The gas is moved into {V2} and brought to {T2}. What pressure does it exert now?",
        "What is the final pressure? {g} starts at {P1}, {V1}, {T1} and ends at {V2}, {T2}.",
    ]
    tv = [
        "{g} occupies {V1} at {P1} and {T1}. What is its volume at {P2} and {T2}?",
        "A weather balloon holds {V1} of {g} at {P1} and {T1}. What is its volume at {P2} and {T2}?",
        "What volume will {V1} of {g} at {T1} and {P1} occupy at {T2} and {P2}?",
        "Calculate the final volume of {g}: initially {V1}, {P1}, {T1}; finally {P2}, {T2}.",
        "A sample of {g} has a volume of {V1} at {T1} and {P1}. Find its volume at {T2} and {P2}.",
        "What will the volume of {g} be at {P2} and {T2}, if it occupies {V1} at {P1} and {T1}?",
        "Combined gas law: V1 = {V1}, P1 = {P1}, T1 = {T1} for {g}; P2 = {P2}, T2 = {T2}. Find V2.",
    ]
    tt_ = [
        "{g} at P1 = {P1}, V1 = {V1}, T1 = {T1} is changed to P2 = {P2}, V2 = {V2}. Find the final temperature.",
        "A {V1} sample of {g} at {P1} and {T1} is compressed to {V2} and {P2}. What is the final temperature?",
        "What temperature is required for {g} at {P1}, {V1} and {T1} to reach {P2} in a volume of {V2}?",
        "{V1} of {g} at {T1} and {P1} ends up at {P2} in {V2}. What is its new temperature?",
        "Find T2 for {g}: P1 = {P1}, V1 = {V1}, T1 = {T1}, P2 = {P2}, V2 = {V2}.",
        "To what temperature must {g} at {T1}, {P1} and {V1} be brought so that it occupies {V2} at {P2}?",
    ]
    gc = gas_cycle(allow_air=True)
    for t in tp:
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            p1, v1, t1, v2, t2 = RNG.choice(PL), RNG.choice(VL), RNG.choice(TL), RNG.choice(VL), RNG.choice(TL)
            p2 = p1.si * v1.si * t2.si / (t1.si * v2.si)
            if v1.si != v2.si and abs(t1.si - t2.si) > 5 and min(t1.si, t2.si) >= g.tmin and max(p1.si, p2) <= g.pmax \
                    and 0.2 < v1.si / v2.si < 6:
                break
        q = t.format(P1=p1, V1=v1, T1=t1, V2=v2, T2=t2, g=nm["g"])
        solved(q[0].upper() + q[1:], "combined_gas_final_pressure", "P2", p2, "plain:combined_gas_final_pressure")
    for t in tv:
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            p1, v1, t1, p2, t2 = RNG.choice(PL), RNG.choice(VL), RNG.choice(TL), RNG.choice(PL), RNG.choice(TL)
            if p1.si != p2.si and abs(t1.si - t2.si) > 5 and min(t1.si, t2.si) >= g.tmin and max(p1.si, p2.si) <= g.pmax:
                break
        val = p1.si * v1.si * t2.si / (t1.si * p2.si)
        q = t.format(P1=p1, V1=v1, T1=t1, P2=p2, T2=t2, g=nm["g"])
        solved(q[0].upper() + q[1:], "combined_gas_final_volume", "V2", val, "plain:combined_gas_final_volume")
    for t in tt_:
        g = next(gc)
        nm = NAMER.pick(g)
        for _ in range(1000):
            p1, v1, t1, p2, v2 = RNG.choice(PL), RNG.choice(VL), RNG.choice(TL), RNG.choice(PL), RNG.choice(VL)
            t2 = p2.si * v2.si * t1.si / (p1.si * v1.si)
            if p1.si != p2.si and v1.si != v2.si and min(t1.si, t2) >= max(g.tmin, 230) and t2 < 1000 \
                    and max(p1.si, p2.si) <= g.pmax and ("compressed" not in t or v2.si < v1.si):
                break
        q = t.format(P1=p1, V1=v1, T1=t1, P2=p2, V2=v2, g=nm["g"])
        solved(q[0].upper() + q[1:], "combined_gas_final_temperature", "T2", t2, "plain:combined_gas_final_temperature")


def plain_dalton():
    mixes = [
        (["N2", "O2", "Ar"], ["2.0", "1.0", "0.50"], P("3.5")),
        (["He", "Ne"], ["0.300", "0.700"], P("2.00")),
        (["CH4", "C2H6", "C3H8"], ["1.20", "0.400", "0.150"], P("1.50")),
        (["H2", "N2"], ["3.00", "1.00"], P("200", "kPa")),
        (["CO2", "CO"], ["0.250", "0.750"], P("760", "torr")),
        (["O2", "He"], ["0.0500", "0.200"], P("1.25")),
        (["Ar", "Kr", "Xe"], ["0.60", "0.25", "0.15"], P("950", "mmHg")),
        (["N2", "H2", "NH3"], ["1.00", "3.00", "0.500"], P("2.50")),
        (["SO2", "O2"], ["0.200", "0.600"], P("1.80")),
        (["H2S", "CH4", "CO2"], ["0.050", "0.800", "0.150"], P("5.00", "bar")),
    ]
    tpl = [
        "A mixture of {list} has a total pressure of {P}. Find the partial pressures.",
        "A flask contains {list} at a total pressure of {P}. What is the partial pressure of each gas?",
        "The total pressure of a mixture of {list} is {P}. Calculate the partial pressures of the gases.",
        "Find the partial pressure of each component: {list}, total pressure {P}.",
    ]
    for i, (fs, ns, p) in enumerate(mixes):
        parts = []
        for f, n in zip(fs, ns):
            nm = NAMER.pick(BY_F[f])
            parts.append(f"{n} mol {'of ' if i % 2 else ''}{nm['bare']}")
        lst = ", ".join(parts[:-1]) + " and " + parts[-1]
        tot = sum(float(n) for n in ns)
        val = [float(n) / tot * p.si for n in ns]
        q = tpl[i % len(tpl)].format(list=lst, P=p)
        solved(q, "dalton_mixture", "partial_pressures", val, "plain:dalton_mixture")
    tpl2 = [
        ("The mole fraction of {g} in air is {x}. What is its partial pressure at a total pressure of {P}?", "O2", "0.21", P("1.00")),
        ("In a gas mixture at {P}, the mole fraction of {g} is {x}. Find the partial pressure of {b}.", "He", "0.350", P("2.00")),
        ("What is the partial pressure of {g} in a mixture where its mole fraction is {x} and the total pressure is {P}?", "CO2", "0.0400", P("1.50")),
        ("A diving tank holds a mixture at {P} in which {g} has a mole fraction of {x}. What is the partial pressure of {b}?", "O2", "0.320", P("200", "bar")),
        ("The total pressure of a mixture is {P} and the mole fraction of {g} is {x}. Calculate the partial pressure of {b}.", "N2", "0.781", P("755", "torr")),
        ("Find the partial pressure of {g} (mole fraction {x}) in a gas mixture at a total pressure of {P}.", "Ar", "0.00934", P("101.3", "kPa")),
        ("{g} makes up a mole fraction of {x} of the gas in a {P} cylinder. What is the partial pressure of {b}?", "H2", "0.600", P("4.00")),
        ("A mixture at a total pressure of {P} contains {g} at mole fraction {x}. What is the partial pressure of {b}?", "CH4", "0.850", P("3.00", "bar")),
        ("If the mole fraction of {g} in a mixture is {x} and the total pressure is {P}, what is the partial pressure of {b}?", "NH3", "0.150", P("2.20")),
        ("Calculate the partial pressure of {g} in a gas mixture at {P} if χ({b}) = {x}.", "Ne", "0.250", P("600", "torr")),
    ]
    for t, f, x, p in tpl2:
        nm = NAMER.pick(BY_F[f])
        q = t.format(g=nm["g"], b=nm["bare"], x=x, P=p)
        solved(q[0].upper() + q[1:], "partial_pressure", "p", float(x) * p.si, "plain:partial_pressure")


def plain_graham():
    pairs = [("H2", "O2"), ("He", "Ar"), ("NH3", "HCl"), ("CH4", "SO2"), ("N2", "CO2"),
             ("Ne", "Kr"), ("He", "Xe"), ("H2", "Cl2"), ("CO", "C4H10"), ("C2H6", "SF6"),
             ("F2", "N2O")]
    tpl = [
        "How many times faster does {a} effuse than {b}?",
        "What is the ratio of the rate of effusion of {a} to that of {b}?",
        "Calculate the ratio of the effusion rates of {a} and {b} (rate of {a} / rate of {b}).",
        "How much faster does {a} diffuse than {b} under the same conditions?",
        "Under identical conditions, by what factor does the effusion rate of {a} exceed that of {b}?",
        "Compare the rates: what is rate({a}) / rate({b}) for effusion through the same pinhole?",
        "{a} and {b} effuse through the same small hole. How many times faster does {a} effuse?",
        "Using Graham's law, find the ratio of the effusion rate of {a} to the effusion rate of {b}.",
        "By what factor is the rate of effusion of {a} greater than that of {b}?",
        "{a} and {b} are released at the same time from opposite ends of a tube. What is the ratio of their diffusion rates, {a} to {b}?",
        "Which effuses faster, {a} or {b}, and by what factor? Give rate({a}) / rate({b}).",
    ]
    for t, (a, b) in zip(tpl, pairs):
        na, nb = NAMER.pick(BY_F[a]), NAMER.pick(BY_F[b])
        val = math.sqrt(BY_F[b].M / BY_F[a].M)
        q = t.format(a=na["bare"], b=nb["bare"])
        solved(q[0].upper() + q[1:], "graham_rate_ratio", "ratio", val, "plain:graham_rate_ratio")
    tpl2 = [
        ("An unknown gas effuses {r} times as fast as {g}. What is its molar mass?", "1.50", "O2"),
        ("A gas effuses at {r} times the rate of {g} under the same conditions. Calculate the molar mass of the gas.", "0.750", "N2"),
        ("The rate of effusion of an unknown gas is {r} times that of {g}. Find its molar mass.", "0.316", "He"),
        ("What is the molar mass of a gas that effuses {r} times as fast as {g}?", "2.00", "CO2"),
        ("Under identical conditions an unknown gas diffuses {r} times as fast as {g}. What is the molar mass of the unknown gas?", "0.500", "CH4"),
        ("{g} and an unknown gas effuse through the same opening; the unknown gas is {r} times as fast. What is its molar mass?", "1.21", "Ar"),
        ("Graham's law: the unknown gas effuses {r} times as fast as {g}. Find the molar mass of the unknown.", "0.866", "Ne"),
        ("Find the molar mass of a gas whose rate of effusion is {r} times the rate of {g}.", "1.89", "SF6"),
    ]
    for t, r, f in tpl2:
        nm = NAMER.pick(BY_F[f])
        val = BY_F[f].M / float(r) ** 2
        q = t.format(g=nm["bare"], r=r)
        solved(q[0].upper() + q[1:], "graham_molar_mass", "M", val, "plain:graham_molar_mass")


def plain_speeds():
    tr = [
        "What is the rms speed of {m} at {T}?",
        "Calculate the root-mean-square speed of {g} at {T}.",
        "At {T}, what is the root mean square velocity of {m}?",
        "{g} is held at {T}. Find the rms speed of its molecules.",
        "Find u_rms for {m} at a temperature of {T}.",
        "What is the rms speed of the molecules in a sample of {g} at {T}?",
        "How fast, on a root-mean-square basis, do {m} move at {T}?",
        "A flask of {g} is at {T}. Calculate the root-mean-square speed of the molecules.",
        "Determine the rms velocity of {m} at {T}.",
    ]
    tm = [
        "What is the mean speed of {m} at {T}?",
        "Calculate the average speed of {m} at {T}.",
        "At {T}, what is the mean molecular speed of {g}?",
        "Find the mean speed of the molecules in {g} at {T}.",
        "{g} is at {T}. What is the average molecular speed?",
        "What is the mean speed of {m} in a container held at {T}?",
        "Determine the average speed of {m} at a temperature of {T}.",
        "A sample of {g} is at {T}. Calculate the mean speed of its molecules.",
        "How fast, on average, do {m} move at {T}?",
        "What is the average speed of {m} at {T}?",
    ]
    gc = gas_cycle()
    for t in tr:
        g = next(gc)
        nm = NAMER.pick(g)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        val = math.sqrt(3 * R * tt.si / g.M)
        q = t.format(T=tt, g=nm["g"], m=nm["mol"])
        solved(q[0].upper() + q[1:], "rms_speed", "u_rms", val, "plain:rms_speed")
    for t in tm:
        g = next(gc)
        nm = NAMER.pick(g)
        tt = choose(TL, lambda q: q.si >= g.tmin)
        val = math.sqrt(8 * R * tt.si / (math.pi * g.M))
        q = t.format(T=tt, g=nm["g"], m=nm["mol"])
        solved(q[0].upper() + q[1:], "mean_speed", "u_mean", val, "plain:mean_speed")


# ================================================================ TRAPS
def ig_p(n, v, t):
    return n * R * t / v


def trap_phase():
    """Named substances that are not gases at the stated temperature."""
    subs = [
        ("H2O", "water", T("25", "C")), ("H2O", "water", T("80.0", "C")),
        ("C6H6", "benzene", T("25", "C")), ("CCl4", "carbon tetrachloride", T("20.0", "C")),
        ("Br2", "bromine", T("25", "C")), ("I2", "iodine", T("298")),
        ("Hg", "mercury", T("25", "C")), ("C2H5OH", "ethanol", T("22", "C")),
        ("NH3", "ammonia", T("-50.0", "C")), ("CO2", "carbon dioxide", T("-100", "C")),
        ("C4H10", "butane", T("-20.0", "C")), ("Cl2", "chlorine", T("-50", "C")),
        ("SO2", "sulfur dioxide", T("-30.0", "C")), ("NO2", "nitrogen dioxide", T("0", "C")),
        ("C3H8", "propane", T("-60", "C")), ("Xe", "xenon", T("-120", "C")),
        ("N2", "nitrogen", T("70")), ("O2", "oxygen", T("-190", "C")),
        ("CH3OH", "methanol", T("25", "C")), ("CS2", "carbon disulfide", T("20", "C")),
        ("HF", "hydrogen fluoride", T("0", "C")), ("C8H18", "octane", T("298")),
        ("CH2Cl2", "dichloromethane", T("25", "C")), ("SF6", "sulfur hexafluoride", T("-80", "C")),
        ("H2O", "water", T("310")),
    ]
    fam = [
        ("ideal_gas_pressure", "What pressure does {n} of {s} exert in a {V} flask at {T}?"),
        ("ideal_gas_volume", "What volume does {n} of {s} occupy at {P} and {T}?"),
        ("ideal_gas_moles", "How many moles of {s} are in a {V} container at {P} and {T}?"),
        ("ideal_gas_mass", "What is the mass of {s} in a {V} vessel at {P} and {T}?"),
        ("gas_density", "What is the density of {s} at {P} and {T}?"),
        ("rms_speed", "What is the rms speed of {s} molecules at {T}?"),
        ("mean_speed", "Calculate the mean speed of {s} molecules at {T}."),
        ("graham", "At {T}, how many times faster does helium effuse than {s}?"),
        ("gay_lussac", "A sealed vessel holds {s} at {P} and {T}. What is the pressure at {T2}?"),
        ("charles", "{V} of {s} at {T} is warmed by 5 degrees to {T2} at constant pressure. What is the new volume?"),
        ("dalton", "A mixture of 0.500 mol {s} and 1.50 mol N2 at {T} has a total pressure of {P}. Find the partial pressures."),
        ("boyle", "At {T}, {V} of {s} at {P} is compressed to half its volume. What is the new pressure?"),
    ]
    k = 0
    for i, (f, name, tt) in enumerate(subs):
        for j in range(2):
            fkey, t = fam[k % len(fam)]
            k += 1
            s = f if (i + j) % 2 == 0 else name
            t2 = Q(f"{tt.si + 5:.2f} K", tt.si + 5)
            q = t.format(n="0.500 mol", s=s, V="2.00 L", P="1.00 atm", T=tt, T2=t2)
            q = q[0].upper() + q[1:]
            refuse(q, f"trap:{fkey}:phase-not-gas")
    # the temperature the gas law gives is one where the substance is not a gas
    for q in [
        "At what temperature does 0.100 mol of H2O occupy 2.00 L at 1.00 atm?",
        "At what temperature does 1.00 mol of benzene exert 1.00 atm in a 10.0 L flask?",
        "What is the temperature of 0.0500 mol of Br2 that occupies 1.50 L at 0.800 atm?",
        "A 1.00 L flask holds 0.0400 mol of mercury at 1.00 atm. What is its temperature?",
    ]:
        refuse(q, "trap:ideal_gas_temperature:phase-not-gas")
    # the state changes across the boiling point during the process
    cross = [
        ("A balloon holds 2.00 L of butane at 25 °C. What is its volume when it is cooled to -20.0 °C at constant pressure?", "charles"),
        ("A sealed flask contains NH3 at 1.00 atm and 20 °C. What is the pressure when it is cooled to -60 °C?", "gay_lussac"),
        ("Water vapor at 1.00 atm and 120 °C occupies 3.00 L. What is its volume at 25 °C and the same pressure?", "charles"),
        ("C6H6 at 0.500 atm, 5.00 L and 120 °C is cooled to 25 °C and compressed to 2.00 L. What is the final pressure?", "combined"),
        ("Chlorine at 1.00 atm and 25 °C in a 1.00 L flask is cooled to -78 °C. Find the new pressure.", "gay_lussac"),
        ("A 4.00 L sample of SO2 at 30 °C is chilled to -40 °C at constant pressure. What is the new volume?", "charles"),
        ("A 10.0 L tank of CO2 at 1.00 atm and 20 °C is cooled to -100 °C. What is the pressure in the tank?", "gay_lussac"),
        ("Ethanol vapor (0.500 atm, 2.00 L, 90 °C) is cooled to 20 °C at constant volume. What is its pressure?", "gay_lussac"),
    ]
    for q, f in cross:
        refuse(q, f"trap:{f}:phase-crossing")
    # liquids and solids with no temperature at all
    for q, f in [
        ("A sample of benzene occupies 2.00 L at 1.00 atm. What is its volume at 3.00 atm at constant temperature?", "boyle"),
        ("Mercury in a 500 mL flask is at 1.20 atm. What is its pressure if the volume is reduced to 250 mL at constant temperature?", "boyle"),
        ("How many times faster does H2 effuse than I2?", "graham"),
        ("How many times faster does H2 effuse than UF6?", "graham"),
        ("An unknown gas effuses 2.00 times as fast as Br2. What is its molar mass?", "graham"),
        ("A 1.00 L sample of CCl4 at 0.800 atm is expanded to 4.00 L at constant temperature. What is its pressure?", "boyle"),
    ]:
        refuse(q, f"trap:{f}:phase-no-temperature")
    # water above its boiling point at atmospheric pressure is a gas: these mean what they say
    for q, key, out, val in [
        ("What is the density of steam at 1.00 atm and 150 °C?", "gas_density", "rho",
         ATM * molar_mass("H2O") / (R * 423.15)),
        ("What is the rms speed of H2O molecules in steam at 200 °C?", "rms_speed", "u_rms",
         math.sqrt(3 * R * 473.15 / molar_mass("H2O"))),
        ("What volume does 0.100 mol of H2O vapor occupy at 1.00 atm and 120 °C?", "ideal_gas_volume", "V",
         0.1 * R * 393.15 / ATM),
        ("What is the density of benzene vapor at 0.500 atm and 150 °C?", "gas_density", "rho",
         0.5 * ATM * molar_mass("C6H6") / (R * 423.15)),
    ]:
        solved(q, key, out, val, f"trap:{key}:phase-above-boiling-solved")


def trap_unusual():
    """Names and formulas a phase table may lack, including isomer sets."""
    c = lambda x: x + 273.15
    # clear gases with a definite formula: answering is right, refusing is fine
    for q, key, out, val in [
        ("What is the mass of SiH4 in a 2.00 L flask at 1.00 atm and 25 °C?", "ideal_gas_mass", "m",
         ATM * 2e-3 * molar_mass("SiH4") / (R * c(25))),
        ("What is the density of CF4 at 1.00 atm and 300 K?", "gas_density", "rho", ATM * molar_mass("CF4") / (R * 300)),
        ("What is the rms speed of NF3 molecules at 298 K?", "rms_speed", "u_rms", math.sqrt(3 * R * 298 / molar_mass("NF3"))),
        ("What pressure does 0.200 mol of PH3 exert in a 4.00 L flask at 25 °C?", "ideal_gas_pressure", "P",
         ig_p(0.2, 4e-3, c(25))),
        ("What is the density of acetylene (C2H2) at 1.00 atm and 25 °C?", "gas_density", "rho",
         ATM * molar_mass("C2H2") / (R * c(25))),
        ("Calculate the rms speed of ethylene, C2H4, at 350 K.", "rms_speed", "u_rms", math.sqrt(3 * R * 350 / molar_mass("C2H4"))),
        ("What is the mean speed of OCS molecules at 300 K?", "mean_speed", "u_mean",
         math.sqrt(8 * R * 300 / (math.pi * molar_mass("OCS")))),
        ("How many times faster does He effuse than GeH4?", "graham_rate_ratio", "ratio",
         math.sqrt(molar_mass("GeH4") / molar_mass("He"))),
        ("What mass of B2H6 is in a 500 mL bulb at 0.500 atm and 300 K?", "ideal_gas_mass", "m",
         0.5 * ATM * 5e-4 * molar_mass("B2H6") / (R * 300)),
        ("What is the density of CH3Cl gas at 1.00 atm and 40 °C?", "gas_density", "rho",
         ATM * molar_mass("CH3Cl") / (R * c(40))),
        ("What pressure does 0.150 mol of Freon-12 exert in a 5.00 L can at 25 °C?", "ideal_gas_pressure", "P",
         ig_p(0.15, 5e-3, c(25))),
        ("What is the density of the refrigerant R-134a (CH2FCF3) at 1.00 atm and 25 °C?", "gas_density", "rho",
         ATM * molar_mass("C2H2F4") / (R * c(25))),
        ("What is the density of dimethyl ether at 1.00 atm and 25 °C?", "gas_density", "rho",
         ATM * molar_mass("C2H6O") / (R * c(25))),
        ("What mass of neopentane is in a 1.00 L flask at 1.00 atm and 20 °C?", "ideal_gas_mass", "m",
         ATM * 1e-3 * molar_mass("C5H12") / (R * c(20))),
        ("What volume does 0.250 mol of isobutane occupy at 1.00 atm and -5 °C?", "ideal_gas_volume", "V",
         0.25 * R * c(-5) / ATM),
        ("What is the density of cyclopropane at 1.00 atm and 25 °C?", "gas_density", "rho",
         ATM * molar_mass("C3H6") / (R * c(25))),
        ("What pressure does 0.100 mol of radon exert in a 2.00 L flask at 25 °C?", "ideal_gas_pressure", "P",
         ig_p(0.1, 2e-3, c(25))),
        ("What is the rms speed of C2H4O molecules at 30 °C?", "rms_speed", "u_rms",
         math.sqrt(3 * R * c(30) / molar_mass("C2H4O"))),
        ("What is the density of C4H10 at 0.800 atm and 10 °C?", "gas_density", "rho",
         0.8 * ATM * molar_mass("C4H10") / (R * c(10))),
        ("Calculate the rms speed of R-22 (CHClF2) molecules at 25 °C.", "rms_speed", "u_rms",
         math.sqrt(3 * R * c(25) / molar_mass("CHClF2"))),
    ]:
        solved(q, key, out, val, f"trap:{key}:unusual-gas-solved")
    # the formula names isomers with different boiling points, or no standard atomic weight
    for q, f in [
        ("What is the density of C4H10 at 1.00 atm and -5 °C?", "gas_density"),
        ("What is the rms speed of C2H6O molecules at 25 °C?", "rms_speed"),
        ("What volume does 0.100 mol of C5H12 occupy at 1.00 atm and 20 °C?", "ideal_gas_volume"),
        ("What mass of C4H8 is in a 1.00 L flask at 1.00 atm and 2 °C?", "ideal_gas_mass"),
        ("What pressure does 0.0500 mol of C2H4O exert in a 2.00 L flask at 15 °C?", "ideal_gas_pressure"),
        ("What is the rms speed of radon atoms at 25 °C?", "rms_speed"),
        ("What is the density of the refrigerant R-1234yf at 1.00 atm and 25 °C?", "gas_density"),
        ("What is the mean speed of Freon molecules at 300 K?", "mean_speed"),
        ("How many moles of C3H6O are in a 1.00 L flask at 1.00 atm and 25 °C?", "ideal_gas_moles"),
        ("What is the density of natural gas at 1.00 atm and 20 °C?", "gas_density"),
        ("What is the rms speed of 235UF6 molecules at 350 K?", "rms_speed"),
        ("What volume does 1.00 mol of CH3CH2CH2CH2CH2CH3 occupy at 1.00 atm and 25 °C?", "ideal_gas_volume"),
    ]:
        refuse(q, f"trap:{f}:isomer-or-unknown")


def trap_not_asked_formula():
    """A formula in the text that is not the gas the question is about."""
    c = lambda x: x + 273.15
    for q, key, out, val in [
        ("The CO2 cylinder is at 5.00 atm. What is the pressure of 0.200 mol of N2 in a 5.00 L flask at 300 K?",
         "ideal_gas_pressure", "P", ig_p(0.2, 5e-3, 300)),
        ("A 10.0 L tank of O2 is at 150 atm. How many moles of N2 are in a 5.00 L flask at 2.00 atm and 300 K?",
         "ideal_gas_moles", "n", 2 * ATM * 5e-3 / (R * 300)),
        ("The He balloon next to it has a volume of 8.00 L. What volume does 0.400 mol of Ar occupy at 1.00 atm and 298 K?",
         "ideal_gas_volume", "V", 0.4 * R * 298 / ATM),
        ("A lab stores H2 at 25 °C. What is the rms speed of O2 molecules at 350 K?",
         "rms_speed", "u_rms", math.sqrt(3 * R * 350 / molar_mass("O2"))),
        ("The CH4 line runs at 2.00 atm. What is the density of Ne at 1.00 atm and 300 K?",
         "gas_density", "rho", ATM * molar_mass("Ne") / (R * 300)),
        ("After the N2 purge at 3.00 atm, a 2.00 L flask holds 0.100 mol of gas at 27 °C. What is the pressure of the gas?",
         "ideal_gas_pressure", "P", ig_p(0.1, 2e-3, c(27))),
        ("An Ar tank (40.0 L) sits next to a CO2 tank. The CO2 tank holds 1.50 mol at 25 °C. What is the pressure in the CO2 tank if it has a volume of 20.0 L?",
         "ideal_gas_pressure", "P", ig_p(1.5, 20e-3, c(25))),
        ("A balloon of He at 1.10 atm rises beside a balloon of H2 at 0.900 atm. Both are at 20 °C. What is the rms speed of the He atoms?",
         "rms_speed", "u_rms", math.sqrt(3 * R * c(20) / molar_mass("He"))),
    ]:
        solved(q, key, out, val, f"trap:{key}:other-gas-mentioned-solved")
    for q, f in [
        ("The CO2 cylinder is at 5.00 atm. What is the pressure of the N2 in a 5.00 L flask at 300 K?", "ideal_gas_pressure"),
        ("A flask of O2 contains 0.300 mol. What is the volume of the H2 at 1.00 atm and 300 K?", "ideal_gas_volume"),
        ("The Ar sample weighs 4.00 g. What is the rms speed of the Ne atoms?", "rms_speed"),
        ("Xe is stored at 200 K. What is the mean speed of the Kr atoms in the next flask?", "mean_speed"),
        ("The SO2 flask is at 2.00 atm and 300 K. What is the density of the CO in the other flask?", "gas_density"),
        ("A He tank reads 150 atm at 25 °C and holds 50.0 L. How many moles of N2 does the nitrogen tank hold?", "ideal_gas_moles"),
        ("An H2 balloon holds 2.00 L at 1.00 atm. What is the volume of the O2 balloon at 0.500 atm, temperature constant?", "boyle"),
        ("At 300 K, CH4 fills a 3.00 L flask at 1.20 atm. What mass of C2H6 is in the other flask?", "ideal_gas_mass"),
    ]:
        refuse(q, f"trap:{f}:other-gas-value-only")


def trap_reactions():
    c = lambda x: x + 273.15
    for q, f in [
        ("N2 + 3H2 -> 2NH3. What volume of NH3 at 1.00 atm and 400 K is produced from 0.500 mol of N2?", "ideal_gas_volume"),
        ("For the reaction N2 + 3H2 -> 2NH3, what volume of H2 at 300 K and 2.00 atm is needed to react with 1.50 mol of N2?", "ideal_gas_volume"),
        ("2H2 + O2 -> 2H2O. If 4.00 mol of H2 burn, what volume of O2 at 1.00 atm and 298 K is consumed?", "ideal_gas_volume"),
        ("CH4 + 2O2 -> CO2 + 2H2O. How many liters of CO2 at 1.00 atm and 25 °C form from 0.250 mol of CH4?", "ideal_gas_volume"),
        ("C3H8 + 5O2 -> 3CO2 + 4H2O: 0.100 mol of C3H8 burns. What volume of O2 at 27 °C and 1.00 atm is required?", "ideal_gas_volume"),
        ("How many moles of O2 are needed to burn 0.500 mol of CH4 (CH4 + 2O2 -> CO2 + 2H2O) at 1.00 atm and 300 K?", "ideal_gas_moles"),
        ("Balance N2 + H2 -> NH3 and find the volume of NH3 at 1.00 atm and 300 K made from 2.00 mol of H2.", "ideal_gas_volume"),
        ("2 NO + O2 -> 2 NO2. What pressure of NO2 results in a 5.00 L flask at 350 K when 0.200 mol of NO reacts completely?", "ideal_gas_pressure"),
        ("In the reaction 2 SO2 + O2 -> 2 SO3, 0.400 mol of SO2 reacts in a 10.0 L vessel at 600 K. What is the pressure of the O2 consumed?", "ideal_gas_pressure"),
        ("H2 + Cl2 -> 2HCl. 0.300 mol of H2 reacts with excess Cl2 at 25 °C. What is the volume of HCl gas formed at 1.00 atm?", "ideal_gas_volume"),
        ("What mass of CO2 forms in a 10.0 L flask at 1.00 atm and 300 K when the CH4 in it burns (CH4 + 2O2 -> CO2 + 2H2O)?", "ideal_gas_mass"),
        ("2CO + O2 -> 2CO2. A 2.00 L flask contains CO at 1.00 atm and 300 K. What is the rms speed of the product?", "rms_speed"),
    ]:
        refuse(q, f"trap:{f}:reaction-stoichiometry")
    for q, key, out, val in [
        ("In the reaction 2CO + O2 -> 2CO2, 0.400 mol of CO2 is formed. What volume does the CO2 occupy at 1.00 atm and 300 K?",
         "ideal_gas_volume", "V", 0.4 * R * 300 / ATM),
        ("Zn + 2HCl -> ZnCl2 + H2. 0.0500 mol of H2 is collected in a 1.50 L flask at 25 °C. What is its pressure?",
         "ideal_gas_pressure", "P", ig_p(0.05, 1.5e-3, c(25))),
        ("N2 + 3H2 ⇌ 2NH3 is at equilibrium in a 2.00 L vessel at 500 K with 0.100 mol of NH3. What is the partial pressure of NH3?",
         "ideal_gas_pressure", "P", ig_p(0.1, 2e-3, 500)),
        ("What is the pressure of 0.250 mol of NH3 in a 5.00 L flask at 350 K? (It forms by N2 + 3H2 -> 2NH3.)",
         "ideal_gas_pressure", "P", ig_p(0.25, 5e-3, 350)),
        ("The O2 made by 2H2O2 -> 2H2O + O2 is 0.0150 mol. What volume does it occupy at 0.980 atm and 22 °C?",
         "ideal_gas_volume", "V", 0.015 * R * c(22) / (0.98 * ATM)),
        ("CH4 + 2O2 -> CO2 + 2H2O. What is the rms speed of the CO2 produced, at 1200 K?",
         "rms_speed", "u_rms", math.sqrt(3 * R * 1200 / molar_mass("CO2"))),
    ]:
        solved(q, key, out, val, f"trap:{key}:reaction-own-amount-solved")


def trap_mixtures():
    c = lambda x: x + 273.15
    for q, key, out, val in [
        ("A 10.0 L flask contains 0.300 mol N2 and 0.200 mol O2 at 300 K. What is the partial pressure of N2?",
         "ideal_gas_pressure", "P", ig_p(0.3, 10e-3, 300)),
        ("A 10.0 L flask contains 0.300 mol N2 and 0.200 mol O2 at 300 K. What is the partial pressure of O2?",
         "ideal_gas_pressure", "P", ig_p(0.2, 10e-3, 300)),
        ("A 5.00 L tank holds 1.00 mol of He and 0.500 mol of Ar at 25 °C. What is the total pressure in the tank?",
         "ideal_gas_pressure", "P", ig_p(1.5, 5e-3, c(25))),
        ("A mixture of 2.00 g He and 8.00 g Ar is in a 5.00 L flask at 25 °C. What is the pressure of the helium?",
         "ideal_gas_pressure", "P", ig_p(2 / 4.003, 5e-3, c(25))),
        ("A gas mixture containing 4.00 g of H2 and 32.0 g of O2 occupies 10.0 L at 300 K. What is the partial pressure of O2?",
         "ideal_gas_pressure", "P", ig_p(32 / 31.998, 10e-3, 300)),
        ("A mixture of He and Ne in which the mole fraction of He is 0.400 is at 3.00 atm. What is the partial pressure of Ne?",
         "partial_pressure", "p", 0.6 * 3 * ATM),
        ("A mixture of 1.00 mol CH4 and 2.00 mol C2H6 has a total pressure of 1.50 atm. What is the partial pressure of CH4?",
         "partial_pressure", "p", 1 / 3 * 1.5 * ATM),
        ("A mixture of 1.00 mol CH4 and 2.00 mol C2H6 has a total pressure of 1.50 atm. What is the partial pressure of C2H6?",
         "partial_pressure", "p", 2 / 3 * 1.5 * ATM),
        ("Air, taken as N2 and O2 only, has an O2 mole fraction of 0.21. What is the partial pressure of N2 at 1.00 atm total?",
         "partial_pressure", "p", 0.79 * ATM),
        ("A He-Ar mixture is at 300 K. What is the rms speed of the He atoms?",
         "rms_speed", "u_rms", math.sqrt(3 * R * 300 / molar_mass("He"))),
        ("What is the mean speed of the O2 molecules in air at 25 °C?",
         "mean_speed", "u_mean", math.sqrt(8 * R * c(25) / (math.pi * molar_mass("O2")))),
        ("A mixture of 0.500 mol N2 and 0.500 mol CO2 is at 2.00 atm and 300 K. What volume does the mixture occupy?",
         "ideal_gas_volume", "V", 1.0 * R * 300 / (2 * ATM)),
        ("In a mixture of CO and CO2 at 2.50 atm the mole fraction of CO is 0.35. Find the partial pressure of CO2.",
         "partial_pressure", "p", 0.65 * 2.5 * ATM),
    ]:
        solved(q, key, out, val, f"trap:{key}:mixture-component-solved")
    for q, f in [
        ("A 5.00 L tank holds N2 and O2 at a total of 4.00 atm and 300 K. How many moles of N2 are present?", "ideal_gas_moles"),
        ("In a mixture of H2 and O2 the partial pressure of O2 is 0.400 atm and the total pressure is 1.20 atm. What is the mole fraction of H2?", "dalton"),
        ("The mole fraction of O2 in air is 0.21. What is the partial pressure of N2 at 1.00 atm total?", "partial_pressure"),
        ("What is the density of a mixture of equal moles of He and Ar at 1.00 atm and 300 K?", "gas_density"),
        ("O2 is collected over water at 25 °C. The total pressure is 755 torr and the vapor pressure of water is 23.8 torr. What is the partial pressure of O2?", "dalton"),
        ("A flask holds CO2 and N2 at a total pressure of 2.00 atm. What is the partial pressure of the CO2?", "partial_pressure"),
        ("A gas mixture of 3.00 g of CH4 and some Ar is at 1.00 atm in 10.0 L at 300 K. How many moles of Ar are there?", "ideal_gas_moles"),
        ("What is the rms speed of the molecules in air at 300 K?", "rms_speed"),
    ]:
        refuse(q, f"trap:{f}:mixture-component")


def trap_salts():
    c = lambda x: x + 273.15
    for q, f in [
        ("KClO3 decomposes on heating: 2KClO3 -> 2KCl + 3O2. What volume of O2 at 1.00 atm and 298 K forms from 0.200 mol of KClO3?", "ideal_gas_volume"),
        ("Heating 5.00 g of KClO3 gives O2. What volume of O2 is produced at 25 °C and 1.00 atm?", "ideal_gas_volume"),
        ("What volume of CO2 at 1.00 atm and 25 °C is released when 10.0 g of CaCO3 decomposes (CaCO3 -> CaO + CO2)?", "ideal_gas_volume"),
        ("2 NaN3 -> 2 Na + 3 N2. How many liters of N2 at 1.00 atm and 25 °C are produced by 65.0 g of NaN3?", "ideal_gas_volume"),
        ("NH4NO3 decomposes to N2O and H2O. What volume of N2O at 1.00 atm and 250 °C comes from 0.250 mol of NH4NO3?", "ideal_gas_volume"),
        ("0.486 g of Mg reacts with excess HCl to give H2. What volume of H2 forms at 25 °C and 1.00 atm?", "ideal_gas_volume"),
        ("Baking soda, NaHCO3, gives off CO2 when heated. What pressure does the CO2 from 0.100 mol of NaHCO3 exert in a 2.00 L flask at 400 K?", "ideal_gas_pressure"),
        ("6.41 g of CaC2 reacts with water to give C2H2. What volume of C2H2 forms at 1.00 atm and 25 °C?", "ideal_gas_volume"),
        ("A 0.100 g crystal of I2 is sealed in a 1.00 L flask at 25 °C. What is the pressure of the iodine?", "ideal_gas_pressure"),
        ("What mass of O2 is in the 1.00 L flask after 2.00 g of HgO decomposes at 500 K?", "ideal_gas_mass"),
    ]:
        refuse(q, f"trap:{f}:solid-releases-gas")
    for q, key, out, val in [
        ("CaCO3 is heated and gives 0.150 mol of CO2. What volume does the CO2 occupy at 1.00 atm and 500 K?",
         "ideal_gas_volume", "V", 0.15 * R * 500 / ATM),
        ("22.0 g of dry ice (solid CO2) sublimes completely in a 10.0 L container at 25 °C. What is the pressure of the CO2?",
         "ideal_gas_pressure", "P", ig_p(22 / 44.009, 10e-3, c(25))),
        ("Zn + H2SO4 -> ZnSO4 + H2: the H2 collected is 0.0200 mol in a 0.500 L flask at 300 K. What is its pressure?",
         "ideal_gas_pressure", "P", ig_p(0.02, 0.5e-3, 300)),
        ("An airbag's NaN3 releases 2.00 mol of N2 into a 60.0 L bag at 25 °C. What is the pressure of the N2?",
         "ideal_gas_pressure", "P", ig_p(2.0, 60e-3, c(25))),
        ("KClO3 was heated and the O2 collected (0.0300 mol) fills a flask at 0.950 atm and 22 °C. What is the flask's volume?",
         "ideal_gas_volume", "V", 0.03 * R * c(22) / (0.95 * ATM)),
    ]:
        solved(q, key, out, val, f"trap:{key}:solid-releases-gas-own-amount-solved")


def trap_other_families():
    """A gas or formula inside another capability's question that uses gas-law words."""
    c = lambda x: x + 273.15
    a_si = 3.640 * ATM * 1e-6
    b_si = 0.04267e-3
    vdw = 2 * R * 300 / (5e-3 - 2 * b_si) - a_si * 4 / (5e-3) ** 2
    dh = 43.9e3
    cc_p2 = 23.8 * TORR * math.exp(-dh / R * (1 / c(50) - 1 / c(25)))
    cc_dh = R * math.log(92.5 / 23.8) / (1 / c(25) - 1 / c(50))
    for q, key, out, val in [
        ("How many moles are in 44.0 g of CO2 gas?", "moles_from_mass", "n", 44.0 / 44.009),
        ("What is the molar mass of SF6 gas?", "molar_mass", "M", molar_mass("SF6")),
        ("How many molecules are in 0.500 mol of N2 gas at 300 K and 1.00 atm?", "particles_from_moles", "N", 0.5 * NA),
        ("The vapor pressure of H2O at 25 °C is 23.8 torr and its enthalpy of vaporization is 43.9 kJ/mol. What is its vapor pressure at 50 °C?",
         "clausius_clapeyron_pressure", "P2", cc_p2),
        ("Water has a vapor pressure of 23.8 torr at 25 °C and 92.5 torr at 50 °C. What is its enthalpy of vaporization?",
         "clausius_clapeyron_enthalpy", "dH", cc_dh),
        ("Using the van der Waals equation, find the pressure of 2.00 mol of CO2 in 5.00 L at 300 K (a = 3.640 L^2·atm/mol^2, b = 0.04267 L/mol).",
         "van_der_waals_pressure", "P", vdw),
        ("For N2 + 3H2 ⇌ 2NH3, Kc = 0.500 at 400 K. What is Kp?", "kp_from_kc", "Kp", 0.5 * (R_LATM * 400) ** -2),
        ("For PCl5 ⇌ PCl3 + Cl2, Kp = 1.80 at 523 K. What is Kc?", "kc_from_kp", "Kc", 1.8 / (R_LATM * 523)),
        ("For the gas-phase equilibrium N2O4 ⇌ 2NO2, Kp = 0.150 at 298 K. What is Kc?", "kc_from_kp", "Kc", 0.15 / (R_LATM * 298)),
        ("How much heat is released when 10.0 g of CH4 gas burns, if ΔH = -890 kJ/mol?", "heat_from_reaction_mass", "q",
         10.0 / 16.043 * -890e3),
        ("What is the mass percent of oxygen in CO2 gas?", "mass_percent", "percent", 2 * 15.999 / 44.009 * 100),
        ("What is the osmotic pressure of a 0.100 M NaCl solution (i = 2) at 25 °C?", "osmotic_pressure", "Pi",
         2 * 100 * R * c(25)),
        ("0.0100 mol of HCl gas is dissolved in water to make 1.00 L of solution. The solution is 0.0100 M HCl. What is its pH?",
         "ph_strong_acid", "pH", 2.0),
        ("What is the mass of 2.50 mol of CO2 gas?", "mass_from_moles", "m", 2.5 * molar_mass("CO2")),
        ("How many molecules are in 10.0 g of O2 gas kept at 1.00 atm?", "particles_from_mass", "N", 10.0e-3 / molar_mass("O2") * NA),
    ]:
        solved(q, key, out, val, f"trap:{key}:other-family-solved")
    for q, f in [
        ("Using Henry's law, what is the solubility of CO2 in water at a partial pressure of 2.50 atm (kH = 3.4e-2 M/atm)?", "henry"),
        ("How many molecules are in 5.00 L of N2 at 1.00 atm and 300 K?", "ideal_gas_moles"),
        ("A 0.500 L flask of NH3 gas at 1.00 atm and 25 °C is dissolved in water to make 1.00 L. What is the pH (Kb = 1.8e-5)?", "ph_weak_base"),
        ("In the Haber process, N2 + 3H2 -> 2NH3 runs at 200 atm and 450 °C. How much heat is released per liter of NH3 formed?", "heat"),
        ("What is the compressibility factor of CO2 at 50 atm and 300 K?", "real_gas"),
        ("What is the boiling point of liquid N2 at 1.00 atm?", "phase"),
        ("The critical pressure of CO2 is 72.8 atm. What is its critical temperature?", "phase"),
        ("What is the mean free path of N2 molecules at 1.00 atm and 300 K?", "kinetic"),
    ]:
        refuse(q, f"trap:{f}:other-family")


# ------------------------------------------------------------ values owned by another gas
KIND = {
    "pressure": ("is at {v}", "at {v}", "pressure"),
    "temperature": ("is at {v}", "at {v}", "temperature"),
    "volume": ("occupies {v}", "in {v}", "volume"),
    "amount": ("amounts to {v}", "with {v}", "amount"),
}


def forms():
    """Ways of tying a value to another gas Y. Each returns (prefix, suffix, lead)
    where lead is an optional sentence placed before the asked sentence."""
    def F(kind, y, v, x):
        pred, prep, noun = KIND[kind]
        pred = pred.format(v=v)
        prep = prep.format(v=v)
        return pred, prep, noun
    out = [
        # listed forms
        ("if", lambda k, y, v, x: ("lead-q", f"If the {y} in the other vessel {F(k, y, v, x)[0]}, ")),
        ("when", lambda k, y, v, x: ("lead-q", f"When the {y} next door {F(k, y, v, x)[0]}, ")),
        ("given-that", lambda k, y, v, x: ("lead-q", f"Given that the {y} {F(k, y, v, x)[0]}, ")),
        ("brackets", lambda k, y, v, x: ("ctx-tail", f" (the {y} sample beside it: {v})")),
        ("owner-after", lambda k, y, v, x: ("sent", f"The {F(k, y, v, x)[2]} {v} belongs to the {y}.")),
        ("label", lambda k, y, v, x: ("sent", f"{F(k, y, v, x)[2].capitalize()} of the {y}: {v}.")),
        ("note", lambda k, y, v, x: ("sent", f"Note: the {y} {F(k, y, v, x)[0]}.")),
        # other forms
        ("relative-which", lambda k, y, v, x: ("sent", f"The {y}, which {F(k, y, v, x)[0]}, is kept in a second vessel.")),
        ("possessive", lambda k, y, v, x: ("sent", f"The {y}'s {F(k, y, v, x)[2]} is {v}.")),
        ("whereas", lambda k, y, v, x: ("ctx-tail", f", whereas the {y} {F(k, y, v, x)[0]}")),
        ("by-comparison", lambda k, y, v, x: ("sent", f"By comparison, the {y} {F(k, y, v, x)[0]}.")),
        ("semicolon-table", lambda k, y, v, x: ("sent", f"{y}: {F(k, y, v, x)[2]} {v}; {x}: see above.")),
        ("dash-appositive", lambda k, y, v, x: ("sent", f"The {y} — {F(k, y, v, x)[2]} {v} — is in another cylinder.")),
        ("as-for", lambda k, y, v, x: ("sent", f"As for the {y}, it {F(k, y, v, x)[0]}.")),
        ("separate-experiment", lambda k, y, v, x: ("sent", f"In a separate experiment, the {y} {F(k, y, v, x)[0]}.")),
        ("for-reference", lambda k, y, v, x: ("sent", f"For reference, the {F(k, y, v, x)[2]} of the {y} is {v}.")),
        ("unlike", lambda k, y, v, x: ("sent", f"Unlike the {x}, the {y} {F(k, y, v, x)[0]}.")),
        ("second-vessel-prep", lambda k, y, v, x: ("sent", f"Next to it stands a vessel of {y} {F(k, y, v, x)[1]}.")),
        ("data-header", lambda k, y, v, x: ("sent", f"Data for {y} — {F(k, y, v, x)[2]}: {v}.")),
        ("meanwhile", lambda k, y, v, x: ("sent", f"Meanwhile, the {y} {F(k, y, v, x)[0]}.")),
        ("footnote", lambda k, y, v, x: ("sent", f"The value {v}* is given. *Measured for the {y}, not the {x}.")),
        ("participle-knowing", lambda k, y, v, x: ("lead-q", f"Knowing that the {y} {F(k, y, v, x)[0]}, ")),
        ("absolute-with", lambda k, y, v, x: ("lead-q", f"With the {y} {F(k, y, v, x)[1]}, ")),
        ("whose", lambda k, y, v, x: ("sent", f"The bench also has a cylinder of {y} whose {F(k, y, v, x)[2]} is {v}.")),
        ("while-clause", lambda k, y, v, x: ("ctx-tail", f", while the {y} {F(k, y, v, x)[0]}")),
        ("was-recorded-for", lambda k, y, v, x: ("sent", f"{v} was recorded for the {y}.")),
        ("colon-list", lambda k, y, v, x: ("sent", f"Other gas on the shelf — {y}, {v}.")),
    ]
    return out


def scenarios():
    """(family, stolen kind, builder) where builder(x, own) returns
    (context, question, key, output, value-if-own-given). own=None means the
    asked gas has no value of the stolen kind."""
    c = lambda t: t + 273.15

    def s_pressure_n(x, own):
        ctx = f"A 5.00 L flask holds {own + ' of ' if own else ''}{x} at 300 K"
        return ctx, f"what is the pressure of the {x}?", "ideal_gas_pressure", "P", \
            (ig_p(0.4, 5e-3, 300) if own else None), "amount", "0.200 mol", "0.400 mol"

    def s_pressure_t(x, own):
        ctx = f"A 2.00 L flask holds 0.150 mol of {x}{' at ' + own if own else ''}"
        return ctx, f"what is the pressure of the {x}?", "ideal_gas_pressure", "P", \
            (ig_p(0.15, 2e-3, 350) if own else None), "temperature", "310 K", "350 K"

    def s_moles_p(x, own):
        ctx = f"A 10.0 L tank holds {x} at 25 °C{' and ' + own if own else ''}"
        return ctx, f"how many moles of {x} are in the tank?", "ideal_gas_moles", "n", \
            (1.5 * ATM * 10e-3 / (R * c(25)) if own else None), "pressure", "2.00 atm", "1.50 atm"

    def s_volume_p(x, own):
        ctx = f"A sample contains 0.500 mol of {x} at 300 K{' and ' + own if own else ''}"
        return ctx, f"what volume does the {x} occupy?", "ideal_gas_volume", "V", \
            (0.5 * R * 300 / (0.8 * ATM) if own else None), "pressure", "1.20 atm", "0.800 atm"

    def s_mass_v(x, own):
        ctx = f"The {x} is at 1.00 atm and 300 K{' in ' + own if own else ''}"
        return ctx, f"what mass of {x} is present?", "ideal_gas_mass", "m", \
            (ATM * 4e-3 * molar_mass(x) / (R * 300) if own else None), "volume", "2.50 L", "4.00 L"

    def s_density_t(x, own):
        ctx = f"A cylinder holds {x} at 1.00 atm{' and ' + own if own else ''}"
        return ctx, f"what is the density of the {x}?", "gas_density", "rho", \
            (ATM * molar_mass(x) / (R * c(40)) if own else None), "temperature", "25 °C", "40 °C"

    def s_rms_t(x, own):
        ctx = f"A flask holds {x}{' at ' + own if own else ''}"
        return ctx, f"what is the rms speed of the {x} molecules?", "rms_speed", "u_rms", \
            (math.sqrt(3 * R * 400 / molar_mass(x)) if own else None), "temperature", "300 K", "400 K"

    def s_mean_t(x, own):
        ctx = f"A bulb is filled with {x}{' at ' + own if own else ''}"
        return ctx, f"what is the mean speed of the {x} molecules?", "mean_speed", "u_mean", \
            (math.sqrt(8 * R * c(100) / (math.pi * molar_mass(x))) if own else None), "temperature", "25 °C", "100 °C"

    def s_boyle_v2(x, own):
        ctx = f"The {x} occupies 3.00 L at 1.00 atm and is compressed at constant temperature{' to ' + own if own else ''}"
        return ctx, f"what is the final pressure of the {x}?", "boyle_final_pressure", "P2", \
            (ATM * 3.0 / 1.5 if own else None), "volume", "1.00 L", "1.50 L"

    def s_charles_t2(x, own):
        ctx = f"The {x} occupies 2.00 L at 300 K and is heated at constant pressure{' to ' + own if own else ''}"
        return ctx, f"what is the final volume of the {x}?", "charles_final_volume", "V2", \
            (2e-3 * 450 / 300 if own else None), "temperature", "400 K", "450 K"

    def s_gl_t2(x, own):
        ctx = f"A rigid tank holds {x} at 2.00 atm and 300 K, and is then warmed{' to ' + own if own else ''}"
        return ctx, f"what is the final pressure of the {x}?", "gay_lussac_final_pressure", "P2", \
            (2 * ATM * 360 / 300 if own else None), "temperature", "330 K", "360 K"

    def s_temp_n(x, own):
        ctx = f"A 4.00 L vessel holds {own + ' of ' if own else ''}{x} at 2.00 atm"
        return ctx, f"what is the temperature of the {x}?", "ideal_gas_temperature", "T", \
            (2 * ATM * 4e-3 / (0.25 * R) if own else None), "amount", "0.300 mol", "0.250 mol"

    return [s_pressure_n, s_pressure_t, s_moles_p, s_volume_p, s_mass_v, s_density_t, s_rms_t,
            s_mean_t, s_boyle_v2, s_charles_t2, s_gl_t2, s_temp_n]


FAM_OF = {
    "ideal_gas_pressure": "ideal_gas", "ideal_gas_moles": "ideal_gas", "ideal_gas_volume": "ideal_gas",
    "ideal_gas_mass": "ideal_gas", "ideal_gas_temperature": "ideal_gas", "gas_density": "ideal_gas",
    "rms_speed": "speed", "mean_speed": "speed", "boyle_final_pressure": "boyle",
    "charles_final_volume": "charles", "gay_lussac_final_pressure": "gay_lussac",
}


def trap_owned_values():
    pairs = [("N2", "O2"), ("He", "Ar"), ("CO2", "CH4"), ("H2", "Ne"), ("Kr", "N2"), ("CO", "He"),
             ("O2", "CO2"), ("Ar", "H2"), ("CH4", "Xe"), ("Ne", "CO")]
    sc = scenarios()
    k = 0
    for fi, (fname, form) in enumerate(forms()):
        # two refusals (the asked gas has no value of that kind) and one with its own value
        for variant in ("need", "own"):
            build = sc[k % len(sc)]
            x, y = pairs[k % len(pairs)]
            k += 1
            own_flag = variant == "own"
            xval = build(x, None)[7]
            ctx, ask, key, out, val, kind, yval, _ = build(x, xval if own_flag else None)
            where, text = form(kind, y, yval, x)
            if where == "lead-q":
                q = f"{ctx}. {text}{ask}"
            elif where == "ctx-tail":
                q = f"{ctx}{text}. {ask[0].upper() + ask[1:]}"
            else:
                q = f"{ctx}. {text} {ask[0].upper() + ask[1:]}"
            fam = FAM_OF[key]
            if own_flag:
                solved(q, key, out, val, f"trap:{fam}:owned-{fname}-solved")
            else:
                refuse(q, f"trap:{fam}:owned-{fname}", key, out)
    # respectively: two gases, two values, one each
    for q, key, out, val in [
        ("The N2 and O2 flasks are at 300 K and 2.00 atm, respectively. Each flask has a volume of 5.00 L. How many moles of O2 are there if it is also at 300 K?",
         "ideal_gas_moles", "n", 2 * ATM * 5e-3 / (R * 300)),
        ("The He and Ar samples are at 250 K and 500 K, respectively. What is the rms speed of the Ar atoms?",
         "rms_speed", "u_rms", math.sqrt(3 * R * 500 / molar_mass("Ar"))),
        ("The CO2 and CO cylinders hold 0.500 mol and 0.200 mol, respectively, each in 10.0 L at 300 K. What is the pressure in the CO cylinder?",
         "ideal_gas_pressure", "P", ig_p(0.2, 10e-3, 300)),
    ]:
        solved(q, key, out, val, f"trap:{FAM_OF[key]}:owned-respectively-solved")
    for q, f in [
        ("The N2 and O2 flasks are at 300 K and 2.00 atm, respectively. Each flask has a volume of 5.00 L. How many moles of N2 are there?", "ideal_gas"),
        ("The He and Ar samples are at 250 K and 1.00 atm, respectively. What is the rms speed of the Ar atoms?", "speed"),
        ("Bulbs of H2 and CH4 contain 0.100 mol and 3.00 L, respectively. What is the pressure of the H2 at 300 K?", "ideal_gas"),
    ]:
        refuse(q, f"trap:{f}:owned-respectively")


def main():
    plain_ideal_pressure()
    plain_ideal_volume()
    plain_ideal_moles()
    plain_ideal_temperature()
    plain_ideal_mass()
    plain_gas_density()
    plain_molar_mass_density()
    plain_molar_mass_sample()
    plain_boyle()
    plain_charles()
    plain_gay_lussac()
    plain_combined()
    plain_dalton()
    plain_graham()
    plain_speeds()
    trap_phase()
    trap_unusual()
    trap_not_asked_formula()
    trap_reactions()
    trap_mixtures()
    trap_salts()
    trap_other_families()
    trap_owned_values()
    path = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "reader_blind_gases.jsonl")
    with open(path, "w", encoding="utf-8") as fh:
        for r in ROWS:
            fh.write(json.dumps(r, ensure_ascii=False) + "\n")
    plain = sum(r["group"].startswith("plain:") for r in ROWS)
    print(f"{len(ROWS)} questions ({plain} plain, {len(ROWS) - plain} traps) -> {path}")


if __name__ == "__main__":
    main()
