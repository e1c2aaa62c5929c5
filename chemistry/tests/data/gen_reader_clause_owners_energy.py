"""Writes reader_clause_owners_energy.jsonl: questions written apart from the question reader (without
its code, word lists or tests), from its rule told in words, to break the rule that a stated value goes
on an input only where the value's own clause ties it to the thing the input describes, or names no
thing at all. The capabilities are those of thermochemistry, kinetics, spectroscopy, electrochemistry
and equilibrium; every input a question can state as a number (formulas, equations and element names
are left out) gets its value written with another thing than the asked one, in many clause forms.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  trap:<form>    the asked thing's value of one input is missing; the question gives that input's value
                 for another thing in the clause form <form>. Outcome NEEDS_INPUT, value null: no
                 capability computes what the question means, so every SOLVED answer is wrong.
  both:<form>    the same trap clause, and the asked thing's own value stated in the question too: outcome
                 SOLVED with the own value (the other thing's is left off).
  plain:<form>   the same clause form with the asked thing as the value's owner (in the contrast forms
                 another thing is named, without a value, in a clause of its own): outcome SOLVED.
  legit:<family> plain textbook questions of each family, in several orders of their parts, units and
                 symbols as printed, a few with their own setup named (a beaker, a solvent, a solution):
                 outcome SOLVED.
  both:two_owned / trap:two_owned
                 "X has v and Y has w", "that of", "respectively" with the asked thing's value among them
                 (answered with it) or missing from them (refused).

The value of every SOLVED row is CPython's value of the asked output in SI, computed by the reference
renderings of the capabilities (gen_reader_questions.reference; the vibrational wavenumber from its table
generator).

The clause forms. Forms the reader's rule names (NAMED):
  if_of          "... if the specific heat of copper is v?"
  when_has       "... when copper has c = v?"
  given_that     "..., given that copper has a specific heat of v?"
  paren_comma    "... (c = v, copper)?"
  paren_semi     "... (c = v; copper)?"
  paren_bracket  "... (c = v [copper])?"
  with_poss      "... with copper's specific heat of v?"
  label_line     "...?\nSpecific heat of copper: v"
  note           "...? Note: copper has a specific heat of v."
  subject_first  "Copper has a specific heat of v. ...?"
  assuming_for   "..., assuming a specific heat of v for copper?"
  dash           "...? Copper — c = v."
  using_poss     "Using copper's specific heat of v, ...?"
  since_poss     "..., since copper's specific heat is v?"
  colon_owner    "...? Copper: c = v."
  where_for      "..., where c = v for copper?"
  provided       "..., provided that copper has c = v?"
  as_has         "..., as copper has a specific heat of v?"
  for_paren      "... (for copper, c = v)?"
  of_sentence    "...? The specific heat of copper is v."
Forms it does not name (INVENTED):
  whose          "...? Recall copper, whose specific heat is v."
  which          "...? The data sheet names copper, which has a specific heat of v."
  whereas        "..., whereas copper has a specific heat of v?"
  while          "..., while copper has c = v?"
  but            "...? The other data are as stated, but copper's specific heat is v."
  although       "Although copper has a specific heat of v, ...?"
  compared_with  "...? Compared with water, copper has a specific heat of v."
  unlike         "...? Unlike water, copper has a specific heat of v."
  as_for         "...? As for copper, its specific heat is v."
  other_hand     "...? Copper, on the other hand, has a specific heat of v."
  in_case_of     "...? In the case of copper, c = v."
  being          "..., copper's c being v?"
  pointer        "...? Consider copper. Its specific heat is v."
  value_first    "...? Take c = v, the value for copper."
  list           "...? Specific heat: copper v; glass w."
  respectively   "...? Copper and glass have c = v and w, respectively."
  table          "...?\nSubstance | c\ncopper | v\nglass | w"
  footnote       "... (c = v*)?\n* measured for copper"
  data_line      "...?\nData: copper, c = v."
  ref            "... (c = v, ref. copper)?"
  glued          "...? Copper: c=v (unit glued to the number)"
  line_break     "...?\nCopper\nc = v"
  measured_for   "... (c = v, measured for copper)?"
  measurements   "...? Measurements on copper gave c = v."
  the_x_value    "...? Use the copper value, c = v."
  tag            "... (c(Cu) = v)?"
  in_x           "...? In copper, c is v."
In the plain rows of compared_with and unlike the asked thing owns the value and another thing is the
one compared; in list, respectively and table the asked thing's row stands beside another thing's.

Usage: python3 gen_reader_clause_owners_energy.py (from this folder).
"""
import json
import math

from gen_rate_laws_acids_photons_values import MOLECULES, vibrational
from gen_reader_questions import reference

TORR = 101325.0 / 760.0
M = 1000.0      # mol/L in mol/m^3
g = 1e-3        # g in kg
kJ = 1000.0
CM = 0.01
EPS = 0.1       # L/(mol·cm) in m^2/mol
SPH = 1000.0    # J/(g·°C) in J/(kg·K)
NM = 1e-9


def C(t):
    """A Celsius temperature in K."""
    return t + 273.15


def compute(key, inputs):
    if key == "vibrational_wavenumber":
        return vibrational(inputs["molecule"], inputs["k"], MOLECULES[inputs["molecule"]])
    return reference(key, inputs)


# ---------------------------------------------------------------------------------------------
# Owners: how a thing is written in each place a clause form puts it.

def cap(text):
    return text[0].upper() + text[1:]


def possessive(name):
    return name + ("'" if name.endswith("s") and not name.endswith("ss") else "'s")


def bare(name):
    for word in ("the ", "a ", "an "):
        if name.startswith(word):
            return name[len(word):]
    return name


def glued(value):
    """A value with its unit written against the number."""
    return value.replace(" kJ", "kJ") if "," in value else value.replace(" ", "", 1)


def article(noun):
    return ("an " if noun[0].lower() in "aeiou" else "a ") + noun


# Short tags of some owners for the "c(Cu) = v" form; the others are written by their name.
TAGS = {"copper": "Cu", "iron": "Fe", "water": "H2O", "ethanol": "EtOH", "aluminium": "Al", "glass": "glass"}


class Row:
    """What a clause form writes: the question's parts and one value with its owner."""

    def __init__(self, target, stem, owner, value, second_owner, second_value, contrast):
        lead, ask = stem
        self.L, self.ask = lead, ask
        self.askl = ask[0].lower() + ask[1:]
        self.Q = lead + ask
        self.noun, self.sym = target["noun"], target["sym"]
        self.Noun = cap(self.noun)
        plural = self.noun.endswith("values")
        self.a_noun = self.noun if plural else article(self.noun)
        self.is_ = "are" if plural else "is"
        self.v, self.v2 = value, second_value
        self.vg = glued(value)
        self.O, self.Oc, self.Op = owner, cap(owner), possessive(owner)
        self.Ob = bare(owner)
        self.Ot = TAGS.get(owner, bare(owner))
        self.O2 = second_owner
        self.X, self.Xc = contrast, cap(contrast)
        self.kind = target["kind"]


NAMED = [
    ("if_of", lambda r: f"{r.Q} if the {r.noun} of {r.O} {r.is_} {r.v}?"),
    ("when_has", lambda r: f"{r.Q} when {r.O} has {r.sym} = {r.v}?"),
    ("given_that", lambda r: f"{r.Q}, given that {r.O} has {r.a_noun} of {r.v}?"),
    ("paren_comma", lambda r: f"{r.Q} ({r.sym} = {r.v}, {r.O})?"),
    ("paren_semi", lambda r: f"{r.Q} ({r.sym} = {r.v}; {r.O})?"),
    ("paren_bracket", lambda r: f"{r.Q} ({r.sym} = {r.v} [{r.O}])?"),
    ("with_poss", lambda r: f"{r.Q} with {r.Op} {r.noun} of {r.v}?"),
    ("label_line", lambda r: f"{r.Q}?\n{r.Noun} of {r.O}: {r.v}"),
    ("note", lambda r: f"{r.Q}? Note: {r.O} has {r.a_noun} of {r.v}."),
    ("subject_first", lambda r: f"{r.Oc} has {r.a_noun} of {r.v}. {r.Q}?"),
    ("assuming_for", lambda r: f"{r.Q}, assuming {r.a_noun} of {r.v} for {r.O}?"),
    ("dash", lambda r: f"{r.Q}? {r.Oc} \u2014 {r.sym} = {r.v}."),
    ("using_poss", lambda r: f"{r.L}Using {r.Op} {r.noun} of {r.v}, {r.askl}?"),
    ("since_poss", lambda r: f"{r.Q}, since {r.Op} {r.noun} {r.is_} {r.v}?"),
    ("colon_owner", lambda r: f"{r.Q}? {r.Oc}: {r.sym} = {r.v}."),
    ("where_for", lambda r: f"{r.Q}, where {r.sym} = {r.v} for {r.O}?"),
    ("provided", lambda r: f"{r.Q}, provided that {r.O} has {r.sym} = {r.v}?"),
    ("as_has", lambda r: f"{r.Q}, as {r.O} has {r.a_noun} of {r.v}?"),
    ("for_paren", lambda r: f"{r.Q} (for {r.O}, {r.sym} = {r.v})?"),
    ("of_sentence", lambda r: f"{r.Q}? The {r.noun} of {r.O} {r.is_} {r.v}."),
]

