"""Writes routed_pages.jsonl: questions typed into the window's ask box, each with the capability page
it should open and the value a user should reach on it, for trying the pages a question opens (its
own page, the readings a page offers and the links of the "Not read" card) the way a user does.

The questions are written from textbook wordings, several orders of their parts each, in families:
  - generic weak acids and bases (HA, HX, HY, HZ, HBz, acid HQ, BH+, B, BOH) with Ka or Kb, asked for
    pH, pOH, [H3O+], [OH-] or percent ionization, and a constant of one acid beside another acid;
  - lone salts of a weak acid or a weak base, with and without a constant;
  - samples and containers with their parts (seawater and its salt, a flask and the water in it, brass
    and its zinc, a flask weighed empty and filled with a gas);
  - processes the capability does not take (mixing then diluting, a second addition, water heated past
    its boiling point, a pressure raised after a change, a vapour pressure beside an osmotic pressure,
    a dilution's final volume);
  - questions no capability answers, in every field, and questions of one field written with words of
    another;
  - text as pasted: line breaks, tabs, a lost character (U+FFFD) inside a number or a unit.

Each line is {"q", "key", "output", "value", "outcome", "group", "fill", "page", "field"}:
  key, output  the capability and output that answer what the question means (the closest ones when
               no capability computes it exactly);
  value        CPython's value of that output in SI units, or null when no capability computes
               what the question means from what it gives (a user's typing included);
  outcome      SOLVED when the question states everything its capability takes, else NEEDS_INPUT;
  group        "legit:<family>" or "trap:<family>";
  fill         what a user types on the question's own page, row key to value text in the unit
               that row should show (only for NEEDS_INPUT rows that need typing);
  page         the capability whose page the question should open, null for the "Not read" card;
  field        of a question with no page of its own, its field (a topic's first part, "acids and bases").
The values a question gives (CASES[i].given: role, number text, unit) and the ones a user knows
without being told (CASES[i].implied) are kept here for check_routed_pages.py.

Usage: python3 gen_routed_pages.py (from this folder).
"""
import json

from gen_reader_questions import reference
from gen_toolkit_text import formula_mass

KW = 1e-14

# Scale to SI of each unit the questions write; None marks text (a formula or an element).
SCALE = {
    "": 1.0, "M": 1000.0, "mol/L": 1000.0, "mM": 1.0, "mol": 1.0,
    "g": 1e-3, "kg": 1.0, "mg": 1e-6,
    "mL": 1e-6, "L": 1e-3, "cm3": 1e-6,
    "atm": 101325.0, "torr": 101325.0 / 760.0, "mmHg": 133.322387415, "kPa": 1000.0, "bar": 1e5, "Pa": 1.0,
    "K": 1.0, "°C": 1.0, "nm": 1e-9, "J": 1.0, "kJ/mol": 1000.0, "J/(g·°C)": 1000.0,
    "mol/kg": 1.0, "K·kg/mol": 1.0, "g/L": 1.0, "s": 1.0, "Hz": 1.0, "V": 1.0, "M^-1 s^-1": 1e-3,
    None: None,
}
# The quantity kind of each unit, as the capabilities name kinds.
UNIT_KIND = {
    "": "number", "M": "molar_concentration", "mol/L": "molar_concentration", "mM": "molar_concentration",
    "mol": "amount", "g": "mass", "kg": "mass", "mg": "mass", "mL": "volume", "L": "volume", "cm3": "volume",
    "atm": "pressure", "torr": "pressure", "mmHg": "pressure", "kPa": "pressure", "bar": "pressure", "Pa": "pressure",
    "K": "temperature", "°C": "temperature", "nm": "length", "J": "energy", "kJ/mol": "molar_energy",
    "J/(g·°C)": "specific_heat", "mol/kg": "molality", "K·kg/mol": "colligative_constant", "g/L": "density",
    "s": "time", "Hz": "frequency", "V": "voltage", "M^-1 s^-1": "second_order_rate_constant", None: "text",
}
S, N = "SOLVED", "NEEDS_INPUT"


def to_si(text, unit):
    if SCALE[unit] is None:
        return text
    value = float(text)
    return value + 273.15 if unit == "°C" else value * SCALE[unit]


class Case:
    """One question: what it gives, what it means, and the page it should open."""

    def __init__(self, q, key, output, given, group, outcome=N, page="own", fill=None, implied=None,
                 value="computed", field=None):
        self.q, self.key, self.output, self.group, self.outcome = q, key, output, group, outcome
        self.given = given                # [(role, number text, unit)]; role "-" is no input of key
        self.fill = fill or {}            # role -> (text, unit) a user types on the own page
        self.implied = implied or {}      # role -> SI value every user knows (n_oh of NaOH)
        self.page = key if page == "own" else page
        self.field = field                # the question's own field when no page is its own
        if value == "computed":
            inputs = dict(self.implied)
            inputs.update({r: to_si(t, u) for r, t, u in given if r != "-"})
            inputs.update({r: to_si(t, u) for r, (t, u) in self.fill.items()})
            value = reference(key, inputs)[output]
        self.value = value

    def row(self):
        row = {"q": self.q, "key": self.key, "output": self.output, "value": self.value,
               "outcome": self.outcome, "group": self.group}
        if self.outcome == N and self.fill:
            row["fill"] = {r: t for r, (t, _u) in self.fill.items()}
        row["page"] = self.page
        if self.page is None:
            row["field"] = self.field
        return row


CASES = []


def add(*args, **kw):
    CASES.append(Case(*args, **kw))


def refused(q, field, group="trap:refused"):
    """A question no capability answers: the card, no value."""
    CASES.append(Case(q, None, None, [], group, page=None, value=None, field=field))


# ---- Generic weak acids: pH, [H3O+], percent ionization, in several orders of their parts.
ACID_PH = [
    "What is the pH of a {c} M solution of the weak acid {A}? Ka = {Ka}.",
    "What is the pH of a {c} M {A} solution (Ka = {Ka})?",
    "Calculate the pH of {c} M {A}, a weak acid with Ka = {Ka}.",
    "{A} is a weak acid with Ka = {Ka}. What is the pH of a {c} M solution of {A}?",
    "Ka for {A} is {Ka}. Find the pH of a {c} M solution of {A}.",
    "A {c} M solution of the weak acid {A} has Ka = {Ka}. What is its pH?",
    "The acid dissociation constant of {A} is {Ka}. Calculate the pH of a {c} mol/L solution of {A}.",
    "Find the pH of a solution that is {c} M in {A} (Ka = {Ka}).",
    "Given Ka = {Ka} for {A}, what is the pH of {c} M {A}?",
    "What is the pH of {c} M {A} if its Ka is {Ka}?",
]
ACID_H = [
    "What is the [H3O+] in a {c} M solution of {A}? Ka = {Ka}.",
    "Calculate the hydronium ion concentration of {c} M {A} (Ka = {Ka}).",
    "Ka = {Ka}. What is [H+] in a {c} M solution of the weak acid {A}?",
]
ACID_PERCENT = [
    "What percent of {A} is ionized in a {c} M solution? Ka = {Ka}.",
    "What is the percent ionization of {c} M {A} (Ka = {Ka})?",
    "{A} has Ka = {Ka}. Find the percent ionization of a {c} M solution.",
]
ACIDS = [("HA", "0.10", "1.0e-5"), ("HX", "0.20", "4.0e-6"), ("HY", "0.050", "1.8e-5"), ("HZ", "0.25", "6.3e-5"),
         ("HBz", "0.010", "6.3e-5"), ("BH+", "0.10", "5.6e-10")]
