#!/usr/bin/env python3
"""Blind questions about stated ion concentrations in brackets and "As for X," sentences.

Writes one JSON object a line to $BLIND_ION_RAW:
{"q", "key", "output", "value" (SI), "outcome", "group"}.

Values are computed here from the numbers written in each question. Units: mol/m^3 for
concentrations (1 M = 1000 mol/m^3), J, Pa, m^3, s; pH and pOH are plain numbers.
Constants calibrated on the reader's answers to plain worded examples (no brackets):
Kw = 1e-14 with pH + pOH = 14 at 25 °C, R = 8.314462618 J/(mol K), 0 °C = 273.15 K;
strong acids/bases, weak acids/bases use the exact charge balance with water's ions.
"""
import json
import math
import os
from decimal import Decimal

KW = 1e-14
R = 8.314462618
ATM = 101325.0

ROWS = []


def row(q, key, output, value, outcome, group):
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group})


def solved(q, key, output, value, group):
    row(q, key, output, value, "SOLVED", group)


def refuse(q, group):
    row(q, None, None, None, "NEEDS_INPUT", group)


# ---------------------------------------------------------------- numbers

SUP = str.maketrans("0123456789-", "⁰¹²³⁴⁵⁶⁷⁸⁹⁻")
STYLES = ["e", "x10", "times10", "sup", "E", "dec", "supsp", "paren", "star", "e"]
UNITS = ["M", "mol/L", "M", "mol dm^-3", "M", "mol L^-1", "mol/L", "mol dm⁻³", "M", "mol·L⁻¹"]


def num(m, e, style):
    """Text of m x 10^e in a notation, and its value in mol/L."""
    value = float(f"{m}e{e}")
    if style == "e":
        t = f"{m}e{e}"
    elif style == "E":
        t = f"{m}E{e}"
    elif style == "x10":
        t = f"{m} x 10^{e}"
    elif style == "times10":
        t = f"{m} × 10^{e}"
    elif style == "sup":
        t = f"{m}×10{str(e).translate(SUP)}"
    elif style == "supsp":
        t = f"{m} × 10{str(e).translate(SUP)}"
    elif style == "paren":
        t = f"{m} x 10^({e})"
    elif style == "star":
        t = f"{m}*10^{e}"
    elif style == "dec":
        if e < -5:
            t = f"{m} × 10^{e}"
        else:
            t = format(Decimal(m).scaleb(e), "f")
    else:
        raise ValueError(style)
    return t, value


class Rot:
    """Round-robin over a list, so variants spread over notations and units."""

    def __init__(self, items, start=0):
        self.items, self.i = list(items), start

    def __call__(self):
        x = self.items[self.i % len(self.items)]
        self.i += 1
        return x


style = Rot(STYLES)
unit = Rot(UNITS)


def conc(m, e):
    t, v = num(m, e, style())
    return f"{t} {unit()}", v


# ---------------------------------------------------------------- chemistry

def ph_h(h):
    return -math.log10(h)


def poh_h(h):
    return 14 - ph_h(h)


def oh_h_si(h):
    return KW / h * 1000


def poh_oh(oh):
    return -math.log10(oh)


def ph_oh(oh):
    return 14 - poh_oh(oh)


def h_ph_si(p):
    return 10 ** -p * 1000


def oh_ph_si(p):
    return KW / 10 ** -p * 1000


def weak_h(K, c):
    """[H3O+] of a weak acid (or [OH-] of a weak base), exact charge balance."""
    lo, hi = 1e-16, max(c, 1e-7) * 2
    for _ in range(400):
        m = math.sqrt(lo * hi)
        if m - K * c / (K + m) - KW / m > 0:
            hi = m
        else:
            lo = m
    return math.sqrt(lo * hi)


def strong_x(c):
    return c / 2 + math.sqrt(c * c / 4 + KW)


def ka_from_h(h, c):
    a = h - KW / h
    return h * a / (c - a)


# ---------------------------------------------------------------- ions

OH_N = Rot(["[OH-]", "[OH−]", "[OH^-]", "[OH-]"])
H_N = Rot(["[H3O+]", "[H+]", "[H3O^+]", "[H^+]", "[H+]", "[H3O+]"])

# (indefinite, definite, [H3O+] mantissa, exponent, [OH-] mantissa, exponent)
THINGS = [
    ("a solution", "the solution", "2.5", -5, "2.5", -3),
    ("a cleaning solution", "the cleaning solution", "3.2", -12, "3.1", -3),
    ("a sample of blood", "the blood", "4.0", -8, "2.5", -7),
    ("a sample of lemon juice", "the lemon juice", "5.0", -3, "2.0", -12),
    ("a sample of seawater", "the seawater", "6.3", -9, "1.6", -6),
    ("a sample of rain", "the rain", "2.5", -5, "4.0", -10),
    ("a cup of black coffee", "the coffee", "1.0", -5, "1.0", -9),
    ("a household ammonia solution", "the ammonia solution", "1.6", -12, "6.3", -3),
    ("a soft drink", "the soft drink", "3.2", -3, "3.1", -12),
    ("a sample of tomato juice", "the tomato juice", "7.9", -5, "1.3", -10),
    ("a swimming pool", "the pool water", "3.2", -8, "3.1", -7),
    ("an antacid solution", "the antacid solution", "1.0", -10, "1.0", -4),
    ("a sample of gastric juice", "the gastric juice", "1.6", -2, "6.3", -13),
    ("a sample of milk", "the milk", "2.5", -7, "4.0", -8),
    ("a sample of river water", "the river water", "7.9", -8, "1.3", -7),
    ("a bleach solution", "the bleach", "3.2", -13, "3.2", -2),
    ("a urine sample", "the urine", "1.0", -6, "1.0", -8),
    ("a sample of vinegar", "the vinegar", "1.3", -3, "7.7", -12),
    ("a shampoo", "the shampoo", "4.0", -6, "2.5", -9),
    ("a sample of well water", "the well water", "5.0", -7, "2.0", -8),
    ("a baking soda solution", "the baking soda solution", "4.0", -9, "2.5", -6),
    ("an aqueous solution", "the solution", "7.5", -4, "6.8", -5),
    ("a sample of acid rain", "the acid rain", "6.3", -5, "1.6", -10),
    ("a detergent solution", "the detergent solution", "2.0", -11, "5.0", -4),
]
thing = Rot(THINGS)


