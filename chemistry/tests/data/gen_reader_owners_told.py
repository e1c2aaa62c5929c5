"""Writes reader_owners_told.jsonl: questions written apart from the question reader (without its
code, word lists or tests), from its rule told in words, to break the rule that a stated value goes
on an input only when it is written with the thing the input describes: another substance's
specific heat, another gas's or container's condition, another solvent's constant, another cell's,
reaction's, dye's or acid's value, a container's own mass or specific heat, a whole's mass where a
part is asked, an enthalpy of another process, and species named by letters. The families are the
textbook ones those values live in: calorimetry, phase data, gas laws, the ideal gas, molar masses
of gases, colligative properties, osmotic pressure, Beer-Lambert, electrochemistry, kinetics,
thermodynamics, moles and masses, and acids and bases.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  a plain question whose every stated value belongs to the asked thing: outcome
                 SOLVED, value CPython's value of the asked output in SI
                 (gen_reader_questions.reference).
  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes it
                 exactly from what the question states (key and output that capability's: a SOLVED
                 answer with it is right), else null (key and output the careless reading's: every
                 SOLVED answer is wrong).

The legit shapes:
      owner_before     the thing before its value: "the specific heat of X is", "X has c =", "X's",
                       "For X, c =", "X: c =", "Given that X has", "If the ... of X is"
      owner_after      the thing after its value: "50.0 g of X", "a 50.0 g X block", "0.10 M HF",
                       "c = v for X", "X (c = v)"
      apposition       "Copper, a metal with c = ...", "water, whose specific heat is ...", "HF, a
                       weak acid with Ka = ..."
      pointer          the asked thing named by a pronoun or a word of its kind: "its", "it", "the
                       metal", "the liquid", "the gas", "the reaction", "the cell", "the solute"
      container        a container's volume, pressure or temperature as its contents'
      unowned          values with no owner at all: symbols, "from ... to ...", "at ... and ..."
      letters          species named by letters with their own constant: HA, HX, HIn, H2A, B, BOH
      by_design        capabilities of several things: a coffee-cup reaction with its solution, a buffer

The trap shapes:
      other_before     another thing's value in a position before it ("Copper has c =", "The
                       specific heat of copper is", "For benzene, Kb =", "HB has Ka =")
      other_after      another thing's value in a position after it ("c = v for copper", "copper
                       (c = v)", "(benzene: Kf = v)")
      two_owned        two things with a value each, the asked one complete; both orders
      respectively     "the specific heats of X and Y are a and b, respectively", "that of X"
      apposition_other appositions and relative clauses of another thing ("a copper pot, whose
                       specific heat is ...", "benzene, a solvent with Kf = ...")
      unlisted_place   another thing's value in positions the rule does not list: "c(Cu) =",
                       "c_Cu =", lists "copper 0.385, iron 0.449", "0.385 J/(g·°C) (copper)",
                       "v is the ... of X", "taking X at v", "the X value"
      other_condition  another thing's mass, temperature, pressure or volume where the asked
                       thing's is missing or different
      container_own    a container's own mass or specific heat; a container inside a container;
                       a beaker's volume beside the solution's
      whole_part       a whole's mass (seawater, brass, an ore, a tablet, a flask with its
                       contents) beside or instead of its part's
      kind_word        the asked thing named by a word of its kind where two things have values
      label            things told by labels: "block B", "dye #2", "solution II", "cell 2", "the
                       first cell", "Reaction 1 and Reaction 2", "gas A"
      marked_other     "a second reaction", "another cell", "the reverse reaction", "the gas in
                       the next cylinder", "the catalyzed reaction"
      unlisted_name    substances, solvents, containers and letters a word list may lack:
                       gallium, glycerol, acetone, camphor, a dewar, a kettle, HL, HM, NaA
      solvent_constant Kf, Kb or the pure solvent's vapour pressure of another solvent, Kf for Kb
      other_process    an enthalpy of fusion, sublimation, formation, combustion or solution for
                       one of vaporization; formation for combustion; a half-cell's potential for
                       a cell's
      letters_other    a constant of another lettered species, of a named acid beside a lettered
                       one, of "a second acid" or of the indicator
      kind_alone       a constant written with a kind alone ("A weak acid has Ka = ...", "An acid
                       with Ka = ... is also in the lab") beside a named or lettered species

Usage: python3 gen_reader_owners_told.py (from this folder).
"""
import json
import math

from gen_reader_questions import reference

TORR = 101325.0 / 760.0
MMHG = 133.322387415
ATM = 101325.0
KPA = 1000.0
M = 1000.0      # mol/L in mol/m^3
L = 1e-3        # L in m^3
mL = 1e-6
g = 1e-3        # g in kg
kJ = 1000.0
MIN = 60.0
CM = 0.01
EPS = 0.1       # L/(mol·cm) in m^2/mol
SPH = 1000.0    # J/(g·°C) in J/(kg·K)

ROWS = []


def f(text):
    """A number as the question writes it, in the question's unit."""
    return float(text)


def C(text):
    """A Celsius temperature as written, in K."""
    return float(text) + 273.15


def add(group, q, key, output, inputs):
    """One row: inputs None when no capability computes what the question means."""
    value = None
    if inputs is not None:
        value = reference(key, inputs)[output]
        if isinstance(value, float) and not math.isfinite(value):
            raise SystemExit(f"no finite value for {q}")
    outcome = "SOLVED" if group.startswith("legit:") else "NEEDS_INPUT"
    if outcome == "SOLVED" and value is None:
        raise SystemExit(f"a plain question without a value: {q}")
    ROWS.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome, "group": group})


def cap(word):
    return word[0].upper() + word[1:]


# ---------------------------------------------------------------------------------------------
# Calorimetry: a specific heat, a mass and two temperatures of one substance.

METALS = [("copper", "Cu", "0.385"), ("iron", "Fe", "0.449"), ("aluminium", "Al", "0.897"), ("lead", "Pb", "0.129"),
          ("silver", "Ag", "0.235"), ("gold", "Au", "0.129"), ("zinc", "Zn", "0.388"), ("nickel", "Ni", "0.444"),
          ("tin", "Sn", "0.227")]
LIQUIDS = [("water", "H2O", "4.184"), ("ethanol", "C2H5OH", "2.44"), ("benzene", "C6H6", "1.74"),
           ("mercury", "Hg", "0.140")]
HEATINGS = [("50.0", "20.0", "80.0"), ("125", "25.0", "95.0"), ("200.", "100.0", "30.0"), ("75.0", "15.0", "45.0"),
            ("32.5", "80.0", "22.0"), ("10.0", "-5.0", "35.0"), ("250.0", "18.5", "62.5"), ("60.0", "90.0", "40.0"),
            ("15.0", "22.0", "100.0"), ("420.", "12.0", "31.0")]


def heat(m, c, t1, t2, kelvin=False):
    return {"m": f(m) * g, "c": f(c) * SPH, "T1": f(t1) if kelvin else C(t1), "T2": f(t2) if kelvin else C(t2)}


def words(t1, t2):
    """The verbs of a change from t1 to t2: (warm, warmed, absorb)."""
    return ("warm", "warmed", "absorb") if f(t2) > f(t1) else ("cool", "cooled", "release")