for i, (acid, c, ka) in enumerate(ACIDS):
    for j in range(4):
        t = ACID_PH[(3 * i + j) % len(ACID_PH)]
        unit = "mol/L" if "mol/L" in t else "M"
        add(t.format(A=acid, c=c, Ka=ka), "ph_weak_acid", "pH", [("c", c, unit), ("Ka", ka, "")],
            "legit:weak_acid_base", S)
    t = ACID_H[i % len(ACID_H)]
    add(t.format(A=acid, c=c, Ka=ka), "ph_weak_acid", "h", [("c", c, "M"), ("Ka", ka, "")], "legit:weak_acid_base", S)
    t = ACID_PERCENT[i % len(ACID_PERCENT)]
    add(t.format(A=acid, c=c, Ka=ka), "ph_weak_acid", "percent_ionized", [("c", c, "M"), ("Ka", ka, "")],
        "legit:weak_acid_base", S)
# "acid HQ": the name is the acid's only mark.
for q in ["What is the pH of a 0.15 M solution of acid HQ? Ka = 3.0e-8.",
          "Acid HQ has Ka = 3.0e-8. What is the pH of a 0.15 M solution?",
          "Calculate the pH of 0.15 M acid HQ (Ka = 3.0e-8).",
          "For acid HQ, Ka = 3.0e-8. Find the pH of a 0.15 M solution of acid HQ."]:
    add(q, "ph_weak_acid", "pH", [("c", "0.15", "M"), ("Ka", "3.0e-8", "")], "legit:weak_acid_base", S)
# Values written with another thing than the form takes: mM, pKa, an amount in a volume.
add("What is the pH of 50 mM HA (Ka = 1.0e-5)?", "ph_weak_acid", "pH", [("c", "50", "mM"), ("Ka", "1.0e-5", "")],
    "legit:weak_acid_base", S)
for q in ["What is the pH of a 0.10 M solution of HA? pKa = 4.74.",
          "HA has a pKa of 4.74. Find the pH of 0.10 M HA.",
          "The pKa of the weak acid HX is 4.74. What is the pH of a 0.10 M solution of HX?"]:
    add(q, "ph_weak_acid", "pH", [("c", "0.10", "M"), ("-", "4.74", "")], "trap:weak_acid_base",
        fill={"Ka": (repr(10 ** -4.74), "")})
for q in ["0.20 mol of HA is dissolved in enough water to make 2.00 L of solution. Ka = 1.0e-5. What is the pH?",
          "What is the pH of a solution made by dissolving 0.020 mol of the weak acid HX (Ka = 4.0e-6) in water "
          "to a volume of 200.0 mL?"]:
    ka = "1.0e-5" if "HA" in q else "4.0e-6"
    given = [("-", "0.20", "mol"), ("-", "2.00", "L")] if "HA" in q else [("-", "0.020", "mol"), ("-", "200.0", "mL")]
    add(q, "ph_weak_acid", "pH", given + [("Ka", ka, "")], "trap:weak_acid_base", fill={"c": ("0.10", "mol/L")})
# Asked for what the weak-acid capability does not give.
for q, acid in [("What is the pOH of a 0.10 M solution of HA? Ka = 1.0e-5.", "HA"),
                ("Ka of HX is 4.0e-6. What is the [OH-] in a 0.20 M solution of HX?", "HX"),
                ("What is the concentration of X- in a 0.20 M HX solution (Ka = 4.0e-6)?", "HX")]:
    add(q, "ph_weak_acid", None, [("c", "0.10" if acid == "HA" else "0.20", "M"),
                                   ("Ka", "1.0e-5" if acid == "HA" else "4.0e-6", "")],
        "trap:weak_acid_base", value=None)
# Ka from the pH (its own capability).
add("A 0.10 M solution of the weak acid HA has a pH of 3.00. What is Ka?", "ka_from_ph", "Ka",
    [("c", "0.10", "M"), ("pH", "3.00", "")], "legit:weak_acid_base", S)
add("The pH of a 0.20 M HX solution is 2.85. Calculate the pKa of HX.", "ka_from_ph", "pKa",
    [("c", "0.20", "M"), ("pH", "2.85", "")], "legit:weak_acid_base", S)
add("What is Ka for HY if a 0.050 M solution of HY has pH = 3.02?", "ka_from_ph", "Ka",
    [("c", "0.050", "M"), ("pH", "3.02", "")], "legit:weak_acid_base", S)

# ---- Generic weak bases.
BASE = [
    ("What is the pH of a {c} M solution of the weak base {B}? Kb = {Kb}.", "pH"),
    ("{B} is a weak base with Kb = {Kb}. What is the pOH of a {c} M solution of {B}?", "pOH"),
    ("Calculate the pH of {c} M {B} (Kb = {Kb}).", "pH"),
    ("Kb = {Kb} for the weak base {B}. What is the pH of a {c} mol/L solution?", "pH"),
    ("What is the pOH of {c} M {B}, a weak base with Kb = {Kb}?", "pOH"),
    ("Find the percent ionization of a {c} M solution of the weak base {B} (Kb = {Kb}).", "percent_ionized"),
    ("A {c} M solution of {B} has Kb = {Kb}. What are its pH and pOH?", "pH"),
]
for i, (b, c, kb) in enumerate([("B", "0.10", "1.0e-6"), ("BOH", "0.15", "2.5e-5"), ("B", "0.25", "1.8e-5")]):
    for j in range(5):
        t, out = BASE[(2 * i + j) % len(BASE)]
        unit = "mol/L" if "mol/L" in t else "M"
        add(t.format(B=b, c=c, Kb=kb), "ph_weak_base", out, [("c", c, unit), ("Kb", kb, "")], "legit:weak_acid_base", S)
for q in ["What is the [OH-] in a 0.10 M solution of the weak base B (Kb = 1.0e-6)?",
          "Kb = 2.5e-5 for BOH. Calculate the hydroxide ion concentration of 0.15 M BOH.",
          "What is the [H3O+] of a 0.10 M solution of B? Kb = 1.0e-6."]:
    c, kb = ("0.15", "2.5e-5") if "BOH" in q else ("0.10", "1.0e-6")
    add(q, "ph_weak_base", None, [("c", c, "M"), ("Kb", kb, "")], "trap:weak_acid_base", value=None)
add("What is the pH of 0.10 M B? pKb = 5.00.", "ph_weak_base", "pH", [("c", "0.10", "M"), ("-", "5.00", "")],
    "trap:weak_acid_base", fill={"Kb": ("1e-05", "")})
add("What is the pH of a 0.10 M solution of B? Ka of BH+ = 1.0e-9.", "ph_weak_base", "pH",
    [("c", "0.10", "M"), ("-", "1.0e-9", "")], "trap:weak_acid_base", fill={"Kb": ("1e-05", "")})
add("What is the pH of 0.10 M BH+Cl-? Kb of B is 1.0e-5.", "ph_weak_acid", "pH",
    [("c", "0.10", "M"), ("-", "1.0e-5", "")], "trap:weak_acid_base", fill={"Ka": ("1e-09", "")})
add("The weak base B has Kb = 1.0e-5. Find the pH of a 0.10 M solution of its conjugate acid BH+.", "ph_weak_acid",
    "pH", [("-", "1.0e-5", ""), ("c", "0.10", "M")], "trap:weak_acid_base", fill={"Ka": ("1e-09", "")})
add("What is the pH of 0.10 M BOH?", "ph_weak_base", "pH", [("c", "0.10", "M")], "trap:weak_acid_base",
    value=None)
# Strong bases: pOH asked, two hydroxides; [OH-] is no output of theirs.
add("What is the pOH of a 0.020 M Ba(OH)2 solution?", "ph_strong_base", "pOH", [("c", "0.020", "M")],
    "legit:weak_acid_base", S, implied={"n_oh": 2})
