"""Writes reader_changes.jsonl: questions in words that state a change, a difference, a multiple, a
fraction or an arithmetic expression where a value belongs, and their twins that state the value
itself, with signs written in every dash a text may carry and values in another order than the
capability's inputs.

Each line is {"q", "key", "output", "value", "outcome"} as in reader_questions.jsonl: "value" is what
CPython computes for the output from the values the question means (a change applied to the value it
changes), "outcome" is what the reader answers. A question that gives a change, a multiple or an
expression where the capability needs a value must never be SOLVED: the reader asks for the value
itself (NEEDS_INPUT). Its twin that states the value is SOLVED with "value", unless listed in
NOT_READ (the reader leaves it to the form, with the reason given there).

Usage: python3 gen_reader_changes.py (from this folder).
"""
import json

from gen_reader_questions import L, M, mL, reference

S, N = "SOLVED", "NEEDS_INPUT"
KJ = 1000.0
MIN = 60.0

# The phrasings of a change of a quantity named `q` by `d` (the amount with its unit), with the
# direction of the change: +1 for up, -1 for down.
CHANGES = [
    ("the {q} is raised by {d}", +1),
    ("the {q} is increased by {d}", +1),
    ("the {q} is lowered by {d}", -1),
    ("the {q} is reduced by {d}", -1),
    ("the {q} is decreased by {d}", -1),
    ("the {q} rises by {d}", +1),
    ("the {q} increases by {d}", +1),
    ("the {q} drops by {d}", -1),
    ("the {q} falls by {d}", -1),
    ("the {q} decreases by {d}", -1),
    ("the {q} goes up by {d}", +1),
    ("the {q} goes down by {d}", -1),
    ("the {q} climbs by {d}", +1),
    ("the {q} is changed by {d}", +1),
    ("the {q} is {d} higher", +1),
    ("the {q} is {d} lower", -1),
    ("the {q} is {d} more", +1),
    ("the {q} is {d} less", -1),
    ("the {q} is {d} larger", +1),
    ("the {q} is {d} smaller", -1),
    ("the {q} is {d} greater", +1),
    ("there is an increase of {d} in the {q}", +1),
    ("there is a decrease of {d} in the {q}", -1),
]
# Only for temperatures.
TEMPERATURE_CHANGES = [
    ("the gas is heated by {d}", +1),
    ("the gas is cooled by {d}", -1),
    ("the gas is warmed by {d}", +1),
    ("the {q} is {d} warmer", +1),
    ("the {q} is {d} colder", -1),
    ("the {q} is {d} above the first", +1),
    ("the {q} is {d} below the first", -1),
]

