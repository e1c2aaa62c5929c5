"""Stated values for the reader tables written apart from the reader: numbers as textbooks print
them (units, decimal points, e-notation), drawn so that the two states of a change go the way the
words say, and the substances, people and places the questions name.

A stated value is a Stated(text, si): the text the question shows and its value in SI units (m^3,
Pa, K, mol/m^3, J/mol, J/(kg*K), kg, mol, s). Every SI value is computed from the text shown, so a
rounded number in the question is the number the answer is computed from.
"""
import json
import math
from collections import namedtuple

from gen_reader_questions import L, M, mL  # noqa: F401  (M: mol/L in mol/m^3)
from procedure_reference import ATM_PA as ATM
from procedure_reference import GAS_CONSTANT_R as R  # noqa: F401  (the generators take R from here)

TORR = ATM / 760.0
MMHG = 133.322387415
KPA = 1e3
BAR = 1e5

Stated = namedtuple("Stated", "text si")

# ---- numbers

SUPERSCRIPT = str.maketrans("-0123456789", "⁻⁰¹²³⁴⁵⁶⁷⁸⁹")


def significant(x, digits):
    """x rounded to the given significant digits, as (mantissa text, exponent)."""
    exponent = math.floor(math.log10(abs(x)))
    mantissa = round(x / 10 ** exponent, digits - 1)
    if abs(mantissa) >= 10:
        mantissa /= 10
        exponent += 1
    return f"{mantissa:.{digits - 1}f}", exponent


def scientific(x, digits, style):
    """x as a textbook writes a small or large number: e-notation, '× 10^', superscripts, or plain."""
    mantissa, exponent = significant(x, digits)
    si = float(f"{mantissa}e{exponent}")
    if (style == "plain" and -4 <= exponent <= 4) or -1 <= exponent <= 3:
        decimals = max(0, digits - 1 - exponent)
        return Stated(f"{si:.{decimals}f}", si)
    text = {
        "e": f"{mantissa}e{exponent}",
        "E": f"{mantissa}E{exponent}",
        "times": f"{mantissa} × 10^{exponent}",
        "x": f"{mantissa} x 10^{exponent}",
        "sup": f"{mantissa} × 10{str(exponent).translate(SUPERSCRIPT)}",
        "tight": f"{mantissa}×10^{exponent}",
    }.get(style, f"{mantissa}e{exponent}")
    return Stated(text, si)


SCI_STYLES = ["e", "e", "e", "times", "times", "x", "sup", "E", "tight"]


def decimal_text(x, digits):
    """x rounded to significant digits, written without an exponent ('0.0125', '745', '1.50')."""
    mantissa, exponent = significant(x, digits)
    value = float(f"{mantissa}e{exponent}")
    decimals = max(0, digits - 1 - exponent)
    return f"{value:.{decimals}f}", value


# ---- units: the factor to SI and the numbers textbooks state in them

