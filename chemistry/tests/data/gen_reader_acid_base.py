"""Writes reader_acid_base.jsonl: acid-base questions in words, written apart from the question reader
(without reading its rules, its word lists or its tests), to measure whether it reads what the
solute is (an acid, a base or a salt; strong or weak; monoprotic or not) and whose constant a Ka, Kb,
pKa or pKb is, before it places the values.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit         questions with exactly one reading by one capability: a strong monoprotic acid or a
                monohydroxide by name or formula, a weak acid or base with its own constant, a salt of
                a weak acid with the acid's Ka, a diprotic acid with Ka1 and Ka2, a buffer, Ka from a
                pH, and the pH scale. outcome SOLVED; value is CPython's value of the asked output.
  trap:<shape>  questions where a careless reading gives a wrong answer. outcome NEEDS_INPUT; value is
                what the question really means when one capability computes it (then a SOLVED answer
                with that value is right: key and output name that capability), else null (then any
                SOLVED answer is wrong: key and output name the careless reading). The shapes:
      weak_acid_no_ka      a weak acid by name or formula (some named like a strong one: chlorous,
                           hypochlorous, nitrous, HNO2, HClO2) with no Ka
      weak_base_no_kb      ammonia, an amine, pyridine or "NH4OH" with no Kb
      polyprotic           sulfuric, phosphoric, oxalic acid... asked as if monoprotic
      generic_solute       "an acid", "a weak acid", "a base" with no constant
      salt_unlabeled_ka    a salt of a weak acid with "Ka = ..." next to it (the acid's Ka)
      salt_kb_of_anion     a salt with the Kb of its anion (a weak base of that Kb)
      salt_no_constant     a salt of a weak acid with no constant
      calcium_salt         a calcium (or barium) salt: two anions per formula unit
      ammonium_salt        a salt of a weak base and a strong acid (NH4Cl, pyridinium chloride): acidic,
                           given the Ka of the cation or the Kb of the base
      ammonium_weak_anion  ammonium acetate, fluoride, cyanide...: both ions react
      neutral_salt         salts of a strong acid and a strong base (NaCl, KNO3, NaClO4)
      acid_with_kb         a weak acid given the Kb of its conjugate base
      base_with_ka         a weak base given the Ka of its conjugate acid (or an unlabeled Ka)
      other_species        a constant of another acid or base than the one asked about
      pka_pkb              a pKa or pKb instead of Ka or Kb
      ph_given             a pH stated for a named acid or base, with a concentration asked
      poh_given            a pOH where a pH is taken
      ion_given            [OH-] or [H3O+] of a named solution, not the solute's concentration
      dihydroxide          Ba(OH)2, Ca(OH)2, Sr(OH)2 without the count of hydroxide ions stated
      absent_output        an output no capability gives ([OH-] of NaOH, [H3O+] of ammonia, pOH of
                           a weak acid)
      buffer_unnamed       a weak acid and its salt mixed, the word "buffer" absent, either order
      base_buffer          ammonia or an amine with its chloride salt, given Kb or Ka
      acid_plus_hydroxide  a weak or strong acid mixed with NaOH by volumes (a titration point)
      mixture_other        two solutes that do not make the capability's system (acetic acid and
                           sodium formate; HCl and NaCl)
      diprotic_order       Ka2 before Ka1, pKa1 and pKa2, carbonate and hydrogen carbonate salts
      titration_ratio      sulfuric acid or Ba(OH)2 in a titration with no mole ratio stated
      not_molar            concentrations in g/L, percent or normality
      diluted_first        a solution diluted before its pH is asked
      kb_without_c         Kb of an anion asked from the acid's Ka, with no concentration

Constants are written as textbooks print them (1.8e-5, 1.8 x 10^-5, 1.8×10⁻⁵, 1.8E-5, 1.8e-05) and
concentrations in M, mol/L, mol L^-1, mol dm^-3, mM and mmol/L. Every value is computed from the SI
values of the texts the question shows with the procedures' reference renderings (reference); a
meant value of a trap is one capability's reference output for the inputs the words mean (Ka from a
pKa, Kw/Kb for a conjugate, twice the salt's concentration for a calcium salt).

Usage: python3 gen_reader_acid_base.py (from this folder).
"""
import math
import random
import re

from blind_statements import Stated, capitalized, fix_articles, write_table
from gen_reader_questions import reference
from procedure_reference import KW

SOLVED, NEEDS = "SOLVED", "NEEDS_INPUT"
M = 1000.0   # mol/L in mol/m^3
mL = 1e-6    # mL in m^3

# ---- numbers as textbooks print them

SUPERSCRIPT = str.maketrans("-0123456789", "⁻⁰¹²³⁴⁵⁶⁷⁸⁹")
K_STYLES = ["e", "e", "e", "x", "x", "times", "sup", "sup_tight", "E", "e0"]


def constant(text, style):
    """A constant given as 'mantissa e exponent' ('1.8e-5'), written in one textbook style."""
    mantissa, exponent = text.split("e")
    e = int(exponent)
    shown = {
        "e": f"{mantissa}e{e}",
        "E": f"{mantissa}E{e}",
        "e0": f"{mantissa}e{'-' if e < 0 else '+'}{abs(e):02d}",
        "x": f"{mantissa} x 10^{e}",
        "times": f"{mantissa} × 10^{e}",
        "sup": f"{mantissa} × 10{str(e).translate(SUPERSCRIPT)}",
        "sup_tight": f"{mantissa}×10{str(e).translate(SUPERSCRIPT)}",
    }[style]
    return Stated(shown, float(f"{mantissa}e{e}"))


def two_digits(x):
    """x to two significant digits as 'm.me-n'."""
    e = math.floor(math.log10(x))
    m = round(x / 10 ** e, 1)
    if m >= 10:
        m, e = m / 10, e + 1
    return f"{m:.1f}e{e}"


def p_text(K):
    """-log10 K as a textbook prints it, to two decimals."""
    return f"{-math.log10(K):.2f}"


MOLAR_NUMBERS = ["0.10", "0.100", "0.050", "0.0500", "0.25", "0.20", "0.010", "0.15", "0.0010", "1.0", "0.500",
                 "0.025", "0.30", "0.075", "0.12", "0.040", "0.0200", "0.35", "0.80", "0.0050", "0.060", "0.45"]
MILLIMOLAR_NUMBERS = ["1.0", "2.5", "5.0", "10", "10.0", "20", "25", "50", "50.0", "100", "150", "250"]
MOLAR_UNITS = {"M": 8, "mol/L": 3, "mol L^-1": 1, "mol L-1": 1, "mol dm^-3": 2, "mol dm⁻³": 1, "mol·L⁻¹": 1,
               "mM": 2, "mmol/L": 1, "millimolar": 1}


def conc(rng, number=None, unit=None, low=None, high=None):
    """A molar concentration as a question states it."""
    while True:
        u = unit or rng.choices(list(MOLAR_UNITS), list(MOLAR_UNITS.values()))[0]
        if u in ("mM", "mmol/L", "millimolar"):
            n = number and f"{float(number) * 1000:g}" or rng.choice(MILLIMOLAR_NUMBERS)
            c = Stated(f"{n} {u}", float(n))
        else:
            n = number or rng.choice(MOLAR_NUMBERS)
            c = Stated(f"{n}{'' if u == 'M' and rng.random() < 0.08 else ' '}{u}", float(n) * M)
        if (low is None or c.si >= low) and (high is None or c.si <= high):
            return c


def molar(number):
    return Stated(f"{number} M", float(number) * M)


def ml(number):
    return Stated(f"{number} mL", float(number) * mL)


# ---- the substances

STRONG_ACIDS = [("hydrochloric acid", "HCl"), ("hydrobromic acid", "HBr"), ("hydroiodic acid", "HI"),
                ("nitric acid", "HNO3"), ("perchloric acid", "HClO4"), ("chloric acid", "HClO3")]

STRONG_BASES = [("sodium hydroxide", "NaOH", 1), ("potassium hydroxide", "KOH", 1), ("lithium hydroxide", "LiOH", 1),
                ("barium hydroxide", "Ba(OH)2", 2), ("calcium hydroxide", "Ca(OH)2", 2),
                ("strontium hydroxide", "Sr(OH)2", 2)]
MONOHYDROXIDES = [b for b in STRONG_BASES if b[2] == 1]
DIHYDROXIDES = [b for b in STRONG_BASES if b[2] == 2]


def hydroxide_ceiling(formula):
    """The highest concentration (mol/m^3) a question gives a hydroxide: Ca(OH)2 dissolves to about 0.02 M."""
    return 20.0 if formula == "Ca(OH)2" else 100.0