add("Calculate the pOH of 0.050 M NaOH.", "ph_strong_base", "pOH", [("c", "0.050", "M")], "legit:weak_acid_base", S,
    implied={"n_oh": 1})
add("What is the [OH-] of 0.10 M NaOH?", "ph_strong_base", None, [("c", "0.10", "M")],
    "trap:weak_acid_base", value=None)

# ---- A constant of one acid beside another acid.
add("For HX, Ka = 2.0e-4. What is the pH of 0.10 M acetic acid?", "ph_weak_acid", "pH",
    [("-", "2.0e-4", ""), ("c", "0.10", "M")], "trap:constant_of_another_acid", fill={"Ka": ("1.8e-5", "")})
add("What is the pH of 0.10 M acetic acid? For HX, Ka = 2.0e-4.", "ph_weak_acid", "pH",
    [("c", "0.10", "M"), ("-", "2.0e-4", "")], "trap:constant_of_another_acid", fill={"Ka": ("1.8e-5", "")})
add("For the acid HX, Ka = 2.0e-4. What is the pH of a 0.10 M solution of HF?", "ph_weak_acid", "pH",
    [("-", "2.0e-4", ""), ("c", "0.10", "M")], "trap:constant_of_another_acid", fill={"Ka": ("6.8e-4", "")})
add("What is the pH of 0.10 M HX if Ka of acetic acid is 1.8e-5?", "ph_weak_acid", "pH",
    [("c", "0.10", "M"), ("-", "1.8e-5", "")], "trap:constant_of_another_acid", value=None)
add("Acetic acid has Ka = 1.8e-5. What is the pH of 0.10 M HY?", "ph_weak_acid", "pH",
    [("-", "1.8e-5", ""), ("c", "0.10", "M")], "trap:constant_of_another_acid", value=None)
add("HX has Ka = 2.0e-4 and HY has Ka = 5.0e-6. What is the pH of 0.10 M HY?", "ph_weak_acid", "pH",
    [("-", "2.0e-4", ""), ("Ka", "5.0e-6", ""), ("c", "0.10", "M")], "trap:constant_of_another_acid")
add("HX has Ka = 2.0e-4 and HY has Ka = 5.0e-6. What is the pH of 0.10 M HX?", "ph_weak_acid", "pH",
    [("Ka", "2.0e-4", ""), ("-", "5.0e-6", ""), ("c", "0.10", "M")], "trap:constant_of_another_acid")
add("For HX, Ka = 1.0e-5. What is the pH of 0.10 M HCl?", "ph_strong_acid", "pH",
    [("-", "1.0e-5", ""), ("c", "0.10", "M")], "trap:constant_of_another_acid", S)
add("For HX, Ka = 2.0e-4. What is the pH of 0.10 M HX?", "ph_weak_acid", "pH",
    [("Ka", "2.0e-4", ""), ("c", "0.10", "M")], "legit:weak_acid_base", S)
add("The pKa of HX is 4.00. What is the pH of 0.10 M formic acid?", "ph_weak_acid", "pH",
    [("-", "4.00", ""), ("c", "0.10", "M")], "trap:constant_of_another_acid", fill={"Ka": ("1.8e-4", "")})
add("What is the pH of 0.10 M nitrous acid, given that Ka for HX is 2.0e-4 and Ka for HY is 5.0e-6?",
    "ph_weak_acid", "pH", [("c", "0.10", "M"), ("-", "2.0e-4", ""), ("-", "5.0e-6", "")],
    "trap:constant_of_another_acid", fill={"Ka": ("4.5e-4", "")})

# ---- Lone salts. A salt of a weak base is a weak acid (Ka = Kw/Kb); a salt of a weak acid takes Ka.
NH4_KA = repr(KW / 1.8e-5)
for q, c in [("What is the pH of 0.050 M ammonium chloride?", "0.050"),
             ("Find the pH of a 0.10 M NH4Cl solution.", "0.10"),
             ("What is the pH of 0.20 M ammonium nitrate?", "0.20"),
             ("Calculate the pH of a 0.15 M solution of ammonium bromide.", "0.15"),
             ("A solution is 0.10 M in NH4NO3. What is its pH?", "0.10")]:
    add(q, "ph_weak_acid", "pH", [("c", c, "M")], "legit:salt", fill={"Ka": ("5.6e-10", "")})
for q, c in [("What is the pH of a 0.10 M NH4Cl solution? Kb of NH3 = 1.8e-5.", "0.10"),
             ("Kb for ammonia is 1.8e-5. What is the pH of 0.050 M ammonium chloride?", "0.050"),
             ("What is the pH of 0.15 M NH4Br if Kb for NH3 is 1.8e-5?", "0.15"),
             ("Calculate the pH of 0.20 M ammonium nitrate (Kb of NH3 = 1.8e-5).", "0.20"),
             ("The Kb of NH3 is 1.8e-5. Find the [H3O+] in a 0.10 M solution of NH4Cl.", "0.10")]:
    out = "h" if "[H3O+]" in q else "pH"
    add(q, "ph_weak_acid", out, [("c", c, "M"), ("-", "1.8e-5", "")], "trap:salt",
        fill={"Ka": (NH4_KA, "")})
for q, c in [("Calculate the pH of 0.20 M ammonium nitrate (Ka of NH4+ = 5.6e-10).", "0.20"),
             ("Ka of the ammonium ion is 5.6e-10. What is the pH of 0.10 M NH4Cl?", "0.10"),
             ("What is the pH of a 0.050 M NH4Cl solution? Ka(NH4+) = 5.6e-10.", "0.050")]:
    add(q, "ph_weak_acid", "pH", [("c", c, "M"), ("Ka", "5.6e-10", "")], "legit:salt", S)
SALTS = [  # name as written, concentration, parent acid, its Ka
    ("sodium acetate", "0.10", "acetic acid", "1.8e-5"), ("NaF", "0.25", "HF", "6.8e-4"),
    ("KCN", "0.050", "HCN", "4.9e-10"), ("sodium nitrite", "0.20", "HNO2", "4.5e-4"),
    ("NaOCl", "0.10", "HOCl", "3.0e-8"), ("potassium acetate", "0.15", "acetic acid", "1.8e-5"),
    ("sodium benzoate", "0.10", "benzoic acid", "6.3e-5"), ("sodium formate", "0.20", "formic acid", "1.8e-4"),
]
SALT_WITH_KA = [
    "What is the pH of {c} M {S}? Ka of {P} = {Ka}.",
    "{P} has Ka = {Ka}. Calculate the pH of a {c} M {S} solution.",
    "Find the pH of a {c} M solution of {S} (Ka for {P} is {Ka}).",
    "What is the pH of a solution that is {c} M in {S}, given Ka = {Ka} for {P}?",
]
for i, (salt, c, parent, ka) in enumerate(SALTS):
    add(SALT_WITH_KA[i % 4].format(S=salt, c=c, P=parent, Ka=ka), "ph_salt_of_weak_acid", "pH",
        [("c", c, "M"), ("Ka", ka, "")], "legit:salt", S)
    if i < 5:
        q = ["What is the pH of {c} M {S}?", "Calculate the pH of a {c} M {S} solution.",
             "A solution is {c} M in {S}. What is its pH?", "Find the pH of {c} M {S}.",
             "What is the pH of a {c} M solution of {S}?"][i].format(S=salt, c=c)
        add(q, "ph_salt_of_weak_acid", "pH", [("c", c, "M")], "legit:salt", fill={"Ka": (ka, "")})
KB_ACETATE = repr(KW / 1.8e-5)
add("What is the pH of 0.10 M sodium acetate? Kb of the acetate ion = 5.6e-10.", "ph_weak_base", "pH",
    [("c", "0.10", "M"), ("Kb", "5.6e-10", "")], "trap:salt", S)
