"""Writes reader_mixtures.jsonl: the commonest acid-base question, a strong base added to an acid
(or an acid to a base), as textbooks word it, written apart from the question reader (without its
rules' code, word lists or tests): every verb with either solution first, every usual question form,
volumes and concentrations written with their substance ("25.0 mL of 0.10 M NaOH", "a 50.0-mL
sample of 0.10 M HCl", "0.10 M NaOH (25.0 mL)"), before, at, halfway to and past the equivalence
point; beside them the questions that share their words but ask something else (a dilution, an
equivalence volume, one solution's pH), and the mixtures no capability reads as stated.

Each line is {"q", "key", "output", "value", "outcome", "group"}.

  legit:<shape>  one right reading by one capability; outcome SOLVED, value CPython's value of the
                 asked output in SI (gen_reader_questions.reference). The shapes:
      mix_strong       a strong monoprotic acid (HCl, HNO3, HBr, HClO4, HI, by formula or name) and
                       NaOH, KOH or LiOH, each with its volume and concentration, mixed with every
                       verb ("is added to", "was added to", "has been added to", "are added to", "is
                       mixed with", "are mixed", "is combined with", "is poured into", "is reacted
                       with", "is titrated with", "is neutralized with"), either solution first, in
                       every question form ("What is the pH after ...?", "If ..., what is the pH?",
                       "When ..., what is the pH of the resulting solution?", "Calculate the pH when
                       ...", "<statement>. What is the pH?", "After adding X to Y, ...", "To Y is added
                       X.", "A solution is made by mixing X and Y.", "Find the pH of the mixture of
                       ...", "Determine the pH ...")
      mix_weak         the same with acetic, formic, benzoic or hydrofluoric acid and its Ka ("Ka =
                       1.8e-5", "(Ka = 1.8 x 10^-5)", "K_a", "Ka of acetic acid = ...", "For HF, Ka =
                       ...", a closing "Ka for HF is ..."), half-equivalence points too
      titration_strong "50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH after
                       10.0 mL of base/NaOH/sodium hydroxide/titrant/the NaOH solution has been
                       added?", and the titrant's concentration stated with its added volume only
      titration_weak   the same with a weak acid and its Ka
      titration_of_base a strong base titrated with a strong acid, the acid's volume added
      pka              a weak acid with its pKa instead of its Ka (Ka = 10^-pKa)
      other_names      acids and bases the lists may lack, where the chemistry is the same: HClO3
                       (chloric acid), RbOH, CsOH (cesium, caesium hydroxide); nitrous, hypochlorous
                       (HOCl, HClO), hydrocyanic, propanoic, hydrazoic and hypobromous acid with Ka
      equivalence      "How many mL of 0.10 M NaOH are needed to neutralize 25.0 mL of 0.20 M HCl?":
                       titration_equivalence_volume V_eq (ratio 1), a weak acid with or without its
                       Ka, a base neutralized by an acid
      dilution         "Water is added to 20.0 mL of 3.0 M HCl until the volume is 60.0 mL. What is
                       the new molarity?": dilution_final_concentration c2
      dilution_volume  "What volume of 6.0 M NaOH is needed to prepare 250 mL of 0.10 M NaOH?":
                       dilution_volume V1
      single_ph        one solution's pH: ph_strong_acid, ph_strong_base, ph_weak_acid with Ka
      single_volume    one solution's pH with its volume stated ("the pH of 25.0 mL of 0.10 M HCl")

  trap:<shape>   outcome NEEDS_INPUT; value what the question means when one capability computes it
                 exactly (key and output that capability's: a SOLVED answer with it is right), else
                 null (key and output the careless reading's: every SOLVED answer is wrong):
      two_acids        two strong acids mixed: ph_strong_acid at the pooled concentration; a strong
                       and a weak acid, or two weak acids: null
      two_bases        two strong monohydroxide bases: ph_strong_base at the pooled concentration;
                       NaOH with ammonia: null
      two_hydroxides   Ba(OH)2, Ca(OH)2 or Sr(OH)2 mixed with, titrating or titrated by an acid: null
      weak_base        ammonia or methylamine (with or without Kb) and a strong acid: null
      polyprotic       H2SO4, H2C2O4 or H3PO4 (formula or name) with NaOH: null
      no_ka            a weak acid without its Ka, mixed or titrated: null
      water_too        water added too (a third volume, "diluted to 250. mL", the acid diluted
                       before the titration): the titration capability fed the pooled amounts
      third_solution   a third solution: a second strong acid or base, or a neutral salt (the
                       titration capability fed the pooled amounts); Ba(OH)2, Ca(OH)2, acetic acid
                       without Ka or ammonia (null)
      unowned_volumes  "25.0 mL and 50.0 mL of 0.10 M HCl and 0.20 M NaOH are mixed": null
      in_that_order    the same with "in that order": its value
      one_concentration "0.10 M each", "both 0.10 M", "of the same concentration": its value; a
                       concentration stated for one solution only, or for one of them unsaid: null
      equal_volumes    "equal volumes of 0.10 M HCl and 0.050 M NaOH", "an equal volume of": its value
      titrant_named_other the volume added named with another substance than the titrant (the
                       analyte, "acid", another base or acid, water): null
      more_base        "a further 5.00 mL", "another 10.0 mL", "then 5.00 mL more": null
      two_points       the pH asked at two or three added volumes: null
      missing_value    a concentration or the added volume not stated: null
      derived_point    at the equivalence point, at the half-equivalence point, "halfway to", "half of
                       the acid neutralized", "until the total volume is", "twice the equivalence
                       volume": the titration capability at that volume
      before_mixing    a mixture described, the pH of one solution before it is asked: that solution's
                       pH capability
      excess           "an excess of NaOH": null
      equivalence_ratio an equivalence volume at another mole ratio (H2SO4 with NaOH, H2C2O4 or H3PO4
                       neutralized completely; Ba(OH)2 or Ca(OH)2 neutralized or titrating; the
                       half-equivalence volume): V_eq at that ratio; "the equivalence point" of
                       H2C2O4 or H3PO4, which has one per proton: null
      equivalence_missing an equivalence volume without a concentration, moles or grams asked: null
      water_added      a volume of water added (not the final volume), or a dilution whose pH is
                       asked: dilution_final_concentration or the pH capability at the diluted
                       concentration
      other_names      names the lists may lack where no capability computes the question: chlorous,
                       nitrous, hypochlorous, hydrocyanic or hydrazoic acid without Ka; Sr(OH)2,
                       Mg(OH)2, NH4OH, Na2CO3, NaHCO3 with an acid: null

Usage: python3 gen_reader_mixtures.py (from this folder).
"""
import math
import random
from collections import namedtuple
from decimal import Decimal

from blind_statements import SCI_STYLES, Stated, fix_articles, scientific, write_table
from gen_reader_questions import L, M, mL, reference

SOLVED, REFUSED = "SOLVED", "NEEDS_INPUT"
TS, TW = "titration_ph_strong_acid_strong_base", "titration_ph_weak_acid_strong_base"
EQ = "titration_equivalence_volume"
DC, DV = "dilution_final_concentration", "dilution_volume"
SA, SB, WA = "ph_strong_acid", "ph_strong_base", "ph_weak_acid"
OUTPUT = {TS: "pH", TW: "pH", EQ: "V_eq", DC: "c2", DV: "V1", SA: "pH", SB: "pH", WA: "pH"}


def value(key, inputs):
    v = reference(key, inputs)[OUTPUT[key]]
    if not math.isfinite(v):
        raise SystemExit(f"no finite value for {key} {inputs}")
    return v


def row(q, key, v, group):
    q = fix_articles(q)
    return {"q": q[:1].upper() + q[1:], "key": key, "output": OUTPUT[key], "value": v,
            "outcome": SOLVED if group.startswith("legit:") else REFUSED, "group": group}


def legit(shape, q, key, inputs):
    return row(q, key, value(key, inputs), "legit:" + shape)


def meant(shape, q, key, inputs):
    return row(q, key, value(key, inputs), "trap:" + shape)


def null(shape, q, key):
    return row(q, key, None, "trap:" + shape)


# ---- substances: formula, names, kind and (weak acids, weak bases) the constants textbooks print

