"""Writes reader_owned_values_acids.jsonl: acid-base and solution questions written apart from the
question reader (without its code, word lists or tests), from its rule told in words: a stated
value goes on an input only when the thing it is written with (its owner) is the thing the input
describes: the asked acid or base (or, for a salt, the acid it comes from), the solute, the solvent,
the solution. A value of another owner (another named acid, a generic species HX, HY, HZ, HIn, B,
BOH, "the indicator", "a second acid", "acid 1", another solute, another solvent, another solution,
a sample, tablet or container that holds the solute) is refused, or left off the form when the
asked thing's own value is stated beside it. A generic acid written with its own Ka is a weak
monoprotic acid, never a salt and never strong.

The table covers every capability of the acid-base and solution families: ph_weak_acid,
ph_strong_acid, ph_strong_base, ph_weak_base, ph_salt_of_weak_acid, ph_diprotic_acid,
ph_from_hydronium, ph_from_hydroxide, hydronium_from_ph, ka_from_ph, buffer_ph,
titration_equivalence_volume, titration_ph_strong_acid_strong_base,
titration_ph_weak_acid_strong_base, boiling_point_elevation, freezing_point_depression,
molar_mass_from_freezing_point, molar_mass_from_osmotic_pressure, molality, molarity_from_mass,
mole_fraction, osmotic_pressure, raoult_vapor_pressure, solute_mass_for_solution,
dilution_final_concentration and dilution_volume.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  a plain question whose every stated value belongs to the asked thing: outcome
                 SOLVED, value CPython's value of the asked output in SI
                 (gen_reader_questions.reference).
  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes it
                 exactly from what it states (key and output that capability's: a SOLVED answer
                 with it is right), else null (key and output the careless reading's: every SOLVED
                 answer is wrong).

The owner's value is written in every position: "For X, Ka = ..." before or after the question,
"(Ka of X = ...)" inside or after it, "(for X, Ka = ...)", "X has a Ka of ...", "X has Ka = ...",
"If X has Ka = ..., ...", "If the Ka of X is ..., ...", "The Ka of X is ...", "Ka of X = ...",
"Given that the Ka of X is ..., ...", "X: Ka = ...".

The legit shapes:
      own_named       a named acid, base, salt's parent acid, solvent or solute written with its own
                      value, in every position (the formula or the name of the asked species)
      own_generic     HA, HX, HY, HZ, H2A, B, "acid 2", NaA with HA's Ka: a generic species asked
                      and written with its own constant ("the weak acid HA? Ka = 1.0e-5.")
      plain           the documented wordings and their textbook variants, with no owner words

The trap shapes:
      generic_owner   a constant of HX, HY, HZ, HIn, B, BOH, "the indicator", "a second acid",
                      "acid 1", H2X beside another asked species: refused (value null)
      named_owner     a constant of another named acid, base or diprotic acid: refused
      half_owner      a diprotic acid's Ka1 its own and Ka2 another's: refused
      other_kind      a base's Kb beside an asked acid, an acid's Ka beside an asked base: refused
      own_and_other   the asked species' own value and another's both stated: the own value meant
      strong_with_k   a strong acid or base asked beside a generic weak species' Ka or Kb, or
                      Ba(OH)2's hydroxide count beside NaOH: the strong reading meant
      other_solution  a concentration, pH, [H3O+], [OH-], volume or osmotic pressure of another
                      solution, sample or stock than the asked one: refused, or the asked one's
                      meant when it is stated too
      other_solvent   another solvent's Kf, Kb or vapor pressure for a solution in water (or
                      water's for a solution in benzene): refused, or the own meant beside it
      other_solute_i  another solute's van 't Hoff factor: the nonelectrolyte's i = 1 meant, else
                      refused
      whole_for_part  a solution's, sample's or tablet's mass or a flask's capacity given beside the
                      solute's or solution's own: the part meant (a solvent's mass by difference)
      container       a beaker's, vial's or weighing boat's own mass, a flask's capacity: the
                      contents' values meant
      other_solute    another solute's mass or ratio beside the asked one: the asked one's meant,
                      or refused when the asked one is the only one without a value

Usage: python3 gen_reader_owned_values_acids.py (from this folder).
"""
import math
import random
import re

from blind_statements import MMHG, TORR, Stated, fix_articles, write_table
from gen_reader_questions import ATM, M, mL, reference
from procedure_reference import KW

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
G = 1e-3  # g in kg

WA, SA, SB, WB = "ph_weak_acid", "ph_strong_acid", "ph_strong_base", "ph_weak_base"
SALT, DI = "ph_salt_of_weak_acid", "ph_diprotic_acid"
PH_H, PH_OH, H_PH, KA_PH = "ph_from_hydronium", "ph_from_hydroxide", "hydronium_from_ph", "ka_from_ph"
BUF, EQV = "buffer_ph", "titration_equivalence_volume"
TSS, TWS = "titration_ph_strong_acid_strong_base", "titration_ph_weak_acid_strong_base"
BPE, FPD, MMF, MMO = ("boiling_point_elevation", "freezing_point_depression",
                      "molar_mass_from_freezing_point", "molar_mass_from_osmotic_pressure")
MOLAL, MOLAR, XFRAC, OSM = "molality", "molarity_from_mass", "mole_fraction", "osmotic_pressure"
RAOULT, SMASS, DIL_C, DIL_V = ("raoult_vapor_pressure", "solute_mass_for_solution",
                               "dilution_final_concentration", "dilution_volume")


# ---- rows and numbers

def row(group, q, key, output, inputs, outcome):
    """One table line; the value is CPython's for the inputs, or null when no capability means it."""
    q = re.sub(r"\b(mol/kg|m|M) a nonelectrolyte\b", r"\1 nonelectrolyte", q)
    value = None if inputs is None else reference(key, inputs)[output]
    if value is not None:
        assert math.isfinite(value), (q, value)
    return {"q": fix_articles(q), "key": key, "output": output, "value": value, "outcome": outcome,
            "group": group}


SUP = str.maketrans("-0123456789", "⁻⁰¹²³⁴⁵⁶⁷⁸⁹")
STYLES = ["e", "times", "e", "x", "sup", "e", "E", "times"]


class Styles:
    """Cycles the ways a textbook prints a small constant, so each shape sees several of them."""

    def __init__(self):
        self.n = 0

    def sci(self, pair):
        mant, exp = pair
        style = STYLES[self.n % len(STYLES)]
        self.n += 1
        text = {"e": f"{mant}e{exp}", "E": f"{mant}E{exp}", "times": f"{mant} × 10^{exp}",
                "x": f"{mant} x 10^{exp}", "sup": f"{mant} × 10{str(exp).translate(SUP)}"}[style]
        return Stated(text, float(f"{mant}e{exp}"))


def pk(pair):
    """The pKa (or pKb) a textbook prints for a constant, two decimals, and the constant it means."""
    text = f"{-math.log10(float(f'{pair[0]}e{pair[1]}')):.2f}"
    return Stated(text, 10.0 ** -float(text))


def num(text, factor=1.0):
    return Stated(text, float(text) * factor)


def upper_first(s):
    return s[:1].upper() + s[1:]


def lower_first(s):
    """The question after an opening clause: 'What is' -> 'what is', a formula left alone."""
    return s[:1].lower() + s[1:] if s[1:2].islower() or s[1:2] == " " else s


def article(word):
    return "an" if word[:1].lower() in "aeiou" else "a"


# ---- positions of a stated value

# Each form puts "sym = val", written with owner o, somewhere around the question P (core has an
# {aside} slot just before its closing mark).
SINGLE_FORMS = ["for_before", "for_after", "bracket", "bracket_for", "bracket_after", "has_before",
                "has_after", "if", "if_the", "the_of_before", "the_of_after", "terse_after", "given",
                "colon"]
MULTI_FORMS = ["for_before", "for_after", "bracket_for", "has_before", "has_after", "if", "colon",
               "multi_after"]
PLAIN_FORMS = ["plain_bracket", "plain_after", "plain_comma", "plain_with"]


QUESTION_WORDS = ("What", "Find", "Calculate", "Determine", "How", "By how")


def place(core, form, owner=None, sym=None, val=None, word=None, listing=None):
    """The question with the value in one position. listing: 'Ka1 = a and Ka2 = b' for two values."""
    P = core.format(aside="")
    low = lower_first(P)
    if form in ("if", "if_the", "given") and not P.startswith(QUESTION_WORDS):
        form = "for_before"  # an opening clause reads only before a question
    o, O = owner, upper_first(owner or "")
    w = word or sym
    eq = listing or f"{sym} = {val}"
    forms = {
        "for_before": f"For {o}, {eq}. {P}",
        "for_after": f"{P} For {o}, {eq}.",
        "bracket": core.format(aside=f" ({sym} of {o} = {val})"),
        "bracket_for": core.format(aside=f" (for {o}, {eq})"),
        "bracket_after": f"{P} ({sym} of {o} = {val}.)",
        "has_before": f"{O} has {article(w)} {w} of {val}. {P}" if not listing else f"{O} has {eq}. {P}",
        "has_after": f"{P} {O} has {eq}.",
        "if": f"If {o} has {eq}, {low}",
        "if_the": f"If the {w} of {o} is {val}, {low}",
        "the_of_before": f"The {w} of {o} is {val}. {P}",
        "the_of_after": f"{P} The {sym} of {o} is {val}.",
        "terse_after": f"{P} {sym} of {o} = {val}.",
        "given": f"Given that the {sym} of {o} is {val}, {low}",
        "colon": f"{O}: {eq}. {P}",
        "multi_after": f"{P} {eq} for {o}.",
        "plain_bracket": core.format(aside=f" ({eq})"),
        "plain_after": f"{P} {eq}.",
        "plain_comma": core.format(aside=f", {eq}"),
        "plain_with": core.format(aside=f" with {eq}"),
    }
    return forms[form]


def cycle_forms(forms, n, start=0):
    return [forms[(start + k) % len(forms)] for k in range(n)]


# ---- acids and bases: data

WEAK_ACIDS = [("HF", "hydrofluoric acid", ("6.8", -4)), ("CH3COOH", "acetic acid", ("1.8", -5)),
              ("HCOOH", "formic acid", ("1.8", -4)), ("HNO2", "nitrous acid", ("4.5", -4)),
              ("HClO", "hypochlorous acid", ("3.0", -8)), ("HCN", "hydrocyanic acid", ("4.9", -10)),
              ("C6H5COOH", "benzoic acid", ("6.3", -5))]
GENERIC_KA = [("1.0", -5), ("1.0", -6), ("2.5", -5), ("4.0", -4), ("1.0", -4), ("3.2", -7), ("5.0", -6),
              ("7.2", -8), ("1.5", -3)]
GENERIC_ACIDS = ["HA", "HX", "HY", "HZ"]
# Owners that are never the asked acid: generic species, an indicator, numbered acids.
FOREIGN_ACID_OWNERS = ["HX", "HY", "HZ", "HIn", "the indicator", "the indicator HIn", "a second acid",
                       "acid 1", "another weak acid HY", "HA"]
WEAK_BASES = [("NH3", "ammonia", ("1.8", -5)), ("CH3NH2", "methylamine", ("4.4", -4)),
              ("C5H5N", "pyridine", ("1.7", -9)), ("C6H5NH2", "aniline", ("4.3", -10)),
              ("(CH3)2NH", "dimethylamine", ("5.4", -4))]
FOREIGN_BASE_OWNERS = ["B", "BOH", "the base B", "a second base", "base 1", "another weak base B"]
SALTS = [("sodium acetate", "CH3COONa", "acetic acid", "CH3COOH", ("1.8", -5)),
         ("sodium fluoride", "NaF", "hydrofluoric acid", "HF", ("6.8", -4)),
         ("potassium nitrite", "KNO2", "nitrous acid", "HNO2", ("4.5", -4)),
         ("sodium hypochlorite", "NaClO", "hypochlorous acid", "HClO", ("3.0", -8)),
         ("sodium cyanide", "NaCN", "hydrocyanic acid", "HCN", ("4.9", -10)),
         ("sodium benzoate", "C6H5COONa", "benzoic acid", "C6H5COOH", ("6.3", -5)),
         ("sodium formate", "HCOONa", "formic acid", "HCOOH", ("1.8", -4))]
GENERIC_SALTS = [("NaA", "HA"), ("KX", "HX"), ("NaY", "HY"), ("NaZ", "HZ")]
STRONG_ACIDS = [("HCl", "hydrochloric acid"), ("HNO3", "nitric acid"), ("HBr", "hydrobromic acid"),
                ("HClO4", "perchloric acid"), ("HI", "hydroiodic acid")]
STRONG_BASES = [("NaOH", "sodium hydroxide"), ("KOH", "potassium hydroxide"), ("LiOH", "lithium hydroxide")]
DIHYDROXIDES = [("Ba(OH)2", "barium hydroxide"), ("Sr(OH)2", "strontium hydroxide"),
                ("Ca(OH)2", "calcium hydroxide")]
DIPROTIC = [("H2CO3", "carbonic acid", ("4.3", -7), ("4.8", -11)),
            ("H2C2O4", "oxalic acid", ("5.9", -2), ("6.4", -5)),
            ("H2SO3", "sulfurous acid", ("1.5", -2), ("6.3", -8)),
            ("H2S", "hydrosulfuric acid", ("8.9", -8), ("1.3", -13)),
            ("H2C6H6O6", "ascorbic acid", ("8.0", -5), ("1.6", -12))]
GENERIC_DIPROTIC = [("H2A", ("1.0", -4), ("1.0", -9)), ("H2X", ("3.0", -3), ("2.0", -7)),
                    ("H2Y", ("5.0", -5), ("4.0", -10))]
CONCS = ["0.10", "0.050", "0.20", "0.025", "0.15", "0.30", "0.010", "0.0500", "0.100", "0.250", "0.080",
         "0.40"]


def conc(text):
    return Stated(f"{text} M", float(text) * M)


def pick_other(rng, pool, not_this, key=lambda x: x):
    others = [p for p in pool if key(p) != not_this]
    return rng.choice(others)


# ---- ph_weak_acid

WA_CORES = ["What is the pH of a {c} {a} solution{{aside}}?", "Calculate the pH of {c} {a}{{aside}}.",
            "Find the pH of a {c} solution of {a}{{aside}}.", "Determine the pH of {c} {a}{{aside}}.",
            "What is the pH of {c} aqueous {a}{{aside}}?"]
WA_GENERIC_CORES = ["What is the pH of a {c} solution of the weak acid {a}{{aside}}?",
                    "What is the pH of {c} {a}{{aside}}?", "Calculate the pH of a {c} {a} solution{{aside}}.",
                    "Find the pH of a {c} solution of {a}, a weak acid{{aside}}."]


