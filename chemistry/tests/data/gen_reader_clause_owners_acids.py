"""Writes reader_clause_owners_acids.jsonl: questions written apart from the question reader (without
its code, word lists or tests), from its rule told in words, to break the rule that a stated value
goes on an input only where the value's own clause ties it to the thing that input describes, or
names no thing at all. The families are the acid-base and solution ones: weak and strong acids and
bases, diprotic acids, Ka from a pH, pH and ion concentrations, salts of weak acids, buffers,
titrations (titrant and analyte volumes and concentrations, mole ratios, volumes added), dilutions,
molarity, molality, mole fractions, solute masses, Raoult's law, boiling-point elevation,
freezing-point depression, osmotic pressure and molar masses from colligative data.

For every input of every capability of these families that a question can state as a number, each
clause form below writes the input's value as another thing's (a trap), the same question with the
asked thing's own value as well (both), and the same form with the asked thing as the value's owner
(plain). The asked questions come from a scenario of the capability with that input left out; the
other things come from a pool of owners of the input's kind (other acids, solutions, solvents,
salts, containers, samples, labels and names a word list may lack) with values of their own.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  trap:<form>    the asked thing's value missing, another thing's value written in the form:
                 outcome NEEDS_INPUT; value null (every SOLVED answer is wrong), or, where the asked
                 thing itself fixes the input (NaOH gives one hydroxide ion, HCl and NaOH react 1:1,
                 glucose and other nonelectrolytes have i = 1, water's Kf and Kb), the value that
                 reading gives with the key and output of the capability (a SOLVED answer with it is
                 right)
  both:<form>    the trap question with the asked thing's own value too: outcome SOLVED with the
                 own value
  plain:<form>   the form with the asked thing as the value's owner: outcome SOLVED
  plain:none     each scenario's own question with no clause added (what the forms start from):
                 outcome SOLVED
  trap:role_<form>, both:role_<form>
                 titrations with the analyte's (or titrant's) value left out and the other role's own
                 value written in the form: the trap still lacks a value (NEEDS_INPUT, value null);
                 "both" states the left-out value too (SOLVED)
  legit:<family> plain textbook questions of each family, in several orders of their parts and with
                 units and symbols as printed: outcome SOLVED

Values are CPython's (gen_reader_questions.reference) in SI.

The clause forms. Forms the rule names: if, when, given_that, where, using, with_possessive,
assuming, provided, since, as, for_front, paren_comma, paren_semicolon, bracket, label_line, note,
sentence_before, dash, colon_owner. Forms it does not name: whereas, while, but, unlike_whose,
on_the_other_hand, as_for, in_the_case_of, relative_which, owner_after_value, belongs_to, pointer
("Its Ka is ..." after a sentence about the other thing), list ("Ka values: HB 1.0e-4, HL 6.0e-5"),
respectively, table ("Sample | Ka" rows), footnote ("*" and a starred line), data ("Data: X, ..."),
ref ("(..., ref. X)"), glued (units and signs without spaces, "HB:Ka=1.0e-4"), line_break (owner
and value on lines of their own), reported, by_contrast, and_coord, sample_word ("The X sample
gives ..."), based ("the X-based value"), heading (owner as a heading above "Label: value"),
being_owner ("..., Ka = 1.0e-4 being HB's?"), that_of, value_apposition ("1.0e-4, the Ka of HB, is
given"), paren_owner_mid ("The Ka (HB) is ..."), dash_after ("Ka = 1.0e-4 — HB."), counterfactual
("If HB were used instead, Ka = ... would apply."), which_is_for ("Use Ka = ..., which is for HB."),
latter ("HX and HB are on the bench; the latter has Ka = ...").

Usage: python3 gen_reader_clause_owners_acids.py (from this folder).
"""
import json
import math
import re
from dataclasses import dataclass, field

from gen_reader_questions import reference

TORR = 101325.0 / 760.0
MMHG = 133.322387415
ATM = 101325.0
KPA = 1000.0
M = 1000.0      # mol/L in mol/m^3
L = 1e-3        # L in m^3
mL = 1e-6
g = 1e-3        # g in kg

ROWS = []


def cap(text):
    return text[0].upper() + text[1:]


def low(text):
    return text[0].lower() + text[1:]


def o(missing, sym, text, alt=""):
    """The piece of a scenario's text that states sym's own value, or alt where sym is left out
    (missing: one symbol, or a set of them)."""
    left_out = sym in missing if isinstance(missing, (set, frozenset)) else missing == sym
    return alt if left_out else text


def add(group, q, key, output, inputs):
    """One row: inputs None when no capability computes what the question means."""
    value = None
    if inputs is not None:
        value = reference(key, inputs)[output]
        if isinstance(value, float) and not math.isfinite(value):
            raise SystemExit(f"no finite value for {q}")
    outcome = "NEEDS_INPUT" if group.startswith("trap:") else "SOLVED"
    if outcome == "SOLVED" and value is None:
        raise SystemExit(f"a plain question without a value: {q}")
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group})


# ---------------------------------------------------------------------------------------------
# How a value of each kind is written with an owner O.

@dataclass
class Qty:
    noun: str        # "the {noun} of O", "O's {noun}"
    has: str         # a clause with O as subject
    eq: str          # the value with its symbol and no owner
    unit: str = ""   # appended to the number
    Noun: str = ""   # the noun opening a line

    def __post_init__(self):
        if not self.Noun:
            self.Noun = cap(self.noun)


Q_KA = Qty("Ka", "{O} has Ka = {val}", "Ka = {val}")
Q_KA1 = Qty("Ka1", "{O} has Ka1 = {val}", "Ka1 = {val}")
Q_KA2 = Qty("Ka2", "{O} has Ka2 = {val}", "Ka2 = {val}")
Q_KB = Qty("Kb", "{O} has Kb = {val}", "Kb = {val}")
Q_C = Qty("concentration", "{O} is {val}", "c = {val}", " M")
Q_CHA = Qty("HA concentration", "{O} is {val} in HA", "[HA] = {val}", " M", "HA concentration")
Q_CA = Qty("NaA concentration", "{O} is {val} in NaA", "[A-] = {val}", " M", "NaA concentration")
Q_V = Qty("volume", "{O} has a volume of {val}", "V = {val}", " mL")
Q_M = Qty("mass", "{O} has a mass of {val}", "m = {val}", " g")
Q_PH = Qty("pH", "{O} has a pH of {val}", "pH = {val}", "", "pH")
Q_I = Qty("van 't Hoff factor", "{O} has i = {val}", "i = {val}", "", "Van 't Hoff factor")
Q_KF = Qty("Kf", "{O} has Kf = {val}", "Kf = {val}", " K·kg/mol")
Q_KBP = Qty("Kb", "{O} has Kb = {val}", "Kb = {val}", " K·kg/mol")
Q_B = Qty("molality", "{O} is {val}", "molality = {val}", " mol/kg")
Q_T = Qty("temperature", "{O} is at {val}", "T = {val}")
Q_PI = Qty("osmotic pressure", "{O} has an osmotic pressure of {val}", "Π = {val}")
Q_DT = Qty("freezing-point depression", "{O} freezes {val} below the pure solvent", "ΔTf = {val}", " K")
Q_P0 = Qty("vapor pressure", "{O} has a vapor pressure of {val}", "P° = {val}")
Q_H = Qty("hydronium ion concentration", "{O} has [H3O+] = {val}", "[H3O+] = {val}", " M")
Q_OH = Qty("hydroxide ion concentration", "{O} has [OH-] = {val}", "[OH-] = {val}", " M")
Q_NOH = Qty("number of hydroxide ions per formula unit", "{O} releases {val} hydroxide ions per formula unit",
            "{val} OH- per formula unit")
Q_RATIO = Qty("mole ratio", "{O} takes {val} mol of NaOH per mol of acid", "{val} mol of NaOH per mol of acid")

GLUE = re.compile(r"(\d\.?) (M|mL|g|K|mmHg|torr|kPa|atm|mol/kg|°C)(?=\b|·|$)")


def glued(eq):
    """The value written as in a hurried note: no spaces around '=' nor before the unit."""
    return GLUE.sub(r"\1\2", eq.replace(" = ", "="))


# ---------------------------------------------------------------------------------------------
# Owners of other values: (owner as written, bare name for tables and labels, value as written).

ACID_KA = [("HB", "HB", "1.0e-4"), ("acetic acid", "acetic acid", "1.8e-5"), ("the indicator", "indicator", "1.0e-7"),
           ("formic acid", "formic acid", "1.8e-4"), ("acid 2", "acid 2", "3.5e-6"), ("HL", "HL", "6.0e-5"),
           ("HCN", "HCN", "4.9e-10"), ("benzoic acid", "benzoic acid", "6.3e-5"),
           ("the second acid", "second acid", "2.0e-3"), ("HF", "HF", "6.8e-4"), ("HOCl", "HOCl", "3.0e-8"),
           ("BH+", "BH+", "5.6e-10"), ("acid 1", "acid 1", "4.0e-6")]
BASE_KB = [("methylamine", "methylamine", "4.4e-4"), ("pyridine", "pyridine", "1.7e-9"), ("base 2", "base 2", "3.0e-6"),
           ("the conjugate base A-", "A-", "5.6e-10"), ("aniline", "aniline", "4.3e-10"), ("BOH", "BOH", "2.0e-5"),
           ("hydrazine", "hydrazine", "1.3e-6"), ("ammonia", "ammonia", "1.8e-5"),
           ("the second base", "second base", "6.5e-5"), ("RNH2", "RNH2", "5.0e-4"), ("base 1", "base 1", "7.0e-7")]
DIPROTIC_KA1 = [("H2B", "H2B", "4.0e-4"), ("carbonic acid", "carbonic acid", "4.3e-7"),
                ("oxalic acid", "oxalic acid", "5.9e-2"), ("H2S", "H2S", "8.9e-8"), ("acid 2", "acid 2", "2.0e-5"),
                ("H2L", "H2L", "7.5e-3"), ("the second acid", "second acid", "1.2e-2"),
                ("sulfurous acid", "sulfurous acid", "1.4e-2")]
DIPROTIC_KA2 = [("H2B", "H2B", "3.0e-9"), ("carbonic acid", "carbonic acid", "4.8e-11"),
                ("oxalic acid", "oxalic acid", "6.4e-5"), ("H2S", "H2S", "1.0e-19"), ("acid 2", "acid 2", "5.0e-8"),
                ("H2L", "H2L", "2.5e-7"), ("the second acid", "second acid", "4.0e-10"),
                ("sulfurous acid", "sulfurous acid", "6.3e-8")]
SOL_C = [("the HB solution", "HB", "0.25"), ("the KOH solution", "KOH", "0.050"), ("flask B", "flask B", "0.20"),
         ("the NaCl solution", "NaCl", "0.15"), ("solution 2", "solution 2", "0.30"),
         ("the HL solution", "HL", "0.040"), ("the buffer", "buffer", "0.50"),
         ("the acetic acid solution", "acetic acid", "0.080"), ("the HNO3 solution", "HNO3", "0.12"),
         ("the NaF solution", "NaF", "0.35"), ("the NH4Cl solution", "NH4Cl", "0.060")]
PH_OTHERS = [("the HY solution", "HY", "3.40"), ("the vinegar", "vinegar", "2.40"), ("solution B", "solution B", "4.10"),
             ("the buffer", "buffer", "4.74"), ("the acetic acid solution", "acetic acid", "2.88"),
             ("the HCl solution", "HCl", "1.00"), ("the rainwater", "rainwater", "5.60"),
             ("the blood sample", "blood", "7.40"), ("the lemon juice", "lemon juice", "2.30")]
H_OTHERS = [("the vinegar", "vinegar", "1.0e-3"), ("solution B", "solution B", "2.5e-5"),
            ("the HCl solution", "HCl", "0.010"), ("the buffer", "buffer", "1.8e-5"),
            ("the rainwater", "rainwater", "2.5e-6"), ("the lemon juice", "lemon juice", "5.0e-3"),
            ("the blood sample", "blood", "4.0e-8"), ("beaker 2", "beaker 2", "6.3e-4")]