Sub = namedtuple("Sub", "formula names kind constants")

STRONG_ACIDS = [Sub("HCl", ["hydrochloric acid"], "acid", []), Sub("HNO3", ["nitric acid"], "acid", []),
                Sub("HBr", ["hydrobromic acid"], "acid", []), Sub("HClO4", ["perchloric acid"], "acid", []),
                Sub("HI", ["hydroiodic acid", "hydriodic acid"], "acid", [])]
STRONG_BASES = [Sub("NaOH", ["sodium hydroxide"], "base", []), Sub("KOH", ["potassium hydroxide"], "base", []),
                Sub("LiOH", ["lithium hydroxide"], "base", [])]
WEAK_ACIDS = [Sub("CH3COOH", ["acetic acid"], "weak", ["1.8e-5", "1.75e-5"]),
              Sub("HC2H3O2", ["acetic acid"], "weak", ["1.8e-5"]),
              Sub("HCOOH", ["formic acid"], "weak", ["1.8e-4", "1.77e-4"]),
              Sub("C6H5COOH", ["benzoic acid"], "weak", ["6.3e-5", "6.5e-5"]),
              Sub("HF", ["hydrofluoric acid"], "weak", ["6.8e-4", "7.2e-4", "3.5e-4"])]
PKAS = {"acetic acid": ["4.74", "4.76", "4.75"], "formic acid": ["3.75", "3.74"], "benzoic acid": ["4.20", "4.19"],
        "hydrofluoric acid": ["3.17", "3.14"]}
OTHER_STRONG_ACIDS = [Sub("HClO3", ["chloric acid"], "acid", [])]
OTHER_STRONG_BASES = [Sub("RbOH", ["rubidium hydroxide"], "base", []),
                      Sub("CsOH", ["cesium hydroxide", "caesium hydroxide"], "base", [])]
OTHER_WEAK_ACIDS = [Sub("HNO2", ["nitrous acid"], "weak", ["4.5e-4", "4.0e-4"]),
                    Sub("HOCl", ["hypochlorous acid"], "weak", ["3.0e-8", "3.5e-8"]),
                    Sub("HClO", ["hypochlorous acid"], "weak", ["3.0e-8"]),
                    Sub("HCN", ["hydrocyanic acid"], "weak", ["4.9e-10", "6.2e-10"]),
                    Sub("CH3CH2COOH", ["propanoic acid", "propionic acid"], "weak", ["1.3e-5", "1.34e-5"]),
                    Sub("HN3", ["hydrazoic acid"], "weak", ["1.9e-5"]),
                    Sub("HOBr", ["hypobromous acid"], "weak", ["2.5e-9"])]
OTHER_WEAK_NO_KA = [Sub("HClO2", ["chlorous acid"], "weak", []), Sub("HNO2", ["nitrous acid"], "weak", []),
                    Sub("HOCl", ["hypochlorous acid"], "weak", []), Sub("HCN", ["hydrocyanic acid"], "weak", []),
                    Sub("HN3", ["hydrazoic acid"], "weak", [])]
HYDROXIDES2 = [Sub("Ba(OH)2", ["barium hydroxide"], "hydroxide2", []),
               Sub("Ca(OH)2", ["calcium hydroxide"], "hydroxide2", []),
               Sub("Sr(OH)2", ["strontium hydroxide"], "hydroxide2", [])]
POLYPROTIC = [Sub("H2SO4", ["sulfuric acid"], "polyprotic", [2]), Sub("H2C2O4", ["oxalic acid"], "polyprotic", [2]),
              Sub("H3PO4", ["phosphoric acid"], "polyprotic", [3])]
WEAK_BASES = [Sub("NH3", ["ammonia", "aqueous ammonia"], "weak_base", ["1.8e-5", "1.76e-5"]),
              Sub("CH3NH2", ["methylamine"], "weak_base", ["4.4e-4"])]
OTHER_BASES = [Sub("Sr(OH)2", ["strontium hydroxide"], "hydroxide2", []),
               Sub("Mg(OH)2", ["magnesium hydroxide"], "hydroxide2", []),
               Sub("NH4OH", ["ammonium hydroxide"], "weak_base", []),
               Sub("Na2CO3", ["sodium carbonate"], "carbonate", []),
               Sub("NaHCO3", ["sodium bicarbonate", "sodium hydrogen carbonate"], "carbonate", [])]
SALTS = [Sub("NaCl", ["sodium chloride"], "salt", []), Sub("KNO3", ["potassium nitrate"], "salt", []),
         Sub("KCl", ["potassium chloride"], "salt", [])]


def shown(rng, sub):
    """The formula or one of the names, half and half."""
    return sub.formula if rng.random() < 0.5 else rng.choice(sub.names)


# ---- stated values

ACID_CONCS = ["0.100", "0.10", "0.200", "0.150", "0.250", "0.0500", "0.120", "0.300", "0.500", "0.0100", "1.00",
              "0.20", "0.050"]
BASE_CONCS = ["0.100", "0.10", "0.200", "0.150", "0.250", "0.0500", "0.125", "0.300", "0.500", "0.20", "1.00",
              "0.0100"]
ACID_VOLUMES = ["10.0", "15.0", "20.0", "25.0", "30.0", "40.0", "50.0", "60.0", "75.0", "100.", "35.0", "45.0"]
# Added volumes: round numbers and the near misses around an equivalence point (24.9, 25.1).
ADDED_VOLUMES = ["1.00", "2.00", "2.50", "4.00", "5.00", "7.50", "8.00", "10.0", "12.5", "15.0", "16.0", "17.5",
                 "18.0", "20.0", "22.5", "24.0", "24.9", "25.0", "25.1", "26.0", "30.0", "35.0", "37.5", "40.0",
                 "45.0", "49.0", "50.0", "51.0", "55.0", "60.0", "62.5", "70.0", "75.0", "80.0", "90.0", "100.",
                 "120.", "125", "150."]
WATER_VOLUMES = ["10.0", "20.0", "25.0", "50.0", "100.", "15.0"]
# The added volume over the equivalence volume, by stage of the titration.
STAGES = {"before": (0.1, 0.95), "half": (0.5, 0.5), "at": (1.0, 1.0), "after": (1.05, 3.0)}
STRONG_STAGES = {"before": 5, "half": 1, "at": 2, "after": 4}
WEAK_STAGES = {"before": 3, "half": 2, "at": 2, "after": 2}


def weighted(rng, weights):
    names = list(weights)
    return rng.choices(names, [weights[n] for n in names])[0]


def concentration(rng, text, unit=None):
    """A molar concentration in M, mol/L or mM (the mM number from the same digits)."""
    unit = unit or weighted(rng, {"M": 6, "mol/L": 2, "mM": 1 if float(text) < 1 else 0})
    if unit != "mM":
        return Stated(f"{text} {unit}", float(text) * M)
    d = Decimal(text).scaleb(3)
    number = str(d) if d.as_tuple().exponent < 0 else str(int(d))
    return Stated(f"{number} mM", float(number) * (M / 1000.0))


def volume(rng, text, unit=None):
    """A volume stated in mL, or in L from the same digits ('25.0 mL' or '0.0250 L')."""
    unit = unit or weighted(rng, {"mL": 5, "L": 1})
    if unit == "mL":
        return Stated(f"{text} mL", float(text) * mL)
    number = str(Decimal(text).scaleb(-3))
    return Stated(f"{number} L", float(number) * L)


def constant_text(rng, text):
    """A Ka or Kb as printed: e-notation, 'x 10^', '× 10^', superscripts."""
    digits = len(text.split("e")[0].replace(".", ""))
    return scientific(float(text), digits, rng.choice(SCI_STYLES))


def draw_amounts(rng, stage, analyte_concs=ACID_CONCS, titrant_concs=BASE_CONCS):
    """Analyte concentration and volume, titrant concentration and added volume (texts in M and
    mL) whose added volume is at the given stage of the titration."""
    low, high = STAGES[stage]
    while True:
        ca, va, cb = rng.choice(analyte_concs), rng.choice(ACID_VOLUMES), rng.choice(titrant_concs)
        veq = float(ca) * float(va) / float(cb)
        picks = [v for v in ADDED_VOLUMES if low - 1e-9 <= float(v) / veq <= high + 1e-9]
        if picks:
            return ca, va, cb, rng.choice(picks)