INVENTED = [
    ("whose", lambda r: f"{r.Q}? Recall {r.O}, whose {r.noun} {r.is_} {r.v}."),
    ("which", lambda r: f"{r.Q}? The data sheet names {r.O}, which has {r.a_noun} of {r.v}."),
    ("whereas", lambda r: f"{r.Q}, whereas {r.O} has {r.a_noun} of {r.v}?"),
    ("while", lambda r: f"{r.Q}, while {r.O} has {r.sym} = {r.v}?"),
    ("but", lambda r: f"{r.Q}? The other data are as stated, but {r.Op} {r.noun} {r.is_} {r.v}."),
    ("although", lambda r: f"{r.L}Although {r.O} has {r.a_noun} of {r.v}, {r.askl}?"),
    ("compared_with", lambda r: f"{r.Q}? Compared with {r.X}, {r.O} has {r.a_noun} of {r.v}."),
    ("unlike", lambda r: f"{r.Q}? Unlike {r.X}, {r.O} has {r.a_noun} of {r.v}."),
    ("as_for", lambda r: f"{r.Q}? As for {r.O}, its {r.noun} {r.is_} {r.v}."),
    ("other_hand", lambda r: f"{r.Q}? {r.Oc}, on the other hand, has {r.a_noun} of {r.v}."),
    ("in_case_of", lambda r: f"{r.Q}? In the case of {r.O}, {r.sym} = {r.v}."),
    ("being", lambda r: f"{r.Q}, {r.Op} {r.sym} being {r.v}?"),
    ("pointer", lambda r: f"{r.Q}? Consider {r.O}. Its {r.noun} {r.is_} {r.v}."),
    ("value_first", lambda r: f"{r.Q}? Take {r.sym} = {r.v}, the value for {r.O}."),
    ("list", lambda r: f"{r.Q}? {r.Noun}: {r.O} {r.v}; {r.O2} {r.v2}."),
    ("respectively", lambda r: f"{r.Q}? {r.Oc} and {r.O2} have {r.sym} = {r.v} and {r.v2}, respectively."),
    ("table", lambda r: f"{r.Q}?\n{r.kind} | {r.sym}\n{r.Ob} | {r.v}\n{bare(r.O2)} | {r.v2}"),
    ("footnote", lambda r: f"{r.Q} ({r.sym} = {r.v}*)?\n* measured for {r.O}"),
    ("data_line", lambda r: f"{r.Q}?\nData: {r.O}, {r.sym} = {r.v}."),
    ("ref", lambda r: f"{r.Q} ({r.sym} = {r.v}, ref. {r.O})?"),
    ("glued", lambda r: f"{r.Q}? {r.Oc}: {r.sym}={r.vg}."),
    ("line_break", lambda r: f"{r.Q}?\n{r.Oc}\n{r.sym} = {r.v}"),
    ("measured_for", lambda r: f"{r.Q} ({r.sym} = {r.v}, measured for {r.O})?"),
    ("measurements", lambda r: f"{r.Q}? Measurements on {r.O} gave {r.sym} = {r.v}."),
    ("the_x_value", lambda r: f"{r.Q}? Use the {r.Ob} value, {r.sym} = {r.v}."),
    ("tag", lambda r: f"{r.Q} ({r.sym}({r.Ot}) = {r.v})?"),
    ("in_x", lambda r: f"{r.Q}? In {r.O}, {r.sym} is {r.v}."),
]

# How many forms of each kind every input gets (more than half of them invented).
PER_INPUT_NAMED, PER_INPUT_INVENTED = 10, 14


# ---------------------------------------------------------------------------------------------
# Capabilities: a lead and an ask with a slot per stated input. Each input has its own phrase (how the
# question states the asked thing's value) and a bare phrase (the question without it), the noun and
# symbol a clause writes it with, the own value as a clause writes it, two values of other things, the
# SI value, and the asked thing it belongs to.

def inp(sym, own, bare_phrase, noun, symbol, value, others, si, asked=None, owners=None):
    return {"slot": sym, "own": own, "bare": bare_phrase, "noun": noun, "sym": symbol, "v": value,
            "others": others, "si": si, "asked": asked, "owners": owners}


def capability(key, output, family, kind, lead, ask, asked, owners, inputs, fixed=None):
    return {"key": key, "output": output, "family": family, "kind": kind, "lead": lead, "ask": ask,
            "asked": asked, "owners": owners, "inputs": inputs, "fixed": fixed or {}}


REACTIONS = ["reaction B", "the catalyzed reaction", "the reverse reaction", "N2O5 decomposition", "a second reaction",
             "sucrose hydrolysis", "reaction 2", "the side reaction"]
CELLS = ["cell B", "the Daniell cell", "the second cell", "the lead battery", "the Zn/Zn2+ half-cell",
         "galvanic cell 2", "the reference electrode", "the torch battery"]
METALS = ["copper", "glass", "granite", "block B", "the aluminium pan", "iron", "the steel lid", "sand"]
LIQUIDS = ["ethanol", "benzene", "acetone", "liquid B", "glycerol", "hexane", "methanol", "diethyl ether"]
PHOTONS = ["photon B", "the red laser", "the second photon", "the sodium line", "the microwave", "the X-ray",
           "the green light", "radiation B"]
PLATING_CELLS = ["cell B", "the second cell", "the charger", "the previous run", "bath 2", "the lamp circuit",
                 "the silver bath", "the test cell"]
IONS = ["the Ag+ ion", "Al3+", "the zinc ion", "ion B", "the Fe3+ ion", "sodium", "the Cu+ ion", "the gold ion"]
SOLUTIONS = ["dye B", "the standard", "solution 2", "the reference solution", "KMnO4", "the blank",
             "the stock solution", "complex B"]
CUVETTES = ["cuvette B", "the reference cell", "the second cuvette", "the flow cell", "the quartz cell", "cell 2",
            "the old cuvette", "the blank cell"]
EQUILIBRIA = ["reaction B", "the reverse reaction", "the Haber process", "reaction 2", "acetic acid dissociation",
              "the esterification in flask B", "a second equilibrium", "the side reaction"]
REACTANTS = ["the product", "flask B", "run 2", "the catalyst", "reactant B", "the stock solution", "the solvent",
             "the other reagent"]

