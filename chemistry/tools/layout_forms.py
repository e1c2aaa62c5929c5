#!/usr/bin/env python3
"""Lays out the documented questions of data/chemistry-pack.json in their final places.

    layout_forms.py PROBE [PACK.json]

PROBE is a built qv-probe (build/tools/qv-probe). The pack's documented questions are
the procedures' questions in key order; the unanswered ones (no key) must stand at fixed positions
of that list, with the answered ones between them. This script drops, adds and reorders questions
so that every position of chemistry/tests/data/documented_question_layout.json holds, adds the
check variants listed below and writes the pack back in its one-record-per-line form. Every check
value is the SI value that the engine's unit reader gives for the check's own text, read back from
the probe's solve op, which also confirms that the variant solves. Running it again on a laid-out
pack changes nothing.
"""
import json
import os
import subprocess
import sys

from merge_pack_records import write_pack

# Where the unanswered questions stand and the totals of the laid-out list: the one copy, which the
# model tests read too. "unanswered": each unanswered question's position (from 1), outcome and
# text; "forms" the questions, "checks" the check variants, "empty_checks" the answered questions
# left without variants, by capability.
LAYOUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "data",
                      "documented_question_layout.json")


def read_layout():
    with open(LAYOUT, encoding="utf-8") as f:
        layout = json.load(f)
    layout["unanswered"] = [(u["position"], u["outcome"], u["q"]) for u in layout["unanswered"]]
    return layout


# Unanswered questions that a capability documents in addition: (capability, question).
ADDED_UNANSWERED = [
    ("graham_rate_ratio", "How many times slower does O2 effuse than H2?"),
    ("ideal_gas_pressure", "What is the pressure of 2.0 mol of gas in 10.0 L?"),
]

# Answered questions that a capability documents in addition: (capability, question, inputs as
# texts for the engine to read).
ADDED_ANSWERED = [
    ("ph_strong_acid", "Find the pH of 0.020 M HBr.", {"c": "0.020 M"}),
    ("ph_weak_acid", "Calculate the pH of 0.20 M formic acid, Ka = 1.8e-4.", {"Ka": "1.8e-4", "c": "0.20 M"}),
]

# Questions dropped where a stretch between two unanswered positions held too many; a
# capability's first answered question always stays.
DROPPED = [
    "A hydrocarbon is C 85.6, H 14.4 by mass percent. Find its empirical formula.",
    "Determine the empirical formula of an iron oxide that contains Fe 69.94 and O 30.06 percent by mass.",
    "A first-order decomposition has a rate constant of 1.2e-4 min^-1. Find its half-life.",
    "A gas effuses at 0.500 times the rate of N2 under the same conditions. Find its molar mass.",
    "Calculate the wavelength of the photon absorbed when the electron of a hydrogen atom",
    "A weak monoprotic acid at 0.25 M gives a pH of 3.10. Find its Ka and pKa.",
    "A gas reaction with dn = -2 has Kp = 1.45e-5 at 773 K. Calculate Kc.",
    "Find K at 500 K for a reaction with ΔG° = 12.5 kJ/mol.",
    "Ag2SO4 dissolves to 1.4e-2 M in water. What is its solubility product?",
    "What mass of CO2 forms when 10.0 g of CH4 burns in 32.0 g of O2",
    "A solution of 5.00 g of a solute (i = 1) in 250. g of benzene",
    "Calculate the standard enthalpy of reaction for 2 H2 + O2 -> 2 H2O",
    "Find ΔH° of CaCO3 -> CaO + CO2 from ΔHf° values",
    "A photon carries 5.5e-19 J. What is its wavelength in nm?",
    "K = 4.5e-3 at 25 °C for a reaction with ΔH° = 58.0 kJ/mol. Calculate K at 100 °C.",
]

# Capabilities whose unanswered question stands before some of their answered ones: the number of
# answered questions that come first.
ANSWERED_BEFORE_UNANSWERED = {"theoretical_yield": 1, "mass_percent": 2, "molecular_formula": 1}

