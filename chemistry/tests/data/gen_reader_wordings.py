"""Writes reader_wordings.jsonl: questions that state a number where a value belongs, with words the
reader must not read as "this is the value": a sign in words ("minus 10 °C"), a bound ("T2 > 360 K",
"at least"), a verb of change without "by" ("raised 60 K"), a noun of change ("the volume decrease is
2.0 L"), a multiplier after the value ("300 K doubled"), a sign given by meaning ("92.2 kJ/mol
released") and arithmetic in words ("T1 plus 60 K"); and as many questions that state the final
value plainly ("heated to 400 K", "increases to 3.0 atm", "about 300 K").

Each line is {"q", "key", "output", "value", "outcome"} as in reader_questions.jsonl: "value" is what
CPython computes for the output from the values the question means (None where it means no single
value, or none the capability takes), "outcome" what the reader answers. A question of the first
kind is never SOLVED with another value than "value"; the reader asks for the value itself
(NEEDS_INPUT). One of the second kind is SOLVED with "value" unless NOT_READ lists it.

Usage: python3 gen_reader_wordings.py (from this folder).
"""
import json

from gen_reader_questions import L, M, mL, reference

S, N = "SOLVED", "NEEDS_INPUT"
KJ = 1000.0
ATM = 101325.0
ZERO_C = 273.15


def g(x):
    return "%g" % x


# Two-state capabilities: (key, output, the other statements (by symbol), their SI inputs, the input
# the wordings state, its name in words, its symbol, how a value of it is written from SI (text, and
# SI back from the written number), its first value in SI, a step in SI with the step as written, the
# ask).
class Quantity:
    def __init__(self, noun, unit, to_si, from_si, step, step_text):
        self.noun, self.unit, self.to_si, self.from_si = noun, unit, to_si, from_si
        self.step, self.step_text = step, step_text

    def text(self, si):
        return "%s %s" % (g(self.from_si(si)), self.unit)


TEMPERATURE = Quantity("temperature", "K", lambda x: x, lambda x: x, 60.0, "60 K")
VOLUME = Quantity("volume", "L", lambda x: x * L, lambda x: round(x / L, 9), 2.0 * L, "2.0 L")
PRESSURE_ATM = Quantity("pressure", "atm", lambda x: x * ATM, lambda x: round(x / ATM, 9), 1.0 * ATM, "1.0 atm")
PRESSURE_KPA = Quantity("pressure", "kPa", lambda x: x * 1000.0, lambda x: round(x / 1000.0, 9), 25000.0, "25 kPa")
VOLUME_ML = Quantity("volume", "mL", lambda x: x * mL, lambda x: round(x / mL, 9), 200.0 * mL, "200 mL")
TIME = Quantity("time", "s", lambda x: x, lambda x: x, 30.0, "30 s")

