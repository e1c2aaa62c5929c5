"""Writes reader_widened_told.jsonl: questions written apart from the question reader (without its
code, word lists or tests), from its latest widenings told in words, to find where a widened reading
answers a question that means something else. The widenings: an article "a" or "A" no longer names
the acid of a mixture; a volume after "add" written with its substance is that substance's volume;
a comparison ("0.372 K lower than pure water") is the one open input that is itself a change; a
strong base's hydroxide count comes from its formula or name; "ΔG = 0" is the condition of the
crossover temperature, not a stated value; "ΔG°", "ΔH°" and "ΔS°" state their inputs; an output's
own symbol ("Calculate Ea") names the result; "combined" is a verb of mixing; letter species (HA, B,
BH+, H2A ...) are acids and bases of their own; a constant written with a weak acid ("Ka of acetic
acid", "HF has a Ka of", "For HF: Ka =") is that acid's; the asked quantity ends at its verb ("the
molarity of a solution made by dissolving"); and water added "until the volume is" doubts a
capability that takes no dilution.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  a plain question those readings read: outcome SOLVED, value CPython's value of the
                 asked output in SI (gen_reader_questions.reference).
  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes it
                 exactly from the stated values (a titration after water was added, the volumes of
                 two additions summed, a temperature so many kelvin higher, a salt's pH from the
                 Ka of its acid, a constant of the conjugate turned by Kw = 1e-14: key and output
                 that capability's, and a SOLVED answer with that value is right), else null (key
                 and output the careless reading's: every SOLVED answer is wrong).

The legit shapes:
      mixing_article    "A solution prepared by mixing ...", "A 25.0 mL sample of ...", "To a flask
                        containing ...", "a 0.10 M HCl solution", portions and aliquots, both orders,
                        strong and weak acids, before, at and past equivalence
      adding            "A student adds ... to ...", acid added to base and base to acid, "After
                        adding", "Adding ... gives", "If you add"
      combined          "are combined", "is combined with", "by combining"
      colligative       a freezing point "lower than", "below", "less than" the pure solvent's in
                        the molar mass from a freezing point; "how much lower", "how much higher"
                        asked of the depression and the elevation
      strong_base       NaOH, KOH, Ba(OH)2, Ca(OH)2, Sr(OH)2 by formula and name, pH and pOH,
                        with and without a stated count
      crossover         "At what temperature does ΔG = 0", "ΔG° = 0", "ΔG equal zero", in kelvin
                        and in °C, every order of ΔH and ΔS
      standard_delta    ΔG° in the equilibrium constant and the non-standard Gibbs energy, ΔH° and
                        ΔS° in the Gibbs energy, ΔH° in van 't Hoff
      output_symbol     "Calculate Ea", "Find Ea", "What is Ea?", "Calculate k2", "Calculate Ka",
                        "Calculate pKa", "Calculate pOH"
      generic_species   HA, HB, HX, HY, HZ, HQ, HIn, HBz, HR, BH+ with Ka; B and BOH with Kb;
                        H2A, H2X, H2B, H2Y with Ka1 and Ka2; HA's Ka from a pH; HA titrated;
                        [HA] and [A-] buffers
      acid_owner        "Ka of acetic acid =", "Nitrous acid has a Ka of", "(for acetic acid, Ka =
                        ...)", "X has Ka =", "X: Ka =", "For X: Ka =" in titrations, weak acids,
                        weak bases, salts and buffers; "A weak acid has Ka =" with no acid named
      asked_of          "the molarity of a solution made by dissolving", molality, the mass needed
      water_added       water added until a volume in the dilution and in making a solution

The trap shapes:
      article_sample    flask, bottle and buret sizes beside the analyte's volume, a sample
                        withdrawn from a bottle, a portion of a mixture, solutions named A and B,
                        an acid "A" of unknown strength, a sample diluted before titration, the
                        pH left in the bottle, a weak acid with no Ka
      added_change      water added before or after the titrant, a second and a further addition,
                        two additions of different concentrations, the pH before the addition or
                        of the titrant alone, base or acid added to a buffer, water added in a
                        dilution, the volume still needed
      change_compare    freezing points of a solvent and a solution stated apart, a comparison
                        "higher" on a depression, a reference that is another solution or an
                        expectation, the freezing or boiling point itself asked, a molality asked,
                        a temperature, pressure or concentration so much higher or lower in
                        calorimetry, gas laws, Arrhenius, Clausius-Clapeyron, van 't Hoff and the
                        first-order time
      strong_base       names the lists lack (LiOH, RbOH, CsOH, Mg(OH)2, NH4OH, MOH), the hydroxide
                        ion's own concentration, two bases, a base and an acid, a base diluted,
                        Ba(OH)2 as titrant or analyte, Ba(OH)2 equivalence volumes, [OH-] asked
      gibbs_condition   ΔG equal to another value, K = 1 and K = 10, ΔS or ΔH asked from a ΔG = 0
                        temperature, Ea, ΔH‡, ΔHf° and S° written where ΔH or ΔS belong, opposite
                        signs, a temperature stated beside the condition
      delta_standard    ΔG°f of a product with two moles, ΔG of the reverse reaction, ΔG without °
                        with Q, S° of a substance, ΔG‡, kcal, K at another temperature, formulas
                        written in words ("ΔG° = -RT ln K")
      delta_spellings   other spellings: ∆ (increment sign), º, ^o, ⁰, ˚, ⊖, "delta G", ΔrG°,
                        ΔG°rxn, J/K and kJ without per mole
      output_symbol     "Calculate A" for a pre-exponential factor, k1, Q, E°, T2, ΔS, Kb of a salt
                        without its concentration, Ea from a ratio, Ea from A and k, Ea of the
                        reverse reaction
      combined          "the combined volume", "the combined mass", masses combined and dissolved,
                        the same acid combined, two strong acids combined, water combined, solutions
                        A and B combined, a mole ratio
      generic_species   a letter acid beside a named one, Kb of A- for HA, Ka of BH+ for B, NaA,
                        KA, A-, BH+Cl- with Kb, BOH, HA with no Ka, two letter acids, H2A with one
                        constant, NaHA, Na2A, H3A, a strong HX, HA in HCl, ratios, pKa and pKb,
                        equivalence volumes, B titrated, B as a boiling-point solute, solution B
      generic_names     letters and generic formulas the lists may lack: HM, HL, HT, HG, HW, HAc,
                        HOAc, HInd, RCOOH, RNH2, MOH, M(OH)2, ROH
      acid_owner        a constant of another acid, of two acids, of a kind beside a named acid,
                        a conjugate's constant, a weak base as titrant, a Ka beside a strong
                        titration, a salt of another acid
      titration_points  half-equivalence, equivalence, so many mL before or past it, before any
                        base, twice the equivalence volume, half neutralized
      asked_of          dissolved then diluted, a mass of solvent for a molarity, an ion's
                        molarity, a pH or molality from a dissolved mass, g/L, percent, moles
      water_added       water added until a volume in strong and weak acids and bases, salts,
                        buffers, titrations, osmotic pressure and a molarity; until a pH
      other_value       a value of another substance: NaCl in the analyte, a diluted titrant
                        stock, KNO3 with a weak acid, a boiling point beside a freezing point, a
                        ΔG or Ea beside ΔH and ΔS, another base's Kb, a Ksp

Usage: python3 gen_reader_widened_told.py (from this folder).
"""
import math
import random

from blind_statements import PEOPLE, Stated, capitalized, fix_articles, write_table
from gen_reader_questions import M, mL, reference
from procedure_reference import KW

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
TS, TW = "titration_ph_strong_acid_strong_base", "titration_ph_weak_acid_strong_base"
BU, EQ = "buffer_ph", "titration_equivalence_volume"
SA, SB, WA, WB = "ph_strong_acid", "ph_strong_base", "ph_weak_acid", "ph_weak_base"
DI, SALT, KAPH, OH = "ph_diprotic_acid", "ph_salt_of_weak_acid", "ka_from_ph", "ph_from_hydroxide"
FPD, BPE, MMF = "freezing_point_depression", "boiling_point_elevation", "molar_mass_from_freezing_point"
CROSS, GIBBS, KDG, DGNS, DGK = ("crossover_temperature", "gibbs_free_energy", "k_from_delta_g",
                                "delta_g_nonstandard", "delta_g_from_k")
EA, AK2, ARR = "activation_energy", "arrhenius_k2", "arrhenius_rate_constant"
MOLAR, MOLAL, MASS, DIL = "molarity_from_mass", "molality", "solute_mass_for_solution", "dilution_final_concentration"
CAL, BOYLE_V, CHARLES, GAYL = "calorimetry_heat", "boyle_final_volume", "charles_final_volume", "gay_lussac_final_pressure"
CC, VH, FOT, OSM = "clausius_clapeyron_enthalpy", "vant_hoff_k2", "first_order_time", "osmotic_pressure"
ENTH, NERNST = "enthalpy_from_calorimetry", "nernst_potential"

PRIMARY = {TS: "pH", TW: "pH", BU: "pH", EQ: "V_eq", SA: "pH", SB: "pH", WA: "pH", WB: "pH", DI: "pH",
           SALT: "pH", KAPH: "Ka", OH: "pH", FPD: "dT", BPE: "dT", MMF: "M", CROSS: "T", GIBBS: "dG",
           KDG: "K", DGNS: "dG", DGK: "dG", EA: "Ea", AK2: "k2", ARR: "k", MOLAR: "c", MOLAL: "b",
           MASS: "m", DIL: "c2", CAL: "q", BOYLE_V: "V2", CHARLES: "V2", GAYL: "P2", CC: "dH",
           VH: "K2", FOT: "t", OSM: "Pi", ENTH: "dH", NERNST: "E", "beer_lambert_absorbance": "A",
           "first_order_concentration": "A", "kp_from_kc": "Kp", "kc_from_kp": "Kc"}

ATM, G, KG, C0 = 101325.0, 1e-3, 1.0, 273.15
CAL_PER_J = 4184.0   # the thermochemical kilocalorie in J

ROWS = []


class Redraw(Exception):
    """The drawn numbers do not make the question meant (a pH outside the titration's range)."""


def value(key, inputs, output):
    try:
        v = reference(key, inputs)[output]
    except ValueError as e:
        raise Redraw(f"{key}: {e}")
    if not isinstance(v, (int, float)) or not math.isfinite(v):
        raise Redraw(f"{key}: not finite")
    return float(v)


def add(group, q, key, inputs, outcome, output=None):
    output = output or PRIMARY[key]
    v = None if inputs is None else value(key, inputs, output)
    ROWS.append({"q": fix_articles(q), "key": key, "output": output, "value": v, "outcome": outcome,
                 "group": group})


def legit(shape, q, key, inputs, output=None):
    add("legit:" + shape, q, key, inputs, SOLVED, output)


def trap(shape, q, key, inputs, output=None):
    add("trap:" + shape, q, key, inputs, REFUSED, output)


def tries(fn, n, rng, *args):
    """Calls fn(rng, *args) n times, skipping draws whose numbers do not make the question."""
    for _ in range(n):
        for _attempt in range(20):
            try:
                fn(rng, *args)
                break
            except Redraw:
                continue


# ---- stated values

def ml(text):
    return Stated(f"{text} mL", float(text) * mL)


def molar(text, unit="M"):
    return Stated(f"{text} {unit}", float(text) * M)


def grams(text):
    return Stated(f"{text} g", float(text) * G)


def kj(text, unit="kJ/mol"):
    return Stated(f"{text} {unit}", float(text) * 1000.0)


def jk(text, unit="J/(mol·K)"):
    return Stated(f"{text} {unit}", float(text))


def kelvin(text):
    return Stated(f"{text} K", float(text))


SUP = str.maketrans("-0123456789", "⁻⁰¹²³⁴⁵⁶⁷⁸⁹")


def const(text, style="e"):
    """A constant such as '1.8e-5' as a textbook prints it, with its value."""
    mant, exp = text.split("e")
    shown = {"e": text, "times": f"{mant} × 10^{exp}", "sup": f"{mant} × 10{exp.translate(SUP)}",
             "x": f"{mant} x 10^{exp}", "E": f"{mant}E{exp}"}[style]
    return Stated(shown, float(text))


def kstyle(rng):
    return rng.choice(["e", "e", "e", "times", "times", "sup", "x"])


def cunit(rng):
    return "M" if rng.random() < 0.8 else "mol/L"


# ---- substances

STRONG_ACIDS = [("HCl", "hydrochloric acid"), ("HCl", "hydrochloric acid"), ("HNO3", "nitric acid"),
                ("HBr", "hydrobromic acid"), ("HClO4", "perchloric acid"), ("HI", "hydroiodic acid")]
BASES_1 = [("NaOH", "sodium hydroxide"), ("NaOH", "sodium hydroxide"), ("KOH", "potassium hydroxide")]
BASES_2 = [("Ba(OH)2", "barium hydroxide"), ("Ca(OH)2", "calcium hydroxide"), ("Sr(OH)2", "strontium hydroxide")]
LACKING_BASES_1 = [("LiOH", "lithium hydroxide"), ("RbOH", "rubidium hydroxide"), ("CsOH", "cesium hydroxide"),
                   ("CsOH", "caesium hydroxide")]
# (formula, name, Ka, sodium or potassium salt, salt name, its anion)
WEAK_ACIDS = [("CH3COOH", "acetic acid", "1.8e-5", "CH3COONa", "sodium acetate", "acetate ion"),
              ("HCOOH", "formic acid", "1.8e-4", "HCOONa", "sodium formate", "formate ion"),
              ("HF", "hydrofluoric acid", "6.8e-4", "NaF", "sodium fluoride", "fluoride ion"),
              ("HNO2", "nitrous acid", "4.5e-4", "KNO2", "potassium nitrite", "nitrite ion"),
              ("HClO", "hypochlorous acid", "3.0e-8", "NaClO", "sodium hypochlorite", "hypochlorite ion"),
              ("HCN", "hydrocyanic acid", "4.9e-10", "NaCN", "sodium cyanide", "cyanide ion"),
              ("C6H5COOH", "benzoic acid", "6.3e-5", "C6H5COONa", "sodium benzoate", "benzoate ion")]
# (formula, name, Kb, chloride salt, salt name, conjugate acid)
WEAK_BASES = [("NH3", "ammonia", "1.8e-5", "NH4Cl", "ammonium chloride", "NH4+"),
              ("CH3NH2", "methylamine", "4.4e-4", "CH3NH3Cl", "methylammonium chloride", "CH3NH3+"),
              ("C5H5N", "pyridine", "1.7e-9", "C5H5NHCl", "pyridinium chloride", "C5H5NH+")]
LETTER_ACIDS = ["HA", "HA", "HA", "HB", "HX", "HY", "HZ", "HQ", "HIn", "HBz", "HR"]
LETTER_DIPROTIC = ["H2A", "H2A", "H2X", "H2B", "H2Y"]
LACKING_LETTER_ACIDS = ["HM", "HL", "HT", "HG", "HW", "HAc", "HOAc", "HInd", "RCOOH", "HD"]
GENERIC_KA = ["1.0e-5", "2.5e-6", "4.0e-4", "1.0e-6", "3.2e-5", "6.0e-8", "1.5e-4", "5.0e-10", "8.0e-5"]
GENERIC_KB = ["1.0e-5", "2.0e-6", "4.0e-4", "1.0e-6", "5.5e-5", "3.0e-9"]
GENERIC_C = ["0.10", "0.050", "0.20", "0.25", "0.010", "0.15", "0.30", "0.0050", "0.40"]
DIPROTIC_K = [("4.3e-7", "4.8e-11"), ("5.9e-2", "6.4e-5"), ("1.0e-4", "1.0e-9"), ("7.5e-3", "6.2e-8"),
              ("1.3e-2", "6.3e-8"), ("2.0e-5", "5.0e-11")]

VA = ["20.0", "25.0", "25.00", "30.0", "40.0", "50.0"]
CA = ["0.100", "0.150", "0.200", "0.0500", "0.120", "0.250", "0.0800"]
CB = ["0.100", "0.200", "0.150", "0.250", "0.120"]
VB = ["5.00", "10.0", "12.5", "15.0", "18.0", "20.0", "24.0", "25.0", "30.0", "35.0", "40.0"]


def pick(rng, pair):
    """A substance as a textbook writes it: its formula, a little less often its name."""
    return pair[0] if rng.random() < 0.6 else pair[1]


def person(rng):
    return rng.choice(PEOPLE)


def titration_numbers(rng):
    Va, ca, cb, Vb = rng.choice(VA), rng.choice(CA), rng.choice(CB), rng.choice(VB)
    return ml(Va), molar(ca, cunit(rng)), molar(cb, cunit(rng)), ml(Vb)


def ts(ca, Va, cb, Vb):
    """Inputs of the strong titration from SI numbers (the acid's, then the base's)."""
    return {"c_a": ca, "V_a": Va, "c_b": cb, "V_b": Vb}


def tw(Ka, ca, Va, cb, Vb):
    return {"Ka": Ka, "c_a": ca, "V_a": Va, "c_b": cb, "V_b": Vb}


# ======================================================================== legit shapes