# Check variants added to answered questions: (start of the question, input, stated text in the
# question, the same with its number rewritten). The rewritten text is what the engine reads.
ADDED_CHECKS = [
    ("What is the molality of a solution of 10.0 g", "m_solvent", "500. g", "400. g"),
    ("What is the molality of a solution of 10.0 g", "m_solute", "10.0 g", "5.00 g"),
    ("Find the molality of 45.0 g", "m_solvent", "250. g", "200. g"),
    ("Find the molality of 45.0 g", "m_solute", "45.0 g", "30.0 g"),
    ("Dissolving 2.00 g of a nonelectrolyte", "K", "1.86 K·kg/mol", "1.99 K·kg/mol"),
    ("Dissolving 2.00 g of a nonelectrolyte", "dT", "0.372 K", "0.400 K"),
    ("Dissolving 2.00 g of a nonelectrolyte", "m_solvent", "100. g", "125. g"),
    ("Dissolving 2.00 g of a nonelectrolyte", "i", "i = 1", "i = 2"),
    ("A solution of 1.00 g of a protein", "T", "298.15 K", "310.15 K"),
    ("A solution of 1.00 g of a protein", "V", "100. mL", "200. mL"),
    ("A solution of 1.00 g of a protein", "m", "1.00 g", "2.00 g"),
    ("A solution of 1.00 g of a protein", "i", "i = 1", "i = 2"),
    ("0.500 g of a polymer", "T", "300 K", "310 K"),
    ("0.500 g of a polymer", "V", "50.0 mL", "25.0 mL"),
    ("0.500 g of a polymer", "m", "0.500 g", "0.750 g"),
    ("0.500 g of a polymer", "i", "i = 1", "i = 2"),
    ("5.85 g of NaCl is dissolved in water to make 250. mL", "m", "5.85 g", "11.7 g"),
    ("What is the molar concentration of a solution made by dissolving 10.0 g", "V", "0.500 L", "0.250 L"),
    ("What is the mole fraction of C2H5OH", "m_solute", "46.0 g", "23.0 g"),
    ("What is the mole fraction of C2H5OH", "m_solvent", "72.0 g", "54.0 g"),
    ("A cell has E° = 1.10 V, n = 2 and Q = 0.010", "T", "298 K", "310 K"),
    ("A cell has E° = 1.10 V, n = 2 and Q = 0.010", "n", "n = 2", "n = 1"),
    ("Find E for a cell with a standard potential of 0.80 V", "E0", "0.80 V", "0.77 V"),
    ("Find E for a cell with a standard potential of 0.80 V", "T", "310 K", "298 K"),
    ("What is the osmotic pressure of a 0.100 M glucose solution", "i", "i = 1", "i = 2"),
    ("Find the osmotic pressure of 0.150 M NaCl with i = 2", "T", "310 K", "298 K"),
    ("Find the osmotic pressure of 0.150 M NaCl with i = 2", "i", "i = 2", "i = 3"),
    ("In the reaction N2 + H2 -> NH3, 6.00 g of H2", "m", "6.00 g", "5.00 g"),
    ("Find the pH of a 0.050 M oxalic acid solution", "Ka1", "5.9e-2", "5.4e-2"),
    ("Find the pH of a 0.050 M oxalic acid solution", "Ka2", "6.4e-5", "5.3e-5"),
    ("What is the pH of a 0.10 M sodium acetate solution?", "Ka", "1.8e-5", "1.3e-5"),
    ("What is the pH of a 0.010 M NaOH solution?", "c", "0.010 M", "0.0010 M"),
    ("What is the pH of 0.0050 M Ba(OH)2", "c", "0.0050 M", "0.0010 M"),
    ("Calculate the pH of 0.20 M methylamine", "Kb", "4.4e-4", "3.6e-4"),
    ("What is the vapor pressure of a solution of 50.0 g of sucrose", "m_solute", "50.0 g", "75.0 g"),
    ("How many moles of CaCO3 are in a 250. g sample", "m", "250. g", "150. g"),
    ("What is the vapor pressure of a solution of 50.0 g of sucrose", "P0", "23.8 mmHg", "31.8 mmHg"),
    ("What is the vapor pressure of a solution of 50.0 g of sucrose", "m_solvent", "500. g", "250. g"),
    ("By how much does the vapor pressure drop when 10.0 g of glucose", "P0", "3.17 kPa", "2.34 kPa"),
    ("By how much does the vapor pressure drop when 10.0 g of glucose", "m_solvent", "100. g", "200. g"),
    ("How many grams of glucose, C6H12O6, are needed to make 500. mL", "c", "0.250 M", "0.500 M"),
    ("What mass of CuSO4·5H2O must be dissolved", "c", "0.0500 M", "0.100 M"),
    ("How many mL of 0.200 M NaOH are needed to titrate 20.0 mL", "c_t", "0.200 M", "0.100 M"),
    ("How many mL of 0.200 M NaOH are needed to titrate 20.0 mL", "ratio", "at 2 mol", "at 1 mol"),
    ("50.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated with 0.200 M NaOH. What is the pH after 10.0 mL",
     "c_a", "0.100 M", "0.120 M"),
    ("What is the pH at the equivalence point when 20.0 mL of 0.150 M HF", "Ka", "6.8e-4", "3.5e-4"),
    ("What is the pH at the equivalence point when 20.0 mL of 0.150 M HF", "V_a", "20.0 mL", "25.0 mL"),
    ("What is the pH at the equivalence point when 20.0 mL of 0.150 M HF", "c_a", "0.150 M", "0.120 M"),
    ("What is the pH at the equivalence point when 20.0 mL of 0.150 M HF", "V_b", "30.0 mL", "35.0 mL"),
    ("What is the pH at the equivalence point when 20.0 mL of 0.150 M HF", "c_b", "0.100 M", "0.150 M"),
    ("The equilibrium constant of a reaction is 1.8e-5 at 298 K", "K1", "1.8e-5", "2.4e-5"),
    ("The equilibrium constant of a reaction is 1.8e-5 at 298 K", "T1", "298 K", "300 K"),
    ("An equilibrium constant is 0.50 at 400 K", "T1", "400 K", "450 K"),
    ("An equilibrium constant is 0.50 at 400 K", "dH", "-92.0 kJ/mol", "-46.0 kJ/mol"),
    ("Find the pH of 0.020 M HBr.", "c", "0.020 M", "0.040 M"),
    ("Find the pH of 0.020 M HBr.", "c", "0.020 M", "0.0050 M"),
    ("Calculate the pH of 0.20 M formic acid", "c", "0.20 M", "0.10 M"),
    ("Calculate the pH of 0.20 M formic acid", "Ka", "1.8e-4", "2.1e-4"),
]