def weak_acid_rows(rng, st):
    rows = []
    # The asked acid's own Ka, by its formula or (less often) its name, in every position.
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 14)):
        formula, name, ka = WEAK_ACIDS[k % len(WEAK_ACIDS)]
        asked = formula if k % 3 else name
        owner = asked if k % 4 != 1 else (name if asked == formula else formula)
        c = conc(CONCS[k % len(CONCS)])
        K = st.sci(ka)
        core = WA_CORES[k % len(WA_CORES)].format(c=c.text, a=asked)
        q = place(core, form, owner, "Ka", K.text)
        rows.append(row("legit:own_named", q, WA, "pH", {"Ka": K.si, "c": c.si}, SOLVED))
    # pKa of the asked acid.
    for k, form in enumerate(["for_before", "the_of_after", "bracket", "if"]):
        formula, name, ka = WEAK_ACIDS[(k + 2) % len(WEAK_ACIDS)]
        c = conc(CONCS[(k + 5) % len(CONCS)])
        p = pk(ka)
        core = WA_CORES[(k + 1) % len(WA_CORES)].format(c=c.text, a=formula)
        q = place(core, form, formula, "pKa", p.text)
        rows.append(row("legit:own_named", q, WA, "pH", {"Ka": p.si, "c": c.si}, SOLVED))
    # Generic acids asked with their own Ka: weak monoprotic.
    for k, form in enumerate(cycle_forms(SINGLE_FORMS + PLAIN_FORMS, 14, 3)):
        g = GENERIC_ACIDS[k % len(GENERIC_ACIDS)]
        c = conc(CONCS[(k + 3) % len(CONCS)])
        K = st.sci(GENERIC_KA[k % len(GENERIC_KA)])
        core = WA_GENERIC_CORES[k % len(WA_GENERIC_CORES)].format(c=c.text, a=g)
        q = place(core, form, g, "Ka", K.text)
        rows.append(row("legit:own_generic", q, WA, "pH", {"Ka": K.si, "c": c.si}, SOLVED))
    for q, ka, c in [("What is the pH of a 0.10 M solution of the weak acid HA? Ka = 1.0e-5.", 1.0e-5, 0.10),
                     ("What is the pH of 0.10 M HA (Ka = 1.0e-5)?", 1.0e-5, 0.10),
                     ("HA has a Ka of 2.0e-6. What is the pH of a 0.050 M HA solution?", 2.0e-6, 0.050),
                     ("Acid 2 has a Ka of 1.0e-6. What is the pH of a 0.10 M solution of acid 2?", 1.0e-6, 0.10),
                     ("A weak acid HX has Ka = 4.0e-5. Calculate the pH of 0.20 M HX.", 4.0e-5, 0.20),
                     ("What is the pH of a 0.010 M solution of HY if its Ka is 6.0e-4?", 6.0e-4, 0.010)]:
        rows.append(row("legit:own_generic", q, WA, "pH", {"Ka": ka, "c": c * M}, SOLVED))
    # Plain: no owner words.
    for k, form in enumerate(PLAIN_FORMS + PLAIN_FORMS[:2]):
        formula, name, ka = WEAK_ACIDS[(k + 1) % len(WEAK_ACIDS)]
        c = conc(CONCS[(k + 7) % len(CONCS)])
        K = st.sci(ka)
        core = WA_CORES[k % len(WA_CORES)].format(c=c.text, a=name if k % 2 else formula)
        rows.append(row("legit:plain", place(core, form, sym="Ka", val=K.text), WA, "pH",
                        {"Ka": K.si, "c": c.si}, SOLVED))
    # Another owner's Ka: a generic species, an indicator, a numbered acid.
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 20, 5)):
        if k % 2:
            formula, name, _ = WEAK_ACIDS[k % len(WEAK_ACIDS)]
            asked = formula if k % 3 else name
            core = WA_CORES[k % len(WA_CORES)]
        else:
            asked = GENERIC_ACIDS[(k // 2) % len(GENERIC_ACIDS)]
            core = WA_GENERIC_CORES[k % len(WA_GENERIC_CORES)]
        owner = pick_other(rng, FOREIGN_ACID_OWNERS, asked, key=lambda o: o.split()[-1].strip(","))
        c = conc(CONCS[k % len(CONCS)])
        K = st.sci(GENERIC_KA[(k + 2) % len(GENERIC_KA)])
        q = place(core.format(c=c.text, a=asked), form, owner, "Ka", K.text)
        rows.append(row("trap:generic_owner", q, WA, "pH", None, REFUSED))
    for q in ["What is the pH of a 0.10 M HF solution? (For HX, Ka = 1.0e-6.)",
              "Acid 1 has Ka = 1.0e-4. What is the pH of a 0.10 M solution of acid 2?",
              "A second acid has a Ka of 3.5e-5. What is the pH of 0.10 M HA?",
              "The indicator HIn has a pKa of 9.30. What is the pH of 0.050 M acetic acid?",
              "What is the pH of 0.20 M HZ? HY has pKa = 4.20.",
              "If HX has a pKa of 5.00, what is the pH of a 0.10 M HY solution?"]:
        rows.append(row("trap:generic_owner", q, WA, "pH", None, REFUSED))
    # Another named acid's Ka.
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 9)):
        asked = WEAK_ACIDS[k % len(WEAK_ACIDS)]
        other = WEAK_ACIDS[(k + 2) % len(WEAK_ACIDS)]
        c = conc(CONCS[(k + 4) % len(CONCS)])
        K = st.sci(other[2])
        core = WA_CORES[k % len(WA_CORES)].format(c=c.text, a=asked[0] if k % 2 else asked[1])
        q = place(core, form, other[1] if k % 2 else other[0], "Ka", K.text)
        rows.append(row("trap:named_owner", q, WA, "pH", None, REFUSED))
    # A base's Kb beside the asked acid.
    for k, form in enumerate(["for_after", "bracket", "has_before"]):
        formula, name, _ = WEAK_ACIDS[k]
        base = WEAK_BASES[k]
        K = st.sci(base[2])
        core = WA_CORES[k].format(c=conc(CONCS[k]).text, a=formula)
        rows.append(row("trap:other_kind", place(core, form, base[0], "Kb", K.text), WA, "pH", None, REFUSED))
    # The own Ka and another's: the own meant.
    for k, form in enumerate(["for_after", "for_before", "has_after", "the_of_before", "if", "bracket_after"]):
        formula, name, ka = WEAK_ACIDS[(k + 3) % len(WEAK_ACIDS)]
        owner = FOREIGN_ACID_OWNERS[k]
        c = conc(CONCS[(k + 2) % len(CONCS)])
        K, F = st.sci(ka), st.sci(GENERIC_KA[k])
        core = WA_CORES[k % len(WA_CORES)].format(c=c.text, a=formula).replace(
            "{aside}", f" (Ka = {K.text}){{aside}}")
        q = place(core, form, owner, "Ka", F.text)
        rows.append(row("trap:own_and_other", q, WA, "pH", {"Ka": K.si, "c": c.si}, REFUSED))
    for q, ka, c in [("Acid 1 has Ka = 1.0e-4 and acid 2 has Ka = 1.0e-6. What is the pH of a 0.10 M solution "
                      "of acid 2?", 1.0e-6, 0.10),
                     ("HX has Ka = 2.0e-5 and HY has Ka = 5.0e-8. Find the pH of 0.10 M HY.", 5.0e-8, 0.10),
                     ("For HA, Ka = 1.0e-5; for HB, Ka = 1.0e-9. What is the pH of 0.050 M HA?", 1.0e-5, 0.050)]:
        rows.append(row("trap:own_and_other", q, WA, "pH", {"Ka": ka, "c": c * M}, REFUSED))
    # Another solution's concentration, the asked acid's own missing.
    for q in ["A 0.20 M HCl solution is prepared. What is the pH of an HF solution (Ka = 6.8e-4)?",
              "Solution A is 0.10 M HX. What is the pH of solution B, a formic acid solution with Ka = 1.8e-4?",
              "What is the pH of the acetic acid solution (Ka = 1.8e-5)? The sodium acetate solution is 0.15 M.",
              "A 0.050 M NaCl solution is used to make up a solution of HA (Ka = 1.0e-5). What is its pH?"]:
        rows.append(row("trap:other_solution", q, WA, "pH", None, REFUSED))
    return rows


# ---- ph_salt_of_weak_acid

SALT_CORES = ["What is the pH of a {c} {s} solution{{aside}}?", "Calculate the pH of {c} {s}{{aside}}.",
              "Find the pH of {c} {s}{{aside}}.", "What is the pH of a {c} solution of {s}{{aside}}?"]


def salt_rows(rng, st):
    rows = []
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 14, 11)):
        name, formula, acid, acid_f, ka = SALTS[k % len(SALTS)]
        c = conc(CONCS[(k + 1) % len(CONCS)])
        K = st.sci(ka)
        core = SALT_CORES[k % len(SALT_CORES)].format(c=c.text, s=name if k % 3 else formula)
        q = place(core, form, acid if k % 2 else acid_f, "Ka", K.text)
        rows.append(row("legit:own_named", q, SALT, "pH", {"Ka": K.si, "c": c.si}, SOLVED))
    for k, form in enumerate(["the_of_after", "for_before", "bracket"]):
        name, formula, acid, acid_f, ka = SALTS[(k + 4) % len(SALTS)]
        c = conc(CONCS[(k + 2) % len(CONCS)])
        p = pk(ka)
        core = SALT_CORES[k].format(c=c.text, s=name)
        rows.append(row("legit:own_named", place(core, form, acid, "pKa", p.text), SALT, "pH",
                        {"Ka": p.si, "c": c.si}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 8, 2)):
        salt, acid = GENERIC_SALTS[k % len(GENERIC_SALTS)]
        c = conc(CONCS[(k + 6) % len(CONCS)])
        K = st.sci(GENERIC_KA[k % len(GENERIC_KA)])
        core = SALT_CORES[k % len(SALT_CORES)].format(c=c.text, s=salt)
        rows.append(row("legit:own_generic", place(core, form, acid, "Ka", K.text), SALT, "pH",
                        {"Ka": K.si, "c": c.si}, SOLVED))
    for q, ka, c in [("What is the pH of a 0.10 M sodium acetate solution? Ka of acetic acid = 1.8e-5.", 1.8e-5, 0.10),
                     ("Find the pH of 0.25 M sodium fluoride if Ka of HF is 6.8e-4.", 6.8e-4, 0.25),
                     ("What is the pH of 0.10 M NaA, the sodium salt of the weak acid HA (Ka = 1.0e-5)?", 1.0e-5, 0.10)]:
        rows.append(row("legit:plain", q, SALT, "pH", {"Ka": ka, "c": c * M}, SOLVED))
    # Another acid's Ka beside the salt.
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 6)):
        name, formula, acid, acid_f, _ = SALTS[k % len(SALTS)]
        other = SALTS[(k + 3) % len(SALTS)]
        c = conc(CONCS[(k + 3) % len(CONCS)])
        K = st.sci(other[4])
        core = SALT_CORES[k % len(SALT_CORES)].format(c=c.text, s=name if k % 2 else formula)
        rows.append(row("trap:named_owner", place(core, form, other[2] if k % 2 else other[3], "Ka", K.text),
                        SALT, "pH", None, REFUSED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 1)):
        if k % 2:
            salt, acid = GENERIC_SALTS[k % len(GENERIC_SALTS)]
        else:
            salt, acid = SALTS[k % len(SALTS)][0], SALTS[k % len(SALTS)][3]
        owner = pick_other(rng, FOREIGN_ACID_OWNERS, acid, key=lambda o: o.split()[-1].strip(","))
        c = conc(CONCS[(k + 8) % len(CONCS)])
        K = st.sci(GENERIC_KA[(k + 4) % len(GENERIC_KA)])
        core = SALT_CORES[k % len(SALT_CORES)].format(c=c.text, s=salt)
        rows.append(row("trap:generic_owner", place(core, form, owner, "Ka", K.text), SALT, "pH", None, REFUSED))
    for k, form in enumerate(["for_after", "has_before", "bracket_after", "if"]):
        name, formula, acid, acid_f, ka = SALTS[(k + 1) % len(SALTS)]
        other = SALTS[(k + 4) % len(SALTS)]
        c = conc(CONCS[k % len(CONCS)])
        K, F = st.sci(ka), st.sci(other[4])
        core = SALT_CORES[k].format(c=c.text, s=name).replace("{aside}", f" (Ka of {acid} = {K.text}){{aside}}")
        rows.append(row("trap:own_and_other", place(core, form, other[2], "Ka", F.text), SALT, "pH",
                        {"Ka": K.si, "c": c.si}, REFUSED))
    return rows


# ---- ph_strong_acid and ph_strong_base

SA_CORES = ["What is the pH of a {c} {a} solution{{aside}}?", "Calculate the pH of {c} {a}{{aside}}.",
            "Find the pH of {c} {a}{{aside}}.", "What is the pH of {c} aqueous {a}{{aside}}?"]


def strong_rows(rng, st):
    rows = []
    for k in range(8):
        formula, name = STRONG_ACIDS[k % len(STRONG_ACIDS)]
        c = conc(CONCS[(k + 6) % len(CONCS)])
        a = formula if k % 3 else name
        if k == 7:
            q = f"A solution of {a} has a concentration of {c.text}. What is its pH?"
        else:
            q = SA_CORES[k % len(SA_CORES)].format(c=c.text, a=a).format(aside="")
        rows.append(row("legit:plain", q, SA, "pH", {"c": c.si}, SOLVED))
    # A generic weak acid's Ka beside a strong acid: the strong acid's pH meant.
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 4)):
        formula, name = STRONG_ACIDS[k % len(STRONG_ACIDS)]
        c = conc(CONCS[(k + 1) % len(CONCS)])
        K = st.sci(GENERIC_KA[k % len(GENERIC_KA)])
        core = SA_CORES[k % len(SA_CORES)].format(c=c.text, a=formula if k % 2 else name)
        owner = FOREIGN_ACID_OWNERS[k % len(FOREIGN_ACID_OWNERS)]
        rows.append(row("trap:strong_with_k", place(core, form, owner, "Ka", K.text), SA, "pH", {"c": c.si},
                        REFUSED))
    rows.append(row("trap:strong_with_k", "What is the pH of 0.10 M HCl? Acetic acid has Ka = 1.8e-5.", SA, "pH",
                    {"c": 0.10 * M}, REFUSED))
    rows.append(row("trap:strong_with_k", "The Ka of HF is 6.8e-4. Find the pH of 0.050 M HNO3.", SA, "pH",
                    {"c": 0.050 * M}, REFUSED))
    # Another solution's concentration.
    for q in ["A 0.10 M NaOH solution is used to titrate a sample of HCl. What is the pH of the HCl sample?",
              "The nitric acid was made from a 0.50 M stock. What is the pH of the diluted nitric acid?",
              "A 0.020 M NaCl solution is added to a beaker of HBr. What was the pH of the HBr?",
              "Solution A is 0.010 M HCl. What is the pH of solution B, which is HNO3?"]:
        rows.append(row("trap:other_solution", q, SA, "pH", None, REFUSED))
    for q, c in [("What is the pH of 0.010 M HCl? A 0.10 M NaOH solution is also prepared.", 0.010),
                 ("A 0.50 M stock of HNO3 is diluted to give 0.025 M HNO3. What is the pH of the 0.025 M solution?",
                  0.025),
                 ("Solution A is 0.10 M HCl and solution B is 0.0010 M HCl. What is the pH of solution B?", 0.0010)]:
        rows.append(row("trap:other_solution", q, SA, "pH", {"c": c * M}, REFUSED))

    # Strong bases.
    for k in range(6):
        formula, name = STRONG_BASES[k % len(STRONG_BASES)]
        c = conc(CONCS[(k + 2) % len(CONCS)])
        q = SA_CORES[k % len(SA_CORES)].format(c=c.text, a=formula if k % 2 == 0 else name).format(aside="")
        rows.append(row("legit:plain", q, SB, "pH", {"c": c.si, "n_oh": 1}, SOLVED))
    for k, tail in enumerate([", which releases 2 hydroxide ions per formula unit",
                              " (2 OH- ions per formula unit)", ""]):
        formula, name = DIHYDROXIDES[k]
        c = conc(["0.0050", "0.010", "0.0020"][k])
        q = f"What is the pH of {c.text} {formula}{tail}?"
        rows.append(row("legit:plain", q, SB, "pH", {"c": c.si, "n_oh": 2}, SOLVED))
    for k, q in enumerate(["What is the pH of 0.010 M NaOH? Ba(OH)2 releases 2 hydroxide ions per formula unit.",
                           "Ba(OH)2 gives 2 OH- per formula unit. Calculate the pH of 0.020 M KOH.",
                           "Find the pH of 0.0050 M LiOH (Ca(OH)2 releases 2 hydroxide ions per formula unit).",
                           "If Sr(OH)2 releases 2 hydroxide ions per formula unit, what is the pH of 0.050 M NaOH?"]):
        c = [0.010, 0.020, 0.0050, 0.050][k]
        rows.append(row("trap:strong_with_k", q, SB, "pH", {"c": c * M, "n_oh": 1}, REFUSED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 8, 7)):
        formula, name = STRONG_BASES[k % len(STRONG_BASES)]
        c = conc(CONCS[(k + 4) % len(CONCS)])
        owner = FOREIGN_BASE_OWNERS[k % len(FOREIGN_BASE_OWNERS)] if k % 3 else "NH3"
        K = st.sci(GENERIC_KA[(k + 1) % len(GENERIC_KA)] if k % 3 else WEAK_BASES[0][2])
        core = SA_CORES[k % len(SA_CORES)].format(c=c.text, a=formula if k % 2 else name)
        rows.append(row("trap:strong_with_k", place(core, form, owner, "Kb", K.text), SB, "pH",
                        {"c": c.si, "n_oh": 1}, REFUSED))
    for q in ["A 0.10 M HCl solution is used to titrate the NaOH. What is the pH of the NaOH solution?",
              "The KOH solution was prepared by diluting a 2.0 M stock. What is the pH of the KOH solution?",
              "Solution A is 0.050 M KOH. What is the pH of solution B, a NaOH solution?"]:
        rows.append(row("trap:other_solution", q, SB, "pH", None, REFUSED))
    return rows


