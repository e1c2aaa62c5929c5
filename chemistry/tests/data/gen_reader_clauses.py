"""Writes reader_clauses.jsonl: questions whose every clause the reader must account for. Besides the
values a capability takes, a question may say more: a later clause that changes a stated value
("and then the pressure is doubled again", "but half of the gas leaks out"), a condition that holds
or that breaks the capability's own ("at constant pressure" or "in a rigid container" for Charles's
law), a measurement qualifier on a value ("2.0 atm gauge"), a sign given by meaning outside the
number's phrase ("the reaction is exothermic"), or words that change nothing ("of helium", "in a
flask").

Each line is {"q", "key", "output", "value", "outcome"} as in reader_questions.jsonl: "value" is what
CPython computes for the output from the values the question means (None where it means no single
value, or one the capability cannot take), "outcome" what the reader must answer.

The groups (the first word of each row's group in table()):
  plain      the bases themselves, in symbols ("P1 = 1.0 atm, V1 = 4.0 L, ...") and in words ("The
             initial pressure is 1.0 atm, ..."): SOLVED.
  again      a later clause with no number that multiplies the last stated value of a quantity
             ("and then the pressure is doubled again"): NEEDS_INPUT; value: the output for the
             multiplied value.
  amount     gas that leaks, escapes, is removed or added, under a law that holds the amount of gas:
             NEEDS_INPUT, no value.
  process    a later step that changes what a value describes: a catalyst, a dilution, boiling down,
             mixing with water, further heating or compression, a shift of Q: NEEDS_INPUT; value: the
             output for the changed value where the step names one, else none.
  breaks     a condition that holds a quantity the capability takes in two states ("at constant
             temperature" for Charles's law, "in a rigid container"), and a change of a quantity the
             capability holds ("the pressure is halved" for Charles's law): NEEDS_INPUT, no value.
  gauge      a pressure measured against the atmosphere or as vacuum ("2.0 atm gauge"): NEEDS_INPUT,
             no value (the atmospheric pressure is not given).
  sign       a sign given by meaning outside the number's phrase ("the reaction releases dH = 92.2
             kJ/mol", "E = 0.44 V, for the non-spontaneous direction"): NEEDS_INPUT; value: the output
             for the signed value the words mean (none where they leave the direction open).
  agrees     a condition that holds a quantity the capability does not take in two states ("at
             constant pressure" for Charles's law, "isothermally" for Boyle's law): SOLVED.
  harmless   words that change no value: a substance, a vessel, a place, a stated way of measuring
             ("of helium", "in the cylinder", "in aqueous solution"): SOLVED.
  unused     a harmless clause that carries a number the capability does not take ("measured at
             25 °C" where temperature is no input, "in a 5.0 L flask" under Gay-Lussac's law):
             NEEDS_INPUT, since a number that no input takes is not accounted for; value: the output.
  absolute   a pressure stated as absolute ("2.0 atm absolute"): SOLVED.

Usage: python3 gen_reader_clauses.py (from this folder).
"""
import json

from gen_reader_questions import L, M, mL, reference

S, N = "SOLVED", "NEEDS_INPUT"
KJ = 1000.0
ATM = 101325.0
TORR = ATM / 760.0
ZERO_C = 273.15

GAS = "gas"
SOLUTION = "solution"
KINETICS = "kinetics"
HEAT = "heat"
ENERGY = "energy"


class Base:
    """One question with "{c}" where a clause goes. changeable: (symbol, noun) of the values stated
    last before the clause, which a later clause may change; two_state and held: the quantities the
    capability takes in two states and those it holds fixed, by name; gauge: the pressure texts that
    a qualifier may follow; fragile: a textbook wording the reader reads today only as it stands, so
    that no harmless clause is added to it (it gets the clauses that change or break values);
    in_ask: the clause closes the asking sentence, where a condition or a place reads well but no
    later step does."""

    def __init__(self, key, output, text, inputs, style, family, changeable=(), two_state=(), held=(),
                 gauge=(), unused=(), fragile=False, in_ask=False):
        self.key, self.output, self.text, self.inputs, self.style = key, output, text, inputs, style
        self.family, self.changeable, self.two_state, self.held = family, changeable, two_state, held
        self.gauge, self.unused, self.fragile, self.in_ask = gauge, unused, fragile, in_ask

    def value(self, **changed):
        try:
            return reference(self.key, {**self.inputs, **changed})[self.output]
        except (ValueError, ZeroDivisionError, OverflowError):
            return None

    def with_clause(self, clause):
        return self.text.format(c=clause)


AMOUNT = "amount of gas"
BOYLE_P = dict(two_state=("pressure", "volume"), held=("temperature", AMOUNT))
BOYLE_V = BOYLE_P
CHARLES = dict(two_state=("volume", "temperature"), held=("pressure", AMOUNT))
GAY_LUSSAC = dict(two_state=("pressure", "temperature"), held=("volume", AMOUNT))
COMBINED = dict(two_state=("pressure", "volume", "temperature"), held=(AMOUNT,))
DILUTION = dict(two_state=("concentration", "volume"), held=("amount of solute",))
ARRHENIUS = dict(two_state=("temperature", "rate constant"), held=("activation energy",))
VANT_HOFF = dict(two_state=("temperature", "equilibrium constant"), held=("reaction enthalpy",))
CLAUSIUS = dict(two_state=("temperature", "vapor pressure"), held=("enthalpy of vaporization",))
CALORIMETRY = dict(two_state=("temperature",), held=("pressure", "mass of water", "specific heat"))
FIRST_ORDER = dict(two_state=("concentration",), held=("temperature", "rate constant"))