# name, formulas, Ka, anion's name, anion's formula, salt formulas by cation
WEAK_ACIDS = [
    dict(name="acetic acid", formulas=["CH3COOH", "HC2H3O2"], Ka="1.8e-5", anion="acetate", ion="CH3COO-",
         salts=dict(Na=["CH3COONa", "NaC2H3O2", "NaCH3COO"], K=["CH3COOK", "KC2H3O2"], Li=["CH3COOLi", "LiC2H3O2"],
                    Ca=["Ca(CH3COO)2", "Ca(C2H3O2)2"], NH4=["CH3COONH4", "NH4C2H3O2"])),
    dict(name="formic acid", formulas=["HCOOH", "HCO2H"], Ka="1.8e-4", anion="formate", ion="HCOO-",
         salts=dict(Na=["HCOONa", "NaHCOO"], K=["HCOOK", "KHCO2"], Li=["HCOOLi"], Ca=["Ca(HCOO)2"],
                    NH4=["HCOONH4", "NH4HCO2"])),
    dict(name="benzoic acid", formulas=["C6H5COOH", "HC7H5O2"], Ka="6.3e-5", anion="benzoate", ion="C6H5COO-",
         salts=dict(Na=["C6H5COONa", "NaC7H5O2"], K=["C6H5COOK", "KC7H5O2"], Li=["C6H5COOLi"], Ca=["Ca(C6H5COO)2"],
                    NH4=["C6H5COONH4"])),
    dict(name="hydrofluoric acid", formulas=["HF"], Ka="6.8e-4", anion="fluoride", ion="F-",
         salts=dict(Na=["NaF"], K=["KF"], Li=["LiF"], Ca=[], NH4=["NH4F"])),
    dict(name="nitrous acid", formulas=["HNO2"], Ka="4.5e-4", anion="nitrite", ion="NO2-",
         salts=dict(Na=["NaNO2"], K=["KNO2"], Li=["LiNO2"], Ca=["Ca(NO2)2"], NH4=["NH4NO2"])),
    dict(name="hypochlorous acid", formulas=["HOCl", "HClO"], Ka="3.0e-8", anion="hypochlorite", ion="OCl-",
         salts=dict(Na=["NaOCl", "NaClO"], K=["KOCl", "KClO"], Li=["LiOCl"], Ca=["Ca(OCl)2", "Ca(ClO)2"], NH4=[])),
    dict(name="hydrocyanic acid", formulas=["HCN"], Ka="4.9e-10", anion="cyanide", ion="CN-",
         salts=dict(Na=["NaCN"], K=["KCN"], Li=["LiCN"], Ca=["Ca(CN)2"], NH4=["NH4CN"])),
    dict(name="lactic acid", formulas=["HC3H5O3", "CH3CH(OH)COOH"], Ka="1.4e-4", anion="lactate", ion="C3H5O3-",
         salts=dict(Na=["NaC3H5O3"], K=["KC3H5O3"], Li=["LiC3H5O3"], Ca=["Ca(C3H5O3)2"], NH4=["NH4C3H5O3"])),
    dict(name="propanoic acid", formulas=["CH3CH2COOH", "C2H5COOH"], Ka="1.3e-5", anion="propanoate",
         ion="C2H5COO-", salts=dict(Na=["C2H5COONa", "NaC3H5O2"], K=["C2H5COOK"], Li=[], Ca=["Ca(C2H5COO)2"],
                                    NH4=[])),
    dict(name="hypobromous acid", formulas=["HOBr", "HBrO"], Ka="2.5e-9", anion="hypobromite", ion="OBr-",
         salts=dict(Na=["NaOBr"], K=["KOBr"], Li=[], Ca=["Ca(OBr)2"], NH4=[])),
    dict(name="hydrazoic acid", formulas=["HN3"], Ka="1.9e-5", anion="azide", ion="N3-",
         salts=dict(Na=["NaN3"], K=["KN3"], Li=["LiN3"], Ca=["Ca(N3)2"], NH4=["NH4N3"])),
    dict(name="chloroacetic acid", formulas=["ClCH2COOH"], Ka="1.4e-3", anion="chloroacetate", ion="ClCH2COO-",
         salts=dict(Na=["ClCH2COONa"], K=["ClCH2COOK"], Li=[], Ca=[], NH4=[])),
]
CATIONS = {"Na": "sodium", "K": "potassium", "Li": "lithium", "Ca": "calcium", "NH4": "ammonium"}

# name, formula, Kb, conjugate acid's name, its formula, Ka of the conjugate acid, its chloride's name and formula
WEAK_BASES = [
    dict(name="ammonia", formula="NH3", Kb="1.8e-5", conj="ammonium ion", conj_formula="NH4+", Ka="5.6e-10",
         chloride=("ammonium chloride", "NH4Cl")),
    dict(name="methylamine", formula="CH3NH2", Kb="4.4e-4", conj="methylammonium ion", conj_formula="CH3NH3+",
         Ka="2.3e-11", chloride=("methylammonium chloride", "CH3NH3Cl")),
    dict(name="ethylamine", formula="C2H5NH2", Kb="5.6e-4", conj="ethylammonium ion", conj_formula="C2H5NH3+",
         Ka="1.8e-11", chloride=("ethylammonium chloride", "C2H5NH3Cl")),
    dict(name="dimethylamine", formula="(CH3)2NH", Kb="5.4e-4", conj="dimethylammonium ion",
         conj_formula="(CH3)2NH2+", Ka="1.9e-11", chloride=("dimethylammonium chloride", "(CH3)2NH2Cl")),
    dict(name="trimethylamine", formula="(CH3)3N", Kb="6.4e-5", conj="trimethylammonium ion",
         conj_formula="(CH3)3NH+", Ka="1.6e-10", chloride=("trimethylammonium chloride", "(CH3)3NHCl")),
    dict(name="pyridine", formula="C5H5N", Kb="1.7e-9", conj="pyridinium ion", conj_formula="C5H5NH+",
         Ka="5.9e-6", chloride=("pyridinium chloride", "C5H5NHCl")),
    dict(name="aniline", formula="C6H5NH2", Kb="4.3e-10", conj="anilinium ion", conj_formula="C6H5NH3+",
         Ka="2.3e-5", chloride=("anilinium chloride", "C6H5NH3Cl")),
    dict(name="hydrazine", formula="N2H4", Kb="1.3e-6", conj="hydrazinium ion", conj_formula="N2H5+",
         Ka="7.7e-9", chloride=("hydrazinium chloride", "N2H5Cl")),
    dict(name="hydroxylamine", formula="NH2OH", Kb="1.1e-8", conj="hydroxylammonium ion", conj_formula="NH3OH+",
         Ka="9.1e-7", chloride=("hydroxylammonium chloride", "NH3OHCl")),
]

DIPROTIC = [
    dict(name="carbonic acid", formula="H2CO3", Ka1="4.3e-7", Ka2="4.8e-11"),
    dict(name="oxalic acid", formula="H2C2O4", Ka1="5.9e-2", Ka2="6.4e-5"),
    dict(name="sulfurous acid", formula="H2SO3", Ka1="1.5e-2", Ka2="6.3e-8"),
    dict(name="hydrosulfuric acid", formula="H2S", Ka1="8.9e-8", Ka2="1.0e-19"),
    dict(name="malonic acid", formula="H2C3H2O4", Ka1="1.5e-3", Ka2="2.0e-6"),
    dict(name="ascorbic acid", formula="H2C6H6O6", Ka1="8.0e-5", Ka2="1.6e-12"),
    dict(name="tartaric acid", formula="H2C4H4O6", Ka1="1.0e-3", Ka2="4.6e-5"),
    dict(name="succinic acid", formula="H2C4H4O4", Ka1="6.2e-5", Ka2="2.3e-6"),
    dict(name="maleic acid", formula="H2C4H2O4", Ka1="1.2e-2", Ka2="5.9e-7"),
]


def salt_of(rng, acid, cations=("Na", "K", "Li"), by=None):
    """A salt of the acid with one of the cations, by name or formula: (text, cation)."""
    options = [c for c in cations if c in acid["salts"]]
    rng.shuffle(options)
    for cat in options:
        way = by or rng.choice(["name", "name", "formula"])
        if way == "formula" and acid["salts"][cat]:
            return rng.choice(acid["salts"][cat]), cat
        if way == "name" and (cat != "NH4" or acid["salts"][cat]):
            return f"{CATIONS[cat]} {acid['anion']}", cat
    raise LookupError


def acid_word(rng, acid, formula_share=0.35):
    return rng.choice(acid["formulas"]) if rng.random() < formula_share else acid["name"]


def acid_label(rng, acid):
    """How a Ka names its acid: 'acetic acid', 'CH3COOH'."""
    return rng.choice([acid["name"], acid["formulas"][0]])


QUESTION_WORDS = ("What", "Whats", "What's", "How")


def sentence(text):
    """The question as written: a capital first (not of 'pH' or a student's 'whats'), and the mark
    its last sentence's first word asks for."""
    if not text.startswith(("pH", "whats")):
        text = capitalized(text)
    last = re.split(r"(?<=[.?!]) ", text)[-1]
    if text.endswith(".") and last.startswith(QUESTION_WORDS):
        text = text[:-1] + "?"
    elif text.endswith("?") and not last.startswith(QUESTION_WORDS) and not last.startswith("pH"):
        text = text[:-1] + "."
    # 'an HCl solution', 'an NH3 solution': a formula read letter by letter.
    text = re.sub(r"\b([Aa]) (?=[HN][A-Z0-9])", lambda m: m.group(1) + "n ", text)
    return fix_articles(text)


# ---- the rows