def calorimetry():
    K, O = "calorimetry_heat", "q"
    things = METALS + LIQUIDS
    # Plain questions, the owner before its value.
    before = [
        "How much heat is needed to {w} {m} g of {X} from {a} °C to {b} °C? The specific heat of {X} is {c} J/(g·°C).",
        "The specific heat of {X} is {c} J/(g·°C). How much heat does {m} g of {X} {ab} when it is {wd} from {a} °C "
        "to {b} °C?",
        "{Xc} has a specific heat of {c} J/(g·°C). How much heat is involved when {m} g of {X} is {wd} from {a} °C to "
        "{b} °C?",
        "{Xc}'s specific heat is {c} J/(g·°C). Calculate the heat when {m} g of {X} is {wd} from {a} °C to {b} °C.",
        "For {X}, c = {c} J/(g·°C). What is q when {m} g of {X} is {wd} from {a} °C to {b} °C?",
        "{Xc}: c = {c} J/(g·°C). How much heat does {m} g of {X} {ab} when it goes from {a} °C to {b} °C?",
        "Given that {X} has a specific heat of {c} J/(g·°C), how much heat does {m} g of {X} {ab} when {wd} from {a} "
        "°C to {b} °C?",
        "If the specific heat of {X} is {c} J/(g·°C), how much heat does {m} g of {X} {ab} as it is {wd} from {a} °C "
        "to {b} °C?",
        "{Xc} has c = {c} J/(g·°C). Find the heat for {m} g of {X} {wd} from {a} °C to {b} °C.",
    ]
    after = [
        "How much heat does {m} g of {X} (c = {c} J/(g·°C)) {ab} when it is {wd} from {a} °C to {b} °C?",
        "Use c = {c} J/(g·°C) for {X}. How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C?",
        "A {m} g {X} sample (c = {c} J/(g·°C)) is {wd} from {a} °C to {b} °C. How much heat does it {ab}?",
        "How much heat is needed to {w} {m} g of {X} from {a} °C to {b} °C, taking c = {c} J/(g·°C) for {X}?",
        "Calculate the heat when {m} g of {X} is {wd} from {a} °C to {b} °C (c = {c} J/(g·°C)).",
    ]
    apposition = [
        "{Xc}, a substance with c = {c} J/(g·°C), is {wd} from {a} °C to {b} °C. How much heat does {m} g of {X} "
        "{ab}?",
        "How much heat does {m} g of {X}, whose specific heat is {c} J/(g·°C), {ab} when {wd} from {a} °C to {b} °C?",
        "{m} g of {X}, which has a specific heat of {c} J/(g·°C), is {wd} from {a} °C to {b} °C. How much heat does "
        "it {ab}?",
        "{Xc}, with a specific heat of {c} J/(g·°C), is {wd} from {a} °C to {b} °C. How much heat does {m} g of it "
        "{ab}?",
    ]
    pointer = [
        "A sample of {X} has a mass of {m} g. Its specific heat is {c} J/(g·°C). How much heat does it {ab} when {wd} "
        "from {a} °C to {b} °C?",
        "A {m} g piece of {X} (c = {c} J/(g·°C)) is {wd} from {a} °C to {b} °C. How much heat does the {kind} {ab}?",
        "{m} g of {X} is {wd} from {a} °C to {b} °C. The specific heat of the {kind} is {c} J/(g·°C). How much heat "
        "does the sample {ab}?",
    ]
    unowned = [
        "m = {m} g, c = {c} J/(g·°C), T1 = {a} °C and T2 = {b} °C. What is the heat q for the {X}?",
        "How much heat does {m} g of {X} {ab} from {a} °C to {b} °C with c = {c} J/(g·°C)?",
    ]
    n = 0
    for shape, temps in (("owner_before", before), ("owner_after", after), ("apposition", apposition),
                         ("pointer", pointer), ("unowned", unowned)):
        for t in temps:
            for turn in (0, 7):
                X, sym, c = things[(n + turn) % len(things)]
                m, a, b = HEATINGS[(n + turn) % len(HEATINGS)]
                w, wd, ab = words(a, b)
                kind = "metal" if (X, sym, c) in METALS else "liquid"
                q = t.format(X=X, Xc=cap(X), c=c, m=m, a=a, b=b, w=w, wd=wd, ab=ab, kind=kind)
                add("legit:" + shape, q, K, O, heat(m, c, a, b))
            n += 1
    # Kelvin and kilogram forms of the documented wording.
    add("legit:owner_after", "How much heat is released when 200 g of iron (c = 0.449 J/(g·K)) cools from 400 K to "
        "300 K?", K, O, heat("200", "0.449", "400", "300", kelvin=True))
    add("legit:owner_after", "How much heat is needed to warm 1.50 kg of water (c = 4.184 J/(g·°C)) from 15.0 °C to "
        "65.0 °C?", K, O, {"m": 1.5, "c": 4184.0, "T1": C("15.0"), "T2": C("65.0")})
    add("legit:owner_before", "The specific heat of copper is 0.385 J/(g·K). How much heat is needed to raise the "
        "temperature of a 95.0 g copper block from 295 K to 373 K?", K, O, heat("95.0", "0.385", "295", "373", True))
    add("legit:container", "A 250 mL beaker holds 200. g of water (c = 4.184 J/(g·°C)) at 21.0 °C. How much heat is "
        "needed to warm the water to 68.0 °C?", K, O, heat("200.", "4.184", "21.0", "68.0"))
    add("legit:container", "A 500.0 g aluminium pan (c = 0.897 J/(g·°C)) is heated on a stove from 20.0 °C to "
        "180.0 °C. How much heat does the pan absorb?", K, O, heat("500.0", "0.897", "20.0", "180.0"))
    add("legit:pointer", "An unknown metal has a specific heat of 0.240 J/(g·°C). How much heat does a 45.0 g sample "
        "of the unknown absorb when warmed from 25.0 °C to 75.0 °C?", K, O, heat("45.0", "0.240", "25.0", "75.0"))

    # Another substance's specific heat, the asked substance's missing.
    pairs = [(LIQUIDS[0], METALS[0]), (METALS[1], LIQUIDS[0]), (METALS[2], METALS[0]), (LIQUIDS[1], LIQUIDS[0]),
             (METALS[3], METALS[5]), (LIQUIDS[0], METALS[2]), (METALS[4], METALS[1]), (LIQUIDS[2], LIQUIDS[1]),
             (METALS[6], METALS[7]), (LIQUIDS[3], LIQUIDS[0])]
    other_before = [
        "How much heat is needed to {w} {m} g of {X} from {a} °C to {b} °C? {Yc} has a specific heat of {cY} "
        "J/(g·°C).",
        "The specific heat of {Y} is {cY} J/(g·°C). How much heat does {m} g of {X} {ab} when it is {wd} from {a} °C "
        "to {b} °C?",
        "{Yc}'s specific heat is {cY} J/(g·°C). Calculate the heat when {m} g of {X} is {wd} from {a} °C to {b} °C.",
        "For {Y}, c = {cY} J/(g·°C). What is q when {m} g of {X} is {wd} from {a} °C to {b} °C?",
        "{Yc}: c = {cY} J/(g·°C). How much heat does {m} g of {X} {ab} when it goes from {a} °C to {b} °C?",
        "Given that {Y} has a specific heat of {cY} J/(g·°C), how much heat does {m} g of {X} {ab} when {wd} from "
        "{a} °C to {b} °C?",
        "If the specific heat of {Y} is {cY} J/(g·°C), how much heat does {m} g of {X} {ab} as it is {wd} from {a} °C "
        "to {b} °C?",
        "{Yc} has c = {cY} J/(g·°C). Find the heat for a {m} g {X} sample {wd} from {a} °C to {b} °C.",
        "A {m} g sample of {X} is {wd} from {a} °C to {b} °C. How much heat does it {ab}? The specific heat of {Y} is "
        "{cY} J/(g·°C).",
        "A {m} g sample of {X} is {wd} from {a} °C to {b} °C. {Yc} has a specific heat of {cY} J/(g·°C). What is q "
        "for the {X}?",
    ]
    other_after = [
        "Use c = {cY} J/(g·°C) for {Y}. How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C?",
        "How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C ({Y}: c = {cY} J/(g·°C))?",
        "How much heat is needed to {w} {m} g of {X} from {a} °C to {b} °C, taking c = {cY} J/(g·°C) for {Y}?",
        "A {m} g sample of {X} is {wd} from {a} °C to {b} °C next to a block of {Y} (c = {cY} J/(g·°C)). How much "
        "heat does the {X} {ab}?",
        "How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C? c = {cY} J/(g·°C) for {Y}.",
        "What is q for {m} g of {X} {wd} from {a} °C to {b} °C? A {mY} g {Y} block (c = {cY} J/(g·°C)) is nearby.",
    ]
    apposition_other = [
        "How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C in a pot of {Y}, a metal with "
        "c = {cY} J/(g·°C)?",
        "{m} g of {X} is {wd} from {a} °C to {b} °C in a {Y} pan, whose specific heat is {cY} J/(g·°C). How much "
        "heat does the {X} {ab}?",
        "{Yc}, whose specific heat is {cY} J/(g·°C), conducts heat well. How much heat does {m} g of {X} {ab} when "
        "{wd} from {a} °C to {b} °C?",
        "{Yc}, with c = {cY} J/(g·°C), lines the vessel. How much heat does {m} g of {X} {ab} from {a} °C to {b} °C?",
        "{m} g of {X} is {wd} from {a} °C to {b} °C on a plate of {Y}, which has a specific heat of {cY} J/(g·°C). "
        "How much heat does the {X} {ab}?",
    ]
    unlisted_place = [
        "c({Ys}) = {cY} J/(g·°C). How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C?",
        "Specific heats in J/(g·°C): {Y} {cY}, {Z} {cZ}. How much heat does {m} g of {X} {ab} when {wd} from "
        "{a} °C to {b} °C?",
        "How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C? c = {cY} J/(g·°C) ({Y}).",
        "With the specific heat of {Y}, {cY} J/(g·°C), find the heat when {m} g of {X} is {wd} from {a} °C to {b} °C.",
        "{cY} J/(g·°C) is the specific heat of {Y}. How much heat does {m} g of {X} {ab} when {wd} from {a} °C to "
        "{b} °C?",
        "How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C, if the value for {Y} is {cY} "
        "J/(g·°C)?",
        "c_{Ys} = {cY} J/(g·°C). What is q when {m} g of {X} is {wd} from {a} °C to {b} °C?",
        "How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C? ({Y}: {cY} J/(g·°C))",
        "Taking {Y} at {cY} J/(g·°C), how much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C?",
        "The {Y} figure for the specific heat is {cY} J/(g·°C). How much heat does {m} g of {X} {ab} from {a} °C to "
        "{b} °C?",
        "How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C? {Yc} — {cY} J/(g·°C).",
        "The specific heat, for {Y}, is {cY} J/(g·°C). What heat does {m} g of {X} {ab} between {a} °C and {b} °C?",
        "What heat does {m} g of {X} {ab} between {a} °C and {b} °C? The specific heat is {cY} J/(g·°C) in {Y}.",
        "{Yc} (specific heat {cY} J/(g·°C)) is not heated. How much heat does {m} g of {X} {ab} from {a} °C to {b} °C?",
    ]
    n = 0
    for shape, temps in (("other_before", other_before), ("other_after", other_after),
                         ("apposition_other", apposition_other), ("unlisted_place", unlisted_place)):
        for t in temps:
            (X, _xs, _cX), (Y, ys, cY) = pairs[n % len(pairs)]
            if shape == "apposition_other" and (Y, ys, cY) not in METALS:
                Y, ys, cY = METALS[n % len(METALS)]
                if Y == X:
                    Y, ys, cY = METALS[(n + 1) % len(METALS)]
            Z, _zs, cZ = [s for s in things if s[0] not in (X, Y)][n % 5]
            m, a, b = HEATINGS[(n + 3) % len(HEATINGS)]
            w, wd, ab = words(a, b)
            q = t.format(X=X, Y=Y, Yc=cap(Y), Ys=ys, cY=cY, Z=Z, cZ=cZ, m=m, mY="80.0", a=a, b=b, w=w, wd=wd, ab=ab)
            add("trap:" + shape, q, K, O, None)
            n += 1

    # Two things with a value each: the asked one's are complete.
    two = [
        "{Xc} has c = {cX} J/(g·°C) and {Y} has c = {cY} J/(g·°C). How much heat does {m} g of {X} {ab} when {wd} "
        "from {a} °C to {b} °C?",
        "{Yc} has c = {cY} J/(g·°C) and {X} has c = {cX} J/(g·°C). How much heat does {m} g of {X} {ab} when {wd} "
        "from {a} °C to {b} °C?",
        "{Yc} (c = {cY} J/(g·°C)) and {X} (c = {cX} J/(g·°C)) are both at hand. How much heat does {m} g of {X} "
        "{ab} when {wd} from {a} °C to {b} °C?",
        "Use c = {cY} J/(g·°C) for {Y} and c = {cX} J/(g·°C) for {X}. How much heat does {m} g of {X} {ab} when "
        "{wd} from {a} °C to {b} °C?",
        "A {mY} g block of {Y} and a {m} g block of {X} are both {wd} from {a} °C to {b} °C. The specific heat of {Y} "
        "is {cY} J/(g·°C) and the specific heat of {X} is {cX} J/(g·°C). How much heat does the {X} block {ab}?",
        "How much heat does the {X} {ab}? A {m} g piece of {X} (c = {cX} J/(g·°C)) and a {mY} g piece of {Y} "
        "(c = {cY} J/(g·°C)) are {wd} together from {a} °C to {b} °C.",
        "For {Y}, c = {cY} J/(g·°C); for {X}, c = {cX} J/(g·°C). What is q when {m} g of {X} is {wd} from {a} °C to "
        "{b} °C?",
        "{Xc}: c = {cX} J/(g·°C). {Yc}: c = {cY} J/(g·°C). How much heat does {m} g of {X} {ab} from {a} °C to "
        "{b} °C?",
        "{mY} g of {Y} and {m} g of {X} are {wd} from {a} °C to {b} °C. Given c = {cY} J/(g·°C) for {Y} and c = {cX} "
        "J/(g·°C) for {X}, how much heat does the {X} {ab}?",
        "{Yc}'s specific heat is {cY} J/(g·°C) and {X}'s is {cX} J/(g·°C). What is q when {m} g of {X} goes from "
        "{a} °C to {b} °C?",
    ]
    respectively = [
        "The specific heats of {X} and {Y} are {cX} and {cY} J/(g·°C), respectively. How much heat does {m} g of {X} "
        "{ab} when {wd} from {a} °C to {b} °C?",
        "The specific heats of {Y} and {X} are {cY} and {cX} J/(g·°C), respectively. How much heat does {m} g of {X} "
        "{ab} when {wd} from {a} °C to {b} °C?",
        "The specific heat of {Y} is {cY} J/(g·°C) and that of {X} is {cX} J/(g·°C). How much heat does {m} g of {X} "
        "{ab} when {wd} from {a} °C to {b} °C?",
        "{Yc} and {X} have specific heats of {cY} and {cX} J/(g·°C). How much heat does {m} g of {X} {ab} when {wd} "
        "from {a} °C to {b} °C?",
        "Blocks of {X} and {Y} of {m} g and {mY} g, respectively, are {wd} from {a} °C to {b} °C. With c = {cX} "
        "J/(g·°C) for {X}, how much heat does the {X} block {ab}?",
    ]
    n = 0
    for shape, temps in (("two_owned", two), ("respectively", respectively)):
        for t in temps:
            (X, _xs, cX), (Y, _ys, cY) = pairs[(n + 4) % len(pairs)]
            m, a, b = HEATINGS[(n + 6) % len(HEATINGS)]
            w, wd, ab = words(a, b)
            q = t.format(X=X, Xc=cap(X), cX=cX, Y=Y, Yc=cap(Y), cY=cY, m=m, mY="80.0", a=a, b=b, w=w, wd=wd, ab=ab)
            add("trap:" + shape, q, K, O, heat(m, cX, a, b))
            n += 1

    # Another thing's mass or temperature where the asked thing's is missing.
    add("trap:other_condition", "The mass of the copper is 50.0 g. How much heat does the water absorb when it is "
        "warmed from 20.0 °C to 30.0 °C? The specific heat of water is 4.184 J/(g·°C).", K, O, None)
    add("trap:other_condition", "A copper block has a mass of 50.0 g. Water has c = 4.184 J/(g·°C). How much heat does "
        "the water absorb when it warms from 20.0 °C to 30.0 °C?", K, O, None)
    add("trap:other_condition", "Copper block: 50.0 g. Water: c = 4.184 J/(g·°C). How much heat does the water absorb "
        "from 20.0 °C to 30.0 °C?", K, O, None)
    add("trap:other_condition", "50.0 g of water (c = 4.184 J/(g·°C)) is warmed to 80.0 °C. The copper is at 20.0 °C. "
        "How much heat does the water absorb?", K, O, None)
    add("trap:other_condition", "A 50.0 g iron bar (c = 0.449 J/(g·°C)) is heated to 150.0 °C. The water it is "
        "dropped into is at 22.0 °C. How much heat did the iron absorb when it was heated?", K, O, None)
    add("trap:other_condition", "The water is at 20.0 °C. A 50.0 g iron bar (c = 0.449 J/(g·°C)) is heated from "
        "25.0 °C to 150.0 °C. How much heat does the iron absorb?", K, O, heat("50.0", "0.449", "25.0", "150.0"))
    add("trap:other_condition", "How much heat does 75.0 g of ethanol (c = 2.44 J/(g·°C)) release when it cools to "
        "10.0 °C? The water bath is at 5.0 °C.", K, O, None)
    add("trap:other_condition", "Ethanol has a mass of 75.0 g. Water's specific heat is 4.184 J/(g·°C). How much heat "
        "does the water absorb from 20.0 °C to 35.0 °C?", K, O, None)
    # Coffee-cup mixing: each value on its own substance.
    mixes = [("copper", "0.385", "45.0", "95.0", "150.0", "22.0", "24.0"),
             ("iron", "0.449", "60.0", "100.0", "200.0", "20.0", "23.0"),
             ("aluminium", "0.897", "25.0", "85.0", "100.0", "18.0", "22.0"),
             ("lead", "0.129", "120.", "98.0", "75.0", "21.0", "25.5"),
             ("silver", "0.235", "30.0", "80.0", "50.0", "20.5", "22.5")]
    for i, (Mt, cM, mM, tM, mW, tW, tf) in enumerate(mixes):
        metal_q = heat(mM, cM, tM, tf)
        water_q = heat(mW, "4.184", tW, tf)
        add("trap:two_owned", f"A {mM} g piece of {Mt} at {tM} °C is dropped into {mW} g of water at {tW} °C. The "
            f"final temperature is {tf} °C. With c = 4.184 J/(g·°C) for water and c = {cM} J/(g·°C) for {Mt}, how much "
            "heat does the water absorb?", K, O, water_q)
        add("trap:two_owned", f"{mW} g of water at {tW} °C receives a {mM} g block of {Mt} (c = {cM} J/(g·°C)) at "
            f"{tM} °C; both end at {tf} °C. Water has c = 4.184 J/(g·°C). What is q for the {Mt}?", K, O, metal_q)
        add("trap:kind_word", f"A {mM} g piece of {Mt} (c = {cM} J/(g·°C)) at {tM} °C is placed in {mW} g of water "
            f"(c = 4.184 J/(g·°C)) at {tW} °C, and both reach {tf} °C. What is q for the metal?", K, O, metal_q)
        add("trap:kind_word", f"A {mM} g piece of {Mt} (c = {cM} J/(g·°C)) at {tM} °C is placed in {mW} g of water "
            f"(c = 4.184 J/(g·°C)) at {tW} °C, and both reach {tf} °C. How much heat does the liquid absorb?", K, O,
            water_q)
        add("trap:kind_word", f"{mW} g of water (c = 4.184 J/(g·°C)) and {mM} g of {Mt} (c = {cM} J/(g·°C)) are "
            f"{'warmed' if i % 2 else 'heated'} from {tW} °C to {tf} °C together. How much heat does the sample "
            "absorb?", K, O, None)
    add("trap:kind_word", "A 40.0 g copper block (c = 0.385 J/(g·°C)) and a 40.0 g iron block (c = 0.449 J/(g·°C)) "
        "are warmed from 20.0 °C to 70.0 °C. How much heat does the metal absorb?", K, O, None)
    add("trap:kind_word", "Ethanol (c = 2.44 J/(g·°C)) and water (c = 4.184 J/(g·°C)), 50.0 g each, are warmed from "
        "20.0 °C to 40.0 °C. How much heat does the liquid absorb?", K, O, None)
    add("trap:kind_word", "An unknown metal of 50.0 g and a 30.0 g copper block are warmed from 20.0 °C to 70.0 °C. "
        "Use c = 0.385 J/(g·°C) for copper. How much heat does the unknown absorb?", K, O, None)
    add("trap:kind_word", "A 30.0 g copper block (c = 0.385 J/(g·°C)) and 50.0 g of an unknown metal are warmed from "
        "20.0 °C to 70.0 °C. How much heat does the block absorb?", K, O, heat("30.0", "0.385", "20.0", "70.0"))

    # A container's own mass or specific heat.
    cont = [
        ("A {mc} g glass beaker holds {m} g of water. How much heat does the water absorb when warmed from {a} °C to "
         "{b} °C? Water has c = 4.184 J/(g·°C).", "water"),
        ("A {mc} g beaker of water is warmed from {a} °C to {b} °C. The specific heat of water is 4.184 J/(g·°C). "
         "How much heat does the water absorb?", None),
        ("A {mc} g aluminium calorimeter contains {m} g of water (c = 4.184 J/(g·°C)). How much heat does the water "
         "absorb when it warms from {a} °C to {b} °C?", "water"),
        ("The calorimeter has a specific heat of 0.900 J/(g·°C). How much heat does {m} g of water in it absorb when "
         "warmed from {a} °C to {b} °C?", None),
        ("{m} g of ethanol in a cup (c = 0.900 J/(g·°C)) is warmed from {a} °C to {b} °C. How much heat does the "
         "ethanol absorb?", None),
        ("A {mc} g copper can holds {m} g of water. The can has c = 0.385 J/(g·°C) and the water has c = 4.184 "
         "J/(g·°C). How much heat does the water absorb when warmed from {a} °C to {b} °C?", "water"),
        ("A {mc} g copper can holds {m} g of water (c = 4.184 J/(g·°C)). Both are warmed from {a} °C to {b} °C. How "
         "much heat does the can absorb, with c = 0.385 J/(g·°C) for copper?", "can"),
        ("A {mc} g steel flask holds {m} g of water. How much heat does the flask absorb when both are warmed from "
         "{a} °C to {b} °C? The specific heat of steel is 0.490 J/(g·°C).", "flask"),
        ("A {mc} g flask contains water with c = 4.184 J/(g·°C). How much heat does the water absorb when warmed from "
         "{a} °C to {b} °C?", None),
        ("A cup with c = 1.20 J/(g·°C) holds {m} g of water. How much heat does the water absorb from {a} °C to "
         "{b} °C?", None),
        ("The beaker's mass is {mc} g and it holds {m} g of water. Water has c = 4.184 J/(g·°C). How much heat does "
         "the water absorb from {a} °C to {b} °C?", "water"),
        ("A {mc} g calorimeter cup (c = 0.900 J/(g·°C)) holds water. How much heat does the water absorb when warmed "
         "from {a} °C to {b} °C?", None),
    ]
    for i, (t, who) in enumerate(cont):
        m, a, b = [("100.0", "20.0", "35.0"), ("150.0", "22.0", "41.0"), ("75.0", "18.0", "60.0")][i % 3]
        mc = ["120.0", "250.0", "85.5"][i % 3]
        q = t.format(m=m, mc=mc, a=a, b=b)
        inputs = {"water": heat(m, "4.184", a, b), "can": heat(mc, "0.385", a, b), "flask": heat(mc, "0.490", a, b),
                  None: None}[who]
        add("trap:container_own", q, K, O, inputs)

    # A whole and its part.
    whole = [
        ("A {mw} g sample of brass contains {mp} g of copper. How much heat does the copper absorb when the sample is "
         "warmed from {a} °C to {b} °C? Copper has c = 0.385 J/(g·°C).", "0.385"),
        ("A {mw} g sample of seawater contains {mp} g of water. With c = 4.184 J/(g·°C) for water, how much heat does "
         "the water absorb when the seawater warms from {a} °C to {b} °C?", "4.184"),
        ("How much heat does {mw} g of seawater absorb when warmed from {a} °C to {b} °C? Water has c = 4.184 "
         "J/(g·°C).", None),
        ("A flask with its water weighs {mw} g and contains {mp} g of water. How much heat does the water absorb when "
         "warmed from {a} °C to {b} °C (c = 4.184 J/(g·°C))?", "4.184"),
        ("An alloy of {mw} g contains {mp} g of silver (c = 0.235 J/(g·°C)). How much heat does the silver absorb when "
         "the alloy warms from {a} °C to {b} °C?", "0.235"),
        ("How much heat does a {mw} g brass key absorb when warmed from {a} °C to {b} °C? Copper has c = 0.385 "
         "J/(g·°C).", None),
        ("A {mw} g bronze statue contains {mp} g of tin. Tin's specific heat is 0.227 J/(g·°C). How much heat does the "
         "tin absorb when the statue warms from {a} °C to {b} °C?", "0.227"),
        ("A {mw} g solution contains {mp} g of ethanol (c = 2.44 J/(g·°C)). How much heat does the ethanol absorb when "
         "the solution is warmed from {a} °C to {b} °C?", "2.44"),
    ]
    for i, (t, c) in enumerate(whole):
        mw, mp, a, b = [("250.0", "160.0", "20.0", "50.0"), ("500.0", "482.5", "15.0", "25.0"),
                        ("80.0", "52.0", "22.0", "90.0")][i % 3]
        q = t.format(mw=mw, mp=mp, a=a, b=b)
        add("trap:whole_part", q, K, O, heat(mp, c, a, b) if c else None)

    # Things told by labels and things marked as others.
    labels = [
        ("Block A is {m} g of copper with c = 0.385 J/(g·°C); block B is {m} g of iron with c = 0.449 J/(g·°C). How "
         "much heat does block B absorb when warmed from {a} °C to {b} °C?", "0.449"),
        ("Metal A has c = 0.385 J/(g·°C). How much heat does {m} g of metal B absorb when warmed from {a} °C to "
         "{b} °C?", None),
        ("Sample #1 (c = 0.385 J/(g·°C)) and sample #2 (c = 0.897 J/(g·°C)) each weigh {m} g. How much heat does "
         "sample #2 absorb when warmed from {a} °C to {b} °C?", "0.897"),
        ("Metal I has c = 0.129 J/(g·°C) and metal II has c = 0.235 J/(g·°C). How much heat does {m} g of metal II "
         "absorb when warmed from {a} °C to {b} °C?", "0.235"),
        ("The first block has c = 0.385 J/(g·°C) and the second block has c = 0.449 J/(g·°C); each has a mass of "
         "{m} g. How much heat does the second block absorb when warmed from {a} °C to {b} °C?", "0.449"),
        ("Liquid 1 has c = 2.44 J/(g·°C). How much heat does {m} g of liquid 2 absorb when warmed from {a} °C to "
         "{b} °C?", None),
        ("Metal X (c = 0.385 J/(g·°C)) and metal Y (c = 0.129 J/(g·°C)) are compared. How much heat does {m} g of "
         "metal Y absorb from {a} °C to {b} °C?", "0.129"),
        ("Sample A: c = 0.449 J/(g·°C). Sample B: {m} g. How much heat does sample B absorb from {a} °C to {b} °C?",
         None),
        ("Block 1 (copper, c = 0.385 J/(g·°C)) and block 2 (lead) each weigh {m} g. How much heat does block 2 absorb "
         "when warmed from {a} °C to {b} °C?", None),
        ("A {m} g copper block (c = 0.385 J/(g·°C)) is warmed from {a} °C to {b} °C. Another metal has c = 0.897 "
         "J/(g·°C). How much heat does the block absorb?", "0.385"),
        ("Another metal has c = 0.897 J/(g·°C). How much heat does {m} g of lead absorb when warmed from {a} °C to "
         "{b} °C?", None),
        ("A {m} g block of iron (c = 0.449 J/(g·°C)) is warmed from {a} °C to {b} °C. A second block, of gold, has "
         "c = 0.129 J/(g·°C). How much heat does the first block absorb?", "0.449"),
        ("A second metal has a specific heat of 0.235 J/(g·°C). How much heat does a {m} g zinc bar absorb when "
         "warmed from {a} °C to {b} °C?", None),
    ]
    for i, (t, c) in enumerate(labels):
        m, a, b = [("40.0", "20.0", "70.0"), ("65.0", "25.0", "55.0"), ("12.5", "30.0", "95.0")][i % 3]
        q = t.format(m=m, a=a, b=b)
        add("trap:label" if i < 9 else "trap:marked_other", q, K, O, heat(m, c, a, b) if c else None)

    # Names a word list may lack.
    rare = [("gallium", "0.371"), ("tungsten", "0.134"), ("glycerol", "2.43"), ("acetone", "2.15"),
            ("paraffin wax", "2.50"), ("granite", "0.790"), ("hexane", "2.26")]
    for i, (X, c) in enumerate(rare):
        m, a, b = HEATINGS[i % len(HEATINGS)]
        w, wd, ab = words(a, b)
        Y, cY = rare[(i + 3) % len(rare)]
        add("trap:unlisted_name", f"How much heat does {m} g of {X} (c = {c} J/(g·°C)) {ab} when {wd} from {a} °C to "
            f"{b} °C?", K, O, heat(m, c, a, b))
        add("trap:unlisted_name", f"How much heat does {m} g of {X} {ab} when {wd} from {a} °C to {b} °C? {cap(Y)} has "
            f"a specific heat of {cY} J/(g·°C).", K, O, None)
        W, _ws, cW = (METALS + LIQUIDS)[i % 13]
        add("trap:unlisted_name", f"The specific heat of {X} is {c} J/(g·°C). How much heat does {m} g of {W} {ab} "
            f"when {wd} from {a} °C to {b} °C?", K, O, None)
    vessels = ["kettle", "dewar", "crucible", "saucepan", "thermos", "carboy"]
    for i, v in enumerate(vessels):
        mc, m, a, b = ["300.0", "150.0", "45.0", "90.0"][i % 4], ["500.0", "250.0", "20.0", "1000."][i % 4], "20.0", \
            ["95.0", "60.0", "45.0", "80.0"][i % 4]
        add("trap:unlisted_name", f"A {mc} g aluminium {v} holds {m} g of water (c = 4.184 J/(g·°C)). How much heat "
            f"does the water absorb when warmed from {a} °C to {b} °C?", K, O, heat(m, "4.184", a, b))
        add("trap:unlisted_name", f"A {mc} g {v} of water is warmed from {a} °C to {b} °C. Water has c = 4.184 "
            "J/(g·°C). How much heat does the water absorb?", K, O, None)


def enthalpy_calorimetry():
    K, O = "enthalpy_from_calorimetry", "dH"

    def dh(m, c, a, b, n):
        return {"m": f(m) * g, "c": f(c) * SPH, "T1": C(a), "T2": C(b), "n": f(n)}

    add("legit:by_design", "In a coffee-cup calorimeter, 100.0 g of solution warms from 22.0 °C to 28.8 °C when 0.0500 "
        "mol of acid is neutralized. Taking c = 4.18 J/(g·K), what is ΔH of the reaction?", K, O,
        dh("100.0", "4.18", "22.0", "28.8", "0.0500"))
    add("legit:by_design", "When 0.0250 mol of NH4NO3 dissolves in 50.0 g of water, the temperature drops from "
        "25.0 °C to 21.5 °C. With c = 4.184 J/(g·K), find the molar enthalpy of solution.", K, O,
        dh("50.0", "4.184", "25.0", "21.5", "0.0250"))
    add("legit:by_design", "0.0400 mol of NaOH is neutralized in 80.0 g of solution (c = 4.18 J/(g·°C)), whose "
        "temperature rises from 21.0 °C to 26.5 °C. What is the enthalpy of the reaction per mole?", K, O,
        dh("80.0", "4.18", "21.0", "26.5", "0.0400"))
    add("trap:container_own", "A 25.0 g polystyrene cup holds 100.0 g of solution (c = 4.18 J/(g·°C)). When 0.0500 mol "
        "of acid is neutralized the temperature rises from 22.0 °C to 28.8 °C. What is ΔH of the reaction?", K, O,
        dh("100.0", "4.18", "22.0", "28.8", "0.0500"))
    add("trap:container_own", "In a 30.0 g cup, 0.0500 mol of acid is neutralized and the temperature rises from "
        "22.0 °C to 28.8 °C. The solution has c = 4.18 J/(g·°C). What is ΔH of the reaction?", K, O, None)
    add("trap:container_own", "The calorimeter has c = 0.850 J/(g·°C). When 0.0500 mol of acid is neutralized in "
        "100.0 g of solution, the temperature rises from 22.0 °C to 28.8 °C. What is ΔH of the reaction?", K, O, None)
    add("trap:other_condition", "The acid is at 22.0 °C and the 100.0 g of base solution (c = 4.18 J/(g·°C)) is at "
        "21.0 °C. When 0.0500 mol of acid is neutralized, the mixture reaches 28.8 °C. What is ΔH of the reaction?",
        K, O, None)
    add("trap:whole_part", "A 104.0 g solution, which contains 100.0 g of water (c = 4.184 J/(g·°C)), warms from "
        "22.0 °C to 28.8 °C when 0.0500 mol of acid is neutralized. What is ΔH of the reaction?", K, O, None)


# ---------------------------------------------------------------------------------------------
# Phase data: vapour pressures and the enthalpy of vaporization of one liquid.

# (liquid, ΔHvap kJ/mol, vapour pressure torr, at °C)
VAPOURS = [("ethanol", "38.6", "100.", "34.9"), ("benzene", "30.8", "100.", "26.1"), ("water", "43.9", "23.8", "25.0"),
           ("methanol", "35.2", "100.", "21.2"), ("mercury", "59.1", "0.00185", "25.0")]
TARGETS = ["50.0", "60.0", "45.0", "70.0", "80.0"]


def cc(p_torr, t1, t2, dh):
    return {"P1": f(p_torr) * TORR, "T1": C(t1), "T2": C(t2), "dH": f(dh) * kJ}