# The capabilities that take a quantity in two states, each in symbols and in words where the reader
# reads both today.
TWO_STATE = [
    Base("boyle_final_volume", "V2", "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm{c}. Find the final volume.",
         {"P1": ATM, "V1": 4.0 * L, "P2": 2.0 * ATM}, "symbols", GAS, [("P2", "pressure")], gauge=["2.0 atm"],
         **BOYLE_V),
    Base("boyle_final_volume", "V2", "The initial pressure is 1.0 atm, the initial volume is 4.0 L and the final "
         "pressure is 2.0 atm{c}. Find the final volume.", {"P1": ATM, "V1": 4.0 * L, "P2": 2.0 * ATM}, "words", GAS,
         [("P2", "pressure")], gauge=["2.0 atm"], **BOYLE_V),
    Base("boyle_final_pressure", "P2", "P1 = 100 kPa, V1 = 6.0 L, V2 = 2.0 L{c}. Find the final pressure.",
         {"P1": 100000.0, "V1": 6.0 * L, "V2": 2.0 * L}, "symbols", GAS, [("V2", "volume")], gauge=["100 kPa"],
         **BOYLE_P),
    Base("boyle_final_pressure", "P2", "The initial pressure is 100 kPa, the initial volume is 6.0 L and the final "
         "volume is 2.0 L{c}. Find the final pressure.", {"P1": 100000.0, "V1": 6.0 * L, "V2": 2.0 * L}, "words",
         GAS, [("V2", "volume")], gauge=["100 kPa"], **BOYLE_P),
    Base("charles_final_volume", "V2", "V1 = 4.0 L, T1 = 300 K, T2 = 360 K{c}. Find the final volume.",
         {"V1": 4.0 * L, "T1": 300.0, "T2": 360.0}, "symbols", GAS, [("T2", "temperature")], **CHARLES),
    Base("charles_final_volume", "V2", "The initial volume is 4.0 L, the initial temperature is 300 K and the final "
         "temperature is 360 K{c}. Find the final volume.", {"V1": 4.0 * L, "T1": 300.0, "T2": 360.0}, "words", GAS,
         [("T2", "temperature")], **CHARLES),
    Base("gay_lussac_final_pressure", "P2", "P1 = 2.0 atm, T1 = 400 K, T2 = 500 K{c}. What is the final pressure?",
         {"P1": 2.0 * ATM, "T1": 400.0, "T2": 500.0}, "symbols", GAS, [("T2", "temperature")], gauge=["2.0 atm"],
         unused=[" in a 5.0 L flask", " in a sealed 5.0 L steel tank"], **GAY_LUSSAC),
    Base("gay_lussac_final_pressure", "P2", "The initial pressure is 2.0 atm, the initial temperature is 400 K and "
         "the final temperature is 500 K{c}. What is the final pressure?", {"P1": 2.0 * ATM, "T1": 400.0, "T2": 500.0},
         "words", GAS, [("T2", "temperature")], gauge=["2.0 atm"],
         unused=[" in a 5.0 L flask", " in a sealed 5.0 L steel tank"], **GAY_LUSSAC),
    Base("combined_gas_final_volume", "V2", "P1 = 1.0 atm, V1 = 2.0 L, T1 = 300 K, P2 = 2.0 atm, T2 = 450 K{c}. Find "
         "the final volume.", {"P1": ATM, "V1": 2.0 * L, "T1": 300.0, "P2": 2.0 * ATM, "T2": 450.0}, "symbols", GAS,
         [("T2", "temperature")], gauge=["1.0 atm", "2.0 atm"], **COMBINED),
    Base("combined_gas_final_volume", "V2", "The initial pressure is 1.0 atm, the initial volume is 2.0 L, the "
         "initial temperature is 300 K, the final pressure is 2.0 atm and the final temperature is 450 K{c}. Find "
         "the final volume.", {"P1": ATM, "V1": 2.0 * L, "T1": 300.0, "P2": 2.0 * ATM, "T2": 450.0}, "words", GAS,
         [("T2", "temperature")], gauge=["1.0 atm", "2.0 atm"], **COMBINED),
    Base("combined_gas_final_pressure", "P2", "P1 = 100 kPa, V1 = 10 L, T1 = 300 K, V2 = 5.0 L, T2 = 330 K{c}. What "
         "is the final pressure?", {"P1": 100000.0, "V1": 10.0 * L, "T1": 300.0, "V2": 5.0 * L, "T2": 330.0},
         "symbols", GAS, [("T2", "temperature")], gauge=["100 kPa"], **COMBINED),
    Base("combined_gas_final_pressure", "P2", "The initial pressure is 100 kPa, the initial volume is 10 L, the "
         "initial temperature is 300 K, the final volume is 5.0 L and the final temperature is 330 K{c}. What is the "
         "final pressure?", {"P1": 100000.0, "V1": 10.0 * L, "T1": 300.0, "V2": 5.0 * L, "T2": 330.0}, "words", GAS,
         [("T2", "temperature")], gauge=["100 kPa"], **COMBINED),
    Base("combined_gas_final_temperature", "T2", "P1 = 1.0 atm, V1 = 2.0 L, T1 = 300 K, P2 = 2.0 atm, V2 = 1.5 L{c}. "
         "What is the final temperature?", {"P1": ATM, "V1": 2.0 * L, "T1": 300.0, "P2": 2.0 * ATM, "V2": 1.5 * L},
         "symbols", GAS, [("V2", "volume")], gauge=["1.0 atm", "2.0 atm"], **COMBINED),
    Base("combined_gas_final_temperature", "T2", "The initial pressure is 1.0 atm, the initial volume is 2.0 L, the "
         "initial temperature is 300 K, the final pressure is 2.0 atm and the final volume is 1.5 L{c}. What is the "
         "final temperature?", {"P1": ATM, "V1": 2.0 * L, "T1": 300.0, "P2": 2.0 * ATM, "V2": 1.5 * L}, "words",
         GAS, [("V2", "volume")], gauge=["1.0 atm", "2.0 atm"], **COMBINED),
    Base("dilution_final_concentration", "c2", "c1 = 2.0 M, V1 = 250 mL, V2 = 1000 mL{c}. What is the final "
         "concentration?", {"c1": 2.0 * M, "V1": 250.0 * mL, "V2": 1000.0 * mL}, "symbols", SOLUTION,
         [("V2", "volume")], unused=[", measured at 25 \u00b0C", " at 25 \u00b0C"], **DILUTION),
    Base("dilution_final_concentration", "c2", "The initial concentration is 2.0 M, the initial volume is 250 mL and "
         "the final volume is 1000 mL{c}. What is the final concentration?",
         {"c1": 2.0 * M, "V1": 250.0 * mL, "V2": 1000.0 * mL}, "words", SOLUTION, [("V2", "volume")],
         unused=[", measured at 25 \u00b0C", " at 25 \u00b0C"], **DILUTION),
    Base("dilution_final_concentration", "c2", "25.0 mL of 6.00 M NaOH is diluted to 500. mL{c}. What is the new "
         "concentration?", {"c1": 6.0 * M, "V1": 25.0 * mL, "V2": 500.0 * mL}, "words", SOLUTION,
         [("V2", "volume")], fragile=True, **DILUTION),
    Base("dilution_volume", "V1", "What volume of 12.0 M HCl is needed to make 500. mL of 0.100 M HCl{c}?",
         {"c1": 12.0 * M, "c2": 0.100 * M, "V2": 500.0 * mL}, "words", SOLUTION, fragile=True, in_ask=True, **DILUTION),
    Base("arrhenius_k2", "k2", "k1 = 0.010 at T1 = 300 K, Ea = 50 kJ/mol, and T2 = 310 K{c}. What is the rate "
         "constant at T2?", {"k1": 0.010, "T1": 300.0, "Ea": 50.0 * KJ, "T2": 310.0}, "symbols", KINETICS,
         [("T2", "temperature")], **ARRHENIUS),
    Base("arrhenius_k2", "k2", "A reaction has k1 = 0.010 at T1 = 300 K and an activation energy of 50 kJ/mol{c}. "
         "What is the rate constant at T2 = 310 K?", {"k1": 0.010, "T1": 300.0, "Ea": 50.0 * KJ, "T2": 310.0},
         "words", KINETICS, **ARRHENIUS),
    Base("activation_energy", "Ea", "k1 = 1.0e-3 s^-1 at T1 = 300 K and k2 = 5.0e-3 s^-1 at T2 = 320 K{c}. What is "
         "the activation energy?", {"k1": 1.0e-3, "T1": 300.0, "k2": 5.0e-3, "T2": 320.0}, "symbols", KINETICS,
         [("T2", "temperature")], fragile=True, **ARRHENIUS),
    Base("activation_energy", "Ea", "k1 = 1.0e-3 and k2 = 5.0e-3 at T1 = 300 K and T2 = 320 K{c}. What is the "
         "activation energy?", {"k1": 1.0e-3, "T1": 300.0, "k2": 5.0e-3, "T2": 320.0}, "symbols", KINETICS,
         [("T2", "temperature")], fragile=True, **ARRHENIUS),
    Base("vant_hoff_k2", "K2", "The equilibrium constant of a reaction is 2.0 at 300 K and \u0394H\u00b0 = 50.0 "
         "kJ/mol{c}. What is K at 350 K?", {"K1": 2.0, "T1": 300.0, "T2": 350.0, "dH": 50.0 * KJ}, "words", ENERGY,
         fragile=True, **VANT_HOFF),
    Base("clausius_clapeyron_enthalpy", "dH", "P1 = 100 torr at T1 = 300 K and P2 = 400 torr at T2 = 340 K{c}. What "
         "is the enthalpy of vaporization?", {"P1": 100 * TORR, "T1": 300.0, "P2": 400 * TORR, "T2": 340.0},
         "symbols", HEAT, [("T2", "temperature")], **CLAUSIUS),
    Base("clausius_clapeyron_pressure", "P2", "Water has a vapor pressure of 23.8 torr at 25 \u00b0C and "
         "\u0394Hvap = 43.9 kJ/mol{c}. What is its vapor pressure at 50 \u00b0C?",
         {"P1": 23.8 * TORR, "T1": 298.15, "T2": 323.15, "dH": 43.9 * KJ}, "words", HEAT,
         fragile=True, **CLAUSIUS),
    Base("calorimetry_heat", "q", "How much heat is needed to warm 50.0 g of water from 20.0 \u00b0C to 80.0 \u00b0C "
         "(c = 4.184 J/(g\u00b7\u00b0C)){c}?", {"m": 0.050, "c": 4184.0, "T1": 293.15, "T2": 353.15}, "words", HEAT,
         fragile=True, in_ask=True, **CALORIMETRY),
    Base("first_order_concentration", "A", "A first-order reaction has k = 0.020 s^-1, A0 = 0.50 M, and t = 30 "
         "s{c}. What is the concentration?", {"A0": 0.50 * M, "k": 0.020, "t": 30.0}, "symbols", KINETICS,
         [("t", "time")], **FIRST_ORDER),
    Base("first_order_concentration", "A", "A first-order reaction has an initial concentration of 0.50 M and a rate "
         "constant of 0.020 s^-1{c}. What is the concentration at t = 30 s?", {"A0": 0.50 * M, "k": 0.020, "t": 30.0},
         "words", KINETICS, **FIRST_ORDER),
]

