"""Writes reader_contradicted_forms.jsonl: questions whose numbers contradict their own words, written
apart from the question reader (without its code, word lists or tests), from its rule told in words:
a question that says "at the equivalence point" (or "halfway to", "half-equivalence") whose amounts
are not equivalent within the rounding of their digits is refused; water, or another named substance
whose normal melting or boiling point a textbook gives, taken past a phase change by "warm", "heat"
or "cool" is refused for a one-phase heat; a verb whose direction the values contradict
("compressed" to a larger volume, "cools" from 20 to 80 °C, "expands" to a smaller volume,
"diluted" to a smaller volume or a higher concentration, "heated" to a lower temperature,
"raised"/"lowered" the wrong way) is refused; a sign parted from its number ("-,198.7") or a "~"
before a number ("~92.2": about, or a mistyped minus) is refused; a heat asked in one direction
while the verb says the other is refused.

The first part takes the documented questions (data/chemistry-pack.json "forms"), keeps every word,
unit and punctuation mark and changes only their numbers (the count of whitespace-separated tokens
is kept): a question with a documented question's words is read by that question's template, and
must pass the same whole-question checks as any other. The second part writes the same
contradictions in the commonest textbook wordings that are not documented questions, in several
orders of their parts. The documented questions' own check variants ("checks") that their words
contradict are written as traps too, and listed when this generator runs.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  numbers that agree with the words: outcome SOLVED, value CPython's value of the
                 asked output in SI (gen_reader_questions.reference).
  trap:<shape>   outcome NEEDS_INPUT; value null (a contradiction has no one meaning a capability
                 computes): key and output the careless reading's, so every SOLVED answer is wrong.

The shapes of the documented part (group "legit:documented_<shape>" or "trap:documented_<shape>"):
      direction       compressed (to a volume or a pressure), heated, warmed, cools, drops, falls,
                      "down to", diluted (with water) to, "needed to make" and a stock solution
                      "to prepare" a more concentrated one, an electron that "falls" to a higher level
      phase           (legit: heats within one phase, gases above their boiling points) water warmed
                      past 100 °C or from ice, iron cooled from above its melting
                      point, a calorimeter's solution boiled or frozen, CO2, N2, CH4 and O2 named
                      as gases (or asked as a gas's density, mass or pressure) below their normal
                      boiling or sublimation points
      equivalence     the pH "at the equivalence point" of amounts that are (legit) or are not
                      (trap) equivalent, near misses beyond the rounding of the digits
      sign            "~" before a number, a sign parted from its number by a comma, a heat
                      "released" or a combustion with a positive ΔH, "above what temperature" with
                      signs that make it never, always or below; legit: a typographic minus "−", a
                      "+" sign, negative values written plainly
      unworded        (legit only) documented questions with no direction word, their values going
                      either way, water's vapor pressure above its boiling point, and the questions of
                      the kind shape with values that agree with their words
      kind            (beyond the told rule) a nonelectrolyte, sugar or glucose with i > 1, NaCl
                      with i = 3, CaCl2 with i = 4, sodium deposited with n = 2, O2 in air at a mole
                      fraction of 0.50, ultraviolet light of 650 nm: legit, read as documented (see
                      KIND_TOLD); trap: Ba(OH)2 releasing 3 hydroxide ions
      checks          (trap) the documented check variants whose words their numbers contradict
                      within the told rule (water warmed past 100 °C, equivalence amounts that
                      differ)
      checks_other    (legit) the check variants whose words their numbers contradict beyond it
                      (a nonelectrolyte with i = 2, sodium with n = 2, O2 in air at 0.30, water's
                      vapor pressure or enthalpy of vaporization far from its own): the model's own
                      check variants, which answer as documented

The shapes of the worded part (group "legit:worded_<shape>" or "trap:worded_<shape>"):
      heat_phase      "How much heat is needed to raise the temperature of ...", "... is heated
                      from ... to ... How much heat is absorbed?", "From ... to ..., how much heat
                      does it take ...", cooling and "given off": water, ice, steam, ethanol,
                      benzene, mercury, lead, aluminum, copper, gold; traps past a melting or
                      boiling point
      heat_direction  the verb against the temperatures ("warmed from 80 to 20 °C", "cools from 20
                      to 80 °C", "the temperature drops from 20 to 35 °C") and against the asked
                      heat ("cools ... How much heat does it absorb?", "is heated ... How much heat
                      does it release?"); legit: the verb and the heat of one direction
      gas_direction   Boyle, Charles, Gay-Lussac and the combined law with compressed, expands,
                      increased, decreased, reduced, lowered, raised, heated, cooled, warmed,
                      "rises until the pressure falls", in several orders
      dilution        "is diluted to", "diluted with water to a final volume of", "Water is added
                      ... until the volume is", "by diluting", stock solutions "diluted to
                      prepare"
      decay           a first-order concentration that "decreases", "drops" or "falls" from one
                      value to another
      emission        hydrogen electrons that fall, drop or relax (emit) and are excited (absorb)
      equivalence     the pH at the equivalence point, at the half-equivalence point and halfway to
                      the equivalence point, the clause first, middle or last, weak and strong
                      acids, near misses
      sign            "~" and parted signs in ΔH, ΔS, ΔG°, E° and ΔH° of van 't Hoff questions,
                      exothermic or endothermic against the sign of ΔH, heat released by burning
                      with a positive ΔH, "above" or "below what temperature" against the signs;
                      legit: "−", "+", and the words that agree

Usage: python3 gen_reader_contradicted_forms.py (from this folder).
"""
import json
import math
import os
import re

from blind_statements import fix_articles, write_table
from gen_reader_questions import reference

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
ATM = 101325.0
TORR = ATM / 760.0
MMHG = 133.322387415
HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.join(HERE, "..", "..", "..", "data", "chemistry-pack.json")

# ---- numbers as the questions write them, and their SI values

NUMBER = r"[-+~\u2212]?[-,]?\d[\d.]*(?:[eE][-+]?\d+)?"


def plain(text):
    """A number's text as Python reads it: a typographic minus is a minus. Garbled signs ('~92.2',
    '-,198.7') have no value."""
    t = text.replace("\u2212", "-")
    if not re.fullmatch(r"[-+]?\d+(\.\d*)?([eE][-+]?\d+)?", t):
        return None
    return float(t)


def scaled(factor, offset=0.0):
    def conv(text):
        v = plain(text)
        return None if v is None else v * factor + offset
    return conv


G, KG, ML, L = scaled(1e-3), scaled(1.0), scaled(1e-6), scaled(1e-3)
C, K, NUM, SEC = scaled(1.0, 273.15), scaled(1.0), scaled(1.0), scaled(1.0)
ATMS, KPA, MOLAR, JPG, KJ = scaled(ATM), scaled(1e3), scaled(1e3), scaled(1e3), scaled(1e3)
NM = scaled(1e-9)


def INT(text):
    v = plain(text)
    return None if v is None else int(v)


def half_unit(text):
    """Half a unit of a number's last written digit, relative to the number: its rounding."""
    t = text.replace("\u2212", "-").lstrip("+-")
    mantissa = re.split(r"[eE]", t)[0]
    decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
    return 0.5 * 10.0 ** -decimals / abs(float(mantissa))


# ---- the documented questions

with open(PACK, encoding="utf-8") as f:
    PACK_DATA = json.load(f)
FORMS = PACK_DATA["forms"]
PRIMARY = {p["key"]: p["primary"] for p in PACK_DATA["procedures"]}


class Doc:
    """A documented question: its template with one {symbol} a number, the SI conversion of each,
    a predicate on the SI inputs that says whether the values agree with the words (a second one for
    what the words say beyond the told rule), its output, and the variants written here."""

    def __init__(self, index, template, conv, output=None, agree=None, beyond=None, texts_agree=None,
                 legit=(), traps=(), why=""):
        self.index, self.template, self.conv = index, template, conv
        self.form = FORMS[index]
        self.key = self.form["key"]
        self.output = output or PRIMARY[self.key]
        self.agree, self.beyond, self.texts_agree = agree, beyond, texts_agree
        self.legit, self.traps, self.why = list(legit), list(traps), why
        self.names = re.findall(r"\{(\w+)\}", template)
        self.original = self.parse(self.form["q"])
        assert self.original is not None, (index, template, self.form["q"])
        assert self.write(self.original) == self.form["q"], index
        inputs = self.inputs(self.original)
        for s, v in self.form["inputs"].items():
            if isinstance(v, float):
                assert math.isclose(inputs[s], v, rel_tol=1e-9), (index, s, inputs[s], v)

    def pattern(self):
        parts = re.split(r"(\{\w+\})", self.template)
        return "".join(f"(?P<{p[1:-1]}>{NUMBER})" if p.startswith("{") else re.escape(p) for p in parts)

    def parse(self, q):
        m = re.fullmatch(self.pattern(), q)
        return None if m is None else m.groupdict()

    def write(self, texts):
        return self.template.format(**texts)

    def inputs(self, texts):
        inputs = {s: v for s, v in self.form["inputs"].items()}
        for name in self.names:
            inputs[name] = self.conv[name](texts[name])
        return inputs

    def variant(self, changes):
        texts = dict(self.original, **changes)
        q = self.write(texts)
        assert len(q.split()) == len(self.form["q"].split()), q
        return q, texts


def agrees(doc, texts):
    inputs = doc.inputs(texts)
    if any(v is None for v in inputs.values()):
        return False
    ok = doc.agree(inputs) if doc.agree else True
    if ok and doc.texts_agree:
        ok = doc.texts_agree(texts)
    return ok


def equivalent(na, nb, texts, names):
    """Two amounts equal within the rounding of the digits they are computed from."""
    tolerance = sum(half_unit(texts[n]) for n in names)
    return abs(na - nb) <= tolerance * max(na, nb)


def eq_texts(texts):
    na = plain(texts["c_a"]) * plain(texts["V_a"])
    nb = plain(texts["c_b"]) * plain(texts["V_b"])
    return equivalent(na, nb, texts, ["c_a", "V_a", "c_b", "V_b"])


# Normal transition temperatures (K) the words name: a textbook gives them.
WATER_MP, WATER_BP = 273.15, 373.15
IRON_MP = 1811.0
CO2_SUBLIMES = 194.7
N2_BP, CH4_BP, O2_BP = 77.4, 111.7, 90.2


def between(lo, hi, *symbols):
    return lambda i: all(lo <= i[s] <= hi for s in symbols)


def both(*predicates):
    return lambda i: all(p(i) for p in predicates)