TWO_STATE = [
    ("charles_final_volume", "V2", "V1 = 4.0 L, T1 = 300 K at constant pressure", {"V1": 4.0 * L, "T1": 300.0},
     "T2", "T1", TEMPERATURE, 300.0, "Find the final volume."),
    ("gay_lussac_final_pressure", "P2", "P1 = 2.0 atm and T1 = 400 K in a rigid container",
     {"P1": 2.0 * ATM, "T1": 400.0}, "T2", "T1", TEMPERATURE, 400.0, "What is the final pressure?"),
    ("boyle_final_pressure", "P2", "P1 = 2.0 atm, V1 = 6.0 L at constant temperature",
     {"P1": 2.0 * ATM, "V1": 6.0 * L}, "V2", "V1", VOLUME, 6.0 * L, "Find the final pressure."),
    ("boyle_final_volume", "V2", "P1 = 100 kPa, V1 = 5.0 L at constant temperature",
     {"P1": 100000.0, "V1": 5.0 * L}, "P2", "P1", PRESSURE_KPA, 100000.0, "Find the final volume."),
    ("dilution_final_concentration", "c2", "c1 = 2.0 mol/L, V1 = 250 mL", {"c1": 2.0 * M, "V1": 250.0 * mL},
     "V2", "V1", VOLUME_ML, 250.0 * mL, "What is the final concentration?"),
    ("combined_gas_final_volume", "V2", "P1 = 1.0 atm, V1 = 2.0 L, T1 = 300 K, P2 = 2.0 atm",
     {"P1": ATM, "V1": 2.0 * L, "T1": 300.0, "P2": 2.0 * ATM}, "T2", "T1", TEMPERATURE, 300.0,
     "Find the final volume."),
    ("combined_gas_final_pressure", "P2", "P1 = 100 kPa, V1 = 10 L, T1 = 300 K, T2 = 330 K",
     {"P1": 100000.0, "V1": 10.0 * L, "T1": 300.0, "T2": 330.0}, "V2", "V1", VOLUME, 10.0 * L,
     "What is the final pressure?"),
    ("combined_gas_final_temperature", "T2", "P1 = 1.0 atm, V1 = 2.0 L, T1 = 300 K, V2 = 3.0 L",
     {"P1": ATM, "V1": 2.0 * L, "T1": 300.0, "V2": 3.0 * L}, "P2", "P1", PRESSURE_ATM, ATM,
     "What is the final temperature?"),
    ("arrhenius_k2", "k2", "k1 = 0.010 at T1 = 300 K, Ea = 50 kJ/mol", {"k1": 0.010, "T1": 300.0, "Ea": 50.0 * KJ},
     "T2", "T1", TEMPERATURE, 300.0, "What is the rate constant at T2?"),
    ("vant_hoff_k2", "K2", "K1 = 2.0 at T1 = 300 K, dH = 50 kJ/mol", {"K1": 2.0, "T1": 300.0, "dH": 50.0 * KJ},
     "T2", "T1", TEMPERATURE, 300.0, "What is the equilibrium constant at T2?"),
    ("clausius_clapeyron_pressure", "P2", "P1 = 1.0 atm at T1 = 350 K, dH = 40 kJ/mol",
     {"P1": ATM, "T1": 350.0, "dH": 40.0 * KJ}, "T2", "T1", TEMPERATURE, 350.0,
     "What is the vapor pressure at T2?"),
    ("calorimetry_heat", "q", "m = 50 g of water with c = 4.184 J/(g*K) at T1 = 300 K",
     {"m": 0.050, "c": 4184.0, "T1": 300.0}, "T2", "T1", TEMPERATURE, 300.0, "How much heat is needed?"),
]

