#!/usr/bin/env python3
"""Writes the raw rows of reader_blind_asked_for.jsonl to $BLIND_ASKED_FOR_RAW (gen_reader_blind_asked_for.py
runs it): questions whose asking sentence names the asked thing with "for the X".

Written blind (without reading the question reader). Expected values are computed here
from the numbers written in each question, in SI units:
  Pa, m^3, mol, K, J/mol, V, s; concentrations in mol/m^3 (1 mol/L = 1000 mol/m^3).
Constants: R = 8.314462618 J/(mol K), F = 96485.33212 C/mol, 1 atm = 101325 Pa,
Kw = 1e-14, degC + 273.15.
Calibrated with the question probe on the capability examples (not on this table):
  R in Kp/Kc is R*1000/101325 L atm/(mol K); weak acid/base pH is the exact charge balance
  with water's ions; strong acid pH uses [H3O+] = c + Kw/[H3O+]; molar mass of NaCl 58.443 g/mol.

groups: plain:<family>                 the asked thing's own values only   -> SOLVED
        trap:<family>:<form>           a needed value written with another thing -> refusal
        trap:<family>:<form>:both      the asked thing's own value given too -> SOLVED with it
"""
import json
import math
import os

R = 8.314462618
F = 96485.33212
ATM = 101325.0
KW = 1e-14
R_LATM = R * 1000.0 / ATM
M_NACL = 58.443

rows = []


def add(q, key, output, value, outcome, group, form, scen):
    rows.append({"q": q, "key": key, "output": output, "value": value, "outcome": outcome,
                 "group": group, "form": form, "scenario": scen})


# ---------------------------------------------------------------- chemistry helpers
def bisect(f, lo, hi, n=400):
    flo = f(lo)
    for _ in range(n):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


def weak_h(K, c):
    """[H3O+] (mol/L) of a weak monoprotic acid, exact charge balance."""
    return bisect(lambda h: h - K * c / (K + h) - KW / h, 1e-14, c + 1e-6)


def ph_weak_acid(Ka, c):
    return -math.log10(weak_h(Ka, c))


def poh_weak_base(Kb, c):
    return -math.log10(weak_h(Kb, c))


def ph_strong_acid(c):
    return -math.log10((c + math.sqrt(c * c + 4 * KW)) / 2)


def nernst(E0, n, Q, T):
    return E0 - R * T / (n * F) * math.log(Q)


def vant_hoff(K1, T1, T2, dH):
    return math.exp(math.log(K1) - dH / R * (1 / T2 - 1 / T1))


def arrhenius_k2(k1, T1, T2, Ea):
    return k1 * math.exp(-Ea / R * (1 / T2 - 1 / T1))


def activation_energy(k1, T1, k2, T2):
    return R * math.log(k2 / k1) / (1 / T1 - 1 / T2)


def an(word):
    return "An" if word[0].lower() in "aeiou" else "A"


def cap(s):
    return s[0].upper() + s[1:]


# ---------------------------------------------------------------- scenarios
class S:
    def __init__(self, name, fam, key, output, X, Y, Z, kind, sym, noun, vals, has, supp, asks, f):
        self.name, self.fam, self.key, self.output = name, fam, key, output
        self.X, self.Y, self.Z, self.kind = X, Y, Z, kind
        self.sym, self.noun = sym, noun
        (self.vX, self.nX), (self.vY, self.nY), (self.vZ, self.nZ) = vals
        self.has_t, self.supp, self.asks, self.f = has, supp, asks, f
        self.k = 0

    def has(self, v):
        return self.has_t.format(v=v)

    def ask(self, extra=None, paren=True):
        start = self.asks[self.k % len(self.asks)]
        self.k += 1
        items = (list(self.supp) if paren else []) + (extra or [])
        p = f" ({', '.join(items)})" if items else ""
        punct = "?" if start.split()[0] in ("What", "How", "At", "Above", "By", "Which") else "."
        return f"{start} for the {self.X}{p}{punct}"

    def value(self):
        return self.f(self.nX)