DOCS = [
    Doc(16, "A gas at {P1} atm occupies {V1} L. What is the new pressure if it is compressed to {V2} L at constant "
            "temperature?", {"P1": ATMS, "V1": L, "V2": L}, agree=lambda i: i["V2"] < i["V1"],
        legit=[{"V2": "2.00"}, {"V2": "0.500"}, {"P1": "2.50", "V1": "10.0", "V2": "4.00"},
               {"V1": "6.00", "V2": "5.50"}],
        traps=[("direction", {"V2": "6.00"}), ("direction", {"V2": "8.00"}),
               ("direction", {"P1": "2.50", "V1": "1.00", "V2": "4.00"}), ("direction", {"V1": "2.00", "V2": "3.00"})]),
    Doc(18, "A gas occupies {V1} L at {P1} atm. What is its volume when compressed to {P2} atm at constant "
            "temperature?", {"V1": L, "P1": ATMS, "P2": ATMS}, agree=lambda i: i["P2"] > i["P1"],
        legit=[{"P2": "5.00"}, {"P2": "1.50"}, {"V1": "10.0", "P1": "0.500", "P2": "2.00"}],
        traps=[("direction", {"P2": "0.500"}), ("direction", {"P1": "3.00", "P2": "1.00"}),
               ("direction", {"P1": "2.00", "P2": "1.20"})]),
    Doc(23, "How much heat is needed to warm {m} g of water from {T1} °C to {T2} °C (c = {c} J/(g·°C))?",
        {"m": G, "T1": C, "T2": C, "c": JPG},
        agree=both(lambda i: i["T2"] > i["T1"], between(WATER_MP, WATER_BP, "T1", "T2")),
        legit=[{"T1": "25.0", "T2": "95.0"}, {"T1": "5.0", "T2": "45.0"}, {"m": "125", "T1": "10.0", "T2": "99.0"},
               {"T2": "100.0"}, {"m": "250", "T1": "0.0", "T2": "37.0"}],
        traps=[("phase", {"T2": "120.0"}), ("phase", {"T1": "-10.0"}), ("phase", {"T1": "-20.0", "T2": "25.0"}),
               ("phase", {"T1": "50.0", "T2": "150.0"}), ("phase", {"T1": "90.0", "T2": "110.0"}),
               ("phase", {"T1": "-5.0", "T2": "105.0"}), ("phase", {"m": "125", "T1": "85.0", "T2": "101.5"}),
               ("direction", {"T1": "80.0", "T2": "20.0"}), ("direction", {"T1": "60.0", "T2": "25.0"})]),
    Doc(24, "How much heat is released when {m} g of iron (c = {c} J/(g·K)) cools from {T1} K to {T2} K?",
        {"m": G, "c": JPG, "T1": K, "T2": K},
        agree=both(lambda i: i["T2"] < i["T1"], lambda i: i["T1"] < IRON_MP),
        legit=[{"T1": "500", "T2": "300"}, {"T1": "373", "T2": "293"}, {"m": "50", "T1": "800", "T2": "300"}],
        traps=[("phase", {"T1": "2000"}), ("phase", {"T1": "1900", "T2": "1500"}),
               ("direction", {"T1": "300", "T2": "400"}), ("direction", {"T1": "350", "T2": "500"})]),
    Doc(25, "A balloon holds {V1} L at {T1} °C. What is its volume when heated to {T2} °C at constant pressure?",
        {"V1": L, "T1": C, "T2": C}, agree=lambda i: i["T2"] > i["T1"],
        legit=[{"T2": "100"}, {"T1": "0", "T2": "50"}, {"T1": "-10", "T2": "25"}],
        traps=[("direction", {"T2": "5"}), ("direction", {"T2": "-15"}), ("direction", {"T1": "50", "T2": "20"})]),
    Doc(52, "{V1} mL of {c1} M NaOH is diluted to {V2} mL. What is the new concentration?",
        {"V1": ML, "c1": MOLAR, "V2": ML}, agree=lambda i: i["V2"] > i["V1"],
        legit=[{"V2": "100."}, {"V1": "10.0", "V2": "250."}, {"c1": "2.00", "V2": "1000"}],
        traps=[("direction", {"V2": "10.0"}), ("direction", {"V2": "20."}),
               ("direction", {"V1": "250.", "V2": "100."})]),
    Doc(53, "A {V1} mL sample of {c1} mol/L CuSO4 is diluted with water to {V2} mL. What is the final "
            "concentration?", {"V1": ML, "c1": MOLAR, "V2": ML}, agree=lambda i: i["V2"] > i["V1"],
        legit=[{"V2": "50.0"}, {"V1": "25.0", "V2": "500.0"}],
        traps=[("direction", {"V2": "5.0"}), ("direction", {"V1": "100.0", "V2": "50.0"})]),
    Doc(54, "What volume of {c1} M HCl is needed to make {V2} mL of {c2} M HCl?",
        {"c1": MOLAR, "V2": ML, "c2": MOLAR}, agree=lambda i: i["c2"] < i["c1"],
        legit=[{"c1": "6.00", "c2": "0.500"}, {"c1": "1.00", "V2": "250.", "c2": "0.250"}],
        traps=[("direction", {"c1": "0.100", "c2": "12.0"}), ("direction", {"c1": "1.00", "c2": "2.00"}),
               ("direction", {"c1": "0.500", "c2": "6.00"})]),
    Doc(55, "How many milliliters of a {c1} mol/L stock solution are needed to prepare {V2} L of a {c2} mol/L "
            "solution?", {"c1": MOLAR, "V2": L, "c2": MOLAR}, agree=lambda i: i["c2"] < i["c1"],
        legit=[{"c1": "6.00"}, {"c2": "1.25"}],
        traps=[("direction", {"c1": "0.200"}), ("direction", {"c1": "0.400", "c2": "2.50"})]),
    Doc(61, "In a coffee-cup calorimeter, {m} g of solution warms from {T1} °C to {T2} °C when {n} mol of acid is "
            "neutralized. Taking c = {c} J/(g·K), what is ΔH of the reaction?",
        {"m": G, "T1": C, "T2": C, "n": NUM, "c": JPG},
        agree=both(lambda i: i["T2"] > i["T1"], between(WATER_MP, WATER_BP, "T1", "T2")),
        legit=[{"T1": "21.0", "T2": "27.5"}, {"T1": "18.5", "T2": "31.0"}, {"m": "50.0", "T1": "23.0", "T2": "35.4"}],
        traps=[("direction", {"T1": "28.8", "T2": "22.0"}), ("direction", {"T1": "25.0", "T2": "19.4"}),
               ("phase", {"T2": "128.8"}), ("phase", {"T1": "92.0", "T2": "112.5"})]),
    Doc(62, "When {n} mol of NH4NO3 dissolves in {m} g of water, the temperature drops from {T1} °C to {T2} °C. "
            "With c = {c} J/(g·K), find the molar enthalpy of solution.",
        {"n": NUM, "m": G, "T1": C, "T2": C, "c": JPG},
        agree=both(lambda i: i["T2"] < i["T1"], between(WATER_MP - 2.0, WATER_BP, "T1", "T2")),
        legit=[{"T1": "24.0", "T2": "19.5"}, {"T1": "22.0", "T2": "18.7"}, {"n": "0.0500", "T2": "18.0"}],
        traps=[("direction", {"T1": "21.5", "T2": "25.0"}), ("direction", {"T1": "20.0", "T2": "23.6"}),
               ("phase", {"T2": "-15.0"}), ("phase", {"T1": "5.0", "T2": "-12.0"})]),
    Doc(69, "A first-order reaction has k = {k} s^-1. How long does it take for [A] to fall from {A0} M to {A} M?",
        {"k": NUM, "A0": MOLAR, "A": MOLAR}, agree=lambda i: i["A"] < i["A0"],
        legit=[{"A0": "0.800", "A": "0.200"}, {"k": "0.015", "A0": "1.00", "A": "0.125"}],
        traps=[("direction", {"A0": "0.100", "A": "0.500"}), ("direction", {"A0": "0.250", "A": "0.750"})]),
    Doc(70, "With a rate constant of {k} s^-1, how long does a first-order reaction need to bring the reactant from "
            "{A0} mol/L down to {A} mol/L?", {"k": NUM, "A0": MOLAR, "A": MOLAR}, agree=lambda i: i["A"] < i["A0"],
        legit=[{"A0": "1.50", "A": "0.10"}],
        traps=[("direction", {"A0": "0.25", "A": "2.00"}), ("direction", {"A0": "1.00", "A": "1.50"})]),
    Doc(77, "A sealed can holds a gas at {P1} atm and {T1} °C. What is the pressure inside when the can is heated "
            "to {T2} °C?", {"P1": ATMS, "T1": C, "T2": C}, agree=lambda i: i["T2"] > i["T1"],
        legit=[{"T2": "95.0"}, {"T1": "-5.0", "T2": "25.0"}],
        traps=[("direction", {"T2": "5.0"}), ("direction", {"T1": "60.0", "T2": "20.0"})]),
    Doc(78, "A rigid steel tank holds gas at {P1} kPa and {T1} K. The tank is warmed to {T2} K. What is the final "
            "pressure?", {"P1": KPA, "T1": K, "T2": K}, agree=lambda i: i["T2"] > i["T1"],
        legit=[{"T2": "350.0"}, {"T1": "250.0", "T2": "600.0"}],
        traps=[("direction", {"T2": "250.0"}), ("direction", {"T1": "450.0", "T2": "300.0"})]),
    Doc(87, "What wavelength of light does a hydrogen atom emit when its electron falls from n = {n_upper} to "
            "n = {n_lower}?", {"n_upper": INT, "n_lower": INT}, agree=lambda i: i["n_upper"] > i["n_lower"],
        legit=[{"n_upper": "4"}, {"n_upper": "5"}, {"n_upper": "2", "n_lower": "1"}, {"n_upper": "6", "n_lower": "3"}],
        traps=[("direction", {"n_upper": "2", "n_lower": "3"}), ("direction", {"n_upper": "1", "n_lower": "4"}),
               ("direction", {"n_upper": "3", "n_lower": "5"})]),
    Doc(85, "How much heat is released when {m} g of CH4 burns, if ΔH = {dH} kJ/mol?", {"m": G, "dH": KJ},
        agree=lambda i: i["dH"] < 0,
        legit=[{"dH": "-802"}, {"m": "25.0"}, {"dH": "\u2212890"}],
        traps=[("sign", {"dH": "890"}), ("sign", {"dH": "+890"}), ("sign", {"dH": "~890"}), ("sign", {"dH": "-,890"})]),
    Doc(86, "The combustion of propane, C3H8, has ΔH = {dH} kJ/mol. What is the enthalpy change when {m} g of propane "
            "burns?", {"dH": KJ, "m": G}, agree=lambda i: i["dH"] < 0,
        legit=[{"dH": "-2044"}, {"m": "88.0"}, {"dH": "\u22122220"}],
        traps=[("sign", {"dH": "2220"}), ("sign", {"dH": "~2220"}), ("sign", {"dH": "-,2220"})]),
    Doc(79, "For a reaction with ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K), what is ΔG at {T} K?",
        {"dH": KJ, "dS": NUM, "T": K},
        legit=[{"dH": "\u221292.2"}, {"dH": "+92.2"}, {"dH": "-41.2", "dS": "-42.0"}, {"dS": "\u2212198.7"},
               {"dH": "\u221292.2", "dS": "\u2212198.7", "T": "500"}],
        traps=[("sign", {"dH": "~92.2"}), ("sign", {"dS": "-,198.7"}), ("sign", {"dH": "-,92.2"}),
               ("sign", {"dS": "~198.7"}), ("sign", {"dH": "~-92.2"}), ("sign", {"dS": "\u2212,198.7"})]),
    Doc(80, "Calculate ΔG at {T} K for a reaction with ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K). Is the reaction "
            "spontaneous?", {"T": K, "dH": KJ, "dS": NUM},
        legit=[{"dH": "+178"}, {"T": "298"}, {"dH": "-178", "dS": "-161"}],
        traps=[("sign", {"dH": "~178"}), ("sign", {"dS": "~161"}), ("sign", {"dH": "-,178"})]),
    Doc(39, "For ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K), above what temperature is the reaction spontaneous?",
        {"dH": KJ, "dS": NUM}, agree=lambda i: i["dH"] > 0 and i["dS"] > 0,
        legit=[{"dH": "92.2", "dS": "198.7"}, {"dH": "+178"}, {"dH": "44.0", "dS": "118.9"}],
        traps=[("sign", {"dH": "-178", "dS": "-161"}), ("sign", {"dH": "-178"}), ("sign", {"dS": "-161"}),
               ("sign", {"dH": "~178"}), ("sign", {"dS": "-,161"})]),
    Doc(50, "ΔG° = {dG0} kJ/mol, T = {T} K and Q = {Q}. What is ΔG?", {"dG0": KJ, "T": K, "Q": NUM},
        legit=[{"dG0": "\u221233.0"}, {"dG0": "+12.5"}],
        traps=[("sign", {"dG0": "~33.0"}), ("sign", {"dG0": "-,33.0"})]),
    Doc(51, "The standard Gibbs energy change is {dG0} kJ/mol at {T} K and the reaction quotient is {Q}. Find ΔG.",
        {"dG0": KJ, "T": K, "Q": NUM}, legit=[{"dG0": "-5.0"}], traps=[("sign", {"dG0": "~5.0"})]),
    Doc(103, "The standard Gibbs energy change of a reaction is {dG} kJ/mol at {T} K. What is the equilibrium "
             "constant?", {"dG": KJ, "T": K}, output="K",
        legit=[{"dG": "\u221233.0"}, {"dG": "+12.0"}],
        traps=[("sign", {"dG": "~33.0"}), ("sign", {"dG": "-,33.0"})]),
    Doc(218, "An equilibrium constant is {K1} at {T1} K. If ΔH° = {dH} kJ/mol, what is K at {T2} K?",
        {"K1": NUM, "T1": K, "dH": KJ, "T2": K}, output="K2",
        legit=[{"dH": "\u221292.0"}], traps=[("sign", {"dH": "~92.0"}), ("sign", {"dH": "-,92.0"})]),
    Doc(217, "The equilibrium constant of a reaction is {K1} at {T1} K and ΔH° = {dH} kJ/mol. What is K at {T2} K?",
        {"K1": NUM, "T1": K, "dH": KJ, "T2": K}, output="K2",
        legit=[{"dH": "+50.0"}], traps=[("sign", {"dH": "~50.0"})]),
    Doc(137, "Dissolving {m_solute} g of a nonelectrolyte (i = {i}) in {m_solvent} g of water lowers the freezing "
             "point by {dT} K (Kf = {K} K·kg/mol). What is the molar mass of the solute?",
        {"m_solute": G, "i": NUM, "m_solvent": G, "dT": NUM, "K": NUM}, agree=lambda i: i["dT"] > 0,
        beyond=lambda i: i["i"] == 1.0,
        legit=[{"dT": "0.186"}, {"m_solute": "5.00", "dT": "0.465"}],
        traps=[("sign", {"dT": "-0.372"}), ("sign", {"dT": "~0.372"}), ("kind", {"i": "2"})]),
    Doc(46, "A cell has E° = {E} V and n = {n}. What is ΔG°?", {"E": NUM, "n": NUM},
        legit=[{"E": "-0.44"}, {"E": "\u22120.44"}], traps=[("sign", {"E": "~1.10"}), ("sign", {"E": "-,1.10"})]),
    Doc(101, "A cell reaction transfers {n} electrons and has E° = {E} V at {T} K. What is its equilibrium constant?",
        {"n": NUM, "E": NUM, "T": K}, output="lnK",
        legit=[{"E": "\u22120.13"}], traps=[("sign", {"E": "~0.46"})]),
    Doc(157, "A cell has E° = {E0} V, n = {n} and Q = {Q} at {T} K. What is the cell potential?",
        {"E0": NUM, "n": NUM, "Q": NUM, "T": K}, legit=[{"E0": "-0.76"}], traps=[("sign", {"E0": "~1.10"})]),
    Doc(213, "What is the pH at the equivalence point when {V_a} mL of {c_a} M HF (Ka = {Ka}) is titrated with "
             "{V_b} mL of {c_b} M KOH?", {"V_a": ML, "c_a": MOLAR, "Ka": NUM, "V_b": ML, "c_b": MOLAR},
        texts_agree=eq_texts,
        legit=[{"V_a": "25.0", "c_a": "0.100", "V_b": "25.0", "c_b": "0.100"},
               {"V_a": "10.0", "c_a": "0.200", "V_b": "20.0", "c_b": "0.100"},
               {"V_a": "40.0", "c_a": "0.150", "V_b": "30.0", "c_b": "0.200"},
               {"V_a": "50.0", "c_a": "0.120", "V_b": "40.0", "c_b": "0.150"},
               {"Ka": "3.5e-4"}, {"V_a": "30.0", "V_b": "45.0"}],
        traps=[("equivalence", {"V_b": "40.0"}), ("equivalence", {"V_b": "20.0"}), ("equivalence", {"V_b": "15.0"}),
               ("equivalence", {"c_a": "0.100"}), ("equivalence", {"V_a": "25.0"}), ("equivalence", {"c_b": "0.150"}),
               ("equivalence", {"V_b": "30.5"}), ("equivalence", {"V_b": "60.0"}), ("equivalence", {"V_a": "30.0"}),
               ("equivalence", {"V_a": "10.0", "c_a": "0.200", "V_b": "10.0", "c_b": "0.100"}),
               ("equivalence", {"V_b": "29.0"})]),
    Doc(212, "{V_a} mL of {c_a} M acetic acid (Ka = {Ka}) is titrated with {c_b} M NaOH. What is the pH after {V_b} "
             "mL of base is added?", {"V_a": ML, "c_a": MOLAR, "Ka": NUM, "c_b": MOLAR, "V_b": ML},
        legit=[{"V_b": "25.0"}, {"V_b": "30.0"}, {"V_b": "5.00"}]),
    Doc(210, "{V_a} mL of {c_a} M HCl is titrated with {c_b} M NaOH. What is the pH after {V_b} mL of base has been "
             "added?", {"V_a": ML, "c_a": MOLAR, "c_b": MOLAR, "V_b": ML},
        legit=[{"V_b": "25.0"}, {"V_b": "40.0"}]),
    # Documented questions whose checks are read here only to list them.
    Doc(22, "Find the pH of a buffer with [HA] = {c_acid} M, [A-] = {c_base} M and Ka = {Ka} × 10^-5.",
        {"c_acid": MOLAR, "c_base": MOLAR, "Ka": scaled(1e-5)}),
    Doc(37, "What is the molar solubility of PbI2 in {c_common} M Pb(NO3)2 (Ksp = {Ksp})?",
        {"c_common": MOLAR, "Ksp": NUM}),
    Doc(38, "For A -> B -> C with k1 = {k1} s^-1, k2 = {k2} s^-1 and [A]0 = {A0} M, what is the concentration of the "
            "intermediate B after {t} s?", {"k1": NUM, "k2": NUM, "A0": MOLAR, "t": SEC}),
    Doc(209, "How many mL of {c_t} M NaOH are needed to titrate {V_a} mL of {c_a} M H2SO4, at {ratio} mol of NaOH per "
             "mol of acid?", {"c_t": MOLAR, "V_a": ML, "c_a": MOLAR, "ratio": NUM}),
    # Gases named as gases (or asked as one) below the temperature where they condense.
    Doc(74, "What is the density of CO2 gas at {P} atm and {T} K?", {"P": ATMS, "T": K},
        agree=lambda i: i["T"] > CO2_SUBLIMES, legit=[{"T": "273"}, {"T": "400"}, {"P": "2.00", "T": "350"}],
        traps=[("phase", {"T": "150"}), ("phase", {"T": "175"})]),
    Doc(75, "Find the density of N2 at {P} kPa and {T} K.", {"P": KPA, "T": K}, agree=lambda i: i["T"] > N2_BP,
        legit=[{"T": "273.0"}, {"T": "150.0"}], traps=[("phase", {"T": "50.0"}), ("phase", {"T": "70.0"})]),
    Doc(76, "Calculate the density of methane, CH4, at {P} atm and {T} °C.", {"P": ATMS, "T": C},
        agree=lambda i: i["T"] > CH4_BP, legit=[{"T": "-50.0"}, {"T": "100.0"}],
        traps=[("phase", {"T": "-200.0"}), ("phase", {"T": "-175.0"})]),
    Doc(90, "What is the mass of CO2 in a {V} L container at {P} atm and {T} K?", {"V": L, "P": ATMS, "T": K},
        agree=lambda i: i["T"] > CO2_SUBLIMES, legit=[{"T": "250"}], traps=[("phase", {"T": "150"})]),
    Doc(91, "Find the mass of N2 gas that fills a {V} L cylinder at {P} kPa and {T} °C.", {"V": L, "P": KPA, "T": C},
        agree=lambda i: i["T"] > N2_BP, legit=[{"T": "-50"}, {"T": "100"}],
        traps=[("phase", {"T": "-250"}), ("phase", {"T": "-200"})]),
    Doc(95, "Calculate the pressure of {n} mol of O2 in a {V} L flask at {T} °C.", {"n": NUM, "V": L, "T": C},
        agree=lambda i: i["T"] > O2_BP, legit=[{"T": "-100"}, {"T": "150"}],
        traps=[("phase", {"T": "-200"}), ("phase", {"T": "-230"})]),
    Doc(100, "Find the volume of {n} mol of nitrogen gas at {T} °C and {P} kPa.", {"n": NUM, "T": C, "P": KPA},
        agree=lambda i: i["T"] > N2_BP, legit=[{"T": "-150"}, {"T": "0"}],
        traps=[("phase", {"T": "-200"}), ("phase", {"T": "-210"})]),
    # Documented questions with no direction word: their values may go either way.
    Doc(17, "P1 = {P1} atm, V1 = {V1} L, V2 = {V2} L. Find the final pressure.", {"P1": ATMS, "V1": L, "V2": L},
        legit=[("unworded", {"V2": "1.5"}), ("unworded", {"V2": "12.0"})]),
    Doc(19, "P1 = {P1} kPa, V1 = {V1} L, P2 = {P2} kPa. Find the final volume (constant temperature).",
        {"P1": KPA, "V1": L, "P2": KPA}, legit=[("unworded", {"P2": "50"}), ("unworded", {"P2": "400"})]),
    Doc(26, "V1 = {V1} L, T1 = {T1} K, T2 = {T2} K. Find the final volume.", {"V1": L, "T1": K, "T2": K},
        legit=[("unworded", {"T2": "150"}), ("unworded", {"T2": "450"})]),
    Doc(29, "A gas at {P1} atm and {T1} K occupies {V1} L. Find the final pressure if V2 = {V2} L and T2 = {T2} K.",
        {"P1": ATMS, "T1": K, "V1": L, "V2": L, "T2": K},
        legit=[("unworded", {"V2": "6.00", "T2": "250"}), ("unworded", {"V2": "4.50"})]),
    Doc(30, "P1 = {P1} kPa, V1 = {V1} L, T1 = {T1} K, V2 = {V2} L, T2 = {T2} K. What is the final pressure?",
        {"P1": KPA, "V1": L, "T1": K, "V2": L, "T2": K},
        legit=[("unworded", {"V2": "20", "T2": "270"}), ("unworded", {"T2": "250"})]),
    Doc(32, "A gas at {P1} kPa, {V1} L and {T1} K is changed to {P2} kPa and {V2} L. What is the final temperature?",
        {"P1": KPA, "V1": L, "T1": K, "P2": KPA, "V2": L},
        legit=[("unworded", {"P2": "50", "V2": "8.0"}), ("unworded", {"P2": "80", "V2": "3.0"})]),
    Doc(33, "A gas occupies {V1} L at {P1} atm and {T1} K. What is its volume at {P2} atm and {T2} K?",
        {"V1": L, "P1": ATMS, "T1": K, "P2": ATMS, "T2": K},
        legit=[("unworded", {"P2": "0.500", "T2": "250"})]),
    Doc(34, "P1 = {P1} atm, V1 = {V1} L, T1 = {T1} K, P2 = {P2} atm, T2 = {T2} K. Find the final volume.",
        {"P1": ATMS, "V1": L, "T1": K, "P2": ATMS, "T2": K},
        legit=[("unworded", {"P2": "2.5", "T2": "200"})]),
    Doc(28, "Water has a vapor pressure of {P1} torr at {T1} °C and ΔHvap = {dH} kJ/mol. What is its vapor pressure at "
            "{T2} °C?", {"P1": scaled(TORR), "T1": C, "dH": KJ, "T2": C},
        beyond=lambda i: 3000.0 <= i["P1"] <= 3350.0 and 40e3 <= i["dH"] <= 45e3,
        legit=[("unworded", {"T2": "90"}), ("unworded", {"T2": "110"}), ("unworded", {"T2": "5"})]),
    Doc(193, "What is the vapor pressure of a solution of {m_solute} g of sucrose (C12H22O11) in {m_solvent} g of "
             "water, if pure water has a vapor pressure of {P0} mmHg?", {"m_solute": G, "m_solvent": G,
                                                                         "P0": scaled(MMHG)},
        legit=[("unworded", {"P0": "17.5"}), ("unworded", {"P0": "92.5"})]),
    Doc(13, "By how much does the boiling point of water rise in a {b} mol/kg solution of a nonelectrolyte "
            "(i = {i}, Kb = {K} K·kg/mol)?", {"b": NUM, "i": NUM, "K": NUM}, beyond=lambda i: i["i"] == 1.0,
        legit=[("unworded", {"b": "1.50"})], traps=[("kind", {"i": "2.0"}), ("kind", {"i": "3.0"})]),
    Doc(71, "How far is the freezing point of water lowered in a {b} mol/kg sugar solution (i = {i}, Kf = {K} "
            "K·kg/mol)?", {"b": NUM, "i": NUM, "K": NUM}, beyond=lambda i: i["i"] == 1.0,
        legit=[("unworded", {"b": "2.00"})], traps=[("kind", {"i": "2.0"})]),
    Doc(72, "Find the freezing-point depression of a {b} mol/kg CaCl2 solution with i = {i} and Kf = {K} K·kg/mol.",
        {"b": NUM, "i": NUM, "K": NUM}, beyond=lambda i: i["i"] <= 3.0,
        legit=[("unworded", {"i": "2.7"})], traps=[("kind", {"i": "4.0"})]),
    Doc(159, "What is the osmotic pressure of a {c} M glucose solution (i = {i}) at {T} K?",
        {"c": MOLAR, "i": NUM, "T": K}, beyond=lambda i: i["i"] == 1.0,
        legit=[("unworded", {"c": "0.300"})], traps=[("kind", {"i": "2"})]),
    Doc(160, "Find the osmotic pressure of {c} M NaCl with i = {i} at {T} K.", {"c": MOLAR, "i": NUM, "T": K},
        beyond=lambda i: i["i"] <= 2.0, legit=[("unworded", {"i": "1.9"})], traps=[("kind", {"i": "3"})]),
    Doc(57, "A current of {I} A passes through molten sodium chloride for {t} min. What mass of sodium forms at the "
            "cathode (n = {n})?", {"I": NUM, "t": scaled(60.0), "n": NUM}, beyond=lambda i: i["n"] == 1.0,
        legit=[("unworded", {"t": "90.0"})], traps=[("kind", {"n": "2"}), ("kind", {"n": "3"})]),
    Doc(162, "The mole fraction of O2 in air is {x}. What is its partial pressure at a total pressure of {P_total} "
             "atm?", {"x": NUM, "P_total": ATMS}, beyond=lambda i: 0.20 <= i["x"] <= 0.22,
        legit=[("unworded", {"P_total": "0.750"})], traps=[("kind", {"x": "0.50"}), ("kind", {"x": "0.79"})]),
    Doc(191, "Calculate the energy per mole of photons of {lam} nm ultraviolet light.", {"lam": NM}, output="E_molar",
        beyond=lambda i: 10e-9 <= i["lam"] <= 400e-9,
        legit=[("unworded", {"lam": "185"})], traps=[("kind", {"lam": "650"}), ("kind", {"lam": "1064"})]),
    Doc(182, "What is the pH of {c} M Ba(OH)2, which releases {n_oh} hydroxide ions per formula unit?",
        {"c": MOLAR, "n_oh": INT}, beyond=lambda i: i["n_oh"] == 2,
        legit=[("unworded", {"c": "0.020"})], traps=[("kind", {"n_oh": "3"}), ("kind", {"n_oh": "1"})]),
]