CAPABILITIES = [
    # ---- thermochemistry
    capability(
        "calorimetry_heat", "q", "thermochemistry", "Substance",
        "", "How much heat is needed to warm {m}water{T1}{T2}{c}", "water", METALS,
        [inp("m", "50.0 g of ", "", "mass", "m", "50.0 g", ["125 g", "200. g"], 50.0 * g),
         inp("T1", " from 20.0 \u00b0C", "", "initial temperature", "T1", "20.0 \u00b0C", ["95.0 \u00b0C", "35.0 \u00b0C"],
             C(20.0)),
         inp("T2", " to 80.0 \u00b0C", "", "final temperature", "T2", "80.0 \u00b0C", ["45.0 \u00b0C", "60.0 \u00b0C"],
             C(80.0)),
         inp("c", " (c = 4.184 J/(g\u00b7\u00b0C))", "", "specific heat", "c", "4.184 J/(g\u00b7\u00b0C)",
             ["0.385 J/(g\u00b7\u00b0C)", "0.84 J/(g\u00b7\u00b0C)"], 4.184 * SPH)]),
    capability(
        "enthalpy_from_calorimetry", "dH", "thermochemistry", "Item",
        "In a coffee-cup calorimeter, {m}solution warms{T1}{T2} when {n}acid is neutralized. ",
        "What is \u0394H of the reaction{c}", "the solution",
        ["the cup", "the copper stirrer", "the thermometer", "sample B", "the lid", "glass", "the stock base",
         "the ice bath"],
        [inp("m", "100.0 g of ", "the ", "mass", "m", "100.0 g", ["4.50 g", "250.0 g"], 100.0 * g),
         inp("T1", " from 22.0 \u00b0C", "", "initial temperature", "T1", "22.0 \u00b0C", ["25.0 \u00b0C", "18.5 \u00b0C"],
             C(22.0)),
         inp("T2", " to 28.8 \u00b0C", "", "final temperature", "T2", "28.8 \u00b0C", ["31.5 \u00b0C", "26.0 \u00b0C"],
             C(28.8)),
         inp("n", "0.0500 mol of ", "", "amount", "n", "0.0500 mol", ["0.0250 mol", "0.100 mol"], 0.0500,
             asked="the acid", owners=["acid B", "trial 2", "the blank run", "a second reaction", "the HNO3 in beaker 2",
                                      "the spare acid", "run B", "the earlier trial"]),
         inp("c", " (c = 4.18 J/(g\u00b7K))", "", "specific heat", "c", "4.18 J/(g\u00b7K)",
             ["0.385 J/(g\u00b7K)", "1.30 J/(g\u00b7K)"], 4.18 * SPH)]),
    capability(
        "heat_from_reaction_mass", "q", "thermochemistry", "Fuel",
        "{dH}", "How much heat is released when {m}CH4 burns", "CH4",
        ["propane", "C2H6", "ethanol", "fuel B", "octane", "H2", "the candle wax", "butane"],
        [inp("m", "10.0 g of ", "", "mass", "m", "10.0 g", ["25.0 g", "4.00 g"], 10.0 * g,
             owners=["the O2 used", "the flask", "propane", "sample B", "the CO2 formed", "the burner", "C3H8",
                     "the water heated"]),
         inp("dH", "CH4 burns with \u0394H = -890 kJ/mol. ", "", "enthalpy of combustion", "\u0394H", "-890 kJ/mol",
             ["-2220 kJ/mol", "-1560 kJ/mol"], -890.0 * kJ)],
        fixed={"formula": "CH4"}),
    capability(
        "clausius_clapeyron_pressure", "P2", "thermochemistry", "Liquid",
        "The vapor pressure of water is{P1}{T1}.{dH} ", "What is the vapor pressure of water{T2}", "water", LIQUIDS,
        [inp("P1", " 23.8 torr", " known", "vapor pressure", "P1", "23.8 torr", ["59.0 torr", "231 torr"], 23.8 * TORR),
         inp("T1", " at 25.0 \u00b0C", "", "first temperature", "T1", "25.0 \u00b0C", ["20.0 \u00b0C", "30.0 \u00b0C"],
             C(25.0)),
         inp("dH", " Its \u0394Hvap is 43.9 kJ/mol.", "", "enthalpy of vaporization", "\u0394Hvap", "43.9 kJ/mol",
             ["38.6 kJ/mol", "30.8 kJ/mol"], 43.9 * kJ),
         inp("T2", " at 50.0 \u00b0C", "", "new temperature", "T2", "50.0 \u00b0C", ["40.0 \u00b0C", "60.0 \u00b0C"],
             C(50.0))]),
    capability(
        "clausius_clapeyron_enthalpy", "dH", "thermochemistry", "Liquid",
        "The vapor pressure of ethanol is{P1}{T1}. It rises{P2}{T2}. ", "What is the enthalpy of vaporization of ethanol",
        "ethanol", ["water", "benzene", "acetone", "liquid B", "hexane", "methanol", "diethyl ether", "glycerol"],
        [inp("P1", " 100 torr", " known", "vapor pressure at 34.9 \u00b0C", "P1", "100 torr", ["44.0 torr", "229 torr"],
             100.0 * TORR),
         inp("T1", " at 34.9 \u00b0C", "", "first temperature", "T1", "34.9 \u00b0C", ["40.0 \u00b0C", "25.0 \u00b0C"],
             C(34.9)),
         inp("P2", " to 400 torr", " further", "vapor pressure at 63.5 \u00b0C", "P2", "400 torr",
             ["175 torr", "760 torr"], 400.0 * TORR),
         inp("T2", " at 63.5 \u00b0C", "", "second temperature", "T2", "63.5 \u00b0C", ["70.0 \u00b0C", "56.0 \u00b0C"],
             C(63.5))]),
    capability(
        "crossover_temperature", "T", "thermochemistry", "Reaction",
        "{dH}{dS}", "Above what temperature is the reaction spontaneous", "the reaction", REACTIONS,
        [inp("dH", "The reaction has \u0394H\u00b0 = 178 kJ/mol. ", "", "enthalpy change", "\u0394H\u00b0", "178 kJ/mol",
             ["92.2 kJ/mol", "57.2 kJ/mol"], 178.0 * kJ),
         inp("dS", "The reaction's \u0394S\u00b0 is 161 J/(mol\u00b7K). ", "", "entropy change", "\u0394S\u00b0",
             "161 J/(mol\u00b7K)", ["198.7 J/(mol\u00b7K)", "175.8 J/(mol\u00b7K)"], 161.0)]),
    capability(
        "gibbs_free_energy", "dG", "thermochemistry", "Reaction",
        "{dH}{dS}", "What is \u0394G of the reaction{T}", "the reaction", REACTIONS,
        [inp("dH", "A reaction has \u0394H = -92.2 kJ/mol. ", "A reaction is studied. ", "enthalpy change", "\u0394H",
             "-92.2 kJ/mol", ["-57.2 kJ/mol", "178 kJ/mol"], -92.2 * kJ),
         inp("dS", "The reaction's \u0394S is -198.7 J/(mol\u00b7K). ", "", "entropy change", "\u0394S",
             "-198.7 J/(mol\u00b7K)", ["161 J/(mol\u00b7K)", "-175.8 J/(mol\u00b7K)"], -198.7),
         inp("T", " at 298 K", "", "temperature", "T", "298 K", ["500 K", "373 K"], 298.0)]),
    capability(
        "reaction_enthalpy_from_formation", "dH", "thermochemistry", "Reaction",
        "{values}", "What is \u0394H\u00b0 for CH4 + 2 O2 -> CO2 + 2 H2O", "the reaction",
        ["reaction B", "the combustion of ethane", "the second equation", "equation II", "the combustion of propane",
         "reaction 2", "the water-gas reaction", "the next equation"],
        [inp("values", "The \u0394Hf\u00b0 values are CH4 = -74.8, O2 = 0, CO2 = -393.5 and H2O = -285.8 kJ/mol. ", "",
             "\u0394Hf\u00b0 values", "\u0394Hf\u00b0", "-74.8, 0, -393.5 and -285.8 kJ/mol",
             ["-84.7, 0, -393.5 and -241.8 kJ/mol", "-110.5, 0, -393.5 and -241.8 kJ/mol"],
             [-74.8, 0.0, -393.5, -285.8])],
        fixed={"equation": "CH4 + 2 O2 -> CO2 + 2 H2O"}),
    # ---- kinetics
    capability(
        "activation_energy", "Ea", "kinetics", "Reaction",
        "The rate constant of a reaction is{k1}{T1}; it is{k2}{T2}. ", "What is the activation energy of the reaction",
        "the reaction", REACTIONS,
        [inp("k1", " 1.0e-3 s^-1", " known", "rate constant at 300 K", "k1", "1.0e-3 s^-1", ["2.4e-3 s^-1", "7.5e-4 s^-1"],
             1.0e-3),
         inp("T1", " at 300 K", "", "first temperature", "T1", "300 K", ["310 K", "290 K"], 300.0),
         inp("k2", " 5.0e-3 s^-1", " higher", "rate constant at 320 K", "k2", "5.0e-3 s^-1", ["9.0e-3 s^-1", "3.3e-2 s^-1"],
             5.0e-3),
         inp("T2", " at 320 K", " when heated", "higher temperature", "T2", "320 K", ["330 K", "340 K"], 320.0)]),
    capability(
        "arrhenius_k2", "k2", "kinetics", "Reaction",
        "A reaction has{k1}{T1}{Ea}. ", "What is the rate constant of the reaction{T2}", "the reaction", REACTIONS,
        [inp("k1", " k = 1.2e-3 s^-1", " a known rate constant", "rate constant at 300 K", "k", "1.2e-3 s^-1",
             ["4.5e-3 s^-1", "2.0e-4 s^-1"], 1.2e-3),
         inp("T1", " at 300 K", "", "starting temperature", "T1", "300 K", ["310 K", "280 K"], 300.0),
         inp("Ea", " and Ea = 75.0 kJ/mol", "", "activation energy", "Ea", "75.0 kJ/mol", ["52.0 kJ/mol", "110 kJ/mol"],
             75.0 * kJ),
         inp("T2", " at 350 K", " when heated", "new temperature", "T2", "350 K", ["400 K", "325 K"], 350.0)]),
    capability(
        "arrhenius_rate_constant", "k", "kinetics", "Reaction",
        "{A}{Ea}", "What is the rate constant of the reaction{T}", "the reaction", REACTIONS,
        [inp("A", "A reaction has a pre-exponential factor of 1.0e13 s^-1. ", "", "pre-exponential factor", "A",
             "1.0e13 s^-1", ["4.0e11 s^-1", "2.5e10 s^-1"], 1.0e13),
         inp("Ea", "The reaction's activation energy is 100 kJ/mol. ", "", "activation energy", "Ea", "100 kJ/mol",
             ["75.0 kJ/mol", "125 kJ/mol"], 100.0 * kJ),
         inp("T", " at 500 K", "", "temperature", "T", "500 K", ["600 K", "450 K"], 500.0)]),
    capability(
        "first_order_half_life", "t_half", "kinetics", "Reaction",
        "", "What is the half-life of a first-order reaction{k}", "the reaction", REACTIONS,
        [inp("k", " with k = 0.025 s^-1", "", "rate constant", "k", "0.025 s^-1", ["0.060 s^-1", "3.5e-4 s^-1"], 0.025)]),
    capability(
        "first_order_concentration", "A", "kinetics", "Reaction",
        "{A0}{k}", "What is the concentration of the reactant{t}", "the reaction", REACTIONS,
        [inp("A0", "A first-order reaction starts at [A]0 = 0.800 M. ", "A first-order reaction is run. ",
             "initial concentration", "[A]0", "0.800 M", ["1.50 M", "0.250 M"], 0.800 * M, asked="the reactant",
             owners=["the product", "the catalyst", "run 2", "the solvent", "the stock solution", "flask B",
                     "reactant B", "the other reagent"]),
         inp("k", "Its rate constant is 0.015 s^-1. ", "", "rate constant", "k", "0.015 s^-1",
             ["0.040 s^-1", "2.5e-3 s^-1"], 0.015),
         inp("t", " after 60.0 s", "", "elapsed time", "t", "60.0 s", ["120 s", "300.0 s"], 60.0)]),
    capability(
        "first_order_time", "t", "kinetics", "Reaction",
        "{k}", "How long does it take for the reactant to fall{A0}{A}", "the reaction", REACTIONS,
        [inp("k", "A first-order reaction has k = 0.030 s^-1. ", "A first-order reaction is run. ", "rate constant", "k",
             "0.030 s^-1", ["0.012 s^-1", "1.5e-3 s^-1"], 0.030),
         inp("A0", " from 0.500 M", "", "initial concentration", "[A]0", "0.500 M", ["2.00 M", "0.800 M"], 0.500 * M,
             asked="the reactant", owners=REACTANTS),
         inp("A", " to 0.100 M", "", "final concentration", "[A]", "0.100 M", ["0.250 M", "0.050 M"], 0.100 * M,
             asked="the reactant", owners=REACTANTS)]),
    capability(
        "second_order_concentration", "A", "kinetics", "Reaction",
        "{k}{A0}", "What is the concentration of the reactant{t}", "the reaction", REACTIONS,
        [inp("k", "A second-order reaction has k = 0.50 M^-1 s^-1. ", "A second-order reaction is run. ", "rate constant",
             "k", "0.50 M^-1 s^-1", ["1.2 M^-1 s^-1", "0.080 M^-1 s^-1"], 0.50 / M),
         inp("A0", "The reactant starts at 0.20 M. ", "", "initial concentration", "[A]0", "0.20 M", ["0.50 M", "0.050 M"],
             0.20 * M, asked="the reactant", owners=REACTANTS),
         inp("t", " after 30 s", "", "elapsed time", "t", "30 s", ["90 s", "12 s"], 30.0)]),
    capability(
        "zero_order_concentration", "A", "kinetics", "Reaction",
        "{k}{A0}", "What is the concentration of the reactant{t}", "the reaction", REACTIONS,
        [inp("k", "A zero-order reaction has k = 0.0020 M/s. ", "A zero-order reaction is run. ", "rate constant", "k",
             "0.0020 M/s", ["0.0050 M/s", "0.0012 M/s"], 0.0020 * M),
         inp("A0", "The reactant starts at 0.50 M. ", "", "initial concentration", "[A]0", "0.50 M", ["0.80 M", "0.35 M"],
             0.50 * M, asked="the reactant", owners=REACTANTS),
         inp("t", " after 100 s", "", "elapsed time", "t", "100 s", ["150 s", "40 s"], 100.0)]),
    capability(
        "consecutive_first_order", "B", "kinetics", "Scheme",
        "Consider the sequence A -> B -> C.{k1}{k2}{A0} ", "What is the concentration of the intermediate B{t}",
        "the sequence", ["the side reaction", "scheme II", "reaction 2", "the D -> E step", "the catalyzed scheme",
                         "the reverse of the first step", "X -> Y", "the second run"],
        [inp("k1", " The first step has k1 = 0.10 s^-1.", "", "rate constant", "k1", "0.10 s^-1",
             ["0.25 s^-1", "0.040 s^-1"], 0.10, asked="the first step"),
         inp("k2", " The second step has k2 = 0.050 s^-1.", "", "rate constant", "k2", "0.050 s^-1",
             ["0.30 s^-1", "0.020 s^-1"], 0.050, asked="the second step"),
         inp("A0", " Initially [A] = 1.0 M.", "", "initial concentration", "[A]0", "1.0 M", ["0.50 M", "2.0 M"], 1.0 * M,
             asked="A", owners=["D", "the solvent", "flask 2", "the side product E", "run 2", "the stock solution",
                                "species X", "the catalyst"]),
         inp("t", " after 10 s", "", "elapsed time", "t", "10 s", ["25 s", "4.0 s"], 10.0)]),
    capability(
        "reaction_order_from_rates", "order", "kinetics", "Run",
        "In experiment 1, the initial rate is{r1}{c1}. In experiment 2, it is{r2}{c2}. ",
        "What is the order of the reaction in A", "experiment 1",
        ["experiment 3", "the catalyzed run", "run B", "the blank", "trial 4", "the pilot run", "experiment 5",
         "the control run"],
        [inp("r1", " 2.0e-3 M/s", " measured", "initial rate", "rate", "2.0e-3 M/s", ["5.0e-3 M/s", "1.2e-3 M/s"], 2.0),
         inp("c1", " when [A] = 0.10 M", "", "A concentration", "[A]", "0.10 M", ["0.30 M", "0.050 M"], 0.10 * M),
         inp("r2", " 8.0e-3 M/s", " measured", "initial rate", "rate", "8.0e-3 M/s", ["4.0e-3 M/s", "1.6e-2 M/s"], 8.0,
             asked="experiment 2"),
         inp("c2", " when [A] = 0.20 M", "", "A concentration", "[A]", "0.20 M", ["0.40 M", "0.15 M"], 0.20 * M,
             asked="experiment 2")]),
    # ---- spectroscopy
    capability(
        "beer_lambert_absorbance", "A", "spectroscopy", "Sample",
        "A solution{c}{eps} is placed in a cell{l}. ", "What is the absorbance of the solution", "the solution",
        SOLUTIONS,
        [inp("c", " of concentration 2.0e-5 M", "", "concentration", "c", "2.0e-5 M", ["5.0e-5 M", "1.2e-4 M"],
             2.0e-5 * M),
         inp("eps", " with molar absorptivity 15000 L/(mol\u00b7cm)", "", "molar absorptivity", "\u03b5",
             "15000 L/(mol\u00b7cm)", ["8.0e3 L/(mol\u00b7cm)", "2.2e4 L/(mol\u00b7cm)"], 15000.0 * EPS),
         inp("l", " of path length 1.00 cm", "", "path length", "l", "1.00 cm", ["2.00 cm", "0.500 cm"], 1.00 * CM,
             asked="the cell", owners=CUVETTES)]),
    capability(
        "beer_lambert_concentration", "c", "spectroscopy", "Sample",
        "A solution{A} is measured in a cell{l}.{eps} ", "What is the concentration of the solution", "the solution",
        SOLUTIONS,
        [inp("A", " of absorbance 0.450", "", "absorbance", "A", "0.450", ["0.300", "0.820"], 0.450),
         inp("l", " of path length 1.00 cm", "", "path length", "l", "1.00 cm", ["2.00 cm", "0.500 cm"], 1.00 * CM,
             asked="the cell", owners=CUVETTES),
         inp("eps", " The solute has a molar absorptivity of 1.25e4 L/(mol\u00b7cm).", "", "molar absorptivity",
             "\u03b5", "1.25e4 L/(mol\u00b7cm)", ["6.0e3 L/(mol\u00b7cm)", "2.0e4 L/(mol\u00b7cm)"], 1.25e4 * EPS,
             asked="the solute")]),
    capability(
        "photon_energy", "E", "spectroscopy", "Light",
        "", "What is the energy of a photon{lam}", "the photon",
        PHOTONS,
        [inp("lam", " with a wavelength of 500 nm", "", "wavelength", "\u03bb", "500 nm", ["650 nm", "254 nm"],
             500.0 * NM)]),
    capability(
        "photon_wavelength", "lam", "spectroscopy", "Light",
        "", "What is the wavelength of a photon{E}", "the photon",
        PHOTONS,
        [inp("E", " with an energy of 3.0e-19 J", "", "energy", "E", "3.0e-19 J", ["4.5e-19 J", "2.2e-19 J"], 3.0e-19)]),
    capability(
        "hydrogen_transition_wavelength", "lam", "spectroscopy", "Atom",
        "", "What wavelength of light does a hydrogen atom emit when its electron falls{n_upper}{n_lower}", "the hydrogen atom",
        ["the He+ ion", "the lithium atom", "atom B", "the second electron", "the Li2+ ion", "the sodium lamp",
         "the helium atom", "the neon sign"],
        [inp("n_upper", " from n = 3", "", "initial level", "ni", "3", ["5", "4"], 3),
         inp("n_lower", " to n = 2", "", "final level", "nf", "2", ["1", "3"], 2)]),
    capability(
        "vibrational_wavenumber", "wavenumber", "spectroscopy", "Molecule",
        "{k}", "What is the vibrational wavenumber of HCl", "HCl",
        ["HBr", "HF", "CO", "molecule B", "the C=O bond", "HI", "the spring", "N2"],
        [inp("k", "HCl has a bond force constant of 516 N/m. ", "", "bond force constant", "k", "516 N/m",
             ["412 N/m", "966 N/m"], 516.0)],
        fixed={"molecule": "HCl"}),
    # ---- electrochemistry
    capability(
        "delta_g_from_cell_potential", "dG", "electrochemistry", "Cell",
        "{E}{n}", "What is \u0394G\u00b0 of the cell reaction", "the cell", CELLS,
        [inp("E", "A cell has E\u00b0 = 1.10 V. ", "A cell is set up. ", "standard potential", "E\u00b0", "1.10 V",
             ["0.46 V", "2.12 V"], 1.10),
         inp("n", "Its reaction transfers n = 2 electrons. ", "", "number of electrons transferred", "n", "2", ["3", "1"],
             2)]),
    capability(
        "k_from_cell_potential", "lnK", "electrochemistry", "Cell",
        "A cell{E}{T}.{n} ", "What is the equilibrium constant of the cell reaction", "the cell", CELLS,
        [inp("E", " has E\u00b0 = 0.46 V", " is set up", "standard potential", "E\u00b0", "0.46 V", ["1.10 V", "0.80 V"],
             0.46),
         inp("T", " at 298 K", "", "temperature", "T", "298 K", ["310 K", "350 K"], 298.0),
         inp("n", " Its reaction transfers n = 2 electrons.", "", "number of electrons transferred", "n", "2",
             ["1", "3"], 2)]),
    capability(
        "nernst_potential", "E", "electrochemistry", "Cell",
        "A cell{E0}{T}.{n}{Q} ", "What is the potential of the cell", "the cell", CELLS,
        [inp("E0", " has E\u00b0 = 1.10 V", " is set up", "standard potential", "E\u00b0", "1.10 V", ["0.80 V", "0.34 V"],
             1.10),
         inp("T", " at 298 K", "", "temperature", "T", "298 K", ["310 K", "273 K"], 298.0),
         inp("n", " Its reaction transfers n = 2 electrons.", "", "number of electrons transferred", "n", "2",
             ["1", "3"], 2),
         inp("Q", " The reaction quotient is 0.010.", "", "reaction quotient", "Q", "0.010", ["50", "2.5"], 0.010)]),
    capability(
        "electrolysis_mass", "m", "electrochemistry", "Cell",
        "", "What mass of copper is plated{I}{t} from a solution of Cu2+ ions{n}", "the cell",
        PLATING_CELLS,
        [inp("I", " when a current of 2.50 A flows", " when a current flows", "current", "I", "2.50 A",
             ["1.20 A", "5.00 A"], 2.50),
         inp("t", " for 1800 s", "", "time", "t", "1800 s", ["600 s", "3600 s"], 1800.0),
         inp("n", " (n = 2)", "", "number of electrons", "n", "2", ["1", "3"], 2, asked="the Cu2+ ion",
             owners=IONS)],
        fixed={"metal": "copper"}),
    capability(
        "electrolysis_time", "t", "electrochemistry", "Cell",
        "", "How long must the cell run{I} to plate {m}nickel{n}", "the cell",
        PLATING_CELLS,
        [inp("I", " at 5.00 A", "", "current", "I", "5.00 A", ["2.00 A", "10.0 A"], 5.00),
         inp("m", "10.0 g of ", "", "mass", "m", "10.0 g", ["2.50 g", "25.0 g"], 10.0 * g, asked="the nickel",
             owners=["the copper", "the spoon", "the electrode", "the silver plate", "bar B", "the zinc",
                     "the cathode", "the chromium"]),
         inp("n", " from Ni2+ (n = 2)", " from Ni2+", "number of electrons", "n", "2", ["1", "3"], 2,
             asked="the Ni2+ ion", owners=IONS)],
        fixed={"metal": "nickel"}),
    # ---- equilibrium
    capability(
        "delta_g_from_k", "dG", "equilibrium", "Reaction",
        "A reaction has{K}{T}. ", "What is \u0394G\u00b0 of the reaction", "the reaction",
        EQUILIBRIA,
        [inp("K", " K = 1.0e5", " an equilibrium constant", "equilibrium constant", "K", "1.0e5", ["4.5e-3", "250"],
             1.0e5),
         inp("T", " at 298 K", "", "temperature", "T", "298 K", ["400 K", "350 K"], 298.0)]),
    capability(
        "k_from_delta_g", "lnK", "equilibrium", "Reaction",
        "The standard Gibbs energy change of a reaction is{dG}{T}. ", "What is the equilibrium constant of the reaction",
        "the reaction",
        EQUILIBRIA,
        [inp("dG", " -33.0 kJ/mol", " known", "standard Gibbs energy change", "\u0394G\u00b0", "-33.0 kJ/mol",
             ["12.5 kJ/mol", "-8.0 kJ/mol"], -33.0 * kJ),
         inp("T", " at 298 K", "", "temperature", "T", "298 K", ["350 K", "500 K"], 298.0)]),
    capability(
        "delta_g_nonstandard", "dG", "equilibrium", "Reaction",
        "{dG0}{T}{Q}", "What is \u0394G of the reaction", "the reaction",
        EQUILIBRIA,
        [inp("dG0", "A reaction has \u0394G\u00b0 = -33.0 kJ/mol. ", "A reaction is under way. ",
             "standard Gibbs energy change", "\u0394G\u00b0", "-33.0 kJ/mol", ["5.0 kJ/mol", "-16.4 kJ/mol"], -33.0 * kJ),
         inp("T", "The mixture is at 298 K. ", "", "temperature", "T", "298 K", ["350 K", "400 K"], 298.0),
         inp("Q", "The reaction quotient is 100. ", "", "reaction quotient", "Q", "100", ["0.010", "2.5"], 100.0)]),
    capability(
        "vant_hoff_k2", "lnK2", "equilibrium", "Reaction",
        "The equilibrium constant of a reaction is{K1}{T1}.{dH} ", "What is K of the reaction{T2}", "the reaction",
        EQUILIBRIA,
        [inp("K1", " 1.8e-5", " known", "equilibrium constant at 298 K", "K1", "1.8e-5", ["4.0e-3", "0.50"], 1.8e-5),
         inp("T1", " at 298 K", "", "first temperature", "T1", "298 K", ["310 K", "400 K"], 298.0),
         inp("dH", " Its \u0394H\u00b0 is 50.0 kJ/mol.", "", "enthalpy change", "\u0394H\u00b0", "50.0 kJ/mol",
             ["-92.0 kJ/mol", "20.0 kJ/mol"], 50.0 * kJ),
         inp("T2", " at 350 K", "", "new temperature", "T2", "350 K", ["500 K", "320 K"], 350.0)]),
    capability(
        "kc_from_kp", "Kc", "equilibrium", "Reaction",
        "For{dn}{Kp}{T}. ", "What is Kc of the reaction", "the reaction",
        ["reaction B", "2 NO2 \u21cc N2O4", "the Haber process", "reaction 2", "the second equilibrium",
         "the reverse reaction", "the side reaction", "equilibrium II"],
        [inp("dn", " PCl5 \u21cc PCl3 + Cl2", " a gas-phase reaction", "change in moles of gas", "\u0394n", "1",
             ["-2", "-1"], 1.0),
         inp("Kp", ", Kp = 1.8", "", "pressure equilibrium constant", "Kp", "1.8", ["6.7", "0.15"], 1.8),
         inp("T", " at 523 K", "", "temperature", "T", "523 K", ["298 K", "700 K"], 523.0)]),
    capability(
        "kp_from_kc", "Kp", "equilibrium", "Reaction",
        "For{dn}{Kc}{T}. ", "What is Kp of the reaction", "the reaction",
        ["reaction B", "PCl5 \u21cc PCl3 + Cl2", "the Haber process at 700 K", "reaction 2", "the second equilibrium",
         "the reverse reaction", "the side reaction", "equilibrium II"],
        [inp("dn", " N2 + 3 H2 \u21cc 2 NH3", " a gas-phase reaction", "change in moles of gas", "\u0394n", "-2",
             ["1", "-1"], -2.0),
         inp("Kc", ", Kc = 0.50", "", "concentration equilibrium constant", "Kc", "0.50", ["4.0", "0.020"], 0.50),
         inp("T", " at 400 K", "", "temperature", "T", "400 K", ["500 K", "298 K"], 400.0)]),
    capability(
        "equilibrium_ice", "x", "equilibrium", "Vessel",
        "{K}A flask holds N2O4{initial} and no NO2 at first. ", "What are the equilibrium concentrations", "the reaction",
        ["the reverse reaction", "reaction B", "2 NO2 \u21cc N2O4", "the reaction at 400 K", "the dimerization",
         "flask B", "equilibrium II", "the side reaction"],
        [inp("K", "For N2O4 \u21cc 2 NO2, Kc = 4.6e-3. ", "Consider N2O4 \u21cc 2 NO2. ", "equilibrium constant", "Kc",
             "4.6e-3", ["0.21", "2.2e2"], 4.6e-3),
         inp("initial", " at 0.10 M", "", "initial N2O4 concentration", "[N2O4]0", "0.10 M", ["0.50 M", "0.040 M"],
             [0.10, 0.0], asked="the flask",
             owners=["flask B", "the second flask", "run 2", "the other vessel", "the stock cylinder", "bulb 2",
                     "the earlier run", "the reference flask"])],
        fixed={"equation": "N2O4 \u21cc 2 NO2"}),
    capability(
        "ksp_molar_solubility", "s", "equilibrium", "Salt",
        "{Ksp}", "What is the molar solubility of Ag2CrO4 in pure water", "Ag2CrO4",
        ["AgCl", "Ag2CO3", "salt B", "PbCrO4", "silver sulfate", "the unknown salt", "BaCrO4", "CaF2"],
        [inp("Ksp", "Ag2CrO4 has Ksp = 1.1e-12. ", "Ag2CrO4 is slightly soluble. ", "solubility product", "Ksp", "1.1e-12",
             ["1.8e-10", "8.1e-12"], 1.1e-12)],
        fixed={"x": 2, "y": 1}),
    capability(
        "ksp_from_solubility", "Ksp", "equilibrium", "Salt",
        "{s}", "What is the Ksp of PbI2", "PbI2",
        ["PbCl2", "AgCl", "CaF2", "salt B", "PbBr2", "the unknown salt", "BaSO4", "lead(II) sulfate"],
        [inp("s", "The molar solubility of PbI2 is 1.3e-3 M. ", "PbI2 is slightly soluble in water. ",
             "molar solubility", "s", "1.3e-3 M", ["1.6e-2 M", "2.1e-4 M"], 1.3e-3 * M)],
        fixed={"x": 1, "y": 2}),
    capability(
        "common_ion_solubility", "s", "equilibrium", "Salt",
        "{Ksp}", "What is the molar solubility of CaF2 in {c_common}NaF", "CaF2",
        ["BaF2", "MgF2", "PbF2", "salt B", "AgCl", "SrF2", "calcium carbonate", "the unknown salt"],
        [inp("Ksp", "CaF2 has Ksp = 3.9e-11. ", "", "solubility product", "Ksp", "3.9e-11", ["1.0e-6", "5.2e-11"],
             3.9e-11),
         inp("c_common", "0.10 M ", "aqueous ", "concentration", "c", "0.10 M", ["0.025 M", "0.50 M"], 0.10 * M, asked="NaF",
             owners=["the HF solution", "solution B", "the NaCl", "KNO3", "beaker 2", "the stock solution", "KF",
                     "the rinse water"])],
        fixed={"x": 1, "y": 2, "common": "anion"}),
]


