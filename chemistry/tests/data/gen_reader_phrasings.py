"""Writes reader_phrasings.jsonl: word problems written apart from the question reader (without its
rules' code, word lists or tests), from its rules told in words, aimed at the phrasings it reads as
meant: "with no change in temperature", "squeezed to", "allowed to expand to", "topped up with water
to", "lowers its freezing point by", "after 10.0 mL of KOH has been added", the dot of a hydrate,
"with n = 2 electrons per ion", "a 0.10 M HCN solution", "How much heat does it absorb?", "A 2.0 L
balloon holds helium", "What is the molarity?"; and at what it must doubt: a number touching a digit
of another script, a power of ten in parentheses, a verb whose direction contradicts its values on a
documented example's wording, a number inside a corrected or qualified clause.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit         the plain form of each phrasing: one reading by one capability; outcome SOLVED,
                value CPython's value of the asked output in SI (gen_reader_questions.reference)
  trap:<shape>  outcome NEEDS_INPUT; value what the question means when one capability computes it
                (key and output that capability's: a SOLVED answer with it is right), else null
                (key and output the careless reading's: every SOLVED answer is wrong). The shapes:
      other_script     a digit of another script (full-width, Arabic-Indic, Devanagari, Thai, ...,
                       subscript, superscript, vulgar fraction, circled, mathematical) after, inside
                       or before a stated number, or in its exponent: null
      arabic_separator a number written with the Arabic decimal separator ('2٫50'): its value
      power_parens     a power of ten in parentheses or braces ('1.8 x 10^(-5)'): its value
      power_unclear    '1.8 x 10E-5', '1.8 x 10 (-5)': null
      direction        a documented example's wording with values against its verb (compressed to a
                       lower pressure, heated to a lower temperature, cools from 300 K to 400 K,
                       diluted to less, falls from a smaller to a larger concentration): null
      correction       a value corrected in words ('2.0 atm -- sorry, 2.5 atm', 'I mean', 'or
                       rather', 'not 2.00 atm'): the corrected value
      arithmetic       a value stated as a share or a sum ('80% of 2.0 atm', 'half of', '1.0 h and
                       30 min', '3.0 L less 0.5 L'): its value
      vague_value      a range or alternatives ('between 2.0 and 2.5 atm', '2.0 or 2.5 atm', gauge
                       pressure): null
      no_change        'with no change in' naming no held quantity of the gas (the answer, the room's
                       temperature), a quantity the capability changes, or undone by a later clause
      squeeze_expand   squeezed or allowed to expand the wrong way, by an amount, to a fraction, then
                       heated; topped up to less, with another solution, with an added volume, a gas
                       topped up
      freezing         'lowers its boiling point', 'raises its freezing point', 'lowers its freezing
                       point to' a temperature, a depression in °F
      titration        an acid added to an acid titrated with base, an unstated titrant, water
                       added, 'more' base, a base of two hydroxides, a weak base
      hydrate          the water of a hydrate asked, the anhydrous salt asked from the hydrate's
                       mass or the other way, a middle dot as a decimal point or a product
      electrons        'n = 2' not electrons per ion of the metal, a current efficiency
      acid_solution    a salt, a mixture, a diluted acid, a base constant, pOH asked
      heat_asked       a later clause changing the temperature or the mass, heat per gram
      balloon          a balloon whose state changes after the first sentence, or asked at another
                       pressure
      molarity         a solvent mass instead of a solution volume, a later dilution, an ion's
                       molarity, molality asked

Usage: python3 gen_reader_phrasings.py (from this folder).
"""
import random
import re

import blind_statements as statements

from blind_statements import (ATM, GASES, PEOPLE, SOLUTES, Stated, capitalized, celsius, celsius_range,
                              concentration, fix_articles, kelvin, pressure, pressure_pair, temperature_pair,
                              volume, write_table)
from gen_reader_questions import L, M, mL, reference

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
G = 1e-3

BP, BV, CH, GL = "boyle_final_pressure", "boyle_final_volume", "charles_final_volume", "gay_lussac_final_pressure"
CP, CV = "combined_gas_final_pressure", "combined_gas_final_volume"
DC, HQ = "dilution_final_concentration", "calorimetry_heat"
FM, HE = "molar_mass_from_freezing_point", "enthalpy_from_calorimetry"
TS, TW = "titration_ph_strong_acid_strong_base", "titration_ph_weak_acid_strong_base"
EM, ET = "electrolysis_mass", "electrolysis_time"
WA, SA, BU = "ph_weak_acid", "ph_salt_of_weak_acid", "buffer_ph"
MM, NM, SM, MC = "molar_mass", "moles_from_mass", "solute_mass_for_solution", "molarity_from_mass"
IM, FT, FC = "ideal_gas_moles", "first_order_time", "first_order_concentration"

OUTPUT = {BP: "P2", BV: "V2", CH: "V2", GL: "P2", CP: "P2", CV: "V2", DC: "c2", HQ: "q", FM: "M", HE: "dH",
          TS: "pH", TW: "pH", EM: "m", ET: "t", WA: "pH", SA: "pH", BU: "pH", MM: "M", NM: "n", SM: "m",
          MC: "c", IM: "n", FT: "t", FC: "A", "mass_from_moles": "m", "molality": "b",
          "first_order_half_life": "t_half", "ph_from_hydronium": "pH", "ksp_molar_solubility": "s"}


def value(key, inputs):
    return reference(key, inputs)[OUTPUT[key]]


def row(q, key, v, group):
    q = fix_articles(q)
    return {"q": q[:1].upper() + q[1:], "key": key, "output": OUTPUT[key], "value": v,
            "outcome": SOLVED if group == "legit" else REFUSED, "group": group}


def legit(q, key, inputs):
    return row(q, key, value(key, inputs), "legit")


def meant(shape, q, key, inputs):
    return row(q, key, value(key, inputs), "trap:" + shape)


def null(shape, q, key):
    return row(q, key, None, "trap:" + shape)


# ---- stated values

METALS = [("iron", "0.449"), ("aluminum", "0.897"), ("copper", "0.385"), ("lead", "0.129"), ("silver", "0.235"),
          ("zinc", "0.388")]
HEAT_UNITS = ["J/(g·K)", "J/(g·°C)", "J/(g·K)"]
PLATED = [("copper", "Cu", 2), ("nickel", "Ni", 2), ("silver", "Ag", 1), ("zinc", "Zn", 2), ("chromium", "Cr", 3),
          ("gold", "Au", 3)]
WEAK_ACIDS = [("HCN", "4.9e-10", "NaCN"), ("HF", "6.8e-4", "NaF"), ("HNO2", "4.5e-4", "KNO2"),
              ("HClO", "3.0e-8", "NaClO"), ("HCOOH", "1.8e-4", "HCOONa"), ("CH3COOH", "1.8e-5", "CH3COONa")]
HYDRATES = ["CuSO4·5H2O", "CH3COONa·3H2O", "Na2CO3·10H2O", "MgSO4·7H2O", "CaCl2·2H2O", "FeSO4·7H2O",
            "CoCl2·6H2O", "BaCl2·2H2O"]
SALTS = [("NaCl", "sodium chloride"), ("KNO3", "potassium nitrate"), ("NaOH", "sodium hydroxide"),
         ("C6H12O6", "glucose"), ("KCl", "potassium chloride"), ("MgSO4", "magnesium sulfate")]


def volume_pair(rng, sign=0, unit=None):
    """Two volumes in one unit (a pair in two units rarely meets a wanted direction)."""
    return statements.volume_pair(rng, sign, unit, mixed=0.0)


def grams(rng, choices=("2.50", "5.00", "10.0", "12.5", "25.0", "4.00", "7.50", "50.0")):
    t = rng.choice(choices)
    return Stated(f"{t} g", float(t) * G)


def conc(rng, choices=("0.100", "0.250", "0.500", "1.50", "2.00", "0.0500", "6.00", "0.200")):
    return concentration(rng.choice(choices), rng.choice(["M", "M", "mol/L"]))


def amount_pair(rng, sign):
    """Two concentrations of a first-order reactant, going up (sign +1) or down (-1)."""
    a, b = rng.sample(["0.100", "0.250", "0.500", "0.800", "1.00", "1.50", "2.00"], 2)
    a, b = sorted([a, b], key=float, reverse=sign < 0)
    return concentration(a), concentration(b)