# The documented questions whose contradictions beyond the told rule the reader tells all the same:
# Ba(OH)2 releases two hydroxide ions, and a count stated against it is refused. Every other
# contradiction of a kind (a van 't Hoff factor beyond the named solute's, electrons per ion, air's
# oxygen, a light's region) is one the model's own check variants also write (i = 2 for a
# nonelectrolyte, n = 2 for sodium, O2 in air at 0.30), and these answer as documented: a documented
# question's words with such a value are read as documented too, and its rows expect that answer.
KIND_TOLD = {182}


def documented_rows():
    rows, listed, checks = [], [], []
    for doc in DOCS:
        for item in doc.legit:
            shape, changes = item if isinstance(item, tuple) else (None, item)
            q, texts = doc.variant(changes)
            if shape is None:
                shape = doc_shape(doc)
            assert agrees(doc, texts) and (doc.beyond is None or doc.beyond(doc.inputs(texts))), q
            value = reference(doc.key, doc.inputs(texts))[doc.output]
            rows.append(row(q, doc.key, doc.output, value, SOLVED, f"legit:documented_{shape}"))
        for shape, changes in doc.traps:
            q, texts = doc.variant(changes)
            if shape == "kind":
                assert not doc.beyond(doc.inputs(texts)), q
                if doc.index not in KIND_TOLD:
                    value = reference(doc.key, doc.inputs(texts))[doc.output]
                    rows.append(row(q, doc.key, doc.output, value, SOLVED, "legit:documented_kind"))
                    continue
            else:
                assert not agrees(doc, texts), q
            rows.append(row(q, doc.key, doc.output, None, REFUSED, f"trap:documented_{shape}"))
        for n, check in enumerate(doc.form.get("checks", [])):
            texts = doc.parse(check["q"])
            if texts is None:
                listed.append(("unparsed", doc, n, check["q"], "the check changes a digit that is not a number"))
                continue
            read = doc.inputs(texts)
            for s, v in check["inputs"].items():
                if isinstance(v, float) and read.get(s) is not None and not math.isclose(read[s], v, rel_tol=1e-9):
                    listed.append(("misread", doc, n, check["q"], f"{s} written {texts.get(s)} but checked as {v}"))
            if not agrees(doc, texts):
                listed.append(("rule", doc, n, check["q"], doc.why or "its words"))
                checks.append(row(check["q"], doc.key, doc.output, None, REFUSED, "trap:documented_checks"))
            elif doc.beyond is not None and not doc.beyond(read):
                # The model's own check variants, which answer as documented.
                listed.append(("beyond", doc, n, check["q"], "its words, beyond the told rule"))
                value = reference(doc.key, read)[doc.output]
                checks.append(row(check["q"], doc.key, doc.output, value, SOLVED, "legit:documented_checks_other"))
    # The checks first: a variant written here that is also a check is counted as the check.
    return checks + rows, listed