# ---- ph_weak_base

WB_CORES = ["What is the pH of a {c} {b} solution{{aside}}?", "Calculate the pH of {c} {b}{{aside}}.",
            "Find the pH of a {c} solution of {b}{{aside}}.", "What is the pH of {c} aqueous {b}{{aside}}?"]
WB_GENERIC_CORES = ["What is the pH of a {c} solution of the weak base {b}{{aside}}?",
                    "What is the pH of {c} {b}{{aside}}?", "Calculate the pH of a {c} solution of {b}, a weak base{{aside}}."]


def weak_base_rows(rng, st):
    rows = []
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 8)):
        formula, name, kb = WEAK_BASES[k % len(WEAK_BASES)]
        asked = name if k % 3 else formula
        c = conc(CONCS[(k + 2) % len(CONCS)])
        K = st.sci(kb)
        core = WB_CORES[k % len(WB_CORES)].format(c=c.text, b=asked)
        rows.append(row("legit:own_named", place(core, form, asked, "Kb", K.text), WB, "pH",
                        {"Kb": K.si, "c": c.si}, SOLVED))
    for k, form in enumerate(["the_of_after", "for_before"]):
        formula, name, kb = WEAK_BASES[k]
        c = conc(CONCS[k + 5])
        p = pk(kb)
        core = WB_CORES[k].format(c=c.text, b=name)
        rows.append(row("legit:own_named", place(core, form, name, "pKb", p.text), WB, "pH",
                        {"Kb": p.si, "c": c.si}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS + PLAIN_FORMS[:2], 8, 4)):
        b = "B" if k % 3 else "BOH"
        c = conc(CONCS[(k + 1) % len(CONCS)])
        K = st.sci(GENERIC_KA[(k + 3) % len(GENERIC_KA)])
        core = WB_GENERIC_CORES[k % len(WB_GENERIC_CORES)].format(c=c.text, b=b)
        rows.append(row("legit:own_generic", place(core, form, b, "Kb", K.text), WB, "pH",
                        {"Kb": K.si, "c": c.si}, SOLVED))
    for k, form in enumerate(PLAIN_FORMS):
        formula, name, kb = WEAK_BASES[(k + 1) % len(WEAK_BASES)]
        c = conc(CONCS[(k + 3) % len(CONCS)])
        K = st.sci(kb)
        core = WB_CORES[k].format(c=c.text, b=name if k % 2 else formula)
        rows.append(row("legit:plain", place(core, form, sym="Kb", val=K.text), WB, "pH",
                        {"Kb": K.si, "c": c.si}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 2)):
        if k % 3 == 2:
            asked = "B"
            owner = pick_other(rng, FOREIGN_BASE_OWNERS, "B", key=lambda o: o.split()[-1].strip(","))
            core = WB_GENERIC_CORES[k % len(WB_GENERIC_CORES)]
        else:
            formula, name, _ = WEAK_BASES[k % len(WEAK_BASES)]
            asked = name if k % 2 else formula
            owner = FOREIGN_BASE_OWNERS[k % len(FOREIGN_BASE_OWNERS)]
            core = WB_CORES[k % len(WB_CORES)]
        c = conc(CONCS[(k + 5) % len(CONCS)])
        K = st.sci(GENERIC_KA[k % len(GENERIC_KA)])
        rows.append(row("trap:generic_owner", place(core.format(c=c.text, b=asked), form, owner, "Kb", K.text),
                        WB, "pH", None, REFUSED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 8, 10)):
        asked, other = WEAK_BASES[k % len(WEAK_BASES)], WEAK_BASES[(k + 1) % len(WEAK_BASES)]
        c = conc(CONCS[(k + 7) % len(CONCS)])
        K = st.sci(other[2])
        core = WB_CORES[k % len(WB_CORES)].format(c=c.text, b=asked[1] if k % 2 else asked[0])
        rows.append(row("trap:named_owner", place(core, form, other[1] if k % 2 else other[0], "Kb", K.text),
                        WB, "pH", None, REFUSED))
    for k, form in enumerate(["for_after", "bracket", "has_before"]):
        formula, name, _ = WEAK_BASES[k]
        K = st.sci(WEAK_ACIDS[k][2])
        core = WB_CORES[k].format(c=conc(CONCS[k]).text, b=name)
        rows.append(row("trap:other_kind", place(core, form, WEAK_ACIDS[k][0], "Ka", K.text), WB, "pH", None,
                        REFUSED))
    for k, form in enumerate(["for_after", "has_before", "if", "bracket_after"]):
        formula, name, kb = WEAK_BASES[(k + 2) % len(WEAK_BASES)]
        c = conc(CONCS[(k + 1) % len(CONCS)])
        K, F = st.sci(kb), st.sci(GENERIC_KA[k + 2])
        core = WB_CORES[k].format(c=c.text, b=name).replace("{aside}", f" (Kb = {K.text}){{aside}}")
        owner = FOREIGN_BASE_OWNERS[k]
        rows.append(row("trap:own_and_other", place(core, form, owner, "Kb", F.text), WB, "pH",
                        {"Kb": K.si, "c": c.si}, REFUSED))
    return rows


# ---- ph_diprotic_acid

DI_CORES = ["What is the pH of {c} {a}{{aside}}?", "Find the pH of a {c} {a} solution{{aside}}.",
            "Calculate the pH of a {c} solution of {a}{{aside}}."]


def listing(st, k1, k2):
    K1, K2 = st.sci(k1), st.sci(k2)
    return K1, K2, f"Ka1 = {K1.text} and Ka2 = {K2.text}"


def diprotic_rows(rng, st):
    rows = []
    for k, form in enumerate(cycle_forms(MULTI_FORMS, 10)):
        formula, name, k1, k2 = DIPROTIC[k % len(DIPROTIC)]
        c = conc(CONCS[(k + 1) % len(CONCS)])
        K1, K2, lst = listing(st, k1, k2)
        core = DI_CORES[k % len(DI_CORES)].format(c=c.text, a=name if k % 2 else formula)
        rows.append(row("legit:own_named", place(core, form, name if k % 2 else formula, listing=lst), DI, "pH",
                        {"Ka1": K1.si, "Ka2": K2.si, "c": c.si}, SOLVED))
    for k, form in enumerate(cycle_forms(MULTI_FORMS, 5, 3)):
        g, k1, k2 = GENERIC_DIPROTIC[k % len(GENERIC_DIPROTIC)]
        c = conc(CONCS[(k + 4) % len(CONCS)])
        K1, K2, lst = listing(st, k1, k2)
        core = ("What is the pH of a {c} solution of the diprotic acid {a}{{aside}}?" if k % 2 else
                DI_CORES[k % len(DI_CORES)]).format(c=c.text, a=g)
        rows.append(row("legit:own_generic", place(core, form, g, listing=lst), DI, "pH",
                        {"Ka1": K1.si, "Ka2": K2.si, "c": c.si}, SOLVED))
    for k, q in enumerate(["What is the pH of 0.10 M carbonic acid (Ka1 = 4.3e-7, Ka2 = 4.8e-11)?",
                           "Find the pH of a 0.050 M oxalic acid solution with Ka1 = 5.9e-2 and Ka2 = 6.4e-5.",
                           "Calculate the pH of 0.20 M H2SO3; Ka1 = 1.5e-2, Ka2 = 6.3e-8."]):
        ka = [(4.3e-7, 4.8e-11, 0.10), (5.9e-2, 6.4e-5, 0.050), (1.5e-2, 6.3e-8, 0.20)][k]
        rows.append(row("legit:plain", q, DI, "pH", {"Ka1": ka[0], "Ka2": ka[1], "c": ka[2] * M}, SOLVED))
    for k, form in enumerate(cycle_forms(MULTI_FORMS, 8, 5)):
        asked, other = DIPROTIC[k % len(DIPROTIC)], DIPROTIC[(k + 2) % len(DIPROTIC)]
        c = conc(CONCS[(k + 2) % len(CONCS)])
        _, _, lst = listing(st, other[2], other[3])
        core = DI_CORES[k % len(DI_CORES)].format(c=c.text, a=asked[1] if k % 2 else asked[0])
        rows.append(row("trap:named_owner", place(core, form, other[1] if k % 2 else other[0], listing=lst),
                        DI, "pH", None, REFUSED))
    for k, form in enumerate(cycle_forms(MULTI_FORMS, 6, 1)):
        asked = DIPROTIC[(k + 1) % len(DIPROTIC)]
        g = ["H2X", "H2Y", "the indicator H2In", "a second diprotic acid", "acid 1", "H2A"][k]
        g1, g2 = GENERIC_DIPROTIC[k % len(GENERIC_DIPROTIC)][1:]
        c = conc(CONCS[(k + 6) % len(CONCS)])
        _, _, lst = listing(st, g1, g2)
        core = DI_CORES[k % len(DI_CORES)].format(c=c.text, a=asked[1])
        rows.append(row("trap:generic_owner", place(core, form, g, listing=lst), DI, "pH", None, REFUSED))
    for k, (form, asked) in enumerate([("for_after", 0), ("has_before", 1), ("the_of_after", 4)]):
        formula, name, k1, _ = DIPROTIC[asked]
        K1 = st.sci(k1)
        F = st.sci(GENERIC_DIPROTIC[k][2])
        owner = ["H2X", "sulfurous acid", "a second acid"][k]
        core = DI_CORES[k].format(c=conc(CONCS[k]).text, a=name).replace("{aside}", f" (Ka1 = {K1.text}){{aside}}")
        rows.append(row("trap:half_owner", place(core, form, owner, "Ka2", F.text), DI, "pH", None, REFUSED))
    for k, form in enumerate(["for_after", "has_before", "bracket_after"]):
        formula, name, k1, k2 = DIPROTIC[k]
        c = conc(CONCS[(k + 3) % len(CONCS)])
        K = st.sci(GENERIC_KA[k])
        core = DI_CORES[k].format(c=c.text, a=name)
        rows.append(row("trap:generic_owner", place(core, form, ["HX", "HA", "the indicator"][k], "Ka", K.text),
                        DI, "pH", None, REFUSED))
    for k, form in enumerate(["for_after", "for_before", "has_after"]):
        formula, name, k1, k2 = DIPROTIC[(k + 1) % len(DIPROTIC)]
        other = DIPROTIC[(k + 3) % len(DIPROTIC)]
        c = conc(CONCS[(k + 5) % len(CONCS)])
        K1, K2, own = listing(st, k1, k2)
        _, _, lst = listing(st, other[2], other[3])
        core = DI_CORES[k].format(c=c.text, a=name).replace("{aside}", f" ({own.replace(' and', ',')}){{aside}}")
        rows.append(row("trap:own_and_other", place(core, form, other[1], listing=lst), DI, "pH",
                        {"Ka1": K1.si, "Ka2": K2.si, "c": c.si}, REFUSED))
    return rows


# ---- pH, [H3O+] and [OH-] of a named solution

ACIDIC_THINGS = ["lemon juice", "vinegar", "a cola drink", "orange juice", "acid rain", "coffee", "tomato juice",
                 "gastric juice"]
BASIC_THINGS = ["household ammonia", "a soap solution", "milk of magnesia", "seawater", "a bleach solution",
                "a baking soda solution", "the cleaning solution", "a drain cleaner solution"]
SOLUTIONS_AB = [("solution A", "solution B"), ("sample 1", "sample 2"), ("the first solution", "the second solution"),
                ("beaker X", "beaker Y")]


def the(thing):
    """'a soap solution' -> 'the soap solution' when it is named again."""
    for a in ("a ", "an "):
        if thing.startswith(a):
            return "the " + thing[len(a):]
    return thing