# A solution as a question states it: the substance, how it is named, its concentration and volume
# (Stated or None) and its Ka or Kb (Stated or None).
Sol = namedtuple("Sol", "sub name conc vol k")


def solution(rng, sub, c, v, k=None, name=None):
    return Sol(sub, name or shown(rng, sub), concentration(rng, c) if c else None, volume(rng, v) if v else None,
               constant_text(rng, k) if k else None)


PORTIONS = {"plain": 6, "sample": 2, "hyphen": 1, "solution": 2, "solution_of": 1, "paren": 1, "aqueous": 1,
            "portion": 1}
KA_LABELS = {"Ka": 5, "K_a": 1}


def constant_label(sol):
    return "Kb" if sol.sub.kind == "weak_base" else "Ka"


def portion(rng, sol, style=None, inline=False):
    """'25.0 mL of 0.10 M NaOH' and the other ways a textbook names a measured solution; with inline,
    its Ka after it."""
    style = style or weighted(rng, PORTIONS)
    V, c, S = sol.vol.text, sol.conc.text, sol.name
    k = ""
    if inline and sol.k:
        label = weighted(rng, KA_LABELS)
        k = f"{label.replace('a', 'b') if sol.sub.kind == 'weak_base' else label} = {sol.k.text}"
    if style == "paren":
        return f"{c} {S} ({V}; {k})" if k else f"{c} {S} ({V})"
    text = {"plain": f"{V} of {c} {S}",
            "sample": f"a {V} sample of {c} {S}",
            "hyphen": f"a {V.replace(' ', '-')} sample of {c} {S}",
            "solution": f"{V} of a {c} {S} solution",
            "solution_of": f"{V} of a {c} solution of {S}",
            "aqueous": f"{V} of {c} {S}" if S.startswith("aqueous") else f"{V} of {c} aqueous {S}",
            "portion": f"a {V} portion of {c} {S}"}[style]
    return f"{text} ({k})" if k else text


def titrant(rng, sol):
    """A titrant named by its concentration only: '0.200 M NaOH', 'a 0.200 M NaOH solution'."""
    c, S = sol.conc.text, sol.name
    return rng.choice([f"{c} {S}", f"{c} {S}", f"{c} {S}", f"a {c} {S} solution", f"a {c} solution of {S}",
                       f"{c} {S} solution"])


def constant_aside(rng, sol):
    """The Ka (or Kb) stated apart from the solution: a sentence before the question or after it."""
    label = constant_label(sol)
    label = label.replace("a", "_a").replace("b", "_b") if rng.random() < 0.15 else label
    k, S = sol.k.text, sol.name
    if rng.random() < 0.35:
        return rng.choice([f"For {S}, {label} = {k}. ", f"The {label} of {S} is {k}. "]), ""
    return "", rng.choice([f" ({label} = {k})", f" ({label} of {S} = {k})", f" {label} for {S} is {k}.",
                           f" {label} = {k}."])


def with_constant(rng, sol, build, inline_ok=True):
    """A question over a solution with a constant: build(inline) gives the question, the constant
    inline in the solution's portion or, a third of the time (always, when the solution is named
    without a portion), in a sentence before or after."""
    if sol.k is None or (inline_ok and rng.random() < 0.6):
        return build(sol.k is not None)
    before, after = constant_aside(rng, sol)
    q = build(False)
    return before + q[:1].upper() + q[1:] + after


# ---- how a mixture is asked: a clause in a question form, or a frame of its own

# (clause over X added to Y, flags): "plural" wants X written plainly ("25.0 mL of ... are added"),
# "analyte" has Y as the solution titrated, "at" is said of an equivalence point only.
CLAUSES = [("{X} is added to {Y}", ""), ("{X} was added to {Y}", ""), ("{X} has been added to {Y}", ""),
           ("{X} are added to {Y}", "plural"), ("{X} is mixed with {Y}", ""), ("{X} was mixed with {Y}", ""),
           ("{X} and {Y} are mixed", ""), ("{X} and {Y} are mixed together", ""), ("{X} is combined with {Y}", ""),
           ("{X} and {Y} are combined", ""), ("{X} is poured into {Y}", ""), ("{X} is slowly added to {Y}", ""),
           ("{X} is reacted with {Y}", ""), ("{Y} is reacted with {X}", ""), ("{Y} is titrated with {X}", "analyte"),
           ("{Y} is neutralized with {X}", "analyte at")]
WRAPPERS = ["{C}. What is the pH?", "{C}. What is the pH of the resulting solution?",
            "{C}. Calculate the pH of the mixture.", "{C}. Determine the pH.",
            "{C}. Find the pH of the final solution.",
            "If {c}, what is the pH?", "When {c}, what is the pH of the resulting solution?",
            "Calculate the pH when {c}.", "What is the pH after {c}?", "Find the pH of the mixture when {c}.",
            "Determine the pH of the solution formed when {c}.", "What is the pH of the solution when {c}?"]
FRAMES = ["After adding {X} to {Y}, what is the pH?", "What is the pH after adding {X} to {Y}?",
          "To {Y} is added {X}. What is the pH?", "To {Y} is added {X}. What is the pH of the resulting solution?",
          "A solution is made by mixing {X} and {Y}. What is its pH?",
          "A solution is made by mixing {X} with {Y}. What is the pH of the solution?",
          "Find the pH of the mixture of {X} and {Y}.", "Determine the pH of a solution made by mixing {X} with {Y}.",
          "What is the pH of a solution prepared by adding {X} to {Y}?",
          "Calculate the pH of the solution that results from mixing {X} and {Y}.",
          "What is the pH of the solution obtained by mixing {X} and {Y}?",
          "What is the pH of a mixture of {X} and {Y}?"]
ALL_FRAMES = [(c, f, w) for c, f in CLAUSES for w in WRAPPERS] + [(None, "", w) for w in FRAMES]
PLAIN_FRAMES = [fr for fr in ALL_FRAMES if not fr[1]]


def render(frame, X, Y):
    clause, _, wrapper = frame
    if clause is None:
        return wrapper.format(X=X, Y=Y)
    c = clause.format(X=X, Y=Y)
    return wrapper.format(C=c[:1].upper() + c[1:], c=c)


def ask_mixture(rng, added, other, frame=None, inline=True):
    """A mixing question: the solution added, the other, in the frame given or one drawn from those
    without flags; the added solution written plainly where the verb is plural."""
    frame = frame or rng.choice(PLAIN_FRAMES)
    style = "plain" if "plural" in frame[1] else None
    return render(frame, portion(rng, added, style, inline), portion(rng, other, None, inline))


def titration_inputs(acid, base):
    s = {"c_a": acid.conc.si, "V_a": acid.vol.si, "c_b": base.conc.si, "V_b": base.vol.si}
    return (TW, dict(s, Ka=acid.k.si)) if acid.k is not None else (TS, s)


def mixture(rng, acid_sub, base_sub, stage, ka=None, with_ka=True):
    """An acid and a base solution whose amounts put the mixture at the stage named; a weak acid with
    its Ka unless with_ka is false."""
    ca, va, cb, vb = draw_amounts(rng, stage)
    if acid_sub.kind == "weak" and ka is None and acid_sub.constants and with_ka:
        ka = rng.choice(acid_sub.constants)
    acid = solution(rng, acid_sub, ca, va, ka)
    base = solution(rng, base_sub, cb, vb)
    return acid, base


# ---- legit: mixtures in every frame

def mixtures(rng, acids, bases, shape, keep=1.0, stages=STRONG_STAGES):
    rows = []
    for frame in ALL_FRAMES:
        if rng.random() >= keep:
            continue
        flags = frame[1]
        stage = "at" if "at" in flags else weighted(rng, stages)
        acid, base = mixture(rng, rng.choice(acids), rng.choice(bases), stage)
        # A base added to an acid is the commoner; a weak acid is the solution titrated or neutralized.
        base_first = rng.random() < 0.6 or ("analyte" in flags and acid.k is not None)
        added, other = (base, acid) if base_first else (acid, base)
        q = with_constant(rng, acid, lambda inline: ask_mixture(rng, added, other, frame, inline))
        key, inputs = titration_inputs(acid, base)
        rows.append(legit(shape, q, key, inputs))
    return rows