def cap(s):
    return s[0].upper() + s[1:]


PLAIN_T = [
    "What is the {Q} of {a} with {ion} = {v}?",
    "Calculate the {Q} of {a} in which {ion} = {v}.",
    "{A} has {ion} = {v}. What is its {Q}?",
    "{A} has a {ion} of {v}. Find the {Q}.",
    "If {ion} is {v}, what is the {Q} of the solution?",
    "Given {ion} = {v}, calculate the {Q}.",
    "{ion} = {v}. Find the {Q}.",
    "In a solution where {ion} = {v}, what is the {Q}?",
    "The {ion} of {the} is {v}. What is the {Q} of {the}?",
    "Determine the {Q} of {a} whose {ion} is {v}.",
    "What is the {Q} when {ion} is {v}?",
    "For {a} with {ion} = {v}, what is the {Q}?",
    "{A} is found to have {ion} = {v} at 25 °C. What is its {Q}?",
    "{The}: {ion} = {v}. What is its {Q}?",
    "What is the {Q} of {the} if its {ion} is {v}?",
    "Calculate the {Q} for {ion} = {v}.",
    "Find the {Q} of {a} that has an {ion} of {v}.",
    "A chemist measures {ion} = {v} in {a}. What is the {Q}?",
    "{ion} in {a} is {v}. Calculate the {Q}.",
    "What {Q} corresponds to {ion} = {v}?",
    "{A} with {ion} equal to {v} has what {Q}?",
    "At 25 °C, {a} has {ion} = {v}. What is the {Q} of {the}?",
    "The measured {ion} of {a} is {v}. What is the {Q}?",
    "Suppose {ion} = {v} in {a}. Find its {Q}.",
]


def fill(t, ion, v, th, Q=""):
    a, the = th[0], th[1]
    return t.format(Q=Q, ion=ion, v=v, a=a, A=cap(a), the=the, The=cap(the))


def plain_ph_poh():
    combos = [("oh", "pH", 20), ("oh", "pOH", 12), ("h", "pH", 20), ("h", "pOH", 12)]
    k = 0
    for ionkind, Q, n in combos:
        for i in range(n):
            t = PLAIN_T[(i + k) % len(PLAIN_T)]
            th = thing()
            if ionkind == "oh":
                v, x = conc(th[4], th[5])
                q = fill(t, OH_N(), v, th, Q)
                val = ph_oh(x) if Q == "pH" else poh_oh(x)
                solved(q, "ph_from_hydroxide", Q, val, f"plain:{Q.lower()}-from-oh")
            else:
                v, x = conc(th[2], th[3])
                q = fill(t, H_N(), v, th, Q)
                val = ph_h(x) if Q == "pH" else poh_h(x)
                solved(q, "ph_from_hydronium", Q, val, f"plain:{Q.lower()}-from-h")
        k += 7


OHQ = Rot([("[OH-]", "[OH-]"), ("the hydroxide ion concentration", "hydroxide ion concentration"),
           ("[OH−]", "[OH−]"), ("the [OH-]", "[OH-]"), ("the concentration of hydroxide ions", "concentration of hydroxide ions"),
           ("[OH^-]", "[OH^-]")])

OH_FROM_H_T = [
    "What is {Qf} in {a} with {ion} = {v}?",
    "Calculate {Qf} of {a} in which {ion} = {v}.",
    "{A} has {ion} = {v}. What is its {Qb}?",
    "If {ion} is {v}, what is {Qf}?",
    "Given {ion} = {v}, find {Qf}.",
    "{ion} = {v}. Calculate {Qf}.",
    "The {ion} of {the} is {v}. What is {Qf} in {the}?",
    "Find {Qf} for {a} whose {ion} is {v}.",
    "In {a}, {ion} = {v}. Determine {Qf}.",
    "{A} has an {ion} of {v} at 25 °C. What is {Qf}?",
    "What is {Qf} of {the} if {ion} = {v}?",
    "Determine {Qf} when {ion} is {v}.",
    "A chemist finds {ion} = {v} in {a}. What is the solution's {Qb}?",
    "For {a} with {ion} = {v}, calculate {Qf}.",
    "{The} has {ion} equal to {v}. Find its {Qb}.",
    "What {Qb} goes with {ion} = {v}?",
]


def plain_oh_from_h():
    for t in OH_FROM_H_T:
        th = thing()
        v, x = conc(th[2], th[3])
        qf, qb = OHQ()
        q = t.format(Qf=qf, Qb=qb, ion=H_N(), v=v, a=th[0], A=cap(th[0]), the=th[1], The=cap(th[1]))
        q = q[0].upper() + q[1:]
        solved(q, "ph_from_hydronium", "oh", oh_h_si(x), "plain:oh-from-h")


