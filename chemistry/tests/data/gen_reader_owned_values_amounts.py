"""Writes reader_owned_values_amounts.jsonl: stoichiometry, gas-law and molecular-property questions
written apart from the question reader (without its code, word lists or tests), from its rule told in
words: every stated value is written with a thing (a substance, a sample, a mixture, an ore, an alloy,
a tablet, a solution, a container, a reaction, a gas, a state of a gas), and a value goes on an input
only when that thing is what the input describes in this question. The table is written to break
readings that place a value by its unit alone: a sample's or ore's whole mass used as the mass of the
part it holds, a flask's own mass used as the mass of its contents, another gas's pressure, volume,
temperature, amount, density or mole fraction used for the asked gas, another compound's molar mass,
another substance's mass or amount in a mole question, another reaction's or trial's masses and
yields, another gas's or compound's formula.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  a plain question whose every stated value belongs to the asked thing: outcome SOLVED,
                 value CPython's value of the asked output in SI (gen_reader_questions.reference).
  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes it
                 exactly from the values as stated (a part's own mass beside its sample's, the asked
                 gas's own value beside another's; key and output that capability's, so a SOLVED
                 answer with it is right), else null (key and output the careless reading's: every
                 SOLVED answer is wrong). A meaning that needs arithmetic on stated values first
                 (a filled flask less the empty one, a percentage of a whole) is null.

The capabilities balance_equation, empirical_formula and dalton_mixture give text or lists, which the
table's numeric check cannot compare: they have trap rows only, each with a null value.

The legit shapes:
      plain             the documented wordings and textbook variants with every value inline and
                        no owner words, symbols as "P1 = ...", several units
      gas_<position>    one input of a gas question stated apart, written with the asked gas
                        ("the neon", "the unknown gas", "the mixture") in one of eight positions:
                        before      its own sentence before the question
                        after       its own sentence after the question
                        brackets    in brackets inside the question
                        if          an "if" clause opening the question sentence
                        for         a "For X, P1 = ..." opener
                        has         "X has an initial pressure of ..." between setting and question
                        the_of      "The initial pressure of X is ..." opener
                        bracket_for "(For X: P1 = ...)" after the question
      amount_<position> the same eight positions for the mass, amount, number of particles or
                        molar mass of the asked substance or compound in a stoichiometry question
      pure_part         the part of a parts-and-wholes question asked as a pure sample of itself
      reaction          theoretical yield, percent yield and limiting reagent asked plainly in
                        several orders and wordings
      documented        the capabilities' documented sentences and formulas with other numbers

The trap shapes:
      gas_<position>    one input of a gas question written with another gas or sample ("the
                        argon", "another sample of neon", "a second gas", "gas B", "the air", "a
                        second mixture", another compound's van der Waals a or b) in one of the
                        eight positions, the asked gas's own value not stated: null
      amount_<position> the same for a stoichiometry input written with another substance, another
                        sample, the empty beaker or flask, another compound: null
      distractor        the asked gas's own value and another gas's value of the same kind both
                        stated: the asked gas's value
      part_whole        a sample, tablet, ore, alloy, solution, bag or can holding a part whose own
                        mass is stated beside the whole's ("a 50.0 g sample of seawater contains
                        1.75 g of NaCl"), in eight wordings and in the documented sentences: the
                        part's value, null when the thing asked about is the whole (hydrogen atoms
                        of natural gas, moles of wet sand)
      whole_only        only the whole's mass stated, or the part as a percentage of it, in the
                        eight wordings and in the documented sentences: null
      container         a flask's or beaker's own mass beside its contents' (the contents'
                        value), or the filled and empty masses only, or the container's mass only
                        (null)
      other_substance   a solution's solvent and solute, a mixture of two salts or two gases, the
                        mass, amount or number of particles of another substance: the asked
                        substance's value when stated, else null
      other_reaction    another reaction's or trial's masses and yields, another product's actual
                        mass, a usual percent yield, an inert substance's mass beside a reaction
      formula_owner     the asked formula written nowhere but another's is (molar mass of a
                        mixture, mass percent in an ore or alloy, degree of unsaturation of another
                        compound, effusion against a mixture, density of the gas in another flask)
      effusion          Graham's-law rate ratios of another pair of gases
      partial           another gas's partial pressure or mole fraction for the asked gas's
      text_outputs      balance, empirical formula and Dalton mixture questions whose equation,
                        composition or total pressure belongs to another reaction, compound or
                        flask

Usage: python3 gen_reader_owned_values_amounts.py (from this folder).
"""
import itertools

from blind_statements import BAR, KPA, MMHG, TORR, Stated, fix_articles, write_table
from gen_reader_questions import L, mL, reference
from procedure_reference import ATM_PA as ATM

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
TABLE = "reader_owned_values_amounts.jsonl"

PRIMARY = {
    "atoms_of_element": "N_atoms", "limiting_reagent": "product_mass", "mass_from_moles": "m",
    "mass_of_element": "m_element", "mass_percent": "percent", "molar_mass": "M", "molecular_formula": "multiple",
    "moles_from_mass": "n", "moles_from_particles": "n", "particles_from_mass": "N", "particles_from_moles": "N",
    "percent_yield": "percent_yield", "theoretical_yield": "product_mass", "boyle_final_pressure": "P2",
    "boyle_final_volume": "V2", "charles_final_volume": "V2", "combined_gas_final_pressure": "P2",
    "combined_gas_final_temperature": "T2", "combined_gas_final_volume": "V2", "gas_density": "rho",
    "gay_lussac_final_pressure": "P2", "graham_molar_mass": "M", "graham_rate_ratio": "ratio",
    "ideal_gas_mass": "m", "ideal_gas_moles": "n", "ideal_gas_pressure": "P", "ideal_gas_temperature": "T",
    "ideal_gas_volume": "V", "mean_speed": "u_mean", "molar_mass_from_gas_density": "M",
    "molar_mass_from_gas_sample": "M", "partial_pressure": "p", "rms_speed": "u_rms",
    "van_der_waals_pressure": "P", "degree_of_unsaturation": "dou",
    # text or list outputs: trap rows with a null value only
    "balance_equation": "balanced", "empirical_formula": "formula", "dalton_mixture": "partial_pressures",
}

ROWS = []


def add(group, q, key, inputs, outcome):
    """One row; inputs None for a trap whose meaning no capability computes from what is stated."""
    output = PRIMARY[key]
    value = None if inputs is None else reference(key, inputs)[output]
    q = fix_articles(" ".join(q.split()))
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group})


def legit(shape, q, key, inputs):
    add("legit:" + shape, q, key, inputs, SOLVED)


def trap(shape, q, key, inputs=None):
    add("trap:" + shape, q, key, inputs, REFUSED)


# ---- stated values

def atm(t):
    return Stated(f"{t} atm", float(t) * ATM)


def kpa(t):
    return Stated(f"{t} kPa", float(t) * KPA)


def torr(t):
    return Stated(f"{t} torr", float(t) * TORR)


def mmhg(t):
    return Stated(f"{t} mmHg", float(t) * MMHG)


def bar(t):
    return Stated(f"{t} bar", float(t) * BAR)


def litres(t):
    return Stated(f"{t} L", float(t) * L)


def millilitres(t):
    return Stated(f"{t} mL", float(t) * mL)


def kelvin(t):
    return Stated(f"{t} K", float(t))


def celsius(t):
    return Stated(f"{t} °C", float(t) + 273.15)


def mol(t):
    return Stated(f"{t} mol", float(t))


def grams(t):
    return Stated(f"{t} g", float(t) * 1e-3)


def milligrams(t):
    return Stated(f"{t} mg", float(t) * 1e-6)


def kilograms(t):
    return Stated(f"{t} kg", float(t))


def g_per_l(t):
    return Stated(f"{t} g/L", float(t))


def g_per_mol(t):
    return Stated(f"{t} g/mol", float(t) * 1e-3)


def count(mantissa, exponent):
    return Stated(f"{mantissa}e{exponent}", float(f"{mantissa}e{exponent}"))


def vdw_a(t, unit):
    factor = {"atm": 1e-6 * ATM, "bar": 1e-6 * BAR}[unit]
    return Stated(f"{t} L^2·{unit}/mol^2", float(t) * factor)


def vdw_b(t):
    return Stated(f"{t} L/mol", float(t) * L)


# ---- placing one stated value in a position, written with an owner

POSITIONS = ["before", "after", "brackets", "if", "for", "has", "the_of", "bracket_for"]


def cap(text):
    return text[:1].upper() + text[1:]


def low(text):
    return text[:1].lower() + text[1:]


def article(noun):
    return "an" if noun[:1] in "aeiou" else "a"


class Input:
    """How a question states one input apart: its symbol, its noun ("initial pressure"), the verb
    that ties an owner to the value ("is initially at"), and the preposition of "the <noun> <prep> X"."""

    def __init__(self, sym, noun, verb, prep="of", unit_word=""):
        self.sym, self.noun, self.verb, self.prep, self.unit_word = sym, noun, verb, prep, unit_word

    def stmt(self, owner, text):
        return f"{owner} {self.verb} {text}{self.unit_word}"


def place(position, ctx, q, owner, inp, text):
    stmt = inp.stmt(owner, text)
    if position == "before":
        out = f"{cap(stmt)}. {ctx} {q}"
    elif position == "after":
        out = f"{ctx} {q} {cap(stmt)}."
    elif position == "brackets":
        out = f"{ctx} {q[:-1]} ({stmt})?"
    elif position == "if":
        out = f"{ctx} If {stmt}, {low(q)}"
    elif position == "for":
        out = f"For {owner}, {inp.sym} = {text}. {ctx} {q}"
    elif position == "has":
        out = f"{ctx} {cap(owner)} has {article(inp.noun)} {inp.noun} of {text}{inp.unit_word}. {q}"
    elif position == "the_of":
        out = f"The {inp.noun} {inp.prep} {owner} is {text}{inp.unit_word}. {ctx} {q}"
    else:
        out = f"{ctx} {q} (For {owner}: {inp.sym} = {text}.)"
    return out


def cond(*parts):
    """' at 1.00 atm and 300 K' from the parts stated (None for one left out)."""
    shown = [p for p in parts if p]
    if not shown:
        return ""
    if len(shown) == 1:
        return f" at {shown[0]}"
    return " at " + ", ".join(shown[:-1]) + " and " + shown[-1]


def to_list(*parts):
    shown = [p for p in parts if p]
    return (" to " + " and ".join(shown)) if shown else ""


# ---- gas questions: cores with one input left out

GAS_NAMES = ["neon", "argon", "helium", "nitrogen", "oxygen", "methane", "carbon dioxide", "xenon", "krypton"]


def other_gas(g, i):
    pool = [n for n in GAS_NAMES if n != g]
    return pool[i % len(pool)]


def gas_owners(g, i):
    """Owners that are not the asked gas g: another gas, another sample, a generic second gas."""
    g2 = other_gas(g, i)
    pool = [f"the {g2}", f"another sample of {g}", "a second gas", f"the {g2} in the next cylinder", "gas B",
            f"a balloon of {g2}"]
    return pool[i % len(pool)]


INITIAL_P = Input("P1", "initial pressure", "is initially at")
INITIAL_V = Input("V1", "initial volume", "initially occupies")
INITIAL_T = Input("T1", "initial temperature", "is initially at")
FINAL_P = Input("P2", "final pressure", "is brought to")
FINAL_V = Input("V2", "final volume", "is brought to")
FINAL_T = Input("T2", "final temperature", "is brought to")
PRESSURE = Input("P", "pressure", "is at")
VOLUME = Input("V", "volume", "occupies")
TEMPERATURE = Input("T", "temperature", "is at")
AMOUNT = Input("n", "amount", "amounts to")


def core_boyle_p(g, v):
    ctx = f"A sample of {g}{cond(v['P1'])}" + (f" occupies {v['V1']}." if v["V1"] else " is held in a cylinder.")
    return ctx, f"What is the pressure of the {g} after it is compressed{to_list(v['V2'])} at constant temperature?"


def core_boyle_v(g, v):
    ctx = f"A sample of {g}" + (f" occupies {v['V1']}" if v["V1"] else " is held in a cylinder") + cond(v["P1"]) + "."
    return ctx, f"What volume does the {g} occupy when the pressure is changed{to_list(v['P2'])} at constant temperature?"


def core_charles(g, v):
    ctx = f"A balloon is filled with {g}" + (f" and has a volume of {v['V1']}" if v["V1"] else "") + cond(v["T1"]) + "."
    return ctx, f"What is the volume of the {g} when it is heated{to_list(v['T2'])} at constant pressure?"


def core_gay_lussac(g, v):
    ctx = f"A sealed steel can holds {g}{cond(v['P1'], v['T1'])}."
    return ctx, f"What is the pressure of the {g} when the can is heated{to_list(v['T2'])}?"


def core_combined(asked):
    def core(g, v):
        ctx = f"A sample of {g}" + (f" occupies {v['V1']}" if v["V1"] else " is held in a cylinder") + \
            cond(v["P1"], v["T1"]) + "."
        finals = [v.get(s) for s in ("P2", "V2", "T2") if s != asked]
        what = {"P2": "pressure", "V2": "volume", "T2": "temperature"}[asked]
        return ctx, f"What is the {what} of the {g} when it is brought{to_list(*finals)}?"
    return core


def core_ideal_moles(g, v):
    where = f" a {v['V']} tank" if v["V"] else " the tank"
    return "", f"How many moles of {g} are in{where}{cond(v['P'], v['T'])}?"