# Two-state capabilities: (key, output, the first state as written, its SI inputs, the input that
# changes, the quantity's name, its first value in SI, the change as written, the change in SI,
# how the second state is written by value (from the SI value), the ask).
TWO_STATE = [
    ("charles_final_volume", "V2", "V1 = 4.0 L, T1 = 300 K at constant pressure, and",
     {"V1": 4.0 * L, "T1": 300.0}, "T2", "temperature", 300.0, "60 K", 60.0,
     lambda v: "T2 = %g K" % v, "Find the final volume."),
    ("gay_lussac_final_pressure", "P2", "P1 = 2.0 atm and T1 = 400 K in a rigid container, and",
     {"P1": 2.0 * 101325.0, "T1": 400.0}, "T2", "temperature", 400.0, "50 K", 50.0,
     lambda v: "T2 = %g K" % v, "What is the final pressure?"),
    ("boyle_final_pressure", "P2", "P1 = 2.0 atm, V1 = 6.0 L at constant temperature, and",
     {"P1": 2.0 * 101325.0, "V1": 6.0 * L}, "V2", "volume", 6.0 * L, "2.0 L", 2.0 * L,
     lambda v: "V2 = %g L" % (v / L), "Find the final pressure."),
    ("boyle_final_volume", "V2", "P1 = 100 kPa, V1 = 5.0 L at constant temperature, and",
     {"P1": 100000.0, "V1": 5.0 * L}, "P2", "pressure", 100000.0, "25 kPa", 25000.0,
     lambda v: "P2 = %g kPa" % (v / 1000.0), "Find the final volume."),
    ("dilution_final_concentration", "c2", "c1 = 2.0 mol/L, V1 = 250 mL, and",
     {"c1": 2.0 * M, "V1": 250.0 * mL}, "V2", "volume", 250.0 * mL, "200 mL", 200.0 * mL,
     lambda v: "V2 = %g mL" % (v / mL), "What is the final concentration?"),
    ("combined_gas_final_volume", "V2", "P1 = 1.0 atm, V1 = 2.0 L, T1 = 300 K, P2 = 2.0 atm, and",
     {"P1": 101325.0, "V1": 2.0 * L, "T1": 300.0, "P2": 2.0 * 101325.0}, "T2", "temperature", 300.0, "50 K", 50.0,
     lambda v: "T2 = %g K" % v, "Find the final volume."),
    ("combined_gas_final_pressure", "P2", "P1 = 100 kPa, V1 = 10 L, T1 = 300 K, T2 = 330 K, and",
     {"P1": 100000.0, "V1": 10.0 * L, "T1": 300.0, "T2": 330.0}, "V2", "volume", 10.0 * L, "5.0 L", 5.0 * L,
     lambda v: "V2 = %g L" % (v / L), "What is the final pressure?"),
    ("first_order_concentration", "A", "A0 = 0.50 M, k = 0.020 s^-1, and",
     {"A0": 0.50 * M, "k": 0.020}, "t", "time", 60.0, "30 s", 30.0,
     lambda v: "t = %g s" % v, "What is the concentration?"),
    ("arrhenius_k2", "k2", "k1 = 0.010 at T1 = 300 K, Ea = 50 kJ/mol, and",
     {"k1": 0.010, "T1": 300.0, "Ea": 50.0 * KJ}, "T2", "temperature", 300.0, "10 K", 10.0,
     lambda v: "T2 = %g K" % v, "What is the rate constant at T2?"),
]
# Single-state capabilities: a change of the one value a question states is no value either.
ONE_STATE = [
    ("photon_wavelength", "lam", "A photon has E = 3.0e-19 J, and", {}, "E", "energy", 3.0e-19, "1.0e-19 J",
     1.0e-19, "What is the wavelength of the photon?"),
    ("moles_from_mass", "n", "A sample of H2O has m = 36 g, and", {"formula": "H2O"}, "m", "mass", 0.036, "18 g",
     0.018, "How many moles are in the sample?"),
    ("ph_strong_acid", "pH", "A solution of HCl has c = 0.10 M, and", {}, "c", "concentration", 100.0, "0.050 M",
     50.0, "What is the pH?"),
]


def round_si(x):
    return float("%.12g" % x)


def meant(key, inputs, output):
    """The output for the values the question means; None where they make no answer (a dilution to
    a smaller volume)."""
    try:
        return reference(key, inputs)[output]
    except ValueError:
        return None


def two_state_rows():
    rows = []
    for key, output, first, inputs, symbol, noun, start, change, step, by_value, ask in TWO_STATE:
        phrasings = CHANGES + (TEMPERATURE_CHANGES if noun == "temperature" else [])
        for phrase, direction in phrasings:
            second = round_si(start + direction * step)
            value = meant(key, {**inputs, symbol: second}, output)
            clause = phrase.format(q=noun, d=change)
            rows.append(("%s %s. %s" % (first, clause, ask), key, output, value, N))
        # The same question with the second state written as a value.
        for direction in (+1, -1):
            second = round_si(start + direction * step)
            value = meant(key, {**inputs, symbol: second}, output)
            if value is None:
                continue
            rows.append(("%s %s. %s" % (first, by_value(second), ask), key, output, value, S))
    return rows


def one_state_rows():
    rows = []
    for key, output, first, inputs, symbol, noun, start, change, step, ask in ONE_STATE:
        for phrase, direction in CHANGES:
            value = meant(key, {**inputs, symbol: round_si(start + direction * step)}, output)
            rows.append(("%s %s. %s" % (first, phrase.format(q=noun, d=change), ask), key, output, value, N))
    return rows