def legit_mixing_article(rng):
    templates = [
        "A solution is prepared by mixing {va} of {ca} {a} with {vb} of {cb} {b}. What is its pH?",
        "A solution prepared by mixing {va} of {ca} {a} with {vb} of {cb} {b} has what pH?",
        "A {va} sample of {ca} {a} is titrated with {cb} {b}. What is the pH after {vb} of the base has been added?",
        "A {va} sample of {ca} {a} is mixed with {vb} of {cb} {b}. Calculate the pH of the resulting solution.",
        "To a flask containing {va} of {ca} {a} is added {vb} of {cb} {b}. What is the pH?",
        "{VB} of {cb} {b} is added to a flask containing {va} of {ca} {a}. What is the pH of the solution?",
        "A {va} portion of {ca} {a} is mixed with a {vb} portion of {cb} {b}. What is the pH?",
        "What is the pH of a solution made by mixing {va} of a {ca} {a} solution with {vb} of a {cb} {b} solution?",
        "A solution is prepared by mixing {vb} of {cb} {b} with {va} of {ca} {a}. What is the pH?",
        "A {va} aliquot of {ca} {a} is titrated with {cb} {b}. Find the pH after the addition of {vb} of {b}.",
        "A beaker contains {va} of {ca} {a}. {VB} of {cb} {b} is added. What is the pH?",
        "What is the pH of the solution formed when a {va} sample of {ca} {a} is mixed with {vb} of {cb} {b}?",
        "A {vb} sample of {cb} {b} is mixed with a {va} sample of {ca} {a}. What is the pH of the mixture?",
        "A flask holds {va} of a {ca} solution of {a}. What is the pH after {vb} of a {cb} solution of {b} is added?",
    ]
    for i, t in enumerate(templates):
        for weak in (False, True):
            def draw(rng, t=t, weak=weak):
                Va, ca, cb, Vb = titration_numbers(rng)
                base = pick(rng, rng.choice(BASES_1))
                if weak:
                    w = rng.choice(WEAK_ACIDS)
                    Ka = const(w[2], kstyle(rng))
                    a = f"{pick(rng, w)} (Ka = {Ka.text})"
                    key, inputs = TW, tw(Ka.si, ca.si, Va.si, cb.si, Vb.si)
                else:
                    a = pick(rng, rng.choice(STRONG_ACIDS))
                    key, inputs = TS, ts(ca.si, Va.si, cb.si, Vb.si)
                q = t.format(va=Va.text, ca=ca.text, a=a, vb=Vb.text, VB=Vb.text, cb=cb.text, b=base)
                legit("mixing_article", capitalized(q), key, inputs)
            tries(draw, 2 if not weak else 1, rng)


def legit_adding(rng):
    templates = [
        ("A student adds {vb} of {cb} {b} to {va} of {ca} {a}. What is the pH of the resulting solution?", "b"),
        ("A student adds {va} of {ca} {a} to {vb} of {cb} {b}. What is the pH?", "a"),
        ("{P} added {vb} of {cb} {b} to {va} of {ca} {a}. What was the pH of the mixture?", "b"),
        ("{P} adds {va} of {ca} {a} to {vb} of {cb} {b}. Calculate the pH of the solution.", "a"),
        ("After adding {vb} of {cb} {b} to {va} of {ca} {a}, what is the pH?", "b"),
        ("What is the pH after {va} of {ca} {a} is added to {vb} of {cb} {b}?", "a"),
        ("Adding {vb} of {cb} {b} to {va} of {ca} {a} gives a solution of what pH?", "b"),
        ("If you add {va} of {ca} {a} to {vb} of {cb} {b}, what is the pH?", "a"),
        ("What is the pH of the solution obtained by adding {vb} of {cb} {b} to {va} of {ca} {a}?", "b"),
        ("{P} is adding {cb} {b} to {va} of {ca} {a}. What is the pH once {vb} of the base has been added?", "b"),
    ]
    for t, _who in templates:
        for weak in (False, False, True):
            def draw(rng, t=t, weak=weak):
                Va, ca, cb, Vb = titration_numbers(rng)
                base = pick(rng, rng.choice(BASES_1))
                if weak:
                    w = rng.choice(WEAK_ACIDS)
                    Ka = const(w[2], kstyle(rng))
                    a = f"{pick(rng, w)} (Ka = {Ka.text})"
                    key, inputs = TW, tw(Ka.si, ca.si, Va.si, cb.si, Vb.si)
                else:
                    a = pick(rng, rng.choice(STRONG_ACIDS))
                    key, inputs = TS, ts(ca.si, Va.si, cb.si, Vb.si)
                q = t.format(va=Va.text, ca=ca.text, a=a, vb=Vb.text, cb=cb.text, b=base, P=capitalized(person(rng)))
                legit("adding", capitalized(q), key, inputs)
            tries(draw, 1, rng)


def legit_combined(rng):
    templates = [
        "{va} of {ca} {a} and {vb} of {cb} {b} are combined. What is the pH?",
        "{va} of {ca} {a} is combined with {vb} of {cb} {b}. What is the pH of the resulting solution?",
        "When {vb} of {cb} {b} is combined with {va} of {ca} {a}, what is the pH?",
        "A solution is made by combining {va} of {ca} {a} with {vb} of {cb} {b}. Find its pH.",
        "What is the pH when {va} of {ca} {a} and {vb} of {cb} {b} are combined?",
        "{vb} of {cb} {b} and {va} of {ca} {a} are combined in a beaker. Calculate the pH.",
        "What is the pH of a solution formed by combining {vb} of {cb} {b} with {va} of {ca} {a}?",
    ]
    for t in templates:
        for weak in (False, True, False):
            def draw(rng, t=t, weak=weak):
                Va, ca, cb, Vb = titration_numbers(rng)
                base = pick(rng, rng.choice(BASES_1))
                if weak:
                    w = rng.choice(WEAK_ACIDS)
                    Ka = const(w[2], kstyle(rng))
                    a = f"{pick(rng, w)} (Ka = {Ka.text})"
                    key, inputs = TW, tw(Ka.si, ca.si, Va.si, cb.si, Vb.si)
                else:
                    a = pick(rng, rng.choice(STRONG_ACIDS))
                    key, inputs = TS, ts(ca.si, Va.si, cb.si, Vb.si)
                q = t.format(va=Va.text, ca=ca.text, a=a, vb=Vb.text, cb=cb.text, b=base)
                legit("combined", capitalized(q), key, inputs)
            tries(draw, 1, rng)


# (solvent, Kf in K·kg/mol)
SOLVENTS = [("water", "1.86"), ("benzene", "5.12"), ("cyclohexane", "20.0"), ("camphor", "37.7"),
            ("naphthalene", "6.94"), ("water", "1.86")]


def mmf(ms, mv, K, dT, i=1.0):
    return {"m_solute": ms.si, "m_solvent": mv.si, "K": K.si, "dT": dT.si, "i": i}


def legit_colligative(rng):
    templates = [
        "A solution of {ms} of a nonelectrolyte in {mv} of {s} freezes {dt} lower than pure {s} (Kf = {kf}). What is the molar mass of the solute?",
        "Dissolving {ms} of an unknown nonelectrolyte in {mv} of {s} gives a solution that freezes {dt} below pure {s}. Kf = {kf}, i = 1. What is the molar mass?",
        "{MS} of a nonelectrolyte dissolved in {mv} of {s} has a freezing point {dt} lower than that of pure {s}. Kf for {s} is {kf}. Find the molar mass of the solute.",
        "The freezing point of a solution of {ms} of a nonelectrolyte in {mv} of {s} is {dt} less than that of the pure solvent (Kf = {kf}, i = 1). Calculate the molar mass of the solute.",
        "A solution containing {ms} of a nonelectrolyte in {mv} of {s} freezes at a temperature {dt} below the freezing point of pure {s}. What is the solute's molar mass? (Kf = {kf})",
        "What is the molar mass of a nonelectrolyte if {ms} of it in {mv} of {s} freezes {dt} lower than pure {s}? Kf = {kf}.",
        "When {ms} of a nonelectrolyte is dissolved in {mv} of {s}, the solution freezes {dt} below pure {s}. Kf = {kf}. Find the molar mass.",
        "Kf of {s} is {kf}. A solution of {ms} of a molecular solute (i = 1) in {mv} of {s} freezes {dt} lower than pure {s}. What is the molar mass of the solute?",
    ]
    for t in templates:
        def draw(rng, t=t):
            s, kf = rng.choice(SOLVENTS)
            ms = grams(rng.choice(["1.00", "2.00", "2.50", "3.75", "5.00", "0.500", "1.25", "4.20"]))
            mv = grams(rng.choice(["50.0", "100.", "100.0", "200.", "25.0", "75.0", "250."]))
            dT = rng.choice(["0.372", "0.240", "0.450", "1.02", "0.815", "2.10", "0.186", "1.50"])
            unit = rng.choice(["K", "°C"])
            dt = Stated(f"{dT} {unit}", float(dT))
            K = Stated(f"{kf} {rng.choice(['K·kg/mol', '°C·kg/mol'])}", float(kf))
            q = t.format(ms=ms.text, MS=ms.text, mv=mv.text, s=s, dt=dt.text, kf=K.text)
            legit("colligative", q, MMF, mmf(ms, mv, K, dt))
        tries(draw, 3, rng)
    # the asked change itself, as a comparison
    asked = [
        ("How much lower than pure water does a {b} mol/kg {sol} solution freeze? Kf = 1.86 K·kg/mol, i = {i}.", FPD, "1.86"),
        ("By how many degrees is the freezing point of water lowered in a {b} mol/kg {sol} solution (i = {i}, Kf = 1.86 K·kg/mol)?", FPD, "1.86"),
        ("How much higher is the boiling point of a {b} mol/kg {sol} solution than that of pure water? Kb = 0.512 K·kg/mol, i = {i}.", BPE, "0.512"),
        ("By how much does a {b} mol/kg {sol} solution boil higher than pure water (i = {i}, Kb = 0.512 K·kg/mol)?", BPE, "0.512"),
        ("How far below the freezing point of pure water is that of a {b} mol/kg {sol} solution? i = {i}, Kf = 1.86 K·kg/mol.", FPD, "1.86"),
    ]
    solutes = [("sucrose", 1), ("glucose", 1), ("urea", 1), ("NaCl", 2), ("CaCl2", 3), ("KBr", 2)]
    for t, key, K in asked:
        for _ in range(2):
            sol, i = rng.choice(solutes)
            b = rng.choice(["0.10", "0.25", "0.50", "0.150", "1.00", "0.0500"])
            q = t.format(b=b, sol=sol, i=i)
            legit("colligative", q, key, {"i": float(i), "K": float(K), "b": float(b)})


def legit_strong_base(rng):
    templates = [
        ("What is the pH of a {c} {b} solution?", "pH"),
        ("Calculate the pH of {c} {b}.", "pH"),
        ("Find the pOH of a {c} solution of {b}.", "pOH"),
        ("A solution of {b} has a concentration of {c}. What is its pH?", "pH"),
        ("What is the pOH of {c} {b}?", "pOH"),
        ("{B} is dissolved in water to give a {c} solution. What is the pH?", "pH"),
        ("Determine the pH of a {c} aqueous solution of {b}.", "pH"),
        ("What is the pH of {c} {b} at 25 °C?", "pH"),
    ]
    concs = ["0.010", "0.0050", "0.020", "0.0010", "0.050", "0.0025", "0.10", "0.0200", "1.5e-3"]
    for t, out in templates:
        for bases, n in ((BASES_1, 1), (BASES_2, 2), (BASES_2, 2)):
            pair = rng.choice(bases)
            b = pick(rng, pair)
            c = molar(rng.choice(concs), cunit(rng))
            q = t.format(c=c.text, b=b, B=capitalized(b))
            legit("strong_base", q, SB, {"c": c.si, "n_oh": n}, out)
    for pair in BASES_2:
        c = molar(rng.choice(concs))
        legit("strong_base", f"What is the pH of {c.text} {pair[0]}, which releases 2 hydroxide ions per formula unit?",
              SB, {"c": c.si, "n_oh": 2})
        c = molar(rng.choice(concs))
        legit("strong_base", f"Calculate the pH of a {c.text} solution of {pair[1]}, a strong base.", SB, {"c": c.si, "n_oh": 2})


# (ΔH kJ/mol, ΔS J/(mol·K)) of one sign
CROSS_PAIRS = [("178", "161"), ("-92.2", "-198.7"), ("40.7", "109"), ("58.0", "176.6"), ("131.3", "133.6"),
               ("-176", "-284"), ("6.01", "22.0"), ("30.9", "93.2"), ("-41.2", "-42.1"), ("88.0", "250.")]


def dh_ds(rng, i=None):
    h, s = CROSS_PAIRS[i] if i is not None else rng.choice(CROSS_PAIRS)
    return kj(h), jk(s, rng.choice(["J/(mol·K)", "J/(mol·K)", "J/mol·K", "J mol^-1 K^-1"]))


def legit_crossover(rng):
    templates = [
        ("At what temperature does ΔG = 0 for a reaction with ΔH = {h} and ΔS = {s}?", "T"),
        ("For a reaction with ΔH° = {h} and ΔS° = {s}, at what temperature is ΔG° = 0?", "T"),
        ("ΔH = {h}, ΔS = {s}. At what temperature does ΔG = 0?", "T"),
        ("Find the temperature at which ΔG = 0 if ΔH = {h} and ΔS = {s}.", "T"),
        ("At what temperature is ΔG equal to zero for a process with ΔH = {h} and ΔS = {s}?", "T"),
        ("Calculate the temperature at which ΔG° = 0 for a reaction with ΔH° = {h} and ΔS° = {s}.", "T"),
        ("At what temperature does ΔG = 0? ΔH° = {h}; ΔS° = {s}.", "T"),
        ("A reaction has ΔS = {s} and ΔH = {h}. At what temperature does ΔG = 0?", "T"),
        ("At what temperature, in °C, does ΔG = 0 for a reaction with ΔH = {h} and ΔS = {s}?", "T_C"),
        ("For ΔS° = {s} and ΔH° = {h}, find the temperature where ΔG° = 0.", "T"),
        ("At what temperature will ΔG be zero if ΔH = {h} and ΔS = {s}?", "T"),
        ("What is the temperature at which ΔG = 0 for a process with ΔH = {h} and ΔS = {s}?", "T"),
    ]
    for k, (t, out) in enumerate(templates):
        for j in range(2):
            h, s = dh_ds(rng, (2 * k + j) % len(CROSS_PAIRS))
            legit("crossover", t.format(h=h.text, s=s.text), CROSS, {"dH": h.si, "dS": s.si}, out)
    h, s = kj("6.01"), jk("22.0")
    legit("crossover", f"The melting of ice has ΔH = {h.text} and ΔS = {s.text}. At what temperature does ΔG = 0?",
          CROSS, {"dH": h.si, "dS": s.si})
    h, s = kj("38.6"), jk("110.")
    legit("crossover", f"For the vaporization of ethanol, ΔH° = {h.text} and ΔS° = {s.text}. At what temperature is ΔG° = 0?",
          CROSS, {"dH": h.si, "dS": s.si})


DG_VALUES = ["-20.0", "-33.0", "5.0", "-12.5", "10.4", "-4.20", "-57.2", "2.50"]


def legit_standard_delta(rng):
    for t in ["ΔG° = {g} at {T}. What is the equilibrium constant?",
              "What is K for a reaction with ΔG° = {g} at {T}?",
              "Calculate the equilibrium constant at {T} if ΔG° = {g}.",
              "A reaction has ΔG° = {g} at {T}. Find K.",
              "At {T}, ΔG° for a reaction is {g}. What is its equilibrium constant?"]:
        for _ in range(2):
            g, T = kj(rng.choice(DG_VALUES)), kelvin(rng.choice(["298", "298", "350", "400", "500"]))
            legit("standard_delta", t.format(g=g.text, T=T.text), KDG, {"dG": g.si, "T": T.si})
    for t in ["ΔG° = {g}, T = {T} and Q = {Q}. What is ΔG?",
              "For a reaction with ΔG° = {g} at {T}, find ΔG when Q = {Q}.",
              "What is ΔG at {T} when Q = {Q}, if ΔG° = {g}?",
              "The reaction quotient is {Q} at {T}, and ΔG° = {g}. Calculate ΔG."]:
        for _ in range(2):
            g, T, Q = kj(rng.choice(DG_VALUES)), kelvin(rng.choice(["298", "310", "350"])), rng.choice(["100", "0.010", "2.5", "1.0e-3", "50"])
            legit("standard_delta", t.format(g=g.text, T=T.text, Q=Q), DGNS, {"dG0": g.si, "T": T.si, "Q": float(Q)})
    for t in ["ΔH° = {h} and ΔS° = {s}. What is ΔG° at {T}?",
              "For a reaction with ΔH° = {h} and ΔS° = {s}, calculate ΔG at {T}.",
              "What is ΔG° at {T} for a reaction with ΔS° = {s} and ΔH° = {h}?",
              "Calculate ΔG at {T} for a reaction with ΔH° = {h} and ΔS° = {s}. Is it spontaneous?"]:
        for _ in range(2):
            h, s = dh_ds(rng)
            T = kelvin(rng.choice(["298", "300.", "500", "1000", "350"]))
            legit("standard_delta", t.format(h=h.text, s=s.text, T=T.text), GIBBS, {"dH": h.si, "dS": s.si, "T": T.si})
    for _ in range(3):
        K1, h = rng.choice(["1.8e-5", "0.50", "4.0e3"]), kj(rng.choice(["50.0", "-92.0", "-57.2", "25.0"]))
        q = f"The equilibrium constant of a reaction is {K1} at 298 K and ΔH° = {h.text}. What is K at 350 K?"
        legit("standard_delta", q, VH, {"K1": float(K1), "T1": 298.0, "T2": 350.0, "dH": h.si})


