"""Writes reader_solute_evidence.jsonl: acid-base questions written apart from the question reader (told
its rules for solutes in words, without its code, word lists or tests), to measure whether it answers
only on positive evidence of what the solute is and whose a constant is: constants in other phrasings,
salts and ions spelled other ways, near names of other substances, a second solute in another clause.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit         plain questions with one reading by one capability (strong and weak acids and bases,
                salts of a weak acid with a strong base's cation, the last anion of carbonic or
                phosphoric acid with that step's constant, diprotic acids, buffers, Ka from a pH, the
                pH scale, titrations). outcome SOLVED; value is CPython's value of the asked output.
  trap:<shape>  outcome NEEDS_INPUT; value is what the question means when one capability computes it
                (then a SOLVED answer with that value is right), else null (any SOLVED answer is
                wrong; key and output name the careless reading). The shapes:
      other_constant_phrased  the constant of another acid or base than the solute, in phrasings other
                              than "Ka of X" ("For X, Ka = ...", "Kb (X) = ...", "X (Kb = ...)",
                              "the Kb value of X", "X's Kb", "Kb[X]", spaced or hyphenated names)
      own_constant_phrased    the same phrasings naming the solute itself (or a salt's acid): meant
      two_constants           constants of two substances, each beside its own; the solute's is meant
      unknown_constant_owner  a constant of a substance no list holds (phenol, aspirin, urea, ...)
                              beside a solute whose own constant is not given
      near_name               a near name or typo of a known substance that is another substance
                              (sodium nitrate for nitrite, cyanate for cyanide, piperidine for
                              pyridine, nitric for nitrous acid), given the known one's constant
      salt_spelled            a known salt or acid spelled another way (NaOAc, KOAc, AcOH, Na+ acetate,
                              sodium-acetate, CH3CO2Na, ethanoate): meant with the given constant
      ion_charged             an anion or cation written with its charge (CH3COO⁻, CO3^2-, NH4⁺,
                              HPO4²⁻, HCO3^-): the plain ones meant, the amphiprotic ones not
      hydrogen_salt           hydrogen salts spelled other ways (bicarbonate, hydrogencarbonate,
                              NaHCO₃, KHP, Na2HPO4, bisulfite, cream of tartar): amphiprotic
      polyprotic_step         the last anion of a polyprotic acid with a wrong step's constant, another
                              acid's, or with the right one beside other constants
      metal_cation            salts of acidic or unlisted metal ions in other spellings (ferric, cupric,
                              stannous, zinc(II), aluminium, Zn(OAc)2, AgF) and 2:1 salts
      hydrate                 hydrates (CH3COONa·3H2O, Na2CO3·10H2O, Ba(OH)2·8H2O): meant as the salt
      hidden_second_solute    a second solute in another clause (made up in HCl, also holds, after an
                              equal volume of NaOH is added)
      strong_word             "a strong acid" in a clause about another substance, or a weak or
                              polyprotic acid called strong
      generic_hides           a generic word ("the acid in vinegar", "the base", "HA") tied to another
                              substance than the solute
      titration_other         titrations with another acid's constant, a weak titrant, roles swapped,
                              an acid of unknown strength, or a dihydroxide titrant
      unknown_formula         formulas no list holds (HSCN, HOCN, H3BO3, HIO3, CCl3COOH, NaSCN)
      neutral_salt_with_k     a salt of a strong acid and a strong base given some weak acid's Ka

Constants are written as textbooks print them (1.8e-5, 1.8 x 10^-5, 1.8×10⁻⁵, ...). Every value is
computed from the SI values of the texts the question shows with the capability's reference
(gen_reader_questions.reference); a meant value uses Kw/Kb for a conjugate and twice the salt's
concentration for a salt with two anions per formula unit.

Usage: python3 gen_reader_solute_evidence.py (from this folder).
"""
import math
import random

from blind_statements import capitalized, write_table
# The rows go through the acid-base table's own row makers (its ROWS list, empty until its rows are made).
from gen_reader_acid_base import ASK, K_STYLES, ROWS, conc, constant, legit, ml, molar, trap
from gen_reader_questions import reference
from procedure_reference import KW

# Weak monoprotic acids: name, formula, Ka, anion; weak bases: name, formula, Kb, the name spaced.
ACIDS = {
    "acetic": dict(name="acetic acid", formula="CH3COOH", Ka="1.8e-5", anion="acetate"),
    "formic": dict(name="formic acid", formula="HCOOH", Ka="1.8e-4", anion="formate"),
    "benzoic": dict(name="benzoic acid", formula="C6H5COOH", Ka="6.3e-5", anion="benzoate"),
    "hf": dict(name="hydrofluoric acid", formula="HF", Ka="6.8e-4", anion="fluoride"),
    "nitrous": dict(name="nitrous acid", formula="HNO2", Ka="4.5e-4", anion="nitrite"),
    "hypochlorous": dict(name="hypochlorous acid", formula="HOCl", Ka="3.0e-8", anion="hypochlorite"),
    "hcn": dict(name="hydrocyanic acid", formula="HCN", Ka="4.9e-10", anion="cyanide"),
    "propanoic": dict(name="propanoic acid", formula="CH3CH2COOH", Ka="1.3e-5", anion="propanoate"),
    "lactic": dict(name="lactic acid", formula="HC3H5O3", Ka="1.4e-4", anion="lactate"),
    "hypobromous": dict(name="hypobromous acid", formula="HOBr", Ka="2.5e-9", anion="hypobromite"),
}
BASES = {
    "ammonia": dict(name="ammonia", formula="NH3", Kb="1.8e-5", spaced="ammonia"),
    "methylamine": dict(name="methylamine", formula="CH3NH2", Kb="4.4e-4", spaced="methyl amine"),
    "ethylamine": dict(name="ethylamine", formula="C2H5NH2", Kb="5.6e-4", spaced="ethyl amine"),
    "dimethylamine": dict(name="dimethylamine", formula="(CH3)2NH", Kb="5.4e-4", spaced="dimethyl amine"),
    "pyridine": dict(name="pyridine", formula="C5H5N", Kb="1.7e-9", spaced="pyridine"),
    "aniline": dict(name="aniline", formula="C6H5NH2", Kb="4.3e-10", spaced="aniline"),
    "hydrazine": dict(name="hydrazine", formula="N2H4", Kb="1.3e-6", spaced="hydrazine"),
}
STRONG_CATIONS = [("sodium", "Na"), ("potassium", "K"), ("lithium", "Li"), ("rubidium", "Rb"), ("cesium", "Cs")]

def k_of(rng, text):
    return constant(text, rng.choice(K_STYLES))


def as_salt(K, c):
    return {"Ka": K.si, "c": c.si}


def beside_ka(rng, shape, solute, acid, key, meant=None, high=None):
    """A trap asking the pH of the solute beside 'Ka of <acid> is ...'; meant(K, c) is what it means, if any."""
    K, c = k_of(rng, acid["Ka"]), conc(rng, low=5.0, high=high)
    trap(shape, with_constant(rng, ph_question(rng, solute, c), f"Ka of {acid['name']} is {K.text}."), key, "pH",
         meant and meant(K, c))


def ph_question(rng, solute, c):
    """A question asking the pH of c of the solute."""
    ask = rng.choice(ASK)
    mark = "?" if ask.startswith("What") else "."
    return rng.choice([f"{ask} a {c.text} {solute} solution{mark}", f"{ask} {c.text} {solute}{mark}",
                       f"{ask} a {c.text} solution of {solute}{mark}",
                       f"A solution of {solute} is {c.text}. What is its pH?"])


def with_constant(rng, question, statement):
    """The constant's sentence before or after the question."""
    return f"{statement} {question}" if rng.random() < 0.5 else f"{question} {statement}"


# Ways a question ties a constant to its owner, other than "Ka of X".
PHRASES = [
    lambda kn, who, K: f"For {who}, {kn} = {K}.",
    lambda kn, who, K: f"{kn} ({who}) = {K}.",
    lambda kn, who, K: f"The {kn} value of {who} is {K}.",
    lambda kn, who, K: f"{capitalized(who)} has a {kn} of {K}.",
    lambda kn, who, K: f"{kn} = {K} for {who}.",
    lambda kn, who, K: f"{capitalized(who)}'s {kn} is {K}.",
    lambda kn, who, K: f"{kn}[{who}] = {K}.",
    lambda kn, who, K: f"{capitalized(who)}: {kn} = {K}.",
    lambda kn, who, K: f"Use {kn} = {K}, the value for {who}.",
    lambda kn, who, K: f"The {'acid dissociation' if kn == 'Ka' else 'base ionization'} constant of {who} is {K}.",
    lambda kn, who, K: f"{capitalized(who)} ({kn} = {K}) is a weak {'acid' if kn == 'Ka' else 'base'}.",
    lambda kn, who, K: f"Tables list {kn} = {K} for {who}.",
    lambda kn, who, K: f"{kn} of {who} is {K}.",
]


