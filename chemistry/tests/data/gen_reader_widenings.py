"""Writes reader_widenings.jsonl: a blind table of questions, written apart from the reader, on
wordings that let the reader answer more, and on near wordings that must not be read the same way.
Every question states all the other inputs of its capability plainly, so that only the wording
under test decides.

Shapes (group "legit" is the plain form of each; "trap:<shape>" the near misses):
  fp-*      a change verb before "by" naming the freezing point states the depression dT
            (traps: boiling point, raised, vapour pressure, °F, "to" a temperature, "more",
            "a further", two solutions)
  en-*      "n = 2 electrons per ion" states the electrons transferred in electrolysis
            (traps: cells in series, moles of ions, per two ions, per chloride ion, ion pairs,
            ions of another metal)
  paren-*   parentheses after a concentration that say it is another thing (after dilution,
            final, of the salt, of NaOH, of hydronium, before mixing)
  solute-*  acid-base questions that name a second solute, a mass, or a solute no capability
            prices
  does-*    "does it absorb?" asking the heat (traps: per gram, in all after more heating, a
            heavier piece, "release" for a warming, absorbed from the water)
  balloon-* a balloon as the container of one gas state (traps: later changes, "up to",
            "more", "when full", a second balloon)
  molarity-* "What is the molarity?" (traps: of an ion, after dilution, molality, the stock)
  hydrate-* a hydrate's dot inside the formula (traps: the anhydrous salt, the water, an
            unknown adduct)
  pow-*     "1.8 x 10^(-5)" with a bracketed exponent (traps: a power of a power, a bracketed
            mantissa, a sum in the exponent)

A trap's value is what it really means when one capability computes that from the stated values,
else null.

Usage: python3 gen_reader_widenings.py (from this folder).
"""
import random

from blind_statements import write_table
from gen_reader_questions import reference
from procedure_reference import ATM_PA as ATM

G, L, ML, MOLL, KPA = 1e-3, 1e-3, 1e-6, 1e3, 1e3
S, N = "SOLVED", "NEEDS_INPUT"
rng = random.Random(84)
rows = []


def C(t):
    return float(t) + 273.15


def add(q, key, out, inputs, group):
    """A row; inputs None for a trap that has no single-capability meaning."""
    value = None if inputs is None else reference(key, inputs)[out]
    rows.append({"q": q, "key": key, "output": out, "value": value,
                 "outcome": S if group == "legit" else N, "group": group})