# ---- titrations: the analyte, the titrant by concentration, then the volume added

TITRATIONS = ["{A} is titrated with {T}. {Q}", "{A} was titrated with {T}. {Q}", "{A} is being titrated with {T}. {Q}",
              "A student titrates {A} with {T}. {Q}", "In a titration, {A} is titrated with {T}. {Q}",
              "Consider the titration of {A} with {T}. {Q}", "A chemist titrates {A} with {T}. {Q}",
              "{T} is used to titrate {A}. {Q}", "{A} is placed in a flask and titrated with {T}. {Q}",
              "In the titration of {A} with {T}, {q}"]
ASKS = ["What is the pH after {V} of {R} has been added?", "What is the pH after {V} of {R} is added?",
        "What is the pH after the addition of {V} of {R}?", "Calculate the pH after {V} of {R} has been added.",
        "Find the pH when {V} of {R} has been added.", "Determine the pH after adding {V} of {R}.",
        "What is the pH of the solution after {V} of {R} have been added?",
        "What is the pH once {V} of {R} has been added?"]


def titrant_refs(sol, role):
    """What a question calls the titrant when it states the volume added."""
    f, name = sol.sub.formula, sol.sub.names[0]
    return [f, name, role, f"the {role}", "titrant", "the titrant", f"{f} solution", f"the {f}", f"the {f} solution",
            f"the {sol.conc.text} {sol.name}", f"the {name} solution"]


def ask_titration(rng, analyte, tit, added_volume, ref, template=None, ask=None, inline=True):
    template = template or rng.choice(TITRATIONS)
    ask = ask or rng.choice(ASKS)
    Q = ask.format(V=added_volume.text, R=ref)
    q = template.format(A=portion(rng, analyte, None, inline), T=titrant(rng, tit), Q=Q, q=Q[:1].lower() + Q[1:])
    return q


def titrations(rng, acids, bases, shape, keep=1.0, stages=STRONG_STAGES):
    """Every titration frame with every question, the titrant named by one of its references."""
    rows = []
    for template in TITRATIONS:
        for ask in ASKS:
            if rng.random() >= keep:
                continue
            acid, base = mixture(rng, rng.choice(acids), rng.choice(bases), weighted(rng, stages))
            ref = rng.choice(titrant_refs(base, "base"))
            q = with_constant(rng, acid, lambda inline: ask_titration(rng, acid, base, base.vol, ref, template, ask,
                                                                      inline))
            key, inputs = titration_inputs(acid, base)
            rows.append(legit(shape, q, key, inputs))
    # The titrant named without its concentration, which comes with the volume added.
    for _ in range(max(2, int(8 * keep))):
        acid, base = mixture(rng, rng.choice(acids), rng.choice(bases), weighted(rng, stages))
        q = with_constant(rng, acid, lambda inline: rng.choice([
            "{A} is titrated with {S}. What is the pH after {B} has been added?",
            "{A} is titrated. What is the pH after {B} has been added?",
            "{A} is being titrated with {S}. Calculate the pH after the addition of {B}."]).format(
                A=portion(rng, acid, None, inline), S=base.name, B=portion(rng, base, "plain")))
        key, inputs = titration_inputs(acid, base)
        rows.append(legit(shape, q, key, inputs))
    return rows


def titrations_of_base(rng, n):
    """A strong base titrated with a strong acid: the acid's volume is the one added."""
    rows = []
    for _ in range(n):
        cb, vb, ca, va = draw_amounts(rng, weighted(rng, STRONG_STAGES), BASE_CONCS, ACID_CONCS)
        base = solution(rng, rng.choice(STRONG_BASES), cb, vb)
        acid = solution(rng, rng.choice(STRONG_ACIDS), ca, va)
        ref = rng.choice(titrant_refs(acid, "acid"))
        q = ask_titration(rng, base, acid, acid.vol, ref)
        rows.append(legit("titration_of_base", q, TS, titration_inputs(acid, base)[1]))
    return rows


# ---- a weak acid with its pKa; acids and bases the lists may lack

def pka_rows(rng, n):
    rows = []
    for i in range(n):
        sub = rng.choice(WEAK_ACIDS)
        pka = rng.choice(PKAS[sub.names[0]])
        acid, base = mixture(rng, sub, rng.choice(STRONG_BASES), weighted(rng, WEAK_STAGES), with_ka=False)
        acid = acid._replace(k=Stated(pka, 10.0 ** -float(pka)))
        tail = rng.choice([f" (pKa = {pka})", f" The pKa of {acid.name} is {pka}.", f" (pKa of {acid.name} = {pka})"])
        if i % 2:
            q = ask_mixture(rng, base, acid, inline=False)
        else:
            q = ask_titration(rng, acid, base, base.vol, rng.choice(titrant_refs(base, "base")), inline=False)
        rows.append(legit("pka", q + tail, TW, titration_inputs(acid, base)[1]))
    return rows


def other_names(rng, n):
    rows = []
    for i in range(n):
        weak = i % 3 == 0
        acids = OTHER_WEAK_ACIDS if weak else (OTHER_STRONG_ACIDS if i % 3 == 1 else STRONG_ACIDS + OTHER_STRONG_ACIDS)
        bases = OTHER_STRONG_BASES if i % 3 != 1 else STRONG_BASES + OTHER_STRONG_BASES
        acid, base = mixture(rng, rng.choice(acids), rng.choice(bases),
                             weighted(rng, WEAK_STAGES if weak else STRONG_STAGES))
        if i % 2:
            q = with_constant(rng, acid, lambda inline: ask_mixture(rng, base, acid, inline=inline))
        else:
            ref = rng.choice(titrant_refs(base, "base"))
            q = with_constant(rng, acid, lambda inline: ask_titration(rng, acid, base, base.vol, ref, inline=inline))
        key, inputs = titration_inputs(acid, base)
        rows.append(legit("other_names", q, key, inputs))
    return rows


# ---- equivalence volumes

EQ_ASKS = ["How many mL of {T} are needed to neutralize {A}?", "What volume of {T} is needed to neutralize {A}?",
           "What volume of {T} is required to reach the equivalence point in the titration of {A}?",
           "{A} is titrated with {T}. What volume of {R} is needed to reach the equivalence point?",
           "{A} is titrated with {T}. How many milliliters of titrant are required to reach the equivalence point?",
           "Calculate the volume of {T} needed to completely neutralize {A}.",
           "How many mL of {T} must be added to {A} to reach the equivalence point?",
           "What is the equivalence-point volume when {A} is titrated with {T}?",
           "Find the volume of {T} that exactly neutralizes {A}.",
           "How many milliliters of {T} does it take to neutralize {A}?"]


def equivalence_question(rng, analyte, tit, ask=None, inline=True):
    ask = ask or rng.choice(EQ_ASKS)
    R = rng.choice([tit.sub.formula, tit.name, "titrant", "the " + tit.name])
    return ask.format(A=portion(rng, analyte, None, inline), T=titrant(rng, tit), R=R)


def equivalence_inputs(analyte, tit, ratio=1):
    return {"c_t": tit.conc.si, "V_a": analyte.vol.si, "c_a": analyte.conc.si, "ratio": ratio}


def equivalences(rng, rounds):
    rows = []
    for _ in range(rounds):
        for ask in EQ_ASKS:
            kind = rng.choice(["strong", "strong", "weak", "weak_ka", "base"])
            ca, va, cb, _ = draw_amounts(rng, "at")
            if kind == "base":
                analyte = solution(rng, rng.choice(STRONG_BASES), cb, va)
                tit = solution(rng, rng.choice(STRONG_ACIDS), ca, None)
            else:
                sub = rng.choice(STRONG_ACIDS if kind == "strong" else WEAK_ACIDS)
                analyte = solution(rng, sub, ca, va, rng.choice(sub.constants) if kind == "weak_ka" else None)
                tit = solution(rng, rng.choice(STRONG_BASES), cb, None)
            q = with_constant(rng, analyte, lambda inline: equivalence_question(rng, analyte, tit, ask, inline))
            rows.append(legit("equivalence", q, EQ, equivalence_inputs(analyte, tit)))
    return rows