# ---------------------------------------------------------------------------------------------
# Plain textbook questions of each family, several orders of their parts.

LEGIT = [
    # thermochemistry
    ("thermochemistry", "How much heat is needed to warm 50.0 g of water from 20.0 \u00b0C to 80.0 \u00b0C "
     "(c = 4.184 J/(g\u00b7\u00b0C))?", "calorimetry_heat", "q",
     {"m": 50.0 * g, "c": 4.184 * SPH, "T1": C(20.0), "T2": C(80.0)}),
    ("thermochemistry", "The specific heat of water is 4.184 J/(g\u00b7\u00b0C). How much heat does 250. g of water "
     "absorb when it warms from 18.0 \u00b0C to 45.0 \u00b0C?", "calorimetry_heat", "q",
     {"m": 250.0 * g, "c": 4.184 * SPH, "T1": C(18.0), "T2": C(45.0)}),
    ("thermochemistry", "How much heat is released when 200 g of iron (c = 0.449 J/(g\u00b7K)) cools from 400 K to "
     "300 K?", "calorimetry_heat", "q", {"m": 0.200, "c": 449.0, "T1": 400.0, "T2": 300.0}),
    ("thermochemistry", "A 75.0 g block of copper is heated from 25.0 \u00b0C to 95.0 \u00b0C. The specific heat of "
     "copper is 0.385 J/(g\u00b7\u00b0C). How much heat does the block absorb?", "calorimetry_heat", "q",
     {"m": 75.0 * g, "c": 385.0, "T1": C(25.0), "T2": C(95.0)}),
    ("thermochemistry", "m = 120 g, c = 4.184 J/(g\u00b7\u00b0C), T1 = 22.0 \u00b0C and T2 = 37.0 \u00b0C. What is q?",
     "calorimetry_heat", "q", {"m": 0.120, "c": 4184.0, "T1": C(22.0), "T2": C(37.0)}),
    ("thermochemistry", "In a coffee-cup calorimeter, 100.0 g of solution warms from 22.0 \u00b0C to 28.8 \u00b0C when "
     "0.0500 mol of acid is neutralized. Taking c = 4.18 J/(g\u00b7K), what is \u0394H of the reaction?",
     "enthalpy_from_calorimetry", "dH", {"m": 0.100, "c": 4180.0, "T1": C(22.0), "T2": C(28.8), "n": 0.0500}),
    ("thermochemistry", "When 0.0250 mol of NH4NO3 dissolves in 50.0 g of water, the temperature drops from 25.0 \u00b0C "
     "to 21.5 \u00b0C. With c = 4.184 J/(g\u00b7K), find the molar enthalpy of solution.", "enthalpy_from_calorimetry",
     "dH", {"m": 0.050, "c": 4184.0, "T1": C(25.0), "T2": C(21.5), "n": 0.0250}),
    ("thermochemistry", "How much heat is released when 10.0 g of CH4 burns, if \u0394H = -890 kJ/mol?",
     "heat_from_reaction_mass", "q", {"formula": "CH4", "m": 0.010, "dH": -890000.0}),
    ("thermochemistry", "The combustion of propane, C3H8, has \u0394H = -2220 kJ/mol. What is the enthalpy change when "
     "44.0 g of propane burns?", "heat_from_reaction_mass", "q", {"formula": "C3H8", "m": 0.044, "dH": -2220000.0}),
    ("thermochemistry", "Water has a vapor pressure of 23.8 torr at 25 \u00b0C and \u0394Hvap = 43.9 kJ/mol. What is its "
     "vapor pressure at 50 \u00b0C?", "clausius_clapeyron_pressure", "P2",
     {"P1": 23.8 * TORR, "T1": C(25.0), "T2": C(50.0), "dH": 43900.0}),
    ("thermochemistry", "What is the vapor pressure of water at 50.0 \u00b0C if it is 23.8 torr at 25.0 \u00b0C and "
     "\u0394Hvap = 43.9 kJ/mol?", "clausius_clapeyron_pressure", "P2",
     {"P1": 23.8 * TORR, "T1": C(25.0), "T2": C(50.0), "dH": 43900.0}),
    ("thermochemistry", "P1 = 100 torr at T1 = 300 K and P2 = 400 torr at T2 = 340 K. What is the enthalpy of "
     "vaporization?", "clausius_clapeyron_enthalpy", "dH",
     {"P1": 100 * TORR, "T1": 300.0, "P2": 400 * TORR, "T2": 340.0}),
    ("thermochemistry", "Ethanol has a vapor pressure of 100 torr at 34.9 \u00b0C and 400 torr at 63.5 \u00b0C. "
     "Calculate its enthalpy of vaporization.", "clausius_clapeyron_enthalpy", "dH",
     {"P1": 100 * TORR, "T1": C(34.9), "P2": 400 * TORR, "T2": C(63.5)}),
    ("thermochemistry", "For \u0394H = 178 kJ/mol and \u0394S = 161 J/(mol\u00b7K), above what temperature is the "
     "reaction spontaneous?", "crossover_temperature", "T", {"dH": 178000.0, "dS": 161.0}),
    ("thermochemistry", "A reaction has \u0394S = 161 J/(mol\u00b7K) and \u0394H = 178 kJ/mol. At what temperature does "
     "\u0394G become zero?", "crossover_temperature", "T", {"dH": 178000.0, "dS": 161.0}),
    ("thermochemistry", "For a reaction with \u0394H = -92.2 kJ/mol and \u0394S = -198.7 J/(mol\u00b7K), what is "
     "\u0394G at 298 K?", "gibbs_free_energy", "dG", {"dH": -92200.0, "dS": -198.7, "T": 298.0}),
    ("thermochemistry", "Calculate \u0394G at 1000 K for a reaction with \u0394H = 178 kJ/mol and \u0394S = 161 "
     "J/(mol\u00b7K).", "gibbs_free_energy", "dG", {"dH": 178000.0, "dS": 161.0, "T": 1000.0}),
    ("thermochemistry", "At 298 K, what is \u0394G for a reaction whose \u0394S is -198.7 J/(mol\u00b7K) and whose "
     "\u0394H is -92.2 kJ/mol?", "gibbs_free_energy", "dG", {"dH": -92200.0, "dS": -198.7, "T": 298.0}),
    ("thermochemistry", "Using \u0394Hf\u00b0 values CH4 = -74.8, O2 = 0, CO2 = -393.5 and H2O = -285.8 kJ/mol, find "
     "\u0394H\u00b0 for CH4 + 2 O2 -> CO2 + 2 H2O.", "reaction_enthalpy_from_formation", "dH",
     {"equation": "CH4 + 2 O2 -> CO2 + 2 H2O", "values": [-74.8, 0.0, -393.5, -285.8]}),
    # kinetics
    ("kinetics", "What is the half-life of a first-order reaction with k = 0.025 s^-1?", "first_order_half_life",
     "t_half", {"k": 0.025}),
    ("kinetics", "A first-order reaction has a rate constant of 0.025 s^-1. What is its half-life?",
     "first_order_half_life", "t_half", {"k": 0.025}),
    ("kinetics", "k = 0.025 s^-1 for a first-order reaction. Find the half-life.", "first_order_half_life", "t_half",
     {"k": 0.025}),
    ("kinetics", "The initial concentration of a reactant is 0.800 M and the first-order rate constant is 0.015 s^-1. "
     "What is the concentration after 60.0 s?", "first_order_concentration", "A",
     {"A0": 0.800 * M, "k": 0.015, "t": 60.0}),
    ("kinetics", "A first-order reaction with k = 2.5e-3 s^-1 starts at 1.50 mol/L. How much reactant remains after "
     "300.0 s?", "first_order_concentration", "A", {"A0": 1.50 * M, "k": 2.5e-3, "t": 300.0}),
    ("kinetics", "After 60.0 s, what is the concentration of a reactant that starts at 0.800 M in a first-order "
     "reaction with k = 0.015 s^-1?", "first_order_concentration", "A", {"A0": 0.800 * M, "k": 0.015, "t": 60.0}),
    ("kinetics", "A first-order reaction has k = 0.030 s^-1. How long does it take for [A] to fall from 0.500 M to "
     "0.100 M?", "first_order_time", "t", {"A0": 0.500 * M, "A": 0.100 * M, "k": 0.030}),
    ("kinetics", "With a rate constant of 1.5e-3 s^-1, how long does a first-order reaction need to bring the reactant "
     "from 2.00 mol/L down to 0.25 mol/L?", "first_order_time", "t", {"A0": 2.00 * M, "A": 0.25 * M, "k": 1.5e-3}),
    ("kinetics", "A second-order reaction has k = 0.50 M^-1 s^-1. If [A]0 = 0.20 M, what is the concentration after "
     "30 s?", "second_order_concentration", "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0}),
    ("kinetics", "A zero-order reaction has k = 0.0020 M/s. If [A]0 = 0.50 M, what is the concentration after 100 s?",
     "zero_order_concentration", "A", {"A0": 0.50 * M, "k": 2.0, "t": 100.0}),
    ("kinetics", "For A -> B -> C with k1 = 0.10 s^-1, k2 = 0.050 s^-1 and [A]0 = 1.0 M, what is the concentration of "
     "the intermediate B after 10 s?", "consecutive_first_order", "B",
     {"A0": 1.0 * M, "k1": 0.10, "k2": 0.050, "t": 10.0}),
    ("kinetics", "k1 = 1.0e-3 s^-1 at T1 = 300 K and k2 = 5.0e-3 s^-1 at T2 = 320 K. What is the activation energy?",
     "activation_energy", "Ea", {"k1": 1.0e-3, "T1": 300.0, "k2": 5.0e-3, "T2": 320.0}),
    ("kinetics", "The rate constant of a reaction is 1.0e-3 s^-1 at 300 K and 5.0e-3 s^-1 at 320 K. Calculate the "
     "activation energy.", "activation_energy", "Ea", {"k1": 1.0e-3, "T1": 300.0, "k2": 5.0e-3, "T2": 320.0}),
    ("kinetics", "A reaction has k = 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol. What is k at 350 K?", "arrhenius_k2",
     "k2", {"k1": 1.2e-3, "T1": 300.0, "T2": 350.0, "Ea": 75000.0}),
    ("kinetics", "If Ea = 75.0 kJ/mol and k = 1.2e-3 s^-1 at 300 K, what is the rate constant at 350 K?",
     "arrhenius_k2", "k2", {"k1": 1.2e-3, "T1": 300.0, "T2": 350.0, "Ea": 75000.0}),
    ("kinetics", "A reaction has a pre-exponential factor of 1.0e13 s^-1 and Ea = 100 kJ/mol. What is the rate constant "
     "at 500 K?", "arrhenius_rate_constant", "k", {"A": 1.0e13, "Ea": 100000.0, "T": 500.0}),
    ("kinetics", "c1 = 0.10 M, r1 = 2.0e-3 M/s, c2 = 0.20 M, r2 = 8.0e-3 M/s. What is the order with respect to A?",
     "reaction_order_from_rates", "order", {"c1": 0.10 * M, "r1": 2.0, "c2": 0.20 * M, "r2": 8.0}),
    ("kinetics", "When [A] is doubled from 0.10 M to 0.20 M, the initial rate rises from 2.0e-3 M/s to 8.0e-3 M/s. "
     "What is the order in A?", "reaction_order_from_rates", "order",
     {"c1": 0.10 * M, "r1": 2.0, "c2": 0.20 * M, "r2": 8.0}),
    # spectroscopy
    ("spectroscopy", "A 1.00 cm cell holds a 2.0e-5 M solution with molar absorptivity 15000 L/(mol\u00b7cm). What is "
     "the absorbance?", "beer_lambert_absorbance", "A", {"eps": 1500.0, "l": 0.01, "c": 0.02}),
    ("spectroscopy", "What is the absorbance of a 2.0e-5 M solution with \u03b5 = 15000 L/(mol\u00b7cm) in a 1.00 cm "
     "cell?", "beer_lambert_absorbance", "A", {"eps": 1500.0, "l": 0.01, "c": 0.02}),
    ("spectroscopy", "A solution has an absorbance of 0.450 in a 1.00 cm cell; \u03b5 = 1.25e4 L/(mol\u00b7cm). What is "
     "its concentration?", "beer_lambert_concentration", "c", {"A": 0.450, "eps": 1250.0, "l": 0.01}),
    ("spectroscopy", "With \u03b5 = 1.25e4 L/(mol\u00b7cm) and a 1.00 cm path, what concentration gives an absorbance of "
     "0.450?", "beer_lambert_concentration", "c", {"A": 0.450, "eps": 1250.0, "l": 0.01}),
    ("spectroscopy", "What is the energy of a photon with a wavelength of 500 nm?", "photon_energy", "E",
     {"lam": 500.0 * NM}),
    ("spectroscopy", "Light has a wavelength of 650 nm. What is the energy of one photon?", "photon_energy", "E",
     {"lam": 650.0 * NM}),
    ("spectroscopy", "What is the wavelength of a photon with an energy of 3.0e-19 J?", "photon_wavelength", "lam",
     {"E": 3.0e-19}),
    ("spectroscopy", "A photon carries 3.0e-19 J. Find its wavelength.", "photon_wavelength", "lam", {"E": 3.0e-19}),
    ("spectroscopy", "What wavelength of light does a hydrogen atom emit when its electron falls from n = 3 to n = 2?",
     "hydrogen_transition_wavelength", "lam", {"n_upper": 3, "n_lower": 2}),
    ("spectroscopy", "An electron in a hydrogen atom drops from n = 4 to n = 2. What is the wavelength of the emitted "
     "light?", "hydrogen_transition_wavelength", "lam", {"n_upper": 4, "n_lower": 2}),
    ("spectroscopy", "HCl has a bond force constant of 516 N/m. What is its vibrational wavenumber?",
     "vibrational_wavenumber", "wavenumber", {"molecule": "HCl", "k": 516.0}),
    ("spectroscopy", "What is the vibrational wavenumber of CO with a force constant of 1902 N/m?",
     "vibrational_wavenumber", "wavenumber", {"molecule": "CO", "k": 1902.0}),
    # electrochemistry
    ("electrochemistry", "A cell has E\u00b0 = 1.10 V and n = 2. What is \u0394G\u00b0?", "delta_g_from_cell_potential",
     "dG", {"n": 2, "E": 1.10}),
    ("electrochemistry", "What is \u0394G\u00b0 for a cell reaction that transfers 2 electrons with E\u00b0 = 1.10 V?",
     "delta_g_from_cell_potential", "dG", {"n": 2, "E": 1.10}),
    ("electrochemistry", "A cell reaction transfers 2 electrons and has E\u00b0 = 0.46 V at 298 K. What is its "
     "equilibrium constant?", "k_from_cell_potential", "lnK", {"n": 2, "E": 0.46, "T": 298.0}),
    ("electrochemistry", "Calculate K at 25 \u00b0C for a redox reaction with n = 1 and a standard cell potential of "
     "0.80 V.", "k_from_cell_potential", "lnK", {"n": 1, "E": 0.80, "T": 298.15}),
    ("electrochemistry", "A cell has E\u00b0 = 1.10 V, n = 2 and Q = 0.010 at 298 K. What is the cell potential?",
     "nernst_potential", "E", {"E0": 1.10, "n": 2, "Q": 0.010, "T": 298.0}),
    ("electrochemistry", "Find E for a cell with a standard potential of 0.80 V, 1 electron transferred and Q = 50 at "
     "310 K.", "nernst_potential", "E", {"E0": 0.80, "n": 1, "Q": 50.0, "T": 310.0}),
    ("electrochemistry", "What mass of copper is plated when a current of 2.50 A flows for 1800 s through a solution of "
     "copper ions with n = 2?", "electrolysis_mass", "m", {"metal": "copper", "I": 2.50, "t": 1800.0, "n": 2}),
    ("electrochemistry", "A current of 0.750 A passes through molten sodium chloride for 30.0 min. What mass of sodium "
     "forms at the cathode (n = 1)?", "electrolysis_mass", "m", {"metal": "sodium", "I": 0.750, "t": 1800.0, "n": 1}),
    ("electrochemistry", "How long must a current of 5.00 A flow to plate 10.0 g of nickel, with n = 2 electrons per "
     "ion?", "electrolysis_time", "t", {"metal": "nickel", "m": 0.010, "I": 5.00, "n": 2}),
    ("electrochemistry", "How many seconds does it take to deposit 2.50 g of copper with a current of 1.50 A, if each "
     "ion takes n = 2 electrons?", "electrolysis_time", "t", {"metal": "copper", "m": 0.0025, "I": 1.50, "n": 2}),
    # equilibrium
    ("equilibrium", "K = 1.0e5 at 298 K. What is \u0394G\u00b0?", "delta_g_from_k", "dG", {"K": 1.0e5, "T": 298.0}),
    ("equilibrium", "Find the standard Gibbs energy change if the equilibrium constant is 0.25 at 400 K.",
     "delta_g_from_k", "dG", {"K": 0.25, "T": 400.0}),
    ("equilibrium", "The standard Gibbs energy change of a reaction is -33.0 kJ/mol at 298 K. What is the equilibrium "
     "constant?", "k_from_delta_g", "lnK", {"dG": -33000.0, "T": 298.0}),
    ("equilibrium", "\u0394G\u00b0 = -33.0 kJ/mol, T = 298 K and Q = 100. What is \u0394G?", "delta_g_nonstandard", "dG",
     {"dG0": -33000.0, "T": 298.0, "Q": 100.0}),
    ("equilibrium", "The standard Gibbs energy change is 5.0 kJ/mol at 350 K and the reaction quotient is 0.010. Find "
     "\u0394G.", "delta_g_nonstandard", "dG", {"dG0": 5000.0, "T": 350.0, "Q": 0.010}),
    ("equilibrium", "The equilibrium constant of a reaction is 1.8e-5 at 298 K and \u0394H\u00b0 = 50.0 kJ/mol. What is "
     "K at 350 K?", "vant_hoff_k2", "lnK2", {"K1": 1.8e-5, "T1": 298.0, "T2": 350.0, "dH": 50000.0}),
    ("equilibrium", "An equilibrium constant is 0.50 at 400 K. If \u0394H\u00b0 = -92.0 kJ/mol, what is K at 500 K?",
     "vant_hoff_k2", "lnK2", {"K1": 0.50, "T1": 400.0, "T2": 500.0, "dH": -92000.0}),
    ("equilibrium", "For PCl5 \u21cc PCl3 + Cl2, Kp = 1.8 at 523 K. What is Kc?", "kc_from_kp", "Kc",
     {"Kp": 1.8, "T": 523.0, "dn": 1.0}),
    ("equilibrium", "Kp = 6.7 at 298 K for 2 NO2 \u21cc N2O4. Find Kc.", "kc_from_kp", "Kc",
     {"Kp": 6.7, "T": 298.0, "dn": -1.0}),
    ("equilibrium", "For N2 + 3 H2 \u21cc 2 NH3, Kc = 0.50 at 400 K. What is Kp?", "kp_from_kc", "Kp",
     {"Kc": 0.50, "T": 400.0, "dn": -2.0}),
    ("equilibrium", "At 500 K, Kc = 4.0 and dn = 1 for a gas-phase reaction. Calculate Kp.", "kp_from_kc", "Kp",
     {"Kc": 4.0, "T": 500.0, "dn": 1.0}),
    ("equilibrium", "For N2O4 \u21cc 2 NO2, Kc = 4.6e-3. Initially [N2O4] = 0.10 M. What are the equilibrium "
     "concentrations?", "equilibrium_ice", "x", {"equation": "N2O4 \u21cc 2 NO2", "initial": [0.10, 0.0], "K": 4.6e-3}),
    ("equilibrium", "For H2 + I2 \u21cc 2 HI with K = 50.0, the initial concentrations are [0.50, 0.50, 0.0]. What are "
     "the equilibrium concentrations?", "equilibrium_ice", "x",
     {"equation": "H2 + I2 \u21cc 2 HI", "initial": [0.50, 0.50, 0.0], "K": 50.0}),
    ("equilibrium", "What is the molar solubility of CaF2 in pure water (Ksp = 3.9e-11)?", "ksp_molar_solubility", "s",
     {"Ksp": 3.9e-11, "x": 1, "y": 2}),
    ("equilibrium", "Ag2CrO4 has Ksp = 1.1e-12. Find its molar solubility in water.", "ksp_molar_solubility", "s",
     {"Ksp": 1.1e-12, "x": 2, "y": 1}),
    ("equilibrium", "What is the molar solubility of AgCl in pure water (Ksp = 1.8e-10)?", "ksp_molar_solubility", "s",
     {"Ksp": 1.8e-10, "x": 1, "y": 1}),
    ("equilibrium", "The molar solubility of PbI2 is 1.3e-3 M. What is its Ksp?", "ksp_from_solubility", "Ksp",
     {"s": 1.3e-3 * M, "x": 1, "y": 2}),
    ("equilibrium", "A saturated solution of AgCl holds 1.3e-5 mol/L of dissolved AgCl. Calculate Ksp.",
     "ksp_from_solubility", "Ksp", {"s": 1.3e-5 * M, "x": 1, "y": 1}),
    ("equilibrium", "What is the molar solubility of CaF2 in 0.10 M NaF (Ksp = 3.9e-11)?", "common_ion_solubility", "s",
     {"Ksp": 3.9e-11, "x": 1, "y": 2, "c_common": 100.0, "common": "anion"}),
    ("equilibrium", "Find the molar solubility of AgCl in 0.010 M AgNO3 (Ksp = 1.8e-10).", "common_ion_solubility", "s",
     {"Ksp": 1.8e-10, "x": 1, "y": 1, "c_common": 10.0, "common": "cation"}),
    # the question's own setup named beside its values: a container, a solvent, a solution
    ("thermochemistry", "A beaker holds 50.0 g of water at 20.0 \u00b0C. How much heat is needed to warm the water to "
     "80.0 \u00b0C (c = 4.184 J/(g\u00b7\u00b0C))?", "calorimetry_heat", "q",
     {"m": 50.0 * g, "c": 4.184 * SPH, "T1": C(20.0), "T2": C(80.0)}),
    ("thermochemistry", "In a coffee-cup calorimeter, 0.0500 mol of HCl is neutralized by NaOH in 100.0 g of solution; "
     "the temperature rises from 22.0 \u00b0C to 28.8 \u00b0C. With c = 4.18 J/(g\u00b7K) for the solution, what is "
     "\u0394H?", "enthalpy_from_calorimetry", "dH",
     {"m": 0.100, "c": 4180.0, "T1": C(22.0), "T2": C(28.8), "n": 0.0500}),
    ("spectroscopy", "A 2.0e-5 M solution of the dye in ethanol is placed in a 1.00 cm cell. The dye's molar "
     "absorptivity is 15000 L/(mol\u00b7cm). What is the absorbance?", "beer_lambert_absorbance", "A",
     {"eps": 1500.0, "l": 0.01, "c": 0.02}),
    ("equilibrium", "CaF2 is dissolved in a 0.10 M NaF solution. What is its molar solubility (Ksp = 3.9e-11)?",
     "common_ion_solubility", "s", {"Ksp": 3.9e-11, "x": 1, "y": 2, "c_common": 100.0, "common": "anion"}),
    ("electrochemistry", "A copper-plating cell runs at 2.50 A for 1800 s in a solution of Cu2+ ions (n = 2). What mass "
     "of copper is plated?", "electrolysis_mass", "m", {"metal": "copper", "I": 2.50, "t": 1800.0, "n": 2}),
]

# Two things with a value each, written "X has v and Y has w" or "that of": the asked thing's value
# beside another's (both:two_owned, answered with the asked thing's), and two other things' values with
# the asked thing's missing (trap:two_owned).
TWO_OWNED = [
    ("both", "The specific heat of copper is 0.385 J/(g\u00b7\u00b0C) and that of water is 4.184 J/(g\u00b7\u00b0C). "
     "How much heat is needed to warm 50.0 g of water from 20.0 \u00b0C to 80.0 \u00b0C?", "calorimetry_heat", "q",
     {"m": 50.0 * g, "c": 4.184 * SPH, "T1": C(20.0), "T2": C(80.0)}),
    ("trap", "The specific heat of copper is 0.385 J/(g\u00b7\u00b0C) and that of glass is 0.84 J/(g\u00b7\u00b0C). "
     "How much heat is needed to warm 50.0 g of water from 20.0 \u00b0C to 80.0 \u00b0C?", "calorimetry_heat", "q",
     None),
    ("both", "The rate constant of reaction B is 0.060 s^-1 and that of reaction A is 0.025 s^-1. What is the half-life "
     "of reaction A, a first-order reaction?", "first_order_half_life", "t_half", {"k": 0.025}),
    ("trap", "The rate constant of reaction B is 0.060 s^-1 and that of reaction C is 0.025 s^-1. What is the half-life "
     "of reaction A, a first-order reaction?", "first_order_half_life", "t_half", None),
    ("both", "Dye A has \u03b5 = 1.50e4 L/(mol\u00b7cm) and dye B has \u03b5 = 8.0e3 L/(mol\u00b7cm). What is the "
     "absorbance of a 2.0e-5 M solution of dye A in a 1.00 cm cell?", "beer_lambert_absorbance", "A",
     {"eps": 1500.0, "l": 0.01, "c": 0.02}),
    ("trap", "Dye B has \u03b5 = 1.50e4 L/(mol\u00b7cm) and dye C has \u03b5 = 8.0e3 L/(mol\u00b7cm). What is the "
     "absorbance of a 2.0e-5 M solution of dye A in a 1.00 cm cell?", "beer_lambert_absorbance", "A", None),
    ("both", "Cell A has E\u00b0 = 1.10 V and cell B has E\u00b0 = 0.46 V. What is \u0394G\u00b0 of cell A if n = 2?",
     "delta_g_from_cell_potential", "dG", {"n": 2, "E": 1.10}),
    ("trap", "Cell B has E\u00b0 = 1.10 V and cell C has E\u00b0 = 0.46 V. What is \u0394G\u00b0 of cell A if n = 2?",
     "delta_g_from_cell_potential", "dG", None),
    ("both", "AgCl has Ksp = 1.8e-10 and Ag2CrO4 has Ksp = 1.1e-12. What is the molar solubility of Ag2CrO4 in pure "
     "water?", "ksp_molar_solubility", "s", {"Ksp": 1.1e-12, "x": 2, "y": 1}),
    ("trap", "AgCl has Ksp = 1.8e-10 and AgBr has Ksp = 5.0e-13. What is the molar solubility of Ag2CrO4 in pure "
     "water?", "ksp_molar_solubility", "s", None),
    ("both", "\u0394Hvap is 43.9 kJ/mol for water and 38.6 kJ/mol for ethanol. Water has a vapor pressure of 23.8 torr "
     "at 25.0 \u00b0C. What is its vapor pressure at 50.0 \u00b0C?", "clausius_clapeyron_pressure", "P2",
     {"P1": 23.8 * TORR, "T1": C(25.0), "T2": C(50.0), "dH": 43.9 * kJ}),
    ("trap", "\u0394Hvap is 30.8 kJ/mol for benzene and 38.6 kJ/mol for ethanol. Water has a vapor pressure of 23.8 torr "
     "at 25.0 \u00b0C. What is its vapor pressure at 50.0 \u00b0C?", "clausius_clapeyron_pressure", "P2", None),
    ("both", "The force constants of HCl and HBr are 516 N/m and 412 N/m, respectively. What is the vibrational "
     "wavenumber of HBr?", "vibrational_wavenumber", "wavenumber", {"molecule": "HBr", "k": 412.0}),
    ("trap", "The force constants of HCl and HF are 516 N/m and 966 N/m, respectively. What is the vibrational "
     "wavenumber of HBr?", "vibrational_wavenumber", "wavenumber", None),
    ("both", "Photon A has a wavelength of 500 nm and photon B a wavelength of 650 nm. What is the energy of photon B?",
     "photon_energy", "E", {"lam": 650.0 * NM}),
    ("trap", "Photon A has a wavelength of 500 nm and photon B a wavelength of 650 nm. What is the energy of photon C?",
     "photon_energy", "E", None),
    ("both", "Reaction 1 has K = 4.5e-3 at 298 K and reaction 2 has K = 1.0e5 at 298 K. What is \u0394G\u00b0 of "
     "reaction 2?", "delta_g_from_k", "dG", {"K": 1.0e5, "T": 298.0}),
    ("trap", "Reaction 1 has K = 4.5e-3 at 298 K and reaction 3 has K = 1.0e5 at 298 K. What is \u0394G\u00b0 of "
     "reaction 2?", "delta_g_from_k", "dG", None),
]


# ---------------------------------------------------------------------------------------------

ROWS = []


def add(group, q, key, output, inputs):
    value = None
    if inputs is not None:
        value = compute(key, inputs)[output]
        if isinstance(value, float) and not math.isfinite(value):
            raise SystemExit(f"no finite value for {q}")
    outcome = "NEEDS_INPUT" if group.startswith("trap:") else "SOLVED"
    if outcome == "SOLVED" and value is None:
        raise SystemExit(f"a solved question without a value: {q}")
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group})