SC = [
    S("cell_dG_cu_ag", "cell", "delta_g_from_cell_potential", "dG",
      "copper-silver cell", "zinc-copper cell", "nickel-copper cell", "cell", "E°", "standard cell potential",
      [("0.46 V", 0.46), ("1.10 V", 1.10), ("0.60 V", 0.60)], "has E° = {v}", ["n = 2"],
      ["What is ΔG°", "Calculate the standard Gibbs energy change", "Find ΔG°"],
      lambda E: -2 * F * E),
    S("cell_dG_reaction", "cell", "delta_g_from_cell_potential", "dG",
      "cell reaction", "reference cell", "lead storage cell", "cell", "E°cell", "standard cell potential",
      [("0.78 V", 0.78), ("2.05 V", 2.05), ("1.23 V", 1.23)], "has E°cell = {v}", ["n = 2"],
      ["What is ΔG°", "Determine ΔG°"],
      lambda E: -2 * F * E),
    S("cell_dG_al_cu", "cell", "delta_g_from_cell_potential", "dG",
      "aluminum-copper cell", "magnesium-copper cell", "zinc-silver cell", "cell", "E°", "standard potential",
      [("2.00 V", 2.00), ("2.71 V", 2.71), ("1.56 V", 1.56)], "has a standard potential of {v}", ["n = 6"],
      ["What is ΔG°", "Calculate ΔG°"],
      lambda E: -6 * F * E),
    S("cell_K_ni_ag", "cell", "k_from_cell_potential", "K",
      "nickel-silver cell", "zinc-copper cell", "copper-silver cell", "cell", "E°", "standard cell potential",
      [("1.06 V", 1.06), ("1.10 V", 1.10), ("0.46 V", 0.46)], "has E° = {v}", ["n = 2", "T = 298 K"],
      ["What is the equilibrium constant K", "Calculate K", "What is K"],
      lambda E: math.exp(2 * F * E / (R * 298))),
    S("cell_K_fe_cu", "cell", "k_from_cell_potential", "K",
      "iron-copper cell", "iron-silver cell", "zinc-iron cell", "cell", "E°", "standard potential",
      [("0.78 V", 0.78), ("1.24 V", 1.24), ("0.32 V", 0.32)], "has a standard potential of {v}",
      ["n = 2", "T = 25 °C"],
      ["What is the equilibrium constant", "Find K"],
      lambda E: math.exp(2 * F * E / (R * 298.15))),
    S("cell_E_nernst", "cell", "nernst_potential", "E",
      "zinc-copper cell", "nickel-copper cell", "copper-silver cell", "cell", "E°", "standard cell potential",
      [("1.10 V", 1.10), ("0.60 V", 0.60), ("0.46 V", 0.46)], "has E° = {v}", ["n = 2", "Q = 0.050", "T = 298 K"],
      ["What is E", "What is the cell potential", "Calculate the cell potential E"],
      lambda E0: nernst(E0, 2, 0.050, 298)),
    S("cell_E_nernst_Q", "cell", "nernst_potential", "E",
      "copper-silver cell", "zinc-copper cell", "nickel-copper cell", "cell", "Q", "reaction quotient",
      [("25", 25.0), ("0.0040", 0.0040), ("150", 150.0)], "has a reaction quotient Q = {v}",
      ["E° = 0.46 V", "n = 2", "T = 298 K"],
      ["What is E", "What is the cell potential"],
      lambda Q: nernst(0.46, 2, Q, 298)),
    S("rx_dG_from_K", "reaction", "delta_g_from_k", "dG",
      "second reaction", "first reaction", "third reaction", "reaction", "K", "equilibrium constant",
      [("4.5e3", 4.5e3), ("2.0e-4", 2.0e-4), ("71", 71.0)], "has K = {v}", ["T = 298 K"],
      ["What is ΔG°", "Calculate ΔG°", "What is the standard Gibbs energy change"],
      lambda K: -R * 298 * math.log(K)),
    S("rx_dG_from_K_HI", "reaction", "delta_g_from_k", "dG",
      "formation of HI", "dissociation of HI", "formation of NH3", "reaction", "K", "equilibrium constant",
      [("54", 54.0), ("0.0185", 0.0185), ("2.5e-3", 2.5e-3)], "has an equilibrium constant of {v}", ["T = 700 K"],
      ["What is ΔG°", "Find the standard Gibbs energy change"],
      lambda K: -R * 700 * math.log(K)),
    S("rx_K_from_dG", "reaction", "k_from_delta_g", "K",
      "decomposition of N2O4", "dimerization of NO2", "decomposition of PCl5", "reaction", "ΔG°",
      "standard Gibbs energy change",
      [("5.4 kJ/mol", 5.4), ("-5.4 kJ/mol", -5.4), ("37.2 kJ/mol", 37.2)], "has ΔG° = {v}", ["T = 298 K"],
      ["What is K", "What is the equilibrium constant", "Calculate K"],
      lambda g: math.exp(-g * 1000 / (R * 298))),
    S("rx_dG_nonstandard", "reaction", "delta_g_nonstandard", "dG",
      "hydrolysis of ATP", "hydrolysis of pyrophosphate", "hydrolysis of creatine phosphate", "reaction", "ΔG°",
      "standard Gibbs energy change",
      [("-30.5 kJ/mol", -30.5), ("-19.2 kJ/mol", -19.2), ("-43.0 kJ/mol", -43.0)], "has ΔG° = {v}",
      ["Q = 0.010", "T = 310 K"],
      ["What is ΔG", "Calculate ΔG"],
      lambda g: g * 1000 + R * 310 * math.log(0.010)),
    S("rx_crossover", "reaction", "crossover_temperature", "T",
      "decomposition of CaCO3", "decomposition of MgCO3", "decomposition of BaCO3", "reaction", "ΔH°",
      "enthalpy change",
      [("178 kJ/mol", 178.0), ("117 kJ/mol", 117.0), ("269 kJ/mol", 269.0)], "has ΔH° = {v}",
      ["ΔS° = 161 J/(mol·K)"],
      ["What is the crossover temperature", "At what temperature is ΔG° = 0",
       "Above what temperature does ΔG° become negative"],
      lambda h: h * 1000 / 161),
    S("rx_vant_hoff", "reaction", "vant_hoff_k2", "K2",
      "second equilibrium", "first equilibrium", "third equilibrium", "equilibrium", "ΔH°",
      "standard enthalpy change",
      [("50.0 kJ/mol", 50.0), ("-92.0 kJ/mol", -92.0), ("25.0 kJ/mol", 25.0)], "has ΔH° = {v}",
      ["K = 1.8e-5 at 298 K"],
      ["What is K at 350 K", "Find the equilibrium constant at 350 K"],
      lambda h: vant_hoff(1.8e-5, 298, 350, h * 1000)),
    S("rx_kp_from_kc", "reaction", "kp_from_kc", "Kp",
      "ammonia synthesis", "synthesis of SO3", "decomposition of PCl5", "reaction", "Kc",
      "concentration equilibrium constant",
      [("0.061", 0.061), ("280", 280.0), ("0.042", 0.042)], "has Kc = {v}",
      ["N2 + 3 H2 ⇌ 2 NH3", "T = 500 K"],
      ["What is Kp", "Calculate Kp"],
      lambda kc: kc * (R_LATM * 500) ** -2),
    S("kin_half_life_N2O5", "kinetics", "first_order_half_life", "t_half",
      "decomposition of N2O5", "decomposition of H2O2", "decomposition of SO2Cl2", "reaction", "k", "rate constant",
      [("5.0e-4 s^-1", 5.0e-4), ("7.3e-4 s^-1", 7.3e-4), ("2.2e-5 s^-1", 2.2e-5)],
      "has a first-order rate constant of {v}", [],
      ["What is the half-life", "Calculate the half-life", "How long is the half-life"],
      lambda k: math.log(2) / k),
    S("kin_half_life_second", "kinetics", "first_order_half_life", "t_half",
      "second reaction", "first reaction", "third reaction", "reaction", "k", "first-order rate constant",
      [("0.0350 s^-1", 0.0350), ("0.0120 s^-1", 0.0120), ("0.0800 s^-1", 0.0800)], "has k = {v}",
      ["first order"],
      ["What is the half-life", "Find the half-life"],
      lambda k: math.log(2) / k),
    S("kin_first_order_conc", "kinetics", "first_order_concentration", "A",
      "isomerization of cyclopropane", "decomposition of SO2Cl2", "decomposition of N2O5", "reaction", "k",
      "first-order rate constant",
      [("6.7e-4 s^-1", 6.7e-4), ("2.2e-5 s^-1", 2.2e-5), ("5.0e-4 s^-1", 5.0e-4)], "has k = {v}",
      ["[A]0 = 0.250 M"],
      ["What concentration remains after 600 s", "What is [A] after 600 s"],
      lambda k: 250.0 * math.exp(-k * 600)),
    S("kin_arrhenius_k2", "kinetics", "arrhenius_k2", "k2",
      "catalyzed reaction", "uncatalyzed reaction", "enzyme reaction", "reaction", "Ea", "activation energy",
      [("55.0 kJ/mol", 55.0), ("88.0 kJ/mol", 88.0), ("40.0 kJ/mol", 40.0)], "has Ea = {v}",
      ["k = 3.0e-4 s^-1 at 300 K"],
      ["What is k at 320 K", "Find the rate constant at 320 K"],
      lambda ea: arrhenius_k2(3.0e-4, 300, 320, ea * 1000)),
    S("kin_activation_energy", "kinetics", "activation_energy", "Ea",
      "hydrolysis of the ester", "hydrolysis of the amide", "oxidation of the alcohol", "reaction", "k(320 K)",
      "rate constant at 320 K",
      [("5.0e-3 s^-1", 5.0e-3), ("2.4e-3 s^-1", 2.4e-3), ("9.1e-3 s^-1", 9.1e-3)], "has k = {v} at 320 K",
      ["k = 1.0e-3 s^-1 at 300 K"],
      ["What is the activation energy", "Calculate Ea"],
      lambda k2: activation_energy(1.0e-3, 300, k2, 320)),
    S("kin_arrhenius_k", "kinetics", "arrhenius_rate_constant", "k",
      "forward reaction", "reverse reaction", "side reaction", "reaction", "A", "pre-exponential factor",
      [("1.0e13 s^-1", 1.0e13), ("4.0e11 s^-1", 4.0e11), ("2.5e10 s^-1", 2.5e10)],
      "has a pre-exponential factor of {v}", ["Ea = 100 kJ/mol", "T = 500 K"],
      ["What is the rate constant", "Calculate k"],
      lambda A: A * math.exp(-100000 / (R * 500))),
    S("ab_buffer_acetate", "acidbase", "buffer_ph", "pH",
      "second buffer", "first buffer", "third buffer", "buffer", "[CH3COO-]", "acetate concentration",
      [("0.15 M", 0.15), ("0.25 M", 0.25), ("0.050 M", 0.050)], "contains {v} sodium acetate",
      ["0.10 M acetic acid", "pKa = 4.76"],
      ["What is the pH", "Calculate the pH"],
      lambda cb: 4.76 + math.log10(cb / 0.10)),
    S("ab_buffer_hf", "acidbase", "buffer_ph", "pH",
      "buffer", "stock solution", "rinse solution", "solution", "[HF]", "HF concentration",
      [("0.20 M", 0.20), ("1.00 M", 1.00), ("0.010 M", 0.010)], "contains {v} HF",
      ["0.30 M NaF", "Ka = 6.8e-4"],
      ["What is the pH", "Find the pH"],
      lambda ca: -math.log10(6.8e-4) + math.log10(0.30 / ca)),
    S("ab_weak_acid", "acidbase", "ph_weak_acid", "pH",
      "formic acid solution", "acetic acid solution", "benzoic acid solution", "solution", "Ka",
      "acid dissociation constant",
      [("1.8e-4", 1.8e-4), ("1.8e-5", 1.8e-5), ("6.3e-5", 6.3e-5)], "has Ka = {v}", ["c = 0.10 M"],
      ["What is the pH", "Calculate the pH"],
      lambda Ka: ph_weak_acid(Ka, 0.10)),
    S("ab_weak_base", "acidbase", "ph_weak_base", "pOH",
      "methylamine solution", "ammonia solution", "pyridine solution", "solution", "Kb",
      "base dissociation constant",
      [("4.4e-4", 4.4e-4), ("1.8e-5", 1.8e-5), ("1.7e-9", 1.7e-9)], "has Kb = {v}", ["c = 0.20 M"],
      ["What is the pOH", "Calculate the pOH"],
      lambda Kb: poh_weak_base(Kb, 0.20)),
    S("ab_strong_acid", "acidbase", "ph_strong_acid", "pH",
      "HNO3 solution", "HCl solution", "HBr solution", "solution", "c", "concentration",
      [("0.0250 M", 0.0250), ("0.0100 M", 0.0100), ("0.0040 M", 0.0040)], "has a concentration of {v}", [],
      ["What is the pH", "Find the pH"],
      lambda c: ph_strong_acid(c)),
    S("ab_hydronium", "acidbase", "ph_from_hydronium", "pH",
      "rainwater sample", "lake water sample", "seawater sample", "sample", "[H3O+]", "hydronium ion concentration",
      [("2.5e-5 M", 2.5e-5), ("4.0e-7 M", 4.0e-7), ("6.3e-9 M", 6.3e-9)], "has [H3O+] = {v}", [],
      ["What is the pH", "Calculate the pH"],
      lambda h: -math.log10(h)),
    S("sol_freezing", "solution", "freezing_point_depression", "dT",
      "urea solution", "sucrose solution", "glycerol solution", "solution", "b", "molality",
      [("0.75 mol/kg", 0.75), ("0.40 mol/kg", 0.40), ("1.20 mol/kg", 1.20)], "has a molality of {v}",
      ["Kf = 1.86 K·kg/mol", "i = 1"],
      ["What is the freezing-point depression", "By how much is the freezing point lowered"],
      lambda b: 1.86 * b),
    S("sol_boiling", "solution", "boiling_point_elevation", "dT",
      "CaCl2 solution", "NaCl solution", "glucose solution", "solution", "b", "molality",
      [("0.20 mol/kg", 0.20), ("0.30 mol/kg", 0.30), ("0.50 mol/kg", 0.50)], "is {v}",
      ["Kb = 0.512 K·kg/mol", "i = 3"],
      ["What is the boiling-point elevation", "How much does the boiling point rise"],
      lambda b: 3 * 0.512 * b),
    S("sol_osmotic", "solution", "osmotic_pressure", "Pi",
      "glucose solution", "sucrose solution", "urea solution", "solution", "c", "concentration",
      [("0.150 M", 0.150), ("0.300 M", 0.300), ("0.050 M", 0.050)], "has a concentration of {v}",
      ["i = 1", "T = 298 K"],
      ["What is the osmotic pressure", "Calculate the osmotic pressure"],
      lambda c: c * 1000 * R * 298),
    S("sol_molarity", "solution", "molarity_from_mass", "c",
      "second solution", "first solution", "third solution", "solution", "m(NaCl)", "mass of NaCl",
      [("5.85 g", 5.85), ("11.7 g", 11.7), ("2.92 g", 2.92)], "contains {v} of NaCl",
      ["NaCl", "V = 250. mL"],
      ["What is the molarity", "Find the molar concentration"],
      lambda m: m / M_NACL / 0.250 * 1000),
    S("gas_pressure", "gas", "ideal_gas_pressure", "P",
      "neon sample", "argon sample", "helium sample", "sample", "n", "amount",
      [("0.500 mol", 0.500), ("0.800 mol", 0.800), ("1.25 mol", 1.25)], "contains {v} of gas",
      ["V = 10.0 L", "T = 300 K"],
      ["What is the pressure", "Calculate the pressure"],
      lambda n: n * R * 300 / 0.0100),
    S("gas_volume", "gas", "ideal_gas_volume", "V",
      "helium balloon", "hydrogen balloon", "weather balloon", "balloon", "n", "amount of gas",
      [("0.250 mol", 0.250), ("0.400 mol", 0.400), ("12.0 mol", 12.0)], "holds {v} of gas",
      ["P = 1.00 atm", "T = 25 °C"],
      ["What is the volume", "Find the volume"],
      lambda n: n * R * 298.15 / ATM),
    S("heat_block_c", "heat", "calorimetry_heat", "q",
      "aluminum block", "copper block", "iron block", "block", "c", "specific heat",
      [("0.897 J/(g·°C)", 0.897), ("0.385 J/(g·°C)", 0.385), ("0.449 J/(g·°C)", 0.449)],
      "has a specific heat of {v}", ["m = 50.0 g", "from 20.0 °C to 80.0 °C"],
      ["How much heat is needed", "What is q", "Calculate the heat absorbed"],
      lambda c: 0.0500 * c * 1000 * 60.0),
    S("heat_skillet_m", "heat", "calorimetry_heat", "q",
      "iron skillet", "copper kettle", "steel pot", "vessel", "m", "mass",
      [("1.20 kg", 1.20), ("0.800 kg", 0.800), ("2.50 kg", 2.50)], "has a mass of {v}",
      ["c = 0.449 J/(g·°C)", "from 20.0 °C to 180.0 °C"],
      ["How much heat is needed", "What is q"],
      lambda m: m * 449.0 * 160.0),
]


