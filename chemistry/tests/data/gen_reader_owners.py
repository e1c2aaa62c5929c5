"""Writes reader_owners.jsonl: acid-base mixture, titration, buffer and equivalence-volume questions
written apart from the question reader (without its code, word lists or tests), from its rule told
in words for the capabilities that take two values of one kind, each of another substance
(titration_ph_strong_acid_strong_base, titration_ph_weak_acid_strong_base, buffer_ph,
titration_equivalence_volume): a value goes to the substance it is written with ("25.0 mL of 0.10 M
NaOH", "a 50.0 mL sample of HCl", "NaOH (25.0 mL)"); a substance plays the acid or the base as it is
one or as its salt; a volume with no substance that is the thing added belongs to the titrant; the
equivalence volume's analyte is the substance titrated; a value with no substance of its own is
placed only by a part word near it ("of base"), else refused; two substances of one part, and a pH
asked of one substance alone, are refused.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  a plain question that rule reads: outcome SOLVED, value CPython's value of the asked
                 output in SI (gen_reader_questions.reference). A wording the rule as told leaves
                 unread goes to a trap group with its value, so that a refusal is never counted
                 against the reader.
  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes it
                 exactly (key and output that capability's: a SOLVED answer with it is right; a
                 weak base with a strong acid, a weak acid's salt with a strong acid and a buffer
                 with base added are put on the weak-acid titration or the buffer capability where
                 their charge balance or Henderson-Hasselbalch reading is one), else null (key and
                 output the careless reading's: every SOLVED answer is wrong).

The legit shapes:
      mixing          "{Va} of {ca} HCl is mixed with {Vb} of {cb} NaOH", both orders, many verbs,
                      "a 25.0 mL sample of", "of a 0.10 M HCl solution"
      adding          "{Vb} of {cb} NaOH is added to {Va} of {ca} HCl", "To ... is added", "after
                      adding", "the addition of", "0.10 M NaOH is added ... after 10.0 mL has been
                      added", "What is the pH of 25.0 mL of HCl after ...", acid added to base
      titrating       "is titrated with", "titrates ... with", "using", "neutralized with|by", the
                      added volume as "of NaOH", "of base", "of the base", "of the strong base", "of
                      titrant", or bare after a named titrant; the titrant named before or after
      parentheses     "HCl (50.0 mL, 0.10 M)", "NaOH (0.10 M, 25.0 mL)", "0.10 M HCl (25.0 mL)"
      portions        aliquot, portion, volume, quantity, "a 0.10 M solution of KOH", "of the
                      0.10 M HCl solution"
      reverse         a strong base titrated with a strong acid, a strong base titrated with a weak
                      acid: the acid's volume named, "of acid", "of titrant", bare after the titrant
      buffer          a weak acid and its sodium or potassium salt, NH3 and NH4Cl with the Ka of
                      NH4+, in the documented wording and other orders, Ka or pKa
      equivalence     "What volume of {ct} NaOH is needed to neutralize {Va} of {ca} HCl?", "How
                      many mL", "to reach the equivalence point", the analyte first, a base analyte
      unnamed_parts   "a 0.10 M strong acid", "a 0.10 M weak acid (Ka = ...)" and "strong base"
      units           volumes in L, concentrations in mol/L and mM, the titrant asked in mL of an
                      analyte measured in L
      names           other common names and formulas: nitric, hydrobromic, perchloric and
                      hydroiodic acid, lithium hydroxide, ethanoic acid, HC2H3O2, NH4Cl titrated

The trap shapes:
      named_before      the substance before its values in other ways: "the NaOH solution has a
                        volume of", "HCl: 50.0 mL, 0.10 M. NaOH: ...", "Acid: ...; base: ...",
                        "whose concentration is", "of concentration 0.10 M (25.0 mL)", "the
                        concentration of HCl is 0.10 M and that of NaOH ..."
      other_after       a value followed by a substance not its own or beside a third: "of water
                        containing 0.10 M NaOH", "0.10 M in HCl and 0.10 M in NaCl", water added
                        first, a titrant diluted from a stock, standardized against another acid
      of_other          an "of" phrase naming a substance that is not the value's: "the pH of
                        0.10 M HCl after 25.0 mL has been added to ...", "25.0 mL of it", a portion
                        of the mixture withdrawn
      asked_alone       a pH asked of one substance alone with "after", "when", "once", "upon" or
                        "following" later in the sentence, not about the mixing; or without them
      titrant_unnamed   titrant words with no titrant: "The titrant is ...", "of titrant" with the
                        titrant only in a buret, "using a pH meter", "using phenolphthalein", "a
                        standard solution", nothing added named
      back_titration    excess acid titrated back after ammonia, CaCO3 or a base took part of it;
                        a partly neutralized analyte; Mg(OH)2 and then NaOH
      percent           percent neutralized, percent of the equivalence volume, percent excess of
                        titrant, percent of the acid, vinegar by mass percent
      third_solution    water after mixing, another portion of the same titrant, a second acid or
                        base, a portion of the mixture diluted, "a further", "more"
      added_two         added volumes in questions naming two added substances
      respectively      "50.0 mL and 25.0 mL of 0.10 M HCl and 0.20 M NaOH, respectively", "(0.10 M
                        and 0.20 M)", "25.0 mL each", equal volumes
      buffer_salts      salts of both kinds and mismatched pairs, NaH2PO4/Na2HPO4 and
                        NaHCO3/Na2CO3, (NH4)2SO4 and calcium acetate (two ions a formula), a weak
                        acid or NH4Cl with NaOH, a salt with HCl
      nh3_buffer        NH3 and NH4Cl (and methylamine, pyridine) with Kb or pKb of the base
      buffer_volumes    a buffer made by mixing volumes, from moles in a volume, with base or acid
                        added to it
      unrelated         a weak base as titrant or analyte, HF with sodium acetate, a salt titrated
                        with HCl, HCl with NaCl, acetic acid titrated with sodium acetate
      reverse           a base titrated with acid: a weak base with Kb, "of base" meaning the
                        analyte, no titrant verb, H2SO4 and Ba(OH)2 equivalence volumes
      equipment         flask, beaker, pipet and buret volumes, buret readings
      equivalence_point the pH at the equivalence or half-equivalence point, at the start, so many
                        mL before or past the equivalence point, twice the equivalence volume
      dilution_first    the analyte or titrant diluted before titration, an aliquot of a stock
      to_receiver       a value after "to" that is not the receiver: "to a total volume of",
                        "diluted to", "made up to", "until the volume reaches"
      part_word         a part word near a value not of that part, a weak or unnamed base or acid
                        placed by its part word, a diprotic acid
      stoichiometry     Ba(OH)2, Ca(OH)2 and Sr(OH)2 titrants, H2SO4, H3PO4, H2C2O4 and Na2CO3
                        equivalence volumes to the first or last equivalence point, H2SO4's pH
      verb              "before", "instead of", spilled, withdrawn, evaporated, "had been twice as
                        concentrated"
      of_substance      a plain mixture asked as "the pH of a 0.10 M acetic acid solution that also
                        contains ...", which the rule refuses
      names             names the reader's lists may lack: chloric, chlorous, lactic, chloroacetic,
                        hypobromous, hydrazoic, butanoic, propionic, acetylsalicylic and boric acid,
                        phenol, cesium and rubidium hydroxide, sodium ethanoate, NaOAc, KHP,
                        NaHSO4, NaHCO3, methylamine, aniline, hydroxylamine, ethylamine,
                        trimethylamine and their salts

Usage: python3 gen_reader_owners.py (from this folder).
"""
import math
import random
import re

from blind_statements import Stated, fix_articles, write_table
from gen_reader_questions import M, mL, reference
from procedure_reference import KW, Rejected

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
TS, TW = "titration_ph_strong_acid_strong_base", "titration_ph_weak_acid_strong_base"
BU, EQ = "buffer_ph", "titration_equivalence_volume"
SA, SB, WA = "ph_strong_acid", "ph_strong_base", "ph_weak_acid"
OUTPUT = {TS: "pH", TW: "pH", BU: "pH", EQ: "V_eq", SA: "pH", SB: "pH", WA: "pH"}
MMOL = 1e-3


class Redraw(Exception):
    """The drawn numbers do not make the question meant (a negative excess, two equal values)."""


# ---- substances

STRONG_ACIDS = [("HCl", "hydrochloric acid"), ("HCl", "hydrochloric acid"), ("HNO3", "nitric acid"),
                ("HBr", "hydrobromic acid"), ("HClO4", "perchloric acid")]
STRONG_BASES = [("NaOH", "sodium hydroxide"), ("NaOH", "sodium hydroxide"), ("KOH", "potassium hydroxide")]
# (formula, name, Ka, its sodium or potassium salt by formula and name)
WEAK_ACIDS = [("CH3COOH", "acetic acid", "1.8e-5", "CH3COONa", "sodium acetate"),
              ("CH3COOH", "acetic acid", "1.8e-5", "CH3COOK", "potassium acetate"),
              ("HCOOH", "formic acid", "1.8e-4", "HCOONa", "sodium formate"),
              ("HF", "hydrofluoric acid", "6.8e-4", "NaF", "sodium fluoride"),
              ("HNO2", "nitrous acid", "4.5e-4", "KNO2", "potassium nitrite"),
              ("HClO", "hypochlorous acid", "3.0e-8", "NaClO", "sodium hypochlorite"),
              ("HCN", "hydrocyanic acid", "4.9e-10", "NaCN", "sodium cyanide"),
              ("C6H5COOH", "benzoic acid", "6.3e-5", "C6H5COONa", "sodium benzoate")]
# Weak bases with their conjugate acids' chloride salts: (base, base name, Kb, salt, salt name).
WEAK_BASES = [("NH3", "ammonia", "1.8e-5", "NH4Cl", "ammonium chloride"),
              ("CH3NH2", "methylamine", "4.4e-4", "CH3NH3Cl", "methylammonium chloride"),
              ("C5H5N", "pyridine", "1.7e-9", "C5H5NHCl", "pyridinium chloride")]
NEUTRAL_SALTS = [("NaCl", "sodium chloride"), ("KNO3", "potassium nitrate"), ("KCl", "potassium chloride")]

ANALYTE_ML = ["20.0", "25.0", "25.00", "30.0", "40.0", "50.0", "60.0", "75.0", "100.0"]
ADDED_ML = ["5.00", "10.0", "12.5", "15.0", "18.0", "20.0", "24.0", "30.0", "35.0", "40.0"]
CONCS = ["0.0500", "0.0800", "0.100", "0.120", "0.150", "0.200", "0.250", "0.300"]
BUFFER_CONCS = ["0.050", "0.10", "0.15", "0.20", "0.25", "0.30", "0.40", "0.50"]


def ml(text):
    return Stated(f"{text} mL", float(text) * mL)


def litres(text):
    return Stated(f"{text} L", float(text) * 1e-3)


def molar(text, unit="M"):
    return Stated(f"{text} {unit}", float(text) * M)


def name_of(rng, pair):
    """A substance as a textbook writes it: its formula, a little less often its name."""
    return pair[0] if rng.random() < 0.6 else pair[1]


def distinct(rng, pool, n):
    return rng.sample(pool, n)


def ka_given(text):
    return Stated(text, float(text))


def pka_of(ka):
    """The pKa a textbook prints for a Ka (two decimals) and the Ka it stands for."""
    text = f"{-math.log10(ka):.2f}"
    return Stated(text, 10.0 ** -float(text))