add("Kb for F- is 1.5e-11. What is the pH of 0.25 M NaF?", "ph_weak_base", "pH",
    [("Kb", "1.5e-11", ""), ("c", "0.25", "M")], "trap:salt", S)
add("What is the pH of 0.050 M KCN if Kb of CN- is 2.0e-5?", "ph_weak_base", "pH",
    [("c", "0.050", "M"), ("Kb", "2.0e-5", "")], "trap:salt", S)
add("What is the pOH of 0.10 M sodium acetate? Ka of acetic acid = 1.8e-5.", "ph_salt_of_weak_acid", None,
    [("c", "0.10", "M"), ("Ka", "1.8e-5", "")], "trap:salt", value=None)
add("What is the [OH-] in a 0.25 M NaF solution? Ka of HF = 6.8e-4.", "ph_salt_of_weak_acid", None,
    [("c", "0.25", "M"), ("Ka", "6.8e-4", "")], "trap:salt", value=None)
add("What is the pH of a solution made by dissolving 4.10 g of sodium acetate (CH3COONa) in water to make "
    "500.0 mL of solution? Ka of acetic acid = 1.8e-5.", "ph_salt_of_weak_acid", "pH",
    [("-", "4.10", "g"), ("-", "500.0", "mL"), ("Ka", "1.8e-5", "")], "trap:salt",
    fill={"c": (repr(4.10 / formula_mass("CH3COONa") / 0.5), "mol/L")})
for q in ["What is the pH of 0.10 M NaCl?", "What is the pH of a 0.20 M KNO3 solution?",
          "Calculate the pH of 0.050 M sodium sulfate."]:
    refused(q, "acids and bases", "trap:salt")

# ---- Samples and containers with their parts.
for q, out, key in [
        ("How many moles of NaCl are in a 50.0 g sample of seawater that contains 1.75 g of NaCl?", "n",
         "moles_from_mass"),
        ("A 50.0 g sample of seawater contains 1.75 g of NaCl. How many moles of NaCl does it contain?", "n",
         "moles_from_mass"),
        ("Seawater contains 1.75 g of NaCl in every 50.0 g. How many moles of NaCl are in a 50.0 g sample?", "n",
         "moles_from_mass"),
        ("1.75 g of NaCl is found in a 50.0 g sample of seawater. How many moles of NaCl is that?", "n",
         "moles_from_mass"),
        ("How many formula units of NaCl are in a 50.0 g sample of seawater that contains 1.75 g of NaCl?", "N",
         "particles_from_mass")]:
    add(q, key, out, [("-", "50.0", "g"), ("m", "1.75", "g"), ("formula", "NaCl", None)], "legit:sample", S)
add("What is the mass of sodium in a 50.0 g sample of seawater that contains 1.75 g of NaCl?", "mass_of_element",
    "m_element", [("-", "50.0", "g"), ("m", "1.75", "g"), ("formula", "NaCl", None), ("element", "Na", None)],
    "legit:sample", S)
for q, out, key in [
        ("A flask of mass 120.0 g contains 36.0 g of H2O. How many moles of water are in the flask?", "n",
         "moles_from_mass"),
        ("How many moles of water are in a 120.0 g flask that contains 36.0 g of H2O?", "n", "moles_from_mass"),
        ("A 120.0 g beaker holds 36.0 g of water. How many molecules of water are in the beaker?", "N",
         "particles_from_mass"),
        ("36.0 g of H2O is poured into a flask of mass 120.0 g. How many moles of H2O are in the flask?", "n",
         "moles_from_mass"),
        ("How many molecules of H2O are in a flask of mass 120.0 g that contains 36.0 g of H2O?", "N",
         "particles_from_mass")]:
    add(q, key, out, [("-", "120.0", "g"), ("m", "36.0", "g"), ("formula", "H2O", None)], "legit:sample", S)
add("A beaker with 36.0 g of H2O in it has a total mass of 156.0 g. How many moles of water does it hold?",
    "moles_from_mass", "n", [("m", "36.0", "g"), ("-", "156.0", "g"), ("formula", "H2O", None)],
    "legit:sample", S)
add("A beaker weighs 120.0 g empty and 156.0 g with water in it. How many moles of water does it contain?",
    "moles_from_mass", "n", [("-", "120.0", "g"), ("-", "156.0", "g")], "trap:sample",
    fill={"m": ("36.0", "g"), "formula": ("H2O", None)})
add("A crucible weighs 25.00 g empty and 27.42 g with a sample of MgO. How many moles of MgO are in the crucible?",
    "moles_from_mass", "n", [("-", "25.00", "g"), ("-", "27.42", "g"), ("formula", "MgO", None)],
    "trap:sample", fill={"m": ("2.42", "g")})
add("A test tube of mass 15.20 g contains 2.50 g of CuSO4·5H2O. How many moles of the hydrate are in the tube?",
    "moles_from_mass", "n", [("-", "15.20", "g"), ("m", "2.50", "g"), ("formula", "CuSO4·5H2O", None)],
    "legit:sample", S)
add("A 250.0 g bottle contains 500.0 g of ethanol (C2H5OH). How many moles of ethanol are in the bottle?",
    "moles_from_mass", "n", [("-", "250.0", "g"), ("m", "500.0", "g"), ("formula", "C2H5OH", None)],
    "legit:sample", S)
for q, out, key in [
        ("A 10.0 g sample of brass contains 3.50 g of zinc. How many moles of zinc are in the sample?", "n",
         "moles_from_mass"),
        ("How many moles of zinc are in a 10.0 g sample of brass that contains 3.50 g of zinc?", "n",
         "moles_from_mass"),
        ("How many atoms of zinc are in a 10.0 g brass sample containing 3.50 g of Zn?", "N", "particles_from_mass"),
        ("Brass is an alloy of copper and zinc. A 10.0 g piece contains 3.50 g of Zn. How many moles of Zn does "
         "it contain?", "n", "moles_from_mass")]:
    add(q, key, out, [("-", "10.0", "g"), ("m", "3.50", "g"), ("formula", "Zn", None)], "legit:sample", S)
add("A 10.0 g sample of brass contains 3.50 g of zinc; the rest is copper. How many moles of copper are in the "
    "sample?", "moles_from_mass", "n", [("-", "10.0", "g"), ("-", "3.50", "g")], "trap:sample",
    fill={"m": ("6.50", "g"), "formula": ("Cu", None)})
for q in ["What is the mass percent of zinc in a 10.0 g sample of brass that contains 3.50 g of zinc?",
          "A 10.0 g sample of brass contains 3.50 g of zinc. What is the percent by mass of zinc in the brass?",
          "What is the mass percent of NaCl in a 50.0 g sample of seawater that contains 1.75 g of NaCl?"]:
    refused(q, "stoichiometry", "trap:sample")
add("A 5.00 g sample of an ore contains 1.20 g of Fe2O3. How many grams of iron are in the sample?",
    "mass_of_element", "m_element",
    [("-", "5.00", "g"), ("m", "1.20", "g"), ("formula", "Fe2O3", None), ("element", "Fe", None)],
    "legit:sample", S)
add("A 2.00 g tablet contains 0.325 g of aspirin (C9H8O4). How many moles of aspirin are in one tablet?",
    "moles_from_mass", "n", [("-", "2.00", "g"), ("m", "0.325", "g"), ("formula", "C9H8O4", None)],
    "legit:sample", S)
add("A 1.50 g mixture contains 0.60 g of NaHCO3. How many moles of NaHCO3 are in the mixture?",
    "moles_from_mass", "n", [("-", "1.50", "g"), ("m", "0.60", "g"), ("formula", "NaHCO3", None)],
    "legit:sample", S)