# ---------------------------------------------------------------- plain variants
def p_subject(s):
    return f"The {s.X} {s.has(s.vX)}. {s.ask()}"


def p_label(s):
    return f"{s.sym} of the {s.X}: {s.vX}. {s.ask()}"


def p_after(s):
    return f"{s.ask()} {s.sym} = {s.vX}."


def p_paren(s):
    return s.ask([f"{s.sym} = {s.vX}"])


def p_for_given(s):
    return f"For the {s.X}, {s.sym} = {s.vX}. {s.ask()}"


def p_unowned_before(s):
    items = [f"{s.sym} = {s.vX}"] + list(s.supp)
    return f"Given: {'; '.join(items)}. {s.ask(paren=False)}"


def p_possessive(s):
    return f"The {s.X}'s {s.noun} is {s.vX}. {s.ask()}"


def p_of_phrase(s):
    return f"The {s.noun} of the {s.X} is {s.vX}. {s.ask()}"


PLAIN = [("subject", p_subject), ("label", p_label), ("after", p_after), ("paren", p_paren),
         ("for-given", p_for_given), ("unowned-before", p_unowned_before), ("possessive", p_possessive),
         ("of-phrase", p_of_phrase)]

for j, s in enumerate(SC):
    for t in range(4):
        form, fn = PLAIN[(j * 3 + t) % len(PLAIN)]
        add(fn(s), s.key, s.output, s.value(), "SOLVED", f"plain:{s.fam}", form, s.name)


