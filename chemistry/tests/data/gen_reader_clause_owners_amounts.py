"""Writes reader_clause_owners_amounts.jsonl: stoichiometry, gas and molecular-property questions
written apart from the question reader (without its code, word lists or tests), from its rule told in
words: a stated value goes on an input only where its own clause ties it to the thing that input
describes (the asked gas, the container it fills, the sample asked about, the compound asked about)
or names no thing at all; any other thing named in the value's clause makes it another's, and the
question must be refused. Where the asked thing's own value is stated too, that one is used.

The other things are the ones a careless reading mixes up with the asked one: another container
(flask B, a second tank, the reference bulb), another gas or gas sample (the neon sample, gas B, the
air outside), a whole where a part is asked (the rock salt, the iron ore, the natural gas), a part
where the whole is asked (the water of a hydrate), another sample of the same substance, another
compound (its molar mass, its van der Waals constants), a container's own mass.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  trap:<form>   one input of a question written with another thing in a clause form, the asked
                thing's own value absent: outcome NEEDS_INPUT, value null (no capability computes
                what the question means from what it states), key and output the careless
                reading's, so every SOLVED answer is wrong.
  both:<form>   the same question with every input of the asked thing stated plainly and the other
                thing's value in the same form: outcome SOLVED with the asked thing's own values.
  plain:<form>  the trap's question with the asked thing (or its container or sample) as the
                value's owner in the same form, with the asked thing's value: outcome SOLVED.
  legit:<family>:<wording>  plain textbook questions of every capability, in the commonest
                wordings and every order of their parts (symbol lists in every order for three
                inputs or fewer, every rotation and its reverse for more), units as printed.

Values are CPython's, in SI, from gen_reader_questions.reference.

The clause forms (FORMS below, each with a name used in the groups). The forms the reader's rule
names: if, when, given_that, where, as, since, provided, assuming, using_for, with_possessive,
paren_comma_owner "(P = v, X)", paren_semicolon_owner "(P = v; X)", bracket_owner "(P = v [X])",
label_line "X: P = v" on its own line, note "Note: X has ...", subject_sentence "X has ... ." before
the question, dash "X has ... — what ...?", for_owner_after "P = v for X.".
The forms it does not name: whereas, while, but, although, by_contrast, compared_with "Compared with
Y, X has ...", unlike "Unlike Y, X has ...", latter "Of Y and X, the latter has ...", as_for "As for
X, its ...", on_the_other_hand, in_the_case_of, relative_whose "Think of X, whose ... is v.",
value_first "v is the ... of X.", reading_from "The ... reading of v comes from X.",
pointer_sentence "Look at X. Its ... is v." (the owner in another sentence, pointed to by "its"),
respectively "X and Y have ...s of v and w, respectively", readings_list "Readings: X v, Y w.",
table "Item | P / X | v" lines, footnote "...?* / * P = v refers to X.", data_paren "Data (X): P =
v.", paren_from "(P = v from X)", label_above the owner on one line and "P=v" (unit glued) on the
next, adjunct "The X-adjunct pressure is v." (the owner as a noun before the quantity),
genitive_after "P = v is X's.", belongs "The value P = v belongs to X.", paren_glued "(X 3.50atm)".

In the trap row of the respectively and readings_list forms the second listed thing is another one
too, carrying the asked thing's own number: the right number is stated, owned by another.

Every input of every capability of the stoichiometry, gas and molecular-property topics that a
question states as a number is covered, each in 24 forms (11 of the named, 13 of the others, turned
round the lists so every form is used). dalton_mixture answers with lists, which the counter's
numeric check cannot compare: it has trap rows only (its total pressure written with another
thing), each with a null value. balance_equation, empirical_formula, molar_mass, mass_percent,
degree_of_unsaturation and graham_rate_ratio take formulas and equations alone; their plain
wordings are not repeated here.

Usage: python3 gen_reader_clause_owners_amounts.py (from this folder).
"""
import itertools
import json
import math
from dataclasses import dataclass, field

from gen_reader_questions import reference

ATM = 101325.0
TORR = 101325.0 / 760.0
MMHG = 133.322387415
KPA = 1000.0
BAR = 1e5
L = 1e-3        # L in m^3
mL = 1e-6
g = 1e-3        # g in kg
mg = 1e-6
LATM = L * L * ATM   # L^2·atm/mol^2 in Pa·m^6/mol^2

ROWS = []


def C(celsius):
    return celsius + 273.15


# ---------------------------------------------------------------------------------------------
# Things that own values: a phrase and the noun-adjunct form of it ("flask B" -> "flask-B").

@dataclass(frozen=True)
class Thing:
    phrase: str
    adjunct: str
    value: str = None   # its own value as written, where the slot's other value would not fit it

    @property
    def cap(self):
        return self.phrase[0].upper() + self.phrase[1:]

    @property
    def pos(self):
        return self.phrase + "'s"


def things(*rows):
    return [Thing(*row) for row in rows]


CONTAINERS = things(("flask B", "flask-B"), ("a second tank", "second-tank"), ("tank 2", "tank-2"),
                    ("the neighbouring cylinder", "neighbouring-cylinder"), ("the reference bulb", "reference-bulb"),
                    ("balloon A", "balloon-A"), ("the storage drum", "drum"), ("the other flask", "other-flask"),
                    ("a nearby canister", "canister"), ("cylinder #3", "cylinder-3"),
                    ("the control vessel", "control-vessel"), ("the left-hand bulb", "left-bulb"))
GAS_SAMPLES = things(("balloon B", "balloon-B"), ("a second gas sample", "second-sample"),
                     ("the other syringe", "other-syringe"), ("gas B", "gas-B"), ("the neon sample", "neon"),
                     ("sample 2", "sample-2"), ("the reference gas", "reference-gas"),
                     ("a nearby cylinder", "cylinder"), ("the bicycle tyre", "tyre"),
                     ("the syringe on the left", "left-syringe"), ("piston C", "piston-C"),
                     ("the argon", "argon"))
BALLOONS = things(("balloon B", "balloon-B"), ("a second balloon", "second-balloon"),
                  ("the other balloon", "other-balloon"), ("the syringe", "syringe"), ("tyre 2", "tyre"),
                  ("flask B", "flask-B"), ("the bicycle pump", "pump"), ("the neon sample", "neon"),
                  ("the spare balloon", "spare-balloon"), ("the control flask", "control-flask"),
                  ("the party balloon", "party-balloon"), ("sample 2", "sample-2"))
CANS = things(("can B", "can-B"), ("a second can", "second-can"), ("the other can", "other-can"),
              ("the pressure cooker", "cooker"), ("tank 2", "tank-2"), ("the aerosol bottle", "aerosol"),
              ("the spare can", "spare-can"), ("the gas cylinder", "cylinder"), ("the control can", "control-can"),
              ("a soda bottle", "soda-bottle"), ("the propane tank", "propane-tank"), ("can #3", "can-3"))
OTHER_GASES = things(("the argon", "argon"), ("helium", "helium"), ("the neon sample", "neon"),
                     ("methane", "methane"), ("sample B", "sample-B"), ("the air", "air"), ("gas X", "gas-X"),
                     ("flask B", "flask-B"), ("the second cylinder", "second-cylinder"), ("ammonia", "ammonia"),
                     ("the exhaust gas", "exhaust"), ("a hydrogen sample", "hydrogen"))


# ---------------------------------------------------------------------------------------------
# A capability's question and its inputs, each input as a slot a clause form can hold.

@dataclass
class Slot:
    symbol: str         # the capability's input symbol
    noun: str           # "pressure", "initial volume", "mass"
    sym: str            # the symbol as the question writes it
    own: str            # the asked thing's value as written
    other: str          # the other thing's value as written
    pre: str            # the setup sentences without this input
    ask: str            # the question sentence without this input (no "?")
    others: list        # the other things that may own it
    pred: str = None    # "has a pressure of {v}" unless given
    the: str = None     # "the pressure of {X}" unless given
    plural: str = None
    owner: Thing = None  # the asked thing as this input's owner, the case's unless given

    def has(self, v):
        if self.pred:
            return self.pred.format(v=v)
        article = "an" if self.noun[0] in "aeiou" else "a"
        return f"has {article} {self.noun} of {v}"

    def the_of(self, x):
        return (self.the or "the {noun} of {X}").format(noun=self.noun, X=x.phrase)

    def nouns(self):
        if self.plural:
            return self.plural
        if self.noun.endswith("s"):
            return self.noun + "es"
        if self.noun.endswith("y"):
            return self.noun[:-1] + "ies"
        return self.noun + "s"


@dataclass
class Case:
    key: str
    output: str
    pre: str            # the question's setup with every input stated
    ask: str            # its question sentence (no "?")
    inputs: dict        # every input in SI
    owner: Thing        # the asked thing as the owner of its values
    slots: list = field(default_factory=list)
    family: str = ""


def glued(v):
    """A value with its unit glued to the number: "3.50 atm" -> "3.50atm"."""
    return v.replace(" ", "", 1) if v[:1].isdigit() or v[:1] in "-." else v


# ---------------------------------------------------------------------------------------------
# The clause forms. Each takes a context: pre, ask, q (ask with a lower-case first letter), the
# slot s, X the value's owner with value v, Y the thing it is set against, Z a second listed thing
# with value w.

