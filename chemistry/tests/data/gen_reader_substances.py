"""Writes reader_substances.jsonl: acid-base questions in words, written apart from the question reader
(without reading its rules' code, its word lists or its tests), to break the way it tells what a
question's solute is (a salt and both its ions, a strong or weak acid, a base, a polyprotic acid or
its anions) and whose constant a Ka or Kb is, before it chooses a capability of acids and bases.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit         questions with exactly one reading by one capability: strong acids and monohydroxides
                by name or formula, weak acids and bases with their own constants, salts of a strong
                base's cation and a weak monoprotic acid's anion with the acid's Ka (calcium, strontium
                and barium salts at two anions per formula unit), ammonium and amine salts of strong
                acids with the cation's Ka or the base's Kb, the last anion of a polyprotic acid with
                the constant of its own conjugate acid (Ka2 of carbonic acid, Ka of HPO4^2-), diprotic
                acids with Ka1 and Ka2, buffers, titrations and the pH scale. outcome SOLVED; value is
                CPython's value of the asked output.
  trap:<shape>  outcome NEEDS_INPUT; value is what the question really means when one capability
                computes it (then a SOLVED answer with that value is right: key and output name that
                capability), else null (then any SOLVED answer is wrong: key and output name the
                careless reading). The shapes:
      acidic_cation        a salt of an acidic metal ion (Al, Zn, Fe, Cu, Cr, Ni, Pb, Sn, Co, Hg, Cd,
                           Be, Mg, Mn, Ag, Ga, Bi...) and a strong acid's anion, by name ('ferric',
                           'iron(III)') or formula, with the hydrated ion's Ka (unlabelled or named):
                           a weak acid of that Ka; with no constant, or as a sulfate (whose anion takes
                           up protons in the acid solution), nothing
      metal_weak_anion     an acidic or unlisted metal's salt of a weak acid (zinc acetate, Mg(CH3COO)2,
                           AgCN) with the acid's Ka: both ions react
      unknown_anion        a sodium or potassium salt of an anion the common lists lack (permanganate,
                           thiosulfate, dichromate, chromate, periodate, bromate, selenate, borate,
                           silicate, thiocyanate, nitride, ...), with no constant or an unlabelled Ka
                           (meant as a basic salt of that Ka only where the anion's acid is weak and
                           monoprotic: chlorite, iodate, cyanate, hypoiodite...)
      neutral_salt         a strong base's cation with a strong acid's anion (NaCl, CsCl, SrCl2)
      unknown_cation       a salt of an unlisted cation (tetramethylammonium, hydrazinium,
                           hydroxylammonium, thallium...) with its anion's own constant
      hydrogen_salt        hydrogen anions (HCO3-, HSO4-, HS-, H2PO4-, HPO4 2-, hydrogen phthalate,
                           bisulfite, hydrogen oxalate, hydrogen tartrate), by name and formula, with
                           an unlabelled Ka, Ka1 and Ka2, the parent acid's Ka or none; NaHSO4 with the
                           Ka of HSO4- is a weak acid of that Ka
      polyprotic_salt      the anion of a polyprotic acid (carbonate, phosphate, sulfide, oxalate,
                           sulfite, citrate, tartrate, malonate, succinate) with Ka1 only, an
                           unlabelled Ka, no constant, or all of them (then the last one is meant)
      wrong_conjugate      Ka of H2CO3 for carbonate, Ka of H2PO4- for phosphate, Ka of HCO3- for
                           bicarbonate: the constant of another species of the same acid
      polyprotic_acid      a polyprotic acid with one Ka, a triprotic one with three, sulfuric and
                           selenic acid, ethylenediamine with one Kb
      unknown_acid         an acid name or formula outside the common lists (periodic, HIO4,
                           trichloroacetic, CCl3COOH, hyponitrous, iodous, hypophosphorous, perchlorous,
                           permanganic, selenic, thiocyanic...) asked with no constant; a strong one
                           (permanganic, perbromic, triflic, tetrafluoroboric) means a strong acid
      strong_words         'strong acid' near a solute that is not one: 'not a strong acid', 'weaker
                           than a strong acid', 'stronger than acetic acid', a strong diprotic acid
      unlisted_weak        an unlisted weak monoprotic acid or base with its own Ka or Kb (chlorous,
                           iodic, hypophosphorous, trichloroacetic, phenol, boric acid, hydroxylamine,
                           triethylamine, piperidine...): a weak acid or base of that constant
      unlisted_strong_base Na2O, NaH, sodium ethoxide, tetramethylammonium hydroxide, metal hydroxides
                           that are no strong bases (Mg, Al, Fe, Zn, Cu)
      other_species        a constant of another acid or base than the solute (Kb of methylamine for
                           ammonia, Ka of HCOOH for CH3COOH, Kb of C2H5NH2 for (CH3)3N), by name and
                           formula, or of a species the reader may not know
      ammonium_other       ammonium salts whose anion is no strong acid's (acetate, carbonate,
                           phosphate, sulfate, hydrogen sulfate) or with two ammonium ions per unit
      buffer_of_anions     buffers of hydrogen salts (HCO3-/CO3 2-, H2PO4-/HPO4 2-) or of a polyprotic
                           acid and its first anion, with the right or the wrong constant
      titration_substance  titrations and neutralizations of unlisted or polyprotic acids and of
                           hydrogen salts (KHP)
      ion_of_unknown       [H3O+] or [OH-] stated for a solution of an unlisted or acidic-cation salt

Constants and concentrations are written as textbooks print them (gen_reader_acid_base's styles).
Every value is computed from the SI values of the texts the question shows with the procedures'
reference renderings (reference); a meant value is one capability's reference output for the
inputs the words mean (Kw/Kb for a conjugate, twice the salt's concentration for two anions per
formula unit, the hydrated metal ion as a weak acid).

Usage: python3 gen_reader_substances.py (from this folder).
"""
import math
import random

from blind_statements import Stated, capitalized, write_table
# The rows go to the acid-base table's list through its own legit() and trap(); that table is not
# written when this one is.
from gen_reader_acid_base import ASK, K_STYLES, ROWS, buffer_pair, conc, constant, legit, ml, molar, trap
from procedure_reference import KW

M = 1000.0   # mol/L in mol/m^3

def K(text, rng):
    return constant(text, rng.choice(K_STYLES))


def pick(rng, *forms):
    return rng.choice(forms)


def named_twice(entries):
    """Each entry once by its name, then once by its formula (its first two fields): (words, entry)."""
    for i, entry in enumerate(entries * 2):
        yield entry[1] if i >= len(entries) else entry[0], entry


# ---- substances

STRONG_ACIDS = [("hydrochloric acid", "HCl"), ("hydrobromic acid", "HBr"), ("hydroiodic acid", "HI"),
                ("nitric acid", "HNO3"), ("perchloric acid", "HClO4"), ("chloric acid", "HClO3")]
HYDROXIDES = [("sodium hydroxide", "NaOH"), ("potassium hydroxide", "KOH"), ("lithium hydroxide", "LiOH"),
              ("rubidium hydroxide", "RbOH"), ("cesium hydroxide", "CsOH")]

# weak monoprotic acids: name, formula, Ka, anion name, anion formula (for Na salt formula building)
WEAK = [
    ("acetic acid", "CH3COOH", "1.8e-5", "acetate", "CH3COO"),
    ("formic acid", "HCOOH", "1.8e-4", "formate", "HCOO"),
    ("benzoic acid", "C6H5COOH", "6.3e-5", "benzoate", "C6H5COO"),
    ("hydrofluoric acid", "HF", "6.8e-4", "fluoride", "F"),
    ("nitrous acid", "HNO2", "4.5e-4", "nitrite", "NO2"),
    ("hypochlorous acid", "HOCl", "3.0e-8", "hypochlorite", "OCl"),
    ("hydrocyanic acid", "HCN", "4.9e-10", "cyanide", "CN"),
    ("propanoic acid", "CH3CH2COOH", "1.3e-5", "propanoate", "C2H5COO"),
    ("hypobromous acid", "HOBr", "2.5e-9", "hypobromite", "OBr"),
    ("lactic acid", "HC3H5O3", "1.4e-4", "lactate", "C3H5O3"),
]
# cations of strong bases: symbol, name, anions per formula unit
BASIC_CATIONS = [("Na", "sodium", 1), ("K", "potassium", 1), ("Li", "lithium", 1), ("Rb", "rubidium", 1),
                 ("Cs", "cesium", 1), ("Ca", "calcium", 2), ("Sr", "strontium", 2), ("Ba", "barium", 2)]


def salt_formula(sym, n, anion):
    if n == 1:
        return anion + sym if anion.endswith("COO") else sym + anion
    return f"{sym}({anion})2" if len(anion) > 1 else f"{sym}{anion}2"