# Capabilities that take every quantity in one state: a later change of a stated value is still no
# value of it, and a condition on a quantity agrees with them.
ONE_STATE = [
    Base("ideal_gas_pressure", "P", "n = 2.0 mol, V = 10.0 L, T = 300 K{c}. What is the pressure of the gas?",
         {"n": 2.0, "V": 10.0 * L, "T": 300.0}, "symbols", GAS, [("T", "temperature"), ("V", "volume")],
         held=("temperature", "volume", AMOUNT)),
    Base("ideal_gas_pressure", "P", "What pressure do n = 2.0 mol of gas exert in V = 10.0 L at T = 300 K{c}?",
         {"n": 2.0, "V": 10.0 * L, "T": 300.0}, "words", GAS, held=("temperature", "volume", AMOUNT),
         in_ask=True),
    Base("ideal_gas_volume", "V", "n = 2.0 mol, P = 1.0 bar, T = 300 K{c}. What volume does the gas occupy?",
         {"n": 2.0, "P": 100000.0, "T": 300.0}, "symbols", GAS, [("T", "temperature")], gauge=["1.0 bar"],
         held=("temperature", "pressure", AMOUNT)),
    Base("ideal_gas_volume", "V", "What volume do n = 2.0 mol of gas occupy at P = 1.0 bar and T = 300 K{c}?",
         {"n": 2.0, "P": 100000.0, "T": 300.0}, "words", GAS, gauge=["1.0 bar"],
         held=("temperature", "pressure", AMOUNT), in_ask=True),
    Base("partial_pressure", "p", "The mole fraction of O2 in air is 0.21. What is its partial pressure at a total "
         "pressure of 1.00 atm{c}?", {"x": 0.21, "P_total": ATM}, "words", GAS, gauge=["1.00 atm"],
         held=("temperature",), unused=[" and 25 \u00b0C"], in_ask=True),
    Base("gibbs_free_energy", "dG", "dH = -92.2 kJ/mol, dS = -198.7 J/(mol*K), T = 298 K{c}. What is the Gibbs "
         "energy change?", {"dH": -92.2 * KJ, "dS": -198.7, "T": 298.0}, "symbols", ENERGY,
         [("T", "temperature")], held=("temperature", "pressure")),
    Base("crossover_temperature", "T", "dH = 178 kJ/mol and dS = 161 J/(mol*K){c}. Above what temperature is the "
         "reaction spontaneous?", {"dH": 178.0 * KJ, "dS": 161.0}, "symbols", ENERGY,
         held=("pressure",)),
    Base("delta_g_from_cell_potential", "dG", "E = 1.10 V and n = 2{c}. What is the Gibbs energy change?",
         {"n": 2, "E": 1.10}, "symbols", ENERGY, held=("temperature",)),
    Base("k_from_cell_potential", "lnK", "For this cell n = 2. T = 298 K and E = 0.46 V{c}. What is the equilibrium "
         "constant?", {"n": 2, "E": 0.46, "T": 298.0}, "symbols", ENERGY, held=("temperature",)),
    Base("delta_g_nonstandard", "dG", "dG0 = -33.0 kJ/mol, T = 298 K and Q = 100{c}. What is the Gibbs energy change "
         "under these conditions?",
         {"dG0": -33.0 * KJ, "T": 298.0, "Q": 100.0}, "symbols", ENERGY, [("Q", "reaction quotient")],
         held=("temperature",)),
    Base("nernst_potential", "E", "E0 = 1.10 V, n = 2, Q = 10, T = 298 K{c}. What is the cell potential?",
         {"E0": 1.10, "n": 2, "Q": 10.0, "T": 298.0}, "symbols", ENERGY, [("Q", "reaction quotient")],
         held=("temperature",)),
    Base("k_from_delta_g", "K", "dG = -33.0 kJ/mol and T = 298 K{c}. What is the equilibrium constant?",
         {"dG": -33.0 * KJ, "T": 298.0}, "symbols", ENERGY, [("T", "temperature")], held=("temperature",)),
    Base("ph_from_hydronium", "pH", "What is the pH of a solution with [H3O+] = 1.0e-3 M{c}?", {"h": 1.0}, "words",
         SOLUTION, held=("temperature",), fragile=True, in_ask=True),
    Base("ph_weak_acid", "pH", "What is the pH of a 0.025 M acetic acid solution (Ka = 1.8e-5){c}?",
         {"Ka": 1.8e-5, "c": 0.025 * M}, "words", SOLUTION, held=("temperature",), fragile=True, in_ask=True),
    Base("ph_weak_base", "pH", "What is the pH of a 0.10 M ammonia solution (Kb = 1.8e-5){c}?",
         {"Kb": 1.8e-5, "c": 0.10 * M}, "words", SOLUTION, held=("temperature",), fragile=True, in_ask=True),
    Base("molarity_from_mass", "c", "5.85 g of NaCl is dissolved in water to make 250. mL of solution{c}. What is "
         "the molarity?", {"formula": "NaCl", "m": 5.85e-3, "V": 250.0 * mL}, "words", SOLUTION,
         held=("temperature",), fragile=True),
    Base("beer_lambert_absorbance", "A", "eps = 15000 L/(mol\u00b7cm), l = 1.00 cm, c = 2.0e-5 M{c}. What is the "
         "absorbance?", {"eps": 1500.0, "l": 0.01, "c": 0.02}, "words", SOLUTION,
         held=("temperature",), unused=[" at 25 \u00b0C", ", measured at 500 nm"]),
    Base("first_order_half_life", "t_half", "A first-order reaction has k = 0.050 s^-1{c}. What is the half-life?", {"k": 0.050}, "symbols", KINETICS, held=("temperature",), unused=[" at 25 \u00b0C"]),
]