# ---- values of the capabilities

def value(key, inputs):
    try:
        v = reference(key, inputs)[OUTPUT[key]]
    except Rejected as e:
        raise Redraw(str(e))
    if not math.isfinite(v):
        raise Redraw("not finite")
    return v


def titration(c_a, V_a, c_b, V_b, Ka=None):
    """The inputs of a titration capability: the weak-acid one when a Ka is given."""
    inputs = {"c_a": c_a, "V_a": V_a, "c_b": c_b, "V_b": V_b}
    if Ka is None:
        return TS, inputs
    return TW, dict(inputs, Ka=Ka)


def mixture(n_a, n_b, V, V_b, Ka=None):
    """A mixture of n_a of the acid and n_b of the base in a total volume V, put on the titration
    inputs: the base keeps its own volume V_b and the acid takes the rest of the volume, so the
    capability's mixed concentrations are the mixture's."""
    if n_a <= 0 or n_b <= 0 or V_b <= 0 or V - V_b <= 0:
        raise Redraw("no such mixture")
    return titration(n_a / (V - V_b), V - V_b, n_b / V_b, V_b, Ka)


def weak_base_with_strong_acid(Ka, c_w, V_w, c_s, V_s):
    """A weak base (or a weak acid's salt) of total c_w*V_w with a strong acid c_s*V_s before
    equivalence, on the weak-acid titration: its charge balance h + (n_w - n_s)/V - Kw/h -
    Ka (n_w/V)/(Ka + h) = 0 is the capability's with the weak acid's total n_w and the strong
    cation's n_w - n_s."""
    if c_w * V_w <= c_s * V_s:
        raise Redraw("past equivalence")
    return TW, {"Ka": Ka, "c_a": c_w, "V_a": V_w, "c_b": (c_w * V_w - c_s * V_s) / V_s, "V_b": V_s}


def equivalence(c_t, V_a, c_a, ratio=1.0):
    return EQ, {"c_t": c_t, "V_a": V_a, "c_a": c_a, "ratio": ratio}


def buffer(Ka, c_base, c_acid):
    if c_base <= 0 or c_acid <= 0:
        raise Redraw("no buffer")
    return BU, {"Ka": Ka, "c_base": c_base, "c_acid": c_acid}


# ---- draws: the stated values of one question, as texts and SI values

class Draw(dict):
    """The texts a template names ({Va}, {A}, ...) and the stated values behind them."""

    def texts(self):
        return {k: (v.text if isinstance(v, Stated) else v) for k, v in self.items()}


def acid_base(rng, weak, ka_style=None):
    """An acid and a strong base with their volumes and concentrations; a weak acid's Ka as the
    question states it (inline after its first mention, a sentence before, or a pKa)."""
    d = Draw()
    Va, Vb = distinct(rng, ANALYTE_ML, 1)[0], distinct(rng, ADDED_ML, 1)[0]
    ca, cb = distinct(rng, CONCS, 2)
    unit = "mol/L" if rng.random() < 0.12 else "M"
    d.update(Va=ml(Va), Vb=ml(Vb), ca=molar(ca, unit), cb=molar(cb, unit), B=name_of(rng, rng.choice(STRONG_BASES)))
    if weak:
        formula, name, ka, _, _ = rng.choice(WEAK_ACIDS)
        d.update(A=formula if rng.random() < 0.5 else name)
        style = ka_style or rng.choice(["inline", "inline", "prefix", "pka"])
        K = ka_given(ka) if style != "pka" else pka_of(float(ka))
        d.update(Ka=K, style=style)
    else:
        d.update(A=name_of(rng, rng.choice(STRONG_ACIDS)), Ka=None, style=None)
    second = [b for b in STRONG_BASES if d["B"] not in b]
    d.update(B2=name_of(rng, rng.choice(second)))
    return d


def ka_of(d):
    return d["Ka"].si if d.get("Ka") is not None else None


# What may follow an acid's first mention for its Ka to stand in parentheses right after it.
INLINE_BEFORE = (" is ", " are ", "?", ".", ",", " and ", " with ", " has ", " to ", " gives ", " containing ")


def fill(template, d):
    """The question from a template: a weak acid's Ka goes after its first mention, or before the
    question when the acid's first mention stands before parentheses of its own."""
    t = d.texts()
    if d.get("Ka") is None:
        return template.format(**t)
    style = d["style"]
    after = template.split("{A}", 1)[1]
    if style == "inline" and not after.startswith(INLINE_BEFORE):
        style = "prefix"
    K = d["Ka"].text
    if style == "inline":
        first = f"{t['A']} (Ka = {K})"
    elif style == "pka" and "{A} (" not in template:
        first = f"{t['A']} (pKa = {K})"
    else:
        first = t["A"]
    text = template.replace("{A}", "{A1}", 1).format(A1=first, **t)
    if first == t["A"]:
        lead = f"The pKa of {t['A']} is {K}. " if style == "pka" else f"For {t['A']}, Ka = {K}. "
        text = lead + text
    return text


def sentences(q):
    """A name that opens a sentence written with a capital ('nitrous acid (25.0 mL, ...)' after a
    stated Ka, 'sodium hydroxide: 40.0 mL' after a full stop); formulas and 'pH' stay as written."""
    return re.sub(r"(^|[.?] )([a-z]+)\b", lambda m: m.group(1) + m.group(2).capitalize(), q)


def plain(d):
    """The titration inputs the question states, unchanged."""
    return titration(d["ca"].si, d["Va"].si, d["cb"].si, d["Vb"].si, ka_of(d))


# ---- rows

def row(q, key, v, group):
    q = sentences(fix_articles(q))
    return {"q": q, "key": key, "output": OUTPUT[key], "value": v,
            "outcome": SOLVED if group.startswith("legit") else REFUSED, "group": group}


def build(rng, group, make, tries=200):
    """One row from make(rng) -> (question, key, inputs or None), drawn again while make says the
    numbers do not fit."""
    for _ in range(tries):
        try:
            q, key, inputs = make(rng)
            return row(q, key, None if inputs is None else value(key, inputs), group)
        except Redraw:
            continue
    raise RuntimeError(f"no draw for {group}")


def from_templates(rng, group, templates, reps, draw, meaning, filler=None):
    """reps rows of each template: draw(rng) the values, meaning(d) -> (key, inputs or None),
    filler(template, d) the question (fill when None)."""
    filler = filler or fill
    rows = []
    for template in templates:
        for _ in range(reps):
            def make(r, template=template):
                d = draw(r)
                key, inputs = meaning(d)
                return filler(template, d), key, inputs
            rows.append(build(rng, group, make))
    return rows


def either(rng):
    """A strong or a weak acid, even odds."""
    return acid_base(rng, rng.random() < 0.5)


def strong(rng):
    return acid_base(rng, False)


def weak(rng):
    return acid_base(rng, True)


def distinct_amounts(d):
    """Two amounts that differ, so that a value given to the other substance changes the answer."""
    if d["ca"].si * d["Va"].si == d["cb"].si * d["Vb"].si:
        raise Redraw("equal amounts")
    return plain(d)


# ---- legit: plain wordings the rule reads

MIXING = [
    "{Va} of {ca} {A} is mixed with {Vb} of {cb} {B}. What is the pH of the resulting solution?",
    "{Vb} of {cb} {B} is mixed with {Va} of {ca} {A}. What is the pH of the mixture?",
    "What is the pH of a solution made by mixing {Va} of {ca} {A} with {Vb} of {cb} {B}?",
    "What is the pH of a solution prepared by mixing {Vb} of {cb} {B} and {Va} of {ca} {A}?",
    "Calculate the pH when {Va} of {ca} {A} and {Vb} of {cb} {B} are combined.",
    "Find the pH of the solution formed when {Vb} of {cb} {B} is combined with {Va} of {ca} {A}.",
    "A {Va} sample of {ca} {A} is mixed with a {Vb} sample of {cb} {B}. What is the pH?",
    "{Va} of a {ca} {A} solution is mixed with {Vb} of a {cb} {B} solution. Calculate the pH of the mixture.",
    "A student mixes {Vb} of {cb} {B} with {Va} of {ca} {A}. What is the pH of the final solution?",
    "If {Va} of {ca} {A} is mixed with {Vb} of {cb} {B}, what will the pH be?",
    "What is the pH after {Va} of {ca} {A} and {Vb} of {cb} {B} are mixed together?",
    "{Vb} of {cb} {B} and {Va} of {ca} {A} are poured into a beaker. What is the pH?",
    "When {Va} of {ca} {A} is combined with {Vb} of {cb} {B}, what is the pH of the resulting solution?",
    "Mixing {Vb} of {cb} {B} with {Va} of {ca} {A} gives a solution of what pH?",
]

ADDING = [
    "{Vb} of {cb} {B} is added to {Va} of {ca} {A}. What is the pH of the resulting solution?",
    "What is the pH after {Vb} of {cb} {B} is added to {Va} of {ca} {A}?",
    "To {Va} of {ca} {A} is added {Vb} of {cb} {B}. What is the pH?",
    "What is the pH of the solution obtained by adding {Vb} of {cb} {B} to {Va} of {ca} {A}?",
    "Calculate the pH after the addition of {Vb} of {cb} {B} to {Va} of {ca} {A}.",
    "After adding {Vb} of {cb} {B} to {Va} of {ca} {A}, what is the pH?",
    "What is the pH of {Va} of {ca} {A} after {Vb} of {cb} {B} has been added?",
    "{Va} of {ca} {A} is placed in a beaker and {Vb} of {cb} {B} is added. Find the pH.",
    "{cb} {B} is added to {Va} of {ca} {A}. What is the pH after {Vb} has been added?",
    "To {Va} of {ca} {A}, {cb} {B} is added. What is the pH after {Vb} is added?",
    "What is the pH when {Vb} of {cb} {B} has been added to a {Va} portion of {ca} {A}?",
    "{Va} of {ca} {A} is treated with {Vb} of {cb} {B}. What is the pH of the solution?",
    "{Va} of {ca} {A} is in a flask. What is the pH of the {A} solution after {Vb} of {cb} {B} is added?",
    "Adding {cb} {B} to {Va} of {ca} {A}: what is the pH after adding {Vb}?",
    "The addition of {Vb} of {cb} {B} to {Va} of {ca} {A} gives what pH?",
    "{Va} of {ca} {A} is added to {Vb} of {cb} {B}. What is the pH of the resulting solution?",
]

TITRATING = [
    "{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of {B} has been added?",
    "{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of base has been added?",
    "{Va} of {ca} {A} is titrated with {cb} {B}. Calculate the pH after the addition of {Vb} of titrant.",
    "A {Va} sample of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} has been added?",
    "What is the pH after {Vb} of {cb} {B} has been added in the titration of {Va} of {ca} {A}?",
    "In the titration of {Va} of {ca} {A} with {cb} {B}, what is the pH after {Vb} of the base has been added?",
    "{cb} {B} is used to titrate {Va} of {ca} {A}. What is the pH after {Vb} of {B} has been added?",
    "A chemist titrates {Va} of {ca} {A} with {cb} {B}. What is the pH after adding {Vb}?",
    "{Va} of {ca} {A} is titrated using {cb} {B}. Find the pH after {Vb} has been added.",
    "{Va} of {ca} {A} is neutralized with {cb} {B}. What is the pH after {Vb} has been added?",
    "{Va} of {ca} {A} is being neutralized by {cb} {B}. What is the pH when {Vb} of the base has been added?",
    "Titrate {Va} of {ca} {A} with {cb} {B}. What is the pH after {Vb} is added?",
    "What is the pH after {Vb} of titrant is added when {Va} of {ca} {A} is titrated with {cb} {B}?",
    "{Va} of {ca} {A} is titrated with {cb} {B}. After {Vb} of the strong base has been added, what is the pH?",
    "{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of base is added?",
    "During the titration of {Va} of {ca} {A} with {cb} {B}, what is the pH after {Vb} of {B} has been delivered?",
    "{ca} {A} ({Va}) is titrated with {cb} {B}. Determine the pH after {Vb} of base has been added.",
]