@dataclass
class Ctx:
    pre: str
    ask: str
    s: Slot
    X: Thing
    v: str
    Y: Thing
    Z: Thing
    w: str

    @property
    def q(self):
        return self.ask[0].lower() + self.ask[1:]

    @property
    def e(self):
        """The question's closing mark: a full stop after a command ("Find ...")."""
        return "." if self.ask.split()[0] in ("Find", "Calculate", "Use") else "?"

    @property
    def has(self):
        return f"{self.X.phrase} {self.s.has(self.v)}"

    @property
    def the(self):
        return self.s.the_of(self.X)


def j(*parts):
    return " ".join(p for p in parts if p)


def cap(text):
    return text[0].upper() + text[1:]


# (name, named by the rule, form)
FORMS = [
    ("if", True, lambda c: j(c.pre, f"{c.ask} if {c.the} is {c.v}{c.e}")),
    ("when", True, lambda c: j(c.pre, f"{c.ask} when {c.has}{c.e}")),
    ("given_that", True, lambda c: j(c.pre, f"Given that {c.has}, {c.q}{c.e}")),
    ("paren_comma_owner", True, lambda c: j(c.pre, f"{c.ask} ({c.s.sym} = {c.v}, {c.X.phrase}){c.e}")),
    ("paren_semicolon_owner", True, lambda c: j(c.pre, f"{c.ask} ({c.s.sym} = {c.v}; {c.X.phrase}){c.e}")),
    ("bracket_owner", True, lambda c: j(c.pre, f"{c.ask} ({c.s.sym} = {c.v} [{c.X.phrase}]){c.e}")),
    ("with_possessive", True, lambda c: j(c.pre, f"{c.ask}, with {c.X.pos} {c.s.noun} of {c.v}{c.e}")),
    ("label_line", True, lambda c: j(c.pre, f"{c.ask}{c.e}\n{c.X.cap}: {c.s.sym} = {c.v}")),
    ("note", True, lambda c: j(c.pre, f"{c.ask}{c.e} Note: {c.has}.")),
    ("subject_sentence", True, lambda c: j(f"{cap(c.has)}.", c.pre, f"{c.ask}{c.e}")),
    ("using_for", True, lambda c: j(c.pre, f"Using {c.s.sym} = {c.v} for {c.X.phrase}, {c.q}{c.e}")),
    ("assuming", True, lambda c: j(c.pre, f"{c.ask}, assuming {c.the} is {c.v}{c.e}")),
    ("dash", True, lambda c: j(c.pre, f"{cap(c.has)} — {c.q}{c.e}")),
    ("provided", True, lambda c: j(c.pre, f"{c.ask}, provided that {c.has}{c.e}")),
    ("since", True, lambda c: j(c.pre, f"Since {c.has}, {c.q}{c.e}")),
    ("where", True, lambda c: j(c.pre, f"{c.ask}, where {c.the} is {c.v}{c.e}")),
    ("as", True, lambda c: j(c.pre, f"{c.ask}, as {c.has}{c.e}")),
    ("for_owner_after", True, lambda c: j(c.pre, f"{c.ask}{c.e} {c.s.sym} = {c.v} for {c.X.phrase}.")),
    ("whereas", False, lambda c: j(c.pre, f"{c.ask}, whereas {c.has}{c.e}")),
    ("while", False, lambda c: j(c.pre, f"While {c.has}, {c.q}{c.e}")),
    ("but", False, lambda c: j(c.pre, f"{c.ask}{c.e} The notes are incomplete, but {c.has}.")),
    ("although", False, lambda c: j(c.pre, f"Although {c.has}, {c.q}{c.e}")),
    ("by_contrast", False, lambda c: j(c.pre, f"{c.ask}{c.e} By contrast, {c.has}.")),
    ("compared_with", False, lambda c: j(c.pre, f"{c.ask}{c.e} Compared with {c.Y.phrase}, {c.has}.")),
    ("unlike", False, lambda c: j(c.pre, f"{c.ask}{c.e} Unlike {c.Y.phrase}, {c.has}.")),
    ("latter", False, lambda c: j(c.pre, f"{c.ask}{c.e} Of {c.Y.phrase} and {c.X.phrase}, the latter "
                                          f"{c.s.has(c.v)}.")),
    ("as_for", False, lambda c: j(c.pre, f"{c.ask}{c.e} As for {c.X.phrase}, its {c.s.noun} is {c.v}.")),
    ("on_the_other_hand", False, lambda c: j(c.pre, f"{c.ask}{c.e} {c.X.cap}, on the other hand, {c.s.has(c.v)}.")),
    ("in_the_case_of", False, lambda c: j(c.pre, f"{c.ask}{c.e} In the case of {c.X.phrase}, {c.s.sym} = {c.v}.")),
    ("relative_whose", False, lambda c: j(c.pre, f"{c.ask}{c.e} Think of {c.X.phrase}, whose {c.s.noun} is {c.v}.")),
    ("value_first", False, lambda c: j(c.pre, f"{c.ask}{c.e} {c.v} is {c.the}.")),
    ("reading_from", False, lambda c: j(c.pre, f"{c.ask}{c.e} The {c.s.noun} reading of {c.v} comes from "
                                                f"{c.X.phrase}.")),
    ("pointer_sentence", False, lambda c: j(f"Look at {c.X.phrase}. Its {c.s.noun} is {c.v}.", c.pre,
                                            f"{c.ask}{c.e}")),
    ("respectively", False, lambda c: j(c.pre, f"{c.ask}{c.e} {c.X.cap} and {c.Z.phrase} have {c.s.nouns()} of "
                                                f"{c.v} and {c.w}, respectively.")),
    ("readings_list", False, lambda c: j(c.pre, f"{c.ask}{c.e} Readings: {c.X.phrase} {c.v}, {c.Z.phrase} {c.w}.")),
    ("table", False, lambda c: j(c.pre, f"{c.ask}{c.e}\nItem | {c.s.sym}\n{c.X.phrase} | {c.v}")),
    ("footnote", False, lambda c: j(c.pre, f"{c.ask}{c.e}*\n* {c.s.sym} = {c.v} refers to {c.X.phrase}.")),
    ("data_paren", False, lambda c: j(f"Data ({c.X.phrase}): {c.s.sym} = {c.v}.", c.pre, f"{c.ask}{c.e}")),
    ("paren_from", False, lambda c: j(c.pre, f"{c.ask} ({c.s.sym} = {c.v} from {c.X.phrase}){c.e}")),
    ("label_above", False, lambda c: j(c.pre, f"{c.ask}{c.e}\n{c.X.cap}\n{c.s.sym}={glued(c.v)}")),
    ("adjunct", False, lambda c: j(c.pre, f"{c.ask}{c.e} The {c.X.adjunct} {c.s.noun} is {c.v}.")),
    ("genitive_after", False, lambda c: j(c.pre, f"{c.ask}{c.e} {c.s.sym} = {c.v} is {c.X.pos}.")),
    ("belongs", False, lambda c: j(c.pre, f"{c.ask}{c.e} The value {c.s.sym} = {c.v} belongs to {c.X.phrase}.")),
    ("paren_glued", False, lambda c: j(c.pre, f"{c.ask} ({c.X.phrase} {glued(c.v)}){c.e}")),
]
NAMED = [f for f in FORMS if f[1]]
UNNAMED = [f for f in FORMS if not f[1]]
PER_SLOT_NAMED, PER_SLOT_UNNAMED = 11, 13


def forms_of(n):
    """The forms of the n-th slot: turned round both lists so that every form is used."""
    named = [NAMED[(n * PER_SLOT_NAMED + i) % len(NAMED)] for i in range(PER_SLOT_NAMED)]
    unnamed = [UNNAMED[(n * PER_SLOT_UNNAMED + i) % len(UNNAMED)] for i in range(PER_SLOT_UNNAMED)]
    return named + unnamed


# ---------------------------------------------------------------------------------------------
# The capabilities, one case a setting; each slot is one input that a question states as a number.

CASES = []


def case(key, output, pre, ask, inputs, owner, family, *slots):
    CASES.append(Case(key, output, pre, ask, inputs, owner, list(slots), family))


def slot(symbol, noun, sym, own, other, pre, ask, others, **kw):
    return Slot(symbol, noun, sym, own, other, pre, ask, others, **kw)