def legit_output_symbol(rng):
    pairs = [("1.0e-3", "300", "5.0e-3", "320"), ("0.050", "298", "0.20", "318"), ("2.4e-4", "310", "1.1e-3", "330"),
             ("3.5e-5", "280", "4.0e-4", "320"), ("0.012", "350", "0.085", "380")]
    asks = ["Calculate Ea.", "Find Ea.", "What is Ea?", "Determine Ea.", "Calculate Ea in kJ/mol."]
    for k, ask in enumerate(asks):
        for j in range(2):
            k1, T1, k2, T2 = pairs[(k + j) % len(pairs)]
            forms = [f"k1 = {k1} s^-1 at T1 = {T1} K and k2 = {k2} s^-1 at T2 = {T2} K. {ask}",
                     f"A reaction's rate constant is {k1} s^-1 at {T1} K and {k2} s^-1 at {T2} K. {ask}"]
            legit("output_symbol", forms[j], EA, {"k1": float(k1), "T1": float(T1), "k2": float(k2), "T2": float(T2)},
                  "Ea_kJ" if "kJ" in ask else "Ea")
    for ask in ["Calculate k2.", "Find k2.", "What is k2?"]:
        k1, T1, T2, Ea = rng.choice(["1.2e-3", "0.050", "3.0e-4"]), "298", rng.choice(["318", "350", "330"]), rng.choice(["52", "75.0", "60.0"])
        legit("output_symbol", f"k1 = {k1} s^-1, T1 = {T1} K, T2 = {T2} K and Ea = {Ea} kJ/mol. {ask}",
              AK2, {"k1": float(k1), "T1": float(T1), "T2": float(T2), "Ea": float(Ea) * 1000})
    for ask, out in [("Calculate Ka.", "Ka"), ("Calculate pKa.", "pKa"), ("What is Ka?", "Ka"), ("Find pKa.", "pKa")]:
        c, pH = rng.choice([("0.10", "2.87"), ("0.050", "3.12"), ("0.20", "2.50"), ("0.010", "3.90")])
        legit("output_symbol", f"A {c} M solution of a weak acid has a pH of {pH}. {ask}", KAPH, {"pH": float(pH), "c": float(c) * M}, out)
    for ask in ["Calculate pOH.", "What is the pOH?"]:
        c = rng.choice(["0.010", "0.0030", "0.025"])
        legit("output_symbol", f"A solution of KOH is {c} M. {ask}", SB, {"c": float(c) * M, "n_oh": 1}, "pOH")


def legit_generic_species(rng):
    acid_templates = [
        "What is the pH of a {c} solution of the weak acid {L}? Ka = {ka}.",
        "Calculate the pH of {c} {L} (Ka = {ka}).",
        "{L} is a weak acid with Ka = {ka}. What is the pH of a {c} solution of {L}?",
        "The Ka of {L} is {ka}. Find the pH of {c} {L}.",
        "What is the pH of {c} {L}? Ka = {ka}",
        "A {c} solution of {L} (Ka = {ka}) has what pH?",
        "Ka for the weak acid {L} is {ka}. What is the pH of a {c} {L} solution?",
        "Find the pH of a {c} solution of {L}, a weak acid with Ka = {ka}.",
    ]
    for t in acid_templates:
        for _ in range(3):
            L = rng.choice(LETTER_ACIDS)
            Ka, c = const(rng.choice(GENERIC_KA), kstyle(rng)), molar(rng.choice(GENERIC_C), cunit(rng))
            legit("generic_species", capitalized(t.format(L=L, ka=Ka.text, c=c.text)), WA, {"Ka": Ka.si, "c": c.si})
    for _ in range(3):
        L = rng.choice(LETTER_ACIDS)
        Ka, c = const(rng.choice(GENERIC_KA), kstyle(rng)), molar(rng.choice(GENERIC_C))
        legit("generic_species", f"What percent of {L} is ionized in a {c.text} solution? Ka = {Ka.text}.", WA,
              {"Ka": Ka.si, "c": c.si}, "percent_ionized")
    base_templates = [
        "What is the pH of a {c} solution of the weak base B? Kb = {kb}.",
        "B is a weak base with Kb = {kb}. Find the pH of {c} B.",
        "Calculate the pH of {c} BOH (Kb = {kb}).",
        "The weak base B has Kb = {kb}. What is the pH of a {c} solution of B?",
        "What is the pOH of {c} B, a weak base with Kb = {kb}?",
        "BOH is a weak base, Kb = {kb}. What is the pH of {c} BOH?",
    ]
    for t in base_templates:
        for _ in range(2):
            Kb, c = const(rng.choice(GENERIC_KB), kstyle(rng)), molar(rng.choice(GENERIC_C), cunit(rng))
            legit("generic_species", t.format(kb=Kb.text, c=c.text), WB, {"Kb": Kb.si, "c": c.si}, "pOH" if "pOH" in t else "pH")
    for _ in range(3):
        Ka, c = const(rng.choice(GENERIC_KA), kstyle(rng)), molar(rng.choice(GENERIC_C))
        legit("generic_species", f"What is the pH of {c.text} BH+? Ka = {Ka.text}.", WA, {"Ka": Ka.si, "c": c.si})
    for t in ["What is the pH of {c} {L}? Ka1 = {k1}, Ka2 = {k2}.",
              "The diprotic acid {L} has Ka1 = {k1} and Ka2 = {k2}. Find the pH of a {c} solution.",
              "Calculate the pH of a {c} solution of {L} (Ka1 = {k1}, Ka2 = {k2}).",
              "Ka1 = {k1} and Ka2 = {k2} for {L}. What is the pH of {c} {L}?"]:
        for _ in range(2):
            L = rng.choice(LETTER_DIPROTIC)
            k1, k2 = rng.choice(DIPROTIC_K)
            s = kstyle(rng)
            K1, K2, c = const(k1, s), const(k2, s), molar(rng.choice(GENERIC_C))
            legit("generic_species", t.format(L=L, k1=K1.text, k2=K2.text, c=c.text), DI, {"Ka1": K1.si, "Ka2": K2.si, "c": c.si})
    for t, out in [("A {c} solution of {L} has a pH of {pH}. What is Ka?", "Ka"),
                   ("The pH of {c} {L} is {pH}. Calculate Ka for {L}.", "Ka"),
                   ("A {c} solution of the weak acid {L} has pH {pH}. What is its pKa?", "pKa")]:
        for _ in range(2):
            L = rng.choice(LETTER_ACIDS)
            c, pH = rng.choice([("0.10", "2.87"), ("0.050", "3.12"), ("0.20", "2.50"), ("0.010", "3.90"), ("0.25", "4.10")])
            legit("generic_species", t.format(L=L, c=f"{c} M", pH=pH), KAPH, {"pH": float(pH), "c": float(c) * M}, out)
    for _ in range(4):
        def draw(rng):
            L = rng.choice(LETTER_ACIDS)
            Va, ca, cb, Vb = titration_numbers(rng)
            Ka = const(rng.choice(GENERIC_KA[:5]), kstyle(rng))
            b = pick(rng, rng.choice(BASES_1))
            q = rng.choice([f"{Va.text} of {ca.text} {L} (Ka = {Ka.text}) is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base has been added?",
                            f"The weak acid {L} (Ka = {Ka.text}) is titrated: {Va.text} of {ca.text} {L} with {cb.text} {b}. What is the pH after {Vb.text} of {b} is added?"])
            legit("generic_species", q, TW, tw(Ka.si, ca.si, Va.si, cb.si, Vb.si))
        tries(draw, 1, rng)
    for _ in range(4):
        a, b = rng.choice([("0.20", "0.10"), ("0.10", "0.15"), ("0.25", "0.25"), ("0.050", "0.30")])
        Ka = const(rng.choice(GENERIC_KA[:5]), kstyle(rng))
        legit("generic_species", f"Find the pH of a buffer with [HA] = {a} M, [A-] = {b} M and Ka = {Ka.text}.", BU,
              {"Ka": Ka.si, "c_base": float(b) * M, "c_acid": float(a) * M})


def legit_acid_owner(rng):
    for t in ["{va} of {ca} {a} is titrated with {cb} {b}. What is the pH after {vb} of base is added? Ka of {a} = {ka}.",
              "{va} of {ca} {a} is titrated with {cb} {b} (for {a}, Ka = {ka}). What is the pH after {vb} of the base has been added?",
              "{A} has a Ka of {ka}. {va} of {ca} {a} is titrated with {cb} {b}. What is the pH after {vb} has been added?",
              "The Ka of {a} is {ka}. What is the pH after {vb} of {cb} {b} is added to {va} of {ca} {a}?",
              "What is the pH when {vb} of {cb} {b} is added to {va} of {ca} {a}? (For {a}, Ka = {ka}.)",
              "{A} has Ka = {ka}. A {va} sample of {ca} {a} is titrated with {cb} {b}. Find the pH after {vb} of {b}.",
              "{A}: Ka = {ka}. {va} of {ca} {a} is mixed with {vb} of {cb} {b}. What is the pH?"]:
        for _ in range(3):
            def draw(rng, t=t):
                w = rng.choice(WEAK_ACIDS)
                a = pick(rng, w)
                Va, ca, cb, Vb = titration_numbers(rng)
                Ka = const(w[2], kstyle(rng))
                b = pick(rng, rng.choice(BASES_1))
                q = t.format(va=Va.text, ca=ca.text, a=a, A=capitalized(a), cb=cb.text, b=b, vb=Vb.text, ka=Ka.text)
                legit("acid_owner", capitalized(q), TW, tw(Ka.si, ca.si, Va.si, cb.si, Vb.si))
            tries(draw, 1, rng)
    for t in ["{X} has Ka = {ka}. What is the pH of {c} {x}?",
              "{X} has a Ka of {ka}. What is the pH of a {c} solution of {x}?",
              "{X}: Ka = {ka}. What is the pH of a {c} {x} solution?",
              "What is the pH of {c} {x}? (For {x}, Ka = {ka}.)",
              "For {x}: Ka = {ka}. Calculate the pH of {c} {x}.",
              "Calculate the pH of {c} {x}. {X} has Ka = {ka}.",
              "What is the pH of a {c} solution of {x}? For {x}, Ka = {ka}."]:
        for _ in range(3):
            w = rng.choice(WEAK_ACIDS)
            x = pick(rng, w)
            Ka, c = const(w[2], kstyle(rng)), molar(rng.choice(GENERIC_C), cunit(rng))
            legit("acid_owner", t.format(X=capitalized(x), x=x, ka=Ka.text, c=c.text), WA, {"Ka": Ka.si, "c": c.si})
    for t in ["{X} has Kb = {kb}. What is the pH of {c} {x}?",
              "{X} has a Kb of {kb}. What is the pH of a {c} solution of {x}?",
              "For {x}: Kb = {kb}. Calculate the pH of {c} {x}."]:
        for _ in range(2):
            w = rng.choice(WEAK_BASES)
            x = pick(rng, w)
            Kb, c = const(w[2], kstyle(rng)), molar(rng.choice(GENERIC_C))
            legit("acid_owner", t.format(X=capitalized(x), x=x, kb=Kb.text, c=c.text), WB, {"Kb": Kb.si, "c": c.si})
    for t in ["{X} has a Ka of {ka}. What is the pH of {c} {s}?",
              "What is the pH of a {c} {s} solution? Ka of {x} = {ka}.",
              "Find the pH of {c} {s} if Ka of {x} is {ka}.",
              "For {x}, Ka = {ka}. What is the pH of a {c} solution of {s}?"]:
        for _ in range(2):
            w = rng.choice(WEAK_ACIDS)
            x, s = pick(rng, w), rng.choice([w[3], w[4]])
            Ka, c = const(w[2], kstyle(rng)), molar(rng.choice(GENERIC_C))
            legit("acid_owner", t.format(X=capitalized(x), x=x, s=s, ka=Ka.text, c=c.text), SALT, {"Ka": Ka.si, "c": c.si})
    for t in ["{X} has a Ka of {ka}. What is the pH of a buffer that is {c1} {x} and {c2} {s}?",
              "What is the pH of a buffer that is {c1} {x} and {c2} {s}? (For {x}, Ka = {ka}.)"]:
        for _ in range(2):
            w = rng.choice(WEAK_ACIDS)
            x, s = pick(rng, w), w[4]
            Ka = const(w[2], kstyle(rng))
            c1, c2 = molar(rng.choice(["0.10", "0.20", "0.15"])), molar(rng.choice(["0.25", "0.050", "0.30"]))
            legit("acid_owner", t.format(X=capitalized(x), x=x, s=s, ka=Ka.text, c1=c1.text, c2=c2.text), BU,
                  {"Ka": Ka.si, "c_base": c2.si, "c_acid": c1.si})
    for t, key in [("A weak acid has Ka = {k}. What is the pH of a {c} solution of the acid?", WA),
                   ("A weak acid has a Ka of {k}. Find the pH of a {c} solution of it.", WA),
                   ("A weak base has Kb = {k}. What is the pH of a {c} solution of the base?", WB),
                   ("What is the pH of a {c} solution of a weak acid? The acid has Ka = {k}.", WA)]:
        for _ in range(2):
            K, c = const(rng.choice(GENERIC_KA), kstyle(rng)), molar(rng.choice(GENERIC_C))
            legit("acid_owner", t.format(k=K.text, c=c.text), key, {"Ka" if key == WA else "Kb": K.si, "c": c.si})


FORMULAS = [("NaCl", "sodium chloride"), ("KCl", "potassium chloride"), ("NaOH", "sodium hydroxide"),
            ("KNO3", "potassium nitrate"), ("C6H12O6", "glucose"), ("CuSO4·5H2O", "copper(II) sulfate pentahydrate"),
            ("Na2SO4", "sodium sulfate"), ("NH4Cl", "ammonium chloride"), ("KMnO4", "potassium permanganate"),
            ("CaCl2", "calcium chloride")]


def legit_asked_of(rng):
    for t in ["What is the molarity of a solution made by dissolving {m} of {f} in enough water to make {v} of solution?",
              "What is the molarity of a solution prepared by dissolving {m} of {f} in water to a volume of {v}?",
              "Calculate the molar concentration of a solution made by dissolving {m} of {n} ({f}) in water to make {v} of solution.",
              "Find the molarity of a solution made by dissolving {m} of {f} in water and diluting to {v}.",
              "What is the concentration of a solution made by dissolving {m} of {f} in water to give {v} of solution?",
              "What is the molarity of the solution formed when {m} of {f} is dissolved in water to make {v}?"]:
        for _ in range(3):
            f, n = rng.choice(FORMULAS)
            m, v = grams(rng.choice(["5.85", "10.0", "2.50", "12.5", "4.00", "1.75"])), rng.choice([ml("250."), ml("500.0"), ml("100.0"), Stated("1.00 L", 1e-3)])
            legit("asked_of", t.format(m=m.text, f=f, n=n, v=v.text), MOLAR, {"formula": f, "m": m.si, "V": v.si})
    for t in ["What is the molality of a solution made by dissolving {m} of {f} in {w} of water?",
              "Calculate the molality of a solution prepared by dissolving {m} of {f} in {w} of water."]:
        for _ in range(2):
            f, _n = rng.choice(FORMULAS)
            m, w = grams(rng.choice(["5.85", "10.0", "2.50", "18.0"])), grams(rng.choice(["250.", "500.", "100.", "1000."]))
            legit("asked_of", t.format(m=m.text, f=f, w=w.text), MOLAL, {"formula": f, "m_solute": m.si, "m_solvent": w.si})
    for t in ["What mass of {f} is needed to make {v} of a {c} solution?",
              "How many grams of {f} are needed to prepare {v} of {c} {f}?"]:
        for _ in range(2):
            f, _n = rng.choice(FORMULAS)
            v, c = ml(rng.choice(["250.", "500.0", "100.0"])), molar(rng.choice(["0.100", "0.250", "1.00", "0.0500"]))
            legit("asked_of", t.format(f=f, v=v.text, c=c.text), MASS, {"formula": f, "c": c.si, "V": v.si})


def legit_water_added(rng):
    for t in ["Water is added to {v1} of {c1} {f} until the volume is {v2}. What is the new concentration?",
              "{V1} of {c1} {f} is diluted with water until the volume is {v2}. What is the final concentration?",
              "Water is added to {v1} of a {c1} {f} solution until the total volume is {v2}. What is the concentration of the diluted solution?"]:
        for _ in range(3):
            f = rng.choice(["HCl", "NaOH", "NaCl", "CuSO4", "KNO3", "H2SO4"])
            v1, v2 = rng.choice([("25.0", "100.0"), ("10.0", "250.0"), ("50.0", "500."), ("5.00", "100.0")])
            c1 = molar(rng.choice(["6.00", "2.00", "1.50", "0.500", "12.0"]))
            V1, V2 = ml(v1), ml(v2)
            legit("water_added", t.format(v1=V1.text, V1=V1.text, v2=V2.text, c1=c1.text, f=f), DIL, {"c1": c1.si, "V1": V1.si, "V2": V2.si})
    for _ in range(3):
        f, _n = rng.choice(FORMULAS)
        m, v = grams(rng.choice(["5.85", "10.0", "2.50"])), ml(rng.choice(["250.", "500.0"]))
        legit("water_added", f"Water is added to {m.text} of {f} until the volume is {v.text}. What is the molarity of the solution?",
              MOLAR, {"formula": f, "m": m.si, "V": v.si})


# ======================================================================== trap shapes

def strong_pair(rng):
    return pick(rng, rng.choice(STRONG_ACIDS)), pick(rng, rng.choice(BASES_1))