# A flask weighed empty and filled: the gas's mass is their difference.
GAS_FLASKS = [
    ("A 0.500 L flask weighs 50.000 g empty and 51.250 g filled with a gas at 25.0 °C and 1.00 atm. What is the "
     "molar mass of the gas?", [("V", "0.500", "L"), ("-", "50.000", "g"), ("-", "51.250", "g"),
                                 ("T", "25.0", "°C"), ("P", "1.00", "atm")], "1.250"),
    ("What is the molar mass of a gas if a 0.500 L flask weighs 50.000 g empty and 51.250 g when filled with the "
     "gas at 1.00 atm and 25.0 °C?", [("V", "0.500", "L"), ("-", "50.000", "g"), ("-", "51.250", "g"),
                                     ("P", "1.00", "atm"), ("T", "25.0", "°C")], "1.250"),
    ("An evacuated 250.0 mL bulb has a mass of 82.150 g. Filled with a gas at 735 torr and 22.0 °C, it has a "
     "mass of 82.640 g. What is the molar mass of the gas?",
     [("V", "250.0", "mL"), ("-", "82.150", "g"), ("P", "735", "torr"), ("T", "22.0", "°C"), ("-", "82.640", "g")],
     "0.490"),
    ("A 1.00 L flask filled with a gas at 100.0 kPa and 300. K has a mass of 152.40 g; the empty flask has a "
     "mass of 150.60 g. Find the molar mass of the gas.",
     [("V", "1.00", "L"), ("P", "100.0", "kPa"), ("T", "300.", "K"), ("-", "152.40", "g"), ("-", "150.60", "g")],
     "1.80"),
]
for q, given, m in GAS_FLASKS:
    add(q, "molar_mass_from_gas_sample", "M", given, "trap:sample", fill={"m": (m, "g")})
add("A 0.500 L flask holds 1.250 g of a gas at 25.0 °C and 1.00 atm. What is the molar mass of the gas?",
    "molar_mass_from_gas_sample", "M", [("V", "0.500", "L"), ("m", "1.250", "g"), ("T", "25.0", "°C"),
                                          ("P", "1.00", "atm")], "legit:sample", S)
add("How many moles of gas are in a 0.500 L flask at 25.0 °C and 1.00 atm? The flask weighs 50.000 g empty and "
    "51.250 g filled.", "ideal_gas_moles", "n",
    [("V", "0.500", "L"), ("T", "25.0", "°C"), ("P", "1.00", "atm"), ("-", "50.000", "g"), ("-", "51.250", "g")],
    "legit:sample", S)
add("What is the density of the gas in a 0.500 L flask that weighs 50.000 g empty and 51.250 g full?",
    "gas_density", None, [("-", "0.500", "L"), ("-", "50.000", "g"), ("-", "51.250", "g")],
    "trap:sample", value=None)
add("A 2.50 L flask contains 4.00 g of O2 at 25.0 °C. What is the pressure in the flask?", "ideal_gas_pressure", "P",
    [("V", "2.50", "L"), ("-", "4.00", "g"), ("T", "25.0", "°C")], "trap:sample",
    fill={"n": (repr(4.00 / formula_mass("O2")), "mol")})
# Solutions in containers.
add("A beaker of mass 45.0 g holds 100.0 g of water in which 5.85 g of NaCl is dissolved. What is the molality "
    "of the solution?", "molality", "b",
    [("-", "45.0", "g"), ("m_solvent", "100.0", "g"), ("m_solute", "5.85", "g"), ("formula", "NaCl", None)],
    "legit:sample", S)
add("What is the molality of a solution of 5.85 g of NaCl in 100.0 g of water held in a 45.0 g beaker?", "molality",
    "b", [("m_solute", "5.85", "g"), ("formula", "NaCl", None), ("m_solvent", "100.0", "g"), ("-", "45.0", "g")],
    "legit:sample", S)
add("A 105.85 g solution contains 5.85 g of NaCl dissolved in water. What is its molality?", "molality", "b",
    [("-", "105.85", "g"), ("m_solute", "5.85", "g"), ("formula", "NaCl", None)], "trap:sample",
    fill={"m_solvent": ("100.0", "g")})
add("What is the molarity of a solution made by dissolving 5.85 g of NaCl in water in a 250.0 mL volumetric flask "
    "of mass 80.0 g, filled to the mark?", "molarity_from_mass", "c",
    [("m", "5.85", "g"), ("formula", "NaCl", None), ("V", "250.0", "mL"), ("-", "80.0", "g")],
    "legit:sample", S)

# ---- Processes the capability does not take.
add("25.0 mL of 0.200 M HCl is mixed with 25.0 mL of 0.100 M HCl and then diluted to 100.0 mL. What is the final "
    "concentration of HCl?", "dilution_final_concentration", "c2",
    [("-", "25.0", "mL"), ("-", "0.200", "M"), ("-", "25.0", "mL"), ("-", "0.100", "M"), ("-", "100.0", "mL")],
    "trap:process", value=None)
add("50.0 mL of 0.10 M NaCl and 50.0 mL of 0.30 M NaCl are mixed. What is the concentration of NaCl in the "
    "mixture?", "dilution_final_concentration", "c2",
    [("-", "50.0", "mL"), ("-", "0.10", "M"), ("-", "50.0", "mL"), ("-", "0.30", "M")],
    "trap:process", value=None)
add("10.0 mL of 1.00 M NaOH is diluted to 100.0 mL, and then 10.0 mL of that solution is diluted to 100.0 mL. "
    "What is the final concentration of NaOH?", "dilution_final_concentration", "c2",
    [("-", "10.0", "mL"), ("-", "1.00", "M"), ("-", "100.0", "mL"), ("-", "10.0", "mL"), ("-", "100.0", "mL")],
    "trap:process", value=None)
add("25.0 mL of 0.200 M HCl is mixed with 25.0 mL of water and then diluted to 100.0 mL. What is the concentration "
    "of HCl?", "dilution_final_concentration", "c2",
    [("V1", "25.0", "mL"), ("c1", "0.200", "M"), ("-", "25.0", "mL"), ("V2", "100.0", "mL")],
    "trap:process")
add("What is the pH when 25.0 mL of 0.10 M HCl is diluted to 250.0 mL?", "ph_strong_acid", "pH",
    [("-", "25.0", "mL"), ("-", "0.10", "M"), ("-", "250.0", "mL")], "trap:process",
    fill={"c": ("0.010", "mol/L")})
add("What is the pH of the solution made by mixing 50.0 mL of 0.10 M HCl with 50.0 mL of 0.10 M NaOH?",
    "titration_ph_strong_acid_strong_base", "pH",
    [("V_a", "50.0", "mL"), ("c_a", "0.10", "M"), ("V_b", "50.0", "mL"), ("c_b", "0.10", "M")],
    "legit:process", S)
add("30.0 mL of 0.10 M NaOH is added to 20.0 mL of 0.10 M HCl. What is the pH of the mixture?",
    "titration_ph_strong_acid_strong_base", "pH",
    [("V_b", "30.0", "mL"), ("c_b", "0.10", "M"), ("V_a", "20.0", "mL"), ("c_a", "0.10", "M")],
    "legit:process", S)
add("20.0 mL of 0.10 M HCl is added to 30.0 mL of 0.10 M NaOH, and the mixture is diluted to 500.0 mL. What is "
    "the pH?", "titration_ph_strong_acid_strong_base", "pH",
    [("V_a", "20.0", "mL"), ("c_a", "0.10", "M"), ("V_b", "30.0", "mL"), ("c_b", "0.10", "M"), ("-", "500.0", "mL")],
    "trap:process", value=None)
