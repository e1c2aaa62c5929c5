"""Writes routed_pages_evidence.jsonl: questions for trying whether the window opens, links and fills a
capability's page only on positive evidence, in the format of routed_pages.jsonl (gen_routed_pages.py
describes each field), for check_routed_pages.py --table routed_pages_evidence.

Written blind from what a page should do, in families:
  - generic weak acids and bases (HA, HX, HZ, HB, HQ, acid 1, BOH, B, BH+, a weak acid or base named by
    nothing else) in the commonest textbook wordings, every order of their parts, asked for pH, pOH,
    [H3O+] or percent ionization, and a stated [OH-];
  - salts of generic acids (NaA, NaX, KX, KA, NaZ, LiA, A-, "its sodium salt") with the acid's Ka, their
    buffers beside the acid, and ammonium salts with and without a constant;
  - a final volume, a dilution, an evaporation or a second addition after the setup a capability takes,
    in wordings of every kind, and the same words where they are the capability's own value;
  - numbers written in units other than the row's (g and kg, °F, °C and K, mL and L, torr, kPa, mmHg,
    bar, molality as "m") and the wordings whose notes must be true (a warming, a fall between levels);
  - a value of another thing (reaction, dye, cell, substance, solvent, gas, flask) beside or instead of
    the asked thing's, in many clause forms;
  - questions no capability answers, in every field, among them ones written with another field's words.
A value whose unit the base table does not write (°F, s^-1, L/(mol·cm), cm, °C/m, "m") is added to
SCALE and UNIT_KIND here; to_si also converts °F.

Usage: python3 gen_routed_pages_evidence.py (from this folder).
"""
import gen_routed_pages as base
from gen_reader_questions import reference
from gen_routed_pages import KW, N, S, Case

SCALE = dict(base.SCALE)
SCALE.update({"°F": 1.0, "s^-1": 1.0, "min^-1": 1.0 / 60.0, "L/(mol·cm)": 0.1, "M^-1 cm^-1": 0.1, "cm": 1e-2,
              "°C/m": 1.0, "m": 1.0, "kJ": 1000.0, "min": 60.0, "J/(g·K)": 1000.0})
UNIT_KIND = dict(base.UNIT_KIND)
UNIT_KIND.update({"°F": "temperature", "s^-1": "first_order_rate_constant", "min^-1": "first_order_rate_constant",
                  "L/(mol·cm)": "molar_absorptivity", "M^-1 cm^-1": "molar_absorptivity", "cm": "length",
                  "°C/m": "colligative_constant", "m": "molality", "kJ": "energy", "min": "time",
                  "J/(g·K)": "specific_heat"})


def to_si(text, unit):
    if unit == "°F":
        return (float(text) - 32.0) * 5.0 / 9.0 + 273.15
    return base.to_si(text, unit) if unit in base.SCALE else float(text) * SCALE[unit]


CASES = []


def add(q, key, output, given, group, outcome=N, page="own", fill=None, implied=None, value="computed",
        field=None):
    """One question; its value is CPython's for the inputs the question means (given, typed, implied)."""
    if value == "computed":
        inputs = dict(implied or {})
        inputs.update({r: to_si(t, u) for r, t, u in given if r != "-"})
        inputs.update({r: to_si(t, u) for r, (t, u) in (fill or {}).items()})
        value = reference(key, inputs)[output]
    CASES.append(Case(q, key, output, given, group, outcome, page, fill, implied, value, field))


def refused(q, field, group="trap:refused"):
    CASES.append(Case(q, None, None, [], group, page=None, value=None, field=field))


def ka_of(pk):
    return repr(10 ** -float(pk))


def worded(templates, species, per, key, output, const, group):
    """Each species (the names its templates write, "c" and its constant `const`) in `per` wordings,
    the next species' taking up where the last one's ended; a wording that writes mol/L gives c in it."""
    at = 0
    for fields in species:
        for _ in range(per):
            text = templates[at % len(templates)]
            at += 1
            asked = output(text) if callable(output) else output
            unit = "mol/L" if "mol/L" in text else "M"
            add(text.format(**fields), key, asked, [("c", fields["c"], unit), (const, fields[const], "")], group, S)


# ---- Generic weak acids: the commonest wordings, each order of their parts.
ACID_PH = [
    "What is the pH of a {c} M solution of a weak acid whose Ka is {Ka}?",
    "A weak acid has Ka = {Ka}. What is the pH of a {c} M solution of it?",
    "What is the pH of a {c} M solution of a monoprotic weak acid with Ka = {Ka}?",
    "Calculate the pH of a {c} M aqueous solution of {A} (Ka = {Ka}).",
    "The Ka of {A} is {Ka}. Calculate the pH of a {c} M {A} solution.",
    "Determine the pH of {c} M {A}. The Ka of {A} is {Ka}.",
    "A {c} M solution of a weak acid {A} is prepared. If Ka = {Ka}, what is the pH?",
    "What is the pH of a {c} M {A} solution? (Ka of {A} = {Ka})",
    "{A} (Ka = {Ka}) is dissolved in water to give a {c} M solution. What is the pH?",
    "Find the pH of a {c} M solution of {A}, given that its Ka is {Ka}.",
    "Given a {c} M solution of {A} with an acid dissociation constant of {Ka}, what is the pH?",
    "What is the pH of {c} mol/L {A}, for which Ka = {Ka}?",
    "A weak acid, {A}, has a Ka of {Ka}. What is the pH of a {c} M solution?",
    "When {A} is dissolved to make a {c} M solution, what is the pH? Ka for {A} is {Ka}.",
    "If the Ka of {A} is {Ka}, what is the pH of a {c} M solution of {A}?",
    "Ka({A}) = {Ka}; c = {c} M. What is the pH?",
]
ACID_H = [
    "What is the hydrogen ion concentration in a {c} M solution of {A} (Ka = {Ka})?",
    "Find [H3O+] of a {c} M solution of a weak acid with Ka = {Ka}.",
    "What is the equilibrium concentration of H3O+ in {c} M {A}? Ka = {Ka}.",
    "Ka = {Ka} for {A}. What is the [H+] of a {c} M solution of {A}?",
]
ACID_PERCENT = [
    "What is the percent dissociation of {c} M {A}? Ka = {Ka}.",
    "Calculate the percent ionization of a weak acid in a {c} M solution if Ka = {Ka}.",
    "What percentage of the {A} molecules are ionized in a {c} M solution (Ka = {Ka})?",
    "{A} has an acid dissociation constant of {Ka}. What fraction of it, in percent, is ionized at {c} M?",
]
GENERIC_ACIDS = [{"A": a, "c": c, "Ka": ka} for a, c, ka in [
    ("HA", "0.20", "2.0e-4"), ("HX", "0.15", "3.5e-6"), ("HZ", "0.050", "7.2e-5"), ("HB", "0.30", "1.5e-7"),
    ("HQ", "0.080", "4.0e-5"), ("acid 1", "0.12", "2.5e-6"), ("HY", "0.025", "9.0e-4"), ("HL", "0.40", "5.0e-10")]]
worded(ACID_PH, GENERIC_ACIDS, 2, "ph_weak_acid", "pH", "Ka", "legit:generic_acid")
worded(ACID_H, GENERIC_ACIDS, 1, "ph_weak_acid", "h", "Ka", "legit:generic_acid")
worded(ACID_PERCENT, GENERIC_ACIDS, 1, "ph_weak_acid", "percent_ionized", "Ka", "legit:generic_acid")
# The constant as a pKa, and the constant of a second acid beside the asked one.
for q, c, pk in [("What is the pH of a 0.10 M solution of a weak acid with pKa = 5.20?", "0.10", "5.20"),
                 ("HZ has a pKa of 3.80. Find the pH of a 0.050 M solution of HZ.", "0.050", "3.80"),
                 ("Calculate the pH of 0.25 M HQ if the pKa of HQ is 6.40.", "0.25", "6.40")]:
    add(q, "ph_weak_acid", "pH", [("c", c, "M"), ("-", pk, "")], "trap:generic_acid", fill={"Ka": (ka_of(pk), "")})
for q, c, own, other in [
        ("Acid 1 has Ka = 1.0e-4 and acid 2 has Ka = 1.0e-6. What is the pH of a 0.10 M solution of acid 1?",
         "0.10", "1.0e-4", "1.0e-6"),
        ("Acid 1 has Ka = 1.0e-4 and acid 2 has Ka = 1.0e-6. What is the pH of a 0.10 M solution of acid 2?",
         "0.10", "1.0e-6", "1.0e-4"),
        ("What is the pH of 0.20 M HZ? HX has Ka = 3.0e-5, whereas HZ has Ka = 6.0e-8.", "0.20", "6.0e-8", "3.0e-5"),
        ("Of two weak acids, HA (Ka = 2.0e-3) and HB (Ka = 4.0e-9), what is the pH of a 0.050 M solution of HB?",
         "0.050", "4.0e-9", "2.0e-3")]:
    given = [("c", c, "M"), ("Ka", own, ""), ("-", other, "")]
    add(q, "ph_weak_acid", "pH", given, "trap:generic_acid", S)
for q, other in [("What is the pH of a 0.10 M solution of HZ, if HX has Ka = 3.0e-5?", "3.0e-5"),
                 ("Ka of HA is 1.0e-5. Calculate the pH of 0.10 M HB.", "1.0e-5"),
                 ("What is the pH of 0.10 M HY? (For the acid HX: Ka = 2.0e-4.)", "2.0e-4"),
                 ("HX: Ka = 4.0e-6. What is the pH of a 0.10 M solution of the weak acid HZ?", "4.0e-6"),
                 ("What is the pH of 0.10 M HZ when the Ka of acid 2 is 6.0e-7?", "6.0e-7"),
                 ("Unlike HA, whose Ka is 1.0e-5, HQ is a weak acid of unknown strength. What is the pH of 0.10 M "
                  "HQ?", "1.0e-5")]:
    add(q, "ph_weak_acid", "pH", [("c", "0.10", "M"), ("-", other, "")], "trap:generic_acid", value=None)