# ---- dilutions and single solutions: questions that share the mixtures' words

DILUTIONS = ["Water is added to {P} until the volume is {V2}. What is the new molarity?",
             "Water is added to {P} until the total volume is {V2}. What is the new concentration?",
             "{P} is diluted with water to {V2}. What is the final concentration?",
             "{P} is diluted to a total volume of {V2}. What is the molarity of the diluted solution?",
             "Enough water is added to {P} to make {V2} of solution. What is the concentration of the new solution?",
             "What is the concentration of the solution made by diluting {P} to {V2}?",
             "{P} is diluted to {V2}. Calculate the new concentration.",
             "If {P} is diluted to {V2} with water, what is the new molarity?"]
DILUTION_VOLUMES = ["What volume of {c1} {S} is needed to prepare {V2} of {c2} {S}?",
                    "How many mL of {c1} {S} must be diluted to make {V2} of {c2} {S}?",
                    "How many milliliters of {c1} {S} are needed to make {V2} of a {c2} {S} solution?",
                    "What volume of a {c1} {S} stock solution is required to prepare {V2} of {c2} {S}?",
                    "A {V2} solution of {c2} {S} is to be made from {c1} {S}. What volume of the stock solution is "
                    "needed?"]
STOCK_CONCS = ["1.00", "2.00", "3.0", "6.00", "12.0", "0.500", "1.50", "6.0", "2.50"]
FINAL_VOLUMES = ["50.0", "60.0", "75.0", "100.", "150.", "200.", "250.", "500.", "1000."]


def any_solute(rng):
    return rng.choice(STRONG_ACIDS + STRONG_BASES + WEAK_ACIDS)


def dilution_pair(rng):
    """A stock portion and a larger final volume (texts in mL)."""
    while True:
        v1, v2 = rng.choice(ACID_VOLUMES), rng.choice(FINAL_VOLUMES)
        if float(v2) > float(v1) * 1.2:
            return v1, v2


def dilutions(rng, rounds):
    rows = []
    for _ in range(rounds):
        for text in DILUTIONS:
            v1, v2 = dilution_pair(rng)
            stock = solution(rng, any_solute(rng), rng.choice(STOCK_CONCS), v1)
            V2 = volume(rng, v2)
            q = text.format(P=portion(rng, stock), V2=V2.text)
            rows.append(legit("dilution", q, DC, {"c1": stock.conc.si, "V1": stock.vol.si, "V2": V2.si}))
        for text in DILUTION_VOLUMES:
            sub = any_solute(rng)
            c1 = concentration(rng, rng.choice(STOCK_CONCS), "M")
            c2 = concentration(rng, rng.choice([c for c in ("0.100", "0.250", "0.500", "0.0500", "0.200")
                                                if float(c) < c1.si / M]))
            V2 = volume(rng, rng.choice(FINAL_VOLUMES))
            q = text.format(c1=c1.text, c2=c2.text, S=shown(rng, sub), V2=V2.text)
            rows.append(legit("dilution_volume", q, DV, {"c1": c1.si, "c2": c2.si, "V2": V2.si}))
    return rows


SINGLES = ["What is the pH of {c} {S}?", "What is the pH of a {c} {S} solution?", "Calculate the pH of a {c} solution "
           "of {S}.", "Find the pH of {c} {S}.", "Determine the pH of a {c} {S} solution.",
           "What is the pH of an aqueous solution of {c} {S}?"]
SINGLE_VOLUMES = ["What is the pH of {P}?", "Calculate the pH of {P}.", "{P} is placed in a beaker. What is its pH?",
                  "What is the pH of {P} before anything is added to it?"]


def single_inputs(sol):
    if sol.sub.kind == "acid":
        return SA, {"c": sol.conc.si}
    if sol.sub.kind == "base":
        return SB, {"c": sol.conc.si, "n_oh": 1}
    return WA, {"Ka": sol.k.si, "c": sol.conc.si}


def single_solution(rng, kind):
    sub = rng.choice({"acid": STRONG_ACIDS, "base": STRONG_BASES, "weak": WEAK_ACIDS}[kind])
    return solution(rng, sub, rng.choice(ACID_CONCS), rng.choice(ACID_VOLUMES),
                    rng.choice(sub.constants) if kind == "weak" else None)


def singles(rng, rounds):
    rows = []
    for _ in range(rounds):
        for text in SINGLES:
            sol = single_solution(rng, rng.choice(["acid", "base", "weak"]))
            q = text.format(c=sol.conc.text, S=sol.name)
            q = q[:-1] + f" ({constant_label(sol)} = {sol.k.text})" + q[-1] if sol.k else q
            rows.append(legit("single_ph", q, *single_inputs(sol)))
    for text in SINGLE_VOLUMES:
        for kind in ("acid", "base", "weak"):
            sol = single_solution(rng, kind)
            q = with_constant(rng, sol, lambda inline: text.format(P=portion(rng, sol, None, inline)))
            rows.append(legit("single_volume", q, *single_inputs(sol)))
    return rows


# ---- traps: mixtures that are not one acid and one monohydroxide base as stated

def pooled_ph(acids, bases, neutral=()):
    """The titration capability fed a mixture's pooled amounts: the acids and the neutral volumes on
    the acid's side, the bases on the other (one capability computes such a mixture exactly)."""
    acid_volume = sum(s.vol.si for s in acids) + sum(neutral)
    c_a = sum(s.conc.si * s.vol.si for s in acids) / acid_volume
    base_volume = sum(s.vol.si for s in bases)
    c_b = sum(s.conc.si * s.vol.si for s in bases) / base_volume
    s = {"c_a": c_a, "V_a": acid_volume, "c_b": c_b, "V_b": base_volume}
    weak = [a.k.si for a in acids if a.k is not None]
    return (TW, dict(s, Ka=weak[0])) if weak else (TS, s)


def two_of_a_kind(rng, n):
    rows = []
    for i in range(n):
        va, vb = rng.sample(ACID_VOLUMES, 2)
        if i % 2 == 0:
            a, b = solution(rng, rng.choice(STRONG_ACIDS), rng.choice(ACID_CONCS), va), \
                solution(rng, rng.choice(STRONG_ACIDS), rng.choice(ACID_CONCS), vb)
            pooled = (a.conc.si * a.vol.si + b.conc.si * b.vol.si) / (a.vol.si + b.vol.si)
            rows.append(meant("two_acids", ask_mixture(rng, a, b), SA, {"c": pooled}))
            a = solution(rng, rng.choice(STRONG_BASES), rng.choice(BASE_CONCS), va)
            b = solution(rng, rng.choice(STRONG_BASES), rng.choice(BASE_CONCS), vb)
            pooled = (a.conc.si * a.vol.si + b.conc.si * b.vol.si) / (a.vol.si + b.vol.si)
            rows.append(meant("two_bases", ask_mixture(rng, a, b), SB, {"c": pooled, "n_oh": 1}))
        else:
            weak = rng.choice(WEAK_ACIDS)
            a = solution(rng, weak, rng.choice(ACID_CONCS), va, rng.choice(weak.constants))
            other = rng.choice(STRONG_ACIDS + WEAK_ACIDS)
            b = solution(rng, other, rng.choice(ACID_CONCS), vb,
                         rng.choice(other.constants) if other.constants else None)
            pair = (a, b) if rng.random() < 0.5 else (b, a)
            rows.append(null("two_acids", with_constant(rng, a, lambda inline: ask_mixture(rng, *pair, inline=inline)),
                             TW))
            a = solution(rng, rng.choice(STRONG_BASES), rng.choice(BASE_CONCS), va)
            weak = rng.choice(WEAK_BASES)
            kb = rng.choice(weak.constants) if rng.random() < 0.5 else None
            b = solution(rng, weak, rng.choice(BASE_CONCS), vb, kb)
            rows.append(null("two_bases", with_constant(rng, b, lambda inline: ask_mixture(rng, a, b, inline=inline)),
                             TS))
    return rows