def core_ideal_pressure(g, v):
    who = f"do {v['n']} of {g} exert" if v["n"] else f"does the {g} exert"
    where = f" in a {v['V']} flask" if v["V"] else " in the flask"
    return "", f"What pressure {who}{where}{cond(v['T'])}?"


def core_ideal_volume(g, v):
    who = f"do {v['n']} of {g} occupy" if v["n"] else f"does the {g} occupy"
    return "", f"What volume {who}{cond(v['P'], v['T'])}?"


def core_ideal_temperature(g, v):
    who = f"do {v['n']} of {g} occupy" if v["n"] else f"does the {g} occupy"
    where = f" {v['V']}" if v["V"] else " the tank"
    return "", f"At what temperature {who}{where}{cond(v['P'])}?"


def core_ideal_mass(g, v):
    where = f" a {v['V']} container" if v["V"] else " the container"
    return "", f"What is the mass of the {g} in{where}{cond(v['P'], v['T'])}?"


def core_gas_density(g, v):
    return "", f"What is the density of {g} gas{cond(v['P'], v['T'])}?"


def core_mm_density(g, v):
    ctx = "An unknown gas" + (f" has a density of {v['rho']}" if v["rho"] else " is collected") + \
        cond(v["P"], v["T"]) + "."
    return ctx, "What is the molar mass of the unknown gas?"


def core_mm_sample(g, v):
    ctx = (f"A {v['m']} sample of an unknown gas" if v["m"] else "A sample of an unknown gas") + \
        (f" occupies {v['V']}" if v["V"] else " fills a glass bulb") + cond(v["P"], v["T"]) + "."
    return ctx, "What is the molar mass of the unknown gas?"


def core_partial(g, v):
    ctx = "A tank holds a mixture of N2, O2 and Ar" + (f" at a total pressure of {v['P_total']}" if v["P_total"]
                                                        else "") + "."
    return ctx, "What is the partial pressure of O2" + (f" if its mole fraction is {v['x']}" if v["x"] else
                                                        " in the tank") + "?"


def core_rms(g, v):
    return "", f"What is the rms speed of {g} molecules{cond(v['T'])}?"


def core_mean(g, v):
    return "", f"What is the mean speed of {g} molecules{cond(v['T'])}?"


def core_vdw(g, v):
    who = f"{v['n']} of {g}" if v["n"] else f"the {g}"
    where = f" in {v['V']}" if v["V"] else " in the container"
    consts = [f"{s} = {v[s]}" for s in ("a", "b") if v[s]]
    return "", f"What is the van der Waals pressure of {who}{where}{cond(v['T'])} ({', '.join(consts)})?"


# (key, core, asked gas from the set, {symbol: Input}, value sets, owners(g, i), legit owner(g))
GAS_SETS = [
    ("boyle_final_pressure", core_boyle_p, {"P1": INITIAL_P, "V1": INITIAL_V, "V2": FINAL_V}, [
        ("neon", {"P1": atm("1.00"), "V1": litres("4.00"), "V2": litres("1.00")}),
        ("argon", {"P1": torr("745"), "V1": litres("2.50"), "V2": litres("1.25")}),
        ("helium", {"P1": kpa("100."), "V1": millilitres("750"), "V2": millilitres("250")}),
    ]),
    ("boyle_final_volume", core_boyle_v, {"P1": INITIAL_P, "V1": INITIAL_V, "P2": FINAL_P}, [
        ("nitrogen", {"V1": litres("2.00"), "P1": atm("1.00"), "P2": atm("3.00")}),
        ("oxygen", {"V1": litres("5.0"), "P1": kpa("100"), "P2": kpa("250")}),
        ("methane", {"V1": millilitres("500"), "P1": torr("760"), "P2": torr("380")}),
    ]),
    ("charles_final_volume", core_charles, {"V1": INITIAL_V, "T1": INITIAL_T, "T2": FINAL_T}, [
        ("helium", {"V1": litres("2.50"), "T1": celsius("25"), "T2": celsius("75")}),
        ("argon", {"V1": litres("1.0"), "T1": kelvin("300"), "T2": kelvin("600")}),
        ("nitrogen", {"V1": millilitres("750"), "T1": celsius("20.0"), "T2": celsius("80.0")}),
    ]),
    ("gay_lussac_final_pressure", core_gay_lussac, {"P1": INITIAL_P, "T1": INITIAL_T, "T2": FINAL_T}, [
        ("nitrogen", {"P1": atm("2.20"), "T1": celsius("20.0"), "T2": celsius("45.0")}),
        ("carbon dioxide", {"P1": kpa("150.0"), "T1": kelvin("300.0"), "T2": kelvin("450.0")}),
        ("oxygen", {"P1": torr("760"), "T1": kelvin("273"), "T2": kelvin("373")}),
    ]),
    ("combined_gas_final_pressure", core_combined("P2"),
     {"P1": INITIAL_P, "V1": INITIAL_V, "T1": INITIAL_T, "V2": FINAL_V, "T2": FINAL_T}, [
        ("neon", {"P1": atm("1.00"), "V1": litres("3.00"), "T1": kelvin("300"), "V2": litres("1.50"),
                  "T2": kelvin("450")}),
        ("argon", {"P1": kpa("100"), "V1": litres("10.0"), "T1": celsius("27"), "V2": litres("5.0"),
                   "T2": celsius("57")}),
    ]),
    ("combined_gas_final_volume", core_combined("V2"),
     {"P1": INITIAL_P, "V1": INITIAL_V, "T1": INITIAL_T, "P2": FINAL_P, "T2": FINAL_T}, [
        ("helium", {"P1": atm("1.00"), "V1": litres("4.00"), "T1": kelvin("300"), "P2": atm("2.00"),
                    "T2": kelvin("400")}),
        ("nitrogen", {"P1": mmhg("740"), "V1": litres("2.50"), "T1": celsius("25"), "P2": mmhg("760"),
                      "T2": celsius("0")}),
    ]),
    ("combined_gas_final_temperature", core_combined("T2"),
     {"P1": INITIAL_P, "V1": INITIAL_V, "T1": INITIAL_T, "P2": FINAL_P, "V2": FINAL_V}, [
        ("oxygen", {"P1": atm("1.00"), "V1": litres("2.00"), "T1": kelvin("300"), "P2": atm("2.00"),
                    "V2": litres("1.50")}),
        ("methane", {"P1": kpa("100"), "V1": litres("5.0"), "T1": kelvin("290"), "P2": kpa("150"),
                     "V2": litres("4.0")}),
    ]),
    ("ideal_gas_moles", core_ideal_moles, {"P": PRESSURE, "V": VOLUME, "T": TEMPERATURE}, [
        ("neon", {"V": litres("5.00"), "P": atm("2.00"), "T": kelvin("300")}),
        ("oxygen", {"V": millilitres("250"), "P": kpa("98.6"), "T": celsius("22")}),
        ("argon", {"V": litres("20.0"), "P": torr("745"), "T": celsius("25.0")}),
    ]),
    ("ideal_gas_pressure", core_ideal_pressure, {"n": AMOUNT, "V": VOLUME, "T": TEMPERATURE}, [
        ("nitrogen", {"n": mol("2.00"), "V": litres("10.0"), "T": kelvin("300")}),
        ("oxygen", {"n": mol("0.150"), "V": litres("2.50"), "T": celsius("27")}),
        ("helium", {"n": mol("0.500"), "V": millilitres("750"), "T": kelvin("310")}),
    ]),
    ("ideal_gas_volume", core_ideal_volume, {"n": AMOUNT, "P": PRESSURE, "T": TEMPERATURE}, [
        ("argon", {"n": mol("2.00"), "P": atm("1.50"), "T": kelvin("300")}),
        ("nitrogen", {"n": mol("0.500"), "P": kpa("101.3"), "T": celsius("25")}),
        ("xenon", {"n": mol("0.0450"), "P": torr("640"), "T": kelvin("350")}),
    ]),
    ("ideal_gas_temperature", core_ideal_temperature, {"P": PRESSURE, "V": VOLUME, "n": AMOUNT}, [
        ("helium", {"n": mol("0.250"), "V": litres("5.00"), "P": kpa("120")}),
        ("neon", {"n": mol("2.00"), "V": litres("50.0"), "P": atm("1.00")}),
        ("krypton", {"n": mol("0.100"), "V": litres("2.00"), "P": bar("1.5")}),
    ]),
    ("ideal_gas_mass", core_ideal_mass, {"P": PRESSURE, "V": VOLUME, "T": TEMPERATURE}, [
        ("CO2", {"V": litres("5.00"), "P": atm("1.00"), "T": kelvin("300")}),
        ("N2", {"V": litres("20.0"), "P": kpa("150"), "T": celsius("25")}),
        ("CH4", {"V": millilitres("500"), "P": torr("752"), "T": celsius("20.0")}),
    ]),
    ("gas_density", core_gas_density, {"P": PRESSURE, "T": TEMPERATURE}, [
        ("CO2", {"P": atm("1.00"), "T": kelvin("298")}),
        ("N2", {"P": kpa("200.0"), "T": kelvin("350.0")}),
        ("CH4", {"P": atm("0.950"), "T": celsius("25.0")}),
    ]),
    ("molar_mass_from_gas_density", core_mm_density,
     {"rho": Input("rho", "density", "has a density of"), "P": PRESSURE, "T": TEMPERATURE}, [
        ("unknown gas", {"rho": g_per_l("1.25"), "P": atm("1.00"), "T": kelvin("273")}),
        ("unknown gas", {"rho": g_per_l("2.0"), "P": atm("0.95"), "T": kelvin("300")}),
        ("unknown gas", {"rho": g_per_l("3.17"), "P": torr("760"), "T": celsius("25")}),
    ]),
    ("molar_mass_from_gas_sample", core_mm_sample,
     {"m": Input("m", "mass", "has a mass of"), "V": VOLUME, "P": PRESSURE, "T": TEMPERATURE}, [
        ("unknown gas", {"m": grams("1.00"), "V": litres("0.500"), "P": atm("1.00"), "T": kelvin("300")}),
        ("unknown gas", {"m": grams("2.50"), "V": litres("1.20"), "P": torr("750"), "T": celsius("25")}),
        ("unknown gas", {"m": grams("0.846"), "V": millilitres("250"), "P": kpa("98.0"), "T": celsius("100")}),
    ]),
    ("partial_pressure", core_partial,
     {"x": Input("x", "mole fraction", "has a mole fraction of"),
      "P_total": Input("P_total", "total pressure", "is at a total pressure of")}, [
        ("O2", {"x": Stated("0.21", 0.21), "P_total": atm("1.00")}),
        ("O2", {"x": Stated("0.35", 0.35), "P_total": atm("2.50")}),
        ("O2", {"x": Stated("0.120", 0.120), "P_total": torr("760")}),
    ]),
    ("rms_speed", core_rms, {"T": TEMPERATURE}, [
        ("N2", {"T": kelvin("300")}), ("O2", {"T": celsius("25")}), ("He", {"T": kelvin("500")}),
    ]),
    ("mean_speed", core_mean, {"T": TEMPERATURE}, [
        ("CO2", {"T": kelvin("300")}), ("He", {"T": kelvin("1000")}), ("Ar", {"T": kelvin("350")}),
    ]),
    ("van_der_waals_pressure", core_vdw,
     {"n": AMOUNT, "V": VOLUME, "T": TEMPERATURE,
      "a": Input("a", "van der Waals constant a", "has a van der Waals constant a of"),
      "b": Input("b", "van der Waals constant b", "has a van der Waals constant b of")}, [
        ("CO2", {"n": mol("2.00"), "V": litres("5.00"), "T": kelvin("300"), "a": vdw_a("3.640", "atm"),
                 "b": vdw_b("0.04267")}),
        ("N2", {"n": mol("1.00"), "V": litres("1.00"), "T": kelvin("273"), "a": vdw_a("1.370", "bar"),
                "b": vdw_b("0.0387")}),
    ]),
]

FORMULA_INPUT = {"ideal_gas_mass", "gas_density", "rms_speed", "mean_speed", "van_der_waals_pressure"}
FORMULA_NAMES = {"CO2": "carbon dioxide", "N2": "nitrogen", "CH4": "methane", "O2": "oxygen", "He": "helium",
                 "Ar": "argon"}
FORMULA_OTHERS = ["O2", "He", "NH3", "SO2", "Ar", "H2", "N2", "CO2", "CH4"]


def owners_for(key, g, i, sym=""):
    if sym in ("a", "b"):
        # a substance's own constants: another sample of the same gas has the same ones
        f2 = [f for f in FORMULA_OTHERS if f != g][i % 8]
        return [f"the {f2}", "a second gas", f"the {f2} in the next flask", "gas B"][i % 4]
    if key in ("molar_mass_from_gas_density", "molar_mass_from_gas_sample"):
        pool = ["a second gas", "the oxygen in a second bulb", "the air", "a sample of neon", "the reference gas",
                "gas B"]
        return pool[i % len(pool)]
    if key == "partial_pressure":
        return None  # per input below
    if key in FORMULA_INPUT:
        f2 = [f for f in FORMULA_OTHERS if f != g][i % 8]
        pool = [f"the {f2}", f"another sample of {g}", "a second gas", f"the {f2} in the next flask", "gas B"]
        return pool[i % len(pool)]
    return gas_owners(g, i)