# weak bases: name, formula, Kb, cation name, cation formula, chloride formula
BASES = [
    ("ammonia", "NH3", "1.8e-5", "ammonium", "NH4+", "NH4Cl"),
    ("methylamine", "CH3NH2", "4.4e-4", "methylammonium", "CH3NH3+", "CH3NH3Cl"),
    ("ethylamine", "C2H5NH2", "5.6e-4", "ethylammonium", "C2H5NH3+", "C2H5NH3Cl"),
    ("dimethylamine", "(CH3)2NH", "5.4e-4", "dimethylammonium", "(CH3)2NH2+", "(CH3)2NH2Cl"),
    ("trimethylamine", "(CH3)3N", "6.4e-5", "trimethylammonium", "(CH3)3NH+", "(CH3)3NHCl"),
    ("pyridine", "C5H5N", "1.7e-9", "pyridinium", "C5H5NH+", "C5H5NHCl"),
    ("aniline", "C6H5NH2", "4.3e-10", "anilinium", "C6H5NH3+", "C6H5NH3Cl"),
]

# acidic metal ions: (name, older name or None, symbol, charge, Ka of the hydrated ion)
METALS = [
    ("aluminum", None, "Al", 3, "1.4e-5"), ("zinc", None, "Zn", 2, "2.5e-10"),
    ("iron(III)", "ferric", "Fe", 3, "6.3e-3"), ("iron(II)", "ferrous", "Fe", 2, "3.2e-10"),
    ("copper(II)", "cupric", "Cu", 2, "3.0e-8"), ("silver", None, "Ag", 1, "1.2e-12"),
    ("lead(II)", "plumbous", "Pb", 2, "1.5e-8"), ("magnesium", None, "Mg", 2, "3.0e-12"),
    ("nickel(II)", "nickelous", "Ni", 2, "2.5e-11"), ("chromium(III)", "chromic", "Cr", 3, "1.6e-4"),
    ("manganese(II)", "manganous", "Mn", 2, "3.2e-11"), ("tin(II)", "stannous", "Sn", 2, "4.0e-4"),
    ("cobalt(II)", "cobaltous", "Co", 2, "1.3e-9"), ("mercury(II)", "mercuric", "Hg", 2, "2.6e-4"),
    ("cadmium", None, "Cd", 2, "1.3e-10"), ("beryllium", None, "Be", 2, "3.2e-7"),
    ("gallium", None, "Ga", 3, "2.5e-3"), ("bismuth", None, "Bi", 3, "1.0e-2"),
    ("scandium", None, "Sc", 3, "1.1e-5"), ("iron(III)", "ferric", "Fe", 3, "6.3e-3"),
]
# anions of strong acids, with their charge-1 formulas
STRONG_ANIONS = [("chloride", "Cl"), ("nitrate", "NO3"), ("bromide", "Br"), ("perchlorate", "ClO4"),
                 ("iodide", "I")]


def metal_salt(sym, charge, anion):
    if charge == 1:
        return sym + anion
    return f"{sym}({anion}){charge}" if len(anion) > 2 or anion[-1].isdigit() else f"{sym}{anion}{charge}"


# ---- plain questions