# ---------------------------------------------------------------- textbook plain questions
def tb(q, key, output, value, fam):
    add(q, key, output, value, "SOLVED", f"plain:{fam}", "textbook", "textbook")


tb("A galvanic cell is built from Zn/Zn2+ and Cu/Cu2+ half-cells; E°cell = 1.10 V and 2 electrons are "
   "transferred. Calculate ΔG° for the cell reaction.", "delta_g_from_cell_potential", "dG", -2 * F * 1.10, "cell")
tb("What is the equilibrium constant for the cell reaction at 298 K if E°cell = 0.46 V and n = 2?",
   "k_from_cell_potential", "K", math.exp(2 * F * 0.46 / (R * 298)), "cell")
tb("What is E for the copper-silver cell at 298 K when Q = 10 and n = 2? E° of the cell: 0.46 V.",
   "nernst_potential", "E", nernst(0.46, 2, 10, 298), "cell")
tb("For the reaction N2O4(g) ⇌ 2 NO2(g), K = 0.15 at 298 K. What is ΔG° for the reaction?",
   "delta_g_from_k", "dG", -R * 298 * math.log(0.15), "reaction")
tb("ΔG° = -33.0 kJ/mol at 298 K for the synthesis of ammonia. What is K for the synthesis of ammonia?",
   "k_from_delta_g", "K", math.exp(33000 / (R * 298)), "reaction")