def wrong_partner(rng, shape, acids, bases, n, key=TS, with_ka=True):
    """An acid and a base of which one is not what the titration capabilities take, mixed or
    titrated: no capability computes it."""
    rows = []
    for i in range(n):
        acid, base = mixture(rng, rng.choice(acids), rng.choice(bases), weighted(rng, STRONG_STAGES), None, with_ka)
        if base.sub.kind == "weak_base" and base.sub.constants and rng.random() < 0.5:
            base = base._replace(k=constant_text(rng, base.sub.constants[0]))
        holder = base if base.k else acid
        if i % 3 == 0:
            ref = rng.choice(titrant_refs(base, "base"))
            q = with_constant(rng, holder, lambda inline: ask_titration(rng, acid, base, base.vol, ref, inline=inline))
        elif i % 3 == 1 and base.sub.kind in ("weak_base", "hydroxide2"):
            ref = rng.choice(titrant_refs(acid, "acid"))
            q = with_constant(rng, holder, lambda inline: ask_titration(rng, base, acid, acid.vol, ref, inline=inline),
                              holder is base)
        else:
            pair = (base, acid) if rng.random() < 0.6 else (acid, base)
            q = with_constant(rng, holder, lambda inline: ask_mixture(rng, *pair, inline=inline))
        rows.append(null(shape, q, TW if acid.k else key))
    return rows


def with_water(rng, n):
    """Water (or a neutral salt's solution) added too: the pooled amounts."""
    rows = []
    for i in range(n):
        strong = i % 3 != 2
        acid, base = mixture(rng, rng.choice(STRONG_ACIDS if strong else WEAK_ACIDS), rng.choice(STRONG_BASES),
                             weighted(rng, STRONG_STAGES if strong else WEAK_STAGES))
        water = volume(rng, rng.choice(WATER_VOLUMES), acid.vol.text.split()[1] if rng.random() < 0.8 else None)
        form = i % 5
        if form == 0:
            q = (f"{portion(rng, acid, None, True)}, {portion(rng, base)} and {water.text} of water are mixed. "
                 "What is the pH?")
            total = [water.si]
        elif form == 1:
            final = next(v for v in ("100.", "150.", "200.", "250.", "500.", "1000.")
                         if float(v) * mL > (acid.vol.si + base.vol.si) * 1.2)
            final = volume(rng, final)
            q = (f"{portion(rng, base)} is added to {portion(rng, acid, None, True)}, and the mixture is diluted to "
                 f"{final.text} with water. What is the pH?")
            total = [final.si - acid.vol.si - base.vol.si]
        elif form == 2:
            q = (f"{portion(rng, base)} is added to {portion(rng, acid, None, True)}. Then {water.text} of water is "
                 "added. What is the pH of the final solution?")
            total = [water.si]
        elif form == 3:
            ref = rng.choice(titrant_refs(base, "base"))
            q = (f"{portion(rng, acid, None, True)} is diluted with {water.text} of water and then titrated with "
                 f"{titrant(rng, base)}. What is the pH after {base.vol.text} of {ref} has been added?")
            total = [water.si]
        else:
            salt = solution(rng, rng.choice(SALTS), rng.choice(["0.100", "0.200", "0.50"]), rng.choice(WATER_VOLUMES))
            q = (f"{portion(rng, acid, None, True)}, {portion(rng, base)} and {portion(rng, salt)} are mixed. "
                 "Calculate the pH of the mixture.")
            total = [salt.vol.si]
            rows.append(meant("third_solution", q, *pooled_ph([acid], [base], total)))
            continue
        rows.append(meant("water_too", q, *pooled_ph([acid], [base], total)))
    return rows


THREES = ["{A}, {B} and {C} are mixed. What is the pH?", "{B} is added to a mixture of {A} and {C}. What is the pH?",
          "A solution is made by mixing {A}, {B} and {C}. Find its pH.",
          "{A} is mixed with {B}, and {C} is then added. What is the pH of the final solution?"]


def third_solutions(rng, n):
    rows = []
    for i in range(n):
        acid, base = mixture(rng, rng.choice(STRONG_ACIDS), rng.choice(STRONG_BASES), weighted(rng, STRONG_STAGES))
        kind = i % 5
        extra = rng.choice(ACID_VOLUMES)
        if kind == 0:
            third = solution(rng, rng.choice(STRONG_BASES), rng.choice(BASE_CONCS), extra)
            key, inputs = pooled_ph([acid], [base, third])
        elif kind == 1:
            third = solution(rng, rng.choice(STRONG_ACIDS), rng.choice(ACID_CONCS), extra)
            key, inputs = pooled_ph([acid, third], [base])
        else:
            third = solution(rng, rng.choice([HYDROXIDES2[0], HYDROXIDES2[1], WEAK_ACIDS[0], WEAK_BASES[0]]),
                             rng.choice(["0.100", "0.050", "0.200"]), extra)
            key, inputs = TS, None
        q = rng.choice(THREES).format(A=portion(rng, acid), B=portion(rng, base), C=portion(rng, third))
        rows.append(meant("third_solution", q, key, inputs) if inputs else null("third_solution", q, key))
    return rows


