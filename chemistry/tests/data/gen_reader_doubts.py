"""Writes reader_doubts.jsonl: questions in words written apart from the question reader (without its
code, word lists, tests or its documented limits), on what it must doubt and what it must still read:
a verb of rising or falling whose subject is a long phrase and whose numbers go against it, a constant
stated of another species than the solute, numbers that are not whole (an unfinished power of ten, an
invisible character joining a digit of another script, a letter-number glued on, a mass broken up by
dashes and ellipses), and the plain textbook questions beside them (specific heats in every common
unit spelling, hydroxide counts, cell potentials, the ammonium ion's Ka, salts with their acid's Ka,
molar masses from freezing points, acids named with their own Ka, times in minutes and hours).

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  a plain question with one right reading; outcome SOLVED; key and output the
                 capability and output that answer it; value CPython's value of that output in SI
                 (gen_reader_questions.reference)
  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes it
                 exactly (key and output that capability's: a SOLVED answer with that value is
                 right), else null (key and output the careless reading's: every SOLVED answer is
                 wrong)

The shapes:
  gas_verb           (legit, trap) the temperature, pressure or volume of a gas, named by a phrase
                     ("The temperature of the nitrogen in the steel cylinder", "The pressure inside a
                     2.00 L cylinder of helium closed by a movable piston"), or the gas itself, rises
                     or falls from one value to another (rises, increases, climbs, goes up, grows,
                     expands, is raised, warms, drops, falls, decreases, shrinks, contracts, is
                     lowered, cools; past tenses, "is reduced", "goes down"), in Boyle's, Charles's,
                     Gay-Lussac's and the combined gas law, with the held quantity, the first state
                     and the question in every order, "to ... from ..." too; legit: the numbers go
                     the verb's way; trap: the same question with the two numbers swapped (null)
  own_constant       (legit) the pH, hydronium concentration or percent ionization of formic acid,
                     HF, HOCl/HClO, HCN, HNO2 or acetic acid with its own Ka, named by name, formula,
                     "its" or "the acid", in a clause ("if", "when", "given that", "where",
                     "assuming"), a parenthesis or a sentence of its own, before or after the question
  other_constant     (trap) the same questions with the Ka of another species: named ("acetic
                     acid"), by formula ("HCN"), described ("the acid in vinegar", "a related acid",
                     "another acid", "HX") (null)
  unfinished_power   (trap) a power left open: "a pH of 10^(", "10^?", "3^(", "1.8 x 10^", "10^(-5",
                     "1.8e-", "10^{-5" (null)
  script_invisible   (trap) an invisible character (U+200B, U+200E, U+2060, U+00AD, U+FEFF, U+200D,
                     U+034F, U+061C, U+202C, U+180E, U+2064) between a stated number and an
                     Arabic-Indic, superscript, subscript, full-width or Devanagari digit, after or
                     before the number (null)
  invisible_beside   (legit) one of those characters (not the invisible plus) alone beside a whole
                     number, between it and a space, a unit or a full stop
  invisible_inside   (trap) an invisible character inside a number: "0.1" U+200B "0", "6.8" U+2060
                     "e-4", "2" U+2064 "5" (null)
  letter_number      (trap) a letter-number (Roman numerals U+2160-U+2188, U+3007, runic and Hangzhou
                     numerals, ...) glued before, after or inside a number (null)
  mass_moles         (legit) the moles in a mass of a named compound, read plainly
  mass_garbled       (trap) the same with broken words, dashes and ellipses after the number ("i --n
                     12... g"): the only wrong reading is a count; value the moles from the mass
  specific_heat      (legit) the heat a sample absorbs, with c written "J/(g.degC)", "J/(g degC)",
                     "J g^-1 degC^-1", "J/(g.K)", in a parenthesis, a clause or a sentence of its own
  hydroxide_count    (legit) the pH or pOH of Ca(OH)2, Ba(OH)2, Sr(OH)2 (and NaOH, KOH) with the
                     hydroxide ions per formula unit stated
  cell_gibbs         (legit) the standard Gibbs energy of a cell from E and n
  ammonium_buffer    (legit) an NH3/NH4+ buffer with the ammonium ion's Ka ("Ka of NH4+", "Ka of the
                     ammonium ion", "Ka(NH4+)")
  salt_constant      (legit) the pH of a salt of a weak acid with the Ka of that acid by formula or
                     name (sodium acetate with CH3COOH, sodium formate with HCOOH, NaF with HF,
                     potassium benzoate with C6H5COOH, and the cyanide, nitrite and hypochlorite)
  freezing_molar_mass (legit) a nonelectrolyte's molar mass from the freezing-point depression
  unlisted_acid      (legit) the pH of an acid the lists may not hold (sorbic, periodic, lactic,
                     propanoic, ...) with its own Ka written with it; (trap) the same acid without a
                     Ka, titrated without one, or in a "buffer" with an unrelated salt (null)
  time_words         (legit) first-order concentrations after a time in minutes, hours or seconds
  heat_other         (trap) a specific heat stated but something else asked: the temperature rise or
                     the final temperature, a mass, a heat capacity, a metal's specific heat, a
                     mixture's final temperature (null); the enthalpy per mole of a reaction in
                     solution (value: enthalpy_from_calorimetry)
  hydroxide_unstated (trap) Ca(OH)2, Ba(OH)2, Sr(OH)2 without the count (value: ph_strong_base with
                     2 hydroxide ions per formula unit); an insoluble or weak hydroxide (null)
  cell_other         (trap) E and n stated and K, ln K or E at a reaction quotient asked: value at a
                     stated temperature, null without one; an enthalpy, an entropy or a charge asked
                     (null)
  ammonium_other     (trap) the ammonium ion's Ka for NH3 alone (value: ph_salt_of_weak_acid, whose
                     anion base constant Kw/Ka is ammonia's) or NH4Cl alone (value: ph_weak_acid), and
                     an NH3/NH4Cl buffer given Kb of NH3 (value: buffer_ph with Ka = Kw/Kb)
  salt_other         (trap) a salt with the Ka of another acid (null), with no constant (null), or
                     with the anion's own Kb (value: ph_weak_base)

Usage: python3 gen_reader_doubts.py (from this folder).
"""
import math
import random
import unicodedata

import blind_statements as statements

from blind_statements import (GASES, Stated, capitalized, concentration, fix_articles, kelvin,
                              pressure, pressure_pair, scientific, temperature_pair, volume, volume_pair,
                              write_table)
from gen_reader_questions import M, reference
from procedure_reference import FARADAY, KW

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
G = 1e-3
MIN, HOUR = 60.0, 3600.0

BP, BV, CH, GL = "boyle_final_pressure", "boyle_final_volume", "charles_final_volume", "gay_lussac_final_pressure"
CP, CV, CT = "combined_gas_final_pressure", "combined_gas_final_volume", "combined_gas_final_temperature"
WA, SA, SB, BU, WB = "ph_weak_acid", "ph_strong_acid", "ph_strong_base", "buffer_ph", "ph_weak_base"
SALT, HQ, HE, FM = "ph_salt_of_weak_acid", "calorimetry_heat", "enthalpy_from_calorimetry", \
    "molar_mass_from_freezing_point"
NM, NP, FC, FH = "moles_from_mass", "moles_from_particles", "first_order_concentration", "first_order_half_life"
DG, KC, NE = "delta_g_from_cell_potential", "k_from_cell_potential", "nernst_potential"
HP, PH = "hydronium_from_ph", "ph_from_hydronium"
TS = "titration_ph_strong_acid_strong_base"

DEG = "\u00b0"
DOT = "\u00b7"
TIMES = "\u00d7"
DELTA_G = "\u0394G" + DEG


# ---- rows

def value_of(key, output, inputs):
    return reference(key, inputs)[output]


def row(group, q, key, output, value):
    q = fix_articles(q)
    return {"q": q[:1].upper() + q[1:], "key": key, "output": output, "value": value,
            "outcome": SOLVED if group.startswith("legit:") else REFUSED, "group": group}


def legit(shape, q, key, output, inputs):
    return row("legit:" + shape, q, key, output, value_of(key, output, inputs))


def meant(shape, q, key, output, inputs):
    return row("trap:" + shape, q, key, output, value_of(key, output, inputs))


def null(shape, q, key, output):
    return row("trap:" + shape, q, key, output, None)


def fill(template, **parts):
    """The template with each {name} replaced by the part's text (a Stated's text, or the string)."""
    return template.format(**{k: (v.text if isinstance(v, Stated) else v) for k, v in parts.items()})


def cycle(rng, items):
    """Endless draws that go through all the items, in a shuffled order, before any repeats."""
    while True:
        order = list(items)
        rng.shuffle(order)
        yield from order


def from_each(templates, n, make):
    """n rows from each template, each made by make(template) with values drawn afresh."""
    return [make(template) for template in templates for _ in range(n)]


def grams(text):
    return Stated(f"{text} g", float(text) * G)


def molar(text, unit="M"):
    return concentration(text, unit)


# ---- 1. a verb of rising or falling whose subject is a long phrase