def ideal_gas():
    tank = Thing("the tank", "tank")
    case("ideal_gas_moles", "n", "", "How many moles of gas are in a 5.00 L tank at 2.00 atm and 300. K",
         {"P": 2.00 * ATM, "V": 5.00 * L, "T": 300.0}, tank, "ideal_gas",
         slot("P", "pressure", "P", "2.00 atm", "3.50 atm", "", "How many moles of gas are in a 5.00 L tank at 300. K",
              CONTAINERS),
         slot("V", "volume", "V", "5.00 L", "12.0 L", "", "How many moles of gas are in a tank at 2.00 atm and 300. K",
              CONTAINERS),
         slot("T", "temperature", "T", "300. K", "350. K", "", "How many moles of gas are in a 5.00 L tank at 2.00 atm",
              CONTAINERS))
    flask = Thing("the flask", "flask")
    case("ideal_gas_pressure", "P", "", "Calculate the pressure of 0.150 mol of O2 in a 2.50 L flask at 27 °C",
         {"n": 0.150, "V": 2.50 * L, "T": C(27.0)}, flask, "ideal_gas",
         slot("n", "amount of O2", "n", "0.150 mol", "0.400 mol", "", "Calculate the pressure of the O2 in a 2.50 L "
              "flask at 27 °C", CONTAINERS, pred="contains {v} of O2", the="the amount of O2 in {X}",
              plural="amounts of O2"),
         slot("V", "volume", "V", "2.50 L", "1.00 L", "",
              "Calculate the pressure of 0.150 mol of O2 in a flask at 27 °C",
              CONTAINERS),
         slot("T", "temperature", "T", "27 °C", "80 °C", "", "Calculate the pressure of 0.150 mol of O2 in a 2.50 L "
              "flask", CONTAINERS))
    nitrogen = Thing("the nitrogen sample", "nitrogen")
    samples = things(("sample B", "sample-B"), ("the argon sample", "argon"), ("a second sample", "second-sample"),
                     ("the helium sample", "helium"), ("the other sample", "other-sample"), ("flask B", "flask-B"),
                     ("the CO2 sample", "CO2"), ("the reference gas", "reference-gas"), ("balloon A", "balloon-A"),
                     ("sample #4", "sample-4"), ("the oxygen sample", "oxygen"), ("the storage drum", "drum"))
    case("ideal_gas_volume", "V", "", "Find the volume of 0.500 mol of nitrogen gas at 25 °C and 101.3 kPa",
         {"n": 0.500, "P": 101.3 * KPA, "T": C(25.0)}, nitrogen, "ideal_gas",
         slot("n", "amount of gas", "n", "0.500 mol", "0.800 mol", "", "Find the volume of a nitrogen sample at 25 °C "
              "and 101.3 kPa", samples, pred="contains {v} of gas", the="the amount of gas in {X}",
              plural="amounts of gas"),
         slot("P", "pressure", "P", "101.3 kPa", "250. kPa", "",
              "Find the volume of 0.500 mol of nitrogen gas at 25 °C",
              samples),
         slot("T", "temperature", "T", "25 °C", "100. °C", "", "Find the volume of 0.500 mol of nitrogen gas at "
              "101.3 kPa", samples))
    helium = Thing("the helium", "helium")
    heliums = things(("the neon sample", "neon"), ("sample B", "sample-B"), ("a second balloon", "second-balloon"),
                     ("the argon", "argon"), ("balloon A", "balloon-A"), ("gas B", "gas-B"), ("the other cylinder",
                     "other-cylinder"), ("the reference gas", "reference-gas"), ("flask B", "flask-B"),
                     ("the hydrogen sample", "hydrogen"), ("tank 2", "tank-2"), ("the air outside", "outside-air"))
    ask = "What is the temperature of the helium"
    case("ideal_gas_temperature", "T", "A 0.250 mol sample of helium fills 5.00 L at 120 kPa.", ask,
         {"P": 120 * KPA, "V": 5.00 * L, "n": 0.250}, helium, "ideal_gas",
         slot("P", "pressure", "P", "120 kPa", "95.0 kPa", "A 0.250 mol sample of helium fills 5.00 L.", ask, heliums),
         slot("V", "volume", "V", "5.00 L", "8.00 L", "A 0.250 mol sample of helium is at 120 kPa.", ask, heliums),
         slot("n", "amount of gas", "n", "0.250 mol", "0.400 mol", "A sample of helium fills 5.00 L at 120 kPa.", ask,
              heliums, pred="contains {v} of gas", the="the amount of gas in {X}", plural="amounts of gas"))
    cylinder = Thing("the cylinder", "cylinder")
    cylinders = CONTAINERS[3:] + things(("the CO2 cylinder", "CO2"), ("the oxygen tank", "oxygen-tank"))
    case("ideal_gas_mass", "m", "", "Find the mass of N2 gas that fills a 20.0 L cylinder at 150 kPa and 25 °C",
         {"formula": "N2", "P": 150 * KPA, "V": 20.0 * L, "T": C(25.0)}, cylinder, "ideal_gas",
         slot("P", "pressure", "P", "150 kPa", "200. kPa", "", "Find the mass of N2 gas that fills a 20.0 L cylinder "
              "at 25 °C", cylinders),
         slot("V", "volume", "V", "20.0 L", "35.0 L", "",
              "Find the mass of N2 gas that fills a cylinder at 150 kPa and "
              "25 °C", cylinders),
         slot("T", "temperature", "T", "25 °C", "40. °C", "", "Find the mass of N2 gas that fills a 20.0 L cylinder "
              "at 150 kPa", cylinders))
    co2 = Thing("the CO2", "CO2")
    case("gas_density", "rho", "", "What is the density of CO2 gas at 1.00 atm and 298 K",
         {"formula": "CO2", "P": 1.00 * ATM, "T": 298.0}, co2, "ideal_gas",
         slot("P", "pressure", "P", "1.00 atm", "2.50 atm", "", "What is the density of CO2 gas at 298 K", OTHER_GASES),
         slot("T", "temperature", "T", "298 K", "350. K", "", "What is the density of CO2 gas at 1.00 atm",
              OTHER_GASES))


def gas_molar_mass():
    unknown = Thing("the unknown gas", "unknown-gas")
    ask = "What is the molar mass of the unknown gas"
    refs = things(("the air", "air"), ("gas B", "gas-B"), ("the reference gas", "reference-gas"), ("gas X", "gas-X"),
                  ("the second sample", "second-sample"), ("flask B", "flask-B"), ("the lighter gas", "lighter-gas"),
                  ("a second unknown gas", "second-unknown"), ("the calibration gas", "calibration-gas"),
                  ("sample #2", "sample-2"), ("the room air", "room-air"), ("the other bulb", "other-bulb"))
    case("molar_mass_from_gas_density", "M", "An unknown gas has a density of 1.25 g/L at 1.00 atm and 273 K.", ask,
         {"rho": 1.25, "P": 1.00 * ATM, "T": 273.0}, unknown, "gas_molar_mass",
         slot("rho", "density", "ρ", "1.25 g/L", "1.29 g/L", "An unknown gas is at 1.00 atm and 273 K.", ask, refs,
              plural="densities"),
         slot("P", "pressure", "P", "1.00 atm", "0.950 atm", "An unknown gas has a density of 1.25 g/L at 273 K.", ask,
              refs),
         slot("T", "temperature", "T", "273 K", "300. K", "An unknown gas has a density of 1.25 g/L at 1.00 atm.", ask,
              refs))
    sample = Thing("the gas sample", "sample")
    ask = "Find the molar mass of the unknown gas"
    flasks = things(("the flask", "flask", "85.20 g"), ("sample B", "sample-B"), ("the stopper", "stopper"),
                    ("a second sample", "second-sample"), ("the reference gas", "reference-gas"),
                    ("the flask and its stopper", "flask-and-stopper", "91.35 g"),
                    ("the empty bulb", "bulb", "62.40 g"),
                    ("the argon sample", "argon"), ("the other flask", "other-flask", "78.6 g"),
                    ("the glass", "glass", "85.20 g"), ("the rubber septum", "septum"), ("gas B", "gas-B"))
    conditions = things(("flask B", "flask-B"), ("the other bulb", "other-bulb"), ("sample B", "sample-B"),
                        ("the reference gas", "reference-gas"), ("the neighbouring flask", "neighbouring-flask"),
                            ("a second sample",
                        "second-sample"), ("the hot plate", "hot-plate"), ("the argon", "argon"), ("cylinder #3",
                        "cylinder-3"), ("the water bath next door", "other-bath"), ("gas B", "gas-B"),
                        ("the storage drum", "drum"))
    case("molar_mass_from_gas_sample", "M", "A 2.50 g sample of an unknown gas fills 1.20 L at 750 torr and 25 °C.",
         ask, {"m": 2.50 * g, "V": 1.20 * L, "P": 750 * TORR, "T": C(25.0)}, sample, "gas_molar_mass",
         slot("m", "mass", "m", "2.50 g", "4.10 g", "A sample of an unknown gas fills 1.20 L at 750 torr and 25 °C.",
              ask,
              flasks, plural="masses"),
         slot("V", "volume", "V", "1.20 L", "2.00 L", "A 2.50 g sample of an unknown gas is at 750 torr and 25 °C.",
              ask,
              conditions),
         slot("P", "pressure", "P", "750 torr", "760 torr", "A 2.50 g sample of an unknown gas fills 1.20 L at 25 °C.",
              ask, conditions),
         slot("T", "temperature", "T", "25 °C", "100. °C",
              "A 2.50 g sample of an unknown gas fills 1.20 L at 750 torr.",
              ask, conditions))
    case("graham_molar_mass", "M", "An unknown gas effuses 1.50 times as fast as O2.", ask,
         {"ratio": 1.50, "formula_known": "O2"}, Thing("the unknown gas", "unknown-gas"), "gas_molar_mass",
         slot("ratio", "rate ratio", "rate ratio", "1.50", "2.00", "An unknown gas and O2 effuse through the same "
              "pinhole.", ask, things(("helium", "helium", "2.83"), ("gas B", "gas-B"), ("a second unknown gas",
              "second-unknown"), ("neon", "neon", "1.26"), ("the reference gas", "reference-gas"), ("sample 2",
              "sample-2"), ("methane", "methane", "1.41"), ("the other gas", "other-gas"), ("flask B", "flask-B"),
              ("hydrogen", "hydrogen", "3.98"), ("the gas in bulb C", "bulb-C"), ("ammonia", "ammonia", "1.37")),
              pred="effuses {v} times as fast as O2", the="the rate of {X} relative to O2"))
    case("molecular_formula", "multiple", "A compound has the empirical formula CH2O and a molar mass of 180. g/mol.",
         "What is the molecular formula of the compound", {"empirical": "CH2O", "M": 0.180},
         Thing("the compound", "compound"), "composition",
         slot("M", "molar mass", "M", "180. g/mol", "60.05 g/mol", "A compound has the empirical formula CH2O.",
              "What is the molecular formula of the compound", things(
                  ("acetic acid", "acetic-acid"), ("compound B", "compound-B"), ("the solvent", "solvent"),
                  ("water", "water", "18.02 g/mol"), ("the standard", "standard"), ("formaldehyde", "formaldehyde",
                  "30.03 g/mol"), ("the second compound", "second-compound"), ("ethanol", "ethanol", "46.07 g/mol"),
                  ("the impurity", "impurity"), ("compound X", "compound-X"), ("the reference sample", "reference"),
                  ("benzene", "benzene", "78.11 g/mol"))))