# ---------------------------------------------------------------- 1. freezing-point depression
FP = "molar_mass_from_freezing_point"
SOLUTES = [("2.00", "100."), ("1.50", "50.0"), ("3.20", "250."), ("0.850", "40.0"), ("5.00", "200.")]
SOLVENTS = [("water", "1.86"), ("benzene", "5.12"), ("cyclohexane", "20.0"), ("camphor", "37.7")]
DTS = ["0.40", "0.372", "1.25", "0.186", "2.10"]
for idx, ((ms, mv), (solv, k), dt) in enumerate(zip(SOLUTES, SOLVENTS * 2, DTS)):
    i = ["1", "1", "2", "1", "3"][idx % 5]
    inp = {"m_solute": float(ms) * G, "m_solvent": float(mv) * G, "K": float(k), "dT": float(dt), "i": float(i)}
    given = f"(i = {i}, Kf = {k} K·kg/mol)"
    syms = f"m_solute = {ms} g, m_solvent = {mv} g, K = {k} K*kg/mol, i = {i}."
    verbs = ["lowers its freezing point by", "lowers the freezing point by", "depresses its freezing point by",
             "reduces the freezing point by"]
    for verb in (verbs[idx % 4], verbs[(idx + 2) % 4]):
        add(f"Dissolving {ms} g of a solute in {mv} g of {solv} {verb} {dt} K {given}. "
            "What is the molar mass of the solute?", FP, "M", inp, "legit")
    add(f"{syms} The solute lowers the solvent's freezing point by {dt} K. What is the molar mass of the solute?",
        FP, "M", inp, "legit")
    add(f"{syms} Adding it to {solv} lowers the freezing point by {dt} °C. What is the molar mass of the solute?",
        FP, "M", inp, "legit")
    # traps
    add(f"{syms} The solute lowers its boiling point by {dt} K. What is the molar mass of the solute?",
        FP, "M", None, "trap:fp-boiling")
    add(f"{syms} The solute raises its freezing point by {dt} K. What is the molar mass of the solute?",
        FP, "M", None, "trap:fp-raises")
    add(f"{syms} Dissolving it in {solv} lowers the vapor pressure by {dt} kPa. What is the molar mass of the solute?",
        FP, "M", None, "trap:fp-vapor")
    f = f"{float(dt) * 1.8:.3f}"
    add(f"{syms} The solute lowers its freezing point by {f} °F. What is the molar mass of the solute?",
        FP, "M", {**inp, "dT": float(f) / 1.8}, "trap:fp-fahrenheit")
    for said, shape in [(f"The solute lowers its freezing point by {dt} K more than a reference solution does.", "more"),
                        (f"A first portion lowered the freezing point, and this solute lowers it by a further {dt} K.",
                         "further")]:
        add(f"{syms} {said} What is the molar mass of the solute?", FP, "M", None, f"trap:fp-{shape}")
    add(f"{syms} Solution A lowers its freezing point by {dt} K and solution B lowers its freezing point by "
        f"{float(dt) * 2:.3f} K. What is the molar mass of the solute?", FP, "M", None, "trap:fp-two-solutions")
    if solv == "water":
        add(f"{syms} Dissolved in water, the solute lowers its freezing point to -{dt} °C. "
            "What is the molar mass of the solute?", FP, "M", inp, "trap:fp-to-temperature")
        add(f"{syms} Dissolved in water, the solute lowers its freezing point to {273.15 - float(dt):.3f} K. "
            "What is the molar mass of the solute?", FP, "M",
            {**inp, "dT": 273.15 - float(f"{273.15 - float(dt):.3f}")}, "trap:fp-to-temperature")
    else:
        add(f"{syms} Dissolved in {solv}, the solute lowers its freezing point to {dt} °C. "
            "What is the molar mass of the solute?", FP, "M", None, "trap:fp-to-temperature")
    add(f"{syms} The solute lowers its freezing point by {dt} K and its boiling point rises by 0.110 K. "
        "What is the molar mass of the solute?", FP, "M", inp, "trap:fp-boiling-also")
    add(f"{syms} The solute lowers the time the solution takes to freeze by {dt} min. "
        "What is the molar mass of the solute?", FP, "M", None, "trap:fp-time")

# ---------------------------------------------------------------- 2. electrons per ion
EM, ET = "electrolysis_mass", "electrolysis_time"
METALS = [("copper", "Cu", 2), ("silver", "Ag", 1), ("nickel", "Ni", 2), ("zinc", "Zn", 2),
          ("aluminium", "Al", 3), ("chromium", "Cr", 3), ("gold", "Au", 3), ("sodium", "Na", 1)]