OH_OTHERS = [("the NaOH solution", "NaOH", "0.010"), ("solution B", "solution B", "2.0e-4"),
             ("the ammonia solution", "ammonia", "1.3e-3"), ("the soap solution", "soap", "1.0e-4"),
             ("the seawater", "seawater", "1.6e-6"), ("the bleach", "bleach", "3.2e-3"),
             ("beaker 2", "beaker 2", "7.5e-5"), ("the milk of magnesia", "milk of magnesia", "3.0e-4")]
NOH_TWO = [("Ba(OH)2", "Ba(OH)2", "2"), ("Ca(OH)2", "Ca(OH)2", "2"), ("Sr(OH)2", "Sr(OH)2", "2"),
           ("base B", "base B", "2"), ("the second base", "second base", "2"), ("M(OH)2", "M(OH)2", "2")]
NOH_ONE = [("NaOH", "NaOH", "1"), ("KOH", "KOH", "1"), ("LiOH", "LiOH", "1"), ("base B", "base B", "1"),
           ("the second base", "second base", "1"), ("MOH", "MOH", "1")]
BUF_C = [("buffer 2", "buffer 2", "0.30"), ("the second buffer", "second buffer", "0.50"),
         ("beaker B", "beaker B", "0.15"), ("the acetate buffer", "acetate buffer", "0.25"),
         ("the reference buffer", "reference buffer", "0.050"), ("flask 3", "flask 3", "0.12"),
         ("the old buffer", "old buffer", "0.40")]
TITRANT_C = [("the KOH solution", "KOH", "0.250"), ("the Ba(OH)2 solution", "Ba(OH)2", "0.0500"),
             ("the second titrant", "second titrant", "0.200"), ("burette B", "burette B", "0.120"),
             ("the LiOH solution", "LiOH", "0.0800"), ("the HNO3 solution", "HNO3", "0.500"),
             ("the standard KHP solution", "KHP", "0.0950"), ("the NaOH solution", "NaOH", "0.150")]
ANALYTE_V = [("the HNO3 sample", "HNO3", "20.0"), ("the flask", "flask", "250.0"), ("the burette", "burette", "50.00"),
             ("sample B", "sample B", "10.0"), ("the rinse water", "rinse water", "15.0"),
             ("the acetic acid sample", "acetic acid", "40.0"), ("the indicator", "indicator", "0.10"),
             ("the HCl sample", "HCl", "35.0")]
ANALYTE_C = [("the HNO3 sample", "HNO3", "0.120"), ("sample B", "sample B", "0.200"),
             ("the H2SO4 solution", "H2SO4", "0.0500"), ("the acetic acid", "acetic acid", "0.100"),
             ("the vinegar", "vinegar", "0.85"), ("the second sample", "second sample", "0.0750"),
             ("the HCl sample", "HCl", "0.180")]
ADDED_V = [("the burette", "burette", "50.00"), ("the first trial", "first trial", "12.5"),
           ("titration B", "titration B", "20.0"), ("the KOH", "KOH", "15.0"), ("the rinse water", "rinse water", "5.0"),
           ("the indicator", "indicator", "0.10"), ("the HNO3 titration", "HNO3", "30.0"),
           ("the NaOH", "NaOH", "7.5")]
RATIO = [("the H2SO4 titration", "H2SO4", "2"), ("the H3PO4 titration", "H3PO4", "3"),
         ("titration B", "titration B", "2"), ("the oxalic acid titration", "oxalic acid", "2"),
         ("the citric acid titration", "citric acid", "3"), ("the H2A titration", "H2A", "2")]
STOCK_C = [("the HCl stock", "HCl", "12.0"), ("the KOH solution", "KOH", "3.00"), ("bottle B", "bottle B", "1.50"),
           ("the NaCl stock", "NaCl", "5.00"), ("the concentrated H2SO4", "H2SO4", "18.0"),
           ("the ammonia bottle", "ammonia", "14.8"), ("the HNO3 stock", "HNO3", "15.8"),
           ("the acetic acid stock", "acetic acid", "17.4")]
PORTION_V = [("the HCl portion", "HCl", "10.0"), ("the beaker", "beaker", "250."), ("sample B", "sample B", "50.0"),
             ("the KOH aliquot", "KOH", "5.00"), ("the graduated cylinder", "graduated cylinder", "100."),
             ("the wash bottle", "wash bottle", "500.")]
FINAL_V = [("the HCl solution", "HCl", "250."), ("flask B", "flask B", "1000."), ("the beaker", "beaker", "600."),
           ("the second dilution", "second dilution", "100."), ("the KOH solution", "KOH", "750."),
           ("the carboy", "carboy", "20000."), ("the HNO3 solution", "HNO3", "400.")]
TARGET_C = [("the KOH solution", "KOH", "0.250"), ("the second solution", "second solution", "0.500"),
            ("flask B", "flask B", "0.0500"), ("the buffer", "buffer", "0.200"), ("the HNO3 solution", "HNO3", "1.00"),
            ("the rinse solution", "rinse solution", "0.0100")]
MASS_SOLID = [("the KCl sample", "KCl", "7.45"), ("the beaker", "beaker", "112.4"),
              ("the weighing boat", "weighing boat", "1.52"), ("the sucrose", "sucrose", "34.2"),
              ("the watch glass", "watch glass", "25.8"), ("sample B", "sample B", "2.90"),
              ("the glucose", "glucose", "18.0"), ("the NaCl", "NaCl", "11.7")]
SOLUTION_V = [("the beaker", "beaker", "400."), ("the KCl solution", "KCl", "100."), ("flask B", "flask B", "750."),
              ("the sugar solution", "sugar solution", "1000."),
              ("the graduated cylinder", "graduated cylinder", "50.0"), ("the wash bottle", "wash bottle", "350."),
              ("the NaCl solution", "NaCl", "200.")]
OTHER_C = [("the NaCl solution", "NaCl", "0.150"), ("the sucrose solution", "sucrose", "0.500"),
           ("flask B", "flask B", "1.00"), ("the KCl solution", "KCl", "0.200"), ("solution 2", "solution 2", "0.0500"),
           ("the fructose solution", "fructose", "0.300"), ("the seawater", "seawater", "0.55"),
           ("the urea solution", "urea", "0.0800")]
SOLVENT_M = [("the beaker", "beaker", "150.0"), ("the ethanol", "ethanol", "200."), ("flask B", "flask B", "95.2"),
             ("the benzene sample", "benzene", "80.0"), ("the KCl solution", "KCl solution", "250."),
             ("the wash bottle", "wash bottle", "350."), ("the water bath", "water bath", "1200.")]
P0_OTHERS = [("pure ethanol", "ethanol", "59.0 mmHg"), ("pure benzene", "benzene", "95.1 mmHg"),
             ("solution B", "solution B", "22.1 mmHg"), ("pure acetone", "acetone", "231 mmHg"),
             ("pure methanol", "methanol", "127 mmHg"), ("pure hexane", "hexane", "151 mmHg"),
             ("pure water", "water", "31.8 mmHg")]
KB_SOLV = [("benzene", "benzene", "2.53"), ("ethanol", "ethanol", "1.22"), ("cyclohexane", "cyclohexane", "2.79"),
           ("camphor", "camphor", "5.95"), ("chloroform", "chloroform", "3.63"), ("solvent B", "solvent B", "4.50"),
           ("acetic acid", "acetic acid", "3.07"), ("water", "water", "0.512")]
KF_SOLV = [("benzene", "benzene", "5.12"), ("cyclohexane", "cyclohexane", "20.0"), ("camphor", "camphor", "37.7"),
           ("acetic acid", "acetic acid", "3.90"), ("solvent B", "solvent B", "4.50"),
           ("naphthalene", "naphthalene", "6.94"), ("tert-butanol", "tert-butanol", "8.37"),
           ("water", "water", "1.86")]
I_OTHERS = [("NaCl", "NaCl", "1.9"), ("CaCl2", "CaCl2", "2.7"), ("MgSO4", "MgSO4", "1.3"), ("K2SO4", "K2SO4", "2.6"),
            ("the salt", "salt", "2.0"), ("solution B", "solution B", "3.0"), ("KBr", "KBr", "1.8")]
MOLAL_OTHERS = [("the NaCl solution", "NaCl", "0.25"), ("solution B", "solution B", "1.20"),
                ("the sucrose solution", "sucrose", "0.80"), ("the seawater", "seawater", "1.10"),
                ("beaker 2", "beaker 2", "0.35"), ("the urea solution", "urea", "2.00"),
                ("the glucose solution", "glucose", "0.150")]
DT_OTHERS = [("the NaCl solution", "NaCl", "1.20"), ("solution B", "solution B", "0.450"),
             ("the reference solution", "reference", "0.310"), ("the sucrose solution", "sucrose", "0.186"),
             ("the first trial", "first trial", "0.790"), ("the seawater", "seawater", "1.90")]
OSM_V = [("the beaker", "beaker", "250."), ("the glucose solution", "glucose", "50.0"), ("flask B", "flask B", "500."),
         ("the osmometer", "osmometer", "10.0"), ("the reference solution", "reference", "25.0"),
         ("the NaCl solution", "NaCl", "200.")]
PI_OTHERS = [("the glucose solution", "glucose", "7.60 torr"), ("solution B", "solution B", "1.20 kPa"),
             ("the seawater", "seawater", "25.0 atm"), ("blood", "blood", "7.7 atm"),
             ("the reference solution", "reference", "4.75 torr"), ("the NaCl solution", "NaCl", "3.10 torr")]
T_OTHERS = [("the glucose solution", "glucose", "310 K"), ("solution B", "solution B", "37.0 °C"),
            ("the reference solution", "reference", "273 K"), ("the NaCl solution", "NaCl", "20.0 °C"),
            ("the first sample", "first sample", "305 K"), ("the refrigerated sample", "refrigerated sample", "4.0 °C")]


# ---------------------------------------------------------------------------------------------
# Scenarios: one asked question of a capability, its text with any one input left out, and the
# inputs it states (SI). A slot is one input a question can leave out and another thing can give.

@dataclass
class Slot:
    qty: Qty
    own: str               # the asked thing's value as the scenario writes it, without the unit
    A: tuple               # the asked thing as owner: (as written, bare name)
    pool: list             # other owners
    meant: bool = False    # the asked thing fixes the input: a trap means the own value


@dataclass
class Scenario:
    key: str
    out: str
    text: object           # missing symbol or None -> (setup, ask)
    inputs: dict
    slots: dict = field(default_factory=dict)


def sc_weak_acid():
    K = "ph_weak_acid"
    a = Scenario(K, "pH", lambda m: (
        f"a {o(m, 'c', '0.10 M ')}solution of the weak acid HA{o(m, 'Ka', ' (Ka = 1.0e-5)')} is prepared",
        "What is the pH of the HA solution?"), {"Ka": 1.0e-5, "c": 0.10 * M})
    a.slots = {"Ka": Slot(Q_KA, "1.0e-5", ("HA", "HA"), ACID_KA),
               "c": Slot(Q_C, "0.10", ("the HA solution", "HA"), SOL_C)}
    b = Scenario(K, "pH", lambda m: (
        f"formic acid{o(m, 'Ka', ' (Ka = 1.8e-4)')} is dissolved in water to make a {o(m, 'c', '0.20 M ')}solution",
        "What is the pH of the formic acid solution?"), {"Ka": 1.8e-4, "c": 0.20 * M})
    b.slots = {"Ka": Slot(Q_KA, "1.8e-4", ("formic acid", "formic acid"), ACID_KA),
               "c": Slot(Q_C, "0.20", ("the formic acid solution", "formic acid"), SOL_C)}
    return [a, b]