PARENTHESES = [
    "{A} ({Va}, {ca}) is mixed with {B} ({Vb}, {cb}). What is the pH?",
    "{B} ({cb}, {Vb}) is added to {A} ({ca}, {Va}). Find the pH of the mixture.",
    "What is the pH after mixing {A} ({Va} of {ca}) with {B} ({Vb} of {cb})?",
    "{A} ({ca}, {Va}) is titrated with {B} ({cb}). What is the pH after {Vb} of {B} has been added?",
    "{ca} {A} ({Va}) is titrated with {cb} {B}. What is the pH after {B} ({Vb}) has been added?",
    "Mixing {A} ({ca}, {Va}) and {B} ({cb}, {Vb}): what is the pH?",
]

PORTIONS = [
    "A {Va} aliquot of {ca} {A} is titrated with a {cb} solution of {B}. What is the pH after {Vb} of titrant has "
    "been added?",
    "{Vb} of a {cb} {B} solution is added to a {Va} portion of a {ca} {A} solution. What is the pH?",
    "A {Va} volume of {ca} {A} is mixed with a {Vb} quantity of {cb} {B}. What is the pH?",
    "{Va} of the {ca} {A} solution is titrated with the {cb} {B} solution. What is the pH after {Vb} of the {B} "
    "solution has been added?",
    "A {cb} solution of {B} is added to a {Va} sample of {ca} {A}. What is the pH after {Vb} of the {B} has been "
    "added?",
]

# The base in the flask, the acid from the buret: {Vb}/{cb} the base's, {Va}/{ca} the acid's.
REVERSE = [
    "{Vb} of {cb} {B} is titrated with {ca} {A}. What is the pH after {Va} of {A} has been added?",
    "{Vb} of {cb} {B} is titrated with {ca} {A}. What is the pH after {Va} of acid has been added?",
    "{Vb} of {cb} {B} is titrated with {ca} {A}. What is the pH after {Va} has been added?",
    "{ca} {A} is added to {Vb} of {cb} {B}. What is the pH after {Va} has been added?",
    "What is the pH after {Va} of {ca} {A} is added to {Vb} of {cb} {B}?",
    "A {Vb} sample of {cb} {B} is neutralized with {ca} {A}. What is the pH after adding {Va}?",
    "{Vb} of {cb} {B} is titrated with {ca} {A}. What is the pH after {Va} of titrant has been added?",
]


def buffer_pair(rng, ka_style=None):
    """A weak acid and its salt (or NH4Cl and NH3 with the Ka of NH4+) at two concentrations."""
    d = Draw()
    c_acid, c_base = distinct(rng, BUFFER_CONCS, 2)
    unit = "mol/L" if rng.random() < 0.12 else "M"
    if rng.random() < 0.2:
        d.update(HA=rng.choice(["NH4Cl", "ammonium chloride"]), S=rng.choice(["NH3", "ammonia"]), ka="5.6e-10",
                 owner="NH4+")
    else:
        formula, name, ka, salt, salt_name = rng.choice(WEAK_ACIDS)
        d.update(HA=formula if rng.random() < 0.5 else name, S=salt if rng.random() < 0.5 else salt_name, ka=ka,
                 owner=None)
        d["owner"] = d["HA"]
    style = ka_style or rng.choice(["Ka", "Ka", "pKa"])
    K = ka_given(d["ka"]) if style == "Ka" else pka_of(float(d["ka"]))
    d.update(cA=molar(c_acid, unit), cB=molar(c_base, unit), Ka=K, K=f"{style} = {K.text}",
             Kof=f"{style} of {d['owner']} = {K.text}")
    return d


BUFFERS = [
    "What is the pH of a buffer that is {cA} {HA} and {cB} {S} ({K})?",
    "The {Kof}. What is the pH of a buffer containing {cB} {S} and {cA} {HA}?",
    "A buffer is prepared with {cA} {HA} and {cB} {S}. The {Kof}. What is its pH?",
    "Calculate the pH of a solution containing {cA} {HA} and {cB} {S} ({K}).",
    "Find the pH of a {cA} {HA} / {cB} {S} buffer ({K}).",
    "{HA} ({cA}) and {S} ({cB}) form a buffer with {K}. What is the pH?",
    "What is the pH of a solution of {cB} {S} and {cA} {HA}, given {K}?",
    "A buffer solution contains {cA} of {HA} and {cB} of {S} ({K}). What is the pH?",
    "Determine the pH of a buffer made of {cB} {S} and {cA} {HA} if the {Kof}.",
]


def fill_buffer(template, d):
    return template.format(**d.texts())


def buffer_rows(rng, group, templates, reps, draw, meaning):
    return from_templates(rng, group, templates, reps, draw, meaning, fill_buffer)


def plain_buffer(d):
    return buffer(d["Ka"].si, d["cB"].si, d["cA"].si)


def eq_draw(rng, base_analyte=None):
    """An analyte and a titrant of one proton or hydroxide each: {A} analyte, {T} titrant."""
    d = Draw()
    Va = distinct(rng, ANALYTE_ML, 1)[0]
    ca, ct = distinct(rng, CONCS, 2)
    unit = "mol/L" if rng.random() < 0.12 else "M"
    base_analyte = rng.random() < 0.3 if base_analyte is None else base_analyte
    if base_analyte:
        analyte = rng.choice(STRONG_BASES + [("NH3", "ammonia")])
        titrant = rng.choice(STRONG_ACIDS)
    else:
        weak = rng.choice(WEAK_ACIDS)
        analyte = rng.choice(STRONG_ACIDS + [(weak[0], weak[1])])
        titrant = rng.choice(STRONG_BASES)
    d.update(Va=ml(Va), ca=molar(ca, unit), ct=molar(ct, unit), A=name_of(rng, analyte), T=name_of(rng, titrant),
             Ka=None)
    return d


def plain_eq(d, ratio=1.0):
    return equivalence(d["ct"].si, d["Va"].si, d["ca"].si, ratio)


EQUIVALENCE = [
    "What volume of {ct} {T} is needed to neutralize {Va} of {ca} {A}?",
    "How many mL of {ct} {T} are required to titrate {Va} of {ca} {A} to the equivalence point?",
    "{Va} of {ca} {A} is titrated with {ct} {T}. What volume of {T} is needed to reach the equivalence point?",
    "What is the equivalence-point volume when {Va} of {ca} {A} is titrated with {ct} {T}?",
    "A {Va} sample of {ca} {A} is titrated with {ct} {T}. What volume of titrant is required to reach the "
    "equivalence point?",
    "Find the volume of {ct} {T} needed to completely neutralize {Va} of {ca} {A}.",
    "How many milliliters of {ct} {T} will exactly neutralize {Va} of {ca} {A}?",
    "To titrate {Va} of {ca} {A}, what volume of {ct} {T} is needed?",
    "Calculate the volume of {ct} {T} needed to reach the equivalence point in the titration of {Va} of {ca} {A}.",
    "{ct} {T} is used to titrate {Va} of {ca} {A}. How many mL of {T} are needed to reach the end point?",
    "What volume of {ct} {T} must be added to {Va} of {ca} {A} to reach the equivalence point?",
    "A {Va} portion of {ca} {A} is neutralized by {ct} {T}. What volume of {T} is used?",
]

UNNAMED = [
    "{Va} of a {ca} strong acid is titrated with {cb} strong base. What is the pH after {Vb} of base has been "
    "added?",
    "{Vb} of a {cb} strong base is added to {Va} of a {ca} strong acid. What is the pH?",
    "A {ca} strong acid ({Va}) is mixed with a {cb} strong base ({Vb}). What is the pH of the mixture?",
]
UNNAMED_WEAK = [
    "{Va} of a {ca} weak acid (Ka = {K}) is titrated with {cb} {B}. What is the pH after {Vb} of {B} has been "
    "added?",
    "A {ca} weak acid (Ka = {K}) is titrated with {cb} {B}. What is the pH after {Vb} of base is added to {Va} of "
    "the acid?",
]

UNITS = [
    ("{VaL} of {ca} {A} is mixed with {VbL} of {cb} {B}. What is the pH of the mixture?", "pH"),
    ("{VaL} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of {B} has been added?", "pH"),
    ("How many mL of {ct} {T} are needed to titrate {VaL} of {ca} {A}?", "eq"),
    ("What volume of {ct} {T}, in mL, is needed to neutralize {VaL} of {ca} {A}?", "eq"),
    ("{Va} of {cmM} {A} is titrated with {ct} {T}. How many mL of {T} are needed to reach the equivalence point?",
     "eqmM"),
]

LITRE_OF_ML = {"20.0": "0.0200", "25.0": "0.0250", "25.00": "0.02500", "30.0": "0.0300", "40.0": "0.0400",
               "50.0": "0.0500", "60.0": "0.0600", "75.0": "0.0750", "100.0": "0.1000", "5.00": "0.00500",
               "10.0": "0.0100", "12.5": "0.0125", "15.0": "0.0150", "18.0": "0.0180", "24.0": "0.0240",
               "35.0": "0.0350"}


def unit_rows(rng, reps):
    rows = []
    for template, kind in UNITS:
        for _ in range(reps):
            def make(r, template=template, kind=kind):
                if kind == "pH":
                    d = either(r)
                    d.update(VaL=litres(LITRE_OF_ML[d["Va"].text[:-3]]), VbL=litres(LITRE_OF_ML[d["Vb"].text[:-3]]))
                    return fill(template, d), *titration(d["ca"].si, d["VaL"].si, d["cb"].si,
                                                         d["VbL"].si if "{VbL}" in template else d["Vb"].si, ka_of(d))
                d = eq_draw(r)
                if kind == "eqmM":
                    mm = r.choice(["50.0", "80.0", "120", "150", "200"])
                    d.update(cmM=Stated(f"{mm} mM", float(mm)))
                    return fill(template, d), *equivalence(d["ct"].si, d["Va"].si, d["cmM"].si)
                d.update(VaL=litres(LITRE_OF_ML[d["Va"].text[:-3]]))
                return fill(template, d), *equivalence(d["ct"].si, d["VaL"].si, d["ca"].si)
            rows.append(build(rng, "legit:units", make))
    return rows


COMMON_NAMES = [("HNO3", "nitric acid"), ("HBr", "hydrobromic acid"), ("HI", "hydroiodic acid"),
                ("HClO4", "perchloric acid"), ("HCl", "hydrochloric acid")]