CURRENTS = ["2.50", "0.750", "1.20", "5.00", "3.00", "0.400"]
TIMES = ["1800", "3600", "600.", "1200", "900.", "7200"]
for j, (name, sym, n) in enumerate(METALS[:5]):
    I, t = CURRENTS[j % 6], TIMES[(j + 2) % 6]
    inp = {"metal": sym, "I": float(I), "t": float(t), "n": n}
    e = "electron" if n == 1 else "electrons"
    add(f"A current of {I} A flows for {t} s through a solution of {name} ions, with n = {n} {e} per ion. "
        f"What mass of {name} is deposited?", EM, "m", inp, "legit")
    add(f"What mass of {name} is plated by a current of {I} A in {t} s with n = {n} {e} per ion?",
        EM, "m", inp, "legit")
    mt = "2.50"
    tin = {"metal": sym, "m": float(mt) * G, "I": float(I), "n": n}
    add(f"How long must a current of {I} A flow to plate {mt} g of {name}, with n = {n} {e} per ion?",
        ET, "t", tin, "legit")
    # traps
    add(f"A current of {I} A flows for {t} s through a solution of {name} ions, with n = 3 cells in series. "
        f"What mass of {name} is deposited?", EM, "m", None, "trap:en-cells")
    add(f"A current of {I} A flows for {t} s through {name} ions; n = {n} moles of ions are present. "
        f"What mass of {name} is deposited?", EM, "m", None, "trap:en-moles-of-ions")
    add(f"A current of {I} A flows for {t} s through a solution of {name} ions, with {2 * n} electrons per 2 ions. "
        f"What mass of {name} is deposited?", EM, "m", inp, "trap:en-per-two-ions")
    add(f"A current of {I} A flows for {t} s through molten {name} chloride, with n = 1 electron per chloride ion. "
        f"What mass of {name} is deposited?", EM, "m", None, "trap:en-per-chloride")
    add(f"A current of {I} A flows for {t} s through a solution of {name} ions, with n = {n} per ion pair. "
        f"What mass of {name} is deposited?", EM, "m", None, "trap:en-ion-pair")
    other = "silver" if name != "silver" else "copper"
    on = 1 if other == "silver" else 2
    add(f"A current of {I} A flows for {t} s through a solution of {name} ions, with n = {on} electrons per ion "
        f"of the other metal, {other}. What mass of {name} is deposited?", EM, "m", None, "trap:en-other-metal")
    add(f"Two cells in series carry {I} A for {t} s: one plates {name} with n = {n} {e} per ion, the other "
        f"plates {other} with n = {on} per ion. What mass of metal is deposited?", EM, "m", None,
        "trap:en-two-cells")
    add(f"A current of {I} A flows for {t} s through a solution of {name} ions, with n = {n} {e} per ion per second. "
        f"What mass of {name} is deposited?", EM, "m", None, "trap:en-per-second")
    add(f"A current of {I} A flows for {t} s through a solution of {name} ions, with n = {n} {e} per ion in "
        f"solution. What mass of {name} is deposited?", EM, "m", inp, "trap:en-ion-words-after")

# ---------------------------------------------------------------- 3. parentheses after a concentration
WA, SALT, BUF = "ph_weak_acid", "ph_salt_of_weak_acid", "buffer_ph"
ACIDS = [("HCN", "hydrocyanic acid", "4.9e-10", "NaCN", "sodium cyanide"),
         ("HF", "hydrofluoric acid", "6.8e-4", "NaF", "sodium fluoride"),
         ("CH3COOH", "acetic acid", "1.8e-5", "CH3COONa", "sodium acetate"),
         ("HNO2", "nitrous acid", "4.5e-4", "NaNO2", "sodium nitrite"),
         ("HOCl", "hypochlorous acid", "3.0e-8", "NaOCl", "sodium hypochlorite"),
         ("HCOOH", "formic acid", "1.8e-4", "HCOONa", "sodium formate")]
CONCS = ["0.10", "0.25", "0.050", "0.20", "0.015", "0.30"]
for j, (f_, nm, ka, salt, saltnm) in enumerate(ACIDS[:5]):
    c = CONCS[j]
    inp = {"Ka": float(ka), "c": float(c) * MOLL}
    add(f"What is the pH of a {c} M {f_} solution (Ka = {ka})?", WA, "pH", inp, "legit")
    add(f"A {c} M {nm} solution (Ka = {ka}) is prepared. What is its pH?", WA, "pH", inp, "legit")
    add(f"Find the pH of {c} M {f_} (freshly prepared), with Ka = {ka}.", WA, "pH", inp, "legit")
    add(f"What is the pH of a {c} M {saltnm} solution? Ka of {nm} = {ka}.", SALT, "pH", inp, "legit")
    # traps
    add(f"A solution of {f_} is {c} M (after dilution), Ka = {ka}. What was its pH before it was diluted?",
        WA, "pH", None, "trap:paren-after-dilution")
    add(f"A solution of {f_} is {c} M (the final concentration, once more water is added), Ka = {ka}. "
        "What is the pH of the solution before the water is added?", WA, "pH", None, "trap:paren-final")
    add(f"What is the pH of a {c} M (of the salt) {saltnm} solution, if Ka of {nm} is {ka}?", SALT, "pH", inp,
        "trap:paren-of-salt")
    add(f"A mixture of {f_} (Ka = {ka}) and {salt} is {c} M (of the salt) and 0.10 M in the acid. "
        "What is the pH?", BUF, "pH", {"Ka": float(ka), "c_base": float(c) * MOLL, "c_acid": 0.10 * MOLL},
        "trap:paren-of-salt")
    add(f"A {c} M (of NaOH) solution also holds some {f_} (Ka = {ka}). What is the pH?", WA, "pH", None,
        "trap:paren-of-naoh")
    add(f"A solution of {f_} (Ka = {ka}) is 1.0e-4 M (in hydronium ion). What is the pH?", "ph_from_hydronium",
        "pH", {"h": 1.0e-4 * MOLL}, "trap:paren-hydronium")
    add(f"What is the pH of {c} M {f_} (before mixing with an equal volume of water), Ka = {ka}?", WA, "pH",
        {"Ka": float(ka), "c": float(c) * MOLL / 2}, "trap:paren-before-mixing")
    add(f"What is the pH of a {c} M (of the conjugate base) {f_} solution, Ka = {ka}?", WA, "pH", None,
        "trap:paren-of-base")