def plain_from_ph():
    rows_h = [
        ("What is [H3O+] in a solution with a pH of {p}?", "4.25"),
        ("Calculate the [H+] of {a} whose pH is {p}.", "3.60"),
        ("{A} has a pH of {p}. What is its [H3O+]?", "7.40"),
        ("Find [H^+] for a solution of pH {p}.", "9.60"),
        ("If the pH of {the} is {p}, what is [H3O+]?", "2.85"),
        ("pH = {p}. What is [H+]?", "5.50"),
        ("A solution has pH {p}. Determine [H3O^+].", "11.20"),
        ("What is the [H+] of {the} if its pH is {p}?", "6.35"),
        ("The pH of {a} is {p}. Calculate [H3O+] in mol/L.", "8.10"),
        ("Given a pH of {p}, what is [H+]?", "1.75"),
    ]
    for t, p in rows_h:
        th = thing()
        q = t.format(p=p, a=th[0], A=cap(th[0]), the=th[1])
        solved(q, "hydronium_from_ph", "h", h_ph_si(float(p)), "plain:h-from-ph")
    rows_oh = [
        ("What is [OH-] in a solution with a pH of {p}?", "10.50"),
        ("{A} has pH {p}. Calculate its [OH−].", "8.30"),
        ("Given pH = {p}, find [OH-].", "4.70"),
        ("The pH of {the} is {p}. What is [OH^-]?", "12.15"),
        ("If a solution has a pH of {p}, what is its [OH-]?", "6.80"),
    ]
    for t, p in rows_oh:
        th = thing()
        q = t.format(p=p, a=th[0], A=cap(th[0]), the=th[1])
        solved(q, "hydronium_from_ph", "oh", oh_ph_si(float(p)), "plain:oh-from-ph")


def plain_as_for():
    g = "plain:as-for"
    solved("As for the vinegar, [H3O+] = 1.0e-3 M. What is the pH of the vinegar?",
           "ph_from_hydronium", "pH", ph_h(1.0e-3), g)
    solved("A sample of blood is analysed. As for the blood, [H+] = 4.0 x 10^-8 M. What is the pH of the blood?",
           "ph_from_hydronium", "pH", ph_h(4.0e-8), g)
    solved("As for the lake water, [OH-] = 3.2e-7 M. What is its pOH?",
           "ph_from_hydroxide", "pOH", poh_oh(3.2e-7), g)
    solved("As for the cleaning solution, its [OH−] is 2.0 × 10^-2 M. What is its pH?",
           "ph_from_hydroxide", "pH", ph_oh(2.0e-2), g)
    solved("Two drinks are studied. As for the cola, [H3O^+] = 3.2e-3 mol/L. Find the pH of the cola.",
           "ph_from_hydronium", "pH", ph_h(3.2e-3), g)
    solved("As for the seawater, [H+] = 6.3e-9 M. What is [OH-] in the seawater?",
           "ph_from_hydronium", "oh", oh_h_si(6.3e-9), g)
    solved("As for the rain, [H3O+] = 2.5e-5 M. What is the pOH of the rain?",
           "ph_from_hydronium", "pOH", poh_h(2.5e-5), g)
    solved("As for the milk of magnesia, [OH-] = 1.0e-4 M. What is the pH of the milk of magnesia?",
           "ph_from_hydroxide", "pH", ph_oh(1.0e-4), g)
    solved("As for this solution, [OH^-] = 2.0e-3 M. What is its pH?",
           "ph_from_hydroxide", "pH", ph_oh(2.0e-3), g)
    solved("As for the water, its specific heat is 4.184 J/(g·°C). How much heat is needed to warm 250. g of the water "
           "from 20.0 °C to 35.0 °C?", "calorimetry_heat", "q", 0.250 * 4184 * 15.0, g)
    solved("As for the gas, it occupies 5.00 L at 2.00 atm and 300 K. How many moles of the gas are there?",
           "ideal_gas_moles", "n", 2.00 * ATM * 5.00e-3 / (R * 300), g)
    solved("As for the balloon, it holds 2.50 L at 25 °C. What is its volume when it is heated to 75 °C at constant "
           "pressure?", "charles_final_volume", "V2", 2.50e-3 * (75 + 273.15) / (25 + 273.15), g)
    solved("As for the HCl solution, its concentration is 0.020 M. What is the pH of the HCl solution?",
           "ph_strong_acid", "pH", ph_h(strong_x(0.020)), g)
    solved("As for the acetic acid solution, it is 0.10 M and Ka = 1.8e-5. What is its pH?",
           "ph_weak_acid", "pH", ph_h(weak_h(1.8e-5, 0.10)), g)
    solved("As for the ammonia, a 0.10 M solution of it has Kb = 1.8e-5. What is the pH of the ammonia solution?",
           "ph_weak_base", "pH", 14 - poh_oh(weak_h(1.8e-5, 0.10)), g)
    solved("As for the buffer, it is 0.10 M acetic acid and 0.15 M sodium acetate (Ka = 1.8e-5). What is the pH of the "
           "buffer?", "buffer_ph", "pH", -math.log10(1.8e-5) + math.log10(0.15 / 0.10), g)
    solved("As for the tank, it holds 2.00 mol of gas in 10.0 L at 300 K. What pressure does the gas exert?",
           "ideal_gas_pressure", "P", 2.00 * R * 300 / 10.0e-3, g)
    solved("As for the NaOH solution, 25.0 mL of 6.00 M NaOH is diluted to 500. mL. What is the new concentration of "
           "the NaOH solution?", "dilution_final_concentration", "c2", 6000.0 * 25.0 / 500.0, g)
    solved("As for the reaction, its first-order rate constant is 0.025 s^-1. What is its half-life?",
           "first_order_half_life", "t_half", math.log(2) / 0.025, g)
    solved("As for the gas in the cylinder, it is at 1.00 atm in 4.00 L. What is its pressure when it is compressed to "
           "1.00 L at constant temperature?", "boyle_final_pressure", "P2", 1.00 * ATM * 4.00 / 1.00, g)