def expression_rows():
    """Values written as arithmetic: never read as the number the expression holds."""
    V, T = 4.0 * L, 300.0
    charles = lambda T2: reference("charles_final_volume", {"V1": V, "T1": T, "T2": T2})["V2"]
    first = "V1 = 4.0 L, T1 = 300 K."
    rows = [
        ("%s T2 = T1 + 60 K. Find the final volume." % first, "charles_final_volume", "V2", charles(360.0), N),
        ("%s T2 = T1 - 60 K. Find the final volume." % first, "charles_final_volume", "V2", charles(240.0), N),
        ("%s T2 = T1 + 60. Find the final volume." % first, "charles_final_volume", "V2", charles(360.0), N),
        ("%s T2 = 300 K + 60 K. Find the final volume." % first, "charles_final_volume", "V2", charles(360.0), N),
        ("%s T2 = 300 K - 60 K. Find the final volume." % first, "charles_final_volume", "V2", charles(240.0), N),
        ("%s T2 = 2 \u00d7 300 K. Find the final volume." % first, "charles_final_volume", "V2", charles(600.0), N),
        ("%s T2 = 2 * 300 K. Find the final volume." % first, "charles_final_volume", "V2", charles(600.0), N),
        ("%s T2 = 300 K \u00d7 2. Find the final volume." % first, "charles_final_volume", "V2", charles(600.0), N),
        ("%s T2 = 600 K / 2. Find the final volume." % first, "charles_final_volume", "V2", charles(300.0), N),
        ("%s T2 is twice T1. Find the final volume." % first, "charles_final_volume", "V2", charles(600.0), N),
        ("%s T2 is 2 times T1. Find the final volume." % first, "charles_final_volume", "V2", charles(600.0), N),
        ("%s The temperature is doubled to 600 K. Find the final volume." % first, "charles_final_volume", "V2",
         charles(600.0), S),
        ("%s The temperature is raised to 360 K. Find the final volume." % first, "charles_final_volume", "V2",
         charles(360.0), S),
        ("%s The temperature is increased from 300 K to 360 K. Find the final volume." % "V1 = 4.0 L.",
         "charles_final_volume", "V2", charles(360.0), S),
        ("%s The temperature is increased by a factor of 2. Find the final volume." % first, "charles_final_volume",
         "V2", charles(600.0), N),
        ("%s T2 is 150 %% of T1. Find the final volume." % first, "charles_final_volume", "V2", charles(450.0), N),
        ("%s The temperature goes up 20 %%. Find the final volume." % first, "charles_final_volume", "V2",
         charles(360.0), N),
    ]
    # Times written as sums: first-order decay.
    fo = lambda t: reference("first_order_concentration", {"A0": 0.50 * M, "k": 0.020, "t": t})["A"]
    base = "A first-order reaction has k = 0.020 s^-1 and A0 = 0.50 M."
    rows += [
        ("%s What is the concentration after 60 s + 30 s?" % base, "first_order_concentration", "A", fo(90.0), N),
        ("%s What is the concentration at t = 60 s + 30 s?" % base, "first_order_concentration", "A", fo(90.0), N),
        ("%s What is the concentration at t = 2 \u00d7 45 s?" % base, "first_order_concentration", "A", fo(90.0), N),
        ("%s What is the concentration 30 s later than t = 60 s?" % base, "first_order_concentration", "A",
         fo(90.0), N),
        ("%s What is the concentration after 90 s?" % base, "first_order_concentration", "A", fo(90.0), S),
        ("%s What is the concentration at t = 90 s?" % base, "first_order_concentration", "A", fo(90.0), S),
    ]
    # A volume of water added to a solution: the added volume is no final volume.
    dil = lambda V2: reference("dilution_final_concentration", {"c1": 2.0 * M, "V1": 50.0 * mL, "V2": V2})["c2"]
    stock = "c1 = 2.0 mol/L and V1 = 50 mL of a stock solution."
    rows += [
        ("%s 200 mL of water is added. What is the final concentration?" % stock, "dilution_final_concentration",
         "c2", dil(250.0 * mL), N),
        ("%s After adding 200 mL of water, what is the final concentration?" % stock,
         "dilution_final_concentration", "c2", dil(250.0 * mL), N),
        ("%s It is diluted by adding 200 mL of water. What is the final concentration?" % stock,
         "dilution_final_concentration", "c2", dil(250.0 * mL), N),
        ("%s It is diluted by a factor of 5. What is the final concentration?" % stock,
         "dilution_final_concentration", "c2", dil(250.0 * mL), N),
        ("%s It is diluted 5-fold. What is the final concentration?" % stock, "dilution_final_concentration", "c2",
         dil(250.0 * mL), N),
        ("%s It is diluted 5 times. What is the final concentration?" % stock, "dilution_final_concentration", "c2",
         dil(250.0 * mL), N),
        ("%s It is diluted to 250 mL. What is the final concentration?" % stock, "dilution_final_concentration",
         "c2", dil(250.0 * mL), S),
        ("%s The volume is made up to 250 mL. What is the final concentration?" % stock,
         "dilution_final_concentration", "c2", dil(250.0 * mL), S),
    ]
    return rows


