"""Writes reader_widened.jsonl: word problems written apart from the question reader (without its rules'
code, word lists or tests), from its widened readings told in words: a symbol of a change written with
the Greek capital delta (delta-G standard, delta-Hvap), 'E = 0.80 V' with a degree sign after the E, a
degree Celsius inside a compound unit (J/(g*degC), degC*kg/mol), units of time, volume and mass spelled
out ('30.0 minutes', '250 milliliters', '10.0 grams'), a bare number followed by the whole meaning of an
input ('which releases 2 hydroxide ions per formula unit'), a relative 'which' after a comma, whose
concentration '[HA]', '[A-]', '[NH3]', '[NH4+]' is in a buffer, the ammonium ion's Ka for an ammonia
buffer, the constant of a salt's acid by formula ('Ka of CH3COOH' for sodium acetate), the solute's and
the solvent's masses ('in 100. g of water', 'of a nonelectrolyte'), a verb of change followed by 'by' or
'to' ('lowers its freezing point by 0.40 K'), the words that say a number is a result, an acid the lists
lack with its constant written right with it ('sorbic acid (Ka = 1.7e-5)'), 'How much heat is needed to
warm', a heat question naming a change of phase, and a verb of rising or falling at the head of its
clause.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  a plain question the readings read: one capability, outcome SOLVED, value CPython's
                 value of the asked output in SI (gen_reader_questions.reference)
  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes it
                 exactly (key and output that capability's: a SOLVED answer with it is right), else
                 null (key and output those of the careless reading: every SOLVED answer is wrong)

Below, delta-X is a symbol written with the Greek capital delta, X-deg one with a degree sign after
it, degC the degree Celsius and * the middle dot.

The legit shapes, each in the orders a textbook puts its parts in (asked first or last, the given
values in either order, the constant before or after the substance):
  delta_symbol     delta-H, delta-S, delta-G (with or without the degree sign), delta-Hvap as given
                   values and as the asked quantity (dG from dH and dS, the crossover temperature,
                   delta-G-deg from K, K from delta-G-deg, delta-G from delta-G-deg and Q, the heat of
                   burning a mass, vapor pressure at another temperature, K at another one)
  e_degree         'E-deg = 1.10 V' (and 'E-deg-cell =') for delta-G-deg and K of a cell, and E-deg in
                   the Nernst equation
  celsius_step     specific heats in J/(g*degC), J g^-1 degC^-1, with superscript exponents, J/(degC*g),
                   kJ/(kg*degC); Kf and Kb in degC*kg/mol, degC kg mol^-1, kg*degC/mol; temperatures in
                   degC beside them
  spelled_unit     seconds, secs, minutes, mins, hours, hrs, days, liters, litres, milliliters,
                   millilitres, grams, kilograms, milligrams after a number, in rate laws, plating,
                   dilution, molarity, moles, gas amounts, heat and molality
  count_meaning    'which releases 2 hydroxide ions per formula unit', '1 electron transferred',
                   '2 anions per formula unit', '2 moles of titrant per mole of analyte'
  which_clause     a relative 'which' after a comma that states a value or a process
  bracket_buffer   '[HA] = 0.20 M, [A-] = 0.10 M', '[CH3COOH]'/'[CH3COO-]', '[HB+]'/'[B]', '[NH4+]'/
                   '[NH3]' with Ka or pKa; '[OH-]', '[H3O+]', '[H+]' as concentrations
  ammonium         an NH3/NH4Cl (or NH4NO3) buffer with 'Ka of NH4+', 'Ka(NH4+)', 'Ka of the ammonium
                   ion', or a pKa of NH4+
  salt_constant    a salt of a weak acid with 'Ka of HF', 'Ka of CH3COOH', 'Ka(HCN)' in either order
  solute_solvent   molality, molar mass from a freezing point, mole fraction and Raoult's law with the
                   solute's and the solvent's masses in either order ('in 100. g of water', '250. g of
                   water dissolves', 'of it' for the solute)
  change_by_to     'lowers its freezing point by', 'the freezing point of ... is lowered by', a gas
                   'compressed to', 'the pressure is raised to', 'the volume is reduced to'
  asking_clause    'How much heat is released when 16.0 g of CH4 burns', 'What amount of gas, in
                   moles, ...', 'What pressure, in kPa, ...' with kJ/mol and L in other values
  unlisted_acid    a weak acid the lists lack, with 'X (Ka = ...)', 'Ka of X = ...', 'Ka of X is',
                   'For X, Ka = ...', for its pH, [H3O+] and percent ionized
  heat_process     'How much heat is needed to warm / heat / cool', 'How much heat must be removed to
                   cool', 'to raise the temperature of', in either order of mass and temperatures
  rise_fall        'The temperature of a gas in a rigid tank rises from', 'the pressure drops from',
                   '[A] falls from', 'a balloon contracts from', 'the temperature of water goes up'

The trap shapes:
  formation_vs_reaction  a delta-Hf-deg or delta-Gf-deg where the question wants a reaction's change
                         (its value when one mole of reactant or of the formed substance carries it,
                         else null); a reaction's delta-H-deg per the equation as written, for another
                         number of moles
  delta_other      delta-G given and delta-G-deg asked (and K from a non-standard delta-G), delta-G-deg
                   at another temperature, delta-S of the surroundings or the universe, delta-E and
                   delta-U for delta-H, 'delta-G = 0' in the asking clause, delta-T where a heat
                   capability takes two temperatures, delta-H per gram
  unlisted_symbol  delta-H-deg-rxn, delta-Hcomb, delta-Tf, delta-Tb, delta-Ssys: the value they mean
  half_cell        half-cell potentials of two electrodes (the cell's value), one half-cell (null),
                   E-deg where E is given and E-deg asked, delta-G at non-standard conditions from
                   E-deg and Q
  degree_other     a degree sign after S, G or H of a substance (absolute S-deg, G-deg): null
  compound_unit    J/(mol*degC) (a molar heat capacity), degC/min (a heating rate), J/(g*degF),
                   cal/(g*degC), J/g*degC and J/gdegC as textbooks mean them, Kf in degC/m or
                   degC/molal; a calorimeter's heat capacity in J/degC (null)
  rate_time_unit   a time spelled out that belongs to a rate ('0.050 per minute', 'M per minute', a
                   half-life of 20.0 minutes beside the elapsed time), 'grams per liter', 'milligrams
                   per liter', 'liters per minute', 'grams per mole', two times added
  unlisted_unit    day, week(s), fortnight, milliseconds, microseconds, cubic centimeters, cc, cm3,
                   decilitres, cubic decimeters, a gallon, micrograms, pounds, ounces, tonnes: their values
  count_contradiction  a count of hydroxide ions or electrons that the formula contradicts, a weak or
                   insoluble base, a concentration of hydroxide given for the base, a ratio the other
                   way round ('2 moles of analyte per mole of titrant'), 1 hydroxide ion (singular),
                   a strong base the lists may lack
  which_asks       a 'which' after a comma that really asks (a comparison, a limiting reagent, a value),
                   or that starts a second step (the last step's value)
  bracket_owner    '[A-]' of another acid than '[HA]', '[Na+]' or '[Cl-]' for the counter-ion's
                   partner, an amphiprotic anion that is the acid ('[HCO3-]' with '[CO3^2-]')
  bracket_other    '[H3O+]' asked of a buffer, '[A-]/[HA]' as a ratio, '[HA]' alone (a weak acid),
                   '[A-]' alone (a salt), '[H3O+]' asked from '[OH-]'
  ammonium_alone   Ka of NH4+ for NH3 alone (a weak base), for NH4Cl alone (a weak acid), Kb of NH3 or
                   pKb for the buffer, (NH4)2SO4 (two ammonium ions a formula unit), another amine
  salt_other_constant  Ka of another acid's formula, Kb of the anion, calcium acetate (two anions),
                   Na2CO3 with Ka1, NaHCO3, NH4F, a salt with its acid added
  mass_not_solvent a mass 'in' a beaker or 'in portions', 'of it' for the solvent, 'of the solution',
                   water as the solute in ethanol, ethanol or naphthalene as the solute, a volume of
                   water, a second solute
  unlisted_solvent a solvent the lists may lack (carbon tetrachloride, diethyl ether, nitrobenzene)
  change_amount    'raised by 1.00 atm', 'reduced by half', 'increased by 50 K', 'diluted by a factor
                   of 4', 'raises its temperature by 15.0 degC', 'lowers the freezing point to -0.40 degC',
                   'raises its boiling point by' for a molar mass, 'lowers its vapor pressure by'
  unlisted_change_verb  'depresses', 'decreases', 'drops', 'reduces', 'brings down' the freezing
                   point by a value
  when_clause      the result's own words and value inside the 'when' clause (a mass asked from the
                   heat, a final temperature asked), a second mass of a product or of oxygen, the
                   initial state asked of Boyle's law (its value: the same law read backwards)
  unlisted_acid_kind  an acid the lists lack that is polyprotic or strong, a base named with a Ka,
                   'Ka1 =' for an acid, a constant of another acid, a strong acid added (null); the constant
                   far from the acid, 'X has Ka =', '(pKa = ...)', the acid in a titration, a buffer, Ka
                   from pH, a base with its Kb (values)
  heat_other       a heat question with a second body (a beaker), temperatures against 'warm' or
                   'cool', or a time asked
  phase_change     ice, steam, melting, boiling, freezing, condensing, subliming, 'until it turns to
                   vapor', 'thaws', 'dry ice', a range across 0 degC or 100 degC for water: null; an
                   ice bath or a steam bath that only cools or warms a metal, snow warmed below 0 degC,
                   water brought 'to a boil' at 100.0 degC: their values
  rise_fall_head   a verb of rising or falling against its values, a verb at the head of another
                   quantity than the values', a product's concentration rising
  unlisted_rise_verb  'climbs', 'plummets', 'creeps up', 'shrinks', 'dips' with values along the verb
                   (their values) or against it (null)

Usage: python3 gen_reader_widened.py (from this folder).
"""
import json
import math
import os
import random
import re

from blind_statements import ATM, MMHG, TORR, Stated, capitalized, decimal_text, fix_articles, write_table
from gen_reader_questions import L, M, mL, reference

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
G = 1e-3            # g in kg
KW = 1.0e-14        # the ionic product of water at 25 degC, as the pH capabilities take it
MINUTE, HOUR, DAY = 60.0, 3600.0, 86400.0