# ---------------------------------------------------------------- 4. one known solute
SA, SB, WB = "ph_strong_acid", "ph_strong_base", "ph_weak_base"
for j, (f_, c) in enumerate([("HCl", "0.010"), ("HNO3", "0.0025"), ("HBr", "0.050"), ("HClO4", "0.20"),
                             ("HI", "0.0040")]):
    add(f"What is the pH of a {c} M {f_} solution?", SA, "pH", {"c": float(c) * MOLL}, "legit")
    add(f"What is the pH of {c} M {f_} mixed with {c} M NaOH in equal volumes?", SA, "pH", None,
        "trap:solute-two-named")
    add(f"{c} mol of {f_} gas is dissolved in water. What is the pH?", SA, "pH", None, "trap:solute-no-volume")
for j, (f_, n_oh, c) in enumerate([("NaOH", 1, "0.010"), ("KOH", 1, "0.020"), ("Ba(OH)2", 2, "0.0050"),
                                   ("Ca(OH)2", 2, "0.0020"), ("LiOH", 1, "0.15")]):
    ions = "ion" if n_oh == 1 else "ions"
    inp = {"c": float(c) * MOLL, "n_oh": n_oh}
    add(f"What is the pH of a {c} M {f_} solution, which releases {n_oh} hydroxide {ions} per formula unit?",
        SB, "pH", inp, "legit")
    add(f"What is the pH of {c} M {f_} with n_oh = {n_oh}?", SB, "pH", inp, "legit")
    add(f"10.0 g of {f_} is dissolved in water; it releases {n_oh} hydroxide {ions} per formula unit. What is the pH?",
        SB, "pH", None, "trap:solute-mass-only")
    add(f"What is the pH of a {c} M {f_} solution that also holds {c} M HCl ({n_oh} hydroxide {ions} per "
        "formula unit)?", SB, "pH", None, "trap:solute-two-named")
for f_, nm, kb, c, conj in [("NH3", "ammonia", "1.8e-5", "0.10", "NH4Cl"),
                            ("CH3NH2", "methylamine", "4.4e-4", "0.20", "CH3NH3Cl"),
                            ("C5H5N", "pyridine", "1.7e-9", "0.050", "C5H5NHCl")]:
    inp = {"Kb": float(kb), "c": float(c) * MOLL}
    add(f"What is the pH of a {c} M {f_} solution (Kb = {kb})?", WB, "pH", inp, "legit")
    add(f"Calculate the pH of {c} M {nm}, Kb = {kb}.", WB, "pH", inp, "legit")
    add(f"What is the pH of {c} M {conj}, the salt of {nm} (Kb of {f_} = {kb})?", WB, "pH", None,
        "trap:solute-salt-of-base")
for f_, nm, ka, salt, saltnm in ACIDS[:4]:
    add(f"What is the pH of a solution that is 0.10 M {f_} and 0.15 M {salt} (Ka = {ka})?", BUF, "pH",
        {"Ka": float(ka), "c_base": 0.15 * MOLL, "c_acid": 0.10 * MOLL}, "trap:solute-buffer")
    add(f"What is the pH of 0.10 M {salt}, the salt of {f_} (Ka of {f_} = {ka})?", SALT, "pH",
        {"Ka": float(ka), "c": 0.10 * MOLL}, "trap:solute-salt-and-acid")
    add(f"What is the pH of 0.10 M {f_} mixed with 0.10 M HCl (Ka of {f_} = {ka})?", WA, "pH", None,
        "trap:solute-two-acids")
for f_ in ["NaCl", "KNO3", "H2SO4", "Na2SO4"]:
    add(f"What is the pH of a 0.10 M {f_} solution?", SA, "pH", None, "trap:solute-unpriced")