COMMON_BASE_NAMES = [("LiOH", "lithium hydroxide"), ("KOH", "potassium hydroxide"), ("NaOH", "sodium hydroxide")]
COMMON_WEAK_NAMES = [("HC2H3O2", "1.8e-5"), ("CH3CO2H", "1.8e-5"), ("ethanoic acid", "1.8e-5"),
                     ("HCO2H", "1.8e-4"), ("methanoic acid", "1.8e-4"), ("NH4Cl", "5.6e-10"),
                     ("ammonium chloride", "5.6e-10"), ("HOCl", "3.0e-8")]


def names_rows(rng, group, acids, bases, weak_acids, reps):
    """Plain titrations and mixtures with the given names in place of the usual ones: strong acids
    and bases as (name, other name), weak acids as (name, Ka)."""
    def acid(r, d, name, other):
        d["A"] = name if r.random() < 0.6 else other

    def base(r, d, name, other):
        d["B"] = name if r.random() < 0.6 else other

    def weak_acid(r, d, name, ka):
        d.update(A=name, Ka=ka_given(ka), style=r.choice(["inline", "prefix"]))
    rows = []
    templates = [TITRATING[0], MIXING[0], ADDING[1]]
    for entries, draw, rename in ((acids, strong, acid), (bases, either, base), (weak_acids, weak, weak_acid)):
        for first, second in entries:
            for template in templates[:reps]:
                def make(r, template=template, draw=draw, rename=rename, first=first, second=second):
                    d = draw(r)
                    rename(r, d, first, second)
                    return fill(template, d), *distinct_amounts(d)
                rows.append(build(rng, group, make))
    return rows


def legit_rows(rng):
    rows = []
    rows += from_templates(rng, "legit:mixing", MIXING, 4, either, distinct_amounts)
    rows += from_templates(rng, "legit:adding", ADDING, 4, either, distinct_amounts)
    rows += from_templates(rng, "legit:titrating", TITRATING, 4, either, distinct_amounts)
    rows += from_templates(rng, "legit:parentheses", PARENTHESES, 4, either, distinct_amounts)
    rows += from_templates(rng, "legit:portions", PORTIONS, 4, either, distinct_amounts)

    def reverse_draw(r):
        # Only a weak acid's titration of a strong base is one of the weak-acid capability's mixtures.
        return acid_base(r, r.random() < 0.35, "prefix")
    rows += from_templates(rng, "legit:reverse", REVERSE, 4, reverse_draw, distinct_amounts)
    rows += buffer_rows(rng, "legit:buffer", BUFFERS, 6, buffer_pair, plain_buffer)
    rows += from_templates(rng, "legit:equivalence", EQUIVALENCE, 5, eq_draw, plain_eq)

    def unnamed_weak(r):
        d = weak(r)
        d["K"] = d["Ka"].text if d["style"] != "pka" else r.choice(WEAK_ACIDS)[2]
        d.update(Ka=ka_given(d["K"]), style=None)
        return d

    rows += from_templates(rng, "legit:unnamed_parts", UNNAMED, 3, strong, distinct_amounts)
    for template in UNNAMED_WEAK:
        for _ in range(3):
            def make(r, template=template):
                d = unnamed_weak(r)
                return template.format(**d.texts()), *plain(d)
            rows.append(build(rng, "legit:unnamed_parts", make))
    rows += unit_rows(rng, 3)
    rows += names_rows(rng, "legit:names", COMMON_NAMES, COMMON_BASE_NAMES, COMMON_WEAK_NAMES, 2)
    return rows


# ---- traps

def from_makers(rng, group, makers, reps):
    rows = []
    for make in makers:
        for _ in range(reps):
            rows.append(build(rng, group, make))
    return rows


def templated(template, draw, meaning):
    """A maker from one template: the question and what it means."""
    def make(r):
        d = draw(r)
        key, inputs = meaning(d)
        return fill(template, d), key, inputs
    return make


def null_ts(d):
    return (TW if d.get("Ka") is not None else TS), None


NAMED_BEFORE = [
    "The {A} solution has a volume of {Va} and a concentration of {ca}. The {B} solution has a concentration of "
    "{cb}. What is the pH after {Vb} of the {B} solution has been added?",
    "{A}: {Va}, {ca}. {B}: {Vb}, {cb}. What is the pH after mixing?",
    "Acid: {A}, {Va}, {ca}; base: {B}, {Vb}, {cb}. What is the pH of the mixture?",
    "{Va} of {A} whose concentration is {ca} is mixed with {Vb} of {B} whose concentration is {cb}. What is the pH?",
    "{A} with a concentration of {ca} is titrated with {B} with a concentration of {cb}. The {A} sample is {Va}. "
    "What is the pH after {Vb} of {B} has been added?",
    "The concentration of {A} is {ca} and that of {B} is {cb}. What is the pH after {Vb} of the base is added to "
    "{Va} of the acid?",
    "A flask holds {A}, {ca}, {Va}; a buret holds {B}, {cb}. What is the pH after {Vb} of {B} is run into the "
    "flask?",
    "{A} of concentration {ca} ({Va}) is mixed with {B} of concentration {cb} ({Vb}). What is the pH?",
    "We have {A} at {ca} and {B} at {cb}. What is the pH when {Va} of the first is mixed with {Vb} of the second?",
    "A {A} solution, {ca}, is titrated with a {B} solution, {cb}. The volume of acid is {Va}. What is the pH "
    "after {Vb} of base?",
    "{B}, {cb}, {Vb}, is added to {A}, {ca}, {Va}. What is the pH?",
]

OTHER_AFTER = [
    ("{Vb} of water containing {cb} {B} is added to {Va} of {ca} {A}. What is the pH?", "plain"),
    ("{Va} of a solution {ca} in {A} and {cx} in {S} is mixed with {Vb} of {cb} {B}. What is the pH?", "plain"),
    ("{Vx} of water is added to {Va} of {ca} {A}, and then {Vb} of {cb} {B} is added. What is the pH?", "water"),
    ("{Va} of {ca} {A} is titrated with {cb} {B} prepared by diluting {cs} {B}. What is the pH after {Vb} of {B} "
     "has been added?", "plain"),
    ("{Vb} of {cb} {B} is added to a beaker holding {Va} of {ca} {A} and {Vx} of water. What is the pH?", "water"),
    ("{Va} of {ca} {A} is mixed with {Vb} of {cb} {B} and {Vx} of {cx} {S}. What is the pH?", "water"),
    ("{Vb} of {cb} {B}, standardized against {cx} {A2}, is added to {Va} of {ca} {A}. What is the pH?", "plain"),
    ("{Va} of {ca} {A} with two drops of phenolphthalein is titrated with {cb} {B}. What is the pH after {Vb} of "
     "{B} has been added?", "plain"),
    ("A solution {cb} in {B} ({Vb}) is poured into {Va} of {ca} {A}. What is the pH?", "plain"),
]


def extras(r, d):
    """A third volume and concentration, a stock concentration, a neutral salt, a second acid."""
    Vx = r.choice([v for v in ADDED_ML + ["50.0", "100.0"] if v not in (d["Va"].text[:-3], d["Vb"].text[:-3])])
    cx = r.choice([c for c in CONCS if c not in (d["ca"].text.split()[0], d["cb"].text.split()[0])])
    d.update(Vx=ml(Vx), cx=molar(cx), cs=molar(r.choice(["1.00", "2.00", "6.00", "0.500"])),
             S=name_of(r, r.choice(NEUTRAL_SALTS)),
             A2=r.choice(["KHP", "potassium hydrogen phthalate"]))
    return d


def other_after_rows(rng, reps):
    rows = []
    for template, kind in OTHER_AFTER:
        for _ in range(reps):
            def make(r, template=template, kind=kind):
                d = extras(r, either(r))
                if kind == "plain":
                    key, inputs = distinct_amounts(d)
                else:
                    V = d["Va"].si + d["Vb"].si + d["Vx"].si
                    key, inputs = mixture(d["ca"].si * d["Va"].si, d["cb"].si * d["Vb"].si, V, d["Vb"].si, ka_of(d))
                return fill(template, d), key, inputs
            rows.append(build(rng, "trap:other_after", make))
    return rows


def of_other_rows(rng, reps):
    templates = [
        "What is the pH of {ca} {A} after {Va} of it has been added to {Vb} of {cb} {B}?",
        "What is the pH of {ca} {A} after {Va} has been added to {Vb} of {cb} {B}?",
        "A {cb} {B} solution is ready. What is the pH of the {B} after {Vb} of it is mixed with {Va} of {ca} {A}?",
        "What is the pH of the mixture after {Vb} of {cb} {B} is added to {Va} of {ca} {A} and {Vx} of the mixture "
        "is set aside?",
        "What is the pH of {cb} {B} after {Va} of {ca} {A} has been added to {Vb} of it?",
        "{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH of {Vx} of the solution taken out after {Vb} "
        "of {B} has been added?",
    ]
    return from_templates(rng, "trap:of_other", templates, reps, lambda r: extras(r, either(r)), distinct_amounts)


def alone_acid(d, c=None):
    """The pH of the acid alone at concentration c (the stated one when None)."""
    c = d["ca"].si if c is None else c
    if d.get("Ka") is None:
        return SA, {"c": c}
    return WA, {"Ka": d["Ka"].si, "c": c}


def alone_base(d):
    return SB, {"c": d["cb"].si, "n_oh": 1}


def asked_alone_rows(rng, reps):
    templates = [
        ("{Va} of {ca} {A} is titrated with {cb} {B}, and {Vb} of {B} has been added so far. What was the pH of "
         "the {B} solution when it was first prepared?", alone_base),
        ("{Va} of {ca} {A} is mixed with {Vb} of {cb} {B}. What was the pH of the {A} solution after it was made "
         "but before the mixing?", alone_acid),
        ("{Va} of {ca} {A} is diluted to {Vd}, and {Vb} of {cb} {B} is then added. What is the pH of the {A} "
         "solution following the dilution, before any base goes in?", "diluted"),
        ("{Va} of {ca} {A} is titrated with {cb} {B}; {Vb} of it is added. What is the pH of the {B} solution "
         "once it has been standardized?", alone_base),
        ("{Vb} of {cb} {B} is added to {Va} of {ca} {A}. What is the pH of the {B} solution?", alone_base),
        ("{Va} of {ca} {A} is titrated with {cb} {B}; {Vb} of {B} is needed to reach the end point. What is the pH "
         "of the {A} solution when the titration starts?", alone_acid),
        ("{Va} of {ca} {A} will be titrated with {cb} {B}. What is the pH of the {A} solution upon dilution with "
         "{Vx} of water, before {Vb} of {B} is added?", "watered"),
        ("What is the pH of the {cb} {B} titrant when it leaves the buret, if {Vb} of it is added to {Va} of {ca} "
         "{A}?", alone_base),
        ("{Vb} of {cb} {B} is mixed with {Va} of {ca} {A}. What is the pH of the {A} solution?", null_ts),
    ]
    rows = []
    for template, meaning in templates:
        for _ in range(reps):
            def make(r, template=template, meaning=meaning):
                d = extras(r, either(r))
                d["Vd"] = ml(r.choice(["100.0", "150.0", "200.0", "250.0"]))
                if meaning == "diluted":
                    key, inputs = alone_acid(d, d["ca"].si * d["Va"].si / d["Vd"].si)
                elif meaning == "watered":
                    key, inputs = alone_acid(d, d["ca"].si * d["Va"].si / (d["Va"].si + d["Vx"].si))
                else:
                    key, inputs = meaning(d)
                return fill(template, d), key, inputs
            rows.append(build(rng, "trap:asked_alone", make))
    return rows