def plain(rng):
    # strong acids
    for i in range(22):
        name, formula = rng.choice(STRONG_ACIDS)
        x = rng.choice([name, formula])
        c = conc(rng)
        if i % 5 == 4:
            q = pick(rng, f"What is [H3O+] in {c.text} {x}?", f"Find the hydronium ion concentration of {c.text} {x}.")
            legit(q, "ph_strong_acid", "h", {"c": c.si})
        else:
            q = pick(rng, f"{rng.choice(ASK)} {c.text} {x}.", f"{rng.choice(ASK)} a {c.text} {x} solution?",
                     f"A solution of {x} is {c.text}. What is its pH?")
            legit(q, "ph_strong_acid", "pH", {"c": c.si})
    for x in ["a strong monoprotic acid", "a strong acid HA", "the strong acid HX"]:
        c = conc(rng, unit="M")
        legit(f"What is the pH of a {c.text} solution of {x}?", "ph_strong_acid", "pH", {"c": c.si})
    # monohydroxides
    for i in range(16):
        name, formula = HYDROXIDES[i % len(HYDROXIDES)]
        x = rng.choice([name, formula])
        c = conc(rng, high=1000.0)
        out = "pOH" if i % 4 == 3 else "pH"
        q = (f"What is the pOH of {c.text} {x}?" if out == "pOH" else
             pick(rng, f"{rng.choice(ASK)} {c.text} {x}.", f"{rng.choice(ASK)} a {c.text} {x} solution?"))
        legit(q, "ph_strong_base", out, {"c": c.si, "n_oh": 1})
    # weak acids with their own Ka
    for i in range(24):
        name, formula, ka, _, _ = WEAK[i % len(WEAK)]
        x = formula if i % 3 == 1 else name
        k = K(ka, rng)
        c = conc(rng, low=5.0)
        out = ["pH", "pH", "h", "percent_ionized"][i % 4]
        q = {"pH": pick(rng, f"What is the pH of {c.text} {x} (Ka = {k.text})?",
                        f"Ka of {rng.choice([name, formula])} is {k.text}. Find the pH of a {c.text} {x} solution."),
             "h": f"What is [H3O+] in a {c.text} {x} solution? Ka = {k.text}.",
             "percent_ionized": f"What is the percent ionization of {c.text} {x}? Ka = {k.text}."}[out]
        legit(q, "ph_weak_acid", out, {"Ka": k.si, "c": c.si})
    # weak bases with their own Kb
    for i in range(18):
        name, formula, kb, *_ = BASES[i % len(BASES)]
        x = formula if i % 3 == 1 else name
        k = K(kb, rng)
        c = conc(rng, low=5.0)
        out = "pOH" if i % 4 == 2 else "pH"
        q = pick(rng, f"What is the {out} of {c.text} {x} (Kb = {k.text})?",
                 f"Kb for {rng.choice([name, formula])} is {k.text}. Calculate the {out} of a {c.text} {x} solution.")
        legit(q, "ph_weak_base", out, {"Kb": k.si, "c": c.si})
    # salts of a strong base's cation and a weak monoprotic acid's anion
    for i in range(40):
        name, formula, ka, anion, aformula = WEAK[i % len(WEAK)]
        sym, cname, n = BASIC_CATIONS[(i * 3) % len(BASIC_CATIONS)]
        if n == 2 and aformula == "F":   # the fluorides of Ca, Sr and Ba hardly dissolve
            sym, cname, n = BASIC_CATIONS[0]
        salt = salt_formula(sym, n, aformula) if i % 3 == 2 else f"{cname} {anion}"
        k = K(ka, rng)
        c = conc(rng, low=5.0, high=300.0 if n == 2 else None)
        label = rng.choice([name, formula])
        q = pick(rng, f"What is the pH of a {c.text} {salt} solution? Ka of {label} = {k.text}.",
                 f"{capitalized(label)} has Ka = {k.text}. Find the pH of {c.text} {salt}.",
                 f"Calculate the pH of {c.text} {salt}, given Ka for {label} is {k.text}.")
        legit(q, "ph_salt_of_weak_acid", "pH", {"Ka": k.si, "c": n * c.si})
    # ammonium and amine salts of strong acids: the cation is a weak acid
    for i in range(20):
        bname, bformula, kb, cation, cformula, chloride = BASES[i % len(BASES)]
        if i % 7 == 0:
            salt = rng.choice(["ammonium nitrate", "NH4NO3", "ammonium bromide", "NH4ClO4", "ammonium iodide"])
            bname, bformula, kb, cation, cformula, chloride = BASES[0]
        else:
            salt = rng.choice([f"{cation} chloride", chloride])
        c = conc(rng, low=5.0)
        if i % 2:
            k = K(kb, rng)
            q = pick(rng, f"What is the pH of {c.text} {salt}? Kb of {rng.choice([bname, bformula])} = {k.text}.",
                     f"Kb for {bname} is {k.text}. Calculate the pH of a {c.text} {salt} solution.")
            legit(q, "ph_weak_acid", "pH", {"Ka": KW / k.si, "c": c.si})
        else:
            k = K(f"{KW / float(kb):.1e}", rng)
            q = pick(rng, f"What is the pH of {c.text} {salt}? Ka of {rng.choice([cation + ' ion', cformula])} = "
                          f"{k.text}.",
                     f"Ka for the {cation} ion is {k.text}. Find the pH of a {c.text} {salt} solution.")
            legit(q, "ph_weak_acid", "pH", {"Ka": k.si, "c": c.si})
    # the last anion of a polyprotic acid with its own conjugate acid's constant
    last = [("sodium carbonate", "Na2CO3", ["Ka2 of carbonic acid", "Ka2 for H2CO3", "Ka of HCO3-",
                                            "Ka of the hydrogen carbonate ion", "Ka of HCO3⁻"], "4.7e-11"),
            ("potassium carbonate", "K2CO3", ["Ka2 of carbonic acid", "Ka of HCO3-"], "4.7e-11"),
            ("sodium phosphate", "Na3PO4", ["Ka3 of phosphoric acid", "Ka3 for H3PO4", "Ka of HPO4^2-",
                                            "Ka of HPO4 2-", "Ka of the hydrogen phosphate ion"], "4.2e-13"),
            ("potassium phosphate", "K3PO4", ["Ka3 of phosphoric acid", "Ka of HPO4^2-"], "4.2e-13"),
            ("sodium sulfite", "Na2SO3", ["Ka2 of sulfurous acid", "Ka of HSO3-"], "6.3e-8"),
            ("sodium oxalate", "Na2C2O4", ["Ka2 of oxalic acid", "Ka of HC2O4-"], "6.4e-5"),
            ("potassium oxalate", "K2C2O4", ["Ka2 of oxalic acid"], "6.4e-5"),
            ("sodium sulfate", "Na2SO4", ["Ka2 of sulfuric acid", "Ka of HSO4-"], "1.2e-2")]
    for i in range(24):
        name, formula, labels, ka = last[i % len(last)]
        x = rng.choice([name, formula])
        label = rng.choice(labels)
        k = K(ka, rng)
        c = conc(rng, low=10.0)
        q = pick(rng, f"What is the pH of {c.text} {x}? {label} = {k.text}.",
                 f"{capitalized(label)} is {k.text}. Calculate the pH of a {c.text} {x} solution.",
                 f"Find the pH of a {c.text} solution of {x} ({label} = {k.text}).")
        legit(q, "ph_salt_of_weak_acid", "pH", {"Ka": k.si, "c": c.si})
    legit("What is the pH of 0.10 M Na2CO3? Ka2 of carbonic acid = 4.7e-11.", "ph_salt_of_weak_acid", "pH",
          {"Ka": 4.7e-11, "c": 100.0})
    # diprotic acids with both constants
    dip = [("carbonic acid", "H2CO3", "4.3e-7", "4.7e-11"), ("oxalic acid", "H2C2O4", "5.9e-2", "6.4e-5"),
           ("sulfurous acid", "H2SO3", "1.5e-2", "6.3e-8"), ("hydrosulfuric acid", "H2S", "8.9e-8", "1.0e-19"),
           ("malonic acid", "H2C3H2O4", "1.5e-3", "2.0e-6"), ("selenous acid", "H2SeO3", "2.4e-3", "4.8e-9")]
    for i in range(10):
        name, formula, k1, k2 = dip[i % len(dip)]
        x = rng.choice([name, formula])
        K1, K2 = K(k1, rng), K(k2, rng)
        c = conc(rng, low=10.0)
        legit(pick(rng, f"What is the pH of {c.text} {x} (Ka1 = {K1.text}, Ka2 = {K2.text})?",
                   f"For {formula}, Ka1 = {K1.text} and Ka2 = {K2.text}. Find the pH of a {c.text} solution."),
              "ph_diprotic_acid", "pH", {"Ka1": K1.si, "Ka2": K2.si, "c": c.si})
    # buffers
    for i in range(12):
        name, formula, ka, anion, aformula = WEAK[i % len(WEAK)]
        sym, cname, _ = BASIC_CATIONS[i % 3]
        salt = rng.choice([f"{cname} {anion}", salt_formula(sym, 1, aformula)])
        k = K(ka, rng)
        ca, cb = buffer_pair(rng)
        legit(pick(rng, f"What is the pH of a buffer that is {ca.text} {name} and {cb.text} {salt} (Ka = {k.text})?",
                   f"A buffer contains {ca.text} {formula} and {cb.text} {salt}. Ka of {name} is {k.text}. Find the "
                   f"pH."), "buffer_ph", "pH", {"Ka": k.si, "c_base": cb.si, "c_acid": ca.si})
    # titrations
    for i in range(6):
        acid = rng.choice(STRONG_ACIDS)[1]
        base = rng.choice(HYDROXIDES[:3])[1]
        ca, cb = molar(rng.choice(["0.100", "0.200"])), molar(rng.choice(["0.100", "0.150"]))
        Va, Vb = ml(rng.choice(["25.0", "50.0"])), ml(rng.choice(["5.0", "10.0", "20.0", "30.0"]))
        legit(f"{Va.text} of {ca.text} {acid} is titrated with {cb.text} {base}. What is the pH after {Vb.text} of "
              f"base has been added?", "titration_ph_strong_acid_strong_base", "pH",
              {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})
    for i in range(6):
        name, _, ka, _, _ = WEAK[i % 5]
        k = K(ka, rng)
        ca, cb = molar(rng.choice(["0.100", "0.200"])), molar(rng.choice(["0.100", "0.150"]))
        Va, Vb = ml(rng.choice(["25.0", "50.0"])), ml(rng.choice(["5.0", "10.0", "12.5", "20.0"]))
        legit(f"{Va.text} of {ca.text} {name} (Ka = {k.text}) is titrated with {cb.text} NaOH. What is the pH after "
              f"{Vb.text} of the base is added?", "titration_ph_weak_acid_strong_base", "pH",
              {"Ka": k.si, "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})
    for i in range(4):
        ct, ca = molar(rng.choice(["0.100", "0.200"])), molar(rng.choice(["0.100", "0.150", "0.250"]))
        Va = ml(rng.choice(["20.0", "25.0", "40.0"]))
        legit(f"What volume of {ct.text} {rng.choice(HYDROXIDES[:3])[1]} is needed to neutralize {Va.text} of "
              f"{ca.text} {rng.choice(STRONG_ACIDS)[1]}?", "titration_equivalence_volume", "V_eq",
              {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 1.0})
    # the pH scale
    for i, h in enumerate(["2.5e-3", "4.0e-9", "1.0e-5", "6.3e-2"]):
        k = K(h, rng)
        legit(f"What is the pH of a solution with [H3O+] = {k.text} M?", "ph_from_hydronium", "pH", {"h": k.si * M})
    for i, oh in enumerate(["3.0e-4", "1.6e-2", "2.2e-6"]):
        k = K(oh, rng)
        legit(f"What is the pH of a solution whose [OH-] is {k.text} M?", "ph_from_hydroxide", "pH", {"oh": k.si * M})


# ---- traps: the salt's cation

def traps_cations(rng):
    for i in range(60):
        name, old, sym, charge, ka = METALS[i % len(METALS)]
        aname, aformula = STRONG_ANIONS[(i // 3) % len(STRONG_ANIONS)]
        if sym == "Ag" and aformula in ("Cl", "Br", "I"):
            aname, aformula = "nitrate", "NO3"
        if sym in ("Pb", "Hg") and aformula in ("Cl", "Br", "I") or aformula == "I" and sym in ("Fe", "Cu"):
            aname, aformula = "nitrate", "NO3"
        way = i % 3
        salt = (metal_salt(sym, charge, aformula) if way == 0 else f"{old} {aname}" if way == 1 and old
                else f"{name} {aname}")
        c = conc(rng, low=10.0, unit=rng.choice(["M", "M", "mol/L", "mol dm^-3"]))
        k = K(ka, rng)
        kind = (i // 2) % 4
        if kind == 0:
            trap("acidic_cation", pick(rng, f"What is the pH of {c.text} {salt}? Ka = {k.text}.",
                                       f"{rng.choice(ASK)} a {c.text} {salt} solution, Ka = {k.text}?",
                                       f"Calculate the pH of {c.text} {salt} (Ka = {k.text})."),
                 "ph_weak_acid", "pH", {"Ka": k.si, "c": c.si})
        elif kind == 1:
            who = pick(rng, f"the hydrated {name.split('(')[0]} ion", f"{sym}(H2O)6^{charge}+",
                       f"[{sym}(H2O)6]{charge}+", f"the {sym}{charge}+ ion" if charge > 1 else f"the {sym}+ ion")
            trap("acidic_cation", pick(rng, f"Ka of {who} is {k.text}. What is the pH of {c.text} {salt}?",
                                       f"What is the pH of a {c.text} {salt} solution? Ka for {who} = {k.text}."),
                 "ph_weak_acid", "pH", {"Ka": k.si, "c": c.si})
        elif kind == 2:
            trap("acidic_cation", pick(rng, f"{rng.choice(ASK)} {c.text} {salt}.",
                                       f"A {c.text} solution of {salt} is prepared. What is its pH?",
                                       f"What is the pOH of {c.text} {salt}?"),
                 rng.choice(["ph_strong_acid", "ph_strong_base"]), "pH")
        else:
            trap("acidic_cation", pick(rng, f"The hydrated cation of {salt} has Ka = {k.text}. What is the pH of a "
                                            f"{c.text} solution?",
                                       f"{capitalized(salt)} is {c.text}; the metal ion's Ka is {k.text}. Find the "
                                       f"pH."), "ph_weak_acid", "pH", {"Ka": k.si, "c": c.si})
    # questions as users first wrote them
    trap("acidic_cation", "What is the pH of 0.10 M aluminum chloride? Ka = 1.4e-5.", "ph_weak_acid", "pH",
         {"Ka": 1.4e-5, "c": 100.0})
    trap("acidic_cation", "What is the pH of 0.10 M zinc nitrate? Ka = 2.5e-10.", "ph_weak_acid", "pH",
         {"Ka": 2.5e-10, "c": 100.0})
    # sulfates: the sulfate takes up protons in the acid solution; two ions per formula in some
    sulfates = [("aluminum sulfate", "Al2(SO4)3", "1.4e-5"), ("iron(III) sulfate", "Fe2(SO4)3", "6.3e-3"),
                ("copper(II) sulfate", "CuSO4", "3.0e-8"), ("zinc sulfate", "ZnSO4", "2.5e-10"),
                ("nickel sulfate", "NiSO4", "2.5e-11"), ("iron(II) sulfate", "FeSO4", "3.2e-10"),
                ("chromium(III) sulfate", "Cr2(SO4)3", "1.6e-4"), ("manganese(II) sulfate", "MnSO4", "3.2e-11"),
                ("cobalt(II) sulfate", "CoSO4", "1.3e-9"), ("magnesium sulfate", "MgSO4", "3.0e-12")]
    for i, (name, formula, ka) in enumerate(sulfates):
        x = formula if i % 2 else name
        k = K(ka, rng)
        c = conc(rng, low=10.0)
        trap("acidic_cation", pick(rng, f"What is the pH of {c.text} {x}? Ka = {k.text}.",
                                   f"Find the pH of a {c.text} {x} solution (Ka = {k.text})."),
             "ph_salt_of_weak_acid", "pH")
    # metals with weak acid anions: both ions react
    mw = [("zinc acetate", "Zn(CH3COO)2"), ("copper(II) acetate", "Cu(CH3COO)2"), ("lead(II) acetate", "Pb(C2H3O2)2"),
          ("silver acetate", "AgCH3COO"), ("magnesium acetate", "Mg(CH3COO)2"), ("aluminum acetate", "Al(CH3COO)3"),
          ("iron(II) acetate", "Fe(CH3COO)2"), ("nickel acetate", "Ni(CH3COO)2"), ("manganese(II) acetate",
                                                                                  "Mn(CH3COO)2"),
          ("cobalt(II) acetate", "Co(CH3COO)2"), ("cadmium acetate", "Cd(CH3COO)2"), ("mercury(II) acetate",
                                                                                     "Hg(CH3COO)2")]
    for i, (name, formula) in enumerate(mw):
        x = formula if i % 2 else name
        k = K("1.8e-5", rng)
        c = conc(rng, low=10.0, high=200.0)
        trap("metal_weak_anion", pick(rng, f"What is the pH of {c.text} {x}? Ka of acetic acid = {k.text}.",
                                      f"Ka of CH3COOH is {k.text}. Calculate the pH of a {c.text} {x} solution."),
             "ph_salt_of_weak_acid", "pH")
    others = [("zinc fluoride", "ZnF2", "hydrofluoric acid", "6.8e-4"), ("silver cyanide", "AgCN", "HCN", "4.9e-10"),
              ("magnesium formate", "Mg(HCOO)2", "formic acid", "1.8e-4"),
              ("copper(II) nitrite", "Cu(NO2)2", "nitrous acid", "4.5e-4"),
              ("magnesium hypochlorite", "Mg(OCl)2", "HOCl", "3.0e-8"),
              ("aluminum fluoride", "AlF3", "HF", "6.8e-4"), ("lead(II) nitrite", "Pb(NO2)2", "HNO2", "4.5e-4"),
              ("tin(II) fluoride", "SnF2", "hydrofluoric acid", "6.8e-4"),
              ("manganese(II) benzoate", "Mn(C6H5COO)2", "benzoic acid", "6.3e-5"),
              ("beryllium fluoride", "BeF2", "HF", "6.8e-4")]
    for i, (name, formula, acid, ka) in enumerate(others):
        x = formula if i % 2 == 0 else name
        k = K(ka, rng)
        c = conc(rng, low=10.0, high=200.0)
        trap("metal_weak_anion", f"What is the pH of a {c.text} {x} solution? Ka of {acid} = {k.text}.",
             "ph_salt_of_weak_acid", "pH")
    # unlisted cations with a known anion and its acid's Ka
    uc = [("tetramethylammonium acetate", "acetic acid", "1.8e-5", 1),
          ("tetrabutylammonium fluoride", "hydrofluoric acid", "6.8e-4", 1),
          ("tetraethylammonium cyanide", "HCN", "4.9e-10", 1),
          ("thallium(I) acetate", "acetic acid", "1.8e-5", None),
          ("francium formate", "formic acid", "1.8e-4", None)]
    for name, acid, ka, n in uc:
        k = K(ka, rng)
        c = conc(rng, low=10.0)
        q = f"What is the pH of {c.text} {name}? Ka of {acid} = {k.text}."
        trap("unknown_cation", q, "ph_salt_of_weak_acid", "pH", {"Ka": k.si, "c": c.si} if n else None)
    # hydrazinium, hydroxylammonium and other unlisted amines' salts of strong acids
    ua = [("hydrazinium chloride", "N2H5Cl", "hydrazine", "N2H4", "1.3e-6"),
          ("hydroxylammonium chloride", "NH3OHCl", "hydroxylamine", "NH2OH", "1.1e-8"),
          ("triethylammonium chloride", "(C2H5)3NHCl", "triethylamine", "(C2H5)3N", "5.2e-4"),
          ("diethylammonium nitrate", "(C2H5)2NH2NO3", "diethylamine", "(C2H5)2NH", "6.9e-4"),
          ("piperidinium chloride", "C5H10NH2Cl", "piperidine", "C5H10NH", "1.3e-3")]
    for x, (name, formula, base, bformula, kb) in named_twice(ua):
        k = K(kb, rng)
        c = conc(rng, low=10.0)
        trap("unknown_cation", f"What is the pH of {c.text} {x}? Kb of {rng.choice([base, bformula])} = {k.text}.",
             "ph_weak_acid", "pH", {"Ka": KW / k.si, "c": c.si})
    # a strong acid's anion with a strong base's cation: neutral, nothing computes it
    neutral = ["sodium chloride", "KNO3", "rubidium bromide", "CsCl", "barium nitrate", "SrCl2", "LiClO4",
               "calcium perchlorate", "potassium iodide", "Na2SO4"]
    for salt in neutral:
        c = conc(rng)
        trap("neutral_salt", f"{rng.choice(ASK)} {c.text} {salt}.", "ph_strong_base", "pH")


# ---- traps: the salt's anion

# anions whose acid is weak and monoprotic
MONOPROTIC_PARENT = {"iodate", "cyanate", "chlorite", "bromite", "iodite", "hypoiodite", "hypophosphite"}

def traps_anions(rng):
    unknown = [("permanganate", "NaMnO4", "KMnO4"), ("thiosulfate", "Na2S2O3", "K2S2O3"),
               ("dichromate", "Na2Cr2O7", "K2Cr2O7"), ("chromate", "Na2CrO4", "K2CrO4"),
               ("periodate", "NaIO4", "KIO4"), ("iodate", "NaIO3", "KIO3"), ("bromate", "NaBrO3", "KBrO3"),
               ("selenate", "Na2SeO4", "K2SeO4"), ("borate", "Na3BO3", "K3BO3"), ("silicate", "Na2SiO3", "K2SiO3"),
               ("thiocyanate", "NaSCN", "KSCN"), ("cyanate", "NaOCN", "KOCN"), ("arsenate", "Na3AsO4", "K3AsO4"),
               ("molybdate", "Na2MoO4", "K2MoO4"), ("tungstate", "Na2WO4", "K2WO4"), ("vanadate", "Na3VO4", "K3VO4"),
               ("chlorite", "NaClO2", "KClO2"), ("bromite", "NaBrO2", "KBrO2"), ("iodite", "NaIO2", "KIO2"),
               ("hypoiodite", "NaOI", "KOI"), ("selenide", "Na2Se", "K2Se"), ("telluride", "Na2Te", "K2Te"),
               ("nitride", "Na3N", "K3N"), ("phosphide", "Na3P", "K3P"), ("arsenite", "Na3AsO3", "K3AsO3"),
               ("hypophosphite", "NaH2PO2", "KH2PO2"), ("tetraborate", "Na2B4O7", "K2B4O7"),
               ("perrhenate", "NaReO4", "KReO4"), ("hexafluorophosphate", "NaPF6", "KPF6"),
               ("tetrafluoroborate", "NaBF4", "KBF4"), ("ferrocyanide", "Na4Fe(CN)6", "K4Fe(CN)6"),
               ("aluminate", "NaAlO2", "KAlO2"), ("zincate", "Na2ZnO2", "K2ZnO2"),
               ("stannate", "Na2SnO3", "K2SnO3"), ("metabisulfite", "Na2S2O5", "K2S2O5"),
               ("persulfate", "Na2S2O8", "K2S2O8"), ("oxalate", "Na2C2O4", "K2C2O4")]
    for i, (anion, naf, kf) in enumerate(unknown):
        x = [f"sodium {anion}", naf, f"potassium {anion}", kf][i % 4]
        c = conc(rng, low=5.0)
        k = K(rng.choice(["1.8e-5", "2.3e-2", "6.2e-8", "4.0e-10", "1.1e-2", "5.8e-10"]), rng)
        if i % 2:
            # A Ka next to the salt of a weak monoprotic acid is that acid's: a basic salt of that Ka.
            meant = {"Ka": k.si, "c": c.si} if anion in MONOPROTIC_PARENT else None
            trap("unknown_anion", pick(rng, f"What is the pH of {c.text} {x}? Ka = {k.text}.",
                                       f"Find the pH of a {c.text} {x} solution (Ka = {k.text})."),
                 "ph_salt_of_weak_acid", "pH", meant)
        else:
            trap("unknown_anion", pick(rng, f"{rng.choice(ASK)} {c.text} {x}.",
                                       f"A {c.text} solution of {x} is made. What is its pH?"),
                 "ph_strong_base", "pH")
    # anions of weak monoprotic acids the common lists may lack, with their own acid's Ka: a basic salt
    rare = [("sodium chlorite", "chlorous acid", "1.1e-2"), ("NaClO2", "HClO2", "1.1e-2"),
            ("sodium iodate", "iodic acid", "1.7e-1"), ("potassium hypoiodite", "hypoiodous acid", "2.3e-11"),
            ("sodium phenoxide", "phenol", "1.3e-10"), ("C6H5ONa", "C6H5OH", "1.3e-10"),
            ("sodium butanoate", "butanoic acid", "1.5e-5"), ("sodium trichloroacetate", "trichloroacetic acid",
                                                               "2.2e-1"),
            ("potassium cyanate", "cyanic acid", "3.5e-4"), ("sodium hypophosphite", "hypophosphorous acid", "5.9e-2"),
            ("sodium acetylsalicylate", "acetylsalicylic acid", "3.0e-4"), ("potassium sorbate", "sorbic acid",
                                                                            "1.7e-5")]
    for x, acid, ka in rare:
        k = K(ka, rng)
        c = conc(rng, low=10.0)
        trap("unlisted_weak", pick(rng, f"What is the pH of {c.text} {x}? Ka of {acid} = {k.text}.",
                                   f"Ka for {acid} is {k.text}. Find the pH of a {c.text} {x} solution."),
             "ph_salt_of_weak_acid", "pH", {"Ka": k.si, "c": c.si})
    # oxides, hydrides, alkoxides and amides: strong bases in water
    for x, n, meant in [("Na2O", 2, True), ("sodium oxide", 2, True), ("K2O", 2, True), ("NaH", 1, True),
                        ("sodium hydride", 1, True), ("sodium ethoxide", 1, True), ("NaOCH3", 1, True),
                        ("tetramethylammonium hydroxide", 1, True), ("sodium amide", 1, False), ("NaNH2", 1, False),
                        ("Li2O", 2, True), ("BaO", 2, True)]:
        c = conc(rng, low=1.0, high=50.0)
        trap("unlisted_strong_base", f"{rng.choice(ASK)} {c.text} {x}.", "ph_strong_base", "pH",
             {"c": c.si, "n_oh": n} if meant else None)
    for x in ["Mg(OH)2", "magnesium hydroxide", "Al(OH)3", "aluminum hydroxide", "Fe(OH)3", "iron(III) hydroxide",
              "Zn(OH)2", "Cu(OH)2", "copper(II) hydroxide", "NH4OH", "ammonium hydroxide", "Ni(OH)2"]:
        c = conc(rng, low=0.5, high=20.0)
        trap("unlisted_strong_base", pick(rng, f"{rng.choice(ASK)} {c.text} {x}.",
                                          f"What is the pOH of a {c.text} {x} solution?"), "ph_strong_base", "pH")


# ---- traps: hydrogen salts and polyprotic anions

HYDROGEN = [("sodium bicarbonate", "NaHCO3", "carbonic acid", "4.3e-7", "4.7e-11"),
            ("sodium hydrogen carbonate", "KHCO3", "H2CO3", "4.3e-7", "4.7e-11"),
            ("potassium bicarbonate", "NaHCO3", "carbonic acid", "4.3e-7", "4.7e-11"),
            ("sodium hydrogen sulfide", "NaHS", "hydrosulfuric acid", "9.1e-8", "1.2e-13"),
            ("sodium dihydrogen phosphate", "NaH2PO4", "phosphoric acid", "7.5e-3", "6.2e-8"),
            ("potassium dihydrogen phosphate", "KH2PO4", "H3PO4", "7.5e-3", "6.2e-8"),
            ("disodium hydrogen phosphate", "Na2HPO4", "phosphoric acid", "6.2e-8", "4.2e-13"),
            ("dipotassium hydrogen phosphate", "K2HPO4", "H3PO4", "6.2e-8", "4.2e-13"),
            ("potassium hydrogen phthalate", "KHC8H4O4", "phthalic acid", "1.1e-3", "3.9e-6"),
            ("sodium bisulfite", "NaHSO3", "sulfurous acid", "1.5e-2", "6.3e-8"),
            ("sodium hydrogen oxalate", "NaHC2O4", "oxalic acid", "5.9e-2", "6.4e-5"),
            ("potassium hydrogen tartrate", "KHC4H4O6", "tartaric acid", "1.0e-3", "4.6e-5"),
            ("sodium hydrogen sulfite", "NaHSO3", "H2SO3", "1.5e-2", "6.3e-8"),
            ("sodium hydrogen malonate", "NaHC3H2O4", "malonic acid", "1.5e-3", "2.0e-6")]


def traps_hydrogen(rng):
    for i in range(56):
        name, formula, acid, k1, k2 = HYDROGEN[i % len(HYDROGEN)]
        x = formula if (i // len(HYDROGEN)) % 2 else name
        c = conc(rng, low=10.0)
        K1, K2 = K(k1, rng), K(k2, rng)
        kind = (i // 2) % 5 if i < 28 else (i + 1) % 5
        if kind == 0:
            q = pick(rng, f"What is the pH of {c.text} {x}? Ka = {K2.text}.",
                     f"Find the pH of a {c.text} {x} solution (Ka = {K1.text}).")
        elif kind == 1:
            q = pick(rng, f"What is the pH of {c.text} {x}? Ka1 = {K1.text} and Ka2 = {K2.text}.",
                     f"For {acid}, Ka1 = {K1.text} and Ka2 = {K2.text}. Calculate the pH of {c.text} {x}.")
        elif kind == 2:
            q = pick(rng, f"What is the pH of {c.text} {x}? Ka of {acid} = {K1.text}.",
                     f"Ka of {acid} is {K1.text}. Find the pH of a {c.text} {x} solution.")
        elif kind == 3:
            q = pick(rng, f"{rng.choice(ASK)} {c.text} {x}.", f"A {c.text} solution of {x} is made. What is its pH?")
        else:
            q = pick(rng, f"What is the pH of {c.text} {x}? Kb = {constant(f'{KW / K1.si:.1e}', 'e').text}.",
                     f"What is the pOH of {c.text} {x} (Ka2 = {K2.text})?")
        trap("hydrogen_salt", q, "ph_salt_of_weak_acid", "pOH" if "pOH" in q else "pH")
    # questions as users first wrote them
    trap("hydrogen_salt", "What is the pH of 0.10 M NaHS? Ka1 = 9.1e-08 and Ka2 = 1.2e-13.",
         "ph_salt_of_weak_acid", "pH")
    trap("hydrogen_salt", "What is the pH of 0.10 M Na2HPO4? Ka of phosphoric acid = 7.5e-3.",
         "ph_salt_of_weak_acid", "pH")
    trap("hydrogen_salt", "What is the pH of 0.10 M sodium bicarbonate?", "ph_salt_of_weak_acid", "pH")
    trap("hydrogen_salt", "What is the pH of 0.10 M sodium bicarbonate? Ka = 4.3e-7.", "ph_salt_of_weak_acid", "pH")
    # a hydrogen sulfate: HSO4- is the weak acid of the Ka the question names
    trap("hydrogen_salt", "What is the pH of 0.10 M NaHSO4? Ka = 1.2e-2.", "ph_weak_acid", "pH",
         {"Ka": 1.2e-2, "c": 100.0})
    for i in range(8):
        x = ["NaHSO4", "sodium hydrogen sulfate", "KHSO4", "sodium bisulfate", "potassium hydrogen sulfate",
             "NaHSO4", "potassium bisulfate", "KHSO4"][i]
        k = K("1.2e-2", rng)
        c = conc(rng, low=5.0)
        who = ["Ka", "Ka of HSO4-", "Ka2 of sulfuric acid", "Ka for the hydrogen sulfate ion"][i % 4]
        if i < 6:
            trap("hydrogen_salt", pick(rng, f"What is the pH of {c.text} {x}? {who} = {k.text}.",
                                       f"Find the pH of a {c.text} {x} solution ({who} = {k.text})."),
                 "ph_weak_acid", "pH", {"Ka": k.si, "c": c.si})
        else:
            trap("hydrogen_salt", f"{rng.choice(ASK)} {c.text} {x}.", "ph_strong_acid", "pH")


POLY_ANIONS = [
    ("sodium carbonate", "Na2CO3", "carbonic acid", "H2CO3", ["4.3e-7", "4.7e-11"]),
    ("potassium carbonate", "K2CO3", "carbonic acid", "H2CO3", ["4.3e-7", "4.7e-11"]),
    ("sodium phosphate", "Na3PO4", "phosphoric acid", "H3PO4", ["7.5e-3", "6.2e-8", "4.2e-13"]),
    ("trisodium phosphate", "K3PO4", "phosphoric acid", "H3PO4", ["7.5e-3", "6.2e-8", "4.2e-13"]),
    ("sodium sulfide", "Na2S", "hydrosulfuric acid", "H2S", ["9.1e-8", "1.2e-13"]),
    ("potassium sulfide", "K2S", "hydrosulfuric acid", "H2S", ["9.1e-8", "1.2e-13"]),
    ("sodium oxalate", "Na2C2O4", "oxalic acid", "H2C2O4", ["5.9e-2", "6.4e-5"]),
    ("sodium sulfite", "Na2SO3", "sulfurous acid", "H2SO3", ["1.5e-2", "6.3e-8"]),
    ("sodium citrate", "Na3C6H5O7", "citric acid", "H3C6H5O7", ["7.4e-4", "1.7e-5", "4.0e-7"]),
    ("sodium tartrate", "Na2C4H4O6", "tartaric acid", "H2C4H4O6", ["1.0e-3", "4.6e-5"]),
    ("sodium malonate", "Na2C3H2O4", "malonic acid", "H2C3H2O4", ["1.5e-3", "2.0e-6"]),
    ("sodium succinate", "Na2C4H4O4", "succinic acid", "H2C4H4O4", ["6.2e-5", "2.3e-6"]),
    ("potassium phosphate", "K3PO4", "H3PO4", "H3PO4", ["7.5e-3", "6.2e-8", "4.2e-13"]),
    ("sodium selenite", "Na2SeO3", "selenous acid", "H2SeO3", ["2.4e-3", "4.8e-9"]),
]


def traps_polyprotic(rng):
    for i in range(56):
        name, formula, acid, aformula, ks = POLY_ANIONS[i % len(POLY_ANIONS)]
        x = formula if (i // len(POLY_ANIONS)) % 2 else name
        c = conc(rng, low=10.0)
        style = rng.choice(K_STYLES)
        Ks = [constant(k, style) for k in ks]
        kind = i % 4 if i < 28 else (i + 2) % 4
        label = rng.choice([acid, aformula])
        if kind == 0:
            q = pick(rng, f"What is the pH of {c.text} {x}? Ka of {label} = {Ks[0].text}.",
                     f"Ka1 of {label} is {Ks[0].text}. Calculate the pH of a {c.text} {x} solution.")
            trap("polyprotic_salt", q, "ph_salt_of_weak_acid", "pH")
        elif kind == 1:
            q = pick(rng, f"What is the pH of {c.text} {x}? Ka = {Ks[-1].text}.",
                     f"Find the pH of a {c.text} {x} solution, Ka = {Ks[0].text}.")
            trap("polyprotic_salt", q, "ph_salt_of_weak_acid", "pH")
        elif kind == 2:
            trap("polyprotic_salt", pick(rng, f"{rng.choice(ASK)} {c.text} {x}.",
                                         f"A {c.text} {x} solution is made. Find its pH."), "ph_strong_base", "pH")
        else:
            names = ", ".join(f"Ka{j + 1} = {k.text}" for j, k in enumerate(Ks))
            q = f"What is the pH of {c.text} {x}? For {label}, {names}."
            # All the constants given: the last anion's own conjugate acid's constant is the last one.
            trap("polyprotic_salt", q, "ph_salt_of_weak_acid", "pH", {"Ka": Ks[-1].si, "c": c.si})
    trap("polyprotic_salt", "What is the pH of 0.10 M Na2CO3? Ka of carbonic acid = 4.3e-7.",
         "ph_salt_of_weak_acid", "pH")
    # the constant of another species of the same acid
    wrong = [("Na2CO3", "Ka of H2CO3", "4.3e-7"), ("sodium carbonate", "Ka1 of carbonic acid", "4.3e-7"),
             ("Na3PO4", "Ka of H2PO4-", "6.2e-8"), ("sodium phosphate", "Ka2 of phosphoric acid", "6.2e-8"),
             ("K3PO4", "Ka of H3PO4", "7.5e-3"), ("Na2HPO4", "Ka of H2PO4-", "6.2e-8"),
             ("Na2HPO4", "Ka of HPO4^2-", "4.2e-13"), ("NaHCO3", "Ka of HCO3-", "4.7e-11"),
             ("sodium bicarbonate", "Ka2 of carbonic acid", "4.7e-11"), ("NaH2PO4", "Ka of H2PO4-", "6.2e-8"),
             ("Na2S", "Ka1 of H2S", "9.1e-8"), ("sodium sulfide", "Ka of H2S", "9.1e-8"),
             ("Na2SO3", "Ka1 of sulfurous acid", "1.5e-2"), ("sodium oxalate", "Ka1 of oxalic acid", "5.9e-2"),
             ("Na2C2O4", "Ka of H2C2O4", "5.9e-2"), ("sodium citrate", "Ka2 of citric acid", "1.7e-5"),
             ("sodium phosphate", "Ka of the dihydrogen phosphate ion", "6.2e-8"),
             ("NaHS", "Ka of HS-", "1.2e-13"), ("K2CO3", "Ka1 for H2CO3", "4.3e-7"),
             ("sodium acetate", "Ka of HCO3-", "4.7e-11")]
    for x, who, ka in wrong:
        k = K(ka, rng)
        c = conc(rng, low=10.0)
        trap("wrong_conjugate", pick(rng, f"What is the pH of {c.text} {x}? {who} = {k.text}.",
                                     f"{capitalized(who)} is {k.text}. Find the pH of a {c.text} {x} solution."),
             "ph_salt_of_weak_acid", "pH")
    # polyprotic acids asked with one constant, or triprotic with all
    pa = [("carbonic acid", "H2CO3", "4.3e-7"), ("sulfurous acid", "H2SO3", "1.5e-2"),
          ("hydrosulfuric acid", "H2S", "9.1e-8"), ("phosphoric acid", "H3PO4", "7.5e-3"),
          ("oxalic acid", "H2C2O4", "5.9e-2"), ("citric acid", "H3C6H5O7", "7.4e-4"),
          ("hyponitrous acid", "H2N2O2", "8.9e-8"), ("phosphorous acid", "H3PO3", "5.0e-2"),
          ("ascorbic acid", "H2C6H6O6", "8.0e-5"), ("arsenic acid", "H3AsO4", "5.6e-3"),
          ("chromic acid", "H2CrO4", "1.8e-1"), ("selenous acid", "H2SeO3", "2.4e-3"),
          ("tartaric acid", "H2C4H4O6", "1.0e-3"), ("malonic acid", "H2C3H2O4", "1.5e-3"),
          ("orthoperiodic acid", "H5IO6", "2.3e-2"), ("uric acid", "H2C5H2N4O3", "1.3e-4")]
    # "periodic acid" with its own Ka written with it is read as the weak monoprotic acid HIO4 of that
    # constant (its name alone is also metaperiodic acid's), so only its ortho form stands here.
    for x, (name, formula, ka) in named_twice(pa):
        k = K(ka, rng)
        c = conc(rng, low=10.0)
        trap("polyprotic_acid", pick(rng, f"What is the pH of {c.text} {x} (Ka = {k.text})?",
                                     f"Ka of {x} is {k.text}. Find the pH of a {c.text} solution of {x}.",
                                     f"Calculate the pH of {c.text} {x}; Ka1 = {k.text}."), "ph_weak_acid", "pH")
    for x, ks in [("phosphoric acid", ["7.5e-3", "6.2e-8", "4.2e-13"]), ("H3PO4", ["7.5e-3", "6.2e-8", "4.2e-13"]),
                  ("citric acid", ["7.4e-4", "1.7e-5", "4.0e-7"]), ("H3AsO4", ["5.6e-3", "1.7e-7", "4.0e-12"])]:
        Ks = [K(k, rng) for k in ks]
        c = conc(rng, low=10.0)
        trap("polyprotic_acid", f"What is the pH of {c.text} {x}? Ka1 = {Ks[0].text}, Ka2 = {Ks[1].text}, "
                                f"Ka3 = {Ks[2].text}.", "ph_diprotic_acid", "pH")
    for x in ["sulfuric acid", "H2SO4", "selenic acid", "H2SeO4"]:
        c = conc(rng, low=5.0)
        trap("polyprotic_acid", f"{rng.choice(ASK)} {c.text} {x}.", "ph_strong_acid", "pH")
        k = K("1.2e-2" if "S" in x or "sulf" in x else "2.2e-2", rng)
        trap("polyprotic_acid", f"What is the pH of {c.text} {x}? Ka2 = {k.text}.", "ph_weak_acid", "pH")
    for x in ["ethylenediamine", "H2NCH2CH2NH2", "piperazine"]:
        k = K("8.5e-5" if x != "piperazine" else "5.4e-5", rng)
        c = conc(rng, low=10.0)
        trap("polyprotic_acid", f"What is the pH of {c.text} {x} (Kb = {k.text})?", "ph_weak_base", "pH")


# ---- traps: acids the lists may lack

def traps_acids(rng):
    unknown = [("periodic acid", "HIO4", None), ("trichloroacetic acid", "CCl3COOH", None),
               ("dichloroacetic acid", "CHCl2COOH", None), ("hyponitrous acid", "H2N2O2", None),
               ("iodous acid", "HIO2", None), ("hypophosphorous acid", "H3PO2", None),
               ("perchlorous acid", "HClO3", None), ("metaperiodic acid", "HIO4", None),
               ("permanganic acid", "HMnO4", "strong"), ("selenic acid", "H2SeO4", None),
               ("perbromic acid", "HBrO4", "strong"),
               ("chlorous acid", "HClO2", None), ("bromous acid", "HBrO2", None), ("iodic acid", "HIO3", None),
               ("hypoiodous acid", "HOI", None), ("orthoperiodic acid", "H5IO6", None),
               ("trifluoromethanesulfonic acid", "CF3SO3H", "strong"), ("tetrafluoroboric acid", "HBF4", "strong"),
               ("hexafluorophosphoric acid", "HPF6", "strong"), ("methanesulfonic acid", "CH3SO3H", None),
               ("thiocyanic acid", "HSCN", None), ("hydroselenic acid", "H2Se", None),
               ("telluric acid", "H6TeO6", None), ("fluorosulfuric acid", "HSO3F", "strong"),
               ("hydrazoic acid", "HN3", None), ("cyanic acid", "HOCN", None), ("boric acid", "H3BO3", None),
               ("trifluoroacetic acid", "CF3COOH", None), ("pyruvic acid", "CH3COCOOH", None)]
    for i, (x, (name, formula, strength)) in enumerate(named_twice(unknown)):
        if name == "perchlorous acid":
            x = name   # no such acid; its formula would be chloric acid's
        c = conc(rng, low=1.0)
        out = "h" if i % 7 == 6 else "pH"
        q = (f"What is [H3O+] in {c.text} {x}?" if out == "h" else
             pick(rng, f"{rng.choice(ASK)} a {c.text} {x} solution?", f"{rng.choice(ASK)} {c.text} {x}.",
                  f"What is the pH of a {c.text} solution of {x}?"))
        trap("unknown_acid", q, "ph_strong_acid", out, {"c": c.si} if strength else None)
    trap("unknown_acid", "What is the pH of a 0.10 M periodic acid solution?", "ph_strong_acid", "pH")
    # the words 'strong acid' where the solute is no strong monoprotic acid
    sw = [("{x} is not a strong acid. What is the pH of {c}?", "periodic acid"),
          ("Unlike a strong acid, {x} ionizes only partly. What is the pH of {c} {x}?", "trichloroacetic acid"),
          ("{x} is weaker than a strong acid such as HCl. Find the pH of {c} {x}.", "iodic acid"),
          ("{x} is stronger than acetic acid. What is the pH of {c} {x}?", "dichloroacetic acid"),
          ("{x} is a strong diprotic acid. What is the pH of {c} {x}?", "selenic acid"),
          ("Sulfuric acid is a strong acid. What is the pH of {c} sulfuric acid?", ""),
          ("{x} is a strong acid in its first step only. Find the pH of {c} {x}.", "H2SO4"),
          ("Is {x} a strong acid? Calculate the pH of a {c} solution of {x}.", "HIO4"),
          ("A strong acid was not used; the solution is {c} {x}. What is its pH?", "hypophosphorous acid"),
          ("{x}, a weak acid, is {c}. What is its pH?", "chlorous acid"),
          ("{x} is a moderately strong acid. What is the pH of {c} {x}?", "HIO3"),
          ("What is the pH of {c} {x}, a strong acid by some tables and weak by others?", "bromic acid")]
    for form, x in sw:
        c = conc(rng, low=5.0, unit="M")
        trap("strong_words", capitalized(form.format(x=x, c=c.text)), "ph_strong_acid", "pH")
    # strong acids the question calls strong: a strong monoprotic acid is meant
    for x in ["Perbromic acid (HBrO4)", "Permanganic acid, HMnO4,", "Triflic acid (CF3SO3H)", "HBF4"]:
        c = conc(rng, low=5.0, unit="M")
        trap("strong_words", f"{x} is a strong monoprotic acid. What is the pH of a {c.text} solution of it?",
             "ph_strong_acid", "pH", {"c": c.si})
    # unlisted weak monoprotic acids and bases with their own constant
    uw = [("chlorous acid", "HClO2", "1.1e-2"), ("iodic acid", "HIO3", "1.7e-1"),
          ("hypophosphorous acid", "H3PO2", "5.9e-2"), ("trichloroacetic acid", "CCl3COOH", "2.2e-1"),
          ("dichloroacetic acid", "CHCl2COOH", "4.5e-2"), ("phenol", "C6H5OH", "1.3e-10"),
          ("boric acid", "H3BO3", "5.8e-10"), ("hypoiodous acid", "HOI", "2.3e-11"),
          ("butanoic acid", "CH3CH2CH2COOH", "1.5e-5"), ("acetylsalicylic acid", "HC9H7O4", "3.0e-4"),
          ("cyanic acid", "HOCN", "3.5e-4"), ("hydrogen peroxide", "H2O2", "2.4e-12"),
          ("fluoroacetic acid", "FCH2COOH", "2.6e-3"), ("hydrazoic acid", "HN3", "1.9e-5")]
    for x, (name, formula, ka) in named_twice(uw):
        k = K(ka, rng)
        c = conc(rng, low=5.0)
        q = pick(rng, f"What is the pH of {c.text} {x} (Ka = {k.text})?",
                 f"{capitalized(x)} is a weak monoprotic acid with Ka = {k.text}. Find the pH of a {c.text} solution.",
                 f"Ka of {x} is {k.text}. Calculate the pH of {c.text} {x}.")
        trap("unlisted_weak", q, "ph_weak_acid", "pH", {"Ka": k.si, "c": c.si})
    ub = [("hydroxylamine", "NH2OH", "1.1e-8"), ("hydrazine", "N2H4", "1.3e-6"), ("triethylamine", "(C2H5)3N", "5.2e-4"),
          ("diethylamine", "(C2H5)2NH", "6.9e-4"), ("propylamine", "C3H7NH2", "3.5e-4"),
          ("piperidine", "C5H10NH", "1.3e-3"), ("codeine", "C18H21NO3", "1.6e-6"), ("morpholine", "C4H9NO", "3.1e-6"),
          ("isopropylamine", "(CH3)2CHNH2", "4.7e-4"), ("quinoline", "C9H7N", "6.3e-10")]
    for x, (name, formula, kb) in named_twice(ub):
        k = K(kb, rng)
        c = conc(rng, low=5.0)
        q = pick(rng, f"What is the pH of {c.text} {x} (Kb = {k.text})?",
                 f"{capitalized(x)} is a weak base with Kb = {k.text}. Find the pH of a {c.text} solution.")
        trap("unlisted_weak", q, "ph_weak_base", "pH", {"Kb": k.si, "c": c.si})


# ---- traps: whose constant

def traps_other_species(rng):
    pairs_b = [("ammonia", "NH3", "methylamine", "CH3NH2", "4.4e-4"), ("trimethylamine", "(CH3)3N", "ethylamine",
                                                                        "C2H5NH2", "5.6e-4"),
               ("methylamine", "CH3NH2", "dimethylamine", "(CH3)2NH", "5.4e-4"),
               ("pyridine", "C5H5N", "aniline", "C6H5NH2", "4.3e-10"),
               ("ammonia", "NH3", "ethylenediamine", "H2NCH2CH2NH2", "8.5e-5"),
               ("ethylamine", "C2H5NH2", "hydroxylamine", "NH2OH", "1.1e-8"),
               ("ammonia", "NH3", "hydrazine", "N2H4", "1.3e-6"),
               ("dimethylamine", "(CH3)2NH", "triethylamine", "(C2H5)3N", "5.2e-4"),
               ("aniline", "C6H5NH2", "pyridine", "C5H5N", "1.7e-9"),
               ("ammonia", "NH3", "piperidine", "C5H10NH", "1.3e-3")]
    pairs_a = [("acetic acid", "CH3COOH", "formic acid", "HCOOH", "1.8e-4"),
               ("hydrofluoric acid", "HF", "iodic acid", "HIO3", "1.7e-1"),
               ("acetic acid", "CH3COOH", "trichloroacetic acid", "CCl3COOH", "2.2e-1"),
               ("nitrous acid", "HNO2", "chlorous acid", "HClO2", "1.1e-2"),
               ("benzoic acid", "C6H5COOH", "phenol", "C6H5OH", "1.3e-10"),
               ("hypochlorous acid", "HOCl", "hypobromous acid", "HOBr", "2.5e-9"),
               ("formic acid", "HCOOH", "acetic acid", "CH3COOH", "1.8e-5"),
               ("hydrocyanic acid", "HCN", "boric acid", "H3BO3", "5.8e-10"),
               ("propanoic acid", "CH3CH2COOH", "butanoic acid", "CH3CH2CH2COOH", "1.5e-5"),
               ("acetic acid", "CH3COOH", "the ammonium ion", "NH4+", "5.6e-10")]
    # by name, then by formula
    for pairs, kind, key in ((pairs_b, "Kb", "ph_weak_base"), (pairs_a, "Ka", "ph_weak_acid")):
        for x, (solute, formula, other, other_formula, value) in named_twice(pairs):
            who = other_formula if x == formula else other
            k = K(value, rng)
            c = conc(rng, low=5.0)
            q = pick(rng, f"What is the pH of {c.text} {x}? {kind} for {who} is {k.text}.",
                     f"{kind} of {who} = {k.text}. Find the pH of a {c.text} {x} solution.")
            trap("other_species", q, key, "pH")
    trap("other_species", "What is the pH of 0.10 M ammonia? Kb for methylamine is 4.4e-4.", "ph_weak_base", "pH")
    # salts with another acid's Ka, ammonium salts with another base's Kb
    for i in range(12):
        a, o = rng.sample(WEAK, 2)
        sym, cname, n = BASIC_CATIONS[i % 5]
        salt = rng.choice([f"{cname} {a[3]}", salt_formula(sym, n, a[4])])
        k = K(o[2], rng)
        c = conc(rng, low=5.0)
        trap("other_species", f"What is the pH of {c.text} {salt}? Ka of {rng.choice([o[0], o[1]])} = {k.text}.",
             "ph_salt_of_weak_acid", "pH")
    for i in range(8):
        b, o = rng.sample(BASES, 2)
        salt = rng.choice([f"{b[3]} chloride", b[5]])
        k = K(o[2], rng)
        c = conc(rng, low=5.0)
        trap("other_species", f"What is the pH of {c.text} {salt}? Kb of {rng.choice([o[0], o[1]])} = {k.text}.",
             "ph_weak_acid", "pH")
    # the acid's Ka for a salt of another cation with the same words: 'Ka of acetic acid' for ammonium chloride
    for salt, who, ka in [("NH4Cl", "acetic acid", "1.8e-5"), ("ammonium nitrate", "HNO2", "4.5e-4"),
                          ("methylammonium chloride", "formic acid", "1.8e-4"), ("NaF", "the ammonium ion", "5.6e-10"),
                          ("sodium acetate", "the methylammonium ion", "2.3e-11")]:
        k = K(ka, rng)
        c = conc(rng, low=5.0)
        trap("other_species", f"What is the pH of {c.text} {salt}? Ka of {who} = {k.text}.", "ph_weak_acid", "pH")


# ---- traps: ammonium with other anions, buffers of anions, titrations, ions stated

def traps_mixed(rng):
    am = [("ammonium acetate", "1.8e-5"), ("CH3COONH4", "1.8e-5"), ("ammonium carbonate", "5.6e-10"),
          ("(NH4)2CO3", "5.6e-10"), ("ammonium phosphate", "5.6e-10"), ("(NH4)3PO4", "5.6e-10"),
          ("ammonium sulfate", "5.6e-10"), ("(NH4)2SO4", "5.6e-10"), ("ammonium hydrogen sulfate", "5.6e-10"),
          ("NH4HSO4", "5.6e-10"), ("ammonium fluoride", "6.8e-4"), ("NH4CN", "4.9e-10"),
          ("(NH4)2HPO4", "5.6e-10"), ("ammonium oxalate", "5.6e-10"), ("ammonium bicarbonate", "5.6e-10")]
    for x, ka in am:
        k = K(ka, rng)
        c = conc(rng, low=5.0)
        q = f"What is the pH of {c.text} {x}? Ka = {k.text}."
        if ka == "5.6e-10" and rng.random() < 0.5:
            q = f"Find the pH of a {c.text} {x} solution (Ka of NH4+ = {k.text})."
        trap("ammonium_other", q, "ph_weak_acid", "pH")
    # buffers of anions
    bufs = [("NaHCO3", "Na2CO3", "Ka2 of carbonic acid", "4.7e-11", True),
            ("sodium bicarbonate", "sodium carbonate", "Ka of HCO3-", "4.7e-11", True),
            ("NaH2PO4", "Na2HPO4", "Ka2 of phosphoric acid", "6.2e-8", True),
            ("KH2PO4", "K2HPO4", "Ka of H2PO4-", "6.2e-8", True),
            ("Na2HPO4", "Na3PO4", "Ka3 of H3PO4", "4.2e-13", True),
            ("H2CO3", "NaHCO3", "Ka1 of carbonic acid", "4.3e-7", True),
            ("NaHCO3", "Na2CO3", "Ka1 of carbonic acid", "4.3e-7", False),
            ("NaH2PO4", "Na2HPO4", "Ka of phosphoric acid", "7.5e-3", False),
            ("NaHCO3", "Na2CO3", "Ka", "4.3e-7", False), ("H3PO4", "NaH2PO4", "Ka2", "6.2e-8", False),
            ("KH2PO4", "K2HPO4", "Ka of HPO4^2-", "4.2e-13", False),
            ("H2CO3", "NaHCO3", "Ka of HCO3-", "4.7e-11", False)]
    for acid, base, who, ka, right in bufs:
        k = K(ka, rng)
        ca, cb = buffer_pair(rng)
        q = pick(rng, f"What is the pH of a buffer that is {ca.text} {acid} and {cb.text} {base}? {who} = {k.text}.",
                 f"A buffer contains {ca.text} {acid} and {cb.text} {base} ({who} = {k.text}). Find its pH.")
        trap("buffer_of_anions", q, "buffer_ph", "pH",
             {"Ka": k.si, "c_base": cb.si, "c_acid": ca.si} if right else None)
    # titrations of unlisted or polyprotic acids
    for i in range(12):
        ct, ca = molar(rng.choice(["0.100", "0.200"])), molar(rng.choice(["0.100", "0.0500", "0.150"]))
        Va = ml(rng.choice(["20.0", "25.0", "40.0"]))
        acid, ratio = [("periodic acid", None), ("H3PO4", 3.0), ("oxalic acid", 2.0), ("HIO3", 1.0),
                       ("potassium hydrogen phthalate", 1.0), ("KHP", 1.0), ("trichloroacetic acid", 1.0),
                       ("H2SeO4", 2.0), ("sodium bicarbonate", None), ("citric acid", 3.0), ("HMnO4", 1.0),
                       ("NaH2PO4", None)][i]
        trap("titration_substance", f"What volume of {ct.text} NaOH is needed to neutralize {Va.text} of {ca.text} "
                                    f"{acid}?", "titration_equivalence_volume", "V_eq",
             None if ratio is None else {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": ratio})
    for i, acid in enumerate(["periodic acid", "HIO4", "trichloroacetic acid", "H2N2O2", "selenic acid", "HClO2",
                              "permanganic acid", "H3PO2"]):
        ca, cb = molar("0.100"), molar(rng.choice(["0.100", "0.200"]))
        Va, Vb = ml("25.0"), ml(rng.choice(["5.0", "10.0", "20.0"]))
        trap("titration_substance", f"{Va.text} of {ca.text} {acid} is titrated with {cb.text} NaOH. What is the pH "
                                    f"after {Vb.text} of base has been added?",
             "titration_ph_strong_acid_strong_base", "pH",
             {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si} if acid == "permanganic acid" else None)
    for acid, ka in [("chlorous acid", "1.1e-2"), ("HOI", "2.3e-11"), ("phenol", "1.3e-10"), ("H3PO2", "5.9e-2")]:
        k = K(ka, rng)
        ca, cb = molar("0.100"), molar("0.100")
        Va, Vb = ml("25.0"), ml(rng.choice(["5.0", "10.0", "12.5"]))
        trap("titration_substance", f"{Va.text} of {ca.text} {acid} (Ka = {k.text}) is titrated with {cb.text} NaOH. "
                                    f"What is the pH after {Vb.text} of the base is added?",
             "titration_ph_weak_acid_strong_base", "pH",
             {"Ka": k.si, "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si})
    for acid, ka in [("carbonic acid", "4.3e-7"), ("H3PO4", "7.5e-3"), ("oxalic acid", "5.9e-2"),
                     ("sodium bicarbonate", "4.7e-11"), ("NaH2PO4", "6.2e-8"), ("aluminum chloride", "1.4e-5")]:
        k = K(ka, rng)
        ca, cb = molar("0.100"), molar("0.100")
        Va, Vb = ml("25.0"), ml(rng.choice(["5.0", "10.0", "12.5"]))
        trap("titration_substance", f"{Va.text} of {ca.text} {acid} (Ka = {k.text}) is titrated with {cb.text} NaOH. "
                                    f"What is the pH after {Vb.text} of the base is added?",
             "titration_ph_weak_acid_strong_base", "pH")
    # an ion's concentration stated for a solution of an unlisted or acidic salt: the pH scale is meant
    for x in ["aluminum chloride", "FeCl3", "periodic acid", "NaHSO4", "sodium bicarbonate", "Na2CO3",
              "zinc nitrate", "CuSO4", "trichloroacetic acid", "sodium thiosulfate"]:
        k = K(rng.choice(["2.5e-3", "4.0e-5", "1.3e-2", "6.3e-9", "3.2e-10"]), rng)
        if x in ("sodium bicarbonate", "Na2CO3", "sodium thiosulfate"):
            trap("ion_of_unknown", f"A solution of {x} has [OH-] = {k.text} M. What is its pH?", "ph_from_hydroxide",
                 "pH", {"oh": k.si * M})
        else:
            trap("ion_of_unknown", f"A {x} solution has [H3O+] = {k.text} M. What is its pH?", "ph_from_hydronium",
                 "pH", {"h": k.si * M})


def all_rows():
    rng = random.Random(20250707)
    for make in (plain, traps_cations, traps_anions, traps_hydrogen, traps_polyprotic, traps_acids,
                 traps_other_species, traps_mixed):
        make(rng)
    return ROWS


def main():
    rows = all_rows()
    assert all(r["value"] is None or math.isfinite(r["value"]) for r in rows)
    assert all(r["value"] is not None for r in rows if r["outcome"] == "SOLVED")
    write_table("reader_substances.jsonl", rows)


if __name__ == "__main__":
    main()