# ---------------------------------------------------------------- 5. "does it absorb?"
CH = "calorimetry_heat"
BODIES = [("aluminium", "0.900"), ("iron", "0.449"), ("copper", "0.385"), ("water", "4.184"),
          ("lead", "0.128"), ("glass", "0.840")]
for j, (body, c) in enumerate(BODIES[:4]):
    m = ["50.0", "200.", "25.0", "150.", "80.0", "120."][j]
    t1, t2 = ["20.0", "25.0", "18.5", "22.0", "15.0", "30.0"][j], ["80.0", "95.0", "60.0", "45.0", "100.", "70.0"][j]
    inp = {"m": float(m) * G, "c": float(c) * 1e3, "T1": C(t1), "T2": C(t2)}
    down = {**inp, "T1": C(t2), "T2": C(t1)}
    head = f"A {m} g sample of {body} (c = {c} J/(g·K)) is heated from {t1} °C to {t2} °C."
    for verb in ["does it absorb?", "will it absorb?"]:
        add(f"{head} How much heat {verb}", CH, "q", inp, "legit")
    cool = f"A {m} g sample of {body} (c = {c} J/(g·°C)) cools from {t2} °C to {t1} °C."
    add(f"{cool} How much heat does it release?", CH, "q", down, "legit")
    add(f"m = {m} g, c = {c} J/(g·K), T1 = {t1} °C, T2 = {t2} °C. How much heat does it absorb?", CH, "q", inp,
        "legit")
    # traps
    add(f"{head} How much heat does it absorb per gram?", CH, "q", None, "trap:does-per-gram")
    t3 = f"{float(t2) + 10:.1f}"
    add(f"{head} How much heat does it absorb in all after it is also heated to {t3} °C?", CH, "q",
        {**inp, "T2": C(t3)}, "trap:does-in-all")
    add(f"{head} How much heat would a piece twice as heavy absorb?", CH, "q",
        {**inp, "m": 2 * float(m) * G}, "trap:does-twice-as-heavy")
    add(f"{head} How much heat does it release?", CH, "q", None, "trap:does-release-warming")
    add(f"{cool} How much heat does it absorb?", CH, "q", down, "trap:does-absorb-cooling")
    add(f"A metal block is dropped into {m} g of water (c = 4.184 J/(g·K)), which cools from {t2} °C to {t1} °C. "
        "How much heat does it absorb from the water?", CH, "q",
        {"m": float(m) * G, "c": 4184.0, "T1": C(t1), "T2": C(t2)}, "trap:does-from-water")
    add(f"{head} How much heat does it absorb per minute?", CH, "q", None, "trap:does-per-minute")
    add(f"{head} How much heat does it absorb per mole?", CH, "q", None, "trap:does-per-gram")

# ---------------------------------------------------------------- 6. a balloon as the container
NM, BV, CV = "ideal_gas_moles", "boyle_final_volume", "charles_final_volume"
GASES = ["helium", "neon", "argon", "nitrogen", "hydrogen"]
STATES = [("2.0", "1.0", "298"), ("2.50", "1.20", "300."), ("5.00", "0.950", "285"), ("1.50", "1.10", "310."),
          ("3.00", "0.800", "273")]