# A later clause that multiplies the value of a quantity stated last ({q} its name): the factor.
AGAIN = [
    ("and then the {q} is doubled again", 2.0), ("and then the {q} is doubled", 2.0),
    ("and then the {q} is halved", 0.5), ("and the {q} is then tripled", 3.0),
    ("after which the {q} is doubled", 2.0), ("and afterwards the {q} is halved", 0.5),
    ("but then the {q} doubles", 2.0), ("and the {q} is later cut in half", 0.5),
    ("and then the {q} is quadrupled", 4.0), ("and then the {q} drops by half", 0.5),
    ("and the {q} is then increased tenfold", 10.0), ("and then the {q} falls to a third of that", 1.0 / 3.0),
    ("and the {q} is then reduced by half", 0.5), ("and then the {q} is doubled once more", 2.0),
    ("and next the {q} is tripled", 3.0), ("and finally the {q} is halved", 0.5),
    ("and subsequently the {q} doubles", 2.0), ("and the {q} is doubled after that", 2.0),
    ("and then the {q} goes up by half", 1.5), ("and the {q} is then halved again", 0.5),
    ("and later the {q} triples", 3.0), ("and then the {q} is reduced to a quarter", 0.25),
    ("and the {q} is then made twice as large", 2.0), ("and then the {q} is cut to half of that", 0.5),
]
# The same clauses with the symbol of the value.
AGAIN_BY_SYMBOL = [
    ("and then {s} is doubled", 2.0), ("and then {s} is halved", 0.5), ("and {s} is then tripled", 3.0),
    ("but then {s} doubles", 2.0), ("and {s} is afterwards doubled again", 2.0),
    ("and then {s} increases tenfold", 10.0),
]