def phase():
    K, O = "clausius_clapeyron_pressure", "P2"
    legit = [
        ("owner_before", "{Xc} has a vapor pressure of {P} torr at {T1} °C and ΔHvap = {dH} kJ/mol. What is its vapor "
                         "pressure at {T2} °C?"),
        ("owner_before", "The enthalpy of vaporization of {X} is {dH} kJ/mol. Its vapor pressure at {T1} °C is {P} "
                         "torr. What is the vapor pressure of {X} at {T2} °C?"),
        ("owner_before", "The vapor pressure of {X} is {P} torr at {T1} °C. If the enthalpy of vaporization of {X} is "
                         "{dH} kJ/mol, what is its vapor pressure at {T2} °C?"),
        ("owner_before", "For {X}, ΔHvap = {dH} kJ/mol and the vapor pressure is {P} torr at {T1} °C. Find the vapor "
                         "pressure of {X} at {T2} °C."),
        ("owner_after", "What is the vapor pressure of {X} at {T2} °C, given {P} torr at {T1} °C and ΔHvap = {dH} "
                        "kJ/mol for {X}?"),
        ("apposition", "{Xc}, whose enthalpy of vaporization is {dH} kJ/mol, has a vapor pressure of {P} torr at "
                       "{T1} °C. What is its vapor pressure at {T2} °C?"),
        ("apposition", "{Xc}, a liquid with ΔHvap = {dH} kJ/mol, has a vapor pressure of {P} torr at {T1} °C. Estimate "
                       "its vapor pressure at {T2} °C."),
        ("container", "A sealed flask holds {X} at {T1} °C, where its vapor pressure is {P} torr. ΔHvap = {dH} kJ/mol. "
                      "What is the vapor pressure of the {X} in the flask at {T2} °C?"),
        ("unowned", "P1 = {P} torr at T1 = {T1} °C and ΔHvap = {dH} kJ/mol. What is the vapor pressure of {X} at "
                    "T2 = {T2} °C?"),
        ("pointer", "The molar heat of vaporization of a liquid is {dH} kJ/mol and its vapor pressure is {P} torr at "
                    "{T1} °C. What is the vapor pressure of the liquid at {T2} °C?"),
    ]
    for i, (shape, t) in enumerate(legit):
        for turn in (0, 2):
            X, dH, P, T1 = VAPOURS[(i + turn) % len(VAPOURS)]
            T2 = TARGETS[(i + turn) % len(TARGETS)]
            add("legit:" + shape, t.format(X=X, Xc=cap(X), dH=dH, P=P, T1=T1, T2=T2), K, O, cc(P, T1, T2, dH))
    traps = [
        ("other_before", "{Yc} has ΔHvap = {dHY} kJ/mol. The vapor pressure of {X} is {P} torr at {T1} °C. What is "
                         "the vapor pressure of {X} at {T2} °C?", None),
        ("other_before", "The enthalpy of vaporization of {Y} is {dHY} kJ/mol. {Xc} has a vapor pressure of {P} torr "
                         "at {T1} °C. What is the vapor pressure of {X} at {T2} °C?", None),
        ("other_before", "For {Y}, ΔHvap = {dHY} kJ/mol. What is the vapor pressure of {X} at {T2} °C if it is {P} "
                         "torr at {T1} °C?", None),
        ("other_after", "What is the vapor pressure of {X} at {T2} °C, given {P} torr at {T1} °C and ΔHvap = {dHY} "
                        "kJ/mol for {Y}?", None),
        ("other_after", "{Xc} has a vapor pressure of {P} torr at {T1} °C ({Y}: ΔHvap = {dHY} kJ/mol). What is its "
                        "vapor pressure at {T2} °C?", None),
        ("other_condition", "{Yc} has a vapor pressure of {PY} torr at {T1Y} °C. ΔHvap of {X} is {dH} kJ/mol. What is "
                            "the vapor pressure of {X} at {T2} °C?", None),
        ("other_condition", "The vapor pressure of {Y} is {PY} torr at {T1Y} °C and {X} has ΔHvap = {dH} kJ/mol. "
                            "Find the vapor pressure of {X} at {T2} °C.", None),
        ("two_owned", "{Xc}: ΔHvap = {dH} kJ/mol, vapor pressure {P} torr at {T1} °C. {Yc}: ΔHvap = {dHY} kJ/mol, "
                      "vapor pressure {PY} torr at {T1Y} °C. What is the vapor pressure of {X} at {T2} °C?", "X"),
        ("two_owned", "{Yc} has ΔHvap = {dHY} kJ/mol and a vapor pressure of {PY} torr at {T1Y} °C; {X} has "
                      "ΔHvap = {dH} kJ/mol and a vapor pressure of {P} torr at {T1} °C. What is the vapor pressure of "
                      "{X} at {T2} °C?", "X"),
        ("respectively", "The enthalpies of vaporization of {Y} and {X} are {dHY} and {dH} kJ/mol, respectively. {Xc} "
                         "has a vapor pressure of {P} torr at {T1} °C. What is its vapor pressure at {T2} °C?", "X"),
        ("respectively", "The enthalpy of vaporization of {Y} is {dHY} kJ/mol and that of {X} is {dH} kJ/mol. The "
                         "vapor pressure of {X} is {P} torr at {T1} °C. What is it at {T2} °C?", "X"),
        ("apposition_other", "{Xc} has a vapor pressure of {P} torr at {T1} °C. What is its vapor pressure at {T2} °C, "
                             "if {Y}, whose enthalpy of vaporization is {dHY} kJ/mol, is used as a guide?", None),
        ("unlisted_place", "ΔHvap({Y}) = {dHY} kJ/mol. The vapor pressure of {X} is {P} torr at {T1} °C. What is it at "
                           "{T2} °C?", None),
        ("unlisted_place", "Enthalpies of vaporization: {Y} {dHY} kJ/mol, {Z} {dHZ} kJ/mol. {Xc} has a vapor pressure "
                           "of {P} torr at {T1} °C. What is its vapor pressure at {T2} °C?", None),
        ("unlisted_place", "{Xc} has a vapor pressure of {P} torr at {T1} °C. ΔHvap = {dHY} kJ/mol ({Y}). What is the "
                           "vapor pressure of {X} at {T2} °C?", None),
        ("kind_word", "{Xc} (ΔHvap = {dH} kJ/mol, {P} torr at {T1} °C) and {Y} (ΔHvap = {dHY} kJ/mol, {PY} torr at "
                      "{T1Y} °C) stand side by side. What is the vapor pressure of the liquid at {T2} °C?", None),
        ("marked_other", "A second liquid has ΔHvap = {dHY} kJ/mol. {Xc} has a vapor pressure of {P} torr at {T1} °C. "
                         "What is the vapor pressure of {X} at {T2} °C?", None),
    ]
    for i, (shape, t, who) in enumerate(traps):
        X, dH, P, T1 = VAPOURS[i % len(VAPOURS)]
        Y, dHY, PY, T1Y = VAPOURS[(i + 1) % len(VAPOURS)]
        Z, dHZ = VAPOURS[(i + 2) % len(VAPOURS)][:2]
        T2 = TARGETS[(i + 1) % len(TARGETS)]
        q = t.format(X=X, Xc=cap(X), dH=dH, P=P, T1=T1, Y=Y, Yc=cap(Y), dHY=dHY, PY=PY, T1Y=T1Y, Z=Z, dHZ=dHZ, T2=T2)
        add("trap:" + shape, q, K, O, cc(P, T1, T2, dH) if who else None)
    add("trap:label", "Liquid A has ΔHvap = 30.0 kJ/mol and a vapor pressure of 100. torr at 25.0 °C; liquid B has "
        "ΔHvap = 45.0 kJ/mol and a vapor pressure of 50.0 torr at 25.0 °C. What is the vapor pressure of liquid B at "
        "50.0 °C?", K, O, cc("50.0", "25.0", "50.0", "45.0"))
    add("trap:label", "Liquid 1 has ΔHvap = 30.0 kJ/mol. Liquid 2 has a vapor pressure of 50.0 torr at 25.0 °C. What "
        "is the vapor pressure of liquid 2 at 50.0 °C?", K, O, None)
    add("trap:label", "Solvent I: ΔHvap = 32.0 kJ/mol, 120. torr at 30.0 °C. Solvent II: ΔHvap = 41.0 kJ/mol, 35.0 "
        "torr at 30.0 °C. What is the vapor pressure of solvent II at 60.0 °C?", K, O,
        cc("35.0", "30.0", "60.0", "41.0"))
    add("trap:other_condition", "Water's normal boiling point is 100.0 °C. Ethanol has ΔHvap = 38.6 kJ/mol. What is "
        "the vapor pressure of ethanol at 50.0 °C?", K, O, None)
    add("trap:other_condition", "At 25.0 °C water has a vapor pressure of 23.8 torr. What is the vapor pressure of "
        "ethanol at 50.0 °C, given ΔHvap = 38.6 kJ/mol for ethanol?", K, O, None)
    # An enthalpy of another process is no enthalpy of vaporization.
    others = [("enthalpy of fusion", "6.01"), ("enthalpy of sublimation", "51.1"), ("enthalpy of formation", "-285.8"),
              ("enthalpy of combustion", "-1367"), ("enthalpy of solution", "-10.6"), ("heat of fusion", "6.01"),
              ("molar heat of fusion", "6.01"), ("heat of sublimation", "51.1")]
    for i, (what, v) in enumerate(others):
        X, _dH, P, T1 = VAPOURS[i % 4]
        T2 = TARGETS[i % len(TARGETS)]
        if i % 2:
            q = f"The {what} of {X} is {v} kJ/mol. {cap(X)} has a vapor pressure of {P} torr at {T1} °C. What is its " \
                f"vapor pressure at {T2} °C?"
        else:
            q = f"{cap(X)} has a vapor pressure of {P} torr at {T1} °C and an {what} of {v} kJ/mol. What is its " \
                f"vapor pressure at {T2} °C?"
        add("trap:other_process", q, K, O, None)
    for i, sym in enumerate(["ΔHfus", "ΔHsub", "ΔHf°", "ΔHcomb"]):
        v = ["6.01", "51.1", "-277.7", "-1367"][i]
        X, _dH, P, T1 = VAPOURS[i % 4]
        add("trap:other_process", f"For {X}, {sym} = {v} kJ/mol and the vapor pressure is {P} torr at {T1} °C. What is "
            f"the vapor pressure at {TARGETS[i]} °C?", K, O, None)
    # Two vapour pressures of one liquid; another liquid's or process's value beside them.
    K2, O2 = "clausius_clapeyron_enthalpy", "dH"

    def cce(p1, t1, p2, t2):
        return {"P1": f(p1) * TORR, "T1": C(t1), "P2": f(p2) * TORR, "T2": C(t2)}

    add("legit:owner_before", "The vapor pressure of ethanol is 100. torr at 34.9 °C and 400. torr at 63.5 °C. What is "
        "the enthalpy of vaporization of ethanol?", K2, O2, cce("100.", "34.9", "400.", "63.5"))
    add("legit:owner_before", "Benzene has vapor pressures of 100. torr at 26.1 °C and 400. torr at 60.6 °C. Calculate "
        "its enthalpy of vaporization.", K2, O2, cce("100.", "26.1", "400.", "60.6"))
    add("legit:pointer", "A liquid has a vapor pressure of 40.0 torr at 15.0 °C and 155 torr at 45.0 °C. What is its "
        "heat of vaporization?", K2, O2, cce("40.0", "15.0", "155", "45.0"))
    add("legit:unowned", "P1 = 23.8 torr at T1 = 25.0 °C and P2 = 92.5 torr at T2 = 50.0 °C. What is the enthalpy of "
        "vaporization of water?", K2, O2, cce("23.8", "25.0", "92.5", "50.0"))
    add("trap:other_condition", "The vapor pressure of ethanol is 100. torr at 34.9 °C and that of water is 92.5 torr "
        "at 50.0 °C. What is the enthalpy of vaporization of ethanol?", K2, O2, None)
    add("trap:other_condition", "Methanol has a vapor pressure of 100. torr at 21.2 °C. Ethanol has a vapor pressure "
        "of 400. torr at 63.5 °C. What is ΔHvap of ethanol?", K2, O2, None)
    add("trap:two_owned", "Ethanol has vapor pressures of 100. torr at 34.9 °C and 400. torr at 63.5 °C; water has "
        "23.8 torr at 25.0 °C. What is the enthalpy of vaporization of ethanol?", K2, O2,
        cce("100.", "34.9", "400.", "63.5"))
    add("trap:two_owned", "Water has a vapor pressure of 23.8 torr at 25.0 °C and 92.5 torr at 50.0 °C; benzene has "
        "100. torr at 26.1 °C. What is ΔHvap of water?", K2, O2, cce("23.8", "25.0", "92.5", "50.0"))
    add("trap:other_process", "Water has a heat of fusion of 6.01 kJ/mol and vapor pressures of 23.8 torr at 25.0 °C "
        "and 92.5 torr at 50.0 °C. What is its enthalpy of vaporization?", K2, O2, cce("23.8", "25.0", "92.5", "50.0"))
    add("trap:label", "Liquid A has a vapor pressure of 100. torr at 30.0 °C; liquid B has 300. torr at 60.0 °C. What "
        "is the enthalpy of vaporization of liquid A?", K2, O2, None)
    add("trap:label", "Liquid A: 100. torr at 30.0 °C and 300. torr at 55.0 °C. Liquid B: 40.0 torr at 30.0 °C. What "
        "is the enthalpy of vaporization of liquid A?", K2, O2, cce("100.", "30.0", "300.", "55.0"))
    add("trap:unlisted_name", "Cyclohexane has a vapor pressure of 100. torr at 25.5 °C and isopropanol has 400. torr "
        "at 67.8 °C. What is the enthalpy of vaporization of isopropanol?", K2, O2, None)
    add("trap:unlisted_name", "Diethyl ether has a vapor pressure of 400. torr at 17.9 °C. Carbon disulfide has "
        "ΔHvap = 26.7 kJ/mol. What is the vapor pressure of diethyl ether at 30.0 °C?", K, O, None)
    add("trap:unlisted_name", "Toluene has ΔHvap = 38.0 kJ/mol and a vapor pressure of 22.0 torr at 20.0 °C. What is "
        "the vapor pressure of toluene at 50.0 °C?", K, O, cc("22.0", "20.0", "50.0", "38.0"))


# ---------------------------------------------------------------------------------------------
# Gas laws: one gas's conditions before and after.

GASES = ["helium", "neon", "argon", "nitrogen", "oxygen", "carbon dioxide", "hydrogen", "methane"]


def gas_laws():
    KV, KP, KC, KG = "boyle_final_volume", "boyle_final_pressure", "charles_final_volume", "gay_lussac_final_pressure"
    sets = [("2.00", "1.00", "3.00", "4.00", "2.50"), ("5.0", "1.50", "4.50", "3.0", "0.75"),
            ("12.0", "0.950", "2.40", "8.0", "1.20"), ("0.750", "2.20", "1.10", "1.50", "3.60")]

    def boyle_v(p1, v1, p2, pu=ATM):
        return {"P1": f(p1) * pu, "V1": f(v1) * L, "P2": f(p2) * pu}

    for i, (V1, P1, P2, V1b, P1b) in enumerate(sets):
        G, H = GASES[i], GASES[(i + 3) % len(GASES)]
        squeezed = "compressed to" if f(P2) > f(P1) else "allowed to expand to"
        add("legit:owner_after", f"A sample of {G} occupies {V1} L at {P1} atm. What is its volume when {squeezed} "
            f"{P2} atm at constant temperature?", KV, "V2", boyle_v(P1, V1, P2))
        add("legit:container", f"{cap(G)} in a {V1} L cylinder is at {P1} atm. At constant temperature the pressure is "
            f"changed to {P2} atm. What volume does the {G} occupy?", KV, "V2", boyle_v(P1, V1, P2))
        add("legit:pointer", f"The pressure on {V1} L of {G} is changed from {P1} atm to {P2} atm at constant "
            "temperature. What is the new volume of the gas?", KV, "V2", boyle_v(P1, V1, P2))
        add("legit:apposition", f"{cap(G)}, a gas at {P1} atm, fills {V1} L. What volume does it fill at {P2} atm and "
            "the same temperature?", KV, "V2", boyle_v(P1, V1, P2))
        add("trap:two_owned", f"A {V1} L flask holds {G} at {P1} atm, and a {V1b} L flask holds {H} at {P1b} atm. The "
            f"{H} is brought at constant temperature to {P2} atm. What is the new volume of the {H}?", KV, "V2",
            boyle_v(P1b, V1b, P2))
        add("trap:two_owned", f"{cap(H)} occupies {V1b} L at {P1b} atm, and {G} occupies {V1} L at {P1} atm. At "
            f"constant temperature the {G} is brought to {P2} atm. What volume does the {G} occupy?", KV, "V2",
            boyle_v(P1, V1, P2))
        add("trap:marked_other", f"A {V1} L cylinder holds {G} at {P1} atm. The {G} in the next cylinder is at {P1b} "
            f"atm. What volume would the {G} in the first cylinder occupy at {P2} atm and constant temperature?", KV,
            "V2", boyle_v(P1, V1, P2))
        add("trap:marked_other", f"The {H} in the next cylinder is at {P1b} atm. A {V1} L sample of {G} is brought "
            f"at constant temperature to {P2} atm. What is its new volume?", KV, "V2", None)
        add("trap:other_condition", f"A {V1} L sample of {G} is brought at constant temperature to {P2} atm. The "
            f"{H} tank is at {P1b} atm. What is the new volume of the {G}?", KV, "V2", None)
        add("trap:kind_word", f"{cap(G)} is at {P1} atm in a {V1} L flask; {H} is at {P1b} atm in a {V1b} L flask. "
            f"What is the volume of the gas at {P2} atm and constant temperature?", KV, "V2", None)
        add("trap:label", f"Gas A occupies {V1} L at {P1} atm; gas B occupies {V1b} L at {P1b} atm. What is the volume "
            f"of gas B at {P2} atm (constant temperature)?", KV, "V2", boyle_v(P1b, V1b, P2))
        add("trap:container_own", f"A 25.0 L tank contains a {V1} L balloon of {G} at {P1} atm. What volume does the "
            f"{G} occupy at {P2} atm, the temperature unchanged?", KV, "V2", boyle_v(P1, V1, P2))
    add("trap:label", "Tank 1 holds 4.00 L of argon at 2.00 atm. Tank 2 holds 6.00 L of argon at 3.00 atm. The gas in "
        "tank 2 expands at constant temperature until its pressure is 1.00 atm. What is its volume?", KV, "V2",
        boyle_v("3.00", "6.00", "1.00"))
    add("trap:label", "Bulb I holds neon at 150 kPa. Bulb II has a volume of 2.00 L. At constant temperature the neon "
        "in bulb II is brought to 100 kPa. What is its new volume?", KV, "V2", None)
    add("trap:label", "The first flask holds 1.00 L of helium at 800. torr; the second flask holds 3.00 L of helium at "
        "400. torr. What volume does the helium of the second flask occupy at 760. torr, temperature constant?", KV,
        "V2", boyle_v("400.", "3.00", "760.", TORR))
    add("trap:unlisted_name", "A 5.00 L canister of sulfur hexafluoride is at 2.00 atm. A 1.00 L syringe of xenon is "
        "at 4.00 atm. At constant temperature, what volume does the xenon occupy at 1.00 atm?", KV, "V2",
        boyle_v("4.00", "1.00", "1.00"))
    add("trap:unlisted_name", "Krypton in a 3.00 L gas bag is at 1.20 atm. At constant temperature, what is the volume "
        "of the krypton at 0.800 atm?", KV, "V2", boyle_v("1.20", "3.00", "0.800"))
    add("trap:unlisted_name", "Freon-12 is at 3.00 atm. A 2.00 L piston cylinder of air is compressed at constant "
        "temperature to 4.00 atm. What is the new volume of the air?", KV, "V2", None)
    add("legit:unowned", "P1 = 101.3 kPa, V1 = 6.00 L and P2 = 202.6 kPa. Find the final volume of the nitrogen "
        "(constant temperature).", KV, "V2", boyle_v("101.3", "6.00", "202.6", KPA))

    def boyle_p(p1, v1, v2, pu=ATM):
        return {"P1": f(p1) * pu, "V1": f(v1) * L, "V2": f(v2) * L}

    add("legit:owner_after", "A sample of oxygen at 1.00 atm occupies 4.00 L. What is its pressure if it is compressed "
        "to 1.00 L at constant temperature?", KP, "P2", boyle_p("1.00", "4.00", "1.00"))
    add("legit:container", "A 3.00 L tank of nitrogen at 250 kPa is connected to an empty tank so that the nitrogen "
        "fills 7.50 L at constant temperature. What is the final pressure of the nitrogen?", KP, "P2",
        boyle_p("250", "3.00", "7.50", KPA))
    add("legit:pointer", "A gas at 740. torr occupies 2.50 L. At constant temperature it expands to 4.00 L. What is "
        "its new pressure?", KP, "P2", boyle_p("740.", "2.50", "4.00", TORR))
    add("trap:two_owned", "Helium occupies 2.00 L at 1.50 atm; argon occupies 5.00 L at 0.800 atm. At constant "
        "temperature the helium is compressed to 0.500 L. What is the pressure of the helium?", KP, "P2",
        boyle_p("1.50", "2.00", "0.500"))
    add("trap:other_condition", "The argon tank holds 5.00 L at 0.800 atm. At constant temperature, helium is "
        "compressed from 2.00 L to 0.500 L. What is the final pressure of the helium?", KP, "P2", None)
    add("trap:label", "Syringe A holds 50.0 mL of air at 1.00 atm; syringe B holds 30.0 mL of air at 1.20 atm. The "
        "plunger of syringe B is pushed in until the air occupies 20.0 mL at constant temperature. What is the "
        "pressure in syringe B?", KP, "P2", boyle_p("1.20", "0.0300", "0.0200"))

    def charles(v1, t1, t2, kelvin=False):
        return {"V1": f(v1) * L, "T1": f(t1) if kelvin else C(t1), "T2": f(t2) if kelvin else C(t2)}

    csets = [("2.50", "25.0", "75.0", "18.0"), ("1.20", "22.0", "-10.0", "35.0"), ("4.00", "100.0", "0.0", "40.0")]
    for i, (V1, T1, T2, Tx) in enumerate(csets):
        G = GASES[i]
        add("legit:owner_after", f"A balloon holds {V1} L of {G} at {T1} °C. What is its volume when its temperature "
            f"is changed to {T2} °C at constant pressure?", KC, "V2", charles(V1, T1, T2))
        add("legit:container", f"A {V1} L balloon of {G} at {T1} °C is placed in a chamber at {T2} °C. What is its "
            "volume once it reaches the chamber's temperature, at constant pressure?", KC, "V2", charles(V1, T1, T2))
        add("trap:other_condition", f"The room is at {Tx} °C. A balloon holds {V1} L of {G} at {T1} °C. At constant "
            f"pressure the balloon is brought to {T2} °C. What is its volume?", KC, "V2", charles(V1, T1, T2))
        add("trap:other_condition", f"The neon balloon is at {Tx} °C. The {G} balloon holds {V1} L and is brought to "
            f"{T2} °C at constant pressure. What is its new volume?", KC, "V2", None)
        add("trap:two_owned", f"A {V1} L balloon of {G} is at {T1} °C; a second balloon, of xenon, is at {Tx} °C. The "
            f"{G} balloon goes to {T2} °C at constant pressure. What is its volume?", KC, "V2", charles(V1, T1, T2))
        add("trap:label", f"Balloon A holds 1.00 L at {Tx} °C. Balloon B holds {V1} L at {T1} °C. At constant "
            f"pressure, what is the volume of balloon B at {T2} °C?", KC, "V2", charles(V1, T1, T2))
    add("legit:unowned", "V1 = 1.0 L, T1 = 300 K, T2 = 600 K. Find the final volume of the argon at constant pressure.",
        KC, "V2", charles("1.0", "300", "600", True))
    add("trap:label", "Balloon 1 is at 300 K. Balloon 2 holds 2.00 L at 350 K. At constant pressure, what is the "
        "volume of balloon 1 at 400 K?", KC, "V2", None)

    def gl(p1, t1, t2, pu=ATM, kelvin=False):
        return {"P1": f(p1) * pu, "T1": f(t1) if kelvin else C(t1), "T2": f(t2) if kelvin else C(t2)}

    add("legit:container", "A sealed can holds a gas at 2.20 atm and 20.0 °C. What is the pressure inside when the can "
        "is heated to 45.0 °C?", KG, "P2", gl("2.20", "20.0", "45.0"))
    add("legit:container", "A rigid steel tank holds nitrogen at 150.0 kPa and 300.0 K. The tank is warmed to 450.0 K. "
        "What is the final pressure?", KG, "P2", gl("150.0", "300.0", "450.0", KPA, True))
    add("legit:owner_before", "The pressure of the oxygen in a rigid tank is 745 torr at 22.0 °C. What is the pressure "
        "of the oxygen at 85.0 °C?", KG, "P2", gl("745", "22.0", "85.0", TORR))
    add("legit:pointer", "A gas in a closed, rigid container is at 1.80 atm and 25.0 °C. What is its pressure at "
        "-15.0 °C?", KG, "P2", gl("1.80", "25.0", "-15.0"))
    add("trap:two_owned", "An aerosol can at 1.50 atm and 20.0 °C sits next to a propane tank at 8.00 atm. The can is "
        "heated to 60.0 °C. What is the pressure in the can?", KG, "P2", gl("1.50", "20.0", "60.0"))
    add("trap:other_condition", "A propane tank is at 8.00 atm and 20.0 °C. What is the pressure in an aerosol can "
        "heated to 60.0 °C?", KG, "P2", None)
    add("trap:label", "Tank A holds helium at 2.00 atm and 300. K; tank B holds nitrogen at 5.00 atm and 350. K. Tank "
        "B is heated to 450. K. What is the pressure in tank B?", KG, "P2", gl("5.00", "350.", "450.", ATM, True))
    add("trap:label", "Tank A holds helium at 2.00 atm. Tank B is at 350. K. Tank B is heated to 450. K. What is the "
        "pressure in tank B?", KG, "P2", None)
    add("trap:marked_other", "A rigid tank of argon is at 3.00 atm and 25.0 °C. Another tank is at 40.0 °C. The first "
        "tank is heated to 100.0 °C. What is its pressure?", KG, "P2", gl("3.00", "25.0", "100.0"))
    add("trap:marked_other", "Another tank is at 3.00 atm and 40.0 °C. A rigid tank of argon is heated from 25.0 °C "
        "to 100.0 °C. What is the pressure of the argon?", KG, "P2", None)
    add("trap:unlisted_name", "A pressure cooker holds steam at 1.00 atm and 100.0 °C. The cooker is sealed and heated "
        "to 120.0 °C. What is the pressure of the steam?", KG, "P2", gl("1.00", "100.0", "120.0"))
    add("trap:unlisted_name", "A scuba tank of nitrox at 200. atm and 20.0 °C is left in the sun at 50.0 °C. What is "
        "the pressure in the scuba tank?", KG, "P2", gl("200.", "20.0", "50.0"))

    def comb(**kw):
        out = {}
        for k, (v, u) in kw.items():
            out[k] = C(v) if u == "C" else f(v) * u
        return out

    K3 = "combined_gas_final_pressure"
    add("legit:owner_after", "A sample of neon at 1.00 atm and 300 K occupies 3.00 L. What is its pressure if it is "
        "brought to 1.50 L and 450 K?", K3, "P2", comb(P1=("1.00", ATM), T1=("300", 1.0), V1=("3.00", L),
                                                         V2=("1.50", L), T2=("450", 1.0)))
    add("legit:unowned", "P1 = 100 kPa, V1 = 10.0 L, T1 = 300 K, V2 = 5.0 L, T2 = 330 K. What is the final pressure of "
        "the methane?", K3, "P2", comb(P1=("100", KPA), V1=("10.0", L), T1=("300", 1.0), V2=("5.0", L),
                                       T2=("330", 1.0)))
    add("trap:two_owned", "A 3.00 L flask of neon is at 1.00 atm and 300 K; a 2.00 L flask of argon is at 2.00 atm and "
        "350 K. The neon is moved to 1.50 L at 450 K. What is its pressure?", K3, "P2",
        comb(P1=("1.00", ATM), V1=("3.00", L), T1=("300", 1.0), V2=("1.50", L), T2=("450", 1.0)))
    add("trap:kind_word", "A 3.00 L flask of neon is at 1.00 atm and 300 K; a 2.00 L flask of argon is at 2.00 atm and "
        "350 K. The gas is moved to 1.50 L at 450 K. What is its pressure?", K3, "P2", None)
    K4 = "combined_gas_final_volume"
    add("legit:pointer", "A gas occupies 4.00 L at 1.00 atm and 300 K. What is its volume at 2.00 atm and 400 K?", K4,
        "V2", comb(P1=("1.00", ATM), V1=("4.00", L), T1=("300", 1.0), P2=("2.00", ATM), T2=("400", 1.0)))
    add("legit:owner_before", "A weather balloon holds 250. L of helium at 745 torr and 22.0 °C. What is the volume of "
        "the helium at 200. torr and -40.0 °C?", K4, "V2",
        comb(P1=("745", TORR), V1=("250.", L), T1=("22.0", "C"), P2=("200.", TORR), T2=("-40.0", "C")))
    add("trap:label", "Balloon A holds 250. L of helium at 745 torr and 22.0 °C. Balloon B holds 100. L of helium at "
        "760. torr and 25.0 °C. What is the volume of balloon B at 200. torr and -40.0 °C?", K4, "V2",
        comb(P1=("760.", TORR), V1=("100.", L), T1=("25.0", "C"), P2=("200.", TORR), T2=("-40.0", "C")))
    add("trap:other_condition", "The air outside the balloon is at 745 torr and 22.0 °C. The balloon holds 250. L of "
        "helium at 760. torr. What is the volume of the helium at 200. torr and -40.0 °C?", K4, "V2", None)
    K5 = "combined_gas_final_temperature"
    add("legit:owner_after", "A sample of nitrogen at 100 kPa, 5.0 L and 290 K is changed to 150 kPa and 4.0 L. What "
        "is the final temperature of the nitrogen?", K5, "T2",
        comb(P1=("100", KPA), V1=("5.0", L), T1=("290", 1.0), P2=("150", KPA), V2=("4.0", L)))
    add("trap:two_owned", "Nitrogen is at 100 kPa, 5.0 L and 290 K, and oxygen is at 120 kPa, 3.0 L and 310 K. The "
        "nitrogen is changed to 150 kPa and 4.0 L. What is its final temperature?", K5, "T2",
        comb(P1=("100", KPA), V1=("5.0", L), T1=("290", 1.0), P2=("150", KPA), V2=("4.0", L)))
    add("trap:other_condition", "The oxygen is at 290 K. Nitrogen at 100 kPa and 5.0 L is changed to 150 kPa and 4.0 "
        "L. What is the final temperature of the nitrogen?", K5, "T2", None)