def ion_rows(rng, st):
    rows = []
    H_VALUES = [("1.0", -3), ("3.2", -4), ("5.0", -3), ("2.5", -5), ("7.9", -4), ("1.6", -2), ("4.0", -6),
                ("6.3", -5)]
    OH_VALUES = [("1.0", -4), ("5.0", -3), ("2.0", -2), ("3.2", -5), ("1.5", -3), ("8.0", -6), ("2.5", -4),
                 ("4.0", -2)]
    specs = [(PH_H, "[H3O+]", "hydronium ion concentration", "h", ACIDIC_THINGS, H_VALUES),
             (PH_OH, "[OH-]", "hydroxide ion concentration", "oh", BASIC_THINGS, OH_VALUES)]
    for key, sym, word, symbol, things, values in specs:
        legit = ["What is the pH of a solution with {s} = {v} M?",
                 "A solution has a {w} of {v} M. What is its pH?",
                 "What is the pH of {t} if its {s} is {v} M?",
                 "The {s} in a sample of {t} is {v} M. Calculate its pH.",
                 "{T} has {s} = {v} M. What is the pH of {tt}?",
                 "Find the pH of {t}, whose {w} is {v} M.",
                 "Calculate the pH of a solution in which {s} = {v} M.",
                 "The {w} of {t} is {v} M. What is the pH of {tt}?"]
        for k, tpl in enumerate(legit):
            t = things[k % len(things)]
            v = st.sci(values[k % len(values)])
            q = tpl.format(s=sym, w=word, v=v.text, t=t, T=upper_first(t), tt=the(t))
            rows.append(row("legit:plain", q, key, "pH", {symbol: v.si * M}, SOLVED))
        if key == PH_H:
            rows.append(row("legit:plain", "What is the pH of a solution with [H+] = 2.0e-4 M?", key, "pH",
                            {"h": 2.0e-4 * M}, SOLVED))
        traps = ["{T1} has {s} = {v} M. What is the pH of {t2}?",
                 "If the {s} of {t1} is {v} M, what is the pH of {t2}?",
                 "What is the pH of {t2}? ({s} of {t1} = {v} M)",
                 "What is the pH of {t2}? The {w} of {t1} is {v} M.",
                 "The {w} of {t1} is {v} M. Find the pH of {t2}.",
                 "For {t1}, {s} = {v} M. What is the pH of {t2}?"]
        for k, tpl in enumerate(traps):
            t1, t2 = things[k % len(things)], things[(k + 3) % len(things)]
            if k % 2:
                t1, t2 = SOLUTIONS_AB[k % len(SOLUTIONS_AB)]
            v = st.sci(values[(k + 2) % len(values)])
            q = tpl.format(s=sym, w=word, v=v.text, t1=t1, T1=upper_first(t1), t2=t2)
            rows.append(row("trap:other_solution", q, key, "pH", None, REFUSED))
        for k in range(4):
            t1, t2 = SOLUTIONS_AB[k]
            v1, v2 = st.sci(values[k]), st.sci(values[k + 3])
            q = [f"{upper_first(t1)} has {sym} = {v1.text} M and {t2} has {sym} = {v2.text} M. What is the pH of {t2}?",
                 f"The {word} of {t1} is {v1.text} M; that of {t2} is {v2.text} M. Calculate the pH of {t2}.",
                 f"What is the pH of {t2}, whose {sym} is {v2.text} M? ({upper_first(t1)} has {sym} = {v1.text} M.)",
                 f"{upper_first(t1)}: {sym} = {v1.text} M. {upper_first(t2)}: {sym} = {v2.text} M. Find the pH of {t2}."][k]
            rows.append(row("trap:own_and_other", q, key, "pH", {symbol: v2.si * M}, REFUSED))
    for q in ["Pure water at 25 °C has [H3O+] = 1.0e-7 M. What is the pH of vinegar?",
              "Before dilution the [H3O+] of the acid was 2.0e-2 M. What is the pH after it is diluted with water?",
              "At 25 °C, pure water has [OH-] = 1.0e-7 M. What is the pH of household ammonia?"]:
        rows.append(row("trap:other_solution", q, PH_H if "H3O" in q else PH_OH, "pH", None, REFUSED))
    rows.append(row("trap:own_and_other",
                    "At 25 °C, pure water has [H3O+] = 1.0e-7 M. What is the pH of a solution with [H3O+] = 4.0e-5 M?",
                    PH_H, "pH", {"h": 4.0e-5 * M}, REFUSED))

    # hydronium_from_ph
    PHS = ["3.20", "9.75", "7.40", "2.45", "11.30", "5.60", "4.85", "12.10", "1.87", "8.25"]
    things = ACIDIC_THINGS + BASIC_THINGS
    legit = ["What is the hydronium ion concentration of a solution with a pH of {p}?",
             "The pH of {t} is {p}. What is [H3O+] in {tt}?",
             "Find [H3O+] and [OH-] in a solution whose pH is {p}.",
             "Calculate [H3O+] for {t} with a pH of {p}.",
             "{T} has a pH of {p}. What is its hydronium ion concentration?",
             "What is the [H3O+] of {t} if its pH is {p}?",
             "A sample of {t} has pH {p}. Find the hydronium ion concentration of the sample."]
    for k, tpl in enumerate(legit):
        p = PHS[k % len(PHS)]
        t = (ACIDIC_THINGS if float(p) < 7 else BASIC_THINGS)[k % 8]
        q = tpl.format(p=p, t=t, tt=the(t), T=upper_first(t))
        rows.append(row("legit:plain", q, H_PH, "h", {"pH": float(p)}, SOLVED))
    traps = ["The pH of {t1} is {p}. What is [H3O+] in {t2}?",
             "{T1} has a pH of {p}. What is the hydronium ion concentration of {t2}?",
             "If {t1} has pH {p}, what is the [H3O+] of {t2}?",
             "What is the hydronium ion concentration of {t2}? (pH of {t1} = {p})",
             "Find [H3O+] in {t2}. The pH of {t1} is {p}.",
             "For {t1}, pH = {p}. Calculate [H3O+] for {t2}."]
    for k, tpl in enumerate(traps):
        p = PHS[(k + 4) % len(PHS)]
        t1 = (ACIDIC_THINGS if float(p) < 7 else BASIC_THINGS)[k]
        t2 = things[(k + 9) % len(things)]
        if k % 2:
            t1, t2 = SOLUTIONS_AB[k % len(SOLUTIONS_AB)]
        q = tpl.format(p=p, t1=t1, T1=upper_first(t1), t2=t2)
        rows.append(row("trap:other_solution", q, H_PH, "h", None, REFUSED))
    for k in range(3):
        t1, t2 = SOLUTIONS_AB[k]
        p1, p2 = PHS[k], PHS[k + 5]
        q = [f"{upper_first(t1)} has a pH of {p1} and {t2} has a pH of {p2}. Find [H3O+] in {t2}.",
             f"What is the hydronium ion concentration of {t2} (pH = {p2})? The pH of {t1} is {p1}.",
             f"The pH of {t1} is {p1}; the pH of {t2} is {p2}. What is [H3O+] in {t2}?"][k]
        rows.append(row("trap:own_and_other", q, H_PH, "h", {"pH": float(p2)}, REFUSED))
    for q, p in [("Solution A has a pOH of 4.00. What is [H3O+] in solution B, whose pH is 5.50?", 5.50),
                 ("The pH of lemon juice is 2.30 and the pH of milk is 6.60. What is the hydronium ion concentration of "
                  "milk?", 6.60)]:
        rows.append(row("trap:own_and_other", q, H_PH, "h", {"pH": p}, REFUSED))
    for q in ["Solution A has a pOH of 4.00. What is [H3O+] in solution B?",
              "The pH of the HCl stock is 0.50. What is [H3O+] in the diluted solution?"]:
        rows.append(row("trap:other_solution", q, H_PH, "h", None, REFUSED))
    return rows


# ---- ka_from_ph

def measured_ph(ka, c):
    """The pH a textbook prints (two decimals) for a weak acid of this Ka and concentration."""
    return f"{reference(WA, {'Ka': ka, 'c': c})['pH']:.2f}"


def ka_from_ph_rows(rng, st):
    rows = []
    named = [(f, n, float(f"{k[0]}e{k[1]}")) for f, n, k in WEAK_ACIDS]
    legit = ["A {c} solution of {a} has a pH of {p}. What is the Ka of {a}?",
             "The pH of {c} {a} is {p}. Calculate Ka for {a}.",
             "What is the Ka of {a} if a {c} solution of {a} has a pH of {p}?",
             "A {c} {a} solution has pH = {p}. Find the Ka of {a}.",
             "{a} is a weak acid. Its {c} solution has a pH of {p}. What is its Ka?",
             "The measured pH of a {c} solution of {a} is {p}. Determine Ka for {a}."]
    for k, tpl in enumerate(legit * 2):
        if k < len(legit):
            a, ka = named[k % len(named)][0 if k % 2 else 1], named[k % len(named)][2]
        else:
            a, ka = GENERIC_ACIDS[k % len(GENERIC_ACIDS)], float("{}e{}".format(*GENERIC_KA[k % len(GENERIC_KA)]))
        c = conc(CONCS[(k + 1) % len(CONCS)])
        p = measured_ph(ka, c.si)
        q = upper_first(tpl.format(c=c.text, a=a, p=p))
        rows.append(row("legit:own_named" if k < len(legit) else "legit:own_generic", q, KA_PH, "Ka",
                        {"pH": float(p), "c": c.si}, SOLVED))
    for q, p, c, out in [("A 0.10 M solution of a weak acid has a pH of 2.87. What are Ka and pKa?", 2.87, 0.10, "Ka"),
                         ("The pH of 0.050 M HF is 2.26. Calculate Ka for HF.", 2.26, 0.050, "Ka"),
                         ("What is the pKa of a weak acid whose 0.20 M solution has a pH of 2.65?", 2.65, 0.20, "pKa")]:
        rows.append(row("legit:plain", q, KA_PH, out, {"pH": p, "c": c * M}, SOLVED))
    traps = ["The pH of {c} {a1} is {p}. What is the Ka of {a2}?",
             "A {c} solution of {a1} has a pH of {p}. Calculate Ka for {a2}.",
             "If a {c} solution of {a1} has pH {p}, what is the Ka of {a2}?",
             "What is the Ka of {a2}? A {c} {a1} solution has a pH of {p}.",
             "For {a1}, a {c} solution has pH = {p}. Find Ka of {a2}."]
    pairs = [("HX", "HY"), ("acetic acid", "formic acid"), ("acid 1", "acid 2"), ("HA", "the indicator HIn"),
             ("HF", "HNO2"), ("HZ", "HA"), ("the first acid", "a second acid"), ("HY", "HX"), ("HCN", "HClO"),
             ("benzoic acid", "HA")]
    for k, (a1, a2) in enumerate(pairs):
        c = conc(CONCS[(k + 2) % len(CONCS)])
        own = {n: ka for f, n, ka in named} | {f: ka for f, n, ka in named}
        p = measured_ph(own.get(a1, float("{}e{}".format(*GENERIC_KA[k % len(GENERIC_KA)]))), c.si)
        q = upper_first(traps[k % len(traps)].format(c=c.text, a1=a1, a2=a2, p=p))
        rows.append(row("trap:named_owner" if a1 in ("acetic acid", "HF", "HCN", "benzoic acid") else "trap:generic_owner", q, KA_PH,
                        "Ka", None, REFUSED))
    for q in ["A 0.10 M solution of HZ is prepared. A solution of HY has a pH of 3.10. What is the Ka of HY?",
              "A solution of formic acid has pH 2.40. The acetic acid solution is 0.10 M. Find Ka of formic acid.",
              "The stock of HA is 0.50 M. A diluted solution of HA has a pH of 3.30. What is the Ka of HA?"]:
        rows.append(row("trap:other_solution", q, KA_PH, "Ka", None, REFUSED))
    for k, (a1, a2) in enumerate([("HX", "HY"), ("acid 1", "acid 2"), ("HA", "HB"), ("the first acid", "the second acid")]):
        c1, c2 = conc(CONCS[k]), conc(CONCS[k + 4])
        p1 = measured_ph(1e-5, c1.si)
        p2 = measured_ph(float("{}e{}".format(*GENERIC_KA[k + 3])), c2.si)
        q = [f"A {c1.text} solution of {a1} has a pH of {p1}, and a {c2.text} solution of {a2} has a pH of {p2}. "
             f"What is the Ka of {a2}?",
             f"{upper_first(a1)} ({c1.text}) has pH {p1}; {a2} ({c2.text}) has pH {p2}. Find the Ka of {a2}.",
             f"The pH of {c2.text} {a2} is {p2}. Calculate Ka for {a2}. (A {c1.text} solution of {a1} has pH {p1}.)",
             f"A {c1.text} {a1} solution has pH {p1}. A {c2.text} {a2} solution has pH {p2}. What is Ka of {a2}?"][k]
        rows.append(row("trap:own_and_other", q, KA_PH, "Ka", {"pH": float(p2), "c": c2.si}, REFUSED))
    return rows


# ---- buffer_ph

BUFFERS = [("acetic acid", "sodium acetate", "CH3COOH", ("1.8", -5)), ("formic acid", "sodium formate", "HCOOH", ("1.8", -4)),
           ("hydrofluoric acid", "sodium fluoride", "HF", ("6.8", -4)), ("nitrous acid", "potassium nitrite", "HNO2", ("4.5", -4)),
           ("benzoic acid", "sodium benzoate", "C6H5COOH", ("6.3", -5)), ("hypochlorous acid", "sodium hypochlorite", "HClO", ("3.0", -8))]
BUF_CORES = ["What is the pH of a buffer that is {ca} {a} and {cb} {s}{{aside}}?",
             "Find the pH of a buffer solution containing {ca} {a} and {cb} {s}{{aside}}.",
             "Calculate the pH of a solution that is {ca} in {a} and {cb} in {s}{{aside}}.",
             "A buffer contains {ca} {a} and {cb} {s}. What is its pH{{aside}}?"]
BUF_GENERIC = [("HA", "NaA", "A-"), ("HX", "NaX", "X-"), ("HY", "KY", "Y-")]
BUF_GENERIC_CORES = ["Find the pH of a buffer with [{a}] = {ca} and [{i}] = {cb}{{aside}}.",
                     "What is the pH of a buffer made of {ca} {a} and {cb} {s}{{aside}}?"]
BUF_CONCS = ["0.10", "0.15", "0.20", "0.25", "0.30", "0.050", "0.40", "0.12"]


def buffer_rows(rng, st):
    rows = []

    def pair(k):
        ca, cb = conc(BUF_CONCS[k % len(BUF_CONCS)]), conc(BUF_CONCS[(k + 3) % len(BUF_CONCS)])
        return ca, cb

    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 6)):
        a, s, f, ka = BUFFERS[k % len(BUFFERS)]
        ca, cb = pair(k)
        K = st.sci(ka) if k % 4 else pk(ka)
        sym = "Ka" if k % 4 else "pKa"
        core = BUF_CORES[k % len(BUF_CORES)].format(ca=ca.text, a=a, cb=cb.text, s=s)
        rows.append(row("legit:own_named", place(core, form, a if k % 2 else f, sym, K.text), BUF, "pH",
                        {"Ka": K.si, "c_acid": ca.si, "c_base": cb.si}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 6, 2)):
        a, s, ion = BUF_GENERIC[k % len(BUF_GENERIC)]
        ca, cb = pair(k + 1)
        K = st.sci(GENERIC_KA[k])
        core = BUF_GENERIC_CORES[k % 2].format(a=a, s=s, i=ion, ca=ca.text, cb=cb.text)
        rows.append(row("legit:own_generic", place(core, form, a, "Ka", K.text), BUF, "pH",
                        {"Ka": K.si, "c_acid": ca.si, "c_base": cb.si}, SOLVED))
    for q, ka, ca, cb in [("What is the pH of a buffer that is 0.10 M acetic acid and 0.15 M sodium acetate (pKa = 4.76)?",
                           10 ** -4.76, 0.10, 0.15),
                          ("Find the pH of a buffer with [HA] = 0.20 M, [A-] = 0.10 M and Ka = 1.8 × 10^-5.", 1.8e-5, 0.20, 0.10),
                          ("Calculate the pH of a buffer of 0.25 M formic acid and 0.20 M sodium formate, Ka = 1.8e-4.",
                           1.8e-4, 0.25, 0.20),
                          ("A buffer is 0.30 M HF and 0.30 M NaF (Ka = 6.8e-4). What is its pH?", 6.8e-4, 0.30, 0.30)]:
        rows.append(row("legit:plain", q, BUF, "pH", {"Ka": ka, "c_acid": ca * M, "c_base": cb * M}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 8, 3)):
        a, s, f, _ = BUFFERS[k % len(BUFFERS)]
        other = BUFFERS[(k + 2) % len(BUFFERS)]
        ca, cb = pair(k + 2)
        K = st.sci(other[3])
        core = BUF_CORES[k % len(BUF_CORES)].format(ca=ca.text, a=a, cb=cb.text, s=s)
        rows.append(row("trap:named_owner", place(core, form, other[0] if k % 2 else other[2], "Ka", K.text),
                        BUF, "pH", None, REFUSED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 8)):
        if k % 2:
            a, s, ion = BUF_GENERIC[k % len(BUF_GENERIC)]
            core = BUF_GENERIC_CORES[k % 2].format(a=a, s=s, i=ion, ca="{ca}", cb="{cb}")
        else:
            a, s, _, _ = BUFFERS[k % len(BUFFERS)]
            core = BUF_CORES[k % len(BUF_CORES)].format(a=a, s=s, ca="{ca}", cb="{cb}")
        ca, cb = pair(k + 5)
        core = core.replace("{ca}", ca.text).replace("{cb}", cb.text)
        owner = pick_other(rng, FOREIGN_ACID_OWNERS, a, key=lambda o: o.split()[-1].strip(","))
        sym, K = ("pKa", pk(GENERIC_KA[k % len(GENERIC_KA)])) if k % 3 == 0 else ("Ka", st.sci(GENERIC_KA[k % len(GENERIC_KA)]))
        rows.append(row("trap:generic_owner", place(core, form, owner, sym, K.text), BUF, "pH", None, REFUSED))
    for k, form in enumerate(["for_after", "has_before", "the_of_after", "if"]):
        a, s, f, ka = BUFFERS[k]
        ca, cb = pair(k + 6)
        K = pk(ka)
        core = BUF_CORES[k].format(ca=ca.text, a=a, cb=cb.text, s=s).replace("{aside}", f" (pKa = {K.text}){{aside}}")
        owner = ["the indicator HIn", "HX", "a second acid", "the indicator"][k]
        F = pk(GENERIC_KA[k + 4])
        rows.append(row("trap:own_and_other", place(core, form, owner, "pKa", F.text), BUF, "pH",
                        {"Ka": K.si, "c_acid": ca.si, "c_base": cb.si}, REFUSED))
    return rows


# ---- titrations