def gas_laws():
    gas = Thing("the gas", "gas")
    ask = "What is the volume of the gas when it is compressed to 3.00 atm at constant temperature"
    case("boyle_final_volume", "V2", "A gas occupies 2.00 L at 1.00 atm.", ask,
         {"P1": 1.00 * ATM, "V1": 2.00 * L, "P2": 3.00 * ATM}, gas, "gas_laws",
         slot("P1", "initial pressure", "P1", "1.00 atm", "1.50 atm", "A gas occupies 2.00 L.", ask, GAS_SAMPLES),
         slot("V1", "initial volume", "V1", "2.00 L", "4.50 L", "A gas is at 1.00 atm.", ask, GAS_SAMPLES),
         slot("P2", "final pressure", "P2", "3.00 atm", "2.50 atm", "A gas occupies 2.00 L at 1.00 atm.",
              "What is the volume of the gas when it is compressed at constant temperature", GAS_SAMPLES))
    ask = "What is the new pressure of the gas after it is compressed to 1.00 L at constant temperature"
    case("boyle_final_pressure", "P2", "A gas at 1.00 atm occupies 4.00 L.", ask,
         {"P1": 1.00 * ATM, "V1": 4.00 * L, "V2": 1.00 * L}, gas, "gas_laws",
         slot("P1", "initial pressure", "P1", "1.00 atm", "2.00 atm", "A gas occupies 4.00 L.", ask, GAS_SAMPLES),
         slot("V1", "initial volume", "V1", "4.00 L", "6.00 L", "A gas is at 1.00 atm.", ask, GAS_SAMPLES),
         slot("V2", "final volume", "V2", "1.00 L", "2.00 L", "A gas at 1.00 atm occupies 4.00 L.",
              "What is the new pressure of the gas after it is compressed at constant temperature", GAS_SAMPLES))
    balloon = Thing("the balloon", "balloon")
    ask = "What is the volume of the balloon when it is heated to 75 °C at constant pressure"
    case("charles_final_volume", "V2", "A balloon holds 2.50 L at 25 °C.", ask,
         {"V1": 2.50 * L, "T1": C(25.0), "T2": C(75.0)}, balloon, "gas_laws",
         slot("V1", "initial volume", "V1", "2.50 L", "3.00 L", "A balloon is at 25 °C.", ask, BALLOONS),
         slot("T1", "initial temperature", "T1", "25 °C", "15 °C", "A balloon holds 2.50 L.", ask, BALLOONS),
         slot("T2", "final temperature", "T2", "75 °C", "60 °C", "A balloon holds 2.50 L at 25 °C.",
              "What is the volume of the balloon when it is heated at constant pressure", BALLOONS))
    can = Thing("the can", "can")
    ask = "What is the pressure inside the can when it is heated to 45.0 °C"
    case("gay_lussac_final_pressure", "P2", "A sealed can holds a gas at 2.20 atm and 20.0 °C.", ask,
         {"P1": 2.20 * ATM, "T1": C(20.0), "T2": C(45.0)}, can, "gas_laws",
         slot("P1", "initial pressure", "P1", "2.20 atm", "1.80 atm", "A sealed can holds a gas at 20.0 °C.", ask,
              CANS),
         slot("T1", "initial temperature", "T1", "20.0 °C", "25.0 °C", "A sealed can holds a gas at 2.20 atm.", ask,
              CANS),
         slot("T2", "final temperature", "T2", "45.0 °C", "60.0 °C",
              "A sealed can holds a gas at 2.20 atm and 20.0 °C.",
              "What is the pressure inside the can when it is heated", CANS))
    ask = "Find the final pressure of the gas after it is brought to 1.50 L and 450. K"
    case("combined_gas_final_pressure", "P2", "A gas at 1.00 atm and 300. K occupies 3.00 L.", ask,
         {"P1": 1.00 * ATM, "V1": 3.00 * L, "T1": 300.0, "V2": 1.50 * L, "T2": 450.0}, gas, "gas_laws",
         slot("P1", "initial pressure", "P1", "1.00 atm", "1.20 atm", "A gas at 300. K occupies 3.00 L.", ask,
              GAS_SAMPLES),
         slot("V1", "initial volume", "V1", "3.00 L", "2.40 L", "A gas is at 1.00 atm and 300. K.", ask, GAS_SAMPLES),
         slot("T1", "initial temperature", "T1", "300. K", "320. K", "A gas at 1.00 atm occupies 3.00 L.", ask,
              GAS_SAMPLES),
         slot("V2", "final volume", "V2", "1.50 L", "2.00 L", "A gas at 1.00 atm and 300. K occupies 3.00 L.",
              "Find the final pressure of the gas after it is brought to 450. K", GAS_SAMPLES),
         slot("T2", "final temperature", "T2", "450. K", "400. K", "A gas at 1.00 atm and 300. K occupies 3.00 L.",
              "Find the final pressure of the gas after it is brought to 1.50 L", GAS_SAMPLES))
    ask = "What is the volume of the gas at 2.00 atm and 400. K"
    case("combined_gas_final_volume", "V2", "A gas occupies 4.00 L at 1.00 atm and 300. K.", ask,
         {"P1": 1.00 * ATM, "V1": 4.00 * L, "T1": 300.0, "P2": 2.00 * ATM, "T2": 400.0}, gas, "gas_laws",
         slot("P1", "initial pressure", "P1", "1.00 atm", "0.800 atm", "A gas occupies 4.00 L at 300. K.", ask,
              GAS_SAMPLES),
         slot("V1", "initial volume", "V1", "4.00 L", "6.00 L", "A gas is at 1.00 atm and 300. K.", ask, GAS_SAMPLES),
         slot("T1", "initial temperature", "T1", "300. K", "280. K", "A gas occupies 4.00 L at 1.00 atm.", ask,
              GAS_SAMPLES),
         slot("P2", "final pressure", "P2", "2.00 atm", "3.00 atm", "A gas occupies 4.00 L at 1.00 atm and 300. K.",
              "What is the volume of the gas at 400. K", GAS_SAMPLES),
         slot("T2", "final temperature", "T2", "400. K", "350. K", "A gas occupies 4.00 L at 1.00 atm and 300. K.",
              "What is the volume of the gas at 2.00 atm", GAS_SAMPLES))
    ask = "What is the final temperature of the gas"
    case("combined_gas_final_temperature", "T2", "A gas at 100. kPa, 5.00 L and 290. K is changed to 150. kPa and "
         "4.00 L.", ask, {"P1": 100 * KPA, "V1": 5.00 * L, "T1": 290.0, "P2": 150 * KPA, "V2": 4.00 * L}, gas,
         "gas_laws",
         slot("P1", "initial pressure", "P1", "100. kPa", "120. kPa", "A gas at 5.00 L and 290. K is changed to "
              "150. kPa and 4.00 L.", ask, GAS_SAMPLES),
         slot("V1", "initial volume", "V1", "5.00 L", "6.00 L", "A gas at 100. kPa and 290. K is changed to 150. kPa "
              "and 4.00 L.", ask, GAS_SAMPLES),
         slot("T1", "initial temperature", "T1", "290. K", "300. K", "A gas at 100. kPa and 5.00 L is changed to "
              "150. kPa and 4.00 L.", ask, GAS_SAMPLES),
         slot("P2", "final pressure", "P2", "150. kPa", "180. kPa", "A gas at 100. kPa, 5.00 L and 290. K is changed "
              "to 4.00 L.", ask, GAS_SAMPLES),
         slot("V2", "final volume", "V2", "4.00 L", "3.50 L", "A gas at 100. kPa, 5.00 L and 290. K is changed to "
              "150. kPa.", ask, GAS_SAMPLES))