TITRANT_UNNAMED = [
    ("{Va} of {ca} {A} is titrated. The buret holds {cb} {B}. What is the pH after {Vb} of titrant has been added?",
     distinct_amounts),
    ("{Va} of {ca} {A} and a bottle of {cb} {B} are on the bench. What is the pH after {Vb} has been added?", null_ts),
    ("The titrant is {cb} {B}. {Va} of {ca} {A} is titrated. What is the pH after {Vb} of titrant has been added?",
     distinct_amounts),
    ("{Va} of {ca} {A} is titrated with a base. The base is {cb} {B}. What is the pH after {Vb} of base has been "
     "added?", distinct_amounts),
    ("{Va} of {ca} {A} is titrated using a pH meter, with {cb} {B} in the buret. What is the pH after {Vb} has been "
     "added?", distinct_amounts),
    ("{Va} of {ca} {A} is titrated using phenolphthalein as the indicator and {cb} {B} as the titrant. What is the "
     "pH after {Vb} has been added?", distinct_amounts),
    ("{Va} of {ca} {A} is titrated with a standard solution. What is the pH after {Vb} of the {cb} {B} standard has "
     "been added?", distinct_amounts),
    # Only the base, given without a volume, can be the titrant here.
    ("A titration is run with {Va} of {ca} {A} and {cb} {B}. What is the pH after {Vb} of titrant has been "
     "delivered?", distinct_amounts),
    ("{Va} of {ca} {A} is titrated until the indicator changes color. {cb} {B} is available. What is the pH after "
     "{Vb} is added?", null_ts),
]


def back_titration_makers():
    def excess_left(template, amounts, per_mole):
        """The titrant for the strong acid left after n mmol of a base took per_mole of it a mole."""
        def m(r):
            d = eq_draw(r, False)
            d.update(A=name_of(r, r.choice(STRONG_ACIDS)), n=r.choice(amounts))
            excess = d["ca"].si * d["Va"].si - per_mole * float(d["n"]) * MMOL
            if excess <= 0:
                raise Redraw("no excess")
            return fill(template, d), *equivalence(d["ct"].si, d["Va"].si, excess / d["Va"].si)
        return m

    def base_first(r):
        d = extras(r, strong(r))
        same = r.random() < 0.5
        T = d["B"] if same else d["B2"]
        ct = molar(r.choice([c for c in CONCS if molar(c).si != d["cx"].si]))
        excess = d["ca"].si * d["Va"].si - d["cx"].si * d["Vx"].si
        if excess <= 0:
            raise Redraw("no excess")
        q = (f"{d['Va'].text} of {d['ca'].text} {d['A']} is added to {d['Vx'].text} of {d['cx'].text} {d['B']}; the "
             f"excess acid is then titrated with {ct.text} {T}. What volume of {T} is needed?")
        return q, *equivalence(ct.si, d["Va"].si + d["Vx"].si, excess / (d["Va"].si + d["Vx"].si))

    def magnesia(r):
        d = strong(r)
        n = r.choice(["0.100", "0.200", "0.250", "0.400"])
        acid = d["ca"].si * d["Va"].si - 2 * float(n) * MMOL
        if acid <= 0:
            raise Redraw("no acid left")
        q = (f"{d['Va'].text} of {d['ca'].text} HCl reacts completely with {n} mmol of Mg(OH)2, and then "
             f"{d['Vb'].text} of {d['cb'].text} {d['B']} is added. What is the pH?")
        return q, *titration(acid / d["Va"].si, d["Va"].si, d["cb"].si, d["Vb"].si)

    def partly(r):
        d = extras(r, strong(r))
        left = d["ca"].si * d["Va"].si - d["cx"].si * d["Vx"].si
        if left <= 0:
            raise Redraw("no acid left")
        q = (f"A {d['Va'].text} sample of {d['ca'].text} {d['A']} is partly neutralized by {d['Vx'].text} of "
             f"{d['cx'].text} {d['B']}. What volume of {d['cb'].text} {d['B']} is still needed to reach the "
             f"equivalence point?")
        return q, *equivalence(d["cb"].si, d["Va"].si, left / d["Va"].si)
    return [excess_left("The ammonia from a fertilizer sample is absorbed in {Va} of {ca} {A}. The excess acid is "
                        "titrated with {ct} {T}. If the sample released {n} mmol of NH3, what volume of {T} is needed?",
                        ["0.500", "1.00", "1.20", "1.50", "2.00"], 1),
            excess_left("{n} mmol of CaCO3 is dissolved in {Va} of {ca} {A}. The excess {A} is back-titrated with {ct} "
                        "{T}. What volume of {T} is needed?", ["0.250", "0.400", "0.500", "0.750", "1.00"], 2),
            base_first, magnesia, partly]


def percent_makers():
    def titrated(template, percents):
        """The pH when the share {p} of the equivalence volume has been added, told in words."""
        def m(r):
            d = either(r)
            p = r.choice(percents)
            Vb = float(p) / 100 * d["ca"].si * d["Va"].si / d["cb"].si
            return fill(template.replace("{p}", p), d), *titration(d["ca"].si, d["Va"].si, d["cb"].si, Vb, ka_of(d))
        return m

    def volume(template, percents, base_analyte, ratio):
        """The titrant's volume for ratio(p) moles of it a mole of analyte."""
        def m(r):
            d = eq_draw(r, base_analyte)
            p = r.choice(percents)
            return fill(template.replace("{p}", p), d), *plain_eq(d, ratio(float(p)))
        return m

    def vinegar(r):
        d = eq_draw(r, False)
        p = r.choice(["4.00", "5.00", "6.00"])
        q = fill("A {Va} sample of vinegar that is " + p + "% acetic acid by mass is titrated with {ct} {T}. What "
                 "volume of {T} is needed to reach the equivalence point?", d)
        return q, EQ, None
    return [titrated("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH when {p}% of the acid has been "
                     "neutralized?", ["10", "25", "40", "50", "75", "90"]),
            titrated("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {p}% of the equivalence volume "
                     "of {B} has been added?", ["20", "50", "80", "95", "110", "150"]),
            volume("What volume of {ct} {T} gives a {p}% excess over the amount needed to neutralize {Va} of {ca} "
                   "{A}?", ["5", "10", "20", "25", "50"], None, lambda p: 1 + p / 100),
            volume("What volume of {ct} {T} neutralizes {p}% of the acid in {Va} of {ca} {A}?",
                   ["25", "40", "50", "60", "75"], False, lambda p: p / 100),
            titrated("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH when the titration is {p}% complete?",
                     ["30", "50", "60", "90"]),
            vinegar]


def two_acid_portions(template):
    """Two portions of strong acid, {Va} of {ca} {A} and {Vx} of {cx} {A} or {A3} (another strong
    acid), with {Vb} of {cb} {B}: one acid of their joint amount in their joint volume."""
    def m(r):
        d = extras(r, strong(r))
        d["A3"] = name_of(r, r.choice([a for a in STRONG_ACIDS if d["A"] not in a]))
        n_a = d["ca"].si * d["Va"].si + d["cx"].si * d["Vx"].si
        V_a = d["Va"].si + d["Vx"].si
        return fill(template, d), *titration(n_a / V_a, V_a, d["cb"].si, d["Vb"].si)
    return m


def third_solution_makers():
    def water_after(r):
        d = extras(r, either(r))
        V = d["Va"].si + d["Vb"].si + d["Vx"].si
        q = fill("{Va} of {ca} {A} is mixed with {Vb} of {cb} {B} and then with {Vx} of water. What is the pH?", d)
        return q, *mixture(d["ca"].si * d["Va"].si, d["cb"].si * d["Vb"].si, V, d["Vb"].si, ka_of(d))

    def another(template):
        def make(r):
            d = extras(r, either(r))
            q = fill(template, d)
            return q, *titration(d["ca"].si, d["Va"].si, d["cb"].si, d["Vb"].si + d["Vx"].si, ka_of(d))
        return make

    def second_base(r):
        d = extras(r, either(r))
        n_b = d["cb"].si * d["Vb"].si + d["cx"].si * d["Vx"].si
        q = fill("{Vb} of {cb} {B} and {Vx} of {cx} {B2} are added to {Va} of {ca} {A}. What is the pH?", d)
        V_b = d["Vb"].si + d["Vx"].si
        return q, *titration(d["ca"].si, d["Va"].si, n_b / V_b, V_b, ka_of(d))

    def portion_diluted(r):
        d = extras(r, either(r))
        Vy = ml(r.choice(["50.0", "75.0", "100.0", "150.0"]))
        s = d["Vx"].si / (d["Va"].si + d["Vb"].si)
        if s >= 1:
            raise Redraw("portion larger than the mixture")
        d["Vy"] = Vy
        q = fill("{Va} of {ca} {A} is mixed with {Vb} of {cb} {B}; then {Vx} of the mixture is diluted with {Vy} of "
                 "water. What is the pH of the diluted solution?", d)
        return q, *mixture(s * d["ca"].si * d["Va"].si, s * d["cb"].si * d["Vb"].si, d["Vx"].si + Vy.si,
                           s * d["Vb"].si, ka_of(d))
    return [water_after,
            another("{Va} of {ca} {A} is titrated with {cb} {B}. After {Vb} has been added, another {Vx} of {B} is "
                    "added. What is the pH now?"),
            another("What is the pH after {Vb} of {cb} {B} and then a further {Vx} of it are added to {Va} of {ca} "
                    "{A}?"),
            another("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH when {Vx} more has been added after "
                    "the first {Vb}?"),
            second_base,
            two_acid_portions("{Va} of {ca} {A} and {Vx} of {cx} {A3} are mixed with {Vb} of {cb} {B}. What is the "
                              "pH?"),
            portion_diluted]


def added_two_makers():
    def each(r):
        d = extras(r, either(r))
        V = d["Vb"]
        q = fill("Both {ca} {A} and {cb} {B} are added to {Vx} of water. What is the pH after {Vb} of each has been "
                 "added?", d)
        return q, *mixture(d["ca"].si * V.si, d["cb"].si * V.si, 2 * V.si + d["Vx"].si, V.si, ka_of(d))

    def two_burets(r):
        d = either(r)
        return fill("{ca} {A} and {cb} {B} are run from two burets into a beaker. What is the pH after {Vb} has "
                    "been added?", d), *null_ts(d)

    def two_bases(r):
        d = extras(r, either(r))
        return fill("{cb} {B} and {cx} {B2} are both added to {Va} of {ca} {A}. What is the pH after {Vb} has been "
                    "added?", d), *null_ts(d)
    return [each,
            two_acid_portions("{Vb} of {cb} {B} is added to {Va} of {ca} {A}, and then {cx} {A3} is added. What is the "
                              "pH after {Vx} has been added?"),
            two_acid_portions("{Va} of {ca} {A} is titrated with {cb} {B}. After {Vb} has been added, {Vx} of {cx} {A} "
                              "is added to the flask. What is the pH?"),
            two_burets, two_bases]