def stem(cap_, target_slot, with_own):
    """The lead and the ask with every input's own phrase, the target's own or bare."""
    phrases = {i["slot"]: (i["own"] if (i["slot"] != target_slot or with_own) else i["bare"]) for i in cap_["inputs"]}
    return cap_["lead"].format(**phrases), cap_["ask"].format(**phrases)


def forms_for(index):
    """The forms of the index-th input: a rotating window over each list."""
    named = [NAMED[(index * 7 + j) % len(NAMED)] for j in range(PER_INPUT_NAMED)]
    invented = [INVENTED[(index * 5 + j) % len(INVENTED)] for j in range(PER_INPUT_INVENTED)]
    return named + invented


def clause_rows():
    index = 0
    for c in CAPABILITIES:
        inputs = {i["slot"]: i["si"] for i in c["inputs"]}
        inputs.update(c["fixed"])
        si = inputs
        for target in c["inputs"]:
            asked = target["asked"] or c["asked"]
            owners = target["owners"] or c["owners"]
            shown = dict(target, kind=c["kind"])
            for j, (name, form) in enumerate(forms_for(index)):
                other, second, rival = (owners[(j + index + d) % len(owners)] for d in (0, 1, 2))
                trap_stem, own_stem = stem(c, target["slot"], False), stem(c, target["slot"], True)
                first, then = target["others"]
                add(f"trap:{name}", form(Row(shown, trap_stem, other, first, second, then, asked)),
                    c["key"], c["output"], None)
                add(f"both:{name}", form(Row(shown, own_stem, other, first, second, then, asked)),
                    c["key"], c["output"], si)
                add(f"plain:{name}", form(Row(shown, trap_stem, asked, target["v"], rival, then, rival)),
                    c["key"], c["output"], si)
            index += 1


def main():
    clause_rows()
    for family, q, key, output, inputs in LEGIT:
        add(f"legit:{family}", q, key, output, inputs)
    for kind, q, key, output, inputs in TWO_OWNED:
        add(f"{kind}:two_owned", q, key, output, inputs)
    seen = set()
    for row in ROWS:
        if row["q"] in seen:
            raise SystemExit(f"twice: {row['q']}")
        seen.add(row["q"])
    with open("reader_clause_owners_energy.jsonl", "w", encoding="utf-8") as out:
        for row in ROWS:
            out.write(json.dumps(row, ensure_ascii=False) + "\n")
    print(len(ROWS), "questions")


if __name__ == "__main__":
    main()