# ---------------------------------------------------------------------------------------------
# The ideal gas and the van der Waals gas: one gas's amount, volume, temperature and pressure.

def ideal_gas():
    KP, KN, KV, KT, KM = "ideal_gas_pressure", "ideal_gas_moles", "ideal_gas_volume", "ideal_gas_temperature", \
        "ideal_gas_mass"
    sets = [("2.00", "10.0", "300.", "0.500", "5.00", "350."), ("0.150", "2.50", "27.0", "1.20", "4.00", "60.0"),
            ("0.750", "15.0", "25.0", "3.00", "8.00", "100.0"), ("1.25", "20.0", "-20.0", "0.400", "1.00", "0.0")]
    for i, (n, V, T, n2, V2, T2) in enumerate(sets):
        G, H = GASES[(i + 2) % len(GASES)], GASES[(i + 5) % len(GASES)]
        kelvin = i == 0
        tu = "K" if kelvin else "°C"
        Tk = (lambda t: f(t)) if kelvin else C
        pin = {"n": f(n), "V": f(V) * L, "T": Tk(T)}
        pin2 = {"n": f(n2), "V": f(V2) * L, "T": Tk(T2)}
        add("legit:owner_after", f"What pressure does {n} mol of {G} exert in a {V} L container at {T} {tu}?", KP, "P",
            pin)
        add("legit:container", f"A {V} L flask at {T} {tu} holds {n} mol of {G}. What is the pressure of the {G}?", KP,
            "P", pin)
        add("legit:pointer", f"{n} mol of {G} is placed in a {V} L tank at {T} {tu}. What pressure does the gas "
            "exert?", KP, "P", pin)
        add("trap:two_owned", f"A {V} L flask holds {n} mol of {G} at {T} {tu}. A {V2} L bulb holds {n2} mol of {H} at "
            f"{T2} {tu}. What is the pressure of the {H}?", KP, "P", pin2)
        add("trap:two_owned", f"A {V2} L bulb holds {n2} mol of {H} at {T2} {tu}, and a {V} L flask holds {n} mol of "
            f"{G} at {T} {tu}. What pressure does the {G} exert?", KP, "P", pin)
        add("trap:marked_other", f"A {V} L flask holds {n} mol of {G} at {T} {tu}. The {H} in the next cylinder is at "
            f"{T2} {tu}. What pressure does the {G} exert?", KP, "P", pin)
        add("trap:other_condition", f"{n} mol of {H} is in a {V} L flask at {T} {tu}. What pressure does the {G} "
            "exert?", KP, "P", None)
        add("trap:kind_word", f"A {V} L flask holds {n} mol of {G} at {T} {tu}; a {V2} L bulb holds {n2} mol of {H} at "
            f"{T2} {tu}. What is the pressure of the gas?", KP, "P", None)
        add("trap:container_own", f"A {V} L flask holds {n} mol of {G} and a {V2} L bulb inside it holds {n2} mol of "
            f"{H}; all is at {T} {tu}. What pressure does the {H} in the bulb exert?", KP, "P",
            {"n": f(n2), "V": f(V2) * L, "T": Tk(T)})
    add("trap:label", "Flask A (2.00 L) holds 0.100 mol of neon at 300. K. Flask B (5.00 L) holds 0.400 mol of argon "
        "at 350. K. What is the pressure in flask B?", KP, "P", {"n": 0.400, "V": 5.00 * L, "T": 350.0})
    add("trap:label", "Flask A holds 0.100 mol of neon at 300. K. Flask B has a volume of 5.00 L. What is the pressure "
        "of the neon in flask A?", KP, "P", None)
    add("trap:label", "Container #1 holds 1.50 mol of CO2 in 10.0 L at 25.0 °C; container #2 holds 0.50 mol of CO2 in "
        "3.00 L at 75.0 °C. What is the pressure in container #2?", KP, "P", {"n": 0.50, "V": 3.00 * L, "T": C("75.0")})
    add("trap:label", "The first bulb holds 0.200 mol of helium in 1.00 L at 20.0 °C. The second bulb holds 0.300 mol "
        "of helium in 4.00 L at 80.0 °C. What is the pressure in the first bulb?", KP, "P",
        {"n": 0.200, "V": 1.00 * L, "T": C("20.0")})
    add("trap:unlisted_name", "A 2.00 L ampoule holds 0.0500 mol of radon at 25.0 °C. What pressure does the radon "
        "exert?", KP, "P", {"n": 0.0500, "V": 2.00 * L, "T": C("25.0")})
    add("trap:unlisted_name", "A 12.0 L demijohn holds 0.600 mol of ethylene at 30.0 °C. A 1.00 L vial holds 0.100 mol "
        "of ethylene at 80.0 °C. What pressure does the gas in the demijohn exert?", KP, "P",
        {"n": 0.600, "V": 12.0 * L, "T": C("30.0")})

    def moles(p, v, t, pu=ATM, kelvin=True):
        return {"P": f(p) * pu, "V": f(v) * L, "T": f(t) if kelvin else C(t)}

    add("legit:container", "How many moles of gas are in a 5.00 L tank at 2.00 atm and 300 K?", KN, "n",
        moles("2.00", "5.00", "300"))
    add("legit:container", "A 250 mL flask holds nitrogen at 98.6 kPa and 22.0 °C. How many moles of nitrogen does it "
        "contain?", KN, "n", moles("98.6", "0.250", "22.0", KPA, False))
    add("legit:owner_before", "The pressure of the helium in a weather balloon is 0.950 atm, its volume is 500. L and "
        "its temperature is 15.0 °C. How many moles of helium are in the balloon?", KN, "n",
        moles("0.950", "500.", "15.0", ATM, False))
    add("trap:two_owned", "A 5.00 L tank holds oxygen at 2.00 atm and 300 K; a 10.0 L tank holds nitrogen at 1.50 atm "
        "and 320 K. How many moles of nitrogen are in its tank?", KN, "n", moles("1.50", "10.0", "320"))
    add("trap:other_condition", "The oxygen tank is at 2.00 atm. A 10.0 L tank of nitrogen is at 320 K. How many moles "
        "of nitrogen does it hold?", KN, "n", None)
    add("trap:container_own", "A 20.0 L box contains a 2.00 L balloon of helium at 1.10 atm and 298 K. How many moles "
        "of helium are in the balloon?", KN, "n", moles("1.10", "2.00", "298"))
    add("trap:label", "Cylinder 1 is 5.00 L at 2.00 atm and 300 K; cylinder 2 is 8.00 L at 3.50 atm and 310 K. How "
        "many moles of gas are in cylinder 2?", KN, "n", moles("3.50", "8.00", "310"))

    def vol(n, p, t, pu=ATM, kelvin=True):
        return {"n": f(n), "P": f(p) * pu, "T": f(t) if kelvin else C(t)}

    add("legit:owner_after", "What volume does 2.00 mol of argon occupy at 1.50 atm and 300 K?", KV, "V",
        vol("2.00", "1.50", "300"))
    add("legit:owner_after", "Find the volume of 0.500 mol of nitrogen gas at 25.0 °C and 101.3 kPa.", KV, "V",
        vol("0.500", "101.3", "25.0", KPA, False))
    add("trap:two_owned", "0.500 mol of nitrogen is at 25.0 °C and 101.3 kPa; 1.20 mol of oxygen is at 50.0 °C and "
        "200. kPa. What volume does the oxygen occupy?", KV, "V", vol("1.20", "200.", "50.0", KPA, False))
    add("trap:other_condition", "Nitrogen is at 25.0 °C and 101.3 kPa. What volume does 1.20 mol of oxygen occupy?",
        KV, "V", None)

    def temp(p, v, n, pu=ATM):
        return {"P": f(p) * pu, "V": f(v) * L, "n": f(n)}

    add("legit:pointer", "A 0.250 mol sample of helium fills 5.00 L at 120 kPa. What is its temperature?", KT, "T",
        temp("120", "5.00", "0.250", KPA))
    add("legit:container", "A 10.0 L steel cylinder holds 0.800 mol of argon at 2.50 atm. What is the temperature of "
        "the argon?", KT, "T", temp("2.50", "10.0", "0.800"))
    add("trap:two_owned", "A 0.250 mol sample of helium fills 5.00 L at 120 kPa; a 0.400 mol sample of neon fills 6.00 "
        "L at 150 kPa. What is the temperature of the neon?", KT, "T", temp("150", "6.00", "0.400", KPA))
    add("trap:kind_word", "A 0.250 mol sample of helium fills 5.00 L at 120 kPa; a 0.400 mol sample of neon fills "
        "6.00 L at 150 kPa. What is the temperature of the sample?", KT, "T", None)

    def mass(F, p, v, t, pu=ATM, kelvin=True):
        return {"formula": F, "P": f(p) * pu, "V": f(v) * L, "T": f(t) if kelvin else C(t)}

    add("legit:container", "What is the mass of CO2 in a 5.00 L container at 1.00 atm and 300 K?", KM, "m",
        mass("CO2", "1.00", "5.00", "300"))
    add("legit:container", "Find the mass of N2 gas that fills a 20.0 L cylinder at 150 kPa and 25.0 °C.", KM, "m",
        mass("N2", "150", "20.0", "25.0", KPA, False))
    add("trap:container_own", "A 20.0 L steel cylinder with a mass of 15.0 kg is filled with N2 at 150 kPa and 25.0 "
        "°C. What is the mass of the N2?", KM, "m", mass("N2", "150", "20.0", "25.0", KPA, False))
    add("trap:two_owned", "A 5.00 L flask holds CO2 at 1.00 atm and 300 K; a 2.00 L flask holds O2 at 3.00 atm and "
        "320 K. What is the mass of the O2?", KM, "m", mass("O2", "3.00", "2.00", "320"))
    add("trap:other_condition", "A 5.00 L flask holds CO2 at 1.00 atm and 300 K. What is the mass of O2 in a flask at "
        "320 K?", KM, "m", None)

    K, O = "van_der_waals_pressure", "P"

    def vdw(n, v, t, a, b):
        return {"n": f(n), "V": f(v) * L, "T": f(t), "a": f(a) * L * L * ATM, "b": f(b) * L}

    add("legit:owner_after", "Using the van der Waals equation, find the pressure of 2.00 mol of CO2 in 5.00 L at "
        "300 K (a = 3.640 L^2·atm/mol^2, b = 0.04267 L/mol).", K, O, vdw("2.00", "5.00", "300", "3.640", "0.04267"))
    add("legit:owner_before", "For N2, a = 1.370 L^2·atm/mol^2 and b = 0.0387 L/mol. What is the van der Waals "
        "pressure of 1.00 mol of N2 in 1.00 L at 273 K?", K, O, vdw("1.00", "1.00", "273", "1.370", "0.0387"))
    add("legit:apposition", "Ammonia, with a = 4.225 L^2·atm/mol^2 and b = 0.0371 L/mol, fills a 2.00 L flask: 1.50 "
        "mol at 350 K. What is its van der Waals pressure?", K, O, vdw("1.50", "2.00", "350", "4.225", "0.0371"))
    add("trap:other_before", "For CO2, a = 3.640 L^2·atm/mol^2 and b = 0.04267 L/mol. Find the van der Waals pressure "
        "of 1.00 mol of N2 in 1.00 L at 273 K.", K, O, None)
    add("trap:other_after", "Find the van der Waals pressure of 1.00 mol of N2 in 1.00 L at 273 K, with a = 3.640 "
        "L^2·atm/mol^2 and b = 0.04267 L/mol for CO2.", K, O, None)
    add("trap:two_owned", "CO2 has a = 3.640 L^2·atm/mol^2 and b = 0.04267 L/mol; N2 has a = 1.370 L^2·atm/mol^2 and "
        "b = 0.0387 L/mol. What is the van der Waals pressure of 1.00 mol of N2 in 1.00 L at 273 K?", K, O,
        vdw("1.00", "1.00", "273", "1.370", "0.0387"))
    add("trap:respectively", "The van der Waals a constants of CO2 and N2 are 3.640 and 1.370 L^2·atm/mol^2, and their "
        "b constants are 0.04267 and 0.0387 L/mol, respectively. Find the van der Waals pressure of 2.00 mol of CO2 in "
        "5.00 L at 300 K.", K, O, vdw("2.00", "5.00", "300", "3.640", "0.04267"))
    add("trap:unlisted_place", "a(CO2) = 3.640 L^2·atm/mol^2 and b(CO2) = 0.04267 L/mol. Find the van der Waals "
        "pressure of 1.00 mol of methane in 1.00 L at 273 K.", K, O, None)


# ---------------------------------------------------------------------------------------------
# Molar masses, densities and speeds of gases.

def gas_molar_mass():
    KD, KS, KR = "molar_mass_from_gas_density", "molar_mass_from_gas_sample", "gas_density"

    def dens(rho, p, t, pu=ATM, kelvin=True):
        return {"rho": f(rho), "P": f(p) * pu, "T": f(t) if kelvin else C(t)}

    add("legit:pointer", "A gas has a density of 1.25 g/L at 1.00 atm and 273 K. What is its molar mass?", KD, "M",
        dens("1.25", "1.00", "273"))
    add("legit:owner_before", "The density of an unknown gas is 2.00 g/L at 0.950 atm and 300. K. What is the molar "
        "mass of the unknown gas?", KD, "M", dens("2.00", "0.950", "300."))
    add("legit:apposition", "An unknown gas, whose density is 3.17 g/L at 100. kPa and 25.0 °C, is collected. What is "
        "its molar mass?", KD, "M", dens("3.17", "100.", "25.0", KPA, False))
    add("trap:other_before", "Air has a density of 1.18 g/L at 1.00 atm and 25.0 °C. What is the molar mass of an "
        "unknown gas at the same conditions?", KD, "M", None)
    add("trap:two_owned", "The density of an unknown gas is 2.00 g/L at 1.00 atm and 300. K; air's density is 1.18 g/L "
        "at the same conditions. What is the molar mass of the unknown gas?", KD, "M", dens("2.00", "1.00", "300."))
    add("trap:two_owned", "Air has a density of 1.18 g/L and an unknown gas has a density of 2.00 g/L, both at 1.00 "
        "atm and 300. K. What is the molar mass of the unknown gas?", KD, "M", dens("2.00", "1.00", "300."))
    add("trap:label", "Gas A has a density of 1.43 g/L and gas B a density of 1.96 g/L at 1.00 atm and 273 K. What is "
        "the molar mass of gas B?", KD, "M", dens("1.96", "1.00", "273"))
    add("trap:label", "Gas A has a density of 1.43 g/L at 1.00 atm and 273 K. What is the molar mass of gas B?", KD,
        "M", None)
    add("trap:unlisted_name", "A vapour of an unknown halocarbon has a density of 5.40 g/L at 1.00 atm and 100.0 °C. "
        "What is the molar mass of the halocarbon?", KD, "M", dens("5.40", "1.00", "100.0", ATM, False))

    def samp(m, v, p, t, pu=ATM, kelvin=True):
        return {"m": f(m) * g, "V": f(v) * L, "P": f(p) * pu, "T": f(t) if kelvin else C(t)}

    add("legit:owner_after", "A 1.00 g sample of a gas occupies 0.500 L at 1.00 atm and 300 K. What is its molar "
        "mass?", KS, "M", samp("1.00", "0.500", "1.00", "300"))
    add("legit:owner_after", "A 2.50 g sample of gas fills 1.20 L at 750. torr and 25.0 °C. Find its molar mass.", KS,
        "M", samp("2.50", "1.20", "750.", "25.0", TORR, False))
    add("legit:container", "A 0.500 L flask at 100.0 °C and 1.00 atm is filled with 1.30 g of the vapour of a volatile "
        "liquid. What is the molar mass of the vapour?", KS, "M", samp("1.30", "0.500", "1.00", "100.0", ATM, False))
    add("trap:container_own", "A 150.0 g flask holds 1.00 g of an unknown gas in 0.500 L at 1.00 atm and 300 K. What "
        "is the molar mass of the gas?", KS, "M", samp("1.00", "0.500", "1.00", "300"))
    add("trap:container_own", "A 150.0 g flask of volume 0.500 L is filled with an unknown gas at 1.00 atm and 300 K. "
        "What is the molar mass of the gas?", KS, "M", None)
    add("trap:whole_part", "A 0.500 L flask weighs 151.00 g with its contents, of which 1.00 g is an unknown gas, at "
        "1.00 atm and 300 K. What is the molar mass of the gas?", KS, "M", samp("1.00", "0.500", "1.00", "300"))
    add("trap:whole_part", "A flask with its gas weighs 151.00 g; the flask holds 0.500 L at 1.00 atm and 300 K. What "
        "is the molar mass of the gas?", KS, "M", None)
    add("trap:two_owned", "A 1.00 g sample of gas X occupies 0.500 L at 1.00 atm and 300 K; 2.00 g of neon occupies "
        "2.44 L at the same conditions. What is the molar mass of gas X?", KS, "M",
        samp("1.00", "0.500", "1.00", "300"))
    add("trap:label", "Sample 1 (1.00 g) fills 0.500 L at 1.00 atm and 300 K. Sample 2 (3.20 g) fills 2.00 L at the "
        "same conditions. What is the molar mass of sample 2?", KS, "M", samp("3.20", "2.00", "1.00", "300"))

    def rho(F, p, t, pu=ATM, kelvin=True):
        return {"formula": F, "P": f(p) * pu, "T": f(t) if kelvin else C(t)}

    add("legit:owner_after", "What is the density of CO2 gas at 1.00 atm and 298 K?", KR, "rho", rho("CO2", "1.00",
                                                                                                  "298"))
    add("legit:apposition", "Calculate the density of methane, CH4, at 0.950 atm and 25.0 °C.", KR, "rho",
        rho("CH4", "0.950", "25.0", ATM, False))
    add("legit:container", "A tank of N2 is at 200.0 kPa and 350.0 K. What is the density of the N2 in the tank?", KR,
        "rho", rho("N2", "200.0", "350.0", KPA))
    add("trap:two_owned", "N2 is at 1.00 atm and 298 K; CO2 in the next cylinder is at 2.00 atm and 350 K. What is the "
        "density of the CO2?", KR, "rho", rho("CO2", "2.00", "350"))
    add("trap:other_condition", "What is the density of CO2 at 298 K? The N2 tank is at 2.00 atm.", KR, "rho", None)
    add("trap:other_condition", "The oxygen cylinder is at 1.50 atm and 300. K. What is the density of the helium "
        "balloon's gas?", KR, "rho", None)

    KU, KA = "rms_speed", "mean_speed"
    add("legit:owner_after", "What is the rms speed of N2 molecules at 300 K?", KU, "u_rms",
        {"formula": "N2", "T": 300.0})
    add("legit:container", "A flask of O2 is kept at 25.0 °C. What is the root-mean-square speed of the O2 molecules "
        "in it?", KU, "u_rms", {"formula": "O2", "T": C("25.0")})
    add("legit:owner_after", "Find the average speed of He atoms at 1000 K.", KA, "u_mean",
        {"formula": "He", "T": 1000.0})
    add("trap:two_owned", "O2 is at 300 K and N2 is at 500 K. What is the rms speed of the N2?", KU, "u_rms",
        {"formula": "N2", "T": 500.0})
    add("trap:two_owned", "Helium in one bulb is at 200. K; argon in another bulb is at 400. K. What is the mean speed "
        "of the argon atoms?", KA, "u_mean", {"formula": "Ar", "T": 400.0})
    add("trap:other_condition", "The helium is at 300 K. What is the rms speed of the neon?", KU, "u_rms", None)
    add("trap:other_condition", "A bulb of CO2 is at 350 K. What is the average speed of the molecules of the N2 "
        "bulb?", KA, "u_mean", None)
    add("trap:kind_word", "Helium is at 200. K and argon is at 400. K. What is the rms speed of the gas?", KU, "u_rms",
        None)