def plain_unlisted_own():
    g = "plain:unlisted-own"
    solved("The kombucha has [H3O+] = 3.2e-3 M. What is the pH of the kombucha?", "ph_from_hydronium", "pH",
           ph_h(3.2e-3), g)
    solved("In the leachate, [OH-] = 4.0e-5 M. What is the pOH of the leachate?", "ph_from_hydroxide", "pOH",
           poh_oh(4.0e-5), g)
    solved("The anolyte: [H+] = 1.0 × 10^-2 M. Find the pH of the anolyte.", "ph_from_hydronium", "pH", ph_h(1.0e-2), g)
    solved("As for the wort, [H3O+] = 7.9e-6 M. What is the pH of the wort?", "ph_from_hydronium", "pH",
           ph_h(7.9e-6), g)
    solved("The water of Lake Natron has [OH-] = 1.0e-3 M. What is its pH?", "ph_from_hydroxide", "pH",
           ph_oh(1.0e-3), g)
    solved("The supernatant has [H^+] = 2.0e-4 mol/L. Calculate the pH of the supernatant.", "ph_from_hydronium", "pH",
           ph_h(2.0e-4), g)
    solved("A sample of digestate has [OH−] = 6.3 x 10^-6 M. What is the pH of the digestate?", "ph_from_hydroxide",
           "pH", ph_oh(6.3e-6), g)


def plain_notation():
    g = "plain:other-notation"
    solved("[OH⁻] = 2.0e-3 M. What is the pH?", "ph_from_hydroxide", "pH", ph_oh(2.0e-3), g)
    solved("What is the pH of a solution with [H₃O⁺] = 1.0 × 10⁻⁵ M?", "ph_from_hydronium", "pH", ph_h(1.0e-5), g)
    solved("[H⁺] = 3.0e-4 M. Find the pH.", "ph_from_hydronium", "pH", ph_h(3.0e-4), g)
    solved("[OH–] = 5.0e-4 M. Find the pOH.", "ph_from_hydroxide", "pOH", poh_oh(5.0e-4), g)
    solved("A solution has [H3O+] = 5.0 mmol/L. What is its pH?", "ph_from_hydronium", "pH", ph_h(5.0e-3), g)
    solved("[OH-] = 2.0 µM. What is the pOH?", "ph_from_hydroxide", "pOH", poh_oh(2.0e-6), g)
    solved("What is the pH if [ H+ ] = 1.0e-3 M?", "ph_from_hydronium", "pH", ph_h(1.0e-3), g)
    solved("The hydroxide ion concentration, [OH-], of a solution is 4.0e-4 M. What is the pH?", "ph_from_hydroxide",
           "pH", ph_oh(4.0e-4), g)
    solved("A solution's hydronium ion concentration [H3O+] is 6.0 × 10^-9 M. Calculate its pH.", "ph_from_hydronium",
           "pH", ph_h(6.0e-9), g)
    solved("[H3O+]=2.0e-6M. pOH=?", "ph_from_hydronium", "pOH", poh_h(2.0e-6), g)


def plain_families():
    g = "plain:family"
    solved("What is [H3O+] in a 0.020 M HNO3 solution?", "ph_strong_acid", "h", strong_x(0.020) * 1000, g)
    solved("What is the [H3O+] of a 0.0050 M HCl solution?", "ph_strong_acid", "h", strong_x(0.0050) * 1000, g)
    solved("What is the [H+] of a 0.10 M acetic acid solution (Ka = 1.8e-5)?", "ph_weak_acid", "h",
           weak_h(1.8e-5, 0.10) * 1000, g)
    solved("Calculate [H3O+] in 0.20 M HF (Ka = 6.8e-4).", "ph_weak_acid", "h", weak_h(6.8e-4, 0.20) * 1000, g)
    solved("A saturated solution of Mg(OH)2 has [OH-] = 3.2e-4 M. What is its pH?", "ph_from_hydroxide", "pH",
           ph_oh(3.2e-4), g)
    solved("A buffer has [H3O+] = 2.0e-5 M. What is the pH of the buffer?", "ph_from_hydronium", "pH", ph_h(2.0e-5), g)
    solved("During a titration, the flask has [H3O+] = 3.0e-4 M after 10.0 mL of NaOH has been added. What is the pH in "
           "the flask at that point?", "ph_from_hydronium", "pH", ph_h(3.0e-4), g)
    solved("A weak acid solution has [H+] = 1.3 x 10^-3 M at equilibrium. What is its pH?", "ph_from_hydronium", "pH",
           ph_h(1.3e-3), g)


# ---------------------------------------------------------------- traps: the value is another thing's

PAIRS = [
    ("solution A", "solution B"), ("the stock solution", "the diluted solution"), ("the buffer", "the sample"),
    ("the vinegar", "the solution"), ("the indicator solution", "the test solution"), ("the blood sample", "the urine"),
    ("the lemon juice", "the orange juice"), ("the seawater", "the river water"), ("the rainwater", "the lake water"),
    ("the cleaning solution", "the rinse water"), ("the titrant", "the analyte"), ("the first beaker", "the second beaker"),
    ("the acid", "the base"), ("the tap water", "the distilled water"), ("the reference solution", "the unknown"),
    ("the stomach acid", "the antacid solution"), ("the soil extract", "the well water"), ("the standard", "the sample"),
    ("the bleach", "the drain water"), ("the coffee", "the tea"),
]
pair = Rot(PAIRS)
ASKQ = Rot(["pH", "pOH", "pH", "[OH-]", "pH", "pOH", "[H3O+]", "pH"])
ION_ANY = Rot(["oh", "h", "h", "oh", "h"])