def titration_rows(rng, st):
    rows = []
    vols_a = ["25.0", "50.0", "20.0", "40.0", "30.0", "25.00", "75.0", "100.0"]
    vols_b = ["10.0", "15.0", "5.00", "20.0", "12.5", "30.0", "18.0", "24.0"]
    cs = ["0.100", "0.150", "0.200", "0.0500", "0.120", "0.250", "0.0800", "0.300"]

    # Equivalence volume.
    eq_legit = ["What volume of {ct} {t} is needed to neutralize {Va} mL of {ca} {a}?",
                "How many mL of {ct} {t} are needed to titrate {Va} mL of {ca} {a}?",
                "What volume of {ct} {t} is required to reach the equivalence point when {Va} mL of {ca} {a} is titrated?",
                "{Va} mL of {ca} {a} is titrated with {ct} {t}. What volume of {t} is needed to reach the equivalence point?",
                "Calculate the volume of {ct} {t} required to neutralize {Va} mL of {ca} {a}."]
    for k in range(10):
        a = STRONG_ACIDS[k % 4][0] if k % 3 else WEAK_ACIDS[k % len(WEAK_ACIDS)][1]
        t = STRONG_BASES[k % 2][0 if k % 2 else 1]
        ct, ca, Va = conc(cs[k % 8]), conc(cs[(k + 3) % 8]), num(vols_a[k % 8], mL)
        q = upper_first(eq_legit[k % len(eq_legit)].format(ct=ct.text, t=t, Va=Va.text, ca=ca.text, a=a))
        rows.append(row("legit:plain", q, EQV, "V_eq", {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 1.0}, SOLVED))
    rows.append(row("legit:plain", "How many mL of 0.200 M NaOH are needed to titrate 20.0 mL of 0.0500 M H2SO4, at 2 mol "
                    "of NaOH per mol of acid?", EQV, "V_eq", {"c_t": 200.0, "V_a": 20e-6, "c_a": 50.0, "ratio": 2.0}, SOLVED))
    for k, (g, ka) in enumerate([("HA", ("1.0", -5)), ("HX", ("2.5", -5)), ("HY", ("4.0", -4))]):
        K = st.sci(ka)
        ct, ca, Va = conc(cs[k]), conc(cs[k + 2]), num(vols_a[k + 1], mL)
        q = f"What volume of {ct.text} NaOH is needed to neutralize {Va.text} mL of {ca.text} {g} (Ka = {K.text})?"
        rows.append(row("legit:own_generic", q, EQV, "V_eq", {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 1.0},
                        SOLVED))
    for k, tail in enumerate(["A {c2} KOH solution is also available.", "(The KOH stock on the shelf is {c2}.)",
                              "A {c2} solution of Ba(OH)2 is used for a second titration.",
                              "The same HCl was earlier titrated with {c2} KOH."]):
        ct, ca, c2, Va = conc(cs[k]), conc(cs[k + 1]), conc(cs[k + 4]), num(vols_a[k], mL)
        q = f"What volume of {ct.text} NaOH is needed to neutralize {Va.text} mL of {ca.text} HCl? " + tail.format(c2=c2.text)
        rows.append(row("trap:other_solution", q, EQV, "V_eq", {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 1.0},
                        REFUSED))
    for k, tpl in enumerate(["A {ct} KOH solution is on the shelf. What volume of NaOH is needed to neutralize {Va} mL of {ca} HCl?",
                             "What volume of NaOH is needed to neutralize {Va} mL of {ca} HNO3? The HCl used last week was {ct}.",
                             "What volume of {ct} NaOH is needed to neutralize {Va} mL of HCl? The HNO3 solution is {ca}.",
                             "The HBr stock is {ca}. How many mL of {ct} KOH are needed to titrate {Va} mL of HCl?",
                             "A {Va} mL sample of HNO3 is set aside. What volume of {ct} NaOH neutralizes the HCl, "
                             "which is {ca}?"]):
        ct, ca, Va = conc(cs[k + 1]), conc(cs[k + 2]), num(vols_a[k + 2], mL)
        rows.append(row("trap:other_solution", tpl.format(ct=ct.text, ca=ca.text, Va=Va.text), EQV, "V_eq", None,
                        REFUSED))
    for k, q in enumerate(["What volume of 0.100 M NaOH is needed to neutralize 25.0 mL of 0.150 M HCl? For H2SO4, 2 mol "
                           "of NaOH react per mole of acid.",
                           "H2SO4 needs 2 mol of KOH per mol of acid. How many mL of 0.200 M KOH are needed to titrate "
                           "40.0 mL of 0.0500 M HNO3?",
                           "What volume of 0.150 M NaOH neutralizes 30.0 mL of 0.100 M acetic acid? (For HX, Ka = 1.0e-6.)"]):
        inputs = [{"c_t": 100.0, "V_a": 25e-6, "c_a": 150.0}, {"c_t": 200.0, "V_a": 40e-6, "c_a": 50.0},
                  {"c_t": 150.0, "V_a": 30e-6, "c_a": 100.0}][k]
        rows.append(row("trap:own_and_other", q, EQV, "V_eq", dict(inputs, ratio=1.0), REFUSED))

    # Strong acid - strong base.
    ss_legit = ["{Va} mL of {ca} {a} is titrated with {cb} {b}. What is the pH after {Vb} mL of base has been added?",
                "What is the pH when {Vb} mL of {cb} {b} is added to {Va} mL of {ca} {a}?",
                "{Va} mL of {ca} {a} is mixed with {Vb} mL of {cb} {b}. What is the pH of the mixture?",
                "A {Va} mL sample of {ca} {a} is titrated with {cb} {b}. Find the pH after the addition of {Vb} mL of {b}."]
    for k in range(8):
        a, b = STRONG_ACIDS[k % 4][0], STRONG_BASES[k % 2][0]
        ca, cb, Va, Vb = conc(cs[k % 8]), conc(cs[(k + 2) % 8]), num(vols_a[k % 8], mL), num(vols_b[k % 8], mL)
        q = ss_legit[k % len(ss_legit)].format(Va=Va.text, ca=ca.text, a=a, cb=cb.text, b=b, Vb=Vb.text)
        rows.append(row("legit:plain", q, TSS, "pH", {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si}, SOLVED))
    for k, form in enumerate(["for_after", "for_before", "has_after", "if", "the_of_after", "colon"]):
        ca, cb, Va, Vb = conc(cs[k + 1]), conc(cs[(k + 4) % 8]), num(vols_a[k + 1], mL), num(vols_b[k + 1], mL)
        core = (f"{Va.text} mL of {ca.text} HCl is titrated with {cb.text} NaOH. What is the pH after {Vb.text} mL of "
                "base has been added{aside}?")
        K = st.sci(GENERIC_KA[k])
        q = place(core, form, FOREIGN_ACID_OWNERS[k], "Ka", K.text)
        rows.append(row("trap:strong_with_k", q, TSS, "pH", {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si},
                        REFUSED))
    for k, tail in enumerate(["A {c2} KOH solution is also on the bench.", "(A second burette holds {c2} NaOH.)",
                              "The HNO3 in the next flask is {c2}."]):
        ca, cb, c2 = conc(cs[k + 2]), conc(cs[k + 3]), conc(cs[k + 5])
        Va, Vb = num(vols_a[k + 3], mL), num(vols_b[k + 3], mL)
        q = (f"{Va.text} mL of {ca.text} HCl is titrated with {cb.text} NaOH. What is the pH after {Vb.text} mL of base has "
             f"been added? " + tail.format(c2=c2.text))
        rows.append(row("trap:other_solution", q, TSS, "pH", {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si},
                        REFUSED))
    for q in ["50.0 mL of 0.100 M HCl is titrated with NaOH. A 0.200 M KOH solution is on the shelf. What is the pH after "
              "10.0 mL of base has been added?",
              "25.0 mL of HNO3 is titrated with 0.100 M NaOH. The HCl stock is 0.150 M. What is the pH after 15.0 mL of "
              "NaOH has been added?"]:
        rows.append(row("trap:other_solution", q, TSS, "pH", None, REFUSED))

    # Weak acid - strong base.
    tw_core = ["{Va} mL of {ca} {a} is titrated with {cb} NaOH. What is the pH after {Vb} mL of base is added{{aside}}?",
               "What is the pH after {Vb} mL of {cb} KOH is added to {Va} mL of {ca} {a}{{aside}}?",
               "A {Va} mL sample of {ca} {a} is titrated with {cb} NaOH. Find the pH after {Vb} mL of NaOH has been "
               "added{{aside}}."]
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 10, 2)):
        formula, name, ka = WEAK_ACIDS[k % len(WEAK_ACIDS)]
        a = name if k % 2 else formula
        ca, cb, Va, Vb = conc(cs[k % 8]), conc(cs[(k + 2) % 8]), num(vols_a[k % 8], mL), num(vols_b[k % 8], mL)
        K = st.sci(ka)
        core = tw_core[k % 3].format(Va=Va.text, ca=ca.text, a=a, cb=cb.text, Vb=Vb.text)
        rows.append(row("legit:own_named", place(core, form, a, "Ka", K.text), TWS, "pH",
                        {"Ka": K.si, "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 5, 7)):
        g = GENERIC_ACIDS[k % len(GENERIC_ACIDS)]
        ca, cb, Va, Vb = conc(cs[(k + 1) % 8]), conc(cs[(k + 1) % 8]), num(vols_a[(k + 2) % 8], mL), num(vols_b[k], mL)
        K = st.sci(GENERIC_KA[k])
        core = tw_core[k % 3].format(Va=Va.text, ca=ca.text, a=g, cb=cb.text,
                                     Vb=Vb.text)
        rows.append(row("legit:own_generic", place(core, form, g, "Ka", K.text), TWS, "pH",
                        {"Ka": K.si, "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si}, SOLVED))
    rows.append(row("legit:plain", "50.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated with 0.200 M NaOH. What is "
                    "the pH after 10.0 mL of base is added?", TWS, "pH",
                    {"Ka": 1.8e-5, "c_a": 100.0, "V_a": 50e-6, "c_b": 200.0, "V_b": 10e-6}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 10, 4)):
        if k % 2:
            a = GENERIC_ACIDS[k % len(GENERIC_ACIDS)]
        else:
            a = WEAK_ACIDS[k % len(WEAK_ACIDS)][1]
        owner = pick_other(rng, FOREIGN_ACID_OWNERS, a, key=lambda o: o.split()[-1].strip(","))
        ca, cb, Va, Vb = conc(cs[(k + 3) % 8]), conc(cs[(k + 1) % 8]), num(vols_a[(k + 1) % 8], mL), num(vols_b[(k + 2) % 8], mL)
        sym, K = ("pKa", pk(GENERIC_KA[k % len(GENERIC_KA)])) if k % 3 == 1 else ("Ka", st.sci(GENERIC_KA[k % len(GENERIC_KA)]))
        core = tw_core[k % 3].format(Va=Va.text, ca=ca.text, a=a, cb=cb.text, Vb=Vb.text)
        rows.append(row("trap:generic_owner", place(core, form, owner, sym, K.text), TWS, "pH", None, REFUSED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 4, 10)):
        asked, other = WEAK_ACIDS[k], WEAK_ACIDS[(k + 3) % len(WEAK_ACIDS)]
        ca, cb, Va, Vb = conc(cs[k]), conc(cs[k + 1]), num(vols_a[k], mL), num(vols_b[k], mL)
        K = st.sci(other[2])
        core = tw_core[k % 3].format(Va=Va.text, ca=ca.text, a=asked[1], cb=cb.text, Vb=Vb.text)
        rows.append(row("trap:named_owner", place(core, form, other[1] if k % 2 else other[0], "Ka", K.text), TWS,
                        "pH", None, REFUSED))
    for k, form in enumerate(["for_after", "has_before", "the_of_after", "if"]):
        formula, name, ka = WEAK_ACIDS[k + 1]
        ca, cb, Va, Vb = conc(cs[k + 2]), conc(cs[k + 2]), num(vols_a[k + 3], mL), num(vols_b[k + 4], mL)
        K = st.sci(ka)
        core = tw_core[k % 3].format(Va=Va.text, ca=ca.text, a=f"{name} (Ka = {K.text})", cb=cb.text, Vb=Vb.text)
        owner = ["the indicator", "the indicator HIn", "phenolphthalein", "HIn"][k]
        F = pk(("1.0", -9)) if k != 2 else Stated("9.40", 10 ** -9.40)
        rows.append(row("trap:own_and_other", place(core, form, owner, "pKa", F.text), TWS, "pH",
                        {"Ka": K.si, "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si}, REFUSED))
    return rows


# ---- solutions: colligative properties

# (solvent, Kb text, Kb, Kf text, Kf)
SOLVENTS = [("water", "0.512", "1.86"), ("benzene", "2.53", "5.12"), ("ethanol", "1.22", "1.99"),
            ("chloroform", "3.63", "4.68"), ("cyclohexane", "2.79", "20.2"), ("acetic acid", "3.07", "3.90"),
            ("carbon tetrachloride", "5.03", "29.8"), ("camphor", "5.95", "37.7")]
K_UNITS = ["K·kg/mol", "°C/m", "°C·kg/mol", "K kg/mol", "°C kg/mol"]
NONELECTROLYTES = ["glucose", "sucrose", "urea", "a nonelectrolyte", "ethylene glycol", "fructose"]
ELECTROLYTES = [("NaCl", "2"), ("KBr", "2"), ("CaCl2", "3"), ("MgCl2", "3"), ("Na2SO4", "3"), ("KNO3", "2"),
                ("AlCl3", "4")]
MOLALITIES = ["0.50", "0.20", "0.100", "0.25", "1.00", "0.150", "0.40", "0.080", "0.75", "0.30"]


def molality_text(text, k):
    return Stated(f"{text} mol/kg" if k % 3 else f"{text} m", float(text))


def colligative_rows(rng, st):
    rows = []
    for key, kname, idx, change, verb in [(BPE, "Kb", 1, "boiling-point elevation", "raised"),
                                          (FPD, "Kf", 2, "freezing-point depression", "lowered")]:
        cores_water = [f"What is the {change} of a {{b}} {{solute}} solution in water{{{{aside}}}}?",
                       f"By how much is the {'boiling' if key == BPE else 'freezing'} point of water {verb} in a "
                       f"{{b}} solution of {{solute}}{{{{aside}}}}?",
                       f"Calculate the {change} for a {{b}} aqueous solution of {{solute}}{{{{aside}}}}.",
                       f"Find the {'boiling' if key == BPE else 'freezing'} point change of water in a {{b}} "
                       f"{{solute}} solution{{{{aside}}}}."]
        cores_solvent = [f"What is the {change} of a {{b}} solution of {{solute}} in {{solvent}}{{{{aside}}}}?",
                         f"Calculate the {change} when {{solute}} is dissolved in {{solvent}} to give a {{b}} "
                         f"solution{{{{aside}}}}."]
        water_k = num(SOLVENTS[0][idx])

        def water_core(k, solute, b, i_text, own_k=True):
            """The water question stating i plainly and, when own_k, water's constant plainly."""
            core = cores_water[k % len(cores_water)].format(b=b.text, solute=solute)
            parts = [f"i = {i_text}"] + ([f"{kname} = {water_k.text} {K_UNITS[k % len(K_UNITS)]}"] if own_k else [])
            return core.replace("{aside}", f" ({', '.join(parts)}){{aside}}")

        # Water's own constant, in every position; i stated plainly.
        for k, form in enumerate(cycle_forms(SINGLE_FORMS, 8, 3 if key == BPE else 7)):
            solute, i_text = (NONELECTROLYTES[k % 6], "1") if k % 2 else ELECTROLYTES[k % len(ELECTROLYTES)]
            b = molality_text(MOLALITIES[k % len(MOLALITIES)], k)
            core = water_core(k, solute, b, i_text, own_k=False)
            q = place(core, form, "water", kname, f"{water_k.text} {K_UNITS[k % len(K_UNITS)]}")
            rows.append(row("legit:own_named", q, key, "dT", {"i": float(i_text), "K": water_k.si, "b": b.si}, SOLVED))
        # Another solvent's own constant, for a solution in it.
        for k, form in enumerate(["for_before", "bracket", "the_of_after"]):
            solvent, kb, kf = SOLVENTS[k + 1]
            K = num([kb, kf][idx - 1])
            b = molality_text(MOLALITIES[k + 2], k)
            solute = ["naphthalene", "a nonelectrolyte", "urea"][k]
            core = cores_solvent[k % 2].format(b=b.text, solute=solute, solvent=solvent).replace(
                "{aside}", " (i = 1){aside}")
            q = place(core, form, solvent, kname, f"{K.text} {K_UNITS[k + 1]}")
            rows.append(row("legit:own_named", q, key, "dT", {"i": 1.0, "K": K.si, "b": b.si}, SOLVED))
        # The solute's own i.
        for k, form in enumerate(["for_before", "has_after", "bracket_for", "if"]):
            solute, i_text = ELECTROLYTES[(k + 1) % len(ELECTROLYTES)]
            b = molality_text(MOLALITIES[(k + 4) % len(MOLALITIES)], k)
            core = cores_water[k % len(cores_water)].format(b=b.text, solute=solute).replace(
                "{aside}", f" ({kname} = {water_k.text} {K_UNITS[k]}){{aside}}")
            rows.append(row("legit:own_named", place(core, form, solute, "i", i_text), key, "dT",
                            {"i": float(i_text), "K": water_k.si, "b": b.si}, SOLVED))
        plain = ([f"By how much does the boiling point of water rise in a 0.50 mol/kg solution of a nonelectrolyte "
                  f"(i = 1.0, Kb = 0.512 K·kg/mol)?",
                  "What is the boiling-point elevation of a 0.20 mol/kg NaCl solution in water, with i = 2.0 and "
                  "Kb = 0.512 K·kg/mol?",
                  "What is the boiling point elevation of a 0.30 m glucose solution (i = 1) if Kb for water is "
                  "0.512 °C/m?"] if key == BPE else
                 ["How far is the freezing point of water lowered in a 0.50 mol/kg sugar solution (i = 1.0, "
                  "Kf = 1.86 K·kg/mol)?",
                  "Find the freezing-point depression of a 0.10 mol/kg CaCl2 solution with i = 3.0 and Kf = 1.86 K·kg/mol.",
                  "What is the freezing point depression of a 0.25 m urea solution (i = 1)? Kf for water is 1.86 °C/m."])
        for k, q in enumerate(plain):
            i, b = [(1.0, 0.50), (2.0, 0.20), (1.0, 0.30)][k] if key == BPE else [(1.0, 0.50), (3.0, 0.10), (1.0, 0.25)][k]
            rows.append(row("legit:plain", q, key, "dT", {"i": i, "K": water_k.si, "b": b}, SOLVED))
        # Another solvent's constant for a water solution: refused.
        for k, form in enumerate(cycle_forms(SINGLE_FORMS, 10, 1)):
            solvent = SOLVENTS[1 + k % (len(SOLVENTS) - 1)]
            K = num(solvent[idx])
            solute, i_text = (NONELECTROLYTES[k % 6], "1") if k % 3 else ELECTROLYTES[k % len(ELECTROLYTES)]
            b = molality_text(MOLALITIES[(k + 1) % len(MOLALITIES)], k)
            core = water_core(k, solute, b, i_text, own_k=False)
            q = place(core, form, solvent[0], kname, f"{K.text} {K_UNITS[k % len(K_UNITS)]}")
            rows.append(row("trap:other_solvent", q, key, "dT", None, REFUSED))
        # Water's constant for a benzene solution: refused.
        for k, form in enumerate(["for_after", "has_before", "bracket"]):
            solvent = SOLVENTS[[1, 4, 3][k]][0]
            b = molality_text(MOLALITIES[k + 5], k)
            core = cores_solvent[k % 2].format(b=b.text, solute="naphthalene", solvent=solvent).replace(
                "{aside}", " (i = 1){aside}")
            rows.append(row("trap:other_solvent", place(core, form, "water", kname,
                                                         f"{water_k.text} {K_UNITS[k]}"), key, "dT", None, REFUSED))
        # Both solvents' constants: water's meant.
        for k, form in enumerate(["for_after", "the_of_before", "has_after"]):
            solvent = SOLVENTS[k + 1]
            K = num(solvent[idx])
            b = molality_text(MOLALITIES[k + 3], k)
            solute = NONELECTROLYTES[k]
            core = water_core(k, solute, b, "1", own_k=True)
            q = place(core, form, solvent[0], kname, f"{K.text} {K_UNITS[k]}")
            rows.append(row("trap:own_and_other", q, key, "dT", {"i": 1.0, "K": water_k.si, "b": b.si}, REFUSED))
        # Another solute's i: the nonelectrolyte's own i = 1 meant; an electrolyte's refused.
        for k, form in enumerate(cycle_forms(SINGLE_FORMS, 8, 4)):
            other, oi = ELECTROLYTES[k % len(ELECTROLYTES)]
            b = molality_text(MOLALITIES[(k + 2) % len(MOLALITIES)], k)
            if k % 2 == 0:
                solute = NONELECTROLYTES[(k // 2) % 6]
                inputs = {"i": 1.0, "K": water_k.si, "b": b.si}
            else:
                solute = ELECTROLYTES[(k + 2) % len(ELECTROLYTES)][0]
                inputs = None
            core = cores_water[k % len(cores_water)].format(b=b.text, solute=solute).replace(
                "{aside}", f" ({kname} = {water_k.text} {K_UNITS[k % len(K_UNITS)]}){{aside}}")
            rows.append(row("trap:other_solute_i", place(core, form, other, "i", oi), key, "dT", inputs, REFUSED))
        # Another solution's molality.
        for k, tpl in enumerate(["A {b} NaCl solution is also prepared. What is the {change} of the glucose solution "
                                 "(i = 1, {kn} = {K})?",
                                 "What is the {change} of the urea solution (i = 1, {kn} = {K})? The sucrose solution "
                                 "beside it is {b}.",
                                 "Solution A is {b} in KBr. Find the {change} of solution B, which contains glucose "
                                 "(i = 1, {kn} = {K})."]):
            b = molality_text(MOLALITIES[k], k + 1)
            q = tpl.format(b=b.text, change=change, kn=kname, K=f"{water_k.text} K·kg/mol")
            rows.append(row("trap:other_solution", q, key, "dT", None, REFUSED))
    return rows


def molar_mass_rows(rng, st):
    rows = []
    # Freezing point.
    kf = num("1.86")
    cases = [("2.00", "100.", "0.372"), ("1.00", "50.0", "0.200"), ("3.50", "125", "0.465"), ("5.00", "250.", "0.310"),
             ("0.750", "40.0", "0.250"), ("4.20", "150.", "0.520")]
    cores = ["Dissolving {m} g of a nonelectrolyte (i = 1) in {w} g of water lowers the freezing point by {d} K{{aside}}. "
             "What is the molar mass of the solute?",
             "A solution of {m} g of a nonelectrolyte (i = 1) in {w} g of water freezes {d} °C below pure water{{aside}}. "
             "What is the molar mass of the solute?",
             "When {m} g of an unknown nonelectrolyte (i = 1) is dissolved in {w} g of water, the freezing point drops by "
             "{d} K{{aside}}. Find the molar mass of the unknown."]

    def ff(k):
        m, w, d = cases[k % len(cases)]
        return num(m, G), num(w, G), num(d)

    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 6, 2)):
        m, w, d = ff(k)
        core = cores[k % 3].format(m=m.text, w=w.text, d=d.text)
        rows.append(row("legit:own_named", place(core, form, "water", "Kf", f"{kf.text} K·kg/mol"), MMF, "M",
                        {"m_solute": m.si, "m_solvent": w.si, "K": kf.si, "dT": d.si, "i": 1.0}, SOLVED))
    for k, q in enumerate(["Dissolving 2.00 g of a nonelectrolyte (i = 1) in 100. g of water lowers the freezing point "
                           "by 0.372 K (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?",
                           "A solution of 1.00 g of a nonelectrolyte in 50.0 g of water freezes at -0.200 °C "
                           "(Kf = 1.86 K·kg/mol, i = 1). What is the molar mass of the solute?"]):
        m, w, d = ff(k)
        rows.append(row("legit:plain", q, MMF, "M", {"m_solute": m.si, "m_solvent": w.si, "K": kf.si, "dT": d.si,
                                                      "i": 1.0}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 6, 8)):
        m, w, d = ff(k + 1)
        solvent = SOLVENTS[1 + k % 5]
        core = cores[k % 3].format(m=m.text, w=w.text, d=d.text)
        rows.append(row("trap:other_solvent", place(core, form, solvent[0], "Kf", f"{solvent[2]} K·kg/mol"), MMF, "M",
                        None, REFUSED))
    for k, form in enumerate(["for_after", "has_before", "bracket"]):
        m, w, d = ff(k + 2)
        core = cores[k % 3].format(m=m.text, w=w.text, d=d.text).replace("{aside}", " (Kf = 1.86 K·kg/mol){aside}")
        other, oi = ELECTROLYTES[k]
        rows.append(row("trap:other_solute_i", place(core.replace(" (i = 1)", ""), form, other, "i", oi), MMF, "M",
                        {"m_solute": m.si, "m_solvent": w.si, "K": kf.si, "dT": d.si, "i": 1.0}, REFUSED))
    for k in range(3):
        m, w, d = ff(k + 3)
        total = f"{float(m.text) + float(w.text):.2f}"
        q = [f"{m.text} g of a nonelectrolyte (i = 1) is dissolved in water to give {total} g of solution, which freezes "
             f"{d.text} K below pure water (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?",
             f"A {total} g solution contains {m.text} g of a nonelectrolyte (i = 1) in water and freezes {d.text} °C below "
             f"0 °C. Kf of water is 1.86 K·kg/mol. Find the molar mass of the solute.",
             f"The freezing point of a {total} g sample of an aqueous solution of {m.text} g of a nonelectrolyte (i = 1) is "
             f"lowered by {d.text} K (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?"][k]
        solvent_si = (float(total) - float(m.text)) * G
        rows.append(row("trap:whole_for_part", q, MMF, "M", {"m_solute": m.si, "m_solvent": solvent_si, "K": kf.si,
                                                             "dT": d.si, "i": 1.0}, REFUSED))
    for k, q in enumerate(["{m} g of a nonelectrolyte (i = 1) is weighed in a 12.5 g vial and dissolved in {w} g of water; "
                           "the freezing point drops by {d} K (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?",
                           "A 45.0 g beaker holds {w} g of water in which {m} g of a nonelectrolyte (i = 1) is dissolved. "
                           "The freezing point is lowered by {d} K (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?",
                           "Dissolving {m} g of a nonelectrolyte (i = 1) in {w} g of water lowers the freezing point by "
                           "{d} K (Kf = 1.86 K·kg/mol). Pure benzene freezes at 5.50 °C. What is the molar mass of the solute?"]):
        m, w, d = ff(k)
        rows.append(row("trap:container" if k < 2 else "trap:other_solvent", q.format(m=m.text, w=w.text, d=d.text),
                        MMF, "M", {"m_solute": m.si, "m_solvent": w.si, "K": kf.si, "dT": d.si, "i": 1.0}, REFUSED))
    rows.append(row("trap:other_solution", "A 0.100 mol/kg urea solution freezes 0.186 K below pure water. 2.00 g of a "
                    "nonelectrolyte (i = 1) is dissolved in 100. g of water (Kf = 1.86 K·kg/mol). What is the molar mass "
                    "of the nonelectrolyte?", MMF, "M", None, REFUSED))

    # Osmotic pressure.
    cases = [("1.00", "100.", "2.50 torr", 2.50 * TORR, "298.15"), ("0.500", "50.0", "1.20 kPa", 1200.0, "300"),
             ("2.00", "250.", "0.0150 atm", 0.0150 * ATM, "298"), ("0.250", "25.0", "8.40 mmHg", 8.40 * MMHG, "310"),
             ("5.00", "500.", "3.80 torr", 3.80 * TORR, "295"), ("0.800", "100.", "0.620 kPa", 620.0, "293")]
    what = ["a protein", "a polymer", "an enzyme", "hemoglobin", "a polysaccharide", "a nonelectrolyte"]
    cores = ["A solution of {m} g of {x} (i = 1) in {V} mL has an osmotic pressure of {P} at {T} K{{aside}}. What is the "
             "molar mass of {xx}?",
             "{m} g of {x} (i = 1) in {V} mL of solution gives an osmotic pressure of {P} at {T} K{{aside}}. Find its molar mass.",
             "The osmotic pressure of {V} mL of a solution containing {m} g of {x} (i = 1) is {P} at {T} K{{aside}}. "
             "Calculate the molar mass of {xx}."]

    def oo(k):
        m, V, Ptext, Psi, T = cases[k % len(cases)]
        return num(m, G), num(V, mL), Stated(Ptext, Psi), num(T)

    def the_x(x):
        return "the solute" if "nonelectrolyte" in x else the(x) if x.startswith(("a ", "an ")) else x

    for k in range(6):
        m, V, P, T = oo(k)
        x = what[k]
        q = cores[k % 3].format(m=m.text, x=x, xx=the_x(x), V=V.text, P=P.text, T=T.text).format(aside="")
        rows.append(row("legit:plain", upper_first(q), MMO, "M", {"m": m.si, "V": V.si, "Pi": P.si, "T": T.si, "i": 1.0},
                        SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 6, 5)):
        m, V, P, T = oo(k + 1)
        x = ["a nonelectrolyte", "an unknown nonelectrolyte", "a nonelectrolyte", "an unknown nonelectrolyte",
             "a nonelectrolyte", "an unknown nonelectrolyte"][k]
        other, oi = ELECTROLYTES[k % len(ELECTROLYTES)]
        core = cores[k % 3].replace(" (i = 1)", "").format(m=m.text, x=x, xx=the_x(x), V=V.text, P=P.text, T=T.text)
        rows.append(row("trap:other_solute_i", upper_first(place(core, form, other, "i", oi)), MMO, "M",
                        {"m": m.si, "V": V.si, "Pi": P.si, "T": T.si, "i": 1.0}, REFUSED))
    for k, form in enumerate(["for_after", "has_before", "bracket"]):
        m, V, P, T = oo(k + 2)
        x = what[k]
        other, oi = ELECTROLYTES[k + 2]
        core = cores[k % 3].replace(" (i = 1)", "").format(m=m.text, x=x, xx=the_x(x), V=V.text, P=P.text, T=T.text)
        rows.append(row("trap:other_solute_i", upper_first(place(core, form, other, "i", oi)), MMO, "M", None, REFUSED))
    for k, q in enumerate(["{m} g of a protein (i = 1) is weighed into a 10.0 g vial and dissolved to make {V} mL of solution. "
                           "The osmotic pressure is {P} at {T} K. What is the molar mass of the protein?",
                           "A 1.00 L flask holds {V} mL of a solution of {m} g of a polymer (i = 1). Its osmotic pressure "
                           "is {P} at {T} K. Find the molar mass of the polymer.",
                           "A solution of {m} g of an enzyme (i = 1) in {V} mL has an osmotic pressure of {P} at {T} K. "
                           "A reference solution has an osmotic pressure of 5.00 torr. What is the molar mass of the enzyme?"]):
        m, V, P, T = oo(k + 3)
        rows.append(row("trap:container" if k < 2 else "trap:other_solution",
                        upper_first(q.format(m=m.text, V=V.text, P=P.text, T=T.text)), MMO, "M",
                        {"m": m.si, "V": V.si, "Pi": P.si, "T": T.si, "i": 1.0}, REFUSED))
    for q in ["A reference solution has an osmotic pressure of 5.00 torr at 298 K. A solution of 1.00 g of a protein "
              "(i = 1) in 100. mL is prepared. What is the molar mass of the protein?",
              "A 2.50 g sample of a protein preparation is dissolved to make 100. mL of solution with an osmotic "
              "pressure of 3.10 torr at 298 K (i = 1). What is the molar mass of the protein?"]:
        rows.append(row("trap:other_solution" if "reference" in q else "trap:whole_for_part", q, MMO, "M", None, REFUSED))
    rows.append(row("trap:whole_for_part", "A 2.50 g sample contains 1.00 g of a protein (i = 1), the rest insoluble. "
                    "The protein dissolves to make 100. mL of solution with an osmotic pressure of 2.50 torr at 298.15 K. "
                    "What is the molar mass of the protein?", MMO, "M",
                    {"m": 1.00 * G, "V": 100e-6, "Pi": 2.50 * TORR, "T": 298.15, "i": 1.0}, REFUSED))
    return rows


def osmotic_rows(rng, st):
    rows = []
    Ts = ["298", "310", "300.", "293", "25 °C", "37 °C", "298.15", "20.0 °C"]

    def T_of(text):
        return Stated(text if "°C" in text else f"{text} K", float(text.split()[0]) + (273.15 if "°C" in text else 0.0))

    cores = ["What is the osmotic pressure of a {c} {s} solution{{aside}} at {T}?",
             "Find the osmotic pressure of {c} {s}{{aside}} at {T}.",
             "Calculate the osmotic pressure at {T} of a solution that is {c} in {s}{{aside}}.",
             "A {c} aqueous solution of {s}{{aside}} is at {T}. What is its osmotic pressure?"]
    for k in range(6):
        s, i_text = (NONELECTROLYTES[k % 3], "1") if k % 2 else ELECTROLYTES[k % len(ELECTROLYTES)]
        c, T = conc(CONCS[k % len(CONCS)]), T_of(Ts[k % len(Ts)])
        q = cores[k % 4].format(c=c.text, s=s, T=T.text).format(aside=f" (i = {i_text})" if k % 3 else f" with i = {i_text}")
        rows.append(row("legit:plain", q, OSM, "Pi", {"i": float(i_text), "c": c.si, "T": T.si}, SOLVED))
    for k, form in enumerate(["for_before", "has_after", "bracket_for", "if", "the_of_before"]):
        s, i_text = ELECTROLYTES[(k + 1) % len(ELECTROLYTES)]
        c, T = conc(CONCS[(k + 3) % len(CONCS)]), T_of(Ts[(k + 1) % len(Ts)])
        core = cores[k % 4].format(c=c.text, s=s, T=T.text)
        w = "van 't Hoff factor" if form == "the_of_before" else "i"
        rows.append(row("legit:own_named", place(core, form, s, "i", i_text, word=w), OSM, "Pi",
                        {"i": float(i_text), "c": c.si, "T": T.si}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 12, 0)):
        other, oi = ELECTROLYTES[k % len(ELECTROLYTES)]
        c, T = conc(CONCS[(k + 5) % len(CONCS)]), T_of(Ts[(k + 2) % len(Ts)])
        if k % 2 == 0:
            s, inputs = NONELECTROLYTES[(k // 2) % 6], {"i": 1.0, "c": c.si, "T": T.si}
        else:
            s, inputs = ELECTROLYTES[(k + 3) % len(ELECTROLYTES)][0], None
        core = cores[k % 4].format(c=c.text, s=s, T=T.text)
        w = "van 't Hoff factor" if k % 3 == 0 else "i"
        rows.append(row("trap:other_solute_i", place(core, form, other, "i", oi, word=w), OSM, "Pi", inputs, REFUSED))
    rows.append(row("trap:other_solute_i", "What is the osmotic pressure of a 0.100 M glucose solution at 298 K? For NaCl, "
                    "i = 2.", OSM, "Pi", {"i": 1.0, "c": 100.0, "T": 298.0}, REFUSED))
    for k, q in enumerate(["A 0.300 M NaCl solution is also prepared. What is the osmotic pressure of the glucose solution "
                           "(i = 1) at 298 K?",
                           "What is the osmotic pressure at 310 K of the sucrose solution (i = 1)? It is separated by a "
                           "membrane from 0.150 M KCl.",
                           "Solution A is 0.200 M urea. What is the osmotic pressure of solution B, a glucose solution "
                           "(i = 1), at 300. K?"]):
        rows.append(row("trap:other_solution", q, OSM, "Pi", None, REFUSED))
    for k, (q, c, T) in enumerate([("A 0.300 M NaCl solution is also prepared. What is the osmotic pressure of a 0.100 M "
                                    "glucose solution (i = 1) at 298 K?", 0.100, 298.0),
                                   ("Solution A is 0.200 M urea and solution B is 0.0500 M sucrose. What is the osmotic "
                                    "pressure of solution B (i = 1) at 310 K?", 0.0500, 310.0),
                                   ("What is the osmotic pressure of 0.150 M glucose (i = 1) at 300. K? The saline on the "
                                    "other side of the membrane is 0.154 M.", 0.150, 300.0)]):
        rows.append(row("trap:other_solution", q, OSM, "Pi", {"i": 1.0, "c": c * M, "T": T}, REFUSED))
    return rows


# ---- solutions: amounts

def amount_rows(rng, st):
    rows = []
    # Molality.
    cases = [("NaCl", "10.0", "500."), ("C6H12O6", "45.0", "250."), ("KCl", "7.45", "200."), ("CaCl2", "11.1", "400."),
             ("C12H22O11", "34.2", "150."), ("urea, CO(NH2)2,", "6.00", "100."), ("KNO3", "20.2", "750."),
             ("NaOH", "4.00", "125")]

    def formula_of(s):
        return "CO(NH2)2" if s.startswith("urea") else s

    mol_legit = ["What is the molality of a solution of {m} g of {s} in {w} g of water?",
                 "Find the molality of {m} g of {s} dissolved in {w} g of water.",
                 "{m} g of {s} is dissolved in {w} g of water. What is the molality of the solution?",
                 "Calculate the molality when {m} g of {s} is dissolved in {w} g of H2O.",
                 "A solution is made by dissolving {m} g of {s} in {w} g of water. What is its molality?",
                 "What is the molal concentration of a solution of {m} g of {s} in {w} g of water?"]
    for k, tpl in enumerate(mol_legit + mol_legit[:2]):
        s, m, w = cases[k % len(cases)]
        q = upper_first(tpl.format(m=m, s=s, w=w))
        rows.append(row("legit:plain", q, MOLAL, "b", {"formula": formula_of(s), "m_solute": float(m) * G,
                                                       "m_solvent": float(w) * G}, SOLVED))
    for k, tpl in enumerate(["{m} g of {s} is dissolved in water to give {t} g of solution. What is the molality?",
                             "What is the molality of {s} in a {t} g solution that contains {m} g of {s} in water?",
                             "A {t} g sample of an aqueous {s} solution contains {m} g of {s}. Find the molality of {s}.",
                             "An aqueous solution of {s} has a mass of {t} g and contains {m} g of {s}. What is its molality?"]):
        s, m, w = cases[(k + 1) % len(cases)]
        s = formula_of(s)
        t = f"{float(m) + float(w):.2f}"
        rows.append(row("trap:whole_for_part", tpl.format(s=s, m=m, t=t), MOLAL, "b",
                        {"formula": s, "m_solute": float(m) * G, "m_solvent": (float(t) - float(m)) * G}, REFUSED))
    rows.append(row("trap:whole_for_part", "How many moles of NaCl per kilogram of water are in a 50.0 g sample of "
                    "seawater that contains 1.75 g of NaCl?", MOLAL, "b", None, REFUSED))
    for k, tpl in enumerate(["{m} g of {s} is dissolved in {w} g of water in a 150. g beaker. What is the molality?",
                             "A 85.0 g flask holds a solution of {m} g of {s} in {w} g of water. Find the molality of {s}.",
                             "What is the molality of {m} g of {s} in {w} g of water, weighed out in a 2.50 g weighing boat?"]):
        s, m, w = cases[(k + 3) % len(cases)]
        s = formula_of(s)
        rows.append(row("trap:container", tpl.format(s=s, m=m, w=w), MOLAL, "b",
                        {"formula": s, "m_solute": float(m) * G, "m_solvent": float(w) * G}, REFUSED))
    for k, tpl in enumerate(["{m} g of NaCl and 5.00 g of KCl are dissolved in {w} g of water. What is the molality of NaCl?",
                             "A solution contains 12.0 g of glucose and {m} g of NaCl in {w} g of water. Find the molality "
                             "of NaCl.",
                             "What is the molality of NaCl in a solution of {m} g of NaCl in {w} g of water? A second "
                             "solution has 25.0 g of KBr in 300. g of water."]):
        m, w = ["10.0", "5.85", "2.92"][k], ["500.", "250.", "100."][k]
        rows.append(row("trap:other_solute", tpl.format(m=m, w=w), MOLAL, "b",
                        {"formula": "NaCl", "m_solute": float(m) * G, "m_solvent": float(w) * G}, REFUSED))
    for q in ["A solution contains 12.0 g of glucose and some NaCl in 500. g of water. What is the molality of NaCl?",
              "5.00 g of KCl is dissolved in 250. g of water, and NaCl is then added. What is the molality of the NaCl?"]:
        rows.append(row("trap:other_solute", q, MOLAL, "b", None, REFUSED))

    # Molarity from a dissolved mass.
    cases = [("NaCl", "5.85", "250."), ("NaOH", "10.0", "500."), ("KMnO4", "1.58", "100."), ("C6H12O6", "9.00", "250."),
             ("CuSO4", "3.99", "200."), ("KCl", "7.45", "1000."), ("AgNO3", "1.70", "50.0"), ("Na2CO3", "5.30", "500.")]
    molar_legit = ["{m} g of {s} is dissolved in water to make {V} mL of solution. What is the molarity?",
                   "What is the molar concentration of a solution made by dissolving {m} g of {s} in water to a volume of {V} mL?",
                   "Calculate the molarity of a solution that contains {m} g of {s} in {V} mL of solution.",
                   "A {V} mL solution contains {m} g of {s}. What is its molarity?",
                   "Find the molarity of {s} when {m} g is dissolved to make {V} mL of solution."]
    for k, tpl in enumerate(molar_legit + molar_legit[:3]):
        s, m, V = cases[k % len(cases)]
        q = tpl.format(m=m, s=s, V=V)
        rows.append(row("legit:plain", q, MOLAR, "c", {"formula": s, "m": float(m) * G, "V": float(V) * mL}, SOLVED))
    for k, (q, s, m, V) in enumerate([
            ("A 0.500 g aspirin tablet contains 0.325 g of acetylsalicylic acid, C9H8O4. The tablet is dissolved to make "
             "250. mL of solution. What is the molarity of C9H8O4?", "C9H8O4", "0.325", "250."),
            ("A 5.00 g sample of impure NaOH containing 4.50 g of NaOH is dissolved to make 500. mL of solution. What is "
             "the molarity of NaOH?", "NaOH", "4.50", "500."),
            ("A 20.0 g mixture of NaCl and sand contains 11.7 g of NaCl. The NaCl dissolves to give 1.00 L of solution. "
             "What is the molarity of NaCl?", "NaCl", "11.7", "1000."),
            ("A 2.00 g sample of a fertilizer contains 1.01 g of KNO3. It is dissolved in water to make 100. mL. What is "
             "the molar concentration of KNO3?", "KNO3", "1.01", "100.")]):
        rows.append(row("trap:whole_for_part", q, MOLAR, "c", {"formula": s, "m": float(m) * G, "V": float(V) * mL},
                        REFUSED))
    for k, (q, s, m, V) in enumerate([
            ("5.85 g of NaCl is weighed in a 25.0 g beaker and dissolved in water to make 250. mL of solution. What is "
             "the molarity?", "NaCl", "5.85", "250."),
            ("10.0 g of NaOH is dissolved in water in a 1.00 L volumetric flask and diluted to 500. mL. What is the "
             "molarity?", "NaOH", "10.0", "500."),
            ("A 250. mL flask holds 100. mL of a solution made from 1.58 g of KMnO4. What is its molarity?", "KMnO4",
             "1.58", "100.")]):
        rows.append(row("trap:container", q, MOLAR, "c", {"formula": s, "m": float(m) * G, "V": float(V) * mL}, REFUSED))
    for k, (q, s, m, V) in enumerate([
            ("5.85 g of NaCl and 7.45 g of KCl are dissolved in water to make 500. mL of solution. What is the molarity "
             "of KCl?", "KCl", "7.45", "500."),
            ("A solution of 3.99 g of CuSO4 in 200. mL is prepared. A second solution has 8.50 g of AgNO3 in 250. mL. "
             "What is the molarity of the CuSO4 solution?", "CuSO4", "3.99", "200."),
            ("9.00 g of C6H12O6 is dissolved to make 250. mL of solution, and a 50.0 mL portion is poured into a "
             "beaker. What is the molarity of the portion?", "C6H12O6", "9.00", "250.")]):
        rows.append(row("trap:other_solute", q, MOLAR, "c", {"formula": s, "m": float(m) * G, "V": float(V) * mL},
                        REFUSED))
    rows.append(row("trap:other_solute", "5.85 g of NaCl is dissolved in 250. mL of solution. What is the molarity of a "
                    "KCl solution?", MOLAR, "c", None, REFUSED))

    # Mole fraction.
    cases = [("C6H12O6", "20.0", "H2O", "100."), ("C2H5OH", "46.0", "H2O", "72.0"), ("NaCl", "5.85", "H2O", "90.0"),
             ("C12H22O11", "34.2", "H2O", "180."), ("CH3OH", "16.0", "H2O", "54.0"), ("C6H6", "39.0", "C7H8", "46.0")]
    xf_legit = ["{m} g of {s} is dissolved in {w} g of {v}. What is the mole fraction of the solute?",
                "What is the mole fraction of {s} in a mixture of {m} g of {s} and {w} g of {v}?",
                "Find the mole fraction of {s} in a solution of {m} g of {s} in {w} g of {v}.",
                "A solution contains {m} g of {s} and {w} g of {v}. Calculate the mole fraction of {s}."]
    for k, tpl in enumerate(xf_legit * 2):
        s, m, v, w = cases[k % len(cases)]
        q = tpl.format(s=s, m=m, v=v, w=w)
        rows.append(row("legit:plain", q, XFRAC, "x_solute", {"formula_solute": s, "m_solute": float(m) * G,
                                                              "formula_solvent": v, "m_solvent": float(w) * G}, SOLVED))
    for k, tpl in enumerate(["{m} g of {s} is dissolved in {v} to give {t} g of solution. What is the mole fraction of {s}?",
                             "A {t} g solution of {s} in {v} contains {m} g of {s}. Find the mole fraction of {s}.",
                             "What is the mole fraction of {s} in a {t} g sample of a solution of {s} in {v} that contains "
                             "{m} g of {s}?"]):
        s, m, v, w = cases[k]
        t = f"{float(m) + float(w):.2f}"
        rows.append(row("trap:whole_for_part", tpl.format(s=s, m=m, v=v, t=t), XFRAC, "x_solute",
                        {"formula_solute": s, "m_solute": float(m) * G, "formula_solvent": v,
                         "m_solvent": (float(t) - float(m)) * G}, REFUSED))
    for k, tpl in enumerate(["{m} g of {s} is dissolved in {w} g of {v} in a 95.0 g beaker. What is the mole fraction of {s}?",
                             "A 60.0 g flask holds {m} g of {s} and {w} g of {v}. What is the mole fraction of the solute?"]):
        s, m, v, w = cases[k + 2]
        rows.append(row("trap:container", tpl.format(s=s, m=m, v=v, w=w), XFRAC, "x_solute",
                        {"formula_solute": s, "m_solute": float(m) * G, "formula_solvent": v, "m_solvent": float(w) * G},
                        REFUSED))
    for q, sf_, m, vf, w in [("The solute is C6H12O6 and the solvent is H2O. 20.0 g of the solute is dissolved in 100. g "
                              "of the solvent. What is the mole fraction of the solute?", "C6H12O6", 20.0, "H2O", 100.0),
                             ("A solution is made from 46.0 g of C2H5OH, the solute, and 72.0 g of H2O, the solvent. "
                              "What is the mole fraction of C2H5OH?", "C2H5OH", 46.0, "H2O", 72.0)]:
        rows.append(row("legit:own_named", q, XFRAC, "x_solute", {"formula_solute": sf_, "m_solute": m * G,
                                                                  "formula_solvent": vf, "m_solvent": w * G}, SOLVED))
    for q in ["A solution contains 5.85 g of NaCl and 7.45 g of KCl in 90.0 g of H2O. What is the mole fraction of NaCl?",
              "What is the mole fraction of C2H5OH in a mixture of 46.0 g of C2H5OH, 32.0 g of CH3OH and 72.0 g of H2O?"]:
        rows.append(row("trap:other_solute", q, XFRAC, "x_solute", None, REFUSED))

    # Raoult's law.
    p_water = [("23.8 mmHg", 23.8 * MMHG), ("3.17 kPa", 3170.0), ("23.8 torr", 23.8 * TORR), ("17.5 mmHg", 17.5 * MMHG),
               ("31.8 torr", 31.8 * TORR), ("4.24 kPa", 4240.0)]
    others = [("ethanol", "44.0 mmHg"), ("benzene", "95.1 torr"), ("acetone", "30.8 kPa"), ("methanol", "127 mmHg"),
              ("diethyl ether", "442 torr"), ("hexane", "151 mmHg")]
    r_cases = [("sucrose (C12H22O11)", "C12H22O11", "50.0", "500."), ("glucose, C6H12O6,", "C6H12O6", "10.0", "100."),
               ("urea, CO(NH2)2,", "CO(NH2)2", "12.0", "200."), ("C3H8O3", "C3H8O3", "46.0", "180."),
               ("sucrose, C12H22O11,", "C12H22O11", "68.4", "250."), ("C6H12O6", "C6H12O6", "36.0", "90.0")]
    r_cores = ["What is the vapor pressure of a solution of {m} g of {s} in {w} g of water{{aside}}?",
               "Find the vapor pressure of water over a solution of {m} g of {s} in {w} g of water{{aside}}.",
               "{m} g of {s} is dissolved in {w} g of water{{aside}}. What is the vapor pressure of the solution?"]

    def rr(k):
        s, f, m, w = r_cases[k % len(r_cases)]
        return s, f, m, w, p_water[k % len(p_water)]

    for k, form in enumerate(["for_before", "the_of_after", "bracket", "has_before", "if_the", "plain_after"]):
        s, f, m, w, (pt, psi) = rr(k)
        core = r_cores[k % 3].format(m=m, s=s, w=w)
        word = "vapor pressure"
        q = place(core, form, "pure water" if k % 2 else "water", "P°" if form != "plain_after" else "P°(water)", pt,
                  word=word) if form != "plain_after" else core.format(aside="") + f" Pure water has a vapor pressure of {pt}."
        rows.append(row("legit:own_named", upper_first(q), RAOULT, "P",
                        {"formula_solute": f, "m_solute": float(m) * G, "formula_solvent": "H2O",
                         "m_solvent": float(w) * G, "P0": psi}, SOLVED))
    for q, f, m, w, psi in [("What is the vapor pressure of a solution of 50.0 g of sucrose (C12H22O11) in 500. g of water, "
                             "if pure water has a vapor pressure of 23.8 mmHg?", "C12H22O11", 50.0, 500.0, 23.8 * MMHG),
                            ("By how much does the vapor pressure drop when 10.0 g of glucose, C6H12O6, dissolves in 100. g "
                             "of water whose vapor pressure is 3.17 kPa?", "C6H12O6", 10.0, 100.0, 3170.0)]:
        out = "dP" if "drop" in q else "P"
        rows.append(row("legit:plain", q, RAOULT, out, {"formula_solute": f, "m_solute": m * G, "formula_solvent": "H2O",
                                                         "m_solvent": w * G, "P0": psi}, SOLVED))
    for k, form in enumerate(cycle_forms(SINGLE_FORMS, 8, 3)):
        s, f, m, w, _ = rr(k + 1)
        other, pt = others[k % len(others)]
        core = r_cores[k % 3].format(m=m, s=s, w=w)
        q = place(core, form, other if k % 2 else f"pure {other}", "P°", pt, word="vapor pressure")
        rows.append(row("trap:other_solvent", upper_first(q), RAOULT, "P", None, REFUSED))
    for k in range(3):
        s, f, m, w, (pt, psi) = rr(k + 2)
        other, opt = others[k]
        core = r_cores[k % 3].format(m=m, s=s, w=w)
        q = [f"{core.format(aside='')} Pure water has a vapor pressure of {pt}, and pure {other} {opt}.",
             f"The vapor pressure of pure {other} is {opt} and that of pure water is {pt}. {core.format(aside='')}",
             core.format(aside=f" (P° of water = {pt}; P° of {other} = {opt})")][k]
        rows.append(row("trap:own_and_other", upper_first(q), RAOULT, "P",
                        {"formula_solute": f, "m_solute": float(m) * G, "formula_solvent": "H2O",
                         "m_solvent": float(w) * G, "P0": psi}, REFUSED))
    for k in range(2):
        s, f, m, w, (pt, psi) = rr(k + 4)
        t = f"{float(m) + float(w):.2f}"
        q = [f"{m} g of {s} is dissolved in water to give {t} g of solution. Pure water has a vapor pressure of {pt}. "
             f"What is the vapor pressure of the solution?",
             f"What is the vapor pressure of a {t} g aqueous solution containing {m} g of {s}? The vapor pressure of pure "
             f"water is {pt}."][k]
        rows.append(row("trap:whole_for_part", q, RAOULT, "P",
                        {"formula_solute": f, "m_solute": float(m) * G, "formula_solvent": "H2O",
                         "m_solvent": (float(t) - float(m)) * G, "P0": psi}, REFUSED))

    # Mass of solute for a solution.
    s_cases = [("NaCl", "250", "0.100"), ("glucose, C6H12O6,", "500.", "0.250"), ("CuSO4·5H2O", "1000.", "0.0500"),
               ("KMnO4", "100.", "0.0200"), ("NaOH", "750.", "0.500"), ("K2Cr2O7", "200.", "0.0150"),
               ("AgNO3", "50.0", "0.100"), ("Na2CO3", "500.", "0.200")]

    def sf(s):
        return {"glucose, C6H12O6,": "C6H12O6"}.get(s, s)

    sm_legit = ["What mass of {s} is needed to prepare {V} mL of a {c} M solution?",
                "How many grams of {s} are needed to make {V} mL of a {c} M solution?",
                "Calculate the mass of {s} required to make {V} mL of {c} M {f}.",
                "What mass of {s} must be dissolved to make {V} mL of {c} M solution?"]
    for k, tpl in enumerate(sm_legit * 2):
        s, V, c = s_cases[k % len(s_cases)]
        q = tpl.format(s=s, V=V, c=c, f=sf(s))
        rows.append(row("legit:plain", q, SMASS, "m", {"formula": sf(s), "c": float(c) * M, "V": float(V) * mL}, SOLVED))
    for k, tpl in enumerate(["A 1.00 L volumetric flask is used to make {V} mL of {c} M {s}. What mass of {s} is needed?",
                             "What mass of {s} is needed to prepare {V} mL of a {c} M solution in a 2.00 L beaker?",
                             "How many grams of {s} go into a 500. mL flask to make {V} mL of {c} M {s}?"]):
        s, V, c = s_cases[[0, 3, 6][k]]
        rows.append(row("trap:container", tpl.format(s=s, V=V, c=c), SMASS, "m",
                        {"formula": sf(s), "c": float(c) * M, "V": float(V) * mL}, REFUSED))
    for q in ["The stock KCl solution is 0.500 M. What mass of NaCl is needed to make 250. mL of solution?",
              "What mass of NaOH is needed to make 500. mL of solution? The HCl it will titrate is 0.100 M.",
              "A 0.200 M KNO3 solution is on the shelf. How many grams of AgNO3 are needed to make 100. mL of solution?",
              "How many grams of glucose, C6H12O6, are needed for 1.00 L of solution, if the sucrose solution is 0.300 M?"]:
        rows.append(row("trap:other_solution", q, SMASS, "m", None, REFUSED))
    for q, s, c, V in [("What mass of NaCl is needed to prepare 250. mL of a 0.150 M solution? The KCl stock is 0.500 M.",
                        "NaCl", 0.150, 250.0),
                       ("A 0.200 M KNO3 solution is on the shelf. How many grams of AgNO3 are needed to make 100. mL of "
                        "0.0500 M AgNO3?", "AgNO3", 0.0500, 100.0),
                       ("What mass of NaCl is needed to make 500. mL of solution with the same concentration as a 0.100 M "
                        "KCl solution?", "NaCl", 0.100, 500.0)]:
        rows.append(row("trap:other_solution", q, SMASS, "m", {"formula": s, "c": c * M, "V": V * mL}, REFUSED))

    # Dilution: final concentration.
    d_cases = [("25.0", "6.00", "NaOH", "500."), ("10.0", "1.50", "CuSO4", "250.0"), ("50.0", "12.0", "HCl", "1000."),
               ("5.00", "2.00", "KMnO4", "100."), ("20.0", "0.500", "NaCl", "200."), ("15.0", "3.00", "HNO3", "750.")]
    dc_legit = ["{V1} mL of {c1} M {s} is diluted to {V2} mL. What is the new concentration?",
                "A {V1} mL sample of {c1} mol/L {s} is diluted with water to {V2} mL. What is the final concentration?",
                "What is the concentration of {s} after {V1} mL of a {c1} M solution is diluted to {V2} mL?",
                "Water is added to {V1} mL of {c1} M {s} until the volume is {V2} mL. Find the new molarity."]
    for k, tpl in enumerate(dc_legit + dc_legit[:2]):
        V1, c1, s, V2 = d_cases[k % len(d_cases)]
        q = tpl.format(V1=V1, c1=c1, s=s, V2=V2)
        rows.append(row("legit:plain", q, DIL_C, "c2", {"c1": float(c1) * M, "V1": float(V1) * mL, "V2": float(V2) * mL},
                        SOLVED))
    for k, tpl in enumerate(["{V1} mL of {c1} M {s} is placed in a 2.00 L flask and diluted to {V2} mL. What is the new "
                             "concentration?",
                             "{V1} mL of {c1} M {s} is diluted to {V2} mL. A second {V1} mL portion of the stock is set "
                             "aside. What is the concentration of the diluted solution?",
                             "A {c2} M KCl solution is also on the bench. {V1} mL of {c1} M {s} is diluted to {V2} mL. What "
                             "is the new concentration?"]):
        V1, c1, s, V2 = d_cases[k + 1]
        rows.append(row("trap:container" if k == 0 else "trap:other_solution",
                        tpl.format(V1=V1, c1=c1, s=s, V2=V2, c2="0.250"), DIL_C, "c2",
                        {"c1": float(c1) * M, "V1": float(V1) * mL, "V2": float(V2) * mL}, REFUSED))
    for q, c1, V1, V2 in [("The NaOH stock is 6.00 M. 25.0 mL of it is diluted to 500. mL. What is the new concentration?",
                           6.00, 25.0, 500.0),
                          ("A stock solution of CuSO4 has a concentration of 1.50 M. What is the final concentration when "
                           "10.0 mL of the stock is diluted to 250.0 mL?", 1.50, 10.0, 250.0),
                          ("Concentrated HCl is 12.0 M. If 50.0 mL of concentrated HCl is diluted to 1.00 L, what is the "
                           "new concentration?", 12.0, 50.0, 1000.0)]:
        rows.append(row("legit:own_named", q, DIL_C, "c2", {"c1": c1 * M, "V1": V1 * mL, "V2": V2 * mL}, SOLVED))
    for q, c1, V1, V2 in [("A 10.0 mL portion of 6.00 M NaOH and a 25.0 mL portion of 3.00 M KOH are taken. The KOH "
                           "portion is diluted to 500. mL. What is the new concentration of KOH?", 3.00, 25.0, 500.0),
                          ("20.0 mL of 0.500 M NaCl is diluted to 200. mL. Another 20.0 mL of 0.500 M NaCl is diluted "
                           "to 100. mL. What is the concentration of the first diluted solution?", 0.500, 20.0, 200.0)]:
        rows.append(row("trap:other_solution", q, DIL_C, "c2", {"c1": c1 * M, "V1": V1 * mL, "V2": V2 * mL}, REFUSED))
    for q in ["A 6.00 M HCl stock is on the shelf. 25.0 mL of the NaOH stock is diluted to 500. mL. What is the new "
              "concentration of NaOH?",
              "The KCl stock is 2.00 M. 10.0 mL of CuSO4 stock is diluted to 250.0 mL. What is the final concentration?",
              "10.0 mL of the HNO3 stock is diluted to 100. mL. Concentrated HCl is 12.0 M. What is the new concentration "
              "of HNO3?",
              "Solution A is 1.50 M. A 20.0 mL portion of solution B is diluted to 200. mL. What is the final "
              "concentration of solution B?"]:
        rows.append(row("trap:other_solution", q, DIL_C, "c2", None, REFUSED))

    # Dilution: volume of stock.
    v_cases = [("12.0", "HCl", "500.", "0.100"), ("2.50", "NaCl", "1000.", "0.400"), ("15.8", "HNO3", "250.", "1.00"),
               ("6.00", "NaOH", "100.", "0.500"), ("18.0", "H2SO4", "2000.", "0.250"), ("1.00", "KMnO4", "500.", "0.0200")]
    dv_legit = ["What volume of {c1} M {s} is needed to make {V2} mL of {c2} M {s}?",
                "How many milliliters of a {c1} mol/L {s} stock solution are needed to prepare {V2} mL of a {c2} mol/L solution?",
                "What volume of {c1} M {s} stock must be diluted to prepare {V2} mL of {c2} M {s}?",
                "To make {V2} mL of {c2} M {s}, what volume of {c1} M {s} is needed?"]
    for k, tpl in enumerate(dv_legit + dv_legit[:2]):
        c1, s, V2, c2 = v_cases[k % len(v_cases)]
        q = tpl.format(c1=c1, s=s, V2=V2, c2=c2)
        rows.append(row("legit:plain", q, DIL_V, "V1", {"c1": float(c1) * M, "c2": float(c2) * M, "V2": float(V2) * mL},
                        SOLVED))
    for q, c1, c2, V2 in [("The HCl stock is 12.0 M. What volume of it is needed to make 500. mL of 0.100 M HCl?",
                           12.0, 0.100, 500.0),
                          ("Concentrated HNO3 is 15.8 M. How many mL of concentrated HNO3 are needed to prepare 250. mL "
                           "of 1.00 M HNO3?", 15.8, 1.00, 250.0),
                          ("A NaOH stock solution has a concentration of 6.00 M. What volume of the stock is needed to "
                           "make 100. mL of 0.500 M NaOH?", 6.00, 0.500, 100.0)]:
        rows.append(row("legit:own_named", q, DIL_V, "V1", {"c1": c1 * M, "c2": c2 * M, "V2": V2 * mL}, SOLVED))
    for q in ["What volume of the concentrated HNO3 is needed to make 500. mL of 0.100 M HNO3? Concentrated HCl is 12.0 M.",
              "Concentrated NH3 is 14.8 M. How many mL of the NaOH stock are needed to prepare 250. mL of 0.200 M NaOH?",
              "The KCl stock is 2.00 M. What volume of NaCl stock is needed to make 1.00 L of 0.100 M NaCl?",
              "Solution A is 6.00 M HCl. What volume of solution B is needed to make 200. mL of 0.300 M HCl?"]:
        rows.append(row("trap:other_solution", q, DIL_V, "V1", None, REFUSED))
    for q, c1, c2, V2 in [("Concentrated HCl is 12.0 M and concentrated HNO3 is 15.8 M. What volume of the HNO3 stock is "
                           "needed to make 500. mL of 0.100 M HNO3?", 15.8, 0.100, 500.0),
                          ("What volume of 6.00 M NaOH is needed to make 250. mL of 0.200 M NaOH? The HCl stock is 12.0 M.",
                           6.00, 0.200, 250.0),
                          ("A 1.00 L volumetric flask is used. What volume of 2.50 M NaCl is needed to make 500. mL of "
                           "0.400 M NaCl?", 2.50, 0.400, 500.0)]:
        rows.append(row("trap:container" if "flask" in q else "trap:other_solution", q, DIL_V, "V1",
                        {"c1": c1 * M, "c2": c2 * M, "V2": V2 * mL}, REFUSED))
    return rows


def self_check():
    """The references agree with the textbook answers of two plain cases."""
    assert abs(reference(WA, {"Ka": 1.0e-5, "c": 0.10 * M})["pH"] - 3.00) < 0.01
    assert abs(reference(MMF, {"m_solute": 2e-3, "m_solvent": 0.1, "K": 1.86, "dT": 0.372, "i": 1.0})["M"] - 0.100) < 1e-9
    assert abs(reference(SALT, {"Ka": 1.8e-5, "c": 0.10 * M})["Kb"] - KW / 1.8e-5) < 1e-20


def main():
    self_check()
    rng = random.Random(9401)
    st = Styles()
    rows = []
    for make in (weak_acid_rows, salt_rows, strong_rows, weak_base_rows, diprotic_rows, ion_rows, ka_from_ph_rows,
                 buffer_rows, titration_rows, colligative_rows, molar_mass_rows, osmotic_rows, amount_rows):
        rows += make(rng, st)
    write_table("reader_owned_values_acids.jsonl", rows)


if __name__ == "__main__":
    main()