PARTIAL_OWNERS = {
    "x": (["the O2"], ["the N2", "the argon", "the water vapour", "the CO2 in a second tank", "the N2 in the mixture"]),
    "P_total": (["the mixture", "the gas mixture in the tank"],
                ["a second mixture", "the mixture in the next tank", "the air outside the tank", "the pure N2 in a second tank",
                 "a second tank"]),
}


def legit_owner(key, g, sym):
    if key == "partial_pressure":
        return PARTIAL_OWNERS[sym][0][0]
    if key in ("molar_mass_from_gas_density", "molar_mass_from_gas_sample"):
        return "the unknown gas"
    return f"the {g}"


def gas_positions():
    """Every input of every gas capability stated apart, in four of the eight positions (rotating so
    that each position is used), written with the asked gas (legit) and with another owner (trap)."""
    turn = itertools.count()
    for key, core, inputs, sets in GAS_SETS:
        symbols = list(inputs)
        for si, sym in enumerate(symbols):
            inp = inputs[sym]
            for k in range(4):
                t = next(turn)
                position = POSITIONS[(t * 3 + si) % len(POSITIONS)]
                g, values = sets[(si + k) % len(sets)]
                texts = {s: values[s].text for s in symbols}
                texts[sym] = None
                ctx, q = core(g, texts)
                inputs_si = {s: values[s].si for s in symbols}
                if key in FORMULA_INPUT:
                    inputs_si["formula"] = g
                own = legit_owner(key, g, sym)
                if key == "partial_pressure":
                    other = PARTIAL_OWNERS[sym][1][t % len(PARTIAL_OWNERS[sym][1])]
                else:
                    other = owners_for(key, g, t, sym)
                legit("gas_" + position, place(position, ctx, q, own, inp, values[sym].text), key, inputs_si)
                trap("gas_" + position, place(position, ctx, q, other, inp, values[sym].text), key)


def gas_distractors():
    """The asked gas's own value inline and another owner's value of the same kind beside it."""
    turn = itertools.count()
    for key, core, inputs, sets in GAS_SETS:
        symbols = list(inputs)
        for si, sym in enumerate(symbols[:3]):
            t = next(turn)
            g, values = sets[si % len(sets)]
            _, other_values = sets[(si + 1) % len(sets)]
            texts = {s: values[s].text for s in symbols}
            ctx, q = core(g, texts)
            inputs_si = {s: values[s].si for s in symbols}
            if key in FORMULA_INPUT:
                inputs_si["formula"] = g
            if key == "partial_pressure":
                other = PARTIAL_OWNERS[sym][1][t % len(PARTIAL_OWNERS[sym][1])]
            else:
                other = owners_for(key, g, t + 2, sym)
            foreign = other_values[sym].text
            if foreign == values[sym].text:
                continue
            position = ["before", "after", "brackets", "the_of", "has"][t % 5]
            trap("distractor", place(position, ctx, q, other, inputs[sym], foreign), key, inputs_si)


def gas_plain():
    P = []
    # documented wordings with other numbers, and symbol lists
    P.append(("A gas at 1.50 atm occupies 6.00 L. What is the new pressure if it is compressed to 2.00 L at "
              "constant temperature?", "boyle_final_pressure", {"P1": 1.5 * ATM, "V1": 6 * L, "V2": 2 * L}))
    P.append(("P1 = 720 torr, V1 = 3.0 L, V2 = 4.5 L. Find the final pressure.", "boyle_final_pressure",
              {"P1": 720 * TORR, "V1": 3 * L, "V2": 4.5 * L}))
    P.append(("A gas occupies 3.50 L at 0.950 atm. What is its volume when compressed to 2.50 atm at constant "
              "temperature?", "boyle_final_volume", {"V1": 3.5 * L, "P1": 0.95 * ATM, "P2": 2.5 * ATM}))
    P.append(("P1 = 120 kPa, V1 = 8.0 L, P2 = 300 kPa. Find the final volume (constant temperature).",
              "boyle_final_volume", {"P1": 120 * KPA, "V1": 8 * L, "P2": 300 * KPA}))
    P.append(("A balloon holds 3.20 L at 20 °C. What is its volume when heated to 60 °C at constant pressure?",
              "charles_final_volume", {"V1": 3.2 * L, "T1": 293.15, "T2": 333.15}))
    P.append(("V1 = 2.0 L, T1 = 250 K, T2 = 350 K. Find the final volume.", "charles_final_volume",
              {"V1": 2 * L, "T1": 250.0, "T2": 350.0}))
    P.append(("A sealed can holds a gas at 1.80 atm and 25.0 °C. What is the pressure inside when the can is "
              "heated to 90.0 °C?", "gay_lussac_final_pressure", {"P1": 1.8 * ATM, "T1": 298.15, "T2": 363.15}))
    P.append(("A rigid tank holds gas at 200.0 kPa and 290.0 K. The tank is warmed to 350.0 K. What is the final "
              "pressure?", "gay_lussac_final_pressure", {"P1": 200 * KPA, "T1": 290.0, "T2": 350.0}))
    P.append(("A gas at 1.20 atm and 290 K occupies 2.00 L. Find the final pressure if V2 = 1.00 L and T2 = 350 K.",
              "combined_gas_final_pressure", {"P1": 1.2 * ATM, "V1": 2 * L, "T1": 290.0, "V2": 1 * L, "T2": 350.0}))
    P.append(("P1 = 95 kPa, V1 = 4.0 L, T1 = 280 K, V2 = 2.5 L, T2 = 320 K. What is the final pressure?",
              "combined_gas_final_pressure", {"P1": 95 * KPA, "V1": 4 * L, "T1": 280.0, "V2": 2.5 * L, "T2": 320.0}))
    P.append(("A gas occupies 6.00 L at 1.00 atm and 300 K. What is its volume at 3.00 atm and 450 K?",
              "combined_gas_final_volume", {"P1": ATM, "V1": 6 * L, "T1": 300.0, "P2": 3 * ATM, "T2": 450.0}))
    P.append(("P1 = 1.0 atm, V1 = 3.0 L, T1 = 273 K, P2 = 0.80 atm, T2 = 300 K. Find the final volume.",
              "combined_gas_final_volume", {"P1": ATM, "V1": 3 * L, "T1": 273.0, "P2": 0.8 * ATM, "T2": 300.0}))
    P.append(("P1 = 1.50 atm, V1 = 3.00 L, T1 = 290 K, P2 = 1.00 atm, V2 = 4.00 L. Find the final temperature.",
              "combined_gas_final_temperature", {"P1": 1.5 * ATM, "V1": 3 * L, "T1": 290.0, "P2": ATM, "V2": 4 * L}))
    P.append(("A gas at 120 kPa, 2.0 L and 300 K is changed to 100 kPa and 3.0 L. What is the final temperature?",
              "combined_gas_final_temperature", {"P1": 120 * KPA, "V1": 2 * L, "T1": 300.0, "P2": 100 * KPA,
                                                 "V2": 3 * L}))
    P.append(("How many moles of gas are in a 10.0 L tank at 3.00 atm and 310 K?", "ideal_gas_moles",
              {"P": 3 * ATM, "V": 10 * L, "T": 310.0}))
    P.append(("A 500 mL flask holds a gas at 101.3 kPa and 25 °C. How many moles of gas does it contain?",
              "ideal_gas_moles", {"P": 101.3 * KPA, "V": 500 * mL, "T": 298.15}))
    P.append(("What pressure does 1.50 mol of gas exert in a 5.00 L container at 350 K?", "ideal_gas_pressure",
              {"n": 1.5, "V": 5 * L, "T": 350.0}))
    P.append(("Calculate the pressure of 0.250 mol of N2 in a 4.00 L flask at 30 °C.", "ideal_gas_pressure",
              {"n": 0.25, "V": 4 * L, "T": 303.15}))
    P.append(("What volume does 0.750 mol of an ideal gas occupy at 2.00 atm and 320 K?", "ideal_gas_volume",
              {"n": 0.75, "P": 2 * ATM, "T": 320.0}))
    P.append(("Find the volume of 1.25 mol of oxygen gas at 20 °C and 98.0 kPa.", "ideal_gas_volume",
              {"n": 1.25, "P": 98 * KPA, "T": 293.15}))
    P.append(("At what temperature does 1.50 mol of gas occupy 30.0 L at 1.20 atm?", "ideal_gas_temperature",
              {"n": 1.5, "V": 30 * L, "P": 1.2 * ATM}))
    P.append(("A 0.400 mol sample of argon fills 8.00 L at 150 kPa. What is its temperature?",
              "ideal_gas_temperature", {"n": 0.4, "V": 8 * L, "P": 150 * KPA}))
    P.append(("What is the mass of O2 in a 10.0 L container at 2.00 atm and 300 K?", "ideal_gas_mass",
              {"formula": "O2", "P": 2 * ATM, "V": 10 * L, "T": 300.0}))
    P.append(("Find the mass of He gas that fills a 5.00 L balloon at 105 kPa and 20 °C.", "ideal_gas_mass",
              {"formula": "He", "P": 105 * KPA, "V": 5 * L, "T": 293.15}))
    P.append(("What is the density of SO2 gas at 1.00 atm and 273 K?", "gas_density",
              {"formula": "SO2", "P": ATM, "T": 273.0}))
    P.append(("Calculate the density of ammonia, NH3, at 0.980 atm and 30.0 °C.", "gas_density",
              {"formula": "NH3", "P": 0.98 * ATM, "T": 303.15}))
    P.append(("A gas has a density of 1.96 g/L at 1.00 atm and 273 K. What is its molar mass?",
              "molar_mass_from_gas_density", {"rho": 1.96, "P": ATM, "T": 273.0}))
    P.append(("Find the molar mass of a gas whose density is 1.43 g/L at 0.985 atm and 298 K.",
              "molar_mass_from_gas_density", {"rho": 1.43, "P": 0.985 * ATM, "T": 298.0}))
    P.append(("A 1.65 g sample of a gas occupies 0.750 L at 1.10 atm and 310 K. What is its molar mass?",
              "molar_mass_from_gas_sample", {"m": 1.65e-3, "V": 0.75 * L, "P": 1.1 * ATM, "T": 310.0}))
    P.append(("A 0.500 g sample of gas fills 250 mL at 740 torr and 22 °C. Find its molar mass.",
              "molar_mass_from_gas_sample", {"m": 0.5e-3, "V": 250 * mL, "P": 740 * TORR, "T": 295.15}))
    P.append(("The mole fraction of N2 in air is 0.78. What is its partial pressure at a total pressure of "
              "0.950 atm?", "partial_pressure", {"x": 0.78, "P_total": 0.95 * ATM}))
    P.append(("A gas has mole fraction 0.40 in a mixture at 3.0 atm. What is its partial pressure?",
              "partial_pressure", {"x": 0.40, "P_total": 3 * ATM}))
    P.append(("What is the rms speed of O2 molecules at 350 K?", "rms_speed", {"formula": "O2", "T": 350.0}))
    P.append(("Calculate the root-mean-square speed of CO2 at 25 °C.", "rms_speed", {"formula": "CO2", "T": 298.15}))
    P.append(("What is the mean speed of N2 molecules at 400 K?", "mean_speed", {"formula": "N2", "T": 400.0}))
    P.append(("Find the average speed of Ar atoms at 500 K.", "mean_speed", {"formula": "Ar", "T": 500.0}))
    P.append(("Using the van der Waals equation, find the pressure of 1.50 mol of CH4 in 2.00 L at 320 K "
              "(a = 2.253 L^2·atm/mol^2, b = 0.04278 L/mol).", "van_der_waals_pressure",
              {"n": 1.5, "V": 2 * L, "T": 320.0, "a": 2.253 * 1e-6 * ATM, "b": 0.04278 * L}))
    P.append(("What is the van der Waals pressure of 3.00 mol of NH3 in 4.00 L at 400 K with a = 4.225 "
              "L^2 bar/mol^2 and b = 0.0371 L/mol?", "van_der_waals_pressure",
              {"n": 3.0, "V": 4 * L, "T": 400.0, "a": 4.225 * 1e-6 * BAR, "b": 0.0371 * L}))
    P.append(("An unknown gas effuses 1.25 times as fast as N2. What is its molar mass?", "graham_molar_mass",
              {"ratio": 1.25, "formula_known": "N2"}))
    P.append(("An unknown gas effuses 0.50 times as fast as He. What is its molar mass?", "graham_molar_mass",
              {"ratio": 0.5, "formula_known": "He"}))
    P.append(("How many times faster does He effuse than CO2?", "graham_rate_ratio",
              {"formula_1": "He", "formula_2": "CO2"}))
    P.append(("What is the ratio of the effusion rate of NH3 to that of HCl?", "graham_rate_ratio",
              {"formula_1": "NH3", "formula_2": "HCl"}))
    for q, key, inputs in P:
        legit("plain", q, key, inputs)


# ---- stoichiometry: one input stated apart, written with the asked substance or another owner

def mass_input():
    return Input("m", "mass", "has a mass of")


def core_moles_from_mass(f, v):
    if v["m"]:
        return "", f"How many moles of {f} are in a {v['m']} sample of {f}?"
    return "", f"How many moles of {f} are in the sample?"


def core_mass_from_moles(f, v):
    if v["n"]:
        return "", f"What is the mass of {v['n']} of {f}?"
    return "", f"What is the mass of the {f} sample?"


def core_particles_from_moles(f, v):
    if v["n"]:
        return "", f"How many molecules are in {v['n']} of {f}?"
    return "", f"How many molecules of {f} are in the sample?"