RESPECTIVELY = [
    "{Va} and {Vb} of {ca} {A} and {cb} {B}, respectively, are mixed. What is the pH?",
    "Solutions of {A} and {B} ({ca} and {cb}) are mixed in volumes of {Va} and {Vb}. What is the pH?",
    "{ca} {A} and {cb} {B} are mixed in volumes of {Va} and {Vb}, respectively. What is the pH?",
    "{A} and {B}, {Va} and {Vb} of {ca} and {cb} solutions respectively, are mixed. What is the pH?",
    "The volumes of {A} and {B} mixed are {Va} and {Vb}, and their concentrations {ca} and {cb}. What is the pH?",
]
EQUAL_VOLUMES = [
    "Equal volumes ({Vb} each) of {ca} {A} and {cb} {B} are mixed. What is the pH?",
    "{Vb} each of {ca} {A} and {cb} {B} are mixed. What is the pH?",
    "Equal volumes of {ca} {A} and {cb} {B} are mixed. What is the pH?",
]


def equal_volumes(d):
    if d["ca"].si == d["cb"].si:
        raise Redraw("neutral")
    return titration(d["ca"].si, d["Vb"].si, d["cb"].si, d["Vb"].si, ka_of(d))


def buffer_salt_makers():
    def conc_pair(r):
        a, b = distinct(r, BUFFER_CONCS, 2)
        return molar(a), molar(b)

    def mismatched(r):
        c1, c2 = conc_pair(r)
        first, second = r.sample(WEAK_ACIDS[2:], 2)
        kind = r.choice(["nh4", "acid"])
        if kind == "nh4":
            q = (f"What is the pH of a solution that is {c1.text} NH4Cl and {c2.text} {second[4]} (Ka of {second[1]} "
                 f"= {second[2]})?")
        else:
            q = (f"What is the pH of a buffer of {c1.text} {first[1]} and {c2.text} {second[4]} (Ka of {first[1]} = "
                 f"{first[2]})?")
        return q, BU, None

    def phosphate(r):
        c1, c2 = conc_pair(r)
        salts = r.choice([("NaH2PO4", "Na2HPO4"), ("KH2PO4", "K2HPO4"), ("sodium dihydrogen phosphate",
                                                                         "disodium hydrogen phosphate")])
        q = (f"What is the pH of a buffer that is {c1.text} {salts[0]} and {c2.text} {salts[1]} (Ka2 of phosphoric "
             f"acid = 6.2e-8)?")
        return q, *buffer(6.2e-8, c2.si, c1.si)

    def carbonate(r):
        c1, c2 = conc_pair(r)
        salts = r.choice([("NaHCO3", "Na2CO3"), ("sodium bicarbonate", "sodium carbonate")])
        q = f"Find the pH of a buffer containing {c2.text} {salts[1]} and {c1.text} {salts[0]} (Ka2 = 4.7e-11)."
        return q, *buffer(4.7e-11, c2.si, c1.si)

    def sulfate(r):
        c1, c2 = conc_pair(r)
        salt = r.choice(["(NH4)2SO4", "ammonium sulfate"])
        q = f"What is the pH of a buffer that is {c1.text} NH3 and {c2.text} {salt} (Ka of NH4+ = 5.6e-10)?"
        return q, *buffer(5.6e-10, c1.si, 2 * c2.si)

    def calcium_acetate(r):
        c1, c2 = conc_pair(r)
        salt = r.choice(["calcium acetate", "Ca(CH3COO)2", "barium acetate"])
        q = f"What is the pH of a buffer that is {c1.text} acetic acid and {c2.text} {salt} (Ka = 1.8e-5)?"
        return q, *buffer(1.8e-5, 2 * c2.si, c1.si)

    def acid_and_naoh(r):
        c1, c2 = conc_pair(r)
        formula, name, ka, _, _ = r.choice(WEAK_ACIDS)
        acid = r.choice([formula, name])
        base = name_of(r, r.choice(STRONG_BASES))
        q = f"What is the pH of a solution that is {c1.text} {acid} and {c2.text} {base} (Ka = {ka})?"
        return q, *buffer(float(ka), c2.si, c1.si - c2.si)

    def nh4_and_naoh(r):
        c1, c2 = conc_pair(r)
        q = (f"What is the pH of a solution that is {c1.text} NH4Cl and {c2.text} "
             f"{name_of(r, r.choice(STRONG_BASES))} (Ka of NH4+ = 5.6e-10)?")
        return q, *buffer(5.6e-10, c2.si, c1.si - c2.si)

    def salt_and_hcl(r):
        c1, c2 = conc_pair(r)
        formula, name, ka, salt, salt_name = r.choice(WEAK_ACIDS)
        q = (f"What is the pH of a solution that is {c1.text} HCl and {c2.text} {r.choice([salt, salt_name])} (Ka of "
             f"{name} = {ka})?")
        return q, *buffer(float(ka), c2.si - c1.si, c1.si)
    return [mismatched, phosphate, carbonate, sulfate, calcium_acetate, acid_and_naoh, nh4_and_naoh, salt_and_hcl]


def nh3_buffer_makers():
    def make(template, pk):
        def m(r):
            base, base_name, kb, salt, salt_name = r.choice(WEAK_BASES if r.random() < 0.4 else WEAK_BASES[:1])
            c1, c2 = (molar(c) for c in distinct(r, BUFFER_CONCS, 2))
            K = f"Kb = {kb}" if not pk else f"pKb = {-math.log10(float(kb)):.2f}"
            Kb = float(kb) if not pk else 10.0 ** -float(K.split("= ")[1])
            q = template.format(cB=c1.text, cA=c2.text, B=r.choice([base, base_name]), S=r.choice([salt, salt_name]),
                                K=K, Bn=base_name)
            return q, *buffer(KW / Kb, c1.si, c2.si)
        return m
    return [make("What is the pH of a buffer that is {cB} {B} and {cA} {S} ({K})?", False),
            make("What is the pH of a buffer that is {cB} {B} and {cA} {S} ({K})?", True),
            make("A buffer contains {cA} {S} and {cB} {B}. For {Bn}, {K}. What is the pH?", False),
            make("Calculate the pH of a solution containing {cB} {B} and {cA} {S}, given {K} for {Bn}.", False),
            make("{B} ({cB}) and {S} ({cA}) make a buffer; {K}. What is its pH?", True)]


def buffer_volume_makers():
    def mixed(template):
        def m(r):
            d = buffer_pair(r, "Ka")
            Va, Vb = (ml(v) for v in distinct(r, ANALYTE_ML, 2))
            d.update(Va=Va, Vb=Vb)
            V = Va.si + Vb.si
            return template.format(**d.texts()), *buffer(d["Ka"].si, d["cB"].si * Vb.si / V, d["cA"].si * Va.si / V)
        return m

    def moles(r):
        d = buffer_pair(r, "Ka")
        na, nb = distinct(r, ["0.050", "0.10", "0.15", "0.20", "0.25"], 2)
        V = r.choice([Stated("500 mL", 500 * mL), Stated("1.00 L", 1e-3), Stated("250 mL", 250 * mL)])
        q = (f"A buffer contains {na} mol of {d['HA']} and {nb} mol of {d['S']} in {V.text} of solution ({d['K']}). "
             f"What is its pH?")
        return q, *buffer(d["Ka"].si, float(nb) / V.si, float(na) / V.si)

    def base_added(acid_added):
        def m(r):
            formula, name, ka, salt, salt_name = r.choice(WEAK_ACIDS)
            c1, c2 = (molar(c) for c in distinct(r, ["0.10", "0.15", "0.20", "0.25", "0.30"], 2))
            Vbuf = ml(r.choice(["100.0", "50.0", "200.0"]))
            Vn = ml(r.choice(["5.00", "10.0", "2.50"]))
            cn = molar(r.choice(["0.100", "0.200", "0.0500"]))
            strong_ = name_of(r, r.choice(STRONG_ACIDS if acid_added else STRONG_BASES))
            n = cn.si * Vn.si * (-1 if acid_added else 1)
            V = Vbuf.si + Vn.si
            q = (f"A buffer is {c1.text} {r.choice([formula, name])} and {c2.text} {r.choice([salt, salt_name])} "
                 f"(Ka = {ka}). What is the pH after {Vn.text} of {cn.text} {strong_} is added to {Vbuf.text} of the "
                 f"buffer?")
            return q, *buffer(float(ka), (c2.si * Vbuf.si + n) / V, (c1.si * Vbuf.si - n) / V)
        return m
    return [mixed("{Va} of {cA} {HA} is mixed with {Vb} of {cB} {S} ({K}). What is the pH of the buffer?"),
            mixed("A buffer is made by adding {Vb} of {cB} {S} to {Va} of {cA} {HA}. The {Kof}. What is its pH?"),
            mixed("What is the pH of a buffer prepared from {Va} of {cA} {HA} and {Vb} of {cB} {S} ({K})?"),
            moles, base_added(False), base_added(True)]


def unrelated_makers():
    def weak_base_titrant(r):
        d = either(r)
        d["B"] = r.choice(["NH3", "ammonia", "CH3NH2"])
        if d["ca"].si * d["Va"].si <= d["cb"].si * d["Vb"].si:
            raise Redraw("past equivalence")
        return fill("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of {B} has been added?",
                    d), *null_ts(d)

    def hf_acetate(r):
        a, b = distinct(r, BUFFER_CONCS, 2)
        return f"What is the pH of a solution that is {a} M HF and {b} M sodium acetate (Ka of HF = 6.8e-4)?", BU, None

    def salt_with_hcl(r):
        formula, name, ka, salt, salt_name = r.choice(WEAK_ACIDS)
        d = strong(r)
        S = r.choice([salt, salt_name])
        q = (f"{d['Va'].text} of {d['ca'].text} {S} is titrated with {d['cb'].text} {d['A']} (Ka of {name} = {ka}). "
             f"What is the pH after {d['Vb'].text} of {d['A']} has been added?")
        return q, *weak_base_with_strong_acid(float(ka), d["ca"].si, d["Va"].si, d["cb"].si, d["Vb"].si)

    def with_nacl(r):
        a, b = distinct(r, BUFFER_CONCS, 2)
        salt = name_of(r, r.choice(NEUTRAL_SALTS))
        return f"What is the pH of a solution that is {a} M HCl and {b} M {salt}?", SA, {"c": float(a) * M}

    def acid_with_salt(r):
        formula, name, ka, salt, salt_name = r.choice(WEAK_ACIDS)
        d = strong(r)
        q = (f"{d['Va'].text} of {d['ca'].text} {name} (Ka = {ka}) is titrated with {d['cb'].text} {salt_name}. What "
             f"is the pH after {d['Vb'].text} of {salt_name} has been added?")
        return q, *buffer(float(ka), d["cb"].si * d["Vb"].si, d["ca"].si * d["Va"].si)

    def carbonate_hcl(r):
        d = strong(r)
        q = (f"{d['Va'].text} of {d['ca'].text} Na2CO3 is titrated with {d['cb'].text} {d['A']}. What is the pH after "
             f"{d['Vb'].text} of {d['A']} has been added?")
        return q, TS, None
    return [weak_base_titrant, hf_acetate, salt_with_hcl, with_nacl, acid_with_salt, carbonate_hcl]