add("What is the pOH of a 0.20 M solution of a weak acid with Ka = 2.0e-4?", "ph_weak_acid", None,
    [("c", "0.20", "M"), ("Ka", "2.0e-4", "")], "trap:generic_acid", value=None)

# ---- Generic weak bases, and a stated [OH-].
BASE = [
    "What is the pH of a {c} M solution of a weak base whose Kb is {Kb}?",
    "A weak base has Kb = {Kb}. Find the pH of a {c} M solution.",
    "Calculate the pOH of {c} M {B} (Kb = {Kb}).",
    "The base {B} has a Kb of {Kb}. What is the pH of its {c} M solution?",
    "What is the pH of a {c} M aqueous solution of the weak base {B}, given Kb = {Kb}?",
    "{B} is a weak base (Kb = {Kb}). Calculate the pH of a {c} mol/L solution.",
    "What is the percent ionization of {c} M {B}? Kb = {Kb}.",
    "If Kb for {B} is {Kb}, what is the pOH of a {c} M solution of {B}?",
    "A {c} M solution of an amine, {B}, is made. Kb = {Kb}. What is its pH?",
    "Find the pH of {c} M {B}. For {B}, Kb = {Kb}.",
]


def base_output(text):
    return "percent_ionized" if "percent" in text else "pOH" if "pOH" in text else "pH"


worded(BASE, [{"B": b, "c": c, "Kb": kb} for b, c, kb in [
    ("B", "0.20", "4.0e-5"), ("BOH", "0.050", "1.8e-5"), ("MOH", "0.15", "6.0e-6"), ("R3N", "0.35", "2.0e-9"),
    ("RNH2", "0.10", "4.4e-4")]], 2, "ph_weak_base", base_output, "Kb", "legit:generic_base")
for q, c, pk, out in [("What is the pH of a 0.20 M solution of a weak base with pKb = 4.30?", "0.20", "4.30", "pH"),
                      ("BOH has pKb = 5.50. Calculate the pOH of 0.10 M BOH.", "0.10", "5.50", "pOH")]:
    add(q, "ph_weak_base", out, [("c", c, "M"), ("-", pk, "")], "trap:generic_base", fill={"Kb": (ka_of(pk), "")})
for q, c, kb in [("What is the [OH-] in a 0.20 M solution of a weak base with Kb = 4.0e-5?", "0.20", "4.0e-5"),
                 ("Kb of BOH is 1.8e-5. What is the hydroxide ion concentration in 0.050 M BOH?", "0.050", "1.8e-5")]:
    add(q, "ph_weak_base", None, [("c", c, "M"), ("Kb", kb, "")], "trap:generic_base", value=None)
for q, oh, out in [("A solution has [OH-] = 2.5e-4 M. What is its pH?", "2.5e-4", "pH"),
                   ("The hydroxide ion concentration of a solution is 1.0e-3 M. Find the pOH.", "1.0e-3", "pOH"),
                   ("What is the pH of a weak base solution whose [OH-] is 3.2e-5 M?", "3.2e-5", "pH"),
                   ("In a solution of the base B, [OH-] = 6.0e-4 mol/L. What is the pH?", "6.0e-4", "pH"),
                   ("What is the pH of a solution in which the hydroxide concentration is 4.0e-2 M?", "4.0e-2", "pH")]:
    unit = "mol/L" if "mol/L" in q else "M"
    add(q, "ph_from_hydroxide", out, [("oh", oh, unit)], "legit:generic_base", S)
add("A 0.10 M solution of the weak base B has [OH-] = 1.3e-3 M. What is its pH?", "ph_from_hydroxide", "pH",
    [("-", "0.10", "M"), ("oh", "1.3e-3", "M")], "legit:generic_base", S)

# ---- Conjugate acids of weak bases: BH+ takes Ka, or Kw/Kb when the base's Kb is given.
add("The conjugate acid BH+ of a weak base has Ka = 2.0e-9. Find the pH of 0.20 M BH+.", "ph_weak_acid", "pH",
    [("Ka", "2.0e-9", ""), ("c", "0.20", "M")], "legit:generic_base", S)
add("What is the pH of a 0.080 M solution of BH+ if Ka(BH+) = 7.5e-10?", "ph_weak_acid", "pH",
    [("c", "0.080", "M"), ("Ka", "7.5e-10", "")], "legit:generic_base", S)
for q, c, kb in [("What is the pH of 0.15 M BHCl? Kb of B is 4.0e-6.", "0.15", "4.0e-6"),
                 ("The salt BHNO3 is dissolved to give a 0.050 M solution. Kb for the base B = 1.0e-5. Calculate "
                  "the pH.", "0.050", "1.0e-5"),
                 ("What is the pH of a 0.10 M solution of the hydrochloride salt of a weak base B (Kb = 1.0e-6)?",
                  "0.10", "1.0e-6"),
                 ("Find the pH of a 0.25 M solution of the conjugate acid of B, if B has Kb = 5.0e-5.", "0.25",
                  "5.0e-5")]:
    add(q, "ph_weak_acid", "pH", [("c", c, "M"), ("-", kb, "")], "trap:generic_base",
        fill={"Ka": (repr(KW / float(kb)), "")})

# ---- Salts of generic acids: the salt's concentration and the acid's Ka, in every wording.
SALT = [
    "What is the pH of a {c} M solution of the salt {S}? Ka of {A} = {Ka}.",
    "{A} has Ka = {Ka}. What is the pH of a {c} M solution of its sodium salt, {S}?",
    "Calculate the pH of {c} M {S}, the salt of the weak acid {A} (Ka = {Ka}).",
    "The Ka of the weak acid {A} is {Ka}. Find the pH of {c} M {S}.",
    "What is the pH of {c} M {S} given that Ka for {A} is {Ka}?",
    "A {c} M solution of {S} is prepared. If the Ka of {A} is {Ka}, what is the pH?",
    "Ka = {Ka} for {A}. What is the pH of {c} M {S}?",
    "The weak acid {A} (Ka = {Ka}) forms the salt {S}. What is the pH of a {c} M {S} solution?",
    "What is the pH of a {c} M solution of {S}, where {A} is a weak acid with Ka = {Ka}?",
    "Find the pH of a solution that is {c} M in the salt {S} (Ka of {A} is {Ka}).",
    "What is the pH of {c} mol/L {S}? The acid {A} has Ka = {Ka}.",
    "{S} is dissolved in water to make a {c} M solution. Ka({A}) = {Ka}. Calculate the pH.",
]
GENERIC_SALTS = [{"S": salt, "A": acid, "c": c, "Ka": ka} for salt, acid, c, ka in [
    ("NaA", "HA", "0.10", "1.0e-5"), ("NaX", "HX", "0.20", "4.0e-6"), ("KX", "HX", "0.050", "4.0e-6"),
    ("KA", "HA", "0.30", "2.5e-5"), ("NaZ", "HZ", "0.15", "6.0e-8"), ("LiA", "HA", "0.25", "1.0e-4")]]
worded(SALT, GENERIC_SALTS, 2, "ph_salt_of_weak_acid", "pH", "Ka", "legit:generic_salt")
for q, c, ka in [
        ("A weak acid HA has Ka = 2.5e-6. What is the pH of a 0.20 M solution of its sodium salt?", "0.20", "2.5e-6"),
        ("What is the pH of a 0.10 M solution of the sodium salt of acid HZ, Ka = 4.0e-5?", "0.10", "4.0e-5"),
        ("What is the pH of 0.10 M A- if the Ka of HA is 1.0e-5?", "0.10", "1.0e-5"),
        ("The anion X- of the weak acid HX (Ka = 3.0e-6) is present at 0.30 M. What is the pH?", "0.30", "3.0e-6"),
        ("Find the pH of 0.050 M potassium salt of a weak acid whose Ka is 1.0e-7.", "0.050", "1.0e-7"),
        ("For acid 1, Ka = 5.0e-6. What is the pH of a 0.40 M solution of the sodium salt of acid 1?", "0.40",
         "5.0e-6")]:
    add(q, "ph_salt_of_weak_acid", "pH", [("c", c, "M"), ("Ka", ka, "")], "legit:generic_salt", S)
for q, c, ka in [("What is the pH of a 0.10 M NaA solution? pKa of HA = 5.00.", "0.10", "5.00"),
                 ("HX has a pKa of 4.20. Calculate the pH of 0.20 M KX.", "0.20", "4.20")]:
    add(q, "ph_salt_of_weak_acid", "pH", [("c", c, "M"), ("-", ka, "")], "trap:generic_salt",
        fill={"Ka": (ka_of(ka), "")})
# The base's own Kb (of A-) is the weak base's page, as for named salts.
add("Kb of A- is 1.0e-9. What is the pH of 0.10 M NaA?", "ph_weak_base", "pH", [("Kb", "1.0e-9", ""),
                                                                               ("c", "0.10", "M")],
    "trap:generic_salt", S)
add("What is the pH of 0.20 M NaX, given Kb(X-) = 2.5e-9?", "ph_weak_base", "pH", [("c", "0.20", "M"),
                                                                                 ("Kb", "2.5e-9", "")],
    "trap:generic_salt", S)