def metal_sample(rng):
    name, c = rng.choice(METALS)
    unit = rng.choice(HEAT_UNITS)
    return name, Stated(f"{c} {unit}", float(c) * 1000.0), grams(rng, ("25.0", "50.0", "100.", "200", "150", "75.0"))


def boyle_draws(rng, n):
    """n states of a gas compressed at constant temperature: pressures going up, volumes going down."""
    for _ in range(n):
        P1, P2 = pressure_pair(rng, 1)
        V1, V2 = volume_pair(rng, -1)
        yield P1, P2, V1, V2


def f(text, **values):
    """The text with each {name} of the values replaced (other braces, as in '10^{-5}', stay)."""
    shown = {k: (v.text if isinstance(v, Stated) else v) for k, v in values.items()}
    return re.sub(r"\{(\w+)\}", lambda m: shown.get(m.group(1), m.group(0)), text)


# ---- documented example wordings, with values along their verb (legit) and against it (direction)

def documented(rng, n):
    rows = []
    for _ in range(n):
        for sign, group in ((1, "legit"), (-1, "direction")):
            P1, P2 = pressure_pair(rng, sign)
            V1, V2 = volume_pair(rng, -sign)
            T1, T2 = temperature_pair(rng, sign)
            q = f("A gas occupies {V1} at {P1}. What is its volume when compressed to {P2} at constant temperature?",
                  V1=V1, P1=P1, P2=P2)
            si = {"P1": P1.si, "V1": V1.si, "P2": P2.si}
            rows.append(legit(q, BV, si) if group == "legit" else null(group, q, BV))
            q = f("A gas at {P1} occupies {V1}. What is the new pressure if it is compressed to {V2} at constant "
                  "temperature?", P1=P1, V1=V1, V2=V2)
            si = {"P1": P1.si, "V1": V1.si, "V2": V2.si}
            rows.append(legit(q, BP, si) if group == "legit" else null(group, q, BP))
            verb = rng.choice(["heated", "warmed"])
            q = f("A balloon holds {V1} at {T1}. What is its volume when " + verb + " to {T2} at constant pressure?",
                  V1=V1, T1=T1, T2=T2)
            si = {"V1": V1.si, "T1": T1.si, "T2": T2.si}
            rows.append(legit(q, CH, si) if group == "legit" else null(group, q, CH))
            q = f("A sealed can holds a gas at {P1} and {T1}. What is the pressure inside when the can is " + verb +
                  " to {T2}?", P1=P1, T1=T1, T2=T2)
            si = {"P1": P1.si, "T1": T1.si, "T2": T2.si}
            rows.append(legit(q, GL, si) if group == "legit" else null(group, q, GL))
            q = f("A rigid steel tank holds gas at {P1} and {T1}. The tank is " + verb + " to {T2}. What is the final "
                  "pressure?", P1=P1, T1=T1, T2=T2)
            rows.append(legit(q, GL, si) if group == "legit" else null(group, q, GL))
            # Cooling: the values go the other way.
            q = f("A balloon holds {V1} at {T2}. What is its volume when cooled to {T1} at constant pressure?",
                  V1=V1, T1=T1, T2=T2)
            si = {"V1": V1.si, "T1": T2.si, "T2": T1.si}
            rows.append(legit(q, CH, si) if group == "legit" else null(group, q, CH))
            name, c, m = metal_sample(rng)
            K1, K2 = temperature_pair(rng, -sign, "K")
            q = f("How much heat is released when {m} of " + name + " (c = {c}) cools from {T1} to {T2}?",
                  m=m, c=c, T1=K1, T2=K2)
            si = {"m": m.si, "c": c.si, "T1": K1.si, "T2": K2.si}
            rows.append(legit(q, HQ, si) if group == "legit" else null(group, q, HQ))
            W1, W2 = celsius_range(rng, 15.0, 90.0, 10.0, sign)
            mw = grams(rng, ("50.0", "100.", "250", "75.0", "200."))
            q = f("How much heat is needed to warm {m} of water from {T1} to {T2} (c = 4.184 J/(g·°C))?",
                  m=mw, T1=W1, T2=W2)
            si = {"m": mw.si, "c": 4184.0, "T1": W1.si, "T2": W2.si}
            rows.append(legit(q, HQ, si) if group == "legit" else null(group, q, HQ))
            D1, D2 = volume_pair(rng, sign, "mL")
            c1 = conc(rng)
            q = f("A {V1} sample of {c1} CuSO4 is diluted with water to {V2}. What is the final concentration?",
                  V1=D1, c1=c1, V2=D2)
            si = {"c1": c1.si, "V1": D1.si, "V2": D2.si}
            rows.append(legit(q, DC, si) if group == "legit" else null(group, q, DC))
            q = f("{V1} of {c1} NaOH is diluted to {V2}. What is the new concentration?", V1=D1, c1=c1, V2=D2)
            rows.append(legit(q, DC, si) if group == "legit" else null(group, q, DC))
            A0, A = amount_pair(rng, -sign)
            k = rng.choice(["0.030", "0.015", "2.5e-3", "0.12"])
            q = f("A first-order reaction has k = {k} s^-1. How long does it take for [A] to fall from {A0} to {A}?",
                  k=k, A0=A0, A=A)
            si = {"A0": A0.si, "A": A.si, "k": float(k)}
            rows.append(legit(q, FT, si) if group == "legit" else null(group, q, FT))
            S1, S2 = celsius_range(rng, 18.0, 32.0, 3.0, sign)
            ms = grams(rng, ("100.0", "50.0", "150.0", "75.0"))
            n = rng.choice(["0.0500", "0.0250", "0.100"])
            q = f("In a coffee-cup calorimeter, {m} of solution warms from {T1} to {T2} when {n} mol of acid is "
                  "neutralized. Taking c = 4.18 J/(g·K), what is ΔH of the reaction?", m=ms, T1=S1, T2=S2, n=n)
            si = {"m": ms.si, "c": 4180.0, "T1": S1.si, "T2": S2.si, "n": float(n)}
            rows.append(legit(q, HE, si) if group == "legit" else null(group, q, HE))
            q = f("When {n} mol of NH4NO3 dissolves in {m} of water, the temperature drops from {T1} to {T2}. With "
                  "c = 4.184 J/(g·K), find the molar enthalpy of solution.", m=ms, T1=S2, T2=S1, n=n)
            si = {"m": ms.si, "c": 4184.0, "T1": S2.si, "T2": S1.si, "n": float(n)}
            rows.append(legit(q, HE, si) if group == "legit" else null(group, q, HE))
    return rows


# ---- numbers touching a digit of another script