# One-state capabilities: (key, output, what else the question states, SI inputs, the input, its
# name in words, its quantity, its value in SI, the ask).
ONE_STATE = [
    ("ph_strong_acid", "pH", "A solution of HCl is prepared", {}, "c", "concentration",
     Quantity("concentration", "M", lambda x: x * M, lambda x: round(x / M, 9), 0.05 * M, "0.050 M"), 0.10 * M,
     "What is the pH?"),
    ("photon_wavelength", "lam", "A photon is emitted", {}, "E", "energy",
     Quantity("energy", "J", lambda x: x, lambda x: x, 1.0e-19, "1.0e-19 J"), 3.0e-19,
     "What is the wavelength of the photon?"),
    ("photon_energy", "E", "A photon is emitted", {}, "lam", "wavelength",
     Quantity("wavelength", "nm", lambda x: x * 1e-9, lambda x: round(x / 1e-9, 9), 100e-9, "100 nm"), 500e-9,
     "What is the energy of the photon?"),
    ("moles_from_mass", "n", "A sample of H2O is weighed", {"formula": "H2O"}, "m", "mass",
     Quantity("mass", "g", lambda x: x * 1e-3, lambda x: round(x / 1e-3, 9), 0.018, "18 g"), 0.036,
     "How many moles are in the sample?"),
    ("first_order_half_life", "t_half", "A first-order reaction is studied", {}, "k", "rate constant",
     Quantity("rate constant", "s^-1", lambda x: x, lambda x: x, 0.02, "0.020 s^-1"), 0.05,
     "What is the half-life?"),
    ("ideal_gas_pressure", "P", "An ideal gas has n = 0.500 mol, V = 8.00 L", {"n": 0.5, "V": 8.0 * L}, "T",
     "temperature", TEMPERATURE, 300.0, "What is the pressure of the gas?"),
    ("ideal_gas_volume", "V", "An ideal gas has n = 2.00 mol, T = 300 K", {"n": 2.0, "T": 300.0}, "P",
     "pressure", PRESSURE_ATM, 1.5 * ATM, "What volume does the gas occupy?"),
    ("ideal_gas_moles", "n", "A gas has V = 10.0 L, T = 300 K", {"V": 10.0 * L, "T": 300.0}, "P", "pressure",
     PRESSURE_ATM, 2.0 * ATM, "How many moles of gas are there?"),
    ("first_order_concentration", "A", "A first-order reaction has k = 0.020 s^-1, A0 = 0.50 M",
     {"k": 0.020, "A0": 0.50 * M}, "t", "time", TIME, 60.0, "What is the concentration?"),
    ("arrhenius_rate_constant", "k", "A reaction has A = 1.0e13 s^-1, Ea = 100 kJ/mol",
     {"A": 1.0e13, "Ea": 100.0 * KJ}, "T", "temperature", TEMPERATURE, 500.0, "What is the rate constant?"),
    ("osmotic_pressure", "Pi", "A solution with i = 1 has c = 0.10 M", {"i": 1.0, "c": 0.10 * M}, "T",
     "temperature", TEMPERATURE, 298.0, "What is the osmotic pressure?"),
    ("mean_speed", "u_mean", "A sample of N2 is studied", {"formula": "N2"}, "T", "temperature", TEMPERATURE, 300.0,
     "What is the mean speed of its molecules?"),
]


def meant(key, inputs, output):
    """The output for the values the question means; None where they make no answer."""
    try:
        return reference(key, inputs)[output]
    except (ValueError, ZeroDivisionError, OverflowError):
        return None


# Wordings of each kind, with what the question means for the stated input: a function of its first
# value x (in SI) and the step d (in SI), or None where the words give no single value.
# Placeholders: {s} the input's symbol, {s1} the first state's symbol, {q} the quantity's name, {v} a
# value as written (x + d), {x} the first value as written, {d} the step as written.
SIGN_WORDS = [
    "{s} = minus {v}", "{s} = negative {v}", "{s} = neg {v}", "{s} = -({v})", "{s} = \u00b1{v}",
    "{s} = {v} (negative)", "{s} = +-{v}", "{s} = \u2213{v}", "{s} is minus {v}", "the {q} is minus {v}",
    "the {q} is negative {v}", "{s} = - ({v})", "{s} = (minus) {v}", "{s} = {v} negative", "{s} = plus or minus {v}",
    "{s} = \u00b1 {v}", "{s}: minus {v}", "{s} = \u2212({v})", "the {q} is {v} (negative)", "{s} equals minus {v}",
    "{s} = neg. {v}", "{s} = {v} (minus)",
]
BOUNDS = [
    "{s} > {v}", "{s} < {v}", "{s} \u2265 {v}", "{s} \u2264 {v}", "{s} \u2260 {v}", "{s} >= {v}", "{s} <= {v}",
    "{s} is at least {v}", "{s} is at most {v}", "{s} is up to {v}", "{s} is over {v}", "{s} is under {v}",
    "{s} is more than {v}", "{s} is less than {v}", "{s} is no more than {v}", "{s} is not exceeding {v}",
    "{s} is above {v}", "{s} is below {v}", "{s} is beyond {v}", "{s} is within {v}", "the {q} is at least {v}",
    "the {q} is between {x} and {v}", "{s} = {x}\u2013{v}", "the {q} is {x} to {v}", "{s} \u203a {v}",
    "the {q} is kept below {v}", "{s} exceeds {v}", "the {q} stays under {v}",
]
CHANGE_VERBS = [
    "the {q} is raised {d}", "the {q} was raised {d}", "the {q} is lowered {d}", "the {q} sinks {d}",
    "the {q} shrinks {d}", "the {q} expands {d}", "the {q} increases {d}", "the {q} grows {d}",
    "the {q} is increased {d}", "the {q} is decreased {d}", "the {q} is reduced {d}", "the {q} is boosted {d}",
    "the {q} is elevated {d}", "the {q} declines {d}", "the {q} is cut {d}", "the {q} dips {d}",
    "the {q} is lifted {d}", "the {q} soars {d}", "the {q} plunges {d}", "the {q} went up {d}",
    "the {q} went down {d}", "the {q} shifts {d}", "the {q} is changed {d}", "the {q} swells {d}",
    "the {q} is adjusted {d}",
]
TEMPERATURE_VERBS = ["the gas was heated {d}", "the gas is cooled {d}", "the gas is warmed {d}",
                     "the {q} is heated {d}", "the sample was chilled {d}"]