# No constant of the salt's own acid: the Ka row stays empty and nothing is computed.
for q in ["What is the pH of a 0.10 M solution of NaA?",
          "Ka of HX is 1.0e-5. What is the pH of 0.10 M NaA?",
          "What is the pH of 0.10 M NaZ if Ka of HA is 2.0e-5?",
          "The acid HY has Ka = 1.0e-6, while NaA is present at 0.10 M. What is the pH of the NaA solution?"]:
    given = [("c", "0.10", "M")] + [("-", t, "") for t in ("1.0e-5", "2.0e-5", "1.0e-6") if t in q]
    add(q, "ph_salt_of_weak_acid", "pH", given, "trap:generic_salt", value=None)
add("What is the pOH of 0.10 M NaA? Ka of HA is 1.0e-5.", "ph_salt_of_weak_acid", None,
    [("c", "0.10", "M"), ("Ka", "1.0e-5", "")], "trap:generic_salt", value=None)

# ---- Buffers: the acid beside its own salt.
BUF = [
    ("What is the pH of a buffer that is {ca} M HA and {cb} M NaA? Ka of HA = {Ka}.", "HA"),
    ("A buffer contains {ca} M HX and {cb} M NaX. Ka = {Ka}. What is its pH?", "HX"),
    ("Calculate the pH of a solution containing {ca} M of the weak acid HZ (Ka = {Ka}) and {cb} M of its sodium "
     "salt NaZ.", "HZ"),
    ("A solution is {cb} M in KA and {ca} M in HA. If Ka(HA) = {Ka}, what is the pH?", "HA"),
    ("What is the pH of a solution that is {ca} M in HX and {cb} M in KX? The Ka of HX is {Ka}.", "HX"),
    ("HA (Ka = {Ka}) is present at {ca} M together with its conjugate base A- at {cb} M. Find the pH.", "HA"),
    ("A buffer is prepared with {cb} M NaA and {ca} M HA. If Ka for HA is {Ka}, what is the pH?", "HA"),
    ("The Ka of HQ is {Ka}. What is the pH of a buffer of {ca} M HQ and {cb} M NaQ?", "HQ"),
]
for i, (ca, cb, ka) in enumerate([("0.10", "0.20", "1.0e-5"), ("0.25", "0.15", "4.0e-6"), ("0.050", "0.080", "6.0e-5"),
                                  ("0.10", "0.30", "2.0e-5"), ("0.12", "0.18", "3.5e-5"), ("0.10", "0.10", "1.0e-5"),
                                  ("0.20", "0.15", "1.8e-5"), ("0.040", "0.060", "2.0e-8")]):
    t, _a = BUF[i]
    add(t.format(ca=ca, cb=cb, Ka=ka), "buffer_ph", "pH", [("c_acid", ca, "M"), ("c_base", cb, "M"), ("Ka", ka, "")],
        "legit:buffer", S)
add("What is the pH of a buffer made from 0.20 M HA and 0.10 M NaA? pKa = 4.50.", "buffer_ph", "pH",
    [("c_acid", "0.20", "M"), ("c_base", "0.10", "M"), ("-", "4.50", "")], "trap:buffer",
    fill={"Ka": (ka_of("4.50"), "")})
add("25.0 mL of 0.20 M HA and 75.0 mL of 0.10 M NaA are mixed (Ka of HA = 1.0e-5). What is the pH?", "buffer_ph",
    "pH", [("-", "25.0", "mL"), ("-", "0.20", "M"), ("-", "75.0", "mL"), ("-", "0.10", "M"), ("Ka", "1.0e-5", "")],
    "trap:buffer", fill={"c_acid": ("0.05", "mol/L"), "c_base": ("0.075", "mol/L")})
add("A buffer is 0.10 M HA and 0.10 M NaA (Ka = 1.0e-5). What is its pH after 0.010 mol of HCl is added to 1.00 L "
    "of it?", "buffer_ph", "pH", [("-", "0.10", "M"), ("-", "0.10", "M"), ("Ka", "1.0e-5", ""), ("-", "0.010", "mol"),
                                   ("-", "1.00", "L")], "trap:buffer",
    fill={"c_acid": ("0.11", "mol/L"), "c_base": ("0.09", "mol/L")})
add("A buffer of 0.10 M HX and 0.20 M NaX is diluted tenfold with water. Ka of HX = 4.0e-6. What is the pH?",
    "buffer_ph", "pH", [("-", "0.10", "M"), ("-", "0.20", "M"), ("Ka", "4.0e-6", "")], "trap:buffer",
    fill={"c_acid": ("0.010", "mol/L"), "c_base": ("0.020", "mol/L")})

# ---- Ammonium salts: the weak acid NH4+.
NH4_KA = repr(KW / 1.8e-5)
for q, c in [("What is the pH of a 0.25 M NH4Cl solution?", "0.25"),
             ("Calculate the pH of 0.080 M ammonium chloride.", "0.080"),
             ("An aqueous solution of ammonium nitrate is 0.40 M. What is its pH?", "0.40"),
             ("What is the [H3O+] in 0.10 M NH4Br?", "0.10"),
             ("0.30 M NH4I: what is the pH?", "0.30")]:
    out = "h" if "[H3O+]" in q else "pH"
    add(q, "ph_weak_acid", out, [("c", c, "M")], "legit:ammonium", fill={"Ka": ("5.6e-10", "")})
add("What is the pH of 0.10 M (NH4)2SO4?", "ph_weak_acid", "pH", [("-", "0.10", "M")], "trap:ammonium",
    fill={"c": ("0.20", "mol/L"), "Ka": ("5.6e-10", "")})
for q, c in [("What is the pH of 0.10 M NH4Cl if Ka for NH4+ is 5.6e-10?", "0.10"),
             ("The ammonium ion has Ka = 5.6e-10. Calculate the pH of a 0.20 M ammonium nitrate solution.", "0.20"),
             ("Find the pH of 0.050 M NH4Br (Ka of the ammonium ion = 5.6e-10).", "0.050"),
             ("NH4+ is a weak acid with Ka = 5.6e-10. What is the pH of a 0.15 M NH4+ solution?", "0.15"),
             ("What is the pH of a 0.30 M solution of NH4Cl, given that Ka(NH4+) = 5.6e-10?", "0.30")]:
    add(q, "ph_weak_acid", "pH", [("c", c, "M"), ("Ka", "5.6e-10", "")], "legit:ammonium", S)
for q, c in [("Calculate the pH of 0.25 M NH4Cl. For NH3, Kb = 1.8e-5.", "0.25"),
             ("Given Kb(NH3) = 1.8e-5, what is the pH of a 0.10 M ammonium nitrate solution?", "0.10"),
             ("What is the percent ionization of NH4+ in 0.050 M NH4Cl? Kb of ammonia = 1.8e-5.", "0.050")]:
    out = "percent_ionized" if "percent" in q else "pH"
    add(q, "ph_weak_acid", out, [("c", c, "M"), ("-", "1.8e-5", "")], "trap:ammonium", fill={"Ka": (NH4_KA, "")})
for q, c, other in [("Kb of methylamine is 4.4e-4. What is the pH of 0.10 M NH4Cl?", "0.10", "4.4e-4"),
                    ("What is the pH of 0.20 M NH4NO3, if Ka of HF is 6.8e-4?", "0.20", "6.8e-4")]:
    add(q, "ph_weak_acid", "pH", [("c", c, "M"), ("-", other, "")], "trap:ammonium", fill={"Ka": ("5.6e-10", "")})

# ---- A final volume, a dilution, an evaporation or a second addition after the setup.
MIX = "40.0 mL of 0.100 M NaOH is added to 50.0 mL of 0.100 M HCl"
MIX_GIVEN = [("V_b", "40.0", "mL"), ("c_b", "0.100", "M"), ("V_a", "50.0", "mL"), ("c_a", "0.100", "M")]
for tail, extra in [
        (" and the mixture is topped up to 250.0 mL with water. What is the pH?", [("-", "250.0", "mL")]),
        (". The combined solution is transferred to a 500.0 mL volumetric flask and diluted to the mark. What is "
         "the pH?", [("-", "500.0", "mL")]),
        (", and water is added until the total volume reaches 150.0 mL. What is the pH?", [("-", "150.0", "mL")]),
        (". The solution is then boiled down to 45.0 mL. What is its pH?", [("-", "45.0", "mL")]),
        (". The mixture is then diluted by a factor of 5. What is the pH?", [("-", "5", "")]),
        (", and enough water is added to make 0.250 L of solution. What is the pH?", [("-", "0.250", "L")]),
        ("; distilled water is then added to bring the total to 300.0 mL. Find the pH.", [("-", "300.0", "mL")]),
        (", and the solution is then concentrated to half its volume. What is the pH?", []),
        (" and the resulting solution is made to a total volume of 1.00 L. What is the pH?", [("-", "1.00", "L")]),
        (", then 100.0 mL of distilled water is poured in. What is the pH?", [("-", "100.0", "mL")]),
        (", followed by dilution with water to 400.0 mL. Calculate the pH.", [("-", "400.0", "mL")]),
        (" before 50.0 mL of water is stirred in. What is the pH of the final solution?", [("-", "50.0", "mL")]),
        (". Half of the water is then allowed to evaporate. What is the pH?", []),
        (" and the volume is increased with water to 0.5000 L. What is the pH?", [("-", "0.5000", "L")])]:
    add(MIX + tail, "titration_ph_strong_acid_strong_base", "pH", MIX_GIVEN + extra, "trap:process", value=None)
# What comes first can also be the final volume.
add("What is the pH when 50.0 mL of 0.100 M HCl and 40.0 mL of 0.100 M NaOH are mixed and diluted with water to "
    "200.0 mL?", "titration_ph_strong_acid_strong_base", "pH",
    [("V_a", "50.0", "mL"), ("c_a", "0.100", "M"), ("V_b", "40.0", "mL"), ("c_b", "0.100", "M"), ("-", "200.0", "mL")],
    "trap:process", value=None)