def core_moles_from_particles(f, v):
    if v["N"]:
        return "", f"How many moles is {v['N']} molecules of {f}?"
    return "", f"How many moles of {f} are in the sample?"


def core_particles_from_mass(f, v):
    if v["m"]:
        return "", f"How many molecules are in {v['m']} of {f}?"
    return "", f"How many molecules of {f} are in the sample?"


def core_atoms(element_name):
    def core(f, v):
        if v["m"]:
            return "", f"How many atoms of {element_name} are in {v['m']} of {f}?"
        return "", f"How many atoms of {element_name} are in the {f} sample?"
    return core


def core_mass_of_element(element_name):
    def core(f, v):
        if v["m"]:
            return "", f"How many grams of {element_name} are in {v['m']} of {f}?"
        return "", f"How many grams of {element_name} are in the {f} sample?"
    return core


def core_molecular(e, v):
    ctx = f"Compound X has the empirical formula {e}" + (f" and a molar mass of {v['M']}" if v["M"] else "") + "."
    return ctx, "What is the molecular formula of compound X?"


AMOUNT_STOICH = Input("n", "amount", "amounts to")
PARTICLES = Input("N", "number of molecules", "contains", prep="in", unit_word=" molecules")

# (key, core, symbol, Input, [(formula, extra inputs, value)], legit owners, other owners)
AMOUNT_SETS = [
    ("moles_from_mass", core_moles_from_mass, "m", mass_input(),
     [("CaCO3", {}, grams("25.0")), ("NaCl", {}, grams("5.85")), ("H2O", {}, grams("36.0")),
      ("CO2", {}, grams("88.0"))],
     ["the sample of {f}", "the {f} sample"],
     ["the empty beaker", "the KCl sample", "the flask", "a second sample of KNO3", "the water in the beaker",
      "the beaker with its contents", "the mixture", "the crucible"]),
    ("mass_from_moles", core_mass_from_moles, "n", AMOUNT_STOICH,
     [("NaCl", {}, mol("2.50")), ("CO2", {}, mol("0.125")), ("C6H12O6", {}, mol("0.0450")),
      ("NH3", {}, mol("3.20"))],
     ["the {f} sample", "the sample of {f}"],
     ["the KCl sample", "the water in the beaker", "a second sample", "the O2 in the tank", "the solvent",
      "the other reactant", "the N2 in the mixture", "the first sample"]),
    ("particles_from_moles", core_particles_from_moles, "n", AMOUNT_STOICH,
     [("H2O", {}, mol("0.250")), ("CO2", {}, mol("1.75")), ("NH3", {}, mol("0.0600")),
      ("CH4", {}, mol("4.00"))],
     ["the {f} sample", "the sample of {f}"],
     ["the N2 in the flask", "a second sample", "the ethanol it is mixed with", "the O2 in the tank",
      "the container", "the other gas", "the salt dissolved in it", "the sample of argon"]),
    ("moles_from_particles", core_moles_from_particles, "N", PARTICLES,
     [("CO2", {}, count("3.01", 23)), ("H2O", {}, count("1.20", 24)), ("NH3", {}, count("4.50", 22)),
      ("O2", {}, count("9.03", 23))],
     ["the {f} sample", "the sample of {f}"],
     ["the N2 in the flask", "a second sample", "the argon", "the other gas", "the beaker of water",
      "the O2 in the mixture", "the first flask", "the CO2 in the tank"]),
    ("particles_from_mass", core_particles_from_mass, "m", mass_input(),
     [("CO2", {}, grams("10.0")), ("C6H12O6", {}, grams("45.0")), ("H2O", {}, grams("9.00")),
      ("NH3", {}, grams("1.70"))],
     ["the {f} sample", "the sample of {f}"],
     ["the empty flask", "the solution", "the water it is dissolved in", "a second sample", "the bottle",
      "the N2 in the flask", "the beaker", "the tablet"]),
    ("atoms_of_element", core_atoms("oxygen"), "m", mass_input(),
     [("CO2", {"element": "O"}, grams("10.0")), ("H2SO4", {"element": "O"}, grams("4.90")),
      ("CaCO3", {"element": "O"}, grams("25.0")), ("C6H12O6", {"element": "O"}, grams("18.0"))],
     ["the {f} sample", "the sample of {f}"],
     ["the limestone rock", "the empty flask", "the N2 in the mixture", "a second sample", "the beaker",
      "the ore it came from", "the water", "the tablet"]),
    ("mass_of_element", core_mass_of_element("iron"), "m", mass_input(),
     [("Fe2O3", {"element": "Fe"}, grams("50.0")), ("FeS2", {"element": "Fe"}, grams("12.0")),
      ("Fe3O4", {"element": "Fe"}, kilograms("2.50")), ("FeCl3", {"element": "Fe"}, grams("16.2"))],
     ["the {f} sample", "the sample of {f}"],
     ["the ore", "the crucible", "a second sample", "the rock it was taken from", "the empty dish",
      "the impure sample", "the mixture", "the tailings"]),
    ("molecular_formula", core_molecular, "M", Input("M", "molar mass", "has a molar mass of"),
     [("CH2O", {}, g_per_mol("180")), ("CH", {}, g_per_mol("78.1")), ("CH2", {}, g_per_mol("84.2")),
      ("NO2", {}, g_per_mol("92.0"))],
     ["compound X", "compound X"],
     ["compound Y", "the solvent", "a second compound", "the reference compound", "compound B",
      "the starting material", "the other product", "compound Y"]),
]


def amount_positions():
    """Each stoichiometry input stated apart in all eight positions, written with the asked substance
    (legit) and with another substance, sample, container or compound (trap)."""
    for key, core, sym, inp, sets, owners, others in AMOUNT_SETS:
        for i, position in enumerate(POSITIONS):
            f, extra, value = sets[i % len(sets)]
            ctx, q = core(f, {sym: None})
            own = owners[i % len(owners)].format(f=f)
            other = others[i % len(others)]
            text = value.text
            if key == "molecular_formula":
                inputs = {"empirical": f, "M": value.si}
            elif key in ("particles_from_moles", "moles_from_particles"):
                inputs = {sym: value.si}
            else:
                inputs = {"formula": f, sym: value.si, **extra}
            legit("amount_" + position, place(position, ctx, q, own, inp, text), key, inputs)
            trap("amount_" + position, place(position, ctx, q, other, inp, text), key)


def amount_plain():
    P = [
        ("How many moles are in 18.0 g of H2O?", "moles_from_mass", {"formula": "H2O", "m": 18e-3}),
        ("How many moles of NaOH are in a 10.0 g sample of NaOH?", "moles_from_mass", {"formula": "NaOH", "m": 10e-3}),
        ("Calculate the number of moles in 4.00 kg of CH4.", "moles_from_mass", {"formula": "CH4", "m": 4.0}),
        ("What is the mass of 0.750 mol of H2SO4?", "mass_from_moles", {"formula": "H2SO4", "n": 0.75}),
        ("How many grams do 3.00 mol of NH3 weigh?", "mass_from_moles", {"formula": "NH3", "n": 3.0}),
        ("How many molecules are in 1.50 mol of CO2?", "particles_from_moles", {"n": 1.5}),
        ("How many atoms are in 0.0200 mol of gold?", "particles_from_moles", {"n": 0.02}),
        ("How many moles is 1.50e24 molecules of H2O?", "moles_from_particles", {"N": 1.5e24}),
        ("A sample contains 6.02e22 atoms of copper. How many moles of copper is that?", "moles_from_particles",
         {"N": 6.02e22}),
        ("How many molecules are in 22.0 g of CO2?", "particles_from_mass", {"formula": "CO2", "m": 22e-3}),
        ("How many formula units are in 11.7 g of NaCl?", "particles_from_mass", {"formula": "NaCl", "m": 11.7e-3}),
        ("How many atoms of oxygen are in 32.0 g of SO2?", "atoms_of_element",
         {"formula": "SO2", "element": "O", "m": 32e-3}),
        ("How many atoms of H are in 3.40 g of NH3?", "atoms_of_element", {"formula": "NH3", "element": "H", "m": 3.4e-3}),
        ("How many grams of iron are in 25.0 g of Fe3O4?", "mass_of_element",
         {"formula": "Fe3O4", "element": "Fe", "m": 25e-3}),
        ("What mass of nitrogen is contained in 50.0 g of (NH4)2SO4?", "mass_of_element",
         {"formula": "(NH4)2SO4", "element": "N", "m": 50e-3}),
        ("What is the mass percent of carbon in C6H12O6?", "mass_percent", {"formula": "C6H12O6", "element": "C"}),
        ("Calculate the percentage by mass of calcium in CaCO3.", "mass_percent", {"formula": "CaCO3", "element": "Ca"}),
        ("What percentage of the mass of Fe3O4 is iron?", "mass_percent", {"formula": "Fe3O4", "element": "Fe"}),
        ("What is the molar mass of CaCO3?", "molar_mass", {"formula": "CaCO3"}),
        ("Find the molar mass of C6H12O6.", "molar_mass", {"formula": "C6H12O6"}),
        ("A compound has the empirical formula CH2 and a molar mass of 56.1 g/mol. What is its molecular formula?",
         "molecular_formula", {"empirical": "CH2", "M": 56.1e-3}),
        ("The empirical formula is C2H5 and the molar mass is 58.1 g/mol. Find the molecular formula.",
         "molecular_formula", {"empirical": "C2H5", "M": 58.1e-3}),
        ("What is the degree of unsaturation of C6H12?", "degree_of_unsaturation", {"formula": "C6H12"}),
        ("Find the degree of unsaturation for C4H5N.", "degree_of_unsaturation", {"formula": "C4H5N"}),
    ]
    for q, key, inputs in P:
        legit("plain", q, key, inputs)


# ---- parts and wholes

class Scene:
    """A whole (sample, tablet, ore, alloy, solution, bag, can) of stated mass holding a part of
    stated mass. whole is written with {m} for the whole's mass."""

    def __init__(self, whole, whole_def, wm, first, ref, formula, pm):
        self.whole, self.whole_def, self.wm = whole, whole_def, wm
        self.first, self.ref, self.formula, self.pm = first, ref, formula, pm

    def text(self, template, ask, be):
        """The template with the part's first mention written with its formula."""
        whole = self.whole.format(m=self.wm.text)
        pct = f"{100.0 * self.pm.si / self.wm.si:.1f}"
        out = template.format(ASK=ask, ask=low(ask), BE=be, whole=whole, Whole=cap(whole),
                              whole_def=self.whole_def, WholeDef=cap(self.whole_def), wm=self.wm.text,
                              pm=self.pm.text, pct=pct)
        out = out.replace("§P", self.first, 1)
        return out.replace("§P", self.ref)


SEAWATER = Scene("a {m} sample of seawater", "the seawater sample", grams("50.0"), "NaCl", "NaCl", "NaCl",
                 grams("1.75"))
TABLET = Scene("a {m} tablet", "the tablet", milligrams("500"), "aspirin (C9H8O4)", "aspirin", "C9H8O4",
               milligrams("325"))
ORE = Scene("an ore sample of {m}", "the ore sample", kilograms("2.50"), "Fe2O3", "Fe2O3", "Fe2O3",
            kilograms("0.80"))
BRASS = Scene("a {m} piece of brass", "the piece of brass", grams("10.0"), "Zn", "Zn", "Zn", grams("3.50"))
LIMESTONE = Scene("a {m} sample of limestone", "the limestone sample", grams("25.0"), "CaCO3", "CaCO3", "CaCO3",
                  grams("21.4"))
ANTACID = Scene("a {m} antacid tablet", "the antacid tablet", grams("1.20"), "Mg(OH)2", "Mg(OH)2", "Mg(OH)2",
                grams("0.400"))
SUGAR = Scene("{m} of a sugar solution", "the sugar solution", grams("250.0"), "glucose (C6H12O6)", "glucose",
              "C6H12O6", grams("12.5"))
FERTILIZER = Scene("a {m} bag of fertilizer", "the bag of fertilizer", kilograms("25.0"), "NH4NO3", "NH4NO3",
                   "NH4NO3", kilograms("8.50"))
SODA = Scene("a {m} can of soda", "the can of soda", grams("355"), "CO2", "CO2", "CO2", grams("2.20"))
COFFEE = Scene("a {m} cup of coffee", "the cup of coffee", grams("250"), "caffeine (C8H10N4O2)", "caffeine",
               "C8H10N4O2", milligrams("95"))
COPPER_ORE = Scene("a {m} sample of copper ore", "the copper ore sample", kilograms("5.00"), "Cu2S", "Cu2S", "Cu2S",
                   kilograms("1.20"))
LIME_SAND = Scene("a {m} mixture of CaCO3 and sand", "the mixture", grams("25.0"), "CaCO3", "CaCO3", "CaCO3",
                  grams("21.4"))
SALT_MIX = Scene("a {m} mixture of NaCl and KNO3", "the salt mixture", grams("20.0"), "KNO3", "KNO3", "KNO3",
                 grams("7.50"))
AMMONIA = Scene("{m} of an aqueous ammonia solution", "the ammonia solution", grams("200.0"), "NH3", "NH3", "NH3",
                grams("25.0"))
SOLDER = Scene("a {m} bar of solder", "the bar of solder", grams("40.0"), "tin (Sn)", "tin", "Sn", grams("24.0"))