def reverse_makers():
    def weak_base(pk):
        def m(r):
            base, base_name, kb, _, _ = r.choice(WEAK_BASES[:1] * 3 + WEAK_BASES[1:])
            d = strong(r)
            K = f"Kb = {kb}" if not pk else f"pKb = {-math.log10(float(kb)):.2f}"
            Kb = float(kb) if not pk else 10.0 ** -float(K.split("= ")[1])
            B = r.choice([base, base_name])
            q = (f"{d['Vb'].text} of {d['cb'].text} {B} ({K}) is titrated with {d['ca'].text} {d['A']}. What is the "
                 f"pH after {d['Va'].text} of {d['A']} has been added?")
            return q, *weak_base_with_strong_acid(KW / Kb, d["cb"].si, d["Vb"].si, d["ca"].si, d["Va"].si)
        return m

    def of_base_analyte(r):
        d = strong(r)
        return fill("{Vb} of {cb} {B} is titrated with {ca} {A}. What is the pH after {Va} of base has been added?",
                    d), TS, None

    def no_verb(r):
        d = strong(r)
        return fill("{ca} {A} is in the buret and {Vb} of {cb} {B} is in the flask. What is the pH after {Va} has "
                    "been added?", d), *distinct_amounts(d)

    def sulfuric_titrant(r):
        d = eq_draw(r, True)
        d["A"] = name_of(r, r.choice(STRONG_BASES))
        T = r.choice(["H2SO4", "sulfuric acid"])
        return (fill("What volume of {ct} " + T + " is needed to neutralize {Va} of {ca} {A}?", d),
                *plain_eq(d, 0.5))

    def barium_analyte(r):
        d = eq_draw(r, True)
        A = r.choice(["Ba(OH)2", "barium hydroxide", "Ca(OH)2"])
        return (fill("What volume of {ct} {T} is needed to neutralize {Va} of {ca} " + A + "?", d),
                *plain_eq(d, 2.0))
    return [weak_base(False), weak_base(True), of_base_analyte, no_verb, sulfuric_titrant, barium_analyte]


def equipment_makers():
    def templ(template, meaning=distinct_amounts):
        def m(r):
            d = either(r)
            d.update(Vf=ml(r.choice(["125", "250", "250.0", "500"])), Vbur=ml(r.choice(["50.00", "50.0"])),
                     Vp=d["Va"])
            return fill(template, d), *meaning(d)
        return m

    def readings(r):
        d = either(r)
        r1 = r.choice(["0.50", "1.20", "0.85", "2.00", "3.15"])
        r2 = f"{float(r1) + float(d['Vb'].text[:-3]):.2f}"
        q = fill("{Va} of {ca} {A} is titrated with {cb} {B}. The buret reads " + r1 + " mL at the start and " + r2 +
                 " mL now. What is the pH?", d)
        return q, *titration(d["ca"].si, d["Va"].si, d["cb"].si, (float(r2) - float(r1)) * mL, ka_of(d))

    def eq_start(r):
        d = eq_draw(r)
        r1 = r.choice(["0.50", "1.20", "0.85", "2.00"])
        return (fill("What volume of {ct} {T} must be delivered to neutralize {Va} of {ca} {A}? The buret starts at "
                     + r1 + " mL.", d), *plain_eq(d))

    def final_reading(r):
        d = eq_draw(r)
        r1 = r.choice(["0.50", "1.20", "0.85", "2.00"])
        return (fill("{Va} of {ca} {A} is titrated with {ct} {T} from a buret that starts at " + r1 + " mL. What is "
                     "the buret reading at the equivalence point?", d), EQ, None)
    return [templ("A {Vf} flask holds {Va} of {ca} {A}, which is titrated with {cb} {B}. What is the pH after {Vb} of "
                  "{B} has been added?"),
            templ("Using a {Vp} pipet, a student transfers {ca} {A} into a flask and titrates it with {cb} {B}. What "
                  "is the pH after {Vb} has been added?"),
            templ("A {Vbur} buret is filled with {cb} {B}; {Vb} of it is added to {Va} of {ca} {A}. What is the pH?"),
            templ("{Va} of {ca} {A} in a {Vf} beaker is titrated with {cb} {B} from a {Vbur} buret. What is the pH "
                  "after {Vb} of {B} has been added?"),
            readings, eq_start, final_reading]


def equivalence_point_makers():
    def at(template, fraction=None, offset=0):
        def m(r):
            d = either(r)
            Veq = d["ca"].si * d["Va"].si / d["cb"].si
            d["Vx"] = ml(r.choice(["1.00", "2.00", "5.00", "10.0"]))
            Vb = (Veq * fraction if fraction is not None else 0.0) + offset * d["Vx"].si
            if Vb < 0:
                raise Redraw("before the start")
            return fill(template, d), *titration(d["ca"].si, d["Va"].si, d["cb"].si, Vb, ka_of(d))
        return m
    return [at("What is the pH at the equivalence point of the titration of {Va} of {ca} {A} with {cb} {B}?", 1.0),
            at("What is the pH at the half-equivalence point when {Va} of {ca} {A} is titrated with {cb} {B}?", 0.5),
            at("What is the initial pH of {Va} of {ca} {A} before any {cb} {B} is added?", 0.0),
            at("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH {Vx} before the equivalence point?", 1.0,
               -1),
            at("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH {Vx} past the equivalence point?", 1.0, 1),
            at("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH when {Vx} of {B} has been added beyond the "
               "equivalence point?", 1.0, 1),
            at("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH when the volume of {B} added is twice the "
               "equivalence volume?", 2.0)]


def same_amount(template, volumes):
    """An equivalence volume whose question names a second volume {Vd} (a dilution, a stock) that
    leaves the analyte's amount as stated."""
    def m(r):
        d = eq_draw(r)
        d["Vd"] = ml(r.choice(volumes))
        return fill(template, d), *plain_eq(d)
    return m


def dilution_first_makers():
    def stock(r):
        d = eq_draw(r, False)
        Vs, Vd = ml(r.choice(["10.00", "20.00", "25.00"])), ml(r.choice(["100.0", "250.0", "500.0"]))
        cs = molar(r.choice(["0.500", "1.00", "2.00"]))
        d.update(Vs=Vs, Vd=Vd, cs=cs)
        q = fill("{Vs} of {cs} {A} is diluted to {Vd}, and {Va} of the diluted solution is titrated with {ct} {T}. "
                 "What volume of {T} is needed?", d)
        return q, *equivalence(d["ct"].si, d["Va"].si, cs.si * Vs.si / Vd.si)

    def diluted_ph(r):
        d = either(r)
        d["Vd"] = ml(r.choice(["100.0", "150.0", "250.0"]))
        return (fill("{Va} of {ca} {A} is diluted to {Vd} and then titrated with {cb} {B}. What is the pH after {Vb} "
                     "of {B} has been added?", d),
                *titration(d["ca"].si * d["Va"].si / d["Vd"].si, d["Vd"].si, d["cb"].si, d["Vb"].si, ka_of(d)))

    def diluted_titrant(r):
        d = extras(r, either(r))
        Vd = ml(r.choice(["100.0", "250.0"]))
        d["Vd"] = Vd
        c_b = d["cs"].si * d["Vx"].si / Vd.si
        return (fill("{Vx} of {cs} {B} is diluted to {Vd}, and {Vb} of this is added to {Va} of {ca} {A}. What is "
                     "the pH?", d), *titration(d["ca"].si, d["Va"].si, c_b, d["Vb"].si, ka_of(d)))
    return [stock,
            same_amount("{Va} of {ca} {A} is diluted to {Vd} with water before titration with {ct} {T}. What volume of "
                        "{T} is needed to reach the equivalence point?", ["100.0", "150.0", "250.0"]),
            diluted_ph,
            same_amount("A {Vd} stock of {ca} {A} is prepared, and a {Va} aliquot of it is titrated with {ct} {T}. "
                        "What volume of {T} is needed?", ["250.0", "500.0", "1000"]),
            diluted_titrant]


def to_receiver_makers():
    def total(template):
        def m(r):
            d = either(r)
            Vt = ml(r.choice(["60.0", "75.0", "80.0", "100.0", "125.0"]))
            if Vt.si <= d["Va"].si:
                raise Redraw("no room")
            d["Vt"] = Vt
            return fill(template, d), *titration(d["ca"].si, d["Va"].si, d["cb"].si, Vt.si - d["Va"].si, ka_of(d))
        return m

    def made_up(template):
        def m(r):
            d = either(r)
            Vd = ml(r.choice(["100.0", "150.0", "250.0"]))
            d["Vd"] = Vd
            if Vd.si <= d["Va"].si + d["Vb"].si:
                raise Redraw("no room")
            return fill(template, d), *mixture(d["ca"].si * d["Va"].si, d["cb"].si * d["Vb"].si, Vd.si, d["Vb"].si,
                                               ka_of(d))
        return m

    return [total("{cb} {B} is added to {Va} of {ca} {A} to bring the total volume to {Vt}. What is the pH?"),
            total("{cb} {B} is added to {Va} of {ca} {A} until the volume reaches {Vt}. What is the pH?"),
            total("What is the pH when {cb} {B} is added to {Va} of {ca} {A} up to a total of {Vt}?"),
            made_up("{Vb} of {cb} {B} is added to {Va} of {ca} {A}, and the mixture is diluted to {Vd}. What is the "
                    "pH?"),
            made_up("{Vb} of {cb} {B} is added to {Va} of {ca} {A} and made up to {Vd} with water. What is the pH?"),
            same_amount("{Va} of {ca} {A} is made up to {Vd} with water and titrated with {ct} {T}. What volume of "
                        "{T} is needed?", ["100.0", "250.0"])]


def part_word_makers():
    def acid_solution_after(r):
        d = either(r)
        return (fill("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH of the acid solution after {Vb}?", d),
                *distinct_amounts(d))

    def weak_base_word(r):
        d = strong(r)
        kb = r.choice(["1.8e-5", "4.4e-4", "1.7e-9"])
        if d["ca"].si * d["Va"].si <= d["cb"].si * d["Vb"].si:
            # Past equivalence the mixture is the weak acid's titration of NH4+ and no longer unread.
            raise Redraw("past equivalence")
        return (fill("{Va} of {ca} {A} is titrated with a {cb} weak base (Kb = " + kb + "). What is the pH after {Vb} "
                     "of base has been added?", d), TS, None)

    def diprotic(r):
        d = strong(r)
        return (fill("{Va} of a {ca} diprotic acid (Ka1 = 1.5e-2, Ka2 = 1.2e-7) is titrated with {cb} {B}. What is the "
                     "pH after {Vb} of base has been added?", d), TW, None)

    def unspecified(r):
        d = strong(r)
        return fill("What is the pH after {Vb} of {cb} base is added to {Va} of {ca} acid?", d), TS, None

    def twice(r):
        d = either(r)
        return (fill("{Vb} of {cb} {B} is added to {Va} of {ca} {A}. What would the pH be if the base were twice as "
                     "concentrated?", d), *titration(d["ca"].si, d["Va"].si, 2 * d["cb"].si, d["Vb"].si, ka_of(d)))

    def acid_neutralized(r):
        d = either(r)
        return (fill("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of the acid has been "
                     "neutralized?", d), *null_ts(d))

    def conjugate(r):
        d = weak(r)
        return (fill("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH when the conjugate base reaches "
                     "{Vb}?", d), TW, None)
    return [acid_solution_after, weak_base_word, diprotic, unspecified, twice, acid_neutralized, conjugate]