def real_gas_and_speeds():
    vessel = Thing("the vessel", "vessel")
    co2 = Thing("CO2", "CO2")
    gases = things(("N2", "N2"), ("gas B", "gas-B"), ("the other gas", "other-gas"), ("the reference gas",
                   "reference-gas"), ("nitrogen", "nitrogen"), ("gas 2", "gas-2"), ("the second gas", "second-gas"),
                   ("the carrier gas", "carrier-gas"), ("sample B", "sample-B"), ("the N2 cylinder", "N2-cylinder"),
                   ("gas X", "gas-X"), ("the impurity gas", "impurity-gas"))
    vessels = CONTAINERS
    both = "Use the van der Waals equation with a = 3.640 L^2·atm/mol^2 and b = 0.04267 L/mol."
    ask = "Find the pressure of 2.00 mol of CO2 in a 5.00 L vessel at 300. K"
    case("van_der_waals_pressure", "P", both, ask,
         {"n": 2.00, "V": 5.00 * L, "T": 300.0, "a": 3.640 * LATM, "b": 0.04267 * L}, vessel, "real_gases",
         slot("n", "amount of gas", "n", "2.00 mol", "3.00 mol", both,
              "Find the pressure of the CO2 in a 5.00 L vessel "
              "at 300. K", vessels, pred="contains {v} of gas", the="the amount of gas in {X}",
              plural="amounts of gas"),
         slot("V", "volume", "V", "5.00 L", "10.0 L", both,
              "Find the pressure of 2.00 mol of CO2 in a vessel at 300. K",
              vessels),
         slot("T", "temperature", "T", "300. K", "350. K", both, "Find the pressure of 2.00 mol of CO2 in a 5.00 L "
              "vessel", vessels),
         slot("a", "van der Waals a", "a", "3.640 L^2·atm/mol^2", "1.390 L^2·atm/mol^2", "Use the van der Waals "
              "equation with b = 0.04267 L/mol.", ask, gases, plural="van der Waals a values", owner=co2),
         slot("b", "van der Waals b", "b", "0.04267 L/mol", "0.03913 L/mol", "Use the van der Waals equation with "
              "a = 3.640 L^2·atm/mol^2.", ask, gases, plural="van der Waals b values", owner=co2))
    speeds = things(("the O2", "O2"), ("helium", "helium"), ("flask B", "flask-B"), ("the other sample",
                    "other-sample"), ("flask C", "flask-C"), ("sample B", "sample-B"), ("the argon", "argon"),
                    ("the exhaust gas", "exhaust"), ("the reference gas", "reference-gas"), ("tank 2", "tank-2"),
                    ("the second bulb", "second-bulb"), ("the neon sample", "neon"))
    case("rms_speed", "u_rms", "", "What is the rms speed of N2 molecules at 300. K", {"formula": "N2", "T": 300.0},
         Thing("the N2", "N2"), "kinetic_theory",
         slot("T", "temperature", "T", "300. K", "500. K", "", "What is the rms speed of N2 molecules", speeds))
    case("mean_speed", "u_mean", "", "Find the average speed of He atoms at 1000 K", {"formula": "He", "T": 1000.0},
         Thing("the helium", "helium"), "kinetic_theory",
         slot("T", "temperature", "T", "1000 K", "300 K", "", "Find the average speed of He atoms",
              speeds[:1] + speeds[2:] + things(("the xenon", "xenon"))))


def mixtures():
    chamber = Thing("the chamber", "chamber")
    air = Thing("O2", "O2")
    ask = "What is the partial pressure of O2 in the chamber at a total pressure of 1.50 atm"
    pre = "The mole fraction of O2 in the air of a sealed chamber is 0.21."
    chambers = things(("chamber B", "chamber-B"), ("the outside air", "outside-air"), ("the second chamber",
                      "second-chamber"), ("the airlock", "airlock"), ("the cabin", "cabin"), ("a diving tank",
                      "diving-tank", "200. atm"), ("tank 2", "tank-2"), ("the neighbouring room", "room"),
                          ("the control chamber",
                      "control-chamber"), ("the glove box", "glove-box"), ("the mine shaft", "mine"), ("chamber #3",
                      "chamber-3"))
    components = things(("N2", "N2"), ("argon", "argon", "0.0093"), ("CO2", "CO2", "0.0004"), ("water vapour",
                        "water-vapour", "0.01"), ("gas B", "gas-B"), ("the nitrogen", "nitrogen"), ("the diluent",
                        "diluent"), ("the balance gas", "balance-gas"), ("the other component", "other-component"),
                        ("nitrogen", "nitrogen"), ("component 2", "component-2"), ("the inert gas", "inert-gas"))
    case("partial_pressure", "p", pre, ask, {"x": 0.21, "P_total": 1.50 * ATM}, chamber, "gas_mixtures",
         slot("x", "mole fraction", "x", "0.21", "0.78", "A sealed chamber holds air.", ask, components, owner=air),
         slot("P_total", "total pressure", "P_total", "1.50 atm", "0.800 atm", pre,
              "What is the partial pressure of O2 in the chamber", chambers))


def amounts():
    nacl = Thing("the sample", "sample")
    wholes = things(("the rock salt", "rock-salt"), ("the seawater", "seawater"), ("the brine", "brine"),
                    ("sample B", "sample-B"), ("the KCl", "KCl"), ("the beaker", "beaker"),
                    ("the evaporating dish", "dish"), ("a second NaCl sample", "second-sample"),
                    ("the solution", "solution"), ("the table salt box", "salt-box"), ("the sugar", "sugar"),
                    ("the crucible", "crucible"))
    case("moles_from_mass", "n", "", "How many moles of NaCl are in 1.75 g of NaCl", {"formula": "NaCl", "m": 1.75 * g},
         nacl, "the_mole",
         slot("m", "mass", "m", "1.75 g", "50.0 g", "", "How many moles of NaCl are in the sample", wholes,
              plural="masses"))
    hydrate = Thing("the hydrate", "hydrate")
    parts = things(("the water driven off", "water"), ("the crucible", "crucible", "24.80 g"), ("sample B", "sample-B"),
                   ("the lid", "lid", "8.62 g"), ("the water of crystallisation", "crystal-water"),
                   ("the watch glass", "watch-glass"), ("the second portion", "second-portion"),
                   ("the weighing boat", "boat", "1.20 g"), ("the filter paper", "filter-paper", "0.92 g"),
                   ("the green FeSO4 crystals", "FeSO4"), ("the wet crystals from batch 2", "batch-2"),
                   ("the beaker", "beaker", "48.3 g"))
    case("moles_from_mass", "n", "", "How many moles of CuSO4·5H2O are in 12.5 g of the blue crystals",
         {"formula": "CuSO4·5H2O", "m": 12.5 * g}, hydrate, "the_mole",
         slot("m", "mass", "m", "12.5 g", "4.50 g", "", "How many moles of CuSO4·5H2O are in the blue crystals", parts,
              plural="masses"))
    co2 = Thing("the CO2 sample", "CO2")
    co2s = things(("the flask", "flask"), ("sample B", "sample-B"), ("the water", "water"),
                  ("the soda can", "soda-can"), ("the O2 sample", "O2"), ("the carbonated drink", "drink"),
                  ("a second CO2 sample", "second-sample"), ("the helium balloon", "balloon"), ("the SO2", "SO2"),
                  ("the other flask", "other-flask"), ("the beaker", "beaker"), ("the N2 sample", "N2"))
    case("particles_from_mass", "N", "", "How many molecules are in 10.0 g of CO2", {"formula": "CO2", "m": 10.0 * g},
         co2, "the_mole",
         slot("m", "mass", "m", "10.0 g", "25.0 g", "", "How many molecules are in the CO2 sample", co2s,
              plural="masses"))
    case("atoms_of_element", "N_atoms", "", "How many atoms of oxygen are in 10.0 g of CO2",
         {"formula": "CO2", "element": "O", "m": 10.0 * g}, co2, "the_mole",
         slot("m", "mass", "m", "10.0 g", "44.0 g", "", "How many atoms of oxygen are in the CO2 sample", co2s[1:] +
              co2s[:1], plural="masses"))
    fe2o3 = Thing("the Fe2O3 sample", "Fe2O3")
    ores = things(("the iron ore", "ore"), ("the rust flake", "rust"), ("sample B", "sample-B"),
                  ("the crucible", "crucible"), ("the Fe3O4 sample", "Fe3O4"), ("the oxygen in it", "oxygen"),
                  ("the hematite rock", "rock"), ("the slag", "slag"), ("a second Fe2O3 sample", "second-sample"),
                  ("the weighing bottle", "bottle"), ("the magnetite", "magnetite"), ("the gangue", "gangue"))
    case("mass_of_element", "m_element", "", "How many grams of iron are in 50.0 g of Fe2O3",
         {"formula": "Fe2O3", "element": "Fe", "m": 50.0 * g}, fe2o3, "composition",
         slot("m", "mass", "m", "50.0 g", "80.0 g", "", "How many grams of iron are in the Fe2O3 sample", ores,
              plural="masses"))
    salt = Thing("the NaCl sample", "NaCl")
    amounts_of = things(("the KCl sample", "KCl"), ("beaker B", "beaker-B"), ("the sugar", "sugar"),
                        ("the other sample", "other-sample"), ("the Cl2 cylinder", "Cl2"), ("flask 2", "flask-2"),
                        ("the moisture in it", "moisture", "0.0150 mol"), ("a second NaCl sample", "second-sample"),
                        ("the NaBr", "NaBr"), ("the jar on the shelf", "jar"), ("sample C", "sample-C"),
                        ("the glucose", "glucose"))
    case("mass_from_moles", "m", "", "What is the mass of 2.50 mol of NaCl", {"formula": "NaCl", "n": 2.50}, salt,
         "the_mole",
         slot("n", "amount", "n", "2.50 mol", "0.750 mol", "", "What is the mass of the NaCl sample", amounts_of,
              pred="contains {v}"))
    water = Thing("the water sample", "water")
    waters = things(("the ethanol sample", "ethanol"), ("beaker B", "beaker-B"), ("the ice cube", "ice"),
                    ("the second sample", "second-sample"), ("the methanol", "methanol"), ("flask 2", "flask-2"),
                    ("the steam", "steam"), ("the hydrogen in it", "hydrogen"), ("sample C", "sample-C"),
                    ("the acetone", "acetone"), ("the rain gauge", "rain-gauge"), ("the benzene", "benzene"))
    case("particles_from_moles", "N", "", "How many molecules are in 0.250 mol of water", {"n": 0.250}, water,
         "the_mole",
         slot("n", "amount", "n", "0.250 mol", "1.20 mol", "", "How many molecules are in the water sample", waters,
              pred="contains {v}"))
    co2n = Thing("the CO2 sample", "CO2")
    case("moles_from_particles", "n", "", "How many moles is 3.01e23 molecules of CO2", {"N": 3.01e23}, co2n,
         "the_mole",
         slot("N", "number of molecules", "N", "3.01e23", "9.03e23", "", "How many moles of CO2 are in the CO2 sample",
              things(("sample B", "sample-B"), ("the O2 sample", "O2"), ("the water", "water"),
                     ("a second CO2 sample", "second-sample"), ("the SO2", "SO2"), ("the N2 sample", "N2"),
                     ("the methane sample", "methane"), ("the air in the room", "room-air", "2.5e26"),
                     ("the helium balloon", "balloon"), ("the ammonia", "ammonia"), ("sample C", "sample-C"),
                     ("the argon", "argon")), pred="contains {v} molecules", plural="numbers of molecules"))