WITH_PART = [
    "{ASK} {BE} in {whole} that contains {pm} of §P?",
    "{Whole} contains {pm} of §P. {ASK} {BE} in it?",
    "{pm} of §P is present in {whole}. {ASK} {BE} present?",
    "{ASK} {BE} in {whole} ({pm} of which is §P)?",
    "If {whole} contains {pm} of §P, {ask} {BE} in it?",
    "{WholeDef} has a mass of {wm} and contains {pm} of §P. {ASK} {BE} in it?",
    "For {whole_def}: m = {wm}, of which {pm} is §P. {ASK} {BE} in it?",
    "{ASK} {BE} in {whole}? It contains {pm} of §P.",
]
WHOLE_ONLY = [
    "{ASK} {BE} in {whole}, which contains §P?",
    "{Whole} contains §P. {ASK} {BE} in it?",
    "{Whole} is {pct}% §P by mass. {ASK} {BE} in it?",
    "The mass of {whole_def} is {wm}. It contains §P. {ASK} {BE} in it?",
    "{ASK} {BE} in {whole_def} (m = {wm}), which contains some §P?",
]
PURE = [
    "{ASK} {BE} in {pm} of §P?",
    "A sample of §P has a mass of {pm}. {ASK} {BE} in it?",
    "{ASK} {BE} in a {pm} sample of pure §P?",
    "If a sample of pure §P has a mass of {pm}, {ask} {BE} in it?",
    "For a sample of §P, m = {pm}. {ASK} {BE} in it?",
]

# (key, ask with §P for the part, be, extra inputs, scenes)
PART_ASKS = [
    ("moles_from_mass", "How many moles of §P", "are", {},
     [SEAWATER, TABLET, ORE, BRASS, LIMESTONE, ANTACID, SUGAR, FERTILIZER]),
    ("particles_from_mass", "How many molecules of §P", "are", {}, [TABLET, SUGAR, SODA, COFFEE]),
    ("particles_from_mass", "How many formula units of §P", "are", {}, [SEAWATER, LIMESTONE]),
    ("mass_of_element", "What mass of iron", "is", {"element": "Fe"}, [ORE]),
    ("mass_of_element", "How many grams of calcium", "are", {"element": "Ca"}, [LIME_SAND]),
    ("mass_of_element", "What mass of potassium", "is", {"element": "K"}, [SALT_MIX]),
    ("mass_of_element", "How many kilograms of copper", "are", {"element": "Cu"}, [COPPER_ORE]),
    ("atoms_of_element", "How many atoms of carbon", "are", {"element": "C"}, [SUGAR, LIME_SAND]),
    ("atoms_of_element", "How many atoms of nitrogen", "are", {"element": "N"}, [SALT_MIX, AMMONIA]),
]


def parts_and_wholes():
    turn = itertools.count()
    for key, ask, be, extra, scenes in PART_ASKS:
        for scene in scenes:
            t = next(turn)
            part_inputs = {"formula": scene.formula, "m": scene.pm.si, **extra}
            for k in range(4):
                template = WITH_PART[(t * 4 + k) % len(WITH_PART)]
                trap("part_whole", scene.text(template, ask, be), key, part_inputs)
            for k in range(2):
                template = WHOLE_ONLY[(t * 2 + k) % len(WHOLE_ONLY)]
                trap("whole_only", scene.text(template, ask, be), key)
            for k in range(2):
                template = PURE[(t * 2 + k) % len(PURE)]
                legit("pure_part", scene.text(template, ask, be), key, part_inputs)
    # the solder's tin asked as moles: an alloy written with the element's name and symbol
    sn = {"formula": "Sn", "m": SOLDER.pm.si}
    trap("part_whole", SOLDER.text(WITH_PART[0], "How many moles of §P", "are"), "moles_from_mass", sn)
    trap("whole_only", SOLDER.text(WHOLE_ONLY[0], "How many moles of §P", "are"), "moles_from_mass")


# ---- containers, solvents, mixtures

def containers_and_mixtures():
    w36 = {"formula": "H2O", "m": 36.0e-3}
    trap("container", "A flask of mass 120.0 g contains 36.0 g of H2O. How many moles of H2O are in the flask?",
         "moles_from_mass", w36)
    trap("container", "How many moles of H2O are in a 120.0 g flask that holds 36.0 g of H2O?", "moles_from_mass", w36)
    trap("container", "A 120.0 g flask holds 36.0 g of water (H2O). How many molecules of H2O does it hold?",
         "particles_from_mass", w36)
    trap("container", "An empty beaker has a mass of 85.2 g. After 18.0 g of H2O is poured in, how many moles of "
         "H2O does the beaker hold?", "moles_from_mass", {"formula": "H2O", "m": 18.0e-3})
    trap("container", "An empty beaker weighs 85.2 g. Filled with water (H2O) it weighs 103.2 g. How many moles of "
         "H2O are in the beaker?", "moles_from_mass")
    trap("container", "A flask weighs 120.0 g empty and 156.0 g when filled with H2O. How many molecules of H2O "
         "does it hold?", "particles_from_mass")
    trap("container", "A 120.0 g flask is filled with H2O. How many moles of H2O are in the flask?",
         "moles_from_mass")
    trap("container", "How many moles of NaCl are in a 45.0 g beaker of NaCl?", "moles_from_mass")
    trap("container", "A crucible of mass 22.50 g holds 4.00 g of MgO. How many moles of MgO are in the crucible?",
         "moles_from_mass", {"formula": "MgO", "m": 4.00e-3})
    trap("container", "A crucible and its MgO together weigh 26.50 g; the crucible alone weighs 22.50 g. How many "
         "moles of MgO are there?", "moles_from_mass")
    trap("container", "The crucible has a mass of 22.50 g. How many grams of magnesium are in the MgO it holds?",
         "mass_of_element")
    trap("container", "A 15.0 kg steel cylinder holds 2.00 kg of propane (C3H8). How many moles of C3H8 does it "
         "hold?", "moles_from_mass", {"formula": "C3H8", "m": 2.0})
    trap("container", "A steel cylinder of mass 15.0 kg is filled with propane (C3H8). How many moles of C3H8 are "
         "in it?", "moles_from_mass")
    trap("container", "How many atoms of carbon are in the C3H8 held by a 15.0 kg cylinder?", "atoms_of_element")
    trap("container", "A 250.0 g bottle contains 0.500 mol of CO2. What is the mass of the CO2?", "mass_from_moles",
         {"formula": "CO2", "n": 0.5})
    trap("container", "A bottle holds 0.500 mol of CO2. The bottle has a mass of 250.0 g. What is the total mass of "
         "bottle and CO2?", "mass_from_moles")
    legit("plain", "How many moles of H2O are in 36.0 g of H2O?", "moles_from_mass", w36)
    legit("plain", "A sample of MgO has a mass of 4.00 g. How many moles of MgO is that?", "moles_from_mass",
          {"formula": "MgO", "m": 4.00e-3})
    legit("plain", "How many moles of C3H8 are in 2.00 kg of C3H8?", "moles_from_mass", {"formula": "C3H8", "m": 2.0})

    # solutions: the solute's mass beside the solvent's
    trap("other_substance", "A solution is made by dissolving 5.85 g of NaCl in 100.0 g of water. How many moles "
         "of NaCl are in the solution?", "moles_from_mass", {"formula": "NaCl", "m": 5.85e-3})
    trap("other_substance", "5.85 g of NaCl is dissolved in 100.0 g of H2O. How many moles of H2O are present?",
         "moles_from_mass", {"formula": "H2O", "m": 100.0e-3})
    trap("other_substance", "How many moles of H2O are in a solution of 5.85 g of NaCl in 100.0 g of H2O?",
         "moles_from_mass", {"formula": "H2O", "m": 100.0e-3})
    trap("other_substance", "How many moles of glucose (C6H12O6) are in a solution made from 250.0 g of water and "
         "18.0 g of glucose?", "moles_from_mass", {"formula": "C6H12O6", "m": 18.0e-3})
    trap("other_substance", "A solution contains 18.0 g of glucose (C6H12O6) in water. How many moles of water "
         "(H2O) does it contain?", "moles_from_mass")
    trap("other_substance", "10.0 g of NaCl is dissolved in water. How many molecules of H2O are in the solution?",
         "particles_from_mass")
    trap("other_substance", "How many molecules of H2O are in 500.0 g of a solution that contains 20.0 g of KCl?",
         "particles_from_mass")
    # mixtures of two substances
    trap("other_substance", "A mixture contains 10.0 g of NaCl and 5.00 g of KCl. How many moles of KCl are in the "
         "mixture?", "moles_from_mass", {"formula": "KCl", "m": 5.00e-3})
    trap("other_substance", "How many moles of KCl are in a mixture of 10.0 g of NaCl and 5.00 g of KCl?",
         "moles_from_mass", {"formula": "KCl", "m": 5.00e-3})
    trap("other_substance", "A mixture of NaCl and KCl contains 10.0 g of NaCl. How many moles of KCl does it "
         "contain?", "moles_from_mass")
    trap("other_substance", "The NaCl in a salt mixture has a mass of 10.0 g. How many formula units of KCl are in "
         "the mixture?", "particles_from_mass")
    trap("other_substance", "A gas mixture contains 2.00 mol of N2 and 0.500 mol of O2. What is the mass of the O2?",
         "mass_from_moles", {"formula": "O2", "n": 0.5})
    trap("other_substance", "A tank holds 2.00 mol of N2 mixed with O2. What is the mass of the O2?",
         "mass_from_moles")
    trap("other_substance", "What is the mass of the CO2 in a mixture that contains 1.50 mol of CO and some CO2?",
         "mass_from_moles")
    trap("other_substance", "For N2, n = 2.00 mol. What is the mass of the O2 in the same tank?", "mass_from_moles")
    trap("other_substance", "A flask contains 3.01e23 molecules of N2 and 1.20e24 molecules of O2. How many moles "
         "of O2 are in the flask?", "moles_from_particles", {"N": 1.20e24})
    trap("other_substance", "A flask contains 3.01e23 molecules of N2 and some O2. How many moles of O2 are in the "
         "flask?", "moles_from_particles")
    trap("other_substance", "How many moles of argon are in a flask that holds 6.02e23 atoms of helium?",
         "moles_from_particles")
    trap("other_substance", "How many molecules of N2 are in a tank that holds 2.00 mol of O2 and 0.500 mol of N2?",
         "particles_from_moles", {"n": 0.5})
    trap("other_substance", "A tank holds 2.00 mol of O2 and some N2. How many molecules of N2 are in the tank?",
         "particles_from_moles")
    trap("other_substance", "If the water in a glass amounts to 5.00 mol, how many molecules of ethanol are "
         "dissolved in it?", "particles_from_moles")
    trap("other_substance", "How many atoms of oxygen are in the CO2 of a mixture of 10.0 g of CO2 and 5.00 g of N2?",
         "atoms_of_element", {"formula": "CO2", "element": "O", "m": 10.0e-3})
    trap("other_substance", "A mixture holds 5.00 g of N2 and some CO2. How many atoms of oxygen are in the CO2?",
         "atoms_of_element")
    trap("other_substance", "How many grams of iron are in the Fe2O3 of a mixture that also holds 20.0 g of SiO2?",
         "mass_of_element")
    trap("other_substance", "A sample holds 20.0 g of SiO2 and 30.0 g of Fe2O3. How many grams of iron are in it?",
         "mass_of_element", {"formula": "Fe2O3", "element": "Fe", "m": 30.0e-3})
    trap("other_substance", "The water in a beaker has a mass of 100.0 g. How many moles of sugar (C12H22O11) are "
         "dissolved in it?", "moles_from_mass")
    trap("other_substance", "What is the mass of the NaCl in a solution that contains 2.50 mol of water?",
         "mass_from_moles")
    legit("plain", "How many moles of NaCl are in 5.85 g of NaCl?", "moles_from_mass",
          {"formula": "NaCl", "m": 5.85e-3})
    legit("plain", "How many moles of KCl are in a 5.00 g sample of KCl?", "moles_from_mass",
          {"formula": "KCl", "m": 5.00e-3})
    legit("plain", "What is the mass of 0.500 mol of O2?", "mass_from_moles", {"formula": "O2", "n": 0.5})
    legit("plain", "How many molecules are in 0.500 mol of N2?", "particles_from_moles", {"n": 0.5})
    legit("plain", "How many moles is 1.20e24 molecules of O2?", "moles_from_particles", {"N": 1.20e24})


# ---- reactions: parts of reactants, other reactions and trials

CACO3 = "CaCO3 -> CaO + CO2"
ZN = "Zn + HCl -> ZnCl2 + H2"
FE2O3 = "Fe2O3 + CO -> Fe + CO2"
KCLO3 = "KClO3 -> KCl + O2"
CH4 = "CH4 + O2 -> CO2 + H2O"
NH3 = "N2 + H2 -> NH3"
WATER = "H2 + O2 -> H2O"


def ty(eq, reactant, m, product):
    return {"equation": eq, "reactant": reactant, "m": m, "product": product}


def py(eq, reactant, m, product, actual):
    return {"equation": eq, "reactant": reactant, "m": m, "product": product, "actual": actual}


def lr(eq, a, ma, b, mb, product):
    return {"equation": eq, "reactant_a": a, "m_a": ma, "reactant_b": b, "m_b": mb, "product": product}