# Check variants that wrote their number in another shape ("250." as "50.0" reads as other tokens),
# replaced by the added checks below.
RETIRED_CHECKS = [
    "How many moles of CaCO3 are in a 50.0 g sample of CaCO3?",
    "What is the vapor pressure of a solution of 100. g of sucrose (C12H22O11) in 500. g of water, "
    "if pure water has a vapor pressure of 23.8 mmHg?",
]

# The part of a stated text that the engine reads as the input's value ("at 2 mol" states 2).
STATED_VALUE = {"i = ": "", "n = ": "", "at ": " mol"}
# Molarity written as the questions write it, in the unit system's own words.
MOLAR = " M"


class Probe:
    def __init__(self, path):
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                     encoding="utf-8")

    def solve(self, key, inputs):
        line = json.dumps({"op": "solve", "request": {"key": key, "inputs": inputs}}, ensure_ascii=False)
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def si_values(self, key, inputs):
        """The SI value of every input as the engine types it; the request must solve."""
        answer = self.solve(key, inputs)
        if answer.get("outcome") != "SOLVED":
            sys.exit("%s %s does not solve: %s" % (key, json.dumps(inputs, ensure_ascii=False), answer))
        return dict(answer.get("si", []))


def engine_text(stated):
    if stated.endswith(MOLAR):
        return stated[: -len(MOLAR)] + " mol/L"
    for lead, tail in STATED_VALUE.items():
        if stated.startswith(lead):
            number = stated[len(lead):]
            return number[: -len(tail)] if tail and number.endswith(tail) else number
    return stated


def as_documented(value, like):
    """A JSON value of the documented kind: whole numbers stay integers where the record wrote one."""
    if isinstance(like, int) and not isinstance(like, bool) and float(value).is_integer():
        return int(value)
    return float(value)