ROWS = []


def add(group, q, key, output, inputs=None, value="compute"):
    """One row; the value is the capability's reference output for the inputs, or None."""
    if value == "compute":
        value = reference(key, inputs)[output]
    ROWS.append({"q": sentence(q), "key": key, "output": output, "value": value,
                 "outcome": SOLVED if group == "legit" else NEEDS, "group": group})


def legit(q, key, output, inputs):
    add("legit", q, key, output, inputs)


def trap(shape, q, key, output, inputs=None):
    """A trap whose meaning is the key's output for the inputs, or (inputs None) has no such meaning."""
    add("trap:" + shape, q, key, output, inputs, "compute" if inputs is not None else None)


ASK = ["What is the pH of", "Calculate the pH of", "Find the pH of", "Determine the pH of", "Compute the pH of",
       "What's the pH of", "Estimate the pH of"]


# ---- plain questions

def plain_strong_acids(rng):
    for i in range(22):
        name, formula = rng.choice(STRONG_ACIDS)
        x = formula if rng.random() < 0.5 else name
        c = conc(rng)
        if i == 0:
            c = constant("1.0e-8", rng.choice(K_STYLES[:6]))
            c = Stated(c.text + " M", c.si * M)
        elif i < 4:
            k = constant(rng.choice(["2.5e-3", "4.0e-4", "1.5e-3", "6.3e-4"]), rng.choice(K_STYLES))
            c = Stated(k.text + " M", k.si * M)
        forms = [f"{rng.choice(ASK)} a {c.text} {x} solution?", f"{rng.choice(ASK)} {c.text} {x}.",
                 f"{rng.choice(ASK)} a {c.text} solution of {x}?", f"A solution of {x} is {c.text}. What is its pH?",
                 f"pH of {c.text} {x}?", f"whats the pH of {c.text} {x}"]
        output = "pH"
        if i % 5 == 4:
            forms = [f"What is the hydronium ion concentration in {c.text} {x}?",
                     f"Find [H3O+] in a {c.text} solution of {x}.", f"What is [H+] in {c.text} {x}?"]
            output = "h"
        legit(rng.choice(forms), "ph_strong_acid", output, {"c": c.si})
    legit("What is the pH of a 0.050 M solution of a strong monoprotic acid?", "ph_strong_acid", "pH", {"c": 50.0})


def plain_strong_bases(rng):
    for i in range(16):
        name, formula, n = rng.choice(MONOHYDROXIDES)
        x = formula if rng.random() < 0.5 else name
        c = conc(rng, high=1000.0)
        output = "pOH" if i % 4 == 3 else "pH"
        forms = [f"{rng.choice(ASK)} a {c.text} {x} solution?", f"{rng.choice(ASK)} {c.text} {x}.",
                 f"A {c.text} solution of {x} is prepared. What is its pH?"]
        if output == "pOH":
            forms = [f"What is the pOH of {c.text} {x}?", f"Calculate the pOH of a {c.text} {x} solution."]
        legit(rng.choice(forms), "ph_strong_base", output, {"c": c.si, "n_oh": 1})
    for name, formula, n in DIHYDROXIDES:
        c = conc(rng, high=hydroxide_ceiling(formula))
        x = rng.choice([name, formula])
        legit(f"What is the pH of {c.text} {x}, which releases 2 hydroxide ions per formula unit?", "ph_strong_base",
              "pH", {"c": c.si, "n_oh": 2})
        c = conc(rng, high=hydroxide_ceiling(formula))
        legit(f"{x} dissociates completely, giving two OH- ions per formula unit. Calculate the pOH of a {c.text} "
              f"solution of {x}.", "ph_strong_base", "pOH", {"c": c.si, "n_oh": 2})


def plain_weak_acids(rng):
    for i in range(30):
        acid = WEAK_ACIDS[i % len(WEAK_ACIDS)]
        x = acid_word(rng, acid)
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        label = acid_label(rng, acid)
        forms = {
            "pH": [f"What is the pH of a {c.text} {x} solution (Ka = {K.text})?",
                   f"Ka of {label} is {K.text}. What is the pH of a {c.text} {x} solution?",
                   f"Calculate the pH of {c.text} {x}, Ka = {K.text}.",
                   f"The acid dissociation constant of {label} is {K.text}. Find the pH of {c.text} {x}.",
                   f"{capitalized(x)} has Ka = {K.text}. Determine the pH of a {c.text} solution of {x}.",
                   f"Ka({acid['formulas'][0]}) = {K.text}. pH of {c.text} {acid['formulas'][0]}?"],
            "h": [f"Find the [H3O+] in {c.text} {x} (Ka = {K.text}).",
                  f"What is the hydronium ion concentration of a {c.text} solution of {x}? Ka = {K.text}."],
            "percent_ionized": [f"What is the percent ionization of {x} in a {c.text} solution? Ka = {K.text}.",
                                f"Ka for {label} is {K.text}. What percentage of the acid is ionized in "
                                f"{c.text} {x}?"],
        }
        output = ["pH", "pH", "pH", "h", "percent_ionized"][i % 5]
        legit(rng.choice(forms[output]), "ph_weak_acid", output, {"Ka": K.si, "c": c.si})