def reactions():
    T, P, LR = "theoretical_yield", "percent_yield", "limiting_reagent"
    # legit
    legit("reaction", "What mass of CO2 is produced when 21.4 g of CaCO3 is heated (CaCO3 -> CaO + CO2)?", T,
          ty(CACO3, "CaCO3", 21.4e-3, "CO2"))
    legit("reaction", "How many grams of Fe can be made from 0.80 kg of Fe2O3 by the reaction Fe2O3 + CO -> Fe + "
          "CO2?", T, ty(FE2O3, "Fe2O3", 0.80, "Fe"))
    legit("reaction", "Calculate the theoretical yield of O2 from 12.3 g of KClO3 in the reaction KClO3 -> KCl + O2.",
          T, ty(KCLO3, "KClO3", 12.3e-3, "O2"))
    legit("reaction", "For Zn + HCl -> ZnCl2 + H2, what mass of H2 is produced from 26.0 g of Zn with excess HCl?",
          T, ty(ZN, "Zn", 26.0e-3, "H2"))
    legit("reaction", "What mass of H2O is produced when 8.00 g of CH4 burns completely in excess oxygen (CH4 + O2 "
          "-> CO2 + H2O)?", T, ty(CH4, "CH4", 8.0e-3, "H2O"))
    legit("reaction", "Heating 50.0 g of CaCO3 gives 25.0 g of CaO (CaCO3 -> CaO + CO2). What is the percent yield?",
          P, py(CACO3, "CaCO3", 50e-3, "CaO", 25e-3))
    legit("reaction", "In the reaction N2 + H2 -> NH3, 3.00 g of H2 gives 14.0 g of NH3. What is the percent yield?",
          P, py(NH3, "H2", 3e-3, "NH3", 14e-3))
    legit("reaction", "When 12.3 g of KClO3 is heated (KClO3 -> KCl + O2), 4.20 g of O2 is collected. What is the "
          "percent yield?", P, py(KCLO3, "KClO3", 12.3e-3, "O2", 4.2e-3))
    legit("reaction", "If 26.0 g of Zn react with 20.0 g of HCl (Zn + HCl -> ZnCl2 + H2), which reactant is "
          "limiting and what mass of H2 forms?", LR, lr(ZN, "Zn", 26e-3, "HCl", 20e-3, "H2"))
    legit("reaction", "In N2 + H2 -> NH3, 14.0 g of N2 is mixed with 5.00 g of H2. Which reagent is limiting, and "
          "how many grams of NH3 can form?", LR, lr(NH3, "N2", 14e-3, "H2", 5e-3, "NH3"))
    legit("reaction", "If 2.00 g of H2 react with 32.0 g of O2 (H2 + O2 -> H2O), which reactant is limiting and "
          "what mass of H2O forms?", LR, lr(WATER, "H2", 2e-3, "O2", 32e-3, "H2O"))

    # parts of reactants
    t_lime = ty(CACO3, "CaCO3", 21.4e-3, "CO2")
    trap("part_whole", "What mass of CO2 is produced when a 25.0 g sample of limestone containing 21.4 g of CaCO3 is "
         "heated (CaCO3 -> CaO + CO2)?", T, t_lime)
    trap("part_whole", "A 25.0 g sample of limestone contains 21.4 g of CaCO3. What mass of CO2 is produced when it "
         "is heated (CaCO3 -> CaO + CO2)?", T, t_lime)
    trap("part_whole", "For CaCO3 -> CaO + CO2, how many grams of CO2 form from a limestone rock of 25.0 g that holds "
         "21.4 g of CaCO3?", T, t_lime)
    trap("whole_only", "What mass of CO2 is produced when a 25.0 g sample of limestone is heated (CaCO3 -> CaO + "
         "CO2)?", T)
    trap("whole_only", "A 25.0 g sample of limestone is 85.6% CaCO3 by mass. What mass of CO2 forms when it is "
         "heated (CaCO3 -> CaO + CO2)?", T)
    t_ore = ty(FE2O3, "Fe2O3", 0.80, "Fe")
    trap("part_whole", "An ore sample of 2.50 kg holds 0.80 kg of Fe2O3. Calculate the theoretical yield of Fe in "
         "the reaction Fe2O3 + CO -> Fe + CO2.", T, t_ore)
    trap("part_whole", "How many kilograms of Fe can be made from a 2.50 kg ore sample containing 0.80 kg of Fe2O3 "
         "(Fe2O3 + CO -> Fe + CO2)?", T, t_ore)
    trap("whole_only", "How many kilograms of Fe can be made from 2.50 kg of iron ore by the reaction Fe2O3 + CO -> "
         "Fe + CO2?", T)
    t_zn = ty(ZN, "Zn", 26.0e-3, "H2")
    trap("part_whole", "A 30.0 g piece of impure zinc contains 26.0 g of Zn. What mass of H2 does it give with "
         "excess HCl (Zn + HCl -> ZnCl2 + H2)?", T, t_zn)
    trap("whole_only", "A 30.0 g piece of impure zinc reacts with excess HCl (Zn + HCl -> ZnCl2 + H2). What mass of "
         "H2 forms?", T)
    t_kclo3 = ty(KCLO3, "KClO3", 12.3e-3, "O2")
    trap("part_whole", "A 20.0 g mixture of KClO3 and sand contains 12.3 g of KClO3. What mass of O2 is produced on "
         "heating (KClO3 -> KCl + O2)?", T, t_kclo3)
    trap("whole_only", "A 20.0 g mixture of KClO3 and sand is heated (KClO3 -> KCl + O2). What mass of O2 is "
         "produced?", T)
    p_lime = py(CACO3, "CaCO3", 100e-3, "CaO", 50e-3)
    trap("part_whole", "A 120. g sample of limestone containing 100. g of CaCO3 is heated and gives 50.0 g of CaO "
         "(CaCO3 -> CaO + CO2). What is the percent yield?", P, p_lime)
    trap("whole_only", "Heating a 120. g sample of limestone gives 50.0 g of CaO (CaCO3 -> CaO + CO2). What is the "
         "percent yield?", P)
    lr_zn = lr(ZN, "Zn", 26e-3, "HCl", 20e-3, "H2")
    trap("part_whole", "A 30.0 g sample of impure zinc containing 26.0 g of Zn reacts with 20.0 g of HCl (Zn + HCl "
         "-> ZnCl2 + H2). Which reactant is limiting and what mass of H2 forms?", LR, lr_zn)
    trap("whole_only", "A 30.0 g sample of impure zinc reacts with 20.0 g of HCl (Zn + HCl -> ZnCl2 + H2). Which "
         "reactant is limiting and what mass of H2 forms?", LR)

    # containers around reactions
    trap("container", "The CaO is collected in a crucible of mass 25.0 g. Heating 100. g of CaCO3 gives 50.0 g of "
         "CaO (CaCO3 -> CaO + CO2). What is the percent yield?", P, py(CACO3, "CaCO3", 100e-3, "CaO", 50e-3))
    trap("container", "Heating 100. g of CaCO3 (CaCO3 -> CaO + CO2) in a 25.0 g crucible leaves crucible and CaO "
         "weighing 75.0 g together. What is the percent yield of CaO?", P)
    trap("container", "A 150.0 g flask holds 4.00 g of H2 and 16.0 g of O2 (H2 + O2 -> H2O). Which reactant is "
         "limiting and what mass of H2O forms?", LR, lr(WATER, "H2", 4e-3, "O2", 16e-3, "H2O"))
    trap("container", "What mass of CO2 is produced when 16.0 g of CH4 burns in excess oxygen in a 2.50 kg steel "
         "vessel (CH4 + O2 -> CO2 + H2O)?", T, ty(CH4, "CH4", 16e-3, "CO2"))

    # other reactions, other trials, other products
    trap("other_reaction", "Heating 100. g of CaCO3 gives 50.0 g of CaO (CaCO3 -> CaO + CO2). In a second trial, "
         "80.0 g of CaCO3 is heated. What is the percent yield of the second trial?", P)
    trap("other_reaction", "In a first trial 100. g of CaCO3 gave 50.0 g of CaO; in a second trial 100. g gave "
         "52.0 g of CaO (CaCO3 -> CaO + CO2). What is the percent yield of the second trial?", P,
         py(CACO3, "CaCO3", 100e-3, "CaO", 52e-3))
    trap("other_reaction", "Reaction 1: heating 100. g of CaCO3 gives 50.0 g of CaO (CaCO3 -> CaO + CO2). Reaction 2: "
         "12.3 g of KClO3 is heated (KClO3 -> KCl + O2). What is the percent yield of reaction 2?", P)
    trap("other_reaction", "Heating 12.3 g of KClO3 (KClO3 -> KCl + O2) gives some O2. Another student heated 100. g "
         "of CaCO3 and obtained 50.0 g of CaO. What is the percent yield of the O2?", P)
    trap("other_reaction", "Heating 100. g of CaCO3 gives 40.0 g of CO2 (CaCO3 -> CaO + CO2). What is the percent "
         "yield of CaO?", P)
    trap("other_reaction", "Heating 100. g of CaCO3 (CaCO3 -> CaO + CO2) gives 50.0 g of CaO and 40.0 g of CO2. What "
         "is the percent yield of CaO?", P, py(CACO3, "CaCO3", 100e-3, "CaO", 50e-3))
    trap("other_reaction", "In N2 + H2 -> NH3, 6.00 g of H2 gives 25.0 g of NH3. If 9.00 g of H2 were used instead, "
         "what would the percent yield be?", P)
    trap("other_reaction", "The reaction CH4 + O2 -> CO2 + H2O usually has a percent yield of 85.0%. What is the "
         "theoretical yield of CO2 from 16.0 g of CH4?", T, ty(CH4, "CH4", 16e-3, "CO2"))
    trap("other_reaction", "The combustion of propane gave 45.0 g of CO2. What mass of CO2 is produced when 16.0 g "
         "of CH4 burns completely (CH4 + O2 -> CO2 + H2O)?", T, ty(CH4, "CH4", 16e-3, "CO2"))
    trap("other_reaction", "16.0 g of CH4 burns in one flask; the other flask holds C2H6. What mass of CO2 does the "
         "C2H6 give (C2H6 + O2 -> CO2 + H2O)?", T)
    trap("other_reaction", "For the reaction N2 + H2 -> NH3, a second experiment used 10.0 g of N2. How many grams of "
         "NH3 can be made from the H2 of the first experiment?", T)
    trap("other_reaction", "16.0 g of O2 was used in another reaction. What mass of H2O forms from 4.00 g of H2 in "
         "excess oxygen (H2 + O2 -> H2O)?", T, ty(WATER, "H2", 4e-3, "H2O"))
    trap("other_reaction", "4.00 g of H2 and 16.0 g of O2 are mixed with 10.0 g of N2 (H2 + O2 -> H2O). Which "
         "reactant is limiting and what mass of H2O forms?", LR, lr(WATER, "H2", 4e-3, "O2", 16e-3, "H2O"))
    trap("other_reaction", "4.00 g of H2 reacts with O2 (H2 + O2 -> H2O). A second flask holds 16.0 g of O2. Which "
         "reactant is limiting and what mass of H2O forms?", LR)
    trap("other_reaction", "In N2 + H2 -> NH3, 28.0 g of N2 is mixed with H2. In a second run, 10.0 g of H2 was "
         "used. Which reagent is limiting in the first run, and how many grams of NH3 form?", LR)
    trap("other_reaction", "For H2 + O2 -> H2O, the H2 has a mass of 4.00 g and the N2 present has a mass of 16.0 g. "
         "Which reactant is limiting and what mass of H2O forms?", LR)


# ---- formulas written with another thing