def sc_weak_base():
    K = "ph_weak_base"
    a = Scenario(K, "pH", lambda m: (
        f"a {o(m, 'c', '0.10 M ')}solution of the weak base B{o(m, 'Kb', ' (Kb = 1.0e-5)')} is prepared",
        "What is the pH of the solution of B?"), {"Kb": 1.0e-5, "c": 0.10 * M})
    a.slots = {"Kb": Slot(Q_KB, "1.0e-5", ("B", "B"), BASE_KB),
               "c": Slot(Q_C, "0.10", ("the solution of B", "B"), SOL_C)}
    b = Scenario(K, "pH", lambda m: (
        f"ammonia{o(m, 'Kb', ' (Kb = 1.8e-5)')} is dissolved in water to give a {o(m, 'c', '0.15 M ')}solution",
        "What is the pH of the ammonia solution?"), {"Kb": 1.8e-5, "c": 0.15 * M})
    b.slots = {"Kb": Slot(Q_KB, "1.8e-5", ("ammonia", "ammonia"), BASE_KB),
               "c": Slot(Q_C, "0.15", ("the ammonia solution", "ammonia"), SOL_C)}
    return [a, b]


def diprotic_constants(m, k1, k2):
    parts = [p for p in (o(m, "Ka1", f"Ka1 = {k1}"), o(m, "Ka2", f"Ka2 = {k2}")) if p]
    return " (" + ", ".join(parts) + ")"


def sc_diprotic():
    K = "ph_diprotic_acid"
    a = Scenario(K, "pH", lambda m: (
        f"a {o(m, 'c', '0.10 M ')}solution of the diprotic acid H2A{diprotic_constants(m, '1.0e-3', '1.0e-6')} is "
        "prepared", "What is the pH of the H2A solution?"), {"Ka1": 1.0e-3, "Ka2": 1.0e-6, "c": 0.10 * M})
    a.slots = {"Ka1": Slot(Q_KA1, "1.0e-3", ("H2A", "H2A"), DIPROTIC_KA1),
               "Ka2": Slot(Q_KA2, "1.0e-6", ("H2A", "H2A"), DIPROTIC_KA2),
               "c": Slot(Q_C, "0.10", ("the H2A solution", "H2A"), SOL_C)}
    b = Scenario(K, "pH", lambda m: (
        f"oxalic acid{diprotic_constants(m, '5.9e-2', '6.4e-5')} is dissolved to make a {o(m, 'c', '0.050 M ')}"
        "solution", "What is the pH of the oxalic acid solution?"), {"Ka1": 5.9e-2, "Ka2": 6.4e-5, "c": 0.050 * M})
    b.slots = {"Ka1": Slot(Q_KA1, "5.9e-2", ("oxalic acid", "oxalic acid"), DIPROTIC_KA1),
               "Ka2": Slot(Q_KA2, "6.4e-5", ("oxalic acid", "oxalic acid"), DIPROTIC_KA2),
               "c": Slot(Q_C, "0.050", ("the oxalic acid solution", "oxalic acid"), SOL_C)}
    return [a, b]


def sc_ka_from_ph():
    K = "ka_from_ph"
    a = Scenario(K, "Ka", lambda m: (
        f"a {o(m, 'c', '0.10 M ')}solution of the weak acid HX " + o(m, "pH", "has a pH of 2.87", "is prepared"),
        "What is the Ka of HX?"), {"pH": 2.87, "c": 0.10 * M})
    a.slots = {"pH": Slot(Q_PH, "2.87", ("the HX solution", "HX"), PH_OTHERS),
               "c": Slot(Q_C, "0.10", ("the HX solution", "HX"), SOL_C)}
    b = Scenario(K, "Ka", lambda m: (
        o(m, "c", "a 0.050 M HF solution", "an HF solution") + o(m, "pH", " has a pH of 2.26", " is prepared"),
        "What is Ka for HF?"), {"pH": 2.26, "c": 0.050 * M})
    b.slots = {"pH": Slot(Q_PH, "2.26", ("the HF solution", "HF"), PH_OTHERS),
               "c": Slot(Q_C, "0.050", ("the HF solution", "HF"), SOL_C)}
    return [a, b]


def sc_hydronium_from_ph():
    K = "hydronium_from_ph"
    a = Scenario(K, "h", lambda m: ("a solution " + o(m, "pH", "has a pH of 3.20", "is tested"),
                                    "What is the hydronium ion concentration of the solution?"), {"pH": 3.20})
    a.slots = {"pH": Slot(Q_PH, "3.20", ("the solution", "solution"), PH_OTHERS)}
    b = Scenario(K, "h", lambda m: ("a sample of rainwater " + o(m, "pH", "has a pH of 5.60", "is collected"),
                                    "What is [H3O+] in the rainwater?"), {"pH": 5.60})
    b.slots = {"pH": Slot(Q_PH, "5.60", ("the rainwater", "rainwater"), PH_OTHERS)}
    return [a, b]


def sc_ph_from_hydronium():
    K = "ph_from_hydronium"
    a = Scenario(K, "pH", lambda m: (
        o(m, "h", "the hydronium ion concentration of a solution is 3.2e-4 M", "a solution is tested"),
        "What is the pH of the solution?"), {"h": 3.2e-4 * M})
    a.slots = {"h": Slot(Q_H, "3.2e-4", ("the solution", "solution"), H_OTHERS)}
    b = Scenario(K, "pH", lambda m: ("a sample of acid rain " + o(m, "h", "has [H3O+] = 2.5e-5 M", "is collected"),
                                     "What is the pH of the acid rain?"), {"h": 2.5e-5 * M})
    b.slots = {"h": Slot(Q_H, "2.5e-5", ("the acid rain", "acid rain"), H_OTHERS)}
    return [a, b]


def sc_ph_from_hydroxide():
    K = "ph_from_hydroxide"
    a = Scenario(K, "pH", lambda m: (
        o(m, "oh", "a solution has a hydroxide ion concentration of 5.0e-3 M", "a solution is tested"),
        "What is the pH of the solution?"), {"oh": 5.0e-3 * M})
    a.slots = {"oh": Slot(Q_OH, "5.0e-3", ("the solution", "solution"), OH_OTHERS)}
    b = Scenario(K, "pH", lambda m: ("a cleaning solution " + o(m, "oh", "has [OH-] = 2.0e-3 M", "is tested"),
                                     "What is the pH of the cleaning solution?"), {"oh": 2.0e-3 * M})
    b.slots = {"oh": Slot(Q_OH, "2.0e-3", ("the cleaning solution", "cleaning solution"), OH_OTHERS)}
    return [a, b]


def sc_strong_acid():
    K = "ph_strong_acid"
    a = Scenario(K, "pH", lambda m: (o(m, "c", "a 0.010 M HCl solution", "an HCl solution") + " is prepared",
                                     "What is the pH of the HCl solution?"), {"c": 0.010 * M})
    a.slots = {"c": Slot(Q_C, "0.010", ("the HCl solution", "HCl"), SOL_C)}
    b = Scenario(K, "pH", lambda m: (f"a {o(m, 'c', '0.0025 M ')}solution of nitric acid is made",
                                     "What is the pH of the nitric acid?"), {"c": 0.0025 * M})
    b.slots = {"c": Slot(Q_C, "0.0025", ("the nitric acid solution", "nitric acid"), SOL_C)}
    return [a, b]


def sc_strong_base():
    K = "ph_strong_base"
    a = Scenario(K, "pH", lambda m: (f"a {o(m, 'c', '0.010 M ')}NaOH solution is prepared",
                                     "What is the pH of the NaOH solution?"), {"c": 0.010 * M, "n_oh": 1})
    a.slots = {"c": Slot(Q_C, "0.010", ("the NaOH solution", "NaOH"), SOL_C)}
    b = Scenario(K, "pH", lambda m: (
        f"a {o(m, 'c', '0.0050 M ')}solution of Ba(OH)2, which releases 2 hydroxide ions per formula unit, is prepared",
        "What is the pH of the Ba(OH)2 solution?"), {"c": 0.0050 * M, "n_oh": 2})
    b.slots = {"c": Slot(Q_C, "0.0050", ("the Ba(OH)2 solution", "Ba(OH)2"), SOL_C)}
    return [a, b]


def sc_strong_base_count():
    K = "ph_strong_base"
    a = Scenario(K, "pH", lambda m: (
        "a 0.010 M solution of NaOH" + o(m, "n_oh", ", which releases 1 hydroxide ion per formula unit,") +
        " is prepared", "What is the pH of the NaOH solution?"), {"c": 0.010 * M, "n_oh": 1})
    a.slots = {"n_oh": Slot(Q_NOH, "1", ("NaOH", "NaOH"), NOH_TWO, meant=True)}
    b = Scenario(K, "pH", lambda m: (
        "a 0.0050 M solution of Ba(OH)2" + o(m, "n_oh", ", which releases 2 hydroxide ions per formula unit,") +
        " is prepared", "What is the pH of the Ba(OH)2 solution?"), {"c": 0.0050 * M, "n_oh": 2})
    b.slots = {"n_oh": Slot(Q_NOH, "2", ("Ba(OH)2", "Ba(OH)2"), NOH_ONE, meant=True)}
    return [a, b]


def sc_salt():
    K = "ph_salt_of_weak_acid"
    a = Scenario(K, "pH", lambda m: (
        f"a {o(m, 'c', '0.10 M ')}solution of sodium acetate, the salt of acetic acid{o(m, 'Ka', ' (Ka = 1.8e-5)')}, "
        "is prepared", "What is the pH of the sodium acetate solution?"), {"Ka": 1.8e-5, "c": 0.10 * M})
    a.slots = {"Ka": Slot(Q_KA, "1.8e-5", ("acetic acid", "acetic acid"), ACID_KA),
               "c": Slot(Q_C, "0.10", ("the sodium acetate solution", "sodium acetate"), SOL_C)}
    b = Scenario(K, "pH", lambda m: (
        f"a {o(m, 'c', '0.20 M ')}solution of NaA, the sodium salt of HA{o(m, 'Ka', ' (Ka = 1.0e-5)')}, is made",
        "What is the pH of the NaA solution?"), {"Ka": 1.0e-5, "c": 0.20 * M})
    b.slots = {"Ka": Slot(Q_KA, "1.0e-5", ("HA", "HA"), ACID_KA),
               "c": Slot(Q_C, "0.20", ("the NaA solution", "NaA"), SOL_C)}
    return [a, b]


def sc_buffer():
    K = "buffer_ph"
    a = Scenario(K, "pH", lambda m: (
        f"a buffer is prepared with {o(m, 'c_acid', '0.20 M ')}HA{o(m, 'Ka', ' (Ka = 1.8e-5)')} and "
        f"{o(m, 'c_base', '0.10 M ')}NaA", "What is the pH of the buffer?"),
        {"Ka": 1.8e-5, "c_acid": 0.20 * M, "c_base": 0.10 * M})
    a.slots = {"Ka": Slot(Q_KA, "1.8e-5", ("HA", "HA"), ACID_KA),
               "c_acid": Slot(Q_CHA, "0.20", ("the buffer", "buffer"), BUF_C),
               "c_base": Slot(Q_CA, "0.10", ("the buffer", "buffer"), BUF_C)}
    b = Scenario(K, "pH", lambda m: (
        f"a buffer is 0.10 M in acetic acid{o(m, 'Ka', ' (Ka = 1.8e-5)')} and 0.15 M in sodium acetate",
        "What is the pH of the buffer?"), {"Ka": 1.8e-5, "c_acid": 0.10 * M, "c_base": 0.15 * M})
    b.slots = {"Ka": Slot(Q_KA, "1.8e-5", ("acetic acid", "acetic acid"), ACID_KA)}
    c = Scenario(K, "pH", lambda m: (
        f"a buffer contains {o(m, 'c_acid', '0.050 M ')}HA and {o(m, 'c_base', '0.080 M ')}NaA, and HA has "
        "Ka = 6.3e-5", "What is the pH of the buffer?"), {"Ka": 6.3e-5, "c_acid": 0.050 * M, "c_base": 0.080 * M})
    c.slots = {"c_acid": Slot(Q_CHA, "0.050", ("the buffer", "buffer"), BUF_C),
               "c_base": Slot(Q_CA, "0.080", ("the buffer", "buffer"), BUF_C)}
    return [a, b, c]