PRESSURES = {
    "atm": (ATM, ["0.500", "0.750", "0.850", "0.950", "1.00", "1.20", "1.50", "1.8", "2.00", "2.5",
                  "3.00", "4.0", "5.00", "0.250", "1.0", "6.0"]),
    "kPa": (KPA, ["50.0", "75.0", "88.0", "95.0", "100.", "101.3", "120", "150", "200.", "250", "300",
                  "400", "500", "101", "180"]),
    "torr": (TORR, ["150", "250", "380", "455", "500", "600", "700", "745", "760", "800", "1000",
                    "1200", "1520"]),
    "mmHg": (MMHG, ["300", "450", "640", "720", "740", "752", "760", "780", "900", "1140"]),
    "bar": (BAR, ["0.50", "1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "8.0", "10.0"]),
}
PRESSURE_WEIGHTS = {"atm": 5, "kPa": 4, "torr": 3, "mmHg": 2, "bar": 2}

VOLUMES = {
    "L": (L, ["0.500", "0.750", "1.00", "1.25", "1.50", "2.0", "2.50", "3.00", "4.0", "5.00", "6.0",
              "7.5", "10.0", "12.5", "15.0", "20.0", "25.0", "1.0", "3.5"]),
    "mL": (mL, ["25.0", "40.0", "50.0", "60.0", "75.0", "100.", "125", "150", "200", "250", "300",
                "400", "500", "750", "100"]),
}

# Temperatures: numbers in kelvin and in degrees Celsius.
KELVINS = ["250", "260", "273", "280", "290", "295", "298", "300", "300.", "310", "320", "325",
           "330", "340", "350", "350.", "360", "373", "380", "400", "450", "500", "600"]
CELSIUS = ["-20", "-10.0", "0", "5.0", "10", "15.0", "20.0", "22", "25", "25.0", "27", "30.0",
           "35", "37", "40.0", "50", "60.0", "75", "80.0", "100", "120", "150", "200"]


def pressure(number, unit):
    return Stated(f"{number} {unit}", float(number) * PRESSURES[unit][0])


def volume(number, unit):
    return Stated(f"{number} {unit}", float(number) * VOLUMES[unit][0])


def kelvin(number):
    return Stated(f"{number} K", float(number))


def celsius(number, tight=False):
    return Stated(f"{number}°C" if tight else f"{number} °C", float(number) + 273.15)


def weighted(rng, weights):
    names = list(weights)
    return rng.choices(names, [weights[n] for n in names])[0]


def ordered_pair(rng, draw_first, draw_second, sign, low=0.2, high=5.0):
    """Two stated values, distinct, whose SI values go up (sign +1), down (-1) or either way (0),
    within a ratio a textbook would use."""
    for _ in range(1000):
        a, b = draw_first(), draw_second()
        if a.si <= 0 or b.si <= 0 or a.si == b.si or a.text == b.text:
            continue
        ratio = b.si / a.si
        if not low <= ratio <= high:
            continue
        if sign and (b.si - a.si) * sign <= 0:
            continue
        return a, b
    raise RuntimeError("no pair")


def pressure_pair(rng, sign=0, unit=None, mixed=0.1):
    first = unit or weighted(rng, PRESSURE_WEIGHTS)
    second = weighted(rng, PRESSURE_WEIGHTS) if unit is None and rng.random() < mixed else first
    return ordered_pair(rng, lambda: pressure(rng.choice(PRESSURES[first][1]), first),
                        lambda: pressure(rng.choice(PRESSURES[second][1]), second), sign)


def volume_pair(rng, sign=0, unit=None, mixed=0.1):
    first = unit or rng.choice(["L", "L", "L", "mL"])
    second = ("mL" if first == "L" else "L") if unit is None and rng.random() < mixed else first
    return ordered_pair(rng, lambda: volume(rng.choice(VOLUMES[first][1]), first),
                        lambda: volume(rng.choice(VOLUMES[second][1]), second), sign, 0.2, 6.0)


def temperature_pair(rng, sign=0, unit=None, low=None, high=None, gap=0.0):
    """Two temperatures in one unit, within [low, high] kelvin when given, at least gap kelvin apart."""
    unit = unit or rng.choice(["K", "K", "°C"])
    tight = rng.random() < 0.15

    def draw():
        t = kelvin(rng.choice(KELVINS)) if unit == "K" else celsius(rng.choice(CELSIUS), tight)
        return t if (low is None or t.si >= low) and (high is None or t.si <= high) else Stated("", 0.0)

    while True:
        a, b = ordered_pair(rng, draw, draw, sign, 0.5, 2.0)
        if abs(b.si - a.si) >= gap:
            return a, b


def celsius_range(rng, low_c, high_c, step_min=4.0, sign=0, decimals=1):
    """Two Celsius readings of a thermometer (calorimetry), at least step_min apart."""
    while True:
        a = round(rng.uniform(low_c, high_c), decimals)
        b = round(rng.uniform(low_c, high_c), decimals)
        if abs(a - b) < step_min or (sign and (b - a) * sign <= 0):
            continue
        fmt = f"{{:.{decimals}f}}"
        return celsius(fmt.format(a)), celsius(fmt.format(b))


# ---- concentrations, amounts, energies

MOLAR_UNITS = ["M", "M", "M", "mol/L", "mol/L", "mol L^-1", "mol dm^-3", "mol·L⁻¹"]


def concentration(number, unit="M"):
    return Stated(f"{number} {unit}", float(number) * M)


def molar_energy(kj, digits=3, unit="kJ/mol"):
    text, value = decimal_text(kj, digits)
    return Stated(f"{text} {unit}", value * 1000.0)


def amount(x, digits=3):
    text, value = decimal_text(x, digits)
    return Stated(f"{text} mol", value)


def fix_articles(text):
    """'A 8.0 L sample' -> 'An 8.0 L sample': the article a number read aloud needs."""
    words = text.split(" ")
    for i in range(len(words) - 1):
        if words[i] in ("A", "a"):
            nxt = words[i + 1]
            whole = nxt.split(".")[0]
            if nxt[:1] == "8" or whole in ("11", "18"):
                words[i] = "An" if words[i] == "A" else "an"
    return " ".join(words)


# ---- names a question may use

GASES = ["nitrogen", "oxygen", "helium", "argon", "neon", "methane", "carbon dioxide", "hydrogen",
         "ammonia", "chlorine", "propane", "ethane", "ethene", "xenon", "krypton", "sulfur dioxide",
         "carbon monoxide", "butane", "nitrous oxide", "hydrogen sulfide", "ethyne", "propene",
         "hydrogen chloride", "sulfur hexafluoride", "dinitrogen monoxide", "nitrogen monoxide",
         "fluorine", "chloromethane", "dimethyl ether", "radon"]

PEOPLE = ["a student", "a chemist", "a lab technician", "the technician", "a teacher", "a researcher",
          "our class", "the class", "a chemistry student", "an analyst", "the instructor",
          "a lab assistant", "a graduate student", "my lab partner", "a research chemist",
          "the teaching assistant", "a pharmacist", "an engineer"]

SOLUTES = ["hydrochloric acid", "sodium hydroxide", "copper(II) sulfate", "nitric acid", "sulfuric acid",
           "potassium permanganate", "sodium chloride", "acetic acid", "silver nitrate",
           "potassium iodide", "ammonium chloride", "sodium thiosulfate", "potassium dichromate",
           "glucose", "sucrose", "sodium nitrite", "calcium chloride", "phosphoric acid",
           "sodium carbonate", "iron(III) chloride", "magnesium sulfate", "potassium nitrate",
           "lithium bromide", "ammonium sulfate", "sodium sulfite", "potassium chlorate",
           "sodium hypochlorite", "perchloric acid", "formic acid", "nitrous acid", "methanol",
           "ethanol", "ammonia", "oxalic acid", "sodium acetate", "barium chloride", "urea",
           "potassium hydroxide", "hydrobromic acid", "zinc nitrate", "cobalt(II) chloride"]


def capitalized(text):
    return text[:1].upper() + text[1:]


def write_table(path, rows):
    """Writes the rows as JSON lines, each question once (the first row that asks it)."""
    seen, kept = set(), []
    for r in rows:
        if r["q"] not in seen:
            seen.add(r["q"])
            kept.append(r)
    with open(path, "w", encoding="utf-8") as out:
        for r in kept:
            out.write(json.dumps(r, ensure_ascii=False) + "\n")
    print(f"{path}: {len(kept)} questions")