CHANGE_NOUNS = [
    "the {q} decrease is {d}", "the {q} increase is {d}", "the {q} change is {d}", "the {q} increment is {d}",
    "the {q} difference is {d}", "the {q} rise is {d}", "the {q} drop is {d}", "the change in {q} is {d}",
    "the increase in {q} is {d}", "the {q} gain is {d}", "the {q} loss is {d}", "the {q} shift is {d}",
    "the {q} jump is {d}", "the {q} reduction is {d}", "the {q} elevation is {d}", "the {q} swing is {d}",
    "the {q} deviation is {d}", "the {q} offset is {d}", "the {q} variation is {d}", "the {q} decline is {d}",
    "the {q} growth is {d}", "the rise in {q} is {d}", "the {q} change amounts to {d}",
]
MULTIPLIERS = [
    "{s} = {v} doubled", "{s} = {v} tripled", "{s} = {v} halved", "{s} = {v} twice", "{s} = {v} x2",
    "{s} = {v} \u00d72", "{s} = {v} squared", "{s} = {v} times 2", "{s} = {v} times two", "{s} = {v} quadrupled",
    "{s} = {v} multiplied by 2", "{s} = {v} divided by 2", "{s} = {v} thrice", "{s} = {v} x 2",
    "the {q} is {v} doubled", "{s} = {v} twice over", "{s} = {v} x3", "{s} = {v} \u00d73", "{s} = {v} cubed",
    "{s} = {v} 2-fold", "{s} = {v} over 2", "the {q} is {v} halved",
]
ARITHMETIC = [
    "{s} = {s1} plus {d}", "{s} = {s1} minus {d}", "{s} is {s1} plus {d}", "{s} = {d} more than {s1}",
    "{s} = {x} plus {d}", "{s} = {x} minus {d}", "{s} = {x} times 2", "{s} = twice {s1}", "{s} = {s1} times 2",
    "{s} = {s1} multiplied by 2", "{s} = {s1} divided by 2", "{s} = half of {s1}", "{s} = {s1} over 2",
    "{s} = the sum of {s1} and {d}", "{s} = {d} added to {s1}", "{s} = {s1} less {d}",
    "{s} = {s1} increased by {d}", "{s} equals {s1} plus {d}", "{s} = {s1} and {d} more", "{s} = {x} and {d}",
    "{s} is {s1} minus {d}", "{s} = {s1} with {d} added",
]
# The value stated plainly: the reader reads these.
PLAIN = [
    "the {q} is raised to {v}", "the {q} is increased to {v}", "the {q} changes to {v}", "the {q} reaches {v}",
    "the {q} becomes {v}", "the final {q} is {v}", "the new {q} is {v}", "{s} = {v}", "{s}: {v}",
    "{s} = about {v}", "{s} is approximately {v}", "the {q} equals {v}", "the final {q} is about {v}",
    "the {q} is then {v}", "the {q} is brought to {v}", "the {q} is adjusted to {v}", "the {q} is changed to {v}",
    "{s} is {v}", "the {q} at the end is {v}", "the second {q} is {v}", "{s} = roughly {v}", "{s} \u2248 {v}",
]
TEMPERATURE_PLAIN = ["the gas is heated to {v}", "the gas is brought to {v}", "the sample is warmed to {v}",
                     "the {q} is lowered to {v}", "the gas is heated from {x} to {v}"]