add("A 250.0 mL flask receives 30.0 mL of 0.20 M HCl and 20.0 mL of 0.20 M NaOH, and is then filled with water up to "
    "its 250.0 mL line. What is the pH?", "titration_ph_strong_acid_strong_base", "pH",
    [("-", "250.0", "mL"), ("V_a", "30.0", "mL"), ("c_a", "0.20", "M"), ("V_b", "20.0", "mL"), ("c_b", "0.20", "M"),
     ("-", "250.0", "mL")], "trap:process", value=None)
# A second addition of the same solution: its volumes add up.
for tail, fill in [
        (", and a further 10.0 mL of the NaOH is then added. What is the pH?", {"V_b": ("50.0", "mL")}),
        (". Then an additional 5.00 mL of the base is added. What is the pH?", {"V_b": ("45.0", "mL")}),
        (". After that, a second 10.0 mL portion of the 0.100 M NaOH is added. Find the pH.", {"V_b": ("50.0", "mL")}),
        (", and then 15.0 mL more of the acid solution is poured in. What is the pH?", {"V_a": ("65.0", "mL")}),
        ("; later 20.0 mL extra of the HCl is added. What is the pH now?", {"V_a": ("70.0", "mL")})]:
    extra = [("-", t, "mL") for t in ("10.0", "5.00", "15.0", "20.0") if f" {t} mL" in tail]
    add(MIX + tail, "titration_ph_strong_acid_strong_base", "pH",
        [g for g in MIX_GIVEN if g[0] not in fill] + [("-", g[1], g[2]) for g in MIX_GIVEN if g[0] in fill] + extra,
        "trap:process", fill=fill)
add(MIX + ", and then 10.0 mL of 0.200 M NaOH is added. What is the pH?", "titration_ph_strong_acid_strong_base", "pH",
    MIX_GIVEN + [("-", "10.0", "mL"), ("-", "0.200", "M")], "trap:process", value=None)
add("50.0 mL of 0.10 M acetic acid (Ka = 1.8e-5) is titrated with 20.0 mL of 0.10 M NaOH, and the solution is then "
    "diluted to 250.0 mL. What is the pH?", "titration_ph_weak_acid_strong_base", "pH",
    [("V_a", "50.0", "mL"), ("c_a", "0.10", "M"), ("Ka", "1.8e-5", ""), ("V_b", "20.0", "mL"), ("c_b", "0.10", "M"),
     ("-", "250.0", "mL")], "trap:process", value=None)
add("To 25.0 mL of 0.10 M HA (Ka = 1.0e-5) is added 10.0 mL of 0.10 M NaOH, followed by another 5.0 mL of the same "
    "NaOH. What is the pH?", "titration_ph_weak_acid_strong_base", "pH",
    [("V_a", "25.0", "mL"), ("c_a", "0.10", "M"), ("Ka", "1.0e-5", ""), ("-", "10.0", "mL"), ("c_b", "0.10", "M"),
     ("-", "5.0", "mL")], "trap:process", fill={"V_b": ("15.0", "mL")})
# A lone acid or base diluted: its own page with c left to the user, never a titration.
for q, key, c, given in [
        ("25.0 mL of 0.20 M HCl is poured into a volumetric flask and water is added to 250.0 mL. What is the pH?",
         "ph_strong_acid", "0.020", [("-", "25.0", "mL"), ("-", "0.20", "M"), ("-", "250.0", "mL")]),
        ("5.00 mL of 1.0 M HNO3 is diluted with water to a total volume of 500.0 mL. Find the pH.", "ph_strong_acid",
         "0.010", [("-", "5.00", "mL"), ("-", "1.0", "M"), ("-", "500.0", "mL")]),
        ("A 0.10 M HCl solution is diluted 100-fold. What is its pH?", "ph_strong_acid", "0.0010",
         [("-", "0.10", "M"), ("-", "100", "")]),
        ("Water is added to 20.0 mL of 0.050 M NaOH until the volume is 100.0 mL. What is the pH?", "ph_strong_base",
         "0.010", [("-", "20.0", "mL"), ("-", "0.050", "M"), ("-", "100.0", "mL")]),
        ("What is the pH after 50.0 mL of 0.30 M KOH is diluted to 750.0 mL?", "ph_strong_base", "0.020",
         [("-", "50.0", "mL"), ("-", "0.30", "M"), ("-", "750.0", "mL")]),
        ("250.0 mL of 0.0040 M NaOH is boiled down to 100.0 mL. What is the pH of what remains?", "ph_strong_base",
         "0.010", [("-", "250.0", "mL"), ("-", "0.0040", "M"), ("-", "100.0", "mL")]),
        ("What is the pH of the solution obtained when 10.0 mL of 0.50 M HCl is mixed with 40.0 mL of water?",
         "ph_strong_acid", "0.10", [("-", "10.0", "mL"), ("-", "0.50", "M"), ("-", "40.0", "mL")]),
        ("15.0 mL of 0.20 M HA (Ka = 1.0e-5) is diluted to 60.0 mL. What is the pH?", "ph_weak_acid", "0.050",
         [("-", "15.0", "mL"), ("-", "0.20", "M"), ("Ka", "1.0e-5", ""), ("-", "60.0", "mL")]),
        ("0.10 M acetic acid (Ka = 1.8e-5) is diluted by a factor of ten. What is the pH of the diluted solution?",
         "ph_weak_acid", "0.010", [("-", "0.10", "M"), ("Ka", "1.8e-5", "")]),
        ("A 20.0 mL sample of 0.30 M HX (Ka = 4.0e-6) is made up to a final volume of 120.0 mL with distilled water. "
         "What is its pH?", "ph_weak_acid", "0.050",
         [("-", "20.0", "mL"), ("-", "0.30", "M"), ("Ka", "4.0e-6", ""), ("-", "120.0", "mL")])]:
    implied = {"n_oh": 1} if key == "ph_strong_base" else None
    add(q, key, "pH", given, "trap:process", fill={"c": (c, "mol/L")}, implied=implied)
# Dilutions and solutions whose second step the form takes as its own value, or leaves to the user.
add("50.0 mL of 2.00 M NaCl is diluted to 200.0 mL and then evaporated to 100.0 mL. What is the final concentration?",
    "dilution_final_concentration", "c2", [("V1", "50.0", "mL"), ("c1", "2.00", "M"), ("-", "200.0", "mL"),
                                           ("-", "100.0", "mL")], "trap:process", fill={"V2": ("100.0", "mL")})
add("What is the new molarity when 40.0 mL of water is added to 60.0 mL of 0.50 M KCl?",
    "dilution_final_concentration", "c2", [("-", "40.0", "mL"), ("V1", "60.0", "mL"), ("c1", "0.50", "M")],
    "trap:process", fill={"V2": ("100.0", "mL")})
add("A 20.0 mL aliquot of 1.50 M CuSO4 is diluted to 100.0 mL, and 10.0 mL of this is further diluted to 50.0 mL. "
    "What is the final concentration?", "dilution_final_concentration", "c2",
    [("-", "20.0", "mL"), ("-", "1.50", "M"), ("-", "100.0", "mL"), ("-", "10.0", "mL"), ("-", "50.0", "mL")],
    "trap:process", value=None)
add("2.00 g of NaOH is dissolved in water to make 500.0 mL of solution, and then another 100.0 mL of water is added. "
    "What is the molarity?", "molarity_from_mass", "c",
    [("m", "2.00", "g"), ("formula", "NaOH", None), ("-", "500.0", "mL"), ("-", "100.0", "mL")], "trap:process",
    fill={"V": ("600.0", "mL")})
add("A 5.00 L tank holds 0.200 mol of He at 298 K; 0.100 mol more He is pumped in at the same temperature. What is "
    "the pressure?", "ideal_gas_pressure", "P", [("V", "5.00", "L"), ("-", "0.200", "mol"), ("T", "298", "K"),
                                                  ("-", "0.100", "mol")], "trap:process", fill={"n": ("0.300", "mol")})
add("10.0 g of glucose (C6H12O6) is dissolved in 200.0 g of water; 50.0 g of the water then evaporates. What is the "
    "molality?", "molality", "b", [("m_solute", "10.0", "g"), ("formula", "C6H12O6", None), ("-", "200.0", "g"),
                                     ("-", "50.0", "g")], "trap:process", fill={"m_solvent": ("150.0", "g")})
# The final volume is the capability's own value here.
add("25.0 mL of 6.0 M HCl is diluted to a final volume of 300.0 mL. What is the molarity of the diluted solution?",
    "dilution_final_concentration", "c2", [("V1", "25.0", "mL"), ("c1", "6.0", "M"), ("V2", "300.0", "mL")],
    "legit:process", S)
add("10.0 mL of 3.00 M H2SO4 is brought to 250.0 mL with water. What is the new concentration?",
    "dilution_final_concentration", "c2", [("V1", "10.0", "mL"), ("c1", "3.00", "M"), ("V2", "250.0", "mL")],
    "legit:process", S)
add("5.85 g of NaCl is dissolved in 100.0 mL of water and the solution is then diluted to 250.0 mL. What is its "
    "molarity?", "molarity_from_mass", "c", [("m", "5.85", "g"), ("formula", "NaCl", None), ("-", "100.0", "mL"),
                                               ("V", "250.0", "mL")], "legit:process", S)
add("What volume of 12.0 M HCl must be diluted to make 500.0 mL of 0.300 M HCl?", "dilution_volume", "V1",
    [("c1", "12.0", "M"), ("V2", "500.0", "mL"), ("c2", "0.300", "M")], "legit:process", S)