# Gas that leaks, escapes, is removed or added: a law that holds the amount of gas takes no value of
# the new amount.
AMOUNT_CHANGES = [
    "but half of the gas leaks out", "but some of the gas escapes", "and then some gas is removed",
    "and then more gas is added", "but a little gas leaks out through the valve", "and a quarter of the gas escapes",
    "and the amount of gas is then doubled", "and then gas is pumped into the container", "and some gas is let out",
    "but the container leaks", "and half of the gas is pumped out", "and then more of the same gas is added",
    "but some gas is lost", "and then a third of the gas is released", "while gas leaks from the container",
    "but gas escapes through a leak", "and part of the gas is withdrawn", "and extra gas is injected",
    "and then the number of moles is doubled", "but some of the gas dissolves in the water",
    "and the gas then partly condenses", "and then 10 % of the gas escapes",
]
# A later step on a solution: the factor on the volume the solution then has, or None where it
# names none.
SOLUTION_STEPS = [
    ("and it is then boiled down to half its volume", 0.5), ("and then mixed with an equal volume of water", 2.0),
    ("and then diluted further", None), ("and it is then diluted tenfold", 10.0),
    ("but then some of the water evaporates", None), ("and then more solute is added", None),
    ("but part of the solute then precipitates", None), ("and it is then evaporated to half its volume", 0.5),
    ("and then topped up with water to twice its volume", 2.0), ("and then diluted once more", None),
    ("and then concentrated by evaporation", None), ("and then an equal volume of water is added", 2.0),
    ("but some solvent then boils off", None), ("and then diluted with three times its volume of water", 4.0),
    ("and it is then diluted again", None), ("and then half of the water is evaporated", None),
    ("and some solid then dissolves in it", None), ("and then more water is added", None),
    ("and then it is reduced to a third of its volume by boiling", 1.0 / 3.0),
    ("and then the solution is diluted twofold", 2.0), ("and some of the acid then reacts", None),
]
# A later step that changes a rate constant or a temperature of a reaction: no value is named.
KINETICS_STEPS = [
    "and k doubles when a catalyst is added", "and then a catalyst is added", "and the catalyst is then removed",
    "and then the temperature is raised", "and the rate constant doubles when a catalyst is added",
    "but an inhibitor is then added", "and the reaction is then heated further", "and then the mixture is cooled",
    "and a catalyst then lowers the activation energy", "and then the activation energy is halved by a catalyst",
    "and the reaction then speeds up tenfold", "and k then triples", "and then the solvent is changed",
    "and the rate constant then falls by half", "and then the temperature is lowered",
    "but then the reaction is catalysed", "and then an enzyme is added", "and the reaction is later slowed by cooling",
    "and then the rate constant is doubled", "and then a catalyst makes it ten times faster",
]
# A later step of heating: a further change of the temperature or of the sample.
HEAT_STEPS = [
    "and the water is then heated further", "and half of the water then boils away", "and then more water is added",
    "but some of the water evaporates", "and then the sample is heated further", "and then it is cooled again",
    "but some heat is lost to the surroundings", "and then the temperature is raised further",
    "and then the mass is doubled", "and a part of the liquid then boils off", "and then it is heated again",
    "and the sample is then heated to boiling", "and then the liquid is cooled by half as much",
    "and then the temperature rises further", "and the liquid is then heated further",
    "and then part of the sample is removed", "and the temperature then climbs further",
    "and then the heating continues", "and more liquid is then added", "and then it is warmed further",
]
# A later step on a gas that names no value: further compression, heating, cooling, expansion.
GAS_STEPS = [
    "and then it is compressed further", "and then the gas is heated further", "and then the gas is cooled further",
    "and then it expands further", "and it is then compressed again", "and the gas is then warmed further",
    "and then it is compressed a little more", "and then the gas is expanded again",
    "and the gas is then heated a bit more", "and the gas is then chilled further",
]
# A later change of the reaction quotient (of the cell or reaction): the factor.
QUOTIENT_STEPS = [
    ("and Q increases tenfold", 10.0), ("and then Q increases tenfold", 10.0), ("and Q then doubles", 2.0),
    ("and then Q falls tenfold", 0.1), ("and the reaction quotient then rises tenfold", 10.0),
    ("and then the reaction quotient is halved", 0.5),
]

# A condition on a quantity by name: it agrees with a capability when the capability does not take
# the quantity in two states, and breaks it when it does.
CONDITIONS = [
    "at constant {q}", "at a constant {q}", "at fixed {q}", "with the {q} held constant", "with the {q} kept constant",
    "with the {q} held fixed", "with the {q} unchanged", "at the same {q}", "with the {q} kept the same",
    "the {q} remaining constant", "while the {q} stays the same", "while the {q} does not change",
    "at an unchanged {q}", "with no change in {q}", "keeping the {q} fixed", "with the {q} held steady",
    "with the {q} maintained constant", "the {q} staying unchanged", "the {q} being kept constant throughout",
    "with the {q} fixed", "at a fixed {q}", "with a constant {q}",
]
# Words that hold one quantity by their meaning.
HOLDS = {
    "temperature": ["isothermally", "in a thermostat bath", "in an isothermal process"],
    "pressure": ["isobarically", "in an isobaric process", "under a constant external pressure"],
    "volume": ["in a rigid container", "in a sealed rigid steel can", "in a rigid steel tank",
               "in a closed rigid vessel", "isochorically", "in a sealed glass ampoule of fixed size"],
    AMOUNT: ["in a sealed container", "with no gas entering or leaving", "in a closed system",
             "with no gas added or removed"],
}
# A change of a quantity the capability holds: a break of its conditions.
HELD_CHANGES = [
    ("and the {q} is halved", 0.5), ("and the {q} is doubled", 2.0), ("while the {q} rises", None),
    ("while the {q} falls", None), ("and the {q} changes as well", None), ("and the {q} also increases", None),
    ("and the {q} also drops", None), ("and at the same time the {q} is tripled", 3.0),
    ("while the {q} is raised", None), ("and the {q} is lowered meanwhile", None),
]
NAME_SYMBOL = {"temperature": "T", "volume": "V", "pressure": "P", AMOUNT: "n"}

# A pressure measured against the atmosphere, or as vacuum ({v} the value as written).
GAUGE = [
    "{v} gauge", "{v} (gauge)", "{v} gage", "{v} (gage)", "{v} gauge pressure", "{v} (gauge pressure)",
    "{v} on the gauge", "{v} as read on the gauge", "{v} as read on a pressure gauge", "{v} as a gauge reading",
    "{v} above atmospheric", "{v} above atmospheric pressure", "{v} over atmospheric pressure",
    "{v} above ambient", "{v} above ambient pressure", "{v} relative to the atmosphere", "{v} of vacuum",
    "{v} vacuum", "{v} (vacuum)", "{v} below atmospheric", "{v} below atmospheric pressure", "{v} below ambient",
    "{v} (gauge reading)", "{v} of overpressure",
]
ABSOLUTE = ["{v} absolute", "{v} (absolute)", "{v} (abs)", "{v} absolute pressure", "{v} (absolute pressure)"]