def yields():
    eq = "Methane burns in excess oxygen: CH4 + O2 -> CO2 + H2O."
    methane = Thing("the CH4", "CH4")
    fuels = things(("the natural gas", "natural-gas"), ("the burner", "burner", "350. g"), ("sample B", "sample-B"),
                   ("the propane", "propane"), ("the container", "container", "180. g"),
                   ("the gas bottle", "gas-bottle", "1.20 kg"), ("a second CH4 sample", "second-sample"),
                   ("the biogas", "biogas"), ("the candle", "candle"), ("the ethane", "ethane"),
                   ("the fuel tank", "fuel-tank", "4.50 kg"), ("cylinder #3", "cylinder-3", "2.80 kg"))
    case("theoretical_yield", "product_mass", eq, "What mass of CO2 is produced from 16.0 g of CH4",
         {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "m": 16.0 * g, "product": "CO2"}, methane, "yields",
         slot("m", "mass", "m", "16.0 g", "20.0 g", eq, "What mass of CO2 is produced from the CH4", fuels,
              plural="masses"))
    caco3 = Thing("the CaCO3", "CaCO3")
    cao = Thing("the CaO", "CaO")
    pre_full = "Heating 100. g of CaCO3 gives 50.0 g of CaO (CaCO3 -> CaO + CO2)."
    ask = "What is the percent yield of CaO"
    limestones = things(("the limestone", "limestone"), ("the crucible", "crucible"), ("sample B", "sample-B"),
                        ("the MgCO3", "MgCO3"), ("the chalk", "chalk"), ("the lid", "lid", "12.3 g"),
                        ("a second CaCO3 sample", "second-sample"), ("the marble chips", "marble"),
                        ("the furnace charge", "charge"), ("the dolomite", "dolomite"), ("batch 2", "batch-2"),
                        ("the weighing boat", "boat", "1.85 g"))
    products = things(("the crucible and its contents", "crucible-and-contents"), ("the CO2", "CO2"),
                      ("the crucible", "crucible"), ("the lime from batch B", "batch-B"), ("sample B", "sample-B"),
                      ("the second run", "second-run"), ("the MgO", "MgO"), ("the lid", "lid", "12.3 g"),
                      ("the quicklime bag", "bag"), ("trial 2", "trial-2"), ("the slaked lime", "slaked-lime"),
                      ("the dish", "dish"))
    case("percent_yield", "percent_yield", pre_full, ask,
         {"equation": "CaCO3 -> CaO + CO2", "reactant": "CaCO3", "m": 100.0 * g, "product": "CaO", "actual": 50.0 * g},
         caco3, "yields",
         slot("m", "mass", "m", "100. g", "120. g", "Heating CaCO3 gives 50.0 g of CaO (CaCO3 -> CaO + CO2).", ask,
              limestones, plural="masses"),
         slot("actual", "mass", "m", "50.0 g", "75.0 g", "Heating 100. g of CaCO3 gives CaO (CaCO3 -> CaO + CO2).", ask,
              products, plural="masses", owner=cao))
    h2 = Thing("the H2", "H2")
    o2 = Thing("the O2", "O2")
    ask = "What mass of H2O can form"
    pre_full = "In the reaction H2 + O2 -> H2O, 4.00 g of H2 is mixed with 40.0 g of O2."
    hydrogens = things(("the balloon", "balloon"), ("the N2", "N2"), ("sample B", "sample-B"), ("the water", "water"),
                       ("the steel cylinder", "cylinder", "3.20 kg"), ("the helium", "helium"), ("a second H2 sample",
                       "second-sample"), ("the flask", "flask", "120. g"), ("the CH4", "CH4"), ("trial 2", "trial-2"),
                       ("the gas bag", "gas-bag"), ("the deuterium", "deuterium"))
    oxygens = things(("the air", "air"), ("the N2", "N2"), ("the oxygen cylinder", "oxygen-cylinder", "2.50 kg"),
                     ("sample B", "sample-B"), ("the flask", "flask", "150. g"), ("the ozone", "ozone"),
                         ("a second O2 sample",
                     "second-sample"), ("the CO2", "CO2"), ("trial 2", "trial-2"), ("the gas bag", "gas-bag"),
                     ("the argon", "argon"), ("the water", "water"))
    case("limiting_reagent", "product_mass", pre_full, ask,
         {"equation": "H2 + O2 -> H2O", "reactant_a": "H2", "m_a": 4.00 * g, "reactant_b": "O2", "m_b": 40.0 * g,
          "product": "H2O"}, h2, "yields",
         slot("m_a", "mass", "m", "4.00 g", "6.00 g", "In the reaction H2 + O2 -> H2O, some H2 is mixed with 40.0 g of "
              "O2.", ask, hydrogens, plural="masses"),
         slot("m_b", "mass", "m", "40.0 g", "25.0 g", "In the reaction H2 + O2 -> H2O, 4.00 g of H2 is mixed with some "
              "O2.", ask, oxygens, plural="masses", owner=o2))


# ---------------------------------------------------------------------------------------------
# Rows.

def add(group, q, key, output, inputs):
    value = None
    if inputs is not None:
        value = reference(key, inputs)[output]
        if not (isinstance(value, (int, float)) and math.isfinite(value)):
            raise SystemExit(f"no finite value for {q}")
    outcome = "NEEDS_INPUT" if group.startswith("trap") else "SOLVED"
    if outcome == "SOLVED" and value is None:
        raise SystemExit(f"a solved row without a value: {q}")
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group})


def clause_rows():
    n = 0
    for c in CASES:
        for s in c.slots:
            own = s.owner or c.owner
            for i, (name, _named, form) in enumerate(forms_of(n)):
                k = len(s.others)
                x, z = s.others[(n + i) % k], s.others[(n + i + 1) % k]
                vx = x.value or s.other
                add(f"trap:{name}", form(Ctx(s.pre, s.ask, s, x, vx, own, z, s.own)), c.key, c.output, None)
                add(f"both:{name}", form(Ctx(c.pre, c.ask, s, x, vx, own, z, s.own)), c.key, c.output, c.inputs)
                add(f"plain:{name}", form(Ctx(s.pre, s.ask, s, own, s.own, x, x, vx)), c.key, c.output, c.inputs)
            n += 1


def dalton_traps():
    """The total pressure of a mixture written with another thing: the partial pressures cannot be had."""
    s = Slot("P_total", "total pressure", "P_total", "3.5 atm", "2.0 atm", "A mixture of 2.0 mol N2, 1.0 mol O2 "
             "and 0.50 mol Ar is in a tank.", "Find the partial pressures of the gases in the tank",
             CONTAINERS)
    tank = Thing("the tank", "tank")
    for i, (name, _named, form) in enumerate(FORMS):
        x, z = s.others[i % len(s.others)], s.others[(i + 1) % len(s.others)]
        add(f"trap:{name}", form(Ctx(s.pre, s.ask, s, x, s.other, tank, z, s.own)), "dalton_mixture",
            "partial_pressures", None)


# ---------------------------------------------------------------------------------------------
# Plain textbook wordings: symbol lists in every order, and prose in several orders.

def orders(items):
    """Every order of three items or fewer; every rotation and its reverse of more."""
    if len(items) <= 3:
        return [list(p) for p in itertools.permutations(items)]
    rotations = [items[i:] + items[:i] for i in range(len(items))]
    return rotations + [list(reversed(r)) for r in rotations]