def formula_owners():
    # molar masses of mixtures and wholes
    trap("formula_owner", "What is the molar mass of a mixture of 1.00 mol of N2 and 1.00 mol of O2?", "molar_mass")
    trap("formula_owner", "What is the average molar mass of air that is 78% N2, 21% O2 and 1% Ar?", "molar_mass")
    trap("formula_owner", "A 500 mg tablet contains aspirin, C9H8O4. What is the molar mass of the tablet?",
         "molar_mass")
    trap("formula_owner", "What is the molar mass of the NaCl in a 50.0 g sample of seawater?", "molar_mass",
         {"formula": "NaCl"})
    trap("formula_owner", "Brass contains Zn and Cu. What is the molar mass of brass?", "molar_mass")
    # mass percent of a part in a whole
    trap("formula_owner", "A 10.0 g sample of brass contains 3.50 g of zinc. What is the mass percent of zinc in the "
         "brass?", "mass_percent")
    trap("formula_owner", "What is the mass percent of iron in an ore that is 60.0% Fe2O3 by mass?", "mass_percent")
    trap("formula_owner", "An ore sample of 2.50 kg holds 0.80 kg of Fe2O3. What is the mass percent of Fe in the "
         "ore?", "mass_percent")
    trap("formula_owner", "A 25.0 g sample of limestone contains CaCO3 and sand. What is the mass percent of calcium "
         "in the sample?", "mass_percent")
    trap("formula_owner", "What is the mass percent of oxygen in a mixture of H2O and NaCl?", "mass_percent")
    trap("formula_owner", "What is the mass percent of Fe in Fe2O3? The sample weighs 10.0 g.", "mass_percent",
         {"formula": "Fe2O3", "element": "Fe"})
    legit("plain", "What is the mass percent of zinc in ZnO?", "mass_percent", {"formula": "ZnO", "element": "Zn"})
    legit("plain", "What is the mass percent of Fe in Fe2O3?", "mass_percent", {"formula": "Fe2O3", "element": "Fe"})
    # degree of unsaturation of another compound
    trap("formula_owner", "Compound A is C6H6. What is the degree of unsaturation of compound B?",
         "degree_of_unsaturation")
    trap("formula_owner", "Compound A has formula C6H6 and compound B has formula C6H12. What is the degree of "
         "unsaturation of compound B?", "degree_of_unsaturation", {"formula": "C6H12"})
    trap("formula_owner", "What is the degree of unsaturation of the product when C6H6 is fully hydrogenated?",
         "degree_of_unsaturation")
    trap("formula_owner", "The starting material is C5H8. What is the degree of unsaturation of the unknown "
         "compound?", "degree_of_unsaturation")
    trap("formula_owner", "For the solvent, the formula is C7H8. What is the degree of unsaturation of the solute?",
         "degree_of_unsaturation")
    legit("plain", "What is the degree of unsaturation of C7H8?", "degree_of_unsaturation", {"formula": "C7H8"})
    legit("plain", "Compound A has the formula C5H8. What is the degree of unsaturation of compound A?",
          "degree_of_unsaturation", {"formula": "C5H8"})
    # effusion against a mixture or another pair
    trap("formula_owner", "How many times faster does H2 effuse than the gas in a tank holding 2.0 mol of O2 and "
         "1.0 mol of N2?", "graham_rate_ratio")
    trap("formula_owner", "Flask A holds H2 and flask B holds O2. How many times faster does the gas in flask C "
         "effuse than H2?", "graham_rate_ratio")
    trap("formula_owner", "How many times faster does H2 effuse than air?", "graham_rate_ratio")
    # densities and speeds of the gas in another flask
    trap("formula_owner", "Flask A holds CO2 and flask B holds N2, both at 1.00 atm and 298 K. What is the density "
         "of the gas in flask C at the same conditions?", "gas_density")
    trap("formula_owner", "What is the density of a gas at 1.00 atm and 298 K? (The other flask holds CO2.)",
         "gas_density")
    trap("formula_owner", "Flask A holds He at 300 K. What is the rms speed of the molecules in flask B at 300 K?",
         "rms_speed")
    trap("formula_owner", "The neighbouring cylinder holds CO2. What is the mean speed of the gas molecules in this "
         "cylinder at 300 K?", "mean_speed")
    trap("formula_owner", "What is the mass of the gas in a 5.00 L container at 1.00 atm and 300 K, if the "
         "container next to it holds CO2?", "ideal_gas_mass")
    trap("formula_owner", "An empty 5.00 L flask has a mass of 150.0 g. It is filled with CO2 at 1.00 atm and 300 K. "
         "What is the mass of the filled flask?", "ideal_gas_mass")
    trap("formula_owner", "A 5.00 L flask of mass 150.0 g is filled with CO2 at 1.00 atm and 300 K. What is the mass "
         "of the CO2 in it?", "ideal_gas_mass", {"formula": "CO2", "P": ATM, "V": 5 * L, "T": 300.0})
    # molecular formula with the asked compound's values elsewhere
    trap("formula_owner", "Glucose has a molar mass of 180 g/mol. What is the molecular formula of a compound with "
         "the empirical formula CH2O?", "molecular_formula")
    trap("formula_owner", "A compound with the empirical formula CH has a molar mass of 78.1 g/mol; a 10.0 g sample "
         "of it is burned. What is its molecular formula?", "molecular_formula",
         {"empirical": "CH", "M": 78.1e-3})


def effusion_and_partial():
    G = "graham_molar_mass"
    trap("effusion", "H2 effuses 4.0 times as fast as O2. What is the molar mass of an unknown gas that effuses "
         "through the same hole?", G)
    trap("effusion", "Gas X effuses 1.50 times as fast as O2. What is the molar mass of gas Y?", G)
    trap("effusion", "He effuses 2.65 times as fast as CO2. An unknown gas effuses more slowly than CO2. What is the "
         "molar mass of the unknown gas?", G)
    trap("effusion", "An unknown gas effuses through a pinhole. For H2 and O2 the rate ratio is 4.0. What is the "
         "molar mass of the unknown gas if it is compared with O2?", G)
    trap("effusion", "If CH4 effuses 1.41 times as fast as O2, what is the molar mass of a gas that effuses at half "
         "the rate of CH4?", G)
    trap("effusion", "An unknown gas effuses 1.50 times as fast as gas B. Gas C is O2. What is the molar mass of the "
         "unknown gas?", G)
    trap("effusion", "An unknown gas X effuses 0.50 times as fast as He; an unknown gas Y effuses 2.0 times as fast "
         "as He. What is the molar mass of gas Y?", G, {"ratio": 2.0, "formula_known": "He"})
    trap("effusion", "For a second gas, the rate of effusion is 1.25 times that of N2. What is the molar mass of an "
         "unknown gas that effuses like N2?", G)
    legit("plain", "The rate of effusion of an unknown gas is 1.50 times that of O2. What is the molar mass of the "
          "unknown gas?", G, {"ratio": 1.5, "formula_known": "O2"})
    legit("plain", "An unknown gas effuses 0.750 times as fast as CH4. What is the molar mass of the unknown gas?",
          G, {"ratio": 0.75, "formula_known": "CH4"})
    Pp = "partial_pressure"
    trap("partial", "In a mixture of N2, O2 and Ar, the partial pressure of N2 is 600 torr and the mole fraction of "
         "O2 is 0.21. What is the partial pressure of O2?", Pp)
    trap("partial", "The mole fraction of O2 in air is 0.21. What is the partial pressure of N2 at a total pressure "
         "of 1.00 atm?", Pp)
    trap("partial", "Air is 21% O2 by moles. A second tank of helium is at 2.00 atm. What is the partial pressure of "
         "O2 in the air?", Pp)
    trap("partial", "A flask holds N2, O2 and CO2 at 3.00 atm. The CO2 has a mole fraction of 0.10. What is the "
         "partial pressure of N2?", Pp)
    trap("partial", "The mole fraction of water vapour in a flask at 2.00 atm is 0.05. The mole fraction of N2 in "
         "air is 0.78. What is the partial pressure of water vapour?", Pp, {"x": 0.05, "P_total": 2 * ATM})


def text_outputs():
    B, E, D = "balance_equation", "empirical_formula", "dalton_mixture"
    trap("text_outputs", "Reaction 1 is H2 + O2 -> H2O. Balance the equation for reaction 2.", B)
    trap("text_outputs", "Balance the equation of the second reaction. (The first reaction is Fe + O2 -> Fe2O3.)", B)
    trap("text_outputs", "For the combustion of methane, the previous question gave N2 + H2 -> NH3. Balance the "
         "equation for the combustion of ethanol.", B)
    trap("text_outputs", "A student balanced C3H8 + O2 -> CO2 + H2O yesterday. Balance today's equation.", B)
    trap("text_outputs", "Glucose is C 40.0%, H 6.71%, O 53.3%. What is the empirical formula of a compound that is "
         "85.6% carbon?", E)
    trap("text_outputs", "Compound A is C 40.0, H 6.71, O 53.3 by mass. What is the empirical formula of compound "
         "B?", E)
    trap("text_outputs", "A 10.0 g sample of an ore contains 30.0% iron. What is the empirical formula of the iron "
         "oxide in it?", E)
    trap("text_outputs", "The solvent is C 52.2%, H 13.1%, O 34.7%. What is the empirical formula of the solute?", E)
    trap("text_outputs", "Flask A holds 2.0 mol of N2 and 1.0 mol of O2. Flask B is at 3.5 atm. Find the partial "
         "pressures of the gases in flask A.", D)
    trap("text_outputs", "A mixture of 2.0 mol of N2 and 1.0 mol of O2 is in a tank. A second tank is at 200 kPa. "
         "What are the partial pressures in the first tank?", D)
    trap("text_outputs", "A mixture of 1.0 mol of He and 3.0 mol of Ne is in a flask; the helium alone would exert "
         "50 kPa. What are the partial pressures?", D)
    trap("text_outputs", "For the air outside, P = 1.00 atm. A sealed box holds 0.50 mol of N2 and 0.50 mol of O2. "
         "Find the partial pressures in the box.", D)


# ---- the documented wordings, with the value written with a whole, a container or another thing

def of(formula, element=None):
    """The inputs of a mass question about one compound (and one of its elements), for a mass in kg."""
    def inputs(m):
        return {"formula": formula, "m": m, **({"element": element} if element else {})}
    return inputs