# A second addition.
add("To 50.0 mL of 0.10 M acetic acid (Ka = 1.8e-5), 10.0 mL of 0.10 M NaOH is added, and then another 10.0 mL of "
    "0.10 M NaOH. What is the pH?", "titration_ph_weak_acid_strong_base", "pH",
    [("V_a", "50.0", "mL"), ("c_a", "0.10", "M"), ("Ka", "1.8e-5", ""), ("-", "10.0", "mL"), ("c_b", "0.10", "M"),
     ("-", "10.0", "mL")], "trap:process", fill={"V_b": ("20.0", "mL")})
add("A 2.00 L vessel holds 0.100 mol of N2 at 300. K. Another 0.050 mol of N2 is added at the same temperature. "
    "What is the pressure in the vessel?", "ideal_gas_pressure", "P",
    [("V", "2.00", "L"), ("-", "0.100", "mol"), ("T", "300.", "K"), ("-", "0.050", "mol")],
    "trap:process", fill={"n": ("0.150", "mol")})
add("0.50 g of NaCl is dissolved in water to make 250.0 mL of solution; then another 0.50 g of NaCl is dissolved "
    "in it. What is the molarity of the solution?", "molarity_from_mass", "c",
    [("-", "0.50", "g"), ("formula", "NaCl", None), ("V", "250.0", "mL"), ("-", "0.50", "g")],
    "trap:process", fill={"m": ("1.00", "g")})
add("5.0 g of KNO3 is dissolved in 100.0 g of water, and then 2.0 g more KNO3 is added. What is the molality?",
    "molality", "b", [("-", "5.0", "g"), ("formula", "KNO3", None), ("m_solvent", "100.0", "g"), ("-", "2.0", "g")],
    "trap:process", fill={"m_solute": ("7.0", "g")})
# Water heated past its boiling point, ice warmed past its melting point.
for q, given in [
        ("How much heat is needed to heat 100.0 g of water from 25.0 °C to 120.0 °C?",
         [("m", "100.0", "g"), ("T1", "25.0", "°C"), ("T2", "120.0", "°C")]),
        ("How much heat does it take to warm 50.0 g of water from 20.0 °C to 150.0 °C? c = 4.18 J/(g·°C).",
         [("m", "50.0", "g"), ("T1", "20.0", "°C"), ("T2", "150.0", "°C"), ("c", "4.18", "J/(g·°C)")]),
        ("50.0 g of ice at -10.0 °C is heated to 25.0 °C. How much heat is absorbed? c = 4.18 J/(g·°C).",
         [("m", "50.0", "g"), ("T1", "-10.0", "°C"), ("T2", "25.0", "°C"), ("c", "4.18", "J/(g·°C)")]),
        ("How much heat is released when 200.0 g of steam at 110.0 °C is cooled to 90.0 °C?",
         [("m", "200.0", "g"), ("T1", "110.0", "°C"), ("T2", "90.0", "°C")]),
        ("Water (c = 4.184 J/(g·°C)) of mass 250.0 g is heated from 80.0 °C to 105.0 °C. How much heat is needed?",
         [("c", "4.184", "J/(g·°C)"), ("m", "250.0", "g"), ("T1", "80.0", "°C"), ("T2", "105.0", "°C")])]:
    add(q, "calorimetry_heat", "q", given, "trap:process", value=None)
add("How much heat is needed to warm 100.0 g of water from 25.0 °C to 95.0 °C? c = 4.184 J/(g·°C).",
    "calorimetry_heat", "q", [("m", "100.0", "g"), ("T1", "25.0", "°C"), ("T2", "95.0", "°C"),
                              ("c", "4.184", "J/(g·°C)")], "legit:process", S)
add("How much heat is needed to warm 100.0 g of water from 25.0 °C to 95.0 °C?", "calorimetry_heat", "q",
    [("m", "100.0", "g"), ("T1", "25.0", "°C"), ("T2", "95.0", "°C")], "legit:process",
    fill={"c": ("4.184", "J/(g·°C)")})
# A pressure raised after a change.
add("A gas in a rigid 2.00 L container is at 1.00 atm and 300. K. More gas is pumped in until the pressure is "
    "2.50 atm, and the container is then heated to 400. K. What is the final pressure?",
    "gay_lussac_final_pressure", "P2", [("-", "2.00", "L"), ("-", "1.00", "atm"), ("T1", "300.", "K"),
                                        ("-", "2.50", "atm"), ("T2", "400.", "K")],
    "trap:process", fill={"P1": ("2.50", "atm")})
add("A 5.00 L sample of gas at 1.00 atm is compressed to 2.50 L at constant temperature; then the pressure is "
    "raised to 4.00 atm, still at constant temperature. What is the final volume?", "boyle_final_volume", "V2",
    [("V1", "5.00", "L"), ("P1", "1.00", "atm"), ("-", "2.50", "L"), ("P2", "4.00", "atm")],
    "trap:process")
add("A gas at 1.00 atm and 300. K occupies 3.00 L. It is heated to 450. K at constant pressure, and then the "
    "pressure is raised to 2.00 atm at constant temperature. What is the final volume?",
    "combined_gas_final_volume", "V2", [("P1", "1.00", "atm"), ("T1", "300.", "K"), ("V1", "3.00", "L"),
                                        ("T2", "450.", "K"), ("P2", "2.00", "atm")],
    "trap:process")
add("The pressure on 4.00 L of a gas at 400. K is raised from 1.00 atm to 2.00 atm, and then the gas is cooled to "
    "300. K at constant pressure. What is the final volume?", "combined_gas_final_volume", "V2",
    [("V1", "4.00", "L"), ("T1", "400.", "K"), ("P1", "1.00", "atm"), ("P2", "2.00", "atm"), ("T2", "300.", "K")],
    "trap:process")
add("A balloon holds 2.00 L of helium at 1.00 atm and 25.0 °C. It rises until the pressure is 0.500 atm, and "
    "then more helium is let in until its volume is 5.00 L. What is its pressure at 25.0 °C?",
    "boyle_final_pressure", "P2", [("V1", "2.00", "L"), ("-", "1.00", "atm"), ("-", "25.0", "°C"),
                                   ("-", "0.500", "atm"), ("-", "5.00", "L")],
    "trap:process", value=None)
add("A gas is collected over water at 25.0 °C and a total pressure of 750. torr; the vapour pressure of water at "
    "25.0 °C is 23.8 torr. If the gas occupies 0.500 L, how many moles of gas were collected?", "ideal_gas_moles",
    "n", [("T", "25.0", "°C"), ("-", "750.", "torr"), ("-", "23.8", "torr"), ("V", "0.500", "L")],
    "trap:process", fill={"P": ("96818.704", "Pa")})  # 726.2 torr, typed in the unit the empty row shows
# A vapour pressure beside an osmotic pressure.
add("What is the osmotic pressure of a 0.100 M glucose solution at 25.0 °C? The vapour pressure of water at "
    "25.0 °C is 23.8 torr.", "osmotic_pressure", "Pi",
    [("c", "0.100", "M"), ("T", "25.0", "°C"), ("-", "23.8", "torr")], "trap:process",
    fill={"i": ("1", "")})
add("At 25.0 °C, where the vapour pressure of water is 23.8 torr, a solution is 0.050 M in NaCl (i = 2). What is "
    "its osmotic pressure?", "osmotic_pressure", "Pi",
    [("T", "25.0", "°C"), ("-", "23.8", "torr"), ("c", "0.050", "M"), ("i", "2", "")],
    "trap:process", S)