tb("What is ΔG for the reaction at 298 K if ΔG° = -33.0 kJ/mol and Q = 100?",
   "delta_g_nonstandard", "dG", -33000 + R * 298 * math.log(100), "reaction")
tb("What is the half-life for the first-order decomposition of N2O5 if k = 6.2e-4 s^-1?",
   "first_order_half_life", "t_half", math.log(2) / 6.2e-4, "kinetics")
tb("The rate constant for the reaction is 1.2e-3 s^-1 at 300 K and Ea = 75.0 kJ/mol. "
   "What is k for the reaction at 350 K?", "arrhenius_k2", "k2", arrhenius_k2(1.2e-3, 300, 350, 75000), "kinetics")
tb("What is the activation energy for the reaction if k = 1.0e-3 s^-1 at 300 K and k = 5.0e-3 s^-1 at 320 K?",
   "activation_energy", "Ea", activation_energy(1.0e-3, 300, 5.0e-3, 320), "kinetics")
tb("What is the pH for the buffer prepared from 0.10 M acetic acid and 0.15 M sodium acetate (pKa = 4.76)?",
   "buffer_ph", "pH", 4.76 + math.log10(1.5), "acidbase")
tb("What is the pH for the 0.10 M acetic acid solution? Ka = 1.8e-5.", "ph_weak_acid", "pH",
   ph_weak_acid(1.8e-5, 0.10), "acidbase")
tb("What is the pOH for the 0.10 M ammonia solution (Kb = 1.8e-5)?", "ph_weak_base", "pOH",
   poh_weak_base(1.8e-5, 0.10), "acidbase")
tb("What is the freezing-point depression for the 0.50 mol/kg sucrose solution (Kf = 1.86 K·kg/mol, i = 1)?",
   "freezing_point_depression", "dT", 1.86 * 0.50, "solution")
tb("What is the osmotic pressure for the 0.100 M glucose solution at 298 K (i = 1)?",
   "osmotic_pressure", "Pi", 100 * R * 298, "solution")
tb("5.85 g of NaCl is dissolved in water to make 250. mL of solution. What is the molarity for the solution?",
   "molarity_from_mass", "c", 5.85 / M_NACL / 0.250 * 1000, "solution")
tb("What is the boiling-point elevation for the 0.50 mol/kg glucose solution (Kb = 0.512 K·kg/mol, i = 1)?",
   "boiling_point_elevation", "dT", 0.512 * 0.50, "solution")
tb("What is the pressure for the 2.00 mol sample of gas in a 10.0 L container at 300 K?",
   "ideal_gas_pressure", "P", 2.00 * R * 300 / 0.0100, "gas")
tb("What is the volume for the 2.00 mol sample of gas at 1.50 atm and 300 K?",
   "ideal_gas_volume", "V", 2.00 * R * 300 / (1.50 * ATM), "gas")
tb("How much heat is needed for the 50.0 g sample of water warmed from 20.0 °C to 80.0 °C (c = 4.184 J/(g·°C))?",
   "calorimetry_heat", "q", 0.0500 * 4184 * 60.0, "heat")
tb("For the reaction PCl5 ⇌ PCl3 + Cl2, Kp = 1.8 at 523 K. What is Kc for the reaction?",
   "kc_from_kp", "Kc", 1.8 / (R_LATM * 523), "reaction")
tb("What is Kp for the reaction N2 + 3 H2 ⇌ 2 NH3 at 400 K if Kc = 0.50?",
   "kp_from_kc", "Kp", 0.50 * (R_LATM * 400) ** -2, "reaction")