def stoichiometry_makers():
    def hydroxide(r):
        d = either(r)
        B = r.choice(["Ba(OH)2", "barium hydroxide", "Ca(OH)2", "Sr(OH)2", "calcium hydroxide"])
        d["B"] = B
        return (fill("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of {B} has been added?",
                     d), *titration(d["ca"].si, d["Va"].si, 2 * d["cb"].si, d["Vb"].si, ka_of(d)))

    def sulfuric_ph(r):
        d = strong(r)
        d["A"] = r.choice(["H2SO4", "sulfuric acid"])
        return fill("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of {B} has been added?",
                    d), TS, None

    def polyprotic(acid, ratio, to=""):
        def m(r):
            d = eq_draw(r, False)
            d["A"] = acid
            return (fill("What volume of {ct} {T} is needed to titrate {Va} of {ca} {A}" + to + "?", d),
                    *plain_eq(d, ratio))
        return m

    def carbonate(ratio, to):
        def m(r):
            d = eq_draw(r, True)
            d["A"] = r.choice(["Na2CO3", "sodium carbonate"])
            return (fill("What volume of {ct} {T} is needed to titrate {Va} of {ca} {A} to the " + to + " equivalence "
                         "point?", d), *plain_eq(d, ratio))
        return m

    def hydroxide_titrant(r):
        d = eq_draw(r, False)
        d["T"] = r.choice(["Ba(OH)2", "barium hydroxide", "Ca(OH)2"])
        return fill("What volume of {ct} {T} neutralizes {Va} of {ca} {A}?", d), *plain_eq(d, 0.5)
    return [hydroxide, sulfuric_ph, polyprotic("H2SO4", 2.0), polyprotic("sulfuric acid", 2.0),
            polyprotic("H3PO4", 1.0, " to the first equivalence point"),
            polyprotic("phosphoric acid", 2.0, " to the second equivalence point"),
            polyprotic("H3PO4", 3.0, " completely"), polyprotic("H2C2O4", 2.0), polyprotic("oxalic acid", 2.0),
            carbonate(2.0, "second"), carbonate(1.0, "first"), hydroxide_titrant]


def verb_makers():
    def before(r):
        d = either(r)
        return (fill("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH before {Vb} of {B} has been added?",
                     d), *null_ts(d))

    def instead(r):
        d = extras(r, either(r))
        return (fill("{Va} of {ca} {A} is titrated with {cb} {B}. What would the pH be if {Vb} of {B} were added "
                     "instead of {Vx}?", d), *distinct_amounts(d))

    def spilled(r):
        d = either(r)
        d["Vx"] = ml(r.choice(["1.00", "2.00", "2.50", "4.00"]))
        if d["Vx"].si >= d["Vb"].si:
            raise Redraw("spilled everything")
        return (fill("{Vb} of {cb} {B} is measured out to add to {Va} of {ca} {A}, but {Vx} of the {B} spills first. "
                     "What is the pH after the rest is added?", d),
                *titration(d["ca"].si, d["Va"].si, d["cb"].si, d["Vb"].si - d["Vx"].si, ka_of(d)))

    def withdrawn(r):
        d = either(r)
        d["Vx"] = ml(r.choice(["5.00", "10.0"]))
        return (fill("{Va} of {ca} {A} is titrated with {cb} {B}. {Vb} of {B} has been added, and {Vx} of the "
                     "solution is withdrawn for testing. What is the pH of the solution left?", d),
                *distinct_amounts(d))

    def evaporated(r):
        d = either(r)
        d["Vx"] = ml(r.choice(["5.00", "10.0", "15.0"]))
        V = d["Va"].si + d["Vb"].si - d["Vx"].si
        return (fill("{Vb} of {cb} {B} is added to {Va} of {ca} {A}, and {Vx} of water then evaporates. What is the "
                     "pH?", d), *mixture(d["ca"].si * d["Va"].si, d["cb"].si * d["Vb"].si, V, d["Vb"].si, ka_of(d)))

    def removed(r):
        d = either(r)
        return (fill("{Va} of {ca} {A} is titrated with {cb} {B}. What is the pH after {Vb} of {B} has been removed?",
                     d), *null_ts(d))
    return [before, instead, spilled, withdrawn, evaporated, removed]


OF_SUBSTANCE = [
    "What is the pH of a {cA} {HA} solution that also contains {cB} {S} ({K})?",
    "What is the pH of {cA} {HA} containing {cB} {S} ({K})?",
]

# Names a list may lack, each with what the reader must take it for.
RARE_STRONG_ACIDS = [("HClO3", "chloric acid"), ("HI", "hydriodic acid")]
RARE_BASES = [("CsOH", "cesium hydroxide"), ("RbOH", "rubidium hydroxide"), ("LiOH", "lithium hydroxide")]
RARE_WEAK_ACIDS = [("HClO2", "1.1e-2"), ("chlorous acid", "1.1e-2"), ("lactic acid", "1.4e-4"),
                   ("chloroacetic acid", "1.4e-3"), ("ClCH2COOH", "1.4e-3"), ("hypobromous acid", "2.5e-9"),
                   ("HOBr", "2.5e-9"), ("hydrazoic acid", "1.9e-5"), ("HN3", "1.9e-5"), ("butanoic acid", "1.5e-5"),
                   ("propionic acid", "1.3e-5"), ("CH3CH2COOH", "1.3e-5"), ("acetylsalicylic acid", "3.0e-4"),
                   ("boric acid", "5.8e-10"), ("phenol", "1.3e-10"), ("C6H5OH", "1.3e-10"), ("HOI", "2.3e-11")]
# (acid, salt, Ka of the acid) for buffers by less common names; bases with their salts and Kb.
RARE_BUFFERS = [("acetic acid", "sodium ethanoate", "1.8e-5"), ("CH3COOH", "NaOAc", "1.8e-5"),
                ("HC2H3O2", "NaC2H3O2", "1.8e-5"), ("lactic acid", "sodium lactate", "1.4e-4"),
                ("HF", "KF", "6.8e-4"), ("HOCl", "NaOCl", "3.0e-8"), ("HCN", "KCN", "4.9e-10"),
                ("propanoic acid", "sodium propanoate", "1.3e-5"), ("acetic acid", "lithium acetate", "1.8e-5")]
RARE_BASE_BUFFERS = [("CH3NH2", "CH3NH3Cl", "4.4e-4"), ("aniline", "anilinium chloride", "4.3e-10"),
                     ("C6H5NH2", "C6H5NH3Cl", "4.3e-10"), ("hydroxylamine", "hydroxylammonium chloride", "1.1e-8"),
                     ("ethylamine", "ethylammonium chloride", "5.6e-4"),
                     ("trimethylamine", "trimethylammonium chloride", "6.4e-5"), ("NH3", "NH4NO3", "1.8e-5"),
                     ("NH3", "NH4Br", "1.8e-5")]
RARE_ANALYTES = [("KHP", "potassium hydrogen phthalate", "NaOH"), ("NaHSO4", "sodium hydrogen sulfate", "NaOH"),
                 ("NaHCO3", "sodium bicarbonate", "HCl"), ("KHCO3", "potassium bicarbonate", "HCl")]


def names_makers():
    def buffer_named(acid, salt, ka):
        def m(r):
            a, b = (molar(c) for c in distinct(r, BUFFER_CONCS, 2))
            return (f"What is the pH of a buffer that is {a.text} {acid} and {b.text} {salt} (Ka = {ka})?",
                    *buffer(float(ka), b.si, a.si))
        return m

    def base_buffer(base, salt, kb):
        def m(r):
            a, b = (molar(c) for c in distinct(r, BUFFER_CONCS, 2))
            ka = f"{KW / float(kb):.1e}"
            return (f"What is the pH of a buffer that is {b.text} {base} and {a.text} {salt} (Ka of {salt} = "
                    f"{ka})?", *buffer(float(ka), b.si, a.si))
        return m

    def analyte(formula, name, titrant):
        def m(r):
            d = eq_draw(r, False)
            d.update(A=r.choice([formula, name]), T=titrant)
            return fill("What volume of {ct} {T} is needed to titrate {Va} of {ca} {A}?", d), *plain_eq(d)
        return m
    makers = [buffer_named(*b) for b in RARE_BUFFERS] + [base_buffer(*b) for b in RARE_BASE_BUFFERS]
    return makers + [analyte(*a) for a in RARE_ANALYTES]


def apart(r):
    """A strong or a weak acid, its Ka stated before the question: in parentheses it would stand
    between a name and the values the question is about."""
    return acid_base(r, r.random() < 0.5, "prefix")


# The trap shapes made by makers: (group, the makers, rows of each maker).
TRAP_MAKERS = [
    ("trap:titrant_unnamed", lambda: [templated(t, either, m) for t, m in TITRANT_UNNAMED], 2),
    ("trap:back_titration", back_titration_makers, 4),
    ("trap:percent", percent_makers, 3),
    ("trap:third_solution", third_solution_makers, 3),
    ("trap:added_two", added_two_makers, 3),
    ("trap:buffer_salts", buffer_salt_makers, 3),
    ("trap:nh3_buffer", nh3_buffer_makers, 3),
    ("trap:buffer_volumes", buffer_volume_makers, 3),
    ("trap:unrelated", unrelated_makers, 3),
    ("trap:reverse", reverse_makers, 3),
    ("trap:equipment", equipment_makers, 3),
    ("trap:equivalence_point", equivalence_point_makers, 3),
    ("trap:dilution_first", dilution_first_makers, 3),
    ("trap:to_receiver", to_receiver_makers, 3),
    ("trap:part_word", part_word_makers, 3),
    ("trap:stoichiometry", stoichiometry_makers, 2),
    ("trap:verb", verb_makers, 3),
    ("trap:names", names_makers, 1),
]


def trap_rows(rng):
    rows = []
    rows += from_templates(rng, "trap:named_before", NAMED_BEFORE, 3, either, distinct_amounts)
    rows += other_after_rows(rng, 3)
    rows += of_other_rows(rng, 3)
    rows += asked_alone_rows(rng, 3)
    rows += from_templates(rng, "trap:respectively", RESPECTIVELY, 3, apart, distinct_amounts)
    rows += from_templates(rng, "trap:respectively", EQUAL_VOLUMES, 3, apart, equal_volumes)
    rows += buffer_rows(rng, "trap:of_substance", OF_SUBSTANCE, 3, buffer_pair, plain_buffer)
    rows += names_rows(rng, "trap:names", RARE_STRONG_ACIDS, RARE_BASES, RARE_WEAK_ACIDS, 1)
    for group, makers, reps in TRAP_MAKERS:
        rows += from_makers(rng, group, makers(), reps)
    return rows


def self_check():
    """The meanings built from amounts agree with the capabilities on plain cases."""
    # A mixture put on the titration inputs is the same mixture.
    key, a = titration(100.0, 25e-6, 200.0, 10e-6)
    _, b = mixture(100.0 * 25e-6, 200.0 * 10e-6, 35e-6, 10e-6)
    assert abs(value(key, a) - value(key, b)) < 1e-12
    # Acetate with half its amount of HCl is the half-neutralized acid: pH = pKa to within the
    # water terms.
    key, inputs = weak_base_with_strong_acid(1.8e-5, 100.0, 50e-6, 100.0, 25e-6)
    assert abs(value(key, inputs) - -math.log10(1.8e-5)) < 1e-3
    # The equivalence of a strong pair is pH 7.
    assert abs(value(TS, titration(100.0, 25e-6, 100.0, 25e-6)[1]) - 7.0) < 1e-9


def main():
    self_check()
    rng = random.Random(20261215)
    rows = legit_rows(rng) + trap_rows(rng)
    write_table("reader_owners.jsonl", rows)


if __name__ == "__main__":
    main()