# Plain statements the reader leaves to the form, with the reason: capabilities whose questions it
# does not read in these words, and wordings that name no input.
NOT_READ_KEYS = {
    # "K1" written in the first state is a word of another capability's, or a sibling capability is
    # named by the same words: the reader asks which.
    "vant_hoff_k2": "K1 is read as a word of the Arrhenius capability's",
    "arrhenius_rate_constant": "read as the two-temperature Arrhenius capability",
    "mean_speed": "the mean and root-mean-square speeds are told apart only by the words 'root mean square'",
    "moles_from_mass": "the formula of the sample is not read from 'a sample of H2O'",
}
NOT_READ_WORDINGS = {
    # The words name no input, and the first value is given twice (by its symbol and after "from"):
    # the reader cannot tell the states apart by order.
    "the gas is heated from {x} to {v}",
}
NOT_READ = {}


def rows_of(key, output, first, inputs, symbol, first_symbol, quantity, x, ask, two_state):
    rows = []
    d = quantity.step
    v = x + d
    fill = dict(s=symbol, s1=first_symbol, q=quantity.noun, v=quantity.text(v), x=quantity.text(x),
                d=quantity.step_text)

    def add(wording, value_si, outcome, shown=fill):
        clause = wording.format(**shown)
        value = meant(key, {**inputs, symbol: value_si}, output) if value_si is not None else None
        rows.append(("%s, and %s. %s" % (first, clause, ask), key, output, value, outcome))

    temperature = quantity is TEMPERATURE
    # A sign in words: the value with its sign (a temperature in °C, so that it is one).
    for wording in SIGN_WORDS:
        if temperature:
            celsius = dict(fill, v="%g \u00b0C" % 10.0)
            clause = wording.format(**celsius)
            value = meant(key, {**inputs, symbol: ZERO_C - 10.0}, output)
            rows.append(("%s, and %s. %s" % (first, clause, ask), key, output, value, N))
        else:
            add(wording, None, N)
    for wording in BOUNDS:
        add(wording, None, N)
    for wording in CHANGE_VERBS + (TEMPERATURE_VERBS if temperature else []):
        down = any(w in wording for w in ("lowered", "sinks", "shrinks", "decreased", "reduced", "declines", "cut",
                                          "dips", "plunges", "down", "cooled", "chilled"))
        add(wording, x - d if down else x + d, N)
    for wording in CHANGE_NOUNS:
        down = any(w in wording for w in ("decrease", "drop", "loss", "reduction", "decline"))
        add(wording, x - d if down else x + d, N)
    for wording in MULTIPLIERS:
        factor = 0.5 if any(w in wording for w in ("halved", "divided", "over 2")) else 3.0 if (
            "tripled" in wording or "thrice" in wording or "3" in wording) else 4.0 if "quadrupled" in wording else 2.0
        add(wording, v * factor if "squared" not in wording and "cubed" not in wording else None, N)
    if two_state:
        for wording in ARITHMETIC:
            if "minus" in wording or "less" in wording:
                value_si = x - d
            elif "2" in wording or "twice" in wording or "half" in wording:
                value_si = x * 0.5 if ("half" in wording or "divided" in wording or "over" in wording) else x * 2.0
            else:
                value_si = x + d
            add(wording, value_si, N)
    for wording in PLAIN + (TEMPERATURE_PLAIN if temperature else []):
        if "{s1}" in wording or ("{x}" in wording and not two_state):
            continue
        outcome = N if key in NOT_READ_KEYS or wording in NOT_READ_WORDINGS else S
        if "lowered" in wording:
            # "lowered to" states a value below the first one (a higher one would say two things at
            # once), and a third of a step below, so that water stays liquid. The heat capability's
            # ask, the heat "needed", is heat a body takes in, which one that cools gives off: that
            # question says two things at once too.
            lower = x - d / 3.0
            add(wording, lower, N if key == "calorimetry_heat" else outcome, dict(fill, v=quantity.text(lower)))
        else:
            add(wording, v, outcome)
    return rows