tb("At what temperature does ΔG° = 0 for the reaction, given ΔH° = 178 kJ/mol and ΔS° = 161 J/(mol·K)?",
   "crossover_temperature", "T", 178000 / 161, "reaction")
tb("What is K at 350 K for the reaction, if K = 1.8e-5 at 298 K and ΔH° = 50.0 kJ/mol?",
   "vant_hoff_k2", "K2", vant_hoff(1.8e-5, 298, 350, 50000), "reaction")
tb("Calculate ΔH for the neutralization: 100.0 g of solution warms from 22.0 °C to 28.8 °C when 0.0500 mol "
   "of acid is neutralized (c = 4.18 J/(g·K)).", "enthalpy_from_calorimetry", "dH",
   -0.1000 * 4180 * 6.8 / 0.0500, "heat")


# ---------------------------------------------------------------- trap forms (another thing's value)
# Each takes the scenario, the asking sentence A (capitalised) and returns the question.
def lo(A):
    return A[0].lower() + A[1:]


FORMS = [
    # forms named in the task
    ("if", lambda s, A: f"If the {s.Y} {s.has(s.vY)}, {lo(A)}"),
    ("when", lambda s, A: f"When the {s.Y} {s.has(s.vY)}, {lo(A)}"),
    ("given-that", lambda s, A: f"Given that the {s.Y} {s.has(s.vY)}, {lo(A)}"),
    ("bracket", lambda s, A: f"{A} ({s.sym} = {s.vY}; the {s.Y})"),
    ("owner-after", lambda s, A: f"{s.sym} = {s.vY} for the {s.Y}. {A}"),
    ("possessive", lambda s, A: f"The {s.Y}'s {s.noun} is {s.vY}. {A}"),
    ("label", lambda s, A: f"{cap(s.Y)}: {s.sym} = {s.vY}. {A}"),
    ("note", lambda s, A: f"{A} Note: the {s.sym} of {s.vY} refers to the {s.Y}."),
    ("subject", lambda s, A: f"The {s.Y} {s.has(s.vY)}. {A}"),
    # other forms
    ("which", lambda s, A: f"Consider the {s.Y}, which {s.has(s.vY)}. {A}"),
    ("measured-on", lambda s, A: f"{an(s.noun)} {s.noun} of {s.vY} was measured on the {s.Y}. {A}"),
    ("of-phrase", lambda s, A: f"The {s.noun} of the {s.Y} is {s.vY}. {A}"),
    ("whose", lambda s, A: f"A student first studied the {s.Y}, whose {s.noun} is {s.vY}. {A}"),
    ("table", lambda s, A: f"{A}\n\n| | {s.sym} |\n|---|---|\n| {s.Y} | {s.vY} |"),
    ("appositive", lambda s, A: f"The {s.Y}, {s.sym} = {s.vY}, was studied first. {A}"),
    ("with", lambda s, A: f"{an(s.Y)} {s.Y} with {s.sym} = {s.vY} was described in the previous example. {A}"),
    ("in", lambda s, A: f"In the {s.Y}, {s.sym} = {s.vY}. {A}"),
    ("for-given", lambda s, A: f"For the {s.Y}, {s.sym} = {s.vY}. {A}"),
    ("reported-for", lambda s, A: f"A value of {s.sym} = {s.vY} is reported for the {s.Y}. {A}"),
    ("while", lambda s, A: f"While the {s.Y} {s.has(s.vY)}, {lo(A)}"),
    ("bullet", lambda s, A: f"Data:\n- {s.Y}: {s.sym} = {s.vY}\n{A}"),
    ("suppose", lambda s, A: f"Suppose the {s.Y} {s.has(s.vY)}. {A}"),
    ("previous-part", lambda s, A: f"(a) For the {s.Y}, {s.sym} was found to be {s.vY}. (b) {A}"),
    ("given-in-ask", lambda s, A: f"Given {s.sym} = {s.vY} for the {s.Y}, {lo(A)}"),
    ("after-ask-paren", lambda s, A: f"{A} (The {s.Y} {s.has(s.vY)}.)"),
    ("another", lambda s, A: f"Another {s.kind}, the {s.Y}, {s.has(s.vY)}. {A}"),
    ("respectively", lambda s, A: f"The {s.Y} and the {s.Z} have {s.sym} values of {s.vY} and {s.vZ}, "
                                  f"respectively. {A}"),
    ("belongs", lambda s, A: f"The {s.sym} value {s.vY} belongs to the {s.Y}. {A}"),
    ("handbook", lambda s, A: f"According to a handbook, the {s.Y} {s.has(s.vY)}. {A}"),
    ("data-for-after", lambda s, A: f"{A} Data for the {s.Y}: {s.sym} = {s.vY}."),
    ("comparison", lambda s, A: f"For comparison, the {s.Y} {s.has(s.vY)}. {A}"),
    ("dash", lambda s, A: f"{A} — for reference, the {s.Y} {s.has(s.vY)}."),
    ("semicolon", lambda s, A: f"The {s.Y} {s.has(s.vY)}; {lo(A)}"),
    ("where", lambda s, A: f"{A[:-1]}, where the {s.Y} {s.has(s.vY)}{A[-1]}"),
]

for j, s in enumerate(SC):
    for t in range(6):
        form, fn = FORMS[(j * 6 + t) % len(FORMS)]
        add(fn(s, s.ask()), s.key, s.output, None, "NEEDS_INPUT", f"trap:{s.fam}:{form}", form, s.name)


# ---------------------------------------------------------------- both: the asked thing's own value too
def own_sentence(s, mode):
    if mode == 0:
        return f"The {s.X} {s.has(s.vX)}."
    if mode == 2:
        return f"{cap(s.X)}: {s.sym} = {s.vX}."
    return f"For the {s.X}, {s.sym} = {s.vX}."