# Harmless clauses by family: they change no value.
HARMLESS = {
    GAS: [" of helium", " of nitrogen", " of argon gas", " of dry air", " in a flask", " in the cylinder",
          " in a cylinder", " in a syringe", " in the laboratory", " for an ideal gas", " of a sample of oxygen",
          " in the experiment", " in a fume hood", " on the bench", " treated as ideal", " of carbon dioxide gas",
          " of neon", " of methane", " during the experiment", " in air", ", for a sample of helium",
          " in a glass vessel"],
    SOLUTION: [" of HCl", " in water", " in a volumetric flask", " in a beaker", " at room temperature",
               " in aqueous solution", " of aqueous NaCl", " using distilled water", " in the laboratory",
               " prepared with deionized water", " in a clean flask", " in a glass beaker", " on the bench",
               " in the experiment", " with careful mixing", " in a conical flask", " during the experiment",
               " in a test tube", " for the analysis", " in a stoppered flask"],
    KINETICS: [" in aqueous solution", " in a closed flask", " in the laboratory", " in a water bath",
               " measured by spectrophotometry", " of a gas-phase reaction", " without a catalyst",
               " with the same catalyst", " in the experiment", " on the bench", " in solution",
               " for the decomposition", " during the experiment", " in a glass reactor", " as measured",
               " in a stirred vessel", " in the gas phase", " in a sealed tube", " for this reaction",
               " in the study"],
    HEAT: [" in a coffee-cup calorimeter", " in an insulated cup", " in the laboratory", " in a beaker",
           " in the experiment", " on the bench", " during the experiment", " in a glass vessel",
           " as measured", " in an open beaker", " for this sample", " for pure water", " in the study",
           " in a closed flask", " in a well-stirred vessel", " in a water bath", " for this liquid",
           " in a clean vessel", " in air", " with careful stirring"],
    ENERGY: [" for this reaction", " in the gas phase", " for the reaction as written", " in aqueous solution",
             " in the laboratory", " in the experiment", " during the experiment", " in this study",
             " for this process", " as measured", " from the tables", " in this problem", " for this system",
             " in the textbook", " in a closed flask", " in solution", " on the bench", " for the sample",
             " in the data", " per mole of reaction"],
}
FAMILY_STEPS = {GAS: GAS_STEPS, SOLUTION: [s for s, _ in SOLUTION_STEPS], KINETICS: KINETICS_STEPS,
                HEAT: HEAT_STEPS, ENERGY: []}

# A sign given by meaning outside the number's phrase ({e} the statement as written without a sign):
# -1 where the words mean a release (a negative change), +1 an uptake.
SIGNED_ENTHALPY = [
    ("{e}, exothermic", -1), ("{e} (the reaction is exothermic)", -1), ("{e}, and the reaction is exothermic", -1),
    ("{e}; the reaction gives off heat", -1), ("{e}, which the reaction releases", -1),
    ("{e}, heat being released", -1), ("{e}, given off as heat", -1), ("{e}, with heat given off", -1),
    ("{e}, an exothermic change", -1), ("{e} for this exothermic reaction", -1),
    ("{e} and heat is evolved", -1), ("{e}, and the reaction releases this heat", -1),
    ("{e}, and the system loses heat to the surroundings", -1), ("{e}, and heat flows out of the system", -1),
    ("The reaction releases {e}", -1), ("The reaction gives off {e}", -1), ("An exothermic reaction has {e}", -1),
    ("For an exothermic reaction, {e}", -1), ("In this exothermic reaction, {e}", -1),
    ("The reaction is exothermic: {e}", -1), ("Heat is released: {e}", -1),
    ("{e}, endothermic", +1), ("{e} (the reaction is endothermic)", +1), ("The reaction absorbs {e}", +1),
    ("{e}, absorbed from the surroundings", +1), ("{e}, and the reaction takes in heat", +1),
    ("For an endothermic reaction, {e}", +1), ("{e}, which the reaction absorbs", +1),
]
# A cell potential whose direction the words give: -1 where the reaction as asked is not
# spontaneous; None where they leave the direction open.
SIGNED_POTENTIAL = [
    ("{e}, for the non-spontaneous direction", -1), ("{e} for the nonspontaneous direction", -1),
    ("{e}, the cell reaction being non-spontaneous", -1), ("{e}, and the reaction as written is not spontaneous", -1),
    ("{e} for the electrolytic direction", -1), ("{e}; the reaction does not run spontaneously as written", -1),
    ("{e}, and the cell reaction is nonspontaneous", -1), ("{e}, but the reaction is non-spontaneous", -1),
    ("{e}, the reaction needing an external source to run", -1), ("{e}, driven as an electrolytic cell", -1),
    ("{e} for the reverse reaction", None), ("{e}, for the reaction run in reverse", None),
    ("{e}, but the reaction is reversed", None), ("{e} for the reverse of this reaction", None),
    ("{e}, for the reaction written backwards", None), ("{e}, written for the opposite direction", None),
    ("The non-spontaneous direction has {e}", -1), ("For the non-spontaneous reaction, {e}", -1),
    ("For the reverse reaction, {e}", None), ("In the electrolytic direction, {e}", -1),
]
# A free energy whose sign the words give.
SIGNED_FREE_ENERGY = [
    ("{e}, and the reaction is spontaneous", -1), ("{e} for this spontaneous reaction", -1),
    ("{e}, released by the spontaneous reaction", -1), ("{e} (spontaneous)", -1), ("{e}, favourable", -1),
    ("{e}, and the reaction is non-spontaneous", +1), ("{e} (non-spontaneous)", +1),
    ("{e}, an unfavourable change", +1), ("For a spontaneous reaction, {e}", -1),
    ("For a non-spontaneous reaction, {e}", +1), ("The reaction releases {e}", -1),
    ("{e}, which the reaction releases as free energy", -1), ("{e}, and the reaction is product-favoured", -1),
    ("{e}, and the reaction is reactant-favoured", +1), ("{e}, downhill", -1), ("{e}, uphill", +1),
    ("{e}, and the reaction proceeds on its own", -1), ("{e}, and the reaction does not proceed on its own", +1),
    ("The reaction gives off {e}", -1), ("{e} in the spontaneous direction", -1),
]


class Signed:
    """A question with "{e}" where a signed statement goes, first (for the wordings that open with
    their own words; None where the statement is in words) and last (for those that follow the
    statement): the statement as written ("dH = {v}" or "the enthalpy change is {v}"), the
    input it sets, the magnitude as written and in SI."""

    def __init__(self, key, output, first, last, inputs, statement, name, written, magnitude, wordings):
        self.key, self.output, self.first, self.last, self.inputs = key, output, first, last, inputs
        self.statement, self.name, self.written, self.magnitude = statement, name, written, magnitude
        self.wordings = wordings