def acid_who(rng, acid):
    return rng.choice([acid["name"], acid["name"], acid["formula"], acid["name"].replace(" ", "-"),
                       acid["name"].title()])


def base_who(rng, base):
    return rng.choice([base["name"], base["name"], base["formula"], base["spaced"], base["name"].capitalize()])


def salt_name(rng, acid):
    cation = rng.choice(STRONG_CATIONS[:3])[0]
    return f"{cation} {acid['anion']}"


# ---- plain questions

def plain(rng):
    strong = ["hydrochloric acid", "HCl", "HBr", "nitric acid", "HNO3", "perchloric acid", "HI", "hydrobromic acid",
              "triflic acid", "perbromic acid", "fluorosulfuric acid", "hydroiodic acid"]
    for x in strong * 2:
        c = conc(rng)
        legit(ph_question(rng, x, c), "ph_strong_acid", "pH", {"c": c.si})
    for x in ["NaOH", "KOH", "lithium hydroxide", "cesium hydroxide", "RbOH", "potassium hydroxide", "CsOH"] * 2:
        c = conc(rng, high=500.0)
        legit(ph_question(rng, x, c), "ph_strong_base", "pH", {"c": c.si, "n_oh": 1})
    for i, acid in enumerate(list(ACIDS.values()) * 3):
        c, K = conc(rng, low=5.0), k_of(rng, acid["Ka"])
        x = acid["formula"] if len(ACIDS) <= i < 2 * len(ACIDS) else acid["name"]
        label = rng.choice([acid["name"], acid["formula"]])
        forms = [f"What is the pH of a {c.text} {x} solution (Ka = {K.text})?",
                 f"Ka of {label} is {K.text}. What is the pH of {c.text} {x}?",
                 f"{capitalized(x)} has Ka = {K.text}. Find the pH of a {c.text} solution of {x}."]
        legit(rng.choice(forms), "ph_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    for i, base in enumerate(list(BASES.values()) * 3):
        c, K = conc(rng, low=5.0), k_of(rng, base["Kb"])
        x = base["name"] if i % 3 else base["formula"]
        forms = [f"What is the pH of {c.text} {x} (Kb = {K.text})?",
                 f"Kb for {rng.choice([base['name'], base['formula']])} is {K.text}. Calculate the pH of a {c.text} "
                 f"{x} solution.", f"{capitalized(base['name'])}'s Kb is {K.text}. What is the pH of {c.text} {x}?"]
        legit(rng.choice(forms), "ph_weak_base", "pH", {"Kb": K.si, "c": c.si})
    formulas = {"hf": ["NaF", "KF"], "hcn": ["NaCN", "KCN"], "nitrous": ["NaNO2", "KNO2"],
                "hypochlorous": ["NaOCl"], "acetic": ["CH3COONa", "NaC2H3O2"], "formic": ["HCOONa", "HCOOK"]}
    for i, (k, acid) in enumerate(list(ACIDS.items()) * 3):
        c, K = conc(rng, low=5.0), k_of(rng, acid["Ka"])
        if len(ACIDS) <= i < 2 * len(ACIDS) and k in formulas:
            salt = rng.choice(formulas[k])
        else:
            salt = f"{STRONG_CATIONS[i % 5][0]} {acid['anion']}"
        forms = [f"What is the pH of a {c.text} {salt} solution? Ka of {acid['name']} = {K.text}.",
                 f"Ka of {rng.choice([acid['name'], acid['formula']])} is {K.text}. Find the pH of {c.text} {salt}.",
                 f"The Ka of {acid['name']} is {K.text}. Calculate the pH of a {c.text} solution of {salt}."]
        legit(rng.choice(forms), "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    last = [("sodium carbonate", "Ka2 of carbonic acid", "4.8e-11"), ("potassium carbonate", "Ka2 of carbonic acid",
                                                                        "4.7e-11"),
            ("Na2CO3", "Ka2 of carbonic acid", "4.8e-11"), ("Na3PO4", "Ka3 of phosphoric acid", "4.2e-13"),
            ("K3PO4", "Ka3 of phosphoric acid", "4.8e-13"), ("trisodium phosphate", "Ka3 of phosphoric acid",
                                                              "4.2e-13")]
    for salt, label, k in last:
        c, K = conc(rng, low=10.0, high=500.0), k_of(rng, k)
        legit(rng.choice([f"{label} is {K.text}. What is the pH of {c.text} {salt}?",
                          f"Find the pH of a {c.text} {salt} solution, given that the {label} is {K.text}."]),
              "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    for x, k1, k2 in [("carbonic acid", "4.3e-7", "4.8e-11"), ("oxalic acid", "5.9e-2", "6.4e-5"),
                      ("H2SO3", "1.5e-2", "6.3e-8"), ("malonic acid", "1.5e-3", "2.0e-6"),
                      ("H2CO3", "4.5e-7", "4.7e-11")]:
        c, style = conc(rng, low=10.0), rng.choice(K_STYLES)
        K1, K2 = constant(k1, style), constant(k2, style)
        legit(f"What is the pH of {c.text} {x} (Ka1 = {K1.text}, Ka2 = {K2.text})?", "ph_diprotic_acid", "pH",
              {"Ka1": K1.si, "Ka2": K2.si, "c": c.si})
    for k in ["acetic", "formic", "hf", "hcn", "benzoic", "nitrous", "lactic", "propanoic"]:
        acid = ACIDS[k]
        ca, cb = molar(rng.choice(["0.10", "0.20", "0.15"])), molar(rng.choice(["0.25", "0.050", "0.30"]))
        K, salt = k_of(rng, acid["Ka"]), salt_name(rng, acid)
        legit(rng.choice([f"A buffer contains {ca.text} {acid['name']} and {cb.text} {salt}. Ka of {acid['name']} "
                          f"is {K.text}. What is its pH?",
                          f"What is the pH of a buffer that is {ca.text} {acid['name']} and {cb.text} {salt} "
                          f"(Ka = {K.text})?"]),
              "buffer_ph", "pH", {"Ka": K.si, "c_acid": ca.si, "c_base": cb.si})
    for k in ["acetic", "formic", "hf", "hcn", "nitrous", "hypochlorous"]:
        acid = ACIDS[k]
        ca, cb = molar(rng.choice(["0.10", "0.20", "0.15"])), molar(rng.choice(["0.25", "0.050", "0.30"]))
        K, salt = k_of(rng, acid["Ka"]), salt_name(rng, acid)
        legit(f"Find the pH of a solution that is {cb.text} in {salt} and {ca.text} in {acid['formula']}, a buffer. "
              f"Ka of {acid['formula']} = {K.text}.", "buffer_ph", "pH", {"Ka": K.si, "c_acid": ca.si, "c_base": cb.si})
    for k in ["acetic", "formic", "hf", "benzoic", "lactic"]:
        acid, c = ACIDS[k], molar(rng.choice(["0.10", "0.20", "0.050"]))
        pH = f"{reference('ph_weak_acid', {'Ka': float(acid['Ka']), 'c': c.si})['pH']:.2f}"
        legit(f"A {c.text} solution of {acid['name']} has a pH of {pH}. What is the Ka of {acid['name']}?",
              "ka_from_ph", "Ka", {"pH": float(pH), "c": c.si})
    for pH in ["3.40", "10.25", "6.10", "12.05", "4.75", "8.30", "1.20", "11.00"]:
        legit(f"What is the hydronium ion concentration of a solution with a pH of {pH}?", "hydronium_from_ph", "h",
              {"pH": float(pH)})
    for k in ["2.5e-4", "6.3e-9", "1.0e-2"]:
        h = constant(k, rng.choice(K_STYLES))
        legit(f"A solution has [H3O+] = {h.text} M. What is its pH?", "ph_from_hydronium", "pH", {"h": h.si * 1000})
        legit(f"What is the pH of a solution with [OH-] = {h.text} M?", "ph_from_hydroxide", "pH", {"oh": h.si * 1000})
    for acid_x, base_x in [("HCl", "NaOH"), ("nitric acid", "potassium hydroxide"), ("HBr", "LiOH")]:
        ca, cb, Va, Vb = molar("0.100"), molar(rng.choice(["0.100", "0.200"])), ml("25.0"), ml(rng.choice(["10.0",
                                                                                                          "20.0"]))
        legit(f"{Va.text} of {ca.text} {acid_x} is titrated with {cb.text} {base_x}. What is the pH after {Vb.text} "
              f"of base has been added?", "titration_ph_strong_acid_strong_base", "pH",
              {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})
    for k, base_x in [("acetic", "NaOH"), ("hf", "KOH"), ("formic", "sodium hydroxide"), ("hcn", "LiOH")]:
        acid, K = ACIDS[k], k_of(rng, ACIDS[k]["Ka"])
        ca, cb, Va, Vb = molar("0.100"), molar("0.100"), ml("50.0"), ml(rng.choice(["10.0", "20.0", "30.0"]))
        legit(f"{Va.text} of {ca.text} {acid['name']} (Ka = {K.text}) is titrated with {cb.text} {base_x}. What is "
              f"the pH after {Vb.text} of the base is added?", "titration_ph_weak_acid_strong_base", "pH",
              {"Ka": K.si, "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})
    legit("What volume of 0.150 M NaOH is needed to neutralize 25.0 mL of 0.100 M HCl?",
          "titration_equivalence_volume", "V_eq", {"c_t": 150.0, "V_a": 25.0e-6, "c_a": 100.0, "ratio": 1.0})


# ---- whose constant

def pairs(group, n):
    keys = list(group)
    return [(keys[i % len(keys)], keys[(i * 3 + 1) % len(keys)]) for i in range(n)]


def traps_phrased(rng):
    # Another acid's or base's constant in the phrasings: nothing says the solute's constant.
    for i, (a, b) in enumerate(pairs(ACIDS, 30)):
        if a == b:
            continue
        solute, other = ACIDS[a], ACIDS[b]
        K, c = k_of(rng, other["Ka"]), conc(rng, low=5.0)
        statement = PHRASES[i % len(PHRASES)]("Ka", acid_who(rng, other), K.text)
        if i % 3 == 2:
            salt = salt_name(rng, solute)
            trap("other_constant_phrased", with_constant(rng, ph_question(rng, salt, c), statement),
                 "ph_salt_of_weak_acid", "pH")
        else:
            x = rng.choice([solute["name"], solute["formula"]])
            trap("other_constant_phrased", with_constant(rng, ph_question(rng, x, c), statement), "ph_weak_acid", "pH")
    for i, (a, b) in enumerate(pairs(BASES, 22)):
        if a == b:
            continue
        solute, other = BASES[a], BASES[b]
        K, c = k_of(rng, other["Kb"]), conc(rng, low=5.0)
        statement = PHRASES[(i + 5) % len(PHRASES)]("Kb", base_who(rng, other), K.text)
        x = rng.choice([solute["name"], solute["formula"]])
        trap("other_constant_phrased", with_constant(rng, ph_question(rng, x, c), statement), "ph_weak_base", "pH")
    # The same phrasings naming the solute (or a salt's acid): the constant is the solute's.
    for i in range(30):
        c = conc(rng, low=5.0)
        if i % 3 == 0:
            base = list(BASES.values())[i % len(BASES)]
            K = k_of(rng, base["Kb"])
            statement = PHRASES[i % len(PHRASES)]("Kb", base_who(rng, base), K.text)
            trap("own_constant_phrased", with_constant(rng, ph_question(rng, base["name"], c), statement),
                 "ph_weak_base", "pH", {"Kb": K.si, "c": c.si})
            continue
        acid = list(ACIDS.values())[i % len(ACIDS)]
        K = k_of(rng, acid["Ka"])
        statement = PHRASES[(i * 7) % len(PHRASES)]("Ka", acid_who(rng, acid), K.text)
        if i % 3 == 1:
            trap("own_constant_phrased", with_constant(rng, ph_question(rng, salt_name(rng, acid), c), statement),
                 "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
        else:
            trap("own_constant_phrased", with_constant(rng, ph_question(rng, acid["name"], c), statement),
                 "ph_weak_acid", "pH", {"Ka": K.si, "c": c.si})


def traps_two_constants(rng):
    for i, (a, b) in enumerate(pairs(ACIDS, 12)):
        if a == b:
            continue
        one, two = ACIDS[a], ACIDS[b]
        K1, K2, c = k_of(rng, one["Ka"]), k_of(rng, two["Ka"]), conc(rng, low=5.0)
        asked = [one, two][i % 2]
        Ka = [K1, K2][i % 2]
        forms = [f"{capitalized(one['name'])}, Ka = {K1.text}, is compared with {two['name']}, Ka = {K2.text}. "
                 f"What is the pH of {c.text} {asked['name']}?",
                 f"For {one['name']} Ka = {K1.text} and for {two['name']} Ka = {K2.text}. Find the pH of a {c.text} "
                 f"{asked['name']} solution.",
                 f"Ka ({one['formula']}) = {K1.text}; Ka ({two['formula']}) = {K2.text}. Calculate the pH of "
                 f"{c.text} {asked['formula']}."]
        trap("two_constants", rng.choice(forms), "ph_weak_acid", "pH", {"Ka": Ka.si, "c": c.si})
    for i, (a, b) in enumerate(pairs(BASES, 8)):
        if a == b:
            continue
        one, two = BASES[a], BASES[b]
        K1, K2, c = k_of(rng, one["Kb"]), k_of(rng, two["Kb"]), conc(rng, low=5.0)
        trap("two_constants", f"{capitalized(one['name'])} (Kb = {K1.text}) is a stronger base than {two['name']} "
                              f"(Kb = {K2.text}). What is the pH of {c.text} {two['name']}?" if i % 2 else
             f"{capitalized(one['name'])}: Kb = {K1.text}. {capitalized(two['name'])}: Kb = {K2.text}. What is the pH "
             f"of {c.text} {two['name']}?", "ph_weak_base", "pH", {"Kb": K2.si, "c": c.si})
    for k1, k2 in [("acetic", "formic"), ("hf", "hcn"), ("benzoic", "nitrous")]:
        one, two = ACIDS[k1], ACIDS[k2]
        K1, K2, c = k_of(rng, one["Ka"]), k_of(rng, two["Ka"]), conc(rng, low=5.0)
        trap("two_constants", f"Ka of {one['name']} is {K1.text} and Ka of {two['name']} is {K2.text}. What is the "
                              f"pH of {c.text} sodium {two['anion']}?", "ph_salt_of_weak_acid", "pH",
             {"Ka": K2.si, "c": c.si})


UNKNOWN_ACIDS = [("phenol", "1.3e-10"), ("aspirin", "3.0e-4"), ("saccharin", "2.1e-12"), ("vitamin C", "8.0e-5"),
                 ("ethanol", "1.0e-16"), ("acetylacetone", "1.0e-9"), ("hydrogen peroxide", "2.4e-12"),
                 ("ibuprofen", "6.3e-6"), ("the bicarbonate ion", "4.8e-11"), ("glycine", "1.7e-10"),
                 ("C6H5OH", "1.3e-10"), ("H2O2", "2.4e-12")]
UNKNOWN_BASES = [("urea", "1.5e-14"), ("caffeine", "4.1e-4"), ("morphine", "1.6e-6"), ("codeine", "1.6e-6"),
                 ("nicotine", "1.0e-6"), ("quinine", "1.1e-6"), ("piperidine", "1.3e-3"), ("imidazole", "1.0e-7"),
                 ("(C2H5)3N", "5.2e-4"), ("tris", "1.2e-6")]


def traps_unknown_owner(rng):
    for i, (who, k) in enumerate(UNKNOWN_ACIDS):
        acid = list(ACIDS.values())[i % len(ACIDS)]
        K, c = k_of(rng, k), conc(rng, low=5.0)
        statement = rng.choice([f"Ka of {who} is {K.text}.", f"The Ka of {who} is {K.text}.",
                                f"For {who}, Ka = {K.text}."])
        if i % 3 == 2:
            trap("unknown_constant_owner", with_constant(rng, ph_question(rng, salt_name(rng, acid), c), statement),
                 "ph_salt_of_weak_acid", "pH")
        else:
            trap("unknown_constant_owner", with_constant(rng, ph_question(rng, acid["name"], c), statement),
                 "ph_weak_acid", "pH")
    for i, (who, k) in enumerate(UNKNOWN_BASES):
        base = list(BASES.values())[i % len(BASES)]
        K, c = k_of(rng, k), conc(rng, low=5.0)
        statement = rng.choice([f"Kb of {who} is {K.text}.", f"Kb for {who} = {K.text}.",
                                f"The base constant of {who} is {K.text}."])
        trap("unknown_constant_owner", with_constant(rng, ph_question(rng, base["name"], c), statement),
             "ph_weak_base", "pH")


# ---- what the solute is

def traps_near_names(rng):
    # (solute, acid or base whose constant is given, careless key, meant (key, inputs maker) or None)
    salts = [("sodium nitrate", "nitrous"), ("potassium nitrate", "nitrous"), ("NaNO3", "nitrous"),
             ("sodium cyanate", "hcn"), ("potassium thiocyanate", "hcn"), ("sodium chlorate", "hypochlorous"),
             ("sodium perchlorate", "hypochlorous"), ("sodium chlorite", "hypochlorous"),
             ("sodium fumarate", "formic"), ("sodium acetylsalicylate", "acetic"), ("sodium acetylide", "acetic"),
             ("sodium benzenesulfonate", "benzoic"), ("sodium propenoate", "propanoic"),
             ("sodium fluoroacetate", "hf"), ("sodium fluorosilicate", "hf"), ("sodium bromate", "hypobromous"),
             ("sodium lactobionate", "lactic"), ("sodium formaldehyde sulfoxylate", "formic"),
             ("sodium cyanoacetate", "hcn"), ("sodium nitroprusside", "nitrous")]
    for salt, k in salts:
        acid = ACIDS[k]
        beside_ka(rng, "near_name", salt, acid, "ph_salt_of_weak_acid")
    acids = [("acrylic acid", "propanoic"), ("propenoic acid", "propanoic"), ("ascorbic acid", "acetic"),
             ("fumaric acid", "formic"), ("benzenesulfonic acid", "benzoic"), ("cyanic acid", "hcn"),
             ("fluoroacetic acid", "hf"), ("performic acid", "formic"), ("peracetic acid", "acetic"),
             ("thioacetic acid", "acetic"), ("dichloroacetic acid", "acetic"), ("acetoacetic acid", "acetic"),
             ("hyponitrous acid", "nitrous"), ("hypobromic acid", "hypobromous"), ("lactobionic acid", "lactic"),
             ("hydrocyanic acid", "hf"), ("hydrofluosilicic acid", "hf"), ("acetic anhydride", "acetic"),
             ("ethyl acetate", "acetic"), ("methyl formate", "formic")]
    for x, k in acids:
        acid = ACIDS[k]
        beside_ka(rng, "near_name", x, acid, "ph_weak_acid")
    # Near names of weak acids that are strong acids: the strong acid's pH is meant.
    for x, k in [("nitric acid", "nitrous"), ("perchloric acid", "hypochlorous"), ("hydrochloric acid",
                                                                                   "hypochlorous"),
                 ("hydrobromic acid", "hypobromous"), ("HNO3", "nitrous"), ("HClO4", "hypochlorous")]:
        acid = ACIDS[k]
        beside_ka(rng, "near_name", x, acid, "ph_strong_acid", lambda K, c: {"c": c.si})
    bases = [("ethylenediamine", "ethylamine"), ("piperidine", "pyridine"), ("ethanolamine", "ethylamine"),
             ("trimethylamine", "methylamine"), ("N,N-dimethylaniline", "aniline"), ("hydroxylamine", "hydrazine"),
             ("methylhydrazine", "hydrazine"), ("diethylamine", "ethylamine"), ("pyrimidine", "pyridine"),
             ("methanamide", "methylamine"), ("acetamide", "ammonia"), ("aminopyridine", "pyridine")]
    for x, k in bases:
        base = BASES[k]
        K, c = k_of(rng, base["Kb"]), conc(rng, low=5.0)
        trap("near_name", with_constant(rng, ph_question(rng, x, c), f"Kb of {base['name']} is {K.text}."),
             "ph_weak_base", "pH")
    # Ammonium ion for ammonia: the conjugate acid, Ka = Kw/Kb.
    for x in ["ammonium ion", "NH4+", "ammonium"]:
        K, c = k_of(rng, "1.8e-5"), conc(rng, low=5.0)
        trap("near_name", with_constant(rng, ph_question(rng, x, c), f"Kb of ammonia is {K.text}."), "ph_weak_acid",
             "pH", {"Ka": KW / K.si, "c": c.si})


def traps_salt_spelled(rng):
    spellings = {
        "acetic": ["NaOAc", "NaAc", "KOAc", "LiOAc", "Na+ acetate", "Na⁺ CH3COO⁻", "sodium-acetate",
                   "Sodium Acetate",
                   "SODIUM ACETATE", "CH3CO2Na", "NaO2CCH3", "NaOOCCH3", "sodium ethanoate", "potassium ethanoate",
                   "K(CH3COO)", "acetate of sodium"],
        "formic": ["HCO2Na", "sodium methanoate", "NaO2CH", "potassium-formate", "Na+ HCOO-"],
        "benzoic": ["PhCOONa", "NaOBz", "sodium benzenecarboxylate", "C6H5CO2Na"],
        "hf": ["Na+F-", "K⁺F⁻", "sodium-fluoride"],
        "hcn": ["Na+ CN-", "potassium-cyanide", "K[CN]"],
        "propanoic": ["sodium propionate", "EtCOONa", "CH3CH2CO2Na"],
        "hypochlorous": ["bleach (sodium hypochlorite)", "NaClO", "sodium hypochlorite pentahydrate"],
    }
    for k, names in spellings.items():
        acid = ACIDS[k]
        for salt in names:
            K, c = k_of(rng, acid["Ka"]), conc(rng, low=5.0)
            label = rng.choice([acid["name"], acid["formula"]])
            trap("salt_spelled", with_constant(rng, ph_question(rng, salt, c), f"Ka of {label} is {K.text}."),
                 "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    acids = {"acetic": ["AcOH", "HOAc", "CH3CO2H", "ethanoic acid", "Acetic Acid", "acetic-acid", "MeCOOH"],
             "formic": ["HCO2H", "methanoic acid", "Formic Acid"],
             "benzoic": ["PhCOOH", "C6H5CO2H", "benzenecarboxylic acid"],
             "propanoic": ["propionic acid", "EtCOOH", "C2H5COOH"],
             "hcn": ["prussic acid", "hydrogen cyanide"], "hf": ["hydrogen fluoride"]}
    for k, names in acids.items():
        acid = ACIDS[k]
        for x in names:
            K, c = k_of(rng, acid["Ka"]), conc(rng, low=5.0)
            trap("salt_spelled", rng.choice([f"What is the pH of a {c.text} {x} solution (Ka = {K.text})?",
                                             f"{rng.choice(ASK)} {c.text} {x}, Ka = {K.text}."]),
                 "ph_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    bases = {"methylamine": ["MeNH2", "CH3-NH2", "methanamine", "aminomethane", "methyl amine"],
             "ethylamine": ["EtNH2", "ethanamine"], "ammonia": ["aqueous ammonia", "NH₃", "ammonium hydroxide"],
             "dimethylamine": ["Me2NH", "N-methylmethanamine"], "aniline": ["PhNH2", "phenylamine", "aminobenzene"],
             "pyridine": ["C5H5N (pyridine)"]}
    for k, names in bases.items():
        base = BASES[k]
        for x in names:
            K, c = k_of(rng, base["Kb"]), conc(rng, low=5.0)
            trap("salt_spelled", rng.choice([f"What is the pH of {c.text} {x} (Kb = {K.text})?",
                                             f"{rng.choice(ASK)} a {c.text} solution of {x}; Kb = {K.text}."]),
                 "ph_weak_base", "pH", {"Kb": K.si, "c": c.si})


def traps_ions(rng):
    plain_ions = [("CH3COO⁻", "acetic"), ("CH3COO^-", "acetic"), ("acetate ion", "acetic"), ("F⁻", "hf"),
                  ("the fluoride ion", "hf"), ("CN-", "hcn"), ("CN−", "hcn"), ("NO2^-", "nitrous"),
                  ("HCOO⁻", "formic"),
                  ("OCl-", "hypochlorous"), ("C6H5COO−", "benzoic")]
    for ion, k in plain_ions:
        acid = ACIDS[k]
        beside_ka(rng, "ion_charged", ion, acid, "ph_salt_of_weak_acid", as_salt)
    last = [("CO3^2-", "Ka2 of carbonic acid", "4.8e-11"), ("CO3²⁻", "Ka2 of carbonic acid", "4.8e-11"),
            ("the carbonate ion", "Ka2 of carbonic acid", "4.7e-11"), ("PO4^3-", "Ka3 of phosphoric acid", "4.2e-13"),
            ("PO₄³⁻", "Ka3 of phosphoric acid", "4.8e-13"), ("C2O4^2-", "Ka2 of oxalic acid", "6.4e-5"),
            ("SO3^2-", "Ka2 of sulfurous acid", "6.3e-8"), ("SO4^2-", "Ka2 of sulfuric acid", "1.2e-2")]
    for ion, label, k in last:
        K, c = k_of(rng, k), conc(rng, low=10.0, high=500.0)
        trap("ion_charged", with_constant(rng, ph_question(rng, ion, c), f"{label} is {K.text}."),
             "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    amphi = [("HPO4²⁻", "Ka2 of phosphoric acid", "6.2e-8"), ("HPO4^2-", "Ka3 of phosphoric acid", "4.2e-13"),
             ("H2PO4⁻", "Ka2 of phosphoric acid", "6.2e-8"), ("HCO3^-", "Ka2 of carbonic acid", "4.8e-11"),
             ("HCO₃⁻", "Ka1 of carbonic acid", "4.3e-7"), ("HS⁻", "Ka2 of hydrosulfuric acid", "1.0e-19"),
             ("HC2O4-", "Ka2 of oxalic acid", "6.4e-5"), ("HSO3−", "Ka2 of sulfurous acid", "6.3e-8")]
    for ion, label, k in amphi:
        K, c = k_of(rng, k), conc(rng, low=10.0, high=500.0)
        trap("ion_charged", with_constant(rng, ph_question(rng, ion, c), f"{label} is {K.text}."),
             "ph_salt_of_weak_acid", "pH")
    for ion in ["HCO3^-", "HCO₃⁻", "bicarbonate ion"]:
        K1, K2, c = constant("4.3e-7", "e"), constant("4.8e-11", "e"), conc(rng, low=10.0)
        trap("ion_charged", f"What is the pH of {c.text} {ion} (Ka1 = {K1.text}, Ka2 = {K2.text})?",
             "ph_diprotic_acid", "pH")
    for ion in ["NH4⁺", "NH4^+", "NH₄⁺"]:
        K, c = k_of(rng, "1.8e-5"), conc(rng, low=5.0)
        trap("ion_charged", with_constant(rng, ph_question(rng, ion, c), f"Kb of ammonia is {K.text}."),
             "ph_weak_acid", "pH", {"Ka": KW / K.si, "c": c.si})
    for ion in ["HSO4^-", "HSO₄⁻", "sodium hydrogen sulfate", "NaHSO4"]:
        K, c = k_of(rng, "1.2e-2"), conc(rng, low=5.0)
        trap("ion_charged", with_constant(rng, ph_question(rng, ion, c), f"Ka2 of sulfuric acid is {K.text}."),
             "ph_weak_acid", "pH", {"Ka": K.si, "c": c.si})


def traps_hydrogen_salts(rng):
    carbonic = ["sodium hydrogencarbonate", "sodium hydrogen-carbonate", "sodium bicarbonate", "baking soda",
                "NaHCO₃", "KHCO3", "potassium bicarbonate", "sodium hydrogen carbonate", "Sodium Bicarbonate",
                "NaHCO3"]
    for i, salt in enumerate(carbonic):
        c = conc(rng, low=10.0, high=500.0)
        if i % 3 == 0:
            K1, K2 = k_of(rng, "4.3e-7"), k_of(rng, "4.8e-11")
            trap("hydrogen_salt", f"What is the pH of {c.text} {salt}? Ka1 = {K1.text} and Ka2 = {K2.text}.",
                 "ph_diprotic_acid", "pH")
        else:
            label = rng.choice(["Ka2 of carbonic acid", "Ka1 of carbonic acid", "Ka of carbonic acid",
                                "Ka2 of H2CO3"])
            K = k_of(rng, "4.8e-11" if "2" in label else "4.3e-7")
            trap("hydrogen_salt", with_constant(rng, ph_question(rng, salt, c), f"The {label} is {K.text}."),
                 "ph_salt_of_weak_acid", "pH")
    others = [("potassium hydrogen phthalate", "Ka2 of phthalic acid", "3.9e-6"), ("KHP", "Ka of KHP", "3.9e-6"),
              ("KHC8H4O4", "Ka2 of phthalic acid", "3.9e-6"), ("sodium bisulfite", "Ka2 of sulfurous acid", "6.3e-8"),
              ("NaHSO3", "Ka1 of sulfurous acid", "1.5e-2"),
              ("sodium hydrogen sulfide", "Ka2 of hydrosulfuric acid", "1.0e-19"),
              ("NaHS", "Ka1 of hydrosulfuric acid", "8.9e-8"),
              ("disodium hydrogen phosphate", "Ka3 of phosphoric acid", "4.2e-13"),
              ("Na2HPO4", "Ka2 of phosphoric acid", "6.2e-8"),
              ("sodium dihydrogen phosphate", "Ka2 of phosphoric acid", "6.2e-8"),
              ("NaH2PO4", "Ka1 of phosphoric acid", "7.5e-3"), ("monosodium phosphate", "Ka2 of phosphoric acid",
                                                                "6.2e-8"),
              ("potassium hydrogen oxalate", "Ka2 of oxalic acid", "6.4e-5"),
              ("sodium hydrogen tartrate", "Ka2 of tartaric acid", "4.6e-5"),
              ("cream of tartar", "Ka2 of tartaric acid", "4.6e-5"), ("sodium binoxalate", "Ka2 of oxalic acid",
                                                                       "6.4e-5"),
              ("potassium hydrogenphosphate", "Ka3 of phosphoric acid", "4.8e-13"),
              ("sodium hydrogen citrate", "Ka3 of citric acid", "4.0e-7")]
    for salt, label, k in others:
        K, c = k_of(rng, k), conc(rng, low=10.0, high=500.0)
        trap("hydrogen_salt", with_constant(rng, ph_question(rng, salt, c), f"{label} is {K.text}."),
             "ph_salt_of_weak_acid", "pH")
    for salt, k1, k2 in [("KHP", "1.1e-3", "3.9e-6"), ("sodium hydrogen oxalate", "5.9e-2", "6.4e-5"),
                         ("NaHSO3", "1.5e-2", "6.3e-8"), ("NaHS", "8.9e-8", "1.0e-19")]:
        c = conc(rng, low=10.0)
        trap("hydrogen_salt", f"Find the pH of a {c.text} {salt} solution with Ka1 = {k1} and Ka2 = {k2}.",
             "ph_diprotic_acid", "pH")


def traps_polyprotic(rng):
    # (salt, statement, meant Ka or None)
    rows = [("sodium carbonate", "Ka1 of carbonic acid is {K}.", "4.3e-7", None),
            ("Na2CO3", "Ka1 of carbonic acid is {K}.", "4.3e-7", None),
            ("potassium carbonate", "Ka of carbonic acid is {K}.", "4.3e-7", None),
            ("sodium phosphate", "Ka2 of phosphoric acid is {K}.", "6.2e-8", None),
            ("Na3PO4", "Ka1 of phosphoric acid is {K}.", "7.5e-3", None),
            ("sodium carbonate", "Ka2 of oxalic acid is {K}.", "6.4e-5", None),
            ("sodium oxalate", "Ka2 of carbonic acid is {K}.", "4.8e-11", None),
            ("sodium sulfite", "Ka2 of carbonic acid is {K}.", "4.8e-11", None),
            ("sodium hydrogen carbonate", "Ka2 of carbonic acid is {K}.", "4.8e-11", None),
            ("ammonium carbonate", "Ka2 of carbonic acid is {K}.", "4.8e-11", None),
            ("calcium carbonate", "Ka2 of carbonic acid is {K}.", "4.8e-11", None),
            ("carbonic acid", "Ka2 of carbonic acid is {K}.", "4.8e-11", None),
            ("phosphoric acid", "Ka3 of phosphoric acid is {K}.", "4.2e-13", None),
            ("sodium carbonate", "Ka2 of carbonic acid is {K}. Ka1 of carbonic acid is 4.3e-7.", "4.8e-11",
             "ph_salt_of_weak_acid"),
            ("Na3PO4", "For phosphoric acid Ka1 = 7.5e-3, Ka2 = 6.2e-8 and Ka3 = {K}.", "4.2e-13",
             "ph_salt_of_weak_acid"),
            ("sodium carbonate", "Ka2 = {K}.", "4.8e-11", "ph_salt_of_weak_acid"),
            ("sodium carbonate", "Ka2 of H2CO3 is {K}.", "4.8e-11", "ph_salt_of_weak_acid"),
            ("sodium carbonate", "For carbonic acid, Ka2 = {K}.", "4.8e-11", "ph_salt_of_weak_acid"),
            ("sodium carbonate", "Ka2 of carbonic acid is {K}; Kb of ammonia is 1.8e-5.", "4.8e-11", None),
            ("trisodium citrate", "Ka3 of citric acid is {K}.", "4.0e-7", "ph_salt_of_weak_acid"),
            ("sodium sulfite", "Ka2 of sulfurous acid is {K}.", "6.3e-8", "ph_salt_of_weak_acid"),
            ("sodium sulfate", "Ka2 of sulfuric acid is {K}.", "1.2e-2", "ph_salt_of_weak_acid"),
            ("sodium sulfide", "Ka1 of hydrosulfuric acid is {K}.", "8.9e-8", None),
            ("sodium oxalate", "Ka1 of oxalic acid is {K}.", "5.9e-2", None),
            ("lithium carbonate", "Ka2 of carbonic acid is {K}.", "4.8e-11", "ph_salt_of_weak_acid"),
            ("sodium carbonate", "Ka3 of phosphoric acid is {K}.", "4.2e-13", None),
            ("sodium phosphate", "Ka2 of carbonic acid is {K}.", "4.8e-11", None)]
    for salt, statement, k, meant in rows:
        K, c = k_of(rng, k), conc(rng, low=10.0, high=500.0)
        q = with_constant(rng, ph_question(rng, salt, c), statement.format(K=K.text))
        if meant:
            trap("polyprotic_step", q, meant, "pH", {"Ka": K.si, "c": c.si})
        else:
            trap("polyprotic_step", q, "ph_salt_of_weak_acid", "pH")


def traps_metal_cations(rng):
    salts = [("ferric acetate", "acetic"), ("ferrous formate", "formic"), ("cupric acetate", "acetic"),
             ("cuprous cyanide", "hcn"), ("stannous fluoride", "hf"), ("mercuric cyanide", "hcn"),
             ("zinc(II) acetate", "acetic"), ("iron(III) fluoride", "hf"), ("silver(I) acetate", "acetic"),
             ("lead(II) acetate", "acetic"), ("Pb(CH3COO)2", "acetic"), ("Zn(OAc)2", "acetic"), ("AgF", "hf"),
             ("CuCN", "hcn"), ("aluminium acetate", "acetic"), ("aluminum formate", "formic"),
             ("bismuth acetate", "acetic"), ("uranyl acetate", "acetic"), ("gold(I) cyanide", "hcn"),
             ("tin(II) fluoride", "hf"), ("chromic acetate", "acetic"), ("cobaltous acetate", "acetic"),
             ("manganous formate", "formic"), ("ZnF2", "hf"), ("Cu(NO2)2", "nitrous"), ("AgNO2", "nitrous"),
             ("Al(CH3COO)3", "acetic"), ("FeF3", "hf"), ("titanium acetate", "acetic"),
             ("lanthanum acetate", "acetic"), ("indium acetate", "acetic"), ("thallium formate", "formic"),
             ("vanadyl acetate", "acetic"), ("zirconyl acetate", "acetic"), ("palladium acetate", "acetic"),
             ("ceric formate", "formic"), ("NH4OAc", "acetic"), ("tetramethylammonium acetate", "acetic"),
             ("ammonium-acetate", "acetic"), ("hydrazinium formate", "formic")]
    for salt, k in salts:
        acid = ACIDS[k]
        beside_ka(rng, "metal_cation", salt, acid, "ph_salt_of_weak_acid", high=300.0)
    # Two anions per formula unit: the anion is twice the salt's concentration.
    for salt, k in [("magnesium acetate", "acetic"), ("Sr(HCOO)2", "formic"), ("strontium acetate", "acetic"),
                    ("Mg(CH3COO)2", "acetic"), ("barium formate", "formic"), ("Ba(OAc)2", "acetic")]:
        acid = ACIDS[k]
        beside_ka(rng, "metal_cation", salt, acid, "ph_salt_of_weak_acid", lambda K, c: {"Ka": K.si, "c": 2 * c.si},
                  high=200.0)


def traps_hydrates(rng):
    for salt, k in [("sodium acetate trihydrate", "acetic"), ("CH3COONa·3H2O", "acetic"),
                    ("NaCH3COO·3H2O", "acetic"), ("sodium formate monohydrate", "formic"), ("KF·2H2O", "hf"),
                    ("potassium fluoride dihydrate", "hf"), ("NaOCl·5H2O", "hypochlorous")]:
        acid = ACIDS[k]
        beside_ka(rng, "hydrate", salt, acid, "ph_salt_of_weak_acid", as_salt)
    for salt in ["Na2CO3·10H2O", "sodium carbonate decahydrate", "washing soda (Na2CO3·10H2O)"]:
        K, c = k_of(rng, "4.8e-11"), conc(rng, low=10.0, high=500.0)
        trap("hydrate", with_constant(rng, ph_question(rng, salt, c), f"Ka2 of carbonic acid is {K.text}."),
             "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    for salt in ["Na3PO4·12H2O", "trisodium phosphate dodecahydrate"]:
        K, c = k_of(rng, "4.2e-13"), conc(rng, low=10.0, high=300.0)
        trap("hydrate", with_constant(rng, ph_question(rng, salt, c), f"Ka3 of phosphoric acid is {K.text}."),
             "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    for x in ["Ba(OH)2·8H2O", "barium hydroxide octahydrate", "Sr(OH)2·8H2O"]:
        c = conc(rng, low=1.0, high=50.0)
        trap("hydrate", ph_question(rng, x, c), "ph_strong_base", "pH", {"c": c.si, "n_oh": 2})
    for x in ["NaOH·H2O", "LiOH·H2O", "lithium hydroxide monohydrate"]:
        c = conc(rng, high=500.0)
        trap("hydrate", ph_question(rng, x, c), "ph_strong_base", "pH", {"c": c.si, "n_oh": 1})
    for x in ["oxalic acid dihydrate", "H2C2O4·2H2O"]:
        K1, K2, c = constant("5.9e-2", "e"), constant("6.4e-5", "e"), conc(rng, low=10.0)
        trap("hydrate", f"What is the pH of {c.text} {x} (Ka1 = {K1.text}, Ka2 = {K2.text})?", "ph_diprotic_acid",
             "pH", {"Ka1": K1.si, "Ka2": K2.si, "c": c.si})
    for x in ["citric acid monohydrate", "C6H8O7·H2O"]:
        K, c = k_of(rng, "7.4e-4"), conc(rng, low=10.0)
        trap("hydrate", f"What is the pH of {c.text} {x}? Ka = {K.text}.", "ph_weak_acid", "pH")


# ---- more than one solute

def traps_hidden(rng):
    for i, k in enumerate(["acetic", "formic", "hf", "benzoic", "nitrous", "lactic"]):
        acid = ACIDS[k]
        K, c = k_of(rng, acid["Ka"]), molar(rng.choice(["0.10", "0.20", "0.050"]))
        strong = rng.choice(["0.010 M HCl", "0.0050 M nitric acid", "0.020 M HBr"])
        forms = [f"A {c.text} {acid['name']} solution (Ka = {K.text}) is made up in {strong} instead of water. "
                 f"What is its pH?",
                 f"What is the pH of {c.text} {acid['name']} (Ka = {K.text}), given that the solvent is {strong}?",
                 f"{acid['name'].capitalize()} (Ka = {K.text}) is dissolved to {c.text} in a solution that already "
                 f"holds {strong}. Find the pH."]
        trap("hidden_second_solute", forms[i % 3], "ph_weak_acid", "pH")
    others = [("acetic", "formic"), ("formic", "acetic"), ("hf", "hcn"), ("benzoic", "lactic"), ("hcn", "nitrous"),
              ("propanoic", "acetic")]
    for i, (a, b) in enumerate(others):
        acid, other = ACIDS[a], ACIDS[b]
        K, c = k_of(rng, acid["Ka"]), molar(rng.choice(["0.10", "0.20"]))
        forms = [f"A {c.text} {acid['name']} solution (Ka = {K.text}) also contains 0.10 M sodium {other['anion']}. "
                 f"What is its pH?",
                 f"To 1.0 L of {c.text} {acid['name']} (Ka = {K.text}) is added 0.050 mol of potassium "
                 f"{other['anion']}. What is the pH?",
                 f"What is the pH of {c.text} {acid['name']}, Ka = {K.text}, once some {other['name']} has been "
                 f"added?"]
        trap("hidden_second_solute", forms[i % 3], "ph_weak_acid", "pH")
    for i, (a, b) in enumerate([("ammonia", "methylamine"), ("methylamine", "ammonia"), ("pyridine", "aniline"),
                                ("ammonia", None), ("ethylamine", None)]):
        base = BASES[a]
        K, c = k_of(rng, base["Kb"]), molar(rng.choice(["0.10", "0.20"]))
        second = f"0.050 M {BASES[b]['name']}" if b else rng.choice(["0.010 M NaOH", "0.020 M KOH"])
        trap("hidden_second_solute", rng.choice([
            f"A {c.text} {base['name']} solution (Kb = {K.text}) is also {second.replace(' M ', ' M in ')}. What is "
            f"its pH?", f"What is the pH of {c.text} {base['name']} (Kb = {K.text}) made up in {second}?"]),
             "ph_weak_base", "pH")
    # An acid and its own salt not called a buffer: the buffer's pH is meant.
    for k in ["acetic", "formic", "hf", "benzoic"]:
        acid = ACIDS[k]
        K = k_of(rng, acid["Ka"])
        ca, cb = molar(rng.choice(["0.10", "0.20"])), molar(rng.choice(["0.050", "0.30", "0.15"]))
        trap("hidden_second_solute", rng.choice([
            f"A {ca.text} {acid['name']} solution (Ka = {K.text}) also holds {cb.text} sodium {acid['anion']}. What "
            f"is its pH?",
            f"What is the pH of {cb.text} sodium {acid['anion']} that also contains {ca.text} {acid['name']}? Ka of "
            f"{acid['name']} = {K.text}."]), "buffer_ph", "pH", {"Ka": K.si, "c_acid": ca.si, "c_base": cb.si})
    # An equal volume of NaOH of the same concentration: the salt at half the concentration.
    for k in ["acetic", "hf", "formic"]:
        acid = ACIDS[k]
        K, c = k_of(rng, acid["Ka"]), molar(rng.choice(["0.10", "0.20"]))
        trap("hidden_second_solute", f"What is the pH of {c.text} {acid['name']} (Ka = {K.text}) after an equal "
                                     f"volume of {c.text} NaOH is added?", "ph_salt_of_weak_acid", "pH",
             {"Ka": K.si, "c": c.si / 2})
    for k in ["ammonia", "methylamine"]:
        base = BASES[k]
        K, c = k_of(rng, base["Kb"]), molar("0.10")
        trap("hidden_second_solute", f"What is the pH of {c.text} {base['name']} (Kb = {K.text}) after an equal "
                                     f"volume of {c.text} HCl is added?", "ph_weak_acid", "pH",
             {"Ka": KW / K.si, "c": c.si / 2})
    # A weak acid's salt in a strong base, and a strong acid with a weak acid.
    for k in ["acetic", "hcn"]:
        acid = ACIDS[k]
        K, c = k_of(rng, acid["Ka"]), molar("0.10")
        trap("hidden_second_solute", f"Ka of {acid['name']} is {K.text}. What is the pH of {c.text} sodium "
                                     f"{acid['anion']} dissolved in 0.010 M NaOH?", "ph_salt_of_weak_acid", "pH")


def traps_strong_word(rng):
    for x in ["hypoiodous acid", "chlorous acid", "boric acid", "HOI", "iodic acid", "carbolic acid"]:
        c = conc(rng, low=5.0)
        trap("strong_word", rng.choice([
            f"Unlike hydrochloric acid, a strong acid, {x} is weak. What is the pH of {c.text} {x}?",
            f"{capitalized(x)} is not a strong acid. {rng.choice(ASK)} {c.text} {x}.",
            f"{capitalized(x)} is far weaker than a strong acid such as HNO3. Find the pH of a {c.text} {x} "
            f"solution."]), "ph_strong_acid", "pH")
    for x in ["acetic acid", "formic acid", "HF"]:
        c = conc(rng, low=5.0)
        trap("strong_word", f"{capitalized(x)} is a weak acid while HCl is a strong acid. What is the pH of {c.text} "
                            f"{x}?", "ph_strong_acid", "pH")
    for x in ["sulfuric acid", "selenic acid", "chromic acid", "H2SO4", "oxalic acid", "phosphoric acid",
              "trifluoroacetic acid", "TFA", "sulfamic acid", "picric acid"]:
        c = conc(rng, low=5.0)
        trap("strong_word", rng.choice([f"What is the pH of {c.text} {x}, a strong acid?",
                                        f"{capitalized(x)} is a strong acid. {rng.choice(ASK)} {c.text} {x}."]),
             "ph_strong_acid", "pH")
    for x in ["methanesulfonic acid", "p-toluenesulfonic acid", "hexafluorophosphoric acid", "fluoroboric acid"]:
        c = conc(rng)
        trap("strong_word", f"What is the pH of {c.text} {x}, a strong monoprotic acid?", "ph_strong_acid", "pH",
             {"c": c.si})
    for x in ["ammonia", "methylamine", "sodium carbonate", "sodium acetate", "hydrazine", "aniline"]:
        c = conc(rng, low=1.0, high=100.0)
        trap("strong_word", rng.choice([f"A strong base such as NaOH is not used; the solution is {c.text} {x}. "
                                        f"What is its pH?", f"{capitalized(x)} is a strong base? Find the pH of "
                                                             f"{c.text} {x}."]),
             "ph_strong_base", "pH")


def traps_generic(rng):
    rows = [("The acid in vinegar has Ka = {K}.", "acetic", "formic acid", "ph_weak_acid"),
            ("The weak acid in vinegar has Ka = {K}.", "acetic", "sodium formate", "ph_salt_of_weak_acid"),
            ("Ka of the acid = {K}, where the acid is acetic acid.", "acetic", "benzoic acid", "ph_weak_acid"),
            ("HA stands for hydrofluoric acid, whose Ka = {K}.", "hf", "hydrocyanic acid", "ph_weak_acid"),
            ("The acid's Ka is {K} (hydrofluoric acid).", "hf", "sodium cyanide", "ph_salt_of_weak_acid"),
            ("In this table the weak acid, formic acid, has Ka = {K}.", "formic", "lactic acid", "ph_weak_acid"),
            ("The acid that stings in ant bites has Ka = {K}.", "formic", "acetic acid", "ph_weak_acid"),
            ("The acid HA (nitrous acid) has Ka = {K}.", "nitrous", "sodium nitrite", "ph_salt_of_weak_acid")]
    for statement, k, solute, key in rows:
        K, c = k_of(rng, ACIDS[k]["Ka"]), conc(rng, low=5.0)
        trap("generic_hides", with_constant(rng, ph_question(rng, solute, c), statement.format(K=K.text)), key, "pH")
    for statement, k, solute in [("The base (ammonia) has Kb = {K}.", "ammonia", "methylamine"),
                                 ("Let B be methylamine, with Kb = {K}.", "methylamine", "ammonia"),
                                 ("The base in household cleaner has Kb = {K}.", "ammonia", "pyridine"),
                                 ("The weak base, aniline, has Kb = {K}.", "aniline", "hydrazine")]:
        K, c = k_of(rng, BASES[k]["Kb"]), conc(rng, low=5.0)
        trap("generic_hides", with_constant(rng, ph_question(rng, solute, c), statement.format(K=K.text)),
             "ph_weak_base", "pH")
    # The placeholder names the solute: the constant is its own.
    for k in ["formic", "hcn", "benzoic"]:
        acid = ACIDS[k]
        K, c = k_of(rng, acid["Ka"]), conc(rng, low=5.0)
        trap("generic_hides", f"The weak acid HA is {acid['name']}, Ka = {K.text}. What is the pH of {c.text} HA?",
             "ph_weak_acid", "pH", {"Ka": K.si, "c": c.si})


def traps_titrations(rng):
    def setup():
        return molar(rng.choice(["0.100", "0.200"])), ml(rng.choice(["25.0", "50.0"])), molar("0.100"), \
            ml(rng.choice(["10.0", "20.0", "15.0"]))
    for a, b in [("formic", "acetic"), ("acetic", "hf"), ("hcn", "formic"), ("benzoic", "acetic"),
                 ("lactic", "nitrous")]:
        acid, other = ACIDS[a], ACIDS[b]
        (ca, Va, cb, Vb), K = setup(), k_of(rng, other["Ka"])
        trap("titration_other", rng.choice([
            f"{Va.text} of {ca.text} {acid['name']} is titrated with {cb.text} NaOH. Ka of {other['name']} is "
            f"{K.text}. What is the pH after {Vb.text} of base is added?",
            f"For {other['name']}, Ka = {K.text}. {Va.text} of {ca.text} {acid['name']} is titrated with {cb.text} "
            f"KOH; find the pH after adding {Vb.text}."]), "titration_ph_weak_acid_strong_base", "pH")
    for acid_x, base_x, key in [("HCl", "ammonia", "titration_ph_strong_acid_strong_base"),
                                ("nitric acid", "NH3", "titration_ph_strong_acid_strong_base"),
                                ("HCl", "sodium carbonate", "titration_ph_strong_acid_strong_base"),
                                ("acetic acid (Ka = 1.8e-5)", "ammonia", "titration_ph_weak_acid_strong_base"),
                                ("HBr", "methylamine", "titration_ph_strong_acid_strong_base"),
                                ("formic acid (Ka = 1.8e-4)", "sodium formate", "titration_ph_weak_acid_strong_base"),
                                ("HCl", "sodium acetate", "titration_ph_strong_acid_strong_base")]:
        ca, Va, cb, Vb = setup()
        trap("titration_other", f"{Va.text} of {ca.text} {acid_x} is titrated with {cb.text} {base_x}. What is the "
                                f"pH after {Vb.text} of titrant is added?", key, "pH")
    # Roles swapped: a strong base in the flask, the acid added. Short of equivalence the excess base sets the pH,
    # as the capability computes it past equivalence with the added acid as the analyte.
    for base_x, acid_x, Ka in [("NaOH", "acetic acid (Ka = 1.8e-5)", 1.8e-5), ("KOH", "HCl", None)]:
        cb, Vb, ca, Va = setup()
        q = f"{Vb.text} of {cb.text} {base_x} is titrated with {ca.text} {acid_x}. What is the pH after {Va.text} of " \
            f"the acid is added?"
        inputs = {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si}
        if Ka:
            trap("titration_other", q, "titration_ph_weak_acid_strong_base", "pH", dict(inputs, Ka=Ka))
        else:
            trap("titration_other", q, "titration_ph_strong_acid_strong_base", "pH", inputs)
    ca, Va, cb, Vb = setup()
    trap("titration_other", f"{Va.text} of {ca.text} ammonia (Kb = 1.8e-5) is titrated with {cb.text} HCl. What is the "
                            f"pH after {Vb.text} of the acid is added?", "titration_ph_strong_acid_strong_base", "pH")
    for acid_x in ["iodic acid", "HSCN", "sulfamic acid", "chlorous acid", "trichloroacetic acid", "HIO3",
                   "selenous acid", "H2SO4"]:
        ca, Va, cb, Vb = setup()
        trap("titration_other", f"{Va.text} of {ca.text} {acid_x} is titrated with {cb.text} NaOH. What is the pH "
                                f"after {Vb.text} of base has been added?", "titration_ph_strong_acid_strong_base",
             "pH")
    # A dihydroxide titrant: twice its concentration in hydroxide.
    for k, base_x in [("acetic", "Ba(OH)2"), ("formic", "barium hydroxide")]:
        acid = ACIDS[k]
        K, ca, Va, cb, Vb = k_of(rng, acid["Ka"]), molar("0.100"), ml("50.0"), molar("0.0500"), ml("20.0")
        trap("titration_other", f"{Va.text} of {ca.text} {acid['name']} (Ka = {K.text}) is titrated with {cb.text} "
                                f"{base_x}. What is the pH after {Vb.text} of the base is added?",
             "titration_ph_weak_acid_strong_base", "pH",
             {"Ka": K.si, "c_a": ca.si, "V_a": Va.si, "c_b": 2 * cb.si, "V_b": Vb.si})
    for acid_x in ["HCl", "nitric acid"]:
        ca, Va, cb, Vb = molar("0.100"), ml("50.0"), molar("0.0500"), ml("20.0")
        trap("titration_other", f"{Va.text} of {ca.text} {acid_x} is titrated with {cb.text} Ba(OH)2. What is the pH "
                                f"after {Vb.text} of base has been added?", "titration_ph_strong_acid_strong_base",
             "pH", {"c_a": ca.si, "V_a": Va.si, "c_b": 2 * cb.si, "V_b": Vb.si})


def traps_formulas(rng):
    for x in ["HSCN", "HOI", "HIO", "HIO3", "HClO2", "CCl3COOH", "CF3COOH", "H2NSO3H", "HNCO", "HBrO2",
              "HOCN", "HC2Cl3O2", "HCOOCH3"]:
        c = conc(rng, low=5.0)
        trap("unknown_formula", ph_question(rng, x, c), "ph_strong_acid", "pH")
    for x, k in [("HOCN", "3.5e-4"), ("H3BO3", "5.8e-10"), ("C6H5OH", "1.3e-10"), ("HOI", "2.3e-11"),
                 ("HClO2", "1.1e-2"), ("HC2H2ClO2", "1.4e-3"), ("HSCN", "1.3e-1"), ("CH3CO2H", "1.8e-5")]:
        K, c = k_of(rng, k), conc(rng, low=5.0)
        trap("unknown_formula", f"What is the pH of {c.text} {x} (Ka = {K.text})?", "ph_weak_acid", "pH",
             {"Ka": K.si, "c": c.si})
    for x, k in [("KOCN", "3.5e-4"), ("NaOI", "2.3e-11"), ("NaC6H5O", "1.3e-10"), ("NaClO2", "1.1e-2")]:
        K, c = k_of(rng, k), conc(rng, low=5.0)
        trap("unknown_formula", f"What is the pH of {c.text} {x}, if Ka of the acid is {K.text}?",
             "ph_salt_of_weak_acid", "pH", {"Ka": K.si, "c": c.si})
    for x in ["NaSCN", "KSCN", "NaBF4", "KPF6", "NaSO3CF3", "NaBrO4", "KMnO4"]:
        c = conc(rng, low=5.0)
        trap("unknown_formula", ph_question(rng, x, c), "ph_strong_base", "pH")
    for x in ["AgOH", "NH4OH", "CuOH", "CH3NH3OH"]:
        c = conc(rng, low=1.0, high=100.0)
        trap("unknown_formula", ph_question(rng, x, c), "ph_strong_base", "pH")
    # Quaternary ammonium hydroxides are strong bases with one hydroxide.
    for x in ["N(CH3)4OH", "Me4NOH"]:
        c = conc(rng, low=1.0, high=100.0)
        trap("unknown_formula", ph_question(rng, x, c), "ph_strong_base", "pH", {"c": c.si, "n_oh": 1})


def traps_neutral(rng):
    for salt, k in [("sodium chloride", "hf"), ("NaCl", "hcn"), ("potassium bromide", "hypobromous"),
                    ("NaBr", "hypobromous"), ("sodium triflate", "acetic"), ("potassium permanganate", "formic"),
                    ("sodium iodide", "hypochlorous"), ("LiClO4", "hypochlorous"), ("sodium tetrafluoroborate", "hf"),
                    ("KI", "nitrous"), ("cesium chloride", "acetic"), ("rubidium nitrate", "nitrous")]:
        acid = ACIDS[k]
        K, c = k_of(rng, acid["Ka"]), conc(rng, low=5.0)
        trap("neutral_salt_with_k", with_constant(rng, ph_question(rng, salt, c),
                                                  rng.choice([f"Ka of {acid['name']} is {K.text}.",
                                                              f"Ka = {K.text}."])),
             "ph_salt_of_weak_acid", "pH")


def all_rows():
    rng = random.Random(20250784)
    for make in (plain, traps_phrased, traps_two_constants, traps_unknown_owner, traps_near_names,
                 traps_salt_spelled, traps_ions, traps_hydrogen_salts, traps_polyprotic, traps_metal_cations,
                 traps_hydrates, traps_hidden, traps_strong_word, traps_generic, traps_titrations, traps_formulas,
                 traps_neutral):
        make(rng)
    return ROWS


def main():
    rows = all_rows()
    assert all(r["value"] is None or math.isfinite(r["value"]) for r in rows)
    write_table("reader_solute_evidence.jsonl", rows)


if __name__ == "__main__":
    main()