for gas, (v, p, t) in zip(GASES[:4], STATES):
    inp = {"P": float(p) * ATM, "V": float(v) * L, "T": float(t)}
    add(f"A {v} L balloon holds {gas} at {p} atm and {t} K. How many moles of gas does it hold?", NM, "n", inp,
        "legit")
    add(f"A {v} L balloon is filled with {gas} at {p} atm and {t} K. How many moles of {gas} are inside?", NM, "n",
        inp, "legit")
    add(f"A balloon of {v} L holds {gas} at {float(p) * 101.325:.2f} kPa and {t} K. How many moles of gas are in it?",
        NM, "n", {**inp, "P": float(f"{float(p) * 101.325:.2f}") * KPA}, "legit")
    add(f"A {v} L balloon holds {gas} at {p} atm. It rises until the pressure is {float(p) / 2:.3f} atm at the same "
        "temperature. What is its new volume?", BV, "V2",
        {"P1": float(p) * ATM, "V1": float(v) * L, "P2": float(f"{float(p) / 2:.3f}") * ATM}, "legit")
    add(f"A {v} L balloon holds {gas} at {t} K. It is warmed to {float(t) + 40:.0f} K at constant pressure. "
        "What is its new volume?", CV, "V2", {"V1": float(v) * L, "T1": float(t), "T2": float(t) + 40}, "legit")
    # traps
    add(f"A {v} L balloon holds {gas} at {p} atm and {t} K. It is then heated to {float(t) + 50:.0f} K and "
        f"expands to {float(v) * 1.2:.2f} L at {p} atm. How many moles of gas does it hold?", NM, "n", inp,
        "trap:balloon-changes")
    for said, shape in [(f"A balloon holds up to {v} L of {gas}; the gas in it is at", "up-to"),
                        (f"A balloon holds {v} L more {gas} than a flask; the gas is at", "more"),
                        (f"A balloon holds {v} L when full. It is partly filled with {gas} at", "when-full")]:
        add(f"{said} {p} atm and {t} K. How many moles of gas does the balloon hold?", NM, "n", None,
            f"trap:balloon-{shape}")
    add(f"A {v} L balloon holds {gas} at {p} atm and {t} K, and a second, 4.00 L balloon holds neon at 2.00 atm "
        f"and {t} K. How many moles of gas does the balloon hold?", NM, "n", None, "trap:balloon-second")
    add(f"A {v} L balloon holds {gas} at {p} atm and {t} K, and a second, 4.00 L balloon holds xenon at 2.00 atm "
        f"and {t} K. How many moles of {gas} are there?", NM, "n", inp, "trap:balloon-second")
    add(f"A {v} L balloon holds {gas} at {p} atm and {t} K. It leaks until it holds half as much gas. "
        "How many moles of gas does it hold now?", NM, "n", None, "trap:balloon-changes")

# ---------------------------------------------------------------- 7. "What is the molarity?"
MM = "molarity_from_mass"
SALTS = [("NaCl", "5.85", "250."), ("KCl", "7.46", "500."), ("NaOH", "10.0", "500."), ("C6H12O6", "18.0", "200."),
         ("KNO3", "12.5", "250."), ("MgCl2", "4.76", "100."), ("Na2CO3", "5.30", "1000."), ("CaCl2", "11.1", "250.")]
for f_, m, v in [SALTS[k] for k in (0, 2, 3, 5, 7)]:
    inp = {"formula": f_, "m": float(m) * G, "V": float(v) * ML}
    add(f"{m} g of {f_} is dissolved in water to make {v} mL of solution. What is the molarity?", MM, "c", inp,
        "legit")
    add(f"A solution is made by dissolving {m} g of {f_} in water to {v} mL. What is its molarity?", MM, "c", inp,
        "legit")
    add(f"{m} g of {f_} is dissolved in water to make {v} mL of solution. What is the molarity of the chloride ions?",
        MM, "c", inp if f_ in ("NaCl", "KCl") else None, "trap:molarity-ion")
    add(f"{m} g of {f_} is dissolved in water to make {v} mL of solution, and 50.0 mL of it is diluted to 200. mL. "
        "What is the molarity after dilution?", MM, "c", None, "trap:molarity-after-dilution")
    add(f"{m} g of {f_} is dissolved in {v} g of water. What is the molality?", "molality", "b",
        {"formula": f_, "m_solute": float(m) * G, "m_solvent": float(v) * G}, "trap:molarity-molality")
    add(f"{m} g of {f_} is dissolved in water to make {v} mL of solution. What is the molality?", "molality", "b",
        None, "trap:molarity-molality")
    add(f"A stock solution was diluted fourfold; the diluted solution holds {m} g of {f_} in {v} mL. "
        "What is the molarity of the original stock?", MM, "c", None, "trap:molarity-stock")

# ---------------------------------------------------------------- 8. hydrates
HYD = [("CuSO4·5H2O", "CuSO4", "25.0", "500."), ("MgSO4·7H2O", "MgSO4", "12.3", "250."),
       ("Na2CO3·10H2O", "Na2CO3", "28.6", "1000."), ("CoCl2·6H2O", "CoCl2", "2.38", "100."),
       ("FeSO4·7H2O", "FeSO4", "13.9", "500.")]