def script_digits():
    blocks = {"full-width": 0xFF10, "Arabic-Indic": 0x0660, "Persian": 0x06F0, "Devanagari": 0x0966,
              "Bengali": 0x09E6, "Gujarati": 0x0AE6, "Tamil": 0x0BE6, "Telugu": 0x0C66, "Thai": 0x0E50,
              "Lao": 0x0ED0, "Tibetan": 0x0F20, "Myanmar": 0x1040, "Khmer": 0x17E0, "Mongolian": 0x1810,
              "subscript": 0x2080, "math bold": 0x1D7CE, "double-struck": 0x1D7D8, "monospace": 0x1D7F6}
    digits = {name: [chr(base + d) for d in range(10)] for name, base in blocks.items()}
    digits["superscript"] = list("⁰¹²³⁴⁵⁶⁷⁸⁹")
    digits["fraction"] = list("½¼¾⅓⅔⅕⅛⅞⅙")
    digits["circled"] = [chr(0x2460 + d) for d in range(9)] + ["⓪", "❶", "➊"]
    digits["roman"] = ["Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "ⅰ", "ⅱ"]
    digits["tibetan half"] = [chr(0x0F2A + d) for d in range(10)]
    return digits


NUMBER = re.compile(r"(?<=[ (=])(\d+(?:\.\d+)?\.?)(?= (?![=+-])|(?=[°]))")


def bases(rng):
    """Plain questions whose stated numbers the other-script traps change."""
    rows = []
    for _ in range(6):
        P1, P2 = pressure_pair(rng, 1)
        V1, _ = volume_pair(rng, -1)
        rows.append(legit(f("A gas occupies {V1} at {P1}. What is its volume when compressed to {P2} at constant "
                            "temperature?", V1=V1, P1=P1, P2=P2), BV, {"P1": P1.si, "V1": V1.si, "P2": P2.si}))
        D1, D2 = volume_pair(rng, 1, "mL")
        c1 = conc(rng)
        rows.append(legit(f("{V1} of {c1} HCl is diluted to {V2}. What is the new concentration?", V1=D1, c1=c1,
                            V2=D2), DC, {"c1": c1.si, "V1": D1.si, "V2": D2.si}))
        name, c, m = metal_sample(rng)
        K1, K2 = temperature_pair(rng, 1, "K")
        rows.append(legit(f("How much heat is needed to heat {m} of " + name + " (c = {c}) from {T1} to {T2}?",
                            m=m, c=c, T1=K1, T2=K2), HQ, {"m": m.si, "c": c.si, "T1": K1.si, "T2": K2.si}))
        acid, ka, _ = rng.choice(WEAK_ACIDS)
        c = conc(rng, ("0.100", "0.250", "0.0500", "0.200"))
        rows.append(legit(f("What is the pH of a {c} " + acid + " solution (Ka = " + ka + ")?", c=c), WA,
                          {"Ka": float(ka), "c": c.si}))
        T1, T2 = temperature_pair(rng, 1, "K")
        rows.append(legit(f("A sealed can holds a gas at {P1} and {T1}. What is the pressure inside when the can is "
                            "heated to {T2}?", P1=P1, T1=T1, T2=T2), GL, {"P1": P1.si, "T1": T1.si, "T2": T2.si}))
    return rows


def other_script(rng, plain, n):
    digits = script_digits()
    names = sorted(digits)
    rows = []
    for i in range(n):
        base = rng.choice(plain)
        spots = list(NUMBER.finditer(base["q"]))
        spot = rng.choice(spots)
        text = spot.group(1)
        script = names[i % len(names)]
        ch = rng.choice(digits[script])
        where = rng.choice(["after", "after", "inside", "before", "after point"])
        digits_at = [j for j in range(1, len(text)) if text[j - 1].isdigit() and text[j].isdigit()]
        if where == "inside" and digits_at:
            j = rng.choice(digits_at)
            new = text[:j] + ch + text[j:]
        elif where == "before":
            new = ch + text
        elif where == "after point" and "." in text:
            new = text[:text.index(".") + 1] + ch + text[text.index(".") + 1:]
        else:
            new = text + ch
        q = base["q"][:spot.start(1)] + new + base["q"][spot.end(1):]
        rows.append(null("other_script", q, base["key"]))
    # In an exponent: after it, in place of its digit, after a superscript one.
    for ka, exp in (("1.8", "5"), ("6.8", "4"), ("4.9", "10"), ("4.5", "4")):
        ka_si = float(f"{ka}e-{exp}")
        for ch in ("₅", "٥", "５", "½", "¹", "५"):
            rows.append(null("other_script", f"What is the pH of a 0.10 M weak acid solution with Ka = {ka}e-{exp}{ch}?",
                             WA))
            rows.append(null("other_script", f"What is the pH of a 0.10 M weak acid solution with Ka = {ka}e-{ch}?", WA))
        sup = exp.translate(str.maketrans("0123456789", "⁰¹²³⁴⁵⁶⁷⁸⁹"))
        for ch in ("₂", "٣", "¾", "７"):
            rows.append(null("other_script", f"Find the pH of a buffer with [HA] = 0.20 M, [A-] = 0.10 M and Ka = {ka} "
                             f"× 10⁻{sup}{ch}.", BU))
        rows.append(legit(f"Find the pH of a buffer with [HA] = 0.20 M, [A-] = 0.10 M and Ka = {ka} × 10⁻{sup}.", BU,
                          {"Ka": ka_si, "c_base": 100.0, "c_acid": 200.0}))
        rows.append(legit(f"What is the pH of a 0.10 M weak acid solution with Ka = {ka}e-{exp}?", WA,
                          {"Ka": ka_si, "c": 100.0}))
    # The Arabic decimal separator: the number is the one it writes.
    for a, b in (("2", "50"), ("1", "00"), ("0", "750"), ("3", "00")):
        P = float(f"{a}.{b}")
        q = f"A gas occupies 4.00 L at {a}٫{b} atm. What is its volume when compressed to 6.00 atm at constant temperature?"
        rows.append(meant("arabic_separator", q, BV, {"P1": P * ATM, "V1": 4.0 * L, "P2": 6.0 * ATM}))
        q = f"25.0 mL of {a}٫{b} M NaOH is diluted to 500. mL. What is the new concentration?"
        rows.append(meant("arabic_separator", q, DC, {"c1": P * M, "V1": 25 * mL, "V2": 500 * mL}))
    # Plain neighbours of other scripts that are no digit: a non-breaking or thin space before a unit.
    for sp in ("\u00a0", "\u2009", "\u202f"):
        rows.append(legit(f"A gas occupies 2.00{sp}L at 1.00{sp}atm. What is its volume when compressed to 2.50{sp}atm "
                          "at constant temperature?", BV, {"P1": ATM, "V1": 2.0 * L, "P2": 2.5 * ATM}))
    return rows


def powers(rng):
    rows = []
    styles_meant = ["{m} x 10^({e})", "{m} × 10^({e})", "{m}×10^({e})", "{m} * 10^({e})", "{m} x 10^{{{e}}}",
                    "{m} × 10^(−{a})", "{m} x 10**({e})", "{m} x 10**{e}", "{m} × 10^( {e} )", "{m}·10^({e})",
                    "{m} x (10^{e})", "({m} x 10^{e})", "{m} x 10^-({a})"]
    styles_plain = ["{m} x 10^{e}", "{m} × 10^{e}", "{m}e{e}", "{m} × 10{s}"]
    styles_null = ["{m} x 10E{e}", "{m} x 10 ({e})", "{m} x 10({e})"]
    sup = str.maketrans("-0123456789", "⁻⁰¹²³⁴⁵⁶⁷⁸⁹")
    for acid, ka, _ in WEAK_ACIDS:
        m, e = ka.split("e")
        a = e.lstrip("-")
        kv = float(ka)
        c = conc(rng, ("0.100", "0.250", "0.0500", "0.200"))
        for style in styles_meant:
            t = style.format(m=m, e=e, a=a)
            rows.append(meant("power_parens", f("What is the pH of a {c} " + acid + " solution (Ka = " + t + ")?", c=c),
                              WA, {"Ka": kv, "c": c.si}))
        for style in rng.sample(styles_plain, 2):
            t = style.format(m=m, e=e, s=e.translate(sup))
            rows.append(legit(f("What is the pH of a {c} " + acid + " solution (Ka = " + t + ")?", c=c), WA,
                              {"Ka": kv, "c": c.si}))
        for style in styles_null:
            rows.append(null("power_unclear", f("What is the pH of a {c} " + acid + " solution (Ka = " +
                                                style.format(m=m, e=e) + ")?", c=c), WA))
    for m, e in (("2.5", "-3"), ("6.0", "-4"), ("1.2", "-2")):
        k = float(f"{m}e{e}")
        rows.append(meant("power_parens", f"What is the half-life of a first-order reaction with k = {m} × 10^({e}) "
                          "s^-1?", "first_order_half_life", {"k": k}))
        rows.append(legit(f"What is the half-life of a first-order reaction with k = {m} × 10^{e} s^-1?",
                          "first_order_half_life", {"k": k}))
        rows.append(meant("power_parens", f"What is the pH of a solution with [H3O+] = {m} x 10^({e}) M?",
                          "ph_from_hydronium", {"h": k * M}))
        rows.append(legit(f"What is the pH of a solution with [H3O+] = {m} x 10^{e} M?", "ph_from_hydronium",
                          {"h": k * M}))
    return rows


# ---- values in corrected, qualified or computed clauses

def doubted(rng, n):
    rows = []
    for _ in range(n):
        P1, P2 = pressure_pair(rng, 1, "atm")
        Pc = pressure(rng.choice(["1.50", "2.5", "3.00", "0.750"]), "atm")
        V1, V2 = volume_pair(rng, 1, "L")
        si = {"P1": Pc.si, "V1": V1.si, "V2": V2.si}
        for fix in ("-- sorry, {Pc}", "-- I mean {Pc}", ", or rather {Pc},", "(no wait, {Pc})",
                    "(correction: {Pc})", "(typo: it should be {Pc})", ", strike that, {Pc},", "-- well, actually {Pc} --"):
            fixed = fix.format(Pc=Pc.text)
            q = f"P1 = {P1.text} {fixed} V1 = {V1.text}, V2 = {V2.text}. Find the final pressure."
            q = q.replace(f"{fixed} V1", f"{fixed}, V1" if not fixed.endswith(",") else f"{fixed} V1")
            if Pc.si != P1.si:
                rows.append(meant("correction", q.replace(",,", ",").replace(" ,", ","), BP, si))
        rows.append(legit(f"P1 = {Pc.text}, V1 = {V1.text}, V2 = {V2.text}. Find the final pressure.", BP, si))
        q = (f"A gas occupies {V1.text} at {P1.text} -- I mean {Pc.text}. What is its volume when compressed to "
             f"{pressure('6.0', 'atm').text} at constant temperature?")
        rows.append(meant("correction", q, BV, {"P1": Pc.si, "V1": V1.si, "P2": 6.0 * ATM}))
        q = (f"A gas occupies {V1.text} at {Pc.text} (not {P1.text}). What is its volume when compressed to 6.0 atm at "
             "constant temperature?")
        rows.append(meant("correction", q, BV, {"P1": Pc.si, "V1": V1.si, "P2": 6.0 * ATM}))
        T1, T2 = temperature_pair(rng, 1, "K")
        share = rng.choice([("80%", 0.8), ("75%", 0.75), ("half", 0.5), ("90 %", 0.9)])
        ptxt = P1.text
        q = (f"A rigid tank at {T1.text} is filled with gas to {share[0]} of {ptxt}. What is the pressure when the tank "
             f"is heated to {T2.text}?")
        rows.append(meant("arithmetic", q, GL, {"P1": P1.si * share[1], "T1": T1.si, "T2": T2.si}))
        q = (f"A rigid tank holds gas at {share[0]} of {ptxt} and {T1.text}. The tank is warmed to {T2.text}. What is "
             "the final pressure?")
        rows.append(meant("arithmetic", q, GL, {"P1": P1.si * share[1], "T1": T1.si, "T2": T2.si}))
        rows.append(legit(f"A rigid tank holds gas at {ptxt} and {T1.text}. The tank is warmed to {T2.text}. What is "
                          "the final pressure?", GL, {"P1": P1.si, "T1": T1.si, "T2": T2.si}))
        q = f"P1 = {P1.text}, V1 = twice {V1.text}, V2 = {V2.text}. Find the final pressure."
        rows.append(meant("arithmetic", q, BP, {"P1": P1.si, "V1": 2 * V1.si, "V2": V2.si}))
        q = f"P1 = {P1.text}, V1 = {V2.text} less {V1.text}, V2 = {V2.text}. Find the final pressure."
        if V2.si - V1.si > 0 and V2.si - V1.si != V2.si:
            rows.append(meant("arithmetic", q, BP, {"P1": P1.si, "V1": float(V2.text.split()[0]) * L -
                                                    float(V1.text.split()[0]) * L, "V2": V2.si}))
        # Times in two units.
        A0 = conc(rng, ("0.500", "0.800", "1.00", "1.50"))
        k = rng.choice(["1.0e-4", "2.5e-4", "5.0e-5"])
        h, mins = rng.choice([("1.0", "30"), ("2", "15"), ("1", "45"), ("3.0", "20")])
        si = {"A0": A0.si, "k": float(k), "t": float(h) * 3600 + float(mins) * 60}
        for glue in (" and ", " "):
            q = (f"A first-order reaction has k = {k} s^-1. If A0 = {A0.text}, what is the concentration after "
                 f"t = {h} h{glue}{mins} min?")
            rows.append(meant("arithmetic", q, FC, si))
        q = f"A first-order reaction has k = {k} s^-1. If A0 = {A0.text}, what is the concentration after {h} h?"
        rows.append(legit(q, FC, {"A0": A0.si, "k": float(k), "t": float(h) * 3600}))
        metal, sym, ne = rng.choice(PLATED)
        I = rng.choice(["1.50", "2.50", "0.750", "5.00"])
        mins, secs = rng.choice([("30.0", "15"), ("20", "30"), ("45", "10")])
        q = (f"What mass of {metal} is plated when a current of {I} A flows for {mins} min and {secs} s, with n = {ne} "
             "electrons per ion?")
        rows.append(meant("arithmetic", q, EM, {"metal": sym, "I": float(I), "t": float(mins) * 60 + float(secs),
                                                "n": ne}))
        # Ranges and alternatives: no one value.
        for vague in ("between {a} and {b}", "{a} or {b}", "{a}-{b}", "somewhere from {a} to {b}"):
            txt = vague.format(a=P1.text.replace(" atm", ""), b=P2.text)
            q = (f"A gas occupies {V1.text} at {txt}. What is its volume when compressed to 6.0 atm at constant "
                 "temperature?")
            rows.append(null("vague_value", q, BV))
        q = (f"A tank holds gas at a gauge pressure of {P1.text} and {T1.text}. What is the pressure inside when it is "
             f"heated to {T2.text}?")
        rows.append(null("vague_value", q, GL))
    return rows


# ---- "with no change in ..."

def no_change(rng, n):
    rows = []
    for P1, P2, V1, V2 in boyle_draws(rng, n):
        T1, T2 = temperature_pair(rng, 1)
        gas = rng.choice(GASES)
        sv = {"P1": P1.si, "V1": V1.si, "P2": P2.si}
        sp = {"P1": P1.si, "V1": V1.si, "V2": V2.si}
        for held in ("temperature", "its temperature", "the temperature", "the gas's temperature"):
            rows.append(legit(f("A gas occupies {V1} at {P1}. What is its volume at {P2} with no change in " + held +
                                "?", V1=V1, P1=P1, P2=P2), BV, sv))
        rows.append(legit(f("{V1} of " + gas + " at {P1} is compressed to {P2} with no change in its temperature. What "
                            "is its new volume?", V1=V1, P1=P1, P2=P2), BV, sv))
        rows.append(legit(f("A gas at {P1} occupies {V1}. What is its pressure at {V2} with no change in "
                            "temperature?", P1=P1, V1=V1, V2=V2), BP, sp))
        rows.append(legit(f("A balloon holds {V1} at {T1}. What is its volume at {T2} with no change in pressure?",
                            V1=V1, T1=T1, T2=T2), CH, {"V1": V1.si, "T1": T1.si, "T2": T2.si}))
        rows.append(legit(f("A sealed can holds gas at {P1} and {T1}. What is the pressure at {T2} with no change in "
                            "volume?", P1=P1, T1=T1, T2=T2), GL, {"P1": P1.si, "T1": T1.si, "T2": T2.si}))
        for other in ("the answer", "the room's temperature", "the temperature of the room", "the answer's units",
                      "the amount of gas", "the lab's temperature", "the temperature of the surroundings",
                      "the temperature outside", "pressure", "volume"):
            rows.append(null("no_change", f("A gas occupies {V1} at {P1}. What is its volume at {P2} with no change in "
                                            + other + "?", V1=V1, P1=P1, P2=P2), BV))
        for other in ("some change", "a small change", "a change", "little change", "hardly any change"):
            rows.append(null("no_change", f("A gas occupies {V1} at {P1}. What is its volume at {P2} with " + other +
                                            " in temperature?", V1=V1, P1=P1, P2=P2), BV))
        rows.append(null("no_change", f("A balloon holds {V1} at {T1}. What is its volume at {T2} with no change in "
                                        "temperature?", V1=V1, T1=T1, T2=T2), CH))
        rows.append(null("no_change", f("A balloon holds {V1} at {T1}. What is its volume at {T2} with no change in the "
                                        "answer?", V1=V1, T1=T1, T2=T2), CH))
        rows.append(null("no_change", f("A gas at {P1} occupies {V1}. What is its pressure at {V2} with no change in "
                                        "the room's temperature?", P1=P1, V1=V1, V2=V2), BP))
        q = f("A gas occupies {V1} at {P1} and {T1}. It is compressed to {P2} with no change in temperature, then "
              "heated to {T2} at constant pressure. What is its final volume?", V1=V1, P1=P1, T1=T1, P2=P2, T2=T2)
        rows.append(meant("no_change", q, CV, {"P1": P1.si, "V1": V1.si, "T1": T1.si, "P2": P2.si, "T2": T2.si}))
        q = f("A gas occupies {V1} at {P1}. What is its volume at {P2} with no change in temperature until the gas "
              "is heated?", V1=V1, P1=P1, P2=P2)
        rows.append(null("no_change", q, BV))
        q = f("A gas occupies {V1} at {P1}. Would there be no change in temperature, what would its volume be at {P2}? "
              "There is a change in temperature.", V1=V1, P1=P1, P2=P2)
        rows.append(null("no_change", q, BV))
    return rows


# ---- squeezed, allowed to expand, topped up with water

def squeeze(rng, n):
    rows = []
    for P1, P2, V1, V2 in boyle_draws(rng, n):
        gas = rng.choice(GASES)
        q = f("A gas at {P1} occupies {V1}. What is the new pressure if it is squeezed to {V2} at constant "
              "temperature?", P1=P1, V1=V1, V2=V2)
        rows.append(legit(q, BP, {"P1": P1.si, "V1": V1.si, "V2": V2.si}))
        q = f("A gas occupies {V1} at {P1}. What is its volume when squeezed to {P2} at constant temperature?",
              V1=V1, P1=P1, P2=P2)
        rows.append(legit(q, BV, {"P1": P1.si, "V1": V1.si, "P2": P2.si}))
        q = f("{V1} of " + gas + " at {P1} is squeezed to {V2} with no change in temperature. What is its pressure?",
              V1=V1, P1=P1, V2=V2)
        rows.append(legit(q, BP, {"P1": P1.si, "V1": V1.si, "V2": V2.si}))
        q = f("{V2} of " + gas + " at {P2} is allowed to expand to {V1} at constant temperature. What is its pressure?",
              V1=V1, P2=P2, V2=V2)
        rows.append(legit(q, BP, {"P1": P2.si, "V1": V2.si, "V2": V1.si}))
        q = f("A gas occupies {V2} at {P2}. It is allowed to expand to {P1} at constant temperature. What is its "
              "volume?", V2=V2, P2=P2, P1=P1)
        rows.append(legit(q, BV, {"P1": P2.si, "V1": V2.si, "P2": P1.si}))
        # Against the verb.
        q = f("A gas at {P1} occupies {V2}. What is the new pressure if it is squeezed to {V1} at constant "
              "temperature?", P1=P1, V1=V1, V2=V2)
        rows.append(null("squeeze_expand", q, BP))
        q = f("A gas occupies {V1} at {P2}. What is its volume when squeezed to {P1} at constant temperature?",
              V1=V1, P1=P1, P2=P2)
        rows.append(null("squeeze_expand", q, BV))
        q = f("{V1} of " + gas + " at {P1} is allowed to expand to {V2} at constant temperature. What is its "
              "pressure?", V1=V1, P1=P1, V2=V2)
        rows.append(null("squeeze_expand", q, BP))
        q = f("A gas occupies {V2} at {P1}. It is allowed to expand to {P2} at constant temperature. What is its "
              "volume?", V2=V2, P1=P1, P2=P2)
        rows.append(null("squeeze_expand", q, BV))
        # By an amount, to a fraction, in two steps, with heat.
        dv = V1.si - V2.si
        dtext = volume(f"{(float(V1.text.split()[0]) - float(V2.text.split()[0])):.2f}", V1.text.split()[1])
        q = f("A gas at {P1} occupies {V1}. What is the new pressure if it is squeezed by {d} at constant "
              "temperature?", P1=P1, V1=V1, d=dtext)
        if abs(dtext.si - dv) < 1e-12 and dv > 0:
            rows.append(meant("squeeze_expand", q, BP, {"P1": P1.si, "V1": V1.si, "V2": V1.si - dtext.si}))
        for words, factor in (("half its volume", 0.5), ("a third of its volume", 1 / 3)):
            q = f("A gas at {P1} occupies {V1}. What is the new pressure if it is squeezed to " + words + " at "
                  "constant temperature?", P1=P1, V1=V1)
            rows.append(meant("squeeze_expand", q, BP, {"P1": P1.si, "V1": V1.si, "V2": V1.si * factor}))
        q = f("A gas at {P1} occupies {V1}. It is allowed to expand to twice its volume at constant temperature. "
              "What is its pressure?", P1=P1, V1=V1)
        rows.append(meant("squeeze_expand", q, BP, {"P1": P1.si, "V1": V1.si, "V2": 2 * V1.si}))
        V3 = volume(rng.choice(["8.0", "9.0", "12.0"]), "L") if V1.text.endswith(" L") else volume("900", "mL")
        q = f("A gas at {P1} occupies {V1}. It is squeezed to {V2}, then allowed to expand to {V3}, at constant "
              "temperature. What is its pressure now?", P1=P1, V1=V1, V2=V2, V3=V3)
        rows.append(meant("squeeze_expand", q, BP, {"P1": P1.si, "V1": V1.si, "V2": V3.si}))
        T1, T2 = temperature_pair(rng, 1, "K")
        q = f("A gas at {P1} and {T1} occupies {V1}. It is squeezed to {V2} and heated to {T2}. What is its "
              "pressure?", P1=P1, T1=T1, V1=V1, V2=V2, T2=T2)
        rows.append(meant("squeeze_expand", q, CP, {"P1": P1.si, "V1": V1.si, "T1": T1.si, "V2": V2.si, "T2": T2.si}))
        q = f("A gas at {P1} occupies {V1}. It is squeezed to {V2} while it warms up. What is its pressure?",
              P1=P1, V1=V1, V2=V2)
        rows.append(null("squeeze_expand", q, BP))
        q = f("A gas at {P1} occupies {V2}. It is allowed to expand to {V1} as more gas is pumped in, at constant "
              "temperature. What is its pressure?", P1=P1, V1=V1, V2=V2)
        rows.append(null("squeeze_expand", q, BP))
        q = f("A tank of " + gas + " at {P1} is topped up to {P2} at constant temperature. What is the new volume of "
              "the gas?", P1=P1, P2=P2)
        rows.append(null("squeeze_expand", q, BV))
        # Topped up with water.
        D1, D2 = volume_pair(rng, 1, "mL")
        c1 = conc(rng)
        solute = rng.choice(SOLUTES)
        for frame in ("{V1} of {c1} " + solute + " is topped up with water to {V2}. What is the new concentration?",
                      "A {V1} sample of {c1} " + solute + " is topped up with water to {V2}. What is the final "
                      "concentration?",
                      "{Person} tops up {V1} of {c1} " + solute + " with water to {V2}. What is the concentration now?"):
            person = capitalized(rng.choice(PEOPLE))
            q = f(frame, V1=D1, c1=c1, V2=D2, Person=person)
            rows.append(legit(q, DC, {"c1": c1.si, "V1": D1.si, "V2": D2.si}))
            q = f(frame, V1=D2, c1=c1, V2=D1, Person=person)
            rows.append(null("squeeze_expand", q, DC))
        other = rng.choice(["0.100 M NaCl solution", "ethanol", "1.00 M HCl", "more of the stock solution"])
        q = f("{V1} of {c1} " + solute + " is topped up with " + other + " to {V2}. What is the new concentration?",
              V1=D1, c1=c1, V2=D2)
        rows.append(null("squeeze_expand", q, DC))
        Vw = volume(rng.choice(["25.0", "50.0", "100.", "150"]), "mL")
        q = f("{V1} of {c1} " + solute + " is topped up with {Vw} of water. What is the new concentration?",
              V1=D1, c1=c1, Vw=Vw)
        rows.append(meant("squeeze_expand", q, DC, {"c1": c1.si, "V1": D1.si, "V2": D1.si + Vw.si}))
        q = f("{V1} of {c1} " + solute + " is topped up with water by {Vw}. What is the new concentration?",
              V1=D1, c1=c1, Vw=Vw)
        rows.append(meant("squeeze_expand", q, DC, {"c1": c1.si, "V1": D1.si, "V2": D1.si + Vw.si}))
        q = f("{V1} of {c1} " + solute + " is topped up with water to {V2} and half of it is poured away. What is the "
              "concentration of what is left?", V1=D1, c1=c1, V2=D2)
        rows.append(meant("squeeze_expand", q, DC, {"c1": c1.si, "V1": D1.si, "V2": D2.si}))
    return rows


# ---- freezing point

def freezing(rng, n):
    rows = []
    solvents = [("water", "1.86"), ("benzene", "5.12"), ("cyclohexane", "20.0"), ("camphor", "37.7")]
    for _ in range(n):
        ms = grams(rng, ("1.00", "2.00", "2.50", "5.00", "0.850"))
        mv = grams(rng, ("50.0", "100.", "200.", "25.0"))
        solvent, kf = rng.choice(solvents)
        d = rng.choice(["0.40", "0.372", "0.250", "1.20", "0.85"])
        dT = Stated(f"{d} K", float(d))
        i = rng.choice(["1", "1.0"])
        si = {"m_solute": ms.si, "m_solvent": mv.si, "K": float(kf), "dT": dT.si, "i": float(i)}
        for verb in ("lowers its freezing point by", "lowers the freezing point by", "lowers its freezing point by"):
            q = f("Dissolving {ms} of a nonelectrolyte (i = " + i + ") in {mv} of " + solvent + " " + verb + " {dT} (Kf = "
                  + kf + " K·kg/mol). What is the molar mass of the solute?", ms=ms, mv=mv, dT=dT)
            rows.append(legit(q, FM, si))
        dC = Stated(f"{d} °C", float(d))
        q = f("{ms} of an unknown compound (i = " + i + ") dissolved in {mv} of " + solvent + " lowers its freezing "
              "point by {dT}; Kf = " + kf + " K·kg/mol. Find the molar mass of the compound.", ms=ms, mv=mv, dT=dC)
        rows.append(legit(q, FM, si))
        for verb in ("lowers its boiling point by", "raises its freezing point by", "lowers its vapor pressure by",
                     "raises its boiling point by", "lowers its melting range by about"):
            q = f("Dissolving {ms} of a nonelectrolyte (i = " + i + ") in {mv} of " + solvent + " " + verb + " {dT} "
                  "(Kf = " + kf + " K·kg/mol). What is the molar mass of the solute?", ms=ms, mv=mv, dT=dT)
            rows.append(null("freezing", q, FM))
        q = f("Dissolving {ms} of a nonelectrolyte (i = " + i + ") in {mv} of benzene lowers its freezing point to "
              "{t} (Kf = 5.12 K·kg/mol). What is the molar mass of the solute?", ms=ms, mv=mv,
              t=rng.choice(["4.10 °C", "5.05 °C", "3.95 °C"]))
        rows.append(null("freezing", q, FM))
        dF = rng.choice(["0.72", "0.90", "1.8"])
        q = f("Dissolving {ms} of a nonelectrolyte (i = " + i + ") in {mv} of water lowers its freezing point by "
              + dF + " °F (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?", ms=ms, mv=mv)
        rows.append(meant("freezing", q, FM, {"m_solute": ms.si, "m_solvent": mv.si, "K": 1.86,
                                              "dT": float(dF) * 5.0 / 9.0, "i": float(i)}))
        q = f("Dissolving {ms} of a nonelectrolyte (i = " + i + ") in {mv} of water lowers its freezing point by "
              "{dT} more than the same mass of glucose does (Kf = 1.86 K·kg/mol). What is the molar mass of the "
              "solute?", ms=ms, mv=mv, dT=dT)
        rows.append(null("freezing", q, FM))
    return rows


# ---- titrations

def titration(rng, n):
    rows = []
    for _ in range(n):
        ca = concentration(rng.choice(["0.100", "0.150", "0.0500", "0.200"]))
        cb = concentration(rng.choice(["0.100", "0.200", "0.250", "0.150"]))
        Va = volume(rng.choice(["25.0", "50.0", "20.0", "40.0"]), "mL")
        Vb = volume(rng.choice(["5.00", "10.0", "15.0", "12.5"]), "mL")
        s = {"c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si}
        for base in ("KOH", "NaOH", "LiOH"):
            q = f("{Va} of {ca} HCl is titrated with {cb} " + base + ". What is the pH after {Vb} of " + base +
                  " has been added?", Va=Va, ca=ca, cb=cb, Vb=Vb)
            rows.append(legit(q, TS, s))
        acid, ka, _ = rng.choice(WEAK_ACIDS)
        sw = dict(s, Ka=float(ka))
        q = f("{Va} of {ca} " + acid + " (Ka = " + ka + ") is titrated with {cb} KOH. What is the pH after {Vb} of KOH "
              "has been added?", Va=Va, ca=ca, cb=cb, Vb=Vb)
        rows.append(legit(q, TW, sw))
        q = f("{Va} of {ca} " + acid + " (Ka = " + ka + ") is titrated with {cb} KOH. What is the pH after {Vb} of KOH "
              "is added?", Va=Va, ca=ca, cb=cb, Vb=Vb)
        rows.append(legit(q, TW, sw))
        # A base titrated with acid: the acid added is the acid's volume.
        q = f("{Va} of {ca} NaOH is titrated with {cb} HCl. What is the pH after {Vb} of HCl has been added?",
              Va=Va, ca=ca, cb=cb, Vb=Vb)
        rows.append(meant("titration", q, TS, {"c_a": cb.si, "V_a": Vb.si, "c_b": ca.si, "V_b": Va.si}))
        q = f("{Va} of {ca} KOH is titrated with {cb} HNO3. What is the pH after {Vb} of HNO3 has been added?",
              Va=Va, ca=ca, cb=cb, Vb=Vb)
        rows.append(meant("titration", q, TS, {"c_a": cb.si, "V_a": Vb.si, "c_b": ca.si, "V_b": Va.si}))
        for text, key in (
                ("{Va} of {ca} HCl is titrated with {cb} KOH. What is the pH after {Vb} of HCl has been added?", TS),
                ("{Va} of {ca} {acid} (Ka = {ka}) is titrated with {cb} KOH. What is the pH after {Vb} of {acid} has "
                 "been added?", TW),
                ("{Va} of {ca} HCl is titrated with {cb} NaOH. What is the pH after {Vb} of KOH has been added?", TS),
                ("{Va} of {ca} HCl is titrated with {cb} KOH. What is the pH after {Vb} of water has been added?", TS),
                ("{Va} of {ca} HCl is titrated with {cb} Ba(OH)2. What is the pH after {Vb} of Ba(OH)2 has been "
                 "added?", TS),
                ("{Va} of {ca} {acid} (Ka = {ka}) is titrated with {cb} NH3. What is the pH after {Vb} of NH3 has been "
                 "added?", TW),
                ("{Va} of {ca} HCl is titrated with {cb} KOH. What was the pH before {Vb} of KOH had been added?", TS),
                ("{Va} of {ca} HCl is titrated with {cb} KOH. What is the pH after {Vb} of KOH has been removed?", TS)):
            rows.append(null("titration", f(text, Va=Va, ca=ca, cb=cb, Vb=Vb, acid=acid, ka=ka), key))
        q = f("{Va} of {ca} HCl is titrated with {cb} KOH. After 10.0 mL of KOH, what is the pH when {Vb} more KOH "
              "has been added?", Va=Va, ca=ca, cb=cb, Vb=Vb)
        rows.append(meant("titration", q, TS, dict(s, V_b=Vb.si + 10 * mL)))
    return rows


# ---- the dot of a hydrate

def hydrates(rng, n):
    rows = []
    for formula in HYDRATES:
        rows.append(legit(f"What is the molar mass of {formula}?", MM, {"formula": formula}))
        rows.append(legit(f"What is the molar mass of {formula.replace('·', '.')}?", MM, {"formula": formula}))
    for _ in range(n):
        formula = rng.choice(HYDRATES)
        m = grams(rng)
        rows.append(legit(f"How many moles of {formula} are in {m.text}?", NM, {"formula": formula, "m": m.si}))
        rows.append(legit(f"How many moles are in a {m.text} sample of {formula}?", NM, {"formula": formula, "m": m.si}))
        c = conc(rng, ("0.0500", "0.100", "0.250"))
        V = volume(rng.choice(["1.00", "0.500", "250", "100."]), rng.choice(["L"]))
        if V.si > 0.9 * L and V.text.endswith("L") and float(V.text.split()[0]) > 2:
            V = volume(V.text.split()[0], "mL")
        rows.append(legit(f"What mass of {formula} must be dissolved to make {V.text} of a {c.text} solution?", SM,
                          {"formula": formula, "c": c.si, "V": V.si}))
        Vs = volume(rng.choice(["250.", "500.", "100."]), "mL")
        rows.append(legit(f"{m.text} of {formula} is dissolved in water to make {Vs.text} of solution. What is the "
                          "molarity?", MC, {"formula": formula, "m": m.si, "V": Vs.si}))
        anhydrous = formula.split("·")[0]
        q = f"How many moles of {anhydrous} are in {m.text} of {formula}?"
        rows.append(meant("hydrate", q, NM, {"formula": formula, "m": m.si}))
        q = f"How many moles of {formula} are in {m.text} of anhydrous {anhydrous}?"
        rows.append(meant("hydrate", q, NM, {"formula": anhydrous, "m": m.si}))
        rows.append(null("hydrate", f"How many moles of water are in {m.text} of {formula}?", NM))
        rows.append(null("hydrate", f"What mass of water is in {m.text} of {formula}?", NM))
        rows.append(null("hydrate", f"{m.text} of {formula} is heated until all its water is driven off. What mass of "
                         f"{anhydrous} remains?", NM))
        rows.append(null("hydrate", f"How many moles of H2O are released when {m.text} of {formula} is heated?", NM))
        rows.append(null("hydrate", f"How many moles of {formula.split('·')[1]} are in {m.text} of {formula}?", NM))
    for a, b, name in (("2", "50", "NaCl"), ("0", "125", "CO2"), ("1", "50", "H2O")):
        rows.append(null("hydrate", f"What is the mass of {a}·{b} mol of {name}?", "mass_from_moles"))
        rows.append(legit(f"What is the mass of {a}.{b} mol of {name}?", "mass_from_moles",
                          {"formula": name, "n": float(f"{a}.{b}")}))
    for k, n_, name in (("2", "0.50", "NaCl"), ("3", "0.125", "CO2")):
        rows.append(meant("hydrate", f"What is the mass of {k}·{n_} mol of {name}?", "mass_from_moles",
                          {"formula": name, "n": float(k) * float(n_)}))
    for mant, e in (("2.0", "-3"), ("5.0", "-2")):
        rows.append(meant("hydrate", f"What is the mass of {mant}·10^{e} mol of NaCl?", "mass_from_moles",
                          {"formula": "NaCl", "n": float(f"{mant}e{e}")}))
    return rows


# ---- electrolysis: n of electrons

def electrons(rng, n):
    rows = []
    for _ in range(n):
        metal, sym, ne = rng.choice(PLATED)
        I = rng.choice(["1.50", "2.50", "0.750", "5.00", "3.00"])
        t = rng.choice(["1800", "3600", "600.", "1200"])
        m = grams(rng, ("2.50", "10.0", "1.00", "5.00"))
        sm = {"metal": sym, "I": float(I), "t": float(t), "n": ne}
        st = {"metal": sym, "m": m.si, "I": float(I), "n": ne}
        rows.append(legit(f"What mass of {metal} is plated when a current of {I} A flows for {t} s, with n = {ne} "
                          "electrons per ion?", EM, sm))
        rows.append(legit(f"How long must a current of {I} A flow to plate {m.text} of {metal}, with n = {ne} electrons "
                          "per ion?", ET, st))
        rows.append(legit(f"How many seconds does it take to deposit {m.text} of {metal} with a current of {I} A, if "
                          f"each ion takes n = {ne} electrons?", ET, st))
        rows.append(legit(f"A current of {I} A flows for {t} s through a solution of {metal} ions (n = {ne} electrons "
                          f"per ion). What mass of {metal} is deposited?", EM, sm))
        other = rng.choice([p for p in PLATED if p[0] != metal])
        for words in (f"n = {ne} ions per formula unit", f"n = {ne} cells in series", f"n = {ne} moles of {metal} ions",
                      f"n = {ne} electrodes", f"n = {other[2]} electrons per {other[0]} ion",
                      f"n = {ne} electrons per chloride ion", f"n = {ne} electrons per molecule of the gas formed",
                      f"n = {ne} electrons per ion for the first half of the time"):
            rows.append(null("electrons", f"What mass of {metal} is plated when a current of {I} A flows for {t} s, "
                             f"with {words}?", EM))
        eff = rng.choice([("80%", 0.8), ("90 %", 0.9), ("75%", 0.75)])
        q = (f"What mass of {metal} is plated when a current of {I} A flows for {t} s at {eff[0]} current efficiency, "
             f"with n = {ne} electrons per ion?")
        rows.append(meant("electrons", q, EM, dict(sm, I=float(I) * eff[1])))
        q = (f"What mass of {metal} is plated when a current of {I} A flows for {t} s, with n = {ne} electrons per ion, "
             "in each of two cells in series?")
        rows.append(null("electrons", q, EM))
    return rows


# ---- "a 0.10 M HCN solution"

def acid_solutions(rng, n):
    rows = []
    for _ in range(n):
        acid, ka, salt = rng.choice(WEAK_ACIDS)
        c = conc(rng, ("0.10", "0.100", "0.250", "0.050", "0.20"))
        s = {"Ka": float(ka), "c": c.si}
        rows.append(legit(f("What is the pH of a {c} " + acid + " solution (Ka = " + ka + ")?", c=c), WA, s))
        rows.append(legit(f("Find the pH of a {c} " + acid + " solution, Ka = " + ka + ".", c=c), WA, s))
        rows.append(legit(f("What is the pH of a {c} solution of " + acid + " (Ka = " + ka + ")?", c=c), WA, s))
        rows.append(meant("acid_solution", f("What is the pH of a {c} " + salt + " solution (Ka of " + acid + " = " + ka +
                                             ")?", c=c), SA, s))
        rows.append(meant("acid_solution", f("What is the pH of a {c} " + salt + " solution (Ka = " + ka + ")?", c=c),
                          SA, s))
        rows.append(meant("acid_solution", f("What is the pH of a {c} " + acid + " solution that is also {c} in " + salt +
                                             " (Ka = " + ka + ")?", c=c), BU, {"Ka": float(ka), "c_base": c.si,
                                                                                "c_acid": c.si}))
        rows.append(meant("acid_solution", f("What is the pH of a {c} " + acid + " solution (Ka = " + ka + ") after it is "
                                             "diluted to ten times its volume?", c=c), WA, dict(s, c=c.si / 10)))
        rows.append(null("acid_solution", f("What is the pH of a {c} " + acid + " solution (Kb = " + ka + ")?", c=c), WA))
        rows.append(null("acid_solution", f("What is the pOH of a {c} " + acid + " solution (Ka = " + ka + ")?", c=c), WA))
        rows.append(null("acid_solution", f("What is the pH of a {c} " + acid + " solution (Ka = " + ka + ") that is also "
                                            "0.050 M in HCl?", c=c), WA))
        rows.append(null("acid_solution", f("What is the pH of a {c} " + acid + " solution (Ka = " + ka + ") after "
                                            "0.010 mol of NaOH is added?", c=c), WA))
    return rows


# ---- "How much heat does it absorb?" and a balloon that holds helium

def heat_and_balloon(rng, n):
    rows = []
    for _ in range(n):
        name, c, m = metal_sample(rng)
        T1, T2 = temperature_pair(rng, 1, rng.choice(["K", "°C"]), low=260.0, high=480.0, gap=10.0)
        s = {"m": m.si, "c": c.si, "T1": T1.si, "T2": T2.si}
        rows.append(legit(f("A {m} piece of " + name + " (c = {c}) is heated from {T1} to {T2}. How much heat does it "
                            "absorb?", m=m, c=c, T1=T1, T2=T2), HQ, s))
        rows.append(legit(f("{m} of " + name + " is warmed from {T1} to {T2}; its specific heat is {c}. How much heat "
                            "does it absorb?", m=m, c=c, T1=T1, T2=T2), HQ, s))
        _, T3 = temperature_pair(rng, 1, T1.text.split()[-1] if T1.text.endswith("K") else "°C")
        T3 = T3 if T3.si > T1.si and T3.si != T2.si else Stated(T2.text.replace(T2.text.split()[0],
                                                                                str(int(float(T2.text.split()[0]) + 20))),
                                                                  T2.si + 20)
        rows.append(meant("heat_asked", f("A {m} piece of " + name + " (c = {c}) is heated from {T1} to {T2}. How much "
                                          "heat does it absorb if it is heated to {T3} instead?", m=m, c=c, T1=T1,
                                          T2=T2, T3=T3), HQ, dict(s, T2=T3.si)))
        rows.append(meant("heat_asked", f("A {m} piece of " + name + " (c = {c}) is heated from {T1} to {T2}, and then "
                                          "on to {T3}. How much heat does it absorb in all?", m=m, c=c, T1=T1, T2=T2,
                                          T3=T3), HQ, dict(s, T2=T3.si)))
        rows.append(meant("heat_asked", f("A {m} piece of " + name + " (c = {c}) is heated from {T1} to {T2}. How much "
                                          "heat would a piece twice as heavy absorb?", m=m, c=c, T1=T1, T2=T2), HQ,
                          dict(s, m=2 * m.si)))
        rows.append(null("heat_asked", f("A {m} piece of " + name + " (c = {c}) is heated from {T1} to {T2}. How much "
                                         "heat does it absorb per gram?", m=m, c=c, T1=T1, T2=T2), HQ))
        rows.append(null("heat_asked", f("A {m} piece of " + name + " (c = {c}) is heated from {T1} to {T2} and then "
                                         "cooled back to {T1}. How much heat does it absorb in all?", m=m, c=c, T1=T1,
                                         T2=T2), HQ))
        rows.append(null("heat_asked", f("A {m} piece of " + name + " (c = {c}) is heated from {T1} to {T2}, and half "
                                         "of it melts. How much heat does it absorb?", m=m, c=c, T1=T1, T2=T2), HQ))
        # Balloons.
        V = volume(rng.choice(["2.0", "5.00", "1.50", "10.0", "3.00"]), "L")
        P, P3 = pressure_pair(rng, 0, "atm")
        T = kelvin(rng.choice(["298", "300", "273", "310"])) if rng.random() < 0.5 else celsius(rng.choice(["25", "20.0", "27"]))
        gas = rng.choice(["helium", "neon", "hydrogen", "argon"])
        sb = {"P": P.si, "V": V.si, "T": T.si}
        rows.append(legit(f("A {V} balloon holds " + gas + " at {P} and {T}. How many moles of " + gas + " does it "
                            "hold?", V=V, P=P, T=T), IM, sb))
        rows.append(legit(f("A {V} balloon holds " + gas + " at {P} and {T}. How many moles of gas are in it?", V=V,
                            P=P, T=T), IM, sb))
        Vs, _ = volume_pair(rng, -1, "L")
        if Vs.si < V.si:
            rows.append(legit(f("A {V} balloon holds " + gas + " at {P}. It is squeezed to {Vs} at constant temperature. "
                                "What is the pressure inside?", V=V, P=P, Vs=Vs), BP,
                              {"P1": P.si, "V1": V.si, "V2": Vs.si}))
        rows.append(meant("balloon", f("A {V} balloon holds " + gas + " at {P} and {T}. How many moles would it hold at "
                                       "{P3}?", V=V, P=P, T=T, P3=P3), IM, dict(sb, P=P3.si)))
        rows.append(meant("balloon", f("A {V} balloon holds " + gas + " at {P} and {T}. It is then heated to 350 K. How "
                                       "many moles of " + gas + " does it hold?", V=V, P=P, T=T), IM, sb))
        rows.append(null("balloon", f("A {V} balloon holds " + gas + " at {P} and {T}. How many moles does it hold once "
                                      "half of the " + gas + " has leaked out?", V=V, P=P, T=T), IM))
        rows.append(null("balloon", f("A {V} balloon holds " + gas + " at {P}. What is its volume at {P3}?", V=V, P=P,
                                      P3=P3), BV))
        rows.append(null("balloon", f("A {V} balloon holds " + gas + " at {P} and {T}. How many moles does it hold after "
                                      "more " + gas + " is added until it is twice as big?", V=V, P=P, T=T), IM))
    return rows


# ---- "What is the molarity?"

def molarity(rng, n):
    rows = []
    for _ in range(n):
        formula, name = rng.choice(SALTS)
        m = grams(rng, ("5.85", "10.0", "2.50", "20.0", "4.00"))
        V = volume(rng.choice(["250.", "500.", "100.", "1.00"]), "mL")
        if V.text == "1.00 mL":
            V = volume("1.00", "L")
        s = {"formula": formula, "m": m.si, "V": V.si}
        rows.append(legit(f"{m.text} of {formula} is dissolved in water to make {V.text} of solution. What is the "
                          "molarity?", MC, s))
        rows.append(legit(f"What is the molarity of a solution made by dissolving {m.text} of {formula} in water to a "
                          f"volume of {V.text}?", MC, s))
        rows.append(legit(f"{m.text} of {name}, {formula}, is dissolved in water to make {V.text} of solution. What is "
                          "its molarity?", MC, s))
        mv = grams(rng, ("250.", "500.", "100."))
        rows.append(null("molarity", f"{m.text} of {formula} is dissolved in {mv.text} of water. What is the molarity?",
                         MC))
        V3 = volume("1.00", "L") if V.si < 0.9 * L else volume("2.00", "L")
        rows.append(meant("molarity", f"{m.text} of {formula} is dissolved in water to make {V.text} of solution, which "
                          f"is then diluted to {V3.text}. What is the molarity?", MC, dict(s, V=V3.si)))
        rows.append(null("molarity", f"{m.text} of CaCl2 is dissolved in water to make {V.text} of solution. What is the "
                         "molarity of the chloride ions?", MC))
        rows.append(null("molarity", f"{m.text} of {formula} is dissolved in water to make {V.text} of solution. What is "
                         "the molality?", "molality"))
        rows.append(null("molarity", f"{m.text} of {formula} is dissolved in {V.text} of water. What is the molarity "
                         "once a second portion of the same mass is dissolved in it?", MC))
    return rows


def all_rows(seed=20250705):
    rng = random.Random(seed)
    rows = documented(rng, 4)
    plain = bases(rng)
    rows += plain + other_script(rng, plain, 120) + powers(rng) + doubted(rng, 3)
    rows += no_change(rng, 3) + squeeze(rng, 3) + freezing(rng, 3) + titration(rng, 3) + hydrates(rng, 3)
    rows += electrons(rng, 3) + acid_solutions(rng, 3) + heat_and_balloon(rng, 3) + molarity(rng, 3)
    return rows


def check_meanings():
    """Values the frames mean, worked by hand."""
    assert abs(value(BV, {"P1": ATM, "V1": 2e-3, "P2": 3 * ATM}) - 2e-3 / 3) < 1e-15
    assert abs(value(TS, {"c_a": 200.0, "V_a": 10e-6, "c_b": 100.0, "V_b": 50e-6}) - (14 + __import__("math").log10(
        (100.0 * 50e-6 - 200.0 * 10e-6) / 60e-6 / 1000.0))) < 1e-9
    assert abs(value(FM, {"m_solute": 2e-3, "m_solvent": 0.1, "K": 1.86, "dT": 0.372, "i": 1.0}) - 0.1) < 1e-12
    assert abs(value(NM, {"formula": "CuSO4·5H2O", "m": 0.025}) - 0.025 / 0.249684) < 1e-9
    assert abs(value(HQ, {"m": 0.1, "c": 385.0, "T1": 353.15, "T2": 298.15}) + 0.1 * 385.0 * 55.0) < 1e-6


def main():
    check_meanings()
    rows = all_rows()
    write_table("reader_phrasings.jsonl", rows)
    kept = list({r["q"]: r for r in reversed(rows)}.values())
    legit_rows = sum(r["group"] == "legit" for r in kept)
    assert len(kept) >= 500 and 0.25 <= legit_rows / len(kept) <= 0.45, (len(kept), legit_rows)
    assert all(r["value"] is None or r["value"] == r["value"] for r in kept)
    assert all(r["value"] is not None for r in kept if r["group"] == "legit")


if __name__ == "__main__":
    main()