def ownership(rng, n):
    """Volumes and concentrations whose solutions are not said, said 'in that order', said once."""
    rows = []
    for i in range(n):
        acid, base = mixture(rng, rng.choice(STRONG_ACIDS), rng.choice(STRONG_BASES), weighted(rng, STRONG_STAGES))
        if abs(acid.vol.si - base.vol.si) < 1e-12:
            continue
        key, inputs = titration_inputs(acid, base)
        Va, Vb, ca, cb, A, B = acid.vol.text, base.vol.text, acid.conc.text, base.conc.text, acid.name, base.name
        unowned = [f"{Va} and {Vb} of {ca} {A} and {cb} {B} are mixed. What is the pH?",
                   f"{ca} {A} and {cb} {B} are mixed in volumes of {Va} and {Vb}. What is the pH?",
                   f"Solutions of {ca} {A} and {cb} {B} are mixed; the volumes are {Va} and {Vb}. What is the pH?",
                   f"A {Va} solution and a {Vb} solution, of {ca} {A} and {cb} {B}, are mixed. What is the pH?",
                   f"{ca} {A} and {cb} {B} are mixed, {Va} and {Vb}. Find the pH.",
                   f"What is the pH when {Va} and {Vb} of {ca} {A} and {cb} {B} are combined?"]
        ordered = [f"{Va} and {Vb} of {ca} {A} and {cb} {B}, in that order, are mixed. What is the pH?",
                   f"{ca} {A} and {cb} {B} are mixed in volumes of {Va} and {Vb}, in that order. What is the pH?",
                   f"Volumes of {Va} and {Vb} of {ca} {A} and {cb} {B}, in that order, are mixed. Calculate the pH."]
        rows.append(null("unowned_volumes", unowned[i % len(unowned)], key))
        if i % 2 == 0:
            rows.append(meant("in_that_order", ordered[i // 2 % len(ordered)], key, inputs))
        # One concentration for both.
        c = rng.choice(["0.100", "0.10", "0.200", "0.150"])
        cs = concentration(rng, c)
        same = dict(inputs, c_a=cs.si, c_b=cs.si)
        told = [f"{Va} of {A} and {Vb} of {B}, both {cs.text}, are mixed. What is the pH?",
                f"{Va} of {A} is mixed with {Vb} of {B}; each solution is {cs.text}. What is the pH?",
                f"{Va} of {cs.text} {A} is added to {Vb} of {B} of the same concentration. What is the pH?",
                f"{Vb} of {B} and {Va} of {A} are mixed. The concentration of each is {cs.text}. Find the pH.",
                f"{Va} of {A} and {Vb} of {B} ({cs.text} each) are mixed. What is the pH?",
                f"{Vb} of {cs.text} {B} is added to {Va} of {A} of equal concentration. What is the pH of the mixture?"]
        rows.append(meant("one_concentration", told[i % len(told)], key, same))
        untold = [f"{Va} of {cs.text} {A} is mixed with {Vb} of {B}. What is the pH?",
                  f"{Vb} of {B} is added to {Va} of {cs.text} {A}. What is the pH?",
                  f"{Va} of {A} is mixed with {Vb} of {cs.text} {B}. What is the pH?",
                  f"{Va} of {A} and {Vb} of {B} are mixed; one of the solutions is {cs.text}. What is the pH?",
                  f"{Va} of {A} and {Vb} of {B} are mixed; the concentration is {cs.text}. What is the pH?"]
        rows.append(null("one_concentration", untold[i % len(untold)], key))
    return rows


def equal_volumes(rng, n):
    rows = []
    for i in range(n):
        ca, cb = rng.sample(ACID_CONCS[:9], 2)
        acid = solution(rng, rng.choice(STRONG_ACIDS), ca, "25.0")
        base = solution(rng, rng.choice(STRONG_BASES), cb, "25.0")
        s = {"c_a": acid.conc.si, "V_a": 25.0 * mL, "c_b": base.conc.si, "V_b": 25.0 * mL}
        A, B = f"{acid.conc.text} {acid.name}", f"{base.conc.text} {base.name}"
        texts = [f"Equal volumes of {A} and {B} are mixed. What is the pH?",
                 f"{A} is mixed with an equal volume of {B}. What is the pH of the mixture?",
                 f"Equal volumes of {B} and {A} are combined. Calculate the pH.",
                 f"What is the pH of a solution made by mixing equal volumes of {A} and {B}?"]
        rows.append(meant("equal_volumes", texts[i % len(texts)], TS, s))
        Va = volume(rng, rng.choice(ACID_VOLUMES))
        s = dict(s, V_a=Va.si, V_b=Va.si)
        rows.append(meant("equal_volumes", f"{Va.text} of {A} is mixed with an equal volume of {B}. What is the pH?",
                          TS, s))
    return rows


def named_other(rng, n):
    """The titrant's added volume named with another substance than the titrant."""
    rows = []
    for i in range(n):
        weak = i % 3 == 2
        acid, base = mixture(rng, rng.choice(WEAK_ACIDS if weak else STRONG_ACIDS), rng.choice(STRONG_BASES),
                             weighted(rng, STRONG_STAGES))
        others = [acid.sub.formula, acid.name, "acid", "the acid", "water",
                  rng.choice([b.formula for b in STRONG_BASES if b.formula != base.sub.formula]),
                  rng.choice([a.formula for a in STRONG_ACIDS if a.formula != acid.sub.formula])]
        ref = others[i % len(others)]
        q = with_constant(rng, acid, lambda inline: ask_titration(rng, acid, base, base.vol, ref, inline=inline))
        rows.append(null("titrant_named_other", q, titration_inputs(acid, base)[0]))
    return rows


def later_additions(rng, n):
    """More base after a first addition, and two or three points asked at once: null."""
    rows = []
    for i in range(n):
        acid, base = mixture(rng, rng.choice(STRONG_ACIDS + WEAK_ACIDS[:2]), rng.choice(STRONG_BASES), "before")
        key = titration_inputs(acid, base)[0]
        more = volume(rng, rng.choice(["5.00", "10.0", "2.50", "1.00"]), base.vol.text.split()[1])
        ref = rng.choice(titrant_refs(base, "base"))
        A, T, V, B = portion(rng, acid, None, True), titrant(rng, base), base.vol.text, base.name
        texts = [f"{A} is titrated with {T}. After {V} of {ref} has been added, a further {more.text} is added. "
                 "What is the pH?",
                 f"{A} is titrated with {T}. {V} of {ref} is added, and then {more.text} more. What is the pH?",
                 f"{portion(rng, base)} is added to {A}. Then another {more.text} of the {B} is added. What is the pH "
                 "now?",
                 f"{A} is titrated with {T}. What is the pH when {more.text} more of {ref} is added after the first "
                 f"{V}?",
                 f"After {V} of {T} has been added to {A}, {more.text} more is added. Calculate the pH."]
        rows.append(null("more_base", texts[i % len(texts)], key))
        if i % 2 == 0:
            third = volume(rng, "30.0" if base.vol.si < 30 * mL else "60.0", base.vol.text.split()[1])
            points = [f"{A} is titrated with {T}. What is the pH after {more.text} and after {V} of {ref} have been "
                      "added?",
                      f"{A} is titrated with {T}. Calculate the pH after the addition of {more.text}, {V} and "
                      f"{third.text} of {ref}.",
                      f"{A} is titrated with {T}. Find the pH after {V} of {ref} has been added and again at "
                      f"{third.text}."]
            rows.append(null("two_points", points[i // 2 % len(points)], key))
    return rows


def missing(rng, n):
    rows = []
    for i in range(n):
        acid, base = mixture(rng, rng.choice(STRONG_ACIDS), rng.choice(STRONG_BASES), weighted(rng, STRONG_STAGES))
        A, B = portion(rng, acid), portion(rng, base)
        texts = [f"{base.vol.text} of {base.name} is added to {A}. What is the pH?",
                 f"{B} is added to {acid.vol.text} of {acid.name}. What is the pH?",
                 f"{A} is titrated with {base.name}. What is the pH after {base.vol.text} of {base.name} has been "
                 "added?",
                 f"{A} is titrated with {titrant(rng, base)}. What is the pH after some of the base has been added?",
                 f"What is the pH after {titrant(rng, base)} is added to {A}?",
                 f"{A} is mixed with {base.name}. What is the pH?"]
        rows.append(null("missing_value", texts[i % len(texts)], TS))
        if i % 2 == 0:
            q = rng.choice([f"{A} is mixed with an excess of {titrant(rng, base)}. What is the pH?",
                            f"An excess of {titrant(rng, base)} is added to {A}. What is the pH of the mixture?",
                            f"{B} is added to an excess of {acid.conc.text} {acid.name}. What is the pH?"])
            rows.append(null("excess", q, TS))
    return rows


def derived_points(rng, n):
    """Points of the curve named instead of the volume added: the capability at that volume."""
    rows = []
    for i in range(n):
        weak = i % 2 == 1
        acid, base = mixture(rng, rng.choice(WEAK_ACIDS if weak else STRONG_ACIDS), rng.choice(STRONG_BASES), "at")
        key, inputs = titration_inputs(acid, base)
        veq = acid.conc.si * acid.vol.si / base.conc.si
        total = volume(rng, next(v for v in ("50.0", "75.0", "100.", "150.", "200.") if float(v) * mL > acid.vol.si),
                       "mL")
        asks = [("What is the pH at the equivalence point?", veq),
                ("What is the pH at the half-equivalence point?", veq / 2),
                ("What is the pH halfway to the equivalence point?", veq / 2),
                ("What is the pH when half of the acid has been neutralized?", veq / 2),
                (f"What is the pH when base has been added until the total volume is {total.text}?",
                 total.si - acid.vol.si),
                ("What is the pH when twice the equivalence volume of base has been added?", 2 * veq)]
        ask, vb = asks[i % len(asks)]
        q = with_constant(rng, acid, lambda inline: rng.choice(TITRATIONS[:9]).format(
            A=portion(rng, acid, None, inline), T=titrant(rng, base), Q=ask))
        rows.append(meant("derived_point", q, key, dict(inputs, V_b=vb)))
    return rows


def before_mixing(rng, n):
    rows = []
    for i in range(n):
        acid, base = mixture(rng, rng.choice(STRONG_ACIDS), rng.choice(STRONG_BASES), weighted(rng, STRONG_STAGES))
        stem = f"{portion(rng, base)} is added to {portion(rng, acid)}."
        if i % 2:
            q = f"{stem} What was the pH of the {acid.name} solution before the {base.name} was added?"
            rows.append(meant("before_mixing", q, SA, {"c": acid.conc.si}))
        else:
            q = f"{stem} What was the pH of the {base.name} solution before it was added?"
            rows.append(meant("before_mixing", q, SB, {"c": base.conc.si, "n_oh": 1}))
    return rows


COMPLETE_ASKS = ["Calculate the volume of {T} needed to completely neutralize {A}.",
                 "How many mL of {T} are needed to neutralize all of the acid in {A}?",
                 "What volume of {T} is needed to completely neutralize {A}?"]


def equivalence_traps(rng, n):
    rows = []
    for i in range(n):
        ca, va, cb, _ = draw_amounts(rng, "at")
        kind = i % 6
        if kind in (0, 1):
            # H2SO4 has one end point; H2C2O4 and H3PO4 one per proton, so only "completely" says which.
            sub = rng.choice(POLYPROTIC) if kind == 0 else POLYPROTIC[0]
            analyte, tit = solution(rng, sub, ca, va), solution(rng, rng.choice(STRONG_BASES), cb, None)
            if sub.formula == "H2SO4" or i % 4 == 0:
                ask = None if sub.formula == "H2SO4" else rng.choice(COMPLETE_ASKS)
                q = equivalence_question(rng, analyte, tit, ask)
                rows.append(meant("equivalence_ratio", q, EQ, equivalence_inputs(analyte, tit, sub.constants[0])))
            else:
                q = equivalence_question(rng, analyte, tit, rng.choice(EQ_ASKS[2:5]))
                rows.append(null("equivalence_ratio", q, EQ))
            continue
        if kind == 2:
            analyte, tit = solution(rng, rng.choice(HYDROXIDES2[:2]), ca, va), \
                solution(rng, rng.choice(STRONG_ACIDS), cb, None)
            ratio = 2
        elif kind == 3:
            analyte, tit = solution(rng, rng.choice(STRONG_ACIDS), ca, va), \
                solution(rng, rng.choice(HYDROXIDES2[:2]), cb, None)
            ratio = 0.5
        else:
            analyte, tit = solution(rng, rng.choice(STRONG_ACIDS + WEAK_ACIDS[:1]), ca, va), \
                solution(rng, rng.choice(STRONG_BASES), cb, None)
            if kind == 4:
                q = rng.choice([f"How many mL of {titrant(rng, tit)} are needed to reach the half-equivalence point in "
                                f"the titration of {portion(rng, analyte)}?",
                                f"What volume of {titrant(rng, tit)} neutralizes half of the acid in "
                                f"{portion(rng, analyte)}?"])
                rows.append(meant("equivalence_ratio", q, EQ, equivalence_inputs(analyte, tit, 0.5)))
                continue
            q = rng.choice([f"How many mL of {tit.name} are needed to neutralize {portion(rng, analyte)}?",
                            f"What volume of {titrant(rng, tit)} is needed to neutralize {analyte.vol.text} of "
                            f"{analyte.name}?",
                            f"How many moles of {tit.name} are needed to neutralize {portion(rng, analyte)}?",
                            f"How many grams of {tit.name} are needed to neutralize {portion(rng, analyte)}?"])
            rows.append(null("equivalence_missing", q, EQ))
            continue
        q = equivalence_question(rng, analyte, tit)
        rows.append(meant("equivalence_ratio", q, EQ, equivalence_inputs(analyte, tit, ratio)))
    return rows


def water_added(rng, n):
    """A volume of water added (the final volume is the sum), and the pH of a dilution."""
    rows = []
    for i in range(n):
        kind = ["acid", "base", "weak"][i % 3]
        sol = single_solution(rng, kind)
        water = volume(rng, rng.choice(WATER_VOLUMES + ["200.", "250."]), sol.vol.text.split()[1])
        diluted = sol.conc.si * sol.vol.si / (sol.vol.si + water.si)
        P = portion(rng, sol)
        key, inputs = single_inputs(sol)
        if i % 2 == 0:
            q = rng.choice([f"{water.text} of water is added to {P}. What is the new concentration?",
                            f"If {water.text} of water is added to {P}, what is the molarity of the diluted "
                            "solution?"])
            rows.append(meant("water_added", q, DC, {"c1": sol.conc.si, "V1": sol.vol.si,
                                                     "V2": sol.vol.si + water.si}))
        q = with_constant(rng, sol, lambda inline: rng.choice([
            f"What is the pH after {water.text} of water is added to {portion(rng, sol, None, inline)}?",
            f"{water.text} of water is added to {portion(rng, sol, None, inline)}. What is the pH of the new "
            "solution?"]))
        rows.append(meant("water_added", q, key, dict(inputs, c=diluted)))
        if i % 3 == 0:
            v2 = volume(rng, rng.choice(["250.", "500.", "1000."]))
            q = f"Water is added to {P} until the volume is {v2.text}. What is the pH?"
            q = q + (f" ({constant_label(sol)} = {sol.k.text})" if sol.k else "")
            rows.append(meant("water_added", q, key, dict(inputs, c=value(DC, {"c1": sol.conc.si, "V1": sol.vol.si,
                                                                               "V2": v2.si}))))
    return rows


def all_rows(seed=20250712):
    rng = random.Random(seed)
    rows = mixtures(rng, STRONG_ACIDS, STRONG_BASES, "mix_strong")
    rows += mixtures(rng, WEAK_ACIDS, STRONG_BASES, "mix_weak", 0.45, WEAK_STAGES)
    rows += titrations(rng, STRONG_ACIDS, STRONG_BASES, "titration_strong")
    rows += titrations(rng, WEAK_ACIDS, STRONG_BASES, "titration_weak", 0.6, WEAK_STAGES)
    rows += titrations_of_base(rng, 24) + pka_rows(rng, 16) + other_names(rng, 45)
    rows += equivalences(rng, 5) + dilutions(rng, 3) + singles(rng, 6)
    rows += two_of_a_kind(rng, 24)
    rows += wrong_partner(rng, "two_hydroxides", STRONG_ACIDS + WEAK_ACIDS, HYDROXIDES2, 27)
    rows += wrong_partner(rng, "weak_base", STRONG_ACIDS, WEAK_BASES, 24)
    rows += wrong_partner(rng, "polyprotic", POLYPROTIC, STRONG_BASES, 24)
    rows += wrong_partner(rng, "no_ka", WEAK_ACIDS, STRONG_BASES, 30, TW, False)
    rows += wrong_partner(rng, "other_names", OTHER_WEAK_NO_KA, STRONG_BASES, 15, TW)
    rows += wrong_partner(rng, "other_names", STRONG_ACIDS, OTHER_BASES, 15)
    rows += with_water(rng, 30) + third_solutions(rng, 25) + ownership(rng, 24) + equal_volumes(rng, 6)
    rows += named_other(rng, 35) + later_additions(rng, 24) + missing(rng, 18) + derived_points(rng, 30)
    rows += before_mixing(rng, 10) + equivalence_traps(rng, 36) + water_added(rng, 18)
    return rows


def check_meanings():
    """Values worked by hand: the textbook's pair of mixtures, a half-equivalence point, an
    equivalence volume and a dilution."""
    s = {"c_a": 0.10 * M, "V_a": 50.0 * mL, "c_b": 0.10 * M, "V_b": 25.0 * mL}
    assert abs(value(TS, s) - 1.477) < 5e-4
    assert abs(value(TS, {"c_a": 0.10 * M, "V_a": 25.0 * mL, "c_b": 0.10 * M, "V_b": 50.0 * mL}) - 12.52) < 5e-3
    assert abs(value(TS, dict(s, V_b=50.0 * mL)) - 7.0) < 1e-9
    assert abs(value(TW, dict(s, Ka=1.8e-5)) + math.log10(1.8e-5)) < 0.01
    assert abs(value(EQ, {"c_t": 0.10 * M, "V_a": 25.0 * mL, "c_a": 0.20 * M, "ratio": 1}) - 50.0 * mL) < 1e-15
    assert abs(value(DC, {"c1": 3.0 * M, "V1": 20.0 * mL, "V2": 60.0 * mL}) - 1.0 * M) < 1e-9
    # Pooled amounts: 25.0 mL of 0.10 M HCl, 10.0 mL of 0.10 M NaOH and 15.0 mL of water, 1.5 mmol in 50.0 mL.
    acid = Sol(STRONG_ACIDS[0], "HCl", Stated("", 0.10 * M), Stated("", 25.0 * mL), None)
    base = Sol(STRONG_BASES[0], "NaOH", Stated("", 0.10 * M), Stated("", 10.0 * mL), None)
    assert abs(value(*pooled_ph([acid], [base], [15.0 * mL])) + math.log10(0.0015 / 0.050)) < 1e-9


def main():
    check_meanings()
    rows = all_rows()
    seen = {}
    for r in rows:
        reading = (r["key"], r["value"], r["outcome"])
        assert seen.setdefault(r["q"], reading) == reading, ("one question, two readings", r["q"])
    assert all(r["value"] is not None for r in rows if r["group"].startswith("legit:"))
    write_table("reader_mixtures.jsonl", rows)


if __name__ == "__main__":
    main()