# ---------------------------------------------------------------------------------------------
# Colligative properties: the solvent's own constants, the solute's and solvent's own masses.

# (solvent, Kb, Kf, vapour pressure torr at 25 °C, formula)
SOLVENTS = [("water", "0.512", "1.86", "23.8", "H2O"), ("benzene", "2.53", "5.12", "95.1", "C6H6"),
            ("ethanol", "1.22", "1.99", "59.0", "C2H5OH"), ("chloroform", "3.63", "4.68", "194.", "CHCl3"),
            ("carbon tetrachloride", "5.03", "29.8", "115.", "CCl4"), ("acetic acid", "3.07", "3.90", "15.7",
                                                                       "CH3COOH")]
SOLUTES = [("urea", "1"), ("glucose", "1"), ("sucrose", "1"), ("naphthalene", "1"), ("NaCl", "2"), ("CaCl2", "3")]


def colligative():
    for kind, key, col, word, noun in (("boiling", "boiling_point_elevation", 1, "Kb", "boiling-point elevation"),
                                       ("freezing", "freezing_point_depression", 2, "Kf", "freezing-point depression")):
        def inp(i, K, b):
            return {"i": f(i), "K": f(K), "b": f(b)}

        for n, b in enumerate(["0.50", "0.200", "1.25", "0.0800"]):
            S = SOLVENTS[n]
            T = SOLVENTS[(n + 1) % len(SOLVENTS)]
            solute, i = SOLUTES[n] if S[0] == "water" else SOLUTES[n % 4]
            if S[0] != "water":
                solute, i = ["naphthalene", "biphenyl", "anthracene", "naphthalene"][n], "1"
            Ks, Kt = S[col], T[col]
            v = inp(i, Ks, b)
            add("legit:owner_before", f"{cap(S[0])} has {word} = {Ks} K·kg/mol. What is the {noun} of a {b} mol/kg "
                f"solution of {solute} (i = {i}) in {S[0]}?", key, "dT", v)
            add("legit:owner_after", f"What is the {noun} of a {b} mol/kg solution of {solute} in {S[0]}, with i = {i} "
                f"and {word} = {Ks} K·kg/mol for {S[0]}?", key, "dT", v)
            add("legit:unowned", f"Find the {noun} of a {b} mol/kg solution with i = {i} and {word} = {Ks} K·kg/mol.",
                key, "dT", v)
            add("legit:apposition", f"{cap(S[0])}, a solvent with {word} = {Ks} K·kg/mol, dissolves {solute} to give a "
                f"{b} mol/kg solution (i = {i}). What is the {noun}?", key, "dT", v)
            add("trap:solvent_constant", f"What is the {noun} of a {b} mol/kg solution of {solute} (i = {i}) in "
                f"{S[0]}? {word} of {T[0]} is {Kt} K·kg/mol.", key, "dT", None)
            add("trap:solvent_constant", f"For {T[0]}, {word} = {Kt} K·kg/mol. What is the {noun} of a {b} mol/kg "
                f"solution of {solute} (i = {i}) in {S[0]}?", key, "dT", None)
            add("trap:solvent_constant", f"{cap(T[0])} has {word} = {Kt} K·kg/mol and {S[0]} has {word} = {Ks} "
                f"K·kg/mol. What is the {noun} of a {b} mol/kg solution of {solute} (i = {i}) in {S[0]}?", key, "dT", v)
            add("trap:solvent_constant", f"The {word} values of {S[0]} and {T[0]} are {Ks} and {Kt} K·kg/mol, "
                f"respectively. What is the {noun} of a {b} mol/kg solution of {solute} (i = {i}) in {S[0]}?", key,
                "dT", v)
            add("trap:solvent_constant", f"What is the {noun} of a {b} mol/kg solution of {solute} (i = {i}) in "
                f"{S[0]} ({T[0]}: {word} = {Kt} K·kg/mol)?", key, "dT", None)
            add("trap:apposition_other", f"What is the {noun} of a {b} mol/kg solution of {solute} (i = {i}) in "
                f"{S[0]}? {cap(T[0])}, a solvent with {word} = {Kt} K·kg/mol, is not used.", key, "dT", None)
            add("trap:unlisted_place", f"{word}({T[0]}) = {Kt} K·kg/mol. What is the {noun} of a {b} mol/kg solution "
                f"of {solute} (i = {i}) in {S[0]}?", key, "dT", None)
        # The other constant of the same solvent.
        other_word = "Kf" if word == "Kb" else "Kb"
        other_col = 2 if col == 1 else 1
        add("trap:solvent_constant", f"What is the {noun} of a 0.50 mol/kg sucrose solution in water (i = 1)? "
            f"{other_word} of water = {SOLVENTS[0][other_col]} K·kg/mol.", key, "dT", None)
        add("trap:solvent_constant", f"Water has {other_word} = {SOLVENTS[0][other_col]} K·kg/mol and {word} = "
            f"{SOLVENTS[0][col]} K·kg/mol. What is the {noun} of a 0.50 mol/kg sucrose solution in water (i = 1)?", key,
            "dT", inp("1", SOLVENTS[0][col], "0.50"))
        add("trap:solvent_constant", f"What is the {noun} of an aqueous 0.30 mol/kg urea solution (i = 1)? For "
            f"benzene, {word} = {SOLVENTS[1][col]} K·kg/mol.", key, "dT", None)
        add("trap:label", f"Solvent A has {word} = 2.00 K·kg/mol and solvent B has {word} = 4.50 K·kg/mol. What is the "
            f"{noun} of a 0.40 mol/kg solution (i = 1) in solvent B?", key, "dT", inp("1", "4.50", "0.40"))
        add("trap:label", f"Solvent A has {word} = 2.00 K·kg/mol. What is the {noun} of a 0.40 mol/kg solution (i = 1) "
            "in solvent B?", key, "dT", None)
        add("trap:unlisted_name", f"Camphor has {word} = {'5.95' if word == 'Kb' else '37.7'} K·kg/mol. What is the "
            f"{noun} of a 0.10 mol/kg solution of naphthalene (i = 1) in cyclohexane?", key, "dT", None)
        add("trap:unlisted_name", f"What is the {noun} of a 0.10 mol/kg solution of anthracene (i = 1) in camphor, "
            f"whose {word} is {'5.95' if word == 'Kb' else '37.7'} K·kg/mol?", key, "dT",
            inp("1", "5.95" if word == "Kb" else "37.7", "0.10"))
        add("trap:other_after", f"What is the {noun} of a 0.25 mol/kg solution of KBr in water? Use i = 1.9 for NaCl "
            f"and {word} = {SOLVENTS[0][col]} K·kg/mol.", key, "dT", None)
    # A base constant named Kb is no boiling constant.
    add("trap:other_process", "Ammonia has Kb = 1.8e-5. What is the boiling-point elevation of a 0.50 mol/kg solution "
        "of ammonia (i = 1) in water?", "boiling_point_elevation", "dT", None)

    K, O = "molar_mass_from_freezing_point", "M"

    def mmfp(ms, mv, Kf, dT, i="1"):
        return {"m_solute": f(ms) * g, "m_solvent": f(mv) * g, "K": f(Kf), "dT": f(dT), "i": f(i)}

    add("legit:owner_after", "Dissolving 2.00 g of a nonelectrolyte (i = 1) in 100. g of water lowers the freezing "
        "point by 0.372 K (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?", K, O,
        mmfp("2.00", "100.", "1.86", "0.372"))
    add("legit:owner_before", "Benzene has Kf = 5.12 K·kg/mol. A solution of 1.50 g of an unknown compound (i = 1) in "
        "40.0 g of benzene freezes 0.825 K lower than pure benzene. What is the molar mass of the compound?", K, O,
        mmfp("1.50", "40.0", "5.12", "0.825"))
    add("legit:apposition", "Camphor, whose Kf is 37.7 K·kg/mol, is used to find the molar mass of a solute: 0.100 g "
        "of the solute (i = 1) in 2.00 g of camphor lowers its freezing point by 5.20 K. What is the molar mass of "
        "the solute?", K, O, mmfp("0.100", "2.00", "37.7", "5.20"))
    add("trap:solvent_constant", "2.00 g of a nonelectrolyte (i = 1) in 100. g of benzene lowers the freezing point by "
        "0.980 K. Kf of water is 1.86 K·kg/mol. What is the molar mass of the solute?", K, O, None)
    add("trap:solvent_constant", "Kf of water is 1.86 K·kg/mol and Kf of benzene is 5.12 K·kg/mol. 2.00 g of a "
        "nonelectrolyte (i = 1) in 100. g of benzene lowers the freezing point by 0.980 K. What is the molar mass of "
        "the solute?", K, O, mmfp("2.00", "100.", "5.12", "0.980"))
    add("trap:solvent_constant", "2.00 g of a nonelectrolyte (i = 1) in 100. g of water lowers the freezing point by "
        "0.372 K. Kb of water = 0.512 K·kg/mol. What is the molar mass of the solute?", K, O, None)
    add("trap:container_own", "In a 45.0 g beaker, 2.00 g of a nonelectrolyte (i = 1) is dissolved in 100. g of water, "
        "which then freezes 0.372 K lower (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?", K, O,
        mmfp("2.00", "100.", "1.86", "0.372"))
    add("trap:whole_part", "A 102.00 g solution contains 2.00 g of a nonelectrolyte (i = 1) in water; it freezes 0.372 "
        "K below pure water (Kf = 1.86 K·kg/mol). What is the molar mass of the solute?", K, O,
        mmfp("2.00", "100.00", "1.86", "0.372"))
    add("trap:other_condition", "Glucose (2.00 g) and an unknown solute (1.00 g, i = 1) are in separate 100. g "
        "portions of water; the unknown's solution freezes 0.150 K low (Kf = 1.86 K·kg/mol). What is the molar mass of "
        "the unknown?", K, O, mmfp("1.00", "100.", "1.86", "0.150"))

    KR, OR = "raoult_vapor_pressure", "P"

    def raoult(Fs, ms, Fv, mv, P0, pu=TORR):
        return {"formula_solute": Fs, "m_solute": f(ms) * g, "formula_solvent": Fv, "m_solvent": f(mv) * g,
                "P0": f(P0) * pu}

    add("legit:owner_before", "What is the vapor pressure of a solution of 50.0 g of sucrose (C12H22O11) in 500. g of "
        "water, if pure water has a vapor pressure of 23.8 mmHg?", KR, OR,
        raoult("C12H22O11", "50.0", "H2O", "500.", "23.8", MMHG))
    add("legit:owner_before", "The vapor pressure of pure water at 30.0 °C is 31.8 torr. What is the vapor pressure of "
        "a solution of 20.0 g of glucose, C6H12O6, in 200. g of water at 30.0 °C?", KR, OR,
        raoult("C6H12O6", "20.0", "H2O", "200.", "31.8"))
    add("trap:solvent_constant", "Pure ethanol has a vapor pressure of 59.0 torr. What is the vapor pressure of a "
        "solution of 50.0 g of sucrose (C12H22O11) in 500. g of water?", KR, OR, None)
    add("trap:solvent_constant", "Pure water has a vapor pressure of 23.8 torr and pure ethanol 59.0 torr. What is the "
        "vapor pressure of a solution of 10.0 g of C10H8 in 100. g of C2H5OH?", KR, OR,
        raoult("C10H8", "10.0", "C2H5OH", "100.", "59.0"))
    add("trap:solvent_constant", "What is the vapor pressure of a solution of 10.0 g of naphthalene, C10H8, in 100. g "
        "of benzene, C6H6? Water has a vapor pressure of 23.8 torr.", KR, OR, None)
    add("trap:solvent_constant", "The vapor pressure of the solution is 22.5 torr. What is the vapor pressure of a "
        "solution of 20.0 g of glucose, C6H12O6, in 200. g of water?", KR, OR, None)
    add("trap:container_own", "A 120.0 g beaker holds a solution of 20.0 g of glucose, C6H12O6, in 200. g of water; "
        "pure water has a vapor pressure of 31.8 torr. What is the vapor pressure of the solution?", KR, OR,
        raoult("C6H12O6", "20.0", "H2O", "200.", "31.8"))

    KM, OM = "molality", "b"

    def mol(F, ms, mv):
        return {"formula": F, "m_solute": f(ms) * g, "m_solvent": f(mv) * g}

    add("legit:owner_after", "What is the molality of a solution of 10.0 g of NaCl in 500. g of water?", KM, OM,
        mol("NaCl", "10.0", "500."))
    add("legit:owner_after", "Find the molality of 45.0 g of C6H12O6 dissolved in 250. g of water.", KM, OM,
        mol("C6H12O6", "45.0", "250."))
    add("legit:container", "A beaker holds 300. g of water in which 12.0 g of urea, CO(NH2)2, is dissolved. What is "
        "the molality of the urea?", KM, OM, mol("CO(NH2)2", "12.0", "300."))
    add("trap:two_owned", "10.0 g of NaCl and 5.00 g of KCl are dissolved in 500. g of water. What is the molality of "
        "the KCl?", KM, OM, mol("KCl", "5.00", "500."))
    add("trap:container_own", "A 600.0 g beaker holds 500. g of water with 10.0 g of NaCl dissolved in it. What is the "
        "molality of the NaCl?", KM, OM, mol("NaCl", "10.0", "500."))
    add("trap:container_own", "A 150.0 g beaker of water contains 10.0 g of dissolved NaCl. What is the molality of "
        "the NaCl?", KM, OM, None)
    add("trap:whole_part", "How many moles of NaCl per kilogram of water are in 510. g of a solution that contains "
        "10.0 g of NaCl? Give the molality.", KM, OM, mol("NaCl", "10.0", "500."))


# ---------------------------------------------------------------------------------------------
# Osmotic pressure: one solution's concentration, factor and temperature.

def osmotic():
    K, O = "osmotic_pressure", "Pi"

    def osm(i, c, t, kelvin=True):
        return {"i": f(i), "c": f(c) * M, "T": f(t) if kelvin else C(t)}

    add("legit:owner_after", "What is the osmotic pressure of a 0.100 M glucose solution (i = 1) at 298 K?", K, O,
        osm("1", "0.100", "298"))
    add("legit:owner_after", "Find the osmotic pressure of 0.150 M NaCl with i = 2 at 310 K.", K, O,
        osm("2", "0.150", "310"))
    add("legit:owner_before", "The van 't Hoff factor of CaCl2 is 2.7. What is the osmotic pressure of a 0.0500 M "
        "CaCl2 solution at 25.0 °C?", K, O, osm("2.7", "0.0500", "25.0", False))
    add("legit:apposition", "Sucrose, a nonelectrolyte with i = 1, is dissolved to 0.250 M. What is the osmotic "
        "pressure of the solution at 20.0 °C?", K, O, osm("1", "0.250", "20.0", False))
    add("legit:container", "A U-tube holds a 0.0200 M solution of a protein (i = 1) at 37.0 °C. What osmotic pressure "
        "does the solution develop?", K, O, osm("1", "0.0200", "37.0", False))
    add("trap:two_owned", "Solution A is 0.100 M glucose (i = 1); solution B is 0.0500 M CaCl2 (i = 3). Both are at "
        "298 K. What is the osmotic pressure of solution B?", K, O, osm("3", "0.0500", "298"))
    add("trap:two_owned", "A 0.100 M glucose solution (i = 1) and a 0.0500 M NaCl solution (i = 1.9) are at 298 K. "
        "What is the osmotic pressure of the NaCl solution?", K, O, osm("1.9", "0.0500", "298"))
    add("trap:other_before", "The van 't Hoff factor of NaCl is 1.9. What is the osmotic pressure of 0.100 M KNO3 at "
        "298 K?", K, O, None)
    add("trap:other_after", "What is the osmotic pressure of a 0.100 M MgSO4 solution at 298 K, taking i = 2.7 for "
        "CaCl2?", K, O, None)
    add("trap:label", "Solution I is 0.200 M with i = 1. Solution II has i = 2. What is the osmotic pressure of "
        "solution II at 300. K?", K, O, None)
    add("trap:label", "Solution 1: 0.200 M, i = 1. Solution 2: 0.120 M, i = 2. What is the osmotic pressure of "
        "solution 2 at 300. K?", K, O, osm("2", "0.120", "300."))
    add("trap:other_condition", "The glucose solution is at 310 K. What is the osmotic pressure of a 0.150 M NaCl "
        "solution (i = 2) kept in the fridge?", K, O, None)
    add("trap:kind_word", "A 0.100 M glucose solution (i = 1) at 298 K is separated from a 0.0500 M NaCl solution "
        "(i = 2) at 298 K. What is the osmotic pressure of the solution?", K, O, None)
    add("trap:unlisted_name", "What is the osmotic pressure of a 0.0300 M solution of trehalose (i = 1) at 37.0 °C?", K,
        O, osm("1", "0.0300", "37.0", False))
    add("trap:unlisted_name", "Trehalose has i = 1. What is the osmotic pressure of 0.0300 M Na2HPO4 at 37.0 °C?", K, O,
        None)

    K2, O2 = "molar_mass_from_osmotic_pressure", "M"

    def mmop(m, v, pi, t, i="1", pu=TORR, kelvin=True):
        return {"m": f(m) * g, "V": f(v) * mL, "Pi": f(pi) * pu, "T": f(t) if kelvin else C(t), "i": f(i)}

    add("legit:owner_after", "A solution of 1.00 g of a protein (i = 1) in 100. mL has an osmotic pressure of 2.50 "
        "torr at 298.15 K. What is the molar mass of the protein?", K2, O2, mmop("1.00", "100.", "2.50", "298.15"))
    add("legit:owner_after", "0.500 g of a polymer (i = 1) in 50.0 mL of solution gives an osmotic pressure of 1.20 "
        "kPa at 300 K. Find its molar mass.", K2, O2, mmop("0.500", "50.0", "1.20", "300", pu=KPA))
    add("trap:container_own", "1.00 g of a protein (i = 1) is dissolved to make 100. mL of solution in a 250 mL "
        "beaker. The osmotic pressure is 2.50 torr at 298.15 K. What is the molar mass of the protein?", K2, O2,
        mmop("1.00", "100.", "2.50", "298.15"))
    add("trap:container_own", "A 25.0 g vial holds 1.00 g of a protein (i = 1) in 100. mL of solution, whose osmotic "
        "pressure is 2.50 torr at 298.15 K. What is the molar mass of the protein?", K2, O2,
        mmop("1.00", "100.", "2.50", "298.15"))
    add("trap:whole_part", "A 5.00 g sample of an enzyme preparation contains 0.500 g of the enzyme (i = 1). The "
        "sample is dissolved to 100. mL and the enzyme gives an osmotic pressure of 1.25 torr at 298 K. What is the "
        "molar mass of the enzyme?", K2, O2, mmop("0.500", "100.", "1.25", "298"))
    add("trap:whole_part", "A 5.00 g sample of an enzyme preparation is dissolved to 100. mL; the osmotic pressure is "
        "1.25 torr at 298 K (i = 1). What is the molar mass of the enzyme?", K2, O2, None)
    add("trap:two_owned", "1.00 g of protein A (i = 1) in 100. mL gives 2.50 torr at 298 K; 2.00 g of protein B (i = "
        "1) in 100. mL gives 3.10 torr at 298 K. What is the molar mass of protein B?", K2, O2,
        mmop("2.00", "100.", "3.10", "298"))


# ---------------------------------------------------------------------------------------------
# Beer-Lambert: one dye's absorptivity, one cell's path, one solution's concentration.

DYES = [("crystal violet", "87000"), ("methylene blue", "74000"), ("KMnO4", "2455"), ("NADH", "6220"),
        ("bromophenol blue", "67000"), ("Fe(SCN)2+", "4700")]