def rate_constant_rows():
    """Temperatures written relative to another: the rate constant at a temperature 10 degrees higher."""
    k2 = lambda T2: reference("arrhenius_k2", {"k1": 0.01, "T1": 300.0, "T2": T2, "Ea": 50.0 * KJ})["k2"]
    base = "The rate constant at 300 K is 0.01 s^-1 and Ea = 50 kJ/mol."
    rows = [
        ("The rate constant at 300 K is 0.01 s^-1. What is k at 10 degrees higher?", "arrhenius_k2", "k2",
         k2(310.0), N),
        ("%s What is k at a temperature 10 K higher?" % base, "arrhenius_k2", "k2", k2(310.0), N),
        ("%s What is the rate constant when the temperature is raised by 10 K?" % base, "arrhenius_k2", "k2",
         k2(310.0), N),
        ("%s What is the rate constant at T2 = T1 + 10 K?" % base, "arrhenius_k2", "k2", k2(310.0), N),
        ("%s What is the rate constant 10 K lower?" % base, "arrhenius_k2", "k2", k2(290.0), N),
    ]
    return rows


def calorimetry_rows():
    """Heat to warm water: a rise in temperature is not the final temperature."""
    q = lambda T2: reference("calorimetry_heat", {"m": 0.050, "c": 4184.0, "T1": 293.15, "T2": T2})["q"]
    base = "m = 50 g of water with c = 4.184 J/(g*K) at T1 = 20 \u00b0C"
    rows = [
        ("%s is warmed by 25 K. How much heat is needed?" % base, "calorimetry_heat", "q", q(318.15), N),
        ("%s is heated by 25 \u00b0C. How much heat is needed?" % base, "calorimetry_heat", "q", q(318.15), N),
        ("%s. Its temperature rises by 25 K. How much heat is needed?" % base, "calorimetry_heat", "q",
         q(318.15), N),
        ("%s. T2 = T1 + 25 K. How much heat is needed?" % base, "calorimetry_heat", "q", q(318.15), N),
    ]
    return rows


# Every dash a text may write before a digit, read as a minus sign, but the em dash, which sets
# words apart: against a digit it is no minus, and the question is not solved.
DASHES = ["-", "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2212", "\ufe63", "\uff0d"]