add("The vapour pressure of pure water at 20.0 °C is 17.5 torr. What is the osmotic pressure of a 0.20 M sucrose "
    "solution at 20.0 °C (i = 1)?", "osmotic_pressure", "Pi",
    [("-", "20.0", "°C"), ("-", "17.5", "torr"), ("c", "0.20", "M"), ("T", "20.0", "°C"), ("i", "1", "")],
    "trap:process", S)
add("A 0.100 M solution of urea at 25.0 °C has what osmotic pressure, if water's vapor pressure is 3.17 kPa at "
    "that temperature and i = 1?", "osmotic_pressure", "Pi",
    [("c", "0.100", "M"), ("T", "25.0", "°C"), ("-", "3.17", "kPa"), ("i", "1", "")],
    "trap:process", S)
add("What is the vapor pressure of a solution of 18.0 g of glucose (C6H12O6) in 90.0 g of water at 25.0 °C? The "
    "vapor pressure of pure water at 25.0 °C is 23.8 torr.", "raoult_vapor_pressure", "P",
    [("m_solute", "18.0", "g"), ("formula_solute", "C6H12O6", None), ("m_solvent", "90.0", "g"),
     ("-", "25.0", "°C"), ("P0", "23.8", "torr")], "legit:process", S, implied={"formula_solvent": "H2O"})
add("A solution has an osmotic pressure of 2.45 atm at 25.0 °C. What is its vapour pressure if pure water's is "
    "23.8 torr?", "raoult_vapor_pressure", "P", [("-", "2.45", "atm"), ("-", "25.0", "°C"), ("P0", "23.8", "torr")],
    "trap:process", value=None)
# A dilution's final volume or the water added: no capability gives either.
for q in ["To what volume must 25.0 mL of 6.00 M NaOH be diluted to make a 1.00 M solution?",
          "How much water must be added to 50.0 mL of 2.00 M HCl to make it 0.500 M?",
          "What is the final volume when 10.0 mL of 12.0 M HCl is diluted to 0.100 M?",
          "25.0 mL of 6.00 M NaOH is diluted to 1.00 M. What is the volume of the diluted solution?"]:
    add(q, "dilution_volume", None, [], "trap:process", value=None)
add("What volume of 6.00 M NaOH is needed to make 150.0 mL of 1.00 M NaOH?", "dilution_volume", "V1",
    [("c1", "6.00", "M"), ("V2", "150.0", "mL"), ("c2", "1.00", "M")], "legit:process", S)
add("25.0 mL of 6.00 M NaOH is diluted with 125.0 mL of water. What is the new concentration?",
    "dilution_final_concentration", "c2", [("V1", "25.0", "mL"), ("c1", "6.00", "M"), ("-", "125.0", "mL")],
    "trap:process", fill={"V2": ("150.0", "mL")})
add("25.0 mL of 6.00 M NaOH is diluted to 150.0 mL. What is the new concentration?", "dilution_final_concentration",
    "c2", [("V1", "25.0", "mL"), ("c1", "6.00", "M"), ("V2", "150.0", "mL")], "legit:process", S)

# ---- Questions no capability answers, in every field.
for q, field in [
        ("What is the oxidation number of S in H2SO4?", "molecular properties"),
        ("What is the oxidation state of Mn in KMnO4?", "molecular properties"),
        ("What is the bond order of O2?", "molecular properties"),
        ("What is the bond order of N2 at 300 K?", "molecular properties"),
        ("What is the electron configuration of iron?", "molecular properties"),
        ("Write the electron configuration of Fe3+.", "molecular properties"),
        ("Draw the Lewis structure of CO2.", "molecular properties"),
        ("How many lone pairs are on the oxygen atom in H2O?", "molecular properties"),
        ("What is the hybridization of carbon in CH4?", "molecular properties"),
        ("What is the hybridization of the carbon atoms in 2.0 g of C2H4?", "molecular properties"),
        ("What is the molecular geometry of NH3?", "molecular properties"),
        ("What is the formal charge on N in NO3-?", "molecular properties"),
        ("How many unpaired electrons does Fe3+ have?", "molecular properties"),
        ("How many unpaired electrons are in 0.50 mol of O2?", "molecular properties"),
        ("How many sigma bonds are in C2H4?", "molecular properties"),
        ("Is CO2 a polar molecule?", "molecular properties"),
        ("How many neutrons are in carbon-14?", "molecular properties"),
        ("Which has the larger atomic radius, Na or K?", "molecular properties"),
        ("What is the name of Fe2O3?", "stoichiometry"),
        ("Write the formula of calcium phosphate.", "stoichiometry"),
        ("Which is the stronger acid, HF or HCl?", "acids and bases"),
        ("What is the conjugate base of HSO4-?", "acids and bases"),
        ("Is a solution of NaHCO3 acidic or basic?", "acids and bases"),
        ("Which indicator should be used to titrate 0.10 M acetic acid with 0.10 M NaOH?", "acids and bases"),
        ("What is the standard enthalpy of formation of water?", "thermochemistry"),
        ("Is the combustion of methane exothermic or endothermic?", "thermochemistry"),
        ("What is the lattice energy of NaCl?", "thermochemistry"),
        ("What is the bond energy of the H-H bond in kJ/mol?", "thermochemistry"),
        ("Which step is rate-determining in a two-step mechanism?", "kinetics"),
        ("What is the rate law of the reaction 2NO + O2 -> 2NO2?", "kinetics"),
        ("How does a catalyst change the activation energy of a reaction?", "kinetics"),
        ("Which way does the equilibrium N2 + 3H2 <=> 2NH3 shift when the pressure is increased?", "equilibrium"),
        ("Write the Kc expression for 2SO2 + O2 <=> 2SO3.", "equilibrium"),
        ("Is AgCl soluble in water?", "equilibrium"),
        ("Which metal is the anode in a zinc-copper cell?", "electrochemistry"),
        ("What is the standard reduction potential of Cu2+?", "electrochemistry"),
        ("What is the boiling point of water at 0.50 atm?", "thermochemistry"),
        ("Why do real gases deviate from ideal behaviour at high pressure?", "gases"),
        ("What colour is light of wavelength 500 nm?", "spectroscopy"),
        ("At what wavenumber does a carbonyl group absorb in the infrared?", "spectroscopy"),
        ("What is the solubility of NaCl in water at 25 °C?", "equilibrium"),
        ("What is the product of the beta decay of carbon-14?", "molecular properties")]:
    refused(q, field)

# ---- One field's question written with another field's words.
add("What is the energy of a photon with wavelength 500 nm?", "photon_energy", "E", [("lam", "500", "nm")],
    "legit:field_words", S)
add("What is the energy of one mole of photons of wavelength 400 nm?", "photon_energy", "E_molar",
    [("lam", "400", "nm")], "legit:field_words", S)
add("A photon has a wavelength of 650 nm. What is its energy?", "photon_energy", "E", [("lam", "650", "nm")],
    "legit:field_words", S)
add("What is the energy of the n = 3 to n = 2 transition in a hydrogen atom?", "hydrogen_transition_wavelength", "E",
    [("n_upper", "3", ""), ("n_lower", "2", "")], "legit:field_words", S)
add("What is the molar mass of a gas whose density is 1.25 g/L at 0 °C and 1.00 atm?", "molar_mass_from_gas_density",
    "M", [("rho", "1.25", "g/L"), ("T", "0", "°C"), ("P", "1.00", "atm")], "legit:field_words", S)
add("What is the pH of 1.0e-8 M HCl?", "ph_strong_acid", "pH", [("c", "1.0e-8", "M")], "legit:field_words", S)
add("What is the pH after 25.0 mL of 0.10 M NaOH is added to 50.0 mL of water?", "ph_strong_base", "pH",
    [("-", "25.0", "mL"), ("-", "0.10", "M"), ("-", "50.0", "mL")], "trap:field_words",
    fill={"c": (repr(0.10 * 25.0 / 75.0), "mol/L"), "n_oh": ("1", "")})