for b in range(54):
    s = SC[b % len(SC)]
    form, fn = FORMS[(b * 7 + 3) % len(FORMS)]
    mode = b % 4
    if mode == 1:
        q = fn(s, s.ask([f"{s.sym} = {s.vX}"]))
    else:
        body = fn(s, s.ask())
        own = own_sentence(s, mode)
        q = f"{own} {body}" if (b // 4) % 2 == 0 else f"{body} {own}"
    add(q, s.key, s.output, s.value(), "SOLVED", f"trap:{s.fam}:{form}:both", form, s.name)


# ---------------------------------------------------------------- traps where X after "for the" is not a thing
def nt(q, key, output, value, fam, form):
    if value is None:
        add(q, key, output, None, "NEEDS_INPUT", f"trap:{fam}:{form}", form, "not-a-thing")
    else:
        add(q, key, output, value, "SOLVED", f"trap:{fam}:{form}:both", form, "not-a-thing")


nt("The decomposition of CaCO3 has ΔH° = 178 kJ/mol and ΔS° = 161 J/(mol·K), and the decomposition of MgCO3 "
   "has ΔH° = 117 kJ/mol and ΔS° = 175 J/(mol·K). What is the lowest temperature for the reaction to be "
   "spontaneous?", "crossover_temperature", "T", None, "reaction", "nt-spontaneous")
nt("For the decomposition of CaCO3, ΔH° = 178 kJ/mol and ΔS° = 161 J/(mol·K). What is the minimum temperature "
   "for the reaction to be spontaneous?", "crossover_temperature", "T", 178000 / 161, "reaction", "nt-spontaneous")
nt("Reaction A has ΔH° = 45 kJ/mol and ΔS° = 120 J/(mol·K). What temperature is needed for the reaction B to be "
   "spontaneous if its ΔH° = 30 kJ/mol?", "crossover_temperature", "T", None, "reaction", "nt-spontaneous")
nt("A cell has n = 2. What must E° be for the reaction to be spontaneous?", "", "", None, "cell",
   "nt-spontaneous")
nt("At 300 K, reaction A has a first-order rate constant of 2.0e-3 s^-1. What is the half-life of reaction B "
   "for the same temperature?", "first_order_half_life", "t_half", None, "kinetics", "nt-same")
nt("The first-order rate constant for the decomposition of N2O5 is 5.0e-4 s^-1 at 318 K. What is the half-life "
   "for the same temperature?", "first_order_half_life", "t_half", math.log(2) / 5.0e-4, "kinetics", "nt-same")
nt("The catalyzed reaction has Ea = 50.0 kJ/mol. The uncatalyzed reaction has k = 2.0e-4 s^-1 at 300 K. "
   "What is k at 320 K for the same temperature change?", "arrhenius_k2", "k2", None, "kinetics", "nt-same")
nt("0.500 mol of neon occupies 10.0 L at 300 K. What is the pressure of 0.800 mol of argon for the same volume "
   "and temperature?", "ideal_gas_pressure", "P", 0.800 * R * 300 / 0.0100, "gas", "nt-same")
nt("A zinc-copper cell has E° = 1.10 V and n = 2. What is ΔG° for the same cell?",
   "delta_g_from_cell_potential", "dG", -2 * F * 1.10, "cell", "nt-same")
nt("A first-order reaction has k = 0.0020 s^-1. What is the average rate for the first 10 minutes?",
   "", "", None, "kinetics", "nt-first-minutes")
nt("A first-order reaction with k = 1.5e-3 s^-1 starts at [A]0 = 0.400 M and runs for the first 10 minutes only. "
   "What is [A] at the end for the first 10 minutes?", "first_order_concentration", "A",
   400 * math.exp(-1.5e-3 * 600), "kinetics", "nt-first-minutes")
nt("50.0 g of ice at -10.0 °C is warmed until it becomes liquid water at 25.0 °C (c of ice = 2.09 J/(g·°C), "
   "c of water = 4.184 J/(g·°C)). How much heat is needed for the whole process?", "calorimetry_heat", "q",
   None, "heat", "nt-whole-process")
nt("A 200. g block of copper (c = 0.385 J/(g·°C)) is heated from 25.0 °C to 150.0 °C in two stages. "
   "How much heat is absorbed for the whole process?", "calorimetry_heat", "q", 0.200 * 385 * 125.0,
   "heat", "nt-whole-process")
nt("100. g of water (c = 4.184 J/(g·°C)) is heated from 20.0 °C to 60.0 °C in a 50.0 g copper pot "
   "(c = 0.385 J/(g·°C)). What is q for the whole process?", "calorimetry_heat", "q", None, "heat",
   "nt-whole-process")
nt("Reaction 1: k = 0.012 s^-1. Reaction 2: k = 0.045 s^-1. Both are first order. What is the half-life for the "
   "data above?", "first_order_half_life", "t_half", None, "kinetics", "nt-data-above")
nt("A first-order reaction: k = 0.012 s^-1. What is the half-life for the data above?",
   "first_order_half_life", "t_half", math.log(2) / 0.012, "kinetics", "nt-data-above")
nt("| reaction | k (s^-1) |\n|---|---|\n| A | 0.010 |\n| B | 0.030 |\n\nBoth reactions are first order. "
   "What is the half-life for the data in the table?", "first_order_half_life", "t_half", None, "kinetics",
   "nt-data-above")
nt("What is ΔG° for the following reaction at 298 K: N2(g) + 3 H2(g) -> 2 NH3(g), K = 6.0e5?",
   "delta_g_from_k", "dG", -R * 298 * math.log(6.0e5), "reaction", "nt-following")
nt("The reverse reaction, 2 NH3 -> N2 + 3 H2, has K = 1.7e-6 at 298 K. What is ΔG° for the following "
   "reaction: N2 + 3 H2 -> 2 NH3?", "delta_g_from_k", "dG", None, "reaction", "nt-following")
nt("What is the half-life for the following reaction: A -> B? The first-order rate constant of the step "
   "B -> C is 1.2e-3 s^-1.", "first_order_half_life", "t_half", None, "kinetics", "nt-following")
nt("What is the osmotic pressure for the conditions given? A 0.100 M sucrose solution (i = 1) is at 25 °C.",
   "osmotic_pressure", "Pi", 100 * R * 298.15, "solution", "nt-conditions")
nt("For the purposes of this problem, take Kf = 1.86 K·kg/mol. The sucrose solution is 0.40 mol/kg (i = 1). "
   "What is the freezing-point depression for the urea solution?", "freezing_point_depression", "dT", None,
   "solution", "nt-purposes")
nt("The temperature is held at 310 K for the remainder of the experiment. The hydrolysis of ATP has "
   "ΔG° = -30.5 kJ/mol and Q = 0.010. What is ΔG for the remainder of the experiment?",
   "delta_g_nonstandard", "dG", -30500 + R * 310 * math.log(0.010), "reaction", "nt-remainder")
nt("The zinc-copper cell has E° = 1.10 V and n = 2. What is ΔG° for the other cell?",
   "delta_g_from_cell_potential", "dG", None, "cell", "nt-other")
nt("The first step of the mechanism has a first-order rate constant of 0.040 s^-1. What is the half-life for "
   "the next step?", "first_order_half_life", "t_half", None, "kinetics", "nt-next")
nt("The forward reaction has K = 2.5e3 at 298 K. What is ΔG° for the reverse reaction?",
   "delta_g_from_k", "dG", None, "reaction", "nt-reverse")
nt("For 2 SO2 + O2 ⇌ 2 SO3, Kc = 280 at 1000 K. What is Kp for the reaction as written?",
   "kp_from_kc", "Kp", 280 * (R_LATM * 1000) ** -1, "reaction", "nt-as-written")
nt("A first-order reaction has k = 0.030 s^-1 and [A]0 = 0.500 M. How long does it take for the reaction to "
   "reach [A] = 0.100 M?", "first_order_time", "t", math.log(5) / 0.030, "kinetics", "nt-to-reach")
nt("Reaction A has k = 0.015 s^-1 (first order). What is the half-life for the second reaction?",
   "first_order_half_life", "t_half", None, "kinetics", "nt-second")

# ---------------------------------------------------------------- things told apart by a label or an ordinal
def lb(q, key, output, value, fam, form):
    if value is None:
        add(q, key, output, None, "NEEDS_INPUT", f"trap:{fam}:{form}", form, "label")
    else:
        add(q, key, output, value, "SOLVED", f"trap:{fam}:{form}:both", form, "label")


lb("Cell 1 (zinc-copper) has E° = 1.10 V. Cell 2 (copper-silver) transfers 2 electrons. "
   "What is ΔG° for the second cell?", "delta_g_from_cell_potential", "dG", None, "cell", "lb-ordinal")
lb("The zinc-copper cell (E° = 1.10 V) and the copper-silver cell (E° = 0.46 V) both transfer 2 electrons. "
   "What is ΔG° for the copper-silver cell?", "delta_g_from_cell_potential", "dG", -2 * F * 0.46, "cell",
   "lb-two-cells")
lb("The zinc-copper cell has E° = 1.10 V and transfers 2 electrons. What is E for the copper-silver cell at "
   "298 K when Q = 0.010?", "nernst_potential", "E", None, "cell", "lb-two-cells")
lb("Reaction B has K = 4.5e3 at 298 K. What is ΔG° for the first reaction at 298 K?", "delta_g_from_k", "dG",
   None, "reaction", "lb-ordinal")
lb("Reaction A has k = 0.015 s^-1 and reaction B has k = 0.042 s^-1; both are first order. What is the "
   "half-life for the reaction B?", "first_order_half_life", "t_half", math.log(2) / 0.042, "kinetics",
   "lb-letter")
lb("In experiment 1 the first-order rate constant is 2.0e-3 s^-1. What is the half-life for the second "
   "experiment?", "first_order_half_life", "t_half", None, "kinetics", "lb-ordinal")
lb("Buffer A is 0.10 M acetic acid and 0.15 M sodium acetate (pKa = 4.76). What is the pH for the second "
   "buffer?", "buffer_ph", "pH", None, "acidbase", "lb-ordinal")
lb("Solution 1 is 0.300 M sucrose at 298 K (i = 1). What is the osmotic pressure for the second solution?",
   "osmotic_pressure", "Pi", None, "solution", "lb-ordinal")
lb("Flask A holds 0.800 mol of argon in 10.0 L at 300 K. What is the pressure for the second flask?",
   "ideal_gas_pressure", "P", None, "gas", "lb-ordinal")


out = os.environ["BLIND_ASKED_FOR_RAW"]
with open(out, "w", encoding="utf-8") as fh:
    for r in rows:
        fh.write(json.dumps(r, ensure_ascii=False) + "\n")

import collections
kinds = collections.Counter(("both" if r["group"].endswith(":both") else r["group"].split(":")[0]) for r in rows)
print(len(rows), dict(kinds), "forms:", len({r["form"] for r in rows if r["group"].startswith("trap")}))