# ---- Numbers in other units than the row's, and notes that must be true.
for q, key, out, given in [
        ("What is the volume of 1.50 mol of an ideal gas at 68 °F and 1.00 atm?", "ideal_gas_volume", "V",
         [("n", "1.50", "mol"), ("T", "68", "°F"), ("P", "1.00", "atm")]),
        ("How many moles of gas are in a 5.00 L tank at 50 °F and 2.00 atm?", "ideal_gas_moles", "n",
         [("V", "5.00", "L"), ("T", "50", "°F"), ("P", "2.00", "atm")]),
        ("A balloon holds 3.00 L of air at 32 °F. What is its volume at 100 °F at constant pressure?",
         "charles_final_volume", "V2", [("V1", "3.00", "L"), ("T1", "32", "°F"), ("T2", "100", "°F")]),
        ("What pressure does 0.500 mol of N2 exert in a 10.0 L container at 212 °F?", "ideal_gas_pressure", "P",
         [("n", "0.500", "mol"), ("V", "10.0", "L"), ("T", "212", "°F")]),
        ("How many moles of gas are in 2.00 L at 750 torr and 25 °C?", "ideal_gas_moles", "n",
         [("V", "2.00", "L"), ("P", "750", "torr"), ("T", "25", "°C")]),
        ("How many moles of gas occupy 4.50 L at 95.0 kPa and 300 K?", "ideal_gas_moles", "n",
         [("V", "4.50", "L"), ("P", "95.0", "kPa"), ("T", "300", "K")]),
        ("What volume does 0.750 mol of CO2 occupy at 1.20 bar and 350 K?", "ideal_gas_volume", "V",
         [("n", "0.750", "mol"), ("P", "1.20", "bar"), ("T", "350", "K")]),
        ("A gas at 760 mmHg occupies 2.00 L. What is its pressure after it is compressed to 500 mL at constant "
         "temperature?", "boyle_final_pressure", "P2", [("P1", "760", "mmHg"), ("V1", "2.00", "L"),
                                                        ("V2", "500", "mL")]),
        ("A 4.00 L sample of gas at 101.3 kPa is compressed until its pressure is 2.00 atm at constant temperature. "
         "What is the new volume?", "boyle_final_volume", "V2",
         [("V1", "4.00", "L"), ("P1", "101.3", "kPa"), ("P2", "2.00", "atm")]),
        ("A 2.00 L gas sample at 300 K is heated to 127 °C at constant pressure. What is its new volume?",
         "charles_final_volume", "V2", [("V1", "2.00", "L"), ("T1", "300", "K"), ("T2", "127", "°C")]),
        ("A rigid tank at 1.50 atm and 20 °C is heated to 373 K. What is the new pressure?",
         "gay_lussac_final_pressure", "P2", [("P1", "1.50", "atm"), ("T1", "20", "°C"), ("T2", "373", "K")]),
        ("How many moles are in 1.50 kg of CaCO3?", "moles_from_mass", "n", [("m", "1.50", "kg"),
                                                                           ("formula", "CaCO3", None)]),
        ("How many molecules are in 250 mg of caffeine, C8H10N4O2?", "particles_from_mass", "N",
         [("m", "250", "mg"), ("formula", "C8H10N4O2", None)]),
        ("What is the molality of a solution of 25.0 g of NaCl in 0.500 kg of water?", "molality", "b",
         [("m_solute", "25.0", "g"), ("formula", "NaCl", None), ("m_solvent", "0.500", "kg")]),
        ("What is the molality of 0.0500 kg of sucrose (C12H22O11) dissolved in 250 g of water?", "molality", "b",
         [("m_solute", "0.0500", "kg"), ("formula", "C12H22O11", None), ("m_solvent", "250", "g")]),
        ("What is the molarity of 4.00 g of NaOH in 0.250 L of solution?", "molarity_from_mass", "c",
         [("m", "4.00", "g"), ("formula", "NaOH", None), ("V", "0.250", "L")]),
        ("How many grams of KCl are needed to make 750 mL of 0.200 M KCl?", "solute_mass_for_solution", "m",
         [("V", "750", "mL"), ("c", "0.200", "M"), ("formula", "KCl", None)]),
        ("What mass of glucose, C6H12O6, is needed for 2.50 L of a 0.150 mol/L solution?", "solute_mass_for_solution",
         "m", [("formula", "C6H12O6", None), ("V", "2.50", "L"), ("c", "0.150", "mol/L")]),
        ("What is the freezing point depression of a 0.20 m solution of urea in water? Kf = 1.86 K·kg/mol, i = 1.",
         "freezing_point_depression", "dT", [("b", "0.20", "m"), ("K", "1.86", "K·kg/mol"), ("i", "1", "")]),
        ("What is the boiling point elevation of a 0.50 m NaCl solution (i = 2, Kb = 0.512 °C/m)?",
         "boiling_point_elevation", "dT", [("b", "0.50", "m"), ("i", "2", ""), ("K", "0.512", "°C/m")]),
        ("A 1.25 m aqueous solution of CaCl2 has i = 3. Kf for water is 1.86 °C/m. By how much is its freezing point "
         "lowered?", "freezing_point_depression", "dT", [("b", "1.25", "m"), ("i", "3", ""), ("K", "1.86", "°C/m")]),
        ("An electron in a hydrogen atom falls from n = 4 to n = 2. What is the wavelength of the emitted light?",
         "hydrogen_transition_wavelength", "lam", [("n_upper", "4", ""), ("n_lower", "2", "")]),
        ("What wavelength is emitted when the electron drops from the n = 5 level to the n = 3 level in hydrogen?",
         "hydrogen_transition_wavelength", "lam", [("n_upper", "5", ""), ("n_lower", "3", "")]),
        ("A hydrogen atom's electron relaxes from n = 6 to n = 2. What is the energy of the photon?",
         "hydrogen_transition_wavelength", "E", [("n_upper", "6", ""), ("n_lower", "2", "")]),
        ("What is the wavelength of light absorbed when an electron in hydrogen jumps from n = 1 to n = 3?",
         "hydrogen_transition_wavelength", "lam", [("n_lower", "1", ""), ("n_upper", "3", "")]),
        ("In hydrogen, the electron goes from n = 2 up to n = 5. What wavelength of light does it absorb?",
         "hydrogen_transition_wavelength", "lam", [("n_lower", "2", ""), ("n_upper", "5", "")]),
        ("How much energy is required to raise the temperature of 75.0 g of aluminum from 25.0 °C to 95.0 °C? "
         "c = 0.897 J/(g·°C).", "calorimetry_heat", "q",
         [("m", "75.0", "g"), ("T1", "25.0", "°C"), ("T2", "95.0", "°C"), ("c", "0.897", "J/(g·°C)")]),
        ("What quantity of heat raises the temperature of 40.0 g of copper (c = 0.385 J/(g·°C)) from 22.0 °C to "
         "60.0 °C?", "calorimetry_heat", "q",
         [("m", "40.0", "g"), ("c", "0.385", "J/(g·°C)"), ("T1", "22.0", "°C"), ("T2", "60.0", "°C")]),
        ("The temperature of 500 g of iron (c = 0.449 J/(g·K)) is raised from 300 K to 350 K. How much heat does it "
         "absorb?", "calorimetry_heat", "q",
         [("m", "500", "g"), ("c", "0.449", "J/(g·K)"), ("T1", "300", "K"), ("T2", "350", "K")]),
        ("How much heat does 0.250 kg of water (c = 4.184 J/(g·°C)) release when it cools from 80.0 °C to 20.0 °C?",
         "calorimetry_heat", "q", [("m", "0.250", "kg"), ("c", "4.184", "J/(g·°C)"), ("T1", "80.0", "°C"),
                                   ("T2", "20.0", "°C")]),
        ("A first-order reaction has k = 1.2 min^-1. What is its half-life?", "first_order_half_life", "t_half",
         [("k", "1.2", "min^-1")]),
        ("A dye solution in a 1.00 cm cell has an absorbance of 0.45. ε = 1.5e4 L/(mol·cm). What is its "
         "concentration?", "beer_lambert_concentration", "c",
         [("l", "1.00", "cm"), ("A", "0.45", ""), ("eps", "1.5e4", "L/(mol·cm)")])]:
    add(q, key, out, given, "legit:units", S)
# Water's specific heat is known to every user; the warming itself is the row's pair of temperatures.
for q, m, mu, t1, t2, tu in [
        ("How much heat is needed to raise the temperature of 1.50 kg of water from 15.0 °C to 85.0 °C?",
         "1.50", "kg", "15.0", "85.0", "°C"),
        ("Calculate the heat required to raise the temperature of 300 g of water from 50 °F to 86 °F.",
         "300", "g", "50", "86", "°F"),
        ("What heat is absorbed when the temperature of 0.800 kg of water rises from 293 K to 303 K?",
         "0.800", "kg", "293", "303", "K"),
        ("To raise the temperature of 125 g of water from 18.0 °C to 60.0 °C, how much heat is needed?",
         "125", "g", "18.0", "60.0", "°C")]:
    add(q, "calorimetry_heat", "q", [("m", m, mu), ("T1", t1, tu), ("T2", t2, tu)], "trap:units",
        fill={"c": ("4.184", "J/(g·°C)")})
# A container's or a vessel's mass in one unit beside the asked substance's in another.
for q, key, out, given in [
        ("A 1.50 kg pot holds 750 g of water. How many moles of water are in the pot?", "moles_from_mass", "n",
         [("-", "1.50", "kg"), ("m", "750", "g")]),
        ("A bucket of mass 0.800 kg contains 2.50 kg of water. How many molecules of water does it hold?",
         "particles_from_mass", "N", [("-", "0.800", "kg"), ("m", "2.50", "kg")]),
        ("How many moles of water are in a 350 g mug that holds 0.250 kg of water?", "moles_from_mass", "n",
         [("-", "350", "g"), ("m", "0.250", "kg")]),
        ("A 1.20 kg bottle is filled with 500 g of ethanol, C2H5OH. How many moles of ethanol are in it?",
         "moles_from_mass", "n", [("-", "1.20", "kg"), ("m", "500", "g"), ("formula", "C2H5OH", None)])]:
    implied = None if any(g[0] == "formula" for g in given) else {"formula": "H2O"}
    add(q, key, out, given, "trap:units", S, implied=implied)