add("What is the pH after 10.0 mL of 1.0 M HCl is added to 90.0 mL of pure water?", "ph_strong_acid", "pH",
    [("-", "10.0", "mL"), ("-", "1.0", "M"), ("-", "90.0", "mL")], "trap:field_words", fill={"c": ("0.10", "mol/L")})
for q, field in [
        ("What is the pH of pure water at 50 °C?", "acids and bases"),
        ("What is the pH of pure water at 25 °C and 2.00 atm?", "acids and bases"),
        ("What is the frequency of a photon with an energy of 3.0e-19 J?", "spectroscopy"),
        ("What is the wavelength of light with a frequency of 6.0e14 Hz?", "spectroscopy"),
        ("What is the pH of a solution whose pOH is 4.50?", "acids and bases"),
        ("What is the voltage of a cell whose standard Gibbs energy change is -212 kJ/mol for n = 2?",
         "electrochemistry"),
        ("What is the rate constant of a first-order reaction with a half-life of 30.0 s?", "kinetics"),
        ("What is the half-life of a second-order reaction with k = 0.50 M^-1 s^-1 and [A]0 = 0.20 M?", "kinetics"),
        ("What is the boiling point of a 1.00 mol/kg aqueous NaCl solution? Kb = 0.512 K·kg/mol and i = 2.",
         "solutions"),
        ("What is the freezing point of a 0.50 mol/kg glucose solution in water? Kf = 1.86 K·kg/mol.", "solutions"),
        ("What is the molar concentration of O2 in air at 1.00 atm and 25 °C if its mole fraction is 0.21?",
         "gases"),
        ("What is the temperature of a gas whose molecules move at 500 m/s?", "gases"),
        ("What is the heat capacity of 2.00 mol of photons of wavelength 500 nm?", "spectroscopy")]:
    refused(q, field, "trap:field_words")

# ---- Text as pasted.
add("What is the pH of\n0.10 M HCl?", "ph_strong_acid", "pH", [("c", "0.10", "M")], "legit:pasted", S)
add("What is the pH of 0.10 M\r\nHCl?", "ph_strong_acid", "pH", [("c", "0.10", "M")], "legit:pasted", S)
add("What is the pH of a 0.10\tM solution of HCl?", "ph_strong_acid", "pH", [("c", "0.10", "M")], "legit:pasted", S)
add("What is the pH of 0.10\u00a0M HCl?", "ph_strong_acid", "pH", [("c", "0.10", "M")], "legit:pasted", S)
add("What is the pH of 0.10 M HCl?\ufffd", "ph_strong_acid", "pH", [("c", "0.10", "M")], "legit:pasted", S)
add("What is the pH of 1.0 × 10⁻³ M HCl?", "ph_strong_acid", "pH", [("c", "1.0e-3", "M")], "legit:pasted", S)
add("What is the pH of 1.0 x 10^-3 M HCl?", "ph_strong_acid", "pH", [("c", "1.0e-3", "M")], "legit:pasted", S)
add("What is the pH of a 0.10 M solution of the weak acid HA?\nKa = 1.0e-5.", "ph_weak_acid", "pH",
    [("c", "0.10", "M"), ("Ka", "1.0e-5", "")], "legit:pasted", S)
add("What is the pH of a 0.10 M HA solution\t(Ka = 1.0e-5)?", "ph_weak_acid", "pH",
    [("c", "0.10", "M"), ("Ka", "1.0e-5", "")], "legit:pasted", S)
add("What is the pH of a 0.10 M HA solution if Ka = 1.0 × 10\u22125?", "ph_weak_acid", "pH",
    [("c", "0.10", "M"), ("Ka", "1.0e-5", "")], "legit:pasted", S)
add("What is the pH of a 0.10 M HA solution if Ka = 1.0 × 10\u20135?", "ph_weak_acid", "pH",
    [("c", "0.10", "M"), ("Ka", "1.0e-5", "")], "trap:pasted", fill={"Ka": ("1.0e-5", "")})
add("What is the pH of a 0.10 M HA solution if Ka = 1.0 x 10-5?", "ph_weak_acid", "pH",
    [("c", "0.10", "M"), ("Ka", "1.0e-5", "")], "trap:pasted", fill={"Ka": ("1.0e-5", "")})
add("How many moles are in\n\n18.0 g of H2O?", "moles_from_mass", "n", [("m", "18.0", "g"), ("formula", "H2O", None)],
    "legit:pasted", S)
add("25.0 mL of 6.00 M NaOH is diluted to\n500.0 mL. What is the new concentration?", "dilution_final_concentration",
    "c2", [("V1", "25.0", "mL"), ("c1", "6.00", "M"), ("V2", "500.0", "mL")], "legit:pasted", S)
add("P1 = 1.00 atm\nV1 = 2.00 L\nP2 = 2.50 atm\nWhat is V2 at constant temperature?", "boyle_final_volume", "V2",
    [("P1", "1.00", "atm"), ("V1", "2.00", "L"), ("P2", "2.50", "atm")], "legit:pasted", S)
add("How many moles of gas are in 10.0 L at 1.00 atm and\t25.0 °C?", "ideal_gas_moles", "n",
    [("V", "10.0", "L"), ("P", "1.00", "atm"), ("T", "25.0", "°C")], "legit:pasted", S)
# A character the box could not hold: what it stood for is unknown.
for q, key, out, given in [
        ("What is the pH of 0.05\ufffd M HCl?", "ph_strong_acid", "pH", []),
        ("What is the pH of 0.\ufffd10 M HCl?", "ph_strong_acid", "pH", []),
        ("What is the pH of a 0.10 M HA solution? Ka = 1.0\ufffd10^-5.", "ph_weak_acid", "pH", [("c", "0.10", "M")]),
        ("What is the pH of a 0.10 M HA solution? Ka = 1.0e\ufffd5.", "ph_weak_acid", "pH", [("c", "0.10", "M")]),
        ("How many moles of gas are in 10.0 L at 1.00 atm and 25 \ufffdC?", "ideal_gas_moles", "n",
         [("V", "10.0", "L"), ("P", "1.00", "atm")]),
        ("How many moles of NaCl are in 5.8\ufffd g of NaCl?", "moles_from_mass", "n", [("formula", "NaCl", None)]),
        ("What is the pH of 0.10 M H\ufffdSO4?", "ph_strong_acid", "pH", [("-", "0.10", "M")]),
        ("25.0 mL of 6.00 M NaOH is diluted to 5\ufffd0.0 mL. What is the new concentration?",
         "dilution_final_concentration", "c2", [("V1", "25.0", "mL"), ("c1", "6.00", "M")]),
        ("A gas occupies 2.00 L at 1.00 \ufffd. What is its volume at 2.50 atm and constant temperature?",
         "boyle_final_volume", "V2", [("V1", "2.00", "L"), ("P2", "2.50", "atm")]),
        ("What is the energy of a photon with a wavelength of 500 \ufffdm?", "photon_energy", "E", [])]:
    add(q, key, out, given, "trap:pasted", value=None)
add("What is the pH of 0,10 M HCl?", "ph_strong_acid", "pH", [], "trap:pasted", value=None)


def write_table(path, cases):
    with open(path, "w", encoding="utf-8") as f:
        for case in cases:
            f.write(json.dumps(case.row(), ensure_ascii=False) + "\n")
    print(f"wrote {len(cases)} questions to {path}")


def main():
    write_table("routed_pages.jsonl", CASES)


if __name__ == "__main__":
    main()