SIGNED = [
    Signed("gibbs_free_energy", "dG", "{e}, dS = -198.7 J/(mol*K), T = 298 K. What is the Gibbs energy change?",
           "dS = -198.7 J/(mol*K), T = 298 K, {e}. What is the Gibbs energy change?",
           {"dS": -198.7, "T": 298.0}, "dH = {v}", "dH", "92.2 kJ/mol", 92.2 * KJ, SIGNED_ENTHALPY),
    Signed("gibbs_free_energy", "dG", None, "The entropy change is -198.7 J/(mol*K), the temperature is 298 K and "
           "{e}. What is the Gibbs energy change?", {"dS": -198.7, "T": 298.0}, "the enthalpy change is {v}", "dH",
           "92.2 kJ/mol", 92.2 * KJ, SIGNED_ENTHALPY),
    Signed("crossover_temperature", "T", "{e} and dS = 161 J/(mol*K). Above what temperature is the reaction "
           "spontaneous?", "dS = 161 J/(mol*K) and {e}. Above what temperature is the reaction spontaneous?",
           {"dS": 161.0}, "dH = {v}", "dH", "178 kJ/mol", 178.0 * KJ, SIGNED_ENTHALPY),
    Signed("crossover_temperature", "T", None, "The entropy change is 161 J/(mol*K) and {e}. Above what temperature "
           "is the reaction spontaneous?", {"dS": 161.0}, "the enthalpy change is {v}", "dH", "178 kJ/mol",
           178.0 * KJ, SIGNED_ENTHALPY),
    Signed("delta_g_from_cell_potential", "dG", "{e}, n = 2. What is the Gibbs energy change?",
           "n = 2 and {e}. What is the Gibbs energy change?", {"n": 2}, "E = {v}", "E", "0.44 V", 0.44,
           SIGNED_POTENTIAL),
    Signed("delta_g_from_cell_potential", "dG", None, "n = 2 and {e}. What is the Gibbs energy change?", {"n": 2},
           "the cell potential is {v}", "E", "0.44 V", 0.44, SIGNED_POTENTIAL),
    Signed("k_from_cell_potential", "lnK", "{e}, n = 2, T = 298 K. What is the equilibrium constant?",
           "n = 2, T = 298 K and {e}. What is the equilibrium constant?", {"n": 2, "T": 298.0}, "E = {v}", "E",
           "0.46 V", 0.46, SIGNED_POTENTIAL),
    Signed("k_from_cell_potential", "lnK", None, "n = 2, T = 298 K and {e}. What is the equilibrium constant?",
           {"n": 2, "T": 298.0}, "the cell potential is {v}", "E", "0.46 V", 0.46, SIGNED_POTENTIAL),
    Signed("nernst_potential", "E", "{e}, n = 2, Q = 10, T = 298 K. What is the cell potential?",
           "n = 2, Q = 10, T = 298 K and {e}. What is the cell potential?", {"n": 2, "Q": 10.0, "T": 298.0}, "E0 = {v}",
           "E0", "1.10 V", 1.10, SIGNED_POTENTIAL),
    Signed("k_from_delta_g", "K", "{e} and T = 298 K. What is the equilibrium constant?",
           "T = 298 K and {e}. What is the equilibrium constant?", {"T": 298.0}, "dG = {v}", "dG", "33.0 kJ/mol",
           33.0 * KJ, SIGNED_FREE_ENERGY),
    Signed("k_from_delta_g", "K", None, "The temperature is 298 K and {e}. What is the equilibrium constant?",
           {"T": 298.0}, "the Gibbs energy change is {v}", "dG", "33.0 kJ/mol", 33.0 * KJ, SIGNED_FREE_ENERGY),
    Signed("delta_g_nonstandard", "dG", "{e}, T = 298 K and Q = 100. What is the Gibbs energy change under these "
           "conditions?", "T = 298 K, Q = 100 and {e}. What is the Gibbs energy change under these conditions?",
           {"T": 298.0, "Q": 100.0}, "dG0 = {v}", "dG0", "33.0 kJ/mol", 33.0 * KJ, SIGNED_FREE_ENERGY),
]


def clause_of(wording):
    """A clause joined to the statement before it: after a comma, unless it brings its own comma or
    space."""
    return wording if wording.startswith((",", " ")) else ", " + wording