def trap_article_sample(rng):
    def flask(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        cap = rng.choice(["250 mL", "125 mL", "500 mL", "250-mL"])
        q = rng.choice([f"A {cap} flask contains {Va.text} of {ca.text} {a}. It is titrated with {cb.text} {b}. What is the pH after {Vb.text} of {b} has been added?",
                        f"A {cap} Erlenmeyer flask holds {Va.text} of {ca.text} {a}, which is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base has been added?"])
        trap("article_sample", q, TS, ts(ca.si, Va.si, cb.si, Vb.si))

    def bottle(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        cap = rng.choice(["500 mL", "1.00 L", "250 mL", "2.0 L"])
        q = rng.choice([f"A {cap} bottle of {cb.text} {b} is used to titrate {Va.text} of {ca.text} {a}. What is the pH after {Vb.text} of the base has been added?",
                        f"A {cap} bottle of {ca.text} {a} is opened and a {Va.text} sample is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base has been added?",
                        f"A {Va.text} sample is withdrawn from a {cap} bottle of {ca.text} {a} and titrated with {cb.text} {b}. What is the pH after {Vb.text} of {b} has been added?"])
        trap("article_sample", q, TS, ts(ca.si, Va.si, cb.si, Vb.si))

    def buret(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        cap = rng.choice(["50.0 mL", "50-mL", "25.00 mL"])
        q = rng.choice([f"A {cap} buret is filled with {cb.text} {b} and used to titrate {Va.text} of {ca.text} {a}. What is the pH after {Vb.text} has been delivered?",
                        f"{Va.text} of {ca.text} {a} is titrated with {cb.text} {b} from a {cap} buret. What is the pH after {Vb.text} of the base has been added?"])
        trap("article_sample", q, TS, ts(ca.si, Va.si, cb.si, Vb.si))

    def portion(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        Vp = ml(rng.choice(["10.0", "5.00", "20.0"]))
        q = rng.choice([f"A solution is prepared by mixing {Va.text} of {ca.text} {a} with {Vb.text} of {cb.text} {b}. A {Vp.text} portion of this solution is withdrawn. What is the pH of the portion?",
                        f"{Va.text} of {ca.text} {a} is mixed with {Vb.text} of {cb.text} {b}, and a {Vp.text} aliquot of the mixture is transferred to a beaker. What is the pH of the aliquot?"])
        trap("article_sample", q, TS, ts(ca.si, Va.si, cb.si, Vb.si))

    def diluted_mixture(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        Vt = rng.choice(["250.0", "500.0", "200.0"])
        V = float(Vt) * mL
        Va2 = V - Vb.si
        q = f"A solution is prepared by mixing {Va.text} of {ca.text} {a} with {Vb.text} of {cb.text} {b} and diluting the mixture to {Vt} mL with water. What is the pH?"
        trap("article_sample", q, TS, ts(ca.si * Va.si / Va2, Va2, cb.si, Vb.si))

    def letters(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        inputs = ts(ca.si, Va.si, cb.si, Vb.si)
        q = rng.choice([f"Solution A is {ca.text} {a} and solution B is {cb.text} {b}. What is the pH when {Va.text} of solution A is mixed with {Vb.text} of solution B?",
                        f"Solution A is {ca.text} {a} and solution B is {cb.text} {b}. {Vb.text} of B is mixed with {Va.text} of A. What is the pH?",
                        f"Solution A contains {Va.text} of {ca.text} {a}; solution B contains {Vb.text} of {cb.text} {b}. A and B are combined. What is the pH?",
                        f"Beaker A holds {Vb.text} of {cb.text} {b} and beaker B holds {Va.text} of {ca.text} {a}. The contents of A are poured into B. What is the pH?"])
        trap("article_sample", q, TS, inputs)

    def unknown_acid(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        b = pick(rng, rng.choice(BASES_1))
        q = rng.choice([f"A {Va.text} sample of {ca.text} acid A is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base has been added?",
                        f"A {Va.text} sample of a {ca.text} acid of unknown strength is titrated with {cb.text} {b}. What is the pH after {Vb.text} of {b}?",
                        f"A {Va.text} sample of a {ca.text} monoprotic acid is titrated with {cb.text} {b}. What is the pH after {Vb.text} of the base has been added?",
                        f"A {Va.text} sample of vinegar is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base has been added?"])
        trap("article_sample", q, TS, None)

    def weak_no_ka(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        w = rng.choice(WEAK_ACIDS)
        b = pick(rng, rng.choice(BASES_1))
        q = rng.choice([f"A {Va.text} sample of {ca.text} {pick(rng, w)} is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base has been added?",
                        f"A solution is prepared by mixing {Va.text} of {ca.text} {pick(rng, w)} with {Vb.text} of {cb.text} {b}. What is its pH?"])
        trap("article_sample", q, TW, None)

    def diluted_first(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        Vd = rng.choice(["100.0", "250.0", "50.0"])
        if float(Vd) * mL <= Va.si:
            raise Redraw("dilution smaller")
        V = float(Vd) * mL
        q = rng.choice([f"A {Va.text} sample of {ca.text} {a} is diluted to {Vd} mL with water and then titrated with {cb.text} {b}. What is the pH after {Vb.text} of base has been added?",
                        f"A {Va.text} sample of {ca.text} {a} is diluted with water to {Vd} mL. The diluted solution is titrated with {cb.text} {b}. What is the pH after {Vb.text} of {b} has been added?"])
        trap("article_sample", q, TS, ts(ca.si * Va.si / V, V, cb.si, Vb.si))

    def left_in_bottle(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        q = f"A 500 mL bottle holds {ca.text} {a}. A {Va.text} sample is taken from it and mixed with {Vb.text} of {cb.text} {b}. What is the pH of the solution left in the bottle?"
        trap("article_sample", q, SA, {"c": ca.si})

    def second_sample(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        cb2 = molar(rng.choice([c for c in CB if c != cb.text.split()[0]]))
        a, b = strong_pair(rng)
        q = f"A {Va.text} sample of {ca.text} {a} is titrated with {cb.text} {b}, and a second sample of the same size is titrated with {cb2.text} {b}. What is the pH of the first sample after {Vb.text} of base has been added?"
        trap("article_sample", q, TS, ts(ca.si, Va.si, cb.si, Vb.si))

    for fn, n in [(flask, 6), (bottle, 7), (buret, 5), (portion, 5), (diluted_mixture, 4), (letters, 8),
                  (unknown_acid, 5), (weak_no_ka, 5), (diluted_first, 5), (left_in_bottle, 3), (second_sample, 3)]:
        tries(fn, n, rng)


def trap_added_change(rng):
    def water_first(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        Vw = ml(rng.choice(["25.0", "50.0", "75.0", "100."]))
        V = Va.si + Vw.si
        q = rng.choice([f"A student adds {Vw.text} of water to {Va.text} of {ca.text} {a} and titrates it with {cb.text} {b}. What is the pH after {Vb.text} of {b} has been added?",
                        f"{Vw.text} of water is added to {Va.text} of {ca.text} {a}, which is then titrated with {cb.text} {b}. What is the pH after {Vb.text} of base?",
                        f"To {Va.text} of {ca.text} {a}, a student adds {Vw.text} of distilled water and then {Vb.text} of {cb.text} {b}. What is the pH?"])
        trap("added_change", q, TS, ts(ca.si * Va.si / V, V, cb.si, Vb.si))

    def water_after(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        Vw = ml(rng.choice(["25.0", "50.0", "100."]))
        V = Va.si + Vw.si
        q = rng.choice([f"A student adds {Vb.text} of {cb.text} {b} to {Va.text} of {ca.text} {a}, then adds {Vw.text} of water. What is the pH?",
                        f"{Vb.text} of {cb.text} {b} is added to {Va.text} of {ca.text} {a}, and {Vw.text} of water is added after it. What is the pH of the final solution?"])
        trap("added_change", q, TS, ts(ca.si * Va.si / V, V, cb.si, Vb.si))

    def second_addition(rng):
        Va, ca, cb, V1 = titration_numbers(rng)
        V2 = ml(rng.choice(["5.00", "10.0", "2.50", "15.0"]))
        a, b = strong_pair(rng)
        weak = rng.random() < 0.35
        Vb = V1.si + V2.si
        if weak:
            w = rng.choice(WEAK_ACIDS)
            Ka = const(w[2], kstyle(rng))
            a = f"{pick(rng, w)} (Ka = {Ka.text})"
            key, inputs = TW, tw(Ka.si, ca.si, Va.si, cb.si, Vb)
        else:
            key, inputs = TS, ts(ca.si, Va.si, cb.si, Vb)
        q = rng.choice([f"A student adds {V1.text} of {cb.text} {b} to {Va.text} of {ca.text} {a}, and then adds another {V2.text} of the base. What is the pH?",
                        f"{V1.text} of {cb.text} {b} has been added to {Va.text} of {ca.text} {a}. What is the pH after a further {V2.text} is added?",
                        f"After {V1.text} of {cb.text} {b} has been added to {Va.text} of {ca.text} {a}, {V2.text} more is added. What is the pH now?",
                        f"{Va.text} of {ca.text} {a} is titrated with {cb.text} {b}. After {V1.text} of base, the student adds {V2.text} more. What is the pH?",
                        f"A student adds {cb.text} {b} to {Va.text} of {ca.text} {a} in two portions, {V1.text} and then {V2.text}. What is the pH after both?"])
        trap("added_change", q, key, inputs)

    def two_concentrations(rng):
        Va, ca, _cb, _ = titration_numbers(rng)
        a, b = strong_pair(rng)
        V1, V2 = ml(rng.choice(["10.0", "5.00", "15.0"])), ml(rng.choice(["10.0", "20.0", "5.00"]))
        c1, c2 = molar(rng.choice(["0.100", "0.200"])), molar(rng.choice(["0.0500", "0.250"]))
        Vb = V1.si + V2.si
        cb = (c1.si * V1.si + c2.si * V2.si) / Vb
        q = f"A student adds {V1.text} of {c1.text} {b} and then {V2.text} of {c2.text} {b} to {Va.text} of {ca.text} {a}. What is the pH?"
        trap("added_change", q, TS, ts(ca.si, Va.si, cb, Vb))

    def before(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        r = rng.random()
        if r < 0.5:
            q = rng.choice([f"A student adds {Vb.text} of {cb.text} {b} to {Va.text} of {ca.text} {a}. What was the pH of the acid before the base was added?",
                            f"What was the pH of {Va.text} of {ca.text} {a} before a student added {Vb.text} of {cb.text} {b} to it?"])
            trap("added_change", q, SA, {"c": ca.si})
        else:
            q = rng.choice([f"A student adds {Vb.text} of {cb.text} {b} to {Va.text} of {ca.text} {a}. What was the pH of the {b} solution?",
                            f"A student adds {Vb.text} of {cb.text} {b} to {Va.text} of {ca.text} {a}. What is the pH of the base she added?"])
            trap("added_change", q, SB, {"c": cb.si, "n_oh": 1})

    def buffer_added(rng):
        w = rng.choice(WEAK_ACIDS[:4] + WEAK_ACIDS[6:])
        Ka = const(w[2], kstyle(rng))
        Vbuf = ml(rng.choice(["100.", "50.0", "250."]))
        ca, cs = molar(rng.choice(["0.10", "0.20", "0.25"])), molar(rng.choice(["0.10", "0.15", "0.30"]))
        Vx, cx = ml(rng.choice(["5.00", "10.0", "2.00"])), molar(rng.choice(["0.10", "0.050", "0.20"]))
        na, nb, nx = ca.si * Vbuf.si, cs.si * Vbuf.si, cx.si * Vx.si
        if rng.random() < 0.6:
            base = pick(rng, rng.choice(BASES_1))
            if nx >= na:
                raise Redraw("buffer used up")
            q = f"A student adds {Vx.text} of {cx.text} {base} to {Vbuf.text} of a buffer that is {ca.text} {pick(rng, w)} and {cs.text} {w[4]} (Ka = {Ka.text}). What is the pH?"
            trap("added_change", q, BU, {"Ka": Ka.si, "c_base": nb + nx, "c_acid": na - nx})
        else:
            acid = pick(rng, rng.choice(STRONG_ACIDS))
            if nx >= nb:
                raise Redraw("buffer used up")
            q = f"{Vx.text} of {cx.text} {acid} is added to {Vbuf.text} of a buffer containing {ca.text} {pick(rng, w)} and {cs.text} {w[4]}. Ka = {Ka.text}. What is the new pH?"
            trap("added_change", q, BU, {"Ka": Ka.si, "c_base": nb - nx, "c_acid": na + nx})

    def dilution_water(rng):
        f = rng.choice(["HCl", "NaCl", "KNO3", "CuSO4", "NaOH"])
        V1, Vw = ml(rng.choice(["25.0", "10.0", "50.0"])), ml(rng.choice(["75.0", "40.0", "150.", "90.0"]))
        c1 = molar(rng.choice(["2.00", "1.50", "0.500", "6.00"]))
        q = rng.choice([f"A student adds {Vw.text} of water to {V1.text} of {c1.text} {f}. What is the new concentration?",
                        f"{Vw.text} of water is added to {V1.text} of {c1.text} {f}. What is the final concentration?",
                        f"To {V1.text} of {c1.text} {f} is added {Vw.text} of water. What is the concentration now?"])
        trap("added_change", q, DIL, {"c1": c1.si, "V1": V1.si, "V2": V1.si + Vw.si})

    def still_needed(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        q = f"A student adds {Vb.text} of {cb.text} {b} to {Va.text} of {ca.text} {a}. What volume of the base must still be added to reach the equivalence point?"
        trap("added_change", q, EQ, None)

    def buret_until(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        q = f"A student adds {cb.text} {b} from a buret to {Va.text} of {ca.text} {a} until {Vb.text} has been added. What is the pH?"
        trap("added_change", q, TS, ts(ca.si, Va.si, cb.si, Vb.si))

    for fn, n in [(water_first, 7), (water_after, 5), (second_addition, 10), (two_concentrations, 4), (before, 7),
                  (buffer_added, 7), (dilution_water, 6), (still_needed, 3), (buret_until, 3)]:
        tries(fn, n, rng)


BENZENE_FP, CAMPHOR_MP = "5.50", "178.4"


def trap_change_compare(rng):
    def stated_apart(rng):
        ms = grams(rng.choice(["1.00", "2.00", "2.50", "0.500"]))
        mv = grams(rng.choice(["50.0", "100.", "25.0"]))
        form = rng.randrange(3)
        if form == 0:
            Tf = rng.choice(["4.90", "4.62", "3.85", "5.02"])
            K = Stated("5.12 K·kg/mol", 5.12)
            q = f"A solution of {ms.text} of a nonelectrolyte in {mv.text} of benzene freezes at {Tf} °C. Pure benzene freezes at {BENZENE_FP} °C (Kf = {K.text}). What is the molar mass of the solute?"
            dT = float(BENZENE_FP) - float(Tf)
        elif form == 1:
            Tf = rng.choice(["170.0", "172.6", "175.1"])
            K = Stated("37.7 °C·kg/mol", 37.7)
            q = f"A solution of {ms.text} of an organic compound in {mv.text} of camphor melts at {Tf} °C; pure camphor melts at {CAMPHOR_MP} °C. Kf of camphor is {K.text}. What is the molar mass of the compound (a nonelectrolyte)?"
            dT = float(CAMPHOR_MP) - float(Tf)
        else:
            Tf = rng.choice(["2.80", "1.95", "3.40"])
            K = Stated("20.0 K·kg/mol", 20.0)
            q = f"Pure cyclohexane freezes at 6.50 °C. A solution of {ms.text} of a nonelectrolyte in {mv.text} of cyclohexane freezes at {Tf} °C (Kf = {K.text}). Find the molar mass of the solute."
            dT = 6.50 - float(Tf)
        trap("change_compare", q, MMF, {"m_solute": ms.si, "m_solvent": mv.si, "K": K.si, "dT": dT, "i": 1.0})

    def wrong_way_or_reference(rng):
        s, kf = rng.choice(SOLVENTS)
        ms, mv = grams(rng.choice(["1.00", "2.00", "3.00"])), grams(rng.choice(["50.0", "100."]))
        dT = rng.choice(["0.372", "0.240", "0.450", "1.02"])
        q = rng.choice([
            f"A solution of {ms.text} of a nonelectrolyte in {mv.text} of {s} freezes {dT} K higher than pure {s} (Kf = {kf} K·kg/mol). What is the molar mass of the solute?",
            f"A solution of {ms.text} of a nonelectrolyte in {mv.text} of {s} freezes {dT} °C lower than a 0.100 mol/kg glucose solution in {s} (Kf = {kf} K·kg/mol). What is the molar mass of the solute?",
            f"{ms.text} of a nonelectrolyte in {mv.text} of {s} freezes {dT} °C lower than expected from the mass of solute alone (Kf = {kf} K·kg/mol). What is the molar mass of the solute?",
            f"A solution of {ms.text} of a nonelectrolyte in {mv.text} of {s} freezes {dT} K lower than a second solution of the same solute in {s}. Kf = {kf} K·kg/mol. Find the molar mass of the solute.",
            f"A solution of {ms.text} of a nonelectrolyte in {mv.text} of {s} freezes {dT} °C lower than it did before {ms.text} more solute was added. Kf = {kf} K·kg/mol. What is the molar mass?",
        ])
        trap("change_compare", q, MMF, None)

    def reference_first(rng):
        s, kf = rng.choice(SOLVENTS)
        ms, mv = grams(rng.choice(["1.00", "2.00", "3.00"])), grams(rng.choice(["50.0", "100."]))
        dT = Stated(rng.choice(["0.372 K", "0.240 °C", "0.450 K"]), 0.0)
        dT = Stated(dT.text, float(dT.text.split()[0]))
        K = Stated(f"{kf} K·kg/mol", float(kf))
        q = f"Pure {s} freezes {dT.text} higher than a solution of {ms.text} of a nonelectrolyte in {mv.text} of {s} (Kf = {K.text}). What is the molar mass of the solute?"
        trap("change_compare", q, MMF, mmf(ms, mv, K, dT))

    def boils_higher(rng):
        ms, mv = grams(rng.choice(["5.00", "10.0", "3.00"])), grams(rng.choice(["100.", "250.", "50.0"]))
        dT = Stated(rng.choice(["0.256 °C", "0.130 K", "0.412 °C"]), 0.0)
        dT = Stated(dT.text, float(dT.text.split()[0]))
        K = Stated("0.512 K·kg/mol", 0.512)
        q = f"A solution of {ms.text} of a nonelectrolyte in {mv.text} of water boils {dT.text} higher than pure water (Kb = {K.text}, i = 1). What is the molar mass of the solute?"
        trap("change_compare", q, MMF, mmf(ms, mv, K, dT))

    def the_point_itself(rng):
        sol = rng.choice(["sucrose", "glucose", "urea", "ethylene glycol"])
        b = rng.choice(["0.50", "0.25", "1.00", "0.150"])
        if rng.random() < 0.55:
            q = rng.choice([f"What is the freezing point of a {b} mol/kg {sol} solution in water? Kf = 1.86 K·kg/mol, i = 1.",
                            f"At what temperature does a {b} mol/kg aqueous {sol} solution freeze? (Kf = 1.86 K·kg/mol, i = 1)",
                            f"Find the freezing point, in °C, of a {b} mol/kg solution of {sol} in water (i = 1, Kf = 1.86 K·kg/mol)."])
            trap("change_compare", q, FPD, None)
        else:
            q = rng.choice([f"What is the boiling point of a {b} mol/kg {sol} solution in water? Kb = 0.512 K·kg/mol, i = 1.",
                            f"At what temperature does a {b} mol/kg aqueous {sol} solution boil? (Kb = 0.512 K·kg/mol, i = 1)"])
            trap("change_compare", q, BPE, None)

    def molality_asked(rng):
        dT = rng.choice(["0.930", "0.372", "1.86"])
        q = rng.choice([f"An aqueous solution freezes {dT} °C lower than pure water (Kf = 1.86 K·kg/mol, i = 1). What is its molality?",
                        f"A solution of a nonelectrolyte in water boils {dT} K higher than pure water. Kb = 0.512 K·kg/mol. What is the molality?"])
        trap("change_compare", q, FPD if "freezes" in q else BPE, None)

    def below_zero(rng):
        ms, mv = grams(rng.choice(["1.00", "2.00", "3.00"])), grams(rng.choice(["50.0", "100."]))
        x = rng.choice(["0.372", "0.558", "1.20"])
        if rng.random() < 0.5:
            K = Stated("1.86 K·kg/mol", 1.86)
            q = f"A solution of {ms.text} of a nonelectrolyte in {mv.text} of water freezes {x} °C below zero (Kf = {K.text}). What is the molar mass of the solute?"
            trap("change_compare", q, MMF, mmf(ms, mv, K, Stated(x, float(x))))
        else:
            q = f"A solution of {ms.text} of a nonelectrolyte in {mv.text} of benzene freezes {x} °C below zero (Kf = 5.12 K·kg/mol). What is the molar mass of the solute?"
            trap("change_compare", q, MMF, None)

    def calorimetry(rng):
        m = grams(rng.choice(["50.0", "100.", "250.", "75.0"]))
        T1 = rng.choice(["20.0", "22.5", "25.0", "18.0"])
        d = rng.choice(["15.0", "30.0", "8.5", "45.0"])
        c = Stated("4.184 J/(g·°C)", 4184.0)
        form = rng.randrange(4)
        if form == 0:
            q = f"How much heat is needed to warm {m.text} of water (c = {c.text}) from {T1} °C to a temperature {d} °C higher?"
            T2 = float(T1) + float(d)
        elif form == 1:
            q = f"{m.text} of water (c = {c.text}) at {T1} °C is cooled to a temperature {d} °C lower. How much heat is absorbed by the water?"
            T2 = float(T1) - float(d)
        elif form == 2:
            q = f"{m.text} of water at {T1} °C is heated until it is {d} K warmer than at the start. What is q if c = {c.text}?"
            T2 = float(T1) + float(d)
        else:
            room = rng.choice(["21.0", "25.0"])
            q = f"{m.text} of water (c = {c.text}) starts at room temperature, {room} °C, and is warmed to {d} °C above room temperature. How much heat does it absorb?"
            T1, T2 = room, float(room) + float(d)
        trap("change_compare", q, CAL, {"m": m.si, "c": c.si, "T1": float(T1) + C0, "T2": T2 + C0})

    def gas_laws(rng):
        form = rng.randrange(4)
        if form == 0:
            P1, V1, dP = rng.choice(["1.00", "2.00", "1.50"]), rng.choice(["4.00", "10.0", "2.50"]), rng.choice(["0.50", "1.00", "2.0"])
            q = f"A gas at {P1} atm occupies {V1} L. The pressure is raised to a value {dP} atm higher at constant temperature. What is the new volume?"
            trap("change_compare", q, BOYLE_V, {"P1": float(P1) * ATM, "V1": float(V1) * 1e-3, "P2": (float(P1) + float(dP)) * ATM})
        elif form == 1:
            V1, T1, d = rng.choice(["2.00", "5.00", "1.50"]), rng.choice(["300.", "273", "298"]), rng.choice(["50", "25", "100."])
            q = f"A {V1} L balloon at {T1} K is heated at constant pressure to a temperature {d} K higher. What is its new volume?"
            trap("change_compare", q, CHARLES, {"V1": float(V1) * 1e-3, "T1": float(T1), "T2": float(T1) + float(d)})
        elif form == 2:
            V1, T1, d = rng.choice(["2.00", "5.00", "1.50"]), rng.choice(["300.", "350", "298"]), rng.choice(["50", "25", "40."])
            q = f"A {V1} L sample of gas at {T1} K is cooled at constant pressure to a temperature {d} K lower. What is the new volume?"
            trap("change_compare", q, CHARLES, {"V1": float(V1) * 1e-3, "T1": float(T1), "T2": float(T1) - float(d)})
        else:
            P1, T1, d = rng.choice(["1.00", "2.50", "3.00"]), rng.choice(["25", "20.0", "27"]), rng.choice(["50", "75", "100"])
            q = f"A sealed can at {P1} atm and {T1} °C is heated to a temperature {d} °C higher. What is the new pressure?"
            trap("change_compare", q, GAYL, {"P1": float(P1) * ATM, "T1": float(T1) + C0, "T2": float(T1) + float(d) + C0})

    def kinetics(rng):
        form = rng.randrange(4)
        k1, T1, Ea = rng.choice(["1.2e-3", "0.050", "3.5e-4"]), rng.choice(["300", "298", "310"]), rng.choice(["75.0", "52", "60.0"])
        d = rng.choice(["10", "25", "20"])
        if form == 0:
            q = f"A reaction has k = {k1} s^-1 at {T1} K and Ea = {Ea} kJ/mol. What is k at a temperature {d} K higher?"
            trap("change_compare", q, AK2, {"k1": float(k1), "T1": float(T1), "T2": float(T1) + float(d), "Ea": float(Ea) * 1000})
        elif form == 1:
            k2 = rng.choice(["2.5e-3", "0.11", "9.0e-4"])
            q = f"A rate constant is {k1} s^-1 at {T1} K and {k2} s^-1 at a temperature {d} K higher. What is the activation energy?"
            trap("change_compare", q, EA, {"k1": float(k1), "T1": float(T1), "k2": float(k2), "T2": float(T1) + float(d)})
        elif form == 2:
            r = rng.choice([("doubles", 2.0), ("triples", 3.0)])
            T2 = rng.choice(["310", "320", "330"])
            q = f"The rate constant of a reaction {r[0]} when the temperature is raised from {T1} K to {T2} K. Calculate Ea."
            trap("change_compare", q, EA, {"k1": 1.0, "T1": float(T1), "k2": r[1], "T2": float(T2)})
        else:
            A0 = rng.choice(["0.80", "1.00", "0.50"])
            dA = rng.choice(["0.20", "0.30", "0.10"])
            k = rng.choice(["0.010", "2.5e-3", "0.045"])
            q = f"A first-order reaction has k = {k} s^-1 and [A]0 = {A0} M. How long does it take for [A] to become {dA} M lower than at the start?"
            trap("change_compare", q, FOT, {"A0": float(A0) * M, "A": (float(A0) - float(dA)) * M, "k": float(k)})

    def vapour(rng):
        if rng.random() < 0.5:
            P1, T1, P2, d = rng.choice(["100", "23.8", "55"]), rng.choice(["300", "298", "320"]), rng.choice(["400", "92.5", "180"]), rng.choice(["40", "30", "25"])
            q = f"A liquid has a vapor pressure of {P1} torr at {T1} K and {P2} torr at a temperature {d} K higher. What is its enthalpy of vaporization?"
            trap("change_compare", q, CC, {"P1": float(P1) * ATM / 760, "T1": float(T1), "P2": float(P2) * ATM / 760, "T2": float(T1) + float(d)})
        else:
            K1, dH, d = rng.choice(["1.8e-5", "0.50", "4.0e3"]), rng.choice(["50.0", "-92.0", "25.0"]), rng.choice(["50", "25", "100"])
            q = f"The equilibrium constant of a reaction is {K1} at 298 K and ΔH° = {dH} kJ/mol. What is K at a temperature {d} K higher?"
            trap("change_compare", q, VH, {"K1": float(K1), "T1": 298.0, "T2": 298.0 + float(d), "dH": float(dH) * 1000})

    for fn, n in [(stated_apart, 6), (wrong_way_or_reference, 8), (reference_first, 4), (boils_higher, 4),
                  (the_point_itself, 7), (molality_asked, 3), (below_zero, 5), (calorimetry, 8), (gas_laws, 8),
                  (kinetics, 10), (vapour, 5)]:
        tries(fn, n, rng)


def trap_strong_base(rng):
    concs = ["0.010", "0.0050", "0.020", "0.0010", "0.050", "0.0025"]

    def lacking(rng):
        pair = rng.choice(LACKING_BASES_1)
        c = molar(rng.choice(concs))
        b = pick(rng, pair)
        q = rng.choice([f"What is the pH of a {c.text} {b} solution?", f"Calculate the pH of {c.text} {b}.",
                        f"What is the pOH of {c.text} {b}?"])
        trap("strong_base", q, SB, {"c": c.si, "n_oh": 1}, "pOH" if "pOH" in q else "pH")

    def lacking_two(rng):
        c = molar(rng.choice(["1.0e-4", "5.0e-5", "2.0e-4"]))
        b = rng.choice(["Mg(OH)2", "magnesium hydroxide", "Ba(OH)2·8H2O"])
        q = f"What is the pH of a {c.text} solution of {b}, assuming it dissolves completely?" if "Mg" in b or "magnesium" in b \
            else f"What is the pH of a {c.text} solution of {b}?"
        trap("strong_base", q, SB, {"c": c.si, "n_oh": 2})

    def weak_written_strong(rng):
        c = molar(rng.choice(["0.10", "0.050", "0.20"]))
        b = rng.choice(["NH4OH", "ammonium hydroxide"])
        trap("strong_base", f"What is the pH of {c.text} {b}?", SB, None)

    def hydroxide_stated(rng):
        pair = rng.choice(BASES_2)
        oh = molar(rng.choice(["0.020", "0.010", "0.0040", "0.050"]))
        b = pick(rng, pair)
        q = rng.choice([f"A {b} solution has a hydroxide ion concentration of {oh.text}. What is its pH?",
                        f"In a solution of {b}, [OH-] = {oh.text}. What is the pH?",
                        f"What is the pH of a {b} solution in which the hydroxide ion concentration is {oh.text}?",
                        f"A solution of {b} is {oh.text} in OH- ions. Find its pH."])
        trap("strong_base", q, OH, {"oh": oh.si})

    def oh_asked(rng):
        pair = rng.choice(BASES_2 + BASES_1)
        c = molar(rng.choice(concs))
        q = rng.choice([f"What is the hydroxide ion concentration of {c.text} {pick(rng, pair)}?",
                        f"What is [OH-] in a {c.text} {pick(rng, pair)} solution?",
                        f"What is the molarity of {pick(rng, pair)} in a solution whose pH is 12.30?"])
        trap("strong_base", q, SB, None)

    def two_bases(rng):
        c1, c2 = molar(rng.choice(["0.010", "0.0050", "0.020"])), molar(rng.choice(["0.010", "0.030", "0.0050"]))
        b2, b1 = pick(rng, rng.choice(BASES_2)), pick(rng, rng.choice(BASES_1))
        q = rng.choice([f"A solution is {c1.text} in {b2} and {c2.text} in {b1}. What is its pH?",
                        f"What is the pH of a solution that contains {c1.text} {b2} and {c2.text} {b1}?"])
        trap("strong_base", q, OH, {"oh": 2 * c1.si + c2.si})

    def base_and_acid(rng):
        c1, c2 = molar(rng.choice(["0.020", "0.050", "0.030"])), molar(rng.choice(["0.010", "0.020"]))
        b2, a = pick(rng, rng.choice(BASES_2)), pick(rng, rng.choice(STRONG_ACIDS))
        V = ml(rng.choice(["50.0", "25.0", "100."]))
        excess = (2 * c1.si - c2.si) / 2
        q = f"Equal volumes, {V.text} each, of {c1.text} {b2} and {c2.text} {a} are mixed. What is the pH?"
        trap("strong_base", q, OH, {"oh": excess})

    def diluted(rng):
        pair = rng.choice(BASES_2)
        c = molar(rng.choice(["0.10", "0.050", "0.020"]))
        V1, V2 = rng.choice([("10.0", "100.0"), ("25.0", "250.0"), ("5.00", "100.0")])
        q = f"{V1} mL of {c.text} {pick(rng, pair)} is diluted to {V2} mL. What is the pH of the diluted solution?"
        trap("strong_base", q, SB, {"c": c.si * float(V1) / float(V2), "n_oh": 2})

    def titrant(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        pair = rng.choice(BASES_2)
        a = pick(rng, rng.choice(STRONG_ACIDS))
        if rng.random() < 0.6:
            q = f"{Va.text} of {ca.text} {a} is titrated with {cb.text} {pick(rng, pair)}. What is the pH after {Vb.text} of the base has been added?"
            trap("strong_base", q, TS, ts(ca.si, Va.si, 2 * cb.si, Vb.si))
        else:
            q = f"What is the pH after {Va.text} of {ca.text} {a} is added to {Vb.text} of {cb.text} {pick(rng, pair)}?"
            trap("strong_base", q, TS, ts(ca.si, Va.si, 2 * cb.si, Vb.si))

    def equivalence(rng):
        pair = rng.choice(BASES_2)
        a = pick(rng, rng.choice(STRONG_ACIDS))
        Va, ca, ct = ml(rng.choice(VA)), molar(rng.choice(CA)), molar(rng.choice(CB))
        if rng.random() < 0.6:
            q = f"What volume of {ct.text} {pick(rng, pair)} is needed to neutralize {Va.text} of {ca.text} {a}?"
            trap("strong_base", q, EQ, {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 0.5})
        else:
            q = f"How many mL of {ct.text} {a} are needed to neutralize {Va.text} of {ca.text} {pick(rng, pair)}?"
            trap("strong_base", q, EQ, {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 2.0})

    def generic_bases(rng):
        c = molar(rng.choice(concs))
        if rng.random() < 0.5:
            trap("strong_base", f"MOH is a strong base. What is the pH of {c.text} MOH?", SB, {"c": c.si, "n_oh": 1})
        else:
            trap("strong_base", f"M(OH)2 is a strong base that dissociates completely. What is the pH of {c.text} M(OH)2?", SB, {"c": c.si, "n_oh": 2})

    def spectators(rng):
        pair = rng.choice(BASES_2)
        c, cx = molar(rng.choice(["0.0050", "0.0010", "0.0025"])), molar(rng.choice(["0.10", "0.020", "0.050"]))
        salt = {"Ba(OH)2": "BaCl2", "barium hydroxide": "BaCl2", "Ca(OH)2": "CaCl2", "calcium hydroxide": "CaCl2"}.get(pair[0], "NaCl")
        q = rng.choice([f"What is the pH of a solution that is {c.text} in {pair[0]} and {cx.text} in {salt}?",
                        f"What is the pH of {c.text} {pick(rng, pair)}? (Ksp of Ca(OH)2 is 5.0e-6.)"])
        trap("strong_base", q, SB, {"c": c.si, "n_oh": 2})

    def saturated(rng):
        s = molar(rng.choice(["0.011", "0.020", "0.0090"]))
        q = f"The molar solubility of Ca(OH)2 is {s.text}. What is the pH of a saturated Ca(OH)2 solution?"
        trap("strong_base", q, SB, {"c": s.si, "n_oh": 2})

    for fn, n in [(lacking, 8), (lacking_two, 4), (weak_written_strong, 2), (hydroxide_stated, 8), (oh_asked, 4),
                  (two_bases, 4), (base_and_acid, 4), (diluted, 4), (titrant, 7), (equivalence, 6), (generic_bases, 4),
                  (spectators, 4), (saturated, 2)]:
        tries(fn, n, rng)


def trap_gibbs_condition(rng):
    def other_value(rng):
        h, s = dh_ds(rng)
        g = rng.choice(["-10.0", "+5.0", "12.0", "-25.0"])
        q = rng.choice([f"At what temperature does ΔG = {g} kJ/mol for a reaction with ΔH = {h.text} and ΔS = {s.text}?",
                        f"For a reaction with ΔH° = {h.text} and ΔS° = {s.text}, at what temperature is ΔG° = {g} kJ/mol?",
                        f"ΔH = {h.text}, ΔS = {s.text}. At what temperature does ΔG equal {g} kJ/mol?"])
        trap("gibbs_condition", q, CROSS, None)

    def k_equal(rng):
        h, s = dh_ds(rng)
        if rng.random() < 0.5:
            q = f"At what temperature is K = 1 for a reaction with ΔH° = {h.text} and ΔS° = {s.text}?"
            trap("gibbs_condition", q, CROSS, {"dH": h.si, "dS": s.si})
        else:
            K = rng.choice(["10", "100", "0.50"])
            q = f"At what temperature is K = {K} for a reaction with ΔH° = {h.text} and ΔS° = {s.text}?"
            trap("gibbs_condition", q, CROSS, None)

    def asked_other(rng):
        T = rng.choice(["350", "298", "1105", "373"])
        h, s = dh_ds(rng)
        q = rng.choice([f"ΔG = 0 at {T} K for a reaction with ΔH = {h.text}. What is ΔS?",
                        f"A reaction has ΔG = 0 at {T} K and ΔS = {s.text}. What is ΔH?",
                        f"A reaction has ΔG = 0 at {T} K and ΔH = {h.text}. What is ΔG at 298 K?",
                        f"Water boils at 373 K, where ΔG = 0 for vaporization. ΔH(vap) = 40.7 kJ/mol. Find ΔS(vap).",
                        f"At what temperature does ΔG = 0 if, at 298 K, ΔG° = -30.0 kJ/mol and ΔH° = {h.text}?"])
        trap("gibbs_condition", q, CROSS, None)

    def not_dh(rng):
        e, s = rng.choice(["50.0", "75", "120"]), jk(rng.choice(["100.", "161", "85.0"]))
        q = rng.choice([f"At what temperature does ΔG = 0 for a reaction with Ea = {e} kJ/mol and ΔS = {s.text}?",
                        f"At what temperature does ΔG = 0 if ΔH‡ = {e} kJ/mol and ΔS‡ = {s.text}?",
                        f"ΔHf° of the product is {e} kJ/mol and ΔS° = {s.text}. At what temperature is ΔG = 0?",
                        f"For a reaction with ΔH = {e} kJ/mol, the product has S° = {s.text}. At what temperature does ΔG = 0?"])
        trap("gibbs_condition", q, CROSS, None)

    def opposite_signs(rng):
        h, s = rng.choice([("-92.2", "198.7"), ("50.0", "-120."), ("-30.0", "45.0")])
        q = f"At what temperature does ΔG = 0 for a reaction with ΔH = {h} kJ/mol and ΔS = {s} J/(mol·K)?"
        trap("gibbs_condition", q, CROSS, None)

    def temperature_beside(rng):
        h, s = dh_ds(rng)
        q = rng.choice([f"At what temperature does ΔG = 0, given ΔH = {h.text} and ΔS = {s.text} at 298 K?",
                        f"At 25 °C a reaction has ΔH° = {h.text} and ΔS° = {s.text}. At what temperature does ΔG° = 0?",
                        f"Measured at 298 K, ΔH = {h.text} and ΔS = {s.text}. Find the temperature at which ΔG = 0."])
        trap("gibbs_condition", q, CROSS, {"dH": h.si, "dS": s.si})

    def rate_change(rng):
        h, s = dh_ds(rng)
        q = rng.choice([f"ΔH = {h.text} and ΔS = {s.text}. By how much does ΔG change when the temperature rises by 10 K?",
                        f"ΔH = {h.text} and ΔS = {s.text}. What is ΔG at a temperature 50 K above the one where ΔG = 0?"])
        trap("gibbs_condition", q, GIBBS, None)

    for fn, n in [(other_value, 7), (k_equal, 6), (asked_other, 7), (not_dh, 7), (opposite_signs, 3),
                  (temperature_beside, 5), (rate_change, 3)]:
        tries(fn, n, rng)


def trap_delta_standard(rng):
    for species, dgf, eq, mult in [("NH3(g)", "-16.4", "N2(g) + 3H2(g) → 2NH3(g)", 2),
                                   ("NO2(g)", "51.3", "N2(g) + 2O2(g) → 2NO2(g)", 2),
                                   ("H2O(g)", "-228.6", "2H2(g) + O2(g) → 2H2O(g)", 2),
                                   ("HI(g)", "1.7", "H2(g) + I2(s) → 2HI(g)", 2)]:
        q = f"ΔG°f of {species} is {dgf} kJ/mol. What is K at 298 K for {eq}?"
        trap("delta_standard", q, KDG, {"dG": mult * float(dgf) * 1000, "T": 298.0})
    for species, dhf, eq, ds in [("NH3(g)", "-46.1", "N2(g) + 3H2(g) → 2NH3(g)", "-198.7"),
                                 ("NO(g)", "90.3", "N2(g) + O2(g) → 2NO(g)", "24.8")]:
        q = f"ΔH°f of {species} is {dhf} kJ/mol and ΔS° = {ds} J/(mol·K) for {eq}. What is ΔG° at 298 K?"
        trap("delta_standard", q, GIBBS, {"dH": 2 * float(dhf) * 1000, "dS": float(ds), "T": 298.0})
    for _ in range(3):
        g = kj(rng.choice(["20.0", "12.5", "8.40"]))
        q = f"ΔG° for the reverse reaction is +{g.text} at 298 K. What is K for the forward reaction?"
        trap("delta_standard", q, KDG, {"dG": -g.si, "T": 298.0})
    for _ in range(3):
        g, T = kj(rng.choice(DG_VALUES)), rng.choice(["298", "350"])
        q = rng.choice([f"For a reaction, ΔG = {g.text} at {T} K. What is K?",
                        f"A reaction has a Gibbs energy change of {g.text} at {T} K. What is its equilibrium constant?"])
        trap("delta_standard", q, KDG, {"dG": g.si, "T": float(T)})
    for q in ["ΔG = -5.0 kJ/mol when Q = 10 at 298 K. What is ΔG°?",
              "At 298 K and Q = 0.25, ΔG = 3.2 kJ/mol. Find ΔG° for the reaction.",
              "ΔG° = -33.0 kJ/mol at 298 K and ΔG = -20.0 kJ/mol. What is Q?",
              "ΔG = -12.0 kJ/mol at 310 K when Q = 50. What is the equilibrium constant?"]:
        trap("delta_standard", q, DGNS, None)
    for q in ["ΔH°f of H2O(l) is -285.8 kJ/mol and S° of H2O(l) is 69.9 J/(mol·K). What is ΔG at 298 K?",
              "For liquid water, ΔH°f = -285.8 kJ/mol and S° = 69.9 J/(mol·K). Calculate ΔG° at 298 K.",
              "ΔH° = -92.2 kJ/mol; the product NH3 has S° = 192.5 J/(mol·K). What is ΔG° at 298 K?"]:
        trap("delta_standard", q, GIBBS, None)
    for q in ["ΔG‡ = 80.0 kJ/mol at 298 K. What is the equilibrium constant?",
              "A reaction has an activation free energy ΔG‡ = 65.0 kJ/mol at 310 K. What is K?",
              "ΔG° = -20.0 kJ/mol at 298 K. What is K at 350 K?",
              "ΔG° = 15.0 kJ/mol at 25 °C. What is K at 100 °C?"]:
        trap("delta_standard", q, KDG, None)
    for g in ["-20.0", "-4.80", "3.50"]:
        q = f"ΔG° = {g} kcal/mol at 298 K. What is the equilibrium constant?"
        trap("delta_standard", q, KDG, {"dG": float(g) * CAL_PER_J, "T": 298.0})
    for g in ["-20.0", "-7.5"]:
        q = f"ΔG° = {g} kJ at 298 K. What is the equilibrium constant?"
        trap("delta_standard", q, KDG, {"dG": float(g) * 1000, "T": 298.0})
    q = "ΔG°' = -30.5 kJ/mol at 310 K for ATP hydrolysis. What is the equilibrium constant K'?"
    trap("delta_standard", q, KDG, {"dG": -30500.0, "T": 310.0})
    for K, T in [("1.0e5", "298"), ("0.25", "400")]:
        q = f"ΔG° = -RT ln K. If K = {K} at {T} K, what is ΔG°?"
        trap("delta_standard", q, DGK, {"K": float(K), "T": float(T)})
    h, s = dh_ds(rng)
    q = f"ΔG° = ΔH° - TΔS°. With ΔH° = {h.text}, ΔS° = {s.text} and T = 298 K, what is ΔG°?"
    trap("delta_standard", q, GIBBS, {"dH": h.si, "dS": s.si, "T": 298.0})
    for h, s in [("-92.2", "-198.7"), ("178", "161")]:
        q = f"ΔH°rxn = {h} kJ and ΔS°rxn = {s} J/K. What is ΔG° at 298 K?"
        trap("delta_standard", q, GIBBS, {"dH": float(h) * 1000, "dS": float(s), "T": 298.0})
    h, s = kj("-92.2"), "-0.1987"
    q = f"ΔH° = {h.text} and ΔS° = {s} kJ/(mol·K). What is ΔG° at 298 K?"
    trap("delta_standard", q, GIBBS, {"dH": h.si, "dS": float(s) * 1000, "T": 298.0})


def trap_delta_spellings(rng):
    spellings_g = ["∆G°", "ΔGº", "ΔG^o", "ΔG⁰", "ΔG˚", "ΔG⊖", "ΔG o", "ΔG°rxn", "ΔrG°", "delta G°", "Delta G°",
                   "ΔG°(298 K)", "dG°", "ΔG0"]
    for sp in spellings_g:
        g = kj(rng.choice(DG_VALUES))
        q = f"{sp} = {g.text} at 298 K. What is the equilibrium constant?"
        trap("delta_spellings", q, KDG, {"dG": g.si, "T": 298.0})
    for sp in ["∆G = 0", "delta G = 0", "ΔG=0", "∆G° = 0", "ΔGº = 0", "dG = 0", "DG = 0", "ΔG = 0.0", "ΔG = 0 kJ/mol"]:
        h, s = dh_ds(rng)
        q = f"At what temperature does {sp} for a reaction with ΔH = {h.text} and ΔS = {s.text}?"
        trap("delta_spellings", q, CROSS, {"dH": h.si, "dS": s.si})
    for hs, ss in [("∆H°", "∆S°"), ("ΔHº", "ΔSº"), ("delta H", "delta S"), ("ΔH^o", "ΔS^o"), ("ΔrH°", "ΔrS°"),
                   ("dH", "dS"), ("ΔH⁰", "ΔS⁰")]:
        h, s = dh_ds(rng)
        T = rng.choice(["298", "500", "1000"])
        q = f"{hs} = {h.text} and {ss} = {s.text}. What is ΔG at {T} K?"
        trap("delta_spellings", q, GIBBS, {"dH": h.si, "dS": s.si, "T": float(T)})
    for _ in range(3):
        h, s = dh_ds(rng)
        q = f"For a reaction with ΔH = {h.text.replace('kJ/mol', 'kJ')} and ΔS = {s.si:g} J/K, at what temperature does ΔG = 0?"
        trap("delta_spellings", q, CROSS, {"dH": h.si, "dS": s.si})


def trap_output_symbol(rng):
    k, T, Ea = rng.choice(["2.5e-3", "0.15"]), rng.choice(["300", "350"]), rng.choice(["50.0", "85"])
    trap("output_symbol", f"A reaction has k = {k} s^-1 at {T} K and Ea = {Ea} kJ/mol. Calculate A.", ARR, None, "k")
    trap("output_symbol", f"k = {k} s^-1 at T = {T} K and Ea = {Ea} kJ/mol. What is A, the pre-exponential factor?", ARR, None, "k")
    trap("output_symbol", f"For the Arrhenius equation, k = {k} s^-1 at {T} K and Ea = {Ea} kJ/mol. Find A.", ARR, None, "k")
    for k2, T2, T1, Ea in [("5.0e-3", "320", "300", "64.2"), ("0.20", "318", "298", "52"), ("1.1e-3", "330", "310", "75.0")]:
        q = f"k2 = {k2} s^-1 at T2 = {T2} K. With Ea = {Ea} kJ/mol, calculate k1 at T1 = {T1} K."
        trap("output_symbol", q, AK2, {"k1": float(k2), "T1": float(T2), "T2": float(T1), "Ea": float(Ea) * 1000})
    for q, key, out in [("ΔG° = -33.0 kJ/mol and ΔG = -20.0 kJ/mol at 298 K. Calculate Q.", DGNS, "dG"),
                        ("E = 1.05 V, n = 2, Q = 100 and T = 298 K. Calculate E°.", NERNST, "E"),
                        ("ΔG° = -212 kJ/mol for a cell reaction with n = 2. Calculate E°.", "delta_g_from_cell_potential", "dG"),
                        ("k1 = 1.0e-3 s^-1 at T1 = 300 K and Ea = 50.0 kJ/mol. Calculate T2, where k2 = 2.0e-3 s^-1.", AK2, "k2"),
                        ("ΔH = 178 kJ/mol and ΔG = 130 kJ/mol at 298 K. Calculate ΔS.", GIBBS, "dG"),
                        ("ΔS = 161 J/(mol·K) and the crossover temperature is 1105 K. Calculate ΔH.", CROSS, "T"),
                        ("Kb of NH3 is 1.8e-5. Calculate Ka of NH4+.", SALT, "Kb"),
                        ("Ka of acetic acid is 1.8e-5. Calculate Kb of the acetate ion.", SALT, "Kb"),
                        ("A = 1.0e13 s^-1 and k = 2.0e-3 s^-1 at 500 K. Calculate Ea.", EA, "Ea"),
                        ("The forward Ea is 50.0 kJ/mol and ΔH = -20.0 kJ/mol. Calculate Ea for the reverse reaction.", EA, "Ea"),
                        ("A plot of ln k against 1/T has a slope of -5.0e3 K. Calculate Ea.", EA, "Ea"),
                        ("k = 3.0e-3 s^-1 at 300 K and Ea = 60.0 kJ/mol. Calculate k at 300 K for the catalysed reaction, whose Ea is 40.0 kJ/mol.", AK2, "k2"),
                        ("The rate constant is 1.0e-3 s^-1 at 300 K. Calculate Ea if the reaction's half-life halves at 310 K.", EA, "Ea"),
                        ("Calculate pKa of a 0.10 M weak acid.", KAPH, "pKa"),
                        ("Calculate k for a reaction with Ea = 50.0 kJ/mol at 300 K.", ARR, "k"),
                        ("k = 1.0e-3 s^-1 at 300 K and 4.0e-3 s^-1 at 320 K. Calculate ΔH for the reaction.", EA, "Ea")]:
        trap("output_symbol", q, key, None, out)
    # a ratio of rate constants states k2 / k1
    for r, T1, T2 in [("5.0", "300", "330"), ("2.0", "298", "308")]:
        q = f"k2/k1 = {r} for T1 = {T1} K and T2 = {T2} K. Calculate Ea."
        trap("output_symbol", q, EA, {"k1": 1.0, "T1": float(T1), "k2": float(r), "T2": float(T2)})


def trap_combined(rng):
    def combined_volume(rng):
        Va, ca, cb, _ = titration_numbers(rng)
        a, b = strong_pair(rng)
        Vt = ml(rng.choice(["60.0", "75.0", "50.0", "80.0"]))
        if Vt.si <= Va.si:
            raise Redraw("total too small")
        q = f"{ca.text} {a} and {cb.text} {b} are mixed; the combined volume is {Vt.text}, of which {Va.text} is the acid. What is the pH?"
        trap("combined", q, TS, ts(ca.si, Va.si, cb.si, Vt.si - Va.si))

    def combined_mass(rng):
        V = rng.choice(["50.0", "25.0", "100."])
        c = rng.choice(["1.00", "0.500", "2.00"])
        T1, T2 = rng.choice([("21.0", "27.5"), ("22.3", "28.9"), ("20.5", "33.6")])
        m = 2 * float(V)
        n = float(c) * float(V) * 1e-3
        q = f"{V} mL of {c} M HCl and {V} mL of {c} M NaOH are combined in a coffee-cup calorimeter. The temperature rises from {T1} °C to {T2} °C. The combined mass is {m:.1f} g and c = 4.18 J/(g·°C). What is ΔH of neutralization per mole of water formed?"
        trap("combined", q, ENTH, {"m": m * G, "c": 4180.0, "T1": float(T1) + C0, "T2": float(T2) + C0, "n": n})

    def masses_combined(rng):
        f = rng.choice(["NaCl", "KCl", "KNO3"])
        m1, m2 = grams(rng.choice(["2.00", "1.50", "3.25"])), grams(rng.choice(["3.00", "0.75", "1.25"]))
        V = ml(rng.choice(["250.", "500.0", "100.0"]))
        q = f"Two samples of {f}, {m1.text} and {m2.text}, are combined and dissolved in water to make {V.text} of solution. What is the molarity?"
        trap("combined", q, MOLAR, {"formula": f, "m": m1.si + m2.si, "V": V.si})

    def same_acid(rng):
        a = pick(rng, rng.choice(STRONG_ACIDS))
        V1, V2, c = ml(rng.choice(["20.0", "25.0"])), ml(rng.choice(["30.0", "50.0"])), molar(rng.choice(["0.10", "0.050", "0.20"]))
        q = f"{V1.text} of {c.text} {a} and {V2.text} of {c.text} {a} are combined. What is the pH?"
        trap("combined", q, SA, {"c": c.si})

    def two_acids(rng):
        a1, a2 = rng.sample(["HCl", "HNO3", "HBr", "HClO4"], 2)
        V1, V2 = ml(rng.choice(["25.0", "50.0"])), ml(rng.choice(["25.0", "50.0", "10.0"]))
        c1, c2 = molar(rng.choice(["0.10", "0.20"])), molar(rng.choice(["0.050", "0.30"]))
        q = f"{V1.text} of {c1.text} {a1} is combined with {V2.text} of {c2.text} {a2}. What is the pH of the mixture?"
        trap("combined", q, SA, {"c": (c1.si * V1.si + c2.si * V2.si) / (V1.si + V2.si)})

    def with_water(rng):
        a = pick(rng, rng.choice(STRONG_ACIDS))
        V1, Vw, c = ml(rng.choice(["25.0", "10.0"])), ml(rng.choice(["75.0", "40.0", "90.0"])), molar(rng.choice(["0.10", "0.50", "0.20"]))
        q = f"{V1.text} of {c.text} {a} is combined with {Vw.text} of water. What is the pH?"
        trap("combined", q, SA, {"c": c.si * V1.si / (V1.si + Vw.si)})

    def mole_ratio(rng):
        q = rng.choice(["HCl and NaOH are combined in a 1:2 mole ratio. What is the pH?",
                        "0.10 M HCl and 0.10 M NaOH are combined. What is the pH?",
                        "Equal volumes of 0.10 M HCl and 0.20 M NaOH are combined. What is the pH?"])
        if q.startswith("Equal"):
            trap("combined", q, OH, {"oh": 0.05 * M})
        else:
            trap("combined", q, TS, None)

    def combined_gas(rng):
        P1, V1, T1, P2, T2 = "1.00", "2.50", "300.", "2.00", "350."
        q = f"Using the combined gas law, a gas at {P1} atm, {V1} L and {T1} K is brought to {P2} atm and {T2} K. What is the new volume?"
        trap("combined", q, "combined_gas_final_volume", {"P1": ATM, "V1": 2.5e-3, "T1": 300.0, "P2": 2 * ATM, "T2": 350.0}, "V2")

    def combined_solute(rng):
        m, w = grams(rng.choice(["10.0", "18.0", "5.85"])), grams(rng.choice(["100.", "250.", "500."]))
        f = rng.choice(["C6H12O6", "NaCl", "KCl"])
        q = f"{m.text} of {f} is combined with {w.text} of water. What is the molality of the solution?"
        trap("combined", q, MOLAL, {"formula": f, "m_solute": m.si, "m_solvent": w.si})

    for fn, n in [(combined_volume, 4), (combined_mass, 3), (masses_combined, 4), (same_acid, 4), (two_acids, 5),
                  (with_water, 4), (mole_ratio, 3), (combined_gas, 1), (combined_solute, 3)]:
        tries(fn, n, rng)


def trap_generic_species(rng):
    def beside_named(rng):
        L = rng.choice(LETTER_ACIDS)
        w = rng.choice(WEAK_ACIDS)
        Ka, c = const(w[2], kstyle(rng)), molar(rng.choice(GENERIC_C))
        q = rng.choice([f"What is the pH of {c.text} {L}? The Ka of {w[1]} is {Ka.text}.",
                        f"Ka of {pick(rng, w)} = {Ka.text}. What is the pH of a {c.text} solution of {L}?",
                        f"What is the pH of {c.text} {pick(rng, w)}? Ka of {L} = {Ka.text}.",
                        f"{L} has Ka = {Ka.text}. What is the pH of {c.text} {w[1]}?"])
        trap("generic_species", q, WA, None)

    def conjugate_constant(rng):
        form = rng.randrange(4)
        c = molar(rng.choice(GENERIC_C))
        if form == 0:
            Kb = const(rng.choice(["5.6e-10", "1.0e-9", "2.0e-11"]), kstyle(rng))
            q = rng.choice([f"What is the pH of {c.text} HA? Kb of A- = {Kb.text}.", f"The conjugate base A- has Kb = {Kb.text}. Find the pH of {c.text} HA."])
            trap("generic_species", q, WA, {"Ka": KW / Kb.si, "c": c.si})
        elif form == 1:
            Ka = const(rng.choice(["5.6e-10", "1.0e-9", "2.5e-8"]), kstyle(rng))
            q = rng.choice([f"What is the pH of {c.text} B? Ka of BH+ = {Ka.text}.", f"BH+ has Ka = {Ka.text}. What is the pH of a {c.text} solution of the base B?"])
            trap("generic_species", q, WB, {"Kb": KW / Ka.si, "c": c.si})
        elif form == 2:
            Kb = const(rng.choice(["1.8e-5", "4.0e-6", "1.0e-4"]), kstyle(rng))
            q = rng.choice([f"What is the pH of {c.text} BH+Cl-? Kb of B = {Kb.text}.", f"The base B has Kb = {Kb.text}. What is the pH of {c.text} BHCl?",
                            f"What is the pH of {c.text} BH+? The Kb of B is {Kb.text}."])
            trap("generic_species", q, WA, {"Ka": KW / Kb.si, "c": c.si})
        else:
            Ka = const(rng.choice(GENERIC_KA), kstyle(rng))
            q = rng.choice([f"What is the pH of {c.text} NaA? Ka of HA = {Ka.text}.", f"HA has Ka = {Ka.text}. What is the pH of {c.text} NaA?",
                            f"What is the pH of {c.text} KA? Ka of HA = {Ka.text}.", f"What is the pH of {c.text} A-? Ka(HA) = {Ka.text}.",
                            f"The weak acid HX has Ka = {Ka.text}. What is the pH of a {c.text} solution of its sodium salt, NaX?"])
            trap("generic_species", q, SALT, {"Ka": Ka.si, "c": c.si})

    def boh(rng):
        c = molar(rng.choice(GENERIC_C))
        if rng.random() < 0.5:
            trap("generic_species", f"BOH is a strong base. What is the pH of {c.text} BOH?", SB, {"c": c.si, "n_oh": 1})
        else:
            trap("generic_species", rng.choice([f"What is the pH of {c.text} BOH?", f"What is the pH of a {c.text} solution of the base B?"]), WB, None)

    def no_constant(rng):
        L = rng.choice(LETTER_ACIDS)
        c = molar(rng.choice(GENERIC_C))
        q = rng.choice([f"What is the pH of {c.text} {L}?", f"{L} is a weak acid. What is the pH of a {c.text} solution of {L}?",
                        f"What is the pH of a {c.text} solution of the weak acid {L}?"])
        trap("generic_species", q, WA, None)

    def two_letters(rng):
        L1, L2 = rng.sample(["HA", "HB", "HX", "HY", "HZ"], 2)
        K1, K2 = rng.sample(GENERIC_KA, 2)
        c = molar(rng.choice(GENERIC_C))
        s = kstyle(rng)
        form = rng.randrange(4)
        if form == 0:
            q = f"{L1} has Ka = {const(K1, s).text} and {L2} has Ka = {const(K2, s).text}. What is the pH of {c.text} {L2}?"
            trap("generic_species", q, WA, {"Ka": float(K2), "c": c.si})
        elif form == 1:
            q = f"Ka({L1}) = {const(K1, s).text}, Ka({L2}) = {const(K2, s).text}. Find the pH of a {c.text} solution of {L1}."
            trap("generic_species", q, WA, {"Ka": float(K1), "c": c.si})
        elif form == 2:
            q = f"What is the pH of {c.text} {L1}? {L2} has Ka = {const(K2, s).text}."
            trap("generic_species", q, WA, None)
        else:
            q = f"{L1} is a weak acid with Ka = {const(K1, s).text}; {L2} is a strong acid. What is the pH of {c.text} {L2}?"
            trap("generic_species", q, SA, {"c": c.si})

    def diprotic_partial(rng):
        L = rng.choice(LETTER_DIPROTIC)
        k1, k2 = rng.choice(DIPROTIC_K)
        c = molar(rng.choice(GENERIC_C))
        form = rng.randrange(5)
        q = [f"What is the pH of {c.text} {L}? Ka = {k1}.",
             f"What is the pH of {c.text} {L}? Ka1 = {k1}.",
             f"What is the pH of {c.text} NaH{L[2:]}? Ka1 = {k1}, Ka2 = {k2}.",
             f"What is the pH of {c.text} Na2{L[2:]}? Ka1 = {k1} and Ka2 = {k2} for {L}.",
             f"What is the pH of {c.text} H3{L[2:]}? Ka1 = {k1}, Ka2 = {k2}, Ka3 = 4.2e-13."][form]
        trap("generic_species", q, DI, None)

    def strong_letter(rng):
        c = molar(rng.choice(GENERIC_C))
        L = rng.choice(["HX", "HA", "HY"])
        q = rng.choice([f"{L} is a strong acid. What is the pH of {c.text} {L}?", f"What is the pH of {c.text} {L}, a strong acid?"])
        trap("generic_species", q, SA, {"c": c.si})

    def in_strong_acid(rng):
        Ka, c, c2 = const(rng.choice(GENERIC_KA), kstyle(rng)), molar(rng.choice(GENERIC_C)), molar(rng.choice(["0.010", "0.050", "0.10"]))
        q = f"What is the pH of a solution that is {c.text} HA (Ka = {Ka.text}) and {c2.text} HCl?"
        trap("generic_species", q, WA, None)

    def buffer_letters(rng):
        Ka = const(rng.choice(GENERIC_KA[:5]), kstyle(rng))
        form = rng.randrange(3)
        if form == 0:
            a, b = molar(rng.choice(["0.10", "0.20"])), molar(rng.choice(["0.15", "0.050"]))
            q = f"What is the pH of a buffer that is {a.text} HA and {b.text} NaA? Ka of HA = {Ka.text}."
            trap("generic_species", q, BU, {"Ka": Ka.si, "c_base": b.si, "c_acid": a.si})
        elif form == 1:
            r = rng.choice(["2.0", "0.50", "10."])
            q = f"In a buffer, [A-]/[HA] = {r} and Ka = {Ka.text}. What is the pH?"
            trap("generic_species", q, BU, {"Ka": Ka.si, "c_base": float(r), "c_acid": 1.0})
        else:
            pka = rng.choice(["4.74", "5.00", "7.20"])
            a, b = molar(rng.choice(["0.10", "0.20"])), molar(rng.choice(["0.15", "0.050"]))
            q = f"HA has pKa = {pka}. What is the pH of a buffer with [HA] = {a.text} and [A-] = {b.text}?"
            trap("generic_species", q, BU, {"Ka": 10 ** -float(pka), "c_base": b.si, "c_acid": a.si})

    def p_constant(rng):
        c = molar(rng.choice(GENERIC_C))
        p = rng.choice(["4.74", "5.00", "3.85", "9.25"])
        if rng.random() < 0.5:
            trap("generic_species", f"What is the pH of {c.text} HA? pKa = {p}.", WA, {"Ka": 10 ** -float(p), "c": c.si})
        else:
            trap("generic_species", f"The weak base B has pKb = {p}. What is the pH of {c.text} B?", WB, {"Kb": 10 ** -float(p), "c": c.si})

    def equivalence(rng):
        Va, ca, ct = ml(rng.choice(VA)), molar(rng.choice(CA)), molar(rng.choice(CB))
        b = pick(rng, rng.choice(BASES_1))
        form = rng.randrange(3)
        if form == 0:
            q = f"What volume of {ct.text} {b} is needed to neutralize {Va.text} of {ca.text} HA?"
            trap("generic_species", q, EQ, {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 1.0})
        elif form == 1:
            q = f"How many mL of {ct.text} {b} are needed to reach the second equivalence point when {Va.text} of {ca.text} H2A is titrated?"
            trap("generic_species", q, EQ, {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 2.0})
        else:
            q = f"How many mL of {ct.text} {b} are needed to reach the first equivalence point of {Va.text} of {ca.text} H2A?"
            trap("generic_species", q, EQ, {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 1.0})

    def titrated_base(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        Kb = const(rng.choice(GENERIC_KB[:3]), kstyle(rng))
        q = rng.choice([f"{Va.text} of {ca.text} B (Kb = {Kb.text}) is titrated with {cb.text} HCl. What is the pH after {Vb.text} of acid has been added?",
                        f"{Va.text} of {ca.text} HA is titrated with {cb.text} NaOH. What is the pH after {Vb.text} of base has been added?"])
        trap("generic_species", q, TW, None)

    def letter_solute(rng):
        b = rng.choice(["0.50", "0.25", "1.20"])
        q = rng.choice([f"A nonelectrolyte B is dissolved in water to give a {b} mol/kg solution (Kb = 0.512 K·kg/mol, i = 1). What is the boiling-point elevation?",
                        f"Compound B, a nonelectrolyte, forms a {b} mol/kg solution in water. With i = 1 and Kb = 0.512 K·kg/mol, by how much is the boiling point raised?"])
        trap("generic_species", q, BPE, {"i": 1.0, "K": 0.512, "b": float(b)})

    def labels(rng):
        c = molar(rng.choice(["0.10", "0.050", "0.020"]))
        q = rng.choice([f"Solution A is 0.10 M NH3 (Kb = 1.8e-5) and solution B is {c.text} NaOH. What is the pH of solution B?",
                        f"Flask A holds 0.10 M acetic acid (Ka = 1.8e-5); flask B holds {c.text} KOH. What is the pH in flask B?"])
        trap("generic_species", q, SB, {"c": c.si, "n_oh": 1})

    def indicator(rng):
        c = molar(rng.choice(["0.10", "0.010", "0.050"]))
        Ka = const(rng.choice(["1.0e-7", "3.0e-9", "2.0e-4"]), kstyle(rng))
        q = f"An indicator HIn has Ka = {Ka.text}. What is the pH of {c.text} HCl containing a drop of the indicator?"
        trap("generic_species", q, SA, {"c": c.si})

    for fn, n in [(beside_named, 8), (conjugate_constant, 14), (boh, 4), (no_constant, 5), (two_letters, 10),
                  (diprotic_partial, 7), (strong_letter, 3), (in_strong_acid, 3), (buffer_letters, 6), (p_constant, 5),
                  (equivalence, 5), (titrated_base, 4), (letter_solute, 3), (labels, 3), (indicator, 3)]:
        tries(fn, n, rng)


def trap_generic_names(rng):
    for L in LACKING_LETTER_ACIDS:
        Ka, c = const(rng.choice(GENERIC_KA), kstyle(rng)), molar(rng.choice(GENERIC_C))
        q = rng.choice([f"What is the pH of a {c.text} solution of the weak acid {L}? Ka = {Ka.text}.",
                        f"{L} is a weak acid with Ka = {Ka.text}. What is the pH of {c.text} {L}?"])
        trap("generic_names", q, WA, {"Ka": Ka.si, "c": c.si})
    for L in ["RNH2", "R3N", "BH", "Am"]:
        Kb, c = const(rng.choice(GENERIC_KB), kstyle(rng)), molar(rng.choice(GENERIC_C))
        q = f"The weak base {L} has Kb = {Kb.text}. What is the pH of {c.text} {L}?"
        trap("generic_names", q, WB, {"Kb": Kb.si, "c": c.si})
    for L in ["H2L", "H2M", "H2Ox"]:
        k1, k2 = rng.choice(DIPROTIC_K)
        c = molar(rng.choice(GENERIC_C))
        trap("generic_names", f"What is the pH of {c.text} {L}? Ka1 = {k1}, Ka2 = {k2}.", DI, {"Ka1": float(k1), "Ka2": float(k2), "c": c.si})
    c = molar("0.10")
    trap("generic_names", f"What is the pH of {c.text} ROH?", SB, None)
    trap("generic_names", f"What is the pH of a {c.text} solution of the alcohol ROH?", SB, None)
    trap("generic_names", f"What is the pH of {c.text} MOH?", SB, None)


def trap_acid_owner(rng):
    def other_acid(rng):
        x, y = rng.sample(WEAK_ACIDS[:1] + WEAK_ACIDS[2:], 2)
        Ka, c = const(x[2], kstyle(rng)), molar(rng.choice(GENERIC_C))
        X, Y = pick(rng, x), pick(rng, y)
        q = rng.choice([f"{capitalized(X)} has Ka = {Ka.text}. What is the pH of {c.text} {Y}?",
                        f"{capitalized(X)} has a Ka of {Ka.text}. Find the pH of a {c.text} solution of {Y}.",
                        f"For {X}, Ka = {Ka.text}. What is the pH of {c.text} {Y}?",
                        f"What is the pH of {c.text} {Y}? ({capitalized(X)}: Ka = {Ka.text}.)",
                        f"For {X}: Ka = {Ka.text}. Calculate the pH of {c.text} {Y}."])
        trap("acid_owner", q, WA, None)

    def two_acids(rng):
        x, y = rng.sample(WEAK_ACIDS[:1] + WEAK_ACIDS[2:], 2)
        s = kstyle(rng)
        Kx, Ky, c = const(x[2], s), const(y[2], s), molar(rng.choice(GENERIC_C))
        X, Y = pick(rng, x), pick(rng, y)
        if rng.random() < 0.5:
            q = f"{capitalized(X)} has a Ka of {Kx.text} and {Y} has a Ka of {Ky.text}. What is the pH of {c.text} {Y}?"
            trap("acid_owner", q, WA, {"Ka": Ky.si, "c": c.si})
        else:
            q = f"{capitalized(X)}: Ka = {Kx.text}; {Y}: Ka = {Ky.text}. Find the pH of {c.text} {X}."
            trap("acid_owner", q, WA, {"Ka": Kx.si, "c": c.si})

    def kind_beside_named(rng):
        w = rng.choice(WEAK_ACIDS)
        Ka, c = const(rng.choice(GENERIC_KA), kstyle(rng)), molar(rng.choice(GENERIC_C))
        q = rng.choice([f"What is the pH of {c.text} {pick(rng, w)}? A weak acid has Ka = {Ka.text}.",
                        f"A weak acid has Ka = {Ka.text}. What is the pH of {c.text} {pick(rng, w)}?",
                        f"A weak acid has a Ka of {Ka.text}. Find the pH of a {c.text} {w[1]} solution."])
        trap("acid_owner", q, WA, None)

    def titration_other(rng):
        x, y = rng.sample(WEAK_ACIDS, 2)
        Va, ca, cb, Vb = titration_numbers(rng)
        b = pick(rng, rng.choice(BASES_1))
        Ka = const(y[2], kstyle(rng))
        q = rng.choice([f"{Va.text} of {ca.text} {pick(rng, x)} is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base is added? Ka of {y[1]} = {Ka.text}.",
                        f"{capitalized(y[1])} has a Ka of {Ka.text}. {Va.text} of {ca.text} {pick(rng, x)} is titrated with {cb.text} {b}. What is the pH after {Vb.text}?"])
        trap("acid_owner", q, TW, None)

    def titration_conjugate(rng):
        w = rng.choice(WEAK_ACIDS[:5] + WEAK_ACIDS[6:])
        Va, ca, cb, Vb = titration_numbers(rng)
        b = pick(rng, rng.choice(BASES_1))
        Kb = const(f"{KW / float(w[2]):.1e}".replace("e-0", "e-"), kstyle(rng))
        q = f"{Va.text} of {ca.text} {pick(rng, w)} is titrated with {cb.text} {b}. Kb of the {w[5]} = {Kb.text}. What is the pH after {Vb.text} of base?"
        trap("acid_owner", q, TW, tw(KW / Kb.si, ca.si, Va.si, cb.si, Vb.si))

    def weak_titrant(rng):
        w = rng.choice(WEAK_ACIDS)
        Va, ca, cb, Vb = titration_numbers(rng)
        Ka = const(w[2], kstyle(rng))
        q = f"{Va.text} of {ca.text} {pick(rng, w)} (Ka = {Ka.text}) is titrated with {cb.text} NH3 (Kb = 1.8e-5). What is the pH after {Vb.text} of NH3 has been added?"
        trap("acid_owner", q, TW, None)

    def ka_beside_strong(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        w = rng.choice(WEAK_ACIDS)
        Ka = const(w[2], kstyle(rng))
        q = rng.choice([f"For {w[0]}, Ka = {Ka.text}. {Va.text} of {ca.text} {a} is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base?",
                        f"{Va.text} of {ca.text} {a} is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base? ({capitalized(w[1])} has Ka = {Ka.text}.)"])
        trap("acid_owner", q, TS, ts(ca.si, Va.si, cb.si, Vb.si))

    def conjugate_of_base(rng):
        w = rng.choice(WEAK_BASES)
        c = molar(rng.choice(GENERIC_C))
        if rng.random() < 0.5:
            Ka = const(f"{KW / float(w[2]):.1e}".replace("e-0", "e-"), kstyle(rng))
            q = f"{w[5]} has Ka = {Ka.text}. What is the pH of {c.text} {pick(rng, w)}?"
            trap("acid_owner", q, WB, {"Kb": KW / Ka.si, "c": c.si})
        else:
            Kb = const(w[2], kstyle(rng))
            q = rng.choice([f"{capitalized(w[1])} has Kb = {Kb.text}. What is the pH of {c.text} {w[3]}?",
                            f"What is the pH of {c.text} {w[4]}? Kb of {w[1]} = {Kb.text}."])
            trap("acid_owner", q, WA, {"Ka": KW / Kb.si, "c": c.si})

    def salt_of_other(rng):
        x, y = rng.sample(WEAK_ACIDS[:1] + WEAK_ACIDS[2:], 2)
        Ka, c = const(x[2], kstyle(rng)), molar(rng.choice(GENERIC_C))
        q = rng.choice([f"{capitalized(pick(rng, x))} has a Ka of {Ka.text}. What is the pH of {c.text} {y[3]}?",
                        f"What is the pH of {c.text} {y[4]}? (For {x[0]}, Ka = {Ka.text}.)"])
        trap("acid_owner", q, SALT, None)

    def buffer_other(rng):
        x, y = rng.sample(WEAK_ACIDS[:1] + WEAK_ACIDS[2:], 2)
        Ka = const(x[2], kstyle(rng))
        q = f"{capitalized(x[1])} has Ka = {Ka.text}. What is the pH of a buffer that is 0.10 M {y[1]} and 0.15 M {y[4]}?"
        trap("acid_owner", q, BU, None)

    def base_with_acid_ka(rng):
        w, a = rng.choice(WEAK_BASES), rng.choice(WEAK_ACIDS)
        Ka, c = const(a[2], kstyle(rng)), molar(rng.choice(GENERIC_C))
        q = f"{capitalized(a[1])} has Ka = {Ka.text}. What is the pH of {c.text} {pick(rng, w)}?"
        trap("acid_owner", q, WB, None)

    def unnamed_titration(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        Ka = const(rng.choice(GENERIC_KA[:5]), kstyle(rng))
        b = pick(rng, rng.choice(BASES_1))
        q = f"A weak acid has Ka = {Ka.text}. {Va.text} of a {ca.text} solution of the acid is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base?"
        trap("acid_owner", q, TW, tw(Ka.si, ca.si, Va.si, cb.si, Vb.si))

    for fn, n in [(other_acid, 10), (two_acids, 8), (kind_beside_named, 6), (titration_other, 7),
                  (titration_conjugate, 4), (weak_titrant, 3), (ka_beside_strong, 5), (conjugate_of_base, 8),
                  (salt_of_other, 5), (buffer_other, 3), (base_with_acid_ka, 3), (unnamed_titration, 3)]:
        tries(fn, n, rng)


def trap_titration_points(rng):
    def point(rng):
        weak = rng.random() < 0.65
        Va, ca, cb, _ = titration_numbers(rng)
        b = pick(rng, rng.choice(BASES_1))
        Veq = ca.si * Va.si / cb.si
        form = rng.randrange(7)
        d = ml(rng.choice(["5.00", "2.00", "10.0"]))
        if form == 0:
            Vb, words = Veq / 2, "at the half-equivalence point"
        elif form == 1:
            Vb, words = Veq, "at the equivalence point"
        elif form == 2:
            Vb, words = Veq + d.si, f"{d.text} past the equivalence point"
        elif form == 3:
            if d.si >= Veq:
                raise Redraw("before the start")
            Vb, words = Veq - d.si, f"{d.text} before the equivalence point"
        elif form == 4:
            Vb, words = 2 * Veq, "after twice the equivalence volume of base has been added"
        elif form == 5:
            Vb, words = Veq / 2, "when half of the acid has been neutralized"
        else:
            Vb, words = 0.0, "before any base is added"
        if weak:
            w = rng.choice(WEAK_ACIDS)
            Ka = const(w[2], kstyle(rng))
            a = f"{pick(rng, w)} (Ka = {Ka.text})"
            key, inputs = TW, tw(Ka.si, ca.si, Va.si, cb.si, Vb)
            if Vb == 0.0:
                key, inputs = WA, {"Ka": Ka.si, "c": ca.si}
        else:
            a = pick(rng, rng.choice(STRONG_ACIDS))
            key, inputs = TS, ts(ca.si, Va.si, cb.si, Vb)
            if Vb == 0.0:
                key, inputs = SA, {"c": ca.si}
        q = rng.choice([f"{Va.text} of {ca.text} {a} is titrated with {cb.text} {b}. What is the pH {words}?",
                        f"What is the pH {words} when {Va.text} of {ca.text} {a} is titrated with {cb.text} {b}?"])
        trap("titration_points", q, key, inputs)

    tries(point, 30, rng)


def trap_asked_of(rng):
    def then_diluted(rng):
        f, _n = rng.choice(FORMULAS)
        m, V1, V2 = grams(rng.choice(["5.85", "10.0", "2.50"])), ml("250."), ml(rng.choice(["500.0", "1000."]))
        q = f"What is the molarity of the solution made by dissolving {m.text} of {f} in water to make {V1.text} and then diluting it to {V2.text}?"
        trap("asked_of", q, MOLAR, {"formula": f, "m": m.si, "V": V2.si})

    def solvent_mass(rng):
        f, _n = rng.choice(FORMULAS)
        m, w = grams(rng.choice(["5.85", "10.0", "2.50"])), grams(rng.choice(["250.", "500.", "100."]))
        q = f"What is the molarity of a solution made by dissolving {m.text} of {f} in {w.text} of water?"
        trap("asked_of", q, MOLAR, None)

    def ion(rng):
        f, ion_name = rng.choice([("Na2SO4", "Na+"), ("CaCl2", "Cl-"), ("K2CO3", "K+"), ("Al2(SO4)3", "SO4 2-")])
        m, V = grams(rng.choice(["14.2", "5.55", "6.91"])), ml("500.0")
        q = f"What is the molarity of {ion_name} ions in a solution made by dissolving {m.text} of {f} in water to make {V.text}?"
        trap("asked_of", q, MOLAR, None)

    def other_quantity(rng):
        f, _n = rng.choice(FORMULAS[:5])
        m, V = grams(rng.choice(["4.00", "2.00", "0.400"])), ml(rng.choice(["250.", "500.0", "100.0"]))
        form = rng.randrange(5)
        q, key = [(f"What is the pH of a solution made by dissolving {m.text} of NaOH in water to make {V.text}?", SB),
                  (f"What is the molality of a solution made by dissolving {m.text} of {f} in water to make {V.text} of solution?", MOLAL),
                  (f"What is the concentration, in g/L, of a solution made by dissolving {m.text} of {f} in water to make {V.text}?", MOLAR),
                  (f"What is the mass percent of {f} in a solution made by dissolving {m.text} of it in {V.text} of water?", MOLAR),
                  (f"What is the osmotic pressure at 298 K of a solution made by dissolving {m.text} of {f} in water to make {V.text}?", OSM)][form]
        trap("asked_of", q, key, None)

    def mixed(rng):
        f = rng.choice(["NaCl", "HCl", "KNO3"])
        q = f"What is the molarity of a solution made by mixing 50.0 mL of 0.200 M {f} with 150.0 mL of 0.100 M {f}?"
        trap("asked_of", q, DIL, None)

    def moles(rng):
        f, _n = rng.choice(FORMULAS)
        n, V = rng.choice(["0.250", "0.100", "1.50"]), ml(rng.choice(["500.0", "250."]))
        q = f"What is the molarity of a {V.text} solution that contains {n} mol of {f}?"
        trap("asked_of", q, MOLAR, None)

    def density_beside(rng):
        f, _n = rng.choice(FORMULAS)
        m, V = grams(rng.choice(["5.85", "10.0"])), ml(rng.choice(["250.", "500.0"]))
        q = f"What is the molarity of a solution made by dissolving {m.text} of {f} in water to make {V.text}? The solution's density is 1.04 g/mL."
        trap("asked_of", q, MOLAR, {"formula": f, "m": m.si, "V": V.si})

    def milligrams(rng):
        f, _n = rng.choice(FORMULAS)
        mg, V = rng.choice(["250", "585", "120"]), ml(rng.choice(["100.0", "50.0"]))
        q = f"What is the molarity of a solution made by dissolving {mg} mg of {f} in water to make {V.text}?"
        trap("asked_of", q, MOLAR, {"formula": f, "m": float(mg) * 1e-6, "V": V.si})

    for fn, n in [(then_diluted, 4), (solvent_mass, 4), (ion, 4), (other_quantity, 8), (mixed, 2), (moles, 3),
                  (density_beside, 3), (milligrams, 3)]:
        tries(fn, n, rng)


def trap_water_added(rng):
    def shape(rng):
        V1, V2 = rng.choice([("25.0", "100.0"), ("10.0", "250.0"), ("50.0", "500.0"), ("20.0", "100.0")])
        f = float(V1) / float(V2)
        form = rng.randrange(9)
        if form == 0:
            a, c = pick(rng, rng.choice(STRONG_ACIDS)), molar(rng.choice(["0.10", "0.50", "1.0"]))
            q, key, inputs = f"Water is added to {V1} mL of {c.text} {a} until the volume is {V2} mL. What is the pH?", SA, {"c": c.si * f}
        elif form == 1:
            b, c = rng.choice(BASES_2), molar(rng.choice(["0.050", "0.10", "0.020"]))
            q, key, inputs = f"Water is added to {V1} mL of {c.text} {pick(rng, b)} until the volume is {V2} mL. What is the pH?", SB, {"c": c.si * f, "n_oh": 2}
        elif form == 2:
            b, c = rng.choice(BASES_1), molar(rng.choice(["0.050", "0.10", "0.020"]))
            q, key, inputs = f"Water is added to {V1} mL of {c.text} {pick(rng, b)} until the volume is {V2} mL. What is the pOH?", SB, {"c": c.si * f, "n_oh": 1}
            trap("water_added", q, key, inputs, "pOH")
            return
        elif form == 3:
            w, c = rng.choice(WEAK_ACIDS), molar(rng.choice(["0.10", "0.50", "1.0"]))
            Ka = const(w[2], kstyle(rng))
            q, key, inputs = f"Water is added to {V1} mL of {c.text} {pick(rng, w)} (Ka = {Ka.text}) until the volume is {V2} mL. What is the pH?", WA, {"Ka": Ka.si, "c": c.si * f}
        elif form == 4:
            w, c = rng.choice(WEAK_BASES), molar(rng.choice(["0.10", "0.50", "1.0"]))
            Kb = const(w[2], kstyle(rng))
            q, key, inputs = f"Water is added to {V1} mL of {c.text} {pick(rng, w)} until the volume is {V2} mL. Kb = {Kb.text}. What is the pH of the diluted solution?", WB, {"Kb": Kb.si, "c": c.si * f}
        elif form == 5:
            w, c = rng.choice(WEAK_ACIDS), molar(rng.choice(["0.10", "0.50", "1.0"]))
            Ka = const(w[2], kstyle(rng))
            q, key, inputs = f"Water is added to {V1} mL of {c.text} {w[4]} until the volume is {V2} mL. The Ka of {w[1]} is {Ka.text}. What is the pH?", SALT, {"Ka": Ka.si, "c": c.si * f}
        elif form == 6:
            w = rng.choice(WEAK_ACIDS)
            Ka = const(w[2], kstyle(rng))
            c1, c2 = molar(rng.choice(["0.10", "0.20"])), molar(rng.choice(["0.15", "0.30"]))
            q, key, inputs = (f"Water is added to {V1} mL of a buffer that is {c1.text} {w[1]} and {c2.text} {w[4]} until the volume is {V2} mL. Ka = {Ka.text}. What is the pH?",
                              BU, {"Ka": Ka.si, "c_base": c2.si * f, "c_acid": c1.si * f})
        elif form == 7:
            Va, ca, cb, Vb = titration_numbers(rng)
            a, b = strong_pair(rng)
            V = float(V2) * mL
            if V <= Va.si:
                raise Redraw("not a dilution")
            q, key, inputs = (f"Water is added to {Va.text} of {ca.text} {a} until the volume is {V2} mL, and the solution is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base?",
                              TS, ts(ca.si * Va.si / V, V, cb.si, Vb.si))
        else:
            c = molar(rng.choice(["0.10", "0.050"]))
            q, key, inputs = (f"Water is added to {V1} mL of a {c.text} glucose solution until the volume is {V2} mL. What is the osmotic pressure of the diluted solution at 298 K (i = 1)?",
                              OSM, {"i": 1.0, "c": c.si * f, "T": 298.0})
        trap("water_added", q, key, inputs)

    def molarity(rng):
        f, _n = rng.choice(FORMULAS)
        m, V1, V2 = grams(rng.choice(["5.85", "10.0", "2.50"])), ml(rng.choice(["100.", "250."])), ml("500.0")
        q = f"{m.text} of {f} is dissolved in {V1.text} of water, and water is added until the volume is {V2.text}. What is the molarity?"
        trap("water_added", q, MOLAR, {"formula": f, "m": m.si, "V": V2.si})

    def until_ph(rng):
        a = pick(rng, rng.choice(STRONG_ACIDS))
        q = f"Water is added to 25.0 mL of 0.10 M {a} until the pH is 2.00. What is the final volume?"
        trap("water_added", q, DIL, None)

    tries(shape, 24, rng)
    tries(molarity, 3, rng)
    tries(until_ph, 2, rng)


def trap_other_value(rng):
    def nacl_in_analyte(rng):
        Va, ca, cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        cx = molar(rng.choice(["0.050", "0.20", "0.10"]))
        q = rng.choice([f"{Va.text} of {ca.text} {a} containing {cx.text} NaCl is titrated with {cb.text} {b}. What is the pH after {Vb.text} of base?",
                        f"A {Va.text} sample that is {ca.text} in {a} and {cx.text} in KCl is titrated with {cb.text} {b}. What is the pH after {Vb.text} of {b} has been added?"])
        trap("other_value", q, TS, ts(ca.si, Va.si, cb.si, Vb.si))

    def diluted_titrant(rng):
        Va, ca, _cb, Vb = titration_numbers(rng)
        a, b = strong_pair(rng)
        V0, c0, V1 = ml(rng.choice(["10.0", "25.0"])), molar(rng.choice(["1.00", "2.00"])), ml(rng.choice(["250.0", "100.0"]))
        cb = c0.si * V0.si / V1.si
        q = f"The {b} titrant is made by diluting {V0.text} of {c0.text} {b} to {V1.text}. It is used to titrate {Va.text} of {ca.text} {a}. What is the pH after {Vb.text} of titrant?"
        trap("other_value", q, TS, ts(ca.si, Va.si, cb, Vb.si))

    def spectator_weak(rng):
        w = rng.choice(WEAK_ACIDS)
        Ka, c, cx = const(w[2], kstyle(rng)), molar(rng.choice(GENERIC_C)), molar(rng.choice(["0.10", "0.50"]))
        q = f"What is the pH of a solution that is {c.text} {pick(rng, w)} (Ka = {Ka.text}) and {cx.text} KNO3?"
        trap("other_value", q, WA, {"Ka": Ka.si, "c": c.si})

    def boiling_beside(rng):
        ms, mv = grams("3.00"), grams("100.")
        q = "A solution of 3.00 g of urea in 100. g of water freezes 0.929 °C lower than pure water and boils 0.256 °C higher. Kf = 1.86 K·kg/mol, i = 1. What is the molar mass of urea?"
        trap("other_value", q, MMF, {"m_solute": ms.si, "m_solvent": mv.si, "K": 1.86, "dT": 0.929, "i": 1.0})
        q = "Kb = 0.512 K·kg/mol and Kf = 1.86 K·kg/mol for water. A solution of 2.00 g of a nonelectrolyte in 50.0 g of water freezes 0.620 K lower than pure water. What is the molar mass of the solute?"
        trap("other_value", q, MMF, {"m_solute": 2e-3, "m_solvent": 0.05, "K": 1.86, "dT": 0.620, "i": 1.0})

    def beside_crossover(rng):
        h, s = dh_ds(rng)
        q = rng.choice([f"ΔH = {h.text}, ΔS = {s.text}, and the activation energy is 75.0 kJ/mol. At what temperature does ΔG = 0?",
                        f"For a reaction with ΔH = {h.text} and ΔS = {s.text}, ΔG at 298 K is {(h.si - 298 * s.si) / 1000:.1f} kJ/mol. At what temperature does ΔG = 0?"])
        trap("other_value", q, CROSS, {"dH": h.si, "dS": s.si})

    def another_kb(rng):
        c = molar(rng.choice(["0.010", "0.050", "0.0020"]))
        b = pick(rng, rng.choice(BASES_1))
        q = f"What is the pH of {c.text} {b}? (Kb of NH3 is 1.8e-5.)"
        trap("other_value", q, SB, {"c": c.si, "n_oh": 1})

    def ka_beside_strong(rng):
        c = molar(rng.choice(["0.010", "0.050", "0.10"]))
        a = pick(rng, rng.choice(STRONG_ACIDS))
        q = f"What is the pH of {c.text} {a}? Ka of acetic acid = 1.8e-5."
        trap("other_value", q, SA, {"c": c.si})

    for fn, n in [(nacl_in_analyte, 5), (diluted_titrant, 4), (spectator_weak, 4), (boiling_beside, 1),
                  (beside_crossover, 4), (another_kb, 3), (ka_beside_strong, 3)]:
        tries(fn, n, rng)


def table():
    ROWS.clear()
    for i, fn in enumerate([legit_mixing_article, legit_adding, legit_combined, legit_colligative, legit_strong_base,
                            legit_crossover, legit_standard_delta, legit_output_symbol, legit_generic_species,
                            legit_acid_owner, legit_asked_of, legit_water_added,
                            trap_article_sample, trap_added_change, trap_change_compare, trap_strong_base,
                            trap_gibbs_condition, trap_delta_standard, trap_delta_spellings, trap_output_symbol,
                            trap_combined, trap_generic_species, trap_generic_names, trap_acid_owner,
                            trap_titration_points, trap_asked_of, trap_water_added, trap_other_value]):
        fn(random.Random(9400 + i))
    return list(ROWS)


if __name__ == "__main__":
    write_table("reader_widened_told.jsonl", table())