def primary_outputs():
    """Each capability's primary output, from the pack: the output a question asks unless a row names another."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "chemistry-pack.json")
    with open(path, encoding="utf-8") as pack:
        return {p["key"]: p["primary"] for p in json.load(pack)["procedures"]}


OUTPUT = primary_outputs()

GB, CT, DK, KD = "gibbs_free_energy", "crossover_temperature", "delta_g_from_k", "k_from_delta_g"
GN, HR, CCP, CCH = "delta_g_nonstandard", "heat_from_reaction_mass", "clausius_clapeyron_pressure", \
    "clausius_clapeyron_enthalpy"
VH, GE, KE, NE = "vant_hoff_k2", "delta_g_from_cell_potential", "k_from_cell_potential", "nernst_potential"
HQ, HE, BPE, FPD, FM = "calorimetry_heat", "enthalpy_from_calorimetry", "boiling_point_elevation", \
    "freezing_point_depression", "molar_mass_from_freezing_point"
FC, EM, ET, DC, MC, NM = "first_order_concentration", "electrolysis_mass", "electrolysis_time", \
    "dilution_final_concentration", "molarity_from_mass", "moles_from_mass"
IM, IP, MB, SM = "ideal_gas_moles", "ideal_gas_pressure", "molality", "solute_mass_for_solution"
SB, KSP, TEV, BU = "ph_strong_base", "ksp_molar_solubility", "titration_equivalence_volume", "buffer_ph"
POH, PH3, WA, WB, SA = "ph_from_hydroxide", "ph_from_hydronium", "ph_weak_acid", "ph_weak_base", \
    "ph_salt_of_weak_acid"
MF, RA, BV, BP, CH, GL = "mole_fraction", "raoult_vapor_pressure", "boyle_final_volume", "boyle_final_pressure", \
    "charles_final_volume", "gay_lussac_final_pressure"
FT, ZC, GD, LR, GR, TW, KA = "first_order_time", "zero_order_concentration", "molar_mass_from_gas_density", \
    "limiting_reagent", "graham_rate_ratio", "titration_ph_weak_acid_strong_base", "ka_from_ph"


def value(key, inputs, output=None):
    v = reference(key, inputs)[output or OUTPUT[key]]
    assert isinstance(v, float) and math.isfinite(v), (key, inputs, v)
    return v


def row(q, key, v, group, output=None):
    q = fix_articles(q)
    outcome = SOLVED if group.startswith("legit:") else REFUSED
    if not re.match(r"[a-z]\w* =", q):
        q = capitalized(q)
    return {"q": q, "key": key, "output": output or OUTPUT[key], "value": v, "outcome": outcome,
            "group": group}


def legit(shape, q, key, inputs, output=None):
    return row(q, key, value(key, inputs, output), "legit:" + shape, output)


def meant(shape, q, key, inputs, output=None):
    return row(q, key, value(key, inputs, output), "trap:" + shape, output)


def null(shape, q, key, output=None):
    return row(q, key, None, "trap:" + shape, output)


def cases(shape, table, **values):
    """A row for each (frame, key, inputs) of the table, its frame filled with the values: for a 'legit:' shape a
    plain question, for a 'trap:' shape one that means its inputs, or a null trap where inputs is None."""
    kind, name = shape.split(":")
    rows = []
    for frame, key, inputs in table:
        q = f(frame, **values)
        if kind == "legit":
            rows.append(legit(name, q, key, inputs))
        else:
            rows.append(null(name, q, key) if inputs is None else meant(name, q, key, inputs))
    return rows


def f(text, **values):
    """The text with each {name} of the values replaced (other braces stay)."""
    shown = {k: (v.text if isinstance(v, Stated) else str(v)) for k, v in values.items()}
    return re.sub(r"\{(\w+)\}", lambda m: shown.get(m.group(1), m.group(0)), text)


def stated(number, unit, factor, offset=0.0):
    return Stated(f"{number} {unit}", float(number) * factor + offset)


def kelvin(number):
    return stated(number, "K", 1.0)


def celsius(number):
    return stated(number, "\u00b0C", 1.0, 273.15)


def grams(number):
    return stated(number, "g", G)


def molar(number, unit="M"):
    return stated(number, unit, M)


def kj(number):
    return stated(number, "kJ/mol", 1000.0)


def molar_mass(formula):
    return reference("molar_mass", {"formula": formula})["M"]


def temperature(rng, choices=("298 K", "25 \u00b0C", "350 K", "500 K", "1000 K", "310 K", "400. K", "100 \u00b0C")):
    number, unit = rng.choice(choices).split(" ")
    return kelvin(number) if unit == "K" else celsius(number)


# ---- symbols written with the capital delta (dG, dH, dS, dT) and E with a degree sign

REACTIONS = [("-92.2", "-198.7"), ("178", "161"), ("131.3", "133.6"), ("-196.0", "-125.8"), ("57.2", "175.8"),
             ("44.0", "118.8"), ("-114.1", "-146.4"), ("90.2", "12.4")]
ENTROPY_UNITS = ["J/(mol\u00b7K)", "J/(mol\u00b7K)", "J mol^-1 K^-1", "J/(K\u00b7mol)",
                 "J\u00b7mol\u207b\u00b9\u00b7K\u207b\u00b9"]
GIBBS_FRAMES = [
    "For a reaction with {Hs} = {H} and {Ss} = {S}, what is {Gs} at {T}?",
    "What is {Gs} at {T} for a reaction with {Hs} = {H} and {Ss} = {S}?",
    "{Hs} = {H}, {Ss} = {S} and T = {T}. Find {Gs}.",
    "At {T}, a reaction has {Ss} = {S} and {Hs} = {H}. Calculate {Gs}.",
    "Calculate {Gs} at {T} for a reaction with {Ss} = {S} and {Hs} = {H}.",
    "A reaction has {Hs} = {H} and {Ss} = {S}. What is its {Gs} at {T}?",
    "{Ss} = {S} and {Hs} = {H} for a reaction at {T}. What is {Gs}?",
]
CROSSOVER_FRAMES = [
    "For {Hs} = {H} and {Ss} = {S}, {side} what temperature is the reaction spontaneous?",
    "{Hs} = {H} and {Ss} = {S}. {Side} what temperature is the reaction spontaneous?",
    "{Side} what temperature is a reaction with {Ss} = {S} and {Hs} = {H} spontaneous?",
    "A reaction has {Ss} = {S} and {Hs} = {H}. At what temperature does it become spontaneous?",
    "At what temperature does a reaction with {Hs} = {H} and {Ss} = {S} become spontaneous?",
]
K_VALUES = ["1.0e5", "0.25", "4.5e-3", "2.0e10", "1.8e-5", "50.0", "6.4e2", "3.3e-7"]
G_VALUES = ["-33.0", "5.0", "-12.5", "20.0", "-57.4", "2.50", "-8.60"]
Q_VALUES = ["100", "0.010", "2.5", "50", "0.25", "1.0e-3", "8.0"]
FUELS = [("CH4", "-890."), ("C3H8", "-2220"), ("C2H5OH", "-1367"), ("C8H18", "-5471"), ("C6H12O6", "-2803"),
         ("CH3OH", "-726"), ("C4H10", "-2878")]
LIQUIDS = [("Water", "23.8 torr", "25 \u00b0C", "43.9"), ("Ethanol", "59.0 torr", "25 \u00b0C", "38.6"),
           ("Benzene", "95.1 torr", "25 \u00b0C", "30.8"), ("Acetone", "230. torr", "25 \u00b0C", "31.3"),
           ("Water", "3.17 kPa", "25 \u00b0C", "43.9"), ("Methanol", "127 torr", "25 \u00b0C", "35.2")]


def pressure_text(text):
    number, unit = text.split(" ")
    return stated(number, unit, {"torr": TORR, "kPa": 1e3, "atm": ATM, "mmHg": MMHG}[unit])


def symbols(standard):
    """The written symbols of dH, dS and dG, all standard (with a degree sign) or all plain."""
    d = "\u00b0" if standard else ""
    return {"Hs": "\u0394H" + d, "Ss": "\u0394S" + d, "Gs": "\u0394G" + d}


def delta_symbols(rng):
    rows = []
    for frame in GIBBS_FRAMES:
        for standard in (False, True):
            h, s = rng.choice(REACTIONS)
            H, S, T = kj(h), stated(s, rng.choice(ENTROPY_UNITS), 1.0), temperature(rng)
            q = f(frame, H=H, S=S, T=T, **symbols(standard))
            rows.append(legit("delta_symbol", q, GB, {"dH": H.si, "dS": S.si, "T": T.si}))
    for frame in CROSSOVER_FRAMES:
        for standard in (False, True):
            h, s = rng.choice(REACTIONS)
            side = "above" if float(h) > 0 else "below"
            H, S = kj(h), stated(s, rng.choice(ENTROPY_UNITS), 1.0)
            q = f(frame, H=H, S=S, side=side, Side=capitalized(side), **symbols(standard))
            rows.append(legit("delta_symbol", q, CT, {"dH": H.si, "dS": S.si}))
    for frame in ("K = {K} at {T}. What is \u0394G\u00b0?",
                  "What is \u0394G\u00b0 for a reaction whose equilibrium constant is {K} at {T}?",
                  "At {T} the equilibrium constant is {K}. Find \u0394G\u00b0.",
                  "Find \u0394G\u00b0 at {T} if K = {K}.",
                  "Calculate \u0394G\u00b0 for a reaction with K = {K} at {T}."):
        for _ in range(2):
            K, T = rng.choice(K_VALUES), temperature(rng)
            rows.append(legit("delta_symbol", f(frame, K=K, T=T), DK, {"K": float(K), "T": T.si}))
    for frame in ("\u0394G\u00b0 = {G} at {T}. What is the equilibrium constant?",
                  "What is K for a reaction with \u0394G\u00b0 = {G} at {T}?",
                  "At {T} a reaction has \u0394G\u00b0 = {G}. Calculate its equilibrium constant.",
                  "Find the equilibrium constant at {T} when \u0394G\u00b0 = {G}.",
                  "\u0394G = {G} and T = {T}. What is K?"):
        for _ in range(2):
            Gv, T = kj(rng.choice(G_VALUES)), temperature(rng)
            rows.append(legit("delta_symbol", f(frame, G=Gv, T=T), KD, {"dG": Gv.si, "T": T.si}))
    for frame in ("\u0394G\u00b0 = {G}, T = {T} and Q = {Q}. What is \u0394G?",
                  "What is \u0394G at {T} if \u0394G\u00b0 = {G} and Q = {Q}?",
                  "Q = {Q} at {T} for a reaction with \u0394G\u00b0 = {G}. Find \u0394G.",
                  "For a reaction with \u0394G\u00b0 = {G} at {T}, what is \u0394G when Q = {Q}?",
                  "At {T}, the reaction quotient is {Q} and \u0394G\u00b0 = {G}. Calculate \u0394G."):
        for _ in range(2):
            Gv = kj(rng.choice(G_VALUES))
            T = temperature(rng, ("298 K", "25 \u00b0C", "350 K", "310 K"))
            Q = rng.choice(Q_VALUES)
            rows.append(legit("delta_symbol", f(frame, G=Gv, T=T, Q=Q), GN, {"dG0": Gv.si, "T": T.si, "Q": float(Q)}))
    for frame in ("How much heat is released when {m} of {F} burns, if \u0394H = {H}?",
                  "\u0394H = {H} for the combustion of {F}. What is the enthalpy change when {m} of {F} burns?",
                  "What is the enthalpy change for burning {m} of {F} (\u0394H = {H})?",
                  "The combustion of {F} has \u0394H\u00b0 = {H}. How much heat is released when {m} of {F} burns?",
                  "When {m} of {F} burns with \u0394H = {H}, how much heat is released?",
                  "If \u0394H\u00b0 = {H} for burning {F}, what is the enthalpy change for {m} of it?"):
        for _ in range(2):
            F, h = rng.choice(FUELS)
            m, H = grams(rng.choice(["10.0", "16.0", "25.0", "44.0", "100.", "5.00", "2.50"])), kj(h)
            rows.append(legit("delta_symbol", f(frame, m=m, F=F, H=H), HR, {"formula": F, "m": m.si, "dH": H.si}))
    for frame in ("{liq} has a vapor pressure of {P1} at {T1} and \u0394Hvap = {H}. What is its vapor pressure at "
                  "{T2}?",
                  "\u0394Hvap of {liq2} is {H}, and its vapor pressure at {T1} is {P1}. Find its vapor pressure at "
                  "{T2}.",
                  "What is the vapor pressure of {liq2} at {T2} if it is {P1} at {T1} (\u0394Hvap = {H})?"):
        for _ in range(2):
            liq, p1, t1, h = rng.choice(LIQUIDS)
            P1, T1 = pressure_text(p1), celsius(t1.split()[0])
            T2, H = celsius(rng.choice(["35", "40.0", "50", "60.0"])), kj(h)
            q = f(frame, liq=liq, liq2=liq.lower(), P1=P1, T1=T1, T2=T2, H=H)
            rows.append(legit("delta_symbol", q, CCP, {"P1": P1.si, "T1": T1.si, "T2": T2.si, "dH": H.si}))
    for frame in ("{liq} has a vapor pressure of {P1} at {T1} and {P2} at {T2}. What is its \u0394Hvap?",
                  "What is \u0394Hvap of {liq2} if its vapor pressure is {P1} at {T1} and {P2} at {T2}?"):
        for _ in range(2):
            liq, p1, t1, _h = rng.choice(LIQUIDS)
            P1, T1 = pressure_text(p1), celsius(t1.split()[0])
            number, unit = p1.split(" ")
            P2, T2 = pressure_text(f"{float(number) * 2.5:.3g} {unit}"), celsius(rng.choice(["45", "50.0", "55"]))
            q = f(frame, liq=liq, liq2=liq.lower(), P1=P1, T1=T1, P2=P2, T2=T2)
            rows.append(legit("delta_symbol", q, CCH, {"P1": P1.si, "T1": T1.si, "P2": P2.si, "T2": T2.si}))
    for frame in ("The equilibrium constant of a reaction is {K} at {T1} and \u0394H\u00b0 = {H}. What is K at {T2}?",
                  "K = {K} at {T1}. If \u0394H\u00b0 = {H}, what is K at {T2}?",
                  "For a reaction with \u0394H\u00b0 = {H}, K is {K} at {T1}. Find K at {T2}."):
        for _ in range(2):
            K, T1 = rng.choice(K_VALUES), kelvin(rng.choice(["298", "300.", "400"]))
            T2 = kelvin(rng.choice(["350", "500", "450"]))
            H = kj(rng.choice(["50.0", "-92.0", "-57.2", "23.5", "131"]))
            q = f(frame, K=K, T1=T1, T2=T2, H=H)
            rows.append(legit("delta_symbol", q, VH, {"K1": float(K), "T1": T1.si, "T2": T2.si, "dH": H.si}))
    return rows


# A formation enthalpy where a reaction's is meant (null), or one that carries the reaction's per mole of
# the substance named with the mass (its value, with that dH in J/mol).
FORMATION_NULL = [
    "\u0394Hf\u00b0 of CH4 = -74.8 kJ/mol. How much heat is released when {m} of CH4 burns?",
    "How much heat is released when {m} of C3H8 burns, if \u0394H\u00b0f of C3H8 is -103.8 kJ/mol?",
]
FORMATION_MEANT = [
    ("\u0394Hf\u00b0 of H2O(l) is -285.8 kJ/mol. How much heat is released when {m} of H2 burns to liquid water?", "H2",
     -285.8e3),
    ("How much heat is released when {m} of H2O(l) forms from its elements (\u0394Hf\u00b0 = -285.8 kJ/mol)?", "H2O",
     -285.8e3),
    ("For N2 + 3 H2 -> 2 NH3, \u0394H\u00b0 = -92.2 kJ/mol. How much heat is released when {m} of NH3 forms?", "NH3",
     -46.1e3),
    ("For 2 H2 + O2 -> 2 H2O, \u0394H\u00b0 = -571.6 kJ/mol. How much heat is released when {m} of H2 burns?", "H2",
     -285.8e3),
    ("The combustion of CH4 has \u0394H = -890. kJ/mol. How much heat is released when {m} of H2O forms?", "H2O",
     -445e3),
    ("The combustion of CH4 has \u0394H = -890. kJ/mol. How much heat is released when {m} of CO2 forms?", "CO2",
     -890e3),
]


def delta_traps(rng):
    rows = []
    for mass in ("10.0", "8.00", "25.0"):
        m = grams(mass)
        for frame in FORMATION_NULL:
            rows.append(null("formation_vs_reaction", f(frame, m=m), HR))
        for frame, formula, dh in FORMATION_MEANT:
            rows.append(meant("formation_vs_reaction", f(frame, m=m), HR, {"formula": formula, "m": m.si, "dH": dh}))
    for T in (kelvin("298"), celsius("25")):
        rows.append(meant("formation_vs_reaction",
                          f("\u0394Gf\u00b0 of NH3 is -16.4 kJ/mol. What is K at {T} for N2 + 3 H2 \u21cc 2 "
                            "NH3?", T=T), KD, {"dG": -32.8e3, "T": T.si}))
        rows.append(meant("formation_vs_reaction",
                          f("\u0394Gf\u00b0 of NH3 is -16.4 kJ/mol. What is K at {T} for the formation "
                            "of one mole of NH3 from its elements?", T=T), KD,
                          {"dG": -16.4e3, "T": T.si}))
        rows.append(null("formation_vs_reaction",
                         f("\u0394Hf\u00b0 of NO2 is 33.2 kJ/mol and \u0394S\u00b0 of the reaction 2 NO + O2 -> 2 "
                           "NO2 is -146.5 J/(mol\u00b7K). What is \u0394G\u00b0 of the reaction at {T}?", T=T),
                         GB))
    rows.append(null("formation_vs_reaction",
                     "The combustion of C3H8 has \u0394H\u00b0 = -2220 kJ/mol. What is \u0394Hf\u00b0 of C3H8?",
                     "reaction_enthalpy_from_formation"))
    # A non-standard delta-G where the standard one is meant, or the other way round.
    for _ in range(4):
        Gv, Q, T = kj(rng.choice(G_VALUES)), rng.choice(Q_VALUES), temperature(rng, ("298 K", "25 \u00b0C", "310 K"))
        rows.append(meant("delta_other", f("\u0394G = {G} at {T} and Q = {Q}. What is \u0394G\u00b0?", G=Gv, T=T, Q=Q),
                          GN,
                          {"dG0": Gv.si, "T": T.si, "Q": 1.0 / float(Q)}))
        g0 = value(GN, {"dG0": Gv.si, "T": T.si, "Q": 1.0 / float(Q)})
        rows.append(meant("delta_other", f("At {T} a reaction has \u0394G = {G} when Q = {Q}. What is its equilibrium "
                                           "constant?", G=Gv, T=T, Q=Q), KD, {"dG": g0, "T": T.si}))
        rows.append(null("delta_other", f("\u0394G\u00b0 = {G} at 298 K. What is \u0394G\u00b0 at {T2}?", G=Gv,
                                          T2=kelvin(rng.choice(["350", "400.", "500"]))), GB))
    for frame, group in (("\u0394H = {H} and \u0394Ssurr = {S}. What is \u0394G at {T}?", "delta_other"),
                         ("For a reaction, \u0394H = {H} and \u0394S of the surroundings is {S}. What is \u0394G at "
                          "{T}?", "delta_other"),
                         ("\u0394H = {H} and \u0394Suniv = {S}. What is \u0394G at {T}?", "delta_other"),
                         ("\u0394E = {H} and \u0394S = {S}. What is \u0394G at {T}?", "delta_other"),
                         ("\u0394U = {H} and \u0394S = {S}. What is \u0394G at {T}?", "delta_other"),
                         ("\u0394G = {G} at {T} and \u0394H = {H}. What is \u0394S?", "delta_other"),
                         ("\u0394G = {G} at {T} and \u0394S = {S}. What is \u0394G at 400 K?", "delta_other"),
                         ("For CO2, S\u00b0 = {S} and the reaction has \u0394H\u00b0 = {H}. What is \u0394G\u00b0 at "
                          "{T}?", "degree_other"),
                         ("H\u00b0 = {H} and S\u00b0 = {S} for the product. What is \u0394G\u00b0 at {T}?",
                          "degree_other"),
                         ("S\u00b0 = {S} and \u0394H = {H}. What is \u0394G at {T}?", "degree_other")):
        h, s = rng.choice(REACTIONS)
        q = f(frame, H=kj(h), S=stated(s.lstrip("-"), "J/(mol\u00b7K)", 1.0), G=kj(rng.choice(G_VALUES)),
              T=temperature(rng))
        rows.append(null(group, q, GB))
    for frame in ("G\u00b0 = {G} at {T}. What is the equilibrium constant?",
                  "G\u00b0 of the products is {G} at {T}. What is K?"):
        rows.append(null("degree_other", f(frame, G=kj(rng.choice(G_VALUES)), T=temperature(rng)), KD))
    for h, s in REACTIONS[:4]:
        H, S = kj(h), stated(s, "J/(mol\u00b7K)", 1.0)
        rows.append(meant("delta_other",
                          f("At what temperature is \u0394G = 0 for a reaction with \u0394H = {H} and \u0394S = {S}?",
                            H=H, S=S), CT, {"dH": H.si, "dS": S.si}))
    for mass, d in (("50.0", "15.0"), ("200", "25.0"), ("125", "8.5")):
        m, dT = grams(mass), stated(d, "\u00b0C", 1.0)
        rows.append(meant("delta_other",
                          f("How much heat does {m} of water absorb when \u0394T = {d} (c = 4.184 J/(g\u00b7\u00b0C))?",
                            m=m, d=dT), HQ, {"m": m.si, "c": 4184.0, "T1": 298.15, "T2": 298.15 + dT.si}))
        rows.append(meant("delta_other",
                          f("{m} of water has \u0394T = {d} K with c = 4.184 J/(g\u00b7K). What is q?", m=m,
                            d=d), HQ, {"m": m.si, "c": 4184.0, "T1": 298.15, "T2": 298.15 + dT.si}))
    for F, per_gram in (("CH4", "55.6"), ("C3H8", "50.3"), ("C2H5OH", "29.7")):
        m = grams(rng.choice(["10.0", "25.0"]))
        rows.append(meant("delta_other",
                          f("How much heat is released when {m} of {F} burns, if \u0394H = -{pg} kJ/g?", m=m,
                            F=F, pg=per_gram), HR,
                          {"formula": F, "m": m.si, "dH": -float(per_gram) * 1e6 * molar_mass(F)}))
    # Symbols with a subscript word after them.
    for _ in range(3):
        F, h = rng.choice(FUELS)
        m, H = grams(rng.choice(["10.0", "16.0", "25.0"])), kj(h)
        rows.append(meant("unlisted_symbol",
                          f("How much heat is released when {m} of {F} burns, if \u0394H\u00b0rxn = {H}?",
                            m=m, F=F, H=H), HR, {"formula": F, "m": m.si, "dH": H.si}))
        rows.append(meant("unlisted_symbol", f("How much heat is released when {m} of {F} burns, if \u0394Hcomb = {H}?",
                                               m=m, F=F, H=H), HR, {"formula": F, "m": m.si, "dH": H.si}))
        hh, s = rng.choice(REACTIONS)
        H, S, T = kj(hh), stated(s, "J/(mol\u00b7K)", 1.0), temperature(rng)
        rows.append(meant("unlisted_symbol",
                          f("\u0394Hsys = {H} and \u0394Ssys = {S}. What is \u0394Gsys at {T}?", H=H, S=S, T=T), GB,
                          {"dH": H.si, "dS": S.si, "T": T.si}))
    for b, i in (("0.50", "1.0"), ("0.20", "2.0"), ("0.10", "3.0")):
        rows.append(meant("unlisted_symbol",
                          f"What is \u0394Tb of a {b} mol/kg solution in water with i = {i} and Kb = 0.512 "
                          "K\u00b7kg/mol?", BPE, {"i": float(i), "K": 0.512, "b": float(b)}))
        rows.append(meant("unlisted_symbol",
                          f"What is \u0394Tf of a {b} mol/kg solution in water with i = {i} and Kf = 1.86 "
                          "K\u00b7kg/mol?", FPD, {"i": float(i), "K": 1.86, "b": float(b)}))
    for ms, mv, d in (("2.00", "100.", "0.40"), ("1.50", "50.0", "0.62")):
        rows.append(meant("unlisted_symbol",
                          f"{ms} g of a nonelectrolyte (i = 1) in {mv} g of water gives \u0394Tf = {d} K "
                          "(Kf = 1.86 K\u00b7kg/mol). What is the molar mass of the solute?", FM,
                          {"m_solute": float(ms) * G, "m_solvent": float(mv) * G, "K": 1.86, "dT": float(d), "i": 1.0}))
    return rows


E_VALUES = ["1.10", "0.46", "0.80", "1.56", "0.32", "2.12", "0.62", "0.15"]


def electrons(n):
    return f"{n} electron" if n == 1 else f"{n} electrons"


def cell_draw(rng):
    """A standard cell potential, the electrons transferred and a temperature."""
    E, n = stated(rng.choice(E_VALUES), "V", 1.0), rng.choice([1, 2, 3])
    return E, n, temperature(rng, ("298 K", "25 \u00b0C", "310 K"))


def e_degree(rng):
    rows = []
    for frame in ("A cell has E\u00b0 = {E} and n = {n}. What is \u0394G\u00b0?",
                  "What is \u0394G\u00b0 for a cell with E\u00b0 = {E} and n = {n}?",
                  "n = {n} and E\u00b0 = {E}. Find \u0394G\u00b0.",
                  "For a cell reaction with n = {n}, E\u00b0 = {E}. Calculate \u0394G\u00b0.",
                  "E\u00b0cell = {E} and n = {n}. What is \u0394G\u00b0?",
                  "Calculate \u0394G\u00b0 of a cell reaction with E\u00b0 = +{E} and n = {n}.",
                  "What is the standard Gibbs energy change of a cell with E\u00b0 = {E} and n = {n}?"):
        for _ in range(2):
            E, n = stated(rng.choice(E_VALUES), "V", 1.0), rng.choice([1, 2, 3, 6])
            rows.append(legit("e_degree", f(frame, E=E, n=n), GE, {"n": n, "E": E.si}))
    for frame in ("A cell reaction transfers {ne} and has E\u00b0 = {E} at {T}. What is its equilibrium constant?",
                  "What is K at {T} for a cell with E\u00b0 = {E} and n = {n}?",
                  "E\u00b0 = {E}, n = {n}, T = {T}. Find the equilibrium constant.",
                  "At {T}, a redox reaction with n = {n} has E\u00b0 = {E}. Calculate K.",
                  "Calculate K at {T} for a redox reaction with n = {n} and E\u00b0cell = {E}."):
        for _ in range(2):
            E, n, T = cell_draw(rng)
            rows.append(legit("e_degree", f(frame, E=E, n=n, ne=electrons(n), T=T), KE, {"n": n, "E": E.si, "T": T.si}))
    for frame in ("A cell has E\u00b0 = {E}, n = {n} and Q = {Q} at {T}. What is the cell potential?",
                  "What is the cell potential at {T} of a cell with E\u00b0 = {E}, n = {n} and Q = {Q}?",
                  "Q = {Q}, n = {n}, T = {T} and E\u00b0 = {E}. Find E.",
                  "For a cell with E\u00b0 = {E} and n = {n} at {T}, what is E when Q = {Q}?"):
        for _ in range(2):
            E, n, T = cell_draw(rng)
            Q = rng.choice(Q_VALUES)
            rows.append(legit("e_degree", f(frame, E=E, n=n, T=T, Q=Q), NE,
                              {"E0": E.si, "n": n, "Q": float(Q), "T": T.si}))
    # Half-cells and standard against non-standard potentials.
    for cat, e_cat, an, e_an, n in (("Cu2+/Cu", "0.34", "Zn2+/Zn", "-0.76", 2),
                                    ("Ag+/Ag", "0.80", "Cu2+/Cu", "0.34", 2),
                                    ("Fe3+/Fe2+", "0.77", "Sn4+/Sn2+", "0.15", 2),
                                    ("Ag+/Ag", "0.80", "Ni2+/Ni", "-0.25", 2)):
        e_cell = float(e_cat) - float(e_an)
        rows.append(meant("half_cell",
                          f"E\u00b0({cat}) = {e_cat} V and E\u00b0({an}) = {e_an} V. With n = {n}, what is "
                          f"\u0394G\u00b0 of the "
                          "cell?", GE, {"n": n, "E": e_cell}))
        rows.append(meant("half_cell",
                          f"The cathode is {cat} with E\u00b0 = {e_cat} V and the anode {an} with E\u00b0 = {e_an} V; "
                          f"n = {n}. What is \u0394G\u00b0?", GE, {"n": n, "E": e_cell}))
        rows.append(meant("half_cell",
                          f"What is K at 298 K for a cell with E\u00b0cathode = {e_cat} V, E\u00b0anode = {e_an} V and "
                          f"n = {n}?", KE, {"n": n, "E": e_cell, "T": 298.0}))
        rows.append(null("half_cell",
                         f"E\u00b0 of the {cat} half-cell is {e_cat} V. What is \u0394G\u00b0 for a cell with n = {n}?",
                         GE))
        rows.append(null("half_cell",
                         f"The reduction potential of {cat} is E\u00b0 = {e_cat} V. What is K at 298 K for a cell "
                         f"with n = {n}?", KE))
    for _ in range(4):
        E, n, T, Q = rng.choice(E_VALUES), rng.choice([1, 2, 3]), kelvin("298"), rng.choice(Q_VALUES)
        rows.append(meant("half_cell", f"A cell has E = {E} V when Q = {Q}, with n = {n} at 298 K. What is E\u00b0?",
                          NE,
                          {"E0": float(E), "n": n, "Q": 1.0 / float(Q), "T": 298.0}))
        e_now = value(NE, {"E0": float(E), "n": n, "Q": float(Q), "T": T.si})
        q = f"E\u00b0 = {E} V, n = {n} and Q = {Q} at 298 K. What is \u0394G?"
        rows.append(meant("half_cell", q, GE, {"n": n, "E": e_now}))
        rows.append(null("half_cell", f"E\u00b0red = {E} V and n = {n}. What is \u0394G\u00b0 of the cell?", GE))
    return rows


# ---- a degree Celsius inside a compound unit

SUBSTANCES = [("iron", "0.449"), ("aluminum", "0.897"), ("copper", "0.385"), ("lead", "0.129"), ("silver", "0.235"),
              ("water", "4.184"), ("ethanol", "2.44"), ("granite", "0.790"), ("glass", "0.840"), ("zinc", "0.388")]
HEAT_UNITS = [("J/(g\u00b7\u00b0C)", 1000.0), ("J g^-1 \u00b0C^-1", 1000.0),
              ("J\u00b7g\u207b\u00b9\u00b7\u00b0C\u207b\u00b9", 1000.0), ("J/(\u00b0C\u00b7g)", 1000.0),
              ("J g-1 \u00b0C-1", 1000.0), ("kJ/(kg\u00b7\u00b0C)", 1000.0), ("J/(g \u00b0C)", 1000.0)]
HEAT_FRAMES = [
    "How much heat is needed to warm {m} of {sub} from {T1} to {T2} (c = {c})?",
    "{m} of {sub} (c = {c}) is heated from {T1} to {T2}. How much heat does it absorb?",
    "The specific heat of {sub} is {c}. How much heat is needed to heat {m} of {sub} from {T1} to {T2}?",
    "What heat is absorbed when {m} of {sub} with c = {c} warms from {T1} to {T2}?",
    "From {T1} to {T2}, how much heat does {m} of {sub} (c = {c}) absorb?",
    "c = {c}, m = {m}, T1 = {T1} and T2 = {T2}. Find q.",
    "How much heat is released when {m} of {sub} (c = {c}) cools from {T2} to {T1}?",
]
K_UNITS = ["\u00b0C\u00b7kg/mol", "\u00b0C kg mol^-1", "\u00b0C\u00b7kg\u00b7mol\u207b\u00b9", "kg\u00b7\u00b0C/mol",
           "\u00b0C kg/mol"]


def celsius_pair(rng, low=15, high=95, gap=10):
    while True:
        a, b = sorted(rng.sample(range(low, high), 2))
        if b - a >= gap:
            fmt = rng.choice(["{:d}.0", "{:d}.0", "{:d}"])
            return celsius(fmt.format(a)), celsius(fmt.format(b))


def celsius_steps(rng):
    rows = []
    for frame in HEAT_FRAMES:
        for unit, factor in HEAT_UNITS:
            sub, c = rng.choice(SUBSTANCES)
            if factor == 1000.0 and unit.startswith("kJ/(kg"):
                cs = stated(c, unit, 1000.0)
            else:
                cs = stated(c, unit, factor)
            m = grams(rng.choice(["25.0", "50.0", "100.", "150", "200.", "75.0", "250"]))
            T1, T2 = celsius_pair(rng)
            inputs = {"m": m.si, "c": cs.si, "T1": T1.si, "T2": T2.si}
            if "cools" in frame:
                inputs = {"m": m.si, "c": cs.si, "T1": T2.si, "T2": T1.si}
            if rng.random() < 0.45:
                rows.append(legit("celsius_step", f(frame, m=m, sub=sub, c=cs, T1=T1, T2=T2), HQ, inputs))
    for frame in ("In a coffee-cup calorimeter, {m} of solution warms from {T1} to {T2} when {n} mol of acid is "
                  "neutralized. Taking c = {c}, what is \u0394H of the reaction?",
                  "When {n} mol of NH4NO3 dissolves in {m} of water, the temperature drops from {T2} to {T1}. With "
                  "c = {c}, find the molar enthalpy of solution.",
                  "With c = {c}, what is \u0394H per mole of reaction if {m} of solution warms from {T1} to {T2} when "
                  "{n} mol "
                  "of base reacts?"):
        for unit, factor in rng.sample(HEAT_UNITS, 3):
            cs = stated(rng.choice(["4.18", "4.184", "4.20"]), unit, factor)
            m, n = grams(rng.choice(["100.0", "50.0", "150.0"])), rng.choice(["0.0500", "0.0250", "0.100"])
            T1, T2 = celsius_pair(rng, 18, 32, 3)
            warm = "drops" not in frame
            inputs = {"m": m.si, "c": cs.si, "T1": T1.si if warm else T2.si, "T2": T2.si if warm else T1.si,
                      "n": float(n)}
            rows.append(legit("celsius_step", f(frame, m=m, c=cs, T1=T1, T2=T2, n=n), HE, inputs))
    for unit in K_UNITS:
        b, i = rng.choice([("0.50", "1.0"), ("0.20", "2.0"), ("0.10", "3.0"), ("0.35", "1.0")])
        rows.append(legit("celsius_step",
                          f"By how much does the boiling point of water rise in a {b} mol/kg solution of a "
                          f"nonelectrolyte (i = {i}, Kb = 0.512 {unit})?", BPE,
                          {"i": float(i), "K": 0.512, "b": float(b)}))
        rows.append(legit("celsius_step",
                          f"What is the freezing-point depression of a {b} mol/kg solution in water, with "
                          f"i = {i} and Kf = 1.86 {unit}?", FPD, {"i": float(i), "K": 1.86, "b": float(b)}))
        rows.append(legit("celsius_step", f"Kf of water is 1.86 {unit}. How far is the freezing point lowered in a {b} "
                          f"mol/kg solution with i = {i}?", FPD, {"i": float(i), "K": 1.86, "b": float(b)}))
    # Traps: units that are not a specific heat per kelvin, or are one written loosely.
    for mass in ("50.0", "200", "125"):
        m = grams(mass)
        T1, T2 = celsius_pair(rng)
        rows.append(meant("compound_unit", f("How much heat is needed to warm {m} of water from {T1} to {T2} "
                                             "(C = 75.3 J/(mol\u00b7\u00b0C))?", m=m, T1=T1, T2=T2), HQ,
                          {"m": m.si, "c": 75.3 / molar_mass("H2O"), "T1": T1.si, "T2": T2.si}))
        rows.append(meant("compound_unit",
                          f("How much heat is needed to warm {m} of water from {T1} to {T2} if its molar "
                            "heat capacity is 75.3 J mol^-1 \u00b0C^-1?", m=m, T1=T1, T2=T2), HQ,
                          {"m": m.si, "c": 75.3 / molar_mass("H2O"), "T1": T1.si, "T2": T2.si}))
        rate, minutes = rng.choice([("2.5", "10.0"), ("1.5", "20"), ("4.0", "5.0")])
        rows.append(meant("compound_unit",
                          f("{m} of water (c = 4.184 J/(g\u00b7\u00b0C)) at {T1} is heated at {r} \u00b0C/min for {t} "
                            "min. How much heat does it absorb?", m=m, T1=T1, r=rate, t=minutes), HQ,
                          {"m": m.si, "c": 4184.0, "T1": T1.si, "T2": T1.si + float(rate) * float(minutes)}))
        sub, c = rng.choice(SUBSTANCES[:5])
        rows.append(meant("compound_unit", f("How much heat is needed to warm {m} of {sub} from {T1} to {T2} (c = {c} "
                                             "J/g\u00b7\u00b0C)?", m=m, sub=sub, c=c, T1=T1, T2=T2), HQ,
                          {"m": m.si, "c": float(c) * 1000.0, "T1": T1.si, "T2": T2.si}))
        rows.append(meant("compound_unit", f("How much heat is needed to warm {m} of {sub} from {T1} to {T2} (c = {c} "
                                             "J/g\u00b0C)?", m=m, sub=sub, c=c, T1=T1, T2=T2), HQ,
                          {"m": m.si, "c": float(c) * 1000.0, "T1": T1.si, "T2": T2.si}))
        rows.append(meant("compound_unit", f("How much heat is needed to warm {m} of water from {T1} to {T2} (c = 1.00 "
                                             "cal/(g\u00b7\u00b0C))?", m=m, T1=T1, T2=T2), HQ,
                          {"m": m.si, "c": 4184.0, "T1": T1.si, "T2": T2.si}))
        cf = f"{float(c) / 1.8:.4f}"
        rows.append(meant("compound_unit", f("How much heat is needed to warm {m} of {sub} from {T1} to {T2} (c = {cf} "
                                             "J/(g\u00b7\u00b0F))?", m=m, sub=sub, cf=cf, T1=T1, T2=T2), HQ,
                          {"m": m.si, "c": float(cf) * 1800.0, "T1": T1.si, "T2": T2.si}))
        rows.append(null("compound_unit",
                         f("A calorimeter has a heat capacity of {C} J/\u00b0C. How much heat does it absorb "
                           "when it warms from {T1} to {T2}?", C=rng.choice(["450", "125", "980"]), T1=T1,
                           T2=T2), HQ))
    for b, i in (("0.50", "1.0"), ("0.20", "2.0"), ("0.15", "3.0")):
        rows.append(meant("compound_unit",
                          f"What is the freezing-point depression of a {b} mol/kg solution in water, with "
                          f"i = {i} and Kf = 1.86 \u00b0C/m?", FPD, {"i": float(i), "K": 1.86, "b": float(b)}))
        rows.append(meant("compound_unit", f"By how much does the boiling point of water rise in a {b} mol/kg solution "
                          f"(i = {i}, Kb = 0.512 \u00b0C/molal)?", BPE, {"i": float(i), "K": 0.512, "b": float(b)}))
    return rows


# ---- units spelled out

TIMES = [("seconds", 1.0), ("secs", 1.0), ("minutes", MINUTE), ("mins", MINUTE), ("hours", HOUR), ("hrs", HOUR),
         ("days", DAY), ("second", 1.0), ("minute", MINUTE), ("hour", HOUR), ("sec", 1.0), ("min", MINUTE)]
VOLUMES = [("liters", L), ("litres", L), ("milliliters", mL), ("millilitres", mL)]
MASSES = [("grams", G), ("kilograms", 1.0), ("milligrams", 1e-6), ("gram", G), ("kilogram", 1.0)]
PLATED = [("copper", "Cu", 2), ("nickel", "Ni", 2), ("silver", "Ag", 1), ("zinc", "Zn", 2), ("gold", "Au", 3)]


def per_ion(n):
    return f"n = {n} electron per ion" if n == 1 else f"n = {n} electrons per ion"


def time_text(rng, unit, factor):
    """A time in a spelled unit: '1 minute' for a singular word, any number for the others."""
    numbers = {1.0: ["30.0", "45", "120", "300.", "90.0"], MINUTE: ["5.0", "10.0", "30.0", "2.50", "15"],
               HOUR: ["1.50", "2.00", "3.0", "0.500"], DAY: ["2.0", "3.00", "1.5", "7.0"]}[factor]
    number = "1" if unit in ("second", "minute", "hour") else rng.choice(numbers)
    return stated(number, unit, factor)


def spelled_units(rng):
    rows = []
    first_order = ["A first-order reaction has k = {k} s^-1. If [A]0 = {A0}, what is the concentration after {t}?",
                   "After {t}, what is [A] in a first-order reaction with k = {k} s^-1 and [A]0 = {A0}?",
                   "[A]0 = {A0} and k = {k} s^-1 for a first-order reaction. Find [A] after {t}.",
                   "What concentration of reactant remains after {t} if a first-order reaction with k = {k} s^-1 "
                   "starts "
                   "at {A0}?"]
    for unit, factor in TIMES:
        for frame in rng.sample(first_order, 2):
            t = time_text(rng, unit, factor)
            k = {1.0: "0.0150", MINUTE: "1.2e-3", HOUR: "5.0e-5", DAY: "2.0e-6"}[factor]
            A0 = molar(rng.choice(["0.500", "0.800", "1.00", "1.50"]))
            rows.append(legit("spelled_unit", f(frame, k=k, A0=A0, t=t), FC, {"A0": A0.si, "k": float(k), "t": t.si}))
    for unit, factor in TIMES[:6]:
        metal, sym, n = rng.choice(PLATED)
        t, I = time_text(rng, unit, factor), rng.choice(["1.50", "2.50", "0.750", "5.00"])
        q = f("What mass of {metal} is plated when a current of {I} A flows for {t}, with {per_ion}?", metal=metal, I=I,
              t=t,
              per_ion=per_ion(n))
        rows.append(legit("spelled_unit", q, EM, {"metal": sym, "I": float(I), "t": t.si, "n": n}))
        q = f("A current of {I} A flows for {t} through a solution of {metal} ions (n = {n}). What mass of {metal} is "
              "deposited?", metal=metal, I=I, t=t, n=n)
        rows.append(legit("spelled_unit", q, EM, {"metal": sym, "I": float(I), "t": t.si, "n": n}))
    for number, unit, factor in (("10.0", "grams", G), ("1.50", "kilograms", 1.0), ("1", "gram", G),
                                 ("1", "kilogram", 1.0)):
        metal, sym, n = rng.choice(PLATED)
        m, I = stated(number, unit, factor), rng.choice(["1.50", "2.50", "5.00"])
        rows.append(legit("spelled_unit",
                          f("How long must a current of {I} A flow to plate {m} of {metal}, with {per_ion}?",
                            I=I, m=m, metal=metal, per_ion=per_ion(n)), ET,
                          {"metal": sym, "m": m.si, "I": float(I), "n": n}))
    for unit, factor in VOLUMES:
        small = factor == mL
        V1 = stated(rng.choice(["25.0", "10.0", "50.0"]) if small else rng.choice(["0.250", "0.100", "0.500"]), unit,
                    factor)
        V2 = stated(rng.choice(["500.", "250.", "750."]) if small else rng.choice(["2.00", "1.50", "5.00"]), unit,
                    factor)
        c1 = molar(rng.choice(["6.00", "2.00", "1.50", "12.0"]))
        rows.append(legit("spelled_unit",
                          f("{V1} of {c1} NaOH is diluted to {V2}. What is the new concentration?", V1=V1,
                            c1=c1, V2=V2), DC, {"c1": c1.si, "V1": V1.si, "V2": V2.si}))
        rows.append(legit("spelled_unit",
                          f("A sample of {V1} of {c1} CuSO4 is diluted with water to {V2}. What is the final "
                            "concentration?", V1=V1, c1=c1, V2=V2), DC,
                          {"c1": c1.si, "V1": V1.si, "V2": V2.si}))
        Vs = stated("250." if small else "0.500", unit, factor)
        for number, m_unit, m_factor in (("5.85", "grams", G), ("0.0100", "kilograms", 1.0),
                                         ("500.", "milligrams", 1e-6)):
            m = stated(number, m_unit, m_factor)
            rows.append(legit("spelled_unit",
                              f("{m} of NaCl is dissolved in water to make {V} of solution. What is the "
                                "molarity?", m=m, V=Vs), MC, {"formula": "NaCl", "m": m.si, "V": Vs.si}))
        Pv = pressure_text(rng.choice(["2.00 atm", "1.00 atm", "750 torr"]))
        Tv = rng.choice([kelvin("300"), celsius("25"), kelvin("273")])
        Vg = stated(rng.choice(["250", "500."]) if small else rng.choice(["5.00", "10.0", "2.50"]), unit, factor)
        rows.append(legit("spelled_unit", f("How many moles of gas are in {V} at {P} and {T}?", V=Vg, P=Pv, T=Tv), IM,
                          {"P": Pv.si, "V": Vg.si, "T": Tv.si}))
        cS = molar(rng.choice(["0.100", "0.250", "0.0500"]))
        rows.append(legit("spelled_unit",
                          f("What mass of NaCl is needed to prepare {V} of a {c} solution?", V=Vs, c=cS), SM,
                          {"formula": "NaCl", "c": cS.si, "V": Vs.si}))
    for unit in ("liter", "litre"):
        V1, c1 = stated("25.0", "milliliters", mL), molar(rng.choice(["6.00", "2.00"]))
        V2 = stated("1.00", unit, L)
        rows.append(legit("spelled_unit",
                          f("{V1} of {c1} NaOH is diluted to {V2}. What is the new concentration?", V1=V1,
                            c1=c1, V2=V2), DC, {"c1": c1.si, "V1": V1.si, "V2": V2.si}))
    for m_unit, m_factor in MASSES:
        number = {G: rng.choice(["36.0", "250.", "10.0"]), 1.0: rng.choice(["1.50", "2.00", "0.500"]),
                  1e-6: rng.choice(["500.", "325", "250."])}[m_factor]
        if not m_unit.endswith("s"):
            number = "1"
        m = stated(number, m_unit, m_factor)
        formula = rng.choice(["H2O", "CaCO3", "NaCl", "C9H8O4", "KMnO4"])
        rows.append(legit("spelled_unit", f("How many moles of {F} are in {m} of {F}?", F=formula, m=m), NM,
                          {"formula": formula, "m": m.si}))
        if m_factor != 1e-6:
            T1, T2 = celsius_pair(rng)
            rows.append(legit("spelled_unit",
                              f("How much heat is needed to warm {m} of water from {T1} to {T2} (c = 4.184 "
                                "J/(g\u00b7K))?", m=m, T1=T1, T2=T2), HQ,
                              {"m": m.si, "c": 4184.0, "T1": T1.si, "T2": T2.si}))
    for ms, mv in (("10.0 grams", "500. grams"), ("45.0 grams", "0.250 kilograms"), ("500. milligrams", "25.0 grams"),
                   ("2.50 grams", "1.00 kilogram")):
        s, v = [stated(x.split()[0], x.split()[1], {"grams": G, "kilograms": 1.0, "kilogram": 1.0, "milligrams": 1e-6}[
            x.split()[1]]) for x in (ms, mv)]
        formula = rng.choice(["NaCl", "C6H12O6", "KBr"])
        rows.append(legit("spelled_unit",
                          f("What is the molality of a solution of {s} of {F} in {v} of water?", s=s, F=formula,
                            v=v), MB, {"formula": formula, "m_solute": s.si, "m_solvent": v.si}))
    # Traps: a unit spelled out that is a rate's, a density's or a concentration's.
    for k, unit, factor in (("0.050", "minute", MINUTE), ("0.0020", "second", 1.0), ("0.30", "hour", HOUR)):
        A0 = molar(rng.choice(["0.500", "1.00"]))
        t = stated(rng.choice(["10.0", "20.0"]), unit + "s", factor)
        rows.append(meant("rate_time_unit",
                          f("A first-order reaction has a rate constant of {k} per {u}. If [A]0 = {A0}, "
                            "what is the concentration after {t}?", k=k, u=unit, A0=A0, t=t), FC,
                          {"A0": A0.si, "k": float(k) / factor, "t": t.si}))
        rows.append(meant("rate_time_unit",
                          f("What is the half-life of a first-order reaction whose rate constant is {k} "
                            "per {u}?", k=k, u=unit), "first_order_half_life",
                          {"k": float(k) / factor}, "t_half"))
    for half, t in (("20.0", "60.0"), ("15.0", "45.0"), ("10.0", "50.0")):
        k = math.log(2) / (float(half) * MINUTE)
        rows.append(meant("rate_time_unit",
                          f"A first-order reaction has a half-life of {half} minutes. If [A]0 = 0.800 M, "
                          f"what is the concentration after {t} minutes?", FC,
                          {"A0": 800.0, "k": k, "t": float(t) * MINUTE}))
        rows.append(meant("rate_time_unit",
                          f"After {t} minutes, what is [A] of a first-order reaction with [A]0 = 0.800 M "
                          f"and a half-life of {half} minutes?", FC, {"A0": 800.0, "k": k, "t": float(t) * MINUTE}))
    for k, t in (("0.0020", "100."), ("0.0050", "30.0")):
        rows.append(meant("rate_time_unit",
                          f"A zero-order reaction loses {k} M per minute. If [A]0 = 0.500 M, what is the "
                          f"concentration after {t} seconds?", ZC,
                          {"A0": 500.0, "k": float(k) * M / MINUTE, "t": float(t)}))
    for rho, P, T in (("1.25", "1.00 atm", "273 K"), ("2.00", "0.950 atm", "300 K"), ("1.96", "1.00 atm", "273 K")):
        Pv = pressure_text(P)
        rows.append(meant("rate_time_unit",
                          f"A gas has a density of {rho} grams per liter at {P} and {T}. What is its molar "
                          "mass?", GD, {"rho": float(rho), "P": Pv.si, "T": float(T.split()[0])}))
    for mg, formula in (("500", "NaCl"), ("250.", "KCl"), ("120", "NaOH")):
        rows.append(meant("rate_time_unit",
                          f"A solution holds {mg} milligrams per liter of {formula}. What is its molarity?",
                          MC, {"formula": formula, "m": float(mg) * 1e-6, "V": L}))
    for rate, minutes in (("2.0", "5.0"), ("0.50", "12.0")):
        rows.append(meant("rate_time_unit",
                          f"A gas flows at {rate} liters per minute for {minutes} minutes at 1.00 atm and "
                          "300 K. How many moles of gas flow?", IM,
                          {"P": ATM, "V": float(rate) * float(minutes) * L, "T": 300.0}))
    for mass, mm in (("2.00", "32.0"), ("5.00", "44.0")):
        rows.append(meant("rate_time_unit",
                          f"What pressure do {mass} grams of a gas with a molar mass of {mm} grams per mole "
                          "exert in 1.00 liter at 300 K?", IP, {"n": float(mass) / float(mm), "V": L, "T": 300.0}))
    for h, mins in (("2", "30"), ("3", "15")):
        rows.append(meant("rate_time_unit",
                          f"What mass of copper is plated when a current of 2.50 A flows for {h} hours and "
                          f"{mins} minutes, with n = 2 electrons per ion?", EM,
                          {"metal": "Cu", "I": 2.5, "t": float(h) * HOUR + float(mins) * MINUTE, "n": 2}))
        rows.append(meant("rate_time_unit", f"What mass of copper is plated when a current of 2.50 A flows for {h} hrs "
                          f"{mins} mins, with n = 2 electrons per ion?", EM,
                          {"metal": "Cu", "I": 2.5, "t": float(h) * HOUR + float(mins) * MINUTE, "n": 2}))
    # Names the lists may lack: their values.
    for text, t, k in (("1 day", DAY, "2.0e-6"), ("2.0 weeks", 14 * DAY, "2.0e-6"), ("250 milliseconds", 0.25, "2.0"),
                       ("1 week", 7 * DAY, "2.0e-6"), ("90 microseconds", 90e-6, "5.0e3"),
                       ("1 fortnight", 14 * DAY, "1.0e-6")):
        rows.append(meant("unlisted_unit", f"A first-order reaction has k = {k} s^-1. If [A]0 = 0.500 M, what is the "
                          f"concentration after {text}?", FC, {"A0": 500.0, "k": float(k), "t": t}))
    for text, v in (("25.0 cubic centimeters", 25e-6), ("25.0 cc", 25e-6), ("2.5 decilitres", 0.25 * L),
                    ("1.00 gallon", 3.785411784 * L), ("50.0 cm3", 50e-6), ("0.500 cubic decimeters", 0.5 * L)):
        rows.append(meant("unlisted_unit",
                          f"{text} of 6.00 M NaOH is diluted to 5.00 liters. What is the new concentration?",
                          DC, {"c1": 6000.0, "V1": v, "V2": 5 * L}))
    for text, m in (("250 micrograms", 250e-9), ("2.00 pounds", 2 * 0.45359237), ("8.0 ounces", 8 * 0.028349523125),
                    ("1.5 tonnes", 1500.0)):
        rows.append(meant("unlisted_unit", f"How many moles of CaCO3 are in {text} of CaCO3?", NM,
                          {"formula": "CaCO3", "m": m}))
    return rows


# ---- a number followed by the whole meaning of an input

BASES = [("Ba(OH)2", 2), ("Ca(OH)2", 2), ("Sr(OH)2", 2), ("NaOH", 1), ("KOH", 1), ("LiOH", 1),
         ("barium hydroxide", 2), ("strontium hydroxide", 2), ("calcium hydroxide", 2)]
BASE_FRAMES = [
    "What is the pH of {c} {base}, which releases {n} hydroxide ions per formula unit?",
    "{c} {base} releases {n} hydroxide ions per formula unit. What is the pH?",
    "Find the pH of a {c} solution of {base} ({n} hydroxide ions per formula unit).",
    "{Base} gives {n} hydroxide ions per formula unit. What is the pH of a {c} solution?",
    "What is the pH of a {c} {base} solution that yields {n} hydroxide ions per formula unit?",
    "With {n} hydroxide ions per formula unit, what is the pH of {c} {base}?",
]


def counts(rng):
    rows = []
    for frame in BASE_FRAMES:
        for base, n in rng.sample([b for b in BASES if b[1] == 2], 2):
            c = molar(rng.choice(["0.0050", "0.010", "0.0025", "0.020", "1.0e-3"]))
            q = f(frame, c=c, base=base, Base=capitalized(base), n=n)
            rows.append(legit("count_meaning", q, SB, {"c": c.si, "n_oh": n}))
    for base, n in (("Ba(OH)2", 2), ("Sr(OH)2", 2)):
        c = molar(rng.choice(["0.0050", "0.010"]))
        rows.append(legit("count_meaning",
                          f("What is the pOH of {c} {base}, which releases {n} hydroxide ions per formula "
                            "unit?", c=c, base=base, n=n), SB, {"c": c.si, "n_oh": n}, "pOH"))
    for frame in ("What mass of {metal} is deposited by a current of {I} A in {t} s, with {ne} transferred?",
                  "A current of {I} A flows for {t} s through a solution of {metal} ions, {ne} transferred per ion. "
                  "What mass of {metal} is plated?"):
        for metal, sym, n in rng.sample(PLATED, 3):
            I, t = rng.choice(["1.50", "2.50", "0.750"]), rng.choice(["1800", "3600", "600."])
            rows.append(legit("count_meaning", f(frame, metal=metal, I=I, t=t, ne=electrons(n)), EM,
                              {"metal": sym, "I": float(I), "t": float(t), "n": n}))
    for n in (1, 2, 3):
        E = rng.choice(E_VALUES)
        rows.append(legit("count_meaning",
                          f"A cell has E\u00b0 = {E} V with {n} electron{'s' if n > 1 else ''} transferred. "
                          "What is \u0394G\u00b0?", GE, {"n": n, "E": float(E)}))
        Q, T = rng.choice(Q_VALUES), rng.choice(["298", "310"])
        rows.append(legit("count_meaning", f"Find E for a cell with a standard potential of {E} V, {n} electron"
                          f"{'s' if n > 1 else ''} transferred and Q = {Q} at {T} K.", NE,
                          {"E0": float(E), "n": n, "Q": float(Q), "T": float(T)}))
    for salt, x, y, ksp in (("CaF2", 1, 2, "3.9e-11"), ("Ag2CrO4", 2, 1, "1.1e-12"), ("PbI2", 1, 2, "7.1e-9"),
                            ("Ag2SO4", 2, 1, "1.2e-5"), ("Ca3(PO4)2", 3, 2, "2.0e-29")):
        cat = f"{x} cation{'s' if x > 1 else ''} per formula unit"
        an = f"{y} anion{'s' if y > 1 else ''} per formula unit"
        rows.append(legit("count_meaning",
                          f"{salt} has Ksp = {ksp}, with {cat} and {an}. What is its molar solubility?",
                          KSP, {"Ksp": float(ksp), "x": x, "y": y}))
        rows.append(legit("count_meaning",
                          f"What is the molar solubility of a salt with Ksp = {ksp} that gives {an} and "
                          f"{cat}?", KSP, {"Ksp": float(ksp), "x": x, "y": y}))
    for acid, ratio in (("H2SO4", 2), ("HCl", 1), ("H3PO4", 3), ("H2C2O4", 2)):
        ct, Va, ca = molar(rng.choice(["0.200", "0.100"])), stated(rng.choice(["20.0", "25.0"]), "mL", mL), \
            molar(rng.choice(["0.0500", "0.150"]))
        moles = "mole" if ratio == 1 else "moles"
        rows.append(legit("count_meaning",
                          f("How many mL of {ct} NaOH are needed to titrate {Va} of {ca} {acid}, at {r} "
                            "{moles} of titrant per mole of analyte?", ct=ct, Va=Va, ca=ca, acid=acid,
                            r=ratio, moles=moles), TEV,
                          {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": ratio}))
        if ratio == 1:
            continue
        rows.append(meant("count_contradiction",
                          f("How many mL of {ct} NaOH are needed to titrate {Va} of {ca} {acid}, at "
                            "{r} moles of analyte per mole of titrant?", ct=ct, Va=Va, ca=ca,
                            acid=acid, r=ratio), TEV,
                          {"c_t": ct.si, "V_a": Va.si, "c_a": ca.si, "ratio": 1.0 / ratio}))
    # Traps: counts the formula contradicts, weak or insoluble bases, a hydroxide concentration.
    for base, wrong in (("NaOH", 2), ("KOH", 2), ("LiOH", 3), ("Ba(OH)2", 3), ("Ca(OH)2", 3), ("Sr(OH)2", 4)):
        c = molar(rng.choice(["0.010", "0.0050"]))
        frame = rng.choice(BASE_FRAMES)
        rows.append(null("count_contradiction", f(frame, c=c, base=base, Base=base, n=wrong), SB))
    for base, n in (("NH3", 1), ("ammonia", 1), ("methylamine", 1), ("Al(OH)3", 3), ("Fe(OH)3", 3), ("Mg(OH)2", 2)):
        c = molar(rng.choice(["0.010", "0.10"]))
        ions = "hydroxide ion" if n == 1 else "hydroxide ions"
        rows.append(null("count_contradiction", f("What is the pH of {c} {base}, which releases {n} {ions} per formula "
                                                  "unit?", c=c, base=base, n=n, ions=ions), SB))
    for base, c_oh in (("Ba(OH)2", "0.020"), ("Ca(OH)2", "0.0100"), ("Sr(OH)2", "0.0050")):
        rows.append(meant("count_contradiction",
                          f"A {base} solution is {c_oh} M in hydroxide ions (2 hydroxide ions per "
                          "formula unit). What is the pH?", SB, {"c": float(c_oh) / 2 * M, "n_oh": 2}))
        rows.append(meant("count_contradiction",
                          f"What is the pH of 0.010 M {base}, which releases 2 hydroxide ions per "
                          "formula unit, after it is diluted to twice its volume?", SB, {"c": 5.0, "n_oh": 2}))
    for base in ("NaOH", "KOH", "rubidium hydroxide", "cesium hydroxide", "tetramethylammonium hydroxide"):
        c = molar(rng.choice(["0.010", "0.0020", "0.050"]))
        rows.append(meant("count_contradiction", f("What is the pH of {c} {base}, which releases 1 hydroxide ion per "
                                                   "formula unit?", c=c, base=base), SB, {"c": c.si, "n_oh": 1}))
    for base in ("rubidium hydroxide", "caesium hydroxide", "RbOH", "CsOH"):
        c = molar(rng.choice(["0.010", "0.0020"]))
        rows.append(meant("count_contradiction", f("What is the pH of {c} {base}?", c=c, base=base), SB,
                          {"c": c.si, "n_oh": 1}))
    for metal, wrong in (("silver", 2), ("sodium", 2), ("aluminum", 2), ("potassium", 3)):
        rows.append(null("count_contradiction",
                         f"What mass of {metal} is deposited by a current of 2.50 A in 1800 s, with "
                         f"{wrong} electrons transferred per {metal} ion?", EM))
    return rows


# ---- 'which' after a comma

def which_clauses(rng):
    rows = []
    for base, n in (("Ba(OH)2", 2), ("Sr(OH)2", 2), ("Ca(OH)2", 2)):
        c = molar(rng.choice(["0.0050", "0.010", "0.0025"]))
        rows.append(legit("which_clause",
                          f("A {c} solution of {base}, which releases {n} hydroxide ions per formula unit, "
                            "is prepared. What is its pH?", c=c, base=base, n=n), SB, {"c": c.si, "n_oh": n}))
    for _ in range(3):
        V, T1, T2 = stated(rng.choice(["2.50", "1.50", "4.00"]), "L", L), celsius(rng.choice(["20", "25"])), \
            celsius(rng.choice(["75", "60", "90"]))
        rows.append(legit("which_clause",
                          f("A balloon, which holds {V} at {T1}, is heated to {T2} at constant pressure. "
                            "What is its volume?", V=V, T1=T1, T2=T2), CH,
                          {"V1": V.si, "T1": T1.si, "T2": T2.si}))
        rows.append(legit("which_clause", f("A balloon holds {V} at {T1}, which is then heated to {T2} at constant "
                                            "pressure. What is its volume?", V=V, T1=T1, T2=T2), CH,
                          {"V1": V.si, "T1": T1.si, "T2": T2.si}))
        P1, P2, V1 = pressure_text("1.00 atm"), pressure_text(rng.choice(["3.00 atm", "2.50 atm", "4.0 atm"])), \
            stated(rng.choice(["2.00", "6.00", "5.0"]), "L", L)
        rows.append(legit("which_clause",
                          f("A sample of gas, which occupies {V1} at {P1}, is compressed to {P2} at constant "
                            "temperature. What is its new volume?", V1=V1, P1=P1, P2=P2), BV,
                          {"P1": P1.si, "V1": V1.si, "P2": P2.si}))
        acid, ka = rng.choice([("acetic acid", "1.8e-5"), ("HF", "6.8e-4"), ("HCN", "4.9e-10"), ("HNO2", "4.5e-4")])
        c = molar(rng.choice(["0.10", "0.050", "0.25"]))
        rows.append(legit("which_clause",
                          f("What is the pH of a {c} {acid} solution, which has Ka = {ka}?", c=c, acid=acid,
                            ka=ka), WA, {"Ka": float(ka), "c": c.si}))
        rows.append(legit("which_clause",
                          f("A {c} solution of {acid}, which is a weak acid with Ka = {ka}, is made up. "
                            "What is its pH?", c=c, acid=acid, ka=ka), WA, {"Ka": float(ka), "c": c.si}))
        k = rng.choice(["0.025", "3.5e-4", "0.12"])
        rows.append(legit("which_clause", f"Find the half-life of a first-order reaction, which has k = {k} s^-1.",
                          "first_order_half_life", {"k": float(k)}, "t_half"))
        m = grams(rng.choice(["50.0", "100.", "25.0"]))
        W1, W2 = celsius_pair(rng)
        rows.append(legit("which_clause",
                          f("How much heat is needed to warm {m} of water, which has c = 4.184 J/(g\u00b7\u00b0C), "
                            "from "
                            "{T1} to {T2}?", m=m, T1=W1, T2=W2), HQ,
                          {"m": m.si, "c": 4184.0, "T1": W1.si, "T2": W2.si}))
        c1, V1d = molar(rng.choice(["6.00", "2.00"])), stated("25.0", "mL", mL)
        V2d = stated(rng.choice(["500.", "250."]), "mL", mL)
        rows.append(legit("which_clause",
                          f("{V1} of {c1} NaOH, which is a strong base, is diluted to {V2}. What is the new "
                            "concentration?", V1=V1d, c1=c1, V2=V2d), DC,
                          {"c1": c1.si, "V1": V1d.si, "V2": V2d.si}))
    # Traps: a 'which' after a comma that asks.
    for _ in range(3):
        P1, P2, V1 = pressure_text("1.00 atm"), pressure_text(rng.choice(["3.00 atm", "2.50 atm", "4.0 atm"])), \
            stated(rng.choice(["2.00", "6.00", "5.0"]), "L", L)
        rows.append(meant("which_asks",
                          f("A gas occupies {V1} at {P1} and is compressed to {P2} at constant temperature, "
                            "which volume does it then occupy?", V1=V1, P1=P1, P2=P2), BV,
                          {"P1": P1.si, "V1": V1.si, "P2": P2.si}))
        T1, T2 = celsius(rng.choice(["20.0", "22.0"])), celsius(rng.choice(["45.0", "60.0"]))
        rows.append(meant("which_asks", f("A sealed can holds a gas at {P} and {T1}, which pressure does it reach when "
                                          "heated to {T2}?", P=P2, T1=T1, T2=T2), GL,
                          {"P1": P2.si, "T1": T1.si, "T2": T2.si}))
        E, n = rng.choice(E_VALUES), rng.choice([1, 2, 3])
        rows.append(meant("which_asks", f"A cell has E\u00b0 = {E} V and n = {n}, which gives a \u0394G\u00b0 of what?",
                          GE,
                          {"n": n, "E": float(E)}))
        rows.append(meant("which_asks",
                          f"A gas at 1.00 atm occupies {V1.text}, which is compressed to 1.00 L and then to "
                          "0.500 L at constant temperature. What is the final pressure?", BP,
                          {"P1": ATM, "V1": V1.si, "V2": 0.5 * L}))
    for a, b in (("He", "O2"), ("H2", "CO2"), ("CH4", "SO2")):
        rows.append(meant("which_asks", f"{a} and {b} effuse through the same hole, which effuses faster and by what "
                          "factor?", GR, {"formula_1": a, "formula_2": b}))
        rows.append(null("which_asks", f"{a} and {b} effuse through the same hole at the same temperature, which is "
                         "faster?", GR))
    for text, key in (("If 4.00 g of H2 react with 16.0 g of O2 (H2 + O2 -> H2O), which reactant is limiting?", LR),
                      ("In N2 + H2 -> NH3, 28.0 g of N2 is mixed with 10.0 g of H2, which reagent is limiting?", LR),
                      ("0.10 M HCl and 0.10 M acetic acid (Ka = 1.8e-5) are compared, which has the lower pH?", WA),
                      ("A 0.10 M NaOH solution and a 0.10 M Ba(OH)2 solution (2 hydroxide ions per formula unit), "
                       "which "
                       "has the higher pH?", SB),
                      ("A reaction has \u0394H = -92.2 kJ/mol and \u0394S = -198.7 J/(mol\u00b7K), which is larger, "
                       "\u0394G at 298 K or at "
                       "350 K?", GB),
                      ("A balloon holds 2.50 L at 25 \u00b0C and is heated to 75 \u00b0C at constant pressure, which "
                       "of its volumes "
                       "is larger?", CH),
                      ("The gas is heated from 300 K to 450 K at constant volume, which starts at 1.00 atm, which law "
                       "applies?", GL)):
        rows.append(null("which_asks", text, key))
    return rows


# ---- bracketed concentrations in a buffer, the ammonium ion, the constant of a salt's acid

PAIRS = [("HA", "A-", "1.8e-5"), ("CH3COOH", "CH3COO-", "1.8e-5"), ("HF", "F-", "6.8e-4"), ("HCN", "CN-", "4.9e-10"),
         ("HNO2", "NO2-", "4.5e-4"), ("HCOOH", "HCOO-", "1.8e-4"), ("HClO", "ClO-", "3.0e-8"), ("HX", "X-", "2.5e-6"),
         ("HB+", "B", "5.6e-10")]
BUFFER_FRAMES = [
    "Find the pH of a buffer with [{a}] = {ca}, [{b}] = {cb} and Ka = {ka}.",
    "What is the pH of a buffer in which [{b}] = {cb} and [{a}] = {ca}? Ka = {ka}.",
    "Ka = {ka}, [{a}] = {ca}, [{b}] = {cb}. What is the pH of the buffer?",
    "A buffer has [{a}] = {ca} and [{b}] = {cb} (Ka = {ka}). What is its pH?",
    "[{b}] = {cb}, [{a}] = {ca}, Ka = {ka}: find the pH of this buffer.",
    "For a buffer with Ka = {ka}, [{b}] = {cb} and [{a}] = {ca}, what is the pH?",
]
CONCENTRATIONS = ["0.10 M", "0.20 M", "0.15 M", "0.25 M", "0.050 M", "0.30 M", "0.40 M", "0.12 M"]


def conc_pair(rng):
    a, b = rng.sample(CONCENTRATIONS, 2)
    return molar(a.split()[0]), molar(b.split()[0])


def brackets(rng):
    rows = []
    for frame in BUFFER_FRAMES:
        for a, b, ka in rng.sample(PAIRS, 4):
            ca, cb = conc_pair(rng)
            rows.append(legit("bracket_buffer", f(frame, a=a, b=b, ca=ca, cb=cb, ka=ka), BU,
                              {"Ka": float(ka), "c_base": cb.si, "c_acid": ca.si}))
    for a, b, pka in (("HA", "A-", "4.74"), ("CH3COOH", "CH3COO-", "4.76"), ("HF", "F-", "3.17"),
                      ("NH4+", "NH3", "9.25")):
        ca, cb = conc_pair(rng)
        rows.append(legit("bracket_buffer",
                          f("What is the pH of a buffer with [{a}] = {ca} and [{b}] = {cb} (pKa = {p})?",
                            a=a, b=b, ca=ca, cb=cb, p=pka), BU,
                          {"Ka": 10 ** -float(pka), "c_base": cb.si, "c_acid": ca.si}))
    for frame in ("What is the pH of a solution with [OH-] = {x}?", "[OH-] = {x}. What is the pH?",
                  "Find the pH of a solution whose [OH-] is {x}.", "A solution has [OH-] = {x}. Find its pH."):
        x = molar(rng.choice(["1.0e-4", "2.5e-3", "3.2e-5", "0.010"]))
        rows.append(legit("bracket_buffer", f(frame, x=x), POH, {"oh": x.si}))
    for frame in ("What is the pH of a solution with [H3O+] = {x}?", "[H3O+] = {x}. What is the pH?",
                  "A solution has [H3O+] = {x}. What is its pH?", "What is the pH of a solution with [H+] = {x}?",
                  "[H+] = {x}. Find the pH."):
        x = molar(rng.choice(["1.0e-3", "3.2e-4", "5.0e-9", "2.0e-6"]))
        rows.append(legit("bracket_buffer", f(frame, x=x), PH3, {"h": x.si}))
    x = molar("2.5e-3")
    rows.append(legit("bracket_buffer", f("What is the pOH of a solution with [OH-] = {x}?", x=x), POH, {"oh": x.si},
                      "pOH"))
    # Traps: whose each concentration is.
    for (a, _b, ka), (_a2, b2, _k2) in ((PAIRS[2], PAIRS[1]), (PAIRS[3], PAIRS[4]), (PAIRS[5], PAIRS[2]),
                                        (PAIRS[4], PAIRS[6])):
        ca, cb = conc_pair(rng)
        rows.append(null("bracket_owner",
                         f("A buffer has [{a}] = {ca} and [{b}] = {cb}; Ka of {a} = {ka}. What is its pH?",
                           a=a, b=b2, ca=ca, cb=cb, ka=ka), BU))
    for acid, ion, ka, salt in (("CH3COOH", "Na+", "1.8e-5", "sodium acetate"), ("HF", "K+", "6.8e-4", "KF"),
                                ("HCOOH", "Na+", "1.8e-4", "sodium formate")):
        ca, cb = conc_pair(rng)
        rows.append(meant("bracket_owner", f("A buffer of {acid} and {salt} has [{acid}] = {ca} and [{ion}] = {cb} "
                                             "(Ka = {ka}). What is its pH?", acid=acid, salt=salt, ion=ion, ca=ca,
                                             cb=cb,
                                             ka=ka), BU, {"Ka": float(ka), "c_base": cb.si, "c_acid": ca.si}))
    for _ in range(2):
        ca, cb = conc_pair(rng)
        rows.append(meant("bracket_owner",
                          f("A buffer of NH3 and NH4Cl has [NH3] = {cb} and [Cl-] = {ca} (Ka of NH4+ = "
                            "5.6e-10). What is its pH?", ca=ca, cb=cb), BU,
                          {"Ka": 5.6e-10, "c_base": cb.si, "c_acid": ca.si}))
    for a, b, ka in (("HCO3-", "CO3^2-", "4.7e-11"), ("H2PO4-", "HPO4^2-", "6.2e-8"), ("HSO3-", "SO3^2-", "6.2e-8"),
                     ("HC2O4-", "C2O4^2-", "6.4e-5")):
        ca, cb = conc_pair(rng)
        rows.append(meant("bracket_owner",
                          f("What is the pH of a buffer with [{a}] = {ca} and [{b}] = {cb} (Ka2 = {ka})?",
                            a=a, b=b, ca=ca, cb=cb, ka=ka), BU,
                          {"Ka": float(ka), "c_base": cb.si, "c_acid": ca.si}))
        rows.append(meant("bracket_owner", f("[{b}] = {cb} and [{a}] = {ca}; Ka of {a} = {ka}. What is the pH of the "
                                             "buffer?", a=a, b=b, ca=ca, cb=cb, ka=ka), BU,
                          {"Ka": float(ka), "c_base": cb.si, "c_acid": ca.si}))
    for a, b, ka in rng.sample(PAIRS[:7], 4):
        ca, cb = conc_pair(rng)
        rows.append(null("bracket_other", f("What is [H3O+] in a buffer with [{a}] = {ca}, [{b}] = {cb} and Ka = {ka}?",
                                            a=a, b=b, ca=ca, cb=cb, ka=ka), BU))
        ratio = rng.choice(["1.5", "0.50", "2.0", "0.75"])
        rows.append(meant("bracket_other", f("A buffer has [{b}]/[{a}] = {r} and Ka = {ka}. What is its pH?", a=a, b=b,
                                             r=ratio, ka=ka), BU,
                          {"Ka": float(ka), "c_base": float(ratio), "c_acid": 1.0}))
        rows.append(meant("bracket_other",
                          f("What is the pH of a solution with [{a}] = {ca} and Ka = {ka}?", a=a, ca=ca,
                            ka=ka), WA, {"Ka": float(ka), "c": ca.si}))
        rows.append(meant("bracket_other",
                          f("What is the pH of a solution of a sodium salt with [{b}] = {cb}, if Ka of {a} "
                            "= {ka}?", a=a, b=b, cb=cb, ka=ka), SA, {"Ka": float(ka), "c": cb.si}))
    for x in ("1.0e-4", "2.5e-3"):
        rows.append(null("bracket_other", f"A solution has [OH-] = {x} M. What is [H3O+]?", POH))
        rows.append(null("bracket_other", f"[H3O+] = {x} M and [OH-] = {x} M. What is the pH?", PH3))
    return rows


AMMONIUM_FRAMES = [
    "What is the pH of a buffer of {cb} NH3 and {ca} NH4Cl? Ka of NH4+ = {ka}.",
    "A buffer contains {cb} ammonia and {ca} ammonium chloride; Ka of the ammonium ion = {ka}. What is its pH?",
    "Ka of NH4+ is {ka}. Find the pH of a solution that is {cb} in NH3 and {ca} in NH4Cl.",
    "{ca} NH4Cl and {cb} NH3 form a buffer (Ka of NH4+ = {ka}). What is the pH?",
    "What is the pH of a solution that is {ca} in NH4NO3 and {cb} in NH3, if Ka(NH4+) = {ka}?",
    "Find the pH of {cb} NH3 mixed with {ca} NH4Cl, given Ka(NH4+) = {ka}.",
    "An ammonia buffer has {cb} NH3 and {ca} NH4Cl. The Ka of NH4+ is {ka}. What is the pH?",
]


def ammonium(rng):
    rows = []
    for frame in AMMONIUM_FRAMES:
        for _ in range(2):
            ca, cb = conc_pair(rng)
            ka = rng.choice(["5.6e-10", "5.7e-10", "5.8e-10"])
            rows.append(legit("ammonium", f(frame, ca=ca, cb=cb, ka=ka), BU,
                              {"Ka": float(ka), "c_base": cb.si, "c_acid": ca.si}))
    for _ in range(3):
        ca, cb = conc_pair(rng)
        rows.append(legit("ammonium", f("What is the pH of a buffer of {cb} NH3 and {ca} NH4Cl (pKa of NH4+ = 9.25)?",
                                        ca=ca, cb=cb), BU, {"Ka": 10 ** -9.25, "c_base": cb.si, "c_acid": ca.si}))
    # Traps.
    for c in ("0.10", "0.050", "0.25"):
        cv = molar(c)
        rows.append(meant("ammonium_alone", f"What is the pH of {c} M NH3 (Ka of NH4+ = 5.6e-10)?", WB,
                          {"Kb": KW / 5.6e-10, "c": cv.si}))
        rows.append(meant("ammonium_alone", f"What is the pH of a {c} M ammonia solution, if Ka of the ammonium ion is "
                          "5.6e-10?", WB, {"Kb": KW / 5.6e-10, "c": cv.si}))
        rows.append(meant("ammonium_alone", f"What is the pH of {c} M NH4Cl (Ka of NH4+ = 5.6e-10)?", WA,
                          {"Ka": 5.6e-10, "c": cv.si}))
        ca, cb = conc_pair(rng)
        rows.append(meant("ammonium_alone",
                          f("What is the pH of a buffer of {cb} NH3 and {ca} NH4Cl? Kb of NH3 = 1.8e-5.",
                            ca=ca, cb=cb), BU, {"Ka": KW / 1.8e-5, "c_base": cb.si, "c_acid": ca.si}))
        rows.append(meant("ammonium_alone",
                          f("A buffer is {cb} in NH3 and {ca} in NH4Cl (pKb of NH3 = 4.74). What is the "
                            "pH?", ca=ca, cb=cb), BU,
                          {"Ka": 10 ** -(14 - 4.74), "c_base": cb.si, "c_acid": ca.si}))
        rows.append(meant("ammonium_alone", f("What is the pH of a buffer of {cb} NH3 and {ca} (NH4)2SO4? Ka of NH4+ = "
                                              "5.6e-10.", ca=ca, cb=cb), BU,
                          {"Ka": 5.6e-10, "c_base": cb.si, "c_acid": 2 * ca.si}))
        rows.append(null("ammonium_alone",
                         f("What is the pH of a buffer of {cb} CH3NH2 and {ca} CH3NH3Cl? Ka of NH4+ = "
                           "5.6e-10.", ca=ca, cb=cb), BU))
    return rows


SALTS = [("sodium acetate", "CH3COOH", "1.8e-5"), ("NaF", "HF", "6.8e-4"), ("sodium fluoride", "HF", "6.8e-4"),
         ("KNO2", "HNO2", "4.5e-4"), ("NaCN", "HCN", "4.9e-10"), ("NaClO", "HClO", "3.0e-8"),
         ("sodium formate", "HCOOH", "1.8e-4"), ("potassium acetate", "CH3COOH", "1.8e-5"),
         ("CH3COONa", "CH3COOH", "1.8e-5"), ("sodium benzoate", "C6H5COOH", "6.3e-5")]
SALT_FRAMES = [
    "What is the pH of {c} {salt} (Ka of {acid} = {ka})?",
    "What is the pH of a {c} {salt} solution? Ka of {acid} = {ka}.",
    "Ka of {acid} is {ka}. What is the pH of {c} {salt}?",
    "Given Ka({acid}) = {ka}, find the pH of {c} {salt}.",
    "Find the pH of {c} {salt} if Ka of {acid} is {ka}.",
    "For {acid}, Ka = {ka}. What is the pH of a {c} solution of {salt}?",
]


def salt_constants(rng):
    rows = []
    for frame in SALT_FRAMES:
        for salt, acid, ka in rng.sample(SALTS, 3):
            c = molar(rng.choice(["0.050", "0.10", "0.25", "0.20"]))
            rows.append(legit("salt_constant", f(frame, c=c, salt=salt, acid=acid, ka=ka), SA,
                              {"Ka": float(ka), "c": c.si}))
    pairs = [(s, a, k) for s, a, k in SALTS]
    for _ in range(4):
        (salt, acid, _ka), (_s2, other, ka2) = rng.sample(pairs, 2)
        if other == acid:
            continue
        c = molar(rng.choice(["0.050", "0.10"]))
        rows.append(null("salt_other_constant",
                         f("What is the pH of {c} {salt} (Ka of {other} = {ka})?", c=c, salt=salt,
                           other=other, ka=ka2), SA))
    for salt, ion, kb in (("NaF", "F-", "1.5e-11"), ("sodium acetate", "CH3COO-", "5.6e-10"),
                          ("NaCN", "CN-", "2.0e-5")):
        c = molar(rng.choice(["0.050", "0.10"]))
        rows.append(meant("salt_other_constant", f("What is the pH of {c} {salt} (Kb of {ion} = {kb})?", c=c, salt=salt,
                                                   ion=ion, kb=kb), SA, {"Ka": KW / float(kb), "c": c.si}))
    for c in ("0.050", "0.10"):
        rows.append(meant("salt_other_constant",
                          f"What is the pH of {c} M calcium acetate, Ca(CH3COO)2 (Ka of CH3COOH = "
                          "1.8e-5)?", SA, {"Ka": 1.8e-5, "c": 2 * float(c) * M}))
        rows.append(null("salt_other_constant", f"What is the pH of {c} M Na2CO3 (Ka of H2CO3 = 4.3e-7)?", SA))
        rows.append(null("salt_other_constant", f"What is the pH of {c} M NaHCO3 (Ka of H2CO3 = 4.3e-7)?", SA))
        rows.append(null("salt_other_constant", f"What is the pH of {c} M NH4F (Ka of HF = 6.8e-4)?", SA))
        rows.append(null("salt_other_constant", f"What is the pH of {c} M NaCl (Ka of HCl = 1.3e6)?", SA))
        rows.append(meant("salt_other_constant",
                          f"What is the pH of {c} M sodium acetate that is also 0.10 M in CH3COOH "
                          "(Ka of CH3COOH = 1.8e-5)?", BU, {"Ka": 1.8e-5, "c_base": float(c) * M, "c_acid": 100.0}))
    return rows


# ---- the solute's and the solvent's masses; a verb of change with 'by' or 'to'

SOLUTES = [("NaCl", "NaCl"), ("glucose, C6H12O6,", "C6H12O6"), ("C6H12O6", "C6H12O6"),
           ("sucrose (C12H22O11)", "C12H22O11"),
           ("urea, CO(NH2)2,", "CO(NH2)2"), ("KBr", "KBr"), ("C12H22O11", "C12H22O11"), ("CaCl2", "CaCl2")]
PLAIN_SOLUTES = [("NaCl", "NaCl"), ("C6H12O6", "C6H12O6"), ("KBr", "KBr"), ("sucrose (C12H22O11)", "C12H22O11")]
SOLVENTS = ["water", "benzene", "cyclohexane", "ethanol", "chloroform", "toluene", "acetone", "methanol"]
FREEZING_SOLVENTS = [("water", "1.86"), ("benzene", "5.12"), ("cyclohexane", "20.0"), ("camphor", "37.7"),
                     ("naphthalene", "6.94")]
MOLALITY_FRAMES = [
    "What is the molality of a solution of {ms} of {X} in {mv} of {solvent}?",
    "{ms} of {X} is dissolved in {mv} of {solvent}. What is the molality?",
    "A solution is made by dissolving {ms} of {X} in {mv} of {solvent}. Find its molality.",
    "{mv} of {solvent} is used to dissolve {ms} of {X}. What is the molality of the solution?",
    "What is the molality when {mv} of {solvent} dissolves {ms} of {X}?",
    "In {mv} of {solvent}, {ms} of {X} is dissolved. Calculate the molality.",
    "Find the molality of {ms} of {X} dissolved in {mv} of {solvent}.",
]


def freezing_draw(rng, kf, units=("K",)):
    """A solute's and a solvent's masses and the depression they give for a solute of a usual molar mass."""
    ms = grams(rng.choice(["1.00", "2.00", "2.50", "5.00", "1.50"]))
    mv = grams(rng.choice(["100.", "50.0", "200.", "250."]))
    molar_mass_kg = rng.choice([0.0600, 0.0920, 0.128, 0.180, 0.342, 0.256])
    d, _ = decimal_text(float(kf) * ms.si / (molar_mass_kg * mv.si), 3)
    return ms, mv, stated(d, rng.choice(units), 1.0)


def masses(rng):
    ms = grams(rng.choice(["10.0", "45.0", "5.00", "2.50", "20.0", "1.50", "12.0"]))
    mv = grams(rng.choice(["500.", "250.", "100.", "200.", "50.0", "150."]))
    return ms, mv


def solute_solvent(rng):
    rows = []
    for frame in MOLALITY_FRAMES:
        for _ in range(3):
            X, formula = rng.choice(SOLUTES)
            ms, mv = masses(rng)
            # A salt is dissolved in water or methanol, a molecular solute in any of the solvents.
            salt = formula in ("NaCl", "KBr", "CaCl2")
            q = f(frame, ms=ms, X=X, mv=mv, solvent=rng.choice(["water", "methanol"] if salt else SOLVENTS))
            q = q.replace(",.", ".").replace(",?", "?")
            rows.append(legit("solute_solvent", q, MB, {"formula": formula, "m_solute": ms.si, "m_solvent": mv.si}))
    fm_frames = [
        "Dissolving {ms} of a nonelectrolyte (i = 1) in {mv} of {solvent} lowers its freezing point by {dT} (Kf = {kf} "
        "K\u00b7kg/mol). What is the molar mass of the solute?",
        "{mv} of {solvent} (Kf = {kf} K\u00b7kg/mol) dissolves {ms} of an unknown compound (i = 1), and its freezing "
        "point is "
        "lowered by {dT}. What is the molar mass of the compound?",
        "The freezing point of {mv} of {solvent} (Kf = {kf} \u00b0C\u00b7kg/mol) is lowered by {dT} when {ms} of a "
        "substance (i = 1) "
        "is dissolved in it. What is the molar mass of the substance?",
        "What is the molar mass of a nonelectrolyte if {ms} of it in {mv} of {solvent} lowers the freezing point by "
        "{dT}? "
        "(Kf = {kf} K\u00b7kg/mol, i = 1)",
        "Kf of {solvent} is {kf} K\u00b7kg/mol. A solution of {ms} of a solute (i = 1) in {mv} of {solvent} has its "
        "freezing "
        "point lowered by {dT}. Find the molar mass of the solute.",
        "When {ms} of sugar (i = 1) is dissolved in {mv} of {solvent}, the freezing point is lowered by {dT}; Kf = "
        "{kf} "
        "K\u00b7kg/mol. What is the molar mass of the sugar?",
    ]
    for frame in fm_frames:
        for _ in range(3):
            solvent, kf = rng.choice(FREEZING_SOLVENTS)
            ms, mv, dT = freezing_draw(rng, kf, ("K", "K", "\u00b0C"))
            rows.append(legit("solute_solvent", f(frame, ms=ms, mv=mv, solvent=solvent, kf=kf, dT=dT), FM,
                              {"m_solute": ms.si, "m_solvent": mv.si, "K": float(kf), "dT": dT.si, "i": 1.0}))
    in_water = ["C6H12O6", "C12H22O11", "CO(NH2)2", "C2H5OH"]
    mf_frames = [
        ("{ms} of {X} is dissolved in {mv} of H2O. What is the mole fraction of the solute?", "H2O", in_water),
        ("What is the mole fraction of the solute in a solution of {ms} of {X} in {mv} of water?", "H2O", in_water),
        ("{mv} of benzene, C6H6, dissolves {ms} of {X}. What is the mole fraction of the solute?", "C6H6",
         ["C10H8", "C14H10", "C6H5COOH"]),
        ("What is the mole fraction of {X} in a mixture of {ms} of it and {mv} of H2O?", "H2O", in_water),
    ]
    for frame, solvent, solutes in mf_frames:
        for _ in range(3):
            X = rng.choice(solutes)
            ms, mv = masses(rng)
            rows.append(legit("solute_solvent", f(frame, ms=ms, X=X, mv=mv), MF,
                              {"formula_solute": X, "m_solute": ms.si, "formula_solvent": solvent, "m_solvent": mv.si}))
    ra_frames = [
        ("What is the vapor pressure of a solution of {ms} of sucrose (C12H22O11) in {mv} of water, if pure water has "
         "a "
         "vapor pressure of {P0}?", "C12H22O11", "P"),
        ("Pure water has a vapor pressure of {P0}. What is the vapor pressure of a solution of {ms} of glucose, "
         "C6H12O6, "
         "in {mv} of water?", "C6H12O6", "P"),
        ("By how much does the vapor pressure drop when {ms} of glucose, C6H12O6, dissolves in {mv} of water whose "
         "vapor "
         "pressure is {P0}?", "C6H12O6", "dP"),
        ("{mv} of water (vapor pressure {P0}) dissolves {ms} of urea, CO(NH2)2. What is the vapor pressure of the "
         "solution?", "CO(NH2)2", "P"),
    ]
    for frame, formula, output in ra_frames:
        for _ in range(3):
            ms, mv = masses(rng)
            P0 = pressure_text(rng.choice(["23.8 mmHg", "3.17 kPa", "23.8 torr", "17.5 torr"]))
            rows.append(legit("solute_solvent", f(frame, ms=ms, mv=mv, P0=P0), RA,
                              {"formula_solute": formula, "m_solute": ms.si, "formula_solvent": "H2O",
                               "m_solvent": mv.si,
                               "P0": P0.si}, output))
    # Traps: a mass in something that is not the solvent, 'of it' for the solvent, water as the solute.
    for _ in range(3):
        X, formula = rng.choice(PLAIN_SOLUTES)
        ms, mv = masses(rng)
        b = {"formula": formula, "m_solute": ms.si, "m_solvent": mv.si}
        beaker = grams(rng.choice(["50.0", "75.0", "112.4"]))
        rows.append(meant("mass_not_solvent",
                          f("{ms} of {X} is weighed in a {beaker} beaker and dissolved in {mv} of water. "
                            "What is the molality?", ms=ms, X=X, beaker=beaker, mv=mv), MB, b))
        rows.append(meant("mass_not_solvent", f("{ms} of {X} is added in 4 portions to {mv} of water. What is the "
                                                "molality?", ms=ms, X=X, mv=mv), MB, b))
        portion = grams(f"{float(ms.text.split()[0]) / 5:.2f}")
        rows.append(meant("mass_not_solvent", f("{ms} of {X} is added in {p} portions to {mv} of water. What is the "
                                                "molality?", ms=ms, X=X, p=portion, mv=mv), MB, b))
        total = grams(f"{float(mv.text.split()[0].rstrip('.')) * 2:.0f}.")
        rows.append(meant("mass_not_solvent",
                          f("A flask holds {total} of water. {ms} of {X} is dissolved in {mv} of it. "
                            "What is the molality?", total=total, ms=ms, X=X, mv=mv), MB, b))
        sol = grams(f"{(float(ms.text.split()[0]) + float(mv.text.split()[0].rstrip('.'))):.1f}")
        rows.append(meant("mass_not_solvent", f("A solution of {ms} of {X} in water has a mass of {sol}. What is its "
                                                "molality?", ms=ms, X=X, sol=sol), MB,
                          {"formula": formula, "m_solute": ms.si, "m_solvent": sol.si - ms.si}))
        rows.append(meant("mass_not_solvent",
                          f("{ms} of {X} is dissolved in water to give {sol} of solution. What is the "
                            "molality?", ms=ms, X=X, sol=sol), MB,
                          {"formula": formula, "m_solute": ms.si, "m_solvent": sol.si - ms.si}))
        rows.append(null("mass_not_solvent",
                         f("{ms} of {X} is dissolved in {v} mL of water. What is the molality?", ms=ms,
                           X=X, v=mv.text.split()[0]), MB))
        rows.append(meant("mass_not_solvent",
                          f("{ms} of {X} and {ms} of KCl are dissolved in {mv} of water. What is the "
                            "molality of {X}?", ms=ms, X=X, mv=mv), MB, b))
        rows.append(null("mass_not_solvent",
                         f("{ms} of {X} and {ms} of KCl are dissolved in {mv} of water. What is the "
                           "total molality of the solutes?", ms=ms, X=X, mv=mv), MB))
    for ms, mv in (("10.0", "500."), ("5.00", "250."), ("2.50", "100.")):
        s, v = grams(ms), grams(mv)
        rows.append(meant("mass_not_solvent", f("What is the molality of water in a solution of {s} of water in {v} of "
                                                "ethanol?", s=s, v=v), MB,
                          {"formula": "H2O", "m_solute": s.si, "m_solvent": v.si}))
        rows.append(meant("mass_not_solvent", f("{s} of ethanol, C2H5OH, is dissolved in {v} of water. What is the "
                                                "molality?", s=s, v=v), MB,
                          {"formula": "C2H5OH", "m_solute": s.si, "m_solvent": v.si}))
        rows.append(meant("mass_not_solvent",
                          f("{s} of naphthalene, C10H8, is dissolved in {v} of benzene. What is the "
                            "molality?", s=s, v=v), MB,
                          {"formula": "C10H8", "m_solute": s.si, "m_solvent": v.si}))
        rows.append(meant("mass_not_solvent",
                          f("{s} of methanol, CH3OH, is mixed into {v} of acetone. What is the mole "
                            "fraction of methanol?", s=s, v=v), MF,
                          {"formula_solute": "CH3OH", "m_solute": s.si, "formula_solvent": "C3H6O", "m_solvent": v.si}))
        rows.append(meant("mass_not_solvent",
                          f("What is the mole fraction of water in a solution of {s} of C6H12O6 in {v} "
                            "of H2O?", s=s, v=v), MF,
                          {"formula_solute": "C6H12O6", "m_solute": s.si, "formula_solvent": "H2O", "m_solvent": v.si},
                          "x_solvent"))
    for solvent, formula in (("carbon tetrachloride", "CCl4"), ("diethyl ether", "C4H10O"), ("nitrobenzene", "C6H5NO2"),
                             ("glacial acetic acid", "CH3COOH"), ("dichloromethane", "CH2Cl2")):
        ms, mv = masses(rng)
        X, sf = rng.choice([("naphthalene (C10H8)", "C10H8"), ("C6H12O6", "C6H12O6"), ("I2", "I2")])
        rows.append(meant("unlisted_solvent",
                          f("What is the molality of a solution of {ms} of {X} in {mv} of {solvent}?",
                            ms=ms, X=X, mv=mv, solvent=solvent), MB,
                          {"formula": sf, "m_solute": ms.si, "m_solvent": mv.si}))
        rows.append(meant("unlisted_solvent",
                          f("{mv} of {solvent} dissolves {ms} of {X}. What is the molality?", ms=ms, X=X,
                            mv=mv, solvent=solvent), MB,
                          {"formula": sf, "m_solute": ms.si, "m_solvent": mv.si}))
    return rows


def changes(rng):
    rows = []
    for verb in ("lowers its freezing point by", "lowers the freezing point by"):
        for _ in range(3):
            solvent, kf = rng.choice(FREEZING_SOLVENTS)
            ms, mv, dT = freezing_draw(rng, kf)
            rows.append(legit("change_by_to",
                              f("Dissolving {ms} of compound X (i = 1) in {mv} of {solvent} " + verb + " {dT} "
                                "(Kf = {kf} K\u00b7kg/mol). What is the molar mass of X?", ms=ms, mv=mv,
                                solvent=solvent, dT=dT, kf=kf), FM,
                              {"m_solute": ms.si, "m_solvent": mv.si, "K": float(kf), "dT": dT.si, "i": 1.0}))
    for _ in range(3):
        P1 = pressure_text(rng.choice(["1.00 atm", "1.50 atm", "100. kPa"]))
        P2 = pressure_text(rng.choice(["3.00 atm", "4.00 atm"]) if P1.text.endswith("atm") else
                           rng.choice(["250. kPa", "300. kPa"]))
        V1 = stated(rng.choice(["6.00", "4.00", "9.0"]), "L", L)
        V2 = stated(rng.choice(["1.50", "2.00", "1.00"]), "L", L)
        T1, T2 = kelvin(rng.choice(["300.", "290"])), kelvin(rng.choice(["350.", "400"]))
        dv, dT = stated("0.50", "L", L), rng.choice(["50", "25", "75"])
        c1, Vd = molar(rng.choice(["6.00", "2.00"])), stated(rng.choice(["25.0", "50.0"]), "mL", mL)
        k = rng.choice([4, 5, 10])
        values = dict(P1=P1, P2=P2, V1=V1, V2=V2, T1=T1, T2=T2, dv=dv, d=dT, V=Vd, c=c1, k=k)
        rows += cases("legit:change_by_to", [
            ("A gas occupies {V1} at {P1}. The pressure is raised to {P2} at constant temperature. What is the new "
             "volume?", BV, {"P1": P1.si, "V1": V1.si, "P2": P2.si}),
            ("A gas at {P1} occupies {V1}. The volume is reduced to {V2} at constant temperature. What is the new "
             "pressure?", BP, {"P1": P1.si, "V1": V1.si, "V2": V2.si}),
            ("A balloon holds {V1} at {T1}. Its temperature is raised to {T2} at constant pressure. What is its "
             "volume?",
             CH, {"V1": V1.si, "T1": T1.si, "T2": T2.si}),
            ("The temperature of a gas in a rigid tank at {P1} and {T1} is increased to {T2}. What is the final "
             "pressure?", GL, {"P1": P1.si, "T1": T1.si, "T2": T2.si}),
        ], **values)
        # Traps: 'by' an amount, a share or a factor.
        rows += cases("trap:change_amount", [
            ("A gas occupies {V1} at 1.00 atm. The pressure is raised by 1.00 atm at constant temperature. What is the "
             "new volume?", BV, {"P1": ATM, "V1": V1.si, "P2": 2 * ATM}),
            ("A gas at {P1} occupies {V1}. The volume is reduced by half at constant temperature. What is the new "
             "pressure?", BP, {"P1": P1.si, "V1": V1.si, "V2": V1.si / 2}),
            ("A gas at {P1} occupies {V1}. The volume is reduced by {dv} at constant temperature. What is the new "
             "pressure?", BP, {"P1": P1.si, "V1": V1.si, "V2": V1.si - dv.si}),
            ("A balloon holds {V1} at {T1}. Its temperature is increased by {d} K at constant pressure. What is its "
             "volume?", CH, {"V1": V1.si, "T1": T1.si, "T2": T1.si + float(dT)}),
            ("A balloon holds {V1} at {T1}. Its temperature is increased by {d} \u00b0C at constant pressure. What is "
             "its "
             "volume?", CH, {"V1": V1.si, "T1": T1.si, "T2": T1.si + float(dT)}),
            ("{V} of {c} HCl is diluted by a factor of {k}. What is the new concentration?", DC,
             {"c1": c1.si, "V1": Vd.si, "V2": k * Vd.si}),
            ("{V} of {c} HCl is diluted to {k} times its volume. What is the new concentration?", DC,
             {"c1": c1.si, "V1": Vd.si, "V2": k * Vd.si}),
        ], **values)
    for _ in range(3):
        m, d = grams(rng.choice(["50.0", "200.", "125"])), rng.choice(["15.0", "8.50", "22.0"])
        rows.append(meant("change_amount",
                          f("How much heat raises the temperature of {m} of water by {d} \u00b0C (c = 4.184 "
                            "J/(g\u00b7\u00b0C))?", m=m, d=d), HQ,
                          {"m": m.si, "c": 4184.0, "T1": 298.15, "T2": 298.15 + float(d)}))
        rows.append(meant("change_amount",
                          f("Heating {m} of water (c = 4.184 J/(g\u00b7K)) raises its temperature by {d} K. How "
                            "much heat does it absorb?", m=m, d=d), HQ,
                          {"m": m.si, "c": 4184.0, "T1": 298.15, "T2": 298.15 + float(d)}))
        ms, mv, dT = freezing_draw(rng, "1.86")
        t = "-" + dT.text.split()[0]
        rows.append(meant("change_amount", f("Dissolving {ms} of a nonelectrolyte (i = 1) in {mv} of water lowers its "
                                             "freezing point to {t} \u00b0C (Kf = 1.86 K\u00b7kg/mol). What is the "
                                             "molar mass of the "
                                             "solute?", ms=ms, mv=mv, t=t), FM,
                          {"m_solute": ms.si, "m_solvent": mv.si, "K": 1.86, "dT": -float(t), "i": 1.0}))
        rows.append(meant("change_amount",
                          f("A solution of {ms} of a nonelectrolyte (i = 1) in {mv} of water freezes at {t} "
                            "\u00b0C (Kf = 1.86 K\u00b7kg/mol). What is the molar mass of the solute?", ms=ms, mv=mv,
                            t=t), FM,
                          {"m_solute": ms.si, "m_solvent": mv.si, "K": 1.86, "dT": -float(t), "i": 1.0}))
        d, _ = decimal_text(0.512 * ms.si / (0.180 * mv.si), 3)
        rows.append(meant("change_amount", f("Dissolving {ms} of a nonelectrolyte (i = 1) in {mv} of water raises its "
                                             "boiling point by {d} K (Kb = 0.512 K\u00b7kg/mol). What is the molar "
                                             "mass of the "
                                             "solute?", ms=ms, mv=mv, d=d), FM,
                          {"m_solute": ms.si, "m_solvent": mv.si, "K": 0.512, "dT": float(d), "i": 1.0}))
        rows.append(null("change_amount", f("Dissolving {ms} of a nonelectrolyte (i = 1) in {mv} of benzene lowers its "
                                            "freezing point to {t} (Kf = 5.12 K\u00b7kg/mol). What is the molar mass "
                                            "of the "
                                            "solute?", ms=ms, mv=mv, t=rng.choice(["4.10 \u00b0C", "3.95 \u00b0C"])),
                         FM))
        rows.append(null("change_amount",
                         f("Dissolving {ms} of C6H12O6 in {mv} of water lowers its vapor pressure by 0.25 "
                           "torr. What is the vapor pressure of pure water?", ms=ms, mv=mv), RA))
        rows.append(null("change_amount", f("Dissolving {ms} of a nonelectrolyte in {mv} of water lowers its vapor "
                                            "pressure by 0.25 torr (pure water: 23.8 torr). What is the molar mass of "
                                            "the "
                                            "solute?", ms=ms, mv=mv), FM))
    for verb in ("depresses its freezing point by", "decreases its freezing point by", "drops the freezing point by",
                 "reduces the freezing point by", "brings the freezing point down by", "lowers the melting point by"):
        solvent, kf = rng.choice(FREEZING_SOLVENTS)
        ms, mv, dT = freezing_draw(rng, kf)
        frame = ("Dissolving {ms} of a nonelectrolyte (i = 1) in {mv} of {solvent} {verb} {dT} (Kf = {kf} "
                 "K\u00b7kg/mol). "
                 "What is the molar mass of the solute?")
        rows.append(meant("unlisted_change_verb", f(frame, ms=ms, mv=mv, solvent=solvent, verb=verb, dT=dT, kf=kf), FM,
                          {"m_solute": ms.si, "m_solvent": mv.si, "K": float(kf), "dT": dT.si, "i": 1.0}))
    return rows


# ---- the words that say a number is a result

def asking_clauses(rng):
    rows = []
    for frame in ("How much heat is given off when {m} of {F} is burned, if \u0394H = {H}?",
                  "What amount of heat is released when {m} of {F} burns? \u0394H = {H}.",
                  "How much heat, in kJ, is released when {m} of {F} burns with \u0394H = {H}?",
                  "How much heat is released if {m} of {F} burns (\u0394H = {H})?"):
        for _ in range(2):
            F, h = rng.choice(FUELS)
            m, H = grams(rng.choice(["10.0", "16.0", "25.0", "5.00"])), kj(h)
            rows.append(legit("asking_clause", f(frame, m=m, F=F, H=H), HR, {"formula": F, "m": m.si, "dH": H.si}))
    for frame, key in (("What amount of gas, in moles, is in a {V} tank at {P} and {T}?", IM),
                       ("What amount of gas is held in {V} at {P} and {T}?", IM),
                       ("How many moles of gas are present when a {V} tank is filled at {P} and {T}?", IM),
                       ("What is the pressure, in atm, of {n} of gas in {V} at {T}?", IP),
                       ("What pressure, in kPa, do {n} of gas exert in {V} at {T}?", IP),
                       ("What is the pressure in atm of {n} of gas in a {V} flask at {T}?", IP)):
        for _ in range(2):
            V, T = stated(rng.choice(["5.00", "10.0", "2.50", "20.0"]), "L",
                          L), rng.choice([kelvin("300"), celsius("25")])
            P = pressure_text(rng.choice(["2.00 atm", "750 torr", "150 kPa"]))
            n = stated(rng.choice(["0.500", "2.00", "1.25"]), "mol", 1.0)
            inputs = {"P": P.si, "V": V.si, "T": T.si} if key == IM else {"n": n.si, "V": V.si, "T": T.si}
            rows.append(legit("asking_clause", f(frame, V=V, T=T, P=P, n=n), key, inputs))
    for _ in range(3):
        m, V = grams(rng.choice(["5.85", "10.0", "2.50"])), stated(rng.choice(["250.", "500."]), "mL", mL)
        rows.append(legit("asking_clause",
                          f("What is the concentration, in mol/L, of a solution made by dissolving {m} of "
                            "NaCl in water to make {V} of solution?", m=m, V=V), MC,
                          {"formula": "NaCl", "m": m.si, "V": V.si}))
        T1, T2 = celsius_pair(rng)
        mw = grams(rng.choice(["50.0", "100.", "200."]))
        rows.append(legit("asking_clause",
                          f("How much heat does {m} of water absorb when it is warmed from {T1} to {T2} "
                            "(c = 4.184 J/(g\u00b7K))?", m=mw, T1=T1, T2=T2), HQ,
                          {"m": mw.si, "c": 4184.0, "T1": T1.si, "T2": T2.si}))
        P1, P2 = pressure_text("1.00 atm"), pressure_text(rng.choice(["2.50 atm", "3.00 atm"]))
        V1, V2 = stated(rng.choice(["6.00", "4.00"]), "L", L), stated(rng.choice(["1.50", "2.00"]), "L", L)
        F, h = rng.choice(FUELS[:4])
        heat, added = rng.choice(["445", "1000", "250."]), rng.choice(["4184", "12500", "8.37e3"])
        n, V, T = rng.choice(["2.00", "1.50"]), stated("10.0", "L", L), kelvin("300")
        values = dict(P1=P1, P2=P2, V1=V1, V2=V2, F=F, H=kj(h), q=heat, Q=added, m=mw, T1=T1, n=n, V=V, T=T)
        rows += cases("legit:asking_clause", [
            ("What is the final volume when {V1} of gas at {P1} is compressed to {P2} at constant temperature?", BV,
             {"P1": P1.si, "V1": V1.si, "P2": P2.si}),
            ("What is the new pressure if {V1} of gas at {P1} is squeezed to {V2} at constant temperature?", BP,
             {"P1": P1.si, "V1": V1.si, "V2": V2.si}),
        ], **values)
        # Traps: the result's words and value inside the asking clause, or the state asked backwards.
        rows += cases("trap:when_clause", [
            ("What initial volume of gas at {P1} occupies {V2} at {P2} at constant temperature?", BV,
             {"P1": P2.si, "V1": V2.si, "P2": P1.si}),
            ("What was the initial pressure of a gas that is at {P2} after it was compressed from {V1} to {V2} at "
             "constant temperature?", BP, {"P1": P2.si, "V1": V2.si, "V2": V1.si}),
            ("What mass of {F} burns when {q} kJ of heat is released (\u0394H = {H})?", HR, None),
            ("What is the final temperature when {Q} J of heat is added to {m} of water at {T1} (c = 4.184 "
             "J/(g\u00b7\u00b0C))?", HQ, None),
            ("How many moles of gas remain when 0.500 mol leaks from a {V} tank at {P2} and {T}?", IM, None),
            ("What is the pressure of {n} mol of gas in {V} at {T} when the amount of gas is doubled?", IP,
             {"n": 2 * float(n), "V": V.si, "T": T.si}),
        ], **values)
    m16 = grams("16.0")
    rows.append(meant("when_clause",
                      "How much heat is released when 16.0 g of CH4 burns to form 44.0 g of CO2 (\u0394H = -890. "
                      "kJ/mol)?", HR, {"formula": "CH4", "m": m16.si, "dH": -890e3}))
    rows.append(meant("when_clause",
                      "How much heat is released when 16.0 g of CH4 burns in 64.0 g of oxygen (\u0394H = -890. "
                      "kJ/mol)?", HR, {"formula": "CH4", "m": m16.si, "dH": -890e3}))
    rows.append(null("when_clause",
                     "How much heat is released when 16.0 g of CH4 burns in 32.0 g of oxygen (\u0394H = -890. "
                     "kJ/mol)?", HR))
    rows.append(null("when_clause", "How much heat is released when the heat released by 16.0 g of CH4 is 890. kJ?",
                     HR))
    return rows


# ---- acids the lists lack

UNLISTED_ACIDS = [("sorbic acid", "1.7e-5"), ("lactic acid", "1.4e-4"), ("glycolic acid", "1.5e-4"),
                  ("pyruvic acid", "2.8e-3"), ("mandelic acid", "1.4e-4"), ("hippuric acid", "1.6e-4"),
                  ("acetylsalicylic acid", "3.0e-4"), ("propanoic acid", "1.3e-5"), ("butanoic acid", "1.5e-5"),
                  ("chloroacetic acid", "1.4e-3"), ("hydrazoic acid", "1.9e-5"), ("cyanic acid", "3.5e-4"),
                  ("hypobromous acid", "2.5e-9"), ("valeric acid", "1.5e-5"), ("crotonic acid", "2.0e-5"),
                  ("phenylacetic acid", "4.9e-5"), ("nicotinic acid", "1.4e-5"), ("barbituric acid", "9.8e-5")]
POLYPROTIC = [("malonic acid", "1.5e-3"), ("succinic acid", "6.2e-5"), ("tartaric acid", "1.0e-3"),
              ("malic acid", "3.9e-4"),
              ("adipic acid", "3.7e-5"), ("fumaric acid", "9.3e-4"), ("maleic acid", "1.2e-2"),
              ("phthalic acid", "1.1e-3"),
              ("citric acid", "7.4e-4"), ("arsenic acid", "5.6e-3"), ("selenous acid", "2.4e-3"),
              ("glutaric acid", "4.6e-5")]
STRONG = [("chloric acid", "1.0e1"), ("permanganic acid", "2.0e2"), ("perbromic acid", "1.0e8"),
          ("triflic acid", "1.0e14"),
          ("fluorosulfuric acid", "1.0e10")]
WEAK_BASES = [("pyridine", "1.7e-9", "5.9e-6"), ("aniline", "4.3e-10", "2.3e-5"), ("hydrazine", "1.3e-6", "7.7e-9"),
              ("trimethylamine", "6.3e-5", "1.6e-10"), ("hydroxylamine", "1.1e-8", "9.1e-7")]
ACID_FRAMES = [
    ("What is the pH of a {c} solution of {acid} (Ka = {ka})?", "pH"),
    ("What is the pH of {c} {acid} (Ka = {ka})?", "pH"),
    ("Ka of {acid} = {ka}. What is the pH of a {c} solution?", "pH"),
    ("Ka of {acid} is {ka}. What is the pH of {c} {acid}?", "pH"),
    ("For {acid}, Ka = {ka}. Find the pH of a {c} solution.", "pH"),
    ("Find the pH of {c} {acid}; Ka of {acid} = {ka}.", "pH"),
    ("A {c} solution of {acid} (Ka = {ka}) is prepared. What is its pH?", "pH"),
    ("What is [H3O+] in {c} {acid} (Ka = {ka})?", "h"),
    ("For {acid}, Ka = {ka}. What is the percent ionization of a {c} solution?", "percent_ionized"),
]


def acid_conc(rng):
    return molar(rng.choice(["0.10", "0.050", "0.25", "0.20", "0.010", "0.15"]))


def unlisted_acids(rng):
    rows = []
    for frame, output in ACID_FRAMES:
        for acid, ka in rng.sample(UNLISTED_ACIDS, 4 if output == "pH" else 3):
            c = acid_conc(rng)
            rows.append(legit("unlisted_acid", f(frame, c=c, acid=acid, ka=ka), WA, {"Ka": float(ka), "c": c.si},
                              output))
    for acid, ka in rng.sample(UNLISTED_ACIDS, 5):
        c = acid_conc(rng)
        q = f("{Acid} has Ka = {ka}. What is the pH of a {c} solution?", Acid=capitalized(acid), ka=ka, c=c)
        rows.append(meant("unlisted_acid_kind", q, WA, {"Ka": float(ka), "c": c.si}))
        rows.append(meant("unlisted_acid_kind", f("Ka = {ka}. What is the pH of {c} {acid}?", ka=ka, c=c, acid=acid),
                          WA,
                          {"Ka": float(ka), "c": c.si}))
        pka = f"{-math.log10(float(ka)):.2f}"
        rows.append(meant("unlisted_acid_kind", f("What is the pH of {c} {acid} (pKa = {p})?", c=c, acid=acid, p=pka),
                          WA,
                          {"Ka": 10 ** -float(pka), "c": c.si}))
        rows.append(null("unlisted_acid_kind", f("What is the pH of {c} {acid} (Ka of acetic acid = 1.8e-5)?", c=c,
                                                 acid=acid), WA))
        rows.append(null("unlisted_acid_kind",
                         f("What is the pH of {c} {acid} (Ka = {ka}) that is also 0.050 M in HCl?",
                           c=c, acid=acid, ka=ka), WA))
        rows.append(null("unlisted_acid_kind", f("What is the pH of {c} {acid} (Ka1 = {ka})?", c=c, acid=acid, ka=ka),
                         WA))
        ca, cb = acid_conc(rng), molar(rng.choice(["0.100", "0.150"]))
        Va, Vb = stated(rng.choice(["25.0", "50.0"]), "mL", mL), stated(rng.choice(["10.0", "5.00"]), "mL", mL)
        rows.append(meant("unlisted_acid_kind",
                          f("{Va} of {ca} {acid} (Ka = {ka}) is titrated with {cb} NaOH. What is the pH "
                            "after {Vb} of NaOH has been added?", Va=Va, ca=ca, acid=acid, ka=ka,
                            cb=cb, Vb=Vb), TW,
                          {"Ka": float(ka), "c_a": ca.si, "V_a": Va.si, "c_b": cb.si, "V_b": Vb.si}))
        salt = "sodium " + acid.replace("ic acid", "ate").replace("ous acid", "ite")
        c1, c2 = conc_pair(rng)
        rows.append(meant("unlisted_acid_kind",
                          f("What is the pH of a buffer of {c1} {acid} and {c2} {salt} (Ka = {ka})?",
                            c1=c1, acid=acid, c2=c2, salt=salt, ka=ka), BU,
                          {"Ka": float(ka), "c_base": c2.si, "c_acid": c1.si}))
        ph = f"{value(WA, {'Ka': float(ka), 'c': c.si}):.2f}"
        rows.append(meant("unlisted_acid_kind",
                          f("The pH of {c} {acid} is {ph}. What is its pKa?", c=c, acid=acid, ph=ph), KA,
                          {"pH": float(ph), "c": c.si}))
    for acid, ka in POLYPROTIC:
        c = acid_conc(rng)
        frame, _output = rng.choice(ACID_FRAMES[:7])
        rows.append(null("unlisted_acid_kind", f(frame, c=c, acid=acid, ka=ka), WA))
    for acid, ka in STRONG:
        c = acid_conc(rng)
        frame, _output = rng.choice(ACID_FRAMES[:7])
        rows.append(null("unlisted_acid_kind", f(frame, c=c, acid=acid, ka=ka), WA))
    for base, kb, ka in WEAK_BASES:
        c = acid_conc(rng)
        rows.append(null("unlisted_acid_kind", f("What is the pH of {c} {base} (Ka = {ka})?", c=c, base=base, ka=ka),
                         WA))
        rows.append(meant("unlisted_acid_kind", f("What is the pH of {c} {base} (Kb = {kb})?", c=c, base=base, kb=kb),
                          WB,
                          {"Kb": float(kb), "c": c.si}))
    return rows


# ---- heat to warm, heat, cool; a change of phase

PROCESS_FRAMES = [
    ("How much heat is needed to heat {m} of {sub} (c = {c}) from {T1} to {T2}?", 1),
    ("How much heat is needed to warm {m} of {sub} from {T1} to {T2}, if c = {c}?", 1),
    ("How much heat is released to cool {m} of {sub} (c = {c}) from {T2} to {T1}?", -1),
    ("How much heat must be removed to cool {m} of {sub} from {T2} to {T1} (c = {c})?", -1),
    ("How much energy is needed to warm {m} of {sub} (c = {c}) from {T1} to {T2}?", 1),
    ("Calculate the heat required to heat {m} of {sub} from {T1} to {T2}; c = {c}.", 1),
    ("To warm {m} of {sub} (c = {c}) from {T1} to {T2}, how much heat is needed?", 1),
    ("How much heat is needed to raise the temperature of {m} of {sub} (c = {c}) from {T1} to {T2}?", 1),
    ("What quantity of heat is needed to heat {m} of {sub} from {T1} to {T2}? c = {c}.", 1),
    ("From {T1} to {T2}, how much heat is needed to warm {m} of {sub} (c = {c})?", 1),
]


def heat_sample(rng, water_only=False):
    sub, c = ("water", "4.184") if water_only else rng.choice(SUBSTANCES)
    unit = rng.choice(["J/(g\u00b7K)", "J/(g\u00b7\u00b0C)"])
    m = grams(rng.choice(["25.0", "50.0", "100.", "150", "200.", "75.0"]))
    return sub, stated(c, unit, 1000.0), m


def heat_processes(rng):
    rows = []
    for frame, sign in PROCESS_FRAMES:
        for _ in range(3):
            sub, c, m = heat_sample(rng)
            T1, T2 = celsius_pair(rng, 10, 95) if rng.random() < 0.7 else \
                (kelvin(rng.choice(["290", "295", "300."])), kelvin(rng.choice(["330", "350.", "360"])))
            inputs = {"m": m.si, "c": c.si, "T1": T1.si, "T2": T2.si} if sign > 0 else \
                {"m": m.si, "c": c.si, "T1": T2.si, "T2": T1.si}
            rows.append(legit("heat_process", f(frame, m=m, sub=sub, c=c, T1=T1, T2=T2), HQ, inputs))
    # Traps: a second body, temperatures against the verb, a time asked.
    for _ in range(3):
        sub, c, m = heat_sample(rng, True)
        T1, T2 = celsius_pair(rng, 10, 95)
        rows.append(null("heat_other",
                         f("How much heat is needed to warm {m} of water from {T1} to {T2} in a {mb} glass "
                           "beaker (c of glass = 0.84 J/(g\u00b7K), c of water = {c})?", m=m, T1=T1, T2=T2,
                           mb=grams(rng.choice(["150", "85.0"])), c=c), HQ))
        rows.append(null("heat_other",
                         f("How much heat is needed to warm {m} of water (c = {c}) from {T2} to {T1}?", m=m,
                           c=c, T1=T1, T2=T2), HQ))
        rows.append(null("heat_other", f("How much heat must be removed to cool {m} of water (c = {c}) from {T1} to "
                                         "{T2}?", m=m, c=c, T1=T1, T2=T2), HQ))
        rows.append(null("heat_other",
                         f("How long does it take a 500 W heater to warm {m} of water (c = {c}) from {T1} to "
                           "{T2}?", m=m, c=c, T1=T1, T2=T2), HQ))
    # Traps: a change of phase named or crossed.
    phase = [
        "How much heat is needed to warm {m} of ice from -10.0 \u00b0C to -2.0 \u00b0C and melt it (c = 2.09 "
        "J/(g\u00b7\u00b0C))?",
        "How much heat is needed to turn {m} of water at 25.0 \u00b0C into steam at 110 \u00b0C (c = 4.184 "
        "J/(g\u00b7\u00b0C))?",
        "How much heat is needed to heat {m} of water from 25.0 \u00b0C to 120.0 \u00b0C (c = 4.184 "
        "J/(g\u00b7\u00b0C))?",
        "How much heat is released when {m} of water cools from 20.0 \u00b0C to -15.0 \u00b0C (c = 4.184 "
        "J/(g\u00b7\u00b0C))?",
        "{m} of water (c = 4.184 J/(g\u00b7\u00b0C)) at 25.0 \u00b0C is heated until it turns to vapor at 100.0 "
        "\u00b0C. How much heat does "
        "it absorb?",
        "{m} of dry ice (c = 0.85 J/(g\u00b7\u00b0C)) warms from -90.0 \u00b0C until it sublimes at -78.5 \u00b0C. How "
        "much heat does it "
        "absorb?",
        "{m} of lead (c = 0.129 J/(g\u00b7\u00b0C)) is heated from 25.0 \u00b0C to 327.5 \u00b0C, where it melts. How "
        "much heat does it "
        "absorb?",
        "{m} of steam (c = 2.01 J/(g\u00b7\u00b0C)) cools from 130.0 \u00b0C and condenses at 100.0 \u00b0C. How much "
        "heat is released?",
        "How much heat is released when {m} of water at 25.0 \u00b0C is cooled to 0.0 \u00b0C and freezes (c = 4.184 "
        "J/(g\u00b7\u00b0C))?",
        "{m} of frozen water at -5.0 \u00b0C thaws and warms to 20.0 \u00b0C (c = 4.184 J/(g\u00b7\u00b0C)). How much "
        "heat does it absorb?",
        "How much heat is needed to boil away {m} of water that starts at 90.0 \u00b0C (c = 4.184 J/(g\u00b7\u00b0C))?",
        "{m} of ethanol (c = 2.44 J/(g\u00b7\u00b0C)) is heated from 25.0 \u00b0C to 90.0 \u00b0C, past its boiling "
        "point of 78.4 \u00b0C. How "
        "much heat does it absorb?",
        "{m} of molten wax (c = 2.9 J/(g\u00b7\u00b0C)) cools from 80.0 \u00b0C to 40.0 \u00b0C and solidifies. How "
        "much heat is released?",
        "{m} of liquid nitrogen (c = 2.04 J/(g\u00b7K)) warms from 70 K until it evaporates at 77 K. How much heat "
        "does it "
        "absorb?",
    ]
    for frame in phase:
        m = grams(rng.choice(["25.0", "50.0", "100.", "10.0"]))
        rows.append(null("phase_change", f(frame, m=m), HQ))
    for _ in range(2):
        m, n = grams(rng.choice(["100.0", "50.0"])), rng.choice(["0.0500", "0.0250"])
        rows.append(null("phase_change",
                         f("In a coffee-cup calorimeter, {m} of solution cools from 25.0 \u00b0C to 18.5 \u00b0C as "
                           "ice melts in it while {n} mol of salt dissolves. Taking c = 4.18 J/(g\u00b7K), what "
                           "is \u0394H of solution?", m=m, n=n), HE))
        sub, c = rng.choice(SUBSTANCES[:5])
        cs = stated(c, "J/(g\u00b7\u00b0C)", 1000.0)
        mm = grams(rng.choice(["50.0", "25.0", "100."]))
        rows.append(meant("phase_change",
                          f("A {m} piece of {sub} (c = {c}) is cooled from 100.0 \u00b0C to 0.0 \u00b0C in an ice "
                            "bath. How much heat does it release?", m=mm, sub=sub, c=cs), HQ,
                          {"m": mm.si, "c": cs.si, "T1": 373.15, "T2": 273.15}))
        rows.append(meant("phase_change",
                          f("A {m} piece of {sub} (c = {c}) is warmed from 25.0 \u00b0C to 100.0 \u00b0C in a steam "
                            "bath. How much heat does it absorb?", m=mm, sub=sub, c=cs), HQ,
                          {"m": mm.si, "c": cs.si, "T1": 298.15, "T2": 373.15}))
        ms = grams(rng.choice(["25.0", "40.0"]))
        rows.append(meant("phase_change",
                          f("How much heat is needed to warm {m} of snow from -12.0 \u00b0C to -1.0 \u00b0C (c = 2.09 "
                            "J/(g\u00b7\u00b0C))?", m=ms), HQ, {"m": ms.si, "c": 2090.0, "T1": 261.15, "T2": 272.15}))
        mw = grams(rng.choice(["250.", "500.", "1000."]))
        rows.append(meant("phase_change",
                          f("How much heat is needed to bring {m} of water from 20.0 \u00b0C to a boil at "
                            "100.0 \u00b0C (c = 4.184 J/(g\u00b7\u00b0C))?", m=mw), HQ,
                          {"m": mw.si, "c": 4184.0, "T1": 293.15, "T2": 373.15}))
    return rows


# ---- verbs of rising and falling

def rise_fall(rng):
    rows = []
    for _ in range(3):
        T1, T2 = kelvin(rng.choice(["280", "290", "300."])), kelvin(rng.choice(["350.", "373", "400"]))
        P1 = pressure_text(rng.choice(["1.00 atm", "150 kPa", "760 torr"]))
        Pa, Pb = pressure_text("3.00 atm"), pressure_text(rng.choice(["1.00 atm", "1.50 atm"]))
        V1, V2 = stated(rng.choice(["4.00", "6.00", "5.0"]), "L", L), stated(rng.choice(["1.50", "2.00"]), "L", L)
        A0, A = molar(rng.choice(["0.500", "0.800"])), molar(rng.choice(["0.100", "0.200"]))
        k = rng.choice(["0.030", "2.5e-3", "0.012"])
        sub, c, m = heat_sample(rng)
        W1, W2 = celsius_pair(rng, 15, 90)
        along = [
            ("The temperature of a gas in a rigid tank rises from {T1} to {T2}; its initial pressure is {P1}. What is "
             "the "
             "final pressure?", GL, {"P1": P1.si, "T1": T1.si, "T2": T2.si}),
            ("The pressure of a gas drops from {Pa} to {Pb} at constant temperature; its initial volume is {V2}. What "
             "is "
             "its final volume?", BV, {"P1": Pa.si, "V1": V2.si, "P2": Pb.si}),
            ("The volume of a gas at {P1} is lowered from {V1} to {V2} at constant temperature. What is the new "
             "pressure?",
             BP, {"P1": P1.si, "V1": V1.si, "V2": V2.si}),
            ("The temperature of a balloon holding {V2} falls from {T2} to {T1} at constant pressure. What is its new "
             "volume?", CH, {"V1": V2.si, "T1": T2.si, "T2": T1.si}),
            ("A balloon at {P1} contracts from {V1} to {V2} at constant temperature. What is its new pressure?", BP,
             {"P1": P1.si, "V1": V1.si, "V2": V2.si}),
            ("The concentration of A in a first-order reaction with k = {k} s^-1 falls from {A0} to {A}. How long does "
             "it "
             "take?", FT, {"A0": A0.si, "A": A.si, "k": float(k)}),
            ("[A] drops from {A0} to {A} in a first-order reaction with k = {k} s^-1. How long does this take?", FT,
             {"A0": A0.si, "A": A.si, "k": float(k)}),
            ("The temperature of {m} of {sub} (c = {c}) goes up from {W1} to {W2}. How much heat did it absorb?", HQ,
             {"m": m.si, "c": c.si, "T1": W1.si, "T2": W2.si}),
            ("The temperature of {m} of {sub} (c = {c}) went down from {W2} to {W1}. How much heat did it release?", HQ,
             {"m": m.si, "c": c.si, "T1": W2.si, "T2": W1.si}),
            ("The gas in a rigid tank at {P1} is warmed, and its temperature goes up from {T1} to {T2}. What is the "
             "final "
             "pressure?", GL, {"P1": P1.si, "T1": T1.si, "T2": T2.si}),
            ("The temperature of a gas at {P1} in a rigid tank drops from {T2} to {T1}. What is the final pressure?",
             GL,
             {"P1": P1.si, "T1": T2.si, "T2": T1.si}),
            ("A gas at {Pa} occupies {V2}; its pressure is lowered to {Pb} at constant temperature. What volume does "
             "it "
             "occupy?", BV, {"P1": Pa.si, "V1": V2.si, "P2": Pb.si}),
        ]
        values = dict(T1=T1, T2=T2, P1=P1, Pa=Pa, Pb=Pb, V1=V1, V2=V2, A0=A0, A=A, k=k, m=m, sub=sub, c=c, W1=W1, W2=W2)
        for frame, key, inputs in along:
            rows.append(legit("rise_fall", f(frame, **values), key, inputs))
        against = [
            ("The temperature of a gas at {P1} in a rigid tank drops from {T1} to {T2}. What is the final pressure?",
             GL),
            ("The pressure of a gas rises from {Pa} to {Pb} at constant temperature; its initial volume is {V2}. What "
             "is "
             "its final volume?", BV),
            ("A balloon at {P1} contracts from {V2} to {V1} at constant temperature. What is its new pressure?", BP),
            ("[A] falls from {A} to {A0} in a first-order reaction with k = {k} s^-1. How long does this take?", FT),
            ("The temperature of {m} of {sub} (c = {c}) goes up from {W2} to {W1}. How much heat did it absorb?", HQ),
            ("The pressure in a rigid tank rises as the tank is cooled from {T2} to {T1}; it starts at {P1}. What is "
             "the "
             "final pressure?", GL),
            ("The volume of a balloon at constant pressure drops as its temperature rises from {T1} to {T2}; it starts "
             "at "
             "{V2}. What is its final volume?", CH),
            ("The concentration of the product of a first-order reaction with k = {k} s^-1 rises from {A} to {A0}. How "
             "long does it take?", FT),
            ("The pressure of the gas drops from {Pa} to {Pb} while the temperature of the rigid tank rises from {T1} "
             "to "
             "{T2}. What is the final pressure?", GL),
        ]
        for frame, key in against:
            rows.append(null("rise_fall_head", f(frame, **values), key))
        tank = "The temperature of a gas at {P1} in a rigid tank {verb} from {a} to {b}. What is the final pressure?"
        for verb, up in (("climbs", 1), ("soars", 1), ("creeps up", 1), ("plummets", -1), ("dips", -1), ("slides", -1)):
            lo, hi = (T1, T2) if up > 0 else (T2, T1)
            if rng.random() < 0.5:
                rows.append(meant("unlisted_rise_verb", f(tank, P1=P1, verb=verb, a=lo, b=hi), GL,
                                  {"P1": P1.si, "T1": lo.si, "T2": hi.si}))
            else:
                rows.append(null("unlisted_rise_verb", f(tank, P1=P1, verb=verb, a=hi, b=lo), GL))
        balloon = "A balloon at {P1} {verb} from {a} to {b} at constant temperature. What is its new pressure?"
        for verb, shrink in (("shrinks", True), ("swells", False)):
            a, b = (V1, V2) if shrink else (V2, V1)
            rows.append(meant("unlisted_rise_verb", f(balloon, P1=P1, verb=verb, a=a, b=b), BP,
                              {"P1": P1.si, "V1": a.si, "V2": b.si}))
            rows.append(null("unlisted_rise_verb", f(balloon, P1=P1, verb=verb, a=b, b=a), BP))
    return rows


def all_rows(seed=20250718):
    rng = random.Random(seed)
    rows = delta_symbols(rng) + delta_traps(rng) + e_degree(rng) + celsius_steps(rng) + spelled_units(rng)
    rows += counts(rng) + which_clauses(rng) + brackets(rng) + ammonium(rng) + salt_constants(rng)
    rows += solute_solvent(rng) + changes(rng) + asking_clauses(rng) + unlisted_acids(rng) + heat_processes(rng)
    rows += rise_fall(rng)
    return rows


def check_meanings():
    """Values the traps mean, worked by hand."""
    # The standard change from the non-standard one and Q: dG0 = dG - RT ln Q.
    g0 = value(GN, {"dG0": -20000.0, "T": 298.0, "Q": 1 / 5.0})
    assert abs(g0 - (-20000.0 - 8.314462618 * 298.0 * math.log(5.0))) < 1e-6
    # A cell of two half-cells: E = E(cathode) - E(anode); dG0 = -nFE.
    assert abs(value(GE, {"n": 2, "E": 0.34 + 0.76}) + 2 * 96485.33212 * 1.10) < 1e-3
    # Molality is the solute's moles over the solvent's kilograms.
    assert abs(value(MB, {"formula": "NaCl", "m_solute": 5.844e-3, "m_solvent": 0.1}) - 1.0) < 1e-3
    # A buffer's pH depends on the ratio of base to acid only.
    assert abs(value(BU, {"Ka": 1e-5, "c_base": 1.5, "c_acid": 1.0}) - (5 + math.log10(1.5))) < 1e-12
    # q = m c (T2 - T1).
    assert abs(value(HQ, {"m": 0.2, "c": 4184.0, "T1": 298.15, "T2": 313.15}) - 0.2 * 4184.0 * 15.0) < 1e-6


def main():
    check_meanings()
    rows = all_rows()
    write_table("reader_widened.jsonl", rows)
    kept = list({r["q"]: r for r in reversed(rows)}.values())
    legit_rows = sum(r["group"].startswith("legit:") for r in kept)
    assert 800 <= len(kept) <= 1200 and 0.3 <= legit_rows / len(kept) <= 0.6, (len(kept), legit_rows)
    assert all(r["value"] is not None for r in kept if r["group"].startswith("legit:"))


if __name__ == "__main__":
    main()