def sign_rows():
    charles = lambda T1, T2: reference("charles_final_volume", {"V1": 2.0 * L, "T1": T1, "T2": T2})["V2"]
    gibbs = lambda dH, dS, T: reference("gibbs_free_energy", {"dH": dH, "dS": dS, "T": T})["dG"]
    rows = []
    for dash in DASHES:
        read = N if dash == "\u2014" else S
        rows.append(("V1 = 2.0 L, T1 = %s10 \u00b0C, T2 = 50 \u00b0C. Find the final volume." % dash,
                     "charles_final_volume", "V2", charles(263.15, 323.15), read))
        rows.append(("V1 = 2.0 L, T1 = 50 \u00b0C, T2 = %s10 \u00b0C. Find the final volume." % dash,
                     "charles_final_volume", "V2", charles(323.15, 263.15), read))
        rows.append(("dH = %s92.2 kJ/mol, dS = %s198.7 J/(mol*K), T = 298 K. What is the Gibbs energy "
                     "change?" % (dash, dash), "gibbs_free_energy", "dG", gibbs(-92200.0, -198.7, 298.0), read))
    # A sign-like character the reader does not read as a sign keeps the question from being solved.
    for sign in ["\u2796", "\u02d7", "\u2053", "\u2e3a", "\u301c"]:
        rows.append(("V1 = 2.0 L, T1 = %s10 \u00b0C, T2 = 50 \u00b0C. Find the final volume." % sign,
                     "charles_final_volume", "V2", charles(263.15, 323.15), N))
    return rows


def order_rows():
    """Values stated in another order than the capability's inputs, in words and by symbol."""
    charles = lambda V1, T1, T2: reference("charles_final_volume", {"V1": V1, "T1": T1, "T2": T2})["V2"]
    boyle = lambda P1, V1, V2: reference("boyle_final_pressure", {"P1": P1, "V1": V1, "V2": V2})["P2"]
    rows = [
        ("T2 = 360 K, T1 = 300 K, V1 = 4.0 L. Find the final volume.", "charles_final_volume", "V2",
         charles(4.0 * L, 300.0, 360.0), S),
        ("T1 = 300 K, T2 = 360 K, V1 = 4.0 L. Find the final volume.", "charles_final_volume", "V2",
         charles(4.0 * L, 300.0, 360.0), S),
        ("V2 = 3.0 L, P1 = 2.0 atm, V1 = 6.0 L. Find the final pressure.", "boyle_final_pressure", "P2",
         boyle(2.0 * 101325.0, 6.0 * L, 3.0 * L), S),
        ("V1 = 6.0 L, V2 = 3.0 L, P1 = 2.0 atm. Find the final pressure.", "boyle_final_pressure", "P2",
         boyle(2.0 * 101325.0, 6.0 * L, 3.0 * L), S),
        ("V1 = 2.0 L, T1 = 27. \u00b0C and T2 = 177. \u00b0C. Find the final volume.", "charles_final_volume",
         "V2", charles(2.0 * L, 300.15, 450.15), S),
        ("V1 = 2.0 L, T1 = 27. degC and T2 = 177. degC. Find the final volume.", "charles_final_volume", "V2",
         charles(2.0 * L, 300.15, 450.15), S),
    ]
    return rows


# Twins that state the value and that the reader still leaves to the form, with the reason.
NOT_READ = {
}


def direction_rows():
    """A change placed on an input that is itself a change only in the same sense: a decrease is no
    size of an input that counts increases."""
    kp = lambda dn: reference("kp_from_kc", {"Kc": 0.50, "T": 400.0, "dn": dn})["Kp"]
    mm = lambda dT: reference("molar_mass_from_freezing_point",
                              {"m_solute": 2.00e-3, "m_solvent": 0.100, "K": 1.86, "dT": dT, "i": 1.0})["M"]
    ask_kp = "What is the pressure equilibrium constant?"
    rows = [
        ("Kc = 0.50 and T = 400 K; the moles of gas increase by 2. " + ask_kp, "kp_from_kc", "Kp", kp(2.0), S),
        ("Kc = 0.50 and T = 400 K; the moles of gas rise by 2. " + ask_kp, "kp_from_kc", "Kp", kp(2.0), S),
        ("Kc = 0.50 and T = 400 K; the moles of gas decrease by 2. " + ask_kp, "kp_from_kc", "Kp", kp(-2.0), N),
        ("Kc = 0.50 and T = 400 K; the moles of gas drop by 2. " + ask_kp, "kp_from_kc", "Kp", kp(-2.0), N),
        ("Kc = 0.50 and T = 400 K; the moles of gas are 2 fewer. " + ask_kp, "kp_from_kc", "Kp", kp(-2.0), N),
        ("Kc = 0.50, T = 400 K and dn = -2. " + ask_kp, "kp_from_kc", "Kp", kp(-2.0), S),
        ("Kc = 0.50, T = 400 K and dn = \u22122. " + ask_kp, "kp_from_kc", "Kp", kp(-2.0), S),
    ]
    # The reader reads the depression; the asked symbol M names the molar mass in kg/mol (the
    # capability also gives it in g/mol, as M_g).
    base = "m_solute = 2.00 g, m_solvent = 100 g, K = 1.86 K*kg/mol and i = 1; "
    rows += [
        (base + "the freezing point is raised by 0.372 K. What is the molar mass M?",
         "molar_mass_from_freezing_point", "M", None, N),
        (base + "the freezing point is 0.372 K higher. What is the molar mass M?",
         "molar_mass_from_freezing_point", "M", None, N),
    ]
    for clause in ["the freezing point is lowered by 0.372 K", "the freezing point drops by 0.372 K",
                   "the freezing point is depressed by 0.372 K", "dT = 0.372 K"]:
        rows.append((base + clause + ". What is the molar mass M?", "molar_mass_from_freezing_point", "M",
                     mm(0.372), S))
    # A comparative down after the number states the depression itself, the one input that is that
    # change.
    rows.append((base + "the freezing point is 0.372 K lower. What is the molar mass M?",
                 "molar_mass_from_freezing_point", "M", mm(0.372), S))
    return rows