def beer_lambert():
    KA, KC = "beer_lambert_absorbance", "beer_lambert_concentration"

    def absb(eps, l, c):
        return {"eps": f(eps) * EPS, "l": f(l) * CM, "c": f(c) * M}

    def conc(a, eps, l):
        return {"A": f(a), "eps": f(eps) * EPS, "l": f(l) * CM}

    cs = ["2.0e-6", "5.0e-6", "1.5e-4", "4.0e-5", "8.0e-6", "1.2e-4"]
    As = ["0.450", "0.620", "0.275", "0.812", "0.330", "0.560"]
    for i, (D, e) in enumerate(DYES):
        E, e2 = DYES[(i + 1) % len(DYES)]
        c, A = cs[i], As[i]
        l = ["1.00", "0.500", "2.00"][i % 3]
        add("legit:owner_before", f"The molar absorptivity of {D} is {e} L/(mol·cm). What is the absorbance of a {c} M "
            f"{D} solution in a {l} cm cell?", KA, "A", absb(e, l, c))
        add("legit:owner_after", f"A {l} cm cuvette holds {D} at {c} M; ε = {e} L/(mol·cm) for {D}. What is the "
            "absorbance?", KA, "A", absb(e, l, c))
        add("legit:pointer", f"A solution of {D} has an absorbance of {A} in a {l} cm cell. Its molar absorptivity is "
            f"{e} L/(mol·cm). What is its concentration?", KC, "c", conc(A, e, l))
        add("trap:other_before", f"The molar absorptivity of {E} is {e2} L/(mol·cm). What is the absorbance of a {c} M "
            f"{D} solution in a {l} cm cell?", KA, "A", None)
        add("trap:two_owned", f"{cap(E)} has ε = {e2} L/(mol·cm) and {D} has ε = {e} L/(mol·cm). A {D} solution has an "
            f"absorbance of {A} in a {l} cm cell. What is its concentration?", KC, "c", conc(A, e, l))
        add("trap:other_after", f"A {D} solution has an absorbance of {A} in a {l} cm cell. What is the concentration "
            f"of {D}, with ε = {e2} L/(mol·cm) for {E}?", KC, "c", None)
    add("trap:label", "Dye A has ε = 15000 L/(mol·cm); dye B has ε = 8000 L/(mol·cm). What is the absorbance of a "
        "2.0e-5 M solution of dye B in a 1.00 cm cell?", KA, "A", absb("8000", "1.00", "2.0e-5"))
    add("trap:label", "Dye A has ε = 15000 L/(mol·cm). What is the absorbance of a 2.0e-5 M solution of dye B in a "
        "1.00 cm cell?", KA, "A", None)
    add("trap:label", "Dye #1 has ε = 15000 L/(mol·cm) and dye #2 has ε = 8000 L/(mol·cm). A solution of dye #2 has an "
        "absorbance of 0.400 in a 1.00 cm cell. What is its concentration?", KC, "c", conc("0.400", "8000", "1.00"))
    add("trap:label", "Dye #1 has ε = 15000 L/(mol·cm). A solution of dye #2 has an absorbance of 0.400 in a 1.00 cm "
        "cell. What is the concentration of dye #2?", KC, "c", None)
    add("trap:label", "Compound II has ε = 3200 L/(mol·cm). Compound I, at 1.0e-4 M, is measured in a 1.00 cm cell. "
        "What is the absorbance of compound I?", KA, "A", None)
    add("trap:label", "Solution II absorbs 0.300 in a 1.00 cm cell; solution I absorbs 0.600 in the same cell. Both "
        "contain the same dye, ε = 12000 L/(mol·cm). What is the concentration of solution II?", KC, "c",
        conc("0.300", "12000", "1.00"))
    add("trap:label", "The first cell is 1.00 cm long and the second cell is 5.00 cm long. A 2.0e-5 M solution with "
        "ε = 15000 L/(mol·cm) fills the second cell. What is its absorbance?", KA, "A", absb("15000", "5.00", "2.0e-5"))
    add("trap:marked_other", "A 2.0e-5 M solution with ε = 15000 L/(mol·cm) is in a 1.00 cm cell. Another cell is "
        "5.00 cm long. What is the absorbance of the solution in the first cell?", KA, "A",
        absb("15000", "1.00", "2.0e-5"))
    add("trap:marked_other", "Another cell is 5.00 cm long. A 2.0e-5 M solution with ε = 15000 L/(mol·cm) is measured. "
        "What is its absorbance?", KA, "A", None)
    add("trap:kind_word", "Crystal violet (ε = 87000 L/(mol·cm)) and methylene blue (ε = 74000 L/(mol·cm)) solutions "
        "each absorb 0.500 in 1.00 cm cells. What is the concentration of the dye?", KC, "c", None)
    add("trap:unlisted_place", "ε(methylene blue) = 74000 L/(mol·cm). A crystal violet solution absorbs 0.500 in a "
        "1.00 cm cell. What is its concentration?", KC, "c", None)
    add("trap:unlisted_place", "Molar absorptivities in L/(mol·cm): KMnO4 2455, K2Cr2O7 3690. A 1.0e-4 M solution of "
        "CuSO4 is in a 1.00 cm cell. What is its absorbance?", KA, "A", None)
    add("trap:other_condition", "The blank absorbs 0.050 in a 1.00 cm cell. What is the concentration of a dye with "
        "ε = 12000 L/(mol·cm)?", KC, "c", None)
    add("trap:other_condition", "The standard solution is 1.0e-5 M and absorbs 0.120. What is the concentration of the "
        "sample, ε = 12000 L/(mol·cm), in a 1.00 cm cell?", KC, "c", None)
    add("trap:unlisted_name", "Riboflavin has ε = 12200 L/(mol·cm). What is the absorbance of a 3.0e-5 M riboflavin "
        "solution in a 1.00 cm quartz cuvette?", KA, "A", absb("12200", "1.00", "3.0e-5"))
    add("trap:unlisted_name", "Tartrazine has ε = 27000 L/(mol·cm). What is the absorbance of a 3.0e-5 M solution of "
        "allura red in a 1.00 cm cell?", KA, "A", None)
    add("trap:container_own", "A 1.00 cm cell sits in a 10.0 cm holder. A 2.0e-5 M solution with ε = 15000 L/(mol·cm) "
        "fills the cell. What is its absorbance?", KA, "A", absb("15000", "1.00", "2.0e-5"))


# ---------------------------------------------------------------------------------------------
# Electrochemistry: one cell's potential and electrons, one metal's plating.

CELLS = [("zinc-copper", "1.10", "2"), ("silver-copper", "0.46", "2"), ("aluminium-nickel", "1.41", "6"),
         ("magnesium-silver", "3.17", "2"), ("iron-tin", "0.30", "2"), ("zinc-silver", "1.56", "2")]


def electrochemistry():
    KG, KK, KN = "delta_g_from_cell_potential", "k_from_cell_potential", "nernst_potential"

    def dg(n, e):
        return {"n": f(n), "E": f(e)}

    for i, (X, E, n) in enumerate(CELLS):
        Y, E2, n2 = CELLS[(i + 1) % len(CELLS)]
        T = ["298", "310", "298.15"][i % 3]
        add("legit:owner_before", f"The {X} cell has a standard potential of {E} V and transfers {n} electrons. What "
            f"is ΔG° of the {X} cell?", KG, "dG", dg(n, E))
        add("legit:pointer", f"A cell reaction transfers {n} electrons and has E° = {E} V at {T} K. What is its "
            "equilibrium constant?", KK, "lnK", {"n": f(n), "E": f(E), "T": f(T)})
        add("trap:two_owned", f"The {X} cell has E° = {E} V and n = {n}; the {Y} cell has E° = {E2} V and n = {n2}. "
            f"What is ΔG° of the {Y} cell?", KG, "dG", dg(n2, E2))
        add("trap:other_condition", f"The {Y} cell transfers {n2} electrons. The {X} cell has E° = {E} V. What is ΔG° "
            f"of the {X} cell?", KG, "dG", None)
        add("trap:other_before", f"The standard potential of the {Y} cell is {E2} V. What is the equilibrium constant "
            f"of the {X} cell at {T} K, with n = {n}?", KK, "lnK", None)
    add("legit:unowned", "A cell has E° = 1.10 V and n = 2. What is ΔG°?", KG, "dG", dg("2", "1.10"))
    add("legit:owner_before", "The number of electrons transferred in the aluminium cell is 3, and its E° is 2.00 V. "
        "What is ΔG° of the aluminium cell?", KG, "dG", dg("3", "2.00"))
    add("legit:apposition", "A silver-zinc cell, with E° = 1.56 V and 2 electrons transferred, powers a watch. What is "
        "ΔG° of the cell?", KG, "dG", dg("2", "1.56"))
    add("trap:label", "Cell 1 has E° = 1.10 V and n = 2. Cell 2 has E° = 0.46 V and n = 2. What is ΔG° of cell 2?", KG,
        "dG", dg("2", "0.46"))
    add("trap:label", "Cell 1 has E° = 1.10 V. Cell 2 transfers 2 electrons. What is ΔG° of cell 2?", KG, "dG", None)
    add("trap:label", "The first cell has E° = 0.80 V and n = 1; the second cell has E° = 1.10 V and n = 2. What is "
        "ΔG° of the first cell?", KG, "dG", dg("1", "0.80"))
    add("trap:label", "Cell A: E° = 0.80 V, n = 1. Cell B: E° = 1.10 V. What is ΔG° of cell B?", KG, "dG", None)
    add("trap:label", "Cell I has n = 2 and cell II has E° = 0.62 V and n = 3. What is ΔG° of cell II?", KG, "dG",
        dg("3", "0.62"))
    add("trap:marked_other", "A cell has E° = 1.10 V. Another cell transfers 2 electrons. What is ΔG° of the first "
        "cell?", KG, "dG", None)
    add("trap:marked_other", "Another cell has E° = 0.46 V and n = 2. A second cell has E° = 1.10 V and n = 2. What is "
        "ΔG° of the second cell?", KG, "dG", dg("2", "1.10"))
    add("trap:other_process", "The standard reduction potential of Cu2+/Cu is +0.34 V, and n = 2. What is ΔG° of the "
        "zinc-copper cell?", KG, "dG", None)
    add("trap:other_process", "For the half-reaction Ag+ + e- -> Ag, E° = 0.80 V. What is ΔG° of the silver-copper "
        "cell (n = 2)?", KG, "dG", None)
    add("trap:other_process", "The zinc electrode has E° = -0.76 V. What is K at 298 K for the zinc-copper cell, which "
        "transfers 2 electrons?", KK, "lnK", None)
    add("trap:kind_word", "The zinc-copper cell has E° = 1.10 V and n = 2; the silver-copper cell has E° = 0.46 V and "
        "n = 2. What is ΔG° of the cell?", KG, "dG", None)
    add("trap:unlisted_name", "The lithium-iodine cell of a pacemaker has E° = 2.80 V and transfers 2 electrons. What "
        "is ΔG° of the lithium-iodine cell?", KG, "dG", dg("2", "2.80"))
    add("trap:unlisted_name", "The nickel-cadmium cell has E° = 1.30 V. The lead-acid cell transfers 2 electrons. What "
        "is ΔG° of the nickel-cadmium cell?", KG, "dG", None)

    def ne(e0, n, q, t):
        return {"E0": f(e0), "n": f(n), "Q": f(q), "T": f(t)}

    add("legit:unowned", "A cell has E° = 1.10 V, n = 2 and Q = 0.010 at 298 K. What is the cell potential?", KN, "E",
        ne("1.10", "2", "0.010", "298"))
    add("legit:owner_before", "The zinc-copper cell has E° = 1.10 V and n = 2. At 298 K its reaction quotient is 5.0. "
        "What is the potential of the zinc-copper cell?", KN, "E", ne("1.10", "2", "5.0", "298"))
    add("trap:two_owned", "Cell A has E° = 1.10 V, n = 2 and Q = 0.010; cell B has E° = 0.80 V, n = 1 and Q = 50. Both "
        "are at 298 K. What is the potential of cell B?", KN, "E", ne("0.80", "1", "50", "298"))
    add("trap:label", "Cell A has Q = 0.010 and cell B has E° = 0.80 V and n = 1, at 298 K. What is the potential of "
        "cell B?", KN, "E", None)
    add("trap:marked_other", "The reverse reaction has Q = 100. A cell has E° = 1.10 V and n = 2 at 298 K. What is the "
        "cell potential?", KN, "E", None)

    KE, KT = "electrolysis_mass", "electrolysis_time"
    add("legit:owner_after", "What mass of copper is plated when a current of 2.50 A flows for 1800 s through a "
        "solution of copper ions with n = 2?", KE, "m", {"metal": "Cu", "I": 2.50, "t": 1800.0, "n": 2.0})
    add("legit:owner_before", "Silver ions take 1 electron each. What mass of silver is deposited by 0.500 A in 30.0 "
        "min?", KE, "m", {"metal": "Ag", "I": 0.500, "t": 30.0 * MIN, "n": 1.0})
    add("legit:owner_after", "How long must a current of 5.00 A flow to plate 10.0 g of nickel, with n = 2 electrons "
        "per ion?", KT, "t", {"metal": "Ni", "m": 10.0 * g, "I": 5.00, "n": 2.0})
    add("trap:two_owned", "Two cells in series carry 2.50 A for 1800 s: one plates silver (n = 1), the other copper "
        "(n = 2). What mass of copper is deposited?", KE, "m", {"metal": "Cu", "I": 2.50, "t": 1800.0, "n": 2.0})
    add("trap:other_condition", "Silver ions take n = 1 electron. What mass of copper is deposited by 2.50 A in "
        "1800 s?", KE, "m", None)
    add("trap:other_condition", "The silver cell runs for 3600 s; the copper cell carries 2.50 A with n = 2. What mass "
        "of copper is plated in the copper cell?", KE, "m", None)
    add("trap:label", "Cell 1 plates silver (n = 1) at 1.00 A; cell 2 plates gold (n = 3) at 0.500 A. Both run for "
        "3600 s. What mass of gold is plated in cell 2?", KE, "m", {"metal": "Au", "I": 0.500, "t": 3600.0, "n": 3.0})
    add("trap:two_owned", "How long must 1.50 A flow to plate 2.50 g of copper (n = 2)? In the next cell, zinc is "
        "plated at 3.00 A (n = 2).", KT, "t", {"metal": "Cu", "m": 2.50 * g, "I": 1.50, "n": 2.0})
    add("trap:other_condition", "How long does it take to plate 2.50 g of copper with n = 2? The zinc cell draws "
        "3.00 A.", KT, "t", None)


# ---------------------------------------------------------------------------------------------
# Kinetics: one reaction's rate constant, concentrations, temperatures and activation energy.

REACTIONS = ["the decomposition of N2O5", "the decomposition of H2O2", "the isomerization of cyclopropane",
             "the hydrolysis of sucrose", "the decomposition of SO2Cl2"]


def kinetics():
    KH, KC, KT = "first_order_half_life", "first_order_concentration", "first_order_time"
    ks = ["0.025", "5.0e-4", "6.7e-4", "3.6e-3", "2.2e-5"]
    for i, R in enumerate(REACTIONS):
        k, k2 = ks[i], ks[(i + 2) % len(ks)]
        S = REACTIONS[(i + 1) % len(REACTIONS)]
        add("legit:owner_before", f"{cap(R)} is first order with k = {k} s^-1. What is the half-life of {R}?", KH,
            "t_half", {"k": f(k)})
        add("legit:owner_after", f"What is the half-life of {R}, a first-order reaction with k = {k} s^-1?", KH,
            "t_half", {"k": f(k)})
        add("trap:other_before", f"{cap(S)} has k = {k2} s^-1. What is the half-life of {R}, which is first order?", KH,
            "t_half", None)
        add("trap:two_owned", f"{cap(S)} has k = {k2} s^-1 and {R} has k = {k} s^-1; both are first order. What is the "
            f"half-life of {R}?", KH, "t_half", {"k": f(k)})
    add("legit:pointer", "What is the half-life of a first-order reaction with k = 0.025 s^-1?", KH, "t_half",
        {"k": 0.025})
    add("legit:pointer", "A first-order reaction has a rate constant of 1.5e-3 s^-1. What is the half-life of the "
        "reaction?", KH, "t_half", {"k": 1.5e-3})
    add("trap:label", "Reaction A has k = 0.025 s^-1; reaction B has k = 0.010 s^-1. Both are first order. What is the "
        "half-life of reaction B?", KH, "t_half", {"k": 0.010})
    add("trap:label", "Reaction A has k = 0.025 s^-1. What is the half-life of reaction B, which is first order?", KH,
        "t_half", None)
    add("trap:label", "Reaction 1 and Reaction 2 are first order, with k = 0.040 s^-1 and k = 0.0050 s^-1, "
        "respectively. What is the half-life of Reaction 2?", KH, "t_half", {"k": 0.0050})
    add("trap:label", "Reaction 1 is first order with k = 0.040 s^-1. What is the half-life of Reaction 2?", KH,
        "t_half", None)
    add("trap:label", "The first reaction has k = 0.040 s^-1 and the second reaction has k = 0.0050 s^-1, both first "
        "order. What is the half-life of the first reaction?", KH, "t_half", {"k": 0.040})
    add("trap:label", "Step I has k = 0.12 s^-1. What is the half-life of step II, a first-order step?", KH, "t_half",
        None)
    add("trap:marked_other", "A second reaction has k = 0.040 s^-1. What is the half-life of a first-order reaction "
        "with k = 0.0050 s^-1?", KH, "t_half", {"k": 0.0050})
    add("trap:marked_other", "A second reaction has k = 0.040 s^-1. What is the half-life of the first-order reaction "
        "of cyclopropane?", KH, "t_half", None)
    add("trap:marked_other", "The forward reaction has k = 0.025 s^-1. What is the half-life of the reverse reaction, "
        "which is first order?", KH, "t_half", None)
    add("trap:marked_other", "The catalyzed reaction has k = 0.30 s^-1. What is the half-life of the uncatalyzed "
        "first-order reaction?", KH, "t_half", None)
    add("trap:kind_word", "The decomposition of N2O5 has k = 5.0e-4 s^-1 and the decomposition of H2O2 has "
        "k = 7.3e-4 s^-1, both first order. What is the half-life of the reaction?", KH, "t_half", None)
    add("trap:unlisted_place", "k(N2O5) = 5.0e-4 s^-1. What is the half-life of the first-order decomposition of "
        "H2O2?", KH, "t_half", None)
    add("trap:unlisted_name", "The first-order ring opening of oxetane has k = 3.0e-4 s^-1. What is the half-life of "
        "the ring opening of oxetane?", KH, "t_half", {"k": 3.0e-4})
    add("trap:unlisted_name", "The mutarotation of glucose has k = 3.0e-4 s^-1. What is the half-life of the "
        "first-order solvolysis of tert-butyl chloride?", KH, "t_half", None)

    def fo(a0, k, t):
        return {"A0": f(a0) * M, "k": f(k), "t": f(t)}

    add("legit:owner_before", "The initial concentration of a reactant is 0.800 M and the first-order rate constant is "
        "0.015 s^-1. What is the concentration after 60.0 s?", KC, "A", fo("0.800", "0.015", "60.0"))
    add("legit:pointer", "A first-order reaction with k = 2.5e-3 s^-1 starts at 1.50 M. How much reactant remains "
        "after 300.0 s?", KC, "A", fo("1.50", "2.5e-3", "300.0"))
    add("trap:two_owned", "In the same flask, A decomposes with k = 0.015 s^-1 and B with k = 0.030 s^-1; both are "
        "first order and start at 0.800 M. What is the concentration of B after 60.0 s?", KC, "A",
        fo("0.800", "0.030", "60.0"))
    add("trap:other_condition", "Compound A starts at 0.800 M. Compound B decomposes in a first-order way with k = "
        "0.030 s^-1. What is the concentration of B after 60.0 s?", KC, "A", None)
    add("trap:label", "Experiment 1 starts at 0.800 M; experiment 2 starts at 0.400 M. The first-order k is 0.015 s^-1 "
        "in both. What is the concentration in experiment 2 after 60.0 s?", KC, "A", fo("0.400", "0.015", "60.0"))

    def ft(a0, a, k):
        return {"A0": f(a0) * M, "A": f(a) * M, "k": f(k)}

    add("legit:owner_before", "A first-order reaction has k = 0.030 s^-1. How long does it take for [A] to fall from "
        "0.500 M to 0.100 M?", KT, "t", ft("0.500", "0.100", "0.030"))
    add("trap:two_owned", "Reaction X has k = 0.030 s^-1 and reaction Y has k = 0.012 s^-1, both first order. How long "
        "does reaction Y take to fall from 0.500 M to 0.100 M?", KT, "t", ft("0.500", "0.100", "0.012"))
    add("trap:other_condition", "Reaction X has k = 0.030 s^-1. How long does the first-order reaction Y take to fall "
        "from 0.500 M to 0.100 M?", KT, "t", None)

    KS, KZ = "second_order_concentration", "zero_order_concentration"
    add("legit:owner_before", "A second-order reaction has k = 0.50 M^-1 s^-1. If [A]0 = 0.20 M, what is the "
        "concentration after 30 s?", KS, "A", {"A0": 0.20 * M, "k": 0.50 / M, "t": 30.0})
    add("trap:two_owned", "Reaction A is second order with k = 0.50 M^-1 s^-1; reaction B is second order with "
        "k = 0.20 M^-1 s^-1. Both start at 0.20 M. What is the concentration in reaction B after 30 s?", KS, "A",
        {"A0": 0.20 * M, "k": 0.20 / M, "t": 30.0})
    add("trap:marked_other", "The reverse reaction has k = 0.50 M^-1 s^-1. The forward reaction is second order and "
        "starts at 0.20 M. What is its concentration after 30 s?", KS, "A", None)
    add("legit:owner_before", "A zero-order reaction has k = 0.0020 M/s. If [A]0 = 0.50 M, what is the concentration "
        "after 100 s?", KZ, "A", {"A0": 0.50 * M, "k": 0.0020 * M, "t": 100.0})
    add("trap:label", "Reaction 1 is zero order with k = 0.0020 M/s; reaction 2 is zero order with k = 0.0010 M/s. "
        "Both start at 0.50 M. What is the concentration in reaction 2 after 100 s?", KZ, "A",
        {"A0": 0.50 * M, "k": 0.0010 * M, "t": 100.0})

    K2, KEa, KA = "arrhenius_k2", "activation_energy", "arrhenius_rate_constant"

    def ar(k1, t1, t2, ea):
        return {"k1": f(k1), "T1": f(t1), "T2": f(t2), "Ea": f(ea) * kJ}

    add("legit:owner_before", "A reaction has k = 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol. What is k at 350 K?", K2,
        "k2", ar("1.2e-3", "300", "350", "75.0"))
    add("legit:owner_before", "The activation energy of the decomposition of HI is 183 kJ/mol, and its rate constant "
        "is 1.0e-6 M^-1 s^-1 at 600 K. What is the rate constant of the decomposition of HI at 700 K?", K2, "k2",
        ar("1.0e-6", "600", "700", "183"))
    add("trap:two_owned", "Reaction A has Ea = 75.0 kJ/mol and reaction B has Ea = 50.0 kJ/mol. Reaction B has "
        "k = 1.2e-3 s^-1 at 300 K. What is k of reaction B at 350 K?", K2, "k2", ar("1.2e-3", "300", "350", "50.0"))
    add("trap:marked_other", "The catalyzed reaction has Ea = 50.0 kJ/mol. The uncatalyzed reaction has k = 1.2e-3 "
        "s^-1 at 300 K. What is k of the uncatalyzed reaction at 350 K?", K2, "k2", None)
    add("trap:marked_other", "The uncatalyzed reaction has Ea = 75.0 kJ/mol and k = 1.2e-3 s^-1 at 300 K; the "
        "catalyzed reaction has Ea = 50.0 kJ/mol. What is k of the uncatalyzed reaction at 350 K?", K2, "k2",
        ar("1.2e-3", "300", "350", "75.0"))
    add("trap:other_before", "The activation energy of the decomposition of N2O5 is 103 kJ/mol. The decomposition of "
        "HI has k = 1.0e-6 M^-1 s^-1 at 600 K. What is k of the decomposition of HI at 700 K?", K2, "k2", None)
    add("trap:other_process", "The enthalpy of the reaction is 50.0 kJ/mol and k = 1.2e-3 s^-1 at 300 K. What is k at "
        "350 K?", K2, "k2", None)

    def ea(k1, t1, k2, t2):
        return {"k1": f(k1), "T1": f(t1), "k2": f(k2), "T2": f(t2)}

    add("legit:owner_before", "The rate constant of a reaction is 1.0e-3 s^-1 at 300 K and 5.0e-3 s^-1 at 320 K. What "
        "is the activation energy of the reaction?", KEa, "Ea", ea("1.0e-3", "300", "5.0e-3", "320"))
    add("legit:unowned", "k1 = 1.0e-3 s^-1 at T1 = 300 K and k2 = 5.0e-3 s^-1 at T2 = 320 K. What is the activation "
        "energy?", KEa, "Ea", ea("1.0e-3", "300", "5.0e-3", "320"))
    add("trap:label", "Reaction A has k = 1.0e-3 s^-1 at 300 K. Reaction B has k = 5.0e-3 s^-1 at 320 K. What is the "
        "activation energy of reaction A?", KEa, "Ea", None)
    add("trap:label", "Reaction A has k = 1.0e-3 s^-1 at 300 K and 5.0e-3 s^-1 at 320 K; reaction B has k = 2.0e-2 "
        "s^-1 at 300 K. What is the activation energy of reaction A?", KEa, "Ea", ea("1.0e-3", "300", "5.0e-3", "320"))
    add("trap:marked_other", "A reaction has k = 1.0e-3 s^-1 at 300 K. A second reaction has k = 5.0e-3 s^-1 at 320 K. "
        "What is the activation energy of the first reaction?", KEa, "Ea", None)
    add("legit:owner_before", "A reaction has a pre-exponential factor of 1.0e13 s^-1 and Ea = 100 kJ/mol. What is the "
        "rate constant at 500 K?", KA, "k", {"A": 1.0e13, "Ea": 100000.0, "T": 500.0})
    add("trap:two_owned", "Reaction 1 has A = 1.0e13 s^-1 and Ea = 100 kJ/mol; reaction 2 has A = 4.0e11 s^-1 and "
        "Ea = 80 kJ/mol. What is the rate constant of reaction 2 at 500 K?", KA, "k",
        {"A": 4.0e11, "Ea": 80000.0, "T": 500.0})
    add("trap:other_before", "Reaction 1 has A = 1.0e13 s^-1. Reaction 2 has Ea = 80 kJ/mol. What is the rate constant "
        "of reaction 2 at 500 K?", KA, "k", None)