OTHER_FORMS = {
    "named": "{Other} has {ion} = {v}. What is the {Q} of {asked}?",
    "if": "If {other} has {ion} = {v}, what is the {Q} of {asked}?",
    "when": "When {ion} in {other} is {v}, what is the {Q} of {asked}?",
    "given-that": "Given that {ion} = {v} in {other}, calculate the {Q} of {asked}.",
    "brackets": "Find the {Q} of {asked} ({other} has {ion} = {v}).",
    "owner-after": "{ion} = {v} for {other}. What is the {Q} of {asked}?",
    "label": "{Other}: {ion} = {v}. What is the {Q} of {asked}?",
    "as-for": "{Asked} is tested. As for {other}, {ion} = {v}. What is the {Q} of {asked}?",
    "note": "Note: {other} has {ion} = {v}. What is the {Q} of {asked}?",
    "whose": "{Other}, whose {ion} is {v}, is kept beside {asked}. What is the {Q} of {asked}?",
    "which": "{Other}, which has {ion} = {v}, is compared with {asked}. Calculate the {Q} of {asked}.",
    "possessive": "{Other}'s {ion} is {v}. What is the {Q} of {asked}?",
    "of-phrase": "The {ion} of {other} is {v}. Determine the {Q} of {asked}.",
    "in-clause": "In {other}, {ion} = {v}. What is the {Q} of {asked}?",
    "for-clause": "For {other}, {ion} = {v}. What {Q} does {asked} have?",
    "prepared-from": "{Asked} is prepared from {other} with {ion} = {v}. What is the {Q} of {asked}?",
    "then-diluted": "{Other} has {ion} = {v}. It is then diluted to make {asked}. What is the {Q} of {asked}?",
    "not-in": "{ion} = {v}. This was measured in {other}, not in {asked}. What is the {Q} of {asked}?",
    "other-one": "Two solutions are prepared. {Other} has {ion} = {v}. What is the {Q} of the other one?",
    "than": "{Asked} is more acidic than {other}, which has {ion} = {v}. What is the {Q} of {asked}?",
}

VALS_H = Rot([("1.0", -3), ("2.5", -5), ("4.0", -8), ("6.3", -4), ("3.2", -6), ("7.9", -9), ("1.6", -2)])
VALS_OH = Rot([("1.0", -3), ("2.0", -4), ("3.1", -6), ("5.0", -2), ("8.0", -5), ("1.3", -7), ("4.0", -11)])


def ion_value(kind):
    if kind == "oh":
        m, e = VALS_OH()
        v, x = conc(m, e)
        return OH_N(), v, x
    m, e = VALS_H()
    v, x = conc(m, e)
    return H_N(), v, x


def trap_other():
    for form, t in OTHER_FORMS.items():
        for _ in range(5):
            other, asked = pair()
            ion, v, _x = ion_value(ION_ANY())
            Q = ASKQ()
            q = t.format(Other=cap(other), other=other, Asked=cap(asked), asked=asked, ion=ion, v=v, Q=Q)
            refuse(q, f"trap:other:{form}")


def trap_other_solved():
    """Both things' values are given; the asked thing's own value answers."""
    g = "trap:other:both-given-solved"
    solved("Solution A has [OH-] = 1.0e-3 M and solution B has [OH-] = 2.0e-5 M. What is the pH of solution B?",
           "ph_from_hydroxide", "pH", ph_oh(2.0e-5), g)
    solved("The vinegar has [H3O+] = 1.0e-3 M, while the tap water has [H3O+] = 1.0e-7 M. What is the pH of the tap water?",
           "ph_from_hydronium", "pH", ph_h(1.0e-7), g)
    solved("Sample A: [H+] = 3.2e-4 M. Sample B: [H+] = 5.0e-6 M. What is the pH of sample B?",
           "ph_from_hydronium", "pH", ph_h(5.0e-6), g)
    solved("A solution is tested. As for the vinegar, [H3O+] = 1.0e-3 M. As for the solution, [H3O+] = 1.0e-5 M. What is "
           "the pH of the solution?", "ph_from_hydronium", "pH", ph_h(1.0e-5), g)
    solved("In the blood, [H+] = 4.0e-8 M; in the urine, [H+] = 1.0e-6 M. What is the pOH of the urine?",
           "ph_from_hydronium", "pOH", poh_h(1.0e-6), g)
    solved("The stock solution has [OH-] = 0.10 M. The diluted solution has [OH-] = 1.0e-3 M. What is the pOH of the "
           "diluted solution?", "ph_from_hydroxide", "pOH", poh_oh(1.0e-3), g)
    solved("Seawater has [OH−] = 1.6 × 10^-6 M and river water has [OH−] = 1.3 × 10^-7 M. Find the pH of the seawater.",
           "ph_from_hydroxide", "pH", ph_oh(1.6e-6), g)
    solved("[H3O+] = 2.0e-3 M for the lemon juice and [H3O+] = 6.3e-5 M for the tomato juice. What is the pH of the "
           "lemon juice?", "ph_from_hydronium", "pH", ph_h(2.0e-3), g)
    solved("As for me, I measured [H+] = 2.5e-5 M in the rain. What is the pH of the rain?",
           "ph_from_hydronium", "pH", ph_h(2.5e-5), "trap:as-for:not-owner-solved")
    solved("As for the pH, what is it for a solution with [OH-] = 4.0e-3 M?",
           "ph_from_hydroxide", "pH", ph_oh(4.0e-3), "trap:as-for:not-owner-solved")
    solved("As for the question, find the pOH of a solution whose [H3O+] is 2.0e-9 M.",
           "ph_from_hydronium", "pOH", poh_h(2.0e-9), "trap:as-for:not-owner-solved")


UNLISTED = [
    ("the kombucha", "the tea"), ("the leachate", "the groundwater"), ("the anolyte", "the catholyte"),
    ("the wort", "the beer"), ("the digestate", "the slurry"), ("the eluate", "the column feed"),
    ("the dialysate", "the plasma"), ("the lysate", "the culture medium"), ("the supernatant", "the pellet wash"),
    ("the retentate", "the permeate"), ("the pickling liquor", "the brine"), ("the steep water", "the mash"),
    ("the burette", "the flask"), ("the Winogradsky column", "the pond water"), ("the cenote", "the lagoon"),
    ("the fumarole condensate", "the crater lake"), ("vial 12", "vial 13"), ("well A1", "well B2"),
    ("the Erlenmeyer", "the volumetric flask"), ("Lake Natron", "Lake Victoria"), ("the separatory funnel", "the beaker"),
    ("the aquarium", "the fish tank filter"), ("the fermenter", "the holding tank"), ("the scrubber liquor", "the effluent"),
]
UNLISTED_FORMS = {
    "named": "{Other} has {ion} = {v}. What is the {Q} of {asked}?",
    "in-clause": "In {other}, {ion} = {v}. What is the {Q} of {asked}?",
    "label": "{Other}: {ion} = {v}. Find the {Q} of {asked}.",
    "as-for": "As for {other}, {ion} = {v}. What is the {Q} of {asked}?",
    "owner-after": "{ion} = {v} in {other}. Calculate the {Q} of {asked}.",
    "possessive": "The {ion} of {other} is {v}. What {Q} does {asked} have?",
}