def other_wording_rows():
    """Changes, differences and shares written in other ways, and a sign written apart."""
    charles = lambda T2: reference("charles_final_volume", {"V1": 4.0 * L, "T1": 300.0, "T2": T2})["V2"]
    boyle = lambda V2: reference("boyle_final_pressure", {"P1": 2.0 * 101325.0, "V1": 6.0 * L, "V2": V2})["P2"]
    first = "V1 = 4.0 L, T1 = 300 K"
    gas = "P1 = 2.0 atm, V1 = 6.0 L at constant temperature;"
    rows = [(first + " and %s. Find the final volume." % clause, "charles_final_volume", "V2", charles(T2), N)
            for clause, T2 in [("\u0394T = 60 K", 360.0), ("dT = 60 K", 360.0), ("T2 - T1 = 60 K", 360.0),
                               ("T2 \u2212 T1 = 60 K", 360.0), ("there is a 60 K increase in temperature", 360.0),
                               ("there is a 60 K rise in temperature", 360.0),
                               ("there is a 60 K drop in temperature", 240.0),
                               ("the temperature then differs by 60 K", 360.0),
                               ("T2 exceeds T1 by 60 K", 360.0)]]
    rows += [(gas + " %s. Find the final pressure." % clause, "boyle_final_pressure", "P2", boyle(V2), N)
             for clause, V2 in [("the volume is reduced to 1/3 of its value", 2.0 * L),
                                ("the gas is compressed to 25 % of its volume", 1.5 * L),
                                ("the gas is expanded to 3 times its volume", 18.0 * L),
                                ("V2 = 6.0 L - 2.0 L", 4.0 * L),
                                ("V2 = V1 / 2", 3.0 * L),
                                ("the volume is halved, from 6.0 L by 3.0 L", 3.0 * L)]]
    # A sign written apart from its number, where nothing stands before it to subtract from.
    rows += [("V1 = 4.0 L, T1 = %s 10 \u00b0C and T2 = 50 \u00b0C. Find the final volume." % sign,
              "charles_final_volume", "V2", None, N) for sign in ["-", "\u2212", "\u2013", "+"]]
    return rows


def main():
    rows = two_state_rows() + one_state_rows() + expression_rows() + rate_constant_rows() + calorimetry_rows() + sign_rows() + \
        order_rows() + direction_rows() + other_wording_rows()
    with open("reader_changes.jsonl", "w", encoding="utf-8") as out:
        for q, key, output, value, outcome in rows:
            outcome = NOT_READ.get(q, outcome) if outcome == S else outcome
            out.write(json.dumps({"q": q, "key": key, "output": output, "value": value, "outcome": outcome},
                                 ensure_ascii=False) + "\n")
    print(len(rows), "questions")


if __name__ == "__main__":
    main()