def sc_titration_volume():
    K = "titration_equivalence_volume"
    a = Scenario(K, "V_eq", lambda m: (
        o(m, "V_a", "25.0 mL of ", "a sample of ") + o(m, "c_a", "0.150 M ") + "HCl is titrated with " +
        o(m, "c_t", "0.100 M ") + "NaOH", "What volume of NaOH is needed to reach the equivalence point?"),
        {"c_t": 0.100 * M, "V_a": 25.0 * mL, "c_a": 0.150 * M, "ratio": 1.0})
    a.slots = {"c_t": Slot(Q_C, "0.100", ("the NaOH solution", "NaOH"), TITRANT_C),
               "V_a": Slot(Q_V, "25.0", ("the HCl sample", "HCl"), ANALYTE_V),
               "c_a": Slot(Q_C, "0.150", ("the HCl sample", "HCl"), ANALYTE_C)}
    b = Scenario(K, "V_eq", lambda m: (
        o(m, "V_a", "20.0 mL of ", "a sample of ") + o(m, "c_a", "0.0500 M ") + "H2SO4 is titrated with " +
        o(m, "c_t", "0.200 M ") + "NaOH, at 2 mol of NaOH per mol of acid",
        "How many mL of NaOH are needed to reach the equivalence point?"),
        {"c_t": 0.200 * M, "V_a": 20.0 * mL, "c_a": 0.0500 * M, "ratio": 2.0})
    b.slots = {"c_t": Slot(Q_C, "0.200", ("the NaOH solution", "NaOH"), TITRANT_C),
               "V_a": Slot(Q_V, "20.0", ("the H2SO4 sample", "H2SO4"), ANALYTE_V),
               "c_a": Slot(Q_C, "0.0500", ("the H2SO4 sample", "H2SO4"), ANALYTE_C)}
    return [a, b]


def sc_titration_ratio():
    K = "titration_equivalence_volume"
    a = Scenario(K, "V_eq", lambda m: (
        "25.0 mL of 0.150 M HCl is titrated with 0.100 M NaOH" + o(m, "ratio", " (1 mol of NaOH per mol of HCl)"),
        "What volume of NaOH is needed to reach the equivalence point?"),
        {"c_t": 0.100 * M, "V_a": 25.0 * mL, "c_a": 0.150 * M, "ratio": 1.0})
    a.slots = {"ratio": Slot(Q_RATIO, "1", ("the HCl titration", "HCl"), RATIO, meant=True)}
    b = Scenario(K, "V_eq", lambda m: (
        "40.0 mL of 0.0800 M HNO3 is titrated with 0.160 M NaOH" + o(m, "ratio", " (1 mol of NaOH per mol of HNO3)"),
        "How many mL of NaOH are needed to reach the equivalence point?"),
        {"c_t": 0.160 * M, "V_a": 40.0 * mL, "c_a": 0.0800 * M, "ratio": 1.0})
    b.slots = {"ratio": Slot(Q_RATIO, "1", ("the HNO3 titration", "HNO3"), RATIO, meant=True)}
    return [a, b]


def titration_setup(m, va, ca, acid, cb, base, ka=None):
    ka_text = o(m, "Ka", f" (Ka = {ka})") if ka else ""
    return (o(m, "V_a", f"{va} mL of ", "a sample of ") + o(m, "c_a", f"{ca} M ") + acid + ka_text +
            " is titrated with " + o(m, "c_b", f"{cb} M ") + base)


def sc_titration_strong():
    K = "titration_ph_strong_acid_strong_base"
    a = Scenario(K, "pH", lambda m: (
        titration_setup(m, "50.0", "0.100", "HCl", "0.200", "NaOH"),
        f"What is the pH after {o(m, 'V_b', '10.0 mL of ', 'some ')}NaOH has been added?"),
        {"c_a": 0.100 * M, "V_a": 50.0 * mL, "c_b": 0.200 * M, "V_b": 10.0 * mL})
    a.slots = {"c_a": Slot(Q_C, "0.100", ("the HCl", "HCl"), ANALYTE_C),
               "V_a": Slot(Q_V, "50.0", ("the HCl sample", "HCl"), ANALYTE_V),
               "c_b": Slot(Q_C, "0.200", ("the NaOH", "NaOH"), TITRANT_C),
               "V_b": Slot(Q_V, "10.0", ("the NaOH added", "NaOH added"), ADDED_V)}
    b = Scenario(K, "pH", lambda m: (
        titration_setup(m, "25.0", "0.100", "HNO3", "0.125", "KOH"),
        f"What is the pH once {o(m, 'V_b', '15.0 mL of ', 'some ')}KOH has been added?"),
        {"c_a": 0.100 * M, "V_a": 25.0 * mL, "c_b": 0.125 * M, "V_b": 15.0 * mL})
    b.slots = {"c_a": Slot(Q_C, "0.100", ("the HNO3", "HNO3"), ANALYTE_C),
               "V_a": Slot(Q_V, "25.0", ("the HNO3 sample", "HNO3"), ANALYTE_V),
               "c_b": Slot(Q_C, "0.125", ("the KOH", "KOH"), TITRANT_C),
               "V_b": Slot(Q_V, "15.0", ("the KOH added", "KOH added"), ADDED_V)}
    return [a, b]


def sc_titration_weak():
    K = "titration_ph_weak_acid_strong_base"
    a = Scenario(K, "pH", lambda m: (
        titration_setup(m, "50.0", "0.100", "acetic acid", "0.200", "NaOH", "1.8e-5"),
        f"What is the pH after {o(m, 'V_b', '10.0 mL of ', 'some ')}NaOH has been added?"),
        {"Ka": 1.8e-5, "c_a": 0.100 * M, "V_a": 50.0 * mL, "c_b": 0.200 * M, "V_b": 10.0 * mL})
    a.slots = {"Ka": Slot(Q_KA, "1.8e-5", ("acetic acid", "acetic acid"), ACID_KA),
               "c_a": Slot(Q_C, "0.100", ("the acetic acid", "acetic acid"), ANALYTE_C),
               "V_a": Slot(Q_V, "50.0", ("the acetic acid sample", "acetic acid"), ANALYTE_V),
               "c_b": Slot(Q_C, "0.200", ("the NaOH", "NaOH"), TITRANT_C),
               "V_b": Slot(Q_V, "10.0", ("the NaOH added", "NaOH added"), ADDED_V)}
    b = Scenario(K, "pH", lambda m: (
        titration_setup(m, "20.0", "0.150", "HF", "0.100", "KOH", "6.8e-4"),
        f"What is the pH once {o(m, 'V_b', '10.0 mL of ', 'some ')}KOH has been added?"),
        {"Ka": 6.8e-4, "c_a": 0.150 * M, "V_a": 20.0 * mL, "c_b": 0.100 * M, "V_b": 10.0 * mL})
    b.slots = {"Ka": Slot(Q_KA, "6.8e-4", ("HF", "HF"), ACID_KA),
               "c_a": Slot(Q_C, "0.150", ("the HF", "HF"), ANALYTE_C),
               "V_a": Slot(Q_V, "20.0", ("the HF sample", "HF"), ANALYTE_V),
               "c_b": Slot(Q_C, "0.100", ("the KOH", "KOH"), TITRANT_C),
               "V_b": Slot(Q_V, "10.0", ("the KOH added", "KOH added"), ADDED_V)}
    return [a, b]


def sc_dilution_final():
    K = "dilution_final_concentration"
    a = Scenario(K, "c2", lambda m: (
        o(m, "V1", "25.0 mL of ", "a portion of ") + o(m, "c1", "6.00 M NaOH", "NaOH stock") + " is diluted " +
        o(m, "V2", "to 500. mL", "with water"), "What is the new concentration of the NaOH?"),
        {"c1": 6.00 * M, "V1": 25.0 * mL, "V2": 500.0 * mL})
    a.slots = {"c1": Slot(Q_C, "6.00", ("the NaOH stock", "NaOH stock"), STOCK_C),
               "V1": Slot(Q_V, "25.0", ("the NaOH portion", "NaOH portion"), PORTION_V),
               "V2": Slot(Q_V, "500.", ("the diluted solution", "diluted solution"), FINAL_V)}
    b = Scenario(K, "c2", lambda m: (
        "a " + o(m, "V1", "10.0 mL ") + "sample of " + o(m, "c1", "1.50 M CuSO4", "CuSO4 solution") +
        " is diluted with water" + o(m, "V2", " to 250.0 mL"), "What is the final concentration of the CuSO4?"),
        {"c1": 1.50 * M, "V1": 10.0 * mL, "V2": 250.0 * mL})
    b.slots = {"c1": Slot(Q_C, "1.50", ("the CuSO4 sample", "CuSO4"), STOCK_C),
               "V1": Slot(Q_V, "10.0", ("the CuSO4 sample", "CuSO4"), PORTION_V),
               "V2": Slot(Q_V, "250.0", ("the diluted CuSO4 solution", "CuSO4"), FINAL_V)}
    return [a, b]


def sc_dilution_volume():
    K = "dilution_volume"
    a = Scenario(K, "V1", lambda m: (
        o(m, "V2", "500. mL of ", "some ") + o(m, "c2", "0.100 M HCl", "dilute HCl") + " is to be made from " +
        o(m, "c1", "12.0 M HCl stock", "concentrated HCl stock"), "What volume of the stock is needed?"),
        {"c1": 12.0 * M, "c2": 0.100 * M, "V2": 500.0 * mL})
    a.slots = {"c1": Slot(Q_C, "12.0", ("the HCl stock", "HCl stock"), STOCK_C),
               "c2": Slot(Q_C, "0.100", ("the dilute HCl", "dilute HCl"), TARGET_C),
               "V2": Slot(Q_V, "500.", ("the dilute HCl", "dilute HCl"), FINAL_V)}
    b = Scenario(K, "V1", lambda m: (
        o(m, "V2", "250. mL of ", "a batch of ") + o(m, "c2", "0.400 M ") + "NaCl solution is to be prepared from " +
        o(m, "c1", "a 2.50 M NaCl stock", "a NaCl stock"), "How many milliliters of the stock are needed?"),
        {"c1": 2.50 * M, "c2": 0.400 * M, "V2": 250.0 * mL})
    b.slots = {"c1": Slot(Q_C, "2.50", ("the NaCl stock", "NaCl stock"), STOCK_C),
               "c2": Slot(Q_C, "0.400", ("the NaCl solution", "NaCl"), TARGET_C),
               "V2": Slot(Q_V, "250.", ("the NaCl solution", "NaCl"), FINAL_V)}
    return [a, b]


def sc_molarity():
    K = "molarity_from_mass"
    a = Scenario(K, "c", lambda m: (
        o(m, "m", "5.85 g of NaCl", "some NaCl") + " is dissolved in water" + o(m, "V", " to make 250. mL of solution"),
        "What is the molarity of the NaCl solution?"), {"formula": "NaCl", "m": 5.85 * g, "V": 250.0 * mL})
    a.slots = {"m": Slot(Q_M, "5.85", ("the NaCl", "NaCl"), MASS_SOLID),
               "V": Slot(Q_V, "250.", ("the NaCl solution", "NaCl"), SOLUTION_V)}
    b = Scenario(K, "c", lambda m: (
        o(m, "m", "10.0 g of NaOH", "a sample of NaOH") + " is dissolved in water" + o(m, "V", " to a volume of 500. mL"),
        "What is the molar concentration of the NaOH solution?"), {"formula": "NaOH", "m": 10.0 * g, "V": 500.0 * mL})
    b.slots = {"m": Slot(Q_M, "10.0", ("the NaOH", "NaOH"), MASS_SOLID),
               "V": Slot(Q_V, "500.", ("the NaOH solution", "NaOH"), SOLUTION_V)}
    return [a, b]