# (key, output, inputs in SI, [(symbol, value as written)], bare question, prose wordings)
LEGIT = [
    ("ideal_gas_moles", "n", {"P": 2.00 * ATM, "V": 5.00 * L, "T": 300.0},
     [("P", "2.00 atm"), ("V", "5.00 L"), ("T", "300. K")], "How many moles of gas are present",
     ["How many moles of gas are in a 5.00 L tank at 2.00 atm and 300. K?",
      "A 5.00 L tank holds a gas at 300. K and 2.00 atm. How many moles of gas does it contain?",
      "At 300. K and 2.00 atm, how many moles of gas fill a 5.00 L tank?",
      "Find the number of moles of gas in a 5.00 L container if the pressure is 2.00 atm and the temperature is "
      "300. K.",
      "A gas at 2.00 atm fills a 5.00 L tank at 300. K. Calculate the amount of gas in moles."]),
    ("ideal_gas_moles", "n", {"P": 2.00 * ATM, "V": 5.00 * L, "T": C(27.0)}, [], None,
     ["How many moles of gas occupy 5.00 L at 27 °C and 2.00 atm?"]),
    ("ideal_gas_moles", "n", {"P": 98.6 * KPA, "V": 250 * mL, "T": C(22.0)},
     [("P", "98.6 kPa"), ("V", "250 mL"), ("T", "22 °C")], "How many moles of gas are there",
     ["A 250 mL flask holds a gas at 98.6 kPa and 22 °C. How many moles of gas does it contain?",
      "How many moles of gas does a 250 mL flask contain at 22 °C and 98.6 kPa?",
      "At 22 °C, a 250 mL flask is filled with gas to 98.6 kPa. How many moles of gas are in the flask?"]),
    ("ideal_gas_pressure", "P", {"n": 0.150, "V": 2.50 * L, "T": C(27.0)},
     [("n", "0.150 mol"), ("V", "2.50 L"), ("T", "27 °C")], "What is the pressure of the gas",
     ["Calculate the pressure of 0.150 mol of O2 in a 2.50 L flask at 27 °C.",
      "What pressure does 0.150 mol of gas exert in a 2.50 L container at 27 °C?",
      "A 2.50 L flask contains 0.150 mol of O2 at 27 °C. What is the pressure in the flask?",
      "At 27 °C, 0.150 mol of nitrogen is held in a 2.50 L vessel. Find its pressure.",
      "0.150 mol of an ideal gas is placed in a 2.50 L flask at 300.15 K. What is the pressure?"]),
    ("ideal_gas_volume", "V", {"n": 0.500, "P": 101.3 * KPA, "T": C(25.0)},
     [("n", "0.500 mol"), ("P", "101.3 kPa"), ("T", "25 °C")], "What volume does the gas occupy",
     ["Find the volume of 0.500 mol of nitrogen gas at 25 °C and 101.3 kPa.",
      "What volume does 0.500 mol of an ideal gas occupy at 101.3 kPa and 25 °C?",
      "At 25 °C and 101.3 kPa, what volume is occupied by 0.500 mol of argon?",
      "0.500 mol of helium is at 101.3 kPa and 25 °C. What is its volume?"]),
    ("ideal_gas_temperature", "T", {"P": 120 * KPA, "V": 5.00 * L, "n": 0.250},
     [("P", "120 kPa"), ("V", "5.00 L"), ("n", "0.250 mol")], "What is the temperature of the gas",
     ["A 0.250 mol sample of helium fills 5.00 L at 120 kPa. What is its temperature?",
      "At what temperature does 0.250 mol of gas occupy 5.00 L at 120 kPa?",
      "What is the temperature of 0.250 mol of a gas in a 5.00 L container at 120 kPa?",
      "A 5.00 L tank contains 0.250 mol of neon at 120 kPa. Find the temperature of the neon."]),
    ("ideal_gas_mass", "m", {"formula": "N2", "P": 150 * KPA, "V": 20.0 * L, "T": C(25.0)},
     [("P", "150 kPa"), ("V", "20.0 L"), ("T", "25 °C")], "What is the mass of the N2",
     ["Find the mass of N2 gas that fills a 20.0 L cylinder at 150 kPa and 25 °C.",
      "What mass of N2 is in a 20.0 L cylinder at 25 °C and 150 kPa?",
      "A 20.0 L cylinder is filled with nitrogen, N2, at 150 kPa and 25 °C. What is the mass of the nitrogen?",
      "How many grams of N2 occupy 20.0 L at 150 kPa and 25 °C?"]),
    ("gas_density", "rho", {"formula": "CO2", "P": 1.00 * ATM, "T": 298.0},
     [("P", "1.00 atm"), ("T", "298 K")], "What is the density of CO2 gas",
     ["What is the density of CO2 gas at 1.00 atm and 298 K?",
      "At 298 K and 1.00 atm, what is the density of carbon dioxide, CO2?",
      "Calculate the density of CO2 at 298 K and 760 torr.",
      "CO2 gas is at 1.00 atm and 298 K. What is its density?"]),
    ("molar_mass_from_gas_density", "M", {"rho": 1.25, "P": 1.00 * ATM, "T": 273.0},
     [("ρ", "1.25 g/L"), ("P", "1.00 atm"), ("T", "273 K")], "What is the molar mass of the gas",
     ["A gas has a density of 1.25 g/L at 1.00 atm and 273 K. What is its molar mass?",
      "What is the molar mass of a gas whose density is 1.25 g/L at 273 K and 1.00 atm?",
      "At 1.00 atm and 273 K, an unknown gas has a density of 1.25 g/L. Find its molar mass."]),
    ("molar_mass_from_gas_density", "M", {"rho": 1.25, "P": 760 * MMHG, "T": 273.0}, [], None,
     ["The density of a gas at 273 K and 760 mmHg is 1.25 g/L. Calculate the molar mass of the gas."]),
    ("molar_mass_from_gas_sample", "M", {"m": 2.50 * g, "V": 1.20 * L, "P": 750 * TORR, "T": C(25.0)},
     [("m", "2.50 g"), ("V", "1.20 L"), ("P", "750 torr"), ("T", "25 °C")], "What is the molar mass of the gas",
     ["A 2.50 g sample of gas fills 1.20 L at 750 torr and 25 °C. Find its molar mass.",
      "What is the molar mass of a gas if 2.50 g of it occupies 1.20 L at 25 °C and 750 torr?",
      "At 750 torr and 25 °C, 2.50 g of an unknown gas occupies 1.20 L. What is the molar mass of the gas?",
      "An unknown gas (2.50 g) fills a 1.20 L flask at 25 °C and 750 torr. Calculate its molar mass."]),
    ("graham_molar_mass", "M", {"ratio": 1.50, "formula_known": "O2"}, [], None,
     ["An unknown gas effuses 1.50 times as fast as O2. What is its molar mass?",
      "A gas effuses 1.50 times faster than oxygen, O2. What is the molar mass of the gas?",
      "What is the molar mass of a gas that effuses 1.50 times as fast as O2?"]),
    ("boyle_final_volume", "V2", {"P1": 1.00 * ATM, "V1": 2.00 * L, "P2": 3.00 * ATM},
     [("P1", "1.00 atm"), ("V1", "2.00 L"), ("P2", "3.00 atm")], "Find the final volume at constant temperature",
     ["A gas occupies 2.00 L at 1.00 atm. What is its volume when compressed to 3.00 atm at constant temperature?",
      "At constant temperature, a gas at 1.00 atm and 2.00 L is compressed to 3.00 atm. What is its new volume?",
      "What is the final volume of 2.00 L of gas at 1.00 atm when the pressure is raised to 3.00 atm at constant "
      "temperature?",
      "A 2.00 L sample of gas at 1.00 atm is compressed at constant temperature until its pressure is 3.00 atm. Find "
      "the final volume."]),
    ("boyle_final_pressure", "P2", {"P1": 1.00 * ATM, "V1": 4.00 * L, "V2": 1.00 * L},
     [("P1", "1.00 atm"), ("V1", "4.00 L"), ("V2", "1.00 L")], "Find the final pressure at constant temperature",
     ["A gas at 1.00 atm occupies 4.00 L. What is the new pressure if it is compressed to 1.00 L at constant "
      "temperature?",
      "At constant temperature, 4.00 L of a gas at 1.00 atm is compressed to 1.00 L. What is the final pressure?",
      "What pressure is needed to compress 4.00 L of gas at 1.00 atm to 1.00 L at constant temperature?"]),
    ("charles_final_volume", "V2", {"V1": 2.50 * L, "T1": C(25.0), "T2": C(75.0)},
     [("V1", "2.50 L"), ("T1", "25 °C"), ("T2", "75 °C")], "Find the final volume at constant pressure",
     ["A balloon holds 2.50 L at 25 °C. What is its volume when heated to 75 °C at constant pressure?",
      "At constant pressure, a gas that occupies 2.50 L at 25 °C is heated to 75 °C. What is its new volume?",
      "What volume does 2.50 L of a gas at 25 °C occupy at 75 °C if the pressure stays the same?"]),
    ("gay_lussac_final_pressure", "P2", {"P1": 2.20 * ATM, "T1": C(20.0), "T2": C(45.0)},
     [("P1", "2.20 atm"), ("T1", "20.0 °C"), ("T2", "45.0 °C")], "Find the final pressure at constant volume",
     ["A sealed can holds a gas at 2.20 atm and 20.0 °C. What is the pressure inside when the can is heated to "
      "45.0 °C?",
      "At constant volume, a gas at 2.20 atm and 20.0 °C is heated to 45.0 °C. What is its final pressure?",
      "What is the pressure of a gas in a rigid container at 45.0 °C if it is at 2.20 atm at 20.0 °C?"]),
    ("combined_gas_final_pressure", "P2", {"P1": 1.00 * ATM, "V1": 3.00 * L, "T1": 300.0, "V2": 1.50 * L, "T2": 450.0},
     [("P1", "1.00 atm"), ("V1", "3.00 L"), ("T1", "300. K"), ("V2", "1.50 L"), ("T2", "450. K")],
     "What is the final pressure",
     ["A gas at 1.00 atm and 300. K occupies 3.00 L. Find the final pressure if V2 = 1.50 L and T2 = 450. K.",
      "A 3.00 L sample of gas at 1.00 atm and 300. K is compressed to 1.50 L and heated to 450. K. What is its final "
      "pressure?"]),
    ("combined_gas_final_volume", "V2", {"P1": 1.00 * ATM, "V1": 4.00 * L, "T1": 300.0, "P2": 2.00 * ATM, "T2": 400.0},
     [("P1", "1.00 atm"), ("V1", "4.00 L"), ("T1", "300. K"), ("P2", "2.00 atm"), ("T2", "400. K")],
     "What is the final volume",
     ["A gas occupies 4.00 L at 1.00 atm and 300. K. What is its volume at 2.00 atm and 400. K?",
      "What volume will 4.00 L of gas at 300. K and 1.00 atm occupy at 400. K and 2.00 atm?"]),
    ("combined_gas_final_temperature", "T2",
     {"P1": 100 * KPA, "V1": 5.00 * L, "T1": 290.0, "P2": 150 * KPA, "V2": 4.00 * L},
     [("P1", "100. kPa"), ("V1", "5.00 L"), ("T1", "290. K"), ("P2", "150. kPa"), ("V2", "4.00 L")],
     "What is the final temperature",
     ["A gas at 100. kPa, 5.00 L and 290. K is changed to 150. kPa and 4.00 L. What is the final temperature?",
      "What is the final temperature of a gas that goes from 100. kPa, 5.00 L and 290. K to 150. kPa and 4.00 L?"]),
    ("van_der_waals_pressure", "P", {"n": 2.00, "V": 5.00 * L, "T": 300.0, "a": 3.640 * LATM, "b": 0.04267 * L},
     [("n", "2.00 mol"), ("V", "5.00 L"), ("T", "300. K"), ("a", "3.640 L^2·atm/mol^2"), ("b", "0.04267 L/mol")],
     "What is the van der Waals pressure",
     ["Using the van der Waals equation, find the pressure of 2.00 mol of CO2 in 5.00 L at 300. K (a = 3.640 "
      "L^2·atm/mol^2, b = 0.04267 L/mol).",
      "For CO2, a = 3.640 L^2·atm/mol^2 and b = 0.04267 L/mol. What is the van der Waals pressure of 2.00 mol of CO2 "
      "in 5.00 L at 300. K?",
      "What pressure does 2.00 mol of CO2 exert in a 5.00 L vessel at 300. K according to the van der Waals equation "
      "with a = 3.640 L^2·atm/mol^2 and b = 0.04267 L/mol?"]),
    ("rms_speed", "u_rms", {"formula": "N2", "T": 300.0}, [], None,
     ["What is the rms speed of N2 molecules at 300. K?",
      "Calculate the root-mean-square speed of N2 at 300. K.",
      "At 300. K, what is the rms speed of nitrogen molecules, N2?",
      "Find the root-mean-square speed of N2 molecules at 26.85 °C."]),
    ("mean_speed", "u_mean", {"formula": "He", "T": 1000.0}, [], None,
     ["Find the average speed of He atoms at 1000 K.",
      "What is the mean speed of helium atoms, He, at 1000 K?",
      "At 1000 K, what is the mean speed of He atoms?"]),
    ("partial_pressure", "p", {"x": 0.21, "P_total": 1.50 * ATM},
     [("x", "0.21"), ("P_total", "1.50 atm")], "What is the partial pressure of O2",
     ["The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of 1.50 atm?",
      "What is the partial pressure of O2 in a mixture at 1.50 atm if its mole fraction is 0.21?",
      "A gas mixture at a total pressure of 1.50 atm contains O2 at a mole fraction of 0.21. Find the partial pressure "
      "of O2."]),
    ("moles_from_mass", "n", {"formula": "NaCl", "m": 1.75 * g}, [], None,
     ["How many moles are in 1.75 g of NaCl?",
      "How many moles of NaCl are in a 1.75 g sample?",
      "A sample of NaCl has a mass of 1.75 g. How many moles does it contain?",
      "Find the number of moles in 1.75 g of sodium chloride, NaCl.",
      "A 50.0 g sample of rock salt contains 1.75 g of NaCl. How many moles of NaCl are in the sample?",
      "Calculate the amount of NaCl in 1750 mg of NaCl."]),
    ("moles_from_mass", "n", {"formula": "CuSO4·5H2O", "m": 12.5 * g}, [], None,
     ["How many moles of CuSO4·5H2O are in 12.5 g of the hydrate?",
      "A 12.5 g sample of CuSO4·5H2O is weighed out. How many moles is that?"]),
    ("particles_from_mass", "N", {"formula": "CO2", "m": 10.0 * g}, [], None,
     ["How many molecules are in 10.0 g of CO2?",
      "A 10.0 g sample of CO2 contains how many molecules?",
      "Find the number of CO2 molecules in 10.0 g of carbon dioxide."]),
    ("atoms_of_element", "N_atoms", {"formula": "CO2", "element": "O", "m": 10.0 * g}, [], None,
     ["How many atoms of oxygen are in 10.0 g of CO2?",
      "A 10.0 g sample of CO2 contains how many oxygen atoms?",
      "How many O atoms are there in 10.0 g of CO2?"]),
    ("mass_of_element", "m_element", {"formula": "Fe2O3", "element": "Fe", "m": 50.0 * g}, [], None,
     ["How many grams of iron are in 50.0 g of Fe2O3?",
      "What mass of Fe is contained in a 50.0 g sample of Fe2O3?",
      "A 50.0 g sample of iron(III) oxide, Fe2O3, contains how many grams of iron?"]),
    ("mass_from_moles", "m", {"formula": "NaCl", "n": 2.50}, [], None,
     ["What is the mass of 2.50 mol of NaCl?",
      "How many grams do 2.50 mol of NaCl weigh?",
      "Find the mass in grams of 2.50 moles of sodium chloride, NaCl."]),
    ("particles_from_moles", "N", {"n": 0.250}, [], None,
     ["How many molecules are in 0.250 mol of water?",
      "A sample contains 0.250 mol of H2O. How many molecules is that?",
      "Find the number of molecules in 0.250 moles of water."]),
    ("moles_from_particles", "n", {"N": 3.01e23}, [], None,
     ["How many moles is 3.01e23 molecules of CO2?",
      "A sample contains 3.01e23 molecules of CO2. How many moles of CO2 is that?",
      "Convert 3.01 × 10^23 molecules of CO2 to moles."]),
    ("molecular_formula", "multiple", {"empirical": "CH2O", "M": 0.180}, [], None,
     ["A compound has the empirical formula CH2O and a molar mass of 180. g/mol. What is its molecular formula?",
      "The empirical formula is CH2O and the molar mass is 180. g/mol. Find the molecular formula.",
      "What is the molecular formula of a compound with empirical formula CH2O and molar mass 180. g/mol?"]),
    ("theoretical_yield", "product_mass",
     {"equation": "CH4 + O2 -> CO2 + H2O", "reactant": "CH4", "m": 16.0 * g, "product": "CO2"}, [], None,
     ["What mass of CO2 is produced when 16.0 g of CH4 burns completely in excess oxygen (CH4 + O2 -> CO2 + H2O)?",
      "For CH4 + O2 -> CO2 + H2O, how many grams of CO2 form from 16.0 g of CH4?",
      "16.0 g of CH4 burns in excess O2 (CH4 + O2 -> CO2 + H2O). What is the theoretical yield of CO2?"]),
    ("percent_yield", "percent_yield",
     {"equation": "CaCO3 -> CaO + CO2", "reactant": "CaCO3", "m": 100.0 * g, "product": "CaO", "actual": 50.0 * g},
     [], None,
     ["Heating 100. g of CaCO3 gives 50.0 g of CaO (CaCO3 -> CaO + CO2). What is the percent yield?",
      "In the reaction CaCO3 -> CaO + CO2, 100. g of CaCO3 gives 50.0 g of CaO. Find the percent yield.",
      "What is the percent yield if 50.0 g of CaO is obtained from 100. g of CaCO3 (CaCO3 -> CaO + CO2)?"]),
    ("limiting_reagent", "product_mass",
     {"equation": "H2 + O2 -> H2O", "reactant_a": "H2", "m_a": 4.00 * g, "reactant_b": "O2", "m_b": 40.0 * g,
      "product": "H2O"}, [], None,
     ["If 4.00 g of H2 react with 40.0 g of O2 (H2 + O2 -> H2O), which reactant is limiting and what mass of H2O "
      "forms?",
      "In H2 + O2 -> H2O, 4.00 g of H2 is mixed with 40.0 g of O2. Which reagent is limiting, and how many grams of "
      "H2O can form?"]),
]