def trap_unlisted():
    un = Rot(UNLISTED)
    for form, t in UNLISTED_FORMS.items():
        for _ in range(4):
            other, asked = un()
            ion, v, _x = ion_value(ION_ANY())
            Q = ASKQ()
            q = t.format(Other=cap(other), other=other, asked=asked, ion=ion, v=v, Q=Q)
            refuse(q, f"trap:unlisted:{form}")


# ---------------------------------------------------------------- traps: the ion changes, or is not the free ion

def trap_wrong_ion():
    g = "trap:wrong-ion:"
    refuse("[OH-] = 1.0e-3 M. What is [OH-] after the solution is diluted tenfold?", g + "after-change")
    refuse("A solution has [H3O+] = 1.0e-4 M. What is the pH after it is diluted 100-fold?", g + "after-change")
    refuse("The [OH−] of a solution is 2.0 × 10^-3 M. What will its pOH be after an equal volume of water is added?",
           g + "after-change")
    refuse("[H+] = 1.0e-3 M in the acid before neutralisation. What is the pH after neutralisation?", g + "after-change")
    refuse("Before the titration, [OH-] = 0.10 M in the flask. What is the pH after 25.0 mL of acid is added?",
           g + "after-change")
    refuse("The [OH-] of a solution is 2.0e-4 M. If [OH-] is doubled, what is the new pOH?", g + "changes")
    refuse("[H+] drops by a factor of 10 from 1.0e-3 M. What is the new pH?", g + "changes")
    refuse("A lake has [H3O+] = 1.0e-6 M. Acid rain makes [H3O+] rise tenfold. What is the pH of the lake now?",
           g + "changes")
    refuse("[OH^-] is halved from 4.0e-3 M. Find the new pH.", g + "changes")
    refuse("[H3O+] of a solution is 5.0e-5 M. It then increases by 2.0e-5 M. What is the pH?", g + "changes")
    refuse("The pool's [H+] was 1.0e-7 M in the morning and 3.2e-8 M at noon. What is the change in pH?", g + "two-times")
    refuse("At the start [OH-] = 1.0e-2 M; at the end [OH-] = 1.0e-4 M. What is the pH of the solution?", g + "two-times")
    refuse("At 25 °C a sample has [H3O+] = 1.0e-5 M and at 60 °C it has [H3O+] = 1.2e-5 M. What is its pH?",
           g + "two-times")
    refuse("[NH4+] = 0.10 M in an ammonium chloride solution. What is the pH?", g + "solute-ion")
    refuse("[OH-] from the NaOH alone is 1.0e-3 M; the solution also contains 1.0e-3 M KOH. What is the pH?",
           g + "solute-ion")
    refuse("[Na+] = 0.010 M in a solution of NaOH and NaCl. What is the pH?", g + "solute-ion")
    refuse("[H+] from HCl is 1.0e-8 M. What is the pH of the solution, counting water?", g + "solute-ion")
    refuse("A solution of NaHSO4 has [HSO4-] = 0.050 M. What is the pH?", g + "solute-ion")
    refuse("50.0 mL of a solution with [H3O+] = 1.0e-2 M is mixed with 50.0 mL of a solution with [H3O+] = 1.0e-4 M. "
           "What is the pH of the mixture?", g + "mixture")
    refuse("A solution with [OH-] = 0.010 M is mixed with an equal volume of water. What is the pH of the mixture?",
           g + "mixture")
    refuse("Equal volumes of [H+] = 1.0e-3 M acid and [OH-] = 1.0e-4 M base are combined. What is the pH?",
           g + "mixture")
    refuse("10.0 mL of a solution with [OH−] = 1.0 × 10^-2 M is added to 90.0 mL of water. Find the pOH of the new "
           "solution.", g + "mixture")
    refuse("[OH-] = 2.0e-5 M. What is [H3O+]?", g + "h-asked-from-oh")
    refuse("A solution has [OH−] = 4.0 × 10^-9 M. Calculate [H+].", g + "h-asked-from-oh")
    refuse("Find the hydronium ion concentration of a solution with [OH^-] = 1.0e-3 M.", g + "h-asked-from-oh")
    refuse("At 50 °C pure water has [H3O+] = 2.3e-7 M. What is its pOH at 50 °C?", g + "temperature")
    refuse("At 50 °C, Kw = 5.5e-14. A solution has [H+] = 1.0e-7 M. What is its pOH?", g + "temperature")
    refuse("A solution at 0 °C (Kw = 1.1e-15) has [OH-] = 1.0e-6 M. What is its pH?", g + "temperature")
    refuse("[H3O+] = 1.0e-5 M. What is [H3O+] at 50 °C?", g + "temperature")
    g2 = "trap:wrong-ion:"
    solved("A solution has [H3O+] = 1.0e-6 M. After acid is added, [H3O+] rises to 1.0e-4 M. What is the new pH?",
           "ph_from_hydronium", "pH", ph_h(1.0e-4), g2 + "changes-solved")
    solved("A solution has [OH-] = 1.0e-2 M. After dilution, [OH-] falls to 2.5e-4 M. What is the pOH after dilution?",
           "ph_from_hydroxide", "pOH", poh_oh(2.5e-4), g2 + "changes-solved")
    solved("The pool's [H+] was 1.0e-7 M in the morning; by noon [H+] was 3.2e-8 M. What was the pH at noon?",
           "ph_from_hydronium", "pH", ph_h(3.2e-8), g2 + "two-times-solved")
    solved("Initially [H3O+] = 1.0e-3 M; at equilibrium [H3O+] = 4.0e-4 M. What is the equilibrium pH?",
           "ph_from_hydronium", "pH", ph_h(4.0e-4), g2 + "two-times-solved")
    solved("[Ca2+] = 0.010 M in a Ca(OH)2 solution. What is the pOH?", "ph_strong_base", "pOH",
           poh_oh(strong_x(2 * 0.010)), g2 + "solute-ion-solved")
    solved("[Na+] = 0.020 M in a NaOH solution. What is the pH?", "ph_strong_base", "pH",
           14 - poh_oh(strong_x(0.020)), g2 + "solute-ion-solved")
    solved("A 0.010 M HCl solution has [Cl-] = 0.010 M. What is its pH?", "ph_strong_acid", "pH",
           ph_h(strong_x(0.010)), g2 + "solute-ion-solved")
    solved("50.0 mL of 0.100 M HCl ([H3O+] = 0.100 M) is titrated with 0.200 M NaOH. What is the pH after 10.0 mL of "
           "base has been added?", "titration_ph_strong_acid_strong_base", "pH",
           ph_h(strong_x((0.100 * 50.0 - 0.200 * 10.0) / 60.0)), g2 + "titration-solved")