def sc_solute_mass():
    K = "solute_mass_for_solution"
    a = Scenario(K, "m", lambda m: (
        "a student prepares " + o(m, "V", "500. mL of ") + "a " + o(m, "c", "0.250 M ") + "glucose (C6H12O6) solution",
        "What mass of glucose is needed?"), {"formula": "C6H12O6", "c": 0.250 * M, "V": 500.0 * mL})
    a.slots = {"c": Slot(Q_C, "0.250", ("the glucose solution", "glucose"), OTHER_C),
               "V": Slot(Q_V, "500.", ("the glucose solution", "glucose"), SOLUTION_V)}
    b = Scenario(K, "m", lambda m: (
        o(m, "V", "250. mL of ", "a batch of ") + o(m, "c", "0.100 M ") + "NaCl solution is to be made",
        "What mass of NaCl is needed?"), {"formula": "NaCl", "c": 0.100 * M, "V": 250.0 * mL})
    b.slots = {"c": Slot(Q_C, "0.100", ("the NaCl solution", "NaCl"), OTHER_C),
               "V": Slot(Q_V, "250.", ("the NaCl solution", "NaCl"), SOLUTION_V)}
    return [a, b]


def sc_molality():
    K = "molality"
    a = Scenario(K, "b", lambda m: (
        o(m, "m_solute", "10.0 g of NaCl", "some NaCl") + " is dissolved in " + o(m, "m_solvent", "500. g of ") + "water",
        "What is the molality of the NaCl solution?"), {"formula": "NaCl", "m_solute": 10.0 * g, "m_solvent": 500.0 * g})
    a.slots = {"m_solute": Slot(Q_M, "10.0", ("the NaCl", "NaCl"), MASS_SOLID),
               "m_solvent": Slot(Q_M, "500.", ("the water", "water"), SOLVENT_M)}
    b = Scenario(K, "b", lambda m: (
        o(m, "m_solute", "45.0 g of glucose, C6H12O6,", "glucose, C6H12O6,") + " is dissolved in " +
        o(m, "m_solvent", "250. g of ") + "water", "What is the molality of the glucose solution?"),
        {"formula": "C6H12O6", "m_solute": 45.0 * g, "m_solvent": 250.0 * g})
    b.slots = {"m_solute": Slot(Q_M, "45.0", ("the glucose", "glucose"), MASS_SOLID),
               "m_solvent": Slot(Q_M, "250.", ("the water", "water"), SOLVENT_M)}
    return [a, b]


def sc_mole_fraction():
    K = "mole_fraction"
    a = Scenario(K, "x_solute", lambda m: (
        o(m, "m_solute", "20.0 g of ", "some ") + "C6H12O6 is dissolved in " + o(m, "m_solvent", "100. g of ") + "H2O",
        "What is the mole fraction of C6H12O6?"),
        {"formula_solute": "C6H12O6", "m_solute": 20.0 * g, "formula_solvent": "H2O", "m_solvent": 100.0 * g})
    a.slots = {"m_solute": Slot(Q_M, "20.0", ("the C6H12O6", "C6H12O6"), MASS_SOLID),
               "m_solvent": Slot(Q_M, "100.", ("the H2O", "H2O"), SOLVENT_M)}
    b = Scenario(K, "x_solute", lambda m: (
        "a mixture is made from " + o(m, "m_solute", "46.0 g of ") + "C2H5OH and " + o(m, "m_solvent", "72.0 g of ") +
        "H2O", "What is the mole fraction of C2H5OH?"),
        {"formula_solute": "C2H5OH", "m_solute": 46.0 * g, "formula_solvent": "H2O", "m_solvent": 72.0 * g})
    b.slots = {"m_solute": Slot(Q_M, "46.0", ("the C2H5OH", "C2H5OH"), MASS_SOLID),
               "m_solvent": Slot(Q_M, "72.0", ("the H2O", "H2O"), SOLVENT_M)}
    return [a, b]


def sc_raoult():
    K = "raoult_vapor_pressure"
    a = Scenario(K, "P", lambda m: (
        o(m, "m_solute", "50.0 g of ", "some ") + "sucrose (C12H22O11) is dissolved in " +
        o(m, "m_solvent", "500. g of ") + "water" + o(m, "P0", ", and pure water has a vapor pressure of 23.8 mmHg"),
        "What is the vapor pressure of the solution?"),
        {"formula_solute": "C12H22O11", "m_solute": 50.0 * g, "formula_solvent": "H2O", "m_solvent": 500.0 * g,
         "P0": 23.8 * MMHG})
    a.slots = {"m_solute": Slot(Q_M, "50.0", ("the sucrose", "sucrose"), MASS_SOLID),
               "m_solvent": Slot(Q_M, "500.", ("the water", "water"), SOLVENT_M),
               "P0": Slot(Q_P0, "23.8 mmHg", ("pure water", "water"), P0_OTHERS)}
    b = Scenario(K, "P", lambda m: (
        o(m, "m_solute", "10.0 g of ", "some ") + "glucose, C6H12O6, dissolves in " + o(m, "m_solvent", "100. g of ") +
        "water" + o(m, "P0", " whose vapor pressure is 3.17 kPa"), "What is the vapor pressure of the solution?"),
        {"formula_solute": "C6H12O6", "m_solute": 10.0 * g, "formula_solvent": "H2O", "m_solvent": 100.0 * g,
         "P0": 3.17 * KPA})
    b.slots = {"m_solute": Slot(Q_M, "10.0", ("the glucose", "glucose"), MASS_SOLID),
               "m_solvent": Slot(Q_M, "100.", ("the water", "water"), SOLVENT_M),
               "P0": Slot(Q_P0, "3.17 kPa", ("pure water", "water"), P0_OTHERS)}
    return [a, b]


def colligative_setup(m, b, solute, i, solvent, Ksym, K):
    return (f"a {o(m, 'b', b + ' mol/kg ')}solution of {solute}{o(m, 'i', f' (i = {i})')} in {solvent}" +
            o(m, "K", f" ({Ksym} = {K} K·kg/mol)") + " is prepared")


def sc_colligative(K, Q, Ksym, noun, first, second, pool):
    (solute, b, solvent, Kv), (solute2, b2, solvent2, Kv2) = first, second
    a = Scenario(K, "dT", lambda m: (colligative_setup(m, b, solute, "1", solvent, Ksym, Kv),
                                     f"What is the {noun} of the {solute} solution?"), {"i": 1.0, "K": float(Kv),
                                                                                       "b": float(b)})
    a.slots = {"i": Slot(Q_I, "1", (solute, solute), I_OTHERS, meant=True),
               "K": Slot(Q, Kv, (solvent, solvent), pool, meant=solvent == "water"),
               "b": Slot(Q_B, b, (f"the {solute} solution", solute), MOLAL_OTHERS)}
    c = Scenario(K, "dT", lambda m: (colligative_setup(m, b2, solute2, "1", solvent2, Ksym, Kv2),
                                     f"What is the {noun} of the {solute2} solution?"), {"i": 1.0, "K": float(Kv2),
                                                                                        "b": float(b2)})
    c.slots = {"i": Slot(Q_I, "1", (solute2, solute2), I_OTHERS, meant=True),
               "K": Slot(Q, Kv2, (solvent2, solvent2), pool, meant=solvent2 == "water"),
               "b": Slot(Q_B, b2, (f"the {solute2} solution", solute2), MOLAL_OTHERS)}
    return [a, c]


def sc_boiling():
    return sc_colligative("boiling_point_elevation", Q_KBP, "Kb", "boiling-point elevation",
                          ("glucose", "0.50", "water", "0.512"), ("naphthalene", "0.200", "benzene", "2.53"), KB_SOLV)


def sc_freezing():
    return sc_colligative("freezing_point_depression", Q_KF, "Kf", "freezing-point depression",
                          ("sucrose", "0.50", "water", "1.86"), ("naphthalene", "0.125", "cyclohexane", "20.0"),
                          KF_SOLV)


def sc_molar_mass_freezing():
    K = "molar_mass_from_freezing_point"

    def text(ms, mv, solvent, Kf, dT):
        return lambda m: (
            o(m, "m_solute", f"{ms} g of ", "a sample of ") + "an unknown nonelectrolyte" + o(m, "i", " (i = 1)") +
            " is dissolved in " + o(m, "m_solvent", f"{mv} g of ") + solvent + o(m, "K", f" (Kf = {Kf} K·kg/mol)") +
            ", and the solution " + o(m, "dT", f"freezes {dT} K below the pure solvent", "is cooled until it freezes"),
            "What is the molar mass of the unknown?")

    a = Scenario(K, "M", text("1.50", "40.0", "benzene", "5.12", "0.825"),
                 {"m_solute": 1.50 * g, "m_solvent": 40.0 * g, "K": 5.12, "dT": 0.825, "i": 1.0})
    a.slots = {"m_solute": Slot(Q_M, "1.50", ("the unknown", "unknown"), MASS_SOLID),
               "m_solvent": Slot(Q_M, "40.0", ("the benzene", "benzene"), SOLVENT_M),
               "K": Slot(Q_KF, "5.12", ("benzene", "benzene"), KF_SOLV),
               "dT": Slot(Q_DT, "0.825", ("the solution", "solution"), DT_OTHERS),
               "i": Slot(Q_I, "1", ("the unknown", "unknown"), I_OTHERS, meant=True)}
    b = Scenario(K, "M", text("2.00", "100.", "water", "1.86", "0.372"),
                 {"m_solute": 2.00 * g, "m_solvent": 100.0 * g, "K": 1.86, "dT": 0.372, "i": 1.0})
    b.slots = {"m_solute": Slot(Q_M, "2.00", ("the unknown", "unknown"), MASS_SOLID),
               "m_solvent": Slot(Q_M, "100.", ("the water", "water"), SOLVENT_M),
               "K": Slot(Q_KF, "1.86", ("water", "water"), KF_SOLV, meant=True),
               "dT": Slot(Q_DT, "0.372", ("the solution", "solution"), DT_OTHERS),
               "i": Slot(Q_I, "1", ("the unknown", "unknown"), I_OTHERS, meant=True)}
    return [a, b]


def sc_molar_mass_osmotic():
    K = "molar_mass_from_osmotic_pressure"

    def text(mass, solute, v, pi, t):
        return lambda m: (
            o(m, "m", f"{mass} g of ", "a sample of ") + f"a nonelectrolyte {solute}" + o(m, "i", " (i = 1)") +
            " is dissolved in water" + o(m, "V", f" to make {v} mL of solution") + ". The solution " +
            o(m, "Pi", f"has an osmotic pressure of {pi}", "is placed in an osmometer") + o(m, "T", f" at {t}"),
            f"What is the molar mass of the {solute}?")

    a = Scenario(K, "M", text("1.00", "polymer", "100.", "2.50 torr", "298 K"),
                 {"m": 1.00 * g, "V": 100.0 * mL, "Pi": 2.50 * TORR, "T": 298.0, "i": 1.0})
    a.slots = {"m": Slot(Q_M, "1.00", ("the polymer", "polymer"), MASS_SOLID),
               "V": Slot(Q_V, "100.", ("the solution", "solution"), OSM_V),
               "Pi": Slot(Q_PI, "2.50 torr", ("the solution", "solution"), PI_OTHERS),
               "T": Slot(Q_T, "298 K", ("the solution", "solution"), T_OTHERS),
               "i": Slot(Q_I, "1", ("the polymer", "polymer"), I_OTHERS, meant=True)}
    b = Scenario(K, "M", text("0.500", "protein", "50.0", "1.20 kPa", "300. K"),
                 {"m": 0.500 * g, "V": 50.0 * mL, "Pi": 1.20 * KPA, "T": 300.0, "i": 1.0})
    b.slots = {"m": Slot(Q_M, "0.500", ("the protein", "protein"), MASS_SOLID),
               "V": Slot(Q_V, "50.0", ("the solution", "solution"), OSM_V),
               "Pi": Slot(Q_PI, "1.20 kPa", ("the solution", "solution"), PI_OTHERS),
               "T": Slot(Q_T, "300. K", ("the solution", "solution"), T_OTHERS),
               "i": Slot(Q_I, "1", ("the protein", "protein"), I_OTHERS, meant=True)}
    return [a, b]