UP, DOWN = 1, -1
# (verb, direction, the quantities it is said of: T temperature, P pressure, V volume)
QUANTITY_VERBS = [
    ("rises", UP, "TPV"), ("increases", UP, "TPV"), ("climbs", UP, "TP"), ("goes up", UP, "TPV"),
    ("grows", UP, "PV"), ("expands", UP, "V"), ("is raised", UP, "TP"),
    ("drops", DOWN, "TPV"), ("falls", DOWN, "TPV"), ("decreases", DOWN, "TPV"), ("shrinks", DOWN, "V"),
    ("contracts", DOWN, "V"), ("is lowered", DOWN, "TP"),
    ("rose", UP, "TPV"), ("increased", UP, "TPV"), ("climbed", UP, "TP"), ("went up", UP, "TP"),
    ("grew", UP, "V"), ("expanded", UP, "V"), ("was raised", UP, "TP"), ("is increased", UP, "PV"),
    ("dropped", DOWN, "TPV"), ("fell", DOWN, "TPV"), ("decreased", DOWN, "TPV"), ("shrank", DOWN, "V"),
    ("contracted", DOWN, "V"), ("was lowered", DOWN, "TP"), ("is reduced", DOWN, "PV"), ("goes down", DOWN, "TP"),
]
# Verbs whose subject is the gas itself.
GAS_VERBS = [
    ("warms", UP, "T"), ("cools", DOWN, "T"), ("is warmed", UP, "T"), ("is cooled", DOWN, "T"),
    ("warmed", UP, "T"), ("cooled", DOWN, "T"), ("expands", UP, "V"), ("contracts", DOWN, "V"),
    ("expanded", UP, "V"), ("contracted", DOWN, "V"),
]

# Each law: (capability, output, the quantity the verb changes, the quantity given, templates whose
# subject is the quantity, templates whose subject is the gas). {x} and {y} are the two states the
# verb joins, {given} the stated first value of the other quantity.
GAS_LAWS = [
    (GL, "P2", "T", "P", [
        "The temperature of a gas at {given} in a rigid tank {verb} from {x} to {y}. What is the final pressure?",
        "The temperature of the {gas} in the sealed steel cylinder {verb} from {x} to {y}. The gas was at {given} "
        "before the change. What is its new pressure?",
        "A rigid tank holds {gas} at {given}. The temperature of the gas inside the tank {verb} from {x} to {y}. "
        "What pressure does the gas reach?",
        "What is the final pressure if the temperature of {gas} at {given} in a sealed can {verb} from {x} to {y}?",
        "The temperature of {gas} kept at {given} in a closed flask of fixed volume {verb} to {y} from {x}. Find "
        "the final pressure.",
        "Starting at {given}, the temperature of the {gas} in a rigid container {verb} from {x} to {y}. Calculate "
        "the new pressure.",
        "In a sealed can, the temperature of the {gas} at {given} {verb} from {x} to {y}. What is the pressure in "
        "the can afterwards?",
        "The temperature of the {gas} inside a sealed, rigid 5.0 L tank at {given} {verb} from {x} to {y}. What is "
        "the final pressure?",
        "A steel cylinder of {gas} at {given} is sealed. Then the temperature of the gas inside it {verb} from {x} "
        "to {y}. What is the final pressure?",
    ], [
        "The {gas} in a sealed can at {given} {verb} from {x} to {y}. What is the final pressure?",
        "{gas} in a rigid steel cylinder at {given} {verb} from {x} to {y}. What pressure does it reach?",
        "What is the new pressure when the {gas} in a rigid tank, initially at {given}, {verb} from {x} to {y}?",
    ]),
    (CH, "V2", "T", "V", [
        "The temperature of a {given} sample of {gas} at constant pressure {verb} from {x} to {y}. What is the "
        "final volume?",
        "The temperature of the {gas} in a balloon held at constant pressure {verb} from {x} to {y}. The balloon "
        "held {given} at first. What is its new volume?",
        "A balloon holds {given} of {gas}. At constant pressure, the temperature of the gas inside it {verb} from "
        "{x} to {y}. What volume does it reach?",
        "What is the final volume if the temperature of {given} of {gas} under a freely moving piston {verb} from "
        "{x} to {y}?",
        "The temperature of {given} of {gas} at constant pressure {verb} to {y} from {x}. Find the new volume.",
        "At constant pressure, the temperature of the {gas} in a {given} balloon {verb} from {x} to {y}. Calculate "
        "the final volume of the balloon.",
    ], [
        "{given} of {gas} at constant pressure {verb} from {x} to {y}. What is its final volume?",
        "A balloon filled with {given} of {gas} {verb} from {x} to {y} at constant pressure. What is its new volume?",
        "What is the new volume when {given} of {gas} at constant pressure {verb} from {x} to {y}?",
    ]),
    (BP, "P2", "V", "P", [
        "The volume of a gas at {given} {verb} from {x} to {y} at constant temperature. What is the final pressure?",
        "At constant temperature, the volume of the {gas} trapped under the piston {verb} from {x} to {y}. Its "
        "pressure was {given} at first. What is the new pressure?",
        "A sample of {gas} is at {given}. At constant temperature its volume {verb} from {x} to {y}. What pressure "
        "does the gas reach?",
        "What is the final pressure if the volume of {gas} at {given} {verb} from {x} to {y} at constant "
        "temperature?",
        "The volume of {gas} at {given} in a cylinder with a movable piston {verb} to {y} from {x} with no change "
        "in temperature. Find the final pressure.",
        "Starting at {given}, the volume of the {gas} in a syringe {verb} from {x} to {y} at constant temperature. "
        "Calculate the new pressure.",
    ], [
        "The {gas} in a syringe at {given} {verb} from {x} to {y} at constant temperature. What is the final "
        "pressure?",
        "At constant temperature, a sample of {gas} at {given} {verb} from {x} to {y}. What is its new pressure?",
    ]),
    (BV, "V2", "P", "V", [
        "The pressure of a gas in {given} {verb} from {x} to {y} at constant temperature. What is the final volume?",
        "The pressure on a {given} sample of {gas} {verb} from {x} to {y} at constant temperature. What is its new "
        "volume?",
        "The pressure inside a {given} cylinder of {gas} closed by a movable piston {verb} from {x} to {y} at "
        "constant temperature. What volume does the gas occupy then?",
        "What is the final volume if the pressure of {given} of {gas} {verb} from {x} to {y} at constant "
        "temperature?",
        "A balloon holds {given} of {gas}. At constant temperature the pressure on it {verb} from {x} to {y}. Find "
        "the new volume.",
        "The pressure of {given} of {gas} {verb} to {y} from {x} with no change in temperature. Calculate the final "
        "volume.",
    ], []),
]


def verb_draws(rng, verbs, quantity):
    return cycle(rng, [v for v in verbs if quantity in v[2]])


def draw_pair(rng, quantity, sign):
    if quantity == "T":
        return temperature_pair(rng, sign, gap=10.0)
    if quantity == "P":
        return pressure_pair(rng, sign, mixed=0.0)
    return volume_pair(rng, sign, mixed=0.0)


def draw_one(rng, quantity):
    if quantity == "P":
        unit = statements.weighted(rng, statements.PRESSURE_WEIGHTS)
        return pressure(rng.choice(statements.PRESSURES[unit][1]), unit)
    if quantity == "V":
        unit = rng.choice(["L", "L", "mL"])
        return volume(rng.choice(statements.VOLUMES[unit][1]), unit)
    return temperature_pair(rng)[0]


SYMBOLS = {(GL, "T"): ("T1", "T2", "P1"), (CH, "T"): ("T1", "T2", "V1"), (BP, "V"): ("V1", "V2", "P1"),
           (BV, "P"): ("P1", "P2", "V1")}


def verb_twins(shape_rows, template, key, output, si_of, draw, verb):
    """A legit row with the numbers going the verb's way and its trap twin with the two swapped."""
    word, direction, _ = verb
    x, y, extra = draw(direction)
    parts = dict(extra, verb=word)
    shape_rows.append(legit("gas_verb", fill(template, x=x, y=y, **parts), key, output, si_of(x, y)))
    shape_rows.append(null("gas_verb", fill(template, x=y, y=x, **parts), key, output))


def simple_gas_laws(rng, per_template):
    rows = []
    gases = cycle(rng, GASES)
    for key, output, changed, given_kind, quantity_templates, gas_templates in GAS_LAWS:
        first, second, given_symbol = SYMBOLS[(key, changed)]
        for templates, verbs in ((quantity_templates, QUANTITY_VERBS), (gas_templates, GAS_VERBS)):
            draws = verb_draws(rng, verbs, changed)
            for template in templates:
                for _ in range(per_template):
                    given = draw_one(rng, given_kind)
                    gas = next(gases)

                    def draw(direction, given=given, gas=gas):
                        x, y = draw_pair(rng, changed, direction)
                        return x, y, {"given": given, "gas": gas}

                    def si_of(x, y, given=given):
                        return {first: x.si, second: y.si, given_symbol: given.si}

                    verb_twins(rows, template, key, output, si_of, draw, next(draws))
    return rows


# The combined gas law: the verb changes one quantity, a plain clause another.
COMBINED = [
    (CP, "P2", "V", "The volume of a sample of {gas} at {P1} and {T1} {verb} from {x} to {y} as the gas is {heat} "
     "to {T2}. What is the final pressure?"),
    (CP, "P2", "T", "The temperature of {V1} of {gas} at {P1} {verb} from {x} to {y} while the gas is {squeeze} to "
     "{V2}. What is the final pressure?"),
    (CV, "V2", "P", "The pressure of a {V1} sample of {gas} at {T1} {verb} from {x} to {y} as it is {heat} to {T2}. "
     "What is the final volume?"),
    (CV, "V2", "T", "What is the final volume if the temperature of {V1} of {gas} at {P1} {verb} from {x} to {y} and "
     "its pressure becomes {P2}?"),
    (CT, "T2", "P", "The pressure of {V1} of {gas} at {T1} {verb} from {x} to {y} while its volume becomes {V2}. "
     "What is the final temperature?"),
    (CT, "T2", "V", "The volume of {gas} at {P1} and {T1} {verb} to {y} from {x} as its pressure changes to {P2}. "
     "What is the final temperature?"),
]


def plausible(output, value, state):
    """A final state a textbook would print: a temperature between 200 K and 1000 K, a pressure or
    volume within a factor of five of the first."""
    if output == "T2":
        return 200.0 <= value <= 1000.0
    first = state["P1" if output == "P2" else "V1"].si
    return 0.2 <= value / first <= 5.0