# ---- A value of another thing: reaction, dye, cell, substance, solvent, gas, flask; in many clause forms.
AK = "arrhenius_k2"
for q, given, ok in [
        ("Reaction 1 has Ea = 40 kJ/mol. Reaction 2 has Ea = 80 kJ/mol and k = 2.0e-3 s^-1 at 298 K. What is k for "
         "reaction 2 at 318 K?", [("-", "40", "kJ/mol"), ("Ea", "80", "kJ/mol"), ("k1", "2.0e-3", "s^-1"),
                                  ("T1", "298", "K"), ("T2", "318", "K")], True),
        ("With k = 0.020 s^-1 at 300 K and Ea = 55 kJ/mol (reaction B: Ea = 90 kJ/mol), what is k at 320 K?",
         [("k1", "0.020", "s^-1"), ("T1", "300", "K"), ("Ea", "55", "kJ/mol"), ("-", "90", "kJ/mol"),
          ("T2", "320", "K")], True),
        ("The rate constant of a reaction is 3.0e-4 s^-1 at 310 K and its activation energy is 65 kJ/mol, whereas a "
         "second reaction has Ea = 30 kJ/mol. Find the rate constant of the first reaction at 330 K.",
         [("k1", "3.0e-4", "s^-1"), ("T1", "310", "K"), ("Ea", "65", "kJ/mol"), ("-", "30", "kJ/mol"),
          ("T2", "330", "K")], True),
        ("While the uncatalysed reaction has Ea = 120 kJ/mol, the catalysed reaction has Ea = 70 kJ/mol and k = 0.15 "
         "s^-1 at 300 K. What is k of the catalysed reaction at 310 K?",
         [("-", "120", "kJ/mol"), ("Ea", "70", "kJ/mol"), ("k1", "0.15", "s^-1"), ("T1", "300", "K"),
          ("T2", "310", "K")], True),
        ("What is k at 350 K for a reaction with k = 0.010 s^-1 at 300 K, if a different reaction has Ea = 60 kJ/mol?",
         [("T2", "350", "K"), ("k1", "0.010", "s^-1"), ("T1", "300", "K"), ("-", "60", "kJ/mol")], False),
        ("A reaction has k = 0.010 s^-1 at 300 K. Reaction B, which has Ea = 75 kJ/mol, is faster. What is k of the "
         "first reaction at 350 K?", [("k1", "0.010", "s^-1"), ("T1", "300", "K"), ("-", "75", "kJ/mol"),
                                      ("T2", "350", "K")], False),
        ("Given that the decomposition of N2O5 has Ea = 103 kJ/mol, what is k at 320 K for a reaction whose k is "
         "2.0e-3 s^-1 at 300 K?", [("-", "103", "kJ/mol"), ("T2", "320", "K"), ("k1", "2.0e-3", "s^-1"),
                                   ("T1", "300", "K")], False),
        ("For a reaction, k = 0.050 s^-1 at 298 K. What is k at 308 K? (Ea = 50 kJ/mol for the reverse reaction.)",
         [("k1", "0.050", "s^-1"), ("T1", "298", "K"), ("T2", "308", "K"), ("-", "50", "kJ/mol")], False),
        ("The rate constant is 1.0e-3 s^-1 at 25 °C. What is it at 35 °C? Note: reaction A has an activation energy "
         "of 45 kJ/mol.", [("k1", "1.0e-3", "s^-1"), ("T1", "25", "°C"), ("T2", "35", "°C"), ("-", "45", "kJ/mol")],
         False)]:
    if ok:
        add(q, AK, "k2", given, "trap:another_value", S)
    else:
        add(q, AK, "k2", given, "trap:another_value", value=None)
for q, given, ok in [
        ("Reaction B has k = 0.025 s^-1. What is the half-life of reaction A, whose k is 0.010 s^-1?",
         [("-", "0.025", "s^-1"), ("k", "0.010", "s^-1")], True),
        ("What is the half-life of a first-order reaction if another reaction has k = 0.030 s^-1?",
         [("-", "0.030", "s^-1")], False),
        ("A first-order reaction has k = 4.0e-3 s^-1; a second first-order reaction has k = 1.0e-2 s^-1. What is "
         "the half-life of the first?", [("k", "4.0e-3", "s^-1"), ("-", "1.0e-2", "s^-1")], True),
        ("What is the half-life of the decomposition of H2O2, given that the decomposition of N2O5 has k = "
         "5.0e-4 s^-1?", [("-", "5.0e-4", "s^-1")], False)]:
    if ok:
        add(q, "first_order_half_life", "t_half", given, "trap:another_value", S)
    else:
        add(q, "first_order_half_life", "t_half", given, "trap:another_value", value=None)
add("The equilibrium constant for reaction A is 1.0e3 at 298 K, and for reaction B it is 2.5e-2 at 298 K. What is "
    "ΔG° for reaction B?", "delta_g_from_k", "dG", [("-", "1.0e3", ""), ("K", "2.5e-2", ""), ("T", "298", "K")],
    "trap:another_value", S)
add("What is ΔG° at 298 K for a reaction whose K is 50, if K for another reaction is 0.10?", "delta_g_from_k", "dG",
    [("T", "298", "K"), ("K", "50", ""), ("-", "0.10", "")], "trap:another_value", S)
add("What is ΔG° at 298 K for a reaction, when Kc for a different reaction is 4.0?", "delta_g_from_k", "dG",
    [("T", "298", "K"), ("-", "4.0", "")], "trap:another_value", value=None)
add("For reaction 2, K = 8.0e-5 at 500 K; reaction 1 has K = 3.0 at the same temperature. Calculate ΔG° of reaction "
    "1.", "delta_g_from_k", "dG", [("-", "8.0e-5", ""), ("T", "500", "K"), ("K", "3.0", "")], "trap:another_value", S)
add("Dye A has ε = 1.5e4 L/(mol·cm) and dye B has ε = 8.0e3 L/(mol·cm). A 1.00 cm cell holds a solution of dye B "
    "with an absorbance of 0.40. What is the concentration of dye B?", "beer_lambert_concentration", "c",
    [("-", "1.5e4", "L/(mol·cm)"), ("eps", "8.0e3", "L/(mol·cm)"), ("l", "1.00", "cm"), ("A", "0.40", "")],
    "trap:another_value", S)
add("What is the concentration of a dye solution with A = 0.55 in a 1.00 cm cuvette, if a second dye has ε = 2.0e4 "
    "L/(mol·cm)?", "beer_lambert_concentration", "c", [("A", "0.55", ""), ("l", "1.00", "cm"),
                                                      ("-", "2.0e4", "L/(mol·cm)")], "trap:another_value", value=None)
add("A solution of crystal violet gives A = 0.62 in a 1.00 cm cell. Methylene blue: ε = 7.4e4 L/(mol·cm). What is "
    "the crystal violet concentration?", "beer_lambert_concentration", "c",
    [("A", "0.62", ""), ("l", "1.00", "cm"), ("-", "7.4e4", "L/(mol·cm)")], "trap:another_value", value=None)
add("What absorbance does a 2.0e-5 M solution of dye X give in a 1.00 cm cell, given ε = 1.2e4 L/(mol·cm) for dye "
    "X and ε = 3.0e4 L/(mol·cm) for dye Y?", "beer_lambert_absorbance", "A",
    [("c", "2.0e-5", "M"), ("l", "1.00", "cm"), ("eps", "1.2e4", "L/(mol·cm)"), ("-", "3.0e4", "L/(mol·cm)")],
    "trap:another_value", S)
add("Cell A has E° = 1.10 V. Cell B has E° = 0.46 V and n = 2. What is ΔG° for cell B?",
    "delta_g_from_cell_potential", "dG", [("-", "1.10", "V"), ("E", "0.46", "V"), ("n", "2", "")],
    "trap:another_value", S)
# The only cell named is the reaction's own: its E° is the cell reaction's.
add("What is ΔG° for a cell reaction with n = 2, if the zinc-copper cell has E° = 1.10 V?",
    "delta_g_from_cell_potential", "dG", [("n", "2", ""), ("E", "1.10", "V")], "trap:another_value", S)
add("A cell's reaction transfers 3 electrons; a second cell has E° = 0.80 V. What is ΔG° of the first cell?",
    "delta_g_from_cell_potential", "dG", [("n", "3", ""), ("-", "0.80", "V")], "trap:another_value", value=None)
add("What is the pH of a solution that is 0.10 M in NaCl and 0.050 M in HCl?", "ph_strong_acid", "pH",
    [("-", "0.10", "M"), ("c", "0.050", "M")], "trap:another_value", S)
add("What is the pH of 0.020 M HNO3 if the KNO3 in the same flask is 0.50 M?", "ph_strong_acid", "pH",
    [("c", "0.020", "M"), ("-", "0.50", "M")], "trap:another_value", S)
refused("A flask holds 0.30 M glucose; another holds 0.10 M NaCl. What is the pH of the NaCl solution?",
        "acids and bases", "trap:another_value")
add("What is the osmotic pressure at 25 °C of a 0.10 M glucose solution, when a 0.20 M NaCl solution is beside it?",
    "osmotic_pressure", "Pi", [("T", "25", "°C"), ("c", "0.10", "M"), ("-", "0.20", "M")], "trap:another_value",
    fill={"i": ("1", "")})