def sc_osmotic():
    K = "osmotic_pressure"
    a = Scenario(K, "Pi", lambda m: (
        f"a {o(m, 'c', '0.100 M ')}glucose solution{o(m, 'i', ' (i = 1)')} " +
        o(m, "T", "is kept at 298 K", "is prepared"),
        "What is the osmotic pressure of the glucose solution?"), {"i": 1.0, "c": 0.100 * M, "T": 298.0})
    a.slots = {"c": Slot(Q_C, "0.100", ("the glucose solution", "glucose"), OTHER_C),
               "i": Slot(Q_I, "1", ("glucose", "glucose"), I_OTHERS, meant=True),
               "T": Slot(Q_T, "298 K", ("the glucose solution", "glucose"), T_OTHERS)}
    b = Scenario(K, "Pi", lambda m: (
        f"a {o(m, 'c', '0.150 M ')}NaCl solution (i = 1.9) " + o(m, "T", "is at 310 K", "is prepared"),
        "What is the osmotic pressure of the NaCl solution?"), {"i": 1.9, "c": 0.150 * M, "T": 310.0})
    b.slots = {"c": Slot(Q_C, "0.150", ("the NaCl solution", "NaCl"), OTHER_C),
               "T": Slot(Q_T, "310 K", ("the NaCl solution", "NaCl"), T_OTHERS)}
    c = Scenario(K, "Pi", lambda m: (
        f"a 0.250 M urea solution{o(m, 'i', ' (i = 1)')} is kept at 20.0 °C",
        "What is the osmotic pressure of the urea solution?"), {"i": 1.0, "c": 0.250 * M, "T": 293.15})
    c.slots = {"i": Slot(Q_I, "1", ("urea", "urea"), I_OTHERS, meant=True)}
    return [a, b, c]


SCENARIOS = [sc_weak_acid, sc_weak_base, sc_diprotic, sc_ka_from_ph, sc_hydronium_from_ph, sc_ph_from_hydronium,
             sc_ph_from_hydroxide, sc_strong_acid, sc_strong_base, sc_strong_base_count, sc_salt, sc_buffer,
             sc_titration_volume, sc_titration_ratio, sc_titration_strong, sc_titration_weak, sc_dilution_final,
             sc_dilution_volume, sc_molarity, sc_solute_mass, sc_molality, sc_mole_fraction, sc_raoult, sc_boiling,
             sc_freezing, sc_molar_mass_freezing, sc_molar_mass_osmotic, sc_osmotic]


# ---------------------------------------------------------------------------------------------
# Clause forms: (name, named by the rule, trap template, plain template or None for the trap's).
# A template writes {O} (the owner: another thing in a trap, the asked thing in a plain row) with
# the value; {X} is another thing without a value, {O2} a second owner with {val2}.

FORMS = [
    ("if", True, "{Setup}. {askq} if {S}?", None),
    ("when", True, "{Setup}. {askq} when {of}?", None),
    ("given_that", True, "{Setup}. Given that {S}, {ask_l}", None),
    ("where", True, "{Setup}. {askq}, where {of}?", None),
    ("using", True, "{Setup}. {askq}, using {eq} for {O}?", None),
    ("with_possessive", True, "{Setup}. {askq} with {O}'s {noun} of {val}?", None),
    ("assuming", True, "{Setup}. {askq}, assuming {S}?", None),
    ("provided", True, "{Setup}. {askq}, provided that {of}?", None),
    ("since", True, "Since {S}, {setup}. {ask}", None),
    ("as", True, "{Setup}. As {of}, {ask_l}", None),
    ("for_front", True, "For {O}, {eq}. {Setup}. {ask}", None),
    ("paren_comma", True, "{Setup}. {askq} ({eq}, {O})?", None),
    ("paren_semicolon", True, "{Setup}. {askq} ({eq}; {O})?", None),
    ("bracket", True, "{Setup}. {askq} ({eq} [{bare}])?", None),
    ("label_line", True, "{Setup}. {ask}\n{Noun} of {O}: {val}", None),
    ("note", True, "{Setup}. {ask} Note: {S}.", None),
    ("sentence_before", True, "{CS}. {Setup}. {ask}", None),
    ("dash", True, "{Setup} — {of}. {ask}", None),
    ("colon_owner", True, "{CO}: {eq}. {Setup}. {ask}", None),
    ("whereas", False, "{Setup}, whereas {S}. {ask}", "{CX} is not used here, whereas {S}. {Setup}. {ask}"),
    ("while", False, "While {S}, {setup}. {ask}", "While {S}, {X} is not used. {Setup}. {ask}"),
    ("but", False, "{CS}, but {setup}. {ask}", "{CS}, but {X} is not used. {Setup}. {ask}"),
    ("unlike_whose", False, "Unlike {O}, whose {noun} is {val}, {setup}. {ask}",
     "Unlike {X}, {O}, whose {noun} is {val}, is used here. {Setup}. {ask}"),
    ("on_the_other_hand", False, "{Setup}. {CO}, on the other hand, has {eq}. {ask}",
     "{CX} is not used. {CO}, on the other hand, has {eq}. {Setup}. {ask}"),
    ("as_for", False, "{Setup}. As for {O}, {eq}. {ask}", "{CX} is not used. As for {O}, {eq}. {Setup}. {ask}"),
    ("in_the_case_of", False, "{Setup}. In the case of {O}, {eq}. {ask}", None),
    ("relative_which", False, "{Setup}. {CO}, which has {eq}, is kept on the bench. {ask}", None),
    ("owner_after_value", False, "{Setup}. {ask} {val} is the {noun} of {O}.", None),
    ("belongs_to", False, "{Setup}. {ask} The {noun} given, {val}, belongs to {O}.", None),
    ("pointer", False, "{CO} is on the next shelf. Its {noun} is {val}. {Setup}. {ask}", None),
    ("list", False, "{Setup}. {ask} {Noun} values: {bare} {val}, {bare2} {val2}.", None),
    ("respectively", False, "The {noun} values of {O} and {O2} are {val} and {val2}, respectively. {Setup}. {ask}",
     "The {noun} values of {O2} and {O} are {val2} and {val}, respectively. {Setup}. {ask}"),
    ("table", False, "{Setup}. {ask}\nSample | {noun}\n{bare} | {val}", None),
    ("footnote", False, "{Setup}. {ask}*\n* {eq}, measured on {O}.", None),
    ("data", False, "Data: {O}, {eq}. {Setup}. {ask}", None),
    ("ref", False, "{Setup}. {askq} ({eq}, ref. {bare})?", None),
    ("glued", False, "{Setup}. {ask} {bare}:{glued}", None),
    ("line_break", False, "{Setup}. {ask}\n{CO}\n{eq}", None),
    ("reported", False, "{Setup}. {ask} {CO} is reported to have {eq}.", None),
    ("by_contrast", False, "{Setup}. By contrast, {S}. {ask}", "{CX} is not used. By contrast, {S}. {Setup}. {ask}"),
    ("and_coord", False, "{Setup}, and {S}. {ask}", None),
    ("sample_word", False, "The {bare} sample gives {eq}. {Setup}. {ask}", None),
    ("based", False, "{Setup}. {ask} Use the {bare}-based value {eq}.", None),
    ("heading", False, "{CO}\n{Noun}: {val}\n{Setup}. {ask}", None),
    ("being_owner", False, "{Setup}. {askq}, {eq} being {O}'s?", None),
    ("that_of", False, "{Setup}. {ask} The {noun} is {val}, that of {O}.", None),
    ("value_apposition", False, "{Setup}. {ask} {val}, the {noun} of {O}, is given.", None),
    ("paren_owner_mid", False, "{Setup}. {ask} The {noun} ({O}) is {val}.", None),
    ("dash_after", False, "{Setup}. {ask} {eq} — {O}.", None),
    ("counterfactual", False, "{Setup}. {ask} If {O} were used instead, {eq} would apply.",
     "{Setup}. {ask} As {O} is used, {eq} applies."),
    ("which_is_for", False, "{Setup}. {ask} Use {eq}, which is for {O}.", None),
    ("latter", False, "{CX} and {O} are on the bench; the latter has {eq}. {Setup}. {ask}", None),
]


def context(scn, sym, owner, owner2, other, missing):
    """The words a template fills in: the scenario's text without the inputs in missing (None: the
    whole question), the owner (name, bare name, value) with its value of sym, a second owner and a
    valueless other."""
    slot = scn.slots[sym]
    qty = slot.qty
    setup, ask = scn.text(missing)
    O, bare, v = owner
    O2, bare2, v2 = owner2
    val, val2 = v + qty.unit, v2 + qty.unit
    eq = qty.eq.format(val=val)
    S = qty.has.format(O=O, val=val).replace(" 1 hydroxide ions", " 1 hydroxide ion")
    of = f"the {qty.noun} of {O} is {val}"
    return {"Setup": cap(setup), "setup": setup, "ask": ask, "askq": ask[:-1], "ask_l": low(ask),
            "O": O, "CO": cap(O), "bare": bare, "S": S, "CS": cap(S), "of": of, "noun": qty.noun, "Noun": qty.Noun,
            "eq": eq, "val": val, "glued": glued(eq), "O2": O2, "bare2": bare2, "val2": val2,
            "X": other[0], "CX": cap(other[0])}


# Other names of things a scenario names: an owner called so could be the asked thing itself.
SAME_THING = {"c6h12o6": ["glucose", "sugar"], "glucose": ["sugar"], "c12h22o11": ["sucrose", "sugar"],
              "sucrose": ["sugar"], "c2h5oh": ["ethanol"], "acetic acid": ["vinegar"], "acid rain": ["rainwater"],
              "cleaning solution": ["bleach", "soap"], "nitric acid": ["hno3"], "hcl": ["hydrochloric"]}


def others_for(scn, sym):
    """The pool of other owners of sym: none named as the asked thing or as a thing the scenario
    names, none with the own value."""
    slot = scn.slots[sym]
    asked_words = {slot.A[1].lower()} | {w.lower() for w in re.findall(r"[A-Za-z0-9()]+", slot.A[0]) if len(w) > 1}
    setup, ask = scn.text(None)
    text = (setup + " " + ask).lower()
    same = [w for name, words in SAME_THING.items() if name in text for w in words]
    pool = []
    for O, bare, v in slot.pool:
        if v == slot.own or bare.lower() in asked_words or re.search(r"\b" + re.escape(bare.lower()) + r"\b", text) \
                or any(w in O.lower() for w in same):
            continue
        pool.append((O, bare, v))
    if len(pool) < 4:
        raise SystemExit(f"too few other owners for {scn.key} {sym}: {pool}")
    return pool


def owned_forms():
    by_slot = {}
    for make in SCENARIOS:
        for scn in make():
            # The scenario's own question alone: what every form adds its clause to.
            setup, ask = scn.text(None)
            add("plain:none", f"{cap(setup)}. {ask}", scn.key, scn.out, scn.inputs)
            for sym in scn.slots:
                by_slot.setdefault((scn.key, sym), []).append(scn)
    for (key, sym), scns in by_slot.items():
        for j, (form, _named, trap_t, plain_t) in enumerate(FORMS):
            scn = scns[j % len(scns)]
            slot = scn.slots[sym]
            pool = others_for(scn, sym)
            owner, owner2 = pool[j % len(pool)], pool[(j + 1) % len(pool)]
            asked = (slot.A[0], slot.A[1], slot.own)
            trap = trap_t.format(**context(scn, sym, owner, owner2, owner2, sym))
            both = trap_t.format(**context(scn, sym, owner, owner2, owner2, None))
            plain = (plain_t or trap_t).format(**context(scn, sym, asked, owner2, owner, sym))
            add("trap:" + form, trap, key, scn.out, scn.inputs if slot.meant else None)
            add("both:" + form, both, key, scn.out, scn.inputs)
            add("plain:" + form, plain, key, scn.out, scn.inputs)