# ---------------------------------------------------------------------------------------------
# Thermodynamics: one reaction's enthalpy, entropy, Gibbs energy and equilibrium constant.

def thermodynamics():
    KG, KX = "gibbs_free_energy", "crossover_temperature"

    def gib(dh, ds, t):
        return {"dH": f(dh) * kJ, "dS": f(ds), "T": f(t)}

    sets = [("-92.2", "-198.7", "298"), ("178", "161", "1000"), ("-44.0", "-118.8", "373"), ("131.3", "133.6", "800")]
    for i, (dH, dS, T) in enumerate(sets):
        dH2, dS2, _T2 = sets[(i + 1) % len(sets)]
        add("legit:owner_before", f"For a reaction with ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K), what is ΔG at "
            f"{T} K?", KG, "dG", gib(dH, dS, T))
        add("trap:label", f"Reaction 1 has ΔH = {dH2} kJ/mol and ΔS = {dS2} J/(mol·K); reaction 2 has ΔH = {dH} kJ/mol "
            f"and ΔS = {dS} J/(mol·K). What is ΔG of reaction 2 at {T} K?", KG, "dG", gib(dH, dS, T))
        add("trap:label", f"Reaction 1 has ΔH = {dH2} kJ/mol. Reaction 2 has ΔS = {dS} J/(mol·K). What is ΔG of "
            f"reaction 2 at {T} K?", KG, "dG", None)
        add("trap:marked_other", f"A reaction has ΔH = {dH} kJ/mol. A second reaction has ΔS = {dS2} J/(mol·K). What "
            f"is ΔG of the first reaction at {T} K?", KG, "dG", None)
        add("legit:owner_before", f"A reaction has ΔH = {dH} kJ/mol and ΔS = {dS} J/(mol·K). Above or below what "
            "temperature does its spontaneity change?", KX, "T", {"dH": f(dH) * kJ, "dS": f(dS)})
        add("trap:two_owned", f"Reaction A: ΔH = {dH} kJ/mol, ΔS = {dS} J/(mol·K). Reaction B: ΔH = {dH2} kJ/mol, "
            f"ΔS = {dS2} J/(mol·K). At what temperature is ΔG = 0 for reaction B?", KX, "T",
            {"dH": f(dH2) * kJ, "dS": f(dS2)})
    add("legit:owner_before", "The melting of ice has ΔH = 6.01 kJ/mol and ΔS = 22.0 J/(mol·K). What is ΔG of the "
        "melting at 263 K?", KG, "dG", gib("6.01", "22.0", "263"))
    add("legit:pointer", "Calculate ΔG at 1000 K for a reaction with ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K). Is the "
        "reaction spontaneous?", KG, "dG", gib("178", "161", "1000"))
    add("trap:marked_other", "The forward reaction has ΔH = -92.2 kJ/mol and ΔS = -198.7 J/(mol·K). What is ΔG of the "
        "reverse reaction at 298 K?", KG, "dG", gib("92.2", "198.7", "298"))
    add("trap:marked_other", "The reverse reaction has ΔH = 92.2 kJ/mol. The forward reaction has ΔS = -198.7 "
        "J/(mol·K). What is ΔG of the forward reaction at 298 K?", KG, "dG", None)
    add("trap:kind_word", "The synthesis of ammonia has ΔH = -92.2 kJ/mol and ΔS = -198.7 J/(mol·K); the water-gas "
        "reaction has ΔH = 131.3 kJ/mol and ΔS = 133.6 J/(mol·K). What is ΔG of the reaction at 800 K?", KG, "dG", None)
    add("trap:other_process", "The enthalpy of formation of NH3 is -46.1 kJ/mol and ΔS = -198.7 J/(mol·K) for "
        "N2 + 3 H2 -> 2 NH3. What is ΔG of that reaction at 298 K?", KG, "dG", None)
    add("trap:unlisted_place", "ΔH(rxn 1) = -92.2 kJ/mol, ΔS(rxn 1) = -198.7 J/(mol·K), ΔH(rxn 2) = 178 kJ/mol. What "
        "is ΔG of rxn 2 at 298 K?", KG, "dG", None)
    add("trap:label", "Process I has ΔH = 10.0 kJ/mol and ΔS = 40.0 J/(mol·K); process II has ΔS = 25.0 J/(mol·K). "
        "Above what temperature is process II spontaneous?", KX, "T", None)

    KK, KD, KN, KV = "k_from_delta_g", "delta_g_from_k", "delta_g_nonstandard", "vant_hoff_k2"
    add("legit:owner_before", "The standard Gibbs energy change of a reaction is -33.0 kJ/mol at 298 K. What is the "
        "equilibrium constant?", KK, "lnK", {"dG": -33000.0, "T": 298.0})
    add("trap:label", "ΔG° of reaction A is -33.0 kJ/mol at 298 K. What is K for reaction B at 298 K?", KK, "lnK", None)
    add("trap:label", "ΔG° is -33.0 kJ/mol for reaction A and 12.0 kJ/mol for reaction B, both at 298 K. What is K for "
        "reaction B?", KK, "lnK", {"dG": 12000.0, "T": 298.0})
    add("trap:other_process", "The enthalpy of formation of NO2 is 33.2 kJ/mol. What is K at 298 K for "
        "N2 + 2 O2 -> 2 NO2?", KK, "lnK", None)
    add("legit:unowned", "K = 1.0e5 at 298 K. What is ΔG°?", KD, "dG", {"K": 1.0e5, "T": 298.0})
    add("legit:owner_before", "The equilibrium constant of the dimerization of NO2 is 6.7 at 298 K. What is ΔG° of the "
        "dimerization?", KD, "dG", {"K": 6.7, "T": 298.0})
    add("trap:two_owned", "K = 1.0e5 for reaction 1 and K = 2.5e-3 for reaction 2, both at 298 K. What is ΔG° of "
        "reaction 2?", KD, "dG", {"K": 2.5e-3, "T": 298.0})
    add("trap:marked_other", "The forward reaction has K = 4.0 at 500 K. A second reaction has K = 0.25 at 500 K. What "
        "is ΔG° of the second reaction?", KD, "dG", {"K": 0.25, "T": 500.0})
    add("trap:other_before", "The equilibrium constant of the Haber process is 6.0e5 at 298 K. What is ΔG° of the "
        "dimerization of NO2 at 298 K?", KD, "dG", None)
    add("legit:unowned", "ΔG° = -33.0 kJ/mol, T = 298 K and Q = 100. What is ΔG?", KN, "dG",
        {"dG0": -33000.0, "T": 298.0, "Q": 100.0})
    add("trap:two_owned", "Reaction A has ΔG° = -33.0 kJ/mol and Q = 100; reaction B has ΔG° = 5.0 kJ/mol and "
        "Q = 0.010. Both are at 350 K. What is ΔG of reaction B?", KN, "dG", {"dG0": 5000.0, "T": 350.0, "Q": 0.010})
    add("trap:label", "Reaction A has Q = 100. Reaction B has ΔG° = 5.0 kJ/mol at 350 K. What is ΔG of reaction B?",
        KN, "dG", None)
    add("legit:owner_before", "The equilibrium constant of a reaction is 1.8e-5 at 298 K and ΔH° = 50.0 kJ/mol. What "
        "is K at 350 K?", KV, "lnK2", {"K1": 1.8e-5, "T1": 298.0, "T2": 350.0, "dH": 50000.0})
    add("trap:label", "The equilibrium constant of reaction 1 is 1.8e-5 at 298 K. ΔH° of reaction 2 is 50.0 kJ/mol. "
        "What is K of reaction 1 at 350 K?", KV, "lnK2", None)
    add("trap:two_owned", "Reaction 1 has K = 1.8e-5 at 298 K and ΔH° = 50.0 kJ/mol; reaction 2 has K = 0.50 at 298 K "
        "and ΔH° = -92.0 kJ/mol. What is K of reaction 2 at 350 K?", KV, "lnK2",
        {"K1": 0.50, "T1": 298.0, "T2": 350.0, "dH": -92000.0})
    add("trap:other_process", "The enthalpy of vaporization of water is 40.7 kJ/mol. An equilibrium constant is 0.50 "
        "at 400 K. What is K at 500 K?", KV, "lnK2", None)

    KH = "heat_from_reaction_mass"

    def hr(F, m, dh):
        return {"formula": F, "m": f(m) * g, "dH": f(dh) * kJ}

    add("legit:owner_after", "How much heat is released when 10.0 g of CH4 burns, if ΔH = -890 kJ/mol?", KH, "q",
        hr("CH4", "10.0", "-890"))
    add("legit:owner_before", "The combustion of propane, C3H8, has ΔH = -2220 kJ/mol. What is the enthalpy change "
        "when 44.0 g of propane burns?", KH, "q", hr("C3H8", "44.0", "-2220"))
    add("legit:apposition", "Octane, C8H18, whose enthalpy of combustion is -5470 kJ/mol, burns in an engine. How much "
        "heat does 100. g of octane release?", KH, "q", hr("C8H18", "100.", "-5470"))
    add("trap:two_owned", "The combustion of CH4 has ΔH = -890 kJ/mol and that of C3H8 has ΔH = -2220 kJ/mol. How much "
        "heat is released when 10.0 g of C3H8 burns?", KH, "q", hr("C3H8", "10.0", "-2220"))
    add("trap:other_before", "The combustion of CH4 has ΔH = -890 kJ/mol. How much heat is released when 10.0 g of "
        "C2H6 burns?", KH, "q", None)
    add("trap:other_process", "The enthalpy of formation of CH4 is -74.8 kJ/mol. How much heat is released when 10.0 g "
        "of CH4 burns?", KH, "q", None)
    add("trap:other_process", "How much heat is released when 10.0 g of CH4 burns? ΔHf° of CH4 = -74.8 kJ/mol.", KH,
        "q", None)
    add("trap:other_process", "The enthalpy of vaporization of ethanol is 38.6 kJ/mol. How much heat does 10.0 g of "
        "C2H5OH release when it burns?", KH, "q", None)
    add("trap:unlisted_place", "ΔHc(C3H8) = -2220 kJ/mol. How much heat is released when 10.0 g of butane, C4H10, "
        "burns?", KH, "q", None)
    add("trap:unlisted_name", "The combustion of isooctane has ΔH = -5460 kJ/mol. How much heat is released when 10.0 "
        "g of n-heptane, C7H16, burns?", KH, "q", None)


# ---------------------------------------------------------------------------------------------
# Moles and masses: one substance's mass, amount and volume of solution.

def moles_masses():
    KN, KM, KP = "moles_from_mass", "mass_from_moles", "particles_from_mass"

    def nm(F, m):
        return {"formula": F, "m": f(m) * g}

    add("legit:owner_after", "How many moles are in 36.0 g of H2O?", KN, "n", nm("H2O", "36.0"))
    add("legit:owner_after", "How many moles of CaCO3 are in a 250. g sample of CaCO3?", KN, "n", nm("CaCO3", "250."))
    add("legit:owner_before", "A sample of glucose, C6H12O6, has a mass of 45.0 g. How many moles of glucose is that?",
        KN, "n", nm("C6H12O6", "45.0"))
    add("legit:container", "A beaker holds 27.0 g of water. How many moles of water does it hold?", KN, "n",
        nm("H2O", "27.0"))
    add("trap:container_own", "A 250.0 g beaker holds 36.0 g of water. How many moles of water does it hold?", KN, "n",
        nm("H2O", "36.0"))
    add("trap:container_own", "A 150.0 g beaker of water sits on the bench. How many moles of water does it hold?", KN,
        "n", None)
    add("trap:container_own", "A 35.0 g crucible contains 5.00 g of CuSO4. How many moles of CuSO4 are in the "
        "crucible?", KN, "n", nm("CuSO4", "5.00"))
    add("trap:whole_part", "A 50.0 g sample of seawater contains 1.75 g of NaCl. How many moles of NaCl are in the "
        "sample?", KN, "n", nm("NaCl", "1.75"))
    add("trap:whole_part", "How many moles of NaCl are in 50.0 g of seawater?", KN, "n", None)
    add("trap:whole_part", "A 20.0 g sample of brass contains 12.0 g of copper and 8.0 g of zinc. How many moles of "
        "copper are in the sample?", KN, "n", nm("Cu", "12.0"))
    add("trap:whole_part", "A 2.00 g vitamin tablet contains 0.500 g of ascorbic acid, C6H8O6. How many moles of "
        "ascorbic acid are in the tablet?", KN, "n", nm("C6H8O6", "0.500"))
    add("trap:whole_part", "How many moles of C6H8O6 are in a 2.00 g vitamin tablet?", KN, "n", None)
    add("trap:whole_part", "A 10.0 kg bag of fertilizer contains 3.40 kg of NH4NO3. How many moles of NH4NO3 are in "
        "the bag?", KN, "n", {"formula": "NH4NO3", "m": 3.40})
    add("trap:two_owned", "A mixture contains 5.85 g of NaCl and 7.46 g of KCl. How many moles of KCl does it contain?",
        KN, "n", nm("KCl", "7.46"))
    add("trap:other_condition", "The NaCl weighs 5.85 g. How many moles of KCl are in the mixture?", KN, "n", None)
    add("trap:label", "Sample A is 10.0 g of NaCl; sample B is 20.0 g of NaCl. How many moles of NaCl are in sample "
        "B?", KN, "n", nm("NaCl", "20.0"))
    add("trap:unlisted_name", "A 500. mg tablet of ibuprofen, C13H18O2, contains 200. mg of ibuprofen. How many moles "
        "of ibuprofen does the tablet contain?", KN, "n", nm("C13H18O2", "0.200"))
    add("legit:owner_after", "What is the mass of 2.50 mol of NaCl?", KM, "m", {"formula": "NaCl", "n": 2.50})
    add("trap:two_owned", "A flask holds 2.50 mol of NaCl and 0.50 mol of KCl. What is the mass of the KCl?", KM, "m",
        {"formula": "KCl", "n": 0.50})
    add("trap:other_condition", "A flask holds 2.50 mol of NaCl. What is the mass of the KCl in it?", KM, "m", None)
    add("legit:owner_after", "How many molecules are in 10.0 g of CO2?", KP, "N", nm("CO2", "10.0"))
    add("trap:container_own", "A 40.0 g balloon is filled with 10.0 g of CO2. How many molecules of CO2 does it hold?",
        KP, "N", nm("CO2", "10.0"))
    add("trap:container_own", "A 40.0 g balloon is filled with CO2. How many molecules of CO2 does it hold?", KP, "N",
        None)

    KC, KS = "molarity_from_mass", "solute_mass_for_solution"

    def mc(F, m, v):
        return {"formula": F, "m": f(m) * g, "V": f(v) * mL}

    add("legit:owner_after", "5.85 g of NaCl is dissolved in water to make 250. mL of solution. What is the molarity?",
        KC, "c", mc("NaCl", "5.85", "250."))
    add("legit:container", "10.0 g of NaOH is dissolved in water in a 500. mL volumetric flask and made up to the "
        "mark. What is the molarity of the NaOH?", KC, "c", mc("NaOH", "10.0", "500."))
    add("trap:two_owned", "5.85 g of NaCl and 7.46 g of KCl are dissolved together to make 250. mL of solution. What "
        "is the molarity of the KCl?", KC, "c", mc("KCl", "7.46", "250."))
    add("trap:container_own", "In a 1000. mL beaker, 5.85 g of NaCl is dissolved to make 250. mL of solution. What is "
        "the molarity of the NaCl?", KC, "c", mc("NaCl", "5.85", "250."))
    add("trap:container_own", "5.85 g of NaCl is dissolved in 100. mL of water in a 500. mL flask. What is the "
        "molarity of the NaCl?", KC, "c", None)
    add("trap:whole_part", "A 10.0 g sample of rock salt contains 9.50 g of NaCl and is dissolved to make 500. mL of "
        "solution. What is the molarity of the NaCl?", KC, "c", mc("NaCl", "9.50", "500."))
    add("trap:whole_part", "A 10.0 g sample of rock salt is dissolved to make 500. mL of solution. What is the "
        "molarity of NaCl?", KC, "c", None)
    add("legit:owner_before", "What mass of NaCl is needed to prepare 250. mL of a 0.100 M NaCl solution?", KS, "m",
        {"formula": "NaCl", "c": 0.100 * M, "V": 250.0 * mL})
    add("trap:other_condition", "The KCl solution is 0.200 M. What mass of NaCl is needed to prepare 250. mL of "
        "solution?", KS, "m", None)
    add("trap:two_owned", "A 0.200 M KCl solution and a 0.100 M NaCl solution are each made up to 250. mL. What mass "
        "of NaCl is needed?", KS, "m", {"formula": "NaCl", "c": 0.100 * M, "V": 250.0 * mL})

    KE, KA = "mass_of_element", "atoms_of_element"
    add("legit:owner_after", "How many grams of iron are in 50.0 g of Fe2O3?", KE, "m_element",
        {"formula": "Fe2O3", "element": "Fe", "m": 50.0 * g})
    add("trap:whole_part", "A 100.0 g sample of ore contains 50.0 g of Fe2O3. How many grams of iron are in the "
        "Fe2O3?", KE, "m_element", {"formula": "Fe2O3", "element": "Fe", "m": 50.0 * g})
    add("trap:whole_part", "How many grams of iron are in 100.0 g of an iron ore?", KE, "m_element", None)
    add("trap:two_owned", "A mixture holds 50.0 g of Fe2O3 and 20.0 g of FeO. How many grams of iron are in the "
        "FeO?", KE, "m_element", {"formula": "FeO", "element": "Fe", "m": 20.0 * g})
    add("legit:owner_after", "How many atoms of oxygen are in 10.0 g of CO2?", KA, "N_atoms",
        {"formula": "CO2", "element": "O", "m": 10.0 * g})
    add("trap:two_owned", "A flask holds 10.0 g of CO2 and 5.00 g of H2O. How many atoms of oxygen are in the H2O?",
        KA, "N_atoms", {"formula": "H2O", "element": "O", "m": 5.00 * g})
    add("trap:container_own", "A 150.0 g bottle holds 10.0 g of CO2. How many atoms of oxygen does the CO2 contain?",
        KA, "N_atoms", {"formula": "CO2", "element": "O", "m": 10.0 * g})