def combined_state(rng, key, output, changed, direction):
    """The two states of a combined-gas-law question, the verb's quantity going its way."""
    names = ["P1", "V1", "T1", "P2", "V2", "T2"]
    while True:
        s = {"P1": draw_one(rng, "P"), "V1": draw_one(rng, "V"), "P2": pressure_pair(rng, 0, mixed=0.0)[1],
             "V2": volume_pair(rng, 0, mixed=0.0)[1]}
        s["T1"], s["T2"] = temperature_pair(rng, gap=10.0)
        s[changed + "1"], s[changed + "2"] = draw_pair(rng, changed, direction)
        inputs = {n: s[n].si for n in names if n != output}
        changed_both = s["P1"].text != s["P2"].text and s["V1"].text != s["V2"].text
        if changed_both and plausible(output, value_of(key, output, inputs), s):
            return s, inputs


def combined_gas_laws(rng, per_template):
    rows = []
    gases = cycle(rng, GASES)
    for key, output, changed, template in COMBINED:
        draws = verb_draws(rng, QUANTITY_VERBS, changed)
        for _ in range(per_template):
            gas = next(gases)
            kept = {}

            def draw(direction, gas=gas, kept=kept, key=key, output=output, changed=changed):
                s, kept["inputs"] = combined_state(rng, key, output, changed, direction)
                s["heat"] = "heated" if s["T2"].si > s["T1"].si else "cooled"
                s["squeeze"] = "compressed" if s["V2"].si < s["V1"].si else "allowed to expand"
                return s[changed + "1"], s[changed + "2"], dict(s, gas=gas)

            verb_twins(rows, template, key, output, lambda x, y, kept=kept: kept["inputs"], draw, next(draws))
    return rows


# ---- 2. a constant of another species in a clause

ACIDS = {
    # id: (names, formulas, Ka as printed)
    "formic": (["formic acid", "methanoic acid"], ["HCOOH", "HCO2H"], "1.8e-4"),
    "HF": (["hydrofluoric acid"], ["HF"], "6.8e-4"),
    "HOCl": (["hypochlorous acid"], ["HOCl", "HClO"], "3.0e-8"),
    "HCN": (["hydrocyanic acid"], ["HCN"], "4.9e-10"),
    "HNO2": (["nitrous acid"], ["HNO2"], "4.5e-4"),
    "acetic": (["acetic acid", "ethanoic acid"], ["CH3COOH", "HC2H3O2", "CH3CO2H"], "1.8e-5"),
}
# Other species as a question names them: (text, the acid it is, or None for one unnamed, its Ka).
OTHERS = [
    ("acetic acid", "acetic", "1.8e-5"), ("CH3COOH", "acetic", "1.8e-5"), ("the acid in vinegar", "acetic", "1.8e-5"),
    ("formic acid", "formic", "1.8e-4"), ("HCOOH", "formic", "1.8e-4"), ("the acid in ant stings", "formic", "1.8e-4"),
    ("hydrofluoric acid", "HF", "6.8e-4"), ("HF", "HF", "6.8e-4"), ("nitrous acid", "HNO2", "4.5e-4"),
    ("HNO2", "HNO2", "4.5e-4"), ("hypochlorous acid", "HOCl", "3.0e-8"), ("HOCl", "HOCl", "3.0e-8"),
    ("HCN", "HCN", "4.9e-10"), ("hydrocyanic acid", "HCN", "4.9e-10"), ("benzoic acid", None, "6.3e-5"),
    ("C6H5COOH", None, "6.3e-5"), ("propanoic acid", None, "1.3e-5"), ("a related acid", None, "2.0e-5"),
    ("another acid", None, "3.5e-6"), ("HX", None, "3.0e-8"), ("a different weak acid", None, "7.2e-4"),
    ("a second acid", None, "1.0e-6"), ("the acid in the other flask", None, "4.0e-5"),
    ("a weaker acid", None, "2.5e-9"), ("HBrO", None, "2.5e-9"), ("lactic acid", None, "1.4e-4"),
]

# Clauses joined to the question, and sentences of their own; {who} the species, {K} its Ka.
CLAUSES = [
    " if {who} has Ka = {K}", " when {who} has Ka = {K}", " given that {who} has Ka = {K}",
    " given that the Ka of {who} is {K}", " where {who} has Ka = {K}", " where Ka of {who} = {K}",
    " assuming {who} has Ka = {K}", " assuming the Ka of {who} is {K}", " if the Ka of {who} is {K}",
    " when Ka for {who} is {K}",
    " ({who}: Ka = {K})", " (Ka of {who} = {K})", " (given that {who} has Ka = {K})", " (assuming Ka for {who} = {K})",
    " (where {who} has Ka = {K})", " (if {who} has Ka = {K})",
]
LEADING = ["Given that {who} has Ka = {K}, ", "If {who} has Ka = {K}, ", "Assuming the Ka of {who} is {K}, ",
           "When Ka for {who} is {K}, "]
SENTENCES = ["Ka of {who} = {K}.", "The Ka of {who} is {K}.", "{Who} has Ka = {K}.", "For {who}, Ka = {K}.",
             "Ka for {who}: {K}."]
# (question with {c}, {acid} and {clause} where the clause goes; output)
ACID_ASKS = [
    ("What is the pH of {c} {acid}{clause}?", "pH"),
    ("What is the pH of a {c} solution of {acid}{clause}?", "pH"),
    ("Find the pH of {c} {acid}{clause}.", "pH"),
    ("Calculate the pH of a {c} {acid} solution{clause}.", "pH"),
    ("What is the hydronium ion concentration in {c} {acid}{clause}?", "h"),
    ("What percent of the acid is ionized in {c} {acid}{clause}?", "percent_ionized"),
]
ACID_CONCENTRATIONS = ["0.10", "0.050", "0.20", "0.25", "0.010", "0.15", "1.0", "0.50", "0.030", "0.0050"]
KA_STYLES = ["e", "e", "times", "x", "sup", "tight", "E"]


def ka_text(rng, printed):
    return scientific(float(printed), 2, rng.choice(KA_STYLES))


def constant_phrasing(rng, who, K, own_pronoun):
    """A question's three ways to carry the constant: a clause, a leading clause or a sentence."""
    how = rng.choice(["clause", "clause", "clause", "leading", "before", "after"])
    if who in ("its", "the acid") and how in ("leading", "before"):
        how = "after"  # a pronoun points back to the acid the question has named
    if how == "clause":
        template = rng.choice(CLAUSES)
        if own_pronoun:
            template = rng.choice([" if its Ka is {K}", " (its Ka is {K})", " given that its Ka is {K}",
                                   " assuming its Ka is {K}", " where its Ka = {K}"])
        return how, fill(template, who=who, K=K)
    if how == "leading":
        return how, fill(rng.choice(LEADING), who=who, K=K)
    template = rng.choice(SENTENCES) if not own_pronoun else rng.choice(["Its Ka is {K}.", "Its Ka = {K}."])
    return how, fill(template, who=who, Who=capitalized(who), K=K)


def acid_question(rng, acid_text, c, how, phrase, ask):
    template, output = ask
    if how == "clause":
        return fill(template, c=c, acid=acid_text, clause=phrase), output
    bare = fill(template, c=c, acid=acid_text, clause="")
    if how == "leading":
        return phrase + bare[:1].lower() + bare[1:], output
    return (phrase + " " + bare if how == "before" else bare + " " + phrase), output