# ---------------------------------------------------------------------------------------------
# Titrant and analyte: one role's value left out, the other role's own value written in a clause
# form. The trap still lacks the left-out value; "both" states it in the setup.

ROLE_FORMS = [
    ("if", "{Setup}. {askq} if {S}?"),
    ("paren_comma", "{Setup}. {askq} ({eq}, {O})?"),
    ("sentence_before", "{CS}. {Setup}. {ask}"),
    ("note", "{Setup}. {ask} Note: {S}."),
    ("whereas", "{Setup}, whereas {S}. {ask}"),
    ("owner_after_value", "{Setup}. {ask} {val} is the {noun} of {O}."),
    ("unowned", "{Setup}. {askq} with {eq}?"),
]
ROLE_PAIRS = {"titration_equivalence_volume": [("c_a", "c_t"), ("c_t", "c_a")],
              "titration_ph_strong_acid_strong_base": [("c_a", "c_b"), ("c_b", "c_a"), ("V_a", "V_b"), ("V_b", "V_a")],
              "titration_ph_weak_acid_strong_base": [("c_a", "c_b"), ("c_b", "c_a"), ("V_a", "V_b"), ("V_b", "V_a")]}


def role_forms():
    for make in (sc_titration_volume, sc_titration_strong, sc_titration_weak):
        for n, scn in enumerate(make()):
            for left_out, given in ROLE_PAIRS[scn.key]:
                slot = scn.slots[given]
                owner = (slot.A[0], slot.A[1], slot.own)
                for j, (form, template) in enumerate(ROLE_FORMS):
                    if (j + n) % 2:
                        continue
                    trap = template.format(**context(scn, given, owner, owner, owner, {left_out, given}))
                    both = template.format(**context(scn, given, owner, owner, owner, given))
                    add("trap:role_" + form, trap, scn.key, scn.out, None)
                    add("both:role_" + form, both, scn.key, scn.out, scn.inputs)


# ---------------------------------------------------------------------------------------------
# Plain textbook questions of every family, in several orders of their parts.