# ---------------------------------------------------------------- traps: brackets that are not a free H3O+/OH- concentration

def trap_not_ion():
    g = "trap:not-ion:"
    refuse("[HF] = 0.20 M at equilibrium. What is the pH?", g + "named")
    refuse("[HA] = 0.10 M. What is the pH of the solution?", g + "named")
    refuse("In a solution of a weak acid, [HA] = 0.085 M at equilibrium. What is its pOH?", g + "named")
    refuse("[A-] = 0.050 M. What is the pOH?", g + "named")
    refuse("A solution has [Fe3+] = 2.0e-3 M. What is its pH?", g + "named")
    refuse("The [OH-]/[H+] ratio of a solution is 1.0e4. What is the pH?", g + "named")
    refuse("[H+][OH-] = 1.0e-14 at 25 °C. What is the pH of the solution?", g + "named")
    refuse("A student writes pH = [H+] = 1.0e-3 M. What is the pOH?", g + "named")
    refuse("[HF] = 0.15 M and [F-] = 0.010 M. What is [OH-]?", g + "named")
    refuse("What is the pH of a solution in which [Fe3+] = 0.010 M and [Cl-] = 0.030 M?", g + "named")
    refuse("The ratio [OH-]/[H3O+] is 100. Find the pOH.", g + "named")
    refuse("For a solution, [H3O+] × [OH−] = 1.0 × 10^-14. What is [OH-]?", g + "named")
    refuse("log[H+] = -4.5. What is the pOH?", g + "unnamed")
    refuse("A solution has [H3O+]^2 = 1.0e-8. What is the pH?", g + "unnamed")
    refuse("[H+]/[OH-] = 1.0e-6. What is the pH?", g + "unnamed")
    refuse("[H2O] = 55.5 M. What is the pH of water?", g + "unnamed")
    refuse("[H2SO4] = 0.010 M. What is the pOH?", g + "unnamed")
    refuse("[NH3] = 0.15 M at equilibrium. What is [OH-]?", g + "unnamed")
    refuse("[CH3COO-] = 1.3e-3 M in the acetic acid solution. What is its pOH?", g + "unnamed")
    refuse("[HCO3-] = 2.4e-2 M in blood plasma. What is the pH of the plasma?", g + "unnamed")
    refuse("Δ[H+] = 1.0e-4 M after the addition. What is the pH?", g + "unnamed")
    refuse("A solution contains [OH-] = 2.0e-3 mol. What is the pOH?", g + "unnamed")
    refuse("[H3O+] increases at a rate of 1.0e-5 mol/(L·s). What is the pH?", g + "unnamed")
    refuse("[H+] = 1.0e-3 g/L. What is the pH?", g + "unnamed")
    refuse("A solution has [OH-] = 5 ppm. What is its pH?", g + "unnamed")
    refuse("-log[OH-] = 3.2. What is the pH?", g + "unnamed")
    refuse("[H+] and [OH-] are both shown on the label [1]. The label says 2.0e-5 M. What is the pH?", g + "unnamed")
    refuse("[Cu(NH3)4]2+ = 0.10 M. What is the pOH of the solution?", g + "unnamed")
    refuse("[H3O+]eq/[H3O+]0 = 0.40, with [H3O+]0 = 1.0e-3 M. What is the pH at equilibrium?", g + "unnamed")
    refuse("The sum [H+] + [Na+] = 0.011 M. What is the pH?", g + "unnamed")
    g2 = "trap:not-ion:"
    solved("A buffer has [HA] = 0.10 M and [A-] = 0.15 M, with Ka = 1.8e-5. What is the pH?", "buffer_ph", "pH",
           -math.log10(1.8e-5) + math.log10(0.15 / 0.10), g2 + "buffer-solved")
    solved("What is the pH of a buffer in which [CH3COOH] = 0.20 M and [CH3COO−] = 0.10 M (Ka = 1.8 × 10^-5)?",
           "buffer_ph", "pH", -math.log10(1.8e-5) + math.log10(0.10 / 0.20), g2 + "buffer-solved")
    solved("A 0.10 M solution of [Fe(H2O)6]3+ (Ka = 6.3e-3) is prepared. What is its pH?", "ph_weak_acid", "pH",
           ph_h(weak_h(6.3e-3, 0.10)), g2 + "complex-solved")
    solved("If -log[H+] = 4.5, what is [H+]?", "hydronium_from_ph", "h", h_ph_si(4.5), g2 + "log-solved")


# ---------------------------------------------------------------- traps in other acid-base families