def find_form(forms, start):
    found = [f for f in forms if f["q"].startswith(start)]
    if len(found) != 1:
        sys.exit("%d questions start with %r" % (len(found), start))
    return found[0]


def main():
    layout = read_layout()
    unanswered_at = layout["unanswered"]
    probe = Probe(sys.argv[1])
    path = sys.argv[2] if len(sys.argv) > 2 else "data/chemistry-pack.json"
    text = open(path, encoding="utf-8").read()
    pack = json.loads(text)
    procedures = pack["procedures"]
    by_key = {p["key"]: p for p in procedures}
    forms = {f["q"]: f for f in pack["forms"]}

    outcomes = {q: outcome for _, outcome, q in unanswered_at}
    for key, q in ADDED_UNANSWERED:
        forms[q] = {"outcome": outcomes[q], "q": q}
        if q not in by_key[key]["questions"]:
            by_key[key]["questions"].append(q)
    for key, q, stated in ADDED_ANSWERED:
        if q not in forms:
            si = probe.si_values(key, {name: engine_text(v) for name, v in stated.items()})
            inputs = {name: float(si[name]) for name in stated}
            forms[q] = {"checks": [], "inputs": inputs, "key": key, "outcome": "SOLVED", "q": q}
        if q not in by_key[key]["questions"]:
            by_key[key]["questions"].append(q)

    for p in procedures:
        keep = [q for q in p["questions"] if not any(q.startswith(d) for d in DROPPED)]
        answered = [q for q in keep if forms[q]["outcome"] == "SOLVED"]
        unanswered = [q for q in keep if forms[q]["outcome"] != "SOLVED"]
        first = ANSWERED_BEFORE_UNANSWERED.get(p["key"], len(answered))
        p["questions"] = answered[:first] + unanswered + answered[first:]
        templates = []
        for q in p["questions"]:
            if q not in p["templates"]:
                break
            templates.append(q)
        p["templates"] = templates or p["questions"][:1]

    laid_out = [forms[q] for p in procedures for q in p["questions"]]
    for form in laid_out:
        if "checks" in form:
            form["checks"] = [c for c in form["checks"] if c["q"] not in RETIRED_CHECKS]
    for start, name, stated, rewritten in ADDED_CHECKS:
        form = find_form(laid_out, start)
        if form["q"].count(stated) != 1:
            sys.exit("%r is not stated once in %r" % (stated, form["q"]))
        q = form["q"].replace(stated, rewritten)
        if any(c["q"] == q for c in form["checks"]):
            continue
        inputs = dict(form["inputs"])
        si = probe.si_values(form["key"], {**inputs, name: engine_text(rewritten)})
        inputs[name] = as_documented(si[name], form["inputs"][name])
        form["checks"].append({"inputs": inputs, "q": q})

    # Every answered question and every check variant solves as documented.
    for f in laid_out:
        if f["outcome"] != "SOLVED":
            continue
        for request in [f["inputs"]] + [c["inputs"] for c in f["checks"]]:
            probe.si_values(f["key"], request)

    positions = [(i + 1, f["outcome"], f["q"]) for i, f in enumerate(laid_out) if f["outcome"] != "SOLVED"]
    if positions != unanswered_at:
        for got, want in zip(positions, unanswered_at):
            if got != want:
                sys.exit("unanswered question at %d, wanted at %d: %s" % (got[0], want[0], want[2]))
        sys.exit("unanswered questions: %d, wanted %d" % (len(positions), len(unanswered_at)))
    checks = sum(len(f.get("checks", [])) for f in laid_out)
    empty = {}
    for f in laid_out:
        if f["outcome"] == "SOLVED" and not f["checks"]:
            empty[f["key"]] = empty.get(f["key"], 0) + 1
    if len(laid_out) != layout["forms"] or checks != layout["checks"] or empty != layout["empty_checks"]:
        sys.exit("%d questions, %d checks, empty check lists %s" % (len(laid_out), checks, empty))
    if any(len(f.get("checks", [])) > 6 for f in laid_out):
        sys.exit("a question with more than 6 checks")

    write_pack(path, text, procedures, laid_out)


if __name__ == "__main__":
    main()