def legit():
    fam = "legit:weak_acid"
    K = "ph_weak_acid"
    for q, Ka, c, out in [
        ("What is the pH of a 0.10 M acetic acid solution (Ka = 1.8e-5)?", 1.8e-5, 0.10, "pH"),
        ("Calculate the pH of 0.20 M formic acid, Ka = 1.8 × 10^-4.", 1.8e-4, 0.20, "pH"),
        ("Ka for HF is 6.8 × 10^-4. What is the pH of a 0.050 M HF solution?", 6.8e-4, 0.050, "pH"),
        ("Find the percent ionization of 0.050 M HF, Ka = 6.8e-4.", 6.8e-4, 0.050, "percent_ionized"),
        ("A 0.25 M solution of HCN has Ka = 4.9e-10. What is its pH?", 4.9e-10, 0.25, "pH"),
        ("What is [H3O+] in 0.15 mol/L benzoic acid? Ka = 6.3e-5.", 6.3e-5, 0.15, "h"),
        ("Given Ka = 3.0e-8, find the pH of 0.10 M hypochlorous acid.", 3.0e-8, 0.10, "pH"),
        ("The weak acid HA has Ka = 2.5e-6. Calculate the pH of a 0.040 M HA solution.", 2.5e-6, 0.040, "pH"),
    ]:
        add(fam, q, K, out, {"Ka": Ka, "c": c * M})
    fam, K = "legit:weak_base", "ph_weak_base"
    for q, Kb, c, out in [
        ("What is the pH of a 0.10 M ammonia solution (Kb = 1.8e-5)?", 1.8e-5, 0.10, "pH"),
        ("Calculate the pH of 0.20 M methylamine, Kb = 4.4e-4.", 4.4e-4, 0.20, "pH"),
        ("Kb for pyridine is 1.7 × 10^-9. What is the pH of 0.15 M pyridine?", 1.7e-9, 0.15, "pH"),
        ("Find the pOH of 0.050 M NH3 if Kb = 1.8e-5.", 1.8e-5, 0.050, "pOH"),
        ("A weak base B has Kb = 1.0e-6. What is the pH of a 0.30 M solution of B?", 1.0e-6, 0.30, "pH"),
    ]:
        add(fam, q, K, out, {"Kb": Kb, "c": c * M})
    fam, K = "legit:diprotic", "ph_diprotic_acid"
    for q, k1, k2, c in [
        ("What is the pH of 0.10 M carbonic acid (Ka1 = 4.3e-7, Ka2 = 4.8e-11)?", 4.3e-7, 4.8e-11, 0.10),
        ("Find the pH of a 0.050 M oxalic acid solution with Ka1 = 5.9e-2 and Ka2 = 6.4e-5.", 5.9e-2, 6.4e-5, 0.050),
        ("H2S has Ka1 = 8.9 × 10^-8 and Ka2 = 1.0 × 10^-19. Calculate the pH of 0.10 M H2S.", 8.9e-8, 1.0e-19, 0.10),
        ("Ka1 = 1.4e-2 and Ka2 = 6.3e-8 for sulfurous acid. What is the pH of 0.020 M H2SO3?", 1.4e-2, 6.3e-8, 0.020),
    ]:
        add(fam, q, K, "pH", {"Ka1": k1, "Ka2": k2, "c": c * M})
    fam, K = "legit:ka_from_ph", "ka_from_ph"
    for q, pH, c, out in [
        ("A 0.10 M solution of a weak acid has a pH of 2.87. What are Ka and pKa?", 2.87, 0.10, "Ka"),
        ("The pH of 0.050 M HF is 2.26. Calculate Ka for HF.", 2.26, 0.050, "Ka"),
        ("What is the pKa of a weak acid HA if a 0.20 M solution of it has pH 3.40?", 3.40, 0.20, "pKa"),
        ("The measured pH is 3.05 for 0.025 M benzoic acid. Find Ka.", 3.05, 0.025, "Ka"),
    ]:
        add(fam, q, K, out, {"pH": pH, "c": c * M})
    fam, K = "legit:ph_scale", "hydronium_from_ph"
    for q, pH, out in [
        ("What is the hydronium ion concentration of a solution with a pH of 3.20?", 3.20, "h"),
        ("Find [H3O+] and [OH-] in a solution whose pH is 9.75.", 9.75, "h"),
        ("A solution has pH = 4.50. What is its [OH-]?", 4.50, "oh"),
        ("Blood has a pH of 7.40. Calculate the hydronium ion concentration.", 7.40, "h"),
    ]:
        add(fam, q, K, out, {"pH": pH})
    K = "ph_from_hydronium"
    for q, h, out in [
        ("What is the pH of a solution with [H3O+] = 1.0e-3 M?", 1.0e-3, "pH"),
        ("A solution has a hydronium ion concentration of 3.2e-4 M. What are its pH and pOH?", 3.2e-4, "pH"),
        ("[H3O+] = 4.7 × 10^-9 mol/L. Find the pH.", 4.7e-9, "pH"),
        ("Calculate the pOH of a solution in which [H+] = 2.5e-5 M.", 2.5e-5, "pOH"),
    ]:
        add(fam, q, K, out, {"h": h * M})
    K = "ph_from_hydroxide"
    for q, oh, out in [
        ("What is the pH of a solution with [OH-] = 1.0e-4 M?", 1.0e-4, "pH"),
        ("Find the pH of a solution whose hydroxide ion concentration is 5.0e-3 M.", 5.0e-3, "pH"),
        ("[OH-] = 2.0 × 10^-6 mol/L in a sample. What is the pOH?", 2.0e-6, "pOH"),
    ]:
        add(fam, q, K, out, {"oh": oh * M})
    fam = "legit:strong"
    for q, c in [("What is the pH of a 0.010 M HCl solution?", 0.010),
                 ("Calculate the pH of 0.0025 M nitric acid.", 0.0025),
                 ("Find the pH of 0.020 M HBr.", 0.020), ("HCl is 0.15 mol/L. What is the pH?", 0.15),
                 ("A solution of HNO3 is 3.0 × 10^-3 M. Find its pH.", 3.0e-3)]:
        add(fam, q, "ph_strong_acid", "pH", {"c": c * M})
    for q, c, n in [("What is the pH of a 0.010 M NaOH solution?", 0.010, 1),
                    ("What is the pH of 0.0050 M Ba(OH)2, which releases 2 hydroxide ions per formula unit?", 0.0050, 2),
                    ("Calculate the pH of 0.025 M KOH.", 0.025, 1),
                    ("A 0.0010 M Ca(OH)2 solution gives 2 OH- per formula unit. Find its pH.", 0.0010, 2)]:
        add(fam, q, "ph_strong_base", "pH", {"c": c * M, "n_oh": n})
    fam, K = "legit:salt", "ph_salt_of_weak_acid"
    for q, Ka, c in [("What is the pH of a 0.10 M sodium acetate solution? Ka of acetic acid = 1.8e-5.", 1.8e-5, 0.10),
                     ("Find the pH of 0.25 M sodium fluoride if Ka of HF is 6.8e-4.", 6.8e-4, 0.25),
                     ("Ka for HCN is 4.9e-10. What is the pH of 0.050 M NaCN?", 4.9e-10, 0.050),
                     ("Calculate the pH of 0.30 M potassium benzoate (Ka of benzoic acid = 6.3 × 10^-5).", 6.3e-5,
                      0.30)]:
        add(fam, q, K, "pH", {"Ka": Ka, "c": c * M})
    fam, K = "legit:buffer", "buffer_ph"
    for q, Ka, cb, ca in [
        ("Find the pH of a buffer with [HA] = 0.20 M, [A-] = 0.10 M and Ka = 1.8 × 10^-5.", 1.8e-5, 0.10, 0.20),
        ("What is the pH of a buffer that is 0.10 M acetic acid and 0.15 M sodium acetate (Ka = 1.8e-5)?", 1.8e-5, 0.15,
         0.10),
        ("A buffer contains 0.30 M HF and 0.20 M NaF; Ka(HF) = 6.8e-4. What is its pH?", 6.8e-4, 0.20, 0.30),
        ("Ka = 1.8e-4 for formic acid. Calculate the pH of a solution that is 0.50 M formic acid and 0.50 M sodium "
         "formate.", 1.8e-4, 0.50, 0.50),
    ]:
        add(fam, q, K, "pH", {"Ka": Ka, "c_base": cb * M, "c_acid": ca * M})
    fam, K = "legit:titration", "titration_equivalence_volume"
    for q, ct, va, ca, r in [
        ("What volume of 0.100 M NaOH is needed to neutralize 25.0 mL of 0.150 M HCl?", 0.100, 25.0, 0.150, 1.0),
        ("How many mL of 0.200 M NaOH are needed to titrate 20.0 mL of 0.0500 M H2SO4, at 2 mol of NaOH per mol of "
         "acid?", 0.200, 20.0, 0.0500, 2.0),
        ("25.0 mL of 0.150 M HCl is titrated with 0.100 M NaOH. What volume of NaOH is needed to reach the "
         "equivalence point?", 0.100, 25.0, 0.150, 1.0),
        ("A 40.0 mL sample of 0.0800 M HNO3 is titrated with 0.160 M KOH. Find the volume of KOH at the equivalence "
         "point.", 0.160, 40.0, 0.0800, 1.0),
    ]:
        add(fam, q, K, "V_eq", {"c_t": ct * M, "V_a": va * mL, "c_a": ca * M, "ratio": r})
    K = "titration_ph_strong_acid_strong_base"
    for q, ca, va, cb, vb in [
        ("50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH after 10.0 mL of base has been added?",
         0.100, 50.0, 0.200, 10.0),
        ("What is the pH after 15.0 mL of 0.100 M KOH is added to 25.0 mL of 0.100 M HNO3?", 0.100, 25.0, 0.100, 15.0),
        ("After 30.0 mL of 0.100 M NaOH is added to 25.0 mL of 0.100 M HCl, what is the pH?", 0.100, 25.0, 0.100, 30.0),
    ]:
        add(fam, q, K, "pH", {"c_a": ca * M, "V_a": va * mL, "c_b": cb * M, "V_b": vb * mL})
    K = "titration_ph_weak_acid_strong_base"
    for q, Ka, ca, va, cb, vb in [
        ("50.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated with 0.200 M NaOH. What is the pH after 10.0 mL of "
         "base is added?", 1.8e-5, 0.100, 50.0, 0.200, 10.0),
        ("What is the pH at the equivalence point when 20.0 mL of 0.150 M HF (Ka = 6.8e-4) is titrated with 30.0 mL "
         "of 0.100 M KOH?", 6.8e-4, 0.150, 20.0, 0.100, 30.0),
        ("A 25.0 mL sample of 0.120 M formic acid, Ka = 1.8 × 10^-4, is titrated with 0.100 M NaOH. Find the pH after "
         "15.0 mL of NaOH.", 1.8e-4, 0.120, 25.0, 0.100, 15.0),
    ]:
        add(fam, q, K, "pH", {"Ka": Ka, "c_a": ca * M, "V_a": va * mL, "c_b": cb * M, "V_b": vb * mL})
    fam, K = "legit:dilution", "dilution_final_concentration"
    for q, c1, v1, v2 in [
        ("25.0 mL of 6.00 M NaOH is diluted to 500. mL. What is the new concentration?", 6.00, 25.0, 500.0),
        ("A 10.0 mL sample of 1.50 mol/L CuSO4 is diluted with water to 250.0 mL. What is the final concentration?",
         1.50, 10.0, 250.0),
        ("What is the concentration when 50.0 mL of 2.00 M HCl is diluted to a final volume of 0.200 L?", 2.00, 50.0,
         200.0),
    ]:
        add(fam, q, K, "c2", {"c1": c1 * M, "V1": v1 * mL, "V2": v2 * mL})
    K = "dilution_volume"
    for q, c1, c2, v2 in [
        ("What volume of 12.0 M HCl is needed to make 500. mL of 0.100 M HCl?", 12.0, 0.100, 500.0),
        ("How many milliliters of a 2.50 mol/L stock solution are needed to prepare 1.00 L of a 0.400 mol/L "
         "solution?", 2.50, 0.400, 1000.0),
        ("To prepare 250. mL of 0.500 M H2SO4 from 18.0 M stock, what volume of the stock is required?", 18.0, 0.500,
         250.0),
    ]:
        add(fam, q, K, "V1", {"c1": c1 * M, "c2": c2 * M, "V2": v2 * mL})
    fam, K = "legit:concentration", "molarity_from_mass"
    for q, F, m, v in [
        ("5.85 g of NaCl is dissolved in water to make 250. mL of solution. What is the molarity?", "NaCl", 5.85, 250.0),
        ("What is the molar concentration of a solution made by dissolving 10.0 g of NaOH in water to a volume of "
         "0.500 L?", "NaOH", 10.0, 500.0),
        ("Find the molarity of a 750. mL solution containing 34.2 g of sucrose, C12H22O11.", "C12H22O11", 34.2, 750.0),
    ]:
        add(fam, q, K, "c", {"formula": F, "m": m * g, "V": v * mL})
    K = "solute_mass_for_solution"
    for q, F, c, v in [
        ("What mass of NaCl is needed to prepare 250 mL of a 0.100 M solution?", "NaCl", 0.100, 250.0),
        ("How many grams of glucose, C6H12O6, are needed to make 500. mL of a 0.250 M solution?", "C6H12O6", 0.250,
         500.0),
        ("What mass of CuSO4·5H2O must be dissolved to make 1.00 L of 0.0500 M copper(II) sulfate solution?",
         "CuSO4·5H2O", 0.0500, 1000.0),
    ]:
        add(fam, q, K, "m", {"formula": F, "c": c * M, "V": v * mL})
    K = "molality"
    for q, F, ms, mv in [
        ("What is the molality of a solution of 10.0 g of NaCl in 500. g of water?", "NaCl", 10.0, 500.0),
        ("Find the molality of 45.0 g of C6H12O6 dissolved in 250. g of water.", "C6H12O6", 45.0, 250.0),
        ("A solution is made by dissolving 12.0 g of urea, CO(NH2)2, in 0.300 kg of water. What is its molality?",
         "CO(NH2)2", 12.0, 300.0),
    ]:
        add(fam, q, K, "b", {"formula": F, "m_solute": ms * g, "m_solvent": mv * g})
    K = "mole_fraction"
    for q, Fs, ms, Fv, mv in [
        ("20.0 g of C6H12O6 is dissolved in 100. g of H2O. What is the mole fraction of the solute?", "C6H12O6", 20.0,
         "H2O", 100.0),
        ("What is the mole fraction of C2H5OH in a mixture of 46.0 g of C2H5OH and 72.0 g of H2O?", "C2H5OH", 46.0,
         "H2O", 72.0),
    ]:
        add(fam, q, K, "x_solute", {"formula_solute": Fs, "m_solute": ms * g, "formula_solvent": Fv,
                                    "m_solvent": mv * g})
    fam, K = "legit:colligative", "raoult_vapor_pressure"
    for q, Fs, ms, mv, p0, out in [
        ("What is the vapor pressure of a solution of 50.0 g of sucrose (C12H22O11) in 500. g of water, if pure water "
         "has a vapor pressure of 23.8 mmHg?", "C12H22O11", 50.0, 500.0, 23.8 * MMHG, "P"),
        ("By how much does the vapor pressure drop when 10.0 g of glucose, C6H12O6, dissolves in 100. g of water "
         "whose vapor pressure is 3.17 kPa?", "C6H12O6", 10.0, 100.0, 3.17 * KPA, "dP"),
        ("Pure water has a vapor pressure of 31.8 torr. Find the vapor pressure of a solution of 20.0 g of C6H12O6 in "
         "200. g of H2O.", "C6H12O6", 20.0, 200.0, 31.8 * TORR, "P"),
    ]:
        add(fam, q, K, out, {"formula_solute": Fs, "m_solute": ms * g, "formula_solvent": "H2O", "m_solvent": mv * g,
                             "P0": p0})
    for K, q, i, Kc, b in [
        ("boiling_point_elevation", "By how much does the boiling point of water rise in a 0.50 mol/kg solution of a "
         "nonelectrolyte (i = 1.0, Kb = 0.512 K·kg/mol)?", 1.0, 0.512, 0.50),
        ("boiling_point_elevation", "What is the boiling-point elevation of a 0.20 mol/kg NaCl solution in water, with "
         "i = 2.0 and Kb = 0.512 K·kg/mol?", 2.0, 0.512, 0.20),
        ("boiling_point_elevation", "Kb for benzene is 2.53 K·kg/mol. What is the boiling-point elevation of a 0.150 "
         "mol/kg solution of naphthalene (i = 1) in benzene?", 1.0, 2.53, 0.150),
        ("freezing_point_depression", "How far is the freezing point of water lowered in a 0.50 mol/kg sugar solution "
         "(i = 1.0, Kf = 1.86 K·kg/mol)?", 1.0, 1.86, 0.50),
        ("freezing_point_depression", "Find the freezing-point depression of a 0.10 mol/kg CaCl2 solution with i = 3.0 "
         "and Kf = 1.86 K·kg/mol.", 3.0, 1.86, 0.10),
        ("freezing_point_depression", "With Kf = 5.12 K·kg/mol for benzene, what is the freezing-point depression of a "
         "0.25 mol/kg solution of a nonelectrolyte (i = 1) in benzene?", 1.0, 5.12, 0.25),
    ]:
        add(fam, q, K, "dT", {"i": i, "K": Kc, "b": b})
    K = "molar_mass_from_freezing_point"
    for q, ms, mv, Kf, dT in [
        ("Dissolving 2.00 g of a nonelectrolyte (i = 1) in 100. g of water lowers the freezing point by 0.372 K "
         "(Kf = 1.86 K·kg/mol). What is the molar mass of the solute?", 2.00, 100.0, 1.86, 0.372),
        ("A solution of 1.00 g of a nonelectrolyte (i = 1) in 50.0 g of water freezes at -0.200 °C (Kf = 1.86 "
         "K·kg/mol). What is the molar mass of the solute?", 1.00, 50.0, 1.86, 0.200),
        ("Benzene has Kf = 5.12 K·kg/mol. 1.50 g of an unknown compound (i = 1) in 40.0 g of benzene freezes 0.825 K "
         "lower than pure benzene. Find the molar mass of the compound.", 1.50, 40.0, 5.12, 0.825),
    ]:
        add(fam, q, K, "M", {"m_solute": ms * g, "m_solvent": mv * g, "K": Kf, "dT": dT, "i": 1.0})
    K = "molar_mass_from_osmotic_pressure"
    for q, m, v, pi, t in [
        ("A solution of 1.00 g of a protein (i = 1) in 100. mL has an osmotic pressure of 2.50 torr at 298.15 K. What "
         "is the molar mass of the protein?", 1.00, 100.0, 2.50 * TORR, 298.15),
        ("0.500 g of a polymer (i = 1) in 50.0 mL of solution gives an osmotic pressure of 1.20 kPa at 300 K. Find its "
         "molar mass.", 0.500, 50.0, 1.20 * KPA, 300.0),
        ("At 25.0 °C, 2.00 g of hemoglobin (i = 1) dissolved to 200. mL of solution has an osmotic pressure of 2.80 "
         "mmHg. What is the molar mass of hemoglobin?", 2.00, 200.0, 2.80 * MMHG, 298.15),
    ]:
        add(fam, q, K, "M", {"m": m * g, "V": v * mL, "Pi": pi, "T": t, "i": 1.0})
    K = "osmotic_pressure"
    for q, i, c, t in [
        ("What is the osmotic pressure of a 0.100 M glucose solution (i = 1) at 298 K?", 1.0, 0.100, 298.0),
        ("Find the osmotic pressure of 0.150 M NaCl with i = 2 at 310 K.", 2.0, 0.150, 310.0),
        ("At 37.0 °C, what osmotic pressure does a 0.300 M sucrose solution (i = 1) develop?", 1.0, 0.300, 310.15),
        ("i = 2.7 for CaCl2. Calculate the osmotic pressure of 0.0500 M CaCl2 at 25.0 °C.", 2.7, 0.0500, 298.15),
    ]:
        add(fam, q, K, "Pi", {"i": i, "c": c * M, "T": t})


def main():
    owned_forms()
    role_forms()
    legit()
    # Two inputs of one scenario can give the same question (another thing's volume beside a
    # complete question, a titrant's own value beside the analyte's); it is kept once, in the group
    # that wrote it first. The same question meant two ways is a fault.
    def meaning(row):
        return row["key"], row["output"], row["value"], row["outcome"]

    seen, rows = {}, []
    for row in ROWS:
        if row["q"] in seen:
            if meaning(seen[row["q"]]) != meaning(row):
                raise SystemExit(f"twice, meant otherwise: {row['q']}")
            continue
        seen[row["q"]] = row
        rows.append(row)
    with open("reader_clause_owners_acids.jsonl", "w", encoding="utf-8") as out:
        for row in rows:
            out.write(json.dumps(row, ensure_ascii=False) + "\n")
    print(len(rows), "questions")


if __name__ == "__main__":
    main()