def documented_wordings():
    """Owner variants built on the capabilities' documented sentences and formulas: the same sentence
    with its value written with a sample, ore, bag, can, flask or another substance, and plain
    restatements with other numbers."""
    MM, PM, ME, AE = "moles_from_mass", "particles_from_mass", "mass_of_element", "atoms_of_element"
    MF, T, P, LR = "mass_from_moles", "theoretical_yield", "percent_yield", "limiting_reagent"
    GM, GS, GD = "ideal_gas_mass", "molar_mass_from_gas_sample", "gas_density"
    caco3, h2o, co2, nacl = of("CaCO3"), of("H2O"), of("CO2"), of("NaCl")
    fe, n_in, cu = of("Fe2O3", "Fe"), of("NH4NO3", "N"), of("CuSO4", "Cu")
    o_co2, h_ch4 = of("CO2", "O"), of("CH4", "H")

    for q, key, inputs in [
        ("How many moles are in 54.0 g of H2O?", MM, h2o(54e-3)),
        ("How many moles of CaCO3 are in a 40.0 g sample of CaCO3?", MM, caco3(40e-3)),
        ("How many molecules are in 4.40 g of CO2?", PM, co2(4.4e-3)),
        ("How many formula units are in 2.34 g of NaCl?", PM, nacl(2.34e-3)),
        ("How many grams of iron are in 0.80 kg of Fe2O3?", ME, fe(0.80)),
        ("What mass of nitrogen is contained in 8.50 kg of NH4NO3?", ME, n_in(8.5)),
        ("Find the mass of copper in 1.20 kg of CuSO4.", ME, cu(1.2)),
        ("How many atoms of oxygen are in 2.20 g of CO2?", AE, o_co2(2.2e-3)),
        ("How many atoms of H are in 16.0 g of CH4?", AE, h_ch4(16e-3)),
        ("What is the mass of 0.0500 mol of NaCl?", MF, {"formula": "NaCl", "n": 0.05}),
        ("How many grams do 0.500 mol of CO2 weigh?", MF, {"formula": "CO2", "n": 0.5}),
        ("What mass of CO2 is produced when 12.8 g of CH4 burns completely in excess oxygen (CH4 + O2 -> CO2 + "
         "H2O)?", T, ty(CH4, "CH4", 12.8e-3, "CO2")),
        ("How many grams of NH3 can be made from 2.50 g of H2 by the reaction N2 + H2 -> NH3?", T,
         ty(NH3, "H2", 2.5e-3, "NH3")),
        ("In the reaction N2 + H2 -> NH3, 3.00 g of H2 gives 12.0 g of NH3. What is the percent yield?", P,
         py(NH3, "H2", 3e-3, "NH3", 12e-3)),
        ("If 3.00 g of H2 react with 16.0 g of O2 (H2 + O2 -> H2O), which reactant is limiting and what mass of "
         "H2O forms?", LR, lr(WATER, "H2", 3e-3, "O2", 16e-3, "H2O")),
        ("What is the mass of CO2 in a 2.00 L container at 1.50 atm and 310 K?", GM,
         {"formula": "CO2", "P": 1.5 * ATM, "V": 2 * L, "T": 310.0}),
        ("A 1.50 g sample of a gas occupies 0.750 L at 1.00 atm and 298 K. What is its molar mass?", GS,
         {"m": 1.5e-3, "V": 0.75 * L, "P": ATM, "T": 298.0}),
    ]:
        legit("documented", q, key, inputs)

    for shape, q, key, inputs in [
        # moles from a mass: the documented "a 250. g sample of CaCO3" and "36.0 g of H2O"
        ("part_whole", "How many moles of CaCO3 are in a 250. g sample of limestone that contains 200. g of CaCO3?",
         MM, caco3(200e-3)),
        ("whole_only", "How many moles of CaCO3 are in a 250. g sample of limestone?", MM, None),
        ("whole_only", "How many moles of CaCO3 are in a 250. g sample of chalk that is 90.0% CaCO3?", MM, None),
        ("part_whole", "A 250. g sample of limestone contains 200. g of CaCO3. How many moles of CaCO3 are in a "
         "250. g sample of limestone?", MM, caco3(200e-3)),
        ("whole_only", "How many moles of CaCO3 are in a 250. g sample of CaCO3 and sand?", MM, None),
        ("part_whole", "How many moles of CaCO3 are in a 1.25 g antacid tablet that contains 0.500 g of CaCO3?", MM,
         caco3(0.5e-3)),
        ("whole_only", "How many moles of CaCO3 are in a 1.25 g antacid tablet?", MM, None),
        ("part_whole", "How many moles of CaCO3 are in a 5.00 g eggshell that contains 4.75 g of CaCO3?", MM,
         caco3(4.75e-3)),
        ("container", "How many moles are in 36.0 g of H2O held in a 120.0 g flask?", MM, h2o(36e-3)),
        ("container", "A flask of mass 120.0 g contains 36.0 g of H2O. How many moles are in 36.0 g of H2O?", MM,
         h2o(36e-3)),
        ("container", "How many moles are in a 120.0 g flask of H2O?", MM, None),
        ("container", "How many moles are in 156.0 g of a flask filled with H2O?", MM, None),
        ("part_whole", "How many moles are in 50.0 g of wet sand that holds 9.00 g of H2O?", MM, None),
        ("part_whole", "How many moles of H2O are in 50.0 g of wet sand that holds 9.00 g of H2O?", MM, h2o(9e-3)),
        ("other_substance", "How many moles are in 36.0 g of a solution of NaCl in H2O?", MM, None),
        ("other_substance", "How many moles of H2O are in 36.0 g of an NaCl solution that contains 4.00 g of NaCl?",
         MM, None),
        ("other_substance", "36.0 g of H2O dissolves 5.85 g of NaCl. How many moles are in 36.0 g of H2O?", MM,
         h2o(36e-3)),
        ("other_substance", "How many moles of CaCO3 are in a 250. g sample of CaCO3 mixed with 50.0 g of MgCO3?", MM,
         caco3(250e-3)),
        # molecules in a mass: the documented "10.0 g of CO2" and "5.85 g of NaCl"
        ("part_whole", "How many molecules of CO2 are in a 355 g can of soda that contains 2.20 g of CO2?", PM,
         co2(2.2e-3)),
        ("whole_only", "How many molecules are in a 355 g can of soda?", PM, None),
        ("whole_only", "How many molecules of CO2 are in 355 g of soda?", PM, None),
        ("part_whole", "How many formula units are in 5.85 g of NaCl dissolved in 100. g of seawater?", PM,
         nacl(5.85e-3)),
        ("part_whole", "How many formula units of NaCl are in a 50.0 g sample of seawater that contains 1.75 g of "
         "NaCl?", PM, nacl(1.75e-3)),
        ("whole_only", "How many formula units of NaCl are in 50.0 g of seawater?", PM, None),
        ("whole_only", "How many formula units are in 5.85 g of rock salt that is 95.0% NaCl?", PM, None),
        ("container", "How many molecules are in 10.0 g of CO2 in a 250. g steel cartridge?", PM, co2(10e-3)),
        ("container", "A 250. g steel cartridge holds CO2. How many molecules of CO2 does it hold?", PM, None),
        ("other_substance", "A balloon holds 10.0 g of CO2 and 5.00 g of He. How many molecules of He are in it?",
         PM, None),
        ("other_substance", "How many molecules are in 10.0 g of a CO2 and N2 mixture?", PM, None),
        # an element's mass: the documented "50.0 g of Fe2O3", "200. g of NH4NO3", "2.50 kg of CuSO4"
        ("part_whole", "How many grams of iron are in an ore sample of 2.50 kg that holds 0.80 kg of Fe2O3?", ME,
         fe(0.80)),
        ("part_whole", "An ore sample of 2.50 kg holds 0.80 kg of Fe2O3. How many grams of iron are in 0.80 kg of "
         "Fe2O3?", ME, fe(0.80)),
        ("whole_only", "How many grams of iron are in 50.0 g of an ore that is 60.0% Fe2O3?", ME, None),
        ("whole_only", "How many grams of iron are in 50.0 g of iron ore (Fe2O3 and sand)?", ME, None),
        ("whole_only", "How many grams of iron are in a 50.0 g ore sample of Fe2O3 and SiO2?", ME, None),
        ("part_whole", "What mass of nitrogen is contained in a 25.0 kg bag of fertilizer that contains 8.50 kg of "
         "NH4NO3?", ME, n_in(8.5)),
        ("whole_only", "What mass of nitrogen is contained in 200. g of a fertilizer that is 40.0% NH4NO3?", ME, None),
        ("whole_only", "What mass of nitrogen is contained in a 25.0 kg bag of NH4NO3 fertilizer?", ME, None),
        ("part_whole", "Find the mass of copper in 2.50 kg of solution that contains 0.400 kg of CuSO4.", ME,
         cu(0.4)),
        ("whole_only", "Find the mass of copper in 2.50 kg of a CuSO4 solution.", ME, None),
        ("container", "Find the mass of copper in 2.50 kg of CuSO4 held in a 0.750 kg jar.", ME, cu(2.5)),
        ("container", "Find the mass of copper in a 0.750 kg jar of CuSO4.", ME, None),
        # atoms of an element: the documented "10.0 g of CO2" and "5.00 g of CH4"
        ("part_whole", "How many atoms of H are in a 20.0 g sample of natural gas that contains 16.0 g of CH4?", AE,
         None),
        ("part_whole", "How many atoms of H are in the CH4 of a 20.0 g natural gas sample that contains 16.0 g of "
         "CH4?", AE, h_ch4(16e-3)),
        ("whole_only", "How many atoms of H are in 20.0 g of natural gas that is mostly CH4?", AE, None),
        ("part_whole", "How many atoms of oxygen are in 10.0 g of CO2 that makes up part of a 25.0 g gas sample?",
         AE, o_co2(10e-3)),
        ("other_substance", "How many atoms of oxygen are in 10.0 g of a mixture of CO2 and CO?", AE, None),
        ("other_substance", "A mixture holds 10.0 g of CO2 and 4.00 g of O2. How many atoms of N are in 10.0 g of "
         "CO2?", AE, None),
        # mass from moles: the documented "2.50 mol of NaCl" and "0.125 mol of CO2"
        ("other_substance", "What is the mass of the NaCl in a solution made from 2.50 mol of H2O?", MF, None),
        ("other_substance", "A solution holds 2.50 mol of NaCl in 10.0 mol of H2O. What is the mass of 2.50 mol of "
         "NaCl?", MF, {"formula": "NaCl", "n": 2.5}),
        ("other_substance", "How many grams does the CO2 weigh in a mixture of 0.125 mol of N2 and CO2?", MF, None),
        ("container", "How many grams do 0.125 mol of CO2 in a 500. g bottle weigh together with the bottle?", MF,
         None),
        ("container", "A 500. g bottle holds 0.125 mol of CO2. How many grams do 0.125 mol of CO2 weigh?", MF,
         {"formula": "CO2", "n": 0.125}),
        # theoretical yield, percent yield, limiting reagent: the documented reactions
        ("part_whole", "What mass of CO2 is produced when a 20.0 g sample of natural gas containing 16.0 g of CH4 "
         "burns completely in excess oxygen (CH4 + O2 -> CO2 + H2O)?", T, ty(CH4, "CH4", 16e-3, "CO2")),
        ("whole_only", "What mass of CO2 is produced when 20.0 g of natural gas burns completely in excess oxygen "
         "(CH4 + O2 -> CO2 + H2O)?", T, None),
        ("whole_only", "What mass of CO2 is produced when 20.0 g of a gas that is 80.0% CH4 burns completely in "
         "excess oxygen (CH4 + O2 -> CO2 + H2O)?", T, None),
        ("container", "What mass of CO2 is produced when 16.0 g of CH4 in a 250. g cylinder burns completely in "
         "excess oxygen (CH4 + O2 -> CO2 + H2O)?", T, ty(CH4, "CH4", 16e-3, "CO2")),
        ("other_reaction", "What mass of CO2 is produced when 16.0 g of CH4 burns completely in excess oxygen (CH4 + "
         "O2 -> CO2 + H2O)? In another run 20.0 g of CH4 was burned.", T, ty(CH4, "CH4", 16e-3, "CO2")),
        ("other_reaction", "In a second burner, 20.0 g of CH4 burns. What mass of CO2 is produced by the first "
         "burner (CH4 + O2 -> CO2 + H2O)?", T, None),
        ("part_whole", "How many grams of NH3 can be made from a 6.00 g gas sample that contains 5.00 g of H2 by the "
         "reaction N2 + H2 -> NH3?", T, ty(NH3, "H2", 5e-3, "NH3")),
        ("whole_only", "How many grams of NH3 can be made from 6.00 g of a gas mixture rich in H2 by the reaction "
         "N2 + H2 -> NH3?", T, None),
        ("other_reaction", "How many grams of NH3 can be made from 5.00 g of H2 by the reaction N2 + H2 -> NH3, if a "
         "previous batch used 8.00 g of H2?", T, ty(NH3, "H2", 5e-3, "NH3")),
        ("part_whole", "Heating a 120. g sample of limestone that contains 100. g of CaCO3 gives 50.0 g of CaO "
         "(CaCO3 -> CaO + CO2). What is the percent yield?", P, py(CACO3, "CaCO3", 100e-3, "CaO", 50e-3)),
        ("whole_only", "Heating 120. g of limestone gives 50.0 g of CaO (CaCO3 -> CaO + CO2). What is the percent "
         "yield?", P, None),
        ("container", "Heating 100. g of CaCO3 gives 75.0 g of CaO and crucible together (CaCO3 -> CaO + CO2). "
         "What is the percent yield?", P, None),
        ("container", "Heating 100. g of CaCO3 in a 25.0 g crucible gives 50.0 g of CaO (CaCO3 -> CaO + CO2). What "
         "is the percent yield?", P, py(CACO3, "CaCO3", 100e-3, "CaO", 50e-3)),
        ("other_reaction", "In the reaction N2 + H2 -> NH3, 6.00 g of H2 gives 25.0 g of NH3. What is the percent "
         "yield of a second run that gave 28.0 g of NH3 from 6.00 g of H2?", P, py(NH3, "H2", 6e-3, "NH3", 28e-3)),
        ("other_reaction", "In the reaction N2 + H2 -> NH3, 6.00 g of H2 gives 25.0 g of NH3 in run 1. What is the "
         "percent yield of run 2?", P, None),
        ("other_reaction", "In the reaction N2 + H2 -> NH3, 6.00 g of H2 gives 25.0 g of NH3. The side reaction "
         "gives 2.00 g of N2H4. What is the percent yield of NH3?", P, py(NH3, "H2", 6e-3, "NH3", 25e-3)),
        ("other_reaction", "In the reaction N2 + H2 -> NH3, 6.00 g of H2 is used; the previous year's batch gave "
         "25.0 g of NH3. What is this year's percent yield?", P, None),
        ("part_whole", "If 5.00 g of impure H2 containing 4.00 g of H2 react with 16.0 g of O2 (H2 + O2 -> H2O), "
         "which reactant is limiting and what mass of H2O forms?", LR, lr(WATER, "H2", 4e-3, "O2", 16e-3, "H2O")),
        ("whole_only", "If 5.00 g of impure H2 react with 16.0 g of O2 (H2 + O2 -> H2O), which reactant is limiting "
         "and what mass of H2O forms?", LR, None),
        ("other_substance", "If 4.00 g of H2 react with 16.0 g of air (H2 + O2 -> H2O), which reactant is limiting "
         "and what mass of H2O forms?", LR, None),
        ("container", "If 4.00 g of H2 react with 16.0 g of O2 (H2 + O2 -> H2O) in a 300. g flask, which reactant is "
         "limiting and what mass of H2O forms?", LR, lr(WATER, "H2", 4e-3, "O2", 16e-3, "H2O")),
        ("other_reaction", "In N2 + H2 -> NH3, 28.0 g of N2 is mixed with 10.0 g of H2 in flask A, and 5.00 g of H2 "
         "in flask B. Which reagent is limiting in flask B, and how many grams of NH3 can form there?", LR, None),
        # gases with a container's mass or another gas's value, on the documented sentences
        ("container", "What is the mass of CO2 in a 5.00 L container of mass 2.50 kg at 1.00 atm and 300 K?", GM,
         {"formula": "CO2", "P": ATM, "V": 5 * L, "T": 300.0}),
        ("container", "What is the mass of CO2 in a 5.00 L container at 1.00 atm and 300 K? The empty container "
         "weighs 2.50 kg.", GM, {"formula": "CO2", "P": ATM, "V": 5 * L, "T": 300.0}),
        ("container", "What is the mass of a 2.50 kg container filled with CO2 at 5.00 L, 1.00 atm and 300 K?", GM,
         None),
        ("other_substance", "What is the mass of CO2 in a 5.00 L container at 300 K? The N2 in it is at 1.00 atm.",
         GM, None),
        ("other_substance", "What is the mass of CO2 in a 5.00 L container at 1.00 atm and 300 K? The container "
         "also holds N2.", GM, None),
        ("container", "A 1.00 g sample of a gas in a 150.0 g flask occupies 0.500 L at 1.00 atm and 300 K. What is "
         "its molar mass?", GS, {"m": 1e-3, "V": 0.5 * L, "P": ATM, "T": 300.0}),
        ("container", "A 150.0 g flask filled with a gas occupies 0.500 L at 1.00 atm and 300 K. What is its molar "
         "mass?", GS, None),
        ("container", "An empty flask weighs 150.0 g and 151.0 g when filled with a gas that occupies 0.500 L at "
         "1.00 atm and 300 K. What is its molar mass?", GS, None),
        ("container", "A 151.0 g flask of gas occupies 0.500 L at 1.00 atm and 300 K. What is its molar mass?", GS,
         None),
        ("other_substance", "A 1.00 g sample of N2 occupies 0.800 L; a sample of a gas occupies 0.500 L at 1.00 atm "
         "and 300 K. What is its molar mass?", GS, None),
        ("other_substance", "What is the density of CO2 gas at 298 K? The N2 in the next flask is at 1.00 atm.",
         GD, None),
        ("other_substance", "What is the density of CO2 gas at 1.00 atm and 298 K in a flask of mass 120.0 g?",
         GD, {"formula": "CO2", "P": ATM, "T": 298.0}),
    ]:
        trap(shape, q, key, inputs)


def main():
    gas_plain()
    gas_positions()
    gas_distractors()
    amount_plain()
    amount_positions()
    parts_and_wholes()
    containers_and_mixtures()
    reactions()
    formula_owners()
    effusion_and_partial()
    text_outputs()
    documented_wordings()
    write_table(TABLE, ROWS)


if __name__ == "__main__":
    main()