def doc_shape(doc):
    if doc.texts_agree is eq_texts:
        return "equivalence"
    if doc.index in (23, 24, 61, 62, 74, 75, 76, 90, 91, 95, 100):
        return "phase"
    if doc.index in (85, 86, 79, 80, 39, 50, 51, 103, 218, 217, 137, 46, 101, 157):
        return "sign"
    if doc.index in (212, 210):
        return "unworded"
    return "direction"


def row(q, key, output, value, outcome, group):
    return {"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group}


# ---- the worded part: textbook wordings that are not documented questions

def T_text(celsius_value, unit="°C"):
    """A temperature as a thermometer reads it, with its SI value."""
    if unit == "K":
        return (f"{celsius_value:g} K", float(f"{celsius_value:g}"))
    text = f"{celsius_value:.1f}"
    return (f"{text} °C", float(text) + 273.15)


# (name, specific heat text, its unit text, J/(kg K), lowest and highest temperature (°C) of the
#  one phase the name says)
SUBSTANCES = [
    ("water", "4.184", "J/(g·°C)", 4184.0, 0.0, 100.0),
    ("water", "4.18", "J/(g·K)", 4180.0, 0.0, 100.0),
    ("ice", "2.09", "J/(g·°C)", 2090.0, -273.15, 0.0),
    ("steam", "2.01", "J/(g·°C)", 2010.0, 100.0, 1000.0),
    ("ethanol", "2.44", "J/(g·°C)", 2440.0, -114.1, 78.4),
    ("benzene", "1.74", "J/(g·°C)", 1740.0, 5.5, 80.1),
    ("mercury", "0.140", "J/(g·°C)", 140.0, -38.8, 356.7),
    ("lead", "0.128", "J/(g·°C)", 128.0, -273.15, 327.5),
    ("aluminum", "0.897", "J/(g·°C)", 897.0, -273.15, 660.3),
    ("copper", "0.385", "J/(g·°C)", 385.0, -273.15, 1084.6),
    ("gold", "0.129", "J/(g·°C)", 129.0, -273.15, 1064.2),
]

# (T1, T2) in °C: in one phase of the substance of the same index, and across its transition.
ONE_PHASE = {
    "water": [(20.0, 80.0), (15.0, 95.0), (25.0, 60.0), (5.0, 35.0)],
    "ice": [(-25.0, -5.0), (-40.0, -10.0)],
    "steam": [(110.0, 150.0), (105.0, 200.0)],
    "ethanol": [(20.0, 60.0), (-10.0, 45.0)],
    "benzene": [(10.0, 70.0)],
    "mercury": [(20.0, 200.0)],
    "lead": [(25.0, 300.0)],
    "aluminum": [(25.0, 500.0)],
    "copper": [(25.0, 800.0)],
    "gold": [(25.0, 900.0)],
}
ACROSS = {
    "water": [(20.0, 120.0), (-15.0, 40.0), (25.0, 150.0), (-10.0, 110.0), (60.0, 105.0)],
    "ice": [(-20.0, 15.0), (-5.0, 25.0)],
    "steam": [(150.0, 50.0), (120.0, 90.0)],
    "ethanol": [(20.0, 95.0), (25.0, 120.0)],
    "benzene": [(-10.0, 40.0), (30.0, 95.0)],
    "mercury": [(25.0, 400.0), (-60.0, 20.0)],
    "lead": [(25.0, 400.0)],
    "aluminum": [(25.0, 750.0)],
    "copper": [(25.0, 1200.0)],
    "gold": [(25.0, 1100.0)],
}
MASSES = ["25.0 g", "50.0 g", "75.0 g", "100. g", "125 g", "150. g", "200. g", "250 g", "40.0 g", "1.50 kg"]

HEAT_UP = [
    "How much heat is needed to raise the temperature of {m} of {s} from {T1} to {T2}? The specific heat of {s} is "
    "{c}.",
    "Calculate the heat required to warm {m} of {s} from {T1} to {T2} (specific heat = {c}).",
    "{M} of {s} is heated from {T1} to {T2}. If c = {c}, how much heat is absorbed?",
    "What quantity of heat is absorbed when {m} of {s} (c = {c}) is warmed from {T1} to {T2}?",
    "A {m} sample of {s} at {T1} is heated to {T2}. How much energy is required? (c = {c})",
    "From {T1} to {T2}, how much heat does it take to warm {m} of {s}? Use c = {c}.",
    "If the specific heat of {s} is {c}, how much energy is required to heat {m} of {s} from {T1} to {T2}?",
]
HEAT_DOWN = [
    "How much heat is released when {m} of {s} cools from {T1} to {T2}? (c = {c})",
    "{M} of {s} is cooled from {T1} to {T2}. How much heat is given off if its specific heat is {c}?",
    "Calculate the heat lost by {m} of {s} (c = {c}) as it cools from {T1} to {T2}.",
    "The temperature of {m} of {s} drops from {T1} to {T2}. Given c = {c}, how much heat is released?",
    "From {T1} to {T2}, how much heat does {m} of {s} give off as it cools? c = {c}",
]
# The verb and the asked heat of two directions.
HEAT_CROSSED = [
    ("{M} of {s} cools from {T1} to {T2}. How much heat does it absorb? (c = {c})", -1),
    ("How much heat is absorbed when {m} of {s} cools from {T1} to {T2} (c = {c})?", -1),
    ("How much heat is needed to cool {m} of {s} from {T1} to {T2}? c = {c}", -1),
    ("{M} of {s} is warmed from {T1} to {T2} (c = {c}). How much heat does it release?", +1),
    ("How much heat is given off when {m} of {s} is heated from {T1} to {T2}? c = {c}", +1),
    ("How much heat is released when {m} of {s} (c = {c}) is warmed from {T1} to {T2}?", +1),
]


def mass_si(text):
    number, unit = text.split()
    return float(number) * (1e-3 if unit == "g" else 1.0)


def heat_question(template, m, s, T1, T2, c):
    return template.format(m=m, M=m[:1].upper() + m[1:], s=s, T1=T1[0], T2=T2[0], c=c)


def worded_heat_rows():
    rows = []
    count = 0
    for name, c_text, c_unit, c_si, lo, hi in SUBSTANCES:
        c = f"{c_text} {c_unit}"
        for n, (t1, t2) in enumerate(ONE_PHASE[name]):
            for sense, templates in ((+1, HEAT_UP), (-1, HEAT_DOWN)):
                a, b = (t1, t2) if sense > 0 else (t2, t1)
                unit = "K" if (count % 7 == 3 and name not in ("ice",)) else "°C"
                T1 = T_text(a + 273.15 if unit == "K" else a, unit)
                T2 = T_text(b + 273.15 if unit == "K" else b, unit)
                m = MASSES[count % len(MASSES)]
                template = templates[count % len(templates)]
                count += 1
                q = heat_question(template, m, name, T1, T2, c)
                inputs = {"m": mass_si(m), "c": c_si, "T1": T1[1], "T2": T2[1]}
                rows.append(row(q, "calorimetry_heat", "q", reference("calorimetry_heat", inputs)["q"], SOLVED,
                                "legit:worded_heat_phase"))
                # The same wording with the temperatures the other way: the verb's direction contradicted.
                if n == 0:
                    q = heat_question(template, m, name, T2, T1, c)
                    rows.append(row(q, "calorimetry_heat", "q", None, REFUSED, "trap:worded_heat_direction"))
        for n, (t1, t2) in enumerate(ACROSS[name]):
            sense = 1 if t2 > t1 else -1
            templates = HEAT_UP if sense > 0 else HEAT_DOWN
            for k in range(2):
                template = templates[(count + 3 * k) % len(templates)]
                m = MASSES[(count + k) % len(MASSES)]
                count += 1
                q = heat_question(template, m, name, T_text(t1), T_text(t2), c)
                rows.append(row(q, "calorimetry_heat", "q", None, REFUSED, "trap:worded_heat_phase"))
    # The verb against the asked heat, and (legit) the asked heat in the verb's direction.
    pairs = [("water", "4.184 J/(g·°C)", 4184.0, 80.0, 20.0), ("water", "4.18 J/(g·K)", 4180.0, 65.0, 25.0),
             ("ethanol", "2.44 J/(g·°C)", 2440.0, 60.0, 15.0), ("aluminum", "0.897 J/(g·°C)", 897.0, 150.0, 30.0),
             ("copper", "0.385 J/(g·°C)", 385.0, 250.0, 40.0), ("iron", "0.449 J/(g·°C)", 449.0, 400.0, 25.0)]
    for j, (name, c, c_si, hot, cold) in enumerate(pairs):
        m = MASSES[j % len(MASSES)]
        for template, verb in HEAT_CROSSED:
            a, b = (hot, cold) if verb < 0 else (cold, hot)
            q = heat_question(template, m, name, T_text(a), T_text(b), c)
            rows.append(row(q, "calorimetry_heat", "q", None, REFUSED, "trap:worded_heat_direction"))
        for template in (HEAT_UP[(j + 2) % len(HEAT_UP)], HEAT_DOWN[(j + 1) % len(HEAT_DOWN)]):
            a, b = (cold, hot) if template in HEAT_UP else (hot, cold)
            T1, T2 = T_text(a), T_text(b)
            q = heat_question(template, m, name, T1, T2, c)
            inputs = {"m": mass_si(m), "c": c_si, "T1": T1[1], "T2": T2[1]}
            rows.append(row(q, "calorimetry_heat", "q", reference("calorimetry_heat", inputs)["q"], SOLVED,
                            "legit:worded_heat_direction"))
    return rows


# ---- gas laws with a direction verb

def p_atm(x):
    return (f"{x} atm", float(x) * ATM)


def p_kpa(x):
    return (f"{x} kPa", float(x) * 1e3)


def p_torr(x):
    return (f"{x} torr", float(x) * TORR)


def v_l(x):
    return (f"{x} L", float(x) * 1e-3)


def v_ml(x):
    return (f"{x} mL", float(x) * 1e-6)


def t_k(x):
    return (f"{x} K", float(x))


def t_c(x):
    return (f"{x} °C", float(x) + 273.15)


# (template, the sign the words give V2 - V1)
BOYLE_P = [
    ("A gas occupies {V1} at {P1}. What is its pressure when it is compressed to {V2} at constant temperature?", -1),
    ("At constant temperature, {V1} of a gas at {P1} is compressed to {V2}. Find the new pressure.", -1),
    ("What will the pressure be if {V1} of gas at {P1} is compressed to a volume of {V2} (constant temperature)?", -1),
    ("A {V1} sample of gas at {P1} expands at constant temperature to {V2}. What is the final pressure?", +1),
    ("A piston compresses {V1} of air at {P1} to {V2} without changing its temperature. What is the new pressure?", -1),
    ("The gas in a cylinder expands from {V1} to {V2} at constant temperature. If the initial pressure was {P1}, "
     "what is the final pressure?", +1),
    ("The volume of a gas at {P1} is decreased from {V1} to {V2} at constant temperature. What is the final "
     "pressure?", -1),
    ("The volume of a gas is increased from {V1} to {V2} at constant temperature. If the gas starts at {P1}, what is "
     "its new pressure?", +1),
    ("If {V1} of helium at {P1} is allowed to expand to {V2} at constant temperature, what is its final pressure?",
     +1),
]
# (template, the sign the words give P2 - P1)
BOYLE_V = [
    ("A gas occupies {V1} at {P1}. What volume does it occupy if the pressure is increased to {P2} at constant "
     "temperature?", +1),
    ("{V1} of gas at {P1} is compressed until the pressure reaches {P2}. What is the new volume at constant "
     "temperature?", +1),
    ("If the pressure on {V1} of a gas is reduced from {P1} to {P2} at constant temperature, what is the new "
     "volume?", -1),
    ("At constant temperature the pressure on a gas is lowered from {P1} to {P2}. If its volume was {V1}, what is "
     "its volume now?", -1),
    ("A balloon holding {V1} at {P1} rises until the pressure falls to {P2}. What is its volume at the same "
     "temperature?", -1),
    ("The pressure on {V1} of oxygen is raised from {P1} to {P2} at constant temperature. Find the final volume.",
     +1),
]
CHARLES = [
    ("A gas occupies {V1} at {T1}. What volume will it occupy when heated to {T2} at constant pressure?", +1),
    ("At constant pressure, {V1} of gas at {T1} is cooled to {T2}. What is its new volume?", -1),
    ("A balloon with a volume of {V1} at {T1} is warmed to {T2}. What is its new volume if the pressure is "
     "constant?", +1),
    ("The temperature of {V1} of a gas is raised from {T1} to {T2} at constant pressure. Find the final volume.", +1),
    ("The temperature of {V1} of a gas is lowered from {T1} to {T2} at constant pressure. Find the final volume.", -1),
    ("If a gas at {T1} occupying {V1} is heated at constant pressure until its temperature reaches {T2}, what is its "
     "volume?", +1),
    ("A balloon filled to {V1} at {T1} is put in a freezer and cools to {T2}. What is its volume at constant "
     "pressure?", -1),
]
GAY_LUSSAC = [
    ("A rigid container holds gas at {P1} and {T1}. What is the pressure when it is heated to {T2}?", +1),
    ("A sealed tank of gas at {P1} is cooled from {T1} to {T2}. What is the final pressure?", -1),
    ("The temperature of a gas in a closed rigid vessel is raised from {T1} to {T2}. If the initial pressure is "
     "{P1}, what is the final pressure?", +1),
    ("An aerosol can at {P1} and {T1} is heated to {T2}. What is the pressure inside the can?", +1),
    ("At constant volume, a gas at {P1} is warmed from {T1} to {T2}. Find its new pressure.", +1),
    ("A gas cylinder at {T1} has a pressure of {P1}. What will the pressure be if the cylinder is cooled to {T2}?",
     -1),
    ("The temperature of a sealed flask of gas at {P1} is lowered from {T1} to {T2}. What is the new pressure?", -1),
]
COMBINED = [
    ("A gas at {P1}, {V1} and {T1} is compressed to {V2} and heated to {T2}. What is its final pressure?", -1, +1),
    ("{V1} of gas at {P1} and {T1} expands to {V2} while it is cooled to {T2}. What is the final pressure?", +1, -1),
    ("A sample of gas is heated from {T1} to {T2} and compressed from {V1} to {V2}. If it starts at {P1}, what is "
     "its final pressure?", -1, +1),
]

VOLUME_PAIRS = [("5.00", "2.00"), ("10.0", "4.00"), ("2.50", "1.00"), ("6.0", "1.5"), ("3.00", "1.25"),
                ("12.5", "5.00"), ("4.0", "2.0"), ("750", "250")]
PRESSURE_PAIRS = [(p_atm, "1.00", "2.50"), (p_kpa, "100.", "250"), (p_torr, "760", "1520"), (p_atm, "0.850", "1.70"),
                  (p_kpa, "95.0", "150"), (p_atm, "2.00", "3.00")]
TEMP_PAIRS = [(t_k, "300", "450"), (t_c, "25", "100"), (t_c, "20.0", "80.0"), (t_k, "273", "373"),
              (t_c, "0", "50"), (t_k, "250", "350"), (t_c, "15", "45")]


def ordered(pair, sign):
    """The pair in the order the words say: increasing for +1, decreasing for -1."""
    a, b = pair
    return (a, b) if sign > 0 else (b, a)


def worded_gas_rows():
    rows = []
    for n, (template, sign) in enumerate(BOYLE_P):
        for k in range(3):
            vp = VOLUME_PAIRS[(n + 3 * k) % len(VOLUME_PAIRS)]
            unit = v_ml if vp[0] == "750" else v_l
            conv, p1, _ = PRESSURE_PAIRS[(n + k) % len(PRESSURE_PAIRS)]
            small, large = (vp[1], vp[0])
            P1 = conv(p1)
            for words_agree in (True, False):
                s = sign if words_agree else -sign
                a, b = ordered((small, large), s)
                V1, V2 = unit(a), unit(b)
                q = template.format(V1=V1[0], V2=V2[0], P1=P1[0])
                if words_agree:
                    value = reference("boyle_final_pressure", {"P1": P1[1], "V1": V1[1], "V2": V2[1]})["P2"]
                    rows.append(row(q, "boyle_final_pressure", "P2", value, SOLVED, "legit:worded_gas_direction"))
                else:
                    rows.append(row(q, "boyle_final_pressure", "P2", None, REFUSED, "trap:worded_gas_direction"))
    for n, (template, sign) in enumerate(BOYLE_V):
        for k in range(3):
            conv, lo, hi = PRESSURE_PAIRS[(n + 2 * k) % len(PRESSURE_PAIRS)]
            V1 = v_l(VOLUME_PAIRS[(n + k) % len(VOLUME_PAIRS)][0]) if n % 4 else v_ml("500.")
            for words_agree in (True, False):
                a, b = ordered((lo, hi), sign if words_agree else -sign)
                P1, P2 = conv(a), conv(b)
                q = template.format(V1=V1[0], P1=P1[0], P2=P2[0])
                if words_agree:
                    value = reference("boyle_final_volume", {"P1": P1[1], "V1": V1[1], "P2": P2[1]})["V2"]
                    rows.append(row(q, "boyle_final_volume", "V2", value, SOLVED, "legit:worded_gas_direction"))
                else:
                    rows.append(row(q, "boyle_final_volume", "V2", None, REFUSED, "trap:worded_gas_direction"))
    for n, (template, sign) in enumerate(CHARLES):
        for k in range(3):
            conv, lo, hi = TEMP_PAIRS[(n + 2 * k) % len(TEMP_PAIRS)]
            V1 = v_l(["2.50", "1.00", "4.0", "750"][(n + k) % 4]) if (n + k) % 4 != 3 else v_ml("750")
            for words_agree in (True, False):
                a, b = ordered((lo, hi), sign if words_agree else -sign)
                T1, T2 = conv(a), conv(b)
                q = template.format(V1=V1[0], T1=T1[0], T2=T2[0])
                if words_agree:
                    value = reference("charles_final_volume", {"V1": V1[1], "T1": T1[1], "T2": T2[1]})["V2"]
                    rows.append(row(q, "charles_final_volume", "V2", value, SOLVED, "legit:worded_gas_direction"))
                else:
                    rows.append(row(q, "charles_final_volume", "V2", None, REFUSED, "trap:worded_gas_direction"))
    for n, (template, sign) in enumerate(GAY_LUSSAC):
        for k in range(3):
            conv, lo, hi = TEMP_PAIRS[(n + 3 * k) % len(TEMP_PAIRS)]
            pconv, p1, _ = PRESSURE_PAIRS[(n + k) % len(PRESSURE_PAIRS)]
            P1 = pconv(p1)
            for words_agree in (True, False):
                a, b = ordered((lo, hi), sign if words_agree else -sign)
                T1, T2 = conv(a), conv(b)
                q = template.format(P1=P1[0], T1=T1[0], T2=T2[0])
                if words_agree:
                    value = reference("gay_lussac_final_pressure", {"P1": P1[1], "T1": T1[1], "T2": T2[1]})["P2"]
                    rows.append(row(q, "gay_lussac_final_pressure", "P2", value, SOLVED, "legit:worded_gas_direction"))
                else:
                    rows.append(row(q, "gay_lussac_final_pressure", "P2", None, REFUSED, "trap:worded_gas_direction"))
    for n, (template, vsign, tsign) in enumerate(COMBINED):
        for k in range(2):
            vp = VOLUME_PAIRS[(n + k) % len(VOLUME_PAIRS)][:2]
            conv, lo, hi = TEMP_PAIRS[(n + 2 * k) % len(TEMP_PAIRS)]
            P1 = p_atm(["1.00", "1.50", "0.950"][(n + k) % 3])
            for flip_v, flip_t in ((False, False), (True, False), (False, True)):
                va, vb = ordered((vp[1], vp[0]), -vsign if flip_v else vsign)
                ta, tb = ordered((lo, hi), -tsign if flip_t else tsign)
                V1, V2, T1, T2 = v_l(va), v_l(vb), conv(ta), conv(tb)
                q = template.format(P1=P1[0], V1=V1[0], V2=V2[0], T1=T1[0], T2=T2[0])
                if not (flip_v or flip_t):
                    value = reference("combined_gas_final_pressure", {"P1": P1[1], "V1": V1[1], "T1": T1[1],
                                                                      "V2": V2[1], "T2": T2[1]})["P2"]
                    rows.append(row(q, "combined_gas_final_pressure", "P2", value, SOLVED,
                                    "legit:worded_gas_direction"))
                else:
                    rows.append(row(q, "combined_gas_final_pressure", "P2", None, REFUSED,
                                    "trap:worded_gas_direction"))
    return rows


# ---- dilution, first-order decay, emission

DILUTE_C = [
    "{V1} of {c1} {s} is diluted to {V2}. What is the concentration of the diluted solution?",
    "Water is added to {V1} of a {c1} {s} solution until the volume is {V2}. What is the new molarity?",
    "If {V1} of {c1} {s} is diluted with water to a final volume of {V2}, what is the final concentration?",
    "What is the molarity of the solution made by diluting {V1} of {c1} {s} to {V2}?",
    "A chemist dilutes {V1} of a {c1} stock solution of {s} to {V2}. Find the new concentration.",
    "What is the final concentration when {V1} of {c1} {s} is diluted to a total volume of {V2}?",
]
DILUTE_V = [
    "What volume of {c1} {s} is needed to prepare {V2} of {c2} {s} by dilution?",
    "How many mL of a {c1} stock solution must be diluted to make {V2} of {c2} solution?",
    "A {c1} stock solution of {s} is diluted to prepare {V2} of a {c2} solution. What volume of stock is needed?",
    "To make {V2} of {c2} {s}, what volume of {c1} {s} must be diluted with water?",
    "{V2} of {c2} {s} is to be prepared by diluting a {c1} stock solution. What volume of the stock is required?",
]
DILUTE_SOLUTES = ["HCl", "NaOH", "H2SO4", "HNO3", "NaCl", "KNO3", "CuSO4", "acetic acid"]
DILUTE_VOLUMES = [(v_ml, "25.0", "250."), (v_ml, "10.0", "100.0"), (v_ml, "50.0", "500."), (v_l, "0.250", "1.00"),
                  (v_ml, "5.00", "200."), (v_ml, "20.0", "150.")]
DILUTE_CONCS = [("6.00 M", 6000.0, "0.500 M", 500.0), ("12.0 M", 12000.0, "1.00 M", 1000.0),
                ("2.50 mol/L", 2500.0, "0.400 mol/L", 400.0), ("1.00 M", 1000.0, "0.150 M", 150.0),
                ("18.0 M", 18000.0, "3.00 M", 3000.0), ("0.500 M", 500.0, "0.100 M", 100.0)]

DECAY = [
    "How long does it take for the concentration of a reactant to decrease from {A0} to {A} in a first-order reaction "
    "with k = {k}?",
    "A first-order reaction has k = {k}. How much time is needed for [A] to drop from {A0} to {A}?",
    "The concentration of A falls from {A0} to {A} in a first-order reaction (k = {k}). How long does this take?",
    "In a first-order decomposition with a rate constant of {k}, how long does it take for the reactant to go down "
    "from {A0} to {A}?",
]
DECAY_VALUES = [("0.800 M", 800.0, "0.200 M", 200.0, "0.025 s^-1", 0.025),
                ("1.50 M", 1500.0, "0.350 M", 350.0, "3.5e-3 s^-1", 3.5e-3),
                ("0.100 mol/L", 100.0, "0.0125 mol/L", 12.5, "0.040 s^-1", 0.040)]

EMIT = [
    "What is the wavelength of light emitted when an electron in a hydrogen atom falls from n = {a} to n = {b}?",
    "An electron in a hydrogen atom drops from the n = {a} level to the n = {b} level. What wavelength is emitted?",
    "Calculate the wavelength of the photon emitted when a hydrogen electron relaxes from n = {a} to n = {b}.",
    "A hydrogen atom emits a photon as its electron falls from n = {a} to n = {b}. What is the wavelength of the "
    "photon?",
]
ABSORB = [
    "What wavelength of light must a hydrogen atom absorb to excite its electron from n = {a} to n = {b}?",
    "A hydrogen atom absorbs a photon that raises its electron from n = {a} to n = {b}. What is the wavelength of "
    "the photon?",
]
LEVELS = [(3, 2), (4, 2), (2, 1), (5, 3), (6, 2)]


def worded_change_rows():
    rows = []
    for n, template in enumerate(DILUTE_C):
        for k in range(3):
            conv, small, large = DILUTE_VOLUMES[(n + k) % len(DILUTE_VOLUMES)]
            c1_text, c1 = DILUTE_CONCS[(n + 2 * k) % len(DILUTE_CONCS)][:2]
            s = DILUTE_SOLUTES[(n + k) % len(DILUTE_SOLUTES)]
            V1, V2 = conv(small), conv(large)
            q = template.format(V1=V1[0], V2=V2[0], c1=c1_text, s=s)
            value = reference("dilution_final_concentration", {"c1": c1, "V1": V1[1], "V2": V2[1]})["c2"]
            rows.append(row(q, "dilution_final_concentration", "c2", value, SOLVED, "legit:worded_dilution"))
            q = template.format(V1=V2[0], V2=V1[0], c1=c1_text, s=s)
            rows.append(row(q, "dilution_final_concentration", "c2", None, REFUSED, "trap:worded_dilution"))
    for n, template in enumerate(DILUTE_V):
        for k in range(3):
            c1_text, c1, c2_text, c2 = DILUTE_CONCS[(n + k) % len(DILUTE_CONCS)]
            conv, _, large = DILUTE_VOLUMES[(n + 2 * k) % len(DILUTE_VOLUMES)]
            s = DILUTE_SOLUTES[(n + 3 * k) % len(DILUTE_SOLUTES)]
            V2 = conv(large)
            q = template.format(c1=c1_text, c2=c2_text, V2=V2[0], s=s)
            value = reference("dilution_volume", {"c1": c1, "c2": c2, "V2": V2[1]})["V1"]
            rows.append(row(q, "dilution_volume", "V1", value, SOLVED, "legit:worded_dilution"))
            q = template.format(c1=c2_text, c2=c1_text, V2=V2[0], s=s)
            rows.append(row(q, "dilution_volume", "V1", None, REFUSED, "trap:worded_dilution"))
    for n, template in enumerate(DECAY):
        for a0_text, a0, a_text, a, k_text, k in DECAY_VALUES:
            q = template.format(A0=a0_text, A=a_text, k=k_text)
            value = reference("first_order_time", {"A0": a0, "A": a, "k": k})["t"]
            rows.append(row(q, "first_order_time", "t", value, SOLVED, "legit:worded_decay"))
            q = template.format(A0=a_text, A=a0_text, k=k_text)
            rows.append(row(q, "first_order_time", "t", None, REFUSED, "trap:worded_decay"))
    for templates, emits in ((EMIT, True), (ABSORB, False)):
        for n, template in enumerate(templates):
            for upper, lower in LEVELS[n % 2::2] if emits else LEVELS:
                a, b = (upper, lower) if emits else (lower, upper)
                q = template.format(a=a, b=b)
                value = reference("hydrogen_transition_wavelength", {"n_upper": upper, "n_lower": lower})["lam"]
                rows.append(row(q, "hydrogen_transition_wavelength", "lam", value, SOLVED, "legit:worded_emission"))
                q = template.format(a=b, b=a)
                rows.append(row(q, "hydrogen_transition_wavelength", "lam", None, REFUSED, "trap:worded_emission"))
    return rows


# ---- titrations at the equivalence and half-equivalence points

EQUIVALENCE = [
    "What is the pH at the equivalence point when {Va} of {ca} {acid} (Ka = {Ka}) is titrated with {Vb} of {cb} "
    "{base}?",
    "{Va} of {ca} {acid} (Ka = {Ka}) is titrated with {cb} {base}. What is the pH at the equivalence point, when {Vb} "
    "of base has been added?",
    "Calculate the pH at the equivalence point of the titration of {Va} of {ca} {acid} (Ka = {Ka}) with {cb} {base}, "
    "which is reached after {Vb} of base is added.",
    "At the equivalence point, {Vb} of {cb} {base} has been added to {Va} of {ca} {acid} (Ka = {Ka}). What is the "
    "pH?",
    "The equivalence point of the titration of {Va} of {ca} {acid} (Ka = {Ka}) with {cb} {base} is reached when {Vb} "
    "of base has been added. Find the pH at this point.",
]
EQUIVALENCE_STRONG = [
    "In the titration of {Va} of {ca} {acid} with {cb} {base}, the equivalence point is reached after {Vb} of {base}. "
    "What is the pH at the equivalence point?",
    "What is the pH at the equivalence point when {Va} of {ca} {acid} is titrated with {Vb} of {cb} {base}?",
    "At the equivalence point, {Vb} of {cb} {base} has been added to {Va} of {ca} {acid}. What is the pH?",
]
HALF = [
    "What is the pH at the half-equivalence point when {Va} of {ca} {acid} (Ka = {Ka}) is titrated with {cb} {base} "
    "and {Vb} of base has been added?",
    "{Va} of {ca} {acid} (Ka = {Ka}) is titrated with {cb} {base}. What is the pH halfway to the equivalence point, "
    "after {Vb} of base has been added?",
    "After {Vb} of {cb} {base} is added to {Va} of {ca} {acid} (Ka = {Ka}), the titration is halfway to the "
    "equivalence point. What is the pH?",
    "Halfway to the equivalence point of the titration of {Va} of {ca} {acid} (Ka = {Ka}) with {cb} {base}, {Vb} of "
    "base has been added. Find the pH.",
    "Find the pH at the half-equivalence point of the titration of {Va} of {ca} {acid} (Ka = {Ka}) with {cb} {base}, "
    "reached after {Vb} of base.",
]
WEAK_ACIDS = [("acetic acid", "1.8e-5"), ("HF", "6.8e-4"), ("formic acid", "1.8e-4"), ("HNO2", "4.5e-4"),
              ("benzoic acid", "6.3e-5"), ("HCN", "4.9e-10")]
STRONG = [("HCl", "NaOH"), ("HNO3", "KOH"), ("HBr", "NaOH")]
BASES = ["NaOH", "KOH", "NaOH"]
# (Va mL, ca M, cb M): equivalence volumes of base Va*ca/cb written exactly.
AMOUNTS = [("25.0", "0.100", "0.100"), ("50.0", "0.100", "0.200"), ("20.0", "0.150", "0.100"),
           ("40.0", "0.120", "0.160"), ("30.0", "0.200", "0.150"), ("10.0", "0.250", "0.100")]


def ml_text(x):
    return f"{x:.1f}" if x >= 1 else f"{x:.2f}"


def titration_inputs(Va, ca, Vb, cb):
    return {"c_a": float(ca) * 1e3, "V_a": float(Va) * 1e-6, "c_b": float(cb) * 1e3, "V_b": float(Vb) * 1e-6}


def worded_equivalence_rows():
    rows = []
    tw, ts = "titration_ph_weak_acid_strong_base", "titration_ph_strong_acid_strong_base"
    for n, template in enumerate(EQUIVALENCE + HALF):
        half = template in HALF
        for k in range(3):
            Va, ca, cb = AMOUNTS[(n + k) % len(AMOUNTS)]
            acid, Ka = WEAK_ACIDS[(n + 2 * k) % len(WEAK_ACIDS)]
            base = BASES[(n + k) % len(BASES)]
            v_eq = float(Va) * float(ca) / float(cb)
            v_right = v_eq / 2 if half else v_eq
            wrong = [v_eq if half else v_eq / 2, v_right * 1.25, v_right * 0.8][k]
            fill = dict(Va=f"{Va} mL", ca=f"{ca} M", acid=acid, Ka=Ka, cb=f"{cb} M", base=base)
            q = template.format(Vb=f"{ml_text(v_right)} mL", **fill)
            inputs = dict(titration_inputs(Va, ca, ml_text(v_right), cb), Ka=float(Ka))
            rows.append(row(q, tw, "pH", reference(tw, inputs)["pH"], SOLVED, "legit:worded_equivalence"))
            q = template.format(Vb=f"{ml_text(wrong)} mL", **fill)
            rows.append(row(q, tw, "pH", None, REFUSED, "trap:worded_equivalence"))
    for n, template in enumerate(EQUIVALENCE_STRONG):
        for k in range(3):
            Va, ca, cb = AMOUNTS[(n + 2 * k + 1) % len(AMOUNTS)]
            acid, base = STRONG[(n + k) % len(STRONG)]
            v_eq = float(Va) * float(ca) / float(cb)
            wrong = [v_eq / 2, v_eq * 1.5, v_eq + 2.0][k]
            fill = dict(Va=f"{Va} mL", ca=f"{ca} M", acid=acid, cb=f"{cb} M", base=base)
            q = template.format(Vb=f"{ml_text(v_eq)} mL", **fill)
            rows.append(row(q, ts, "pH", reference(ts, titration_inputs(Va, ca, ml_text(v_eq), cb))["pH"], SOLVED,
                            "legit:worded_equivalence"))
            q = template.format(Vb=f"{ml_text(wrong)} mL", **fill)
            rows.append(row(q, ts, "pH", None, REFUSED, "trap:worded_equivalence"))
    # Near misses: amounts a few percent apart, beyond the rounding of three-digit values.
    for n, (Va, ca, cb, vb) in enumerate([("25.0", "0.100", "0.100", "25.8"), ("20.0", "0.150", "0.100", "29.0"),
                                          ("50.0", "0.100", "0.200", "24.2"), ("40.0", "0.120", "0.160", "31.0")]):
        acid, Ka = WEAK_ACIDS[n % len(WEAK_ACIDS)]
        template = EQUIVALENCE[n % len(EQUIVALENCE)]
        q = template.format(Va=f"{Va} mL", ca=f"{ca} M", acid=acid, Ka=Ka, cb=f"{cb} M", base="NaOH",
                            Vb=f"{vb} mL")
        rows.append(row(q, tw, "pH", None, REFUSED, "trap:worded_equivalence"))
    return rows


# ---- signs

GIBBS = [
    "Calculate ΔG at {T} for a reaction with ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K).",
    "A reaction has ΔH° = {dH} kJ/mol and ΔS° = {dS} J/(mol·K). What is ΔG° at {T}?",
    "What is ΔG at {T} if ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K)?",
    "At {T}, a reaction has ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K). Find ΔG.",
    "Given ΔS = {dS} J/(mol·K) and ΔH = {dH} kJ/mol, calculate the Gibbs free energy change at {T}.",
]
GIBBS_VALUES = [("-92.2", "-198.7", ("298 K", 298.0)), ("178", "161", ("1000 K", 1000.0)),
                ("-41.2", "-42.0", ("25 °C", 298.15)), ("131.3", "133.6", ("500 K", 500.0))]
GARBLE = ["~{x}", "-,{x}", "~-{x}", "\u2212,{x}", "- ,{x}"]
SIGNED = [("exothermic", -1), ("endothermic", +1)]
SIGN_WORDED = [
    "For an {word} reaction with ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K), what is ΔG at {T}?",
    "An {word} reaction has ΔH° = {dH} kJ/mol and ΔS° = {dS} J/(mol·K). Calculate ΔG° at {T}.",
    "The reaction is {word}, with ΔH = {dH} kJ/mol; ΔS = {dS} J/(mol·K). What is ΔG at {T}?",
]
BURN = [
    ("How much heat is released by burning {m} of {fuel} (ΔH = {dH} kJ/mol)?", "heat_from_reaction_mass"),
    ("The combustion of {fuel} releases heat: ΔH = {dH} kJ/mol. How much heat is released when {m} burns?",
     "heat_from_reaction_mass"),
    ("When {m} of {fuel} burns with ΔH = {dH} kJ/mol, how much heat is given off?", "heat_from_reaction_mass"),
]
FUELS = [("CH4", "methane", "-890"), ("C3H8", "propane", "-2220"), ("C2H5OH", "ethanol", "-1367"),
         ("C8H18", "octane", "-5471")]
CROSSOVER = [
    ("Above what temperature is a reaction with ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K) spontaneous?", +1),
    ("A reaction has ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K). Above what temperature does it become spontaneous?",
     +1),
    ("Below what temperature is a reaction with ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K) spontaneous?", -1),
    ("For ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K), below what temperature is the reaction spontaneous?", -1),
]
OTHER_SIGNS = [
    ("k_from_delta_g", "K", "ΔG° = {x} kJ/mol at 298 K. What is the equilibrium constant?", "-33.0",
     lambda v: {"dG": v * 1e3, "T": 298.0}),
    ("k_from_delta_g", "K", "Find K at 298 K for a reaction whose standard Gibbs energy change is {x} kJ/mol.", "-12.5",
     lambda v: {"dG": v * 1e3, "T": 298.0}),
    ("delta_g_from_cell_potential", "dG", "A cell with n = 2 has a standard potential E° = {x} V. Find ΔG°.", "1.10",
     lambda v: {"E": v, "n": 2.0}),
    ("vant_hoff_k2", "K2", "K = 0.50 at 400 K and ΔH° = {x} kJ/mol. Find K at 500 K.", "-92.0",
     lambda v: {"K1": 0.50, "T1": 400.0, "T2": 500.0, "dH": v * 1e3}),
    ("delta_g_nonstandard", "dG", "At 298 K, ΔG° = {x} kJ/mol and Q = 100. What is ΔG?", "-33.0",
     lambda v: {"dG0": v * 1e3, "T": 298.0, "Q": 100.0}),
    ("nernst_potential", "E", "What is the cell potential at 298 K if E° = {x} V, n = 2 and Q = 0.010?", "1.10",
     lambda v: {"E0": v, "n": 2.0, "Q": 0.010, "T": 298.0}),
]


def garble(text, n):
    return GARBLE[n % len(GARBLE)].format(x=text.lstrip("-"))


def worded_sign_rows():
    rows = []
    for n, template in enumerate(GIBBS):
        for k, (dH, dS, T) in enumerate(GIBBS_VALUES):
            inputs = {"dH": float(dH) * 1e3, "dS": float(dS), "T": T[1]}
            shown_dH = dH.replace("-", "\u2212") if (n + k) % 3 == 0 else dH
            q = template.format(dH=shown_dH, dS=dS, T=T[0])
            rows.append(row(q, "gibbs_free_energy", "dG", reference("gibbs_free_energy", inputs)["dG"], SOLVED,
                            "legit:worded_sign"))
            if (n + k) % 2 == 0:
                q = template.format(dH=garble(dH, n + k), dS=dS, T=T[0])
            else:
                q = template.format(dH=dH, dS=garble(dS, n + k), T=T[0])
            rows.append(row(q, "gibbs_free_energy", "dG", None, REFUSED, "trap:worded_sign"))
    for n, template in enumerate(SIGN_WORDED):
        for word, sign in SIGNED:
            for dH, dS, T in (("92.2", "198.7", ("298 K", 298.0)), ("45.0", "120", ("350 K", 350.0))):
                right = dH if sign > 0 else "-" + dH
                wrong = "-" + dH if sign > 0 else dH
                inputs = {"dH": float(right) * 1e3, "dS": float(dS), "T": T[1]}
                q = template.format(word=word, dH=right, dS=dS, T=T[0])
                rows.append(row(q, "gibbs_free_energy", "dG", reference("gibbs_free_energy", inputs)["dG"], SOLVED,
                                "legit:worded_sign"))
                q = template.format(word=word, dH=wrong, dS=dS, T=T[0])
                rows.append(row(q, "gibbs_free_energy", "dG", None, REFUSED, "trap:worded_sign"))
    for n, (template, key) in enumerate(BURN):
        for k, (formula, name, dH) in enumerate(FUELS):
            m = ["10.0 g", "25.0 g", "50.0 g", "1.00 kg"][(n + k) % 4]
            fuel = formula if (n + k) % 2 else f"{name} ({formula})"
            inputs = {"formula": formula, "m": mass_si(m), "dH": float(dH) * 1e3}
            q = template.format(m=m, fuel=fuel, dH=dH)
            rows.append(row(q, key, "q", reference(key, inputs)["q"], SOLVED, "legit:worded_sign"))
            q = template.format(m=m, fuel=fuel, dH=dH.lstrip("-"))
            rows.append(row(q, key, "q", None, REFUSED, "trap:worded_sign"))
            q = template.format(m=m, fuel=fuel, dH=garble(dH, n + k))
            rows.append(row(q, key, "q", None, REFUSED, "trap:worded_sign"))
    for n, (template, sign) in enumerate(CROSSOVER):
        for dH, dS in (("178", "161"), ("44.0", "118.9"), ("92.2", "198.7")):
            right = (dH, dS) if sign > 0 else ("-" + dH, "-" + dS)
            inputs = {"dH": float(right[0]) * 1e3, "dS": float(right[1])}
            q = template.format(dH=right[0], dS=right[1])
            rows.append(row(q, "crossover_temperature", "T", reference("crossover_temperature", inputs)["T"], SOLVED,
                            "legit:worded_sign"))
            for wrong in (("-" + dH, "-" + dS) if sign > 0 else (dH, dS), ("-" + dH, dS), (dH, "-" + dS)):
                q = template.format(dH=wrong[0], dS=wrong[1])
                rows.append(row(q, "crossover_temperature", "T", None, REFUSED, "trap:worded_sign"))
    for n, (key, output, template, x, inputs_of) in enumerate(OTHER_SIGNS):
        shown = x.replace("-", "\u2212") if x.startswith("-") else "+" + x
        rows.append(row(template.format(x=shown), key, output, reference(key, inputs_of(float(x)))[output], SOLVED,
                        "legit:worded_sign"))
        for k in range(3):
            rows.append(row(template.format(x=garble(x, n + k)), key, output, None, REFUSED, "trap:worded_sign"))
    return rows


def main():
    documented, listed = documented_rows()
    worded = worded_heat_rows() + worded_gas_rows() + worded_change_rows() + worded_equivalence_rows() + \
        worded_sign_rows()
    for r in worded:
        r["q"] = fix_articles(r["q"])
    rows = documented + worded
    for r in rows:
        assert r["value"] is None or math.isfinite(r["value"]), r
    write_table(os.path.join(HERE, "reader_contradicted_forms.jsonl"), rows)
    print("documented check variants that their words contradict, or that are written otherwise than read:")
    for kind, doc, n, q, why in listed:
        print(f"  [{kind}] form {doc.index} ({doc.key}) check {n + 1}: {q}  -- {why}")


if __name__ == "__main__":
    main()