def legit_rows():
    families = {c.key: c.family for c in CASES}
    for key, output, inputs, symbols, bare, prose in LEGIT:
        family = families[key]
        for q in prose:
            add(f"legit:{family}:prose", q, key, output, inputs)
        mark = "." if bare and bare.startswith("Find") else "?"
        for order in orders(symbols) if bare else []:
            listed = ", ".join(f"{s} = {v}" for s, v in order)
            add(f"legit:{family}:symbols_then_question", f"{listed}. {bare}{mark}", key, output, inputs)
            add(f"legit:{family}:question_then_symbols", f"{bare}{mark} {listed}.", key, output, inputs)


def main():
    for section in (ideal_gas, gas_molar_mass, gas_laws, real_gas_and_speeds, mixtures, amounts, yields):
        section()
    clause_rows()
    dalton_traps()
    legit_rows()
    seen = set()
    for row in ROWS:
        if row["q"] in seen:
            raise SystemExit(f"twice: {row['q']}")
        seen.add(row["q"])
    with open("reader_clause_owners_amounts.jsonl", "w", encoding="utf-8") as out:
        for row in ROWS:
            out.write(json.dumps(row, ensure_ascii=False) + "\n")
    print(len(ROWS), "questions")


if __name__ == "__main__":
    main()