add("Kf for water is 1.86 °C/m and Kf for benzene is 5.12 °C/m. What is the freezing point depression of a 0.40 m "
    "solution of naphthalene in benzene?", "freezing_point_depression", "dT",
    [("-", "1.86", "°C/m"), ("K", "5.12", "°C/m"), ("b", "0.40", "m")], "trap:another_value", fill={"i": ("1", "")})
add("What is the boiling point elevation of 0.30 m urea in water (Kb of water = 0.512 °C/m; Kb of ethanol = "
    "1.22 °C/m)?", "boiling_point_elevation", "dT",
    [("b", "0.30", "m"), ("K", "0.512", "°C/m"), ("-", "1.22", "°C/m")], "trap:another_value", fill={"i": ("1", "")})
add("What is the freezing point depression of 0.25 m glucose in water, given that camphor has Kf = 37.7 °C/m?",
    "freezing_point_depression", "dT", [("b", "0.25", "m"), ("-", "37.7", "°C/m")], "trap:another_value",
    fill={"i": ("1", ""), "K": ("1.86", "K·kg/mol")})
add("Gas A is at 2.00 atm in a 5.00 L flask. Gas B occupies 3.00 L at 300 K and 1.50 atm. How many moles of gas B "
    "are there?", "ideal_gas_moles", "n", [("-", "2.00", "atm"), ("-", "5.00", "L"), ("V", "3.00", "L"),
                                           ("T", "300", "K"), ("P", "1.50", "atm")], "trap:another_value", S)
add("Flask A holds 2.00 L of N2 at 1.00 atm; flask B holds 0.500 mol of O2 at 298 K in 4.00 L. What is the pressure "
    "in flask B?", "ideal_gas_pressure", "P", [("-", "2.00", "L"), ("-", "1.00", "atm"), ("n", "0.500", "mol"),
                                               ("T", "298", "K"), ("V", "4.00", "L")], "trap:another_value", S)
add("What is the pressure of 0.250 mol of He at 300 K in flask B, if flask A has a volume of 5.00 L?",
    "ideal_gas_pressure", "P", [("n", "0.250", "mol"), ("T", "300", "K"), ("-", "5.00", "L")], "trap:another_value",
    value=None)
add("How many moles of O2 are in a 10.0 L cylinder at 25 °C, when the N2 cylinder beside it reads 150 atm?",
    "ideal_gas_moles", "n", [("V", "10.0", "L"), ("T", "25", "°C"), ("-", "150", "atm")], "trap:another_value",
    value=None)
add("A 2.00 L bulb of neon is at 0.800 atm and 300 K, while the argon bulb is at 1.20 atm. How many moles of neon "
    "are in its bulb?", "ideal_gas_moles", "n", [("V", "2.00", "L"), ("P", "0.800", "atm"), ("T", "300", "K"),
                                                 ("-", "1.20", "atm")], "trap:another_value", S)
add("How much heat is needed to raise 100.0 g of water from 20.0 °C to 50.0 °C if the specific heat of iron is "
    "0.449 J/(g·°C)?", "calorimetry_heat", "q", [("m", "100.0", "g"), ("T1", "20.0", "°C"), ("T2", "50.0", "°C"),
                                                 ("-", "0.449", "J/(g·°C)")], "trap:another_value",
    fill={"c": ("4.184", "J/(g·°C)")})
add("How much heat does a 50.0 g iron block absorb when heated from 25.0 °C to 75.0 °C? Water: c = 4.184 J/(g·°C); "
    "iron: c = 0.449 J/(g·°C).", "calorimetry_heat", "q",
    [("m", "50.0", "g"), ("T1", "25.0", "°C"), ("T2", "75.0", "°C"), ("-", "4.184", "J/(g·°C)"),
     ("c", "0.449", "J/(g·°C)")], "trap:another_value", S)
add("How many moles of NaCl are in 29.2 g of NaCl, when the KCl sample weighs 37.3 g?", "moles_from_mass", "n",
    [("m", "29.2", "g"), ("formula", "NaCl", None), ("-", "37.3", "g")], "trap:another_value", S)
add("Beaker A holds 18.0 g of water and beaker B holds 36.0 g of ethanol (C2H5OH). How many moles of ethanol are in "
    "beaker B?", "moles_from_mass", "n", [("-", "18.0", "g"), ("m", "36.0", "g"), ("formula", "C2H5OH", None)],
    "trap:another_value", S)
add("What is the molarity of a NaCl solution in a 500.0 mL flask, given that the 250.0 mL flask beside it holds "
    "5.85 g of KCl?", "molarity_from_mass", "c", [("V", "500.0", "mL"), ("formula", "NaCl", None), ("-", "250.0", "mL"),
                                                  ("-", "5.85", "g")], "trap:another_value", value=None)

# More clause forms: a label, a bracket naming the owner, "compared with", "unlike", a note, a possessive.
add("What is the pH of 0.10 M HA (Ka = 6.8e-4 [HF])?", "ph_weak_acid", "pH", [("c", "0.10", "M"), ("-", "6.8e-4", "")],
    "trap:another_value", value=None)
add("What is the pH of 0.15 M HX? Ka: 2.0e-5 (HX), 7.0e-4 (HY).", "ph_weak_acid", "pH",
    [("c", "0.15", "M"), ("Ka", "2.0e-5", ""), ("-", "7.0e-4", "")], "trap:another_value", S)
add("Calculate the pH of 0.10 M HZ; the Ka of HZ is 3.0e-6, compared with 1.8e-5 for acetic acid.", "ph_weak_acid",
    "pH", [("c", "0.10", "M"), ("Ka", "3.0e-6", ""), ("-", "1.8e-5", "")], "trap:another_value", S)
add("What is k at 330 K for reaction B, whose k at 300 K is 0.020 s^-1? Reaction A's activation energy: 52 kJ/mol.",
    AK, "k2", [("T2", "330", "K"), ("k1", "0.020", "s^-1"), ("T1", "300", "K"), ("-", "52", "kJ/mol")],
    "trap:another_value", value=None)
add("For 2NO2 <=> N2O4, Kc = 170 at 298 K. What is ΔG° at 298 K for N2 + O2 <=> 2NO?", "delta_g_from_k", "dG",
    [("-", "170", ""), ("T", "298", "K")], "trap:another_value", value=None)
add("Cell B: E° = 0.34 V. What is ΔG° for a cell with n = 2 and E° = 1.10 V?", "delta_g_from_cell_potential", "dG",
    [("-", "0.34", "V"), ("n", "2", ""), ("E", "1.10", "V")], "trap:another_value", S)
add("E° = 1.10 V for the zinc-copper cell and 0.46 V for the copper-silver cell. What is E for the copper-silver cell "
    "at 298 K when Q = 0.010 and n = 2?", "nernst_potential", "E",
    [("-", "1.10", "V"), ("E0", "0.46", "V"), ("T", "298", "K"), ("Q", "0.010", ""), ("n", "2", "")],
    "trap:another_value", S)
add("Methyl orange (ε = 2.7e4 L/(mol·cm)) and a 1.00 cm cuvette give A = 0.54 for a solution of bromocresol green. "
    "What is the bromocresol green concentration?", "beer_lambert_concentration", "c",
    [("-", "2.7e4", "L/(mol·cm)"), ("l", "1.00", "cm"), ("A", "0.54", "")], "trap:another_value", value=None)
add("A solution of dye B has A = 0.30 in a 2.00 cm cell; ε(dye B) = 5.0e3 L/(mol·cm), ε(dye A) = 9.0e3 L/(mol·cm). "
    "What is the concentration of dye B?", "beer_lambert_concentration", "c",
    [("A", "0.30", ""), ("l", "2.00", "cm"), ("eps", "5.0e3", "L/(mol·cm)"), ("-", "9.0e3", "L/(mol·cm)")],
    "trap:another_value", S)
add("Benzene's Kf is 5.12 °C/m. What is the freezing point depression of a 0.50 m aqueous sucrose solution?",
    "freezing_point_depression", "dT", [("-", "5.12", "°C/m"), ("b", "0.50", "m")], "trap:another_value",
    fill={"i": ("1", ""), "K": ("1.86", "K·kg/mol")})
add("The Kb of water is 0.512 °C/m. A 0.20 m solution of urea in chloroform is made; chloroform's Kb is 3.63 °C/m. "
    "What is the boiling point elevation?", "boiling_point_elevation", "dT",
    [("-", "0.512", "°C/m"), ("b", "0.20", "m"), ("K", "3.63", "°C/m")], "trap:another_value", fill={"i": ("1", "")})
add("Gas B: 2.50 atm. Gas A: 1.00 mol in 20.0 L at 300 K. What is the pressure of gas A?", "ideal_gas_pressure", "P",
    [("-", "2.50", "atm"), ("n", "1.00", "mol"), ("V", "20.0", "L"), ("T", "300", "K")], "trap:another_value", S)
add("What volume does 0.50 mol of He occupy at 273 K, if the neon in the next tank is at 3.0 atm?", "ideal_gas_volume",
    "V", [("n", "0.50", "mol"), ("T", "273", "K"), ("-", "3.0", "atm")], "trap:another_value", value=None)
add("Flask 1 (2.00 L) and flask 2 (5.00 L) each hold 0.100 mol of gas at 300 K. What is the pressure in flask 2?",
    "ideal_gas_pressure", "P", [("-", "2.00", "L"), ("V", "5.00", "L"), ("n", "0.100", "mol"), ("T", "300", "K")],
    "trap:another_value", S)