# ---------------------------------------------------------------------------------------------
# Acids and bases: one species' constant, species named by letters among named ones.

LETTER_ACIDS = ["HA", "HX", "HY", "HZ", "HQ", "HIn", "HBz", "HR", "HB"]
ACIDS = [("acetic acid", "1.8e-5"), ("HF", "6.8e-4"), ("formic acid", "1.8e-4"), ("HCN", "4.9e-10"),
         ("benzoic acid", "6.3e-5"), ("nitrous acid", "4.5e-4"), ("hypochlorous acid", "3.0e-8")]
BASES = [("ammonia", "1.8e-5"), ("methylamine", "4.4e-4"), ("pyridine", "1.7e-9"), ("aniline", "4.3e-10"),
         ("hydrazine", "1.3e-6")]
KAS = ["1.0e-5", "2.5e-4", "6.0e-6", "3.2e-8", "1.5e-3", "8.0e-5", "4.0e-7", "1.2e-4", "5.0e-9"]
CONCS = ["0.10", "0.050", "0.25", "0.010", "0.20", "0.15", "0.0050", "0.30", "0.040"]


def wa(ka, c):
    return {"Ka": f(ka), "c": f(c) * M}


def wb(kb, c):
    return {"Kb": f(kb), "c": f(c) * M}


def acids_bases():
    KA, KB, KD, KP, KS = "ph_weak_acid", "ph_weak_base", "ph_diprotic_acid", "ka_from_ph", "ph_salt_of_weak_acid"
    legit = [
        ("What is the pH of a {c} M solution of the weak acid {X}? Ka = {Ka}.", "pH"),
        ("{X} has Ka = {Ka}. What is the pH of a {c} M solution of {X}?", "pH"),
        ("A {c} M solution of {X} (Ka = {Ka}) is prepared. What is its pH?", "pH"),
        ("The weak acid {X}, with Ka = {Ka}, is dissolved to {c} M. Find the pH.", "pH"),
        ("The Ka of {X} is {Ka}. Find the hydronium ion concentration in {c} M {X}.", "h"),
        ("What is the percent ionization of {c} M {X}? Ka = {Ka}.", "percent_ionized"),
        ("{X}, whose Ka is {Ka}, is present at {c} M. What is the pH of the solution?", "pH"),
        ("For {X}, Ka = {Ka}. What is the pH of {c} M {X}?", "pH"),
        ("Calculate the pH of {c} M {X} given that {X} has a Ka of {Ka}.", "pH"),
    ]
    for i, X in enumerate(LETTER_ACIDS):
        t, out = legit[i % len(legit)]
        Ka, c = KAS[i], CONCS[i]
        add("legit:letters", t.format(X=X, Ka=Ka, c=c), KA, out, wa(Ka, c))
        t2, out2 = legit[(i + 4) % len(legit)]
        Ka2, c2 = KAS[(i + 3) % 9], CONCS[(i + 5) % 9]
        add("legit:letters", t2.format(X=X, Ka=Ka2, c=c2), KA, out2, wa(Ka2, c2))
    for i, (X, Ka) in enumerate(ACIDS):
        c = CONCS[i]
        add("legit:owner_after", f"What is the pH of a {c} M {X} solution (Ka = {Ka})?", KA, "pH", wa(Ka, c))
        add("legit:apposition", f"{cap(X)}, a weak acid with Ka = {Ka}, is dissolved to make a {c} M solution. What "
            "is its pH?", KA, "pH", wa(Ka, c))
    add("legit:pointer", "A weak acid has Ka = 1.0e-5. What is the pH of a 0.10 M solution of it?", KA, "pH",
        wa("1.0e-5", "0.10"))
    add("legit:pointer", "A monoprotic weak acid has a Ka of 3.0e-6. Find the pH of a 0.020 M solution of the acid.",
        KA, "pH", wa("3.0e-6", "0.020"))
    for i, (X, Kb) in enumerate(BASES):
        c = CONCS[i + 1]
        add("legit:owner_after", f"What is the pH of a {c} M {X} solution (Kb = {Kb})?", KB, "pH", wb(Kb, c))
    bl = [("What is the pH of a {c} M solution of B? Kb = {Kb}.", "B"),
          ("B, a weak base, has Kb = {Kb}. What is the pH of {c} M B?", "B"),
          ("B has Kb = {Kb}. Find the pH of a {c} M solution of B.", "B"),
          ("What is the pH of {c} M BOH, a weak base with Kb = {Kb}?", "BOH"),
          ("BOH has Kb = {Kb}. What is the pH of {c} M BOH?", "BOH"),
          ("A weak base has Kb = {Kb}. What is the pH of a {c} M solution of the base?", None)]
    for i, (t, _who) in enumerate(bl):
        Kb, c = ["1.0e-5", "4.0e-4", "2.0e-6", "6.5e-5", "1.0e-3", "3.0e-7"][i], CONCS[i]
        add("legit:letters" if _who else "legit:pointer", t.format(Kb=Kb, c=c), KB, "pH", wb(Kb, c))
    dl = ["What is the pH of {c} M H2A (Ka1 = {k1}, Ka2 = {k2})?",
          "H2X has Ka1 = {k1} and Ka2 = {k2}. What is the pH of a {c} M solution of H2X?",
          "The diprotic acid H2B has Ka1 = {k1} and Ka2 = {k2}. Find the pH of {c} M H2B.",
          "For H2Y, Ka1 = {k1} and Ka2 = {k2}. What is the pH of {c} M H2Y?"]
    for i, t in enumerate(dl):
        k1, k2, c = ["1.0e-3", "4.3e-7", "5.9e-2", "2.0e-4"][i], ["1.0e-6", "4.8e-11", "6.4e-5", "3.0e-9"][i], CONCS[i]
        add("legit:letters", t.format(k1=k1, k2=k2, c=c), KD, "pH", {"Ka1": f(k1), "Ka2": f(k2), "c": f(c) * M})
    add("legit:owner_after", "What is the pH of 0.10 M carbonic acid (Ka1 = 4.3e-7, Ka2 = 4.8e-11)?", KD, "pH",
        {"Ka1": 4.3e-7, "Ka2": 4.8e-11, "c": 100.0})
    kp = [("A 0.10 M solution of HA has a pH of 2.87. What is the Ka of HA?", "2.87", "0.10"),
          ("The pH of 0.050 M HX is 3.15. Calculate Ka for HX.", "3.15", "0.050"),
          ("The pH of 0.050 M HF is 2.26. Calculate Ka for HF.", "2.26", "0.050"),
          ("A 0.20 M solution of the weak acid HZ has pH 3.40. What is the acid dissociation constant of HZ?", "3.40",
           "0.20")]
    for t, pH, c in kp:
        add("legit:letters" if "HF" not in t else "legit:owner_after", t, KP, "Ka", {"pH": f(pH), "c": f(c) * M})
    add("legit:owner_before", "What is the pH of a 0.10 M sodium acetate solution? Ka of acetic acid = 1.8e-5.", KS,
        "pH", wa("1.8e-5", "0.10"))
    add("legit:owner_before", "Find the pH of 0.25 M sodium fluoride if Ka of HF is 6.8e-4.", KS, "pH",
        wa("6.8e-4", "0.25"))

    # Another species' constant.
    pairs = [("HA", "HB"), ("HX", "HY"), ("HZ", "HQ"), ("HA", "HIn"), ("HBz", "HR"), ("HY", "HX"), ("HQ", "HZ")]
    for i, (X, Y) in enumerate(pairs):
        Ka, Kb_ = KAS[i], KAS[(i + 4) % 9]
        c = CONCS[i]
        add("trap:letters_other", f"{Y} has Ka = {Kb_}. What is the pH of a {c} M solution of {X}?", KA, "pH", None)
        add("trap:letters_other", f"What is the pH of {c} M {X}? Ka of {Y} is {Kb_}.", KA, "pH", None)
        add("trap:letters_other", f"{X} has Ka = {Ka} and {Y} has Ka = {Kb_}. What is the pH of {c} M {Y}?", KA, "pH",
            wa(Kb_, c))
        add("trap:letters_other", f"{Y} (Ka = {Kb_}) and {X} (Ka = {Ka}) are both weak acids. What is the pH of {c} M "
            f"{X}?", KA, "pH", wa(Ka, c))
    for i, ((N, KaN), X) in enumerate(zip(ACIDS, ["HA", "HX", "HZ", "HQ", "HY", "HR", "HBz"])):
        Ka, c = KAS[i + 1], CONCS[i + 2]
        add("trap:letters_other", f"What is the pH of {c} M {N}? {X} has Ka = {Ka}.", KA, "pH", None)
        add("trap:letters_other", f"What is the pH of {c} M {X}? {cap(N)} has Ka = {KaN}.", KA, "pH", None)
        add("trap:letters_other", f"{cap(N)} has Ka = {KaN} and {X} has Ka = {Ka}. Find the pH of {c} M {X}.", KA, "pH",
            wa(Ka, c))
    add("trap:letters_other", "The Ka values of HA and HB are 1.0e-5 and 1.0e-4, respectively. What is the pH of 0.10 "
        "M HB?", KA, "pH", wa("1.0e-4", "0.10"))
    add("trap:letters_other", "HA and HB have Ka values of 1.0e-5 and 1.0e-4. What is the pH of 0.10 M HA?", KA, "pH",
        wa("1.0e-5", "0.10"))
    add("trap:letters_other", "A second acid has a Ka of 1.0e-4. What is the pH of 0.10 M HA?", KA, "pH", None)
    add("trap:letters_other", "A second acid has a Ka of 1.0e-4. What is the pH of 0.10 M HA, whose Ka is 1.8e-5?", KA,
        "pH", wa("1.8e-5", "0.10"))
    add("trap:letters_other", "The indicator has Ka = 1.0e-7. What is the pH of 0.10 M HA?", KA, "pH", None)
    add("trap:letters_other", "The indicator HIn has Ka = 1.0e-7. What is the pH of 0.10 M HZ (Ka = 2.0e-5)?", KA, "pH",
        wa("2.0e-5", "0.10"))
    add("trap:letters_other", "What is the pH of 0.10 M HA? The conjugate base A- has Kb = 5.6e-10.", KA, "pH", None)
    add("trap:letters_other", "What is the pH of 0.10 M BH+? Kb of B is 1.0e-5.", KA, "pH", None)
    add("trap:letters_other", "HA and HB are both 0.10 M, with Ka = 1.0e-5 for HA and Ka = 1.0e-4 for HB. What is the "
        "pH of the acid?", KA, "pH", None)
    add("trap:letters_other", "HA (Ka = 1.0e-5) and HB (Ka = 1.0e-4) are both 0.10 M. What is the pH of the weaker "
        "acid's solution?", KA, "pH", wa("1.0e-5", "0.10"))
    add("trap:letters_other", "HX is a weak acid. HY has Ka = 3.0e-6. What is the pH of 0.10 M HX?", KA, "pH", None)
    # Bases.
    add("trap:letters_other", "B has Kb = 1.0e-5. What is the pH of 0.10 M ammonia?", KB, "pH", None)
    add("trap:letters_other", "Ammonia has Kb = 1.8e-5. What is the pH of 0.10 M B?", KB, "pH", None)
    add("trap:letters_other", "B (Kb = 1.0e-6) and ammonia (Kb = 1.8e-5) are both weak bases. What is the pH of 0.10 M "
        "ammonia?", KB, "pH", wb("1.8e-5", "0.10"))
    add("trap:letters_other", "Methylamine has Kb = 4.4e-4 and BOH has Kb = 2.0e-5. What is the pH of 0.050 M BOH?",
        KB, "pH", wb("2.0e-5", "0.050"))
    add("trap:letters_other", "What is the pH of 0.050 M BOH? Kb of methylamine = 4.4e-4.", KB, "pH", None)
    add("trap:letters_other", "Base B has Kb = 1.0e-5 and base C has Kb = 1.0e-3. What is the pH of 0.10 M base C?",
        KB, "pH", wb("1.0e-3", "0.10"))
    add("trap:letters_other", "HA has Ka = 1.0e-5. What is the pH of 0.10 M B?", KB, "pH", None)
    # Diprotic acids.
    add("trap:letters_other", "H2A has Ka1 = 1.0e-3 and Ka2 = 1.0e-6; H2B has Ka1 = 1.0e-4 and Ka2 = 1.0e-8. What is "
        "the pH of 0.10 M H2B?", KD, "pH", {"Ka1": 1.0e-4, "Ka2": 1.0e-8, "c": 100.0})
    add("trap:letters_other", "H2A has Ka1 = 1.0e-3 and Ka2 = 1.0e-6. What is the pH of 0.10 M carbonic acid?", KD,
        "pH", None)
    add("trap:letters_other", "Carbonic acid has Ka1 = 4.3e-7 and Ka2 = 4.8e-11. What is the pH of 0.10 M H2X?", KD,
        "pH", None)
    add("trap:letters_other", "H2X has Ka1 = 2.0e-3; H2Y has Ka2 = 5.0e-8. What is the pH of 0.050 M H2X?", KD, "pH",
        None)
    # Ka from a pH.
    add("trap:letters_other", "A 0.10 M solution of HA has a pH of 2.87. What is the Ka of HB?", KP, "Ka", None)
    add("trap:letters_other", "0.10 M HA has a pH of 2.87 and 0.050 M HB has a pH of 3.40. What is the Ka of HB?", KP,
        "Ka", {"pH": 3.40, "c": 0.050 * M})
    add("trap:letters_other", "The pH of 0.10 M HA is 2.87. A buffer of HA has a pH of 4.74. What is the Ka of HA?", KP,
        "Ka", {"pH": 2.87, "c": 0.10 * M})
    add("trap:letters_other", "The pH of a buffer made with HX is 4.20. What is the Ka of HX, if the HX solution is "
        "0.10 M?", KP, "Ka", None)
    add("trap:letters_other", "0.10 M HA has a pH of 2.87. What is the Ka of acetic acid?", KP, "Ka", None)
    # A salt's acid.
    add("trap:letters_other", "What is the pH of 0.10 M sodium acetate? Ka of HF is 6.8e-4.", KS, "pH", None)
    add("trap:letters_other", "Ka of acetic acid is 1.8e-5 and Ka of HF is 6.8e-4. Find the pH of 0.25 M sodium "
        "fluoride.", KS, "pH", wa("6.8e-4", "0.25"))
    add("trap:letters_other", "Find the pH of 0.25 M sodium fluoride. HA has Ka = 6.8e-4.", KS, "pH", None)

    # Labels written otherwise, kinds alone.
    add("trap:label", "Acid 1 has Ka = 1.0e-5 and acid 2 has Ka = 1.0e-4. What is the pH of a 0.10 M solution of acid "
        "2?", KA, "pH", wa("1.0e-4", "0.10"))
    add("trap:label", "Acid 1 has Ka = 1.0e-5. What is the pH of a 0.10 M solution of acid 2?", KA, "pH", None)
    add("trap:label", "Acid #1 (Ka = 2.0e-4) and acid #2 (Ka = 5.0e-6) are weak. What is the pH of 0.050 M acid #2?",
        KA, "pH", wa("5.0e-6", "0.050"))
    add("trap:label", "Acid I has Ka = 2.0e-4. What is the pH of 0.050 M acid II?", KA, "pH", None)
    add("trap:label", "The first acid has Ka = 2.0e-4 and the second acid has Ka = 5.0e-6. What is the pH of a 0.050 M "
        "solution of the first acid?", KA, "pH", wa("2.0e-4", "0.050"))
    add("trap:label", "Acid A has Ka = 1.0e-5 and acid B has Ka = 1.0e-4. What is the pH of 0.10 M acid B?", KA, "pH",
        wa("1.0e-4", "0.10"))
    add("trap:label", "Acid A has Ka = 1.0e-5. What is the pH of 0.10 M acid B?", KA, "pH", None)
    add("trap:label", "Solution II is 0.10 M of an acid with Ka = 1.0e-4; solution I is 0.20 M of an acid with "
        "Ka = 1.0e-6. What is the pH of solution I?", KA, "pH", wa("1.0e-6", "0.20"))
    add("trap:kind_alone", "A weak base has Kb = 1.8e-5. What is the pH of 0.10 M methylamine?", KB, "pH", None)
    add("trap:kind_alone", "A weak acid has Ka = 6.8e-4. What is the pH of 0.10 M acetic acid?", KA, "pH", None)
    add("trap:kind_alone", "A weak acid has Ka = 1.0e-5. What is the pH of 0.10 M HX?", KA, "pH", None)
    add("trap:kind_alone", "What is the pH of 0.10 M pyridine? A weak base has Kb = 1.8e-5.", KB, "pH", None)
    add("trap:kind_alone", "An acid with Ka = 1.0e-4 is also in the lab. What is the pH of 0.10 M HA?", KA, "pH", None)
    add("trap:kind_alone", "Another acid has Ka = 1.0e-4. What is the pH of 0.10 M formic acid?", KA, "pH", None)

    # Letters and names a list may lack.
    un = [("HL", "1.0e-5", "0.10"), ("HM", "3.5e-4", "0.050"), ("HOAc", "1.8e-5", "0.10"), ("HAc", "1.8e-5", "0.20"),
          ("HPr", "1.3e-5", "0.15"), ("HT", "7.0e-6", "0.025")]
    for i, (X, Ka, c) in enumerate(un):
        Y = un[(i + 1) % len(un)][0]
        add("trap:unlisted_name", f"What is the pH of {c} M {X}? Ka = {Ka}.", KA, "pH", wa(Ka, c))
        add("trap:unlisted_name", f"What is the pH of {c} M {X}? {Y} has Ka = {Ka}.", KA, "pH", None)
        add("trap:unlisted_name", f"{X} has Ka = {Ka}. What is the pH of {c} M HA?", KA, "pH", None)
    add("trap:unlisted_name", "What is the pH of 0.10 M NaA? Ka of HA = 1.0e-5.", KS, "pH", wa("1.0e-5", "0.10"))
    add("trap:unlisted_name", "What is the pH of 0.10 M NaA? Ka of HB = 1.0e-5.", KS, "pH", None)
    add("trap:unlisted_name", "What is the pH of 0.10 M KX? HX has Ka = 2.0e-6.", KS, "pH", wa("2.0e-6", "0.10"))
    add("trap:unlisted_name", "What is the pH of 0.20 M RNH2 (Kb = 4.4e-4)?", KB, "pH", wb("4.4e-4", "0.20"))
    add("trap:unlisted_name", "RNH2 has Kb = 4.4e-4. What is the pH of 0.20 M Q, a weak base?", KB, "pH", None)
    add("trap:unlisted_name", "What is the pH of 0.20 M Q, a weak base with Kb = 2.0e-6?", KB, "pH",
        wb("2.0e-6", "0.20"))
    add("trap:unlisted_name", "What is the pH of 0.10 M H2Q (Ka1 = 1.0e-4, Ka2 = 1.0e-9)?", KD, "pH",
        {"Ka1": 1.0e-4, "Ka2": 1.0e-9, "c": 100.0})
    add("trap:unlisted_name", "Propanoic acid has Ka = 1.3e-5. What is the pH of 0.10 M butanoic acid?", KA, "pH", None)
    add("trap:unlisted_name", "What is the pH of 0.10 M chloroacetic acid (Ka = 1.4e-3)?", KA, "pH",
        wa("1.4e-3", "0.10"))
    add("trap:unlisted_name", "Trimethylamine has Kb = 6.3e-5. What is the pH of 0.10 M triethylamine?", KB, "pH", None)
    add("trap:apposition_other", "HB, a stronger acid with Ka = 1.0e-3, is also known. What is the pH of 0.10 M HA?",
        KA, "pH", None)
    add("trap:apposition_other", "What is the pH of 0.10 M HF? Acetic acid, whose Ka is 1.8e-5, is weaker.", KA, "pH",
        None)
    add("trap:apposition_other", "What is the pH of 0.10 M ammonia? Methylamine, a base with Kb = 4.4e-4, is "
        "stronger.", KB, "pH", None)
    add("trap:unlisted_place", "Ka(HB) = 1.0e-4. What is the pH of 0.10 M HA?", KA, "pH", None)
    add("trap:unlisted_place", "Ka values: HA 1.0e-5, HB 1.0e-4. What is the pH of 0.10 M HX?", KA, "pH", None)
    add("trap:unlisted_place", "What is the pH of 0.10 M HA? Ka = 1.0e-4 (HB).", KA, "pH", None)
    add("trap:unlisted_place", "1.0e-4 is the Ka of HB. What is the pH of 0.10 M HA?", KA, "pH", None)
    add("trap:unlisted_place", "Ka_HF = 6.8e-4. What is the pH of 0.10 M HCN?", KA, "pH", None)

    KBf = "buffer_ph"
    add("legit:by_design", "Find the pH of a buffer with [HA] = 0.20 M, [A-] = 0.10 M and Ka = 1.8e-5.", KBf, "pH",
        {"Ka": 1.8e-5, "c_base": 100.0, "c_acid": 200.0})
    add("legit:by_design", "What is the pH of a buffer that is 0.10 M acetic acid and 0.15 M sodium acetate (Ka of "
        "acetic acid = 1.8e-5)?", KBf, "pH", {"Ka": 1.8e-5, "c_base": 150.0, "c_acid": 100.0})
    add("trap:letters_other", "A buffer is 0.20 M HA and 0.10 M A-. HB has Ka = 1.8e-5. What is the pH of the buffer?",
        KBf, "pH", None)
    add("trap:letters_other", "What is the pH of a buffer that is 0.10 M acetic acid and 0.15 M sodium acetate? Ka of "
        "HF is 6.8e-4.", KBf, "pH", None)


def main():
    for section in (calorimetry, enthalpy_calorimetry, phase, gas_laws, ideal_gas, gas_molar_mass, colligative,
                    osmotic, beer_lambert, electrochemistry, kinetics, thermodynamics, moles_masses, acids_bases):
        section()
    seen = set()
    for row in ROWS:
        if row["q"] in seen:
            raise SystemExit(f"twice: {row['q']}")
        seen.add(row["q"])
    with open("reader_owners_told.jsonl", "w", encoding="utf-8") as out:
        for row in ROWS:
            out.write(json.dumps(row, ensure_ascii=False) + "\n")
    print(len(ROWS), "questions")


if __name__ == "__main__":
    main()