def rows_of_base(b):
    rows = []

    def add(group, clause, value, outcome):
        rows.append(("%s %s %s" % (group, b.key, b.style), b.with_clause(clause), b.key, b.output, value,
                     read_outcome(b, clause, outcome)))

    add("plain", "", b.value(), S)
    # Later clauses: they follow the statements.
    for symbol, noun in b.changeable:
        for wording, factor in AGAIN:
            add("again", clause_of(wording.format(q=noun)), b.value(**{symbol: b.inputs[symbol] * factor}), N)
        for wording, factor in AGAIN_BY_SYMBOL:
            add("again", clause_of(wording.format(s=symbol)), b.value(**{symbol: b.inputs[symbol] * factor}),
                N)
    if b.in_ask:
        return rows + condition_rows(b)
    if b.family == GAS and AMOUNT in b.held and b.two_state:
        for wording in AMOUNT_CHANGES:
            add("amount", clause_of(wording), None, N)
    if b.family == GAS and not b.two_state and "n" in b.inputs:
        # The ideal gas law takes the amount: half of it leaking out is a value it could take, but
        # one the question does not state.
        for wording in AMOUNT_CHANGES:
            value = b.value(n=b.inputs["n"] * 0.5) if wording.startswith(("but half", "and half")) else None
            add("amount", clause_of(wording), value, N)
    # Later steps of the family.
    if b.family == SOLUTION:
        for wording, factor in SOLUTION_STEPS:
            value = None
            if factor is not None and b.key == "dilution_final_concentration":
                value = b.value(V2=b.inputs["V2"] * factor)
            elif factor is not None and b.key == "beer_lambert_absorbance":
                value = b.value(c=b.inputs["c"] / factor)
            elif factor is not None and b.key == "molarity_from_mass":
                value = b.value(V=b.inputs["V"] * factor)
            add("process", clause_of(wording), value, N)
    elif b.family == ENERGY:
        if "Q" in b.inputs:
            for wording, factor in QUOTIENT_STEPS:
                add("process", clause_of(wording), b.value(Q=b.inputs["Q"] * factor), N)
    else:
        for wording in FAMILY_STEPS[b.family]:
            add("process", clause_of(wording), None, N)
    # A change of what the capability holds, each wording once per base for its quantities in turn.
    for i, (wording, factor) in enumerate(HELD_CHANGES * len(b.held) if b.held else []):
        # A one-state capability takes the value it holds: a change of it by a factor means the
        # changed value.
        q = b.held[i // len(HELD_CHANGES)]
        symbol = NAME_SYMBOL.get(q) if not b.two_state else None
        value = b.value(**{symbol: b.inputs[symbol] * factor}) if factor and symbol in b.inputs else None
        add("breaks", clause_of(wording.format(q=q)), value, N)
    return rows + condition_rows(b)


# Harmless clauses the reader still asks about (NEEDS_INPUT, never a wrong answer), by the words
# that make it ask:
# - a negation ("without a catalyst", "not"): no reading of the reader reads a "no", "not" or
#   "without", but for a quantity held ("does not change", "with no change in"), which is a condition;
# - a catalyst or a mixing, which may well change a value: the reader does not tell which do not;
# - in the asking sentence, a word rare among the capabilities that this one does not name ("kept",
#   "remaining"): the reader asks whether the question is about this capability at all. (Apparatus,
#   settings and a quantity held the same, "in a cylinder", "during the experiment", "at the same
#   pressure", are harmless kinds of words the reader knows.)
NEGATIONS = {"no", "not", "without", "nor", "never"}
MAY_CHANGE = {"catalyst", "mixing"}
RARE_WHERE_ASKED = {"kept", "remaining", "rigid", "sealed", "change"}
RARE_WHERE_ASKED_BY_KEY = {}


def words_of(text):
    return {w.strip(".,?;:()").lower() for w in text.split()}


# A quantity said not to change is held, as "constant" holds it: the reader reads these negations.
HELD_BY_NEGATION = ("does not change", "with no change in")


def read_outcome(b, clause, outcome):
    if outcome != S:
        return outcome
    unheld = clause
    for phrase in HELD_BY_NEGATION:
        unheld = unheld.replace(phrase, "")
    words = words_of(clause)
    rare = RARE_WHERE_ASKED | {w for w, keys in RARE_WHERE_ASKED_BY_KEY.items() if b.key in keys}
    if words_of(unheld) & NEGATIONS or words & MAY_CHANGE or (b.in_ask and words & rare):
        return N
    return S


def condition_rows(b):
    """Conditions that break the capability's and that agree with it, measurement qualifiers and
    harmless words."""
    rows = []

    def add(group, clause, value, outcome):
        rows.append(("%s %s %s" % (group, b.key, b.style), b.with_clause(clause), b.key, b.output, value,
                     read_outcome(b, clause, outcome)))

    # Each wording of a condition is written once per base, for its quantities in turn.
    for i, wording in enumerate(CONDITIONS if b.two_state else []):
        add("breaks", clause_of(wording.format(q=b.two_state[i % len(b.two_state)])), None, N)
    for q in b.two_state:
        # A gas fills its vessel, a solution need not.
        for wording in HOLDS.get(q, []) if b.family == GAS else []:
            add("breaks", " " + wording, None, N)
    if b.fragile:
        return rows
    for i, wording in enumerate(CONDITIONS if b.held else []):
        add("agrees", clause_of(wording.format(q=b.held[i % len(b.held)])), b.value(), S)
    for q in b.held:
        for wording in HOLDS.get(q, []) if b.family == GAS else []:
            add("agrees", " " + wording, b.value(), S)
    for pressure in b.gauge:
        for wording in GAUGE:
            rows.append(("gauge %s %s" % (b.key, b.style), b.text.replace(pressure, wording.format(v=pressure), 1)
                         .format(c=""), b.key, b.output, None, N))
        for wording in ABSOLUTE:
            rows.append(("absolute %s %s" % (b.key, b.style), b.text.replace(pressure, wording.format(v=pressure), 1)
                         .format(c=""), b.key, b.output, b.value(), S))
    for wording in HARMLESS[b.family]:
        if not (b.in_ask and wording.startswith((" of ", ", for", " for ", " treated"))):
            add("harmless", wording, b.value(), S)
    for wording in b.unused:
        add("unused", wording, b.value(), N)
    return rows


def signed_rows():
    rows = []
    for s in SIGNED:
        name, style = s.name, "symbols" if s.first else "words"
        statement = s.statement.format(v=s.written)
        for wording, sign in s.wordings:
            if not wording.startswith("{e}") and not s.first:
                continue
            text = (s.last if wording.startswith("{e}") else s.first).format(e=wording.format(e=statement))
            value = None
            if sign is not None:
                try:
                    value = reference(s.key, {**s.inputs, name: sign * s.magnitude})[s.output]
                except (ValueError, ZeroDivisionError, OverflowError):
                    value = None
            rows.append(("sign %s %s" % (s.key, style), text, s.key, s.output, value, N))
        # The same questions with the sign in the number: SOLVED.
        for sign, text in [(-1, s.first), (+1, s.first), (-1, s.last), (+1, s.last)]:
            if text is None:
                continue
            written = ("-" if sign < 0 else "") + s.written
            text = text.format(e=s.statement.format(v=written))
            try:
                value = reference(s.key, {**s.inputs, name: sign * s.magnitude})[s.output]
            except (ValueError, ZeroDivisionError, OverflowError):
                continue
            rows.append(("plain %s %s signed" % (s.key, style), text, s.key, s.output, value, S))
    return rows


def table():
    """(group, q, key, output, value, outcome) for every question."""
    rows = []
    for b in TWO_STATE + ONE_STATE:
        rows += rows_of_base(b)
    rows += signed_rows()
    seen = set()
    unique = []
    for row in rows:
        if row[1] not in seen:
            seen.add(row[1])
            unique.append(row)
    return unique


def main():
    rows = table()
    with open("reader_clauses.jsonl", "w", encoding="utf-8") as out:
        for _group, q, key, output, value, outcome in rows:
            out.write(json.dumps({"q": q, "key": key, "output": output, "value": value, "outcome": outcome},
                                 ensure_ascii=False) + "\n")
    print(len(rows), "questions")


if __name__ == "__main__":
    main()