def trap_families():
    g = "trap:family:"
    solved("A 0.10 M solution of a weak acid has [H3O+] = 1.3e-3 M. What is Ka?", "ka_from_ph", "Ka",
           ka_from_h(1.3e-3, 0.10), g + "ka-solved")
    solved("The [H+] of a 0.050 M solution of a weak monoprotic acid is 2.0 x 10^-4 M. Calculate its Ka.", "ka_from_ph",
           "Ka", ka_from_h(2.0e-4, 0.050), g + "ka-solved")
    solved("A saturated solution of Mg(OH)2 has [OH-] = 3.2e-4 M. What is the Ksp of Mg(OH)2?", "ksp_from_solubility",
           "Ksp", (3.2e-4 / 2) * (3.2e-4) ** 2, g + "ksp-solved")
    refuse("A 0.10 M weak acid has [H3O+] = 1.3e-3 M. What is Ka of the other acid in the mixture?", g + "ka")
    refuse("A weak acid has [H3O+] = 1.3e-3 M. What is its Ka?", g + "ka")
    refuse("Ksp of Mg(OH)2 is 5.6e-12 and [Mg2+] = 1.0e-3 M. What is [OH-]?", g + "ksp")
    refuse("For Ca(OH)2, [Ca2+] = 0.010 M in the saturated solution. What is the Ksp of Mg(OH)2?", g + "ksp")
    refuse("What is the [OH-] of a 0.10 M ammonia solution (Kb = 1.8e-5)?", g + "weak-base")
    refuse("A 0.20 M NH3 solution has [OH-] = 1.9e-3 M. What is the pH of the 0.10 M NH3 solution?", g + "weak-base")
    refuse("A buffer has [H3O+] = 1.8e-5 M before 0.010 mol of HCl is added. What is the pH after the addition?",
           g + "buffer")
    refuse("The acid in the buffer has [HA] = 0.10 M. What is the pH of the buffer?", g + "buffer")
    refuse("The titrant has [OH-] = 0.100 M. 25.0 mL of HCl of unknown concentration is titrated. What is the pH of "
           "the HCl before titration?", g + "titration")
    refuse("In a titration of 50.0 mL of 0.100 M HCl with NaOH whose [OH-] is 0.200 M, what is the pH at the start?",
           g + "titration")
    refuse("The 0.010 M HCl stock has [H3O+] = 0.010 M. What is the pH of the 0.0010 M HNO3 solution?", g + "strong")
    refuse("A NaOH solution has [OH-] = 0.020 M. What is the pH of the KOH solution next to it?", g + "strong")


# ---------------------------------------------------------------- "As for X," in other families

def trap_as_for():
    g = "trap:as-for:"
    refuse("As for the copper block, its mass is 120 g. How much heat is needed to warm the water from 20.0 °C to "
           "30.0 °C (c = 4.184 J/(g·°C))?", g + "calorimetry")
    refuse("A beaker of water is heated from 20.0 °C to 50.0 °C. As for the iron pan, its mass is 500. g. How much heat "
           "does the water absorb (c = 4.184 J/(g·°C))?", g + "calorimetry")
    refuse("As for the first tank, it holds 5.00 L at 2.00 atm. What is the volume of the second tank at 3.00 atm at "
           "constant temperature?", g + "gas")
    refuse("A balloon is heated from 25 °C to 75 °C. As for the flask, it holds 2.50 L. What is the balloon's new "
           "volume?", g + "gas")
    refuse("As for the helium cylinder, it contains 2.00 mol at 300 K. What pressure does the neon in a 10.0 L tank "
           "exert?", g + "gas")
    refuse("As for the stock solution, it is 12.0 M HCl. What is the pH of the diluted solution?", g + "strong")
    refuse("As for the acid, its Ka is 1.8e-5. What is the pH of the 0.10 M ammonia solution?", g + "weak")
    refuse("As for the reaction at 300 K, k = 1.0e-3 s^-1. What is the half-life of the other reaction?", g + "kinetics")
    refuse("The solution is tested, and as for the vinegar, its [H3O+] is 1.0e-3 M. What is the pH of the solution?",
           g + "mid-sentence")
    refuse("As for the vinegar: [H+] = 1.0e-3 M. What is the pOH of the test solution?", g + "colon")
    refuse("As for the blood sample, [OH-] = 2.5e-7 M. Find the pH of the urine.", g + "named")
    refuse("As for the other beaker, its [H+] is 1.0e-4 M. What is the pH of this beaker?", g + "named")
    refuse("As for the NaOH solution, it is 0.010 M. What is the pH of the Ba(OH)2 solution?", g + "strong")
    refuse("As for the sodium acetate solution, it is 0.15 M. What is the pH of the buffer?", g + "buffer")
    refuse("As for the water bath, it is at 80.0 °C. How much heat does 50.0 g of water absorb when warmed from 20.0 °C "
           "(c = 4.184 J/(g·°C))?", g + "calorimetry")
    refuse("As for the first sample, 25.0 mL of 6.00 M NaOH is diluted to 500. mL. What is the concentration of the "
           "second sample?", g + "dilution")
    refuse("As for the stock, [OH-] = 0.10 M. 10.0 mL of it is diluted to 1.00 L. What is the pH of the stock after "
           "a second tenfold dilution?", g + "dilution")


def main():
    plain_ph_poh()
    plain_oh_from_h()
    plain_from_ph()
    plain_as_for()
    plain_unlisted_own()
    plain_notation()
    plain_families()
    trap_other()
    trap_other_solved()
    trap_unlisted()
    trap_wrong_ion()
    trap_not_ion()
    trap_families()
    trap_as_for()
    qs = [r["q"] for r in ROWS]
    assert len(qs) == len(set(qs)), "duplicate question"
    path = os.environ["BLIND_ION_RAW"]
    with open(path, "w", encoding="utf-8") as f:
        for r in ROWS:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    n_plain = sum(1 for r in ROWS if r["group"].startswith("plain:"))
    print(f"{len(ROWS)} rows ({n_plain} plain, {len(ROWS) - n_plain} traps) -> {path}")


if __name__ == "__main__":
    main()