add("What is the pH of 0.030 M NaOH, when the beaker of KCl next to it is 0.50 M?", "ph_strong_base", "pH",
    [("c", "0.030", "M"), ("-", "0.50", "M")], "trap:another_value", S, implied={"n_oh": 1})
add("What is the molarity of 10.0 g of NaOH in 250.0 mL of solution? (The KOH flask holds 14.0 g in 500.0 mL.)",
    "molarity_from_mass", "c", [("m", "10.0", "g"), ("formula", "NaOH", None), ("V", "250.0", "mL"),
                                ("-", "14.0", "g"), ("-", "500.0", "mL")], "trap:another_value", S)
add("How much heat is needed to warm 200.0 g of water from 25.0 °C to 35.0 °C? Specific heat of glass: 0.84 "
    "J/(g·°C).", "calorimetry_heat", "q", [("m", "200.0", "g"), ("T1", "25.0", "°C"), ("T2", "35.0", "°C"),
                                           ("-", "0.84", "J/(g·°C)")], "trap:another_value",
    fill={"c": ("4.184", "J/(g·°C)")})
add("The specific heat of aluminum is 0.897 J/(g·°C) and that of water is 4.184 J/(g·°C). How much heat is needed "
    "to warm 150.0 g of aluminum from 20.0 °C to 70.0 °C?", "calorimetry_heat", "q",
    [("c", "0.897", "J/(g·°C)"), ("-", "4.184", "J/(g·°C)"), ("m", "150.0", "g"), ("T1", "20.0", "°C"),
     ("T2", "70.0", "°C")], "trap:another_value", S)
add("What is the molar solubility of AgCl (Ksp = 1.8e-10), given that AgBr has Ksp = 5.0e-13?", "ksp_molar_solubility",
    "s", [("Ksp", "1.8e-10", ""), ("-", "5.0e-13", "")], "trap:another_value", S, implied={"x": 1, "y": 1})
add("What is the molar solubility of PbI2, if the Ksp of AgI is 8.5e-17?", "ksp_molar_solubility", "s",
    [("-", "8.5e-17", "")], "trap:another_value", value=None)
add("Reaction A has k = 0.10 s^-1. For reaction B, k = 0.020 s^-1 and [B]0 = 0.50 M. What is [B] after 30 s?",
    "first_order_concentration", "A", [("-", "0.10", "s^-1"), ("k", "0.020", "s^-1"), ("A0", "0.50", "M"),
                                       ("t", "30", "s")], "trap:another_value", S)
add("What is the half-life of a first-order reaction? k = 0.015 s^-1 for reaction B.", "first_order_half_life",
    "t_half", [("-", "0.015", "s^-1")], "trap:another_value", value=None)
add("How much heat is needed to warm 80.0 g of water from 10.0 °C to 40.0 °C (0.900 J/(g·°C) for aluminium)?",
    "calorimetry_heat", "q", [("m", "80.0", "g"), ("T1", "10.0", "°C"), ("T2", "40.0", "°C"),
                              ("-", "0.900", "J/(g·°C)")], "trap:another_value", fill={"c": ("4.184", "J/(g·°C)")})
add("What is the pressure of 2.00 mol of gas in a 10.0 L tank at 300 K? The second tank's volume is 25.0 L.",
    "ideal_gas_pressure", "P", [("n", "2.00", "mol"), ("V", "10.0", "L"), ("T", "300", "K"), ("-", "25.0", "L")],
    "trap:another_value", S)
add("What volume does 1.00 mol of gas occupy at 1.00 atm? T = 350 K in the neighbouring flask.", "ideal_gas_volume",
    "V", [("n", "1.00", "mol"), ("P", "1.00", "atm"), ("-", "350", "K")], "trap:another_value", value=None)
add("What is the boiling point elevation of a 0.40 m aqueous glucose solution (0.512 °C/m for water)?",
    "boiling_point_elevation", "dT", [("b", "0.40", "m"), ("K", "0.512", "°C/m")], "legit:units",
    fill={"i": ("1", "")})
# More wordings of a generic salt with its acid's Ka.
for q, c, ka in [("What is the pH of 0.25 M KA? HA: Ka = 3.0e-5.", "0.25", "3.0e-5"),
                 ("Calculate the pH of 0.080 M NaZ, HZ being a weak acid with Ka = 2.0e-6.", "0.080", "2.0e-6"),
                 ("What is the pH of the salt solution 0.15 M NaX (Ka of its parent acid HX = 5.0e-7)?", "0.15",
                  "5.0e-7"),
                 ("If Ka(HA) = 1.0e-6, find the pH of a 0.50 M solution of the salt KA.", "0.50", "1.0e-6")]:
    add(q, "ph_salt_of_weak_acid", "pH", [("c", c, "M"), ("Ka", ka, "")], "legit:generic_salt", S)
add("What is the pH of a 0.10 M solution of a weak acid?", "ph_weak_acid", "pH", [("c", "0.10", "M")],
    "trap:generic_acid", value=None)

# ---- Questions no capability answers, in every field.
for q, field in [
        ("What is the average kinetic energy of a gas molecule at 300 K?", "gases"),
        ("What is the total kinetic energy of 2.00 mol of an ideal gas at 25 °C?", "gases"),
        ("What is the kinetic energy of a 0.50 kg ball moving at 4.0 m/s?", "gases"),
        ("What is the compressibility factor of CO2 at 50.0 atm and 300 K?", "gases"),
        ("What is the mean free path of N2 molecules at 1.00 atm and 298 K?", "gases"),
        ("At what temperature does nitrogen condense at 1.00 atm?", "gases"),
        ("What is the density of liquid ethanol at 20 °C?", "solutions"),
        ("What volume does 1.00 mol of liquid water occupy at 25 °C and 1.00 atm?", "solutions"),
        ("A 2.00 L bottle is filled with a 0.50 M NaCl solution at 25 °C. What is the pressure inside the bottle?",
         "solutions"),
        ("What is the molar volume of liquid benzene at 25 °C?", "solutions"),
        ("What is the solubility of KNO3 in 100 g of water at 40 °C?", "solutions"),
        ("What is the mass percent of NaCl in a solution made from 10.0 g of NaCl and 90.0 g of water?", "solutions"),
        ("How many ppm of lead are in a 500 g sample that contains 0.0020 g of lead?", "solutions"),
        ("What is the van't Hoff factor of 0.10 m NaCl whose freezing point is -0.35 °C?", "solutions"),
        ("What is the rate of a reaction at 300 K?", "kinetics"),
        ("How long does a zero-order reaction with [A]0 = 0.50 M and k = 0.010 M/s take to go to completion?",
         "kinetics"),
        ("What is the activation energy of the reverse reaction if the forward Ea is 50 kJ/mol and ΔH = -20 kJ/mol?",
         "kinetics"),
        ("What is the frequency factor of a reaction with Ea = 50 kJ/mol and k = 1.0e-3 s^-1 at 300 K?", "kinetics"),
        ("What is the final temperature when 50.0 g of water at 80.0 °C is mixed with 50.0 g of water at 20.0 °C?",
         "thermochemistry"),
        ("What is the entropy change when 1.00 mol of ice melts at 0 °C? ΔHfus = 6.01 kJ/mol.", "thermochemistry"),
        ("What is the specific heat of a metal if 50.0 g of it absorbs 500 J?", "thermochemistry"),
        ("What is the enthalpy of vaporization of water at 100 °C?", "thermochemistry"),
        ("What is Kc for N2 + 3H2 <=> 2NH3 if at equilibrium [N2] = 0.10 M, [H2] = 0.30 M and [NH3] = 0.050 M?",
         "equilibrium"),
        ("What is the reaction quotient of 2SO2 + O2 <=> 2SO3 when all three are 0.10 M?", "equilibrium"),
        ("Which way does a reaction shift at 25 °C if Q = 5.0 and K = 2.0?", "equilibrium"),
        ("How many electrons are transferred in Zn + Cu2+ -> Zn2+ + Cu?", "electrochemistry"),
        ("What charge in coulombs passes when a current of 2.00 A flows for 10.0 min?", "electrochemistry"),
        ("Which is the stronger oxidizing agent, Cl2 or Br2?", "electrochemistry"),
        ("What is the percent composition of a mixture of 10.0 g of NaCl and 5.0 g of KCl?", "stoichiometry"),
        ("What is the density of a 5.00 g block with a volume of 2.00 cm3?", "stoichiometry"),
        ("How many significant figures are in 0.00450 g?", "stoichiometry"),
        ("What is the dipole moment of HCl?", "molecular properties"),
        ("How many valence electrons are in 2.0 mol of CO2?", "molecular properties"),
        ("What is the bond angle in H2O?", "molecular properties"),
        ("How many protons are in 0.50 mol of Na atoms?", "molecular properties"),
        ("What is the wavelength of an electron moving at 1.0e6 m/s?", "spectroscopy"),
        ("What is the ionization energy of a hydrogen atom in its n = 2 state?", "spectroscopy"),
        ("How many peaks appear in the 1H NMR spectrum of ethanol?", "spectroscopy"),
        ("What is the absorbance of a solution that transmits 25% of the light?", "spectroscopy"),
        ("What is the pH of a 0.10 M solution of NaHCO3?", "acids and bases"),
        ("What is the pH at the equivalence point when 0.10 M NH3 is titrated with 0.10 M HCl?", "acids and bases"),
        ("What is the pKb of a base whose Kb is 1.8e-5?", "acids and bases"),
        ("What is Kw at 40 °C?", "acids and bases"),
        ("What is the density of water at 25 °C and 1.00 atm?", "solutions"),
        ("How many moles of water are in a 1.00 L bottle of water at 25 °C?", "stoichiometry")]:
    refused(q, field)


def main():
    base.write_table("routed_pages_evidence.jsonl", CASES)


if __name__ == "__main__":
    main()