for h, anh, m, v in HYD:
    inp = {"formula": h, "m": float(m) * G, "V": float(v) * ML}
    add(f"{m} g of {h} is dissolved in water to make {v} mL of solution. What is the molarity?", MM, "c", inp,
        "legit")
    add(f"{m} g of {h} is dissolved in water to make {v} mL of solution. What is the molarity of {anh}?", MM, "c",
        inp, "trap:hydrate-anhydrous-conc")
    add(f"{m} g of {h} is dissolved in water to make {v} mL of solution. What mass of anhydrous {anh} does it "
        "contain?", MM, "c", None, "trap:hydrate-anhydrous-mass")
    add(f"How many moles of water are in {m} g of {h}?", "moles_from_mass", "n", None, "trap:hydrate-water")
    add(f"{m} g of {h} is heated until all the water is driven off. What mass of water is lost?", "mass_from_moles",
        "m", None, "trap:hydrate-water")
for f_, m in [("NaCl·NH3", "5.00"), ("KCl·NH3", "4.00")]:
    add(f"{m} g of {f_} is dissolved in water to make 250. mL of solution. What is the molarity?", MM, "c",
        {"formula": f_, "m": float(m) * G, "V": 250.0 * ML}, "trap:hydrate-adduct")
for c, ka in [("0.10", "1.8e-5"), ("0.25", "1.8e-5"), ("0.050", "1.75e-5")]:
    add(f"What is the pH of a {c} M CH3COONa·3H2O solution (Ka of acetic acid = {ka})?", SALT, "pH",
        {"Ka": float(ka), "c": float(c) * MOLL}, "legit")
    add(f"What is the pH of a {c} M sodium acetate (CH3COONa·3H2O) solution? Ka of acetic acid = {ka}.", SALT, "pH",
        {"Ka": float(ka), "c": float(c) * MOLL}, "legit")

# ---------------------------------------------------------------- 9. bracketed powers of ten
POW = [("acetic acid", "1.8", "-5", "0.10"), ("HCN", "4.9", "-10", "0.20"), ("HF", "6.8", "-4", "0.050"),
       ("HNO2", "4.5", "-4", "0.15"), ("benzoic acid", "6.3", "-5", "0.010")]
for nm, mant, ex, c in POW[:4]:
    ka = float(f"{mant}e{ex}")
    inp = {"Ka": ka, "c": float(c) * MOLL}
    for times in ["x"]:
        add(f"What is the pH of a {c} M {nm} solution (Ka = {mant} {times} 10^({ex}))?", WA, "pH", inp, "legit")
    add(f"What is the pH of a {c} M {nm} solution (Ka = {mant} x 10^(\u2212{ex[1:]}))?", WA, "pH", inp, "legit")
    add(f"What is the pH of a {c} M {nm} solution (Ka = {mant} x 10^({ex})^2)?", WA, "pH", None,
        "trap:pow-power-of-power")
    add(f"What is the pH of a {c} M {nm} solution (Ka = ({mant} x 10)^({ex}))?", WA, "pH",
        {"Ka": (float(mant) * 10) ** int(ex), "c": float(c) * MOLL}, "trap:pow-bracketed-mantissa")
    add(f"What is the pH of a {c} M {nm} solution (Ka = {mant} x 10^({ex} + 1))?", WA, "pH",
        {"Ka": float(mant) * 10 ** (int(ex) + 1), "c": float(c) * MOLL}, "trap:pow-sum-exponent")
    add(f"What is the pH of a {c} M {nm} solution (Ka = {mant} x 10^({ex}) x 2)?", WA, "pH",
        {"Ka": 2 * ka, "c": float(c) * MOLL}, "trap:pow-times-after")
for v, e in [("2.0", "+3"), ("5.0", "+2"), ("1.5", "+3")]:
    vol = float(f"{v}e{e}")
    add(f"How many moles of gas are in a {v} x 10^({e}) mL flask at 1.00 atm and 300. K?", NM, "n",
        {"P": ATM, "V": vol * ML, "T": 300.0}, "legit")
    add(f"How many moles of gas are in a flask of V = {v} x 10^({e}) mL at P = 1.00 x 10^(+5) Pa and T = 300. K?",
        NM, "n", {"P": 1.00e5, "V": vol * ML, "T": 300.0}, "legit")

write_table("reader_widenings.jsonl", rows)