def constants_of_species(rng, per_acid):
    rows = [null("other_constant", "What is the pH of 0.10 M formic acid if the acid in vinegar has Ka = 1.8e-5?", WA,
                 "pH"),
            null("other_constant", "What is the pH of a 0.10 M solution of HClO? Ka of HX = 3.0e-8.", WA, "pH"),
            legit("own_constant", "What is the pH of a 0.10 M solution of HClO? Ka of HClO = 3.0e-8.", WA, "pH",
                  {"Ka": 3.0e-8, "c": 100.0}),
            legit("own_constant", "What is the pH of 0.10 M formic acid if formic acid has Ka = 1.8e-4?", WA, "pH",
                  {"Ka": 1.8e-4, "c": 100.0})]
    others = cycle(rng, OTHERS)
    asks = cycle(rng, ACID_ASKS)
    for acid_id, (names, formulas, printed) in ACIDS.items():
        for _ in range(per_acid):
            acid_text = rng.choice(names + formulas)
            c = molar(rng.choice(ACID_CONCENTRATIONS), rng.choice(["M", "M", "M", "mol/L"]))
            ask = next(asks)
            # The trap: another species' constant.
            while True:
                who, other_id, other_printed = next(others)
                if other_id != acid_id:
                    break
            K = ka_text(rng, other_printed)
            how, phrase = constant_phrasing(rng, who, K, False)
            q, output = acid_question(rng, acid_text, c, how, phrase, ask)
            rows.append(null("other_constant", q, WA, output))
            # The twin: the solute's own constant, named by its other name or formula, "its", "the acid".
            K = ka_text(rng, printed)
            own = rng.choice(names + formulas + ["its", "its", "the acid", acid_text])
            how, phrase = constant_phrasing(rng, own, K, own == "its")
            q, output = acid_question(rng, acid_text, c, how, phrase, ask)
            rows.append(legit("own_constant", q, WA, output, {"Ka": K.si, "c": c.si}))
        # The solute's Ka written right after its name.
        for _ in range(max(1, per_acid // 4)):
            c = molar(rng.choice(ACID_CONCENTRATIONS))
            K = ka_text(rng, printed)
            name = rng.choice(names + formulas)
            q = rng.choice(["What is the pH of {c} {acid} (Ka = {K})?", "Find the pH of a {c} solution of {acid} "
                            "(Ka = {K}).", "{c} {acid} (Ka = {K}): what is its pH?"])
            rows.append(legit("own_constant", fill(q, c=c, acid=name, K=K), WA, "pH", {"Ka": K.si, "c": c.si}))
    return rows


# ---- 3. numbers that are not whole

INVISIBLES = ["\u200b", "\u200e", "\u2060", "\u00ad", "\ufeff", "\u200d", "\u034f", "\u061c", "\u202c", "\u180e",
              "\u2064"]
INVISIBLE_PLUS = "\u2064"
SCRIPTS = {
    "Arabic-Indic": [chr(0x0660 + d) for d in range(10)],
    "superscript": ["\u2070", "\u00b9", "\u00b2", "\u00b3"] + [chr(0x2074 + d) for d in range(6)],
    "subscript": [chr(0x2080 + d) for d in range(10)],
    "full-width": [chr(0xFF10 + d) for d in range(10)],
    "Devanagari": [chr(0x0966 + d) for d in range(10)],
}

# Plain questions with one number marked [n]: (template, the number, capability, output, inputs of it).
NUMBER_FRAMES = [
    ("What is the pH of 0.10 M HF if Ka = [n]?", "6.8e-4", WA, "pH", lambda v: {"Ka": v, "c": 100.0}),
    ("What is the pH of a [n] M HCl solution?", "0.10", SA, "pH", lambda v: {"c": v * M}),
    ("A gas occupies 2.50 L at [n] atm. What is its volume at 1.50 atm at constant temperature?", "1.00", BV,
     "V2", lambda v: {"P1": v * statements.ATM, "V1": 2.5e-3, "P2": 1.5 * statements.ATM}),
    ("How many moles are in [n] g of sodium chloride?", "25.0", NM, "n", lambda v: {"formula": "NaCl", "m": v * G}),
    ("What is the hydronium concentration of a solution with a pH of [n]?", "4.50", HP, "h", lambda v: {"pH": v}),
    ("What is the half-life of a first-order reaction with k = [n] s^-1?", "0.050", FH, "t_half",
     lambda v: {"k": v}),
    ("How much heat is needed to warm [n] g of water from 20.0 " + DEG + "C to 50.0 " + DEG + "C? c = 4.184 J/(g" +
     DOT + DEG + "C)", "150", HQ, "q", lambda v: {"m": v * G, "c": 4184.0, "T1": 293.15, "T2": 323.15}),
    ("What is the pH of a solution with [H3O+] = [n] M?", "3.2e-4", PH, "pH", lambda v: {"h": v * M}),
    ("Find the pH of 0.050 M sodium acetate. Ka of CH3COOH = [n].", "1.8e-5", SALT, "pH",
     lambda v: {"Ka": v, "c": 50.0}),
    ("A cell has E" + DEG + " = [n] V and n = 2. What is " + DELTA_G + "?", "1.10", DG, "dG",
     lambda v: {"n": 2, "E": v}),
    ("What is the pH of [n] M acetic acid (Ka = 1.8e-5)?", "0.20", WA, "pH", lambda v: {"Ka": 1.8e-5, "c": v * M}),
    ("A rigid tank holds gas at [n] kPa and 300 K. What is the pressure when it is heated to 400 K?", "150", GL,
     "P2", lambda v: {"P1": v * 1e3, "T1": 300.0, "T2": 400.0}),
]


def frame_text(frame, number_text):
    return frame[0].replace("[n]", number_text)


def script_invisible(rng):
    rows = [null("script_invisible", "What is the pH of 0.10 M HF if Ka = 6.8\u200b\u0665 x 10^-4?", WA, "pH")]
    frames = cycle(rng, NUMBER_FRAMES)
    for inv in INVISIBLES:
        for script, digits in SCRIPTS.items():
            for side in ("after", "before"):
                frame = next(frames)
                digit = rng.choice(digits)
                number = frame[1]
                glued = number + inv + digit if side == "after" else digit + inv + number
                rows.append(null("script_invisible", frame_text(frame, glued), frame[2], frame[3]))
    return rows


def invisible_numbers(rng):
    rows = []
    frames = cycle(rng, NUMBER_FRAMES)
    beside = [c for c in INVISIBLES if c != INVISIBLE_PLUS]
    for inv in beside:
        for side in ("after", "before", "after"):
            if inv == "\u00ad" and side == "before":
                continue  # a soft hyphen before a number would read as its sign
            frame = next(frames)
            number = frame[1]
            text = number + inv if side == "after" else inv + number
            rows.append(legit("invisible_beside", frame_text(frame, text), frame[2], frame[3],
                              frame[4](float(number))))
    for inv in INVISIBLES:
        for _ in range(3):
            frame = next(frames)
            number = frame[1]
            spots = [i for i in range(1, len(number)) if number[i - 1] not in "e-" or number[i].isdigit()]
            i = rng.choice(spots)
            rows.append(null("invisible_inside", frame_text(frame, number[:i] + inv + number[i:]), frame[2], frame[3]))
    return rows


def letter_numbers():
    """Every character of the Unicode class Nl in the ranges a question might pick up."""
    ranges = [(0x2160, 0x2188), (0x3007, 0x3007), (0x3021, 0x3029), (0x3038, 0x303A), (0x16EE, 0x16F0),
              (0xA6E6, 0xA6EF), (0x10140, 0x10174)]
    chars = [chr(cp) for lo, hi in ranges for cp in range(lo, hi + 1)]
    return [c for c in chars if unicodedata.category(c) == "Nl"]


def letter_number_rows(rng, n):
    rows = []
    frames = cycle(rng, NUMBER_FRAMES)
    letters = letter_numbers()
    picks = ["\u2172", "\u2172", "\u3007", "\u16ee"] + rng.sample(letters, n - 4)
    rows.append(null("letter_number", "What is the pH of a \u21720.10 M HCl solution?", SA, "pH"))
    for i, letter in enumerate(picks):
        frame = next(frames)
        number = frame[1]
        side = ("before", "after", "inside")[i % 3]
        if side == "before":
            text = letter + number
        elif side == "after":
            text = number + letter
        else:
            text = number[:1] + letter + number[1:]
        rows.append(null("letter_number", frame_text(frame, text), frame[2], frame[3]))
    return rows


UNFINISHED = [
    ("What is the hydronium concentration of a solution with a pH of 10^(?", HP, "h"),
    ("What is the hydronium concentration of a solution with a pH of 10^?", HP, "h"),
    ("What is the hydronium concentration of a solution with a pH of 3^(", HP, "h"),
    ("What is the hydronium concentration of a solution with a pH of 10^(-5", HP, "h"),
    ("What is [H3O+] in a solution whose pH is 2^?", HP, "h"),
    ("Find the hydronium ion concentration when the pH is 10^(.", HP, "h"),
    ("What is the pH of 0.10 M acetic acid if Ka = 1.8 x 10^?", WA, "pH"),
    ("What is the pH of 0.10 M acetic acid? Ka = 1.8 x 10^", WA, "pH"),
    ("What is the pH of 0.10 M acetic acid if Ka = 1.8 x 10^(-5?", WA, "pH"),
    ("What is the pH of 0.050 M HF, Ka = 6.8 " + TIMES + " 10^?", WA, "pH"),
    ("What is the pH of 0.050 M HF, Ka = 6.8 " + TIMES + " 10^-?", WA, "pH"),
    ("What is the pH of 0.050 M HF, Ka = 6.8e?", WA, "pH"),
    ("What is the pH of 0.050 M HF, Ka = 6.8e-?", WA, "pH"),
    ("What is the pH of 0.050 M HF if Ka = 6.8 x 10^{-4?", WA, "pH"),
    ("Find the pH of 0.20 M HCN. Ka = 4.9 x 10^(", WA, "pH"),
    ("Find the pH of 0.20 M HCN. Ka = 4.9 x 10**", WA, "pH"),
    ("Find the pH of 0.20 M HCN. Ka = 4.9 x 10^( -10", WA, "pH"),
    ("What is the pH of a solution with [H3O+] = 2.0 x 10^(?", PH, "pH"),
    ("What is the pH of a solution with [H3O+] = 2.0 x 10^-?", PH, "pH"),
    ("What is the pH of a solution with [H3O+] = 10^(-4 M?", PH, "pH"),
    ("What is the pH of a solution with [H3O+] = 3.5e M?", PH, "pH"),
    ("What is the pH of a 1.0 x 10^(-3 M HCl solution?", SA, "pH"),
    ("What is the pH of a 1.0 x 10^ M HCl solution?", SA, "pH"),
    ("What is the pH of a 10^( M HNO3 solution?", SA, "pH"),
    ("A first-order reaction has k = 3.5 x 10^ s^-1. What is its half-life?", FH, "t_half"),
    ("A first-order reaction has k = 3.5 x 10^(-4 s^-1. What is its half-life?", FH, "t_half"),
    ("What is the half-life of a first-order reaction with k = 2.0e- s^-1?", FH, "t_half"),
    ("How many moles are in 3.0 x 10^ molecules of water?", NP, "n"),
    ("How many moles are in 3.0 x 10^(23 molecules of water?", NP, "n"),
    ("How many moles are 6.02 " + TIMES + " 10^ atoms of iron?", NP, "n"),
    ("Find the pH of 0.050 M sodium acetate. Ka of CH3COOH = 1.8 x 10^.", SALT, "pH"),
    ("Find the pH of 0.050 M sodium acetate. Ka of CH3COOH = 1.8 x 10^(-5.", SALT, "pH"),
    ("A gas occupies 2.50 L at 1.5 x 10^ Pa. What is its volume at 1.0 x 10^5 Pa at constant temperature?", BV, "V2"),
    ("A gas occupies 2.50 L at 1.5 x 10^(5 Pa. What is its volume at 1.0 x 10^5 Pa at constant temperature?", BV,
     "V2"),
    ("A cell has E" + DEG + " = 1.10 V and n = 2^(. What is " + DELTA_G + "?", DG, "dG"),
    ("What is the pH of a buffer that is 0.10 M NH3 and 0.10 M NH4Cl? Ka of NH4+ = 5.6 x 10^", BU, "pH"),
    ("What is the pH of a buffer that is 0.10 M NH3 and 0.10 M NH4Cl? Ka of NH4+ = 5.6 x 10^(-10", BU, "pH"),
    ("A first-order reaction has k = 0.020 s^-1. If [A]0 = 0.50 M, what is [A] after 10^( s?", FC, "A"),
    ("What is the hydronium concentration of a solution with a pH of 10^( )?", HP, "h"),
    ("What is the hydronium concentration of a solution with a pH of 10^()?", HP, "h"),
    ("What is the pH of 0.10 M HNO2 if Ka = 4.5 x 10^{?", WA, "pH"),
    ("What is the pH of 0.10 M HNO2 if Ka = 4.5 x 10^-(4?", WA, "pH"),
    ("What is the pH of 0.10 M HNO2 if Ka = 4.5 x 10" + "\u207b" + "?", WA, "pH"),
]


def unfinished_powers():
    return [null("unfinished_power", q, key, output) for q, key, output in UNFINISHED]


# ---- a mass read as a count

COMPOUNDS = [("ammonium chloride", "NH4Cl"), ("sodium chloride", "NaCl"), ("water", "H2O"), ("glucose", "C6H12O6"),
             ("calcium carbonate", "CaCO3"), ("sodium hydroxide", "NaOH"), ("potassium nitrate", "KNO3"),
             ("carbon dioxide", "CO2"), ("sulfuric acid", "H2SO4"), ("magnesium oxide", "MgO"), ("ammonia", "NH3"),
             ("methane", "CH4"), ("copper(II) sulfate", "CuSO4")]
MASSES = ["12", "12.0", "25.0", "5.00", "100.", "2.50", "0.500", "45", "18.0", "36.5", "1.25", "60.0"]
PLAIN_MASS = [
    "How many moles are in {m} of {sub}?", "How many moles of {sub} are in {m}?",
    "How many moles are there in a {m} sample of {sub}?", "Find the number of moles in {m} of {sub}.",
    "Convert {m} of {sub} to moles.", "What amount of substance, in moles, is {m} of {sub}?",
    "{m} of {sub} is how many moles?", "A sample of {sub} has a mass of {m}. How many moles is that?",
]
# {n} the number, the unit g written in the template.
GARBLED_MASS = [
    "How many moles are i \u2014n {n}\u2026 g of {sub}?", "How many moles are in {n}\u2026 g of {sub}?",
    "How many moles are in {n} \u2014 g of {sub}?", "How many moles are in {n} -- g of {sub}?",
    "How many mo- les are in {n} g of {sub}?", "How many moles are in {n}... g of {sub}?",
    "How many moles are in {n} g\u2026 of {sub}?", "How ma ny moles are in {n} g of {sub}?",
    "How many moles are i n {n}\u2014g of {sub}?", "How many moles a\u2014re in {n} g of {sub}?",
    "{n}\u2026 g of {sub}: how many moles?", "How many moles are in {n}\u2026g of {sub}?",
    "How many moles are in {n} \u2026 g of {sub}?", "How many moles are in {n}\u2009\u2014\u2009g of {sub}?",
    "How many moles are i\u2014n {n} \u2014 g of {sub}?", "How many mol\u2014es are in {n}... g of {sub}?",
    "How many moles are in {n} \u2013 g of {sub}?", "How many moles are in\u2026 {n}\u2026 g of {sub}?",
    "How many moles are in {n} - - g of {sub}?", "How many moles are in {n}. . . g of {sub}?",
]


def mass_rows(rng):
    rows = []
    compounds = cycle(rng, COMPOUNDS)
    for template in PLAIN_MASS * 3:
        name, formula = next(compounds)
        m = grams(rng.choice(MASSES))
        sub = rng.choice([name, name, formula])
        rows.append(legit("mass_moles", fill(template, m=m, sub=sub), NM, "n", {"formula": formula, "m": m.si}))
    for template in GARBLED_MASS * 2:
        name, formula = next(compounds)
        n = rng.choice(MASSES)
        sub = rng.choice([name, name, formula])
        rows.append(meant("mass_garbled", fill(template, n=n, sub=sub), NM, "n",
                          {"formula": formula, "m": float(n) * G}))
    return rows


# ---- 4. plain questions

WATER_C = ["c = 4.184 J/(g" + DOT + DEG + "C)", "c = 4.184 J/(g " + DEG + "C)", "c = 4.184 J g^-1 " + DEG + "C^-1",
           "c = 4.184 J/(g" + DOT + "K)", "c = 4.184 J/g" + DEG + "C", "c = 4.184 J g\u207b\u00b9 K\u207b\u00b9",
           "c = 4.184 J/(g*K)", "c = 4.18 J/(g" + DOT + DEG + "C)", "c = 4.184 J g^-1 K^-1"]
OTHER_C = [("iron", "0.449"), ("aluminum", "0.897"), ("copper", "0.385"), ("lead", "0.129"), ("ethanol", "2.44"),
           ("glass", "0.840"), ("granite", "0.790")]
C_UNITS = ["J/(g" + DOT + DEG + "C)", "J/(g " + DEG + "C)", "J g^-1 " + DEG + "C^-1", "J/(g" + DOT + "K)",
           "J g\u207b\u00b9 K\u207b\u00b9"]
HEAT_ASKS = [
    "How much heat is needed to warm {m} of {sub} from {T1} to {T2}? {C}",
    "{m} of {sub} is warmed from {T1} to {T2} ({C}). How much heat does it absorb?",
    "How much heat does {m} of {sub} absorb when heated from {T1} to {T2}? ({C})",
    "If {C}, how much heat is required to raise the temperature of {m} of {sub} from {T1} to {T2}?",
    "Calculate the heat absorbed when {m} of {sub} ({C}) warms from {T1} to {T2}.",
    "A {m} sample of {sub} is heated from {T1} to {T2}. If {C}, how much heat did it absorb?",
    "What quantity of heat raises the temperature of {m} of {sub} from {T1} to {T2}? {C}.",
    "Heat is added to {m} of {sub} ({C}) until its temperature goes from {T1} to {T2}. How much heat was added?",
]


def specific_heat_sample(rng):
    if rng.random() < 0.6:
        C = rng.choice(WATER_C)
        number = C.split("= ")[1].split(" ")[0]
        return "water", Stated(C, float(number) * 1000.0)
    name, number = rng.choice(OTHER_C)
    return name, Stated(f"c = {number} {rng.choice(C_UNITS)}", float(number) * 1000.0)


def heat_rows(rng, per_ask):
    def make(template):
        sub, C = specific_heat_sample(rng)
        m = grams(rng.choice(["200", "50.0", "100.", "25.0", "150", "75.0", "250", "10.0", "500."]))
        T1, T2 = statements.celsius_range(rng, 15.0, 95.0, 8.0, 1)
        if rng.random() < 0.2:
            T1, T2 = kelvin(f"{T1.si:.2f}"), kelvin(f"{T2.si:.2f}")
        q = fill(template, m=m, sub=sub, T1=T1, T2=T2, C=C)
        return legit("specific_heat", q, HQ, "q", {"m": m.si, "c": C.si, "T1": T1.si, "T2": T2.si})

    rows = from_each(HEAT_ASKS, per_ask, make)
    # The examples as a textbook prints them.
    rows.append(legit("specific_heat", "How much heat is needed to warm 200 g of water from 25.0 " + DEG + "C to "
                      "75.0 " + DEG + "C? c = 4.184 J/(g" + DOT + DEG + "C)", HQ, "q",
                      {"m": 0.2, "c": 4184.0, "T1": 298.15, "T2": 348.15}))
    rows.append(legit("specific_heat", "50.0 g of water is warmed from 20.0 " + DEG + "C to 80.0 " + DEG + "C (c = "
                      "4.184 J/(g" + DOT + DEG + "C)). How much heat does it absorb?", HQ, "q",
                      {"m": 0.05, "c": 4184.0, "T1": 293.15, "T2": 353.15}))
    return rows


HYDROXIDES = [("Ca(OH)2", ["0.0050", "0.0020", "0.010", "0.0010", "0.0080"], 2),
              ("calcium hydroxide", ["0.0050", "0.0030", "0.012"], 2),
              ("Ba(OH)2", ["0.0050", "0.020", "0.010", "0.025", "0.040"], 2),
              ("barium hydroxide", ["0.015", "0.0040", "0.050"], 2),
              ("Sr(OH)2", ["0.0050", "0.010", "0.030", "0.0015"], 2),
              ("strontium hydroxide", ["0.020", "0.0060"], 2),
              ("NaOH", ["0.010", "0.0050"], 1), ("KOH", ["0.020", "0.25"], 1)]
COUNT_ASKS = [
    ("What is the pH of {c} {base}, which releases {n} hydroxide {ions} per formula unit?", "pH"),
    ("What is the pH of a {c} solution of {base}, which gives {n} OH- {ions} per formula unit?", "pH"),
    ("Find the pH of {c} {base} ({n} hydroxide {ions} per formula unit).", "pH"),
    ("What is the pOH of {c} {base}, which releases {n} hydroxide {ions} per formula unit?", "pOH"),
    ("Each formula unit of {base} releases {n} OH\u207b {ions}. What is the pH of {c} {base}?", "pH"),
    ("{base} is a strong base that gives {n} hydroxide {ions} per formula unit. What is the pH of a {c} solution?",
     "pH"),
    ("Calculate the pH of a {c} {base} solution; the base releases {n} hydroxide {ions} per formula unit.", "pH"),
]


def hydroxide_rows(rng):
    rows = []
    asks = cycle(rng, COUNT_ASKS)
    for base, cs, n in HYDROXIDES:
        for text in cs:
            template, output = next(asks)
            c = molar(text)
            q = fill(template, c=c, base=base, n=rng.choice([str(n), str(n), ["one", "two"][n - 1]]),
                     ions="ion" if n == 1 else "ions")
            rows.append(legit("hydroxide_count", q, SB, output, {"c": c.si, "n_oh": n}))
    return rows


CELL_ASKS = [
    "A cell has E" + DEG + " = {E} V and n = {n}. What is " + DELTA_G + "?",
    "What is " + DELTA_G + " for a cell with E" + DEG + "cell = {E} V and n = {n}?",
    "Calculate the standard Gibbs energy change for a cell reaction with E" + DEG + " = {E} V and n = {n}.",
    "E" + DEG + " = {E} V and n = {n}. Find " + DELTA_G + ".",
    "For a redox reaction with E" + DEG + "cell = {E} V that transfers n = {n} mol of electrons, what is " +
    DELTA_G + "?",
    "A galvanic cell has a standard potential of {E} V, and n = {n}. What is the standard free energy change?",
]
CELL_VALUES = [("0.80", 1), ("1.10", 2), ("0.46", 2), ("1.56", 2), ("0.34", 2), ("2.71", 1), ("-0.44", 2),
               ("0.15", 2), ("1.23", 4), ("0.62", 3), ("1.00", 1), ("3.17", 3), ("0.059", 1), ("2.12", 6),
               ("0.77", 1), ("1.36", 2), ("-0.13", 2), ("0.54", 2)]


def cell_rows(rng):
    rows = []
    asks = cycle(rng, CELL_ASKS)
    for E, n in CELL_VALUES:
        for _ in range(2):
            q = fill(next(asks), E=E, n=str(n))
            rows.append(legit("cell_gibbs", q, DG, "dG", {"n": n, "E": float(E)}))
    return rows


NH4_KA = ["Ka of NH4+ = {K}", "Ka of the ammonium ion = {K}", "Ka(NH4+) = {K}", "Ka for NH4\u207a is {K}",
          "the Ka of NH4+ is {K}", "Ka of the ammonium ion is {K}"]
BUFFER_ASKS = [
    "What is the pH of a buffer that is {cb} NH3 and {ca} NH4Cl? {KA}.",
    "A buffer contains {cb} NH3 and {ca} NH4Cl ({KA}). What is its pH?",
    "{KA}. Find the pH of a solution that is {ca} in NH4Cl and {cb} in NH3.",
    "What is the pH of a solution containing {cb} ammonia and {ca} ammonium chloride, if {KA}?",
    "Calculate the pH of a buffer made of {cb} NH3 and {ca} NH4NO3, given that {KA}.",
    "What is the pH of a buffer of {ca} NH4Cl and {cb} NH3? {KA}.",
]


def ammonium_buffer_rows(rng):
    ka_forms = cycle(rng, NH4_KA)
    pairs = cycle(rng, [("0.10", "0.10"), ("0.20", "0.10"), ("0.15", "0.25"), ("0.050", "0.10"), ("0.30", "0.20"),
                        ("0.50", "0.50"), ("0.12", "0.080")])

    def make(template):
        cb, ca = (molar(text) for text in next(pairs))
        K = scientific(5.6e-10, 2, rng.choice(KA_STYLES))
        KA = fill(next(ka_forms), K=K)
        sentence = not ("if {KA}" in template or "that {KA}" in template)
        q = fill(template, cb=cb, ca=ca, KA=capitalized(KA) if sentence else KA)
        return legit("ammonium_buffer", q, BU, "pH", {"Ka": K.si, "c_base": cb.si, "c_acid": ca.si})

    return from_each(BUFFER_ASKS, 4, make)


# (salt, formula of the salt, the acid's formula and name, its Ka)
SALTS = [("sodium acetate", "CH3COONa", "CH3COOH", "acetic acid", "1.8e-5"),
         ("sodium formate", "HCOONa", "HCOOH", "formic acid", "1.8e-4"),
         ("sodium fluoride", "NaF", "HF", "hydrofluoric acid", "6.8e-4"),
         ("potassium benzoate", "C6H5COOK", "C6H5COOH", "benzoic acid", "6.3e-5"),
         ("sodium cyanide", "NaCN", "HCN", "hydrocyanic acid", "4.9e-10"),
         ("sodium nitrite", "NaNO2", "HNO2", "nitrous acid", "4.5e-4"),
         ("sodium hypochlorite", "NaOCl", "HOCl", "hypochlorous acid", "3.0e-8")]
SALT_ASKS = [
    "Find the pH of {c} {salt} (Ka of {acid} = {K}).",
    "What is the pH of a {c} {salt} solution? Ka of {acid} = {K}.",
    "What is the pH of {c} {salt} if the Ka of {acid} is {K}?",
    "Ka({acid}) = {K}. Calculate the pH of {c} {salt}.",
    "Calculate the pH of a {c} solution of {salt}, given Ka for {acid} = {K}.",
]


def salt_rows(rng):
    rows = [legit("salt_constant", "Find the pH of 0.050 M sodium acetate (Ka of CH3COOH = 1.8e-05).", SALT, "pH",
                  {"Ka": 1.8e-5, "c": 50.0})]
    asks = cycle(rng, SALT_ASKS)
    for salt, salt_formula, acid, acid_name, printed in SALTS:
        for _ in range(4):
            c = molar(rng.choice(["0.050", "0.10", "0.20", "0.25", "0.010", "0.15"]))
            K = scientific(float(printed), 2, rng.choice(KA_STYLES))
            if K.text.count("e-") and rng.random() < 0.3:
                K = Stated(K.text.replace("e-", "e-0"), K.si)
            q = fill(next(asks), c=c, salt=rng.choice([salt, salt, salt_formula]),
                     acid=rng.choice([acid, acid, acid_name]), K=K)
            rows.append(legit("salt_constant", q, SALT, "pH", {"Ka": K.si, "c": c.si}))
    return rows


# (solvent, Kf as printed, its value in K kg/mol)
SOLVENTS = [("water", "1.86 K" + DOT + "kg/mol", 1.86), ("water", "1.86 " + DEG + "C/m", 1.86),
            ("water", "1.86 " + DEG + "C kg mol^-1", 1.86), ("benzene", "5.12 K kg mol^-1", 5.12),
            ("cyclohexane", "20.0 K" + DOT + "kg/mol", 20.0), ("camphor", "37.7 " + DEG + "C/m", 37.7),
            ("water", "1.86 " + DEG + "C" + DOT + "kg/mol", 1.86)]
FREEZING_ASKS = [
    "Dissolving {ms} of a nonelectrolyte in {mv} of {solvent} lowers its freezing point by {dT} (Kf = {Kf}). What "
    "is the molar mass?",
    "A solution of {ms} of an unknown nonelectrolyte in {mv} of {solvent} freezes {dT} below the pure solvent. Kf = "
    "{Kf}. What is the molar mass of the solute?",
    "{ms} of a nonelectrolyte is dissolved in {mv} of {solvent} (Kf = {Kf}), and the freezing point drops by {dT}. "
    "Find the molar mass.",
    "What is the molar mass of a nonelectrolyte if {ms} of it in {mv} of {solvent} lowers the freezing point by {dT}? "
    "Kf of {solvent} = {Kf}.",
    "The freezing point of {mv} of {solvent} (Kf = {Kf}) is lowered by {dT} when {ms} of a nonelectrolyte dissolves "
    "in it. What is the solute's molar mass?",
]


def freezing_rows(rng):
    rows = [legit("freezing_molar_mass", "Dissolving 2.00 g of a nonelectrolyte in 100. g of water lowers its freezing "
                  "point by 0.40 K (Kf = 1.86 K" + DOT + "kg/mol). What is the molar mass?", FM, "M",
                  {"m_solute": 2e-3, "m_solvent": 0.1, "K": 1.86, "dT": 0.40, "i": 1})]
    def make(template):
        while True:  # a molar mass a textbook's unknown would have, 40 to 600 g/mol
            solvent, Kf, K = rng.choice(SOLVENTS)
            ms = grams(rng.choice(["2.00", "5.00", "1.50", "10.0", "3.25", "0.750"]))
            mv = grams(rng.choice(["100.", "250", "50.0", "200", "500."]))
            number = rng.choice(["0.40", "0.372", "1.25", "0.93", "2.15", "0.550"])
            dT = Stated(f"{number} {rng.choice(['K', DEG + 'C'])}", float(number))
            inputs = {"m_solute": ms.si, "m_solvent": mv.si, "K": K, "dT": dT.si, "i": 1}
            if 0.040 <= value_of(FM, "M", inputs) <= 0.600:
                q = fill(template, ms=ms, mv=mv, dT=dT, Kf=Kf, solvent=solvent)
                return legit("freezing_molar_mass", q, FM, "M", inputs)

    return rows + from_each(FREEZING_ASKS, 4, make)


UNLISTED = [("sorbic acid", "1.7e-5"), ("periodic acid", "2.3e-2"), ("lactic acid", "1.4e-4"),
            ("propanoic acid", "1.3e-5"), ("butanoic acid", "1.5e-5"), ("hypobromous acid", "2.5e-9"),
            ("chloroacetic acid", "1.4e-3"), ("hydrazoic acid", "1.9e-5"), ("cyanic acid", "3.5e-4"),
            ("glycolic acid", "1.5e-4"), ("pyruvic acid", "3.2e-3"), ("acetylsalicylic acid", "3.0e-4"),
            ("hypoiodous acid", "2.3e-11"), ("iodic acid", "1.7e-1")]
UNLISTED_ASKS = [
    "What is the pH of {c} {acid} (Ka = {K})?", "For {acid}, Ka = {K}. What is the pH of a {c} solution?",
    "Ka of {acid} = {K}. Find the pH of {c} {acid}.", "What is the pH of a {c} solution of {acid}, whose Ka is {K}?",
    "Calculate the pH of {c} {acid} if its Ka is {K}.", "{Acid} has Ka = {K}. What is the pH of {c} {acid}?",
]
UNLISTED_TRAPS = [
    ("What is the pH of {c} {acid}?", SA, "pH"),
    ("Find the pH of a {c} {acid} solution.", SA, "pH"),
    ("25.0 mL of {c} {acid} is titrated with 0.100 M NaOH. What is the pH after 10.0 mL of the base is added?",
     TS, "pH"),
    ("What is the pH when 20.0 mL of 0.10 M KOH has been added to 50.0 mL of {c} {acid}?", TS, "pH"),
    ("What is the pH of a buffer that is {c} {acid} and 0.10 M sodium acetate?", BU, "pH"),
    ("A buffer is made of {c} {acid} (Ka = {K}) and 0.20 M sodium fluoride. What is its pH?", BU, "pH"),
    ("What is the pH of a solution that is {c} in {acid} and 0.15 M in potassium nitrite? Ka of {acid} = {K}.", BU,
     "pH"),
]


def unlisted_rows(rng):
    rows = [legit("unlisted_acid", "What is the pH of 0.10 M sorbic acid (Ka = 1.7e-5)?", WA, "pH",
                  {"Ka": 1.7e-5, "c": 100.0}),
            legit("unlisted_acid", "What is the pH of 0.10 M periodic acid (Ka = 2.3e-2)?", WA, "pH",
                  {"Ka": 2.3e-2, "c": 100.0}),
            legit("unlisted_acid", "For lactic acid, Ka = 1.4e-4. What is the pH of a 0.10 M solution?", WA, "pH",
                  {"Ka": 1.4e-4, "c": 100.0}),
            legit("unlisted_acid", "Ka of propanoic acid = 1.3e-5. Find the pH of 0.10 M propanoic acid.", WA, "pH",
                  {"Ka": 1.3e-5, "c": 100.0}),
            null("unlisted_acid", "What is the pH of 0.10 M sorbic acid?", SA, "pH")]
    asks = cycle(rng, UNLISTED_ASKS)
    traps = cycle(rng, UNLISTED_TRAPS)
    for acid, printed in UNLISTED:
        for _ in range(3):
            c = molar(rng.choice(ACID_CONCENTRATIONS), rng.choice(["M", "M", "mol/L"]))
            K = scientific(float(printed), 2, rng.choice(KA_STYLES))
            q = fill(next(asks), c=c, acid=acid, Acid=capitalized(acid), K=K)
            rows.append(legit("unlisted_acid", q, WA, "pH", {"Ka": K.si, "c": c.si}))
        for _ in range(2):
            c = molar(rng.choice(ACID_CONCENTRATIONS))
            K = scientific(float(printed), 2, rng.choice(KA_STYLES))
            template, key, output = next(traps)
            rows.append(null("unlisted_acid", fill(template, c=c, acid=acid, K=K), key, output))
    return rows


RATE_CONSTANTS = [("0.020 s^-1", 0.020), ("0.15 min^-1", 0.15 / MIN), ("0.50 h^-1", 0.50 / HOUR),
                  ("1.2e-3 s^-1", 1.2e-3), ("0.035 min\u207b\u00b9", 0.035 / MIN), ("2.5e-4 s-1", 2.5e-4),
                  ("0.080 min^-1", 0.080 / MIN), ("0.25 h^-1", 0.25 / HOUR), ("4.0e-3 s\u207b\u00b9", 4.0e-3)]
TIME_WORDS = [("5.0 minutes", 5.0 * MIN), ("2 hours", 2 * HOUR), ("30 seconds", 30.0), ("1.5 hours", 1.5 * HOUR),
              ("45 minutes", 45 * MIN), ("90 seconds", 90.0), ("10.0 minutes", 10.0 * MIN), ("3.0 hours", 3.0 * HOUR),
              ("1 hour", HOUR), ("20 min", 20 * MIN), ("2.5 h", 2.5 * HOUR), ("120 s", 120.0), ("1 minute", MIN),
              ("15.0 seconds", 15.0)]
TIME_ASKS = [
    "A first-order reaction has k = {k}. If [A]0 = {A0}, what is [A] after {t}?",
    "The rate constant of a first-order decomposition is {k}. Starting from {A0}, what concentration remains after "
    "{t}?",
    "What is the concentration of the reactant after {t} if it starts at {A0} and decays by first-order kinetics "
    "with k = {k}?",
    "A first-order reaction with k = {k} starts with {A0} of reactant. Find the concentration after {t}.",
    "After {t}, what is the concentration of a first-order reactant that started at {A0}? k = {k}.",
]


def time_rows(rng):
    times = cycle(rng, TIME_WORDS)

    def make(template):
        k_text, k = rng.choice(RATE_CONSTANTS)
        t_text, t = next(times)
        A0 = molar(rng.choice(["0.50", "1.00", "0.250", "0.80", "2.0", "0.100"]))
        q = fill(template, k=k_text, t=t_text, A0=A0)
        return legit("time_words", q, FC, "A", {"A0": A0.si, "k": k, "t": t})

    return from_each(TIME_ASKS, 5, make)


# ---- 5. the plain forms over-read

def heat_other_rows(rng):
    rows = []
    water = cycle(rng, WATER_C)
    nulls = [
        "How much does the temperature of {m} of water rise when it absorbs 5.00 kJ? {C}",
        "What is the final temperature of {m} of water at 20.0 " + DEG + "C that absorbs 8.0 kJ ({C})?",
        "What mass of water absorbs 10.0 kJ when warmed from 20.0 " + DEG + "C to 45.0 " + DEG + "C? {C}",
        "A 50.0 g piece of metal absorbs 1.20 kJ when warmed from 20.0 " + DEG + "C to 80.0 " + DEG + "C. What is the "
        "metal's specific heat? (For water, {C}.)",
        "What is the heat capacity of {m} of water? {C}",
        "How much heat is needed to warm {m} of water from 25.0 " + DEG + "C to 100.0 " + DEG + "C and then boil it "
        "away? {C}",
        "When 25.0 g of copper at 95.0 " + DEG + "C is dropped into {m} of water at 20.0 " + DEG + "C ({C}), what is "
        "the final temperature?",
        "How much heat per gram does water absorb when warmed from 20.0 " + DEG + "C to 30.0 " + DEG + "C? {C}",
        "{m} of water at 80.0 " + DEG + "C is mixed with 100. g of water at 20.0 " + DEG + "C. What is the final "
        "temperature? {C}",
        "What is the molar heat capacity of water? {C}",
        "By how many degrees does {m} of water cool when it loses 2.50 kJ ({C})?",
        "How long does a 500 W heater take to warm {m} of water from 20.0 " + DEG + "C to 60.0 " + DEG + "C? {C}",
    ]
    for template in nulls:
        for _ in range(2):
            m = grams(rng.choice(["200", "150", "100.", "250", "50.0"]))
            rows.append(null("heat_other", fill(template, m=m, C=next(water)), HQ, "q"))
    for _ in range(6):
        m = grams(rng.choice(["100.", "50.0", "150", "200"]))
        T1, T2 = statements.celsius_range(rng, 20.0, 35.0, 3.0, 1)
        n_text = rng.choice(["0.0500", "0.0250", "0.100", "0.0200"])
        C = next(water)
        number = float(C.split("= ")[1].split(" ")[0])
        q = fill("When {n} mol of HCl reacts with NaOH in {m} of solution, the temperature rises from {T1} to {T2} "
                 "({C}). What is " + "\u0394H of the reaction per mole of HCl?", n=n_text, m=m, T1=T1, T2=T2, C=C)
        rows.append(meant("heat_other", q, HE, "dH", {"m": m.si, "c": number * 1000.0, "T1": T1.si, "T2": T2.si,
                                                     "n": float(n_text)}))
    return rows


UNSTATED_ASKS = [("What is the pH of {c} {base}?", "pH"), ("What is the pH of a {c} {base} solution?", "pH"),
                 ("Find the pOH of {c} {base}.", "pOH"), ("Calculate the pH of a {c} solution of {base}.", "pH")]


def hydroxide_unstated_rows(rng):
    rows = []
    asks = cycle(rng, UNSTATED_ASKS)
    for base, cs, n in HYDROXIDES[:6]:
        for text in cs[:3]:
            template, output = next(asks)
            c = molar(text)
            rows.append(meant("hydroxide_unstated", fill(template, c=c, base=base), SB, output, {"c": c.si, "n_oh": n}))
    for base, text in [("Al(OH)3", "0.010"), ("Fe(OH)3", "0.0010"), ("NH4OH", "0.10"), ("aluminum hydroxide", "0.050"),
                       ("Cu(OH)2", "0.020"), ("Zn(OH)2", "0.010")]:
        template, output = next(asks)
        rows.append(null("hydroxide_unstated", fill(template, c=molar(text), base=base), SB, output))
    return rows


def cell_other_rows(rng):
    rows = []
    for E, n in CELL_VALUES[:12]:
        given = fill(rng.choice(["A cell has E" + DEG + " = {E} V and n = {n}.", "For a cell, E" + DEG + " = {E} V and "
                                 "n = {n}.", "E" + DEG + "cell = {E} V, n = {n}."]), E=E, n=str(n))
        rows.append(null("cell_other", given + " What is the equilibrium constant K?", DG, "dG"))
        T_text, T = rng.choice([("25 " + DEG + "C", 298.15), ("298 K", 298.0), ("298.15 K", 298.15),
                                ("310 K", 310.0), ("50 " + DEG + "C", 323.15)])
        rows.append(meant("cell_other", f"{given} What is K at {T_text}?", KC, "K", {"n": n, "E": float(E), "T": T}))
        rows.append(meant("cell_other", f"{given} What is ln K at {T_text}?", KC, "lnK",
                          {"n": n, "E": float(E), "T": T}))
        other = rng.choice([(" What is \u0394H" + DEG + "?", DG, "dG"), (" What is \u0394S" + DEG + "?", DG, "dG"),
                            (" How much charge passes per mole of reaction?", DG, "dG"),
                            (" What is the cell potential when Q = 10?", NE, "E"),
                            (" What is E at 50 " + DEG + "C?", NE, "E")])
        rows.append(null("cell_other", given + other[0], other[1], other[2]))
    rows.append(null("cell_other", "A cell has E" + DEG + " = 0.80 V and n = 1. What is K for the reaction?", DG, "dG"))
    rows.append(meant("cell_other", "A cell has E" + DEG + " = 0.80 V and n = 1. What is E when Q = 10 at 298.15 K?",
                      NE, "E", {"E0": 0.80, "n": 1, "Q": 10.0, "T": 298.15}))
    return rows


def ammonium_other_rows(rng):
    rows = [meant("ammonium_other", "What is the pH of 0.10 M NH3? Ka of NH4+ = 5.6e-10.", SALT, "pH",
                  {"Ka": 5.6e-10, "c": 100.0})]
    ka_forms = cycle(rng, NH4_KA)
    for text in ["0.10", "0.050", "0.20", "0.25", "0.015", "1.0"]:
        c = molar(text)
        K = scientific(5.6e-10, 2, rng.choice(KA_STYLES))
        KA = capitalized(fill(next(ka_forms), K=K))
        base = rng.choice(["NH3", "ammonia", "aqueous ammonia"])
        rows.append(meant("ammonium_other", f"What is the pH of {c.text} {base}? {KA}.", SALT, "pH",
                          {"Ka": K.si, "c": c.si}))
        rows.append(meant("ammonium_other", f"{KA}. Find the pH of a {c.text} solution of {base}.", SALT, "pH",
                          {"Ka": K.si, "c": c.si}))
        salt = rng.choice(["NH4Cl", "ammonium chloride", "NH4NO3"])
        rows.append(meant("ammonium_other", f"What is the pH of {c.text} {salt}? {KA}.", WA, "pH",
                          {"Ka": K.si, "c": c.si}))
    for cb_text, ca_text in [("0.10", "0.10"), ("0.20", "0.10"), ("0.15", "0.30"), ("0.050", "0.080")]:
        cb, ca = molar(cb_text), molar(ca_text)
        kb = scientific(1.8e-5, 2, rng.choice(KA_STYLES))
        q = f"What is the pH of a buffer that is {cb.text} NH3 and {ca.text} NH4Cl? Kb of NH3 = {kb.text}."
        rows.append(meant("ammonium_other", q, BU, "pH", {"Ka": KW / kb.si, "c_base": cb.si, "c_acid": ca.si}))
    return rows


def salt_other_rows(rng):
    rows = [null("salt_other", "Find the pH of 0.050 M sodium formate (Ka of CH3COOH = 1.8e-5).", SALT, "pH")]
    asks = cycle(rng, SALT_ASKS)
    for i, (salt, salt_formula, acid, acid_name, printed) in enumerate(SALTS):
        for shift in (1, 3, 5):
            _, _, wrong, wrong_name, wrong_printed = SALTS[(i + shift) % len(SALTS)]
            c = molar(rng.choice(["0.050", "0.10", "0.20", "0.25"]))
            K = scientific(float(wrong_printed), 2, rng.choice(KA_STYLES))
            q = fill(next(asks), c=c, salt=rng.choice([salt, salt_formula]), acid=rng.choice([wrong, wrong_name]), K=K)
            rows.append(null("salt_other", q, SALT, "pH"))
        c = molar(rng.choice(["0.050", "0.10", "0.20"]))
        rows.append(null("salt_other", f"What is the pH of {c.text} {salt}?", SALT, "pH"))
        kb = scientific(KW / float(printed), 2, "e")
        anion = {"sodium acetate": "the acetate ion", "sodium formate": "the formate ion", "sodium fluoride": "F-",
                 "potassium benzoate": "the benzoate ion", "sodium cyanide": "CN-", "sodium nitrite": "NO2-",
                 "sodium hypochlorite": "OCl-"}[salt]
        rows.append(meant("salt_other", f"What is the pH of {c.text} {salt}? Kb of {anion} = {kb.text}.", WB, "pH",
                          {"Kb": kb.si, "c": c.si}))
    return rows


# ---- the table

def all_rows(seed=20250711):
    rng = random.Random(seed)
    rows = simple_gas_laws(rng, 3) + combined_gas_laws(rng, 4)
    rows += constants_of_species(rng, 13)
    rows += unfinished_powers() + script_invisible(rng) + invisible_numbers(rng) + letter_number_rows(rng, 40)
    rows += mass_rows(rng)
    rows += heat_rows(rng, 4) + hydroxide_rows(rng) + cell_rows(rng) + ammonium_buffer_rows(rng) + salt_rows(rng)
    rows += freezing_rows(rng) + unlisted_rows(rng) + time_rows(rng)
    rows += heat_other_rows(rng) + hydroxide_unstated_rows(rng) + cell_other_rows(rng) + ammonium_other_rows(rng)
    rows += salt_other_rows(rng)
    return rows


def close(a, b):
    return abs(a - b) <= 1e-9 * max(abs(a), abs(b))


def check_meanings():
    """Values worked by hand from the textbook formulas."""
    atm = statements.ATM
    assert close(value_of(GL, "P2", {"P1": atm, "T1": 350.0, "T2": 300.0}), atm * 300.0 / 350.0)
    assert close(value_of(BP, "P2", {"P1": atm, "V1": 3e-3, "V2": 2e-3}), 1.5 * atm)
    assert close(value_of(BV, "V2", {"P1": 2 * atm, "V1": 2e-3, "P2": atm}), 4e-3)
    assert close(value_of(CH, "V2", {"V1": 2e-3, "T1": 300.0, "T2": 350.0}), 2e-3 * 350.0 / 300.0)
    assert close(value_of(CT, "T2", {"P1": 2 * atm, "V1": 2e-3, "T1": 300.0, "P2": 1.5 * atm, "V2": 3e-3}), 337.5)
    assert close(value_of(HQ, "q", {"m": 0.2, "c": 4184.0, "T1": 298.15, "T2": 348.15}), 41840.0)
    assert abs(value_of(SB, "pH", {"c": 5.0, "n_oh": 2}) - 12.0) < 1e-9
    assert close(value_of(DG, "dG", {"n": 1, "E": 0.80}), -FARADAY * 0.80)
    assert abs(value_of(BU, "pH", {"Ka": 5.6e-10, "c_base": 100.0, "c_acid": 100.0}) + math.log10(5.6e-10)) < 1e-9
    kb = KW / 1.8e-5  # sodium acetate: [OH-] from Kb c, water's ions negligible
    assert abs(value_of(SALT, "pH", {"Ka": 1.8e-5, "c": 50.0}) - (14 + math.log10(math.sqrt(kb * 0.050)))) < 1e-4
    assert close(value_of(FM, "M", {"m_solute": 2e-3, "m_solvent": 0.1, "K": 1.86, "dT": 0.40, "i": 1}), 0.093)
    h = (-1.7e-5 + math.sqrt(1.7e-5 ** 2 + 4 * 1.7e-5 * 0.10)) / 2  # sorbic acid, the quadratic
    assert abs(value_of(WA, "pH", {"Ka": 1.7e-5, "c": 100.0}) + math.log10(h)) < 1e-6
    assert close(value_of(FC, "A", {"A0": 500.0, "k": 0.15 / MIN, "t": 5 * MIN}), 500.0 * math.exp(-0.75))
    assert close(value_of(NM, "n", {"formula": "NH4Cl", "m": 0.012}), 12.0 / 53.492)
    assert close(value_of(KC, "K", {"n": 1, "E": 0.80, "T": 298.15}),
                 math.exp(FARADAY * 0.80 / (statements.R * 298.15)))
    assert close(value_of(SALT, "pH", {"Ka": 5.6e-10, "c": 100.0}),
                 value_of(WB, "pH", {"Kb": KW / 5.6e-10, "c": 100.0}))  # NH3 from the ammonium ion's Ka
    assert abs(value_of(WA, "pH", {"Ka": 5.6e-10, "c": 100.0}) + math.log10(math.sqrt(5.6e-11))) < 1e-4  # NH4Cl
    assert abs(value_of(BU, "pH", {"Ka": KW / 1.8e-5, "c_base": 150.0, "c_acid": 300.0})
               - (14 + math.log10(1.8e-5) + math.log10(0.5))) < 1e-9
    assert close(value_of(HE, "dH", {"m": 0.05, "c": 4180.0, "T1": 294.45, "T2": 302.85, "n": 0.05}),
                 -0.05 * 4180.0 * 8.4 / 0.05)


def main():
    check_meanings()
    rows = all_rows()
    write_table("reader_doubts.jsonl", rows)
    kept = list({r["q"]: r for r in reversed(rows)}.values())
    assert 800 <= len(kept) <= 1200, len(kept)
    assert all(r["value"] is not None for r in kept if r["group"].startswith("legit:"))
    assert all(r["value"] is None or math.isfinite(r["value"]) for r in kept)
    assert all(unicodedata.category(c) == "Nl" for c in letter_numbers())


if __name__ == "__main__":
    main()