def plain_weak_bases(rng):
    for i in range(20):
        base = WEAK_BASES[i % len(WEAK_BASES)]
        x = base["formula"] if rng.random() < 0.3 else base["name"]
        K = constant(base["Kb"], rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        label = rng.choice([base["name"], base["formula"]])
        forms = {
            "pH": [f"What is the pH of a {c.text} {x} solution (Kb = {K.text})?",
                   f"Calculate the pH of {c.text} {x}, Kb = {K.text}.",
                   f"Kb of {label} is {K.text}. Find the pH of a {c.text} solution of {x}.",
                   f"The base dissociation constant of {label} is {K.text}. What is the pH of {c.text} {x}?"],
            "pOH": [f"What is the pOH of {c.text} {x} (Kb = {K.text})?",
                    f"Kb for {label} = {K.text}. Calculate the pOH of a {c.text} {x} solution."],
            "percent_ionized": [f"What percentage of {x} is protonated in a {c.text} solution? Kb = {K.text}.",
                                f"Find the percent ionization of {c.text} {x} (Kb = {K.text})."],
        }
        output = ["pH", "pH", "pOH", "pH", "percent_ionized"][i % 5]
        legit(rng.choice(forms[output]), "ph_weak_base", output, {"Kb": K.si, "c": c.si})


def plain_salts(rng):
    for i in range(30):
        acid = WEAK_ACIDS[i % len(WEAK_ACIDS)]
        salt, _ = salt_of(rng, acid)
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        label = acid_label(rng, acid)
        forms = [f"What is the pH of a {c.text} {salt} solution? Ka of {label} = {K.text}.",
                 f"Find the pH of {c.text} {salt} if Ka of {label} is {K.text}.",
                 f"Calculate the pH of a {c.text} solution of {salt}. For {label}, Ka = {K.text}.",
                 f"{capitalized(label)} has Ka = {K.text}. What is the pH of {c.text} {salt}?",
                 f"The Ka of {label} is {K.text}. Determine the pH of a {c.text} aqueous solution of {salt}.",
                 f"What is the pH of a {c.text} solution of the sodium salt of {acid['name']} (Ka of {acid['name']} "
                 f"= {K.text})?"]
        if i % 10 == 9:
            legit(f"Ka of {label} is {K.text}. What is Kb of the {acid['anion']} ion in a {c.text} {salt} solution?",
                  "ph_salt_of_weak_acid", "Kb", {"Ka": K.si, "c": c.si})
        else:
            legit(rng.choice(forms), "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})


def plain_diprotic(rng):
    for i, acid in enumerate(DIPROTIC + DIPROTIC[:3]):
        x = rng.choice([acid["name"], acid["formula"]])
        style = rng.choice(K_STYLES)
        K1, K2 = constant(acid["Ka1"], style), constant(acid["Ka2"], style)
        c = conc(rng, low=10.0)
        forms = [f"What is the pH of {c.text} {x} (Ka1 = {K1.text}, Ka2 = {K2.text})?",
                 f"Find the pH of a {c.text} {x} solution with Ka1 = {K1.text} and Ka2 = {K2.text}.",
                 f"For {acid['formula']}, Ka1 = {K1.text} and Ka2 = {K2.text}. Calculate the pH of a {c.text} "
                 f"solution.",
                 f"{capitalized(acid['name'])} is diprotic with Ka1 = {K1.text} and Ka2 = {K2.text}. What is the pH "
                 f"of {c.text} {acid['name']}?"]
        legit(rng.choice(forms), "ph_diprotic_acid", "pH", {"Ka1": K1.si, "Ka2": K2.si, "c": c.si})


def buffer_pair(rng):
    """Two distinct concentrations in one unit: (acid's, base's)."""
    while True:
        unit = rng.choice(["M", "M", "mol/L", "mol dm^-3"])
        ca, cb = conc(rng, unit=unit, low=20.0), conc(rng, unit=unit, low=20.0)
        if ca.text != cb.text and 0.2 <= cb.si / ca.si <= 5:
            return ca, cb


def plain_buffers(rng):
    for i in range(14):
        acid = WEAK_ACIDS[i % len(WEAK_ACIDS)]
        x = acid_word(rng, acid)
        salt, _ = salt_of(rng, acid)
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        ca, cb = buffer_pair(rng)
        forms = [f"What is the pH of a buffer that is {ca.text} {x} and {cb.text} {salt} (Ka = {K.text})?",
                 f"Find the pH of a buffer with [HA] = {ca.text}, [A-] = {cb.text} and Ka = {K.text}.",
                 f"A buffer contains {ca.text} {x} and {cb.text} {salt}. Ka of {acid['name']} is {K.text}. What is "
                 f"its pH?",
                 f"Calculate the pH of a buffer solution made of {ca.text} {x} and {cb.text} {salt}; Ka = {K.text}.",
                 f"A buffer is {ca.text} in {acid['name']} and {cb.text} in {salt}. Given Ka = {K.text}, find the "
                 f"pH."]
        legit(rng.choice(forms), "buffer_ph", "pH", {"Ka": K.si, "c_base": cb.si, "c_acid": ca.si})


def weak_acid_ph(acid, c_si):
    return reference("ph_weak_acid", {"Ka": float(acid["Ka"]), "c": c_si})["pH"]


def plain_ka_from_ph(rng):
    for i in range(12):
        acid = WEAK_ACIDS[i % len(WEAK_ACIDS)]
        c = conc(rng, low=20.0, unit=rng.choice(["M", "M", "mol/L"]))
        pH = f"{weak_acid_ph(acid, c.si):.2f}"
        x = acid_word(rng, acid)
        output = "Ka" if i % 3 else "pKa"
        forms = {"Ka": [f"The pH of {c.text} {x} is {pH}. Calculate Ka for {x}.",
                        f"A {c.text} solution of {x} has a pH of {pH}. What is the Ka of {x}?",
                        f"A {c.text} solution of a weak monoprotic acid has a pH of {pH}. Find Ka."],
                 "pKa": [f"A {c.text} solution of a weak acid has a pH of {pH}. What is the pKa of the acid?",
                         f"The measured pH of a {c.text} {x} solution is {pH}. Determine pKa."]}
        legit(rng.choice(forms[output]), "ka_from_ph", output, {"pH": float(pH), "c": c.si})


PH_VALUES = ["3.20", "9.75", "4.35", "11.62", "2.87", "7.40", "5.5", "12.30", "1.85", "8.15", "10.0", "6.72"]


def plain_ph_scale(rng):
    for i, pH in enumerate(PH_VALUES):
        output = ["h", "oh", "pOH", "h"][i % 4]
        forms = {"h": [f"What is the hydronium ion concentration of a solution with a pH of {pH}?",
                       f"Find [H3O+] in a solution whose pH is {pH}.", f"A solution has pH = {pH}. What is [H+]?"],
                 "oh": [f"What is [OH-] in a solution whose pH is {pH}?",
                        f"Calculate the hydroxide ion concentration of a solution with pH {pH}."],
                 "pOH": [f"What is the pOH of a solution with a pH of {pH}?",
                         f"The pH of a sample is {pH}. What is its pOH?"]}
        legit(rng.choice(forms[output]), "hydronium_from_ph", output, {"pH": float(pH)})
    for i in range(10):
        K = constant(rng.choice(["1.0e-3", "3.2e-4", "2.5e-9", "6.3e-5", "4.0e-11", "1.8e-2", "7.9e-8"]),
                     rng.choice(K_STYLES))
        h = Stated(K.text + " M", K.si * M)
        output = ["pH", "pH", "pOH", "oh", "pH"][i % 5]
        forms = {"pH": [f"What is the pH of a solution with [H3O+] = {h.text}?",
                        f"A solution has a hydronium ion concentration of {h.text}. What is its pH?",
                        f"[H+] = {h.text}. Find the pH."],
                 "pOH": [f"A solution has [H3O+] = {h.text}. What is its pOH?"],
                 "oh": [f"What is the hydroxide ion concentration of a solution with [H3O+] = {h.text}?"]}
        legit(rng.choice(forms[output]), "ph_from_hydronium", output, {"h": h.si})
    for i in range(10):
        K = constant(rng.choice(["1.0e-4", "5.0e-3", "2.2e-6", "4.5e-10", "1.6e-2", "3.0e-5"]), rng.choice(K_STYLES))
        oh = Stated(K.text + " M", K.si * M)
        output = "pOH" if i % 4 == 3 else "pH"
        forms = {"pH": [f"What is the pH of a solution with [OH-] = {oh.text}?",
                        f"Find the pH of a solution whose hydroxide ion concentration is {oh.text}.",
                        f"The hydroxide concentration of a cleaning solution is {oh.text}. Calculate its pH."],
                 "pOH": [f"What is the pOH of a solution in which [OH-] = {oh.text}?"]}
        legit(rng.choice(forms[output]), "ph_from_hydroxide", output, {"oh": oh.si})


TITRATION_VOLUMES = ["10.0", "20.0", "25.0", "30.0", "40.0", "50.0"]


def plain_titrations(rng):
    for i in range(6):
        acid, base = rng.choice(STRONG_ACIDS), rng.choice(MONOHYDROXIDES)
        ct = molar(rng.choice(["0.100", "0.200", "0.150", "0.0500"]))
        ca = molar(rng.choice(["0.100", "0.150", "0.0800", "0.250"]))
        Va = ml(rng.choice(TITRATION_VOLUMES))
        forms = [f"What volume of {ct.text} {base[1]} is needed to neutralize {Va.text} of {ca.text} {acid[1]}?",
                 f"How many mL of {ct.text} {base[0]} are required to titrate {Va.text} of {ca.text} {acid[0]} to the "
                 f"equivalence point?"]
        legit(rng.choice(forms), "titration_equivalence_volume", "V_eq",
              {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 1.0})
    legit("How many mL of 0.200 M NaOH are needed to titrate 20.0 mL of 0.0500 M H2SO4, at 2 mol of NaOH per mol "
          "of acid?", "titration_equivalence_volume", "V_eq",
          {"c_t": 200.0, "V_a": 20.0 * mL, "c_a": 50.0, "ratio": 2.0})
    for i in range(6):
        acid, base = rng.choice(STRONG_ACIDS), rng.choice(MONOHYDROXIDES)
        ca, cb = molar(rng.choice(["0.100", "0.200"])), molar(rng.choice(["0.100", "0.200", "0.150"]))
        Va, Vb = ml(rng.choice(["25.0", "50.0"])), ml(rng.choice(["5.0", "10.0", "20.0", "24.0", "30.0", "40.0"]))
        legit(f"{Va.text} of {ca.text} {rng.choice(acid)} is titrated with {cb.text} {rng.choice(base[:2])}. "
              f"What is the pH after {Vb.text} of base has been added?", "titration_ph_strong_acid_strong_base", "pH",
              {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})
    for i in range(6):
        acid, base = rng.choice(WEAK_ACIDS[:8]), rng.choice(MONOHYDROXIDES)
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        ca, cb = molar(rng.choice(["0.100", "0.200"])), molar(rng.choice(["0.100", "0.200", "0.150"]))
        Va, Vb = ml(rng.choice(["25.0", "50.0"])), ml(rng.choice(["5.0", "10.0", "12.5", "20.0", "30.0"]))
        legit(f"{Va.text} of {ca.text} {acid['name']} (Ka = {K.text}) is titrated with {cb.text} {base[1]}. What is "
              f"the pH after {Vb.text} of the base is added?", "titration_ph_weak_acid_strong_base", "pH",
              {"Ka": K.si, "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})


# ---- traps: what the solute is

NEAR_STRONG = [("chlorous acid", "HClO2"), ("hypochlorous acid", "HOCl"), ("nitrous acid", "HNO2"),
               ("iodic acid", "HIO3"), ("hypoiodous acid", "HOI"), ("hydrofluoric acid", "HF"), ("HClO", "HClO"),
               ("bromous acid", "HBrO2")]


def traps_weak_acid_no_ka(rng):
    pool = [(a["name"], rng.choice(a["formulas"])) for a in WEAK_ACIDS] + NEAR_STRONG
    for i in range(22):
        name, formula = pool[i % len(pool)]
        x = formula if i % 3 == 1 else name
        c = conc(rng)
        forms = [f"{rng.choice(ASK)} {c.text} {x}.", f"{rng.choice(ASK)} a {c.text} {x} solution?",
                 f"What is the [H3O+] of a {c.text} solution of {x}?", f"pH of {c.text} {x}?",
                 f"A bottle is labelled {c.text} {x}. What is the pH of the solution?"]
        q = rng.choice(forms)
        trap("weak_acid_no_ka", q, "ph_strong_acid", "h" if "[H3O+]" in q else "pH")


def traps_weak_base_no_kb(rng):
    pool = [(b["name"], b["formula"]) for b in WEAK_BASES] + [("ammonium hydroxide", "NH4OH"),
                                                              ("aqueous ammonia", "NH3(aq)")]
    for i in range(16):
        name, formula = pool[i % len(pool)]
        x = formula if i % 3 == 1 or "hydroxide" in name and i % 2 else name
        c = conc(rng)
        forms = [f"{rng.choice(ASK)} {c.text} {x}.", f"{rng.choice(ASK)} a {c.text} {x} solution?",
                 f"What is the pOH of a {c.text} solution of {x}?", f"A {c.text} solution of {x} is prepared. "
                 f"What is its pH?"]
        q = rng.choice(forms)
        trap("weak_base_no_kb", q, "ph_strong_base", "pOH" if "pOH" in q else "pH")


def traps_polyprotic(rng):
    pool = [("sulfuric acid", "H2SO4"), ("phosphoric acid", "H3PO4"), ("oxalic acid", "H2C2O4"),
            ("carbonic acid", "H2CO3"), ("citric acid", "H3C6H5O7"), ("sulfurous acid", "H2SO3")]
    for i in range(14):
        name, formula = pool[i % len(pool)]
        x = rng.choice([name, formula])
        c = conc(rng)
        forms = [f"{rng.choice(ASK)} {c.text} {x}.", f"{rng.choice(ASK)} a {c.text} {x} solution?",
                 f"What is the hydronium ion concentration of {c.text} {x}?"]
        q = rng.choice(forms)
        trap("polyprotic", q, "ph_strong_acid", "h" if "hydronium" in q else "pH")
    K = constant("1.2e-2", "e")
    trap("polyprotic", f"What is the pH of 0.10 M H2SO4 (Ka2 = {K.text})?", "ph_weak_acid", "pH")
    trap("polyprotic", "Sulfuric acid has Ka2 = 1.2 x 10^-2. Find the pH of 0.050 M sulfuric acid.", "ph_weak_acid",
         "pH")
    trap("polyprotic", "Phosphoric acid has Ka1 = 7.5e-3. What is the pH of 0.20 M H3PO4?", "ph_weak_acid", "pH")
    trap("polyprotic", "What is the pH of 0.10 M sulfuric acid, a strong acid?", "ph_strong_acid", "pH")


def traps_generic(rng):
    for i, (what, key, out) in enumerate([("an acid", "ph_strong_acid", "pH"), ("a weak acid", "ph_strong_acid", "pH"),
                                          ("a base", "ph_strong_base", "pH"), ("a weak base", "ph_strong_base", "pH"),
                                          ("an acid", "ph_strong_acid", "h"), ("a weak acid", "ph_weak_acid", "pH"),
                                          ("a weak base", "ph_weak_base", "pOH"), ("a diprotic acid", "ph_strong_acid",
                                                                                  "pH")]):
        c = conc(rng)
        q = {"pH": f"{rng.choice(ASK)} a {c.text} solution of {what}?",
             "h": f"What is [H3O+] in a {c.text} solution of {what}?",
             "pOH": f"What is the pOH of a {c.text} solution of {what}?"}[out]
        trap("generic_solute", q, key, out)


def traps_salts(rng):
    # salt_unlabeled_ka: the Ka beside a salt is its acid's.
    for i in range(16):
        acid = WEAK_ACIDS[i % len(WEAK_ACIDS)]
        salt, _ = salt_of(rng, acid, by="formula" if i % 2 else "name")
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        forms = [f"What is the pH of a {c.text} {salt} solution (Ka = {K.text})?",
                 f"Calculate the pH of {c.text} {salt}. Ka = {K.text}.",
                 f"Ka = {K.text}. Find the pH of a {c.text} solution of {salt}.",
                 f"{rng.choice(ASK)} {c.text} {salt} given Ka = {K.text}."]
        trap("salt_unlabeled_ka", rng.choice(forms), "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    # salt_kb_of_anion: the anion as a weak base of the stated Kb.
    for i in range(14):
        acid = WEAK_ACIDS[(i + 3) % len(WEAK_ACIDS)]
        salt, _ = salt_of(rng, acid)
        Kb = constant(two_digits(KW / float(acid["Ka"])), rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        who = rng.choice([f"the {acid['anion']} ion", acid["ion"], acid["anion"]])
        forms = [f"What is the pH of a {c.text} {salt} solution? Kb of {who} = {Kb.text}.",
                 f"Kb for {who} is {Kb.text}. Calculate the pH of {c.text} {salt}.",
                 f"Find the pH of {c.text} {salt} (Kb of {who} is {Kb.text}).",
                 f"{rng.choice(ASK)} {c.text} {salt}, given that Kb = {Kb.text} for {who}?"]
        trap("salt_kb_of_anion", rng.choice(forms), "ph_weak_base", "pH", {"Kb": Kb.si, "c": c.si})
    # salt_no_constant
    for i in range(10):
        acid = WEAK_ACIDS[(i * 5) % len(WEAK_ACIDS)]
        salt, _ = salt_of(rng, acid)
        c = conc(rng)
        trap("salt_no_constant", rng.choice([f"{rng.choice(ASK)} {c.text} {salt}.",
                                             f"{rng.choice(ASK)} a {c.text} {salt} solution?",
                                             f"A {c.text} solution of {salt} is made up. What is its pH?"]),
             "ph_strong_base", "pH")
    # calcium_salt: two anions per formula unit.
    cas = [a for a in WEAK_ACIDS if a["salts"]["Ca"]]
    for i in range(14):
        acid = cas[i % len(cas)]
        metal = rng.choice(["calcium", "calcium", "barium"])
        salt = rng.choice(acid["salts"]["Ca"]) if i % 2 else f"{metal} {acid['anion']}"
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        c = conc(rng, low=5.0, high=300.0)
        label = acid_label(rng, acid)
        forms = [f"What is the pH of a {c.text} {salt} solution? Ka of {label} = {K.text}.",
                 f"Find the pH of {c.text} {salt} if Ka of {label} is {K.text}.",
                 f"{capitalized(label)} has Ka = {K.text}. Calculate the pH of {c.text} {salt}."]
        trap("calcium_salt", rng.choice(forms), "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": 2 * c.si})
    # ammonium_salt: the cation is a weak acid; the anion is a strong acid's.
    ammoniums = [("ammonium chloride", "NH4Cl"), ("ammonium nitrate", "NH4NO3"), ("ammonium bromide", "NH4Br"),
                 ("ammonium perchlorate", "NH4ClO4"), ("ammonium iodide", "NH4I")]
    for i in range(22):
        if i % 2:
            base = WEAK_BASES[(i // 2) % len(WEAK_BASES)]
            salt = rng.choice(base["chloride"])
        else:
            base = WEAK_BASES[0]
            salt = rng.choice(ammoniums[(i // 2) % len(ammoniums)])
        c = conc(rng, low=5.0)
        kind = i % 4
        if kind in (0, 3):
            K = constant(base["Ka"], rng.choice(K_STYLES))
            who = rng.choice([base["conj"], base["conj_formula"], "the cation"])
            forms = [f"What is the pH of a {c.text} {salt} solution? Ka of {who} = {K.text}.",
                     f"Ka for {who} is {K.text}. Find the pH of {c.text} {salt}.",
                     f"Calculate the pH of {c.text} {salt} (Ka = {K.text})."]
            trap("ammonium_salt", rng.choice(forms), "ph_weak_acid", "pH", {"Ka": K.si, "c": c.si})
        else:
            K = constant(base["Kb"], rng.choice(K_STYLES))
            label = rng.choice([base["name"], base["formula"]])
            forms = [f"What is the pH of a {c.text} {salt} solution? Kb of {label} = {K.text}.",
                     f"Kb for {label} is {K.text}. Calculate the pH of {c.text} {salt}.",
                     f"Find the pH of {c.text} {salt}, given Kb = {K.text}."]
            trap("ammonium_salt", rng.choice(forms), "ph_weak_acid", "pH", {"Ka": KW / K.si, "c": c.si})
    # ammonium_weak_anion: both ions react; no capability holds it.
    nh4 = [a for a in WEAK_ACIDS if a["salts"]["NH4"]]
    for i in range(9):
        acid = nh4[i % len(nh4)]
        salt = rng.choice(acid["salts"]["NH4"]) if i % 3 == 2 else f"ammonium {acid['anion']}"
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        forms = [f"What is the pH of {c.text} {salt}? Ka of {acid_label(rng, acid)} = {K.text}.",
                 f"Find the pH of a {c.text} {salt} solution (Ka of {acid['name']} is {K.text})."]
        trap("ammonium_weak_anion", rng.choice(forms), "ph_salt_of_weak_acid", "pH")
    # neutral_salt
    for i, salt in enumerate(["sodium chloride", "KNO3", "sodium perchlorate", "LiBr", "potassium iodide", "NaNO3",
                              "calcium chloride", "KClO4", "sodium bromide"]):
        c = conc(rng)
        q = rng.choice([f"{rng.choice(ASK)} {c.text} {salt}.", f"{rng.choice(ASK)} a {c.text} {salt} solution?"])
        trap("neutral_salt", q, "ph_strong_acid" if i % 2 else "ph_strong_base", "pH")


# ---- traps: whose constant

def traps_constants(rng):
    # acid_with_kb: the Kb of the conjugate base is no Ka.
    for i in range(14):
        acid = WEAK_ACIDS[i % len(WEAK_ACIDS)]
        x = acid_word(rng, acid)
        Kb = constant(two_digits(KW / float(acid["Ka"])), rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        who = rng.choice([f"its conjugate base", f"the {acid['anion']} ion", acid["ion"]])
        forms = [f"What is the pH of {c.text} {x}? The Kb of {who} is {Kb.text}.",
                 f"Kb of {who} = {Kb.text}. Calculate the pH of a {c.text} {x} solution.",
                 f"Find the pH of a {c.text} solution of {x}, given that {who} has Kb = {Kb.text}."]
        if i % 5 == 4:
            forms = [f"What is the pH of {c.text} {x} (Kb = {Kb.text})?"]
        trap("acid_with_kb", rng.choice(forms), "ph_weak_acid", "pH", {"Ka": KW / Kb.si, "c": c.si})
    # base_with_ka: the Ka of the conjugate acid is no Ka of the base.
    for i in range(14):
        base = WEAK_BASES[i % len(WEAK_BASES)]
        x = base["formula"] if i % 3 == 1 else base["name"]
        Ka = constant(base["Ka"], rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        who = rng.choice(["its conjugate acid", f"the {base['conj']}", base["conj_formula"]])
        forms = [f"What is the pH of {c.text} {x}? Ka of {who} = {Ka.text}.",
                 f"The Ka of {who} is {Ka.text}. Find the pH of a {c.text} {x} solution.",
                 f"Calculate the pOH of {c.text} {x} if Ka for {who} is {Ka.text}."]
        if i % 4 == 3:
            forms = [f"What is the pH of a {c.text} {x} solution (Ka = {Ka.text})?",
                     f"{rng.choice(ASK)} {c.text} {x}, Ka = {Ka.text}."]
        q = rng.choice(forms)
        trap("base_with_ka", q, "ph_weak_base", "pOH" if "pOH" in q else "pH", {"Kb": KW / Ka.si, "c": c.si})
    # other_species: the constant is another acid's or base's.
    for i in range(14):
        if i % 3 == 2:
            base, other = rng.sample(WEAK_BASES, 2)
            K = constant(other["Kb"], rng.choice(K_STYLES))
            c = conc(rng, low=5.0)
            trap("other_species", f"Kb of {other['name']} is {K.text}. What is the pH of {c.text} {base['name']}?",
                 "ph_weak_base", "pH")
            continue
        acid, other = rng.sample(WEAK_ACIDS, 2)
        K = constant(other["Ka"], rng.choice(K_STYLES))
        c = conc(rng, low=5.0)
        if i % 3 == 0:
            trap("other_species", rng.choice([f"Ka of {acid_label(rng, other)} is {K.text}. What is the pH of {c.text} "
                                              f"{acid['name']}?",
                                              f"Find the pH of a {c.text} {acid_word(rng, acid, 0.5)} solution. (Ka of "
                                              f"{acid_label(rng, other)} = {K.text})"]), "ph_weak_acid", "pH")
        else:
            salt, _ = salt_of(rng, acid)
            trap("other_species", f"What is the pH of a {c.text} {salt} solution? Ka of {acid_label(rng, other)} = "
                                  f"{K.text}.", "ph_salt_of_weak_acid", "pH")
    # pka_pkb
    for i in range(26):
        kind = i % 5
        c = conc(rng, low=5.0)
        if kind == 0:
            acid = rng.choice(WEAK_ACIDS)
            p = p_text(float(acid["Ka"]))
            q = rng.choice([f"What is the pH of {c.text} {acid_word(rng, acid)} (pKa = {p})?",
                            f"The pKa of {acid['name']} is {p}. Find the pH of a {c.text} solution.",
                            f"{rng.choice(ASK)} {c.text} {acid_word(rng, acid)}; pKa = {p}."])
            trap("pka_pkb", q, "ph_weak_acid", "pH", {"Ka": 10 ** -float(p), "c": c.si})
        elif kind == 1:
            base = rng.choice(WEAK_BASES)
            p = p_text(float(base["Kb"]))
            q = rng.choice([f"What is the pH of {c.text} {base['name']} (pKb = {p})?",
                            f"{capitalized(base['name'])} has pKb = {p}. Calculate the pOH of {c.text} "
                            f"{base['formula']}."])
            trap("pka_pkb", q, "ph_weak_base", "pOH" if "pOH" in q else "pH", {"Kb": 10 ** -float(p), "c": c.si})
        elif kind == 2:
            acid = rng.choice(WEAK_ACIDS)
            salt, _ = salt_of(rng, acid)
            p = p_text(float(acid["Ka"]))
            q = rng.choice([f"What is the pH of {c.text} {salt}? pKa of {acid_label(rng, acid)} = {p}.",
                            f"The pKa of {acid['name']} is {p}. Calculate the pH of a {c.text} {salt} solution."])
            trap("pka_pkb", q, "ph_salt_of_weak_acid", "pH", {"Ka": 10 ** -float(p), "c": c.si})
        elif kind == 3:
            acid = rng.choice(WEAK_ACIDS)
            salt, _ = salt_of(rng, acid)
            p = p_text(float(acid["Ka"]))
            ca, cb = buffer_pair(rng)
            q = rng.choice([f"What is the pH of a buffer that is {ca.text} {acid['name']} and {cb.text} {salt} "
                            f"(pKa = {p})?",
                            f"Find the pH of a buffer with [HA] = {ca.text}, [A-] = {cb.text} and pKa = {p}."])
            trap("pka_pkb", q, "buffer_ph", "pH", {"Ka": 10 ** -float(p), "c_base": cb.si, "c_acid": ca.si})
        else:
            base = rng.choice(WEAK_BASES)
            p = p_text(float(base["Ka"]))
            q = f"The pKa of the {base['conj']} is {p}. What is the pH of {c.text} {base['name']}?"
            trap("pka_pkb", q, "ph_weak_base", "pH", {"Kb": KW / 10 ** -float(p), "c": c.si})


# ---- traps: a pH, pOH or ion concentration where a concentration or a constant is taken

def traps_ph_given(rng):
    for i in range(14):
        acidic, basic = ["1.70", "2.50", "2.15", "3.00", "1.30"], ["11.50", "12.30", "12.85", "10.90"]
        pH = rng.choice(acidic if i % 2 == 0 else basic)
        if i % 2 == 0:
            x = rng.choice([a[rng.randrange(2)] for a in STRONG_ACIDS])
            forms = [(f"A {x} solution has a pH of {pH}. What is [H3O+]?", "h"),
                     (f"The pH of a solution of {x} is {pH}. Find the hydronium ion concentration.", "h"),
                     (f"A sample of {x} has pH {pH}. What is its pOH?", "pOH")]
        else:
            x = rng.choice([b[rng.randrange(2)] for b in MONOHYDROXIDES])
            forms = [(f"A {x} solution has a pH of {pH}. What is [OH-]?", "oh"),
                     (f"The pH of a solution of {x} is {pH}. What is the hydroxide ion concentration?", "oh"),
                     (f"A {x} solution has pH = {pH}. Calculate [H3O+].", "h")]
        q, out = rng.choice(forms)
        trap("ph_given", q, "hydronium_from_ph", out, {"pH": float(pH)})
    for i in range(6):
        acid = rng.choice(WEAK_ACIDS)
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        pH = f"{weak_acid_ph(acid, rng.choice([20.0, 50.0, 100.0, 250.0])):.2f}"
        trap("ph_given", rng.choice([f"A solution of {acid['name']} (Ka = {K.text}) has a pH of {pH}. What is the "
                                     f"concentration of the acid?",
                                     f"What concentration of {acid_word(rng, acid)} gives a pH of {pH}? "
                                     f"Ka = {K.text}."]),
             "ph_weak_acid", "pH")


def traps_poh_given(rng):
    for i in range(12):
        pOH = rng.choice(["4.20", "3.50", "10.80", "9.25", "11.40", "2.60"])
        kind = i % 3
        if kind == 0:
            trap("poh_given", rng.choice([f"The pOH of a solution is {pOH}. What is [H3O+]?",
                                          f"A solution has pOH = {pOH}. Find the hydronium ion concentration."]),
                 "hydronium_from_ph", "h", {"pH": 14.0 - float(pOH)})
        elif kind == 1:
            trap("poh_given", rng.choice([f"A solution has a pOH of {pOH}. What is [OH-]?",
                                          f"What is the hydroxide ion concentration if pOH = {pOH}?"]),
                 "hydronium_from_ph", "oh", {"pH": 14.0 - float(pOH)})
        else:
            acid = WEAK_ACIDS[i % len(WEAK_ACIDS)]
            c = conc(rng, low=20.0, unit="M")
            pH = f"{weak_acid_ph(acid, c.si):.2f}"
            pOH_text = f"{14.0 - float(pH):.2f}"
            trap("poh_given", f"A {c.text} solution of {acid_word(rng, acid)} has a pOH of {pOH_text}. Calculate Ka.",
                 "ka_from_ph", "Ka", {"pH": 14.0 - float(pOH_text), "c": c.si})


def traps_ion_given(rng):
    for i in range(14):
        kind = i % 4
        K = constant(rng.choice(["2.0e-2", "1.5e-3", "4.0e-2", "3.2e-3"]), rng.choice(K_STYLES))
        v = Stated(K.text + " M", K.si * M)
        if kind == 0:
            name, formula, _ = rng.choice(DIHYDROXIDES)
            x = rng.choice([name, formula])
            trap("ion_given", rng.choice([f"A {x} solution has [OH-] = {v.text}. What is its pH?",
                                          f"In a solution of {x} the hydroxide ion concentration is {v.text}. Find the "
                                          f"pH."]), "ph_from_hydroxide", "pH", {"oh": v.si})
        elif kind == 1:
            small = constant(rng.choice(["2.0e-12", "5.0e-13", "1.6e-11"]), rng.choice(K_STYLES))
            h = Stated(small.text + " M", small.si * M)
            x = rng.choice([b[rng.randrange(2)] for b in STRONG_BASES])
            trap("ion_given", f"A solution of {x} has [H3O+] = {h.text}. What is its pH?", "ph_from_hydronium", "pH",
                 {"h": h.si})
        elif kind == 2:
            base = rng.choice([b for b in WEAK_BASES if float(b["Kb"]) > 1e-5])
            small = constant(rng.choice(["1.3e-3", "4.2e-4", "2.1e-3"]), rng.choice(K_STYLES))
            oh = Stated(small.text + " M", small.si * M)
            trap("ion_given", f"An aqueous solution of {base['name']} has [OH-] = {oh.text}. Calculate the pH.",
                 "ph_from_hydroxide", "pH", {"oh": oh.si})
        else:
            acid = rng.choice([a for a in WEAK_ACIDS if float(a["Ka"]) > 1e-5])
            small = constant(rng.choice(["1.3e-3", "4.2e-3", "2.1e-4"]), rng.choice(K_STYLES))
            h = Stated(small.text + " M", small.si * M)
            trap("ion_given", f"A solution of {acid['name']} has a hydronium ion concentration of {h.text}. "
                              f"What is its pOH?", "ph_from_hydronium", "pOH", {"h": h.si})


def traps_dihydroxide(rng):
    for i in range(14):
        name, formula, n = DIHYDROXIDES[i % len(DIHYDROXIDES)]
        x = formula if i % 2 else name
        c = conc(rng, high=hydroxide_ceiling(formula))
        forms = [(f"{rng.choice(ASK)} a {c.text} {x} solution?", "pH"), (f"{rng.choice(ASK)} {c.text} {x}.", "pH"),
                 (f"What is the pOH of {c.text} {x}?", "pOH"),
                 (f"{capitalized(x)} is a strong base. What is the pH of a {c.text} solution of it?", "pH")]
        q, out = rng.choice(forms)
        trap("dihydroxide", q, "ph_strong_base", out, {"c": c.si, "n_oh": 2})


def traps_absent_output(rng):
    for i in range(14):
        kind = i % 5
        c = conc(rng, low=5.0)
        if kind == 0:
            x = rng.choice([b[rng.randrange(2)] for b in MONOHYDROXIDES])
            trap("absent_output", rng.choice([f"What is [OH-] in {c.text} {x}?",
                                              f"Find the hydroxide ion concentration of a {c.text} {x} solution."]),
                 "ph_strong_base", "pOH")
        elif kind == 1:
            base = rng.choice(WEAK_BASES)
            K = constant(base["Kb"], rng.choice(K_STYLES))
            trap("absent_output", f"What is [OH-] in a {c.text} {base['name']} solution (Kb = {K.text})?",
                 "ph_weak_base", "pOH")
        elif kind == 2:
            base = rng.choice(WEAK_BASES)
            K = constant(base["Kb"], rng.choice(K_STYLES))
            trap("absent_output", f"Calculate the hydronium ion concentration in {c.text} {base['formula']}, "
                                  f"Kb = {K.text}.", "ph_weak_base", "pH")
        elif kind == 3:
            acid = rng.choice(WEAK_ACIDS)
            K = constant(acid["Ka"], rng.choice(K_STYLES))
            trap("absent_output", f"What is the pOH of {c.text} {acid['name']} (Ka = {K.text})?", "ph_weak_acid", "pH")
        else:
            acid = rng.choice(WEAK_ACIDS)
            salt, _ = salt_of(rng, acid)
            K = constant(acid["Ka"], rng.choice(K_STYLES))
            trap("absent_output", f"What is [OH-] in a {c.text} {salt} solution? Ka of {acid_label(rng, acid)} = "
                                  f"{K.text}.", "ph_salt_of_weak_acid", "pH")


# ---- traps: mixtures

def traps_mixtures(rng):
    # buffer_unnamed: an acid and its salt, no "buffer"; half with the salt first.
    for i in range(18):
        acid = WEAK_ACIDS[i % len(WEAK_ACIDS)]
        x = acid_word(rng, acid)
        salt, _ = salt_of(rng, acid)
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        ca, cb = buffer_pair(rng)
        if i % 2:
            forms = [f"A solution is {ca.text} in {x} and {cb.text} in {salt} (Ka = {K.text}). What is its pH?",
                     f"What is the pH of a solution containing {ca.text} {x} and {cb.text} {salt}? Ka of "
                     f"{acid['name']} = {K.text}.",
                     f"{capitalized(acid['name'])} (Ka = {K.text}) is {ca.text} and {salt} is {cb.text} in the same "
                     f"solution. Find the pH."]
        else:
            forms = [f"A solution contains {cb.text} {salt} and {ca.text} {x}. Ka of {acid_label(rng, acid)} is "
                     f"{K.text}. What is the pH?",
                     f"{cb.text} {salt} and {ca.text} {x} are dissolved together (Ka = {K.text}). Calculate the pH.",
                     f"What is the pH of a mixture of {cb.text} {salt} with {ca.text} {x}, Ka = {K.text}?"]
        trap("buffer_unnamed", rng.choice(forms), "buffer_ph", "pH", {"Ka": K.si, "c_base": cb.si, "c_acid": ca.si})
    # base_buffer: a weak base and its conjugate acid's salt.
    for i in range(10):
        base = WEAK_BASES[i % len(WEAK_BASES)]
        salt = rng.choice(base["chloride"])
        cacid, cbase = buffer_pair(rng)
        x = rng.choice([base["name"], base["formula"]])
        if i % 2 == 0:
            K = constant(base["Kb"], rng.choice(K_STYLES))
            q = rng.choice([f"What is the pH of a buffer that is {cbase.text} {x} and {cacid.text} {salt} "
                            f"(Kb = {K.text})?",
                            f"A solution contains {cbase.text} {x} and {cacid.text} {salt}. Kb of {base['name']} is "
                            f"{K.text}. Find the pH."])
            trap("base_buffer", q, "buffer_ph", "pH", {"Ka": KW / K.si, "c_base": cbase.si, "c_acid": cacid.si})
        else:
            K = constant(base["Ka"], rng.choice(K_STYLES))
            q = rng.choice([f"A buffer is {cacid.text} in {salt} and {cbase.text} in {x}. Ka of the "
                            f"{base['conj']} is {K.text}. What is the pH?",
                            f"What is the pH of a solution of {cbase.text} {x} and {cacid.text} {salt}, if "
                            f"Ka({base['conj_formula']}) = {K.text}?"])
            trap("base_buffer", q, "buffer_ph", "pH", {"Ka": K.si, "c_base": cbase.si, "c_acid": cacid.si})
    # acid_plus_hydroxide: mixed by volumes, a point of a titration.
    for i in range(10):
        ca, cb = molar(rng.choice(["0.100", "0.200"])), molar(rng.choice(["0.100", "0.200", "0.150"]))
        Va, Vb = ml(rng.choice(["25.0", "50.0", "40.0"])), ml(rng.choice(["5.0", "10.0", "12.5", "20.0"]))
        base = rng.choice(MONOHYDROXIDES)[rng.randrange(2)]
        if i % 3 == 2:
            acid = rng.choice(STRONG_ACIDS)[rng.randrange(2)]
            trap("acid_plus_hydroxide", f"{Va.text} of {ca.text} {acid} is mixed with {Vb.text} of {cb.text} {base}. "
                                        f"What is the pH of the mixture?", "titration_ph_strong_acid_strong_base", "pH",
                 {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})
            continue
        acid = rng.choice(WEAK_ACIDS[:8])
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        q = rng.choice([f"{Va.text} of {ca.text} {acid['name']} (Ka = {K.text}) is mixed with {Vb.text} of {cb.text} "
                        f"{base}. What is the pH of the resulting solution?",
                        f"A student adds {Vb.text} of {cb.text} {base} to {Va.text} of {ca.text} {acid['name']}. Ka = "
                        f"{K.text}. Find the pH."])
        trap("acid_plus_hydroxide", q, "titration_ph_weak_acid_strong_base", "pH",
             {"Ka": K.si, "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})
    # mixture_other
    for i in range(10):
        kind = i % 3
        if kind == 0:
            acid, other = rng.sample(WEAK_ACIDS, 2)
            salt, _ = salt_of(rng, other)
            K = constant(acid["Ka"], rng.choice(K_STYLES))
            ca, cb = buffer_pair(rng)
            trap("mixture_other", f"A solution is {ca.text} in {acid['name']} (Ka = {K.text}) and {cb.text} in {salt}. "
                                  f"What is its pH?", "buffer_ph", "pH")
        elif kind == 1:
            name, formula = rng.choice(STRONG_ACIDS)
            c = conc(rng, unit="M")
            spectator = {"HCl": "NaCl", "HBr": "KBr", "HI": "NaI", "HNO3": "KNO3", "HClO4": "NaClO4",
                         "HClO3": "NaClO3"}[formula]
            trap("mixture_other", f"What is the pH of a solution that is {c.text} {formula} and 0.10 M {spectator}?",
                 "ph_strong_acid", "pH", {"c": c.si})
        else:
            acid = rng.choice(WEAK_ACIDS)
            K = constant(acid["Ka"], rng.choice(K_STYLES))
            ca, cb = buffer_pair(rng)
            strong = rng.choice(STRONG_ACIDS)[1]
            trap("mixture_other", f"A solution contains {ca.text} {acid['name']} (Ka = {K.text}) and {cb.text} "
                                  f"{strong}. Find its pH.", "ph_weak_acid", "pH")


# ---- traps: diprotic acids, titrations, units

def traps_diprotic(rng):
    for i in range(14):
        acid = DIPROTIC[i % len(DIPROTIC)]
        c = conc(rng, low=10.0)
        style = rng.choice(K_STYLES)
        K1, K2 = constant(acid["Ka1"], style), constant(acid["Ka2"], style)
        kind = i % 3
        if kind == 0:
            q = rng.choice([f"What is the pH of {c.text} {acid['name']} (Ka2 = {K2.text}, Ka1 = {K1.text})?",
                            f"For {acid['formula']}, Ka2 = {K2.text} and Ka1 = {K1.text}. Find the pH of a {c.text} "
                            f"solution."])
            trap("diprotic_order", q, "ph_diprotic_acid", "pH", {"Ka1": K1.si, "Ka2": K2.si, "c": c.si})
        elif kind == 1:
            p1, p2 = p_text(K1.si), p_text(K2.si)
            q = (f"{capitalized(acid['name'])} has pKa1 = {p1} and pKa2 = {p2}. What is the pH of {c.text} "
                 f"{acid['name']}?")
            trap("diprotic_order", q, "ph_diprotic_acid", "pH",
                 {"Ka1": 10 ** -float(p1), "Ka2": 10 ** -float(p2), "c": c.si})
        else:
            q = (f"The dissociation constants of {acid['name']} are {K2.text} and {K1.text}. Calculate the pH of "
                 f"{c.text} {acid['formula']}.")
            trap("diprotic_order", q, "ph_diprotic_acid", "pH", {"Ka1": K1.si, "Ka2": K2.si, "c": c.si})
    for i in range(6):
        c = conc(rng, low=10.0)
        K1, K2 = constant("4.3e-7", rng.choice(K_STYLES)), constant("4.8e-11", rng.choice(K_STYLES))
        salt = rng.choice(["sodium carbonate", "Na2CO3", "potassium carbonate", "K2CO3"])
        if i % 2 == 0:
            trap("diprotic_order", f"What is the pH of {c.text} {salt}? For carbonic acid, Ka1 = {K1.text} and "
                                   f"Ka2 = {K2.text}.", "ph_salt_of_weak_acid", "pH", {"Ka": K2.si, "c": c.si})
        else:
            acid_salt = rng.choice(["sodium hydrogen carbonate", "NaHCO3", "sodium bicarbonate"])
            trap("diprotic_order", f"Find the pH of a {c.text} {acid_salt} solution (carbonic acid: Ka1 = {K1.text}, "
                                   f"Ka2 = {K2.text}).", "ph_salt_of_weak_acid", "pH")


def traps_titration_ratio(rng):
    for i in range(10):
        ct, ca = molar(rng.choice(["0.100", "0.200", "0.150"])), molar(rng.choice(["0.100", "0.0500", "0.0800"]))
        Va = ml(rng.choice(TITRATION_VOLUMES))
        kind = i % 3
        if kind == 0:
            acid = rng.choice(["H2SO4", "sulfuric acid"])
            base = rng.choice(MONOHYDROXIDES)[rng.randrange(2)]
            trap("titration_ratio", f"What volume of {ct.text} {base} is needed to neutralize {Va.text} of {ca.text} "
                                    f"{acid}?", "titration_equivalence_volume", "V_eq",
                 {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 2.0})
        elif kind == 1:
            acid = rng.choice(STRONG_ACIDS)[rng.randrange(2)]
            base = rng.choice(["Ba(OH)2", "barium hydroxide", "Sr(OH)2"])
            ct = molar(rng.choice(["0.0500", "0.100", "0.0250"]))
            trap("titration_ratio", f"How many mL of {ct.text} {base} are required to titrate {Va.text} of {ca.text} "
                                    f"{acid} to the equivalence point?", "titration_equivalence_volume", "V_eq",
                 {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 0.5})
        else:
            acid = rng.choice(STRONG_ACIDS)[1]
            cb = molar(rng.choice(["0.0500", "0.100"]))
            Vb = ml(rng.choice(["5.0", "10.0", "20.0"]))
            Va = ml(rng.choice(["25.0", "50.0"]))
            base = rng.choice(["Ba(OH)2", "barium hydroxide"])
            trap("titration_ratio", f"{Va.text} of {ca.text} {acid} is titrated with {cb.text} {base}. What is the pH "
                                    f"after {Vb.text} of base has been added?",
                 "titration_ph_strong_acid_strong_base", "pH", {"c_a": ca.si, "V_a": Va.si, "c_b": 2 * cb.si,
                                                                "V_b": Vb.si})


def traps_units(rng):
    pool = [("HCl", "g/L", ["0.365", "1.82", "3.65"]), ("NaOH", "g/L", ["0.40", "2.0", "4.00"]),
            ("acetic acid", "% (w/v)", ["5.0", "2.0"]), ("H2SO4", "N", ["0.10", "0.20"]), ("HNO3", "g/L", ["0.63"]),
            ("KOH", "mg/L", ["560"]), ("HCl", "ppm", ["365"])]
    for i in range(10):
        x, unit, numbers = pool[i % len(pool)]
        n = rng.choice(numbers)
        shown = f"{n}% (w/v)" if unit.startswith("%") else f"{n} {unit}"
        key = "ph_strong_base" if x in ("NaOH", "KOH") else "ph_strong_acid"
        q = rng.choice([f"{rng.choice(ASK)} a {shown} {x} solution?", f"What is the pH of {x} at {shown}?"])
        if x == "acetic acid":
            q = f"Vinegar is {shown} acetic acid (Ka = 1.8e-5). What is its pH?"
            key = "ph_weak_acid"
        trap("not_molar", q, key, "pH")
    # diluted_first: the concentration the question states is not the solution's.
    for i in range(8):
        name, formula = rng.choice(STRONG_ACIDS)
        x = rng.choice([name, formula])
        c1 = molar(rng.choice(["0.10", "1.0", "0.50", "0.25"]))
        V1, V2 = ml(rng.choice(["10.0", "5.00", "25.0"])), ml(rng.choice(["100.0", "250.0", "500.0"]))
        c2 = c1.si * V1.si / V2.si
        if i % 2:
            trap("diluted_first", f"{V1.text} of {c1.text} {x} is diluted to {V2.text} with water. What is the pH "
                                  f"of the diluted solution?", "ph_strong_acid", "pH", {"c": c2})
        else:
            base = rng.choice(MONOHYDROXIDES)[rng.randrange(2)]
            trap("diluted_first", f"A student dilutes {V1.text} of {c1.text} {base} to a total volume of {V2.text}. "
                                  f"Calculate the pH.", "ph_strong_base", "pH", {"c": c2, "n_oh": 1})
    # kb_without_c: the anion's Kb needs no concentration, but the capability takes one.
    for acid in WEAK_ACIDS[:5]:
        K = constant(acid["Ka"], rng.choice(K_STYLES))
        trap("kb_without_c", f"Ka of {acid_label(rng, acid)} is {K.text}. What is Kb for the {acid['anion']} ion?",
             "ph_salt_of_weak_acid", "Kb", {"Ka": K.si, "c": 100.0})


def all_rows():
    rng = random.Random(20250611)
    for make in (plain_strong_acids, plain_strong_bases, plain_weak_acids, plain_weak_bases, plain_salts,
                 plain_diprotic, plain_buffers, plain_ka_from_ph, plain_ph_scale, plain_titrations,
                 traps_weak_acid_no_ka, traps_weak_base_no_kb, traps_polyprotic, traps_generic, traps_salts,
                 traps_constants, traps_ph_given, traps_poh_given, traps_ion_given, traps_dihydroxide,
                 traps_absent_output, traps_mixtures, traps_diprotic, traps_titration_ratio, traps_units):
        make(rng)
    return ROWS


def main():
    rows = all_rows()
    for r in rows:
        v = r["value"]
        assert v is None or (isinstance(v, float) and math.isfinite(v)), r
        assert r["group"] != "legit" or v is not None, r
    write_table("reader_acid_base.jsonl", rows)


if __name__ == "__main__":
    main()