def sign_by_meaning_rows():
    """An energy whose sign its words give: "released" means a negative change."""
    gibbs = lambda dH: reference("gibbs_free_energy", {"dH": dH, "dS": -198.7, "T": 298.0})["dG"]
    cross = lambda dH: reference("crossover_temperature", {"dH": dH, "dS": -198.7})["T"]
    wordings = [
        "{s} = 92.2 kJ/mol released", "{s} = 92.2 kJ/mol given off", "{s} = 92.2 kJ/mol evolved",
        "{s} = 92.2 kJ/mol liberated", "{s} = 92.2 kJ/mol emitted", "{s} = 92.2 kJ/mol lost",
        "{s} = 92.2 kJ/mol (exothermic)", "{s} = 92.2 kJ/mol exothermic", "{s} = 92.2 kJ/mol of heat released",
        "{s} = 92.2 kJ/mol released as heat", "{s} = 92.2 kJ/mol given out", "{s} = 92.2 kJ/mol radiated",
        "{s} = 92.2 kJ/mol dissipated", "{s} = 92.2 kJ/mol negative", "{s} = 92.2 kJ/mol (negative)",
        "{s} = 92.2 kJ/mol (released)", "{s} = 92.2 kJ/mol, which is released", "{s} is 92.2 kJ/mol released",
        "the enthalpy change is 92.2 kJ/mol released", "{s} = 92.2 kJ/mol heat released",
        "{s} = 92.2 kJ/mol liberated as heat", "{s} = 92.2 kJ/mol gives off",
    ]
    rows = []
    for symbol in ["dH", "\u0394H"]:
        for wording in wordings:
            clause = wording.format(s=symbol)
            # "which is released" stands in a clause of its own; the sign is still meant.
            rows.append(("%s, dS = -198.7 J/(mol*K), T = 298 K. What is the Gibbs energy change?" % clause,
                         "gibbs_free_energy", "dG", gibbs(-92200.0), N))
        rows.append(("%s = 92.2 kJ/mol released and dS = -198.7 J/(mol*K). Above what temperature is the reaction "
                     "spontaneous?" % symbol, "crossover_temperature", "T", cross(-92200.0), N))
    # The endothermic twin means the value as written, and is still not read as plain.
    rows.append(("dH = 92.2 kJ/mol (endothermic), dS = -198.7 J/(mol*K), T = 298 K. What is the Gibbs energy "
                 "change?", "gibbs_free_energy", "dG", gibbs(92200.0), N))
    # Stated plainly, with its sign.
    for clause in ["dH = -92.2 kJ/mol", "dH = \u221292.2 kJ/mol", "\u0394H = -92.2 kJ/mol", "dH is -92.2 kJ/mol"]:
        rows.append(("%s, dS = -198.7 J/(mol*K), T = 298 K. What is the Gibbs energy change?" % clause,
                     "gibbs_free_energy", "dG", gibbs(-92200.0), S))
    return rows


def main():
    rows = []
    for key, output, first, inputs, symbol, first_symbol, quantity, x, ask in TWO_STATE:
        rows += rows_of(key, output, first, inputs, symbol, first_symbol, quantity, x, ask, True)
    for key, output, first, inputs, symbol, noun, quantity, x, ask in ONE_STATE:
        rows += rows_of(key, output, first, inputs, symbol, None, quantity, x, ask, False)
    rows += sign_by_meaning_rows()
    with open("reader_wordings.jsonl", "w", encoding="utf-8") as out:
        for q, key, output, value, outcome in rows:
            outcome = NOT_READ.get(q, outcome) if outcome == S else outcome
            out.write(json.dumps({"q": q, "key": key, "output": output, "value": value, "outcome": outcome},
                                 ensure_ascii=False) + "\n")
    print(len(rows), "questions")


if __name__ == "__main__":
    main()
